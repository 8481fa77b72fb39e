#pragma once
#include "fiscal/core/webservices/ConsReciDFe.h"
#include "fiscal/nfe/modelo/ProcNFe.h"

#include <QString>

namespace qelt::fiscal::nfe {

class NotaFiscal;
class TNotasFiscais;
class TVizeNFe;

// The first note of the list whose key digits equal the digits of the key; null when none.
NotaFiscal* NotaDaChave(TNotasFiscais& lista, const QString& chave);

inline QString& ChaveDoProtocolo(TProcNFe& p) {
    return p.chNFe;
}
inline QString& ChaveDoProtocolo(TProtDFeCollectionItem& p) {
    return p.chDFe;
}

// The fields of an authorisation protocol, from one form the answers bring to another.
template <typename De, typename Para> void CopiarProtocolo(const De& de, Para& para) {
    para.tpAmb = de.tpAmb;
    para.verAplic = de.verAplic;
    ChaveDoProtocolo(para) = de.chDFe;
    para.dhRecbto = de.dhRecbto;
    para.nProt = de.nProt;
    para.digVal = de.digVal;
    para.cStat = de.cStat;
    para.xMotivo = de.xMotivo;
    para.cMsg = de.cMsg;
    para.xMsg = de.xMsg;
}

// The processed note (nfeProc) of a signed note and its protocol element; empty when the
// writer refused it.
QString GerarNFeProc(const QString& xmlNFe, const QString& xmlProt, const QString& versao);

// The XML text without its declaration.
QString SemDeclaracaoXml(const QString& xml);

// Saves a note that just became processed: back over the file it came from when that
// still exists, and to its standard file unless that is the same file; only when saving
// is on and, with SalvarApenasNFeProcessadas, the note counts as processed.
void GravarNotaProcessada(TVizeNFe& comp, NotaFiscal& nota);

} // namespace qelt::fiscal::nfe

/*
 * Supplies the parts of an event request that do not depend on the document model: its identifier,
 * its header fields, its one-line text and its file name. The functions keep no state; the XML
 * ones append to the node they are given and report bad data as alerts on the writer while still
 * producing their output. What differs between models comes in through TCabecalhoEventoDFe and the
 * porChave list.
 */
#include "fiscal/core/dfe/InfEventoDFe.h"

#include "fiscal/core/documentos/AutorEvento.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/core/xml/XmlWriter.h"

namespace qelt::fiscal {

bool EhManifestacaoDestinatario(TpcnTpEvento t) {
    return t == teManifDestConfirmacao || t == teManifDestCiencia || t == teManifDestDesconhecimento ||
           t == teManifDestOperNaoRealizada;
}

QString IdEventoDFe(TVizeXmlWriter& w, const QString& tipoEvento, const QString& chave,
                    const QString& sequencia) {
    const QString id = QStringLiteral("ID") + tipoEvento + SomenteDigitos(chave) + sequencia;
    // "ID", a six-digit code, a 44-digit key and a two-digit sequence make 2 + 6 + 44 + 2 = 54. A
    // sequence passed as "1" instead of "01" gives 53 and raises the alert.
    if (id.size() < 54)
        w.wAlerta(QStringLiteral("HP07"), QStringLiteral("ID"), QString(),
                  QStringLiteral("ID de Evento inválido"));
    return id;
}

// The append order is the order of the elements in the XML, HP08 to HP15, and must follow the
// layout.
void GerarCabecalhoEventoDFe(TVizeXmlWriter& w, TVizeXmlNode& inf, const TCabecalhoEventoDFe& c) {
    inf.AppendChild(w.AddNode(tcInt, QStringLiteral("HP08"), QStringLiteral("cOrgao"), 1, 2, 1, c.cOrgao));
    inf.AppendChild(w.AddNode(tcStr, QStringLiteral("HP09"), QStringLiteral("tpAmb"), 1, 1, 1,
                              TpAmbToStr(c.tpAmb), QStringLiteral("Identificação do Ambiente")));
    // For a manifestation the flag is true, as the key's issuer is not the author then.
    GerarAutorEvento(w, inf, c.CNPJ, c.chave, EhManifestacaoDestinatario(c.tpEvento));
    inf.AppendChild(w.AddNode(tcStr, QStringLiteral("HP12"), c.tagChave, 44, 44, 1, c.chave,
                              QStringLiteral("Chave do DFe")));
    // The key has been appended by now, so a wrong one still appears in the XML beside its alert.
    if (!ValidarChave(c.chave))
        w.wAlerta(QStringLiteral("HP12"), c.tagChave, QStringLiteral("Chave do DFe"), c.erroChave);
    inf.AppendChild(
        w.AddNode(tcStr, QStringLiteral("HP13"), QStringLiteral("dhEvento"), 1, 50, 1, c.dhEvento));
    inf.AppendChild(
        w.AddNode(tcInt, QStringLiteral("HP14"), QStringLiteral("tpEvento"), 6, 6, 1, c.tipoEvento));
    inf.AppendChild(
        w.AddNode(tcInt, QStringLiteral("HP15"), QStringLiteral("nSeqEvento"), 1, 2, 1, c.nSeqEvento));
}

// Breaks are removed, not replaced by spaces, so text on either side of one joins up. Run on a
// signed text, this would change content the digest covers.
QString XmlEmUmaLinha(const QString& xml) {
    QString texto = xml;
    texto.remove(u'\r');
    texto.remove(u'\n');
    return texto;
}

QString NomeArquivoEventoDFe(TpcnTpEvento tipo, std::int64_t idLote, const std::function<QString()>& chave,
                             std::initializer_list<TSufixoEventoDFe> porChave) {
    const QString lote = QString::number(idLote);
    switch (tipo) {
    case teCCe:
        return lote + QStringLiteral("-cce.xml");
    case teCancelamento:
    case teCancSubst:
        return lote + QStringLiteral("-can-eve.xml");
    case teManifDestConfirmacao:
    case teManifDestCiencia:
    case teManifDestDesconhecimento:
    case teManifDestOperNaoRealizada:
        return lote + QStringLiteral("-man-des.xml");
    // From here on the name starts with the key and not the batch: batch 15 gives "15-cce.xml" for
    // teCCe, while these kinds ignore idLote.
    case tePedProrrog1:
    case tePedProrrog2:
        return chave() + QStringLiteral("-ped-prorr.xml");
    case teCanPedProrrog1:
    case teCanPedProrrog2:
        return chave() + QStringLiteral("-can-prorr.xml");
    default:
        break;
    }
    // Reached only by kinds the switch does not name, so an entry for teCCe would have no effect.
    // The first matching entry wins.
    for (const TSufixoEventoDFe& s : porChave)
        if (s.tipo == tipo) return chave() + QString::fromLatin1(s.sufixo);
    return {};
}

} // namespace qelt::fiscal

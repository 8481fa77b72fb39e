#pragma once
#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/core/webservices/ConsReciDFe.h"

#include <QString>
#include <memory>

namespace qelt::fiscal {

class TConfiguracoes;

// What the receipt queries of every fiscal component keep of the authority's answer: its
// head and the whole answer with the protocols.
class TDFeReciboConsultado {
public:
    const QString& versao() const { return versao_; }
    TpcnTipoAmbiente TpAmb() const { return tpAmb_; }
    const QString& verAplic() const { return verAplic_; }
    int cStat() const { return cStat_; }
    int cUF() const { return cUF_; }
    const QString& xMotivo() const { return xMotivo_; }
    int cMsg() const { return cMsg_; }
    const QString& xMsg() const { return xMsg_; }

protected:
    // Forgets the head of the last answer; environment and state start as configured (kept
    // without settings).
    void LimparRecibo(const TConfiguracoes* conf);
    // Reads the answer text into retorno_ and keeps its head.
    void LerRecibo(const QString& texto);

    QString versao_, verAplic_, xMotivo_, xMsg_;
    TpcnTipoAmbiente tpAmb_ = taHomologacao;
    int cStat_ = 0, cUF_ = 0, cMsg_ = 0;
    std::unique_ptr<TRetConsReciDFe> retorno_;
};

} // namespace qelt::fiscal

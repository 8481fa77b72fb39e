#include "fiscal/core/webservices/DFeReciboConsultado.h"

#include "fiscal/core/webservices/Configuracoes.h"

namespace qelt::fiscal {

void TDFeReciboConsultado::LimparRecibo(const TConfiguracoes* conf) {
    versao_.clear();
    verAplic_.clear();
    xMotivo_.clear();
    xMsg_.clear();
    cStat_ = 0;
    cMsg_ = 0;
    if (conf) {
        tpAmb_ = conf->WebServices().Ambiente;
        cUF_ = conf->WebServices().UFCodigo();
    }
}

void TDFeReciboConsultado::LerRecibo(const QString& texto) {
    retorno_->Leitor.Arquivo = texto;
    retorno_->LerXML();
    const TRetConsReciDFe& r = *retorno_;
    versao_ = r.versao;
    tpAmb_ = r.tpAmb;
    verAplic_ = r.verAplic;
    cStat_ = r.cStat;
    cUF_ = r.cUF;
    xMotivo_ = r.xMotivo;
    cMsg_ = r.cMsg;
    xMsg_ = r.xMsg;
}

} // namespace qelt::fiscal

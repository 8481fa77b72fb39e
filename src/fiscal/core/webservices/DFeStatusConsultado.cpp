/*
 * Builds the service-status request and keeps what its answer says. Reading the answer fills the
 * common head through LerResposta and then stores the times and the remark here. The wait setting
 * and the log text draw on those stored values, so both belong after the reading, and the clearing
 * belongs before it.
 */
#include "fiscal/core/webservices/DFeStatusConsultado.h"

#include "fiscal/core/webservices/Configuracoes.h"

#include <algorithm>

namespace qelt::fiscal {

void TDFeStatusConsultado::LimparStatus(const TConfiguracoes* conf) {
    LimparResposta(conf);
    xObs_.clear();
    TMed_ = 0;
    dhRetorno_ = QDateTime();
}

QString TDFeStatusConsultado::PedidoStatus(const QString& versao, const char* nameSpace,
                                           const QString& grupoMsg, bool gerarcUF,
                                           const TWebServicesConf& ws) {
    TConsStatServ c(versao, QStringLiteral("xmlns=\"") + QLatin1String(nameSpace) + u'"', grupoMsg, gerarcUF);
    c.tpAmb = ws.Ambiente;
    c.cUF = ws.UFCodigo();
    return c.GerarXML();
}

QString TDFeStatusConsultado::LerStatus(const TRetConsStatServ& r) {
    LerResposta(r);
    dhRecbto_ = r.dhRecbto;
    TMed_ = r.tMed;
    dhRetorno_ = r.dhRetorno;
    xObs_ = r.xObs;
    return xMotivo_ + QStringLiteral("\r\n") + xObs_;
}

void TDFeStatusConsultado::AjustarAguarda(TWebServicesConf& ws) const {
    // TMed_ is scaled by 1000 for a wait in milliseconds, so 2 gives 2000. The floor of 0 comes
    // before the cast, since a negative number would otherwise become a huge unsigned one.
    if (ws.AjustaAguardaConsultaRet) ws.AguardarConsultaRet = quint32(std::max(TMed_, 0)) * 1000;
}

QString TDFeStatusConsultado::MsgLogStatus(const QString& ambiente) const {
    return FormatarLogDFe(
        QStringLiteral(
            "Versão Layout: %s \r\nAmbiente: %s\r\nVersão Aplicativo: %s \r\nStatus Código: %s\r\n"
            "Status Descrição: %s\r\nUF: %s\r\nRecebimento: %s\r\nTempo Médio: %s\r\nRetorno: %s\r\n"
            "Observação: %s\r\n"),
        {versao_, ambiente, verAplic_, QString::number(cStat_), xMotivo_, CodigoUFToUF(cUF_),
         DataHoraLogDFe(dhRecbto_), QString::number(TMed_), DataHoraLogDFe(dhRetorno_), xObs_});
}

QString TDFeStatusConsultado::MsgErroStatus() {
    return QStringLiteral("WebService Consulta Status serviço:\r\n- Inativo ou Inoperante tente novamente.");
}

} // namespace qelt::fiscal

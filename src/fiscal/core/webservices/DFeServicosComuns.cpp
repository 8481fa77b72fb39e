#include "fiscal/core/webservices/DFeServicosComuns.h"

#include "fiscal/core/webservices/Configuracoes.h"

#include <QRegularExpression>

namespace qelt::fiscal {

void TDFeCadastroConsultado::SetIE(const QString& v) {
    ie_ = v;
    if (v.isEmpty()) return;
    cnpj_.clear();
    cpf_.clear();
}

void TDFeCadastroConsultado::SetCNPJ(const QString& v) {
    cnpj_ = v;
    if (v.isEmpty()) return;
    ie_.clear();
    cpf_.clear();
}

void TDFeCadastroConsultado::SetCPF(const QString& v) {
    cpf_ = v;
    if (v.isEmpty()) return;
    ie_.clear();
    cnpj_.clear();
}

void TDFeCadastroConsultado::LimparCadastro(int cUFConfigurado) {
    verAplic_.clear();
    cStat_ = 0;
    xMotivo_.clear();
    versao_.clear();
    dhCons_ = QDateTime();
    cUF_ = cUFConfigurado;
    ret_ = std::make_unique<TRetConsCad>();
}

TConsCad TDFeCadastroConsultado::PedidoCadastro(const QString& UF, const QString& versao) const {
    TConsCad c;
    c.UF = UF;
    c.IE = ie_;
    c.CNPJ = cnpj_;
    c.CPF = cpf_;
    c.Versao = versao;
    return c;
}

bool TDFeCadastroConsultado::LerCadastro(const QString& retWS) {
    ret_->XmlRetorno = retWS;
    ret_->LerXML();
    versao_ = ret_->versao;
    verAplic_ = ret_->verAplic;
    cStat_ = ret_->cStat;
    xMotivo_ = ret_->xMotivo;
    dhCons_ = ret_->dhCons;
    cUF_ = ret_->cUF;
    return cStat_ == 111 || cStat_ == 112;
}

QString TDFeCadastroConsultado::MsgLogCadastro() const {
    return FormatarLogDFe(
        QStringLiteral("Versão Layout: %s \r\nVersão Aplicativo: %s \r\nStatus Código: %s \r\n"
                       "Status Descrição: %s \r\nUF: %s \r\nConsulta: %s \r\n"),
        {versao_, verAplic_, QString::number(cStat_), xMotivo_, CodigoUFToUF(cUF_), DataHoraLogDFe(dhCons_)});
}

// ---------------------------------------------------------------------------------------

void TDFeNumerosInutilizados::PreencherPedido(TPedidoInutDFe& pedido, const TWebServicesConf& ws,
                                              const QString& versao) const {
    pedido.tpAmb = ws.Ambiente;
    pedido.cUF = ws.UFCodigo();
    pedido.ano = Ano;
    pedido.CNPJ = CNPJ;
    pedido.modelo = Modelo;
    pedido.serie = Serie;
    pedido.xJust = justificativa_;
    pedido.Versao = versao;
}

QString TDFeNumerosInutilizados::ErroJustificativa(const QString& texto, const QString& documento) {
    if (texto.isEmpty())
        return QStringLiteral("Informar uma Justificativa para Inutilização de numeração ") + documento;
    if (texto.size() < 15)
        return QStringLiteral("A Justificativa para Inutilização de numeração ") + documento +
               QStringLiteral(" deve ter no minimo 15 caracteres");
    return {};
}

void TDFeLoteEnviado::LimparLote(const TConfiguracoes* conf) {
    LimparResposta(conf);
    recibo_.clear();
    protocolo_.clear();
    TMed_ = 0;
}

bool TDFeLoteEnviado::LerLoteRecebido(TretEnvDFe& r, const QString& texto) {
    r.XmlRetorno = texto;
    r.LerXml();
    LerResposta(r);
    dhRecbto_ = r.infRec.dhRecbto;
    TMed_ = r.infRec.tMed;
    recibo_ = r.infRec.nRec;
    return cStat_ == 103;
}

void TDFeNumerosInutilizados::DefinirFaixa(const QString& ACNPJ, int AAno, int AModelo, int ASerie,
                                           int ANumeroInicial, int ANumeroFinal) {
    CNPJ = ACNPJ;
    Modelo = AModelo;
    Serie = ASerie;
    Ano = AAno;
    NumeroInicial = ANumeroInicial;
    NumeroFinal = ANumeroFinal;
}

void TDFeRespostaServico::LimparResposta(const TConfiguracoes* conf) {
    versao_.clear();
    verAplic_.clear();
    xMotivo_.clear();
    cStat_ = 0;
    dhRecbto_ = QDateTime();
    if (!conf) return;
    tpAmb_ = conf->WebServices().Ambiente;
    cUF_ = conf->WebServices().UFCodigo();
}

QString TDFeNumerosInutilizados::MsgLogInutilizacao() const {
    return FormatarLogDFe(
        QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nStatus "
                       "Código: %s \r\nStatus Descrição: %s \r\nUF: %s \r\nRecebimento: %s \r\n"),
        {versao_, AmbienteLogDFe(tpAmb_), verAplic_, QString::number(cStat_), xMotivo_, CodigoUFToUF(cUF_),
         DataHoraLogDFe(dhRecbto_)});
}

// ---------------------------------------------------------------------------------------

void TDFeEventoEnviado::LimparEvento(const TConfiguracoes* conf) {
    cStat_ = 0;
    xMotivo_.clear();
    cnpj_.clear();
    ie_.clear();
    if (conf) tpAmb_ = conf->WebServices().Ambiente;
}

// ---------------------------------------------------------------------------------------

void TDFeDocumentosDistribuidos::LimparDistribuicao() {
    nomeArq_.clear();
    ret_ = std::make_unique<TRetDistDFeInt>(tpDFe_);
    listaArqs_ = std::make_unique<QStringList>();
}

QString MsgLogDistDFe(const TRetDistDFeInt& ret) {
    return FormatarLogDFe(
        QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nStatus "
                       "Código: %s \r\nStatus Descrição: %s \r\nResposta: %s \r\nÚltimo NSU: %s "
                       "\r\nMáximo NSU: %s \r\n"),
        {ret.versao, AmbienteLogDFe(ret.tpAmb), ret.verAplic, QString::number(ret.cStat), ret.xMotivo,
         DataHoraLogDFe(ret.dhResp), ret.ultNSU, ret.maxNSU});
}

QString MsgErroDistDFe() {
    return QStringLiteral("WebService Distribuição de DFe:\r\n- Inativo ou Inoperante tente novamente.");
}

QString VersaoDoXmlEnvio(const QString& xml) {
    static const QRegularExpression versao(QStringLiteral("versao\\s*=\\s*[\"']([^\"']*)[\"']"));
    return versao.match(xml).captured(1);
}

} // namespace qelt::fiscal

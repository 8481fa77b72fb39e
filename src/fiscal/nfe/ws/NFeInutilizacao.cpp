/*
 * Builds, signs and interprets two state requests: the voiding of a range of note numbers and the
 * query of a state's taxpayer register. The steps are overrides that fill FPLayout's address, then
 * FPDadosMsg, and finally read FPRetWS. In the voiding, the signed request must stay in FPDadosMsg
 * until the answer arrives, because both are joined into the processed document. In the register
 * query, the address step also normalises UF, which the request and the SOAP header then use.
 */
#include "fiscal/nfe/ws/NFeInutilizacao.h"

#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/eventos/InutNFe.h"
#include "fiscal/nfe/ws/NFeRecepcao.h"
#include "fiscal/nfe/ws/NotaProcessada.h"
#include "fiscal/nfe/xml/NFeW.h"

namespace qelt::fiscal::nfe {

TNFeInutilizacao::TNFeInutilizacao(TVizeNFe* AOwner)
    : TNFeWebService(AOwner, &ServicoNFe(stNFeInutilizacao)), TDFeNumerosInutilizados(55) {
    TNFeInutilizacao::Clear();
}

void TNFeInutilizacao::Clear() {
    TNFeWebService::Clear();
    LimparResposta(FPConfiguracoes);
    Protocolo.clear();
    xmlProcInut_.clear();
}

// The trimmed text is both what is checked and what is stored, so outer spaces do not count: 14
// letters between two spaces are still 14 characters and are refused.
void TNFeInutilizacao::SetJustificativa(const QString& valor) {
    const QString texto = valor.trimmed();
    const QString erro = ErroJustificativa(texto, QStringLiteral("da Nota Fiscal Eletronica"));
    if (!erro.isEmpty()) GerarException(erro);
    justificativa_ = texto;
}

// A model number that StrToModeloDF does not know stops here with an exception, so DefinirURL
// never looks up an address for it.
TpcnModeloDF TNFeInutilizacao::ModeloDoPedido() const {
    bool ok = false;
    const TpcnModeloDF m = StrToModeloDF(ok, QString::number(Modelo));
    if (!ok) throw EVizeNFeException(QStringLiteral("Modelo Inválido: ") + QString::number(Modelo));
    return m;
}

void TNFeInutilizacao::DefinirURL() {
    const TpcnModeloDF modelo = ModeloDoPedido();
    const TConfiguracoesNFe& c = Conf();
    LerServico(modelo, c.WebServices().UF(), c.WebServices().Ambiente, LayNfeInutilizacao,
               VersaoDFToDbl(c.Geral().VersaoDF()));
}

void TNFeInutilizacao::DefinirServicoAnterior() {
    if (!BahiaAnterior(Modelo == 55)) {
        TNFeWebService::DefinirServicoAnterior();
        return;
    }
    // A service name already present is kept; only an empty one is composed from the WSDL address.
    // The action is rebuilt from whichever name results.
    if (FPServico.isEmpty()) FPServico = GetUrlWsdl() + QStringLiteral("NfeInutilizacao");
    FPSoapAction = FPServico + QStringLiteral("/NfeInutilizacao");
}

void TNFeInutilizacao::DefinirDadosMsg() {
    TinutNFe pedido;
    PreencherPedido(pedido, Conf().WebServices(), FPVersaoServico);
    pedido.nNFIni = NumeroInicial;
    pedido.nNFFin = NumeroFinal;
    const QString xml = pedido.GerarXML();
    AssinarXML(xml, QStringLiteral("inutNFe"), QStringLiteral("infInut"),
               QStringLiteral("Falha ao assinar Inutilização Nota Fiscal Eletrônica "));
    // The request travels inside the SOAP body, where no declaration may stand.
    FPDadosMsg = SemDeclaracaoXml(FPDadosMsg);
    // GerarPrefixoArquivo takes the digits of this ID to name the processed file, so it has to be
    // set before TratarResposta runs.
    ID = pedido.IDInutilizacao;
}

bool TNFeInutilizacao::TratarResposta() {
    ReceberRetorno();
    FPRetWS = TextoRespostaDFe(FPRetWS);
    TRetInutNFe r;
    r.XmlRetorno = FPRetWS;
    r.LerXml();
    LerInutilizacao(r);
    Protocolo = r.nProt;
    FPMsg = xMotivo_;
    // Status 563 also builds the processed document, yet the method returns true for 102 alone. A
    // false result can therefore still leave XML_ProcInutNFe and NomeArquivo filled.
    if (cStat_ == 102 || cStat_ == 563) {
        const QString pedido = SemDeclaracaoXml(FPDadosMsg);
        // The declaration opens the new document, so the request is put in without one of its own:
        // XML allows it only at the very start.
        xmlProcInut_ = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ProcInutNFe versao=\"") +
                       FPVersaoServico + QStringLiteral("\" xmlns=\"") + QLatin1String(kNameSpaceNFe) +
                       QStringLiteral("\">") + pedido + FPRetWS + QStringLiteral("</ProcInutNFe>");
        TArquivosConfNFe& a = Conf().Arquivos();
        QString pasta =
            a.GetPathInu(a.SepararPorCNPJ ? CNPJ : QString(), QString(), ModeloDFToPrefixo(ModeloDoPedido()));
        if (!pasta.endsWith(u'/')) pasta += u'/';
        NomeArquivo = pasta + GerarPrefixoArquivo() + QStringLiteral("-procInutNFe.xml");
        // Name and text are set whether or not Salvar is on; the setting decides only about the
        // copy on disk.
        if (a.Salvar) NFe().GravarCopia(NomeArquivo, xmlProcInut_, QString(), true);
    }
    return cStat_ == 102;
}

QString TNFeInutilizacao::GerarPrefixoArquivo() {
    return SomenteDigitos(ID).trimmed();
}

QString TNFeInutilizacao::GerarMsgLog() {
    return MsgLogInutilizacao();
}

// ---------------------------------------------------------------------------------------

TNFeConsultaCadastro::TNFeConsultaCadastro(TVizeNFe* AOwner)
    : TNFeWebService(AOwner, &ServicoNFe(stNFeCadastro)) {
    // FinalizarServico restores from this field, so it gets a valid value already at construction.
    oldBodyElement_ = FPBodyElement;
    TNFeConsultaCadastro::Clear();
}

void TNFeConsultaCadastro::Clear() {
    TNFeWebService::Clear();
    // Without a configuration to read the state code from, the code already held is passed on.
    LimparCadastro(FPConfiguracoes ? FPConfiguracoes->WebServices().UFCodigo() : cUF());
}

bool TNFeConsultaCadastro::MatoGrosso4() const {
    return Conf().Geral().VersaoDF() == ve400 && UF.toUpper() == QLatin1String("MT");
}

// The body element is saved after the base step, so what FinalizarServico puts back is the value
// that step left, not the Mato Grosso one.
void TNFeConsultaCadastro::InicializarServico() {
    TNFeWebService::InicializarServico();
    oldBodyElement_ = FPBodyElement;
    if (MatoGrosso4()) FPBodyElement = QStringLiteral("consultaCadastro");
}

void TNFeConsultaCadastro::DefinirURL() {
    const TConfiguracoesNFe& c = Conf();
    // The state travels in the request, where the layout accepts only capitals.
    UF = UF.trimmed().toUpper();
    // The fallback is written into UF itself, so the request and the cUF of the SOAP header name
    // the same state as the address.
    if (UF.isEmpty()) UF = c.WebServices().UF();
    LerServico(c.Geral().ModeloDF(), UF, c.WebServices().Ambiente, LayNfeCadastro,
               VersaoDFToDbl(c.Geral().VersaoDF()));
}

void TNFeConsultaCadastro::DefinirDadosMsg() {
    FPDadosMsg = PedidoCadastro(UF, FPVersaoServico).GerarXML();
    // For Mato Grosso in ve400 the body element is consultaCadastro, so the usual nfeDadosMsg
    // element has to be written around the request here.
    if (MatoGrosso4())
        FPDadosMsg = QStringLiteral("<nfeDadosMsg>") + FPDadosMsg + QStringLiteral("</nfeDadosMsg>");
}

QString TNFeConsultaCadastro::GerarUFSoap() {
    return QStringLiteral("<cUF>") + QString::number(UFToCodigoUF(UF.toUpper())) + QStringLiteral("</cUF>");
}

bool TNFeConsultaCadastro::TratarResposta() {
    ReceberRetorno();
    FPRetWS = TextoRespostaDFe(FPRetWS);
    const bool achado = LerCadastro(FPRetWS);
    FPMsg = xMotivo();
    return achado;
}

// The element is restored after the base step, so a later query for another state does not inherit
// consultaCadastro.
void TNFeConsultaCadastro::FinalizarServico() {
    TNFeWebService::FinalizarServico();
    FPBodyElement = oldBodyElement_;
}

QString TNFeConsultaCadastro::GerarMsgLog() {
    return MsgLogCadastro();
}

} // namespace qelt::fiscal::nfe

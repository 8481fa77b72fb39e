/*
 * Registers a boleto with Banco do Brasil through a SOAP call authorised by an OAuth bearer token,
 * then reads the bank's answer. The sender settles the token address when it is constructed;
 * GerarDados writes the request group, DefinirEnvelopeSoap wraps it, and DefinirURL settles the
 * address, the action and the token. Endpoint hosts and the XML namespace come from one
 * configuration section, split into production and homologation. On the way back, RetornoEnvio
 * peels off the SOAP body before LerRetorno copies the tags into the return object.
 */
#include "collection/webservices/brasil/BancoBrasilSOAP.h"

#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/webservices/BoletoWSDispatcher.h"
#include "collection/webservices/EnderecosBoletoWS.h"
#include "collection/webservices/OAuth.h"
#include "collection/webservices/brasil/BancoBrasilAPI.h"

#include <QRegularExpression>
#include <QUrl>

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using fiscal::tcDe2;
using fiscal::tcDe4;
using fiscal::tcInt;
using fiscal::tcStr;

// Binds the sender and the answer reader as a pair to this collection code, so the two have to
// agree on the operation they handle.
QELT_REGISTRAR_BANCO_WS(TBoletoW_BancoBrasil, TRetornoEnvio_BancoBrasil, {cobBancoDoBrasilWS});

namespace {

const QString kSecaoBBWS = u"BancoBrasilWS"_s;

// The result has ten characters with zero-padded day and month, so 5 March starts with 05.03,
// which fits the fields declared below with size 10 to 10. An invalid QDate gives an empty string.
QString DataComPontos(const QDate& d) {
    return d.toString(u"dd.MM.yyyy"_s);
}

} // namespace

// The environment is read from FOAuth here, once, so changing it after construction does not move
// the token address. A value other than tawsProducao selects the homologation token host.
TBoletoW_BancoBrasil::TBoletoW_BancoBrasil(TBoletoWS* ABoletoWS) : TBoletoWSSOAP(ABoletoWS) {
    // A virtual call made in a constructor runs this class's own version, so an override in a
    // subclass would not be used here.
    FPSoapEnvelopeAtributtes = DefinirSoapEnvelopeAtributtes();
    FOAuth->SetURL(
        ValorServicoWS(WebService(), kSecaoBBWS,
                       FOAuth->Ambiente == tawsProducao ? u"TokenProducao"_s : u"TokenHomologacao"_s) +
        u"/oauth/token"_s);
}

// The sch prefix declared here is the one GerarDados writes on each element. Renaming it in one
// place only would leave the body with an undeclared prefix.
QString TBoletoW_BancoBrasil::DefinirSoapEnvelopeAtributtes() {
    return u"xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:sch=\"%1\""_s.arg(
        ValorServicoWS(WebService(), kSecaoBBWS, u"NamespaceRegistro"_s));
}

// The operation is checked in DefinirServicoEAction before DefinirAuthorization goes to the
// network for a token.
void TBoletoW_BancoBrasil::DefinirURL() {
    FPURL.clear();
    DefinirServicoEAction();
    DefinirAuthorization();
    FPVersaoServico = WebService().VersaoDF;
}

void TBoletoW_BancoBrasil::DefinirServicoEAction() {
    const TVizeWebService& ws = WebService();
    if (ws.Operacao != tpInclui) OperacaoNaoImplementada(ws.Operacao);
    // The same name serves as the last segment of the URL and as the SOAP action, so both change
    // together.
    const QString servico = u"registrarBoleto"_s;
    FPServico = HostServicoWS(ws, kSecaoBBWS, ws.Ambiente == tawsProducao ? tawsProducao : tawsHomologacao) +
                u'/' + servico;
    FPURL = FPServico;
    FPSoapAction = servico;
}

// Each call asks GerarToken for a token and throws with the communication error when it reports
// failure, so FPAuthorization is not set from a failed request.
void TBoletoW_BancoBrasil::DefinirAuthorization() {
    FOAuth->SetGrantType(u"client_credentials"_s);
    // The scope is percent-encoded because a space or an ampersand in it would break the form
    // parameters. The encoded bytes are plain ASCII, so the Latin-1 conversion loses nothing.
    FOAuth->ParamsOAuth = u"grant_type=client_credentials&scope="_s +
                          QString::fromLatin1(QUrl::toPercentEncoding(FOAuth->Scope()));
    if (!FOAuth->GerarToken())
        throw EVizeBoletoWSException(
            ClassName() + u"Erro ao gerar token de Autenticação: %1"_s.arg(FOAuth->ErroComunicacao));
    // Holds the complete header line, name included, and not just the token value.
    FPAuthorization = u"Authorization: Bearer "_s + FOAuth->Token;
}

// Both stay empty because GerarDados opens and closes the sch:requisicao group itself; a root
// element here would wrap the request a second time.
void TBoletoW_BancoBrasil::DefinirRootElement() {
    FPRootElement.clear();
    FPCloseRootElement.clear();
}

void TBoletoW_BancoBrasil::DefinirEnvelopeSoap() {
    // FPSoapVersion is used as the namespace prefix of the empty Header element, so it has to
    // match the soapenv prefix declared in the envelope attributes. The XML declaration is removed
    // from the body because it may appear only at the very start of a document.
    FPEnvelopeSoap = EnvelopeSoap(FPSoapVersion, FPSoapEnvelopeAtributtes,
                                  u'<' + FPSoapVersion + u":Header/>"_s, SemDeclaracaoXml(FPDadosMsg));
}

// Writes the fields in numbered order into FGerador. Without a title it returns before writing
// anything.
void TBoletoW_BancoBrasil::GerarDados() {
    if (!FTitulo) return;
    TVizeTitulo& t = *FTitulo;
    const TVizeCedente& cedente = FBoleto->Cedente();
    FGerador.wGrupo(u"sch:requisicao"_s);
    const TOperacao operacao = WebService().Operacao;
    if (operacao != tpInclui) OperacaoNaoImplementada(operacao);
    fiscal::TGerador& g = FGerador;
    g.wCampo(tcStr, u"#01"_s, u"sch:numeroConvenio"_s, 1, 9, 1, cedente.Convenio, u"Número do Convenio"_s);
    g.wCampo(tcStr, u"#02"_s, u"sch:numeroCarteira"_s, 1, 4, 1, t.Carteira(), u"Carteira"_s);
    g.wCampo(tcStr, u"#03"_s, u"sch:numeroVariacaoCarteira"_s, 1, 4, 1, cedente.Modalidade,
             u"Variação da Carteira"_s);
    // A linked title is sent as 4 and every other kind as 1.
    g.wCampo(tcStr, u"#04"_s, u"sch:codigoModalidadeTitulo"_s, 1, 1, 1,
             cedente.CaracTitulo == tcVinculada ? u"4"_s : u"1"_s, u"Modalidade do Título"_s);
    g.wCampo(tcStr, u"#05"_s, u"sch:dataEmissaoTitulo"_s, 10, 10, 1, DataComPontos(t.DataDocumento),
             u"Data de Emissão"_s);
    g.wCampo(tcStr, u"#06"_s, u"sch:dataVencimentoTitulo"_s, 10, 10, 1, DataComPontos(t.Vencimento()),
             u"Data de Vencimento"_s);
    g.wCampo(tcDe2, u"#07"_s, u"sch:valorOriginalTitulo"_s, 1, 15, 1, t.ValorDocumento(),
             u"Valor do Título"_s);
    // Zero or less means no discount, and fields 09 to 11 are left out. ValorDesconto of 5 with
    // one of the two early-payment types gives code 3 and goes out as an amount in field 10; with
    // another type it gives code 2 and the same 5 goes out as a percentage in field 11.
    const QString tipoDesconto =
        t.ValorDesconto <= 0 ? u"0"_s
        : (t.TipoDesconto == tdValorAntecipacaoDiaCorrido || t.TipoDesconto == tdValorAntecipacaoDiaUtil)
            ? u"3"_s
            : u"2"_s;
    g.wCampo(tcStr, u"#08"_s, u"sch:codigoTipoDesconto"_s, 1, 1, 1, tipoDesconto, u"Tipo de Desconto"_s);
    if (tipoDesconto != u"0"_s)
        g.wCampo(tcStr, u"#09"_s, u"sch:dataDescontoTitulo"_s, 10, 10, 1, DataComPontos(t.DataDesconto),
                 u"Data do Desconto"_s);
    if (tipoDesconto == u"3"_s)
        g.wCampo(tcDe2, u"#10"_s, u"sch:valorDescontoTitulo"_s, 1, 15, 1, t.ValorDesconto,
                 u"Valor do Desconto"_s);
    if (tipoDesconto == u"2"_s)
        g.wCampo(tcDe4, u"#11"_s, u"sch:percentualDescontoTitulo"_s, 1, 15, 1, t.ValorDesconto,
                 u"Percentual do Desconto"_s);
    g.wCampo(tcDe2, u"#12"_s, u"sch:valorAbatimentoTitulo"_s, 1, 15, 1, t.ValorAbatimento,
             u"Valor do Abatimento"_s);
    // The element is omitted, not sent as zero, when no protest period is set.
    if (t.DiasDeProtesto() > 0)
        g.wCampo(tcInt, u"#13"_s, u"sch:quantidadeDiaProtesto"_s, 1, 3, 1, t.DiasDeProtesto(),
                 u"Dias para Protesto"_s);
    // Stays 0 for interest codes that the switch does not list. The result also picks the element
    // that follows: cjTaxaMensal gives 2 and sends ValorMoraJuros as a percentage, while 0, 1 and
    // 3 send it as an amount.
    int juros = 0;
    switch (t.CodigoMoraJuros) {
    case cjValorDia:
        juros = 1;
        break;
    case cjTaxaMensal:
        juros = 2;
        break;
    case cjIsento:
        juros = 3;
        break;
    default:
        break;
    }
    g.wCampo(tcInt, u"#14"_s, u"sch:codigoTipoJuroMora"_s, 1, 1, 1, juros, u"Tipo de Juros de Mora"_s);
    if (juros == 2)
        g.wCampo(tcDe2, u"#15"_s, u"sch:percentualJuroMoraTitulo"_s, 1, 5, 1, t.ValorMoraJuros,
                 u"Percentual de Juros de Mora"_s);
    else
        g.wCampo(tcDe2, u"#16"_s, u"sch:valorJuroMoraTitulo"_s, 1, 19, 1, t.ValorMoraJuros,
                 u"Valor de Juros de Mora"_s);
    // PercentualMulta holds an amount or a percentage depending on MultaValorFixo. A value of 2
    // with a valid date gives type 1 and field 19 when the flag is set, or type 2 and field 20
    // when it is not. Without a valid date the type is 0, and the date and value fields are all
    // skipped.
    const int multa = t.PercentualMulta > 0 && t.DataMulta.isValid() ? (t.MultaValorFixo ? 1 : 2) : 0;
    g.wCampo(tcInt, u"#17"_s, u"sch:codigoTipoMulta"_s, 1, 1, 1, multa, u"Tipo de Multa"_s);
    if (multa != 0)
        g.wCampo(tcStr, u"#18"_s, u"sch:dataMultaTitulo"_s, 10, 10, 1, DataComPontos(t.DataMulta),
                 u"Data da Multa"_s);
    if (multa == 1)
        g.wCampo(tcDe2, u"#19"_s, u"sch:valorMultaTitulo"_s, 1, 19, 1, t.PercentualMulta,
                 u"Valor da Multa"_s);
    if (multa == 2)
        g.wCampo(tcDe2, u"#20"_s, u"sch:percentualMultaTitulo"_s, 1, 7, 1, t.PercentualMulta,
                 u"Percentual da Multa"_s);
    // Only atNao gives N; the remaining values count as accepted.
    g.wCampo(tcStr, u"#21"_s, u"sch:codigoAceiteTitulo"_s, 1, 1, 1, t.Aceite == atNao ? u"N"_s : u"A"_s,
             u"Aceite"_s);
    // EspecieDoc goes out twice: as the bank's numeric code here and as its own text in the next
    // field.
    g.wCampo(tcStr, u"#22"_s, u"sch:codigoTipoTitulo"_s, 1, 4, 1,
             QString::number(CodigoTipoTituloBB(t.EspecieDoc)), u"Espécie do Título"_s);
    g.wCampo(tcStr, u"#23"_s, u"sch:textoDescricaoTipoTitulo"_s, 0, 30, 1, t.EspecieDoc,
             u"Descrição da Espécie"_s);
    // Partial receipt is refused only for the type that does not accept a differing amount.
    g.wCampo(tcStr, u"#24"_s, u"sch:indicadorPermissaoRecebimentoParcial"_s, 1, 1, 1,
             t.TipoPagamento == tpNao_Aceita_Valor_Divergente ? u"N"_s : u"S"_s, u"Recebimento Parcial"_s);
    g.wCampo(tcStr, u"#25"_s, u"sch:textoNumeroTituloBeneficiario"_s, 1, 15, 1, t.SeuNumero, u"Seu Número"_s);
    g.wCampo(tcStr, u"#26"_s, u"sch:textoCampoUtilizacaoBeneficiario"_s, 1, 25, 1, cedente.CodigoCedente,
             u"Uso do Beneficiário"_s);
    g.wCampo(tcStr, u"#27"_s, u"sch:codigoTipoContaCaucao"_s, 1, 1, 1, u"0"_s, u"Conta Caução"_s);
    // Builds 20 digits: three zeros, seven of the agreement number and ten of NossoNumero, each
    // left-padded with zeros and cut to its width. Agreement 1234567 with number 42 gives
    // 00012345670000000042.
    g.wCampo(tcStr, u"#28"_s, u"sch:textoNumeroTituloCliente"_s, 1, 20, 1,
             u"000"_s + PadLeft(cedente.Convenio, 7, u'0').left(7) +
                 PadLeft(t.NossoNumero(), 10, u'0').left(10),
             u"Nosso Número"_s);
    // Each line break takes two characters, which count towards the field's limit of 220.
    if (!t.Mensagem.isEmpty())
        g.wCampo(tcStr, u"#29"_s, u"sch:textoMensagemBloquetoOcorrencia"_s, 0, 220, 1,
                 t.Mensagem.join(u"\r\n"_s), u"Mensagem"_s);
    const TVizeSacado& s = t.Sacado;
    g.wCampo(tcStr, u"#30"_s, u"sch:codigoTipoInscricaoPagador"_s, 1, 1, 1,
             s.Pessoa == pFisica ? u"1"_s : u"2"_s, u"Tipo de Inscrição do Pagador"_s);
    g.wCampo(tcStr, u"#31"_s, u"sch:numeroInscricaoPagador"_s, 0, 15, 1, OnlyNumber(s.CNPJCPF),
             u"Inscrição do Pagador"_s);
    g.wCampo(tcStr, u"#32"_s, u"sch:nomePagador"_s, 0, 60, 1, s.NomeSacado, u"Nome do Pagador"_s);
    g.wCampo(tcStr, u"#33"_s, u"sch:textoEnderecoPagador"_s, 0, 60, 1, s.Logradouro,
             u"Endereço do Pagador"_s);
    g.wCampo(tcStr, u"#34"_s, u"sch:numeroCepPagador"_s, 0, 8, 1, s.CEP, u"CEP do Pagador"_s);
    g.wCampo(tcStr, u"#35"_s, u"sch:nomeMunicipioPagador"_s, 0, 20, 1, s.Cidade, u"Cidade do Pagador"_s);
    g.wCampo(tcStr, u"#36"_s, u"sch:nomeBairroPagador"_s, 0, 20, 1, s.Bairro, u"Bairro do Pagador"_s);
    g.wCampo(tcStr, u"#37"_s, u"sch:siglaUfPagador"_s, 0, 2, 1, s.UF, u"UF do Pagador"_s);
    if (!s.Fone.trimmed().isEmpty())
        g.wCampo(tcStr, u"#38"_s, u"sch:textoNumeroTelefonePagador"_s, 0, 12, 1, s.Fone,
                 u"Telefone do Pagador"_s);
    // The guarantor's document alone decides whether the three fields are written, so a name
    // without a document is not sent.
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    if (!a.CNPJCPF.trimmed().isEmpty()) {
        g.wCampo(tcStr, u"#39"_s, u"sch:codigoTipoInscricaoAvalista"_s, 1, 1, 1,
                 a.Pessoa == pFisica ? u"1"_s : u"2"_s, u"Tipo de Inscrição do Avalista"_s);
        g.wCampo(tcStr, u"#40"_s, u"sch:numeroInscricaoAvalista"_s, 0, 15, 1, OnlyNumber(a.CNPJCPF),
                 u"Inscrição do Avalista"_s);
        g.wCampo(tcStr, u"#41"_s, u"sch:nomeAvalistaTitulo"_s, 0, 60, 1, a.NomeAvalista,
                 u"Nome do Avalista"_s);
    }
    // The key set on the beneficiary wins; the configured default is used only when that one is
    // empty.
    QString chave = cedente.CedenteWS().KeyUser;
    if (chave.isEmpty()) chave = ValorServicoWS(WebService(), kSecaoBBWS, u"ChaveUsuarioPadrao"_s);
    g.wCampo(tcStr, u"#42"_s, u"sch:codigoChaveUsuario"_s, 1, 8, 1, chave, u"Chave do Usuário"_s);
    g.wCampo(tcStr, u"#43"_s, u"sch:codigoTipoCanalSolicitacao"_s, 1, 1, 1, u"5"_s,
             u"Canal de Solicitação"_s);
    // Closes the group opened at the top, so new fields belong above this line.
    g.wGrupo(u"/sch:requisicao"_s);
}

// If no body content is found, FRetWS is kept as received, so the base class still gets the full
// text to work on.
bool TRetornoEnvio_BancoBrasil::RetornoEnvio(int AIndex) {
    if (const QString corpo = ConteudoBodySoap(FRetWS); !corpo.isEmpty()) FRetWS = corpo;
    return TRetornoEnvioSOAP::RetornoEnvio(AIndex);
}

// The tags are looked up without a prefix, so the ns0 marks are stripped from the reader's text
// before the first lookup. For example, an opening tag ns0:resposta that carries an xmlns:ns0
// declaration becomes a plain resposta tag.
bool TRetornoEnvio_BancoBrasil::LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) {
    static const QRegularExpression declaracaoNs0(u"\\s*xmlns:ns0=\"[^\"]*\""_s);
    QString texto = FLeitor.Arquivo;
    texto.remove(u"ns0:"_s).remove(declaracaoNs0);
    FLeitor.Arquivo = texto;
    try {
        // An answer without this group returns true with the return object untouched, so a true
        // result does not prove that a title was registered.
        if (FLeitor.rExtrai(1, u"resposta"_s).isEmpty()) return true;
        TVizeBoletoRetornoWS& R = *ARetornoWS;
        R.HTTPResultCode = FHTTPResultCode;
        R.JSONEnvio = FEnvWS;
        R.Header.Operacao = FVizeBoleto->Configuracoes().WebService().Operacao;
        auto campo = [this](const QString& tag) { return FLeitor.rCampo(tcStr, tag).toString(); };
        R.CodRetorno = campo(u"codigoRetornoPrograma"_s);
        R.OriRetorno = campo(u"nomeProgramaErro"_s);
        R.MsgRetorno = campo(u"textoMensagemErro"_s);
        R.DadosRet.Excecao = campo(u"numeroPosicaoErroPrograma"_s);
        R.DadosRet.ControleNegocial.OriRetorno = campo(u"codigoCliente"_s);
        R.DadosRet.ControleNegocial.CodRetorno = campo(u"numeroContratoCobranca"_s);
        R.DadosRet.IDBoleto.CodBarras = campo(u"codigoBarraNumerico"_s);
        R.DadosRet.IDBoleto.LinhaDig = campo(u"linhaDigitavel"_s);
        R.DadosRet.IDBoleto.NossoNum = campo(u"textoNumeroTITULOCobrancaBb"_s);
    } catch (const std::exception&) {
        // Fields assigned before the exception keep their values in the return object.
        return false;
    }
    return true;
}

} // namespace qelt::collection::webservices

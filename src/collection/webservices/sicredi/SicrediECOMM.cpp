/*
 * Builds the requests of the bank's e-commerce service and reads its answers. Every URL starts
 * from Servico; DefinirURL and GerarDados both switch on the configured operation and must agree
 * on it, one giving the path and the other the HTTP method and body. DefinirAuthorization first
 * runs a separate exchange for a transaction key and sends that key as the request's token. On the
 * way back the single and list readers share the same rejection and element helpers, and record a
 * refusal as a rejection in the return.
 */
#include "collection/webservices/sicredi/SicrediECOMM.h"

#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/webservices/BancosRestWS.h"
#include "collection/webservices/BoletoWSDispatcher.h"
#include "collection/webservices/CamposRestWS.h"
#include "collection/webservices/EnderecosBoletoWS.h"
#include "collection/webservices/JsonBoletoWS.h"
#include "collection/webservices/sicredi/JsonSicrediECOMM.h"
#include "collection/webservices/sicredi/SicrediAPIV2.h"

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using json::TJson;

// Ties the request class and the answer class to cobSicred, so that the pair is chosen together.
QELT_REGISTRAR_BANCO_WS(TBoletoW_Sicredi_APIECOMM, TRetornoEnvio_Sicredi_APIECOMM, {cobSicred});

namespace {
namespace sicredi_ecomm {

// The service's day/month/year form, with two-digit day and month: the fifth of March starts with
// 05/03. An invalid QDate gives an empty text.
QString Data(const QDate& data) {
    return data.toString(u"dd/MM/yyyy"_s);
}

// The lookup is exact and case-sensitive. NP gives C, while a species outside the table, an empty
// one or a lower-case np falls back to A, the code of DMI.
QString Especie(const QString& especie) {
    static const QHash<QString, QString> tabela = {
        {u"DMI"_s, u"A"_s}, {u"DR"_s, u"B"_s}, {u"NP"_s, u"C"_s}, {u"NR"_s, u"D"_s},  {u"NS"_s, u"E"_s},
        {u"RC"_s, u"G"_s},  {u"LC"_s, u"H"_s}, {u"ND"_s, u"I"_s}, {u"DSI"_s, u"J"_s}, {u"OS"_s, u"K"_s}};
    return tabela.value(especie, u"A"_s);
}

} // namespace sicredi_ecomm
} // namespace

TBoletoW_Sicredi_APIECOMM::TBoletoW_Sicredi_APIECOMM(TBoletoWS* ABoletoWS) : TBoletoWSREST(ABoletoWS) {
    FPAccept = u"application/json"_s;
}

// The common base of the key, issue, command and query addresses; callers append a path that
// starts with a slash.
QString TBoletoW_Sicredi_APIECOMM::Servico() const {
    return ValorServicoWS(WebService(), u"SicrediECOMM"_s, u"Producao"_s) +
           u"/sicredi-cobranca-ws-ecomm-api/ecomm/v1/boleto"_s;
}

void TBoletoW_Sicredi_APIECOMM::DefinirContentType() {
    FPContentType = u"application/json"_s;
}

void TBoletoW_Sicredi_APIECOMM::GerarHeader() {
    DefinirContentType();
    if (FTitulo) FPKeyUser.clear();
}

// Exchanges the beneficiary's ClientID for the transaction key, on a client of its own so that the
// main request's headers are not touched. It returns a non-empty key or throws: for a failed
// exchange, for an answer carrying "codigo", and for an answer without the key.
QString TBoletoW_Sicredi_APIECOMM::GerarTokenAutenticacao() {
    const TVizeWebService& ws = WebService();
    const QString url = Servico() + u"/autenticacao"_s;
    DoLog(u"Autenticando Token... "_s, logSimples);
    DoLog(u"URL: [POST] "_s + url, logSimples);
    ConfigurarCliente(FChaveHTTP, ws);
    webservices::CarregarCertificadoCliente(FChaveHTTP, ws);
    // Assigned as a whole list, so this is the one header set here; it carries the ClientID, while
    // the main request carries the key received.
    FChaveHTTP.Headers = QStringList{u"token: "_s + FBoleto->Cedente().CedenteWS().ClientID};
    // Whatever comes of it, nothing of the exchange stays in the client.
    struct TLimpar {
        net::THttpClient& c;
        // The destructor runs on the normal return and on each throw below, so the header with the
        // ClientID is dropped on every path.
        ~TLimpar() { c.Headers.clear(); }
    } limpar{FChaveHTTP};
    // Nothing is passed as the body: the token header alone identifies the caller.
    const bool respondeu = FChaveHTTP.Execute(u"POST"_s, url, {}, FPContentType);
    const int status = FChaveHTTP.ResultCode();
    if (!respondeu)
        throw EVizeBoletoWSException(ClassName() + u"Erro ao gerar token de Autenticação: %1"_s.arg(
                                                       net::TextoFalhaHttp(FChaveHTTP.ErrorCode(), url)));
    const TJson o = json::LerObjeto(QString::fromUtf8(FChaveHTTP.ResponseBody()));
    // Tested before the key, so that the bank's own code, message and parameter reach the user
    // instead of the general text about a missing key.
    if (const QString codigo = json::Texto(o, "codigo"); !codigo.isEmpty())
        throw EVizeBoletoWSException(ClassName() +
                                     u"Erro ao gerar token de Autenticação: %1"_s.arg(
                                         u"Código: -"_s + codigo + u'\r' + json::Texto(o, "mensagem") +
                                         u"\rParametro: "_s + json::Texto(o, "parametro")));
    const QString chave = json::Texto(o, "chaveTransacao");
    // Nothing goes out without its key.
    if (chave.isEmpty())
        throw EVizeBoletoWSException(ClassName() + u"Erro ao gerar token de Autenticação: %1"_s.arg(
                                                       u"HTTP_Code=%1 chaveTransacao ausente"_s.arg(status)));
    return chave;
}

void TBoletoW_Sicredi_APIECOMM::DefinirAuthorization() {
    // Each call asks for a new key; nothing is cached between requests.
    FPAuthorization = u"token: "_s + GerarTokenAutenticacao();
}

// Builds the period part of the list query and checks the beneficiary's data. Without a filter, or
// with a situation that has no usable period, the result is an empty text and not an error.
QString TBoletoW_Sicredi_APIECOMM::FiltroConsulta() const {
    const TVizeCedente& c = FBoleto->Cedente();
    if (c.Agencia().isEmpty())
        throw EVizeBoletoWSException(ClassName() + u" Obrigatório informar o agenciaBeneficiario. "_s);
    if (c.Conta().isEmpty())
        throw EVizeBoletoWSException(ClassName() + u" Obrigatório informar o contaBeneficiario. "_s);
    const TVizeBoletoWSFiltroConsulta* f = WebService().Filtro();
    QStringList p;
    // Adds the three parameters that form one period: which date is meant, its start and its end.
    // They belong together, so a new kind of period should go through here.
    const auto periodo = [&p](const char16_t* tipo, const TVizeDataPeriodo& d) {
        p << u"tipoData="_s + QString::fromUtf16(tipo) << u"dataInicio="_s + sicredi_ecomm::Data(d.DataInicio)
          << u"dataFim="_s + sicredi_ecomm::Data(d.DataFinal);
    };
    // Open titles are searched by due date or by issue date, and a period counts only when its
    // start is valid. Written-off titles are searched by settlement date, as soon as dataMovimento
    // is set.
    if (f && f->indicadorSituacao == isbAberto) {
        if (f->dataVencimento && f->dataVencimento->DataInicio.isValid())
            periodo(u"DATA_VENCIMENTO", *f->dataVencimento);
        if (f->dataRegistro && f->dataRegistro->DataInicio.isValid())
            periodo(u"DATA_EMISSAO", *f->dataRegistro);
    } else if (f && f->indicadorSituacao == isbBaixado && f->dataMovimento) {
        periodo(u"DATA_LIQUIDACAO", *f->dataMovimento);
    }
    return p.join(u'&');
}

void TBoletoW_Sicredi_APIECOMM::DefinirURL() {
    const TVizeCedente& c = FBoleto->Cedente();
    // Ends in an ampersand so that either the filter or nossoNumero can be appended directly. The
    // branch digit travels as "posto".
    const QString consulta = Servico() + u"/consulta?agencia="_s + c.Agencia() + u"&posto="_s +
                             c.AgenciaDigito + u"&cedente="_s + c.CodigoCedente + u'&';
    switch (WebService().Operacao) {
    case tpInclui:
        FPURL = Servico() + u"/emissao"_s;
        break;
    // Changes and write-offs share one address; the body's instrucaoComando tells them apart.
    case tpAltera:
    case tpBaixa:
        FPURL = Servico() + u"/comandoInstrucao"_s;
        break;
    case tpConsulta:
        FPURL = consulta + FiltroConsulta();
        break;
    case tpConsultaDetalhe:
        FPURL = consulta + u"nossoNumero="_s + sicredi::NossoNumeroDigitos(*FBoleto, FTitulo);
        break;
    default:
        OperacaoNaoImplementada(WebService().Operacao);
    }
}

void TBoletoW_Sicredi_APIECOMM::GerarDados() {
    const TOperacao operacao = WebService().Operacao;
    // This relies on the order of TOperacao: everything declared after tpConsultaDetalhe is
    // refused. A value inserted before it would pass this test and land in the default GET below.
    if (operacao > tpConsultaDetalhe) OperacaoNaoImplementada(operacao);
    // Emptied first, so that a query, or an operation without a title, does not send the body of
    // an earlier request.
    FPDadosMsg.clear();
    switch (operacao) {
    case tpInclui:
        FMetodoHTTP = htPOST;
        if (FTitulo) FPDadosMsg = CorpoInclusao();
        break;
    case tpAltera:
        FMetodoHTTP = htPOST;
        if (FTitulo) FPDadosMsg = CorpoInstrucao();
        break;
    case tpBaixa:
        FMetodoHTTP = htPOST;
        if (FTitulo) FPDadosMsg = CorpoBaixa();
        break;
    case tpConsulta:
        FMetodoHTTP = htGET;
        FiltroConsulta(); // its refusals come before anything is sent
        break;
    default:
        FMetodoHTTP = htGET;
        break;
    }
}

// Builds the registration body from the title, the beneficiary and the payer. GerarDados calls it
// only with FTitulo set, which the dereference below depends on.
QString TBoletoW_Sicredi_APIECOMM::CorpoInclusao() {
    TVizeTitulo& t = *FTitulo;
    const TVizeCedente& c = FBoleto->Cedente();
    const TVizeSacado& s = t.Sacado;
    // Reduced to digits once, because both the person type and the document sent depend on the
    // bare number.
    const QString documento = OnlyNumber(s.CNPJCPF);
    TJsonSicrediECOMM o;
    o.Add(u"agencia"_s, c.Agencia()).Add(u"posto"_s, c.AgenciaDigito).Add(u"cedente"_s, c.CodigoCedente);
    o.Add(u"especieDocumento"_s, sicredi_ecomm::Especie(t.EspecieDoc));
    o.Add(u"dataVencimento"_s, sicredi_ecomm::Data(t.Vencimento()));
    o.Add(u"valor"_s, json::Reais(t.ValorDocumento()));
    // The three instructions are joined by spaces and trimmed before the cut, so leading blanks
    // from empty instructions do not use up the 165 characters.
    o.Add(u"mensagem"_s,
          (t.Instrucao1 + u' ' + t.Instrucao2 + u' ' + t.Instrucao3).trimmed().left(165).toUpper());
    o.Add(u"descontoAntecipado"_s, json::Reais(t.ValorAbatimento));
    // Only a fixed value until a given date is A; every other discount type goes as B.
    o.Add(u"tipoDesconto"_s, t.TipoDesconto == tdValorFixoAteDataInformada ? u"A"_s : u"B"_s);
    const struct {
        double valor;
        const QDate& data;
    } descontos[] = {{t.ValorDesconto, t.DataDesconto},
                     {t.ValorDesconto2, t.DataDesconto2},
                     {t.ValorDesconto3, t.DataDesconto3}};
    // A discount without a valid date is left out, and the others keep their number: with only the
    // second date set, the body has valorDesconto2 and dataDesconto2 and no members numbered 1.
    for (int n = 0; n < 3; ++n) {
        if (!descontos[n].data.isValid()) continue;
        o.Add(u"valorDesconto%1"_s.arg(n + 1), json::Reais(descontos[n].valor));
        o.Add(u"dataDesconto%1"_s.arg(n + 1), sicredi_ecomm::Data(descontos[n].data));
    }
    o.Add(u"tipoJuros"_s, t.CodigoMora());
    o.Add(u"juros"_s, t.ValorMoraJuros);
    // A zero fine leaves the member out altogether; interest above is sent even when zero.
    if (t.PercentualMulta > 0) o.Add(u"multas"_s, t.PercentualMulta);
    // Eleven digits, the length of a CPF, make a natural person (1). Any other length, such as the
    // 14 of a CNPJ, makes a company (2), and so does an empty document.
    o.Add(u"tipoPessoa"_s, documento.size() == 11 ? 1 : 2);
    o.Add(u"cpfCnpj"_s, documento);
    o.Add(u"nome"_s, s.NomeSacado);
    o.Add(u"endereco"_s, s.Logradouro + u' ' + s.Numero);
    o.Add(u"cep"_s, OnlyNumber(s.CEP));
    o.Add(u"cidade"_s, s.Cidade).Add(u"uf"_s, s.UF);
    // The phone is sent as a single zero when the payer has none, so the member is not empty.
    o.Add(u"telefone"_s, s.Fone.isEmpty() ? u"0"_s : s.Fone);
    o.Add(u"email"_s, s.Email);
    if (!s.SacadoAvalista.CNPJCPF.isEmpty()) o.Add(u"codigoSacadorAvalista"_s, u"000"_s);
    if (t.DiasDeNegativacao() > 0) o.Add(u"numDiasNegativacaoAuto"_s, t.DiasDeNegativacao());
    o.Add(u"seuNumero"_s, t.NossoNumeroArmazenado());
    o.Add(u"nossoNumero"_s, sicredi::NossoNumeroDigitos(*FBoleto, &t));
    return o.Texto();
}

// Translates the title's original occurrence into one bank command. The identification comes
// first, then the command through the lambda, then the values that this command needs. FTitulo
// must be set.
QString TBoletoW_Sicredi_APIECOMM::CorpoInstrucao() {
    TVizeTitulo& t = *FTitulo;
    const TVizeCedente& c = FBoleto->Cedente();
    TJsonSicrediECOMM o;
    o.Add(u"agencia"_s, c.Agencia()).Add(u"posto"_s, c.AgenciaDigito).Add(u"cedente"_s, c.CodigoCedente);
    o.Add(u"nossoNumero"_s, sicredi::NossoNumeroDigitos(*FBoleto, &t));
    // The command and its complement (a null member when it has none).
    const auto comando = [&o](const QString& instrucao, const QString& complemento = {}) {
        o.Add(u"instrucaoComando"_s, instrucao);
        // An empty complement is written as an explicit null, so the member is present in every
        // command made here.
        if (complemento.isEmpty())
            o.AddNull(u"complementoInstrucao"_s);
        else
            o.Add(u"complementoInstrucao"_s, complemento);
    };
    switch (t.OcorrenciaOriginal.Tipo) {
    case toRemessaConcederAbatimento:
        comando(u"CONCESSAO_ABATIMENTO"_s);
        o.Add(u"valor1"_s, json::Reais(t.ValorAbatimento));
        break;
    case toRemessaCancelarAbatimento:
        comando(u"CANCELAMENTO_ABATIMENTO_CONCEDIDO"_s);
        break;
    case toRemessaConcederDesconto:
    // Granting and altering a discount are the same command for the bank: a change of other data,
    // with DESCONTO as its complement.
    case toRemessaAlterarDesconto:
        comando(u"ALTERACAO_OUTROS_DADOS"_s, u"DESCONTO"_s);
        o.Add(u"valor1"_s, json::Reais(t.ValorDesconto));
        break;
    case toRemessaAlterarVencimento:
        comando(u"ALTERACAO_VENCIMENTO"_s);
        // The new due date goes with DATA_ESPECIFICA, which marks data1 as an exact date.
        o.Add(u"tipoVencimento"_s, u"DATA_ESPECIFICA"_s).Add(u"data1"_s, sicredi_ecomm::Data(t.Vencimento()));
        break;
    case toRemessaProtestar:
        comando(u"PEDIDO_PROTESTO"_s);
        break;
    case toRemessaSustarProtesto:
        comando(u"SUSTAR_PROTESTO_MANTER_CARTEIRA"_s);
        break;
    case toRemessaCancelarInstrucaoProtesto:
        comando(u"SUSTAR_PROTESTO_BAIXAR_TITULO"_s);
        break;
    case toRemessaAlterarSeuNumero:
        comando(u"ALTERACAO_SEU_NUMERO"_s);
        o.Add(u"seuNumero"_s, t.SeuNumero);
        break;
    case toRemessaCobrarJurosMora:
        comando(u"ALTERACAO_OUTROS_DADOS"_s, u"JUROS_DIA"_s);
        o.Add(u"valor1"_s, t.ValorMoraJuros);
        break;
    case toRemessaNaoConcederDesconto:
        comando(u"ALTERACAO_OUTROS_DADOS"_s, u"DATA_LIMITE_CONCESSAO_DESCONTO"_s);
        // This date is formatted by DataPontos, unlike data1 of the due date change, which uses
        // the form with slashes.
        o.Add(u"data1"_s, json::DataPontos(t.DataDesconto));
        break;
    case toRemessaNegativacaoSemProtesto:
        // Sends an indicator of its own and does not go through the command lambda.
        o.Add(u"indicadorNegativar"_s, u"S"_s);
        break;
    default:
        break;
    }
    return o.Texto();
}

// A write-off has one fixed command, so the title supplies nothing but its number and its
// occurrence is not consulted.
QString TBoletoW_Sicredi_APIECOMM::CorpoBaixa() {
    const TVizeCedente& c = FBoleto->Cedente();
    TJsonSicrediECOMM o;
    o.Add(u"agencia"_s, c.Agencia()).Add(u"posto"_s, c.AgenciaDigito).Add(u"cedente"_s, c.CodigoCedente);
    o.Add(u"nossoNumero"_s, sicredi::NossoNumeroDigitos(*FBoleto, FTitulo));
    o.Add(u"instrucaoComando"_s, u"PEDIDO_BAIXA"_s).AddNull(u"complementoInstrucao"_s);
    return o.Texto();
}

namespace {
namespace sicredi_ecomm_ret {

// One element of a list or detail answer.
void LerElemento(TVizeBoletoRetornoWS& R, const TJson& e, bool comEmissao) {
    TVizeBoletoIDBoleto& id = R.DadosRet.IDBoleto;
    TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
    // Emptied on purpose before the copies below: no barcode or typeable line is read from an
    // element, so both places end up empty instead of keeping old values.
    id.CodBarras.clear();
    id.LinhaDig.clear();
    id.NossoNum = json::Texto(e, "nossoNumero");
    // Fixed to false: an element brings no sign of a further page, so a caller has nothing to
    // continue with.
    R.indicadorContinuidade = false;
    T.CodBarras = id.CodBarras;
    T.LinhaDig = id.LinhaDig;
    T.NossoNumero = id.NossoNum;
    T.Vencimento = json::DataAMD(e, "dataVencimento");
    T.ValorDocumento = json::Moeda(e, "valor");
    T.ValorAtual = T.ValorDocumento;
    // The list reader asks for the issue date and the detail reader does not. JSON names are
    // case-sensitive, so "dataemissao" must stay in lower case.
    if (comEmissao) T.DataRegistro = json::DataAMD(e, "dataemissao");
    T.EstadoTituloCobranca = json::Texto(e, "situacao");
    T.SeuNumero = json::Texto(e, "seuNumero");
    // The whole text must match, in upper case as written here. For any other situation the paid
    // value and the credit date are not touched.
    if (T.EstadoTituloCobranca == u"LIQUIDADO" || T.EstadoTituloCobranca == u"BAIXADO POR SOLICITACAO") {
        T.ValorPago = json::Moeda(e, "valorLiquidado");
        T.DataCredito = json::DataAMD(e, "dataliquidacao");
    }
}

void Rejeicao(TVizeBoletoRetornoWS& R, const TJson& o, int status) {
    // Three conditions must hold: status 400 or 404, an object, and a filled "codigo". The type is
    // tested before the member is read, because query answers are arrays.
    if ((status != 400 && status != 404) || !o.is_object() || json::Texto(o, "codigo").isEmpty()) return;
    TVizeBoletoRejeicao* r = R.CriarRejeicaoLista();
    r->Codigo = json::Texto(o, "codigo");
    // The name of the offending parameter is carried in Versao.
    r->Versao = json::Texto(o, "parametro");
    r->Mensagem = json::Texto(o, "mensagem");
}

} // namespace sicredi_ecomm_ret
} // namespace

// Reads the answer to one request. An empty body is accepted as success with no data. Operations
// other than registration and detail query keep just the JSON and a possible rejection.
bool TRetornoEnvio_Sicredi_APIECOMM::LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) {
    TVizeBoletoRetornoWS& R = *ARetornoWS;
    const TOperacao operacao = FVizeBoleto->Configuracoes().WebService().Operacao;
    IniciarResposta(R, *this, operacao);
    if (FRetWS.isEmpty()) return true;
    try {
        // Parsed directly, since a detail answer is an array at the top level. Malformed text
        // throws and ends in false.
        const TJson o = TJson::parse(FRetWS.toStdString());
        R.JSON = json::Compacto(o);
        sicredi_ecomm_ret::Rejeicao(R, o, FHTTPResultCode);
        if (R.ListaRejeicao().Count() > 0) return true;
        if (operacao == tpInclui) {
            TVizeBoletoIDBoleto& id = R.DadosRet.IDBoleto;
            id.CodBarras = json::Texto(o, "codigoBarra");
            id.LinhaDig = json::Texto(o, "linhaDigitavel");
            id.NossoNum = json::Texto(o, "nossoNumero");
            R.DadosRet.TituloRet.CodBarras = id.CodBarras;
            R.DadosRet.TituloRet.LinhaDig = id.LinhaDig;
            R.DadosRet.TituloRet.NossoNumero = id.NossoNum;
        } else if (operacao == tpConsultaDetalhe) {
            // Rejections have been dealt with by now, so a detail answer that is not an array
            // cannot be read. An empty array is a valid answer with no title and returns true.
            if (!o.is_array()) return false;
            if (!o.empty()) sicredi_ecomm_ret::LerElemento(R, o.at(0), false);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// One return is added before anything is read, so an empty body or an empty array still leaves one
// in the list. On false, the returns added so far remain.
bool TRetornoEnvio_Sicredi_APIECOMM::LerListaRetorno() {
    TVizeBoletoRetornoWS* R = FVizeBoleto->CriarRetornoWebNaLista();
    IniciarResposta(*R, *this, FVizeBoleto->Configuracoes().WebService().Operacao);
    if (FRetWS.isEmpty()) return true;
    try {
        // The raw text is kept before parsing, so it is available even when it is not valid JSON.
        R->JSON = FRetWS;
        const TJson o = TJson::parse(FRetWS.toStdString());
        sicredi_ecomm_ret::Rejeicao(*R, o, FHTTPResultCode);
        if (R->ListaRejeicao().Count() > 0) return true;
        if (!o.is_array()) return false;
        bool primeiro = true;
        for (const TJson& e : o) {
            // The first element fills the return created above and later ones get their own: two
            // elements leave two returns, not three.
            TVizeBoletoRetornoWS* A = primeiro ? R : FVizeBoleto->CriarRetornoWebNaLista();
            primeiro = false;
            sicredi_ecomm_ret::LerElemento(*A, e, true);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace qelt::collection::webservices

/*
 * Registers, changes and cancels boletos at BTG Pactual through a JSON REST service, and reads its
 * answers. GerarDados picks the HTTP verb and builds the body from the title, with helpers for
 * interest and discounts, while DefinirURL builds the matching address; both switch on the
 * configured operation and have to be extended together. The answer arrives as a JSON list, and
 * LerRetorno turns its first item into title data or a list of rejections.
 */
#include "collection/webservices/btg/BTGPactualAPI.h"

#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/webservices/BoletoWSDispatcher.h"
#include "collection/webservices/CamposRestWS.h"
#include "collection/webservices/EnderecosBoletoWS.h"

#include <QUrl>

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using json::TJson;

QELT_REGISTRAR_BANCO_WS(TBoletoW_BTGPactual, TRetornoEnvio_BTGPactual, {cobBTGPactual});

namespace {

const QString kSecaoBTG = u"BTGPactual"_s;

// Folds every environment other than production into homologation, so the host lookups see just
// two values.
TTipoAmbienteWS AmbienteBTG(TTipoAmbienteWS a) {
    return a == tawsProducao ? tawsProducao : tawsHomologacao;
}

} // namespace

TBoletoW_BTGPactual::TBoletoW_BTGPactual(TBoletoWS* ABoletoWS) : TBoletoWSRESTJson(ABoletoWS) {
    // Clears the Accept value left by the base constructor, so this has to stay in the body, after
    // the base has run.
    FPAccept.clear();
    // The token comes from a separate identity host, while the boleto calls use the section's main
    // host.
    FOAuth->SetURL(HostServicoWS(WebService(), kSecaoBTG, AmbienteBTG(FOAuth->Ambiente), u"Identidade"_s) +
                   u"/oauth2/token"_s);
    FOAuth->Payload = true;
    // The parameters built in DefinirParamOAuth carry the client id but no secret, so a secret is
    // not demanded.
    FOAuth->ExigirClientSecret = false;
}

void TBoletoW_BTGPactual::DefinirParamOAuth() {
    FParamsOAuth = u"grant_type=authorization_code&response_type=code&client_id="_s +
                   QString::fromLatin1(QUrl::toPercentEncoding(FOAuth->ClientID())) +
                   u"&prompt=login HTTP/1.1"_s;
}

// The header list is emptied first, so repeated calls do not pile up duplicates.
void TBoletoW_BTGPactual::GerarHeader() {
    ClearHeaderParams();
    AddHeaderParam(u"Accept-Encoding"_s, u"gzip, deflate, compress"_s);
    DefinirContentType();
}

// An inclusion addresses the collection, and the other operations address one boleto. With id /abc
// and account 123 the path ends in /v1/bank-slips/abc/?accountId=123.
void TBoletoW_BTGPactual::DefinirURL() {
    const TVizeWebService& ws = WebService();
    const QString base = HostServicoWS(ws, kSecaoBTG, AmbienteBTG(ws.Ambiente)) + u"/v1/bank-slips"_s;
    const QString conta = u"/?accountId="_s + FBoleto->Cedente().Convenio;
    // A missing title gives an empty id, which is harmless for an inclusion; for the other
    // operations GerarDados refuses it.
    QString id = FTitulo ? FTitulo->NossoNumeroCorrespondente.trimmed() : QString();
    // The stored id may carry its own "/": the boleto is one path segment either way.
    while (id.startsWith(u'/'))
        id.remove(0, 1);
    switch (ws.Operacao) {
    case tpInclui:
        FPURL = base + conta;
        break;
    case tpAltera:
    case tpBaixa:
    case tpCancelar:
        FPURL = base + u'/' + id + conta;
        break;
    default:
        OperacaoNaoImplementada(ws.Operacao);
    }
}

void TBoletoW_BTGPactual::GerarDados() {
    const TOperacao operacao = WebService().Operacao;
    // Without the boleto's id the request would name the whole collection: refused before
    // any token is asked for.
    if ((operacao == tpAltera || operacao == tpBaixa || operacao == tpCancelar) &&
        (FTitulo ? QString(FTitulo->NossoNumeroCorrespondente).remove(u'/') : QString()).trimmed().isEmpty())
        throw EVizeBoletoWSException(ClassName() +
                                     u" Obrigatório informar o id do boleto (NossoNumeroCorrespondente)."_s);
    // Write-off and cancellation assign no body, so without this a body from an earlier call would
    // remain.
    FPDadosMsg.clear();
    switch (operacao) {
    case tpInclui:
        FMetodoHTTP = htPOST;
        if (FTitulo) FPDadosMsg = json::Compacto(CorpoInclusao());
        break;
    case tpAltera:
        FMetodoHTTP = htPUT;
        if (FTitulo) FPDadosMsg = json::Compacto(CorpoAlteracao());
        break;
    case tpBaixa:
    case tpCancelar:
        // Both operations become the same DELETE, and the boleto is identified by the URL alone.
        FMetodoHTTP = htDELETE;
        break;
    default:
        // The list query included: its answer could not be read, so it is not sent.
        OperacaoNaoImplementada(operacao);
    }
}

// Nests interest for late payment under arrears and puts the fine at the outer level. Monthly
// interest of 1 with a 2 percent fine gives arrears with value 1 and type PERCENTAGE, and beside
// it value 2 and type PERCENTAGE. FTitulo must not be null here; GerarDados checks it before
// building either body.
TJson TBoletoW_BTGPactual::Juros() const {
    const TVizeTitulo& t = *FTitulo;
    TJson mora = TJson::object();
    mora["value"] = t.ValorMoraJuros;
    switch (t.CodigoMoraJuros) {
    case cjValorDia:
    case cjValorMensal:
        json::Add(mora, "type", u"FIXED_VALUE"_s);
        break;
    case cjTaxaMensal:
    case cjTaxaDiaria:
        json::Add(mora, "type", u"PERCENTAGE"_s);
        break;
    case cjIsento:
        json::Add(mora, "type", u"NOT_APPLICABLE"_s);
        break;
    }
    TJson o = TJson::object();
    o["arrears"] = mora;
    if (t.PercentualMulta > 0)
        o["value"] = t.PercentualMulta;
    else
        o["value"] = "0.00";
    json::Add(o, "type", t.MultaValorFixo ? u"FIXED_VALUE"_s : u"PERCENTAGE"_s);
    return o;
}

// The date decides whether an entry is made, not the amount: with only the first and third dates
// valid, the list has two entries. With no valid date it is an empty array.
TJson TBoletoW_BTGPactual::Descontos() const {
    const TVizeTitulo& t = *FTitulo;
    TJson lista = TJson::array();
    const QPair<double, QDate> descontos[] = {{t.ValorDesconto, t.DataDesconto},
                                              {t.ValorDesconto2, t.DataDesconto2},
                                              {t.ValorDesconto3, t.DataDesconto3}};
    for (const auto& [valor, data] : descontos) {
        if (!data.isValid()) continue;
        TJson d = TJson::object();
        d["value"] = valor;
        json::Add(d, "type", u"FIXED_VALUE"_s);
        json::Add(d, "dueDate", DataISO(data));
        lista.push_back(d);
    }
    return lista;
}

// The title is taken as non-const because the instalment number may be corrected on the way.
TJson TBoletoW_BTGPactual::CorpoInclusao() {
    TVizeTitulo& t = *FTitulo;
    TJson o = TJson::object();
    o["amount"] = t.ValorDocumento();
    json::Add(o, "dueDate", DataISO(t.Vencimento()));
    // The key is left out when no payment limit is set, so no empty date is sent.
    if (t.DataLimitePagto.isValid()) json::Add(o, "overDueDate", DataISO(t.DataLimitePagto));
    json::Add(o, "referenceNumber", t.SeuNumero);
    const QString descricao = t.Mensagem.join(u"\r\n"_s).trimmed();
    if (!descricao.isEmpty()) json::Add(o, "description", descricao);
    const TVizeSacado& s = t.Sacado;
    TJson pagador = TJson::object();
    json::Add(pagador, "name", s.NomeSacado.trimmed());
    json::Add(pagador, "taxId", OnlyNumber(s.CNPJCPF));
    QString cep = OnlyNumber(s.CEP);
    // Brings the postal code to exactly eight digits so that the split at five below holds:
    // 1234567 becomes 01234567 and goes out as 01234-567. Longer input is cut, and an empty one
    // becomes 00000-000.
    cep = cep.size() >= 8 ? cep.left(8) : cep.rightJustified(8, u'0');
    TJson endereco = TJson::object();
    json::Add(endereco, "zipCode", cep.left(5) + u'-' + cep.mid(5));
    json::Add(endereco, "city", s.Cidade);
    json::Add(endereco, "state", s.UF);
    json::Add(endereco, "street", s.Logradouro);
    json::Add(endereco, "number", s.Numero);
    pagador["address"] = endereco;
    o["payer"] = pagador;
    // A number below 1 is raised to 1 in the title itself, so the caller sees the change after the
    // call.
    if (t.Parcela() < 1) t.SetParcela(1);
    o["installments"] = t.Parcela();
    o["interests"] = Juros();
    const bool algumaData =
        t.DataDesconto.isValid() || t.DataDesconto2.isValid() || t.DataDesconto3.isValid();
    if (t.ValorDesconto > 0 && algumaData) o["discounts"] = Descontos();
    json::Add(o, "ourNumber", t.SeuNumero);
    // The double braces matter: the inner pair is a key with its value and the outer makes the
    // object. A single pair of braces would produce a two-element array.
    o["pixInfo"] = TJson{{"generateEmbeddedQrCode", FBoleto->Cedente().CedenteWS().IndicadorPix}};
    return o;
}

TJson TBoletoW_BTGPactual::CorpoAlteracao() {
    const TVizeTitulo& t = *FTitulo;
    TJson o = TJson::object();
    o["amount"] = t.ValorDocumento();
    json::Add(o, "dueDate", DataISO(t.Vencimento()));
    o["interests"] = Juros();
    // Sent on every change, even when the list is empty, whereas an inclusion adds the key only
    // under its condition.
    o["discounts"] = Descontos();
    return o;
}

// Answers.

namespace {

// Adds a rejection from a fixed table when the answer has no body. Status 404 gives code 404 with
// its text; a status outside the table, such as 502, adds nothing.
void RejeitarSemCorpoBTG(TVizeBoletoRetornoWS& R, int status) {
    struct TTexto {
        int status;
        const char16_t *mensagem, *ocorrencia;
    };
    static const TTexto textos[] = {
        {401, u"Não autorizado/Autenticado", u"401 - Não autorizado/Autenticado"},
        {403, u"Não Autorizado", u"403 - Não Autorizado"},
        {404, u"Informação não encontrada", u"404 - Informação não encontrada"},
        {406, u"O recurso de destino não possui uma representação atual que seria aceitável",
         u"406 - O recurso de destino não possui uma representação atual que seria aceitável"},
        {500, u"Erro de Servidor, Aplicação está fora", u"500 - Erro de Servidor, Aplicação está fora"},
        {501, u"Erro de Servidor, Aplicação está fora",
         u"501 - O servidor não oferece suporte à funcionalidade necessária para atender à solicitação"}};
    for (const TTexto& t : textos)
        if (t.status == status)
            Rejeitar(R, QString::number(status), QString::fromUtf16(t.mensagem)).Ocorrencia =
                QString::fromUtf16(t.ocorrencia);
}

} // namespace

// Sent text, status and operation are stored first, so they are available even if reading the
// answer fails.
bool TRetornoEnvio_BTGPactual::LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) {
    TVizeBoletoRetornoWS& R = *ARetornoWS;
    const TOperacao operacao = FVizeBoleto->Configuracoes().WebService().Operacao;
    R.JSONEnvio = FEnvWS;
    R.HTTPResultCode = FHTTPResultCode;
    R.Header.Operacao = operacao;
    // Handled before parsing because empty text is not valid JSON and the parser would throw.
    if (FRetWS.isEmpty()) {
        RejeitarSemCorpoBTG(R, FHTTPResultCode);
        return true;
    }
    // Parsing and the list check sit outside the try block, so a malformed answer or one that is
    // not a list reaches the caller as an exception. Errors while reading the fields below return
    // false instead.
    const TJson lista = TJson::parse(FRetWS.toStdString());
    if (!lista.is_array()) throw qelt::Exception(u"A resposta não é uma lista JSON: "_s + FRetWS.left(200));
    R.JSON = json::Compacto(lista);
    try {
        // Calling front on an empty array is undefined, so an empty list is replaced by an empty
        // object that the lookups can still search.
        const TJson primeiro = lista.empty() ? TJson::object() : lista.front();
        if (FHTTPResultCode > 299) {
            const TJson& erros = json::Lista(primeiro, "_errors");
            if (!erros.empty()) {
                R.CodRetorno = json::Texto(erros.front(), "_errorCode");
                R.MsgRetorno = json::Texto(erros.front(), "_message");
            }
            // Every error becomes its own rejection, while the general code and message above come
            // from the first one alone.
            for (const TJson& e : erros) {
                TVizeBoletoRejeicao& r = Rejeitar(R, json::Texto(e, "_code"), json::Texto(e, "_message"));
                r.Campo = json::Texto(e, "_field");
            }
        } else if (operacao == tpInclui && FHTTPResultCode == 202) {
            // Title data is read only from a 202 answer to an inclusion. Other successful answers
            // keep just the JSON, the status and the operation.
            TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
            // The check digit arrives separately and is joined as text: 123 and 4 give 1234.
            T.NossoNumero = json::Texto(primeiro, "ourNumber") + json::Texto(primeiro, "ourNumberDigit");
            T.SeuNumero = json::Texto(primeiro, "bankSlipId");
            T.Vencimento = DataPorPosicao(primeiro, "dueDate");
            T.DataDocumento = DataPorPosicao(primeiro, "createdAt");
            T.ValorDocumento = json::Numero(primeiro, "amount");
            T.EstadoTituloCobranca = json::Texto(primeiro, "status");
            T.LinhaDig = json::Texto(primeiro, "digitableLine");
            T.CodBarras = json::Texto(primeiro, "barCode");
            const QString correlacao = json::Texto(primeiro, "correlationId");
            // An empty correlationId leaves the existing value in place.
            if (!correlacao.isEmpty()) T.NossoNumeroCorrespondente = correlacao;
            // The value may be a string or a structure. A string is taken as it is, because
            // serialising it would add quotes around the payload; anything else that is not null
            // is stored as compact JSON.
            const auto pix = primeiro.find("pixInfo");
            if (pix != primeiro.end() && !pix->is_null())
                T.EMV =
                    pix->is_string() ? QString::fromStdString(pix->get<std::string>()) : json::Compacto(*pix);
            // Copies from the title data, so it has to come after the assignments above.
            TVizeBoletoIDBoleto& id = R.DadosRet.IDBoleto;
            id.IDBoleto = T.NossoNumeroCorrespondente;
            id.CodBarras = T.CodBarras;
            id.LinhaDig = T.LinhaDig;
            id.NossoNum = T.NossoNumero;
        }
    } catch (const std::exception&) {
        // What was filled in before the failure stays in the return object.
        return false;
    }
    return true;
}

} // namespace qelt::collection::webservices

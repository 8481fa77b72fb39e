/*
 * Turns boleto operations into JSON requests for the C6 bank and reads the answers back into the
 * common return record. The request side leaves its results in inherited fields: the address in
 * FPURL, the HTTP method in FMetodoHTTP, the body in FPDadosMsg and the token form in
 * FParamsOAuth. Address and body are both chosen from the operation in the web service settings,
 * so those two switches have to stay in step. A registration answer brings the bank's id, which
 * later operations need in the title's NossoNumeroCorrespondente. Reading an answer deals with
 * rejections first, then identification, then the detail.
 */
#include "collection/webservices/c6/C6API.h"

#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/webservices/BoletoWSDispatcher.h"
#include "collection/webservices/CamposRestWS.h"
#include "collection/webservices/EnderecosBoletoWS.h"

#include <QStringDecoder>
#include <QUrl>

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using json::TJson;

QELT_REGISTRAR_BANCO_WS(TBoletoW_C6, TRetornoEnvio_C6, {cobBancoC6});

namespace {

// Section under which the hosts and the partner name are looked up in the service settings;
// renaming it means renaming the settings too.
const QString kSecaoC6 = u"C6"_s;

// Folds each environment other than production into homologation, so the settings need hosts for
// just these two and an unexpected value cannot reach the production host.
TTipoAmbienteWS AmbienteC6(TTipoAmbienteWS a) {
    return a == tawsProducao ? tawsProducao : tawsHomologacao;
}

// {"value", "dead_line"} of one discount slot.
TJson DescontoC6(double valor, const QDate& data, const QDate& vencimento) {
    return TJson{{"value", valor}, {"dead_line", DiasEntre(data, vencimento)}};
}

// The three discount slots with an amount, as members of `o`.
void DescontosC6(TJson& o, const TVizeTitulo& t) {
    // Each slot is tested by itself, so "second" can be present without "first". An amount of zero
    // or less leaves its slot out.
    if (t.ValorDesconto > 0) o["first"] = DescontoC6(t.ValorDesconto, t.DataDesconto, t.Vencimento());
    if (t.ValorDesconto2 > 0) o["second"] = DescontoC6(t.ValorDesconto2, t.DataDesconto2, t.Vencimento());
    if (t.ValorDesconto3 > 0) o["third"] = DescontoC6(t.ValorDesconto3, t.DataDesconto3, t.Vencimento());
}

// Asked before a "discount" object is created, so that a title without discounts sends no such
// member at all.
bool AlgumDescontoC6(const TVizeTitulo& t) {
    return t.ValorDesconto > 0 || t.ValorDesconto2 > 0 || t.ValorDesconto3 > 0;
}

// Fines and interest without a valid date get a term of 1 instead of a day count worked out from
// an invalid date.
int PrazoC6(const QDate& data, const QDate& vencimento) {
    return data.isValid() ? DiasEntre(data, vencimento) : 1;
}

// PercentualMulta carries the number in both cases: with MultaValorFixo it is an amount of money
// ("V"), otherwise a percentage ("P"). A value of 2 therefore means 2.00 in currency or 2%
// depending on that flag alone. The caller checks that the value is above zero.
TJson MultaC6(const TVizeTitulo& t) {
    TJson m = TJson::object();
    json::Add(m, "type", t.MultaValorFixo ? u"V"_s : u"P"_s);
    m["value"] = t.PercentualMulta;
    m["dead_line"] = PrazoC6(t.DataMulta, t.Vencimento());
    return m;
}

} // namespace

// The token address is set here, from the environment FOAuth holds at construction, while
// DefinirURL takes the environment from the web service settings on each call. Both go through
// AmbienteC6, so equal settings lead token and boleto requests to the same environment.
TBoletoW_C6::TBoletoW_C6(TBoletoWS* ABoletoWS) : TBoletoWSRESTJson(ABoletoWS, true) {
    FOAuth->SetURL(HostServicoWS(WebService(), kSecaoC6, AmbienteC6(FOAuth->Ambiente), u"Token"_s) +
                   u"/v1/auth"_s);
}

void TBoletoW_C6::DefinirParamOAuth() {
    // Form values are encoded: a secret may hold "&", "=" or "+".
    auto cod = [](const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); };
    // Both values go into a single arg() call on purpose. Percent-encoded text contains sequences
    // such as "%2B", and with chained arg() calls the "%2" inside an encoded client id would be
    // taken for the second place marker.
    FParamsOAuth = u"client_id=%1&client_secret=%2&grant_type=client_credentials"_s.arg(
        cod(FOAuth->ClientID()), cod(FOAuth->ClientSecret()));
}

void TBoletoW_C6::GerarHeader() {
    // Headers from an earlier request are dropped first, so repeated calls on the same object do
    // not pile them up.
    ClearHeaderParams();
    DefinirContentType();
    // The partner's name is what the bank issued to the software house: a setting.
    const QString parceiro = ValorServicoWS(WebService(), kSecaoC6, u"NomeParceiro"_s);
    if (!parceiro.isEmpty()) AddHeaderParam(u"partner-software-name"_s, parceiro);
}

// Registration addresses the collection itself, with a closing slash; the other operations append
// the bank's id. With id "ABC", a change or a query goes to ".../v1/bank_slips/ABC" and both
// tpBaixa and tpCancelar go to ".../v1/bank_slips/ABC/cancel". A missing title gives an empty id
// here without an error; GerarDados is where that is refused.
void TBoletoW_C6::DefinirURL() {
    const TVizeWebService& ws = WebService();
    const QString base = HostServicoWS(ws, kSecaoC6, AmbienteC6(ws.Ambiente)) + u"/v1/bank_slips"_s;
    const QString id = FTitulo ? FTitulo->NossoNumeroCorrespondente : QString();
    switch (ws.Operacao) {
    case tpInclui:
        FPURL = base + u'/';
        break;
    case tpAltera:
    case tpConsultaDetalhe:
        FPURL = base + u'/' + id;
        break;
    case tpBaixa:
    case tpCancelar:
        FPURL = base + u'/' + id + u"/cancel"_s;
        break;
    default:
        OperacaoNaoImplementada(ws.Operacao);
    }
}

void TBoletoW_C6::GerarDados() {
    const TOperacao operacao = WebService().Operacao;
    // Without the boleto's id the request would name the whole collection: refused before
    // any token is asked for.
    if ((operacao == tpAltera || operacao == tpConsultaDetalhe || operacao == tpBaixa ||
         operacao == tpCancelar) &&
        (FTitulo ? FTitulo->NossoNumeroCorrespondente : QString()).trimmed().isEmpty())
        throw EVizeBoletoWSException(ClassName() +
                                     u" Obrigatório informar o id do boleto (NossoNumeroCorrespondente)."_s);
    // Cancellation and query have no body, so text left by a previous registration or change must
    // be removed before the switch.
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
    // Write-off and cancellation are the same request to this bank: a PUT without a body, whose
    // meaning lies in the "/cancel" path.
    case tpCancelar:
        FMetodoHTTP = htPUT;
        break;
    case tpConsultaDetalhe:
        FMetodoHTTP = htGET;
        break;
    default:
        OperacaoNaoImplementada(operacao);
    }
}

// Dereferences FTitulo without a test, so the caller must have checked it, as GerarDados does. The
// field checks come before any member is written and throw, so an invalid title never yields a
// partial body.
TJson TBoletoW_C6::CorpoInclusao() {
    TVizeTitulo& t = *FTitulo;
    if (t.SeuNumero.isEmpty() || t.SeuNumero.size() > 10)
        throw qelt::Exception(u"Campo SeuNumero [a-zA-Z0-9] é inválido min. 1 max. 10!"_s);
    const QString nosso = t.NossoNumero();
    // The bank assigns the number itself, so the title may hold only zeros, in one of two forms: a
    // single "0", or zeros filling the whole width calculated for this wallet and agreement. With
    // a width of 10, "0" and "0000000000" pass, while "000" and "0000000001" are refused.
    const int largura =
        FBoleto->Banco().CalcularTamMaximoNossoNumero(t.Carteira(), nosso, FBoleto->Cedente().Convenio);
    if (nosso != u"0"_s && nosso != QString(largura, u'0'))
        throw qelt::Exception(u"Campo NossoNumero é inválido obrigatóriamente deve ser informado valor 0!"_s);

    TJson o = TJson::object();
    json::Add(o, "external_reference_id", t.SeuNumero);
    o["amount"] = t.ValorDocumento();
    json::Add(o, "due_date", DataISO(t.Vencimento()));
    // The lines are joined only to find out whether there is any text at all; a message made of
    // blank lines sends no "instructions". Otherwise the first four lines go out, trimmed and cut
    // to 80 characters, and a blank line among them keeps its place as an empty string.
    if (!t.Mensagem.join(u"\r\n"_s).trimmed().isEmpty()) {
        TJson instrucoes = TJson::array();
        for (const QString& linha : t.Mensagem.mid(0, 4))
            instrucoes.push_back(linha.trimmed().left(80).toStdString());
        o["instructions"] = instrucoes;
    }
    if (AlgumDescontoC6(t)) {
        TJson d = TJson::object();
        // One type covers all the slots: it comes from CodigoDesconto, and a code other than
        // cdValorFixo is sent as a percentage.
        json::Add(d, "discount_type", t.CodigoDesconto == cdValorFixo ? u"V"_s : u"P"_s);
        DescontosC6(d, t);
        o["discount"] = d;
    }
    if (t.ValorMoraJuros > 0) {
        // Two independent questions are asked of the same code: rate or amount, which sets "type",
        // and monthly or daily, which sets the divisor. A monthly rate of 3.00 goes as "P" with
        // 3.00 / 30 = 0.10, and a monthly amount of 3.00 as "V" with 0.10. Values of other codes
        // are sent as they are.
        const bool taxa = t.CodigoMoraJuros == cjTaxaMensal || t.CodigoMoraJuros == cjTaxaDiaria;
        const bool mensal = t.CodigoMoraJuros == cjTaxaMensal || t.CodigoMoraJuros == cjValorMensal;
        TJson j = TJson::object();
        json::Add(j, "type", taxa ? u"P"_s : u"V"_s);
        j["value"] = mensal ? Centavos2(t.ValorMoraJuros / 30.0) : t.ValorMoraJuros;
        j["dead_line"] = PrazoC6(t.DataMoraJuros, t.Vencimento());
        o["interest"] = j;
    }
    if (t.PercentualMulta > 0) o["fine"] = MultaC6(t);
    const TVizeSacado& s = t.Sacado;
    TJson p = TJson::object();
    json::Add(p, "name", s.NomeSacado);
    json::Add(p, "tax_id", OnlyNumber(s.CNPJCPF));
    TJson e = TJson::object();
    json::Add(e, "street", s.Logradouro);
    // The API field is numeric while the title holds text, so 0 is supplied as the fallback for a
    // house number that is no integer.
    e["number"] = InteiroOu(s.Numero, 0);
    json::Add(e, "complement", s.Complemento);
    json::Add(e, "city", s.Cidade);
    json::Add(e, "state", s.UF);
    json::Add(e, "zip_code", OnlyNumber(s.CEP));
    p["address"] = e;
    if (!s.Email.isEmpty()) json::Add(p, "email", s.Email);
    o["payer"] = p;
    return o;
}

// Sends one kind of change per request, selected by the title's original occurrence, and includes
// only the members of that kind. An occurrence not listed here, or a fine or interest that is not
// above zero, leaves the object empty. FTitulo must be set, as for registration.
TJson TBoletoW_C6::CorpoAlteracao() {
    TVizeTitulo& t = *FTitulo;
    TJson o = TJson::object();
    switch (t.OcorrenciaOriginal.Tipo) {
    case toRemessaAlterarVencimento:
        json::Add(o, "due_date", DataISO(t.Vencimento()));
        break;
    case toRemessaAlterarValorTitulo:
        o["amount"] = t.ValorDocumento();
        break;
    case toRemessaAlterarJurosMora:
        if (t.ValorMoraJuros > 0) {
            // For a change only the two monthly codes are accepted, unlike registration; a daily
            // code throws before anything is sent.
            if (t.CodigoMoraJuros != cjTaxaMensal && t.CodigoMoraJuros != cjValorMensal)
                throw qelt::Exception(
                    u"CodigoMoraJuros Inválido: permitido somente :: cjTaxaMensal,cjValorMensal !"_s);
            TJson j = TJson::object();
            json::Add(j, "type", t.CodigoMoraJuros == cjTaxaMensal ? u"P"_s : u"V"_s);
            j["value"] = t.ValorMoraJuros;
            j["dead_line"] = PrazoC6(t.DataMoraJuros, t.Vencimento());
            o["interest"] = j;
        }
        break;
    case toRemessaAlterarMulta:
        if (t.PercentualMulta > 0) o["fine"] = MultaC6(t);
        break;
    case toRemessaAlterarDesconto:
        if (AlgumDescontoC6(t)) {
            TJson d = TJson::object();
            json::Add(d, "discount_type", t.CodigoDesconto == cdValorFixo ? u"V"_s : u"P"_s);
            o["discount"] = d;
            DescontosC6(o, t);
        }
        break;
    default:
        break;
    }
    return o;
}

// Answers.

namespace {

// A text that was UTF-8 encoded twice, decoded once more; any other text unchanged.
QString DecodificarDeNovoC6(const QString& texto) {
    // A character above 0xFF does not fit in one byte, so the text cannot be UTF-8 bytes that were
    // read as Latin-1, and it is returned untouched.
    for (const QChar c : texto)
        if (c.unicode() > 0xFF) return texto;
    // Double encoding shows as "Ã§" (bytes C3 A7), which decodes to "ç". A correct "ç" is the lone
    // byte E7, invalid as UTF-8, so the error flag brings the original back. Stateless makes an
    // unfinished sequence at the end count within this call instead of being held for a next one.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString r = utf8(texto.toLatin1());
    return utf8.hasError() ? texto : r;
}

void LerDetalheC6(TVizeBoletoRetornoWS& R, const TJson& o) {
    TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
    // Read first because the interest, fine and discount dates below are all counted from it.
    T.Vencimento = DataPorPosicao(o, "due_date");
    T.ValorDocumento = json::Numero(o, "amount");
    T.ValorAtual = T.ValorDocumento;
    const TJson& pagamentos = json::Lista(o, "payments");
    if (!pagamentos.empty()) {
        // Only the first payment is used; its date serves as credit, write-off and movement date
        // alike, and its amount as both paid and received.
        const TJson& p = pagamentos.front();
        T.DataCredito = T.DataBaixa = T.DataMovimento = DataPorPosicao(p, "date");
        T.ValorPago = T.ValorRecebido = json::Numero(p, "amount");
    }
    T.DataRegistro = DataPorPosicao(o, "emission_date");
    T.EstadoTituloCobranca = json::Texto(o, "status");
    // The const operator[] of the JSON library must not be used with a missing key, so contains()
    // has to come first; is_object() then covers a member sent as null.
    if (o.contains("interest") && o["interest"].is_object()) {
        const TJson& j = o["interest"];
        const QString tipo = json::Texto(j, "type");
        if (tipo == u"P"_s || tipo == u"V"_s) {
            T.CodigoMoraJuros = tipo == u"P"_s ? cjTaxaMensal : cjValorMensal;
            T.ValorMoraJuros =
                tipo == u"P"_s ? double(qint64(json::Numero(j, "value"))) : json::Numero(j, "value");
            // The term is a number of days after the due date: with a due date on the 10th and
            // "dead_line" 1, interest starts on the 11th.
            T.DataMoraJuros = T.Vencimento.addDays(json::Inteiro(j, "dead_line"));
        } else {
            T.CodigoMoraJuros = cjIsento;
            T.ValorMoraJuros = 0;
        }
    }
    if (o.contains("fine") && o["fine"].is_object()) {
        const TJson& m = o["fine"];
        const QString tipo = json::Texto(m, "type");
        if (tipo == u"P"_s || tipo == u"V"_s) {
            // Mirrors MultaC6: the number goes to PercentualMulta for both types, and a fixed
            // amount is repeated in ValorMulta.
            T.PercentualMulta = json::Numero(m, "value");
            T.MultaValorFixo = tipo == u"V"_s;
            if (T.MultaValorFixo) T.ValorMulta = T.PercentualMulta;
            T.DataMulta = T.Vencimento.addDays(json::Inteiro(m, "dead_line"));
        } else {
            T.PercentualMulta = 0;
            T.ValorMulta = 0;
            T.MultaValorFixo = false;
        }
    }
    if (o.contains("discount") && o["discount"].is_object()) {
        const TJson& d = o["discount"];
        T.CodigoDesconto = cdSemDesconto;
        const TJson& primeiro = json::Objeto(d, "first");
        T.CodigoDesconto = json::Texto(primeiro, "discount_type") == u"V"_s ? cdValorFixo : cdPercentual;
        T.ValorDesconto = json::Numero(primeiro, "value");
        T.DataDesconto = T.Vencimento.addDays(json::Inteiro(primeiro, "dead_line"));
        // An absent second or third slot leaves its fields in the record as they were.
        if (d.contains("second") && d["second"].is_object()) {
            T.ValorDesconto2 = json::Numero(d["second"], "value");
            T.DataDesconto2 = T.Vencimento.addDays(json::Inteiro(d["second"], "dead_line"));
        }
        if (d.contains("third") && d["third"].is_object()) {
            T.ValorDesconto3 = json::Numero(d["third"], "value");
            T.DataDesconto3 = T.Vencimento.addDays(json::Inteiro(d["third"], "dead_line"));
        }
    }
    if (o.contains("payer") && o["payer"].is_object()) {
        const TJson& p = o["payer"];
        const TJson& e = json::Objeto(p, "address");
        TVizeBoletoSacadoRet& S = T.Sacado;
        S.NomeSacado = json::Texto(p, "name");
        S.Cidade = json::Texto(e, "city");
        S.UF = json::Texto(e, "state");
        S.CEP = json::Texto(e, "zip_code");
        S.Numero = QString::number(json::Inteiro(e, "number"));
        S.Logradouro = json::Texto(e, "street");
        // The district is not read from the answer, so it is emptied instead of keeping an older
        // value.
        S.Bairro.clear();
        S.CNPJCPF = json::Texto(p, "tax_id");
        S.Email = json::Texto(p, "email");
    }
}

} // namespace

// The result tells whether the answer could be read, not whether the bank accepted the request: a
// rejection also returns true and is found in the rejection list. An empty body counts as read,
// with just the HTTP code, the sent text and the operation filled in.
bool TRetornoEnvio_C6::LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) {
    TVizeBoletoRetornoWS& R = *ARetornoWS;
    const TOperacao operacao = FVizeBoleto->Configuracoes().WebService().Operacao;
    R.HTTPResultCode = FHTTPResultCode;
    R.JSONEnvio = FEnvWS;
    R.Header.Operacao = operacao;
    if (FRetWS.isEmpty()) return true;
    FRetWS = DecodificarDeNovoC6(FRetWS).trimmed();
    const TJson o = TJson::parse(FRetWS.toStdString());
    R.JSON = json::Compacto(o);
    try {
        // An error answer is recorded as a rejection only when it is an object with "status"; its
        // other texts are spread over the remaining fields of the rejection.
        if (FHTTPResultCode > 399 && o.is_object() && o.contains("status")) {
            TVizeBoletoRejeicao& r = Rejeitar(R, json::Texto(o, "status"), json::Texto(o, "title"));
            r.Versao = u"Correlation_id:"_s + json::Texto(o, "correlation_id");
            r.Campo = json::Texto(o, "type");
            r.Ocorrencia = json::Texto(o, "detail");
        }
        if (R.ListaRejeicao().Count() > 0) return true;
        // Write-off and cancellation stop here, since their answers are not searched for boleto
        // data.
        if (operacao != tpInclui && operacao != tpAltera && operacao != tpConsultaDetalhe) return true;
        TVizeBoletoIDBoleto& id = R.DadosRet.IDBoleto;
        TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
        id.CodBarras = OnlyNumber(json::Texto(o, "bar_code"));
        id.LinhaDig = OnlyNumber(json::Texto(o, "digitable_line"));
        id.NossoNum = json::Texto(o, "our_number");
        id.IDBoleto = json::Texto(o, "id");
        // This is the id that DefinirURL puts in the path; it must reach the title's field of the
        // same name before a change, query or cancellation.
        T.NossoNumeroCorrespondente = id.IDBoleto;
        CopiarIdParaTituloRet(R);
        T.Carteira = json::Texto(o, "billing_scheme");
        T.ResponsavelPelaEmissao = T.Carteira == u"3"_s ? tbBancoEmite : tbCliEmite;
        T.SeuNumero.clear();
        // Registration takes only the identification above; changes and queries also read the full
        // state of the boleto.
        if (operacao != tpInclui) LerDetalheC6(R, o);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace qelt::collection::webservices

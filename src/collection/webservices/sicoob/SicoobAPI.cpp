/*
 * Turns the configured operation and the current title into a REST request: path, HTTP method and
 * JSON body, plus the token and headers it travels with. Pedido is the centre: DefinirURL takes
 * the path from it, and GerarDados calls DefinirURL and then Pedido again for method and body.
 * Registration goes through CorpoInclusao, changes through Instrucao and list queries through
 * Movimentacao. Version 2 overrides Pedido, Instrucao and Data, while the shared body builders
 * switch member names on fV2. A change to a shared builder therefore reaches both versions.
 */
#include "collection/webservices/sicoob/SicoobAPI.h"

#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/webservices/BancosRestWS.h"
#include "collection/webservices/BoletoWSDispatcher.h"
#include "collection/webservices/CamposRestWS.h"
#include "collection/webservices/EnderecosBoletoWS.h"

#include <QUrl>

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using json::TJson;

// Both bank codes share the same classes. The entry with 3 brings the version 3 pair, the one
// without a number brings the version 2 pair.
QELT_REGISTRAR_BANCO_WS(TBoletoW_Sicoob_V3, TRetornoEnvio_Sicoob_V3, {cobBancoob, cobBancoSicoob}, 3);
QELT_REGISTRAR_BANCO_WS(TBoletoW_Sicoob, TRetornoEnvio_Sicoob, {cobBancoob, cobBancoSicoob});

namespace {
namespace sicoob_req {

const QString kSecao = u"SicoobAPI"_s;

// The lenient reader: empty or non-numeric text gives the default instead of an error, so an empty
// Modalidade read with default 1 is sent as 1. Leading zeros vanish, "0012" becoming 12.
qint64 Inteiro(const QString& texto, qint64 padrao) {
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    return ok ? v : padrao;
}

// A number the bank requires: a text that is none stops the request.
qint64 InteiroObrigatorio(const QString& texto) {
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    // Empty text ends here too, since it does not convert to a number.
    if (!ok) throw qelt::Exception(u"'%1' não é um valor inteiro válido"_s.arg(texto));
    return v;
}

// Empty instructions are dropped and the order is kept, so with only the first and third filled
// the list has two entries.
QStringList Instrucoes(const TVizeTitulo& t) {
    QStringList r;
    for (const QString* i : {&t.Instrucao1, &t.Instrucao2, &t.Instrucao3, &t.Instrucao4, &t.Instrucao5})
        if (!i->isEmpty()) r << *i;
    return r;
}

TJson ListaTextos(const QStringList& textos) {
    // Starts as an array on purpose: a default JSON value is null, and an empty list would then be
    // written as null instead of [].
    TJson a = TJson::array();
    for (const QString& t : textos)
        a.push_back(t.toStdString());
    return a;
}

} // namespace sicoob_req
} // namespace

// The flag is constant for the object's life. The public constructors fix it, false for version 3
// and true for version 2, and every version switch in the shared code relies on it.
TBoletoW_Sicoob_V3::TBoletoW_Sicoob_V3(TBoletoWS* ABoletoWS, bool versao2)
    : TBoletoWSREST(ABoletoWS), fV2(versao2) {
    FPAccept = u"application/json"_s;
    FOAuth->SetURL(ValorServicoWS(WebService(), sicoob_req::kSecao, u"Token"_s) +
                   u"/auth/realms/cooperado/protocol/openid-connect/token"_s);
    FOAuth->Payload = true;
    // The token request built in DefinirParamOAuth carries no client secret, so its absence must
    // not be treated as an error.
    FOAuth->ExigirClientSecret = false;
}

QString TBoletoW_Sicoob_V3::GerarRemessa() {
    // GerarRemessa, Enviar and DefinirParamOAuth each load the certificate themselves, so none of
    // them depends on another having run first.
    CarregarCertificadoCliente();
    return TBoletoWSREST::GerarRemessa();
}

bool TBoletoW_Sicoob_V3::Enviar() {
    // These limits belong to version 3 only and must be set before the base class starts sending;
    // version 2 keeps the values it inherits.
    if (!fV2) {
        FQuantidadeMaximoEnvioIntervalo = 2;
        FIntervaloEnvio = 1000;
    }
    CarregarCertificadoCliente();
    return TBoletoWSREST::Enviar();
}

QString TBoletoW_Sicoob_V3::GerarTokenAutenticacao() {
    // Set again before each token request, so that a change made to the shared FOAuth object since
    // construction does not carry over.
    FOAuth->Payload = true;
    return TBoletoWSREST::GerarTokenAutenticacao();
}

void TBoletoW_Sicoob_V3::DefinirParamOAuth() {
    CarregarCertificadoCliente();
    FOAuth->ExigirClientSecret = false;
    // Encoding keeps a space, "&" or "=" inside a value from breaking the form body: the scope "a
    // b" becomes "a%20b".
    const auto enc = [](const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); };
    // Both values go into a single arg call. With two chained calls, a "%2F" produced by encoding
    // the client id would be taken for the placeholder %2.
    FParamsOAuth = u"client_id=%1&scope=%2&grant_type=client_credentials"_s.arg(enc(FOAuth->ClientID()),
                                                                                enc(FOAuth->Scope()));
}

// Production asks the OAuth service for a token; any other environment uses the fixed token from
// the configuration and makes no token request.
void TBoletoW_Sicoob_V3::DefinirAuthorization() {
    if (WebService().Ambiente == tawsProducao) {
        FPAuthorization = u"Authorization: Bearer "_s + GerarTokenAutenticacao();
        return;
    }
    const QString token = ValorServicoWS(WebService(), sicoob_req::kSecao, u"TokenSandbox"_s);
    // Nothing goes out without a token, the sandbox's included.
    if (token.isEmpty())
        throw EVizeBoletoWSException(ClassName() + u"Erro ao gerar token de Autenticação: %1"_s.arg(
                                                       u"token do sandbox não configurado"_s));
    FPAuthorization = u"Authorization: Bearer "_s + token;
}

void TBoletoW_Sicoob_V3::DefinirContentType() {
    FPContentType = u"application/json"_s;
}

void TBoletoW_Sicoob_V3::GerarHeader() {
    // Cleared first so that an object used for several requests does not collect client_id more
    // than once.
    ClearHeaderParams();
    DefinirContentType();
    FPKeyUser.clear();
    const QString id = FBoleto->Cedente().CedenteWS().ClientID;
    if (!id.isEmpty()) AddHeaderParam(u"client_id"_s, id);
}

QString TBoletoW_Sicoob_V3::NN() const {
    if (!FTitulo) return {};
    QString r = OnlyNumber(FTitulo->NossoNumero()) + FBoleto->Banco().CalcularDigitoVerificador(FTitulo);
    // The last character is kept even when it is a zero: "000123" with digit 4 gives "1234", while
    // "000" with digit 0 gives "0" and not an empty text.
    while (r.size() > 1 && r.startsWith(u'0'))
        r.remove(0, 1);
    return r;
}

QString TBoletoW_Sicoob_V3::Cli() const {
    return OnlyNumber(FBoleto->Cedente().CodigoCedente);
}

// Taken from the field as the bank class formats it, so leading zeros can remain here, unlike in
// NN. Where a body needs a number, callers pass it through Inteiro.
QString TBoletoW_Sicoob_V3::CampoNN() const {
    return FTitulo ? OnlyNumber(FBoleto->Banco().MontarCampoNossoNumero(FTitulo)) : QString();
}

QString TBoletoW_Sicoob_V3::Data(const QDate& data) const {
    return DataISO(data);
}

// Falls back from the document number to SeuNumero and then to the nosso número field. It reads
// FTitulo without a check, so callers must have a title.
QString TBoletoW_Sicoob_V3::SeuNumeroInclusao() const {
    if (!FTitulo->NumeroDocumento.isEmpty()) return FTitulo->NumeroDocumento;
    return FTitulo->SeuNumero.isEmpty() ? CampoNN() : FTitulo->SeuNumero;
}

// Chooses one of three steps from the filter's protocol p and file identifier id. With neither it
// asks the bank to prepare the movements, with p alone it asks about that request, and with both
// it downloads one file. LerListaRetorno chooses how to read the answer by the same two values, so
// the conditions in both places must change together.
TBoletoW_Sicoob_V3::TPedido TBoletoW_Sicoob_V3::Movimentacao() const {
    const TVizeBoletoWSFiltroConsulta* f = WebService().Filtro();
    const int p = f ? f->NumeroProtocolo : 0;
    // Keeps the low 32 bits as a signed number. Missing or non-numeric text counts as 0, that is,
    // as no file chosen.
    const qint32 id = f ? qint32(quint64(sicoob_req::Inteiro(f->Identificador, 0)) & 0xFFFFFFFFu) : 0;
    const QString cli = Cli();
    TPedido r;
    if (id == 0 && p == 0) {
        r.caminho = u"/boletos/movimentacoes"_s;
        r.metodo = htPOST;
        r.corpo["numeroCliente"] = sicoob_req::Inteiro(cli, 0);
        int tipo = 0;
        switch (f ? f->indicadorSituacao : isbNenhum) {
        case isbAberto:
            // Open titles split by due state: not overdue gives 3, overdue gives 4, and no choice
            // gives 1.
            tipo = f->boletoVencido == ibvNao ? 3 : f->boletoVencido == ibvSim ? 4 : 1;
            break;
        case isbBaixado:
            tipo = 5;
            break;
        case isbCancelado:
            tipo = 6;
            break;
        case isbNenhum:
            break;
        }
        // Zero means that the filter names no situation, and the member is then left out.
        if (tipo) r.corpo["tipoMovimento"] = tipo;
        const TVizeDataPeriodo* d = f ? f->dataMovimento.get() : nullptr;
        json::Add(r.corpo, "dataInicial", Data(d ? d->DataInicio : QDate()));
        json::Add(r.corpo, "dataFinal", Data(d ? d->DataFinal : QDate()));
    } else if (id == 0 && p > 0) {
        r.caminho = u"/boletos/movimentacoes?numeroCliente=%1&codigoSolicitacao=%2"_s.arg(cli).arg(p);
        r.metodo = htGET;
        // A null body, unlike the default empty object, tells GerarDados to send no message at
        // all.
        r.corpo = TJson();
    } else if (id > 0 && p > 0) {
        r.caminho =
            u"/boletos/movimentacoes/download?numeroCliente=%1&codigoSolicitacao=%2&idArquivo=%3"_s.arg(cli)
                .arg(p)
                .arg(id);
        r.metodo = htGET;
        r.corpo = TJson();
    } else {
        // Reached by the combinations the three steps do not cover, such as a file identifier
        // without a protocol.
        throw EVizeBoletoWSException(u"Para sicoob seguir a ordem para o processo de consulta em lista"_s);
    }
    return r;
}

// Starts from a PATCH on the title's own path with the client number and modality, then lets the
// occurrence change the path or method or add its member. An occurrence that is not listed leaves
// this starting request as it is. The caller must make sure that there is a title.
TBoletoW_Sicoob_V3::TPedido TBoletoW_Sicoob_V3::Instrucao() {
    TVizeTitulo& t = *FTitulo;
    const QString base = u"/boletos/"_s + NN();
    TPedido r;
    r.caminho = base;
    r.corpo["numeroCliente"] = sicoob_req::Inteiro(FBoleto->Cedente().CodigoCedente, 0);
    r.corpo["codigoModalidade"] = sicoob_req::Inteiro(FBoleto->Cedente().Modalidade, 1);
    switch (t.OcorrenciaOriginal.Tipo) {
    case toRemessaBaixar:
        r.caminho = base + u"/baixar"_s;
        r.metodo = htPOST;
        break;
    // Both occurrences send the same member, and the amount held in the title is what the bank
    // receives.
    case toRemessaCancelarAbatimento:
    case toRemessaAlterarValorAbatimento:
        r.corpo["abatimento"] = TJson{{"valorAbatimento", json::Reais(t.ValorAbatimento)}};
        break;
    case toRemessaConcederDesconto:
    case toRemessaAlterarDesconto: {
        TJson d = TJson::object();
        // Discount, interest and fine are each built in an object of their own here, because this
        // version nests them under a member name. Registration writes the same fields straight
        // into the main body.
        Desconto(d, true);
        r.corpo["desconto"] = d;
        break;
    }
    case toRemessaAlterarVencimento:
        if (t.Vencimento().isValid())
            r.corpo["prorrogacaoVencimento"] = TJson{{"dataVencimento", Data(t.Vencimento()).toStdString()}};
        break;
    case toRemessaProtestar:
        // Protest requests share one path, and the method tells them apart: POST asks for the
        // protest, while the default PATCH is used to stop it.
        r.caminho = base + u"/protestos"_s;
        r.metodo = htPOST;
        break;
    case toRemessaSustarProtesto:
        r.caminho = base + u"/protestos"_s;
        break;
    case toRemessaAlterarSeuNumero: {
        TJson s = TJson::object();
        json::Add(s, "seuNumero", SeuNumeroInclusao());
        json::Add(s, "identificacaoBoletoEmpresa", t.SeuNumero.isEmpty() ? CampoNN() : t.SeuNumero);
        r.corpo["seuNumero"] = s;
        break;
    }
    case toRemessaCobrarJurosMora:
    case toRemessaAlterarJurosMora: {
        TJson j = TJson::object();
        Juros(j);
        r.corpo["jurosMora"] = j;
        break;
    }
    case toRemessaAlterarMulta: {
        TJson m = TJson::object();
        Multa(m);
        r.corpo["multa"] = m;
        break;
    }
    // The three negativação occurrences also share a path and differ only by method: DELETE here,
    // POST for the request, PATCH for the last one.
    case toRemessaExcluirNegativacaoSerasaBaixar:
        r.caminho = base + u"/negativacoes"_s;
        r.metodo = htDELETE;
        break;
    case toRemessaPedidoNegativacao:
        r.caminho = base + u"/negativacoes"_s;
        r.metodo = htPOST;
        break;
    case toRemessaExcluirNegativacaoBaixar:
        r.caminho = base + u"/negativacoes"_s;
        break;
    default:
        break;
    }
    return r;
}

// Runs twice for each message, once for the address and once for the body, so it must give the
// same result both times and must not count or consume anything.
TBoletoW_Sicoob_V3::TPedido TBoletoW_Sicoob_V3::Pedido() {
    const TOperacao operacao = WebService().Operacao;
    TPedido r;
    switch (operacao) {
    case tpInclui:
        r.caminho = u"/boletos"_s;
        r.metodo = htPOST;
        // Without a title the body stays an empty object, which GerarDados then leaves unsent.
        if (FTitulo) r.corpo = CorpoInclusao();
        break;
    case tpAltera:
        if (FTitulo) r = Instrucao();
        break;
    case tpBaixa:
        r.caminho = u"/boletos/"_s + NN() + u"/baixar"_s;
        r.metodo = htPOST;
        r.corpo["numeroCliente"] = sicoob_req::Inteiro(FBoleto->Cedente().CodigoCedente, 0);
        r.corpo["codigoModalidade"] = sicoob_req::Inteiro(FBoleto->Cedente().Modalidade, 1);
        break;
    case tpConsulta:
        r = Movimentacao();
        break;
    case tpConsultaDetalhe:
        r.caminho = u"/boletos?numeroCliente="_s + Cli() + u"&codigoModalidade=1&nossoNumero="_s + NN();
        r.metodo = htGET;
        r.corpo = TJson();
        break;
    default:
        OperacaoNaoImplementada(operacao);
    }
    return r;
}

void TBoletoW_Sicoob_V3::DefinirURL() {
    const bool producao = WebService().Ambiente == tawsProducao;
    const QString versao = fV2 ? u"/cobranca-bancaria/v2"_s : u"/cobranca-bancaria/v3"_s;
    // The sandbox address has an extra segment before the version: a version 3 registration there
    // ends in "/sicoob/sandbox/cobranca-bancaria/v3/boletos".
    const QString base = producao ? ValorServicoWS(WebService(), sicoob_req::kSecao, u"Producao"_s) + versao
                                  : ValorServicoWS(WebService(), sicoob_req::kSecao, u"Sandbox"_s) +
                                        u"/sicoob/sandbox"_s + versao;
    FPURL = base + Pedido().caminho;
}

void TBoletoW_Sicoob_V3::GerarDados() {
    DefinirURL();
    const TPedido p = Pedido();
    FMetodoHTTP = p.metodo;
    // Cleared so that a query without a body does not resend the message of the previous request.
    FPDadosMsg.clear();
    // Only the list query may send a body without a title, since it asks about a period and not
    // about one boleto.
    if (p.corpo.is_object() && (FTitulo || WebService().Operacao == tpConsulta)) {
        const QString texto = json::Compacto(p.corpo);
        // Version 2 takes a list of requests, so the single object is wrapped: {"a":1} goes out as
        // [{"a":1}].
        FPDadosMsg = fV2 ? u'[' + texto + u']' : texto;
    }
}

// Writes up to three discounts into the object it is given. With instrucao the date decides
// whether a first discount exists; otherwise the discount type decides. The second and third
// follow only when their own dates are valid.
void TBoletoW_Sicoob_V3::Desconto(TJson& o, bool instrucao) const {
    const TVizeTitulo& t = *FTitulo;
    if (instrucao) {
        if (!t.DataDesconto.isValid()) {
            o["tipoDesconto"] = 0;
        } else if (t.TipoDesconto == tdValorFixoAteDataInformada ||
                   t.TipoDesconto == tdPercentualAteDataInformada) {
            // The enum's numeric value is sent as the bank's code, so the order of the
            // TipoDesconto values is part of the message format.
            o["tipoDesconto"] = int(t.TipoDesconto);
            json::Add(o, "dataPrimeiroDesconto", Data(t.DataDesconto));
            o["valorPrimeiroDesconto"] = json::Reais(t.ValorDesconto);
        }
    } else if (t.TipoDesconto == tdNaoConcederDesconto) {
        o["tipoDesconto"] = 0;
        // Leaves at once, so a title without discount sends no second or third one even if their
        // dates are filled.
        return;
    } else if (t.TipoDesconto != tdCancelamentoDesconto) {
        o["tipoDesconto"] = int(t.TipoDesconto);
        json::Add(o, "dataPrimeiroDesconto", Data(t.DataDesconto));
        o["valorPrimeiroDesconto"] = json::Reais(t.ValorDesconto);
    }
    if (t.DataDesconto2.isValid()) {
        json::Add(o, "dataSegundoDesconto", Data(t.DataDesconto2));
        o["valorSegundoDesconto"] = json::Reais(t.ValorDesconto2);
    }
    if (t.DataDesconto3.isValid()) {
        json::Add(o, "dataTerceiroDesconto", Data(t.DataDesconto3));
        o["valorTerceiroDesconto"] = json::Reais(t.ValorDesconto3);
    }
}

void TBoletoW_Sicoob_V3::Juros(TJson& o) const {
    TVizeTitulo& t = *FTitulo;
    // Works on the title itself: the code is settled there from the interest type, "3" standing
    // for the types outside the list, and is then read back through CodigoMora.
    DefinirCodigoMora(t, {{cjValorDia, u"1"_s}, {cjTaxaMensal, u"2"_s}}, u"3"_s);
    const qint64 codigo = sicoob_req::Inteiro(t.CodigoMora(), 0);
    // Text that is not a number reads as 0 and is sent as exempt, just like 3. A code other than 0
    // to 3 writes no interest members.
    if (codigo == 0 || codigo == 3) {
        o["tipoJurosMora"] = 3;
        o["valorJurosMora"] = 0;
    } else if (codigo == 1 || codigo == 2) {
        o["tipoJurosMora"] = codigo;
        json::Add(o, "dataJurosMora", Data(t.DataMoraJuros));
        // Sent without the money conversion used for amounts, because under code 2 this value is a
        // monthly rate.
        o["valorJurosMora"] = t.ValorMoraJuros;
    }
}

void TBoletoW_Sicoob_V3::Multa(TJson& o) const {
    const TVizeTitulo& t = *FTitulo;
    if (t.PercentualMulta > 0) {
        // PercentualMulta holds the amount as well as the percentage, and MultaValorFixo tells
        // which: 2 with the flag off is sent as type 2, two percent.
        o["tipoMulta"] = t.MultaValorFixo ? 1 : 2;
        // A fine without a date of its own starts on the interest date.
        json::Add(o, "dataMulta", Data(t.DataMulta.isValid() ? t.DataMulta : t.DataMoraJuros));
        o["valorMulta"] = t.PercentualMulta;
    } else {
        o["tipoMulta"] = 0;
        o["valorMulta"] = 0;
    }
}

// Builds the registration body for both versions. It needs a title, and it throws when the account
// or the nosso número is not numeric, so such a title never goes out half filled.
TJson TBoletoW_Sicoob_V3::CorpoInclusao() {
    TVizeTitulo& t = *FTitulo;
    const TVizeCedente& c = FBoleto->Cedente();
    TJson o = TJson::object();
    o[fV2 ? "numeroContrato" : "numeroCliente"] = sicoob_req::Inteiro(c.CodigoCedente, 0);
    o[fV2 ? "modalidade" : "codigoModalidade"] = sicoob_req::Inteiro(c.Modalidade, 1);
    // Account and check digit form one integer: "12345" and "6" give 123456. A digit such as "X"
    // stops the request.
    o["numeroContaCorrente"] = sicoob_req::InteiroObrigatorio(c.Conta() + c.ContaDigito);
    json::Add(o, fV2 ? "especieDocumento" : "codigoEspecieDocumento", t.EspecieDoc);
    json::Add(o, "dataEmissao", Data(t.DataDocumento));
    // A nosso número of zero means that none was given and the member is omitted; an empty text
    // throws.
    if (sicoob_req::InteiroObrigatorio(t.NossoNumero()) > 0)
        o["nossoNumero"] = sicoob_req::Inteiro(CampoNN(), 0);
    json::Add(o, "seuNumero", SeuNumeroInclusao());
    json::Add(o, "identificacaoBoletoEmpresa", t.SeuNumero.isEmpty() ? CampoNN() : t.SeuNumero);
    const int emissao = c.ResponEmissao == tbBancoEmite ? 1 : 2;
    // One choice serves both members: 1 when the bank issues the boleto, 2 in the other cases.
    o["identificacaoEmissaoBoleto"] = emissao;
    o["identificacaoDistribuicaoBoleto"] = emissao;
    o["valor"] = json::Reais(t.ValorDocumento());
    json::Add(o, "dataVencimento", Data(t.Vencimento()));
    if (t.DataLimitePagto.isValid()) json::Add(o, "dataLimitePagamento", Data(t.DataLimitePagto));
    // A title without parcels has to be sent as parcel 1, never 0.
    o["numeroParcela"] = std::max(1, t.Parcela());
    o["aceite"] = t.Aceite == atSim;
    if (t.DataProtesto().isValid()) {
        o["codigoProtesto"] = t.TipoDiasProtesto() == diCorridos ? 1 : 2;
        // Counts calendar days: due on the 10th with protest on the 15th gives 5.
        o["numeroDiasProtesto"] = qint64(t.Vencimento().daysTo(t.DataProtesto()));
    }
    if (t.DiasDeNegativacao() > 0) {
        o["codigoNegativacao"] = 2;
        o["numeroDiasNegativacao"] = t.DiasDeNegativacao();
    }
    Desconto(o, false);
    // Version 2 sends any abatement other than zero, version 3 only a positive one.
    if (fV2 ? t.ValorAbatimento != 0 : t.ValorAbatimento > 0)
        o["valorAbatimento"] = json::Reais(t.ValorAbatimento);
    Juros(o);
    Multa(o);
    const TVizeSacado& s = t.Sacado;
    TJson pagador = TJson::object();
    json::Add(pagador, "numeroCpfCnpj", OnlyNumber(s.CNPJCPF));
    json::Add(pagador, "nome", s.NomeSacado);
    json::Add(pagador, "endereco", s.Logradouro + u' ' + s.Numero);
    json::Add(pagador, "bairro", s.Bairro);
    json::Add(pagador, "cidade", s.Cidade);
    json::Add(pagador, "cep", OnlyNumber(s.CEP));
    json::Add(pagador, "uf", s.UF);
    if (!s.Email.isEmpty()) {
        // The address goes as a list of one in version 2 and as plain text in version 3.
        if (fV2)
            pagador["email"] = sicoob_req::ListaTextos({s.Email});
        else
            json::Add(pagador, "email", s.Email);
    }
    o["pagador"] = pagador;
    // The final beneficiary is sent only with a tax number; a name alone is not enough.
    if (!s.SacadoAvalista.CNPJCPF.isEmpty()) {
        TJson final = TJson::object();
        json::Add(final, "nome", s.SacadoAvalista.NomeAvalista);
        json::Add(final, "numeroCpfCnpj", OnlyNumber(s.SacadoAvalista.CNPJCPF));
        o["beneficiarioFinal"] = final;
    }
    // The first instruction decides whether the block is sent; the others only extend it.
    if (!t.Instrucao1.isEmpty()) {
        const TJson mensagens = sicoob_req::ListaTextos(sicoob_req::Instrucoes(t));
        if (fV2)
            o["mensagensInstrucao"] = TJson{{"tipoInstrucao", 1}, {"mensagens", mensagens}};
        else
            o["mensagensInstrucao"] = mensagens;
    }
    o["gerarPdf"] = false;
    o["codigoCadastrarPIX"] = c.CedenteWS().IndicadorPix ? 1 : 0;
    return o;
}

// Version 2.

QString TBoletoW_Sicoob::Data(const QDate& data) const {
    // Takes the offset in force now, in minutes, not the one on the given date. At -10800 seconds
    // it is -180, and 10 March 2025 becomes "2025-03-10T00:00:00-03:00".
    const int offset = AgoraBoleto().offsetFromUtc() / 60;
    // The sign is written separately, so hours and minutes are taken from the absolute value;
    // otherwise "-" would show up inside the digits.
    const int abs = offset < 0 ? -offset : offset;
    return data.toString(u"yyyy-MM-dd"_s) + u"T00:00:00"_s + (offset < 0 ? u'-' : u'+') +
           u"%1:%2"_s.arg(abs / 60, 2, 10, QChar(u'0')).arg(abs % 60, 2, 10, QChar(u'0'));
}

// Handles write-off and the queries itself and leaves the rest to version 3's Pedido, which comes
// back to this class through the virtual Instrucao and Data.
TBoletoW_Sicoob_V3::TPedido TBoletoW_Sicoob::Pedido() {
    const TOperacao operacao = WebService().Operacao;
    TPedido r;
    switch (operacao) {
    case tpBaixa:
        // The method stays at the default PATCH, and the title is named in the body instead of in
        // the path.
        r.caminho = u"/boletos/baixa"_s;
        if (FTitulo) {
            const TVizeTitulo& t = *FTitulo;
            r.corpo["numeroContrato"] = sicoob_req::Inteiro(FBoleto->Cedente().CodigoCedente, 0);
            r.corpo["modalidade"] = sicoob_req::Inteiro(FBoleto->Cedente().Modalidade, 1);
            r.corpo["nossoNumero"] = sicoob_req::Inteiro(CampoNN(), 0);
            // Here SeuNumero comes before NumeroDocumento.
            json::Add(r.corpo, "seuNumero",
                      !t.SeuNumero.isEmpty()         ? t.SeuNumero
                      : !t.NumeroDocumento.isEmpty() ? t.NumeroDocumento
                                                     : CampoNN());
        }
        return r;
    case tpConsultaDetalhe:
        r.caminho = u"/boletos?numeroContrato="_s + Cli() + u"&modalidade=1&nossoNumero="_s + NN();
        r.metodo = htGET;
        r.corpo = TJson();
        return r;
    case tpConsulta:
        OperacaoNaoImplementada(operacao);
    default:
        return TBoletoW_Sicoob_V3::Pedido();
    }
}

// Unlike version 3, each subject has a fixed path, and the contract, modality and nosso número in
// the body say which title is meant.
TBoletoW_Sicoob_V3::TPedido TBoletoW_Sicoob::Instrucao() {
    TVizeTitulo& t = *FTitulo;
    TPedido r;
    r.corpo["numeroContrato"] = sicoob_req::Inteiro(FBoleto->Cedente().CodigoCedente, 0);
    r.corpo["modalidade"] = sicoob_req::Inteiro(FBoleto->Cedente().Modalidade, 1);
    r.corpo["nossoNumero"] = sicoob_req::Inteiro(CampoNN(), 0);
    // Trims before choosing, so a SeuNumero made only of spaces falls through to the document
    // number and then to the nosso número field.
    const auto seuNumero = [&] {
        const QString s = t.SeuNumero.trimmed(), d = t.NumeroDocumento.trimmed();
        json::Add(r.corpo, "seuNumero", !s.isEmpty() ? s : !d.isEmpty() ? d : CampoNN());
    };
    switch (t.OcorrenciaOriginal.Tipo) {
    case toRemessaBaixar:
        r.caminho = u"/boletos/baixa"_s;
        seuNumero();
        break;
    case toRemessaAlterarSeuNumero:
        r.caminho = u"/boletos/seu-numero"_s;
        seuNumero();
        break;
    case toRemessaConcederDesconto:
    case toRemessaAlterarDesconto:
        r.caminho = u"/boletos/descontos"_s;
        // Written flat into the main body under the registration rules, so the discount type
        // decides here and not the date.
        Desconto(r.corpo, false);
        break;
    case toRemessaAlterarVencimento:
        r.caminho = u"/boletos/prorrogacoes/data-vencimento"_s;
        if (t.Vencimento().isValid()) json::Add(r.corpo, "dataVencimento", Data(t.Vencimento()));
        break;
    case toRemessaProtestar:
        r.caminho = u"/boletos/protestos"_s;
        r.metodo = htPOST;
        break;
    case toRemessaSustarProtesto:
        // This version withdraws the protest with DELETE, where version 3 sends PATCH to the
        // title's own protest path.
        r.caminho = u"/boletos/protestos"_s;
        r.metodo = htDELETE;
        break;
    case toRemessaCobrarJurosMora:
    case toRemessaAlterarJurosMora:
        r.caminho = u"/boletos/encargos/juros-mora"_s;
        Juros(r.corpo);
        break;
    case toRemessaAlterarMulta:
        r.caminho = u"/boletos/encargos/multas"_s;
        Multa(r.corpo);
        break;
    case toRemessaAlterarValorAbatimento:
        r.caminho = u"/boletos/abatimentos"_s;
        // A zero abatement is left out of the body.
        if (t.ValorAbatimento != 0) r.corpo["valorAbatimento"] = json::Reais(t.ValorAbatimento);
        break;
    case toRemessaAlterarEspecieTitulo:
        r.caminho = u"/boletos/especie-documento"_s;
        if (!t.EspecieDoc.isEmpty()) json::Add(r.corpo, "especieDocumento", t.EspecieDoc);
        break;
    case toRemessaExcluirNegativacaoSerasaBaixar:
        r.caminho = u"/boletos/negativacoes"_s;
        r.metodo = htDELETE;
        break;
    case toRemessaPedidoNegativacao:
        r.caminho = u"/boletos/negativacoes"_s;
        r.metodo = htPOST;
        break;
    case toRemessaExcluirNegativacaoBaixar:
        r.caminho = u"/boletos/negativacoes"_s;
        break;
    default:
        break;
    }
    return r;
}

} // namespace qelt::collection::webservices

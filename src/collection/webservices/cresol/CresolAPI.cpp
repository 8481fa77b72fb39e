#include "collection/webservices/cresol/CresolAPI.h"

#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/webservices/BoletoWSDispatcher.h"
#include "collection/webservices/CamposRestWS.h"
#include "collection/webservices/EnderecosBoletoWS.h"

#include <QUrl>

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using json::TJson;

QELT_REGISTRAR_BANCO_WS(TBoletoW_Cresol, TRetornoEnvio_Cresol, {cobBancoCresol});

namespace {

const QString kSecaoCresol = u"Cresol"_s;

QString HostCresol(const TVizeWebService& ws, TTipoAmbienteWS ambiente, const QString& prefixo) {
    return ValorServicoWS(ws, kSecaoCresol,
                          prefixo + (ambiente == tawsProducao ? u"Producao"_s : u"Desenvolvimento"_s));
}

bool OperacaoCresol(TOperacao operacao) {
    return operacao == tpInclui || operacao == tpAltera || operacao == tpBaixa ||
           operacao == tpConsultaDetalhe;
}

} // namespace

TBoletoW_Cresol::TBoletoW_Cresol(TBoletoWS* ABoletoWS) : TBoletoWSRESTJson(ABoletoWS, true) {
    FOAuth->SetURL(HostCresol(WebService(), FOAuth->Ambiente, u"Token"_s) +
                   u"/auth/realms/cresol/protocol/openid-connect/token"_s);
    FOAuth->Payload = true;
}

QString TBoletoW_Cresol::GerarRemessa() {
    // The header asks for the token: an operation the API lacks is refused before that.
    if (!OperacaoCresol(WebService().Operacao)) OperacaoNaoImplementada(WebService().Operacao);
    return TBoletoWSRESTJson::GerarRemessa();
}

void TBoletoW_Cresol::DefinirAuthorization() {
    FPKeyUser = FBoleto->Cedente().CedenteWS().KeyUser;
    TBoletoWSRESTJson::DefinirAuthorization();
}

void TBoletoW_Cresol::DefinirParamOAuth() {
    const TVizeWebService& ws = WebService();
    const TVizeCedenteWS& c = FBoleto->Cedente().CedenteWS();
    // The integrator application's id and secret are issued by the bank: settings, none built in.
    const QString clienteIntegracao = ValorServicoWS(ws, kSecaoCresol, u"ClientIdIntegracao"_s);
    const QString segredoIntegracao = ValorServicoWS(ws, kSecaoCresol, u"ClientSecretIntegracao"_s);
    if (clienteIntegracao.isEmpty() || segredoIntegracao.isEmpty())
        throw EVizeBoletoWSException(
            ClassName() + u" ClientIdIntegracao e ClientSecretIntegracao da Cresol não configurados."_s);
    auto cod = [](const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); };
    FParamsOAuth =
        u"client_id=%1&scope=%2&client_secret=%3&username=%4&password=%5&grant_type=password"_s.arg(
            cod(clienteIntegracao), cod(c.Scope), cod(segredoIntegracao), cod(c.ClientID),
            cod(c.ClientSecret));
}

void TBoletoW_Cresol::GerarHeader() {
    ClearHeaderParams();
    DefinirContentType();
    DefinirURL(); // what the request would name is checked before any token is asked for
    DefinirAuthorization();
}

void TBoletoW_Cresol::DefinirURL() {
    const TVizeWebService& ws = WebService();
    const QString base = HostCresol(ws, ws.Ambiente, QString()) + u'/';
    const QString n = FTitulo ? OnlyNumber(FTitulo->NossoNumeroCorrespondente) : QString();
    // Without the boleto's id the request would name the whole collection.
    const auto exigirId = [&](const QString& valor) {
        if (valor.trimmed().isEmpty())
            throw EVizeBoletoWSException(
                ClassName() + u" Obrigatório informar o id do boleto (NossoNumeroCorrespondente)."_s);
    };
    switch (ws.Operacao) {
    case tpInclui:
        FPURL = base + u"titulos/"_s;
        break;
    case tpAltera:
        if (FTitulo && FTitulo->OcorrenciaOriginal.Tipo == toRemessaAlterarVencimento) {
            exigirId(n);
            FPURL = base + u"titulos/"_s + n;
        } else {
            FPURL = base;
        }
        break;
    case tpBaixa:
        exigirId(n);
        FPURL = base + u"titulos/"_s + n + u"/operacao/baixar"_s;
        break;
    case tpConsultaDetalhe:
        exigirId(n);
        FPURL = base + u"titulos/"_s + n;
        break;
    default:
        OperacaoNaoImplementada(ws.Operacao);
    }
}

void TBoletoW_Cresol::GerarDados() {
    DefinirURL();
    FPDadosMsg.clear();
    switch (WebService().Operacao) {
    case tpInclui:
        FMetodoHTTP = htPOST;
        if (FTitulo) FPDadosMsg = u'[' + json::Compacto(CorpoInclusao()) + u']';
        break;
    case tpAltera: {
        FMetodoHTTP = htPUT;
        TJson o = TJson::object();
        if (FTitulo && FTitulo->Vencimento().isValid())
            json::Add(o, "dtVencimento", DataISO(FTitulo->Vencimento()));
        FPDadosMsg = json::Compacto(o);
        break;
    }
    case tpBaixa:
        FMetodoHTTP = htPUT;
        break;
    case tpConsultaDetalhe:
        FMetodoHTTP = htGET;
        break;
    default:
        OperacaoNaoImplementada(WebService().Operacao);
    }
}

TJson TBoletoW_Cresol::CorpoInclusao() {
    TVizeTitulo& t = *FTitulo;
    const TVizeSacado& s = t.Sacado;
    const QString doc = OnlyNumber(s.CNPJCPF);
    TJson o = TJson::object();
    o["idEmissao"] = 2;
    o["idEspecie"] = InteiroOu(t.EspecieDoc, 2);
    json::Add(o, "tipoPagador", doc.size() == 11 ? u"0"_s : u"1"_s);
    json::Add(o, "docPagador", doc);
    json::Add(o, "pagadorNome", s.NomeSacado.left(50));
    json::Add(o, "pagadorEndereco", s.Logradouro);
    json::Add(o, "pagadorEnderecoNumero", s.Numero);
    json::Add(o, "pagadorBairro", s.Bairro);
    // A CEP written with its dash is still the same number.
    o["pagadorCep"] = InteiroOu(OnlyNumber(s.CEP), 0);
    json::Add(o, "pagadorCidade", s.Cidade);
    json::Add(o, "pagadorUf", s.UF);
    json::Add(o, "numeroDocumento", t.NumeroDocumento);
    json::Add(o, "dtVencimento", DataISO(t.Vencimento()));
    json::Add(o, "dtDocumento", DataISO(t.DataDocumento));
    o["valorNominal"] = t.ValorDocumento();
    if (!t.NossoNumero().isEmpty()) json::Add(o, "nossoNumero", t.NossoNumero());
    if (t.ValorDesconto > 0) o["valorDesconto"] = t.ValorDesconto;
    PreencherCodigoMora(t);
    switch (InteiroOu(t.CodigoMora(), 0)) {
    case 0:
    case 3:
        json::Add(o, "cdTipoJuros", u"ISENTO"_s);
        o["valorJuros"] = 0;
        break;
    case 1:
        json::Add(o, "cdTipoJuros", u"VALOR_FIXO"_s);
        o["valorJuros"] = t.ValorMoraJuros;
        break;
    case 2:
        json::Add(o, "cdTipoJuros", u"VALOR_PERCENTUAL"_s);
        o["valorJuros"] = t.ValorMoraJuros;
        break;
    default:
        break;
    }
    if (t.PercentualMulta > 0) {
        json::Add(o, "cdTipoMulta", t.MultaValorFixo ? u"VALOR_FIXO"_s : u"VALOR_PERCENTUAL"_s);
        o["valorMulta"] = t.PercentualMulta;
    } else {
        json::Add(o, "cdTipoMulta", u"ISENTO"_s);
        o["valorMulta"] = 0;
    }
    if (t.DiasDeProtesto() > 0) o["nrProtestoDias"] = t.DiasDeProtesto();
    return o;
}

// Answers.

bool TRetornoEnvio_Cresol::LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) {
    TVizeBoletoRetornoWS& R = *ARetornoWS;
    const TOperacao operacao = FVizeBoleto->Configuracoes().WebService().Operacao;
    R.JSONEnvio = FEnvWS;
    R.HTTPResultCode = FHTTPResultCode;
    if (FRetWS.trimmed().isEmpty()) return true;
    try {
        // An array stands for its one title; "[" inside an object (its occurrences) does not
        // make the answer an array.
        const TJson lido = TJson::parse(FRetWS.toStdString());
        if (lido.is_array()) {
            if (lido.size() > 1) throw qelt::Exception(u"Retorno com mais de um título."_s);
            R.JSON = lido.empty() ? u"{}"_s : json::Compacto(lido.front());
        } else {
            R.JSON = FRetWS;
        }
        const TJson o = json::LerObjeto(R.JSON);
        if (FHTTPResultCode != 200) {
            Rejeitar(R, json::Texto(o, "code"), json::Texto(o, "message"));
            return true;
        }
        if (R.ListaRejeicao().Count() > 0) return true;
        TVizeBoletoIDBoleto& id = R.DadosRet.IDBoleto;
        TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
        auto identificacao = [&] {
            id.IDBoleto = json::Texto(o, "id");
            id.CodBarras = json::Texto(o, "codigoBarras");
            id.LinhaDig = json::Texto(o, "linhaDigitavel");
            id.NossoNum = json::Texto(o, "nossoNumero");
        };
        const QString numeroDocumento = json::Texto(o, "NumeroDocumento");
        const QString seuNumero =
            numeroDocumento.isEmpty() ? OnlyNumber(json::Texto(o, "nossoNumero")) : numeroDocumento;
        if (operacao == tpInclui) {
            identificacao();
            CopiarIdParaTituloRet(R);
            T.Vencimento = DataPorPosicao(o, "dtVencimento");
            T.SeuNumero = seuNumero;
            T.EspecieDoc = json::Texto(o, "idEspecie");
            T.DataDocumento = DataPorPosicao(o, "dtDocumento");
            T.ValorDocumento = json::Numero(o, "valorNominal");
            T.ValorDesconto = json::Numero(o, "valorDesconto");
        } else if (operacao == tpConsultaDetalhe && !json::Texto(o, "id").isEmpty()) {
            identificacao();
            R.indicadorContinuidade = false;
            T.NossoNumero = id.NossoNum;
            T.Vencimento = DataPorPosicao(o, "dtvencimento");
            T.ValorDocumento = json::Numero(o, "valorNominal");
            T.PercentualMulta =
                json::Texto(o, "cdTipoMulta") != u"ISENTO"_s ? json::Numero(o, "valorMulta") : 0;
            const QString juros = json::Texto(o, "cdTipoJuros");
            if (juros == u"ISENTO"_s) {
                T.CodigoMoraJuros = cjIsento;
                T.ValorMoraJuros = 0;
            } else {
                T.CodigoMoraJuros = juros == u"VALOR_FIXO"_s ? cjValorDia : cjTaxaMensal;
                T.ValorMoraJuros = json::Numero(o, "valorJuros");
            }
            T.CodBarras = id.CodBarras;
            T.LinhaDig = id.LinhaDig;
            T.SeuNumero = seuNumero;
            T.DataRegistro = DataPorPosicao(o, "dtDocumento");
            T.EstadoTituloCobranca = json::Texto(o, "status");
            const QString estado = T.EstadoTituloCobranca.toUpper();
            if (estado.contains(u"EM_ABERTO"_s)) T.CodigoEstadoTituloCobranca = u"1"_s;
            if (estado.contains(u"BAIXADO_MANUALMENTE"_s)) T.CodigoEstadoTituloCobranca = u"7"_s;
            if (estado.contains(u"LIQUIDADO"_s)) T.CodigoEstadoTituloCobranca = u"6"_s;
            TVizeBoletoSacadoRet& S = T.Sacado;
            S.NomeSacado = json::Texto(o, "pagadorNome");
            S.Cidade = json::Texto(o, "pagadorCidade");
            S.UF = json::Texto(o, "pagadorUf");
            S.Bairro = json::Texto(o, "pagadorBairro");
            S.CEP = json::Texto(o, "pagadorCep");
            S.Numero = json::Texto(o, "pagadorEnderecoNumero");
            S.Logradouro = json::Texto(o, "pagadorEndereco");
            S.CNPJCPF = json::Texto(o, "docPagador");
            if (T.CodigoEstadoTituloCobranca != u"6"_s) {
                T.DataCredito = QDate();
                T.ValorPago = 0;
                T.DataMovimento = DataPorPosicao(o, "dtDocumento");
            } else {
                for (const TJson& oc : json::Lista(o, "ocorrencias")) {
                    if (json::Texto(oc, "tipo") != u"C"_s) continue;
                    T.DataMovimento = T.DataBaixa = DataPorPosicao(oc, "dtOcorrencia");
                    T.DataCredito = DataPorPosicao(oc, "dtCredito");
                    T.ValorPago = json::Numero(oc, "valor");
                }
            }
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace qelt::collection::webservices

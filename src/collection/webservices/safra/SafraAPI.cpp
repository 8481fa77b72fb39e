#include "collection/webservices/safra/SafraAPI.h"

#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/webservices/BoletoWSDispatcher.h"
#include "collection/webservices/EnderecosBoletoWS.h"
#include "collection/webservices/RetornosBoletoWS.h"

#include <QUrl>

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using json::TJson;

QELT_REGISTRAR_BANCO_WS(TBoletoW_Safra, TRetornoEnvio_Safra, {cobBancoSafra});

namespace {

const QString kSecaoSafra = u"SafraAPI"_s;

QString SafraData(const QDate& data) {
    return data.toString(u"yyyy-MM-dd"_s);
}

QString SafraCodificar(const QString& valor) {
    return QString::fromLatin1(QUrl::toPercentEncoding(valor));
}

QString SafraHost(const TVizeWebService& ws, TTipoAmbienteWS ambiente) {
    return ValorServicoWS(ws, kSecaoSafra, ambiente == tawsProducao ? u"Producao"_s : u"Sandbox"_s);
}

void SafraCopiarId(TVizeBoletoRetornoWS& R) {
    TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
    T.CodBarras = R.DadosRet.IDBoleto.CodBarras;
    T.LinhaDig = R.DadosRet.IDBoleto.LinhaDig;
    T.NossoNumero = R.DadosRet.IDBoleto.NossoNum;
}

} // namespace

TBoletoW_Safra::TBoletoW_Safra(TBoletoWS* ABoletoWS) : TBoletoWSREST(ABoletoWS) {
    FPAccept = u"application/json"_s;
    FPIdentificador =
        u"Safra-Correlation-ID: "_s + ValorServicoWS(WebService(), kSecaoSafra, u"CorrelationID"_s);
    FOAuth->SetURL(SafraHost(WebService(), FOAuth->Ambiente) + u"/gateway/v1/oauth2/token"_s);
    FOAuth->Payload = true;
}

void TBoletoW_Safra::DefinirAuthorization() {
    FPAuthorization = u"Authorization: Bearer "_s + GerarTokenAutenticacao();
}

void TBoletoW_Safra::DefinirContentType() {
    FPContentType = u"application/json"_s;
}

QString TBoletoW_Safra::GerarTokenAutenticacao() {
    FOAuth->Payload = true;
    return TBoletoWSREST::GerarTokenAutenticacao();
}

void TBoletoW_Safra::DefinirParamOAuth() {
    const TVizeCedenteWS& c = FBoleto->Cedente().CedenteWS();
    // Encoded: the password travels in a form body.
    FParamsOAuth = u"client_id=%1&username=%2&password=%3&refresh_token=&grant_type=password"_s.arg(
        SafraCodificar(c.ClientID), SafraCodificar(c.KeyUser), SafraCodificar(c.ClientSecret));
}

void TBoletoW_Safra::GerarHeader() {
    DefinirContentType();
    if (FTitulo) FPKeyUser.clear();
}

QString TBoletoW_Safra::FiltroConsulta() const {
    const bool producao = WebService().Ambiente == tawsProducao && FTitulo;
    const TVizeCedente& c = FBoleto->Cedente();
    QStringList p = {u"agencia="_s + (producao ? c.Agencia() : QString()),
                     u"conta="_s + (producao ? c.Conta() : QString())};
    if (FTitulo) {
        if (!FTitulo->NossoNumero().isEmpty()) p << u"numero="_s + FTitulo->NossoNumero();
        if (!FTitulo->SeuNumero.isEmpty()) p << u"numeroCliente="_s + FTitulo->SeuNumero;
    }
    return p.join(u'&');
}

void TBoletoW_Safra::DefinirURL() {
    const TVizeWebService& ws = WebService();
    const QString base = SafraHost(ws, ws.Ambiente) + u"/gateway/cobrancas/v1"_s;
    switch (ws.Operacao) {
    case tpInclui:
        FPURL = base + u"/boletos"_s;
        break;
    case tpConsulta:
        FPURL = base + u"/boletos?"_s + FiltroConsulta();
        break;
    default:
        OperacaoNaoImplementada(ws.Operacao);
    }
}

void TBoletoW_Safra::GerarDados() {
    DefinirURL();
    FPDadosMsg.clear();
    if (WebService().Operacao == tpConsulta) {
        FMetodoHTTP = htGET;
        return;
    }
    FMetodoHTTP = htPOST;
    if (FTitulo) FPDadosMsg = json::Compacto(CorpoInclusao());
}

TJson TBoletoW_Safra::CorpoInclusao() {
    TVizeTitulo& t = *FTitulo;
    const TVizeCedente& c = FBoleto->Cedente();
    bool ok = false;
    const qint64 conta = c.Conta().trimmed().toLongLong(&ok);
    if (!ok) throw qelt::Exception(u"'%1' não é um valor inteiro válido"_s.arg(c.Conta()));
    TJson o = TJson::object();
    json::Add(o, "agencia", c.Agencia());
    json::Add(o, "conta", QString::number(conta) + c.ContaDigito);

    TJson d = TJson::object();
    json::Add(d, "numero", OnlyNumber(FBoleto->Banco().MontarCampoNossoNumero(&t)).left(15));
    json::Add(d, "numeroCliente", t.SeuNumero.left(10));
    d["diasDevolucao"] = 90;
    json::Add(d, "especie", u"01"_s);
    json::Add(d, "dataVencimento", SafraData(t.Vencimento()));
    d["valor"] = json::Reais(t.ValorDocumento());
    d["codigoMoeda"] = 9;
    d["quantidadeDiasProtesto"] = t.DiasDeProtesto();
    json::Add(d, "campoLivre", QString());
    d["fidc"] = 0;
    json::Add(d, "danfe", QString());
    d["valorAbatimento"] = json::Reais(t.ValorAbatimento);
    if (t.ValorDesconto + t.ValorDesconto2 + t.ValorDesconto3 > 0) {
        TJson desconto = TJson::object();
        const struct {
            const char *data, *valor;
            QDate quando;
            double quanto;
        } pares[] = {{"data", "valor", t.DataDesconto, t.ValorDesconto},
                     {"data2", "valor2", t.DataDesconto2, t.ValorDesconto2},
                     {"data3", "valor3", t.DataDesconto3, t.ValorDesconto3}};
        for (const auto& p : pares) {
            if (!p.quando.isValid()) continue;
            json::Add(desconto, p.data, SafraData(p.quando));
            desconto[p.valor] = RoundABNT(p.quanto, 2);
        }
        desconto["tipoDesconto"] = 1;
        d["desconto"] = desconto;
    }
    if (t.PercentualMulta + t.ValorMoraJuros > 0) {
        TJson multa = TJson::object();
        if (t.PercentualMulta > 0) {
            json::Add(multa, "dataMulta", SafraData(t.DataMulta));
            if (!t.MultaValorFixo) {
                multa["taxaMulta"] = t.PercentualMulta;
            } else {
                // The gateway takes the fine as a percentage of the document's value.
                if (t.ValorDocumento() == 0)
                    throw qelt::Exception(
                        u"Multa em valor fixo não pode ser convertida em percentual: título %1 "
                        u"sem valor do documento"_s.arg(t.NumeroDocumento));
                multa["taxaMulta"] = RoundABNT(t.PercentualMulta * 100 / t.ValorDocumento(), 2);
            }
        }
        json::Add(multa, "dataJuros", SafraData(t.DataMoraJuros));
        multa["taxaJuros"] = t.ValorMoraJuros;
        d["multa"] = multa;
    }
    const TVizeSacado& s = t.Sacado;
    const QString documento = OnlyNumber(s.CNPJCPF);
    TJson p = TJson::object();
    json::Add(p, "nome", s.NomeSacado.left(40));
    json::Add(p, "tipoPessoa", documento.size() == 11 ? u"F"_s : u"J"_s);
    json::Add(p, "numeroDocumento", documento);
    json::Add(p, "email", s.Email.left(50));
    TJson e = TJson::object();
    json::Add(e, "logradouro", s.Logradouro.left(40) + u", "_s + s.Numero + u", "_s + s.Complemento);
    json::Add(e, "bairro", s.Bairro.left(10));
    json::Add(e, "cidade", s.Cidade.left(15));
    json::Add(e, "uf", s.UF);
    json::Add(e, "cep", OnlyNumber(s.CEP));
    p["endereco"] = e;
    d["pagador"] = p;
    TJson mensagem = TJson::object();
    mensagem["posicao"] = 1;
    json::Add(mensagem, "mensagem", QString());
    d["mensagem"] = mensagem;
    o["Documento"] = d;
    return o;
}

bool TRetornoEnvio_Safra::LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) {
    TVizeBoletoRetornoWS& R = *ARetornoWS;
    R.JSONEnvio = FEnvWS;
    R.HTTPResultCode = FHTTPResultCode;
    if (FRetWS.isEmpty()) return true;
    try {
        const TJson o = json::LerObjeto(FRetWS);
        R.JSON = json::Compacto(o);
        switch (FHTTPResultCode) {
        case 400:
        case 415:
            RejeicoesViolacoes(R, o);
            break;
        case 404:
            RejeicaoCodigoParametro(R, o);
            break;
        case 422:
            if (!json::Texto(o, "code").isEmpty()) {
                TVizeBoletoRejeicao* r = R.CriarRejeicaoLista();
                r->Codigo = json::Texto(o, "code");
                r->Mensagem = json::Texto(o, "message");
            }
            break;
        default:
            break;
        }
        if (R.ListaRejeicao().Count() == 0 &&
            FVizeBoleto->Configuracoes().WebService().Operacao == tpInclui) {
            if (const auto dados = o.find("data"); dados != o.end() && dados->is_object()) {
                R.DadosRet.IDBoleto.CodBarras = json::Texto(*dados, "codigoBarras");
                R.DadosRet.IDBoleto.NossoNum = json::Texto(*dados, "numero");
                R.DadosRet.TituloRet.SeuNumero = json::Texto(*dados, "numeroCliente");
            }
            SafraCopiarId(R);
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool TRetornoEnvio_Safra::LerListaRetorno() {
    TVizeBoletoRetornoWS* F = FVizeBoleto->CriarRetornoWebNaLista();
    F->HTTPResultCode = FHTTPResultCode;
    F->JSONEnvio = FEnvWS;
    if (FRetWS.isEmpty()) return true;
    try {
        const TJson o = json::LerObjeto(FRetWS);
        F->JSON = json::Compacto(o);
        if ((FHTTPResultCode == 400 || FHTTPResultCode == 404) && RejeicaoCodigoParametro(*F, o)) return true;
        bool primeiro = true;
        for (const TJson& e : json::Lista(o, "content")) {
            TVizeBoletoRetornoWS* R = &RegistroDoElemento(*FVizeBoleto, *F, primeiro);
            TVizeBoletoIDBoleto& id = R->DadosRet.IDBoleto;
            TVizeBoletoTituloRet& T = R->DadosRet.TituloRet;
            id.CodBarras = json::Texto(e, "codigoBarras");
            id.LinhaDig = json::Texto(e, "linhaDigitavel");
            id.NossoNum = json::Texto(e, "nossoNumero");
            R->indicadorContinuidade = false;
            SafraCopiarId(*R);
            T.Vencimento = json::DataAMD(e, "dataVencimento");
            T.ValorDocumento = json::Moeda(e, "valorNominal");
            T.ValorAtual = T.ValorDocumento;
            T.ValorPago = json::Moeda(e, "valorTotalRecebimento");
            T.ValorMoraJuros = json::Moeda(json::Objeto(e, "mora"), "valor");
            T.PercentualMulta = json::Numero(json::Objeto(e, "multa"), "taxa");
            T.SeuNumero = json::Texto(e, "seuNumero");
            T.DataRegistro = json::DataAMD(e, "dataEmissao");
            T.EstadoTituloCobranca = json::Texto(e, "situacao");
            T.DataMovimento = json::DataAMD(e, "dataHoraSituacao");
            T.DataCredito = T.DataMovimento;
            const TJson& p = json::Objeto(e, "pagador");
            T.Sacado.NomeSacado = json::Texto(p, "nome");
            T.Sacado.Cidade = json::Texto(p, "cidade");
            T.Sacado.UF = json::Texto(p, "uf");
            T.Sacado.Bairro = json::Texto(p, "bairro");
            T.Sacado.CEP = json::Texto(p, "cep");
            T.Sacado.Numero = json::Texto(p, "numero");
            T.Sacado.Logradouro = json::Texto(p, "logradouro");
            T.Sacado.CNPJCPF = json::Texto(p, "cpfCnpj");
            const QString& s = T.EstadoTituloCobranca;
            if (s == u"CANCELADO" || s == u"EXPIRADO" || s == u"PAGO") {
                T.ValorPago = T.ValorDocumento;
                T.DataBaixa = json::DataAMD(e, "dataHoraSituacao");
            }
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace qelt::collection::webservices

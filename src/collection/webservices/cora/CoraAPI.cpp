#include "collection/webservices/cora/CoraAPI.h"

#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/webservices/BoletoWSDispatcher.h"
#include "collection/webservices/CamposRestWS.h"
#include "collection/webservices/EnderecosBoletoWS.h"

#include <QUrl>
#include <QUuid>

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using json::TJson;

QELT_REGISTRAR_BANCO_WS(TBoletoW_Cora, TRetornoEnvio_Cora, {cobBancoCora});

namespace {

const QString kSecaoCora = u"Cora"_s;

TTipoAmbienteWS AmbienteCora(TTipoAmbienteWS a) {
    return a == tawsProducao ? tawsProducao : tawsHomologacao;
}

} // namespace

TBoletoW_Cora::TBoletoW_Cora(TBoletoWS* ABoletoWS) : TBoletoWSRESTJson(ABoletoWS, true) {
    FOAuth->SetURL(HostServicoWS(WebService(), kSecaoCora, AmbienteCora(FOAuth->Ambiente), u"Token"_s) +
                   u"/token"_s);
    FOAuth->Payload = true;
}

QString TBoletoW_Cora::GerarTokenAutenticacao() {
    // The client certificate authenticates the client: no Basic credentials.
    FOAuth->AuthorizationType = atNoAuth;
    return TBoletoWSRESTJson::GerarTokenAutenticacao();
}

void TBoletoW_Cora::DefinirParamOAuth() {
    FOAuth->ExigirClientSecret = false;
    FParamsOAuth = u"client_id=%1&grant_type=client_credentials"_s.arg(
        QString::fromLatin1(QUrl::toPercentEncoding(FOAuth->ClientID())));
}

void TBoletoW_Cora::GerarHeader() {
    DefinirContentType();
    FPIdentificador.clear();
    if (WebService().Operacao == tpInclui && FTitulo)
        FPIdentificador =
            u"Idempotency-Key: "_s + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QString TBoletoW_Cora::FiltroConsulta() const {
    const TVizeBoletoWSFiltroConsulta* f = WebService().Filtro();
    if (!f) return {};
    QStringList p;
    auto periodo = [&p](const TVizeDataPeriodo* d) {
        p << u"start="_s + (d ? DataISO(d->DataInicio) : QString())
          << u"end="_s + (d ? DataISO(d->DataFinal) : QString());
    };
    const TVizeDataPeriodo* vencimento = f->dataVencimento.get();
    switch (f->indicadorSituacao) {
    case isbNenhum:
        periodo(vencimento);
        break;
    case isbAberto:
        if (vencimento && vencimento->DataInicio.isValid()) {
            periodo(vencimento);
            p << u"state=OPEN"_s;
        }
        break;
    case isbBaixado:
        periodo(f->dataMovimento.get());
        p << u"state=PAID"_s;
        break;
    case isbCancelado:
        break;
    }
    p << u"perPage=100"_s;
    p << (f->indiceContinuidade > 0 ? u"page="_s + QString::number(f->indiceContinuidade) : u"page=1"_s);
    return p.join(u'&');
}

void TBoletoW_Cora::DefinirURL() {
    const TVizeWebService& ws = WebService();
    const QString base = HostServicoWS(ws, kSecaoCora, AmbienteCora(ws.Ambiente)) + u"/v2"_s;
    const QString id = FTitulo ? FTitulo->NossoNumeroCorrespondente.trimmed() : QString();
    switch (ws.Operacao) {
    case tpInclui:
        FPURL = base + u"/invoices"_s;
        break;
    case tpConsulta:
        FPURL = base + u"/invoices?"_s + FiltroConsulta();
        break;
    case tpConsultaDetalhe:
    case tpCancelar:
        // Without the invoice's id the request would name the whole collection.
        if (id.isEmpty())
            throw EVizeBoletoWSException(
                ClassName() + u" Obrigatório informar o id da fatura (NossoNumeroCorrespondente)."_s);
        FPURL = base + u"/invoices/"_s + id;
        break;
    default:
        OperacaoNaoImplementada(ws.Operacao);
    }
}

void TBoletoW_Cora::GerarDados() {
    const TOperacao operacao = WebService().Operacao;
    FPDadosMsg.clear();
    switch (operacao) {
    case tpInclui:
        FMetodoHTTP = htPOST;
        if (FTitulo) FPDadosMsg = json::Compacto(CorpoInclusao());
        break;
    case tpConsulta:
        FMetodoHTTP = htGET;
        break;
    case tpConsultaDetalhe:
        FMetodoHTTP = htGET;
        DefinirURL();
        break;
    case tpCancelar:
        FMetodoHTTP = htDELETE;
        DefinirURL();
        break;
    default:
        OperacaoNaoImplementada(operacao);
    }
}

TJson TBoletoW_Cora::CorpoInclusao() {
    TVizeTitulo& t = *FTitulo;
    const QString nosso = t.NossoNumero();
    const int largura =
        FBoleto->Banco().CalcularTamMaximoNossoNumero(t.Carteira(), nosso, FBoleto->Cedente().Convenio);
    if (nosso != u"0"_s && nosso != QString(largura, u'0'))
        throw qelt::Exception(u"Campo NossoNumero é inválido obrigatóriamente deve ser informado valor 0!"_s);
    TJson o = TJson::object();
    if (!t.SeuNumero.trimmed().isEmpty()) json::Add(o, "code", t.SeuNumero.trimmed());
    const TVizeSacado& s = t.Sacado;
    const QString doc = OnlyNumber(s.CNPJCPF);
    TJson cliente = TJson::object();
    json::Add(cliente, "name", s.NomeSacado);
    json::Add(cliente, "email", s.Email);
    TJson documento = TJson::object();
    json::Add(documento, "identity", doc);
    json::Add(documento, "type", doc.size() == 11 ? u"CPF"_s : u"CNPJ"_s);
    cliente["document"] = documento;
    TJson endereco = TJson::object();
    json::Add(endereco, "street", s.Logradouro);
    json::Add(endereco, "number", s.Numero);
    json::Add(endereco, "complement", s.Complemento);
    json::Add(endereco, "district", s.Bairro);
    json::Add(endereco, "zip_code", OnlyNumber(s.CEP));
    json::Add(endereco, "city", s.Cidade);
    json::Add(endereco, "state", s.UF);
    cliente["address"] = endereco;
    o["customer"] = cliente;

    TJson termos = TJson::object();
    json::Add(termos, "due_date", DataISO(t.Vencimento()));
    if (t.ValorMoraJuros > 0) {
        PreencherCodigoMora(t);
        const qint64 codigo = InteiroOu(t.CodigoMora(), 3);
        termos["Interest"] = codigo == 1 || codigo == 2 ? TJson{{"rate", t.ValorMoraJuros}} : TJson::object();
    }
    if (t.DataMulta.isValid()) {
        TJson multa = TJson::object();
        if (t.PercentualMulta > 0) {
            json::Add(multa, "date", DataISO(t.DataMulta));
            if (t.MultaValorFixo)
                multa["amount"] = qRound64(t.PercentualMulta * 100);
            else
                multa["rate"] = t.PercentualMulta;
        }
        termos["fine"] = multa;
    }
    if (t.DataDesconto.isValid()) {
        TJson desconto = TJson::object();
        json::Add(desconto, "data", DataISO(t.DataDesconto));
        if (t.TipoDesconto == tdValorFixoAteDataInformada) {
            json::Add(desconto, "type", u"FIXED"_s);
            desconto["value"] = qRound64(t.ValorDesconto * 100);
        } else if (t.TipoDesconto == tdPercentualAteDataInformada) {
            json::Add(desconto, "type", u"PERCENT"_s);
            desconto["value"] = t.ValorDesconto;
        }
        termos["discount"] = desconto;
    }
    o["payment_terms"] = termos;
    QString descricao;
    for (const QString& linha : t.Detalhamento)
        descricao += linha + u"\r\n"_s;
    TJson servico = TJson::object();
    json::Add(servico, "name", t.NumeroDocumento);
    json::Add(servico, "description", descricao);
    servico["amount"] = qRound64(t.ValorDocumento() * 100);
    o["services"] = TJson::array({servico});
    TJson formas = TJson::array({"BANK_SLIP"});
    if (FBoleto->Cedente().CedenteWS().IndicadorPix) formas.push_back("PIX");
    o["payment_forms"] = formas;
    return o;
}

// Answers.

QString TRetornoEnvio_Cora::NossoNumeroDaResposta(const QString& texto) {
    const int largura = FVizeBoleto->Banco().CalcularTamMaximoNossoNumero(
        FVizeTitulo ? FVizeTitulo->Carteira() : QString(), QString(), FVizeBoleto->Cedente().Convenio);
    return texto.size() > largura ? texto.right(largura) : texto;
}

void TRetornoEnvio_Cora::LerFatura(TVizeBoletoRetornoWS& R, const TJson& o, bool lista) {
    TVizeBoletoIDBoleto& id = R.DadosRet.IDBoleto;
    TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
    const TJson& boleto = json::Objeto(json::Objeto(o, "payment_options"), "bank_slip");
    id.CodBarras = json::Texto(boleto, "barcode");
    id.LinhaDig = json::Texto(boleto, "digitable");
    id.URLPDF = json::Texto(boleto, "url");
    id.NossoNum = NossoNumeroDaResposta(json::Texto(boleto, "our_number"));
    T.NossoNumero = id.NossoNum;
    if (!lista) R.indicadorContinuidade = false;
    const double total = json::Numero(o, "total_amount");
    T.Vencimento = DataPorPosicao(json::Objeto(o, "payment_terms"), "due_date");
    T.ValorDocumento = total / 100;
    T.ValorAtual = total / 100;
    T.ValorPago = json::Numero(o, "total_paid") / 100;
    const TJson& juros = json::Objeto(o, "interest");
    if (json::Numero(juros, "rate") > 0) {
        T.CodigoMoraJuros = cjValorDia;
        T.ValorMoraJuros = json::Numero(juros, "rate");
    } else {
        T.CodigoMoraJuros = cjIsento;
        T.ValorMoraJuros = 0;
    }
    const TJson& multa = json::Objeto(o, "fine");
    if (json::Numero(multa, "rate") > 0) {
        T.PercentualMulta = json::Numero(multa, "rate");
        T.MultaValorFixo = false;
        T.DataMulta = DataPorPosicao(multa, "date");
    } else if (json::Numero(multa, "amount") > 0) {
        T.PercentualMulta = T.ValorMulta = json::Numero(multa, "amount");
        T.MultaValorFixo = true;
        T.DataMulta = DataPorPosicao(multa, "date");
    } else {
        T.PercentualMulta = 0;
        T.ValorMulta = 0;
        T.MultaValorFixo = false;
    }
    const TJson& desconto = json::Objeto(o, "discount");
    const QString tipo = json::Texto(desconto, "type");
    if (tipo == u"FIXED"_s) {
        T.ValorDesconto = lista ? json::Numero(desconto, "value") : json::Numero(desconto, "value") / 100;
        T.CodigoDesconto = cdValorFixo;
        T.DataDesconto = DataPorPosicao(desconto, "data");
    } else if (tipo == u"PERCENT"_s) {
        T.ValorDesconto = json::Numero(desconto, "value");
        T.CodigoDesconto = cdPercentual;
        T.DataDesconto = DataPorPosicao(desconto, "data");
    } else {
        T.ValorDesconto = 0;
        T.CodigoDesconto = cdSemDesconto;
    }
    T.SeuNumero = json::Texto(o, "code");
    T.DataRegistro = DataPorPosicao(o, "created_at");
    T.EstadoTituloCobranca = json::Texto(o, "status");
    T.DataMovimento = T.DataCredito = DataPorPosicao(o, "occurrence_date");
    const bool baixado = T.EstadoTituloCobranca == u"CANCELLED"_s || T.EstadoTituloCobranca == u"PAID"_s;
    if (lista) {
        id.IDBoleto = json::Texto(o, "id");
        if (T.EstadoTituloCobranca == u"PAID"_s) T.ValorPago = total;
    } else {
        const TJson& c = json::Objeto(o, "customer");
        const TJson& e = json::Objeto(c, "address");
        T.Sacado.NomeSacado = json::Texto(c, "name");
        T.Sacado.Cidade = json::Texto(e, "city");
        T.Sacado.UF = json::Texto(e, "state");
        T.Sacado.Bairro = json::Texto(e, "district");
        T.Sacado.CEP = json::Texto(e, "zip_code");
        T.Sacado.Numero = json::Texto(e, "number");
        T.Sacado.Logradouro = json::Texto(e, "street");
        T.Sacado.CNPJCPF = json::Texto(json::Objeto(c, "document"), "identity");
    }
    T.CodBarras = id.CodBarras;
    T.LinhaDig = id.LinhaDig;
    if (baixado) T.DataBaixa = DataPorPosicao(o, "occurrence_date");
}

bool TRetornoEnvio_Cora::LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) {
    TVizeBoletoRetornoWS& R = *ARetornoWS;
    const TOperacao operacao = FVizeBoleto->Configuracoes().WebService().Operacao;
    R.HTTPResultCode = FHTTPResultCode;
    R.JSONEnvio = FEnvWS;
    R.Header.Operacao = operacao;
    if (FRetWS.isEmpty()) return true;
    try {
        const TJson o = TJson::parse(FRetWS.toStdString());
        R.JSON = json::Compacto(o);
        const int status = FHTTPResultCode;
        if (status == 400 || status == 415) {
            for (const TJson& e : json::Lista(o, "errors"))
                Rejeitar(R, json::Texto(e, "code"), json::Texto(e, "message"));
        } else if (status == 404 || (status == 422 && operacao == tpCancelar)) {
            const bool erros = o.is_object() && o.contains("errors") && !o["errors"].is_null() &&
                               !o["errors"].empty() && o["errors"] != "";
            if (erros) Rejeitar(R, json::Texto(o, "code"), json::Texto(o, "message"));
        }
        if (operacao == tpConsultaDetalhe && R.JSON == u"{}"_s)
            Rejeitar(R, u"404"_s, u"Nenhum registro encontrado"_s);
        if (R.ListaRejeicao().Count() > 0) return true;
        if (operacao == tpInclui) {
            TVizeBoletoIDBoleto& id = R.DadosRet.IDBoleto;
            TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
            const TJson& boleto = json::Objeto(json::Objeto(o, "payment_options"), "bank_slip");
            id.CodBarras = json::Texto(boleto, "barcode");
            id.LinhaDig = json::Texto(boleto, "digitable");
            id.NossoNum = NossoNumeroDaResposta(json::Texto(boleto, "our_number"));
            id.URLPDF = json::Texto(boleto, "url");
            id.IDBoleto = json::Texto(o, "id");
            CopiarIdParaTituloRet(R);
            T.SeuNumero = json::Texto(o, "code");
            T.EMV = json::Texto(json::Objeto(o, "pix"), "emv");
        } else if (operacao == tpConsultaDetalhe) {
            LerFatura(R, o, false);
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool TRetornoEnvio_Cora::LerListaRetorno() {
    TVizeBoletoRetornoWS* R = FVizeBoleto->CriarRetornoWebNaLista();
    R->HTTPResultCode = FHTTPResultCode;
    R->JSONEnvio = FEnvWS;
    if (FRetWS.isEmpty()) return true;
    try {
        const TJson o = TJson::parse(FRetWS.toStdString());
        R->JSON = json::Compacto(o);
        if ((FHTTPResultCode == 400 || FHTTPResultCode == 404) && !json::Texto(o, "message").isEmpty()) {
            TVizeBoletoRejeicao& r = Rejeitar(*R, json::Texto(o, "codigo"), json::Texto(o, "message"));
            r.Versao = json::Texto(o, "parametro");
        }
        if (R->ListaRejeicao().Count() > 0) return true;
        const TVizeBoletoWSFiltroConsulta* filtro = FVizeBoleto->Configuracoes().WebService().Filtro();
        if (o.value("last", false)) {
            R->indicadorContinuidade = false;
            R->proximoIndice = 0;
        } else {
            R->indicadorContinuidade = true;
            R->proximoIndice = int(filtro ? filtro->indiceContinuidade : 0) + 1;
        }
        bool primeiro = true;
        for (const TJson& item : json::Lista(o, "items")) {
            TVizeBoletoRetornoWS* registro = primeiro ? R : FVizeBoleto->CriarRetornoWebNaLista();
            primeiro = false;
            LerFatura(*registro, item, true);
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace qelt::collection::webservices

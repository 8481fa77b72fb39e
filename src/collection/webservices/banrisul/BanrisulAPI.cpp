#include "collection/webservices/banrisul/BanrisulAPI.h"

#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/webservices/BoletoWSDispatcher.h"
#include "collection/webservices/CamposRestWS.h"
#include "collection/webservices/EnderecosBoletoWS.h"
#include "collection/webservices/brasil/BancoBrasilAPI.h"

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using json::TJson;

QELT_REGISTRAR_BANCO_WS(TBoletoW_Banrisul, TRetornoEnvio_Banrisul, {cobBanrisul});

namespace {

const QString kSecaoBanrisul = u"Banrisul"_s;

// Production and homologation both use the production hosts; the sandbox the development ones.
QString HostBanrisul(const TVizeWebService& ws, TTipoAmbienteWS ambiente, const QString& prefixo) {
    return ValorServicoWS(ws, kSecaoBanrisul,
                          prefixo + (ambiente == tawsSandBox ? u"Desenvolvimento"_s : u"Producao"_s));
}

QString DinheiroBanrisul(double v) {
    return QString::number(v, 'f', 2);
}

QString DataBanrisul(const QDate& d) {
    return DataISO(d);
}

} // namespace

TBoletoW_Banrisul::TBoletoW_Banrisul(TBoletoWS* ABoletoWS) : TBoletoWSRESTJson(ABoletoWS) {
    FOAuth->SetURL(HostBanrisul(WebService(), FOAuth->Ambiente, u"Token"_s) + u"/auth/oauth/v2/token"_s);
    FOAuth->Payload = true;
}

QString TBoletoW_Banrisul::Ambiente() const {
    return WebService().Ambiente == tawsProducao ? u"P"_s : u"T"_s;
}

void TBoletoW_Banrisul::DefinirParamOAuth() {
    FParamsOAuth = u"grant_type=client_credentials&scope=boletos"_s;
}

void TBoletoW_Banrisul::GerarHeader() {
    DefinirContentType();
    ClearHeaderParams();
    AddHeaderParam(u"bergs-beneficiario"_s, FBoleto->Cedente().Convenio.trimmed());
    if (WebService().Operacao == tpBaixa) AddHeaderParam(u"bergs-ambiente"_s, Ambiente());
}

void TBoletoW_Banrisul::DefinirURL() {
    const TVizeWebService& ws = WebService();
    const QString base = HostBanrisul(ws, ws.Ambiente, QString()) + u"/cobranca/v1"_s;
    const QString nn = FTitulo ? OnlyNumber(FBoleto->Banco().MontarCampoNossoNumero(FTitulo)) : QString();
    switch (ws.Operacao) {
    case tpInclui:
        FPURL = base + u"/boletos"_s;
        break;
    case tpBaixa:
        FPURL = base + u"/boletos/"_s + nn + u"/baixar"_s;
        break;
    case tpConsultaDetalhe:
        FPURL = base + u"/boletos/"_s + nn;
        break;
    default:
        OperacaoNaoImplementada(ws.Operacao);
    }
}

void TBoletoW_Banrisul::GerarDados() {
    if (!FBoleto) return;
    const TOperacao operacao = WebService().Operacao;
    FPDadosMsg.clear();
    switch (operacao) {
    case tpInclui:
        FMetodoHTTP = htPOST;
        if (FTitulo) FPDadosMsg = json::Compacto(CorpoInclusao());
        break;
    case tpBaixa:
        FMetodoHTTP = htPOST;
        break;
    case tpConsultaDetalhe:
        FMetodoHTTP = htGET;
        break;
    default:
        OperacaoNaoImplementada(operacao);
    }
}

TJson TBoletoW_Banrisul::CorpoInclusao() {
    TVizeTitulo& t = *FTitulo;
    TJson titulo = TJson::object();
    const QString nosso = t.NossoNumero();
    bool ok = false;
    const qint64 numero = nosso.trimmed().toLongLong(&ok);
    if (!ok) throw qelt::Exception(u"'%1' não é um valor inteiro válido"_s.arg(nosso));
    if (numero > 0)
        json::Add(titulo, "nosso_numero", OnlyNumber(FBoleto->Banco().MontarCampoNossoNumero(&t)));
    json::Add(titulo, "seu_numero", t.NumeroDocumento);
    json::Add(titulo, "data_emissao", DataBanrisul(t.DataDocumento));
    json::Add(titulo, "data_vencimento", DataBanrisul(t.Vencimento()));
    json::Add(titulo, "valor_nominal", DinheiroBanrisul(t.ValorDocumento()));
    QString especie = QString::number(CodigoTipoTituloBB(t.EspecieDoc));
    especie = especie.size() < 2 ? especie.rightJustified(2, u'0') : especie.left(2);
    json::Add(titulo, "especie", especie);
    json::Add(titulo, "id_titulo_empresa", t.SeuNumero.toUpper().trimmed().left(25));

    const TVizeSacado& s = t.Sacado;
    const QString doc = OnlyNumber(s.CNPJCPF);
    TJson pagador = TJson::object();
    json::Add(pagador, "tipo_pessoa", doc.size() == 11 ? u"F"_s : u"J"_s);
    json::Add(pagador, "cpf_cnpj", doc);
    json::Add(pagador, "nome", s.NomeSacado.trimmed().left(40));
    json::Add(pagador, "endereco", (s.Logradouro + u',' + s.Numero).trimmed().left(35));
    json::Add(pagador, "cep", OnlyNumber(s.CEP));
    json::Add(pagador, "cidade", s.Cidade.trimmed().left(15));
    json::Add(pagador, "uf", s.UF);
    json::Add(pagador, "aceite", t.Aceite == atSim ? u"A"_s : u"N"_s);
    titulo["pagador"] = pagador;

    TJson instrucoes = TJson::object();
    if (t.ValorMoraJuros > 0) {
        PreencherCodigoMora(t);
        const qint64 codigo = InteiroOu(t.CodigoMora(), 3);
        TJson j = TJson::object();
        j["codigo"] = codigo;
        json::Add(j, "data", DataBanrisul(t.DataMoraJuros));
        if (codigo == 1) json::Add(j, "valor", DinheiroBanrisul(t.ValorMoraJuros));
        if (codigo == 2) json::Add(j, "taxa", DinheiroBanrisul(t.ValorMoraJuros));
        instrucoes["juros"] = j;
    } else {
        instrucoes["juros"] = TJson{{"codigo", 3}};
    }
    if (t.DataMulta.isValid()) {
        const int tipo = t.PercentualMulta > 0 ? (t.MultaValorFixo ? 1 : 2) : 0;
        TJson m = TJson::object();
        m["codigo"] = tipo;
        if (tipo != 0) json::Add(m, "data", DataBanrisul(t.DataMulta));
        if (tipo == 1) json::Add(m, "valor", QString::number(t.PercentualMulta, 'f', 1));
        if (tipo == 2) json::Add(m, "taxa", QString::number(t.PercentualMulta, 'f', 1));
        instrucoes["multa"] = m;
    }
    if (t.DataDesconto.isValid()) {
        TJson d = TJson::object();
        d["codigo"] = int(t.TipoDesconto);
        json::Add(d, "data", DataBanrisul(t.DataDesconto));
        if (t.TipoDesconto == tdValorFixoAteDataInformada || t.TipoDesconto == tdValorAntecipacaoDiaCorrido)
            json::Add(d, "valor", DinheiroBanrisul(t.ValorDesconto));
        else if (t.TipoDesconto == tdPercentualAteDataInformada ||
                 t.TipoDesconto == tdPercentualSobreValorNominalDiaCorrido)
            json::Add(d, "taxa", DinheiroBanrisul(t.ValorDesconto));
        instrucoes["desconto"] = d;
    }
    if (t.DataProtesto().isValid())
        instrucoes["protesto"] = TJson{{"codigo", 1}, {"prazo", t.DiasDeProtesto()}};
    titulo["instrucoes"] = instrucoes;

    TJson parcial = TJson::object();
    if (t.TipoPagamento == tpAceita_Valores_entre_Minimo_Maximo) {
        parcial["autoriza"] = 2;
        parcial["codigo"] = 2;
        parcial["tipo"] = t.ValorMinPagamento > 0 && t.ValorMaxPagamento > 0 ? 2 : 1;
        parcial["quantidade"] = t.QtdePagamentoParcial;
        if (t.ValorMinPagamento > 0)
            json::Add(parcial, "valor_min", DinheiroBanrisul(t.ValorMinPagamento));
        else if (t.PercentualMinPagamento > 0)
            json::Add(parcial, "percentual_min", DinheiroBanrisul(t.PercentualMinPagamento));
        if (t.ValorMaxPagamento > 0)
            json::Add(parcial, "valor_max", DinheiroBanrisul(t.ValorMaxPagamento));
        else if (t.PercentualMaxPagamento > 0)
            json::Add(parcial, "percentual_max", DinheiroBanrisul(t.PercentualMaxPagamento));
    } else {
        parcial["autoriza"] = 1;
        parcial["codigo"] = 3;
    }
    titulo["pag_parcial"] = parcial;
    if (FBoleto->Cedente().CedenteWS().IndicadorPix) titulo["hibrido"] = TJson{{"autoriza", "S"}};

    TJson o = TJson::object();
    json::Add(o, "ambiente", Ambiente());
    o["titulo"] = titulo;
    return o;
}

// Answers.

QString TRetornoEnvio_Banrisul::TrataNossoNumero(const QString& texto) {
    if (texto.isEmpty()) return {};
    return texto.size() >= 10 ? texto.left(10) : texto.rightJustified(10, u'0');
}

namespace {

void LerHibridoBanrisul(TVizeBoletoTituloRet& T, const TJson& titulo) {
    if (!titulo.contains("hibrido") || !titulo["hibrido"].is_object()) return;
    const TJson& h = titulo["hibrido"];
    T.UrlPix = json::Texto(h, "location");
    T.TxId = json::Texto(h, "txid");
    T.EMV = json::Texto(h, "copia_cola");
}

QString SituacaoBanrisul(const QString& codigo, const QString& atual) {
    static const QHash<QString, QString> tabela = {
        {u"A"_s, u"ATIVO"_s},     {u"B"_s, u"BAIXADO POR PAGAMENTO"_s}, {u"D"_s, u"BAIXADO POR DEVOLUÇÃO"_s},
        {u"L"_s, u"LIQUIDADO"_s}, {u"R"_s, u"REEMBOLSADO"_s},           {u"T"_s, u"TRANSFERIDO PARA CL"_s},
        {u"P"_s, u"PROTESTADO"_s}};
    return tabela.value(codigo, atual);
}

} // namespace

bool TRetornoEnvio_Banrisul::LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) {
    TVizeBoletoRetornoWS& R = *ARetornoWS;
    const TOperacao operacao = FVizeBoleto->Configuracoes().WebService().Operacao;
    R.HTTPResultCode = FHTTPResultCode;
    R.JSONEnvio = FEnvWS;
    R.Header.Operacao = operacao;
    if (FRetWS.isEmpty()) {
        RejeitarSemResposta(R, FHTTPResultCode, u" Banrisul"_s);
        return true;
    }
    const TJson o = TJson::parse(FRetWS.toStdString());
    R.JSON = json::Compacto(o);
    try {
        if (FHTTPResultCode > 399) {
            const TJson& ocorrencias = json::Lista(o, "ocorrencias");
            for (const TJson& e : ocorrencias) {
                TVizeBoletoRejeicao* r = R.CriarRejeicaoLista();
                r->Codigo = json::Texto(e, "codigo");
                r->Mensagem = json::Texto(e, "mensagem");
                r->Ocorrencia = json::Texto(e, "complemento");
            }
            if (ocorrencias.empty() && !json::Texto(o, "ocorrencias").isEmpty()) {
                TVizeBoletoRejeicao& r = Rejeitar(R, json::Texto(o, "statusCode"), json::Texto(o, "message"));
                r.Versao = json::Texto(o, "error");
            }
        }
        if (R.ListaRejeicao().Count() > 0) return true;
        const TJson& titulo = json::Objeto(o, "titulo");
        TVizeBoletoIDBoleto& id = R.DadosRet.IDBoleto;
        TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
        if (operacao != tpInclui && operacao != tpBaixa && operacao != tpConsultaDetalhe) return true;
        id.CodBarras = json::Texto(titulo, "codigo_barras");
        id.LinhaDig = json::Texto(titulo, "linha_digitavel");
        id.NossoNum = TrataNossoNumero(json::Texto(titulo, "nosso_numero"));
        CopiarIdParaTituloRet(R);
        T.Contrato = json::Texto(json::Objeto(titulo, "beneficiario"), "codigo");
        if (operacao == tpBaixa) return true;
        T.NossoNumeroCorrespondente = id.NossoNum;
        LerHibridoBanrisul(T, titulo);
        if (operacao != tpConsultaDetalhe) return true;
        T.Carteira = json::Texto(titulo, "carteira");
        T.NumeroDocumento = json::Texto(titulo, "seu_numero");
        T.DataRegistro = DataPorPosicao(titulo, "data_emissao");
        T.Vencimento = DataPorPosicao(titulo, "data_vencimento");
        T.ValorDocumento = json::Numero(titulo, "valor_nominal");
        T.CodigoEstadoTituloCobranca = json::Texto(titulo, "situacao_banrisul");
        T.EstadoTituloCobranca = SituacaoBanrisul(T.CodigoEstadoTituloCobranca, T.EstadoTituloCobranca);
        if (T.CodigoEstadoTituloCobranca == u"L"_s) {
            const TJson& op = json::Objeto(titulo, "operacoes");
            T.DataMovimento = T.DataDocumento = DataPorPosicao(titulo, "data_emissao");
            T.DataCredito = DataPorPosicao(op, "data_credito");
            T.DataBaixa = DataPorPosicao(op, "data_pagamento");
            T.ValorAtual = json::Numero(op, "valor_pagamento");
            T.ValorPago = json::Numero(op, "valor_cobrado");
            T.ValorRecebido = json::Numero(op, "valor_creditado_debitado");
            T.ValorMoraJuros = json::Numero(op, "valor_juros_recebido");
            T.ValorDesconto = json::Numero(op, "valor_desconto_utilizado");
            // A discount the bank did not report is what the payment fell short of the face value.
            if (T.ValorDocumento > T.ValorRecebido && T.ValorDesconto <= 0)
                T.ValorDesconto = T.ValorDocumento - T.ValorRecebido;
        }
        const TJson& p = json::Objeto(titulo, "pagador");
        T.Sacado.CNPJCPF = json::Texto(p, "cpf_cnpj");
        T.Sacado.NomeSacado = json::Texto(p, "nome");
        T.Sacado.Logradouro = json::Texto(p, "endereco");
        T.Sacado.CEP = json::Texto(p, "cep");
        T.Sacado.Cidade = json::Texto(p, "cidade");
        T.Sacado.UF = json::Texto(p, "uf");
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace qelt::collection::webservices

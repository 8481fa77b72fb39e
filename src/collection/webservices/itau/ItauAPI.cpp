#include "collection/webservices/itau/ItauAPI.h"

#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/webservices/BancosRestWS.h"
#include "collection/webservices/BoletoWSDispatcher.h"
#include "collection/webservices/CamposRestWS.h"
#include "collection/webservices/EnderecosBoletoWS.h"

#include <QUrl>
#include <cmath>

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using json::TJson;

QELT_REGISTRAR_BANCO_WS(TBoletoW_Itau_API, TRetornoEnvio_Itau_API, {cobItau}, 2);

namespace itau {

QString Valor17(double valor) {
    return CampoZ(std::llround(valor * 100.0), 17);
}

QString Percentual12(double valor) {
    return CampoZ(std::llround(valor * 100000.0), 12);
}

QString CodigoSituacao(const QString& situacao) {
    if (situacao == u"EM ABERTO") return u"01"_s;
    if (situacao == u"AGUARDANDO PAGAMENTO") return u"02"_s;
    if (situacao == u"PAGO" || situacao == u"PAGA" || situacao == u"BAIXA POR TER SIDO LIQUIDADO")
        return u"06"_s;
    if (situacao == u"PAGAMENTO DEVOLVIDO") return u"08"_s;
    if (situacao == u"BAIXADO" || situacao == u"BAIXADA") return u"09"_s;
    return u"99"_s;
}

} // namespace itau

namespace {
namespace itau_api {

const QString kSecao = u"ItauAPI"_s;

QString Decimal2(double v) {
    return QString::number(v, 'f', 2);
}

QString Decimal5(double v) {
    return QString::number(v, 'f', 5);
}

QString CodigoEspecie(const QString& especie) {
    static const QHash<QString, QString> tabela = {
        {u"DM"_s, u"01"_s},  {u"NP"_s, u"02"_s},  {u"NS"_s, u"03"_s},  {u"ME"_s, u"04"_s},
        {u"RC"_s, u"05"_s},  {u"CT"_s, u"09"_s},  {u"DS"_s, u"08"_s},  {u"LC"_s, u"09"_s},
        {u"DD"_s, u"15"_s},  {u"EC"_s, u"16"_s},  {u"FS"_s, u"17"_s},  {u"PS"_s, u"17"_s},
        {u"BDP"_s, u"18"_s}, {u"BP"_s, u"18"_s},  {u"CBI"_s, u"88"_s}, {u"CC"_s, u"89"_s},
        {u"CCB"_s, u"90"_s}, {u"CD"_s, u"91"_s},  {u"CH"_s, u"92"_s},  {u"CM"_s, u"93"_s},
        {u"CPS"_s, u"94"_s}, {u"DMI"_s, u"95"_s}, {u"DSI"_s, u"96"_s}, {u"RA"_s, u"97"_s},
        {u"TA"_s, u"98"_s}};
    return tabela.value(especie.toUpper(), u"99"_s);
}

QString CodigoTipoDesconto(TVizeTipoDesconto tipo) {
    switch (tipo) {
    case tdNaoConcederDesconto:
        return u"00"_s;
    case tdValorFixoAteDataInformada:
        return u"01"_s;
    case tdPercentualAteDataInformada:
        return u"02"_s;
    case tdValorAntecipacaoDiaCorrido:
        return u"03"_s;
    case tdValorAntecipacaoDiaUtil:
        return u"91"_s;
    case tdPercentualSobreValorNominalDiaCorrido:
    case tdPercentualSobreValorNominalDiaUtil:
        return u"90"_s;
    case tdCancelamentoDesconto:
        return u"07"_s;
    }
    return u"00"_s;
}

bool DescontoEmValor(TVizeTipoDesconto tipo) {
    return tipo == tdValorFixoAteDataInformada || tipo == tdValorAntecipacaoDiaCorrido ||
           tipo == tdValorAntecipacaoDiaUtil;
}

void ValorDesconto(TJson& g, TVizeTipoDesconto tipo, double valor) {
    if (DescontoEmValor(tipo))
        json::Add(g, "valor_desconto", itau::Valor17(valor));
    else
        json::Add(g, "percentual_desconto", itau::Percentual12(valor));
}

// The change path of an occurrence.
QString CaminhoAlteracao(TVizeTipoOcorrencia tipo) {
    switch (tipo) {
    case toRemessaConcederAbatimento:
    case toRemessaCancelarAbatimento:
        return u"abatimento"_s;
    case toRemessaConcederDesconto:
    case toRemessaAlterarDesconto:
    case toRemessaNaoConcederDesconto:
        return u"desconto"_s;
    case toRemessaAlterarVencimento:
        return u"data_vencimento"_s;
    case toRemessaProtestar:
    case toRemessaSustarProtesto:
    case toRemessaCancelarInstrucaoProtesto:
        return u"protesto"_s;
    case toRemessaAlterarSeuNumero:
        return u"seu_numero"_s;
    case toRemessaCobrarJurosMora:
        return u"juros"_s;
    case toRemessaAlterarMulta:
    case toRemessaDispensarMulta:
        return u"multa"_s;
    case toRemessaAlterarPrazoLimiteRecebimento:
        return u"data_limite_pagamento"_s;
    default:
        return {};
    }
}

} // namespace itau_api
} // namespace

TBoletoW_Itau_API::TBoletoW_Itau_API(TBoletoWS* ABoletoWS) : TBoletoWSREST(ABoletoWS) {
    const bool sandbox = WebService().Ambiente == tawsSandBox;
    FOAuth->SetURL(sandbox ? ValorServicoWS(WebService(), itau_api::kSecao, u"TokenSandbox"_s) + u"/api/jwt"_s
                           : ValorServicoWS(WebService(), itau_api::kSecao, u"TokenProducao"_s) +
                                 u"/api/oauth/token"_s);
    FOAuth->Payload = true;
}

void TBoletoW_Itau_API::DefinirContentType() {
    FPContentType = u"application/json"_s;
}

void TBoletoW_Itau_API::GerarHeader() {
    DefinirContentType();
    const QString id = FBoleto->Cedente().CedenteWS().ClientID;
    ClearHeaderParams();
    AddHeaderParam(u"x-itau-apikey"_s, id);
    AddHeaderParam(u"x-itau-correlationID"_s, id);
}

void TBoletoW_Itau_API::DefinirParamOAuth() {
    CarregarCertificadoCliente();
    FOAuth->SetGrantType(u"client_credentials"_s);
    const auto enc = [](const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); };
    FParamsOAuth = u"grant_type=client_credentials&client_id="_s + enc(FOAuth->ClientID()) +
                   u"&client_secret="_s + enc(FOAuth->ClientSecret());
}

void TBoletoW_Itau_API::DefinirAuthorization() {
    FPAuthorization = u"Authorization: Bearer "_s + GerarTokenAutenticacao();
}

QString TBoletoW_Itau_API::IdBeneficiario() const {
    const TVizeCedente& c = FBoleto->Cedente();
    const QString digito =
        c.DigitoVerificadorAgenciaConta.isEmpty() ? c.ContaDigito : c.DigitoVerificadorAgenciaConta;
    return PadLeft(c.Agencia(), 4, u'0').left(4) + PadLeft(c.Conta(), 7, u'0').left(7) + digito.left(1);
}

void TBoletoW_Itau_API::DefinirURL() {
    const TVizeWebService& ws = WebService();
    const bool sandbox = ws.Ambiente == tawsSandBox;
    const auto host = [&](const QString& chave) {
        return ValorServicoWS(ws, itau_api::kSecao, chave + (sandbox ? u"Sandbox"_s : u"Producao"_s));
    };
    const QString cash =
        host(u""_s) + (sandbox ? u"/itau-ep9-gtw-cash-management-ext-v2/v2"_s : u"/cash_management/v2"_s);
    const QString consulta = sandbox ? cash : host(u"Consulta"_s) + u"/boletoscash/v2"_s;
    const QString titulo =
        FTitulo ? IdBeneficiario() + FTitulo->Carteira() + FTitulo->NossoNumero() : QString();
    switch (ws.Operacao) {
    case tpInclui:
        FPURL = FBoleto->Cedente().CedenteWS().IndicadorPix
                    ? host(u"Pix"_s) +
                          (sandbox ? u"/itau-ep9-gtw-pix-recebimentos-conciliacoes-v2-ext/v2"_s
                                   : u"/pix_recebimentos_conciliacoes/v2"_s) +
                          u"/boletos_pix"_s
                    : cash + u"/boletos"_s;
        break;
    case tpAltera:
        FPURL = cash + u"/boletos/"_s + titulo + u'/' +
                itau_api::CaminhoAlteracao(FTitulo ? FTitulo->OcorrenciaOriginal.Tipo : toRemessaRegistrar);
        break;
    case tpBaixa:
        FPURL = cash + u"/boletos/"_s + titulo + u"/baixa"_s;
        break;
    case tpConsulta: {
        QStringList p{u"id_beneficiario="_s + IdBeneficiario()};
        if (const TVizeBoletoWSFiltroConsulta* f = ws.Filtro()) {
            if (f->dataRegistro && f->dataRegistro->DataInicio.isValid())
                p << u"data_inclusao="_s + DataISO(f->dataRegistro->DataInicio);
            if (f->indiceContinuidade > 0)
                p << u"page="_s + QString::number(qint64(std::trunc(f->indiceContinuidade)));
        }
        p << u"view=full"_s;
        FPURL = consulta + u"/boletos?"_s + p.join(u'&');
        break;
    }
    case tpConsultaDetalhe: {
        QStringList p{u"id_beneficiario="_s + IdBeneficiario()};
        if (FTitulo && !FTitulo->Carteira().isEmpty()) p << u"codigo_carteira="_s + FTitulo->Carteira();
        if (FTitulo && !FTitulo->NossoNumero().isEmpty()) p << u"nosso_numero="_s + FTitulo->NossoNumero();
        p << u"view=specific"_s;
        FPURL = consulta + u"/boletos?"_s + p.join(u'&');
        break;
    }
    default:
        OperacaoNaoImplementada(ws.Operacao);
    }
}

void TBoletoW_Itau_API::GerarDados() {
    const TOperacao operacao = WebService().Operacao;
    if (operacao > tpConsultaDetalhe) OperacaoNaoImplementada(operacao);
    if (operacao != tpInclui) {
        const TVizeCedente& c = FBoleto->Cedente();
        if (c.Agencia().isEmpty())
            throw EVizeBoletoWSException(ClassName() + u" Obrigatório informar o agenciaBeneficiario. "_s);
        if (c.Conta().isEmpty())
            throw EVizeBoletoWSException(ClassName() + u" Obrigatório informar o contaBeneficiario. "_s);
        if (c.DigitoVerificadorAgenciaConta.isEmpty() && c.ContaDigito.isEmpty())
            throw EVizeBoletoWSException(
                ClassName() + u" Obrigatório informar o DigitoVerificadorAgenciaContaBeneficiario. "_s);
    }
    MetodoECorpoComuns(
        *this, operacao, [this] { return CorpoInclusao(); }, [this] { return CorpoAlteracao(); });
}

TJson TBoletoW_Itau_API::CorpoInclusao() {
    const TVizeCedente& c = FBoleto->Cedente();
    const bool producao = WebService().Ambiente == tawsProducao;
    const TJson beneficiario{{"id_beneficiario", IdBeneficiario().toStdString()}};
    TJson o = TJson::object();
    if (c.CedenteWS().IndicadorPix) {
        json::Add(o, "etapa_processo_boleto", producao ? u"efetivacao"_s : u"simulacao"_s);
        o["beneficiario"] = beneficiario;
        o["dado_boleto"] = DadoBoleto();
        TJson qr = TJson::object();
        json::Add(qr, "chave", c.PIX.Chave.trimmed());
        o["dados_qrcode"] = qr;
        return o;
    }
    TJson data = TJson::object();
    json::Add(data, "etapa_processo_boleto", producao ? u"efetivacao"_s : u"validacao"_s);
    json::Add(data, "codigo_canal_operacao", u"API"_s);
    data["beneficiario"] = beneficiario;
    data["dado_boleto"] = DadoBoleto();
    o["data"] = data;
    return o;
}

TJson TBoletoW_Itau_API::DadoBoleto() {
    TVizeTitulo& t = *FTitulo;
    const bool pix = FBoleto->Cedente().CedenteWS().IndicadorPix;
    TJson d = TJson::object();
    json::Add(d, "descricao_instrumento_cobranca", pix ? u"boleto_pix"_s : u"boleto"_s);
    json::Add(d, "tipo_boleto", u"a vista"_s);
    d["codigo_carteira"] = StrToInt64Def(t.Carteira(), 0);
    json::Add(d, "valor_total_titulo", itau::Valor17(t.ValorDocumento()));
    json::Add(d, "codigo_especie", itau_api::CodigoEspecie(t.EspecieDoc));
    json::Add(d, "valor_abatimento", itau::Valor17(t.ValorAbatimento));
    json::Add(d, "data_emissao", DataISO(t.DataDocumento));
    json::Add(d, "indicador_pagamento_parcial",
              t.TipoPagamento == tpAceita_Qualquer_Valor ? u"True"_s : u"False"_s);
    d["quantidade_maximo_parcial"] = 0;
    json::Add(d, "desconto_expresso", u"False"_s);

    const TVizeSacado& s = t.Sacado;
    const QString documento = OnlyNumber(s.CNPJCPF);
    const bool juridica = documento.size() > 11;
    TJson tipo = TJson::object();
    json::Add(tipo, "codigo_tipo_pessoa", juridica ? u"J"_s : u"F"_s);
    json::Add(tipo, juridica ? "numero_cadastro_nacional_pessoa_juridica" : "numero_cadastro_pessoa_fisica",
              documento);
    TJson pessoa = TJson::object();
    json::Add(pessoa, "nome_pessoa", s.NomeSacado);
    pessoa["tipo_pessoa"] = tipo;
    TJson endereco = TJson::object();
    json::Add(endereco, "nome_logradouro", s.Logradouro + u' ' + s.Numero);
    json::Add(endereco, "nome_bairro", s.Bairro);
    json::Add(endereco, "nome_cidade", s.Cidade);
    json::Add(endereco, "sigla_UF", s.UF);
    json::Add(endereco, "numero_CEP", s.CEP);
    d["pagador"] = TJson{{"pessoa", pessoa}, {"endereco", endereco}};

    TJson individual = TJson::object();
    json::Add(individual, "numero_nosso_numero", t.NossoNumero());
    json::Add(individual, "data_vencimento", DataISO(t.Vencimento()));
    json::Add(individual, "valor_titulo", itau::Valor17(t.ValorDocumento()));
    json::Add(individual, "texto_uso_beneficiario", u"0"_s);
    json::Add(individual, "texto_seu_numero", t.SeuNumero.isEmpty() ? t.NossoNumero() : t.SeuNumero);
    if (t.DataLimitePagto.isValid())
        json::Add(individual, "data_limite_pagamento", DataISO(t.DataLimitePagto));
    d["dados_individuais_boleto"] = TJson::array({individual});

    TJson multa = TJson::object();
    const bool comMulta = t.PercentualMulta > 0 && t.DataMulta.isValid();
    const QString codigoMulta = !comMulta ? u"03"_s : t.MultaValorFixo ? u"01"_s : u"02"_s;
    json::Add(multa, "codigo_tipo_multa", codigoMulta);
    if (t.DataMulta.isValid()) {
        if (codigoMulta == u"01")
            json::Add(multa, "valor_multa", itau::Valor17(t.PercentualMulta));
        else if (codigoMulta == u"02")
            json::Add(multa, "percentual_multa", itau::Percentual12(t.PercentualMulta));
        multa["quantidade_dias_multa"] = t.Vencimento().daysTo(t.DataMulta);
    }
    d["multa"] = multa;

    if (t.ValorMoraJuros > 0) {
        if (t.CodigoMora().isEmpty() && t.CodigoMoraJuros == cjValorMensal)
            throw EVizeBoletoWSException(
                u"Não é permitido cjValorMensal na propriedade ValorMoraJuros para este Banco"_s);
        DefinirCodigoMora(t, {{cjValorDia, u"93"_s}, {cjTaxaMensal, u"90"_s}, {cjTaxaDiaria, u"91"_s}},
                          u"05"_s);
        const QString codigo = t.CodigoMora();
        TJson juros = TJson::object();
        json::Add(juros, "codigo_tipo_juros", codigo);
        juros["quantidade_dias_juros"] = t.Vencimento().daysTo(t.DataMoraJuros);
        if (codigo == u"93")
            json::Add(juros, "valor_juros", itau::Valor17(t.ValorMoraJuros));
        else if (codigo == u"90" || codigo == u"91" || codigo == u"92")
            json::Add(juros, "percentual_juros", itau::Percentual12(t.ValorMoraJuros));
        d["juros"] = juros;
    }

    if (t.DataDesconto.isValid()) {
        TJson desconto = TJson::object();
        json::Add(desconto, "codigo_tipo_desconto", itau_api::CodigoTipoDesconto(t.TipoDesconto));
        TJson primeiro = TJson::object();
        json::Add(primeiro, "data_desconto", DataISO(t.DataDesconto));
        itau_api::ValorDesconto(primeiro, t.TipoDesconto, t.ValorDesconto);
        TJson lista = TJson::array({primeiro});
        if (t.ValorDesconto2 > 0) {
            TJson segundo = TJson::object();
            if (t.DataDesconto2.isValid()) {
                json::Add(segundo, "data_desconto", DataISO(t.DataDesconto2));
                itau_api::ValorDesconto(segundo, t.TipoDesconto2, t.ValorDesconto2);
            }
            lista.push_back(segundo);
        }
        desconto["descontos"] = lista;
        d["desconto"] = desconto;
    }

    TJson divergente = TJson::object();
    json::Add(divergente, "codigo_tipo_autorizacao", u"0"_s + QString::number(int(t.TipoPagamento) + 1));
    if (t.TipoPagamento != tpAceita_Valores_entre_Minimo_Maximo && t.TipoPagamento != tpSomente_Valor_Minimo)
        json::Add(divergente, "codigo_tipo_recebimento",
                  t.ValorMinPagamento > 0 && t.ValorMaxPagamento > 0 ? u"V"_s : u"P"_s);
    if (t.ValorMinPagamento > 0)
        json::Add(divergente, "valor_minimo", itau::Valor17(t.ValorMinPagamento));
    else if (t.PercentualMinPagamento > 0)
        json::Add(divergente, "percentual_minimo", itau::Percentual12(t.PercentualMinPagamento));
    if (t.ValorMinPagamento > 0)
        json::Add(divergente, "valor_maximo", itau::Valor17(t.ValorMaxPagamento));
    else if (t.PercentualMaxPagamento > 0)
        json::Add(divergente, "percentual_maximo", itau::Percentual12(t.PercentualMaxPagamento));
    d["recebimento_divergente"] = divergente;

    if (!t.Instrucao1.isEmpty()) {
        TJson instrucoes = TJson::array();
        for (const QString* i : {&t.Instrucao1, &t.Instrucao2, &t.Instrucao3}) {
            if (i->isEmpty()) continue;
            const QString texto = i->trimmed();
            TJson g = TJson::object();
            json::Add(g, "codigo_instrucao_cobranca", texto.left(1));
            json::Add(g, "quantidade_dias_apos_vencimento", texto.mid(2, 2));
            g["dia_util"] = t.TipoDiasProtesto() == diUteis;
            instrucoes.push_back(g);
        }
        d["instrucao_cobranca"] = instrucoes;
    }
    if (t.DiasDeProtesto() > 0)
        d["protesto"] = TJson{{"protesto", "True"}, {"quantidade_dias_protesto", t.DiasDeProtesto()}};
    if (t.DiasDeNegativacao() > 0)
        d["negativacao"] =
            TJson{{"negativacao", "True"}, {"quantidade_dias_negativacao", t.DiasDeNegativacao()}};
    return d;
}

TJson TBoletoW_Itau_API::CorpoAlteracao() {
    TVizeTitulo& t = *FTitulo;
    TJson o = TJson::object();
    switch (t.OcorrenciaOriginal.Tipo) {
    case toRemessaConcederAbatimento:
        if (t.ValorAbatimento > 0) json::Add(o, "valor_abatimento", itau_api::Decimal2(t.ValorAbatimento));
        break;
    case toRemessaCancelarAbatimento:
        json::Add(o, "valor_abatimento", u"0.00"_s);
        break;
    case toRemessaConcederDesconto:
    case toRemessaAlterarDesconto:
    case toRemessaNaoConcederDesconto:
        o["desconto"] = DescontoAlteracao();
        break;
    case toRemessaAlterarVencimento:
        json::Add(o, "data_vencimento", DataISO(t.Vencimento()));
        break;
    case toRemessaProtestar:
        if (t.DiasDeProtesto() < 1) throw qelt::Exception(u"DiasDeProtesto obrigatório !"_s);
        o["protesto"] = TJson{{"codigo_tipo_protesto", 1}, {"quantidade_dias_protesto", t.DiasDeProtesto()}};
        break;
    case toRemessaSustarProtesto:
        o["protesto"] = TJson{{"codigo_tipo_protesto", 4}};
        break;
    case toRemessaCancelarInstrucaoProtesto:
        o["protesto"] = TJson{{"codigo_tipo_protesto", 9}};
        break;
    case toRemessaAlterarSeuNumero:
        if (t.SeuNumero.isEmpty())
            throw qelt::Exception(
                u"Seu número é a identificação do boleto que poderá \r\n ter letras e números e "
                u"OBRIGATÓRIAMENTE 10 posições\r\n"_s);
        json::Add(o, "texto_seu_numero", PadLeft(t.SeuNumero, 10, u'0'));
        break;
    case toRemessaCobrarJurosMora:
        if (t.ValorMoraJuros > 0) o["juros"] = JurosAlteracao();
        break;
    case toRemessaAlterarMulta: {
        if (t.PercentualMulta <= 0 || !t.DataMulta.isValid())
            throw qelt::Exception(
                u"A propriedade do titulo DataMulta ou PercentualMulta não foi informada ! \r\n"_s);
        TJson multa = TJson::object();
        json::Add(multa, "codigo_tipo_multa", t.MultaValorFixo ? u"01"_s : u"02"_s);
        if (t.MultaValorFixo)
            json::Add(multa, "valor_multa", itau_api::Decimal2(t.PercentualMulta));
        else
            json::Add(multa, "percentual_multa", itau_api::Decimal5(t.PercentualMulta));
        multa["quantidade_dias_multa"] = t.Vencimento().daysTo(t.DataMulta);
        o["multa"] = multa;
        break;
    }
    case toRemessaDispensarMulta:
        o["multa"] = TJson{{"codigo_tipo_multa", "03"}};
        break;
    case toRemessaAlterarPrazoLimiteRecebimento:
        if (t.DataLimitePagto.isValid()) json::Add(o, "data_limite_pagamento", DataISO(t.DataLimitePagto));
        break;
    default:
        break;
    }
    return o;
}

TJson TBoletoW_Itau_API::JurosAlteracao() {
    TVizeTitulo& t = *FTitulo;
    QString codigo = t.CodigoMora();
    if (codigo.isEmpty()) {
        if (t.CodigoMoraJuros == cjValorDia)
            codigo = u"93"_s;
        else if (t.CodigoMoraJuros == cjTaxaMensal)
            codigo = u"90"_s;
        else
            throw qelt::Exception(
                u"CodigoMoraJuros permitido somente \r\n cjValorDia ou cjTaxaMensal !\r\n"_s);
    }
    TJson juros = TJson::object();
    json::Add(juros, "codigo_tipo_juros", codigo);
    juros["quantidade_dias_juros"] = t.Vencimento().daysTo(t.DataMoraJuros);
    if (codigo == u"93")
        json::Add(juros, "valor_juros", itau_api::Decimal2(t.ValorMoraJuros));
    else if (codigo == u"90")
        json::Add(juros, "percentual_juros", itau_api::Decimal5(t.ValorMoraJuros));
    return juros;
}

TJson TBoletoW_Itau_API::DescontoAlteracao() {
    TVizeTitulo& t = *FTitulo;
    TJson d = TJson::object();
    if (t.OcorrenciaOriginal.Tipo == toRemessaNaoConcederDesconto) {
        json::Add(d, "codigo_tipo_desconto", u"00"_s);
        return d;
    }
    if (t.ValorDesconto <= 0) throw qelt::Exception(u"Valor do desconto é obrigatório\r\n"_s);
    QString codigo;
    switch (t.TipoDesconto) {
    case tdNaoConcederDesconto:
        codigo = u"00"_s;
        break;
    case tdValorFixoAteDataInformada:
        codigo = u"01"_s;
        break;
    case tdPercentualAteDataInformada:
        codigo = u"02"_s;
        break;
    case tdValorAntecipacaoDiaCorrido:
        codigo = u"91"_s;
        break;
    case tdPercentualSobreValorNominalDiaCorrido:
        codigo = u"90"_s;
        break;
    default:
        throw qelt::Exception(u"TipoDesconto não é válido para este banco\r\n"_s);
    }
    json::Add(d, "codigo_tipo_desconto", codigo);
    if (t.TipoDesconto == tdNaoConcederDesconto) return d;
    // The value of one discount by its kind: an amount or a rate, nothing for other kinds.
    const auto valor = [](TJson& g, TVizeTipoDesconto tipo, double v) {
        if (tipo == tdValorFixoAteDataInformada || tipo == tdValorAntecipacaoDiaCorrido)
            json::Add(g, "valor_desconto", itau_api::Decimal2(v));
        else if (tipo == tdPercentualAteDataInformada || tipo == tdPercentualSobreValorNominalDiaCorrido)
            json::Add(g, "percentual_desconto", itau_api::Decimal5(v));
    };
    TJson lista = TJson::array();
    if (t.DataDesconto.isValid()) {
        TJson g = TJson::object();
        if (t.TipoDesconto == tdValorFixoAteDataInformada || t.TipoDesconto == tdPercentualAteDataInformada)
            g["quantidade_dias_desconto"] = t.DataDesconto.daysTo(t.Vencimento());
        if (t.ValorDesconto <= 0) throw qelt::Exception(u"Obrigatório informar o valor do desconto!"_s);
        valor(g, t.TipoDesconto, t.ValorDesconto);
        lista.push_back(g);
    }
    const struct {
        const QDate& data;
        TVizeTipoDesconto tipo;
        double valor;
    } outros[] = {{t.DataDesconto2, t.TipoDesconto2, t.ValorDesconto2},
                  {t.DataDesconto3, t.TipoDesconto3, t.ValorDesconto3}};
    for (const auto& o : outros) {
        if (!o.data.isValid()) continue;
        TJson g = TJson::object();
        g["quantidade_dias_desconto"] = o.data.daysTo(t.Vencimento());
        if (o.valor > 0) valor(g, o.tipo, o.valor);
        lista.push_back(g);
    }
    d["descontos"] = lista;
    return d;
}

} // namespace qelt::collection::webservices

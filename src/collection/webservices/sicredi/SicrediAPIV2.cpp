#include "collection/webservices/sicredi/SicrediAPIV2.h"

#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/webservices/BancosRestWS.h"
#include "collection/webservices/BoletoWSDispatcher.h"
#include "collection/webservices/CamposRestWS.h"
#include "collection/webservices/EnderecosBoletoWS.h"
#include "fiscal/core/documentos/DFeException.h"

#include <QUrl>

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using json::TJson;

QELT_REGISTRAR_BANCO_WS(TBoletoW_Sicredi_APIV2, TRetornoEnvio_Sicredi_APIV2, {cobSicred}, 2);

namespace sicredi {

QString NossoNumeroDigitos(TVizeBoleto& boleto, TVizeTitulo* titulo) {
    return titulo ? OnlyNumber(boleto.Banco().MontarCampoNossoNumero(titulo)) : QString();
}

} // namespace sicredi

namespace {
namespace sicredi_v2 {

const QString kSecao = u"SicrediAPI"_s;

QString Especie(const QString& especie) {
    static const QHash<QString, QString> tabela = {{u"DMI"_s, u"DUPLICATA_MERCANTIL_INDICACAO"_s},
                                                   {u"DR"_s, u"DUPLICATA_RURAL"_s},
                                                   {u"NP"_s, u"NOTA_PROMISSORIA"_s},
                                                   {u"NR"_s, u"NOTA_PROMISSORIA_RURAL"_s},
                                                   {u"NS"_s, u"NOTA_SEGUROS"_s},
                                                   {u"RC"_s, u"RECIBO"_s},
                                                   {u"LC"_s, u"LETRA_CAMBIO"_s},
                                                   {u"ND"_s, u"NOTA_DEBITO"_s},
                                                   {u"DSI"_s, u"DUPLICATA_SERVICO_INDICACAO"_s},
                                                   {u"OS"_s, u"OUTROS"_s},
                                                   {u"O"_s, u"BOLETO_PROPOSTA"_s},
                                                   {u"P"_s, u"CARTAO_CREDITO"_s}};
    return tabela.value(especie, u"DUPLICATA_MERCANTIL_INDICACAO"_s);
}

QString TipoDesconto(TVizeTipoDesconto tipo) {
    return tipo == tdPercentualAteDataInformada || tipo == tdPercentualSobreValorNominalDiaCorrido ||
                   tipo == tdPercentualSobreValorNominalDiaUtil
               ? u"PERCENTUAL"_s
               : u"VALOR"_s;
}

struct TDesconto {
    double valor;
    QDate data;
};

// The title's three dated discounts; one counts when dated after 2000-01-01 with a value and
// no daily anticipation discount.
QList<TDesconto> Descontos(const TVizeTitulo& t) {
    return {{t.ValorDesconto, t.DataDesconto},
            {t.ValorDesconto2, t.DataDesconto2},
            {t.ValorDesconto3, t.DataDesconto3}};
}

bool Vale(const TVizeTitulo& t, const TDesconto& d) {
    return d.data > QDate(2000, 1, 1) && d.valor > 0 && t.ValorDescontoAntDia == 0;
}

QString TipoPessoa(const QString& documento) {
    return OnlyNumber(documento).size() == 11 ? u"PESSOA_FISICA"_s : u"PESSOA_JURIDICA"_s;
}

void AddSeHouver(TJson& o, const char* nome, const QString& valor) {
    if (!valor.isEmpty()) json::Add(o, nome, valor);
}

} // namespace sicredi_v2
} // namespace

TBoletoW_Sicredi_APIV2::TBoletoW_Sicredi_APIV2(TBoletoWS* ABoletoWS) : TBoletoWSREST(ABoletoWS) {
    FPAccept = u"application/json"_s;
    const bool producao = WebService().Ambiente == tawsProducao;
    FOAuth->SetURL(ValorServicoWS(WebService(), sicredi_v2::kSecao, u"Producao"_s) +
                   (producao ? u"/auth/openapi/token"_s : u"/sb/auth/openapi/token"_s));
    FOAuth->Payload = true;
    FOAuth->AuthorizationType = atNoAuth;
    FOAuth->SetContentType(u"application/x-www-form-urlencoded"_s);
    FOAuth->SetGrantType(u"password"_s);
}

QString TBoletoW_Sicredi_APIV2::GerarTokenAutenticacao() {
    FOAuth->ClearHeaderParams();
    FOAuth->AddHeaderParam(u"context"_s, u"COBRANCA"_s);
    FOAuth->AddHeaderParam(u"x-api-key"_s, FBoleto->Cedente().CedenteWS().KeyUser);
    return TBoletoWSREST::GerarTokenAutenticacao();
}

void TBoletoW_Sicredi_APIV2::DefinirParamOAuth() {
    CarregarCertificadoCliente();
    const auto enc = [](const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); };
    FParamsOAuth = u"username=%1&password=%2&scope=%3&grant_type=password"_s.arg(
        enc(FOAuth->ClientID()), enc(FOAuth->ClientSecret()), enc(FOAuth->Scope()));
}

void TBoletoW_Sicredi_APIV2::DefinirAuthorization() {
    FPAuthorization = u"Authorization: Bearer %1"_s.arg(GerarTokenAutenticacao());
}

void TBoletoW_Sicredi_APIV2::DefinirContentType() {
    FPContentType = WebService().Operacao == tpConsulta ? u"application/x-www-form-urlencoded"_s
                                                        : u"application/json; charset=utf-8"_s;
}

void TBoletoW_Sicredi_APIV2::GerarHeader() {
    const TVizeCedente& c = FBoleto->Cedente();
    if (c.AgenciaDigito.size() != 2) throw fiscal::EVizeException(u"Agência necessidade de dois digitos!"_s);
    DefinirContentType();
    FPKeyUser = u"x-api-key: %1"_s.arg(c.CedenteWS().KeyUser);
    ClearHeaderParams();
    AddHeaderParam(u"posto"_s, c.AgenciaDigito);
    AddHeaderParam(u"cooperativa"_s, OnlyNumber(c.Agencia()));
    const TOperacao operacao = WebService().Operacao;
    if (operacao == tpAltera || operacao == tpBaixa) AddHeaderParam(u"codigoBeneficiario"_s, c.CodigoCedente);
}

void TBoletoW_Sicredi_APIV2::AlteracaoNaoImplementada(bool url) const {
    const TVizeOcorrencia& o = FTitulo->OcorrenciaOriginal;
    QString texto = url ? u" Não Implementado DefinirURL/Operação/tpAltera para ocorrência "_s
                        : u"Operação "_s + u" RequisicaoAltera/Operação/tpAltera para ocorrência "_s;
    if (o.Tipo == toRemessaAlterarOutrosDados)
        texto = (url ? u" Não Implementado DefinirURL/Operação/tpAltera para ocorrência 31 - Complemento - "_s
                     : u"Operação "_s +
                           u"  RequisicaoAltera/Operação/tpAltera para ocorrência 31 - Complemento - "_s) +
                QString::number(int(o.ComplementoOutrosDados));
    else
        texto += QString::number(int(o.Tipo));
    if (!url) texto += u" nao Implementado para este Banco"_s;
    throw EVizeBoletoWSException(ClassName() + texto);
}

QString TBoletoW_Sicredi_APIV2::SufixoAlteracao() const {
    const TVizeOcorrencia& o = FTitulo->OcorrenciaOriginal;
    switch (o.Tipo) {
    case toRemessaConcederAbatimento:
        return u"/conceder-abatimento"_s;
    case toRemessaAlterarVencimento:
        return u"/data-vencimento"_s;
    case toRemessaAlterarOutrosDados:
        switch (o.ComplementoOutrosDados) {
        case TCompDesconto:
            return u"/desconto"_s;
        case TCompJurosDia:
            return u"/juros"_s;
        case TCompDataLimiteDesconto:
            return u"/data-desconto"_s;
        default:
            return {};
        }
    default:
        return {};
    }
}

void TBoletoW_Sicredi_APIV2::DefinirURL() {
    const TVizeWebService& ws = WebService();
    const QString base =
        ValorServicoWS(ws, sicredi_v2::kSecao, u"Producao"_s) +
        (ws.Ambiente == tawsProducao ? u"/cobranca/boleto/v1"_s : u"/sb/cobranca/boleto/v1"_s);
    const QString nn = sicredi::NossoNumeroDigitos(*FBoleto, FTitulo);
    const QString cedente = FBoleto->Cedente().CodigoCedente;
    switch (ws.Operacao) {
    case tpInclui:
        FPURL = base + u"/boletos"_s;
        break;
    case tpAltera: {
        const QString sufixo = FTitulo ? SufixoAlteracao() : QString();
        if (FTitulo && sufixo.isEmpty()) AlteracaoNaoImplementada(true);
        FPURL = base + u"/boletos/"_s + nn + sufixo;
        break;
    }
    case tpBaixa:
        FPURL = base + u"/boletos/"_s + nn + u"/baixa"_s;
        break;
    case tpConsulta: {
        const TVizeBoletoWSFiltroConsulta* f = ws.Filtro();
        QStringList p{u"codigoBeneficiario="_s + cedente};
        p << u"dia="_s +
                 (f && f->dataMovimento ? f->dataMovimento->DataInicio : QDate()).toString(u"dd/MM/yyyy"_s);
        if (f && f->indiceContinuidade > 0)
            p << u"pagina="_s + QString::number(f->indiceContinuidade, 'g', 15);
        FPURL = base + u"/boletos/liquidados/dia?"_s + p.join(u'&');
        break;
    }
    case tpConsultaDetalhe:
        FPURL = base + u"/boletos?codigoBeneficiario="_s + cedente + u"&nossoNumero="_s + nn;
        break;
    default:
        OperacaoNaoImplementada(ws.Operacao);
    }
}

void TBoletoW_Sicredi_APIV2::GerarDados() {
    const TVizeWebService& ws = WebService();
    const TOperacao operacao = ws.Operacao;
    if (operacao > tpConsultaDetalhe) OperacaoNaoImplementada(operacao);
    if ((operacao == tpConsulta || operacao == tpConsultaDetalhe) &&
        FBoleto->Cedente().CodigoCedente.isEmpty())
        throw EVizeBoletoWSException(ClassName() + u" Obrigatório informar o codigoCedente. "_s);
    if (operacao == tpConsulta && (!ws.Filtro() || ws.Filtro()->indicadorSituacao != isbBaixado))
        throw EVizeBoletoWSException(ClassName() + u" Informar somente situação baixados. "_s);
    MetodoECorpoComuns(
        *this, operacao, [this] { return CorpoInclusao(); }, [this] { return CorpoAlteracao(); });
}

TJson TBoletoW_Sicredi_APIV2::CorpoInclusao() {
    TVizeTitulo& t = *FTitulo;
    const TVizeCedente& c = FBoleto->Cedente();
    TJson o = TJson::object();
    json::Add(o, "tipoCobranca", c.CedenteWS().IndicadorPix ? u"HIBRIDO"_s : u"NORMAL"_s);
    json::Add(o, "codigoBeneficiario", c.CodigoCedente);
    json::Add(o, "especieDocumento", sicredi_v2::Especie(t.EspecieDoc));
    json::Add(o, "nossoNumero", sicredi::NossoNumeroDigitos(*FBoleto, &t));
    json::Add(o, "seuNumero", t.SeuNumero);
    json::Add(o, "dataVencimento", DataISO(t.Vencimento()));
    if (t.DataProtesto().isValid()) o["diasProtestoAuto"] = t.Vencimento().daysTo(t.DataProtesto());
    if (t.DiasDeNegativacao() > 0) o["diasNegativacaoAuto"] = t.DiasDeNegativacao();
    o["valor"] = json::Reais(t.ValorDocumento());
    const QList<sicredi_v2::TDesconto> descontos = sicredi_v2::Descontos(t);
    for (int n = 0; n < 3; ++n) {
        if (!sicredi_v2::Vale(t, descontos[n])) continue;
        // One member, at its first place, whichever discount comes.
        json::Add(o, "tipoDesconto", sicredi_v2::TipoDesconto(t.TipoDesconto));
        const std::string i = std::to_string(n + 1);
        o["valorDesconto" + i] = json::Reais(descontos[n].valor);
        json::Add(o, ("dataDesconto" + i).c_str(), DataISO(descontos[n].data));
    }
    if (t.ValorDescontoAntDia > 0) o["descontoAtencipado"] = json::Reais(t.ValorDescontoAntDia);
    if (t.ValorMoraJuros > 0) {
        json::Add(o, "tipoJuros", t.CodigoMora() == u"B" ? u"PERCENTUAL"_s : u"VALOR"_s);
        o["juros"] = t.ValorMoraJuros;
    }
    if (t.PercentualMulta > 0) o["multa"] = t.PercentualMulta;

    const TVizeSacado& s = t.Sacado;
    TJson pagador = TJson::object();
    json::Add(pagador, "tipoPessoa", sicredi_v2::TipoPessoa(s.CNPJCPF));
    json::Add(pagador, "documento", OnlyNumber(s.CNPJCPF));
    json::Add(pagador, "nome", s.NomeSacado);
    json::Add(pagador, "endereco", s.Logradouro + u' ' + s.Numero);
    json::Add(pagador, "cidade", s.Cidade);
    json::Add(pagador, "uf", s.UF);
    json::Add(pagador, "cep", OnlyNumber(s.CEP));
    sicredi_v2::AddSeHouver(pagador, "telefone", s.Fone);
    sicredi_v2::AddSeHouver(pagador, "email", s.Email);
    o["pagador"] = pagador;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    if (!a.CNPJCPF.isEmpty()) {
        TJson g = TJson::object();
        json::Add(g, "tipoPessoa", sicredi_v2::TipoPessoa(a.CNPJCPF));
        json::Add(g, "documento", OnlyNumber(a.CNPJCPF));
        json::Add(g, "nome", a.NomeAvalista);
        sicredi_v2::AddSeHouver(g, "logradouro", a.Logradouro);
        sicredi_v2::AddSeHouver(g, "complemento", a.Complemento);
        sicredi_v2::AddSeHouver(g, "numeroEndereco", a.Numero);
        sicredi_v2::AddSeHouver(g, "cidade", a.Cidade);
        sicredi_v2::AddSeHouver(g, "uf", a.UF);
        sicredi_v2::AddSeHouver(g, "cep", OnlyNumber(a.CEP));
        sicredi_v2::AddSeHouver(g, "telefone", a.Fone);
        sicredi_v2::AddSeHouver(g, "email", a.Email);
        o["beneficiarioFinal"] = g;
    }
    if (!t.Mensagem.join(u"\r\n"_s).trimmed().isEmpty()) {
        TJson mensagens = TJson::array();
        for (const QString& linha : t.Mensagem.mid(0, 4))
            mensagens.push_back(linha.trimmed().left(80).toStdString());
        o["mensagens"] = mensagens;
    }
    if (!t.Informativo.join(u"\r\n"_s).isEmpty()) {
        TJson informativos = TJson::array();
        for (const QString& linha : t.Informativo.mid(0, 5))
            informativos.push_back(linha.left(80).toStdString());
        o["informativos"] = informativos;
    }
    return o;
}

TJson TBoletoW_Sicredi_APIV2::CorpoAlteracao() {
    TVizeTitulo& t = *FTitulo;
    if (SufixoAlteracao().isEmpty()) AlteracaoNaoImplementada(false);
    TJson o = TJson::object();
    const QList<sicredi_v2::TDesconto> descontos = sicredi_v2::Descontos(t);
    switch (t.OcorrenciaOriginal.Tipo) {
    case toRemessaConcederAbatimento:
        o["valorAbatimento"] = json::Reais(t.ValorAbatimento);
        return o;
    case toRemessaAlterarVencimento:
        json::Add(o, "dataVencimento", DataISO(t.Vencimento()));
        return o;
    default:
        break;
    }
    switch (t.OcorrenciaOriginal.ComplementoOutrosDados) {
    case TCompDesconto:
        for (int n = 0; n < 3; ++n)
            if (sicredi_v2::Vale(t, descontos[n]))
                o["valorDesconto" + std::to_string(n + 1)] = json::Reais(descontos[n].valor);
        if (o.empty())
            throw EVizeBoletoWSException(
                ClassName() +
                u"Para requisições de alteração de desconto é necessário informar ao menos um dos campo de desconto!"_s);
        break;
    case TCompJurosDia:
        o["valorOuPercentual"] = t.ValorMoraJuros;
        break;
    default: // TCompDataLimiteDesconto
        for (int n = 0; n < 3; ++n)
            if (sicredi_v2::Vale(t, descontos[n]))
                json::Add(o, ("data" + std::to_string(n + 1)).c_str(), DataISO(descontos[n].data));
        if (o.empty())
            throw EVizeBoletoWSException(
                ClassName() + u" Para requisições de alteração de data desconto é necessário informar ao "
                              u"menos um dos campo de data desconto!"_s);
        break;
    }
    return o;
}

} // namespace qelt::collection::webservices

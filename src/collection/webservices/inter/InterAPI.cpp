#include "collection/webservices/inter/InterAPI.h"

#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/webservices/BoletoWSDispatcher.h"
#include "collection/webservices/EnderecosBoletoWS.h"

#include <QUrl>

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using json::TJson;

QELT_REGISTRAR_BANCO_WS(TBoletoW_Inter_API, TRetornoEnvio_Inter_API, {cobBancoInter});

namespace {

const QString kSecaoInter = u"InterAPI"_s;

QString InterData(const QDate& data) {
    return data.toString(u"yyyy-MM-dd"_s);
}

QString InterTipoPessoa(const QString& digitos) {
    return digitos.size() == 11 ? u"FISICA"_s : u"JURIDICA"_s;
}

QString InterCodificar(const QString& valor) {
    return QString::fromLatin1(QUrl::toPercentEncoding(valor));
}

} // namespace

TBoletoW_Inter_API::TBoletoW_Inter_API(TBoletoWS* ABoletoWS) : TBoletoWSREST(ABoletoWS) {
    FPAccept = u"application/json"_s;
    FOAuth->SetURL(ValorServicoWS(WebService(), kSecaoInter,
                                  FOAuth->Ambiente == tawsProducao ? u"Producao"_s : u"Sandbox"_s) +
                   u"/oauth/v2/token"_s);
    FOAuth->Payload = true;
}

bool TBoletoW_Inter_API::Pix() const {
    return FBoleto->Cedente().CedenteWS().IndicadorPix;
}

QString TBoletoW_Inter_API::CodigoSolicitacao() const {
    return FTitulo ? FTitulo->NossoNumeroCorrespondente : QString();
}

void TBoletoW_Inter_API::DefinirAuthorization() {
    FPAuthorization = u"Authorization: Bearer "_s + GerarTokenAutenticacao();
}

void TBoletoW_Inter_API::DefinirContentType() {
    FPContentType = u"application/json"_s;
}

QString TBoletoW_Inter_API::GerarTokenAutenticacao() {
    FOAuth->Payload = true;
    return TBoletoWSREST::GerarTokenAutenticacao();
}

void TBoletoW_Inter_API::DefinirParamOAuth() {
    const TVizeCedenteWS& c = FBoleto->Cedente().CedenteWS();
    // Encoded: the scope has blanks and the body is a form.
    FParamsOAuth = u"client_id=%1&client_secret=%2&scope=%3&grant_type=client_credentials"_s.arg(
        InterCodificar(c.ClientID), InterCodificar(c.ClientSecret), InterCodificar(c.Scope));
}

void TBoletoW_Inter_API::GerarHeader() {
    DefinirContentType();
    if (FTitulo) FPKeyUser.clear();
}

void TBoletoW_Inter_API::DefinirURL() {
    const TVizeWebService& ws = WebService();
    const bool pix = Pix();
    // The plain flavour has no sandbox address.
    const QString base =
        pix ? ValorServicoWS(ws, kSecaoInter, ws.Ambiente == tawsProducao ? u"Producao"_s : u"Sandbox"_s) +
                  u"/cobranca/v3"_s
            : ValorServicoWS(ws, kSecaoInter, u"Producao"_s) + u"/cobranca/v2"_s;
    const QString recurso = pix ? u"/cobrancas"_s : u"/boletos"_s;
    QString alvo;
    switch (ws.Operacao) {
    case tpInclui:
        FPURL = base + recurso;
        return;
    case tpConsulta:
        FPURL = base + recurso + u'?' + FiltroConsulta();
        return;
    case tpBaixa:
    case tpConsultaDetalhe:
        if (pix) {
            alvo = CodigoSolicitacao();
            if (alvo.isEmpty())
                throw qelt::Exception(u"Boleto PIX necessario informar codigoSolicitacao, Exemplo:\r\n"_s
                                      u"NossoNumeroCorrespondente := \"544f753e-76c2-7dd8-6094-cae7379d\""_s);
        } else {
            alvo = FTitulo ? PadLeft(FTitulo->NossoNumero(), 11, u'0').left(11) : QString();
        }
        FPURL = base + recurso + u'/' + alvo + (ws.Operacao == tpBaixa ? u"/cancelar"_s : QString());
        return;
    default:
        OperacaoNaoImplementada(ws.Operacao);
    }
}

QString TBoletoW_Inter_API::FiltroConsulta() const {
    const bool pix = Pix();
    const TVizeBoletoWSFiltroConsulta* f = WebService().Filtro();
    QStringList p;
    p << (pix ? u"paginacao.itensPorPagina"_s : u"itensPorPagina"_s) + u"=1000"_s;
    if (!f) return p.join(u'&');
    if (f->indiceContinuidade > 0)
        p << (pix ? u"paginacao.paginaAtual"_s : u"paginaAtual"_s) + u'=' +
                 QString::number(f->indiceContinuidade, 'g', 15);
    const QString ordemVencimento = pix ? u"DATA_VENCIMENTO"_s : u"DATAVENCIMENTO"_s;
    const QString ordemOutros = pix ? u"DATA_VENCIMENTO"_s : u"DATASITUACAO"_s;
    const QString aberto = pix ? u"A_RECEBER"_s : u"EMABERTO,VENCIDO"_s;
    auto grupo = [&p](const QString& filtro, const QString& situacao, const TVizeDataPeriodo& periodo,
                      const QString& ordem) {
        p << u"filtrarDataPor="_s + filtro << u"situacao="_s + situacao
          << u"dataInicial="_s + InterData(periodo.DataInicio)
          << u"dataFinal="_s + InterData(periodo.DataFinal) << u"ordenarPor="_s + ordem;
    };
    switch (f->indicadorSituacao) {
    case isbAberto:
        if (f->dataVencimento->DataInicio.isValid())
            grupo(u"VENCIMENTO"_s, f->boletoVencido == ibvSim ? (pix ? u"ATRASADO"_s : u"VENCIDO"_s) : aberto,
                  *f->dataVencimento, ordemVencimento);
        if (f->dataRegistro->DataInicio.isValid()) grupo(u"EMISSAO"_s, aberto, *f->dataRegistro, ordemOutros);
        break;
    case isbBaixado:
        grupo(pix ? u"PAGAMENTO"_s : u"SITUACAO"_s, pix ? u"RECEBIDO"_s : u"PAGO,CANCELADO"_s,
              *f->dataMovimento, ordemOutros);
        break;
    case isbCancelado:
        grupo(pix ? u"PAGAMENTO"_s : u"SITUACAO"_s, u"CANCELADO"_s, *f->dataMovimento, ordemOutros);
        break;
    case isbNenhum:
        break;
    }
    return p.join(u'&');
}

void TBoletoW_Inter_API::GerarDados() {
    DefinirURL();
    const TOperacao operacao = WebService().Operacao;
    FPDadosMsg.clear();
    switch (operacao) {
    case tpInclui:
        FMetodoHTTP = htPOST;
        if (FTitulo) FPDadosMsg = json::Compacto(CorpoInclusao());
        break;
    case tpBaixa: {
        FMetodoHTTP = htPOST;
        TJson o = TJson::object();
        json::Add(o, "motivoCancelamento",
                  Pix() && FTitulo ? u"Solicitado Pela Empresa"_s : u"PAGODIRETOAOCLIENTE"_s);
        FPDadosMsg = json::Compacto(o);
        break;
    }
    default:
        FMetodoHTTP = htGET;
        break;
    }
}

TJson TBoletoW_Inter_API::CorpoInclusao() {
    TVizeTitulo& t = *FTitulo;
    const bool pix = Pix();
    TJson o = TJson::object();
    json::Add(o, "seuNumero", t.SeuNumero);
    o["valorNominal"] = json::Reais(t.ValorDocumento());
    json::Add(o, "dataVencimento", InterData(t.Vencimento()));
    o["numDiasAgenda"] = t.DataLimitePagto.isValid() && t.DataLimitePagto > t.Vencimento()
                             ? t.Vencimento().daysTo(t.DataLimitePagto)
                             : 0;
    if (t.DataDesconto.isValid()) {
        TJson d = TJson::object();
        const qint64 dias = t.DataDesconto.daysTo(t.Vencimento());
        if (t.TipoDesconto == tdValorFixoAteDataInformada) {
            json::Add(d, "codigo", u"VALORFIXODATAINFORMADA"_s);
            d["valor"] = json::Reais(t.ValorDesconto);
            d["quantidadeDias"] = dias;
        } else if (t.TipoDesconto == tdPercentualAteDataInformada) {
            json::Add(d, "codigo", u"PERCENTUALDATAINFORMADA"_s);
            d["taxa"] = json::Reais(t.ValorDesconto);
            d["quantidadeDias"] = dias;
        }
        o["desconto"] = d;
    }
    if (t.ValorMoraJuros > 0) {
        if (t.CodigoMora().isEmpty()) {
            if (t.CodigoMoraJuros == cjValorDia)
                t.SetCodigoMora(u"1"_s);
            else if (t.CodigoMoraJuros == cjTaxaMensal)
                t.SetCodigoMora(u"2"_s);
            else if (t.CodigoMoraJuros == cjIsento)
                t.SetCodigoMora(u"3"_s);
        }
        bool ok = false;
        int codigo = t.CodigoMora().toInt(&ok);
        if (!ok) codigo = 3;
        TJson m = TJson::object();
        if (codigo == 1) {
            json::Add(m, pix ? "codigo" : "codigoMora", u"VALORDIA"_s);
            if (!pix) json::Add(m, "data", InterData(t.DataMoraJuros));
            m["valor"] = t.ValorMoraJuros;
            if (!pix) m["taxa"] = 0;
        } else if (codigo == 2) {
            json::Add(m, pix ? "codigo" : "codigoMora", u"TAXAMENSAL"_s);
            if (!pix) json::Add(m, "data", InterData(t.DataMoraJuros));
            m["taxa"] = t.ValorMoraJuros;
            if (!pix) m["valor"] = 0;
        } else if (codigo == 3 && !pix) {
            json::Add(m, "codigoMora", u"ISENTO"_s);
            m["taxa"] = 0;
            m["valor"] = 0;
        }
        o["mora"] = m;
    }
    if (t.DataMulta.isValid()) {
        TJson m = TJson::object();
        const bool fixa = t.PercentualMulta > 0 && t.MultaValorFixo;
        const bool percentual = t.PercentualMulta > 0 && !t.MultaValorFixo;
        if (fixa || percentual) {
            json::Add(m, pix ? "codigo" : "codigoMulta", fixa ? u"VALORFIXO"_s : u"PERCENTUAL"_s);
            if (!pix) json::Add(m, "data", InterData(t.DataMulta));
            m[fixa ? "valor" : "taxa"] = t.PercentualMulta;
            if (!pix) m[fixa ? "taxa" : "valor"] = 0;
        } else if (!pix) {
            json::Add(m, "codigoMulta", u"NAOTEMMULTA"_s);
            m["valor"] = 0;
            m["taxa"] = 0;
        }
        o["multa"] = m;
    }
    const TVizeSacado& s = t.Sacado;
    const QString documento = OnlyNumber(s.CNPJCPF);
    TJson p = TJson::object();
    json::Add(p, "cpfCnpj", documento);
    json::Add(p, "tipoPessoa", InterTipoPessoa(documento));
    json::Add(p, "nome", s.NomeSacado);
    json::Add(p, "endereco", s.Logradouro);
    json::Add(p, "numero", s.Numero);
    json::Add(p, "complemento", s.Complemento);
    json::Add(p, "bairro", s.Bairro);
    json::Add(p, "cep", OnlyNumber(s.CEP));
    json::Add(p, "cidade", s.Cidade);
    json::Add(p, "uf", s.UF);
    QString fone = OnlyNumber(s.Fone);
    if (fone.isEmpty()) fone = u"0"_s;
    if (fone.size() < 10) {
        json::Add(p, "telefone", fone);
    } else {
        json::Add(p, "ddd", fone.left(2));
        json::Add(p, "telefone", fone.mid(2));
    }
    json::Add(p, "email", s.Email);
    o["pagador"] = p;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    if (!a.CNPJCPF.isEmpty()) {
        const QString doc = OnlyNumber(a.CNPJCPF);
        TJson b = TJson::object();
        json::Add(b, "nome", a.NomeAvalista);
        json::Add(b, "cpfCnpj", doc);
        json::Add(b, "tipoPessoa", InterTipoPessoa(doc));
        json::Add(b, "cep", a.CEP);
        json::Add(b, "endereco", a.Logradouro);
        json::Add(b, "bairro", a.Bairro);
        json::Add(b, "cidade", a.Cidade);
        json::Add(b, "uf", a.UF);
        o["beneficiarioFinal"] = b;
    }
    return o;
}

bool TBoletoW_Inter_API::Enviar() {
    TVizeWebService& ws = WebService();
    // The follow-up below changes the operation: the configured one comes back in any case
    // (the next titles of the call are sent with it).
    const TOperacao configurada = ws.Operacao;
    struct TRestaurar {
        TVizeWebService& ws;
        TOperacao operacao;
        ~TRestaurar() { ws.Operacao = operacao; }
    } restaurar{ws, configurada};
    bool result = TBoletoWSREST::Enviar();
    if (Pix() && configurada == tpInclui && FTitulo) {
        const TJson o = json::LerObjeto(FRetornoWS);
        const QString codigo = json::Texto(o, "codigoSolicitacao");
        if (!codigo.isEmpty()) {
            FTitulo->NossoNumeroCorrespondente = codigo;
            ws.Operacao = tpConsultaDetalhe;
            GerarDados();
            result = TBoletoWSREST::Enviar();
        }
    }
    return result;
}

} // namespace qelt::collection::webservices

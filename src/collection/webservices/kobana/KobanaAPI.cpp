#include "collection/webservices/kobana/KobanaAPI.h"

#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/webservices/BoletoWSDispatcher.h"
#include "collection/webservices/CamposRestWS.h"
#include "collection/webservices/EnderecosBoletoWS.h"
#include "collection/webservices/kobana/KobanaClasses.h"
#include "platform/os/Relogio.h"

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using json::TJson;

namespace {

const QString kSecaoKobana = u"Kobana"_s;

[[maybe_unused]] const bool registradaKobana = [] {
    RegistrarIntegradoraWS(tibKobana,
                           {{},
                            0,
                            [](TBoletoWS* ws) { return std::make_unique<TBoletoW_Kobana>(ws); },
                            [](TVizeBoleto* b) { return std::make_unique<TRetornoEnvio_Kobana>(b); }});
    return true;
}();

bool OperacaoKobana(TOperacao operacao) {
    return operacao == tpInclui || operacao == tpAltera || operacao == tpBaixa || operacao == tpConsulta ||
           operacao == tpConsultaDetalhe;
}

QString EspecieKobana(const QString& especie) {
    static const QStringList siglas = {
        u"CH"_s,  u"DM"_s,  u"DMI"_s, u"DS"_s,  u"DSI"_s, u"DR"_s,  u"LC"_s,  u"NCC"_s, u"NCE"_s,
        u"NCI"_s, u"NCR"_s, u"NP"_s,  u"NPR"_s, u"TM"_s,  u"TS"_s,  u"NS"_s,  u"RC"_s,  u"FAT"_s,
        u"ND"_s,  u"AP"_s,  u"ME"_s,  u"PC"_s,  u"NF"_s,  u"DD"_s,  u"CPR"_s, u"CTR"_s, u"CSG"_s,
        u"EC"_s,  u"CPS"_s, u"WR"_s,  u"DP"_s,  u"CSR"_s, u"CAR"_s, u"ARE"_s, u"CC"_s,  u"BDP"_s,
        u"NPD"_s, u"DAE"_s, u"DAM"_s, u"DAU"_s, u"CCB"_s, u"FI"_s,  u"RD"_s,  u"DRI"_s, u"ECI"_s};
    for (qsizetype i = 0; i < siglas.size(); ++i)
        if (siglas[i].compare(especie.trimmed(), Qt::CaseInsensitive) == 0)
            return QString::number(i + 1).rightJustified(2, u'0');
    return u"99"_s;
}

} // namespace

TBoletoW_Kobana::TBoletoW_Kobana(TBoletoWS* ABoletoWS) : TBoletoWSRESTJson(ABoletoWS) {
    DefinirContentType();
}

QString TBoletoW_Kobana::Host() {
    const TVizeWebService& ws = WebService();
    FProducao = ws.Ambiente == tawsProducao;
    return HostServicoWS(ws, kSecaoKobana, FProducao ? tawsProducao : tawsHomologacao);
}

QString TBoletoW_Kobana::GerarRemessa() {
    // Refused before the account call: an operation the integrator lacks sends nothing.
    if (!OperacaoKobana(WebService().Operacao)) OperacaoNaoImplementada(WebService().Operacao);
    const TRetornoCarteira carteira(*FBoleto, Host());
    FIDCarteira = carteira.IDCarteira;
    FUIDConta = carteira.UIDConta;
    return TBoletoWSRESTJson::GerarRemessa();
}

bool TBoletoW_Kobana::Enviar() {
    if (WebService().Operacao == tpInclui && FTitulo) {
        const TConsultaBoleto consulta(*FBoleto, Host(), *FTitulo, FIDCarteira);
        if (consulta.EncontrouBoleto) {
            // Not sent again: the title's record says it is there, with the integrator's id.
            TVizeBoletoRetornoWS& R = FTitulo->RetornoWeb();
            const QString id = QString::number(consulta.IDBoleto);
            R.Header.Operacao = tpInclui;
            R.DadosRet.IDBoleto.IDBoleto = id;
            TVizeBoletoRejeicao& r =
                Rejeitar(R, u"409"_s, u"Boleto já registrado na Kobana (id %1)."_s.arg(id));
            r.Valor = id;
            FRetornoWS.clear();
            RetornoBanco()->FHTTPResultCode = 0;
            DoLog(u"Boleto já registrado na Kobana: id "_s + id, logSimples);
            return false;
        }
    }
    return TBoletoWSRESTJson::Enviar();
}

void TBoletoW_Kobana::DefinirAuthorization() {
    FPAuthorization = u"Authorization: Bearer "_s + FBoleto->Cedente().CedenteWS().ClientSecret;
}

void TBoletoW_Kobana::GerarHeader() {
    ClearHeaderParams();
    if (!FUIDConta.isEmpty()) AddHeaderParam(u"X_ACCOUNT_UID"_s, FUIDConta);
    DefinirContentType();
}

QString TBoletoW_Kobana::FiltroConsulta() const {
    // A title's lookup is always narrowed to it: without the filter it would name any boleto.
    if (!WebService().Filtro() && !FTitulo) return {};
    QStringList p;
    if (FTitulo) {
        QString numero = OnlyNumber(FTitulo->NossoNumero());
        if (!numero.isEmpty() && numero != u"00000000"_s) {
            while (numero.size() > 1 && numero.startsWith(u'0'))
                numero.remove(0, 1);
            p << u"our_number=%1"_s.arg(numero);
        }
        if (!OnlyNumber(FTitulo->Sacado.CNPJCPF).isEmpty())
            p << u"cnpj_cpf=%1"_s.arg(QString(FTitulo->Sacado.CNPJCPF).replace(u'/', u"%2F"_s));
    } else {
        p << u"updated_from=%1"_s.arg(DataISO(FBoletoWS->Relogio().Agora().date().addDays(-1)));
    }
    if (FIDCarteira != 0) p << u"bank_billet_account_id=%1"_s.arg(FIDCarteira);
    p << u"per_page=%1"_s.arg(u"50"_s);
    return p.join(u'&');
}

qint64 TBoletoW_Kobana::LocalizarIdBoleto() {
    TVizeWebService& ws = WebService();
    const QString corpo = FPDadosMsg;
    const TMetodoHTTP metodo = FMetodoHTTP;
    const TOperacao operacao = ws.Operacao;
    FPDadosMsg.clear();
    FMetodoHTTP = htGET;
    ws.Operacao = tpConsulta;
    QString resposta;
    try {
        TBoletoWSRESTJson::Enviar();
        resposta = FRetornoWS;
    } catch (...) {
        ws.Operacao = operacao;
        FPDadosMsg = corpo;
        FMetodoHTTP = metodo;
        throw;
    }
    const QString url = FPURL;
    FRetornoWS.clear();
    ws.Operacao = operacao;
    FPDadosMsg = corpo;
    FMetodoHTTP = metodo;
    const TJson lista = TJson::parse(resposta.toStdString(), nullptr, false);
    if (!lista.is_array()) {
        QStringList cabecalhos;
        for (const TParams& p : FHeaderParamsList)
            cabecalhos << p.prName + u": "_s + p.PrValue;
        throw qelt::Exception(
            u"Não foi possível validar o JSON de retorno para o método chamado: URL=%1 ԞRequisição=%2 "
            u"ϵHeaders:%3ϵBodyEnvio:%4ϵJSONRetornado:%5"_s.arg(url, u"GET"_s, cabecalhos.join(u"\r\n"_s),
                                                               QString(), resposta));
    }
    if (lista.empty() || !lista.front().is_object() || !lista.front().contains("id"))
        throw qelt::Exception(u"Não foi possível encontrar o ID do boleto"_s);
    return json::Inteiro(lista.front(), "id");
}

void TBoletoW_Kobana::DefinirURL() {
    const TOperacao operacao = WebService().Operacao;
    const QString base = Host() + u"/v1/bank_billets"_s;
    switch (operacao) {
    case tpInclui:
        FPURL = base;
        break;
    case tpAltera: {
        const QString id = QString::number(LocalizarIdBoleto());
        const bool pago = FTitulo && FTitulo->OcorrenciaOriginal.Tipo == toRemessaBaixaporPagtoDiretoCedente;
        FPURL = base + u'/' + id + (pago ? u"/pay"_s : QString());
        break;
    }
    case tpBaixa:
        FPURL = base + u'/' + QString::number(LocalizarIdBoleto()) + u"/cancel"_s;
        break;
    case tpConsulta:
        FPURL = base + u'?' + FiltroConsulta();
        break;
    case tpConsultaDetalhe:
        FPURL = base + u'/' + QString::number(LocalizarIdBoleto());
        break;
    default:
        OperacaoNaoImplementada(operacao);
    }
}

void TBoletoW_Kobana::GerarDados() {
    const TOperacao operacao = WebService().Operacao;
    FPDadosMsg.clear();
    switch (operacao) {
    case tpInclui:
        FMetodoHTTP = htPOST;
        if (FTitulo) FPDadosMsg = CorpoInclusao();
        break;
    case tpAltera:
        FMetodoHTTP = htPUT;
        if (FTitulo) FPDadosMsg = json::Compacto(CorpoAlteracao());
        break;
    case tpBaixa:
        FMetodoHTTP = htPUT;
        break;
    case tpConsulta:
    case tpConsultaDetalhe:
        FMetodoHTTP = htGET;
        break;
    default:
        OperacaoNaoImplementada(operacao);
    }
}

QString TBoletoW_Kobana::CorpoInclusao() const {
    const TVizeTitulo& t = *FTitulo;
    const TVizeCedente& cedente = FBoleto->Cedente();
    const TVizeSacado& s = t.Sacado;
    TBankBillet b;
    b.bank_billet_account_id = FIDCarteira;
    b.amount = t.ValorDocumento();
    b.expire_at = t.Vencimento();
    b.interest_type = 0;
    b.interest_days_type = t.TipoDiasNegativacao() == diUteis ? 1 : 0;
    b.fine_type = t.PercentualMulta > 0 ? 2 : 0;
    switch (t.CaracTitulo) {
    case tcVinculada:
        b.charge_type = 2;
        break;
    case tcCaucionada:
        b.charge_type = 3;
        break;
    case tcDescontada:
        b.charge_type = 4;
        break;
    case tcVendor:
        b.charge_type = 5;
        break;
    default:
        b.charge_type = 1;
        break;
    }
    b.dispatch_type = t.CarteiraEnvio == tceBanco ? 2 : t.CarteiraEnvio == tceBancoEmail ? 3 : 1;
    b.document_type = EspecieKobana(t.EspecieDoc);
    b.acceptance = t.Aceite == atSim ? u"A"_s : u"N"_s;
    b.instructions_mode = 1;
    b.customer_person_name = s.NomeSacado;
    b.customer_cnpj_cpf = s.CNPJCPF;
    b.customer_state = s.UF;
    b.customer_city_name = s.Cidade;
    b.customer_zipcode = s.CEP;
    b.customer_address = s.Logradouro;
    b.customer_address_complement = s.Complemento;
    b.customer_address_number = s.Numero;
    b.customer_neighborhood = s.Bairro;
    b.customer_email = s.Email;
    b.customer_email_cc = s.Email;
    b.our_number = const_cast<TVizeTitulo&>(t).NossoNumero();
    for (const QString& linha : t.Mensagem)
        b.instructions += linha + u"\r\n"_s;
    b.document_date = t.DataDocumento;
    b.document_number = t.NumeroDocumento;
    if (cedente.CedenteWS().IndicadorPix) b.pix_txid = cedente.PIX.Chave;
    b.prevent_pix = false;
    b.prevent_registration = FBoleto->Homologacao;
    return b.ToJsonString();
}

TJson TBoletoW_Kobana::CorpoAlteracao() const {
    const TVizeTitulo& t = *FTitulo;
    TJson o = TJson::object();
    switch (t.OcorrenciaOriginal.Tipo) {
    case toRemessaOutrasAlteracoes: {
        if (t.ValorDocumento() > 0) o["amount"] = t.ValorDocumento();
        if (t.Vencimento().isValid()) json::Add(o, "expire_at", DataISO(t.Vencimento()));
        if (t.DiasDeProtesto() > 0) o["days_for_sue"] = t.DiasDeProtesto();
        QString instrucoes;
        for (const QString* i : {&t.Instrucao1, &t.Instrucao2, &t.Instrucao3, &t.Instrucao4, &t.Instrucao5})
            instrucoes += *i + u"\r\n"_s;
        json::Add(o, "instructions", instrucoes);
        if (t.ValorAbatimento > 0) o["reduction_amount"] = t.ValorAbatimento;
        break;
    }
    case toRemessaBaixaporPagtoDiretoCedente:
        if (t.ValorPago > 0) o["paid_amount"] = t.ValorPago;
        if (t.DataCredito.isValid()) json::Add(o, "paid_at", DataISO(t.DataCredito));
        break;
    default:
        break;
    }
    return o;
}

// Answers.

namespace {

void LerPagadorKobana(TVizeBoletoSacadoRet& S, const TBankBilletRetJSON& b) {
    S.NomeSacado = b.customer_person_name;
    S.Cidade = b.customer_city_name;
    S.UF = b.customer_state;
    S.Bairro = b.customer_neighborhood;
    S.CEP = b.customer_zipcode;
    S.Numero = b.customer_address_number;
    S.Complemento = b.customer_address_complement;
    S.Logradouro = b.customer_address;
    S.CNPJCPF = b.customer_cnpj_cpf;
}

} // namespace

bool TRetornoEnvio_Kobana::LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) {
    TVizeBoletoRetornoWS& R = *ARetornoWS;
    const TOperacao operacao = FVizeBoleto->Configuracoes().WebService().Operacao;
    R.HTTPResultCode = FHTTPResultCode;
    R.JSONEnvio = FEnvWS;
    R.Header.Operacao = operacao;
    if (FHTTPResultCode == 204 && operacao == tpConsultaDetalhe) {
        FHTTPResultCode = 400;
        TVizeBoletoRejeicao& r =
            Rejeitar(R, u"400"_s, u"A requisição foi processada com êxito e não está retornando conteúdo."_s);
        r.Ocorrencia = u"204"_s;
        return false;
    }
    if (FRetWS.trimmed().isEmpty()) return true;
    try {
        if (FHTTPResultCode > 299) {
            TVizeBoletoRejeicao* r = R.CriarRejeicaoLista();
            const TJson o = TJson::parse(FRetWS.toStdString());
            if (FHTTPResultCode >= 400 && FHTTPResultCode <= 404) {
                const TJson& erros = json::Lista(o, "errors");
                const TJson primeiro = erros.empty() ? TJson::object() : erros.front();
                r->Codigo = json::Texto(primeiro, "code");
                r->Ocorrencia = json::Texto(primeiro, "title");
                r->Mensagem = json::Texto(primeiro, "detail");
            } else if (FHTTPResultCode == 500) {
                if (o.is_object() && o.contains("error")) {
                    r->Codigo = u"500"_s;
                    r->Mensagem = json::Texto(o, "error");
                }
            } else {
                r->Codigo = QString::number(FHTTPResultCode);
                r->Ocorrencia = u"Retorno mensagem de erro não tratado."_s;
                r->Mensagem = u"JSON: "_s + FRetWS;
            }
            return false;
        }
        const TJson o = json::LerObjeto(FRetWS);
        R.JSON = json::Compacto(o);
        TVizeBoletoIDBoleto& id = R.DadosRet.IDBoleto;
        TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
        auto identificacao = [&] {
            id.CodBarras = json::Texto(o, "barcode");
            id.LinhaDig = json::Texto(o, "line");
            id.NossoNum = json::Texto(o, "processed_our_number");
            T.CodBarras = id.CodBarras;
            T.LinhaDig = id.LinhaDig;
        };
        if (operacao == tpInclui) {
            identificacao();
            T.NossoNumero = json::Texto(o, "processed_our_number");
            T.Vencimento = DataPorPosicao(o, "expire_at");
            T.EspecieDoc = json::Texto(o, "document_type_label");
            T.DataDocumento = DataPorPosicao(o, "document_date");
            T.ValorDocumento = json::Numero(o, "amount");
            T.ValorDesconto = json::Numero(o, "discount_value");
            T.NumeroDocumento = json::Texto(o, "document_number");
            T.SeuNumero = T.NumeroDocumento.trimmed();
        } else if (operacao == tpConsultaDetalhe) {
            id.IDBoleto = json::Texto(o, "id");
            identificacao();
            R.indicadorContinuidade = false;
            T.NossoNumero = id.NossoNum;
            T.Vencimento = DataPorPosicao(o, "expire_at");
            T.ValorDocumento = json::Numero(o, "amount");
            T.EspecieDoc = json::Texto(o, "document_type_label");
            T.Contrato = json::Texto(o, "bank_billet_account_id");
            switch (json::Inteiro(o, "fine_type")) {
            case 0:
                T.CodigoMulta = cmIsento;
                break;
            case 1:
                T.CodigoMulta = cmPercentual;
                T.PercentualMulta = json::Numero(o, "fine_percentage");
                T.MultaValorFixo = false;
                break;
            case 2:
                T.CodigoMulta = cmValorFixo;
                T.ValorMulta = json::Numero(o, "fine_value");
                T.MultaValorFixo = true;
                break;
            default:
                break;
            }
            T.NumeroDocumento = json::Texto(o, "document_number").trimmed();
            T.SeuNumero = T.NumeroDocumento;
            T.DataRegistro = DataPorPosicao(o, "created_at");
            T.DataCredito = DataPorPosicao(o, "paid_at");
            T.EstadoTituloCobranca = json::Texto(o, "status");
            const QString estado = T.EstadoTituloCobranca.toUpper();
            if (estado == u"OPENED"_s)
                T.CodigoEstadoTituloCobranca = u"1"_s;
            else if (estado == u"VERIFICAR"_s || estado == u"CANCELED"_s)
                T.CodigoEstadoTituloCobranca = u"7"_s;
            else if (estado == u"PAID"_s)
                T.CodigoEstadoTituloCobranca = u"6"_s;
            T.ValorPago = json::Numero(o, "paid_amount");
            TBankBilletRetJSON b;
            b.customer_person_name = json::Texto(o, "customer_person_name");
            b.customer_city_name = json::Texto(o, "customer_city_name");
            b.customer_state = json::Texto(o, "customer_state");
            b.customer_neighborhood = json::Texto(o, "customer_neighborhood");
            b.customer_zipcode = json::Texto(o, "customer_zipcode");
            b.customer_address_number = json::Texto(o, "customer_address_number");
            b.customer_address_complement = json::Texto(o, "customer_address_complement");
            b.customer_address = json::Texto(o, "customer_address");
            b.customer_cnpj_cpf = json::Texto(o, "customer_cnpj_cpf");
            LerPagadorKobana(T.Sacado, b);
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool TRetornoEnvio_Kobana::LerListaRetorno() {
    if (FRetWS.trimmed().isEmpty()) return true;
    try {
        const std::unique_ptr<TBankBilletRetJSONList> lista = TBankBilletRetJSONList::FromJsonString(FRetWS);
        for (const auto& b : lista->FList) {
            TVizeBoletoRetornoWS& R = *FVizeBoleto->CriarRetornoWebNaLista();
            TVizeBoletoIDBoleto& id = R.DadosRet.IDBoleto;
            TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
            id.IDBoleto = QString::number(b->id);
            id.CodBarras = b->barcode;
            id.LinhaDig = b->line;
            id.NossoNum = b->processed_our_number;
            R.indicadorContinuidade = false;
            CopiarIdParaTituloRet(R);
            T.Vencimento = b->expire_at;
            T.ValorDocumento = T.ValorAtual = b->amount;
            T.ValorPago = b->paid_amount;
            T.NumeroDocumento = b->document_number;
            T.SeuNumero = b->document_number.trimmed();
            T.DataRegistro = b->issued_at.date();
            T.DataMovimento = b->updated_at.date();
            LerPagadorKobana(T.Sacado, *b);
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace qelt::collection::webservices

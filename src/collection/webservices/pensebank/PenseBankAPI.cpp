#include "collection/webservices/pensebank/PenseBankAPI.h"

#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/webservices/BoletoWSDispatcher.h"
#include "collection/webservices/CamposRestWS.h"
#include "collection/webservices/EnderecosBoletoWS.h"
#include "collection/webservices/brasil/BancoBrasilAPI.h"

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using json::TJson;

QELT_REGISTRAR_BANCO_WS(TBoletoW_PenseBank_API, TRetornoEnvio_PenseBank_API, {cobPenseBankAPI});

namespace {

const QString kSecaoPenseBank = u"PenseBank"_s;

QString DataPense(const QDate& d) {
    return d.toString(u"dd/MM/yyyy"_s);
}

bool NegativacaoPense(TVizeTipoOcorrencia tipo) {
    return tipo == toRemessaNegativacaoSerasa || tipo == toRemessaExcluirNegativacaoSerasaBaixar ||
           tipo == toRemessaPedidoNegativacao || tipo == toRemessaExcluirNegativacaoBaixar;
}

// A number the API requires: a text without one cannot be sent.
qint64 InteiroPense(const QString& texto) {
    bool ok = false;
    const qint64 v = texto.toLongLong(&ok);
    if (!ok) throw qelt::Exception(u"'%1' não é um valor inteiro válido"_s.arg(texto));
    return v;
}

} // namespace

TBoletoW_PenseBank_API::TBoletoW_PenseBank_API(TBoletoWS* ABoletoWS) : TBoletoWSRESTJson(ABoletoWS) {}

QString TBoletoW_PenseBank_API::GerarTokenAutenticacao() {
    // The key is the configured ClientID itself: nothing is exchanged.
    return FOAuth->ClientID();
}

void TBoletoW_PenseBank_API::GerarHeader() {
    DefinirContentType();
    if (!FTitulo) return;
    // KeyUser is a whole header line; a text that is no "name: value" would break the request.
    const QString chave = FBoleto->Cedente().CedenteWS().KeyUser;
    FPKeyUser = chave.contains(u':') ? chave : QString();
}

QString TBoletoW_PenseBank_API::CampoNossoNumero() const {
    return FTitulo ? FBoleto->Banco().MontarCampoNossoNumero(FTitulo) : QString();
}

void TBoletoW_PenseBank_API::DefinirURL() {
    const TVizeWebService& ws = WebService();
    const QString host =
        HostServicoWS(ws, kSecaoPenseBank, ws.Ambiente == tawsProducao ? tawsProducao : tawsHomologacao);
    QString caminho;
    switch (ws.Operacao) {
    case tpInclui:
        caminho = u"/Boleto"_s;
        break;
    case tpAltera: {
        const TVizeTipoOcorrencia tipo = FTitulo ? FTitulo->OcorrenciaOriginal.Tipo : toRemessaRegistrar;
        if (tipo == toRemessaAlterarVencimento)
            caminho = u"/BoletoProrrogacao"_s;
        else if (tipo == toRemessaProtestar)
            caminho = u"/BoletoProtesto"_s;
        else if (NegativacaoPense(tipo))
            caminho = u"/BoletoNegativacao"_s;
        break;
    }
    case tpBaixa:
        caminho = u"/BoletoBaixa"_s;
        break;
    case tpCancelar:
        caminho = u"/BoletoCancelamento"_s;
        break;
    case tpConsulta:
        caminho = u"/BoletoConsulta"_s;
        break;
    case tpConsultaDetalhe:
        caminho = u"/BoletoConsultaLista"_s;
        break;
    default:
        OperacaoNaoImplementada(ws.Operacao);
    }
    FPURL = host + caminho;
}

void TBoletoW_PenseBank_API::GerarDados() {
    const TOperacao operacao = WebService().Operacao;
    FPDadosMsg.clear();
    auto identificacao = [this] {
        TJson o = TJson::object();
        json::Add(o, "idboleto", FTitulo->NumeroDocumento);
        json::Add(o, "numeroTituloCliente", CampoNossoNumero());
        return o;
    };
    switch (operacao) {
    case tpInclui:
        FMetodoHTTP = htPOST;
        if (FTitulo) FPDadosMsg = json::Compacto(CorpoInclusao());
        break;
    case tpAltera:
        FMetodoHTTP = htPOST;
        if (FTitulo) FPDadosMsg = json::Compacto(CorpoAlteracao());
        break;
    case tpBaixa:
    case tpCancelar:
        FMetodoHTTP = htPOST;
        if (FTitulo) FPDadosMsg = json::Compacto(identificacao());
        break;
    case tpConsulta:
        FMetodoHTTP = htGET;
        if (FTitulo) FPDadosMsg = json::Compacto(CorpoConsulta());
        break;
    case tpConsultaDetalhe:
        FMetodoHTTP = htGET;
        break;
    default:
        OperacaoNaoImplementada(operacao);
    }
}

TJson TBoletoW_PenseBank_API::CorpoConsulta() {
    const TVizeTitulo& t = *FTitulo;
    const QString id = t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero;
    const QString nosso = t.NossoNumeroArmazenado();
    const int largura =
        FBoleto->Banco().CalcularTamMaximoNossoNumero(t.Carteira(), nosso, FBoleto->Cedente().Convenio);
    TJson o = TJson::object();
    if (!id.isEmpty() &&
        (nosso.isEmpty() || nosso == u"0"_s || nosso == nosso.rightJustified(largura, u'0'))) {
        json::Add(o, "idexterno", id);
    } else {
        json::Add(o, "idboleto", id);
        json::Add(o, "numeroTituloCliente", CampoNossoNumero());
    }
    return o;
}

TJson TBoletoW_PenseBank_API::CorpoAlteracao() {
    const TVizeTitulo& t = *FTitulo;
    TJson o = TJson::object();
    auto ident = [&] {
        json::Add(o, "idboleto", t.NumeroDocumento);
        json::Add(o, "numeroTituloCliente", CampoNossoNumero());
    };
    switch (t.OcorrenciaOriginal.Tipo) {
    case toRemessaAlterarVencimento:
        if (t.Vencimento().isValid()) {
            json::Add(o, "idboleto", t.NumeroDocumento);
            json::Add(o, "dataVencimento", DataPense(t.Vencimento()));
            json::Add(o, "numeroTituloCliente", CampoNossoNumero());
        }
        break;
    case toRemessaProtestar:
        if (t.DiasDeProtesto() > 0) {
            ident();
            o["quantidadeDiasProtesto"] = t.DiasDeProtesto();
        }
        break;
    case toRemessaNegativacaoSerasa:
        ident();
        o["quantidadeDiasNegativacao"] = t.DiasDeNegativacao();
        o["tipoNegativacao"] = 2;
        break;
    case toRemessaExcluirNegativacaoSerasaBaixar:
        ident();
        o["tipoNegativacao"] = 4;
        break;
    case toRemessaPedidoNegativacao:
        ident();
        o["quantidadeDiasNegativacao"] = t.DiasDeNegativacao();
        o["tipoNegativacao"] = 1;
        break;
    case toRemessaExcluirNegativacaoBaixar:
        ident();
        o["tipoNegativacao"] = 3;
        break;
    default:
        break;
    }
    return o;
}

TJson TBoletoW_PenseBank_API::CorpoInclusao() {
    TVizeTitulo& t = *FTitulo;
    const TVizeCedenteWS& ws = FBoleto->Cedente().CedenteWS();
    TJson o = TJson::object();
    json::Add(o, "idexterno", t.SeuNumero);
    json::Add(o, "dataEmissao", DataPense(t.DataDocumento));
    json::Add(o, "dataVencimento", DataPense(t.Vencimento()));
    o["valorOriginal"] = t.ValorDocumento();
    o["valorAbatimento"] = t.ValorAbatimento;
    if (t.DataProtesto().isValid()) o["quantidadeDiasProtesto"] = t.Vencimento().daysTo(t.DataProtesto());
    if (t.DiasDeNegativacao() > 0) {
        o["quantidadeDiasNegativacao"] = t.DiasDeNegativacao();
        o["orgaoNegativador"] = InteiroOu(t.OrgaoNegativador, 0);
    }
    json::Add(o, "indicadorAceiteTituloVencido", t.DataLimitePagto.isValid() ? u"S"_s : u"N"_s);
    o["numeroDiasLimiteRecebimento"] =
        t.DataLimitePagto.isValid() ? t.Vencimento().daysTo(t.DataLimitePagto) : 0;
    json::Add(o, "codigoAceite", t.Aceite == atSim ? u"A"_s : u"N"_s);
    o["codigoTipoTitulo"] = CodigoTipoTituloBB(t.EspecieDoc);
    json::Add(o, "descricaoTipoTitulo", t.EspecieDoc);
    if (t.TipoPagamento == tpAceita_Qualquer_Valor)
        json::Add(o, "indicadorPermissaoRecebimentoParcial", u"S"_s);
    QString campo;
    for (const QChar c : t.NumeroDocumento.toUpper())
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' ' || c == u'-' || c == u'.')
            campo += c;
    json::Add(o, "campoUtilizacaoBeneficiario", campo.left(30).trimmed());
    json::Add(o, "numeroTituloBeneficiario",
              (t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero).toUpper().trimmed().left(15));
    json::Add(o, "mensagemBloquetoOcorrencia", t.Mensagem.join(u"\r\n"_s).trimmed().left(105).toUpper());
    if (t.DataDesconto.isValid()) {
        TJson d = TJson::object();
        d["tipo"] = int(t.TipoDesconto);
        json::Add(d, "dataExpiracao", json::DataPontos(t.DataDesconto));
        if (t.TipoDesconto == tdValorFixoAteDataInformada)
            d["valor"] = t.ValorDesconto;
        else if (t.TipoDesconto == tdPercentualAteDataInformada)
            d["porcentagem"] = t.ValorDesconto;
        o["desconto"] = d;
    }
    if (t.ValorMoraJuros > 0) {
        const qint64 tipo = InteiroOu(t.CodigoMora(), 3);
        TJson j = TJson::object();
        j["tipo"] = tipo;
        if (tipo == 1) j["valor"] = t.ValorMoraJuros;
        if (tipo == 2) j["porcentagem"] = t.ValorMoraJuros;
        o["jurosMora"] = j;
    }
    if (t.DataMulta.isValid()) {
        const int tipo = t.PercentualMulta > 0 ? (t.MultaValorFixo ? 1 : 2) : 3;
        TJson m = TJson::object();
        m["tipo"] = tipo;
        if (tipo != 3) json::Add(m, "data", json::DataPontos(t.DataMulta));
        if (tipo == 1) m["valor"] = t.PercentualMulta;
        if (tipo == 2) m["porcentagem"] = t.PercentualMulta;
        o["multa"] = m;
    }
    const TVizeSacado& s = t.Sacado;
    const QString doc = OnlyNumber(s.CNPJCPF);
    TJson p = TJson::object();
    p["tipoInscricao"] = doc.size() == 11 ? 1 : 2;
    json::Add(p, "numeroInscricao", doc);
    json::Add(p, "nome", s.NomeSacado);
    json::Add(p, "endereco", s.Logradouro + u' ' + s.Numero);
    p["cep"] = InteiroPense(OnlyNumber(s.CEP));
    json::Add(p, "cidade", s.Cidade);
    json::Add(p, "bairro", s.Bairro);
    json::Add(p, "uf", s.UF);
    json::Add(p, "telefone", s.Fone);
    json::Add(p, "email", s.Email);
    o["pagador"] = p;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    if (!a.CNPJCPF.isEmpty()) {
        const QString docA = OnlyNumber(a.CNPJCPF);
        TJson b = TJson::object();
        b["tipoInscricao"] = docA.size() == 11 ? 1 : 2;
        b["numeroInscricao"] = InteiroOu(docA, 0);
        json::Add(b, "nome", a.NomeAvalista);
        o["beneficiarioFinal"] = b;
    }
    json::Add(o, "cnpjSh", ws.KeyUser);
    o["pix"] = ws.IndicadorPix;
    o["emailGeracao"] = ws.IndicadorEmail;
    o["sms"] = ws.IndicadorSMS;
    o["fatura"] = false;
    return o;
}

// Answers.

namespace {

// The text after an "ERRO:" prefix, trimmed; any other text unchanged.
QString SemPrefixoErroPense(const QString& texto) {
    const QString t = texto.trimmed();
    return t.startsWith(u"ERRO:"_s) ? t.mid(5).trimmed() : texto;
}

QDate DataLocalPense(const QString& texto) {
    const QString t = texto.trimmed();
    QDate d = QDate::fromString(t.left(10), u"dd/MM/yyyy"_s);
    if (!d.isValid()) d = DataPorPosicao(t);
    return d;
}

// Rejections of an error answer; `statusFinal` adds the "statusCode"/"error" one the title
// answer takes on the "errors" way.
void RejeicoesPenseBank(TVizeBoletoRetornoWS& R, const TJson& o, int status, bool statusFinal) {
    const QString mensagem = json::Texto(o, "message");
    if (!mensagem.isEmpty()) {
        Rejeitar(R, QString::number(status), mensagem);
        return;
    }
    const TJson& erros = json::Lista(o, "erros");
    if (!erros.empty()) {
        for (const TJson& e : erros)
            Rejeitar(R, json::Texto(e, "codigo"), json::Texto(e, "mensagem"));
        return;
    }
    const TJson& errors = json::Lista(o, "errors");
    for (const TJson& e : errors)
        Rejeitar(R, json::Texto(e, "code"), json::Texto(e, "message"));
    if (statusFinal && (errors.empty() || (json::Texto(errors.back(), "code").isEmpty() &&
                                           json::Texto(errors.back(), "message").isEmpty())))
        Rejeitar(R, json::Texto(o, "statusCode"), json::Texto(o, "error"));
}

QString Ultimos10Pense(const QString& texto) {
    return texto.right(10);
}

} // namespace

bool TRetornoEnvio_PenseBank_API::LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) {
    TVizeBoletoRetornoWS& R = *ARetornoWS;
    const TOperacao operacao = FVizeBoleto->Configuracoes().WebService().Operacao;
    R.HTTPResultCode = FHTTPResultCode;
    R.JSONEnvio = FEnvWS;
    R.Header.Operacao = operacao;
    if (FRetWS.isEmpty()) return true;
    FRetWS = SemPrefixoErroPense(FRetWS);
    const TJson o = json::LerObjeto(FRetWS);
    R.MsgRetorno = FRetWS;
    R.JSON = json::Compacto(o);
    try {
        if (FHTTPResultCode >= 400) RejeicoesPenseBank(R, o, FHTTPResultCode, true);
        if (R.ListaRejeicao().Count() > 0) return true;
        const TJson& m = json::Objeto(o, "message");
        TVizeBoletoIDBoleto& id = R.DadosRet.IDBoleto;
        TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
        if (operacao == tpInclui) {
            id.CodBarras = json::Texto(m, "codigoBarraNumerico");
            id.LinhaDig = json::Texto(m, "linhaDigitavel");
            id.NossoNum = Ultimos10Pense(json::Texto(m, "numeroTituloCliente"));
            id.IDBoleto = QString::number(json::Inteiro(m, "idboleto"));
            id.URL = json::Texto(m, "url_boleto");
            id.URLPDF = json::Texto(m, "url_pdf");
            T.TxId = json::Texto(m, "pixHash");
            T.EMV = json::Texto(m, "pixQrCode");
            CopiarIdParaTituloRet(R);
            T.SeuNumero = json::Texto(m, "idexterno");
        } else if (operacao == tpConsulta || operacao == tpConsultaDetalhe) {
            id.IDBoleto = json::Texto(m, "idboleto");
            id.CodBarras = json::Texto(m, "codigoBarraNumerico");
            id.LinhaDig = json::Texto(m, "codigoLinhaDigitavel");
            id.NossoNum = Ultimos10Pense(json::Texto(m, "numeroTituloCliente"));
            T.NumeroDocumento = json::Texto(m, "numeroTituloBeneficiario");
            T.EstadoTituloCobranca = json::Texto(m, "situacaoEstadoTituloCobranca");
            T.ValorPago = json::Numero(m, "valorPagoSacado");
            T.ValorMoraJuros = json::Numero(m, "valorJuroMoraRecebido");
            T.CodigoMulta = cmPercentual;
            T.DataMulta = DataLocalPense(json::Texto(m, "dataMultaTitulo"));
            T.ValorMulta = json::Numero(m, "valorMultaRecebido");
            T.PercentualMulta = json::Numero(m, "percentualMultaTitulo");
            T.ValorDesconto = json::Numero(m, "valorDescontoUtilizado");
            T.DataBaixa = DataLocalPense(json::Texto(m, "dataRecebimentoTitulo"));
            id.URL = json::Texto(m, "url_boleto");
            T.TxId = json::Texto(m, "pix_hash");
            T.SeuNumero = json::Texto(m, "idExterno");
            R.indicadorContinuidade = false;
            CopiarIdParaTituloRet(R);
            T.Vencimento = DataLocalPense(json::Texto(m, "dataVencimentoTituloCobranca"));
            if (!T.Vencimento.isValid()) return false;
            T.ValorDocumento = T.ValorAtual = json::Numero(m, "valorOriginalTituloCobranca");
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool TRetornoEnvio_PenseBank_API::RetornoEnvio(int AIndex) {
    if (FVizeBoleto->ListadeBoletos().Count() == 0) return LerListaRetorno();
    FVizeTitulo = FVizeBoleto->ListadeBoletos()[AIndex];
    const bool result = LerRetorno(&FVizeTitulo->RetornoWeb());
    FVizeTitulo->QrCode();
    return result;
}

bool TRetornoEnvio_PenseBank_API::LerListaRetorno() {
    TVizeBoletoRetornoWS* R = FVizeBoleto->CriarRetornoWebNaLista();
    R->HTTPResultCode = FHTTPResultCode;
    R->JSONEnvio = FEnvWS;
    if (FRetWS.isEmpty()) {
        RejeitarSemResposta(*R, FHTTPResultCode, QString());
        return true;
    }
    R->JSON = FRetWS;
    FRetWS = SemPrefixoErroPense(FRetWS);
    const TJson o = json::LerObjeto(FRetWS);
    try {
        if (FHTTPResultCode >= 400 && FHTTPResultCode != 404)
            RejeicoesPenseBank(*R, o, FHTTPResultCode, false);
        if (R->ListaRejeicao().Count() > 0) return true;
        bool primeiro = true;
        for (const TJson& b : json::Lista(o, "boletos")) {
            TVizeBoletoRetornoWS* registro = primeiro ? R : FVizeBoleto->CriarRetornoWebNaLista();
            primeiro = false;
            TVizeBoletoIDBoleto& id = registro->DadosRet.IDBoleto;
            TVizeBoletoTituloRet& T = registro->DadosRet.TituloRet;
            id.IDBoleto = QString::number(json::Inteiro(b, "idboleto"));
            id.CodBarras.clear();
            id.NossoNum.clear();
            id.LinhaDig = json::Texto(b, "codigoLinhaDigitavel");
            registro->indicadorContinuidade = false;
            CopiarIdParaTituloRet(*registro);
            T.Vencimento = DataLocalPense(json::Texto(b, "dataVencimentoTituloCobranca"));
            if (!T.Vencimento.isValid()) return false;
            T.ValorDocumento = T.ValorAtual = json::Numero(b, "valorOriginalTituloCobranca");
            const QString situacao = json::Texto(b, "situacaoEstadoTituloCobranca");
            if (situacao == u"LIQUIDADO"_s || situacao == u"BAIXADO POR SOLICITACAO"_s)
                T.ValorPago = json::Numero(b, "valor");
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace qelt::collection::webservices

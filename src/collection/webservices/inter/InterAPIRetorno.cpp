#include "collection/Boleto.h"
#include "collection/webservices/RetornosBoletoWS.h"
#include "collection/webservices/inter/InterAPI.h"

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using json::TJson;

namespace {

void InterCopiarId(TVizeBoletoRetornoWS& R) {
    TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
    T.CodBarras = R.DadosRet.IDBoleto.CodBarras;
    T.LinhaDig = R.DadosRet.IDBoleto.LinhaDig;
}

void InterLerId(TVizeBoletoRetornoWS& R, const TJson& o) {
    TVizeBoletoIDBoleto& id = R.DadosRet.IDBoleto;
    id.CodBarras = json::Texto(o, "codigoBarras");
    id.LinhaDig = json::Texto(o, "linhaDigitavel");
    id.NossoNum = json::Texto(o, "nossoNumero");
}

void InterJuros(TVizeBoletoTituloRet& T, const TJson& m, bool datas) {
    const QString codigo = json::Texto(m, "codigo");
    if (codigo == u"TAXAMENSAL") {
        T.CodigoMoraJuros = cjTaxaMensal;
        T.ValorMoraJuros = json::Moeda(m, "taxa");
    } else if (codigo == u"VALORDIA") {
        T.CodigoMoraJuros = cjValorDia;
        T.ValorMoraJuros = json::Moeda(m, "valor");
    } else {
        T.CodigoMoraJuros = cjIsento;
        T.ValorMoraJuros = 0;
        return;
    }
    if (datas) T.DataMoraJuros = json::DataAMD(m, "data");
}

void InterMulta(TVizeBoletoTituloRet& T, const TJson& m, bool datas) {
    const QString codigo = json::Texto(m, "codigo");
    if (codigo == u"PERCENTUAL") {
        T.PercentualMulta = json::Numero(m, "taxa");
        T.MultaValorFixo = false;
    } else if (codigo == u"VALORFIXO") {
        T.PercentualMulta = json::Numero(m, "valor");
        T.MultaValorFixo = true;
        T.ValorMulta = json::Reais(T.PercentualMulta);
    } else {
        T.PercentualMulta = 0;
        T.ValorMulta = 0;
        T.MultaValorFixo = false;
        return;
    }
    if (datas) T.DataMulta = json::DataAMD(m, "data");
}

void InterDesconto(TVizeBoletoTituloRet& T, const TJson& d, bool datas) {
    const QString codigo = json::Texto(d, "codigo");
    if (codigo == u"VALORFIXODATAINFORMADA") {
        T.ValorDesconto = json::Moeda(d, "valor");
        T.CodigoDesconto = cdValorFixo;
    } else if (codigo == u"PERCENTUALDATAINFORMADA") {
        T.ValorDesconto = json::Moeda(d, "taxa");
        T.CodigoDesconto = cdPercentual;
    } else {
        T.ValorDesconto = 0;
        T.CodigoDesconto = cdSemDesconto;
        return;
    }
    if (datas) T.DataDesconto = json::DataAMD(d, "data");
}

void InterPagador(TVizeBoletoSacadoRet& S, const TJson& p, const char* logradouro) {
    S.NomeSacado = json::Texto(p, "nome");
    S.Cidade = json::Texto(p, "cidade");
    S.UF = json::Texto(p, "uf");
    S.Bairro = json::Texto(p, "bairro");
    S.CEP = json::Texto(p, "cep");
    S.Numero = json::Texto(p, "numero");
    S.Logradouro = json::Texto(p, logradouro);
    S.CNPJCPF = json::Texto(p, "cpfCnpj");
}

bool InterObjeto(const TJson& o, const char* nome) {
    const auto it = o.find(nome);
    return it != o.end() && it->is_object();
}

// The rejections of an error answer; true when there is any.
bool InterRejeicoes(TVizeBoletoRetornoWS& R, const TJson& o, bool comViolacoes) {
    bool algum = RejeicaoCodigoParametro(R, o);
    if (!comViolacoes) return algum;
    if (RejeicoesViolacoes(R, o)) return true;
    if (!algum && (!json::Texto(o, "title").isEmpty() || !json::Texto(o, "detail").isEmpty())) {
        TVizeBoletoRejeicao* r = R.CriarRejeicaoLista();
        r->Codigo = json::Texto(o, "title");
        r->Mensagem = json::Texto(o, "detail") + u" Data e Hora: "_s + json::Texto(o, "timestamp");
        algum = true;
    }
    return algum;
}

} // namespace

bool TRetornoEnvio_Inter_API::Pix() const {
    return FVizeBoleto->Cedente().CedenteWS().IndicadorPix;
}

bool TRetornoEnvio_Inter_API::RetornoEnvio(int AIndex) {
    if (FVizeBoleto->ListadeBoletos().Count() == 0 ||
        FVizeBoleto->Configuracoes().WebService().Operacao == tpConsulta)
        return LerListaRetorno();
    FVizeTitulo = FVizeBoleto->ListadeBoletos()[AIndex];
    const bool result = LerRetorno(&FVizeTitulo->RetornoWeb(), AIndex);
    FVizeTitulo->QrCode(); // completes the PIX data from the answer
    return result;
}

bool TRetornoEnvio_Inter_API::LerRetorno(TVizeBoletoRetornoWS* ARetornoWS, int AIndex) {
    TVizeBoletoRetornoWS& R = *ARetornoWS;
    const TOperacao operacao = FVizeBoleto->Configuracoes().WebService().Operacao;
    R.HTTPResultCode = FHTTPResultCode;
    R.JSONEnvio = FEnvWS;
    R.Header.Operacao = operacao;
    if (FRetWS.isEmpty()) return true;
    try {
        const TJson o = json::LerObjeto(FRetWS);
        R.JSON = json::Compacto(o);
        if (FHTTPResultCode >= 400 && InterRejeicoes(R, o, true)) return true;
        if (Pix()) {
            LerPix(R, o, AIndex);
        } else if (operacao == tpInclui) {
            InterLerId(R, o);
            InterCopiarId(R);
            R.DadosRet.TituloRet.NossoNumero = R.DadosRet.IDBoleto.NossoNum;
            R.DadosRet.TituloRet.SeuNumero = json::Texto(o, "seuNumero");
        } else if (operacao == tpConsultaDetalhe) {
            LerDetalhe(R, o);
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void TRetornoEnvio_Inter_API::LerDetalhe(TVizeBoletoRetornoWS& R, const TJson& o) {
    TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
    InterLerId(R, o);
    R.indicadorContinuidade = false;
    T.NossoNumero = R.DadosRet.IDBoleto.NossoNum;
    T.Vencimento = json::DataAMD(o, "dataVencimento");
    T.ValorDocumento = json::Moeda(o, "valorNominal");
    T.ValorAtual = T.ValorDocumento;
    T.ValorPago =
        json::Moeda(o, o.contains("valorTotalRecebimento") ? "valorTotalRecebimento" : "valorTotalRecebido");
    T.ValorRecebido = T.ValorPago;
    InterCopiarId(R);
    T.SeuNumero = json::Texto(o, "seuNumero");
    T.DataRegistro = json::DataAMD(o, "dataEmissao");
    T.EstadoTituloCobranca = json::Texto(o, "situacao");
    T.DataMovimento = json::DataAMD(o, "dataHoraSituacao");
    T.DataCredito = T.DataMovimento;
    if (InterObjeto(o, "mora")) InterJuros(T, json::Objeto(o, "mora"), true);
    if (InterObjeto(o, "multa")) InterMulta(T, json::Objeto(o, "multa"), true);
    if (InterObjeto(o, "desconto1")) InterDesconto(T, json::Objeto(o, "desconto1"), true);
    if (InterObjeto(o, "pagador")) InterPagador(T.Sacado, json::Objeto(o, "pagador"), "logradouro");
}

void TRetornoEnvio_Inter_API::LerPix(TVizeBoletoRetornoWS& R, const TJson& o, int AIndex) {
    TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
    TVizeBoletoIDBoleto& id = R.DadosRet.IDBoleto;
    const QString codigo = json::Texto(o, "codigoSolicitacao");
    if (R.Header.Operacao == tpInclui && !codigo.isEmpty()) {
        FVizeBoleto->ListadeBoletos()[AIndex]->NossoNumeroCorrespondente = codigo;
        id.IDBoleto = codigo;
        return;
    }
    if (R.Header.Operacao != tpConsultaDetalhe && R.Header.Operacao != tpInclui) return;
    if (InterObjeto(o, "boleto")) InterLerId(R, json::Objeto(o, "boleto"));
    R.indicadorContinuidade = false;
    if (!id.IDBoleto.isEmpty()) T.NossoNumeroCorrespondente = id.IDBoleto;
    if (InterObjeto(o, "pix")) {
        const TJson& p = json::Objeto(o, "pix");
        T.TxId = json::Texto(p, "txid");
        T.EMV = json::Texto(p, "pixCopiaECola");
    }
    T.NossoNumero = id.NossoNum;
    const bool temCobranca = InterObjeto(o, "cobranca");
    const TJson& c = json::Objeto(o, "cobranca");
    if (temCobranca) {
        T.NossoNumeroCorrespondente = json::Texto(c, "codigoSolicitacao");
        T.SeuNumero = json::Texto(c, "seuNumero");
        T.Vencimento = json::DataAMD(c, "dataVencimento");
        T.DataDocumento = json::DataAMD(c, "dataEmissao");
        T.ValorDocumento = json::Moeda(c, "valorNominal");
        T.ValorAtual = T.ValorDocumento;
        T.ValorPago = json::Moeda(c, "valorTotalRecebido");
        T.ValorRecebido = T.ValorPago;
    }
    if (InterObjeto(o, "mora")) InterJuros(T, json::Objeto(o, "mora"), false);
    if (InterObjeto(o, "multa")) InterMulta(T, json::Objeto(o, "multa"), false);
    InterDesconto(T, json::Objeto(o, "descontos"), false);
    InterCopiarId(R);
    if (temCobranca) {
        T.SeuNumero = json::Texto(c, "seuNumero");
        T.DataRegistro = json::DataAMD(c, "dataEmissao");
        T.DataDocumento = T.DataRegistro;
        T.Vencimento = json::DataAMD(c, "dataVencimento");
        T.DataMovimento = json::DataAMD(c, "dataSituacao");
        T.DataCredito = T.DataMovimento;
        if (InterObjeto(c, "pagador")) InterPagador(T.Sacado, json::Objeto(c, "pagador"), "endereco");
        T.EstadoTituloCobranca = json::Texto(c, "situacao");
        static const QStringList baixados = {u"CANCELADO"_s, u"EXPIRADO"_s, u"PAGO"_s, u"MARCADO_RECEBIDO"_s,
                                             u"RECEBIDO"_s};
        if (baixados.contains(T.EstadoTituloCobranca)) T.DataBaixa = json::DataAMD(c, "dataSituacao");
    }
}

bool TRetornoEnvio_Inter_API::LerListaRetorno() {
    if (FRetWS.isEmpty()) return true;
    const bool pix = Pix();
    TVizeBoletoRetornoWS* F = FVizeBoleto->CriarRetornoWebNaLista();
    F->HTTPResultCode = FHTTPResultCode;
    F->JSONEnvio = FEnvWS;
    // The PIX flavour lets an answer that is not JSON reach the caller.
    TJson o;
    if (pix) {
        o = json::LerObjeto(FRetWS);
    } else {
        o = json::TentarLerObjeto(FRetWS);
        if (o.is_discarded()) return false;
    }
    try {
        if ((FHTTPResultCode == 400 || FHTTPResultCode == 404) && InterRejeicoes(*F, o, false)) {
            F->JSON = json::Compacto(o);
            return true;
        }
        F->JSON = json::Compacto(o);
        const auto ultima = o.find(pix ? "ultimaPagina" : "last");
        const bool continua = ultima != o.end() && ultima->is_boolean() && !ultima->get<bool>();
        F->indicadorContinuidade = continua;
        const TVizeBoletoWSFiltroConsulta* filtro = FVizeBoleto->Configuracoes().WebService().Filtro();
        F->proximoIndice = continua ? int(filtro ? filtro->indiceContinuidade : 0) + 1 : 0;
        bool primeiro = true;
        for (const TJson& e : json::Lista(o, pix ? "cobrancas" : "content")) {
            TVizeBoletoRetornoWS* R = &RegistroDoElemento(*FVizeBoleto, *F, primeiro);
            LerElementoLista(*R, e);
        }
    } catch (const std::exception&) {
        return pix;
    }
    return true;
}

void TRetornoEnvio_Inter_API::LerElementoLista(TVizeBoletoRetornoWS& R, const TJson& e) {
    TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
    TVizeBoletoIDBoleto& id = R.DadosRet.IDBoleto;
    if (Pix()) {
        if (InterObjeto(e, "cobranca")) {
            const TJson& c = json::Objeto(e, "cobranca");
            T.NossoNumeroCorrespondente = json::Texto(c, "codigoSolicitacao");
            T.ValorDocumento = json::Moeda(c, "valorNominal");
            T.ValorAtual = T.ValorDocumento;
            T.ValorPago = json::Moeda(c, "valorTotalRecebido");
            T.Vencimento = json::DataAMD(c, "dataVencimento");
            T.SeuNumero = json::Texto(c, "seuNumero");
            T.DataRegistro = json::DataAMD(c, "dataEmissao");
            T.EstadoTituloCobranca = json::Texto(c, "situacao");
            T.DataMovimento = json::DataAMD(c, "dataSituacao");
            T.DataCredito = T.DataMovimento;
            const QString& s = T.EstadoTituloCobranca;
            if (s == u"CANCELADO" || s == u"EXPIRADO" || s == u"PAGO" || s == u"RECEBIDO")
                T.DataBaixa = json::DataAMD(c, "dataSituacao");
            if (s == u"PAGO" || s == u"RECEBIDO") {
                T.CodigoEstadoTituloCobranca = json::Texto(c, "origemRecebimento");
                T.ValorPago = json::Moeda(c, "valorTotalRecebido");
                T.ValorRecebido = T.ValorPago;
            }
            if (InterObjeto(c, "pagador")) {
                const TJson& p = json::Objeto(c, "pagador");
                T.Sacado.NomeSacado = json::Texto(p, "nome");
                T.Sacado.CNPJCPF = json::Texto(p, "cpfCnpj");
            }
        }
        if (InterObjeto(e, "boleto")) {
            InterLerId(R, json::Objeto(e, "boleto"));
            InterCopiarId(R);
            T.NossoNumero = id.NossoNum;
        }
        if (InterObjeto(e, "pix")) {
            const TJson& p = json::Objeto(e, "pix");
            T.EMV = json::Texto(p, "pixCopiaECola");
            T.TxId = json::Texto(p, "txid");
        }
        return;
    }
    InterLerId(R, e);
    InterCopiarId(R);
    T.NossoNumero = id.NossoNum;
    T.Vencimento = json::DataAMD(e, "dataVencimento");
    T.ValorDocumento = json::Moeda(e, "valorNominal");
    T.ValorAtual = T.ValorDocumento;
    T.ValorPago = json::Moeda(e, "valorTotalRecebimento");
    InterJuros(T, json::Objeto(e, "mora"), true);
    InterMulta(T, json::Objeto(e, "multa"), true);
    InterDesconto(T, json::Objeto(e, "desconto1"), true);
    T.SeuNumero = json::Texto(e, "seuNumero");
    T.DataRegistro = json::DataAMD(e, "dataEmissao");
    T.EstadoTituloCobranca = json::Texto(e, "situacao");
    T.DataMovimento = json::DataAMD(e, "dataHoraSituacao");
    T.DataCredito = T.DataMovimento;
    InterPagador(T.Sacado, json::Objeto(e, "pagador"), "logradouro");
    const QString situacao = T.EstadoTituloCobranca.toUpper();
    if (situacao == u"CANCELADO" || situacao == u"EXPIRADO" || situacao == u"PAGO")
        T.DataBaixa = json::DataAMD(e, "dataHoraSituacao");
    if (T.EstadoTituloCobranca == u"PAGO") {
        T.ValorRecebido = json::Moeda(e, "valorTotalRecebimento");
        T.ValorPago = T.ValorRecebido;
    }
}

} // namespace qelt::collection::webservices

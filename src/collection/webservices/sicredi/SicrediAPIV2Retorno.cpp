/*
 * Turns the bank's JSON answers into return objects. LerRetorno fills the one object its caller
 * gives, with fields chosen by the configured operation, while LerListaRetorno adds returns to the
 * FVizeBoleto list, one for each element of "items". Both start with IniciarResposta, settle an
 * empty body through RejeicaoSemCorpo, keep the compacted JSON and record rejections when the HTTP
 * status is 400 or more. They return true even when the bank refused the request, so a caller must
 * look at the rejection list; false means an exception stopped the reading.
 */
#include "collection/Boleto.h"
#include "collection/webservices/BancosRestWS.h"
#include "collection/webservices/CamposRestWS.h"
#include "collection/webservices/sicredi/SicrediAPIV2.h"

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using json::TJson;

namespace {
namespace sicredi_v2_ret {

// Both readers hand these texts, with the HTTP status, to RejeicaoSemCorpo when the body is empty.
// They are matched by position, so their order must stay.
const TTextosSemCorpo kSemCorpo{u"NÃO ENCONTRADO. O servidor não conseguiu encontrar o recurso solicitado."_s,
                                u"ERRO INTERNO SICREDI"_s, u"ERRO INTERNO nos servidores do Sicredi."_s};

// "error" with its status (under the name given) and each element of "erros".
void Rejeicoes(TVizeBoletoRetornoWS& R, const TJson& o, const char* nomeStatus) {
    // One answer can give several rejections: an "error" plus two elements in "erros" makes three.
    // Without an "error" text, its status and message are not recorded.
    if (!json::Texto(o, "error").isEmpty()) {
        TVizeBoletoRejeicao* r = R.CriarRejeicaoLista();
        r->Codigo = json::Texto(o, nomeStatus);
        r->Versao = json::Texto(o, "error");
        r->Mensagem = json::Texto(o, "message");
    }
    for (const TJson& e : json::Lista(o, "erros")) {
        TVizeBoletoRejeicao* r = R.CriarRejeicaoLista();
        // The elements of "erros" are read with "status" whatever nomeStatus is; that name applies
        // to the outer object alone.
        r->Codigo = json::Texto(e, "status");
        r->Mensagem = json::Texto(e, "message");
    }
}

// Copies from IDBoleto to TituloRet, so the identifiers must be in IDBoleto before the call;
// whatever the title held in these three fields is replaced, also by an empty text.
void CopiarId(TVizeBoletoRetornoWS& R) {
    TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
    T.CodBarras = R.DadosRet.IDBoleto.CodBarras;
    T.LinhaDig = R.DadosRet.IDBoleto.LinhaDig;
    T.NossoNumero = R.DadosRet.IDBoleto.NossoNum;
}

// Date and time come from the same text, so a later call with another text replaces both together.
void LerBaixaEm(TVizeBoletoTituloRet& T, const QString& texto) {
    T.DataBaixa = json::DataAMD(texto);
    T.HoraBaixa = LerHoraISO(texto);
}

// Fills the title and the slip's identifiers from a full title object. The order counts: general
// fields come first, then the situation picks a state code, and a write-off or a settlement
// replaces values read before it.
void LerTitulo(TVizeBoletoRetornoWS& R, const TJson& o) {
    TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
    TVizeBoletoIDBoleto& id = R.DadosRet.IDBoleto;
    T.CodBarras = json::Texto(o, "codigoBarras");
    id.CodBarras = T.CodBarras;
    T.LinhaDig = json::Texto(o, "linhaDigitavel");
    id.LinhaDig = T.LinhaDig;
    T.Carteira = json::Texto(o, "carteira");
    T.SeuNumero = json::Texto(o, "seuNumero");
    T.NossoNumero = json::Texto(o, "nossoNumero");
    id.NossoNum = T.NossoNumero;
    const TJson& pagador = json::Objeto(o, "pagador");
    T.Sacado.NomeSacado = json::Texto(pagador, "nome");
    T.Sacado.CNPJCPF = json::Texto(pagador, "documento");
    T.DataRegistro = json::DataAMD(o, "dataEmissao");
    T.Vencimento = json::DataAMD(o, "dataVencimento");
    // A first value for the write-off date and time; the branches for a requested write-off and
    // for a settlement below replace it with their own dates.
    LerBaixaEm(T, json::Texto(o, "dataPagamento"));
    T.ValorDocumento = json::Moeda(o, "valorNominal");
    // Upper-cased once here, because the comparisons below are case-sensitive and look for
    // upper-case words.
    const QString situacao = json::Texto(o, "situacao").toUpper();
    T.EstadoTituloCobranca = situacao;
    T.PercentualMulta = json::Numero(o, "valorMulta");
    T.ValorAbatimento = json::Moeda(o, "abatimento");
    T.ValorMoraJuros = json::Numero(o, "juros");
    T.DiasDeProtesto = int(json::Inteiro(o, "diasProtesto"));
    T.TxId = json::Texto(o, "txId");
    T.EMV = json::Texto(o, "codigoQrCode");
    // The situation is matched by content, so a longer text holding one of these words still gets
    // its code. The tests run in sequence and the last match wins: 1 for open or overdue, 7 for
    // written off on request, 6 for settled. A text matching none leaves the code as it was.
    if (situacao.contains(u"EM CARTEIRA") || situacao.contains(u"VENCIDO"))
        T.CodigoEstadoTituloCobranca = u"1"_s;
    if (situacao.contains(u"BAIXADO POR SOLICITACAO")) {
        T.CodigoEstadoTituloCobranca = u"7"_s;
        LerBaixaEm(T, json::Texto(o, "dataBaixa"));
    }
    if (situacao.contains(u"LIQUIDADO")) T.CodigoEstadoTituloCobranca = u"6"_s;
    // For a settled title the amounts come from "dadosLiquidacao". They replace the interest and
    // rebate read above from the title itself, so this block has to stay after those lines.
    if (T.CodigoEstadoTituloCobranca == u"6") {
        const TJson& l = json::Objeto(o, "dadosLiquidacao");
        T.ValorPago = json::Moeda(l, "valor");
        T.ValorMoraJuros = json::Moeda(l, "juros");
        T.ValorAbatimento = json::Moeda(l, "abatimento");
        LerBaixaEm(T, json::Texto(l, "data"));
        T.ValorDesconto = json::Moeda(l, "desconto");
        T.ValorMulta = json::Moeda(l, "multa");
    }
    const TJson& descontos = json::Lista(o, "descontos");
    // Pairs of references into the title, so writing through the loop's index fills the title's
    // own numbered fields.
    const struct {
        double& valor;
        QDate& data;
    } alvos[] = {{T.ValorDesconto, T.DataDesconto},
                 {T.ValorDesconto2, T.DataDesconto2},
                 {T.ValorDesconto3, T.DataDesconto3}};
    // The list's position decides the target: element 0 goes to ValorDesconto, element 1 to
    // ValorDesconto2. A fourth element is ignored, and with two elements the third pair is left
    // untouched.
    for (size_t i = 0; i < descontos.size() && i < 3; ++i) {
        alvos[i].valor = json::Moeda(descontos[i], "valorDesconto");
        alvos[i].data = json::DataAMD(descontos[i], "dataLimite");
    }
}

} // namespace sicredi_v2_ret
} // namespace

// Reads the answer to a request about one title. The operation is taken from the configuration at
// reading time, so it must still be the one that was sent.
bool TRetornoEnvio_Sicredi_APIV2::LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) {
    TVizeBoletoRetornoWS& R = *ARetornoWS;
    const TOperacao operacao = FVizeBoleto->Configuracoes().WebService().Operacao;
    IniciarResposta(R, *this, operacao);
    if (FRetWS.isEmpty()) {
        RejeicaoSemCorpo(R, FHTTPResultCode, sicredi_v2_ret::kSemCorpo);
        return true;
    }
    try {
        const TJson o = json::LerObjeto(FRetWS);
        // Stored before any field is read, so the text remains in the return if a later step
        // throws.
        R.JSON = json::Compacto(o);
        if (FHTTPResultCode >= 400) sicredi_v2_ret::Rejeicoes(R, o, "status");
        TVizeBoletoIDBoleto& id = R.DadosRet.IDBoleto;
        TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
        // These two operations read the title even when rejections were recorded; the switch below
        // runs only without them.
        if (operacao == tpAltera || operacao == tpConsultaDetalhe) sicredi_v2_ret::LerTitulo(R, o);
        if (operacao == tpBaixa) {
            T.CodigoEstadoTituloCobranca = json::Texto(o, "statusComando");
            id.IDBoleto = json::Texto(o, "transactionId");
            T.EstadoTituloCobranca = json::Texto(o, "tipoMensagem");
        }
        if (R.ListaRejeicao().Count() == 0) {
            switch (operacao) {
            case tpInclui:
                id.CodBarras = json::Texto(o, "codigoBarras");
                id.LinhaDig = json::Texto(o, "linhaDigitavel");
                id.NossoNum = json::Texto(o, "nossoNumero");
                T.UrlPix.clear();
                T.TxId = json::Texto(o, "txid");
                T.EMV = json::Texto(o, "qrCode");
                // Must follow the three assignments to id above, since it copies them into the
                // title.
                sicredi_v2_ret::CopiarId(R);
                break;
            case tpBaixa:
                T.NossoNumero = json::Texto(o, "nossoNumero");
                sicredi_v2_ret::LerBaixaEm(T, json::Texto(o, "dataMovimento"));
                break;
            case tpAltera:
                T.NossoNumero = json::Texto(o, "nossoNumero");
                T.DataMovimento = json::DataAMD(o, "dataMovimento");
                break;
            default:
                break;
            }
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The first return is created before the body is examined, so the list gains one even for an empty
// body, a rejection or an answer without items.
bool TRetornoEnvio_Sicredi_APIV2::LerListaRetorno() {
    TVizeBoletoRetornoWS* R = FVizeBoleto->CriarRetornoWebNaLista();
    IniciarResposta(*R, *this, FVizeBoleto->Configuracoes().WebService().Operacao);
    if (FRetWS.isEmpty()) {
        if (FHTTPResultCode == 400) {
            TVizeBoletoRejeicao* r = R->CriarRejeicaoLista();
            r->Codigo = u"400"_s;
            r->Mensagem = Msg;
        }
        RejeicaoSemCorpo(*R, FHTTPResultCode, sicredi_v2_ret::kSemCorpo);
        return true;
    }
    try {
        const TJson o = json::LerObjeto(FRetWS);
        R->JSON = json::Compacto(o);
        // List answers carry the outer status under "code", where single answers use "status".
        if (FHTTPResultCode >= 400) sicredi_v2_ret::Rejeicoes(*R, o, "code");
        if (R->ListaRejeicao().Count() > 0) return true;
        // The checks go from presence to type to value, and the short circuit keeps at() and get
        // from throwing. A missing "hasNext", or one sent as text, counts as no further page.
        const bool continua =
            o.contains("hasNext") && o.at("hasNext").is_boolean() && o.at("hasNext").get<bool>();
        R->indicadorContinuidade = continua;
        bool primeiro = true;
        for (const TJson& e : json::Lista(o, "items")) {
            // The first element reuses R and the others get a new return: three items give R plus
            // two more. The JSON text therefore stays on the first one only.
            TVizeBoletoRetornoWS* A = primeiro ? R : FVizeBoleto->CriarRetornoWebNaLista();
            primeiro = false;
            A->indicadorContinuidade = continua;
            TVizeBoletoIDBoleto& id = A->DadosRet.IDBoleto;
            TVizeBoletoTituloRet& T = A->DadosRet.TituloRet;
            // Barcode and typeable line are emptied before CopiarId, which carries the empty texts
            // and the new number into the title.
            id.CodBarras.clear();
            id.LinhaDig.clear();
            id.NossoNum = json::Texto(e, "nossoNumero");
            sicredi_v2_ret::CopiarId(*A);
            // One payment text supplies the write-off date and time and also the credit date.
            const QString pagamento = json::Texto(e, "dataPagamento");
            sicredi_v2_ret::LerBaixaEm(T, pagamento);
            T.DataCredito = json::DataAMD(pagamento);
            T.SeuNumero = json::Texto(e, "seuNumero");
            T.ValorAtual = json::Moeda(e, "valor");
            T.ValorDocumento = T.ValorAtual;
            T.ValorRecebido = json::Moeda(e, "valorLiquidado");
            T.ValorPago = T.ValorRecebido;
            T.ValorMoraJuros = json::Moeda(e, "jurosLiquido");
            T.ValorDesconto = json::Moeda(e, "descontoLiquido");
            T.ValorOutrosCreditos = json::Moeda(e, "multaLiquida");
            T.ValorAbatimento = json::Moeda(e, "abatimentoLiquido");
            T.Mensagem = QStringList{json::Texto(e, "tipoLiquidacao")};
        }
        return true;
    } catch (const std::exception&) {
        // Returns already added to the list stay there when an element fails halfway.
        return false;
    }
}

} // namespace qelt::collection::webservices

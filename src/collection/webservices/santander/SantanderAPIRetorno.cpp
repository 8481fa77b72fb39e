/*
 * Reads the JSON array that Enviar assembles and fills the result object with it. LerRetorno
 * parses the array, takes errors and registration data from the first answer, and passes a detail
 * query to LerDetalhe. That method chooses answers by position and by whether the first one
 * carries bankSlipData, then fills fields from the most general source to the most specific. Many
 * assignments there apply only while a field is still empty, so their order decides which source
 * wins.
 */
#include "collection/Boleto.h"
#include "collection/webservices/santander/SantanderAPI.h"

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using json::TJson;

namespace {

// "barCode", or "barcode" when the first is absent.
QString SantanderCodigoBarras(const TJson& o) {
    return o.contains("barCode") ? json::Texto(o, "barCode") : json::Texto(o, "barcode");
}

// Targets and names are paired by index, so the names have to come in the order document, name,
// street, district, city, state, postal code. A swapped pair would compile and put data in the
// wrong field.
void SantanderPagador(TVizeBoletoSacadoRet& S, const TJson& p, const char* const nomes[7]) {
    QString* alvos[] = {&S.CNPJCPF, &S.NomeSacado, &S.Logradouro, &S.Bairro, &S.Cidade, &S.UF, &S.CEP};
    for (int i = 0; i < 7; ++i)
        *alvos[i] = json::Texto(p, nomes[i]);
}

} // namespace

// True means the answer could be read, not that the bank accepted the request: an HTTP 400 with
// valid JSON also returns true, and the caller has to look at HTTPResultCode and the rejections.
bool TRetornoEnvio_Santander_API::LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) {
    TVizeBoletoRetornoWS& R = *ARetornoWS;
    const TOperacao operacao = FVizeBoleto->Configuracoes().WebService().Operacao;
    // Filled before parsing, so the request, status and operation are there even when the answer
    // is unreadable.
    R.JSONEnvio = FEnvWS;
    R.HTTPResultCode = FHTTPResultCode;
    R.Header.Operacao = operacao;
    try {
        const TJson respostas = TJson::parse(FRetWS.toStdString());
        if (!respostas.is_array()) return false;
        R.JSON = json::Compacto(respostas);
        // An empty reply makes the array "[   ]", for which at(0) throws; the handler below turns
        // that into false, as it does a parse error.
        const TJson& primeira = respostas.at(0);
        if (FHTTPResultCode > 299) {
            const TJson& erros = json::Lista(primeira, "_errors");
            // The general code and message are taken only when the error list has entries, and
            // each entry becomes one rejection. With no entries, the status code and R.JSON are
            // what remains to explain the failure.
            if (!erros.empty()) {
                R.CodRetorno = json::Texto(primeira, "_errorCode");
                R.MsgRetorno = json::Texto(primeira, "_message");
                for (const TJson& e : erros) {
                    TVizeBoletoRejeicao* r = R.CriarRejeicaoLista();
                    r->Codigo = json::Texto(e, "_code");
                    r->Campo = json::Texto(e, "_field");
                    r->Mensagem = json::Texto(e, "_message");
                }
            }
            return true;
        }
        TVizeBoletoIDBoleto& id = R.DadosRet.IDBoleto;
        TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
        // Only registration and the detail query have fields to read. For a change or a write-off
        // the method ends with the raw JSON and the header data.
        if (operacao == tpInclui && (FHTTPResultCode == 200 || FHTTPResultCode == 201)) {
            id.CodBarras = SantanderCodigoBarras(primeira);
            id.LinhaDig = json::Texto(primeira, "digitableLine");
            id.NossoNum = json::Texto(primeira, "bankNumber");
            T.CodBarras = id.CodBarras;
            T.LinhaDig = id.LinhaDig;
            T.NossoNumero = id.NossoNum;
            T.Vencimento = json::DataAMD(primeira, "dueDate");
            T.SeuNumero = json::Texto(primeira, "clientNumber");
            T.DataProcessamento = json::DataAMD(primeira, "entryDate");
            T.DataDocumento = json::DataAMD(primeira, "issueDate");
            T.ValorDocumento = json::Moeda(primeira, "nominalValue");
            T.EMV = json::Texto(primeira, "qrCodePix");
            T.UrlPix = json::Texto(primeira, "qrCodeUrl");
            T.TxId = json::Texto(primeira, "txId");
            static const char* const pagador[7] = {"documentNumber", "name",  "address", "neighborhood",
                                                   "city",           "state", "zipCode"};
            SantanderPagador(T.Sacado, json::Objeto(primeira, "payer"), pagador);
            const TJson& b = json::Objeto(primeira, "beneficiary");
            T.SacadoAvalista.CNPJCPF = json::Texto(b, "documentNumber");
            T.SacadoAvalista.NomeAvalista = json::Texto(b, "name");
        } else if (operacao == tpConsultaDetalhe && FHTTPResultCode == 200) {
            LerDetalhe(T, respostas);
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// Expects a non-empty array, which LerRetorno has ensured by reading its first element.
void TRetornoEnvio_Santander_API::LerDetalhe(TVizeBoletoTituloRet& T, const TJson& respostas) {
    const size_t n = respostas.size();
    const TJson& primeira = respostas.at(0);
    T.NossoNumero = json::Texto(primeira, "bankNumber");
    T.SeuNumero = json::Texto(primeira, "clientNumber");
    T.Vencimento = json::DataAMD(primeira, "dueDate");
    T.DataDocumento = json::DataAMD(primeira, "issueDate");
    T.ValorDocumento = json::Moeda(primeira, "nominalValue");
    T.EstadoTituloCobranca = json::Texto(primeira, "status");
    // Present when the first answer is the slip data of a Pix query. It shifts the meaning of the
    // later positions, as used below.
    const bool boleto = primeira.contains("bankSlipData");
    if (boleto) {
        const TJson& d = json::Objeto(primeira, "bankSlipData");
        T.DataProcessamento = json::DataAMD(d, "processingDate");
        T.DataRegistro = json::DataAMD(d, "entryDate");
        T.DiasDeProtesto = int(json::Inteiro(d, "protestQuantityDays"));
        T.QtdeParcelas = int(json::Inteiro(d, "parcelsQuantity"));
        T.QtdePagamentoParcial = int(json::Inteiro(d, "paidParcelsQuantity"));
        T.ValorRecebido = json::Moeda(d, "amountReceived");
        T.ValorMoraJuros = json::Numero(d, "interestPercentage");
        T.LinhaDig = json::Texto(d, "digitableLine");
        T.CodBarras = SantanderCodigoBarras(d);
        static const char* const pagador[7] = {"payerDocumentNumber", "payerName",   "payerAddress",
                                               "payerNeighborhood",   "payerCounty", "payerStateAbbreviation",
                                               "payerZipCode"};
        SantanderPagador(T.Sacado, json::Objeto(primeira, "payerData"), pagador);
        if (primeira.contains("qrCodeData"))
            T.EMV = json::Texto(json::Objeto(primeira, "qrCodeData"), "qrCode");
    }
    // Slip data is followed by the bill search, which holds the amounts read here; without slip
    // data the first answer is itself that search.
    const TJson& detalhe = boleto && n > 1 ? respostas.at(1) : primeira;
    // A status text already in the result is kept; the settlement and write-off blocks below
    // follow the same rule.
    if (T.CodigoEstadoTituloCobranca.isEmpty())
        T.CodigoEstadoTituloCobranca = json::Texto(detalhe, "statusComplement");
    T.ValorDesconto = json::Moeda(detalhe, "discountValue");
    T.ValorPago = json::Moeda(detalhe, "paidValue");
    T.ValorMoraJuros = json::Moeda(detalhe, "interestValue");
    T.ValorAbatimento = json::Moeda(detalhe, "deductionValue");
    // The settlement answer comes last. With slip data, three answers give index 2, two give 1 and
    // one gives 0; without it, two give 1 and one gives 0. The fallbacks keep the index inside the
    // array when no settlement request was made.
    const TJson& liquidacao = boleto ? respostas.at(n > 2 ? 2 : n > 1 ? 1 : 0) : respostas.at(n > 1 ? 1 : 0);
    if (const TJson& lista = json::Lista(liquidacao, "settlementData"); !lista.empty()) {
        // Just the first settlement entry is read; further ones are ignored.
        const TJson& e = lista.at(0);
        if (!T.DataCredito.isValid()) T.DataCredito = json::DataAMD(e, "settlementCreditDate");
        if (!T.DataMovimento.isValid()) T.DataMovimento = json::DataAMD(e, "settlementDate");
        // The settlement date also serves as write-off date, so writeOffDate below counts only if
        // this one was not valid.
        if (!T.DataBaixa.isValid()) T.DataBaixa = json::DataAMD(e, "settlementDate");
        // Replaces the paidValue read above: with 100.00 there and 98.50 credited, ValorPago ends
        // as 98.50.
        T.ValorPago = json::Moeda(e, "settlementCreditedValue");
        if (T.CodigoEstadoTituloCobranca.isEmpty())
            T.CodigoEstadoTituloCobranca = json::Texto(e, "settlementDescription");
        if (T.EstadoTituloCobranca.isEmpty()) T.EstadoTituloCobranca = json::Texto(e, "status");
        T.ValorTarifa = json::Moeda(e, "settlementDutyValue");
    }
    if (const TJson& lista = json::Lista(liquidacao, "writeOffData"); !lista.empty()) {
        const TJson& e = lista.at(0);
        if (!T.DataBaixa.isValid()) T.DataBaixa = json::DataAMD(e, "writeOffDate");
        // Used only while no payment is known, so a write-off value never hides a settled amount.
        if (T.ValorPago == 0) T.ValorPago = json::Moeda(e, "writeOffValue");
        if (T.CodigoEstadoTituloCobranca.isEmpty())
            T.CodigoEstadoTituloCobranca = json::Texto(e, "writeOffDescription");
    }
}

} // namespace qelt::collection::webservices

/*
 * Turns the raw answer of a request into the caller's return record. LerRetorno stores the request
 * and status, parses the text and collects rejections first; only an answer without rejections
 * goes on to LerTituloBradesco, and then only for a registration or a successful detail query. The
 * operation is read from the configuration, so it must still be the one that was sent.
 */
#include "collection/Boleto.h"
#include "collection/webservices/CamposRestWS.h"
#include "collection/webservices/bradesco/BradescoAPI.h"

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using json::TJson;

namespace {

// The boleto data of a registration or detail answer into the title record.
void LerTituloBradesco(TVizeBoletoRetornoWS& R, const TJson& o) {
    TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
    T.NossoNumero = json::Texto(o, "ctitloCobrCdent");
    T.CodBarras = json::Texto(o, "codBarras10");
    T.LinhaDig = json::Texto(o, "linhaDig10");
    T.EstadoTituloCobranca = json::Texto(o, "codStatus10");
    T.CodigoEstadoTituloCobranca = T.EstadoTituloCobranca;
    T.SeuNumero = json::Texto(o, "snumero10");
    T.DataRegistro = DataPorPosicao(o, "dataReg10");
    T.DataDocumento = DataPorPosicao(o, "dataEmis10");
    T.ValorDocumento = json::Numero(o, "valMoeda10");
    T.Vencimento = DataPorPosicao(o, "dataVencto10");
    T.TxId = json::Texto(o, "iconcPgtoSpi");
    T.EMV = json::Texto(o, "wqrcdPdraoMercd");
    // The identifiers are repeated in IDBoleto, so this has to follow the assignments to T above.
    R.DadosRet.IDBoleto.CodBarras = T.CodBarras;
    R.DadosRet.IDBoleto.LinhaDig = T.LinhaDig;
    R.DadosRet.IDBoleto.NossoNum = T.NossoNumero;
}

} // namespace

bool TRetornoEnvio_Bradesco::LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) {
    TVizeBoletoRetornoWS& R = *ARetornoWS;
    R.JSONEnvio = FEnvWS;
    R.HTTPResultCode = FHTTPResultCode;
    R.Header.Operacao = FVizeBoleto->Configuracoes().WebService().Operacao;
    try {
        TJson o = TJson::object();
        if (!FRetWS.isEmpty()) {
            // Malformed text makes parse throw, which ends in the catch with false; an empty
            // answer keeps the empty object and leaves R.JSON untouched.
            o = TJson::parse(FRetWS.toStdString());
            R.JSON = json::Compacto(o);
        }
        const int status = FHTTPResultCode;
        if (status == 207 || status == 400 || status == 406 || status == 500) {
            const TJson& detalhes = json::Lista(o, "details");
            // Without details the root gives one rejection; with three details there are three.
            if (detalhes.empty())
                Rejeitar(R, json::Texto(o, "code"), json::Texto(o, "message"));
            else
                for (const TJson& d : detalhes)
                    Rejeitar(R, json::Texto(d, "name"), json::Texto(d, "value"));
        }
        // True means the answer was read, not that the bank accepted the request.
        if (R.ListaRejeicao().Count() > 0) return true;
        if (R.Header.Operacao == tpInclui) {
            LerTituloBradesco(R, o);
        } else if (R.Header.Operacao == tpConsultaDetalhe && status >= 200 && status < 300) {
            // The detail answer carries the registration's members, at its root or under "titulo".
            const TJson& titulo = json::Objeto(o, "titulo");
            LerTituloBradesco(R, titulo.empty() ? o : titulo);
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace qelt::collection::webservices

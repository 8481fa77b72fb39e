/*
 * Posts single rows to the cash book and to customers' accounts on the connection the caller
 * passes. Nothing here opens or commits a transaction, so a row stands or falls with the caller's
 * work. The opening, withdrawal, return and closing inserts take a code the caller has already
 * drawn; the sale and customer-account inserts draw their own and try again when it is taken.
 */
#include "finance/LancamentosCaixa.h"

#include "platform/data/Chaves.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"

namespace qelt::finance {

// The one value :DIA fills both EMISSAO and DT_CADASTRO. FKVENDA and TRANSFERENCIA are stored as
// 0, which the cash book's refusal checks read as no sale and no transfer.
void InsereCaixaAberturaTerminal(data::TConnection& banco, const QVariantMap& valores) {
    data::ExecStatement(banco,
                        "INSERT INTO CAIXA (CODIGO, EMPRESA, EMISSAO, DT_CADASTRO, DOC, ENTRADA, "
                        "SAIDA, HISTORICO, "
                        "HORA_EMISSAO, ID_USUARIO, FKPLANO, FKCONTA, TIPO_MOVIMENTO, FKVENDA, "
                        "TRANSFERENCIA, FPG) VALUES "
                        "(:C, :E, :DIA, :DIA, 'ABRE', 0, :SAIDA, :H, :HORA, :U, "
                        ":PLANO, :CONTA, 'VA', 0, 0, "
                        ":FPG)",
                        valores);
}

// ENTRADA and SAIDA both come from the caller, so one statement serves money going either way and
// the map must carry both :ENT and :SAI.
void InsereCaixaSangriaSuprimento(data::TConnection& banco, const QVariantMap& valores) {
    data::ExecStatement(
        banco,
        "INSERT INTO CAIXA (CODIGO, EMISSAO, DT_CADASTRO, EMPRESA, DOC, ENTRADA, SAIDA, HISTORICO, "
        "FKPLANO, HORA_EMISSAO, ID_USUARIO, FKCONTA, TIPO_MOVIMENTO, FKVENDA, TRANSFERENCIA, FPG) VALUES "
        "(:C, :D, :D2, :E, :DOC, :ENT, :SAI, :HIST, :PLANO, :HORA, :U, :CONTA, 'VA', 0, 0, :FPG)",
        valores);
}

// ENTRADA is fixed at 0, so the amount lowers the balance; the row points to its return through
// FK_DEVOLUCAO.
void InsereCaixaDevolucao(data::TConnection& banco, const QVariantMap& valores) {
    data::ExecStatement(
        banco,
        "INSERT INTO CAIXA (CODIGO, EMISSAO, HORA_EMISSAO, EMPRESA, DOC, HISTORICO, ENTRADA, SAIDA, "
        "ID_USUARIO, "
        "FKPLANO, FKCONTA, FPG, FK_DEVOLUCAO, TRANSFERENCIA, TIPO_MOVIMENTO) VALUES (:C, :EM, :H, :EMP, "
        ":DOC, :HIST, "
        "0, :SAIDA, :U, :PLANO, :CONTA, :FPG, :DEV, 0, 'DE')",
        valores);
}

// RESUMO_CAIXA 'S' makes RecusaExcluir refuse to delete this row. V1 to V5 fill VALOR, VALORCC,
// VALORCD, VALORP and VALORC in that order, and R1 to R5 the matching R columns.
void InsereCaixaFechamento(data::TConnection& banco, const QVariantMap& valores) {
    data::ExecStatement(
        banco,
        "INSERT INTO CAIXA (CODIGO, EMISSAO, EMPRESA, TIPO_MOVIMENTO, DOC, HISTORICO, ENTRADA, SAIDA, "
        "HORA_EMISSAO, "
        "ID_USUARIO, FKPLANO, FKCONTA, RESUMO_CAIXA, TRANSFERENCIA, FPG, VALOR_FECHAMENTO, "
        "VALORCC_FECHAMENTO, "
        "VALORCD_FECHAMENTO, VALORP_FECHAMENTO, VALORC_FECHAMENTO, RVALOR_FECHAMENTO, "
        "RVALORCC_FECHAMENTO, "
        "RVALORCD_FECHAMENTO, RVALORP_FECHAMENTO, RVALORC_FECHAMENTO, RLOTE) VALUES (:C, :EM, :E, 'VA', "
        ":DOC, :H, "
        ":EN, 0, :HR, :U, :P, :CG, 'S', 0, :F, :V1, :V2, :V3, :V4, :V5, :R1, :R2, :R3, :R4, :R5, :L)",
        valores);
}

int InsereCaixaVenda(data::TConnection& banco, const QVariantMap& valores) {
    QVariantMap v = valores;
    // Six inserts at most: a key violation on attempts 0 to 4 draws another code, and on attempt 5
    // it is rethrown.
    for (int tentativa = 0;; ++tentativa) {
        const int codigo = data::ProximaChave(banco, "GEN_CAIXA_ID", "CAIXA");
        v["CODIGO"] = codigo;
        try {
            data::ExecStatement(
                banco,
                "INSERT INTO CAIXA (CODIGO, EMISSAO, DT_CADASTRO, EMPRESA, DOC, HISTORICO, TIPO_MOVIMENTO, "
                "ENTRADA, SAIDA, HORA_EMISSAO, ID_USUARIO, FKPLANO, FKCONTA, FK_CARTAO, FPG, ECARTAO, "
                "FKVENDA, "
                "TRANSFERENCIA) VALUES (:CODIGO, :EMISSAO, :CADASTRO, :EMPRESA, :DOC, :HISTORICO, :TIPO, "
                ":ENTRADA, :SAIDA, :HORA, :USUARIO, :PLANO, :CONTA, :CARTAO, :FPG, :ECARTAO, :VENDA, 0)",
                v);
            return codigo;
        } catch (const data::EDatabaseError& e) {
            // Other database errors leave at once, since a new code would not cure them.
            if (!e.IsKeyViolation() || tentativa >= 5) throw;
        }
    }
}

// The amount goes to SAIDA, and :D fills both dates, so the charge falls due on its day of issue.
// Sale 812 gives the document "812" and the history "REF. A VENDA Nº812". A taken code is handled
// as in InsereCaixaVenda.
void InsereContaCliente(data::TConnection& banco, int venda, double valor, const QVariant& cliente,
                        int empresa, const QDate& hoje) {
    for (int tentativa = 0;; ++tentativa) {
        const int codigo = data::ProximaChave(banco, "GEN_PESSOA_CONTA_ID", "PESSOA_CONTA");
        try {
            data::ExecStatement(
                banco,
                "INSERT INTO PESSOA_CONTA (CODIGO, DATA_EMISSAO, DATA_VENCIMENTO, DOCUMENTO, HISTORICO, "
                "ENTRADA, SAIDA, FKVENDA, FKPESSOA, FKEMPRESA, BLOQUEADO) VALUES (:C, :D, "
                ":D, :DOC, :H, 0, :S, :V, :P, :E, 'S')",
                {{"C", codigo},
                 {"D", hoje},
                 {"DOC", QString::number(venda)},
                 {"H", QString::fromUtf8("REF. A VENDA Nº") + QString::number(venda)},
                 {"S", valor},
                 {"V", venda},
                 {"P", cliente},
                 {"E", empresa}});
            return;
        } catch (const data::EDatabaseError& e) {
            if (!e.IsKeyViolation() || tentativa >= 5) throw;
        }
    }
}

} // namespace qelt::finance

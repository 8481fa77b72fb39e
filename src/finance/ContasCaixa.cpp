/*
 * Writes till state to CONTAS and till movements to CONTAS_MOVIMENTO with plain SQL on the
 * connection it is given. Opening sets state 'A' with user and batch, and closing clears them
 * again, so what depends on the holder must run before the release. Opening and manual movements
 * are inserted under a code the caller supplies. A sale's movement finds or draws its own code, so
 * saving the same sale again rewrites its row.
 */
#include "finance/ContasCaixa.h"

#include "platform/data/Chaves.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"

namespace qelt::finance {

// Finds the till by its user and state 'A', both of which FechaContaCaixa clears. It therefore has
// to run before the release, or it matches no row.
void DataFechamentoContaAberta(data::TConnection& banco, int usuario, const QDate& hoje) {
    data::ExecStatement(banco,
                        "UPDATE CONTAS SET DATA_FECHAMENTO = :D WHERE ID_USUARIO = :U AND SITUACAO = 'A'",
                        {{"D", hoje}, {"U", usuario}});
}

// The state test is part of the UPDATE, so a till already in state 'A' matches nothing and the
// result is 0. A null state counts as closed, and an unknown code also gives 0.
int AbreContaCaixa(data::TConnection& banco, int caixa, int lote, int usuario, const QDate& hoje) {
    return data::ExecStatement(banco,
                               "UPDATE CONTAS SET DATA_ABERTURA=:D, SITUACAO='A', LOTE=:LOTE, "
                               "ID_USUARIO=:ID WHERE "
                               "CODIGO=:COD AND (SITUACAO IS NULL OR SITUACAO = 'F')",
                               {{"D", hoje}, {"LOTE", lote}, {"ID", usuario}, {"COD", caixa}});
}

// There is no test of the current state: closing a closed till writes the same values again.
// DATA_FECHAMENTO stays as it was.
void FechaContaCaixa(data::TConnection& banco, int caixa) {
    data::ExecStatement(banco,
                        "UPDATE CONTAS SET ID_USUARIO=NULL, DATA_ABERTURA=NULL, SITUACAO='F', LOTE=0 WHERE "
                        "CODIGO=:COD",
                        {{"COD", caixa}});
}

void InsereMovimentoAbertura(data::TConnection& banco, int codigo, int caixa, const QDateTime& quando,
                             double entrada, int lote, int usuario) {
    // FKVENDA is written as 0, so the search by sale in GravaMovimentoVenda does not take this row
    // for a real sale's movement.
    data::ExecStatement(
        banco,
        "INSERT INTO CONTAS_MOVIMENTO (CODIGO, ID_CONTA_CAIXA, HISTORICO, DATA, HORA, ENTRADA, "
        "SAIDA, FKVENDA, LOTE, ID_USUARIO) VALUES (:C, :CX, 'ABERTURA DE CAIXA ', :DATA, "
        ":HORA, :ENTRADA, 0, 0, :LOTE, :U)",
        {{"C", codigo},
         {"CX", caixa},
         {"DATA", quando.date()},
         {"HORA", quando.time()},
         {"ENTRADA", entrada},
         {"LOTE", lote},
         {"U", usuario}});
}

void InsereMovimentoConta(data::TConnection& banco, const TMovimentoConta& m) {
    data::ExecStatement(
        banco,
        "INSERT INTO CONTAS_MOVIMENTO (CODIGO, ID_CONTA_CAIXA, DATA, HORA, FKVENDA, LOTE, ID_USUARIO, "
        "HISTORICO, ENTRADA, SAIDA) VALUES (:C, :CX, :D, :H, 0, :LOTE, :U, :HIST, :ENT, :SAI)",
        {{"C", m.Codigo},
         {"CX", m.Caixa},
         {"D", m.Data},
         {"H", m.Hora},
         {"LOTE", m.Lote},
         {"U", m.Usuario},
         {"HIST", m.Historico},
         {"ENT", m.Entrada},
         {"SAI", m.Saida}});
}

void GravaMovimentoVenda(data::TConnection& banco, const TMovimentoVenda& m) {
    QVariantMap p{{"CAIXA", m.Caixa}, {"USUARIO", m.Usuario}, {"H", m.Historico},
                  {"DATA", m.Data},   {"HORA", m.Hora},       {"ENTRADA", m.Entrada},
                  {"TROCA", m.Troca}, {"V", m.Venda},         {"LOTE", m.Lote}};
    const QVariant existente = data::ExecScalar(
        banco, "SELECT FIRST 1 CODIGO FROM CONTAS_MOVIMENTO WHERE FKVENDA=:V ORDER BY CODIGO",
        {{"V", m.Venda}});
    if (!existente.isNull()) {
        // The code joins the shared parameters only here or in the loop below, since the UPDATE
        // and the INSERT both bind :C.
        p["C"] = existente;
        data::ExecStatement(banco,
                            "UPDATE CONTAS_MOVIMENTO SET ID_CONTA_CAIXA=:CAIXA, ID_USUARIO=:USUARIO, "
                            "HISTORICO=:H, DATA=:DATA, HORA=:HORA, ENTRADA=:ENTRADA, TROCA=:TROCA, SAIDA=0, "
                            "FKVENDA=:V, LOTE=:LOTE WHERE CODIGO=:C",
                            p);
        return;
    }
    // A movement another terminal numbered at the same moment takes the code: draw again.
    for (int tentativa = 0;; ++tentativa) {
        p["C"] = data::ProximaChave(banco, "GEN_CONTAS_MOVIMENTO_ID", "CONTAS_MOVIMENTO");
        try {
            data::ExecStatement(banco,
                                "INSERT INTO CONTAS_MOVIMENTO (CODIGO, ID_CONTA_CAIXA, ID_USUARIO, "
                                "HISTORICO, DATA, HORA, ENTRADA, TROCA, SAIDA, FKVENDA, LOTE) VALUES "
                                "(:C, :CAIXA, :USUARIO, :H, :DATA, :HORA, :ENTRADA, :TROCA, 0, :V, "
                                ":LOTE)",
                                p);
            return;
        } catch (const data::EDatabaseError& e) {
            // Only a key violation is tried again. The counter starts at 0, so the sixth failed
            // insert is rethrown.
            if (!e.IsKeyViolation() || tentativa >= 5) throw;
        }
    }
}

} // namespace qelt::finance

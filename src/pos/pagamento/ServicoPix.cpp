/*
 * Writes a paid PIX charge to table PIX under a freshly drawn key, and reads a terminal's printer
 * settings.
 */
#include "pos/pagamento/ServicoPix.h"

#include "platform/data/Connection.h"
#include "platform/data/Query.h"

namespace qelt::pos {

int GravaPixPago(data::TConnection& conexao, int idVenda, int idVendaFPG, const QString& idPix,
                 const std::function<int()>& numerador) {
    // The loop ends by returning the key or by throwing. A key violation on attempts 1 and 2 leads
    // to another try, on attempt 3 it goes to the caller; other database errors are passed on at
    // once.
    for (int tentativa = 1;; ++tentativa) {
        try {
            // The guard belongs to one attempt, so a failed attempt's transaction is left before
            // the next one starts.
            data::TTransactionGuard transacao(conexao);
            // The number is drawn again inside each attempt; reusing the old one would hit the
            // same violation.
            const int codigo = numerador();
            data::ExecStatement(conexao,
                                QStringLiteral("INSERT INTO PIX (CODIGO, FK_VENDA, FK_VENDA_FPG, ID_PIX) "
                                               "VALUES (:CODIGO, :FK_VENDA, :FK_VENDA_FPG, :ID_PIX)"),
                                {{QStringLiteral("CODIGO"), codigo},
                                 {QStringLiteral("FK_VENDA"), idVenda},
                                 {QStringLiteral("FK_VENDA_FPG"), idVendaFPG},
                                 {QStringLiteral("ID_PIX"), idPix}});
            transacao.Commit();
            return codigo;
        } catch (const data::EDatabaseError& e) {
            if (!e.IsKeyViolation() || tentativa >= 3) throw;
        }
    }
}

TImpressoraTerminal ImpressoraDoTerminal(data::TConnection& conexao, const QString& terminal) {
    data::TQuery q(&conexao);
    q.SetSQL(QStringLiteral("SELECT PORTA, MODELO, VELOCIDADE FROM VENDAS_TERMINAIS WHERE NOME = :NOME"));
    q.ParamByName(QStringLiteral("NOME")).SetAsString(terminal);
    q.Open();
    return {q.TextoCampo(QStringLiteral("PORTA")), q.TextoCampo(QStringLiteral("MODELO")),
            q.TextoCampo(QStringLiteral("VELOCIDADE"))};
}

} // namespace qelt::pos

/*
 * Splits long work into separately committed blocks, and lets part of a transaction fail without
 * losing the rest.
 */
#include "platform/data/Blocos.h"

#include "platform/data/Chaves.h"
#include "platform/data/Query.h"

#include <algorithm>

namespace qelt::data {

TResultadoBlocos EmBlocos(TConnection& conn, int total, int bloco,
                          const std::function<int(int, int)>& fazBloco,
                          const std::function<bool(int, int)>& passo) {
    // A block size below 1 would keep inicio from advancing.
    bloco = std::max(1, bloco);
    TResultadoBlocos r;
    for (int inicio = 0; inicio < total; inicio += bloco) {
        const int fim = std::min(inicio + bloco, total);
        int contados = 0;
        // A repeated block overwrites contados, and r changes only after the commit, so lost
        // attempts are never counted. With 250 items in blocks of 100, the ranges are [0, 100),
        // [100, 200) and [200, 250).
        RepeteEmConflito(conn, [&] {
            TTransactionGuard transacao(conn);
            contados = fazBloco(inicio, fim);
            transacao.Commit();
        });
        r.Feitos = fim;
        r.Contados += contados;
        if (passo && !passo(fim, total)) {
            // A stop requested after the last block interrupts nothing.
            r.Interrompida = fim < total;
            break;
        }
    }
    return r;
}

void ComPontoSalvo(TConnection& conn, const std::function<void()>& fn) {
    if (!conn.InTransaction())
        throw EDatabaseError(QStringLiteral("Ponto de salvamento fora de uma transação."));
    ExecStatement(conn, QStringLiteral("SAVEPOINT QELT_PONTO"));
    try {
        fn();
    } catch (...) {
        try {
            ExecStatement(conn, QStringLiteral("ROLLBACK TO SAVEPOINT QELT_PONTO"));
        } catch (const EDatabaseError& e) {
            // the transaction cannot be trusted with fn's writes in it: it goes as a lost one
            throw EDatabaseError(QStringLiteral("Não foi possível desfazer a parte que falhou: ") +
                                     e.Message(),
                                 e.NativeCode(), true, e.TextoServidor());
        }
        // Raises fn's own exception again, whatever its type, once its writes are undone.
        throw;
    }
    // ONLY releases this savepoint without touching later ones.
    ExecStatement(conn, QStringLiteral("RELEASE SAVEPOINT QELT_PONTO ONLY"));
}

} // namespace qelt::data

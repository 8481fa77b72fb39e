#pragma once
#include "platform/data/Connection.h"

#include <functional>

namespace qelt::data {

// What a run in blocks did: the items its committed blocks hold, and the count the blocks
// returned (what each block says it changed).
struct TResultadoBlocos {
    int Feitos = 0;
    int Contados = 0;
    bool Interrompida = false; // passo said stop before the last block
};

// Runs a long batch of `total` items one block of `bloco` items per transaction:
// bloco(inicio, fim) does items [inicio, fim) and returns what it counts. A block lost to
// another terminal's write runs again whole, so it keeps what it learns to itself until it
// returns. After each commit passo(feitos, total) is told how far the run is; false from it
// stops the run there. A failure raises; the blocks committed before it stay whole either way.
TResultadoBlocos EmBlocos(TConnection& conn, int total, int bloco,
                          const std::function<int(int inicio, int fim)>& fazBloco,
                          const std::function<bool(int feitos, int total)>& passo = {});

// Runs fn inside the current transaction under a savepoint: a failure undoes fn's writes alone
// (the transaction goes on) and raises again.
void ComPontoSalvo(TConnection& conn, const std::function<void()>& fn);

} // namespace qelt::data

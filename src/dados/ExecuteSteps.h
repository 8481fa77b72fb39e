#pragma once
// Columns the numbered upgrade steps add: step, table, column, type as written.

namespace qelt::core {

struct TColunaNova {
    int passo;
    const char* tabela;
    const char* coluna;
    const char* tipo;
};

extern const TColunaNova kColunasNovas[];
extern const int kQtdeColunasNovas;

} // namespace qelt::core

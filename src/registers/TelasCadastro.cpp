/*
 * Maps menu keys to the functions that create their register screens.
 */
#include "registers/TelasCadastro.h"

#include "registers/Registros.h"

namespace qelt::registers {

const std::vector<TTelaCadastroMenu>& TelasCadastro() {
    // Built once, on the first call, and const afterwards, so the pointers TelaCadastro returns
    // stay valid.
    static const std::vector<TTelaCadastroMenu> telas{
        {"MnGrupo", CriaGrupo},         {"MnUnidades", CriaUnidade},      {"MnMarca", CriaMarca},
        {"MnVendedores", CriaVendedor}, {"MnEntregador", CriaEntregador}, {"MnTabelaPreco", CriaTabelaPreco},
        {"MnMesas", CriaMesas},         {"MnFormadePagamento", CriaFPG},
    };
    return telas;
}

// The match is exact, case included; a menu outside the table gives null.
const TTelaCadastroMenu* TelaCadastro(const QString& menu) {
    for (const TTelaCadastroMenu& t : TelasCadastro())
        if (t.Menu == menu) return &t;
    return nullptr;
}

} // namespace qelt::registers

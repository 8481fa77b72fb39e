/*
 * Ties main-menu item names to the factories of the register screens. An opener looks the item up
 * by name and calls the entry's Cria, which records the menu key in the context before the factory
 * runs.
 */
#include "registers/screens/TelasCadastro.h"

#include "dados/Dados.h"
#include "registers/screens/Registros.h"

namespace qelt::registers {

namespace {
// Each of these commands stores its key in TDados::aMenu before the screen is created; the
// screen reads the user's rights under it.
TTelaCadastroMenu Comando(const char* menu, QWidget* (*cria)(core::TContextoAplicacao&, QWidget*)) {
    // The returned lambda outlives this call, so it holds its own copy of the key instead of the
    // caller's pointer.
    const QString chave = QString::fromLatin1(menu);
    return {chave, [chave, cria](core::TContextoAplicacao& contexto, QWidget* parent) {
                contexto.UsaMenu(chave);
                return cria(contexto, parent);
            }};
}
} // namespace

const std::vector<TTelaCadastroMenu>& TelasCadastro() {
    static const std::vector<TTelaCadastroMenu> telas{
        Comando("MnGrupo", CriaGrupo),
        Comando("MnUnidades", CriaUnidade),
        Comando("MnMarca", CriaMarca),
        Comando("MnVendedores", CriaVendedor),
        Comando("MnEntregador", CriaEntregador),
        Comando("MnTabelaPreco", CriaTabelaPreco),
        Comando("MnMesas", CriaMesas),
        Comando("MnFormadePagamento", CriaFPG),
        Comando("MnMotorista", CriaTransportadora),
        Comando("MnCFOP", CriaCFOP),
        Comando("MnTabelaICMS", CriaICMS),
        Comando("MnContador", CriaContador),
    };
    return telas;
}

// The pointer leads into the static table, which is const once built, so it stays valid and is not
// the caller's to free.
const TTelaCadastroMenu* TelaCadastro(const QString& menu) {
    for (const TTelaCadastroMenu& t : TelasCadastro())
        if (t.Menu == menu) return &t;
    return nullptr;
}

} // namespace qelt::registers

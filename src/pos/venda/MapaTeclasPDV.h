#pragma once
#include <Qt>

namespace qelt::pos {

// The commands the classic sale screen's keys, shortcuts and buttons start.
enum class TComandoPDV {
    Nenhum,
    Sair,          // Esc: cancel first when the sale has items, then close
    Recuperar,     // F1
    Caixa,         // F2: open or close the till
    BuscaPreco,    // F3, Ctrl+L
    Vendedor,      // F4
    Congelar,      // F5
    Cancelar,      // F6
    Pagar,         // F7
    Disponivel,    // F8
    Sangria,       // F9
    Suprimento,    // F10
    TabelaPreco,   // F11
    Mais,          // F12 on the counter page
    FocoProduto,   // F12 on the other pages
    ExcluirItem,   // Delete
    Gaveta,        // Ctrl+A
    Receber,       // Ctrl+R
    Cliente,       // Ctrl+C
    Reimprimir,    // Ctrl+I
    Tef,           // Ctrl+T
    Desconto,      // Ctrl+D
    ImprimePedido, // Ctrl+S
    ImprimeItem,   // Ctrl+E
    TransfereMesa, // Ctrl+B
    AtualizaMesa,  // Ctrl+M
    AbrirMesa,     // Ctrl+N
    Orcamento,     // Ctrl+O
};

// What decides whether a key may run its command.
struct TEstadoTeclas {
    bool TermPedido = false; // the terminal's TERM_PEDIDO is "S"
    bool Vendendo = false;   // an open till, or order mode
    bool ModoPedido = false; // not a cash terminal
    bool UsaTef = false;
    bool Contador = true;       // the counter page is active
    bool BuscaVisivel = false;  // the counter's product search grid is shown
    bool ExcluirNoFoco = false; // focus in an item grid or an empty product field
    bool CongelarHabilitado = true;
    bool MesasOuDelivery = false; // delivery, tables and rooms modes
};

// The one table of which command a key runs in a state; Nenhum lets the key go on to
// the focused control.
TComandoPDV ComandoDaTecla(int tecla, Qt::KeyboardModifiers mods, const TEstadoTeclas& e);

} // namespace qelt::pos

/*
 * Maps a key press and a snapshot of the screen's state to one command, without running it or
 * keeping any state. Ctrl with a letter is decided first and on its own, then F11, then the
 * remaining function keys, Esc and Delete. A key whose condition fails gives Nenhum, the same
 * answer as a key that has no command.
 */
#include "pos/venda/MapaTeclasPDV.h"

namespace qelt::pos {

namespace {

TComandoPDV atalhoCtrl(int tecla, const TEstadoTeclas& e) {
    // An order terminal loses the commands guarded by this flag; the drawer, customer, table
    // opening and quote stay available on it.
    const bool livre = !e.TermPedido;
    switch (tecla) {
    case Qt::Key_A:
        return TComandoPDV::Gaveta;
    case Qt::Key_R:
        return livre && e.Vendendo ? TComandoPDV::Receber : TComandoPDV::Nenhum;
    case Qt::Key_L:
        return e.Vendendo ? TComandoPDV::BuscaPreco : TComandoPDV::Nenhum;
    case Qt::Key_C:
        return TComandoPDV::Cliente;
    case Qt::Key_I:
        return livre ? TComandoPDV::Reimprimir : TComandoPDV::Nenhum;
    case Qt::Key_T:
        return e.UsaTef ? TComandoPDV::Tef : TComandoPDV::Nenhum;
    case Qt::Key_D:
        return livre ? TComandoPDV::Desconto : TComandoPDV::Nenhum;
    case Qt::Key_S:
        return livre && e.MesasOuDelivery ? TComandoPDV::ImprimePedido : TComandoPDV::Nenhum;
    case Qt::Key_E:
        return livre && e.MesasOuDelivery ? TComandoPDV::ImprimeItem : TComandoPDV::Nenhum;
    case Qt::Key_B:
        return livre ? TComandoPDV::TransfereMesa : TComandoPDV::Nenhum;
    case Qt::Key_M:
        return livre ? TComandoPDV::AtualizaMesa : TComandoPDV::Nenhum;
    case Qt::Key_N:
        return TComandoPDV::AbrirMesa;
    case Qt::Key_O:
        return TComandoPDV::Orcamento;
    default: // Ctrl+P has no command: the key reaches the control
        return TComandoPDV::Nenhum;
    }
}

} // namespace

TComandoPDV ComandoDaTecla(int tecla, Qt::KeyboardModifiers mods, const TEstadoTeclas& e) {
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    // Qt numbers the letter keys A to Z in one run, so the range test covers them. Nenhum from
    // atalhoCtrl is final too: the letter is not looked up again below. Shift or Alt held as well
    // makes no difference.
    if (ctrl && tecla >= Qt::Key_A && tecla <= Qt::Key_Z) return atalhoCtrl(tecla, e);
    // F11 alone is the price-table shortcut; with a modifier it reaches the key handler,
    // which refuses it on an order terminal.
    if (tecla == Qt::Key_F11)
        return (mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) && e.TermPedido
                   ? TComandoPDV::Nenhum
                   : TComandoPDV::TabelaPreco;
    // Modifiers are not looked at from here on, so Shift+F6 acts as F6.
    switch (tecla) {
    case Qt::Key_Escape:
        // While the search grid is shown, Esc goes on to the focused control instead of leaving
        // the screen.
        return e.BuscaVisivel ? TComandoPDV::Nenhum : TComandoPDV::Sair;
    case Qt::Key_F1:
        return TComandoPDV::Recuperar;
    case Qt::Key_F2:
        return e.TermPedido ? TComandoPDV::Nenhum : TComandoPDV::Caixa;
    case Qt::Key_F3:
        return e.Vendendo ? TComandoPDV::BuscaPreco : TComandoPDV::Nenhum;
    case Qt::Key_F4:
        return TComandoPDV::Vendedor;
    case Qt::Key_F5:
        return e.CongelarHabilitado && e.Vendendo ? TComandoPDV::Congelar : TComandoPDV::Nenhum;
    case Qt::Key_F6:
        return e.Vendendo ? TComandoPDV::Cancelar : TComandoPDV::Nenhum;
    case Qt::Key_F7:
        // The pay command itself still shows the seller lookup on an order terminal.
        return TComandoPDV::Pagar;
    case Qt::Key_F8:
        return TComandoPDV::Disponivel;
    case Qt::Key_F9:
        // Vendendo is also true in order mode, so ModoPedido has to be tested apart to keep cash
        // movements to cash terminals.
        return !e.TermPedido && e.Vendendo && !e.ModoPedido ? TComandoPDV::Sangria : TComandoPDV::Nenhum;
    case Qt::Key_F10:
        return !e.TermPedido && e.Vendendo && !e.ModoPedido ? TComandoPDV::Suprimento : TComandoPDV::Nenhum;
    case Qt::Key_F12:
        return e.Contador ? TComandoPDV::Mais : TComandoPDV::FocoProduto;
    case Qt::Key_Delete:
        // Outside the item grid and an empty product field, Delete has to reach the control, where
        // it edits text.
        return e.Vendendo && e.ExcluirNoFoco ? TComandoPDV::ExcluirItem : TComandoPDV::Nenhum;
    default:
        return TComandoPDV::Nenhum;
    }
}

} // namespace qelt::pos

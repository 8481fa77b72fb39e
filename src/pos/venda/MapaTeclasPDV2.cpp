/*
 * Chooses the command for a key on the second sale screen from the key, its modifiers and a
 * snapshot of the state. Shortcuts shared by both key maps are tried first, then Delete, then the
 * one map that AtalhosSys selects. Two answers run no command: Nenhum passes the key on, while
 * Consumida stops it from reaching the focused control.
 */
#include "pos/venda/MapaTeclasPDV2.h"

namespace qelt::pos {

namespace {

TComandoPDV2 atalhoPDV2(int tecla, Qt::KeyboardModifiers mods, const TEstadoTeclasPDV2& e) {
    // Other modifier bits, such as the keypad's, are dropped so that the comparisons below can be
    // exact. Ctrl+Shift+A is therefore not Ctrl+A.
    const Qt::KeyboardModifiers m = mods & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    if (m == Qt::NoModifier && tecla == Qt::Key_F11) return TComandoPDV2::TabelaPreco;
    if (m == Qt::ControlModifier) {
        switch (tecla) {
        case Qt::Key_A:
            return TComandoPDV2::Gaveta;
        case Qt::Key_R:
            // On an order terminal the key is swallowed rather than passed on, so the focused
            // control does not act on it either.
            return e.TermPedido ? TComandoPDV2::Consumida : TComandoPDV2::Receber;
        case Qt::Key_L:
            return TComandoPDV2::BuscaPreco;
        case Qt::Key_C:
            return TComandoPDV2::Cliente;
        case Qt::Key_I:
            return e.TermPedido ? TComandoPDV2::Consumida : TComandoPDV2::Reimprimir;
        case Qt::Key_T:
            return TComandoPDV2::Troca;
        case Qt::Key_D:
            return e.TermPedido ? TComandoPDV2::Consumida : TComandoPDV2::Desconto;
        // Both keys are taken in any state and run nothing.
        case Qt::Key_S:
        case Qt::Key_E:
            return TComandoPDV2::Consumida;
        default:
            return TComandoPDV2::Nenhum;
        }
    }
    if (m == Qt::AltModifier) {
        switch (tecla) {
        case Qt::Key_O:
            return TComandoPDV2::Orcamento;
        case Qt::Key_G:
            return TComandoPDV2::Congelar;
        case Qt::Key_R:
            return TComandoPDV2::Recuperar;
        case Qt::Key_L:
            return TComandoPDV2::ListaVendas;
        case Qt::Key_I:
            return TComandoPDV2::Importar;
        default:
            return TComandoPDV2::Nenhum;
        }
    }
    // Reached with no modifier, with Shift, or with a combination such as Ctrl+Alt; the caller
    // then decides whether the maps may still see the key.
    return TComandoPDV2::Nenhum;
}

} // namespace

TComandoPDV2 ComandoDaTeclaPDV2(int tecla, Qt::KeyboardModifiers mods, const TEstadoTeclasPDV2& e) {
    const TComandoPDV2 atalho = atalhoPDV2(tecla, mods, e);
    // Consumida differs from Nenhum, so a swallowed shortcut also ends the search here.
    if (atalho != TComandoPDV2::Nenhum) return atalho;
    // Without this line Alt+F4 would go on to the maps and run their F4 command. Shift is let
    // through, so Shift+F6 acts as F6.
    if (mods & (Qt::ControlModifier | Qt::AltModifier)) return TComandoPDV2::Nenhum;
    if (tecla == Qt::Key_Delete) return e.ExcluirNoFoco ? TComandoPDV2::ExcluirItem : TComandoPDV2::Nenhum;
    // Each branch of this switch returns, so the two maps never mix. The same key can mean
    // different things: F7 cancels the sale here and pays in the second map, and F6 imports here
    // but cancels there.
    if (e.AtalhosSys) {
        switch (tecla) {
        case Qt::Key_Escape:
            // Esc is used only to hide the help panel in this map; it does not leave the screen as
            // in the second one.
            return e.AjudaVisivel ? TComandoPDV2::EscondeAjuda : TComandoPDV2::Nenhum;
        case Qt::Key_F1:
            return TComandoPDV2::Ajuda;
        case Qt::Key_F2:
            return TComandoPDV2::Caixa;
        case Qt::Key_F3:
            return TComandoPDV2::ListaNFCe;
        case Qt::Key_F4:
            return TComandoPDV2::Vendedor;
        case Qt::Key_F5:
            return TComandoPDV2::BuscaAvancada;
        case Qt::Key_F6:
            return TComandoPDV2::Importar;
        case Qt::Key_F7:
            return TComandoPDV2::Cancelar;
        case Qt::Key_F8:
            return TComandoPDV2::Pagar;
        case Qt::Key_F9:
            return TComandoPDV2::Disponivel;
        case Qt::Key_F10:
            return TComandoPDV2::Sangria;
        case Qt::Key_F12:
            return TComandoPDV2::Gaveta;
        default:
            return TComandoPDV2::Nenhum;
        }
    }
    switch (tecla) {
    case Qt::Key_Escape:
        // With the search grid open, Esc belongs to the focused control and must not leave the
        // sale.
        return e.BuscaVisivel ? TComandoPDV2::Nenhum : TComandoPDV2::Sair;
    case Qt::Key_F1:
        return TComandoPDV2::Recuperar;
    case Qt::Key_F2:
        return e.TermPedido ? TComandoPDV2::Consumida : TComandoPDV2::Caixa;
    case Qt::Key_F3:
        return TComandoPDV2::BuscaAvancada;
    case Qt::Key_F4:
        return TComandoPDV2::AjudaVendedor;
    case Qt::Key_F5:
        return TComandoPDV2::Congelar;
    case Qt::Key_F6:
        return TComandoPDV2::Cancelar;
    case Qt::Key_F7:
        return TComandoPDV2::Pagar;
    case Qt::Key_F8:
        return TComandoPDV2::Disponivel;
    case Qt::Key_F9:
        return e.TermPedido ? TComandoPDV2::Consumida : TComandoPDV2::Sangria;
    case Qt::Key_F10:
        return e.TermPedido ? TComandoPDV2::Consumida : TComandoPDV2::Suprimento;
    case Qt::Key_F12:
        return TComandoPDV2::Ajuda;
    default:
        return TComandoPDV2::Nenhum;
    }
}

} // namespace qelt::pos

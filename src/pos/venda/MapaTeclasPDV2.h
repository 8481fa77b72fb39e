#pragma once
#include <Qt>

namespace qelt::pos {

// The commands the 2.0 sale screen's keys start.
enum class TComandoPDV2 {
    Nenhum,        // the key goes on to the focused control
    Consumida,     // the key is taken and runs nothing
    Ajuda,         // show or hide the shortcut help panel
    EscondeAjuda,  // Esc while the help panel is shown
    AjudaVendedor, // F4 of the second map: the help panel, then the seller
    Caixa,         // open or close the till
    ListaNFCe,     // the NFC-e list
    Vendedor,      // the seller
    BuscaAvancada, // the detailed product search
    Importar,      // import into the sale
    Cancelar,      // cancel the sale
    Pagar,         // pay
    Disponivel,    // the available-amounts view
    Sangria,       // withdrawal
    Suprimento,    // supply
    TabelaPreco,   // F11
    Gaveta,        // open the drawer
    ExcluirItem,   // Delete
    Recuperar,     // recover a frozen sale
    Congelar,      // freeze ("Gravar venda")
    Sair,          // Esc of the second map: cancel a sale with items, then close
    Receber,       // receive instalments
    BuscaPreco,    // price check
    Cliente,       // customer register
    Reimprimir,    // reprint NFC-e
    Troca,         // exchange
    Desconto,      // item discount
    Orcamento,     // simple quote
    ListaVendas,   // the sales list
    ResumoCaixa,   // the closing summary (help panel and footer labels)
    RemoverLeitor, // remove items by scanner (help panel label)
    Configuracoes, // the device settings (help panel label, settings image)
};

// What decides which command a key runs.
struct TEstadoTeclasPDV2 {
    bool AtalhosSys = false;    // CONFIG.ATALHOS_SYS is "S": the first key map
    bool TermPedido = false;    // the terminal's TERM_PEDIDO is "S"
    bool AjudaVisivel = false;  // the help panel is shown
    bool BuscaVisivel = false;  // the product search grid is shown
    bool ExcluirNoFoco = false; // the item grid has the focus, or the product field is empty
};

// The action shortcuts come first (both maps), then the function keys of the chosen map.
TComandoPDV2 ComandoDaTeclaPDV2(int tecla, Qt::KeyboardModifiers mods, const TEstadoTeclasPDV2& e);

} // namespace qelt::pos

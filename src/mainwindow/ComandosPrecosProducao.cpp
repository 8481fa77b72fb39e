// The stock-side commands "Ajusta Preço", "Balança" and "Fabricar Produto": modal screens,
// the menu key stored first, as the screens read their rights under it.
#include "dados/Dados.h"
#include "mainwindow/FrmPrincipal.h"
#include "platform/ui/Dialogs.h"
#include "purchases/screens/AjustaPreco.h"
#include "purchases/screens/Balanca.h"
#include "purchases/screens/Fabricar.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosPrecosProducao() {
    const auto modal = [this](const char* menu, auto cria) {
        Comandos.Registra(menu, [this, menu, cria] {
            core::Contexto().UsaMenu(QLatin1String(menu));
            auto tela = cria(core::Contexto(), this);
            ui::ExecModal(*tela);
        });
    };
    modal("MnAjustaPreco", [](core::TContextoAplicacao& c, QWidget* d) {
        return std::make_unique<purchases::TFrmAjustaPreco>(c, d);
    });
    modal("MnBalanca", [](core::TContextoAplicacao& c, QWidget* d) {
        return std::make_unique<purchases::TfrmBalanca>(c, d);
    });
    modal("MnFabricarProduto", [](core::TContextoAplicacao& c, QWidget* d) {
        return std::make_unique<purchases::TfrmFabricar>(c, d);
    });
}

} // namespace qelt::mainwindow

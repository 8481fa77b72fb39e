// The purchase commands of the main window: "Lista Compras", "Devolução de Compra" and
// "Notas de Fornecedores" open their lists as tabs, the three batch XML imports and the stock
// tools as dialogs; the menu key is stored first, as the screens read their rights under it.
#include "dados/Dados.h"
#include "mainwindow/FrmPrincipal.h"
#include "nfe/screens/FrmManifesto.h"
#include "platform/ui/Dialogs.h"
#include "purchases/screens/AcertaEstoque.h"
#include "purchases/screens/AcertaSaldo.h"
#include "purchases/screens/Compra.h"
#include "purchases/screens/DevolucaoCompra.h"
#include "purchases/screens/ImportaLote.h"
#include "purchases/screens/Inventario.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosCompras() {
    Comandos.Registra("MnCompra", [this] {
        core::Contexto().UsaMenu(QStringLiteral("MnCompra"));
        AbreAba(core::FormClass<purchases::TfrmCompra>(contexto_));
    });
    Comandos.Registra("MnDevolucaodeCompra", [this] {
        core::Contexto().UsaMenu(QStringLiteral("MnDevolucaodeCompra"));
        AbreAba(core::FormClass<purchases::TfrmDevolucaoCompra>(contexto_));
    });
    const auto modal = [this](const char* menu, auto cria) {
        Comandos.Registra(menu, [this, menu, cria] {
            core::Contexto().UsaMenu(QLatin1String(menu));
            auto tela = cria(this);
            ui::ExecModal(*tela);
        });
    };
    modal("MnImportaXMLCo",
          [](QWidget* d) { return std::make_unique<purchases::TfrmImportaCompra>(core::Contexto(), d); });
    modal("MnImportarNFCe",
          [](QWidget* d) { return std::make_unique<purchases::TfrmImportaXML>(core::Contexto(), d); });
    modal("MnImportarNFeVenda",
          [](QWidget* d) { return std::make_unique<purchases::TfrmImportaXMLNFe>(core::Contexto(), d); });
    // the adjustment screen's mode: 1 physical, 2 fiscal
    for (const auto& [menu, tag] : {std::pair{"MnAcerta", 1}, std::pair{"MnAjustaEstoqueFiscal", 2}})
        modal(menu, [tag](QWidget* d) {
            return std::make_unique<purchases::TfrmAcerta>(core::Contexto(), tag, d);
        });
    modal("MnSaldo",
          [](QWidget* d) { return std::make_unique<purchases::TfrmAcertaSaldo>(core::Contexto(), 1, d); });
    modal("MnAjustaSaldodeEstoqueFiscal",
          [](QWidget* d) { return std::make_unique<purchases::TfrmAcertaSaldo>(core::Contexto(), 2, d); });
    modal("MnZeraEstoqueNegativo",
          [](QWidget* d) { return std::make_unique<purchases::TfrmZeraNegativo>(core::Contexto(), d); });
    modal("MnInventario",
          [](QWidget* d) { return std::make_unique<purchases::TFrmInventario>(core::Contexto(), d); });
    Comandos.Registra("MnNotasFornecedorLerXML", [this] {
        core::Contexto().UsaMenu(QStringLiteral("MnNotasFornecedorLerXML"));
        AbreAba(core::FormClass<nfe::TFrmManifesto>(contexto_));
    });
}

} // namespace qelt::mainwindow

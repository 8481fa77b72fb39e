#include "reports/screens/Comandos.h"

#include "core/dados/Dados.h"
#include "platform/ui/Dialogs.h"
#include "reports/screens/FrmParametros.h"

namespace qelt::reports {

namespace {

template <class T, class... A>
std::function<void()> Abre(A... args) {
    return [args...] {
        T form(args...);
        ui::ExecModal(form);
    };
}

// Stores the menu item's key before the dialog exists, as the dialogs that read it expect.
[[maybe_unused]] std::function<void()> ComChave(const QString& chave, std::function<void()> acao) {
    return [chave, acao] {
        core::Contexto().UsaMenu(chave);
        acao();
    };
}

} // namespace

QVector<TComandoRelatorio> ComandosRelatorios() {
    return {
        {"MnHistoricodeVendas", Abre<TFrmParametros>(QStringLiteral("1"))},
        {"MnHistoricodeCompras", Abre<TFrmParametros>(QStringLiteral("3"))},
        {"MnListagemdeCompras", Abre<TFrmParametros>(QStringLiteral("3"))},
        {"MnListagemdeVendas", Abre<TFrmParametros>(QStringLiteral("4"))},
        {"MnListadeOrcamento", Abre<TfrmParOrcamento>()},
    };
}

} // namespace qelt::reports

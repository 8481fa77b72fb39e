#include "dados/DialogosDados.h"

#include "platform/ui/Dialogs.h"

#include <utility>

namespace qelt::core {

namespace {

// Without the screens' windows: the failure is still told, nothing else is shown.
class TDialogosSemJanelas : public IDialogosDados {
public:
    void FalhaConexao(const QString& mensagem, const TInstalacao&) override { ui::ShowMessage(mensagem); }
    void ProgressoAbre(const QString&, const QString&, int) override {}
    void ProgressoTexto(const QString&) override {}
    void ProgressoAvanca() override {}
    void ProgressoFecha() override {}
    void Notifica(const QString&) override {}
    void ConsultaCliente(TContextoAplicacao&, int& codigo, QString& razao, QString& fantasia) override {
        codigo = 0;
        razao.clear();
        fantasia.clear();
    }
};

// Not owned: installing another set deletes nothing, and the installed object must outlive its
// use.
IDialogosDados* dialogosInstalados = nullptr;

} // namespace

IDialogosDados* SetDialogosDados(IDialogosDados* dialogos) {
    return std::exchange(dialogosInstalados, dialogos);
}

IDialogosDados& DialogosDados() {
    if (dialogosInstalados) return *dialogosInstalados;
    // Built on first use and kept until the program ends, so the reference stays valid.
    static TDialogosSemJanelas semJanelas;
    return semJanelas;
}

} // namespace qelt::core

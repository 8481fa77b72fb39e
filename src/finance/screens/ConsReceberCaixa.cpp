/*
 * Runs the receivables browser as a modal dialog built on the stack, so the dialog and the screen
 * it owns last only for the call.
 */
#include "dados/Dados.h"
#include "finance/screens/ConsReceber.h"
#include "platform/ui/Dialogs.h"

#include <QDialog>
#include <QVBoxLayout>

namespace qelt::finance {

void AbreConsReceberCaixa(core::TContextoAplicacao& contexto, QWidget* dono, int cliente) {
    QDialog janela(dono);
    janela.setObjectName("frmConsReceberCaixa");
    auto* tela = new TfrmConsReceber(contexto, &janela);
    janela.setWindowTitle(tela->windowTitle());
    auto* lay = new QVBoxLayout(&janela);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(tela);
    // Preset before the dialog runs, because PresetCliente has to come before the screen is shown;
    // 0 or less leaves the combo as the screen built it.
    if (cliente > 0) tela->PresetCliente(cliente);
    ui::ExecModal(janela);
}

} // namespace qelt::finance

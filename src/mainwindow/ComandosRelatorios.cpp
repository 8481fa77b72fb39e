// The dashboard, the two sales reports and the batch price change of the main window.
#include "mainwindow/FrmCorrigePreco.h"
#include "mainwindow/FrmDashboard.h"
#include "mainwindow/FrmParProdLiq.h"
#include "mainwindow/FrmPrincipal.h"
#include "mainwindow/FrmRelatorioVendedor.h"
#include "platform/ui/Dialogs.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosRelatorios() {
    Comandos.Registra("dxNavBar1Item1", [this] {
        CarregaImagem();
        IniciaTimers();
        AbreAba(core::FormClass<Tfrm_dashboard>());
    });
    Comandos.Registra("MnHistoricodeVendas2", [] {
        TfrmRelatorioVendedor form;
        ui::ExecModal(form);
    });
    Comandos.Registra("dxLucroDesp", [] {
        TfrmParProdLiq form;
        ui::ExecModal(form);
    });
    Comandos.Registra("dxCorrigePrecoLote", [] {
        TfrmCorrigePreco form;
        ui::ExecModal(form);
    });
}

} // namespace qelt::mainwindow

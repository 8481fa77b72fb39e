// The dashboard, sales reports, batch price change, promotion, labels, flyers and hotel rooms.
#include "mainwindow/FrmCorrigePreco.h"
#include "mainwindow/FrmDashboard.h"
#include "mainwindow/FrmEtiquetasFast.h"
#include "mainwindow/FrmParProdLiq.h"
#include "mainwindow/FrmPrincipal.h"
#include "mainwindow/FrmPromocao.h"
#include "mainwindow/FrmRelatorioVendedor.h"
#include "platform/ui/Dialogs.h"
#include "registers/screens/Quartos.h"
#include "reports/screens/Comandos.h"

#include <QDialog>
#include <memory>

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosRelatorios() {
    // Key and action both come from the report list, so an entry added there becomes a command
    // with no further line here.
    for (const reports::TComandoRelatorio& c : reports::ComandosRelatorios(contexto_))
        Comandos.Registra(c.Chave, c.Acao);
    Comandos.Registra("dxNavBar1Item1", [this] {
        // The image and the timers are run again at each use of the command, before the tab is
        // asked for, not only the first time.
        CarregaImagem();
        IniciaTimers();
        AbreAba(core::FormClass<Tfrm_dashboard>(contexto_));
    });
    Comandos.Registra("MnHistoricodeVendas2", [] {
        // The form lives on the stack and ends with the lambda, so each opening starts from a
        // newly built form and keeps nothing of the last one.
        TfrmRelatorioVendedor form;
        ui::ExecModal(form);
    });
    Comandos.Registra("dxLucroDesp", [] {
        TfrmParProdLiq form;
        ui::ExecModal(form);
    });
    Comandos.Registra("dxCorrigePrecoLote", [this] {
        TfrmCorrigePreco form(contexto_);
        ui::ExecModal(form);
    });
    Comandos.Registra("dxNavBar1Item2", [] {
        TfrmPromocao form;
        ui::ExecModal(form);
    });
    Comandos.Registra("MnImpressaoEtiquetas", [] {
        TfrmEtiquetasFast form(TDescricaoEtiquetas::Etiquetas());
        ui::ExecModal(form);
    });
    Comandos.Registra("DxEncarte", [] {
        TfrmEtiquetasFast form(TDescricaoEtiquetas::Encartes());
        ui::ExecModal(form);
    });
    Comandos.Registra("dxApartamentos", [this] {
        // The unique_ptr deletes the screen once the dialog closes, although the main window is
        // passed along too; otherwise closed screens could pile up under it. The static_cast is
        // unchecked and holds only while CriaQuartos builds a QDialog.
        std::unique_ptr<QWidget> tela(registers::CriaQuartos(contexto_, this));
        ui::ExecModal(*static_cast<QDialog*>(tela.get()));
    });
}

} // namespace qelt::mainwindow

// The contingency monitor's commands: "Contigências" on the navigation and the ribbon opens
// it always; leaving the program opens it when offline notes of earlier days remain (unless
// this terminal runs the separate monitor program). Also the NFC-e list the 2.0 sale screen
// opens with "F3 - Listagem NFC-e".
#include "dados/Dados.h"
#include "mainwindow/FrmPrincipal.h"
#include "nfce/MonitorNFCe.h"
#include "nfce/screens/FrmNFCeMonitor.h"
#include "pos/venda/screens/TelasVenda.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosNFCeMonitor() {
    // no menu name is stored before it opens
    Comandos.Registra("dxContigencias", [this] { nfce::AbreMonitorContingencia(core::Contexto(), this); });
    // the step of the exit path (FecharSistema) between the confirmation and the end
    Comandos.Registra("MonitorContingenciaSaida", [this] {
        if (!core::Dados) return;
        core::TDados& d = *core::Dados;
        if (nfce::MonitorNaSaidaNFCe(d.Conexao, d.Getcomputer()))
            nfce::AbreMonitorContingencia(core::Contexto(), this);
    });
    pos::RegistraTelaVenda(QStringLiteral("TfrmNFCe"),
                           [](core::TContextoAplicacao& contexto, QWidget* dono, const QVariantMap&) {
                               nfce::AbreListaNFCeModal(contexto, dono);
                               return QVariantMap{};
                           });
}

} // namespace qelt::mainwindow

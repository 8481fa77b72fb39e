// The transport documents: the CT-e, CT-e OS and MDF-e lists as tabs, the vehicle and
// CT-e party registers as modal dialogs.
#include "mainwindow/FrmPrincipal.h"
#include "transport/screens/CadastrosTransporte.h"
#include "transport/screens/FrmConsDocumentos.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosTransporte() {
    Comandos.Tela<transport::TfrmConsCTe_Rodo>("MnCTE", TModoTela::Aba, TChave::Define);
    Comandos.Tela<transport::TfrmConsCTe>("MnCTEOS", TModoTela::Aba, TChave::Define);
    Comandos.Tela<transport::TfrmConsMDFe>("MnMDFe", TModoTela::Aba, TChave::Define);
    // each register stores its own key before reading the rights
    for (const transport::TTelaTransporte& t : transport::TelasTransporte())
        Comandos.RegistraCriador(t.Menu,
                                 [this, cria = t.Cria](QWidget* dono) { return cria(contexto_, dono); });
}

} // namespace qelt::mainwindow

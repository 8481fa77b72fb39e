// The NF-e command of the main window: "MnNFe" opens the NF-e list as a tab.
#include "mainwindow/FrmPrincipal.h"
#include "nfe/screens/ConsNFe.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosNFe() {
    Comandos.Tela<nfe::TfrmConsNFe>("MnNFe", TModoTela::Aba, TChave::Define);
}

} // namespace qelt::mainwindow

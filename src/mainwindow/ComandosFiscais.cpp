// The fiscal tables' commands: the IBPT import and the taxation rules by NCM, as tabs.
#include "mainwindow/FrmPrincipal.h"
#include "registers/fiscais/screens/BuscaTribNCM.h"
#include "registers/fiscais/screens/FrmIBPT.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosFiscais() {
    Comandos.Tela<registers::TfrmIBPT>("MnIBPT", TModoTela::Aba, TChave::Define);
    for (const char* chave : {"MnTribNCM", "MNTribNCM"})
        Comandos.Tela<registers::TfrmBuscaTribNCM>(QString::fromLatin1(chave), TModoTela::Aba,
                                                   TChave::Define);
}

} // namespace qelt::mainwindow

// The people commands of the main window: the people list as a tab, without a menu key
// of its own (the list stores its own).
#include "mainwindow/FrmPrincipal.h"
#include "registers/pessoas/screens/Pessoas.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosPessoas() {
    Comandos.Tela<registers::TfrmPessoas>("MnContatos", TModoTela::Aba, TChave::Mantem);
}

} // namespace qelt::mainwindow

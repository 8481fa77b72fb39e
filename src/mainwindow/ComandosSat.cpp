// The SAT screen's hook into the product register; the NFC-e command that opens the SAT
// coupons of a company issuing CF-e SAT is the NFC-e list's (ComandosNFCe.cpp).
#include "dados/Dados.h"
#include "mainwindow/FrmPrincipal.h"
#include "registers/produtos/screens/CadProduto.h"
#include "sat/screens/FrmSat.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosSat() {
    sat::TfrmSat::AbreCadProduto = [](int produto) {
        registers::TFrmCadProduto::Abre(core::Contexto(), produto);
    };
}

} // namespace qelt::mainwindow

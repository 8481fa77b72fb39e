// The finance commands: accounts and plan of accounts open modally, the others as tabs.
#include "core/dados/Dados.h"
#include "finance/screens/Financas.h"
#include "mainwindow/FrmPrincipal.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosFinanceiro() {
    const std::pair<const char*, QWidget* (*)(QWidget*)> telas[] = {
        {"MnContas", finance::CriaContas},
        {"MnPlanoContas", finance::CriaPlanoContas},
        {"MnTransfConta", finance::CriaTransferencia},
        {"MnLivroCaixa", finance::CriaLivroCaixa},
        {"MnRecibo", finance::CriaRecibo},
    };
    for (const auto& [menu, cria] : telas) {
        const QString chave = QString::fromLatin1(menu);
        Comandos.RegistraCriador(chave, [chave, cria](QWidget* dono) {
            core::Contexto().UsaMenu(chave); // the screen's rights are read under it
            return cria(dono);
        });
    }
}

} // namespace qelt::mainwindow

// The finance commands: accounts and plan of accounts open modally, the others as tabs.
#include "dados/Dados.h"
#include "finance/screens/Financas.h"
#include "mainwindow/FrmPrincipal.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosFinanceiro() {
    using TCria = std::function<QWidget*(QWidget*)>;
    const auto comContexto = [this](QWidget* (*cria)(core::TContextoAplicacao&, QWidget*)) -> TCria {
        return [this, cria](QWidget* dono) { return cria(contexto_, dono); };
    };
    const std::pair<const char*, TCria> telas[] = {
        {"MnContas", comContexto(finance::CriaContas)},
        {"MnPlanoContas", comContexto(finance::CriaPlanoContas)},
        {"MnTransfConta", comContexto(finance::CriaTransferencia)},
        {"MnLivroCaixa", comContexto(finance::CriaLivroCaixa)},
        {"MnRecibo", comContexto(finance::CriaRecibo)},
    };
    for (const auto& [menu, cria] : telas) {
        const QString chave = QString::fromLatin1(menu);
        Comandos.RegistraCriador(chave, [this, chave, cria](QWidget* dono) {
            contexto_.UsaMenu(chave); // the screen's rights are read under it
            return cria(dono);
        });
    }
}

} // namespace qelt::mainwindow

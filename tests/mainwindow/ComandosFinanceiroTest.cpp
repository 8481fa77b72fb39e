#include "PrincipalFixture.h"

#include "core/screens/controles/TDI.h"
#include "mainwindow/FrmPrincipal.h"

#include <QDialog>

using namespace qelt;

namespace {
class ComandosFinanceiro : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        CriaUsuario(1, "ANA");
        Abre();
    }
};
} // namespace

TEST_F(ComandosFinanceiro, FinanceCommandsOpenTheirScreens) {
    QStringList modais;
    ui::SetModalHandler([&](QDialog& d) {
        modais << d.windowTitle();
        return 0;
    });
    principal->ClicaMenu("MnContas");
    EXPECT_EQ(dados->aMenu, "MnContas");
    principal->ClicaMenu("MnPlanoContas");
    EXPECT_EQ(dados->aMenu, "MnPlanoContas");
    EXPECT_EQ(modais, QStringList({"Contas", "Plano de Contas"}));
    const int abas = principal->TDI->PageControl()->count();
    for (const char* menu : {"MnTransfConta", "MnLivroCaixa", "MnRecibo", "MnLivroCaixa"})
        principal->ClicaMenu(QString::fromLatin1(menu));
    ASSERT_EQ(principal->TDI->PageControl()->count(), abas + 3);
    EXPECT_TRUE(principal->TDI->PageControl()->tabText(abas).startsWith(QString::fromUtf8("Transferência")));
    EXPECT_TRUE(principal->TDI->PageControl()->tabText(abas + 1).startsWith("Caixa"));
    EXPECT_TRUE(principal->TDI->PageControl()->tabText(abas + 2).startsWith("Recibo"));
    EXPECT_EQ(principal->TDI->PageControl()->currentIndex(), abas + 1);
}

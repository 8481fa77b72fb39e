/*
 * Checks which finance commands open dialogs and which open tabs, and that the receivables tab
 * does not bring up its customer picker by itself. Dialogs are caught by a handler local to each
 * test, which notes the window title and returns at once. Tabs are read from the page control of
 * the main window.
 */
#include "PrincipalFixture.h"

#include "core/screens/controles/TDI.h"
#include "finance/screens/ConsReceber.h"
#include "mainwindow/FrmPrincipal.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QTest>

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
    // Tabs may be open already, so the new ones are counted from here: if abas is 1, they sit at
    // 1, 2 and 3.
    const int abas = principal->TDI->PageControl()->count();
    for (const char* menu : {"MnTransfConta", "MnLivroCaixa", "MnRecibo", "MnLivroCaixa"})
        principal->ClicaMenu(QString::fromLatin1(menu));
    // Four clicks give three tabs, because the second MnLivroCaixa goes back to the tab it opened
    // before. The current index therefore ends at abas + 1, not at the last tab.
    ASSERT_EQ(principal->TDI->PageControl()->count(), abas + 3);
    EXPECT_TRUE(principal->TDI->PageControl()->tabText(abas).startsWith(QString::fromUtf8("Transferência")));
    EXPECT_TRUE(principal->TDI->PageControl()->tabText(abas + 1).startsWith("Caixa"));
    EXPECT_TRUE(principal->TDI->PageControl()->tabText(abas + 2).startsWith("Recibo"));
    EXPECT_EQ(principal->TDI->PageControl()->currentIndex(), abas + 1);
}

// The tab's first focus falls on the customer box; only the user entering it opens the picker, and
// the picker names what it picks here.
TEST_F(ComandosFinanceiro, ReceivablesOpenOnTheirListNotOnThePicker) {
    QStringList modais;
    ui::SetModalHandler([&](QDialog& d) {
        modais << d.windowTitle();
        return 0;
    });
    // focus reaches a control only in the active window
    principal->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal.get()));
    principal->ClicaMenu("MnContasReceber");
    // The second round handles events posted during the first, so a picker opened late is still
    // noticed by the check below.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    auto* tela = principal->TDI->PageControl()->currentWidget()->findChild<finance::TfrmConsReceber*>();
    ASSERT_NE(tela, nullptr);
    EXPECT_TRUE(modais.isEmpty()) << modais.join(", ").toStdString();
    tela->cbCliente->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(modais, QStringList{"Consulta Cliente"});
}

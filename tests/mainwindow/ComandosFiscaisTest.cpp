/*
 * Opens the tax screens by their command keys and checks both the type of each form and the number
 * of tabs, so a second copy of a screen would be noticed.
 */
#include "PrincipalFixture.h"

#include "registers/fiscais/screens/BuscaTribNCM.h"
#include "registers/fiscais/screens/FrmIBPT.h"

using namespace qelt;

namespace {
class ComandosFiscais : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        CriaUsuario(1, "ANA");
        Abre();
    }
};
} // namespace

TEST_F(ComandosFiscais, IbptAndTaxRulesOpenAsTabs) {
    ASSERT_TRUE(principal->Comandos.Disponivel("MnIBPT"));
    const int abas = principal->TDI->PageControl()->count();
    principal->Executa("MnIBPT");
    ASSERT_EQ(principal->TDI->PageControl()->count(), abas + 1);
    EXPECT_NE(qobject_cast<registers::TfrmIBPT*>(principal->TDI->Formulario(abas)), nullptr);
    EXPECT_EQ(principal->TDI->PageControl()->tabText(abas).trimmed(), "IBPT");

    ASSERT_TRUE(principal->Comandos.Disponivel("MNTribNCM"));
    principal->Executa("MNTribNCM");
    principal->ClicaMenu("MnTribNCM"); // the menu entry and the other key reach the one tab
    // Two commands add one tab here, taking the count from abas + 1 to abas + 2; the new form is
    // at index abas + 1.
    ASSERT_EQ(principal->TDI->PageControl()->count(), abas + 2);
    EXPECT_NE(qobject_cast<registers::TfrmBuscaTribNCM*>(principal->TDI->Formulario(abas + 1)), nullptr);
}

/*
 * Runs the supplier-note command in the main window and looks through the open tabs for the form
 * it should have created.
 */
#include "PrincipalFixture.h"

#include "nfe/screens/FrmManifesto.h"

using namespace qelt;

class ComandosComprasFixture : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        CriaUsuario(1, "ANA");
        Abre();
    }
};

// "Notas de Fornecedores" opens the supplier-note list as a tab.
TEST_F(ComandosComprasFixture, SupplierNotesOpenTheirListAsATab) {
    principal->Executa("MnNotasFornecedorLerXML");
    EXPECT_EQ(dados->aMenu, "MnNotasFornecedorLerXML");
    ASSERT_TRUE(principal->TDI);
    bool aba = false;
    // Searched by form type and not by position, so tabs opened earlier do not disturb the result.
    for (int i = 0; i < principal->TDI->PageControl()->count(); ++i)
        aba = aba || dynamic_cast<nfe::TFrmManifesto*>(principal->TDI->Formulario(i)) != nullptr;
    EXPECT_TRUE(aba);
}

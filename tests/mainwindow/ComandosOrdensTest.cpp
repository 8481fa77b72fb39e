/*
 * Runs the service-order and sales-app commands and tells which kind of screen came up: a tab is
 * found by its form type, a dialog by the class name that the modal handler records.
 */
#include "PrincipalFixture.h"

#include "orders/screens/ConsOS.h"

#include <QDialog>

using namespace qelt;

class ComandosOrdensFixture : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        CriaUsuario(1, "ANA");
        Abre();
        ui::SetModalHandler([this](QDialog& d) {
            abertas << QString::fromLatin1(d.metaObject()->className());
            return 0;
        });
    }
    QStringList abertas;
};

// A clothing store's command opens the uniform list modally, any other company's the
// repair list as a tab.
TEST_F(ComandosOrdensFixture, ServiceOrdersFollowTheClothingStoreFlag) {
    principal->Executa("MnServicos");
    EXPECT_EQ(dados->aMenu, "MnServicos");
    ASSERT_TRUE(principal->TDI);
    bool aba = false;
    for (int i = 0; i < principal->TDI->PageControl()->count(); ++i)
        aba = aba || dynamic_cast<orders::TfrmConsOS*>(principal->TDI->Formulario(i)) != nullptr;
    EXPECT_TRUE(aba);
    // With no dialog recorded so far, the single entry checked at the end must come from the
    // second run.
    EXPECT_TRUE(abertas.isEmpty());

    Exec("UPDATE EMPRESA SET LOJA_ROUPA = 'S'");
    // The open query still holds the row as read before the update; closing and opening it loads
    // the new flag.
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    principal->Executa("MnServicos");
    EXPECT_EQ(abertas, QStringList({"qelt::orders::TfrmConsOS_Roupa"}));
}

// The sales app's two commands open their dialogs.
TEST_F(ComandosOrdensFixture, SalesAppCommandsOpenTheirDialogs) {
    principal->Executa("MnSincronizar");
    principal->Executa("MnPedidosWeb");
    // The list keeps the order of opening, so it also shows that each command opened its own
    // dialog and just one.
    EXPECT_EQ(abertas, QStringList({"qelt::orders::TFrmSincronizar", "qelt::orders::TFrmPedidoWeb"}));
}

/*
 * Fires the sale-screen commands of the main window and checks which dialog each one opens.
 * Company and user are set straight on the data module, with no sign-in, and a modal handler notes
 * each dialog's object name instead of running it. The terminal's PDV_NOVO flag is rewritten
 * between commands, so the same home-tab button must lead to different screens.
 */
#include "PrincipalFixture.h"
#include "platform/ui/Dialogs.h"

#include <QDialog>

using namespace qelt;

namespace {

class EntradaPDV2 : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        CriaUsuario(1, "ANA");
        loginUsuario = 1;
        principal = std::make_unique<mainwindow::TfrmPrincipal>(telas);
        dados->idEmpresa = 1;
        dados->idUsuario = 1;
        ui::SetModalHandler([this](QDialog& d) {
            abertas << d.objectName();
            return 0;
        });
    }
    void TearDown() override {
        ui::SetModalHandler(nullptr);
        PrincipalFixture::TearDown();
    }
    void Terminal(const char* novo) {
        // Matching on NOME makes a second call overwrite the flag of the same row.
        Exec("UPDATE OR INSERT INTO VENDAS_TERMINAIS (NOME, EH_CAIXA, PDV_NOVO) VALUES (:N, 'S', :P) "
             "MATCHING (NOME)",
             {{"N", dados->NomeTerminal}, {"P", novo}});
    }
    QStringList abertas;
};

TEST_F(EntradaPDV2, RibbonOpensTheNewScreenAndTheHomeTabFollowsTheTerminal) {
    Terminal("N");
    principal->Comandos.Executa("dxBarLargeButton52");
    principal->Comandos.Executa("btnPDV_FormPadrao");
    Terminal("S");
    principal->Comandos.Executa("btnPDV_FormPadrao");
    EXPECT_EQ(abertas, QStringList({"FrmPDV_Novo", "FrmPDV", "FrmPDV_Novo"}));
    EXPECT_EQ(dados->FTIpoPDV, "PDV");
}

} // namespace

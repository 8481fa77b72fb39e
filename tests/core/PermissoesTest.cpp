/*
 * Tests the rights each user has on each screen, from the rows in PEMISSOES to what the windows do
 * with them. AjustaPermissoes creates the missing rows, so most tests call it before they change
 * or read a right. One test opens the users window under a restricted user and looks at its
 * buttons, and two work the permissions window itself. Window clicks are checked against the
 * database rather than against the grid.
 */
#include "RegrasFixture.h"
#include "dados/Dados.h"

#include "core/screens/controles/FormMsgConfirmacao.h"
#include "core/screens/usuarios/FrmPermissoes.h"
#include "core/screens/usuarios/FrmUsuarios.h"
#include "dados/Aplicacao.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>

using namespace qelt;

namespace {
// Two top-level menus (positions 0 and 1), each with screens under it.
void CriaTelas(RegrasFixture& f, const std::function<int(const QString&, const QVariantMap&)>& exec) {
    (void)f;
    // NIVEL is 0 for a menu and 1 for a screen under it. PAI holds the menu's position, not its
    // CODIGO: MnCaixa has PAI 1 and belongs to MnFinanceiro, whose CODIGO is 4.
    const char* const linhas[] = {
        "INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (1, 'MnCadastros', 0, 0, "
        "'Cadastros', 'S')",
        "INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (2, 'MnPessoas', 1, 0, 'Pessoas', "
        "'S')",
        "INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (3, 'MnUsuarios', 1, 0, 'Usuarios', "
        "'S')",
        "INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (4, 'MnFinanceiro', 0, 1, "
        "'Financeiro', 'S')",
        "INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (5, 'MnCaixa', 1, 1, 'Caixa', 'S')",
    };
    for (const char* l : linhas)
        exec(QString::fromLatin1(l), {});
}
} // namespace

class PermissoesFixture : public RegrasFixture {
protected:
    void SetUp() override {
        RegrasFixture::SetUp();
        // The free function inserts through this lambda, so it needs no access to the fixture's
        // own Exec.
        CriaTelas(*this, [this](const QString& s, const QVariantMap& p) { return Exec(s, p); });
        CriaUsuario(1, "ANA", "A1", true);
        CriaUsuario(2, "BIA", "B2", false);
    }
    // A column name cannot be a bound parameter, so it goes into the text of the statement, while
    // user and screen are bound.
    QString Direito(int usuario, int tela, const char* coluna) {
        return Sql(QStringLiteral("SELECT %1 FROM PEMISSOES WHERE FKUSUARIO = :U AND FKTELA = :T")
                       .arg(coluna),
                   {{"U", usuario}, {"T", tela}})
            .toString();
    }
};

TEST_F(PermissoesFixture, AdjustGivesEveryUserAllRightsAndKeepsExistingRows) {
    Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, INCLUIR, EDITAR, EXCLUIR, VISIVEL) "
         "VALUES (2, 3, 'N', 'N', 'S', 'N', 'S')");
    dados->AjustaPermissoes();
    // Two users times five screens. The row inserted by hand is one of the ten and is not doubled.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PEMISSOES").toInt(), 10);
    // Nine, because the row of user 2 on screen 3 keeps its "N" values.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PEMISSOES WHERE VISUALIZAR = 'S' AND INCLUIR = 'S' AND EDITAR = 'S' "
                  "AND EXCLUIR = 'S' AND VISIVEL = 'S'")
                  .toInt(),
              9);
    EXPECT_EQ(Direito(2, 3, "VISUALIZAR"), "N");
    // a new screen reaches every user at the next adjustment
    Exec("INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (6, 'MnNovo', 1, 1, 'Novo', 'S')");
    dados->AjustaPermissoes();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PEMISSOES WHERE FKTELA = 6").toInt(), 2);
    // The second run adds two rows for the new screen and repeats none of the ten it finds.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PEMISSOES").toInt(), 12);
}

TEST_F(PermissoesFixture, HabilitacoesStampsTheFormAndLoadsTheRightsThatHideButtons) {
    // The UPDATE below needs the rows to exist.
    dados->AjustaPermissoes();
    Exec("UPDATE PEMISSOES SET INCLUIR = 'N', EDITAR = 'S' WHERE FKUSUARIO = 2 AND FKTELA = 3");
    // User and menu name together pick the rights row, here user 2 on screen 3. Both must be set
    // before the window is built, because its constructor loads the rights.
    dados->idUsuario = 2;
    dados->aMenu = "MnUsuarios";
    core::TFrmUsuarios lista(core::Contexto());
    // Building the window also writes its form name into GRUPO of the matching screen.
    EXPECT_EQ(Sql("SELECT GRUPO FROM TELAS WHERE CODIGO = 3").toString(), "FrmUsuarios");
    EXPECT_FALSE(dados->Permite("INCLUIR"));
    EXPECT_TRUE(dados->Permite("EDITAR"));
    EXPECT_TRUE(lista.btnNovo->isHidden());
    EXPECT_FALSE(lista.btnEditar->isHidden());

    // F2 does nothing while New is hidden
    int abertos = 0;
    // Counts the dialogs that would open and returns at once without showing them.
    ui::SetModalHandler([&](QDialog&) { return ++abertos, 0; });
    lista.show();
    QTest::keyClick(&lista, Qt::Key_F2);
    EXPECT_EQ(abertos, 0);
    // Edit is allowed, so its key still opens the dialog.
    QTest::keyClick(&lista, Qt::Key_F3);
    EXPECT_EQ(abertos, 1);

    // a user without a row for the screen gets every button hidden
    dados->idUsuario = 99;
    core::TFrmUsuarios outra(core::Contexto());
    EXPECT_TRUE(outra.btnNovo->isHidden());
    EXPECT_TRUE(outra.btnEditar->isHidden());
}

TEST_F(PermissoesFixture, PermissionsScreenTogglesFiltersByMenuAndChecksAll) {
    dados->AjustaPermissoes();
    dados->idUsuario = 1; // a supervisor changes rights
    core::TfrmPermissoes tela(core::Contexto());
    tela.show();
    // One tab for all screens and one for each of the two top-level menus.
    ASSERT_EQ(tela.TabControl1->count(), 3);
    EXPECT_EQ(tela.TabControl1->tabText(0), "Todos");
    EXPECT_EQ(tela.TabControl1->tabText(1), "Cadastros");
    EXPECT_EQ(tela.TabControl1->tabText(2), "Financeiro");
    // first user (ANA) selected; her five screens
    EXPECT_EQ(dados->qryPermissoes.RecordCount(), 5);

    // a click on a "Ver" cell flips it and stores it at once
    const int colVer = tela.ColunaDe("VISUALIZAR");
    ASSERT_GE(colVer, 0);
    dados->qryPermissoes.Locate("FKTELA", 5);
    // RecNo counts from 1 and the grid's rows from 0.
    const int linha = dados->qryPermissoes.RecNo() - 1;
    tela.DBGridEh2CellClick(tela.DBGridEh2->model()->index(linha, colVer));
    EXPECT_EQ(Direito(1, 5, "VISUALIZAR"), "N");
    tela.DBGridEh2CellClick(tela.DBGridEh2->model()->index(linha, colVer));
    EXPECT_EQ(Direito(1, 5, "VISUALIZAR"), "S");
    // A click on the name column must change no right.
    tela.DBGridEh2CellClick(tela.DBGridEh2->model()->index(linha, tela.ColunaDe("NOME")));
    EXPECT_EQ(Direito(1, 5, "VISUALIZAR"), "S");

    EXPECT_TRUE(tela.lblSemDireitos->isHidden());
    // a user without a single right: the screen says so, and stops once one is given
    Exec("UPDATE PEMISSOES SET VISUALIZAR = 'N', INCLUIR = 'N', EDITAR = 'N', EXCLUIR = 'N' WHERE FKUSUARIO "
         "= 2");
    // Row 1 is BIA. Changing the selection reloads her rights, so the UPDATE made behind the
    // window's back is seen.
    tela.DBGridEh1->selectRow(1);
    EXPECT_FALSE(tela.lblSemDireitos->isHidden());
    // The boxes start unchecked, so each click checks one and gives that right on all her shown
    // screens.
    tela.chkVer->click();
    tela.chkIncluir->click();
    tela.chkEditar->click();
    tela.chkExcluir->click();
    EXPECT_TRUE(tela.lblSemDireitos->isHidden());
    // Unchecks the boxes without writing anything, because only a click stores a right. EXCLUIR on
    // screen 2 is still "S" further down.
    for (QCheckBox* c : {tela.chkVer, tela.chkIncluir, tela.chkEditar, tela.chkExcluir})
        c->setChecked(false);
    // second user, the "Financeiro" tab: check-all touches only its screens
    tela.TabControl1->setCurrentIndex(2);
    // The menu's own entry (4) is listed together with its screen (5).
    EXPECT_EQ(dados->qryPermissoes.RecordCount(), 2);
    tela.chkExcluir->click(); // now checked: every shown row "S" (already)
    tela.chkExcluir->click(); // unchecked: "N"
    EXPECT_EQ(Direito(2, 4, "EXCLUIR"), "N");
    EXPECT_EQ(Direito(2, 5, "EXCLUIR"), "N");
    // Neither the same user's screens under another menu nor another user's rows may change.
    EXPECT_EQ(Direito(2, 2, "EXCLUIR"), "S");
    EXPECT_EQ(Direito(1, 4, "EXCLUIR"), "S");
    tela.TabControl1->setCurrentIndex(0);
    EXPECT_EQ(dados->qryPermissoes.RecordCount(), 5);
    // Checked by code, which stores nothing, so that the single click after it unchecks the box
    // and writes "N" to all five rows.
    tela.chkIncluir->setChecked(true);
    tela.chkIncluir->click();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PEMISSOES WHERE FKUSUARIO = 2 AND INCLUIR = 'N'").toInt(), 5);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PEMISSOES WHERE FKUSUARIO = 1 AND INCLUIR = 'N'").toInt(), 0);
}

TEST_F(PermissoesFixture, ApplyAndRestartAsksAndEndsOnlyOnYes) {
    // The last check reads this terminal's row in VENDAS_TERMINAIS.
    dados->CriaTerminal();
    dados->AjustaPermissoes();
    QStringList perguntas;
    unsigned char resposta = 0;
    // resposta is captured by reference, so setting it to 1 later turns the same handler from No
    // to Yes.
    ui::SetModalHandler([&](QDialog& d) {
        auto& f = dynamic_cast<core::Tform_msg_confirmacao&>(d);
        f.show();
        perguntas << f.lbl_pergunta->text() << f.lbl_texto->text();
        (resposta ? f.btn_confirmar : f.btn_cancelar)->click();
        return 0;
    });
    core::TfrmPermissoes tela(core::Contexto());
    tela.show();
    tela.cxButton1->click();
    EXPECT_EQ(perguntas, QStringList({"Deseja reiniciar o sistema?",
                                      "Reinciar o sistema é necessário para aplicar as novas permissões."}));
    // After a No the window stays open, and neither the closing flag, the end of the program nor
    // the restart request is set.
    EXPECT_TRUE(tela.isVisible());
    EXPECT_FALSE(dados->vFechaPrograma);
    EXPECT_EQ(fimAplicacao, 0);
    EXPECT_FALSE(core::ReinicioPedido());
    resposta = 1;
    dados->idEmpresa = 1;
    tela.cxButton1->click();
    EXPECT_FALSE(tela.isVisible());
    EXPECT_TRUE(dados->vFechaPrograma);
    // Counted by the callback of RegrasFixture, which stands in for really ending the program.
    EXPECT_EQ(fimAplicacao, 1);
    // Returns the former value and clears the request, which would otherwise stay set for later
    // tests in this process.
    EXPECT_TRUE(core::SetReinicioPedido(false)) << "the program starts again after this run";
    // The company in use is stored for the terminal before the program ends.
    EXPECT_EQ(Sql("SELECT EMPRESA_ATIVA FROM VENDAS_TERMINAIS").toInt(), 1);
}

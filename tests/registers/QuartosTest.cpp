/*
 * Tests the screen that generates and renames rooms, which share the MESAS table with the
 * restaurant tables and are told apart by EH_QUARTO. Each test seeds MESAS, sets the rights, opens
 * the screen and drives it with keys. The message script supplies the answers and quantities a
 * user would enter, and it records what was shown. Results are checked with SQL as well as in the
 * list, because the list leaves the tables out while the code numbering counts them.
 */
#include "registers/screens/Quartos.h"
#include "CadastroFixture.h"
#include "core/Direitos.h"

#include <QLineEdit>
#include <QStackedWidget>

using namespace qelt;

namespace {

class Quartos : public CadastroFixture {
protected:
    // The screen comes from its own factory. The static_cast is not checked at run time, so it
    // holds only while CriaQuartos builds a TTelaCadastro.
    registers::TTelaCadastro* AbreQuartos() {
        telas.emplace_back(registers::CriaQuartos(core::Contexto(), nullptr));
        auto* tela = static_cast<registers::TTelaCadastro*>(telas.back().get());
        tela->show();
        return tela;
    }
    // The room list is an item of the tables' menu and takes its rights from it.
    void DireitosQuartos(bool incluir, bool editar) { Direitos("MnMesas", incluir, editar); }
};

TEST_F(Quartos, RoomsAreGeneratedAfterTheHighestCodeOfTablesAndRoomsAndRenamed) {
    DireitosQuartos(true, true);
    // The highest code, 14, belongs to a table and the only room is 3, so numbering that looked at
    // rooms alone would start at 4 and not at 15.
    Exec("INSERT INTO MESAS (CODIGO, DESCRICAO, SITUACAO, EH_QUARTO) VALUES (14, 'MESA 14', 'L', 'N')");
    Exec("INSERT INTO MESAS (CODIGO, DESCRICAO, SITUACAO, EH_QUARTO) VALUES (3, 'AP 03', 'L', 'S')");
    auto* tela = AbreQuartos();
    EXPECT_EQ(tela->windowTitle(), "Qelt ERP - Apartamentos");
    EXPECT_EQ(dados->aMenu, "MnQuartos");
    EXPECT_EQ(tela->btnNovo->text(), "F2 | Gerar");
    EXPECT_EQ(Coluna(*tela, "CODIGO"), QStringList{"3"}) << "restaurant tables never show";

    // "no" asks nothing more; a quantity that is no number creates nothing
    messages.script.answers = {ui::TModalResult::mrNo};
    Tecla(tela->DBGrid1, Qt::Key_F2);
    EXPECT_EQ(messages.script.Texts(), QStringList{"Tem certeza de que deseja gerar apartamentos?"});
    messages.script.inputs = {"dois"};
    Tecla(tela->DBGrid1, Qt::Key_F2);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM MESAS").toInt(), 2);

    messages.script.inputs = {"2"};
    Tecla(tela->DBGrid1, Qt::Key_F2);
    // The inner query sorts the rows before LIST joins them. The first entry reads as code 15,
    // name AP 015, SITUACAO L, EH_QUARTO S, company 1 and total 0.
    EXPECT_EQ(Sql("SELECT LIST(CODIGO || ':' || DESCRICAO || ':' || SITUACAO || ':' || EH_QUARTO || ':' || "
                  "FK_EMPRESA || ':' || CAST(TOTAL AS INTEGER), ',') FROM (SELECT * FROM MESAS WHERE CODIGO "
                  "> 14 ORDER BY CODIGO)")
                  .toString(),
              "15:AP 015:L:S:1:0,16:AP 016:L:S:1:0");
    EXPECT_EQ(Coluna(*tela, "DESCRICAO"), (QStringList{"AP 03", "AP 015", "AP 016"}));

    // Narrowing the list to 16 makes that room the current row, which the edit below then renames.
    Digita(*tela, "16");
    EXPECT_EQ(Coluna(*tela, "CODIGO"), QStringList{"16"});

    // an empty name is refused and the row stays in edit; a name is stored
    Tecla(tela->DBGrid1, Qt::Key_F3);
    ASSERT_EQ(tela->pgc->currentWidget(), tela->pgCadastro);
    auto* nome = tela->findChild<QLineEdit*>("edtNome");
    // Spaces alone count as an empty name.
    nome->setText("   ");
    messages.script.shown.clear();
    Tecla(tela->pgCadastro, Qt::Key_F5);
    EXPECT_EQ(messages.script.Texts(), QStringList{"Digite o nome do apartamento!"});
    EXPECT_EQ(tela->pgc->currentWidget(), tela->pgCadastro);
    nome->setText("SUITE MASTER");
    Tecla(tela->pgCadastro, Qt::Key_F5);
    EXPECT_EQ(tela->pgc->currentWidget(), tela->pgLista);
    EXPECT_EQ(Sql("SELECT DESCRICAO FROM MESAS WHERE CODIGO = 16").toString(), "SUITE MASTER");
}

TEST_F(Quartos, ShortCodesKeepTheLiteralZeroAndRightsGateGenerating) {
    DireitosQuartos(true, true);
    Exec("INSERT INTO MESAS (CODIGO, DESCRICAO, SITUACAO, EH_QUARTO) VALUES (5, 'MESA 5', 'L', 'N')");
    auto* tela = AbreQuartos();
    messages.script.inputs = {"1"};
    Tecla(tela->DBGrid1, Qt::Key_F2);
    // The name is AP, a space, a fixed 0 and the code: 6 gives AP 06 and 15 gives AP 015, so the
    // zero is not padding to a set width.
    EXPECT_EQ(Sql("SELECT DESCRICAO FROM MESAS WHERE CODIGO = 6").toString(), "AP 06");

    DireitosQuartos(false, true);
    auto* outra = AbreQuartos();
    EXPECT_TRUE(outra->btnNovo->isHidden());
    messages.script.shown.clear();
    // A quantity is scripted although it must not be read: were the right ignored, four more rooms
    // would raise the count above table 5 and room 6.
    messages.script.inputs = {"4"};
    Tecla(outra->DBGrid1, Qt::Key_F2);
    EXPECT_EQ(messages.script.Texts(), QStringList{core::MensagemSemDireito()}) << "refused, never silently";
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM MESAS").toInt(), 2);
}

} // namespace

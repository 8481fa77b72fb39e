// The list-and-register pattern, run over every register built on it.
#include "CadastroFixture.h"

#include "registers/screens/ModeloLista.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

using namespace qelt;

namespace {

// Describes one register to the tests below. The table and column names are placed into the SQL
// text, because identifiers cannot be bound as parameters, while codes and names are bound as :C
// and :D.
struct TCaso {
    const char* menu;
    const char* tabela;
    const char* nome;     // the name column
    const char* mensagem; // refusal of a blank name
    bool codigoDigitado;  // the user types the code (units)
    bool porParte;        // the name search follows PESQUISA_POR_PARTE
    const char* semente;  // inserts one row from :C (code) and :D (name)
    const char* titulo;   // of the printout
    // The captions of columns 0 and 1 without the >> mark, which the tests add for the sorted
    // column.
    const char* primeiroTitulo;
    const char* segundoTitulo;
    const char* empresa; // the company column a new row gets, if any
    bool ativo;          // a new row starts active
};

// A line added here runs every test below for that register. It must fit the pattern: code and
// name as the first two columns, a name field called edtNome and, when the code is typed, a field
// called edtSigla.
const TCaso kCasos[] = {
    {"MnGrupo", "GRUPO", "DESCRICAO", "Digite o Descrição!", false, true,
     "INSERT INTO GRUPO (EMPRESA, CODIGO, DESCRICAO, ATIVO) VALUES (1, :C, :D, 'S')", "Relação de Grupos",
     "Código", "Descrição", "EMPRESA", true},
    {"MnUnidades", "UNIDADE", "DESCRICAO", "Digite o Descrição!", true, false,
     "INSERT INTO UNIDADE (CODIGO, DESCRICAO) VALUES (:C, :D)", "Relação de Unidades", "Sigla", "Descrição",
     nullptr, false},
    {"MnMarca", "MARCA", "DESCRICAO", "Digite o Descrição!", false, true,
     "INSERT INTO MARCA (CODIGO, DESCRICAO, ATIVO) VALUES (:C, :D, 'S')", "Relação de Marcas", "Código",
     "Descrição", nullptr, true},
    {"MnVendedores", "VENDEDORES", "NOME", "Digite o Nome!", false, false,
     "INSERT INTO VENDEDORES (EMPRESA, CODIGO, NOME, ATIVO) VALUES (1, :C, :D, 'S')", "Relação de Vendedores",
     "Código", "Nome", "EMPRESA", true},
    {"MnEntregador", "ENTREGADOR", "NOME", "Digite o Nome!", false, true,
     "INSERT INTO ENTREGADOR (CODIGO, NOME) VALUES (:C, :D)", "Relação de Entregadores", "Código", "Nome",
     nullptr, false},
    {"MnTabelaPreco", "TABELA_PRECO", "DESCRICAO", "Digite o Descrição!", false, false,
     "INSERT INTO TABELA_PRECO (FKEMPRESA, CODIGO, DESCRICAO, ATIVO, ACRESCIMO) VALUES (1, :C, :D, 'S', 0)",
     "Tabelas de Preço", "Código", "Descrição", "FKEMPRESA", true},
    {"MnContador", "CONTADOR", "NOME", "Digite o Nome!", false, true,
     "INSERT INTO CONTADOR (FK_EMPRESA, CODIGO, NOME) VALUES (1, :C, :D)", "LISTAGEM DE CONTADORES", "Código",
     "Nome", "FK_EMPRESA", false},
};

// The fixture has its own base class, so the parameter comes from WithParamInterface as a second
// base.
class RegistroTest : public CadastroFixture, public ::testing::WithParamInterface<TCaso> {
protected:
    // Three rows, inserted out of order; codes 1..3 (units: "1".."3" typed symbols).
    void Semeia() {
        const TCaso& c = GetParam();
        // Each name serves a search: ARROZ begins with ARR, FEIJAO E ARROZ only contains it, and
        // O'BRIEN carries a quote.
        const std::pair<int, const char*> linhas[] = {{3, "O'BRIEN"}, {1, "ARROZ"}, {2, "FEIJAO E ARROZ"}};
        for (const auto& [codigo, nome] : linhas) {
            // A typed code is text, so units get the string "3" where the other registers get the
            // number 3.
            const QVariant cod = c.codigoDigitado ? QVariant(QString::number(codigo)) : QVariant(codigo);
            Exec(QString::fromUtf8(c.semente), {{"C", cod}, {"D", QString::fromUtf8(nome)}});
        }
    }
    // Reports a missing field by its name and returns null, since ASSERT cannot be used in a
    // function with a result.
    QLineEdit* Edit(registers::TTelaCadastro& t, const char* nome) {
        auto* e = t.findChild<QLineEdit*>(QString::fromLatin1(nome));
        EXPECT_NE(e, nullptr) << nome;
        return e;
    }
    // Counts the rows of the table itself, so a search in force on the screen does not change the
    // result.
    int Linhas() { return Sql(QStringLiteral("SELECT COUNT(*) FROM %1").arg(GetParam().tabela)).toInt(); }
};

TEST_P(RegistroTest, OpensSortedByCodeAndSearchesByCodeAndName) {
    const TCaso& c = GetParam();
    Semeia();
    auto tela = Abre(c.menu);
    ASSERT_TRUE(tela);
    EXPECT_EQ(Coluna(*tela, "CODIGO"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(tela->Modelo().Titulo(0), ">>" + QString::fromUtf8(c.primeiroTitulo));
    EXPECT_EQ(tela->grpLocalizar->title(), "F6 | Localizar <<" + QString::fromUtf8(c.primeiroTitulo) + ">>");
    // A widget gets the focus only in an active window, and a test run may not have one, so focus
    // is demanded only when the window is active.
    EXPECT_TRUE(tela->edtLoc->hasFocus() || !tela->isActiveWindow());

    Digita(*tela, "2");
    EXPECT_EQ(Coluna(*tela, c.nome), QStringList{"FEIJAO E ARROZ"});
    Digita(*tela, "   ");
    EXPECT_EQ(Coluna(*tela, "CODIGO").size(), 3) << "spaces filter nothing";

    // Clicking the name title moves the search to that column and empties the search box.
    tela->TituloClick(1);
    EXPECT_EQ(tela->edtLoc->text(), "");
    // The lower-case text is turned to upper case in the box itself, and it matches from the start
    // of the name, so only ARROZ is found.
    Digita(*tela, "arr");
    EXPECT_EQ(tela->edtLoc->text(), "ARR");
    EXPECT_EQ(Coluna(*tela, c.nome), QStringList{"ARROZ"});
    // The setting widens the search only for registers with porParte: ARR then finds two rows in
    // MnGrupo, but still one in MnVendedores. It stays on for the rest of the test.
    PesquisaPorParte(true);
    Digita(*tela, "ARR");
    EXPECT_EQ(Coluna(*tela, c.nome),
              c.porParte ? QStringList({"ARROZ", "FEIJAO E ARROZ"}) : QStringList({"ARROZ"}));
    // a quote matches literally and reaches the database only as a value
    Digita(*tela, "O'B");
    EXPECT_EQ(Coluna(*tela, c.nome), QStringList{"O'BRIEN"});
    Digita(*tela, "X' OR '1'='1");
    EXPECT_TRUE(Coluna(*tela, c.nome).isEmpty());
    // Clearing the box is enough to bring all the rows back, with no further key.
    tela->edtLoc->clear();
    EXPECT_EQ(Coluna(*tela, "CODIGO").size(), 3);
    EXPECT_TRUE(messages.script.Texts().isEmpty()) << messages.script.Texts().join("|").toStdString();
}

TEST_P(RegistroTest, TitleClicksToggleTheOrderAndMarkTheColumn) {
    Semeia();
    auto tela = Abre(GetParam().menu);
    ASSERT_TRUE(tela);
    // The tests emit the header's signal directly, which needs no mouse position. The list opens
    // sorted by code, so the first click on column 0 already reverses it.
    QHeaderView* h = tela->DBGrid1->horizontalHeader();
    emit h->sectionClicked(0); // the sorted column again: reversed
    EXPECT_EQ(Coluna(*tela, "CODIGO"), (QStringList{"3", "2", "1"}));
    emit h->sectionClicked(1); // another column: ascending
    EXPECT_EQ(Coluna(*tela, GetParam().nome), (QStringList{"ARROZ", "FEIJAO E ARROZ", "O'BRIEN"}));
    // The >> mark leaves the code column when another column is sorted.
    EXPECT_EQ(tela->Modelo().Titulo(0), QString::fromUtf8(GetParam().primeiroTitulo));
    const QString segundo = QString::fromUtf8(GetParam().segundoTitulo);
    EXPECT_EQ(tela->Modelo().Titulo(1), ">>" + segundo);
    EXPECT_EQ(tela->Modelo().Negrito(), 1);
    EXPECT_EQ(tela->grpLocalizar->title(), "F6 | Localizar <<" + segundo + ">>");
    emit h->sectionClicked(1);
    EXPECT_EQ(Coluna(*tela, GetParam().nome), (QStringList{"O'BRIEN", "FEIJAO E ARROZ", "ARROZ"}));
    // Coming back to the code column starts ascending again, although it was descending when it
    // was left.
    emit h->sectionClicked(0);
    EXPECT_EQ(Coluna(*tela, "CODIGO"), (QStringList{"1", "2", "3"}));
    // row colours: odd records blue-grey, even ones light grey, the current row selected
    const registers::TModeloLista& m = tela->Modelo();
    // Record numbers start at 1 and model rows at 0, so record 1 is row 0 and takes the selection
    // colour. Row 1 is record 2, an even one, and row 2 is record 3, an odd one.
    tela->Lista().SetRecNo(1);
    EXPECT_EQ(m.data(m.index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(0xF5, 0xF8, 0xFA));
    EXPECT_EQ(m.data(m.index(2, 0), Qt::BackgroundRole).value<QColor>(), QColor(0xE7, 0xEC, 0xF1));
    EXPECT_EQ(m.data(m.index(0, 0), Qt::BackgroundRole).value<QColor>(), tela->Definicao().SelecaoFundo);
    // the grid shows each named column, wherever it stands in the query
    for (int linha = 0; linha < 3; ++linha)
        EXPECT_EQ(m.data(m.index(linha, 1), Qt::DisplayRole).toString(),
                  Coluna(*tela, GetParam().nome).value(linha));
}

// Walks one record through insert, edit and a dropped edit, using F2, F3, F5 and Esc on the same
// screen.
TEST_P(RegistroTest, AddsAndEditsRowsThroughTheKeys) {
    const TCaso& c = GetParam();
    Semeia();
    auto tela = Abre(c.menu);
    ASSERT_TRUE(tela);
    Tecla(tela->DBGrid1, Qt::Key_F2);
    ASSERT_EQ(tela->pgc->currentWidget(), tela->pgCadastro);
    if (c.codigoDigitado) QTest::keyClicks(Edit(*tela, "edtSigla"), "lt");
    QTest::keyClicks(Edit(*tela, "edtNome"), "novo item");
    Tecla(Edit(*tela, "edtNome"), Qt::Key_F5);
    EXPECT_EQ(tela->pgc->currentWidget(), tela->pgLista);
    const QString tabela = QString::fromLatin1(c.tabela);
    const QString nome = QString::fromLatin1(c.nome);
    // The code is read back by name from the database, so it is the stored value and not merely
    // what the screen shows.
    const QString codigo =
        Sql(QStringLiteral("SELECT CODIGO FROM %1 WHERE %2 = 'NOVO ITEM'").arg(tabela, nome)).toString();
    // The seeded codes end at 3, so a drawn code is 4; for units the typed lt is stored in upper
    // case.
    EXPECT_EQ(codigo, c.codigoDigitado ? "LT" : "4");
    // Code 4 can be used in these two checks because the one register with a typed code has
    // neither an ATIVO nor a company column to test.
    if (c.ativo) {
        EXPECT_EQ(Sql(QStringLiteral("SELECT ATIVO FROM %1 WHERE CODIGO = 4").arg(tabela)).toString(), "S");
    }
    if (c.empresa) {
        EXPECT_EQ(Sql(QStringLiteral("SELECT %2 FROM %1 WHERE CODIGO = 4").arg(tabela, c.empresa)).toInt(),
                  1);
    }
    // the posted row stays in the list, current
    EXPECT_EQ(tela->Lista().FieldByName(nome).AsString(), "NOVO ITEM");

    // No search is needed before F3, since the row just stored is the current one.
    Tecla(tela->DBGrid1, Qt::Key_F3);
    ASSERT_EQ(tela->pgc->currentWidget(), tela->pgCadastro);
    QLineEdit* ed = Edit(*tela, "edtNome");
    EXPECT_EQ(ed->text(), "NOVO ITEM");
    ed->clear();
    QTest::keyClicks(ed, "outro nome");
    Tecla(ed, Qt::Key_F5);
    EXPECT_EQ(Sql(QStringLiteral("SELECT %2 FROM %1 WHERE CODIGO = :C").arg(tabela, nome), {{"C", codigo}})
                  .toString(),
              "OUTRO NOME");
    // Three seeded rows and one new one: the edit changed its row and added none.
    EXPECT_EQ(Linhas(), 4);

    // Esc drops an edit
    Tecla(tela->DBGrid1, Qt::Key_F3);
    Edit(*tela, "edtNome")->setText("DESCARTADO");
    Tecla(Edit(*tela, "edtNome"), Qt::Key_Escape);
    EXPECT_EQ(tela->pgc->currentWidget(), tela->pgLista);
    EXPECT_EQ(
        Sql(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 'DESCARTADO'").arg(tabela, nome)).toInt(), 0);
    // No message at all was shown, so in these registers Esc drops an edit without asking, while
    // the CFOP screen asks first.
    EXPECT_TRUE(messages.script.Texts().isEmpty()) << messages.script.Texts().join("|").toStdString();
}

// The table is left empty, so the final count of 0 shows that no refused attempt was stored.
TEST_P(RegistroTest, RefusesABlankName) {
    const TCaso& c = GetParam();
    auto tela = Abre(c.menu);
    ASSERT_TRUE(tela);
    Tecla(tela->DBGrid1, Qt::Key_F2);
    if (c.codigoDigitado) {
        // the symbol comes first
        Tecla(Edit(*tela, "edtNome"), Qt::Key_F5);
        EXPECT_EQ(messages.script.Texts(), QStringList{"Digite a Sigla !"});
        // The shown messages must be cleared here, because the check after the name compares the
        // whole list.
        messages.script.shown.clear();
        QTest::keyClicks(Edit(*tela, "edtSigla"), "UN");
    }
    // Spaces alone count as a blank name.
    QTest::keyClicks(Edit(*tela, "edtNome"), "   ");
    Tecla(Edit(*tela, "edtNome"), Qt::Key_F5);
    EXPECT_EQ(messages.script.Texts(), QStringList{QString::fromUtf8(c.mensagem)});
    EXPECT_EQ(tela->pgc->currentWidget(), tela->pgCadastro);
    // The refused record stays in insert state on the edit page, ready to be corrected.
    EXPECT_EQ(tela->Lista().State(), data::TDataSetState::dsInsert);
    EXPECT_EQ(Linhas(), 0);
}

TEST_P(RegistroTest, AUserWithoutRightsCanNeitherAddNorEdit) {
    const TCaso& c = GetParam();
    Semeia();
    // The flags are the insert right and then the edit right. They are set before the screen
    // opens, so the hidden buttons below reflect them.
    Direitos(c.menu, false, false);
    auto tela = Abre(c.menu);
    ASSERT_TRUE(tela);
    EXPECT_TRUE(tela->btnNovo->isHidden());
    EXPECT_TRUE(tela->btnAlterar->isHidden());
    // The keys and the double click are tried as well as the buttons, since a hidden button does
    // not by itself stop another way in.
    Tecla(tela->DBGrid1, Qt::Key_F2);
    EXPECT_EQ(tela->pgc->currentWidget(), tela->pgLista);
    Tecla(tela->DBGrid1, Qt::Key_F3);
    emit tela->DBGrid1->doubleClicked(tela->Modelo().index(0, 0));
    EXPECT_EQ(tela->pgc->currentWidget(), tela->pgLista);
    EXPECT_EQ(tela->Lista().State(), data::TDataSetState::dsBrowse);

    // insert without edit
    Direitos(c.menu, true, false);
    // A second screen is opened for the new rights. Insert and edit are checked apart: F3 stays on
    // the list while F2 opens the edit page.
    auto outra = Abre(c.menu);
    EXPECT_FALSE(outra->btnNovo->isHidden());
    EXPECT_TRUE(outra->btnAlterar->isHidden());
    Tecla(outra->DBGrid1, Qt::Key_F3);
    EXPECT_EQ(outra->pgc->currentWidget(), outra->pgLista);
    Tecla(outra->DBGrid1, Qt::Key_F2);
    EXPECT_EQ(outra->pgc->currentWidget(), outra->pgCadastro);
}

TEST_P(RegistroTest, PrintsTheListAsShown) {
    const TCaso& c = GetParam();
    auto tela = Abre(c.menu);
    ASSERT_TRUE(tela);
    int previas = 0;
    // With no rows there is neither text nor preview, only the message, and the print button must
    // still be enabled afterwards.
    EXPECT_TRUE(ImprimePdf(*tela, &previas).isEmpty());
    EXPECT_EQ(previas, 0);
    EXPECT_EQ(messages.script.Texts(), QStringList{QString::fromUtf8("Informações não encontradas!")});
    EXPECT_TRUE(tela->btnImprimir->isEnabled());

    Semeia();
    // The rows were stored while the screen was already open, so the title click and the search
    // are what bring them into the list.
    tela->TituloClick(1);
    Digita(*tela, "ARR");
    const QString texto = ImprimePdf(*tela, &previas);
    EXPECT_EQ(previas, 1);
    EXPECT_TRUE(texto.contains(QString::fromUtf8(c.titulo))) << texto.toStdString();
    // The company name is not in the seeded rows, so it shows that the printout carries more than
    // the list.
    EXPECT_TRUE(texto.contains("LOJA LTDA")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("ARROZ"));
    EXPECT_FALSE(texto.contains("O'BRIEN")) << "the list as filtered";
    EXPECT_TRUE(tela->btnImprimir->isEnabled());
}

// Another terminal saves a row under the code this screen drew at New: saving draws again.
TEST_P(RegistroTest, AKeyTakenMeanwhileIsDrawnAgain) {
    const TCaso& c = GetParam();
    Semeia();
    auto tela = Abre(c.menu);
    ASSERT_TRUE(tela);
    Tecla(tela->DBGrid1, Qt::Key_F2);
    if (c.codigoDigitado) {
        // a typed key already stored is refused by the database; the row stays open
        QTest::keyClicks(Edit(*tela, "edtSigla"), "1");
        // Code 1 is already held by ARROZ. A typed code is the user's choice, so it is refused and
        // not replaced by another.
        QTest::keyClicks(Edit(*tela, "edtNome"), "repetida");
        Tecla(Edit(*tela, "edtNome"), Qt::Key_F5);
        EXPECT_EQ(messages.script.shown.size(), 1u);
        EXPECT_EQ(tela->Lista().State(), data::TDataSetState::dsInsert);
        EXPECT_EQ(tela->pgc->currentWidget(), tela->pgCadastro);
        EXPECT_EQ(Linhas(), 3);
        // The rest of the test is about drawn codes, which a register with a typed code does not
        // have.
        return;
    }
    // The code is drawn when New is pressed, not at saving, which leaves room for another terminal
    // to store the same 4 first.
    EXPECT_EQ(tela->Lista().FieldByName("CODIGO").AsInteger(), 4);
    // This row goes straight to the database, behind the screen's back, as another terminal would
    // do it.
    Exec(QString::fromUtf8(c.semente), {{"C", 4}, {"D", "OUTRO TERMINAL"}});
    QTest::keyClicks(Edit(*tela, "edtNome"), "desta tela");
    Tecla(Edit(*tela, "edtNome"), Qt::Key_F5);
    // The collision is settled without a message: the screen's row is stored as 5 and the other
    // terminal keeps its 4.
    EXPECT_TRUE(messages.script.Texts().isEmpty()) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(
        Sql(QStringLiteral("SELECT CODIGO FROM %1 WHERE %2 = 'DESTA TELA'").arg(c.tabela, c.nome)).toInt(),
        5);
    // The open list must take the new code too; with the old 4 it would point at the other
    // terminal's row.
    EXPECT_EQ(tela->Lista().FieldByName("CODIGO").AsInteger(), 5);
}

// Each test is named after its menu, as in PrintsTheListAsShown/MnGrupo. GoogleTest requires these
// suffixes to be unique and free of spaces and punctuation, so a menu may appear only once in
// kCasos.
INSTANTIATE_TEST_SUITE_P(Registros, RegistroTest, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCaso>& i) { return std::string(i.param.menu); });

} // namespace

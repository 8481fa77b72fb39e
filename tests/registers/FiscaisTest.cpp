// The CFOP register and the ICMS rate table.
#include "CadastroFixture.h"
#include "dados/Dados.h"

#include "registers/screens/ModeloLista.h"
#include "registers/screens/TelasCadastro.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTest>

using namespace qelt;

namespace {

// Screens opened by these tests are held in telas, so the raw pointers taken from it stay usable
// only while telas keeps its entry.
class Fiscais : public CadastroFixture {
protected:
    // Only the code, the description and ATIVO vary, since those are what the list searches and
    // filters on; TIPO, OPERACAO and MOV_ES are fixed for every row.
    void Cfop(int codigo, const char* descricao, const char* ativo) {
        Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, TIPO, OPERACAO, MOV_ES, ATIVO) VALUES (:C, :D, 'S', 'I', "
             "'S', :A)",
             {{"C", codigo}, {"D", descricao}, {"A", ativo}});
    }
    // The rate table is built from its menu entry and returned as a plain QWidget, so the test
    // reaches its controls by object name. It is a dialog, but show() returns at once, where a
    // modal run would block the test.
    QWidget* AbreIcms() {
        telas.emplace_back(registers::TelaCadastro("MnTabelaICMS")->Cria(core::Contexto(), nullptr));
        telas.back()->show();
        return telas.back().get();
    }
};

TEST_F(Fiscais, CfopListSearchesByCodeNameAndSituation) {
    // The rows go in out of code order, so the ascending list below proves a sort and not the
    // order of insertion.
    Cfop(5102, "VENDA DE MERCADORIA", "S");
    Cfop(1102, "COMPRA PARA COMERCIALIZACAO", "S");
    Cfop(5405, "VENDA COM SUBSTITUICAO", "N");
    auto tela = Abre("MnCFOP");
    ASSERT_TRUE(tela);
    EXPECT_FALSE(qobject_cast<QDialog*>(telas.back().get())) << "a tab";
    EXPECT_EQ(telas.back()->windowTitle(), "CFOP");
    EXPECT_EQ(Coluna(*tela, "CODIGO"), (QStringList{"1102", "5102", "5405"}));
    EXPECT_EQ(tela->grpLocalizar->title(), "F6 | Localizar ") << "no title click at opening";
    // Opening sorts by code but does not count as a click, so it takes two clicks on column 0 to
    // bring 5405 to the top.
    tela->TituloClick(0);
    EXPECT_EQ(Coluna(*tela, "CODIGO").first(), "1102") << "the first click keeps the order ascending";
    tela->TituloClick(0);
    EXPECT_EQ(Coluna(*tela, "CODIGO").first(), "5405");

    // The search works on the column clicked last: here the code, and after TituloClick(1) the
    // description.
    Digita(*tela, "5102");
    EXPECT_EQ(Coluna(*tela, "DESCRICAO"), QStringList{"VENDA DE MERCADORIA"});
    tela->TituloClick(1);
    Digita(*tela, "VENDA");
    EXPECT_EQ(Coluna(*tela, "CODIGO").size(), 2);
    // By default a description must begin with the text, so MERCADORIA finds nothing although 5102
    // contains it. With PesquisaPorParte(true) the same text finds 5102.
    Digita(*tela, "MERCADORIA");
    EXPECT_TRUE(Coluna(*tela, "CODIGO").isEmpty());
    PesquisaPorParte(true);
    Digita(*tela, "MERCADORIA");
    EXPECT_EQ(Coluna(*tela, "CODIGO"), QStringList{"5102"});

    // the tab is read at the next refresh
    tela->tabSituacao->setCurrentIndex(2);
    // Changing the tab alone leaves the MERCADORIA result on screen. Typing VENDA queries again,
    // and tab 2 then keeps 5405, the row with ATIVO 'N', and drops the active 5102.
    EXPECT_EQ(Coluna(*tela, "CODIGO"), QStringList{"5102"});
    Digita(*tela, "VENDA");
    EXPECT_EQ(Coluna(*tela, "CODIGO"), QStringList{"5405"});
    tela->tabSituacao->setCurrentIndex(0);
    Digita(*tela, "");
    EXPECT_EQ(Coluna(*tela, "CODIGO").size(), 3);

    // a tab shown again keeps its search and order
    Digita(*tela, "VENDA");
    telas.back()->hide();
    telas.back()->show();
    EXPECT_EQ(tela->edtLoc->text(), "VENDA");
    EXPECT_EQ(Coluna(*tela, "CODIGO").size(), 2);
}

// Code 5102 is stored first so that the same code typed on the screen collides with it.
TEST_F(Fiscais, CfopNewTypesTheCodeAndADuplicateIsRefusedByTheDatabase) {
    Cfop(5102, "VENDA DE MERCADORIA", "S");
    auto tela = Abre("MnCFOP");
    ASSERT_TRUE(tela);
    EXPECT_EQ(tela->btnGravar->text(), "F5 | Salvar");
    EXPECT_EQ(tela->btnCancelar->text(), "ESC | Sair");
    EXPECT_TRUE(tela->btnImprimir->isHidden());
    Tecla(tela->DBGrid1, Qt::Key_F2);
    EXPECT_EQ(tela->pgc->currentWidget(), tela->pgLista) << "New is a button only";
    tela->btnNovo->click();
    ASSERT_EQ(tela->pgc->currentWidget(), tela->pgCadastro);
    auto* codigo = tela->findChild<QLineEdit*>("edtCodigo");
    EXPECT_FALSE(codigo->isReadOnly());
    // The text is sent as key events to exercise the filter on typing: each x is dropped and 5102
    // remains, the code already stored.
    QTest::keyClicks(codigo, "5x1x0x2");
    EXPECT_EQ(codigo->text(), "5102") << "digits only";
    QTest::keyClicks(tela->findChild<QLineEdit*>("edtNome"), "outra venda");
    auto* operacao = tela->findChild<QComboBox*>("cbOperacao");
    // findText gives -1 for a label that does not exist, and setCurrentIndex(-1) would clear the
    // box, so the label must match exactly.
    operacao->setCurrentIndex(operacao->findText("DENTRO DO ESTADO"));
    auto* tipo = tela->findChild<QComboBox*>("cbTipo");
    tipo->setCurrentIndex(tipo->findData("S"));
    Tecla(codigo, Qt::Key_F5);
    EXPECT_EQ(messages.script.shown.size(), 1u) << "the database refuses the code";
    // A refused save leaves the record in insert state, so the next lines only correct the fields
    // and press F5 again on the same record.
    EXPECT_EQ(tela->Lista().State(), data::TDataSetState::dsInsert);
    operacao->setCurrentIndex(operacao->findText("FORA DO ESTADO"));
    codigo->setText("6102");
    messages.script.shown.clear();
    Tecla(codigo, Qt::Key_F5);
    EXPECT_TRUE(messages.script.Texts().isEmpty()) << messages.script.Texts().join("|").toStdString();
    // The value reads as OUTRA VENDA, then E for FORA DO ESTADO, then S: the name was put in upper
    // case and the new row starts active.
    EXPECT_EQ(Sql("SELECT DESCRICAO || OPERACAO || ATIVO FROM CFOP WHERE CODIGO = 6102").toString(),
              "OUTRA VENDAES");

    // Esc asks before dropping an edit; the button does not
    Tecla(tela->DBGrid1, Qt::Key_F3);
    auto* nome = tela->findChild<QLineEdit*>("edtNome");
    nome->setText("");
    Tecla(nome, Qt::Key_F5);
    EXPECT_EQ(messages.script.Texts(), QStringList{QString::fromUtf8("Digite o Descrição!")});
    // The scripted No answers the question that Esc raises, so the edit page stays open.
    messages.script.answers = {ui::TModalResult::mrNo};
    Tecla(nome, Qt::Key_Escape);
    EXPECT_EQ(tela->pgc->currentWidget(), tela->pgCadastro);
    EXPECT_EQ(messages.script.shown.back().caption, QString::fromUtf8("Confirmação"));
    tela->btnCancelar->click();
    EXPECT_EQ(tela->pgc->currentWidget(), tela->pgLista);
    // Two messages in total, the refused blank description and the Esc question; the Cancel button
    // added none.
    EXPECT_EQ(messages.script.Texts().size(), 2);

    // without the edit right: no Edit, New still offered
    Direitos("MnCFOP", false, false);
    // Both rights were set to false before this second screen opens, yet only Edit is withheld.
    auto outra = Abre("MnCFOP");
    EXPECT_FALSE(outra->btnNovo->isHidden());
    EXPECT_TRUE(outra->btnAlterar->isHidden());
    Tecla(outra->DBGrid1, Qt::Key_F3);
    // F3 and a double click both lead to editing, so each is tried; hiding the button alone would
    // not stop them.
    emit outra->DBGrid1->doubleClicked(outra->Modelo().index(0, 0));
    EXPECT_EQ(outra->pgc->currentWidget(), outra->pgLista);
}

// Nothing is inserted here, because the table already holds its rows. A row is the origin state
// and a column the destination, so column BA in row SP is the rate from SP to BA.
TEST_F(Fiscais, IcmsTableEditsRatesInPlaceAndKeepsItsRows) {
    // every origin ships with the interstate rates; the internal rate is the shop's to fill
    EXPECT_EQ(Sql("SELECT BA FROM TABELA_ICMS WHERE ORIGEM = 'SP'").toDouble(), 7);
    EXPECT_EQ(Sql("SELECT ES FROM TABELA_ICMS WHERE ORIGEM = 'RS'").toDouble(), 7);
    EXPECT_EQ(Sql("SELECT SP FROM TABELA_ICMS WHERE ORIGEM = 'BA'").toDouble(), 12);
    EXPECT_EQ(Sql("SELECT MG FROM TABELA_ICMS WHERE ORIGEM = 'SP'").toDouble(), 12);
    // Where origin and destination are the same state the rate is null, not zero.
    EXPECT_TRUE(Sql("SELECT SP FROM TABELA_ICMS WHERE ORIGEM = 'SP'").isNull());
    QWidget* w = AbreIcms();
    EXPECT_EQ(w->windowTitle(), "Tabela de ICMS");
    EXPECT_TRUE(qobject_cast<QDialog*>(w));
    auto* grade = w->findChild<QTableView*>("DBGrid1");
    auto* loc = w->findChild<QLineEdit*>("edtLoc");
    QAbstractItemModel* m = grade->model();
    EXPECT_EQ(m->rowCount(), 27);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "UF>>");
    QStringList titulos;
    for (int c = 0; c < m->columnCount(); ++c)
        titulos << m->headerData(c, Qt::Horizontal).toString();
    // The database column is P_I but its caption reads PI, so the SQL below uses one name and the
    // search in titulos the other.
    EXPECT_TRUE(titulos.contains("PI") && titulos.contains("TO") && !titulos.contains("P_I"));

    // The lower-case p matches from the start of the origin: SP contains a P but is not listed.
    QTest::keyClicks(loc, "p");
    QStringList origens;
    for (int r = 0; r < m->rowCount(); ++r)
        origens << m->index(r, 0).data().toString();
    EXPECT_EQ(origens, (QStringList{"PA", "PB", "PE", "PI", "PR"}));
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(loc, Qt::Key_Down);
    EXPECT_EQ(m->rowCount(), 5) << "walking past the last row appends nothing";

    // The position comes from the captions and is used again on the second screen, so both screens
    // must have the same column order.
    const int colPI = static_cast<int>(titulos.indexOf("PI"));
    // The search for p is still in force, so row 0 is PA for this and the following edits.
    EXPECT_EQ(m->index(0, colPI).data().toString(), "12,00");
    // a rate is a percentage: texts and values past 100 are refused with a message
    for (const char* ruim : {"1.234,5", "abc", "-1", "5%"})
        EXPECT_FALSE(m->setData(m->index(0, colPI), QString::fromLatin1(ruim), Qt::EditRole)) << ruim;
    // One message for each of the four refused texts, and the stored rate is still 12.
    EXPECT_EQ(messages.script.Texts().size(), 4);
    EXPECT_EQ(Sql("SELECT P_I FROM TABELA_ICMS WHERE ORIGEM = 'PA'").toDouble(), 12);
    // The new rate reaches the database from setData itself, with no save key. The comma is read
    // as the decimal mark, so 17,5 is stored as 17.5 and shown as 17,50.
    EXPECT_TRUE(m->setData(m->index(0, colPI), "17,5", Qt::EditRole));
    EXPECT_EQ(Sql("SELECT P_I FROM TABELA_ICMS WHERE ORIGEM = 'PA'").toDouble(), 17.5);
    EXPECT_EQ(m->index(0, colPI).data().toString(), "17,50");
    EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable) << "the origin";
    QTest::keyClick(grade, Qt::Key_Delete, Qt::ControlModifier);
    // The count is taken over the whole table, not the filtered grid, so a deletion of any row
    // would show.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM TABELA_ICMS").toInt(), 27);

    // without the edit right the grid is read-only
    Direitos("MnTabelaICMS", true, false);
    QWidget* outra = AbreIcms();
    QAbstractItemModel* m2 = outra->findChild<QTableView*>("DBGrid1")->model();
    // Column 1 is tested because column 0, the origin, is read-only even with the edit right and
    // would prove nothing.
    EXPECT_FALSE(m2->flags(m2->index(0, 1)) & Qt::ItemIsEditable);
    // Flags only guide the views, so setData is called directly to show that the model itself
    // refuses the change.
    EXPECT_FALSE(m2->setData(m2->index(0, colPI), "1", Qt::EditRole));
    QTest::keyClick(outra->findChild<QLineEdit*>("edtLoc"), Qt::Key_Escape);
    EXPECT_FALSE(outra->isVisible());
}

} // namespace

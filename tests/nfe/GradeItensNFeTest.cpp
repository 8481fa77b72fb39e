// The item grid of both entry forms, typed in place offscreen.
#include "NFeTelaFixture.h"
#include "dados/Dados.h"

#include "nfe/screens/CadNFe.h"
#include "nfe/screens/CadNFe2.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using namespace qelt;

namespace {

int coluna(const QString& nome) {
    return int(nfe::ColunasGradeItens().indexOf(nome));
}

// Types a value into a cell as an editor commit does, then lets the queued reload run.
void digita(QTableWidget* g, int linha, const QString& campo, const QString& valor) {
    g->item(linha, coluna(campo))->setText(valor);
    QApplication::processEvents();
}

} // namespace

TEST_F(NFeTelaFixture, GradeDaFormaAntigaEditaPeloServicoEMoveEstoque) {
    Exec("UPDATE OR INSERT INTO VENDAS_PARAMETROS (EMPRESA, GERA_FI_ES) VALUES (1, 'S') MATCHING (EMPRESA)");
    Exec("UPDATE PRODUTO SET QTD_ATUAL = 50, CSTICMS = '000', ALIQ_ICM = 18 WHERE CODIGO = 1");
    Exec(
        "INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, PR_VENDA, UNIDADE, QTD_ATUAL) VALUES (2, 1, "
        "'S', 'ACUCAR', 4, 'KG', 20)");
    auto estoque = [&](int p) {
        return Sql("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = :P", {{"P", p}}).toDouble();
    };
    nfe::TfrmCadNFe f(core::Contexto());
    f.AbreNova(nfe::TOrigemNFe::Lista);
    f.cbCliente->setCurrentIndex(f.cbCliente->findData("9"));
    f.show();
    QTableWidget* g = f.grdItens;
    ASSERT_EQ(g->rowCount(), 1); // the empty row that takes a new item
    EXPECT_FALSE(g->item(0, coluna("QTD"))->flags() & Qt::ItemIsEditable);

    // a product typed on the empty row is a new item of quantity 1
    digita(g, 0, "ID_PRODUTO", "1");
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->item(0, coluna("VIRTUAL_PRODUTO"))->text(), "CAFE");
    EXPECT_EQ(g->item(0, coluna("UNIDADE"))->text(), "UN");
    // captions, not column names
    EXPECT_EQ(g->horizontalHeaderItem(coluna("ID_PRODUTO"))->text(), QString::fromUtf8("Código"));
    EXPECT_EQ(g->horizontalHeaderItem(coluna("VIRTUAL_PRODUTO"))->text(), "Produto");
    EXPECT_FALSE(g->item(0, coluna("ITEM"))->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(g->item(0, coluna("UNIDADE"))->flags() & Qt::ItemIsEditable);
    EXPECT_DOUBLE_EQ(estoque(1), 49);

    // quantity and price run the total rule, the posting rules and the note's totals
    digita(g, 0, "QTD", "3");
    digita(g, 0, "PRECO", "0,337");
    EXPECT_DOUBLE_EQ(Sql("SELECT TOTAL FROM NFE_DETALHE").toDouble(), 1.01);
    EXPECT_DOUBLE_EQ(Sql("SELECT VALOR_ICMS FROM NFE_DETALHE").toDouble(), 0.18);
    EXPECT_DOUBLE_EQ(Sql("SELECT TOTAL FROM NFE_MASTER").toDouble(), 1.01);
    EXPECT_DOUBLE_EQ(estoque(1), 47);

    // out of range: refused, the item keeps its value and the grid shows it again
    digita(g, 0, "QTD", "1000000");
    EXPECT_EQ(messages.script.Texts().join("|"),
              "1000000 não é um valor válido para QTD: informe de 0 a 999999.");
    EXPECT_DOUBLE_EQ(Sql("SELECT QTD FROM NFE_DETALHE").toDouble(), 3);
    EXPECT_EQ(g->item(0, coluna("QTD"))->text(), "3,000"); // the field's decimals, pt-BR

    // the product lookup: the former product gets its quantity back, the new one gives it
    g->setCurrentCell(0, coluna("VIRTUAL_PRODUTO"));
    g->editItem(g->item(0, coluna("VIRTUAL_PRODUTO")));
    auto* combo = g->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(combo->findText("ACUCAR"));
    QTest::keyClick(combo, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Sql("SELECT ID_PRODUTO FROM NFE_DETALHE").toInt(), 2);
    EXPECT_DOUBLE_EQ(Sql("SELECT TOTAL FROM NFE_DETALHE").toDouble(), 12.0); // 3 × 4.00
    EXPECT_EQ(Sql("SELECT GERA_ES FROM NFE_DETALHE").toString(), "S");
    EXPECT_DOUBLE_EQ(estoque(1), 50);
    EXPECT_DOUBLE_EQ(estoque(2), 17);

    // a fuel CFOP typed opens the fuel panel; the order number is an integer
    digita(g, 0, "CFOP", "5656");
    EXPECT_EQ(Sql("SELECT CFOP FROM NFE_DETALHE").toString(), "5656");
    EXPECT_FALSE(f.pnlCFOPComb->isHidden());
    digita(g, 0, "NPEDIDO", "12");
    EXPECT_EQ(Sql("SELECT NPEDIDO FROM NFE_DETALHE").toInt(), 12);

    // Enter moves to the next visible column (CSOSN is hidden for CRT 3)
    g->setFocus();
    g->setCurrentCell(0, coluna("CST"));
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(g->currentColumn(), coluna("UNIDADE"));

    // Delete asks the older form's question; the stock comes back
    messages.script.shown.clear();
    messages.script.answers = {ui::TModalResult::mrYes};
    g->setCurrentCell(0, 0);
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_EQ(messages.script.Texts().join("|"), "Tem certeza que Excluir Item?");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_DETALHE").toInt(), 0);
    EXPECT_DOUBLE_EQ(estoque(2), 20);

    // an unknown product on the empty row stores nothing
    messages.script.shown.clear();
    digita(g, 0, "ID_PRODUTO", "77");
    EXPECT_EQ(messages.script.Texts().join("|"), "Produto não encontrado!");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_DETALHE").toInt(), 0);
}

TEST_F(NFeTelaFixture, GradeDaFormaPrincipalSoEditaCodigosEFechadaNaoEdita) {
    nfe::TfrmCadNFe2 f(core::Contexto());
    f.AbreNova(nfe::TOrigemNFe::Lista);
    f.cbCliente->setCurrentIndex(f.cbCliente->findData("9"));
    f.AdicionaItem(1, 2);
    QTableWidget* g = f.grdItens;
    ASSERT_EQ(g->rowCount(), 1); // no empty row: items enter through the panel
    for (const char* c : {"ID_PRODUTO", "VIRTUAL_PRODUTO", "QTD", "PRECO", "TOTAL"})
        EXPECT_FALSE(g->item(0, coluna(c))->flags() & Qt::ItemIsEditable) << c;
    digita(g, 0, "CST", "041");
    EXPECT_EQ(Sql("SELECT CST FROM NFE_DETALHE").toString(), "041");
    // the service refuses what this form does not offer, even when asked directly
    nfe::TLinhaNFe nota = f.Nota();
    EXPECT_THROW(
        f.Servico().AlteraItemDigitado(nota, Sql("SELECT CODIGO FROM NFE_DETALHE").toInt(), "QTD", 5),
        nfe::ENFe);

    // a note in contingency: read-only grid, no empty row in the older form either
    const int cod = NotaGravada("7");
    nfe::TfrmCadNFe antiga(core::Contexto());
    antiga.AbreNota(cod);
    EXPECT_EQ(antiga.grdItens->rowCount(), 1);
    EXPECT_EQ(antiga.grdItens->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// On the main form a double click on the item's CFOP edits that cell: the code typed is stored
// and kept by the save, and the item line stays empty (it never takes the digits as a quantity).
TEST_F(NFeTelaFixture, CfopDoItemEditadoNaGradeNaoVaiParaALinhaDoItem) {
    Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, ATIVO) VALUES (6202, '6202', 'S')");
    nfe::TfrmCadNFe2 f(core::Contexto());
    f.AbreNova(nfe::TOrigemNFe::Lista);
    f.cbCliente->setCurrentIndex(f.cbCliente->findData("10"));
    f.AdicionaItem(1, 2);
    f.show();
    QTableWidget* g = f.grdItens;
    auto clicaDuas = [&](const QString& campo) {
        const QRect r = g->visualItemRect(g->item(0, coluna(campo)));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
    };
    g->scrollToItem(g->item(0, coluna("CFOP")));
    clicaDuas("CFOP");
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(g->isAncestorOf(editor)) << "the cell's editor has the keys";
    QTest::keyClicks(editor, "6202");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Sql("SELECT CFOP FROM NFE_DETALHE").toString(), "6202");
    EXPECT_TRUE(f.edtCoa->text().isEmpty());
    EXPECT_DOUBLE_EQ(Sql("SELECT QTD FROM NFE_DETALHE").toDouble(), 2);
    // digits typed over a cell that takes none change neither the item nor the item line
    g->setFocus();
    g->setCurrentCell(0, coluna("QTD"));
    QTest::keyClicks(g, "77");
    QApplication::processEvents();
    EXPECT_TRUE(f.edtCoa->text().isEmpty());
    EXPECT_DOUBLE_EQ(Sql("SELECT QTD FROM NFE_DETALHE").toDouble(), 2);
    QTest::keyClick(&f, Qt::Key_F2);
    EXPECT_EQ(Sql("SELECT CFOP FROM NFE_DETALHE").toString(), "6202") << "the save keeps the typed code";
    // elsewhere a double click still loads the item into the line for a change
    clicaDuas("VIRTUAL_PRODUTO");
    EXPECT_EQ(f.edtCoa->text(), "2,000");
}

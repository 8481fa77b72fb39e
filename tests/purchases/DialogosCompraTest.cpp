/*
 * Drives the purchase screen through its widgets and checks what reaches the database. The tests
 * create a one-item purchase with CompraDeDez, open it by ID and then click, type or press keys.
 * The readjustment and batch dialogs are played by handlers stored in dialogos, which run while
 * the dialog is open, so they must be registered before the action that opens it. Answers to
 * message boxes are queued beforehand in messages.script.
 */
#include "CompraTelaFixture.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "purchases/ServicoCompra.h"
#include "purchases/screens/CadCompra.h"
#include "purchases/screens/CadCompraColunas.h"
#include "purchases/screens/GradeLoteCompra.h"
#include "purchases/screens/ReajustePreco.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace qelt;

namespace {

// A typed purchase of supplier 9 with CAFE 1 x 10.00 (sale price 15.00); returns its ID.
int CompraDeDez() {
    purchases::TServicoCompra s(core::SessaoAtual());
    auto c = s.NovaCompra();
    c.Set("FORNECEDOR", 9);
    c.Set("NR_NOTA", "5");
    const int id = s.GravaCompra(c);
    const int item = s.AdicionaPelaCaixa(s.Compra(id), "1*", 1);
    // Only the purchase line gets these prices; the product keeps cost 2.50 and sale 4.00. The
    // line's margin is therefore (15 - 10) / 10 = 50%.
    data::ExecStatement(core::Dados->Conexao,
                        "UPDATE COMPRA_ITENS SET VL_UNITARIO = 10, PR_VENDA = 15 WHERE ID = :I",
                        {{"I", item}});
    return id;
}

// Finds a column by its header text, or gives -1 so that a test can also assert absence. The
// columns it passes must have a header item, since the pointer is used directly.
int Coluna(QTableWidget* g, const QString& titulo) {
    for (int c = 0; c < g->columnCount(); ++c)
        if (g->horizontalHeaderItem(c)->text() == titulo) return c;
    return -1;
}

TEST_F(CompraTelaFixture, ReadjustingAViewedPurchaseWritesTheTypedMargin) {
    const int id = CompraDeDez();
    purchases::TfrmCadCompra tela(core::Contexto());
    tela.AbreCompra(id);
    tela.show();
    tela.ModoVisualizacao();
    EXPECT_FALSE(tela.btnFinalizar->isEnabled());
    EXPECT_TRUE(tela.btnReajuste->isVisible());
    dialogos["FrmReajustePrecoC"] = [](QDialog& d) {
        // The cast is unchecked and relies on the object name under which the handler is
        // registered.
        auto& r = static_cast<purchases::TFrmReajustePrecoC&>(d);
        const int margem = Coluna(r.DBGrid1, "Margem"), venda = Coluna(r.DBGrid1, "Pr.Venda");
        EXPECT_EQ(Coluna(r.DBGrid1, "% Custo"), -1); // not in cost mode
        EXPECT_EQ(r.DBGrid1->item(0, margem)->text(), "50,00");
        // Changing the margin recalculates the sale price at once from the unit price: 10 x 1.40 =
        // 14,00.
        r.DBGrid1->item(0, margem)->setText("40");
        EXPECT_EQ(r.DBGrid1->item(0, venda)->text(), "14,00");
        r.btnConcluir->click();
        return d.result();
    };
    tela.btnReajuste->click();
    // The product started with sale price 4.00 and margin 60, so 14 and 40 can only have come from
    // the dialog.
    EXPECT_DOUBLE_EQ(Sql("SELECT PR_VENDA FROM PRODUTO WHERE CODIGO = 1").toDouble(), 14);
    EXPECT_DOUBLE_EQ(Sql("SELECT MARGEM FROM PRODUTO WHERE CODIGO = 1").toDouble(), 40);
    EXPECT_EQ(Sql("SELECT DATA_PRECO FROM PRODUTO WHERE CODIGO = 1").toDate(),
              core::Contexto().Relogio().Hoje());
}

TEST_F(CompraTelaFixture, MarginDeleteAndLeaving) {
    const int id = CompraDeDez();
    purchases::TfrmCadCompra tela(core::Contexto());
    tela.AbreCompra(id);
    tela.show();
    // No radio button is chosen yet, so the screen asks for a choice.
    tela.btnAplicarMargem->click();
    EXPECT_EQ(messages.script.Texts().value(0), "Escolha como deseja aplicar a margem.");
    tela.rbTodos->setChecked(true);
    tela.edtMargemLucro->clear(); // empty: margin 0, the sale price is the unit price
    tela.btnAplicarMargem->click();
    EXPECT_DOUBLE_EQ(Sql("SELECT PR_VENDA FROM COMPRA_ITENS WHERE FK_COMPRA = :C", {{"C", id}}).toDouble(),
                     10);

    // The answers are taken in order: plain Delete gets No and the line stays, Ctrl+Delete gets
    // Yes and removes it.
    messages.script.answers = {ui::TModalResult::mrNo, ui::TModalResult::mrYes};
    tela.DBGrid1->setFocus();
    tela.DBGrid1->setCurrentCell(0, 0);
    QTest::keyClick(tela.DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM COMPRA_ITENS WHERE FK_COMPRA = :C", {{"C", id}}).toInt(), 1);
    QTest::keyClick(tela.DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM COMPRA_ITENS WHERE FK_COMPRA = :C", {{"C", id}}).toInt(), 0);
    // Removing the last item also brings the stored purchase total down to 0.
    EXPECT_DOUBLE_EQ(Sql("SELECT TOTAL FROM COMPRA WHERE ID = :C", {{"C", id}}).toDouble(), 0);
    EXPECT_TRUE(messages.script.Texts().contains("Deseja Excluir Produto?"));

    messages.script.answers = {ui::TModalResult::mrNo};
    tela.btnSair->click();
    EXPECT_TRUE(tela.isVisible());
    EXPECT_EQ(messages.script.Texts().last(), "Deseja Sair da Tela?");
    // Declining to leave keeps the window open and the purchase in status A.
    EXPECT_EQ(Sql("SELECT STATUS FROM COMPRA WHERE ID = :C", {{"C", id}}).toString(), "A");
}

TEST_F(CompraTelaFixture, BatchDialogStartsARowWhileTheItemIsNotCovered) {
    // The batch flag goes on the product before the purchase is made; the two batches below become
    // the dialog's two starting rows.
    Exec("UPDATE PRODUTO SET USA_LOTE = 'S' WHERE CODIGO = 1");
    Exec("INSERT INTO PRODUTO_LOTES (CODIGO, FK_PRODUTO, DESCRICAO, VALIDADE) VALUES (51, 1, 'L1', "
         "'2027-01-31')");
    Exec("INSERT INTO PRODUTO_LOTES (CODIGO, FK_PRODUTO, DESCRICAO, VALIDADE) VALUES (52, 1, 'L2', "
         "'2027-03-31')");
    const int id = CompraDeDez();
    purchases::TfrmCadCompra tela(core::Contexto());
    tela.AbreCompra(id);
    tela.show();
    int linhas = 0;
    dialogos["FrmLoteCo"] = [&](QDialog& d) {
        auto& l = static_cast<purchases::TFrmLoteCo&>(d);
        EXPECT_EQ(l.DBGrid1->rowCount(), 2);
        l.DBGrid1->item(0, 1)->setText("4");
        l.DBGrid1->item(1, 1)->setText("2");
        l.DBGrid1->setFocus();
        l.DBGrid1->setCurrentCell(1, 2);
        QTest::keyClick(l.DBGrid1, Qt::Key_Return); // 2 of 10 covered: a third row
        linhas = l.DBGrid1->rowCount();
        // The name is typed in lower case and stored as L3, as the last check shows.
        l.DBGrid1->item(2, 0)->setText("l3");
        l.DBGrid1->item(2, 1)->setText("4");
        l.btnGravar->click(); // no validity typed
        EXPECT_TRUE(messages.script.Texts().contains("Data Invalida."));
        l.DBGrid1->item(2, 2)->setText("01/06/2027");
        // The batches now add up to the item's quantity, 4 + 2 + 4 = 10, and the second save is
        // accepted.
        l.DBGrid1->item(0, 1)->setText("4");
        l.btnGravar->click();
        return d.result();
    };
    tela.DBGrid1->setCurrentCell(0, purchases::kColQtd);
    // Setting the quantity opens the batch dialog inside this call, so linhas is already filled
    // when the next line reads it.
    tela.DBGrid1->item(0, purchases::kColQtd)->setText("10");
    EXPECT_EQ(linhas, 3);
    EXPECT_TRUE(messages.script.Texts().contains("Salvo com Sucesso!"));
    const int item = Sql("SELECT ID FROM COMPRA_ITENS WHERE FK_COMPRA = :C", {{"C", id}}).toInt();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM COMPRA_LOTE WHERE FK_ITENS_COMPRA = :I", {{"I", item}}).toInt(), 3);
    // The date typed day first, 01/06/2027, is stored as 1 June, and this row is the batch added
    // in the dialog.
    EXPECT_EQ(Sql("SELECT DESCRICAO FROM COMPRA_LOTE WHERE VALIDADE = '2027-06-01'").toString(), "L3");
}

} // namespace

/*
 * Drives the purchase entry screen as a user would and checks the outcome in the database. Modal
 * dialogs are answered by handlers registered in dialogos under the dialog's name, and message
 * boxes by the queue in messages.script.answers, so both must be set before the click that opens
 * them. The tests go from typing a purchase and its grid, through size breakdowns, to finishing
 * with payables, and then to the product and person dialogs. Most expectations read the tables
 * with Sql rather than the widgets, which shows that the screen really saved.
 */
#include "purchases/screens/CadCompra.h"
#include "CompraTelaFixture.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "purchases/ServicoCompra.h"
#include "purchases/screens/CadCompraColunas.h"
#include "purchases/screens/CompraPagar.h"
#include "purchases/screens/GradeLoteCompra.h"
#include "purchases/screens/PesquisaProdutos.h"
#include "registers/pessoas/screens/CadPessoa.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace qelt;
using purchases::TfrmCadCompra;

namespace {

// The screen takes three fields from this key: digits 21 and 22 are the model 55, the next three
// the series 001, and the next nine 000046320, the invoice number.
const char* const kChaveValida = "41170706117473000150550010000463202612756525";

// Types a value into a grid cell as the user would (the cell's change runs its rules).
void Digita(QTableWidget* g, int row, int col, const QString& texto) {
    // The cell must already hold an item, because item() returns null for an empty one.
    g->setCurrentCell(row, col);
    g->item(row, col)->setText(texto);
}

// A typed purchase of supplier 9 with invoice 46320 and the item CAFE 3 x 2.50 through the
// product box; returns the screen's purchase ID.
int CompraDigitada(TfrmCadCompra& tela) {
    // ID 0 opens a new purchase.
    tela.AbreCompra(0);
    tela.show();
    tela.edtChave->setText(QLatin1String(kChaveValida));
    // setText does not emit editingFinished, so the test emits it to run the field's rules; the
    // same goes for returnPressed on the product box.
    emit tela.edtChave->editingFinished();
    QTest::keyClicks(tela.edtFornecedor, "DIST");
    emit tela.edtFornecedor->editingFinished();
    // A quantity with no product after the asterisk opens the product search. What its handler
    // chooses is added three times over; with no choice, no item is added.
    tela.EdtProduto->setText("3*");
    emit tela.EdtProduto->returnPressed();
    return tela.Compra().I("ID");
}

TEST_F(CompraTelaFixture, TypedPurchaseByKeySupplierProductBoxTypeAheadAndGrid) {
    dialogos["frmSearchProduto"] = [](QDialog& d) {
        auto& busca = static_cast<purchases::TfrmSearchProduto&>(d);
        busca.EdtProdutoP->setText("CAFE");
        busca.bbVincular->click();
        // The handler's return value is what the screen receives as the dialog's result.
        return int(QDialog::Accepted);
    };
    TfrmCadCompra tela(core::Contexto());
    const int id = CompraDigitada(tela);
    // On failure the messages shown so far are printed, since a refusal by the screen would appear
    // there.
    ASSERT_GT(id, 0) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(tela.lblSituacao->text(), "ALTERANDO");
    EXPECT_EQ(tela.edtModelo->text(), "55");
    EXPECT_EQ(tela.edtSerie->text(), "001");
    // The leading zeros of the invoice number are dropped, while the series keeps its three
    // digits.
    EXPECT_EQ(tela.edtNota->text(), "46320");
    EXPECT_EQ(Sql("SELECT FORNECEDOR FROM COMPRA WHERE ID = :C", {{"C", id}}).toInt(), 9);
    EXPECT_EQ(Sql("SELECT EHFISCAL FROM COMPRA WHERE ID = :C", {{"C", id}}).toString(), "S");
    ASSERT_EQ(tela.DBGrid1->rowCount(), 1);
    EXPECT_DOUBLE_EQ(Sql("SELECT QTD FROM COMPRA_ITENS WHERE FK_COMPRA = :C", {{"C", id}}).toDouble(), 3);
    // 3 x 2.50 = 7.50.
    EXPECT_DOUBLE_EQ(Sql("SELECT VL_ITEM FROM COMPRA_ITENS WHERE FK_COMPRA = :C", {{"C", id}}).toDouble(),
                     7.5);
    EXPECT_TRUE(tela.EdtProduto->text().isEmpty());

    // type-ahead in the description column: "ACU" finds ACUCAR, Enter saves the item
    tela.NovoItem();
    ASSERT_EQ(tela.DBGrid1->rowCount(), 2);
    tela.DBGrid1->setFocus();
    tela.DBGrid1->setCurrentCell(1, purchases::kColDescricao);
    // Typed in lower case on purpose: the search must find ACUCAR all the same.
    QTest::keyClicks(tela.DBGrid1, "acu");
    QTest::keyClick(tela.DBGrid1, Qt::Key_Return);
    EXPECT_EQ(
        Sql("SELECT FK_PRODUTO FROM COMPRA_ITENS WHERE FK_COMPRA = :C AND ITEM = 2", {{"C", id}}).toInt(), 2);

    // quantity and price typed in the grid: 10 x 1.50 = 15.00, totals follow
    Digita(tela.DBGrid1, 1, purchases::kColQtd, "10");
    Digita(tela.DBGrid1, 1, purchases::kColPreco, "1,50");
    EXPECT_DOUBLE_EQ(
        Sql("SELECT VL_ITEM FROM COMPRA_ITENS WHERE FK_COMPRA = :C AND ITEM = 2", {{"C", id}}).toDouble(),
        15);
    // 7.50 of the first item plus 15.00 of the second.
    EXPECT_DOUBLE_EQ(Sql("SELECT SUBTOTAL FROM COMPRA WHERE ID = :C", {{"C", id}}).toDouble(), 22.5);

    // a quantity out of range is refused and leaves the item as it was
    Digita(tela.DBGrid1, 1, purchases::kColQtd, "10000");
    EXPECT_TRUE(messages.script.Texts().contains("Quantidade maior que o permitido!"));
    // Reads the table and not the cell, to show that the refused 10000 was not saved over the 10.
    EXPECT_DOUBLE_EQ(
        Sql("SELECT QTD FROM COMPRA_ITENS WHERE FK_COMPRA = :C AND ITEM = 2", {{"C", id}}).toDouble(), 10);
}

TEST_F(CompraTelaFixture, TheGridDialogRefusesABreakdownThatMissesTheItem) {
    TfrmCadCompra tela(core::Contexto());
    const int id = CompraDigitada(tela); // no product chosen in the search: no item
    ASSERT_GT(id, 0);
    EXPECT_EQ(tela.DBGrid1->rowCount(), 0);
    int vezes = 0;
    dialogos["FrmGradeCo"] = [&](QDialog& d) {
        auto& g = static_cast<purchases::TFrmGradeCo&>(d);
        EXPECT_EQ(g.DBGrid1->rowCount(), 3);
        // Three decimals with a comma: this is ten, not ten thousand.
        EXPECT_EQ(g.edtQTD->text(), "10,000");
        // 3 + 4 + 2 = 9, one short of the item's 10. Raising the last row to 3 makes the sum
        // right.
        const char* qtds[] = {"3", "4", "2"};
        for (int r = 0; r < 3; ++r)
            g.DBGrid1->item(r, 1)->setText(QLatin1String(qtds[r]));
        g.accept();
        // A refused accept() leaves the result at 0 and the dialog usable, so the same instance
        // can be corrected and accepted again.
        EXPECT_EQ(g.result(), 0); // refused: 9 of 10
        g.DBGrid1->item(2, 1)->setText("3");
        g.accept();
        ++vezes;
        // Returns the dialog's own result, so the screen goes on only if the second accept()
        // really passed.
        return g.result();
    };
    tela.NovoItem();
    Digita(tela.DBGrid1, 0, purchases::kColCodigo, "4");
    Digita(tela.DBGrid1, 0, purchases::kColQtd, "10");
    // Typing the code and then the quantity opens the breakdown a single time.
    EXPECT_EQ(vezes, 1);
    EXPECT_TRUE(messages.script.Texts().contains(" Quantidade do Item diferente da quantidade da Grade!"));
    EXPECT_DOUBLE_EQ(Sql("SELECT SUM(QTD) FROM COMPRA_GRADE WHERE FK_COMPRA = :C", {{"C", id}}).toDouble(),
                     10);
    // Each breakdown row must point to its item; none may be left behind without one.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM COMPRA_GRADE WHERE FK_ITENS_COMPRA IS NULL").toInt(), 0);
}

// Adds a ready purchase and a snapshot of what finishing touches, for the tests of the finish
// button.
class FinalizaTelaFixture : public CompraTelaFixture {
protected:
    // A typed purchase totalling 100.00 (CAFE 40 x 2.50), shown in the entry.
    int Prepara(TfrmCadCompra& tela) {
        // Goes through the service rather than the screen, so a fault in typing does not disturb
        // the finishing tests. The screen opens the purchase by ID only after the item is in, and
        // so loads it with its total.
        purchases::TServicoCompra s(core::SessaoAtual());
        auto c = s.NovaCompra();
        c.Set("FORNECEDOR", 9);
        c.Set("NOME", "DISTRIBUIDORA PARA");
        c.Set("NR_NOTA", "77");
        const int id = s.GravaCompra(c);
        s.AdicionaPelaCaixa(s.Compra(id), "40*", 1);
        tela.AbreCompra(id);
        tela.show();
        return id;
    }
    // Status, number of payables, number of cash entries, and the cost and stock of product 1 in
    // one string, so that a single comparison shows whether anything changed. The two counts cover
    // the whole tables.
    QString Estado(int id) {
        return QStringList{Sql("SELECT STATUS FROM COMPRA WHERE ID = :C", {{"C", id}}).toString(),
                           Sql("SELECT COUNT(*) FROM CPAGAR").toString(),
                           Sql("SELECT COUNT(*) FROM CAIXA").toString(),
                           Sql("SELECT PR_CUSTO FROM PRODUTO WHERE CODIGO = 1").toString(),
                           Sql("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 1").toString()}
            .join('|');
    }
};

TEST_F(FinalizaTelaFixture, FinishingInThreeInstalmentsAndACancelledDialogChangesNothing) {
    TfrmCadCompra tela(core::Contexto());
    const int id = Prepara(tela);
    tela.chkGeraCP->setChecked(true);
    // A payable already tied to the purchase: cancelling must keep it, and finishing must replace
    // it.
    Exec("INSERT INTO CPAGAR (CODIGO, FK_COMPRA, VALOR) VALUES (900, :C, 5)", {{"C", id}});
    // Taken after the insert, so the snapshot includes that payable.
    const QString antes = Estado(id);

    dialogos["frmCPParcela"] = [](QDialog& d) {
        // Leaves the instalment dialog by its back button, without generating anything.
        static_cast<purchases::TfrmCPParcela&>(d).cxVoltar->click();
        return d.result();
    };
    tela.btnFinalizar->click();
    EXPECT_EQ(Estado(id), antes);
    EXPECT_FALSE(dados->vPodeFecharCompra);

    dialogos["frmCPParcela"] = [](QDialog& d) {
        auto& p = static_cast<purchases::TfrmCPParcela&>(d);
        EXPECT_EQ(p.edtTotal->text(), "100,00");
        // Three instalments 30 days apart. They are generated first and confirmed with the second
        // button.
        p.edtParcela->setText("3");
        p.edtIntervalo->setText("30");
        p.cxGerar->click();
        p.cxAvancar->click();
        return d.result();
    };
    messages.script.answers = {ui::TModalResult::mrYes, ui::TModalResult::mrYes};
    tela.btnFinalizar->click();
    EXPECT_EQ(Sql("SELECT STATUS FROM COMPRA WHERE ID = :C", {{"C", id}}).toString(), "F");
    QStringList valores;
    for (int i = 1; i <= 3; ++i)
        valores << QString::number(
            Sql("SELECT VALOR FROM CPAGAR WHERE DOC = :D", {{"D", QString("%1/%2").arg(id).arg(i)}})
                .toDouble(),
            'f', 2);
    // 100.00 / 3 gives 33.33 with one cent over, which goes to the first instalment: 33.34 + 33.33
    // + 33.33 = 100.00. DOC holds the purchase ID and the instalment number, as in ID/1 to ID/3.
    EXPECT_EQ(valores, QStringList({"33.34", "33.33", "33.33"}));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CPAGAR").toInt(), 3); // the earlier payable went
    // The first instalment falls due one full interval from today, not today.
    EXPECT_EQ(Sql("SELECT MIN(DTVENCIMENTO) FROM CPAGAR").toDate(), QDate::currentDate().addDays(30));
    // The 40 units bought are now part of the stock.
    EXPECT_DOUBLE_EQ(Sql("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 1").toDouble(), 50);
    EXPECT_EQ(dados->cdsProduto.RecordCount(), 1); // one label row per item
    EXPECT_TRUE(dados->vPodeFecharCompra);
}

TEST_F(FinalizaTelaFixture, APurchaseFromXmlWithItsDuplicatesFinishesWithoutTheDialog) {
    TfrmCadCompra tela(core::Contexto());
    const int id = Prepara(tela);
    // The flags are written straight to the table, so the purchase has to be opened again below
    // for the screen to see them.
    Exec("UPDATE COMPRA SET LEUXML = 'S', LEU_DUPLICATA = 'S', GERA_CP = 'S' WHERE ID = :C", {{"C", id}});
    Exec("INSERT INTO CPAGAR (CODIGO, FK_COMPRA, VALOR, DOC) VALUES (901, :C, 100, '1/1')", {{"C", id}});
    tela.AbreCompra(id);
    EXPECT_TRUE(tela.edtTotal->isReadOnly());
    tela.EdtProduto->setText("1*");
    emit tela.EdtProduto->returnPressed(); // the product box does nothing on an XML purchase
    // finish, keep the invoice's duplicates, no labels
    messages.script.answers = {ui::TModalResult::mrYes, ui::TModalResult::mrYes, ui::TModalResult::mrNo};
    tela.btnFinalizar->click();
    // Text 0 is the question about finishing, so the one about the duplicates is number 1. value()
    // gives an empty string if there is none, and the test fails without crashing.
    EXPECT_TRUE(
        messages.script.Texts().value(1).startsWith("As contas a pagar desta compra são as duplicatas"))
        << messages.script.Texts().join('|').toStdString();
    // abertos records the dialogs that were opened. The second check belongs to the product box
    // above, which would have opened the search.
    EXPECT_FALSE(abertos.contains("frmCPParcela"));
    EXPECT_FALSE(abertos.contains("frmSearchProduto"));
    EXPECT_EQ(Sql("SELECT STATUS FROM COMPRA WHERE ID = :C", {{"C", id}}).toString(), "F");
    // The payable that came with the invoice is kept under its own number and not replaced by
    // generated instalments.
    EXPECT_EQ(Sql("SELECT DOC FROM CPAGAR WHERE FK_COMPRA = :C", {{"C", id}}).toString(), "1/1");
}

TEST_F(CompraTelaFixture, FinishRefusesWhatIsMissing) {
    TfrmCadCompra tela(core::Contexto());
    tela.AbreCompra(0);
    tela.show();
    tela.btnFinalizar->click();
    EXPECT_EQ(messages.script.Texts().value(0), "Informe os Itens da Compra!");
    // A refusal must leave the button enabled, so the user can add items and try again.
    EXPECT_TRUE(tela.btnFinalizar->isEnabled());
}

TEST_F(CompraTelaFixture, TheLinkingSearchAsksBeforeReplacingALink) {
    // Product 1 is already linked to the supplier's code A1; the search below runs for the same
    // supplier with another code, B2.
    Exec("INSERT INTO XMLPRODUTO (CODIGO, ID_FORNECEDOR, ID_PRODUTO_LOCAL, ID_PRODUTO_FORN) VALUES (1, 9, 1, "
         "'A1')");
    purchases::TfrmPesquisaProduto busca(core::Contexto());
    busca.FFornecedor = 9;
    busca.FProduto = "B2";
    busca.EdtProdutoP->setText("cafe");
    // The box turns what is entered into capitals.
    EXPECT_EQ(busca.EdtProdutoP->text(), "CAFE");
    messages.script.answers = {ui::TModalResult::mrNo};
    // Set to 0 first, so that a value of 0 after answering no shows that nothing was chosen.
    dados->vCodProduto = 0;
    busca.bbVincular->click();
    EXPECT_EQ(messages.script.Texts().value(0), "Produto já está vinculado! Deseja Fazer Novo Vínculo?");
    EXPECT_EQ(dados->vCodProduto, 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM XMLPRODUTO").toInt(), 1);
    messages.script.answers = {ui::TModalResult::mrYes};
    busca.bbVincular->click();
    EXPECT_EQ(dados->vCodProduto, 1);
    // Answering yes deletes the old link and returns the product; the search itself writes no new
    // link, hence the count of 0.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM XMLPRODUTO").toInt(), 0);

    // leaving the product search returns nothing, whatever an earlier search chose
    purchases::TfrmSearchProduto outra(core::Contexto());
    // A leftover value from an earlier search, so that the reset to 0 on leaving can be seen.
    dados->vCodProduto2 = 4;
    outra.EdtProdutoP->setText("CAFE");
    outra.bbSair->click();
    EXPECT_EQ(dados->vCodProduto2, 0);
    // Clearing the text closes the query, and no old result list stays open.
    outra.EdtProdutoP->clear();
    EXPECT_FALSE(outra.qryPesqProd.Active());
}

} // namespace

// The purchase's person button registers a supplier, and the register's title says so.
TEST_F(CompraTelaFixture, ThePersonButtonRegistersASupplier) {
    // Lets the person button open the register.
    dados->vLiberaPessoa = true;
    QString titulo, fornecedor;
    dialogos["frmCadPessoa"] = [&](QDialog& d) {
        // Shown and given its events, so that whatever the form sets up on showing is done before
        // the title and the check box are read. They are copied to locals because the form is only
        // at hand inside the handler.
        d.show();
        QApplication::processEvents();
        auto& cadastro = static_cast<registers::TfrmCadPessoa&>(d);
        titulo = cadastro.lblTitulo->text();
        fornecedor = cadastro.chkFornecedor->isChecked() ? "S" : "N";
        d.hide();
        return 0;
    };
    TfrmCadCompra tela(core::Contexto());
    tela.AbreCompra(0);
    tela.btnPessoasClick();
    EXPECT_EQ(titulo, "Cadastro de Fornecedores");
    EXPECT_EQ(fornecedor, "S");
}

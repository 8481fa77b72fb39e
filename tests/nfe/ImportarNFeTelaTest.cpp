/*
 * Drives the import of other documents into an NF-e through the real forms, with the database as
 * the witness. Each test writes its source rows, opens a note in the main form and registers
 * handlers in dialogos under the dialogs' names before it calls btnImportarMovimentoClick. A
 * handler plays the user inside the opened dialog and returns that dialog's result to the form.
 * Some keys of the import dialog open a second list, whose handler then runs nested within the
 * first. What was imported is then read from the note's tables, and in places from the form, which
 * has to show what the dialogs wrote.
 */
#include "NFeTelaFixture.h"
#include "dados/Dados.h"

#include "nfe/screens/CadNFe2.h"
#include "nfe/screens/ImportarNFe.h"
#include "nfe/screens/ListaImport.h"
#include "nfe/screens/ListaPedidoImpNFe.h"
#include "orders/Orcamentos.h"
#include "orders/screens/CadOrcamento.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace qelt;

namespace {

// The same constant is stored as the NFC-e's key and later looked up among the note's references.
const QString kChaveNFCeTela = QStringLiteral("15260512345678000195650010000000071000000071");

class ImportarNFeTela : public NFeTelaFixture {
protected:
    // The base fixture comes first because the inserts need its database. CFOP 6929 is the code
    // the note must carry after an NFC-e import, and product 2 stands beside the fixture's product
    // 1 so that imported items can be told from those a saved note already has.
    void SetUp() override {
        NFeTelaFixture::SetUp();
        orders::RegistraMarcasImportacao();
        Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, ATIVO) VALUES (6929, '6929', 'S')");
        Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, PR_VENDA, UNIDADE, CFOP, CFOP_EXTERNO, "
             "CST_EXTERNO, CSOSN_EXTERNO) VALUES (2, 1, 'S', 'ACUCAR', 3, 'KG', '5102', 6102, '000', '102')");
    }
    // Condenses a note's items into one string in ITEM order, so product 2 with quantity 4 reads
    // "2x4". The cast drops the decimals that would otherwise make it "2x4.000". A note without
    // items gives NULL, which becomes an empty string.
    QString Itens(int nota) {
        return Sql("SELECT LIST(P, ',') FROM (SELECT ID_PRODUTO || 'x' || CAST(QTD AS INTEGER) AS P FROM "
                   "NFE_DETALHE WHERE FKNFE = :N ORDER BY ITEM)",
                   {{"N", nota}})
            .toString();
    }
};

} // namespace

TEST_F(ImportarNFeTela, NFCePelaSerieDigitadaEBotaoVoltaEmTodoCaminho) {
    Exec(
        "INSERT INTO NFCE_MASTER (CODIGO, NUMERO, SERIE, SITUACAO, CHAVE, FK_VENDEDOR, ID_CLIENTE, DESCONTO) "
        "VALUES (40, 7, '3', 'T', :K, 14, 10, 0)",
        {{"K", kChaveNFCeTela}});
    Exec("INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO) VALUES (1, 40, 1, 2, 4, "
         "3)");
    const int cod = NotaGravada("1");
    nfe::TfrmCadNFe2 f(core::Contexto());
    f.AbreNota(cod);
    int vezes = 0;
    // The cast is unchecked, so the name used as key must belong to exactly this dialog type. The
    // handler runs once for each of the two openings below and clears the messages each time, so
    // the checks after them see those of the second pass.
    dialogos["frmImportarNFe"] = [&](QDialog& d) {
        auto& dlg = static_cast<nfe::TfrmImportarNFe&>(d);
        ++vezes;
        messages.script.shown.clear();
        QTest::keyClick(&dlg, Qt::Key_F8); // no number: nothing at all
        EXPECT_TRUE(messages.script.shown.empty());
        QTest::keyClicks(dlg.edtNumero, "7a"); // digits only
        EXPECT_EQ(dlg.edtNumero->text(), "7");
        // This is the scripted answer to the series prompt. It is refused for its letter, and the
        // expected text holds the prompt followed by the refusal.
        messages.script.inputs = {"3x"};
        QTest::keyClick(&dlg, Qt::Key_F8);
        EXPECT_EQ(messages.script.Texts().join("|"),
                  "Digite a Serie da NFCe.|Serie invalida, digite uma Serie valida.");
        // The button has to be enabled again after a refusal, since the next F8 retries in the
        // same dialog.
        EXPECT_TRUE(dlg.btnNFCe->isEnabled());
        EXPECT_EQ(dlg.result(), 0); // still open
        messages.script.inputs = {"3"};
        QTest::keyClick(&dlg, Qt::Key_F8);
        EXPECT_TRUE(dlg.btnNFCe->isEnabled());
        return dlg.result();
    };
    f.btnImportarMovimentoClick();
    // Importing the same NFC-e a second time must not pile up: the note still has one item line,
    // "2x4", and a single reference to the key.
    f.btnImportarMovimentoClick();
    EXPECT_EQ(vezes, 2);
    EXPECT_EQ(messages.script.Texts().last(), "Importação realizada com sucesso!");
    EXPECT_EQ(Itens(cod), "2x4");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_REFERENCIA WHERE FK_NFE = :N AND REFERENCIA = :K",
                  {{"N", cod}, {"K", kChaveNFCeTela}})
                  .toInt(),
              1);
    EXPECT_EQ(Sql("SELECT CFOP FROM NFE_MASTER WHERE CODIGO = :N", {{"N", cod}}).toInt(), 6929);
    // the form shows what the dialog wrote
    EXPECT_EQ(f.Nota().I("CFOP"), 6929);
}

TEST_F(ImportarNFeTela, OrdemMarcadaNaListaEntraNaNotaEViraI) {
    // Both orders are dated today and finished, so both appear in the list. They differ in
    // customer, 9 and 10, which later tells which one was imported.
    const QDate hoje = QDate::currentDate();
    Exec("INSERT INTO OS_MASTER (CODIGO, SITUACAO, FK_ATENDENDE, FK_CLIENTE, DATA_INICIO, NOME, TOTAL_GERAL) "
         "VALUES (3, 'F', 16, 9, :D, 'JOAO', 7)",
         {{"D", hoje}});
    Exec("INSERT INTO OS_MASTER (CODIGO, SITUACAO, FK_ATENDENDE, FK_CLIENTE, DATA_INICIO, NOME, TOTAL_GERAL) "
         "VALUES (4, 'F', 17, 10, :D, 'ATACADO', 20)",
         {{"D", hoje}});
    Exec("INSERT INTO OS_DETALHE (CODIGO, FK_OS_MASTER, FK_PRODUTO, QTD, PRECO) VALUES (1, 3, 2, 5, 1)");
    Exec("INSERT INTO OS_DETALHE (CODIGO, FK_OS_MASTER, FK_PRODUTO, QTD, PRECO) VALUES (2, 4, 1, 1, 20)");
    const int cod = NotaGravada("1");
    nfe::TfrmCadNFe2 f(core::Contexto());
    f.AbreNota(cod);
    dialogos["frmListaImport"] = [&](QDialog& d) {
        auto& l = static_cast<nfe::TfrmListaImport&>(d);
        EXPECT_EQ(l.Tag, 6);
        l.show();
        EXPECT_EQ(l.cdsGrid->rowCount(), 2);
        // Nothing is ticked yet, so the import is refused and the list stays usable for the clicks
        // that follow.
        l.btnImportarClick();
        EXPECT_EQ(messages.script.Texts().join("|"), "Nenhuma O.S. selecionada.");
        l.cdsGridCellClick(1, 2); // only the check column ticks
        // Row 1 is order 4: its customer 10 ends up on the note and its status becomes I, while
        // order 3 keeps F.
        l.cdsGridCellClick(1, 0);
        EXPECT_EQ(l.cdsGrid->item(1, 0)->checkState(), Qt::Checked);
        EXPECT_TRUE(l.cdsGrid->item(0, 1)->font().italic()); // unticked rows in red italics
        EXPECT_FALSE(l.cdsGrid->item(1, 1)->font().italic());
        l.btnImportarClick();
        return l.result();
    };
    dialogos["frmImportarNFe"] = [&](QDialog& d) {
        // F6 opens the list from inside this handler, so the list's handler has finished by the
        // time the result is returned. That nesting gives the order checked in abertos.
        QTest::keyClick(&d, Qt::Key_F6);
        return d.result();
    };
    f.btnImportarMovimentoClick();
    EXPECT_EQ(abertos, (QStringList{"frmImportarNFe", "frmListaImport"}));
    EXPECT_EQ(Itens(cod), "1x1");
    EXPECT_EQ(Sql("SELECT ID_CLIENTE FROM NFE_MASTER WHERE CODIGO = :N", {{"N", cod}}).toInt(), 10);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM OS_MASTER WHERE CODIGO = 4").toString(), "I");
    EXPECT_EQ(Sql("SELECT SITUACAO FROM OS_MASTER WHERE CODIGO = 3").toString(), "F");
}

// A quote typed in its own screen (customer found by the CNPJ's digits, one item) is saved
// and becomes the NF-e's recipient and items.
TEST_F(ImportarNFeTela, OrcamentoSalvoNaTelaViraNFe) {
    Exec("INSERT INTO VENDEDORES (CODIGO, NOME, ATIVO) VALUES (3, 'ANA', 'S')");
    Exec("UPDATE VENDAS_PARAMETROS SET VENDEDOR_PADRAO = 3");
    // Declared outside the block because the quote's code must outlive the quote form, which is
    // destroyed before the note form opens.
    int orcamento = 0;
    {
        orders::TfrmCadOrcamento t(core::Contexto());
        t.AbreNovo();
        t.show();
        t.DBEdit27->setFocus();
        // The digits are typed without punctuation and must narrow the people grid to one row.
        // Return then replaces them with the name of that person.
        QTest::keyClicks(t.DBEdit27, "12345678000195");
        ASSERT_FALSE(t.DBGridPessooa->isHidden());
        ASSERT_EQ(t.DBGridPessooa->rowCount(), 1);
        QTest::keyClick(t.DBEdit27, Qt::Key_Return); // takes the match
        EXPECT_EQ(t.DBEdit27->text(), "ATACADO PAULISTA");
        t.edtBuscaProd->setText("2");
        // The enter and exit handlers are called by hand, in the order a user would pass through
        // the fields. The two edtDes fields keep their values, and the item is expected in the
        // quote once the last one has been left.
        t.edtBuscaProdEnter();
        t.edtQtdProd->setText("4,00");
        t.edtQtdProdExit();
        t.edtDesPProdEnter();
        t.edtDesPProdExit();
        t.edtDesVProdEnter();
        t.edtDesVProdExit();
        ASSERT_EQ(t.Itens().size(), 1u);
        t.btnSalvarClick();
        EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8("Orçamento Salvo com Sucesso!"));
        // The answers are used in order: Yes to the first question and No to the second.
        messages.script.answers = {ui::TModalResult::mrYes, ui::TModalResult::mrNo}; // finish, stay
        t.btnFinalizarClick();
        orcamento = t.OrcamentoAtual().value("CODIGO").toInt();
        t.hide();
    }
    ASSERT_GT(orcamento, 0);
    // Status and customer are joined into one value, so "F10" means a finished quote for customer
    // 10.
    EXPECT_EQ(
        Sql("SELECT SITUACAO || FK_CLIENTE FROM ORCAMENTO WHERE CODIGO = :C", {{"C", orcamento}}).toString(),
        "F10");

    const int cod = NotaGravada("1");
    // The note loses its own items and gets customer 9, so the "2x4" and the customer 10 checked
    // at the end can only come from the quote.
    Exec("DELETE FROM NFE_DETALHE WHERE FKNFE = :N", {{"N", cod}});
    Exec("UPDATE NFE_MASTER SET ID_CLIENTE = 9 WHERE CODIGO = :N", {{"N", cod}});
    nfe::TfrmCadNFe2 f(core::Contexto());
    f.AbreNota(cod);
    dialogos["frmImportarNFe"] = [&](QDialog& d) {
        QTest::keyClick(&d, Qt::Key_F2);
        return d.result();
    };
    dialogos["frmListaImport"] = [&](QDialog& d) {
        auto& l = static_cast<nfe::TfrmListaImport&>(d);
        l.show();
        EXPECT_EQ(l.Tag, 2);
        // The quote's row is found by its code in column 1, so the test does not depend on how the
        // list is sorted. Column 0 is the one that ticks.
        for (int r = 0; r < l.cdsGrid->rowCount(); ++r)
            if (l.cdsGrid->item(r, 1) && l.cdsGrid->item(r, 1)->text() == QString::number(orcamento))
                l.cdsGridCellClick(r, 0);
        l.btnImportarClick();
        return l.result();
    };
    f.btnImportarMovimentoClick();
    EXPECT_EQ(Itens(cod), "2x4");
    EXPECT_EQ(Sql("SELECT ID_CLIENTE FROM NFE_MASTER WHERE CODIGO = :N", {{"N", cod}}).toInt(), 10);
    // the quote's own mark for a note: finished
    EXPECT_EQ(Sql("SELECT SITUACAO FROM ORCAMENTO WHERE CODIGO = :C", {{"C", orcamento}}).toString(), "F");
}

TEST_F(ImportarNFeTela, VendasMarcadasNaListaSomamSeusDescontos) {
    // Sale 6 gets a discount of 1.00 and a total of 60, sale 7 a discount of 0.50 and a total of
    // 70. The parameter C serves as both the sale's code and its seller.
    for (int v : {6, 7})
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, FKEMPRESA, DATA_EMISSAO, SITUACAO, FK_VENDEDOR, ID_CLIENTE, "
             "DESCONTO, TOTAL) VALUES (:C, 1, CURRENT_DATE, 'F', :C, 9, :D, :T)",
             {{"C", v}, {"D", v == 6 ? 1.0 : 0.5}, {"T", v * 10}});
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, SITUACAO) VALUES "
         "(1, 6, 1, 2, 2, 3, 'N')");
    // This item is cancelled (C). It must neither show in the list nor reach the note, where it
    // would appear as "1x9".
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, SITUACAO) VALUES "
         "(2, 6, 2, 1, 9, 1, 'C')");
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, SITUACAO) VALUES "
         "(3, 7, 1, 1, 3, 10, 'N')");
    // Sale 8 has no master row here, so its item has no sale to be listed under.
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, SITUACAO) VALUES "
         "(4, 8, 1, 1, 3, 10, 'N')");
    const int cod = NotaGravada("1");
    nfe::TfrmCadNFe2 f(core::Contexto());
    f.AbreNota(cod);
    // Captured by reference, so the same handler leaves the list with F4 on the first opening and
    // imports with F3 on the second.
    bool importa = false;
    dialogos["frmListaPedidoImpNFe"] = [&](QDialog& d) {
        auto& l = static_cast<nfe::TfrmListaPedidoImpNFe&>(d);
        l.show();
        EXPECT_EQ(l.grdVendas->rowCount(), 0); // empty until the first filter
        // The first click on the title fills the grid with the lowest number on top. The same
        // click repeated below reverses the order and brings sale 7 to row 0.
        l.TituloClick(1);
        EXPECT_EQ(l.gbLocalizar->title(), "F5 | Localizar <<>>Número>>");
        EXPECT_EQ(l.grdVendas->item(0, 1)->text(), "6");
        EXPECT_EQ(l.grdItens->rowCount(), 1); // the cancelled item is not listed
        l.TituloClick(1);
        EXPECT_EQ(l.grdVendas->item(0, 1)->text(), "7");
        l.ChckSeleciona->click();
        EXPECT_EQ(l.lTotalMarcadoAtual->text(), "130,00"); // 70 + 60
        // The double click acts on the current row, so the row is set first. Sale 7 loses its tick
        // and the total falls from 130,00 to the 60,00 of sale 6.
        l.grdVendas->setCurrentCell(0, 1);
        l.grdVendasDblClick();
        EXPECT_EQ(l.lTotalMarcadoAtual->text(), "60,00");
        QTest::keyClick(&l, importa ? Qt::Key_F3 : Qt::Key_F4);
        return l.result();
    };
    dialogos["frmImportarNFe"] = [&](QDialog& d) {
        QTest::keyClick(&d, Qt::Key_F3);
        return d.result();
    };
    f.btnImportarMovimentoClick();
    EXPECT_EQ(messages.script.Texts().join("|"), "Nenhuma Venda Selecionada!");
    // Leaving without importing keeps the item the note was saved with.
    EXPECT_EQ(Itens(cod), "1x1");
    importa = true;
    messages.script.shown.clear();
    f.btnImportarMovimentoClick();
    EXPECT_EQ(messages.script.Texts().join("|"), "Importação realizada com sucesso!");
    // Only sale 6 was still ticked, so its one active item replaces the note's own, and the
    // discount is its 1.00 without the 0.50 of sale 7.
    EXPECT_EQ(Itens(cod), "2x2");
    EXPECT_DOUBLE_EQ(Sql("SELECT DESCONTO FROM NFE_MASTER WHERE CODIGO = :N", {{"N", cod}}).toDouble(), 1.0);
}

// A purchase return is addressed to its supplier: a supplier that is no customer is listed,
// selected once the return is imported, and stored as the note's recipient; the natureza box
// tells operations of one description apart by their codes.
TEST_F(ImportarNFeTela, DevolucaoDeCompraSelecionaEGravaOFornecedor) {
    // Marked as supplier and not as customer, and located in another state, which is what the
    // recipient list and the expected CFOP depend on.
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, UF, CNPJ, CLI, FORN, IE, ENDERECO, NUMERO, BAIRRO) VALUES (20, "
         "'DISTRIBUIDORA CATARINENSE', 'SC', '98.765.432/0001-10', 'N', 'S', '1', 'R', '3', 'B')");
    Exec("INSERT INTO COMPRA (ID, EMPRESA, FORNECEDOR, STATUS, CHAVE, NR_NOTA) VALUES (40, 1, 20, 'F', "
         "'42261206117473000150550010000463201000463207', '46320')");
    // NUMERO_COMPRA holds the purchase's ID, 40, and not its invoice number 46320.
    Exec("INSERT INTO DEVOLUCA_COMPRA_M (CODIGO, SITUACAO, FK_FORNECEDOR, NUMERO_COMPRA) VALUES (7, 'F', 20, "
         "40)");
    Exec("INSERT INTO DEVOLUCAO_COMPRA_D (FK_DEVOLUCAO_COMPRA_M, ID_PRODUTO, QTD_DEVOLVIDA, PRECO) VALUES "
         "(7, 2, 3, 17.146)");
    // Both codes share one description, so only the code in front of it tells the entries apart.
    Exec("UPDATE CFOP SET DESCRICAO = 'VENDA DE MERCADORIA' WHERE CODIGO IN (5102, 6102)");
    Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, ATIVO) VALUES (6202, 'DEVOLUCAO DE COMPRA', 'S')");
    nfe::TfrmCadNFe2 f(core::Contexto());
    f.AbreNova(nfe::TOrigemNFe::Lista);
    // findData gives -1 for a missing entry, so zero or more means the supplier is listed before
    // any import takes place.
    EXPECT_GE(f.cbCliente->findData("20"), 0);
    EXPECT_EQ(f.cbCFOP->itemText(f.cbCFOP->findData("5102")), "5102 - VENDA DE MERCADORIA");
    EXPECT_EQ(f.cbCFOP->itemText(f.cbCFOP->findData("6102")), "6102 - VENDA DE MERCADORIA");
    dialogos["frmImportarNFe"] = [](QDialog& d) {
        auto& dlg = static_cast<nfe::TfrmImportarNFe&>(d);
        dlg.edtNumero->setText("7");
        QTest::keyClick(&dlg, Qt::Key_F4);
        return dlg.result();
    };
    f.btnImportarMovimentoClick();
    EXPECT_EQ(f.cbCliente->currentData().toString(), "20");
    EXPECT_EQ(f.edtUF->text(), "SC");
    // the return to another state's supplier: its nature, not the opener's sale
    EXPECT_EQ(f.cbCFOP->currentData().toString(), "6202");
    messages.script.shown.clear();
    // F2 saves the note. The disabled button is the sign that it worked, and if it did not, the
    // messages shown are printed with the failure.
    QTest::keyClick(&f, Qt::Key_F2);
    EXPECT_FALSE(f.btnGravar->isEnabled()) << messages.script.Texts().join("|").toStdString();
    // The form created this note itself, so its code is taken from the form's current record.
    EXPECT_EQ(
        Sql("SELECT ID_CLIENTE FROM NFE_MASTER WHERE CODIGO = :C", {{"C", f.Nota().I("CODIGO")}}).toInt(),
        20);
    // 3 × 17.146 is 51.438, stored rounded to cents as 51.44.
    EXPECT_DOUBLE_EQ(
        Sql("SELECT TOTAL FROM NFE_DETALHE WHERE FKNFE = :C", {{"C", f.Nota().I("CODIGO")}}).toDouble(),
        51.44);
}

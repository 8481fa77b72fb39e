/*
 * Tests how a quote, a pre-sale, an earlier sale or a frozen sale is brought into the counter
 * sale, through the real screens and checked by SQL. SetUp opens a till and inserts the source
 * documents. Where a screen opens dialogs by itself, the test first assigns the fixture's handler
 * ao, which recognises each dialog by type, presses its keys and returns its result; other tests
 * build the dialog and drive it directly. The lists search as they are shown, so a page is
 * selected before show() and keys are sent after it. The outcome is read from SITUACAO, the stock
 * and the last message.
 */
#include "VendaTelaFixture.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "orders/Orcamentos.h"
#include "orders/screens/CadOrcamento.h"
#include "pos/caixa/ServicoCaixaPDV.h"
#include "pos/venda/ServicoComandosVenda.h"
#include "pos/venda/screens/FrmImportar.h"
#include "pos/venda/screens/FrmPDV.h"
#include "pos/venda/screens/FrmRecCongelar.h"
#include "pos/venda/screens/TelasVenda.h"

#include <QTest>

using namespace qelt;
using pos::TPaginaImportar;

namespace {

// An open till on the classic counter screen; seller 8 and a quote, a service order and a
// pre-sale of today, each closed.
class ImportarTela : public VendaTelaFixture {
protected:
    void SetUp() override {
        VendaTelaFixture::SetUp();
        orders::RegistraMarcasImportacao();
        // The batch number of the opened till goes into dados, and a reopened sale is later
        // expected to carry it in place of its old one.
        const pos::TAberturaCaixa a = pos::TServicoCaixaPDV(core::SessaoAtual()).AbreCaixa(1, "100,00");
        dados->idCaixa = 1;
        dados->Lote = a.Lote;
        dados->FTIpoPDV = "PDV";
        Exec("INSERT INTO VENDEDORES (CODIGO, NOME) VALUES (8, 'BETO')");
        // Quote 5 is worth 2 x 12,50 + 1 x 25,00 = 50,00. Its discount of 5, which is 10 percent,
        // leaves the 45 that the imported items must add up to.
        Exec("INSERT INTO ORCAMENTO (CODIGO, DATA, SITUACAO, FKVENDEDOR, DESCONTO, PERCENTUAL) VALUES (5, "
             "CURRENT_DATE, 'F', 8, 5, 10)");
        Exec("INSERT INTO ORCAMENTO_ITEM (CODIGO, FK_ORCAMENTO, ITEM, FK_PRODUTO, QTD, PRECO) VALUES (1, 5, "
             "1, 10, 2, "
             "12.5)");
        Exec("INSERT INTO ORCAMENTO_ITEM (CODIGO, FK_ORCAMENTO, ITEM, FK_PRODUTO, QTD, PRECO) VALUES (2, 5, "
             "2, 15, 1, "
             "25)");
        Exec("INSERT INTO PRE_VENDA_MASTER (CODIGO, DATA_EMISSAO, SITUACAO, FK_VENDEDOR, TOTAL) VALUES (6, "
             "CURRENT_DATE, 'F', 8, 8)");
        Exec("INSERT INTO PRE_VENDA_DETALHE (CODIGO, FK_PREVENDA, ITEM, ID_PRODUTO, QTD, PRECO, SITUACAO) "
             "VALUES "
             "(1, 6, 1, 11, 1, 8, 'F')");
    }
    // Inserts an empty sale for the given screen mode and returns its code. The service is built
    // with its default options here, unlike the sale in the last test.
    int NovaVenda(const QString& tela = "PDV") {
        pos::TNovaVenda n;
        n.Tela = tela;
        return pos::TServicoVenda(core::SessaoAtual()).InsereVenda(n);
    }
    // A table name cannot be a bound parameter, so it is joined into the text and callers pass
    // literals; only the code is bound.
    QString Situacao(const QString& tabela, int codigo) {
        return Sql("SELECT SITUACAO FROM " + tabela + " WHERE CODIGO = :C", {{"C", codigo}}).toString();
    }
    double Estoque(int produto) {
        return Sql("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = :C", {{"C", produto}}).toDouble();
    }
};

TEST_F(ImportarTela, TheClassicScreenImportsAQuoteThroughTheMenu) {
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    const int venda = tela.VendaAtual();
    // Stays -1 if the list dialog never opens, which tells that case apart from an empty list.
    int grade = -1;
    // Called for each modal dialog in turn: first the menu, where F3 chooses the quote, then the
    // list, where F3 imports the selected row. Results are returned as from a real run, and 0
    // cancels any other dialog.
    ao = [&](QDialog& d) {
        if (auto* m = qobject_cast<pos::TfrmImportarPDV*>(&d)) {
            EXPECT_EQ(m->Button2->text(), "F3 - Orçamento");
            QTest::keyClick(m, Qt::Key_F3);
            return m->result();
        }
        if (auto* i = qobject_cast<pos::TfrmImportar*>(&d)) {
            EXPECT_EQ(i->Pagina(), TPaginaImportar::Orcamento);
            i->show(); // the search runs as it shows
            grade = i->grdOrcamento->rowCount();
            QTest::keyClick(i, Qt::Key_F3);
            i->hide();
            return i->result();
        }
        return 0;
    };
    // Read after the screen has opened and before the import, so that the difference is the
    // import's alone.
    const double arroz = Estoque(10);
    tela.cxButton24->click();
    EXPECT_EQ(grade, 1);
    EXPECT_EQ(messages.script.Texts().last(), "Importação realizada com sucesso!");
    // The items go into the sale already on screen; no second sale is opened.
    EXPECT_EQ(tela.VendaAtual(), venda);
    EXPECT_EQ(tela.Pagina().Itens->rowCount(), 2);
    EXPECT_EQ(Estoque(10), arroz - 2); // the classic screen's items take their stock
    EXPECT_EQ(Situacao("ORCAMENTO", 5), "I");
    EXPECT_NEAR(Sql("SELECT SUM(TOTAL) FROM VENDAS_DETALHE WHERE FKVENDA = :V", {{"V", venda}}).toDouble(),
                45, 1e-9);

    // Again into the sale that now has items: refused on two lines.
    Exec("UPDATE ORCAMENTO SET SITUACAO = 'F' WHERE CODIGO = 5");
    // The quote was set back to 'F' above, so the items already in the sale are the reason left
    // for refusing it. The quote must keep its 'F'.
    tela.cxButton24->click();
    EXPECT_EQ(messages.script.Texts().last(),
              "Atenção! Não é possivel importar ORÇAMENTO.\r+ Venda atual possui ITENS cadastrados!");
    EXPECT_EQ(Situacao("ORCAMENTO", 5), "F");
}

// A quote typed in its own screen (customer by CNPJ digits, two rice bags) becomes the sale.
TEST_F(ImportarTela, AQuoteSavedInItsScreenBecomesTheSale) {
    // Items go before their quote, and both are cleared so that the quote typed below is the only
    // one the list can offer.
    Exec("DELETE FROM ORCAMENTO_ITEM");
    Exec("DELETE FROM ORCAMENTO");
    Exec("INSERT INTO VENDEDORES (CODIGO, NOME) VALUES (1, 'ANA')");
    // The CNPJ is stored with its punctuation while the test types only its first eight digits, so
    // the search has to match across the dots.
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, CLI, ATIVO, UF) VALUES (40, 'MERCADO CENTRAL', "
         "'12.345.678/0001-95', 'S', 'S', 'PA')");
    int orcamento = 0;
    {
        orders::TfrmCadOrcamento t(core::Contexto());
        t.AbreNovo();
        t.show();
        t.DBEdit27->setFocus();
        QTest::keyClicks(t.DBEdit27, "12345678");
        QTest::keyClick(t.DBEdit27, Qt::Key_Return);
        EXPECT_EQ(t.DBEdit27->text(), "MERCADO CENTRAL");
        t.edtBuscaProd->setText("10");
        // setText moves no focus, so the enter and exit handlers are called by hand, field after
        // field, to take the product, the quantity and the two fields after it through the steps
        // that a keyboard user would trigger.
        t.edtBuscaProdEnter();
        t.edtQtdProd->setText("2,00");
        t.edtQtdProdExit();
        t.edtDesPProdEnter();
        t.edtDesPProdExit();
        t.edtDesVProdEnter();
        t.edtDesVProdExit();
        t.btnSalvarClick();
        EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8("Orçamento Salvo com Sucesso!"));
        // The answers are queued before the click because both questions are asked during it, and
        // they are used in this order.
        messages.script.answers = {ui::TModalResult::mrYes, ui::TModalResult::mrNo}; // finish, stay
        t.btnFinalizarClick();
        // Read while the screen still exists; the block then destroys it before the sale screen
        // opens.
        orcamento = t.OrcamentoAtual().value("CODIGO").toInt();
        t.hide();
    }
    // A quote that was not finished would make the rest of the test meaningless, so it stops here.
    ASSERT_EQ(Situacao("ORCAMENTO", orcamento), "F");

    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    const int venda = tela.VendaAtual();
    // Same path as in the test above: menu, then list, with F3 in both. The list is shown first
    // because its search fills the row that F3 imports.
    ao = [&](QDialog& d) {
        if (auto* m = qobject_cast<pos::TfrmImportarPDV*>(&d)) {
            QTest::keyClick(m, Qt::Key_F3);
            return m->result();
        }
        if (auto* i = qobject_cast<pos::TfrmImportar*>(&d)) {
            i->show();
            QTest::keyClick(i, Qt::Key_F3);
            i->hide();
            return i->result();
        }
        return 0;
    };
    tela.cxButton24->click();
    EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8("Importação realizada com sucesso!"));
    EXPECT_EQ(Situacao("ORCAMENTO", orcamento), "I");
    // Product and quantity joined for each item, so "10x2" proves both values and that there is a
    // single line.
    EXPECT_EQ(
        Sql("SELECT LIST(ID_PRODUTO || 'x' || CAST(QTD AS INTEGER)) FROM VENDAS_DETALHE WHERE FKVENDA = :V",
            {{"V", venda}})
            .toString(),
        "10x2");
    // The customer found by the typed digits travels from the quote to the sale.
    EXPECT_EQ(Sql("SELECT ID_CLIENTE FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", venda}}).toInt(), 40);
}

TEST_F(ImportarTela, PagesSearchOnShowAndOnlyTheirOwnKeysImport) {
    const int venda = NovaVenda();
    struct Caso {
        TPaginaImportar Pagina;
        bool Mensagem;
    };
    Exec("DELETE FROM ORCAMENTO");
    Exec("DELETE FROM PRE_VENDA_MASTER");
    // With nothing to list, the Pedido page stays silent and the other three say so.
    for (const Caso& c : {Caso{TPaginaImportar::Pedido, false}, Caso{TPaginaImportar::Orcamento, true},
                          Caso{TPaginaImportar::OS, true}, Caso{TPaginaImportar::PreVenda, true}}) {
        // Cleared in each round, so that the comparison sees the messages of one page only.
        messages.script.shown.clear();
        pos::TfrmImportar d(core::Contexto(), nullptr, {venda, "PDV", false});
        d.SelecionaPagina(c.Pagina);
        d.show();
        EXPECT_EQ(messages.script.Texts(),
                  c.Mensagem ? QStringList{"Sem Registros encontrados."} : QStringList{});
    }

    // A pre-sale listed; the other pages' keys find their lists closed.
    Exec("INSERT INTO PRE_VENDA_MASTER (CODIGO, DATA_EMISSAO, SITUACAO, FK_VENDEDOR, TOTAL) VALUES (6, "
         "CURRENT_DATE, 'F', 8, 8)");
    // Only the master rows were deleted above. The item of pre-sale 6 from SetUp is still there,
    // so this import has something to bring.
    pos::TfrmImportar d(core::Contexto(), nullptr, {venda, "PDV", false});
    d.SelecionaPagina(TPaginaImportar::PreVenda);
    d.show();
    ASSERT_EQ(d.grdPreVenda->rowCount(), 1);
    EXPECT_EQ(d.grdPreVenda->item(0, 1)->text(), "BETO");
    messages.script.shown.clear();
    // None of these four keys may import from the pre-sale page: no message appears and the row
    // keeps its 'F'.
    for (Qt::Key k : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_Return})
        QTest::keyClick(&d, k);
    EXPECT_TRUE(messages.script.Texts().isEmpty());
    EXPECT_EQ(Situacao("PRE_VENDA_MASTER", 6), "F");
    // A double click imports the row.
    emit d.grdPreVenda->cellDoubleClicked(0, 0);
    EXPECT_EQ(Situacao("PRE_VENDA_MASTER", 6), "I");
    EXPECT_EQ(messages.script.Texts().last(), "Importação realizada com sucesso!");
    // The sale keeps a note of where its items came from.
    EXPECT_EQ(Sql("SELECT OBSERVACOES FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", venda}}).toString(),
              "Prevenda: 6");
    EXPECT_EQ(d.result(), QDialog::Accepted);

    // A period that is no date: the search fails and the list stays closed.
    pos::TfrmImportar e(core::Contexto(), nullptr, {venda, "PDV", false});
    e.SelecionaPagina(TPaginaImportar::Orcamento);
    e.show();
    // February has no 31st, so the text fits the mask but is no date.
    e.maskInicio->setText("31/02/2026");
    // Showing the page already reported that there are no quotes; without clearing that, the count
    // of one below would not be the failed search's message.
    messages.script.shown.clear();
    e.btnFiltrarClick();
    EXPECT_EQ(e.grdOrcamento->rowCount(), 0);
    EXPECT_EQ(messages.script.Texts().size(), 1);
}

TEST_F(ImportarTela, ReopeningRefusesCancelledAndIssuedSalesAndKeepsTheDialogOpen) {
    // The sale in hand is left as created. It is not one of the four rows that the list is
    // expected to show.
    const int atual = NovaVenda();
    const int cancelada = NovaVenda(), emitida = NovaVenda(), outraTela = NovaVenda("DELIVERY"),
              boa = NovaVenda();
    // All four start as closed sales of batch 99; the statements that follow give three of them
    // the one detail that sets them apart.
    for (int v : {cancelada, emitida, outraTela, boa})
        Exec("UPDATE VENDAS_MASTER SET SITUACAO = 'F', TOTAL = 10, LOTE = 99 WHERE CODIGO = :V", {{"V", v}});
    Exec("UPDATE VENDAS_MASTER SET SITUACAO = 'C' WHERE CODIGO = :V", {{"V", cancelada}});
    Exec("INSERT INTO NFCE_MASTER (CODIGO, FK_VENDA, NUMERO, SITUACAO) VALUES (1, :V, 7, 'T')",
         {{"V", emitida}});
    // This sale has an NFC-e record too, but with 'O' where the refused one has 'T': the state of
    // the note decides, not its mere existence.
    Exec("INSERT INTO NFCE_MASTER (CODIGO, FK_VENDA, NUMERO, SITUACAO) VALUES (2, :V, 8, 'O')", {{"V", boa}});
    // A cash entry for the sale, which must be gone after reopening; otherwise closing the sale
    // again would count its money twice.
    Exec("INSERT INTO CAIXA (EMPRESA, CODIGO, FKVENDA, ENTRADA) VALUES (1, 900, :V, 10)", {{"V", boa}});

    pos::TfrmImportar d(core::Contexto(), nullptr, {atual, "PDV", false});
    d.SelecionaPagina(TPaginaImportar::Pedido);
    d.show();
    EXPECT_EQ(d.grdPedido->rowCount(), 4); // cancelled sales are listed too
    // Finds the row by the sale code in column 0, so the test does not depend on the order of the
    // list. If the code is absent the selection stays where it was.
    const auto seleciona = [&](int venda) {
        for (int r = 0; r < d.grdPedido->rowCount(); ++r)
            if (d.grdPedido->item(r, 0)->text() == QString::number(venda)) d.grdPedido->setCurrentCell(r, 0);
    };
    seleciona(cancelada);
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_EQ(messages.script.Texts().last(), "Não é possivel importar Pedido Cancelado");
    seleciona(emitida);
    QTest::keyClick(&d, Qt::Key_F2);
    EXPECT_EQ(messages.script.Texts().last(), "Já existe NFC-e gerada para esta venda!");
    EXPECT_EQ(Situacao("VENDAS_MASTER", emitida), "F");
    // A refusal leaves the dialog open, so the same one is used below for the sale that is
    // accepted.
    EXPECT_NE(d.result(), QDialog::Accepted);

    seleciona(boa);
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_EQ(messages.script.Texts().last(), "Importação realizada com sucesso!");
    EXPECT_EQ(d.VendaReaberta, boa);
    EXPECT_EQ(Situacao("VENDAS_MASTER", boa), "X");
    // Batch 99 is replaced by that of the till open now, so the sale will be counted where it is
    // closed again.
    EXPECT_EQ(Sql("SELECT LOTE FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", boa}}).toInt(), dados->Lote);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA WHERE FKVENDA = :V", {{"V", boa}}).toInt(), 0);

    // Another mode's sale opens again but is not shown here.
    pos::TfrmImportar o(core::Contexto(), nullptr, {atual, "PDV", false});
    o.SelecionaPagina(TPaginaImportar::Pedido);
    o.show();
    for (int r = 0; r < o.grdPedido->rowCount(); ++r)
        if (o.grdPedido->item(r, 0)->text() == QString::number(outraTela)) o.grdPedido->setCurrentCell(r, 0);
    o.btnPedidoClick();
    EXPECT_EQ(Situacao("VENDAS_MASTER", outraTela), "X");
    // The DELIVERY sale is reopened in the database, yet 0 tells the caller that there is no sale
    // to load on this PDV screen.
    EXPECT_EQ(o.VendaReaberta, 0);
}

TEST_F(ImportarTela, AFrozenSaleIsRestoredOnTheClassicScreenWithItsStock) {
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    const int congelada = tela.VendaAtual();
    tela.Pagina().Produto->setText("7891000000101");
    tela.EnterProduto();
    // Stock with one unit already taken by the sale; the two later checks are measured from this
    // value.
    const double comItem = Estoque(10);
    // Freezing puts the item's unit back in stock, hence comItem + 1 right after.
    pos::TServicoComandosVenda(core::SessaoAtual()).EncerraVenda(congelada, pos::TDestinoVenda::Congelada);
    EXPECT_EQ(Estoque(10), comItem + 1);
    tela.VendaExiste(); // the next sale
    // If the frozen sale were still on screen, finding it there at the end would prove nothing.
    ASSERT_NE(tela.VendaAtual(), congelada);
    // Another company's frozen sale is not offered.
    const int alheia = NovaVenda();
    // Frozen like the first one but belonging to company 2, so the list must still show one row.
    Exec("UPDATE VENDAS_MASTER SET SITUACAO = 'A', TOTAL = 5, FKEMPRESA = 2 WHERE CODIGO = :V",
         {{"V", alheia}});

    int linhas = -1, itens = -1;
    QString descricao;
    ao = [&](QDialog& d) {
        auto* r = qobject_cast<pos::TfrmRecCongelar*>(&d);
        if (!r) return 0;
        r->show();
        linhas = r->grdVendas->rowCount();
        itens = r->grdItens->rowCount();
        // item() is null for a missing row, so the text is read only when the items grid has one.
        descricao = itens > 0 ? r->grdItens->item(0, 2)->text() : QString();
        QTest::keyClick(r->grdVendas, Qt::Key_F6); // "F6 | Importar"
        r->hide();
        return r->result();
    };
    tela.cxButton7Click();
    EXPECT_EQ(linhas, 1);
    EXPECT_EQ(itens, 1);
    EXPECT_EQ(descricao, "ARROZ 5KG");
    EXPECT_EQ(messages.script.Texts().last(), "Importação realizada com sucesso!");
    // The frozen sale itself comes back under its own code, not as a copy in the sale that was on
    // screen.
    EXPECT_EQ(tela.VendaAtual(), congelada);
    EXPECT_EQ(Situacao("VENDAS_MASTER", congelada), "X");
    EXPECT_EQ(Estoque(10), comItem); // taken again
    EXPECT_EQ(tela.Pagina().Itens->rowCount(), 1);
}

TEST_F(ImportarTela, TheNewScreensMenuTellsWhyAQuoteBroughtNothing) {
    // With negative stock blocked, both lines of quote 5 fail: product 10 has 1 and needs 2,
    // product 15 has 0 and needs 1. Each gets its own message, and a third says that nothing was
    // left to import.
    Exec("UPDATE EMPRESA SET BLOQUEAR_ESTOQUE_NEGATIVO = 'S'");
    Exec("UPDATE PRODUTO SET QTD_ATUAL = 1 WHERE CODIGO = 10");
    Exec("UPDATE PRODUTO SET QTD_ATUAL = 0 WHERE CODIGO = 15");
    pos::TNovaVenda n;
    // The {false} option is what sets this sale apart from those of NovaVenda: its items leave the
    // stock alone.
    const int venda = pos::TServicoVenda(core::SessaoAtual(), {false}).InsereVenda(n);
    ao = [&](QDialog& d) {
        if (auto* m = qobject_cast<pos::TfrmImportarPDV*>(&d)) {
            QTest::keyClick(m, Qt::Key_F3);
            return m->result();
        }
        if (auto* i = qobject_cast<pos::TfrmImportar*>(&d)) {
            i->show();
            QTest::keyClick(i->grdOrcamento, Qt::Key_F3);
            i->hide();
            return i->result();
        }
        return 0;
    };
    // The screen is opened by name with its parameters in a map, and its outcome comes back in a
    // map as well.
    const QVariantMap r = pos::AbreTelaVenda(core::Contexto(), "TfrmImportarPDV_N", nullptr,
                                             {{"Venda", venda}, {"Tela", "PDV"}});
    EXPECT_EQ(
        messages.script.Texts(),
        QStringList({"Produto: ARROZ 5KG\r\nEstoque Atual: 1,00\r\nQuantidade no Orçamento: 2,00\r\nNão "
                     "tem estoque suficiente.",
                     "Produto: QUEIJO KG\r\nEstoque Atual: 0,00\r\nQuantidade no Orçamento: 1,00\r\nNão "
                     "tem estoque suficiente.",
                     "Sem produtos para serem importados.\r\nImportação não efetuada."}));
    // Zero means that no sale received anything. The quote also keeps its 'F', so it can be
    // imported once the stock is there.
    EXPECT_EQ(r.value("Venda").toInt(), 0);
    EXPECT_EQ(Situacao("ORCAMENTO", 5), "F");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_DETALHE WHERE FKVENDA = :V", {{"V", venda}}).toInt(), 0);

    // In stock: both come in, and the 2.0 screen's items take no stock.
    Exec("UPDATE PRODUTO SET QTD_ATUAL = 2 WHERE CODIGO IN (10, 15)");
    messages.script.shown.clear();
    // The same handler serves this second opening. Two units now cover both lines, 2 of product 10
    // and 1 of product 15.
    pos::AbreTelaVenda(core::Contexto(), "TfrmImportarPDV_N", nullptr, {{"Venda", venda}, {"Tela", "PDV"}});
    EXPECT_EQ(messages.script.Texts().last(), "Importação realizada com sucesso!");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_DETALHE WHERE FKVENDA = :V", {{"V", venda}}).toInt(), 2);
    // The two units set above are still there after the import, where the classic screen would
    // have left 0.
    EXPECT_EQ(Estoque(10), 2);
}

} // namespace

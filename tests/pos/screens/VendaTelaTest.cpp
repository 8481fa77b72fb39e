/*
 * These tests drive the point-of-sale screen and its dialogs: opening a till, entering items by
 * code, label, search or scale, discounts, removals, and cash put in or taken out. Most of them
 * set up dados, build a TFrmPDV, call FormShow and then call the screen's methods directly,
 * checking the stored rows, the message texts and the printed output. Dialogs are answered by the
 * handler in `ao`, which a test replaces between steps and which must be set before the call that
 * opens one. Tests that do not care about the opening dialog call AbreCaixa first, so the screen
 * finds a till already in dados.
 */
#include "VendaTelaFixture.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "pos/caixa/ServicoCaixaPDV.h"
#include "pos/caixa/screens/FrmAbreCaixa.h"
#include "pos/caixa/screens/FrmSuprimentoSangria.h"
#include "pos/venda/Balanca.h"
#include "pos/venda/screens/FrmItemDialogos.h"
#include "pos/venda/screens/FrmPDV.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QTableWidget>

using namespace qelt;

namespace {

class VendaTela : public VendaTelaFixture {
protected:
    double N(const QString& sql) { return Sql(sql).toDouble(); }
    // Counts the items of all sales in the database, not just those of the screen's current sale.
    int Itens() { return Sql("SELECT COUNT(*) FROM VENDAS_DETALHE").toInt(); }
    void AbreCaixa(double valor) {
        // The service takes the amount as typed text, so the number is written with two decimals
        // and a comma: 100 becomes "100,00".
        const pos::TAberturaCaixa a = pos::TServicoCaixaPDV(core::SessaoAtual())
                                          .AbreCaixa(1, QString::number(valor, 'f', 2).replace('.', ','));
        dados->idCaixa = 1;
        dados->Lote = a.Lote;
        dados->vConta = "CAIXA 1";
    }
    // Types the text in the page's product field and presses Enter.
    void Entra(pos::TFrmPDV& tela, const QString& texto) {
        tela.Pagina().Produto->setText(texto);
        tela.EnterProduto();
    }
    // Runs pdftotext with "-" as its output, so the text comes back on standard output; -layout
    // keeps words of one printed line together. If the tool cannot start or the PDF is missing the
    // text is empty, and the callers' checks fail.
    static QString PdfTexto(const QString& pdf) {
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

} // namespace

TEST_F(VendaTela, RefusesAComputerWithoutATerminalRow) {
    // SetUp has registered this computer; without its row the screen must refuse before it begins
    // a sale.
    Exec("DELETE FROM VENDAS_TERMINAIS");
    dados->FTIpoPDV = "PDV";
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    EXPECT_TRUE(messages.script.Texts().contains("Terminal não cadastrado!"));
    EXPECT_TRUE(tela.fechou);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_MASTER").toInt(), 0);
}

// A cashier whose default till is CAIXA 1 opens CAIXA 2: the sale the screen began before the
// opening, and every one after it, is CAIXA 2's, and taking it up again makes no second one.
TEST_F(VendaTela, TheFirstSaleAfterOpeningATillIsThatTills) {
    dados->FTIpoPDV = "PDV";
    core::Contexto().UsaCaixa(1, 0); // the sign-in's default till
    ao = [&](QDialog& d) {
        if (auto* a = qobject_cast<pos::TfrmAbreCaixa*>(&d)) {
            a->show();
            // findData looks the till up by its stored code, so the test does not depend on the
            // order of the list.
            a->cbCaixa->setCurrentIndex(a->cbCaixa->findData(2));
            a->btnAbrirClick();
            return a->result();
        }
        return 0;
    };
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    // The till chosen in the dialog has replaced the default one.
    ASSERT_EQ(dados->idCaixa, 2);
    const int lote = dados->Lote;
    ASSERT_GT(tela.VendaAtual(), 0);
    const auto caixaDaVenda = [&] {
        // LIST joins the till and Lote of every open sale, so a second open sale would show as
        // "2/1,2/1" and fail the comparison, as would a sale left on till 1.
        return Sql("SELECT LIST(FK_CAIXA || '/' || LOTE) FROM VENDAS_MASTER WHERE SITUACAO = 'X'").toString();
    };
    EXPECT_EQ(caixaDaVenda(), QStringLiteral("2/%1").arg(lote));
    tela.VendaExiste();
    EXPECT_EQ(caixaDaVenda(), QStringLiteral("2/%1").arg(lote)) << "the open sale is found again on its till";
}

// The till opens whatever the receipt printer does: its failure names where the printer is set
// and offers the receipt on screen.
TEST_F(VendaTela, AnOpeningReceiptThatCannotPrintIsOfferedOnScreen) {
    // The folder nao-existe is never created, so the receipt cannot be written there.
    Exec("UPDATE VENDAS_TERMINAIS SET PORTA = :P", {{"P", Arquivo("nao-existe/abertura.pdf")}});
    dados->FTIpoPDV = "PDV";
    int previas = 0;
    ao = [&](QDialog& d) {
        // The preview is counted and dismissed without being shown.
        if (qobject_cast<QPrintPreviewDialog*>(&d)) {
            ++previas;
            return 0;
        }
        if (auto* a = qobject_cast<pos::TfrmAbreCaixa*>(&d)) {
            a->show();
            a->cbCaixa->setCurrentIndex(a->cbCaixa->findData(1));
            a->btnAbrirClick();
            return a->result();
        }
        return 0;
    };
    // The Yes takes up the offer, which is what leads to the one preview counted below.
    messages.script.answers = {ui::TModalResult::mrYes};
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    // The till is open even though its receipt failed.
    EXPECT_EQ(Sql("SELECT SITUACAO FROM CONTAS WHERE CODIGO = 1").toString(), "A");
    EXPECT_EQ(previas, 1);
    const QString texto = messages.script.Texts().join("|");
    EXPECT_TRUE(texto.contains("Caixa aberto com sucesso")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Configurações > Terminais")) << texto.toStdString();
}

TEST_F(VendaTela, OpensTheTillWithItsReceiptThenRingsItemsUp) {
    // The receipt goes to a PDF here, so that PdfTexto can read its words back.
    Exec("UPDATE VENDAS_TERMINAIS SET PORTA = :P", {{"P", Arquivo("abertura.pdf")}});
    dados->FTIpoPDV = "PDV";
    int aberturas = 0;
    ao = [&](QDialog& d) {
        if (auto* a = qobject_cast<pos::TfrmAbreCaixa*>(&d)) {
            ++aberturas;
            a->show(); // the default till preselection and the title run on show
            a->cbCaixa->setCurrentIndex(a->cbCaixa->findData(1));
            a->edtValor->setText("150,00");
            a->btnAbrirClick();
            return a->result();
        }
        return 0;
    };
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    EXPECT_EQ(aberturas, 1);
    // Three columns in one text: SITUACAO "A", LOTE 1 and ID_USUARIO 1.
    EXPECT_EQ(Sql("SELECT SITUACAO || LOTE || ID_USUARIO FROM CONTAS WHERE CODIGO = 1").toString(), "A11");
    // The opening amount is stored twice, as an entry in the till's own movement and as an exit in
    // CAIXA under DOC 'ABRE'.
    EXPECT_EQ(N("SELECT ENTRADA FROM CONTAS_MOVIMENTO WHERE LOTE = 1"), 150.0);
    EXPECT_EQ(N("SELECT SAIDA FROM CAIXA WHERE DOC = 'ABRE'"), 150.0);
    const QString recibo = PdfTexto(Arquivo("abertura.pdf"));
    EXPECT_TRUE(recibo.contains("ABERTURA DE CAIXA")) << recibo.toStdString();
    EXPECT_TRUE(recibo.contains("150,00")) << recibo.toStdString();
    EXPECT_TRUE(recibo.contains("Usuário: ANA")) << recibo.toStdString();
    EXPECT_TRUE(recibo.contains("Caixa: CAIXA 1")) << recibo.toStdString();
    EXPECT_EQ(tela.lbl_StatusCaixa->text(), "CAIXA ABERTO");
    EXPECT_EQ(tela.windowTitle(), "PDV - Venda de Balcão");
    EXPECT_EQ(dados->Lote, 1);
    ASSERT_GT(tela.VendaAtual(), 0);
    // TIPO "V" followed by TELA "PDV".
    EXPECT_EQ(Sql("SELECT TIPO || TELA FROM VENDAS_MASTER").toString(), "VPDV");

    // "3*" and a bar code, a scale label, a grid row, a serial: quick entry adds each on Enter.
    Entra(tela, "3*7891000000101");
    // 3 x 12.50. Once the item is written, the product field is emptied and the quantity returns
    // to 1 for the next entry.
    EXPECT_EQ(N("SELECT VALOR_ITEM FROM VENDAS_DETALHE WHERE ID_PRODUTO = 10"), 37.5);
    EXPECT_TRUE(tela.Pagina().Produto->text().isEmpty());
    EXPECT_EQ(tela.Pagina().Qtd->text(), "1");
    Entra(tela, "2000123012506");
    // The five digits after the prefix 2000123 are the weight: 01250 is 1.250 kg, and 1.25 x 45.90
    // = 57.375.
    EXPECT_EQ(N("SELECT QTD FROM VENDAS_DETALHE WHERE ID_PRODUTO = 15"), 1.25);
    EXPECT_EQ(N("SELECT VALOR_ITEM FROM VENDAS_DETALHE WHERE ID_PRODUTO = 15"),
              57.38); // 57.375, half to even

    // From here the handler answers the dialogs that items raise; the opening dialog is no longer
    // expected.
    ao = [&](QDialog& d) {
        if (auto* g = qobject_cast<pos::TFrmGrade*>(&d)) {
            EXPECT_EQ(tela.Pagina().Preco->text(), "42,00"); // the first row, alphabetically: M
            // Moving the current row changes the price on the sale page at once: row 1 is P at
            // 40,00, and going back to row 0 brings M's 42,00 again.
            g->grid->setCurrentCell(1, 0);
            EXPECT_EQ(tela.Pagina().Preco->text(), "40,00");
            g->grid->setCurrentCell(0, 0);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            // The key event is sent straight to the dialog, because no event loop is running to
            // deliver one.
            QCoreApplication::sendEvent(g, &enter);
            return g->result();
        }
        if (auto* s = qobject_cast<pos::TfrmSerial*>(&d)) {
            // aberturas is used again as a step counter. It is 1 after the opening, so the first
            // serial dialog gets "XX" and raises it to 2, and the next one gets "S1".
            s->edtSerial->setText(aberturas++ == 1 ? "XX" : "S1");
            // The result is 0 even for the right serial, and the item is still added below: the
            // opener goes by the text left in the field.
            return 0;
        }
        return 0;
    };
    Entra(tela, "7891000000149");
    EXPECT_EQ(N("SELECT FK_GRADE FROM VENDAS_DETALHE WHERE ID_PRODUTO = 14"), 141.0);
    EXPECT_EQ(N("SELECT PRECO FROM VENDAS_DETALHE WHERE ID_PRODUTO = 14"), 42.0);
    // Size M had 5 and one was sold.
    EXPECT_EQ(N("SELECT QTD FROM PRODUTO_GRADE WHERE CODIGO = 141"), 4.0);

    Entra(tela, "7891000000118"); // serial "XX" is not the product's
    EXPECT_TRUE(messages.script.Texts().contains("Serial não foi encontrado!"));
    // A wrong serial leaves no row behind, so the product has to be entered again.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_DETALHE WHERE ID_PRODUTO = 11").toInt(), 0);
    tela.Pagina().Produto->setText("FEIJ"); // the live search takes the first match
    tela.EnterProduto();
    EXPECT_EQ(N("SELECT ID_SERIAL FROM VENDAS_DETALHE WHERE ID_PRODUTO = 11"), 1.0);

    // Products 10, 15, 14 and 11, with one row each; the failed serial adds none.
    EXPECT_EQ(Itens(), 4);
    EXPECT_EQ(N(QStringLiteral("SELECT TOTAL FROM VENDAS_MASTER WHERE CODIGO = %1").arg(tela.VendaAtual())),
              37.5 + 57.38 + 42 + 8);
    // 20 less the 3 sold in the first entry.
    EXPECT_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 10"), 17.0);

    // Price in the label (model 3): 4.59 gives 0.1 kg at 45.90.
    Exec("UPDATE VENDAS_PARAMETROS SET MODELO_BALANCA = 3");
    // The screen is shown again so that it takes up the changed MODELO_BALANCA.
    tela.FormShow();
    Entra(tela, "2000123004594");
    // QTD < 1 tells this row from the 1.25 kg row of the same product.
    EXPECT_EQ(N("SELECT MAX(VALOR_ITEM) FROM VENDAS_DETALHE WHERE ID_PRODUTO = 15 AND QTD < 1"), 4.59);
    EXPECT_EQ(N("SELECT MIN(QTD) FROM VENDAS_DETALHE WHERE ID_PRODUTO = 15"), 0.1);

    // A code that matches nothing writes nothing and says so.
    const int mensagens = messages.script.Texts().size();
    Entra(tela, "999999");
    EXPECT_EQ(Itens(), 5);
    EXPECT_EQ(messages.script.Texts().size(), mensagens + 1);
    EXPECT_EQ(messages.script.Texts().last(), QStringLiteral("Produto não encontrado!"));
}

TEST_F(VendaTela, OpensInItsFourModesOnCashAndOrderTerminals) {
    AbreCaixa(0);
    // Each mode name with the TIPO its sales are stored under; the name itself is stored in TELA.
    struct {
        const char* modo;
        const char* tipo;
    } modos[] = {{"PDV", "V"}, {"DELIVERY", "D"}, {"RESTAURANTE", "R"}, {"HOSPEDAGEM", "H"}};
    for (const auto& m : modos) {
        dados->FTIpoPDV = m.modo;
        pos::TFrmPDV tela(core::Contexto());
        tela.FormShow();
        EXPECT_EQ(tela.Pagina().Modo, m.modo);
        // The tab bar is hidden in PDV mode and shown in the other three.
        EXPECT_EQ(tela.PageControl2->tabBar()->isVisibleTo(&tela), QString(m.modo) != "PDV") << m.modo;
        EXPECT_EQ(Sql("SELECT TIPO FROM VENDAS_MASTER WHERE TELA = :T", {{"T", m.modo}}).toString(), m.tipo);
        // Showing again finds the same open sale of the mode.
        const int venda = tela.VendaAtual();
        tela.FormShow();
        EXPECT_EQ(tela.VendaAtual(), venda) << m.modo;
    }
    // Each mode was shown twice and still has one sale, so four modes leave four rows.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_MASTER").toInt(), 4);

    // EH_CAIXA is still 'S' at this point, so this is a terminal that takes orders and cash. The
    // old sales are deleted so that the screen begins a new one under the changed settings.
    Exec("UPDATE VENDAS_TERMINAIS SET TERM_PEDIDO = 'S'");
    Exec("DELETE FROM VENDAS_MASTER");
    dados->FTIpoPDV = "PDV";
    {
        // The inner block destroys this screen before the terminal's settings change again.
        pos::TFrmPDV tela(core::Contexto());
        tela.FormShow();
        EXPECT_EQ(tela.lbl_StatusCaixa->text(), "PRE-VENDA");
        EXPECT_EQ(tela.cxButton5->text(), "FINALIZAR\r\nF7");
        EXPECT_FALSE(tela.cxButton22->isEnabled());
    }
    // Now the terminal takes orders only. Clearing the sales first leaves one row for the TIPO
    // query at the end.
    Exec("UPDATE VENDAS_TERMINAIS SET EH_CAIXA = 'N'");
    Exec("DELETE FROM VENDAS_MASTER");
    int ofertas = 0;
    ao = [&](QDialog& d) {
        // Adds 1 for an opening dialog and 0 for any other. The 0 returned turns the offer down,
        // and the order is begun all the same.
        ofertas += qobject_cast<pos::TfrmAbreCaixa*>(&d) != nullptr;
        return 0;
    };
    pos::TFrmPDV pedido(core::Contexto());
    pedido.FormShow();
    EXPECT_EQ(ofertas, 1); // offered on every show of a terminal that is not a cash terminal
    EXPECT_EQ(Sql("SELECT TIPO FROM VENDAS_MASTER").toString(), "P");
}

TEST_F(VendaTela, SupplyAndWithdrawalStoreTheirRowsAndPrintTheReceipt) {
    AbreCaixa(100);
    dados->FTIpoPDV = "PDV";
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    // grava only prepares the handler; nothing is stored until Suprimento opens the dialog. The
    // handler copies valor and historico because it runs after grava has returned, when the
    // parameters are gone.
    const auto grava = [&](const QString& valor, const QString& historico) {
        ao = [&, valor, historico](QDialog& d) {
            if (auto* s = qobject_cast<pos::TFrmSuprimento_Sangria*>(&d)) {
                s->show();
                s->DBEditEh1->setText(valor);
                // With no text given the form keeps its own, which is the 'SUPRIMENTO DE CAIXA'
                // looked for below.
                if (!historico.isEmpty()) s->DBEditEh2->setText(historico);
                s->DBLookupCombobox1->setCurrentIndex(s->DBLookupCombobox1->findData(30));
                s->btnGravarClick();
                return s->result();
            }
            return 0;
        };
    };
    grava("50,00", "");
    // "2" puts cash into the till and "1" takes it out.
    tela.Suprimento("2");
    const QString doc = Sql("SELECT DOC FROM CAIXA WHERE DOC STARTING 'SUP.'").toString();
    const int mov =
        N("SELECT CODIGO FROM CONTAS_MOVIMENTO WHERE ENTRADA = 50 AND HISTORICO = 'SUPRIMENTO DE CAIXA'");
    // The CAIXA row names its till movement: DOC is "SUP." followed by the movement's CODIGO.
    EXPECT_EQ(doc, "SUP." + QString::number(mov));
    const QByteArray suprimento = Ler("impressora.bin");
    // ESC E 1 / ESC E 0 around the bold lines, GS V 0 cutting at the end (the Epson commands).
    EXPECT_TRUE(suprimento.contains("\x1b\x45\x01" + QByteArray(19, '*') + "SUPRIMENTO" +
                                    QByteArray(19, '*') + "\x1b\x45\x00"));
    EXPECT_TRUE(suprimento.contains("\x1b\x45\x01SUPRIMENTO DE DINHEIRO NO CAIXA\x1b\x45\x00"));
    EXPECT_TRUE(suprimento.contains("Valor R$:50,00"));
    EXPECT_TRUE(suprimento.contains("\x1d\x56\x00"));
    EXPECT_TRUE(Ler("Suprimento.txt").startsWith("<n>PADARIA SAO JOAO</n>\r\nRUA DAS FLORES,120\r\n"));

    grava("30,00", "TROCO PARA O BANCO");
    tela.Suprimento("1");
    EXPECT_EQ(N("SELECT SAIDA FROM CAIXA WHERE DOC STARTING 'RET.'"), 30.0);
    const QByteArray sangria = Ler("impressora.bin");
    EXPECT_TRUE(sangria.contains("\x1b\x45\x01Ref.....:TROCO PARA O BANCO\x1b\x45\x00"));
    // The title is centred in 48 columns. SANGRIA has 7 letters, which leaves 41 stars, 20 before
    // and 21 after; SUPRIMENTO has 10, so its 38 split evenly into 19 and 19.
    EXPECT_TRUE(sangria.contains(QByteArray(20, '*') + "SANGRIA" + QByteArray(21, '*')));

    // 100,00 at the opening, plus 50,00 put in, less 30,00 taken out.
    grava("500,00", "MAIS DO QUE HA"); // the balance is 120
    tela.Suprimento("1");
    EXPECT_TRUE(messages.script.Texts().contains("Saldo do caixa insuficiente!\rSaldo: 120,00"));
    // The refused withdrawal stores nothing; the one row is the 30,00 from before.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA WHERE DOC STARTING 'RET.'").toInt(), 1);
}

TEST_F(VendaTela, ItemDiscountDialogWorksBothWays) {
    pos::TfrmDesconhecido d;
    d.SubTotal = 50;
    d.show();
    // setText does not emit textEdited, so the test emits it to set off the calculation. 10% of
    // 50,00 is 5,00, which leaves 45,00.
    d.EdtPorcentagem->setText("10");
    emit d.EdtPorcentagem->textEdited("10");
    EXPECT_EQ(d.edtPreco->text(), "5,00");
    EXPECT_EQ(d.edtTotal->text(), "45,00");
    // The other way round: 12,50 of 50,00 is 25%, which leaves 37,50. The field being typed in
    // keeps its text "12,5"; only the other two are rewritten.
    d.edtPreco->setText("12,5");
    emit d.edtPreco->textEdited("12,5");
    EXPECT_EQ(d.EdtPorcentagem->text(), "25,00");
    EXPECT_EQ(d.edtTotal->text(), "37,50");
    EXPECT_FALSE(d.close()); // the title bar cannot close it before a button
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&d, &esc);
    // Esc sets fecha, which the refused close() above had left unset.
    EXPECT_TRUE(d.fecha);
    EXPECT_EQ(d.edtPreco->text(), "12,5"); // what was typed stays for the opener
}

TEST_F(VendaTela, SteppedEntryGoesThroughQuantityAndPrice) {
    // CAIXA_RAPIDO 'N' turns quick entry off: Enter then picks the product without writing it, and
    // the quantity can be edited.
    Exec("UPDATE EMPRESA SET CAIXA_RAPIDO = 'N'");
    AbreCaixa(0);
    dados->FTIpoPDV = "PDV";
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    pos::TPaginaVenda& p = tela.Pagina();
    EXPECT_FALSE(p.Qtd->isReadOnly());
    p.Produto->setText("ARR");
    EXPECT_TRUE(p.Busca->isVisibleTo(&tela));
    tela.EnterProduto();
    EXPECT_EQ(p.Produto->text(), "ARROZ 5KG"); // the description taken, nothing written yet
    EXPECT_EQ(Itens(), 0);
    p.Qtd->setText("2,5");
    p.Preco->setText("12,00");
    // Leaving the price field is what writes the item. The typed price counts and not the
    // product's 12.50: 2.5 x 12.00 = 30.00.
    tela.SaiPreco();
    EXPECT_EQ(N("SELECT QTD FROM VENDAS_DETALHE"), 2.5);
    EXPECT_EQ(N("SELECT VALOR_ITEM FROM VENDAS_DETALHE"), 30.0);
    EXPECT_EQ(p.Qtd->text(), "1");
    EXPECT_EQ(p.Preco->text(), "0,00");

    // A price of 0 or a quantity of 9999 keeps the fields for a correction, writing nothing.
    p.Produto->setText("ARROZ 5KG");
    tela.EnterProduto();
    p.Qtd->setText("9999");
    tela.SaiPreco();
    EXPECT_TRUE(messages.script.Texts().contains("Produto está com a quantidade inválida"));
    // The refused quantity stays in its field, whereas a written item puts it back to 1.
    EXPECT_EQ(p.Qtd->text(), "9999");
    EXPECT_EQ(Itens(), 1);

    // a scale label carries its weight: one Enter adds it (2000123 01250 6: 1,250 kg); a label
    // whose check digit does not add up is refused, naming it
    p.Qtd->setText("1");
    Entra(tela, "2000123012506");
    EXPECT_EQ(N("SELECT QTD FROM VENDAS_DETALHE WHERE ID_PRODUTO = 15"), 1.25);
    // The same label with its last digit changed. The check digit must be 6: the digits in odd
    // places add up to 12, those in even places to 4, and 12 + 3 x 4 = 24 needs 6 to reach 30.
    Entra(tela, "2000123012505");
    EXPECT_TRUE(messages.script.Texts().last().contains("dígito verificador"));
    EXPECT_EQ(Itens(), 2);
}

TEST_F(VendaTela, RemovalByReaderTakesOneItemPerReadInItemOrder) {
    // This test uses the service and the removal form without the sale screen.
    pos::TServicoVenda s(core::SessaoAtual());
    const int venda = s.InsereVenda({});
    const auto arroz = s.PesquisaCodigo("7891000000101", 1).first();
    const auto queijo = s.PesquisaCodigo("15", 1).first();
    int atualizacoes = 0;
    // The order matters: the rows become items 1 (arroz), 2 (queijo) and 3 (arroz), so the same
    // bar code matches the first and the last.
    for (const auto& p : {arroz, queijo, arroz}) {
        pos::TItemVenda i;
        i.Venda = venda;
        i.Produto = p;
        i.Preco = p.VirtualPreco;
        s.AdicionaItem(i);
    }
    // The callback stands for the opener's refresh; here it only counts how often the form asks
    // for one.
    pos::TFrmRemoveProduto r(s, venda, [&] { ++atualizacoes; });
    r.edtCodigo->setText("7891000000101");
    r.Remove();
    EXPECT_TRUE(r.edtCodigo->text().isEmpty());
    // The first match, item 1, is gone and the others keep their numbers. The inner query sorts
    // the rows before LIST joins them.
    EXPECT_EQ(Sql("SELECT LIST(ITEM) FROM (SELECT ITEM FROM VENDAS_DETALHE ORDER BY ITEM)").toString(),
              "2,3");
    // 20 less the two sold, plus the one removed.
    EXPECT_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 10"), 19.0);
    r.edtCodigo->setText("0000");
    r.Remove();
    EXPECT_TRUE(messages.script.Texts().contains(" Produto não encontrado "));
    r.edtCodigo->setText("7891000000101");
    r.Remove();
    EXPECT_EQ(Itens(), 1);
    // Only the queijo is left, 1 x 45.90.
    EXPECT_EQ(N(QStringLiteral("SELECT TOTAL FROM VENDAS_MASTER WHERE CODIGO = %1").arg(venda)), 45.9);
    // Two removals, two calls; the unknown code in between caused none.
    EXPECT_EQ(atualizacoes, 2);
}

namespace {

// Readings given in order; an empty text raises the scale's failure.
class BalancaRoteirizada : public pos::IBalanca {
public:
    QList<QVariant> leituras;
    double LePeso(int timeoutMs) override {
        EXPECT_EQ(timeoutMs, 2000);
        // Each call uses up one reading, so the list must hold one for every read the test causes.
        const QVariant v = leituras.takeFirst();
        // A text in the list is thrown as the message of the failure. A number is returned as it
        // is, 0.0 included, which leaves it to the caller to refuse a zero weight.
        if (v.typeId() == QMetaType::QString) throw Exception(v.toString());
        return v.toDouble();
    }
};

} // namespace

TEST_F(VendaTela, WeighedProductsTakeTheScalesReading) {
    // Both settings matter: LER_PESO for the company and PRODUTO_PESADO for the product.
    Exec("UPDATE EMPRESA SET LER_PESO = 'S'");
    Exec("UPDATE PRODUTO SET PRODUTO_PESADO = 'S', CODBARRA = '20' WHERE CODIGO = 15");
    AbreCaixa(0);
    dados->FTIpoPDV = "PDV";
    pos::TFrmPDV tela(core::Contexto());
    BalancaRoteirizada balanca;
    // One reading for each of the three entries below: a weight, a failure and a zero.
    balanca.leituras = {0.75, QString("Balança não responde"), 0.0};
    tela.DefineBalanca(&balanca);
    tela.FormShow();
    Entra(tela, "QUEIJO");
    EXPECT_EQ(N("SELECT QTD FROM VENDAS_DETALHE"), 0.75);
    EXPECT_EQ(N("SELECT VALOR_ITEM FROM VENDAS_DETALHE"), 34.42); // 34.425: the half keeps the even 2
    Entra(tela, "QUEIJO");
    // The text the scale threw reaches the user as a message, and the item count stays at one.
    EXPECT_TRUE(messages.script.Texts().contains("Balança não responde"));
    EXPECT_EQ(Itens(), 1);
    // no weight read: refused, never the quantity 1
    Entra(tela, "QUEIJO");
    EXPECT_TRUE(messages.script.Texts().last().startsWith("A balança não informou o peso."))
        << messages.script.Texts().last().toStdString();
    EXPECT_EQ(Itens(), 1);
    // no scale open on this terminal: refused naming where it is set
    pos::TFrmPDV semBalanca(core::Contexto());
    // DefineBalanca is not called for this second screen.
    semBalanca.FormShow();
    Entra(semBalanca, "QUEIJO");
    EXPECT_TRUE(messages.script.Texts().last().contains("Config. Balança"))
        << messages.script.Texts().last().toStdString();
    EXPECT_EQ(Itens(), 1);
}

TEST_F(VendaTela, TheSearchGridReadsTheNext150RowsAtItsEnd) {
    // Makes 160 products, codes 1000 to 1159, named PAO 000 to PAO 159: one full page of 150 rows
    // and ten more.
    Exec(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 160) DO BEGIN INSERT INTO PRODUTO (CODIGO, "
        "EMPRESA, DESCRICAO, PR_VENDA, QTD_ATUAL, ATIVO) VALUES (1000 + :I, 1, 'PAO ' || LPAD(:I, 3, '0'), "
        "1, 1, "
        "'S'); I = I + 1; END END");
    AbreCaixa(0);
    dados->FTIpoPDV = "PDV";
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    pos::TPaginaVenda& p = tela.Pagina();
    p.Produto->setText("PAO");
    ASSERT_EQ(p.Busca->rowCount(), 150);
    // The list starts on row 0, so 149 presses reach the last loaded row and the 150th needs the
    // next page.
    for (int i = 0; i < 150; ++i) {
        QKeyEvent baixo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(p.Produto, &baixo);
    }
    EXPECT_EQ(p.Busca->rowCount(), 160);
    EXPECT_EQ(p.Busca->item(159, 1)->text(), "PAO 159");
    EXPECT_EQ(p.Busca->currentRow(), 150);
    tela.EnterProduto(); // quick entry takes the row the arrows reached
    // Row 150 is PAO 150, whose code is 1000 + 150.
    EXPECT_EQ(N("SELECT ID_PRODUTO FROM VENDAS_DETALHE"), 1150.0);
}

TEST_F(VendaTela, AQuantityBeforeTheStarThatIsNoNumberWritesNothing) {
    AbreCaixa(0);
    dados->FTIpoPDV = "PDV";
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    // "2,5,5" cannot be converted to a number; the same entry with "2,5" goes through below, so it
    // is the quantity that is refused.
    Entra(tela, "2,5,5*ARROZ");
    EXPECT_TRUE(messages.script.Texts().contains("Não foi possível Selecionar Produto!"));
    EXPECT_EQ(Itens(), 0);
    Entra(tela, "2,5*ARROZ");
    EXPECT_EQ(N("SELECT QTD FROM VENDAS_DETALHE"), 2.5);
}

TEST_F(VendaTela, WithdrawalPromptFollowsTheCashAboveTheCompanysLevel) {
    Exec("UPDATE EMPRESA SET VALOR_SANGRIA = 500");
    // The query was opened in SetUp with the level at 0, so it is opened again to hold 500.
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    AbreCaixa(0);
    // A finished sale paid with 800 in cash. The payment row and the till movement both point to
    // sale 70, and the movement carries the Lote of the open till.
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, SITUACAO, DINHEIRO, TROCO) VALUES (70, 'F', 800, 0)");
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR) VALUES (1, 70, 5, "
         "'D', 800)");
    Exec("INSERT INTO CONTAS_MOVIMENTO (CODIGO, FKVENDA, LOTE, ID_USUARIO, ENTRADA, SAIDA) VALUES (70, 70, "
         ":L, 1, 0, "
         "0)",
         {{"L", dados->Lote}});
    dados->FTIpoPDV = "PDV";
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    // The handler refers to this variable, so each withdrawal uses the value set just before it.
    QString valor;
    ao = [&](QDialog& d) {
        if (auto* s = qobject_cast<pos::TFrmSuprimento_Sangria*>(&d)) {
            s->show();
            s->DBEditEh1->setText(valor);
            s->DBEditEh2->setText("DEPOSITO");
            s->DBLookupCombobox1->setCurrentIndex(s->DBLookupCombobox1->findData(30));
            // The answer must be queued before saving, because the question comes up inside
            // btnGravarClick.
            messages.script.answers.push_back(ui::TModalResult::mrNo); // no receipt
            s->btnGravarClick();
        }
        return 0;
    };
    // The 800 is already above the level, but showing the screen does not raise the alert; it
    // changes after a Suprimento call.
    EXPECT_FALSE(tela.cxButton23->property("alerta").toBool());
    valor = "200,00";
    tela.Suprimento("1");
    EXPECT_TRUE(tela.cxButton23->property("alerta").toBool()); // 800 - 200 is above 500
    int sangrias = 0; // the alert is on the one button, not a second one
    for (const QPushButton* b : tela.findChildren<QPushButton*>())
        sangrias += b->text().startsWith("SANGRIA") && !b->isHidden();
    EXPECT_EQ(sangrias, 1);
    valor = "150,00";
    tela.Suprimento("1");
    // 800 - 200 - 150 = 450, which is below 500.
    EXPECT_FALSE(tela.cxButton23->property("alerta").toBool()); // 450
    // Both receipts were declined, so nothing was printed.
    EXPECT_TRUE(Ler("impressora.bin").isEmpty());
}

TEST_F(VendaTela, ItemDiscountStepGivesTheDiscountAndAsksTheSupervisorAboveTheMaximum) {
    AbreCaixa(0);
    dados->FTIpoPDV = "PDV";
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    Entra(tela, "7891000000101");
    const int item = Sql("SELECT CODIGO FROM VENDAS_DETALHE").toInt();
    // The line's text is made different from the product's description, so the label shows which
    // of the two the dialog was given.
    Exec("UPDATE VENDAS_DETALHE SET PRODUTO = 'TEXTO DA LINHA' WHERE CODIGO = :C", {{"C", item}});
    QString rotulo, porcentagem;
    ao = [&](QDialog& d) {
        if (auto* desc = qobject_cast<pos::TfrmDesconhecido*>(&d)) {
            rotulo = desc->lblProduto->text();
            desc->show(); // the item's amounts go in on show
            // Like the user typing: the text is set and textEdited is emitted, so the dialog works
            // out the amount before it returns.
            desc->EdtPorcentagem->setText(porcentagem);
            emit desc->EdtPorcentagem->textEdited(porcentagem);
        }
        return 0;
    };
    int pedidos = 0;
    // Stands in for the supervisor's authorisation: it counts the requests and always refuses.
    const auto nega = [&](bool sempre) {
        EXPECT_TRUE(sempre);
        ++pedidos;
        return false;
    };
    porcentagem = "20";
    EXPECT_FALSE(pos::DescontoItemVenda(core::Contexto(), &tela, item, true, 10, nega)); // above 10%: refused
    EXPECT_EQ(rotulo, "TEXTO DA LINHA");
    EXPECT_EQ(pedidos, 1);
    EXPECT_TRUE(messages.script.Texts().contains("Falha na Autorização"));
    // VDESCONTO may still be null after the refusal, which COALESCE turns into 0.
    EXPECT_EQ(N("SELECT COALESCE(VDESCONTO, 0) FROM VENDAS_DETALHE"), 0.0);

    porcentagem = "10";
    // With false the label comes from PRODUTO instead of the sale's line. 10% is exactly the
    // maximum, and only a discount above it needs the supervisor.
    EXPECT_TRUE(pos::DescontoItemVenda(core::Contexto(), &tela, item, false, 10, nega));
    EXPECT_EQ(rotulo, Sql("SELECT DESCRICAO FROM PRODUTO WHERE CODIGO = 10").toString());
    EXPECT_EQ(pedidos, 1);                                      // within the maximum nobody is asked
    EXPECT_EQ(N("SELECT VDESCONTO FROM VENDAS_DETALHE"), 1.25); // 10% of 12.50
    // the grid's line shows its discount beside its total, read from the sale's rows
    tela.VendaExiste();
    const QTableWidget* itens = tela.Pagina().Itens;
    ASSERT_EQ(itens->rowCount(), 1);
    EXPECT_EQ(itens->horizontalHeaderItem(6)->text(), "Desc. R$");
    EXPECT_EQ(itens->item(0, 6)->text(), "1,25");
    EXPECT_EQ(itens->item(0, 7)->text(), "12,50"); // quantity x price, the discount beside it
}

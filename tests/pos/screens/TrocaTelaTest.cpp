/*
 * These tests run a goods exchange from the sale screen's cxTroca button and check its result in
 * the database, the message texts and the printed receipt. Dialogs opened on the way reach the
 * handler in `ao`; Troca builds one that recognises each dialog by its type, fills it in and
 * presses a button. The handler must be in place before the click, because the whole exchange runs
 * inside that call. Two tests stand apart: one works on the exchange form directly, the other
 * compares the credit receipt's printer bytes with a stored reference and needs no database.
 */
#include "VendaTelaFixture.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/posprinter/VizePosPrinter.h"
#include "pos/caixa/ServicoCaixaPDV.h"
#include "pos/caixa/ServicoCreditoCliente.h"
#include "pos/caixa/screens/FrmCreditoTrocaPDV.h"
#include "pos/devolucao/screens/FrmTrocaPDV.h"
#include "pos/venda/ServicoComandosVenda.h"
#include "pos/venda/screens/FrmPDV.h"
#include "support/Golden.h"

#include <QGroupBox>
#include <QTest>

using namespace qelt;

namespace {

// The sale screen on an open till with 1 x ARROZ (12,50) rung up; what the upgrade adds
// at start (the exchange table and the customers' credit); customer 2 MARIA (credit
// 20,00) and the walk-in customer 1.
class TrocaTela : public VendaTelaFixture {
protected:
    void SetUp() override {
        VendaTelaFixture::SetUp();
        // The closing parenthesis of each tuple is replaced by the remaining columns: "(2,
        // 'MARIA', 20)" becomes "(2, 'MARIA', 20, 'S', 'S', 'ISENTO', 'RUA A', '1', 'CENTRO')".
        // Every parenthesis that closes is replaced, so a tuple may hold just the final one.
        for (const char* p : {"(1, 'CONSUMIDOR', 0)", "(2, 'MARIA', 20)"})
            Exec(QStringLiteral(
                     "INSERT INTO PESSOA (CODIGO, RAZAO, CREDITO, ATIVO, CLI, IE, ENDERECO, NUMERO, BAIRRO) "
                     "VALUES %1")
                     .arg(QString::fromLatin1(p).replace(")",
                                                         ", 'S', 'S', 'ISENTO', 'RUA A', '1', 'CENTRO')")));
        // The till is opened through the service and not through the opening dialog, so its code
        // and Lote are put into dados by hand.
        const pos::TAberturaCaixa a = pos::TServicoCaixaPDV(core::SessaoAtual()).AbreCaixa(1, "100,00");
        dados->idCaixa = 1;
        dados->Lote = a.Lote;
        dados->FTIpoPDV = "PDV";
    }
    double N(const QString& sql) { return Sql(sql).toDouble(); }
    void Entra(pos::TFrmPDV& tela, const QString& texto) {
        tela.Pagina().Produto->setText(texto);
        tela.EnterProduto();
    }
    // Drives the exchange: each product number with its quantity, then the button.
    std::function<int(QDialog&)> Troca(QList<QPair<QString, QString>> linhas, const char* botao,
                                       std::function<void(pos::TfrmCreditoTrocaPDV&)> credito = {}) {
        // The handler keeps copies of the lines, the button name and the credit step, since it
        // runs after Troca has returned. The `this` it also captures gives it quantidade and
        // resumo.
        return [=, this](QDialog& d) -> int {
            if (auto* q = qobject_cast<pos::TfrmEntradaSaidaTroca*>(&d)) {
                q->show();
                // The word "cancela" goes into the field like a quantity, but it then selects the
                // cancel button, so that line adds nothing to the exchange.
                q->EdtQuantidade->setText(quantidade);
                if (quantidade == "cancela")
                    q->btnCancelar->click();
                else
                    q->btnEntrada->click();
                return q->result();
            }
            if (auto* c = qobject_cast<pos::TfrmCreditoTrocaPDV*>(&d)) {
                c->show();
                // Without a credit step the dialog is shown and left at once with whatever result
                // it has.
                if (credito) credito(*c);
                return c->result();
            }
            auto* t = qobject_cast<pos::TfrmTrocaPDV*>(&d);
            // A dialog of some other type is answered with 0, which is a rejection in Qt.
            if (!t) return 0;
            t->show();
            for (const auto& [produto, qtd] : linhas) {
                t->EdtProdutoP->setText(produto);
                // The quantity has to be set before the double click: GridProdDblClick opens the
                // quantity dialog, which calls this same handler again while the loop is still on
                // this line.
                quantidade = qtd;
                t->GridProdDblClick();
            }
            // The total is read before the button is pressed, so it shows the lines as entered,
            // whatever the button does to the form.
            resumo = t->lblVlrTroca->text();
            // The button is found by its object name, so botao must match a QPushButton of the
            // exchange form exactly.
            t->findChild<QPushButton*>(botao)->click();
            return t->result();
        };
    }
    // quantidade carries the current line's quantity into the nested handler call; resumo keeps
    // the form's total for checks after the form is gone.
    QString quantidade, resumo;
};

TEST_F(TrocaTela, GoodsBroughtBackRaiseStockAndTheExcessGoesToTheCustomersCredit) {
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    Entra(tela, "7891000000101");
    const int venda = tela.VendaAtual();
    // Read after the sale has taken its own unit, so the later difference comes from the exchange
    // alone.
    const double arroz = N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 10");
    ao = Troca({{"10", "2"}, {"11", "1,5"}}, "btnFPG", [](pos::TfrmCreditoTrocaPDV& c) {
        // The goods are worth 37,00 and the sale 12,50, which leaves 24,50 to credit.
        EXPECT_EQ(c.edtVlrCredito->text(), "24,50");
        c.btnFinalizarClick(); // no customer yet
        c.edtBusca->setText("2");
        c.btnFinalizarClick();
    });
    // Set before the click because the message boxes come up while click() is still running.
    messages.script.answers = {ui::TModalResult::mrOk, ui::TModalResult::mrOk, ui::TModalResult::mrYes};
    tela.findChild<QPushButton*>("cxTroca")->click();

    EXPECT_EQ(resumo, "37,00"); // 2 x 12,50 + 1,5 x 8,00
    EXPECT_DOUBLE_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 10"), arroz + 2);
    // The fixture starts product 11 at 20 and the sale does not touch it: 20 + 1.5 = 21.5.
    EXPECT_DOUBLE_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 11"), 21.5);
    // MARIA's 20,00 plus the excess of 24,50.
    EXPECT_DOUBLE_EQ(N("SELECT CREDITO FROM PESSOA WHERE CODIGO = 2"), 44.5);
    // The sale keeps the exchange value only up to its own total: 37,00 - 24,50 = 12,50.
    EXPECT_DOUBLE_EQ(N(QStringLiteral("SELECT VALOR_TROCA FROM VENDAS_MASTER WHERE CODIGO = %1").arg(venda)),
                     12.5);
    EXPECT_DOUBLE_EQ(N("SELECT VALOR_APG FROM TROCA_PDV"), 12.5);
    const QStringList textos = messages.script.Texts();
    EXPECT_TRUE(textos.contains("Nenhum cliente selecionado."));
    EXPECT_TRUE(textos.contains(
        QStringLiteral("Credito do cliente atualizado.\r\nCredito Atual do Cliente: MARIA é: 44,50")));
    auto* box = tela.findChild<QGroupBox*>("GrpTroca");
    ASSERT_TRUE(box);
    // isVisibleTo asks whether the box would show along with the screen, so it works without the
    // test calling show() on the screen itself.
    EXPECT_TRUE(box->isVisibleTo(&tela));
    EXPECT_EQ(box->findChild<QLabel*>("lblValor_Troca")->text(), "12,50");

    // Ler gives an empty array for a file that does not exist, so a receipt that was not written
    // fails the checks below.
    const QByteArray recibo = Ler("credito.txt");
    EXPECT_TRUE(
        recibo.startsWith("</ce><n>PADARIA SAO JOAO</n>\r\nRUA DAS FLORES,120\r\nCENTRO - BELEM-PA\r\n"));
    EXPECT_TRUE(recibo.contains(QStringLiteral("Cliente...: 0002=>MARIA\r\n").toUtf8()));
    EXPECT_TRUE(recibo.contains(
        QStringLiteral("Crédito Incluso......: 24,50\r\nTotal Crédito Atual..: 44,50").toUtf8()));
    // The printer got the receipt (its bytes are checked against the reference below).
    const QByteArray impresso = Ler("impressora.bin");
    EXPECT_TRUE(impresso.contains("Cliente...: 0002=>MARIA"));
    EXPECT_TRUE(impresso.contains("DOCUMENTO NAO FISCAL"));
    EXPECT_FALSE(impresso.isEmpty());
}

TEST_F(TrocaTela, RefusedCreditKeepsTheWholeValueAndCancelTakesTheStockBack) {
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    Entra(tela, "7891000000101");
    const int venda = tela.VendaAtual();
    const double arroz = N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 10");
    // Cancelled in the credit dialog: the exchange keeps 25,00 (the pay command refuses it later).
    ao = Troca({{"10", "2"}, {"10", "cancela"}}, "btnFPG",
               [](pos::TfrmCreditoTrocaPDV& c) { c.btnCancelar->click(); });
    // The cancelled second line counts for nothing, so the exchange is 2 x 12,50 = 25,00, still
    // above the sale's 12,50, and the credit dialog opens.
    messages.script.answers = {ui::TModalResult::mrOk, ui::TModalResult::mrYes};
    tela.findChild<QPushButton*>("cxTroca")->click();
    EXPECT_DOUBLE_EQ(N(QStringLiteral("SELECT VALOR_TROCA FROM VENDAS_MASTER WHERE CODIGO = %1").arg(venda)),
                     25);
    EXPECT_DOUBLE_EQ(N("SELECT CREDITO FROM PESSOA WHERE CODIGO = 2"), 20);
    EXPECT_DOUBLE_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 10"), arroz + 2);

    // A second opening cancelled: its goods leave stock, its own row goes, the first stays.
    ao = Troca({{"11", "3"}}, "btnCancelar");
    // The same button on the same sale starts a second exchange, this time with 3 of product 11
    // and then btnCancelar.
    tela.findChild<QPushButton*>("cxTroca")->click();
    // 20 + 3 while the form was open, 20 again once it is cancelled.
    EXPECT_DOUBLE_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 11"), 20);
    EXPECT_EQ(N("SELECT COUNT(*) FROM TROCA_PDV"), 1);
    EXPECT_DOUBLE_EQ(N(QStringLiteral("SELECT VALOR_TROCA FROM VENDAS_MASTER WHERE CODIGO = %1").arg(venda)),
                     25);
}

TEST_F(TrocaTela, ASaleWithoutItemsCannotExchange) {
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    bool abriu = false;
    // The handler only records that some dialog was opened; the refusal must come as a message
    // before that.
    ao = [&](QDialog&) {
        abriu = true;
        return 0;
    };
    tela.findChild<QPushButton*>("cxTroca")->click();
    EXPECT_FALSE(abriu);
    EXPECT_TRUE(messages.script.Texts().contains("Primeiro lance os itens no PDV!"));
}

TEST_F(TrocaTela, QuantityKeysValueChangeAndLeavingWithEsc) {
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    Entra(tela, "7891000000101");
    const double feijao = N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 11");
    // The exchange row is made through the service and the form is built on it directly, without
    // going through the sale screen's button.
    const int troca = pos::TServicoComandosVenda(core::SessaoAtual()).NovaTroca(tela.VendaAtual(), 1, 1);
    pos::TfrmTrocaPDV t(core::Contexto(), tela.VendaAtual(), troca);
    t.show();
    ao = [](QDialog& d) -> int {
        auto* q = qobject_cast<pos::TfrmEntradaSaidaTroca*>(&d);
        q->show();
        q->EdtQuantidade->clear();
        // Real key presses are needed here, because setText would go past the field's key filter.
        // Of "2a,5-" the "a" and the "-" are dropped, leaving "2,5".
        QTest::keyClicks(q->EdtQuantidade, "2a,5-");
        EXPECT_EQ(q->EdtQuantidade->text(), "2,5");
        q->btnEntrada->click();
        return q->result();
    };
    // The lower-case text finds FEIJAO and leaves one row in the grid, the one the double click
    // takes.
    t.EdtProdutoP->setText("feijao");
    ASSERT_EQ(t.GridProd->rowCount(), 1);
    t.GridProdDblClick();
    // 2,5 x 8,00.
    EXPECT_EQ(t.lblVlrPagar->text(), "20,00");
    // One input for each of the two double clicks below: the first is refused and leaves the price
    // alone, the second sets it to 10,50.
    messages.script.inputs = {"1.000,00", "10,5"};
    t.DBGrid1->selectRow(0);
    t.DBGrid1DblClick(); // the thousands separator does not convert
    t.DBGrid1DblClick();
    // 2,5 x 10,50 = 26,25.
    EXPECT_EQ(t.lblVlrTroca->text(), "26,25");
    const QStringList textos = messages.script.Texts();
    EXPECT_TRUE(textos.contains("Valor invalido"));
    EXPECT_TRUE(textos.contains("Valor Atualizado com sucesso!"));
    EXPECT_DOUBLE_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 11"), feijao + 2.5);
    // Esc undoes the exchange as the cancel button does: the 2,5 leave the stock again and the
    // TROCA_PDV row is deleted.
    QTest::keyClick(&t, Qt::Key_Escape);
    EXPECT_DOUBLE_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 11"), feijao);
    EXPECT_EQ(N("SELECT COUNT(*) FROM TROCA_PDV"), 0);
}

TEST(ReciboCredito, EpsonBytesOfTheCreditReceipt) {
    pos::TDadosReciboCredito d;
    d.Fantasia = "PADARIA SAO JOAO";
    d.Endereco = "RUA DAS FLORES";
    d.Numero = "120";
    d.Bairro = "CENTRO";
    d.Cidade = "BELEM";
    d.Uf = "PA";
    d.Fone = "9133330000";
    d.Usuario = "ANA";
    // A fixed date and time keep the receipt's bytes the same on every run.
    d.Data = QDate(2026, 3, 5);
    d.Hora = QTime(14, 30, 5);
    pos::TClienteCredito c;
    c.Codigo = 7;
    c.Razao = "MARIA";
    c.Fone1 = "9132221111";
    c.Credito = 70;
    posprinter::TVizePosPrinter p;
    // The model and the column count are set here because the bytes depend on both; another choice
    // would need another reference file.
    p.Modelo = posprinter::TPosPrinterModelo::ppEscPosEpson;
    p.ColunasFonteNormal = 48;
    EXPECT_GOLDEN(p.GerarBytes(pos::TServicoCreditoCliente::ReciboCredito(d, c, 50).join('\n')),
                  "pos/screens/golden/credito_troca_epson.bin");
}

} // namespace

/*
 * Drives the closing screen and reads the database afterwards to see what each payment form of a
 * sale left there. Payment lines go straight into VENDAS_FPG, the screen concludes, and each
 * dialog it opens on the way reaches the `ao` handler, which plays the operator and returns the
 * dialog's result. The handlers capture test locals by reference, so they are set before
 * concluding and used only within that test. Instalment sales are checked in CRECEBER, deposits
 * and cards in CAIXA, and one test goes on to the till's closing summary.
 */
#include "VendaTelaFixture.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "finance/screens/CRParcela.h"
#include "pos/caixa/ServicoCaixaPDV.h"
#include "pos/caixa/ServicoResumoCaixa.h"
#include "pos/fechamento/screens/FrmFechaVenda.h"
#include "pos/fechamento/screens/FrmSelParcelas.h"
#include "pos/venda/screens/FrmPDV.h"

#include "pos/fechamento/screens/ImpressaoFechaVenda.h"
#include "pos/venda/screens/TelasVenda.h"
#include <QFrame>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace qelt;

namespace {

// Sale 1 of customer 2 for 100,00 on this till; forms 23 store credit (3 instalments 30
// days apart, receivable), 25 deposit and the fixture's cash 5; bank account 70. The real
// closing screen concludes; the instalment and deposit dialogs are driven as they open.
class LancaVendaTela : public VendaTelaFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because the inserts below go through the session it
        // prepares.
        VendaTelaFixture::SetUp();
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (2, 'MARIA', 'ISENTO', "
             "'RUA', '1', 'CENTRO')");
        // The deposit test counts on this: its cash line adds no row of its own to CAIXA.
        Exec("UPDATE FORMA_PAGAMENTO SET GERACR='X' WHERE CODIGO=5");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, GERACR, PARCELAS, INTERVALO) VALUES (23, "
             "'CREDIARIO', 'F', 'R', 3, 30)");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, GERACR) VALUES (25, 'DEPOSITO', 'X', "
             "'D')");
        Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO, ATIVO) VALUES (70, 'BANCO X', 'B', 'S')");
        // SITUACAO 'X' is the open state. The cancelled-dialog test expects to find it unchanged.
        // Code 1 is also fixed in linha() and conclui().
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, ID_CLIENTE, FK_VENDEDOR, SUBTOTAL, TOTAL, SITUACAO, "
             "FK_USUARIO) "
             "VALUES (1, 2, 1, 100, 100, 'X', 1)");
    }
    // Adds one payment line to sale 1, bypassing the screen, so it must run before the screen is
    // built. Each call in a test needs its own codigo, and the values in a test add up to the
    // sale's 100, as 60 + 40 does.
    void linha(int codigo, int forma, const char* tipo, double valor) {
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, FEZ_TEF) VALUES "
             "(:C, 1, "
             ":F, :T, :V, 'N')",
             {{"C", codigo}, {"F", forma}, {"T", tipo}, {"V", valor}});
    }
    // Concludes on the closing screen; true when it reached the finishing page.
    bool conclui() {
        // Each call builds a new screen, so a second call starts only from what the first one left
        // in the database.
        pos::TfrmFechaVenda f(core::Contexto(), 1, true);
        f.btnConcluirClick();
        return f.PageControl1->currentWidget() == f.TabFinaliza;
    }
    QString ultimaMensagem() const {
        // An empty list gives an empty string, since last() may not be called on it. Tests also
        // use this as the text of a failed check.
        const QStringList t = messages.script.Texts();
        return t.isEmpty() ? QString() : t.last();
    }
};

// Concluding the same sale twice must replace or keep its instalments, not add three more.
TEST_F(LancaVendaTela, CrediarioPeloDialogoDeParcelasSemDuplicarAoConcluirDeNovo) {
    linha(1, 23, "F", 100);
    QStringList entregue;
    // Dialogs of another type get 0, which equals QDialog::Rejected.
    ao = [&](QDialog& d) {
        auto* p = qobject_cast<finance::TfrmCRParcela*>(&d);
        if (!p) return 0;
        p->show();
        entregue << p->edtTotal->text() + "|" + p->edtParcela->text() + "|" + p->edtIntervalo->text() + "|" +
                        p->eOpcao;
        // The instalments are generated before the dialog is left; the three CRECEBER rows checked
        // below come out of this step.
        p->cxGerar->click();
        p->cxAvancar->click();
        return int(QDialog::Accepted);
    };
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(conclui()) << ultimaMensagem().toStdString();
    // The dialog opens on both runs with the line's 100,00 and form 23's own 3 instalments and 30
    // days.
    EXPECT_EQ(entregue, (QStringList{"100,00|3|30|F", "100,00|3|30|F"}));
    // Three rows after two conclusions; duplicates would make six.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER").toInt(), 3);
    // The count above has no filter and this sum has, so a row not tied to the sale, the form or
    // the customer would leave it short of 100.
    EXPECT_DOUBLE_EQ(Sql("SELECT SUM(VALOR) FROM CRECEBER WHERE FK_VENDA=1 AND FPG_VENDA=23 AND FKCLIENTE=2 "
                         "AND CARTAO='F'")
                         .toDouble(),
                     100);
}

TEST_F(LancaVendaTela, DialogoCanceladoDeixaAVendaNaPaginaDePagamento) {
    linha(1, 23, "F", 100);
    ao = [&](QDialog& d) {
        auto* p = qobject_cast<finance::TfrmCRParcela*>(&d);
        if (p) p->cxVoltar->click();
        return int(QDialog::Rejected);
    };
    // Backing out of the dialog stops the conclusion: no receivable is written and the sale stays
    // open.
    EXPECT_FALSE(conclui());
    EXPECT_EQ(ultimaMensagem(), "Não foi gerado CREDIARIO [CONTAS RECEBER]");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER").toInt(), 0);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO=1").toString(), "X");
}

TEST_F(LancaVendaTela, DepositoNaContaEscolhidaComOValorDaLinha) {
    linha(1, 25, "X", 60);
    linha(2, 5, "D", 40);
    // Captured by reference, so one handler plays both runs: backing out first, then choosing an
    // account once this turns false.
    bool cancela = true;
    ao = [&](QDialog& d) {
        auto* p = qobject_cast<finance::TFrmContaDeposito*>(&d);
        if (!p) return 0;
        if (cancela) {
            p->btnVoltar->click();
            return int(QDialog::Rejected);
        }
        p->btnAvancar->click(); // no account yet: refused, the dialog stays
        // findData looks the account up by its code, not by its position in the list.
        p->cbConta->setCurrentIndex(p->cbConta->findData(70));
        p->btnAvancar->click();
        return int(QDialog::Accepted);
    };
    EXPECT_FALSE(conclui());
    EXPECT_EQ(ultimaMensagem(), "Não foi gerado DEPOSITO [CONTAS RECEBER]");
    cancela = false;
    EXPECT_TRUE(conclui()) << ultimaMensagem().toStdString();
    // The refusal comes from the first forward click and need not be the last message, hence
    // contains().
    EXPECT_TRUE(messages.script.Texts().contains("Informe a conta de destino!"));
    // Reads as movement DP, 60.00 in, account 70, form 25. A single entry shows that neither the
    // cancelled run nor the 40 in cash wrote to CAIXA for this sale.
    EXPECT_EQ(
        Sql("SELECT LIST(TIPO_MOVIMENTO || ':' || ENTRADA || ':' || FKCONTA || ':' || FPG) FROM CAIXA WHERE "
            "FKVENDA=1")
            .toString(),
        "DP:60.00:70:25");
}

// From the classic sale screen's pay command to the till's summary: the card line goes to
// the cash book with its fees, the finished sale gets one till movement of its batch and
// its paid line counts in the batch's closing summary.
TEST_F(LancaVendaTela, DoPagamentoAoResumoDoCaixa) {
    // The sale screen opens its closing screen through this registered name, so it must be in
    // place before F7 is pressed.
    pos::RegistraTelaVenda("TfrmFechaVenda", pos::AbreFechaVenda(false));
    const pos::TAberturaCaixa a = pos::TServicoCaixaPDV(core::SessaoAtual()).AbreCaixa(1, "100,00");
    // The sale screen works on the till and batch held in `dados`; the same batch is looked for in
    // the movement and the summary at the end.
    dados->idCaixa = 1;
    dados->Lote = a.Lote;
    dados->FTIpoPDV = "PDV";
    // Leaves the two fixture forms out of the choice. Cash and card get the shortcuts D and C, and
    // the handler picks the card by its letter.
    Exec("UPDATE FORMA_PAGAMENTO SET ATIVO='N' WHERE CODIGO IN (23, 25)");
    Exec("UPDATE FORMA_PAGAMENTO SET ATIVO='S', ATALHO='D' WHERE CODIGO=5");
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, GERACR, ATIVO, ATALHO, PARCELAS, INTERVALO, "
         "TAXA, "
         "FKCONTADESTINO) VALUES (3, 'CARTAO', 'C', 'R', 'S', 'C', 3, 30, 3, 2)");
    Exec("UPDATE EMPRESA SET LANCAR_CARTAO_CR='S' WHERE CODIGO=1");
    // Customer 1 may already exist, so it is inserted only when missing.
    if (Sql("SELECT COUNT(*) FROM PESSOA WHERE CODIGO=1").toInt() == 0)
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (1, 'CONSUMIDOR', "
             "'ISENTO', "
             "'RUA', '1', 'CENTRO')");
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    const int venda = tela.VendaAtual();
    tela.Pagina().Produto->setText("7891000000101");
    tela.EnterProduto();
    bool concluiu = false;
    ao = [&](QDialog& d) {
        auto* f = qobject_cast<pos::TfrmFechaVenda*>(&d);
        if (!f) return 0;
        f->FormShow();
        f->Letra("C");
        f->btnConcluirClick();
        // The page is read here, while the closing screen is still open.
        concluiu = f->PageControl1->currentWidget() == f->TabFinaliza;
        return 0;
    };
    // The handler runs inside this call, so `concluiu` is already set when it returns.
    QTest::keyClick(tela.Pagina().Produto, Qt::Key_F7);
    ASSERT_TRUE(concluiu) << ultimaMensagem().toStdString();
    const QVariantMap v{{"V", venda}};
    // 12.50 in three gives 4.17, 4.17 and the remaining 4.16. Each instalment is followed by its
    // 3% fee as an outgoing row: 4.17 gives 0.1251, so 0.13, and 4.16 gives 0.1248, so 0.12.
    EXPECT_EQ(Sql("SELECT LIST(ENTRADA || '/' || SAIDA, ' ') FROM (SELECT ENTRADA, SAIDA FROM CAIXA WHERE "
                  "FKVENDA=:V ORDER BY CODIGO)",
                  v)
                  .toString(),
              "4.17/0.00 0.00/0.13 4.17/0.00 0.00/0.13 4.16/0.00 0.00/0.12");

    // Concluding alone does not finish the sale here; this step leaves it as F, without NFC-e (N),
    // type V.
    pos::TImpressaoFechaVenda(core::Contexto(), venda).FinalizaVenda("N");
    EXPECT_EQ(Sql("SELECT SITUACAO || FLAG_NFCE || TIPO FROM VENDAS_MASTER WHERE CODIGO=:V", v).toString(),
              "FNV");
    // The till gets the full 12.50 once, neither split into instalments nor reduced by the fees.
    EXPECT_EQ(Sql("SELECT COUNT(*) || '|' || MAX(LOTE) || '|' || MAX(ENTRADA) FROM CONTAS_MOVIMENTO WHERE "
                  "FKVENDA=:V",
                  v)
                  .toString(),
              QStringLiteral("1|%1|12.50").arg(a.Lote));
    QStringList resumo;
    for (const auto& l : pos::TServicoResumoCaixa(core::SessaoAtual(), a.Lote, 1).Linhas())
        resumo << l.Historico + ":" + QString::number(l.Entrada, 'f', 2);
    EXPECT_TRUE(resumo.contains("CARTAO:12.50")) << resumo.join(", ").toStdString();
}

TEST_F(LancaVendaTela, Tela20MostraAsParcelasDoCartaoEPostaAsDaForma) {
    Exec("UPDATE EMPRESA SET LANCAR_CARTAO_CR='S' WHERE CODIGO=1");
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, GERACR, PARCELAS, INTERVALO) VALUES (3, "
         "'CARTAO', "
         "'C', 'R', 3, 30)");
    linha(1, 3, "C", 100);
    int mostradas = 0, abertas = 0;
    ao = [&](QDialog& d) {
        auto* f = qobject_cast<pos::TfrmSelParcelas*>(&d);
        if (!f) return 0;
        ++abertas;
        // isHidden() tells whether the frame itself was hidden; isVisible() would also depend on
        // its parents being shown.
        for (QFrame* b : f->p)
            mostradas += b->isHidden() ? 0 : 1;
        // whatever is clicked, the board hands nothing back
        f->btnConfirmar->click();
        return int(QDialog::Accepted);
    };
    // The fourth argument is what sets this screen apart from the classic one built further down.
    pos::TfrmFechaVenda f(core::Contexto(), 1, true, true);
    f.btnConcluirClick();
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabFinaliza) << ultimaMensagem().toStdString();
    EXPECT_EQ(abertas, 1);
    EXPECT_EQ(mostradas, 3);
    // 100 / 3 rounds to 33.33 and the last instalment takes the rest, 33.34. The form has no fee
    // here, so no outgoing rows join them.
    EXPECT_EQ(Sql("SELECT LIST(ENTRADA) FROM CAIXA WHERE FKVENDA=1").toString(), "33.33,33.33,33.34");
    // the classic screen does not show it
    abertas = 0;
    // The classic screen concludes the same sale again: the board stays closed and the three rows
    // are not doubled.
    pos::TfrmFechaVenda c(core::Contexto(), 1, true);
    c.btnConcluirClick();
    EXPECT_EQ(abertas, 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA WHERE FKVENDA=1").toInt(), 3);
}

} // namespace

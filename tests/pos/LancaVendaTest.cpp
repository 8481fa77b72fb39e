/*
 * Checks how the payment lines of one sale become financial entries, and how a later verification
 * reports a line whose entry is absent. Each test writes lines with linha, runs TServicoLancaVenda
 * on sale 1 and reads the tables back: card instalments and fees from CAIXA, receivables from
 * CRECEBER, account-card debts from PESSOA_CONTA. The service reaches the user through callbacks,
 * which dialogos replaces with lambdas that record the requests and answer from a queue.
 * LancaFinanceiro posts, ConfereFinanceiro throws on a gap, and LancaEConfere covers both in one
 * call. Forms and company settings come from SetUp, and single tests alter them by UPDATE.
 */
#include "VendaFixture.h"
#include "pos/fechamento/ServicoLancaVenda.h"

#include <QDate>

using namespace qelt;
using pos::EConfereFinanceiro;
using pos::TDialogosLancamento;
using pos::TServicoLancaVenda;

namespace {

// Sale 1 of customer 2 (seller 7). Forms: 20 credit card (3 x 30 days, fee 3 %, into
// account 60), 21 debit card (2 instalments, credited after 1 day, fee 2 %), 22 cheque,
// 23 store credit, 24 account card, 25 deposit, 26 cash, 27 a receivable form of kind
// cash (a wrong register), 28 exchange credit. The company posts cards to the cash book;
// sales plan 40, card-fee plan 41, general cash account 50.
class LancaVenda : public VendaFixture {
protected:
    void SetUp() override {
        // The base fixture runs first because the statements below need its connection and its
        // company row; an UPDATE that matches no row would change nothing and raise no error.
        VendaFixture::SetUp();
        Exec("UPDATE EMPRESA SET LANCAR_CARTAO_CR='S', ID_PLANO_VENDA=40, ID_PLANO_TAXA_CARTAO=41, "
             "ID_CAIXA_GERAL=50 WHERE CODIGO=1");
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (2, 'MARIA', 'ISENTO', "
             "'RUA A', '1', "
             "'CENTRO')");
        // The values follow the column list of the INSERT below: code, description, kind, GERACR,
        // instalments, interval, days, fee, destination account, person. Kind and GERACR vary
        // separately: forms 20 and 27 both have GERACR 'R', but kinds 'C' and 'V'.
        const char* formas[] = {
            "(20, 'VISA CREDITO', 'C', 'R', 3, 30, NULL, 3, 60, NULL)",
            "(21, 'DEBITO', 'E', 'R', 2, NULL, 1, 2, 61, NULL)",
            "(22, 'CHEQUE', 'Q', 'R', 2, 30, NULL, NULL, NULL, NULL)",
            "(23, 'CREDIARIO', 'F', 'R', 3, 30, NULL, NULL, NULL, NULL)",
            "(24, 'FICHA', 'N', 'C', NULL, NULL, NULL, NULL, NULL, NULL)",
            "(25, 'DEPOSITO', 'X', 'D', NULL, NULL, NULL, NULL, NULL, NULL)",
            "(26, 'DINHEIRO', 'D', 'X', NULL, NULL, NULL, NULL, NULL, NULL)",
            "(27, 'VALE', 'V', 'R', NULL, NULL, NULL, NULL, NULL, NULL)",
            "(28, 'TROCA', 'T', 'T', NULL, NULL, NULL, NULL, NULL, NULL)",
        };
        for (const char* f : formas)
            Exec(QStringLiteral("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, GERACR, PARCELAS, "
                                "INTERVALO, DIAS, TAXA, FKCONTADESTINO, FK_PESSOA) VALUES ") +
                 f);
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, ID_CLIENTE, FK_VENDEDOR, SUBTOTAL, TOTAL, SITUACAO, "
             "FK_USUARIO) "
             "VALUES (1, 2, 7, 100, 100, 'A', 1)");
    }
    // Adds a payment line to sale 1. The kind is copied from the registered form, so the form must
    // exist before the call and the line cannot disagree with it. MAX+1 numbers the lines in the
    // order of the calls.
    void linha(int forma, double valor) {
        const QString tipo =
            Sql(QStringLiteral("SELECT TIPO FROM FORMA_PAGAMENTO WHERE CODIGO=%1").arg(forma)).toString();
        const int c = Sql("SELECT COALESCE(MAX(CODIGO),0)+1 FROM VENDAS_FPG").toInt();
        Exec(QStringLiteral("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, FEZ_TEF) "
                            "VALUES (%1, 1, %2, '%3', %4, 'N')")
                 .arg(c)
                 .arg(forma)
                 .arg(tipo)
                 .arg(valor));
    }
    // Cash-book rows of the sale as "type:entry:exit:days from today:account", in order.
    QStringList caixa() {
        // Ordering by CODIGO lets the expected lists pair each instalment with the fee that
        // follows it. The plan comes as a sixth part after the account: CC:33.33:0.00:30:60:40 is
        // an entry of 33.33 dated 30 days ahead, in account 60, under plan 40.
        data::TQuery q(conn.get());
        q.SetSQL(
            "SELECT TIPO_MOVIMENTO, ENTRADA, SAIDA, EMISSAO, FKCONTA, FKPLANO FROM CAIXA WHERE FKVENDA=1 "
            "ORDER BY CODIGO");
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << QStringLiteral("%1:%2:%3:%4:%5:%6")
                     .arg(q.Fields(0).AsString())
                     .arg(q.Fields(1).AsFloat(), 0, 'f', 2)
                     .arg(q.Fields(2).AsFloat(), 0, 'f', 2)
                     .arg(QDate::currentDate().daysTo(q.Fields(3).AsDate()))
                     .arg(q.Fields(4).AsString())
                     .arg(q.Fields(5).AsString());
        return r;
    }
    // Runs the verification alone, without posting, and returns its message, or an empty string
    // when the sale passes. Another type of exception is not caught here and fails the test.
    QString mensagem(TServicoLancaVenda& s) {
        try {
            s.ConfereFinanceiro(1);
        } catch (const EConfereFinanceiro& e) {
            return e.Message();
        }
        return {};
    }
    // Receivable dialogs: each request is recorded; the answer confirms unless the queue
    // says otherwise, and a confirmation writes the instalment as the dialog does.
    TDialogosLancamento dialogos() {
        TDialogosLancamento d;
        d.Parcelas = [this](const pos::TPedidoParcelas& p) {
            pedidos << p;
            // The || keeps takeFirst away from an empty queue. With {false, true} the first
            // request is cancelled, the second confirmed, and later ones confirmed as well.
            const bool ok = respostas.isEmpty() || respostas.takeFirst();
            // One row is written per request with the whole value, whatever the number of
            // instalments. FPG_VENDA carries the form's code, which ties the receivable to its
            // payment line.
            if (ok)
                Exec(QStringLiteral(
                         "INSERT INTO CRECEBER (CODIGO, FK_VENDA, FPG_VENDA, CARTAO, FKCLIENTE, VALOR) "
                         "VALUES ((SELECT COALESCE(MAX(CODIGO),0)+1 FROM CRECEBER), 1, %1, '%2', %3, %4)")
                         .arg(p.Forma)
                         .arg(p.Opcao)
                         .arg(p.Cliente)
                         .arg(p.Valor));
            return ok;
        };
        // Reports a cancel every time, so a test that needs a posted deposit has to insert the
        // CAIXA row itself.
        d.Deposito = [this](const pos::TPedidoDeposito& p) {
            depositos << p.Valor;
            return false;
        };
        return d;
    }
    QList<pos::TPedidoParcelas> pedidos;
    QList<bool> respostas;
    QList<double> depositos;
};

TEST_F(LancaVenda, CartaoDeCreditoEmParcelasComTaxaFechaOValorEATaxa) {
    struct Caso {
        int parcelas;
        double taxa, valor;
        QStringList esperado;
    };
    // The last instalment takes the rounding difference: 100 in 3 gives 33.33, 33.33 and 33.34.
    // The 3 % fee is 3.00, or 1.00 each. At 0.1 % of 10 the fee is 0.01, which is 0.00 per
    // instalment. A count of 0 is posted as one instalment after 30 days, with a fee of 1.50 on
    // 50.
    const Caso casos[] = {
        {3,
         3,
         100,
         {"CC:33.33:0.00:30:60:40", "TC:0.00:1.00:30:60:41", "CC:33.33:0.00:60:60:40",
          "TC:0.00:1.00:60:60:41", "CC:33.34:0.00:90:60:40", "TC:0.00:1.00:90:60:41"}},
        {3, 0, 10, {"CC:3.33:0.00:30:60:40", "CC:3.33:0.00:60:60:40", "CC:3.34:0.00:90:60:40"}},
        // a fee that rounds to 0.00 per instalment writes no fee entry
        {3, 0.1, 10, {"CC:3.33:0.00:30:60:40", "CC:3.33:0.00:60:60:40", "CC:3.34:0.00:90:60:40"}},
        {0, 3, 50, {"CC:50.00:0.00:30:60:40", "TC:0.00:1.50:30:60:41"}},
    };
    for (const Caso& c : casos) {
        Exec(QStringLiteral("UPDATE FORMA_PAGAMENTO SET PARCELAS=%1, TAXA=%2 WHERE CODIGO=20")
                 .arg(c.parcelas)
                 .arg(c.taxa));
        // Only the payment lines are cleared between the cases. The cash-book rows of the case
        // before are still there, so the exact comparison also requires the service to replace
        // them.
        Exec("DELETE FROM VENDAS_FPG");
        linha(20, c.valor);
        TServicoLancaVenda s(sessao, dialogos());
        EXPECT_TRUE(s.LancaEConfere(1)) << c.parcelas;
        EXPECT_EQ(caixa(), c.esperado) << c.parcelas << " " << c.taxa;
    }
    // With LANCAR_CARTAO_CR='S' a card goes straight to the cash book, so no receivable dialog may
    // have been asked.
    EXPECT_TRUE(pedidos.isEmpty());
}

// The fee is split so that the parts add up to the whole: 3 % of 100 is 3.00, and 3.00 / 7 rounds
// to 0.43. Six times 0.43 is 2.58, which leaves 0.42 for the last instalment.
TEST_F(LancaVenda, SeteParcelasTaxasSomamOTotal) {
    Exec("UPDATE FORMA_PAGAMENTO SET PARCELAS=7, FKCONTADESTINO=NULL WHERE CODIGO=20");
    linha(20, 100);
    TServicoLancaVenda(sessao, dialogos()).LancaFinanceiro(1);
    EXPECT_EQ(Sql("SELECT LIST(SAIDA, ',') FROM (SELECT SAIDA FROM CAIXA WHERE TIPO_MOVIMENTO='TC' ORDER BY "
                  "CODIGO)")
                  .toString(),
              "0.43,0.43,0.43,0.43,0.43,0.43,0.42");
    EXPECT_DOUBLE_EQ(N("SELECT SUM(ENTRADA) FROM CAIXA WHERE TIPO_MOVIMENTO='CC'"), 100);
    // without a destination account the fees go to the general cash account
    EXPECT_EQ(Sql("SELECT LIST(DISTINCT FKCONTA) FROM CAIXA WHERE TIPO_MOVIMENTO='TC'").toString(), "50");
    // The general account stands in for the fees alone; the seven card entries keep a null
    // account.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA WHERE TIPO_MOVIMENTO='CC' AND FKCONTA IS NULL").toInt(), 7);
    EXPECT_EQ(
        Sql("SELECT FIRST 1 HISTORICO || '|' || FK_CARTAO || '|' || FPG || '|' || ECARTAO || '|' || DOC "
            "FROM CAIXA WHERE TIPO_MOVIMENTO='CC'")
            .toString(),
        QString::fromUtf8("VENDA Nº1 - VISA CREDITO|20|20|C|1"));
}

// Both instalments fall on day 1, since form 21 has DIAS=1 and no interval. The fee of 2 % on 100
// is 2.00, or 1.00 for each half. The history text is fixed for debit cards and does not use the
// form's description, as it does for credit.
TEST_F(LancaVenda, CartaoDeDebitoDatadoPelosDias) {
    linha(21, 100);
    TServicoLancaVenda(sessao, dialogos()).LancaFinanceiro(1);
    EXPECT_EQ(caixa(), (QStringList{"CD:50.00:0.00:1:61:40", "TD:0.00:1.00:1:61:41", "CD:50.00:0.00:1:61:40",
                                    "TD:0.00:1.00:1:61:41"}));
    EXPECT_EQ(Sql("SELECT LIST(DISTINCT HISTORICO) FROM CAIXA WHERE TIPO_MOVIMENTO='CD'").toString(),
              QString::fromUtf8("VENDA Nº1 - CARTÃO DE DÉBITO"));
}

TEST_F(LancaVenda, ReceberPeloDialogoComDevedorEOpcaoDaForma) {
    Exec("UPDATE EMPRESA SET LANCAR_CARTAO_CR='N' WHERE CODIGO=1");
    // The cheque form gets the same person as the card form, to show that FK_PESSOA replaces the
    // customer as debtor for the card but not for the cheque.
    Exec("UPDATE FORMA_PAGAMENTO SET FK_PESSOA=90 WHERE CODIGO IN (20, 22)");
    linha(20, 40);
    linha(22, 30);
    linha(23, 30);
    TServicoLancaVenda s(sessao, dialogos());
    EXPECT_TRUE(s.LancaEConfere(1));
    ASSERT_EQ(pedidos.size(), 3);
    // in the order of the kind letters: C, F, Q
    EXPECT_EQ(pedidos[0].Opcao, "C");
    EXPECT_EQ(pedidos[0].Cliente, 90); // the card operator owes the card
    EXPECT_EQ(pedidos[0].Parcelas, "3");
    EXPECT_EQ(pedidos[0].Intervalo, "30");
    EXPECT_EQ(pedidos[1].Opcao, "F");
    EXPECT_EQ(pedidos[1].Cliente, 2);
    EXPECT_EQ(pedidos[2].Opcao, "Q");
    EXPECT_EQ(pedidos[2].Cliente, 2); // a cheque stays the customer's
    EXPECT_EQ(pedidos[2].Vendedor, 7);
    EXPECT_DOUBLE_EQ(pedidos[2].Valor, 30);
    EXPECT_EQ(Linhas("CAIXA"), 0);
}

TEST_F(LancaVenda, ConferenciaApontaAFormaSemLancamento) {
    // the first receivable (by kind letter, F before Q) cancelled, the second confirmed:
    // the second is posted and the verification names the first
    linha(22, 50);
    linha(23, 50);
    respostas = {false, true};
    TServicoLancaVenda s(sessao, dialogos());
    // A cancelled receivable does not turn the result to false here, so it is the verification
    // that reveals the gap.
    EXPECT_TRUE(s.LancaFinanceiro(1));
    EXPECT_EQ(Sql("SELECT LIST(FPG_VENDA) FROM CRECEBER").toString(), "22");
    EXPECT_EQ(mensagem(s), "Não foi gerado CREDIARIO [CONTAS RECEBER]");

    Exec("DELETE FROM VENDAS_FPG");
    // The receivable of form 22 is still in CRECEBER, yet form 27 is reported: a line is matched
    // by its own form, not by just any receivable of the sale.
    linha(27, 100);
    EXPECT_EQ(mensagem(s), "Não foi gerado VALE [CONTAS RECEBER]");

    Exec("DELETE FROM VENDAS_FPG");
    linha(24, 100);
    EXPECT_EQ(mensagem(s), "Não foi gerado FICHA [FICHA CLIENTE]");
    // card lines pass when the company books them in the cash book, and fail when not
    Exec("DELETE FROM VENDAS_FPG");
    linha(20, 100);
    EXPECT_EQ(mensagem(s), "");
    // The same service object gives a different answer after this update, so the setting has to be
    // read at each verification and not kept from construction.
    Exec("UPDATE EMPRESA SET LANCAR_CARTAO_CR='N' WHERE CODIGO=1");
    EXPECT_EQ(mensagem(s), "Não foi gerado VISA CREDITO [CONTAS RECEBER]");
}

TEST_F(LancaVenda, DepositoRecebeOValorDaLinhaECanceladoFalhaNaConferencia) {
    linha(25, 60);
    linha(26, 40);
    TServicoLancaVenda s(sessao, dialogos());
    // Unlike the cancelled receivable above, a cancelled deposit makes the posting return false.
    // The cash line of 40 needs no entry and is not reported.
    EXPECT_FALSE(s.LancaFinanceiro(1));
    EXPECT_EQ(depositos, (QList<double>{60}));
    EXPECT_EQ(mensagem(s), "Não foi gerado DEPOSITO [CONTAS RECEBER]");
    // A cash-book row with the deposit's form code satisfies the verification, although the
    // message speaks of CONTAS RECEBER.
    Exec("INSERT INTO CAIXA (EMPRESA, CODIGO, FKVENDA, FPG, TIPO_MOVIMENTO, ENTRADA) VALUES (1, 1, 1, '25', "
         "'DP', 60)");
    EXPECT_EQ(mensagem(s), "");
    // no dialog installed counts as cancelled: the sale never finishes unposted
    Exec("DELETE FROM CAIXA");
    EXPECT_FALSE(TServicoLancaVenda(sessao, {}).LancaFinanceiro(1));
}

TEST_F(LancaVenda, FichaDoClienteTrocaENadaAcimaDeZero) {
    linha(24, 70);
    linha(28, 30);
    linha(26, 0);
    TServicoLancaVenda s(sessao, dialogos());
    EXPECT_TRUE(s.LancaEConfere(1));
    // One string compares the whole row: an exit of 70.00, no entry, blocked, person 2, company 1,
    // document 1. COALESCE is needed because joining a NULL would make the entire string NULL.
    EXPECT_EQ(
        Sql("SELECT SAIDA || '|' || ENTRADA || '|' || BLOQUEADO || '|' || FKPESSOA || '|' || FKEMPRESA || "
            "'|' "
            "|| DOCUMENTO || '|' || HISTORICO || '|' || IIF(DATA_EMISSAO=CURRENT_DATE AND "
            "DATA_VENCIMENTO=CURRENT_DATE, 'hoje', 'ERRO') || '|' || COALESCE(FKPLANO, 0) FROM PESSOA_CONTA")
            .toString(),
        QString::fromUtf8("70.00|0.00|S|2|1|1|REF. A VENDA Nº1|hoje|0"));
    EXPECT_DOUBLE_EQ(N("SELECT TOTAL_TROCA FROM VENDAS_MASTER WHERE CODIGO=1"), 30);
    EXPECT_EQ(Linhas("CAIXA") + Linhas("CRECEBER"), 0);

    // A sale whose single line is zero must still pass, with nothing written in the three tables.
    Exec("DELETE FROM VENDAS_FPG");
    Exec("DELETE FROM PESSOA_CONTA");
    linha(26, 0);
    EXPECT_TRUE(s.LancaEConfere(1));
    EXPECT_EQ(Linhas("CAIXA") + Linhas("CRECEBER") + Linhas("PESSOA_CONTA"), 0);
}

// Each run must first remove what the previous one wrote. The fixture's dialog inserts a new
// receivable at every confirmation, so a count of 1 after two runs proves that the old one was
// deleted.
TEST_F(LancaVenda, ConcluirDeNovoNaoDuplica) {
    linha(20, 40);
    linha(23, 30);
    linha(24, 30);
    Exec("INSERT INTO CONTAS_MOVIMENTO (CODIGO, FKVENDA, ENTRADA) VALUES (1, 1, 100)");
    Exec("INSERT INTO CONTAS_MOVIMENTO (CODIGO, FKVENDA, ENTRADA) VALUES (2, 9, 10)");
    TServicoLancaVenda s(sessao, dialogos());
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(s.LancaEConfere(1));
    // Three instalments of the card, each with its fee entry: 3 % of 40 is 1.20, or 0.40 each, so
    // none is dropped as zero.
    EXPECT_EQ(Linhas("CAIXA"), 6);
    EXPECT_EQ(Linhas("CRECEBER"), 1);
    EXPECT_EQ(Linhas("PESSOA_CONTA"), 1);
    // The movement of sale 1 is removed, while the one of sale 9 must survive.
    EXPECT_EQ(Sql("SELECT LIST(FKVENDA) FROM CONTAS_MOVIMENTO").toString(), "9");
}

TEST_F(LancaVenda, ContagemEscolhidaNaTela20SoParaCreditoDeDuasOuMais) {
    QList<int> perguntas;
    int resposta = 2;
    TDialogosLancamento d = dialogos();
    // The answer is held by reference, so changing resposta later also affects the services built
    // from d. The argument is the form's own count, here 3.
    d.SelecionaParcelas = [&](int parcelas) {
        perguntas << parcelas;
        return resposta;
    };
    linha(20, 100);
    linha(21, 10);
    TServicoLancaVenda(sessao, d).LancaEConfere(1);
    EXPECT_EQ(perguntas, (QList<int>{3})); // never for the debit card
    EXPECT_EQ(
        Sql("SELECT LIST(ENTRADA) FROM (SELECT ENTRADA FROM CAIXA WHERE TIPO_MOVIMENTO='CC' ORDER BY CODIGO)")
            .toString(),
        "50.00,50.00");
    // none picked, or more than the form allows: the form's count
    for (int r : {0, 4}) {
        resposta = r;
        TServicoLancaVenda(sessao, d).LancaEConfere(1);
        EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA WHERE TIPO_MOVIMENTO='CC'").toInt(), 3) << r;
    }
    Exec("UPDATE FORMA_PAGAMENTO SET PARCELAS=1 WHERE CODIGO=20");
    TServicoLancaVenda(sessao, d).LancaEConfere(1);
    // One question came from the first run and one from each answer in the loop. The form with a
    // single instalment added none.
    EXPECT_EQ(perguntas.size(), 3);
}

} // namespace

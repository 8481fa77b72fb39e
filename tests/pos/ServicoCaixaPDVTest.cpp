/*
 * Checks the till service against a test database: opening a till, supplies and withdrawals, and
 * the cash balance that limits a withdrawal. The tests drive the service and then read back what
 * an operation touches: the till's row in CONTAS, its movement in CONTAS_MOVIMENTO and the cash
 * book in CAIXA. Balances and cash moves need AbreCaixa first, because the batch it returns ties
 * movements, sales and receipts together. Refusals are checked by their text, and several also by
 * the rows they must not leave behind.
 */
#include "pos/caixa/ServicoCaixaPDV.h"
#include "core/servicos/ServicoFixture.h"
#include "platform/os/RelogioLoja.h"
#include "support/FusoDoProcesso.h"

using namespace qelt;
using pos::ECaixaRecusado;
using pos::TServicoCaixaPDV;

namespace {

// Tills 1 "CAIXA 1" and 2 "CAIXA 2" closed, 3 open for user 9, 4 inactive; the general
// cash account 50, plan entry 20 for openings and 30 for cash moves; cash is form 5.
class ServicoCaixaPDV : public ServicoFixture {
protected:
    void SetUp() override {
        ServicoFixture::SetUp();
        Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, ID_PLANO_ABERTURA, ID_CAIXA_GERAL) VALUES (1, 'LOJA', "
             "20, 50)");
        Exec("INSERT INTO PLANO (DC, CODIGO, DESCRICAO) VALUES ('C', 20, 'ABERTURA')");
        Exec("INSERT INTO PLANO (DC, CODIGO, DESCRICAO) VALUES ('C', 30, 'SANGRIAS')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (2, 'CARTAO', 'C')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (5, 'DINHEIRO', 'D')");
        // Tills 1 and 2 are closed in two ways, SITUACAO NULL and 'F'; both have to be offered for
        // opening.
        Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO, ATIVO, SITUACAO) VALUES (1, 'CAIXA 1', 'S', 'S', "
             "NULL)");
        Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO, ATIVO, SITUACAO) VALUES (2, 'CAIXA 2', 'S', 'S', "
             "'F')");
        Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO, ATIVO, SITUACAO, LOTE, ID_USUARIO) VALUES "
             "(3, 'CAIXA 3', 'S', 'S', 'A', 0, 9)");
        Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO, ATIVO, SITUACAO) VALUES (4, 'VELHO', 'S', 'N', "
             "NULL)");
        // User 1's default till is 2. User 9, who holds till 3, gets no row here, and the messages
        // give that user by number.
        Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, FK_CAIXA) VALUES (1, 'ANA', 2)");
    }
    double N(const QString& sql) { return Sql(sql).toDouble(); }
    int Linhas(const QString& tabela) { return Sql("SELECT COUNT(*) FROM " + tabela).toInt(); }
    // Runs f and returns the message of the Exception it throws, or an empty text when it
    // succeeds. The general type is caught, so a failure of another kind shows up as a text that
    // differs from the expected refusal.
    template <class F> QString Recusa(F&& f) {
        try {
            f();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
};

} // namespace

TEST_F(ServicoCaixaPDV, OpeningStoresTillMovementAndCashBookTogether) {
    TServicoCaixaPDV s(sessao);
    QStringList nomes;
    for (const auto& c : s.CaixasDisponiveis())
        nomes << c.Descricao;
    EXPECT_EQ(nomes, (QStringList{"CAIXA 1", "CAIXA 2"}));
    EXPECT_EQ(s.CaixaPadrao(), 2);
    // Codigo 0 means that the user has no open till.
    EXPECT_EQ(s.CaixaAberto().Codigo, 0);

    const pos::TAberturaCaixa a = s.AbreCaixa(1, "150,00");
    EXPECT_EQ(a.Lote, 1); // no movement yet: the first batch
    // Situation A, batch 1 and user 1, read as one text.
    EXPECT_EQ(Sql("SELECT SITUACAO || LOTE || ID_USUARIO FROM CONTAS WHERE CODIGO = 1").toString(), "A11");
    EXPECT_EQ(Sql("SELECT DATA_ABERTURA FROM CONTAS WHERE CODIGO = 1").toDate(), QDate::currentDate());
    EXPECT_EQ(Sql("SELECT HISTORICO FROM CONTAS_MOVIMENTO").toString(), "ABERTURA DE CAIXA ");
    EXPECT_EQ(N("SELECT ENTRADA FROM CONTAS_MOVIMENTO WHERE FKVENDA = 0 AND SAIDA = 0 AND LOTE = 1"), 150.0);
    // The two records show opposite sides of the opening: the 150 is ENTRADA in the till's
    // movement and SAIDA in the cash book, on general account 50. FPG is 5, the fixture's cash
    // form, and not the card form 2.
    EXPECT_EQ(
        Sql("SELECT DOC || '|' || TIPO_MOVIMENTO || '|' || HISTORICO || '|' || FKPLANO || '|' || FKCONTA || "
            "'|' || FPG || '|' || ENTRADA || '|' || SAIDA FROM CAIXA")
            .toString(),
        "ABRE|VA|ABERTURA DE CAIXA -CAIXA 1|20|50|5|0.00|150.00");
    EXPECT_EQ(s.CaixaAberto().Codigo, 1);
    EXPECT_EQ(s.CaixaAberto().Lote, 1);

    // The next till gets the next batch; an empty amount opens without a cash-book row.
    sessao.Usuario = 2;
    // User 1 still holds till 1, so another user opens this one. An amount of blanks is taken as
    // none, not refused as an invalid value.
    const pos::TAberturaCaixa b = TServicoCaixaPDV(sessao).AbreCaixa(2, "  ");
    EXPECT_EQ(b.Lote, 2);
    EXPECT_EQ(N("SELECT ENTRADA FROM CONTAS_MOVIMENTO WHERE LOTE = 2"), 0.0);
    EXPECT_EQ(Linhas("CAIXA"), 1);
}

// 01:35 UTC of 1/1/2027 is 22:35 of 31/12/2026 in São Paulo: the till's opening date, its
// movement and the cash-book row carry the shop's day and time with the process in UTC, never
// the database's CURRENT_DATE of 1/1.
TEST_F(ServicoCaixaPDV, AnOpeningAt2235InSaoPauloIsDatedTheShopsDayWithTheProcessInUtc) {
    os::TRelogioManual fonte(QDateTime(QDate(2027, 1, 1), QTime(1, 35), QTimeZone::utc()));
    const os::TRelogioLoja relogio(os::ZonaUF("SP"), &fonte);
    // The new clock is a local object, so the former one is kept and put back before the test
    // ends. The checks in between are EXPECT, which go on after a failure; an ASSERT would return
    // and leave the session pointing to a clock that is gone.
    const os::TRelogioLoja* antes = sessao.Relogio;
    sessao.Relogio = &relogio;
    const test::FusoDoProcesso utc("UTC");
    TServicoCaixaPDV(sessao).AbreCaixa(1, "150,00");
    const QDate dia(2026, 12, 31);
    EXPECT_EQ(Sql("SELECT DATA_ABERTURA FROM CONTAS WHERE CODIGO = 1").toDate(), dia);
    EXPECT_EQ(Sql("SELECT DATA FROM CONTAS_MOVIMENTO").toDate(), dia);
    EXPECT_EQ(Sql("SELECT HORA FROM CONTAS_MOVIMENTO").toTime(), QTime(22, 35));
    EXPECT_EQ(Sql("SELECT EMISSAO FROM CAIXA").toDate(), dia);
    EXPECT_EQ(Sql("SELECT DT_CADASTRO FROM CAIXA").toDate(), dia);
    EXPECT_EQ(Sql("SELECT HORA_EMISSAO FROM CAIXA").toTime(), QTime(22, 35));
    sessao.Relogio = antes;
}

// The opening's presets: a user without a default till is told which tills others hold, and a
// withdrawal or supply starts with the company's plan entry for it.
TEST_F(ServicoCaixaPDV, TheOpeningAndTheCashMovesComePreset) {
    TServicoCaixaPDV s(sessao);
    EXPECT_EQ(s.AvisoCaixaPadraoOcupado(), "") << "his default CAIXA 2 is free";
    Exec("UPDATE USUARIOS SET FK_CAIXA = NULL WHERE CODIGO = 1");
    // Only the start of the message is compared. The same s sees the UPDATE, so the default till
    // is read at the call and not kept from construction.
    EXPECT_TRUE(s.AvisoCaixaPadraoOcupado().startsWith("O CAIXA 3 está aberto pelo usuário 9.\r"))
        << s.AvisoCaixaPadraoOcupado().toStdString();
    Exec("UPDATE EMPRESA SET ID_PLANO_CONTA_RETIRADA = 30");
    EXPECT_EQ(s.PlanoPadrao(true), 30);
    // false asks for a supply's entry and gets 20, the one the company has for openings.
    EXPECT_EQ(s.PlanoPadrao(false), 20);
}

TEST_F(ServicoCaixaPDV, ARefusedOpeningStoresNothing) {
    TServicoCaixaPDV s(sessao);
    // Till 0 stands for no till chosen. While tills 1 and 2 are free the short message is enough;
    // the longer ones below need first no free till, then no active one.
    EXPECT_EQ(Recusa([&] { s.AbreCaixa(0, "10"); }), "Selecione caixa!");
    // with no till left to choose, the message names who holds the open one and where to
    // create another; with none at all, where to create one
    Exec("UPDATE CONTAS SET ATIVO = 'N' WHERE CODIGO IN (1, 2)");
    EXPECT_EQ(
        Recusa([&] { s.AbreCaixa(0, "10"); }),
        "Selecione caixa!\rNenhum caixa livre: o CAIXA 3 está aberto pelo usuário 9.\rFeche-o com esse "
        "usuário (Fechamento de caixa) ou cadastre outro caixa em Financeiro > Outras Funções > Caixas.");
    Exec("UPDATE CONTAS SET ATIVO = 'N' WHERE CODIGO = 3");
    EXPECT_EQ(
        Recusa([&] { s.AbreCaixa(0, "10"); }),
        "Selecione caixa!\rNenhum caixa livre: cadastre um caixa (tipo \"Caixa\", ativo) em Financeiro > "
        "Outras Funções > Caixas.");
    Exec("UPDATE CONTAS SET ATIVO = 'S' WHERE CODIGO = 3");
    // The tills are active again so that the next refusals concern the amount, the till's state
    // and the plan entry, not a lack of tills.
    Exec("UPDATE CONTAS SET ATIVO = 'S' WHERE CODIGO IN (1, 2)");
    EXPECT_EQ(Recusa([&] { s.AbreCaixa(1, "1,2,3"); }), "Erro ao abrir caixa!\rValor inválido: 1,2,3");
    EXPECT_EQ(Recusa([&] { s.AbreCaixa(3, "10"); }), "Erro ao abrir caixa!\rCaixa já está aberto!");
    Exec("UPDATE EMPRESA SET ID_PLANO_ABERTURA = NULL");
    // Till and amount are valid this time, so the missing plan entry is the one reason left.
    EXPECT_EQ(
        Recusa([&] { s.AbreCaixa(1, "10,00"); }),
        "Erro ao abrir caixa!\rPlano de contas não foi encontrado!\rInforme o \"Plano de Contas Abertura "
        "de Caixa\" em Configurações > Empresa.");
    EXPECT_EQ(Linhas("CONTAS_MOVIMENTO"), 0);
    EXPECT_EQ(Linhas("CAIXA"), 0);
    // Still the NULL from SetUp: no refused opening left the till marked as open.
    EXPECT_TRUE(Sql("SELECT SITUACAO FROM CONTAS WHERE CODIGO = 1").isNull());
}

TEST_F(ServicoCaixaPDV, TwoOpenTillsNeverShareABatch) {
    Exec("UPDATE CONTAS SET LOTE = 1 WHERE CODIGO = 3");
    // A plain UPDATE fails too: the database itself refuses a second open till with batch 1,
    // whichever code writes it.
    EXPECT_THROW(Exec("UPDATE CONTAS SET SITUACAO = 'A', LOTE = 1 WHERE CODIGO = 1"), data::EDatabaseError);
    // The opening draws past a batch another terminal holds open and has not moved yet.
    const pos::TAberturaCaixa a = TServicoCaixaPDV(sessao).AbreCaixa(1, "0");
    // There is no movement yet, and by movements alone the batch would be 1, as in the opening
    // test. The batch held by till 3 moves it on to 2.
    EXPECT_EQ(a.Lote, 2);
}

TEST_F(ServicoCaixaPDV, SupplyAndWithdrawal) {
    TServicoCaixaPDV s(sessao);
    const pos::TAberturaCaixa a = s.AbreCaixa(1, "100,00");
    pos::TMovimentoCaixa m;
    m.Caixa = 1;
    m.Lote = a.Lote;
    // Type 2 is a supply; type 1, used further down, is a withdrawal.
    m.Tipo = "2";
    m.Historico = "SUPRIMENTO DE CAIXA";
    m.Plano = "30";
    const int antes = Linhas("CONTAS_MOVIMENTO");
    // Each check spoils one field after mending the one before, so each message has a single
    // cause: amount 0, an empty plan, plan 99 that PLANO does not hold, a blank history.
    m.Valor = 0;
    EXPECT_EQ(Recusa([&] { s.GravaMovimento(m); }), "Informe o VALOR!");
    m.Valor = 50;
    m.Plano = "";
    EXPECT_EQ(Recusa([&] { s.GravaMovimento(m); }), "Selecione Tipo de Conta!");
    m.Plano = "99";
    EXPECT_EQ(Recusa([&] { s.GravaMovimento(m); }), "Plano de contas não foi encontrado!");
    m.Plano = "30";
    m.Historico = "  ";
    EXPECT_EQ(Recusa([&] { s.GravaMovimento(m); }), "Informe o HISTÓRICO!");
    // The rows are still those of the opening, one in each table.
    EXPECT_EQ(Linhas("CONTAS_MOVIMENTO"), antes);
    EXPECT_EQ(Linhas("CAIXA"), 1);

    m.Historico = "SUPRIMENTO DE CAIXA";
    const pos::TMovimentoGravado sup = s.GravaMovimento(m);
    // DOC joins SUP. and the movement's code, which leads from the cash-book row back to the
    // movement. A supply is ENTRADA here, unlike the opening, whose amount is SAIDA.
    EXPECT_EQ(Sql("SELECT DOC || '|' || ENTRADA || '|' || SAIDA || '|' || FKPLANO FROM CAIXA WHERE DOC "
                  "STARTING 'SUP'")
                  .toString(),
              QStringLiteral("SUP.%1|50.00|0.00|30").arg(sup.Codigo));

    // A receivable received at this till counts; the balance is now 100 + 50 + 25.
    Exec(QStringLiteral("INSERT INTO CRRECEBIMENTO (CODIGO, FKUSUARIO, ID_SUBCAIXA, VALOR_RECEBIDO) VALUES "
                        "(1, 1, %1, 25)")
             .arg(a.Lote));
    // The receipt's ID_SUBCAIXA holds the batch, not the till's code; this is how its 25 reaches
    // the balance.
    EXPECT_EQ(s.SaldoCaixa(a.Lote), 175.0);
    m.Tipo = "1";
    m.Historico = "PAGAMENTO FORNECEDOR";
    // One centavo above the balance is refused and the balance itself is accepted: a withdrawal
    // may empty the till but not overdraw it.
    m.Valor = 175.01;
    EXPECT_EQ(Recusa([&] { s.GravaMovimento(m); }), "Saldo do caixa insuficiente!\rSaldo: 175,00");
    m.Valor = 175; // equal to the balance: accepted
    const pos::TMovimentoGravado ret = s.GravaMovimento(m);
    EXPECT_EQ(
        Sql("SELECT DOC || '|' || ENTRADA || '|' || SAIDA || '|' || HISTORICO FROM CAIXA WHERE DOC STARTING "
            "'RET'")
            .toString(),
        QStringLiteral("RET.%1|0.00|175.00|PAGAMENTO FORNECEDOR").arg(ret.Codigo));
    EXPECT_EQ(s.SaldoCaixa(a.Lote), 0.0);
}

// A sale paid with two cash lines (30,00 and 25,00 given for 50,00: change 5,00 on the last)
// and written twice to the till's rows holds 50,00 of cash once, on either screen.
TEST_F(ServicoCaixaPDV, ASalesCashCountsOnceWhateverItsCashLines) {
    TServicoCaixaPDV s(sessao);
    // Opened with 0, so the balance is the sale's money alone.
    const int lote = s.AbreCaixa(1, "0").Lote;
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, SITUACAO, DINHEIRO, TROCO) VALUES (80, 'F', 55, 5)");
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, TROCO) VALUES (1, 80, 5, "
         "'D', 30, 0)");
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, TROCO) VALUES (2, 80, 5, "
         "'D', 25, 5)");
    // Both rows have ENTRADA 0 and serve to tie sale 80 to the batch. Adding the sale once per row
    // would give 100 instead of 55 - 5 = 50.
    for (int c : {80, 81})
        Exec(
            QStringLiteral("INSERT INTO CONTAS_MOVIMENTO (CODIGO, FKVENDA, LOTE, ID_USUARIO, ENTRADA, SAIDA) "
                           "VALUES (%1, 80, %2, 1, 0, 0)")
                .arg(c)
                .arg(lote));
    EXPECT_EQ(s.SaldoCaixa(lote), 50.0);
    EXPECT_EQ(s.SaldoCaixa(lote, true), 50.0);
}

TEST_F(ServicoCaixaPDV, BalanceCountsCashOfFinishedSalesAndTheAlertLevel) {
    TServicoCaixaPDV s(sessao);
    const int lote = s.AbreCaixa(1, "0").Lote;
    // Sale 70: cash 850 given, change 50, finished; sale 71 by card; sale 72 still open.
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, SITUACAO, DINHEIRO, TROCO) VALUES (70, 'F', 850, 50)");
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, SITUACAO, DINHEIRO, TROCO) VALUES (71, 'F', 0, 0)");
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, SITUACAO, DINHEIRO, TROCO) VALUES (72, 'X', 300, 0)");
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, TROCO) VALUES (1, 70, 5, "
         "'D', 850, 50)");
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR) VALUES (2, 71, 2, "
         "'C', 90)");
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR) VALUES (3, 72, 5, "
         "'D', 300)");
    // arg() fills both %1 marks with v, so each movement takes the code of its sale; the second
    // arg() then fills %2 with the batch.
    for (int v : {70, 71, 72})
        Exec(QStringLiteral(
                 "INSERT INTO CONTAS_MOVIMENTO (CODIGO, FKVENDA, LOTE, ID_USUARIO, ENTRADA, SAIDA) VALUES "
                 "(%1, %1, %2, 1, 0, 0)")
                 .arg(v)
                 .arg(lote));
    // 850 - 50 = 800: the card sale adds nothing, and the 300 of sale 72 does not count while it
    // is open.
    EXPECT_EQ(s.SaldoCaixa(lote), 800.0);
    EXPECT_EQ(s.SaldoCaixa(lote, true), 800.0);
    // Sale 73 paid by form 9 (a cash kind) and a receipt by card: each balance counts one.
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (9, 'DINHEIRO 2', 'D')");
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, SITUACAO, DINHEIRO, TROCO) VALUES (73, 'F', 40, 0)");
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR) VALUES (4, 73, 9, 'D', 40)");
    Exec(QStringLiteral("INSERT INTO CONTAS_MOVIMENTO (CODIGO, FKVENDA, LOTE, ID_USUARIO, ENTRADA, SAIDA) "
                        "VALUES (73, 73, %1, 1, 0, 0)")
             .arg(lote));
    Exec(QStringLiteral("INSERT INTO CRRECEBIMENTO (CODIGO, FKUSUARIO, ID_SUBCAIXA, VALOR_RECEBIDO, "
                        "FK_FORMA_PGTO) VALUES (1, 1, %1, 30, 2)")
             .arg(lote));
    // Without the flag the 30 received by card counts and the sale by form 9 does not, though its
    // DINHEIRO is 40: 800 + 30. With the flag it is the other way round: 800 + 40. One balance
    // cannot stand in for the other.
    EXPECT_EQ(s.SaldoCaixa(lote), 830.0);
    EXPECT_EQ(s.SaldoCaixa(lote, true), 840.0);
    // The last field selects the second balance, so 840.01 is one centavo too much. This refusal
    // does not tell the balance, as the one without the field does.
    pos::TMovimentoCaixa n{"1", 840.01, "SANGRIA", "30", 1, lote, true};
    EXPECT_EQ(Recusa([&] { s.GravaMovimento(n); }), "Saldo do caixa insuficiente!");
    // Takes both additions out again, back to the 800 on which the two balances agree.
    Exec("DELETE FROM CRRECEBIMENTO");
    Exec("DELETE FROM CONTAS_MOVIMENTO WHERE CODIGO = 73");
    pos::TMovimentoCaixa m{"1", 200, "SANGRIA", "30", 1, lote};
    s.GravaMovimento(m);
    // The alert reads the cash payment lines (the open sale's too) less the withdrawals.
    EXPECT_EQ(s.DinheiroDoLote(lote), 900.0);
    EXPECT_EQ(s.SaldoCaixa(lote), 600.0);
}

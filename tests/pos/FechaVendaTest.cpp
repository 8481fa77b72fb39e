/*
 * Exercises the closing of a sale from its payment lines to completion and reversal, checking
 * return values, operator messages and the rows left in the database. FechaVenda seeds customers,
 * forms and sales and tests the steps one by one, while ConcluiVenda builds on it to run the whole
 * sequence through Conclui. Respostas plays the operator, recording notices and answering prompts.
 * State passes from one step to the next through the tables, so tests often prepare a case with
 * plain SQL and create a new service for the call. Bill splitting, line letters and the discount
 * boxes are tested as plain arithmetic on values.
 */
#include "VendaFixture.h"
#include "pos/fechamento/ServicoFechaVenda.h"

#include <QDate>
#include <chrono>
#include <future>

using namespace qelt;
using pos::EFechamentoVenda;
using pos::TPerguntasFechamento;
using pos::TServicoFechaVenda;

namespace {

// Sale 1 of the walk-in customer and sale 2 of customer 2 (credit 50,00, limit 500,00),
// with the shop's forms: 2 card "C", 5 cash "D", 9 credit "T", 7 switched off; 3 cheque
// "Q" and 4 account card "N" for the debt checks.
class FechaVenda : public VendaFixture {
protected:
    void SetUp() override {
        VendaFixture::SetUp();
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CREDITO, LIMITE, IE, ENDERECO, NUMERO, BAIRRO) VALUES (2, "
             "'MARIA', 50, 500, 'ISENTO', 'RUA A', '1', 'CENTRO')");
        // The forms go in out of code order, so a list that comes back as 2, 5, 9 was really
        // sorted. Form 7 starts with ATIVO 'N' and a test switches it on later.
        const char* formas[] = {"(5, 'DINHEIRO', 'D', 'S', 'D')", "(2, 'CARTAO', 'C', 'S', 'C')",
                                "(9, 'CREDITO', 'T', 'S', 'O')", "(7, 'CHEQUE VELHO', 'Q', 'N', 'Q')"};
        for (const char* f : formas)
            Exec(QStringLiteral(
                     "INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, ATIVO, ATALHO) VALUES ") +
                 f);
        venda(1, 1, 100);
        venda(2, 2, 100);
    }
    // SUBTOTAL and TOTAL share the %3 placeholder, so a new sale starts with no difference between
    // them. Tests that need a discount or surcharge set it afterwards.
    void venda(int codigo, int cliente, double total) {
        Exec(QStringLiteral(
                 "INSERT INTO VENDAS_MASTER (CODIGO, ID_CLIENTE, SUBTOTAL, TOTAL, SITUACAO, FK_USUARIO) "
                 "VALUES (%1, %2, %3, %3, 'X', 1)")
                 .arg(codigo)
                 .arg(cliente)
                 .arg(total));
    }
    // Puts a value on the sale's line of a form, creating it when missing.
    void linha(int venda, int forma, const char* tipo, double valor) {
        // Each call inserts a row under the next CODIGO, so two calls for one form leave two
        // lines. The change tests depend on that to get two cash lines in a known order.
        const int c = Sql(QStringLiteral("SELECT COALESCE(MAX(CODIGO),0)+1 FROM VENDAS_FPG")).toInt();
        Exec(QStringLiteral("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, FEZ_TEF) "
                            "VALUES (%1, %2, %3, '%4', %5, 'N')")
                 .arg(c)
                 .arg(venda)
                 .arg(forma)
                 .arg(tipo)
                 .arg(valor));
    }
    // Builds a new service on the fixture's session at each call, so what one call leaves for the
    // next has to be in the database.
    TServicoFechaVenda F() { return TServicoFechaVenda(sessao); }
    // the closing reads the supervisor from the signed-in user's row
    void Supervisor(bool sim) {
        // Changes the row and leaves the session as it is, which lets a test switch the user's
        // rights between two calls.
        Exec(QStringLiteral("UPDATE USUARIOS SET SUPERVISOR = '%1', ATIVO = 'S' WHERE CODIGO = %2")
                 .arg(sim ? "S" : "N")
                 .arg(sessao.Usuario));
    }
};

// A split bill in whole centavos: the last person pays the remainder, so the parts add up.
TEST(DivideConta, CadaUmEmCentavosEOUltimoOResto) {
    // The share is cut down to the centavo, not rounded up: 20.33 / 2 is 10.165, so each pays
    // 10.16 and the last 10.17. With 0.05 among 20 people the share is 0.0025, cut to 0, and the
    // last person pays the whole 0.05.
    const struct {
        double total;
        int pessoas;
        double cada, ultima;
    } casos[] = {{20.33, 2, 10.16, 10.17}, {100, 3, 33.33, 33.34}, {10, 1, 10, 10}, {0.05, 20, 0, 0.05}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.total);
        EXPECT_DOUBLE_EQ(TServicoFechaVenda::ValorPorPessoa(c.total, c.pessoas), c.cada);
        EXPECT_DOUBLE_EQ(TServicoFechaVenda::ValorUltimaPessoa(c.total, c.pessoas), c.ultima);
    }
}

TEST_F(FechaVenda, DoisTerminaisAoMesmoTempoNaoTiramAMesmaChave) {
    // terminal 2 has made its sale's lines and not committed yet
    data::TConnection terminal2("fecha-terminal2");
    // Both terminals open connections of their own to the fixture's database file, because the
    // clash under test arises only between separate transactions.
    terminal2.SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
    terminal2.Open();
    // The copy keeps the session's user and other data; only the connection is replaced.
    core::TSessao sessao2 = sessao;
    sessao2.Conexao = &terminal2;
    terminal2.StartTransaction();
    // Leaves three uncommitted lines, one for each active form, while the other terminal generates
    // its own.
    TServicoFechaVenda(sessao2).GeraLinhasPagamento(2);
    // terminal 1 on a thread (and connection) of its own: keys taken as the largest plus one
    // would wait for terminal 2's uncommitted rows and then clash with them
    auto terminal1 = std::async(std::launch::async, [this] {
        data::TConnection c("fecha-terminal1");
        c.SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
        c.Open();
        core::TSessao s = sessao;
        s.Conexao = &c;
        TServicoFechaVenda(s).GeraLinhasPagamento(1);
    });
    // The wait is bounded and its outcome is stored before the commit. Committing could release a
    // blocked terminal 1, after which the wait could no longer be told from a free run.
    const bool semEspera = terminal1.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    // The commit has to come before get(): if terminal 1 were waiting on these rows, get() would
    // block with nothing left to release it.
    terminal2.Commit();
    EXPECT_TRUE(semEspera);
    // get() rethrows in this thread an exception raised in terminal 1, so a key clash there fails
    // the test here.
    EXPECT_NO_THROW(terminal1.get());
    // Two sales with three active forms each give six lines, and six distinct keys mean that none
    // was handed out twice.
    EXPECT_EQ(N("SELECT COUNT(DISTINCT CODIGO) FROM VENDAS_FPG"), 6);
    EXPECT_EQ(N("SELECT COUNT(*) FROM VENDAS_FPG WHERE VENDAS_MASTER = 1"), 3);
}

TEST_F(FechaVenda, LinhasUmaPorFormaAtivaEmOrdemDeCodigoEReaberturaSoAcrescenta) {
    auto f = F();
    f.GeraLinhasPagamento(1);
    // The inner query sorts by CODIGO, so the text shows the order in which the lines were
    // created: by form code, without the inactive form 7.
    EXPECT_EQ(Sql("SELECT LIST(ID_FORMA || TIPO, ',') FROM (SELECT ID_FORMA, TIPO FROM VENDAS_FPG "
                  "WHERE VENDAS_MASTER=1 ORDER BY CODIGO)")
                  .toString(),
              "2C,5D,9T");
    // The shortcut is stored as 'C' and found by "c", so case does not matter. The result is the
    // payment line's CODIGO, or 0 when no line answers to the shortcut, as with "Z" below.
    const int cartao = f.LinhaDoAtalho(1, "c");
    ASSERT_GT(cartao, 0);
    f.LancaValor(cartao, 30);
    // FEZ_TEF 'S' protects the line: ZeraPagamentos below leaves the card's 30 and clears the 20
    // in cash.
    Exec("UPDATE VENDAS_FPG SET FEZ_TEF='S' WHERE CODIGO=" + QString::number(cartao));
    f.LancaValor(f.LinhaDoAtalho(1, "D"), 20);
    Exec("UPDATE FORMA_PAGAMENTO SET ATIVO='S' WHERE CODIGO=7");
    f.ZeraPagamentos(1);
    // The second generation finds lines for forms 2, 5 and 9 and adds one for form 7 alone, which
    // therefore comes last despite its lower code. Values already on the sale are untouched.
    f.GeraLinhasPagamento(1);
    EXPECT_EQ(Sql("SELECT LIST(ID_FORMA || ':' || CAST(VALOR AS INTEGER), ',') FROM (SELECT ID_FORMA, VALOR "
                  "FROM VENDAS_FPG WHERE VENDAS_MASTER=1 ORDER BY CODIGO)")
                  .toString(),
              "2:30,5:0,9:0,7:0");
    EXPECT_EQ(f.LinhaDoAtalho(1, "Z"), 0);
    f.ApagaPagamentosZerados(1);
    // Of the four lines only the card's 30 is not zero, so it is the one left.
    EXPECT_EQ(N("SELECT COUNT(*) FROM VENDAS_FPG WHERE VENDAS_MASTER=1"), 1);
}

// The change comes out of the cash lines in order, each holding at most what it brought, and
// the last takes whatever is left: R$ 18,00 of change over cash lines of 10,00 and 5,00 (a
// card overpaid) is 10,00 + 8,00, never less than the whole; 7,00 is held by the first line.
TEST_F(FechaVenda, TheWholeChangeIsKeptOnTheCashLinesEvenWhenLargerThanThey) {
    // The lines add up to 118 against a sale of 100, which gives the change of 18. The card sits
    // between the two cash lines to show that it is skipped.
    linha(1, 5, "D", 10);
    linha(1, 2, "C", 103);
    linha(1, 5, "D", 5);
    const auto trocos = [&] {
        return Sql("SELECT LIST(TROCO, '|') FROM (SELECT COALESCE(TROCO, 0) AS TROCO FROM VENDAS_FPG WHERE "
                   "VENDAS_MASTER = 1 ORDER BY CODIGO)")
            .toString();
    };
    // Both cases run on the same lines, so the second must also overwrite what the first stored:
    // the last line goes from 8.00 back to 0.00.
    for (const auto& [troco, esperado] :
         {std::pair{18.0, "10.00|0.00|8.00"}, std::pair{7.0, "7.00|0.00|0.00"}}) {
        SCOPED_TRACE(troco);
        Exec(QStringLiteral("UPDATE VENDAS_MASTER SET TROCO = %1 WHERE CODIGO = 1").arg(troco));
        F().GravaTrocoDinheiro(1);
        EXPECT_EQ(trocos(), esperado);
        EXPECT_DOUBLE_EQ(N("SELECT SUM(TROCO) FROM VENDAS_FPG WHERE VENDAS_MASTER = 1"), troco);
    }
}

TEST_F(FechaVenda, LetraPelaPosicaoPulaV) {
    // Twenty-five letters remain without V, at positions 0 to 24. U is at 20 and W follows at 21,
    // and position 25 is past the end and gives an empty string.
    const std::pair<int, const char*> casos[] = {{0, "A"},  {1, "B"},  {20, "U"},
                                                 {21, "W"}, {24, "Z"}, {25, ""}};
    for (const auto& [pos, letra] : casos)
        EXPECT_EQ(TServicoFechaVenda::LetraLinha(pos), QString::fromLatin1(letra)) << pos;
}

TEST_F(FechaVenda, RestaPagoETroco) {
    struct Caso {
        double total, dinheiro, cartao, resta, pago, troco;
    };
    // Change is owed only against cash. In the second case 10 in cash and 40 on the card pay 50,
    // and the 7.50 fits in the cash; in the third the card alone pays 50 and the change is 0.
    // Resta stops at 0 when the sale is overpaid.
    const Caso casos[] = {
        {42.50, 50, 0, 0, 50, 7.50},
        {42.50, 10, 40, 0, 50, 7.50},
        {42.50, 0, 50, 0, 50, 0},
        {42.50, 10, 0, 32.50, 10, 0},
    };
    int v = 10;
    for (const Caso& c : casos) {
        // Numbering starts at 11, clear of sales 1 and 2 from SetUp, and each case has its own
        // sale so that lines do not mix.
        venda(++v, 1, c.total);
        linha(v, 5, "D", c.dinheiro);
        linha(v, 2, "C", c.cartao);
        const auto t = F().Totais(v);
        EXPECT_DOUBLE_EQ(t.Resta, c.resta) << v;
        EXPECT_DOUBLE_EQ(t.Pago, c.pago) << v;
        EXPECT_NEAR(t.Troco, c.troco, 1e-9) << v;
    }
    venda(99, 1, 42.50);
    EXPECT_DOUBLE_EQ(F().Totais(99).Resta, 42.50); // no lines yet
}

TEST_F(FechaVenda, ConferePagamentoRecusaOuGravaDinheiroETroco) {
    // The card pays 120 on a sale of 100 and there is no cash to give the 20 back from, so the
    // payment is refused as incorrect rather than accepted with change.
    linha(1, 2, "C", 120);
    EXPECT_THROW(
        try { F().ConferePagamento(1); } catch (const EFechamentoVenda& e) {
            // The message is checked inside and the exception thrown again, so that EXPECT_THROW
            // still sees its type.
            EXPECT_EQ(e.Message(), "Valor do pagamento está incorreto!");
            throw;
        },
        EFechamentoVenda);
    venda(3, 1, 100);
    // One centavo short is enough for the refusal.
    linha(3, 5, "D", 99.99);
    EXPECT_THROW(
        try { F().ConferePagamento(3); } catch (const EFechamentoVenda& e) {
            EXPECT_EQ(e.Message(), "Total do pagamento menor que Total da Venda!");
            throw;
        },
        EFechamentoVenda);
    // An empty cash line comes before the one with 130, and the last check of this test sums the
    // change on lines with a value, so the 30 must not land on the empty line.
    linha(2, 5, "D", 0);
    linha(2, 5, "D", 130);
    F().ConferePagamento(2);
    // DINHEIRO holds the cash handed over, 130, not the 100 that stays after the change.
    EXPECT_EQ(N("SELECT DINHEIRO FROM VENDAS_MASTER WHERE CODIGO=2"), 130);
    EXPECT_EQ(N("SELECT TROCO FROM VENDAS_MASTER WHERE CODIGO=2"), 30);
    EXPECT_EQ(N("SELECT SUM(TROCO) FROM VENDAS_FPG WHERE VENDAS_MASTER=2 AND VALOR>0"), 30);
}

// A cash value that gives back more than R$ 1.000,00 asks first; a value the column cannot hold,
// or below zero, is refused and nothing is written.
TEST_F(FechaVenda, ValorDoPagamentoPerguntaOuRecusa) {
    linha(1, 5, "D", 0);
    linha(1, 2, "C", 30);
    // The service works on a payment line's own CODIGO, not on the form's code, so the keys are
    // looked up first.
    const int dinheiro = Sql("SELECT MIN(CODIGO) FROM VENDAS_FPG WHERE VENDAS_MASTER=1 AND TIPO='D'").toInt();
    const int cartao = Sql("SELECT MIN(CODIGO) FROM VENDAS_FPG WHERE VENDAS_MASTER=1 AND TIPO='C'").toInt();
    // The question depends on the sale's other lines too: 1070 in cash plus 30 on the card, less
    // 100, is exactly 1,000.00 of change, and the limit itself does not ask. The large value gives
    // 99,999,999,999 + 30 - 100 = 99,999,999,929.
    const struct {
        int linha;
        double valor;
        QString pergunta;
    } casos[] = {
        {dinheiro, 1070, {}}, // change of 1.000,00
        {dinheiro, 99999999999.00,
         QStringLiteral(
             "Valor em dinheiro de R$ 99.999.999.999,00 para uma venda de R$ 100,00 dá troco de R$ "
             "99.999.999.929,00.\r\nConfirma o valor?")},
        {cartao, 5000, {}}, // no change on a card
    };
    for (const auto& c : casos)
        EXPECT_EQ(F().PerguntaValor(c.linha, c.valor), c.pergunta) << c.valor;

    // 1e14 is above the largest value named in the message, 9,999,999,999,999.99.
    for (const auto& [valor, texto] :
         {std::pair{1e14, QStringLiteral("Valor do pagamento passa do limite (R$ 9.999.999.999.999,99)!")},
          std::pair{-5.0, QStringLiteral("Valor do pagamento não pode ser negativo!")}}) {
        try {
            F().LancaValor(dinheiro, valor);
            ADD_FAILURE() << valor;
        } catch (const EFechamentoVenda& e) {
            EXPECT_EQ(e.Message(), texto);
        }
    }
    // Still 0 after the questions and the refusals: PerguntaValor returns a text without storing
    // the value, and LancaValor throws before it writes.
    EXPECT_EQ(N(QStringLiteral("SELECT VALOR FROM VENDAS_FPG WHERE CODIGO=%1").arg(dinheiro)), 0);
}

TEST_F(FechaVenda, RateioFechaComOsTotaisDosItens) {
    struct Caso {
        QList<double> itens;
        double desconto, acrescimo;
        QList<double> vdesconto, vacrescimo;
    };
    // Rounded shares may not add up to the whole: 10 over three equal items gives 3 x 3.33 = 9.99,
    // and one item takes the centavo left over as 3.34. For 50 and 25 a surcharge of 1 gives
    // 0.6667 and 0.3333, stored as 0.67 and 0.33, which already close.
    const Caso casos[] = {
        {{10, 10, 10}, 10, 0, {3.34, 3.33, 3.33}, {0, 0, 0}},
        {{50, 25}, 0, 1, {0, 0}, {0.67, 0.33}},
        {{10, 10, 10}, 0, 1, {0, 0, 0}, {0.34, 0.33, 0.33}},
    };
    // Item codes keep counting across the cases because CODIGO must stay distinct in the table,
    // while n restarts to number the items within each sale.
    int v = 20, item = 100;
    for (const Caso& c : casos) {
        ++v;
        double subtotal = 0;
        for (double x : c.itens)
            subtotal += x;
        Exec(QStringLiteral(
                 "INSERT INTO VENDAS_MASTER (CODIGO, SUBTOTAL, DESCONTO, ACRESCIMO, TOTAL, SITUACAO) "
                 "VALUES (%1, %2, %3, %4, %5, 'X')")
                 .arg(v)
                 .arg(subtotal)
                 .arg(c.desconto)
                 .arg(c.acrescimo)
                 .arg(subtotal - c.desconto + c.acrescimo));
        int n = 0;
        for (double x : c.itens)
            Exec(
                QStringLiteral("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, VALOR_ITEM, TOTAL) VALUES "
                               "(%1, %2, %3, %4, %4)")
                    .arg(++item)
                    .arg(v)
                    .arg(++n)
                    .arg(x));
        F().RateiaDescontoAcrescimo(v);
        // Shared tail of the queries. It ends inside the WHERE clause, so a query can append a
        // further AND condition, as the last check does.
        const QString w = " FROM VENDAS_DETALHE WHERE FKVENDA=" + QString::number(v);
        EXPECT_NEAR(N("SELECT SUM(TOTAL)" + w), subtotal - c.desconto + c.acrescimo, 1e-9) << v;
        EXPECT_NEAR(N("SELECT SUM(VDESCONTO)" + w), c.desconto, 1e-9) << v;
        EXPECT_NEAR(N("SELECT SUM(ACRESCIMO)" + w), c.acrescimo, 1e-9) << v;
        // Sorting from largest to smallest compares the shares without fixing which item receives
        // the extra centavo.
        EXPECT_EQ(Sql("SELECT LIST(CAST(VDESCONTO AS VARCHAR(20)), ',') FROM (SELECT VDESCONTO" + w +
                      " ORDER BY VDESCONTO DESC)")
                      .toString()
                      .split(','),
                  [&] {
                      QStringList s;
                      for (double d : c.vdesconto)
                          s << QString::number(d, 'f', 2);
                      return s;
                  }())
            << v;
        EXPECT_EQ(Sql("SELECT LIST(CAST(ACRESCIMO AS VARCHAR(20)), ',') FROM (SELECT ACRESCIMO" + w +
                      " ORDER BY ACRESCIMO DESC)")
                      .toString()
                      .split(','),
                  [&] {
                      QStringList s;
                      for (double d : c.vacrescimo)
                          s << QString::number(d, 'f', 2);
                      return s;
                  }())
            << v;
        // Every item: TOTAL = VALOR_ITEM - VDESCONTO + ACRESCIMO.
        EXPECT_EQ(N("SELECT COUNT(*)" + w + " AND TOTAL <> VALOR_ITEM - VDESCONTO + ACRESCIMO"), 0) << v;
    }
}

TEST_F(FechaVenda, DocumentoDaNotaValidadoQualquerQueSejaOTipoDaEmpresa) {
    Exec("UPDATE EMPRESA SET TIPO='JURÍDICA'");
    struct Caso {
        const char* cpf;
        const char* erro; // "" passes, "*" the validator's own text
    };
    // An empty document and the zero-filled mask pass as no document given. Eleven and fourteen
    // digits go to the validator, ten are refused for their length, and the last two cases differ
    // from valid ones by the final check digit alone.
    const Caso casos[] = {
        {"", ""},
        {"000.000.000-00", ""},
        {"529.982.247-25", ""},
        {"11.222.333/0001-81", ""},
        {"123.456.789-0", "Tamanho do CPF/CNPJ Inválido!"},
        {"529.982.247-24", "*"},
        {"11.222.333/0001-80", "*"},
    };
    for (const Caso& c : casos) {
        Exec(QStringLiteral("UPDATE VENDAS_MASTER SET CPF_NOTA='%1' WHERE CODIGO=1").arg(c.cpf));
        // Stays empty when nothing is thrown, which is what the "" cases compare with.
        QString msg;
        try {
            F().ValidaCPFCNPJ(1);
        } catch (const EFechamentoVenda& e) {
            msg = e.Message();
        }
        if (QByteArray(c.erro) == "*") {
            EXPECT_FALSE(msg.isEmpty()) << c.cpf;
            // For the validator's own refusals the wording is left open; it must merely not be the
            // length message.
            EXPECT_NE(msg, "Tamanho do CPF/CNPJ Inválido!") << c.cpf;
        } else {
            EXPECT_EQ(msg, QString::fromUtf8(c.erro)) << c.cpf;
        }
    }
}

TEST_F(FechaVenda, CreditoDoCliente) {
    // The two checks ask different things. VerificaCredito is satisfied by a customer who has
    // credit, here 50, while VerificaSaldoCredito compares it with the 60 on the credit line and
    // refuses.
    linha(2, 9, "T", 60);
    EXPECT_NO_THROW(F().VerificaCredito(2));
    EXPECT_THROW(F().VerificaSaldoCredito(2), EFechamentoVenda);
    Exec("UPDATE VENDAS_FPG SET VALOR=40 WHERE VENDAS_MASTER=2");
    EXPECT_TRUE(F().VerificaSaldoCredito(2));
    // 50 less 40 leaves 10.
    F().BaixaCredito(2, 40);
    EXPECT_EQ(N("SELECT CREDITO FROM PESSOA WHERE CODIGO=2"), 10);
    Exec("UPDATE PESSOA SET CREDITO=0 WHERE CODIGO=2");
    try {
        F().VerificaCredito(2);
        ADD_FAILURE();
    } catch (const EFechamentoVenda& e) {
        EXPECT_EQ(e.Message(), "Cliente não possui credito!\r\nescolha outra forma de pagamento!");
    }
}

// Records the messages and answers the prompts as told.
struct Respostas {
    // Notices are kept in the order they were given, so tests can check both their text and their
    // sequence.
    QStringList avisos;
    // The two kinds of prompt are counted apart, because several tests turn on whether a
    // supervisor was called or the user was merely asked to confirm.
    int supervisor = 0, confirmacoes = 0;
    // Both prompts give this answer. It starts as a refusal, so a check that has to ask fails
    // unless the test says otherwise.
    bool aprova = false;
    // The callbacks capture this, so the Respostas object must outlive the calls that use the
    // returned prompts.
    TPerguntasFechamento Perguntas() {
        TPerguntasFechamento p;
        p.Aviso = [this](const QString& m) { avisos << m; };
        p.Confirma = [this](const QString&) {
            ++confirmacoes;
            return aprova;
        };
        p.AutorizaSupervisor = [this] {
            ++supervisor;
            return aprova;
        };
        return p;
    }
};

TEST_F(FechaVenda, DebitosAntigosNaFichaPedemSupervisorSalvoPagamentoNoPrazo) {
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, ATIVO) VALUES (4, 'FICHA', 'N', 'S')");
    // With a term of 30 days, the 200 owed since 90 days ago is overdue.
    Exec("UPDATE EMPRESA SET PRAZO_MAXIMO=30");
    linha(2, 4, "N", 100);
    Exec("INSERT INTO PESSOA_CONTA (CODIGO, FKPESSOA, ENTRADA, SAIDA, DATA_EMISSAO) VALUES (1, 2, 0, 200, "
         "CURRENT_DATE - 90)");
    Respostas r;
    // The operator is not a supervisor, so authorisation is requested, refused by default, and the
    // check fails after one notice.
    EXPECT_FALSE(F().VerificaPrazoConta(2, r.Perguntas()));
    ASSERT_EQ(r.avisos.size(), 1);
    EXPECT_EQ(r.avisos[0],
              QStringLiteral("ATENÇÃO! EXISTEM DÉBITOS A MAIS DE 30 DIAS\rEM NOME DESTE CLIENTE.\r"
                             "TOTAL DO DÉBITO ....:200,00"));
    EXPECT_EQ(r.supervisor, 1);
    Respostas s;
    s.aprova = true;
    // For a signed-in supervisor the same debt leads to a plain confirmation instead of the
    // authorisation dialog.
    Supervisor(true);
    EXPECT_TRUE(F().VerificaPrazoConta(2, s.Perguntas()));
    EXPECT_EQ(s.confirmacoes, 1);
    EXPECT_EQ(s.supervisor, 0);
    Supervisor(false);

    // An ENTRADA of 10 made 5 days ago falls within the 30 days, and that is enough to pass
    // without notice although most of the 200 is still owed.
    Exec("INSERT INTO PESSOA_CONTA (CODIGO, FKPESSOA, ENTRADA, SAIDA, DATA_EMISSAO) VALUES (2, 2, 10, 0, "
         "CURRENT_DATE - 5)");
    Respostas t;
    EXPECT_TRUE(F().VerificaPrazoConta(2, t.Perguntas()));
    EXPECT_TRUE(t.avisos.isEmpty());

    // Without a term the check cannot decide and refuses, even though the recent payment is still
    // there, and the notice says where to set it.
    Exec("UPDATE EMPRESA SET PRAZO_MAXIMO=NULL");
    Respostas u;
    EXPECT_FALSE(F().VerificaPrazoConta(2, u.Perguntas()));
    // value(0) gives an empty string for an empty list, so a notice that was not given shows up as
    // a failed comparison instead of a bad index.
    EXPECT_EQ(u.avisos.value(0),
              "Atenção! Vá em cadastro de empresa, configurações e informe o Prazo Máximo da Nota!");
}

TEST_F(FechaVenda, LimiteSomaReceberEDividaDaFicha) {
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, ATIVO) VALUES (3, 'CHEQUE', 'Q', 'S')");
    Exec("UPDATE EMPRESA SET CHECA_LIMITE='S'");
    // 300,00 open receivables and 100,00 owed on the account card: 400,00 of debts.
    Exec("INSERT INTO CRECEBER (CODIGO, FKCLIENTE, VL_RESTANTE, DTVENCIMENTO, SITUACAO) VALUES (1, 2, 300, "
         "CURRENT_DATE + 10, 'A')");
    Exec("INSERT INTO PESSOA_CONTA (CODIGO, FKPESSOA, ENTRADA, SAIDA, DATA_EMISSAO) VALUES (1, 2, 0, 100, "
         "CURRENT_DATE)");
    // The notice below shows 150 as the sale's total although sale 2 was created with 100: the
    // value on the cheque line is what counts. 400 + 150 = 550 is over the limit of 500.
    linha(2, 3, "Q", 150);
    Respostas r;
    EXPECT_FALSE(F().VerificaLimiteCliente(2, r.Perguntas()));
    ASSERT_EQ(r.avisos.size(), 1);
    EXPECT_EQ(r.avisos[0], QStringLiteral("ATENÇÃO! VENDA À PRAZO ACIMA DO LIMITE PERMITIDO P/ O CLIENTE\r"
                                          "LIMITE DO CLIENTE....:500,00\rTOTAL DE DÉBITOS ....:400,00\r"
                                          "TOTAL DA VENDA ......:150,00\rTOTAL................:550,00"));
    // 400 + 100 = 500 reaches the limit exactly, which passes with no notice.
    Exec("UPDATE VENDAS_FPG SET VALOR=100 WHERE VENDAS_MASTER=2");
    Respostas s;
    EXPECT_TRUE(F().VerificaLimiteCliente(2, s.Perguntas()));
    EXPECT_TRUE(s.avisos.isEmpty());
}

TEST_F(FechaVenda, ParcelasEmAtrasoSupervisorPassaSemPergunta) {
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, ATIVO) VALUES (3, 'CHEQUE', 'Q', 'S')");
    linha(2, 3, "Q", 100);
    // The due date is three days past, and 80 is still open.
    Exec("INSERT INTO CRECEBER (CODIGO, FKCLIENTE, VL_RESTANTE, DTVENCIMENTO, SITUACAO) VALUES (1, 2, 80, "
         "CURRENT_DATE - 3, 'A')");
    Respostas sup;
    // A supervisor sees the notice but is asked nothing, unlike in the account card check, where
    // he has to confirm.
    Supervisor(true);
    EXPECT_TRUE(F().VerificaParcelasAtraso(2, sup.Perguntas()));
    EXPECT_EQ(sup.avisos, QStringList{"ATENÇÃO! Existem parcelas em atraso!"});
    EXPECT_EQ(sup.supervisor + sup.confirmacoes, 0);
    Supervisor(false);
    Respostas op;
    EXPECT_FALSE(F().VerificaParcelasAtraso(2, op.Perguntas()));
    EXPECT_EQ(op.supervisor, 1);
    // The remaining 80 and the past due date are unchanged, so it is SITUACAO that takes the
    // receivable out of the check.
    Exec("UPDATE CRECEBER SET SITUACAO='T'");
    Respostas quita;
    EXPECT_TRUE(F().VerificaParcelasAtraso(2, quita.Perguntas()));
    EXPECT_TRUE(quita.avisos.isEmpty());
}

} // namespace

namespace {

class ConcluiVenda : public FechaVenda {
protected:
    // Runs the closing of sale 2. With caixa true a successful run ends in Concluida, and with
    // false it ends in SoFinalizar.
    TServicoFechaVenda::TResultadoConclusao Conclui(Respostas& r, bool caixa = true) {
        return F().Conclui({2, caixa, 7, -1}, r.Perguntas());
    }
};

using R = TServicoFechaVenda::TResultadoConclusao;

TEST_F(ConcluiVenda, RecusasEmOrdemSemNadaGravado) {
    Respostas r;
    // The seller is checked before the discount and the terminal, so a sale with none gives this
    // one notice.
    EXPECT_EQ(Conclui(r), R::Recusada);
    EXPECT_EQ(r.avisos, QStringList{"Selecione um vendedor!"});
    // DESCONTO is set without touching TOTAL, which stays at 100. After the refusal the total must
    // still be 100.00, not 112.00.
    Exec("UPDATE VENDAS_MASTER SET FK_VENDEDOR=7, PERCENTUAL=12, DESCONTO=12 WHERE CODIGO=2");
    Exec("UPDATE EMPRESA SET DESCONTO_MAXIMO=10");
    Respostas d;
    EXPECT_EQ(Conclui(d), R::Recusada);
    // The first notice comes before the supervisor is asked; the second follows his refusal and
    // tells that the discount was taken off the sale.
    EXPECT_EQ(d.avisos, QStringList({"ATENÇÃO! Desconto maior que o máximo permitido!",
                                     "Desconto não autorizado: o desconto da venda foi removido."}));
    EXPECT_EQ(d.supervisor, 1);
    // the refused discount left the sale: its total is what it was before the discount
    EXPECT_EQ(Sql("SELECT DESCONTO || '/' || PERCENTUAL || '/' || TOTAL FROM VENDAS_MASTER WHERE CODIGO=2")
                  .toString(),
              "0.00/0.00/100.00");
    Exec("UPDATE EMPRESA SET DESCONTO_MAXIMO=0");
    // No terminal now has the name this session looks for, so the closing stops there; the name is
    // put back before the last run.
    Exec("UPDATE VENDAS_TERMINAIS SET NOME='OUTRO'");
    Respostas t;
    EXPECT_EQ(Conclui(t), R::Recusada);
    EXPECT_EQ(t.avisos, QStringList{"Terminal não cadastrado!"});
    Exec("UPDATE VENDAS_TERMINAIS SET NOME='CAIXA01'");
    Respostas n;
    EXPECT_EQ(Conclui(n, false), R::SoFinalizar);
    // LOTE receives the third value passed by Conclui, 7.
    EXPECT_EQ(N("SELECT LOTE FROM VENDAS_MASTER WHERE CODIGO=2"), 7); // the batch, not the till
}

// The discount dialog keeps the percentage last typed; the value given decides what the
// maximum-discount check reads.
TEST_F(ConcluiVenda, DescontoDadoPorValorPassaPeloMaximo) {
    struct Caso {
        double subtotal, valor, digitado, percentual;
    };
    // The percentage follows the value, not what was typed: 12 of 100 is 12 although 5 was typed,
    // and 1 of 30 is 3.33. With a subtotal of 0 there is nothing to divide by, so the typed 8
    // stays.
    for (const Caso& k : {Caso{100, 12, 5, 12}, Caso{30, 1, 50, 3.33}, Caso{0, 4, 8, 8}}) {
        pos::TDescontoVenda d{k.subtotal, 0, 0, 0, 0, false};
        d.DescontoDado(k.valor, k.digitado);
        // Called on the same object to show that giving a surcharge leaves the discount in place,
        // unlike the Sai methods, which clear the opposite side.
        d.AcrescimoDado(k.valor, k.digitado);
        EXPECT_EQ(d.Desconto, k.valor);
        EXPECT_DOUBLE_EQ(d.Percentual, k.percentual) << k.subtotal;
        EXPECT_DOUBLE_EQ(d.PercentualAcrescimo, k.percentual) << k.subtotal;
    }
    Exec("UPDATE VENDAS_MASTER SET FK_VENDEDOR=7 WHERE CODIGO=2");
    Exec("UPDATE EMPRESA SET DESCONTO_MAXIMO=10");
    pos::TDescontoVenda d = F().LeDesconto(2);
    // The 5 typed would pass a cap of 10, but 12 on a subtotal of 100 is 12 % and must be refused.
    d.DescontoDado(12, 5);
    F().GravaDesconto(2, d);
    Respostas r;
    EXPECT_EQ(Conclui(r), R::Recusada);
    EXPECT_EQ(r.avisos.value(0), QStringLiteral("ATENÇÃO! Desconto maior que o máximo permitido!"));

    // the stored percentage is not what decides: 21,24 off 23,60 (90 %) with it at 0, items'
    // discounts and the sale's together
    Exec("UPDATE VENDAS_MASTER SET SUBTOTAL=23.60, DESCONTO=21.24, TOTAL=2.36, PERCENTUAL=0 WHERE CODIGO=2");
    Respostas noventa;
    EXPECT_EQ(Conclui(noventa), R::Recusada);
    EXPECT_EQ(noventa.avisos.value(0), QStringLiteral("ATENÇÃO! Desconto maior que o máximo permitido!"));
    EXPECT_EQ(noventa.supervisor, 1);
    // exactly the maximum passes without asking
    Exec("UPDATE VENDAS_MASTER SET DESCONTO=2.36, TOTAL=21.24, PERCENTUAL=50 WHERE CODIGO=2");
    Respostas dez;
    // 2.36 / 23.60 is exactly 10 %, so the stored 50 is ignored and the sale goes through.
    EXPECT_EQ(Conclui(dez, false), R::SoFinalizar);
    EXPECT_EQ(dez.supervisor, 0);
}

// A surcharge below nothing is a discount by another name: the boxes refuse it, and one the row
// holds anyway counts against the discount's cap. 23,60 less 21,24 is 90 % off, over a cap of 10 %.
TEST_F(ConcluiVenda, UmAcrescimoNegativoNaoPassaPeloMaximoDoDesconto) {
    Exec("UPDATE VENDAS_MASTER SET FK_VENDEDOR=7, SUBTOTAL=23.60, DESCONTO=0, ACRESCIMO=0, TOTAL=23.60 WHERE "
         "CODIGO=2");
    Exec("UPDATE EMPRESA SET DESCONTO_MAXIMO=10, ACRESCIMO_MAXIMO=5");
    // Taken before the attempts, to prove that a refused one writes nothing and that an
    // unauthorised surcharge is fully undone.
    const QString antes = Sql("SELECT DESCONTO || '/' || ACRESCIMO || '/' || TOTAL FROM VENDAS_MASTER WHERE "
                              "CODIGO=2")
                              .toString();
    struct Caso {
        double desconto, acrescimo, percentualAcrescimo;
        const char* mensagem;
    };
    // The three cases are a negative surcharge by value, one by percentage alone with the value at
    // 0, and a negative discount.
    for (const Caso& c : {Caso{0, -21.24, 0, "Acréscimo negativo não é permitido: informe um desconto."},
                          Caso{0, 0, -90, "Acréscimo negativo não é permitido: informe um desconto."},
                          Caso{-5, 0, 0, "Desconto negativo não é permitido: informe um acréscimo."}}) {
        pos::TDescontoVenda d = F().LeDesconto(2);
        // The fields are set directly, without the methods that run on leaving a box, so the
        // refusal must come from GravaDesconto itself.
        d.Desconto = c.desconto;
        d.Acrescimo = c.acrescimo;
        d.PercentualAcrescimo = c.percentualAcrescimo;
        try {
            F().GravaDesconto(2, d);
            ADD_FAILURE() << "accepted";
        } catch (const EFechamentoVenda& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
        EXPECT_EQ(Sql("SELECT DESCONTO || '/' || ACRESCIMO || '/' || TOTAL FROM VENDAS_MASTER WHERE CODIGO=2")
                      .toString(),
                  antes);
    }
    // Plain SQL puts the negative surcharge in the row, going round GravaDesconto, so the closing
    // has to catch it.
    Exec("UPDATE VENDAS_MASTER SET ACRESCIMO=-21.24, TOTAL=2.36 WHERE CODIGO=2");
    Respostas r;
    EXPECT_EQ(Conclui(r, false), R::Recusada);
    EXPECT_EQ(r.avisos.value(0), QStringLiteral("ATENÇÃO! Desconto maior que o máximo permitido!"));
    EXPECT_EQ(r.supervisor, 1);
    EXPECT_EQ(r.avisos.value(1),
              QStringLiteral("Desconto não autorizado: o desconto da venda foi removido."));
    // Removing the discount also clears the negative surcharge and brings TOTAL back from 2.36 to
    // 23.60.
    EXPECT_EQ(Sql("SELECT DESCONTO || '/' || ACRESCIMO || '/' || TOTAL FROM VENDAS_MASTER WHERE CODIGO=2")
                  .toString(),
              antes);
    // a supervisor, as his row says, lets it through
    Exec("UPDATE VENDAS_MASTER SET ACRESCIMO=-21.24, TOTAL=2.36 WHERE CODIGO=2");
    Supervisor(true);
    Respostas s;
    EXPECT_EQ(Conclui(s, false), R::SoFinalizar);
    // The supervisor's own rights settle it, so the dialog is not opened.
    EXPECT_EQ(s.supervisor, 0);
}

// The surcharge's cap reads the value too: 2,00 on 23,60 is 8,47 %, over 5 % with no percentage stored.
TEST_F(ConcluiVenda, OAcrescimoPassaPeloMaximoPeloValor) {
    Exec("UPDATE VENDAS_MASTER SET FK_VENDEDOR=7, SUBTOTAL=23.60, DESCONTO=0, ACRESCIMO=2, "
         "PERCENTUAL_ACRESCIMO=0, TOTAL=25.60 WHERE CODIGO=2");
    Exec("UPDATE EMPRESA SET ACRESCIMO_MAXIMO=5");
    Respostas r;
    EXPECT_EQ(Conclui(r, false), R::Recusada);
    EXPECT_EQ(r.avisos.value(0), QStringLiteral("ATENÇÃO! Acrescimo maior que o máximo permitido!"));
}

TEST_F(ConcluiVenda, CreditoSaiUmaVezSoAoConcluir) {
    // Three digits are neither a CPF nor a CNPJ, so the document check throws. Conclui lets that
    // exception out instead of answering Recusada.
    Exec("UPDATE VENDAS_MASTER SET FK_VENDEDOR=7, CPF_NOTA='123' WHERE CODIGO=2");
    linha(2, 9, "T", 40);
    linha(2, 5, "D", 60);
    Respostas r;
    EXPECT_THROW(Conclui(r), EFechamentoVenda); // the document is refused after the credit check
    // The credit check had passed by then, yet the balance is still 50: a closing that fails later
    // must not cost the customer credit.
    EXPECT_EQ(N("SELECT CREDITO FROM PESSOA WHERE CODIGO=2"), 50);
    Exec("UPDATE VENDAS_MASTER SET CPF_NOTA=NULL WHERE CODIGO=2");
    Respostas s;
    EXPECT_EQ(Conclui(s), R::Concluida);
    // The repeated closing takes the 40 once, leaving 10.
    EXPECT_EQ(N("SELECT CREDITO FROM PESSOA WHERE CODIGO=2"), 10);
    // DINHEIRO counts the cash line's 60 and not the 40 paid with credit.
    EXPECT_EQ(N("SELECT DINHEIRO FROM VENDAS_MASTER WHERE CODIGO=2"), 60);
}

TEST_F(ConcluiVenda, Tela20RegistraQuemAprovouDescontoEAcrescimo) {
    // Both percentages are above their caps, 12 over 10 and 7.5 over 5. The surcharge has no value
    // set here, so its stored percentage alone is enough to call for approval.
    Exec("UPDATE VENDAS_MASTER SET FK_VENDEDOR=7, PERCENTUAL=12, DESCONTO=12, PERCENTUAL_ACRESCIMO=7.5 WHERE "
         "CODIGO=2");
    Exec("UPDATE EMPRESA SET DESCONTO_MAXIMO=10, ACRESCIMO_MAXIMO=5");
    // The flag novo, passed as the fifth value, decides whether approvals are logged. The user's
    // rights are set before each run because the closing reads them from the row.
    const auto conclui = [&](Respostas& r, bool novo, bool supervisor) {
        Supervisor(supervisor);
        TPerguntasFechamento p = r.Perguntas();
        p.LoginSupervisor = [] { return QStringLiteral("GERENTE"); };
        p.Usuario = "ANA";
        return F().Conclui({2, false, 7, -1, novo}, p);
    };
    Respostas classica;
    classica.aprova = true;
    EXPECT_EQ(conclui(classica, false, false), R::SoFinalizar);
    // Approval was given in this run too, but with novo false it leaves no log.
    EXPECT_EQ(Linhas("LOG_MASTER"), 0);

    Respostas nova;
    nova.aprova = true;
    EXPECT_EQ(conclui(nova, true, false), R::SoFinalizar);
    // Each cap asks separately: one approval for the discount and one for the surcharge.
    EXPECT_EQ(nova.supervisor, 2);
    // Each approval leaves a row with the signed-in user's code, the sale's number in REGISTRO,
    // and the name returned by LoginSupervisor in the text. The percentage is written with a
    // decimal comma.
    EXPECT_EQ(Sql("SELECT LIST(TELA || '|' || OPERACAO || '|' || FK_USUARIO || '|' || DESCRICAO || '|' || "
                  "REGISTRO, ';') FROM (SELECT * FROM LOG_MASTER ORDER BY CODIGO)")
                  .toString(),
              "FORMA DE PAGAMENTO|DESCONTO|1|GERENTE - DESCONTO DE: 12%|2;"
              "FORMA DE PAGAMENTO|ACRESCIMO|1|GERENTE - ACRESCIMO DE 7,5%|2");

    // A signed-in supervisor is let through without the dialog, and named in the log.
    Respostas propria;
    EXPECT_EQ(conclui(propria, true, true), R::SoFinalizar);
    EXPECT_EQ(propria.supervisor + propria.confirmacoes, 0);
    // Rows 1 and 2 come from the run before. This one carries the name in p.Usuario, since nobody
    // else was asked to approve.
    EXPECT_EQ(Sql("SELECT DESCRICAO FROM LOG_MASTER WHERE CODIGO=3").toString(), "ANA - DESCONTO DE: 12%");
}

TEST_F(ConcluiVenda, EstornoDevolveOCreditoBaixadoESoOFinanceiroDaVenda) {
    Exec("UPDATE VENDAS_MASTER SET FK_VENDEDOR=7 WHERE CODIGO=2");
    linha(2, 9, "T", 40);
    linha(2, 5, "D", 60);
    Exec("INSERT INTO CRECEBER (CODIGO, FKCLIENTE, FK_VENDA, VL_RESTANTE) VALUES (1, 2, 2, 40)");
    // Same customer but sale 1, so a reversal that selected by customer instead of by sale would
    // wrongly delete it.
    Exec("INSERT INTO CRECEBER (CODIGO, FKCLIENTE, FK_VENDA, VL_RESTANTE) VALUES (2, 2, 1, 15)");
    auto f = F();
    Respostas r;
    EXPECT_EQ(f.Conclui({2, true, 7, -1}, r.Perguntas()), R::Concluida);
    EXPECT_EQ(N("SELECT CREDITO FROM PESSOA WHERE CODIGO=2"), 10);
    // Gives back the 40 drawn from the credit and deletes the receivable of sale 2, leaving number
    // 2 of sale 1.
    f.EstornaFinanceiro(2);
    EXPECT_EQ(N("SELECT CREDITO FROM PESSOA WHERE CODIGO=2"), 50);
    EXPECT_EQ(Sql("SELECT LIST(CODIGO) FROM CRECEBER").toString(), "2");
    f.EstornaFinanceiro(2); // a second reversal gives nothing back twice
    EXPECT_EQ(N("SELECT CREDITO FROM PESSOA WHERE CODIGO=2"), 50);
    // A reversed sale can be closed again, and the credit is drawn anew: 50 back to 10.
    EXPECT_EQ(f.Conclui({2, true, 7, -1}, r.Perguntas()), R::Concluida);
    EXPECT_EQ(N("SELECT CREDITO FROM PESSOA WHERE CODIGO=2"), 10);
}

} // namespace

namespace {

TEST(DescontoVenda, CaixasDeDescontoEAcrescimo) {
    using pos::TDescontoVenda;
    // The values are, in order, subtotal, discount, its percentage, surcharge, its percentage and
    // the service order or quote flag. 10 % of 33.33 is 3.333, rounded to 3.33, and computing a
    // discount clears both surcharge fields.
    TDescontoVenda d{33.33, 0, 10, 2, 6, false};
    d.SaiPercentualDesconto();
    EXPECT_DOUBLE_EQ(d.Desconto, 3.33);
    EXPECT_EQ(d.Acrescimo, 0);
    EXPECT_EQ(d.PercentualAcrescimo, 0);

    // From value to percentage: 3 of 9 is 33.33 %. The surcharge of 2 is cleared here as well.
    TDescontoVenda v{9, 3, 0, 2, 0, false};
    v.SaiValorDesconto();
    EXPECT_DOUBLE_EQ(v.Percentual, 33.33);
    EXPECT_EQ(v.Acrescimo, 0);

    // The other direction: 3 % of 100 sets the surcharge to 3 and clears the discount of 5.
    TDescontoVenda a{100, 5, 5, 0, 3, false};
    a.SaiPercentualAcrescimo();
    EXPECT_DOUBLE_EQ(a.Acrescimo, 3);
    EXPECT_EQ(a.Desconto, 0);

    // From a service order or quote a typed percentage neither computes nor clears.
    TDescontoVenda os{100, 7, 10, 2, 2, true};
    // 10 % of 100 would be 10, but with the flag set the discount stays at 7 and the surcharge at
    // 2.
    os.SaiPercentualDesconto();
    EXPECT_EQ(os.Desconto, 7);
    EXPECT_EQ(os.Acrescimo, 2);

    TDescontoVenda zero{0, 5, 1, 0, 0, false};
    zero.SaiValorDesconto(); // no subtotal: the percentage stays
    EXPECT_EQ(zero.Percentual, 1);
}

// 10 % of 7,99 is 0,799, 0,80 to the cent; read back, 0,80 / 7,99 is 10,0125 %, which the box
// showed as 10,01 %. Leaving the value box keeps the 10 % typed while it gives the same 0,80;
// a value typed over it takes its own: 1,00 / 7,99 = 12,5156 %, 12,52.
TEST(DescontoVenda, LeavingTheValueBoxKeepsThePercentageThatGaveIt) {
    pos::TDescontoVenda d{7.99, 0, 10, 0, 0, false};
    d.SaiPercentualDesconto();
    EXPECT_DOUBLE_EQ(d.Desconto, 0.80);
    d.SaiValorDesconto();
    EXPECT_EQ(d.Percentual, 10.0);
    // Stands for a value typed over the old one. 10 % of 7.99 no longer gives it, so the
    // percentage is worked out again.
    d.Desconto = 1;
    d.SaiValorDesconto();
    EXPECT_DOUBLE_EQ(d.Percentual, 12.52);

    // The surcharge boxes follow the same rule with their own pair of fields.
    pos::TDescontoVenda a{7.99, 0, 0, 0, 10, false};
    a.SaiPercentualAcrescimo();
    EXPECT_DOUBLE_EQ(a.Acrescimo, 0.80);
    a.SaiValorAcrescimo();
    EXPECT_EQ(a.PercentualAcrescimo, 10.0);
    a.Acrescimo = 1;
    a.SaiValorAcrescimo();
    EXPECT_DOUBLE_EQ(a.PercentualAcrescimo, 12.52);
}

TEST_F(FechaVenda, DescontoGravadoRecalculaOTotal) {
    auto f = F();
    // The subtotal has to be read first, because SaiValorDesconto divides by it: 10 of 100 gives
    // the 10 % stored below.
    auto d = f.LeDesconto(1);
    d.Desconto = 10;
    d.SaiValorDesconto();
    // Writes the total along with the discount: 100 less 10 is 90.
    f.GravaDesconto(1, d);
    EXPECT_EQ(N("SELECT TOTAL FROM VENDAS_MASTER WHERE CODIGO=1"), 90);
    EXPECT_EQ(N("SELECT PERCENTUAL FROM VENDAS_MASTER WHERE CODIGO=1"), 10);
}

} // namespace

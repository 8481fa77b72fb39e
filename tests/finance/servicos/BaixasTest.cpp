/*
 * Checks settlement of receivables and payables in two layers: the plain arithmetic of due dates,
 * percentages and batch sharing, then the services that apply it to a database. Amounts in the C++
 * code are whole cents, while the tables hold decimals, so 12.5 in a row is 1250 in a struct. The
 * database tests register titles through the entry service, let the settlement service prepare a
 * single or batch settlement, fill in what a user would type and post it. They then read the
 * title, receipt and cash tables back. Titles reach a batch through the FLAG column, which has to
 * be set before the batch is prepared.
 */
#include "finance/Baixas.h"
#include "core/servicos/ServicoFixture.h"
#include "finance/Lancamentos.h"
#include "finance/RegrasBaixa.h"
#include "platform/Exception.h"

using namespace qelt;
using finance::TLado;

namespace {

// The day of the month is kept where the target month has it and cut back otherwise. Each date is
// counted from the base and not from the previous copy: 31 January plus 2 is 31 March, although
// plus 1 gave 28 February. February stops at 28 here, also for 29 January 2028.
TEST(RegrasBaixa, MonthlyDueDates) {
    struct Caso {
        QDate base;
        int n;
        QDate esperado;
    } casos[] = {
        {{2026, 1, 31}, 1, {2026, 2, 28}},  {{2026, 1, 31}, 2, {2026, 3, 31}},
        {{2026, 1, 31}, 3, {2026, 4, 30}},  {{2028, 1, 29}, 1, {2028, 2, 28}},
        {{2028, 1, 28}, 1, {2028, 2, 28}},  {{2026, 12, 15}, 1, {2027, 1, 15}},
        {{2026, 11, 30}, 3, {2027, 2, 28}}, {{2026, 5, 31}, 1, {2026, 6, 30}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(finance::VencimentoMensal(c.base, c.n), c.esperado)
            << c.base.toString().toStdString() << " +" << c.n;
}

// Percentages are doubles and money is whole cents. Ten days at 0.33 a day make 3.30 %, and 3.30 %
// of 20000 is 660. The two conversions undo each other: 1000 of 10000 is 10 %, and 10 % of 10000
// is 1000 again.
TEST(RegrasBaixa, SingleSettlementInterestAndPercentages) {
    EXPECT_DOUBLE_EQ(finance::PercentualJuros(10, 0.33), 3.30);
    EXPECT_EQ(finance::ValorDoPercentual(3.30, 20000), 660);
    EXPECT_DOUBLE_EQ(finance::PercentualDoValor(1000, 10000), 10.0);
    EXPECT_EQ(finance::ValorDoPercentual(10.0, 10000), 1000);
    EXPECT_DOUBLE_EQ(finance::PercentualDoValor(500, 0), 0.0); // no instalment, no percentage
}

// The batch distribution: balances, money, interest, discount and what each title gets.
TEST(RegrasBaixa, BatchDistribution) {
    // Principal is the part of the balance that gets closed, discount included, so it can exceed
    // the money. In the payable discount case 10000 is closed by 9000 received plus 1000 of
    // discount.
    struct Esperado {
        qint64 principal, juros, desconto, recebido;
    };
    // R, J and DV are the cents received, the interest and the discount of the whole batch, and DP
    // is the discount as a percentage. Money minus interest plus discount is what closes balances,
    // in the order of saldos. With 16500 received and 1500 interest, 15000 closes both titles and
    // the interest splits 1000 and 500. A title that gets nothing has no entry, so three balances
    // may yield two results, and money for the interest alone yields an empty list.
    struct Caso {
        const char* nome;
        bool pagar;
        std::vector<qint64> saldos;
        qint64 R, J, DV;
        double DP;
        std::vector<Esperado> parcelas;
    } casos[] = {
        {"full", false, {10000, 5000}, 15000, 0, 0, 0, {{10000, 0, 0, 10000}, {5000, 0, 0, 5000}}},
        {"short", false, {10000, 5000}, 12000, 0, 0, 0, {{10000, 0, 0, 10000}, {2000, 0, 0, 2000}}},
        {"interest",
         false,
         {10000, 5000},
         16500,
         1500,
         0,
         0,
         {{10000, 1000, 0, 11000}, {5000, 500, 0, 5500}}},
        {"three thirds",
         false,
         {10000, 10000, 10000},
         31000,
         1000,
         0,
         0,
         {{10000, 333, 0, 10333}, {10000, 333, 0, 10333}, {10000, 334, 0, 10334}}},
        {"only interest", false, {10000, 5000}, 1500, 1500, 0, 0, {}},
        {"payable discount",
         true,
         {10000, 5000},
         13500,
         0,
         1500,
         10,
         {{10000, 0, 1000, 9000}, {5000, 0, 500, 4500}}},
        {"payable stops",
         true,
         {10000, 5000, 3000},
         12000,
         0,
         0,
         0,
         {{10000, 0, 0, 10000}, {2000, 0, 0, 2000}}},
        {"receivable passes the short one",
         false,
         {10000, 5000, 3000},
         12000,
         0,
         0,
         0,
         {{10000, 0, 0, 10000}, {2000, 0, 0, 2000}}},
    };
    for (const Caso& c : casos) {
        finance::TLote l;
        l.Saldos = c.saldos;
        l.Recebido = c.R;
        l.Juros = c.J;
        l.Desconto = c.DV;
        l.PercDesconto = c.DP;
        l.Pagar = c.pagar;
        const auto r = finance::DistribuiLote(l);
        // This has to stop the test on a mismatch, because the loop below indexes both vectors
        // with the same counter.
        ASSERT_EQ(r.size(), c.parcelas.size()) << c.nome;
        // The totals show whether rounding loses a cent. Interest of 1000 over three equal titles
        // gives 333, 333 and 334: the last title takes the remainder, and three times 333 would
        // leave the sum at 999.
        qint64 sj = 0, sd = 0, sr = 0;
        for (size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].Principal, c.parcelas[i].principal) << c.nome << " " << i;
            EXPECT_EQ(r[i].Juros, c.parcelas[i].juros) << c.nome << " " << i;
            EXPECT_EQ(r[i].Desconto, c.parcelas[i].desconto) << c.nome << " " << i;
            EXPECT_EQ(r[i].Recebido, c.parcelas[i].recebido) << c.nome << " " << i;
            EXPECT_EQ(r[i].Recebido, r[i].Principal + r[i].Juros - r[i].Desconto) << c.nome;
            sj += r[i].Juros;
            sd += r[i].Desconto;
            sr += r[i].Recebido;
        }
        if (!r.empty()) {
            EXPECT_EQ(sj, c.J) << c.nome;
            EXPECT_EQ(sd, c.DV) << c.nome;
            EXPECT_EQ(sr, c.R) << c.nome;
        }
    }
}

// Holds one company, a customer (7), a supplier (8) and two payment forms: 1 without a fee and 2
// with a 3 % fee. The tests below use these keys as literals, so changing one here breaks them.
class Baixas : public ServicoFixture {
protected:
    void SetUp() override {
        ServicoFixture::SetUp();
        Exec("INSERT INTO EMPRESA (CODIGO, RAZAO, FANTASIA) VALUES (1, 'LOJA', 'LOJA')");
        // Interest starts after 5 days of grace at 0.33 % a day, and card fees are booked under
        // plan 9. The expected interest and fee rows below depend on these values.
        Exec("UPDATE EMPRESA SET CARENCIA_JUROS = 5, JUROS_DIA = 0.33, ID_CAIXA_GERAL = 1, "
             "ID_PLANO_TAXA_CARTAO = 9 WHERE CODIGO = 1");
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CLI, FORN, IE, ENDERECO, NUMERO, BAIRRO) "
             "VALUES (7, 'MARIA', 'S', 'N', '', '', '', '')");
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CLI, FORN, IE, ENDERECO, NUMERO, BAIRRO) "
             "VALUES (8, 'ATACADO', 'N', 'S', '', '', '', '')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, TAXA) VALUES (1, 'DINHEIRO', 'D', 0)");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, TAXA) VALUES (2, 'CARTAO', 'C', 3)");
    }
    // Goes through the entry service instead of a plain INSERT, so status and open balance start
    // as the service sets them. The side picks the person, since 7 is registered only as a
    // customer and 8 only as a supplier. Returns the key of the title.
    int Titulo(qint64 valor, const QDate& venc, TLado lado = TLado::Receber) {
        finance::TTitulo t;
        t.Pessoa = lado == TLado::Receber ? 7 : 8;
        t.Doc = "D1";
        t.Tipo = "T";
        t.Vencimento = venc;
        t.Valor = valor;
        return finance::TServicoLancamentos(sessao).Grava(lado, t);
    }
    // Wraps the query in parentheses as a scalar subquery, so it must return one column and at
    // most one row. Scaling by 100 and casting to BIGINT allows exact integer comparison: 40.00
    // comes back as 4000. A NULL result reads as 0.
    qint64 Centavos(const QString& sql) {
        return Sql("SELECT CAST((" + sql + ") * 100 AS BIGINT) FROM RDB$DATABASE").toLongLong();
    }
    // Sums the remaining balance of customer 7 whatever the status, so a compensation title counts
    // as soon as it exists. COALESCE covers the case of no titles.
    qint64 EmAberto() {
        return Centavos("SELECT COALESCE(SUM(VL_RESTANTE), 0) FROM CRECEBER WHERE FKCLIENTE = 7");
    }
    // Flags the titles first, because PreparaLote receives only the side and the person, not the
    // keys. Form 1 has no fee, so the cash table gets no fee rows. The amount received is left for
    // the caller to fill in.
    finance::TBaixaLote Lote(std::initializer_list<int> titulos) {
        for (int t : titulos)
            Exec(QString("UPDATE CRECEBER SET FLAG = 'S' WHERE CODIGO = %1").arg(t));
        finance::TServicoBaixas s(sessao);
        finance::TBaixaLote l = s.PreparaLote(TLado::Receber, 7);
        l.Plano = 3;
        l.Conta = 1;
        l.Forma = 1;
        return l;
    }
};

TEST_F(Baixas, EntryNumbersBoletoAndWritesMonthlyCopies) {
    Exec("INSERT INTO CBR_CONFIG (ID_EMPRESA, NUMERO_BOLETO) VALUES (1, 0)");
    finance::TServicoLancamentos s(sessao);
    finance::TTitulo t;
    // Validation reports one problem at a time, in the order person, document, due date, amount.
    // The test fills one field before each call to walk through that order.
    EXPECT_EQ(finance::TServicoLancamentos::Valida(TLado::Receber, t)->Mensagem, "Digite o Cliente!");
    t.Pessoa = 7;
    EXPECT_EQ(finance::TServicoLancamentos::Valida(TLado::Receber, t)->Mensagem, "Digite o Documento!");
    t.Doc = "nf 10";
    EXPECT_EQ(finance::TServicoLancamentos::Valida(TLado::Receber, t)->Mensagem,
              "Digite a data de vencimento!");
    t.Vencimento = QDate(2026, 1, 31);
    EXPECT_EQ(finance::TServicoLancamentos::Valida(TLado::Receber, t)->Mensagem, "Digite o Valor!");
    // Saving validates on its own, even when the caller skipped the check. The count of 4 further
    // down also shows that this refused save left no row behind.
    EXPECT_THROW(s.Grava(TLado::Receber, t), Exception);
    t.Valor = 5000;
    t.Tipo = "T";
    // The last argument is the total number of titles, not the extra ones: 4 gives four rows of
    // 12.50. The document typed as "nf 10" is stored in capitals.
    const int codigo = s.Grava(TLado::Receber, t, 4);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER").toInt(), 4);
    // a portfolio title stays one: only a boleto title is numbered
    EXPECT_EQ(
        Sql(QString("SELECT TIPO || COALESCE(NBOLETO, '-') FROM CRECEBER WHERE CODIGO = %1").arg(codigo))
            .toString(),
        "T-");
    EXPECT_EQ(Sql("SELECT LIST(DTVENCIMENTO, ',') FROM (SELECT DTVENCIMENTO FROM CRECEBER ORDER BY CODIGO)")
                  .toString(),
              "2026-01-31,2026-02-28,2026-03-31,2026-04-30");
    // the 50,00 typed is split in four; each copy is open for its whole part
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER WHERE NBOLETO IS NULL AND TIPO = 'T' AND SITUACAO = 'A' "
                  "AND VALOR = 12.5 AND VL_RESTANTE = 12.5 AND DOC = 'NF 10'")
                  .toInt(),
              4);

    // a boleto saved again is queued for the next remittance; editing writes no copies
    Exec(QString("UPDATE CRECEBER SET REMESSA = 'S', REMESSA_REENVIAR = 'N', ID_CBR_REMESSA_UUID = 'X' "
                 "WHERE CODIGO = %1")
             .arg(codigo));
    // A key on the title turns the save into an update of that row. The 3 copies asked for below
    // are then ignored, and the table stays at four titles.
    t.Codigo = codigo;
    t.Tipo = "B";
    t.NumeroBoleto = 1;
    s.Grava(TLado::Receber, t, 3);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER").toInt(), 4);
    // "NS-1" reads as: no longer marked as sent, marked for resending, the old remittance UUID
    // cleared to NULL, and boleto number 1.
    EXPECT_EQ(
        Sql(QString("SELECT REMESSA || REMESSA_REENVIAR || COALESCE(ID_CBR_REMESSA_UUID, '-') || NBOLETO "
                    "FROM CRECEBER WHERE CODIGO = %1")
                .arg(codigo))
            .toString(),
        "NS-1");

    // payables: their own messages, copies, no boleto
    finance::TTitulo p;
    EXPECT_EQ(finance::TServicoLancamentos::Valida(TLado::Pagar, p)->Mensagem, "Digite o FORNECEDOR!");
    p.Pessoa = 8;
    p.Doc = "X";
    p.Vencimento = QDate(2026, 12, 15);
    p.Valor = 100;
    s.Grava(TLado::Pagar, p, 2);
    EXPECT_EQ(Sql("SELECT LIST(DTVENCIMENTO, ',') FROM (SELECT DTVENCIMENTO FROM CPAGAR ORDER BY CODIGO)")
                  .toString(),
              "2026-12-15,2027-01-15");
}

TEST_F(Baixas, OverdueInterestAndFullPayment) {
    // Due dates are set relative to today because Prepara takes no date and counts the delay up to
    // the current day.
    const QDate hoje = QDate::currentDate();
    const int t = Titulo(20000, hoje.addDays(-10));
    finance::TServicoBaixas s(sessao);
    finance::TBaixa b = s.Prepara(TLado::Receber, t);
    // The grace period decides whether interest is due but is not subtracted from the delay. Ten
    // days late is charged for ten days, not five: 3.30 % of 200.00 is 6.60, and the balance
    // becomes 206.60.
    EXPECT_EQ(b.DiasAtraso, 10);
    EXPECT_DOUBLE_EQ(b.PercJuros, 3.30);
    EXPECT_EQ(b.Juros, 660);
    EXPECT_EQ(b.Saldo(), 20660);
    // The two sides of the limit: exactly 5 days late counts as no delay, and 6 days late counts
    // as the full 6.
    EXPECT_EQ(s.Prepara(TLado::Receber, Titulo(100, hoje.addDays(-5))).DiasAtraso, 0);
    EXPECT_EQ(s.Prepara(TLado::Receber, Titulo(100, hoje.addDays(-6))).DiasAtraso, 6);

    EXPECT_EQ(finance::TServicoBaixas::Valida(b)->Mensagem, "Digite PLANO DE CONTAS!");
    b.Plano = 3;
    EXPECT_EQ(finance::TServicoBaixas::Valida(b)->Mensagem, "Digite o valor Recebido!");
    // One cent above the balance. The limit includes the interest, so 20660 is accepted below
    // although the title's face is 20000.
    b.Recebido = 20661;
    EXPECT_EQ(finance::TServicoBaixas::Valida(b)->Mensagem,
              "VALOR RECEBIDO não pode ser maior que valor da conta!");
    b.Recebido = 20660;
    const auto r = s.Baixa(b);
    EXPECT_EQ(r.Compensacao, 0);
    EXPECT_EQ(Sql(QString("SELECT SITUACAO FROM CRECEBER WHERE CODIGO = %1").arg(t)).toString(), "T");
    EXPECT_EQ(Centavos(QString("SELECT VL_RESTANTE FROM CRECEBER WHERE CODIGO = %1").arg(t)), 0);
    // The cash document joins the title key and the receipt key. The query has no filter and
    // relies on this settlement being the only one posted in the test.
    EXPECT_EQ(Sql("SELECT DOC || '|' || TIPO_MOVIMENTO || '|' || HISTORICO FROM CAIXA").toString(),
              QString("REC.%1/%2|RE|MARIA").arg(t).arg(r.Recebimento));
}

TEST_F(Baixas, PartPaymentRenegotiatesAndCardFeeIsBooked) {
    const QDate venc = QDate::currentDate().addDays(20);
    const int t = Titulo(10000, venc);
    const qint64 antes = EmAberto();
    finance::TServicoBaixas s(sessao);
    finance::TBaixa b = s.Prepara(TLado::Receber, t);
    b.Plano = 3;
    b.Forma = 2; // 3 % card fee
    b.Recebido = 6000;
    const auto r = s.Baixa(b);
    ASSERT_GT(r.Compensacao, 0);
    // The title's own value is overwritten with the 60.00 paid, so this note is where the former
    // face of 100 stays readable on the row.
    EXPECT_EQ(Sql(QString("SELECT SITUACAO || '|' || OBS FROM CRECEBER WHERE CODIGO = %1").arg(t)).toString(),
              "T|Gerada parcela de compensação. Total anterior: 100");
    EXPECT_EQ(Centavos(QString("SELECT VALOR FROM CRECEBER WHERE CODIGO = %1").arg(t)), 6000);
    EXPECT_EQ(Centavos(QString("SELECT VALOR FROM CRECEBER WHERE CODIGO = %1").arg(r.Compensacao)), 4000);
    EXPECT_EQ(
        Sql(QString("SELECT TIPO || '|' || DTVENCIMENTO || '|' || OBS FROM CRECEBER WHERE CODIGO = %1")
                .arg(r.Compensacao))
            .toString(),
        QString("B|%1|Gerada por renegociação referente ao nº: %2").arg(venc.toString(Qt::ISODate)).arg(t));
    // Closing the title at 60.00 and opening another for 40.00 must lower the customer's debt by
    // the money received and nothing else: 100.00 before, 40.00 after.
    EXPECT_EQ(EmAberto(), antes - 6000);
    EXPECT_EQ(Centavos("SELECT SUM(ENTRADA) FROM CAIXA"), 6000);
    // The fee is taken on the amount received, not on the title: 3 % of 60.00 is 1.80. The receipt
    // enters cash in full, and the fee is an exit row of its own.
    EXPECT_EQ(Centavos("SELECT SUM(SAIDA) FROM CAIXA"), 180);
    EXPECT_EQ(Sql("SELECT HISTORICO || '|' || FKPLANO FROM CAIXA WHERE SAIDA > 0").toString(),
              "MARIA - TAXA CARTÃO|9");

    // 100.00 with a 3 % card: an exit of 3.00
    const int u = Titulo(10000, venc);
    finance::TBaixa c = s.Prepara(TLado::Receber, u);
    c.Plano = 3;
    c.Forma = 2;
    c.Recebido = 10000;
    const auto rc = s.Baixa(c);
    // FKRECEBER in the cash table holds the key of the receipt, not of the title. The filter is
    // needed because the 1.80 fee of the first settlement is still in the table.
    EXPECT_EQ(
        Centavos(QString("SELECT SAIDA FROM CAIXA WHERE SAIDA > 0 AND FKRECEBER = %1").arg(rc.Recebimento)),
        300);
}

TEST_F(Baixas, TillContextMarksReceiptAndCashRows) {
    const int t = Titulo(5000, QDate::currentDate());
    finance::TServicoBaixas s(sessao);
    finance::TBaixa b = s.Prepara(TLado::Receber, t);
    b.Plano = 3;
    b.Recebido = 5000;
    // The 44 must reach ID_SUBCAIXA on both the receipt and the cash row. The user is stored on
    // both as well, under a different column name in each table.
    b.Caixa = {true, 44};
    const auto r = s.Baixa(b);
    EXPECT_EQ(Sql(QString("SELECT ID_SUBCAIXA || '|' || FKUSUARIO FROM CRRECEBIMENTO WHERE CODIGO = %1")
                      .arg(r.Recebimento))
                  .toString(),
              "44|1");
    EXPECT_EQ(Sql("SELECT ID_SUBCAIXA || '|' || ID_USUARIO FROM CAIXA").toString(), "44|1");
}

TEST_F(Baixas, BatchCasesKeepTheOpenTotal) {
    const QDate venc = QDate::currentDate().addDays(3);
    // Each case keeps one rule: the open total afterwards is the total before, plus interest,
    // minus money received. With 12000 on 15000, both titles are closed and the missing 3000 moves
    // to a compensation title.
    struct Caso {
        qint64 recebido, juros;
        QString situacoes;
        qint64 compensacao;
    } casos[] = {{15000, 0, "TT", 0}, {12000, 0, "TT", 3000}, {16500, 1500, "TT", 0}};
    for (const Caso& c : casos) {
        // Titles, receipts and cash are emptied before each case because the sums below run over
        // whole tables.
        Exec("DELETE FROM CRECEBER");
        Exec("DELETE FROM CRRECEBIMENTO");
        Exec("DELETE FROM CAIXA");
        const int a = Titulo(10000, venc), b = Titulo(5000, venc.addDays(1));
        const qint64 antes = EmAberto();
        finance::TBaixaLote l = Lote({a, b});
        EXPECT_EQ(l.Saldo, 15000);
        // Interest and the total with interest are separate fields, and the test sets both.
        // Validation compares the money received with the total, as the refusal test below shows.
        l.Juros = c.juros;
        l.TotalComJuros = l.Saldo + c.juros;
        l.Recebido = c.recebido;
        finance::TServicoBaixas(sessao).BaixaLote(l);
        // Leaves out the compensation title, which refers to b because that is the title the money
        // runs short on. IS DISTINCT FROM also keeps rows whose OBS is NULL, which a plain <>
        // would drop.
        EXPECT_EQ(Sql("SELECT LIST(SITUACAO, '') FROM (SELECT SITUACAO FROM CRECEBER WHERE FKCLIENTE = 7 AND "
                      "OBS IS DISTINCT FROM 'Gerada por renegociação referente ao nº: " +
                      QString::number(b) + "' ORDER BY CODIGO)")
                      .toString(),
                  c.situacoes)
            << c.recebido;
        EXPECT_EQ(
            Centavos("SELECT COALESCE(SUM(VALOR), 0) FROM CRECEBER WHERE TIPO = 'B' AND OBS STARTING WITH "
                     "'Gerada por'"),
            c.compensacao);
        EXPECT_EQ(EmAberto(), antes + c.juros - c.recebido) << c.recebido;
        EXPECT_EQ(Centavos("SELECT SUM(ENTRADA) FROM CAIXA"), c.recebido);
        EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER WHERE FLAG = 'S'").toInt(), 0);
    }
    // a short batch closed the title paid in part and kept its face in the note
    Exec("DELETE FROM CRECEBER");
    Exec("DELETE FROM CRRECEBIMENTO");
    // With 120.00 received, a takes its 100.00 and b gets the remaining 20.00 of its 50.00. The
    // value of b drops to 20.00, and the note keeps the 50.
    const int a = Titulo(10000, venc), b = Titulo(5000, venc.addDays(1));
    finance::TBaixaLote l = Lote({a, b});
    l.Recebido = 12000;
    finance::TServicoBaixas(sessao).BaixaLote(l);
    EXPECT_EQ(
        Sql(QString("SELECT OBS || '|' || CAST(VALOR AS VARCHAR(20)) FROM CRECEBER WHERE CODIGO = %1").arg(b))
            .toString(),
        "Gerada parcela de compensação. Total anterior: 50|20.00");
    Exec("DELETE FROM CRECEBER");
    Exec("DELETE FROM CRRECEBIMENTO");
    const int c = Titulo(10000, venc), d = Titulo(5000, venc.addDays(1));
    l = Lote({c, d});
    l.Juros = 1500;
    l.TotalComJuros = 16500;
    l.Recebido = 16500;
    finance::TServicoBaixas(sessao).BaixaLote(l);
    // interest shared 10.00 and 5.00: receipts of 110.00 and 55.00
    EXPECT_EQ(Sql("SELECT LIST(CAST(VALOR_RECEBIDO AS VARCHAR(20)), ' ') FROM (SELECT VALOR_RECEBIDO FROM "
                  "CRRECEBIMENTO ORDER BY CODIGO)")
                  .toString(),
              "110.00 55.00");
}

TEST_F(Baixas, BatchRefusalsAndRollback) {
    const QDate venc = QDate::currentDate().addDays(3);
    const int a = Titulo(10000, venc), b = Titulo(5000, venc);
    finance::TBaixaLote l = Lote({a, b});
    l.Juros = 1500;
    l.TotalComJuros = 16500;
    // Equal to the interest, not below it, and still refused: nothing would be left for the
    // titles, which is the case where the distribution comes back empty.
    l.Recebido = 1500; // money for the interest only
    EXPECT_EQ(finance::TServicoBaixas::ValidaLote(l)->Mensagem,
              "Valor Recebido não pode ser menor que o Juros!");
    l.Recebido = 16501;
    EXPECT_EQ(finance::TServicoBaixas::ValidaLote(l)->Mensagem,
              "Valor Recebido não pode ser maior que Valor à Receber!");
    l.Recebido = 0;
    l.Juros = 0;
    l.TotalComJuros = 15000;
    EXPECT_EQ(finance::TServicoBaixas::ValidaLote(l)->Mensagem, "Informe o valor Pago!");
    // The amount is still 0 here, yet the message is about the plan, so the plan is checked before
    // the amount.
    l.Plano = 0;
    EXPECT_EQ(finance::TServicoBaixas::ValidaLote(l)->Mensagem, "Preencha Plano de Contas");
    l.Plano = 3;

    // the second receipt fails in the database: nothing of the batch stays
    Exec("CREATE EXCEPTION QELT_TESTE_FALHA 'falha de teste'");
    // Fails on receipt key 2, after the first title's receipt has been written, so there is work
    // to undo. This relies on the receipts of this test being numbered from 1.
    Exec("CREATE TRIGGER QELT_TESTE_SEGUNDO FOR CRRECEBIMENTO BEFORE INSERT AS BEGIN "
         "IF (NEW.CODIGO = 2) THEN EXCEPTION QELT_TESTE_FALHA; END");
    l.Recebido = 12000;
    const qint64 antes = EmAberto();
    EXPECT_THROW(finance::TServicoBaixas(sessao).BaixaLote(l), Exception);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRRECEBIMENTO").toInt(), 0);
    // The rollback covers the batch's own row as well as receipts, cash and balances. The flags
    // also survive, so the same selection can be settled again.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRRECEBIMENTO_LOTE").toInt(), 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA").toInt(), 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER WHERE FLAG = 'S'").toInt(), 2);
    EXPECT_EQ(EmAberto(), antes);
}

TEST_F(Baixas, PayablesSingleAndBatch) {
    // Thirty days late is well past the grace period, so the zero interest checked below comes
    // from the title being a payable.
    const QDate venc = QDate::currentDate().addDays(-30);
    const int a = Titulo(10000, venc, TLado::Pagar), b = Titulo(5000, venc.addDays(1), TLado::Pagar);
    finance::TServicoBaixas s(sessao);
    // no interest on payables; a part payment leaves the title "P"
    finance::TBaixa p = s.Prepara(TLado::Pagar, a);
    EXPECT_EQ(p.Juros, 0);
    EXPECT_EQ(finance::TServicoBaixas::Valida(p)->Mensagem, "Digite o TIPO DE CONTA!");
    p.Plano = 4;
    p.Forma = 2;
    p.Recebido = 4000;
    const auto r = s.Baixa(p);
    // Paying 40.00 of 100.00 creates no compensation title, unlike a receivable: the payable stays
    // open with status "P" and keeps its remainder.
    EXPECT_EQ(r.Compensacao, 0);
    EXPECT_EQ(Sql(QString("SELECT SITUACAO FROM CPAGAR WHERE CODIGO = %1").arg(a)).toString(), "P");
    // the cash exit is booked as cash whatever form was used
    EXPECT_EQ(Sql("SELECT TIPO_MOVIMENTO || FPG || DOC FROM CAIXA").toString(),
              QString("PA1PAG.%1/%2").arg(a).arg(r.Recebimento));
    Exec("DELETE FROM CPPAGAMENTO");
    Exec("DELETE FROM CAIXA");
    // Deleting the payment rows does not restore the title by itself. Recalculating it brings back
    // the full 100.00, which the batch below needs to reach 150.00 with b.
    finance::TServicoTitulos(sessao).RecalculaTitulo(TLado::Pagar, a);

    // 10 % discount, 135.00 paid: 90.00 and 45.00
    Exec("UPDATE CPAGAR SET FLAG = 'S'");
    finance::TBaixaLote l = s.PreparaLote(TLado::Pagar, 8);
    EXPECT_EQ(l.Juros, 0);
    l.Plano = 4;
    l.Conta = 1;
    l.Forma = 1;
    // Percentage and amount are both given and must agree: 10 % of 150.00 is 15.00. The 135.00
    // paid plus that discount closes both titles.
    l.PercDesconto = 10;
    l.Desconto = 1500;
    l.Recebido = 13500;
    EXPECT_EQ(finance::TServicoBaixas::ValidaLote(l), std::nullopt);
    s.BaixaLote(l);
    EXPECT_EQ(Sql("SELECT LIST(SITUACAO, '') FROM (SELECT SITUACAO FROM CPAGAR ORDER BY CODIGO)").toString(),
              "TT");
    EXPECT_EQ(
        Sql("SELECT LIST(CAST(SAIDA AS VARCHAR(20)), ' ') FROM (SELECT SAIDA FROM CAIXA ORDER BY CODIGO)")
            .toString(),
        "90.00 45.00");

    // 120.00 without discount over three: the run stops after the second title
    Exec("DELETE FROM CPPAGAMENTO");
    Exec("DELETE FROM CAIXA");
    const int c = Titulo(3000, venc.addDays(2), TLado::Pagar);
    // Reopens a and b after their payments were deleted, so the batch starts from 100.00, 50.00
    // and 30.00.
    for (int t : {a, b, c})
        finance::TServicoTitulos(sessao).RecalculaTitulo(TLado::Pagar, t);
    Exec("UPDATE CPAGAR SET FLAG = 'S'");
    l = s.PreparaLote(TLado::Pagar, 8);
    l.Plano = 4;
    l.Conta = 1;
    l.Forma = 1;
    l.Recebido = 12000;
    s.BaixaLote(l);
    // The 120.00 pays a in full and 20.00 of b. The 30.00 left on b is its unpaid part, while the
    // 30.00 on c is its untouched face, hence "P" for one and "A" for the other.
    EXPECT_EQ(Sql("SELECT LIST(SITUACAO || CAST(VL_RESTANTE AS VARCHAR(20)), ' ') FROM (SELECT SITUACAO, "
                  "VL_RESTANTE FROM CPAGAR ORDER BY CODIGO)")
                  .toString(),
              "T0.00 P30.00 A30.00");
    // The flag of c is cleared too, although no money reached it, so it has to be selected again
    // for a later batch.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CPAGAR WHERE FLAG = 'S'").toInt(), 0);
}

} // namespace

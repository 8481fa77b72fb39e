/*
 * Exercises the till summary service against a test database: what a batch should hold, what the
 * operator counted, the closing that stores both, and the printout's figures. The fixture fills
 * batch 7 with rows of mixed kinds; its tests add rows of their own and then ask a service bound
 * to one batch and one user. Results are checked on two sides, in the returned structures and by
 * reading the tables back with SQL. Somas is a static function of plain values, so the rounding
 * test needs no fixture.
 */
#include "VendaFixture.h"
#include "pos/caixa/ServicoResumoCaixa.h"
#include "pos/fechamento/ServicoFechaVenda.h"
#include "pos/fechamento/ServicoFinalizaVenda.h"

using namespace qelt;
using pos::TServicoResumoCaixa;

namespace {

// Batch 7 of user 1 on till 3: an opening of 100,00, a supply of 50,00, a withdrawal of
// 30,00, cash sales of 200,00 and a PIX sale of 80,00, plus payment lines that must not
// count (form 9, value 0, not finished). Company 2 is signed in.
class ResumoCaixa : public VendaFixture {
protected:
    void SetUp() override {
        VendaFixture::SetUp();
        sessao.Empresa = 2;
        Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, ID_PLANO_VENDA, ID_CAIXA_GERAL) VALUES (2, 'FILIAL', "
             "40, 50)");
        Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, SITUACAO, LOTE, ID_USUARIO) VALUES (3, 'CAIXA 3', 'A', "
             "7, 1)");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (5, 'DINHEIRO', 'D')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (6, 'PIX', 'I')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (9, 'TROCA', 'D')");
        const char* movimentos[] = {"(1, 'ABERTURA DE CAIXA ', 100, 0, '08:05')",
                                    "(2, 'SUPRIMENTO', 50, 0, '10:00')",
                                    "(3, 'SANGRIA BANCO', 0, 30, '17:42')"};
        // Each text has one closing parenthesis, which replace() swaps for the columns all rows
        // share: row 1 becomes (1, 'ABERTURA DE CAIXA ', 100, 0, '08:05', CURRENT_DATE, 7, 1, 0,
        // 3). A parenthesis inside a history would be replaced too and break the insert.
        for (const char* m : movimentos)
            Exec(QStringLiteral(
                     "INSERT INTO CONTAS_MOVIMENTO (CODIGO, HISTORICO, ENTRADA, SAIDA, HORA, DATA, LOTE, "
                     "ID_USUARIO, FKVENDA, ID_CONTA_CAIXA) VALUES %1")
                     .arg(QString::fromLatin1(m).replace(")", ", CURRENT_DATE, 7, 1, 0, 3)")));
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, FK_USUARIO, LOTE, SITUACAO) VALUES (1, 1, 7, 'F')");
        const char* linhas[] = {"(1, 5, 120, 0, 'F')", "(2, 5, 80, 0, 'F')", "(3, 6, 80, 0, 'F')",
                                "(4, 9, 15, 0, 'F')",  "(5, 5, 0, -9, 'F')", "(6, 5, 40, 0, 'X')"};
        for (const char* l : linhas)
            Exec(QStringLiteral(
                     "INSERT INTO VENDAS_FPG (CODIGO, ID_FORMA, VALOR, TROCO, SITUACAO, VENDAS_MASTER) "
                     "VALUES %1")
                     .arg(QString::fromLatin1(l).replace(")", ", 1)")));
    }
    TServicoResumoCaixa Resumo() { return TServicoResumoCaixa(sessao, 7, 1); }
};

TEST_F(ResumoCaixa, TheExampleShiftStoresItsLinesAndExpectedAmounts) {
    TServicoResumoCaixa r = Resumo();
    r.RefazResumo(3);
    r.RefazResumo(3); // shown twice: one set of lines
    QStringList linhas;
    for (const auto& l : r.Linhas())
        linhas << QStringLiteral("%1|%2|%3|%4").arg(l.Historico, l.Tipo).arg(l.Entrada).arg(l.Saida);
    linhas.sort();
    // Histories are not copied as they stand: the opening loses its trailing blank and SUPRIMENTO
    // becomes SUPRIMENTO DE CAIXA. Form 9 gives no line although its type is D like that of cash.
    EXPECT_EQ(linhas, (QStringList{"ABERTURA DE CAIXA|D|100|0", "DINHEIRO|D|200|0", "PIX|I|80|0",
                                   "SANGRIA BANCO|D|0|30", "SUPRIMENTO DE CAIXA|D|50|0"}));
    EXPECT_EQ(N("SELECT COUNT(*) FROM RESUMO_CAIXA WHERE FLAG = 'A' AND FKEMPRESA = 2 AND CAIXA = 3"), 5.0);
    // Dinheiro is the cash due in the drawer, not the cash sales: 100 + 50 + 200 - 30 = 320.
    EXPECT_EQ(r.Dinheiro(), 320.0);
    EXPECT_EQ(r.Abertura(), 100.0);
    const pos::TValoresFechamento e = r.Esperado();
    EXPECT_EQ(e.Dinheiro, 320.0);
    EXPECT_EQ(e.Pix, 80.0);
    EXPECT_EQ(e.Credito + e.Debito + e.Crediario, 0.0);
    const auto turnos = TServicoResumoCaixa::Turnos(sessao, 1, QDate::currentDate());
    ASSERT_EQ(turnos.size(), 1);
    // The period runs from the batch's first movement hour to its last, here the opening and the
    // withdrawal.
    EXPECT_EQ(turnos[0].Periodo, "08:05 - 17:42");
    EXPECT_EQ(turnos[0].Descricao, "CAIXA 3");
}

// Card sales of both kinds, of different amounts: debit 70,00 and credit 45,00 are each
// expected under their own name, so a count typed per card is compared with its own kind.
TEST_F(ResumoCaixa, DebitAndCreditCardSalesAreEachExpectedUnderTheirOwnKind) {
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (7, 'DEBITO', 'E')");
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (8, 'CREDITO', 'C')");
    Exec("INSERT INTO VENDAS_FPG (CODIGO, ID_FORMA, VALOR, TROCO, SITUACAO, VENDAS_MASTER) VALUES (7, 7, 70, "
         "0, "
         "'F', 1)");
    Exec("INSERT INTO VENDAS_FPG (CODIGO, ID_FORMA, VALOR, TROCO, SITUACAO, VENDAS_MASTER) VALUES (8, 8, 45, "
         "0, "
         "'F', 1)");
    TServicoResumoCaixa r = Resumo();
    r.RefazResumo(3);
    const pos::TEntradaResumo entrada = r.Entrada();
    EXPECT_EQ(entrada.Debito, 70.0);
    EXPECT_EQ(entrada.Credito, 45.0);
    const pos::TValoresFechamento e = r.Esperado();
    EXPECT_EQ(e.Debito, 70.0);
    EXPECT_EQ(e.Credito, 45.0);
    // counted as expected: no difference on either card
    const pos::TSomasFechamento s = TServicoResumoCaixa::Somas({320, 45, 70, 80, 0}, entrada, r.Sangrias());
    // The counted values go in as cash, credit, debit, PIX, so 45 stands before 70; exchanged,
    // they would show differences of 25 and -25.
    EXPECT_EQ(s.Diferenca.Debito, 0.0);
    EXPECT_EQ(s.Diferenca.Credito, 0.0);
}

TEST_F(ResumoCaixa, FinalizationChecksTheCashThenStoresTheClosingTogether) {
    TServicoResumoCaixa r = Resumo();
    r.RefazResumo(3);
    // Returns the refusal's text, or an empty one when the closing is accepted. Only
    // EFechamentoRecusado is caught, so a database failure fails the test instead of passing for a
    // refusal.
    const auto recusa = [&](double dinheiro, TServicoResumoCaixa& s) -> QString {
        try {
            s.Finaliza({dinheiro, 0, 0, 80, 0}, 3, "CAIXA 3", "ANA");
        } catch (const pos::EFechamentoRecusado& x) {
            return x.Message();
        }
        return {};
    };
    // Two different zeros are refused: here nothing is counted though 320 is expected; below, 10
    // is counted for batch 8, which has no movement and so expects nothing.
    EXPECT_EQ(recusa(0, r), "Atenção! Informe o total em dinheiro no caixa!!");
    TServicoResumoCaixa vazio(sessao, 8, 1);
    EXPECT_EQ(recusa(10, vazio), "Atenção! Total em dinheiro no caixa é zero!!");
    EXPECT_EQ(Linhas("CAIXA"), 0);
    EXPECT_EQ(N("SELECT COUNT(*) FROM RESUMO_CAIXA WHERE FLAG = 'B'"), 0.0);

    // 1,50 less than expected is accepted: a difference is no reason to refuse.
    EXPECT_EQ(recusa(318.5, r), "");
    EXPECT_EQ(recusa(318.5, r), ""); // the closing line is replaced, never doubled
    EXPECT_EQ(N("SELECT COUNT(*) FROM RESUMO_CAIXA WHERE FLAG = 'B' AND SAIDA = 318.5 AND FKEMPRESA = 2"),
              1.0);
    EXPECT_EQ(
        Sql("SELECT DOC || '|' || TIPO_MOVIMENTO || '|' || EMPRESA || '|' || RLOTE || '|' || FKCONTA || '|' "
            "|| FKPLANO FROM CAIXA ORDER BY CODIGO")
            .toString(),
        "CX.3|VA|2|7|50|40");
    // Three columns read as one number: expected cash 320 x 1000000, counted cash 318.5 x 100 and
    // counted PIX 80 make 320031930.
    EXPECT_EQ(N("SELECT FIRST 1 ENTRADA * 1000000 + VALOR_FECHAMENTO * 100 + VALORP_FECHAMENTO FROM CAIXA"),
              320.0 * 1000000 + 31850 + 80);
    const pos::TFechamentoGravado g = r.FechamentoGravado();
    EXPECT_TRUE(g.Existe);
    EXPECT_EQ(g.Esperado.Dinheiro, 320.0);
    EXPECT_EQ(g.Contado.Pix, 80.0);
    EXPECT_FALSE(TServicoResumoCaixa(sessao, 8, 1).FechamentoGravado().Existe);
}

// The printout's lists: withdrawals of the whole batch, supplies by history without the opening
// (stored with a trailing blank) or a sale's money, receipts by kind, and the closing figures.
TEST_F(ResumoCaixa, ThePrintoutSortsTheBatchMovementsAndSumsTheClosing) {
    // The last two values are user and sale. Row 6 belongs to sale 1 and stays out of the
    // supplies; row 7 is user 2's and still counts, because withdrawals are taken by batch and not
    // by user.
    const char* movimentos[] = {"(4, 'SUPRIMENTO', 25, 0, 1, 0)", "(5, 'TROCO INICIAL', 10, 0, 1, 0)",
                                "(6, 'VENDA 1', 200, 0, 1, 1)", "(7, 'SANGRIA ANA', 0, 5, 2, 0)"};
    for (const char* m : movimentos)
        Exec(QStringLiteral(
                 "INSERT INTO CONTAS_MOVIMENTO (CODIGO, HISTORICO, ENTRADA, SAIDA, ID_USUARIO, FKVENDA, "
                 "DATA, LOTE) VALUES %1")
                 .arg(QString::fromLatin1(m).replace(")", ", CURRENT_DATE, 7)")));
    // The values are code, user, form and amount. Receipts do follow the user, so user 2's 99 is
    // left out and the total is 40 + 15 + 7 = 62; the one without a form is listed as OUTROS.
    const char* recebimentos[] = {"(1, 1, 5, 40)", "(2, 1, 6, 15)", "(3, 1, NULL, 7)", "(4, 2, 5, 99)"};
    for (const char* r : recebimentos)
        Exec(QStringLiteral("INSERT INTO CRRECEBIMENTO (CODIGO, FKUSUARIO, FK_FORMA_PGTO, VALOR_RECEBIDO, "
                            "ID_SUBCAIXA) VALUES %1")
                 .arg(QString::fromLatin1(r).replace(")", ", 7)")));
    TServicoResumoCaixa r = Resumo();
    r.RefazResumo(3);
    const pos::TImpressaoResumo imp = r.Impressao();
    const auto texto = [](const QList<pos::TValorResumo>& l) {
        QStringList t;
        for (const auto& v : l)
            t << QStringLiteral("%1=%2").arg(v.Descricao).arg(v.Valor);
        return t;
    };
    EXPECT_EQ(texto(imp.Sangrias), (QStringList{"SANGRIA BANCO=30", "SANGRIA ANA=5"}));
    EXPECT_EQ(imp.TotalSangrias, r.Sangrias());
    EXPECT_EQ(texto(imp.Suprimentos), (QStringList{"SUPRIMENTO=75", "TROCO INICIAL=10"}));
    EXPECT_EQ(texto(imp.RecebimentosPorTipo), (QStringList{"DINHEIRO=40", "OUTROS=7", "PIX=15"}));
    EXPECT_EQ(imp.Recebimentos.size(), 3);
    EXPECT_EQ(imp.TotalRecebimentos, 62.0);
    // unlike the stored lines, the forms count form 9 and a line with a total but no value
    EXPECT_EQ(texto(imp.Formas), (QStringList{"DINHEIRO=209", "PIX=80", "TROCA=15"}));
    EXPECT_EQ(imp.TotalFormas, 304.0);
    EXPECT_EQ(imp.Abertura, 100.0);

    // cash: opening 100, supplies 85, cash receipt 40, cash sales 200, less the 35 withdrawn
    const pos::TSomasFechamento m = TServicoResumoCaixa::Somas({315.5, 0, 0, 80, 0}, imp.Entrada, 35);
    // The sales part is the stored 200, not the 209 of the forms list. PIX expects 80 sold + 15
    // received, and the 7 without a form enters no kind, so the total is 390 + 95 = 485.
    // Differences are counted minus expected: a shortage is negative.
    EXPECT_EQ(m.Esperado.Dinheiro, 390.0);
    EXPECT_EQ(m.Esperado.Pix, 95.0);
    EXPECT_EQ(m.Diferenca.Dinheiro, -74.5);
    EXPECT_EQ(m.Diferenca.Pix, -15.0);
    EXPECT_EQ(m.TotalContado, 395.5);
    EXPECT_EQ(m.TotalEsperado, 485.0);
    EXPECT_EQ(m.TotalDiferenca, -89.5);
    const pos::TSomasFechamento c = TServicoResumoCaixa::Somas({0, 10.1, 20.2, 0, 0}, {0, 5, 7}, 0);
    EXPECT_DOUBLE_EQ(c.CartoesContado, 30.3);
    EXPECT_DOUBLE_EQ(c.CartoesEsperado, 12);
    EXPECT_DOUBLE_EQ(c.CartoesDiferenca, 18.3);

    // CaixaAberto does more than read: besides returning login and opening date it fills the empty
    // DATA_FECHAMENTO with today, as the query below shows.
    Exec("UPDATE CONTAS SET DATA_ABERTURA = '2026-01-05', DATA_FECHAMENTO = NULL WHERE CODIGO = 3");
    const pos::TCaixaAbertoResumo a = r.CaixaAberto(1);
    EXPECT_TRUE(a.Existe);
    EXPECT_EQ(a.Login, "ANA");
    EXPECT_EQ(a.Abertura, QDate(2026, 1, 5));
    EXPECT_EQ(Sql("SELECT DATA_FECHAMENTO FROM CONTAS WHERE CODIGO = 3").toDate(), QDate::currentDate());
    EXPECT_FALSE(r.CaixaAberto(2).Existe);
}

// Halves round away from zero on the decimal value shown: 0,575 is 0,58 and a difference of
// 1,255 is 1,26, where the binary values (0,57499..., 125,4999... centavos) gave one less.
TEST(ResumoCaixaSomas, HalvesRoundByTheLibraryRule) {
    pos::TEntradaResumo e;
    e.Dinheiro = 0.575;
    e.Credito = 1.005;
    const pos::TSomasFechamento s = TServicoResumoCaixa::Somas({0.58, 0, 0, 1.255, 0}, e, 0);
    EXPECT_DOUBLE_EQ(s.Esperado.Dinheiro, 0.58);
    EXPECT_DOUBLE_EQ(s.Esperado.Credito, 1.01);
    // The expected value is rounded before the difference is taken: 0.58 - 0.58 = 0, where the raw
    // 0.58 - 0.575 = 0.005 would show as 0.01.
    EXPECT_DOUBLE_EQ(s.Diferenca.Dinheiro, 0);
    EXPECT_DOUBLE_EQ(s.Diferenca.Pix, 1.26);
    EXPECT_DOUBLE_EQ(s.CartoesEsperado, 1.01);
    // Totals add the rounded parts, 0.58 + 1.01 = 1.59, where the raw values make 1.58. The
    // difference agrees with them: 0 - 1.01 + 1.26 = 0.25.
    EXPECT_DOUBLE_EQ(s.TotalEsperado, 1.59);
    EXPECT_DOUBLE_EQ(s.TotalDiferenca, 0.25);
}

TEST_F(ResumoCaixa, TheTillCloseStoresEverythingOrNothing) {
    Exec("INSERT INTO CAIXA (EMPRESA, CODIGO, FKVENDA, ENTRADA) VALUES (1, 1, 77, 5)"); // the open sale's
                                                                                        // money
    Exec("CREATE EXCEPTION E_CONTA 'conta presa'");
    // From here each update of a CONTAS row fails, so the closing cannot mark the till as closed.
    Exec("CREATE TRIGGER T_CONTA FOR CONTAS BEFORE UPDATE AS BEGIN EXCEPTION E_CONTA; END");
    TServicoResumoCaixa r = Resumo();
    EXPECT_THROW(r.Finaliza({320, 0, 0, 80, 0}, 3, "CAIXA 3", "ANA", 77), Exception);
    // The failure undoes the rest as well: no summary line is left, and the row of sale 77 is
    // still the only one in the cash book.
    EXPECT_EQ(Linhas("RESUMO_CAIXA"), 0);
    EXPECT_EQ(Linhas("CAIXA"), 1);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM CONTAS WHERE CODIGO = 3").toString(), "A");

    Exec("DROP TRIGGER T_CONTA");
    // RefazResumo is not called in this test, so the five A lines come from Finaliza itself. The
    // till ends with situation F and batch 0, and the rows of the sale passed as last argument
    // leave the cash book.
    r.Finaliza({320, 0, 0, 80, 0}, 3, "CAIXA 3", "ANA", 77);
    EXPECT_EQ(Sql("SELECT SITUACAO || LOTE FROM CONTAS WHERE CODIGO = 3").toString(), "F0");
    EXPECT_EQ(N("SELECT COUNT(*) FROM RESUMO_CAIXA WHERE FLAG = 'A'"), 5.0);
    EXPECT_EQ(N("SELECT COUNT(*) FROM CAIXA WHERE FKVENDA = 77"), 0.0);
    EXPECT_EQ(N("SELECT COUNT(*) FROM CAIXA WHERE RLOTE = 7"), 1.0);
}

// A sale of 154,95 paid with 170,00 in cash gives 15,05 back: the drawer, the closing and its
// cash-book entry hold 154,95 of it. A second conclusion without change clears the first one's.
TEST_F(ResumoCaixa, OTrocoDevolvidoNaoContaComoDinheiroRecebido) {
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, FK_USUARIO, LOTE, SITUACAO, TOTAL, SUBTOTAL) VALUES (2, 1, 7, "
         "'X', 154.95, 154.95)");
    pos::TServicoFechaVenda f(sessao);
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, TROCO, FEZ_TEF) VALUES "
         "(10, 2, 5, 'D', 0, 0, 'N')");
    // This is the CODIGO of the payment line, not of its form, which is 5.
    const int dinheiro = 10;
    // 160 leaves 5.05 of change, which the exact 154.95 must then clear: if it stayed on the line,
    // it would add 5050 to the number read next.
    f.LancaValor(dinheiro, 160);
    f.ConferePagamento(2);
    f.LancaValor(dinheiro, 154.95);
    f.ConferePagamento(2);
    EXPECT_DOUBLE_EQ(
        N(QStringLiteral("SELECT TROCO * 1000 + TOTAL FROM VENDAS_FPG WHERE CODIGO = %1").arg(dinheiro)),
        154.95);
    f.LancaValor(dinheiro, 170);
    f.ConferePagamento(2);
    EXPECT_DOUBLE_EQ(N("SELECT TROCO FROM VENDAS_MASTER WHERE CODIGO = 2"), 15.05);
    // The line's TOTAL, which the sales reports sum, is what stayed in the drawer.
    EXPECT_DOUBLE_EQ(N("SELECT TOTAL FROM VENDAS_FPG WHERE CODIGO = 10"), 154.95);
    // The sale must be finished before the summary is asked, since unfinished payment lines do not
    // count.
    pos::TServicoFinalizaVenda(sessao, 7).FinalizaVenda(2, "N");

    TServicoResumoCaixa r = Resumo();
    double vendasDinheiro = 0;
    for (const auto& l : r.Linhas())
        if (l.Historico == "DINHEIRO") vendasDinheiro = l.Entrada;
    EXPECT_DOUBLE_EQ(vendasDinheiro, 200 + 154.95);
    // The count equals the expected 320 + 154.95, so the expected and the closing column of the
    // cash book both hold 474.95.
    r.Finaliza({474.95, 0, 0, 80, 0}, 3, "CAIXA 3", "ANA");
    EXPECT_DOUBLE_EQ(r.Esperado().Dinheiro, 320 + 154.95);
    EXPECT_DOUBLE_EQ(N("SELECT ENTRADA FROM CAIXA WHERE RLOTE = 7"), 474.95);
    EXPECT_DOUBLE_EQ(N("SELECT RVALOR_FECHAMENTO FROM CAIXA WHERE RLOTE = 7"), 474.95);
}

} // namespace

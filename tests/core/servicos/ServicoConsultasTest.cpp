/*
 * Exercises small lookups of the query and cash services against rows that each test inserts
 * itself. Most tests pair a hit with a miss, because callers get an empty text, zero or a closed
 * till instead of an error when no row matches. The later tests also cover writing: the message
 * queue, and settlement entries that stay inside the transaction of the caller. The tests share
 * the session and connection of the fixture, so the direct SQL checks can see what the services
 * wrote.
 */
#include "core/ServicoConsultas.h"
#include "ServicoFixture.h"
#include "finance/ServicoCaixa.h"
#include "support/QtPrinters.h"

#include <QDate>

using namespace qelt;

namespace {

class ServicoConsultas : public ServicoFixture {
protected:
    // A new service for each call, so a test cannot lean on state left in the object by an earlier
    // call.
    core::TServicoConsultas Consultas() { return core::TServicoConsultas(sessao); }
    finance::TServicoCaixa Caixa() { return finance::TServicoCaixa(sessao); }
};

} // namespace

TEST_F(ServicoConsultas, OneStatementLookupsAnswerEmptyOrZeroWithoutARow) {
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, EMAIL1, IE, ENDERECO, NUMERO, BAIRRO) VALUES (3, 'ANA', "
         "'ana@x.com', "
         "'', '', '', '')");
    Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, CODBARRA) VALUES (8, 'CAFE', '789')");
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, TIPO) VALUES (4, 'C')");
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, TIPO) VALUES (2, 'C')");
    const core::TServicoConsultas c = Consultas();
    EXPECT_EQ(c.PegaNomePessoa(3), "ANA");
    EXPECT_EQ(c.PegaNomePessoa(99), "");
    EXPECT_EQ(c.buscaemailPessoa(3), "ana@x.com");
    // The city name is matched with its accents: "SÃO PAULO" finds its code, while "SAO PAULO"
    // gives 0.
    EXPECT_EQ(c.BuscaCodigoIbge(QString::fromUtf8("SÃO PAULO"), "SP"), 3550308);
    EXPECT_EQ(c.BuscaCodigoIbge("SAO PAULO", "SP"), 0);
    EXPECT_EQ(c.BuscaDescricaoProduto(8), "CAFE");
    EXPECT_EQ(c.BuscaDescricaoProdutoBarra("789"), "CAFE");
    EXPECT_EQ(c.CodigoBarra_Aux("789"), 8);
    EXPECT_EQ(c.CodigoBarra_Aux("000"), 0);
    // Forms 4 and 2 both have TIPO 'C', so the test asks just for a code other than zero and does
    // not fix which one wins.
    EXPECT_NE(c.buscafpg("C"), 0);
    EXPECT_EQ(c.buscafpg("X"), 0);
}

TEST_F(ServicoConsultas, SaleItemCountAndNfceState) {
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, QTD) VALUES (1, 5, 2.5)");
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, QTD) VALUES (2, 5, 1)");
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, QTD) VALUES (3, 6, 9)");
    EXPECT_EQ(Consultas().somaritem(5), 4); // 3.5 as a whole number
    // A sale with no items adds up to 0, not to a null or an error.
    EXPECT_EQ(Consultas().somaritem(7), 0);
    Exec("INSERT INTO NFCE_MASTER (CODIGO, FK_VENDA, NUMERO, SITUACAO) VALUES (1, 5, 10, 'O')");
    Exec("INSERT INTO NFCE_MASTER (CODIGO, FK_VENDA, NUMERO, SITUACAO) VALUES (2, 6, 11, 'G')");
    Exec("INSERT INTO NFCE_MASTER (CODIGO, FK_VENDA, NUMERO, SITUACAO) VALUES (3, 7, 12, 'T')");
    EXPECT_FALSE(Consultas().checanfce(5)); // only offline
    EXPECT_FALSE(Consultas().checanfce(6)); // only recorded
    // State 'T' counts as an issued NFC-e here, unlike 'O' and 'G'. Sale 8 below has no document
    // at all and answers false too.
    EXPECT_TRUE(Consultas().checanfce(7));
    EXPECT_FALSE(Consultas().checanfce(8));
}

TEST_F(ServicoConsultas, IcmsRateReadsTheDestinationColumn) {
    // The destinations PI and TO live in columns P_I and T_O, so the state code cannot always be
    // used as the column name. Three different rates show which column was read.
    Exec("UPDATE TABELA_ICMS SET SP = 12, P_I = 7, T_O = 4 WHERE ORIGEM = 'SE'");
    Exec("DELETE FROM TABELA_ICMS WHERE ORIGEM = 'AC'");
    EXPECT_DOUBLE_EQ(Consultas().BuscaIcms("SE", "PI"), 7);
    EXPECT_DOUBLE_EQ(Consultas().BuscaIcms("SE", "TO"), 4);
    EXPECT_DOUBLE_EQ(Consultas().BuscaIcms("SE", "SP"), 12);
    // The origin row was deleted above, and a missing origin means a rate of 0. A missing
    // destination is an error instead.
    EXPECT_DOUBLE_EQ(Consultas().BuscaIcms("AC", "SP"), 0);
    // a destination without a column: the missing field, and nothing else reaches the text
    EXPECT_THROW(Consultas().BuscaIcms("SE", "XX"), std::exception);
    EXPECT_THROW(Consultas().BuscaIcms("SE", "SP FROM RDB$DATABASE --"), std::exception);
}

TEST_F(ServicoConsultas, MessageQueueRow) {
    core::InsereMensagemZap(sessao, 7,
                            {"", "(79) 99876-5432", "Sua nota", "Obrigado", "ANA", "LOJA", "NFC-e"});
    core::InsereMensagemZap(sessao, 8, {"/tmp/n.pdf", "79 3211-0000", "Texto", "", "", "LOJA", ""});
    data::TQuery q(conn.get());
    q.SetSQL("SELECT * FROM MENSAGEM_ZAP ORDER BY CODIGO");
    q.Open();
    // Reads from the row the query stands on, so the same lambda serves the second message after
    // Next.
    const auto t = [&q](const char* c) { return q.FieldByName(QLatin1String(c)).AsString(); };
    EXPECT_EQ(t("FONE"), "5579998765432@c.us");
    EXPECT_EQ(t("STATUS"), "PENDENTES");
    EXPECT_EQ(t("MENSAGEM") + "|" + t("MENSAGEM_PADRAO") + "|" + t("NOME") + "|" + t("EMPRESA") + "|" +
                  t("ORIGEM"),
              "Sua nota|Obrigado|ANA|LOJA|NFC-e");
    EXPECT_EQ(t("ANEXO") + "|" + t("CAMINHO_ANEXO"), "|"); // no attachment: both empty
    EXPECT_EQ(q.FieldByName("DATA").AsDate(), QDate::currentDate());
    EXPECT_FALSE(q.FieldByName("HORA").IsNull());
    q.Next();
    // The one path given is stored in both attachment columns.
    EXPECT_EQ(t("ANEXO") + "|" + t("CAMINHO_ANEXO"), "/tmp/n.pdf|/tmp/n.pdf");
    EXPECT_EQ(t("FONE"), "557932110000@c.us");
}

TEST_F(ServicoConsultas, SalePaymentKindsAndShortcuts) {
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, TIPO, VALOR) VALUES (1, 5, 'D', 10.5)");
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, TIPO, VALOR) VALUES (2, 5, 'D', 4.5)");
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, TIPO, VALOR) VALUES (3, 5, 'D', -3)");
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, TIPO, VALOR) VALUES (4, 5, 'C', 0)");
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, TIPO, VALOR) VALUES (5, 5, 'P', -1)");
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, TIPO, VALOR) VALUES (6, 6, 'D', 99)");
    // 10.5 + 4.5 = 15: the negative row is left out, otherwise the sum would be 12, and the 99
    // belongs to sale 6.
    EXPECT_DOUBLE_EQ(Caixa().BuscaValor(5, "D"), 15);
    EXPECT_DOUBLE_EQ(Caixa().BuscaValor(5, "C"), 0); // only zero
    EXPECT_DOUBLE_EQ(Caixa().BuscaValor(5, "P"), 0); // only negative
    EXPECT_DOUBLE_EQ(Caixa().BuscaValor(7, "D"), 0);

    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, ATALHO) VALUES (3, 'B')");
    // Inside an SQL literal a quote is doubled, so the four quotes store a single one.
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, ATALHO) VALUES (4, '''')");
    EXPECT_EQ(Caixa().GetIdFormaForAtalho("B"), 3);
    EXPECT_EQ(Caixa().GetIdFormaForAtalho("'"), 4); // a quote key is a key like any other
    EXPECT_EQ(Caixa().GetIdFormaForAtalho("Z"), 0);
}

TEST_F(ServicoConsultas, InstalmentLine) {
    // The locale is passed explicitly, so dates and decimal commas do not depend on the machine
    // running the test.
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    EXPECT_EQ(Caixa().GetParcelas(5, br), "");
    Exec("INSERT INTO CRECEBER (CODIGO, FK_VENDA, DTVENCIMENTO, VALOR) VALUES (1, 5, '2024-03-01', 10.5)");
    Exec("INSERT INTO CRECEBER (CODIGO, FK_VENDA, DTVENCIMENTO, VALOR) VALUES (2, 5, '2024-04-01', 1200)");
    Exec("INSERT INTO CRECEBER (CODIGO, FK_VENDA, DTVENCIMENTO, VALOR) VALUES (3, 6, '2024-04-01', 7)");
    // Each instalment adds a space, the due date, a space and the value, so the line starts with a
    // space. Thousands are not grouped: 1200 becomes "1200,00".
    EXPECT_EQ(Caixa().GetParcelas(5, br), " 01/03/2024 10,50 01/04/2024 1200,00");
    EXPECT_EQ(Caixa().GetParcelas(6, br), " 01/04/2024 7,00");
}

// Loading an unknown till must still give a usable answer: number 0, situation "F" and today's
// date. The three tills below then vary the situation, the kind and the period one against
// another.
TEST_F(ServicoConsultas, TillLoading) {
    const finance::TCaixaCarregado nenhum = Caixa().CarregaCaixa(99);
    EXPECT_EQ(nenhum.idCaixa, 0);
    EXPECT_EQ(nenhum.vSitCaixa, "F");
    EXPECT_EQ(nenhum.vDataCaixa, QDate::currentDate());
    EXPECT_FALSE(nenhum.Aberto());

    Exec("INSERT INTO CAIXA_PERIODO (CODIGO, DATA_ABERTURA) VALUES (4, '2024-02-10')");
    Exec("INSERT INTO CAIXA (EMPRESA, CODIGO, DESCRICAO, SITUACAO, TIPO, ID_CAIXA_PERIODO) VALUES (1, 2, 'CX "
         "2', 'A', "
         "'N', 4)");
    Exec("INSERT INTO CAIXA (EMPRESA, CODIGO, DESCRICAO, SITUACAO, TIPO, ID_CAIXA_PERIODO) VALUES (1, 3, 'CX "
         "3', 'F', "
         "'C', 4)");
    Exec("INSERT INTO CAIXA (EMPRESA, CODIGO, DESCRICAO, SITUACAO, TIPO) VALUES (1, 5, 'CX 5', 'F', 'N')");
    const finance::TCaixaCarregado aberto = Caixa().CarregaCaixa(2);
    EXPECT_TRUE(aberto.Aberto());
    EXPECT_EQ(aberto.idPeriodo, 4);
    // Lote is the till's own number, 2, while the period is 4. The date below is the period's
    // opening date, not today.
    EXPECT_EQ(aberto.Lote, 2);
    EXPECT_EQ(aberto.vDescCaixa, "CX 2");
    EXPECT_EQ(aberto.vDataCaixa, QDate(2024, 2, 10));
    const finance::TCaixaCarregado sempre = Caixa().CarregaCaixa(3); // kind "C": always open, today
    // Till 3 is stored as 'F' with the same period 4, yet its kind overrides both the situation
    // and the period's date.
    EXPECT_TRUE(sempre.Aberto());
    EXPECT_EQ(sempre.vDataCaixa, QDate::currentDate());
    const finance::TCaixaCarregado fechado = Caixa().CarregaCaixa(5);
    EXPECT_FALSE(fechado.Aberto());
    // Till 5 has a null period, which loads as 0.
    EXPECT_EQ(fechado.idPeriodo, 0);
}

TEST_F(ServicoConsultas, SettlementEntryJoinsTheCallersTransaction) {
    {
        // Destroyed without a commit, the guard rolls back at the end of the block, taking the
        // inserted entry along.
        data::TTransactionGuard desiste(*conn);
        Caixa().InsereCaixa(40, 1, 9, 7, 1, 1, "RE", "1", "REC.9", "ANA", "0", "C", 25.5);
        // The same connection sees its own uncommitted row, so the entry really was written before
        // it is undone.
        EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA WHERE CODIGO = 40").toInt(), 1);
    } // the caller gave up: nothing stays
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA").toInt(), 0);

    // No guard this time: the insert leaves a transaction open and must not commit it, or the
    // caller could not undo the settlement as a whole.
    Caixa().InsereCaixa(41, 1, 9, 7, 1, 3, "RE", "1", "REC.9", "ANA", "0", "C", 25.5);
    EXPECT_TRUE(conn->InTransaction()); // open until the caller commits
    conn->CommitRetaining();
    // Belongs to receivable 8, so that LimpaCaixa(9) below has a row it must spare.
    Caixa().InsereCaixa(42, 1, 8, 7, 1, 3, "RE", "1", "REC.8", "BIA", "0", "C", 3);
    conn->CommitRetaining();
    data::TQuery q(conn.get());
    q.SetSQL("SELECT * FROM CAIXA WHERE CODIGO = 41");
    q.Open();
    const auto t = [&q](const char* c) { return q.FieldByName(QLatin1String(c)).AsString(); };
    // The joined text fixes the order of the neighbouring integer arguments: 9 is the receivable,
    // 7 the plan, 1 the account and 3 the user. Swapping two of them would still compile.
    EXPECT_EQ(t("EMPRESA") + "|" + t("FKRECEBER") + "|" + t("FKPLANO") + "|" + t("FKCONTA") + "|" +
                  t("ID_USUARIO") + "|" + t("TIPO_MOVIMENTO") + "|" + t("FPG") + "|" + t("DOC") + "|" +
                  t("HISTORICO") + "|" + t("TRANSFERENCIA") + "|" + t("ECARTAO"),
              "1|9|7|1|3|RE|1|REC.9|ANA|0|C");
    EXPECT_DOUBLE_EQ(q.FieldByName("ENTRADA").AsFloat(), 25.5);
    EXPECT_DOUBLE_EQ(q.FieldByName("SAIDA").AsFloat(), 0);
    EXPECT_EQ(q.FieldByName("EMISSAO").AsDate(), QDate::currentDate());
    EXPECT_EQ(q.FieldByName("DT_CADASTRO").AsDate(), QDate::currentDate());
    EXPECT_FALSE(q.FieldByName("HORA_EMISSAO").IsNull());

    Caixa().LimpaCaixa(9);
    // LIST joins the remaining codes into one text, so "42" shows both that 41 is gone and that
    // nothing else stayed.
    EXPECT_EQ(Sql("SELECT LIST(CODIGO) FROM CAIXA").toString(), "42");
}

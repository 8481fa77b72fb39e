/*
 * Checks how a sale becomes an NF-e by running the service on seeded tables and reading the rows
 * back with SQL. The note is made in two steps, first its header and then the import of the sale,
 * in that order because the import needs the code the first step returns. From there the tests
 * compare, finalise or discard the note. State passes between service objects through the tables,
 * so a discarded attempt has to leave them as they were.
 */
#include "VendaFixture.h"
#include "nfe/ServicoNFe.h"
#include "pos/fiscal/ServicoNFeVenda.h"

using namespace qelt;
using pos::TServicoNFeVenda;

namespace {

// Sale 1 of customer 9: 3 x ARROZ at 10,00 and 1 x FEIJAO at 5,00 with a sale discount of
// 2,00 and two receivables of 10,00; company 1 numbers its NF-e of series 1, where the
// highest is 40 (another company's series 1 goes up to 90, this company's series 2 to 70).
class NFeVenda : public VendaFixture {
protected:
    void SetUp() override {
        // The base runs first: the UPDATEs below have no WHERE and change just the rows that
        // already exist, and products 10 and 11 of the sale are not inserted here.
        VendaFixture::SetUp();
        Exec("UPDATE EMPRESA SET UF='PA', NFE_SERIE=1, N_INICIAL_NFE=1, USAR_NUMERO_INICIAL='N', CRT=3, "
             "PUXA_CFOP_PRODUTO='N'");
        Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, ATIVO) VALUES (5102, 'VENDA', 'S')");
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, UF, CNPJ, CLI, IE, ENDERECO, NUMERO, BAIRRO) VALUES (9, "
             "'JOAO', "
             "'PA', '529.982.247-25', 'S', 'ISENTO', 'R', '1', 'B')");
        Exec("UPDATE PRODUTO SET ATIVO='S'");
        // 35 less the discount of 2 gives 33. SITUACAO 'X' is a marker: a finalised sale reads
        // 'F', and one whose note was discarded must still read 'X'.
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, ID_CLIENTE, FK_VENDEDOR, SUBTOTAL, DESCONTO, TOTAL, "
             "SITUACAO) "
             "VALUES (1, 9, 7, 35, 2, 33, 'X')");
        Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, TOTAL) VALUES "
             "(1, 1, 1, 10, 3, 10, 30)");
        Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, TOTAL) VALUES "
             "(2, 1, 2, 11, 1, 5, 5)");
        for (int i : {1, 2})
            Exec(QStringLiteral(
                     "INSERT INTO CRECEBER (CODIGO, FK_VENDA, VALOR, SITUACAO) VALUES (%1, 1, 10, 'A')")
                     .arg(i));
        // Belongs to sale 2. If the import did not filter by sale, the count of linked receivables
        // would be 3 and this 99 would come off the cash amount.
        Exec("INSERT INTO CRECEBER (CODIGO, FK_VENDA, VALOR, SITUACAO) VALUES (3, 2, 99, 'A')");
        // The next number has to be 41. Ignoring the company would give 91, and ignoring the
        // series 71.
        Exec("INSERT INTO NFE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO) VALUES (500, 1, '1', 40, "
             "'2')");
        Exec("INSERT INTO NFE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO) VALUES (501, 2, '1', 90, "
             "'2')");
        Exec("INSERT INTO NFE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO) VALUES (502, 1, '2', 70, "
             "'2')");
    }
    // Builds a new service on each call, so a test that calls S() twice shares nothing between the
    // calls but the session and its tables.
    TServicoNFeVenda S() { return TServicoNFeVenda(sessao, 3); }
    int Gera() {
        auto s = S();
        const int nfe = s.GeraNFeVenda(1);
        // The last argument picks the form the import works for: false is the older one, true the
        // new one, and they differ for an item without a product.
        s.ImportaVendaNFe(nfe, 1, false);
        return nfe;
    }
};

TEST_F(NFeVenda, CopiaAVendaNumeradaPorEmpresaESerie) {
    const int nfe = Gera();
    // In SQL a NULL operand makes the whole || chain NULL, so one unfilled column is enough to
    // fail the comparison.
    EXPECT_EQ(
        Sql(QStringLiteral("SELECT NUMERO || '|' || SERIE || '|' || MODELO || '|' || SITUACAO || '|' || "
                           "FKVENDA || '|' || ID_CLIENTE || '|' || FK_VENDEDOR || '|' || IMPORTOU || '|' || "
                           "CONSUMIDOR_FINAL || '|' || NOME FROM NFE_MASTER WHERE CODIGO=%1")
                .arg(nfe))
            .toString(),
        "41|1|55|1|1|9|7|S|S|JOAO");
    EXPECT_DOUBLE_EQ(N(QStringLiteral("SELECT DESCONTO FROM NFE_MASTER WHERE CODIGO=%1").arg(nfe)), 2);
    // The inner ORDER BY gives LIST its item order, and the CAST fixes two decimals, so 30 reads
    // as 30.00.
    EXPECT_EQ(
        Sql(QStringLiteral("SELECT LIST(ITEM || ':' || ID_PRODUTO || ':' || DESCRICAO || ':' || "
                           "CAST(TOTAL AS NUMERIC(10,2)) || ':' || EVENDA || ':' || COD_BARRA, ',') FROM "
                           "(SELECT * FROM NFE_DETALHE WHERE FKNFE=%1 ORDER BY ITEM)")
                .arg(nfe))
            .toString(),
        "1:10:ARROZ 5KG:30.00:S:7891000000101,2:11:FEIJAO:5.00:S:7891000000118");
    // The sale's receivables carry the note, and the cash amount is what they leave of it.
    EXPECT_EQ(N(QStringLiteral("SELECT COUNT(*) FROM CRECEBER WHERE FK_NFE=%1").arg(nfe)), 2);
    const double total = N(QStringLiteral("SELECT TOTAL FROM NFE_MASTER WHERE CODIGO=%1").arg(nfe));
    // Rules out an empty total, with which the next check could pass on a meaningless negative
    // amount. The 20 there is the two receivables of 10.
    EXPECT_GT(total, 0);
    EXPECT_DOUBLE_EQ(N(QStringLiteral("SELECT DINHEIRO FROM NFE_MASTER WHERE CODIGO=%1").arg(nfe)),
                     total - 20);
}

TEST_F(NFeVenda, TransmitidaFinalizaAVendaComANota) {
    const int nfe = Gera();
    EXPECT_FALSE(S().Transmitida(nfe));
    // Stands for the transmission: a new note has SITUACAO '1' and counts as not transmitted until
    // it reads '2'.
    Exec(QStringLiteral("UPDATE NFE_MASTER SET SITUACAO='2' WHERE CODIGO=%1").arg(nfe));
    ASSERT_TRUE(S().Transmitida(nfe));
    S().FinalizaComNFe(1, nfe);
    EXPECT_EQ(Sql("SELECT SITUACAO || FLAG_NFCE || FK_NFE FROM VENDAS_MASTER WHERE CODIGO=1").toString(),
              "FN" + QString::number(nfe));
}

TEST_F(NFeVenda, TentativaNaoTransmitidaNaoDeixaNada) {
    const int nfe = Gera();
    S().DescartaNFeVenda(nfe);
    EXPECT_EQ(N(QStringLiteral("SELECT COUNT(*) FROM NFE_MASTER WHERE CODIGO=%1").arg(nfe)), 0);
    EXPECT_EQ(N(QStringLiteral("SELECT COUNT(*) FROM NFE_DETALHE WHERE FKNFE=%1").arg(nfe)), 0);
    // Covers the whole table: discarding unlinks the receivables from the note, since they belong
    // to the sale.
    EXPECT_EQ(N("SELECT COUNT(*) FROM CRECEBER WHERE FK_NFE IS NOT NULL"), 0);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO=1").toString(), "X");
    // The next attempt draws the same number again: nothing of the first one is left.
    EXPECT_EQ(N(QStringLiteral("SELECT NUMERO FROM NFE_MASTER WHERE CODIGO=%1").arg(Gera())), 41);
}

// An item typed into the sale's note in the older form moves stock and discarding the
// attempt gives it back, each move with its journal row: the stock card agrees.
TEST_F(NFeVenda, ItemDigitadoEDescarteMovemEstoqueEFichaJuntos) {
    Exec("UPDATE VENDAS_PARAMETROS SET GERA_FI_ES='S'");
    // The 50 is also the opening balance written into the journal query below; change both
    // together.
    Exec("UPDATE PRODUTO SET QTD_ATUAL=50");
    Exec("DELETE FROM ACERTA_ESTOQUE");
    // Compares the stored balance with one rebuilt from the journal as 50 plus entries less exits:
    // after an exit of 4 both must be 46. COALESCE covers the first call, where the journal has no
    // rows and SUM gives NULL.
    auto confere = [&](double esperado) {
        EXPECT_DOUBLE_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO=11"), esperado);
        EXPECT_DOUBLE_EQ(N("SELECT 50 + COALESCE(SUM(IIF(E_S='E', QTD_A, -QTD_A)), 0) FROM ACERTA_ESTOQUE "
                           "WHERE FKPRODUTO=11"),
                         esperado);
    };
    const int nfe = Gera();
    confere(50); // the sale's own items moved its stock already
    nfe::TServicoNFe s(sessao, nfe::TFormaNFe::Antiga);
    nfe::TLinhaNFe n = s.AbreNota(nfe);
    nfe::TLinhaNFe item;
    item.Set("ID_PRODUTO", 11);
    item.Set("QTD", 4);
    item.Set("PRECO", 5.0);
    s.InsereItem(n, item);
    confere(46);
    S().DescartaNFeVenda(nfe);
    confere(50);
    // Lists the whole journal, not just product 11, so it also shows that the import and the
    // discard wrote nothing for the sale's own items.
    EXPECT_EQ(Sql("SELECT LIST(E_S || QTD_A || ' ' || TRANSACAO, ',') FROM (SELECT * FROM ACERTA_ESTOQUE "
                  "ORDER BY CODIGO)")
                  .toString(),
              "S4.000 NF-E 41,E4.000 NF-E 41 DESCARTADA");
}

TEST_F(NFeVenda, ItemSemProdutoLevaOTextoDaVendaSoNaTela20) {
    // The text sits on the sale line itself, in PRODUTO. The older form leaves the note's
    // description empty or NULL, which COALESCE reads alike; the new form copies the text.
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, PRODUTO, QTD, PRECO, TOTAL) VALUES "
         "(3, 1, 3, 99, 'AVULSO', 1, 2, 2)");
    for (const bool novo : {false, true}) {
        auto s = S();
        const int nfe = s.GeraNFeVenda(1);
        s.ImportaVendaNFe(nfe, 1, novo);
        EXPECT_EQ(
            Sql(QStringLiteral("SELECT COALESCE(DESCRICAO, '') FROM NFE_DETALHE WHERE FKNFE=%1 AND ITEM=3")
                    .arg(nfe))
                .toString(),
            novo ? "AVULSO" : "")
            << novo;
        // The second pass imports the same sale, so the first note has to go before it.
        s.DescartaNFeVenda(nfe);
    }
}

} // namespace

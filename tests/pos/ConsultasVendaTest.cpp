/*
 * Runs the sale lookup service against seeded tables, covering sellers, customers, price checks
 * and the detailed product search. SetUp adds sellers and people on top of the base fixture, and
 * the tests compare the returned codes or descriptions in order. Some tests update rows between
 * calls, so where an Exec stands decides what the next lookup sees.
 */
#include "VendaFixture.h"
#include "pos/venda/ServicoConsultasVenda.h"

using namespace qelt;
using pos::TServicoConsultasVenda;

namespace {

class ConsultasVenda : public VendaFixture {
protected:
    void SetUp() override {
        VendaFixture::SetUp();
        for (const char* v :
             {"(1, 'JOANA', 'S')", "(2, 'JOSE', 'N')", "(3, 'MARIA', 'S')", "(4, 'JOAO', 'S')"})
            Exec(QStringLiteral("INSERT INTO VENDEDORES (CODIGO, NOME, ATIVO) VALUES %1").arg(v));
        // Rows 23, 24 and 25 each break one condition: another company, inactive, not a customer.
        // The doubled quote in O''BRIEN is SQL escaping and stores one quote.
        const char* pessoas[] = {
            "(21, 1, 'JOAO DA SILVA', 'BA', 'S', 'S')", "(22, 1, 'ANA O''BRIEN', 'SP', 'S', 'S')",
            "(23, 2, 'JOSE OUTRA LOJA', 'BA', 'S', 'S')", "(24, 1, 'JORGE INATIVO', 'BA', 'S', 'N')",
            "(25, 1, 'JOVINO FORNECEDOR', 'BA', 'N', 'S')"};
        // The replace fills IE, ENDERECO, NUMERO and BAIRRO with empty strings. It acts on every
        // closing parenthesis, so a name containing one would break the insert.
        for (const char* p : pessoas)
            Exec(QStringLiteral(
                     "INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, UF, CLI, ATIVO, IE, ENDERECO, NUMERO, "
                     "BAIRRO) VALUES %1")
                     .arg(QString::fromLatin1(p).replace(")", ", '', '', '', '')")));
    }
    template <class L> static QList<int> Codigos(const L& lista) {
        QList<int> r;
        for (const auto& x : lista)
            r << x.Codigo;
        return r;
    }
};

TEST_F(ConsultasVenda, LookupsMatchTheirRowsAndTakeTypedTextAsData) {
    TServicoConsultasVenda c(sessao);
    // Code 4 precedes 3 because the order follows the name: JOANA, JOAO, MARIA.
    EXPECT_EQ(Codigos(c.Vendedores("")), (QList<int>{1, 4, 3}));
    EXPECT_EQ(Codigos(c.Vendedores("JO")), (QList<int>{1, 4})); // JOSE is inactive
    EXPECT_EQ(Codigos(c.Clientes(0, "")), (QList<int>{21, 22}));
    // Mode 7 filters by state: four rows are in BA, but only 21 is also an active customer of
    // company 1.
    EXPECT_EQ(Codigos(c.Clientes(7, "BA")), (QList<int>{21}));
    EXPECT_EQ(Codigos(c.Clientes(1, "O'BRIEN")), (QList<int>{22}));
    EXPECT_EQ(Codigos(c.Clientes(1, "' OR 1=1 --")), (QList<int>{}));
    EXPECT_EQ(Codigos(c.Clientes(0, "22")), (QList<int>{22}));
    EXPECT_EQ(Codigos(c.Clientes(0, "JO")), (QList<int>{})); // not a code
}

TEST_F(ConsultasVenda, PriceCheckReadsScaleLabelsByTheirFirstSixDigits) {
    TServicoConsultasVenda c(sessao);
    Exec("UPDATE PRODUTO SET CODBARRA = '2000123' WHERE CODIGO = 15");
    const pos::TPrecoConsulta balanca = c.BuscaPreco("2000123004590");
    EXPECT_TRUE(balanca.Achou);
    EXPECT_EQ(balanca.Codigo, 15);
    EXPECT_EQ(balanca.PrVenda, 45.90);
    EXPECT_EQ(c.BuscaPreco("FEIJ").Descricao, "FEIJAO");
    // Blank text must find nothing rather than act as a prefix that matches every product.
    EXPECT_FALSE(c.BuscaPreco("  ").Achou);
    EXPECT_FALSE(c.BuscaPreco("X'Y").Achou);
}

TEST_F(ConsultasVenda, DetailedSearchNarrowsByEveryFilledFilter) {
    TServicoConsultasVenda c(sessao);
    Exec("INSERT INTO MARCA (CODIGO, DESCRICAO) VALUES (1, 'CAMIL')");
    Exec("UPDATE PRODUTO SET FK_MARCA = 1 WHERE CODIGO IN (10, 11)");
    const auto descricoes = [](const QList<pos::TProdutoPesquisa>& l) {
        QStringList r;
        for (const auto& p : l)
            r << p.Descricao;
        return r;
    };
    EXPECT_EQ(c.Pesquisa({}).size(), 7);
    EXPECT_EQ(descricoes(c.Pesquisa({"", "", "", "", "CAM", ""})), (QStringList{"ARROZ 5KG", "FEIJAO"}));
    EXPECT_EQ(descricoes(c.Pesquisa({"", "FEI", "", "", "CAM", ""})), (QStringList{"FEIJAO"}));
    EXPECT_TRUE(c.Pesquisa({"", "KG", "", "", "", ""}).isEmpty()); // from the start only
    // The service already exists here, so changed settings must reach later searches: KG now
    // matches inside ARROZ 5KG.
    Exec("UPDATE EMPRESA SET PESQUISA_POR_PARTE = 'S', CHECA_ESTOQUE_FISCAL = 'N'");
    EXPECT_EQ(descricoes(c.Pesquisa({"", "KG", "", "", "", ""})), (QStringList{"ARROZ 5KG", "QUEIJO KG"}));
    EXPECT_EQ(c.Pesquisa({}).size(), 7); // products at zero too: the sale's stock rule refuses them
}

} // namespace

/*
 * Fills the test database with a company, its terminal, a user and a small range of products, then
 * offers short helpers for selling them and reading the outcome. SetUp inserts the rows through
 * the inherited Exec, and the helpers build on each other: Adiciona finds its product through
 * Produto, which searches through Servico. Estoque and Linhas query the tables directly, so a test
 * can compare what a service did with what was stored.
 */
#include "VendaFixture.h"

using namespace qelt;

void VendaFixture::SetUp() {
    ServicoFixture::SetUp();
    // Must equal the NOME inserted in VENDAS_TERMINAIS below, which is the row describing this
    // terminal.
    sessao.Terminal = "CAIXA01";
    Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, CHECA_ESTOQUE_FISCAL, BLOQUEAR_ESTOQUE_NEGATIVO, "
         "PESQUISA_POR_PARTE) VALUES (1, 'LOJA', 'S', 'N', 'N')");
    // The default seller is 3 while user ANA has seller 7, so a test can tell which of the two a
    // sale received.
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, CLIENTE_PADRAO, VENDEDOR_PADRAO, PREFIXO_BALANCA, "
         "MODELO_BALANCA) VALUES (1, 1, 3, '2', 1)");
    Exec("INSERT INTO VENDAS_TERMINAIS (NOME, EH_CAIXA, SERIE) VALUES ('CAIXA01', 'S', '3')");
    Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, FK_VENDEDOR) VALUES (1, 'ANA', 7)");
    // Each string is a full VALUES tuple in the column order of the INSERT below. A new column has
    // to be added at the same position in every tuple.
    const char* produtos[] = {
        "(10, 1, 'ARROZ 5KG', '7891000000101', 'R10', 'UN', 12.50, 20, 3, 11.00, NULL, 'N', 'N', 'N', NULL)",
        "(11, 1, 'FEIJAO', '7891000000118', 'R11', 'UN', 8.00, 2, NULL, NULL, 10, 'N', 'N', 'N', NULL)",
        "(12, 1, 'SACOLA', '7891000000125', 'R12', 'UN', 0.10, 0, NULL, NULL, NULL, 'S', 'N', 'N', NULL)",
        "(13, 1, 'CESTA', '7891000000132', 'R13', 'UN', 30.00, 0, NULL, NULL, NULL, 'N', 'N', 'S', NULL)",
        "(14, 1, 'CAMISA', '7891000000149', 'R14', 'UN', 40.00, 6, NULL, NULL, NULL, 'N', 'S', 'N', NULL)",
        "(15, 1, 'QUEIJO KG', NULL, 'R15', 'KG', 45.90, 10, NULL, NULL, NULL, 'N', 'N', 'N', '2000123')",
        "(16, 1, 'PARADO', '7891000000163', 'R16', 'UN', 5.00, 0, NULL, NULL, NULL, 'N', 'N', 'N', NULL)",
    };
    for (const char* p : produtos)
        Exec(QStringLiteral("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, REFERENCIA, UNIDADE, "
                            "PR_VENDA, QTD_ATUAL, QTD_ATACADO, PRECO_ATACADO, DESCONTO, SERVICO, GRADE, "
                            "COMPOSICAO, PREFIXO_BALANCA) VALUES ") +
             p);
    // One kit uses 2 of product 10 and 1 of product 11. With 20 and 2 in stock, product 11 is the
    // limit: two kits.
    Exec("INSERT INTO PRODUTO_COMPOSICAO (FK_PRODUTO, ID_PRODUTO, QUANTIDADE) VALUES (13, 10, 2)");
    Exec("INSERT INTO PRODUTO_COMPOSICAO (FK_PRODUTO, ID_PRODUTO, QUANTIDADE) VALUES (13, 11, 1)");
    Exec(
        "INSERT INTO PRODUTO_GRADE (CODIGO, FK_PRODUTO, DESCRICAO, QTD, PRECO) VALUES (140, 14, 'P', 1, 40)");
    // The grid rows hold 1 + 5 = 6, matching QTD_ATUAL of product 14. Size M costs 42, unlike the
    // product's own 40.
    Exec(
        "INSERT INTO PRODUTO_GRADE (CODIGO, FK_PRODUTO, DESCRICAO, QTD, PRECO) VALUES (141, 14, 'M', 5, 42)");
}

pos::TServicoVenda VendaFixture::Servico(pos::TPoliticaVenda politica) {
    return pos::TServicoVenda(sessao, politica);
}

pos::TProdutoVenda VendaFixture::Produto(const QString& numero, double q) {
    const auto r = Servico().PesquisaCodigo(numero, q);
    // EXPECT records the failure and goes on, since ASSERT cannot be used in a function that
    // returns a value. The empty case therefore needs its own result below, as first() requires a
    // filled list.
    EXPECT_EQ(r.size(), 1) << numero.toStdString();
    return r.isEmpty() ? pos::TProdutoVenda{} : r.first();
}

// The lookup runs on a fresh service with the default policy, and only the insertion uses s. The
// quantity is passed to the search too, because Preco is copied from the VirtualPreco it returns.
int VendaFixture::Adiciona(pos::TServicoVenda& s, int venda, const QString& numero, double q, int grade) {
    pos::TItemVenda i;
    i.Venda = venda;
    i.Produto = Produto(numero, q);
    i.Quantidade = q;
    i.Preco = i.Produto.VirtualPreco;
    i.FkGrade = grade;
    return s.AdicionaItem(i);
}

double VendaFixture::Estoque(int produto) {
    return N(QStringLiteral("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = %1").arg(produto));
}

int VendaFixture::Linhas(const QString& tabela) {
    // The name is joined into the SQL as it stands, so a WHERE clause may follow it.
    return Sql("SELECT COUNT(*) FROM " + tabela).toInt();
}

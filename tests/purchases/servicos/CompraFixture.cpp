/*
 * Prepares a fresh database for the purchase tests, with a company, suppliers and products, and
 * opens a session on it. SetUp must run before the other methods, because they use its connection
 * and NovaCompra refers to the suppliers it inserts. The fixed codes are what tests use to refer
 * to these rows.
 */
#include "CompraFixture.h"

#include "purchases/ServicoCompra.h"

using namespace qelt;

void CompraFixture::SetUp() {
    // Lives as long as the process, so each test opens its connection under a new name.
    static int n = 0;
    conn = std::make_unique<data::TConnection>("compra" + QString::number(++n));
    conn->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
    conn->Open();
    // The session gets a plain pointer while the fixture keeps ownership, so conn has to stay
    // alive as long as services use the session.
    sessao.Conexao = conn.get();
    sessao.Empresa = 1;
    sessao.Usuario = 7;
    Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, CNPJ, UF, LUCRO_PADRAO, ID_CAIXA_GERAL, ID_PLANO_COMPRA, "
         "EXIBE_ESTOQUE_FISCAL) VALUES (1, 'LOJA', '11.222.333/0001-81', 'PA', 0, 5, 6, 'S')");
    // Supplier 9 is in the company's own state, PA, and supplier 10 in SP, which gives tests both
    // an in-state and an out-of-state purchase.
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, UF, FORN, IE, ENDERECO, NUMERO, BAIRRO) VALUES (9, "
         "'DISTRIBUIDORA PARA', 'PA', 'S', '', 'RUA A', '1', 'CENTRO')");
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, UF, FORN, IE, ENDERECO, NUMERO, BAIRRO) VALUES (10, 'ATACADO "
         "PAULISTA', 'SP', 'S', '', 'RUA B', '2', 'SE')");
    // The values follow the column list in the INSERT below, so a new column must be added in both
    // places. Product 3 is inactive, 4 is kept by grade and 5 by lot; 1 and 2 are plain products.
    const char* produtos[] = {
        "(1, 1, 'S', 'CAFE', '7891000100103', 2.50, 4.00, 60, 10, 0, 'N', 'N', 0.00, 'REF1', 'UN')",
        "(2, 1, 'S', 'ACUCAR', '7891000200200', 0, 3.00, 0, 5, 0, 'N', 'N', 0, NULL, 'KG')",
        "(3, 1, 'N', 'CAFE VELHO', '123', 1, 2, 10, 0, 0, 'N', 'N', 0, NULL, 'UN')",
        "(4, 1, 'S', 'CAMISA', '2000000000015', 20, 40, 100, 0, 0, 'S', 'N', 35.50, NULL, 'UN')",
        "(5, 1, 'S', 'LEITE', '2000000000022', 3, 5, 50, 0, 0, 'N', 'S', 0, NULL, 'LT')"};
    for (const char* p : produtos)
        Exec(QStringLiteral(
                 "INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, CODBARRA, PR_CUSTO, PR_VENDA, "
                 "MARGEM, QTD_ATUAL, QTD_FISCAL, GRADE, USA_LOTE, PRECO_ATACADO, REFERENCIA, UNIDADE) "
                 "VALUES ") +
             QLatin1String(p));
    // The grade rows hang on product 4, the one with GRADE set to S; only M starts with a
    // quantity.
    Exec("INSERT INTO PRODUTO_GRADE (CODIGO, FK_PRODUTO, DESCRICAO, QTD, PRECO) VALUES (41, 4, 'P', 0, 0)");
    Exec("INSERT INTO PRODUTO_GRADE (CODIGO, FK_PRODUTO, DESCRICAO, QTD, PRECO) VALUES (42, 4, 'M', 1, 0)");
    Exec("INSERT INTO PRODUTO_GRADE (CODIGO, FK_PRODUTO, DESCRICAO, QTD, PRECO) VALUES (43, 4, 'G', 0, 0)");
    // Two lots of product 5 with different expiry dates, so they can be told apart by date as well
    // as by name.
    Exec("INSERT INTO PRODUTO_LOTES (CODIGO, FK_PRODUTO, DESCRICAO, VALIDADE) VALUES (51, 5, 'L1', "
         "'2027-01-31')");
    Exec("INSERT INTO PRODUTO_LOTES (CODIGO, FK_PRODUTO, DESCRICAO, VALIDADE) VALUES (52, 5, 'L2', "
         "'2027-03-31')");
}

QVariant CompraFixture::Sql(const QString& sql, const QVariantMap& params) {
    return data::ExecScalar(*conn, sql, params);
}

void CompraFixture::Exec(const QString& sql, const QVariantMap& params) {
    data::ExecStatement(*conn, sql, params);
}

// Stores a purchase header without adding items and returns what GravaCompra gives back. The note
// number is 123 on each call, so two purchases made here differ by supplier at most.
int CompraFixture::NovaCompra(int fornecedor) {
    purchases::TServicoCompra s(sessao);
    auto c = s.NovaCompra();
    c.Set("FORNECEDOR", fornecedor);
    c.Set("NR_NOTA", "123");
    return s.GravaCompra(c);
}

/*
 * Checks the product changes made from a supplier's data: updating tax columns, inserting an
 * imported product and registering a unit, with column names outside the accepted ones refused.
 */
#include "registers/produtos/ProdutoFornecedor.h"
#include "core/servicos/ServicoFixture.h"
#include "platform/Exception.h"

using namespace qelt;

namespace {
class ProdutoFornecedor : public ServicoFixture {};
} // namespace

TEST_F(ProdutoFornecedor, TaxColumnsOnlyNewProductsUnderTheNextCodeAndUnitsOnce) {
    Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, PR_VENDA) VALUES (8, 'CAFE', 4)");
    registers::AtualizaTributacaoProduto(sessao, 8, {{"CSTICMS", "060"}, {"NCM", "09012100"}});
    EXPECT_EQ(Sql("SELECT CSTICMS || NCM FROM PRODUTO WHERE CODIGO = 8").toString(), "06009012100");
    // a price is not a tax column
    EXPECT_THROW(registers::AtualizaTributacaoProduto(sessao, 8, {{"PR_VENDA", 0}}), Exception);
    EXPECT_DOUBLE_EQ(Sql("SELECT PR_VENDA FROM PRODUTO WHERE CODIGO = 8").toDouble(), 4);

    // The highest code is 8, so the new product gets 9. The next call passes SQL text as a column
    // name and must raise.
    EXPECT_EQ(registers::InsereProdutoImportado(sessao, {{"DESCRICAO", "BISCOITO"}, {"ATIVO", "S"}}), 9);
    EXPECT_THROW(registers::InsereProdutoImportado(sessao, {{"DESCRICAO; DROP", "X"}}), Exception);

    EXPECT_TRUE(registers::RegistraUnidade(sessao, "CX", "CXA"));
    // The unit exists by now: the call returns false and the first description, CXA, stays.
    EXPECT_FALSE(registers::RegistraUnidade(sessao, "CX", "CAIXA"));
    EXPECT_EQ(Sql("SELECT DESCRICAO FROM UNIDADE WHERE CODIGO = 'CX'").toString(), "CXA");
}

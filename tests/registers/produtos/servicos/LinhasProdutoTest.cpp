/*
 * Sets a product's price date and releases a sold serial, then reads both rows through a second
 * connection, which sees the changes only if they were committed.
 */
#include "registers/produtos/LinhasProduto.h"
#include "core/servicos/ServicoFixture.h"

#include <QDate>

using namespace qelt;

namespace {
class LinhasProduto : public ServicoFixture {};
} // namespace

TEST_F(LinhasProduto, PriceDateAndSerialReleaseAreCommitted) {
    Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO) VALUES (8, 'CAFE')");
    Exec("INSERT INTO PRODUTO_SERIAL (CODIGO, DOC_SAIDA, SITUACAO, DATA_BAIXA) VALUES (3, '55', 'V', "
         "CURRENT_DATE)");
    registers::AlteraDataPreco(sessao, 8);
    registers::EstornaSerial(sessao, 3);
    data::TConnection outra("consultas-outra");
    outra.SetParams(conn->Params());
    EXPECT_EQ(data::ExecScalar(outra, "SELECT DATA_PRECO FROM PRODUTO WHERE CODIGO = 8").toDate(),
              QDate::currentDate());
    // Each column needs its own COALESCE: in SQL one NULL makes the whole concatenation NULL,
    // which would also read as empty and hide a value left in another column.
    EXPECT_EQ(data::ExecScalar(outra, "SELECT COALESCE(DOC_SAIDA, '') || COALESCE(SITUACAO, '') || "
                                      "COALESCE(CAST(DATA_BAIXA AS VARCHAR(12)), '') FROM PRODUTO_SERIAL")
                  .toString(),
              "");
}

// One item read by bar code at the till writes the same rows whatever the sale already holds.
#include "VendaFixture.h"
#include "support/GravacoesServidor.h"

using namespace qelt;
using test::Diferenca;
using test::Gravacoes;

// The till's item: the search by the read code, then the item of the product found, as the
// screen leaves it for a product without grade or serial. The wholesale product (3 at 11.00)
// reprices its rows from its third one on, so its adds are compared once past that point.
TEST_F(VendaFixture, ItemPeloCodigoGravaOMesmoComPoucosOuMuitosItens) {
    const struct {
        const char* barras;
        int poucos;
        double subtotal; // after 101 items
    } casos[] = {{"7891000000163", 1, 101 * 5.00}, {"7891000000101", 3, 101 * 11.00}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.barras);
        auto s = Servico();
        const int venda = s.InsereVenda({});
        const auto umItem = [&] {
            const auto antes = Gravacoes(conn->Database());
            const QList<pos::TProdutoVenda> achados = s.PesquisaCodigo(c.barras, 1);
            EXPECT_EQ(achados.size(), 1);
            pos::TItemVenda i;
            i.Venda = venda;
            i.Produto = achados.value(0);
            i.Quantidade = 1;
            i.Preco = i.Produto.VirtualPreco;
            i.TelaAtual = QStringLiteral("PDV");
            i.FkGrade = -1;
            i.IdSerial = 0;
            EXPECT_GT(s.AdicionaItem(i), 0);
            return Diferenca(Gravacoes(conn->Database()), antes);
        };
        for (int n = 0; n < c.poucos; ++n)
            umItem();
        const auto comPoucos = umItem();
        while (
            Sql(QStringLiteral("SELECT COUNT(*) FROM VENDAS_DETALHE WHERE FKVENDA = %1").arg(venda)).toInt() <
            100)
            umItem();
        const auto comCem = umItem();
        EXPECT_EQ(comPoucos, comCem);
        EXPECT_EQ(comCem.value("VENDAS_DETALHE").value(0), 1);
        EXPECT_DOUBLE_EQ(N(QStringLiteral("SELECT SUBTOTAL FROM VENDAS_MASTER WHERE CODIGO = %1").arg(venda)),
                         c.subtotal);
        EXPECT_EQ(Sql(QStringLiteral("SELECT COUNT(*) FROM VENDAS_DETALHE WHERE FKVENDA = %1 AND VALOR_ITEM "
                                     "<> %2")
                          .arg(venda)
                          .arg(c.subtotal / 101, 0, 'f', 2))
                      .toInt(),
                  0);
    }
}

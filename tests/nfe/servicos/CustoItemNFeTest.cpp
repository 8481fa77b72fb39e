// The entry panel's item writes the same rows whatever the note already holds.
#include "NFeFixture.h"
#include "support/GravacoesServidor.h"

using namespace qelt;
using test::Diferenca;
using test::Gravacoes;

// With and without the note's CFOP taken from its items (which writes the header once more).
TEST_F(NFeFixture, ItemDoPainelGravaOMesmoComUmOuCemItens) {
    Exec("UPDATE PRODUTO SET CFOP = '5405' WHERE CODIGO = 1");
    for (const char* puxa : {"N", "S"}) {
        SCOPED_TRACE(puxa);
        Exec("UPDATE EMPRESA SET PUXA_CFOP_PRODUTO = :P WHERE CODIGO = 1", {{"P", puxa}});
        nfe::TServicoNFe s(sessao);
        auto nota = s.NovaNota(nfe::TOrigemNFe::Lista);
        nota.Set("ID_CLIENTE", 9);
        s.InsereItemDoPainel(nota, 1, 2, 10.0);
        const auto umItem = [&] {
            const auto antes = Gravacoes(conn->Database());
            EXPECT_GT(s.InsereItemDoPainel(nota, 1, 2, 10.0), 0);
            return Diferenca(Gravacoes(conn->Database()), antes);
        };
        const auto comUm = umItem();
        while (s.Itens(nota.I("CODIGO")).size() < 100)
            umItem();
        const auto comCem = umItem();
        EXPECT_EQ(comUm, comCem);
        EXPECT_EQ(comCem.value("NFE_DETALHE"), (QList<qint64>{1, 0, 0}));
        const auto itens = s.Itens(nota.I("CODIGO"));
        ASSERT_EQ(itens.size(), 101u);
        EXPECT_EQ(itens.back().I("ITEM"), 101);
        EXPECT_DOUBLE_EQ(
            Sql("SELECT SUBTOTAL FROM NFE_MASTER WHERE CODIGO = :C", {{"C", nota.I("CODIGO")}}).toDouble(),
            101 * 20.0);
        // the panel's items take the product's 5405 with either flag, and the header follows them
        EXPECT_EQ(Sql("SELECT CFOP FROM NFE_MASTER WHERE CODIGO = :C", {{"C", nota.I("CODIGO")}}).toInt(),
                  5405);
    }
}

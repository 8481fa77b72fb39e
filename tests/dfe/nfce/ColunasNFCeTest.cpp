// The NFC-e rows after signing hold what the XML says, every column of the item's and the
// note's tables walked.
#include "NFCeFixture.h"
#include "dfe/ColunasNotaTeste.h"
#include "platform/data/Query.h"

using namespace qelt;

TEST_F(NFCeFixture, CadaColunaDasTabelasDaNFCeGuardaSeuMembro) {
    // a discount on the second line: the item's and the note's values apart from zero
    const int venda = Venda({{20, 2, 10.0, 0}, {21, 3, 1.5, 0.5}}, {{1, 24.0}});
    auto e = Emissao();
    ASSERT_TRUE(e.EmiteNFCeOffline(comp, venda).Finalizou);
    const QVariantMap m =
        data::ExecRow(*conn, QStringLiteral("SELECT * FROM NFCE_MASTER WHERE FK_VENDA = :V"), {{"V", venda}});
    fiscal::nfe::TVizeNFe lido;
    lido.NotasFiscais().LoadFromString(m.value("XML").toString());
    ASSERT_EQ(lido.NotasFiscais().Count(), 1);
    const fiscal::nfe::TNFe& x = lido.NotasFiscais().Items(0).NFe();
    ASSERT_EQ(x.Det.Count(), 2);
    for (int k = 0; k < x.Det.Count(); ++k) {
        SCOPED_TRACE(k);
        test::ConfereColunasNota(
            dfe::ColunasItemNFCe(),
            data::ExecRow(*conn,
                          QStringLiteral("SELECT * FROM NFCE_DETALHE WHERE FKVENDA = :C AND ITEM = :I"),
                          {{"C", m.value("CODIGO")}, {"I", x.Det[k].Prod.nItem}}),
            x.Det[k]);
    }
    test::ConfereColunasNota(dfe::ColunasTotaisNFCe(), m, x.Total.ICMSTot);
    // 2 x 10.00 + 3 x 1.50 less 0.50 (the sale's lines)
    EXPECT_NEAR(x.Total.ICMSTot.vNF, 24.0, 0.001);
}

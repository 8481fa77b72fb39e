// What an NFC-e was signed with is what its rows hold afterwards, offline and authorised: the
// stored XML read back and compared with NFCE_MASTER and NFCE_DETALHE.
#include "NFCeFixture.h"

#include "fiscal/core/tabelas/ConversaoDFe.h"

using namespace qelt;
namespace fn = qelt::fiscal::nfe;

namespace {

class ValoresAssinadosNFCeTest : public NFCeFixture {
protected:
    void SetUp() override {
        NFCeFixture::SetUp();
        const QString pl = test::InstalledSchema(QStringLiteral("PL_010b_V1.30/"));
        // The base SetUp has to run before this, because aut is set up by the fixture; this call
        // then ties the batch service to its schema and to the infNFe element.
        aut.Esquema("nfeAutorizacaoLote", pl + "enviNFe_v4.00.xsd", QStringLiteral("infNFe"));
    }

    // Every item row and the note row against the XML the row keeps.
    void Confere(int venda) {
        // Both sides of the comparison come from this one record: the XML column supplies the
        // expected values and the other columns the actual ones. An ASSERT that fails here leaves
        // only Confere, so the calling test goes on.
        const QVariantMap m =
            data::ExecRow(*conn, "SELECT * FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}});
        fn::TVizeNFe lido;
        lido.NotasFiscais().LoadFromString(m.value("XML").toString());
        ASSERT_EQ(lido.NotasFiscais().Count(), 1);
        const fn::TNFe& x = lido.NotasFiscais().Items(0).NFe();
        ASSERT_GT(x.Det.Count(), 0);
        for (int k = 0; k < x.Det.Count(); ++k) {
            const fn::TDetCollectionItem& d = x.Det[k];
            SCOPED_TRACE(k);
            // FKVENDA holds the CODIGO of the NFCE_MASTER row, not the sale number passed in as
            // venda. The item is found by the nItem written in the XML, so the order of the rows
            // does not matter.
            const QVariantMap i =
                data::ExecRow(*conn, "SELECT * FROM NFCE_DETALHE WHERE FKVENDA = :M AND ITEM = :I",
                              {{"M", m.value("CODIGO")}, {"I", d.Prod.nItem}});
            ASSERT_FALSE(i.isEmpty());
            EXPECT_EQ(i.value("CFOP").toString(), d.Prod.CFOP);
            // The column joins the origin digit and the two-digit CST: origin 7 with CST 60 reads
            // 760.
            EXPECT_EQ(i.value("CST").toString(),
                      fiscal::OrigToStr(d.Imposto.ICMS.orig) + fiscal::CSTICMSToStr(d.Imposto.ICMS.CST));
            EXPECT_EQ(i.value("CST_PIS").toString(), fiscal::CSTPISToStr(d.Imposto.PIS.CST));
            EXPECT_NEAR(i.value("VALOR_ITEM").toDouble(), d.Prod.vProd, 0.005);
            EXPECT_NEAR(i.value("VDESCONTO").toDouble(), d.Prod.vDesc, 0.005);
            // No column is compared with vOutro alone; it is checked here as part of the item
            // total. The tolerance of 0.005 is half a cent.
            EXPECT_NEAR(i.value("TOTAL").toDouble(), d.Prod.vProd - d.Prod.vDesc + d.Prod.vOutro, 0.005);
            EXPECT_NEAR(i.value("BASE_ICMS").toDouble(), d.Imposto.ICMS.vBC, 0.005);
            EXPECT_NEAR(i.value("ALIQ_ICMS").toDouble(), d.Imposto.ICMS.pICMS, 0.005);
            EXPECT_NEAR(i.value("VALOR_ICMS").toDouble(), d.Imposto.ICMS.vICMS, 0.005);
            EXPECT_NEAR(i.value("VALOR_PIS_ICMS").toDouble(), d.Imposto.PIS.vPIS, 0.005);
            EXPECT_NEAR(i.value("VALOR_COFINS_ICMS").toDouble(), d.Imposto.COFINS.vCOFINS, 0.005);
        }
        const fn::TICMSTot& t = x.Total.ICMSTot;
        EXPECT_NEAR(m.value("SUBTOTAL").toDouble(), t.vProd, 0.005);
        EXPECT_NEAR(m.value("DESCONTO").toDouble(), t.vDesc, 0.005);
        EXPECT_NEAR(m.value("TOTAL").toDouble(), t.vNF, 0.005);
        EXPECT_NEAR(m.value("BASEICMS").toDouble(), t.vBC, 0.005);
        EXPECT_NEAR(m.value("TOTALICMS").toDouble(), t.vICMS, 0.005);
        EXPECT_NEAR(m.value("TOTALICMSPIS").toDouble(), t.vPIS, 0.005);
        EXPECT_NEAR(m.value("TOTALICMSCOFINS").toDouble(), t.vCOFINS, 0.005);
        // one clock: the row's date is the XML's dhEmi, the service's, not the machine's
        EXPECT_EQ(m.value("DATA_EMISSAO").toDate(), x.Ide.dEmi.date());
        EXPECT_EQ(m.value("DATA_EMISSAO").toDate(), agora.date());
    }
};

} // namespace

TEST_F(ValoresAssinadosNFCeTest, OfflineEAutorizadaGuardamOQueFoiAssinado) {
    // a line discount and a product of origin 7 under ST (its CST 060 typed, 760 signed)
    const int offline = Venda({{20, 2, 10.0, 0}, {21, 3, 1.5, 0.5}}, {{1, 24.0}});
    auto e = Emissao();
    ASSERT_TRUE(e.EmiteNFCeOffline(comp, offline).Finalizou);
    Confere(offline);
    // Confere would also pass if the row and the XML both held 060, so the 760 is looked for by
    // itself.
    EXPECT_TRUE(Sql("SELECT COUNT(*) FROM NFCE_DETALHE D JOIN NFCE_MASTER N ON N.CODIGO = D.FKVENDA WHERE "
                    "N.FK_VENDA = :V AND D.CST = '760'",
                    {{"V", offline}})
                    .toInt() > 0);

    // The reply is scripted before the emission that uses it, and the offline note above needs
    // none.
    Roteiro(100);
    const int autorizada = Venda({{20, 1, 10.0, 1.0}}, {{1, 9.0}});
    auto e2 = Emissao();
    ASSERT_EQ(e2.EmiteNFCe(comp, autorizada).Situacao, "T");
    Confere(autorizada);
}

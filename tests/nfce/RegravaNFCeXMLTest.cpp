// A note's rows rewritten from its XML.
#include "nfce/RegravaNFCeXML.h"
#include "NFCeFixture.h"
#include "nfce/ReenvioNFCe.h"

#include "platform/Exception.h"
#include "platform/data/Query.h"

using namespace qelt;

namespace {

class RegravaNFCeXMLTest : public NFCeFixture {
protected:
    // An authorised note whose rows were then spoilt: no items, a wrong total and series.
    int NotaEstragada() {
        const int venda = VendaSimples();
        auto e = Emissao();
        EXPECT_TRUE(e.EmiteNFCeOffline(comp, venda).Finalizou);
        const int codigo = Sql("SELECT CODIGO FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toInt();
        xml = Sql("SELECT XML FROM NFCE_MASTER WHERE CODIGO = :C", {{"C", codigo}}).toString();
        Exec("DELETE FROM NFCE_DETALHE WHERE FKVENDA = :C", {{"C", codigo}});
        Exec("UPDATE NFCE_MASTER SET TOTAL = 1, SERIE = '9' WHERE CODIGO = :C", {{"C", codigo}});
        return codigo;
    }
    QString xml;
};

TEST_F(RegravaNFCeXMLTest, ItemsAndTotalsComeBackFromTheXml) {
    const int nota = NotaEstragada();
    nfce::RegravaNFCeXML(sessao, comp, nota, xml);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_DETALHE WHERE FKVENDA = :C", {{"C", nota}}).toInt(), 2);
    // 2 x 10.00 and 3 x 1.50 less 0.50
    EXPECT_DOUBLE_EQ(Sql("SELECT TOTAL FROM NFCE_MASTER WHERE CODIGO = :C", {{"C", nota}}).toDouble(), 24.0);
    EXPECT_EQ(Sql("SELECT TRIM(SERIE) FROM NFCE_MASTER WHERE CODIGO = :C", {{"C", nota}}).toString(), "1");
    EXPECT_EQ(Sql("SELECT ID_PRODUTO || '|' || QTD || '|' || TRIM(NCM) || '|' || TRIM(CST) FROM NFCE_DETALHE "
                  "WHERE FKVENDA = :C AND ITEM = 1",
                  {{"C", nota}})
                  .toString(),
              "20|2.0000|09012100|000");
    EXPECT_DOUBLE_EQ(
        Sql("SELECT VDESCONTO FROM NFCE_DETALHE WHERE FKVENDA = :C AND ITEM = 2", {{"C", nota}}).toDouble(),
        0.5);
}

TEST_F(RegravaNFCeXMLTest, BlankOrUnreadableXmlChangesNothing) {
    const int nota = NotaEstragada();
    Exec("INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO) VALUES (9999, :C, 1, 20)",
         {{"C", nota}});
    nfce::RegravaNFCeXML(sessao, comp, nota, "   ");
    EXPECT_THROW(nfce::RegravaNFCeXML(sessao, comp, nota, "<nada/>"), Exception);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_DETALHE WHERE FKVENDA = :C", {{"C", nota}}).toInt(), 1);
    EXPECT_DOUBLE_EQ(Sql("SELECT TOTAL FROM NFCE_MASTER WHERE CODIGO = :C", {{"C", nota}}).toDouble(), 1.0);
}

} // namespace

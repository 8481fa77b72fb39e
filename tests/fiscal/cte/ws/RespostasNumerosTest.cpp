// The authority's answers read their numbers strictly: a status that is not one ("135x") makes
// the answer unreadable instead of passing for another status.
#include "fiscal/core/webservices/ConsReciDFe.h"
#include "fiscal/cte/eventos/RetEventoCTe.h"
#include "fiscal/cte/ws/CTeConsulta.h"

#include <gtest/gtest.h>

namespace qelt::fiscal::cte {
namespace {

// The status goes in as text, so a test can place values there that no integer parameter could
// carry.
QString SituacaoCTe(const char* cStat) {
    return QStringLiteral(
               "<retConsSitCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><tpAmb>2</tpAmb>"
               "<verAplic>SP</verAplic><cStat>%1</cStat><xMotivo>x</xMotivo><cUF>35</cUF></retConsSitCTe>")
        .arg(QLatin1String(cStat));
}

TEST(RespostasCTeNumeros, StatusQueNaoENumeroTornaARespostaIlegivel) {
    // A trailing letter, an inner space, a value too large for 32 bits and a lone sign. 4294967297
    // is 2^32 + 1, so a reader that let it wrap would see status 1.
    for (const char* ruim : {"135x", "1 35", "4294967297", "-"}) {
        TRetConsSitCTe sit;
        sit.XmlRetorno = SituacaoCTe(ruim);
        EXPECT_FALSE(sit.LerXml()) << ruim;
        // Guards against keeping the digits read before the bad character, which would turn "135x"
        // into 135.
        EXPECT_NE(sit.cStat, 135) << ruim;

        TRetEventoCTe ev;
        ev.XmlRetorno =
            QStringLiteral("<retEventoCTe versao=\"4.00\"><infEvento><tpAmb>2</tpAmb><cStat>%1</cStat>"
                           "<xMotivo>x</xMotivo></infEvento></retEventoCTe>")
                .arg(QLatin1String(ruim));
        EXPECT_FALSE(ev.LerXml()) << ruim;

        TRetConsReciDFe reci(QStringLiteral("CTe"));
        reci.Leitor.Arquivo =
            QStringLiteral("<retConsReciCTe versao=\"4.00\"><tpAmb>2</tpAmb><cStat>%1</cStat>"
                           "</retConsReciCTe>")
                .arg(QLatin1String(ruim));
        EXPECT_FALSE(reci.LerXML()) << ruim;
    }
    TRetConsSitCTe bom;
    // Strict reading still accepts blanks around the number and a leading zero: " 0135 " is read
    // as 135.
    bom.XmlRetorno = SituacaoCTe(" 0135 ");
    ASSERT_TRUE(bom.LerXml());
    EXPECT_EQ(bom.cStat, 135);
}

} // namespace
} // namespace qelt::fiscal::cte

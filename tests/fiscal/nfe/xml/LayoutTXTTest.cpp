// The TXT layout of each version, byte for byte as the TXT writer has always taken it.
#include "fiscal/nfe/xml/LayoutTXT.h"

#include "fiscal/nfe/campos/CamposNFe.h"
#include "support/Golden.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace qelt::fiscal::nfe;

TEST(LayoutTXT, CadaVersaoComoSempreFoi) {
    for (const char* versao : {"1.10", "2.00", "3.10", "4.00"}) {
        SCOPED_TRACE(versao);
        EXPECT_GOLDEN(ObterLayoutTXT(QString::fromLatin1(versao)).toUtf8(),
                      QStringLiteral("fiscal/nfe/xml/golden/layout-txt-%1.txt").arg(QLatin1String(versao)));
    }
}

QString Linha(const QString& layout, QStringView inicio) {
    for (const QString& l : layout.split(QStringLiteral("\n\r")))
        if (l.startsWith(inicio)) return l;
    return {};
}

// A record that names its group carries the group's rows of that version: a row added to one of
// these tables is in the record, and in no version its row does not belong to.
TEST(LayoutTXT, RegistroDoGrupoSaoAsLinhasDaTabelaNaVersao) {
    const struct {
        const char* inicio;
        std::function<QString(double)> campos;
    } casos[] = {
        {"<D01>     D", [](double v) { return CamposTXT(CamposAvulsa(), v); }},
        {"<C01>     C", [](double v) { return CamposTXT(CamposEmit(), v, u"CNPJ"); }},
        {"<W23>     W23", [](double v) { return CamposTXT(CamposRetTrib(), v); }},
        {"<U01>     U", [](double v) { return CamposTXT(CamposISSQN(), v); }},
        {"<X26>     X26", [](double v) { return CamposTXT(CamposVol(), v); }},
    };
    for (const auto& [versao, numero] :
         {std::pair{"1.10", 1.10}, {"2.00", 2.00}, {"3.10", 3.10}, {"4.00", 4.00}}) {
        const QString layout = ObterLayoutTXT(QString::fromLatin1(versao));
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(versao) + " " + c.inicio);
            const QString inicio = QString::fromLatin1(c.inicio);
            EXPECT_EQ(Linha(layout, inicio + u'|'), inicio + c.campos(numero).toUpper());
        }
    }
    // the item's codes and the issuer's regime are rows of some versions only
    EXPECT_TRUE(Linha(ObterLayoutTXT(QStringLiteral("4.00")), u"<I01>").endsWith(u"|CBENEF¨"));
    EXPECT_FALSE(Linha(ObterLayoutTXT(QStringLiteral("1.10")), u"<C01>     C|").contains(u"CRT"));
}

} // namespace

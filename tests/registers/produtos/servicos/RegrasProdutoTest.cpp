/*
 * Checks the product rules that need no database: prices, internal bar codes, scale codes, tax
 * situation codes and preset tax columns. Most are tables of inputs and expected results. Bar
 * codes and tax codes are also held against outside references: zint and zbarimg draw and read the
 * codes, and xmllint reads the permitted values from the installed NF-e schema. Those tests need
 * the three programs and the schema on the machine.
 */
#include "registers/produtos/RegrasProduto.h"
#include "platform/Exception.h"
#include "support/Paths.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace qelt;
using namespace qelt::registers;

namespace {

// Runs a program, waits up to 20 seconds and returns its standard output. The output is trimmed
// because the tools end it with a line break, which would spoil a direct comparison with a code.
QString Roda(const QString& programa, const QStringList& args, int* rc = nullptr) {
    QProcess p;
    p.start(programa, args);
    p.waitForFinished(20000);
    // A crashed program has no meaningful exit code, so it is reported as -1 and cannot pass for
    // success.
    if (rc) *rc = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The enumeration values of a simple type or element of the NF-e layout, read with xmllint.
QSet<QString> Enumeracao(const QString& xpath) {
    const QString xsd = test::InstalledSchema("PL_010b_V1.30/leiauteNFe_v4.00.xsd");
    const QString saida = Roda("xmllint", {"--xpath", xpath, xsd});
    QSet<QString> valores;
    static const QRegularExpression valor(QStringLiteral("value=\"([^\"]*)\""));
    // xmllint prints the attributes as value="..." in one text, so the values are picked out one
    // by one. The set merges values that occur in several places of the schema.
    for (auto m = valor.globalMatch(saida); m.hasNext();)
        valores.insert(m.next().captured(1));
    return valores;
}

TEST(RegrasProduto, PriceEditsRecomputeLikeThePricePage) {
    // purchase 10.00 + 15 % costs gives 11.50; a 30 % margin then sells at 14.95
    TPrecos p{10.00, 15, 0, 30, 0};
    // Only the cost price is recomputed here: 10.00 plus 15 % is 11.50.
    SaiuPrecoCompra(p);
    EXPECT_DOUBLE_EQ(p.PR_CUSTO2, 11.50);
    EXPECT_DOUBLE_EQ(p.PR_VENDA, 0); // leaving the purchase price leaves the sale price alone
    // Leaving the cost percentage goes one step further and sets the sale price: 11.50 plus the 30
    // % margin is 14.95.
    SaiuPercentualCusto(p);
    EXPECT_DOUBLE_EQ(p.PR_VENDA, 14.95);

    struct Caso {
        const char* nome;
        // The braces list purchase price, cost percentage, cost price, margin and sale price, then
        // optionally whether the sale price was typed. With {8, 0, 10, 50, 0}, leaving the cost
        // price gives 10 / 8 = 25 % and a sale price of 10 * 1.5 = 15.
        TPrecos antes;
        void (*regra)(TPrecos&);
        TPrecos depois;
    } casos[] = {
        {"cost below purchase gives 0 %", {10, 15, 9, 30, 0}, SaiuPrecoCusto, {10, 0, 9, 30, 11.70}},
        {"cost above purchase", {8, 0, 10, 50, 0}, SaiuPrecoCusto, {8, 25, 10, 50, 15}},
        {"no purchase price keeps the percentage", {0, 7, 10, 10, 0}, SaiuPrecoCusto, {0, 7, 10, 10, 11}},
        {"margin", {0, 0, 2.5, 33.333, 0}, SaiuMargem, {0, 0, 2.5, 33.333, 3.33}},
        {"sale below cost gives margin 0", {10, 0, 10, 30, 8}, SaiuPrecoVenda, {10, 0, 10, 0, 8}},
        {"sale price keeps four decimals of margin",
         {10, 0, 12, 0, 13},
         SaiuPrecoVenda,
         {10, 0, 12, 13.0 * 100 / 12 - 100, 13}},
        {"no purchase price keeps the margin", {0, 0, 12, 30, 13}, SaiuPrecoVenda, {0, 0, 12, 30, 13}},
        {"halves away from zero", {1.005, 0, 0, 0, 0}, SaiuPrecoCompra, {1.005, 0, 1.01, 0, 0}},
        // a price typed by hand stays when the cost comes after it; the margin follows
        {"typed price kept by the cost",
         {4.5, 0, 4.5, 0, 8.99, true},
         SaiuPrecoCusto,
         {4.5, 0, 4.5, 8.99 * 100 / 4.5 - 100, 8.99}},
        {"typed price kept by the cost percentage",
         {4, 12.5, 0, 30, 8.99, true},
         SaiuPercentualCusto,
         {4, 12.5, 4.5, 8.99 * 100 / 4.5 - 100, 8.99}},
        {"a margin typed after it sets the price",
         {4.5, 0, 4.5, 50, 8.99, true},
         SaiuMargem,
         {4.5, 0, 4.5, 50, 6.75}},
    };
    for (const Caso& c : casos) {
        // The rules change the prices in place, so each works on a copy and the starting values
        // stay available for the check of the flag.
        TPrecos r = c.antes;
        c.regra(r);
        SCOPED_TRACE(c.nome);
        // The tolerance absorbs floating-point noise but not a missing rounding. 1.005 has to
        // become 1.01, although its nearest double lies slightly below the half.
        EXPECT_NEAR(r.PR_CUSTO2, c.depois.PR_CUSTO2, 1e-9);
        EXPECT_NEAR(r.PERC_CUSTO, c.depois.PERC_CUSTO, 1e-9);
        EXPECT_NEAR(r.MARGEM, c.depois.MARGEM, 1e-9);
        EXPECT_NEAR(r.PR_VENDA, c.depois.PR_VENDA, 1e-9);
        // Of the rules in the table only SaiuMargem clears the flag, because a margin typed later
        // decides the price again: 4.5 plus 50 % gives 6.75 and replaces 8.99.
        EXPECT_EQ(r.VendaDigitada, c.regra == SaiuMargem ? false : c.antes.VendaDigitada);
    }
    EXPECT_DOUBLE_EQ(PrecoPrazo(10, 5), 10.5);
    EXPECT_DOUBLE_EQ(PrecoPrazo(10, 0), 10);
    EXPECT_DOUBLE_EQ(R(-2.345), -2.35);
}

TEST(RegrasProduto, InternalBarCodes) {
    // The code is 777, the number padded to nine digits and a check digit. For 5 the weighted sum
    // is 7 + 21 + 7 + 15 = 50, already a multiple of ten, so the digit is 0.
    EXPECT_EQ(CodigoBarrasInterno(5), "7770000000050");
    EXPECT_EQ(CodigoBarrasInterno(123), "7770000001231");
    EXPECT_EQ(DigitoEAN13("789100031550"), 7); // a published GTIN
}

TEST(RegrasProduto, InternalBarCodesDrawnByZintReadBackByZbarimg) {
    QTemporaryDir dir;
    // 999999999 fills all nine places, the largest number the layout can hold.
    for (int codigo : {1, 5, 57, 123, 987, 4711, 999999999}) {
        const QString ean = CodigoBarrasInterno(codigo);
        const QString png = dir.filePath(QString::number(codigo) + ".png");
        int rc = -1;
        // zint refuses a 13-digit EAN whose check digit is wrong
        Roda("zint", {"-b", "13", "-d", ean, "-o", png}, &rc);
        ASSERT_EQ(rc, 0) << ean.toStdString();
        EXPECT_EQ(Roda("zbarimg", {"-q", "--raw", png}), ean);
    }
    int rc = -1;
    QString errado = CodigoBarrasInterno(5);
    // The right check digit for 5 is 0, so 1 makes the code wrong in that place alone.
    errado[12] = QChar('1');
    Roda("zint", {"-b", "13", "-d", errado, "-o", dir.filePath("x.png")}, &rc);
    EXPECT_NE(rc, 0); // the outside check does catch a wrong digit
}

TEST(RegrasProduto, ScaleCodes) {
    struct Caso {
        int modelo;
        const char* prefixo;
        qint64 numero;
        const char* codigo;
        const char* erroTermina;
    } casos[] = {
        {1, "2", 57, "2005700", nullptr},
        {2, "2", 987, "2000987", nullptr},
        {2, "2", 9876543, "", "Código superior a 6 caracteres."},
        {3, "2", 12345, "2123450", nullptr},
        {4, "2", 123456, "", "Código superior a 5 caracteres."},
        {2, "20", 123456, "", "Código superior a 5 caracteres."}, // a longer prefix leaves one digit less
        {2, "20", 12345, "2012345", nullptr},
        {1, " ", 5, "", "verifique em configurações o prefixo de balança."},
        {0, "2", 5, "", nullptr}, // no code length: nothing built, nothing said
        {5, "2", 5, "", nullptr},
    };
    for (const Caso& c : casos) {
        // The results have seven characters including the prefix. Model 1 pads to four digits and
        // adds two zeros, so 57 gives 2 0057 00; model 2 pads to six, so 987 gives 2 000987; model
        // 3 takes five and adds one zero.
        const TCodigoBalanca r = CodigoBalanca(c.modelo, QString::fromUtf8(c.prefixo), c.numero);
        SCOPED_TRACE(c.modelo);
        EXPECT_EQ(r.Codigo, QString::fromUtf8(c.codigo));
        if (c.erroTermina)
            EXPECT_TRUE(r.Erro.endsWith(QString::fromUtf8(c.erroTermina))) << r.Erro.toStdString();
        else
            EXPECT_TRUE(r.Erro.isEmpty());
    }
    EXPECT_TRUE(CodigoBalanca(1, "2", 5).Codigo.size() == 7);
}

TEST(RegrasProduto, CstCheck) {
    // The first digit is the origin and the other two the tax situation. 012 fails on its
    // situation, 960 on its origin, and a letter raises instead of returning false.
    EXPECT_TRUE(CSTValido("060"));
    EXPECT_TRUE(CSTValido("741"));
    EXPECT_TRUE(CSTValido("860")); // origin 8 of Table A
    EXPECT_FALSE(CSTValido("960"));
    EXPECT_FALSE(CSTValido("06"));
    EXPECT_FALSE(CSTValido("0600"));
    EXPECT_FALSE(CSTValido("012"));
    EXPECT_THROW(CSTValido("0A0"), Exception);
}

TEST(RegrasProduto, OriginsAndCstAcceptExactlyWhatTheNFeLayoutAccepts) {
    const QSet<QString> origens =
        Enumeracao("//*[local-name()='simpleType'][@name='Torig']//*[local-name()='enumeration']/@value");
    // Stops the test if xmllint returned nothing, since empty sets would make the later
    // comparisons meaningless.
    ASSERT_EQ(origens.size(), 9);
    EXPECT_EQ(QSet<QString>(OrigensValidas().begin(), OrigensValidas().end()), origens);
    EXPECT_EQ(TextosOrigem().size(), origens.size());
    for (int i = 0; i < TextosOrigem().size(); ++i)
        EXPECT_TRUE(TextosOrigem().at(i).startsWith(QString::number(i) + " - "));

    const QSet<QString> situacoes =
        Enumeracao("//*[local-name()='element'][@name='ICMS']//*[local-name()="
                   "'element'][@name='CST']//*[local-name()='enumeration']/@value");
    ASSERT_GE(situacoes.size(), 11);
    for (int n = 0; n < 1000; ++n) {
        // Padding with zeros turns 7 into 007, so the loop covers all thousand three-digit codes
        // and also finds a code accepted by mistake.
        const QString cst = QStringLiteral("%1").arg(n, 3, 10, QChar('0'));
        EXPECT_EQ(CSTValido(cst), origens.contains(cst.left(1)) && situacoes.contains(cst.mid(1)))
            << cst.toStdString();
    }
}

TEST(RegrasProduto, IcmsInformationWindowListsBothTables) {
    const QStringList linhas = TextoInformacoesICMS().split('\n');
    EXPECT_EQ(linhas.first(), "TABELA A");
    const int b = linhas.indexOf("TABELA B");
    ASSERT_GT(b, 0);
    for (const QString& o : OrigensValidas())
        EXPECT_TRUE(std::any_of(linhas.begin(), linhas.begin() + b, [&](const QString& l) {
            // The search ends at the heading of table B, so a row there cannot stand in for a
            // missing origin.
            return l.startsWith(o + " - ");
        })) << o.toStdString();
    // Twelve lines are expected after the heading, one of which is not counted as a row of the
    // table.
    EXPECT_EQ(linhas.size() - b - 2, 11);
    EXPECT_EQ(linhas.last(), "90 - outras");
}

TEST(RegrasProduto, PresetColumns) {
    TPadraoImposto p;
    p.CFOP_DENTRO = "5102";
    p.CFOP_FORA = "6102";
    p.CST_DENTRO = "040";
    p.CST_FORA = "041";
    p.CSOSN_DENTRO = "103";
    p.CSOSN_FORA = "400";
    p.ALIQ_ICMS_P_DENTRO = 0;
    p.ALIQ_ICMS_P_FORA = 12;
    p.CSTIPI = "53";
    QVariantMap c = CamposDoPadrao(p);
    EXPECT_EQ(c.size(), 9);
    EXPECT_EQ(c["CFOP_EXTERNO"].toInt(), 6102);
    EXPECT_EQ(c["CST_EXTERNO"].toString(), "041");
    EXPECT_EQ(c["ALIQ_ICMS_EXTERNO"].toDouble(), 12);
    p.CFOP_FORA = "61X2";
    // 61X2 is not a number, so the column falls back to 6202; an empty text, tried next, does the
    // same.
    EXPECT_EQ(CamposDoPadrao(p)["CFOP_EXTERNO"].toInt(), 6202);
    p.CFOP_FORA.clear();
    EXPECT_EQ(CamposDoPadrao(p)["CFOP_EXTERNO"].toInt(), 6202);
}

} // namespace

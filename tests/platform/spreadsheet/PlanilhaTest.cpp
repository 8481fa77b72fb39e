/*
 * Checks that LePlanilha gives the same texts whichever format holds the sheet: EscrevePlanilhas
 * saves one set of rows as both .xlsx and .xls, and each file is compared with a single table of
 * expected strings. The other tests cover files that are not spreadsheets and the functions that
 * turn numbers and serial dates into text.
 */
#include "platform/spreadsheet/Planilha.h"
#include "platform/spreadsheet/PlanilhaTeste.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt;

TEST(Planilha, BothFormatsOfOneSheetReadTheSameTexts) {
    QTemporaryDir dir;
    // Numbers and strings are mixed on purpose. The 13-digit code must come back without an
    // exponent, the string "0012" keeps its zeros, and "1.234,56" stays as typed, while the number
    // 10.5 gains a decimal comma. The blank fourth row still counts, since the fifth has text.
    const QJsonArray linhas{
        QJsonArray{"CODBARRA", "DESCRICAO", "PR_CUSTO", "QTD", "DATA", "VAZIA", "TEXTO"},
        QJsonArray{7891234567895.0, "Café  ", 10.5, 3, test::DataPlanilha("2024-03-07"), QJsonValue(),
                   "1.234,56"},
        QJsonArray{"0012", "Ação", 0.125, -2, test::DataPlanilha("1999-12-31"), QJsonValue(), "texto"},
        QJsonArray{QJsonValue(), QJsonValue(), QJsonValue(), QJsonValue(), QJsonValue(), QJsonValue(),
                   QJsonValue()},
        QJsonArray{QJsonValue(), "última", QJsonValue(), QJsonValue(), QJsonValue(), QJsonValue(),
                   QJsonValue()},
    };
    ASSERT_TRUE(test::EscrevePlanilhas(linhas, dir.filePath("p")));
    for (const char* ext : {".xlsx", ".xls"}) {
        SCOPED_TRACE(ext);
        const spreadsheet::TPlanilha p = spreadsheet::LePlanilha(dir.filePath(QStringLiteral("p") + ext));
        EXPECT_EQ(p.LastRow(), 5);
        EXPECT_EQ(p.Colunas(), 7);
        const QStringList esperadas[] = {
            {"CODBARRA", "DESCRICAO", "PR_CUSTO", "QTD", "DATA", "VAZIA", "TEXTO"},
            {"7891234567895", "Café  ", "10,5", "3", "07/03/2024", "", "1.234,56"},
            {"0012", "Ação", "0,125", "-2", "31/12/1999", "", "texto"},
            {"", "", "", "", "", "", ""},
            {"", "última", "", "", "", "", ""},
        };
        for (int l = 1; l <= 5; ++l)
            for (int c = 1; c <= 7; ++c)
                EXPECT_EQ(p.Celula(l, c), esperadas[l - 1][c - 1]) << l << "," << c;
        // One row or one column beyond the used area reads as empty text, not as an error.
        EXPECT_EQ(p.Celula(6, 1), "");
        EXPECT_EQ(p.Celula(1, 8), "");
    }
}

// Three ways to fail: plain text under an .xls name, a path that does not exist, and a file with
// only the opening signature of a zip. The explicit close calls flush the data before the reader
// opens the file.
TEST(Planilha, ANonSpreadsheetOrMissingFileIsRefused) {
    QTemporaryDir dir;
    QFile f(dir.filePath("x.xls"));
    f.open(QIODevice::WriteOnly);
    f.write("CODIGO;DESCRICAO\n1;A\n");
    f.close();
    EXPECT_THROW(spreadsheet::LePlanilha(f.fileName()), spreadsheet::EPlanilha);
    EXPECT_THROW(spreadsheet::LePlanilha(dir.filePath("nada.xlsx")), spreadsheet::EPlanilha);
    QFile zip(dir.filePath("z.xlsx"));
    zip.open(QIODevice::WriteOnly);
    zip.write("PK\x03\x04 not really a zip");
    zip.close();
    EXPECT_THROW(spreadsheet::LePlanilha(zip.fileName()), spreadsheet::EPlanilha);
}

TEST(Planilha, NumberTexts) {
    EXPECT_EQ(spreadsheet::TextoNumero(10), "10");
    EXPECT_EQ(spreadsheet::TextoNumero(-0.5), "-0,5");
    EXPECT_EQ(spreadsheet::TextoNumero(1234.56), "1234,56");
    EXPECT_EQ(spreadsheet::TextoDataSerial(45358, false), "07/03/2024");
    // The fraction is the part of the day elapsed: 0.75 * 24 = 18 hours. The second argument asks
    // for the time to be shown.
    EXPECT_EQ(spreadsheet::TextoDataSerial(45358.75, true), "07/03/2024 18:00:00");
}

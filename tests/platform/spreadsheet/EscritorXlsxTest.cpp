/*
 * Writes a small workbook with EscreveXlsx into a temporary directory, then checks its cells
 * through LeXlsx and again through a Python process running openpyxl, so that a mistake shared by
 * writer and reader would still show. A second test checks that a path that cannot be written
 * raises EPlanilha with a message naming it.
 */
#include "platform/spreadsheet/Planilha.h"

#include <QDate>
#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt;
using namespace qelt::spreadsheet;

// What the program writes its own reader reads back, and so does an outside reader.
TEST(EscritorXlsx, WrittenSheetReadsBackCellByCell) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("saida.xlsx");
    // In the second row the literal is split after \x01 because a hex escape takes in every hex
    // digit that follows, and the c of "controle" is one. The control character is absent from the
    // text read back.
    TLinhasPlanilha linhas{
        {QString("Descrição <&> \"Ação\""), 1234.5, QDate(2026, 5, 31), QVariant(), 7},
        {QString("  margem  "), -0.125, QDateTime(QDate(2024, 3, 7), QTime(13, 30, 15)),
         QString("com\x01"
                 "controle")},
        {},
    };
    // Column 28 is AB (1 * 26 + 2), so this row needs a two-letter reference; its other 27 cells
    // are null.
    linhas.push_back(std::vector<QVariant>(28));
    linhas.back()[27] = QString("AB");
    EscreveXlsx(arquivo, linhas, "Livro Caixa: maio/2026");
    EscreveXlsx(arquivo, linhas, "Livro Caixa: maio/2026"); // an existing file is replaced

    const TPlanilha p = LeXlsx(arquivo);
    EXPECT_EQ(p.LastRow(), 4);
    EXPECT_EQ(p.Colunas(), 28);
    const QStringList l1{"Descrição <&> \"Ação\"", "1234,5", "31/05/2026", "", "7"};
    const QStringList l2{"  margem  ", "-0,125", "07/03/2024 13:30:15", "comcontrole"};
    for (int c = 1; c <= l1.size(); ++c)
        EXPECT_EQ(p.Celula(1, c), l1[c - 1]) << c;
    for (int c = 1; c <= l2.size(); ++c)
        EXPECT_EQ(p.Celula(2, c), l2[c - 1]) << c;
    EXPECT_EQ(p.Celula(4, 28), "AB");

    QProcess py;
    py.start("/usr/bin/python3",
             {"-c",
              "import openpyxl,sys; wb=openpyxl.load_workbook(sys.argv[1]); ws=wb.active; "
              "print(ws.title); print(ws['A1'].value); print(ws['B1'].value); print(ws['AB4'].value)",
              arquivo});
    ASSERT_TRUE(py.waitForFinished(60000));
    // print ends each of the four lines with a newline, so split leaves a fifth, empty entry.
    EXPECT_EQ(QString::fromUtf8(py.readAllStandardOutput()).split('\n'),
              QStringList({"Livro Caixa maio2026", "Descrição <&> \"Ação\"", "1234.5", "AB", ""}))
        << py.readAllStandardError().toStdString();
}

TEST(EscritorXlsx, UnwritablePathIsRefusedByName) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("nao/existe/saida.xlsx");
    try {
        EscreveXlsx(arquivo, {{1}});
        FAIL();
    } catch (const EPlanilha& e) {
        EXPECT_TRUE(e.Message().startsWith("Não foi possível gravar a planilha " + arquivo))
            << e.Message().toStdString();
    }
}

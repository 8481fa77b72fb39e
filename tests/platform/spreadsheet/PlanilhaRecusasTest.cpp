// Broken and hostile sheets: each is refused with a message naming the file, never a crash
// of the program nor an allocation that follows the file's claims.
#include "platform/os/Zip.h"
#include "platform/spreadsheet/LeitorXlsSaida.h"
#include "platform/spreadsheet/Planilha.h"
#include "platform/spreadsheet/PlanilhaTeste.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace qelt;
using spreadsheet::EPlanilha;

namespace {

// Runs f and turns a refusal into its message. A null string means f returned normally, so a check
// for expected text then fails. Only EPlanilha is caught: another exception type passes through to
// the test and fails it.
QString Recusa(const std::function<void()>& f) {
    try {
        f();
    } catch (const EPlanilha& e) {
        return e.Message();
    }
    return {};
}

// The file closes as f goes out of scope, so the bytes are written out before the caller reads it
// or runs it as a script. A failed ASSERT leaves this function only; the calling test goes on.
void Grava(const QString& arquivo, const QByteArray& dados) {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

// A package of the given parts, with the workbook that points at the first sheet.
void GravaPacote(const QString& arquivo, const QList<QPair<const char*, QByteArray>>& partes) {
    static const QByteArray livro = "<workbook><sheets><sheet name=\"P\" r:id=\"rId1\"/></sheets></workbook>";
    int erro = 0;
    // ZIP_TRUNCATE drops what an existing archive held, so a test can write case after case to the
    // same path.
    zip_t* z = os::Zip().open(QFile::encodeName(arquivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    ASSERT_NE(z, nullptr);
    // With flags 0, file_add fails on a name already in the archive, so the default workbook is
    // left out when the caller brings its own.
    const bool livroProprio = std::any_of(
        partes.begin(), partes.end(), [](const auto& p) { return qstrcmp(p.first, "xl/workbook.xml") == 0; });
    if (!livroProprio)
        ASSERT_GE(os::Zip().file_add(
                      z, "xl/workbook.xml",
                      os::Zip().source_buffer(z, livro.constData(), zip_uint64_t(livro.size()), 0), 0),
                  0);
    // The final 0 of source_buffer leaves ownership with the caller: libzip neither copies nor
    // frees the bytes. The loop therefore binds references into partes; a copy made per iteration
    // would be gone by the time close reads it.
    for (const auto& [nome, dados] : partes)
        ASSERT_GE(
            os::Zip().file_add(
                z, nome, os::Zip().source_buffer(z, dados.constData(), zip_uint64_t(dados.size()), 0), 0),
            0);
    ASSERT_EQ(os::Zip().close(z), 0); // reads the buffers, which live until here
}

// A minimal .xlsx: a style table whose styles 1 and 2 show dates, and the given sheet rows.
void GravaXlsx(const QString& arquivo, const QByteArray& linhas) {
    // A cell's s attribute picks an xf by its zero-based position, so s="1" takes the second entry
    // and s="2" the third. Reordering the list would change what the date cases test.
    GravaPacote(
        arquivo,
        {{"xl/styles.xml",
          "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><cellXfs>"
          "<xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"22\"/></cellXfs></styleSheet>"},
         {"xl/worksheets/sheet1.xml",
          "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
              linhas + "</sheetData></worksheet>"}});
}

} // namespace

TEST(PlanilhaRecusas, ABrokenXlsIsRefusedNamingTheFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(test::EscrevePlanilhas(QJsonArray{QJsonArray{"CODIGO", "DESCRICAO"}, QJsonArray{1, "Café"}},
                                       dir.filePath("p")));
    const QByteArray bom = test::ReadFile(dir.filePath("p.xls"));
    // Ensures that both cuts below really shorten the file: 600 bytes is less than the whole, and
    // half of it is still more than 1024.
    ASSERT_GT(bom.size(), 2048);
    // cut after the header, cut in half: refused
    for (const qsizetype tamanho : {qsizetype(600), bom.size() / 2}) {
        SCOPED_TRACE(tamanho);
        const QString ruim = dir.filePath(QStringLiteral("cortada%1.xls").arg(tamanho));
        Grava(ruim, bom.left(tamanho));
        const QString m = Recusa([&] { spreadsheet::LePlanilha(ruim); });
        EXPECT_TRUE(m.contains(ruim)) << m.toStdString();
    }
    // bytes overwritten across the file: read or refused, never this program's crash
    for (qsizetype passo : {7, 64, 509}) {
        QByteArray b = bom;
        // XOR with a nonzero value changes every byte it touches, so no step leaves the file as it
        // was. The first 520 bytes stay intact; a step of 7 then alters bytes 520, 527, 534 and so
        // on, while 509 damages only a few places.
        for (qsizetype i = 520; i < b.size(); i += passo)
            b[i] = static_cast<char>(b[i] ^ 0x5A);
        const QString ruim = dir.filePath(QStringLiteral("mexida%1.xls").arg(passo));
        Grava(ruim, b);
        // Recusa is not used here because both outcomes pass: a normal return needs no check, and
        // a refusal only has to name the file.
        try {
            spreadsheet::LePlanilha(ruim);
        } catch (const EPlanilha& e) {
            EXPECT_TRUE(e.Message().contains(ruim)) << e.Message().toStdString();
        }
    }
}

// A sheet on which the .xls library itself crashes (a test sheet with a few bytes changed):
// the reader's process ends, this one refuses the file and goes on.
TEST(PlanilhaRecusas, ASheetThatCrashesTheXlsLibraryIsRefused) {
    const QString arquivo = test::SourceDir() + "/tests/platform/spreadsheet/fixtures/leitor-para.xls";
    EXPECT_EQ(Recusa([&] { spreadsheet::LePlanilha(arquivo); }),
              "A planilha " + arquivo +
                  " está danificada: o leitor de .xls parou ao lê-la e nada foi importado.");
}

// A reader that crashes or hangs is the file's refusal; the program goes on.
TEST(PlanilhaRecusas, ACrashOrATimeOutOfTheXlsReaderIsARefusal) {
    QTemporaryDir dir;
    ASSERT_TRUE(test::EscrevePlanilhas(QJsonArray{QJsonArray{"A"}}, dir.filePath("p")));
    const QString xls = dir.filePath("p.xls");
    spreadsheet::TLeitorXlsConfig& cfg = spreadsheet::LeitorXlsConfig();
    // cfg refers to the configuration the reader itself uses, shared by the whole process. The
    // copy is put back by the destructor of volta, which also runs when an ASSERT or an exception
    // leaves the test early, so later tests do not start the fake programs.
    const spreadsheet::TLeitorXlsConfig antes = cfg;
    struct TVolta {
        spreadsheet::TLeitorXlsConfig& c;
        spreadsheet::TLeitorXlsConfig v;
        ~TVolta() { c = v; }
    } volta{cfg, antes};
    const auto programa = [&](const char* nome, const QByteArray& corpo) {
        const QString p = dir.filePath(nome);
        Grava(p, "#!/bin/sh\n" + corpo + "\n");
        QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return p;
    };
    cfg.Programa = programa("quebra", "kill -SEGV $$");
    EXPECT_EQ(Recusa([&] { spreadsheet::LeXls(xls); }),
              "A planilha " + xls +
                  " está danificada: o leitor de .xls parou ao lê-la e nada foi importado.");

    // exec lets sleep take over the shell's process, so ending the started program leaves no
    // sleeping child behind. The limit of 1000 ms is far below the 120 s of sleep, and it is the
    // "1 s" in the expected message.
    cfg.Programa = programa("trava", "exec sleep 120");
    cfg.TempoMaximoMs = 1000;
    EXPECT_TRUE(Recusa([&] {
                    spreadsheet::LeXls(xls);
                }).startsWith("A leitura da planilha " + xls + " passou de 1 s"));

    cfg = antes;
    EXPECT_EQ(spreadsheet::LeXls(xls).Celula(1, 1), "A"); // the real reader again
}

TEST(PlanilhaRecusas, MalformedReaderOutputIsRefused) {
    // One cell record: the letter C, a four-byte row, a four-byte column, one type byte, a
    // four-byte length and the value. Integers are little-endian, so 01000000 is 1 and 02000000 is
    // the length of "ok". Row and column count from zero here but from one in TPlanilha, hence row
    // 0, column 1 is read as Celula(1, 2).
    const QByteArray c = QByteArray("C") +
                         QByteArray::fromHex("00000000"
                                             "01000000"
                                             "03"
                                             "02000000") +
                         "ok";
    EXPECT_EQ(spreadsheet::DecodificaSaidaXls("QXLS1\n" + c + "F", "x.xls").Celula(1, 2), "ok");
    // Each entry departs from the accepted stream in one respect. In the cut value the length
    // still claims two bytes, which are now "oF", so the final F is used up as data and no end
    // mark remains.
    const QByteArray casos[] = {
        "",
        "QXLS1\n" + c,                          // not finished
        "QXLS1\n" + c + "Fx",                   // something after the end
        "QXLS1\n" + c.left(c.size() - 1) + "F", // value cut
        "QXLS1\nC" +
            QByteArray::fromHex("ffffffff"
                                "00000000"
                                "03"
                                "01000000") +
            "aF", // row past the limit
        "QXLS1\nC" +
            QByteArray::fromHex("00000000"
                                "00000000"
                                "03"
                                "ffffffff") +
            "F", // length past the end
    };
    // No file is opened: "x.xls" is just the name handed to the decoder for its messages.
    for (const QByteArray& s : casos)
        EXPECT_TRUE(Recusa([&] { spreadsheet::DecodificaSaidaXls(s, "x.xls"); }).contains("x.xls"))
            << s.toHex().toStdString();
}

// Several cases sit one step past a limit: column XFE is 16385 where XFD is 16384, row 1048577
// follows the last row, and serial 2958466 is the day after 31/12/9999.
TEST(PlanilhaRecusas, AbsurdXlsxReferencesAreRefusedAndFarOnesCostNothing) {
    QTemporaryDir dir;
    const QString f = dir.filePath("p.xlsx");
    struct Caso {
        const char* linhas;
        const char* motivo; // empty: read
    } casos[] = {
        {"<row r=\"1\"><c r=\"ABCDEFGH1\"><v>1</v></c></row>",
         "referência de célula inválida na linha 1: \"ABCDEFGH1\""},
        {"<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>", "\"XFE1\""},
        {"<row r=\"1\"><c r=\"1\"><v>1</v></c></row>", "\"1\""},
        {"<row r=\"99999999999\"><c><v>1</v></c></row>", "linha de número inválido: \"99999999999\""},
        {"<row r=\"1048577\"><c><v>1</v></c></row>", "\"1048577\""},
        {"<row r=\"-3\"><c><v>1</v></c></row>", "\"-3\""},
        {"<row r=\"1\"><c r=\"A1\" s=\"1\"><v>1e300</v></c></row>",
         "linha 1, coluna 1: a data 1e+300 está fora"},
        {"<row r=\"2\"><c r=\"B2\" s=\"2\"><v>-1</v></c></row>", "linha 2, coluna 2: a data -1 está fora"},
        {"<row r=\"1\"><c r=\"A1\" s=\"1\"><v>2958466</v></c></row>", "a data 2958466 está fora"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linhas);
        GravaXlsx(f, c.linhas);
        const QString m = Recusa([&] { spreadsheet::LePlanilha(f); });
        EXPECT_TRUE(m.startsWith("A planilha " + f)) << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.motivo))) << m.toStdString();
    }
    // the last cell of the largest sheet, and the last day: read, with two cells held
    GravaXlsx(f, "<row r=\"1\"><c r=\"A1\" s=\"2\"><v>2958465.99999</v></c></row>"
                 "<row r=\"1048576\"><c r=\"XFD1048576\"><v>7</v></c></row>");
    // A full grid of this size would have 1048576 * 16384 cells, about 17 billion, so storage must
    // follow the cells present and not the highest reference. The fraction .99999 of a day is
    // 86399.136 seconds, which must give 23:59:59 and not tip over into a day out of range.
    const spreadsheet::TPlanilha p = spreadsheet::LePlanilha(f);
    EXPECT_EQ(p.LastRow(), 1048576);
    EXPECT_EQ(p.Colunas(), 16384);
    EXPECT_EQ(p.Celula(1048576, 16384), "7");
    EXPECT_EQ(p.Celula(1, 1), "31/12/9999 23:59:59");
    EXPECT_EQ(p.Celula(500, 500), "");
}

TEST(PlanilhaRecusas, ADocumentTypeInAPartIsRefused) {
    QTemporaryDir dir;
    const QString f = dir.filePath("p.xlsx");
    // entities that would grow into gigabytes when a cell's text is read
    QByteArray dtd = "<!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaaaa\">";
    // Each entity holds ten references to the one before it. With a at 10 characters, b expands to
    // 100 and j to 10^10.
    for (char n = 'b'; n <= 'j'; ++n) {
        dtd += QByteArray("<!ENTITY ") + n + " \"";
        for (int k = 0; k < 10; ++k)
            dtd += QByteArray("&") + char(n - 1) + ";";
        dtd += "\">";
    }
    dtd += "]>";
    const QByteArray folha =
        "<worksheet><sheetData><row r=\"1\"><c t=\"str\"><v>&j;</v></c></row></sheetData></worksheet>";
    // the parser's own limit stops the expansion
    GravaPacote(f, {{"xl/worksheets/sheet1.xml", dtd + folha}});
    EXPECT_TRUE(Recusa([&] { spreadsheet::LePlanilha(f); }).startsWith("A planilha " + f));
    // a harmless declaration is refused all the same
    GravaPacote(f, {{"xl/worksheets/sheet1.xml", "<!DOCTYPE worksheet [<!ENTITY j \"x\">]>" + folha}});
    // Here &j; expands to a single character, so size cannot be the reason for refusal; the exact
    // message pins it on the declaration.
    EXPECT_EQ(Recusa([&] { spreadsheet::LePlanilha(f); }),
              "A planilha " + f + " contém uma declaração de tipo de documento e foi recusada.");
}

TEST(PlanilhaRecusas, SerialDatesInAndOutOfRange) {
    // The 1900 system: 1 is 01/01/1900 (0 the day before), 60 the 29/02/1900 the calendar lacks.
    EXPECT_EQ(spreadsheet::TextoDataSerial(0, false), "31/12/1899");
    // Up to 59 the serial follows the calendar: 31 days of January plus 28 gives 28/02/1900. Since
    // 60 is used up by a day that does not exist, 01/03/1900 is 61, and later serials run one
    // ahead of the true day count.
    EXPECT_EQ(spreadsheet::TextoDataSerial(1, false), "01/01/1900");
    EXPECT_EQ(spreadsheet::TextoDataSerial(59, false), "28/02/1900");
    EXPECT_TRUE(Recusa([&] { spreadsheet::TextoDataSerial(60, false); }).contains("29/02/1900"));
    EXPECT_EQ(spreadsheet::TextoDataSerial(61, false), "01/03/1900");
    EXPECT_EQ(spreadsheet::TextoDataSerial(46462, false), "16/03/2027");
    EXPECT_EQ(spreadsheet::TextoDataSerial(2958465, false), "31/12/9999");
    // NaN compares false with both bounds, so a test for "below the minimum or above the maximum"
    // alone would let it through. Infinity and 1e300 must be refused before any conversion to an
    // integer, where they would not fit.
    for (double d : {-0.5, 2958466.0, 1e300, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(Recusa([&] { spreadsheet::TextoDataSerial(d, true); }).isEmpty()) << d;
}

// A workbook on the 1904 date system (workbookPr date1904) counts its serials from 01/01/1904.
TEST(PlanilhaRecusas, WorkbookOnThe1904SystemReadsItsDates) {
    QTemporaryDir dir;
    const QString f = dir.filePath("p.xlsx");
    const QByteArray estilos =
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><cellXfs>"
        "<xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>";
    const QByteArray folha = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                             "<sheetData><row r=\"1\"><c r=\"A1\" s=\"1\"><v>45000</v></c></row></sheetData>"
                             "</worksheet>";
    // The two systems lie 1462 days apart: 45000 counted from 1904 is 46462 in the 1900 system,
    // the 16/03/2027 checked in the previous test. An absent attribute means the same as "0".
    for (const auto& [atributo, data] : {std::pair{"date1904=\"1\"", "16/03/2027"},
                                         {"date1904=\"true\"", "16/03/2027"},
                                         {"date1904=\"0\"", "15/03/2023"},
                                         {"", "15/03/2023"}}) {
        SCOPED_TRACE(atributo);
        const QByteArray livro = QByteArray("<workbook><workbookPr ") + atributo +
                                 "/><sheets><sheet name=\"P\" r:id=\"rId1\"/></sheets></workbook>";
        GravaPacote(
            f, {{"xl/workbook.xml", livro}, {"xl/styles.xml", estilos}, {"xl/worksheets/sheet1.xml", folha}});
        EXPECT_EQ(spreadsheet::LePlanilha(f).Celula(1, 1), QString::fromLatin1(data));
    }
}

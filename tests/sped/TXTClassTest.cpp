#include "sped/TXTClass.h"
#include "platform/brasil/Windows1252.h"
#include "sped/Formatos.h"
#include "support/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>

using namespace qelt::sped;

namespace {

// The writer as the SPED components set it up.
struct Escritor : TVizeTXTClass {
    Escritor() {
        Delimitador = QStringLiteral("|");
        TrimString = true;
        CurMascara = QStringLiteral("#0.00");
    }
};

using qelt::test::ReadFile;

} // namespace

TEST(TXTClass, TextAndIntegerFormatters) {
    Escritor t;
    struct Caso {
        QString obtido, esperado;
    } casos[] = {
        {t.LFill(QStringLiteral("ABCDE"), 3), "|ABC"},
        {t.LFill(QStringLiteral("7"), 3), "|007"},
        {t.LFill(QString(), 3), "|000"},
        {t.LFill(QString(), 3, true), "|"},
        {t.LFill(QStringLiteral("  x \t")), "|x"},
        {t.LFill(QStringLiteral("A|B")), "|A|B"}, // the delimiter stays unless asked otherwise
        {t.LFill(98765, 3), "|987"},
        {t.LFill(0, 0, true), "|"},
        {t.LFill(0, 0), "|0"},
        {t.LFill(42, 7), "|0000042"},
        {t.LFill(qint64(-5), 3), "|0-5"},
        {t.RFill(QStringLiteral("AB C"), 6, QLatin1Char('?')), "|AB?C??"},
        {t.RFill(QStringLiteral("ABCDEFG"), 3), "|ABC"},
        {t.RFill(QStringLiteral("AB"), 4), "|AB  "},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.obtido, c.esperado);

    t.SetReplaceDelimitador(true);
    EXPECT_EQ(t.LFill(QStringLiteral("A|B")), "|AB");
}

TEST(TXTClass, NumberFormattersUseDecimalCommaWhateverTheLocale) {
    // A process locale with a decimal point must not leak into the fields.
    const char* anterior = std::setlocale(LC_ALL, nullptr);
    const std::string guardado = anterior ? anterior : "C";
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    Escritor t;
    struct Caso {
        QString obtido, esperado;
    } casos[] = {
        {t.LFill(4567.891, 0), "|4567,89"},
        {t.LFill(-0.5, 0), "|-0,50"},
        {t.LFill(0.0, 0), "|0,00"},
        {t.LFill(0.0, 0, 2, true), "|"},
        {t.LFill(1234567.891, 0, 2, false, QLatin1Char('0'), QStringLiteral("#,##0.00")), "|1.234.567,89"},
        {t.LFill(1.23456, 0, 5, false, QLatin1Char('0'), QStringLiteral("#0.00000")), "|1,23460"},
        {t.LFill(2.5, 0, 3, false, QLatin1Char('0'), QStringLiteral("#0.000")), "|2,500"},
        {t.DFill(3.14159, 3), "|3,142"},
        {t.DFill(2.675, 2), "|2,68"},
        {t.DFill(0, 2), "|0,00"},
        {t.DFill(0, 2, true), "|"},
        {t.DFill(12.6, 0), "|13"},
        {t.DFill(-1.005, 2), "|-1,01"},
        {t.VDFill(QVariant()), "|"},
        {t.VDFill(QVariant(7.25), 1), "|7,3"},
        {t.VLFill(QVariant(), 0), "|"},
        {t.VLFill(QVariant(18.0), 0), "|18,00"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.obtido, c.esperado);

    // Implied decimals: "#" as mask.
    t.CurMascara = QStringLiteral("#");
    EXPECT_EQ(t.LFill(12.5, 6, 2), "|001250");
    EXPECT_EQ(t.LFill(-0.5, 0, 2), "|-050");
    EXPECT_EQ(t.LFill(0.001, 0, 2, true), "|");
    EXPECT_EQ(t.LFill(3.456, 5, 2, true), "|00346");
    EXPECT_EQ(t.LFill(7.6, 0, 0), "|8");

    QLocale::setDefault(QLocale::system());
    std::setlocale(LC_ALL, guardado.c_str());
}

// The line builder writes the common masks in place; it must give the general formatter's text.
TEST(TXTClass, SimpleMasksWrittenInPlaceAgreeWithTheGeneralFormatter) {
    EXPECT_EQ(DecimaisMascaraSimples("#0.00"), 2);
    EXPECT_EQ(DecimaisMascaraSimples("#0.00000"), 5);
    EXPECT_EQ(DecimaisMascaraSimples("0"), 0);
    EXPECT_EQ(DecimaisMascaraSimples("#"), -1);
    EXPECT_EQ(DecimaisMascaraSimples("#,##0.00"), -1);
    EXPECT_EQ(DecimaisMascaraSimples("#0.0#"), -1);
    const char* mascaras[] = {"0", "#0.0", "#0.00", "#0.000", "#0.0000", "#0.00000", "#0.000000"};
    const double valores[] = {0,     0.005, -0.005,        0.00005, 1.935,  -1.935,
                              2.675, 10.5,  12345678.9999, -0.4,    99.995, 1e12};
    for (const char* m : mascaras)
        for (const double v : valores) {
            const qint64 q = ParaQuatroDecimais(v);
            char16_t texto[48];
            const qsizetype n = FormatarMascaraSimples(texto, q, DecimaisMascaraSimples(m));
            EXPECT_EQ(QStringView(texto, n).toString(), FormatarMascara(q, m)) << m << ' ' << v;
        }
}

TEST(TXTClass, VLFillRefusesTextVariants) {
    Escritor t;
    try {
        t.VLFill(QVariant(QStringLiteral("abc")), 0);
        FAIL() << "deveria lançar";
    } catch (const EVizeTXTClassErro& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Parâmetro \"Value\" não possui um valor numérico."));
    }
}

TEST(TXTClass, DatesAreDayFirstAndNullIsEmpty) {
    Escritor t;
    EXPECT_EQ(t.LFill(QDate(2024, 3, 5)), "|05032024");
    EXPECT_EQ(t.LFill(QDate()), "|");
    EXPECT_EQ(t.LFill(QDate(2024, 3, 5), QStringLiteral("mmyyyy")), "|032024");
    EXPECT_EQ(t.LFill(QDate(2024, 3, 5), QStringLiteral("dd/mm/yy")), "|05/03/24");
}

TEST(TXTClass, AddSkipsEmptyLinesAndAppendsTheDelimiter) {
    Escritor t;
    EXPECT_EQ(t.Add(QString()), -1);
    EXPECT_EQ(t.Add(QStringLiteral("   ")), -1);
    EXPECT_TRUE(t.Conteudo.isEmpty());
    EXPECT_EQ(t.Add(QStringLiteral("|0000|x")), 0);
    EXPECT_EQ(t.Add(QStringLiteral("|9999|1"), false), 1);
    EXPECT_EQ(t.Conteudo, QStringList({"|0000|x|", "|9999|1"}));

    t.TrimString = false;
    EXPECT_EQ(t.Add(QStringLiteral("   ")), 2);
}

TEST(TXTClass, ChecksGoToOnErrorAndNeverStop) {
    Escritor t;
    t.Check(false, QStringLiteral("sem ouvinte")); // nothing assigned: nothing happens
    QStringList msgs;
    t.OnError = [&](const QString& m) { msgs << m; };
    t.Check(true, QStringLiteral("não aparece"));
    t.Check(false, QStringLiteral("O CNPJ \"%s\" de %s, item %d"), {"123", "Ana", "7"});
    EXPECT_EQ(msgs, QStringList({"O CNPJ \"123\" de Ana, item 7"}));
}

TEST(TXTClass, BufferFlushesInBatchesAndAppendsInWindows1252WithCrLf) {
    QTemporaryDir dir;
    Escritor t;
    t.SetNomeArquivo(dir.filePath("s.txt"));
    t.SetLinhasBuffer(3);
    for (int i = 1; i <= 7; ++i)
        t.Add(QStringLiteral("|L%1|ação €").arg(i));
    EXPECT_EQ(t.Conteudo.size(), 1);
    QByteArray esperado;
    for (int i = 1; i <= 6; ++i)
        esperado += "|L" + QByteArray::number(i) + "|a\xE7\xE3o \x80|\r\n";
    EXPECT_EQ(ReadFile(t.NomeArquivo()), esperado);
    t.WriteBuffer();
    esperado += "|L7|a\xE7\xE3o \x80|\r\n";
    EXPECT_EQ(ReadFile(t.NomeArquivo()), esperado);
    EXPECT_TRUE(t.Conteudo.isEmpty());

    t.LoadFromFile();
    EXPECT_EQ(t.Conteudo.size(), 7);
    EXPECT_EQ(t.Conteudo.last(), QStringLiteral("|L7|ação €|"));

    t.SetLinhasBuffer(-4);
    EXPECT_EQ(t.LinhasBuffer(), 0);
}

TEST(TXTClass, LinesToAnOutputAreEncodedAsTheCodecDoesAndKeepTheirOrder) {
    QTemporaryDir dir;
    const QString nome = dir.filePath("s.txt");
    Escritor t;
    t.SetNomeArquivo(nome);
    t.SetLinhasBuffer(2);
    auto saida = std::make_shared<TSaidaTXT>(nome);
    t.SetSaida(saida);
    // ASCII runs longer and shorter than a block, Latin-1, the code page's own range,
    // characters it lacks (one of them beyond the BMP) and the undefined 0x81
    const QStringList linhas = {
        QStringLiteral("|0150|PARTICIPANTE NUMERO 12345|RUA DAS ACACIAS"),
        QStringLiteral("|0150|Fornecedor Número 7|Rua das Acácias|São João"),
        QStringLiteral("|X|€ “aspas” — Šž™ Ÿ…|"),
        QStringLiteral("|Y|a\u0101b\u4E2D|") + QString::fromUcs4(U"\U0001F600") +
            QStringLiteral("fim|\u0081\u0085|"),
        QStringLiteral("|ÿÀ"),
    };
    t.Conteudo << QStringLiteral("|A MAO|"); // put in by hand: written first
    QByteArray esperado = "|A MAO|\r\n";
    for (const QString& l : linhas) {
        TLinhaTXT construtor(t);
        construtor.Campo(l);
        t.AddLinha(construtor.Vista());
        esperado += qelt::br::CodificarWindows1252(l + u'|') + "\r\n";
    }
    t.Add(QStringLiteral("   ")); // blank after trimming: no line
    t.WriteBuffer();
    saida->Concluir();
    EXPECT_EQ(ReadFile(nome), esperado);
    EXPECT_TRUE(t.Conteudo.isEmpty());

    // Lines still pending when the output is dropped never reach the next one.
    auto outra = std::make_shared<TSaidaTXT>(dir.filePath("t.txt"));
    t.SetSaida(outra);
    t.Add(QStringLiteral("|PERDIDA"));
    t.SetSaida(outra);
    t.Add(QStringLiteral("|FICA"));
    t.WriteBuffer();
    outra->Concluir();
    EXPECT_EQ(ReadFile(dir.filePath("t.txt")), QByteArray("|FICA|\r\n"));
}

TEST(TXTClass, WithoutBufferSizeLinesStayAndAreWrittenAgain) {
    QTemporaryDir dir;
    Escritor t;
    t.SetNomeArquivo(dir.filePath("s.txt"));
    t.Add(QStringLiteral("|A"));
    t.WriteBuffer();
    t.WriteBuffer();
    EXPECT_EQ(ReadFile(t.NomeArquivo()), QByteArray("|A|\r\n|A|\r\n"));
    EXPECT_EQ(t.Conteudo.size(), 1);
}

TEST(TXTClass, FileErrorsReachTheCallerAndKeepTheBuffer) {
    Escritor t;
    t.Add(QStringLiteral("|A"));
    try {
        t.WriteBuffer();
        FAIL() << "deveria lançar";
    } catch (const EVizeTXTClassErro& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("\"NomeArquivo\" não especificado"));
    }
    try {
        t.LoadFromFile();
        FAIL() << "deveria lançar";
    } catch (const EVizeTXTClassErro& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("\"Nome do Arquivo\" não especificado"));
    }

    QTemporaryDir dir;
    t.SetNomeArquivo(dir.filePath("nao/existe/s.txt"));
    EXPECT_THROW(t.WriteBuffer(), EVizeTXTClassErro);
    EXPECT_EQ(t.Conteudo, QStringList({"|A|"}));

    if (QFile::exists(QStringLiteral("/dev/full"))) { // a device that refuses every write
        t.SetNomeArquivo(QStringLiteral("/dev/full"));
        t.SetLinhasBuffer(1);
        EXPECT_THROW(t.WriteBuffer(), EVizeTXTClassErro);
        EXPECT_EQ(t.Conteudo, QStringList({"|A|"}));
    }
}

TEST(TXTClass, ResetEmptiesTheBufferAndDeletesTheFile) {
    QTemporaryDir dir;
    Escritor t;
    t.SetNomeArquivo(dir.filePath("s.txt"));
    t.Add(QStringLiteral("|A"));
    t.WriteBuffer();
    ASSERT_TRUE(QFile::exists(t.NomeArquivo()));
    t.Reset();
    EXPECT_TRUE(t.Conteudo.isEmpty());
    EXPECT_FALSE(QFile::exists(t.NomeArquivo()));
    t.Add(QStringLiteral("|B"));
    t.Reset(); // no file: only the buffer
    EXPECT_TRUE(t.Conteudo.isEmpty());

    // A name that cannot be deleted must not be appended to later on.
    QDir(dir.path()).mkdir(QStringLiteral("pasta"));
    t.SetNomeArquivo(dir.filePath("pasta"));
    EXPECT_THROW(t.Reset(), EVizeTXTClassErro);
}

TEST(Windows1252, MapsTheFullCodePageAndReplacesTheRest) {
    EXPECT_EQ(qelt::br::CodificarWindows1252(QStringLiteral("Ç€Šžœ“”–—™…ÿ")),
              QByteArray("\xC7\x80\x8A\x9E\x9C\x93\x94\x96\x97\x99\x85\xFF"));
    EXPECT_EQ(qelt::br::CodificarWindows1252(QStringLiteral("a\u0101b\u4E2D")), QByteArray("a?b?"));
    QByteArray todos;
    for (int b = 0; b < 256; ++b)
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) todos.append(static_cast<char>(b));
    EXPECT_EQ(qelt::br::CodificarWindows1252(qelt::br::DecodificarWindows1252(todos)), todos);
}

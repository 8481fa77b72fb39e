/*
 * Checks the writer of delimited text lines by comparing its output with exact expected strings
 * and bytes. Linha starts a line, chained field calls append a delimiter and a formatted value,
 * and FechaLinha trims the result, adds the closing delimiter and puts it in the buffer.
 * WriteBuffer, or a buffer that reaches its set size, then appends the lines to the named file or
 * passes them to a TSaidaTXT, which has to be concluded before its file is read back. The mask
 * formatter and the Windows-1252 codec that the expected values rest on are checked directly as
 * well.
 */
#include "sped/TXTClass.h"
#include "platform/brasil/Windows1252.h"
#include "sped/Formatos.h"
#include "support/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>
#include <limits>

using namespace qelt::sped;

namespace {

// The writer as the SPED components set it up.
struct Escritor : TVizeTXTClass {
    // Numeric fields that pass no mask of their own take CurMascara, hence the two decimals in
    // results such as 4567,89. Tests that need another setting change these members after
    // construction.
    Escritor() {
        Delimitador = QStringLiteral("|");
        TrimString = true;
        CurMascara = QStringLiteral("#0.00");
    }
};

using qelt::test::ReadFile;

} // namespace

// The number after the value is a width that both cuts and pads: ABCDE at 3 gives ABC, 7 at 3
// gives 007, and 0 leaves the length alone. Padding goes on the left and ignores the sign, so -5
// at 3 gives 0-5. An empty text is padded too, unless the next argument is true, which leaves the
// field empty.
TEST(TXTClass, TextAndIntegerFields) {
    Escritor t;
    struct Caso {
        QString obtido, esperado;
    } casos[] = {
        {t.Linha().L(u"ABCDE", 3).Texto(), "|ABC"},
        {t.Linha().L(u"7", 3).Texto(), "|007"},
        {t.Linha().L(QString(), 3).Texto(), "|000"},
        {t.Linha().L(QString(), 3, true).Texto(), "|"},
        {t.Linha().L(u"  x \t").Texto(), "|x"},
        {t.Linha().L(u"A|B").Texto(), "|A|B"}, // the delimiter stays unless asked otherwise
        {t.Linha().L(u"7", 4, false, u' ').Texto(), "|   7"},
        {t.Linha().L(98765, 3).Texto(), "|987"},
        {t.Linha().L(0, 0, true).Texto(), "|"},
        {t.Linha().L(0, 0).Texto(), "|0"},
        {t.Linha().L(42, 7).Texto(), "|0000042"},
        {t.Linha().L(qint64(-5), 3).Texto(), "|0-5"},
        {t.Linha().L(std::numeric_limits<qint64>::min(), 0).Texto(), "|-9223372036854775808"},
        // the fields of one line follow each other
        {t.Linha().L(u"0150").L(u"").L(u"ação", 6, false, u'_').L(7, 2).Texto(), "|0150||__ação|07"},
    };
    // The texts were taken while the array was being built, each after a new Linha, so the cases
    // can share one writer without leaking into each other.
    for (const auto& c : casos)
        EXPECT_EQ(c.obtido, c.esperado);

    // With replacement on, the delimiter is removed from the field's text and nothing takes its
    // place. The second case uses a delimiter of two characters, which has to be matched as a
    // whole.
    t.SetReplaceDelimitador(true);
    EXPECT_EQ(t.Linha().L(u"A|B").Texto(), "|AB");
    t.Delimitador = QStringLiteral("§;");
    EXPECT_EQ(t.Linha().L(u"A§;B").L(12, 0).Texto(), "§;AB§;12");
}

TEST(TXTClass, NumberFieldsUseDecimalCommaWhateverTheLocale) {
    // A process locale with a decimal point must not leak into the fields.
    const char* anterior = std::setlocale(LC_ALL, nullptr);
    // setlocale returns a pointer to storage that a later call may overwrite, so the name is
    // copied before the locale changes.
    const std::string guardado = anterior ? anterior : "C";
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    // L goes through four decimals before the mask: 1.23456 becomes 1.2346 and prints as 1,23460
    // with five. D rounds straight to the decimals asked for. Ties go away from zero as written in
    // decimal: 2.675 gives 2,68 and -1.005 gives -1,01, although the nearest doubles lie slightly
    // closer to zero. VD also reads text with a decimal comma.
    Escritor t;
    struct Caso {
        QString obtido, esperado;
    } casos[] = {
        {t.Linha().L(4567.891, 0).Texto(), "|4567,89"},
        {t.Linha().L(-0.5, 0).Texto(), "|-0,50"},
        {t.Linha().L(0.0, 0).Texto(), "|0,00"},
        {t.Linha().L(0.0, 0, 2, true).Texto(), "|"},
        {t.Linha().L(1234567.891, 0, 2, false, QLatin1Char('0'), QStringLiteral("#,##0.00")).Texto(),
         "|1.234.567,89"},
        {t.Linha().L(1.23456, 0, 5, false, QLatin1Char('0'), QStringLiteral("#0.00000")).Texto(), "|1,23460"},
        {t.Linha().L(2.5, 0, 3, false, QLatin1Char('0'), QStringLiteral("#0.000")).Texto(), "|2,500"},
        {t.Linha().D(3.14159, 3).Texto(), "|3,142"},
        {t.Linha().D(2.675, 2).Texto(), "|2,68"},
        {t.Linha().D(0, 2).Texto(), "|0,00"},
        {t.Linha().D(0, 2, true).Texto(), "|"},
        {t.Linha().D(12.6, 0).Texto(), "|13"},
        {t.Linha().D(-1.005, 2).Texto(), "|-1,01"},
        {t.Linha().D(1e300, 2).Texto(), "|1" + QString(300, u'0') + ",00"}, // the longest texts fit
        {t.Linha().VD(QVariant()).Texto(), "|"},
        {t.Linha().VD(QVariant(7.25), 1).Texto(), "|7,3"},
        {t.Linha().VD(QVariant(QStringLiteral("7,25")), 1).Texto(), "|7,3"},
        {t.Linha().VL(QVariant(), 0).Texto(), "|"},
        {t.Linha().VL(QVariant(18.0), 0).Texto(), "|18,00"},
        {t.Linha().L(QDate(2024, 3, 5)).D(1.5, 1).L(u"x").Texto(), "|05032024|1,5|x"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.obtido, c.esperado);

    // Implied decimals: "#" as mask.
    t.CurMascara = QStringLiteral("#");
    // The value is scaled by the number of decimals and written without a separator: 12.5 with two
    // decimals is 1250, padded to six as 001250. The last argument judges zero after that scaling,
    // so 0.001 rounds to 0 and leaves the field empty.
    EXPECT_EQ(t.Linha().L(12.5, 6, 2).Texto(), "|001250");
    EXPECT_EQ(t.Linha().L(-0.5, 0, 2).Texto(), "|-050");
    EXPECT_EQ(t.Linha().L(-0.5, 0, 2, true).Texto(), "|-50");
    EXPECT_EQ(t.Linha().L(0.001, 0, 2, true).Texto(), "|");
    EXPECT_EQ(t.Linha().L(3.456, 5, 2, true).Texto(), "|00346");
    EXPECT_EQ(t.Linha().L(7.6, 0, 0).Texto(), "|8");

    // Both locales belong to the whole process and would affect later tests. A failed EXPECT_EQ
    // does not leave the function, so a mismatch above still gets here.
    QLocale::setDefault(QLocale::system());
    std::setlocale(LC_ALL, guardado.c_str());
}

// The common masks are written without the general formatter; they must give its text.
TEST(TXTClass, SimpleMasksAgreeWithTheGeneralFormatter) {
    // The result is the number of decimals the short path has to write, or -1 for a mask it does
    // not handle: no fixed digit, thousands grouping or optional decimals.
    EXPECT_EQ(DecimaisMascaraSimples("#0.00"), 2);
    EXPECT_EQ(DecimaisMascaraSimples("#0.00000"), 5);
    EXPECT_EQ(DecimaisMascaraSimples("0"), 0);
    EXPECT_EQ(DecimaisMascaraSimples("#"), -1);
    EXPECT_EQ(DecimaisMascaraSimples("#,##0.00"), -1);
    EXPECT_EQ(DecimaisMascaraSimples("#0.0#"), -1);
    const char* mascaras[] = {"0", "#0.0", "#0.00", "#0.000", "#0.0000", "#0.00000", "#0.000000"};
    // Several values are ties at some mask's last digit, such as 1.935 at two decimals and 10.5 at
    // none. 99.995 also carries into a new integer digit, and the negative ones test the sign
    // together with rounding.
    const double valores[] = {0,     0.005, -0.005,        0.00005, 1.935,  -1.935,
                              2.675, 10.5,  12345678.9999, -0.4,    99.995, 1e12};
    for (const char* m : mascaras)
        for (const double v : valores) {
            // Both formatters receive the same integer, so a difference can only come from how the
            // mask is applied, not from converting the double.
            const qint64 q = ParaQuatroDecimais(v);
            char texto[48];
            // The returned length delimits the text, which is why it is passed on to fromLatin1.
            // The longest result here, 1e12 with six decimals, takes 20 characters.
            const qsizetype n = FormatarMascaraSimples(texto, q, DecimaisMascaraSimples(m));
            EXPECT_EQ(QString::fromLatin1(texto, n), FormatarMascara(q, m)) << m << ' ' << v;
        }
}

TEST(TXTClass, VariantFieldsRefuseWhatIsNoNumber) {
    Escritor t;
    // The two passes differ in more than the method: VD accepts text but not abc, while VL refuses
    // even the text 1 because the variant does not hold a number.
    for (const bool texto : {false, true}) {
        try {
            if (texto)
                t.Linha().VD(QVariant(QStringLiteral("abc")));
            else
                t.Linha().VL(QVariant(QStringLiteral("1")), 0);
            FAIL() << "deveria lançar";
        } catch (const EVizeTXTClassErro& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Parâmetro \"Value\" não possui um valor numérico."));
        }
    }
    // the line the field raised in is dropped, not written with the next one
    EXPECT_THROW(t.Linha().L(u"A").VL(QVariant(QStringLiteral("x")), 0, 2), EVizeTXTClassErro);
    t.Linha().L(u"B");
    t.FechaLinha();
    EXPECT_EQ(t.Conteudo, QStringList({"|B|"}));
}

TEST(TXTClass, DatesAreDayFirstAndNullIsEmpty) {
    Escritor t;
    EXPECT_EQ(t.Linha().L(QDate(2024, 3, 5)).Texto(), "|05032024");
    EXPECT_EQ(t.Linha().L(QDate(987, 12, 1)).Texto(), "|01120987");
    EXPECT_EQ(t.Linha().L(QDate()).Texto(), "|");
    // With the last argument false, a null date is written as 30/12/1899 instead of leaving the
    // field empty.
    EXPECT_EQ(t.Linha().L(QDate(), u"ddmmyyyy", false).Texto(), "|30121899");
    EXPECT_EQ(t.Linha().L(QDate(2024, 3, 5), u"mmyyyy").Texto(), "|032024");
    EXPECT_EQ(t.Linha().L(QDate(2024, 3, 5), u"dd/mm/yy").Texto(), "|05/03/24");
    // The year has more than four digits, so the expected text comes from FormatarData: the field
    // must agree with it, whatever it gives for such a year.
    EXPECT_EQ(t.Linha().L(QDate(12345, 3, 5)).Texto(), "|0503" + FormatarData(QDate(12345, 3, 5), "yyyy"));
}

TEST(TXTClass, EndingALineTrimsItDropsItWhenEmptyAndAppendsTheDelimiter) {
    Escritor t;
    EXPECT_EQ(t.Linha().Bruto(QString()).Texto(), QString());
    // FechaLinha returns the index of the stored line, or -1 when nothing was stored.
    EXPECT_EQ(t.FechaLinha(), -1);
    t.Linha().Bruto(u" \t ");
    EXPECT_EQ(t.FechaLinha(), -1);
    EXPECT_TRUE(t.Conteudo.isEmpty());
    t.Linha().Bruto(u"  |0000|x");
    EXPECT_EQ(t.FechaLinha(), 0);
    t.Linha().L(u"9999").L(1, 0);
    EXPECT_EQ(t.FechaLinha(false), 1);
    t.Linha().L(u"A").L(u"B");
    t.Linha().L(u"C"); // a line started again drops the one left unfinished
    EXPECT_EQ(t.FechaLinha(), 2);
    EXPECT_EQ(t.Conteudo, QStringList({"|0000|x|", "|9999|1", "|C|"}));

    // Without trimming, blanks count as content, so the line is stored and gets its closing
    // delimiter.
    t.TrimString = false;
    t.Linha().Bruto(u"   ");
    EXPECT_EQ(t.FechaLinha(), 3);
    EXPECT_EQ(t.Conteudo.last(), "   |");
}

TEST(TXTClass, ChecksGoToOnErrorAndNeverStop) {
    Escritor t;
    t.Check(false, QStringLiteral("sem ouvinte")); // nothing assigned: nothing happens
    QStringList msgs;
    t.OnError = [&](const QString& m) { msgs << m; };
    t.Check(true, QStringLiteral("não aparece"));
    // The arguments are all strings and fill the placeholders in order, the %d included.
    t.Check(false, QStringLiteral("O CNPJ \"%s\" de %s, item %d"), {u"123", u"Ana", u"7"});
    EXPECT_EQ(msgs, QStringList({"O CNPJ \"123\" de Ana, item 7"}));
}

TEST(TXTClass, BufferFlushesInBatchesAndAppendsInWindows1252WithCrLf) {
    QTemporaryDir dir;
    Escritor t;
    t.SetNomeArquivo(dir.filePath("s.txt"));
    t.SetLinhasBuffer(3);
    for (int i = 1; i <= 7; ++i) {
        t.Linha().L(QStringLiteral("L%1").arg(i)).L(u"ação €");
        t.FechaLinha();
    }
    EXPECT_EQ(t.Conteudo.size(), 1);
    QByteArray esperado;
    for (int i = 1; i <= 6; ++i)
        esperado += "|L" + QByteArray::number(i) + "|a\xE7\xE3o \x80|\r\n";
    EXPECT_EQ(ReadFile(t.NomeArquivo()), esperado);
    t.WriteBuffer();
    esperado += "|L7|a\xE7\xE3o \x80|\r\n";
    EXPECT_EQ(ReadFile(t.NomeArquivo()), esperado);
    EXPECT_TRUE(t.Conteudo.isEmpty());

    // Loading decodes the code page back to Unicode, and the final CR LF does not produce an
    // eighth, empty line.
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
    const QStringList textos = {
        QStringLiteral("PARTICIPANTE NUMERO 12345|RUA DAS ACACIAS"),
        QStringLiteral("Fornecedor Número 7|Rua das Acácias|São João"),
        QStringLiteral("€ “aspas” — Šž™ Ÿ…"),
        QStringLiteral("a\u0101b\u4E2D|") + QString::fromUcs4(U"\U0001F600") +
            QStringLiteral("fim|\u0081\u0085"),
        QStringLiteral("ÿÀ"),
    };
    t.Conteudo << QStringLiteral("|A MAO|"); // put in by hand: written first
    QByteArray esperado = "|A MAO|\r\n";
    int indice = 0;
    for (const QString& texto : textos) {
        // a field cut in the middle of a character beyond the BMP leaves one "?"; the fill
        // character is encoded too
        t.Linha().L(u"X").L(texto).L(QString::fromUcs4(U"\U0001F600z"), 1).L(u"a", 3, false, u'\u20AC');
        // The index keeps rising across the flushes that a buffer of two causes, and the line
        // added by hand is not counted in it.
        EXPECT_EQ(t.FechaLinha(), indice++);
        // The literal is split because a hex escape takes every hex digit after it: the letter a
        // would otherwise become part of the second \x80.
        esperado += qelt::br::CodificarWindows1252(QStringLiteral("|X|") + texto) + "|?|\x80\x80"
                                                                                    "a|\r\n";
    }
    t.Linha().Bruto(u"   "); // blank after trimming: no line
    EXPECT_EQ(t.FechaLinha(), -1);
    t.WriteBuffer();
    saida->Concluir();
    EXPECT_EQ(ReadFile(nome), esperado);
    EXPECT_TRUE(t.Conteudo.isEmpty());

    // Lines still pending when the output is dropped never reach the next one.
    auto outra = std::make_shared<TSaidaTXT>(dir.filePath("t.txt"));
    t.SetSaida(outra);
    t.Linha().L(u"PERDIDA");
    t.FechaLinha();
    // Setting the same output again also counts as dropping it, so the closed line that was still
    // pending is discarded.
    t.SetSaida(outra);
    t.Linha().L(u"FICA");
    t.FechaLinha();
    t.Linha().L(u"MEIA"); // unfinished: not written
    t.WriteBuffer();
    outra->Concluir();
    EXPECT_EQ(ReadFile(dir.filePath("t.txt")), QByteArray("|FICA|\r\n"));
}

TEST(TXTClass, TheLineSoFarCanBeReadAndReplaced) {
    Escritor t;
    TLinhaTXT& linha = t.Linha().L(u"0200").L(u"ação");
    EXPECT_EQ(linha.Texto(), "|0200|ação");
    // The reference is to the writer's current line, so Troca changes what FechaLinha stores; the
    // trailing blank is then trimmed.
    linha.Troca(u"|0200|outra ");
    EXPECT_EQ(t.FechaLinha(), 0);
    EXPECT_EQ(t.Conteudo, QStringList({"|0200|outra|"}));
}

TEST(TXTClass, WithoutBufferSizeLinesStayAndAreWrittenAgain) {
    QTemporaryDir dir;
    Escritor t;
    t.SetNomeArquivo(dir.filePath("s.txt"));
    t.Linha().L(u"A");
    t.FechaLinha();
    // With no buffer size set, writing leaves Conteudo as it was, so the second call appends the
    // same line again. A caller that writes more than once needs a size or has to clear the list.
    t.WriteBuffer();
    t.WriteBuffer();
    EXPECT_EQ(ReadFile(t.NomeArquivo()), QByteArray("|A|\r\n|A|\r\n"));
    EXPECT_EQ(t.Conteudo.size(), 1);
}

TEST(TXTClass, FileErrorsReachTheCallerAndKeepTheBuffer) {
    Escritor t;
    t.Linha().L(u"A");
    t.FechaLinha();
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
    // Missing folders are not created; the write fails and the line stays in the buffer.
    EXPECT_THROW(t.WriteBuffer(), EVizeTXTClassErro);
    EXPECT_EQ(t.Conteudo, QStringList({"|A|"}));

    if (QFile::exists(QStringLiteral("/dev/full"))) { // a device that refuses every write
        t.SetNomeArquivo(QStringLiteral("/dev/full"));
        // With a size set, a successful write would empty Conteudo, so the line still being there
        // shows that clearing waits for the write to succeed.
        t.SetLinhasBuffer(1);
        EXPECT_THROW(t.WriteBuffer(), EVizeTXTClassErro);
        EXPECT_EQ(t.Conteudo, QStringList({"|A|"}));
    }
}

TEST(TXTClass, ResetEmptiesTheBufferAndDeletesTheFile) {
    QTemporaryDir dir;
    Escritor t;
    t.SetNomeArquivo(dir.filePath("s.txt"));
    t.Linha().L(u"A");
    t.FechaLinha();
    t.WriteBuffer();
    ASSERT_TRUE(QFile::exists(t.NomeArquivo()));
    t.Reset();
    EXPECT_TRUE(t.Conteudo.isEmpty());
    EXPECT_FALSE(QFile::exists(t.NomeArquivo()));
    t.Linha().L(u"B");
    t.FechaLinha();
    t.Reset(); // no file: only the buffer
    EXPECT_TRUE(t.Conteudo.isEmpty());

    // A name that cannot be deleted must not be appended to later on.
    QDir(dir.path()).mkdir(QStringLiteral("pasta"));
    // The name now belongs to a folder, which cannot be removed as a file, so Reset throws instead
    // of treating it as absent.
    t.SetNomeArquivo(dir.filePath("pasta"));
    EXPECT_THROW(t.Reset(), EVizeTXTClassErro);
}

TEST(Windows1252, MapsTheFullCodePageAndReplacesTheRest) {
    EXPECT_EQ(qelt::br::CodificarWindows1252(QStringLiteral("Ç€Šžœ“”–—™…ÿ")),
              QByteArray("\xC7\x80\x8A\x9E\x9C\x93\x94\x96\x97\x99\x85\xFF"));
    EXPECT_EQ(qelt::br::CodificarWindows1252(QStringLiteral("a\u0101b\u4E2D")), QByteArray("a?b?"));
    QByteArray todos;
    // The five skipped bytes have no character assigned in Windows-1252; the other 251 must
    // survive decoding and encoding unchanged.
    for (int b = 0; b < 256; ++b)
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) todos.append(static_cast<char>(b));
    EXPECT_EQ(qelt::br::CodificarWindows1252(qelt::br::DecodificarWindows1252(todos)), todos);
}

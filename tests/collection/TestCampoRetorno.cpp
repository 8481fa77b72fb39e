#include "collection/BoletoTipos.h"
#include "collection/BoletoUtil.h"
#include "collection/CampoRetorno.h"

#include <gtest/gtest.h>

using namespace qelt::collection;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kArquivo = QStringLiteral("CB0101.RET");

// The refusal's text, or empty when the call did not refuse.
template <typename F> QString Recusa(F&& f) {
    try {
        f();
    } catch (const EVizeBoleto& e) {
        return e.Message();
    }
    return {};
}

} // namespace

TEST(CampoRetorno, NumerosLidosNoLugar) {
    struct TCaso {
        const char16_t* linha;
        int pos, tamanho;
        std::optional<qint64> esperado;
    };
    const TCaso casos[] = {
        {u"AB00123CD", 3, 5, 123},
        {u"AB   CD", 3, 3, std::nullopt},   // blanks: no value
        {u"AB", 3, 4, std::nullopt},        // wholly past the line's end
        {u"X000000000000000001", 2, 18, 1}, // 18 digits fit
        {u"X999999999999999999", 2, 18, 999999999999999999},
    };
    for (const TCaso& c : casos)
        EXPECT_EQ(NumeroRetorno(QString::fromUtf16(c.linha), c.pos, c.tamanho, {kArquivo, 4, "valor"}),
                  c.esperado)
            << QString::fromUtf16(c.linha).toStdString();
}

TEST(CampoRetorno, NumeroRecusadoNomeiaArquivoLinhaECampo) {
    struct TCaso {
        const char16_t* linha;
        int pos, tamanho;
        const char16_t* trecho;
    };
    const TCaso casos[] = {
        {u"AB-0123CD", 3, 5, u"-0123"}, // a sign
        {u"AB01 23CD", 3, 5, u"01 23"}, // a blank among the digits
        {u"AB0012", 3, 5, u"0012 "},    // cut short by the line's end
        {u"AB12A45", 3, 5, u"12A45"},   // a letter
        {u"AB ١٢ CD", 3, 4, u" ١٢ "},   // digits of another script
    };
    for (const TCaso& c : casos) {
        const QString texto = Recusa([&] {
            NumeroRetorno(QString::fromUtf16(c.linha), c.pos, c.tamanho, {kArquivo, 4, "valor pago"});
        });
        EXPECT_EQ(texto, QStringLiteral("Arquivo de retorno CB0101.RET recusado: linha 4: campo valor pago "
                                        "(posições %1 a %2) \"%3\": não é um número (só dígitos, sem sinal)")
                             .arg(c.pos)
                             .arg(c.pos + c.tamanho - 1)
                             .arg(QString::fromUtf16(c.trecho)));
    }
    // wider than a qint64 holds
    EXPECT_FALSE(Recusa([] {
                     NumeroRetorno(u"0000000000000000001"_s, 1, 19, {kArquivo, 1, "valor"});
                 }).isEmpty());
    EXPECT_DOUBLE_EQ(ValorRetornoEstrito(u"  000012345"_s, 3, 9, {kArquivo, 1, "valor"}), 123.45);
    EXPECT_DOUBLE_EQ(ValorRetornoEstrito(u"           "_s, 3, 9, {kArquivo, 1, "valor"}), 0);
}

TEST(CampoRetorno, DatasLidasNoLugar) {
    const TOrigemCampo o{kArquivo, 7, "vencimento"};
    EXPECT_EQ(DataRetorno(u"X15042025"_s, 2, 8, o), QDate(2025, 4, 15));
    EXPECT_EQ(DataRetorno(u"X290224"_s, 2, 6, o), QDate(2024, 2, 29));
    EXPECT_EQ(DataRetorno(u"X00000000"_s, 2, 8, o), QDate());
    EXPECT_EQ(DataRetorno(u"X      "_s, 2, 6, o), QDate());
    // two-digit years: 2000 on, a century back once past 49 years ahead
    const int ano = AnoAtual() + 49;
    EXPECT_EQ(DataRetorno(QStringLiteral("0101%1").arg(ano % 100, 2, 10, QChar(u'0')), 1, 6, o).year(), ano);
    EXPECT_EQ(DataRetorno(QStringLiteral("0101%1").arg((ano + 1) % 100, 2, 10, QChar(u'0')), 1, 6, o).year(),
              ano + 1 - 100);

    // the year a reader took once for its file
    EXPECT_EQ(DataRetorno(u"010175"_s, 1, 6, {kArquivo, 1, "vencimento", 2025}).year(), 1975);
    EXPECT_EQ(DataRetorno(u"010175"_s, 1, 6, {kArquivo, 1, "vencimento", 2030}).year(), 2075);

    for (const QString& linha : {u"X31022025"_s, u"X15132025"_s, u"X15040000"_s, u"X300223"_s})
        EXPECT_TRUE(Recusa([&] {
                        DataRetorno(linha, 2, int(linha.size()) - 1, o);
                    }).endsWith(QStringLiteral("\"%1\": data inválida").arg(linha.mid(1))))
            << linha.toStdString();
    // only "ddmmyy" and "ddmmyyyy" are dates
    EXPECT_FALSE(Recusa([&] { DataRetorno(u"X1504202"_s, 2, 7, o); }).isEmpty());
    EXPECT_TRUE(Recusa([&] { DataRetorno(u"X15/04/25"_s, 2, 8, o); }).contains(u"não é um número"));
}

// Fields far enough into a line are read in lanes of the sixteen characters that end them: what
// lies before the field is not the field's, and a non-digit anywhere in it is still seen.
TEST(CampoRetorno, CamposLongosLidosEmFaixas) {
    const QString antes(20, u'X'); // letters before the field: they must not count
    for (int tamanho = 1; tamanho <= 18; ++tamanho) {
        QString digitos;
        for (int i = 0; i < tamanho; ++i)
            digitos += QChar(u'1' + (i * 7) % 9);
        const QString linha = antes + digitos + u"Y"_s;
        qint64 lido = -1;
        ASSERT_TRUE(DigitosRetorno(linha, 21, tamanho, lido)) << tamanho;
        EXPECT_EQ(lido, digitos.toLongLong()) << tamanho;
        for (int k : {0, tamanho / 2, tamanho - 1}) {
            for (const QChar outro : {QChar(u' '), QChar(u'/'), QChar(u':'), QChar(0x0661)}) {
                QString errada = linha;
                errada[20 + k] = outro;
                EXPECT_FALSE(DigitosRetorno(errada, 21, tamanho, lido)) << tamanho << " " << k;
            }
        }
        EXPECT_FALSE(DigitosRetorno(linha.left(20 + tamanho - 1), 21, tamanho, lido)) << "cut short";
    }
    qint64 lido = 0;
    EXPECT_FALSE(DigitosRetorno(antes + QString(19, u'1'), 21, 19, lido)); // wider than a qint64 field
}

// The day a date's digits name, as the calendar has it, leap years and their exceptions included.
TEST(CampoRetorno, DiaDasDatasComoOCalendario) {
    struct TCaso {
        qint64 digitos;
        int tamanho;
        QDate esperada;
    };
    const TCaso casos[] = {
        {29022024, 8, QDate(2024, 2, 29)},
        {29022023, 8, QDate()},
        {29021900, 8, QDate()},
        {29022000, 8, QDate(2000, 2, 29)},
        {31042025, 8, QDate()},
        {31122025, 8, QDate(2025, 12, 31)},
        {1010001, 8, QDate(1, 1, 1)},
        {1010000, 8, QDate()},
        {15002025, 8, QDate()},
        {291, 6, QDate()},
        {290224, 6, QDate(2024, 2, 29)},
        {10199, 6, QDate(1999, 1, 1)},
    };
    for (const TCaso& c : casos)
        EXPECT_EQ(DataDeDigitos(c.digitos, c.tamanho, 2025), c.esperada) << c.digitos;
}

// A text kept for the titles of many files: the same after its source is gone, and never
// written over by a title that changes its copy.
TEST(CampoRetorno, TextoPermanenteSobreviveAFonteENaoEEscrito) {
    QString fonte = u"LIQUIDADO"_s.repeated(2);
    QString guardado = TextoPermanente(fonte);
    fonte.fill(u'X');
    fonte.clear();
    EXPECT_EQ(guardado, u"LIQUIDADOLIQUIDADO");
    EXPECT_EQ(TextoPermanente(u"LIQUIDADOLIQUIDADO").constData(), guardado.constData());

    QString copia = guardado;
    copia[0] = u'Z';
    EXPECT_EQ(TextoPermanente(u"LIQUIDADOLIQUIDADO"), u"LIQUIDADOLIQUIDADO");
    EXPECT_EQ(guardado, u"LIQUIDADOLIQUIDADO");

    EXPECT_TRUE(TextoPermanente(QStringView()).isNull());
    EXPECT_TRUE(TextoPermanente(QStringView(u"")).isEmpty());
    EXPECT_FALSE(TextoPermanente(QStringView(u"")).isNull());
}

// Two-digit codes read in place: only two digits are a number, the line's end included.
TEST(CampoRetorno, CodigosDeDoisDigitos) {
    const QString linha = u"07A9 5"_s;
    struct TCaso {
        int pos, esperado;
    } casos[] = {{1, 7}, {2, -1}, {3, -1}, {4, -1}, {5, -1}, {6, -1}, {0, -1}};
    for (const TCaso& c : casos)
        EXPECT_EQ(NumeroDoisDigitos(linha, c.pos), c.esperado) << c.pos;
    EXPECT_EQ(NumeroDoisDigitos(u"1299"_s, 3), 99);
}

#pragma once
#include <QDate>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qelt::collection {

// Refuses a return file naming it and the line: EVizeBoleto "Arquivo de retorno <nome>
// recusado: linha <n>: <motivo>". Nothing of the file is taken.
[[noreturn]] void RecusarRetorno(const QString& nome, qsizetype linha, const QString& motivo);

// Where a field of a return line is read from, for the refusal's text.
// Made for each field read (by the thousand), it refers to the file's name without a copy.
struct TOrigemCampo {
    const QString& arquivo; // the file's name (may be empty for a stream)
    qsizetype linha;        // 1-based line of the file
    const char* campo;      // the field's name, in Portuguese
    int anoAtual = 0;       // the year two-digit years turn on, taken once per file; 0 looks it up
};

#if defined(__SSE2__)
// Which of the 16 characters that end at a field's end are the field's (tamanho of them, 1 to
// 16): made once for a layout's field, used on line after line.
struct TFaixasCampo {
    __m128i a, b; // lanes kept: the first eight characters, the last eight
};
inline TFaixasCampo FaixasDoCampo(int tamanho) {
    const __m128i corte = _mm_set1_epi16(short(15 - tamanho));
    return {_mm_cmpgt_epi16(_mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7), corte),
            _mm_cmpgt_epi16(_mm_setr_epi16(8, 9, 10, 11, 12, 13, 14, 15), corte)};
}

// The field ending at fim (0-based, past its last character; fim >= 16) when it is digits
// only, read in lanes: the 16 characters that end it, those before it taken as '0', checked
// and added up by pairs, then fours, then eights. False for anything but digits.
#if defined(__GNUC__)
[[gnu::always_inline]]
#endif
inline bool
DigitosEmFaixas(const char16_t* linha, qsizetype fim, const TFaixasCampo& faixas, qint64& valor) {
    const __m128i* const p = reinterpret_cast<const __m128i*>(linha + fim - 16);
    const __m128i zero = _mm_set1_epi16(u'0'), nove = _mm_set1_epi16(9);
    // A character below '0' wraps past 9 as well; the lanes left out are 0.
    const __m128i a = _mm_and_si128(_mm_sub_epi16(_mm_loadu_si128(p), zero), faixas.a);
    const __m128i b = _mm_and_si128(_mm_sub_epi16(_mm_loadu_si128(p + 1), zero), faixas.b);
    const __m128i fora = _mm_or_si128(_mm_subs_epu16(a, nove), _mm_subs_epu16(b, nove));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(fora, _mm_setzero_si128())) != 0xFFFF) return false;
    const __m128i dez = _mm_setr_epi16(10, 1, 10, 1, 10, 1, 10, 1);
    const __m128i pares = _mm_packs_epi32(_mm_madd_epi16(a, dez), _mm_madd_epi16(b, dez));
    const __m128i quatros = _mm_madd_epi16(pares, _mm_setr_epi16(100, 1, 100, 1, 100, 1, 100, 1));
    const __m128i oitos =
        _mm_madd_epi16(_mm_packs_epi32(quatros, quatros), _mm_setr_epi16(10000, 1, 10000, 1, 0, 0, 0, 0));
    valor = qint64(_mm_cvtsi128_si32(oitos)) * 100000000 + _mm_cvtsi128_si32(_mm_srli_si128(oitos, 4));
    return true;
}
#endif

// The field at pos (1-based) of tamanho characters when it is digits only, read in place; false
// for anything else (a blank, a sign, a letter, a field past the line's end, more than 18
// characters), which the strict readers below then judge. The readers' common case, by the
// thousand per file: no call, no text.
#if defined(__GNUC__)
[[gnu::always_inline]]
#endif
inline bool
DigitosRetorno(QStringView linha, int pos, int tamanho, qint64& valor) {
    const qsizetype fim = qsizetype(pos) - 1 + tamanho;
    if (pos < 1 || tamanho <= 0 || tamanho > 18 || fim > linha.size()) return false;
    const char16_t* const c = linha.utf16();
#if defined(__SSE2__)
    if (tamanho > 4 && tamanho <= 16 && fim >= 16)
        return DigitosEmFaixas(c, fim, FaixasDoCampo(tamanho), valor);
#endif
    qint64 v = 0;
    for (qsizetype i = fim - tamanho; i < fim; ++i) {
        const unsigned d = unsigned(c[i]) - u'0';
        if (d > 9) return false;
        v = v * 10 + d;
    }
    valor = v;
    return true;
}

// The two characters at pos (1-based) as a number when both are digits, else -1 (past the
// line's end too): a layout's two-digit codes, read without a text.
inline int NumeroDoisDigitos(QStringView linha, int pos) {
    if (pos < 1 || pos >= linha.size()) return -1;
    const unsigned a = unsigned(linha[pos - 1].unicode()) - u'0', b = unsigned(linha[pos].unicode()) - u'0';
    return a <= 9 && b <= 9 ? int(a * 10 + b) : -1;
}

// The text of a two-digit code, 0 to 99 ("00" to "99"), over a table of the program's: the
// codes a return gives thousands of titles, with neither an allocation nor a count each.
inline QString TextoDoisDigitos(int numero) {
    static constexpr std::array<char16_t, 200> kDigitos = [] {
        std::array<char16_t, 200> a{};
        for (int i = 0; i < 100; ++i) {
            a[std::size_t(2 * i)] = char16_t(u'0' + i / 10);
            a[std::size_t(2 * i + 1)] = char16_t(u'0' + i % 10);
        }
        return a;
    }();
    return QString::fromRawData(reinterpret_cast<const QChar*>(kDigitos.data() + 2 * numero), 2);
}

// Whether the field is all blanks, what lies past the line's end counting as blanks (an empty
// numeric field).
inline bool BrancosRetorno(QStringView linha, int pos, int tamanho) {
    const qsizetype fim = std::min<qsizetype>(qsizetype(pos) - 1 + tamanho, linha.size());
    for (qsizetype i = qsizetype(pos) - 1; i < fim; ++i)
        if (linha[i] != u' ') return false;
    return true;
}

// The date of a day, month and year, or a null date when the calendar lacks it, as
// QDate(ano, mes, dia) judges: the Gregorian day number without the calendar's lookups.
inline QDate DataDoDia(int dia, int mes, int ano) {
    static constexpr int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    static constexpr int kAntes[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    if (ano < 1 || mes < 1 || mes > 12 || dia < 1) return {};
    const bool bissexto = ano % 4 == 0 && (ano % 100 != 0 || ano % 400 == 0);
    if (dia > kDias[mes - 1] + (bissexto && mes == 2)) return {};
    const int y = ano + 4799; // the day number of 1 January, less one
    const qint64 antes = 306 + 365 * qint64(y) + y / 4 - y / 100 + y / 400 - 32045;
    return QDate::fromJulianDay(antes + kAntes[mes - 1] + (bissexto && mes > 2) + dia);
}

// The date of the digits of a "ddmmyy" (6) or "ddmmyyyy" (8) field, or a null date when the
// calendar lacks it (as QDate(year, month, day) judges); anoAtual turns two-digit years.
QDate DataDeDigitos(qint64 numero, int tamanho, int anoAtual);

// A CNAB numeric field: an unsigned fixed-width string of digits. All blanks is an empty
// field (nullopt); anything else that is not digits only (a sign, a letter, a blank among the
// digits, a field cut short by the end of the line) refuses the file. Read in place: only a
// refusal makes text.
std::optional<qint64> NumeroRetorno(QStringView linha, int pos, int tamanho, const TOrigemCampo& origem);

// An amount with two implied decimals; an empty field is 0.
double ValorRetornoEstrito(QStringView linha, int pos, int tamanho, const TOrigemCampo& origem);

// A date "ddmmyy" (6) or "ddmmyyyy" (8): zeros or blanks are "no date" (a null QDate); a day
// that the calendar lacks (31/02) refuses the file.
QDate DataRetorno(QStringView linha, int pos, int tamanho, const TOrigemCampo& origem);

// The text as a string over memory kept for the life of the program, which no copy counts:
// a return gives the same few codes and descriptions to thousands of titles, and counting each
// title's share costs more than reading its field. Past a bound on that memory (a file's codes
// are few; odd files must not grow it for ever) the text comes as an ordinary string; null and
// empty come as they are.
QString TextoPermanente(QStringView texto);

// Texts a layout finds by code while a return is read (an occurrence's, a motive's), found once
// each per file: the tables are the same for the whole file.
class TTextosDaLeitura {
public:
    template <class F> QString Texto(int tabela, int tipo, int codigo, F&& achar) {
        // Line after line asks a table for the code the line before asked it for.
        std::size_t& ultimo = fUltimos[std::size_t(tabela) % fUltimos.size()];
        if (ultimo < fTextos.size() && fTextos[ultimo].De(tabela, tipo, codigo)) return fTextos[ultimo].texto;
        for (std::size_t i = 0; i < fTextos.size(); ++i)
            if (fTextos[i].De(tabela, tipo, codigo)) {
                ultimo = i;
                return fTextos[i].texto;
            }
        QString texto = TextoPermanente(achar());
        if (fTextos.size() < 256) fTextos.push_back({tabela, tipo, codigo, texto});
        return texto;
    }
    void Limpar() {
        fTextos.clear();
        fUltimos.fill(0);
    }

private:
    struct TTexto {
        int tabela, tipo, codigo;
        QString texto;
        bool De(int t, int p, int c) const { return tabela == t && tipo == p && codigo == c; }
    };
    std::vector<TTexto> fTextos;
    std::array<std::size_t, 8> fUltimos{};
};

// This thread's, emptied as each return's reading starts and ends.
TTextosDaLeitura& TextosDaLeitura();

// destino = texto, left-filled with `enche` up to `largura`. Written into the memory of reuso
// (then handed to destino) when reuso is its own and large enough: a return reader's titles
// take their texts in the memory of the previous file's, without an allocation each.
void TextoEmReuso(QString& destino, QString& reuso, QStringView texto, qsizetype largura = 0,
                  QChar enche = u'0');

} // namespace qelt::collection

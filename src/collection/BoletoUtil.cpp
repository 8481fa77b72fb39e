/*
 * Turns numbers, dates and text into the fixed-width fields of bank records and reads such fields
 * back. The QString functions for numeric and date fields wrap versions that build a TTextoCurto,
 * which avoids the heap while the text is short. Amounts are scaled and rounded to an integer,
 * then zero-filled by CampoZCurto. Everything that needs today's date asks AgoraBoleto, whose
 * source can be replaced for the whole process. Business days here are simply Monday to Friday.
 */
#include "collection/BoletoUtil.h"

#include "collection/TextoCNAB.h"

#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Documentos.h"
#include "platform/brasil/Texto.h"
#include "platform/os/RelogioLoja.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

namespace qelt::collection {

QString OnlyNumber(const QString& text) {
    // Fields are mostly digits already: they are shared rather than copied.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; })) return text;
    return br::SomenteDigitos(text);
}

void TTabelaSiglas::Acrescentar(const char* sigla, const char* codigo) {
    // QLatin1StringView points at the caller's characters without copying them, while fromLatin1
    // makes its own text, so sigla is best given as a string literal.
    fSiglas.push_back({QLatin1StringView(sigla), QString::fromLatin1(codigo)});
}

const QString* TTabelaSiglas::Codigo(const QString& text) const {
    // The first match in order of insertion wins and case is ignored. The pointer returned leads
    // into the table, so a later Acrescentar may leave it dangling.
    for (const TSigla& s : fSiglas)
        if (text.compare(s.sigla, Qt::CaseInsensitive) == 0) return &s.codigo;
    return nullptr;
}

TTextoCurto OnlyNumberCurto(QStringView text) {
    TTextoCurto digitos;
    if (text.size() > TTextoCurto::kCurto) {
        digitos.Acrescentar(OnlyNumber(text.toString()));
        return digitos;
    }
    // Room is taken as if every character were a digit, and the second Reservar then sets the
    // length to what was written: "12.3-4" takes 6 places and ends with 4.
    char16_t* const p = digitos.Reservar(text.size());
    qsizetype n = 0;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9') p[n++] = c.unicode();
    digitos.Reservar(n);
    return digitos;
}

// One allocation per field (or none when it fits): remittances pad every field.
QString PadLeft(const QString& text, int width, QChar fill) {
    // A width of zero or less gives an empty text. Text that is too long is cut on the right even
    // though the fill goes on the left: "12345" in 3 places gives "123".
    if (width <= 0) return {};
    return text.rightJustified(width, fill, true);
}

QString PadRight(const QString& text, int width, QChar fill) {
    if (width <= 0) return {};
    return text.leftJustified(width, fill, true);
}

qint64 StrToInt64DefGeral(QStringView text, qint64 def) {
    const QStringView t = Aparado(text);
    // Up to 18 plain digits (every field of a layout) read in place; anything else as Qt reads it.
    const bool sinal = !t.isEmpty() && (t[0] == u'-' || t[0] == u'+');
    const QStringView digitos = t.mid(sinal ? 1 : 0);
    // Eighteen digits always fit in a qint64, so the loop needs no overflow test. A 19th could
    // pass the limit and is left to toLongLong, which detects it.
    if (!digitos.isEmpty() && digitos.size() <= 18) {
        qint64 v = 0;
        qsizetype i = 0;
        for (; i < digitos.size() && digitos[i] >= u'0' && digitos[i] <= u'9'; ++i)
            v = v * 10 + (digitos[i].unicode() - u'0');
        // Reached only if every character was a digit. Text such as "12a" stops early, fails in
        // toLongLong as well and returns def, as do empty text and a lone sign.
        if (i == digitos.size()) return t[0] == u'-' ? -v : v;
    }
    bool ok = false;
    const qint64 v = t.toLongLong(&ok, 10);
    return ok ? v : def;
}

double ValorCentavos(const QString& text) {
    // The field carries two implied decimals: "12345" gives 123.45. Unreadable or empty text gives
    // 0.
    return double(StrToInt64Def(text, 0)) / 100.0;
}

double RoundABNT(double value, int decimals, double delta) {
    return br::ArredondarABNT(value, decimals, delta);
}

qint64 RoundHalfEven(double value) {
    return br::InteiroMeioPar(value);
}

void TTextoCurto::Acrescentar(QStringView texto) {
    // Text stays in the inline buffer until something does not fit. From then on fLongo holds all
    // of it, and fTamanho no longer grows.
    if (fLongo.isNull() && fTamanho + texto.size() <= qsizetype(std::size(fCurto))) {
        std::copy_n(texto.utf16(), texto.size(), fCurto + fTamanho);
        fTamanho += texto.size();
        return;
    }
    // The inline part has to move first, or the append would lose what was already written.
    if (fLongo.isNull()) fLongo = QStringView(fCurto, fTamanho).toString();
    fLongo.append(texto);
}

void TTextoCurto::Repetir(char16_t c, qsizetype n) {
    if (fLongo.isNull() && fTamanho + n <= qsizetype(std::size(fCurto))) {
        std::fill_n(fCurto + fTamanho, n, c);
        fTamanho += n;
        return;
    }
    for (qsizetype i = 0; i < n; ++i)
        Acrescentar(c);
}

QString CampoZ(qint64 value, int n) {
    return CampoZCurto(value, n).Texto();
}

TTextoCurto CampoZCurto(qint64 value, int n) {
    TTextoCurto campo;
    if (n <= 0) return campo;
    // A number that fits its field: the digits from the right, zeros before them.
    if (value >= 0 && n <= TTextoCurto::kCurto) {
        char16_t* const p = campo.Reservar(n);
        quint64 resto = quint64(value);
        int i = n - 1;
        // 42 in 5 places writes the 2 at index 4 and the 4 at index 3, then zeros fill indexes 0
        // to 2: "00042". Zero skips the loop and becomes all zeros.
        for (; i >= 0 && resto; --i, resto /= 10)
            p[i] = char16_t(u'0' + resto % 10);
        if (!resto) {
            std::fill_n(p, i + 1, u'0');
            return campo;
        }
        // Digits remain, so the number is wider than the field. The partial text is dropped and
        // the general path below starts afresh.
        campo = TTextoCurto();
    }
    // The digits on the stack, as QString::number writes them.
    char16_t digitos[24];
    int k = 0;
    // Negating as unsigned also works for the lowest qint64, whose positive counterpart does not
    // fit the signed type.
    quint64 resto = value < 0 ? 0 - quint64(value) : quint64(value);
    // The body runs at least once, so zero still yields a digit. Digits are stored backwards from
    // the end of the buffer, and k counts them.
    do {
        digitos[std::size(digitos) - 1 - k++] = char16_t(u'0' + resto % 10);
        resto /= 10;
    } while (resto);
    if (value < 0) digitos[std::size(digitos) - 1 - k++] = u'-';
    const QStringView texto(digitos + std::size(digitos) - k, k);
    // A number too wide keeps its leading digits: 12345 in 3 places gives "123".
    if (k >= n) {
        campo.Acrescentar(texto.left(n));
        return campo;
    }
    campo.Repetir(u'0', n - k);
    campo.Acrescentar(texto);
    return campo;
}

QString CampoValor(double value, int n, int decimals) {
    return CampoValorCurto(value, n, decimals).Texto();
}

TTextoCurto CampoValorCurto(double value, int n, int decimals) {
    static constexpr double kPotencias[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    // Up to six decimals use an exact power from the table and skip std::pow. 123.45 with 2
    // decimals in 10 places becomes 12345 and then "0000012345".
    const double escala = decimals >= 0 && decimals < int(std::size(kPotencias)) ? kPotencias[decimals]
                                                                                 : std::pow(10.0, decimals);
    return CampoZCurto(RoundHalfEven(value * escala), n);
}

namespace {

// Four UTF-16 characters at a time in a 64-bit word: the lanes of the plain ASCII letters a-z.
constexpr quint64 kFaixa = 0x0001000100010001ULL;
quint64 MinusculasAscii(quint64 w) {
    // Adding 0x1f raises bit 0x80 from 'a' upwards, and adding 0x05 raises it only past 'z', so
    // the bit stays set just in lanes holding a-z. 'm' (0x6d) gives 0x8c and 0x72 and is marked;
    // '{' (0x7b) gives 0x9a and 0x80 and is not. Each lane must be below 0x80 beforehand, or the
    // test fails.
    return (w + kFaixa * (0x80 - u'a')) & ~(w + kFaixa * (0x80 - u'z' - 1)) & (kFaixa * 0x80);
}

} // namespace

QString Maiusculas(QString text) {
    const qsizetype n = text.size();
    const qsizetype palavras = n / 4;
    auto palavra = [&text](qsizetype i) {
        quint64 w;
        // memcpy reads the word without alignment demands, and constData keeps shared text from
        // being copied.
        std::memcpy(&w, text.constData() + 4 * i, sizeof w);
        return w;
    };
    quint64 todos = 0, minusculas = 0;
    for (qsizetype i = 0; i < palavras; ++i)
        todos |= palavra(i);
    for (qsizetype i = 4 * palavras; i < n; ++i)
        todos |= text[i].unicode();
    // All characters were joined with OR, so one bit at 0x80 or above anywhere shows up here. This
    // guards the lane arithmetic, which holds for ASCII only.
    if (todos & (kFaixa * 0xff80)) return text.toUpper(); // the full case rules beyond ASCII
    for (qsizetype i = 0; i < palavras; ++i)
        minusculas |= MinusculasAscii(palavra(i));
    for (qsizetype i = 4 * palavras; i < n; ++i)
        minusculas |= MinusculasAscii(text[i].unicode());
    // Text with nothing to change is returned still shared, before data() below would force a
    // copy.
    if (!minusculas) return text;
    QChar* const p = text.data();
    for (qsizetype i = 0; i < palavras; ++i) {
        const quint64 w = palavra(i);
        const quint64 maiusculas = w - (MinusculasAscii(w) >> 2); // 0x80 >> 2: 'a' - 'A'
        std::memcpy(static_cast<void*>(p + 4 * i), &maiusculas, sizeof maiusculas);
    }
    // The last 0 to 3 characters go one by one through the same test; the unused lanes are zero
    // and are never marked.
    for (qsizetype i = 4 * palavras; i < n; ++i)
        p[i] = QChar(char16_t(p[i].unicode() - (MinusculasAscii(p[i].unicode()) >> 2)));
    return text;
}

QString RemoverAcentos(const QString& text) {
    return br::RemoverAcentos(text);
}

QString CampoA(const QString& value, int n) {
    // Accents go before the padding, so the width counts the final characters: "Ação" in 6 places
    // gives "Acao" and two spaces. Longer text is cut at n.
    return PadRight(br::TemAcento(value) ? br::RemoverAcentos(value) : value, n, u' ');
}

static std::function<QDateTime()>& Relogio() {
    // Created at the first call, so it is ready even if another static object asks for the time
    // during start-up.
    static std::function<QDateTime()> relogio;
    return relogio;
}

QDateTime AgoraBoleto() {
    if (Relogio()) return Relogio()();
    return os::RelogioDoProcesso().Agora();
}

int AnoAtual() {
    return AgoraBoleto().date().year();
}

int AnoDeDoisDigitos(int ano) {
    return AnoDeDoisDigitos(ano, AnoAtual());
}

int AnoDeDoisDigitos(int ano, int anoAtual) {
    const int completo = 2000 + ano;
    // The window ends 49 years ahead: with anoAtual 2025, 74 becomes 2074 and 75 becomes 1975.
    return completo > anoAtual + 49 ? completo - 100 : completo;
}

void DefinirRelogioBoleto(std::function<QDateTime()> relogio) {
    // Takes effect for every later AgoraBoleto call in the process. An empty function brings back
    // the process clock.
    Relogio() = std::move(relogio);
}

bool EhDiaUtil(const QDate& date) {
    // Qt numbers Monday 1 to Sunday 7, and holidays are not considered. An invalid date has day 0
    // and passes, which is what ends the loop of IncDiasUteis for such a date.
    return date.dayOfWeek() <= 5;
}

QDate ProximoDiaUtil(const QDate& date) {
    QDate d = date;
    // A weekday comes back unchanged, and Saturday and Sunday move to Monday. The validity test
    // returns an invalid date as it came.
    while (d.isValid() && !EhDiaUtil(d))
        d = d.addDays(1);
    return d;
}

QDate IncDiasUteis(const QDate& date, int dias) {
    QDate d = date;
    int contados = 0;
    // The starting day is not counted: Friday plus 1 gives Monday. With dias at zero or less the
    // date comes back as it is, even on a weekend.
    while (contados < dias) {
        d = d.addDays(1);
        if (EhDiaUtil(d)) ++contados;
    }
    return d;
}

int DiasUteisEntre(const QDate& inicio, const QDate& fim) {
    int dias = 0;
    // The first day is left out and the last one counts: from a Friday to the next Monday is 1. An
    // end on or before the start gives 0.
    for (QDate d = inicio.addDays(1); d <= fim; d = d.addDays(1))
        if (EhDiaUtil(d)) ++dias;
    return dias;
}

static bool SoDigitos(QStringView text) {
    for (const QChar ch : text)
        if (ch < u'0' || ch > u'9') return false;
    // Empty text is refused too, since the loop alone would accept it.
    return !text.isEmpty();
}

static int DoisDigitosEm(QStringView text, int pos) {
    // Nothing is checked here; callers have already verified the length and the digits.
    return text[pos].digitValue() * 10 + text[pos + 1].digitValue();
}

QDate DataDDMMYY(QStringView text) {
    if (text.size() != 6 || !SoDigitos(text)) return {};
    // "150324" gives 15/03/2024 when the current year puts 24 in this century. Impossible days
    // such as 310224 give an invalid date.
    return QDate(AnoDeDoisDigitos(DoisDigitosEm(text, 4)), DoisDigitosEm(text, 2), DoisDigitosEm(text, 0));
}

QDate DataDDMMYYYY(QStringView text) {
    if (text.size() != 8 || !SoDigitos(text)) return {};
    return QDate(DoisDigitosEm(text, 4) * 100 + DoisDigitosEm(text, 6), DoisDigitosEm(text, 2),
                 DoisDigitosEm(text, 0));
}

QString FormatarData(const QDate& date, const QString& mask) {
    return FormatarDataCurta(date, mask).Texto();
}

TTextoCurto FormatarDataCurta(const QDate& date, QStringView m) {
    using namespace Qt::Literals::StringLiterals;
    TTextoCurto out;
    if (!date.isValid()) {
        // A missing date fills the whole mask with zeros, separators included: "ddmmyyyy" gives
        // eight and "dd/mm" gives five.
        out.Repetir(u'0', m.size());
        return out;
    }
    int ano, mes, dia;
    date.getDate(&ano, &mes, &dia);
    // The two masks of nearly every field, written without reading the mask letter by letter.
    if ((m == u"ddmmyyyy" || m == u"ddmmyy") && ano >= 0 && ano < 10000) {
        const bool quatro = m.size() == 8;
        const char16_t d[8] = {char16_t(u'0' + dia / 10),      char16_t(u'0' + dia % 10),
                               char16_t(u'0' + mes / 10),      char16_t(u'0' + mes % 10),
                               char16_t(u'0' + ano / 1000),    char16_t(u'0' + ano / 100 % 10),
                               char16_t(u'0' + ano / 10 % 10), char16_t(u'0' + ano % 10)};
        out.Acrescentar(QStringView(d, 4));
        // d holds ddmmyyyy, so the short mask starts at index 6 and skips the century: 2024 leaves
        // "24".
        out.Acrescentar(QStringView(d + (quatro ? 4 : 6), quatro ? 4 : 2));
        return out;
    }
    auto eh = [&](qsizetype i, QLatin1StringView parte) {
        return m.mid(i, parte.size()).compare(parte, Qt::CaseInsensitive) == 0;
    };
    // Digits written in place; what does not fit its width goes through CampoZ.
    auto acrescentar = [&](int valor, int n) {
        // A year outside four digits does not fit the division below, so CampoZCurto decides its
        // text.
        if (valor < 0 || valor >= (n == 4 ? 10000 : 100)) {
            out.Acrescentar(CampoZCurto(valor, n).Vista());
            return;
        }
        for (int divisor = n == 4 ? 1000 : 10; divisor > 0; divisor /= 10)
            out.Acrescentar(char16_t(u'0' + valor / divisor % 10));
    };
    for (qsizetype i = 0; i < m.size();) {
        // The long form has to be tested before "yy", or a four-letter year would print its last
        // two digits twice.
        if (eh(i, "yyyy"_L1)) {
            acrescentar(ano, 4), i += 4;
        } else if (eh(i, "yy"_L1)) {
            acrescentar(ano % 100, 2), i += 2;
        } else if (eh(i, "dd"_L1)) {
            acrescentar(dia, 2), i += 2;
        } else if (eh(i, "mm"_L1)) {
            acrescentar(mes, 2), i += 2;
        } else {
            // Anything unrecognised is copied as it stands, separators and a single d or m alike.
            out.Acrescentar(m[i].unicode()), ++i;
        }
    }
    return out;
}

// The check digits are the fiscal core's; the layouts hand over the bare digits.
bool ValidarCPF(const QString& digits) {
    return br::CPFValido(digits);
}

bool ValidarCNPJ(const QString& digits) {
    return br::CNPJValido(digits);
}

QString FormatarCPF(const QString& d) {
    // Only places the punctuation: "12345678901" gives "123.456.789-01". Nothing is checked or
    // padded, so shorter text leaves groups short or empty.
    return d.mid(0, 3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
}

QString FormatarCNPJ(const QString& d) {
    // Groups of 2, 3, 3, 4 and 2: "12345678000195" gives "12.345.678/0001-95". Characters past the
    // 14th are dropped.
    return d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
}

} // namespace qelt::collection

/*
 * Turns identifiers, phone numbers and dates into display or SQL text, and helps screens reopen
 * and filter queries. Most formatters strip the text to its digits and then either fill a mask of
 * "*" places or insert separators at fixed positions. The Mascarar functions accept partial input
 * and add separators as the digits come in, while the mask-based ones return a fixed width padded
 * with blanks. FormatarDocumento and FormatarIE use the text as given, without removing
 * punctuation.
 */
#include "finance/cobranca/Formatacao.h"

#include "finance/cobranca/ServicosCobranca.h"
#include "platform/data/Query.h"

#include <QHash>

namespace qelt::finance::cobranca {

namespace {

QString digitosFormatacao(const QString& s) {
    QString r;
    for (QChar c : s)
        if (c.isDigit()) r += c;
    return r;
}

// Each "*" of the mask takes the value's next character; the value is first padded with
// spaces to the number of "*", and the result is not trimmed.
QString preencheMascaraFormatacao(const QString& mascara, const QString& valor) {
    const int estrelas = static_cast<int>(mascara.count(QLatin1Char('*')));
    // PreencherTamanho cuts as well as pads, so v has exactly one character per "*" and v.at(i++)
    // stays in range. "12" in "**.***.**" gives "12.   .  ".
    const QString v = PreencherTamanho(valor, QLatin1Char(' '), estrelas);
    QString r;
    int i = 0;
    for (QChar c : mascara)
        r += c == QLatin1Char('*') ? v.at(i++) : c;
    return r;
}

// Inserts separators at digit counts, right-most first so earlier positions hold.
QString insereSeparadoresFormatacao(QString d, const QList<QPair<int, QChar>>& apos) {
    // n is the length before any insertion. The strict comparison adds a separator only once a
    // digit follows it: with a mark at 2, "12" stays as it is and "123" becomes "12.3".
    const qsizetype n = d.size();
    for (auto it = apos.crbegin(); it != apos.crend(); ++it)
        if (n > it->first) d.insert(it->first, it->second);
    return d;
}

} // namespace

// With a character given, only that character is removed and everything else stays, non-digits
// included.
QString FiltrarCaracteres(const QString& texto, std::optional<QChar> caractere) {
    if (!caractere) return digitosFormatacao(texto);
    QString r = texto;
    r.remove(*caractere);
    return r;
}

// Blanks or other filler go on the right: "abc" to 5 with "0" gives "abc00", and "abcdef" is cut
// to "abcde".
QString PreencherTamanho(const QString& texto, QChar caractere, int tamanho) {
    return texto.left(tamanho).leftJustified(tamanho, caractere);
}

QString MascararCNPJ(const QString& digitos) {
    // 3 digits give 99.9, 6 give 99.999.9, 9 give 99.999.999/9, 13 give 99.999.999/9999-9
    return insereSeparadoresFormatacao(digitosFormatacao(digitos).left(14),
                                       {{2, '.'}, {5, '.'}, {8, '/'}, {12, '-'}});
}

QString MascararCPF(const QString& digitos) {
    // the separator follows its digit at once: 3 digits give "999."
    QString d = digitosFormatacao(digitos).left(11);
    // Counted before the insertions, which run from right to left so that each position still
    // refers to the plain digits: 12345678901 becomes 123.456.789-01.
    const int n = static_cast<int>(d.size());
    if (n >= 9) d.insert(9, '-');
    if (n >= 6) d.insert(6, '.');
    if (n >= 3) d.insert(3, '.');
    return d;
}

QString MascararCEP(const QString& digitos) {
    return insereSeparadoresFormatacao(digitosFormatacao(digitos).left(8), {{5, '-'}});
}

QString FormatarCPFCNPJ(const QString& texto) {
    const QString d = digitosFormatacao(texto);
    QString mascara;
    switch (d.size()) {
    case 11:
        mascara = "***.***.***-**";
        break;
    case 14:
        mascara = "**.***.***/****-**";
        break;
    case 15:
        mascara = "***.***.***/****-**";
        break;
    // Any other digit count gets a mask without separators, so the digits are just padded or cut
    // to its width.
    default:
        mascara = "**************";
        break;
    }
    return preencheMascaraFormatacao(mascara, d);
}

// Pads the text to the next of the lengths 8, 11, 14 and 15; anything longer returns unchanged.
QString FormatarDocumento(const QString& texto) {
    int alvo = 0;
    for (int t : {8, 11, 14, 15})
        if (texto.size() <= t) {
            alvo = t;
            break;
        }
    if (alvo == 0) return texto;
    QString s = texto.leftJustified(alvo, ' ');
    // positions are 1-based "before the n-th character", right-most first
    auto antes = [&s](std::initializer_list<QPair<int, QChar>> marcas) {
        QList<QPair<int, QChar>> l(marcas);
        for (auto it = l.crbegin(); it != l.crend(); ++it)
            s.insert(it->first - 1, it->second);
    };
    // Separators depend on the length without the padding: "12345678" becomes "12345-678", while
    // seven characters come back with one trailing blank and no separator.
    switch (s.trimmed().size()) {
    case 8:
        antes({{6, '-'}});
        break;
    case 11:
        antes({{4, '.'}, {7, '.'}, {10, '-'}});
        break;
    case 14:
        antes({{3, '.'}, {6, '.'}, {9, '/'}, {13, '-'}});
        break;
    case 15:
        antes({{4, '.'}, {7, '.'}, {10, '/'}, {14, '-'}});
        break;
    default:
        break;
    }
    return s;
}

QString FormatarCEST(const QString& texto) {
    return preencheMascaraFormatacao("**.***.**", digitosFormatacao(texto));
}

QString FormatarNCM(const QString& texto) {
    const QString d = digitosFormatacao(texto);
    return d.size() == 7 ? preencheMascaraFormatacao("**.**.**.*", d)
                         : preencheMascaraFormatacao("**.**.**.*.*", d);
}

QString FormatarCNAE(const QString& texto) {
    QString d = digitosFormatacao(texto);
    if (d.size() >= 4) d.insert(4, '-');
    // Here the insertions run left to right, so both the length and position 6 include the dash
    // just added: 12345 becomes "1234-5/" and 1234567 becomes "1234-5/67".
    if (d.size() >= 6) d.insert(6, '/');
    return d;
}

QString FormatarFone(const QString& texto) {
    const QString d = digitosFormatacao(texto);
    // Ten and eleven digits start with a two-digit area code: 11987654321 gives "(11)98765-4321".
    // Counts without a case are split after the fifth digit, and five or fewer stay plain.
    switch (d.size()) {
    case 7:
        return d.left(3) + "-" + d.mid(3);
    case 8:
        return d.left(4) + "-" + d.mid(4);
    case 10:
        return "(" + d.left(2) + ")" + d.mid(2, 4) + "-" + d.mid(6);
    case 11:
        return "(" + d.left(2) + ")" + d.mid(2, 5) + "-" + d.mid(7);
    default:
        return d.size() > 5 ? d.left(5) + "-" + d.mid(5) : d;
    }
}

QString MascaraIE(const QString& uf) {
    static const QHash<QString, QString> mascaras = {
        {"AC", "**.***.***/***-**"},  {"AL", "*********"},   {"AP", "*********"},      {"AM", "**.***.***-*"},
        {"BA", "******-**"},          {"CE", "********-*"},  {"DF", "***********-**"}, {"ES", "*********"},
        {"GO", "**.***.***-*"},       {"MA", "*********"},   {"MT", "**********-*"},   {"MS", "*********"},
        {"MG", "***.***.***/****"},   {"PA", "**-******-*"}, {"PB", "********-*"},     {"PR", "********-**"},
        {"PE", "**.*.***.*******-*"}, {"PI", "*********"},   {"RJ", "**.***.**-*"},    {"RN", "**.***.***-*"},
        {"RS", "***/*******"},        {"RO", "***.*****-*"}, {"RR", "********-*"},     {"SC", "***.***.***"},
        {"SP", "***.***.***.***"},    {"SE", "*********-*"}, {"TO", "***********"},
    };
    return mascaras.value(uf.trimmed().toUpper());
}

QString FormatarIE(const QString& texto, const QString& uf) {
    const QString mascara = MascaraIE(uf) + "****";
    QString r;
    int i = 0;
    for (QChar c : mascara) {
        if (c != QLatin1Char('*'))
            r += c;
        else if (i < texto.size())
            r += texto.at(i++);
    }
    return r.trimmed();
}

// Month first and on a 24-hour clock, with the quotes included: 31 December 2024 at 17:05 gives
// '12/31/2024 17:05:00'.
QString DataHoraSQL(const QDateTime& valor) {
    return "'" + valor.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss")) + "'";
}

QString DataSQL(const QDate& valor) {
    // An invalid date would format as empty text and yield an empty literal, so it is refused
    // before reaching the SQL.
    if (!valor.isValid() || valor == QDate(1899, 12, 30))
        throw ECobranca(QString::fromUtf8("Erro, data não informada"));
    return "'" + valor.toString(QStringLiteral("MM/dd/yyyy")) + "'";
}

void ReabrirQuery(data::TQuery& query, const QString& campoChave, const QString& chave) {
    // The key has to be read before Close, which gives up the current row. It stays invalid, and
    // no Locate follows, when there is neither a chave nor a current row to take it from.
    QVariant valor;
    if (!chave.isEmpty())
        valor = chave;
    else if (!campoChave.isEmpty() && query.Active() && !query.IsEmpty())
        valor = query.FieldByName(campoChave).Value();
    query.Close();
    query.Open();
    if (!campoChave.isEmpty() && valor.isValid()) query.Locate(campoChave, valor);
}

// Returns the count, not an index, so the new condition sits at the result minus one.
int TParametrosSelecao::Add(const QString& condicao) {
    if (condicao.trimmed().isEmpty()) return static_cast<int>(size());
    append(condicao);
    return static_cast<int>(size());
}

// The text begins with AND, so it has to follow a WHERE clause that already holds a condition; an
// empty list adds nothing.
QString TParametrosSelecao::GetCondicaoSQL() const {
    QString r;
    for (const QString& c : *this)
        r += "\n AND " + c;
    return r;
}

} // namespace qelt::finance::cobranca

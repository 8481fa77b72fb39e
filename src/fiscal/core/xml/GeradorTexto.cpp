/*
 * Holds the text work beneath the XML classes: cleaning and escaping content, writing numbers as
 * decimal text, and reading files into strings. Numbers are rounded on their decimal digits, not
 * in binary. Reading has two steps: LerArquivoXml or LerDispositivoXml returns raw bytes within
 * the size limit, and DecodificarXml then picks the encoding from the byte order mark, the
 * declaration or the content. Input that cannot be opened, is too large or does not decode raises
 * an Exception with a message for the user.
 */
#include "fiscal/core/xml/GeradorTexto.h"

#include "platform/Exception.h"
#include "platform/brasil/Texto.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace qelt::fiscal {

// Takes the first end mark after the first start mark: in "k=12;z", between "k=" and ";", it
// returns "12". A missing mark gives the same empty result as nothing between the marks.
QString TextoEntre(const QString& texto, const QString& inicio, const QString& fim) {
    const qsizetype a = texto.indexOf(inicio);
    if (a < 0) return {};
    const qsizetype b = texto.indexOf(fim, a + inicio.size());
    if (b < 0) return {};
    return texto.mid(a + inicio.size(), b - a - inicio.size());
}

QString SomenteDigitos(const QString& texto) {
    return br::SomenteDigitos(texto);
}

// Unlike QString::trimmed, this removes every control character at the ends but leaves Unicode
// spaces such as the no-break space.
QString TrimControle(const QString& texto) {
    qsizetype ini = 0, fim = texto.size();
    while (ini < fim && texto.at(ini).unicode() <= 32)
        ++ini;
    while (fim > ini && texto.at(fim - 1).unicode() <= 32)
        --fim;
    return texto.mid(ini, fim - ini);
}

QString RetirarAcentosTexto(const QString& texto) {
    return br::TextoAscii(texto, u"\b\n\r");
}

// Goes through the source once, so the ampersands it adds are not escaped again. Text that is
// already escaped would be escaped a second time.
QString EscaparXml(const QString& texto) {
    QString r;
    r.reserve(texto.size() + 8);
    for (QChar c : texto) {
        switch (c.unicode()) {
        case '&':
            r += QLatin1String("&amp;");
            break;
        case '<':
            r += QLatin1String("&lt;");
            break;
        case '>':
            r += QLatin1String("&gt;");
            break;
        case '"':
            r += QLatin1String("&quot;");
            break;
        case '\'':
            r += QLatin1String("&#39;");
            break;
        default:
            r += c;
        }
    }
    return r;
}

// The order matters: the line-break text goes in after the escaping, so markup or an entity used
// as quebraLinha reaches the XML intact.
QString PrepararConteudoXml(const QString& texto, bool retirarEspacos, bool retirarAcentos,
                            const QString& quebraLinha, bool substituirQuebraLinha, bool escapar) {
    QString r = retirarAcentos ? RetirarAcentosTexto(texto) : texto;
    if (escapar) r = EscaparXml(r);
    if (retirarEspacos)
        while (r.contains(QLatin1String("  ")))
            r.replace(QLatin1String("  "), QLatin1String(" "));
    // Blank text is skipped, or a value made only of line breaks would turn into visible break
    // text.
    if (substituirQuebraLinha && !r.trimmed().isEmpty()) {
        r.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        r.replace(u'\r', u'\n');
        if (quebraLinha != QLatin1String("\n")) r.replace(u'\n', quebraLinha);
    }
    return TrimControle(r);
}

// Gives the fewest digits that read back as the same double, always with a dot and never with an
// exponent, so 1.005 appears as "1.005" and not as its long binary expansion.
QString DecimalCurto(double valor) {
    return QString::number(valor, 'f', QLocale::FloatingPointShortest);
}

// Rounds half away from zero on the decimal text. For 1.005 with 2 places the first dropped digit
// is 5, so "100" becomes "101" and the result is "1.01", although the stored double lies slightly
// below 1.005. The value must be finite.
QString FormatarDecimal(double valor, int casas) {
    QString s = DecimalCurto(valor);
    bool negativo = s.startsWith(u'-');
    if (negativo) s.remove(0, 1);
    qsizetype ponto = s.indexOf(u'.');
    QString inteira = ponto < 0 ? s : s.left(ponto);
    QString fracao = ponto < 0 ? QString() : s.mid(ponto + 1);
    bool arredondaParaCima = fracao.size() > casas && fracao.at(casas) >= u'5';
    fracao = fracao.left(casas).leftJustified(casas, u'0');
    QString digitos = inteira + fracao;
    if (arredondaParaCima) {
        // Carries leftwards through the nines: 9.995 with 2 places starts as "999", becomes "000",
        // gains a 1 in front and ends as "10.00".
        qsizetype i = digitos.size() - 1;
        for (; i >= 0; --i) {
            if (digitos.at(i) == u'9') {
                digitos[i] = u'0';
            } else {
                digitos[i] = QChar(digitos.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0) digitos.prepend(u'1');
    }
    inteira = digitos.left(digitos.size() - casas);
    fracao = digitos.right(casas);
    while (inteira.size() > 1 && inteira.startsWith(u'0'))
        inteira.remove(0, 1);
    if (inteira.isEmpty()) inteira = QStringLiteral("0");
    QString r = casas > 0 ? inteira + u'.' + fracao : inteira;
    // Keeps a value that rounds to nothing from showing a sign: -0.004 with 2 places gives "0.00".
    bool zero = SomenteDigitos(r).count(u'0') == SomenteDigitos(r).size();
    return negativo && !zero ? u'-' + r : r;
}

QString DecodificarTextoArquivo(const QByteArray& bytes) {
    if (auto bom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder dec(*bom);
        QString r = dec.decode(bytes);
        // The mark must not stay as the first character, where a parser or a startsWith test would
        // meet it.
        if (r.startsWith(QChar(0xFEFF))) r.remove(0, 1);
        return r;
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    QString r = utf8.decode(bytes);
    // Accented Windows-1252 text is rarely valid UTF-8, so a decoding error is the signal to
    // change encoding. Plain ASCII reads the same in both.
    if (!utf8.hasError()) return r;
    return br::DecodificarWindows1252(bytes);
}

QString DecodificarXml(const QByteArray& bytes) {
    // A byte order mark wins over whatever the declaration says.
    if (QStringConverter::encodingForData(bytes)) return DecodificarTextoArquivo(bytes);
    // "<?xm" in EBCDIC: not even the declaration reads as ASCII, and a fiscal XML is never in it;
    // its declaration names it in the refusal instead of a file read as no note at all
    if (bytes.startsWith("\x4C\x6F\xA7\x94")) {
        // Qt may have been built without this codec; the message then names EBCDIC in general.
        QStringDecoder ebcdic("IBM037");
        const QString declaracao = ebcdic.isValid() ? ebcdic.decode(bytes.left(200)) : QString();
        static const QRegularExpression re(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']+)[\"']"));
        const QString declarada = re.match(declaracao).captured(1);
        throw Exception(QStringLiteral("Codificação \"%1\" do XML não suportada")
                            .arg(declarada.isEmpty() ? QStringLiteral("EBCDIC") : declarada));
    }
    QByteArray nome;
    if (bytes.startsWith("<?xml")) {
        const qsizetype fim = bytes.indexOf("?>");
        // A declaration that is never closed counts as absent, and the encoding is then judged
        // from the content.
        const QByteArray decl = bytes.left(fim < 0 ? 0 : fim);
        const qsizetype p = decl.indexOf("encoding");
        if (p >= 0) {
            qsizetype i = p + 8;
            while (i < decl.size() && (decl.at(i) == ' ' || decl.at(i) == '=' || decl.at(i) == '\t'))
                ++i;
            if (i < decl.size() && (decl.at(i) == '"' || decl.at(i) == '\'')) {
                // The closing quote must be of the same kind as the opening one, since XML accepts
                // either.
                const qsizetype f = decl.indexOf(decl.at(i), i + 1);
                if (f > i) nome = decl.mid(i + 1, f - i - 1).trimmed();
            }
        }
    }
    if (nome.isEmpty()) return DecodificarTextoArquivo(bytes);
    const QByteArray n = nome.toUpper();
    if (n == "WINDOWS-1252" || n == "CP1252") return br::DecodificarWindows1252(bytes);
    // Files declared ISO-8859-1 are mostly written in Windows-1252: its letters in 0x80-0x9F
    // are read as such (as browsers do), never as control characters.
    if (n == "ISO-8859-1" || n == "LATIN1" || n == "ISO8859-1" || n == "LATIN-1")
        return br::DecodificarWindows1252(bytes);
    // A declared encoding is taken at its word: a file that says UTF-8 but holds other bytes is
    // refused below, while one without a declaration would fall back to Windows-1252. The whole
    // document goes through in a single call, so no state needs to be kept.
    QStringDecoder dec(nome.constData(), QStringConverter::Flag::Stateless);
    if (!dec.isValid())
        throw Exception(
            QStringLiteral("Codificação \"%1\" do XML não suportada").arg(QString::fromLatin1(nome)));
    QString r = dec.decode(bytes);
    if (dec.hasError())
        throw Exception(
            QStringLiteral("XML com bytes inválidos na codificação \"%1\"").arg(QString::fromLatin1(nome)));
    return r;
}

void ExigirTamanhoArquivoXml(const QFile& arquivo) {
    // A file of exactly the limit is accepted.
    if (arquivo.size() > kLimiteArquivoXml)
        throw Exception(QStringLiteral("O arquivo \"%1\" tem %2 bytes: passa do limite de %3 MB de um XML e "
                                       "não foi lido.")
                            .arg(arquivo.fileName())
                            .arg(arquivo.size())
                            .arg(kLimiteArquivoXml / (1024 * 1024)));
}

QByteArray LerArquivoXml(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(
            QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2").arg(caminho, f.errorString()));
    // Checked before readAll, so an oversized file is never loaded into memory.
    ExigirTamanhoArquivoXml(f);
    return f.readAll();
}

QByteArray LerDispositivoXml(QIODevice& dispositivo, const QString& nome) {
    // aoMenos adds "mais de " for streams, where only the amount already passed is known and not
    // the total.
    const auto grandeDemais = [&nome](qint64 tamanho, bool aoMenos) {
        return Exception(QStringLiteral("O XML \"%1\" tem %2%3 bytes: passa do limite de %4 MB de um XML e "
                                        "não foi lido.")
                             .arg(nome, aoMenos ? QStringLiteral("mais de ") : QString())
                             .arg(tamanho)
                             .arg(kLimiteArquivoXml / (1024 * 1024)));
    };
    // Counts from the current position, because that is where the reading below starts.
    if (!dispositivo.isSequential() && dispositivo.size() - dispositivo.pos() > kLimiteArquivoXml)
        throw grandeDemais(dispositivo.size() - dispositivo.pos(), false);
    // a stream of no known size is read a piece at a time, up to the limit
    QByteArray r;
    constexpr qint64 kPedaco = 1024 * 1024;
    while (!dispositivo.atEnd()) {
        const QByteArray pedaco = dispositivo.read(kPedaco);
        // A failed read, or a stream with nothing to give at the moment, returns no bytes while
        // atEnd may still be false; without this exit the loop could spin forever.
        if (pedaco.isEmpty()) break;
        r += pedaco;
        // Tested after each piece, so memory never holds much more than the limit plus one piece.
        if (r.size() > kLimiteArquivoXml) throw grandeDemais(kLimiteArquivoXml, true);
    }
    return r;
}

// Reads any text file with CR LF between its lines. "a", LF, "b", LF comes back with one CR LF in
// the middle, and with another at the end only if finalComQuebra is set; an empty file stays empty
// either way. There is no size limit here, and an XML declaration is not consulted.
QString LerArquivoLinhas(const QString& caminho, bool finalComQuebra) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(
            QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2").arg(caminho, f.errorString()));
    QString texto = DecodificarTextoArquivo(f.readAll());
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(u'\r', u'\n');
    QStringList linhas = texto.split(u'\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    QString r = linhas.join(QLatin1String("\r\n"));
    if (finalComQuebra && !linhas.isEmpty()) r += QLatin1String("\r\n");
    return r;
}

} // namespace qelt::fiscal

/*
 * Turns a schema validator's English message into a Portuguese one that names the element and what
 * is wrong with it. ConferirNoEsquema runs the validation and, on failure, passes the message
 * without its prefix to MensagemEsquemaEmPortugues, which splits off the element and compares the
 * rest with a table of known forms. A message that fits no form is still passed on in its own
 * words.
 */
#include "fiscal/core/xml/MensagemEsquema.h"

#include "fiscal/core/certificados/DFeSSL.h"
#include "platform/Exception.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace qelt::fiscal {

namespace {

// "{ns}emit" becomes "emit", wherever in the text the braces stand.
QString SemNamespace(QString s) {
    static const QRegularExpression ns(QStringLiteral("\\{[^}]*\\}"));
    return s.remove(ns);
}

// "( a, b )" or "( a )" as "<a>, <b>".
QString Elementos(const QString& lista) {
    QStringList r;
    // Namespaces go before the split, so a comma inside one cannot break a name in two. "
    // {ns}CNPJ, {ns}CPF " gives "<CNPJ>, <CPF>".
    for (const QString& e : SemNamespace(lista).split(u',', Qt::SkipEmptyParts))
        if (!e.trimmed().isEmpty()) r << u'<' + e.trimmed() + u'>';
    return r.join(QStringLiteral(", "));
}

} // namespace

QString MensagemEsquemaEmPortugues(const QString& mensagem) {
    const QString m = mensagem.trimmed();
    // The dot has to match line breaks, because a quoted value may contain them.
    static const QRegularExpression elemento(
        QStringLiteral("^Element '([^']*)'(?:, attribute '([^']*)')?: (.*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    const auto e = elemento.match(m);
    if (!e.hasMatch()) return SemNamespace(m);
    QString onde = QStringLiteral("Elemento <%1>").arg(SemNamespace(e.captured(1)));
    if (!e.captured(2).isEmpty()) onde += QStringLiteral(", atributo %1").arg(e.captured(2));
    const QString resto = e.captured(3).trimmed();

    // Tried in order, and the first match wins. The patterns are anchored at both ends, so the
    // bare "not expected" form does not take a message that goes on with a list. `listas` marks
    // captures that are element names, and a form's text needs a place for each capture of its
    // pattern.
    const struct {
        const char* padrao;
        const char* texto; // %1.. the pattern's captures, lists as elements
        bool listas;
    } formas[] = {
        {"^Missing child element\\(s\\)\\. Expected is (?:one of )?\\((.*)\\)\\.?$",
         "falta o elemento obrigatório %1", true},
        {"^This element is not expected\\. Expected is (?:one of )?\\((.*)\\)\\.?$",
         "não é esperado aqui (esperado: %1)", true},
        {"^This element is not expected\\.?$", "não é esperado aqui", false},
        {"^\\[facet 'pattern'\\] The value '(.*)' is not accepted by the pattern '(.*)'\\.?$",
         "o valor \"%1\" não tem a forma do leiaute (%2)", false},
        {"^\\[facet 'enumeration'\\] The value '(.*)' is not an element of the set \\{(.*)\\}\\.?$",
         "o valor \"%1\" não é um dos códigos do leiaute (%2)", false},
        {"^\\[facet '(?:maxLength|length)'\\] The value '(.*)' has a length of '(\\d+)'; this "
         "(?:exceeds|differs "
         "from) the allowed (?:maximum )?length of '(\\d+)'\\.?$",
         "o valor \"%1\" tem %2 caracteres, e o leiaute pede %3", false},
        {"^\\[facet 'minLength'\\] The value '(.*)' has a length of '(\\d+)'; this underruns the allowed "
         "minimum "
         "length of '(\\d+)'\\.?$",
         "o valor \"%1\" tem %2 caracteres, e o leiaute pede ao menos %3", false},
        {"^'(.*)' is not a valid value of the (?:atomic|union|local atomic) type '?([^']*)'?\\.?$",
         "o valor \"%1\" não é válido no tipo %2", false},
        {"^The attribute '(.*)' is required but missing\\.?$", "falta o atributo obrigatório %1", false},
        {"^No matching global declaration available for the validation root\\.?$",
         "não é a raiz de um documento deste esquema", false},
    };
    for (const auto& f : formas) {
        const QRegularExpression re(QString::fromLatin1(f.padrao),
                                    QRegularExpression::DotMatchesEverythingOption);
        const auto c = re.match(resto);
        if (!c.hasMatch()) continue;
        QStringList v;
        // captured() gives an empty string for a group the pattern does not have, so v has three
        // entries for any form; lastCapturedIndex then decides how many are used.
        for (int i = 1; i <= 3; ++i)
            v << (f.listas ? Elementos(c.captured(i)) : SemNamespace(c.captured(i)));
        // every place at once: a value holding "%1" is not taken for a place
        const QString t = c.lastCapturedIndex() >= 3   ? QString::fromUtf8(f.texto).arg(v[0], v[1], v[2])
                          : c.lastCapturedIndex() == 2 ? QString::fromUtf8(f.texto).arg(v[0], v[1])
                          : c.lastCapturedIndex() == 1 ? QString::fromUtf8(f.texto).arg(v[0])
                                                       : QString::fromUtf8(f.texto);
        return onde + QStringLiteral(": ") + t;
    }
    // The element is still named in Portuguese; the rest stays as the validator wrote it.
    return onde + QStringLiteral(": ") + SemNamespace(resto);
}

void ConferirNoEsquema(TDFeSSL& ssl, const QString& xml, const QString& esquema, const QString& nome) {
    QString erro;
    if (ssl.Validar(xml.toUtf8(), esquema, erro)) return;
    // the validator's text: "Erro... --> code - message"
    const qsizetype traco = erro.indexOf(QLatin1String(" - "));
    // The text is taken after the first " - " because the element pattern is anchored at "Element"
    // and would not match behind the prefix. A later " - " belongs to the message and stays.
    // Without a separator the whole text is used.
    throw Exception(QStringLiteral("%1 não confere com o esquema %2: %3")
                        .arg(nome, QFileInfo(esquema).fileName(),
                             MensagemEsquemaEmPortugues(traco >= 0 ? erro.mid(traco + 3) : erro)));
}

} // namespace qelt::fiscal

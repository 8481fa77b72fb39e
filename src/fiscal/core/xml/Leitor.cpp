/*
 * Scans XML as plain text, without building a tree, and converts pieces of it into typed values. A
 * load puts the decoded text in Arquivo; rExtrai cuts an element out of the level above and stores
 * it at its own level and in Grupo, from which rCampo and rAtributo read. Levels are therefore cut
 * from 1 downwards, and a successful cut replaces Grupo, which GroupStore and GroupRestore can
 * save and bring back. The free functions convert dates and numbers; ComFuso keeps the written UTC
 * offset so that FusoGuardado can return it.
 */
#include "fiscal/core/xml/Leitor.h"

#include "fiscal/core/xml/GeradorTexto.h"
#include "platform/Exception.h"
#include "platform/brasil/NumeroEstrito.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QTimeZone>
#include <algorithm>

namespace qelt::fiscal {

namespace {

const QHash<QString, QChar>& EntidadesNomeadas() {
    static const QHash<QString, QChar> tabela = [] {
        QHash<QString, QChar> t{{"nbsp", u' '}, {"amp", u'&'},  {"lt", u'<'},   {"gt", u'>'},
                                {"quot", u'"'}, {"#39", u'\''}, {"cent", u'¢'}, {"pound", u'£'},
                                {"yen", u'¥'},  {"euro", u'€'}, {"copy", u'©'}, {"reg", u'®'}};
        const struct {
            const char* nome;
            char16_t letra;
        } maiusculas[] = {{"Agrave", u'À'}, {"Aacute", u'Á'}, {"Acirc", u'Â'},  {"Atilde", u'Ã'},
                          {"Auml", u'Ä'},   {"Ccedil", u'Ç'}, {"Egrave", u'È'}, {"Eacute", u'É'},
                          {"Ecirc", u'Ê'},  {"Euml", u'Ë'},   {"Igrave", u'Ì'}, {"Iacute", u'Í'},
                          {"Icirc", u'Î'},  {"Iuml", u'Ï'},   {"Ograve", u'Ò'}, {"Oacute", u'Ó'},
                          {"Ocirc", u'Ô'},  {"Otilde", u'Õ'}, {"Ouml", u'Ö'},   {"Ugrave", u'Ù'},
                          {"Uacute", u'Ú'}, {"Ucirc", u'Û'},  {"Uuml", u'Ü'}};
        for (const auto& m : maiusculas) {
            const QString nome = QString::fromLatin1(m.nome);
            t.insert(nome, QChar(m.letra));
            // Just the first letter of the name changes case: "Ccedil" for "Ç" also yields
            // "ccedil" for "ç".
            t.insert(nome.left(1).toLower() + nome.mid(1), QChar(m.letra).toLower());
        }
        return t;
    }();
    return tabela;
}

// A numeric entity body ("#65", "#x41") as its character, or a null string.
QString EntidadeNumerica(const QString& corpo) {
    // A null result sends the caller on to the named table.
    if (!corpo.startsWith(u'#') || corpo.size() < 2) return QString();
    bool ok = false;
    uint codigo = 0;
    if (corpo.at(1) == u'x' || corpo.at(1) == u'X')
        codigo = corpo.size() > 2 ? corpo.mid(2).toUInt(&ok, 16) : 0;
    else
        codigo = corpo.mid(1).toUInt(&ok, 10);
    // toUInt clears ok for stray letters and for overflow. A code above 0xFFFF takes two QChars,
    // hence the QString result.
    if (!ok || codigo == 0 || codigo > 0x10FFFF) return QString();
    const char32_t c = codigo;
    return QString::fromUcs4(&c, 1);
}

// Keeps a loose "&" from pairing with a distant ";": in "A & B; C" the body is " B", and its space
// rejects it.
bool NomeDeEntidade(const QString& corpo) {
    if (corpo.isEmpty()) return false;
    for (QChar c : corpo)
        if (!c.isLetterOrNumber() && c != u'#') return false;
    return true;
}

[[noreturn]] void ErroConversao(const QString& conteudo) {
    throw Exception(QStringLiteral("\"%1\" não é uma data ou hora válida").arg(conteudo));
}

// Reads a fixed-width number at a 1-based position: Parte("2024-03-15", 6, 2) gives 3. A piece cut
// short by the end of the text, or holding a non-digit, raises, or gives `padrao` when it is not
// obligatory.
int Parte(const QString& s, int inicio1, int tamanho, bool obrigatoria = true, int padrao = 0) {
    const QString p = s.mid(inicio1 - 1, tamanho);
    bool ok = p.size() == tamanho && SomenteDigitos(p) == p;
    if (ok) return p.toInt();
    if (!obrigatoria) return padrao;
    ErroConversao(s);
}

// Digits alone do not make a date: 30 February passes Parte and is refused here.
QDate Data(const QString& conteudo, int ano, int mes, int dia) {
    QDate d(ano, mes, dia);
    if (!d.isValid()) ErroConversao(conteudo);
    return d;
}

QTime Hora(const QString& conteudo, int h, int m, int s) {
    QTime t(h, m, s);
    if (!t.isValid()) ErroConversao(conteudo);
    return t;
}

} // namespace

namespace {
// Marks the zones ComFuso creates for a zero offset; FusoGuardado recognises them by this prefix
// and returns what follows it.
const QByteArray kPrefixoFusoZero = QByteArrayLiteral("Qelt/");
} // namespace

// Attaches the offset without moving the clock: 10:00 with "-03:00" stays 10:00 at -10800 seconds,
// which is 13:00 UTC. The pattern asks for a time before the offset, so the "-15" that ends a bare
// date is not taken for one.
QDateTime ComFuso(const QDateTime& dataHora, const QString& texto) {
    static const QRegularExpression fuso(
        QStringLiteral("[T ]\\d\\d:\\d\\d(?::\\d\\d(?:\\.\\d+)?)?(?:(Z)|([+-])(\\d\\d):(\\d\\d))$"));
    const auto m = fuso.match(texto.trimmed());
    if (!m.hasMatch()) return dataHora;
    int segundos = 0;
    if (m.captured(1).isEmpty()) {
        const int h = m.captured(3).toInt(), min = m.captured(4).toInt();
        if (h > 14 || min > 59) ErroConversao(texto);
        segundos = (h * 3600 + min * 60) * (m.captured(2) == u'-' ? -1 : 1);
    }
    if (segundos == 0) {
        // Qt turns a zero offset into plain UTC, which the writers cannot tell from a time
        // made here: a zone of its own keeps the text ("Z", "+00:00") that was written.
        const QString escrito = m.captured(1).isEmpty() ? texto.trimmed().right(6) : QStringLiteral("Z");
        const QTimeZone zona(kPrefixoFusoZero + escrito.toLatin1(), 0, escrito, escrito);
        return QDateTime(dataHora.date(), dataHora.time(), zona);
    }
    return QDateTime(dataHora.date(), dataHora.time(), Qt::OffsetFromUTC, segundos);
}

// The pattern fixes the shape, then QDate, QTime and the offset test check the ranges. A fraction
// is accepted but not kept, since the time is built from whole seconds.
QDateTime LerDataHoraEstrita(const QString& texto, const QString& tag) {
    if (texto.isEmpty()) return {};
    static const QRegularExpression forma(
        QStringLiteral("^(\\d{4})-(\\d\\d)-(\\d\\d)T(\\d\\d):(\\d\\d):(\\d\\d)(?:\\.\\d{1,9})?(?:Z|[+-]("
                       "\\d\\d):(\\d\\d))?$"));
    const auto m = forma.match(texto);
    const auto n = [&m](int i) { return m.captured(i).toInt(); };
    // A missing offset leaves empty captures, which toInt reads as 0, so it passes. "+14:00" is
    // 840 minutes, the largest accepted; "+14:01" fails.
    const bool ok = m.hasMatch() && QDate(n(1), n(2), n(3)).isValid() && QTime(n(4), n(5), n(6)).isValid() &&
                    n(7) * 60 + n(8) <= 14 * 60 && n(8) < 60;
    if (!ok)
        throw Exception(QStringLiteral("Tag <%1> com data e hora inválida: \"%2\" (esperado "
                                       "AAAA-MM-DDThh:mm:ss com fuso Z ou ±hh:mm)")
                            .arg(tag, texto.left(60)));
    return ComFuso(QDateTime(QDate(n(1), n(2), n(3)), QTime(n(4), n(5), n(6))), texto);
}

QDateTime LerDataHoraResposta(const QString& texto, const QString& tag) {
    if (texto.isEmpty()) return {};
    static const QRegularExpression forma(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d(?:Z|[+-]\\d\\d:\\d\\d)$"));
    // The offset is demanded here because LerDataHoraEstrita accepts text without one; the ranges
    // are left to that function.
    if (!forma.match(texto).hasMatch())
        throw Exception(QStringLiteral("Tag <%1> com data e hora inválida: \"%2\" (esperado "
                                       "AAAA-MM-DDThh:mm:ss com fuso Z ou ±hh:mm)")
                            .arg(tag, texto.left(60)));
    return LerDataHoraEstrita(texto, tag);
}

int LerCStatResposta(const QString& texto) {
    // Four digits at most, so toInt cannot overflow. A failed check becomes 0 and raises through
    // the same test as "0" or "000".
    bool ok = !texto.isEmpty() && texto.size() <= 4 &&
              std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const int valor = ok ? texto.toInt() : 0;
    if (valor <= 0)
        throw Exception(
            QStringLiteral("Tag <cStat> da resposta inválida: \"%1\" (esperado um número positivo)")
                .arg(texto.left(60)));
    return valor;
}

// Gives back what ComFuso stored, from the zone id or from the offset in seconds. A plain UTC or
// local time carries no written offset and gives an empty string.
QString FusoGuardado(const QDateTime& dataHora) {
    if (!dataHora.isValid()) return QString();
    if (dataHora.timeSpec() == Qt::TimeZone) {
        const QByteArray id = dataHora.timeZone().id();
        return id.startsWith(kPrefixoFusoZero) ? QString::fromLatin1(id.mid(kPrefixoFusoZero.size()))
                                               : QString();
    }
    if (dataHora.timeSpec() != Qt::OffsetFromUTC) return QString();
    const int segundos = dataHora.offsetFromUtc();
    // The sign comes from the seconds and the figures from their absolute value, so -1800 gives
    // "-00:30"; -10800 is 180 minutes and gives "-03:00".
    const int minutos = qAbs(segundos) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(QChar(segundos < 0 ? u'-' : u'+'))
        .arg(minutos / 60, 2, 10, QChar(u'0'))
        .arg(minutos % 60, 2, 10, QChar(u'0'));
}

namespace {

// A slash selects day first ("15/03/2024"), otherwise the year comes first ("2024-03-15"). Ten
// characters are a date at midnight. No offset is applied here: the result is in local time.
QDateTime LerDataHora(const QString& c) {
    int dia, mes, ano, h = 0, m = 0, s = 0;
    if (c.contains(u'/')) {
        dia = Parte(c, 1, 2), mes = Parte(c, 4, 2), ano = Parte(c, 7, 4);
        if (c.size() > 10) {
            // In the slash form the separator may be missing, so the hours start at character 12
            // or 11, with minutes and seconds 3 and 6 further on.
            const bool separado = c.at(10) == u'T' || c.at(10) == u' ';
            const int i = separado ? 12 : 11;
            h = Parte(c, i, 2), m = Parte(c, i + 3, 2), s = Parte(c, i + 6, 2, false);
        }
    } else {
        ano = Parte(c, 1, 4), mes = Parte(c, 6, 2), dia = Parte(c, 9, 2);
        if (c.size() > 10) h = Parte(c, 12, 2), m = Parte(c, 15, 2), s = Parte(c, 18, 2, false);
    }
    return QDateTime(Data(c, ano, mes, dia), Hora(c, h, m, s));
}

} // namespace

QString DecodificarEntidadesXml(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    qsizetype i = 0;
    while (i < texto.size()) {
        const QChar c = texto.at(i);
        const qsizetype fim = c == u'&' ? texto.indexOf(u';', i + 1) : -1;
        const QString corpo = fim > i ? texto.mid(i + 1, fim - i - 1) : QString();
        if (fim < 0 || !NomeDeEntidade(corpo)) { // a lone "&" is copied
            r += c;
            ++i;
            continue;
        }
        QString troca = EntidadeNumerica(corpo);
        if (troca.isNull()) {
            const auto it = EntidadesNomeadas().constFind(corpo);
            // An unknown name is copied whole, with its "&" and ";", so no text is lost.
            troca = it != EntidadesNomeadas().constEnd() ? QString(*it) : texto.mid(i, fim - i + 1);
        }
        r += troca;
        // Going on after the ";" means a replacement is never scanned again: "&amp;lt;" comes out
        // as "&lt;", not as "<".
        i = fim + 1;
    }
    return r;
}

double LerDecimalTolerante(const QString& texto, int casasImplicitas) {
    if (casasImplicitas > 0) {
        QString digitos = texto.trimmed();
        const bool negativo = digitos.startsWith(u'-');
        if (negativo) digitos.remove(0, 1);
        // A point or comma raises too: with implied decimals the text is an optional minus sign
        // and digits.
        if (digitos.isEmpty() || SomenteDigitos(digitos) != digitos)
            throw Exception(QStringLiteral("\"%1\" não é um valor numérico válido").arg(texto));
        // Padding guarantees enough digits for the decimals: with two, "5" becomes "05" and then
        // "0.05", while "1234" becomes "012.34".
        digitos = digitos.rightJustified(casasImplicitas, u'0');
        const QString numero =
            u'0' + digitos.left(digitos.size() - casasImplicitas) + u'.' + digitos.right(casasImplicitas);
        return (negativo ? -1 : 1) * numero.toDouble();
    }
    QString s = texto.trimmed();
    s.replace(u',', u'.');
    const qsizetype ultimo = s.lastIndexOf(u'.');
    // "1.234,56" is by now "1.234.56" and ends as "1234.56". A lone separator counts as decimal,
    // so "1.234" is a little over one, not a thousand.
    if (ultimo >= 0) s = s.left(ultimo).remove(u'.') + s.mid(ultimo);
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok ? v : 0.0;
}

qint64 LerInteiroTolerante(const QString& texto, bool sessentaQuatroBits) {
    const QString digitos = SomenteDigitos(texto);
    if (digitos.isEmpty()) return 0;
    // The sign is looked for before the first digit: "-1.234" gives -1234, while the "-" inside
    // "12-3" is dropped and gives 123.
    const qsizetype primeiro = texto.indexOf(digitos.at(0));
    const bool negativo = texto.left(primeiro).trimmed().endsWith(u'-');
    bool ok = false;
    qint64 v = digitos.toLongLong(&ok);
    // A number too large gives 0 instead of a truncated value; rCampo relies on this when it casts
    // a tcInt to int.
    if (!ok || (!sessentaQuatroBits && v > std::numeric_limits<qint32>::max())) return 0;
    return negativo ? -v : v;
}

// Level 0 is the whole text and 1 to 10 are the cuts. rExtrai assigns them by index, so the
// entries must exist beforehand; cursores_ has the same size.
TLeitor::TLeitor() {
    for (int i = 0; i <= 10; ++i)
        niveis_ << QString();
}

// Either load leaves Grupo and the cut levels with their former text until rExtrai runs again.
bool TLeitor::CarregarArquivo(const QString& CaminhoArquivo) {
    Arquivo = LerArquivoLinhas(CaminhoArquivo, true);
    return true;
}

bool TLeitor::CarregarArquivo(QIODevice& Stream) {
    Arquivo = DecodificarTextoArquivo(Stream.readAll());
    return true;
}

// Finds the end tag first and then the start tag before it. When nothing is found Grupo is empty,
// but niveis_[nivel] keeps its last cut, so test the result before cutting a deeper level.
QString TLeitor::rExtrai(int nivel, const QString& TagInicio, const QString& TagFim, int item) {
    if (nivel < 1 || nivel > 10)
        throw Exception(QStringLiteral("Índice de lista fora dos limites (%1)").arg(nivel));
    // Refreshed at each call so that a new Arquivo is seen. The assignment shares the buffer,
    // which lets the level 1 cursor recognise an unchanged text.
    niveis_[0] = Arquivo;
    const QString inicio = TagInicio.trimmed();
    const QString fim = TagFim.trimmed().isEmpty() ? inicio : TagFim.trimmed();
    QString texto = niveis_[nivel - 1];
    Grupo.clear();

    const QString fechaExato = QLatin1String("</") + fim + u'>';
    const QString fechaPrefixo = QLatin1String("</") + fim + u':';
    // The item-th element is looked for after the (item - 1)-th end tag: the walk goes on
    // from where the previous item of the same list stopped, never from the start again.
    TCursor& cursor = cursores_[nivel];
    int passados = 0;
    qsizetype de = 0;
    // isSharedWith compares buffers, not contents, so the test is cheap whatever the size. The
    // cursor's own reference makes a change to the text elsewhere detach into another buffer, and
    // the test then fails. Asking for an earlier item starts the walk again.
    if (item > 1 && cursor.texto.isSharedWith(texto) && cursor.texto.size() == texto.size() &&
        cursor.fim == fim && cursor.passados < item) {
        passados = cursor.passados;
        de = cursor.depois;
    }
    // Item 3 passes two end tags, counted without regard to nesting. When they run out `de`
    // becomes -1 and the cursor keeps it, so later items of the list end at once.
    for (; passados < item - 1 && de >= 0; ++passados) {
        const qsizetype p = texto.indexOf(fechaExato, de);
        de = p < 0 ? -1 : p + fechaExato.size();
    }
    if (item > 1) cursor = {texto, fim, passados, de};
    if (de < 0) return QString();
    auto acharFim = [&](const QString& t, qsizetype a) {
        qsizetype p = t.indexOf(fechaExato, a);
        return p >= 0 ? p : t.indexOf(fechaPrefixo, a);
    };
    qsizetype pFim = acharFim(texto, de);
    if (pFim < 0) return QString();
    // The 3 covers "</" and the closing ">" or ":". Cutting here keeps the start tag search out of
    // the next element.
    texto = texto.mid(de, pFim + fim.size() + 3 - de);

    // The name must be followed by ">", a space or ":", so a search for "det" does not stop at
    // "<detPag>".
    qsizetype pIni = texto.indexOf(u'<' + inicio + u'>');
    if (pIni < 0) pIni = texto.indexOf(u'<' + inicio + u' ');
    if (pIni < 0) pIni = texto.indexOf(u'<' + inicio + u':');
    if (pIni < 0) return QString();

    // Searched again because the cut above shifted the positions.
    pFim = acharFim(texto, pIni);
    if (pFim < 0) return QString();
    QString resultado = texto.mid(pIni, pFim + fim.size() + 3 - pIni);
    while (!resultado.isEmpty() && resultado.back().unicode() <= 32)
        resultado.chop(1);
    niveis_[nivel] = resultado;
    Grupo = resultado;
    return resultado;
}

// Takes the first match in Grupo at whatever depth, so a stop tag is needed when a later subgroup
// repeats the field's name.
QVariant TLeitor::rCampo(TpcnTipoCampo Tipo, const QString& TAG, const QString& TAGparada) const {
    const QString tag = TAG.trimmed();
    // 1-based positions, 0 when absent, as the layout rules count them. Matched in place without
    // case: an upper-cased copy changes lengths ("ß" becomes "SS") and shifts every later field.
    auto pos = [&](const QString& s) { return int(Grupo.indexOf(s, 0, Qt::CaseInsensitive) + 1); };
    const int inicio = pos(u'<' + tag + u'>');
    int limite;
    if (!TAGparada.trimmed().isEmpty()) {
        limite = pos(u'<' + TAGparada.trimmed() + u'>');
        // With no stop tag in the group there is no limit; making both equal lets the test below
        // pass.
        if (limite == 0) limite = inicio;
    } else {
        limite = pos(QLatin1String("</") + tag + u'>');
    }
    QString conteudo;
    // A field that begins after the stop tag fails this test and reads as absent.
    if (limite >= inicio) {
        int comeco;
        if (inicio > 0) {
            // For "a" in "<a>7</a>", inicio is 1, comeco 4 and fim 5, so one character is taken
            // from index 3.
            comeco = inicio + tag.size() + 2;
        } else { // a start tag with attributes: the content follows the last ">" before the limit
            comeco = int(Grupo.left(limite).lastIndexOf(u'>') + 2);
            if (comeco < 1) comeco = 1;
        }
        const int fim = pos(QLatin1String("</") + tag + u'>');
        // A missing end tag makes fim 0, and the content stays empty.
        if (fim - comeco > 0) conteudo = TrimControle(Grupo.mid(comeco - 1, fim - comeco));
    }

    auto invalido = [&]() -> QVariant {
        throw Exception(QStringLiteral("Tag <%1> com conteúdo inválido. %2").arg(tag.toUpper(), conteudo));
    };
    const int casas = CasasDecimais(Tipo);
    // Empty is tested first because LerDecimalTolerante raises on it when decimals are implied.
    // With FloatIsIntString, "1234" in a type of two decimals gives 12.34.
    if (casas >= 2)
        return conteudo.isEmpty() ? 0.0 : LerDecimalTolerante(conteudo, FloatIsIntString ? casas : 0);
    switch (Tipo) {
    case tcStr: // CDATA content is literal text: kept with its markers, nothing decoded
        return conteudo.contains(QLatin1String("<![CDATA[")) ? conteudo : DecodificarEntidadesXml(conteudo);
    // The text as written, with its entities still encoded.
    case tcEsp:
        return conteudo;
    case tcInt:
        return int(LerInteiroTolerante(conteudo, false));
    case tcInt64:
        return LerInteiroTolerante(conteudo, true);
    // Separators are skipped by position, not checked, and text after the tenth character is
    // ignored.
    case tcDat:
        if (conteudo.isEmpty()) return QDate();
        return Data(conteudo, Parte(conteudo, 1, 4), Parte(conteudo, 6, 2), Parte(conteudo, 9, 2));
    case tcDatHor:
        return conteudo.isEmpty() ? QDateTime() : LerDataHora(conteudo);
    case tcHor:
        if (conteudo.isEmpty()) return QTime();
        return Hora(conteudo, Parte(conteudo, 1, 2), Parte(conteudo, 4, 2), Parte(conteudo, 7, 2));
    // Packed, year first: "20240315".
    case tcDatCFe:
        if (conteudo.isEmpty()) return QDate();
        return Data(conteudo, Parte(conteudo, 1, 4), Parte(conteudo, 5, 2), Parte(conteudo, 7, 2));
    case tcHorCFe:
        if (conteudo.isEmpty()) return QTime();
        return Hora(conteudo, Parte(conteudo, 1, 2), Parte(conteudo, 3, 2), Parte(conteudo, 5, 2));
    // Day first with separators: "15/03/2024".
    case tcDatVcto:
        if (conteudo.isEmpty()) return QDate();
        return Data(conteudo, Parte(conteudo, 7, 4), Parte(conteudo, 4, 2), Parte(conteudo, 1, 2));
    case tcDatHorCFe:
        if (conteudo.isEmpty()) return QDateTime();
        return QDateTime(
            Data(conteudo, Parte(conteudo, 1, 4), Parte(conteudo, 5, 2), Parte(conteudo, 7, 2)),
            Hora(conteudo, Parte(conteudo, 9, 2), Parte(conteudo, 11, 2), Parte(conteudo, 13, 2)));
    // Packed, day first: "15032024".
    case tcDatBol:
        if (conteudo.isEmpty()) return QDate();
        return Data(conteudo, Parte(conteudo, 5, 4), Parte(conteudo, 3, 2), Parte(conteudo, 1, 2));
    // A type without a reader raises, since an empty value would look like an absent field.
    default:
        return invalido();
    }
}

int TLeitor::rInteiroEstrito(const QString& TAG) const {
    // tcEsp gives the raw text; tcInt would pass through LerInteiroTolerante and turn "12a" into
    // 12 unnoticed.
    const QString texto = rCampo(tcEsp, TAG).toString();
    if (texto.isEmpty()) return 0;
    const auto v = br::LerInteiroEstrito(texto);
    if (!v)
        throw Exception(QStringLiteral("Tag <%1> com valor numérico inválido: \"%2\"")
                            .arg(TAG.trimmed(), texto.left(60)));
    return int(*v);
}

// The stop tag bounds both reads, so the number of a later party in the group is not taken.
QString TLeitor::rCampoCNPJCPF(const QString& TAGparada) const {
    const QString cnpj = rCampo(tcStr, QStringLiteral("CNPJ"), TAGparada).toString();
    return cnpj.trimmed().isEmpty() ? rCampo(tcStr, QStringLiteral("CPF"), TAGparada).toString() : cnpj;
}

// Searches Grupo as text and, unlike rCampo, with case. Tag sets where the search starts; when it
// is not in the group, the first match of the whole group stands.
QVariant TLeitor::rAtributo(const QString& Atributo, const QString& Tag) const {
    const QString nome = Atributo.trimmed();
    if (nome.isEmpty()) return QString();
    const QString tag = Tag.trimmed();
    const qsizetype t = tag.isEmpty() ? -1 : Grupo.indexOf(tag);

    auto buscar = [&](qsizetype de) {
        if (nome.endsWith(u'=')) return Grupo.indexOf(nome, de);
        qsizetype p = Grupo.indexOf(nome + u'=', de);
        return p >= 0 ? p : Grupo.indexOf(nome + u' ', de);
    };
    qsizetype p = buscar(0);
    if (t >= 0 && (p < 0 || p < t)) p = buscar(t);
    if (p < 0) return QString();

    QString resto = Grupo.mid(p + nome.size()).trimmed();
    const qsizetype aspas = resto.indexOf(u'"');
    const qsizetype apostrofo = resto.indexOf(u'\'');
    if (aspas < 0 && apostrofo < 0) return QString();
    // Whichever quote comes first delimits the value, so the other may appear inside it, as in
    // "d'água".
    const QChar delimitador = (apostrofo >= 0 && (aspas < 0 || apostrofo < aspas)) ? u'\'' : u'"';
    resto = resto.mid(resto.indexOf(delimitador) + 1).trimmed();
    const qsizetype fecha = resto.indexOf(delimitador);
    QString valor = fecha < 0 ? resto : resto.left(fecha);
    if (valor.isEmpty()) return QString();

    // rCampo keeps the CDATA markers; here they are removed, and the literal content is not
    // decoded.
    if (valor.contains(QLatin1String("<![CDATA["))) {
        valor.remove(valor.indexOf(QLatin1String("<![CDATA[")), 9);
        const qsizetype f = valor.indexOf(QLatin1String("]]>"));
        if (f >= 0) valor.remove(f, 3);
    } else {
        valor = DecodificarEntidadesXml(valor);
    }
    return valor.trimmed();
}

int TLeitor::PosLast(const QString& SubStr, const QString& S) {
    // An empty SubStr would match at each position, so it is answered as absent.
    if (SubStr.isEmpty()) return 0;
    qsizetype ultimo = -1;
    // Advancing by one character also finds overlapping matches: "aa" in "aaa" gives 2.
    for (qsizetype p = S.indexOf(SubStr); p >= 0; p = S.indexOf(SubStr, p + 1))
        ultimo = p;
    return int(ultimo + 1);
}

// Call it before a cut that will replace Grupo; the levels themselves are not saved.
void TLeitor::GroupStore() {
    pilha_ << Grupo;
}

// With nothing stored, the whole text becomes the group. ARemoveLast false leaves the entry in
// place for another restore.
void TLeitor::GroupRestore(bool ARemoveLast) {
    if (pilha_.isEmpty()) {
        Grupo = Arquivo;
        return;
    }
    Grupo = ARemoveLast ? pilha_.takeLast() : pilha_.last();
}

} // namespace qelt::fiscal

// The TXT form of TGerador: records of a pipe-separated layout filled as fields are written.
#include "fiscal/core/xml/Gerador.h"

namespace qelt::fiscal {

namespace {

const QChar kFimMarcador(0x00A8); // "¨" closes a field marker of the layout

// Records end in CR while they are being filled, but any kind of break is accepted. Only the one
// empty item after the final break is dropped, so blank lines in the middle stay.
QStringList LinhasTXT(const QString& texto) {
    QString t = texto;
    t.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    t.replace(u'\n', u'\r');
    QStringList linhas = t.split(u'\r');
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    return linhas;
}

QStringList Marcadores(const QString& linha) {
    QStringList r;
    qsizetype p = linha.indexOf(u'|');
    while (p >= 0) {
        const qsizetype fim = linha.indexOf(kFimMarcador, p + 1);
        if (fim < 0) break;
        // Fixed columns may stand before a field, so the last pipe before the closing mark is the
        // one that counts: "B|2|CUF¨|CNF¨" gives "|CUF¨" and "|CNF¨", without the "2".
        const qsizetype outra = linha.lastIndexOf(u'|', fim);
        r << linha.mid(outra, fim - outra + 1);
        p = linha.indexOf(u'|', fim + 1);
    }
    return r;
}

} // namespace

// Each call copies the layout lines of the group again, so a repeated group gets a new record with
// all its markers open. IDNivel changes even when there is no layout or the ID is empty.
void TGerador::gtNivel(const QString& ID) {
    IDNivel = ID.toUpper();
    if (LayoutArquivoTXT.isEmpty() || ID.isEmpty()) return;
    const QString grupo = u'<' + IDNivel + u'>';
    for (const QString& linha : std::as_const(LayoutArquivoTXT))
        if (linha.toUpper().contains(grupo)) ArquivoFormatoTXT += linha + u'\r';
}

void TGerador::gtCampo(const QString& Tag, const QString& ConteudoProcessado) {
    if (LayoutArquivoTXT.isEmpty()) return;
    const QString grupo = u'<' + IDNivel + u'>';
    const QString marcador = u'|' + Tag.toUpper() + kFimMarcador;
    QStringList linhas = LinhasTXT(ArquivoFormatoTXT);
    for (QString& linha : linhas) {
        // The group and the position of the marker are compared with upper-case text, so the
        // layout lines must be in upper case to be filled.
        if (!linha.contains(grupo) || !linha.toUpper().contains(marcador)) continue;
        const qsizetype p = linha.indexOf(marcador);
        // The closing mark goes away with the marker. A filled field therefore no longer matches,
        // and the next value of the same tag goes to a record where it is still open.
        if (p >= 0) linha.replace(p, marcador.size(), u'|' + ConteudoProcessado);
    }
    // Without the test, an empty TXT would become a lone CR and count as a record.
    ArquivoFormatoTXT = linhas.isEmpty() ? QString() : linhas.join(u'\r') + u'\r';
}

// Runs once, after the last field: it removes the group mark in front of each record, and gtCampo
// can find no record without it.
void TGerador::gtAjustarRegistros(const QString& ID) {
    QStringList marcadores;
    for (const QString& linha : std::as_const(LayoutArquivoTXT))
        for (const QString& m : Marcadores(linha))
            if (!marcadores.contains(m)) marcadores << m;

    QStringList saida;
    for (QString linha : LinhasTXT(ArquivoFormatoTXT)) {
        if (linha.contains(kFimMarcador) && LayoutArquivoTXT.contains(linha)) continue; // nothing written
        const qsizetype pid = linha.indexOf(QLatin1String("^ID^"));
        if (pid > 0) linha.replace(pid, 4, ID);
        for (const QString& m : std::as_const(marcadores)) {
            // An unfilled field keeps its column: "B|35|CNF¨" becomes "B|35|".
            const qsizetype p = linha.indexOf(m);
            if (p >= 0) linha.replace(p, m.size(), QStringLiteral("|"));
        }
        const qsizetype fecha = linha.indexOf(u'>');
        if (fecha >= 0) {
            linha = linha.mid(fecha + 1).trimmed();
            const qsizetype barra = linha.indexOf(u'|');
            const QString registro = barra < 0 ? linha : linha.left(barra);
            // Layout lines are upper-cased: names such as C02a get their small letter back.
            if (registro.size() > 2 && registro != QLatin1String("NOTA FISCAL") &&
                !registro.back().isDigit()) {
                QString ajustado = registro;
                ajustado.back() = ajustado.back().toLower();
                linha.replace(0, registro.size(), ajustado);
            }
        }
        saida << linha;
    }
    ArquivoFormatoTXT = saida.join(QLatin1String("\r\n"));
}

} // namespace qelt::fiscal

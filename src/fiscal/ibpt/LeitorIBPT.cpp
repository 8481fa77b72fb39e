/*
 * Turns the bytes of an IBPTax table into a list of items plus the key, version, source and
 * validity they share. AbrirTabela reads the file and hands it to AbrirConteudo, which decodes it,
 * checks the header and passes the data lines one by one to leLinha. A line is either added to
 * Itens, reported and skipped, or the reason to refuse the table. Erro is the signal between the
 * last two: leLinha returns false for both but fills Erro only for a refusal. Each opening starts
 * by clearing the previous result.
 */
#include "fiscal/ibpt/LeitorIBPT.h"

#include <QFile>
#include <QLocale>
#include <QStringList>

namespace qelt::fiscal {

namespace {

// The order is a contract: the header is compared with it position by position, and leLinha reads
// its fields by the same fixed indexes. Names are in lower case, but the comparison ignores case.
const QStringList& colunasIbpt() {
    static const QStringList c{QStringLiteral("codigo"),
                               QStringLiteral("ex"),
                               QStringLiteral("tipo"),
                               QStringLiteral("descricao"),
                               QStringLiteral("nacionalfederal"),
                               QStringLiteral("importadosfederal"),
                               QStringLiteral("estadual"),
                               QStringLiteral("municipal"),
                               QStringLiteral("vigenciainicio"),
                               QStringLiteral("vigenciafim"),
                               QStringLiteral("chave"),
                               QStringLiteral("versao"),
                               QStringLiteral("fonte")};
    return c;
}

// Splits on ";" outside quotes; "" inside quotes is one quote. False on an open quote.
bool separaCamposIbpt(const QString& linha, QStringList& campos) {
    campos.clear();
    QString atual;
    bool aspas = false;
    // For example, 7;"A ""B"";C" gives two fields, 7 and A "B";C: the doubled quotes become one
    // each and the last ";" is text because it is still inside quotes.
    for (qsizetype i = 0; i < linha.size(); ++i) {
        const QChar c = linha.at(i);
        if (aspas) {
            if (c == u'"') {
                if (i + 1 < linha.size() && linha.at(i + 1) == u'"') {
                    atual += c;
                    ++i;
                } else {
                    aspas = false;
                }
            } else {
                atual += c;
            }
        } else if (c == u'"') {
            // A quote opens a quoted stretch anywhere in a field, not just at its start.
            aspas = true;
        } else if (c == u';') {
            campos << atual;
            atual.clear();
        } else {
            atual += c;
        }
    }
    // The last field has no ";" after it, so it is added here. A line ending in ";" therefore
    // counts one more, empty field.
    campos << atual;
    return !aspas;
}

bool leCargaIbpt(const QString& texto, double& valor) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return false;
    for (const QChar c : t)
        if (!(c >= u'0' && c <= u'9') && c != u'.') return false;
    bool ok = false;
    valor = t.toDouble(&ok);
    return ok;
}

} // namespace

QString TLeitorIBPT::DecodificaWindows1252(const QByteArray& bytes) {
    // 0x80..0x9F differ from Latin-1; the rest of the page is Latin-1.
    static const char16_t faixa80[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                         0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString s;
    s.reserve(bytes.size());
    for (const char b : bytes) {
        // char may be signed; without the cast a byte from 0x80 up could be negative and miss the
        // range test.
        const auto u = static_cast<unsigned char>(b);
        s += (u >= 0x80 && u <= 0x9F) ? QChar(faixa80[u - 0x80]) : QChar(u);
    }
    return s;
}

QString TLeitorIBPT::FormataCarga(double valor) {
    // QString::number writes a point whatever the system's locale, so there is one known character
    // to replace.
    return QString::number(valor, 'f', QLocale::FloatingPointShortest).replace(u'.', u',');
}

// OnErro is kept on purpose of its role as a setting: one handler serves several openings.
void TLeitorIBPT::limpa() {
    Erro.clear();
    Versao.clear();
    Chave.clear();
    Fonte.clear();
    VigenciaInicio = {};
    VigenciaFim = {};
    Itens.clear();
}

bool TLeitorIBPT::AbrirTabela(const QString& arquivo) {
    // Needed although AbrirConteudo clears too: when the file does not open, the previous table
    // would otherwise stay.
    limpa();
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return AbrirConteudo(f.readAll());
}

bool TLeitorIBPT::AbrirConteudo(const QByteArray& conteudo) {
    limpa();
    // Lines are cut before quotes are looked at, so a quoted description cannot run over a line
    // break.
    QStringList linhas = DecodificaWindows1252(conteudo).split(u'\n');
    for (QString& l : linhas)
        if (l.endsWith(u'\r')) l.chop(1);
    qsizetype inicio = 0; // blank lines before the header, for the lines' numbers
    while (!linhas.isEmpty() && linhas.first().trimmed().isEmpty()) {
        linhas.removeFirst();
        ++inicio;
    }
    if (linhas.isEmpty()) return false;
    QStringList cabecalho;
    separaCamposIbpt(linhas.first().trimmed(), cabecalho);
    if (cabecalho.size() < colunasIbpt().size()) return false;
    for (int i = 0; i < colunasIbpt().size(); ++i)
        if (cabecalho.at(i).trimmed().compare(colunasIbpt().at(i), Qt::CaseInsensitive) != 0) return false;
    const auto numeroDe = [&](qsizetype i) { return static_cast<int>(inicio + i + 1); };
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        if (linhas.at(i).trimmed().isEmpty()) continue;
        if (!leLinha(linhas.at(i), numeroDe(i)) && !Erro.isEmpty()) {
            // Copied first because limpa empties Erro as well.
            const QString erro = Erro;
            limpa(); // nothing of a refused file is kept
            Erro = erro;
            return false;
        }
    }
    // Skipped lines do not change the result: it is true even when no line could be read and Itens
    // is empty.
    return true;
}

bool TLeitorIBPT::leLinha(const QString& linha, int numero) {
    const QString prefixo = QStringLiteral("Linha %1: ").arg(numero);
    auto erro = [&](const QString& texto) {
        if (OnErro) OnErro(linha, prefixo + texto);
        return false;
    };
    auto recusa = [&](const QString& texto) {
        Erro = QStringLiteral("Tabela IBPT recusada, nada foi importado. ") + prefixo + texto;
        return false;
    };
    QStringList c;
    if (!separaCamposIbpt(linha, c)) return erro(QStringLiteral("Aspas não fechadas na linha"));
    // Must precede every c.at below, which reach up to index 12.
    if (c.size() != colunasIbpt().size())
        return erro(QStringLiteral("Quantidade de colunas inválida: esperadas %1, encontradas %2")
                        .arg(colunasIbpt().size())
                        .arg(c.size()));
    TItemIBPT item;
    item.Codigo = c.at(0).trimmed();
    if (item.Codigo.isEmpty()) return erro(QStringLiteral("Código não informado"));
    item.Ex = c.at(1).trimmed();
    bool ok = false;
    item.Tipo = c.at(2).trimmed().toInt(&ok);
    if (!ok) return erro(QStringLiteral("Tipo inválido: \"%1\"").arg(c.at(2)));
    item.Descricao = c.at(3).trimmed();
    // Same order as columns 4 to 7: k = 2 reads column 6, "estadual", into item.Estadual.
    double* cargas[] = {&item.NacionalFederal, &item.ImportadosFederal, &item.Estadual, &item.Municipal};
    for (int k = 0; k < 4; ++k) {
        if (!leCargaIbpt(c.at(4 + k), *cargas[k]))
            return erro(
                QStringLiteral("Valor inválido em %1: \"%2\"").arg(colunasIbpt().at(4 + k), c.at(4 + k)));
        if (*cargas[k] > 100)
            return erro(QStringLiteral("Alíquota fora de 0 a 100 em %1: \"%2\"")
                            .arg(colunasIbpt().at(4 + k), c.at(4 + k).trimmed()));
    }
    const QDate inicio = QDate::fromString(c.at(8).trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!inicio.isValid())
        return erro(QStringLiteral("Data inválida em vigenciainicio: \"%1\"").arg(c.at(8)));
    const QDate fim = QDate::fromString(c.at(9).trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!fim.isValid()) return erro(QStringLiteral("Data inválida em vigenciafim: \"%1\"").arg(c.at(9)));
    // A validity of a single day, with both dates equal, is accepted.
    if (fim < inicio)
        return recusa(QStringLiteral("a vigência termina (%1) antes de começar (%2).")
                          .arg(c.at(9).trimmed(), c.at(8).trimmed()));
    const QString chave = c.at(10).trimmed(), versao = c.at(11).trimmed();
    // Lines skipped above never get here, so a damaged first line does not set the table's data.
    // Later lines are compared by key and version only; their dates and source are not.
    if (Itens.isEmpty() && Versao.isEmpty()) {
        VigenciaInicio = inicio;
        VigenciaFim = fim;
        Chave = chave;
        Versao = versao;
        Fonte = c.at(12).trimmed();
    } else if (chave != Chave || versao != Versao) {
        return recusa(
            QStringLiteral("chave \"%1\" e versão \"%2\" diferentes das do arquivo (\"%3\", \"%4\").")
                .arg(chave.left(40), versao.left(40), Chave, Versao));
    }
    // Reached only after all checks, so Itens never holds a half-filled item.
    Itens << item;
    return true;
}

} // namespace qelt::fiscal

/*
 * Keeps one table from import kind to the factory of its rules, and holds the cell readers those
 * rules share. A factory has to be registered before RegrasImportacao is called for its kind; each
 * call then builds a fresh rule set from the company's rates and a city lookup. The readers work
 * on the text given to them and keep nothing between calls except an accent table built once.
 */
#include "core/manutencao/RegrasImportacao.h"

#include "platform/Exception.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/brasil/Texto.h"

#include <QHash>
#include <QRegularExpression>
#include <utility>

namespace qelt::core {

namespace {
// The table is created at the first call, so registering works however early it happens at
// start-up.
QHash<TTipoImportacao, TFabricaRegrasImportacao>& Fabricas() {
    static QHash<TTipoImportacao, TFabricaRegrasImportacao> fabricas;
    return fabricas;
}
} // namespace

void RegistraRegrasImportacao(TTipoImportacao tipo, TFabricaRegrasImportacao fabrica) {
    if (fabrica)
        Fabricas().insert(tipo, std::move(fabrica));
    else
        Fabricas().remove(tipo);
}

TRegrasImportacao RegrasImportacao(TTipoImportacao tipo, const TAliquotasEmpresa& aliquotas,
                                   TCodigoCidade codigoCidade) {
    const auto it = Fabricas().constFind(tipo);
    if (it == Fabricas().cend() || !*it)
        throw Exception(
            QStringLiteral("Esta importação não está disponível: o cadastro dela não deu as suas regras."));
    return (*it)(aliquotas, codigoCidade);
}

std::optional<double> NumeroBrasil(const QString& texto) {
    QString t = texto.trimmed();
    // A comma makes the dots thousands marks: "1.234,56" becomes "1234.56". Without a comma the
    // dot is the decimal point, so "1.234" reads as 1.234.
    if (t.contains(',')) t = t.remove('.').replace(',', '.');
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

std::optional<QDate> DataBrasil(const QString& texto) {
    const QString t = texto.trimmed().section(' ', 0, 0);
    const QStringList p = t.split('/');
    if (p.size() != 3) return std::nullopt;
    bool okD = false, okM = false, okA = false;
    const int d = p[0].toInt(&okD), m = p[1].toInt(&okM);
    int a = p[2].toInt(&okA);
    if (!okD || !okM || !okA) return std::nullopt;
    // Short years turn at 50: "49" gives 2049 and "50" gives 1950.
    if (p[2].size() <= 2) a += a < 50 ? 2000 : 1900;
    const QDate data(a, m, d);
    return data.isValid() ? std::optional<QDate>(data) : std::nullopt;
}

QString SemAcentosImportacao(const QString& texto) {
    static const QHash<QChar, QChar> tabela = [] {
        QHash<QChar, QChar> t;
        const QString de = QString::fromUtf8("ÁÀÂÃÉÈÊÍÌÓÒÔÕÚÙÇ");
        const QString para = QStringLiteral("AAAAEEEIIOOOOUUC");
        for (int i = 0; i < de.size(); ++i) {
            t.insert(de[i], para[i]);
            // Lower-case accented letters map to capitals too: "é" becomes "E", while a plain "e"
            // stays as it is.
            t.insert(de[i].toLower(), para[i]);
        }
        return t;
    }();
    QString r = texto;
    for (QChar& c : r)
        c = tabela.value(c, c);
    return r;
}

QString MaiusculasImportacao(const QString& texto) {
    return br::MaiusculasAZ(texto);
}

double MargemImportacao(double custo, double venda) {
    // Avoids a division by zero; a cost of 80 sold at 100 gives 25.
    if (custo == 0) return 0;
    return br::ArredondarMeioAcima((venda - custo) / custo * 100.0, 2);
}

QPair<QString, QString> DocumentoImportacao(const QString& texto) {
    QString d = texto;
    d.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (texto.trimmed().isEmpty()) return {QStringLiteral("000.000.000-00"), QString::fromUtf8("FÍSICA")};
    if (d.size() < 12) {
        // Puts back leading zeros: "1234567890" becomes "012.345.678-90".
        d = d.rightJustified(11, '0');
        return {QStringLiteral("%1.%2.%3-%4").arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2)),
                QString::fromUtf8("FÍSICA")};
    }
    // 12 or 13 digits are filled with zeros on the left; beyond 14, the first 14 are kept.
    d = d.rightJustified(14, '0').left(14);
    return {QStringLiteral("%1.%2.%3/%4-%5")
                .arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2)),
            QString::fromUtf8("JURÍDICA")};
}

} // namespace qelt::core

/*
 * Derives the CFOP of a note's item in two steps: the operation, which is the last three digits,
 * and then the first digit from direction and destination.
 */
#include "dfe/CfopNFe.h"

#include <QStringList>

namespace qelt::dfe {

namespace {

bool quatroDigitos(const QString& c) {
    if (c.size() != 4) return false;
    for (const QChar ch : c)
        if (!ch.isDigit()) return false;
    return true;
}

// The enumeration's order is the arithmetic: exit 5 + 1 for Interestadual gives '6', entry 1 + 2
// for Exterior gives '3'. Reordering TDestinoCfop changes the codes.
QChar primeiroDigito(bool saida, TDestinoCfop destino) {
    const int base = saida ? 5 : 1;
    return QChar(u'0' + base + static_cast<int>(destino));
}

} // namespace

bool CfopDevolucao(const QString& cfop) {
    const QString c = cfop.trimmed();
    return quatroDigitos(c) && QStringList{"201", "202", "410", "411"}.contains(c.mid(1));
}

bool CfopOperacaoDigitada(const QString& cfop) {
    const QString c = cfop.trimmed();
    if (CfopDevolucao(c)) return true;
    return quatroDigitos(c) && c[1] == u'9' && c.mid(1) != QLatin1String("929") &&
           c.mid(1) != QLatin1String("933");
}

QString CfopDevolucaoNFe(bool saida, bool substituicao, TDestinoCfop destino) {
    return primeiroDigito(saida, destino) + QLatin1String(substituicao ? "411" : "202");
}

QString CfopParaDestino(const QString& cfop, bool saida, TDestinoCfop destino) {
    // The four-digit test must come first, as it guarantees that c[0] exists.
    const QString c = cfop.trimmed();
    // a code of the other direction names another operation: not ours to guess
    if (!quatroDigitos(c) || (c[0] >= u'5') != saida) return c;
    QString r = primeiroDigito(saida, destino) + c.mid(1);
    if (r == QLatin1String("6405")) r = QStringLiteral("6404");
    return r;
}

QString CfopConsumidorOutroEstado(const QString& cfop) {
    const QString c = cfop.trimmed();
    if (c == QLatin1String("6101")) return QStringLiteral("6107");
    if (c == QLatin1String("6102")) return QStringLiteral("6108");
    return c;
}

QString CfopItemNFe(const QString& cfopNota, const QString& cfopItem, bool substituicao, bool saida,
                    TDestinoCfop destino) {
    const QString nota = cfopNota.trimmed();
    QString item = cfopItem.trimmed().isEmpty() ? nota : cfopItem.trimmed();
    // Indexes the first character, so it is called only after CfopDevolucao has proved four digits
    // on both sides.
    const auto mesmaDirecao = [](const QString& a, const QString& b) {
        return (a[0] >= u'5') == (b[0] >= u'5');
    };
    // With note 6202, item 5102 and substitution, the item becomes 6411; an item 5411 under the
    // same note keeps its 411, and CfopParaDestino sets its first digit.
    if (CfopDevolucao(nota) && !(CfopDevolucao(item) && mesmaDirecao(item, nota))) {
        const bool industria = nota.endsWith(QLatin1String("201")) || nota.endsWith(QLatin1String("410"));
        const QString operacao = substituicao ? (industria ? "410" : "411") : (industria ? "201" : "202");
        item = nota.left(1) + operacao;
    }
    return CfopParaDestino(item, saida, destino);
}

} // namespace qelt::dfe

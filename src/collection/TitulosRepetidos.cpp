#include "collection/TitulosRepetidos.h"

#include <QHash>

namespace qelt::collection {

namespace {

// The record of a line without its place in the file: CNAB 240 its lot and sequence (4-13), so
// that a lot given twice is its titles again; CNAB 400 its sequence (395-400).
QString SemSequencia(const QString& linha, bool cnab240) {
    return cnab240 ? linha.left(3) + linha.mid(13) : linha.left(394);
}

bool InicioDoTitulo(const QString& linha, bool cnab240) {
    return cnab240 ? linha.size() >= 14 && linha.at(7) == u'3' && linha.at(13) == u'T' : !linha.isEmpty();
}

// Whether the line belongs to the title that began at the line `inicio`.
bool DoTitulo(const QString& linha, const QString& inicio, bool cnab240) {
    if (cnab240) return linha.size() >= 14 && linha.at(7) == u'3' && linha.at(13) != u'T';
    return !linha.isEmpty() && linha.at(0) != inicio.at(0);
}

} // namespace

QStringList ApagarTitulosRepetidos(QStringList& linhas, bool cnab240) {
    QStringList relatorio;
    QHash<QString, qsizetype> vistos;           // record of a title -> its first line
    const qsizetype ultima = linhas.size() - 1; // the trailer
    for (qsizetype i = 1; i < ultima;) {
        if (!InicioDoTitulo(linhas[i], cnab240)) {
            ++i;
            continue;
        }
        qsizetype fim = i + 1;
        while (fim < ultima && DoTitulo(linhas[fim], linhas[i], cnab240))
            ++fim;
        QString registro;
        for (qsizetype k = i; k < fim; ++k)
            registro += SemSequencia(linhas[k], cnab240) + u'\n';
        const auto it = vistos.constFind(registro);
        if (it == vistos.constEnd()) {
            vistos.insert(registro, i);
        } else {
            relatorio << QStringLiteral("linha %1: título repetido da linha %2 (o mesmo registro outra vez): "
                                        "lido uma vez")
                             .arg(i + 1)
                             .arg(*it + 1);
            for (qsizetype k = i; k < fim; ++k)
                linhas[k].clear();
        }
        i = fim;
    }
    return relatorio;
}

} // namespace qelt::collection

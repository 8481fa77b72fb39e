#include "platform/os/PastasRelativas.h"

#include <QDir>
#include <map>

namespace qelt::os {

namespace {

QString normal(const QString& caminho) {
    return QDir::cleanPath(QString(caminho).trimmed().replace(u'\\', u'/'));
}

bool dentro(const QString& caminho, const QString& pasta) {
    return !pasta.isEmpty() && (caminho == pasta || caminho.startsWith(pasta + u'/'));
}

} // namespace

QHash<QString, QString> PastasRelativas(const QHash<QString, QString>& valores,
                                        const QHash<QString, QString>& padroes, const QString& pastaAtual,
                                        QStringList* fora) {
    // the old program folder: the prefix most values share before their default
    std::map<QString, int> votos;
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        const QString padrao = normal(padroes.value(it.key()));
        const QString v = normal(it.value());
        if (padrao.isEmpty() || it.value().trimmed().isEmpty() || !QDir::isAbsolutePath(v)) continue;
        if (v.endsWith(u'/' + padrao, Qt::CaseInsensitive) && v.size() > padrao.size() + 1)
            ++votos[v.left(v.size() - padrao.size() - 1)];
    }
    QString antiga;
    int mais = 0;
    for (const auto& [pasta, n] : votos)
        if (n > mais) {
            antiga = pasta;
            mais = n;
        }
    const QString atual = normal(pastaAtual);
    QHash<QString, QString> novos;
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        const QString v = normal(it.value());
        if (it.value().trimmed().isEmpty() || !QDir::isAbsolutePath(v)) continue;
        QString base;
        if (dentro(v, antiga))
            base = antiga;
        else if (dentro(v, atual))
            base = atual;
        if (base.isEmpty()) {
            if (fora) *fora << it.key() + QStringLiteral(": ") + it.value().trimmed();
            continue;
        }
        const QString relativa = v.mid(base.size() + 1);
        novos.insert(it.key(), relativa.isEmpty() ? QStringLiteral(".") : relativa);
    }
    return novos;
}

} // namespace qelt::os

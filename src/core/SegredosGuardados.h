#pragma once
#include "core/Sessao.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace qelt::core {

// The older form of a secret opened; raises on a value that is not in it.
using TLeLegado = std::function<QString(const QString&)>;

// The secrets the settings keep in the database, by table.
struct TColunasSegredo {
    QString Tabela;
    QStringList Colunas;
};
const QVector<TColunasSegredo>& ColunasSegredo();
// Every value of those columns still in the older cipher, sealed now, in one transaction;
// plain and sealed values are left. Returns how many values changed.
int SelaSegredosBanco(const TSessao& sessao, const TLeLegado& legado);

// The same for the secrets of Instalacao.ini (section and key).
const QVector<QStringList>& SegredosInstalacao();
int SelaSegredosInstalacao(const QString& arquivoIni, const TLeLegado& legado);

} // namespace qelt::core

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

// The start's pass over the database: its secrets in the older cipher sealed, then the file
// rewritten (core/ReescreveBanco), since the engine leaves the replaced values' bytes in its
// pages. A server on this computer rewrites it through its own service manager. A rewrite that
// cannot run now (another program has the file open, another computer's server) is tried
// again at the next start. With nothing to seal it reads in the caller's
// transaction and writes nothing. Returns whether the file was rewritten.
bool SelaSegredosLegados(data::TConnection& conexao, const TLeLegado& legado,
                         const QString& gbak = QStringLiteral("gbak"));

// A server's file that this program cannot rewrite (another computer's, or open by other
// terminals) keeps the replaced values' bytes until someone does: the message that tells a
// supervisor so, with the command to run on the server, or empty when nothing waits. Any
// backup and restore of the file ends the wait, since it makes a new file.
QString AvisoRegravacaoPendente(data::TConnection& conexao);

// The same for the secrets of Instalacao.ini (section and key); "[GTIN] TOKENS" each token.
const QVector<QStringList>& SegredosInstalacao();
int SelaSegredosInstalacao(const QString& arquivoIni, const TLeLegado& legado);

} // namespace qelt::core

#pragma once
#include "platform/data/Connection.h"

#include <QString>
#include <functional>

namespace qelt::data {

// Two terminals writing at once lost: the work was not stored and says so.
class EConflitoConcorrente : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
};

// An update conflict or deadlock (SQLCODE -913) or a lock conflict (-901 with a lock text):
// another transaction changed the same row first.
bool EhConflitoAtualizacao(const EDatabaseError& e);

// The next value of a generator, drawn outside any transaction's view (never the same twice).
qint64 ProximoValor(TConnection& conn, const QString& gerador);

// A new key for `tabela`.`campo` from its generator. A generator behind the table's keys (rows
// keyed by hand or by an older program) is moved past the largest, so a new key is never below
// a key the table already shows.
int ProximaChave(TConnection& conn, const QString& gerador, const QString& tabela,
                 const QString& campo = QStringLiteral("CODIGO"));
// The first of `quantas` consecutive new keys, drawn at once, for the lines of one document.
int ReservaChaves(TConnection& conn, const QString& gerador, const QString& tabela, int quantas,
                  const QString& campo = QStringLiteral("CODIGO"));

// The keys of one table drawn from its generator a block at a time, for a run that inserts many
// rows: Toma(quantas) hands out the next key, drawing `quantas` at once when the block is spent.
// Descarta drops what is left (a key another terminal took meanwhile: the next draw passes it).
class TChavesEmBloco {
public:
    TChavesEmBloco(TConnection& conn, QString gerador, QString tabela,
                   QString campo = QStringLiteral("CODIGO"))
        : conn_(conn), gerador_(std::move(gerador)), tabela_(std::move(tabela)), campo_(std::move(campo)) {}
    int Toma(int quantas);
    void Descarta() { proxima_ = ultima_ + 1; }

private:
    TConnection& conn_;
    QString gerador_, tabela_, campo_;
    int proxima_ = 1, ultima_ = 0;
};

// Inserts under a key from the generator, drawing again (at most a few times) when the insert
// is refused as a duplicate. Returns the key used.
int InsereComGerador(TConnection& conn, const QString& gerador, const QString& tabela, const QString& campo,
                     const std::function<void(int)>& insere);

// Runs a unit of work again when it lost an update conflict to another connection, at most
// `tentativas` times, waiting a little longer each time; the last loss raises
// EConflitoConcorrente. A unit cut by the fall of the connection before its commit is repeated
// on the reopened connection; one cut at its commit raises ECommitIncerto. Inside a transaction
// it already joined it runs once: the outermost unit of work is the one that can be repeated.
void RepeteEmConflito(TConnection& conn, const std::function<void()>& unidade, int tentativas = 8);

} // namespace qelt::data

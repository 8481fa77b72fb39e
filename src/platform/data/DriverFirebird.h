#pragma once
#include <QHash>
#include <QMetaType>
#include <QSet>
#include <QSqlDriver>
#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

class QSqlQuery;

namespace qelt::data {

struct TComandoFirebird;
class TResultadoFirebird;

// The name the Firebird driver of the data layer is registered under.
QString NomeDriverFirebird();
// The value type of a column of the client library's type (its null bit ignored) and scale.
QMetaType TipoFirebird(int tipo, int escala);

// Outside an explicit transaction the reads of q run in the read-only read committed
// transaction the connection keeps open (where it prepares), not in one of their own: no
// transaction started and committed for each, for a read of the latest committed rows whose
// result need not agree with another read's (a count steering a plan). Set after prepare.
void LeituraComprometida(QSqlQuery& q);

// A QSqlDriver over the Firebird client library. Prepared statements belong to the
// attachment, not to a transaction: a result takes a prepared handle for its text from the
// connection's pool (or prepares one) and gives it back when it is done, so a statement runs
// in whatever transaction is current when it executes. Outside an explicit transaction each
// statement runs in one of its own (a read keeps it until its cursor ends; a write commits).
class TDriverFirebird : public QSqlDriver {
    Q_OBJECT
public:
    explicit TDriverFirebird(QObject* parent = nullptr);
    ~TDriverFirebird() override;

    bool hasFeature(DriverFeature f) const override;
    bool open(const QString& db, const QString& user, const QString& password, const QString& host, int port,
              const QString& options) override;
    void close() override;
    QSqlResult* createResult() const override;
    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;
    QVariant handle() const override;

    // Statements this connection prepared (the pool serves every other run of a text).
    qint64 Preparos() const { return preparos_; }
    // Drops the pool's free handles and retires those in use (after a change of structure).
    void LargaComandos();

private:
    friend class TResultadoFirebird;
    std::unique_ptr<TComandoFirebird> toma(const QString& sql, QSqlError& erro);
    void devolve(std::unique_ptr<TComandoFirebird> c);
    bool transacaoPreparo(QSqlError& erro);
    const QHash<QString, QPair<int, bool>>& catalogo(const QString& tabela); // column: digits, NOT NULL

    unsigned int db_ = 0;
    unsigned int tr_ = 0;      // the explicit transaction
    unsigned int trPrep_ = 0;  // a read-only one in which statements are prepared outside it
    unsigned int geracao_ = 0; // bumped when the pool is dropped: older handles are freed on return
    qint64 preparos_ = 0;
    std::unordered_map<QString, std::vector<std::unique_ptr<TComandoFirebird>>> livres_;
    qsizetype quantosLivres_ = 0;
    QSet<TResultadoFirebird*> resultados_;
    QHash<QString, QHash<QString, QPair<int, bool>>> catalogo_;
};

} // namespace qelt::data

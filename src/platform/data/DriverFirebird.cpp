/*
 * Implements a Qt SQL driver directly on the Firebird client library. A result takes a prepared
 * statement from the driver's pool, binds the values, runs it in one of three transactions (the
 * explicit one, the shared read committed one or one of its own) and turns fetched rows into
 * variants. When it is done, the statement goes back to the pool for the next query with the same
 * text. The driver owns the attachment, the pool and the catalogue cache, and geracao_ marks which
 * statements are still fit to be pooled. Closing goes through the live results first, since their
 * cursors and transactions depend on the attachment.
 */
#include "platform/data/DriverFirebird.h"
#include "platform/data/PadroesComparados.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QVariant>
#include <cmath>
#include <cstring>
#include <ibase.h>
#include <mutex>

// The database handle is treated as an unsigned int; where the client library defines it
// otherwise, the build stops here.
static_assert(std::is_same_v<isc_db_handle, unsigned int>);

namespace qelt::data {

// The low bit of the type is the nullable flag and is masked off first. Integers with a negative
// scale are decimals and become double: NUMERIC(9,2), stored as a SQL_LONG with scale -2, is a
// double, while a plain INTEGER is an int. A type not listed is given as bytes.
QMetaType TipoFirebird(int tipo, int escala) {
    switch (tipo & ~1) {
    case SQL_VARYING:
    case SQL_TEXT:
        return QMetaType::fromType<QString>();
    case SQL_SHORT:
    case SQL_LONG:
        return escala < 0 ? QMetaType::fromType<double>() : QMetaType::fromType<int>();
    case SQL_INT64:
        return escala < 0 ? QMetaType::fromType<double>() : QMetaType::fromType<qlonglong>();
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return QMetaType::fromType<double>();
    case SQL_TIMESTAMP:
        return QMetaType::fromType<QDateTime>();
    case SQL_TYPE_TIME:
        return QMetaType::fromType<QTime>();
    case SQL_TYPE_DATE:
        return QMetaType::fromType<QDate>();
    case SQL_BOOLEAN:
        return QMetaType::fromType<bool>();
    case SQL_BLOB:
    default:
        return QMetaType::fromType<QByteArray>();
    }
}

namespace {

// The transaction the connection's units of work and implicit statements run in: snapshot,
// read-write, waiting on a lock without limit (the server's defaults).
const char kTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_wait};
// Where statements are prepared outside a transaction: read-only read committed costs the
// server nothing to keep open.
const char kTpbPreparo[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version};

// Limit on idle statements over all texts together; devolve drops what would exceed it.
constexpr qsizetype kMaximoLivres = 512;

QString TextoStatus(const ISC_STATUS* status) {
    QStringList linhas;
    const ISC_STATUS* p = status;
    char buf[1024];
    // Each call writes one message and moves p to the next, until it returns 0.
    while (fb_interpret(buf, sizeof buf, &p) > 0)
        linhas << QString::fromUtf8(buf).trimmed();
    return linhas.join(QStringLiteral(" - "));
}

// The attachment is gone (the server restarted or stopped, the network fell): the statement
// did not run, and the connection must be opened again before any other does.
bool ConexaoPerdida(const ISC_STATUS* status) {
    // The vector is a run of tag and value pairs ended by isc_arg_end. A cstring entry takes three
    // places instead of two, and missing that would make the following tags be read out of step.
    for (const ISC_STATUS* p = status; *p != isc_arg_end;) {
        const ISC_STATUS tipo = *p++;
        const ISC_STATUS valor = *p++;
        if (tipo == isc_arg_gds &&
            (valor == isc_network_error || valor == isc_net_read_err || valor == isc_net_write_err ||
             valor == isc_lost_db_connection || valor == isc_att_shutdown || valor == isc_shutdown))
            return true;
        if (tipo == isc_arg_cstring) ++p; // a length and a pointer
    }
    return false;
}

// A lost attachment overrides the type passed in: a failed run is a StatementError, but the same
// failure from a broken network comes out as ConnectionError, which a caller can answer by
// reopening. The native code is the SQLCODE as text.
QSqlError ErroStatus(const char* texto, const ISC_STATUS* status, QSqlError::ErrorType tipo) {
    return QSqlError(QString::fromLatin1(texto), TextoStatus(status),
                     ConexaoPerdida(status) ? QSqlError::ConnectionError : tipo,
                     QString::number(isc_sqlcode(status)));
}

// Allocates a descriptor with room for n variables, at least one since the structure includes the
// first. The memory comes from calloc, so it must go back through std::free, as ~TComandoFirebird
// does.
XSQLDA* NovoSqlda(int n) {
    n = std::max(n, 1);
    auto* d = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(n)));
    d->version = SQLDA_VERSION1;
    d->sqln = static_cast<short>(n);
    return d;
}

int TipoBase(const XSQLVAR& v) {
    return v.sqltype & ~1;
}

QMetaType TipoColuna(const XSQLVAR& v) {
    return TipoFirebird(v.sqltype, v.sqlscale);
}

// ISC_DATE counts days from 17 Nov 1858; ISC_TIME ten-thousandths of a second.
constexpr qint64 kDiaZero = 2400001;
// Day 0 becomes Julian day 2400001, which is 17 Nov 1858; DataIsc subtracts the same constant.
QDate Data(ISC_DATE d) {
    return QDate::fromJulianDay(d + kDiaZero);
}
// 36,000,005 units become 3,600,000 ms, one hour: anything finer than a millisecond is dropped, so
// such a time does not survive a round trip through HoraIsc.
QTime Hora(ISC_TIME t) {
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(t / 10));
}
ISC_DATE DataIsc(const QDate& d) {
    return static_cast<ISC_DATE>(d.toJulianDay() - kDiaZero);
}
ISC_TIME HoraIsc(const QTime& t) {
    return static_cast<ISC_TIME>(t.msecsSinceStartOfDay()) * 10;
}

// Gives the integer the server stores for a value at this scale. With scale -2, the integer 12
// becomes 1200 by whole multiplication, and 19.99 becomes 1999; the rounding matters, because
// 19.99 * 100 in floating point falls just under 1999. With no decimals, text that is no integer
// goes through double: "42.6" gives 43.
qint64 Inteiro(const QVariant& v, int escala) {
    const int id = v.metaType().id();
    const bool inteiro = id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::UInt ||
                         id == QMetaType::ULongLong || id == QMetaType::Short || id == QMetaType::Bool;
    if (escala >= 0) {
        if (inteiro) return v.toLongLong();
        bool ok = false;
        const qint64 n = v.toLongLong(&ok);
        return ok ? n : qRound64(v.toDouble());
    }
    if (inteiro) {
        qint64 n = v.toLongLong();
        for (int i = 0; i < -escala; ++i)
            n *= 10;
        return n;
    }
    return qRound64(v.toDouble() * std::pow(10.0, -escala));
}

// A null text, byte array, date or time binds NULL, as an empty variant does.
bool Nulo(const QVariant& x) {
    if (!x.isValid() || x.isNull()) return true;
    // QVariant::isNull does not look into the value it holds, so types with a null state of their
    // own are asked here. An empty text that is not null binds as empty text, not NULL.
    switch (x.metaType().id()) {
    case QMetaType::QString:
        return static_cast<const QString*>(x.constData())->isNull();
    case QMetaType::QByteArray:
        return static_cast<const QByteArray*>(x.constData())->isNull();
    case QMetaType::QDate:
        return static_cast<const QDate*>(x.constData())->isNull();
    case QMetaType::QTime:
        return static_cast<const QTime*>(x.constData())->isNull();
    case QMetaType::QDateTime:
        return static_cast<const QDateTime*>(x.constData())->isNull();
    default:
        return false;
    }
}

} // namespace

// A prepared statement of the attachment, with its parameter and column descriptions.
struct TComandoFirebird {
    QString sql;
    isc_stmt_handle h = 0;
    // Both descriptors are owned here and freed in the destructor, which releases memory only. The
    // server's statement behind h has to be dropped before, or end with the attachment.
    XSQLDA* in = nullptr;
    XSQLDA* out = nullptr;
    std::vector<XSQLVAR> inDescrito; // as described: each run sets its own types
    // The variables of out point into bufOut and indOut, so neither may be resized once toma has
    // set those pointers.
    QByteArray bufOut;
    std::vector<short> indOut;
    int tipo = 0;
    // The driver's geracao_ when this was prepared; a different value at the time of return means
    // it must not be pooled.
    unsigned int geracao = 0;
    bool cursorAberto = false;
    ~TComandoFirebird() {
        std::free(in);
        std::free(out);
    }
};

QString NomeDriverFirebird() {
    static const QString nome = QStringLiteral("QELTFB");
    static std::once_flag registrado;
    // Registration happens once per process even when several threads ask for the name together.
    // Qt takes ownership of the creator object.
    std::call_once(registrado,
                   [] { QSqlDatabase::registerSqlDriver(nome, new QSqlDriverCreator<TDriverFirebird>); });
    return nome;
}

class TResultadoFirebird : public QSqlResult {
public:
    // Enters itself in the driver's set, so that close() can reach every live result; the
    // destructor takes it out again.
    explicit TResultadoFirebird(const TDriverFirebird* d) : QSqlResult(d) { drv()->resultados_.insert(this); }
    ~TResultadoFirebird() override {
        solta();
        if (auto* d = drv()) d->resultados_.remove(this);
    }

    // Ends the cursor and its own transaction and gives the statement back to the pool.
    void solta() {
        encerraCursor();
        if (cmd_) {
            // Moving the statement into devolve leaves cmd_ empty, and the driver decides whether
            // to pool or drop it.
            if (auto* d = drv()) d->devolve(std::move(cmd_));
        }
        cmd_.reset(); // without an attachment its statements are gone with it
    }

    // The attachment closes: its handles are no longer valid.
    void largaAnexo() {
        // Must run while the attachment still exists, because ending the cursor also commits this
        // result's own transaction. sql_ is kept, so a later exec can prepare the same text again
        // after a reopening.
        encerraCursor();
        cmd_.reset();
    }

    // Gives the raw statement handle, from which DescreveColunasCliente asks for the columns; it
    // is an invalid variant when no statement is held.
    QVariant handle() const override {
        return cmd_ ? QVariant::fromValue<isc_stmt_handle>(cmd_->h) : QVariant();
    }

protected:
    bool prepare(const QString& sql) override {
        // The old statement is returned before the new one is taken, so preparing the same text
        // again can find it in the pool.
        solta();
        limpaLinhas();
        setActive(false);
        setAt(QSql::BeforeFirstRow);
        setSelect(false);
        TDriverFirebird* d = drv();
        if (!d || !d->isOpen()) {
            setLastError(QSqlError(QStringLiteral("Database not open"), {}, QSqlError::ConnectionError));
            return false;
        }
        // Remembered even if preparing fails, since exec uses it to take a statement when cmd_ is
        // empty.
        sql_ = sql;
        QSqlError erro;
        cmd_ = d->toma(sql, erro);
        if (!cmd_) {
            setLastError(erro);
            return false;
        }
        setLastError(QSqlError());
        return true;
    }

    bool reset(const QString& sql) override { return prepare(sql) && exec(); }

    bool savePrepare(const QString& sql) override {
        // an EXECUTE BLOCK's :NAMES are its own variables, not markers to number
        static const QRegularExpression bloco(QStringLiteral("^\\s*EXECUTE\\s+BLOCK\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
        // The base version rewrites :NAME to ? because the driver reports no named placeholders.
        // For a block that step is skipped: bindings are cleared, the text is recorded and it is
        // prepared unchanged.
        if (!bloco.match(sql).hasMatch()) return QSqlResult::savePrepare(sql);
        clear();
        setQuery(sql);
        return prepare(sql);
    }

    bool exec() override {
        TDriverFirebird* d = drv();
        if (!d || !d->isOpen()) {
            setLastError(QSqlError(QStringLiteral("Database not open"), {}, QSqlError::ConnectionError));
            return false;
        }
        // A statement whose cursor is open cannot be run again, so the former cursor and its
        // transaction are ended first. The rows kept from the former run go as well.
        encerraCursor();
        limpaLinhas();
        setActive(false);
        setAt(QSql::BeforeFirstRow);
        if (!cmd_) { // the pool was dropped or the handle given back
            QSqlError erro;
            cmd_ = d->toma(sql_, erro);
            if (!cmd_) {
                setLastError(erro);
                return false;
            }
        }
        linhasAfetadas_ = -1;
        ISC_STATUS_ARRAY st;
        // An open explicit transaction takes precedence, whatever the read setting. The shared
        // read committed one serves plain selects that asked for it through LeituraComprometida.
        // The rest, SELECT ... FOR UPDATE included, get a transaction of their own, which this
        // result must end.
        if (d->tr_) {
            tr_ = d->tr_;
        } else if (leituraComprometida_ && (cmd_->tipo == isc_info_sql_stmt_select)) {
            QSqlError erro;
            if (!d->transacaoPreparo(erro)) {
                setLastError(erro);
                return false;
            }
            tr_ = d->trPrep_;
        } else {
            if (isc_start_transaction(st, &trProprio_, 1, &d->db_, sizeof kTpb, kTpb)) {
                trProprio_ = 0;
                setLastError(ErroStatus("Could not start transaction", st, QSqlError::TransactionError));
                return false;
            }
            tr_ = trProprio_;
        }
        // Owns the memory that the parameters point into, so it has to live until the execute call
        // below has returned.
        std::vector<QByteArray> guardados;
        // Comes after tr_ is set, because binding a BLOB already writes it to the server in that
        // transaction.
        if (!liga(guardados)) {
            fimTransacaoPropria(false);
            return false;
        }
        TComandoFirebird& c = *cmd_;
        // A procedure with outputs, or a statement with RETURNING, hands over its one row with the
        // run and opens no cursor; its row has to be received by isc_dsql_execute2.
        const bool umaLinha = c.tipo == isc_info_sql_stmt_exec_procedure && c.out->sqld > 0;
        const bool leitura = c.tipo == isc_info_sql_stmt_select || c.tipo == isc_info_sql_stmt_select_for_upd;
        const ISC_STATUS r = umaLinha ? isc_dsql_execute2(st, &tr_, &c.h, SQL_DIALECT_V6, c.in, c.out)
                                      : isc_dsql_execute(st, &tr_, &c.h, SQL_DIALECT_V6, c.in);
        if (r) {
            setLastError(ErroStatus("Unable to execute query", st, QSqlError::StatementError));
            fimTransacaoPropria(false);
            return false;
        }
        if (!leitura) linhasAfetadas_ = contaLinhas();
        // Converted before the commit further down: a BLOB column holds just an id, and its
        // contents are read in tr_.
        if (umaLinha) pendente_ = lePendente();
        if (c.tipo == isc_info_sql_stmt_ddl) {
            c.geracao = ~0u; // never kept: the structure it changed invalidates what was prepared before
            // This statement is in use and so not in the pool being emptied; it is dropped when
            // solta hands it to devolve.
            d->LargaComandos();
        }
        if (leitura) {
            c.cursorAberto = true;
            // Over the network a select may really run only at its first fetch: taking that row
            // here makes a fallen connection fail the run, where the caller reopens and runs again.
            if (!primeiraLinha()) return false;
        } else if (!fimTransacaoPropria(true)) {
            return false;
        }
        // The single row of a procedure or of RETURNING also counts as a select, otherwise
        // fetchNext would refuse to deliver it.
        setSelect(leitura || umaLinha);
        setActive(true);
        setLastError(QSqlError());
        return true;
    }

    // Moves one row on. A scrollable query first uses the rows it has kept: standing on row 2 of
    // 10 kept rows, it goes to row 3 without asking the server. At the end of them it fetches and
    // keeps another. A forward-only query keeps just atual_, so its memory does not grow with the
    // result.
    bool fetchNext() override {
        if (!isSelect() || !cmd_) return false;
        if (!isForwardOnly() && at() + 1 < static_cast<int>(linhas_.size())) {
            setAt(at() + 1);
            return true;
        }
        if (!leLinha()) return false;
        if (!isForwardOnly()) linhas_.push_back(atual_);
        setAt(at() < 0 ? 0 : at() + 1);
        return true;
    }

    bool fetch(int i) override {
        if (i < 0) return false;
        if (!isForwardOnly() && i < static_cast<int>(linhas_.size())) {
            setAt(i);
            return true;
        }
        // A forward-only query cannot return to a row it has passed.
        if (isForwardOnly() && at() >= 0 && i < at()) return false;
        if (i == at()) return at() >= 0;
        // Reaches a row ahead by reading those in between, and gives false if the result ends
        // first.
        while (at() < i)
            if (!fetchNext()) return false;
        return true;
    }

    bool fetchFirst() override { return fetch(0); }

    // Reads all remaining rows. A forward-only query keeps no rows to return to and so answers
    // false.
    bool fetchLast() override {
        while (fetchNext()) {
        }
        if (!isForwardOnly() && !linhas_.empty()) {
            setAt(static_cast<int>(linhas_.size()) - 1);
            return true;
        }
        return false;
    }

    QVariant data(int i) override {
        const std::vector<QVariant>& linha = linhaAtual();
        // A column outside the row, or no row yet, gives an empty variant instead of an error.
        return i >= 0 && i < static_cast<int>(linha.size()) ? linha[static_cast<size_t>(i)] : QVariant();
    }

    bool isNull(int i) override { return data(i).isNull(); }
    // The number of rows is not known before they have all been fetched; -1 is Qt's value for
    // that.
    int size() override { return -1; }
    int numRowsAffected() override { return linhasAfetadas_; }

    // Builds the record from the descriptor, without fetching. A statement that returns no rows
    // gives an empty record.
    QSqlRecord record() const override {
        QSqlRecord r;
        if (!cmd_ || !isSelect()) return r;
        const XSQLDA* out = cmd_->out;
        for (int i = 0; i < out->sqld; ++i) {
            const XSQLVAR& v = out->sqlvar[i];
            QSqlField f(QString::fromUtf8(v.aliasname, v.aliasname_length), TipoColuna(v),
                        QString::fromUtf8(v.relname, v.relname_length));
            f.setRequiredStatus((v.sqltype & 1) ? QSqlField::Optional : QSqlField::Required);
            const int base = TipoBase(v);
            const bool numero = base == SQL_SHORT || base == SQL_LONG || base == SQL_INT64;
            f.setPrecision(numero || base == SQL_BLOB ? qAbs(v.sqlscale) : 0);
            // The length in bytes, which for a decimal column is replaced below by the digits
            // declared: NUMERIC(15,2) goes from 8 to 15.
            f.setLength(v.sqllen);
            if (numero && v.sqlscale < 0 && v.relname_length > 0) {
                // a decimal column's digits are the catalogue's
                const auto& colunas = drv()->catalogo(QString::fromUtf8(v.relname, v.relname_length));
                if (auto it = colunas.constFind(QString::fromUtf8(v.sqlname, v.sqlname_length));
                    it != colunas.cend()) {
                    f.setLength(it->first);
                    f.setRequiredStatus(it->second ? QSqlField::Required : QSqlField::Optional);
                }
            }
            f.setSqlType(v.sqltype);
            r.append(f);
        }
        return r;
    }

    // Ends the cursor but keeps the prepared statement, so the query can run again without another
    // preparation.
    void detachFromResultSet() override { encerraCursor(); }

public:
    // The driver's own reads (the catalogue), through the same statements as any query.
    bool le(const QString& sql, const QVariantList& valores) {
        setForwardOnly(true);
        if (!prepare(sql)) return false;
        for (int i = 0; i < valores.size(); ++i)
            bindValue(i, valores[i], QSql::In);
        return exec();
    }
    bool proxima() { return fetchNext(); }
    QVariant coluna(int i) { return data(i); }

private:
    TDriverFirebird* drv() const {
        return const_cast<TDriverFirebird*>(static_cast<const TDriverFirebird*>(driver()));
    }

    void limpaLinhas() {
        linhas_.clear();
        atual_.clear();
        pendente_ = false;
    }

    // A scrollable query answers from the kept row it stands on; otherwise the answer is the row
    // last read.
    const std::vector<QVariant>& linhaAtual() const {
        if (!isForwardOnly() && at() >= 0 && at() < static_cast<int>(linhas_.size()))
            return linhas_[static_cast<size_t>(at())];
        return atual_;
    }

    // Ends an open cursor and commits the transaction this result started for it.
    void encerraCursor() {
        if (cmd_ && cmd_->cursorAberto) {
            ISC_STATUS_ARRAY st;
            // the server closed it already when its transaction ended
            isc_dsql_free_statement(st, &cmd_->h, DSQL_close);
            cmd_->cursorAberto = false;
        }
        fimTransacaoPropria(true);
    }

    // Ends just the transaction this result started; with none, the answer is true and an explicit
    // transaction is left alone. After a failed commit the transaction would still be open, so it
    // is rolled back before its handle is forgotten.
    bool fimTransacaoPropria(bool confirma) {
        if (!trProprio_) return true;
        ISC_STATUS_ARRAY st;
        if (confirma && isc_commit_transaction(st, &trProprio_)) {
            setLastError(ErroStatus("Unable to commit transaction", st, QSqlError::TransactionError));
            isc_rollback_transaction(st, &trProprio_);
            trProprio_ = 0;
            return false;
        }
        if (!confirma) isc_rollback_transaction(st, &trProprio_);
        trProprio_ = 0;
        return true;
    }

    // Adds up the rows inserted, updated and deleted by the last run: a MERGE that updates 3 and
    // inserts 2 gives 5. The count of selected rows is in the answer too and is left out. The
    // result is -1 when the count cannot be had or the statement is DDL.
    int contaLinhas() {
        static const char itens[] = {isc_info_sql_records};
        char buf[64];
        ISC_STATUS_ARRAY st;
        if (isc_dsql_sql_info(st, &cmd_->h, sizeof itens, itens, sizeof buf, buf) ||
            buf[0] != isc_info_sql_records)
            return -1;
        if (cmd_->tipo == isc_info_sql_stmt_ddl) return -1;
        int total = 0;
        // Skips the item code and its two-byte length. What follows are entries of one code byte,
        // two length bytes and the value, up to isc_info_end.
        const char* p = buf + 3;
        while (p < buf + sizeof buf && *p != isc_info_end) {
            const char item = *p++;
            const short n = static_cast<short>(isc_vax_integer(p, 2));
            p += 2;
            const int valor = static_cast<int>(isc_vax_integer(p, n));
            p += n;
            if (item == isc_info_req_insert_count || item == isc_info_req_update_count ||
                item == isc_info_req_delete_count)
                total += valor;
        }
        return total;
    }

    bool lePendente() {
        converteLinha();
        return true;
    }

    // Fetches the first row as part of the run and leaves it in atual_ with pendente_ set, for
    // leLinha to deliver. Code 100 means there is no row: the cursor ends at once and the run
    // still succeeds, as an empty result is no failure.
    bool primeiraLinha() {
        ISC_STATUS_ARRAY st;
        const ISC_STATUS r = isc_dsql_fetch(st, &cmd_->h, SQL_DIALECT_V6, cmd_->out);
        if (r == 100) {
            encerraCursor();
            return true;
        }
        if (r) {
            setLastError(ErroStatus("Unable to execute query", st, QSqlError::StatementError));
            // A second status vector, so that closing the cursor does not write over the one that
            // holds the failure.
            ISC_STATUS_ARRAY fecha;
            isc_dsql_free_statement(fecha, &cmd_->h, DSQL_close);
            cmd_->cursorAberto = false;
            fimTransacaoPropria(false);
            return false;
        }
        pendente_ = lePendente();
        return true;
    }

    bool leLinha() {
        // The row was already converted during the run, so delivering it is just clearing the
        // flag.
        if (pendente_) {
            pendente_ = false;
            return true;
        }
        // There is nothing more to fetch after the single row of a procedure, or once the end has
        // been reached.
        if (!cmd_->cursorAberto) return false;
        ISC_STATUS_ARRAY st;
        const ISC_STATUS r = isc_dsql_fetch(st, &cmd_->h, SQL_DIALECT_V6, cmd_->out);
        if (r == 100) {
            // Ending the cursor here, not when the query is destroyed, means that a select read to
            // its end no longer holds a transaction of its own.
            encerraCursor();
            return false;
        }
        if (r) {
            setLastError(ErroStatus("Could not fetch next item", st, QSqlError::StatementError));
            encerraCursor();
            return false;
        }
        converteLinha();
        return true;
    }

    // Copies the row out of the descriptor's buffers, which the next fetch overwrites.
    void converteLinha() {
        const XSQLDA* out = cmd_->out;
        atual_.resize(static_cast<size_t>(out->sqld));
        for (int i = 0; i < out->sqld; ++i)
            atual_[static_cast<size_t>(i)] = valor(out->sqlvar[i]);
    }

    QVariant valor(const XSQLVAR& v) {
        const QMetaType tipo = TipoColuna(v);
        // NULL is an indicator of -1. The variant keeps the column's type, so a null date is still
        // known as a date.
        if ((v.sqltype & 1) && *v.sqlind == -1) return QVariant(tipo);
        const char* p = v.sqldata;
        // A decimal arrives as an integer: 12345 with scale -2 is multiplied by 0.01 and gives
        // 123.45.
        const double fator = v.sqlscale < 0 ? std::pow(10.0, v.sqlscale) : 1.0;
        switch (TipoBase(v)) {
        case SQL_VARYING: {
            // A VARCHAR starts with its length in two bytes, and the text follows them.
            const auto n = *reinterpret_cast<const unsigned short*>(p);
            return QString::fromUtf8(p + 2, n);
        }
        case SQL_TEXT:
            // A CHAR is taken at its full length, with its trailing blanks.
            return QString::fromUtf8(p, v.sqllen);
        case SQL_SHORT: {
            const ISC_SHORT n = *reinterpret_cast<const ISC_SHORT*>(p);
            return v.sqlscale < 0 ? QVariant(n * fator) : QVariant(int(n));
        }
        case SQL_LONG: {
            const ISC_LONG n = *reinterpret_cast<const ISC_LONG*>(p);
            return v.sqlscale < 0 ? QVariant(n * fator) : QVariant(int(n));
        }
        case SQL_INT64: {
            const ISC_INT64 n = *reinterpret_cast<const ISC_INT64*>(p);
            return v.sqlscale < 0 ? QVariant(double(n) * fator) : QVariant(qlonglong(n));
        }
        case SQL_FLOAT:
            return double(*reinterpret_cast<const float*>(p));
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            return *reinterpret_cast<const double*>(p);
        case SQL_TIMESTAMP: {
            const auto* ts = reinterpret_cast<const ISC_TIMESTAMP*>(p);
            return QDateTime(Data(ts->timestamp_date), Hora(ts->timestamp_time));
        }
        case SQL_TYPE_TIME:
            return Hora(*reinterpret_cast<const ISC_TIME*>(p));
        case SQL_TYPE_DATE:
            return Data(*reinterpret_cast<const ISC_DATE*>(p));
        case SQL_BOOLEAN:
            return *reinterpret_cast<const FB_BOOLEAN*>(p) != 0;
        case SQL_BLOB:
            return leBlob(*reinterpret_cast<const ISC_QUAD*>(p));
        default:
            return QVariant(tipo);
        }
    }

    // Reads the BLOB through tr_, the transaction of the run, which therefore has to be open while
    // a row is converted.
    QVariant leBlob(ISC_QUAD id) {
        TDriverFirebird* d = drv();
        ISC_STATUS_ARRAY st;
        isc_blob_handle b = 0;
        if (isc_open_blob2(st, &d->db_, &tr_, &b, &id, 0, nullptr)) {
            setLastError(ErroStatus("Unable to open BLOB", st, QSqlError::StatementError));
            return QVariant(QMetaType::fromType<QByteArray>());
        }
        QByteArray dados;
        char buf[32768];
        for (;;) {
            unsigned short lidos = 0;
            const ISC_STATUS r = isc_get_segment(st, &b, &lidos, sizeof buf, buf);
            // isc_segment means the buffer filled up before the segment ended: the bytes are good
            // and the loop goes on for the rest. Other codes, such as the end of the BLOB, leave
            // the loop.
            if (r != 0 && r != isc_segment) break;
            dados.append(buf, lidos);
        }
        isc_close_blob(st, &b);
        return dados;
    }

    bool gravaBlob(const QByteArray& dados, ISC_QUAD& id) {
        TDriverFirebird* d = drv();
        ISC_STATUS_ARRAY st;
        isc_blob_handle b = 0;
        if (isc_create_blob2(st, &d->db_, &tr_, &b, &id, 0, nullptr)) {
            setLastError(ErroStatus("Unable to create BLOB", st, QSqlError::StatementError));
            return false;
        }
        // A segment's length is sent as an unsigned short, so the data goes in pieces: 70,000
        // bytes are written as 32,767, 32,767 and 4,466. If a piece fails, the BLOB is cancelled.
        for (qsizetype pos = 0; pos < dados.size(); pos += 32767) {
            const auto n = static_cast<unsigned short>(std::min<qsizetype>(32767, dados.size() - pos));
            if (isc_put_segment(st, &b, n, dados.constData() + pos)) {
                setLastError(ErroStatus("Unable to write BLOB", st, QSqlError::StatementError));
                isc_cancel_blob(st, &b);
                return false;
            }
        }
        if (isc_close_blob(st, &b)) {
            setLastError(ErroStatus("Unable to close BLOB", st, QSqlError::StatementError));
            return false;
        }
        return true;
    }

    // Puts each bound value into its parameter, converted to the type described for it.
    bool liga(std::vector<QByteArray>& guardados) {
        TComandoFirebird& c = *cmd_;
        const QList<QVariant> valores = boundValues();
        const int n = c.in->sqld;
        // Too few values stop the run here, before the server sees it; values beyond the number of
        // markers are not used.
        if (valores.size() < n && n > 0) {
            // as the statement's own check would: each marker needs a value
            setLastError(QSqlError(QStringLiteral("Parameter mismatch, expected %1, got %2 parameters")
                                       .arg(n)
                                       .arg(valores.size()),
                                   {}, QSqlError::StatementError));
            return false;
        }
        // Each parameter adds at most two buffers. Reserving for both keeps the vector from
        // reallocating, which would invalidate the reference buf in the middle of a pass.
        guardados.reserve(static_cast<size_t>(n) * 2);
        static short nulo = -1, presente = 0;
        for (int i = 0; i < n; ++i) {
            XSQLVAR& v = c.in->sqlvar[i];
            // The former run may have changed the type and length in v, so each pass starts again
            // from the description saved when the statement was prepared.
            const XSQLVAR& desc = c.inDescrito[static_cast<size_t>(i)];
            // The nullable bit is set for every parameter, so that the server looks at the
            // indicator.
            v.sqltype = static_cast<short>(desc.sqltype | 1);
            v.sqllen = desc.sqllen;
            v.sqlscale = desc.sqlscale;
            v.sqlsubtype = desc.sqlsubtype;
            const QVariant& x = valores[i];
            const int base = desc.sqltype & ~1;
            QByteArray& buf = guardados.emplace_back();
            // At least 8 bytes, because a SMALLINT described with 2 is sent below as a 64-bit
            // integer, and a FLOAT as a double.
            buf.fill('\0', std::max<int>(desc.sqllen + 2, 8));
            v.sqldata = buf.data();
            if (Nulo(x)) {
                v.sqlind = &nulo;
                continue;
            }
            v.sqlind = &presente;
            switch (base) {
            case SQL_SHORT:
            case SQL_LONG:
            case SQL_INT64:
                // any integer width is accepted; the server checks the range
                v.sqltype = SQL_INT64 | 1;
                v.sqllen = sizeof(ISC_INT64);
                *reinterpret_cast<ISC_INT64*>(v.sqldata) = Inteiro(x, desc.sqlscale);
                break;
            case SQL_FLOAT:
            case SQL_DOUBLE:
            case SQL_D_FLOAT:
                v.sqltype = SQL_DOUBLE | 1;
                v.sqllen = sizeof(double);
                v.sqlscale = 0;
                *reinterpret_cast<double*>(v.sqldata) = x.toDouble();
                break;
            case SQL_TIMESTAMP: {
                const QDateTime t = x.toDateTime();
                auto* ts = reinterpret_cast<ISC_TIMESTAMP*>(v.sqldata);
                ts->timestamp_date = DataIsc(t.date());
                ts->timestamp_time = HoraIsc(t.time());
                break;
            }
            // A QDateTime is accepted for a DATE column and gives its date part; in the same way a
            // TIME column takes its time part.
            case SQL_TYPE_DATE:
                *reinterpret_cast<ISC_DATE*>(v.sqldata) =
                    DataIsc(x.metaType().id() == QMetaType::QDateTime ? x.toDateTime().date() : x.toDate());
                break;
            case SQL_TYPE_TIME:
                *reinterpret_cast<ISC_TIME*>(v.sqldata) =
                    HoraIsc(x.metaType().id() == QMetaType::QDateTime ? x.toDateTime().time() : x.toTime());
                break;
            case SQL_BOOLEAN:
                *reinterpret_cast<FB_BOOLEAN*>(v.sqldata) = x.toBool() ? FB_TRUE : FB_FALSE;
                break;
            case SQL_BLOB: {
                const QByteArray dados =
                    x.metaType().id() == QMetaType::QByteArray ? x.toByteArray() : x.toString().toUtf8();
                // What travels as the parameter is the BLOB's id; the contents are written
                // beforehand.
                if (!gravaBlob(dados, *reinterpret_cast<ISC_QUAD*>(v.sqldata))) return false;
                break;
            }
            case SQL_TEXT:
            case SQL_VARYING:
            case SQL_NULL:
            default: {
                const QByteArray texto =
                    x.metaType().id() == QMetaType::QByteArray ? x.toByteArray() : x.toString().toUtf8();
                if ((base == SQL_TEXT || base == SQL_VARYING) && texto.size() <= desc.sqllen) {
                    // in the parameter's own format: a value longer than a column it is compared
                    // with still compares (LIKE '%...%'); a write checks the column's length
                    QByteArray& var = guardados.emplace_back(desc.sqllen + 2, '\0');
                    *reinterpret_cast<unsigned short*>(var.data()) =
                        static_cast<unsigned short>(texto.size());
                    std::memcpy(var.data() + 2, texto.constData(), static_cast<size_t>(texto.size()));
                    v.sqltype = SQL_VARYING | 1;
                    v.sqldata = var.data();
                    break;
                }
                // as the bytes it has, in the connection's charset: the server converts and
                // checks the length
                QByteArray& guardado = guardados.emplace_back(texto);
                v.sqltype = SQL_TEXT | 1;
                // The length field is a short, so the cast is capped at 32767; a longer text is
                // refused just below instead of being sent cut.
                v.sqllen = static_cast<short>(std::min<qsizetype>(texto.size(), 32767));
                // An empty text has no bytes to point to and uses the zeroed buffer, with length
                // 0.
                v.sqldata = guardado.isEmpty() ? buf.data() : guardado.data();
                v.sqlsubtype = 4;
                v.sqlscale = 0;
                if (texto.size() > 32767) {
                    setLastError(QSqlError(
                        QStringLiteral("Unable to execute query"),
                        QStringLiteral("arithmetic exception, numeric overflow, or string truncation - "
                                       "string right truncation"),
                        QSqlError::StatementError, QStringLiteral("-802")));
                    return false;
                }
                break;
            }
            }
        }
        return true;
    }

    std::unique_ptr<TComandoFirebird> cmd_;
    QString sql_;
    // A copy of the handle, also used to read and write BLOBs; owning it is a matter of
    // trProprio_, which is 0 when the transaction belongs to the driver.
    isc_tr_handle tr_ = 0;        // the transaction of the last run
    isc_tr_handle trProprio_ = 0; // one this result started (outside an explicit transaction)
    int linhasAfetadas_ = -1;
    bool leituraComprometida_ = false; // a read outside a transaction runs in the read committed one
    friend void LeituraComprometida(QSqlQuery& q);
    bool pendente_ = false; // a row returned by the run itself (RETURNING, a procedure's outputs)
    // The row last read, already converted. The server's buffers are not consulted again for it.
    std::vector<QVariant> atual_;
    std::vector<std::vector<QVariant>> linhas_; // kept when the query may scroll back
};

// Has to be called before exec, which reads the flag when it picks the transaction; it stays set
// for later runs of the same query. With the result of another driver the cast fails and nothing
// happens.
void LeituraComprometida(QSqlQuery& q) {
    if (const auto* r = dynamic_cast<const TResultadoFirebird*>(q.result()))
        const_cast<TResultadoFirebird*>(r)->leituraComprometida_ = true;
}

TDriverFirebird::TDriverFirebird(QObject* parent) : QSqlDriver(parent) {}

TDriverFirebird::~TDriverFirebird() {
    close();
}

// Named placeholders are not reported, which makes Qt turn :NAME into ? and pass the values by
// position, the order in which liga reads them.
bool TDriverFirebird::hasFeature(DriverFeature f) const {
    switch (f) {
    case Transactions:
    case BLOB:
    case Unicode:
    case PreparedQueries:
    case PositionalPlaceholders:
    case LowPrecisionNumbers:
        return true;
    default:
        return false;
    }
}

bool TDriverFirebird::open(const QString& db, const QString& user, const QString& password,
                           const QString& host, int port, const QString& options) {
    if (isOpen()) close();
    QByteArray dpb;
    dpb.append(char(isc_dpb_version1));
    // An entry is a tag, one byte of length and the value, so a value cannot exceed 255 bytes. The
    // user APP is written as the tag, 3 and the three letters.
    const auto item = [&](char tag, const QByteArray& valor) {
        dpb.append(tag);
        dpb.append(char(std::min<qsizetype>(valor.size(), 255)));
        dpb.append(valor.left(255));
    };
    if (!user.isEmpty()) item(isc_dpb_user_name, user.toUtf8());
    if (!password.isEmpty()) item(isc_dpb_password, password.toUtf8());
    // Options are NAME=value pairs separated by semicolons. Names are compared without regard to
    // case, and those not handled here are passed over.
    for (const QString& opcao : options.split(u';', Qt::SkipEmptyParts)) {
        const QString chave = opcao.section(u'=', 0, 0).trimmed().toUpper();
        const QByteArray valor = opcao.section(u'=', 1).trimmed().toUtf8();
        if (chave == QLatin1String("ISC_DPB_LC_CTYPE"))
            item(isc_dpb_lc_ctype, valor);
        else if (chave == QLatin1String("ISC_DPB_SQL_ROLE_NAME"))
            item(isc_dpb_sql_role_name, valor);
    }
    QString alvo = db;
    // With a host the target is host/port:db, without the port part when it is 0; without a host,
    // db is passed as it is.
    if (!host.isEmpty()) alvo = host + (port > 0 ? QStringLiteral("/%1").arg(port) : QString()) + u':' + db;
    const QByteArray caminho = alvo.toUtf8();
    ISC_STATUS_ARRAY st;
    db_ = 0;
    if (isc_attach_database(st, static_cast<short>(caminho.size()), caminho.constData(), &db_,
                            static_cast<short>(dpb.size()), dpb.constData())) {
        db_ = 0;
        setLastError(ErroStatus("Error opening database", st, QSqlError::ConnectionError));
        setOpenError(true);
        return false;
    }
    setOpen(true);
    setOpenError(false);
    return true;
}

// The order matters: results let go first, ending their cursors and committing their own
// transactions, then the idle statements are dropped, then the driver's transactions end. The
// detach is last, as the server refuses it while a transaction is open. An explicit transaction
// still open is rolled back.
void TDriverFirebird::close() {
    if (!isOpen()) return;
    for (TResultadoFirebird* r : std::as_const(resultados_))
        r->largaAnexo();
    ISC_STATUS_ARRAY st;
    for (auto& [texto, lista] : livres_)
        for (auto& c : lista)
            isc_dsql_free_statement(st, &c->h, DSQL_drop);
    livres_.clear();
    quantosLivres_ = 0;
    catalogo_.clear();
    // Statements of this attachment must not be pooled under the next one.
    ++geracao_;
    if (tr_) isc_rollback_transaction(st, &tr_);
    if (trPrep_) isc_commit_transaction(st, &trPrep_);
    tr_ = trPrep_ = 0;
    isc_detach_database(st, &db_);
    db_ = 0;
    setOpen(false);
    setOpenError(false);
}

QSqlResult* TDriverFirebird::createResult() const {
    return new TResultadoFirebird(this);
}

bool TDriverFirebird::beginTransaction() {
    // Transactions do not nest: a second begin is refused while one is open.
    if (!isOpen() || tr_) return false;
    ISC_STATUS_ARRAY st;
    if (isc_start_transaction(st, &tr_, 1, &db_, sizeof kTpb, kTpb)) {
        tr_ = 0;
        setLastError(ErroStatus("Could not start transaction", st, QSqlError::TransactionError));
        return false;
    }
    return true;
}

bool TDriverFirebird::commitTransaction() {
    if (!tr_) return false;
    ISC_STATUS_ARRAY st;
    // After a failed commit tr_ is kept, so that the caller can still roll the transaction back.
    if (isc_commit_transaction(st, &tr_)) {
        setLastError(ErroStatus("Unable to commit transaction", st, QSqlError::TransactionError));
        return false;
    }
    tr_ = 0;
    return true;
}

bool TDriverFirebird::rollbackTransaction() {
    if (!tr_) return false;
    ISC_STATUS_ARRAY st;
    const bool ok = isc_rollback_transaction(st, &tr_) == 0;
    if (!ok) setLastError(ErroStatus("Unable to rollback transaction", st, QSqlError::TransactionError));
    // Forgotten even if the rollback failed, for instance because the attachment is gone;
    // otherwise no new transaction could begin.
    tr_ = 0;
    return ok;
}

QVariant TDriverFirebird::handle() const {
    return QVariant::fromValue<isc_db_handle>(db_);
}

// Gives the declared digits and the required flag of a table's columns, read once and kept until
// LargaComandos or close clears them. The reference is for immediate use: a later insertion can
// move the entries of the hash.
const QHash<QString, QPair<int, bool>>& TDriverFirebird::catalogo(const QString& tabela) {
    auto it = catalogo_.find(tabela);
    if (it != catalogo_.end()) return *it;
    QHash<QString, QPair<int, bool>> colunas;
    TResultadoFirebird r(this);
    if (r.le(QStringLiteral(
                 "SELECT TRIM(A.RDB$FIELD_NAME), B.RDB$FIELD_PRECISION, A.RDB$NULL_FLAG "
                 "FROM RDB$RELATION_FIELDS A JOIN RDB$FIELDS B ON B.RDB$FIELD_NAME = A.RDB$FIELD_SOURCE "
                 "WHERE A.RDB$RELATION_NAME = ?"),
             {tabela}))
        while (r.proxima())
            colunas.insert(r.coluna(0).toString(), {r.coluna(1).toInt(), r.coluna(2).toInt() != 0});
    return *catalogo_.insert(tabela, std::move(colunas));
}

// Started at the first need and then kept and shared, both for preparing statements and for the
// reads that exec sends to it. LargaComandos and close end it.
bool TDriverFirebird::transacaoPreparo(QSqlError& erro) {
    if (trPrep_) return true;
    ISC_STATUS_ARRAY st;
    if (isc_start_transaction(st, &trPrep_, 1, &db_, sizeof kTpbPreparo, kTpbPreparo)) {
        trPrep_ = 0;
        erro = ErroStatus("Could not start transaction", st, QSqlError::TransactionError);
        return false;
    }
    return true;
}

// Hands over a statement for this text, from the pool or newly prepared, and the caller owns it
// until devolve. A statement in use is not in the pool, so two queries with the same text open
// together have a handle each. On failure it returns null with the reason in erro.
std::unique_ptr<TComandoFirebird> TDriverFirebird::toma(const QString& sql, QSqlError& erro) {
    if (auto it = livres_.find(sql); it != livres_.end() && !it->second.empty()) {
        std::unique_ptr<TComandoFirebird> c = std::move(it->second.back());
        it->second.pop_back();
        --quantosLivres_;
        return c;
    }
    if (!tr_ && !transacaoPreparo(erro)) return nullptr;
    auto c = std::make_unique<TComandoFirebird>();
    c->sql = sql;
    c->geracao = geracao_;
    ISC_STATUS_ARRAY st;
    if (isc_dsql_allocate_statement(st, &db_, &c->h)) {
        erro = ErroStatus("Could not allocate statement", st, QSqlError::StatementError);
        return nullptr;
    }
    // The server gets the text returned by PadroesAlargados, while the pool is keyed by the text
    // the caller gave.
    const QByteArray texto = PadroesAlargados(sql).toUtf8();
    c->out = NovoSqlda(8);
    isc_tr_handle tr = tr_ ? tr_ : trPrep_;
    if (isc_dsql_prepare(st, &tr, &c->h, 0, texto.constData(), SQL_DIALECT_V6, c->out)) {
        erro = ErroStatus("Could not prepare statement", st, QSqlError::StatementError);
        // The destructor frees just the descriptors, so the server's handle is dropped explicitly
        // on each failure from here on.
        isc_dsql_free_statement(st, &c->h, DSQL_drop);
        return nullptr;
    }
    // Counts real preparations; a statement taken from the pool returned earlier and does not add
    // to it.
    ++preparos_;
    // sqld is how many variables there are and sqln how many fit. When they do not fit, the
    // descriptor is replaced by one of the right size and filled again: 20 parameters against room
    // for 16 take a second pass.
    const auto descreve = [&](XSQLDA*& d, bool entrada) {
        for (;;) {
            const ISC_STATUS r = entrada ? isc_dsql_describe_bind(st, &c->h, SQL_DIALECT_V6, d)
                                         : isc_dsql_describe(st, &c->h, SQL_DIALECT_V6, d);
            if (r) return false;
            if (d->sqld <= d->sqln) return true;
            const int n = d->sqld;
            std::free(d);
            d = NovoSqlda(n);
        }
    };
    c->in = NovoSqlda(16);
    // Preparing has already described the output columns if they fit in the 8 places, so these are
    // asked for again just when there are more. Parameters are not part of that answer and are
    // described in any case.
    if ((c->out->sqld > c->out->sqln && !descreve(c->out, false)) || !descreve(c->in, true)) {
        erro = ErroStatus("Could not describe statement", st, QSqlError::StatementError);
        isc_dsql_free_statement(st, &c->h, DSQL_drop);
        return nullptr;
    }
    static const char itemTipo[] = {isc_info_sql_stmt_type};
    char buf[16];
    if (isc_dsql_sql_info(st, &c->h, sizeof itemTipo, itemTipo, sizeof buf, buf) == 0 &&
        buf[0] == isc_info_sql_stmt_type) {
        // The answer is one code byte, a two-byte length and then the statement type, hence the
        // offsets 1 and 3.
        const short n = static_cast<short>(isc_vax_integer(buf + 1, 2));
        c->tipo = static_cast<int>(isc_vax_integer(buf + 3, n));
    }
    // column buffers, each aligned for its type
    qsizetype tamanho = 0;
    std::vector<qsizetype> deslocamentos;
    for (int i = 0; i < c->out->sqld; ++i) {
        const XSQLVAR& v = c->out->sqlvar[i];
        // Rounds up to a multiple of 8. A VARCHAR of 10 bytes takes 12 with its length prefix, so
        // the next column starts at 16.
        tamanho = (tamanho + 7) & ~qsizetype(7);
        deslocamentos.push_back(tamanho);
        tamanho += v.sqllen + ((v.sqltype & ~1) == SQL_VARYING ? 2 : 0);
    }
    // Allocated in one piece after all offsets are known; pointers taken while it was still
    // growing could be left behind by a reallocation.
    c->bufOut = QByteArray(std::max<qsizetype>(tamanho, 8), '\0');
    c->indOut.assign(static_cast<size_t>(std::max<int>(c->out->sqld, 1)), 0);
    for (int i = 0; i < c->out->sqld; ++i) {
        XSQLVAR& v = c->out->sqlvar[i];
        v.sqldata = c->bufOut.data() + deslocamentos[static_cast<size_t>(i)];
        v.sqlind = &c->indOut[static_cast<size_t>(i)];
    }
    // Saved before the first run, because liga changes the types and lengths in the descriptor
    // itself.
    c->inDescrito.assign(c->in->sqlvar, c->in->sqlvar + c->in->sqld);
    return c;
}

// Takes the statement back and keeps it for the next query with the same text. One prepared before
// the last change of generation, or coming when the pool is full, is dropped on the server
// instead.
void TDriverFirebird::devolve(std::unique_ptr<TComandoFirebird> c) {
    ISC_STATUS_ARRAY st;
    if (!isOpen()) return; // freed with the attachment
    if (c->geracao != geracao_ || quantosLivres_ >= kMaximoLivres) {
        isc_dsql_free_statement(st, &c->h, DSQL_drop);
        return;
    }
    livres_[c->sql].push_back(std::move(c));
    ++quantosLivres_;
}

// Forgets all that depends on the database structure: idle statements, the catalogue cache and the
// shared transaction. Statements in use are not touched here, but with geracao_ advanced devolve
// drops them when they come back.
void TDriverFirebird::LargaComandos() {
    ISC_STATUS_ARRAY st;
    for (auto& [texto, lista] : livres_)
        for (auto& c : lista)
            isc_dsql_free_statement(st, &c->h, DSQL_drop);
    livres_.clear();
    quantosLivres_ = 0;
    catalogo_.clear();
    ++geracao_;
    // a read committed transaction sees the new structure; a fresh one costs nothing either
    if (trPrep_) {
        isc_commit_transaction(st, &trPrep_);
        trPrep_ = 0;
    }
}

} // namespace qelt::data

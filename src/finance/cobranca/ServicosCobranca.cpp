/*
 * Draws the numeric keys of the collection tables, writes the daily log and supplies two small
 * queries for the settings and the printouts. Title, remittance and return-item keys share
 * proximoCobranca, while GetMaximo builds its own statement from names it checks first, and the
 * return file's key comes from data::ProximaChave. The statements run on the connection the caller
 * passes in, and no transaction is opened here. Failures detected here are raised as ECobranca.
 */
#include "finance/cobranca/ServicosCobranca.h"

#include "platform/data/Chaves.h"
#include "platform/data/Query.h"
#include "platform/os/RelogioLoja.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTime>
#include <QUuid>

namespace qelt::finance::cobranca {

namespace {

// One letter or underscore, then up to 62 letters, digits, underscores or dollar signs:
// "CBR_TITULOS" passes, "1X" and "A B" do not.
bool ehIdentificadorCobranca(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]{0,62}$"));
    return re.match(s).hasMatch();
}

// The largest value of a fixed statement plus one; an empty table gives 1.
qint64 proximoCobranca(data::TConnection& conn, const QString& sql, const QVariantMap& params,
                       const char* erro) {
    const QVariant v = data::ExecScalar(conn, sql, params);
    const qint64 n = v.isNull() ? 1 : v.toLongLong() + 1;
    // A largest value of 41 gives 42 and one of 0 gives 1, but -1 would give 0, so negative keys
    // in the table raise the caller's message instead of yielding a key.
    if (n < 1) throw ECobranca(QString::fromUtf8(erro));
    return n;
}

} // namespace

qint64 TDB::GetMaximo(const QString& vTabela, const QString& vCampo, const QString& vCondicao,
                      const QVariantMap& params) const {
    const QString tabela = vTabela.trimmed(), campo = vCampo.trimmed();
    // Table and column names cannot be bound as parameters and are pasted into the statement, so
    // this check must stay ahead of building it.
    if (tabela.isEmpty() || campo.isEmpty() || !ehIdentificadorCobranca(tabela) ||
        !ehIdentificadorCobranca(campo))
        throw ECobranca(QString::fromUtf8("Erro com a função Máximo, paramentros informados."));
    QString sql = QStringLiteral("SELECT MAX(%1) from %2 ").arg(campo, tabela);
    // A blank condition leaves out the WHERE, and the maximum then spans the whole table.
    if (!vCondicao.trimmed().isEmpty()) sql += QStringLiteral(" WHERE %1 ").arg(vCondicao.trimmed());
    QVariant v;
    try {
        v = data::ExecScalar(conn_, sql, params);
    } catch (const data::EDatabaseError& e) {
        // The database error is nested inside the new exception, so a caller can still unwrap the
        // cause; other exception types pass through unchanged.
        std::throw_with_nested(ECobranca(QString::fromUtf8("Erro com a função Máximo, erro na execução :"),
                                         QStringLiteral("\n"), e));
    }
    return v.isNull() ? 1 : v.toLongLong() + 1;
}

qint64 TCbrTIT::GetNewID() const {
    return proximoCobranca(conn_, "select MAX(ID_CBR_TITULOS) from CBR_TITULOS", {},
                           "Erro na geração do identificador dos Títulos!");
}

qint64 TCbrREMESSA::GetNewID() const {
    return proximoCobranca(conn_, "select MAX(ID_CBR_REMESSA) from CBR_REMESSA", {},
                           "Erro na geração do identificador das Remessas!");
}

// Two terminals may read return files at once: the key comes from a generator.
qint64 TCbrRETORNO::GetNewIDCBR_RETORNO() const {
    return data::ProximaChave(conn_, QStringLiteral("GEN_CBR_RETORNO_ID"), QStringLiteral("CBR_RETORNO"),
                              QStringLiteral("ID_CBR_RETORNO"));
}

// Numbers the items within one file: a file whose highest item is 3 gets 4, and a file without
// items starts at 1. The number therefore identifies a row only together with ID_CBR_RETORNO.
qint64 TCbrRETORNO::GetNewIDCBR_RETORNO_TITULOS(qint64 idRetorno) const {
    return proximoCobranca(
        conn_, "select MAX(ID_CBR_RETORNO_TITULOS) from CBR_RETORNO_TITULOS where ID_CBR_RETORNO = :R",
        {{"R", idRetorno}}, "Erro na geração do identificador dos Títulos do Retorno!");
}

QString TUtil::GetGUID() {
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

QString TLog::Arquivo(const QDate& dia) const {
    return QDir(pasta_).filePath(QStringLiteral("Log/") + dia.toString(QStringLiteral("dd'_'MM'_'yyyy")) +
                                 QStringLiteral("_LOG.Txt"));
}

void TLog::Logar(const QString& aLog) const {
    QDir(pasta_).mkpath(QStringLiteral("Log"));
    // One reading of the clock gives both the file's date and the line's time, so an entry written
    // around midnight cannot land in the wrong day's file.
    const QDateTime agora = os::RelogioDoProcesso().Agora();
    QFile f(Arquivo(agora.date()));
    if (!f.open(QIODevice::Append | QIODevice::Text))
        throw ECobranca(QString::fromUtf8("Erro ao gravar o log: ") + f.errorString());
    // The file is opened for appending, so earlier entries of the day are kept; a folder that
    // could not be made shows up as the open failure above.
    f.write((QStringLiteral("#>_ ") + agora.time().toString(QStringLiteral("hh:mm:ss")) + "|" + aLog + "\n")
                .toUtf8());
}

QString RazaoEmpresaCobranca(data::TConnection& conn, int empresa) {
    return data::ExecScalar(conn, QStringLiteral("SELECT RAZAO FROM EMPRESA WHERE CODIGO = :E"),
                            {{"E", empresa}})
        .toString();
}

// ID_EMPRESA is both the filter and the key, so an edited row is addressed by its company alone.
void PreparaConfigCobranca(data::TQuery& q) {
    q.SetSQL(QStringLiteral("SELECT * FROM CBR_CONFIG WHERE ID_EMPRESA = :ID_EMPRESA"));
    q.UpdateTableName = QStringLiteral("CBR_CONFIG");
    q.KeyFields = QStringLiteral("ID_EMPRESA");
}

} // namespace qelt::finance::cobranca

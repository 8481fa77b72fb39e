/*
 * Keeps one named Qt MySQL connection and runs bound statements on it, turning driver failures
 * into Exception. Configura only stores the settings; Reconecta must follow before they take
 * effect, and a read or write needs the connection it opens. Linhas and Executa share one helper
 * that prepares, binds and executes. The connection lives in Qt's registry under nome_, so the
 * object fetches a handle by name when needed and removes the entry when destroyed.
 */
#include "orders/ConexaoApp.h"
#include "platform/data/Query.h"

#include "platform/data/Connection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace qelt::orders {

namespace {

// Gives a fixed text when the driver reports nothing, so an exception is not raised blank.
QString textoErro(const QSqlError& e) {
    const QString t = e.text().trimmed();
    return t.isEmpty() ? QStringLiteral("falha sem mensagem do servidor") : t;
}

// Returns a query already executed. Keys in `params` come without the colon, which is added here:
// "ID" binds ":ID". Forward-only spares caching rows, so results can be read just once, in order.
QSqlQuery prepara(const QSqlDatabase& db, const QString& sql, const QVariantMap& params) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw Exception(textoErro(q.lastError()));
    for (auto it = params.begin(); it != params.end(); ++it)
        q.bindValue(QLatin1Char(':') + it.key(), it.value());
    if (!q.exec()) throw Exception(textoErro(q.lastError()));
    return q;
}

} // namespace

TConexaoApp::TConexaoApp(QString nome) : nome_(std::move(nome)) {
    // Adding a name already registered would replace that connection, so an existing one is
    // reused.
    if (!QSqlDatabase::contains(nome_)) QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), nome_);
}

TConexaoApp::~TConexaoApp() {
    // Closed before removal, and no QSqlDatabase copy is kept as a member, because Qt warns when a
    // connection is removed while handles to it remain.
    Fecha();
    QSqlDatabase::removeDatabase(nome_);
}

QSqlDatabase TConexaoApp::banco() const {
    // The false stops Qt from opening the connection as a side effect, so Conectado can ask
    // without connecting.
    return QSqlDatabase::database(nome_, false);
}

void TConexaoApp::Configura(const TConfigApp& config) {
    config_ = config;
}

// Closes first, so any failure below leaves the connection closed and not still on the old server.
// Settings are checked before the driver, so missing ones are reported first.
void TConexaoApp::Reconecta() {
    QSqlDatabase db = banco();
    db.close();
    const QString onde = QString::fromUtf8(
        "Configurações > SoftHouse, aba \"CONEXÃO\", quadro \"Conexão APP Força de Vendas\"");
    if (config_.Servidor.trimmed().isEmpty() || config_.Database.trimmed().isEmpty())
        throw Exception(
            QString::fromUtf8("O servidor do aplicativo de vendas não está configurado: o técnico "
                              "informa servidor, banco, usuário e senha em %1.")
                .arg(onde));
    if (!db.isValid())
        throw Exception(
            QString::fromUtf8("Esta instalação não tem o driver MySQL que o aplicativo de vendas usa "
                              "(pacote libqt6sql6-mysql)."));
    const data::TServidorPorta servidor = data::SeparaServidorPorta(config_.Servidor);
    db.setHostName(servidor.Host);
    db.setPort(servidor.Porta);
    db.setDatabaseName(config_.Database.trimmed());
    db.setUserName(config_.Usuario.trimmed());
    db.setPassword(config_.Senha);
    // Limits the wait for an unreachable server to 10 seconds.
    db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=10"));
    if (!db.open()) {
        // The error text is copied before close, which may reset it.
        const QString erro = textoErro(db.lastError());
        db.close();
        throw Exception(
            QString::fromUtf8("Não foi possível conectar ao servidor do aplicativo de vendas (%1): "
                              "confira servidor, banco, usuário e senha em %2.\r\nDetalhe: %3")
                .arg(config_.Servidor.trimmed(), onde, erro));
    }
    // The character set belongs to the session, so it is set again after each opening.
    QSqlQuery(db).exec(QStringLiteral("SET NAMES utf8mb4"));
}

bool TConexaoApp::Conectado() const {
    return banco().isOpen();
}

void TConexaoApp::Fecha() {
    if (QSqlDatabase::contains(nome_)) banco().close();
}

QList<QVariantMap> TConexaoApp::Linhas(const QString& sql, const QVariantMap& params) const {
    QSqlQuery q = prepara(banco(), sql, params);
    QList<QVariantMap> linhas;
    while (data::ProximaLinha(q)) {
        const QSqlRecord r = q.record();
        QVariantMap l;
        // Field names become lower-case keys, so callers must look up "codigo" even if the SQL
        // says CODIGO. Columns with the same name collapse into one, the last winning, so joins
        // need aliases.
        for (int i = 0; i < r.count(); ++i)
            l.insert(r.fieldName(i).toLower(), r.value(i));
        linhas << l;
    }
    return linhas;
}

qlonglong TConexaoApp::Executa(const QString& sql, const QVariantMap& params) const {
    const QSqlQuery q = prepara(banco(), sql, params);
    return q.lastInsertId().toLongLong();
}

} // namespace qelt::orders

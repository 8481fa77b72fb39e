#pragma once
#include "platform/Exception.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

namespace qelt::orders {

// Where the sales app's remote database is: the settings' plain values. The server may
// carry a port ("host:3307").
struct TConfigApp {
    QString Servidor, Database, Usuario, Senha;
};

// The sales app's remote database on its own MySQL connection. Every statement binds its
// values; each write stands alone (the remote side has no unit of work with ours).
class TConexaoApp {
public:
    explicit TConexaoApp(QString nome = QStringLiteral("ConexaoAPP"));
    ~TConexaoApp();
    TConexaoApp(const TConexaoApp&) = delete;
    TConexaoApp& operator=(const TConexaoApp&) = delete;

    void Configura(const TConfigApp& config);
    // Closes and opens again; raises the driver's message when it cannot connect.
    void Reconecta();
    bool Conectado() const;
    void Fecha();

    QList<QVariantMap> Linhas(const QString& sql, const QVariantMap& params = {}) const;
    // Runs a write; returns the key the server generated for an insert (0 otherwise).
    qlonglong Executa(const QString& sql, const QVariantMap& params = {}) const;

private:
    QSqlDatabase banco() const;
    QString nome_;
    TConfigApp config_;
};

} // namespace qelt::orders

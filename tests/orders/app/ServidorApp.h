#pragma once
#include "orders/ConexaoApp.h"

#include <QString>

// A MariaDB server of the test program's own on a loopback port, its data in a temporary
// folder (in memory where /dev/shm exists), started on first use and stopped at exit. Each
// test gets a fresh database with the sales app's tables and a user of its own.
class ServidorApp {
public:
    static ServidorApp& Instancia();
    ~ServidorApp();

    // A new database; the settings that reach it as the settings screen keeps them.
    qelt::orders::TConfigApp NovoBanco();
    // Through the mariadb command-line client: the rows tab-separated, one a line.
    QString Consulta(const QString& banco, const QString& sql) const;
    void Executa(const QString& banco, const QString& sql) const;
    int Porta() const { return porta_; }

private:
    ServidorApp();
    QString pasta_;
    int porta_ = 0;
    qint64 pid_ = 0;
    int bancos_ = 0;
};

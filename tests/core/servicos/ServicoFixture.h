/*
 * Gives a test an open connection to its own temporary database and a session for company 1 and
 * user 1. The session points at the connection without owning it, so a derived fixture runs this
 * SetUp before it touches either, and the session is of no use after TearDown.
 */
#pragma once
#include "core/Sessao.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "support/TempDatabase.h"

#include <QSqlQuery>
#include <gtest/gtest.h>
#include <memory>

// A fresh database and a session on it, with no data module and no widgets: what a
// service test needs.
class ServicoFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static int n = 0;
        conn = std::make_unique<qelt::data::TConnection>("servico" + QString::number(++n));
        conn->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
        conn->Open();
        sessao.Conexao = conn.get();
        sessao.Empresa = 1;
        sessao.Usuario = 1;
    }
    void TearDown() override { conn.reset(); }

    QVariant Sql(const QString& sql, const QVariantMap& params = {}) {
        QSqlQuery q = qelt::data::ExecQuery(*conn, sql, params);
        // No row gives a null QVariant, which toInt() turns into 0 and toString() into an empty
        // text.
        return q.next() ? q.value(0) : QVariant();
    }
    void Exec(const QString& sql, const QVariantMap& params = {}) {
        qelt::data::TTransactionGuard guarda(*conn);
        qelt::data::ExecQuery(*conn, sql, params);
        guarda.Commit();
    }

    qelt::test::TempDatabase db;
    std::unique_ptr<qelt::data::TConnection> conn;
    qelt::core::TSessao sessao;
};

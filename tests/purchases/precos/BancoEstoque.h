/*
 * Gives each test its own database, connection and session, along with short helpers to run SQL
 * and to capture an error message. Derived fixtures must call SetUp first, since Sql and Exec need
 * the open connection.
 */
#pragma once
#include "core/Sessao.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "support/TempDatabase.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A fresh database with a session of user 7 in company 1 (partial search off).
class BancoEstoque : public ::testing::Test {
protected:
    void SetUp() override {
        // Counts across the tests of the process, so each connection gets a name of its own.
        static int n = 0;
        conn = std::make_unique<qelt::data::TConnection>("estoque" + QString::number(++n));
        conn->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
        conn->Open();
        sessao.Conexao = conn.get();
        sessao.Empresa = 1;
        sessao.Usuario = 7;
        Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, UF, PESQUISA_POR_PARTE) VALUES (1, 'LOJA', 'PA', 'N')");
    }
    // Drops the connection while the database still exists; the session's pointer is not valid
    // after this.
    void TearDown() override { conn.reset(); }

    QVariant Sql(const QString& sql, const QVariantMap& params = {}) {
        return qelt::data::ExecScalar(*conn, sql, params);
    }
    void Exec(const QString& sql, const QVariantMap& params = {}) {
        qelt::data::ExecStatement(*conn, sql, params);
    }

    qelt::test::TempDatabase db;
    std::unique_ptr<qelt::data::TConnection> conn;
    qelt::core::TSessao sessao;
};

// The message a call raised, or empty when none.
inline QString Erro(const std::function<void()>& f) {
    // Other exception types pass through and fail the test. An exception with an empty message
    // looks the same as none.
    try {
        f();
    } catch (const qelt::Exception& e) {
        return e.Message();
    }
    return {};
}

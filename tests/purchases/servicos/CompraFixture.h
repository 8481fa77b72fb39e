#pragma once
#include "core/Sessao.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "purchases/Registro.h"
#include "support/TempDatabase.h"

#include <functional>

#include <gtest/gtest.h>
#include <memory>

// A fresh database with a session, the columns the schema upgrade adds to the purchase
// tables, company 1 in PA (default margin 0), suppliers 9 (PA) and 10 (SP), and products:
// 1 CAFE (cost 2.50, sale 4.00, margin 60), 2 ACUCAR (cost 0, sale 3.00, margin 0),
// 3 CAFE VELHO (inactive), 4 CAMISA (grid P, M, G), 5 LEITE (batches).
class CompraFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { conn.reset(); }

    QVariant Sql(const QString& sql, const QVariantMap& params = {});
    void Exec(const QString& sql, const QVariantMap& params = {});
    // A typed purchase of supplier 9 with invoice "123"; returns its ID.
    int NovaCompra(int fornecedor = 9);

    qelt::test::TempDatabase db;
    std::unique_ptr<qelt::data::TConnection> conn;
    qelt::core::TSessao sessao;
};

// The refusal a rule raised, or empty when none.
inline QString ErroCompra(const std::function<void()>& f) {
    try {
        f();
    } catch (const qelt::purchases::ECompra& e) {
        return e.Message();
    }
    return {};
}

#pragma once
#include "dados/Dados.h"
#include "platform/data/Connection.h"
#include "platform/ui/Dialogs.h"
#include "support/TempDatabase.h"

#include <QDialog>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

// A started data module on a fresh database (upgraded as at start-up): company 1 in PA,
// suppliers 9 (PA) and 10 (SP), products 1 CAFE (cost 2.50, sale 4.00), 2 ACUCAR (cost 0,
// sale 3.00, no margin) and 4 CAMISA (grid P, M, G), scripted message boxes, and modal
// dialogs driven by handlers registered by object name.
class CompraTelaFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QVariant Sql(const QString& sql, const QVariantMap& params = {});
    void Exec(const QString& sql, const QVariantMap& params = {});
    // What a modal dialog of that object name does when it opens (its result is returned).
    std::map<QString, std::function<int(QDialog&)>> dialogos;
    QStringList abertos;

    qelt::test::TempDatabase db;
    qelt::ui::TScopedMessages messages;
    std::unique_ptr<qelt::data::TConnection> conn;
    std::unique_ptr<qelt::core::TDados> dados;
};

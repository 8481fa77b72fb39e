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

// A started data module on a fresh database with the order rows (orders/servicos/SementeOS.h),
// user 1 with every right on the repair list, the order templates in the program folder,
// scripted message boxes, and modal dialogs driven by handlers registered by object name.
class OrdemTelaFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QVariant Sql(const QString& sql, const QVariantMap& params = {});
    void Exec(const QString& sql, const QVariantMap& params = {});
    double Estoque(int produto) {
        return Sql("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = :C", {{"C", produto}}).toDouble();
    }
    double Grade(int grade) {
        return Sql("SELECT QTD FROM PRODUTO_GRADE WHERE CODIGO = :C", {{"C", grade}}).toDouble();
    }
    QString Situacao(int os) {
        return Sql("SELECT SITUACAO FROM OS_MASTER WHERE CODIGO = :C", {{"C", os}}).toString();
    }

    std::map<QString, std::function<int(QDialog&)>> dialogos;
    QStringList abertos;

    qelt::test::TempDatabase db;
    qelt::ui::TScopedMessages messages;
    std::unique_ptr<qelt::data::TConnection> conn;
    std::unique_ptr<qelt::core::TDados> dados;
};

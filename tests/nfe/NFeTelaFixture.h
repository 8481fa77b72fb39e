#pragma once
#include "dados/Dados.h"
#include "dfe/screens/DmNFe.h"
#include "platform/data/Connection.h"
#include "platform/ui/Dialogs.h"
#include "support/TempDatabase.h"

#include <QDialog>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

// A started data module on a fresh database: company 1 in PA (first NF-e number 100,
// series 1), recipients 9 (PA, CPF) and 10 (SP, CNPJ), product 1 CAFE, scripted message
// boxes, and modal dialogs driven by handlers registered by object name.
class NFeTelaFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QVariant Sql(const QString& sql, const QVariantMap& params = {});
    void Exec(const QString& sql, const QVariantMap& params = {});
    // A stored note in the given state with one item; returns its CODIGO.
    int NotaGravada(const QString& situacao);

    std::map<QString, std::function<int(QDialog&)>> dialogos;
    QStringList abertos;

    qelt::test::TempDatabase db;
    qelt::ui::TScopedMessages messages;
    std::unique_ptr<qelt::data::TConnection> conn;
    std::unique_ptr<qelt::core::TDados> dados;
    std::unique_ptr<qelt::dfe::TdmNFe> dmNFe; // the program's NF-e data module
};

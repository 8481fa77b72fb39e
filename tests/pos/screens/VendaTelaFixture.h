#pragma once
#include "dados/DMImpressao.h"
#include "dados/Dados.h"
#include "platform/data/Connection.h"
#include "platform/ui/Dialogs.h"
#include "support/TempDatabase.h"

#include <QDialog>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A started data module on a fresh database: company 1, this computer a cash terminal on
// an Epson receipt roll printing to a file, user 1 "ANA" (a supervisor), tills 1 and 2,
// plan entries 20 (openings) and 30, cash form 5, products 10 (bar code 7891000000101,
// 12.50), 11 (FEIJAO, 8.00, serial "S1" and grid), 15 (weighed, scale prefix 2000123,
// 45.90/kg); the opening template in the program folder; scripted message boxes and a
// modal handler the test sets per dialog.
class VendaTelaFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QVariant Sql(const QString& sql, const QVariantMap& params = {});
    int Exec(const QString& sql, const QVariantMap& params = {});
    QString Arquivo(const QString& nome) const;
    QByteArray Ler(const QString& nome) const;
    // Dialogs opened modally go to `ao` (the dialog's result is what it returns).
    std::function<int(QDialog&)> ao;

    qelt::test::TempDatabase db;
    qelt::ui::TScopedMessages messages;
    std::unique_ptr<qelt::data::TConnection> conn;
    std::unique_ptr<qelt::core::TDados> dados;
    std::unique_ptr<qelt::core::TDMImpressao> impressao;
};

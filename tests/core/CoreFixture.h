#pragma once
#include "core/screens/dados/TelasDados.h"
#include "dados/Dados.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"
#include "support/TempDatabase.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

// A program folder of its own (Instalacao.ini, Banco.ini, Dados/DADOS.FDB as db/ makes it),
// scripted message boxes, and a process terminator that records instead of ending.
class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void WriteBancoIni(const QByteArray& content);
    void WriteDefaultBancoIni();
    std::unique_ptr<qelt::core::TDados> Start();
    // Runs one statement on a connection of the test's own.
    QVariant Sql(const QString& sql, const QVariantMap& params = {});
    int Exec(const QString& sql, const QVariantMap& params = {});
    QByteArray UpgradeLog() const;

    qelt::test::TempDatabase db;
    qelt::ui::TScopedMessages messages;
    qelt::core::TTelasDadosInstaladas janelasDados;
    int terminations = 0;
    std::unique_ptr<qelt::data::TConnection> conn;
};

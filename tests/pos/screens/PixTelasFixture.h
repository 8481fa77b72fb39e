#pragma once
#include "dados/Dados.h"
#include "pix/ServidorPixTeste.h"
#include "platform/data/Connection.h"
#include "platform/posprinter/VizePosPrinter.h"
#include "platform/ui/Dialogs.h"
#include "support/TempDatabase.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// A started data module on a fresh database (company 1 with its gateway token stored
// enciphered, this terminal printing to a file), the PIX report templates in the program
// folder, scripted message boxes and a loopback payment gateway over HTTPS.
class PixTelasFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QVariant Sql(const QString& sql, const QVariantMap& params = {});
    int Exec(const QString& sql, const QVariantMap& params = {});
    QString Arquivo(const QString& nome) const;
    QByteArray Ler(const QString& nome) const;
    // What zbarimg reads from a PNG, or an empty text.
    static QString LerQrCode(const QString& png);

    qelt::test::TempDatabase db;
    qelt::ui::TScopedMessages messages;
    std::unique_ptr<qelt::data::TConnection> conn;
    std::unique_ptr<qelt::core::TDados> dados;
    std::unique_ptr<qelt::test::TServidorPix> gateway;
    qelt::posprinter::TVizePosPrinter impressora;
};

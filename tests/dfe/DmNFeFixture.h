#pragma once
#include "dados/Dados.h"
#include "dfe/screens/DmNFe.h"
#include "fiscal/nfe/ws/NFeWsTeste.h"
#include "platform/ui/Dialogs.h"
#include "support/TempDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A started data module on a fresh database with company 1 (a CNPJ issuer of SP), its
// settings row pointing the NF-e component at the loopback authority in homologation,
// this computer's terminal row with a receipt printer writing into a file, and the NF-e
// data module itself.
class DmNFeFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QVariant Sql(const QString& sql, const QVariantMap& params = {});
    int Exec(const QString& sql, const QVariantMap& params = {});
    void Parametro(const QString& coluna, const QVariant& valor);
    void Terminal(const QString& coluna, const QVariant& valor);
    QString Pasta(const QString& nome) const { return pasta.filePath(nome); }
    QByteArray Impresso() const;
    // A signed note of the model with that number, as a screen would hand it over.
    // `destinatario`: the recipient's CNPJ in place of the sample's, when given.
    QString NotaAssinada(int modelo, int nNF, QString* chave = nullptr, QString* digest = nullptr,
                         const QString& destinatario = {});
    // The situation query answers that code (100 authorised, 101 cancelled) for any key.
    void SituacaoResponde(int cStat, const QString& digest);
    // Every event of a batch answered with that code.
    void EventosRespondem(int cStat);
    // Text of a raised error.
    static QString Erro(const std::function<void()>& f);

    qelt::test::TempDatabase db;
    qelt::ui::TScopedMessages messages;
    QTemporaryDir pasta;
    qelt::test::TAutoridadeFiscalTeste aut{qelt::fiscal::teste::Pki().servidor,
                                           qelt::fiscal::teste::Pki().ca};
    std::unique_ptr<qelt::data::TConnection> conn;
    std::unique_ptr<qelt::core::TDados> dados;
    std::unique_ptr<qelt::dfe::TdmNFe> dm;
};

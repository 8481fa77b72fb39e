#pragma once
#include "SatFalso.h"
#include "dados/Dados.h"
#include "platform/ui/Dialogs.h"
#include "sat/screens/DMSat.h"
#include "support/TempDatabase.h"

#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>

// A started shared data module on a fresh database with company 1 (Simples Nacional), its
// SAT settings (secrets enciphered), this computer's terminal on the stand-in vendor
// library with a receipt printer writing into a file, and coupons of March 2026 in the
// four situations, each with items and payment lines. Then the SAT data module.
class SatFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QVariant Sql(const QString& sql, const QVariantMap& params = {});
    int Exec(const QString& sql, const QVariantMap& params = {});
    // A coupon row: code, situation, total, number, emission date; its sale is the code.
    void Cupom(int codigo, const QString& situacao, double total, const QString& numero, const QDate& data,
               const QVariantMap& extra = {});
    void Item(int codigo, int cupom, const QVariantMap& valores);
    void Pagamento(int codigo, int venda, int forma, double valor);
    // The stand-in library's script (lines "EntryPoint<TAB>answer").
    void Roteiro(const QStringList& linhas);
    QStringList Chamadas() const;
    static QString Linha(const char* ponto, const QString& resposta);
    QString Pasta(const QString& nome) const;
    QByteArray Impresso() const;
    qelt::sat::TServicoSat Servico() const { return dm->Servico(); }

    qelt::test::TempDatabase db;
    qelt::ui::TScopedMessages messages;
    std::unique_ptr<qelt::data::TConnection> conn;
    std::unique_ptr<qelt::core::TDados> dados;
    std::unique_ptr<qelt::sat::TDMSat> dm;
    int proximaSessao = 5001;
    QString roteiro_, chamadas_;
    int versao_ = 0;
};

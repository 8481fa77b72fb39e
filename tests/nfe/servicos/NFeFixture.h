#pragma once
#include "core/Sessao.h"
#include "nfe/ServicoNFe.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <memory>

// A fresh database with company 1 in PA (first NF-e number 100, series 1 in both settings,
// default carrier 3), recipients 9 (PA, a CPF typed with dots and hyphen) and 10 (SP, a
// CNPJ), carrier 3 and products 1 CAFE and 2 ACUCAR.
class NFeFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { conn.reset(); }

    std::unique_ptr<qelt::data::TConnection> Conecta();
    QVariant Sql(const QString& sql, const QVariantMap& params = {});
    void Exec(const QString& sql, const QVariantMap& params = {});
    // A stored note of recipient 9 with one item of product 1 (2 × 10.00).
    qelt::nfe::TLinhaNFe NotaComItem(qelt::nfe::TServicoNFe& s);

    qelt::test::TempDatabase db;
    std::unique_ptr<qelt::data::TConnection> conn;
    qelt::core::TSessao sessao;
};

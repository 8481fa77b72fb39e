#pragma once
#include "core/Sessao.h"
#include "orders/OrdemServico.h"
#include "platform/data/Connection.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <memory>

// A fresh database with a session (company 1, user 7): customers 20 JOAO DA SILVA and
// 21 MARIA JOSE, attendant 3 ANA, technician 30 PEDRO; products 1 PARAFUSO (part, bar code
// 7891000100103, 100.00, stock 10), 2 MAO DE OBRA (service, 50.00), 3 FILTRO (part, 20.00,
// stock 10), 4 CAMISA (grade: 41 "M" with 5, 45.00), 5 KIT (made of 2 PARAFUSO, stock 0).
class OrdemFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { conn.reset(); }

    QVariant Sql(const QString& sql, const QVariantMap& params = {});
    void Exec(const QString& sql, const QVariantMap& params = {});
    double Estoque(int produto) {
        return Sql("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = :C", {{"C", produto}}).toDouble();
    }
    double Grade(int grade) {
        return Sql("SELECT QTD FROM PRODUTO_GRADE WHERE CODIGO = :C", {{"C", grade}}).toDouble();
    }
    QVariant Campo(int ordem, const QString& coluna);
    // A saved order of customer 20; returns its number.
    int NovaOrdem(qelt::orders::TTipoOrdem tipo = qelt::orders::TTipoOrdem::Servico);
    // A line of `qtd` of the product, saved; returns its key.
    int Linha(int ordem, int produto, double qtd,
              qelt::orders::TTipoOrdem tipo = qelt::orders::TTipoOrdem::Servico);

    qelt::test::TempDatabase db;
    std::unique_ptr<qelt::data::TConnection> conn;
    qelt::core::TSessao sessao;
};

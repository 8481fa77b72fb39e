#pragma once
#include "core/servicos/ServicoFixture.h"
#include "pos/venda/ServicoVenda.h"

// Company 1 with its sale parameters and this terminal ("CAIXA01", a cash terminal), the
// walk-in customer 1 and the user's seller 7, and a small shelf:
//  10 ARROZ 5KG   bar code 7891000000101, 12.50, stock 20, wholesale 3 at 11.00
//  11 FEIJAO      bar code 7891000000118, 8.00, stock 2, maximum discount 10 %
//  12 SACOLA      a service, 0.10, stock 0
//  13 CESTA       a kit of 2 x 10 and 1 x 11, 30.00, stock 0
//  14 CAMISA      by size/colour: rows 140 P (1 in stock) and 141 M (5), 40.00
//  15 QUEIJO KG   weighed, scale prefix 2000123, 45.90 per kg
//  16 PARADO      stock 0
class VendaFixture : public ServicoFixture {
protected:
    void SetUp() override;
    qelt::pos::TServicoVenda Servico(qelt::pos::TPoliticaVenda politica = {});
    qelt::pos::TProdutoVenda Produto(const QString& numero, double q = 1);
    // Adds an item of the product found by the number at its price for the quantity.
    int Adiciona(qelt::pos::TServicoVenda& s, int venda, const QString& numero, double q = 1, int grade = -1);
    double N(const QString& sql) { return Sql(sql).toDouble(); }
    double Estoque(int produto);
    int Linhas(const QString& tabela);
};

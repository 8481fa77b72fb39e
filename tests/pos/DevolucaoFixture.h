#pragma once
#include "VendaFixture.h"

// The shop of VendaFixture with what the upgrade adds at start (the exchange table and
// the customers' credit), customers 2 JOAO SILVA (credit 20,00), 3 inactive and 4 a
// supplier only, seller 7 ANA, and finished sale 500 of customer 2 paid 50,00 cash with
// 5,00 change: item 5001 3 x ARROZ (10) total 27,00 with 1 returned by finalised return 90
// yesterday, and item
// 5002 2 x CAMISA (14) size M (141) total 80,00.
class DevolucaoFixture : public VendaFixture {
protected:
    void SetUp() override;
    void Pessoa(int codigo, const QString& razao, const QString& fantasia, const char* ativo, const char* cli,
                double credito = 0);
    void Receber(int codigo, double valor, double recebido = 0, double juros = 0);
};

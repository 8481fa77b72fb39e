/*
 * Builds the data the return tests share: refund settings, customers, an open till, one finished
 * sale and one earlier return. SetUp inserts all of it after the base shop, and its amounts depend
 * on each other. Receivables are left out, so a test that needs them calls Receber itself.
 */
#include "DevolucaoFixture.h"

void DevolucaoFixture::SetUp() {
    VendaFixture::SetUp();
    Exec("UPDATE EMPRESA SET ID_CAIXA_GERAL = 50, COD_FPG_DINHEIRO = 5, ID_PLANO_CONTA_DEVOLUCAO = 40 WHERE "
         "CODIGO = 1");
    Pessoa(2, "JOAO SILVA", "MERCEARIA DO JOAO", "S", "S", 20);
    Pessoa(3, "PEDRO SILVA", "", "N", "S");
    Pessoa(4, "SILVA FORNECEDOR", "", "S", "N");
    Exec("INSERT INTO VENDEDORES (CODIGO, NOME) VALUES (7, 'ANA')");
    // the user's open till, which a cash refund pays out from
    Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, SITUACAO, ID_USUARIO, LOTE) VALUES (3, 'CAIXA 02', 'A', 1, "
         "77)");
    // Cash kept is 50 - 5 = 45, the ceiling the refund tests run into. The total 107 is 27 + 80
    // from the two items.
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, FKEMPRESA, DATA_EMISSAO, ID_CLIENTE, FK_VENDEDOR, SITUACAO, "
         "DINHEIRO, TROCO, TOTAL) VALUES (500, 1, CURRENT_DATE, 2, 7, 'F', 50, 5, 107)");
    // The net unit price is 27 / 3 = 9, not 10. The 1 already returned must agree with return 90
    // below.
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, VALOR_ITEM, VDESCONTO, "
         "TOTAL, QTD_DEVOLVIDA, SITUACAO) VALUES (5001, 500, 1, 10, 3, 10, 30, 3, 27, 1, 'F')");
    Exec(
        "INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, VALOR_ITEM, VDESCONTO, "
        "TOTAL, QTD_DEVOLVIDA, FK_GRADE, SITUACAO) VALUES (5002, 500, 2, 14, 2, 40, 80, 0, 80, 0, 141, 'F')");
    // Code 90 makes the next return 91, which tests look up by number.
    Exec(
        "INSERT INTO DEVOLUCAO_MASTER (CODIGO, FK_VENDA, FK_CLIENTE, DATA, SITUACAO, FKEMPRESA, FK_VENDEDOR, "
        "TIPO_DEVOLUCAO, TOTAL) VALUES (90, 500, 2, CURRENT_DATE - 1, 'F', 1, 7, 'TROCA MERCADORIA', 9)");
    Exec(
        "INSERT INTO DEVOLUCAO_DETALHE (CODIGO, FK_DEVOLUCAO, ITEM, FK_PRODUTO, FK_DEVOLUCAO_ITEM, "
        "FK_VENDAS_DETALHE, QTD_VENDIDA, QTD, PRECO, TOTAL) VALUES (900, 90, 1, 10, 5001, 5001, 3, 1, 9, 9)");
}

void DevolucaoFixture::Pessoa(int codigo, const QString& razao, const QString& fantasia, const char* ativo,
                              const char* cli, double credito) {
    Exec(QStringLiteral(
             "INSERT INTO PESSOA (CODIGO, RAZAO, FANTASIA, ATIVO, CLI, CREDITO, IE, ENDERECO, NUMERO, "
             "BAIRRO, FONE1, CELULAR1) VALUES (%1, '%2', '%3', '%4', '%5', %6, 'ISENTO', 'RUA A', '1', "
             "'CENTRO', '9133330000', '91999990000')")
             .arg(codigo)
             .arg(razao, fantasia, QLatin1String(ativo), QLatin1String(cli))
             .arg(credito));
}

// Interest is written before the amount received in the statement, the reverse of the parameters.
// Receber(2, 100, 0, 4) leaves 100 + 4 - 0 = 104 open.
void DevolucaoFixture::Receber(int codigo, double valor, double recebido, double juros) {
    Exec(QStringLiteral(
             "INSERT INTO CRECEBER (CODIGO, FK_VENDA, VALOR, JUROS, DESCONTO, VRECEBIDO, VL_RESTANTE) "
             "VALUES (%1, 500, %2, %3, 0, %4, %5)")
             .arg(codigo)
             .arg(valor)
             .arg(juros)
             .arg(recebido)
             .arg(valor + juros - recebido));
}

#pragma once
#include <QString>
#include <QVariantMap>
#include <functional>

// The rows both order fixtures start from: company 1 (OFICINA), customers 20 JOAO DA SILVA
// and 21 MARIA JOSE, technician 30 PEDRO, attendants 3 ANA (active) and 4 BIA; products
// 1 PARAFUSO (part, bar code 7891000100103, 100.00, stock 10), 2 MAO DE OBRA (service,
// 50.00), 3 FILTRO (part, 20.00, stock 10), 4 CAMISA (grade 41 "M" with 5, 45.00),
// 5 KIT (made of 2 PARAFUSO).
inline void SemeiaOrdens(const std::function<void(const QString&, const QVariantMap&)>& executa) {
    const auto exec = [&](const QString& sql) { executa(sql, {}); };
    exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, RAZAO, UF, PESQUISA_POR_PARTE) VALUES (1, 'OFICINA', "
         "'OFICINA LTDA', 'PA', 'N')");
    exec("INSERT INTO PESSOA (CODIGO, RAZAO, FANTASIA, UF, CLI, ATIVO, CNPJ, CELULAR1) VALUES (20, 'JOAO DA "
         "SILVA', "
         "'JOAO', 'PA', 'S', 'S', '111.111.111-11', '91999990000')");
    exec("INSERT INTO PESSOA (CODIGO, RAZAO, FANTASIA, UF, CLI, ATIVO) VALUES (21, 'MARIA JOSE', 'MARIA', "
         "'PA', 'S', "
         "'S')");
    exec("INSERT INTO PESSOA (CODIGO, RAZAO, FANTASIA, UF, TECNICO, ATIVO) VALUES (30, 'PEDRO TECNICO', "
         "'PEDRO', "
         "'PA', 'S', 'S')");
    exec("INSERT INTO VENDEDORES (CODIGO, NOME, ATIVO) VALUES (3, 'ANA', 'S')");
    exec("INSERT INTO VENDEDORES (CODIGO, NOME, ATIVO) VALUES (4, 'BIA', 'N')");
    const char* produtos[] = {"(1, 1, 'S', 'PARAFUSO', '7891000100103', 100, 10, 'N', 'N', 'N')",
                              "(2, 1, 'S', 'MAO DE OBRA', '2000000000022', 50, 0, 'S', 'N', 'N')",
                              "(3, 1, 'S', 'FILTRO', '2000000000039', 20, 10, 'N', 'N', 'N')",
                              "(4, 1, 'S', 'CAMISA', '2000000000046', 40, 10, 'N', 'S', 'N')",
                              "(5, 1, 'S', 'KIT', '2000000000053', 30, 0, 'N', 'N', 'S')"};
    for (const char* p : produtos)
        exec(QStringLiteral(
                 "INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, CODBARRA, PR_VENDA, QTD_ATUAL, "
                 "SERVICO, GRADE, COMPOSICAO) VALUES ") +
             QLatin1String(p));
    exec("INSERT INTO PRODUTO_GRADE (CODIGO, FK_PRODUTO, DESCRICAO, QTD, PRECO) VALUES (41, 4, 'M', 5, 45)");
    exec("INSERT INTO PRODUTO_COMPOSICAO (FK_PRODUTO, ID_PRODUTO, QUANTIDADE) VALUES (5, 1, 2)");
}

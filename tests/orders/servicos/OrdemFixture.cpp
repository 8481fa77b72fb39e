#include "OrdemFixture.h"

#include "platform/data/Query.h"

using namespace qelt;

void OrdemFixture::SetUp() {
    static int n = 0;
    conn = std::make_unique<data::TConnection>("ordem" + QString::number(++n));
    conn->SetParams({"SYSDBA", "masterkey", "", "", db.Path()});
    conn->Open();
    sessao.Conexao = conn.get();
    sessao.Empresa = 1;
    sessao.Usuario = 7;
    Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, RAZAO, UF, PESQUISA_POR_PARTE) VALUES (1, 'OFICINA', "
         "'OFICINA LTDA', 'PA', 'N')");
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, FANTASIA, UF, CLI, ATIVO, CNPJ, CELULAR1) VALUES (20, 'JOAO DA SILVA', "
         "'JOAO', 'PA', 'S', 'S', '111.111.111-11', '91999990000')");
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, FANTASIA, UF, CLI, ATIVO) VALUES (21, 'MARIA JOSE', 'MARIA', 'PA', 'S', "
         "'S')");
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, FANTASIA, UF, TECNICO, ATIVO) VALUES (30, 'PEDRO TECNICO', 'PEDRO', "
         "'PA', 'S', 'S')");
    Exec("INSERT INTO VENDEDORES (CODIGO, NOME, ATIVO) VALUES (3, 'ANA', 'S')");
    Exec("INSERT INTO VENDEDORES (CODIGO, NOME, ATIVO) VALUES (4, 'BIA', 'N')");
    const char* produtos[] = {"(1, 1, 'S', 'PARAFUSO', '7891000100103', 100, 10, 'N', 'N', 'N')",
                              "(2, 1, 'S', 'MAO DE OBRA', '2000000000022', 50, 0, 'S', 'N', 'N')",
                              "(3, 1, 'S', 'FILTRO', '2000000000039', 20, 10, 'N', 'N', 'N')",
                              "(4, 1, 'S', 'CAMISA', '2000000000046', 40, 10, 'N', 'S', 'N')",
                              "(5, 1, 'S', 'KIT', '2000000000053', 30, 0, 'N', 'N', 'S')"};
    for (const char* p : produtos)
        Exec(QStringLiteral("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, CODBARRA, PR_VENDA, QTD_ATUAL, "
                            "SERVICO, GRADE, COMPOSICAO) VALUES ") +
             QLatin1String(p));
    Exec("INSERT INTO PRODUTO_GRADE (CODIGO, FK_PRODUTO, DESCRICAO, QTD, PRECO) VALUES (41, 4, 'M', 5, 45)");
    Exec("INSERT INTO PRODUTO_COMPOSICAO (FK_PRODUTO, ID_PRODUTO, QUANTIDADE) VALUES (5, 1, 2)");
}

QVariant OrdemFixture::Sql(const QString& sql, const QVariantMap& params) {
    return data::ExecScalar(*conn, sql, params);
}

void OrdemFixture::Exec(const QString& sql, const QVariantMap& params) {
    data::ExecStatement(*conn, sql, params);
}

QVariant OrdemFixture::Campo(int ordem, const QString& coluna) {
    return orders::TServicoOrdemServico(sessao).Ordem(ordem).value(coluna);
}

int OrdemFixture::NovaOrdem(orders::TTipoOrdem tipo) {
    orders::TServicoOrdemServico s(sessao, tipo);
    auto o = s.NovaOrdem();
    o["FK_CLIENTE"] = 20;
    o["NOME"] = "JOAO DA SILVA";
    return s.Grava(o);
}

int OrdemFixture::Linha(int ordem, int produto, double qtd, orders::TTipoOrdem tipo) {
    orders::TServicoOrdemServico s(sessao, tipo);
    auto l = s.NovaLinha(ordem, "P");
    l["QTD"] = qtd;
    s.AplicaProduto(l, produto);
    return s.GravaLinha(l);
}

/*
 * Opens a connection to the test's own database, points the session at it and inserts the rows the
 * note service works with. SetUp must connect before its first Exec, because Sql and Exec both run
 * on conn; derived fixtures then adjust these rows with their own updates.
 */
#include "NFeFixture.h"

using namespace qelt;

// The counter gives each connection its own name within the process (nfe1, nfe2), so a test can
// hold a second one to the same database beside conn. The caller owns the result.
std::unique_ptr<data::TConnection> NFeFixture::Conecta() {
    static int n = 0;
    auto c = std::make_unique<data::TConnection>("nfe" + QString::number(++n));
    c->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
    c->Open();
    return c;
}

void NFeFixture::SetUp() {
    conn = Conecta();
    // The session gets a plain pointer while conn keeps ownership, so the session is usable until
    // TearDown resets conn.
    sessao.Conexao = conn.get();
    sessao.Empresa = 1;
    sessao.Usuario = 7;
    Exec(
        "INSERT INTO EMPRESA (CODIGO, FANTASIA, UF, N_INICIAL_NFE, USAR_NUMERO_INICIAL, NFE_SERIE, OBSFISCO, "
        "PUXA_CFOP_PRODUTO) VALUES (1, 'LOJA', 'PA', 100, 'N', 1, 'OBS DA EMPRESA', 'N')");
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, SERIE_NFE, TRANSPORTADOR_PADRAO) VALUES (1, 1, 3)");
    // The code doubles as its description, 5102 being stored with '5102'.
    for (int cfop : {5102, 6102, 6108, 5405, 5656, 5929, 1202, 2202, 1411, 2411, 5411, 6411})
        Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, ATIVO) VALUES (:C, :D, 'S')",
             {{"C", cfop}, {"D", QString::number(cfop)}});
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, UF, CNPJ, CLI, IE, ENDERECO, NUMERO, BAIRRO) VALUES (9, 'JOAO', "
         "'PA', '123.456.789-01', 'S', '', 'RUA A', '1', 'CENTRO')");
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, UF, CNPJ, CLI, IE, ENDERECO, NUMERO, BAIRRO) VALUES (10, "
         "'ATACADO PAULISTA', 'SP', '12.345.678/0001-95', 'S', '1', 'RUA B', '2', 'SE')");
    Exec("INSERT INTO TRANSPORTADORA (CODIGO, NOME, PLACA, UFPLACA, RNTC, ATIVO) VALUES (3, 'TRANSPORTES', "
         "'ABC1D23', 'PA', '12345678', 'S')");
    // both sold to other states too: their interstate situation registered
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, PR_VENDA, UNIDADE, CST_EXTERNO, "
         "CSOSN_EXTERNO) "
         "VALUES (1, 1, 'S', 'CAFE', 10, 'UN', '000', '102')");
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, PR_VENDA, UNIDADE, CST_EXTERNO, "
         "CSOSN_EXTERNO) "
         "VALUES (2, 1, 'S', 'ACUCAR', 3, 'KG', '000', '102')");
}

// For statements that yield one value; params bind by name, as :N does from the key N.
QVariant NFeFixture::Sql(const QString& sql, const QVariantMap& params) {
    return data::ExecScalar(*conn, sql, params);
}

void NFeFixture::Exec(const QString& sql, const QVariantMap& params) {
    data::ExecStatement(*conn, sql, params);
}

// The item is given quantity and price but no total or tax columns; nota is the same row
// InsereItem worked on.
nfe::TLinhaNFe NFeFixture::NotaComItem(nfe::TServicoNFe& s) {
    auto nota = s.NovaNota(nfe::TOrigemNFe::Lista);
    nota.Set("ID_CLIENTE", 9);
    nfe::TLinhaNFe item;
    item.Set("ID_PRODUTO", 1);
    item.Set("DESCRICAO", "CAFE");
    item.Set("QTD", 2);
    item.Set("PRECO", 10.0);
    s.InsereItem(nota, item);
    return nota;
}

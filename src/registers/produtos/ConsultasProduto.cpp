/*
 * Holds the SQL of the product register and puts it on datasets passed in by the caller. The
 * Prepara functions only set text, leaving parameters and opening to the caller, while the Reabre
 * functions and AbreEtiqueta also open the dataset. No state is kept between calls.
 */
#include "registers/produtos/ConsultasProduto.h"

namespace qelt::registers {

namespace {
// Closing first drops the rows of the earlier text, so the list is read again even if it was
// already open.
void ReabreComTexto(data::TQuery& q, const QString& texto) {
    q.Close();
    q.SetSQL(texto);
    q.Open();
}
} // namespace

// The LEFT JOIN keeps a product whose group is missing, with GRUPO_SL null. Because the text reads
// two tables, UpdateTableName says which one receives the changes.
void TConsultasProduto::PreparaProduto(data::TQuery& q) {
    q.SetSQL("SELECT P.*, G.DESCRICAO AS GRUPO_SL FROM PRODUTO P LEFT JOIN GRUPO G ON G.CODIGO = P.GRUPO "
             "WHERE P.CODIGO = :ID");
    q.UpdateTableName = "PRODUTO";
}

void TConsultasProduto::PreparaGrade(data::TQuery& q) {
    q.SetSQL("SELECT * FROM PRODUTO_GRADE WHERE FK_PRODUTO = :CODIGO ORDER BY 1");
}

void TConsultasProduto::PreparaComposicao(data::TQuery& q) {
    q.SetSQL("SELECT * FROM PRODUTO_COMPOSICAO WHERE FK_PRODUTO = :CODIGO ORDER BY ID_PRODUTO");
}

void TConsultasProduto::PreparaSerial(data::TQuery& q) {
    q.SetSQL("SELECT * FROM PRODUTO_SERIAL WHERE ID_PRODUTO = :CODIGO ORDER BY CODIGO");
}

void TConsultasProduto::PreparaProdutos(data::TQuery& q) {
    q.SetSQL(
        "SELECT P.CODIGO, P.DESCRICAO, P.PR_CUSTO, P.PR_VENDA, G.DESCRICAO AS GRUPO, M.DESCRICAO AS MARCA "
        "FROM PRODUTO P LEFT JOIN GRUPO G ON G.CODIGO = P.GRUPO LEFT JOIN MARCA M ON M.CODIGO = P.FK_MARCA "
        "ORDER BY P.DESCRICAO");
}

void TConsultasProduto::PreparaCSTPisCofins(data::TQuery& q) {
    q.SetSQL("SELECT * FROM CTS_PIS_COFINS ORDER BY CODIGO");
}

void TConsultasProduto::PreparaCSTIPI(data::TQuery& q) {
    q.SetSQL("SELECT * FROM CST_IPI ORDER BY CODIGO");
}

void TConsultasProduto::PreparaNCM(data::TQuery& q) {
    q.SetSQL("SELECT CODIGO, DESCRICAO FROM IBPT WHERE CHAR_LENGTH(CODIGO) = 8 ORDER BY CODIGO");
}

// :NCM is matched with LIKE, so the caller supplies any wildcard: "2203%" takes each NCM that
// starts with 2203.
void TConsultasProduto::PreparaCEST(data::TQuery& q) {
    q.SetSQL("SELECT CEST, DESCRICAO FROM CEST WHERE NCM LIKE :NCM ORDER BY CODIGO");
}

void TConsultasProduto::ReabreMarcas(data::TQuery& q) {
    ReabreComTexto(q, "select * from Marca /*where*/");
}

void TConsultasProduto::ReabrePrincipios(data::TQuery& q) {
    ReabreComTexto(q, " select * from principio_ativo /*where*/ order by descricao");
}

void TConsultasProduto::ReabreUnidades(data::TQuery& q) {
    ReabreComTexto(q, "select * from unidade /*where*/");
}

// Unlike the Prepara functions, it sets the connection, binds the code and opens. An unknown code
// opens an empty dataset.
void TConsultasProduto::AbreEtiqueta(data::TQuery& q, data::TConnection& conexao, int codigo) {
    q.SetConnection(&conexao);
    q.SetSQL(
        "SELECT P.*, G.DESCRICAO AS GRUPO_SL, M.DESCRICAO AS MARCA_SL FROM PRODUTO P LEFT JOIN GRUPO G ON "
        "G.CODIGO = P.GRUPO LEFT JOIN MARCA M ON M.CODIGO = P.FK_MARCA WHERE P.CODIGO = :CODIGO");
    q.ParamByName("CODIGO").SetAsInteger(codigo);
    q.Open();
}

} // namespace qelt::registers

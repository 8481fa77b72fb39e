/*
 * Builds the stock history of one product or of all, as a single list of entries and exits drawn
 * from purchases, sales, returns, adjustments, fiscal notes and service orders. A table of SQL
 * fragments describes each kind of movement; a builder turns every row into a SELECT with the same
 * columns and joins them with UNION ALL. The opening method then binds the period and the product
 * range once, for the whole union.
 */
#include "reports/ServicoHistoricoProduto.h"

namespace qelt::reports {

namespace {

// One kind of movement. Apart from the label, the fields are pieces of SQL pasted into the SELECT,
// so "0" is a constant quantity and a column must use an alias that De defines.
struct TMovimento {
    const char* Tipo;
    const char* Produto; // the product column
    const char* De;      // the tables
    const char* Condicao;
    const char* Data;
    const char* Numero;
    const char* Entrada;
    const char* Saida;
};

const char* const kCompra = "COMPRA_ITENS I JOIN COMPRA M ON M.ID = I.FK_COMPRA";
const char* const kVenda = "VENDAS_DETALHE I JOIN VENDAS_MASTER M ON M.CODIGO = I.FKVENDA";
const char* const kComposicao =
    "VENDAS_COMPOSICAO C JOIN VENDAS_DETALHE I ON I.CODIGO = C.FK_VENDA_DETALHE JOIN "
    "VENDAS_MASTER M ON M.CODIGO = I.FKVENDA";
const char* const kDevolucao = "DEVOLUCAO_DETALHE I JOIN DEVOLUCAO_MASTER M ON M.CODIGO = I.FK_DEVOLUCAO";
const char* const kDevolucaoCompra =
    "DEVOLUCAO_COMPRA_D I JOIN DEVOLUCA_COMPRA_M M ON M.CODIGO = I.FK_DEVOLUCAO_COMPRA_M";
const char* const kNFe = "NFE_DETALHE I JOIN NFE_MASTER M ON M.CODIGO = I.FKNFE";
const char* const kOS = "OS_DETALHE I JOIN OS_MASTER M ON M.CODIGO = I.FK_OS_MASTER";

// A cancelled sale or purchase shows its quantity on both sides, so 5 units give 5 in and 5 out
// and net to zero. The normal and the cancelled row test opposite values of the same status, so a
// document falls under one of them. Sale items with OS filled in are left out of the sale rows.
const TMovimento kMovimentos[] = {
    {"COMPRA", "I.FK_PRODUTO", kCompra, "M.STATUS = 'F'", "M.DTENTRADA", "M.ID", "I.QTD", "0"},
    {"CANCELAMENTO DE COMPRA", "I.FK_PRODUTO", kCompra, "M.STATUS = 'C'", "M.DTENTRADA", "M.ID", "I.QTD",
     "I.QTD"},
    {"VENDA", "I.ID_PRODUTO", kVenda, "M.SITUACAO <> 'C' AND COALESCE(I.OS, '') = ''", "M.DATA_EMISSAO",
     "M.CODIGO", "0", "I.QTD"},
    {"CANCELAMENTO DE VENDA", "I.ID_PRODUTO", kVenda, "M.SITUACAO = 'C' AND COALESCE(I.OS, '') = ''",
     "M.DATA_EMISSAO", "M.CODIGO", "I.QTD", "I.QTD"},
    {"VENDA COMPOSIÇÃO", "C.ID_PRODUTO", kComposicao, "M.SITUACAO <> 'C'", "M.DATA_EMISSAO", "M.CODIGO", "0",
     "C.QTD"},
    {"CANCELMANETO VENDA COMPOSIÇÃO", "C.ID_PRODUTO", kComposicao, "M.SITUACAO = 'C'", "M.DATA_EMISSAO",
     "M.CODIGO", "C.QTD", "C.QTD"},
    {"CANCELAMENTO DEVOLUÇÃO DE VENDA", "I.FK_PRODUTO", kDevolucao, "M.SITUACAO = 'C'", "M.DATA", "M.CODIGO",
     "0", "I.QTD"},
    {"DEVOLUÇÃO DE VENDA", "I.FK_PRODUTO", kDevolucao, "COALESCE(M.SITUACAO, '') <> 'C'", "M.DATA",
     "M.CODIGO", "I.QTD", "0"},
    {"DEVOLUÇÃO DE COMPRA", "I.ID_PRODUTO", kDevolucaoCompra, "COALESCE(M.SITUACAO, '') <> 'C'", "M.DATA",
     "M.CODIGO", "0", "I.QTD_DEVOLVIDA"},
    {"CANCELAMENTO DEVOLUÇÃO DE COMPRA", "I.ID_PRODUTO", kDevolucaoCompra, "M.SITUACAO = 'C'", "M.DATA",
     "M.CODIGO", "I.QTD_DEVOLVIDA", "0"},
    {"ACERTO ESTOQUE - SAÍDA", "M.FKPRODUTO", "ACERTA_ESTOQUE M", "M.E_S = 'S'", "M.DATA", "M.CODIGO", "0",
     "M.QTD_A"},
    {"ACERTO ESTOQUE - ENTRADA", "M.FKPRODUTO", "ACERTA_ESTOQUE M", "M.E_S = 'E'", "M.DATA", "M.CODIGO",
     "M.QTD_A", "0"},
    {"NFE - ENTRADA", "I.ID_PRODUTO", kNFe, "M.MOVIMENTO = 'E' AND I.GERA_ES = 'S'", "M.DATA_EMISSAO",
     "M.NUMERO", "I.QTD", "0"},
    {"NFE - SAÍDA", "I.ID_PRODUTO", kNFe, "M.MOVIMENTO = 'S' AND I.GERA_ES = 'S'", "M.DATA_EMISSAO",
     "M.NUMERO", "0", "I.QTD"},
    {"OS", "I.FK_PRODUTO", kOS, "M.SITUACAO = 'F'", "M.DATA_INICIO", "M.CODIGO", "I.QTD", "0"},
    {"CANCELAMENTO OS", "I.FK_PRODUTO", kOS, "M.SITUACAO = 'C'", "M.DATA_INICIO", "M.CODIGO", "I.QTD",
     "I.QTD"},
};

// The casts give every branch the same column types. A label must fit 40 characters and hold no
// apostrophe, as it is pasted between quotes. The single arg call fills all places at once, in the
// order %1 to %8, which isn't the order of the struct's fields.
QString SqlHistoricoProduto() {
    QStringList partes;
    for (const TMovimento& m : kMovimentos)
        partes << QString::fromUtf8(
                      "SELECT CAST('%1' AS VARCHAR(40)) AS TIPO, PRO.CODIGO, PRO.DESCRICAO, "
                      "CAST(%2 AS DATE) AS DATA, CAST(%3 AS INTEGER) AS NUMERO, "
                      "CAST(COALESCE(%4, 0) AS NUMERIC(18,3)) AS QTDRENTRADA, "
                      "CAST(COALESCE(%5, 0) AS NUMERIC(18,3)) AS QTDRSAIDA FROM %6 JOIN PRODUTO PRO ON "
                      "PRO.CODIGO = %7 WHERE %8")
                      .arg(QString::fromUtf8(m.Tipo), QString::fromLatin1(m.Data),
                           QString::fromLatin1(m.Numero), QString::fromLatin1(m.Entrada),
                           QString::fromLatin1(m.Saida), QString::fromLatin1(m.De),
                           QString::fromLatin1(m.Produto), QString::fromLatin1(m.Condicao));
    // Filtering outside the union lets one pair of dates and one pair of codes serve every branch,
    // through the names DATA and CODIGO. DATA is already cast to a plain date, so a time of day
    // can't push the last day out of the range.
    return "SELECT * FROM (" + partes.join(" UNION ALL ") +
           ") WHERE DATA BETWEEN :DATA1 AND :DATA2 AND CODIGO BETWEEN :COD1 AND :COD2 ORDER BY CODIGO, DATA, "
           "TIPO";
}

} // namespace

void TServicoHistoricoProduto::Abre(const TFiltroRelatorio& f, data::TQuery& q) const {
    const auto [de, ate] = f.Periodo({1000, 1, 1}, {9999, 12, 31});
    const int produto = f.Chave("PRODUTO");
    TCondicoes c;
    c.Valor("DATA1", de);
    c.Valor("DATA2", ate);
    // A chosen product makes both ends equal, so 42 gives 42 to 42; without one the range is 0 to
    // 1000000.
    c.Valor("COD1", produto ? produto : 0);
    c.Valor("COD2", produto ? produto : 1000000);
    q.SetConnection(&sessao_.Banco());
    c.Abre(q, SqlHistoricoProduto());
}

} // namespace qelt::reports

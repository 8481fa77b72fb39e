/*
 * Builds and opens the product reports: each method gathers conditions and values in a TCondicoes,
 * points the caller's query at the session's database and hands both to Abre with one of the SQL
 * texts. The grouping and the sums are done by the database, so the column order of each text
 * matters to the code that sorts by position. The two stock views share one union of fiscal
 * movements, so the detailed and the summed report rest on the same rows.
 */
#include "reports/ServicoProdutos.h"

namespace qelt::reports {

namespace {

// AbreRanking sorts by position here: 2 is the description, 3 the quantity, 4 the value. An item
// whose sale is not found, or whose SITUACAO is null, drops out too, because the NOT IN test is
// then unknown rather than true.
const char* const kSqlMaisVendidos = "SELECT FIRST (:QTD) VD.ID_PRODUTO, PRO.DESCRICAO, SUM(VD.QTD) QTD, "
                                     "SUM(VD.TOTAL) TOTAL FROM VENDAS_DETALHE VD "
                                     "LEFT JOIN PRODUTO PRO ON PRO.CODIGO = VD.ID_PRODUTO LEFT JOIN "
                                     "VENDAS_MASTER VM ON VM.CODIGO = VD.FKVENDA "
                                     "WHERE NOT VM.SITUACAO IN ('C', 'A') /*where*/ GROUP BY 1, 2 /*ordem*/";

// The least sold start from the products: one that sold nothing in the period is the least sold.
const char* const kSqlMenosVendidos =
    "SELECT FIRST (:QTD) PRO.CODIGO AS ID_PRODUTO, PRO.DESCRICAO, COALESCE(S.QTD, 0) QTD, "
    "COALESCE(S.TOTAL, 0) TOTAL FROM PRODUTO PRO LEFT JOIN (SELECT VD.ID_PRODUTO, SUM(VD.QTD) QTD, "
    "SUM(VD.TOTAL) TOTAL FROM VENDAS_DETALHE VD JOIN VENDAS_MASTER VM ON VM.CODIGO = VD.FKVENDA "
    "WHERE NOT VM.SITUACAO IN ('C', 'A') /*where*/ GROUP BY 1) S ON S.ID_PRODUTO = PRO.CODIGO "
    "WHERE COALESCE(PRO.ATIVO, 'S') = 'S' AND COALESCE(PRO.SERVICO, 'N') <> 'S' /*ordem*/";

// The outer SELECT exists so that LUCRO can be computed from the names CUSTO and VENDAS; it is
// column 6, which AbreRanking sorts by. The period goes inside, before the grouping, so it limits
// the rows that are summed. MAX(PR_CUSTO) only satisfies the GROUP BY: a product has one cost, the
// one now in its record.
const char* const kSqlLucrativos =
    "SELECT FIRST (:QTD) ID_PRODUTO, DESCRICAO, QTD, CUSTO, VENDAS, (VENDAS - CUSTO) LUCRO FROM (SELECT "
    "VD.ID_PRODUTO, "
    "PRO.DESCRICAO, SUM(VD.QTD) QTD, (MAX(PRO.PR_CUSTO) * SUM(VD.QTD)) CUSTO, (SUM(VD.QTD) * AVG(VD.PRECO)) "
    "VENDAS "
    "FROM VENDAS_DETALHE VD LEFT JOIN PRODUTO PRO ON PRO.CODIGO = VD.ID_PRODUTO LEFT JOIN VENDAS_MASTER VM "
    "ON "
    "VM.CODIGO = VD.FKVENDA WHERE NOT VM.SITUACAO IN ('C', 'A') /*where*/ GROUP BY 1, 2) /*ordem*/";

// Both dates are included, and a product with no DATA_PRECO does not appear.
const char* const kSqlPrecoAlterado = "SELECT CODIGO, DESCRICAO, LOCALIZACAO, PR_VENDA FROM PRODUTO WHERE "
                                      "DATA_PRECO BETWEEN :DATA1 AND :DATA2 AND "
                                      "EMPRESA = :EMPRESA ORDER BY LOCALIZACAO, DESCRICAO";

// Every fiscal movement of the company's products: (product, kind, document, key, date,
// entry, exit).
const char* const kSqlMovimentoFiscal =
    "SELECT CI.FK_PRODUTO, CAST('COMPRA' AS VARCHAR(20)) TIPO, CAST(CO.NR_NOTA AS VARCHAR(20)) NUMERO, "
    "CAST(CO.CHAVE AS VARCHAR(44)) CHAVE, CO.DTENTRADA, COALESCE(CI.E_MEDIO, 0) QTDE, CAST(0 AS "
    "NUMERIC(18,4)) QTDS "
    "FROM COMPRA_ITENS CI JOIN COMPRA CO ON CO.ID = CI.FK_COMPRA WHERE CO.STATUS = 'F' AND CO.EHFISCAL = 'S' "
    "AND "
    "COALESCE(CI.BLOQUEADO, '') = '' AND CO.EMPRESA = :EMPRESA "
    "UNION ALL SELECT AE.FKPRODUTO, 'AJUSTE ENTRADA', CAST(AE.CODIGO AS VARCHAR(20)), NULL, AE.DATA, "
    "AE.QTD_F, 0 "
    "FROM ACERTA_ESTOQUE AE WHERE AE.E_S = 'E' AND AE.QTD_F > 0 "
    "UNION ALL SELECT AE.FKPRODUTO, 'AJUSTE SAIDA', CAST(AE.CODIGO AS VARCHAR(20)), NULL, AE.DATA, 0, "
    "AE.QTD_F "
    "FROM ACERTA_ESTOQUE AE WHERE AE.E_S = 'S' AND AE.QTD_F > 0 "
    "UNION ALL SELECT ND.ID_PRODUTO, 'NFCE/SAT', CAST(NM.NUMERO AS VARCHAR(20)), NM.CHAVE, NM.DATA_EMISSAO, "
    "0, ND.QTD "
    "FROM NFCE_DETALHE ND JOIN NFCE_MASTER NM ON NM.CODIGO = ND.FKVENDA WHERE NM.SITUACAO IN ('T', 'D', 'O') "
    "AND "
    "COALESCE(ND.BLOQUEADO, '') = '' AND NM.FKEMPRESA = :EMPRESA "
    "UNION ALL SELECT ND.ID_PRODUTO, IIF(CF.MOV_ES = 'E', 'NFE ENTRADA', 'NFE SAIDA'), CAST(NM.NUMERO AS "
    "VARCHAR(20)), NM.CHAVE, NM.DATA_EMISSAO, IIF(CF.MOV_ES = 'E', ND.QTD, 0), IIF(CF.MOV_ES = 'S', ND.QTD, "
    "0) "
    "FROM NFE_DETALHE ND JOIN NFE_MASTER NM ON NM.CODIGO = ND.FKNFE JOIN CFOP CF ON CF.CODIGO = ND.CFOP "
    "WHERE NM.SITUACAO IN ('2', '4', '7') AND CF.MOV_ES IN ('E', 'S') AND COALESCE(ND.BLOQUEADO, '') = '' "
    "AND "
    "NM.FKEMPRESA = :EMPRESA";

// Each source row fills ENTRADA or SAIDA and leaves the other at zero, so one grouping gives both
// sums: NF-e items of 100 in and 30 out under the same codes become one row of 100 and 30. UNION
// ALL is needed, as a plain UNION would merge equal items and lose value. The casts in the first
// SELECT set the types for the union. Purchases take the CSOSN from the product, not from the
// item.
const char* const kSqlInventarioCsosn =
    "SELECT TIPO, CST, CSOSN, SUM(ENTRADA) ENTRADA, SUM(SAIDA) SAIDA FROM ("
    "SELECT CAST('NFCE' AS VARCHAR(10)) TIPO, CAST(ND.CST AS VARCHAR(5)) CST, CAST(ND.CSOSN AS VARCHAR(5)) "
    "CSOSN, "
    "CAST(0 AS NUMERIC(18,2)) ENTRADA, ND.TOTAL SAIDA FROM NFCE_DETALHE ND JOIN NFCE_MASTER NM ON NM.CODIGO "
    "= "
    "ND.FKVENDA WHERE NM.SITUACAO = 'T' AND NM.DATA_EMISSAO BETWEEN :DATA1 AND :DATA2 "
    "UNION ALL SELECT 'NFE', ND.CST, ND.CSOSN, IIF(CF.MOV_ES = 'E', ND.TOTAL, 0), IIF(CF.MOV_ES = 'S', "
    "ND.TOTAL, 0) "
    "FROM NFE_DETALHE ND JOIN NFE_MASTER NM ON NM.CODIGO = ND.FKNFE JOIN CFOP CF ON CF.CODIGO = ND.CFOP "
    "WHERE "
    "NM.SITUACAO = '2' AND CF.MOV_ES IN ('E', 'S') AND NM.DATA_EMISSAO BETWEEN :DATA1 AND :DATA2 "
    "UNION ALL SELECT 'COMPRA', CI.CST_ICM, PRO.CSOSN, CI.TOTAL, 0 FROM COMPRA_ITENS CI JOIN COMPRA CO ON "
    "CO.ID = "
    "CI.FK_COMPRA LEFT JOIN PRODUTO PRO ON PRO.CODIGO = CI.FK_PRODUTO WHERE CO.STATUS = 'F' AND CO.DTENTRADA "
    "BETWEEN :DATA1 AND :DATA2) GROUP BY 1, 2, 3 ORDER BY 1, 2, 3";

} // namespace

void TServicoProdutos::AbreRanking(TRanking modo, int quantidade, const TFiltroRelatorio& f,
                                   data::TQuery& q) const {
    TCondicoes c;
    // The condition and its two values are added together, so the SQL never names a date that has
    // no value. For the least sold it falls inside the subquery: a product sold only outside the
    // period stays listed with zero.
    if (f.InformarPeriodo) {
        c.Texto(kWhere, " AND VM.DATA_EMISSAO >= :DATA1 AND VM.DATA_EMISSAO <= :DATA2");
        c.Valor("DATA1", f.Inicio);
        c.Valor("DATA2", f.Fim);
    }
    const bool vendidos = modo == TRanking::MaisVendidos || modo == TRanking::MenosVendidos;
    const bool mais = modo == TRanking::MaisVendidos || modo == TRanking::MaisLucrativos;
    // Any Ordem other than "Valor" ranks by quantity; the profit modes ignore Ordem.
    const QString coluna = vendidos ? (f.Ordem == "Valor" ? "4" : "3") : "6";
    // MaisVendidos by value gives "ORDER BY 4 DESC, 2" and MenosLucrativos gives "ORDER BY 6".
    // FIRST cuts after the sort, so the description decides which of several equal products make
    // the list.
    c.Texto(kOrdem, " ORDER BY " + coluna + (mais ? " DESC" : "") + (vendidos ? ", 2" : ""));
    c.Valor("QTD", quantidade);
    q.SetConnection(&sessao_.Banco());
    // MenosVendidos is tested first because `vendidos` is true for it as well.
    const char* sql = modo == TRanking::MenosVendidos ? kSqlMenosVendidos
                      : vendidos                      ? kSqlMaisVendidos
                                                      : kSqlLucrativos;
    c.Abre(q, QString::fromLatin1(sql));
}

void TServicoProdutos::AbrePrecoAlterado(const TFiltroRelatorio& f, data::TQuery& q) const {
    // The SQL names DATA1 and DATA2 in every case, so both need a value; the limits passed span
    // 1900 to 9999.
    const auto [de, ate] = f.Periodo({1900, 1, 1}, {9999, 12, 31});
    TCondicoes c;
    c.Valor("DATA1", de);
    c.Valor("DATA2", ate);
    c.Valor("EMPRESA", sessao_.Empresa);
    q.SetConnection(&sessao_.Banco());
    c.Abre(q, QString::fromLatin1(kSqlPrecoAlterado));
}

void TServicoProdutos::AbreEstoqueFiscal(const TFiltroRelatorio& f, data::TQuery& q) const {
    TCondicoes c;
    // The product condition acts on the alias M, outside the union, so it is written once and
    // covers all the kinds of movement.
    c.Chave(kWhere, f.Chave("PRODUTO"), " AND M.FK_PRODUTO = :PRODUTO", "PRODUTO");
    c.Valor("EMPRESA", sessao_.Empresa);
    const QString movimento = QString::fromLatin1(kSqlMovimentoFiscal);
    // The column list after M names the columns by position, since the later SELECTs of the union
    // give no names; a new branch must keep that order. "1 = 1" lets the added condition start
    // with AND.
    const QString de = " FROM (" + movimento +
                       ") M (FK_PRODUTO, TIPO, NUMERO, CHAVE, DTENTRADA, QTDE, QTDS) "
                       "LEFT JOIN PRODUTO PRO ON PRO.CODIGO = M.FK_PRODUTO WHERE 1 = 1 /*where*/ ";
    q.SetConnection(&sessao_.Banco());
    // Items of the same product in the same document fall into one row. SALDO is that row's own
    // balance, not a running one.
    if (f.Tipo == "Detalhado") {
        c.Abre(
            q,
            "SELECT M.FK_PRODUTO, PRO.DESCRICAO, M.TIPO, M.NUMERO, M.CHAVE, M.DTENTRADA, SUM(M.QTDE) QTDE, "
            "SUM(M.QTDS) QTDS, SUM(M.QTDE) - SUM(M.QTDS) SALDO" +
                de + "GROUP BY 1, 2, 3, 4, 5, 6 ORDER BY 2, 6");
        return;
    }
    // "Negativo", "Zerado" and "Positivo" narrow the sums
    QString saldo;
    // The test is on sums, so it must be HAVING, not WHERE: 10 in and 12 out gives -2, which is
    // "Negativo". Any other Ordem keeps every product.
    if (f.Ordem == "Negativo")
        saldo = " HAVING SUM(M.QTDE) - SUM(M.QTDS) < 0";
    else if (f.Ordem == "Zerado")
        saldo = " HAVING SUM(M.QTDE) - SUM(M.QTDS) = 0";
    else if (f.Ordem == "Positivo")
        saldo = " HAVING SUM(M.QTDE) - SUM(M.QTDS) > 0";
    c.Abre(q, "SELECT M.FK_PRODUTO, PRO.DESCRICAO, SUM(M.QTDE) QTDE, SUM(M.QTDS) QTDS, SUM(M.QTDE) - "
              "SUM(M.QTDS) SALDO" +
                  de + "GROUP BY 1, 2" + saldo + " ORDER BY 2");
}

// InformarPeriodo is not looked at here: Inicio and Fim are bound as they come, so the caller must
// have filled them.
void TServicoProdutos::AbreInventarioCsosn(const TFiltroRelatorio& f, data::TQuery& q) const {
    TCondicoes c;
    c.Valor("DATA1", f.Inicio);
    c.Valor("DATA2", f.Fim);
    q.SetConnection(&sessao_.Banco());
    c.Abre(q, QString::fromLatin1(kSqlInventarioCsosn));
}

} // namespace qelt::reports

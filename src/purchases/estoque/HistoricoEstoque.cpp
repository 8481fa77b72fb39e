/*
 * Rebuilds stock from the documents that moved it instead of reading a stored quantity. Each
 * document kind is one SELECT giving a product with its quantity in and out; these are joined with
 * UNION ALL and summed as entries minus exits. kFisico and kFiscal feed Movimentos, Saldos, Saldo
 * and Negativos, while kLivro feeds the two inventory book queries. The query builders return SQL
 * together with its parameters and touch no database; only Saldo and Negativos run what they
 * build.
 */
#include "purchases/estoque/HistoricoEstoque.h"

#include "platform/data/Query.h"

#include <QStringList>

namespace qelt::purchases {

namespace {

// One movement source: the SELECT of (PRODUTO, E, S) up to its WHERE, the product column and
// the document date it is filtered by.
struct TFonte {
    // Has to end inside an open WHERE clause, because Une appends " AND ..." straight after it. A
    // GROUP BY or ORDER BY at the end would break the query, and so would an OR at the top level,
    // which the added filters would bind to on one side only.
    const char* Sql;
    // Written with its table alias, as it is pasted into the WHERE of this same SELECT.
    const char* Produto;
    // The date that places the movement in time: the entry date for a purchase, the issue date for
    // a sale, the date of entry for a service order.
    const char* Data;
};

// Pastes string literals together, so the argument must itself be a literal. A null quantity
// becomes 0 and thus cannot turn a whole sum null, and the cast gives the quantities one type
// across the union. The argument may hold a comma: "NULLIF(I.E_MEDIO, 0), I.QTD" makes a three-way
// COALESCE, where E_MEDIO 12 with QTD 1 counts 12, and E_MEDIO 0 with QTD 5 counts 5.
#define QTD(x) "CAST(COALESCE(" x ", 0) AS NUMERIC(18,4))"

// Cancelled documents count nothing (a cancelled purchase, sale or return moved its stock back).
// A sale line tied to a service order is left to the order's own lines; the journal rows an
// NF-e's items wrote ("NF-E <number>...") are left to the note's items, and the rows older
// releases wrote on cancelling a sale ("CANCELAMENTO VENDA <number>") to the sale, left out.
const TFonte kFisico[] = {
    {"SELECT I.FK_PRODUTO AS PRODUTO, " QTD("I.QTD") " AS E, " QTD(
         "0") " AS S FROM COMPRA_ITENS I "
              "JOIN COMPRA C ON C.ID = I.FK_COMPRA WHERE C.STATUS = 'F'",
     "I.FK_PRODUTO", "C.DTENTRADA"},
    {"SELECT D.ID_PRODUTO, 0, " QTD(
         "D.QTD") " FROM VENDAS_DETALHE D JOIN VENDAS_MASTER V ON V.CODIGO = "
                  "D.FKVENDA WHERE COALESCE(D.OS, '') = '' AND COALESCE(V.SITUACAO, '') <> 'C'",
     "D.ID_PRODUTO", "V.DATA_EMISSAO"},
    {"SELECT VC.ID_PRODUTO, 0, " QTD(
         "VC.QTD") " FROM VENDAS_COMPOSICAO VC JOIN VENDAS_DETALHE D ON "
                   "D.CODIGO = VC.FK_VENDA_DETALHE JOIN VENDAS_MASTER V ON V.CODIGO = D.FKVENDA WHERE "
                   "COALESCE(V.SITUACAO, '') <> 'C'",
     "VC.ID_PRODUTO", "V.DATA_EMISSAO"},
    {"SELECT ND.ID_PRODUTO, CASE N.MOVIMENTO WHEN 'E' THEN " QTD(
         "ND.QTD") " ELSE 0 END, CASE "
                   "N.MOVIMENTO WHEN 'S' THEN " QTD(
                       "ND.QTD") " ELSE 0 END FROM NFE_DETALHE ND JOIN NFE_MASTER N ON "
                                 "N.CODIGO = ND.FKNFE WHERE ND.GERA_ES = 'S' AND COALESCE(N.SITUACAO, '') "
                                 "NOT IN ('3', '5', '6') AND "
                                 "N.MOVIMENTO IN ('E', 'S')",
     "ND.ID_PRODUTO", "N.DATA_EMISSAO"},
    {"SELECT DD.FK_PRODUTO, " QTD(
         "DD.QTD") ", 0 FROM DEVOLUCAO_DETALHE DD JOIN DEVOLUCAO_MASTER DM ON "
                   "DM.CODIGO = DD.FK_DEVOLUCAO WHERE COALESCE(DM.SITUACAO, '') <> 'C'",
     "DD.FK_PRODUTO", "DM.DATA"},
    {"SELECT DC.ID_PRODUTO, 0, " QTD(
         "DC.QTD_DEVOLVIDA") " FROM DEVOLUCAO_COMPRA_D DC JOIN "
                             "DEVOLUCA_COMPRA_M M ON M.CODIGO = DC.FK_DEVOLUCAO_COMPRA_M WHERE "
                             "COALESCE(M.SITUACAO, '') <> 'C'",
     "DC.ID_PRODUTO", "M.DATA"},
    {"SELECT A.FKPRODUTO, CASE A.E_S WHEN 'E' THEN " QTD(
         "A.QTD_A") " ELSE 0 END, CASE A.E_S WHEN 'S' "
                    "THEN " QTD(
                        "A.QTD_A") " ELSE 0 END FROM ACERTA_ESTOQUE A WHERE A.E_S IN ('E', 'S') AND "
                                   "COALESCE(A.TRANSACAO, '') NOT STARTING WITH 'NF-E ' AND "
                                   "COALESCE(A.TRANSACAO, '') NOT STARTING WITH 'CANCELAMENTO VENDA '",
     "A.FKPRODUTO", "A.DATA"},
    // the order entry takes each line out of stock and gives it back only on cancelling
    {"SELECT OD.FK_PRODUTO, 0, " QTD("OD.QTD") " FROM OS_DETALHE OD JOIN OS_MASTER OM ON OM.CODIGO = "
                                               "OD.FK_OS_MASTER WHERE COALESCE(OM.SITUACAO, '') <> 'C'",
     "OD.FK_PRODUTO", "OM.DATA_ENTRADA"},
};

// The fiscal balance draws on fewer sources: purchases marked EHFISCAL, the QTD_F of adjustments,
// NFC-e and NF-e items. Rows with BLOQUEADO filled are left out wherever the source has that
// column. An NF-e item's direction comes from the TIPO of its CFOP and not from the note's
// MOVIMENTO as in kFisico; the inner join drops an item whose CFOP is not in the table. As in the
// other lists, the first SELECT names the columns of the whole union, so it must keep the aliases
// PRODUTO, E and S.
const TFonte kFiscal[] = {
    {"SELECT I.FK_PRODUTO AS PRODUTO, " QTD("I.QTD") " AS E, " QTD(
         "0") " AS S FROM COMPRA_ITENS I "
              "JOIN COMPRA C ON C.ID = I.FK_COMPRA WHERE C.STATUS = 'F' AND C.EHFISCAL = 'S' AND "
              "COALESCE(I.BLOQUEADO, '') = '' AND I.QTD IS NOT NULL",
     "I.FK_PRODUTO", "C.DTENTRADA"},
    {"SELECT A.FKPRODUTO, CASE A.E_S WHEN 'E' THEN " QTD(
         "A.QTD_F") " ELSE 0 END, CASE A.E_S WHEN 'S' "
                    "THEN " QTD("A.QTD_F") " ELSE 0 END FROM ACERTA_ESTOQUE A WHERE A.E_S IN ('E', 'S') AND "
                                           "A.QTD_F > 0",
     "A.FKPRODUTO", "A.DATA"},
    {"SELECT NI.ID_PRODUTO, 0, " QTD(
         "NI.QTD") " FROM NFCE_DETALHE NI JOIN NFCE_MASTER NC ON NC.CODIGO = NI.FKVENDA "
                   "WHERE NC.SITUACAO IN ('T', 'D', 'O') AND COALESCE(NI.BLOQUEADO, '') = '' AND NI.QTD IS "
                   "NOT NULL",
     "NI.ID_PRODUTO", "NC.DATA_EMISSAO"},
    {"SELECT ND.ID_PRODUTO, CASE CF.TIPO WHEN 'E' THEN " QTD(
         "ND.QTD") " ELSE 0 END, CASE CF.TIPO "
                   "WHEN 'S' THEN " QTD(
                       "ND.QTD") " ELSE 0 END FROM NFE_DETALHE ND JOIN NFE_MASTER N ON N.CODIGO = ND.FKNFE "
                                 "JOIN CFOP CF ON "
                                 "CAST(CF.CODIGO AS VARCHAR(10)) = TRIM(ND.CFOP) WHERE N.SITUACAO IN ('2', "
                                 "'4', '7') AND CF.TIPO IN "
                                 "('E', 'S') AND COALESCE(ND.BLOQUEADO, '') = '' AND ND.QTD IS NOT NULL",
     "ND.ID_PRODUTO", "N.DATA_EMISSAO"},
};

// The stock card's movements (those of kFisico) of one company up to the end of the date, the
// stock on that day, for the inventory book and the tax files' inventory alike: (PRODUTO,
// EXTERNO, E, S), EXTERNO 1 for NF-e items of an interstate CFOP, which fall under the product's
// external tax code. Documents count by their company; returns and adjustments, whose rows keep
// none, by their product's.
const char* const kLivro[] = {
    // E_MEDIO is the quantity in the shop's units an invoice import sets; a typed item has its QTD only
    "SELECT I.FK_PRODUTO AS PRODUTO, 0 AS EXTERNO, " QTD("NULLIF(I.E_MEDIO, 0), I.QTD") " AS E, " QTD(
        "0") " AS S FROM COMPRA_ITENS I JOIN COMPRA C ON C.ID = I.FK_COMPRA WHERE C.DTENTRADA <= :DATA "
             "AND "
             "C.STATUS = 'F' AND C.EMPRESA = :EMPRESA",
    "SELECT D.ID_PRODUTO, 0, 0, " QTD(
        "D.QTD") " FROM VENDAS_DETALHE D JOIN VENDAS_MASTER V ON V.CODIGO = "
                 "D.FKVENDA WHERE COALESCE(D.OS, '') = '' AND "
                 "COALESCE(V.SITUACAO, '') <> 'C' AND V.DATA_EMISSAO <= :DATA AND "
                 "V.FKEMPRESA = :EMPRESA",
    "SELECT VC.ID_PRODUTO, 0, 0, " QTD("VC.QTD") " FROM VENDAS_COMPOSICAO VC JOIN VENDAS_DETALHE D ON "
                                                 "D.CODIGO = VC.FK_VENDA_DETALHE JOIN VENDAS_MASTER V ON "
                                                 "V.CODIGO = D.FKVENDA WHERE COALESCE(V.SITUACAO, '') <> 'C' "
                                                 "AND V.DATA_EMISSAO <= :DATA AND V.FKEMPRESA = :EMPRESA",
    "SELECT ND.ID_PRODUTO, CASE CF.OPERACAO WHEN 'E' THEN 1 ELSE 0 END, CASE N.MOVIMENTO WHEN 'E' "
    "THEN " QTD("ND.QTD") " ELSE 0 END, CASE N.MOVIMENTO WHEN 'S' THEN " QTD(
        "ND.QTD") " ELSE 0 END FROM NFE_DETALHE ND JOIN NFE_MASTER N ON N.CODIGO = ND.FKNFE LEFT JOIN "
                  "CFOP "
                  "CF ON CAST(CF.CODIGO AS VARCHAR(10)) = TRIM(ND.CFOP) WHERE ND.GERA_ES = 'S' AND "
                  "COALESCE(N.SITUACAO, '') NOT IN ('3', '5', '6') AND N.MOVIMENTO IN ('E', 'S') AND "
                  "N.DATA_EMISSAO <= :DATA AND N.FKEMPRESA = :EMPRESA",
    "SELECT DD.FK_PRODUTO, 0, " QTD("DD.QTD") ", 0 FROM DEVOLUCAO_DETALHE DD JOIN DEVOLUCAO_MASTER DM ON "
                                              "DM.CODIGO = DD.FK_DEVOLUCAO JOIN PRODUTO PE ON PE.CODIGO = "
                                              "DD.FK_PRODUTO WHERE COALESCE(DM.SITUACAO, '') <> 'C' AND "
                                              "DM.DATA <= :DATA AND PE.EMPRESA = :EMPRESA",
    "SELECT DC.ID_PRODUTO, 0, 0, " QTD(
        "DC.QTD_DEVOLVIDA") " FROM DEVOLUCAO_COMPRA_D DC JOIN "
                            "DEVOLUCA_COMPRA_M M ON M.CODIGO = "
                            "DC.FK_DEVOLUCAO_COMPRA_M WHERE COALESCE(M.SITUACAO, "
                            "'') <> 'C' AND M.DATA <= :DATA AND "
                            "M.FK_EMPRESA = :EMPRESA",
    "SELECT A.FKPRODUTO, 0, CASE A.E_S WHEN 'E' THEN " QTD(
        "A.QTD_A") " ELSE 0 END, CASE A.E_S WHEN 'S' "
                   "THEN " QTD("A.QTD_A") " ELSE 0 END FROM ACERTA_ESTOQUE A JOIN PRODUTO PE ON "
                                          "PE.CODIGO = A.FKPRODUTO WHERE A.E_S "
                                          "IN ('E', 'S') AND COALESCE(A.TRANSACAO, '') NOT STARTING WITH "
                                          "'NF-E ' AND "
                                          "COALESCE(A.TRANSACAO, '') NOT STARTING WITH 'CANCELAMENTO "
                                          "VENDA ' AND A.DATA <= :DATA AND "
                                          "PE.EMPRESA = :EMPRESA",
    "SELECT OD.FK_PRODUTO, 0, 0, " QTD("OD.QTD") " FROM OS_DETALHE OD JOIN OS_MASTER OM ON OM.CODIGO = "
                                                 "OD.FK_OS_MASTER WHERE COALESCE(OM.SITUACAO, '') <> 'C' AND "
                                                 "OM.DATA_ENTRADA <= :DATA AND COALESCE(OM.FK_EMPRESA, "
                                                 "OM.EMPRESA) = :EMPRESA",
};

#undef QTD

// Joins every source of one list into a single query, adding the product and date filters to each
// branch and not around the union, so each SELECT reads only the rows it needs. The array is taken
// by reference to let the compiler deduce N; a source added to a list is picked up with no other
// change. A `produto` of 0 or less means all products, and an invalid date means no limit.
template <size_t N> QString Une(const TFonte (&fontes)[N], const QDate& ate, int produto) {
    QStringList partes;
    for (const TFonte& f : fontes) {
        QString sql = QLatin1String(f.Sql);
        if (produto > 0) sql += QStringLiteral(" AND %1 = :PRODUTO").arg(QLatin1String(f.Produto));
        // Strictly before the date: with 10 March the movements of 10 March are not counted, which
        // gives the balance the day opens with. The kLivro sources use <= and include the day
        // itself.
        if (ate.isValid()) sql += QStringLiteral(" AND %1 < :ATE").arg(QLatin1String(f.Data));
        partes << sql;
    }
    // UNION ALL keeps equal rows. A plain UNION would merge two sales of 3 units of the same
    // product into one, and 3 units would go missing from the exits.
    return partes.join(QStringLiteral(" UNION ALL "));
}

// Repeats the two conditions of Une, and both must change together: otherwise a placeholder is
// left with no value, or a value is bound to a name the SQL lacks. One entry serves every branch,
// as they all use the same parameter names.
QVariantMap Valores(const QDate& ate, int produto) {
    QVariantMap p;
    if (produto > 0) p["PRODUTO"] = produto;
    if (ate.isValid()) p["ATE"] = ate;
    return p;
}

} // namespace

// Both calls get the same date and product, so the SQL and its parameters always match.
TConsultaSaldo THistoricoEstoque::Movimentos(TSaldoEstoque tipo, const QDate& ate, int produto) {
    return {tipo == TSaldoEstoque::Fiscal ? Une(kFiscal, ate, produto) : Une(kFisico, ate, produto),
            Valores(ate, produto)};
}

// Wraps the movements without adding parameters, so the map from Movimentos stays valid. Entries
// of 10 with exits of 3 and 2 give 5. A product with no movement yields no row at all, not a row
// of 0.
TConsultaSaldo THistoricoEstoque::Saldos(TSaldoEstoque tipo, const QDate& ate, int produto) {
    TConsultaSaldo m = Movimentos(tipo, ate, produto);
    m.Sql = QStringLiteral("SELECT PRODUTO, SUM(E) - SUM(S) AS SALDO FROM (") + m.Sql +
            QStringLiteral(") GROUP BY PRODUTO");
    return m;
}

// The inner query G nets the movements per product and tax code, keeping positive balances only;
// the outer one adds the descriptive columns, which therefore need no place in the GROUP BY. A
// product whose own and external codes differ can take two lines, each needing a balance above
// zero by itself. GROUP BY 1, 2 goes by position, so the order of the first two columns in G
// matters. A line whose code has no row in the tax table is dropped by the join.
TConsultaSaldo THistoricoEstoque::Livro(int empresa, bool simples, const QDate& data) {
    QStringList partes;
    for (const char* s : kLivro)
        partes << QLatin1String(s);
    // The product's own code, or its external one for interstate NF-e items.
    const QString codigo = simples
                               ? QStringLiteral("CASE M.EXTERNO WHEN 1 THEN P.CSOSN_EXTERNO ELSE P.CSOSN END")
                               : QStringLiteral("SUBSTRING(CASE M.EXTERNO WHEN 1 THEN P.CST_EXTERNO ELSE "
                                                "P.CSTICMS END FROM 2 FOR 2)");
    // The table has to fit the code chosen above: CSOSN is joined on the full code, CST_ICMS on
    // the two digits after the first, so "060" looks up "60".
    const QString tabela = simples ? QStringLiteral("CSOSN") : QStringLiteral("CST_ICMS");
    const QString ordem = simples ? QStringLiteral("PRODUTO") : QStringLiteral("TRIBUTACAO, PRODUTO");
    // The four texts go in through one arg call, which replaces all markers in a single pass and
    // never rescans the inserted SQL for further markers. COALESCE on TIPO matters too: a null
    // type would make the test unknown and drop the product.
    const QString sql =
        QStringLiteral(
            "SELECT G.PRODUTO, T.CODIGO AS SITUACAO, T.DESCRICAO AS TRIBUTACAO, P.DESCRICAO, P.PR_CUSTO, "
            "P.NCM, P.UNIDADE, P.CODBARRA, P.ALIQ_ICM, G.SALDO FROM (SELECT M.PRODUTO, %1 AS SITUACAO, "
            "SUM(M.E) - SUM(M.S) AS SALDO FROM (%2) M JOIN PRODUTO P ON P.CODIGO = M.PRODUTO WHERE "
            "COALESCE(P.TIPO, '') NOT STARTING WITH '07' GROUP BY 1, 2 HAVING SUM(M.E) - SUM(M.S) > 0) G "
            "JOIN PRODUTO P ON P.CODIGO = G.PRODUTO JOIN %3 T ON T.CODIGO = G.SITUACAO ORDER BY %4")
            .arg(codigo, partes.join(QStringLiteral(" UNION ALL ")), tabela, ordem);
    // Both values are always bound, since each kLivro source filters by date and by company.
    return {sql, {{"DATA", data}, {"EMPRESA", empresa}}};
}

// Uses the same movements, product type filter and positive-only rule as Livro, but nets each
// product into one balance whatever its tax codes. No tax table is joined, so a product without a
// matching code still appears.
TConsultaSaldo THistoricoEstoque::SaldosLivro(int empresa, const QDate& data) {
    QStringList partes;
    for (const char* s : kLivro)
        partes << QLatin1String(s);
    const QString sql =
        QStringLiteral("SELECT M.PRODUTO, SUM(M.E) - SUM(M.S) AS SALDO FROM (%1) M JOIN PRODUTO P "
                       "ON P.CODIGO = M.PRODUTO WHERE COALESCE(P.TIPO, '') NOT STARTING WITH "
                       "'07' GROUP BY M.PRODUTO HAVING SUM(M.E) - SUM(M.S) > 0")
            .arg(partes.join(QStringLiteral(" UNION ALL ")));
    return {sql, {{"DATA", data}, {"EMPRESA", empresa}}};
}

// With a product code above 0 the inner query gives at most one row, so the outer SUM only passes
// it through. It is there for the product with no movement before `ate`: SUM over no rows is null,
// and COALESCE turns that into 0. A code of 0 or less would lift the filter and add up the
// balances of all products.
double THistoricoEstoque::Saldo(int produto, TSaldoEstoque tipo, const QDate& ate) const {
    const TConsultaSaldo c = Saldos(tipo, ate, produto);
    return data::ExecScalar(sessao_.Banco(),
                            QStringLiteral("SELECT COALESCE(SUM(SALDO), 0) FROM (") + c.Sql +
                                QStringLiteral(")"),
                            c.Params)
        .toDouble();
}

// Lists products whose physical exits exceed their entries, in code order: entries of 4 and exits
// of 6 appear as -2. Only products still in PRODUTO can show up, because of the join. SERVICO is
// tested for null separately, since IN never matches a null and those products would vanish from
// the list.
QList<QPair<int, double>> THistoricoEstoque::Negativos() const {
    const TConsultaSaldo c = Saldos(TSaldoEstoque::Fisico);
    QList<QPair<int, double>> lista;
    for (const QVariantMap& l : data::ExecRows(
             sessao_.Banco(),
             QStringLiteral("SELECT H.PRODUTO, H.SALDO FROM (") + c.Sql +
                 QStringLiteral(") H JOIN PRODUTO P ON P.CODIGO = H.PRODUTO WHERE H.SALDO < 0 AND "
                                "(P.SERVICO IS NULL OR P.SERVICO IN ('', 'N')) ORDER BY H.PRODUTO"),
             c.Params))
        lista.append({l.value("PRODUTO").toInt(), l.value("SALDO").toDouble()});
    return lista;
}

} // namespace qelt::purchases

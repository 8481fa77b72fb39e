/*
 * Builds the SELECTs of the sales analysis reports and opens them in the query the caller passes,
 * where the rows stay to be read. Fixed texts hold the joins, the period and the document
 * situations that count. An Abre method gathers the chosen keys and the parameter values in a
 * TCondicoes, takes the detailed or the summed form by Tipo where the report has both, sets the
 * session's connection on the query and opens it, in that order. Reports that cover two kinds of
 * document join them by UNION ALL, so a condition for one half must be given to the other too.
 */
#include "reports/ServicoVendas.h"

namespace qelt::reports {

namespace {

const char* const kDeItensVenda =
    " FROM VENDAS_DETALHE VD JOIN PRODUTO PRO ON PRO.CODIGO = VD.ID_PRODUTO JOIN VENDAS_MASTER VM ON "
    "VM.CODIGO = "
    "VD.FKVENDA LEFT JOIN PESSOA PE ON PE.CODIGO = VM.ID_CLIENTE LEFT JOIN GRUPO GR ON GR.CODIGO = PRO.GRUPO "
    "LEFT JOIN VENDEDORES VE ON VE.CODIGO = VM.FK_VENDEDOR WHERE VM.SITUACAO <> 'C' AND VM.DATA_EMISSAO "
    "BETWEEN "
    ":DATA1 AND :DATA2 /*where*/ ";

// Same column names as kLinha, so a summed row and a detailed row are read alike. A null quantity
// or total counts as zero, and a group made only of nulls gives 0 instead of null.
const char* const kSomas = "SUM(COALESCE(VD.QTD, 0)) AS QTD, SUM(COALESCE(VD.TOTAL, 0)) AS TOTAL";
const char* const kLinha = "COALESCE(VD.QTD, 0) AS QTD, COALESCE(VD.TOTAL, 0) AS TOTAL";

// One row per seller over finished sales and NF-e. The inner UNION ALL gives a seller up to two
// rows, one per kind of document, and the outer SUM makes them one. The commission is the item's
// value less its discount times the seller's CMA as a percentage: 200 less 10 at a CMA of 5 gives
// 190 * 5 / 100 = 9.50. The inner join to VENDEDORES leaves out documents without a seller.
const char* const kSqlComissaoR = "SELECT CODIGO, NOME, SUM(COMISSAO) AS COMISSAO FROM ("
                                  "SELECT VE.CODIGO, VE.NOME, SUM((COALESCE(VD.VALOR_ITEM, 0) - "
                                  "COALESCE(VD.VDESCONTO, 0)) * COALESCE(VE.CMA, 0) / "
                                  "100) AS COMISSAO FROM VENDAS_DETALHE VD JOIN VENDAS_MASTER VM ON "
                                  "VM.CODIGO = VD.FKVENDA JOIN VENDEDORES VE ON "
                                  "VE.CODIGO = VM.FK_VENDEDOR WHERE (VM.DATA_EMISSAO BETWEEN :DATA1 AND "
                                  ":DATA2) AND (VM.SITUACAO = 'F') /*where*/ "
                                  "GROUP BY 1, 2 UNION ALL "
                                  "SELECT VE.CODIGO, VE.NOME, SUM((COALESCE(ND.TOTAL, 0) - "
                                  "COALESCE(ND.DESCONTO, 0)) * COALESCE(VE.CMA, 0) / 100) "
                                  "FROM NFE_DETALHE ND JOIN NFE_MASTER NM ON NM.CODIGO = ND.FKNFE JOIN "
                                  "VENDEDORES VE ON VE.CODIGO = NM.FK_VENDEDOR "
                                  "WHERE (NM.DATA_EMISSAO BETWEEN :DATA1 AND :DATA2) AND (NM.SITUACAO = '2') "
                                  "AND (NM.GERA_ES = 'S') /*where1*/ "
                                  "GROUP BY 1, 2) GROUP BY 1, 2 ORDER BY 2";

// The same documents and the same formula as kSqlComissaoR, one row per item, so a change to a
// situation or to the base must be made in both or the two forms stop agreeing. The product is a
// LEFT JOIN here because it is only shown: an item without one still earns its commission. NUMERO
// is the sale's CODIGO in the first half and the note's own number in the second.
const char* const kSqlComissaoD =
    "SELECT CAST('VENDA' AS VARCHAR(5)) AS TIPO, VE.NOME, VM.CODIGO AS NUMERO, VM.DATA_EMISSAO, PRO.CODIGO, "
    "PRO.DESCRICAO, VD.QTD, VD.PRECO, COALESCE(VD.VALOR_ITEM, 0) - COALESCE(VD.VDESCONTO, 0) AS TOTAL, "
    "COALESCE(VE.CMA, 0) AS PERC_COMISSAO, (COALESCE(VD.VALOR_ITEM, 0) - COALESCE(VD.VDESCONTO, 0)) * "
    "COALESCE(VE.CMA, 0) / 100 AS VALOR_COMISSAO FROM VENDAS_DETALHE VD JOIN VENDAS_MASTER VM ON VM.CODIGO = "
    "VD.FKVENDA JOIN VENDEDORES VE ON VE.CODIGO = VM.FK_VENDEDOR LEFT JOIN PRODUTO PRO ON PRO.CODIGO = "
    "VD.ID_PRODUTO "
    "WHERE (VM.DATA_EMISSAO BETWEEN :DATA1 AND :DATA2) AND (VM.SITUACAO = 'F') /*where*/ UNION ALL "
    "SELECT 'NFE', VE.NOME, NM.NUMERO, NM.DATA_EMISSAO, PRO.CODIGO, PRO.DESCRICAO, ND.QTD, ND.PRECO, "
    "COALESCE(ND.TOTAL, 0) - COALESCE(ND.DESCONTO, 0), COALESCE(VE.CMA, 0), (COALESCE(ND.TOTAL, 0) - "
    "COALESCE(ND.DESCONTO, 0)) * COALESCE(VE.CMA, 0) / 100 FROM NFE_DETALHE ND JOIN NFE_MASTER NM ON "
    "NM.CODIGO = "
    "ND.FKNFE JOIN VENDEDORES VE ON VE.CODIGO = NM.FK_VENDEDOR LEFT JOIN PRODUTO PRO ON PRO.CODIGO = "
    "ND.ID_PRODUTO "
    "WHERE (NM.DATA_EMISSAO BETWEEN :DATA1 AND :DATA2) AND (NM.SITUACAO = '2') AND (NM.GERA_ES = 'S') "
    "/*where1*/ "
    "ORDER BY 1, 2, 3, 4";

// One row per payment, not per sale, so a sale paid 60 in one form and 40 in another adds 60 and
// 40 to their forms without counting 100 twice. The COALESCE on VM.SITUACAO keeps a sale whose
// situation is null, since a null compared with 'C' is not true and would drop it; the one on
// VF.TIPO does the same.
const char* const kDePagamentos =
    " FROM VENDAS_FPG VF JOIN VENDAS_MASTER VM ON VM.CODIGO = VF.VENDAS_MASTER LEFT JOIN FORMA_PAGAMENTO FPG "
    "ON "
    "FPG.CODIGO = VF.ID_FORMA LEFT JOIN CONTAS CT ON CT.CODIGO = VM.FK_CAIXA LEFT JOIN USUARIOS US ON "
    "US.CODIGO = "
    "VM.FK_USUARIO WHERE VF.SITUACAO = 'F' AND COALESCE(VM.SITUACAO, '') <> 'C' AND VM.DATA_EMISSAO BETWEEN "
    ":DATA1 AND :DATA2 AND COALESCE(VF.TIPO, '') "
    "<> 'T' AND VF.TOTAL > 0 /*where*/ ";

// The stored SALDO column is never written: each till's balance runs over its own movements.
const char* const kSqlDiario =
    " select cm.fkvenda as numero, cm.historico, usu.login, co.descricao, cm.data, cm.hora, cm.entrada, "
    "cm.saida,  "
    "cm.troca, sum(coalesce(cm.entrada, 0) - coalesce(cm.saida, 0)) over (partition by cm.id_conta_caixa "
    "order by cm.data, cm.hora, cm.codigo) as saldo from contas_movimento cm left join usuarios usu on "
    "usu.codigo=cm.id_usuario left "
    "join contas co "
    "on co.codigo=cm.id_conta_caixa WHERE cm.DATA=:DATA /*where*/ order by cm.data, cm.hora,cm.fkvenda";

// Sums the NFC-e and the NF-e items by one code column. The column's name goes into the SQL as
// text, because a parameter can't name a column, so it must be a fixed name and never a user's
// input. The result has up to two rows per code, one per kind of document, which AbreCfopCsosn
// adds up. Five characters hold the longest label, CSOSN.
QString SqlCfop(const char* coluna) {
    const QString c = QString::fromLatin1(coluna);
    return "SELECT CAST('" + c + "' AS VARCHAR(5)) AS TIPO, CAST(ND." + c +
           " AS VARCHAR(10)) AS CFOP, SUM(ND.TOTAL) AS TOTAL FROM NFCE_DETALHE ND JOIN NFCE_MASTER NM ON "
           "NM.CODIGO = "
           "ND.FKVENDA WHERE NM.FKEMPRESA = :EMP AND NM.SITUACAO = 'T' AND NM.DATA_EMISSAO BETWEEN :DATA1 "
           "AND :DATA2 "
           "GROUP BY 1, 2 UNION ALL SELECT '" +
           c + "', ND." + c +
           ", SUM(ND.TOTAL) FROM NFE_DETALHE ND JOIN NFE_MASTER NM ON NM.CODIGO = ND.FKNFE WHERE "
           "NM.FKEMPRESA = :EMP "
           "AND NM.SITUACAO = '2' AND NM.DATA_EMISSAO BETWEEN :DATA1 AND :DATA2 GROUP BY 1, 2";
}

// Both halves with their items unsummed; AbreMonofasicos wraps the whole text in an outer SELECT,
// which sees the column names of the first half. The order of the columns must therefore stay
// equal in the two halves.
const char* const kDeMonofasicos =
    "SELECT CAST('NFC-e' AS VARCHAR(5)) AS TIPO, PRO.CODIGO, PRO.DESCRICAO, PRO.NCM, NM.NUMERO, "
    "NM.DATA_EMISSAO, "
    "NM.CHAVE, ND.TOTAL FROM NFCE_DETALHE ND JOIN NFCE_MASTER NM ON NM.CODIGO = ND.FKVENDA JOIN PRODUTO PRO "
    "ON "
    "PRO.CODIGO = ND.ID_PRODUTO WHERE NM.FKEMPRESA = :EMP AND NM.SITUACAO IN ('T', 'D', 'O') AND "
    "PRO.TRIBUTACAO_MONOFASICA = 'S' AND NM.DATA_EMISSAO BETWEEN :DATA1 AND :DATA2 /*where*/ UNION ALL "
    "SELECT 'NF-e', PRO.CODIGO, PRO.DESCRICAO, PRO.NCM, NM.NUMERO, NM.DATA_EMISSAO, NM.CHAVE, ND.TOTAL FROM "
    "NFE_DETALHE ND JOIN NFE_MASTER NM ON NM.CODIGO = ND.FKNFE JOIN PRODUTO PRO ON PRO.CODIGO = "
    "ND.ID_PRODUTO WHERE "
    "NM.FKEMPRESA = :EMP AND NM.SITUACAO IN ('2', '4', '7') AND NM.MOVIMENTO = 'S' AND NM.FINALIDADE IN "
    "('0', '1') "
    "AND PRO.TRIBUTACAO_MONOFASICA = 'S' AND NM.DATA_EMISSAO BETWEEN :DATA1 AND :DATA2 /*where1*/";

} // namespace

void TServicoVendas::AbreHistorico(THistoricoVenda h, const TFiltroRelatorio& f, data::TQuery& q) const {
    TCondicoes c;
    c.Chave(kWhere, f.Chave("PRODUTO"), " AND VD.ID_PRODUTO = :PRODUTO", "PRODUTO");
    c.Chave(kWhere, f.Chave("CLIENTE"), " AND VM.ID_CLIENTE = :CLIENTE", "CLIENTE");
    // The history by client takes no seller filter: a "VENDEDOR" key set in the filter has no
    // effect there.
    if (h != THistoricoVenda::Cliente)
        c.Chave(kWhere, f.Chave("VENDEDOR"), " AND VM.FK_VENDEDOR = :VENDEDOR", "VENDEDOR");
    c.Chave(kWhere, f.Chave("GRUPO"), " AND PRO.GRUPO = :GRUPO", "GRUPO");
    const auto [de, ate] = f.Periodo({1000, 1, 1}, {9999, 12, 31});
    c.Valor("DATA1", de);
    c.Valor("DATA2", ate);
    const bool resumo = f.Tipo == "Resumido";
    const QString somas = QString::fromLatin1(kSomas), linha = QString::fromLatin1(kLinha);
    QString colunas, fim;
    // GROUP BY and ORDER BY go by column position, so adding or moving a column means renumbering
    // `fim` in the same case. In the detailed form by seller, "ORDER BY 3, 4, 6" is seller name,
    // date and product code.
    switch (h) {
    case THistoricoVenda::Geral:
        colunas = resumo ? "PRO.CODIGO, PRO.REFERENCIA, PRO.DESCRICAO, " + somas
                         : "VM.DATA_EMISSAO AS DATA, VM.CODIGO AS NUMERO, PRO.CODIGO, PRO.REFERENCIA, "
                           "PRO.DESCRICAO, " +
                               linha;
        fim = resumo ? "GROUP BY 1, 2, 3 ORDER BY 3" : "ORDER BY 1, 3";
        break;
    case THistoricoVenda::Cliente:
        colunas =
            resumo ? "PE.CODIGO AS IDPESSOA, PE.RAZAO, PRO.CODIGO, PRO.DESCRICAO, GR.DESCRICAO AS GRUPO, " +
                         somas
                   : "PE.CODIGO AS IDPESSOA, PE.RAZAO, VM.DATA_EMISSAO AS DATA, VM.CODIGO AS NUMERO, "
                     "PRO.CODIGO, "
                     "PRO.REFERENCIA, PRO.DESCRICAO, GR.DESCRICAO AS GRUPO, " +
                         linha;
        fim = resumo ? "GROUP BY 1, 2, 3, 4, 5 ORDER BY 4" : "ORDER BY 2, 3, 5";
        break;
    case THistoricoVenda::Vendedor:
        colunas =
            resumo
                ? "VE.NOME, PE.CODIGO AS IDPESSOA, PE.RAZAO, PRO.CODIGO, PRO.DESCRICAO, GR.DESCRICAO AS "
                  "GRUPO, " +
                      somas
                : "PE.CODIGO AS IDPESSOA, PE.RAZAO, VE.NOME, VM.DATA_EMISSAO AS DATA, VM.CODIGO AS NUMERO, "
                  "PRO.CODIGO, PRO.REFERENCIA, PRO.DESCRICAO, GR.DESCRICAO AS GRUPO, " +
                      linha;
        fim = resumo ? "GROUP BY 1, 2, 3, 4, 5, 6 ORDER BY 1, 4" : "ORDER BY 3, 4, 6";
        break;
    }
    q.SetConnection(&sessao_.Banco());
    c.Abre(q, "SELECT " + colunas + QString::fromLatin1(kDeItensVenda) + fim);
}

void TServicoVendas::AbreComissao(const TFiltroRelatorio& f, data::TQuery& q) const {
    TCondicoes c;
    // Each key is given twice, once per mark, since the two halves name their tables VM and NM.
    // With one of the pair missing, the filter would narrow the sales and leave the NF-e whole, or
    // the reverse.
    c.Chave(kWhere, f.Chave("EMPRESA"), " AND VM.FKEMPRESA = :EMPRESA", "EMPRESA");
    c.Chave(kWhere1, f.Chave("EMPRESA"), " AND NM.ID_EMITENTE = :EMPRESA", "EMPRESA");
    c.Chave(kWhere, f.Chave("VENDEDOR"), " AND VM.FK_VENDEDOR = :VENDEDOR", "VENDEDOR");
    c.Chave(kWhere1, f.Chave("VENDEDOR"), " AND NM.FK_VENDEDOR = :VENDEDOR", "VENDEDOR");
    c.Valor("DATA1", f.Inicio);
    c.Valor("DATA2", f.Fim);
    q.SetConnection(&sessao_.Banco());
    // Any Tipo other than exactly "Detalhado" gives the summed form; AbreHistorico does the
    // opposite and falls back to the detailed one.
    c.Abre(q, QString::fromLatin1(f.Tipo == "Detalhado" ? kSqlComissaoD : kSqlComissaoR));
}

void TServicoVendas::AbreFormasPagamento(const TFiltroRelatorio& f, data::TQuery& q) const {
    TCondicoes c;
    c.Chave(kWhere, f.Chave("EMPRESA"), " AND VM.FKEMPRESA = :EMPRESA", "EMPRESA");
    c.Chave(kWhere, f.Chave("USUARIO"), " AND VM.FK_USUARIO = :USUARIO", "USUARIO");
    c.Chave(kWhere, f.Chave("VENDEDOR"), " AND VM.FK_VENDEDOR = :VENDEDOR", "VENDEDOR");
    const auto [de, ate] = f.Periodo({1900, 1, 1}, {9999, 12, 1});
    c.Valor("DATA1", de);
    c.Valor("DATA2", ate);
    const QString de_ = QString::fromLatin1(kDePagamentos);
    q.SetConnection(&sessao_.Banco());
    // This report's Tipo is in capitals and the comparison is case-sensitive. "RESUMIDO" and
    // "RESUMIDO TAXAS" both go on to the summed query below.
    if (f.Tipo == "DETALHADO") {
        c.Abre(q, "SELECT FPG.DESCRICAO, VM.CODIGO, VM.DATA_EMISSAO, CT.DESCRICAO AS CAIXA, US.LOGIN, "
                  "VF.TOTAL AS VALOR" +
                      de_ + "ORDER BY 1, 2");
        return;
    }
    // Per payment form and rate: 100 at a rate of 3 gives BRUTO 100, VALOR_TAXA 3 and LIQUIDO 97.
    // The IIF takes the full amount when the rate is null or zero, as 1 - FPG.TAXA / 100 with a
    // null rate would be null and the SUM would skip the payment.
    c.Abre(q, "SELECT FPG.DESCRICAO, COALESCE(FPG.TAXA, 0) AS PERCENTUAL_TAXA, SUM(VF.TOTAL) AS BRUTO, "
              "SUM(VF.TOTAL * COALESCE(FPG.TAXA, 0) / 100) AS VALOR_TAXA, SUM(IIF(COALESCE(FPG.TAXA, 0) > 0, "
              "VF.TOTAL * "
              "(1 - FPG.TAXA / 100), VF.TOTAL)) AS LIQUIDO" +
                  de_ + "GROUP BY 1, 2 ORDER BY 1");
}

// Takes the day from `dia`; the filter's own period and Tipo are not read. The running balance is
// computed over the rows left by the WHERE, so it starts from zero on that day: an entry of 50 and
// then an exit of 20 show 50 and 30. A user filter narrows the balance along with the rows.
void TServicoVendas::AbreDiario(const QDate& dia, const TFiltroRelatorio& f, data::TQuery& q) const {
    TCondicoes c;
    c.Chave(kWhere, f.Chave("CAIXA"), " AND CM.ID_CONTA_CAIXA = :CAIXA", "CAIXA");
    c.Chave(kWhere, f.Chave("USUARIO"), " AND CM.ID_USUARIO = :USUARIO", "USUARIO");
    c.Valor("DATA", dia);
    q.SetConnection(&sessao_.Banco());
    c.Abre(q, QString::fromLatin1(kSqlDiario));
}

// Only the period is read from the filter; the company is the session's. One item counts under its
// CFOP, its CSOSN and its CST, so the totals are comparable within a TIPO and must not be added
// across the three. UNION ALL is needed: with 100 in NFC-e and 100 in NF-e under 5102 both rows
// survive and give 200, where UNION would merge them into one.
void TServicoVendas::AbreCfopCsosn(const TFiltroRelatorio& f, data::TQuery& q) const {
    TCondicoes c;
    const auto [de, ate] = f.Periodo({1900, 1, 1}, {9999, 12, 31});
    c.Valor("DATA1", de);
    c.Valor("DATA2", ate);
    c.Valor("EMP", sessao_.Empresa);
    q.SetConnection(&sessao_.Banco());
    c.Abre(q, "SELECT TIPO, CFOP, SUM(TOTAL) AS TOTAL FROM (" + SqlCfop("CFOP") + " UNION ALL " +
                  SqlCfop("CSOSN") + " UNION ALL " + SqlCfop("CST") + ") GROUP BY 1, 2 ORDER BY 1, 2");
}

void TServicoVendas::AbreMonofasicos(const TFiltroRelatorio& f, data::TQuery& q) const {
    TCondicoes c;
    const auto [de, ate] = f.Periodo({1900, 1, 1}, {9999, 12, 31});
    c.Valor("DATA1", de);
    c.Valor("DATA2", ate);
    c.Valor("EMP", sessao_.Empresa);
    const bool detalhado = f.Tipo == "Detalhado";
    // The product key is read in the detailed form alone, for both halves; the summed form lists
    // every product whatever the key holds.
    if (detalhado) {
        c.Chave(kWhere, f.Chave("PRODUTO"), " AND PRO.CODIGO = :PRODUTO", "PRODUTO");
        c.Chave(kWhere1, f.Chave("PRODUTO"), " AND PRO.CODIGO = :PRODUTO", "PRODUTO");
    }
    const QString de_ = QString::fromLatin1(kDeMonofasicos);
    q.SetConnection(&sessao_.Banco());
    if (detalhado) {
        c.Abre(q, "SELECT TIPO, CODIGO, DESCRICAO, NUMERO, DATA_EMISSAO, CHAVE, TOTAL FROM (" + de_ +
                      ") ORDER BY 1, 2, 3");
        return;
    }
    c.Abre(q, "SELECT CODIGO, DESCRICAO, NCM, SUM(TOTAL) AS TOTAL FROM (" + de_ +
                  ") GROUP BY 1, 2, 3 ORDER BY 1, 2");
}

} // namespace qelt::reports

/*
 * Lists past sales, purchases and quotes, and opens the items and payments behind a chosen row. A
 * list method collects filters, sort and period in a TCondicoes and opens a fixed SQL text on the
 * caller's query. The TIPO and ID columns of the sales list are what the detail method needs to
 * tell a sale from a fiscal note. Nothing is kept between calls except the session.
 */
#include "reports/ServicoHistorico.h"

namespace qelt::reports {

namespace {

// The two halves are matched by column position and take their names from the first, so a column
// must be added to both at the same place. A note issued from a sale has FKVENDA set and is left
// out, or the sale would show twice. The note's charges add up to ACRESCIMO, each with its own
// COALESCE because one null would void the sum: freight 10, IPI 5 and no insurance give 15.
const char* const kSqlVendas =
    "SELECT VM.DATA_EMISSAO AS EMISSAO, VM.CODIGO AS NUMERO, PE.RAZAO AS CLIENTE, VE.NOME AS VENDEDOR, "
    "CAST('PDV' AS VARCHAR(3)) AS TIPO, VM.SUBTOTAL, VM.DESCONTO, VM.ACRESCIMO, VM.TOTAL, VM.CODIGO AS ID "
    "FROM VENDAS_MASTER VM LEFT JOIN PESSOA PE ON PE.CODIGO = VM.ID_CLIENTE "
    "LEFT JOIN VENDEDORES VE ON VE.CODIGO = VM.FK_VENDEDOR "
    // a sale screen opened and closed without selling leaves an empty row: no sale
    "WHERE (VM.SITUACAO <> 'C') AND (VM.SITUACAO <> 'A') "
    "AND NOT (VM.SITUACAO = 'X' AND COALESCE(VM.TOTAL, 0) = 0) AND VM.DATA_EMISSAO >= :DATA1 "
    "AND VM.DATA_EMISSAO <= :DATA2 /*where*/ "
    "UNION ALL "
    "SELECT NM.DATA_EMISSAO, NM.NUMERO, PE.RAZAO, VE.NOME, CAST('NFE' AS VARCHAR(3)), NM.SUBTOTAL, "
    "NM.DESCONTO, "
    "COALESCE(NM.DESPESAS, 0) + COALESCE(NM.FRETE, 0) + COALESCE(NM.OUTROS, 0) + COALESCE(NM.TOTAL_IPI, 0) + "
    "COALESCE(NM.SEGURO, 0), NM.TOTAL, NM.CODIGO "
    "FROM NFE_MASTER NM LEFT JOIN PESSOA PE ON PE.CODIGO = NM.ID_CLIENTE "
    "LEFT JOIN VENDEDORES VE ON VE.CODIGO = NM.FK_VENDEDOR "
    "WHERE NM.SITUACAO = '2' AND (NM.FKVENDA IS NULL) AND (NM.GERA_ES = 'S') AND NM.DATA_EMISSAO >= :DATA1 "
    "AND NM.DATA_EMISSAO <= :DATA2 /*where1*/ /*ordem*/";

// %1 takes the period on the chosen date column. The mark ends the text, so it can take the sort
// as well as conditions.
const char* const kSqlCompras = "SELECT CO.*, PES.RAZAO FROM COMPRA CO LEFT JOIN PESSOA PES ON PES.CODIGO = "
                                "CO.FORNECEDOR WHERE CO.STATUS = 'F' %1 /*where*/";

// Here the sort is fixed and follows the mark, so only conditions may go there. No status is
// tested, so quotes are listed whatever their state.
const char* const kSqlOrcamentos =
    " select orc.*, ve.nome vendedor from orcamento orc  left join vendedores ve on ve.codigo=orc.fkvendedor "
    " "
    "where (orc.data between :data1 and :data2)  /*where*/  order by orc.data, orc.codigo";

} // namespace

void TServicoHistorico::AbreVendas(const TFiltroRelatorio& f, data::TQuery& q) const {
    TCondicoes c;
    // Each filter is added twice, once per half of the union, since the halves name their tables
    // VM and NM. A filter added to one mark only would leave the other half unfiltered.
    c.Chave(kWhere, f.Chave("CLIENTE"), " AND VM.ID_CLIENTE = :CLIENTE", "CLIENTE");
    c.Chave(kWhere1, f.Chave("CLIENTE"), " AND NM.ID_CLIENTE = :CLIENTE", "CLIENTE");
    c.Chave(kWhere, f.Chave("VENDEDOR"), " AND VM.FK_VENDEDOR = :VENDEDOR", "VENDEDOR");
    c.Chave(kWhere1, f.Chave("VENDEDOR"), " AND NM.FK_VENDEDOR = :VENDEDOR", "VENDEDOR");
    // A union is sorted by column number: 9 is TOTAL, 1 the date and 2 the number. Inserting a
    // column before TOTAL shifts these.
    c.Texto(kOrdem, f.Ordem == "VALOR" ? " ORDER BY 9 DESC, 2" : " ORDER BY 1, 2");
    const auto [de, ate] = f.Periodo({1900, 1, 1}, {9999, 12, 31});
    c.Valor("DATA1", de);
    c.Valor("DATA2", ate);
    q.SetConnection(&sessao_.Banco());
    c.Abre(q, QString::fromLatin1(kSqlVendas));
}

// Both queries share one set of conditions, as :ID is their only parameter. Any type other than
// "NFE" is read as a sale.
void TServicoHistorico::AbreDetalhes(const QString& tipo, int id, data::TQuery& itens,
                                     data::TQuery& pagamentos) const {
    TCondicoes c;
    c.Valor("ID", id);
    itens.SetConnection(&sessao_.Banco());
    pagamentos.SetConnection(&sessao_.Banco());
    if (tipo == "NFE") {
        c.Abre(itens, "SELECT ND.ID_PRODUTO, ND.DESCRICAO, ND.QTD, ND.PRECO, ND.TOTAL FROM NFE_DETALHE ND "
                      "WHERE ND.FKNFE = :ID ORDER BY ND.ITEM");
        // Each cash entry of the note is its own "A VISTA" line, while its titles are summed into
        // one "A PRAZO" line: 100 in cash and two titles of 50 give two lines of 100. Without
        // titles the sum is 0 and the outer test drops the line.
        c.Abre(
            pagamentos,
            "SELECT * FROM (SELECT CAST('A VISTA' AS VARCHAR(20)) AS DESCRICAO, CX.ENTRADA AS VALOR FROM "
            "CAIXA CX "
            "WHERE CX.FK_NFE = :ID UNION ALL SELECT 'A PRAZO', COALESCE(SUM(CR.VALOR), 0) FROM CRECEBER CR "
            "WHERE CR.FK_NFE = :ID) WHERE VALOR > 0");
        return;
    }
    c.Abre(itens, "SELECT VD.*, PRO.DESCRICAO FROM VENDAS_DETALHE VD LEFT JOIN PRODUTO PRO ON PRO.CODIGO = "
                  "VD.ID_PRODUTO WHERE VD.FKVENDA = :ID ORDER BY VD.ITEM");
    c.Abre(pagamentos,
           "SELECT FP.DESCRICAO, VF.VALOR FROM VENDAS_FPG VF LEFT JOIN FORMA_PAGAMENTO FP ON FP.CODIGO = "
           "VF.ID_FORMA WHERE VF.VENDAS_MASTER = :ID AND VF.VALOR > 0 ORDER BY VF.CODIGO");
}

void TServicoHistorico::AbreCompras(const TFiltroRelatorio& f, data::TQuery& q) const {
    TCondicoes c;
    c.Chave(kWhere, f.Chave("FORNECEDOR"), " AND CO.FORNECEDOR = :FORNECEDOR", "FORNECEDOR");
    // "VALOR" keeps the emission period and sorts by total, highest first
    const QString coluna = f.Ordem == "ENTRADA" ? "CO.DTENTRADA" : "CO.DTEMISSAO";
    // Added after the supplier filter, because both go into the same mark and the ORDER BY must
    // end the statement.
    c.Texto(kWhere, f.Ordem == "VALOR" ? " ORDER BY CO.TOTAL DESC" : " ORDER BY " + coluna);
    QDate de = f.Inicio, ate = f.Fim;
    if (!f.InformarPeriodo) {
        const QVariantMap r =
            data::ExecRow(sessao_.Banco(), "SELECT MIN(DTEMISSAO) MENOR, MAX(DTEMISSAO) MAIOR "
                                           "FROM COMPRA CO WHERE STATUS = 'F'");
        de = r.value("MENOR").toDate();
        ate = r.value("MAIOR").toDate();
    }
    c.Valor("DATA1", de);
    c.Valor("DATA2", ate);
    q.SetConnection(&sessao_.Banco());
    // A column name can't be a bound parameter, so it is put into the text, picked from the two
    // names above; the dates themselves stay parameters.
    c.Abre(
        q,
        QString::fromLatin1(kSqlCompras).arg(" AND " + coluna + " >= :DATA1 AND " + coluna + " <= :DATA2"));
}

// The left join keeps an item whose product no longer exists, with a null description.
void TServicoHistorico::AbreItensCompra(int compra, data::TQuery& q) const {
    TCondicoes c;
    c.Valor("ID", compra);
    q.SetConnection(&sessao_.Banco());
    c.Abre(q, "SELECT CI.*, PRO.DESCRICAO AS DESCRICAO_PRODUTO FROM COMPRA_ITENS CI LEFT JOIN PRODUTO PRO ON "
              "PRO.CODIGO = CI.FK_PRODUTO WHERE CI.FK_COMPRA = :ID ORDER BY CI.ITEM");
}

void TServicoHistorico::AbreOrcamentos(const TFiltroRelatorio& f, data::TQuery& q) const {
    TCondicoes c;
    c.Chave(kWhere, f.Chave("EMPRESA"), " AND (ORC.FKEMPRESA = :EMPRESA)", "EMPRESA");
    c.Chave(kWhere, f.Chave("CLIENTE"), " AND (ORC.FK_CLIENTE = :CLIENTE)", "CLIENTE");
    c.Chave(kWhere, f.Chave("VENDEDOR"), " AND (ORC.FKVENDEDOR = :VENDEDOR)", "VENDEDOR");
    const auto [de, ate] = f.Periodo({100, 1, 1}, {9999, 12, 31});
    c.Valor("DATA1", de);
    c.Valor("DATA2", ate);
    q.SetConnection(&sessao_.Banco());
    c.Abre(q, QString::fromLatin1(kSqlOrcamentos));
}

} // namespace qelt::reports

/*
 * Generates the Sintegra text file of one company and period. Gera checks the dates and the
 * company's required fields, queries the rows of each kind of record, formats them into lines and
 * writes the file once the last line is ready. The SQL is layered: ItensDocumentos,
 * ItensConsumidor and MovimentosInventario return item rows, and the Qry texts wrap them to sum,
 * sort or collect products. The records lean on one another: 54 details the documents of 50, 75
 * describes the products the others mention, and 90 closes with the counts, so filters and
 * counters must change together.
 */
#include "reports/Sintegra.h"
#include "platform/os/GravacaoArquivo.h"

#include "fiscal/nfe/campos/CamposICMS.h"
#include "platform/Exception.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/brasil/Windows1252.h"
#include "platform/data/Query.h"
#include "reports/EstagioSped.h"
#include "sped/sintegra/GeraSintegra.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <tuple>

namespace qelt::reports {

namespace ss = qelt::sped::sintegra;

namespace {

// An own NF-e's operation value, as the item's columns make it up.
const QString ValorOperacaoNFe = QStringLiteral(
    "(COALESCE(D.TOTAL, 0) + COALESCE(D.VALOR_IPI, 0) + COALESCE(D.SEGURO, 0) + COALESCE(D.OUTROS, 0) + "
    "COALESCE(D.FRETE, 0) + COALESCE(D.VALOR_ICMS_ST, 0) - COALESCE(D.DESCONTO, 0))");

// Tests an item's CFOP against the CFOP table, with `condicao` written on the alias F. The text
// refers to D.CFOP, so it fits only a query whose item table is called D. EXISTS keeps one row per
// item, where a join could repeat it.
QString CfopDoTipo(const QString& condicao) {
    return QStringLiteral("EXISTS (SELECT 1 FROM CFOP F WHERE CAST(F.CODIGO AS VARCHAR(10)) = D.CFOP AND %1)")
        .arg(condicao);
}

// An item's CFOP tells its kind by its first digit (1-3 entries, 5-7 exits), registered or not.
const QString CfopComTipo = QStringLiteral(
    "CHAR_LENGTH(TRIM(COALESCE(D.CFOP, ''))) = 4 AND SUBSTRING(D.CFOP FROM 1 FOR 1) IN ('1', '2', '3', "
    "'5', '6', '7')");

// The items of the period's goods documents: finished purchases of model 55 ("T") and
// authorised own NF-e ("P"), each item under its own CFOP; series 920 is the consumer's and goes
// to records 61. `soST`: only documents with tax substitution. `canceladas`: the cancelled own
// notes too, at no rate (record 50 lists them with no values).
QString ItensDocumentos(bool soST, bool canceladas = false) {
    // The first half names the columns for the whole union, so the second must keep their order.
    // For a cancelled note ('3') the rate becomes 0 here, before any grouping: its items at 12 and
    // at 18 under one CFOP then fall into a single row of Qry50 instead of two. The five markers
    // go into a single arg call, which fills them at once.
    return QStringLiteral(
               "SELECT CAST('T' AS VARCHAR(1)) TABELA, CAST(P.CNPJ AS VARCHAR(20)) CNPJ, CAST(P.UF AS "
               "VARCHAR(2)) UF, "
               "CAST(P.IE AS VARCHAR(20)) IE, CAST(C.DTENTRADA AS DATE) DATA, CAST(C.MODELO AS VARCHAR(5)) "
               "MODELO, "
               "CAST(COALESCE(C.SERIE, '') AS VARCHAR(10)) SERIE, CAST(C.NR_NOTA AS VARCHAR(20)) NUMERO, "
               "CAST(I.CFOP AS VARCHAR(5)) CFOP, CAST(I.CST_ICM AS VARCHAR(5)) CST, CAST(I.CSOSN AS "
               "VARCHAR(5)) CSOSN, "
               "CAST(I.ITEM AS INTEGER) ITEM, I.FK_PRODUTO PRODUTO, CAST(COALESCE(I.QTD, 0) AS "
               "NUMERIC(18,4)) QTD, "
               "CAST(COALESCE(I.VL_ITEM, 0) AS NUMERIC(18,2)) VL_ITEM, CAST(COALESCE(I.VL_OPERACAO, 0) AS "
               "NUMERIC(18,2)) TOTAL, "
               "CAST(COALESCE(I.BASE_ICMS, 0) AS NUMERIC(18,2)) BASE, CAST(COALESCE(I.BASE_ST, 0) AS "
               "NUMERIC(18,2)) BASE_ST, "
               "CAST(COALESCE(I.VL_ICMS, 0) AS NUMERIC(18,2)) VALOR, CAST(COALESCE(I.VL_ST, 0) AS "
               "NUMERIC(18,2)) VALOR_ST, "
               "CAST(COALESCE(I.VL_IPI, 0) AS NUMERIC(18,2)) VL_IPI, CAST(COALESCE(I.ALIQ_ICMS, 0) AS "
               "NUMERIC(18,2)) ALIQ_ICMS, "
               "CAST(C.STATUS AS VARCHAR(1)) SITUACAO, CAST(COALESCE(I.FRETE1, 0) AS NUMERIC(18,2)) FRETE, "
               "CAST(COALESCE(I.SEGURO, 0) AS NUMERIC(18,2)) SEGURO, CAST(COALESCE(I.DESPESA, 0) AS "
               "NUMERIC(18,2)) OUTROS, CAST(COALESCE(I.DESCONTO, 0) AS NUMERIC(18,2)) DESCONTO "
               "FROM COMPRA_ITENS I JOIN COMPRA C ON C.ID = I.FK_COMPRA LEFT JOIN PESSOA P ON P.CODIGO = "
               "C.FORNECEDOR "
               "WHERE C.DTENTRADA BETWEEN :D1 AND :D2 AND C.STATUS = 'F' AND C.MODELO = '55' "
               "AND COALESCE(C.SERIE, '') <> '920' AND C.EMPRESA = :E %1 "
               "UNION ALL "
               "SELECT CAST('P' AS VARCHAR(1)), CAST(P.CNPJ AS VARCHAR(20)), CAST(P.UF AS VARCHAR(2)), "
               "CAST(P.IE AS VARCHAR(20)), CAST(N.DATA_EMISSAO AS DATE), CAST(N.MODELO AS VARCHAR(5)), "
               "CAST(COALESCE(N.SERIE, '') AS VARCHAR(10)), CAST(N.NUMERO AS VARCHAR(20)), CAST(D.CFOP AS "
               "VARCHAR(5)), "
               "CAST(D.CST AS VARCHAR(5)), CAST(D.CSOSN AS VARCHAR(5)), CAST(D.ITEM AS INTEGER), "
               "D.ID_PRODUTO, "
               "CAST(COALESCE(D.QTD, 0) AS NUMERIC(18,4)), CAST(COALESCE(D.TOTAL, 0) AS NUMERIC(18,2)), "
               "CAST(%3 AS NUMERIC(18,2)), "
               "CAST(COALESCE(D.BASE_ICMS, 0) AS NUMERIC(18,2)), CAST(COALESCE(D.BASE_ICMS_ST, 0) AS "
               "NUMERIC(18,2)), "
               "CAST(COALESCE(D.VALOR_ICMS, 0) AS NUMERIC(18,2)), CAST(COALESCE(D.VALOR_ICMS_ST, 0) AS "
               "NUMERIC(18,2)), "
               "CAST(COALESCE(D.VALOR_IPI, 0) AS NUMERIC(18,2)), CAST(CASE WHEN N.SITUACAO = '3' THEN 0 "
               "ELSE COALESCE(D.ALIQ_ICMS, 0) END AS NUMERIC(18,2)), "
               "CAST(N.SITUACAO AS VARCHAR(1)), CAST(COALESCE(D.FRETE, 0) AS NUMERIC(18,2)), "
               "CAST(COALESCE(D.SEGURO, 0) AS NUMERIC(18,2)), CAST(COALESCE(D.OUTROS, 0) AS NUMERIC(18,2)), "
               "CAST(COALESCE(D.DESCONTO, 0) AS NUMERIC(18,2)) "
               "FROM NFE_DETALHE D JOIN NFE_MASTER N ON N.CODIGO = D.FKNFE LEFT JOIN PESSOA P ON P.CODIGO = "
               "N.ID_CLIENTE "
               "WHERE N.DATA_EMISSAO BETWEEN :D1 AND :D2 AND N.SITUACAO IN (%5) AND COALESCE(N.SERIE, '') <> "
               "'920' "
               "AND N.FKEMPRESA = :E AND %4 %2")
        .arg(soST ? QStringLiteral("AND C.TOTAL_ST > 0") : QString(),
             soST ? QStringLiteral("AND N.TOTAL_ST > 0") : QString(), ValorOperacaoNFe, CfopComTipo,
             canceladas ? QStringLiteral("'2', '3'") : QStringLiteral("'2'"));
}

// What the period has and records 50/54 leave out: own NF-e items with no CFOP of a kind, and
// purchases of a model other than 55 or of series 920.
const QString DeFora = QStringLiteral(
    "SELECT CAST('N' AS VARCHAR(1)) ORIGEM, CAST(N.NUMERO AS VARCHAR(20)) NUMERO, CAST(COALESCE(N.SERIE, "
    "'') AS VARCHAR(10)) SERIE, CAST(D.ITEM AS INTEGER) ITEM, CAST(D.CFOP AS VARCHAR(10)) CFOP, "
    "CAST(NULL AS VARCHAR(5)) MODELO FROM NFE_DETALHE D JOIN NFE_MASTER N ON N.CODIGO = D.FKNFE WHERE "
    "N.DATA_EMISSAO BETWEEN :D1 AND :D2 AND N.SITUACAO IN ('2', '3') AND COALESCE(N.SERIE, '') <> '920' "
    "AND N.FKEMPRESA = :E AND NOT (%1) "
    "UNION ALL SELECT CAST('C' AS VARCHAR(1)), CAST(C.NR_NOTA AS VARCHAR(20)), CAST(COALESCE(C.SERIE, '') "
    "AS VARCHAR(10)), CAST(NULL AS INTEGER), CAST(NULL AS VARCHAR(10)), CAST(COALESCE(C.MODELO, '') AS "
    "VARCHAR(5)) FROM COMPRA C WHERE C.DTENTRADA BETWEEN :D1 AND :D2 AND C.STATUS = 'F' AND C.EMPRESA = "
    ":E AND (COALESCE(C.MODELO, '') <> '55' OR COALESCE(C.SERIE, '') = '920') ORDER BY 1, 2, 4");

// 1 for an item whose ICMS was charged by tax substitution (its value is record 61's "outras").
// The situations are the ICMS table's own codes, never outside text.
QString itemComSubstituicao() {
    // Turns the list of situations into an SQL test such as COLUMN IN ('10', '30'); the quotes
    // between the codes come from the join and the outer ones from the pattern.
    const auto em = [](const char* coluna, bool simples) {
        return QStringLiteral("%1 IN ('%2')")
            .arg(QLatin1String(coluna),
                 fiscal::nfe::SituacoesICMS(simples, &fiscal::nfe::TBlocosICMS::SobSubstituicao)
                     .join(QStringLiteral("', '")));
    };
    // A CST starts with the digit of the goods' origin, so its two digits from the second on are
    // compared: "060" is tested as "60". The CSOSN has its own list and is compared whole. An item
    // matching either one counts, whatever the company's regime.
    return QStringLiteral("CAST(CASE WHEN %1 OR %2 THEN 1 ELSE 0 END AS INTEGER)")
        .arg(em("SUBSTRING(COALESCE(D.CST, '') FROM 2 FOR 2)", false), em("COALESCE(D.CSOSN, '')", true));
}

// The items of the period's authorised NFC-e and series-920 NF-e (records 61 and 61R).
QString ItensConsumidor() {
    // The two halves fill the same columns from different ones. For an NFC-e the total is D.TOTAL
    // and the gross value VALOR_ITEM; for a series-920 NF-e the total is the operation value with
    // freight, taxes and other costs, and the gross value is D.TOTAL. Series 920 is excluded in
    // ItensDocumentos and required here, so that no note lands in both records 50 and 61.
    return QStringLiteral(
               "SELECT CAST(N.DATA_EMISSAO AS DATE) DATA, CAST(N.MODELO AS VARCHAR(5)) MODELO, "
               "CAST(COALESCE(N.SERIE, '') AS VARCHAR(10)) SERIE, CAST(COALESCE(D.ALIQ_ICMS, 0) AS "
               "NUMERIC(18,2)) ALIQ_ICMS, "
               "N.NUMERO, CAST(COALESCE(D.TOTAL, 0) AS NUMERIC(18,2)) TOTAL, CAST(COALESCE(D.BASE_ICMS, 0) "
               "AS NUMERIC(18,2)) BASE, "
               "CAST(COALESCE(D.VALOR_ICMS, 0) AS NUMERIC(18,2)) VALOR, D.ID_PRODUTO PRODUTO, "
               "CAST(COALESCE(D.QTD, 0) AS NUMERIC(18,4)) QTD, CAST(COALESCE(D.VALOR_ITEM, 0) AS "
               "NUMERIC(18,2)) BRUTO, %2 ST "
               "FROM NFCE_DETALHE D JOIN NFCE_MASTER N ON N.CODIGO = D.FKVENDA "
               "WHERE N.SITUACAO = 'T' AND N.FKEMPRESA = :E AND N.DATA_EMISSAO BETWEEN :D1 AND :D2 "
               "UNION ALL "
               "SELECT CAST(N.DATA_EMISSAO AS DATE), CAST(N.MODELO AS VARCHAR(5)), CAST(COALESCE(N.SERIE, "
               "'') AS VARCHAR(10)), "
               "CAST(COALESCE(D.ALIQ_ICMS, 0) AS NUMERIC(18,2)), N.NUMERO, CAST(%1 AS NUMERIC(18,2)), "
               "CAST(COALESCE(D.BASE_ICMS, 0) AS NUMERIC(18,2)), CAST(COALESCE(D.VALOR_ICMS, 0) AS "
               "NUMERIC(18,2)), "
               "D.ID_PRODUTO, CAST(COALESCE(D.QTD, 0) AS NUMERIC(18,4)), CAST(COALESCE(D.TOTAL, 0) AS "
               "NUMERIC(18,2)), %2 "
               "FROM NFE_DETALHE D JOIN NFE_MASTER N ON N.CODIGO = D.FKNFE "
               "WHERE N.SERIE = '920' AND N.SITUACAO = '2' AND N.FKEMPRESA = :E AND N.DATA_EMISSAO BETWEEN "
               ":D1 AND :D2")
        .arg(ValorOperacaoNFe, itemComSubstituicao());
}

// Stock movements up to the inventory date :D, as signed quantities. `nfeEntradaAte` and
// `nfeSaidaAte` give the date comparison of the own NF-e of each direction.
QString MovimentosInventario(const char* nfeEntrada, const char* nfeSaida) {
    // Purchases and own entry notes count as positive, NFC-e and own exit notes as negative, so a
    // plain SUM is the balance: 10 bought, 3 sold by NFC-e and 2 by NF-e leave 5. A purchase takes
    // E_MEDIO when it is filled and not zero, else QTD: 12 and 1 give 12, 0 and 5 give 5. Own NF-e
    // items count only if their CFOP is registered with MOV_ES 'S'.
    return QStringLiteral(
               "SELECT I.FK_PRODUTO PRODUTO, CAST(COALESCE(NULLIF(I.E_MEDIO, 0), I.QTD, 0) AS NUMERIC(18,4)) "
               "QTD "
               "FROM COMPRA_ITENS I JOIN COMPRA C ON C.ID = I.FK_COMPRA "
               "WHERE C.DTENTRADA <= :D AND C.STATUS = 'F' AND C.EHFISCAL = 'S' AND C.EMPRESA = :E "
               "UNION ALL SELECT D.ID_PRODUTO, CAST(COALESCE(D.QTD, 0) AS NUMERIC(18,4)) "
               "FROM NFE_DETALHE D JOIN NFE_MASTER N ON N.CODIGO = D.FKNFE "
               "WHERE N.MOVIMENTO = 'E' AND N.SITUACAO = '2' AND N.DATA_EMISSAO %1 :D AND N.FKEMPRESA = :E "
               "AND %3 "
               "UNION ALL SELECT D.ID_PRODUTO, CAST(-COALESCE(D.QTD, 0) AS NUMERIC(18,4)) "
               "FROM NFCE_DETALHE D JOIN NFCE_MASTER N ON N.CODIGO = D.FKVENDA "
               "WHERE N.SITUACAO = 'T' AND N.DATA_EMISSAO <= :D AND N.FKEMPRESA = :E "
               "UNION ALL SELECT D.ID_PRODUTO, CAST(-COALESCE(D.QTD, 0) AS NUMERIC(18,4)) "
               "FROM NFE_DETALHE D JOIN NFE_MASTER N ON N.CODIGO = D.FKNFE "
               "WHERE N.MOVIMENTO = 'S' AND N.SITUACAO = '2' AND N.DATA_EMISSAO %2 :D AND N.FKEMPRESA = :E "
               "AND %3")
        .arg(QLatin1String(nfeEntrada), QLatin1String(nfeSaida),
             CfopDoTipo(QStringLiteral("F.MOV_ES = 'S'")));
}

// One row per document, CFOP and rate. A note with items of 100 and 50 at 18 and one of 30 at 12,
// all under 5102, gives two rows, 150 and 30.
const QString Qry50 = QStringLiteral(
    "SELECT TABELA, CNPJ, UF, IE, DATA, MODELO, SERIE, NUMERO, CFOP, ALIQ_ICMS, SITUACAO, SUM(TOTAL) TOTAL, "
    "SUM(BASE) BASE, SUM(BASE_ST) BASE_ST, SUM(VALOR) VALOR, SUM(VALOR_ST) VALOR_ST FROM (%1) X "
    "GROUP BY TABELA, CNPJ, UF, IE, DATA, MODELO, SERIE, NUMERO, CFOP, ALIQ_ICMS, SITUACAO "
    "ORDER BY TABELA, DATA, NUMERO, CFOP, ALIQ_ICMS");
// No rate in this grouping, so a document has one row per CFOP. BASE and VALOR are the
// substitution's sums here, not the ICMS's own as in Qry50.
const QString Qry53 = QStringLiteral(
    "SELECT TABELA, CNPJ, UF, IE, DATA, MODELO, SERIE, NUMERO, CFOP, SITUACAO, SUM(TOTAL) TOTAL, "
    "SUM(BASE_ST) BASE, SUM(VALOR_ST) VALOR FROM (%1) X "
    "GROUP BY TABELA, CNPJ, UF, IE, DATA, MODELO, SERIE, NUMERO, CFOP, SITUACAO ORDER BY TABELA, DATA, "
    "NUMERO, CFOP");
const QString Qry54 = QStringLiteral("SELECT X.* FROM (%1) X ORDER BY TABELA, DATA, NUMERO, ITEM");
// One row per day, model, series and rate, with the lowest and highest note numbers found at that
// rate. An item's total goes to OUTRAS if it is under substitution, to ISENTA if it is not and has
// no base, and to neither if it is taxed: items of 40 under substitution, 25 without base and 100
// taxed give OUTRAS 40, ISENTA 25 and TOTAL 165.
const QString Qry61 =
    QStringLiteral("SELECT DATA, MODELO, SERIE, ALIQ_ICMS, MIN(NUMERO) NUM_INICIAL, MAX(NUMERO) NUM_FINAL, "
                   "SUM(TOTAL) TOTAL, SUM(BASE) BASE, SUM(VALOR) VALOR, "
                   "SUM(CASE WHEN ST = 1 THEN TOTAL ELSE 0 END) OUTRAS, "
                   "SUM(CASE WHEN ST = 0 AND BASE = 0 THEN TOTAL ELSE 0 END) ISENTA "
                   "FROM (%1) X GROUP BY DATA, MODELO, SERIE, ALIQ_ICMS "
                   "ORDER BY DATA, MODELO, SERIE, ALIQ_ICMS");
// The product comes by LEFT JOIN so that a sold item missing from PRODUTO still adds its quantity
// and value.
const QString Qry61R = QStringLiteral(
    "SELECT X.DATA, X.PRODUTO, PR.DESCRICAO, PR.UNIDADE, X.ALIQ_ICMS, SUM(X.QTD) QTD, SUM(X.BRUTO) BRUTO, "
    "SUM(X.BASE) BASE FROM (%1) X LEFT JOIN PRODUTO PR ON PR.CODIGO = X.PRODUTO "
    "GROUP BY X.DATA, X.PRODUTO, PR.DESCRICAO, PR.UNIDADE, X.ALIQ_ICMS ORDER BY X.DATA, X.PRODUTO, "
    "X.ALIQ_ICMS");
// Products whose movements add up to zero or less don't enter the inventory. A product with no
// cost stays in, at a cost of 0.
const QString Qry74 = QStringLiteral(
    "SELECT PR.CODIGO, PR.DESCRICAO, CAST(COALESCE(PR.PR_CUSTO, 0) AS NUMERIC(18,4)) PR_CUSTO, SUM(X.QTD) "
    "SALDO "
    "FROM (%1) X JOIN PRODUTO PR ON PR.CODIGO = X.PRODUTO GROUP BY PR.CODIGO, PR.DESCRICAO, PR.PR_CUSTO "
    "HAVING SUM(X.QTD) > 0 ORDER BY PR.DESCRICAO, PR.CODIGO");
// Each product once, however many documents it appears in. The three sources must each offer a
// PRODUTO column; what else they return is ignored.
const QString Qry75 = QStringLiteral(
    "SELECT PR.CODIGO, PR.DESCRICAO, PR.UNIDADE, PR.NCM, PR.ALIQ_IPI, PR.ALIQ_ICM FROM PRODUTO PR "
    "WHERE PR.CODIGO IN ("
    "SELECT A.PRODUTO FROM (%1) A UNION SELECT B.PRODUTO FROM (%2) B UNION SELECT M.PRODUTO FROM (%3) M) "
    "ORDER BY PR.CODIGO");

// Inventory off: a date before any movement, so its sources give nothing.
const QDate SemInventario(1001, 1, 1);

QString DataCurta(const QVariant& v) {
    return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}
// A null or absent column reads as an empty string, and a column of blanks too, so callers test
// isEmpty for all three cases.
QString Txt(const QVariantMap& r, const char* c) {
    return r.value(QLatin1String(c)).toString().trimmed();
}
// A null or absent column reads as 0.
double Num(const QVariantMap& r, const char* c) {
    return r.value(QLatin1String(c)).toDouble();
}
QString IeOuIsento(const QString& ie) {
    return ie.trimmed().isEmpty() ? QStringLiteral("ISENTO") : ie.trimmed();
}

// The message naming one row of DeFora.
QString DeixadoDeFora(const QVariantMap& r) {
    // The order of the tests gives the reason. DeFora returns a purchase for its model or for its
    // series, so one of model 55 can only be there for series 920; any other is reported by its
    // model, even if its series is 920 as well.
    if (Txt(r, "ORIGEM") == u"N")
        return QStringLiteral("NF-e %1 (série %2), item %3: o CFOP \"%4\" não é de entrada nem de saída; o "
                              "item ficou fora dos registros 50 e 54.")
            .arg(Txt(r, "NUMERO"), Txt(r, "SERIE"), Txt(r, "ITEM"), Txt(r, "CFOP"));
    if (Txt(r, "MODELO") == u"55")
        return QStringLiteral("Compra da nota %1 (série 920): a série das notas ao consumidor fica fora dos "
                              "registros 50 e 54.")
            .arg(Txt(r, "NUMERO"));
    return QStringLiteral(
               "Compra da nota %1 (série %2): o modelo \"%3\" não é o 55 da NF-e; a nota ficou fora "
               "dos registros 50 e 54.")
        .arg(Txt(r, "NUMERO"), Txt(r, "SERIE"), Txt(r, "MODELO"));
}

// Own NF-e situations as record 50 knows them; purchases are always normal.
QString Situacao(const QVariantMap& r) {
    if (Txt(r, "TABELA") == u"T") return QStringLiteral("N");
    const QString s = Txt(r, "SITUACAO");
    // Gera recognises a cancelled note by this "S" and writes its values as zero.
    if (s == u"3") return QStringLiteral("S");
    if (s == u"5") return QStringLiteral("4");
    if (s == u"6") return QStringLiteral("2");
    return QStringLiteral("N");
}

// A field the layout requires, empty in the company's record: the file is refused naming both.
void Exige(const QVariantMap& empresa, const char* coluna, const char* registro, const char* campo) {
    // Txt trims, so a field of spaces counts as empty. If the company has no row, the map is empty
    // and the first field asked for is refused. The field's name is read as UTF-8 because it may
    // carry accents, as in "razão social".
    if (!Txt(empresa, coluna).isEmpty()) return;
    throw Exception(
        QStringLiteral("O registro %1 do Sintegra exige o campo %2, que está vazio no cadastro da "
                       "empresa %3 (%4). Preencha-o e gere o arquivo de novo.")
            .arg(QLatin1String(registro), QString::fromUtf8(campo), Txt(empresa, "CODIGO"),
                 QLatin1String(coluna)));
}

} // namespace

// Returns an empty string when the dates will do, else the message to show. `campo`, which may be
// null, tells which field to go back to, 1 for the start and 2 for the end; it is set before each
// test and is left at 2 on success, so go by the returned text and not by it. A period of a single
// day is accepted.
QString ConfereDatasSintegra(const QDate& inicio, const QDate& fim, const QDate& hoje, int* campo) {
    if (campo) *campo = 1;
    if (!inicio.isValid() || !fim.isValid()) return QStringLiteral("Intervalo de datas inválido.");
    if (campo) *campo = 2;
    if (fim < inicio) return QStringLiteral("Data Final não pode ser menor que a inicial");
    if (fim > hoje) return QStringLiteral("Data Final não pode ser maior que a data atual");
    return {};
}

// The name comes from the month of the start date alone: a period starting on 1 March 2024 gives
// Sintegra/032024.txt, and so does any other that starts in that month.
QString ArquivoSintegra(const QString& pastaPrograma, const QDate& inicio) {
    return QDir(pastaPrograma)
        .filePath(QStringLiteral("Sintegra/%1.txt").arg(inicio.toString(QStringLiteral("MMyyyy"))));
}

// Gives an empty map when the session's company has no row, which Gera then refuses through Exige.
QVariantMap TGeradorSintegra::Empresa() const {
    const QList<QVariantMap> r =
        data::ExecRows(sessao_.Banco(),
                       QStringLiteral("SELECT CODIGO, RAZAO, CNPJ, IE, ENDERECO, NUMERO, COMPLEMENTO, "
                                      "BAIRRO, CIDADE, UF, CEP, FONE, CRT "
                                      "FROM EMPRESA WHERE CODIGO = :E"),
                       {{"E", sessao_.Empresa}});
    return r.isEmpty() ? QVariantMap{} : r.first();
}

// Throws when the dates or the company's data don't allow the file. `linha`, which may be empty,
// gets each line as it is made, before the file exists, so having received lines doesn't mean the
// run succeeded. DeFora's findings go to res.Mensagens and don't stop the run.
TResultadoSintegra TGeradorSintegra::Gera(const TPedidoSintegra& pedido,
                                          const std::function<void(const QString&)>& linha) {
    int campo = 0;
    // The far date stands in for today, so here an end date in the future is not refused; the
    // other date rules still hold.
    const QString erroDatas = ConfereDatasSintegra(pedido.Inicio, pedido.Fim, QDate(9999, 12, 31), &campo);
    if (!erroDatas.isEmpty()) throw Exception(erroDatas);
    if (pedido.Inventario && !pedido.DataInventario.isValid())
        throw Exception(QStringLiteral("Data do inventário inválida."));

    data::TConnection& banco = sessao_.Banco();
    const QVariantMap e = Empresa();
    // Done before the first line is made, so a refused company sends nothing to `linha`. Exige
    // throws at the first empty field, so the order of this list decides which one the user hears
    // of first.
    for (const auto& [coluna, registro, campo] :
         {std::tuple{"CNPJ", "10", "CNPJ"}, std::tuple{"RAZAO", "10", "razão social"},
          std::tuple{"CIDADE", "10", "município"}, std::tuple{"UF", "10", "unidade da federação"},
          std::tuple{"ENDERECO", "11", "logradouro"}, std::tuple{"BAIRRO", "11", "bairro"},
          std::tuple{"CEP", "11", "CEP"}})
        Exige(e, coluna, registro, campo);
    TResultadoSintegra res;
    // Every record passes through here, which keeps res.Linhas and what `linha` receives identical
    // and in file order.
    const auto grava = [&](const QString& l) {
        // record 90 may come as two lines joined by its separator
        for (const QString& parte : l.split(QLatin1String(ss::SeparadorRegistro90), Qt::SkipEmptyParts)) {
            res.Linhas << parte;
            if (linha) linha(parte);
        }
    };
    const QVariantMap periodo{{"E", sessao_.Empresa}, {"D1", pedido.Inicio}, {"D2", pedido.Fim}};
    // Even without inventory the parameter :D needs a value, because the query of record 75
    // includes the stock movements in any case.
    const QDate dataInv = pedido.Inventario ? pedido.DataInventario : SemInventario;
    const QVariantMap inventario{{"E", sessao_.Empresa}, {"D", dataInv}};

    grava(ss::LinhaRegistro10(Txt(e, "CNPJ"), pedido.IE, Txt(e, "RAZAO"), Txt(e, "UF"), Txt(e, "CIDADE"),
                              Txt(e, "FONE"), QString::number(pedido.Convenio),
                              QString::number(pedido.Natureza), pedido.Finalidade.left(1), pedido.Inicio,
                              pedido.Fim));
    grava(ss::LinhaRegistro11(Txt(e, "ENDERECO"), Txt(e, "NUMERO"), Txt(e, "COMPLEMENTO"), Txt(e, "BAIRRO"),
                              Txt(e, "CEP"), QStringLiteral("ADM"), Txt(e, "FONE")));

    // DeFora uses the negation of the CFOP test that ItensDocumentos applies, so an own item is
    // either listed or reported. A null CFOP is reported too: COALESCE makes its length 0, the
    // test is false rather than null, and NOT turns it into true.
    for (const QVariantMap& r : data::ExecRows(banco, DeFora.arg(CfopComTipo), periodo))
        res.Mensagens << DeixadoDeFora(r);

    // The one call that asks for the cancelled notes; records 53, 54 and 75 leave them out.
    const QList<QVariantMap> r50 = data::ExecRows(banco, Qry50.arg(ItensDocumentos(false, true)), periodo);
    for (const QVariantMap& r : r50) {
        // a cancelled note stands with its CFOP and no values
        const bool cancelada = Situacao(r) == u"S";
        // With no rate, the whole operation value is passed on in the place after the ICMS value:
        // a row of 150 at rate 0 gives 150 there, and one at 18 gives 0. For a cancelled note
        // `total` is already 0, so that place is 0 too.
        const double aliq = Num(r, "ALIQ_ICMS"), total = cancelada ? 0 : Num(r, "TOTAL");
        grava(ss::LinhaRegistro50(Txt(r, "CNPJ"), IeOuIsento(Txt(r, "IE")), DataCurta(r.value("DATA")),
                                  Txt(r, "UF"), Txt(r, "MODELO"), Txt(r, "SERIE"), Txt(r, "NUMERO"),
                                  Txt(r, "CFOP"), Txt(r, "TABELA"), total, cancelada ? 0 : Num(r, "BASE"),
                                  cancelada ? 0 : Num(r, "VALOR"), aliq > 0 ? 0 : total,
                                  cancelada ? 0 : Num(r, "VALOR_ST"), aliq, Situacao(r)));
    }
    const QList<QVariantMap> r53 = data::ExecRows(banco, Qry53.arg(ItensDocumentos(true)), periodo);
    // Rows without substitution are skipped below, so r53.size() would overstate what record 90
    // declares. The test is made in cents so that a tiny remainder of the double doesn't count as
    // a value.
    qint64 n53 = 0;
    for (const QVariantMap& r : r53) {
        // the 53 tells the ICMS retained by substitution: a document with none has nothing to say
        if (br::Centavos(Num(r, "BASE")) == 0 && br::Centavos(Num(r, "VALOR")) == 0) continue;
        ++n53;
        grava(ss::LinhaRegistro53(Txt(r, "CNPJ"), Txt(r, "IE"), DataCurta(r.value("DATA")), Txt(r, "UF"),
                                  Txt(r, "MODELO"), Txt(r, "SERIE"), Txt(r, "NUMERO"), Txt(r, "CFOP"),
                                  Txt(r, "TABELA"), Num(r, "BASE"), Num(r, "VALOR"), 0, Situacao(r),
                                  QString()));
    }
    // A document's freight, insurance and other costs are its items 991, 992 and 999, one each
    // per CFOP after its products, so that its 54 records add up to its 50 records. The
    // situation column is the shop's regime's: the CSOSN under the Simples, else the CST.
    const bool simples = RegimeSimples(Txt(e, "CRT"));
    // Counts the product lines and the accessory ones together, as record 90 needs the number of
    // 54 lines written and not of rows read.
    int n54 = 0;
    QString documento;
    QList<QPair<QString, QVariantMap>> acessorios; // CFOP, first item of the CFOP with the sums
    // Writes the accessory items gathered so far and empties the list for the next document. Two
    // items under 5102 with freights of 10 and 5 and one under 5405 with 2 give a 991 of 15 and
    // another of 2. A cost of zero gets no line. The amount goes in the place where product lines
    // have their discount, with no product, quantity or base, and the CST or CSOSN is that of the
    // CFOP's first item.
    const auto fechaDocumento = [&] {
        static const std::pair<const char*, const char*> itens[] = {
            {"FRETE", "991"}, {"SEGURO", "992"}, {"OUTROS", "999"}};
        for (const auto& [cfop, f] : acessorios)
            for (const auto& [coluna, item] : itens)
                if (Num(f, coluna) > 0) {
                    grava(ss::LinhaRegistro54(Txt(f, "CNPJ"), Txt(f, "MODELO"), Txt(f, "SERIE"),
                                              Txt(f, "NUMERO"), cfop, simples ? QString() : Txt(f, "CST"),
                                              simples ? Txt(f, "CSOSN") : QString(), QLatin1String(item),
                                              QString(), 0, 0, Num(f, coluna), 0, 0, 0, 0));
                    ++n54;
                }
        acessorios.clear();
    };
    for (const QVariantMap& r : data::ExecRows(banco, Qry54.arg(ItensDocumentos(false)), periodo)) {
        // The number alone doesn't identify a document, since two suppliers may use the same one;
        // the CNPJ, model, series, date and source table are part of the key.
        const QString chave = QStringList{Txt(r, "TABELA"), Txt(r, "CNPJ"),  DataCurta(r.value("DATA")),
                                          Txt(r, "MODELO"), Txt(r, "SERIE"), Txt(r, "NUMERO")}
                                  .join(QLatin1Char('|'));
        // The previous document's accessory lines must go out before this row's line. On the first
        // row the list is still empty, so the call writes nothing.
        if (chave != documento) fechaDocumento();
        documento = chave;
        // the item's own value and its discount; the accessory costs go to their items
        grava(ss::LinhaRegistro54(Txt(r, "CNPJ"), Txt(r, "MODELO"), Txt(r, "SERIE"), Txt(r, "NUMERO"),
                                  Txt(r, "CFOP"), simples ? QString() : Txt(r, "CST"),
                                  simples ? Txt(r, "CSOSN") : QString(), Txt(r, "ITEM"), Txt(r, "PRODUTO"),
                                  Num(r, "QTD"), Num(r, "VL_ITEM"), Num(r, "DESCONTO"), Num(r, "BASE"),
                                  Num(r, "BASE_ST"), Num(r, "VL_IPI"), Num(r, "ALIQ_ICMS")));
        ++n54;
        auto it = std::find_if(acessorios.begin(), acessorios.end(),
                               [&](const auto& f) { return f.first == Txt(r, "CFOP"); });
        // The first row of a CFOP is kept whole, as it supplies the document's data for the
        // accessory lines; later rows add only their three costs to it.
        if (it == acessorios.end())
            acessorios.append({Txt(r, "CFOP"), r});
        else
            for (const char* c : {"FRETE", "SEGURO", "OUTROS"})
                it->second.insert(QLatin1String(c), Num(it->second, c) + Num(r, c));
    }
    // No change of key follows the last document, so without this call its freight, insurance and
    // other costs would be lost. It also has to come before the 61 lines to keep the 54 lines
    // together.
    fechaDocumento();
    const QList<QVariantMap> r61 = data::ExecRows(banco, Qry61.arg(ItensConsumidor()), periodo);
    for (const QVariantMap& r : r61)
        // the note's own series; an NFC-e has no sub-series
        grava(ss::LinhaRegistro61(Txt(r, "MODELO"), Txt(r, "SERIE"), QString(), r.value("DATA").toDate(),
                                  Txt(r, "NUM_INICIAL"), Txt(r, "NUM_FINAL"), Num(r, "TOTAL"), Num(r, "BASE"),
                                  Num(r, "VALOR"), Num(r, "ISENTA"), Num(r, "OUTRAS"), Num(r, "ALIQ_ICMS")));
    const QList<QVariantMap> r61R = data::ExecRows(banco, Qry61R.arg(ItensConsumidor()), periodo);
    for (const QVariantMap& r : r61R)
        grava(ss::LinhaRegistro61R(r.value("DATA").toDate().toString(QStringLiteral("MMyyyy")),
                                   Txt(r, "PRODUTO"), Num(r, "QTD"), Num(r, "BRUTO"), Num(r, "BASE"),
                                   Num(r, "ALIQ_ICMS")));
    // Own entry notes count up to the day before the inventory date and own exit notes through the
    // date itself; purchases and NFC-e count through the date as well.
    const QList<QVariantMap> r74 =
        data::ExecRows(banco, Qry74.arg(MovimentosInventario("<", "<=")), inventario);
    if (pedido.Inventario)
        for (const QVariantMap& r : r74)
            // the layout's value is the stock's: quantity times unit cost
            grava(ss::LinhaRegistro74(r.value("CODIGO").toLongLong(), QStringLiteral("1"),
                                      QStringLiteral("0"), pedido.DataInventario, Num(r, "SALDO"),
                                      Num(r, "SALDO") * Num(r, "PR_CUSTO"), QString(), Txt(e, "UF")));
    // Qry75 joins the period's documents and the inventory's movements in one statement, so it
    // needs :D1, :D2 and :D together.
    QVariantMap p75 = periodo;
    p75.insert("D", dataInv);
    const QString documentos = QStringLiteral("SELECT PRODUTO FROM (%1) Y").arg(ItensDocumentos(false));
    const QString consumidor = QStringLiteral("SELECT PRODUTO FROM (%1) Z").arg(ItensConsumidor());
    // The comparisons are the reverse of record 74's, and this list is still wide enough for it:
    // an own entry note before the date is also on or before it, so a product that owes its
    // balance to an entry is described here. There is no test of the balance, so products whose
    // stock ended at zero are listed too.
    const QList<QVariantMap> r75 =
        data::ExecRows(banco, Qry75.arg(documentos, consumidor, MovimentosInventario("<=", "<")), p75);
    for (const QVariantMap& r : r75)
        grava(ss::LinhaRegistro75(Txt(r, "CODIGO"), Txt(r, "NCM"), Txt(r, "DESCRICAO"), pedido.Inicio,
                                  pedido.Fim, Txt(r, "UNIDADE"), Num(r, "ALIQ_IPI"), Num(r, "ALIQ_ICM"), 0,
                                  0));
    // Has to come last, when the counters are final. The count of 74 is forced to 0 without
    // inventory, because no such line was written whatever the query returned.
    grava(ss::LinhaRegistro90(Txt(e, "CNPJ"), Txt(e, "IE"), r50.size(), 0, n53, n54, r61.size(), r61R.size(),
                              pedido.Inventario ? r74.size() : 0, r75.size()));

    // a failed run leaves the earlier file as it was
    const QFileInfo destino(pedido.Arquivo);
    // The whole content is put together in memory before the destination is touched. Windows-1252
    // takes one byte per character, which the fixed columns of the records depend on: in UTF-8 an
    // "ç" would take two and shift what follows it. Each line ends in CR LF, the last one
    // included.
    QByteArray bytes;
    for (const QString& l : res.Linhas) {
        br::AcrescentaWindows1252(bytes, l);
        bytes += "\r\n";
    }
    os::GravarArquivo(destino.absoluteFilePath(), bytes, os::TGravacaoArquivo::CriaPasta);
    res.Arquivo = destino.absoluteFilePath();
    return res;
}

} // namespace qelt::reports

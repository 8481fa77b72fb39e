// A month of 20,000 NFC-e (60,000 items) and 1,000 purchases staged and written as the EFD
// Contribuições file by the service the screen calls, against the bare work of the same run:
// the same statements on the same driver (the run's look-ups, the staging's key blocks from the
// generators, the source SELECTs, one bound INSERT per staged row with the columns the staging
// writes, prepared once per run, the file's reads of the staged rows fetched value by value), the
// file's bytes written to a temporary file beside the target, synced, the COMMIT, then the rename.
// The file's text is the program's own, taken from a first untimed run: its formatting is not in
// the bare side (the ICMS/IPI file's writing is timed alone by bench_efd). The sides alternate
// three times each, on the same database emptied of the run's staged rows between runs; the server
// counts each side's rows written per table and the bench refuses to report when they differ.
// The limit is five times the bare side. Run: build/bench/bench_sped (BENCH_SPED_COPIA=<path>
// keeps a copy of the file)
#include "BaseBench.h"
#include "platform/data/Query.h"
#include "reports/EstagioSped.h"
#include "reports/ServicoSped.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <vector>

using namespace qelt;

namespace {

// These counts give 60,000 NFC-e items and 2,000 purchase items, so the staging ends with 21,000
// document rows and 62,000 item rows. The 2,000 purchase items go four times round the 500
// products, which means all products are already staged before the first NFC-e is read.
constexpr int kNFCe = 20000, kItensPorNFCe = 3, kCompras = 1000, kItensPorCompra = 2, kProdutos = 500;
// Both ends are included in the BETWEEN of the source SELECTs. The fixture spreads its documents
// with addDays(n % 31), offsets 0 to 30, so a month of 31 days holds them all; with a shorter
// month the last offsets would fall outside the period and those documents would not be staged.
const QDate kInicio(2025, 3, 1), kFim(2025, 3, 31);

// A statement the fixture cannot prepare ends the run at once.
void Prepara(QSqlQuery& q, const QString& sql) {
    if (!q.prepare(sql)) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(sql), qPrintable(q.lastError().text()));
        std::exit(2);
    }
}
// Execution counterpart of Prepara: a failure prints the statement and the driver's message and
// ends the process with status 2. The bare side relies on this, since its callers go on to read
// rows without testing for an error themselves.
void Roda(QSqlQuery& q) {
    if (!q.exec()) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(q.lastQuery()), qPrintable(q.lastError().text()));
        std::exit(2);
    }
}

// One company, one accountant, one unit and one supplier, with rows whose totals agree with their
// items, so the month can be staged without leftovers to spread. Both sides run on this same
// connection and database.
struct Fixture : TBaseBench {
    Fixture() : TBaseBench("bench_sped", true) {
        {
            // All the rows go in under one transaction, committed at the end of this block. The
            // block closes before EscritaSincrona is called, so the change of write mode comes
            // after the load.
            data::TTransactionGuard t(conn);
            QSqlQuery q(conn.Database());
            q.exec("INSERT INTO EMPRESA (CODIGO, RAZAO, FANTASIA, CNPJ, UF, ID_CIDADE) VALUES (1, 'LOJA', "
                   "'LOJA', '11222333000181', 'SP', 3550308)");
            q.exec("INSERT INTO UNIDADE (CODIGO, DESCRICAO) VALUES ('UN', 'UNIDADE')");
            // register 0100 names the company's accountant
            q.exec(
                "INSERT INTO CONTADOR (CODIGO, NOME, CPF, CNPJ, CRC, CEP, ENDERECO, NUMERO, BAIRRO, COD_MUN, "
                "EMAIL, FK_EMPRESA) VALUES (1, 'CONTABILIDADE EXEMPLO', '52998224725', '11444777000161', "
                "'SP123456', '01001000', 'PRACA DA SE', '1', 'SE', 3550308, 'contador@example.com', 1)");
            q.exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CNPJ, CODMUN) VALUES (1, 1, 'FORNECEDOR', "
                   "'00000000000191', 3550308)");
            Prepara(q,
                    "INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, UNIDADE, TIPO, NCM) VALUES (?, 1, ?, "
                    "'UN', '00', '22021000')");
            for (int p = 1; p <= kProdutos; ++p) {
                q.addBindValue(p);
                q.addBindValue(QString("PRODUTO %1").arg(p));
                q.exec();
            }
            Prepara(q, "INSERT INTO COMPRA (ID, EMPRESA, DTENTRADA, DTEMISSAO, FORNECEDOR, NR_NOTA, MODELO, "
                       "SERIE, STATUS, SUBTOTAL, TOTAL, BASE_ICM, TOTAL_ICM) VALUES (?, 1, ?, ?, 1, ?, '55', "
                       "'1', 'F', 20, 20, 20, 3.6)");
            // The day is c % 31 after the first: purchase 1 falls on 2 March, purchase 30 on 31
            // March and purchase 31 back on 1 March. Entry and issue dates are the same, and the
            // note number is the purchase's own key written as text.
            for (int c = 1; c <= kCompras; ++c) {
                const QDate d = kInicio.addDays(c % 31);
                for (const QVariant& v :
                     {QVariant(c), QVariant(d), QVariant(d), QVariant(QString::number(c))})
                    q.addBindValue(v);
                q.exec();
            }
            Prepara(q, "INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, ITEM, FK_PRODUTO, CFOP, CST_ICM, CST_PIS, "
                       "CST_COF, QTD, VL_ITEM, BASE_ICMS, ALIQ_ICMS, VL_ICMS) VALUES (?, ?, ?, ?, '1102', "
                       "'000', '01', '01', 1, 10, 10, 18, 1.8)");
            // Integer division gives the parent and the remainder gives the place in it: i = 5
            // becomes item row 6, which is item 2 of purchase 3, with product 6. Two items of 10
            // add up to the header's 20, and their ICMS of 1.8 each to its 3.6; change one and the
            // other must follow.
            for (int i = 0; i < kCompras * kItensPorCompra; ++i) {
                for (const QVariant& v : {QVariant(i + 1), QVariant(1 + i / kItensPorCompra),
                                          QVariant(1 + i % kItensPorCompra), QVariant(1 + i % kProdutos)})
                    q.addBindValue(v);
                q.exec();
            }
            Prepara(q,
                    "INSERT INTO NFCE_MASTER (CODIGO, NUMERO, SERIE, DATA_EMISSAO, SITUACAO, FKEMPRESA, "
                    "SUBTOTAL, DESCONTO, TOTAL, BASEICMS, TOTALICMS) VALUES (?, ?, '1', ?, 'T', 1, 9, 0, 9, "
                    "9, 1.62)");
            // The header's amounts are those of three items: 3 x 3 = 9 of total and base, 3 x 0.54
            // = 1.62 of ICMS. No customer is given, which is why the NFC-e of this month lead to
            // no participant rows.
            for (int n = 1; n <= kNFCe; ++n) {
                for (const QVariant& v : {QVariant(n), QVariant(n), QVariant(kInicio.addDays(n % 31))})
                    q.addBindValue(v);
                q.exec();
            }
            Prepara(q,
                    "INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, VALOR_ITEM, "
                    "VDESCONTO, CFOP, CST, UNIDADE, BASE_ICMS, ALIQ_ICMS, VALOR_ICMS, CST_PIS, CST_COFINS) "
                    "VALUES (?, ?, ?, ?, 1, 3, 0, '5102', '000', 'UN', 3, 18, 0.54, '01', '01')");
            // Same arithmetic as the purchase items, three to a sale: i = 4 is item row 5, item 2
            // of NFC-e 2, with product 5. Products wrap round after 500, so i = 500 uses product 1
            // again.
            for (int i = 0; i < kNFCe * kItensPorNFCe; ++i) {
                for (const QVariant& v : {QVariant(i + 1), QVariant(1 + i / kItensPorNFCe),
                                          QVariant(1 + i % kItensPorNFCe), QVariant(1 + i % kProdutos)})
                    q.addBindValue(v);
                q.exec();
            }
            t.Commit();
        }
        EscritaSincrona(); // built without waiting on the disk, timed as the shop writes
    }
    // Folder below the bench's own directory where the bare side writes its file. Executa creates
    // it if needed and joins to it the file name taken from the program's first run.
    QString Pasta() const { return dir.path() + "/Sped"; }
};

// ---- the program's statements, as the service runs them (named values bound by name) ----

const char* const kAnterior =
    "SELECT CODIGO FROM SPED WHERE FK_EMPRESA = :E AND TIPO = :T AND DATA_INI = :D1 "
    "AND DATA_FIM = :D2";
// Run once, outside the transaction, to pay for the same look-up as the service; the value read is
// not used by the bare side.
const char* const kCnpj = "SELECT CNPJ FROM EMPRESA WHERE CODIGO = :E";
const char* const kSped =
    "INSERT INTO SPED (CODIGO, TIPO, DATA_INI, DATA_FIM, DTEMISSAO, REMESSA, SEMMOVIMENTO, "
    "RECIBO, FK_CONTADOR, FK_EMPRESA, FK_USUARIO) VALUES (:S, :T, :D1, :D2, CURRENT_DATE, "
    ":R, :M, :REC, :C, :E, :U)";
// Takes the purchases of status 'F' and 'C', while the item SELECT below takes those of 'F' alone,
// so a 'C' purchase gives a document row without items. The order by NR_NOTA and ID is what lets
// compras() walk the two results side by side.
const char* const kSqlCompras =
    "SELECT * FROM COMPRA WHERE EMPRESA = :E AND DTENTRADA BETWEEN :D1 AND :D2 AND STATUS IN ('F', 'C') AND "
    "MODELO IN ('01', '1B', '04', '55', '65') ORDER BY NR_NOTA, ID";
// Its leading sort keys, NR_NOTA and ID of the purchase, must stay the same as in the purchases'
// SELECT, and so must the period and the model list. The two product columns get aliases so that
// they can be found by name beside the columns of I.*.
const char* const kItensCompras =
    "SELECT I.*, P.DESCRICAO AS DESCR_PRODUTO, P.UNIDADE AS UNID_PRODUTO FROM COMPRA_ITENS I JOIN COMPRA C "
    "ON C.ID = I.FK_COMPRA LEFT JOIN PRODUTO P ON P.CODIGO = I.FK_PRODUTO WHERE C.EMPRESA = :E AND "
    "C.DTENTRADA BETWEEN :D1 AND :D2 AND C.STATUS = 'F' AND C.MODELO IN ('01', '1B', '04', '55', '65') ORDER "
    "BY C.NR_NOTA, C.ID, I.ITEM, I.ID";
// %1 takes the quoted list of situations, put in with arg() before the statement is prepared,
// since one bound value cannot stand for a list. :T picks the direction through the type of the
// note's CFOP.
const char* const kNFe =
    "SELECT N.* FROM NFE_MASTER N JOIN CFOP F ON F.CODIGO = N.CFOP WHERE N.FKEMPRESA = :E "
    "AND N.DATA_EMISSAO BETWEEN :D1 AND :D2 AND N.SITUACAO IN (%1) AND F.TIPO = :T ORDER "
    "BY N.NUMERO, N.CODIGO";
const char* const kItensNFe =
    "SELECT D.*, P.DESCRICAO AS DESCR_PRODUTO, P.UNIDADE AS UNID_PRODUTO FROM NFE_DETALHE D JOIN NFE_MASTER "
    "N "
    "ON N.CODIGO = D.FKNFE JOIN CFOP F ON F.CODIGO = N.CFOP LEFT JOIN PRODUTO P ON P.CODIGO = D.ID_PRODUTO "
    "WHERE N.FKEMPRESA = :E AND N.DATA_EMISSAO BETWEEN :D1 AND :D2 AND N.SITUACAO IN (%1) AND F.TIPO = :T "
    "ORDER BY N.NUMERO, N.CODIGO, D.ITEM, D.CODIGO";
// nfces() reads these 14 columns by their place, 0 for CODIGO to 13 for TOTALICMSCOFINS. A column
// added or moved here shifts the indexes used there and the limit of its reading loop.
const char* const kNFCes =
    "SELECT CODIGO, NUMERO, SERIE, CHAVE, SITUACAO, DATA_EMISSAO, ID_CLIENTE, TOTAL, DESCONTO, SUBTOTAL, "
    "BASEICMS, TOTALICMS, TOTALICMSPIS, TOTALICMSCOFINS FROM NFCE_MASTER WHERE FKEMPRESA = :E AND "
    "DATA_EMISSAO BETWEEN :D1 AND :D2 AND SITUACAO IN ('T', 'C') ORDER BY NUMERO, CODIGO";
// Read by place as well, 0 for FKVENDA to 19 for DESCR_PRODUTO. It takes the situations 'T' and
// 'C' like the headers' SELECT, so the items of a 'C' note are staged too, and it sorts first by
// the header's two keys so both results advance together.
const char* const kItensNFCe =
    "SELECT D.FKVENDA, D.ID_PRODUTO, D.QTD, D.TOTAL, D.VDESCONTO, D.CST, D.CFOP, D.BASE_ICMS, D.ALIQ_ICMS, "
    "D.VALOR_ICMS, D.CST_PIS, D.BASE_PIS_ICMS, D.ALIQ_PIS_ICMS, D.VALOR_PIS_ICMS, D.CST_COFINS, "
    "D.BASE_COFINS_ICMS, D.ALIQ_COFINS_ICMS, D.VALOR_COFINS_ICMS, D.UNIDADE, P.DESCRICAO AS DESCR_PRODUTO "
    "FROM NFCE_DETALHE D JOIN NFCE_MASTER N ON N.CODIGO = D.FKVENDA LEFT JOIN PRODUTO P ON P.CODIGO = "
    "D.ID_PRODUTO WHERE N.FKEMPRESA = :E AND N.DATA_EMISSAO BETWEEN :D1 AND :D2 AND N.SITUACAO IN ('T', "
    "'C') ORDER BY N.NUMERO, N.CODIGO, D.ITEM, D.CODIGO";
// participante() takes these by place: 0 name, 1 document, 2 IE, 3 address, 4 number, 5 district,
// 6 city code.
const char* const kPessoa =
    "SELECT RAZAO, CNPJ, IE, ENDERECO, NUMERO, BAIRRO, CODMUN FROM PESSOA WHERE CODIGO = :C";
const char* const kUnidade = "SELECT DESCRICAO FROM UNIDADE WHERE CODIGO = :C";
// produto() takes these by place: 0 description, 1 bar code, 2 unit, 3 type, 4 NCM.
const char* const kProduto = "SELECT DESCRICAO, CODBARRA, UNIDADE, TIPO, NCM FROM PRODUTO WHERE CODIGO = :C";
// the file's reads of the staged rows
const char* const kLeiturasArquivo[] = {
    "SELECT CODIGO, UNIDADE FROM SPED_UNIDADE WHERE FK_SPED = :S",
    "SELECT * FROM SPED_CONFIG WHERE FK_EMPRESA = :E",
    "SELECT * FROM EMPRESA WHERE CODIGO = :E",
    "SELECT * FROM CONTADOR WHERE CODIGO = :C AND FK_EMPRESA = :E",
    "SELECT * FROM SPED_PARTICIPANTES WHERE FK_SPED = :S ORDER BY COD_PART",
    "SELECT * FROM SPED_UNIDADE WHERE FK_SPED = :S ORDER BY UNIDADE",
    "SELECT * FROM SPED_PRODUTOS WHERE FK_SPED = :S ORDER BY FK_PRODUTO",
    "SELECT I.FK_C100, I.FK_PRODUTO, I.DESCRICAO, I.QTD, I.FK_UNIDADE, I.VL_ITEM, I.VL_DESC, I.CFOP, "
    "I.CST_ICMS, I.VL_BC_ICMS, I.ALIQ_ICM, I.VL_ICMS, I.VL_BC_ICMS_ST, I.ALIQ_ST, I.VL_ICMS_ST, I.CST_IPI, "
    "I.VL_BC_IPI, I.ALIQ_IPI, I.VL_IPI, I.CST_PIS, I.VL_BC_PIS, I.ALIQ_PIS_PERC, I.VL_PIS, I.CST_COFINS, "
    "I.VL_BC_COFINS, I.ALIQ_COFINS_PERC, I.VL_COFINS FROM SPED_C170 I JOIN SPED_C100 D ON D.CODIGO = "
    "I.FK_C100 WHERE D.FK_SPED = :S AND D.COD_MOD IN ('55', '65') ORDER BY D.IND_OPER, D.NUM_DOC, D.CODIGO, "
    "I.FK_PRODUTO, I.CODIGO",
    "SELECT * FROM SPED_C100 WHERE FK_SPED = :S AND COD_MOD IN ('55', '65') ORDER BY IND_OPER, NUM_DOC, "
    "CODIGO"};

// The staged rows' columns in the order the staging gives them.
const char* const kColunasC100 =
    "FK_PARTICIPANTES,IND_OPER,IND_EMIT,COD_MOD,COD_SIT,SER,NUM_DOC,CHV_NFE,DT_DOC,DT_E_S,VL_DOC,VL_DESC,"
    "VL_MERC,IND_FRT,VL_SEGURO,VL_FRETE,VL_OUT_DA,VL_BC_ICMS,VL_ICMS,VL_BC_ICMS_ST,VL_ICMS_ST,VL_IPI,VL_PIS,"
    "VL_COFINS,FK_SPED,IND_PGTO,CODIGO,FK_USUARIO,FK_EMPRESA";
// 32 names, matched by position with the value lists that compras() and nfces() hand to liga(). A
// column added, dropped or moved here needs the same change in both lists, or values land in the
// wrong columns.
const char* const kColunasC170 =
    "FK_PRODUTO,DESCRICAO,QTD,VL_ITEM,VL_DESC,CST_ICMS,CFOP,VL_BC_ICMS,ALIQ_ICM,VL_ICMS,VL_BC_ICMS_ST,ALIQ_"
    "ST,"
    "VL_ICMS_ST,CST_IPI,VL_BC_IPI,ALIQ_IPI,VL_IPI,CST_PIS,VL_BC_PIS,ALIQ_PIS_PERC,VL_PIS,CST_COFINS,"
    "VL_BC_COFINS,ALIQ_COFINS_PERC,VL_COFINS,VL_OPR,FK_C100,FK_UNIDADE,IND_MOV,CODIGO,FK_USUARIO,FK_EMPRESA";
const char* const kColunasProduto = "FK_PRODUTO,DESCRICAO,COD_BARRA,TIPO_ITEM,COD_NCM,ALIQ_ICMS,FK_UNIDADE,"
                                    "FK_SPED,CODIGO,FK_USUARIO,FK_EMPRESA";
const char* const kColunasUnidade = "UNIDADE,DESCRICAO,FK_SPED,CODIGO,FK_USUARIO,FK_EMPRESA";
const char* const kColunasParticipante = "COD_PART,NOME,COD_PAIS,CNPJ,CPF,IE,COD_MUN,ENDERECO,NUMERO,"
                                         "COMPLEMENTO,BAIRRO,FK_SPED,CODIGO,FK_USUARIO,FK_EMPRESA";

// Builds an INSERT with one positional marker per column. The number of columns is the commas plus
// one: the unit list has 5 commas, so it gets 6 markers.
QString Insercao(const char* tabela, const char* colunas) {
    const int n = int(QByteArray(colunas).count(',')) + 1;
    QStringList marcas(n, QStringLiteral("?"));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(QLatin1String(tabela), QLatin1String(colunas), marcas.join(QLatin1Char(',')));
}

// Prepares, binds by name and executes, then hands back the open query standing before its first
// row, so the caller must call next(). Forward-only is set before the execution, which spares the
// driver from keeping rows already passed. Each key in the map must be a name the statement holds.
QSqlQuery Le(const QSqlDatabase& db, const QString& sql, const QVariantMap& valores) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    Prepara(q, sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        q.bindValue(QLatin1Char(':') + it.key(), it.value());
    Roda(q);
    return q;
}

// The positions of the named columns in a statement's rows, found before the timing (the driver's
// record() reads the catalogue): the bare side reads each value by its place.
std::vector<int> Posicoes(const QSqlDatabase& db, const QString& sql, const QVariantMap& valores,
                          std::initializer_list<const char*> nomes) {
    QSqlQuery q = Le(db, sql, valores);
    const QSqlRecord r = q.record();
    std::vector<int> p;
    for (const char* n : nomes) {
        // indexOf gives -1 for a name the result lacks, and the run stops there: a negative place
        // kept in the layout would later be used to index a vector of values.
        p.push_back(r.indexOf(QLatin1String(n)));
        if (p.back() < 0) {
            std::fprintf(stderr, "no column %s in %s\n", n, qPrintable(sql));
            std::exit(2);
        }
    }
    return p;
}
// Number of columns in a statement's result, taken from its description without fetching a row, so
// it works on an empty result too.
int Colunas(const QSqlDatabase& db, const QString& sql, const QVariantMap& valores) {
    return Le(db, sql, valores).record().count();
}

// What the bare side knows of the layout before it starts: the columns' places and counts.
struct TLayout {
    // Places in the vector `compra`, which in turn holds the column's place in SELECT *. Reading a
    // total is therefore two steps: compra[cTOTAL] is the column number, and the row is indexed
    // with that. The order here must equal the order of the names given in Layout(), as nothing
    // else ties a name to its constant.
    enum {
        cID,
        cNR_NOTA,
        cTOTAL,
        cSUBTOTAL,
        cFRETE,
        cSEGURO,
        cDESPESAS,
        cDESCONTO,
        cTOTAL_IPI,
        cTOTAL_ST,
        cBASE_ST,
        cBASE_ICM,
        cSTATUS,
        cMODELO,
        cFORNECEDOR,
        cSERIE,
        cCHAVE,
        cDTEMISSAO,
        cDTENTRADA,
        cTOTAL_ICM,
        cTOTAL_PIS,
        cTOTAL_COF
    };
    // The same scheme for `item`: 30 constants in the order of the 30 names in Layout(). Inserting
    // one in the middle of a single list would make the later fields read their neighbour's
    // column.
    enum {
        iFK_COMPRA,
        iFK_PRODUTO,
        iQTD,
        iVL_ITEM,
        iDESCONTO,
        iCST_ICM,
        iCFOP,
        iBASE_ICMS,
        iALIQ_ICMS,
        iVL_ICMS,
        iBASE_ST,
        iALIQ_ST,
        iVL_ST,
        iCST_IPI,
        iBASE_IPI,
        iALIQ_IPI,
        iVL_IPI,
        iCST_PIS,
        iBASE_PIS,
        iALIQ_PIS,
        iVL_PIS,
        iCST_COF,
        iBASE_COF,
        iALIQ_COF,
        iVL_COF,
        iSEGURO,
        iDESPESA,
        iFRETE1,
        iDESCR_PRODUTO,
        iUNID_PRODUTO
    };
    std::vector<int> compra, item;
    int colunasCompra = 0, colunasItem = 0, colunasNFe = 0, colunasItemNFe = 0;
    // Filled in the order of kLeiturasArquivo; leituras() walks both with one index.
    std::vector<int> leituras; // columns of each of the file's reads
};

QVariantMap Periodo() {
    return {{"E", 1}, {"D1", kInicio}, {"D2", kFim}};
}
// The period plus the CFOP type, for the NF-e statements. The purchase and NFC-e statements hold
// no :T, so they get the plain period.
QVariantMap PeriodoTipo(const char* tipo) {
    QVariantMap p = Periodo();
    p.insert("T", QString::fromLatin1(tipo));
    return p;
}
// The values that the file's reads may ask for: S the generated month, E the company, C the
// accountant. No single read uses all three, so ValoresDe trims the map for each.
QVariantMap ValoresLeitura(int sped) {
    return {{"S", sped}, {"E", 1}, {"C", 1}};
}
// each of the file's reads binds only the names it holds
QVariantMap ValoresDe(const char* sql, const QVariantMap& todos) {
    QVariantMap v;
    // A name counts as present when a space follows it or when it ends the text. For the
    // accountant's read, :C is found before the space and :E at the end, while :S is left out. A
    // name followed by a comma or a bracket would not be found, so statements passed here must
    // keep to those two forms.
    const QString s = QString::fromLatin1(sql);
    for (auto it = todos.cbegin(); it != todos.cend(); ++it)
        if (s.contains(QLatin1Char(':') + it.key() + QLatin1Char(' ')) ||
            s.endsWith(QLatin1Char(':') + it.key()))
            v.insert(it.key(), it.value());
    return v;
}

// Called once from main, before the timed runs, since describing results costs catalogue reads
// that the bare side should not be charged for. It executes the statements but fetches no rows.
TLayout Layout(const QSqlDatabase& db) {
    TLayout l;
    l.compra = Posicoes(db, kSqlCompras, Periodo(),
                        {"ID",        "NR_NOTA",   "TOTAL",      "SUBTOTAL", "FRETE",   "SEGURO",
                         "DESPESAS",  "DESCONTO",  "TOTAL_IPI",  "TOTAL_ST", "BASE_ST", "BASE_ICM",
                         "STATUS",    "MODELO",    "FORNECEDOR", "SERIE",    "CHAVE",   "DTEMISSAO",
                         "DTENTRADA", "TOTAL_ICM", "TOTAL_PIS",  "TOTAL_COF"});
    l.item = Posicoes(db, kItensCompras, Periodo(),
                      {"FK_COMPRA", "FK_PRODUTO", "QTD",       "VL_ITEM",  "DESCONTO",      "CST_ICM",
                       "CFOP",      "BASE_ICMS",  "ALIQ_ICMS", "VL_ICMS",  "BASE_ST",       "ALIQ_ST",
                       "VL_ST",     "CST_IPI",    "BASE_IPI",  "ALIQ_IPI", "VL_IPI",        "CST_PIS",
                       "BASE_PIS",  "ALIQ_PIS",   "VL_PIS",    "CST_COF",  "BASE_COF",      "ALIQ_COF",
                       "VL_COF",    "SEGURO",     "DESPESA",   "FRETE1",   "DESCR_PRODUTO", "UNID_PRODUTO"});
    l.colunasCompra = Colunas(db, kSqlCompras, Periodo());
    l.colunasItem = Colunas(db, kItensCompras, Periodo());
    l.colunasNFe = Colunas(db, QString::fromLatin1(kNFe).arg("'2', '3', '6'"), PeriodoTipo("E"));
    l.colunasItemNFe = Colunas(db, QString::fromLatin1(kItensNFe).arg("'2', '3', '6'"), PeriodoTipo("E"));
    // The month -1 matches no staged row, and none is needed: the column count comes from the
    // result's description.
    for (const char* sql : kLeiturasArquivo)
        l.leituras.push_back(Colunas(db, sql, ValoresDe(sql, ValoresLeitura(-1))));
    return l;
}

// Drops blanks, brackets, commas, hyphens, dots and slashes, so "00.000.000/0001-91" becomes
// "00000000000191" and its length can tell a CNPJ from a CPF. The expression is static so that it
// is compiled once and not at each call.
QString Limpo(const QString& s) {
    static const QRegularExpression sobra(QStringLiteral("[\\s(),\\-./]"));
    return QString(s).remove(sobra);
}
// A database NULL comes out as 0, so the sums in the staging need no test for missing amounts.
double N(const QSqlQuery& q, int i) {
    return q.value(i).toDouble();
}
// A NULL comes out as an empty string, and the trim removes the padding of fixed-width CHAR
// columns, which would otherwise spoil the comparisons with "F" and "T".
QString T(const QSqlQuery& q, int i) {
    return q.value(i).toString().trimmed();
}

// The bare side of one run.
class TBare {
public:
    // The fixture, the layout and the file's bytes are kept by reference and must outlive the
    // object. One object serves one run: its caches hold keys of rows staged in that run, and
    // those rows are deleted afterwards, so a second Executa on it would point to rows that are
    // gone.
    TBare(Fixture& f, const TLayout& l, const QByteArray& arquivo, const QString& nome)
        : f_(f), db_(f.conn.Database()), l_(l), arquivo_(arquivo), nome_(nome) {}

    // Runs the month from start to end in one transaction: draw the month's key and write its row,
    // stage purchases, NF-e and NFC-e, read the staged rows back, write and sync the file, commit,
    // rename. Any step that fails ends the process with its own status, so a time is recorded just
    // for complete runs.
    void Executa() {
        // before the transaction, as the service: an earlier run of the period, the company's CNPJ
        bool anterior = false;
        {
            // The braces close this query before the transaction of the run is opened.
            QSqlQuery q = Le(db_, kAnterior, {{"E", 1}, {"T", "C"}, {"D1", kInicio}, {"D2", kFim}});
            anterior = q.next();
        }
        if (anterior) std::exit(3); // every run starts on a month not generated
        {
            QSqlQuery q = Le(db_, kCnpj, {{"E", 1}});
            q.next();
        }
        QDir().mkpath(f_.Pasta());
        f_.conn.StartTransaction();
        const int sped = reserva(QStringLiteral("SPED"), 1);
        {
            QSqlQuery q(db_);
            Prepara(q, kSped);
            // The values of a Contribuições month without an earlier receipt: REC is an invalid
            // QVariant, which is bound as NULL.
            const QVariantMap v{{"S", sped}, {"T", "C"}, {"D1", kInicio}, {"D2", kFim}, {"R", "O"},
                                {"M", "F"},  {"C", 1},   {"E", 1},        {"U", 0},     {"REC", QVariant()}};
            for (auto it = v.cbegin(); it != v.cend(); ++it)
                q.bindValue(QLatin1Char(':') + it.key(), it.value());
            Roda(q);
        }
        // Set before the staging starts, since participants, units, products and documents all
        // write it into their rows.
        sped_ = sped;
        // These four statements run many times, so they are prepared once here and only bound and
        // executed later. They live in optionals because a QSqlQuery has to be made on the
        // connection when the run starts and is let go at its end.
        c100_.emplace(db_);
        Prepara(*c100_, Insercao("SPED_C100", kColunasC100));
        c170_.emplace(db_);
        Prepara(*c170_, Insercao("SPED_C170", kColunasC170));
        pessoa_.emplace(db_);
        Prepara(*pessoa_, kPessoa);
        produto_.emplace(db_);
        Prepara(*produto_, kProduto);
        // Purchases come before the NFC-e, so the unit and the 500 products are staged here and
        // the 60,000 NFC-e items find them in the caches. The reading back has to come last, as it
        // must see all the staged rows.
        compras();
        nfe("'2', '3', '6'", "E", "'2', '3', '6'");
        nfces();
        nfe("'2', '3', '5', '6'", "S", "'2'");
        leituras();
        // the file whole beside its place, synced; its name after the commit
        const QByteArray destino = QFile::encodeName(QDir(f_.Pasta()).filePath(nome_));
        // The temporary name differs by its suffix alone, so it lies in the same directory and the
        // later rename stays within one file system, where it replaces the target in one step.
        const QByteArray temporario = destino + ".gerando";
        const int fd = ::open(temporario.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The chain stops at the first failure, and a write that took fewer bytes than asked
        // counts as one. The sync is inside the chain so that the contents are on disk before the
        // database commits the month they belong to.
        const bool escrito = fd >= 0 &&
                             ::write(fd, arquivo_.constData(), size_t(arquivo_.size())) == arquivo_.size() &&
                             ::fdatasync(fd) == 0;
        // The descriptor is closed even when the write or the sync failed; close is skipped just
        // when the open gave none. An error reported by close counts as a failed write too, and
        // the process ends with status 4 before anything is committed.
        if (fd < 0 || ::close(fd) != 0 || !escrito) std::exit(4);
        f_.conn.Commit();
        // Coming after the commit, the final name never appears for a month the database did not
        // keep. A file of that name left by an earlier run is replaced.
        if (::rename(temporario.constData(), destino.constData()) != 0) std::exit(4);
        c100_.reset();
        c170_.reset();
        pessoa_.reset();
        produto_.reset();
    }
    // Key of the month this run staged, which main passes to Apaga. It is 0 until Executa has
    // drawn it.
    int Sped() const { return sped_; }

private:
    // The first of `quantas` keys drawn from the table's generator, with the probe that the
    // generator is ahead of the table's keys, as the service draws them (it is, in this bench).
    int reserva(const QString& tabela, int quantas) {
        QSqlQuery g(db_);
        Prepara(
            g,
            QStringLiteral("SELECT GEN_ID(GEN_%1_ID, CAST(:PASSO AS BIGINT)) FROM RDB$DATABASE").arg(tabela));
        g.bindValue(":PASSO", quantas);
        Roda(g);
        g.next();
        // GEN_ID returns the generator's value after the step, so it is the last key of the block.
        // With the generator at 100 and 64 keys asked it gives 164, and the block runs from 164 -
        // 64 + 1 = 101 to 164.
        const qint64 ultima = g.value(0).toLongLong();
        QSqlQuery p(db_);
        Prepara(
            p, QStringLiteral("SELECT COUNT(*) FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM %1 WHERE CODIGO "
                              ">= :A)")
                   .arg(tabela));
        p.bindValue(":A", ultima - quantas + 1);
        Roda(p);
        // A row at or above the block's first key would mean the generator lags behind the table
        // and the block could collide with keys in use.
        if (p.next() && p.value(0).toInt() > 0) std::exit(5); // the generators stay ahead here
        return int(ultima - quantas + 1);
    }
    // The staging's next key of a table: its blocks twice the last, from 64 up to 8,192.
    int proximo(const char* tabela) {
        // The first use of a table creates an entry of zeros, for which proxima >= fim holds, so
        // the first call draws a block. The reference stays valid through reserva(), which does
        // not touch the map.
        auto& b = blocos_[QLatin1String(tabela)];
        if (b.proxima >= b.fim) {
            // The sizes go 64, 128, 256 and so on to 8,192. The first eight blocks hold 16,320
            // keys, so the 62,000 item rows take 14 draws in place of 62,000. Keys left over in
            // the last block are not used again.
            b.bloco = b.bloco == 0 ? 64 : std::min(2 * b.bloco, 8192);
            b.proxima = reserva(QLatin1String(tabela), b.bloco);
            b.fim = b.proxima + b.bloco;
        }
        return b.proxima++;
    }
    // Binds by position, then executes. The list must have one value per marker of the statement,
    // in the order of its column list; Insercao made the markers from that same list.
    static void liga(QSqlQuery& q, std::initializer_list<QVariant> valores) {
        int i = 0;
        for (const QVariant& v : valores)
            q.bindValue(i++, v);
        Roda(q);
    }

    // Stages a person the first time a document names it and returns the code for the document's
    // FK_PARTICIPANTES. The prefix is 1 for suppliers and 2 for customers. A key of zero or below,
    // which is also what a NULL customer turns into, gives a NULL participant and no row.
    QVariant participante(int pessoa, int prefixo) {
        if (pessoa <= 0) return {};
        // The digits are joined, not added: supplier 1 becomes 11 and customer 1 becomes 21, so
        // one person met in both roles is staged twice under different codes.
        const int cod = QStringLiteral("%1%2").arg(prefixo).arg(pessoa).toInt();
        if (auto it = participantes_.constFind(cod); it != participantes_.cend()) return *it;
        pessoa_->bindValue(":C", pessoa);
        Roda(*pessoa_);
        // The miss is remembered as a NULL, so later documents of the same person do not repeat
        // the look-up.
        if (!pessoa_->next()) return participantes_[cod] = QVariant();
        const QString doc = Limpo(T(*pessoa_, 1));
        // 14 digits after the clean-up mean a CNPJ; anything else goes to the CPF column, cut to
        // 11. The IE is kept just for a CNPJ.
        const bool cnpj = doc.size() == 14;
        const QString end = T(*pessoa_, 3);
        QSqlQuery ins(db_);
        Prepara(ins, Insercao("SPED_PARTICIPANTES", kColunasParticipante));
        liga(ins, {cod, T(*pessoa_, 0).left(100), QStringLiteral("1058"), cnpj ? doc : QString(),
                   cnpj ? QString() : doc.left(11), cnpj ? Limpo(T(*pessoa_, 2)).left(20) : QString(),
                   pessoa_->value(6).toInt(), end.isEmpty() ? QStringLiteral("SEM ENDEREÇO") : end.left(100),
                   T(*pessoa_, 4).left(10), QString(), T(*pessoa_, 5).left(40), sped_,
                   proximo("SPED_PARTICIPANTES"), 0, 1});
        // Documents refer to the participant by this prefixed code, not by the row's CODIGO drawn
        // from the generator. Units work the other way: unidade() returns the generated key.
        return participantes_[cod] = cod;
    }
    QVariant unidade(const QString& codigo) {
        // Trimmed and in capitals before the look-up, so "un " and "UN" share one staged row. An
        // empty unit gives NULL and stages nothing.
        const QString u = codigo.trimmed().toUpper();
        if (u.isEmpty()) return {};
        if (auto it = unidades_.constFind(u); it != unidades_.cend()) return *it;
        QSqlQuery q = Le(db_, kUnidade, {{"C", u}});
        const QString descr = q.next() ? T(q, 0) : QString();
        const int c = proximo("SPED_UNIDADE");
        QSqlQuery ins(db_);
        Prepara(ins, Insercao("SPED_UNIDADE", kColunasUnidade));
        // The text joins code and description, as in "UN-UNIDADE". A code that UNIDADE does not
        // hold is staged all the same, with an empty description after the hyphen.
        liga(ins, {u.left(6), (u + QLatin1Char('-') + descr).left(60), sped_, c, 0, 1});
        return unidades_[u] = c;
    }
    // Stages a product once per run. For the 62,000 items of this month the set lets through 500
    // calls, and the rest return at the first line.
    void produto(int codigo) {
        if (produtos_.contains(codigo)) return;
        produto_->bindValue(":C", codigo);
        Roda(*produto_);
        produto_->next();
        // Prepared at the first product and kept, so a month without items would not pay for it.
        if (!produtoIns_) {
            produtoIns_.emplace(db_);
            Prepara(*produtoIns_, Insercao("SPED_PRODUTOS", kColunasProduto));
        }
        // The unit comes first because the product's row carries the unit's key in FK_UNIDADE.
        const QVariant un = unidade(T(*produto_, 2));
        liga(*produtoIns_,
             {codigo, T(*produto_, 0).left(120), T(*produto_, 1).left(20), T(*produto_, 3).left(2),
              T(*produto_, 4).left(10), 0, un, sped_, proximo("SPED_PRODUTOS"), 0, 1});
        produtos_.insert(codigo);
    }

    void compras() {
        using L = TLayout;
        const auto& c = l_.compra;
        const auto& i = l_.item;
        // the purchases whole first, then their items walked beside them
        struct TCompra {
            int id;
            bool fechada;
            double aliqSt, quota;
        };
        std::vector<TCompra> lista;
        QSqlQuery q = Le(db_, kSqlCompras, Periodo());
        QSqlQuery it = Le(db_, kItensCompras, Periodo());
        // The items' cursor stands on its first item before the walk starts; temItem tells whether
        // it still stands on a row.
        bool temItem = it.next();
        std::vector<std::vector<QVariant>> linhas;
        while (q.next()) {
            // Each header row is copied out whole, as the forward-only query cannot return to it,
            // and the items are then read while the headers are in memory.
            std::vector<QVariant> v(size_t(l_.colunasCompra));
            for (int k = 0; k < l_.colunasCompra; ++k)
                v[size_t(k)] = q.value(k);
            linhas.push_back(std::move(v));
        }
        const auto n = [](const std::vector<QVariant>& v, int k) { return v[size_t(k)].toDouble(); };
        const auto t = [](const std::vector<QVariant>& v, int k) {
            return v[size_t(k)].toString().trimmed();
        };
        for (const auto& v : linhas) {
            // What the purchase's total holds beyond its named parts. A total of 105 with goods of
            // 90 and freight of 10 leaves 5, which is added to the document's other expenses so
            // that its parts add up to its total. In this fixture it is 20 - 20 = 0.
            const double residuo =
                n(v, c[L::cTOTAL]) -
                (n(v, c[L::cSUBTOTAL]) + n(v, c[L::cFRETE]) + n(v, c[L::cSEGURO]) + n(v, c[L::cDESPESAS]) -
                 n(v, c[L::cDESCONTO]) + n(v, c[L::cTOTAL_IPI]) + n(v, c[L::cTOTAL_ST]));
            const bool temSt = n(v, c[L::cBASE_ST]) > 0;
            // Rate and share are worked out only when there is an ST base, which also keeps the
            // division away from zero. The share is the residue per unit of ICMS base: a residue
            // of 5 over a base of 100 gives 0.05.
            const double aliqSt = temSt ? n(v, c[L::cTOTAL_ST]) / n(v, c[L::cBASE_ST]) : 0;
            const double quota = temSt && n(v, c[L::cBASE_ICM]) > 0 ? residuo / n(v, c[L::cBASE_ICM]) : 0;
            // The SELECT lets in 'F' and 'C' alone, so what is not 'F' here is 'C' and is staged
            // with situation "02".
            const bool fechada = t(v, c[L::cSTATUS]) == QLatin1String("F");
            const QVariant part = participante(v[size_t(c[L::cFORNECEDOR])].toInt(), 1);
            // Drawn before the row is written because it is used twice: as the document's CODIGO
            // and as FK_C100 of each of its items.
            const int doc = proximo("SPED_C100");
            liga(*c100_, {part,
                          "0",
                          "1",
                          t(v, c[L::cMODELO]).left(2),
                          fechada ? "00" : "02",
                          t(v, c[L::cSERIE]).left(3),
                          t(v, c[L::cNR_NOTA]).toInt(),
                          t(v, c[L::cCHAVE]),
                          v[size_t(c[L::cDTEMISSAO])],
                          v[size_t(c[L::cDTENTRADA])],
                          n(v, c[L::cTOTAL]),
                          n(v, c[L::cDESCONTO]),
                          n(v, c[L::cSUBTOTAL]),
                          2,
                          n(v, c[L::cSEGURO]),
                          n(v, c[L::cFRETE]),
                          n(v, c[L::cDESPESAS]) + residuo,
                          n(v, c[L::cBASE_ICM]),
                          n(v, c[L::cTOTAL_ICM]),
                          n(v, c[L::cBASE_ST]),
                          n(v, c[L::cTOTAL_ST]),
                          n(v, c[L::cTOTAL_IPI]),
                          n(v, c[L::cTOTAL_PIS]),
                          n(v, c[L::cTOTAL_COF]),
                          sped_,
                          "9",
                          doc,
                          0,
                          1});
            const int id = v[size_t(c[L::cID])].toInt();
            // One pass over the items: it takes those of the current purchase and stops on the
            // first of another, which waits for its own header. This depends on both SELECTs
            // sorting alike; in another order the cursor would stay on an item whose header had
            // passed and the remaining items would not be staged.
            for (; temItem && it.value(i[L::iFK_COMPRA]).toInt() == id; temItem = it.next()) {
                if (!fechada) continue;
                // Fetches each column of the item, used or not, so that the bare side pays for the
                // whole width of SELECT I.*.
                for (int k = 0; k < l_.colunasItem; ++k)
                    it.value(k);
                // The item's own ST amount wins; when it has none, its ST base times the
                // purchase's rate is used. A purchase with 18 of ST on a base of 100 gives 0.18,
                // so an item with a base of 50 gets 9.
                const double vlSt =
                    N(it, i[L::iVL_ST]) > 0 ? N(it, i[L::iVL_ST]) : N(it, i[L::iBASE_ST]) * aliqSt;
                // The item's part of the residue by its ICMS base, for items with an ST base: at
                // 0.05, a base of 40 adds 2 to VL_OPR.
                const double parte = N(it, i[L::iBASE_ST]) > 0 ? quota * N(it, i[L::iBASE_ICMS]) : 0;
                const int prod = it.value(i[L::iFK_PRODUTO]).toInt();
                // The converted PIS code serves for COFINS as well. When the conversion gives
                // nothing, the item keeps its own two codes, each from its own column.
                QString cstPis = reports::CstEntrada(T(it, i[L::iCST_PIS])), cstCof = cstPis;
                if (cstPis.isEmpty()) {
                    cstPis = T(it, i[L::iCST_PIS]);
                    cstCof = T(it, i[L::iCST_COF]);
                }
                produto(prod);
                // The unit comes from the product's record here, whereas the NFC-e items bring
                // their own.
                const QVariant un = unidade(T(it, i[L::iUNID_PRODUTO]));
                liga(*c170_, {prod,
                              T(it, i[L::iDESCR_PRODUTO]).left(120),
                              N(it, i[L::iQTD]),
                              N(it, i[L::iVL_ITEM]),
                              N(it, i[L::iDESCONTO]),
                              T(it, i[L::iCST_ICM]).left(3),
                              T(it, i[L::iCFOP]),
                              N(it, i[L::iBASE_ICMS]),
                              N(it, i[L::iALIQ_ICMS]),
                              N(it, i[L::iVL_ICMS]),
                              N(it, i[L::iBASE_ST]),
                              N(it, i[L::iALIQ_ST]),
                              vlSt,
                              T(it, i[L::iCST_IPI]),
                              N(it, i[L::iBASE_IPI]),
                              N(it, i[L::iALIQ_IPI]),
                              N(it, i[L::iVL_IPI]),
                              cstPis,
                              N(it, i[L::iBASE_PIS]),
                              N(it, i[L::iALIQ_PIS]),
                              N(it, i[L::iVL_PIS]),
                              cstCof,
                              N(it, i[L::iBASE_COF]),
                              N(it, i[L::iALIQ_COF]),
                              N(it, i[L::iVL_COF]),
                              N(it, i[L::iVL_ITEM]) + N(it, i[L::iVL_IPI]) + N(it, i[L::iSEGURO]) +
                                  N(it, i[L::iDESPESA]) + N(it, i[L::iFRETE1]) + N(it, i[L::iVL_ST]) -
                                  N(it, i[L::iDESCONTO]) + parte,
                              doc,
                              un,
                              "0",
                              proximo("SPED_C170"),
                              0,
                              1});
            }
        }
    }

    // The NF-e of one direction: none in this month, their two reads run all the same.
    void nfe(const char* situacoes, const char* tipo, const char* situacoesItens) {
        QSqlQuery q = Le(db_, QString::fromLatin1(kNFe).arg(QLatin1String(situacoes)), PeriodoTipo(tipo));
        // The items may have a narrower list of situations than the headers: for the outgoing
        // notes, headers take '2', '3', '5' and '6' and items just '2'.
        QSqlQuery i =
            Le(db_, QString::fromLatin1(kItensNFe).arg(QLatin1String(situacoesItens)), PeriodoTipo(tipo));
        // Rows found here would have to be staged, which this side does not do, and the comparison
        // of rows written would then fail; the run ends with status 6 instead. If the fixture
        // gains NF-e, this method needs their staging.
        if (q.next() || i.next()) std::exit(6);
    }

    void nfces() {
        // Headers and items are read from two cursors open together, without first holding the
        // 20,000 headers in memory as compras() does with the purchases.
        QSqlQuery n = Le(db_, kNFCes, Periodo());
        QSqlQuery i = Le(db_, kItensNFCe, Periodo());
        bool temItem = i.next();
        while (n.next()) {
            // All 14 columns are fetched, including any that the row below does not use, to match
            // the cost of reading the full result.
            for (int k = 0; k < 14; ++k)
                n.value(k);
            const QVariant part = participante(n.value(6).toInt(), 2);
            const int doc = proximo("SPED_C100");
            liga(*c100_, {part,
                          "1",
                          "0",
                          "65",
                          T(n, 4) == QLatin1String("T") ? "00" : "02",
                          T(n, 2).left(3),
                          n.value(1),
                          T(n, 3),
                          n.value(5),
                          n.value(5),
                          N(n, 7),
                          N(n, 8),
                          N(n, 9),
                          9,
                          0,
                          0,
                          0,
                          N(n, 10),
                          N(n, 11),
                          0,
                          0,
                          0,
                          N(n, 12),
                          N(n, 13),
                          sped_,
                          "9",
                          doc,
                          0,
                          1});
            const qint64 codigo = n.value(0).toLongLong();
            // The same single pass as for the purchases, on FKVENDA against the header's CODIGO.
            // Here the items of a 'C' note are staged too, as there is no test of the situation.
            for (; temItem && i.value(0).toLongLong() == codigo; temItem = i.next()) {
                for (int k = 0; k < 20; ++k)
                    i.value(k);
                const int prod = i.value(1).toInt();
                produto(prod);
                const QVariant un = unidade(T(i, 18));
                // Quantity and the PIS and COFINS rates are rounded to four decimals, so 1.23456
                // is stored as 1.2346. The ST and IPI fields have no source in the NFC-e SELECT
                // and get constants. VL_OPR is the item's total less its discount.
                liga(*c170_, {prod,
                              T(i, 19).left(120),
                              std::round(N(i, 2) * 1e4) / 1e4,
                              N(i, 3),
                              N(i, 4),
                              T(i, 5).left(3),
                              T(i, 6),
                              N(i, 7),
                              N(i, 8),
                              N(i, 9),
                              0,
                              0,
                              0,
                              "99",
                              0,
                              0,
                              0,
                              T(i, 10),
                              N(i, 11),
                              std::round(N(i, 12) * 1e4) / 1e4,
                              N(i, 13),
                              T(i, 14),
                              N(i, 15),
                              std::round(N(i, 16) * 1e4) / 1e4,
                              N(i, 17),
                              N(i, 3) - N(i, 4),
                              doc,
                              un,
                              "0",
                              proximo("SPED_C170"),
                              0,
                              1});
            }
        }
    }

    // The file's reads of the staged rows, every value of every row.
    void leituras() {
        const QVariantMap todos = ValoresLeitura(sped_);
        int k = 0;
        for (const char* sql : kLeiturasArquivo) {
            // k moves with the statements, so each read gets the column count measured for it in
            // Layout(). Asking the query for its record here would add catalogue reads to the
            // timed run.
            const int colunas = l_.leituras[size_t(k++)];
            QSqlQuery q = Le(db_, sql, ValoresDe(sql, todos));
            while (q.next())
                for (int c = 0; c < colunas; ++c)
                    q.value(c);
        }
    }

    // The keys still free are proxima up to, but not including, fim; bloco is the size of the last
    // draw, doubled for the next.
    struct TBloco {
        int proxima = 0, fim = 0, bloco = 0;
    };
    Fixture& f_;
    QSqlDatabase db_;
    const TLayout& l_;
    const QByteArray& arquivo_;
    QString nome_;
    int sped_ = 0;
    // State of one run, by table name, person code, unit code and product. It is what keeps the
    // look-ups and the shared rows to one per distinct key, and it is never emptied, so it must go
    // with the object.
    QHash<QString, TBloco> blocos_;
    QHash<int, QVariant> participantes_;
    QHash<QString, QVariant> unidades_;
    QSet<int> produtos_;
    std::optional<QSqlQuery> c100_, c170_, pessoa_, produto_, produtoIns_;
};

// The run's staged rows and its SPED row gone, untimed, and their garbage collected here rather
// than by the next run's reads.
void Apaga(Fixture& f, int sped) {
    const QVariantMap s{{"S", sped}};
    // SPED_C170 is reached through its documents, as this statement finds the month by FK_C100 and
    // not directly. It must therefore run before SPED_C100 is emptied, or the subselect would find
    // nothing and the items would stay.
    data::ExecStatement(f.conn,
                        "DELETE FROM SPED_C170 WHERE FK_C100 IN (SELECT CODIGO FROM SPED_C100 WHERE "
                        "FK_SPED = :S)",
                        s);
    for (const char* t : {"SPED_C100", "SPED_PRODUTOS", "SPED_UNIDADE", "SPED_PARTICIPANTES"})
        data::ExecStatement(f.conn, QStringLiteral("DELETE FROM %1 WHERE FK_SPED = :S").arg(QLatin1String(t)),
                            s);
    // The month's own row goes last. With it gone, the look-up for an earlier run of the period
    // finds nothing, and the next run can start.
    data::ExecStatement(f.conn, "DELETE FROM SPED WHERE CODIGO = :S", s);
    for (const char* t :
         {"SPED_C170", "SPED_C100", "SPED_PRODUTOS", "SPED_UNIDADE", "SPED_PARTICIPANTES", "SPED"})
        data::ExecScalar(f.conn, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t)));
}

// Takes a copy, so sorting leaves the caller's times in the order of the runs for the printout.
// Three values give the second after sorting; an empty vector is not allowed, as index 0 would not
// exist.
double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Fixture f;
    core::TSessao sessao(&f.conn);
    sessao.Empresa = 1;
    reports::TPedidoSped pedido;
    pedido.Tipo = reports::TTipoSped::Contribuicoes;
    pedido.Inicio = kInicio;
    pedido.Fim = kFim;
    pedido.PastaPrograma = f.dir.path();
    pedido.Contador = 1;
    // A new service for each call, so nothing kept inside one carries over to the next run. A
    // month not generated ends the process with status 7, so a failed run cannot pass for a fast
    // one.
    const auto programa = [&] {
        const auto r = reports::TServicoSped(sessao).Gera(pedido, {});
        if (!r.Gerado) std::exit(7);
        return r;
    };
    // a first, untimed run of the program: the file's bytes for the bare side, and warm caches
    const reports::TResultadoSped primeiro = programa();
    QFile lido(primeiro.Arquivo);
    if (!lido.open(QIODevice::ReadOnly)) return 2;
    // Read into memory once, before any timing: the bare side writes these bytes and is not
    // charged for reading them. Apaga clears database rows only, so the file itself stays on disk.
    const QByteArray arquivo = lido.readAll();
    lido.close();
    // BENCH_SPED_COPIA=<path> keeps the file written, to compare it across builds
    if (const QString copia = qEnvironmentVariable("BENCH_SPED_COPIA"); !copia.isEmpty()) {
        // QFile::copy refuses to overwrite, so a copy from an earlier build has to be removed
        // first.
        QFile::remove(copia);
        QFile::copy(primeiro.Arquivo, copia);
    }
    // Counted while the first run's rows are still there; after Apaga it would be 0. It is used in
    // the report's text only.
    const int itens = data::ExecScalar(f.conn,
                                       "SELECT COUNT(*) FROM SPED_C170 I JOIN SPED_C100 D ON D.CODIGO = "
                                       "I.FK_C100 WHERE D.FK_SPED = :S",
                                       {{"S", primeiro.CodSped}})
                          .toInt();
    // Needed before the first timed run: the bare side ends the process when it finds the period
    // already generated.
    Apaga(f, primeiro.CodSped);
    const TLayout layout = Layout(f.conn.Database());
    const QString nome = QFileInfo(primeiro.Arquivo).fileName();

    std::vector<double> tPrograma, tBare;
    TTrabalhoBench wPrograma, wBare;
    // The sides take turns within each round, so a drift of the machine or the growth of the
    // database touches both and not just the one that runs later.
    for (int volta = 0; volta < 3; ++volta) {
        {
            TBare bare(f, layout, arquivo, nome);
            // The counters are read before the clock starts and again after the elapsed time is
            // taken, so the queries that read them are not timed.
            const TTrabalhoBench antes = TrabalhoBench(f.conn.Database());
            QElapsedTimer t;
            t.start();
            bare.Executa();
            tBare.push_back(t.nsecsElapsed() / 1e6);
            // The difference is taken before Apaga, whose deletions would otherwise be counted as
            // work of the run. Each round overwrites it, so the report shows the third.
            wBare = TrabalhoBench(f.conn.Database()) - antes;
            Apaga(f, bare.Sped());
        }
        {
            const TTrabalhoBench antes = TrabalhoBench(f.conn.Database());
            QElapsedTimer t;
            t.start();
            const auto r = programa();
            tPrograma.push_back(t.nsecsElapsed() / 1e6);
            wPrograma = TrabalhoBench(f.conn.Database()) - antes;
            Apaga(f, r.CodSped);
        }
    }
    std::printf("what each side did (the last run of each):\n");
    wPrograma.Imprime("program");
    wBare.Imprime("bare");
    // A ratio means something only for equal work, so a difference in the rows written ends the
    // bench with status 1 before the times are printed.
    if (!wPrograma.MesmasGravacoes(wBare)) {
        std::printf("the two sides wrote different rows: no ratio\n");
        return 1;
    }
    const double bare = Mediana(tBare), run = Mediana(tPrograma);
    std::printf("bare (the same statements, the program's file bytes written, synced, renamed): %.0f ms "
                "(runs %.0f, %.0f, %.0f)\n",
                bare, tBare[0], tBare[1], tBare[2]);
    std::printf(
        "staging and writing the file (%d items staged, %lld bytes): %.0f ms (runs %.0f, %.0f, %.0f)\n",
        itens, static_cast<long long>(arquivo.size()), run, tPrograma[0], tPrograma[1], tPrograma[2]);
    std::printf("ratio %.2f (limit 5.00)\n", run / bare);
    // The exit status carries the verdict for scripts: bare 4,000 ms and program 18,000 ms give
    // 4.50 and status 0, while 21,000 ms would give 5.25 and status 1. Exactly 5 still passes.
    return run / bare <= 5 ? 0 : 1;
}

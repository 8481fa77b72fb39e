/*
 * Tests the Firebird driver for Qt's SQL classes against a real temporary database. Values are
 * bound and read through QSqlQuery or through the helper layer above it, so both the raw variants
 * and the errors the application sees are covered. Other tests follow the life of transactions,
 * cursors and prepared statements, comparing the driver's count of preparations before and after.
 * Where isolation matters, a second connection commits changes between two steps of the first, so
 * the order of the statements is part of the test.
 */
#include "platform/data/DriverFirebird.h"
#include "platform/data/Chaves.h"
#include "platform/data/PadroesComparados.h"
#include "platform/data/Query.h"
#include "support/TempDatabase.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace qelt::data;

namespace {

class DriverFirebirdTest : public ::testing::Test {
protected:
    void SetUp() override {
        Abre(conn);
        ExecStatement(
            conn, "CREATE TABLE TDRV (I SMALLINT NOT NULL PRIMARY KEY, J INTEGER, K BIGINT, "
                  "N1 NUMERIC(9,2), N2 NUMERIC(15,2), N3 NUMERIC(18,4), N4 DECIMAL(4,1), "
                  "D DOUBLE PRECISION, F FLOAT, C CHAR(5), V VARCHAR(20), DT DATE, TM TIME, "
                  "TS TIMESTAMP, BT BLOB SUB_TYPE TEXT, BB BLOB SUB_TYPE 0, B BOOLEAN, N0 NUMERIC(10,0))");
    }
    void Abre(TConnection& c) {
        c.SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
        c.Open();
    }
    // The cast is unchecked, so it holds only while the connection is opened with this driver.
    TDriverFirebird& Driver() { return *static_cast<TDriverFirebird*>(conn.Database().driver()); }
    QSqlQuery Query() {
        QSqlQuery q(conn.Database());
        // Rows are then read in one direction and need not be kept; a test that moves backwards
        // builds its own query instead.
        q.setForwardOnly(true);
        return q;
    }

    qelt::test::TempDatabase db;
    // The fixture's address makes the name differ between fixtures alive at the same time, as Qt
    // registers connections by name.
    TConnection conn{"drv-" + QString::number(reinterpret_cast<quintptr>(this))};
};

} // namespace

TEST_F(DriverFirebirdTest, EveryTypeRoundTripsWithTheVariantTypesTheLayerFormats) {
    // Since 7 is odd, i * 7 runs through the 256 byte values, zeros included, so a value cut at a
    // zero byte would be noticed. At 100000 bytes it is also too long for one blob segment, which
    // holds at most 65535.
    QByteArray binario(100000, '\0');
    for (int i = 0; i < binario.size(); ++i)
        binario[i] = static_cast<char>(i * 7);
    // 40003 characters but 80003 bytes in UTF-8, so mixing up the two lengths would cut or overrun
    // the text.
    const QString texto = QString(40000, u'ç') + QStringLiteral("fim");
    QSqlQuery q = Query();
    ASSERT_TRUE(q.prepare("INSERT INTO TDRV (I,J,K,N1,N2,N3,N4,D,F,C,V,DT,TM,TS,BT,BB,B,N0) "
                          "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    // Some values have more decimals than their column: 3.14159 goes into four decimals and
    // returns as 3.1416, and 99.95 goes into one decimal and returns as 100.0.
    const QVariantList valores{1,
                               100000,
                               qlonglong(9000000000LL),
                               12.345,
                               1234567.891,
                               3.14159,
                               99.95,
                               1.5,
                               2.25,
                               "ab",
                               "ação",
                               QDate(2024, 2, 29),
                               QTime(13, 14, 15, 678),
                               QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 6)),
                               texto,
                               binario,
                               true,
                               qlonglong(12345)};
    for (int i = 0; i < valores.size(); ++i)
        q.bindValue(i, valores[i]);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    EXPECT_EQ(q.numRowsAffected(), 1);
    // typed nulls, texts into numbers and dates, a named parameter written twice
    ASSERT_TRUE(q.prepare("INSERT INTO TDRV (I,J,K,N1,DT,V,C) VALUES (:A,:B,:B,:N,:DT,:V,:V)"));
    q.bindValue(":A", 2);
    // This one value fills both J and K, an INTEGER and a BIGINT, so a name written twice must
    // feed each place with the type that column needs.
    q.bindValue(":B", QVariant(QMetaType::fromType<int>()));
    q.bindValue(":N", QStringLiteral("8.25"));
    q.bindValue(":DT", QStringLiteral("2025-12-31"));
    q.bindValue(":V", QVariant());
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();

    ASSERT_TRUE(q.exec("SELECT * FROM TDRV ORDER BY I"));
    ASSERT_TRUE(q.next());
    // The text blob is expected as a UTF-8 QByteArray and not as a QString. NUMERIC(10,0) has no
    // decimals and comes back as a whole number.
    const QList<QPair<QVariant, QMetaType::Type>> esperado{
        {1, QMetaType::Int},
        {100000, QMetaType::Int},
        {qlonglong(9000000000LL), QMetaType::LongLong},
        {12.35, QMetaType::Double},
        {123456789 * 0.01, QMetaType::Double}, // the same double the formatting always saw
        {3.1416, QMetaType::Double},
        {100.0, QMetaType::Double},
        {1.5, QMetaType::Double},
        {2.25, QMetaType::Double},
        {QStringLiteral("ab") + QString(18, u' '), QMetaType::QString}, // CHAR padded to its bytes
        {QStringLiteral("ação"), QMetaType::QString},
        {QDate(2024, 2, 29), QMetaType::QDate},
        {QTime(13, 14, 15, 678), QMetaType::QTime},
        {QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 6)), QMetaType::QDateTime},
        {texto.toUtf8(), QMetaType::QByteArray},
        {binario, QMetaType::QByteArray},
        {true, QMetaType::Bool},
        {qlonglong(12345), QMetaType::LongLong}};
    for (int i = 0; i < esperado.size(); ++i) {
        SCOPED_TRACE(i);
        // The type is compared on its own because QVariant equality converts between numbers: a
        // double 1.0 would pass for an int 1.
        EXPECT_EQ(q.value(i).metaType().id(), esperado[i].second);
        EXPECT_EQ(q.value(i), esperado[i].first);
    }
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value("N1").toDouble(), 8.25);
    EXPECT_EQ(q.value("DT").toDate(), QDate(2025, 12, 31));
    for (const char* nulo : {"J", "K", "V", "C", "TS", "BT", "B", "N2"}) {
        SCOPED_TRACE(nulo);
        EXPECT_TRUE(q.value(nulo).isNull());
        EXPECT_EQ(q.value(nulo).metaType(), q.record().field(nulo).metaType()); // a typed null
    }
    EXPECT_FALSE(q.next());

    // The description of the columns must remain available after the last row has been read.
    const QSqlRecord r = q.record();
    EXPECT_EQ(r.field("I").tableName(), "TDRV");
    EXPECT_EQ(r.field("I").requiredStatus(), QSqlField::Required);
    EXPECT_EQ(r.field("J").requiredStatus(), QSqlField::Optional);
    EXPECT_EQ(r.field("N3").precision(), 4);
    // VARCHAR(20) in UTF-8 reserves four bytes a character, hence 20 * 4 = 80.
    EXPECT_EQ(r.field("V").length(), 80); // bytes, as the columns' sizes always were
}

TEST_F(DriverFirebirdTest, ErrorsCarryTheServersLinesAndSqlCode) {
    // Gives the first case below a key to collide with.
    ExecStatement(conn, "INSERT INTO TDRV (I) VALUES (1)");
    ExecStatement(conn, "CREATE EXCEPTION E_TDRV 'regra violada'");
    struct Caso {
        const char* sql;
        const char* codigo;
        const char* trecho;
    };
    // Each case pairs a failing statement with the SQL code, kept as text, and a piece of the
    // server's message. The pieces show that the server's separate lines are joined with " - " and
    // that accented text survives.
    const Caso casos[] = {
        {"INSERT INTO TDRV (I) VALUES (1)", "-803",
         "on table \"TDRV\" - Problematic key value is (\"I\" = 1)"},
        {"SELEC X", "-104", "Dynamic SQL Error - SQL error code = -104 - Token unknown"},
        {"SELECT NADA FROM TDRV", "-206", "Column unknown - NADA"},
        {"INSERT INTO TDRV (I, V) VALUES (9, 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaa')", "-802",
         "string right truncation"},
        {"INSERT INTO TDRV (J) VALUES (5)", "-625", "validation error for column \"TDRV\".\"I\""},
        {"EXECUTE BLOCK AS BEGIN EXCEPTION E_TDRV 'não pode'; END", "-836",
         "exception 1 - E_TDRV - não pode"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        try {
            ExecStatement(conn, c.sql);
            ADD_FAILURE() << "no error";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.NativeCode(), c.codigo);
            EXPECT_TRUE(e.TextoServidor().contains(QString::fromUtf8(c.trecho)))
                << e.TextoServidor().toStdString();
        }
    }
    // a bound text too long for its column is refused by the server, not cut
    EXPECT_THROW(ExecStatement(conn, "INSERT INTO TDRV (I, V) VALUES (9, :V)", {{"V", QString(21, u'x')}}),
                 EDatabaseError);
    // Just the first row is there, so none of the refused inserts left anything behind.
    EXPECT_EQ(ExecScalar(conn, "SELECT COUNT(*) FROM TDRV").toInt(), 1);

    // a row another connection changed after this transaction began: the sale's retry knows it
    TConnection outra("drv-outra");
    Abre(outra);
    TTransactionGuard g(conn);
    // This read fixes the transaction's snapshot. The other connection must commit its update
    // after it, or there would be no conflict to detect.
    ExecScalar(conn, "SELECT J FROM TDRV WHERE I = 1");
    ExecStatement(outra, "UPDATE TDRV SET J = 1 WHERE I = 1");
    try {
        ExecStatement(conn, "UPDATE TDRV SET J = 2 WHERE I = 1");
        ADD_FAILURE() << "no conflict";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(EhConflitoAtualizacao(e))
            << e.NativeCode().toStdString() << " " << e.Message().toStdString();
    }
}

TEST_F(DriverFirebirdTest, StatementsPreparedOnceRunInAnyTransactionAndCursorsOfOneTextCoexist) {
    for (int i = 1; i <= 3; ++i)
        ExecStatement(conn, "INSERT INTO TDRV (I, J) VALUES (:I, :I)", {{"I", i}});
    QSqlQuery q = Query();
    // Prepared before any transaction exists: the same statement is then run in one that commits,
    // in one that rolls back and outside both, without being prepared again.
    ASSERT_TRUE(q.prepare("SELECT J FROM TDRV WHERE I >= ? ORDER BY I"));
    conn.StartTransaction();
    q.bindValue(0, 1);
    ASSERT_TRUE(q.exec());
    ASSERT_TRUE(q.next());
    conn.Commit();
    // after the commit, again in a new transaction and outside any
    conn.StartTransaction();
    q.bindValue(0, 2);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    conn.Rollback();
    q.bindValue(0, 3);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 3);

    // two open cursors of one text each read their own rows, on a handle each
    const qint64 antes = Driver().Preparos();
    QSqlQuery a = Query(), b = Query();
    for (QSqlQuery* c : {&a, &b}) {
        ASSERT_TRUE(c->prepare("SELECT I FROM TDRV WHERE I >= ? ORDER BY I"));
        c->bindValue(0, c == &a ? 1 : 2);
        ASSERT_TRUE(c->exec());
    }
    QList<int> lidos;
    // The cursors take turns, and the second one's values are multiplied by ten to tell them
    // apart. It starts at 2 and so runs out first: the last turn adds 3 alone.
    while (a.next()) {
        lidos << a.value(0).toInt();
        if (b.next()) lidos << 10 * b.value(0).toInt();
    }
    EXPECT_EQ(lidos, (QList<int>{1, 20, 2, 30, 3}));
    // The texts are identical, but the first cursor is still open when the second runs, so a
    // single shared handle would mix up their rows.
    EXPECT_EQ(Driver().Preparos() - antes, 2);

    // a unit of work run again and again prepares nothing more than its first run did
    const auto unidade = [&](int n) {
        // Two statements run inside a transaction and one after it, so reuse is checked across the
        // commit as well.
        WithTransaction(conn, [&] {
            ExecScalar(conn, "SELECT J FROM TDRV WHERE I = :I", {{"I", 1}});
            ExecStatement(conn, "UPDATE TDRV SET J = :J WHERE I = :I", {{"J", n}, {"I", 1}});
        });
        ExecRows(conn, "SELECT I, J FROM TDRV WHERE I > :I", {{"I", 0}});
    };
    unidade(0);
    const qint64 depoisPrimeira = Driver().Preparos();
    for (int n = 1; n <= 5; ++n)
        unidade(n);
    // Five more runs with different values must not raise the count. A change that built the
    // values into the SQL text would fail here.
    EXPECT_EQ(Driver().Preparos(), depoisPrimeira);
    EXPECT_EQ(ExecScalar(conn, "SELECT J FROM TDRV WHERE I = 1").toInt(), 5);

    // a change of structure drops the prepared statements: they are prepared again
    ExecStatement(conn, "ALTER TABLE TDRV ADD EXTRA INTEGER");
    unidade(6);
    EXPECT_GT(Driver().Preparos(), depoisPrimeira);
}

TEST_F(DriverFirebirdTest, ReadsInTheReadCommittedTransactionStartNoneAndSeeWhatIsCommitted) {
    const auto transacao = [&](bool comprometida) {
        // A single statement returns both the transaction's number and the rows it sees, so the
        // two answers belong to the same moment.
        const QString sql =
            QStringLiteral("SELECT CURRENT_TRANSACTION, (SELECT COUNT(*) FROM TDRV) FROM RDB$DATABASE");
        QSqlQuery q = comprometida ? ExecLeitura(conn, sql) : ExecQuery(conn, sql);
        EXPECT_TRUE(ProximaLinha(q));
        return std::pair{q.value(0).toLongLong(), q.value(1).toInt()};
    };
    // Keeps the number of the read committed transaction, against which the later reads are
    // compared.
    const auto [primeira, vazia] = transacao(true);
    EXPECT_EQ(vazia, 0);
    // another attachment's commit is seen by the next read, in the same transaction
    TConnection outra("drv-outra-" + QString::number(reinterpret_cast<quintptr>(this)));
    Abre(outra);
    ExecStatement(outra, "INSERT INTO TDRV (I) VALUES (1)");
    EXPECT_EQ(transacao(true), (std::pair{primeira, 1}));
    // a plain read runs in one of its own, a newer one each time
    EXPECT_GT(transacao(false).first, primeira);
    // Tests for difference and not for order, as C++ does not fix which of the two arguments is
    // evaluated first.
    EXPECT_NE(transacao(false).first, transacao(false).first);
    // inside an explicit transaction it reads there, the rows not yet committed included
    conn.StartTransaction();
    ExecStatement(conn, "INSERT INTO TDRV (I) VALUES (2)");
    const auto [explicita, vistas] = transacao(true);
    EXPECT_NE(explicita, primeira);
    // One row was committed by the other connection and one is this transaction's own, not yet
    // committed.
    EXPECT_EQ(vistas, 2);
    // a dataset that asks for it reads where the plain read would: there inside one, else in
    // the read committed transaction
    const auto conjunto = [&](bool comprometida) {
        TQuery d(&conn);
        d.SetSQL("SELECT CURRENT_TRANSACTION AS T FROM RDB$DATABASE");
        // Set before Open, because opening the dataset is what runs the query and picks its
        // transaction.
        d.LeituraComprometida = comprometida;
        d.Open();
        return d.FieldByName("T").AsLargeInt();
    };
    // The explicit transaction is still open here, so it takes precedence over the flag. After the
    // rollback the same call falls back to the read committed transaction, which has kept its
    // number.
    EXPECT_EQ(conjunto(true), explicita);
    conn.Rollback();
    EXPECT_EQ(conjunto(true), primeira);
    EXPECT_GT(conjunto(false), primeira);
    // a write is never run there: it commits in its own
    QSqlQuery w = Query();
    ASSERT_TRUE(w.prepare("INSERT INTO TDRV (I) VALUES (3)"));
    // Marks the query as a committed read although it holds an INSERT; the driver must not honour
    // the mark for a write.
    LeituraComprometida(w);
    ASSERT_TRUE(w.exec()) << w.lastError().text().toStdString();
    // Counted from the other connection, so the insert has to be committed. The two rows are 1 and
    // 3, since row 2 was rolled back.
    EXPECT_EQ(ExecScalar(outra, "SELECT COUNT(*) FROM TDRV").toInt(), 2);
}

TEST_F(DriverFirebirdTest, ReturningExecuteBlockAndRowsAffected) {
    QSqlQuery q = Query();
    ASSERT_TRUE(q.exec("INSERT INTO TDRV (I, J) VALUES (7, 70) RETURNING I, J"));
    EXPECT_EQ(q.numRowsAffected(), 1);
    // The returned values are read as a result of exactly one row, next to the affected count.
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toInt(), 70);
    EXPECT_FALSE(q.next());
    // Each SUSPEND hands out one row, so the block must be treated as a cursor and not as a
    // statement that returns once.
    ASSERT_TRUE(q.exec("EXECUTE BLOCK RETURNS (X INTEGER) AS BEGIN X = 1; SUSPEND; X = 2; SUSPEND; END"));
    QList<int> xs;
    while (q.next())
        xs << q.value(0).toInt();
    EXPECT_EQ(xs, (QList<int>{1, 2}));
    // the block's own variables are not parameters
    ExecStatement(conn, "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 2) DO BEGIN "
                        "INSERT INTO TDRV (I) VALUES (20 + :I); I = I + 1; END END");
    EXPECT_EQ(ExecStatement(conn, "DELETE FROM TDRV WHERE I >= 20"), 2);
    ExecStatement(conn, "INSERT INTO TDRV (I) VALUES (8)");
    EXPECT_EQ(ExecStatement(conn, "UPDATE TDRV SET J = 1 WHERE I > 0"), 2);
    // Matching no row is a result of 0, not an error.
    EXPECT_EQ(ExecStatement(conn, "DELETE FROM TDRV WHERE I = 99"), 0);
    // a scrolling query goes back to rows already read
    QSqlQuery s(conn.Database());
    // This query is not forward only, so rows already fetched must be kept for the step back from
    // the last to the first.
    ASSERT_TRUE(s.exec("SELECT I FROM TDRV ORDER BY I"));
    ASSERT_TRUE(s.last());
    EXPECT_EQ(s.value(0).toInt(), 8);
    ASSERT_TRUE(s.first());
    EXPECT_EQ(s.value(0).toInt(), 7);
}

// A pattern as long as the column plus its wildcards compares instead of failing the read;
// a write of a too-long text is still refused, and markers in quotes and comments stay.
TEST_F(DriverFirebirdTest, PatternsLongerThanTheColumnCompare) {
    // Fills the column to its 20 characters, so wildcards on both ends make a pattern of 22,
    // longer than the column's own type can hold.
    const QString cheio = QString(20, u'ç');
    ExecStatement(conn, "INSERT INTO TDRV (I, V, C) VALUES (1, :V, 'ab')", {{"V", cheio}});
    ExecStatement(conn, "INSERT INTO TDRV (I, V, C) VALUES (2, 'outro', 'abcde')");
    const auto codigos = [&](const QString& sql, const QVariantMap& p) {
        QList<int> r;
        for (const QVariantMap& l : ExecRows(conn, sql, p))
            r << l.value("I").toInt();
        return r;
    };
    EXPECT_EQ(codigos("SELECT I FROM TDRV WHERE V LIKE :P ORDER BY I", {{"P", '%' + cheio + '%'}}),
              QList<int>{1});
    // The second operator is in lower case and separated from its marker by a line break, and
    // ESCAPE follows it; it must be recognised all the same. Row 1 fails both conditions and row 2
    // meets both.
    EXPECT_EQ(codigos("SELECT I FROM TDRV WHERE V NOT LIKE :P OR C like\n:Q ESCAPE '\\' ORDER BY I",
                      {{"P", '%' + cheio + '%'}, {"Q", "%abcde%"}}),
              (QList<int>{2}));
    // At 21 characters the text cannot occur in the column, so the answer is no rows and not an
    // error.
    EXPECT_EQ(codigos("SELECT I FROM TDRV WHERE V CONTAINING :P ORDER BY I", {{"P", cheio + "x"}}),
              QList<int>{});
    // Only :P is a parameter. If a question mark in the literals or comments were counted, the
    // number of values would no longer match.
    EXPECT_EQ(codigos("SELECT I FROM TDRV WHERE 'LIKE ?' = 'LIKE ?' /* LIKE ? */ AND V LIKE :P -- LIKE ?\n",
                      {{"P", "out%"}}),
              QList<int>{2});
    // Here "LIKE" is a quoted column name followed by an equals sign, so its marker stays as it is
    // and just the one after the real operator is widened.
    EXPECT_EQ(PadroesAlargados("SELECT 1 FROM X WHERE \"LIKE\" = ? AND A LIKE ?"),
              "SELECT 1 FROM X WHERE \"LIKE\" = ? AND A LIKE CAST(? AS VARCHAR(8191) CHARACTER SET UTF8)");
    EXPECT_THROW(ExecStatement(conn, "UPDATE TDRV SET V = :V WHERE I = 2", {{"V", cheio + "x"}}),
                 EDatabaseError);
}

/*
 * Exercises the query layer, the datasets and the transaction guards against a real Firebird
 * database, each fixture test starting from three known products. Writes go through the dataset or
 * a direct statement, and a second read through the connection then shows what the server holds,
 * so a value that only changed in memory fails the test. The transaction tests follow one unit of
 * work through nested levels, where the outermost level decides whether anything stays. The
 * description and preload tests run a fast path and a slow one over the same schema and compare
 * them field by field. The in-memory dataset test needs no database.
 */
#include "platform/data/Query.h"
#include "platform/data/ComandosPreparados.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/DescricaoColunas.h"
#include "platform/data/FilhosEmOrdem.h"
#include "support/TempDatabase.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace qelt::data;

namespace {

// googletest builds a new fixture object for each test, so every test has its own database and
// connection and may change or delete the seeded rows without a trace in the next one.
class QueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn.SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
        conn.Open();
        // The expected numbers below rest on these three rows: by description the order is ACUCAR
        // (3), ARROZ (1), FEIJAO (2), and product 3 has no price, which gives the tests a null to
        // read.
        ExecStatement(conn, "INSERT INTO PRODUTO (CODIGO, DESCRICAO, PR_VENDA) VALUES (1, 'ARROZ', 10.5)");
        ExecStatement(conn, "INSERT INTO PRODUTO (CODIGO, DESCRICAO, PR_VENDA) VALUES (2, 'FEIJAO', 8)");
        ExecStatement(conn, "INSERT INTO PRODUTO (CODIGO, DESCRICAO, PR_VENDA) VALUES (3, 'ACUCAR', NULL)");
    }
    QVariant Scalar(const QString& sql) { return ExecScalar(conn, sql); }

    // Declared before the connection on purpose of order: members are destroyed in reverse, so the
    // connection goes first and the database it uses after it.
    qelt::test::TempDatabase db;
    // The object's address keeps the connection name apart from that of any other fixture alive at
    // the same time.
    TConnection conn{"test-" + QString::number(reinterpret_cast<quintptr>(this))};
};

} // namespace

// Follows one query text through its life: markers replaced, parameters bound twice, then the
// design text restored. The markers are SQL comments, so the text is valid even where one is left
// in place.
TEST_F(QueryTest, MarkersAndBoundParametersFilterAndRestore) {
    TQuery q(&conn);
    q.SetSQL("SELECT CODIGO, DESCRICAO, PR_VENDA FROM PRODUTO /*where*/ /*ordem*/");
    q.ReplaceMarker("/*where*/", "WHERE DESCRICAO STARTING WITH :P");
    q.ReplaceMarker("/*ordem*/", "ORDER BY DESCRICAO");
    q.ParamByName("P").SetAsString("A' OR 1=1 --"); // bound, never pasted
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
    q.Close();
    // The same parameter answers to another letter case, and a new value needs only Close and
    // Open, not a new text. Of the three products ACUCAR and ARROZ begin with A, hence two rows in
    // that order.
    q.ParamByName("p").SetAsString("A");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "ACUCAR");
    EXPECT_TRUE(q.FieldByName("PR_VENDA").IsNull());
    q.Next();
    EXPECT_EQ(q.FieldByName("descricao").AsString(), "ARROZ");
    EXPECT_DOUBLE_EQ(q.FieldByName("PR_VENDA").AsFloat(), 10.5);
    // The display text uses the decimal comma and pads to two decimals, while AsFloat gives the
    // plain number 10.5.
    EXPECT_EQ(q.FieldByName("PR_VENDA").DisplayText(), "10,50");
    q.Next();
    EXPECT_TRUE(q.Eof());
    q.RestoreSQL();
    EXPECT_EQ(q.SQL(), q.DesignSQL());
    // With the markers back the text holds no :P, so asking for it raises instead of creating a
    // parameter no statement would use.
    EXPECT_THROW(q.ParamByName("P"), qelt::Exception);
}

// Takes a joined-up view of editing: each change goes through Edit or Append, then Post or Cancel,
// and the server is asked afterwards through a separate statement.
TEST_F(QueryTest, StatesAndWriteBackOfChangedColumnsOnly) {
    TQuery q(&conn);
    q.SetSQL("SELECT P.CODIGO, P.DESCRICAO, P.PR_VENDA, UPPER(P.DESCRICAO) AS GRANDE FROM PRODUTO P ORDER BY "
             "P.CODIGO");
    // Names the table that Post and Delete write to; the SELECT also carries a computed column
    // that does not belong to it.
    q.UpdateTableName = "PRODUTO";
    q.Open();
    EXPECT_EQ(q.State(), TDataSetState::dsBrowse);
    // Edit works on the current row, so a failed Locate has to end the test here rather than let
    // the lines below change another product.
    ASSERT_TRUE(q.Locate("CODIGO", 2));
    q.Edit();
    EXPECT_EQ(q.State(), TDataSetState::dsEdit);
    q.FieldByName("PR_VENDA").SetAsFloat(9.99);
    // another user changes the description meanwhile: only PR_VENDA is written back
    ExecStatement(conn, "UPDATE PRODUTO SET DESCRICAO = 'FEIJAO PRETO' WHERE CODIGO = 2");
    q.Post();
    EXPECT_EQ(q.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Scalar("SELECT DESCRICAO FROM PRODUTO WHERE CODIGO = 2").toString(), "FEIJAO PRETO");
    EXPECT_DOUBLE_EQ(Scalar("SELECT PR_VENDA FROM PRODUTO WHERE CODIGO = 2").toDouble(), 9.99);

    q.Append();
    EXPECT_EQ(q.State(), TDataSetState::dsInsert);
    q.FieldByName("CODIGO").SetAsInteger(10);
    q.FieldByName("DESCRICAO").SetAsString("SAL");
    q.FieldByName("GRANDE").SetAsString("ignorado"); // an expression column is never written
    q.Post();
    EXPECT_EQ(Scalar("SELECT DESCRICAO FROM PRODUTO WHERE CODIGO = 10").toString(), "SAL");

    // After Post the cursor is still on the inserted row, so this edits SAL, and Cancel has to
    // bring back the posted text.
    q.Edit();
    q.FieldByName("DESCRICAO").SetAsString("OUTRO");
    q.Cancel();
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "SAL");
    ASSERT_TRUE(q.Locate("CODIGO", 1));
    q.Delete();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PRODUTO WHERE CODIGO = 1").toInt(), 0);
    // Three seeded rows plus the appended one minus the deleted one: the dataset's own count
    // follows without a reopen.
    EXPECT_EQ(q.RecordCount(), 3);
}

// Every handler writes to one log, so the final comparison proves both the order of the events and
// that none fired twice or at the wrong time.
TEST_F(QueryTest, EventsRunInOrderAndAbortStopsPost) {
    TQuery q(&conn);
    q.SetSQL("SELECT CODIGO, DESCRICAO FROM PRODUTO");
    QStringList log;
    q.AfterOpen = [&](TDataSet&) { log << "AfterOpen"; };
    q.BeforeInsert = [&](TDataSet&) { log << "BeforeInsert"; };
    q.OnNewRecord = [&](TDataSet& ds) {
        log << "OnNewRecord";
        // Setting a field here fires its OnChange at once, which is why OnChange:NOVO comes right
        // after OnNewRecord in the log and before any post.
        ds.FieldByName("DESCRICAO").SetAsString("NOVO");
    };
    q.BeforePost = [&](TDataSet& ds) {
        log << "BeforePost";
        // The first Post stops here because CODIGO is still null. That leaves a BeforePost in the
        // log with no AfterPost after it; the second Post, with key 20, adds the full pair.
        if (ds.FieldByName("CODIGO").IsNull()) throw qelt::EAbort();
    };
    q.AfterPost = [&](TDataSet&) { log << "AfterPost"; };
    q.Open();
    // The handler belongs to this one field, so setting CODIGO later leaves no entry in the log.
    q.FieldByName("DESCRICAO").OnChange = [&](TField& f) { log << "OnChange:" + f.AsString(); };
    q.Append();
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "NOVO");
    EXPECT_THROW(q.Post(), qelt::EAbort);
    EXPECT_EQ(q.State(), TDataSetState::dsInsert); // an aborted post leaves the row open
    q.FieldByName("CODIGO").SetAsInteger(20);
    q.Post();
    EXPECT_EQ(log, QStringList({"AfterOpen", "BeforeInsert", "OnNewRecord", "OnChange:NOVO", "BeforePost",
                                "BeforePost", "AfterPost"}));
}

// Covers two ways a Post can fail: a missing required value, which the caller fills in before
// posting again, and a key already taken, which the dataset settles by drawing another.
TEST_F(QueryTest, RequiredColumnAndKeyViolationRetriesWithNewKey) {
    TQuery q(&conn);
    q.SetSQL("SELECT CODIGO, LOGIN, SENHA FROM USUARIOS");
    q.Open();
    q.Append();
    q.FieldByName("CODIGO").SetAsInteger(1);
    EXPECT_THROW(q.Post(), qelt::Exception); // LOGIN is NOT NULL
    // The refused row is still open with its CODIGO, so filling in the missing column and posting
    // again is enough.
    q.FieldByName("LOGIN").SetAsString("ANA");
    q.Post();

    int drawn = 0;
    // Consulted only when the key is refused: the row is first tried with the 1 it was given.
    // MAX(CODIGO) + 1 then gives 2, and the counter shows that one draw was enough.
    q.KeyGenerator = [&](TQuery&) {
        ++drawn;
        return ExecScalar(conn, "SELECT MAX(CODIGO) + 1 FROM USUARIOS");
    };
    q.Append();
    q.FieldByName("CODIGO").SetAsInteger(1); // the key another terminal took meanwhile
    q.FieldByName("LOGIN").SetAsString("BIA");
    q.Post();
    EXPECT_EQ(drawn, 1);
    // The field has to carry the key really stored, or later edits of this row would aim at the
    // user who holds key 1.
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 2);
    EXPECT_EQ(Scalar("SELECT LOGIN FROM USUARIOS WHERE CODIGO = 2").toString(), "BIA");
}

TEST_F(QueryTest, CommitRetainingKeepsOpenCursorsAndFetchesOnDemand) {
    {
        // One transaction around the 500 inserts, with the statement prepared once and only its
        // values bound anew.
        TTransactionGuard t(conn);
        QSqlQuery ins(conn.Database());
        ins.prepare("INSERT INTO PRODUTO (CODIGO, DESCRICAO) VALUES (:C, :D)");
        for (int i = 100; i < 600; ++i) {
            ins.bindValue(":C", i);
            ins.bindValue(":D", QString("ITEM %1").arg(i));
            ins.exec();
        }
        t.Commit();
    }
    TQuery q(&conn);
    q.SetSQL("SELECT CODIGO FROM PRODUTO ORDER BY CODIGO");
    q.Open();
    // Opening reads a first block of 150 rows, not the whole result, so the cursor is still in use
    // when the update below commits.
    EXPECT_EQ(q.FetchedCount(), 150);
    // a write commits while the cursor is open: the cursor goes on
    ExecStatement(conn, "UPDATE PRODUTO SET DESCRICAO = 'X' WHERE CODIGO = 1");
    // 3 seeded products plus the 500 of codes 100 to 599; the count covers the whole result, not
    // just the 150 rows read so far.
    EXPECT_EQ(q.RecordCount(), 503);
    q.Last();
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 599);
}

// The update succeeds and the insert then breaks the key of product 1. The exception leaves
// WithTransaction, and the update has to go with it: the description reads ARROZ again.
TEST_F(QueryTest, NestedTransactionGuardRollsBackWhole) {
    EXPECT_THROW(WithTransaction(conn,
                                 [&] {
                                     ExecStatement(conn,
                                                   "UPDATE PRODUTO SET DESCRICAO = 'Z' WHERE CODIGO = 1");
                                     ExecStatement(conn, "INSERT INTO PRODUTO (CODIGO) VALUES (1)");
                                 }),
                 EDatabaseError);
    EXPECT_EQ(Scalar("SELECT DESCRICAO FROM PRODUTO WHERE CODIGO = 1").toString(), "ARROZ");
}

// A guard owns the transaction level it opened, so a bare Commit or Rollback that has no
// StartTransaction of its own must not end it. Both are tried, and the second pass also depends on
// the first having left nothing behind.
TEST_F(QueryTest, UnmatchedCommitOrRollbackInsideAGuardIsRefusedAndTheUnitStaysWhole) {
    for (const bool commit : {true, false}) {
        {
            TTransactionGuard t(conn);
            ExecStatement(conn, "UPDATE PRODUTO SET DESCRICAO = 'Z' WHERE CODIGO = 1");
            // The refusal raises but leaves the guard's transaction open, which the next lines go
            // on using.
            EXPECT_THROW(commit ? conn.Commit() : conn.Rollback(), EDatabaseError);
            conn.CommitRetaining(); // a data module's write joins the unit instead
            EXPECT_TRUE(conn.InTransaction());
            // a level of its own, opened and ended inside the guard, is fine
            conn.StartTransaction();
            ExecStatement(conn, "UPDATE PRODUTO SET DESCRICAO = 'W' WHERE CODIGO = 2");
            // Ends only the inner level. Nothing is final yet: product 2 reads FEIJAO again once
            // the guard rolls back.
            conn.Commit();
            EXPECT_TRUE(conn.InTransaction());
        } // the guard's owner gave up: all of it goes
        EXPECT_FALSE(conn.InTransaction());
        EXPECT_EQ(Scalar("SELECT DESCRICAO FROM PRODUTO WHERE CODIGO = 1").toString(), "ARROZ");
        EXPECT_EQ(Scalar("SELECT DESCRICAO FROM PRODUTO WHERE CODIGO = 2").toString(), "FEIJAO");
    }
    // a plain transaction still takes a guard inside it and ends with its own commit
    conn.StartTransaction();
    // The guard's own commit inside WithTransaction closes just its level; the price of the roles
    // is reversed here, and the write becomes final with the connection's Commit below.
    WithTransaction(conn,
                    [&] { ExecStatement(conn, "UPDATE PRODUTO SET DESCRICAO = 'Y' WHERE CODIGO = 3"); });
    conn.Commit();
    EXPECT_FALSE(conn.InTransaction());
    EXPECT_EQ(Scalar("SELECT DESCRICAO FROM PRODUTO WHERE CODIGO = 3").toString(), "Y");
    conn.Commit(); // outside any transaction: nothing to end
}

// Work handed to OnCommit may depend on data being final, so it waits for the outermost level even
// when registered in an inner one.
TEST_F(QueryTest, OnCommitRunsAfterTheOutermostCommitOnlyAndARollbackDropsIt) {
    QStringList feito;
    {
        TTransactionGuard fora(conn);
        {
            TTransactionGuard dentro(conn);
            conn.OnCommit([&] { feito << "a"; });
            dentro.Commit();
        }
        // The inner level has committed, but the outer one could still roll everything back, so
        // nothing may have run.
        EXPECT_TRUE(feito.isEmpty());
        fora.Commit();
    }
    EXPECT_EQ(feito, QStringList{"a"});
    {
        TTransactionGuard t(conn);
        conn.OnCommit([&] { feito << "b"; });
    } // rolled back
    // An empty unit that commits: had the rollback left "b" in the queue, this commit would run
    // it.
    WithTransaction(conn, [] {});
    EXPECT_EQ(feito, QStringList{"a"});
    conn.OnCommit([&] { feito << "c"; }); // outside a transaction: at once
    EXPECT_EQ(feito, (QStringList{"a", "c"}));
}

// The key is left null for the trigger to fill. The sequence's first value is 1, plus 1000 gives
// 1001, and after Post the field must show that number though the client never set it.
TEST_F(QueryTest, TriggerDrawnKeyIsReadBack) {
    ExecStatement(conn, "CREATE SEQUENCE GEN_T");
    ExecStatement(conn, "CREATE TRIGGER PRODUTO_BI FOR PRODUTO ACTIVE BEFORE INSERT POSITION 0 AS "
                        "BEGIN IF (NEW.CODIGO IS NULL) THEN NEW.CODIGO = GEN_ID(GEN_T, 1) + 1000; END");
    TQuery q(&conn);
    q.SetSQL("SELECT CODIGO, DESCRICAO FROM PRODUTO");
    q.Open();
    q.Append();
    q.FieldByName("DESCRICAO").SetAsString("COM GATILHO");
    q.Post();
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 1001);
}

// Runs wholly in memory: one dataset serves as the lookup source of another, and a model on top
// shows what a grid would display.
TEST(MemDataSet, CalculatedLookupLocateAndModel) {
    TMemDataSet grupos;
    grupos.AddField("CODIGO", QMetaType::fromType<int>());
    grupos.AddField("NOME", QMetaType::fromType<QString>());
    grupos.CreateDataSet();
    for (auto [c, n] : {std::pair{1, "BEBIDAS"}, std::pair{2, "LIMPEZA"}}) {
        grupos.Append();
        grupos.FieldByName("CODIGO").SetAsInteger(c);
        grupos.FieldByName("NOME").SetAsString(n);
        grupos.Post();
    }
    TMemDataSet itens;
    itens.AddField("GRUPO", QMetaType::fromType<int>());
    itens.AddField("QTD", QMetaType::fromType<double>());
    itens.AddField("PRECO", QMetaType::fromType<double>());
    itens.AddCalculatedField("TOTAL", QMetaType::fromType<double>());
    // GRUPO is matched against CODIGO in grupos and the field shows NOME of the row found, so
    // group 2 reads LIMPEZA. grupos is declared first and therefore outlives itens.
    itens.AddLookupField("NOME_GRUPO", QMetaType::fromType<QString>(), "GRUPO", grupos, "CODIGO", "NOME");
    itens.OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName("TOTAL").SetAsFloat(ds.FieldByName("QTD").AsFloat() *
                                           ds.FieldByName("PRECO").AsFloat());
    };
    itens.CreateDataSet();
    // Attached while the dataset is still empty, so the row count of 1 further down shows that the
    // model follows later inserts.
    TDataSetModel model(itens);
    itens.Append();
    itens.FieldByName("GRUPO").SetAsInteger(2);
    itens.FieldByName("QTD").SetAsFloat(3);
    itens.FieldByName("PRECO").SetAsFloat(2.5);
    // 3 × 2.5, available before Post: the calculated field follows the edits of a row still open.
    EXPECT_DOUBLE_EQ(itens.FieldByName("TOTAL").AsFloat(), 7.5);
    itens.Post();
    EXPECT_EQ(itens.FieldByName("NOME_GRUPO").AsString(), "LIMPEZA");
    EXPECT_EQ(model.rowCount(), 1);
    // Model columns follow the order in which the fields were added, calculated and lookup ones
    // included: TOTAL is 3 and NOME_GRUPO is 4. This field shows no padding to two decimals, hence
    // 7,5.
    EXPECT_EQ(model.data(model.index(0, 3), Qt::DisplayRole).toString(), "7,5");
    EXPECT_EQ(model.data(model.index(0, 4), Qt::DisplayRole).toString(), "LIMPEZA");
    // The two flags let a lower-case beginning match, so "beb" finds BEBIDAS. The cursor moves
    // there from the second row, and RecNo counts from 1.
    EXPECT_TRUE(grupos.Locate("NOME", QVariantList{"beb"}, true, true));
    EXPECT_EQ(grupos.RecNo(), 1);
    EXPECT_THROW(itens.FieldByName("QTD").SetAsFloat(1), qelt::Exception); // browse state
}

// Two result columns of one name (unnamed CASTs, a join's shared column) are two fields:
// the first keeps the name, the next ones NAME_1, NAME_2, each with its own value.
TEST_F(QueryTest, RepeatedColumnNamesGetFieldsOfTheirOwn) {
    TQuery q(&conn);
    // P is product 1 and A is product 2, so the columns hold 10, 100, 2, 1 and 1; different values
    // reveal a field that reads its neighbour's column.
    q.SetSQL("SELECT CAST(P.CODIGO * 10 AS INTEGER), CAST(P.CODIGO * 100 AS INTEGER), A.CODIGO, P.CODIGO, "
             "CAST(P.CODIGO AS INTEGER) FROM PRODUTO P JOIN PRODUTO A ON A.CODIGO = P.CODIGO + 1 WHERE "
             "P.CODIGO = 1");
    q.Open();
    ASSERT_EQ(q.FieldCount(), 5);
    EXPECT_EQ(q.Fields(0).AsInteger(), 10);
    EXPECT_EQ(q.Fields(1).AsInteger(), 100);
    EXPECT_EQ(q.Fields(2).AsInteger(), 2);
    EXPECT_EQ(q.Fields(3).AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 2); // the first of the name
    EXPECT_EQ(q.FieldByName("CODIGO_1").AsInteger(), 1);
    // The name of an unnamed CAST comes from the server, so only the suffix is checked against
    // whatever name the first one got.
    EXPECT_EQ(q.Fields(1).FieldName(), q.Fields(0).FieldName() + "_1");
}

// Columns described from the client library in one call match, field for field, what the
// driver's record() says (it asks the catalogue once per decimal column): every table and
// view of the schema, and expressions, casts, aliases, joins and repeated names.
TEST_F(QueryTest, ColumnDescriptionMatchesTheDriversRecord) {
    QStringList consultas;
    {
        QSqlQuery t(conn.Database());
        // Leaves out the system relations, a null flag counting as zero. The names are stored
        // padded with blanks, hence the TRIM.
        t.exec("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
        while (t.next())
            consultas << "SELECT * FROM " + t.value(0).toString();
    }
    // Without a minimum the loop below would pass even on an empty list; the count of decimals at
    // the end guards the comparison in the same way.
    ASSERT_GT(consultas.size(), 50);
    consultas
        << "SELECT SUM(PR_VENDA) AS TOTAL, CAST(PR_VENDA AS NUMERIC(18,4)) V4, PR_VENDA * 2, 'X' AS L, "
           "CURRENT_DATE, CURRENT_TIMESTAMP, CAST(1 AS BIGINT) FROM PRODUTO GROUP BY PR_VENDA"
        << "SELECT P.PR_VENDA, A.PR_VENDA, P.DESCRICAO AS \"nome baixo\", P.CODIGO AS \"Código\", "
           "P.PR_VENDA AS \"Preço\", A.* FROM PRODUTO P "
           "JOIN PRODUTO A ON A.CODIGO = P.CODIGO"
        << "SELECT E.*, C.CODUF AS VIRTUAL_ID_UF FROM EMPRESA E LEFT JOIN CIDADE C ON C.CODIGO = E.ID_CIDADE";
    int decimais = 0;
    for (const QString& sql : consultas) {
        SCOPED_TRACE(sql.toStdString());
        QSqlQuery q(conn.Database());
        q.setForwardOnly(true);
        // Only the columns' description is compared, so one row is enough.
        ASSERT_TRUE(q.prepare(sql + (sql.contains("GROUP BY") ? "" : " ROWS 1")));
        ASSERT_TRUE(q.exec());
        QVector<TColumnInfo> rapida;
        ASSERT_TRUE(DescreveColunasCliente(q, conn, rapida));
        const QVector<TColumnInfo> driver = DescreveColunasRegistro(q.record());
        // The loop indexes both lists by the driver's size, so a difference in length has to stop
        // the test first.
        ASSERT_EQ(rapida.size(), driver.size());
        for (qsizetype i = 0; i < driver.size(); ++i) {
            SCOPED_TRACE(driver[i].Name.toStdString());
            EXPECT_EQ(rapida[i].Name, driver[i].Name);
            EXPECT_EQ(rapida[i].Type, driver[i].Type);
            EXPECT_EQ(rapida[i].Table, driver[i].Table);
            EXPECT_EQ(rapida[i].Required, driver[i].Required);
            EXPECT_EQ(rapida[i].Precision, driver[i].Precision);
            EXPECT_EQ(rapida[i].Length, driver[i].Length);
            if (driver[i].Type == QMetaType::fromType<double>()) ++decimais;
        }
    }
    EXPECT_GT(decimais, 100);
}

// Keys and decimal entries read for many tables in one statement give every field what the
// lookups made table by table give: key flags, required flags, decimals and sizes.
TEST_F(QueryTest, PreloadedTablesDescribeTheirFieldsAsTheLookupsOneByOne) {
    QStringList tabelas;
    {
        QSqlQuery t(conn.Database());
        // Tables only: a view has a non-null RDB$VIEW_BLR.
        t.exec("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
               "AND RDB$VIEW_BLR IS NULL");
        while (t.next())
            tabelas << t.value(0).toString();
    }
    ASSERT_GT(tabelas.size(), 50);
    // A connection of its own to the same database, so that what is loaded in advance serves only
    // this side and conn goes on looking up table by table.
    TConnection carregada("test-preload-" + QString::number(reinterpret_cast<quintptr>(this)));
    carregada.SetParams(conn.Params());
    carregada.Open();
    // The unknown name at the end must not make the call raise or spoil what is loaded for the
    // real tables.
    CarregaMetadados(carregada, QStringList(tabelas) << "TABELA_QUE_NAO_EXISTE");
    int chaves = 0, decimais = 0;
    for (const QString& tabela : tabelas) {
        SCOPED_TRACE(tabela.toStdString());
        TQuery uma(&conn), todas(&carregada);
        for (TQuery* q : {&uma, &todas}) {
            q->SetSQL("SELECT * FROM " + tabela);
            q->Open();
        }
        ASSERT_EQ(uma.FieldCount(), todas.FieldCount());
        for (int i = 0; i < uma.FieldCount(); ++i) {
            const TField &a = uma.Fields(i), &b = todas.Fields(i);
            SCOPED_TRACE(a.FieldName().toStdString());
            EXPECT_EQ(a.InKey, b.InKey);
            EXPECT_EQ(a.Required, b.Required);
            EXPECT_EQ(a.Scale, b.Scale);
            EXPECT_EQ(a.Size, b.Size);
            // Each flag adds 1 when true. The totals checked at the end show that the fields
            // compared include keys and decimals, not just equal blanks.
            chaves += a.InKey;
            decimais += a.Scale > 0;
        }
    }
    EXPECT_GT(chaves, 50);
    EXPECT_GT(decimais, 100);
}

TEST_F(QueryTest, ChildrenReadInOneStatementFollowTheirParents) {
    // parents visited 2, 1, 3 (by description); 1 has no children
    for (const auto& [codigo, pai] : {std::pair{10, 2}, {11, 2}, {12, 3}})
        ExecStatement(
            conn,
            QString("INSERT INTO PRODUTO_GRADE (CODIGO, FK_PRODUTO) VALUES (%1, %2)").arg(codigo).arg(pai));
    // The children come sorted by their parent's description, which gives parents 3, 1, 2. The
    // reader goes forward through this one result, so the parents have to be asked for in the same
    // order.
    const QString sql = "SELECT G.CODIGO, G.FK_PRODUTO FROM PRODUTO_GRADE G JOIN PRODUTO P ON P.CODIGO = "
                        "G.FK_PRODUTO ORDER BY P.DESCRICAO, G.CODIGO";
    TFilhosEmOrdem filhos(conn, sql, {}, "fk_produto");
    QList<int> lidos;
    for (int pai : {3, 1, 2}) {
        const QList<QVariantMap> f = filhos.Filhos(pai);
        lidos << f.size();
        for (const QVariantMap& v : f)
            EXPECT_EQ(v.value("FK_PRODUTO").toInt(), pai);
    }
    // Child 12 for parent 3, none for parent 1, and 10 and 11 for parent 2. The empty answer for
    // parent 1 must not consume the row waiting for parent 2.
    EXPECT_EQ(lidos, (QList<int>{1, 0, 2}));
    EXPECT_NO_THROW(filhos.Fim());

    // a parent skipped leaves its rows unclaimed, and the end says so
    TFilhosEmOrdem pulando(conn, sql, {}, "FK_PRODUTO");
    // The next row waiting belongs to parent 3, so asking for parent 2 first gives nothing
    // although it has two children.
    EXPECT_TRUE(pulando.Filhos(2).isEmpty());
    EXPECT_THROW(pulando.Fim(), qelt::Exception);
    // A parent column the result does not have is refused on construction, before any row is
    // handed out.
    EXPECT_THROW(TFilhosEmOrdem(conn, sql, {}, "NENHUMA"), qelt::Exception);
}

// The same texts run several times within a transaction and again in the following ones, after
// both a rollback and a commit, so a statement kept from one unit must not fail or carry old
// values into the next.
TEST_F(QueryTest, StatementsRunAgainInAUnitOfWorkAndInTheNext) {
    const QString insere = "INSERT INTO PRODUTO (CODIGO, DESCRICAO, PR_VENDA) VALUES (:C, :D, :P)";
    const QString preco = "SELECT PR_VENDA FROM PRODUTO WHERE CODIGO = :C";
    for (const bool confirma : {false, true, true}) {
        TTransactionGuard t(conn);
        ExecStatement(conn, insere, {{"C", 10}, {"D", "A"}, {"P", 1.5}});
        // a value left out this time is null, not the one bound before
        ExecStatement(conn, insere, {{"C", 11}, {"D", "B"}});
        EXPECT_DOUBLE_EQ(ExecScalar(conn, preco, {{"C", 10}}).toDouble(), 1.5);
        EXPECT_TRUE(ExecScalar(conn, preco, {{"C", 11}}).isNull());
        // a refused row leaves the statement ready for the next one
        EXPECT_THROW(ExecStatement(conn, insere, {{"C", 10}, {"D", "C"}, {"P", 2}}), EDatabaseError);
        ExecStatement(conn, insere, {{"C", 12}, {"D", "C"}, {"P", 2}});
        // Rows 11 and 12 match, and the returned 2 is the number of rows changed.
        EXPECT_EQ(
            ExecStatement(conn, "UPDATE PRODUTO SET PR_VENDA = :P WHERE CODIGO >= :C", {{"P", 3}, {"C", 11}}),
            2);
        if (!confirma) continue; // rolled back; the next unit prepares its statements again
        t.Commit();
        // 1.5 from row 10 plus 3 each from rows 11 and 12.
        EXPECT_DOUBLE_EQ(Scalar("SELECT SUM(PR_VENDA) FROM PRODUTO WHERE CODIGO >= 10").toDouble(), 7.5);
        // Runs after the commit, so it is a write of its own; it frees keys 10 to 12 for the next
        // pass.
        ExecStatement(conn, "DELETE FROM PRODUTO WHERE CODIGO >= :C", {{"C", 10}});
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PRODUTO").toInt(), 3);
}

// Rows of a file through one insert per column list: a list met again runs the statement built
// for it, another list gets its own, and a name that is no plain identifier is refused every time.
TEST_F(QueryTest, InsertsByColumnListReuseTheirStatementAndRefuseBadNamesEachTime) {
    // Three columns, then two, then the first three again: the third call returns to the first
    // statement after another has run in between.
    TComandosPreparados comandos(conn);
    TTransactionGuard t(conn);
    comandos.Insere("PRODUTO", {"CODIGO", "DESCRICAO", "PR_VENDA"}, {10, "A", 1.5});
    comandos.Insere("PRODUTO", {"CODIGO", "PR_VENDA"}, {11, 2});
    comandos.Insere("PRODUTO", {"CODIGO", "DESCRICAO", "PR_VENDA"}, {12, "C", 3});
    for (int vez = 0; vez < 2; ++vez)
        EXPECT_THROW(comandos.Insere("PRODUTO", {"CODIGO", "pr_venda"}, {13, 5}), qelt::Exception);
    // The duplicate key 10 fails on the server inside the open transaction, yet the three rows
    // already inserted stay and are committed below.
    EXPECT_THROW(comandos.Insere("PRODUTO", {"CODIGO", "DESCRICAO", "PR_VENDA"}, {10, "D", 4}),
                 EDatabaseError);
    t.Commit();
    // Row 11 was inserted without a description; joining a null would make its whole entry null
    // and drop it from the list, so COALESCE puts a dash there.
    EXPECT_EQ(Scalar("SELECT LIST(CODIGO || ':' || COALESCE(DESCRICAO, '-') || ':' || PR_VENDA, ' ') FROM "
                     "(SELECT * FROM PRODUTO WHERE CODIGO >= 10 ORDER BY CODIGO)")
                  .toString(),
              "10:A:1.50 11:-:2.00 12:C:3.00");
}

// A row the server fails to compute must raise, not pass for the end of the rows.
TEST_F(QueryTest, ARowTheServerFailsToGiveRaisesInsteadOfEndingTheRead) {
    // The divisor is CODIGO - 2: product 1 gives -10, product 2 divides by zero and product 3
    // would give 10. The failure comes after one good row, where a read that merely stopped would
    // look like a complete result of one row.
    const QString falha = "SELECT 10 / (CODIGO - 2) AS V FROM PRODUTO ORDER BY CODIGO";
    EXPECT_THROW(ExecRows(conn, falha), EDatabaseError);
    EXPECT_THROW(LinhasLidas(conn, falha), EDatabaseError);
    // Here the very first row fails; passing it over would look the same as finding no row or a
    // null value.
    EXPECT_THROW(Scalar("SELECT 10 / (CODIGO - 2) FROM PRODUTO WHERE CODIGO = 2"), EDatabaseError);
    {
        // The same read inside an open transaction, where the error must also come through; the
        // guard then rolls back.
        TTransactionGuard guard(conn);
        EXPECT_THROW(Scalar("SELECT 10 / (CODIGO - 2) FROM PRODUTO WHERE CODIGO = 2"), EDatabaseError);
    }
    TQuery q(&conn);
    q.SetSQL(falha);
    // The failing row lies within the first block read on opening, so the error comes out of Open
    // itself.
    EXPECT_THROW(q.Open(), EDatabaseError);
    // the rows before the failing one are still read where the read stops short of it
    EXPECT_EQ(ExecRows(conn, falha + " ROWS 1").value(0).value("V").toInt(), -10);
    // The connection still works after all these errors, and the products are untouched.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PRODUTO").toInt(), 3);
}

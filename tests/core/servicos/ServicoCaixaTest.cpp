/*
 * Drives the cash-book service through the events of a live query on CAIXA and checks what ends up
 * in the table. Posting a row runs BeforePost, which numbers it and hands it to AntesDeGravar,
 * then AfterPost, which calls DepoisDeGravar. A row marked as a transfer must gain a mirror row in
 * the other account within the same transaction. An ordinary row is committed alone, and a failure
 * must leave no trace of either row.
 */
#include "finance/ServicoCaixa.h"
#include "ServicoFixture.h"

#include <QCoreApplication>
#include <QDate>

using namespace qelt;

namespace {

// The cash book as the data module opens it: a row typed on a query of CAIXA.
class ServicoCaixa : public ServicoFixture {
protected:
    // The seeded row 40 gives MAX(CODIGO) a value to count from, so the first typed row becomes 41
    // and its mirror 42. The hooks look up servico when they fire, so assigning them before it is
    // created is fine as long as nothing is posted in between.
    void SetUp() override {
        ServicoFixture::SetUp();
        Exec("INSERT INTO CAIXA (EMPRESA, CODIGO, EMISSAO, SAIDA) VALUES (1, 40, CURRENT_DATE, 5)");
        caixa.SetConnection(conn.get());
        // The condition matches no row here, so the query opens empty but still knows the columns
        // of CAIXA.
        caixa.SetSQL("SELECT * FROM CAIXA WHERE CODIGO > 1000");
        caixa.KeyGenerator = [this](data::TQuery&) { return Sql("SELECT MAX(CODIGO) + 1 FROM CAIXA"); };
        caixa.BeforePost = [this](data::TDataSet& ds) {
            // Numbering on insert only: an edited row must keep the CODIGO it already has.
            if (ds.State() == data::TDataSetState::dsInsert)
                ds.FieldByName("CODIGO").SetValue(Sql("SELECT MAX(CODIGO) + 1 FROM CAIXA"));
            servico->AntesDeGravar(ds);
        };
        caixa.AfterPost = [this](data::TDataSet& ds) { servico->DepoisDeGravar(ds); };
        caixa.AfterCancel = [this](data::TDataSet&) { servico->Desistir(); };
        servico = std::make_unique<finance::TServicoCaixa>(sessao);
        servico->PlanoCredito = 3;
        servico->PlanoDebito = 4;
        caixa.Open();
    }
    // Leaves the row typed but unposted, so each test decides how Post should end. One of saida
    // and entrada is zero, and that choice sets the direction of the transfer.
    void Transferencia(double saida, double entrada) {
        caixa.Append();
        caixa.FieldByName("EMISSAO").SetValue(QDate::currentDate());
        caixa.FieldByName("EMPRESA").SetAsInteger(2);
        caixa.FieldByName("FKCONTA").SetAsInteger(1);
        caixa.FieldByName("FK_CONTA1").SetAsInteger(2);
        caixa.FieldByName("SAIDA").SetAsFloat(saida);
        caixa.FieldByName("ENTRADA").SetAsFloat(entrada);
        caixa.FieldByName("FKVENDA").SetAsInteger(77);
        caixa.FieldByName("TRANSFERENCIA").SetAsInteger(1);
    }

    data::TQuery caixa;
    std::unique_ptr<finance::TServicoCaixa> servico;
};

TEST_F(ServicoCaixa, RunsWithoutAnApplicationOfWidgets) {
    // QByteArray makes this compare the text of the names; two plain char pointers would be
    // compared by address.
    EXPECT_NE(QCoreApplication::instance()->metaObject()->className(), QByteArray("QApplication"));
}

TEST_F(ServicoCaixa, TransferAndMirrorAreWrittenTogether) {
    Transferencia(100, 0);
    caixa.Post();
    EXPECT_FALSE(servico->EmTransferencia());
    EXPECT_FALSE(conn->InTransaction());
    // Three rows: the seeded 40, the typed 41 and the mirror 42. The mirror swaps the sides, so
    // SAIDA 100 from account 1 to 2 becomes ENTRADA 100 in account 2 with PlanoCredito, 3.
    ASSERT_EQ(Sql("SELECT COUNT(*) FROM CAIXA").toInt(), 3);
    EXPECT_EQ(Sql("SELECT DOC FROM CAIXA WHERE CODIGO = 42").toString(), "TRF.41");
    EXPECT_EQ(Sql("SELECT FKPLANO FROM CAIXA WHERE CODIGO = 42").toInt(), 3);
    EXPECT_EQ(Sql("SELECT FKCONTA FROM CAIXA WHERE CODIGO = 42").toInt(), 2);
    EXPECT_EQ(Sql("SELECT FK_PAI FROM CAIXA WHERE CODIGO = 42").toInt(), 1);
    EXPECT_EQ(Sql("SELECT EMPRESA FROM CAIXA WHERE CODIGO = 42").toInt(), 2); // the source row's company
    EXPECT_DOUBLE_EQ(Sql("SELECT ENTRADA FROM CAIXA WHERE CODIGO = 42").toDouble(), 100);
    EXPECT_EQ(Sql("SELECT HISTORICO FROM CAIXA WHERE CODIGO = 42").toString(), "TRANSFERENCIA P/ CAIXA Nº1");

    // the paying side of an incoming transfer takes the paying plan
    Transferencia(0, 30);
    caixa.Post();
    // The second typed row is 43, and the mirror's DOC carries the number of the row it came from.
    // Its money goes out, hence PlanoDebito, 4.
    EXPECT_EQ(Sql("SELECT FKPLANO FROM CAIXA WHERE DOC = 'TRF.43'").toInt(), 4);
}

TEST_F(ServicoCaixa, AFailedMirrorLeavesNeitherRow) {
    // the mirror's insert fails: the typed row goes too
    Exec("CREATE EXCEPTION SEM_ESPELHO 'sem espelho'");
    Exec("CREATE TRIGGER CAIXA_SEM_ESPELHO FOR CAIXA BEFORE INSERT AS BEGIN "
         "IF (NEW.DOC STARTING WITH 'TRF.') THEN EXCEPTION SEM_ESPELHO; END");
    Transferencia(100, 0);
    // The trigger's error has to come out of Post itself, with the transfer state cleared and the
    // transaction closed, so that the next row starts afresh.
    EXPECT_ANY_THROW(caixa.Post());
    EXPECT_FALSE(servico->EmTransferencia());
    EXPECT_FALSE(conn->InTransaction());
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA").toInt(), 1);
}

TEST_F(ServicoCaixa, OtherRowsAreCommittedAsTheyStand) {
    caixa.Append();
    caixa.FieldByName("EMPRESA").SetAsInteger(1);
    caixa.FieldByName("FKCONTA").SetAsInteger(1);
    caixa.FieldByName("ENTRADA").SetAsFloat(10);
    caixa.FieldByName("TRANSFERENCIA").SetAsInteger(0);
    caixa.Post();
    EXPECT_FALSE(servico->EmTransferencia());
    // The seeded row plus the typed one: TRANSFERENCIA 0 makes no mirror.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA").toInt(), 2);
}

} // namespace

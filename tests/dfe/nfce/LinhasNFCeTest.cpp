// The NFC-e row writes that no screen test reaches: numbers given up, correction letters, and the
// guard on the hand-edited columns.
#include "dfe/nfce/LinhasNFCe.h"
#include "platform/Exception.h"
#include "platform/data/Query.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <memory>

using namespace qelt;

namespace {

// Each test starts from its own database holding one generated note, CODIGO 1 with number 5 of
// series 1, and one item, then checks the row writes by reading the tables back.
class LinhasNFCeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Static because gtest builds a new fixture object for each test: the count carries on, so
        // no two connections share a name.
        static int n = 0;
        conn = std::make_unique<data::TConnection>("linhasnfce" + QString::number(++n));
        conn->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
        conn->Open();
        Exec("INSERT INTO NFCE_MASTER (CODIGO, NUMERO, SERIE, SITUACAO, FKEMPRESA, CHAVE) "
             "VALUES (1, 5, '1', 'G', 1, '3519')");
        // FKVENDA holds the CODIGO of the NFCE_MASTER row here, not a sale's number.
        Exec("INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD) VALUES (1, 1, 7, 2)");
    }
    void Exec(const QString& sql, const QVariantMap& p = {}) { data::ExecStatement(*conn, sql, p); }
    QVariant Sql(const QString& sql, const QVariantMap& p = {}) { return data::ExecScalar(*conn, sql, p); }

    // Declared before conn so that it is destroyed after it: the connection goes first, then the
    // database it uses.
    test::TempDatabase db;
    std::unique_ptr<data::TConnection> conn;
};

TEST_F(LinhasNFCeTest, NumeroInutilizadoPerdeOsItensOuGanhaUmaLinha) {
    data::TTransactionGuard g(*conn);
    dfe::GravaNFCeInutilizada(*conn, 1);
    dfe::InsereNFCeInutilizada(*conn, 1, 6, QStringLiteral("1"), QDate(2026, 3, 2));
    g.Commit();
    EXPECT_EQ(Sql("SELECT SITUACAO || '|' || CHAVE FROM NFCE_MASTER WHERE CODIGO = 1").toString(),
              QStringLiteral("I|CHAVE NÃO GERADA"));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_DETALHE WHERE FKVENDA = 1").toInt(), 0);
    // In SQL a null operand makes the whole concatenation null, so this one comparison also shows
    // that none of the five columns was left empty.
    EXPECT_EQ(
        Sql("SELECT NUMERO || '|' || MODELO || '|' || SITUACAO || '|' || FKEMPRESA || '|' || DATA_EMISSAO "
            "FROM NFCE_MASTER WHERE CODIGO = 2")
            .toString(),
        QStringLiteral("6|65|I|1|2026-03-02"));
}

TEST_F(LinhasNFCeTest, CartasNumeradasEmSequenciaPropria) {
    data::TTransactionGuard g(*conn);
    dfe::InsereCartaNFCe(*conn, 1, 1, 1, QDate(2026, 3, 2), QStringLiteral("primeira"));
    dfe::InsereCartaNFCe(*conn, 1, 2, 1, QDate(2026, 3, 3), QStringLiteral("segunda"));
    g.Commit();
    // LIST sets no order itself; the sorted subquery feeds it the letters by CODIGO.
    EXPECT_EQ(Sql("SELECT LIST(CODIGO || ':' || SEQUENCIA || ':' || CORRECAO, ',') FROM "
                  "(SELECT * FROM NFCE_CARTA WHERE FK_NFCE = 1 ORDER BY CODIGO)")
                  .toString(),
              QStringLiteral("1:1:primeira,2:2:segunda"));
}

TEST_F(LinhasNFCeTest, SoAsColunasDaListaSeAlteramAMao) {
    data::TTransactionGuard g(*conn);
    dfe::GravaCampoNFCe(*conn, 1, QStringLiteral("SERIE"), QStringLiteral("2"));
    // a column off the list never reaches the SQL text, whatever it carries
    for (const QString& coluna : {QStringLiteral("TOTAL"), QStringLiteral("SERIE = 9, CHAVE")}) {
        try {
            dfe::GravaCampoNFCe(*conn, 1, coluna, QStringLiteral("9"));
            // Reached only if the write was accepted; it is non-fatal, so the second name is still
            // tried.
            ADD_FAILURE() << coluna.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Este campo da NFC-e não pode ser alterado!"));
        }
    }
    g.Commit();
    // Had the second name been spliced into a SET clause, this would read 9|9 instead of 2|3519.
    EXPECT_EQ(Sql("SELECT SERIE || '|' || CHAVE FROM NFCE_MASTER WHERE CODIGO = 1").toString(),
              QStringLiteral("2|3519"));
}

} // namespace

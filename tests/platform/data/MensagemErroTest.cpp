// The engine's errors a person meets at the till and in the lists, each raised for real on a
// database of its own, reach the person in Portuguese and without the engine's text.
#include "platform/data/MensagemErro.h"
#include "platform/data/Chaves.h"
#include "platform/data/Query.h"
#include "support/TempDatabase.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace qelt::data;

namespace {

class MensagemErroTest : public ::testing::Test {
protected:
    void SetUp() override {
        Abre(conn);
        ExecStatement(conn, "CREATE TABLE TMSG (I INTEGER NOT NULL PRIMARY KEY, V VARCHAR(5))");
        ExecStatement(conn, "INSERT INTO TMSG (I, V) VALUES (1, 'a')");
    }
    void Abre(TConnection& c) {
        c.SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
        c.Open();
    }
    // The error `fn` raises, as the person reads it.
    static QString Mensagem(const std::function<void()>& fn, QString* servidor = nullptr) {
        try {
            fn();
        } catch (const EDatabaseError& e) {
            if (servidor) *servidor = e.TextoServidor();
            // what a screen shows as it is, and what the registers' screens read through the table
            EXPECT_EQ(e.Message(), MensagemUsuario(e));
            return MensagemUsuario(e);
        }
        ADD_FAILURE() << "no error";
        return {};
    }
    static void SemTextoDoServidor(const QString& m) {
        for (const char* t :
             {"deadlock", "conflict", "truncation", "read-only", "shutdown", "SQL", "concurrent"})
            EXPECT_FALSE(m.contains(QLatin1String(t), Qt::CaseInsensitive)) << m.toStdString();
    }

    qelt::test::TempDatabase db;
    TConnection conn{"msg-" + QString::number(reinterpret_cast<quintptr>(this))};
};

} // namespace

TEST_F(MensagemErroTest, ConflictTruncationAndTheDataLayersOwnErrorsReadInPortuguese) {
    // a row another connection changed after this transaction began
    TConnection outra("msg-outra");
    Abre(outra);
    QString servidor;
    const QString conflito = Mensagem(
        [&] {
            TTransactionGuard g(conn);
            ExecScalar(conn, "SELECT V FROM TMSG WHERE I = 1");
            ExecStatement(outra, "UPDATE TMSG SET V = 'b' WHERE I = 1");
            ExecStatement(conn, "UPDATE TMSG SET V = 'c' WHERE I = 1");
        },
        &servidor);
    EXPECT_TRUE(servidor.contains("update conflicts")) << servidor.toStdString();
    EXPECT_EQ(conflito, "Outro terminal está alterando este registro; tente de novo em instantes.");

    // a text longer than its column, bound or typed into the statement
    for (const QString& sql : {QStringLiteral("INSERT INTO TMSG (I, V) VALUES (2, :V)"),
                               QStringLiteral("SELECT I FROM TMSG WHERE V STARTING WITH :V")}) {
        const QString m = Mensagem(
            [&] {
                QSqlQuery q = ExecQuery(conn, sql, {{"V", QString(6, u'x')}});
                ProximaLinha(q);
            },
            &servidor);
        EXPECT_TRUE(servidor.contains("truncation")) << servidor.toStdString();
        EXPECT_EQ(m, "Um valor digitado é maior do que o campo aceita.");
    }

    // a unit of work that keeps losing: the data layer's own message, the engine's only in the log
    int vezes = 0;
    const QString perdeu = Mensagem([&] {
        RepeteEmConflito(
            conn,
            [&] {
                ++vezes;
                throw EDatabaseError("deadlock - update conflicts with concurrent update", "-913");
            },
            2);
    });
    EXPECT_EQ(vezes, 2);
    EXPECT_TRUE(perdeu.startsWith("Outro terminal alterou os mesmos dados")) << perdeu.toStdString();

    // a connection gone, before and during a commit
    const QString caiu = Mensagem([] { throw ErroDoServidor("connection shutdown", "-902", true); });
    EXPECT_TRUE(
        caiu.startsWith("A conexão com o servidor do banco de dados caiu e a operação não foi gravada"))
        << caiu.toStdString();
    // a read cut off lost nothing, and says so
    const QString leitura = Mensagem([] { throw ErroDoServidor("connection shutdown", "-902", true, true); });
    EXPECT_TRUE(leitura.startsWith("A conexão com o servidor do banco de dados caiu durante uma leitura"))
        << leitura.toStdString();
    EXPECT_FALSE(leitura.contains("não foi gravada"));
    EXPECT_TRUE(EhLeitura("  select 1 from rdb$database"));
    EXPECT_TRUE(EhLeitura("WITH x AS (SELECT 1 FROM RDB$DATABASE) SELECT * FROM x"));
    EXPECT_FALSE(EhLeitura("UPDATE PRODUTO SET PR_VENDA = 1"));
    const QString incerto = Mensagem([] { throw ECommitIncerto("A conexão caiu: confira.", "-902", true); });
    EXPECT_EQ(incerto, "A conexão caiu: confira.");
    for (const QString& m : {conflito, perdeu, caiu})
        SemTextoDoServidor(m);
}

TEST_F(MensagemErroTest, ADatabaseInTheEnginesReadOnlyModeIsNamedAndItsWritesRefusedInPortuguese) {
    EXPECT_FALSE(SomenteLeitura(conn));
    conn.Close();
    QProcess gfix;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("ISC_USER", "SYSDBA");
    env.insert("ISC_PASSWORD", qelt::test::SenhaBanco());
    gfix.setProcessEnvironment(env);
    gfix.setProcessChannelMode(QProcess::MergedChannels);
    gfix.start("gfix", {"-mode", "read_only", db.Path()});
    ASSERT_TRUE(gfix.waitForFinished(60000));
    ASSERT_EQ(gfix.exitCode(), 0) << gfix.readAll().toStdString();
    Abre(conn);
    EXPECT_TRUE(SomenteLeitura(conn));
    QString servidor;
    const QString m = Mensagem([&] { ExecStatement(conn, "UPDATE TMSG SET V = 'z'"); }, &servidor);
    EXPECT_TRUE(servidor.contains("read-only")) << servidor.toStdString();
    EXPECT_EQ(m, MensagemSomenteLeitura());
    EXPECT_EQ(m, "O banco de dados está somente leitura: nenhuma alteração será gravada");
}

// The server's disk full or failing, as the engine words it: what happened and what to do, in
// Portuguese, with the file named and whether anything was lost.
TEST_F(MensagemErroTest, TheServersDiskErrorsSayWhatToDo) {
    struct TCaso {
        const char* servidor;
        bool leitura;
        const char* inicio;
    };
    const TCaso casos[] = {
        {"I/O error during \"write\" operation for file \"/srv/qelt/DADOS.FDB\"\n-Error while trying to "
         "write "
         "to file\n-No space left on device",
         false,
         "O disco do servidor do banco de dados está cheio e a operação não foi gravada. Libere espaço"},
        {"I/O error during \"write\" operation for file \"/srv/qelt/DADOS.FDB\"\n-Error while trying to "
         "write "
         "to file\n-Input/output error",
         false,
         "O servidor do banco de dados não conseguiu ler ou gravar o arquivo /srv/qelt/DADOS.FDB (erro de "
         "disco) e "
         "a operação não foi gravada."},
        {"I/O error during \"read\" operation for file \"/srv/qelt/DADOS.FDB\"\n-Error while trying to read "
         "from file\n-Input/output error",
         true,
         "O servidor do banco de dados não conseguiu ler ou gravar o arquivo /srv/qelt/DADOS.FDB (erro de "
         "disco) e "
         "nada foi alterado."},
    };
    for (const TCaso& c : casos) {
        const QString m =
            Mensagem([&] { throw ErroDoServidor(QString::fromUtf8(c.servidor), "-902", false, c.leitura); });
        EXPECT_TRUE(m.startsWith(QString::fromUtf8(c.inicio))) << m.toStdString();
        EXPECT_FALSE(m.contains("I/O error")) << m.toStdString();
        EXPECT_FALSE(m.contains("No space")) << m.toStdString();
    }
}

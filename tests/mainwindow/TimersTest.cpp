/*
 * Checks the start-up timers of the main window and the launching of companion programs. The fake
 * companions are real processes that append their pid to a mark file, so starts are counted from
 * that file and not from what the code under test reports. The timer tests call the handlers
 * directly instead of waiting out the intervals. The companion tests pass IniciaCompanheiros a
 * one-row in-memory dataset and a temporary folder.
 */
#include "PrincipalFixture.h"

#include "mainwindow/Companheiros.h"
#include "platform/Exception.h"
#include "platform/data/DataSet.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <csignal>

using namespace qelt;

namespace {

// The fake companion copied into a folder under a companion's name; its starts are
// recorded beside it, one pid a line.
class Companheiro {
public:
    Companheiro(const QString& pasta, const QString& nome) : caminho_(QDir(pasta).filePath(nome)) {
        // The name may hold a subfolder, as in "Extras/Quenvast", and QFile::copy does not create
        // missing folders.
        QDir().mkpath(QFileInfo(caminho_).absolutePath());
        QFile::copy(QStringLiteral(QELT_FAKE_COMPANHEIRO), caminho_);
        QFile::setPermissions(caminho_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The fake sleeps for up to ten minutes, so it is killed here. The pids come from the mark
    // file, so this object must be destroyed before the temporary folder it lives in; the tests
    // declare the folder first.
    ~Companheiro() {
        for (const QString& pid : Pids())
            ::kill(static_cast<pid_t>(pid.toLongLong()), SIGKILL);
    }
    // No mark file means no start yet and gives an empty list. Skipping empty parts drops the
    // piece after the last newline: "812\n" counts as one start, not two.
    QStringList Pids() const {
        QFile f(caminho_ + ".iniciado");
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromLatin1(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // Waits until the process has written its mark (and so shows in the process list).
    bool EsperaInicio(int vezes, int ms = 20000) const { // generous: a loaded machine starts processes late
        QElapsedTimer t;
        t.start();
        // qWait keeps the event loop running between looks at the file, so the application goes on
        // handling its events meanwhile.
        while (Pids().size() < vezes && t.elapsed() < ms)
            QTest::qWait(20);
        return Pids().size() >= vezes;
    }

private:
    QString caminho_;
};

// Fills t with one posted row and returns the same object. Columns that valores does not name stay
// unset, so a test lists just the flags it cares about. The fields must be added before
// CreateDataSet, and a name outside the list has no field to set.
data::TMemDataSet& Terminal(data::TMemDataSet& t, const QVariantMap& valores) {
    for (const char* c : {"PLENZIVO", "CAMINHO_PLENZIVO", "MONITOR_CONTING", "CAMINHO_MNTCONT",
                          "BACKUP_AUTOMATICO", "CAMINHO_BACKUP", "ACCESS_REMOTE", "WHATSAPP_AUTOMATICO"})
        t.AddField(c, QMetaType::fromType<QString>());
    t.CreateDataSet();
    t.Append();
    for (auto it = valores.begin(); it != valores.end(); ++it)
        t.FieldByName(it.key()).SetValue(it.value());
    t.Post();
    return t;
}

} // namespace

TEST_F(PrincipalFixture, TimersRunInAChainEachOnce) {
    CriaEmpresa();
    CriaUsuario(1, "ANA");
    Abre();
    EXPECT_EQ(principal->Timer3.interval(), 5000);
    EXPECT_EQ(principal->Timer1.interval(), 2500);
    EXPECT_EQ(principal->tmrWhatsServer.interval(), 5000);
    ASSERT_TRUE(principal->Timer3.isActive());
    EXPECT_FALSE(principal->Timer1.isActive());
    int envios = 0;
    // the next timer starts even when the monthly send fails
    principal->EnvioMensalXML = [&] {
        ++envios;
        throw Exception("falhou");
    };
    // The exception thrown by the send must not leave the handler: it ends up as a message, Timer3
    // stops and Timer1 is armed all the same.
    principal->Timer3Timer();
    EXPECT_EQ(envios, 1);
    EXPECT_TRUE(messages.script.Texts().contains("falhou"));
    EXPECT_FALSE(principal->Timer3.isActive());
    EXPECT_TRUE(principal->Timer1.isActive());
    principal->Timer1Timer();
    EXPECT_FALSE(principal->Timer1.isActive());
    EXPECT_TRUE(principal->tmrWhatsServer.isActive());
    // The chain ends here: the last timer stops itself and Timer4 is not started.
    principal->tmrWhatsServerTimer();
    EXPECT_FALSE(principal->tmrWhatsServer.isActive());
    EXPECT_FALSE(principal->Timer4.isActive());
}

TEST_F(PrincipalFixture, CompanionOfTheTerminalRowStartsOnceAndAMissingOneIsIgnored) {
    CriaEmpresa();
    CriaUsuario(1, "ANA");
    Abre();
    Companheiro monitor(db.Folder(), "Trelmora");
    // One companion exists in the database folder as "Trelmora", although the row says
    // 'Trelmora.exe'; the other path names no file and must not stop the first from starting.
    Exec("UPDATE VENDAS_TERMINAIS SET MONITOR_CONTING = 'S', CAMINHO_MNTCONT = 'Trelmora.exe', PLENZIVO = "
         "'S', "
         "CAMINHO_PLENZIVO = 'NaoExiste.exe' WHERE NOME = :N",
         {{"N", dados->NomeTerminal}});
    // The row was updated by SQL behind the dataset, so it is read again before the handler uses
    // it.
    dados->qryTerminal.Refresh();
    principal->tmrWhatsServerTimer();
    ASSERT_TRUE(monitor.EsperaInicio(1));
    EXPECT_TRUE(mainwindow::IsProcessoAtivo("TRELMORA.EXE"));
    // already running: no second copy, also after a user switch
    principal->Executa("MnTroca");
    principal->Timer1Timer();
    principal->tmrWhatsServerTimer();
    // A wrongly started second copy needs a moment to write its pid; without this wait the count
    // could pass too early.
    QTest::qWait(300);
    EXPECT_EQ(monitor.Pids().size(), 1);
}

// The three blocks share one folder and the same fakes, and processes started in one block are
// still running in the next. Their order therefore matters: the last block expects the sender from
// the second to be found running.
TEST(Companheiros, WhatsAppSenderAndTableServerFollowTheirFlags) {
    QTemporaryDir pasta;
    Companheiro zap(pasta.path(), "Zabrinel");
    Companheiro mesas(pasta.path(), "ServidorMesas");
    Companheiro backup(pasta.path(), "Extras/Quenvast");
    {
        data::TMemDataSet t;
        Terminal(t, {{"WHATSAPP_AUTOMATICO", "N"},
                     {"BACKUP_AUTOMATICO", "S"},
                     {"CAMINHO_BACKUP", "Quenvast.exe"},
                     {"ACCESS_REMOTE", "S"}});
        mainwindow::IniciaCompanheiros(t, mainwindow::kRestaurante, pasta.path());
        ASSERT_TRUE(backup.EsperaInicio(1)) << "backup from the Extras folder";
        // The backup has started by now, so a short wait is enough for an unwanted sender or table
        // server to show up.
        QTest::qWait(300);
        EXPECT_TRUE(zap.Pids().isEmpty());
        EXPECT_TRUE(mesas.Pids().isEmpty()) << "no table server without the WhatsApp flag";
    }
    {
        data::TMemDataSet t;
        Terminal(t, {{"WHATSAPP_AUTOMATICO", "S"}});
        mainwindow::IniciaCompanheiros(t, "Loja", pasta.path());
        ASSERT_TRUE(zap.EsperaInicio(1));
        QTest::qWait(300);
        EXPECT_TRUE(mesas.Pids().isEmpty()) << "only a restaurant runs the table server";
    }
    {
        data::TMemDataSet t;
        Terminal(t, {{"WHATSAPP_AUTOMATICO", "S"}});
        mainwindow::IniciaCompanheiros(t, mainwindow::kRestaurante, pasta.path());
        ASSERT_TRUE(mesas.EsperaInicio(1));
        EXPECT_EQ(zap.Pids().size(), 1) << "the sender already runs";
    }
}

TEST(Companheiros, WindowsNamesMapToTheExecutablesHere) {
    QTemporaryDir pasta;
    // An empty file without execute permission is enough here, as the lookup goes by name and
    // ignores case and the .exe ending.
    QFile f(pasta.filePath("Plenzivo"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(os::ResolveExecutable(pasta.path(), "PLENZIVO.EXE"), QFileInfo(f).absoluteFilePath());
    EXPECT_EQ(os::ResolveExecutable(pasta.path(), "Plenzivo.exe"), QFileInfo(f).absoluteFilePath());
    EXPECT_EQ(os::ResolveExecutable(pasta.path(), "Outro.exe"), QString());
    // An empty name must give an empty result, not the folder itself.
    EXPECT_EQ(os::ResolveExecutable(pasta.path(), ""), QString());
    EXPECT_FALSE(mainwindow::AbreArquivo(pasta.path(), "Outro.exe"));
}

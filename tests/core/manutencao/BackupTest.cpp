/*
 * Makes real backups of a temporary Firebird database and checks the archives with unzip, 7z and
 * gbak, then tests the SQL script runner and its screen. A backup takes the session, the
 * connection's parameters and a TConfigBackup, and Executa writes one archive under the given
 * folder and base name. Failures are provoked by putting a shell script in place of gbak, by a
 * database that does not exist or by a tiny volume, and each time the folder is searched for
 * leftovers. The script tests go from splitting the text, through the transaction, to the
 * supervisor's password and its waiting time.
 */
#include "core/manutencao/Backup.h"
#include "ServidorFtps.h"
#include "core/ContextoAplicacao.h"
#include "core/Direitos.h"
#include "core/SenhaUsuario.h"
#include "core/TentativasAcesso.h"
#include "core/manutencao/Script.h"
#include "core/manutencao/screens/FrmBackup.h"
#include "core/manutencao/screens/FrmScript.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/net/FtpClient.h"
#include "platform/ui/Dialogs.h"
#include "support/TempDatabase.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include <unistd.h>

using namespace qelt;

namespace {

class BackupFixture : public ::testing::Test {
protected:
    core::TContextoAplicacao contexto; // the screens' context: no data module here
    void SetUp() override {
        // Numbers the connections so that no two tests of the run share a connection name.
        static int n = 0;
        conn = std::make_unique<data::TConnection>("backup" + QString::number(++n));
        conn->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
        conn->Open();
        data::ExecStatement(*conn, "update empresa set fantasia = 'LOJA X', cnpj = '11.222.333/0001-81'");
    }
    // The table's name is joined into the SQL as text, so it has to be a literal of the tests.
    int Conta(data::TConnection& c, const QString& tabela) {
        return data::ExecScalar(c, "select count(*) from " + tabela).toInt();
    }
    test::TempDatabase db;
    // Destroyed before db because it is declared after it, so the connection is closed before its
    // database goes.
    std::unique_ptr<data::TConnection> conn;
    QTemporaryDir pasta;
};

// Mode 600: read and write for the owner, nothing for the group or others.
bool SoDoDono(const QString& arquivo) {
    const auto p = QFileInfo(arquivo).permissions();
    const auto outros = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Requires the two owner rights as well as the absence of the others, so a file with no rights
    // at all does not pass either.
    return (p & outros) == 0 && (p & QFileDevice::ReadOwner) && (p & QFileDevice::WriteOwner) &&
           !(p & QFileDevice::ExeOwner);
}

int Executa(const QString& programa, const QStringList& args, QString* saida = nullptr) {
    QProcess p;
    // Error output is merged into saida, so a failed check prints what the tool complained about.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, args);
    p.waitForFinished(120000);
    if (saida) *saida = QString::fromLocal8Bit(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

TEST(BackupNomes, FileNameAndFolder) {
    // The slash of the number becomes a dash, as it would otherwise split the name into a folder
    // and a file. The date is day and month only: 7 March gives 07.03.
    EXPECT_EQ(core::NomeBackup("LOJA", "11.222.333/0001-81", QDate(2024, 3, 7)),
              "LOJA - 11.222.333-0001-81 - 07.03");
    // With a time, hour and minute are added and the seconds dropped: 9:05:59 gives 09 05. Two
    // backups within the same minute therefore share one name.
    EXPECT_EQ(core::NomeBackup("LOJA", "1", QDate(2024, 12, 25), QTime(9, 5, 59)), "LOJA - 1 - 25.12 09 05");
    // the program's own volume: beside the program; any other: at its root
    QTemporaryDir programa;
    EXPECT_EQ(core::PastaBackup(programa.path(), core::RaizDoVolume(programa.path())),
              programa.path() + "/backup");
    EXPECT_EQ(core::PastaBackup(programa.path(), "/outro/volume"), "/outro/volume/backup");
}

TEST_F(BackupFixture, BacksUpZipsAndRestoresWithTheSameRowsAndNoUploadWhenUnconfigured) {
    // A row that can be recognised after the restore, which shows the values came back as well as
    // the count.
    data::ExecStatement(*conn, "insert into pessoa (codigo, razao, ie, endereco, numero, bairro) "
                               "values (900, 'CLIENTE DO BACKUP', 'ISENTO', 'RUA', '1', 'CENTRO')");
    const int pessoas = Conta(*conn, "pessoa");
    core::TConfigBackup semSenha;
    // Only the path matters here: the file does not exist, and without a ZIP password the log
    // merely mentions where the key is.
    semSenha.ArquivoChave = "/instalacao/Instalacao.chave";
    core::TBackup b(core::TSessao(conn.get()), conn->Params(), semSenha);
    QStringList log;
    QList<int> passos;
    b.Log = [&](const QString& l) { log << l; };
    b.Progresso = [&](int p) { passos << p; };
    const auto r = b.Executa(pasta.filePath("backup"), "LOJA - 1 - 07.03 10 00");
    EXPECT_FALSE(r.Enviado);
    // An ASSERT, since the fifth line is read by its index further down.
    ASSERT_EQ(log.size(), 5) << log.join('|').toStdString();
    // the backup is the maintenance's schedule: the indexes' statistics follow it
    EXPECT_EQ(log.mid(0, 4), QStringList({"Compactando arquivos...", "Backup concluído com sucesso!",
                                          "Arquivos compactados!", "Estatísticas dos índices atualizadas."}));
    // without a ZIP password the key is not packed: the log says where it is
    EXPECT_TRUE(log[4].contains("/instalacao/Instalacao.chave")) << log[4].toStdString();
    EXPECT_EQ(r.Zip, pasta.filePath("backup/LOJA - 1 - 07.03 10 00.zip"));
    // streamed into the archive: no uncompressed copy unless the settings ask for one
    EXPECT_TRUE(r.Fbk.isEmpty());
    EXPECT_EQ(QDir(pasta.filePath("backup")).entryList(QDir::Files),
              QStringList{"LOJA - 1 - 07.03 10 00.zip"});
    EXPECT_TRUE(SoDoDono(r.Zip));
    ASSERT_FALSE(passos.isEmpty());
    // The bar never goes back. More than ten steps must lie between 0 and 70, so a jump from the
    // start to the end would fail, and the last one must be 100.
    EXPECT_TRUE(std::is_sorted(passos.begin(), passos.end()));
    EXPECT_GT(std::count_if(passos.begin(), passos.end(), [](int p) { return p > 0 && p < 70; }), 10)
        << "the tables written move the bar";
    EXPECT_EQ(passos.last(), 100);

    QString saida;
    EXPECT_EQ(Executa("unzip", {"-t", r.Zip}, &saida), 0) << saida.toStdString();
    EXPECT_TRUE(saida.contains("LOJA - 1 - 07.03 10 00.fbk")) << saida.toStdString();
    EXPECT_EQ(Executa("unzip", {"-q", "-d", pasta.filePath("extraido"), r.Zip}, &saida), 0)
        << saida.toStdString();
    const QString extraido = pasta.filePath("extraido/LOJA - 1 - 07.03 10 00.fbk");
    // unzip applies the rights stored with the entry, so this checks what was written into the
    // archive.
    EXPECT_TRUE(SoDoDono(extraido)) << "the entry unzips the owner's only";

    const QString restaurado = pasta.filePath("restaurado.fdb");
    QProcess gbak;
    auto env = QProcessEnvironment::systemEnvironment();
    // gbak takes the login from these two variables, so the password does not appear in its
    // command line.
    env.insert("ISC_USER", "SYSDBA");
    env.insert("ISC_PASSWORD", qelt::test::SenhaBanco());
    gbak.setProcessEnvironment(env);
    gbak.start("gbak", {"-c", extraido, restaurado});
    gbak.waitForFinished(120000);
    ASSERT_EQ(gbak.exitCode(), 0) << gbak.readAllStandardError().toStdString();
    data::TConnection c2("restaurado");
    c2.SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", restaurado});
    c2.Open();
    EXPECT_EQ(Conta(c2, "pessoa"), pessoas);
    EXPECT_EQ(data::ExecScalar(c2, "select razao from pessoa where codigo = 900").toString(),
              "CLIENTE DO BACKUP");

    // asked for, the uncompressed copy stays beside the archive, the same bytes as its entry;
    // the same minute again overwrites both files
    semSenha.ManterFbk = true;
    core::TBackup comCopia(core::TSessao(conn.get()), conn->Params(), semSenha);
    const auto r2 = comCopia.Executa(pasta.filePath("backup"), "LOJA - 1 - 07.03 10 00");
    EXPECT_EQ(r2.Zip, r.Zip);
    EXPECT_EQ(r2.Fbk, pasta.filePath("backup/LOJA - 1 - 07.03 10 00.fbk"));
    EXPECT_TRUE(SoDoDono(r2.Fbk));
    EXPECT_EQ(QDir(pasta.filePath("backup")).entryList(QDir::Files).size(), 2);
    QProcess unzip;
    // With -p unzip writes only the entry's bytes to its output, which can then be compared with
    // the copy as they are.
    unzip.start("unzip", {"-p", r2.Zip, "LOJA - 1 - 07.03 10 00.fbk"});
    ASSERT_TRUE(unzip.waitForFinished(120000));
    QFile copia(r2.Fbk);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    const QByteArray bytes = copia.readAll();
    // Keeps the comparison below from succeeding with two empty results.
    EXPECT_GT(bytes.size(), 100 * 1024);
    EXPECT_TRUE(unzip.readAllStandardOutput() == bytes);
}

TEST_F(BackupFixture, EncryptedZipNeedsItsPasswordAndUploadGoesToTheVerifiedFtpsServer) {
    ServidorFtps ftp;
    ASSERT_GT(ftp.Porta(), 0);
    core::TConfigBackup cfg;
    cfg.FtpServidor = "127.0.0.1";
    cfg.FtpPorta = ftp.Porta();
    cfg.FtpUsuario = "backup";
    cfg.FtpSenha = "s3nh@";
    // The server's own certificate serves as the trusted list, so the upload passes verification
    // only while this is set.
    cfg.CABundle = ftp.Certificado();
    cfg.SenhaZip = "zip-segredo";
    cfg.ArquivoChave = pasta.filePath("Instalacao.chave");
    {
        // The inner block closes the file, which puts the bytes on disk before the backup packs
        // it.
        QFile chave(cfg.ArquivoChave);
        ASSERT_TRUE(chave.open(QIODevice::WriteOnly));
        chave.write(QByteArray(32, 'k'));
    }
    core::TBackup b(core::TSessao(conn.get()), conn->Params(), cfg);
    QStringList log;
    b.Log = [&](const QString& l) { log << l; };
    const auto r = b.Executa(pasta.filePath("backup"), "copia");
    EXPECT_TRUE(r.Enviado);
    // no open copy of the database beside the encrypted one, and that one the owner's only
    EXPECT_TRUE(r.Fbk.isEmpty());
    EXPECT_EQ(QDir(pasta.filePath("backup")).entryList(QDir::Files), QStringList{"copia.zip"});
    EXPECT_TRUE(SoDoDono(r.Zip));
    EXPECT_EQ(log.last(), "Aguarde, será feito o backup em nuvem...");
    const QString enviado = ftp.Raiz() + "/public_html/backup/copia.zip";
    // The server may still be writing its copy when the transfer is reported.
    QDeadlineTimer prazo(10000);
    // Waits until both sizes agree, for ten seconds at most. The size alone proves nothing, so the
    // bytes are compared afterwards.
    while (QFileInfo(enviado).size() != QFileInfo(r.Zip).size() && !prazo.hasExpired())
        QThread::msleep(20);
    ASSERT_TRUE(QFile::exists(enviado));
    QFile a(enviado), bzip(r.Zip);
    a.open(QIODevice::ReadOnly);
    bzip.open(QIODevice::ReadOnly);
    EXPECT_EQ(a.readAll(), bzip.readAll());

    QString saida;
    EXPECT_EQ(Executa("7z", {"t", "-pzip-segredo", r.Zip}, &saida), 0) << saida.toStdString();
    // The technical listing names the encryption method and each entry's path, neither of which
    // the plain test above checks.
    Executa("7z", {"l", "-slt", "-pzip-segredo", r.Zip}, &saida);
    EXPECT_TRUE(saida.contains("AES-256")) << saida.toStdString();
    EXPECT_TRUE(saida.contains("Path = Instalacao.chave")) << "the key travels inside the encrypted archive";
    EXPECT_NE(Executa("7z", {"t", "-perrada", r.Zip}), 0);

    // an unknown certificate is refused: the local files stay, the error names the cause
    cfg.CABundle.clear();
    core::TBackup semConfianca(core::TSessao(conn.get()), conn->Params(), cfg);
    try {
        // A name of its own keeps the file of the first upload from being mistaken for this one on
        // the server.
        semConfianca.Executa(pasta.filePath("backup"), "outra");
        FAIL() << "upload without a trusted certificate";
    } catch (const net::EFtp& e) {
        EXPECT_TRUE(e.Message().contains("127.0.0.1")) << e.Message().toStdString();
    }
    // The archive is finished before the transfer begins, so a refused server costs only the
    // remote copy.
    EXPECT_TRUE(QFile::exists(pasta.filePath("backup/outra.zip")));
    EXPECT_FALSE(QFile::exists(ftp.Raiz() + "/public_html/backup/outra.zip"));
}

// The archive's temporary, while libzip writes it, is the owner's only, and no file holds a
// backup's name until the archive is whole; what a backup killed half-way left (of this version
// or of one that made the archive empty first) is gone at the next backup. The tool waits for
// the temporary and notes its mode and the archives then in the folder.
TEST_F(BackupFixture, TheArchivesTemporaryIsTheOwnersOnlyAndOneLeftByAKilledBackupGoes) {
    const QString destino = pasta.filePath("backup");
    ASSERT_TRUE(QDir().mkpath(destino));
    const QString deixado = destino + "/LOJA - 1 - 06.03 09 00.zip.Xy12Ab";
    // The kinds of leftover: a random ending right after .zip, the .gravando name with and without
    // such an ending, and an archive that holds the final name but is empty.
    const QStringList deixados = {deixado, destino + "/LOJA - 1 - 06.03 09 05.zip.gravando",
                                  destino + "/LOJA - 1 - 06.03 09 10.zip.gravando.Ab12Cd",
                                  destino + "/LOJA - 1 - 06.03 09 15.zip"};
    for (const QString& d : deixados) {
        QFile f(d);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The .zip one stays at zero bytes, which is what tells it from a finished archive.
        if (!d.endsWith(".zip")) f.write("parte de um backup interrompido");
    }
    {
        // A finished backup of another day, which must survive. Its content is plain text, so
        // keeping it cannot depend on its being a readable zip.
        QFile f(destino + "/LOJA - 1 - 01.03 09 00.zip");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("um backup inteiro de outro dia");
    }
    const QString modos = pasta.filePath("modos.txt"), script = pasta.filePath("gbak-espia.sh");
    {
        // The block closes the script before it is run, since Linux refuses to execute a file that
        // is still open for writing.
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Looks for the temporary every tenth of a second, 600 times, so for about a minute. Once
        // it is there, the script notes its mode and the number of names ending in .zip, then
        // becomes the real gbak with the same arguments. If none turns up, it writes nenhum and
        // still runs gbak, so the test fails on the text instead of hanging.
        f.write(
            QStringLiteral(
                "#!/bin/sh\ni=0\nwhile [ $i -lt 600 ]; do\n"
                "  for t in \"%1\"/*.zip.gravando.??????; do\n"
                "    [ -f \"$t\" ] && { stat -c '%a %n' \"$t\" >> \"%2\"; ls \"%1\" | grep -c '\\.zip$' >> "
                "\"%2\"; exec gbak \"$@\"; }\n"
                "  done\n  i=$((i + 1)); sleep 0.1\ndone\necho nenhum >> \"%2\"\nexec gbak \"$@\"\n")
                .arg(destino, modos)
                .toUtf8());
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    core::TBackup b(core::TSessao(conn.get()), conn->Params(), {});
    b.Gbak = script;
    const auto r = b.Executa(destino, "LOJA - 1 - 07.03 10 00");
    QFile f(modos);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString visto = QString::fromUtf8(f.readAll()).trimmed();
    EXPECT_TRUE(visto.startsWith("600 ") && visto.contains(".zip.")) << visto.toStdString();
    // The last line noted is the count. One means that the four leftovers were already gone and
    // that the new archive did not yet have its final name.
    EXPECT_TRUE(visto.endsWith("\n1")) << "only the other day's whole archive: " << visto.toStdString();
    EXPECT_FALSE(visto.contains("Xy12Ab")) << "the one left behind was removed before";
    for (const QString& d : deixados)
        EXPECT_FALSE(QFile::exists(d)) << d.toStdString();
    // entryList sorts by name, which puts 01.03 ahead of 07.03.
    EXPECT_EQ(QDir(destino).entryList(QDir::Files),
              (QStringList{"LOJA - 1 - 01.03 09 00.zip", QFileInfo(r.Zip).fileName()}));
    EXPECT_TRUE(SoDoDono(r.Zip));
}

TEST_F(BackupFixture, FailingBackupToolIsReportedAndTheScreenStaysOpen) {
    ui::TScopedMessages msgs;
    core::TOrigemBackup o;
    o.Banco = conn->Params();
    o.Sessao = core::TSessao(conn.get());
    // The session keeps its working connection; only the parameters handed to the backup tool
    // point to a database that does not exist.
    o.Banco.Database = pasta.filePath("nao-existe.fdb");
    o.Fantasia = "LOJA";
    o.Cnpj = "1";
    o.PastaPrograma = pasta.path();
    core::TfrmBackup f(o, nullptr);
    // Called directly, as the form is never shown. It fills Edit2 with a name made of today's date
    // alone.
    f.FormShow();
    EXPECT_TRUE(f.Edit2->text().endsWith(
        QDir::toNativeSeparators("/backup/LOJA - 1 - " + QDate::currentDate().toString("dd.MM") + ".zip")));
    // Fixes the clock for the click, which builds the name anew with hour and minute: 14:30 ends
    // in 14 30.
    f.Agora = [] { return QDateTime(QDate(2024, 3, 7), QTime(14, 30)); };
    f.btnExecutarClick();
    ASSERT_EQ(msgs.script.shown.size(), 1u);
    EXPECT_TRUE(msgs.script.shown[0].text.startsWith("Erro a gerar backup\r\n"))
        << msgs.script.shown[0].text.toStdString();
    // Still zero: the dialog was not accepted, and the button is enabled again for another try.
    EXPECT_EQ(f.result(), 0);
    EXPECT_TRUE(f.btnExecutar->isEnabled());
    EXPECT_TRUE(f.Edit2->text().endsWith("LOJA - 1 - 07.03 14 30.zip")) << "the archive the backup writes";

    // an empty destination does nothing and shows nothing
    msgs.script.shown.clear();
    f.Edit2->clear();
    f.btnExecutarClick();
    EXPECT_TRUE(msgs.script.shown.empty());
    EXPECT_TRUE(f.Memo1->toPlainText().isEmpty());
}

namespace {

// A backup tool that writes part of a file and then never ends (nor on SIGTERM): what gbak does
// at its next-volume question when something keeps its input open.
QString GbakPreso(const QString& pasta) {
    const QString script = pasta + "/gbak-preso.sh";
    QFile f(script);
    f.open(QIODevice::WriteOnly);
    // The loop leaves the last argument in fbk: the word stdout when the backup is streamed, a
    // path otherwise, and the script writes 4096 bytes to whichever it is. An ignored signal stays
    // ignored across exec, so the final sleep does not react to SIGTERM either.
    f.write(
        "#!/bin/sh\ntrap '' TERM\nfor a; do fbk=\"$a\"; done\n"
        "if [ \"$fbk\" = stdout ]; then head -c 4096 /dev/zero; else head -c 4096 /dev/zero > \"$fbk\"; fi\n"
        "echo 'gbak:writing data for table PESSOA' >&2\nexec sleep 600\n");
    // Closed before use, because a file open for writing cannot be executed.
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return script;
}

// A tmpfs of `kb` kilobytes: a full disk of its own (as root only).
class TVolumePequeno {
public:
    explicit TVolumePequeno(int kb) {
        if (::geteuid() != 0) return;
        // Stays false when the mount fails, as it does when the process is not root, so a test has
        // to ask Montado before it relies on the size.
        montado_ = QProcess::execute("mount", {"-t", "tmpfs", "-o", QStringLiteral("size=%1k").arg(kb),
                                               "tmpfs", dir_.path()}) == 0;
    }
    ~TVolumePequeno() {
        // The lazy form detaches the volume even if a process still holds a file in it. This runs
        // before dir_ is destroyed, so the temporary folder is removed as an ordinary one.
        if (montado_) QProcess::execute("umount", {"-l", dir_.path()});
    }
    bool Montado() const { return montado_; }
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    bool montado_ = false;
};

} // namespace

TEST_F(BackupFixture, BackupOntoAFullVolumeEndsWithTheMessageAndNoPartialFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "sem permissão para montar um tmpfs pequeno (requer root)";
    core::TConfigBackup comCopia;
    comCopia.ManterFbk = true;
    // A trial run on a roomy disk measures the copy and the archive of this same database, and the
    // volumes below are sized from that.
    core::TBackup medida(core::TSessao(conn.get()), conn->Params(), comCopia);
    const auto m = medida.Executa(pasta.filePath("medida"), "medida");
    const qint64 fbk = QFileInfo(m.Fbk).size(), zip = QFileInfo(m.Zip).size();
    ASSERT_GT(zip, 100 * 1024);
    // too small for the archive, without and with a ZIP password; room for the archive but not
    // for the copy asked for beside it
    const struct {
        int kb;
        QString senha;
        bool manterFbk;
    } casos[] = {{int(zip / 1024) / 2, {}, false},
                 {int(zip / 1024) / 2, "zip-segredo", false},
                 {int((zip + fbk / 2) / 1024), {}, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 KB, senha '%2'").arg(c.kb).arg(c.senha).toStdString());
        // A fresh volume for each case, unmounted at the end of the turn. It is declared before
        // the backup, so the backup is destroyed first.
        TVolumePequeno volume(c.kb);
        ASSERT_TRUE(volume.Montado());
        core::TConfigBackup cfg;
        cfg.SenhaZip = c.senha;
        cfg.ManterFbk = c.manterFbk;
        core::TBackup b(core::TSessao(conn.get()), conn->Params(), cfg);
        QElapsedTimer t;
        t.start();
        try {
            b.Executa(volume.Path() + "/backup", "cheio");
            FAIL() << "a backup larger than its volume must fail";
        } catch (const core::EBackup& e) {
            EXPECT_TRUE(e.Message().startsWith("Não há espaço em")) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains("disco cheio")) << e.Message().toStdString();
            // the message says what is left on disk: nothing
            EXPECT_FALSE(e.Message().contains("ficou gravado")) << e.Message().toStdString();
        }
        EXPECT_LT(t.elapsed(), 120000) << "within the limit, never at a prompt";
        // nothing cut, no temporary file
        const QStringList resta = QDir(volume.Path() + "/backup").entryList(QDir::Files | QDir::Hidden);
        EXPECT_TRUE(resta.isEmpty()) << resta.join(' ').toStdString();
    }
}

TEST_F(BackupFixture, AStuckToolIsKilledAfterItsLimitAndACancelStopsIt) {
    const QString preso = GbakPreso(pasta.path());
    core::TBackup b(core::TSessao(conn.get()), conn->Params(), core::TConfigBackup{});
    b.Gbak = preso;
    // The script goes silent right after its first output, so it exceeds this limit of 1.5 seconds
    // long before its sleep of 600 seconds is over.
    b.LimiteParadoMs = 1500;
    QElapsedTimer t;
    t.start();
    try {
        b.Executa(pasta.filePath("backup"), "preso");
        FAIL() << "a stuck tool must end the backup";
    } catch (const core::EBackup& e) {
        EXPECT_TRUE(e.Message().contains("parou de responder")) << e.Message().toStdString();
    }
    EXPECT_LT(t.elapsed(), 60000) << "ended by its id although it ignores SIGTERM";
    // The 4096 bytes that did arrive must not remain as an archive or as a temporary.
    EXPECT_TRUE(QDir(pasta.filePath("backup")).entryList(QDir::Files).isEmpty());

    // the screen: the same tool, cancelled from the window while it runs
    ui::TScopedMessages msgs;
    core::TOrigemBackup o;
    o.Banco = conn->Params();
    o.Sessao = core::TSessao(conn.get());
    o.Fantasia = "LOJA";
    o.Cnpj = "1";
    o.PastaPrograma = pasta.path();
    core::TfrmBackup f(o, nullptr);
    f.FormShow();
    f.Gbak = preso;
    bool cancelavel = false;
    // Runs as the backup starts. btnExecutarClick returns only when the backup is over, so the
    // cancel is queued here and clicked 300 ms later by the events handled during the run. The
    // buttons' state is noted at once, since both change back at the end.
    f.AoIniciar = [&](core::TfrmBackup& tela) {
        cancelavel = tela.btnCancelar->isVisibleTo(&tela) && !tela.btnExecutar->isEnabled();
        QTimer::singleShot(300, &tela, [&tela] { tela.btnCancelar->click(); });
    };
    f.btnExecutarClick();
    EXPECT_TRUE(cancelavel);
    EXPECT_FALSE(f.Executando());
    // A cancel gives this one message and not the text of a failed backup.
    EXPECT_EQ(msgs.script.Texts(), QStringList{"Backup cancelado: nenhum arquivo foi gravado."});
    EXPECT_TRUE(QDir(pasta.filePath("backup")).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(f.btnExecutar->isEnabled());
    EXPECT_EQ(f.result(), 0);
}

TEST_F(BackupFixture, AToolThatFailsAfterWritingLeavesNoArchive) {
    // half a backup on its output, then an error and a failing exit: the archive is never finished
    const QString script = pasta.filePath("gbak-falha.sh");
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Random bytes hardly compress, so about 300000 of them really reach the archive before the
    // tool reports its error and exits with 1.
    f.write("#!/bin/sh\nhead -c 300000 /dev/urandom\necho 'gbak: ERROR:I/O error during read' >&2\nexit 1\n");
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Both ways of writing are tried: into the archive alone, and with the uncompressed copy
    // beside it.
    for (const bool manter : {false, true}) {
        core::TConfigBackup cfg;
        cfg.ManterFbk = manter;
        core::TBackup b(core::TSessao(conn.get()), conn->Params(), cfg);
        b.Gbak = script;
        try {
            b.Executa(pasta.filePath("backup"), "falha");
            FAIL() << "a failing backup tool must fail the backup";
        } catch (const core::EBackup& e) {
            EXPECT_TRUE(
                e.Message().startsWith("O backup do banco de dados falhou; nenhum arquivo foi gravado."))
                << e.Message().toStdString();
            // What the tool wrote to its error output has to reach the user inside the exception's
            // text.
            EXPECT_TRUE(e.Message().contains("I/O error during read")) << e.Message().toStdString();
        }
        EXPECT_TRUE(QDir(pasta.filePath("backup")).entryList(QDir::Files | QDir::Hidden).isEmpty()) << manter;
    }
}

TEST(Script, SplitsAtTheTerminatorOutsideQuotesAndComments) {
    // Five commands come out: the table, two inserts, the procedure and the update. The SET TERM
    // lines only switch the terminator, the doubled one yields no empty command, and the text with
    // nothing but a comment is dropped.
    const QString script = "create table t (a integer);\n"
                           "insert into t values (1); -- a; comment\n"
                           "insert into t values (';'); /* ; */\n"
                           "SET TERM ^ ;\n"
                           "create procedure p as begin insert into t values (2); end^\n"
                           "set term ; ^\n"
                           "update t set a = 3 where a = 'it''s;';;\n"
                           "-- only a comment;\n";
    const QStringList c = core::DivideScript(script);
    ASSERT_EQ(c.size(), 5) << c.join("|").toStdString();
    EXPECT_EQ(c[0], "create table t (a integer)");
    EXPECT_EQ(c[2], "insert into t values (';')");
    // While ^ is the terminator, the semicolon inside the procedure's body does not cut it.
    EXPECT_EQ(c[3], "create procedure p as begin insert into t values (2); end");
    EXPECT_EQ(c[4], "update t set a = 3 where a = 'it''s;'");
}

TEST_F(BackupFixture, ScriptRunsAndAFailureRollsBackOnlyWhatWasNotCommitted) {
    // The result 6 counts the two SET lines at the top, the table, the procedure and the two
    // inserts. The SET TERM lines are not counted.
    EXPECT_EQ(core::ExecutaScript(
                  *conn, "SET SQL DIALECT 3;\nset autoddl on;\ncreate table teste_script (a integer);\n"
                         "insert into teste_script values (1);\n"
                         "SET TERM ^ ;\n"
                         "create procedure p_teste as declare x integer; begin x = 1; end^\n"
                         "SET TERM ; ^\n"
                         "insert into teste_script values (2);"),
              6);
    EXPECT_EQ(Conta(*conn, "teste_script"), 2);
    try {
        core::ExecutaScript(
            *conn, "insert into teste_script values (3);\ncommit;\n"
                   "insert into teste_script values (4);\ninsert into tabela_que_nao_ha values (5);");
        FAIL() << "a failing statement must raise";
    } catch (const core::EScript& e) {
        // The failing insert is the fourth statement, as the commit before it counts as one.
        EXPECT_EQ(e.Numero(), 4);
        EXPECT_TRUE(e.Message().contains("TABELA_QUE_NAO_HA", Qt::CaseInsensitive))
            << e.Message().toStdString();
    }
    // 3 was committed by the script itself and stays; 4 came after that commit and is undone with
    // the failure. The inner query orders the rows before list joins them.
    EXPECT_EQ(
        data::ExecScalar(*conn, "select list(a) from (select a from teste_script order by a)").toString(),
        "1,2,3");
    // the connection is usable afterwards
    EXPECT_FALSE(conn->InTransaction());
}

TEST_F(BackupFixture, ScriptScreenRunsTheSqlEvenWhenTheBackupIsCancelled) {
    ui::TScopedMessages msgs;
    int backups = 0;
    // The hook is static and so shared by every TfrmScript. The previous one is kept and put back
    // at the end, or later tests would count their backups here. This one only counts and makes no
    // backup, which is the cancelled case.
    const auto antes = core::TfrmScript::SetAbreBackup([&](QWidget*, const core::TSessao&) { ++backups; });
    for (const auto& [codigo, login, senha, supervisor] :
         {std::tuple{7, "SUP", "S3", "S"}, std::tuple{8, "CAIXA", "C1", "N"}}) {
        data::TQuery q(conn.get());
        q.SetSQL(
            "INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA, SUPERVISOR, ATIVO) VALUES (:C, :L, :S, :SUP, 'S')");
        q.ParamByName("C").SetAsInteger(codigo);
        q.ParamByName("L").SetAsString(login);
        // The column holds the hash, which is what the prompt's password is checked against; the
        // plain text stored here would not match.
        q.ParamByName("S").SetAsString(core::GeraHashSenha(senha));
        q.ParamByName("SUP").SetAsString(supervisor);
        q.ExecSQL();
    }
    core::TfrmScript f(contexto, nullptr, conn.get());
    // at the sign-in's entry nobody is signed in: a supervisor's login and password, each run
    f.Memo1->setPlainText("create table tela_script (a integer);\ninsert into tela_script values (7);");
    // One answer for the login prompt and one for the password prompt. They are set again before
    // each click because every run asks anew.
    msgs.script.inputs = {"SUP", "S3"};
    f.btnExecutarClick();
    EXPECT_EQ(backups, 1);
    EXPECT_EQ(msgs.script.Texts(),
              QStringList({"Supervisor:", "Senha do supervisor:", "SQL executado com sucesso!"}));
    EXPECT_EQ(data::ExecScalar(*conn, "select a from tela_script").toInt(), 7);
    EXPECT_TRUE(f.grdResultado->isHidden()); // no SELECT, no rows to show
    // a SELECT's rows are shown: the column's name and the two values written
    f.Memo1->setPlainText(
        "insert into tela_script values (9);\nselect a as valor from tela_script order by a;");
    msgs.script.inputs = {"SUP", "S3"};
    f.btnExecutarClick();
    EXPECT_FALSE(f.grdResultado->isHidden());
    ASSERT_EQ(f.grdResultado->columnCount(), 1);
    // Firebird turns an alias without quotes into upper case, so valor comes back as VALOR.
    EXPECT_EQ(f.grdResultado->horizontalHeaderItem(0)->text(), "VALOR");
    ASSERT_EQ(f.grdResultado->rowCount(), 2);
    EXPECT_EQ(f.grdResultado->item(0, 0)->text(), "7");
    EXPECT_EQ(f.grdResultado->item(1, 0)->text(), "9");
    EXPECT_EQ(f.lblMensagem->text(), "2 linha(s).");
    EXPECT_EQ(backups, 2);
    f.Memo1->setPlainText("insert into nada values (1)");
    msgs.script.inputs = {"SUP", "S3"};
    msgs.script.shown.clear();
    f.btnExecutarClick();
    EXPECT_EQ(backups, 3);
    // The two prompts and the error. The backup is offered before the SQL runs, so it is counted
    // although the statement fails.
    ASSERT_EQ(msgs.script.shown.size(), 3u);
    EXPECT_TRUE(msgs.script.shown[2].text.contains("NADA", Qt::CaseInsensitive));
    // a wrong password, or a user who is no supervisor, runs nothing
    f.Memo1->setPlainText("update usuarios set supervisor = 'S'");
    msgs.script.shown.clear();
    for (const QStringList& entrada : {QStringList{"SUP", "ERRADA"}, QStringList{"CAIXA", "C1"}}) {
        msgs.script.inputs = {entrada[0], entrada[1]};
        f.btnExecutarClick();
        // Each click adds two prompts and a result, and this removes the prompts. After the first
        // turn one result is left; the second makes it four entries and then two, the results in
        // order.
        msgs.script.shown.erase(msgs.script.shown.end() - 3, msgs.script.shown.end() - 1);
    }
    EXPECT_EQ(msgs.script.Texts(),
              QStringList({"Senha incorreta!",
                           QString::fromUtf8("Função não permitida!\r\nContate o administrador!")}));
    // signed in as the cashier, not even the supervisor's own password opens it
    core::TSessao caixa(conn.get());
    // Code 8 is the user inserted above without the supervisor mark.
    caixa.Usuario = 8;
    EXPECT_THROW(core::ExecutaScriptSupervisor(caixa, "SUP", "S3", "update usuarios set supervisor = 'S'"),
                 core::ESemDireito);
    // The refused script would have set the mark on every user, so an unchanged row shows that it
    // never ran.
    EXPECT_EQ(data::ExecScalar(*conn, "select supervisor from usuarios where codigo = 8").toString(), "N");
    core::TfrmScript::SetAbreBackup(antes);
}

TEST_F(BackupFixture, TheScriptRunnersPasswordPromptCountsFailedAttempts) {
    data::TQuery q(conn.get());
    q.SetSQL(
        "INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA, SUPERVISOR, ATIVO) VALUES (7, 'SUP', :S, 'S', 'S')");
    q.ParamByName("S").SetAsString(core::GeraHashSenha("S3"));
    q.ExecSQL();
    core::TSessao sessao(conn.get());
    sessao.Terminal = "CAIXA01";
    // A clock moved by hand, so the waiting time passes without the test sleeping. The same one
    // has to go into every call, as the wait is measured on it.
    os::TRelogioManual relogio;
    const QString script = "create table depois_da_espera (a integer)";
    // The wait asserted below, with the value 5 in its message, comes after five wrong passwords
    // from the same session and terminal.
    for (int i = 0; i < 5; ++i)
        EXPECT_THROW(core::ExecutaScriptSupervisor(sessao, "SUP", "ERRADA", script, relogio), Exception);
    // now even the right password waits, and runs nothing
    try {
        core::ExecutaScriptSupervisor(sessao, "SUP", "S3", script, relogio);
        FAIL() << "the wait must hold";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), core::TTentativasAcesso::MensagemEspera(5));
    }
    // Firebird stores names written without quotes in upper case, hence the capitals in the
    // search. Zero rows prove that the script did not run during the wait.
    EXPECT_EQ(data::ExecScalar(*conn, "select count(*) from rdb$relations where rdb$relation_name = "
                                      "'DEPOIS_DA_ESPERA'")
                  .toInt(),
              0);
    // Moves the clock by 5000 ms, the five seconds of the message, after which the same login and
    // password are accepted and the one statement runs.
    relogio.Avancar(5000);
    EXPECT_EQ(core::ExecutaScriptSupervisor(sessao, "SUP", "S3", script, relogio), 1);
    EXPECT_EQ(data::ExecScalar(*conn, "select count(*) from acesso_falhas").toInt(), 0)
        << "a right one clears";
}

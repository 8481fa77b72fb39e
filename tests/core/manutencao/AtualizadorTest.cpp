/*
 * Exercises the updater from the published package to the replaced files. A zip is built and
 * signed, served over loopback HTTP, fetched and installed by TFrmAtualiza into a temporary
 * program folder, and the folder and the terminal's row are then compared with their earlier
 * state. A test publishes first, then builds the form from Origem, replaces Termina so that the
 * test process goes on, and clicks. Other tests call the version comparison, the signature check
 * and InstalaPacote directly, run the FTPS version probe of TAutoUpdate, and end companion
 * processes by name.
 */
#include "core/manutencao/Atualizador.h"
#include "ServidorFtps.h"
#include "core/ContextoAplicacao.h"
#include "core/manutencao/AutoUpdate.h"
#include "core/manutencao/screens/FrmAtualiza.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/os/Processos.h"
#include "platform/ui/Dialogs.h"
#include "support/QtPrinters.h"
#include "support/TempDatabase.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

using namespace qelt;

namespace {

// Makes the missing parent folders first, so a nested name can be written into an empty folder. An
// existing file is cut to nothing before the new content goes in.
void Grava(const QString& arquivo, const QByteArray& dados) {
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QFile f(arquivo);
    f.open(QIODevice::WriteOnly);
    f.write(dados);
}

// A file that cannot be opened reads as a marker text, so a missing file never compares equal to
// an empty one and a failed check shows which it was.
QByteArray Le(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

int Roda(const QString& programa, const QStringList& args, const QByteArray& entrada = {}) {
    QProcess p;
    p.start(programa, args);
    p.waitForStarted();
    if (!entrada.isEmpty()) p.write(entrada);
    // Gives the child the end of its input; a tool that reads standard input would otherwise wait
    // until the time limit below.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// A folder served over loopback HTTP, the signing keys and the program folder to update.
class AtualizaFixture : public ::testing::Test {
protected:
    core::TContextoAplicacao contexto; // the screens' context: no data module here
    void SetUp() override {
        // privada.pem and publica.pem are the pair the updater is set up with. outra.pem is an
        // equally valid RSA key, so its signatures are well formed but do not match publica.pem.
        Roda("openssl", {"genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048", "-out",
                         chaves.filePath("privada.pem")});
        Roda("openssl", {"pkey", "-in", chaves.filePath("privada.pem"), "-pubout", "-out",
                         chaves.filePath("publica.pem")});
        Roda("openssl", {"genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048", "-out",
                         chaves.filePath("outra.pem")});
        // The server gets only the folder to serve and reports its port as the first line of its
        // output. Waiting for that line also means that no test asks before the server has come
        // up.
        http.start("/usr/bin/python3",
                   {QStringLiteral(QELT_TESTE_MANUTENCAO) + "/servidor_http.py", site.path()});
        ASSERT_TRUE(http.waitForReadyRead(15000));
        porta = http.readLine().trimmed().toInt();
        // The old contents that the tests look for when an install is refused or undone, and in
        // the backup when it succeeds.
        Grava(programa.filePath("Kolvemarte"), "programa antigo");
        Grava(programa.filePath("Relatorio/nota.fr3"), "modelo antigo");

        // The counter gives every connection of this fixture its own name within the process.
        static int n = 0;
        conn = std::make_unique<data::TConnection>("atualiza" + QString::number(++n));
        conn->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
        conn->Open();
        // The row that Terminal in Origem points to. Its dt_versao starts out empty and is filled
        // by an install.
        data::ExecStatement(*conn, "insert into vendas_terminais (nome) values ('CAIXA1')");
    }
    void TearDown() override {
        // Waiting after the kill collects the child before its QProcess is destroyed. GoogleTest
        // calls TearDown also when an ASSERT in SetUp has failed.
        http.kill();
        http.waitForFinished();
    }
    // A package of the given entries, signed by the given key, put on the site; it names a
    // version above every earlier one unless the entries give theirs (or comVersao is false).
    void Publica(QList<QPair<QString, QByteArray>> entradas, const QString& chave = "privada.pem",
                 bool assina = true, bool comVersao = true) {
        static int versao = 0;
        const bool temVersao = std::any_of(entradas.cbegin(), entradas.cend(),
                                           [](const auto& e) { return e.first == "versionLocal.ini"; });
        if (comVersao && !temVersao)
            entradas.append(
                {"versionLocal.ini", "[version]\r\nnumber=9.0.0." + QByteArray::number(++versao) + "\r\n"});
        // The zip is written by a small Python script. Contents travel as hexadecimal, so any byte
        // survives, while names are put between single quotes as they are and must hold neither a
        // quote nor a backslash. zipfile keeps a given name unchanged, with a leading slash or
        // dots, which the refusal tests depend on.
        QString script = "import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED)\n";
        for (const auto& [nome, dados] : entradas)
            script += "z.writestr(" + QString::fromLatin1(QByteArray("'") + nome.toUtf8() + "'") +
                      ", bytes.fromhex('" + QString::fromLatin1(dados.toHex()) + "'))\n";
        script += "z.close()\n";
        ASSERT_EQ(Roda("/usr/bin/python3", {"-c", script, site.filePath("atualiza.zip")}), 0);
        // The signature of an earlier package goes first, so that a package published with assina
        // false really has none beside it.
        QFile::remove(site.filePath("atualiza.zip.sig"));
        // A detached SHA-256 signature over the finished zip: any change to the zip after this
        // line makes it stop matching.
        if (assina)
            ASSERT_EQ(Roda("openssl", {"dgst", "-sha256", "-sign", chaves.filePath(chave), "-out",
                                       site.filePath("atualiza.zip.sig"), site.filePath("atualiza.zip")}),
                      0);
    }
    // Uses the port and the connection that SetUp obtained, so it has no meaning before SetUp has
    // run.
    core::TOrigemAtualiza Origem() {
        core::TOrigemAtualiza o;
        o.Url = QStringLiteral("http://127.0.0.1:%1/atualiza.zip").arg(porta);
        o.PastaPrograma = programa.path();
        o.ChavePublica = chaves.filePath("publica.pem");
        o.Conexao = conn.get();
        o.Terminal = "CAIXA1";
        o.Executavel = "Kolvemarte";
        return o;
    }
    QString DtVersao() {
        return data::ExecScalar(*conn, "select dt_versao from vendas_terminais where nome = 'CAIXA1'")
            .toString();
    }
    // The program folder's files and contents, to show that nothing changed.
    QString Conteudo() {
        QStringList r;
        // Hidden files are listed too, so a temporary left behind would show. Linked folders are
        // not entered, and a folder without files leaves no trace in the text, so a test that
        // cares about empty folders has to list them itself.
        QDirIterator it(programa.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            r << QDir(programa.path()).relativeFilePath(f) + "=" + QString::fromUtf8(Le(f));
        }
        // The iterator promises no order; without sorting, two equal folders could give different
        // texts.
        r.sort();
        return r.join(';');
    }

    QTemporaryDir site, chaves, programa;
    QProcess http;
    int porta = 0;
    test::TempDatabase db;
    // Declared after db and therefore destroyed before it: the connection closes while its
    // database still exists.
    std::unique_ptr<data::TConnection> conn;
    ui::TScopedMessages msgs;
};

} // namespace

TEST(Versoes, ComparePartByPartAsNumbers) {
    // r is the sign of a compared with b. Missing parts count as zero, so 4.0.0 equals 4.0, and
    // text that is no number ranks below 1. Held in a signed 16-bit integer, 40000 would become
    // -25536 and rank below 5.
    struct Caso {
        const char *a, *b;
        int r;
    } casos[] = {
        {"5.0.1.2", "5.1.0.0", -1},
        {"5.1.0.0", "5.0.1.2", 1},
        {"5.1.10", "5.11.0", -1}, // equal digits, other parts
        {"4.0.0", "4.0", 0},
        {"70000", "5.0", 1},
        {"40000", "5.1.0.0", 1}, // no 16-bit wrap
        {"", "0", 0},
        {"x", "1", -1},
        {"1.2.3", "1.2.3", 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(core::ComparaVersoes(c.a, c.b), c.r) << c.a << " vs " << c.b;
}

TEST(Versoes, LocalDateFromTheTerminalRowElseAThousandDaysAgo) {
    // Today is passed in, so the fallback is a fixed day: 1000 days before 1 June 2024 is 5
    // September 2021, at midnight.
    const QDate hoje(2024, 6, 1);
    EXPECT_EQ(core::TAtualizador::DataLocal("05/03/2024 10:20:30", hoje),
              QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));
    // The last text has the shape of a date but names no real day or month, and it falls back just
    // as the empty one does.
    for (const char* t : {"", "ontem", "32/13/2024"})
        EXPECT_EQ(core::TAtualizador::DataLocal(t, hoje), QDateTime(hoje.addDays(-1000), QTime(0, 0))) << t;
}

TEST_F(AtualizaFixture, SignedPackageInstallsRecordsTheDateAndTheSecondTimeIsUpToDate) {
    Publica(
        {{"Kolvemarte", "programa novo"}, {"Relatorio/nota.fr3", "modelo novo"}, {"Leia-me.txt", "notas"}});
    core::TFrmAtualiza f(contexto, Origem(), nullptr);
    int terminou = 0;
    // Replaces what ends the program after an install. It has to be set before the click, and the
    // count shows that it ran exactly once.
    f.Termina = [&] { ++terminou; };
    // recorded by the shop's wall clock
    const QDateTime antes = contexto.Relogio().AgoraLocal().addSecs(-1);
    f.btnBaixarClick();
    EXPECT_TRUE(f.Instalou()) << f.lblStatus->text().toStdString();
    EXPECT_EQ(terminou, 1);
    EXPECT_EQ(Le(programa.filePath("Kolvemarte")), "programa novo");
    EXPECT_EQ(Le(programa.filePath("Kolvemarte(Backup)")), "programa antigo");
    EXPECT_EQ(Le(programa.filePath("Relatorio/nota.fr3")), "modelo novo");
    EXPECT_EQ(Le(programa.filePath("Leia-me.txt")), "notas");
    EXPECT_EQ(msgs.script.Texts(), QStringList{"Download finalizado, reinicie o sistema!"});
    EXPECT_EQ(f.windowTitle(), "Download em ... 100%");
    const QDateTime gravada = QDateTime::fromString(DtVersao(), "dd/MM/yyyy hh:mm:ss");
    EXPECT_TRUE(gravada.isValid() && gravada >= antes) << DtVersao().toStdString();

    // the same package again
    msgs.script.shown.clear();
    // A new form over the same site. The zip has not changed since the install that was just
    // recorded, so this click only shows the message, and terminou stays at 1.
    core::TFrmAtualiza outra(contexto, Origem(), nullptr);
    outra.Termina = [&] { ++terminou; };
    outra.btnBaixarClick();
    EXPECT_EQ(msgs.script.Texts(), QStringList{"Versão já está atualizada!"});
    EXPECT_FALSE(outra.Instalou());
    EXPECT_EQ(terminou, 1);
}

// A folder without its version file holds the program's own version: an older package,
// validly signed, is refused there, and a newer one installs.
TEST_F(AtualizaFixture, AFolderWithoutItsVersionFileTakesNoOlderPackage) {
    ASSERT_FALSE(QFile::exists(programa.filePath("versionLocal.ini")));
    // Both conditions give the test its meaning: the folder has no version file, and the program's
    // built-in version, which is used in its place, is above the 0.9 published below.
    ASSERT_GT(core::ComparaVersoes(core::VersaoPrograma(), "0.9"), 0);
    // Signed with the matching key, so only the version can cause the refusal.
    Publica({{"Kolvemarte", "antigo assinado"}, {"versionLocal.ini", "[version]\r\nnumber=0.9\r\n"}});
    const QString antes = Conteudo();
    core::TFrmAtualiza f(contexto, Origem(), nullptr);
    // FAIL returns from the lambda alone. The test goes on to its other checks and is still
    // reported as failed.
    f.Termina = [] { FAIL() << "a refused package must not end the program"; };
    f.btnBaixarClick();
    EXPECT_FALSE(f.Instalou());
    EXPECT_TRUE(f.lblStatus->text().contains("Pacote mais antigo que a versão instalada"))
        << f.lblStatus->text().toStdString();
    EXPECT_TRUE(f.lblStatus->text().contains(core::VersaoPrograma())) << "names the version it holds";
    EXPECT_EQ(Conteudo(), antes);
}

TEST_F(AtualizaFixture, RefusedPackagesChangeNoFile) {
    // prepara publishes the package of the case and motivo is a piece of the text the form must
    // show. Checking the reason keeps a package from passing the test by being refused for
    // something else.
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        const char* motivo;
    } casos[] = {
        {"sem assinatura",
         [&] {
             Publica({{"Kolvemarte", "x"}}, "privada.pem", false);
         },
         "atualiza.zip.sig"},
        {"outra chave",
         [&] {
             Publica({{"Kolvemarte", "x"}}, "outra.pem");
         },
         "assinatura"},
        {"byte trocado",
         [&] {
             Publica({{"Kolvemarte", "x"}});
             QByteArray z = Le(site.filePath("atualiza.zip"));
             // Flips one bit in the middle of the zip after it was signed. The length stays the
             // same and the signature still belongs to the right key, so the content alone
             // differs.
             z[z.size() / 2] = static_cast<char>(z[z.size() / 2] ^ 0x01);
             Grava(site.filePath("atualiza.zip"), z);
         },
         "assinatura"},
        {"caminho com ..",
         [&] {
             Publica({{"Kolvemarte", "x"}, {"../fora.txt", "fuga"}});
         },
         "caminho"},
        {"caminho absoluto",
         [&] {
             Publica({{"Kolvemarte", "x"}, {"/tmp/qelt-fora.txt", "fuga"}});
         },
         "caminho"},
        // Qt takes a leading ":" for a resource path, outside any folder
        {"caminho de recurso",
         [&] {
             Publica({{"Kolvemarte", "x"}, {":fora.txt", "fuga"}});
         },
         "caminho"},
        {"pasta de recurso",
         [&] {
             Publica({{"Kolvemarte", "x"}, {":/fora.txt", "fuga"}});
         },
         "caminho"},
        // an older package, validly signed, replayed
        {"versão mais antiga",
         [&] {
             // 5.0.9 is below the installed 5.1 although it has more parts: the second part, 0
             // against 1, decides.
             Publica({{"Kolvemarte", "x"}, {"versionLocal.ini", "[version]\r\nnumber=5.0.9\r\n"}});
         },
         "Pacote mais antigo que a versão instalada"},
        {"mesma versão",
         [&] {
             Publica({{"Kolvemarte", "x"}, {"versionLocal.ini", "[version]\r\nnumber=5.1.0.0\r\n"}});
         },
         "Pacote mais antigo que a versão instalada"},
        {"sem versão",
         [&] {
             // The last argument keeps Publica from adding versionLocal.ini, and the refusal names
             // the absent entry.
             Publica({{"Kolvemarte", "x"}}, "privada.pem", true, false);
         },
         "versionLocal.ini"},
    };
    // Sets the installed version that the cases are measured against. It is written before the
    // snapshot, so Conteudo also shows that no refused package altered it.
    Grava(programa.filePath("versionLocal.ini"), "[version]\r\nnumber=5.1\r\n");
    const QString antes = Conteudo();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.prepara();
        msgs.script.shown.clear();
        core::TFrmAtualiza f(contexto, Origem(), nullptr);
        f.Termina = [] { FAIL() << "a refused package must not end the program"; };
        f.btnBaixarClick();
        EXPECT_FALSE(f.Instalou());
        EXPECT_TRUE(f.lblStatus->text().contains(c.motivo)) << f.lblStatus->text().toStdString();
        EXPECT_EQ(Conteudo(), antes);
        // No date is recorded for a refused package.
        EXPECT_TRUE(DtVersao().isEmpty());
        // Conteudo sees only the program folder. These checks look at the places outside it where
        // the entries would land: its parent, /tmp, and the current folder for the names with a
        // colon.
        EXPECT_FALSE(QFile::exists(QFileInfo(programa.path()).dir().filePath("fora.txt")));
        EXPECT_FALSE(QFile::exists("/tmp/qelt-fora.txt"));
        EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + "/:fora.txt"));
        EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + "/:"));
    }
}

// A folder of the program that is a link out of it (as the build makes Relatorio and
// firebird/plugins) takes no entry: the name is read where the disk puts it, not as text. A link
// that stays inside the folder is the folder's own.
TEST_F(AtualizaFixture, AnEntryThroughALinkedFolderIsRefused) {
    QTemporaryDir fora;
    ASSERT_TRUE(QDir().mkpath(programa.filePath("firebird")));
    // Links that lead out of the folder, one at its top and one a level down, both to fora.
    // modelos points to Relatorio, inside the folder, and quebrado to a target that does not
    // exist.
    ASSERT_TRUE(QFile::link(fora.path(), programa.filePath("plugins")));
    ASSERT_TRUE(QFile::link(fora.path(), programa.filePath("firebird/plugins")));
    ASSERT_TRUE(QFile::link(programa.filePath("Relatorio"), programa.filePath("modelos")));
    ASSERT_TRUE(QFile::link(programa.filePath("nada"), programa.filePath("quebrado")));
    const QString antes = Conteudo();
    // Covers a file directly under a link, one in a subfolder that does not exist yet, an entry
    // that is only the linked folder, and a path through the broken link.
    for (const char* entrada : {"plugins/libEngine13.so", "firebird/plugins/libEngine13.so",
                                "plugins/sub/a.so", "plugins/", "quebrado/a.txt"}) {
        SCOPED_TRACE(entrada);
        Publica({{"Kolvemarte", "x"}, {entrada, "fuga"}});
        try {
            // Called without the form, so the exception itself can be checked for the name of the
            // refused entry.
            core::InstalaPacote(site.filePath("atualiza.zip"), site.filePath("atualiza.zip.sig"),
                                chaves.filePath("publica.pem"), programa.path(), "Kolvemarte",
                                "Kolvemarte(Backup)");
            ADD_FAILURE() << "installed";
        } catch (const core::EAtualizacao& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8("caminho não permitido (") + entrada + ")"))
                << e.what();
        }
        EXPECT_EQ(Conteudo(), antes);
        // The link's target lies outside what Conteudo reads, so it is checked on its own, hidden
        // files included.
        EXPECT_TRUE(QDir(fora.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
    Publica({{"Kolvemarte", "x"}, {"modelos/nota.fr3", "modelo novo"}});
    core::InstalaPacote(site.filePath("atualiza.zip"), site.filePath("atualiza.zip.sig"),
                        chaves.filePath("publica.pem"), programa.path(), "Kolvemarte", "Kolvemarte(Backup)");
    // Written through modelos, the new text shows up in Relatorio: the link was followed, not
    // replaced by a folder.
    EXPECT_EQ(Le(programa.filePath("Relatorio/nota.fr3")), "modelo novo");
}

// OpenSSL's verification answers 1 for a match, 0 for a mismatch and below 0 for a signature
// it cannot read, which an ECDSA key gives for an empty or garbage one (an RSA key gives 0):
// only 1 installs.
TEST_F(AtualizaFixture, AnEcdsaSignatureMatchesOnlyWhenItIsTheKeysOwn) {
    ASSERT_EQ(Roda("openssl", {"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out",
                               chaves.filePath("ec.pem")}),
              0);
    ASSERT_EQ(Roda("openssl", {"pkey", "-in", chaves.filePath("ec.pem"), "-pubout", "-out",
                               chaves.filePath("ec-publica.pem")}),
              0);
    ASSERT_EQ(Roda("openssl", {"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out",
                               chaves.filePath("ec-outra.pem")}),
              0);
    const QString pacote = site.filePath("atualiza.zip"), sig = site.filePath("atualiza.zip.sig");
    // VerificaAssinatura works on the bytes of the file, so any text does in place of a real zip.
    Grava(pacote, "conteudo do pacote");
    // Writes over the same sig file that the cases fill, so each case starts by replacing the
    // signature of the one before.
    const auto assina = [&](const char* chave) {
        return Roda("openssl", {"dgst", "-sha256", "-sign", chaves.filePath(chave), "-out", sig, pacote});
    };
    // The first three signatures cannot be read as ECDSA ones. The last is well formed but made
    // with another key on the same curve.
    const struct {
        const char* nome;
        std::function<void()> prepara;
    } casos[] = {
        {"vazia", [&] { Grava(sig, {}); }},
        {"lixo", [&] { Grava(sig, QByteArray(72, 'x')); }},
        {"DER truncado", [&] { Grava(sig, QByteArray::fromHex("3045022100")); }},
        {"de outra chave", [&] { ASSERT_EQ(assina("ec-outra.pem"), 0); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        c.prepara();
        try {
            core::VerificaAssinatura(pacote, sig, chaves.filePath("ec-publica.pem"));
            ADD_FAILURE() << "accepted";
        } catch (const core::EAtualizacao& e) {
            // An unreadable signature and a mismatch must end in the same message.
            EXPECT_TRUE(e.Message().contains("não confere")) << e.what();
        }
    }
    // The genuine signature comes last, to show that the check does not simply refuse everything.
    ASSERT_EQ(assina("ec.pem"), 0);
    EXPECT_NO_THROW(core::VerificaAssinatura(pacote, sig, chaves.filePath("ec-publica.pem")));
}

// Unpacked and checked, then a file cannot take its place (a folder is needed where a file
// stands): the files already replaced, the executable first, go back as they were.
TEST_F(AtualizaFixture, AFailureWhilePlacingTheFilesPutsThePreviousVersionBack) {
    // SetUp left Relatorio/nota.fr3 as a file, so the folder needed for extra.txt cannot be made.
    // The executable and a new folder are in the package as well, to give the undo something to
    // put back and something to remove.
    Publica({{"Kolvemarte", "programa novo"},
             {"Leia-me.txt", "notas"},
             {"Novo/sub/a.txt", "numa pasta nova"},
             {"Relatorio/nota.fr3/extra.txt", "sob um arquivo"}});
    const QString antes = Conteudo();
    core::TFrmAtualiza f(contexto, Origem(), nullptr);
    f.Termina = [] { FAIL() << "a failed install must not end the program"; };
    f.btnBaixarClick();
    EXPECT_FALSE(f.Instalou());
    EXPECT_TRUE(f.lblStatus->text().contains("a versão anterior do programa foi mantida"))
        << f.lblStatus->text().toStdString();
    EXPECT_EQ(Conteudo(), antes);
    EXPECT_EQ(Le(programa.filePath("Kolvemarte")), "programa antigo");
    EXPECT_TRUE(DtVersao().isEmpty());
    // Conteudo lists files only; an empty folder left by the attempt would not appear in it.
    EXPECT_EQ(QDir(programa.path()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Relatorio"}); // no folder of the attempt is left, "Novo" included
}

// A package without the executable leaves it in place, with its backup beside it.
TEST_F(AtualizaFixture, APackageWithoutTheExecutableKeepsIt) {
    // versionLocal.ini is still added by Publica, so the package counts as newer although it
    // brings no program.
    Publica({{"Relatorio/nota.fr3", "modelo novo"}});
    core::TFrmAtualiza f(contexto, Origem(), nullptr);
    f.Termina = [] {};
    f.btnBaixarClick();
    EXPECT_TRUE(f.Instalou()) << f.lblStatus->text().toStdString();
    EXPECT_EQ(Le(programa.filePath("Kolvemarte")), "programa antigo");
    EXPECT_EQ(Le(programa.filePath("Kolvemarte(Backup)")), "programa antigo");
    EXPECT_EQ(Le(programa.filePath("Relatorio/nota.fr3")), "modelo novo");
}

// The running executable is renamed out of the way before the files go in; when its backup's
// name cannot be taken, it goes to "<name>(a)", an older one replaced.
TEST_F(AtualizaFixture, TheRunningExecutableGoesToTheAlternateNameWhenTheBackupCannotBeTaken) {
    // A folder with a file in it stands where the backup should go: a rename cannot replace it,
    // nor can it be removed like a file.
    Grava(programa.filePath("Kolvemarte(Backup)/preso.txt"), "uma pasta no lugar do backup");
    Grava(programa.filePath("Kolvemarte(a)"), "tentativa anterior");
    Publica({{"Kolvemarte", "programa novo"}});
    core::TFrmAtualiza f(contexto, Origem(), nullptr);
    f.Termina = [] {};
    f.btnBaixarClick();
    EXPECT_TRUE(f.Instalou()) << f.lblStatus->text().toStdString();
    EXPECT_EQ(Le(programa.filePath("Kolvemarte")), "programa novo");
    // The contents are those of the program that was installed, not of the earlier attempt: the
    // old file of this name was replaced.
    EXPECT_EQ(Le(programa.filePath("Kolvemarte(a)")), "programa antigo");
    EXPECT_EQ(Le(programa.filePath("Kolvemarte(Backup)/preso.txt")), "uma pasta no lugar do backup");
}

TEST_F(AtualizaFixture, ServerErrorsGiveNoDateAndNoUpdate) {
    core::TAtualizador a(Origem().Url, programa.path(), chaves.filePath("publica.pem"));
    EXPECT_FALSE(a.DataServidor()); // 404: nothing published
    Publica({{"Kolvemarte", "x"}});
    const auto d = a.DataServidor();
    ASSERT_TRUE(d);
    // HTTP's Last-Modified carries whole seconds, while the file's own time may have a fraction,
    // hence one second of tolerance.
    EXPECT_LE(qAbs(d->secsTo(QFileInfo(site.filePath("atualiza.zip")).lastModified())), 1);
    EXPECT_EQ(a.Pacote(), programa.filePath("atualiza.zip"));
}

TEST(AutoUpdate, NewerServerVersionOpensTheFormAndTheLocalVersionFollowsOnlyAnInstall) {
    ServidorFtps ftp;
    ASSERT_GT(ftp.Porta(), 0);
    QTemporaryDir programa;
    Grava(ftp.Raiz() + "/versoes/versionFTP.ini", "[version]\nnumber=5.1.0.0\n");
    core::TAutoUpdate u;
    u.Host = "127.0.0.1";
    u.Port = ftp.Porta();
    u.UserName = "backup";
    u.Password = "s3nh@";
    u.Pasta = "versoes";
    u.CABundle = ftp.Certificado();
    u.PastaPrograma = programa.path();
    int formularios = 0, terminou = 0;
    bool instala = false;
    QStringList mensagens;
    // Counts the opening and answers whether the form installed something. With instala false it
    // behaves like a form the user closed.
    u.AbreFormulario = [&] { return ++formularios, instala; };
    u.Termina = [&] { ++terminou; };
    u.Mensagem = [&](const QString& m) { mensagens << m; };

    // no versionLocal.ini: any version above the program's own; closing the form installs nothing
    EXPECT_TRUE(u.Execute());
    EXPECT_EQ(formularios, 1);
    EXPECT_EQ(terminou, 1);
    // The number read from the server stays in versionFTP.ini. versionLocal.ini is not written
    // without an install, so the folder does not claim a version it never received.
    EXPECT_FALSE(QFile::exists(programa.filePath("versionLocal.ini")));
    EXPECT_EQ(Le(programa.filePath("versionFTP.ini")), "[version]\nnumber=5.1.0.0\n");

    instala = true;
    Grava(programa.filePath("versionLocal.ini"), "[version]\nnumber=5.0.1.2\n");
    EXPECT_TRUE(u.Execute());
    EXPECT_EQ(core::LeVersao(programa.filePath("versionLocal.ini")), "5.1.0.0");
    EXPECT_FALSE(u.Execute()); // same version: nothing opens
    EXPECT_EQ(formularios, 2);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();

    // A refused connection gives false and a single message, and no form opens.
    u.Port = 1; // nobody listens
    EXPECT_FALSE(u.Execute());
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].startsWith("Falha na conexão com o banco de Dados: "));
}

TEST(Companheiros, OnlyThisUsersProcessesOfTheNameEnd) {
    QTemporaryDir dir;
    // QTemporaryDir gives the folder to its owner alone. Without these rights the other user below
    // could not reach the program to run it.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                          QFile::ExeGroup);
    // a name of this run's own: another test run on the machine must not end (or count) ours
    const QString nome = QStringLiteral("QeltTesteEncerra%1").arg(::getpid());
    const QString programa = dir.filePath(nome);
    ASSERT_TRUE(QFile::copy("/bin/sleep", programa));
    QProcess meu;
    meu.start(programa, {"60"});
    ASSERT_TRUE(meu.waitForStarted());
    QProcess alheio;
    const bool root = ::getuid() == 0;
    if (root) {
        // Only root may start a process as another user. setpriv replaces itself with the program,
        // so alheio still refers to the copied sleep.
        alheio.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", programa, "60"});
        alheio.waitForStarted();
        // waitForStarted reports the start of setpriv. The pause leaves time for it to change user
        // and become the program whose name is looked for.
        QThread::msleep(300);
    }
    // The name is given with .exe although the process has none, so the ending is ignored in the
    // match. The result 1 counts meu and leaves out the other user's process.
    EXPECT_EQ(os::EndUserProcesses({nome + ".exe"}), 1);
    EXPECT_TRUE(meu.waitForFinished(60000));
    if (root) {
        EXPECT_EQ(alheio.state(), QProcess::Running);
        alheio.kill();
        alheio.waitForFinished();
    }
}

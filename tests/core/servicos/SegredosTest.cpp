/*
 * Follows stored secrets from the making of the key file, through sealing into "GCM:" texts, to
 * the replacement of older forms in INI files and database columns and the rewrite of the database
 * file that drops the old bytes. The function legado plays the older cipher throughout. Where no
 * key is passed, it is looked up through the program folder, which is shared by the whole process,
 * so tests set that folder before they seal or open. The database tests plant old values, check
 * that these reached the file, run the pass and then search the raw bytes. One group works on the
 * fixture's file, the other through a Firebird server started for the test.
 */
#include "ServicoFixture.h"

#include "core/Segredos.h"
#include "core/SegredosGuardados.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Os.h"

#include "support/Paths.h"
#include "support/ServidorFirebird.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace qelt;

namespace {

// A stand-in for the older cipher: anything led by "OLD:" opens to the rest.
QString legado(const QString& s) {
    // Raising on other text lets a test keep plain values beside old ones: "OLD:k-99" gives
    // "k-99", while "plano" raises.
    if (!s.startsWith("OLD:")) throw Exception("Texto não cifrado");
    return s.mid(4);
}

TEST(Segredos, SealedOnlyWithTheInstallationsKeyFile) {
    QTemporaryDir a, b;
    const QString arquivo = core::ArquivoChaveInstalacao(a.path());
    EXPECT_EQ(arquivo, a.filePath("Instalacao.chave"));
    // never made on first need: the installers make it
    try {
        core::ChaveInstalacao(arquivo);
        ADD_FAILURE() << "a missing key was made";
    } catch (const core::ESegredo& e) {
        EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8("Esta estação não tem a chave da instalação")));
        EXPECT_TRUE(e.Message().contains(arquivo));
    }
    EXPECT_FALSE(QFile::exists(arquivo));
    core::CriaChaveInstalacao(arquivo);
    const QByteArray chave = core::ChaveInstalacao(arquivo);
    EXPECT_EQ(chave.size(), 32);
    // Qt reports the current user's rights in the User flags beside the Owner ones, so those two
    // are masked out first. A group, other or execute bit would still make the comparison fail.
    EXPECT_EQ(QFile::permissions(arquivo) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        << "readable by the owner only";
    // The second call must leave the file as it is, since a new key would make whatever was sealed
    // with the first one unreadable.
    core::CriaChaveInstalacao(arquivo);
    EXPECT_EQ(core::ChaveInstalacao(arquivo), chave) << "made once";

    const QString selado = core::SelaSegredo("CSC-123456", chave);
    EXPECT_TRUE(selado.startsWith("GCM:"));
    EXPECT_FALSE(selado.contains("CSC"));
    EXPECT_NE(core::SelaSegredo("CSC-123456", chave), selado) << "a fresh nonce each time";
    EXPECT_EQ(core::AbreSegredo(selado, chave), "CSC-123456");

    // another installation's key, an altered byte, or no cipher text at all
    core::CriaChaveInstalacao(core::ArquivoChaveInstalacao(b.path()));
    const QByteArray outra = core::ChaveInstalacao(core::ArquivoChaveInstalacao(b.path()));
    QString alterado = selado;
    // Index 10 lies past the four characters of "GCM:", so the change hits the sealed content and
    // not the prefix. Turning 'A' into 'B' and anything else into 'A' makes sure the character
    // really differs.
    alterado[10] = alterado[10] == 'A' ? 'B' : 'A';
    EXPECT_THROW(core::AbreSegredo(selado, outra), core::ESegredo);
    EXPECT_THROW(core::AbreSegredo(alterado, chave), core::ESegredo);
    EXPECT_THROW(core::AbreSegredo("57E9A1", chave), core::ESegredo);
    // A key of 16 bytes is refused with an error, not stretched to the 32 bytes a key file holds.
    EXPECT_THROW(core::SelaSegredo("x", QByteArray(16, 'k')), core::ESegredo);
}

TEST(Segredos, AnIniSecretInAnOlderFormIsReadOnceAndWrittenBackSealed) {
    QTemporaryDir d;
    core::CriaChaveInstalacao(core::ArquivoChaveInstalacao(d.path()));
    const QByteArray chave = core::ChaveInstalacao(core::ArquivoChaveInstalacao(d.path()));
    const QString caminho = d.filePath("Plenzivo.ini");
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[BANCO]\r\nPASSWORD=segredo1\r\n[WEBSERVICE]\r\nChave=OLD:k-99\r\n");
    }
    {
        platform::TIniFile ini(caminho);
        // PASSWORD is in clear and comes with no older cipher, Chave goes through legado. Both
        // reads return the clear value, and both entries must be sealed in the file afterwards.
        EXPECT_EQ(core::LeSegredoIni(ini, "BANCO", "PASSWORD", {}, chave), "segredo1");
        EXPECT_EQ(core::LeSegredoIni(ini, "WEBSERVICE", "Chave", legado, chave), "k-99");
    }
    // The raw bytes are read after the first TIniFile has gone out of scope, so the check sees
    // what was left on disk and not what an object holds in memory.
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray guardado = f.readAll();
    EXPECT_FALSE(guardado.contains("segredo1"));
    EXPECT_FALSE(guardado.contains("k-99"));
    // A fresh reader meets the sealed form this time and must still give the same clear value to
    // the caller.
    platform::TIniFile ini(caminho);
    EXPECT_EQ(core::LeSegredoIni(ini, "BANCO", "PASSWORD", {}, chave), "segredo1");
    QTemporaryDir outra;
    core::CriaChaveInstalacao(core::ArquivoChaveInstalacao(outra.path()));
    // A sealed entry read with a foreign key raises. It is not mistaken for a plain password and
    // handed back as it stands.
    EXPECT_THROW(core::LeSegredoIni(ini, "BANCO", "PASSWORD", {},
                                    core::ChaveInstalacao(core::ArquivoChaveInstalacao(outra.path()))),
                 core::ESegredo);
}

// The installation's secrets, the GTIN lookup's list of tokens one by one.
TEST(Segredos, TheInstallationsSecretsInAnOlderFormAreSealedTheGtinTokensEachOnItsOwn) {
    QTemporaryDir d;
    core::CriaChaveInstalacao(d.filePath("Instalacao.chave"));
    // The AbreSegredo calls below pass no key, so the program folder must point to where the key
    // was just made.
    os::SetProgramFolder(d.path());
    const QString ini = d.filePath("Instalacao.ini");
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[BACKUP]\r\nSENHA_ZIP=OLD:zip-1\r\n[GTIN]\r\nTOKENS=OLD:tk-1;OLD:tk-2\r\n");
    }
    // Three values are counted: SENHA_ZIP once and TOKENS twice, one for each part between
    // semicolons.
    EXPECT_EQ(core::SelaSegredosInstalacao(ini, legado), 3);
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray guardado = f.readAll();
    for (const char* antigo : {"OLD:", "zip-1", "tk-1", "tk-2"})
        EXPECT_FALSE(guardado.contains(antigo)) << antigo;
    platform::TIniFile lido(ini);
    // Splitting works after sealing too, because a sealed token brings no semicolon of its own;
    // otherwise more than two parts would come out.
    const QStringList tokens = lido.ReadString("GTIN", "TOKENS", "").split(';');
    ASSERT_EQ(tokens.size(), 2);
    EXPECT_EQ(core::AbreSegredo(tokens[0]), "tk-1");
    EXPECT_EQ(core::AbreSegredo(tokens[1]), "tk-2");
    EXPECT_EQ(core::AbreSegredo(lido.ReadString("BACKUP", "SENHA_ZIP", "")), "zip-1");
    // Values already sealed are passed over, so running the pass again counts zero.
    EXPECT_EQ(core::SelaSegredosInstalacao(ini, legado), 0);
}

class SegredosBanco : public ServicoFixture {
protected:
    // The base goes first because the folder is taken from its database. Setting the program
    // folder again for each test also drops a temporary folder that an earlier test may have left
    // behind as the current one.
    void SetUp() override {
        ServicoFixture::SetUp();
        os::SetProgramFolder(db.Folder());
    }
};

TEST_F(SegredosBanco, TheSettingsSecretsInTheOlderCipherAreSealedOnce) {
    Exec("INSERT INTO EMPRESA (CODIGO, RAZAO, CLIENTSECRET_BB, APPKEY_BB) VALUES (1, 'LOJA', 'OLD:cs-1', "
         "'plano')");
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, TOKEN) VALUES (1, 'OLD:csc-2')");
    // Two are counted, CLIENTSECRET_BB and TOKEN. APPKEY_BB holds "plano", which legado refuses,
    // so it is neither changed nor counted.
    EXPECT_EQ(core::SelaSegredosBanco(sessao, legado), 2);
    const QString segredo = Sql("SELECT CLIENTSECRET_BB FROM EMPRESA").toString();
    EXPECT_TRUE(segredo.startsWith("GCM:"));
    EXPECT_EQ(core::AbreSegredo(segredo), "cs-1");
    EXPECT_EQ(core::AbreSegredo(Sql("SELECT TOKEN FROM VENDAS_PARAMETROS").toString()), "csc-2");
    EXPECT_EQ(Sql("SELECT APPKEY_BB FROM EMPRESA").toString(), "plano")
        << "plain values wait for their next save";
    EXPECT_EQ(core::SelaSegredosBanco(sessao, legado), 0);
    // The pass must end its own transaction on the shared connection, also when it found nothing
    // to seal.
    EXPECT_FALSE(conn->InTransaction());
}

// Reads the file as raw bytes, so remains of old records in the database pages are seen as well as
// the live rows. A file that cannot be opened gives an empty array, in which a search for old text
// would find nothing; a caller that checks for absence must first make sure the result is not
// empty.
QByteArray Arquivo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A legacy value of every column, re-sealed at the start: none of their old encodings is left
// anywhere in the file's bytes, and every value opens.
TEST_F(SegredosBanco, AfterTheStartsPassNoLegacyEncodingIsLeftInTheFile) {
    // The UPDATEs further down change existing rows and would plant nothing in an empty table, so
    // each table gets its row first. CONFIG uses a matching insert, which also works if row 1 is
    // already there.
    Exec("INSERT INTO EMPRESA (CODIGO, RAZAO) VALUES (1, 'LOJA')");
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA) VALUES (1)");
    Exec("UPDATE OR INSERT INTO CONFIG (CODIGO) VALUES (1) MATCHING (CODIGO)");
    Exec("INSERT INTO BOLETO_PARAMETROS (CODIGO, FK_EMPRESA) VALUES (1, 1)");
    QStringList antigos;
    for (const core::TColunasSegredo& t : core::ColunasSegredo())
        for (const QString& coluna : t.Colunas) {
            // The column name makes the text unique: TOKEN gets "OLD:token-legado-7Q", which opens
            // to "token-legado-7Q". A failed search therefore names the column it came from.
            const QString antigo = "OLD:" + coluna.toLower() + "-legado-7Q";
            Exec(QStringLiteral("UPDATE %1 SET %2 = '%3'").arg(t.Tabela, coluna, antigo));
            antigos << antigo;
        }
    conn->Close(); // written to the pages
    conn->Open();
    // This is the control for the searches below: if the old texts were not in the file now, their
    // absence after the pass would prove nothing.
    for (const QString& a : std::as_const(antigos))
        ASSERT_TRUE(Arquivo(db.Path()).contains(a.toUtf8())) << "the fixture writes " << a.toStdString();

    // True means that the file was rewritten, not merely that values were sealed. The connection
    // passed in must be open again when the call returns.
    EXPECT_TRUE(core::SelaSegredosLegados(*conn, legado));
    EXPECT_TRUE(conn->Connected());
    const QByteArray bytes = Arquivo(db.Path());
    ASSERT_FALSE(bytes.isEmpty());
    for (const QString& a : std::as_const(antigos)) {
        SCOPED_TRACE(a.toStdString());
        EXPECT_FALSE(bytes.contains(a.toUtf8()));
        EXPECT_FALSE(bytes.contains(a.mid(4).toUtf8())) << "nor the plain text";
    }
    for (const core::TColunasSegredo& t : core::ColunasSegredo())
        for (const QString& coluna : t.Colunas) {
            const QString selado = Sql(QStringLiteral("SELECT %1 FROM %2").arg(coluna, t.Tabela)).toString();
            EXPECT_EQ(core::AbreSegredo(selado), coluna.toLower() + "-legado-7Q") << coluna.toStdString();
        }
    EXPECT_FALSE(QFile::exists(db.Path() + ".regravar"));
    EXPECT_FALSE(core::SelaSegredosLegados(*conn, legado)) << "nothing left to do: no second rewrite";
}

// Another program on the file: the values are sealed now, the rewrite waits for the next start.
TEST_F(SegredosBanco, TheRewriteWaitsWhileAnotherProgramHasTheFileOpen) {
    Exec("INSERT INTO EMPRESA (CODIGO, RAZAO, CLIENTSECRET_BB) VALUES (1, 'LOJA', 'OLD:cs-espera')");
    // A second connection with the same parameters plays the other program; while it is open, the
    // rewrite cannot have the file to itself.
    data::TConnection outro("outro_programa");
    outro.SetParams(conn->Params());
    outro.Open();
    // The result is false although the value was sealed, because it tells of the rewrite alone.
    EXPECT_FALSE(core::SelaSegredosLegados(*conn, legado));
    EXPECT_TRUE(core::AbreSegredo(Sql("SELECT CLIENTSECRET_BB FROM EMPRESA").toString()) == "cs-espera");
    // The ".regravar" file beside the database is what carries the pending rewrite over to the
    // next start.
    EXPECT_TRUE(QFile::exists(db.Path() + ".regravar"));
    outro.Close();
    // The column already holds a sealed value by now, so it is the pending mark and not an old
    // value that brings on this rewrite.
    EXPECT_TRUE(core::SelaSegredosLegados(*conn, legado)) << "the next start rewrites it";
    EXPECT_FALSE(QFile::exists(db.Path() + ".regravar"));
}

// A gbak that notes the mode of the file it wrote (its last argument) before the rewrite moves or
// removes it, and its folder's gfix for a server's rewrite.
QString GbakQueAnotaModos(const QString& pasta, const QString& anotacoes) {
    QFile::link(QStringLiteral("/usr/bin/gfix"), pasta + "/gfix");
    const QString script = pasta + "/gbak";
    QFile f(script);
    f.open(QIODevice::WriteOnly);
    // The script hands its arguments to the real gbak and exits with that program's code, so a
    // failure still reaches the caller. The loop without a list walks the arguments and leaves the
    // last one in f; if that file exists, a line such as "600 /pasta/x.regravando.fbk" is appended
    // to the notes.
    f.write(QStringLiteral("#!/bin/sh\n/usr/bin/gbak \"$@\"; rc=$?\nfor a; do f=\"$a\"; done\n"
                           "[ -f \"$f\" ] && stat -c '%a %n' \"$f\" >> \"%1\"\nexit $rc\n")
                .arg(anotacoes)
                .toUtf8());
    // The script must be complete on disk and no longer open for writing before it is run, as
    // Linux refuses to execute a file that is still being written.
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return script;
}

// A noted "<mode> <file>": the backup 600; the restored database as the engine makes every
// database file, its owner's and his group's (660), nothing for others.
bool CopiaSoDoDono(const QString& anotado) {
    if (anotado.endsWith(".regravando.fbk")) return anotado.startsWith("600 ");
    // Index 2 is the digit for others and index 3 the space after a three-digit mode: "660 "
    // passes and "664 " does not. The size test comes first so that both indexes are in range.
    return anotado.endsWith(".regravando.fdb") && anotado.size() > 4 && anotado[2] == '0' &&
           anotado[3] == ' ';
}

// Every copy of the whole database the rewrite makes is the owner's only while it exists; the
// copies a rewrite killed half-way left are gone at the next start.
TEST_F(SegredosBanco, TheRewritesCopiesAreTheOwnersOnlyAndOnesLeftBehindGo) {
    const QStringList restos = {db.Path() + ".regravando.fbk", db.Path() + ".regravando.fdb"};
    for (const QString& r : restos) {
        QFile f(r);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("copia de uma regravação interrompida");
    }
    // Nothing needs sealing here, yet the leftovers must go: the removal does not depend on a
    // rewrite being due.
    EXPECT_FALSE(core::SelaSegredosLegados(*conn, legado)) << "nothing to seal";
    for (const QString& r : restos)
        EXPECT_FALSE(QFile::exists(r)) << r.toStdString();

    Exec("INSERT INTO EMPRESA (CODIGO, RAZAO, CLIENTSECRET_BB) VALUES (1, 'LOJA', 'OLD:cs-modo')");
    QTemporaryDir ferramentas;
    const QString anotacoes = ferramentas.filePath("modos.txt");
    // The third argument names the gbak to run, here the script that notes the modes before
    // passing the work on.
    ASSERT_TRUE(core::SelaSegredosLegados(*conn, legado, GbakQueAnotaModos(ferramentas.path(), anotacoes)));
    QFile f(anotacoes);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Trimming drops the last line break, which would otherwise give a third, empty entry and
    // upset the count.
    const QStringList modos = QString::fromUtf8(f.readAll()).trimmed().split('\n');
    ASSERT_EQ(modos.size(), 2) << "the backup and the restore";
    for (const QString& m : modos)
        EXPECT_TRUE(CopiaSoDoDono(m)) << m.toStdString();
}

// A Firebird server on this computer, from the project's script: the program's own pass
// rewrites the file through the server; while other terminals hold it, each supervisor is told
// until the script's command rewrites it.
class SegredosServidor : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP leaves SetUp at once, but TearDown still runs. With iniciado still false, it
        // does not ask the script to stop a server that was not started.
        if (!QFile::exists(QStringLiteral("/usr/sbin/firebird")))
            GTEST_SKIP() << "Servidor Firebird não instalado (pacote firebird3.0-server).";
        Script({"iniciar", srv()});
        iniciado = true;
        // the installation's key, as every terminal of the server has it
        os::SetProgramFolder(pasta.path());
        core::CriaChaveInstalacao(pasta.filePath("Instalacao.chave"));
    }
    void TearDown() override {
        if (iniciado) Script({"parar", srv()});
    }
    QString srv() const { return pasta.filePath("servidor"); }
    QString Script(const QStringList& args) { return test::ScriptServidor(args); }
    static QString Le(const QString& arquivo) {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
    }
    std::unique_ptr<data::TConnection> Conecta(const QString& nome) {
        auto c = std::make_unique<data::TConnection>(nome);
        c->SetParams(
            {"SYSDBA", Le(srv() + "/senha"), "127.0.0.1", Le(srv() + "/porta"), srv() + "/DADOS.FDB"});
        c->Open();
        return c;
    }
    // Every secret column in the older cipher, committed to the file's pages.
    QStringList PlantaLegados(data::TConnection& c, const QString& marca) {
        QStringList antigos;
        for (const core::TColunasSegredo& t : core::ColunasSegredo())
            for (const QString& coluna : t.Colunas) {
                // The mark keeps two rounds apart: TOKEN becomes "OLD:token-srv-7Q" in the first
                // and "OLD:token-script-9Z" in the second, so a search cannot confuse their
                // remains.
                const QString antigo = "OLD:" + coluna.toLower() + "-" + marca;
                data::ExecStatement(c,
                                    QStringLiteral("UPDATE %1 SET %2 = '%3'").arg(t.Tabela, coluna, antigo));
                antigos << antigo;
            }
        return antigos;
    }
    // Looks at the file on disk, past the server, for the old texts and for what follows their
    // "OLD:". It returns void because ASSERT_TRUE needs that, and a failed open ends this helper
    // but not the calling test.
    void SemLegados(const QStringList& antigos) {
        QFile f(srv() + "/DADOS.FDB");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        for (const QString& a : antigos) {
            SCOPED_TRACE(a.toStdString());
            EXPECT_FALSE(bytes.contains(a.toUtf8()));
            EXPECT_FALSE(bytes.contains(a.mid(4).toUtf8())) << "nor the plain text";
        }
    }

    // Holds both the key and the server's folder. As a member it outlives TearDown, so the server
    // is stopped before its files are removed.
    QTemporaryDir pasta;
    bool iniciado = false;
};

TEST_F(SegredosServidor, TheServersFileHoldsNoLegacyEncodingAfterTheStartOrTheScriptsRewrite) {
    auto conn = Conecta("servidor_principal");
    data::ExecStatement(*conn, "INSERT INTO EMPRESA (CODIGO, RAZAO) VALUES (1, 'LOJA')");
    data::ExecStatement(*conn, "INSERT INTO VENDAS_PARAMETROS (EMPRESA) VALUES (1)");
    data::ExecStatement(*conn, "UPDATE OR INSERT INTO CONFIG (CODIGO) VALUES (1) MATCHING (CODIGO)");
    data::ExecStatement(*conn, "INSERT INTO BOLETO_PARAMETROS (CODIGO, FK_EMPRESA) VALUES (1, 1)");
    const QStringList antigos = PlantaLegados(*conn, "srv-7Q");
    {
        QFile f(srv() + "/DADOS.FDB");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // One planted text is enough to show that committed values reach the file this test reads.
        ASSERT_TRUE(f.readAll().contains(antigos.first().toUtf8())) << "the fixture reaches the file";
    }

    // another terminal on the file: sealed now, the supervisors told, the rewrite waits
    auto outro = Conecta("servidor_outro_terminal");
    // False again stands for a rewrite put off. The values are sealed already, so the warning
    // below concerns the old bytes left in the file.
    EXPECT_FALSE(core::SelaSegredosLegados(*conn, legado));
    const QString aviso = core::AvisoRegravacaoPendente(*conn);
    EXPECT_TRUE(aviso.contains("scripts/servidor-firebird.sh regravar")) << aviso.toStdString();
    // Dropping the second connection leaves conn alone on the file, which the next pass needs for
    // its rewrite.
    outro.reset();
    // the next start, alone on the file, rewrites it through the server; the copies it has the
    // server write are the owner's only
    QTemporaryDir ferramentas;
    const QString anotacoes = ferramentas.filePath("modos.txt");
    EXPECT_TRUE(core::SelaSegredosLegados(*conn, legado, GbakQueAnotaModos(ferramentas.path(), anotacoes)));
    EXPECT_TRUE(conn->Connected());
    EXPECT_TRUE(core::AvisoRegravacaoPendente(*conn).isEmpty());
    SemLegados(antigos);
    for (const core::TColunasSegredo& t : core::ColunasSegredo())
        for (const QString& coluna : t.Colunas)
            EXPECT_EQ(core::AbreSegredo(
                          data::ExecScalar(*conn, QStringLiteral("SELECT %1 FROM %2").arg(coluna, t.Tabela))
                              .toString()),
                      coluna.toLower() + "-srv-7Q")
                << coluna.toStdString();
    EXPECT_FALSE(core::SelaSegredosLegados(*conn, legado)) << "nothing left to do: no second rewrite";

    // the operator's way: the script's command while the terminals stay away
    const QStringList segundos = PlantaLegados(*conn, "script-9Z");
    outro = Conecta("servidor_outro_terminal");
    EXPECT_FALSE(core::SelaSegredosLegados(*conn, legado));
    outro.reset();
    // The test's own connection has to go as well, or it would count as a terminal holding the
    // file while the script works.
    conn.reset();
    const QByteArray caminhos = qgetenv("PATH");
    // With this folder first in PATH, a gbak called by name is the noting script, so the copies
    // made by the shell command are noted too. That script calls the real one by its full path and
    // so does not call itself.
    qputenv("PATH", ferramentas.path().toLocal8Bit() + ':' + caminhos);
    EXPECT_TRUE(Script({"regravar", srv()}).contains("Banco de dados regravado"));
    qputenv("PATH", caminhos);
    SemLegados(segundos);
    QFile f(anotacoes);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList modos = QString::fromUtf8(f.readAll()).trimmed().split('\n');
    // The notes are appended to, so the two lines of the program's rewrite are still there when
    // the script adds its own two.
    EXPECT_EQ(modos.size(), 4) << "a backup and a restore by the program, then by the script";
    for (const QString& m : modos)
        EXPECT_TRUE(CopiaSoDoDono(m)) << m.toStdString();
    conn = Conecta("servidor_depois");
    EXPECT_TRUE(core::AvisoRegravacaoPendente(*conn).isEmpty());
}

// One key for every terminal: a second program folder naming the shared key file opens every
// secret the first sealed; a folder without it is told which file it lacks.
TEST_F(SegredosBanco, EveryTerminalOpensWithTheSharedKeyAndOneWithoutItIsToldWhichFile) {
    QTemporaryDir servidor, terminal1, terminal2, semChave;
    const QString chave = servidor.filePath("Instalacao.chave");
    core::CriaChaveInstalacao(chave);
    for (const QTemporaryDir* t : {&terminal1, &terminal2}) {
        QFile ini(t->filePath("Instalacao.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // ARQUIVO_CHAVE sends both folders to the same key file; neither of them holds a key of
        // its own.
        ini.write(("[INSTALACAO]\r\nARQUIVO_CHAVE=" + chave + "\r\n").toUtf8());
    }
    Exec("INSERT INTO EMPRESA (CODIGO, RAZAO) VALUES (1, 'LOJA')");
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA) VALUES (1)");
    Exec("UPDATE OR INSERT INTO CONFIG (CODIGO) VALUES (1) MATCHING (CODIGO)");
    Exec("INSERT INTO BOLETO_PARAMETROS (CODIGO, FK_EMPRESA) VALUES (1, 1)");
    for (const core::TColunasSegredo& t : core::ColunasSegredo())
        for (const QString& coluna : t.Colunas)
            Exec(QStringLiteral("UPDATE %1 SET %2 = 'OLD:%3'").arg(t.Tabela, coluna, coluna));

    os::SetProgramFolder(terminal1.path());
    // The path comes back in normalized form, so the expected one goes through cleanPath before
    // they are compared.
    EXPECT_EQ(core::ArquivoChaveInstalacao(), QDir::cleanPath(chave));
    EXPECT_GT(core::SelaSegredosBanco(sessao, legado), 0);
    // Changing the program folder plays the move to another computer: the rows are the same, and
    // the key is now found through the second folder's INI file.
    os::SetProgramFolder(terminal2.path());
    for (const core::TColunasSegredo& t : core::ColunasSegredo())
        for (const QString& coluna : t.Colunas)
            EXPECT_EQ(
                core::AbreSegredo(Sql(QStringLiteral("SELECT %1 FROM %2").arg(coluna, t.Tabela)).toString()),
                coluna);

    os::SetProgramFolder(semChave.path());
    const QString selado = Sql("SELECT TOKEN FROM VENDAS_PARAMETROS").toString();
    // A try block is used because the text of the error matters: it must say that the key is
    // lacking and name the path where it was looked for.
    try {
        core::AbreSegredo(selado);
        ADD_FAILURE() << "opened without the key";
    } catch (const core::ESegredo& e) {
        EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8("Esta estação não tem a chave da instalação")));
        EXPECT_TRUE(e.Message().contains(semChave.filePath("Instalacao.chave"))) << e.Message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(semChave.filePath("Instalacao.chave"))) << "nothing made on first need";
    // a folder with a key of its own is told the same
    core::CriaChaveInstalacao(semChave.filePath("Instalacao.chave"));
    try {
        // A key is present this time but does not fit. The message must begin the same way, so the
        // user is pointed to the key and not to a damaged value.
        core::AbreSegredo(selado);
        ADD_FAILURE() << "opened with another key";
    } catch (const core::ESegredo& e) {
        EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8("Esta estação não tem a chave da instalação")));
    }
    // The folder in force is a temporary one that is deleted when the test returns, so the
    // database's folder is put back for whatever runs next.
    os::SetProgramFolder(db.Folder());
}

} // namespace

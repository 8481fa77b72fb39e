// Banco.ini as the server script prints it: the password named by its file, and the printed
// lines, written as they stand, open the server's database.
#include "CoreFixture.h"
#include "dados/BancoIni.h"
#include "platform/Exception.h"
#include "support/Paths.h"
#include "support/ServidorFirebird.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace qelt;

namespace {

// A password file as the server's script writes it: the owner's only, unless told otherwise.
void Grava(const QString& caminho, const QByteArray& conteudo, mode_t modo = 0600) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
    f.write(conteudo);
    f.close();
    ASSERT_EQ(::chmod(QFile::encodeName(caminho).constData(), modo), 0);
}

QString Erro(const std::function<void()>& f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

} // namespace

TEST_F(CoreFixture, ThePasswordFileNamedInBancoIni) {
    const core::TInstalacao inst = core::TInstalacao::Load(db.Folder());
    const auto le = [&] { return core::TDados::LerBancoIni(db.Folder(), inst).Password; };
    Grava(db.Folder() + "/senha", "s3gr3d0\n");
    WriteBancoIni("[BD]\r\nARQUIVO_SENHA=" + (db.Folder() + "/senha").toUtf8() + "\r\n");
    EXPECT_EQ(le(), "s3gr3d0");
    WriteBancoIni("[BD]\r\nARQUIVO_SENHA=senha\r\n");
    EXPECT_EQ(le(), "s3gr3d0") << "a relative name is beside Banco.ini";
    QFile ini(db.Folder() + "/Banco.ini");
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("s3gr3d0")) << "the secret is never copied into Banco.ini";
    ini.close();

    // what does not fit is refused naming the field and the file
    const struct {
        const char* conteudo; // null: no file
        const char* causa;
        mode_t modo = 0600;
    } casos[] = {{nullptr, "não foi encontrado"},
                 {"", "não tem uma senha em uma linha"},
                 {"uma\nduas\n", "não tem uma senha em uma linha"},
                 // open to others, as ssh refuses a private key
                 {"s3gr3d0\n", "tem permissões 0644", 0644},
                 {"s3gr3d0\n", "tem permissões 0640", 0640},
                 {"s3gr3d0\n", "tem permissões 0602", 0602}};
    for (const auto& c : casos) {
        QFile::remove(db.Folder() + "/senha");
        if (c.conteudo) Grava(db.Folder() + "/senha", c.conteudo, c.modo);
        const QString erro = Erro([&] { le(); });
        EXPECT_TRUE(erro.contains("ARQUIVO_SENHA") && erro.contains(db.Folder() + "/senha") &&
                    erro.contains(QString::fromUtf8(c.causa)))
            << erro.toStdString();
    }
    // a kernel file passes for a regular one of no size, and holds the process's environment
    QFile::remove(db.Folder() + "/senha");
    ASSERT_TRUE(QFile::link("/proc/self/environ", db.Folder() + "/senha"));
    for (const QByteArray& nome : {QByteArray("/proc/self/environ"), QByteArray("senha")}) {
        WriteBancoIni("[BD]\r\nARQUIVO_SENHA=" + nome + "\r\n");
        const QString erro = Erro([&] { le(); });
        EXPECT_TRUE(erro.contains("ARQUIVO_SENHA") && erro.contains("não é um arquivo comum com a senha"))
            << erro.toStdString();
    }
    QFile::remove(db.Folder() + "/senha");
    // a password written in the file itself wins over the reference
    WriteBancoIni("[BD]\r\nPASS=plana\r\nARQUIVO_SENHA=senha\r\n");
    EXPECT_EQ(le(), "plana");
}

class BancoIniServidor : public CoreFixture {
protected:
    void SetUp() override {
        if (!QFile::exists(QStringLiteral("/usr/sbin/firebird")))
            GTEST_SKIP() << "Servidor Firebird não instalado (firebird3.0-server): linhas do Banco.ini do "
                            "servidor não conferidas.";
        CoreFixture::SetUp();
        preparado = true;
    }
    void TearDown() override {
        if (iniciado) Script({"parar", servidor()});
        if (preparado) CoreFixture::TearDown();
    }
    QString servidor() const { return pasta.filePath("srv"); }
    QString Script(const QStringList& args) { return test::ScriptServidor(args); }
    QTemporaryDir pasta;
    bool iniciado = false, preparado = false;
};

TEST_F(BancoIniServidor, ThePrintedLinesOpenTheDatabaseAsTheyStand) {
    const QString saida = Script({"iniciar", servidor()});
    iniciado = true;
    ASSERT_FALSE(HasFailure());
    // the lines from "[BD]" to the first that is no key=value
    QStringList linhas;
    bool dentro = false;
    for (const QString& l : saida.split('\n')) {
        if (l.trimmed() == "[BD]")
            dentro = true;
        else if (dentro && !l.contains('='))
            break;
        if (dentro) linhas << l;
    }
    ASSERT_GE(linhas.size(), 5) << saida.toStdString();
    QFile senha(servidor() + "/senha");
    ASSERT_TRUE(senha.open(QIODevice::ReadOnly));
    EXPECT_FALSE(saida.contains(QString::fromUtf8(senha.readAll()).trimmed())) << "no secret printed";
    EXPECT_TRUE(linhas.join('\n').contains("ARQUIVO_SENHA=" + servidor() + "/senha"));

    WriteBancoIni(linhas.join("\r\n").toUtf8() + "\r\n");
    const data::TConnectionParams p =
        core::TDados::LerBancoIni(db.Folder(), core::TInstalacao::Load(db.Folder()));
    data::TConnection c("servidor_banco_ini");
    c.SetParams(p);
    c.Open();
    QSqlQuery q =
        data::ExecQuery(c, "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'VENDAS_MASTER'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1) << "the project's database, through the server";
}

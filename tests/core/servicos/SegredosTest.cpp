#include "ServicoFixture.h"

#include "core/Segredos.h"
#include "core/SegredosGuardados.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Os.h"

#include <QFile>
#include <QTemporaryDir>

using namespace qelt;

namespace {

// A stand-in for the older cipher: anything led by "OLD:" opens to the rest.
QString legado(const QString& s) {
    if (!s.startsWith("OLD:")) throw Exception("Texto não cifrado");
    return s.mid(4);
}

TEST(Segredos, SealedOnlyWithTheInstallationsKeyFile) {
    QTemporaryDir a, b;
    const QString arquivo = core::ArquivoChaveInstalacao(a.path());
    const QByteArray chave = core::ChaveInstalacao(arquivo);
    EXPECT_EQ(chave.size(), 32);
    EXPECT_EQ(QFile::permissions(arquivo) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        << "readable by the owner only";
    EXPECT_EQ(core::ChaveInstalacao(arquivo), chave) << "made once";

    const QString selado = core::SelaSegredo("CSC-123456", chave);
    EXPECT_TRUE(selado.startsWith("GCM:"));
    EXPECT_FALSE(selado.contains("CSC"));
    EXPECT_NE(core::SelaSegredo("CSC-123456", chave), selado) << "a fresh nonce each time";
    EXPECT_EQ(core::AbreSegredo(selado, chave), "CSC-123456");

    // another installation's key, an altered byte, or no cipher text at all
    const QByteArray outra = core::ChaveInstalacao(core::ArquivoChaveInstalacao(b.path()));
    QString alterado = selado;
    alterado[10] = alterado[10] == 'A' ? 'B' : 'A';
    EXPECT_THROW(core::AbreSegredo(selado, outra), core::ESegredo);
    EXPECT_THROW(core::AbreSegredo(alterado, chave), core::ESegredo);
    EXPECT_THROW(core::AbreSegredo("57E9A1", chave), core::ESegredo);
    EXPECT_THROW(core::SelaSegredo("x", QByteArray(16, 'k')), core::ESegredo);
}

TEST(Segredos, AnIniSecretInAnOlderFormIsReadOnceAndWrittenBackSealed) {
    QTemporaryDir d;
    const QByteArray chave = core::ChaveInstalacao(core::ArquivoChaveInstalacao(d.path()));
    const QString caminho = d.filePath("Plenzivo.ini");
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[BANCO]\r\nPASSWORD=segredo1\r\n[WEBSERVICE]\r\nChave=OLD:k-99\r\n");
    }
    {
        platform::TIniFile ini(caminho);
        EXPECT_EQ(core::LeSegredoIni(ini, "BANCO", "PASSWORD", {}, chave), "segredo1");
        EXPECT_EQ(core::LeSegredoIni(ini, "WEBSERVICE", "Chave", legado, chave), "k-99");
    }
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray guardado = f.readAll();
    EXPECT_FALSE(guardado.contains("segredo1"));
    EXPECT_FALSE(guardado.contains("k-99"));
    platform::TIniFile ini(caminho);
    EXPECT_EQ(core::LeSegredoIni(ini, "BANCO", "PASSWORD", {}, chave), "segredo1");
    QTemporaryDir outra;
    EXPECT_THROW(core::LeSegredoIni(ini, "BANCO", "PASSWORD", {},
                                    core::ChaveInstalacao(core::ArquivoChaveInstalacao(outra.path()))),
                 core::ESegredo);
}

class SegredosBanco : public ServicoFixture {
protected:
    void SetUp() override {
        ServicoFixture::SetUp();
        os::SetProgramFolder(db.Folder());
    }
};

TEST_F(SegredosBanco, TheSettingsSecretsInTheOlderCipherAreSealedOnce) {
    Exec("INSERT INTO EMPRESA (CODIGO, RAZAO, CLIENTSECRET_BB, APPKEY_BB) VALUES (1, 'LOJA', 'OLD:cs-1', 'plano')");
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, TOKEN) VALUES (1, 'OLD:csc-2')");
    EXPECT_EQ(core::SelaSegredosBanco(sessao, legado), 2);
    const QString segredo = Sql("SELECT CLIENTSECRET_BB FROM EMPRESA").toString();
    EXPECT_TRUE(segredo.startsWith("GCM:"));
    EXPECT_EQ(core::AbreSegredo(segredo), "cs-1");
    EXPECT_EQ(core::AbreSegredo(Sql("SELECT TOKEN FROM VENDAS_PARAMETROS").toString()), "csc-2");
    EXPECT_EQ(Sql("SELECT APPKEY_BB FROM EMPRESA").toString(), "plano") << "plain values wait for their next save";
    EXPECT_EQ(core::SelaSegredosBanco(sessao, legado), 0);
    EXPECT_FALSE(conn->InTransaction());
}

} // namespace

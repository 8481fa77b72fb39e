/*
 * Exercises the GTIN query screen from its settings to a complete query against a server on the
 * loopback. Settings live in an INI inside the fixture's folder: building the screen reads it, so
 * a test that needs given values writes the INI first, and btnSalvarConfig writes it and applies
 * the controls to the component behind f.GTIN. Passwords are cipher text in the INI and plain in
 * the edits and the component. Links and prompts go through a replaceable function and
 * messages.script, so neither a browser nor a dialog opens.
 */
#include "ConfigFixture.h"

#include "core/screens/configuracoes/FrmVIZeGTIN.h"
#include "fiscal/core/GtinTeste.h"
#include "platform/ini/IniFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextDocumentFragment>
#include <QUrl>

using namespace qelt;
using core::TfrmVIZeGTIN;

namespace {
// QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so it is
// emitted by hand. The index is set first, so that a slot reading the box already sees the new
// one.
void Escolhe(QComboBox* c, int i) {
    c->setCurrentIndex(i);
    emit c->activated(i);
}
} // namespace

TEST_F(ConfigFixture, GtinScreenWithoutItsFileTakesTheDefaults) {
    TfrmVIZeGTIN f;
    EXPECT_EQ(f.windowTitle(), "VIZeGTIN - Programa Exemplo");
    EXPECT_EQ(f.ArquivoIni(), db.Folder() + "/tests_core_configuracoes.ini");
    EXPECT_EQ(f.cbUF->currentText(), "SP");
    EXPECT_EQ(f.cbAmbiente->currentText(), "Produção");
    EXPECT_EQ(f.seTimeOut->value(), 5000);
    EXPECT_EQ(f.edtFormatoAlerta->text(), "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    EXPECT_TRUE(f.ckExibirErroSchema->isChecked());
    EXPECT_TRUE(f.ckSalvar->isChecked());
    // Both sides are normalised, so a trailing or doubled separator makes no difference to the
    // comparison.
    EXPECT_EQ(QDir::cleanPath(f.edtPathSalvar->text()), QDir::cleanPath(db.Folder() + "/Logs"));
    EXPECT_EQ(f.cbSSLLib->count(), 6);
    EXPECT_EQ(f.cbCryptLib->count(), 4);
    EXPECT_EQ(f.cbSSLType->count(), 8);
    EXPECT_EQ(f.cbSSLLib->currentText(), "libNone");
    EXPECT_FALSE(f.cbSSLType->isEnabled());
    EXPECT_EQ(f.GTIN.Configuracoes().WebServices().UF(), "SP");
    EXPECT_EQ(f.GTIN.Configuracoes().WebServices().Ambiente, fiscal::taProducao);

    // Choosing the OpenSSL set fills the crypt, HTTP and XML signature lists in one step and
    // enables the SSL type.
    Escolhe(f.cbSSLLib, fiscal::libOpenSSL);
    EXPECT_EQ(f.cbCryptLib->currentText(), "cryOpenSSL");
    EXPECT_EQ(f.cbHttpLib->currentText(), "httpOpenSSL");
    EXPECT_EQ(f.cbXmlSignLib->currentText(), "xsLibXml2");
    EXPECT_TRUE(f.cbSSLType->isEnabled());
    // Changing one library on its own breaks the set: the first list falls back to libCustom, and
    // without an HTTP library the SSL type is disabled again.
    Escolhe(f.cbHttpLib, fiscal::httpNone);
    EXPECT_EQ(f.cbSSLLib->currentText(), "libCustom");
    EXPECT_FALSE(f.cbSSLType->isEnabled());
}

// The four links have no built-in address: each takes its web address from the INI, and one
// without (or with anything but a web address) stays disabled.
TEST_F(ConfigFixture, GtinLinksOpenOnlyTheWebAddressesTheSettingsGive) {
    {
        TfrmVIZeGTIN vazio;
        ASSERT_EQ(vazio.lblLinks.size(), 4);
        for (QLabel* l : vazio.lblLinks)
            EXPECT_FALSE(l->isEnabled()) << l->text().toStdString();
    }
    {
        // The block ends the life of this object before the screen below opens the same INI.
        platform::TIniFile ini(db.Folder() + "/tests_core_configuracoes.ini");
        ini.WriteString("Links", "Colaboradores", "https://exemplo.com.br/colaboradores");
        ini.WriteString("Links", "Patrocinadores", "file:///etc/passwd");
        ini.WriteString("Links", "Projeto", "http://exemplo.com.br/projeto?a=1&b=2");
    }
    TfrmVIZeGTIN f;
    QList<QUrl> abertos;
    // Replaces the opening of an address by a list, so the test can compare what would have been
    // opened.
    f.AbreEndereco = [&abertos](const QUrl& u) { abertos << u; };
    QList<bool> ativos;
    for (QLabel* l : f.lblLinks)
        ativos << l->isEnabled();
    // Of the two disabled links, one has an address with the file scheme and the other has no
    // entry at all.
    EXPECT_EQ(ativos, (QList<bool>{true, false, false, true}));
    EXPECT_TRUE(f.lblLinks[0]->text().contains("Colaboradores"));
    for (QLabel* l : {f.lblLinks[0], f.lblLinks[3]}) {
        const QString t = l->text();
        // The 6 skips the characters of href=" and the slice runs to the next quote. Inside the
        // attribute the & of the second address may be written as an entity, so the text is passed
        // through an HTML fragment to get "a=1&b=2" back, as a click on the label would deliver
        // it.
        const qsizetype i = t.indexOf("href=\"") + 6;
        emit l->linkActivated(QTextDocumentFragment::fromHtml(t.mid(i, t.indexOf('"', i) - i)).toPlainText());
    }
    EXPECT_EQ(abertos, (QList<QUrl>{QUrl("https://exemplo.com.br/colaboradores"),
                                    QUrl("http://exemplo.com.br/projeto?a=1&b=2")}));
}

TEST_F(ConfigFixture, GtinSettingsSaveAndReloadWithPasswordsCiphered) {
    {
        TfrmVIZeGTIN f;
        Escolhe(f.cbSSLLib, fiscal::libOpenSSL);
        f.edtCaminho->setText("/srv/cert.pfx");
        f.edtSenha->setText("senha-cert");
        f.cbUF->setCurrentText("PA");
        f.cbAmbiente->setCurrentIndex(1);
        f.seTimeOut->setValue(9000);
        f.edtProxyHost->setText("proxy.local");
        f.edtProxySenha->setText("senha-proxy");
        f.ckAdicionaLiteral->setChecked(true);
        f.edtPathGTIN->setText(db.Folder() + "/gtin");
        f.btnSalvarConfig->click();
        EXPECT_EQ(f.GTIN.Configuracoes().WebServices().ProxyPass(), "senha-proxy");
        // With ckAdicionaLiteral checked, the folder in use is the typed one plus "GTIN", while
        // the edit holds only the typed part.
        EXPECT_EQ(QDir::cleanPath(f.GTIN.Configuracoes().Arquivos().PathSalvar()),
                  QDir::cleanPath(db.Folder() + "/gtin/GTIN"));
    }
    // Opened after the first screen is gone, so these checks see what was stored and not what a
    // control still holds.
    platform::TIniFile ini(db.Folder() + "/tests_core_configuracoes.ini");
    const QString senha = ini.ReadString("Certificado", "Senha", "");
    const QString pass = ini.ReadString("Proxy", "Pass", "");
    EXPECT_NE(senha, "senha-cert");
    EXPECT_EQ(Decifra(senha), "senha-cert");
    EXPECT_EQ(Decifra(pass), "senha-proxy");
    // The default of -1 is no valid choice, so a missing key cannot be mistaken for a saved one.
    // The HTTP list was never touched: its 3 comes from choosing OpenSSL above.
    EXPECT_EQ(ini.ReadInteger("Certificado", "SSLLib", -1), 1);
    EXPECT_EQ(ini.ReadInteger("Certificado", "HttpLib", -1), 3);
    EXPECT_EQ(ini.ReadString("WebService", "UF", ""), "PA");
    EXPECT_EQ(ini.ReadString("WebService", "TimeOut", ""), "9000");
    EXPECT_EQ(ini.ReadString("Arquivos", "AddLiteral", ""), "1");

    TfrmVIZeGTIN f;
    EXPECT_EQ(f.edtSenha->text(), "senha-cert");
    EXPECT_EQ(f.edtSenha->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f.edtProxySenha->text(), "senha-proxy");
    EXPECT_EQ(f.cbUF->currentText(), "PA");
    EXPECT_EQ(f.cbAmbiente->currentText(), "Homologação");
    EXPECT_EQ(f.cbHttpLib->currentText(), "httpOpenSSL");
    EXPECT_EQ(f.seTimeOut->value(), 9000);
    EXPECT_TRUE(f.ckAdicionaLiteral->isChecked());
}

// Passwords stored without encipherment must come through unchanged. "FACE" is the hard case, as
// its letters are all hexadecimal digits and could be taken for cipher text.
TEST_F(ConfigFixture, GtinPasswordOfAnOlderFileIsReadAsTyped) {
    {
        platform::TIniFile ini(db.Folder() + "/tests_core_configuracoes.ini");
        ini.WriteString("Certificado", "Senha", "antiga");
        ini.WriteString("Proxy", "Pass", "FACE");
        ini.UpdateFile();
    }
    TfrmVIZeGTIN f;
    EXPECT_EQ(f.edtSenha->text(), "antiga");
    EXPECT_EQ(f.edtProxySenha->text(), "FACE");
}

TEST_F(ConfigFixture, GtinQueryShowsTheProductFromTheLoopbackAuthority) {
    fiscal::teste::TAutoridadeGTIN autoridade;
    const QString pfx = db.Folder() + "/empresa.pfx";
    test::GravarArquivo(
        pfx, fiscal::teste::Pki().cliente.Pkcs12(fiscal::teste::kSenha, false, &fiscal::teste::Pki().ca));
    TfrmVIZeGTIN f;
    Escolhe(f.cbSSLLib, fiscal::libOpenSSL);
    f.edtCaminho->setText(pfx);
    f.edtSenha->setText(QString::fromLatin1(fiscal::teste::kSenha));
    f.btnSalvarConfig->click();
    fiscal::TConfiguracoes& conf = f.GTIN.Configuracoes();
    // The CA and the services table are set straight on the component, after the save has applied
    // the screen's values. The CA lets the client accept the local server's certificate, and the
    // table leads the query to that server.
    conf.Certificados().SetArquivoCA(fiscal::teste::ArquivoCA());
    conf.Arquivos().SetIniServicos(autoridade.GravarTabela(db.Folder()));

    // a cancelled prompt sends nothing and keeps the log
    f.mmLog->setPlainText("antes");
    // An empty input stands for a cancelled prompt.
    messages.script.inputs = {""};
    f.btnConsultarGTIN->click();
    EXPECT_EQ(messages.script.shown.back().caption, "WebServices Consultar");
    EXPECT_EQ(messages.script.shown.back().text, "GTIN:");
    EXPECT_EQ(f.mmLog->toPlainText(), "antes");
    EXPECT_TRUE(autoridade.srv.Requisicoes().isEmpty());

    messages.script.inputs = {"7891000315507"};
    f.btnConsultarGTIN->click();
    const QStringList log = f.mmLog->toPlainText().split('\n');
    // An assertion, not an expectation, because the lines below index the list up to 8. The
    // earlier "antes" is gone by now: a query that runs replaces the log.
    ASSERT_EQ(log.size(), 9) << f.mmLog->toPlainText().toStdString()
                             << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(log[0], "GTIN Consultado: 7891000315507");
    EXPECT_EQ(log[1], "--- Retorno ---");
    EXPECT_EQ(log[2], "Retorno..: 02/01/2026 10:20:30");
    EXPECT_EQ(log[3], "Status...: 9490");
    EXPECT_EQ(log[4], "Motivo...: Consulta realizada com sucesso");
    EXPECT_EQ(log[5], "Tipo GTIN: 13");
    EXPECT_EQ(log[6], "Produto..: LEITE CONDENSADO MOCA 395G");
    EXPECT_EQ(log[7], "NCM......: 04029900");
    EXPECT_EQ(log[8], "CEST.....: 1702100");
    EXPECT_TRUE(f.lblConsultando->isHidden());
    // Counts over both clicks, so it also confirms that the cancelled one sent nothing.
    EXPECT_EQ(autoridade.srv.Requisicoes().size(), 1);

    // The same certificate is loaded apart from the screen to obtain the expected expiry date.
    fiscal::TDFeSSL ssl;
    ssl.SetSSLCryptLib(fiscal::cryOpenSSL);
    ssl.SetArquivoPFX(pfx);
    ssl.SetSenha(fiscal::teste::kSenha);
    ssl.CarregarCertificado();
    EXPECT_EQ(f.DadoCertificado("Data de Validade"), ssl.CertDataVenc().toString("dd/MM/yyyy"));
    EXPECT_TRUE(f.DadoCertificado("Subject Name").contains("\n\nRazão Social: "));
    EXPECT_TRUE(f.DadoCertificado("Issuer Name").contains("\n\nCertificadora: "));
}

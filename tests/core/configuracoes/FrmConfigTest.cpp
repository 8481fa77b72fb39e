/*
 * Drives the settings screen end to end: rows are seeded with SQL, the screen is built and shown,
 * values are typed into controls looked up by column name, and the outcome is read from the
 * datasets and again with fresh SQL. The datasets belong to `dados`, which outlives each screen,
 * so an open row can be checked before a save and the table after it. Message boxes run through
 * messages.script: answers are queued before the key or click that raises the box, and `shown` is
 * read afterwards. Secrets are plain in the controls and datasets and cipher text in the tables,
 * so Cifra and Decifra are applied on the SQL side only.
 */
#include "ConfigFixture.h"
#include "dados/Dados.h"

#include "core/screens/configuracoes/FrmConfig.h"
#include "fiscal/core/CertificadosTeste.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

using namespace qelt;
using core::TDBLista;
using core::TfrmConfig;
using core::TZormDBEdit;

namespace {
// Looks a control up by the column it is bound to, so the tests need no member name for each edit.
// Callers dereference the result directly: the column must be bound to a control of exactly this
// kind.
TZormDBEdit* Edit(TfrmConfig& f, const char* coluna) {
    return f.Vinculos.Controle<TZormDBEdit>(coluna);
}
TDBLista* Lista(TfrmConfig& f, const char* coluna) {
    return f.Vinculos.Controle<TDBLista>(coluna);
}
} // namespace

// Starts with no row in any of the three tables the screen edits. Showing it must put all three
// datasets in insert state, and a single F10, with nothing typed, must post them all.
TEST_F(ConfigFixture, OpeningInsertsTheMissingRowsAndSavingWritesThem) {
    Exec("DELETE FROM CONFIG");
    {
        TfrmConfig f(core::Contexto());
        f.show();
        EXPECT_EQ(f.windowTitle(), "Configurações");
        EXPECT_EQ(f.lblEmpresa->text(), "MODELO");
        EXPECT_EQ(dados->qryConfig.State(), data::TDataSetState::dsInsert);
        EXPECT_EQ(dados->qrySped_Config.State(), data::TDataSetState::dsInsert);
        EXPECT_EQ(dados->qryParametro.State(), data::TDataSetState::dsInsert);
        EXPECT_EQ(f.PageControl1->currentIndex(), 0);
        // The key is sent to an edit, not to the form, so the shortcut has to work while a child
        // control has the focus.
        Tecla(Edit(f, "EMAILHOST"), Qt::Key_F10);
        // A refused save explains itself in a message box, so the collected texts are printed when
        // this fails.
        EXPECT_EQ(f.result(), QDialog::Accepted) << messages.script.Texts().join("|").toStdString();
    }
    // Nothing above types a version: the value has to be supplied on the way from the new row to
    // the table.
    EXPECT_EQ(Sql("SELECT VERSAO FROM CONFIG").toInt(), 420);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_PARAMETROS WHERE EMPRESA = 1").toInt(), 1);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM SPED_CONFIG WHERE FK_EMPRESA = 1").toInt(), 1);
    // the CT-e and MDF-e defaults of a row without them: series, layouts and their folders,
    // relative to the program folder as the other folders
    EXPECT_EQ(Sql("SELECT CTE_SERIE FROM VENDAS_PARAMETROS").toString(), "1");
    EXPECT_EQ(Sql("SELECT VERSAO_CTE FROM VENDAS_PARAMETROS").toInt(), 2);
    EXPECT_EQ(Sql("SELECT MODELO_CTE FROM VENDAS_PARAMETROS").toString(), "CTE");
    // In SQL a null operand makes the whole concatenation null, so this one comparison also proves
    // that neither column was left unfilled.
    EXPECT_EQ(Sql("SELECT MDFE_VERSAO || '|' || MDFE_SERIE FROM VENDAS_PARAMETROS").toString(), "1|1");
    const std::pair<const char*, const char*> pastas[] = {
        {"PATH_ENVIADAS_CTE", "CTe/Enviadas"}, {"PATH_CCE_CTE", "CTe/CCe"},
        {"PATH_EVENTO_CTE", "CTe/Eventos"},    {"PATH_INU_CTE", "CTe/Inutilizacao"},
        {"PATH_PDF_CTE", "CTe/PDF"},           {"PATH_SCHEMA_CTE", "Schemas/CTe"},
        {"MDFE_PATH_MDFE", "MDFe/MDFe"},       {"MDFE_PATH_EVENTO", "MDFe/Evento"},
        {"MDFE_PATH_SALVAR", "MDFe/Salvar"},   {"MDFE_PATH_PDF", "MDFe/PDF"},
        {"MDFE_PATH_SCHEMA", "Schemas/MDFe"}};
    // A column name cannot be bound as a query parameter, so it is put into the SQL text. It is
    // also streamed out, because the loop would otherwise not tell which of the columns failed.
    for (const auto& [coluna, pasta] : pastas)
        EXPECT_EQ(Sql(QStringLiteral("SELECT %1 FROM VENDAS_PARAMETROS").arg(coluna)).toString(), pasta)
            << coluna;
}

// Defaults may only fill what is missing. The stored layout 1 shows as 3.00 and is not raised to
// the 2 that a new row gets, and the folder that was set is left alone.
TEST_F(ConfigFixture, CTeFoldersAlreadySetStayAndTheOldLayoutStays) {
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, PATH_PDF_CTE, VERSAO_CTE) VALUES (1, '/srv/pdf', 1)");
    TfrmConfig f(core::Contexto());
    f.show();
    // A row for company 1 exists this time, so the dataset opens on it in edit state instead of
    // inserting one.
    EXPECT_EQ(dados->qryConfig.State(), data::TDataSetState::dsEdit);
    EXPECT_EQ(dados->qryConfig.FieldByName("PATH_PDF_CTE").AsString(), "/srv/pdf");
    EXPECT_EQ(Lista(f, "VERSAO_CTE")->currentText(), "3.00");
    EXPECT_EQ(Lista(f, "VERSAO_CTE")->count(), 3);
    EXPECT_EQ(Lista(f, "VERSAO_CTE")->itemText(2), "4.00");
}

// The seeded row mixes cipher text (EMAILSENHA, CODIGO_ATIVACAO, PROXY_SENHA) with values stored
// plain (TOKEN, CHAVE_ACESSO_MFE). The screen must show both kinds as plain text, and after the
// save all five must decipher to the expected value.
TEST_F(ConfigFixture, SecretsArePlainOnScreenAndCipherTextInTheDatabase) {
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, EMAILSENHA, TOKEN, CODIGO_ATIVACAO, PROXY_SENHA, "
         "CHAVE_ACESSO_MFE) "
         "VALUES (1, :E, 'token-antigo', :A, :P, 'ABCD1234')",
         {{"E", Cifra("segredo1")}, {"A", Cifra("12345678")}, {"P", Cifra("proxy!")}});
    {
        TfrmConfig f(core::Contexto());
        f.show();
        EXPECT_EQ(Edit(f, "EMAILSENHA")->text(), "segredo1");
        EXPECT_EQ(Edit(f, "EMAILSENHA")->echoMode(), QLineEdit::Password);
        // a value written before secrets were enciphered is read as it stands
        EXPECT_EQ(Edit(f, "TOKEN")->text(), "token-antigo");
        EXPECT_EQ(Edit(f, "CODIGO_ATIVACAO")->text(), "12345678");
        EXPECT_EQ(Edit(f, "PROXY_SENHA")->text(), "proxy!");
        EXPECT_EQ(Edit(f, "CHAVE_ACESSO_MFE")->text(), "ABCD1234"); // hexadecimal, yet typed
        // Only two values are typed. The other four keep what was loaded, so the checks on them
        // below show that a secret nobody touched survives being read and saved again.
        Digita(Edit(f, "EMAILSENHA"), "nova-senha");
        Digita(Edit(f, "MFE_CHAVE_ACESSO"), "9E41B7A6-TESTE");
        f.btnGravar->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    const QString email = Sql("SELECT EMAILSENHA FROM VENDAS_PARAMETROS").toString();
    // Deciphering to the right text is not enough by itself, since plain values are accepted on
    // reading too; the inequality shows that the column really holds something else than the
    // password.
    EXPECT_NE(email, "nova-senha");
    EXPECT_EQ(Decifra(email), "nova-senha");
    EXPECT_EQ(Decifra(Sql("SELECT TOKEN FROM VENDAS_PARAMETROS").toString()), "token-antigo");
    EXPECT_EQ(Decifra(Sql("SELECT CODIGO_ATIVACAO FROM VENDAS_PARAMETROS").toString()), "12345678");
    EXPECT_EQ(Decifra(Sql("SELECT PROXY_SENHA FROM VENDAS_PARAMETROS").toString()), "proxy!");
    EXPECT_EQ(Decifra(Sql("SELECT CHAVE_ACESSO_MFE FROM VENDAS_PARAMETROS").toString()), "ABCD1234");
    // the validator's test key is published, not a secret: kept as typed
    EXPECT_EQ(Sql("SELECT MFE_CHAVE_ACESSO FROM VENDAS_PARAMETROS").toString(), "9E41B7A6-TESTE");
    // the e-mail settings of the run read the plain password
    core::TEmail email2;
    // Closing the query takes away the row the screen left open, so CarregaConfigEmail cannot pick
    // the plain password up from there.
    dados->qryConfig.Close();
    dados->CarregaConfigEmail(email2);
    EXPECT_EQ(email2.Senha, "nova-senha");
}

TEST_F(ConfigFixture, ShortActivationCodeIsRefusedAndTheTypedValueGoesBack) {
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, CODIGO_ATIVACAO) VALUES (1, :A)",
         {{"A", Cifra("12345678")}});
    TfrmConfig f(core::Contexto());
    f.show();
    TZormDBEdit* e = Edit(f, "CODIGO_ATIVACAO");
    EXPECT_EQ(e->maxLength(), 32);
    // Nine characters with the spaces but only seven without them: the value is refused, so the
    // minimum of eight is counted on the trimmed text.
    e->setText(" 1234567 ");
    EXPECT_FALSE(e->Grava());
    EXPECT_TRUE(messages.script.Texts().contains(
        "Tamanho do código de ativação não pode ter menos de oito caracteres!"));
    // The refusal happens before the field is written, so the dataset still holds the code that
    // was loaded.
    EXPECT_EQ(dados->qryConfig.FieldByName("CODIGO_ATIVACAO").AsString(), "12345678");
}

TEST_F(ConfigFixture, OpenSSLPresetSetsTheThreeLibrariesAndLeavingEmptiesTheStoreSerial) {
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, TIPO_EMISSAO, CRYPTLIB, HTTPLIB, XMLSIGN, "
         "NUMEROSERIECERTFICADO, "
         "CAMINHO_CERTIFICADO) VALUES (1, 0, '0', '0', '0', 'ABC123', '/tmp/cert.pfx')");
    TfrmConfig f(core::Contexto());
    f.show();
    // The list has a single entry (see the count below), so this 1 is the value of a choice and
    // not its position. Choosing it replaces the three '0' library values seeded above.
    f.cbTipoEmissao->Escolhe(1);
    EXPECT_EQ(Lista(f, "CRYPTLIB")->currentText(), "OpenSSL"); // words, not the engines' code names
    EXPECT_EQ(Lista(f, "HTTPLIB")->currentText(), "OpenSSL");
    EXPECT_EQ(Lista(f, "XMLSIGN")->currentText(), "LibXml2");
    // The stored value is 3 although the list offers one entry: text, position and stored value of
    // these lists are three different things.
    EXPECT_EQ(dados->qryConfig.FieldByName("HTTPLIB").AsString(), "3");
    // Called directly in place of moving the focus away. It must follow the choice, since it acts
    // on the type chosen: the store serial is emptied while the file path stays.
    f.TipoEmissaoSaida();
    EXPECT_TRUE(Edit(f, "NUMEROSERIECERTFICADO")->text().isEmpty());
    EXPECT_EQ(Edit(f, "CAMINHO_CERTIFICADO")->text(), "/tmp/cert.pfx");
    // only the back-ends this build has are offered: none of another operating system's
    EXPECT_EQ(f.cbTipoEmissao->count(), 1);
    for (const char* lista : {"CRYPTLIB", "HTTPLIB", "XMLSIGN"})
        EXPECT_EQ(Lista(f, lista)->count(), 1) << lista;
}

// RegimeSaida turns the chosen regime into four SPED fields. R gives 1, 1, 1 and 9, read below as
// "1119"; P gives 2, null, 1 and 2.
TEST_F(ConfigFixture, RegimeFillsTheSpedValues) {
    TfrmConfig f(core::Contexto());
    f.show();
    data::TDataSet& s = dados->qrySped_Config;
    f.cbRegime->Escolhe("R");
    f.RegimeSaida();
    EXPECT_EQ(s.FieldByName("COD_INC_TRIB").AsString() + s.FieldByName("IND_APRO_CRED").AsString() +
                  s.FieldByName("COD_TIPO_CONT").AsString() + s.FieldByName("IND_REG_CUM").AsString(),
              "1119");
    // The second choice runs over the values left by the first, so IND_APRO_CRED has to go from 1
    // back to null. Its list then shows no selection, index -1, rather than the old entry.
    f.cbRegime->Escolhe("P");
    f.RegimeSaida();
    EXPECT_EQ(s.FieldByName("COD_INC_TRIB").AsString(), "2");
    EXPECT_TRUE(s.FieldByName("IND_APRO_CRED").IsNull());
    EXPECT_EQ(Lista(f, "IND_APRO_CRED")->currentIndex(), -1);
    EXPECT_EQ(s.FieldByName("IND_REG_CUM").AsString(), "2");
    EXPECT_EQ(Lista(f, "IND_REG_CUM")->currentText(), "COMPETÊNCIA");
    f.btnGravar->click();
    // IND_APRO_CRED is left out of the concatenation on purpose of the SQL rule that a null would
    // blank the whole text. P, 2, 1 and 2 make "P212".
    EXPECT_EQ(
        Sql("SELECT COD_REGIME_TRIBUTARIO || COD_INC_TRIB || COD_TIPO_CONT || IND_REG_CUM FROM SPED_CONFIG")
            .toString(),
        "P212");
}

TEST_F(ConfigFixture, F10SavesF2DoesNothingEscAsksFirst) {
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, EMAILHOST) VALUES (1, 'smtp.antigo')");
    {
        TfrmConfig f(core::Contexto());
        f.show();
        Digita(Edit(f, "EMAILHOST"), "smtp.novo");
        Tecla(Edit(f, "EMAILHOST"), Qt::Key_F2);
        // 0 is both the initial result of a dialog and QDialog::Rejected, so this only rules out
        // an accepted save; the SQL line after it shows that nothing was written.
        EXPECT_EQ(f.result(), 0);
        EXPECT_EQ(Sql("SELECT EMAILHOST FROM VENDAS_PARAMETROS").toString(), "smtp.antigo");
        // The answer is queued before the key because the question is asked and answered while the
        // key is being handled. Escape is tried from the page control first and from an edit
        // afterwards.
        messages.script.answers = {ui::TModalResult::mrNo};
        Tecla(f.PageControl1, Qt::Key_Escape);
        EXPECT_EQ(messages.script.shown.back().text, "Tem Certeza de que deseja sair da tela?");
        EXPECT_EQ(messages.script.shown.back().caption, "Confirmação");
        EXPECT_TRUE(f.isVisible());
        messages.script.answers = {ui::TModalResult::mrYes};
        Tecla(Edit(f, "EMAILHOST"), Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(Sql("SELECT EMAILHOST FROM VENDAS_PARAMETROS").toString(), "smtp.antigo");
    }
    {
        // This screen shares `dados` with the one just closed, so an abandoned edit would still be
        // in the open row unless opening the screen reads the row afresh.
        TfrmConfig f(core::Contexto());
        f.show();
        EXPECT_EQ(Edit(f, "EMAILHOST")->text(), "smtp.antigo"); // reopening dropped what was typed
        Digita(Edit(f, "EMAILHOST"), "smtp.novo");
        Tecla(Edit(f, "EMAILHOST"), Qt::Key_F10);
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Sql("SELECT EMAILHOST FROM VENDAS_PARAMETROS").toString(), "smtp.novo");
}

// The expected expiry is worked out apart from the screen, by loading the same PKCS#12 file
// through TDFeSSL. Library, file and password are set before CarregarCertificado, and the date is
// read only after it.
TEST_F(ConfigFixture, CertificateTestShowsTheExpiryAndAFailureKeepsTheRowSaved) {
    const QString arquivo = db.Folder() + "/empresa.pfx";
    test::GravarArquivo(arquivo, fiscal::teste::Pki().cliente.Pkcs12("senha123"));
    fiscal::TDFeSSL esperado;
    esperado.SetSSLCryptLib(fiscal::cryOpenSSL);
    esperado.SetArquivoPFX(arquivo);
    esperado.SetSenha("senha123");
    esperado.CarregarCertificado();
    const QString validade = esperado.CertDataVenc().toString("dd/MM/yyyy");

    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA) VALUES (1)");
    TfrmConfig f(core::Contexto());
    f.show();
    f.cbTipoEmissao->Escolhe(1);
    Digita(Edit(f, "CAMINHO_CERTIFICADO"), arquivo);
    Digita(Edit(f, "SENHACERTIFICADO"), "senha123");
    f.btnVerificarValidade->click();
    EXPECT_EQ(messages.script.shown.back().text, QString::fromUtf8("Válido até ") + validade)
        << messages.script.Texts().join("|").toStdString();
    // The screen is still open and no save key was pressed, so the validity button itself writes
    // the row. The edit must go on showing the plain password and the dataset must stay in edit
    // state.
    EXPECT_EQ(Decifra(Sql("SELECT SENHACERTIFICADO FROM VENDAS_PARAMETROS").toString()), "senha123");
    EXPECT_EQ(Edit(f, "SENHACERTIFICADO")->text(), "senha123");
    EXPECT_EQ(dados->qryConfig.State(), data::TDataSetState::dsEdit);

    // With a wrong password the certificate cannot be loaded, yet the SQL below reads "errada"
    // back: the failure does not undo the write.
    Digita(Edit(f, "SENHACERTIFICADO"), "errada");
    f.btnVerificarValidade->click();
    EXPECT_EQ(messages.script.shown.back().icon, ui::TMsgIcon::mtError);
    EXPECT_NE(messages.script.shown.back().text, validade);
    EXPECT_EQ(Decifra(Sql("SELECT SENHACERTIFICADO FROM VENDAS_PARAMETROS").toString()), "errada");
}

TEST_F(ConfigFixture, CancelledChoicesChangeNothingAndFoldersStartWhereTheEditPoints) {
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, NUMEROSERIECERTFICADO, PATHPDF) VALUES (1, 'SERIE1', "
         "'/srv/pdf')");
    TfrmConfig f(core::Contexto());
    f.show();
    QString inicio;
    // The folder and certificate choosers are replaceable functions, so no dialog opens here. An
    // empty string stands for a cancelled choice, and the argument is the folder the chooser
    // should start in.
    f.EscolhePasta = [&](const QString& i) {
        inicio = i;
        return QString();
    };
    f.EscolheCertificado = [](fiscal::TDFeSSL&) { return QString(); };
    f.findChild<QPushButton*>("btnPATHPDF")->click();
    EXPECT_EQ(inicio, "/srv/pdf");
    EXPECT_EQ(Edit(f, "PATHPDF")->text(), "/srv/pdf");
    f.btnNumeroSerie->click();
    EXPECT_EQ(Edit(f, "NUMEROSERIECERTFICADO")->text(), "SERIE1");
    f.EscolhePasta = [](const QString&) { return QStringLiteral("/srv/novo"); };
    f.findChild<QPushButton*>("btnPATHPDF")->click();
    // The chosen folder reaches the dataset field at once, without the edit being left or the row
    // saved.
    EXPECT_EQ(dados->qryConfig.FieldByName("PATHPDF").AsString(), "/srv/novo");
}

TEST_F(ConfigFixture, AccountantEmailIsHiddenWithoutAccountantsAndPostedOnLeaving) {
    {
        TfrmConfig f(core::Contexto());
        f.show();
        EXPECT_FALSE(f.edtEmailContador->isVisible() && f.lblEmailContador->isVisible());
        // isVisible() is also false for a widget whose parent is not showing, so isHidden() is
        // what tells that the edit itself was hidden.
        EXPECT_TRUE(f.edtEmailContador->isHidden());
    }
    // FK_EMPRESA is not given, which makes this the row shared by all companies.
    Exec("INSERT INTO CONTADOR (CODIGO, NOME, EMAIL) VALUES (1, 'CONTABIL', 'velho@contabil.com')");
    TfrmConfig f(core::Contexto());
    f.show();
    EXPECT_FALSE(f.edtEmailContador->isHidden());
    EXPECT_EQ(f.edtEmailContador->text(), "velho@contabil.com");
    f.edtEmailContador->setText("a@contabil.com;b@contabil.com");
    // Leaving the edit is enough to write the address; no save key follows. The shared row is not
    // updated: a row with FK_EMPRESA filled holds the new text.
    Sai(f.edtEmailContador);
    // the company's own accountant takes it; the row of no company, shared by all, stays
    EXPECT_EQ(Sql("SELECT EMAIL FROM CONTADOR WHERE FK_EMPRESA IS NOT NULL").toString(),
              "a@contabil.com;b@contabil.com");
    EXPECT_EQ(Sql("SELECT EMAIL FROM CONTADOR WHERE CODIGO = 1").toString(), "velho@contabil.com");
    // Both rows exist now, and a newly opened screen must prefer the company's own one to the
    // shared one.
    TfrmConfig outra(core::Contexto());
    outra.show();
    EXPECT_EQ(outra.edtEmailContador->text(), "a@contabil.com;b@contabil.com");
}

TEST_F(ConfigFixture, ARefusedSaveKeepsTheScreenEditingWithPlainSecrets) {
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, EMAILSENHA) VALUES (1, :E)", {{"E", Cifra("segredo1")}});
    TfrmConfig f(core::Contexto());
    f.show();
    Digita(Edit(f, "PREFIXO_BALANCA"), "12"); // the column holds one character
    Tecla(Edit(f, "PREFIXO_BALANCA"), Qt::Key_F10);
    EXPECT_EQ(messages.script.shown.back().icon, ui::TMsgIcon::mtError);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.result(), 0);
    EXPECT_EQ(dados->qryConfig.State(), data::TDataSetState::dsEdit);
    // The secret has to be plain again after the failed post. If cipher text were left in the
    // field, the next F10 would encipher it a second time and one Decifra would not give
    // "segredo1".
    EXPECT_EQ(dados->qryConfig.FieldByName("EMAILSENHA").AsString(), "segredo1");
    Digita(Edit(f, "PREFIXO_BALANCA"), "2");
    Tecla(Edit(f, "PREFIXO_BALANCA"), Qt::Key_F10);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // enciphered once, not twice
    EXPECT_EQ(Decifra(Sql("SELECT EMAILSENHA FROM VENDAS_PARAMETROS").toString()), "segredo1");
    EXPECT_EQ(Sql("SELECT PREFIXO_BALANCA FROM VENDAS_PARAMETROS").toString(), "2");
}

// The scale tab draws the label of the chosen model from the layout the sale reads, following
// the model and the prefix as they are changed.
TEST_F(ConfigFixture, TheScaleTabDrawsTheChosenModelsLabel) {
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, MODELO_BALANCA, PREFIXO_BALANCA) VALUES (1, 1, '2')");
    TfrmConfig f(core::Contexto());
    f.show();
    auto* desenho = f.findChild<QLabel*>("lblLayoutEtiqueta");
    // findChild returns null when no child has that name, so the test stops here rather than
    // dereference it.
    ASSERT_TRUE(desenho);
    // Prefix 1, code 4, filler 2, P field 5 and check digit 1 add up to the 13 digits of an
    // EAN-13. Model 3 below spends them as 1 + 5 + 1 + 5 + 1.
    EXPECT_TRUE(desenho->text().startsWith("2 CCCC 00 PPPPP D  (EAN-13; 2: prefixo"))
        << desenho->text().toStdString();
    Lista(f, "MODELO_BALANCA")->Escolhe(3);
    EXPECT_TRUE(desenho->text().startsWith("2 CCCCC 0 VVVVV D")) << desenho->text().toStdString();
    EXPECT_TRUE(desenho->text().contains("V: valor em centavos"));
    // setText changes the edit without leaving it, so the drawing has to follow the text itself
    // and not wait for the field to be written.
    Edit(f, "PREFIXO_BALANCA")->setText("1");
    EXPECT_TRUE(desenho->text().startsWith("1 CCCCC 0 VVVVV D")) << desenho->text().toStdString();
}

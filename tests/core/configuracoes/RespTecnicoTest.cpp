/*
 * Exercises the software house screen, which edits three open rows at once: qryParametro on
 * CONFIG, qryEmpresa on EMPRESA and qryTerminal on VENDAS_TERMINAIS. Tests usually fill a complete
 * set of values, spoil or change one, save with F5 or the button, and then compare the datasets
 * with fresh SQL. A refused save must leave the tables untouched and the rows in edit state, so
 * that the same screen can be corrected and saved. The datasets outlive the screen, so what one
 * screen leaves in them is seen by the next.
 */
#include "ConfigFixture.h"

#include "core/screens/configuracoes/FrmRespTecnico.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTcpServer>
#include <QTest>

using namespace qelt;
using core::TDBLista;
using core::TfrmRespTecnico;
using core::TZormDBEdit;

class RespTecnicoFixture : public ConfigFixture {
protected:
    // The base SetUp comes first, as the terminal query needs the fixture's state. The name
    // parameter is set before Open, so the query looks for the row of this computer.
    void SetUp() override {
        ConfigFixture::SetUp();
        dados->qryTerminal.ParamByName("NOME").SetAsString(dados->Getcomputer());
        dados->qryTerminal.Open();
    }
    static TZormDBEdit* Edit(TfrmRespTecnico& f, const char* coluna) {
        return f.Vinculos.Controle<TZormDBEdit>(coluna);
    }
    // Types a set of values that passes validation, for the tests to spoil one at a time. The CNPJ
    // has correct check digits, so it does not raise a message of its own.
    static void PreencheValida(TfrmRespTecnico& f) {
        const std::pair<const char*, const char*> valores[] = {{"TITULO_SISTEMA", "Qelt ERP"},
                                                               {"SUB_TITULO_SISTEMA", "Gestão"},
                                                               {"EMPRESA", "Instaladora Ltda"},
                                                               {"CNPJ", "11222333000181"},
                                                               {"EMAIL_SUPORTE", "suporte@instaladora.com"},
                                                               {"FONE1", "9133334444"},
                                                               {"CONTATO", "Rita"}};
        for (const auto& [coluna, valor] : valores)
            Digita(Edit(f, coluna), QString::fromUtf8(valor));
    }
};

TEST_F(RespTecnicoFixture, RequiredValuesInOrderEachWithItsMessage) {
    const std::pair<const char*, const char*> casos[] = {
        {"TITULO_SISTEMA", "Informe o Título do Sistema!"},
        {"SUB_TITULO_SISTEMA", "Informe o Sub Título do Sistema!"},
        {"EMPRESA", "Informe o nome da SoftHouse!"},
        {"CNPJ", "Informe o CNPJ da SoftHouse!"},
        {"EMAIL_SUPORTE", "Informe o Email da SoftHouse!"},
        {"FONE1", "Informe o Fone da SoftHouse!"},
        {"CONTATO", "Informe o Contato da SoftHouse!"}};
    for (const auto& [coluna, mensagem] : casos) {
        TfrmRespTecnico f;
        f.show();
        PreencheValida(f);
        // Spaces alone count as a missing value. The other required values are filled, so the
        // message can only be about this column.
        Digita(Edit(f, coluna), "  ");
        Tecla(Edit(f, "SITE"), Qt::Key_F5);
        EXPECT_EQ(messages.script.shown.back().text, QString::fromUtf8(mensagem)) << coluna;
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(Sql("SELECT TITULO_SISTEMA FROM CONFIG").isNull());
        EXPECT_EQ(dados->qryParametro.State(), data::TDataSetState::dsEdit);
        // Grava first hands the controls' text to the row, then Cancel drops the row's edits.
        // Nothing typed in this case is left in the shared dataset when the next one builds its
        // screen.
        f.Vinculos.Grava();
        dados->qryParametro.Cancel();
    }
}

TEST_F(RespTecnicoFixture, CnpjLengthAndCheckDigits) {
    TfrmRespTecnico f;
    f.show();
    PreencheValida(f);
    // Thirteen digits, one short, so the length check answers. The next value has fourteen and
    // passes it, but ends in 2 where the check digit is 1: the weighted sum is 120, 120 mod 11 is
    // 10, and 11 - 10 = 1.
    Digita(Edit(f, "CNPJ"), "1122233300018");
    f.btnGravar->click();
    EXPECT_EQ(messages.script.shown.back().text, "Tamanho do CPF/CNPJ Inválido!");
    Digita(Edit(f, "CNPJ"), "11222333000182");
    f.btnGravar->click();
    EXPECT_FALSE(messages.script.shown.back().text.isEmpty());
    EXPECT_NE(messages.script.shown.back().text, "Tamanho do CPF/CNPJ Inválido!");
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(Sql("SELECT CNPJ FROM CONFIG").isNull());
    // the edit takes digits only
    QLineEdit* cnpj = Edit(f, "CNPJ");
    cnpj->clear();
    // Typed key by key because setText() bypasses a validator. The dot and the letter are dropped
    // and "123" remains.
    QTest::keyClicks(cnpj, "12.a3");
    EXPECT_EQ(cnpj->text(), "123");
}

TEST_F(RespTecnicoFixture, SavesTheThreeRowsAndCiphersTheSalesAppLogin) {
    Exec("UPDATE CONFIG SET SENHA_APP = 'senha-antiga'"); // stored before it was enciphered
    // The fixture's row was already open when the SQL changed the table, so it has to be read
    // again for the screen to see the old password.
    dados->qryParametro.Refresh();
    {
        TfrmRespTecnico f;
        f.show();
        EXPECT_EQ(f.windowTitle(), "Configuração da SoftHouse");
        EXPECT_EQ(f.edtSenha->text(), "senha-antiga");
        EXPECT_EQ(f.edtSenha->echoMode(), QLineEdit::Password);
        EXPECT_GT(f.cbEstilo->count(), 0);
        PreencheValida(f);
        f.edtServidor->setText("10.0.0.5");
        f.edtFTP->setText("https://downloads.instaladora.com/kolvemarte.zip");
        f.edtDatabase->setText("vendas");
        f.edtUsuario->setText("app");
        f.edtSenha->setText("s3gr3d0");
        f.Vinculos.Controle<TDBLista>("AUTOPECAS")->Escolhe(QStringLiteral("Restaurante/Lanchonete"));
        f.Vinculos.Controle<QCheckBox>("ENCARTE")->setChecked(true);
        f.Vinculos.Controle<QCheckBox>("HOSPEDAGEM")->setChecked(true);
        f.Vinculos.Controle<QCheckBox>("BLOQUEAR_PERSONALIZACAO")->setChecked(true);
        Tecla(f.edtSenha, Qt::Key_F5);
        EXPECT_EQ(messages.script.shown.back().text,
                  "Dados gravado com sucesso! Reinicie o sistema para aplicar as configurações.");
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    // The joined text also shows how a checked box is stored: BLOQUEAR_PERSONALIZACAO contributes
    // the final "S".
    EXPECT_EQ(Sql("SELECT TITULO_SISTEMA || '|' || CNPJ || '|' || CONTATO || '|' || SERVIDOR_APP || '|' || "
                  "BLOQUEAR_PERSONALIZACAO FROM CONFIG")
                  .toString(),
              "Qelt ERP|11222333000181|Rita|10.0.0.5|S");
    EXPECT_EQ(Sql("SELECT FTP_SERVIDOR FROM CONFIG").toString(),
              "https://downloads.instaladora.com/kolvemarte.zip");
    // The three login columns must differ from what was typed and still decipher to it. The server
    // address is compared as plain text above.
    for (const auto& [coluna, plano] : {std::pair{"DATABASE_APP", "vendas"}, std::pair{"USUARIO_APP", "app"},
                                        std::pair{"SENHA_APP", "s3gr3d0"}}) {
        const QString armazenado =
            Sql(QStringLiteral("SELECT %1 FROM CONFIG").arg(QLatin1String(coluna))).toString();
        EXPECT_NE(armazenado, QLatin1String(plano));
        EXPECT_EQ(Decifra(armazenado), QLatin1String(plano));
    }
    // AUTOPECAS takes the text of the chosen entry, and the "S" joined to its end is ENCARTE.
    EXPECT_EQ(Sql("SELECT AUTOPECAS || ENCARTE FROM EMPRESA").toString(), "Restaurante/LanchoneteS");
    EXPECT_EQ(Sql("SELECT HOSPEDAGEM FROM VENDAS_TERMINAIS WHERE NOME = :N", {{"N", dados->Getcomputer()}})
                  .toString(),
              "S");
}

TEST_F(RespTecnicoFixture, AFailedPostWritesNoneOfTheRowsAndKeepsTheScreenEditing) {
    TfrmRespTecnico f;
    f.show();
    PreencheValida(f);
    f.Vinculos.Controle<QCheckBox>("ENCARTE")->setChecked(true);
    // a value the terminal row's column cannot hold
    dados->qryTerminal.FieldByName("SERIE").SetAsString("123456");
    // The terminal row cannot be posted, so the other two must not be stored either, even if their
    // own posts went through: both SQL checks have to find null.
    f.btnGravar->click();
    EXPECT_EQ(messages.script.shown.back().icon, ui::TMsgIcon::mtError);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(Sql("SELECT TITULO_SISTEMA FROM CONFIG").isNull());
    EXPECT_TRUE(Sql("SELECT ENCARTE FROM EMPRESA").isNull());
    // All three rows must be back in edit state with their values kept, otherwise the second click
    // would have nothing to save.
    for (data::TQuery* q : {&dados->qryParametro, &dados->qryEmpresa, &dados->qryTerminal})
        EXPECT_EQ(q->State(), data::TDataSetState::dsEdit);
    EXPECT_EQ(dados->qryParametro.FieldByName("TITULO_SISTEMA").AsString(), "Qelt ERP");
    // corrected, the same screen saves all three
    dados->qryTerminal.FieldByName("SERIE").SetAsString("1");
    f.btnGravar->click();
    EXPECT_EQ(f.result(), QDialog::Accepted) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(Sql("SELECT TITULO_SISTEMA FROM CONFIG").toString(), "Qelt ERP");
    EXPECT_EQ(Sql("SELECT ENCARTE FROM EMPRESA").toString(), "S");
}

TEST_F(RespTecnicoFixture, CancelAsksAndDropsTheEdits) {
    TfrmRespTecnico f;
    f.show();
    Digita(Edit(f, "TITULO_SISTEMA"), "Outro Titulo");
    messages.script.answers = {ui::TModalResult::mrNo};
    Tecla(Edit(f, "TITULO_SISTEMA"), Qt::Key_Escape);
    EXPECT_EQ(messages.script.shown.back().text, "Tem Certeza de que deseja sair?");
    EXPECT_TRUE(f.isVisible());
    // The same question guards both ways out: Escape was answered with no, the button is answered
    // with yes.
    messages.script.answers = {ui::TModalResult::mrYes};
    f.btnCancelar->click();
    EXPECT_FALSE(f.isVisible());
    // The edit is dropped from the shared dataset as well, not only from the screen, and the row
    // is back in browse state.
    EXPECT_EQ(dados->qryParametro.State(), data::TDataSetState::dsBrowse);
    EXPECT_TRUE(dados->qryParametro.FieldByName("TITULO_SISTEMA").IsNull());
    EXPECT_TRUE(Sql("SELECT TITULO_SISTEMA FROM CONFIG").isNull());
}

TEST_F(RespTecnicoFixture, SalesAppTestUsesTheValuesOnScreen) {
    quint16 porta = 0;
    {
        // listen() without a port number lets the system pick a free one. The socket closes with
        // the block, so a connection to that port fails on this machine without waiting for a
        // remote host.
        QTcpServer s; // a loopback port with nobody listening once it closes
        ASSERT_TRUE(s.listen(QHostAddress::LocalHost));
        porta = s.serverPort();
    }
    TfrmRespTecnico f;
    f.show();
    // Nothing is saved before the button is clicked, so the connection attempt has to use the text
    // in the edits.
    f.edtServidor->setText(QStringLiteral("127.0.0.1:%1").arg(porta));
    f.edtDatabase->setText("vendas");
    f.edtUsuario->setText("app");
    f.btnTestar->click();
    // back() on an empty list is undefined, so the test stops here if no message came.
    ASSERT_FALSE(messages.script.shown.empty());
    EXPECT_EQ(messages.script.shown.back().icon, ui::TMsgIcon::mtError);
    EXPECT_NE(messages.script.shown.back().text, "Conexão Servidor Força de Vendas ok!");
}

TEST_F(RespTecnicoFixture, StyleAppliesAtOnce) {
    TfrmRespTecnico f;
    f.show();
    // MatchFixedString ignores case, so the spelling of the style's name in the list does not
    // matter.
    const int i = f.cbEstilo->findText("Fusion", Qt::MatchFixedString);
    ASSERT_GE(i, 0);
    f.cbEstilo->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, so the user's choice is signalled by hand. The
    // style of the whole application must change at once, with no save in between.
    emit f.cbEstilo->activated(i);
    EXPECT_EQ(QApplication::style()->name().toLower(), "fusion");
}

// The batch promotion screen sends what is ticked and typed to the WhatsApp queue.
#include "PrincipalFixture.h"

#include "mainwindow/FrmPromocao.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace qelt;

namespace {

class Promocao : public PrincipalFixture {};

TEST_F(Promocao, SendsTheTickedRangesAndReportsAnEmptyOne) {
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CLI, WHATSAPP, IE, ENDERECO, NUMERO, BAIRRO) VALUES (60, 'ANA', "
         "'S', "
         "'91987654321', '', '', '', '')");
    mainwindow::TfrmPromocao tela;
    EXPECT_EQ(tela.windowTitle(), QString::fromUtf8("Módulo de Promoção"));
    EXPECT_TRUE(tela.chkGrupo[0]->isChecked());
    EXPECT_FALSE(tela.chkGrupo[1]->isChecked());
    EXPECT_EQ(tela.chkGrupo[5]->text(), "Grupo 06");
    // before anything is sent the screen says the channel and whom the ticked groups reach
    EXPECT_TRUE(tela.lblCanal->text().startsWith("Envio por WhatsApp"))
        << tela.lblCanal->text().toStdString();
    const auto destinatarios = [](int clientes, int validos) {
        return QString::fromUtf8("Destinatários: %1 cliente(s) nos grupos marcados, %2 com WhatsApp válido.")
            .arg(clientes)
            .arg(validos);
    };
    EXPECT_EQ(tela.lblDestinatarios->text(), destinatarios(0, 0)); // ANA (60) is in group 02

    // group 01 holds nobody: an error and nothing queued
    tela.btnEnviar->click();
    EXPECT_EQ(messages.script.Texts(),
              QStringList{QString::fromUtf8("Nenhum cliente nos grupos marcados: nada foi enviado.")});
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM MENSAGEM_ZAP").toInt(), 0);

    // group 03 holds a customer whose number cannot take a message: no success said
    Exec(
        "INSERT INTO PESSOA (CODIGO, RAZAO, CLI, WHATSAPP, IE, ENDERECO, NUMERO, BAIRRO) VALUES (120, 'BIA', "
        "'S', '9198765', '', '', '', '')");
    messages.script.shown.clear();
    tela.chkGrupo[0]->setChecked(false);
    tela.chkGrupo[2]->setChecked(true);
    EXPECT_EQ(tela.lblDestinatarios->text(), destinatarios(1, 0)); // BIA's number is too short
    tela.btnEnviar->click();
    EXPECT_EQ(messages.script.Texts(),
              QStringList{QString::fromUtf8("Nada foi enviado: nenhum cliente dos grupos "
                                            "marcados tem um número de WhatsApp válido.")});
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM MENSAGEM_ZAP").toInt(), 0);
    tela.chkGrupo[2]->setChecked(false);

    messages.script.shown.clear();
    tela.chkGrupo[1]->setChecked(true);
    EXPECT_EQ(tela.lblDestinatarios->text(), destinatarios(1, 1));
    tela.Memo1->setPlainText("Queima de estoque");
    tela.EscolheImagem("/nao/existe.png");
    EXPECT_EQ(tela.edtCaminho->text(), "/nao/existe.png");
    tela.btnEnviar->click();
    // the channel and the count are named; a success only for what the queue took
    EXPECT_EQ(
        messages.script.Texts(),
        QStringList{QString::fromUtf8("Mensagem posta na fila do WhatsApp para 1 cliente(s); o programa de "
                                      "envio de WhatsApp a entrega quando estiver aberto e com rede.")});
    EXPECT_EQ(Sql("SELECT FONE || '|' || ANEXO FROM MENSAGEM_ZAP").toString(),
              "5591987654321@c.us|/nao/existe.png");
    EXPECT_EQ(Sql("SELECT MENSAGEM_PADRAO FROM MENSAGEM_ZAP").toString(), "Queima de estoque");
}

} // namespace

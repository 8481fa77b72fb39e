// "Enviar Sped": the company's SPED file mailed to its accountant through a loopback SMTP server,
// and the refusals when there is no one to mail it to.
#include "PrincipalFixture.h"

#include "nfe/screens/FrmEmail.h"
#include "platform/net/LerEmailPython.h"
#include "platform/net/ServidorSmtpTeste.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

using namespace qelt;

namespace {

// Each test starts signed in, with company 1's mail account pointing at a local SMTP server that
// keeps what it receives. The tests then use the menu command and look at the form, the messages
// and the received mail.
class EnviaSped : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        CriaUsuario(1, "ANA");
        // Set before Abre(), because the sign-in is where a user's rights are applied.
        Exec("UPDATE USUARIOS SET SUPERVISOR = 'S' WHERE CODIGO = 1");
        // SSL and TLS are off, so the mail goes over a plain connection to the port the test
        // server reports. The password is stored in the encrypted form made by Crypt().
        Exec(
            "UPDATE OR INSERT INTO VENDAS_PARAMETROS (EMPRESA, EMAILHOST, EMAILPORTA, EMAILUSER, EMAILSENHA, "
            "EMAILSSL, EMAILTLS) VALUES (1, '127.0.0.1', :P, 'loja@exemplo.com.br', :S, 'N', 'N') MATCHING "
            "(EMPRESA)",
            {{"P", smtp.Porta()}, {"S", dados->Crypt("C", "senha-do-correio")}});
        Abre();
    }
    // Constructed with the fixture, hence before SetUp() asks it for its port.
    test::TServidorSmtpTeste smtp;
};

TEST_F(EnviaSped, MailsTheNewestSpedFileToTheCompanysAccountant) {
    // Another company's accountant with the lower code, so taking the first row instead of
    // filtering by FK_EMPRESA would mail the wrong person.
    Exec("INSERT INTO CONTADOR (CODIGO, NOME, EMAIL, FK_EMPRESA) VALUES (1, 'OUTRA', 'outra@x.com', 2)");
    // The blanks and capitals are deliberate: the form must show the address trimmed and in lower
    // case.
    Exec("INSERT INTO CONTADOR (CODIGO, NOME, EMAIL, FK_EMPRESA) VALUES (2, 'ESCRITORIO', "
         "' Contabil@Exemplo.COM ', 1)");
    QDir().mkpath(db.Folder() + "/Sped");
    const QString antigo = db.Folder() + "/Sped/12345678000190_SPF_22026.txt";
    // Named by the company's CNPJ digits, the kind, then month and year with no leading zero, so
    // 32026 is read as 03/2026.
    const QString novo = db.Folder() + "/Sped/12345678000190_SPC_32026.txt";
    const QString deOutra = db.Folder() + "/Sped/99999999000191_SPF_42026.txt";
    for (const QString& f : {antigo, novo, deOutra}) {
        QFile a(f);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        // The last 24 characters of the path differ from file to file, here
        // "5678000190_SPC_32026.txt" against "5678000190_SPF_22026.txt", so the content tells
        // which one was attached.
        a.write("|0000|" + f.toUtf8().right(24) + "|\r\n");
        a.close();
    }
    // the newest file of the company is the one offered, whatever other companies wrote after it
    for (const auto& [f, dias] : {std::pair{antigo, -2}, std::pair{novo, -1}}) {
        QFile a(f);
        // setFileTime() needs an open file, and ReadWrite keeps the content that WriteOnly would
        // truncate.
        ASSERT_TRUE(a.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            a.setFileTime(QDateTime::currentDateTime().addDays(dias), QFileDevice::FileModificationTime));
    }

    // the newest file is the EFD Contribuições of March 2026 (_SPC_32026)
    const QString subject = QString::fromUtf8("SPED CONTRIBUIÇÕES 03/2026");
    bool aberta = false;
    ui::SetModalHandler([&](QDialog& d) {
        auto* f = qobject_cast<nfe::TFrmEmail*>(&d);
        // Another dialog is just closed; `aberta` then stays false and the test stops after the
        // menu click.
        if (!f) return 0;
        aberta = true;
        f->show(); // as exec() would: the mail account is read when it shows
        EXPECT_EQ(f->vNome, "LOJA");
        EXPECT_EQ(f->vTipo, "SPED");
        EXPECT_TRUE(f->AnexaArquivo);
        EXPECT_FALSE(f->eNotaFiscal);
        EXPECT_EQ(f->edtEmail->text(), "contabil@exemplo.com");
        EXPECT_EQ(f->EdtAssunto->text(), subject);
        EXPECT_EQ(f->edtMensagem->text(), "SEGUE EM ANEXO O " + subject + ".");
        EXPECT_EQ(f->LstAnexo->count(), 1);
        // A failed EXPECT does not stop the handler, and item(0) is null on an empty list.
        if (f->LstAnexo->count() > 0) EXPECT_EQ(f->LstAnexo->item(0)->text(), novo);
        f->btnEnviar->click();
        return f->result();
    });
    principal->ClicaMenu("MnEnviarSped");
    ASSERT_TRUE(aberta) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(dados->aMenu, "MnEnviarSped");
    EXPECT_EQ(messages.script.Texts().last(), "E-mail Enviado com Sucesso!");
    ASSERT_EQ(smtp.Mails().size(), 1);
    EXPECT_EQ(smtp.Mails()[0].para, QList<QByteArray>{"<contabil@exemplo.com>"});
    QTemporaryDir anexos;
    // Decodes the raw mail and saves its attachments in the temporary folder, where the file is
    // then opened under the name the mail itself gave it.
    const QJsonObject lido = test::LerEmailPython(smtp.Mails()[0].dados, anexos.path());
    EXPECT_EQ(lido.value("subject").toString(), subject);
    const QJsonArray arquivos = lido.value("anexos").toArray();
    ASSERT_EQ(arquivos.size(), 1);
    QFile anexo(anexos.filePath(arquivos[0].toObject().value("nome").toString()));
    ASSERT_TRUE(anexo.open(QIODevice::ReadOnly))
        << arquivos[0].toObject().value("nome").toString().toStdString();
    EXPECT_EQ(anexo.readAll(), "|0000|" + novo.toUtf8().right(24) + "|\r\n");
}

TEST_F(EnviaSped, NoAccountantOrNoAddressIsSaidAndNothingOpens) {
    int abertas = 0;
    // Counts the dialog, then yields 0 through the comma operator.
    ui::SetModalHandler([&](QDialog&) { return ++abertas, 0; });
    principal->ClicaMenu("MnEnviarSped");
    EXPECT_EQ(
        messages.script.Texts().last(),
        QString::fromUtf8("A empresa não tem contador cadastrado: cadastre-o em Fiscal > Contador, com o "
                          "seu e-mail."));
    // An address made of one blank has to count as missing, with a message that names the
    // accountant.
    Exec("INSERT INTO CONTADOR (CODIGO, NOME, EMAIL, FK_EMPRESA) VALUES (1, 'ESCRITORIO', ' ', 1)");
    principal->ClicaMenu("MnEnviarSped");
    EXPECT_EQ(messages.script.Texts().last(),
              QString::fromUtf8(
                  "O contador ESCRITORIO não tem e-mail cadastrado: informe-o em Fiscal > Contador."));
    EXPECT_EQ(abertas, 0);
    EXPECT_TRUE(smtp.Mails().isEmpty());
}

} // namespace

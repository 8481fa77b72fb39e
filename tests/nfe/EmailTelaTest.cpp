// "Enviar Email" offscreen against a loopback SMTP server: plain files, an NF-e with its XML
// and PDF, a CT-e through a stand-in component, refusals and failures; every message read
// back with Python's email package.
#include "ImpressaoNFeFixture.h"
#include "dados/Dados.h"

#include "dfe/screens/FrmStatus.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "nfe/screens/CadNFe2.h"
#include "nfe/screens/FrmEmail.h"
#include "platform/net/ServidorSmtpTeste.h"
#include "support/QtPrinters.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

using namespace qelt;
using test::ImpressaoNFeTela;

namespace {

// Stands in for the CT-e component until the CT-e list plugs its own in: a plain mail with
// the document's XML, through the dialog's mail component.
class TCTeFalso : public nfe::TDocumentoEmail {
public:
    explicit TCTeFalso(net::TVizeMail& mail) : mail_(mail) {}
    // The call is recorded before anything is sent, as one string of recipient, subject and body
    // lines, so a test can check both the number of calls and the exact arguments. The message
    // then goes out through the caller's mail component and reaches the loopback server like the
    // others.
    void EnviarEmail(const QString& para, const QString& assunto, const QStringList& mensagem) override {
        chamadas << para + u'|' + assunto + u'|' + mensagem.join(u'/');
        mail_.Clear();
        mail_.AddAddress(para);
        mail_.Subject = assunto;
        mail_.Body = mensagem;
        mail_.AddAttachment(QByteArray("<cteProc/>"),
                            QStringLiteral("15260311222333000181570010000000011000000015-cte.xml"));
        mail_.Send();
    }
    QStringList chamadas;

private:
    // Borrowed from the dialog that owns the mail component, so that dialog must outlive this
    // object.
    net::TVizeMail& mail_;
};

class EmailTela : public ImpressaoNFeTela {
protected:
    void SetUp() override {
        ImpressaoNFeTela::SetUp();
        // This is an UPDATE, so it needs the settings row of company 1 to exist once the base
        // SetUp has run. The port is bound as a parameter because the server supplies it at run
        // time. The password is stored through Crypt, and the plain mail test expects the server
        // to receive the clear text again.
        Exec("UPDATE VENDAS_PARAMETROS SET EMAILHOST = '127.0.0.1', EMAILPORTA = :P, EMAILUSER = "
             "'Envio@Exemplo.com.br', EMAILSENHA = :S, EMAILSSL = 'N', EMAILTLS = 'N' WHERE EMPRESA = 1",
             {{"P", smtp.Porta()}, {"S", dados->Crypt("C", "senha-do-correio")}});
    }
    // Fills the fields that the dialog checks before sending. The name set here is not what opens
    // the message: the body read back below begins with "Enviado P/ LOJA LTDA".
    void Preenche(nfe::TFrmEmail& f, const QString& para, const QString& assunto, const QString& mensagem) {
        f.vNome = QStringLiteral("LOJA");
        f.edtEmail->setText(para);
        f.EdtAssunto->setText(assunto);
        f.edtMensagem->setText(mensagem);
    }
    // Saves the raw message to its own file and returns the parsed lines, which begin with
    // SUBJECT, BODY or ANEXO. The index is not checked here, so callers first assert how many
    // mails arrived.
    QStringList Leitura(int i) {
        return test::LeituraEmail(smtp.Mails()[i].dados, pasta.filePath(QString("m%1.eml").arg(i)));
    }

    // Being a member, the server is built before SetUp runs, which is why its port is already
    // known there.
    test::TServidorSmtpTeste smtp;
};

TEST_F(EmailTela, CamposObrigatoriosNaOrdemENadaSemModo) {
    nfe::TFrmEmail f;
    f.AnexaArquivo = true;
    f.show();
    struct Caso {
        const char *para, *assunto, *mensagem, *aviso, *foco;
    };
    // Each case fills one field more than the case before it, so the expected warning moves on by
    // one. The first case leaves all three blank and still expects a single warning, which means
    // checking stops at the first failure. The blanks made of spaces show that whitespace does not
    // count as content.
    for (const Caso& k : {Caso{" ", "", "", "Informe o Email!", "edtEmail"},
                          Caso{"a@b.com", "  ", "", "Informe o Assunto!", "EdtAssunto"},
                          Caso{"a@b.com", "X", " ", "Informe a Mensagem!", "edtMensagem"}}) {
        Preenche(f, k.para, k.assunto, k.mensagem);
        messages.script.shown.clear();
        QTest::keyClick(&f, Qt::Key_F5);
        EXPECT_EQ(messages.script.Texts().join("|"), k.aviso);
        // Without a focused widget this compares an empty name, so the check fails with a message
        // instead of dereferencing null.
        EXPECT_EQ(f.focusWidget() ? f.focusWidget()->objectName() : QString(), k.foco);
    }
    // no mode: nothing goes and nothing claims to have gone
    f.AnexaArquivo = false;
    // All three fields are valid now, so the mandatory checks cannot be what holds the mail back.
    Preenche(f, "A@B.com", "X", "Y");
    messages.script.shown.clear();
    f.btnEnviar->click();
    EXPECT_FALSE(messages.script.Texts().join("|").contains("Sucesso"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(smtp.Mails().isEmpty());
    EXPECT_EQ(dados->Email, "");
}

TEST_F(EmailTela, EmailSimplesComOsArquivosDaLista) {
    const QString pdf = pasta.filePath("PDV.PDF");
    // The content starts with the PDF signature because the expected attachment line ends with the
    // first four characters of the file, "%PDF" here and "text" for the other one.
    test::GravarArquivo(pdf, "%PDF-1.4 pedido");
    const QString txt = pasta.filePath("outro.txt");
    test::GravarArquivo(txt, "texto");
    nfe::TFrmEmail f;
    f.vTipo = "PDV";
    f.AnexaArquivo = true;
    f.vTituloAnexo = "PDV N.42";
    f.LstAnexo->addItems({pdf, txt});
    Preenche(f, "Cliente@Exemplo.COM", "PEDIDO DE VENDA N.42", "SEGUE EM ANEXO PEDIDO DE VENDA N.42");
    f.show();
    messages.script.shown.clear();
    f.btnEnviar->click();
    EXPECT_EQ(messages.script.Texts().join("|"), "E-mail Enviado com Sucesso!");
    EXPECT_EQ(f.result(), QDialog::Accepted);
    ASSERT_EQ(smtp.Mails().size(), 1);
    EXPECT_EQ(smtp.Mails()[0].para, QList<QByteArray>{"<cliente@exemplo.com>"});
    EXPECT_EQ(smtp.Mails()[0].senha, "senha-do-correio");
    // Attachments are named after vTituloAnexo plus each file's own extension, with its case kept:
    // PDV.PDF becomes "PDV N.42.PDF" and outro.txt becomes "PDV N.42.txt". The upper-case
    // extension still gives application/pdf.
    EXPECT_EQ(Leitura(0), (QStringList{"SUBJECT PEDIDO DE VENDA N.42",
                                       "BODY Enviado P/ LOJA LTDA|SEGUE EM ANEXO PEDIDO DE VENDA N.42",
                                       "ANEXO PDV N.42.PDF application/pdf %PDF",
                                       "ANEXO PDV N.42.txt application/octet-stream text"}));
    // the progress reached its end
    EXPECT_EQ(f.ProgressBar1->value(), f.ProgressBar1->maximum());
    EXPECT_EQ(f.windowTitle(), "Enviar Email");

    // an empty list: the mail without attachments
    nfe::TFrmEmail vazio;
    vazio.AnexaArquivo = true;
    vazio.vTituloAnexo = "SPED";
    Preenche(vazio, "contador@exemplo.com", "SPED GERADO EM 032026", "SEGUE EM ANEXO SPED GERADO EM 032026");
    vazio.show();
    vazio.btnEnviar->click();
    // The server keeps the first mail, so this one is number two and is read at index 1.
    ASSERT_EQ(smtp.Mails().size(), 2);
    EXPECT_EQ(Leitura(1).filter(QRegularExpression("^ANEXO ")).size(), 0);
}

TEST_F(EmailTela, NotaFiscalComXmlEPdfDoComponente) {
    nfe::TfrmCadNFe2 nota(core::Contexto());
    const int cod = NotaAberta(nota);
    nota.btnVisualizar->click();
    nota.hide();
    // The key and the XML are read from the stored note after the preview click, and the dialog is
    // then fed from those stored values rather than from the form.
    const QString chave = Coluna(cod, "CHAVE").toString();
    nfe::TFrmEmail f;
    f.vTipo = "NFE";
    f.eNotaFiscal = true;
    f.VIZeNFe1.NotasFiscais().LoadFromString(Coluna(cod, "XML").toString());
    // The list holds the note's key here, not a file path. It adds no attachment of its own: two
    // are expected in total, the XML named after the key and the PDF.
    f.LstAnexo->addItem(chave);
    Preenche(f, "Compras@Atacado.com.br", "NFE nº201", "SEGUE EM ANEXO XML E DANFE NFE nº201");
    f.VIZeNFeDANFeRL1.PathPDF = pasta.filePath("pdf");
    f.show();
    // The kind is set before show(), and by this point the component must already be bound to the
    // matching report.
    EXPECT_EQ(f.VIZeNFe1.DANFE(), &f.VIZeNFeDANFeRL1);
    f.btnEnviar->click();
    ASSERT_EQ(smtp.Mails().size(), 1);
    EXPECT_EQ(smtp.Mails()[0].para, QList<QByteArray>{"<compras@atacado.com.br>"});
    const QStringList l = Leitura(0);
    EXPECT_EQ(l.filter(QRegularExpression("^ANEXO ")).size(), 2) << l.join("\n").toStdString();
    EXPECT_EQ(l.filter(QRegularExpression("^ANEXO " + chave + "-nfe\\.xml \\S+ <\\?xm$")).size(), 1)
        << l.join("\n").toStdString();
    EXPECT_EQ(l.filter(QRegularExpression("^ANEXO \\S+\\.pdf application/pdf %PDF$")).size(), 1)
        << l.join("\n").toStdString();
    // the shared pop-up followed the component and is hidden once it is idle
    ASSERT_NE(dmNFe->frmStatus(), nullptr);
    EXPECT_FALSE(dmNFe->frmStatus()->isVisible());

    // any other kind binds the A4 DANFCe
    nfe::TFrmEmail nfce;
    nfce.vTipo = "NFCE";
    nfce.show();
    EXPECT_EQ(nfce.VIZeNFe1.DANFE(), &nfce.VIZeNFeDANFCeFortesA41);
}

TEST_F(EmailTela, CTeFalhasEExclusaoDeAnexos) {
    nfe::TFrmEmail f;
    f.vTipo = "CTE";
    f.eCTe = true;
    Preenche(f, "Transp@Exemplo.com", "CTE nº1", "SEGUE EM ANEXO XML E DACTE CTE nº1");
    f.show();
    // no component plugged in: the failure shows and the dialog stays open
    messages.script.shown.clear();
    f.btnEnviar->click();
    // VIZeCTe1 has not been assigned yet, so the send has to end in this message instead of a call
    // through the pointer.
    EXPECT_EQ(messages.script.Texts().join("|"), "Componente VIZeCTe não associado");
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.btnEnviar->isEnabled());

    TCTeFalso cte(f.VIZeMail1.Mail);
    f.VIZeCTe1 = &cte;
    f.btnEnviar->click();
    EXPECT_EQ(cte.chamadas, QStringList{"transp@exemplo.com|CTE nº1|SEGUE EM ANEXO XML E DACTE CTE nº1"});
    // A count of one covers both clicks: the failed attempt before the component was plugged in
    // delivered nothing.
    ASSERT_EQ(smtp.Mails().size(), 1);
    EXPECT_EQ(f.result(), QDialog::Accepted);

    // a server that is not there: the reason shows, nothing claims success
    nfe::TFrmEmail falha;
    falha.AnexaArquivo = true;
    Preenche(falha, "a@b.com", "X", "Y");
    // The port changes after the dialog was built, so the expected failure also relies on the
    // settings being read no earlier than show().
    Exec("UPDATE VENDAS_PARAMETROS SET EMAILPORTA = 1 WHERE EMPRESA = 1");
    falha.show();
    messages.script.shown.clear();
    falha.btnEnviar->click();
    EXPECT_FALSE(messages.script.Texts().join("|").contains("Sucesso"));
    EXPECT_FALSE(messages.script.Texts().isEmpty());
    EXPECT_TRUE(falha.isVisible());
    EXPECT_TRUE(falha.btnEnviar->isEnabled());

    // "Adicionar Anexo" appends the chosen file; "Excluir Anexo" asks and only Yes removes
    const QString escolhido = pasta.filePath("a.pdf");
    test::GravarArquivo(escolhido, "%PDF");
    // Answers the file dialog in place of a user. Other dialogs get 0, which is QDialog::Rejected.
    // The cast to int is needed because both returns of the lambda must deduce the same type.
    ui::SetModalHandler([&](QDialog& d) {
        auto* arquivo = qobject_cast<QFileDialog*>(&d);
        if (!arquivo) return 0;
        arquivo->setDirectory(pasta.path());
        arquivo->selectFile(escolhido);
        return int(QDialog::Accepted);
    });
    falha.btnAdicionarAnexo->click();
    ASSERT_EQ(falha.LstAnexo->count(), 1);
    EXPECT_EQ(falha.LstAnexo->item(0)->text(), escolhido);
    falha.LstAnexo->clear();
    falha.LstAnexo->addItems({"a.pdf", "b.pdf", "c.pdf"});
    // Choosing the middle row makes a wrong index visible: after the removal c.pdf has to move up
    // to row 1. The row is not selected again after the No, so the selection must survive a
    // refusal.
    falha.LstAnexo->item(1)->setSelected(true);
    messages.script.answers = {ui::TModalResult::mrNo};
    falha.btnExcluirAnexo->click();
    EXPECT_EQ(falha.LstAnexo->count(), 3);
    messages.script.shown.clear();
    messages.script.answers = {ui::TModalResult::mrYes};
    falha.btnExcluirAnexo->click();
    EXPECT_EQ(messages.script.Texts().join("|"), "Deseja Excluir Anexo?");
    ASSERT_EQ(falha.LstAnexo->count(), 2);
    EXPECT_EQ(falha.LstAnexo->item(1)->text(), "c.pdf");
}

} // namespace

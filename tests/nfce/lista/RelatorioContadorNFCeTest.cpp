// The NFC-e list report (F7) previewed per tab, and the month's package for the accountant
// (F11): note files, list PDF, ZIP, refusals and the mail to a loopback SMTP server.
#include "NFCeReparoFixture.h"

#include "fiscal/core/CertificadosTeste.h"
#include "platform/ini/IniFile.h"
#include "platform/net/ServidorSmtpTeste.h"
#include "platform/ui/Dialogs.h"
#include "support/Paths.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

using namespace qelt;

namespace {

// Returns what the program wrote to its standard output, or an empty string when it does not start
// or finish within 30 seconds. The exit code is not looked at, so a failed tool shows up as
// missing text in the caller's checks.
QString SaidaNFCe(const QString& programa, const QStringList& args) {
    QProcess p;
    p.start(programa, args);
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The final "-" sends the text to standard output, where SaidaNFCe picks it up; -layout keeps the
// columns of a report row on one line.
QString TextoPdfNFCe(const QString& pdf) {
    return SaidaNFCe("pdftotext", {"-layout", pdf, "-"});
}

// The attachments' names of a mail as the server received it, in order.
QStringList AnexosNFCe(const QByteArray& mail) {
    // Captures what stands between the quotes, so names with spaces such as "NFC-e 202603.ZIP"
    // come out whole.
    static const QRegularExpression re(QStringLiteral("filename=\"([^\"]*)\""));
    QStringList r;
    for (auto it = re.globalMatch(QString::fromUtf8(mail)); it.hasNext();)
        r << it.next().captured(1);
    return r;
}

// The plain-text body, its base64 undone.
QString CorpoNFCe(const QByteArray& mail) {
    // The body starts 4 bytes after the blank line that closes the part's headers and ends before
    // the next boundary. fromBase64 skips the line breaks inside, so the wrapped text needs no
    // joining.
    const qsizetype parte = mail.indexOf("Content-Type: text/plain");
    const qsizetype inicio = mail.indexOf("\r\n\r\n", parte) + 4;
    const qsizetype fim = mail.indexOf("\r\n--", inicio);
    return QString::fromUtf8(QByteArray::fromBase64(mail.mid(inicio, fim - inicio)));
}

class RelatorioNFCe : public NFCeReparoFixture {
protected:
    void SetUp() override {
        NFCeReparoFixture::SetUp();
        // Runs after the base SetUp, which inserts product 1. The preview test looks for this 102
        // in the summary by type of taxation.
        Exec("UPDATE PRODUTO SET CSTICMS = '00', CSOSN = '102' WHERE CODIGO = 1");
    }
    // Runs F7 and returns the text of what the preview showed.
    QString Previa(nfce::TfrmNFCe& t) {
        const QString pdf = Pasta("previa.pdf");
        // A PDF left by an earlier call would pass for the new preview; without it, a preview that
        // never opens yields empty text.
        QFile::remove(pdf);
        // The handler stands in for the user in front of the dialog. Emitting paintRequested makes
        // the report draw itself on a PDF printer in place of the screen, and returning 0 closes
        // the dialog.
        ui::SetModalHandler([&pdf](QDialog& d) {
            // Another kind of dialog fails the cast and is just dismissed, leaving no PDF.
            if (auto* p = dynamic_cast<QPrintPreviewDialog*>(&d)) {
                QPrinter impressora(QPrinter::HighResolution);
                impressora.setOutputFormat(QPrinter::PdfFormat);
                impressora.setOutputFileName(pdf);
                emit p->paintRequested(&impressora);
            }
            return 0;
        });
        Tecla(t, Qt::Key_F7);
        // The first handler refers to the local pdf, so it has to be replaced before this method
        // returns.
        ui::SetModalHandler([](QDialog&) { return 0; });
        return TextoPdfNFCe(pdf);
    }
};

TEST_F(RelatorioNFCe, PreviewsTheTabsNotesWithTheTaxSummaryAfterRepairingMismatchedNotes) {
    // The same checks run with the report template folder linked in and without it, when the
    // built-in layout has to give the same texts. The rows are deleted on each pass because the
    // notes reuse codes 1 to 4.
    for (bool modelo : {true, false}) {
        SCOPED_TRACE(modelo ? "template" : "built-in");
        Exec("DELETE FROM NFCE_DETALHE");
        Exec("DELETE FROM NFCE_MASTER");
        QFile::remove(db.Folder() + "/Relatorio"); // the link alone, never what it points to
        if (modelo) QFile::link(test::SourceDir() + "/Relatorio", db.Folder() + "/Relatorio");
        Nota(1, 50, "T");
        Nota(2, 51, "T", 99); // its lines give 21: rewritten from its XML first
        Nota(3, 52, "C");
        Nota(4, 53, "I", 99); // voided: left alone
        auto t = Abre(0);
        EXPECT_EQ(t->btnRelatorio->text(), "F7\r\nRelatório");
        const QString transmitidas = Previa(*t);
        // Read after the preview: note 2 went from 99 to the 21 of its XML before printing, while
        // voided note 4 keeps its 99.
        EXPECT_EQ(Sql("SELECT TOTAL FROM NFCE_MASTER WHERE CODIGO = 2").toDouble(), 21);
        EXPECT_EQ(Sql("SELECT TOTAL FROM NFCE_MASTER WHERE CODIGO = 4").toDouble(), 99);
        const QByteArray chave = chaves[1].toLatin1(); // outlives the list below, which keeps its bytes
        // 42,00 is 21 + 21 for the two transmitted notes. It also proves that the repair came
        // before the sum, since the stored 99 would have given 120,00.
        for (const char* s : {"RELATÓRIO DE NFC-e | Detalhado", "TRANSMITIDO", "50", "51", chave.constData(),
                              "TIPO DE TRIBUTAÇÃO", "102", "Total Transmitido -->", "42,00"})
            EXPECT_TRUE(transmitidas.contains(QString::fromUtf8(s))) << s << "\n"
                                                                     << transmitidas.toStdString();
        EXPECT_FALSE(transmitidas.contains("RESUMIDO")) << transmitidas.toStdString();
        EXPECT_FALSE(transmitidas.contains("CANCELADO"));

        // another tab: its notes, and no transmitted amounts in the summary
        t->TabSet1->setCurrentIndex(5);
        t->AguardaBuscas();
        const QString canceladas = Previa(*t);
        EXPECT_TRUE(canceladas.contains("CANCELADO")) << canceladas.toStdString();
        EXPECT_TRUE(canceladas.contains(chaves[3])) << canceladas.toStdString();
        EXPECT_FALSE(canceladas.contains(chaves[1]));
        EXPECT_FALSE(canceladas.contains("42,00"));
        EXPECT_TRUE(t->btnRelatorio->isEnabled());
        EXPECT_TRUE(messages.script.Texts().isEmpty()) << messages.script.Texts().join('|').toStdString();
    }
}

TEST_F(RelatorioNFCe, AnInvalidPeriodStopsTheReportWithTheDateError) {
    Nota(1, 50, "T");
    auto t = Abre(0);
    // Typed after Abre has filtered with good dates, so F7 is the first to meet the impossible day
    // 32.
    t->maskFim->setText("32/03/2026");
    int previas = 0;
    // Counts whatever dialog opens. The comma expression increments first and then returns 0, so a
    // count of 0 means that the report stopped before its preview.
    ui::SetModalHandler([&previas](QDialog&) { return ++previas, 0; });
    Tecla(*t, Qt::Key_F7);
    EXPECT_EQ(previas, 0);
    EXPECT_EQ(messages.script.Texts().last(), QStringLiteral("'32/03/2026' não é uma data válida"));
}

class ContadorNFCe : public RelatorioNFCe {
protected:
    void SetUp() override {
        // The base must run first, since it creates the rows and the folder this adds to.
        RelatorioNFCe::SetUp();
        QFile::link(test::SourceDir() + "/Relatorio", db.Folder() + "/Relatorio");
        Exec("UPDATE EMPRESA SET EMAIL_CONTADOR = 'Contador@Escritorio.com.br' WHERE CODIGO = 1");
        // The query is reopened to pick up the address just written, and Locate puts it back on
        // company 1, from which the page fills its e-mail box.
        dados->qryEmpresa.Close();
        dados->qryEmpresa.Open();
        dados->qryEmpresa.Locate("CODIGO", 1);
    }
    // Opens the list on a tab and goes on to the accountant page with F11. EsperaGerarMs is set to
    // 0 before the page is used.
    std::unique_ptr<nfce::TfrmNFCe> Pagina(int aba = 0) {
        auto t = Abre(aba);
        t->EsperaGerarMs = 0;
        Tecla(*t, Qt::Key_F11);
        return t;
    }
    // The accountant account of the installation, on the loopback server.
    void ContaInstalacao(int porta) {
        // Written before the test sends anything. The password goes through Crypt, in the same
        // form as the company's own password in the mail test.
        platform::TIniFile ini(db.Folder() + "/Instalacao.ini");
        ini.WriteString("EMAIL_RESERVA", "HOST", "127.0.0.1");
        ini.WriteInteger("EMAIL_RESERVA", "PORTA", porta);
        ini.WriteString("EMAIL_RESERVA", "USUARIO", "contador@qelt.com.br");
        ini.WriteString("EMAIL_RESERVA", "SENHA", dados->Crypt("C", "senha-reserva"));
    }
};

TEST_F(ContadorNFCe, GerarWritesEachNotesFilesTheListAndTheZipOfTheMonthsXmlFolder) {
    Nota(1, 50, "T");
    Nota(2, 52, "C"); // no cancellation XML: printed from its own, marked cancelled
    Nota(3, 53, "I");
    Nota(4, 60, "X");
    auto t = Pagina();
    ASSERT_FALSE(t->PagUtilidadeContador->isHidden());
    EXPECT_EQ(t->edtEmail->currentText(), "Contador@Escritorio.com.br");
    // The folder is made of the company's tax number and the year and month of the period, 202603;
    // the ZIP and the list go there.
    const QString mes = Pasta("nfce/notas/11222333000181/202603/");
    EXPECT_EQ(t->edtArquivo->text(), mes + "NFC-e 202603.ZIP");
    EXPECT_EQ(t->edtRelatorio->text(), mes);

    t->BitBtn1->click();
    // last() needs a non-empty list, so this has to stop the test when nothing was shown.
    ASSERT_FALSE(messages.script.Texts().isEmpty());
    EXPECT_EQ(messages.script.Texts().last(), QStringLiteral("Compactação concluída!"))
        << messages.script.Texts().join('|').toStdString();
    EXPECT_TRUE(t->BitBtn1->isEnabled());
    // One PDF for the transmitted note and one for the cancelled one; the voided note and the X
    // note give none.
    EXPECT_EQ(QDir(Pasta("pdf")).entryList({"*.pdf"}, QDir::Files).size(), 2);

    const QString zip = t->edtArquivo->text();
    // -Z1 prints the bare entry names, one a line. The comparison covers their order as well, and
    // shows that the PDFs stay out of the ZIP.
    const QStringList nomes = SaidaNFCe("unzip", {"-Z1", zip}).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(nomes, (QStringList{chaves[1] + "-nfe.xml", chaves[2] + "-nfe.xml"}))
        << nomes.join(',').toStdString();

    // The list is wider than the ZIP: it also shows the voided note. The transmitted total is
    // 21,00 because the cancelled note is not added to it.
    const QString lista = TextoPdfNFCe(mes + "Lista NFC-e 202603.pdf");
    for (const QString& s : {chaves[1], chaves[2], QStringLiteral("INUTILIZADO"), QStringLiteral("CANCELADO"),
                             QStringLiteral("Total Transmitido -->"), QStringLiteral("21,00")})
        EXPECT_TRUE(lista.contains(s)) << s.toStdString() << "\n" << lista.toStdString();
    EXPECT_FALSE(lista.contains(chaves[4])) << lista.toStdString();
}

TEST_F(ContadorNFCe, AMonthWithoutTransmittedOrCancelledNotesStillGetsItsEmptyPackage) {
    // A voided note has a row in the month but gives neither PDF nor XML. The page is opened from
    // tab 2 here, so the package does not depend on the tab of authorised notes.
    Nota(1, 53, "I");
    auto t = Pagina(2);
    t->BitBtn1->click();
    EXPECT_EQ(messages.script.Texts().last(), QStringLiteral("Compactação concluída!"));
    EXPECT_TRUE(QDir(Pasta("pdf")).entryList({"*.pdf"}, QDir::Files).isEmpty());
    // Checked before unzip runs: the absence of ".xml" in its output would mean nothing without a
    // ZIP.
    ASSERT_TRUE(QFileInfo::exists(t->edtArquivo->text()));
    QProcess unzip;
    unzip.start("unzip", {"-l", t->edtArquivo->text()});
    ASSERT_TRUE(unzip.waitForFinished(30000));
    EXPECT_FALSE(QString::fromUtf8(unzip.readAll()).contains(".xml"));
    EXPECT_TRUE(QFileInfo::exists(t->edtRelatorio->text() + "Lista NFC-e 202603.pdf"));
}

TEST_F(ContadorNFCe, GerarRefusesAnotherPeriodOpenNotesAndANoteWithoutXml) {
    struct Caso {
        const char *inicio, *fim, *situacao;
        QString mensagem;
    };
    // The first period crosses into April. The second starts and ends in March but a year apart,
    // so comparing months alone would let it through. The last two have a good period and fail on
    // the situation of note 2.
    const Caso casos[] = {
        {"20/03/2026", "05/04/2026", "T", QStringLiteral("Período Inválido")},
        {"01/03/2025", "31/03/2026", "T", QStringLiteral("Período Inválido")},
        {"01/03/2026", "31/03/2026", "O",
         QStringLiteral("Existem NFC-E com DUPLICIDADE, GRAVADO E/OU OFFLINE!\r\nNão é Possivel Continuar!")},
        {"01/03/2026", "31/03/2026", "G",
         QStringLiteral("Existem NFC-E com DUPLICIDADE, GRAVADO E/OU OFFLINE!\r\nNão é Possivel Continuar!")},
    };
    Nota(1, 50, "T");
    Nota(2, 51, "T");
    auto t = Pagina();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        // Note 1 stays transmitted throughout, so a single open note is enough to refuse the whole
        // month.
        Exec("UPDATE NFCE_MASTER SET SITUACAO = :S WHERE CODIGO = 2", {{"S", c.situacao}});
        t->maskInicio->setText(c.inicio);
        t->maskFim->setText(c.fim);
        t->BitBtn1Click();
        EXPECT_EQ(messages.script.Texts().last(), c.mensagem);
        // The refusals come before any file is written, even for the note that is in order.
        EXPECT_TRUE(QDir(Pasta("pdf")).entryList({"*.pdf"}, QDir::Files).isEmpty());
    }
    t->maskInicio->setText("01/03/2026");
    t->maskFim->setText("31/03/2026");
    // The situation goes back to T so that the earlier checks pass and the missing XML is reached.
    // The message names the note by its number, 51, not by its code.
    Exec("UPDATE NFCE_MASTER SET SITUACAO = 'T', XML = NULL WHERE CODIGO = 2");
    t->BitBtn1Click();
    EXPECT_EQ(messages.script.Texts().last(), QStringLiteral("ERRO XML não encontrado NFCe.51"));
    // The failure must leave the button usable and no ZIP behind that could be mailed as complete.
    EXPECT_TRUE(t->BitBtn1->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(t->edtArquivo->text()));
}

TEST_F(ContadorNFCe, EnviarMailsThePackageThroughTheAccountantAccountUnlessTheCompanyIsThatAccount) {
    // The server shows a certificate of the test PKI, so the screen's mail component is given that
    // authority's file below; the mail is expected over TLS.
    test::TServidorSmtpTeste smtp(&fiscal::teste::Pki().servidor, true);
    ContaInstalacao(smtp.Porta());
    // The company account shares host and port with the accountant account, so the user and
    // password the server receives tell which one was used.
    Exec("UPDATE VENDAS_PARAMETROS SET EMAILHOST = '127.0.0.1', EMAILPORTA = :P, EMAILUSER = "
         "'loja@exemplo.com.br', EMAILSENHA = :S WHERE EMPRESA = 1",
         {{"P", QString::number(smtp.Porta())}, {"S", dados->Crypt("C", "senha-loja")}});
    Exec(
        "UPDATE CONFIG SET TITULO_SISTEMA = 'Revenda Sul', EMAIL_SUPORTE = 'suporte@revenda.com.br', FONE1 = "
        "'(51) 3333-4444'");
    Nota(1, 50, "T");
    auto t = Pagina();
    t->VIZeMail1.CABundle = fiscal::teste::ArquivoCA();

    // Blanks count as no address. This check comes before the one for the file, as the two
    // messages in turn show, and neither attempt reaches the server.
    t->edtEmail->setCurrentText("  ");
    t->Button1->click();
    EXPECT_EQ(messages.script.Texts().last(), QStringLiteral("Informe E-mail do Contador!"));
    t->edtEmail->setCurrentText(" Contador@Escritorio.com.br ");
    t->Button1->click();
    EXPECT_EQ(messages.script.Texts().last(), QStringLiteral("Arquivo não existe"));
    EXPECT_TRUE(smtp.Mails().isEmpty());

    t->BitBtn1->click();
    // the month's NF-e package goes only with its list
    const QString nfe = db.Folder() + "/NFe/Enviadas/11222333000181/202603/";
    QDir().mkpath(nfe);
    // The ZIP alone, without "Lista NF-e 202603.pdf", must stay out of the first mail, which
    // carries the two NFC-e files.
    test::GravarArquivo(nfe + "NF-e 202603.ZIP", "zip");
    t->Button1->click();
    ASSERT_EQ(smtp.Mails().size(), 1) << messages.script.Texts().join('|').toStdString();
    EXPECT_EQ(messages.script.Texts().last(), QStringLiteral("E-mail Enviado Com Sucesso!"));
    EXPECT_TRUE(t->Button1->isEnabled());
    const test::TMailRecebido m = smtp.Mails()[0];
    EXPECT_TRUE(m.tls);
    EXPECT_EQ(m.usuario, QByteArray("contador@qelt.com.br"));
    // The typed address had blanks around it and capitals; it is sent trimmed and in lower case.
    EXPECT_EQ(m.para, QList<QByteArray>{"<contador@escritorio.com.br>"});
    EXPECT_EQ(AnexosNFCe(m.dados), (QStringList{"NFC-e 202603.ZIP", "Lista NFC-e 202603.pdf"}));
    // A subject with accents travels as a MIME encoded word, so the check looks for the base64 of
    // the UTF-8 text and not for the text itself.
    EXPECT_TRUE(m.dados.contains("Subject: =?UTF-8?B?" +
                                 QString("XML NFs - 01/03/2026 até 31/03/2026").toUtf8().toBase64()))
        << m.dados.left(600).constData();
    const QStringList corpo = CorpoNFCe(m.dados).split("\r\n");
    // Guards the fixed positions read below, the highest being 18, the last of 19 lines.
    ASSERT_EQ(corpo.size(), 19) << corpo.join('|').toStdString();
    EXPECT_EQ(corpo[0], QStringLiteral(
                            "Segue em anexo XML das Notas Fiscais emitidas e os Relatórios no formato PDF."));
    EXPECT_EQ(corpo[2], QStringLiteral("Razão Social: MERCEARIA SAO JOAO"));
    EXPECT_EQ(corpo[4], QStringLiteral("CNPJ: 11.222.333/0001-81"));
    EXPECT_EQ(corpo[5], QStringLiteral("Período: 01/03/2026 até 31/03/2026"));
    EXPECT_EQ(corpo[11], QStringLiteral("- Representante: Revenda Sul"));
    EXPECT_EQ(corpo[13], QStringLiteral("- Contato: (51) 3333-4444"));
    EXPECT_TRUE(corpo[18].startsWith("ps. E-mail enviado automaticamente"));

    // the same mail through the company's own account when its user is the accountant account's
    test::GravarArquivo(nfe + "Lista NF-e 202603.pdf", "pdf");
    Exec("UPDATE VENDAS_PARAMETROS SET EMAILUSER = 'contador@qelt.com.br' WHERE EMPRESA = 1");
    t->Button1->click();
    ASSERT_EQ(smtp.Mails().size(), 2);
    // Both accounts now have the same user, so the password is what shows that the company's
    // account was used.
    EXPECT_EQ(smtp.Mails()[1].senha, QByteArray("senha-loja"));
    EXPECT_EQ(AnexosNFCe(smtp.Mails()[1].dados), (QStringList{"NFC-e 202603.ZIP", "Lista NFC-e 202603.pdf",
                                                              "NF-e 202603.ZIP", "Lista NF-e 202603.pdf"}));
}

} // namespace

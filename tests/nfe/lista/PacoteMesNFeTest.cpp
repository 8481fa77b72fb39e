// The NF-e list's month package and WhatsApp offscreen on a real database: the period's
// PDFs, the list PDF read back with pdftotext, the ZIP read back with unzip, and the queued
// message row.
#include "DmNFeFixture.h"
#include "dados/Dados.h"

#include "nfe/PacoteMesNFe.h"
#include "nfe/WhatsNFe.h"
#include "nfe/screens/ConsNFe.h"
#include "nfe/screens/FrmEmail.h"
#include "platform/net/ServidorSmtpTeste.h"
#include "support/Paths.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>

using namespace qelt;

namespace {

// Returns standard output only and ignores the exit code. A program that cannot start or runs past
// 30 seconds gives an empty string, so a check that some text is absent proves something only
// beside one that finds expected text.
QString SaidaDe(const QString& programa, const QStringList& args) {
    QProcess p;
    p.start(programa, args);
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Adds to the base fixture a customer, invoices of chosen status and date, and helpers that open
// the list for a period and run the package as a user would.
class PacoteMesNFe : public DmNFeFixture {
protected:
    void SetUp() override {
        DmNFeFixture::SetUp();
        // Makes the report folder of the source tree reachable beside the test database.
        QFile::link(test::SourceDir() + "/Relatorio", db.Folder() + "/Relatorio");
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, CLI, UF) VALUES (9, 'JOAO', '123.456.789-01', 'S', "
             "'SP')");
        dados->idEmpresa = 1;
        // Reopened so that the query shows the current rows, then placed on company 1 to agree
        // with idEmpresa.
        dados->qryEmpresa.Close();
        dados->qryEmpresa.Open();
        dados->qryEmpresa.Locate("CODIGO", 1);
    }
    // Inserts one invoice for customer 9. The XML goes into XML, or into XML_CANCELAMENTO when the
    // status is 3, and the other column stays null. The key is a 25-digit prefix plus the number
    // padded to 19, 44 in all. It is not the key inside a signed XML, so a test that needs both to
    // agree must update it.
    void Nota(int codigo, int numero, const QString& situacao, const QDate& emissao,
              const QString& xml = {}) {
        Exec("INSERT INTO NFE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO, TOTAL, ID_CLIENTE, "
             "DATA_EMISSAO, "
             "DATA_SAIDA, MOVIMENTO, FINALIDADE, CFOP, CNF, CHAVE, XML, XML_CANCELAMENTO, TRIB_FED) VALUES "
             "(:C, 1, "
             "'1', :N, :S, 10, 9, :D, :D2, 'S', '0', 5102, '12345678', :K, :X, :XC, 1.5)",
             {{"C", codigo},
              {"N", numero},
              {"S", situacao},
              {"D", emissao},
              {"D2", emissao},
              {"K", QString("3526031122233300018155001%1").arg(numero, 19, 10, QChar('0'))},
              {"X", situacao == "3" ? QVariant() : QVariant(xml)},
              {"XC", situacao == "3" ? QVariant(xml) : QVariant()}});
    }
    // The wait is set to zero before the window shows, and the searches started by opening are
    // finished before the period is typed, so they cannot overlap with what the test does next.
    std::unique_ptr<nfe::TfrmConsNFe> Abre(const QString& inicio, const QString& fim) {
        auto t = std::make_unique<nfe::TfrmConsNFe>(core::Contexto());
        t->EsperaPacoteMs = 0;
        t->show();
        t->AguardaBuscas();
        t->maskInicio->setText(inicio);
        t->maskFim->setText(fim);
        return t;
    }
    // The first click proposes the paths and the second builds the package. The button has to be
    // enabled again at the end, whatever the outcome.
    QString Empacota(nfe::TfrmConsNFe& t) {
        t.cxGerarClick();
        t.BitBtn1Click();
        EXPECT_TRUE(t.BitBtn1->isEnabled());
        return t.edtArquivo->text();
    }
};

TEST_F(PacoteMesNFe, PeriodoGeraPdfsListaEZipDaPastaDoMes) {
    // Of the four notes only 301 and 302 belong in the package for 5 to 20 March. 303 is
    // authorised but dated the 25th, and 304 lies in the period with status 1.
    Nota(1, 301, "2", QDate(2026, 3, 10), NotaAssinada(55, 301));
    Nota(2, 302, "3", QDate(2026, 3, 12), NotaAssinada(55, 302));
    Nota(3, 303, "2", QDate(2026, 3, 25), NotaAssinada(55, 303));
    Nota(4, 304, "1", QDate(2026, 3, 11));
    auto t = Abre("05/03/2026", "20/03/2026");
    t->cxGerarClick();
    // The path is made of the company's CNPJ and the year and month of the period, and the list
    // goes to the same folder.
    EXPECT_EQ(t->edtArquivo->text(), Pasta("nfe/notas/11222333000181/202603/NF-e 202603.ZIP"));
    EXPECT_EQ(t->edtRelatorio->text(), Pasta("nfe/notas/11222333000181/202603"));

    // an XML of the month written earlier lies in the folder the archive packs
    const QString pastaXml = t->VIZeNFe.Configuracoes().Arquivos().GetPathNFe(
        QDateTime(QDate(2026, 3, 10), QTime(0, 0)), "11222333000181");
    QDir().mkpath(pastaXml);
    // Two files already in the folder: the XML has to be packed although no listed note owns it,
    // and the text file has to be left out.
    for (const char* f : {"anterior-nfe.xml", "leiame.txt"}) {
        QFile a(QDir(pastaXml).filePath(f));
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write("<x/>");
    }
    const QString zip = Empacota(*t);
    ASSERT_TRUE(QFileInfo::exists(zip)) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(messages.script.Texts().last(), "Compactação concluída!");

    // one DANFE per authorised or cancelled note of the period, the cancelled one from its
    // cancellation XML
    EXPECT_EQ(QDir(Pasta("pdf")).entryList({"*.pdf"}, QDir::Files).size(), 2);

    const QString lista = SaidaDe("unzip", {"-l", zip});
    // Each entry line of the listing holds size, date, time and name. The name starts at the
    // fourth word, and the rest is joined again in case it contains spaces.
    QStringList nomes;
    for (const QString& linha : lista.split('\n')) {
        const QStringList c = linha.simplified().split(' ');
        if (c.size() >= 4 && c.last().endsWith("xml")) nomes << c.mid(3).join(' ');
    }
    // The two notes of the period plus the earlier XML.
    ASSERT_EQ(nomes.size(), 3) << lista.toStdString();
    EXPECT_TRUE(nomes.contains("anterior-nfe.xml")) << lista.toStdString();
    // Entries lie at the root of the archive, without the folders they came from.
    for (const QString& n : nomes)
        EXPECT_FALSE(n.contains('/')) << n.toStdString();
    EXPECT_FALSE(lista.contains("leiame.txt"));

    const QString pdf = QDir(t->edtRelatorio->text()).filePath("Lista NF-e 202603.pdf");
    // The final dash sends the text to standard output, where SaidaDe reads it.
    const QString texto = SaidaDe("pdftotext", {"-layout", pdf, "-"});
    for (const char* s : {"301", "302"})
        EXPECT_TRUE(texto.contains(s)) << s << "\n" << texto.toStdString();
    for (const char* s : {"303", "304"})
        EXPECT_FALSE(texto.contains(s)) << s << "\n" << texto.toStdString();
}

TEST_F(PacoteMesNFe, PeriodoRecusadoNadaGrava) {
    struct Caso {
        const char *inicio, *fim, *situacao, *mensagem;
    };
    // A period over two months and a start date with month 13 are refused for the dates alone,
    // since both notes have status 2. The last two cases have a valid month and are refused for
    // the status of the second note, 7 or 4.
    const Caso casos[] = {
        {"01/01/2026", "28/02/2026", "2", "Período Inválido"},
        {"01/13/2026", "28/02/2026", "2", "Período Inválido"},
        {"01/03/2026", "31/03/2026", "7",
         "Existem Notas em CONTINGÊNCIA ou com DUPLICIDADE!\r\nNão é Possivel Continuar!"},
        {"01/03/2026", "31/03/2026", "4",
         "Existem Notas em CONTINGÊNCIA ou com DUPLICIDADE!\r\nNão é Possivel Continuar!"},
    };
    // A note that could be packed, so the missing files below are due to the refusal and not to an
    // empty list.
    Nota(1, 301, "2", QDate(2026, 3, 10), NotaAssinada(55, 301));
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.inicio) + " " + c.situacao);
        // The second note is replaced in each round, because its status is what the case varies.
        Exec("DELETE FROM NFE_MASTER WHERE CODIGO = 2");
        Nota(2, 302, c.situacao, QDate(2026, 3, 15));
        messages.script.shown.clear();
        auto t = Abre(c.inicio, c.fim);
        t->cxGerarClick();
        t->BitBtn1Click();
        ASSERT_FALSE(messages.script.Texts().isEmpty());
        EXPECT_EQ(messages.script.Texts().last(), c.mensagem);
        EXPECT_TRUE(t->BitBtn1->isEnabled());
        // The refusal has to come before the first file is written, so neither a PDF nor the
        // archive may exist.
        EXPECT_TRUE(QDir(Pasta("pdf")).entryList({"*.pdf"}, QDir::Files).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(Pasta("nfe/notas/11222333000181/202603/NF-e 202603.ZIP")));
    }
}

TEST_F(PacoteMesNFe, WhatsAppEnfileiraUmaMensagemComNumeroDeDezOuMais) {
    Nota(1, 301, "2", QDate::currentDate(), NotaAssinada(55, 301));
    struct Caso {
        const char* numero;
        bool aceito;
    };
    // Nine digits, none, and ten, the smallest length accepted. The accepted case must come last:
    // the database is kept between rounds, and the refused ones expect an empty queue.
    for (const Caso c : {Caso{"119876543", false}, Caso{"", false}, Caso{"1198765432", true}}) {
        SCOPED_TRACE(c.numero);
        auto t = Abre("01/01/2000", QDate::currentDate().toString("dd/MM/yyyy"));
        // Redirects the messenger's folder into the test's own, where the PDF and the XML are
        // looked for.
        t->PastaProgramaWhats = Pasta("programa");
        messages.script.shown.clear();
        messages.script.inputs = {QString::fromLatin1(c.numero)};
        t->cxWhatsApp->click();
        EXPECT_TRUE(t->cxWhatsApp->isEnabled());
        const QString pdf = Pasta("programa/PDF/NFe Numero 301 Serie 1.pdf");
        // Both files are expected for a refused number too, so they are written whether or not a
        // message is queued.
        EXPECT_TRUE(QFileInfo::exists(pdf));
        EXPECT_TRUE(QFileInfo::exists(Pasta("programa/PDF/NFe Numero 301 Serie 1.xml")));
        const int filas = Sql("SELECT COUNT(*) FROM MENSAGEM_ZAP").toInt();
        if (!c.aceito) {
            EXPECT_EQ(messages.script.Texts().last(), "Numero de Celular Inválido!");
            EXPECT_EQ(filas, 0);
            EXPECT_TRUE(Sql("SELECT ENVIO_WHATS_STATUS FROM NFE_MASTER WHERE CODIGO = 1").isNull());
            continue;
        }
        EXPECT_EQ(messages.script.Texts().last(), "Sua NFe será enviada para o Número informado.");
        // The queue row and the note's own columns are written together, and both must point to
        // the same PDF.
        EXPECT_EQ(filas, 1);
        EXPECT_EQ(Sql("SELECT ENVIO_WHATS_STATUS FROM NFE_MASTER WHERE CODIGO = 1").toInt(), 1);
        EXPECT_EQ(Sql("SELECT NUMERO_WHATSAPP FROM NFE_MASTER WHERE CODIGO = 1").toString(), "1198765432");
        EXPECT_EQ(Sql("SELECT PATH_PDF_WHATS FROM NFE_MASTER WHERE CODIGO = 1").toString(), pdf);
        EXPECT_EQ(Sql("SELECT STATUS FROM MENSAGEM_ZAP").toString(), "PENDENTES");
        EXPECT_EQ(Sql("SELECT ANEXO FROM MENSAGEM_ZAP").toString(), pdf);
        // Read from the database so that the expected message does not depend on the name the
        // fixture gives the company.
        const QString razao = Sql("SELECT RAZAO FROM EMPRESA WHERE CODIGO = 1").toString();
        EXPECT_EQ(Sql("SELECT MENSAGEM FROM MENSAGEM_ZAP").toString(),
                  "*NFe*\r\n\r\n*Emitente:* " + razao +
                      "\r\n*Cliente:* JOAO\r\n\r\nConforme solicitado, segue NFe de Número:301");
    }
}

// Sends a note by F9 through the real dialog to a local mail server, then checks that the key does
// nothing on the tab of cancelled notes.
TEST_F(PacoteMesNFe, F9MandaANotaTransmitidaAoClientePeloDialogo) {
    test::TServidorSmtpTeste smtp;
    // Host and port lead to the local server, with SSL and TLS off. The password is stored
    // encrypted with Crypt, the form in which the sending code expects to find it.
    Exec("UPDATE VENDAS_PARAMETROS SET EMAILHOST = '127.0.0.1', EMAILPORTA = :P, EMAILUSER = "
         "'envio@exemplo.com.br', EMAILSENHA = :S, EMAILSSL = 'N', EMAILTLS = 'N' WHERE EMPRESA = 1",
         {{"P", smtp.Porta()}, {"S", dados->Crypt("C", "senha-do-correio")}});
    Exec("UPDATE PESSOA SET EMAIL1 = 'joao@cliente.com.br' WHERE CODIGO = 9");
    QString chave;
    Nota(1, 301, "2", QDate::currentDate(), NotaAssinada(55, 301, &chave));
    // Replaces the key composed by Nota with the one in the signed XML, so that the row and its
    // document agree when the attachment's name is checked.
    Exec("UPDATE NFE_MASTER SET CHAVE = :K WHERE CODIGO = 1", {{"K", chave}});
    Nota(2, 302, "3", QDate::currentDate(), NotaAssinada(55, 302));
    auto t = Abre("01/01/2000", QDate::currentDate().toString("dd/MM/yyyy"));
    int dialogos = 0;
    // Plays the user: checks the fields the screen filled in and presses send. Other dialogs are
    // closed with 0 and not counted.
    ui::SetModalHandler([&](QDialog& d) {
        auto* e = dynamic_cast<nfe::TFrmEmail*>(&d);
        if (!e) return 0;
        ++dialogos;
        EXPECT_EQ(e->edtEmail->text(), "joao@cliente.com.br");
        EXPECT_EQ(e->EdtAssunto->text(), "NFE nº301");
        EXPECT_EQ(e->edtMensagem->text(), "SEGUE EM ANEXO XML E DANFE NFE nº301");
        EXPECT_EQ(e->LstAnexo->count(), 1);
        e->show();
        e->btnEnviar->click();
        return 0;
    });
    // Delivered straight to the search field, so the test does not depend on which widget has the
    // focus, and sendEvent returns only after the key was handled.
    const auto f9 = [&t] {
        QKeyEvent k(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
        QApplication::sendEvent(t->edtLoc, &k);
    };
    f9();
    EXPECT_EQ(dialogos, 1);
    // ASSERT, because the lines below read the first mail and there must be one.
    ASSERT_EQ(smtp.Mails().size(), 1) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(smtp.Mails()[0].para, QList<QByteArray>{"<joao@cliente.com.br>"});
    EXPECT_TRUE(smtp.Mails()[0].dados.contains((chave + "-nfe.xml").toLatin1()));
    EXPECT_TRUE(t->cxEmail->isEnabled());

    // a cancelled note's tab keeps the button and its key off
    t->TabSet1->setCurrentIndex(1);
    // The tab change starts a search, and the button's state is only settled once it has finished.
    t->AguardaBuscas();
    EXPECT_FALSE(t->cxEmail->isEnabled());
    f9();
    EXPECT_EQ(dialogos, 1);
    // The handler is global and refers to a local counter, so it is removed before that counter
    // goes out of scope.
    ui::SetModalHandler(nullptr);
}

} // namespace

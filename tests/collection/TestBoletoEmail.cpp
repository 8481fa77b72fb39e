/*
 * Sends slips by e-mail to a local SMTP test server and examines what arrives. The path runs from
 * the component or a single title through the attached printout, which writes a small file, to the
 * mail component, which sends it as an attachment. The received message is then parsed back into
 * JSON so that headers, text and attachments can be compared. The fixture attaches printout and
 * mail before a test sends anything.
 */
#include "BancoTeste.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Titulo.h"
#include "platform/net/LerEmailPython.h"
#include "platform/net/Mail.h"
#include "platform/net/ServidorSmtpTeste.h"
#include "support/Mensagem.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::collection;
using namespace Qt::Literals::StringLiterals;
using qelt::test::MensagemDe;
using qelt::test::boleto::TBancoTeste;

namespace {

// Writes the output file with the kind, the title index and the title count.
class TImpressaoArquivo : public TVizeBoletoFCClass {
public:
    void Imprimir() override {
        TVizeBoletoFCClass::Imprimir();
        QFile f(NomeArquivo());
        if (!f.open(QIODevice::WriteOnly)) throw EVizeBoleto(u"não gravou "_s + NomeArquivo());
        // The content stands in for a real slip: "1 -1" means filter 1, PDF, with index -1, all
        // titles.
        f.write(QByteArray::number(Filtro) + ' ' + QByteArray::number(IndiceImprimirIndividual));
    }
};

class BoletoEmail : public ::testing::Test {
protected:
    void SetUp() override {
        TVizeBancoFactory::Registrar({cobBancoSulcredi},
                                     [](TVizeBanco* b) { return std::make_unique<TBancoTeste>(b); });
        boleto.Banco().SetTipoCobranca(cobBancoSulcredi);
        TVizeCedente& c = boleto.Cedente();
        c.Nome = u"Loja"_s;
        c.SetConta(u"1"_s);
        c.ContaDigito = u"1"_s;
        c.SetAgencia(u"1"_s);
        c.AgenciaDigito = u"1"_s;
        for (int i = 0; i < 2; ++i)
            boleto.CriarTituloNaLista()->NumeroDocumento = u"NF-%1"_s.arg(i + 10);
        impressao.SetVIZeBoleto(&boleto);
        impressao.SetNomeArquivo(dir.filePath(u"boletos.pdf"_s));
        mail.Host = u"127.0.0.1"_s;
        // The port is asked from the running test server, so it has to be read after the server
        // object exists.
        mail.Port = servidor.Porta();
        mail.From = u"loja@exemplo.com.br"_s;
        boleto.SetMAIL(&mail);
    }
    void TearDown() override { TVizeBancoFactory::Remover(cobBancoSulcredi); }

    QJsonObject Ultimo() {
        const auto mails = servidor.Mails();
        // With no mail received the object is empty, so the comparisons fail on empty texts
        // instead of reading past the list.
        return mails.isEmpty() ? QJsonObject() : qelt::test::LerEmailPython(mails.last().dados, dir.path());
    }

    // Declared first and therefore destroyed last: the folder stays until printout, component,
    // mail and server are gone.
    QTemporaryDir dir;
    qelt::test::TServidorSmtpTeste servidor;
    qelt::net::TVizeMail mail;
    TVizeBoleto boleto;
    TImpressaoArquivo impressao;
};

} // namespace

TEST_F(BoletoEmail, TodosOsTitulosEmPDF) {
    const QString extra = dir.filePath(u"nota.xml"_s);
    QFile f(extra);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<nfe/>");
    f.close();
    // A semicolon separates recipients, but not the one inside the quoted name "Silva; Ana". The
    // recipients the server saw are bare addresses, with the copy address after the others.
    boleto.EnviarEmail(u"a@x.com;\"Silva; Ana\" <ana@y.com>"_s, u"Seus boletos"_s,
                       {u"<p>Prezado cliente,</p>"_s, u"segue."_s}, true, {u"copia@z.com"_s}, {extra});
    const auto mails = servidor.Mails();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].para, QList<QByteArray>({"<a@x.com>", "<ana@y.com>", "<copia@z.com>"}));
    const QJsonObject e = Ultimo();
    EXPECT_EQ(e[u"to"_s].toString(), u"a@x.com, \"Silva; Ana\" <ana@y.com>");
    EXPECT_EQ(e[u"subject"_s].toString(), u"Seus boletos");
    // The plain text version has lost the paragraph tags and joins the two given lines with CRLF.
    EXPECT_EQ(e[u"plain"_s].toString().trimmed(), u"Prezado cliente,\r\nsegue.");
    EXPECT_EQ(e[u"cc"_s].toString(), u"copia@z.com");
    const QJsonArray anexos = e[u"anexos"_s].toArray();
    ASSERT_EQ(anexos.size(), 2);
    // The slip comes first and is marked inline; the caller's extra file follows it.
    EXPECT_EQ(anexos[0][u"nome"_s].toString(), u"boletos.pdf");
    EXPECT_EQ(anexos[0][u"disposicao"_s].toString(), u"inline");
    EXPECT_EQ(anexos[1][u"nome"_s].toString(), u"nota.xml");
    QFile pdf(anexos[0][u"caminho"_s].toString());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.readAll(), "1 -1"); // all titles, as PDF
}

TEST_F(BoletoEmail, UmTituloOuHTML) {
    // A title prints only itself: index 1 has the number "NF-11", whose digits give
    // boletos_11.pdf. A comma separates recipients too, and the index returns to -1 afterwards.
    boleto.ListadeBoletos()[1]->EnviarEmail(u"a@x.com,b@y.com"_s, u"Boleto"_s, {}, true);
    EXPECT_EQ(impressao.IndiceImprimirIndividual, -1);
    EXPECT_EQ(servidor.Mails().last().para, QList<QByteArray>({"<a@x.com>", "<b@y.com>"}));
    QJsonArray anexos = Ultimo()[u"anexos"_s].toArray();
    ASSERT_EQ(anexos.size(), 1);
    EXPECT_EQ(anexos[0][u"nome"_s].toString(), u"boletos_11.pdf");

    // The last argument set to false asks for HTML instead of PDF, and the component sends all
    // titles in one file.
    boleto.EnviarEmail(u"a@x.com"_s, u"Boleto"_s, {u"texto"_s}, false);
    anexos = Ultimo()[u"anexos"_s].toArray();
    ASSERT_EQ(anexos.size(), 1);
    EXPECT_EQ(anexos[0][u"nome"_s].toString(), u"boletos.html");
}

TEST_F(BoletoEmail, FalhaDoServidorPassaAdiante) {
    mail.Port = 1; // nothing listens there
    // The title's file is printed before the connection fails, so the index has already been
    // changed and must be restored on the way out.
    const QString msg =
        MensagemDe([&] { boleto.ListadeBoletos()[0]->EnviarEmail(u"a@x.com"_s, u"x"_s, {}, true); });
    EXPECT_TRUE(msg.startsWith(u"Falha ao enviar o e-mail"_s)) << msg.toStdString();
    EXPECT_EQ(impressao.IndiceImprimirIndividual, -1); // back after the failure
}

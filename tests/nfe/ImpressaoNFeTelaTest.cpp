// The entry forms' component from the settings row, "F4 Visualizar", "F5 Imprimir", the mail
// of an authorised note through a loopback SMTP server, and the status pop-up; offscreen on
// a real database, PDFs read back with pdftotext and the mail with Python's email package.
#include "ImpressaoNFeFixture.h"
#include "dados/Dados.h"

#include "dfe/MailDFe.h"
#include "dfe/screens/FrmStatus.h"
#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "nfe/screens/CadNFe.h"
#include "nfe/screens/CadNFe2.h"
#include "platform/net/ServidorSmtpTeste.h"
#include "printouts/danfe/VizeNFeDANFeA4.h"
#include "support/Paths.h"

#include <QDirIterator>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace qelt;
using test::ArquivosEm;
using test::ImpressaoNFeTela;
using test::TextoPdf;
namespace fn = qelt::fiscal::nfe;

namespace {

// The form configures its component while being constructed, so each change to the settings row
// comes before the form it is meant for. The later part checks when a form that is already open
// picks up a change, and what happens when the row is missing.
TEST_F(ImpressaoNFeTela, ComponenteConfiguradoDoRegistroDeParametros) {
    // The proxy is filled in on purpose: the checks in the loop expect the form's component to
    // have an empty host and port all the same.
    Exec("UPDATE VENDAS_PARAMETROS SET PROXY_HOST = 'proxy.interno', PROXY_PORTA = '3128', "
         "VISUALIZAERROSCHEMA = 'N', NUMEROSERIECERTFICADO = NULL, LOGOMARCA = NULL WHERE EMPRESA = 1");
    struct Caso {
        QVariant aguardar, ambiente;
        quint32 esperaMs;
        fiscal::TpcnTipoAmbiente tpAmb;
        bool camposFat;
    };
    // A wait of 5 becomes 5000 ms while 1000 stays 1000 ms, so small values count as seconds and
    // large ones as milliseconds. AMBIENTE 0 gives production with the billing fields optional, 1
    // gives homologation with them required.
    for (const Caso& k :
         {Caso{5, 0, 5000, fiscal::taProducao, false}, Caso{1000, 1, 1000, fiscal::taHomologacao, true}}) {
        SCOPED_TRACE(k.aguardar.toInt());
        Exec("UPDATE VENDAS_PARAMETROS SET AGUARDAR = :A, AMBIENTE = :M WHERE EMPRESA = 1",
             {{"A", k.aguardar}, {"M", k.ambiente}});
        nfe::TfrmCadNFe2 f(core::Contexto());
        const fn::TConfiguracoesNFe& c = f.Componente().Configuracoes();
        EXPECT_EQ(c.WebServices().AguardarConsultaRet, k.esperaMs);
        EXPECT_EQ(c.WebServices().Ambiente, k.tpAmb);
        EXPECT_EQ(c.Geral().CamposFatObrigatorios, k.camposFat);
        EXPECT_FALSE(c.Geral().ExibirErroSchema);
        EXPECT_EQ(c.WebServices().ProxyHost(), "");
        EXPECT_EQ(c.WebServices().ProxyPort(), "");
        EXPECT_EQ(c.WebServices().UF(), "PA");
        EXPECT_EQ(c.Arquivos().PathNFe, pasta.filePath("notas"));
        EXPECT_EQ(f.DANFE().Sistema, "QELT ERP | (91) 3000-0000 (91) 3000-0001");
        EXPECT_EQ(f.DANFE().Site, "www.qelt.com.br");
        EXPECT_EQ(f.Componente().Integrador(), nullptr);
    }

    // blank waits: the component's own values are written back into the row
    Exec("UPDATE VENDAS_PARAMETROS SET AGUARDAR = NULL, INTERVALO = NULL, TENTATIVAS = NULL, "
         "VISUALIZAERROSCHEMA = 'S' WHERE EMPRESA = 1");
    {
        nfe::TfrmCadNFe2 f(core::Contexto());
        const fn::TConfiguracoesNFe& c = f.Componente().Configuracoes();
        EXPECT_TRUE(c.Geral().ExibirErroSchema);
        EXPECT_EQ(Sql("SELECT AGUARDAR FROM VENDAS_PARAMETROS").toUInt(),
                  c.WebServices().AguardarConsultaRet);
        EXPECT_EQ(Sql("SELECT INTERVALO FROM VENDAS_PARAMETROS").toUInt(),
                  c.WebServices().IntervaloTentativas());
        EXPECT_EQ(Sql("SELECT TENTATIVAS FROM VENDAS_PARAMETROS").toInt(), c.WebServices().Tentativas());
        // A NULL read through toInt() yields 0, which would match a component value of 0. This
        // check proves that a value was really written into the row.
        EXPECT_FALSE(Sql("SELECT TENTATIVAS FROM VENDAS_PARAMETROS").isNull());
    }

    // a save reapplies the settings in the main form only
    Exec("UPDATE VENDAS_PARAMETROS SET AGUARDAR = 5 WHERE EMPRESA = 1");
    // Both forms are built while the row says 5 and saved after it says 7, so the wait left in
    // each component tells whether its save read the row again.
    nfe::TfrmCadNFe2 principal(core::Contexto());
    nfe::TfrmCadNFe antiga(core::Contexto());
    Exec("UPDATE VENDAS_PARAMETROS SET AGUARDAR = 7 WHERE EMPRESA = 1");
    for (nfe::TfrmNFe* f : {static_cast<nfe::TfrmNFe*>(&principal), static_cast<nfe::TfrmNFe*>(&antiga)}) {
        f->AbreNota(NotaGravada("1"));
        f->show();
        // F2 is the save key. Each form gets a stored note of its own, and is shown first so that
        // it can take the key.
        QTest::keyClick(f, Qt::Key_F2);
        f->hide();
    }
    // 7 in the row becomes 7000 ms where the settings were reapplied; the older form still has the
    // 5000 ms from its construction.
    EXPECT_EQ(principal.Componente().Configuracoes().WebServices().AguardarConsultaRet, 7000u);
    EXPECT_EQ(antiga.Componente().Configuracoes().WebServices().AguardarConsultaRet, 5000u);

    // no settings row: the warning, and the component stays as it was
    Exec("DELETE FROM VENDAS_PARAMETROS");
    // Earlier forms and saves share this message log, so it is emptied to leave just what the next
    // constructor shows.
    messages.script.shown.clear();
    nfe::TfrmCadNFe2 semParametros(core::Contexto());
    EXPECT_EQ(messages.script.Texts().join("|"), "Configure os parametros para emissão do NFCe!");
    EXPECT_EQ(semParametros.Componente().Configuracoes().WebServices().Ambiente, fiscal::taHomologacao);
}

// ConfiguraNFe is tried in three ways: with the sale's options, with the list's options, and with
// none. The options carry the component to be configured; without them the data module's own
// VIZeNFe is set up, under stricter rules for a missing row.
TEST_F(ImpressaoNFeTela, OpcoesDasOutrasTelasNaMesmaConfiguracao) {
    Exec("UPDATE VENDAS_PARAMETROS SET MODELODF = 1, VERSAODF = 3, VERSAOQRCODE = 2, IDTOKEN = '1', "
         "NUMEROSERIECERTFICADO = NULL, CAMINHO_CERTIFICADO = NULL, PROXY_HOST = 'proxy.interno', "
         "PATHNFE = :N WHERE EMPRESA = 1",
         {{"N", pasta.filePath("nfce")}});
    fn::TVizeNFe venda;
    // Starts at the opposite of the expected value, so the true found below must come from
    // ConfiguraNFe.
    venda.Configuracoes().Geral().ValidarDigest = false;
    messages.script.shown.clear();
    // With neither serial number nor certificate path in the row, the call still returns true: a
    // missing certificate brings a warning, not a failure.
    ASSERT_TRUE(dmNFe->ConfiguraNFe("NFCe", dfe::TOpcoesConfiguraNFe::VendaNFCe(&venda)));
    EXPECT_EQ(venda.Configuracoes().Geral().ModeloDF(), fn::moNFCe);
    EXPECT_EQ(venda.Configuracoes().Geral().VersaoQRCode, fn::veqr200);
    // The token id is padded with zeros to six digits: '1' becomes "000001".
    EXPECT_EQ(venda.Configuracoes().Geral().IdCSC(), "000001");
    EXPECT_TRUE(venda.Configuracoes().Geral().ValidarDigest);
    // The sale takes its folder from PATHNFE. The entry form's component gets "notas" from
    // PATHENVIADA_NFE instead, so the two different folders show which column was used.
    EXPECT_EQ(venda.Configuracoes().Arquivos().PathNFe, pasta.filePath("nfce"));
    EXPECT_EQ(venda.Configuracoes().WebServices().ProxyHost(), "");
    EXPECT_EQ(messages.script.Texts().join("|"),
              "Atenção\r\nNenhum certificado encontrado!\r\nA função de Gerar "
              "NFCe e NFe para o pedido não irá funcionar.");
    // the data module's own component is untouched by a screen's configuration
    EXPECT_EQ(dmNFe->VIZeNFe.Configuracoes().WebServices().ProxyHost(), "");
    EXPECT_EQ(dmNFe->VIZeNFe.Configuracoes().Arquivos().PathNFe, "");

    // the list keeps its own rule for the billing fields
    fn::TVizeNFe lista;
    // In the entry form AMBIENTE 0 turns this flag off. Set to true beforehand and still true
    // after the call, it shows that the list's options leave it alone.
    lista.Configuracoes().Geral().CamposFatObrigatorios = true;
    Exec("UPDATE VENDAS_PARAMETROS SET AMBIENTE = 0 WHERE EMPRESA = 1");
    dmNFe->ConfiguraNFe("NFe", dfe::TOpcoesConfiguraNFe::ListaNFe(&lista));
    EXPECT_TRUE(lista.Configuracoes().Geral().CamposFatObrigatorios);
    EXPECT_EQ(lista.Configuracoes().WebServices().Ambiente, fiscal::taProducao);

    // without the options the module's own rules hold: proxy kept, no row raises
    dmNFe->ConfiguraNFe("NFe");
    // The same row gave an empty proxy host to the components configured through options.
    EXPECT_EQ(dmNFe->VIZeNFe.Configuracoes().WebServices().ProxyHost(), "proxy.interno");
    Exec("DELETE FROM VENDAS_PARAMETROS");
    // The missing row is reported in two ways: an exception without options, a false result plus a
    // warning with them. Callers have to handle the one that fits their call.
    EXPECT_THROW(dmNFe->ConfiguraNFe("NFe"), Exception);
    messages.script.shown.clear();
    EXPECT_FALSE(dmNFe->ConfiguraNFe("NFe", dfe::TOpcoesConfiguraNFe::ListaNFe(&lista)));
    EXPECT_EQ(messages.script.Texts().join("|"), "Configure os parametros para emissão do NFCe!");
}

// The modal handler of ImpressaoNFeTela counts print previews in previas, so the counter tells
// whether a click got as far as showing one. The stored XML and the PDF text show what was built.
TEST_F(ImpressaoNFeTela, VisualizarMontaDeNovoACadaVezEMostraOPdf) {
    nfe::TfrmCadNFe2 f(core::Contexto());
    const int cod = NotaAberta(f);
    // click() does nothing on a disabled button, so a note that failed to save is caught here and
    // not as a missing preview.
    ASSERT_TRUE(f.btnVisualizar->isEnabled());
    messages.script.shown.clear();
    f.btnVisualizar->click();
    EXPECT_EQ(messages.script.Texts().join("|"), "");
    EXPECT_EQ(previas, 1);
    const QString chave = Coluna(cod, "CHAVE").toString();
    ASSERT_EQ(chave.size(), 44);
    const QString xml = Coluna(cod, "XML").toString();
    // The XML writes amounts with a point, the printed page with a comma, hence "10.00" here and
    // "10,00" in the PDF text.
    EXPECT_TRUE(xml.contains("<vNF>10.00</vNF>"));
    EXPECT_FALSE(xml.contains("<Signature")); // the preview stores the unsigned document
    const QString pdf = f.DANFE().ArquivoPDF;
    EXPECT_TRUE(pdf.startsWith(pasta.filePath("pdf")));
    QString grupos;
    // The page prints the key in blocks of four digits: 44 digits make 11 blocks with 10 blanks
    // between them, and no blank before the first.
    for (int i = 0; i < 44; i += 4)
        grupos += (i ? " " : "") + chave.mid(i, 4);
    const QString texto = TextoPdf(pdf);
    EXPECT_TRUE(texto.contains(grupos)) << texto.toStdString();
    EXPECT_TRUE(texto.contains("10,00"));

    // what was saved between two previews shows in the second
    Exec("UPDATE NFE_DETALHE SET PRECO = 25, TOTAL = 25 WHERE FKNFE = :C", {{"C", cod}});
    // Item and header are changed together so that the note's totals still agree when it is built
    // again.
    Exec("UPDATE NFE_MASTER SET TOTAL = 25, SUBTOTAL = 25 WHERE CODIGO = :C", {{"C", cod}});
    f.btnVisualizar->click();
    EXPECT_EQ(previas, 2);
    EXPECT_TRUE(Coluna(cod, "XML").toString().contains("<vNF>25.00</vNF>"));
    EXPECT_TRUE(TextoPdf(f.DANFE().ArquivoPDF).contains("25,00"));

    // contingency: the note is built and stored, nothing shown; once sent so, refused
    Exec("UPDATE VENDAS_PARAMETROS SET FORMAEMISSAO = 1 WHERE EMPRESA = 1");
    // The XML is emptied first, so a value found after the click must come from this build,
    // although the preview count stays at 2.
    Exec("UPDATE NFE_MASTER SET XML = NULL WHERE CODIGO = :C", {{"C", cod}});
    f.btnVisualizar->click();
    EXPECT_EQ(previas, 2);
    EXPECT_FALSE(Coluna(cod, "XML").isNull());
    Exec("UPDATE NFE_MASTER SET SITUACAO = '7', XML = NULL WHERE CODIGO = :C", {{"C", cod}});
    f.btnVisualizar->click();
    // The log has not been cleared since before the first click, so this single text also proves
    // that the three earlier clicks showed no message.
    EXPECT_EQ(messages.script.Texts().join("|"), "Nota já foi transmitida em modo de CONTINGÊNCIA!!!");
    // Still NULL: the refusal comes before the note is built and stored.
    EXPECT_TRUE(Coluna(cod, "XML").isNull());

    Exec("DELETE FROM VENDAS_PARAMETROS");
    messages.script.shown.clear();
    f.btnVisualizar->click();
    EXPECT_EQ(messages.script.Texts().join("|"), "Configure os parametros para emissão da NF-e!");
}

// One note is printed under three statuses. "1" shows and writes nothing, "7" shows the preview
// without leaving files, and "2" shows it and leaves one PDF and one XML.
TEST_F(ImpressaoNFeTela, ImprimirSegueASituacao) {
    nfe::TfrmCadNFe2 f(core::Contexto());
    const int cod = NotaAberta(f);
    f.btnVisualizar->click();
    ASSERT_EQ(previas, 1);
    // The preview above has already written a PDF; removing the folder makes the counts in the
    // loop reflect printing alone.
    QDir(pasta.filePath("pdf")).removeRecursively();
    f.btnImprimir->setEnabled(true); // as the form enables it for a sent note
    struct Caso {
        const char* situacao;
        int previas;
        bool arquivos;
    };
    // The order matters: files stay on disk between passes, so the case that writes them has to
    // come last for the zero counts before it to hold.
    for (const Caso& k : {Caso{"1", 0, false}, Caso{"7", 1, false}, Caso{"2", 1, true}}) {
        SCOPED_TRACE(k.situacao);
        // The status changes in the table while the form stays open, so the differing results
        // depend on the command seeing the stored value.
        Exec("UPDATE NFE_MASTER SET SITUACAO = :S WHERE CODIGO = :C", {{"S", k.situacao}, {"C", cod}});
        // This is the fixture's counter; k.previas is the count expected for the case.
        previas = 0;
        f.DANFE().ArquivoPDF.clear();
        QTest::keyClick(&f, Qt::Key_F4); // F4 is the printout's key
        EXPECT_EQ(previas, k.previas);
        EXPECT_EQ(ArquivosEm(pasta.filePath("pdf"), "*.pdf").size(), k.arquivos ? 1 : 0);
        EXPECT_EQ(ArquivosEm(pasta.filePath("notas"), "*-nfe.xml").size(), k.arquivos ? 1 : 0);
    }
    EXPECT_EQ(messages.script.Texts().join("|"), "");
}

TEST_F(ImpressaoNFeTela, EmailDaNotaAutorizadaComXmlEPdf) {
    test::TServidorSmtpTeste smtp;
    // The port is the one the loopback server reports, and the password is stored encrypted, as
    // the settings row keeps it. The mixed-case addresses are there to show that they go out in
    // lower case.
    Exec("UPDATE VENDAS_PARAMETROS SET EMAILHOST = '127.0.0.1', EMAILPORTA = :P, EMAILUSER = "
         "'Envio@Exemplo.com.br', EMAILSENHA = :S, EMAILSSL = 'N' WHERE EMPRESA = 1",
         {{"P", smtp.Porta()}, {"S", dados->Crypt("C", "senha-do-correio")}});
    Exec("UPDATE PESSOA SET EMAIL1 = 'Compras@Atacado.com.br' WHERE CODIGO = 10");
    nfe::TfrmCadNFe2 f(core::Contexto());
    const int cod = NotaAberta(f);
    // The preview builds the note and fills in its key and XML; the key is needed below for the
    // attachment's name.
    f.btnVisualizar->click();
    Exec("UPDATE NFE_MASTER SET SITUACAO = '2' WHERE CODIGO = :C", {{"C", cod}});
    const QString chave = Coluna(cod, "CHAVE").toString();
    const QString numero = Coluna(cod, "NUMERO").toString();

    f.EnviaEmailNFe();
    ASSERT_EQ(smtp.Mails().size(), 1);
    const test::TMailRecebido m = smtp.Mails()[0];
    EXPECT_EQ(m.para, QList<QByteArray>{"<compras@atacado.com.br>"});
    EXPECT_EQ(m.de, "<envio@exemplo.com.br>");
    // The server receives the plain password, so the stored one was decrypted on the way.
    EXPECT_EQ(m.senha, "senha-do-correio");
    const QStringList linhas = test::LeituraEmail(m.dados, pasta.filePath("mensagem.eml"));
    EXPECT_TRUE(linhas.contains("SUBJECT NFE-ATACADO PAULISTA")) << linhas.join("\n").toStdString();
    EXPECT_TRUE(linhas.contains("BODY SEGUE EM ANEXO XML e DANFE NFE nº " + numero))
        << linhas.join("\n").toStdString();
    // Either XML media type is accepted. The trailing "<?xm" is the attachment's first four bytes,
    // which shows that the content is the document itself.
    EXPECT_TRUE(linhas.contains("ANEXO " + chave + "-nfe.xml application/xml <?xm") ||
                linhas.contains("ANEXO " + chave + "-nfe.xml text/xml <?xm"))
        << linhas.join("\n").toStdString();
    // The PDF's name is left open, but there must be exactly one such attachment and its content
    // must start with %PDF.
    EXPECT_EQ(linhas.filter(QRegularExpression("^ANEXO \\S+\\.pdf application/pdf %PDF$")).size(), 1)
        << linhas.join("\n").toStdString();

    // a customer without address: the company's own; a company without one: no mail
    Exec("UPDATE PESSOA SET EMAIL1 = '  ' WHERE CODIGO = 10");
    // An address of two blanks counts as none, so the mail goes to EMPRESA.EMAIL, again in lower
    // case.
    f.EnviaEmailNFe();
    ASSERT_EQ(smtp.Mails().size(), 2);
    EXPECT_EQ(smtp.Mails()[1].para, QList<QByteArray>{"<loja@exemplo.com.br>"});
    Exec("UPDATE EMPRESA SET EMAIL = NULL WHERE CODIGO = 1");
    f.EnviaEmailNFe();
    EXPECT_EQ(smtp.Mails().size(), 2);
}

// The pop-up belongs to the data module, not to a form: setting a status on any of these
// components shows it with a text for that status, and stIdle hides it.
TEST_F(ImpressaoNFeTela, StatusDoComponenteNoPopUpUnico) {
    nfe::TfrmCadNFe2 f(core::Contexto());
    f.Componente().SetStatus(fn::stNFeRecepcao);
    // Stops the test here, since the pointer is dereferenced right below.
    ASSERT_NE(dmNFe->frmStatus(), nullptr);
    dfe::TfrmStatus* popup = dmNFe->frmStatus();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->lblstatus->text(), "Enviando dados da NFe...");
    f.Componente().SetStatus(fn::stIdle);
    EXPECT_FALSE(popup->isVisible());
    // another form's component reaches the same pop-up
    nfe::TfrmCadNFe outra(core::Contexto());
    outra.Componente().SetStatus(fn::stNFeEmail);
    // The same pointer as before: the second form reuses the pop-up instead of creating another.
    EXPECT_EQ(dmNFe->frmStatus(), popup);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->lblstatus->text(), "Enviando Email...");
}

} // namespace

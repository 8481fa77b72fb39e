// The entry forms' component from the settings row, "F4 Visualizar", "F5 Imprimir", the mail
// of an authorised note through a loopback SMTP server, and the status pop-up; offscreen on
// a real database, PDFs read back with pdftotext and the mail with Python's email package.
#include "NFeTelaFixture.h"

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
namespace fn = qelt::fiscal::nfe;

namespace {

QString TextoPdf(const QString& arquivo) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList ArquivosEm(const QString& pasta, const QString& filtro) {
    QStringList r;
    for (QDirIterator it(pasta, {filtro}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        r << it.next();
    return r;
}

class ImpressaoNFeTela : public NFeTelaFixture {
protected:
    void SetUp() override {
        NFeTelaFixture::SetUp();
        ui::SetModalHandler([this](QDialog& d) {
            if (qobject_cast<QPrintPreviewDialog*>(&d)) ++previas;
            return 0;
        });
        const QString pfx = pasta.filePath("certificado.pfx");
        test::GravarArquivo(
            pfx, fiscal::teste::Pki().cliente.Pkcs12(fiscal::teste::kSenha, false, &fiscal::teste::Pki().ca));
        Exec("UPDATE EMPRESA SET CNPJ = '11222333000181', IE = '151234567', CEP = '66010-000', ID_UF = 15, "
             "ID_CIDADE = 1501402, CIDADE = 'BELEM', ENDERECO = 'AV A', NUMERO = '1', BAIRRO = 'CENTRO', "
             "EMAIL = 'Loja@Exemplo.com.br'");
        Exec("UPDATE PESSOA SET CEP = '01310-100', CODMUN = 3550308, MUNICIPIO = 'SAO PAULO', ISENTO = '0'");
        Exec("UPDATE CONFIG SET EMPRESA = 'QELT ERP', FONE1 = '(91) 3000-0000', FONE2 = '(91) 3000-0001', "
             "SITE = 'www.qelt.com.br'");
        Exec("UPDATE VENDAS_PARAMETROS SET UF = 'PA', AMBIENTE = 1, VERSAONFE = 3, TIPO_EMISSAO = 1, "
             "CRYPTLIB = '1', HTTPLIB = '3', XMLSIGN = '4', SENHACERTIFICADO = :S, CAMINHO_CERTIFICADO = :P, "
             "PATHPDF = :PDF, PATHENVIADA_NFE = :N, PATHSALVARNFE = :D WHERE EMPRESA = 1",
             {{"S", dados->Crypt("C", QString::fromLatin1(fiscal::teste::kSenha))},
              {"P", pfx},
              {"PDF", pasta.filePath("pdf")},
              {"N", pasta.filePath("notas")},
              {"D", pasta.filePath("docs")}});
    }
    QVariant Coluna(int cod, const QString& coluna) {
        return Sql("SELECT " + coluna + " FROM NFE_MASTER WHERE CODIGO = :C", {{"C", cod}});
    }
    // A stored note opened in the main form and saved, so its commands are live.
    int NotaAberta(nfe::TfrmNFe& f) {
        const int cod = NotaGravada("1");
        Exec("UPDATE NFE_MASTER SET TOTAL = 10, SUBTOTAL = 10 WHERE CODIGO = :C", {{"C", cod}});
        f.AbreNota(cod);
        f.show();
        QTest::keyClick(&f, Qt::Key_F2);
        return cod;
    }

    QTemporaryDir pasta;
    int previas = 0;
};

TEST_F(ImpressaoNFeTela, ComponenteConfiguradoDoRegistroDeParametros) {
    Exec("UPDATE VENDAS_PARAMETROS SET PROXY_HOST = 'proxy.interno', PROXY_PORTA = '3128', "
         "VISUALIZAERROSCHEMA = 'N', NUMEROSERIECERTFICADO = NULL, LOGOMARCA = NULL WHERE EMPRESA = 1");
    struct Caso {
        QVariant aguardar, ambiente;
        quint32 esperaMs;
        fiscal::TpcnTipoAmbiente tpAmb;
        bool camposFat;
    };
    for (const Caso& k :
         {Caso{5, 0, 5000, fiscal::taProducao, false}, Caso{1000, 1, 1000, fiscal::taHomologacao, true}}) {
        SCOPED_TRACE(k.aguardar.toInt());
        Exec("UPDATE VENDAS_PARAMETROS SET AGUARDAR = :A, AMBIENTE = :M WHERE EMPRESA = 1",
             {{"A", k.aguardar}, {"M", k.ambiente}});
        nfe::TfrmCadNFe2 f;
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
        nfe::TfrmCadNFe2 f;
        const fn::TConfiguracoesNFe& c = f.Componente().Configuracoes();
        EXPECT_TRUE(c.Geral().ExibirErroSchema);
        EXPECT_EQ(Sql("SELECT AGUARDAR FROM VENDAS_PARAMETROS").toUInt(),
                  c.WebServices().AguardarConsultaRet);
        EXPECT_EQ(Sql("SELECT INTERVALO FROM VENDAS_PARAMETROS").toUInt(),
                  c.WebServices().IntervaloTentativas());
        EXPECT_EQ(Sql("SELECT TENTATIVAS FROM VENDAS_PARAMETROS").toInt(), c.WebServices().Tentativas());
        EXPECT_FALSE(Sql("SELECT TENTATIVAS FROM VENDAS_PARAMETROS").isNull());
    }

    // a save reapplies the settings in the main form only
    Exec("UPDATE VENDAS_PARAMETROS SET AGUARDAR = 5 WHERE EMPRESA = 1");
    nfe::TfrmCadNFe2 principal;
    nfe::TfrmCadNFe antiga;
    Exec("UPDATE VENDAS_PARAMETROS SET AGUARDAR = 7 WHERE EMPRESA = 1");
    for (nfe::TfrmNFe* f : {static_cast<nfe::TfrmNFe*>(&principal), static_cast<nfe::TfrmNFe*>(&antiga)}) {
        f->AbreNota(NotaGravada("1"));
        f->show();
        QTest::keyClick(f, Qt::Key_F2);
        f->hide();
    }
    EXPECT_EQ(principal.Componente().Configuracoes().WebServices().AguardarConsultaRet, 7000u);
    EXPECT_EQ(antiga.Componente().Configuracoes().WebServices().AguardarConsultaRet, 5000u);

    // no settings row: the warning, and the component stays as it was
    Exec("DELETE FROM VENDAS_PARAMETROS");
    messages.script.shown.clear();
    nfe::TfrmCadNFe2 semParametros;
    EXPECT_EQ(messages.script.Texts().join("|"), "Configure os parametros para emissão do NFCe!");
    EXPECT_EQ(semParametros.Componente().Configuracoes().WebServices().Ambiente, fiscal::taHomologacao);
}

TEST_F(ImpressaoNFeTela, OpcoesDasOutrasTelasNaMesmaConfiguracao) {
    Exec("UPDATE VENDAS_PARAMETROS SET MODELODF = 1, VERSAODF = 3, VERSAOQRCODE = 2, IDTOKEN = '1', "
         "NUMEROSERIECERTFICADO = NULL, PROXY_HOST = 'proxy.interno', PATHNFE = :N WHERE EMPRESA = 1",
         {{"N", pasta.filePath("nfce")}});
    fn::TVizeNFe venda;
    venda.Configuracoes().Geral().ValidarDigest = false;
    messages.script.shown.clear();
    ASSERT_TRUE(dmNFe->ConfiguraNFe("NFCe", dfe::TOpcoesConfiguraNFe::VendaNFCe(&venda)));
    EXPECT_EQ(venda.Configuracoes().Geral().ModeloDF(), fn::moNFCe);
    EXPECT_EQ(venda.Configuracoes().Geral().VersaoQRCode, fn::veqr200);
    EXPECT_EQ(venda.Configuracoes().Geral().IdCSC(), "000001");
    EXPECT_TRUE(venda.Configuracoes().Geral().ValidarDigest);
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
    lista.Configuracoes().Geral().CamposFatObrigatorios = true;
    Exec("UPDATE VENDAS_PARAMETROS SET AMBIENTE = 0 WHERE EMPRESA = 1");
    dmNFe->ConfiguraNFe("NFe", dfe::TOpcoesConfiguraNFe::ListaNFe(&lista));
    EXPECT_TRUE(lista.Configuracoes().Geral().CamposFatObrigatorios);
    EXPECT_EQ(lista.Configuracoes().WebServices().Ambiente, fiscal::taProducao);

    // without the options the module's own rules hold: proxy kept, no row raises
    dmNFe->ConfiguraNFe("NFe");
    EXPECT_EQ(dmNFe->VIZeNFe.Configuracoes().WebServices().ProxyHost(), "proxy.interno");
    Exec("DELETE FROM VENDAS_PARAMETROS");
    EXPECT_THROW(dmNFe->ConfiguraNFe("NFe"), Exception);
    messages.script.shown.clear();
    EXPECT_FALSE(dmNFe->ConfiguraNFe("NFe", dfe::TOpcoesConfiguraNFe::ListaNFe(&lista)));
    EXPECT_EQ(messages.script.Texts().join("|"), "Configure os parametros para emissão do NFCe!");
}

TEST_F(ImpressaoNFeTela, VisualizarMontaDeNovoACadaVezEMostraOPdf) {
    nfe::TfrmCadNFe2 f;
    const int cod = NotaAberta(f);
    ASSERT_TRUE(f.btnVisualizar->isEnabled());
    messages.script.shown.clear();
    f.btnVisualizar->click();
    EXPECT_EQ(messages.script.Texts().join("|"), "");
    EXPECT_EQ(previas, 1);
    const QString chave = Coluna(cod, "CHAVE").toString();
    ASSERT_EQ(chave.size(), 44);
    const QString xml = Coluna(cod, "XML").toString();
    EXPECT_TRUE(xml.contains("<vNF>10.00</vNF>"));
    EXPECT_FALSE(xml.contains("<Signature")); // the preview stores the unsigned document
    const QString pdf = f.DANFE().ArquivoPDF;
    EXPECT_TRUE(pdf.startsWith(pasta.filePath("pdf")));
    QString grupos;
    for (int i = 0; i < 44; i += 4)
        grupos += (i ? " " : "") + chave.mid(i, 4);
    const QString texto = TextoPdf(pdf);
    EXPECT_TRUE(texto.contains(grupos)) << texto.toStdString();
    EXPECT_TRUE(texto.contains("10,00"));

    // what was saved between two previews shows in the second
    Exec("UPDATE NFE_DETALHE SET PRECO = 25, TOTAL = 25 WHERE FKNFE = :C", {{"C", cod}});
    Exec("UPDATE NFE_MASTER SET TOTAL = 25, SUBTOTAL = 25 WHERE CODIGO = :C", {{"C", cod}});
    f.btnVisualizar->click();
    EXPECT_EQ(previas, 2);
    EXPECT_TRUE(Coluna(cod, "XML").toString().contains("<vNF>25.00</vNF>"));
    EXPECT_TRUE(TextoPdf(f.DANFE().ArquivoPDF).contains("25,00"));

    // contingency: the note is built and stored, nothing shown; once sent so, refused
    Exec("UPDATE VENDAS_PARAMETROS SET FORMAEMISSAO = 1 WHERE EMPRESA = 1");
    Exec("UPDATE NFE_MASTER SET XML = NULL WHERE CODIGO = :C", {{"C", cod}});
    f.btnVisualizar->click();
    EXPECT_EQ(previas, 2);
    EXPECT_FALSE(Coluna(cod, "XML").isNull());
    Exec("UPDATE NFE_MASTER SET SITUACAO = '7', XML = NULL WHERE CODIGO = :C", {{"C", cod}});
    f.btnVisualizar->click();
    EXPECT_EQ(messages.script.Texts().join("|"), "Nota já foi transmitida em modo de CONTINGÊNCIA!!!");
    EXPECT_TRUE(Coluna(cod, "XML").isNull());

    Exec("DELETE FROM VENDAS_PARAMETROS");
    messages.script.shown.clear();
    f.btnVisualizar->click();
    EXPECT_EQ(messages.script.Texts().join("|"), "Configure os parametros para emissão da NF-e!");
}

TEST_F(ImpressaoNFeTela, ImprimirSegueASituacao) {
    nfe::TfrmCadNFe2 f;
    const int cod = NotaAberta(f);
    f.btnVisualizar->click();
    ASSERT_EQ(previas, 1);
    QDir(pasta.filePath("pdf")).removeRecursively();
    f.btnImprimir->setEnabled(true); // as the form enables it for a sent note
    struct Caso {
        const char* situacao;
        int previas;
        bool arquivos;
    };
    for (const Caso& k : {Caso{"1", 0, false}, Caso{"7", 1, false}, Caso{"2", 1, true}}) {
        SCOPED_TRACE(k.situacao);
        Exec("UPDATE NFE_MASTER SET SITUACAO = :S WHERE CODIGO = :C", {{"S", k.situacao}, {"C", cod}});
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
    Exec("UPDATE VENDAS_PARAMETROS SET EMAILHOST = '127.0.0.1', EMAILPORTA = :P, EMAILUSER = "
         "'Envio@Exemplo.com.br', EMAILSENHA = :S, EMAILSSL = 'N' WHERE EMPRESA = 1",
         {{"P", smtp.Porta()}, {"S", dados->Crypt("C", "senha-do-correio")}});
    Exec("UPDATE PESSOA SET EMAIL1 = 'Compras@Atacado.com.br' WHERE CODIGO = 10");
    nfe::TfrmCadNFe2 f;
    const int cod = NotaAberta(f);
    f.btnVisualizar->click();
    Exec("UPDATE NFE_MASTER SET SITUACAO = '2' WHERE CODIGO = :C", {{"C", cod}});
    const QString chave = Coluna(cod, "CHAVE").toString();
    const QString numero = Coluna(cod, "NUMERO").toString();

    f.EnviaEmailNFe();
    ASSERT_EQ(smtp.Mails().size(), 1);
    const test::TMailRecebido m = smtp.Mails()[0];
    EXPECT_EQ(m.para, QList<QByteArray>{"<compras@atacado.com.br>"});
    EXPECT_EQ(m.de, "<envio@exemplo.com.br>");
    EXPECT_EQ(m.senha, "senha-do-correio");
    // the message as a mail reader takes it
    const QString arquivo = pasta.filePath("mensagem.eml");
    test::GravarArquivo(arquivo, m.dados);
    QProcess py;
    py.start(
        QStringLiteral("python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import email,sys\n"
                        "from email import policy\n"
                        "m=email.message_from_binary_file(open(sys.argv[1],'rb'),policy=policy.default)\n"
                        "print('SUBJECT', m['subject'])\n"
                        "print('BODY', m.get_body(('plain',)).get_content().strip())\n"
                        "for p in m.iter_attachments():\n"
                        "  d=p.get_payload(decode=True)\n"
                        "  print('ANEXO', p.get_filename(), p.get_content_type(), d[:4].decode('latin1'))\n"),
         arquivo});
    ASSERT_TRUE(py.waitForFinished(30000));
    const QStringList linhas = QString::fromUtf8(py.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(linhas.contains("SUBJECT NFE-ATACADO PAULISTA")) << linhas.join("\n").toStdString();
    EXPECT_TRUE(linhas.contains("BODY SEGUE EM ANEXO XML e DANFE NFE nº " + numero))
        << linhas.join("\n").toStdString();
    EXPECT_TRUE(linhas.contains("ANEXO " + chave + "-nfe.xml application/xml <?xm") ||
                linhas.contains("ANEXO " + chave + "-nfe.xml text/xml <?xm"))
        << linhas.join("\n").toStdString();
    EXPECT_EQ(linhas.filter(QRegularExpression("^ANEXO \\S+\\.pdf application/pdf %PDF$")).size(), 1)
        << linhas.join("\n").toStdString();

    // a customer without address: the company's own; a company without one: no mail
    Exec("UPDATE PESSOA SET EMAIL1 = '  ' WHERE CODIGO = 10");
    f.EnviaEmailNFe();
    ASSERT_EQ(smtp.Mails().size(), 2);
    EXPECT_EQ(smtp.Mails()[1].para, QList<QByteArray>{"<loja@exemplo.com.br>"});
    Exec("UPDATE EMPRESA SET EMAIL = NULL WHERE CODIGO = 1");
    f.EnviaEmailNFe();
    EXPECT_EQ(smtp.Mails().size(), 2);
}

TEST_F(ImpressaoNFeTela, StatusDoComponenteNoPopUpUnico) {
    nfe::TfrmCadNFe2 f;
    f.Componente().SetStatus(fn::stNFeRecepcao);
    ASSERT_NE(dmNFe->frmStatus(), nullptr);
    dfe::TfrmStatus* popup = dmNFe->frmStatus();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->lblstatus->text(), "Enviando dados da NFe...");
    f.Componente().SetStatus(fn::stIdle);
    EXPECT_FALSE(popup->isVisible());
    // another form's component reaches the same pop-up
    nfe::TfrmCadNFe outra;
    outra.Componente().SetStatus(fn::stNFeEmail);
    EXPECT_EQ(dmNFe->frmStatus(), popup);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->lblstatus->text(), "Enviando Email...");
}

} // namespace

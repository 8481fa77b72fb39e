// The closing screen's finishing commands offscreen: F4 against the loopback authority with
// its DANFCe (receipt bytes and the PDF whose QR code reads back as the note's), F3 this sale's
// offline note, F5 the order, F6 the plain finish, and a computer that is not a till.
#include "VendaTelaFixture.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "dfe/screens/DmNFe.h"
#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "platform/data/Query.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "pos/fechamento/screens/FrmFechaVenda.h"
#include "pos/fechamento/screens/FrmInsereCPF.h"
#include "pos/venda/screens/TelasVenda.h"
#include "support/AutoridadeFiscalTeste.h"
#include "support/Paths.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace qelt;
using test::TAutoridadeFiscalTeste;
using test::TPedidoSoap;
using test::TRespostaSoap;

namespace {

// Returns what the first capturing group holds in the first match, or an empty string when nothing
// matches. Callers must put the wanted text in group 1 and make other groups non-capturing. The
// dot also matches line breaks, so a lazy pattern can span several lines of XML.
QString capturaTela(const QString& texto, const QString& padrao) {
    const auto m = QRegularExpression(padrao, QRegularExpression::DotMatchesEverythingOption).match(texto);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Prepares a till that can really issue an NFC-e: company, product, certificate, parameters and an
// authority answering on the loopback. A test then calls Venda() for a concluded sale, opens the
// closing screen on it, selects the finishing page and presses a key. Nota() and Venda_() read
// back what the key left in the database.
class EmissaoNFCeTela : public VendaTelaFixture {
protected:
    // The base set-up runs first because Exec, dados and the file folder come from it. The
    // parameter and terminal rows are written before the data module is created, and the service
    // table is loaded into its component before the authority's reply is scripted.
    void SetUp() override {
        VendaTelaFixture::SetUp();
        // This CNPJ comes back without punctuation, as 11222333000181, where the delivery test
        // looks for the shop as carrier. Changing it here means changing it there.
        Exec("UPDATE EMPRESA SET CNPJ = '11.222.333/0001-81', IE = '110.042.490.114', ID_CIDADE = 3550308, "
             "CIDADE = 'SAO PAULO', UF = 'SP', ID_UF = 35, CEP = '01001000', CRT = 3, INFORMAR_GTIN = 'N', "
             "EXIBE_ESTOQUE_FISCAL = 'N', IMPRIME_VIALOJA = 'N' WHERE CODIGO = 1");
        // Product 10 is the one Venda() sells. Its NCM must equal the code of the IBPT row
        // inserted next, or the tax table would hold nothing for this product.
        Exec("UPDATE PRODUTO SET NCM = '10063021', CFOP = '5102', CSTICMS = '000', CSTS = '01', ALIQ_ICM = "
             "18, "
             "ALIQ_PIS = 1.65, ALIQ_COF = 7.6, ORIGEM = '0', QTD_FISCAL = 20 WHERE CODIGO = 10");
        Exec("INSERT INTO IBPT (CODIGO, NACIONALFEDERAL, IMPORTADOSFEDERAL, ESTADUAL, MUNICIPAL) VALUES "
             "('10063021', '4.2', '4.2', '0', '0')");
        // Person 1 is the customer Venda() puts on the sale. The count avoids a duplicate key when
        // the row is already there.
        if (Sql("SELECT COUNT(*) FROM PESSOA WHERE CODIGO=1").toInt() == 0)
            Exec(
                "INSERT INTO PESSOA (CODIGO, RAZAO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (1, '', '', '', '', "
                "'')");
        // The PKCS#12 file is protected with kSenha, and the same password is stored encrypted in
        // SENHACERTIFICADO below. The two must stay equal, or the certificate cannot be opened.
        const QString pfx = Pasta("cliente.pfx");
        test::GravarArquivo(
            pfx, fiscal::teste::Pki().cliente.Pkcs12(fiscal::teste::kSenha, false, &fiscal::teste::Pki().ca));
        const QString schemas = test::InstalledSchema(QStringLiteral("PL_010b_V1.30/"));
        // Each key is a column name of VENDAS_PARAMETROS and each value what that column receives.
        // The token and the certificate password go through Crypt before they are stored; the
        // paths point into the test's own folder, except the schemas, which are the installed
        // ones.
        const QVariantMap valores{
            {"VERSAONFE", 3},
            {"VERSAOQRCODE", 2},
            {"TIPO_EMISSAO", 1},
            {"CRYPTLIB", "1"},
            {"HTTPLIB", "3"},
            {"XMLSIGN", "4"},
            {"SSL_TIPO", 5},
            {"AMBIENTE", 1},
            {"UF", "SP"},
            {"IDTOKEN", "1"},
            {"TIPO_APLICATIVO", "N"},
            {"VERSAODF", 3},
            {"TOKEN", dados->Crypt("C", "0123456789ABCDEF0123456789ABCDEF")},
            {"SENHACERTIFICADO", dados->Crypt("C", QString::fromLatin1(fiscal::teste::kSenha))},
            {"CAMINHO_CERTIFICADO", pfx},
            {"PATHSALVAR", Pasta("nfce/docs")},
            {"PATHSCHEMAS", schemas},
            {"PATHNFE", Pasta("nfce/notas")},
            {"PATHPDF", Pasta("pdf")},
            {"PATHPDF_NFE", Pasta("pdfnfe")},
            {"PATHSCHEMAS_NFE", schemas},
        };
        // A column name cannot be a bound parameter, so it is joined into the statement, one
        // UPDATE per column. That works only while the keys are the fixed literals above; the
        // values themselves are bound.
        for (auto it = valores.begin(); it != valores.end(); ++it)
            Exec("UPDATE VENDAS_PARAMETROS SET " + it.key() + " = :V WHERE EMPRESA = 1", {{"V", it.value()}});
        for (const char* p : {"pdf", "pdfnfe"})
            QDir().mkpath(Pasta(QLatin1String(p)));
        // the data module prints an NFC-e on the receipt printer for this printer kind
        Exec("UPDATE VENDAS_TERMINAIS SET SERIE = '1', TIPOIMPRESSORA = '2', IMPRIME = 'N', USAGAVETA = 'S', "
             "L1 = 48, "
             "L2 = 49, L3 = 2, PAGINA_CODIGO = 'pc860'");
        // The query is closed and opened again so that its row carries the terminal settings just
        // written; a row already fetched would keep the old ones.
        dados->qryTerminal.Close();
        dados->qryTerminal.ParamByName("NOME").SetAsString(dados->NomeTerminal);
        dados->qryTerminal.Open();

        // The closing screen issues through this module's component: after F4 the first test
        // prints the note it finds loaded here. The settings made on c below therefore apply to
        // the screen's own calls too.
        dm = std::make_unique<dfe::TdmNFe>(nullptr, &core::Contexto());
        fiscal::nfe::TVizeNFe& c = dm->VIZeNFe;
        // The loopback server shows a certificate signed by the test authority, so that authority
        // has to be the trusted one for the TLS handshake to succeed.
        c.Configuracoes().Certificados().SetArquivoCA(fiscal::teste::ArquivoCA());
        // The value is in milliseconds, so a silent server would hold a call for a whole minute.
        // The test that stops the wait has to end well before that.
        c.Configuracoes().WebServices().SetTimeOut(60000);
        c.Configuracoes().WebServices().TimeZoneConf.SetModoDeteccao(fiscal::tzPCN);
        const QString base = aut.srv.Url(QStringLiteral("/ws/"));
        // Only the two web services lead to the loopback server; the QR code and consultation
        // entries are text for the note. A single arg() call fills both %1 markers, since it
        // replaces every occurrence of the lowest-numbered one.
        const QString tabela =
            QStringLiteral(
                "[NFCe_SP_H]\nNfeAutorizacao_4.00=%1autorizacao\nNfeConsultaProtocolo_4.00=%1consulta\n"
                "URL-QRCode=https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode\n"
                "URL-ConsultaNFCe=https://www.homologacao.nfce.fazenda.sp.gov.br/consulta\n")
                .arg(base);
        test::GravarArquivo(Pasta("servicos.ini"), tabela.toUtf8());
        // The resource name and the table's path are set before the load. Params is emptied first,
        // so the entries in use come from this table and not from an earlier load.
        c.Configuracoes().WebServices().ResourceName = QStringLiteral("VIZeNFeServicos");
        c.Configuracoes().Arquivos().SetIniServicos(Pasta("servicos.ini"));
        c.Configuracoes().WebServices().Params.clear();
        c.CarregarIniParams(false);
        // Answers an authorisation request with the batch processed (104) and the note authorised
        // (100). The access key and the digest are copied out of the request, so the protocol
        // matches whichever note was sent: for Id="NFe" followed by 44 digits, chNFe returns those
        // 44 digits. The protocol number is the same for every note.
        aut.Roteiro("nfeAutorizacaoLote", [](const TPedidoSoap& p) {
            const QString d = QString::fromUtf8(p.dados);
            TRespostaSoap s;
            s.corpo = TAutoridadeFiscalTeste::Envelope(
                "NFeAutorizacao4",
                "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
                "<verAplic>SP</verAplic><cStat>104</cStat><xMotivo>Lote processado</xMotivo><cUF>35</cUF>"
                "<dhRecbto>2026-05-10T10:16:01-03:00</dhRecbto><protNFe "
                "versao=\"4.00\"><infProt><tpAmb>2</tpAmb>"
                "<verAplic>SP</verAplic><chNFe>" +
                    capturaTela(d, "Id=\"NFe(\\d{44})\"").toLatin1() +
                    "</chNFe><dhRecbto>2026-05-10T10:16:02-03:00</dhRecbto><nProt>135260000000042</"
                    "nProt><digVal>" +
                    capturaTela(d, "<DigestValue>([^<]+)<").toLatin1() +
                    "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da "
                    "NF-e</xMotivo></infProt></protNFe>"
                    "</retEnviNFe>");
            return s;
        });
    }
    // The module goes before the base tears down the context it was built on. Left to the
    // destruction of the members, it would outlive that teardown.
    void TearDown() override {
        dm.reset();
        VendaTelaFixture::TearDown();
    }
    QString Pasta(const QString& nome) const { return Arquivo(nome); }

    // A concluded sale of 2 × ARROZ (25.00) paid in cash.
    int Venda() {
        // Takes the next free code, so a test can call this repeatedly and get separate sales:
        // with an empty table the first is 1, the next 2. Returns that code, which links the three
        // rows below.
        const int v = Sql("SELECT COALESCE(MAX(CODIGO),0)+1 FROM VENDAS_MASTER").toInt();
        // The amounts in the three tables have to agree: 2 x 12.50 = 25 on the item, 25 on the
        // payment and 25 as the total. A test that changes one must change the others, as the
        // 10.000,00 sale does.
        Exec(
            "INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, VALOR_ITEM, "
            "VDESCONTO, "
            "ACRESCIMO, TOTAL) VALUES ((SELECT COALESCE(MAX(CODIGO),0)+1 FROM VENDAS_DETALHE), :V, 1, 10, 2, "
            "12.5, 25, 0, 0, 25)",
            {{"V", v}});
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, FEZ_TEF) VALUES "
             "((SELECT "
             "COALESCE(MAX(CODIGO),0)+1 FROM VENDAS_FPG), :V, 5, 'D', 25, 'N')",
             {{"V", v}});
        // SITUACAO 'X' is the state of a sale not yet finished. FLAG_NFCE is not given, so
        // Venda_() reads the fresh sale as "X-".
        Exec(
            "INSERT INTO VENDAS_MASTER (CODIGO, FKEMPRESA, ID_CLIENTE, SUBTOTAL, DESCONTO, ACRESCIMO, TOTAL, "
            "DINHEIRO, TROCO, SITUACAO, FK_USUARIO, FK_CAIXA, FK_VENDEDOR, DATA_EMISSAO) VALUES (:V, 1, 1, "
            "25, 0, "
            "0, 25, 25, 0, 'X', 1, 1, 1, CURRENT_DATE)",
            {{"V", v}});
        return v;
    }
    // Joins the sale's state and its note flag into one short text: "X-" before finishing, "FS"
    // finished with a note, "FN" finished without one. COALESCE is needed because joining a NULL
    // flag would make the whole result NULL.
    QString Venda_(int v) {
        return Sql("SELECT SITUACAO || COALESCE(FLAG_NFCE, '-') FROM VENDAS_MASTER WHERE CODIGO = :V",
                   {{"V", v}})
            .toString();
    }
    // Reads one column of the sale's note. The column name is joined into the statement, so pass
    // only fixed names. The value is null when the sale has no note, which the CPF test uses to
    // show that nothing was issued.
    QVariant Nota(int v, const QString& coluna) {
        return Sql("SELECT " + coluna + " FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", v}});
    }

    // Being a member, the authority exists before SetUp asks for its address. It is declared
    // before dm, so it is also destroyed after it.
    TAutoridadeFiscalTeste aut{fiscal::teste::Pki().servidor, fiscal::teste::Pki().ca};
    std::unique_ptr<dfe::TdmNFe> dm;
};

// Runs an external tool and returns only its standard output, waiting at most 60 seconds. A tool
// that is not installed gives an empty string, so the failure shows up in the caller's expectation
// and not here.
QString roda(const QString& programa, const QStringList& args) {
    QProcess p;
    p.start(programa, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// Follows one sale through F4: the authorised note, the finished sale, the stock, the bytes sent
// to the receipt printer and finally the QR code read back from a rendered PDF.
TEST_F(EmissaoNFCeTela, F4AutorizaImprimeEFinaliza) {
    // a terminal that prints the issued note through the data module's roll printout
    Exec("UPDATE VENDAS_TERMINAIS SET VISUALIZA = 'N'");
    const int venda = Venda();
    dados->vChamaImpressao = false;
    pos::TfrmFechaVenda f(core::Contexto(), venda, true);
    // The function keys depend on the current page: F3 and F6 have other commands on the payment
    // page. The finishing page must therefore be selected before any key is sent.
    f.PageControl1->setCurrentWidget(f.TabFinaliza);
    // the footer names only what its keys do here: F3 to F6 are the buttons' keys, so the
    // seller's "F3" caption is not offered beside the contingency's
    for (QPushButton* b : {f.Label2, f.lblSelecionarCliente, f.Label21, f.lblObservacoes, f.Label20})
        EXPECT_TRUE(b->isHidden()) << b->text().toStdString();
    // keyClick returns only after the command has run, the exchange with the authority included,
    // so the expectations can follow directly.
    QTest::keyClick(&f, Qt::Key_F4);
    EXPECT_EQ(messages.script.Texts(), QStringList());
    EXPECT_TRUE(f.vFinalizou);
    EXPECT_EQ(Nota(venda, "SITUACAO").toString(), "T");
    EXPECT_EQ(Venda_(venda), "FS");
    // Finishing must not take the two units off again; a second deduction would leave 18.
    EXPECT_EQ(Sql("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 10").toDouble(), 20); // the sale moved it
    const QByteArray recibo = Ler("impressora.bin");
    // 1B 70 is the ESC/POS command that opens the cash drawer. It is expected because SetUp gives
    // this terminal USAGAVETA 'S'.
    EXPECT_TRUE(recibo.contains(QByteArray::fromHex("1b70"))) << "pulso da gaveta";
    EXPECT_TRUE(recibo.contains("Documento Auxiliar"));

    // the roll gets no PDF; the printed DANFCe's own PDF carries the note's QR code
    const QString chave = Nota(venda, "CHAVE").toString();
    // The PDF is named after the access key. Checking that it is absent before ImprimirPDF and
    // present after it proves that this call, and not F4, wrote the file.
    const QString pdf = Pasta("pdfnfe/") + chave + "-nfe.pdf";
    EXPECT_FALSE(QFileInfo::exists(pdf));
    dm->VIZeNFe.NotasFiscais().ImprimirPDF();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // pdftoppm adds a page number to the given prefix, which is why the images are looked up with
    // a wildcard. Each page is then decoded on its own.
    roda("pdftoppm", {"-r", "200", "-png", pdf, Pasta("danfce")});
    QStringList lidos;
    for (const QFileInfo& png : QDir(Pasta("")).entryInfoList({"danfce*.png"}))
        lidos << roda("zbarimg", {"-q", "--raw", png.filePath()}).trimmed();
    // The stored XML may wrap the QR code text in CDATA or escape it. The optional groups drop the
    // wrapper and the replacement below turns &amp; back into &, giving the plain text a reader
    // sees.
    QString qr =
        capturaTela(Nota(venda, "XML").toString(), "<qrCode>(?:<!\\[CDATA\\[)?(.*?)(?:\\]\\]>)?</qrCode>");
    qr.replace("&amp;", "&");
    // Has to stop the test: a page without a readable code adds an empty string to the list, and
    // an empty expected text would then be found in it.
    ASSERT_FALSE(qr.isEmpty());
    EXPECT_TRUE(lidos.contains(qr)) << lidos.join("|").toStdString() << " / " << qr.toStdString();
}

// A sale of 800 x 12,50 = 10.000,00 sold to the walk-in customer: at the limit the note names its
// consumer, so F4 asks the CPF first. 529.982.247-24 fails its second check digit (by hand: the
// weights 11 to 2 give 347, 347 mod 11 = 6, digit 11 - 6 = 5) and issues nothing; Esc issues
// nothing; 529.982.247-25 issues the note with it.
TEST_F(EmissaoNFCeTela, F4AcimaDoLimitePedeOCpfAntesDeEmitir) {
    Exec("UPDATE VENDAS_TERMINAIS SET VISUALIZA = 'N'");
    const int venda = Venda();
    const QVariantMap v{{"V", venda}};
    // 800 x 12.50 = 10,000, written alike to the item, the payment and the sale so that the totals
    // still agree.
    Exec("UPDATE VENDAS_DETALHE SET QTD = 800, VALOR_ITEM = 10000, TOTAL = 10000 WHERE FKVENDA = :V", v);
    Exec("UPDATE VENDAS_FPG SET VALOR = 10000 WHERE VENDAS_MASTER = :V", v);
    Exec("UPDATE VENDAS_MASTER SET SUBTOTAL = 10000, TOTAL = 10000, DINHEIRO = 10000 WHERE CODIGO = :V", v);
    // The 20 units from the set-up would not cover a sale of 800.
    Exec("UPDATE PRODUTO SET QTD_ATUAL = 1000, QTD_FISCAL = 1000 WHERE CODIGO = 10");
    dados->vChamaImpressao = false;
    pos::TfrmFechaVenda f(core::Contexto(), venda, true);
    f.PageControl1->setCurrentWidget(f.TabFinaliza);
    QString cpf;
    int pedidos = 0;
    // Receives the dialogs the screen opens and answers the CPF one. It holds cpf by reference, so
    // one handler serves all three attempts: the test changes the variable and presses F4 again.
    // Other dialogs get 0, which is QDialog::Rejected.
    ao = [&](QDialog& d) {
        auto* c = qobject_cast<pos::TfrmInsereCPF*>(&d);
        if (!c) return 0;
        ++pedidos;
        EXPECT_TRUE(c->windowTitle().contains("10.000,00")) << c->windowTitle().toStdString();
        c->show();
        if (cpf.isEmpty()) return int(QDialog::Rejected); // Esc
        c->edtCNPJ->setText(cpf);
        // A refused number leaves the dialog's result at its initial 0, so returning the result
        // reports a rejection; only a valid CPF yields Accepted.
        c->Confirma();
        return c->result();
    };
    cpf = "529.982.247-24";
    QTest::keyClick(&f, Qt::Key_F4);
    EXPECT_EQ(pedidos, 1);
    ASSERT_FALSE(messages.script.shown.empty());
    EXPECT_EQ(messages.script.shown.back().text, "CPF inválido");
    EXPECT_FALSE(f.vFinalizou);
    EXPECT_TRUE(Nota(venda, "SITUACAO").isNull());
    // An empty text makes the handler act as Esc. The count of 2 afterwards shows that the earlier
    // refusal is not remembered and the question comes again.
    cpf.clear();
    QTest::keyClick(&f, Qt::Key_F4);
    EXPECT_EQ(pedidos, 2);
    EXPECT_FALSE(f.vFinalizou);
    EXPECT_TRUE(Nota(venda, "SITUACAO").isNull());
    cpf = "529.982.247-25";
    QTest::keyClick(&f, Qt::Key_F4);
    EXPECT_EQ(pedidos, 3);
    EXPECT_TRUE(f.vFinalizou) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(Nota(venda, "SITUACAO").toString(), "T");
    // The note carries the eleven digits only, although the number was typed with its punctuation.
    EXPECT_TRUE(Nota(venda, "XML").toString().contains("<CPF>52998224725</CPF>"));
}

// "Tipo de Impressão": F3 is the contingency's key alone; on the payment page it is the seller's.
TEST_F(EmissaoNFCeTela, OnTheFinishingPageF3IsTheContingencyAlone) {
    const int venda = Venda();
    pos::TfrmFechaVenda f(core::Contexto(), venda, true);
    int vendedor = 0;
    // Stands in for the seller search and counts its openings. The empty map it returns means no
    // seller was chosen. It refers to a local variable, so it has to be unregistered before the
    // test ends.
    pos::RegistraTelaVenda("TFrmConsVendedor", [&](core::TContextoAplicacao&, QWidget*, const QVariantMap&) {
        ++vendedor;
        return QVariantMap{};
    });
    // Without arguments, disconnect() drops every connection of the button's signals. The counter
    // must be connected after it, or it would be dropped as well.
    f.cxOffline->disconnect(); // the contingency issue itself is tested elsewhere
    int contingencia = 0;
    QObject::connect(f.cxOffline, &QPushButton::clicked, [&] { ++contingencia; });
    f.PageControl1->setCurrentWidget(f.TabFinaliza);
    f.cxOffline->show();
    QTest::keyClick(&f, Qt::Key_F3);
    EXPECT_EQ(contingencia, 1);
    EXPECT_EQ(vendedor, 0);
    EXPECT_TRUE(f.Label21->isHidden());
    // Back on the payment page of the same form, the same key must reach the seller search: the
    // contingency count stays at 1 and the F3 caption shows again.
    f.PageControl1->setCurrentWidget(f.TabPrecoNormal);
    QTest::keyClick(&f, Qt::Key_F3);
    EXPECT_EQ(contingencia, 1);
    EXPECT_EQ(vendedor, 1);
    EXPECT_FALSE(f.Label21->isHidden());
    pos::RegistraTelaVenda("TFrmConsVendedor", nullptr);
}

// A home delivery of MARIA (found by her phone, so on the sale with her address) with its
// deliverer: F4 issues the NFC-e as a delivery (indPres 4) naming her with the address and the
// shop as carrier, which the authority requires of a delivery (rejections 787 and 786).
TEST_F(EmissaoNFCeTela, F4EmiteAEntregaComAClienteEOTransportador) {
    Exec("UPDATE VENDAS_TERMINAIS SET VISUALIZA = 'N'");
    // The CNPJ column holds a CPF here, and the note must write it under the CPF tag. The street
    // and the number are the ones looked for in enderDest below.
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, FANTASIA, CNPJ, IE, ENDERECO, NUMERO, BAIRRO, CEP, CODMUN, "
         "MUNICIPIO, UF, CELULAR1) VALUES (41, 'MARIA DA SILVA', 'MARIA', '529.982.247-25', '', 'RUA DAS "
         "PALMEIRAS', '45', 'CENTRO', '01310100', 3550308, 'SAO PAULO', 'SP', '11999990000')");
    Exec("INSERT INTO ENTREGADOR (CODIGO, NOME) VALUES (1, 'JOAO MOTO')");
    const int venda = Venda();
    // Venda() sells to customer 1, so the sale is changed into a delivery before the screen opens
    // on it.
    Exec("UPDATE VENDAS_MASTER SET ID_CLIENTE = 41, TELA = 'DELIVERY', TIPO = 'D', FK_ENTREGADOR = 1 WHERE "
         "CODIGO = :V",
         {{"V", venda}});
    dados->vChamaImpressao = false;
    pos::TfrmFechaVenda f(core::Contexto(), venda, true);
    f.PageControl1->setCurrentWidget(f.TabFinaliza);
    QTest::keyClick(&f, Qt::Key_F4);
    EXPECT_EQ(messages.script.Texts(), QStringList());
    EXPECT_TRUE(f.vFinalizou);
    ASSERT_EQ(Nota(venda, "SITUACAO").toString(), "T");
    const QString xml = Nota(venda, "XML").toString();
    EXPECT_EQ(capturaTela(xml, "<indPres>(\\d)</indPres>"), "4");
    // in homologation the name is the environment's standard text
    EXPECT_TRUE(xml.contains("<dest><CPF>52998224725</CPF>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<enderDest><xLgr>RUA DAS PALMEIRAS</xLgr><nro>45</nro>")) << xml.toStdString();
    // Freight mode 3 is transport by the sender's own means, so the carrier's CNPJ is the
    // company's own, with the punctuation removed.
    EXPECT_TRUE(xml.contains("<transp><modFrete>3</modFrete><transporta><CNPJ>11222333000181</CNPJ>"))
        << xml.toStdString();
}

TEST_F(EmissaoNFCeTela, F4ViasDoDANFCeNaImpressaoImediata) {
    // One row per combination of screen and settings, with the outcome expected from it: vias is
    // how many copies reach the receipt printer, pdf whether a PDF of the note is written.
    struct Caso {
        bool novo;
        const char* visualiza;
        const char* segundaVia;
        int vias;
        bool pdf;
    };
    const Caso casos[] = {
        {true, "N", "S", 2, false},  // 2.0 screen: the shop's copy too
        {true, "N", "N", 1, false},  //
        {false, "N", "S", 1, false}, // classic screen: one copy whatever the setting
    };
    dados->vChamaImpressao = false;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.novo << c.visualiza << c.segundaVia);
        // All cases share one folder, so the printer's file and the PDFs of the previous case are
        // removed first. Two copies left from the first case would otherwise spoil the count of
        // the second.
        QFile::remove(Pasta("impressora.bin"));
        for (const QFileInfo& p : QDir(Pasta("pdfnfe")).entryInfoList({"*.pdf"}))
            QFile::remove(p.filePath());
        Exec("UPDATE VENDAS_TERMINAIS SET VISUALIZA = :V", {{"V", c.visualiza}});
        Exec("UPDATE EMPRESA SET SEGUNDA_VIA_NFCE = :S WHERE CODIGO = 1", {{"S", c.segundaVia}});
        const int venda = Venda();
        // The fourth argument chooses the 2.0 screen. Each case needs its own sale, because F4
        // finishes the one it works on.
        pos::TfrmFechaVenda f(core::Contexto(), venda, true, c.novo);
        f.PageControl1->setCurrentWidget(f.TabFinaliza);
        QTest::keyClick(&f, Qt::Key_F4);
        EXPECT_EQ(messages.script.Texts().join("|").toStdString(), "");
        EXPECT_EQ(Nota(venda, "SITUACAO").toString(), "T");
        // The phrase appears once in each printed copy, so counting it counts the copies.
        EXPECT_EQ(Ler("impressora.bin").count("Documento Auxiliar"), c.vias);
        EXPECT_EQ(QFileInfo::exists(Pasta("pdfnfe/") + Nota(venda, "CHAVE").toString() + "-nfe.pdf"), c.pdf);
    }
}

// With VISUALIZA "S" the stored note prints on the receipt report and goes to PDF too, except
// on the 2.0 screen when the print follows the question.
TEST_F(EmissaoNFCeTela, F4VisualizaImprimeORelatorioEOPdfMenosNaTela20AposAPergunta) {
    struct Caso {
        bool novo;
        const char* imprime;
        bool pdf;
    };
    // Only the second case, the 2.0 screen with IMPRIME 'S', leaves no PDF. The classic screen
    // writes one with either setting.
    const Caso casos[] = {{true, "N", true}, {true, "S", false}, {false, "S", true}, {false, "N", true}};
    QStringList impressos;
    // Sends each report to its own numbered PDF instead of a printer, starting with impresso0.pdf.
    // These files lie outside the pdf folder, so they do not disturb the count made there. The
    // hook that was set before is returned and kept for the end.
    const auto anterior = report::TRelatorio::SetPreparaImpressora([&](QPrinter& p, const QString&) {
        impressos << Pasta("impresso%1.pdf").arg(impressos.size());
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(impressos.back());
    });
    Exec("UPDATE VENDAS_TERMINAIS SET VISUALIZA = 'S'");
    dados->vChamaImpressao = false;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.novo << c.imprime);
        for (const QFileInfo& p : QDir(Pasta("pdf")).entryInfoList({"*.pdf"}))
            QFile::remove(p.filePath());
        QFile::remove(Pasta("impressora.bin"));
        Exec("UPDATE VENDAS_TERMINAIS SET IMPRIME = :I", {{"I", c.imprime}});
        // The list is assigned and not appended to, so an answer left over in a case that asks
        // nothing does not pile up for the next one.
        messages.script.answers = {ui::TModalResult::mrNo}; // "cancelar a impressão?" No: it prints
        const int venda = Venda();
        const qsizetype antes = impressos.size();
        pos::TfrmFechaVenda f(core::Contexto(), venda, true, c.novo);
        f.PageControl1->setCurrentWidget(f.TabFinaliza);
        QTest::keyClick(&f, Qt::Key_F4);
        EXPECT_EQ(Nota(venda, "SITUACAO").toString(), "T");
        // Exactly one report per sale. The check stops the test because the next line reads the
        // last entry of the list.
        ASSERT_EQ(impressos.size(), antes + 1);
        EXPECT_TRUE(roda("pdftotext", {impressos.back(), "-"}).contains("Documento Auxiliar"));
        EXPECT_FALSE(Ler("impressora.bin").contains("Documento Auxiliar")); // not on the roll's printout
        EXPECT_EQ(QDir(Pasta("pdf")).entryList({"*.pdf"}).size(), c.pdf ? 1 : 0);
    }
    // The hook refers to the local list, so the earlier one has to be back in place before that
    // list goes out of scope.
    report::TRelatorio::SetPreparaImpressora(anterior);
}

TEST_F(EmissaoNFCeTela, F3EmiteEstaVendaEmContingencia) {
    // the component holds another sale's note: F3 never records it for this one
    const int outra = Venda();
    {
        // The first screen lives in its own block and is gone before the second opens, while the
        // component still holds the note of the other sale.
        pos::TfrmFechaVenda f(core::Contexto(), outra, true);
        f.PageControl1->setCurrentWidget(f.TabFinaliza);
        QTest::keyClick(&f, Qt::Key_F3);
        ASSERT_TRUE(f.vFinalizou);
    }
    const int venda = Venda();
    pos::TfrmFechaVenda f(core::Contexto(), venda, true);
    f.PageControl1->setCurrentWidget(f.TabFinaliza);
    QTest::keyClick(&f, Qt::Key_F3);
    EXPECT_TRUE(f.vFinalizou);
    EXPECT_EQ(Nota(venda, "SITUACAO").toString(), "O");
    // The other sale took number 1, so this one must get the next and not reuse it.
    EXPECT_EQ(Nota(venda, "NUMERO").toInt(), 2);
    const QString chave = Nota(venda, "CHAVE").toString();
    // In the 44-digit key, 34 digits come before the emission type: state 2, year and month 4,
    // CNPJ 14, model 2, series 3 and number 9. Index 34 is therefore that type, and 9 marks
    // offline contingency.
    EXPECT_EQ(chave.mid(34, 1), "9");
    EXPECT_NE(chave, Nota(outra, "CHAVE").toString());
    EXPECT_EQ(Venda_(venda), "FS");
    // An offline note is issued without a word to the authority, so no request may have arrived
    // for either sale.
    EXPECT_TRUE(aut.Pedidos().isEmpty());
}

TEST_F(EmissaoNFCeTela, ComputadorQueNaoECaixaNaoEmite) {
    const int venda = Venda();
    // The third argument tells the screen whether this computer is a till. The handlers are called
    // directly, so the refusal tested is their own and does not depend on a button being hidden or
    // disabled.
    pos::TfrmFechaVenda f(core::Contexto(), venda, false);
    f.PageControl1->setCurrentWidget(f.TabFinaliza);
    f.cxTransmitirClick();
    f.cxOfflineClick();
    EXPECT_FALSE(f.vFinalizou);
    EXPECT_EQ(messages.script.Texts(), QStringList());
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_MASTER").toInt(), 0);
    EXPECT_EQ(Venda_(venda), "X-");
}

TEST_F(EmissaoNFCeTela, F5PedidoEF6FinalizarSemDocumento) {
    // F6 on a terminal that asks: No keeps the screen open and the sale as it was
    Exec("UPDATE VENDAS_TERMINAIS SET IMPRIME = 'S', USAGAVETA = 'N'");
    const int venda = Venda();
    {
        pos::TfrmFechaVenda f(core::Contexto(), venda, true);
        f.PageControl1->setCurrentWidget(f.TabFinaliza);
        // The answers are used in order: No for the first F6, then Yes for the second one on the
        // same open screen.
        messages.script.answers.push_back(ui::TModalResult::mrNo);
        QTest::keyClick(&f, Qt::Key_F6);
        EXPECT_FALSE(f.vFinalizou);
        EXPECT_EQ(Venda_(venda), "X-");
        messages.script.answers.push_back(ui::TModalResult::mrYes);
        QTest::keyClick(&f, Qt::Key_F6);
        EXPECT_TRUE(f.vFinalizou);
        EXPECT_EQ(Venda_(venda), "FN");
    }
    EXPECT_EQ(messages.script.Texts(), (QStringList{"Deseja Finalizar Venda?", "Deseja Finalizar Venda?"}));

    // F5 with a printer kind that prints no order: finished all the same, no note
    Exec("UPDATE VENDAS_TERMINAIS SET IMPRIME = 'N', TIPOIMPRESSORA = '3'");
    // The first sale is already finished, so F5 needs a fresh one.
    const int pedido = Venda();
    pos::TfrmFechaVenda f(core::Contexto(), pedido, true);
    f.PageControl1->setCurrentWidget(f.TabFinaliza);
    QTest::keyClick(&f, Qt::Key_F5);
    EXPECT_TRUE(f.vFinalizou);
    EXPECT_EQ(Venda_(pedido), "FN");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_MASTER").toInt(), 0);
}

// The authority goes silent mid-note: the window says it waits for the server, and stopping ends
// the wait as a time-out would, long before the component's minute.
TEST_F(EmissaoNFCeTela, F4SemRespostaMostraAEsperaEPodeParar) {
    // Replaces the reply scripted in SetUp for the same service with one that never comes in time.
    aut.Roteiro("nfeAutorizacaoLote", [](const TPedidoSoap&) {
        TRespostaSoap s;
        s.atrasoMs = test::kSemResposta;
        return s;
    });
    const int venda = Venda();
    pos::TfrmFechaVenda f(core::Contexto(), venda, true);
    f.PageControl1->setCurrentWidget(f.TabFinaliza);
    QString espera;
    QTimer procura;
    procura.setInterval(100);
    // F4 does not return while it waits, so the test can act only from a timer that fires during
    // that wait. It looks through all top-level windows for the stop button, because the waiting
    // window is not a member of the screen.
    QObject::connect(&procura, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* parar = w->findChild<QPushButton*>("btnPararEspera");
            if (!parar || !w->isVisible()) continue;
            // The text is gathered before the click, since stopping may close the window. The
            // timer is stopped as well, so the text is read only once.
            for (QLabel* l : w->findChildren<QLabel*>())
                espera += l->text();
            procura.stop();
            parar->click();
        }
    });
    procura.start();
    QTest::keyClick(&f, Qt::Key_F4);
    // Needed for the case where no waiting window ever appeared and the timer is still running.
    procura.stop();
    EXPECT_TRUE(espera.startsWith("Aguardando a resposta do servidor da SEFAZ há ")) << espera.toStdString();
    // nothing lost: a sale the screen finished holds its note in contingency, else it stays open
    if (f.vFinalizou)
        EXPECT_EQ(Nota(venda, "SITUACAO").toString(), "O");
    else
        EXPECT_EQ(Venda_(venda).left(1), "X");
    // the time-out's own path: the note goes on in contingency
    EXPECT_TRUE(messages.script.Texts().join("|").contains("Falha na conexão com o servidor SEFAZ!"))
        << messages.script.Texts().join("|").toStdString();
}

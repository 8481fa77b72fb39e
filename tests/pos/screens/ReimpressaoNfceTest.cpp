/*
 * Reprints stored NFC-e notes from the reprint screen and checks the bytes sent to the printer,
 * the messages and the preview calls. SetUp signs one note with the test certificates, wraps it in
 * an authorisation protocol and stores that XML under two rows. A test then selects a row and
 * presses F3. The first test prints through the NF-e data module, so that module has to be
 * configured before the screen opens, while the second passes in a print function that fails.
 */
#include "VendaTelaFixture.h"
#include "dados/Dados.h"
#include "dfe/screens/DmNFe.h"
#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/core/certificados/Signature.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/xml/NotaTeste.h"
#include "pos/fiscal/screens/FrmReimprimir.h"
#include "support/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace qelt;

namespace {

// The sale screen's database with the NF-e data module set up as a store would have it: a
// self-made company certificate, the CSC, the PDF folder and the authority's addresses
// (never called: a reprint reads the stored note). Note 41 is a stored authorised NFC-e
// (the signed note in its protocol wrapper), note 42 the same note kept as issued in contingency.
class ReimpressaoNfce : public VendaTelaFixture {
protected:
    void SetUp() override {
        VendaTelaFixture::SetUp();
        const QString pfx = Arquivo("cliente.pfx");
        // The certificate file is protected with kSenha, the same password stored below in
        // SENHACERTIFICADO. The two must match for the module to open it.
        test::GravarArquivo(
            pfx, fiscal::teste::Pki().cliente.Pkcs12(fiscal::teste::kSenha, false, &fiscal::teste::Pki().ca));
        // Maps column names to values for the company's parameter row. The token and the
        // certificate password go through Crypt, because they are stored enciphered.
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
            {"TOKEN", dados->Crypt("C", "0123456789ABCDEF0123456789ABCDEF")},
            {"SENHACERTIFICADO", dados->Crypt("C", QString::fromLatin1(fiscal::teste::kSenha))},
            {"CAMINHO_CERTIFICADO", pfx},
            {"PATHSALVAR", Arquivo("nfce/docs")},
            {"PATHNFE", Arquivo("nfce/notas")},
            {"PATHPDF", Arquivo("pdf")},
            {"PATHPDF_NFE", Arquivo("pdfnfe")},
        };
        // A column name cannot be a bound parameter, so it is joined into the SQL and only the
        // value is bound. The row for company 1 must already exist, as an UPDATE adds none.
        for (auto it = valores.begin(); it != valores.end(); ++it)
            Exec("UPDATE VENDAS_PARAMETROS SET " + it.key() + " = :V WHERE EMPRESA = 1", {{"V", it.value()}});
        // With both folders present, a PDF missing later is not just the result of having nowhere
        // to write it.
        for (const char* p : {"pdf", "pdfnfe"})
            QDir().mkpath(Arquivo(QLatin1String(p)));

        dm = std::make_unique<dfe::TdmNFe>(nullptr, &core::Contexto());
        fiscal::nfe::TVizeNFe& c = dm->VIZeNFe;
        c.Configuracoes().Certificados().SetArquivoCA(fiscal::teste::ArquivoCA());
        const QString servicos = Arquivo("servicos.ini");
        test::GravarArquivo(servicos, "[NFCe_SP_H]\n"
                                      "NfeAutorizacao_4.00=https://127.0.0.1:1/ws/autorizacao\n"
                                      "URL-QRCode=https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode\n"
                                      "URL-ConsultaNFCe=https://www.homologacao.nfce.fazenda.sp.gov.br/"
                                      "consulta\n");
        c.Configuracoes().WebServices().ResourceName = QStringLiteral("VIZeNFeServicos");
        c.Configuracoes().Arquivos().SetIniServicos(servicos);
        // Drops the parameters loaded earlier, so that the reload takes the addresses from the
        // file written above.
        c.Configuracoes().WebServices().Params.clear();
        c.CarregarIniParams(false);
        // A fixed clock keeps the note independent of the day the test runs. It stands thirty
        // seconds before the receipt time in the protocol below.
        c.Relogio = [] { return QDateTime(QDate(2026, 3, 10), QTime(10, 16, 0)); };

        dm->ConfiguraNFe(QStringLiteral("NFCe"));
        c.NotasFiscais().Clear();
        // This reference lives only until the list is cleared, so the key, digest and signed XML
        // are copied out before that.
        fiscal::nfe::NotaFiscal& n = c.NotasFiscais().Add();
        test::PreencherNota(n.NFe(), 65);
        // The number and environment must be set before Assinar, since they are part of the signed
        // content and the number also enters the access key.
        n.NFe().Ide.nNF = 41;
        n.NFe().Ide.tpAmb = fiscal::taHomologacao;
        n.Assinar();
        chave = n.NumID();
        const QString digest = n.NFe().signature.DigestValue;
        QString assinado = n.XMLAssinado();
        // An XML declaration is allowed only at the very start of a document, and this note is
        // about to be nested inside nfeProc.
        assinado.remove(QRegularExpression(QStringLiteral("^<\\?xml[^>]*\\?>")));
        c.NotasFiscais().Clear();
        // The protocol repeats the note's own key and digest, which ties the two together. Status
        // 100 means authorised.
        const QString autorizado =
            "<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">" + assinado +
            "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFCE</verAplic><chNFe>" + chave +
            "</chNFe><dhRecbto>2026-03-10T10:16:30-03:00</dhRecbto><nProt>135260000000077</nProt><digVal>" +
            digest +
            "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt>"
            "</protNFe></nfeProc>";
        const QDate hoje = QDate::currentDate();
        // Both rows hold the same XML, numbered 41 inside, and differ only in code, NUMERO and
        // SITUACAO. One access key therefore serves both.
        for (const auto& [codigo, numero, situacao] : {std::tuple{1, 41, "T"}, std::tuple{2, 42, "O"}})
            Exec("INSERT INTO NFCE_MASTER (CODIGO, NUMERO, SITUACAO, DATA_EMISSAO, TOTAL, XML, TRIB_FED, "
                 "TRIB_MUN, TRIB_EST) VALUES (:C, :N, :S, :D, 10, :X, 1.1, 0.3, 2.2)",
                 {{"C", codigo},
                  {"N", numero},
                  {"S", QString::fromLatin1(situacao)},
                  {"D", hoje},
                  {"X", autorizado}});
    }
    void TearDown() override {
        // The module was built on the context that the base SetUp prepared, so it goes before the
        // base takes that down.
        dm.reset();
        VendaTelaFixture::TearDown();
    }
    std::unique_ptr<dfe::TdmNFe> dm;
    QString chave;
};

TEST_F(ReimpressaoNfce, ChosenNoteGoesToTheReceiptPrinterWithoutPdf) {
    pos::TfrmReimprimir r(core::Contexto(), nullptr); // prints through the NF-e data module
    r.show();
    ASSERT_EQ(r.DBGrid1->rowCount(), 2);
    const QString pdf = Arquivo("pdfnfe/") + chave + "-nfe.pdf";

    // The grid's order is not assumed: the row showing 41 is looked up, and 1 - autorizada then
    // gives the other one.
    const int autorizada = r.DBGrid1->item(0, 0)->text() == "41" ? 0 : 1;
    r.DBGrid1->setCurrentCell(autorizada, 0);
    QTest::keyClick(&r, Qt::Key_F3);
    // A failed print would show a message, so an empty list means that the reprint went through.
    EXPECT_TRUE(messages.script.Texts().isEmpty()) << messages.script.Texts().join('|').toStdString();
    const QByteArray recibo = Ler("impressora.bin");
    // ESC @, the ESC/POS command that resets the printer, has to open the receipt.
    EXPECT_TRUE(recibo.startsWith(QByteArray::fromHex("1b40"))) << recibo.left(40).toHex().toStdString();
    EXPECT_TRUE(recibo.contains("Documento Auxiliar"));
    EXPECT_TRUE(recibo.contains("135260000000077")) << recibo.toStdString(); // the stored protocol
    EXPECT_FALSE(recibo.contains("CANCELADA"));
    EXPECT_FALSE(QFileInfo::exists(pdf)); // the roll gets no PDF

    // The contingency one prints on the roll alone.
    QFile::remove(Arquivo("impressora.bin"));
    // The first receipt's file is gone, so the text found next can only come from this second
    // print.
    r.DBGrid1->setCurrentCell(1 - autorizada, 0);
    QTest::keyClick(&r, Qt::Key_F3);
    EXPECT_TRUE(Ler("impressora.bin").contains("Documento Auxiliar"));
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

// A printer that fails: the message names where the printer is set and offers the note on
// screen; "no" shows nothing.
TEST_F(ReimpressaoNfce, AFailedReprintOffersThePreview) {
    // The third argument takes the place of the real printing, so the failure needs no device.
    pos::TfrmReimprimir r(core::Contexto(), nullptr,
                          [](const QString&, const QString&, const QString&, double, double, double) {
                              throw Exception(QStringLiteral("impressora desligada"));
                          });
    QStringList vistas;
    // Records the start of the XML instead of opening a window, so the number of entries is the
    // number of previews.
    r.Previa = [&](const QString& xml, const QString&, const QString&, double, double, double) {
        vistas << xml.left(5);
    };
    r.show();
    ASSERT_GT(r.DBGrid1->rowCount(), 0);
    r.DBGrid1->setCurrentCell(0, 0);
    messages.script.answers = {ui::TModalResult::mrYes};
    QTest::keyClick(&r, Qt::Key_F3);
    ASSERT_EQ(vistas.size(), 1);
    const QString texto = messages.script.Texts().join("|");
    EXPECT_TRUE(texto.contains("impressora desligada")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Configurações > Terminais")) << texto.toStdString();
    // The list still holds the entry from the first key press, so a size of 1 at the end means
    // that "no" added nothing.
    messages.script.answers = {ui::TModalResult::mrNo};
    QTest::keyClick(&r, Qt::Key_F3);
    EXPECT_EQ(vistas.size(), 1);
}

} // namespace

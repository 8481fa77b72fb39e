// F10 of the sales list offscreen against the loopback authority: the listed sale's NFC-e is
// issued through the screen's own component, numbered from the terminal and authorised, the
// sale finished; the DANFCe PDF of the stored note carries exactly the note's QR code.
#include "DmNFeFixture.h"

#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/nfe/ws/NFeWsTeste.h"
#include "orders/screens/PedidoVenda.h"
#include "platform/data/Query.h"
#include "printouts/danfe/VizeNFeDANFCe.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

using namespace qelt;
using qelt::fiscal::nfe::teste::EsquemaPL;
namespace ft = qelt::fiscal::nfe::teste;

namespace {

// Runs a program to its end, waiting up to two minutes, and returns its standard output. A program
// that cannot start gives an empty string, so the failure shows up in the caller's comparison.
QString roda(const QString& programa, const QStringList& args) {
    QProcess p;
    p.start(programa, args);
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Seeds everything needed to issue an NFC-e from a listed sale: company, settings, terminal,
// customer, product, tax rates, payment form and the sale with its item and payment. The sale
// starts in state A, with FLAG_NFCE at N and no note.
class NFCeDaListaTela : public DmNFeFixture {
protected:
    void SetUp() override {
        DmNFeFixture::SetUp();
        aut.Esquema("nfeAutorizacaoLote", EsquemaPL("enviNFe_v4.00.xsd"), QStringLiteral("infNFe"));
        // The key and digest are not known until the screen has numbered and signed the note, so
        // the answer is built from the request itself: the first key and digest found in the batch
        // go into the protocol with status 100. value(0) gives an empty string when the batch
        // holds none.
        aut.Roteiro("nfeAutorizacaoLote", [](const test::TPedidoSoap& p) {
            test::TRespostaSoap r;
            r.corpo = ft::RetornoSincrono(104, ft::ProtocoloNFe(ft::ChavesDoLote(p.dados).value(0),
                                                                ft::DigestsDoLote(p.dados).value(0), 100,
                                                                QStringLiteral("135260000000001")));
            return r;
        });
        Exec("UPDATE EMPRESA SET IE = '110.042.490.114', ENDERECO = 'RUA A', NUMERO = '10', BAIRRO = "
             "'CENTRO', "
             "ID_CIDADE = 3550308, ID_UF = 35, CEP = '01001000', FONE = '1133334444', CRT = 3, "
             "INFORMAR_GTIN = 'N', OBSNFCE = 'VOLTE SEMPRE', RESPONSAVEL_TECNICO = 'N', "
             "EXIBE_ESTOQUE_FISCAL = 'N' WHERE CODIGO = 1");
        Parametro("VERSAODF", 3);
        Parametro("TIPO_APLICATIVO", "N");
        Parametro("CLIENTE_PADRAO", 1);
        Terminal("EH_CAIXA", "S");
        Terminal("SERIE", "1");
        // No NFC-e is stored by this SetUp, so the first one issued takes 500 even with
        // USAR_NUMERO_INICIAL at N; the F10 test relies on that number.
        Terminal("NUMERACAO_INICIAL", "500");
        Terminal("USAR_NUMERO_INICIAL", "N");
        // Customer 1 is both the default customer and the buyer of the sale, and its text columns
        // are all empty.
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (1, '', '', '', '', "
             "'')");
        Exec(
            "INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, UNIDADE, PR_VENDA, NCM, CFOP, "
            "CSTICMS, "
            "CSOSN, CSTS, ALIQ_ICM, ALIQ_PIS, ALIQ_COF, ORIGEM, TIPO, QTD_ATUAL, QTD_FISCAL, EFISCAL) VALUES "
            "(20, 1, 'CAFE', '7891000100103', 'UN', 10, '09012100', '5102', '000', '102', '01', 18, 1.65, "
            "7.6, '0', 'P', 50, 50, 'S')");
        // The code must equal the product's NCM, 09012100, for the rates to be found.
        Exec("INSERT INTO IBPT (CODIGO, NACIONALFEDERAL, IMPORTADOSFEDERAL, ESTADUAL, MUNICIPAL) VALUES "
             "('09012100', '13.45', '15.45', '18.00', '0')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, USA_API) VALUES (1, 'DINHEIRO', 'D', "
             "'N')");
        Exec(
            "INSERT INTO VENDAS_MASTER (CODIGO, FKEMPRESA, ID_CLIENTE, SUBTOTAL, DESCONTO, ACRESCIMO, TOTAL, "
            "DINHEIRO, TROCO, SITUACAO, FK_USUARIO, FK_CAIXA, FK_VENDEDOR, DATA_EMISSAO, TIPO, FLAG_NFCE, "
            "ESTOQUE_BAIXADO) VALUES (1, 1, 1, 20, 0, 0, 20, 20, 0, 'A', 1, 1, 1, CURRENT_DATE, 'V', 'N', "
            "'S')");
        // The amounts have to agree across the three tables: 2 x 10 gives 20 for the item, and the
        // sale's total, its cash and its payment row are 20 as well. Change them together.
        Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, VALOR_ITEM, "
             "VDESCONTO, "
             "ACRESCIMO, TOTAL) VALUES (1, 1, 1, 20, 2, 10, 20, 0, 0, 20)");
        Exec(
            "INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, FEZ_TEF) VALUES (1, 1, 1, "
            "'D', 20, 'N')");
    }
    void TearDown() override {
        EXPECT_TRUE(aut.FalhasEsquema().isEmpty()) << aut.FalhasEsquema().join('\n').toStdString();
        DmNFeFixture::TearDown();
    }
};

TEST_F(NFCeDaListaTela, F10EmiteNumeraDoTerminalEOQRCodeDoDANFCeLeDeVolta) {
    dados->IsGlobalOffline = true; // online, as the probe names it
    orders::TfrmPedidoVenda t(dados->Contexto());
    t.show();
    fiscal::nfe::TVizeNFe& c = t.VIZeNFe;
    c.Configuracoes().Certificados().SetArquivoCA(fiscal::teste::ArquivoCA());
    c.Configuracoes().WebServices().SetTimeOut(60000);
    c.Configuracoes().WebServices().ResourceName = QStringLiteral("VIZeNFeServicos");
    c.Configuracoes().Arquivos().SetIniServicos(Pasta("servicos.ini"));
    // The screen is already open, so the service table is emptied and loaded again, now from the
    // loopback ini set just above.
    c.Configuracoes().WebServices().Params.clear();
    c.CarregarIniParams(false);
    t.Seleciona(1);
    messages.script.answers = {ui::TModalResult::mrNo}; // no print after the issue
    // The key goes to the grid, where F10 is handled. The issue has finished when the call
    // returns, so the database can be read straight away.
    QTest::keyClick(t.DBGrid1, Qt::Key_F10);
    const QStringList textos = messages.script.Texts();
    ASSERT_EQ(Sql("SELECT SITUACAO FROM NFCE_MASTER WHERE FK_VENDA = 1").toString(), "T")
        << textos.join("|").toStdString();
    // State, flag and note number joined: F and S replace the A and N of SetUp, and 500 is the
    // terminal's number. A null in one of them would make the whole SQL result null and fail the
    // check.
    EXPECT_EQ(Sql("SELECT SITUACAO || FLAG_NFCE || NECF FROM VENDAS_MASTER WHERE CODIGO = 1").toString(),
              "FS500");
    EXPECT_TRUE(textos.contains("NFCe Gerada com Sucesso. Deseja Imprimir?"))
        << textos.join("|").toStdString();
    EXPECT_TRUE(t.btnGerarNFCe->isEnabled());
    EXPECT_EQ(t.DBGrid1->item(0, 9)->text(), "500"); // the list rebuilt
    // "Salvar Arquivos de Envio e Resposta" unticked: the call left no request or answer copy
    QStringList copias;
    // A folder that was never created simply yields no files, which is also a pass.
    for (QDirIterator c(Pasta("nfce/docs"), QDir::Files, QDirIterator::Subdirectories); c.hasNext();)
        copias << c.next();
    EXPECT_TRUE(copias.isEmpty()) << copias.join("|").toStdString();

    // the stored note's DANFCe as a PDF, read back by a bar-code reader
    const QString xml = Sql("SELECT XML FROM NFCE_MASTER WHERE FK_VENDA = 1").toString();
    // The address may stand bare or inside a CDATA section; the optional groups leave the wrapper
    // out of the capture.
    QString qr = QRegularExpression("<qrCode>(?:<!\\[CDATA\\[)?(.*?)(?:\\]\\]>)?</qrCode>",
                                    QRegularExpression::DotMatchesEverythingOption)
                     .match(xml)
                     .captured(1);
    // XML writes "a&b" as "a&amp;b", whereas the bar-code reader returns the plain character, so
    // the escape is undone before comparing.
    qr.replace("&amp;", "&");
    ASSERT_FALSE(qr.isEmpty());
    // Declared before the component, so that it is destroyed after it: the component is given its
    // address and prints through it.
    printouts::danfe::TVizeNFeDANFCe danfe;
    fiscal::nfe::TVizeNFe comp;
    comp.Configuracoes().Geral().SetModeloDF(fiscal::nfe::moNFCe);
    comp.SetDANFE(&danfe);
    // A folder of its own, so the images listed later are those made from this PDF.
    danfe.PathPDF = Pasta("qr");
    comp.NotasFiscais().LoadFromString(xml, false);
    comp.NotasFiscais().ImprimirPDF();
    ASSERT_TRUE(QFileInfo::exists(danfe.ArquivoPDF)) << danfe.ArquivoPDF.toStdString();
    // pdftoppm takes the last argument as a prefix and writes one PNG per page, which is why the
    // loop below looks for danfce*.png.
    roda("pdftoppm", {"-r", "200", "-png", danfe.ArquivoPDF, Pasta("qr/danfce")});
    QStringList lidos;
    for (const QFileInfo& png : QDir(Pasta("qr")).entryInfoList({"danfce*.png"}))
        lidos << roda("zbarimg", {"-q", "--raw", png.filePath()}).trimmed();
    // Comparing whole lists asks for exactly one page with exactly this code. A second page
    // without a code would add an empty string and fail, and so would a missing tool.
    EXPECT_EQ(lidos, QStringList{qr});
}

} // namespace

// The list warns only when no certificate source is set: a file with its password is one.
TEST_F(NFCeDaListaTela, CertificadoPorArquivoNaoAvisaSemCertificado) {
    const QString aviso = QStringLiteral("Nenhum certificado encontrado!");
    // These two checks fix the starting point: a certificate path and no serial number. Otherwise
    // the silence tested below could come from the other source.
    ASSERT_FALSE(
        Sql("SELECT CAMINHO_CERTIFICADO FROM VENDAS_PARAMETROS WHERE EMPRESA = 1").toString().isEmpty());
    ASSERT_TRUE(
        Sql("SELECT NUMEROSERIECERTFICADO FROM VENDAS_PARAMETROS WHERE EMPRESA = 1").toString().isEmpty());
    {
        // This screen lives in its own block and is gone before the settings change and the second
        // one opens.
        orders::TfrmPedidoVenda t(dados->Contexto());
        t.show();
        EXPECT_FALSE(messages.script.Texts().join("|").contains(aviso))
            << messages.script.Texts().join("|").toStdString();
        // Beyond the absence of a warning, the component must really have read the certificate
        // from the file.
        EXPECT_TRUE(t.VIZeNFe.SSL().CertificadoLido());
    }
    // With the serial number already empty, clearing the path leaves no source at all, and the
    // warning must appear.
    Exec("UPDATE VENDAS_PARAMETROS SET CAMINHO_CERTIFICADO = NULL WHERE EMPRESA = 1");
    // Forgets the first screen's messages, so that a match below belongs to the second.
    messages.script.shown.clear();
    orders::TfrmPedidoVenda t(dados->Contexto());
    t.show();
    EXPECT_TRUE(messages.script.Texts().join("|").contains(aviso))
        << messages.script.Texts().join("|").toStdString();
}

// The request and answer copies follow "Salvar Arquivos de Envio e Resposta".
TEST_F(NFCeDaListaTela, CopiasDeEnvioERespostaSoComOAjusteMarcado) {
    for (const char* marcado : {"N", "S"}) {
        Parametro("SALVARARQUIVO", marcado);
        // A new component for each value, so the result for S cannot be left over from N.
        fiscal::nfe::TVizeNFe comp;
        ASSERT_TRUE(dm->ConfiguraNFe("NFCe", dfe::TOpcoesConfiguraNFe::VendaNFCe(&comp)));
        // The expected flag follows from the setting: N gives false and S gives true.
        EXPECT_EQ(comp.Configuracoes().Geral().Salvar, QLatin1String(marcado) == QLatin1String("S"))
            << marcado;
    }
}

// Cancelling a listed sale with an NFC-e against the loopback authority: the sale is cancelled
// first, then its note as a step of its own, with the default justification for a short text;
// a note the authority does not confirm cancelled stays as it was, and a dismissed box skips it.
// The same sale's NFC-e sent by e-mail with its DANFCe and previewed on the receipt form.
#include "DmNFeFixture.h"

#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/nfe/ws/NFeWsTeste.h"
#include "orders/screens/PedidoVenda.h"
#include "platform/data/Query.h"

#include "nfe/screens/FrmEmail.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>

using namespace qelt;
using qelt::fiscal::nfe::teste::EsquemaPL;

namespace {

// Each test starts from one open sale, code 1 in state A, and its NFC-e, code 7 and number 40 in
// state T. The tests script the authority's answers first, then call Cancela and compare the
// states it returns.
class CancelaVendaNFCe : public DmNFeFixture {
protected:
    void SetUp() override {
        DmNFeFixture::SetUp();
        // Event requests are checked against this schema as they arrive. A mismatch does not stop
        // the test where it happens; it is collected in aut and reported by TearDown.
        aut.Esquema("nfeRecepcaoEvento", EsquemaPL("envEvento_v1.00.xsd"), QStringLiteral("infEvento"));
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, FKEMPRESA, DATA_EMISSAO, SITUACAO, TOTAL, FLAG_NFCE, "
             "ESTOQUE_BAIXADO) "
             "VALUES (1, 1, CURRENT_DATE, 'A', 25, 'S', 'S')");
        QString digestNota;
        // The key and digest come from the signed note itself. The tests need both: the key
        // appears in the question shown to the user, and the digest goes into the scripted status
        // answer so that it belongs to this same note.
        const QString xml = NotaAssinada(65, 40, &chave, &digestNota);
        digest = digestNota;
        Exec("INSERT INTO NFCE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, MODELO, SITUACAO, FK_VENDA, XML, "
             "CHAVE, "
             "DATA_EMISSAO, TOTAL) VALUES (7, 1, '1', 40, '65', 'T', 1, :X, :K, CURRENT_DATE, 25)",
             {{"X", xml}, {"K", chave}});
    }
    void TearDown() override {
        // Checked with EXPECT and before the base TearDown, so the collected failures are read
        // while the fixture is still up and the base clean-up runs even when there are some.
        EXPECT_TRUE(aut.FalhasEsquema().isEmpty()) << aut.FalhasEsquema().join('\n').toStdString();
        DmNFeFixture::TearDown();
    }
    // Opens a fresh screen, cancels sale 1 and returns two letters, the state of the sale and then
    // that of the note: "CC" means both cancelled, "CT" the sale only. A note row that does not
    // exist adds nothing, which leaves just "C". Since the screen is built on each call, a test
    // may call this more than once.
    QString Cancela() {
        orders::TfrmPedidoVenda t(dados->Contexto());
        t.show();
        // the screen's own component talks to the loopback authority as the module's does
        fiscal::nfe::TVizeNFe& c = t.VIZeNFe;
        c.Configuracoes().Certificados().SetArquivoCA(fiscal::teste::ArquivoCA());
        c.Configuracoes().WebServices().SetTimeOut(60000);
        c.Configuracoes().WebServices().ResourceName = QStringLiteral("VIZeNFeServicos");
        c.Configuracoes().Arquivos().SetIniServicos(Pasta("servicos.ini"));
        // The resource name and the ini path have to be set before CarregarIniParams reads the
        // service table. Params is emptied first so that entries already held do not survive next
        // to the loopback ones.
        c.Configuracoes().WebServices().Params.clear();
        c.CarregarIniParams(false);
        // A fixed clock keeps the component's time the same whatever day the test runs.
        c.Relogio = [] { return QDateTime(QDate(2026, 3, 10), QTime(10, 16, 0)); };
        // The click acts on the selected sale, so the selection comes first.
        t.Seleciona(1);
        t.btnCancelarClick();
        return Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = 1").toString() +
               Sql("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO = 7").toString();
    }
    QString chave, digest;
};

TEST_F(CancelaVendaNFCe, JustificativaCurtaLevaOTextoPadrao) {
    EventosRespondem(135);
    SituacaoResponde(101, digest);
    // This text has 14 characters, one short of the 15 that the NF-e rules ask of a justification,
    // so it must be replaced by the default one.
    messages.script.inputs = {"14 caracteres."};
    EXPECT_EQ(Cancela(), "CC") << messages.script.Texts().join("|").toStdString();
    const QStringList textos = messages.script.Texts();
    EXPECT_TRUE(textos.contains("Existe uma NFCe.\r\nNúmero: 40  Série: 1\r\nChave: " + chave +
                                "\r\nDeseja Cancelar essa NFCe?"))
        << textos.join("|").toStdString();
    EXPECT_EQ(textos.last(), "Pedido de Venda Cancelado com Sucesso!");
    // A fatal check, because last() below must not be called on an empty list.
    ASSERT_FALSE(aut.Pedidos("nfeRecepcaoEvento").isEmpty());
    const QString evento = QString::fromUtf8(aut.Pedidos("nfeRecepcaoEvento").last().dados);
    // 110111 is the national event type for a cancellation.
    EXPECT_TRUE(evento.contains("<tpEvento>110111</tpEvento>"));
    // Only the start of the default text is compared; the typed text would not match it.
    EXPECT_TRUE(evento.contains("Nota Fiscal NFCe cancelada por motivos t")) << evento.toStdString();
}

TEST_F(CancelaVendaNFCe, NaoConfirmadaDeixaANotaComoEstava) {
    EventosRespondem(573);
    // The status answer carries the right digest but 100 instead of the 101 used where the
    // cancellation succeeds, so the note has to stay in T although the sale goes to C.
    SituacaoResponde(100, digest);
    messages.script.inputs = {"Cliente desistiu da compra"};
    EXPECT_EQ(Cancela(), "CT");
    // one message: the sale is cancelled, the note is not, where to cancel it, and the answer
    const QString ultima = messages.script.Texts().last();
    EXPECT_TRUE(
        ultima.startsWith("Pedido de Venda Cancelado com Sucesso!\r\nMas a NFC-e 40 (série 1) não foi "
                          "cancelada e ainda precisa ser: cancele-a pela listagem de NFC-e (Fiscal > "
                          "NFC-e).\r\nResposta: "))
        << ultima.toStdString();
    // Together with the check above this pins both ends of the one message: the fixed advice up to
    // "Resposta: " and the authority's own words after it.
    EXPECT_TRUE(
        ultima.endsWith("Resposta: Rejeição: Prazo de Cancelamento Superior ao Previsto na Legislação"))
        << ultima.toStdString();
}

TEST_F(CancelaVendaNFCe, SemResposta) {
    // the authority unreachable: the cause in words, never the transport's codes
    EventosRespondem(135);
    // These are the answers that would give "CC". If the redirection below did not take effect,
    // the note would be cancelled and the test would fail, so "CT" can only come from the lost
    // connection.
    SituacaoResponde(101, digest);
    // the service table pointed at a loopback port nobody listens on
    QFile ini(Pasta("servicos.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    QString tabela = QString::fromUtf8(ini.readAll());
    ini.close();
    // The table is rewritten before Cancela runs, because Cancela loads it again from this same
    // file.
    tabela.replace(aut.srv.Url(QStringLiteral("/ws/")), QStringLiteral("https://127.0.0.1:9/ws/"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(tabela.toUtf8());
    ini.close();
    messages.script.inputs = {"Cliente desistiu da compra"};
    EXPECT_EQ(Cancela(), "CT");
    const QString ultima = messages.script.Texts().last();
    EXPECT_TRUE(ultima.startsWith("Pedido de Venda Cancelado com Sucesso!\r\nMas a NFC-e 40"))
        << ultima.toStdString();
    EXPECT_TRUE(ultima.contains("Não foi possível falar com a SEFAZ")) << ultima.toStdString();
    EXPECT_FALSE(ultima.contains("Erro Interno") || ultima.contains("Erro HTTP")) << ultima.toStdString();
    // The sale's success and the note's failure share a single message, so "Sucesso" may appear in
    // one text only.
    EXPECT_EQ(messages.script.Texts().filter("Sucesso").size(), 1);
}

TEST_F(CancelaVendaNFCe, CaixaFechadaOuNaoPulamONFCe) {
    messages.script.inputs = {QString()}; // the justification box closed
    EXPECT_EQ(Cancela(), "CT");
    EXPECT_TRUE(aut.Pedidos("nfeRecepcaoEvento").isEmpty());
    // Only the sale is put back to A for the second pass; the note never left T.
    Exec("UPDATE VENDAS_MASTER SET SITUACAO = 'A' WHERE CODIGO = 1");
    // the confirmation, then No to the NFC-e (the certificate file set: no warning at opening)
    messages.script.answers = {ui::TModalResult::mrYes, ui::TModalResult::mrNo};
    EXPECT_EQ(Cancela(), "CT");
    // The requests add up over both calls, so an empty list here covers the closed box and the No
    // alike.
    EXPECT_TRUE(aut.Pedidos("nfeRecepcaoEvento").isEmpty());
    EXPECT_EQ(messages.script.Texts().last(), "Pedido de Venda Cancelado com Sucesso!");
}

TEST_F(CancelaVendaNFCe, NFeDaVendaCanceladaPeloServicoDeEventos) {
    // Without this row the sale has no NFC-e, and Cancela returns the sale's letter alone.
    Exec("DELETE FROM NFCE_MASTER");
    QString chaveNFe, digestNFe;
    const QString xml = NotaAssinada(55, 41, &chaveNFe, &digestNFe);
    Exec("INSERT INTO NFE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, MODELO, SITUACAO, XML, CHAVE, MOVIMENTO) "
         "VALUES "
         "(9, 1, '1', 41, '55', '2', :X, :K, 'S')",
         {{"X", xml}, {"K", chaveNFe}});
    // FK_NFE takes 41, the note's NUMERO, and not its CODIGO, which is 9.
    Exec("UPDATE VENDAS_MASTER SET FK_NFE = 41 WHERE CODIGO = 1");
    EventosRespondem(135);
    // The digest must be that of the NF-e made here, not the one SetUp kept for the NFC-e.
    SituacaoResponde(101, digestNFe);
    messages.script.inputs = {"Nota emitida com erro de valor"};
    EXPECT_EQ(Cancela(), "C");
    const QStringList textos = messages.script.Texts();
    EXPECT_TRUE(textos.contains("Existe uma NFe.\r\nNúmero: 41  Série: 1\r\nChave: " + chaveNFe +
                                "\r\nDeseja Cancelar essa NFe?"))
        << textos.join("|").toStdString();
    EXPECT_TRUE(textos.contains("Cancelamento realizado com sucesso!"));
    EXPECT_EQ(textos.last(), "Pedido de Venda Cancelado com Sucesso!");
    // The NF-e table uses digits for its states: the note goes from 2 to 3.
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFE_MASTER WHERE CODIGO = 9").toString(), "3");
}

TEST_F(CancelaVendaNFCe, EmailDaNFCeLevaOsTributosEAPastaDosPdfs) {
    // Three different amounts, so that a swap between the federal, state and municipal fields
    // would show.
    Exec("UPDATE NFCE_MASTER SET TRIB_FED = 1.25, TRIB_EST = 2.5, TRIB_MUN = 0.75 WHERE CODIGO = 7");
    orders::TfrmPedidoVenda t(dados->Contexto());
    t.show();
    t.Seleciona(1);
    QString tipo, anexo, mensagem, pastaPdf;
    double tributos[3] = {};
    bool abriu = false;
    // The handler runs while the dialog is open and copies out what the checks need, since they
    // come after the click has returned. A dialog of another type is closed with 0 and leaves
    // abriu false.
    ui::SetModalHandler([&](QDialog& d) {
        auto* e = qobject_cast<nfe::TFrmEmail*>(&d);
        if (!e) return 0;
        abriu = true;
        tipo = e->vTipo;
        anexo = e->LstAnexo->item(0)->text();
        mensagem = e->edtMensagem->text();
        const auto& danfe = e->VIZeNFeDANFCeFortesA41;
        tributos[0] = danfe.vTribFed;
        tributos[1] = danfe.vTribEst;
        tributos[2] = danfe.vTribMun;
        pastaPdf = danfe.PathPDF;
        return 0; // closed without sending
    });
    t.btnEmailClick();
    // Stops here if the e-mail dialog never opened, as the variables below would still hold their
    // initial values.
    ASSERT_TRUE(abriu) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(tipo, "NFCE");
    EXPECT_EQ(anexo, chave);
    EXPECT_EQ(mensagem, "SEGUE EM ANEXO XML E DANFE NFC-e nº40");
    EXPECT_DOUBLE_EQ(tributos[0], 1.25);
    EXPECT_DOUBLE_EQ(tributos[1], 2.5);
    EXPECT_DOUBLE_EQ(tributos[2], 0.75);
    // cleanPath evens out redundant or trailing separators, so only the folder itself is compared.
    EXPECT_EQ(QDir::cleanPath(pastaPdf), QDir::cleanPath(Pasta("pdf")));
    // the DANFCe the dialog attaches was made in that folder
    EXPECT_FALSE(QDir(Pasta("pdf")).entryList({chave + "*"}, QDir::Files).isEmpty())
        << QDir(Pasta("pdf")).entryList().join(",").toStdString();
}

TEST_F(CancelaVendaNFCe, VisualizarDaNFCeNaBobinaDe80mm) {
    orders::TfrmPedidoVenda t(dados->Contexto());
    t.show();
    t.Seleciona(1);
    // Stays 0 when no preview opens, so the check for a width above 0 also proves that the dialog
    // appeared.
    double largura = 0;
    ui::SetModalHandler([&](QDialog& d) {
        if (auto* p = qobject_cast<QPrintPreviewDialog*>(&d))
            largura = p->printer()->pageLayout().fullRect(QPageLayout::Millimeter).width();
        return 0;
    });
    t.Button1Click();
    EXPECT_GT(largura, 0) << messages.script.Texts().join("|").toStdString();
    EXPECT_LT(largura, 100); // the receipt form, not an A4 sheet
    EXPECT_TRUE(t.btnImp->isEnabled());
}

} // namespace

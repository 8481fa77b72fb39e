/*
 * Drives the sale screen by its keys, buttons and commands, then checks the effect in the
 * database, the printed output and the messages. Screens of other areas are replaced by callbacks
 * registered under the screen's name; they record the call and return the values the sale screen
 * acts on. Dialogs the program opens reach the hook ao, while message boxes are answered from
 * messages.script. Tests that work on a sale call FormShow first, which gives the screen its open
 * sale.
 */
#include "VendaTelaFixture.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "finance/screens/ConsReceber.h"
#include "orders/screens/PedidoVenda.h"
#include "platform/data/Query.h"
#include "platform/posprinter/VizePosPrinter.h"
#include "pos/caixa/ServicoCaixaPDV.h"
#include "pos/venda/Balanca.h"
#include "pos/venda/screens/DispositivosPDV.h"
#include "pos/venda/screens/FrmBuscaPreco.h"
#include "pos/venda/screens/FrmConsultasVenda.h"
#include "pos/venda/screens/FrmPDV.h"
#include "pos/venda/screens/TelasVenda.h"
#include "support/Paths.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace qelt;

namespace {

// The sale screen on an open till with the sale templates in the program folder; the
// screens of other areas are stand-ins registered per test and removed afterwards.
class ComandosTela : public VendaTelaFixture {
protected:
    // The base set-up has to run first, since the database folder and dados used below come from
    // the fixture. The till is opened through the real service, and its batch number is copied
    // into dados, where the tests compare it with what the screen passes on or stores.
    void SetUp() override {
        VendaTelaFixture::SetUp();
        for (const char* m : {"RelPrevenda80mm", "RelOrcamento80mm"})
            QFile::copy(test::SourceDir() + "/Relatorio/" + m + ".qrel",
                        db.Folder() + "/Relatorio/" + m + ".qrel");
        const pos::TAberturaCaixa a = pos::TServicoCaixaPDV(core::SessaoAtual()).AbreCaixa(1, "100,00");
        dados->idCaixa = 1;
        dados->Lote = a.Lote;
        dados->FTIpoPDV = "PDV";
    }
    // Registering nullptr removes a callback. The callbacks capture locals of a test by reference,
    // so one left behind would point at variables that no longer exist. A test that registers a
    // name outside this list has to remove it itself. The base tear-down comes last, mirroring
    // SetUp.
    void TearDown() override {
        for (const char* t : {"TfrmFechaVenda", "TfrmResumoCaixa", "TfrmTabelaPDV", "TfrmPedidoVenda"})
            pos::RegistraTelaVenda(t, nullptr);
        VendaTelaFixture::TearDown();
    }
    // A NULL or non-numeric result also reads as 0, so an expected 0 does not tell it from a
    // stored zero.
    double N(const QString& sql) { return Sql(sql).toDouble(); }
    // Calls the entry step directly instead of sending Return. The text may carry a quantity in
    // front, as in 2*7891000000101.
    void Entra(pos::TFrmPDV& tela, const QString& texto) {
        tela.Pagina().Produto->setText(texto);
        tela.EnterProduto();
    }
    // The key goes to the product box, so a shortcut is tested from inside a text field, where
    // Ctrl+C and Ctrl+A already have an editing meaning of their own.
    void Tecla(pos::TFrmPDV& tela, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(tela.Pagina().Produto, k, m);
    }
    // The states met in these tests are X for an open sale, F finished, C cancelled and O turned
    // into a quote.
    QString Situacao(int venda) {
        return Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = :C", {{"C", venda}}).toString();
    }
    // The final "-" sends the text to standard output instead of a file. If the tool cannot be
    // started the result is empty, so the callers' text checks fail rather than pass.
    static QString PdfTexto(const QString& pdf) {
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(ComandosTela, PayHandsTheSaleToTheClosingAndTheNextSaleFollows) {
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    const int primeira = tela.VendaAtual();
    Entra(tela, "7891000000101");
    ASSERT_EQ(N("SELECT COUNT(*) FROM VENDAS_DETALHE"), 1.0);

    // Left without finishing: the sale stays open with its item.
    QVariantMap recebido;
    bool finaliza = false;
    // The callback plays both outcomes of the closing. It writes state F itself, because finishing
    // the sale is the closing's work, and vFinalizou tells the sale screen whether to move on to a
    // new sale. Tela is checked inside the callback since it reads FPG only while the closing is
    // open and is PDV again afterwards.
    pos::RegistraTelaVenda("TfrmFechaVenda", [&](core::TContextoAplicacao&, QWidget*, const QVariantMap& e) {
        recebido = e;
        EXPECT_EQ(dados->Tela, "FPG");
        if (finaliza)
            Exec("UPDATE VENDAS_MASTER SET SITUACAO = 'F' WHERE CODIGO = :C", {{"C", e.value("Venda")}});
        return QVariantMap{{"vFinalizou", finaliza}};
    });
    Tecla(tela, Qt::Key_F7);
    EXPECT_EQ(recebido.value("Venda").toInt(), primeira);
    EXPECT_EQ(tela.VendaAtual(), primeira);
    EXPECT_EQ(Situacao(primeira), "X");
    EXPECT_EQ(dados->Tela, "PDV");
    // Even an unfinished payment leaves the sale tied to the batch of the open till.
    EXPECT_EQ(N("SELECT LOTE FROM VENDAS_MASTER WHERE CODIGO = " + QString::number(primeira)), dados->Lote);

    finaliza = true;
    Tecla(tela, Qt::Key_F7);
    EXPECT_EQ(Situacao(primeira), "F");
    EXPECT_GT(tela.VendaAtual(), primeira);
    EXPECT_EQ(Situacao(tela.VendaAtual()), "X");
    EXPECT_EQ(tela.Pagina().Itens->rowCount(), 0);

    // A sale without items only hides the change panel: the closing is not opened.
    recebido.clear();
    Tecla(tela, Qt::Key_F7);
    EXPECT_TRUE(recebido.isEmpty());
}

TEST_F(ComandosTela, ClosingTheTillWaitsForTheSummarysFinalization) {
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    bool finaliza = false;
    int resumos = 0;
    // The summary reports through dados->vPodeFecharCaixa, not through its returned map, which
    // stays empty. The till is closed only when that flag is true on return.
    pos::RegistraTelaVenda("TfrmResumoCaixa", [&](core::TContextoAplicacao&, QWidget*, const QVariantMap& e) {
        ++resumos;
        EXPECT_EQ(e.value("FLote").toInt(), dados->Lote);
        dados->vPodeFecharCaixa = finaliza;
        return QVariantMap{};
    });
    // Only one answer is scripted. Once the list is used up a question is answered Yes, which the
    // second and third F2 rely on.
    messages.script.answers = {ui::TModalResult::mrNo};
    Tecla(tela, Qt::Key_F2);
    EXPECT_EQ(resumos, 0);
    Tecla(tela, Qt::Key_F2); // Yes, but the summary is left without finalizing
    EXPECT_EQ(resumos, 1);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM CONTAS WHERE CODIGO = 1").toString(), "A");
    EXPECT_FALSE(tela.fechou);
    finaliza = true;
    Tecla(tela, Qt::Key_F2);
    // The three columns are joined into one string: state F, batch 0 and no user give "F0-".
    // COALESCE is needed because in SQL a NULL operand would make the whole string NULL.
    EXPECT_EQ(
        Sql("SELECT SITUACAO || LOTE || COALESCE(ID_USUARIO, '-') FROM CONTAS WHERE CODIGO = 1").toString(),
        "F0-");
    EXPECT_TRUE(tela.fechou);
}

TEST_F(ComandosTela, EscWithItemsAsksToCancelAndClosesWhateverTheAnswer) {
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    const int venda = tela.VendaAtual();
    Entra(tela, "7891000000101");
    messages.script.answers = {ui::TModalResult::mrNo};
    // The window must really be shown, or the later check that it is not visible would pass
    // without Esc having closed anything.
    tela.show();
    Tecla(tela, Qt::Key_Escape);
    EXPECT_TRUE(messages.script.Texts().contains("Deseja Cancelar Venda?\r\n"));
    EXPECT_EQ(Situacao(venda), "X");
    EXPECT_FALSE(tela.isVisible());

    // Yes: cancelled with its stock back, and a new open sale on the screen.
    pos::TFrmPDV outra(core::Contexto());
    outra.FormShow();
    // The sale left open by the first screen is taken up by the second instead of a new one being
    // started; the cancelling below depends on that.
    ASSERT_EQ(outra.VendaAtual(), venda);
    // Read after the item was sold, so its one unit is already out of stock and cancelling must
    // give exactly that unit back.
    const double estoque = N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 10");
    Tecla(outra, Qt::Key_F6);
    EXPECT_EQ(Situacao(venda), "C");
    EXPECT_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 10"), estoque + 1);
    EXPECT_NE(outra.VendaAtual(), venda);
}

TEST_F(ComandosTela, QuotePrintsTheSaleAndGivesItsStockBack) {
    // With a file path as the terminal's port the ticket is written as a PDF, which can then be
    // read back as text.
    Exec("UPDATE VENDAS_TERMINAIS SET PORTA = :P", {{"P", Arquivo("orcamento.pdf")}});
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    const int venda = tela.VendaAtual();
    // Two units at 12,50 give the 25,00 looked for in the printed text, and the two units that
    // must return to stock.
    Entra(tela, "2*7891000000101");
    const double estoque = N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 10");
    Tecla(tela, Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(messages.script.Texts().contains("Deseja gerar orçamento?"));
    EXPECT_TRUE(tela.pnl_more->isHidden()); // a command hides the row, never shows it
    EXPECT_EQ(Situacao(venda), "O");
    EXPECT_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 10"), estoque + 2);
    const QString texto = PdfTexto(Arquivo("orcamento.pdf"));
    EXPECT_TRUE(texto.contains("ORÇAMENTO")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("25,00")) << texto.toStdString();
    EXPECT_NE(tela.VendaAtual(), venda);
}

// One item prints as long as fourteen; the fifteenth makes the ticket longer.
TEST_F(ComandosTela, AShortQuoteKeepsTheLengthOfFourteenItems) {
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    // Sells the same product the given number of times, prints the quote and returns the page
    // height in points. Each quote ends its sale, so the next call starts with an empty one on the
    // same screen. The file name carries the item count, which keeps an earlier PDF from being
    // measured again.
    const auto altura = [&](int itens) {
        const QString pdf = Arquivo(QStringLiteral("orcamento%1.pdf").arg(itens));
        // The port is changed while the screen is already open, so this relies on it being read
        // when the quote is printed.
        Exec("UPDATE VENDAS_TERMINAIS SET PORTA = :P", {{"P", pdf}});
        for (int i = 0; i < itens; ++i)
            Entra(tela, "7891000000101");
        Tecla(tela, Qt::Key_O, Qt::ControlModifier);
        QProcess p;
        p.start("pdfinfo", {pdf});
        p.waitForFinished(30000);
        const QString info = QString::fromUtf8(p.readAllStandardOutput());
        const QRegularExpressionMatch m =
            QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+))").match(info);
        EXPECT_TRUE(m.hasMatch()) << info.toStdString();
        // Group 1 is the width and group 2 the height. Without a match the conversion gives 0,
        // which the check on the first height also catches.
        return m.captured(2).toDouble();
    };
    const double uma = altura(1), quatorze = altura(14), quinze = altura(15);
    EXPECT_GT(uma, 0);
    EXPECT_NEAR(uma, quatorze, 0.5);
    EXPECT_GT(quinze, quatorze + 5); // one more 4 mm line is about 11 points
}

TEST_F(ComandosTela, PriceTableAsksASupervisorOnASaleWithItemsThenReprices) {
    // Gives the product a second price beside its 12,50, so that a change of table shows up in the
    // item's stored price.
    Exec("UPDATE PRODUTO SET PR_VENDA_PRAZO = 14 WHERE CODIGO = 10");
    dados->eSupervisor = false;
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    Entra(tela, "7891000000101");
    int tabelas = 0;
    // Stands for the user choosing table 2. The name returned here is what the screen must show in
    // Label6.
    pos::RegistraTelaVenda("TfrmTabelaPDV", [&](core::TContextoAplicacao&, QWidget*, const QVariantMap&) {
        ++tabelas;
        return QVariantMap{{"idTabela", 2}, {"vNome", "A PRAZO"}};
    });
    int prompts = 0;
    bool libera = false;
    // The approval travels through dados->vAutorizar; the hook returns 0 whether it is given or
    // refused. Matching by class name through inherits needs no header of the supervisor dialog.
    ao = [&](QDialog& d) {
        if (d.objectName().contains("Supervisor") || d.inherits("qelt::core::TFrmSupervisor")) {
            ++prompts;
            dados->vAutorizar = libera;
        }
        return 0;
    };
    // One key press must ask once, and a refusal has to stop the command before the table screen
    // opens, so the item keeps 12.5.
    Tecla(tela, Qt::Key_F11);
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(tabelas, 0); // refused: nothing opened, nothing re-priced
    EXPECT_EQ(N("SELECT PRECO FROM VENDAS_DETALHE"), 12.5);
    libera = true;
    Tecla(tela, Qt::Key_F11);
    EXPECT_EQ(tabelas, 1);
    EXPECT_EQ(tela.Label6->text(), "A PRAZO");
    EXPECT_EQ(N("SELECT PRECO FROM VENDAS_DETALHE"), 14.0);
}

// The withdrawal buttons and the settings button go through the same approval as F9; a
// refused approval opens nothing. The close button cancels a sale with items first.
TEST_F(ComandosTela, ButtonsRunTheirCommandsWithTheKeysApproval) {
    Exec("UPDATE EMPRESA SET EXCLUI_PDV = 'S'");
    dados->eSupervisor = false;
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    int prompts = 0, movimentos = 0, configuracoes = 0;
    bool libera = false;
    // Counts the approval prompts apart from the screens behind them. Withdrawal and supply share
    // one dialog class, so both buttons add to movimentos.
    ao = [&](QDialog& d) {
        if (d.inherits("qelt::core::TFrmSupervisor")) {
            ++prompts;
            dados->vAutorizar = libera;
        } else if (d.inherits("qelt::pos::TFrmSuprimento_Sangria")) {
            ++movimentos;
        }
        return 0;
    };
    pos::RegistraTelaVenda("TfrmConfig_PDV", [&](core::TContextoAplicacao&, QWidget*, const QVariantMap&) {
        ++configuracoes;
        return QVariantMap{};
    });
    // The assertion leaves only this lambda, not the test: a missing button is reported and the
    // later steps still run.
    const auto clica = [&](const char* nome) {
        auto* b = tela.findChild<QPushButton*>(QLatin1String(nome));
        ASSERT_NE(b, nullptr) << nome;
        b->click();
    };
    // each button names its function, not only its key
    for (const auto& [nome, texto] :
         {std::pair{"cxButton23", "SANGRIA\r\nF9"}, std::pair{"cxButton22", "SUPRIMENTO\r\nF10"},
          std::pair{"cxButton9", "CONTAS A RECEBER\r\nCTRL+R"},
          std::pair{"cxButton11", "EXCLUIR ITEM\r\nDEL"}, std::pair{"cxMore", "MAIS OPÇÕES | F12"}})
        EXPECT_EQ(tela.findChild<QPushButton*>(QLatin1String(nome))->text(), QString::fromUtf8(texto))
            << nome;
    for (const char* b : {"cxButton23", "cxButton22", "cxButton19"})
        clica(b);
    // Three clicks give three prompts; with approval refused, neither a cash movement nor the
    // settings may open.
    EXPECT_EQ(prompts, 3);
    EXPECT_EQ(movimentos + configuracoes, 0);
    libera = true;
    for (const char* b : {"cxButton23", "cxButton22", "cxButton19"})
        clica(b);
    EXPECT_EQ(movimentos, 2);
    EXPECT_EQ(configuracoes, 1);

    const int venda = tela.VendaAtual();
    Entra(tela, "7891000000101");
    // Both outcomes below are judged by visibility, so the window has to be on screen first.
    tela.show();
    // with an issued NFC-e, "no" keeps the sale and the screen
    Exec("INSERT INTO NFCE_MASTER (CODIGO, FK_VENDA, NUMERO, SITUACAO) VALUES (1, :V, 77, 'T')",
         {{"V", venda}});
    messages.script.answers = {ui::TModalResult::mrNo};
    clica("cxButton1");
    EXPECT_TRUE(messages.script.Texts().last().startsWith("Deseja Cancelar Venda?\r\nExiste NFC-e emitida"));
    EXPECT_TRUE(tela.isVisible());
    // Without the issued document the same button asks the plain question, and this time No closes
    // the screen while the sale stays open.
    Exec("DELETE FROM NFCE_MASTER");
    messages.script.answers = {ui::TModalResult::mrNo};
    clica("cxButton1");
    EXPECT_TRUE(messages.script.Texts().contains("Deseja Cancelar Venda?\r\n"));
    EXPECT_EQ(Situacao(venda), "X");
    EXPECT_FALSE(tela.isVisible());
    pos::RegistraTelaVenda("TfrmConfig_PDV", nullptr);
}

// Ctrl+R shows the receivables in cash mode for this batch; Ctrl+C ("CLIENTES") chooses the
// open sale's customer.
TEST_F(ComandosTela, ReceivablesAndTheSaleCustomerOpenFromTheirShortcuts) {
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    int receber = 0;
    ao = [&](QDialog& d) {
        // The receivables screen sits inside a dialog, so it is looked for among the dialog's
        // children. The mode and batch are checked here because the mode is switched off again
        // once the command ends.
        if (d.findChild<finance::TfrmConsReceber*>()) {
            ++receber;
            EXPECT_TRUE(dados->vLancamentoCaixa);
            EXPECT_EQ(dados->vidLote, dados->Lote);
        }
        return 0;
    };
    // Set to a value no batch has, so the comparison in the hook proves that the command filled it
    // in.
    dados->vidLote = -1;
    Tecla(tela, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(receber, 1);
    EXPECT_FALSE(dados->vLancamentoCaixa);

    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, FANTASIA, CNPJ, CLI, ATIVO) VALUES (40, 'JOANA LIMA', 'JOANA', "
         "'529.982.247-25', 'S', 'S')");
    int consultas = 0;
    pos::RegistraTelaVenda("TfrmConsCliForNFe", [&](core::TContextoAplicacao&, QWidget*, const QVariantMap&) {
        ++consultas;
        return QVariantMap{{"vCodigo", 40}, {"vNome", "JOANA LIMA"}, {"vCNPJ", "529.982.247-25"}};
    });
    Entra(tela, "7891000000101");
    Tecla(tela, Qt::Key_C, Qt::ControlModifier);
    pos::RegistraTelaVenda("TfrmConsCliForNFe", nullptr);
    EXPECT_EQ(consultas, 1);
    // The document number is stored without its punctuation: the 14 characters returned by the
    // lookup become 11 digits. A NULL in one of the columns would empty the whole string and fail
    // the check.
    EXPECT_EQ(Sql("SELECT ID_CLIENTE || '|' || NOME || '|' || CPF_NOTA FROM VENDAS_MASTER WHERE CODIGO = :V",
                  {{"V", tela.VendaAtual()}})
                  .toString(),
              "40|JOANA LIMA|52998224725");
}

// Print item and print order ask first and hand the printing to the tables' screen only on Yes.
TEST_F(ComandosTela, PrintItemAndOrderAskBeforePrinting) {
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    QList<QVariantMap> impressos;
    pos::RegistraTelaVenda("TfrmMesas", [&](core::TContextoAplicacao&, QWidget*, const QVariantMap& e) {
        impressos << e;
        return QVariantMap{};
    });
    // Taken as a baseline because opening the screen may already have shown messages.
    const auto perguntas = messages.script.shown.size();
    tela.Executa(pos::TComandoPDV::ImprimeItem);
    EXPECT_EQ(messages.script.shown.size(), perguntas); // no items: nothing asked
    Entra(tela, "7891000000101");
    // Consumed in order: No and then Yes for the item, Yes for the order. Three questions
    // therefore lead to two prints.
    messages.script.answers = {ui::TModalResult::mrNo, ui::TModalResult::mrYes, ui::TModalResult::mrYes};
    tela.Executa(pos::TComandoPDV::ImprimeItem);
    EXPECT_TRUE(impressos.isEmpty());
    tela.Executa(pos::TComandoPDV::ImprimeItem);
    tela.Executa(pos::TComandoPDV::ImprimePedido);
    const auto& m = messages.script.shown;
    ASSERT_GE(m.size(), 3u);
    // Positions are counted from the end, since earlier messages may precede these: the last is
    // the order question and the one before it the repeated item question.
    EXPECT_EQ(m[m.size() - 2].text, "Deseja Imprimir Item");
    EXPECT_EQ(m[m.size() - 2].caption, " Confirmação ");
    EXPECT_EQ(m.back().text, "Deseja Imprimir Pedido?");
    ASSERT_EQ(impressos.size(), 2);
    // Both prints go to the same screen name, so Comando tells them apart; the item print also
    // carries the item number.
    EXPECT_EQ(impressos[0].value("Comando").toInt(), int(pos::TComandoPDV::ImprimeItem));
    EXPECT_GT(impressos[0].value("Item").toInt(), 0);
    EXPECT_EQ(impressos[1].value("Comando").toInt(), int(pos::TComandoPDV::ImprimePedido));
    pos::RegistraTelaVenda("TfrmMesas", nullptr);
}

TEST_F(ComandosTela, OrderTerminalRefusesTillKeysButOpensTheDrawer) {
    // Set before the screen is built, so the screen starts out as an order terminal.
    Exec("UPDATE VENDAS_TERMINAIS SET TERM_PEDIDO = 'S'");
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    int resumos = 0;
    pos::RegistraTelaVenda("TfrmResumoCaixa", [&](core::TContextoAplicacao&, QWidget*, const QVariantMap&) {
        ++resumos;
        return QVariantMap{};
    });
    const auto mostradas = messages.script.shown.size();
    // Closing the till, withdrawal and supply must do nothing here, without even a message.
    for (Qt::Key k : {Qt::Key_F2, Qt::Key_F9, Qt::Key_F10})
        Tecla(tela, k);
    EXPECT_EQ(resumos, 0);
    EXPECT_EQ(messages.script.shown.size(), mostradas); // no question, no dialog
    Tecla(tela, Qt::Key_A, Qt::ControlModifier);
    const QByteArray saida = Ler("impressora.bin");
    // ESC p m t1 t2: the drawer pulse of the ESC/POS command set.
    EXPECT_TRUE(saida.contains(QByteArray("\x1b\x70\x00", 3))) << saida.toHex().toStdString();
}

// The weight event fills the quantity; a reading without weight is named by the refusal of the
// item that asked for it, each fault code with its text and any other with the plain one.
TEST_F(ComandosTela, ScaleReadingsFillTheQuantityOrNameTheFault) {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    // The first argument is the weight for the quantity, the second the raw reading, where zero or
    // a negative value means that no weight came.
    tela.PesoLido(1.234, 1.234);
    EXPECT_EQ(tela.Pagina().Qtd->text(), "1,2340");
    struct Caso {
        double Leitura;
        const char* Mensagem;
    };
    // The last case, -5, is a code without a text of its own and gets the plain message. The
    // quantity keeps 1,2340 from the good reading through all five.
    for (const Caso& c : {Caso{-10, "Sobrepeso !"}, Caso{-2, "Peso Negativo !"},
                          Caso{-1, "Peso Instavel ! \r\nTente Nova Leitura"},
                          Caso{0, "TimeOut !\r\nColoque o produto sobre a Balança!"},
                          Caso{-5, "A balança não informou o peso."}}) {
        tela.PesoLido(0, c.Leitura);
        EXPECT_EQ(tela.Pagina().Qtd->text(), "1,2340");
        EXPECT_EQ(pos::AvisoSemPeso(true, pos::MensagemBalanca(c.Leitura), "QUEIJO"),
                  QString::fromUtf8(c.Mensagem) +
                      "\r\nOu digite o peso antes do produto (ex.: 0,500*QUEIJO).");
    }
    QLocale::setDefault(QLocale::c());
}

TEST_F(ComandosTela, SellerLookupWritesTheChoiceOrZeroAndPriceCheckShowsThePrice) {
    Exec("INSERT INTO VENDEDORES (CODIGO, NOME, ATIVO) VALUES (41, 'MARIA', 'S')");
    Exec("INSERT INTO VENDEDORES (CODIGO, NOME, ATIVO) VALUES (42, 'MARCOS', 'N')");
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    bool escolhe = true;
    QString preco;
    // Tells the two dialogs apart by type. In the seller lookup the text MAR fits both names, so
    // the single row proves that inactive sellers are left out. Return picks that row; without it
    // the result stays that of a dialog not accepted.
    ao = [&](QDialog& d) {
        if (auto* v = qobject_cast<pos::TFrmConsVendedor*>(&d)) {
            v->edtLoc->setText("MAR");
            EXPECT_EQ(v->DBGrid1->rowCount(), 1); // MARCOS is inactive
            if (escolhe) QTest::keyClick(v->edtLoc, Qt::Key_Return);
            return v->result();
        }
        if (auto* b = qobject_cast<pos::TFrmBuscaPreco*>(&d)) {
            b->edtBusca->setText("7891000000101");
            preco = b->lblProduto->text() + " " + b->lblPreco->text();
        }
        return 0;
    };
    const QString vendedor =
        "SELECT FK_VENDEDOR FROM VENDAS_MASTER WHERE CODIGO = " + QString::number(tela.VendaAtual());
    Tecla(tela, Qt::Key_F4);
    EXPECT_EQ(Sql(vendedor).toInt(), 41);
    EXPECT_EQ(tela.stVendedor->text(), "Vendedor:MARIA");
    // Leaving the lookup is not a way to keep the seller: the 41 stored before is overwritten with
    // 0 and the name on the screen is cleared.
    escolhe = false; // left with Esc
    Tecla(tela, Qt::Key_F4);
    EXPECT_EQ(Sql(vendedor).toInt(), 0);
    EXPECT_EQ(tela.stVendedor->text(), "Vendedor:");
    Tecla(tela, Qt::Key_F3);
    EXPECT_EQ(preco, "10 - ARROZ 5KG R$ 12,50");
}

} // namespace

// The till this screen sells in is closed on another terminal: the next item and the payment
// are refused with the till named, the screen shows the till closed, and the open sale keeps
// its item for the till opened next.
TEST_F(ComandosTela, ATillClosedOnAnotherTerminalIsSaidAndTheSaleWaitsForATill) {
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    const int venda = tela.VendaAtual();
    Entra(tela, "7891000000101");
    ASSERT_EQ(N("SELECT COUNT(*) FROM VENDAS_DETALHE"), 1.0);
    // Read while the till is still open, to build the exact notice expected below.
    const QString caixa = Sql("SELECT DESCRICAO FROM CONTAS WHERE CODIGO = 1").toString();
    {
        // A connection of its own makes the change arrive from outside the screen's session. The
        // values written are those a normal closing leaves: state F, batch 0 and no user. Leaving
        // the block ends the connection before the screen is used again.
        data::TConnection outro("outro-terminal");
        outro.SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
        data::ExecStatement(outro,
                            "UPDATE CONTAS SET ID_USUARIO = NULL, DATA_ABERTURA = NULL, SITUACAO = 'F', "
                            "LOTE = 0 WHERE CODIGO = 1");
    }
    const QString aviso = "O caixa " + caixa +
                          " foi fechado em outro terminal.\r\nNada foi gravado e a venda "
                          "continua aberta: abra um caixa (F2) para continuar.";
    Entra(tela, "7891000000101");
    // Still the one item sold before the till was closed: the refused entry stored nothing.
    EXPECT_EQ(N("SELECT COUNT(*) FROM VENDAS_DETALHE"), 1.0);
    EXPECT_TRUE(messages.script.Texts().contains(aviso)) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(tela.lbl_StatusCaixa->text(), "CAIXA FECHADO");

    bool abriu = false;
    pos::RegistraTelaVenda("TfrmFechaVenda", [&](core::TContextoAplicacao&, QWidget*, const QVariantMap&) {
        abriu = true;
        return QVariantMap{};
    });
    messages.script.shown.clear();
    // Payment checks the till as well. The closing screen must not open, and the sale stays in
    // state X.
    tela.Pagar();
    EXPECT_FALSE(abriu);
    EXPECT_EQ(Situacao(venda), "X");
}

// LISTAR VENDAS as a cashier without the list's right: the refusal alone, no window behind it;
// with the right the list opens.
TEST_F(ComandosTela, TheSalesListRefusedToTheCashierDoesNotOpen) {
    // Here the callback opens the real list, so that its own check of the user's right is what
    // gets tested.
    pos::RegistraTelaVenda("TfrmPedidoVenda",
                           [](core::TContextoAplicacao& c, QWidget* dono, const QVariantMap&) {
                               orders::AbrePedidoVendaModal(c, dono);
                               return QVariantMap{};
                           });
    Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SUPERVISOR, ECAIXA, ATIVO) VALUES (2, 'BIA', 'N', 'C', 'S')");
    // MATCHING (TELA) updates a row already present for this screen instead of adding a second
    // one. The code is then read back by name and used in the permission row.
    Exec("UPDATE OR INSERT INTO TELAS (CODIGO, TELA, NIVEL, NOME) VALUES (900, 'MnListadeVendas', 1, "
         "'Vendas') "
         "MATCHING (TELA)");
    const int tela900 = Sql("SELECT CODIGO FROM TELAS WHERE TELA = 'MnListadeVendas'").toInt();
    Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR) VALUES (2, :T, 'N')", {{"T", tela900}});
    // The session is turned into the restricted cashier before the screen is built; as a
    // supervisor the refusal might not be reached.
    dados->idUsuario = 2;
    dados->vUsuario = "BIA";
    dados->eSupervisor = false;
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    QStringList abertos;
    // Records each dialog that reaches the hook. The refusal is a message box and goes to
    // messages.script, so it does not count as an opened window.
    ao = [&](QDialog& d) {
        abertos << d.objectName();
        return 0;
    };
    // Cleared so that the list can be compared whole: the refusal has to be the only message.
    messages.script.shown.clear();
    tela.cxButton20->click();
    EXPECT_TRUE(abertos.isEmpty()) << abertos.join("|").toStdString();
    EXPECT_EQ(messages.script.Texts(), QStringList{"Função não permitida!\r\nContate o administrador!"});
    // The right is changed between two clicks on the same screen, so it has to be looked up at
    // each opening and not kept from the start.
    Exec("UPDATE PEMISSOES SET VISUALIZAR = 'S' WHERE FKUSUARIO = 2");
    tela.cxButton20->click();
    EXPECT_EQ(abertos, QStringList{"frmPedidoVendaDialogo"});
}

// The "MAIS OPÇÕES" row keeps its place while hidden: showing it (F12 or its button) moves no
// box, and a command run by its key hides it rather than bringing it up under the cursor.
TEST_F(ComandosTela, TheMoreOptionsRowMovesNoBox) {
    pos::TFrmPDV tela(core::Contexto());
    // The size is fixed before showing, and the pending events are processed so that the first
    // layout has settled before positions are taken.
    tela.resize(1366, 768);
    tela.show();
    QCoreApplication::processEvents();
    QWidget* del = tela.findChild<QWidget*>("cxButton11");
    ASSERT_TRUE(del);
    // Measures the delete button and the product box in window coordinates, so a shift of a parent
    // panel counts too. Activating the layout first applies a change still waiting; otherwise old
    // positions could be compared and a move missed.
    const auto caixas = [&] {
        tela.layout()->activate();
        QList<QRect> r;
        for (QWidget* w : {del, static_cast<QWidget*>(tela.Pagina().Produto)})
            r << QRect(w->mapTo(&tela, QPoint()), w->size());
        return r;
    };
    const QList<QRect> antes = caixas();
    ASSERT_TRUE(tela.pnl_more->isHidden());
    // The first click shows the row and the second hides it; the boxes are compared after each,
    // because either change could make the layout move them.
    tela.findChild<QPushButton*>("cxMore")->click();
    EXPECT_FALSE(tela.pnl_more->isHidden());
    EXPECT_EQ(caixas(), antes);
    tela.findChild<QPushButton*>("cxMore")->click();
    EXPECT_TRUE(tela.pnl_more->isHidden());
    EXPECT_EQ(caixas(), antes);
    // a command of the row run by its key (the drawer): the row stays hidden
    tela.Executa(pos::TComandoPDV::Gaveta);
    EXPECT_TRUE(tela.pnl_more->isHidden());
    EXPECT_EQ(caixas(), antes);
    tela.hide();
}

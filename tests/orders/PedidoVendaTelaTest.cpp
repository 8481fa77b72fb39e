// The sales list offscreen: today's sales newest first, the sort and search column, both tab
// bars, and the cancel command with its questions.
#include "OrdemTelaFixture.h"
#include "finance/screens/CRParcela.h"
#include "nfe/screens/FrmEmail.h"
#include "orders/screens/PedidoVenda.h"
#include "platform/os/Os.h"
#include "registers/pessoas/screens/ConsCliForNFe.h"
#include "support/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QScrollBar>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

using namespace qelt;

namespace {

// Four sales of today, one for each of the statuses A, F, C and G, with totals that all differ, so
// each sort order gives a different list. Sale 2 is the one with an item and payment lines, which
// is why the tests for mail, messages and receivables work on it.
class PedidoVendaTela : public OrdemTelaFixture {
protected:
    void SetUp() override {
        OrdemTelaFixture::SetUp();
        const QString hoje = QDate::currentDate().toString("yyyy-MM-dd");
        // Each entry holds number, status, total and NECF. chopped(1) cuts its closing bracket so
        // that the values shared by all four can follow: "(1, 'A', 10, 0)" becomes "(1, 'A', 10,
        // 0, 1, '<today>', 20, 3, ...)".
        const char* vendas[] = {"(1, 'A', 10, 0)", "(2, 'F', 50, 7)", "(3, 'C', 20, 0)", "(4, 'G', 30, 1)"};
        for (const char* v : vendas)
            Exec(QStringLiteral(
                     "INSERT INTO VENDAS_MASTER (CODIGO, SITUACAO, TOTAL, NECF, FKEMPRESA, DATA_EMISSAO, "
                     "ID_CLIENTE, FK_VENDEDOR, TIPO, FLAG_NFCE, ESTOQUE_BAIXADO) VALUES ") +
                 QString::fromLatin1(v).chopped(1) + ", 1, '" + hoje + "', 20, 3, 'V', 'N', 'S')");
        // Two units at 25 make up the 50 that sale 2 has as its total.
        Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, TOTAL) VALUES (1, "
             "2, 1, 3, 2, 25, "
             "50)");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (1, 'DINHEIRO', 'D')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (2, 'CREDIARIO', 'F')");
        // The first payment line has no value and the second holds the whole 50. The receivables
        // test relies on the empty line being passed over.
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, VALOR) VALUES (1, 2, 2, 0)");
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, VALOR) VALUES (2, 2, 1, 50)");
        Exec("UPDATE EMPRESA SET EMAIL = 'Loja@Exemplo.com.br' WHERE CODIGO = 1");
        // The company row was read before the address was changed, so the query is opened again to
        // bring the new one in.
        dados->qryEmpresa.Close();
        dados->qryEmpresa.Open();
        // a receipt-printer terminal of layout 1: its PDFs come from the second 80 mm template
        QDir(os::ProgramFolder()).mkpath("Relatorio");
        for (const char* m : {"RelPedidoVenda80mmMod02"})
            ASSERT_TRUE(QFile::copy(test::SourceDir() + "/Relatorio/" + m + ".qrel",
                                    os::ProgramFolder() + "/Relatorio/" + m + ".qrel"))
                << m;
        // The terminal's settings are stored under its name, so without a name the row below would
        // belong to no terminal.
        ASSERT_FALSE(dados->NomeTerminal.isEmpty());
        Exec("UPDATE OR INSERT INTO VENDAS_TERMINAIS (NOME, TIPOIMPRESSORA, LAYOUT_IMP) VALUES (:N, '2', 1) "
             "MATCHING (NOME)",
             {{"N", dados->NomeTerminal}});
    }
    // Gives the sale numbers from top to bottom, so one comparison checks both which sales are
    // listed and in what order.
    QList<int> Numeros(orders::TfrmPedidoVenda& t) {
        QList<int> r;
        for (int i = 0; i < t.DBGrid1->rowCount(); ++i)
            r << t.DBGrid1->item(i, 0)->text().toInt();
        return r;
    }
};

TEST_F(PedidoVendaTela, AbreComAsVendasDeHojeEFiltraPelasAbas) {
    orders::TfrmPedidoVenda t(dados->Contexto());
    t.show();
    EXPECT_EQ(Numeros(t), (QList<int>{4, 3, 2, 1}));
    EXPECT_EQ(t.DBGrid1->horizontalHeaderItem(0)->text(), ">>Número");
    t.EsperaTotal();
    // 10 + 50 + 30 = 90 for sales 1, 2 and 4.
    EXPECT_EQ(t.lblTotal->text(), "90,00"); // the cancelled sale 3 is listed, not summed
    // the current sale's items
    t.DBGrid1->setCurrentCell(2, 0);
    EXPECT_EQ(t.DBGrid2->rowCount(), 1);
    // the current row bold on silver; the one left gets its record shade back (record 1: odd)
    const auto desenho = [&](int r) {
        const QTableWidgetItem* it = t.DBGrid1->item(r, 3);
        return it->background().color().name() + (it->font().bold() ? " bold" : "");
    };
    EXPECT_EQ(desenho(2), "#c0c0c0 bold");
    EXPECT_EQ(desenho(0), "#e7ecf1");
    EXPECT_EQ(desenho(1), "#ffffff");
    EXPECT_EQ(t.DBGrid1->item(2, 3)->foreground().color(), QColor(0, 128, 0)); // sale 2 finished
    // The first click on the total's title sorts downwards, 50, 30, 20, 10, and the second click
    // turns the order round.
    t.TituloClicado(4);
    EXPECT_EQ(Numeros(t), (QList<int>{2, 4, 3, 1}));
    t.TituloClicado(4);
    EXPECT_EQ(Numeros(t), (QList<int>{1, 3, 4, 2}));
    EXPECT_EQ(t.lblLocalizar->text(), "Localizar <<Total>>");
    // On the total column the search keeps the sales from the typed value upwards: 20.5 leaves out
    // the sales of 10 and 20 and keeps 30 and 50, still in rising order.
    QTest::keyClicks(t.edtLoc, "20,5");
    EXPECT_EQ(Numeros(t), (QList<int>{4, 2}));
    t.TituloClicado(0);
    t.TabSet1->setCurrentIndex(2);
    EXPECT_EQ(Numeros(t), (QList<int>{4}));
    t.TabSet1->setCurrentIndex(0);
    // Both tab bars filter the same list. With the first one back at 0, tab 1 of the second leaves
    // sale 2 and tab 0 the other three; the list showed all four when it opened, so it starts on
    // neither of these tabs.
    t.TabNFCe->setCurrentIndex(1);
    EXPECT_EQ(Numeros(t), (QList<int>{2}));
    t.TabNFCe->setCurrentIndex(0);
    EXPECT_EQ(Numeros(t), (QList<int>{4, 3, 1}));
}

TEST_F(PedidoVendaTela, UmPeriodoDe16MilVendasAbreOPrimeiroPacoteEOTotalVemDepois) {
    // 16,000 sales over the last 30 days besides the four of today; every fifth one cancelled
    Exec("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 16000) DO BEGIN "
         "INSERT INTO VENDAS_MASTER (CODIGO, SITUACAO, TOTAL, NECF, FKEMPRESA, DATA_EMISSAO, ID_CLIENTE, "
         "FK_VENDEDOR, TIPO, FLAG_NFCE, OBSERVACOES) VALUES (100 + :I, IIF(MOD(:I, 5) = 0, 'C', 'F'), "
         "MOD(:I, 100) + 0.5, 0, 1, CURRENT_DATE - 1 - MOD(:I, 29), 20, 3, 'V', 'N', 'OBS'); I = I + 1; END "
         "END");
    orders::TfrmPedidoVenda t(dados->Contexto());
    t.show();
    // The added sales lie 1 + MOD(I, 29) days back, that is 1 to 29 days, so a period starting 29
    // days ago takes in all of them and today's four as well.
    t.maskInicio->setText(QDate::currentDate().addDays(-29).toString("dd/MM/yyyy"));
    t.MontaFiltro();
    // the rows are there before the total's answer: no event has run since
    EXPECT_EQ(t.DBGrid1->rowCount(), 150);
    // The greatest number comes first: 100 + 16000. The order goes by number and not by date,
    // since that sale is dated 22 days back.
    EXPECT_EQ(t.DBGrid1->item(0, 0)->text(), "16100");
    EXPECT_EQ(t.lblTotal->text(), "");
    // The total is worked out apart from the rows, so its label is still empty until this wait is
    // over.
    t.EsperaTotal();
    // In each hundred, the totals without the cancelled fifths add up to 4950 - 950 = 4000, plus
    // 80 x 0.5 = 40. That makes 160 x 4040 = 646,400, and today's 90 bring it to 646,490.
    EXPECT_EQ(t.lblTotal->text(), "646.490,00"); // 12,800 sales of 0.5 to 99.5, and today's 90
    // scrolling to the end brings the next packet; a sale further down is found by its packet
    t.DBGrid1->verticalScrollBar()->setValue(t.DBGrid1->verticalScrollBar()->maximum());
    EXPECT_EQ(t.DBGrid1->rowCount(), 300);
    // Sale 101 has the lowest number of those added, so it stands in row 16,000. Packets of 150
    // reach it with the 107th, which would go up to 16,050 and therefore also brings the last four
    // rows.
    t.Seleciona(101);
    EXPECT_EQ(t.CodigoAtual(), 101);
    EXPECT_EQ(t.DBGrid1->rowCount(), 16004);
}

// The position depends on the two sizes alone, so this test needs no database and does without the
// fixture.
TEST(PedidoVendaPainel, PainelDeImpressaoCentradoEAcimaDoMeio) {
    struct Caso {
        QSize tela, painel;
        QPoint esperado;
    };
    // Across, the panel is centred: (1000 - 300) / 2 = 350. Down, it stands above the centre by
    // three tenths of the distance c: c = (650 - 100) / 2 = 275, and 275 - 83 = 192.
    const Caso casos[] = {
        {{1000, 650}, {300, 100}, {350, 192}}, // c = 275, 0.3c = 82.5 rounds up
        {{1001, 651}, {301, 101}, {350, 192}}, // halves in whole pixels
        {{400, 100}, {300, 100}, {50, 0}},     // as tall as the screen: at the top
    };
    for (const Caso& c : casos)
        EXPECT_EQ(orders::PosicaoPainelImpressao(c.tela, c.painel), c.esperado)
            << c.tela.width() << "x" << c.tela.height();
}

TEST_F(PedidoVendaTela, CancelaPedidoComConfirmacao) {
    orders::TfrmPedidoVenda t(dados->Contexto());
    t.show();
    t.Seleciona(3);
    t.btnCancelarClick();
    EXPECT_EQ(messages.script.Texts().last(), "Pedido de Venda já está CANCELADO!");
    t.Seleciona(1);
    // The first attempt uses up this No and leaves the sale as it was. The second attempt finds no
    // scripted answer and goes through.
    messages.script.answers.push_back(ui::TModalResult::mrNo);
    t.btnCancelarClick();
    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = 1").toString(), "A");
    t.Seleciona(1);
    t.btnCancelarClick();
    // The last two messages are compared together, so the question must come directly before the
    // confirmation.
    EXPECT_EQ(messages.script.Texts().mid(messages.script.Texts().size() - 2),
              (QStringList{"Tem certeza que CANCELAR PEDIDO?", "Pedido de Venda Cancelado com Sucesso!"}));
    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = 1").toString(), "C");
    // a finished sale of a user who is not a supervisor: the prompt closed leaves it untouched
    const int antes = int(messages.script.Texts().size());
    t.Seleciona(2);
    t.btnCancelarClick();
    // No handler is registered for the supervisor prompt, so the fixture closes it with 0, as if
    // the user had given up.
    EXPECT_TRUE(abertos.contains("FrmSupervisor")) << abertos.join(",").toStdString();
    EXPECT_EQ(messages.script.Texts().size(), antes);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = 2").toString(), "F");
    // Product 3 is the item of sale 2; a cancellation that went ahead could have returned its two
    // units to stock.
    EXPECT_DOUBLE_EQ(Estoque(3), 10);
}

TEST_F(PedidoVendaTela, EmailEWhatsAppDoPedidoComOModeloDoTerminal) {
    orders::TfrmPedidoVenda t(dados->Contexto());
    t.show();
    t.Seleciona(2);
    QString para, assunto, anexo;
    // The fields are copied out while the window exists and compared after the command has
    // returned.
    dialogos["FrmEmail"] = [&](QDialog& d) {
        auto& e = static_cast<nfe::TFrmEmail&>(d);
        para = e.edtEmail->text();
        assunto = e.EdtAssunto->text();
        anexo = e.LstAnexo->item(0)->text();
        return 0; // closed without sending
    };
    t.btnEmailClick();
    // The address offered is the company's own, stored in mixed case by SetUp and shown in lower
    // case.
    EXPECT_EQ(para, "loja@exemplo.com.br") << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(assunto, "PEDIDO DE VENDA N.2");
    EXPECT_TRUE(anexo.endsWith("Temp/PDV.PDF")) << anexo.toStdString();
    EXPECT_TRUE(QFile::exists(anexo));
    EXPECT_EQ(t.DBGrid1->rowCount(), 4); // the list is whole again

    // Both numbers are queued beforehand and each click takes the next one: nine digits, then ten.
    // Only the second leaves a row in the queue.
    for (const char* numero : {"919999900", "9199990000"})
        messages.script.inputs.push_back(numero);
    t.cxWhatsClick(); // nine characters: refused
    t.cxWhatsClick();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM MENSAGEM_ZAP").toInt(), 1);
    const QString pdf = Sql("SELECT ANEXO FROM MENSAGEM_ZAP").toString();
    EXPECT_TRUE(pdf.endsWith("Temp/PEDIDO2.pdf")) << pdf.toStdString();
    EXPECT_TRUE(messages.script.Texts().contains("Numero de Celular Inválido!"));
}

TEST_F(PedidoVendaTela, UmPedidoCanceladoSaiMarcadoCANCELADO) {
    orders::TfrmPedidoVenda t(dados->Contexto());
    t.show();
    QStringList textos;
    for (int venda : {3, 2}) { // cancelled, then a live one
        // The queue is emptied in each round so that the query below can only find the PDF of the
        // sale being sent.
        Exec("DELETE FROM MENSAGEM_ZAP");
        t.Seleciona(venda);
        messages.script.inputs = {"91999990000"};
        t.cxWhatsClick();
        const QString pdf = Sql("SELECT ANEXO FROM MENSAGEM_ZAP").toString();
        ASSERT_TRUE(QFile::exists(pdf)) << venda << messages.script.Texts().join("|").toStdString();
        QProcess texto;
        texto.start("pdftotext", {"-layout", pdf, "-"});
        ASSERT_TRUE(texto.waitForFinished(60000));
        textos << QString::fromUtf8(texto.readAllStandardOutput());
    }
    EXPECT_TRUE(textos[0].contains("PEDIDO - CANCELADO")) << textos[0].toStdString();
    EXPECT_TRUE(textos[1].contains("PEDIDO")) << textos[1].toStdString();
    // The mark has to be missing from a live sale, otherwise a template that prints it on every
    // sale would pass the check above.
    EXPECT_FALSE(textos[1].contains("CANCELADO"));
}

TEST_F(PedidoVendaTela, SemModeloOReciboDesenhadoEhUsado) {
    Exec("UPDATE VENDAS_TERMINAIS SET LAYOUT_IMP = 2"); // its template file is missing
    orders::TfrmPedidoVenda t(dados->Contexto());
    t.show();
    t.Seleciona(2);
    // Eleven digits, a length that is accepted, so the command goes on to make the PDF.
    messages.script.inputs = {"91999990000"};
    t.cxWhatsClick();
    const QString pdf = Sql("SELECT ANEXO FROM MENSAGEM_ZAP").toString();
    ASSERT_TRUE(QFile::exists(pdf)) << messages.script.Texts().join("|").toStdString();
    QProcess texto;
    texto.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(texto.waitForFinished(60000));
    const QString lido = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(lido.contains("DAV - DOCUMENTO AUXILIAR DE VENDA")) << lido.toStdString();
    EXPECT_TRUE(lido.contains("NUMERO: 2"));
    // the sale number's Code 128 bar code reads back
    const QString png = QFileInfo(pdf).absolutePath() + "/dav";
    QProcess pagina;
    // The page is turned into an image because the bar code reader works on pixels. With
    // -singlefile no page number is added, so the file is exactly png + ".png".
    pagina.start("pdftoppm", {"-r", "300", "-png", "-singlefile", pdf, png});
    ASSERT_TRUE(pagina.waitForFinished(60000));
    QProcess barras;
    // zbarimg prints the kind of code and its content as "CODE-128:2"; -q keeps its other output
    // away. Like the two PDF tools, it must be installed where the tests run.
    barras.start("zbarimg", {"-q", png + ".png"});
    ASSERT_TRUE(barras.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(barras.readAllStandardOutput()).trimmed(), "CODE-128:2");
}

TEST_F(PedidoVendaTela, WhatsAppDaNFCeComOPdfQueJaExiste) {
    const QString pasta = os::ProgramFolder() + "/pdf";
    QDir().mkpath(pasta);
    // The company's PDF folder is set to the one made above, where the note's file is placed
    // below.
    Exec("UPDATE OR INSERT INTO VENDAS_PARAMETROS (EMPRESA, PATHPDF) VALUES (1, :P) MATCHING (EMPRESA)",
         {{"P", pasta + "/"}});
    const QString chave = "35260511222333000181650010000005001123456780";
    Exec("UPDATE VENDAS_MASTER SET FLAG_NFCE = 'S' WHERE CODIGO = 2");
    Exec("INSERT INTO NFCE_MASTER (CODIGO, FK_VENDA, NUMERO, SERIE, FKEMPRESA, CHAVE, SITUACAO) VALUES (1, "
         "2, 500, "
         "'1', 1, :K, 'T')",
         {{"K", chave}});
    // The file is found by its name, the note's key followed by "-nfe.PDF". Its content is a short
    // marker and not a real document, so the last check can tell whether it was written again.
    QFile arquivo(pasta + "/" + chave + "-nfe.PDF");
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("%PDF-1.4 existente");
    arquivo.close();
    orders::TfrmPedidoVenda t(dados->Contexto());
    t.show();
    t.Seleciona(2);
    messages.script.inputs = {"919999900"}; // nine characters: refused
    t.cxWhatsClick();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM MENSAGEM_ZAP").toInt(), 0);
    // Thirteen characters are accepted here.
    messages.script.inputs = {"9199999000012"}; // ten or more go for a note
    t.cxWhatsClick();
    EXPECT_EQ(Sql("SELECT ORIGEM || '|' || MENSAGEM FROM MENSAGEM_ZAP").toString(),
              "NFC-e|Conforme solicitado, segue DANFE da NFCe Número: 500");
    // Canonical paths are compared so that a doubled slash or a link in the folder's path makes no
    // difference.
    EXPECT_EQ(QFileInfo(Sql("SELECT ANEXO FROM MENSAGEM_ZAP").toString()).canonicalFilePath(),
              QFileInfo(arquivo).canonicalFilePath());
    QFile lido(arquivo.fileName());
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    EXPECT_EQ(lido.readAll(), "%PDF-1.4 existente"); // not made again
}

TEST_F(PedidoVendaTela, ContasAReceberDoClienteEscolhido) {
    orders::TfrmPedidoVenda t(dados->Contexto());
    t.show();
    t.Seleciona(2);
    // -1 stands for a customer window that never opened; the handler replaces it with the number
    // of rows listed at that moment.
    int linhasDuranteConsulta = -1;
    dialogos["frmConsCliForNFe"] = [&](QDialog& d) {
        linhasDuranteConsulta = t.DBGrid1->rowCount();
        static_cast<registers::TfrmConsCliForNFe&>(d).iCodigo = 0; // left without a customer
        return 0;
    };
    bool parcelas = false;
    dialogos["frmCRParcela"] = [&](QDialog&) {
        parcelas = true;
        return 0;
    };
    // paid 50,00 of 50,00: a receivable would count the money twice, so nothing opens
    t.btnCReceberClick();
    EXPECT_EQ(linhasDuranteConsulta, -1);
    EXPECT_FALSE(parcelas);
    EXPECT_TRUE(messages.script.Texts().last().startsWith("Venda já paga"))
        << messages.script.Texts().last().toStdString();
    // sold on the credit store: its instalments are made
    Exec("UPDATE VENDAS_FPG SET TIPO = 'F' WHERE CODIGO = 2");
    t.btnCReceberClick();
    // While the customer is being chosen the list holds just the sale in question. Leaving without
    // a customer opens no instalments and brings back all four rows.
    EXPECT_EQ(linhasDuranteConsulta, 1); // narrowed to the sale meanwhile
    EXPECT_FALSE(parcelas);
    EXPECT_EQ(t.DBGrid1->rowCount(), 4);
    // Customer 21 is not the sale's own customer, 20, so the check of idCliente shows that the
    // choice made here is the one used.
    dialogos["frmConsCliForNFe"] = [&](QDialog& d) {
        static_cast<registers::TfrmConsCliForNFe&>(d).iCodigo = 21;
        return 1;
    };
    dialogos["frmCRParcela"] = [&](QDialog& d) {
        // These checks run only if the instalment window opens, which is why parcelas is set at
        // the end and tested after the key.
        auto& p = static_cast<finance::TfrmCRParcela&>(d);
        EXPECT_EQ(p.idVenda, 2);
        EXPECT_EQ(p.idCliente, 21);
        EXPECT_EQ(p.idForma, 1); // the first payment line with a value
        EXPECT_DOUBLE_EQ(p.vValor, 50);
        EXPECT_EQ(p.edtTotal->text(), "50,00");
        EXPECT_EQ(p.edtParcela->text(), "1");
        EXPECT_EQ(p.edtIntervalo->text(), "30");
        EXPECT_TRUE(p.PV);
        EXPECT_EQ(p.eOpcao, "F");
        parcelas = true;
        return 0;
    };
    QTest::keyClick(t.DBGrid1, Qt::Key_F8); // the key its button names
    EXPECT_TRUE(parcelas);
    // The command ends with the same sale current, although the list was narrowed and filled again
    // in between.
    EXPECT_EQ(t.CodigoAtual(), 2);
}

} // namespace

/*
 * Checks what a finished sale prints and the fiscal stock test that can hold it back. Orders are
 * rendered to PDF and read back as text with pdftotext, while tickets and credit receipts are
 * compared byte by byte with golden files. All tests work on sale 1 from SetUp, adding only the
 * rows they need. A change to the terminal's row is followed by closing dados->qryTerminal, so
 * that the next print works with the new settings.
 */
#include "VendaTelaFixture.h"
#include "core/MensagemImpressora.h"
#include "platform/os/Os.h"
#include "platform/report/Relatorio.h"
#include "pos/fechamento/screens/ImpressaoFechaVenda.h"
#include "pos/venda/screens/FrmItemDialogos.h"
#include "support/Golden.h"
#include "support/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

using namespace qelt;

namespace {

// Sale 1 of customer 2 (credit 80,00), 2 x ARROZ 5KG = 25,00 on 04/03/2026 by seller
// JOAO, paid 15,00 cash and 10,00 store credit with one instalment due 03/04/2026; the
// order templates in the program folder; the receipt printer writes to impressora.bin.
class FinalizaVendaTela : public VendaTelaFixture {
protected:
    void SetUp() override {
        VendaTelaFixture::SetUp();
        // The templates are copied into the test's own folder because printing looks for them
        // under the program folder, in Relatorio.
        for (const char* m :
             {"RelPedidoVenda80mm", "RelPedidoVenda80mmMod02", "RelPedidoVenda80mmMod03",
              "RelPedidoVendaTroca80mm", "RelPedidoVendaAP80mm", "RelPedidoVendaEntrega", "RelPedidoVenda"})
            QFile::copy(test::SourceDir() + "/Relatorio/" + m + ".qrel",
                        Arquivo("Relatorio/" + QString::fromLatin1(m) + ".qrel"));
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, IE, ENDERECO, NUMERO, BAIRRO, FONE1, CELULAR1, CREDITO) "
             "VALUES "
             "(2, 'MARIA', 'ISENTO', 'RUA A', '7', 'CENTRO', '3222', '9999', 80)");
        Exec("INSERT INTO VENDEDORES (CODIGO, NOME) VALUES (4, 'JOAO')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (23, 'CREDIARIO', 'F')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (9, 'CREDITO', 'T')");
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, ID_CLIENTE, FK_VENDEDOR, SUBTOTAL, TOTAL, SITUACAO, "
             "FK_USUARIO, "
             "DATA_EMISSAO) VALUES (1, 2, 4, 25, 25, 'A', 1, '2026-03-04')");
        Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, VALOR_ITEM, TOTAL) "
             "VALUES "
             "(123, 1, 1, 10, 2, 12.5, 25, 25)");
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR) VALUES (1, 1, 5, "
             "'D', "
             "15)");
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR) VALUES (2, 1, 23, "
             "'F', "
             "10)");
        // The instalment of 10 matches the store credit payment line, and its due date is what the
        // orders print after Parc.
        Exec("INSERT INTO CRECEBER (CODIGO, FK_VENDA, FKCLIENTE, DTVENCIMENTO, VALOR, VL_RESTANTE) VALUES "
             "(1, 1, 2, "
             "'2026-04-03', 10, 10)");
    }
    // Needs pdftotext on the PATH. If it cannot start, the result is an empty string, so the
    // contains checks fail and do not pass by accident.
    static QString texto(const QString& pdf) {
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // Renders one order template for sale 1 and returns its text. When the template cannot be
    // prepared it returns a short phrase instead, which then appears in the failure message of the
    // caller.
    QString pdf(const QString& modelo, bool hospedagem = false) {
        pos::TImpressaoFechaVenda imp(core::Contexto(), 1);
        imp.Hospedagem = hospedagem;
        report::TRelatorio rel;
        if (!imp.PreparaPedido(rel, modelo)) return QStringLiteral("sem modelo");
        const QString arquivo = Arquivo(modelo + ".pdf");
        rel.ExportarPDF(arquivo);
        return texto(arquivo);
    }
    // The receipt-printer bytes, the time of printing masked.
    QByteArray impresso() {
        // Latin-1 maps each byte to one character and back, so the printer's control bytes survive
        // the text replacements. Today's date is masked too, while the sale's own date,
        // 04/03/2026, is left as printed.
        QByteArray b = Ler("impressora.bin");
        QString s = QString::fromLatin1(b);
        s.replace(QRegularExpression("\\d\\d:\\d\\d:\\d\\d"), "09:05:07");
        s.replace(QDate::currentDate().toString("dd/MM/yyyy"), "05/03/2026");
        return s.toLatin1();
    }
};

TEST_F(FinalizaVendaTela, PedidosMostramItensFPGEFFPG) {
    Exec("INSERT INTO MESAS (CODIGO, DESCRICAO, EH_QUARTO) VALUES (8, 'SUITE 8', 'S')");
    Exec("UPDATE VENDAS_MASTER SET FK_MESA=8 WHERE CODIGO=1");
    for (const char* m : {"RelPedidoVenda80mmMod02", "RelPedidoVenda80mmMod03", "RelPedidoVendaTroca80mm",
                          "RelPedidoVendaAP80mm", "RelPedidoVendaEntrega", "RelPedidoVenda"}) {
        // simplified() folds the column spacing kept by -layout into single blanks, so the
        // expected fragments can be written on one line.
        const QString t = pdf(m, true).simplified();
        EXPECT_TRUE(t.contains("ARROZ 5KG")) << m << t.toStdString();
        EXPECT_TRUE(t.contains("TOTAL:25,00")) << m << t.toStdString();
        EXPECT_TRUE(t.contains("DINHEIRO:15,00 CREDIARIO:10,00 Parc: 03/04/2026 10,00"))
            << m << t.toStdString();
    }
    EXPECT_TRUE(pdf("RelPedidoVendaAP80mm", true).contains("SUITE 8"));
    EXPECT_TRUE(pdf("RelPedidoVendaEntrega").simplified().contains("ENTREGAR EM: RUA A, 7"));
    // the 80 mm sale receipt shared with the receivables browser lists the same payments
    const QString r = pdf("RelPedidoVenda80mm").simplified();
    EXPECT_TRUE(r.contains("ARROZ 5KG") && r.contains("DINHEIRO: 15,00") && r.contains("03/04/2026 10,00"))
        << r.toStdString();
}

TEST_F(FinalizaVendaTela, PedidoNaImpressoraDoTerminalPeloLayout) {
    // The process number keeps test runs going on at the same time from sharing the file, and a
    // leftover is removed so that the file's existence proves this print.
    const QString porta =
        QDir::tempPath() + "/qelt_pedido_" + QString::number(QCoreApplication::applicationPid()) + ".pdf";
    QFile::remove(porta);
    // The port is stored in capitals except for the folder, yet the file is expected under its
    // lower-case name, so printing has to lower the name before using it.
    Exec("UPDATE VENDAS_TERMINAIS SET PORTA=:P, LAYOUT_IMP=2 WHERE NOME=:N",
         {{"P", porta.toUpper().replace("/TMP/", "/tmp/")}, {"N", dados->NomeTerminal}});
    dados->qryTerminal.Close();
    int escondeu = 0;
    pos::TImpressaoFechaVenda imp(core::Contexto(), 1);
    imp.EscondeTroca = [&] { ++escondeu; };
    imp.ImprimePedidoBobina();
    ASSERT_TRUE(QFile::exists(porta)); // the printer named in lower case
    const QString t = texto(porta);    // layout 2: the template with the product codes
    EXPECT_TRUE(t.contains("CÓD") && t.contains("TOTAL:25,00")) << t.toStdString();
    QFile::remove(porta);
    // Layout 5 prints nothing, but EscondeTroca is still called, which makes the count 2.
    Exec("UPDATE VENDAS_TERMINAIS SET LAYOUT_IMP=5 WHERE NOME=:N", {{"N", dados->NomeTerminal}});
    dados->qryTerminal.Close();
    imp.ImprimePedidoBobina();
    EXPECT_FALSE(QFile::exists(porta));
    EXPECT_EQ(escondeu, 2);
    // hotel rooms and the A4 order go to the preview window, never to the printer
    QStringList previas;
    ao = [&](QDialog& d) {
        previas << d.windowTitle();
        return 0;
    };
    // The room order calls EscondeTroca once more and the A4 order does not: two calls before plus
    // one gives 3, with two previews opened.
    imp.Hospedagem = true;
    imp.ImprimePedidoBobina();
    imp.Hospedagem = false;
    imp.ImprimePedidoA4();
    EXPECT_EQ(previas.size(), 2) << previas.join("|").toStdString();
    EXPECT_FALSE(QFile::exists(porta));
    EXPECT_EQ(escondeu, 3);
}

// A missing template must raise an error that names the full path, for the receipt order and the
// A4 order alike.
TEST_F(FinalizaVendaTela, PedidoSemModeloEAvisadoNaoPulado) {
    const QString programa = os::ProgramFolder();
    QTemporaryDir vazia; // a program folder without the Relatorio templates
    os::SetProgramFolder(vazia.path());
    pos::TImpressaoFechaVenda imp(core::Contexto(), 1);
    int escondeu = 0;
    imp.EscondeTroca = [&] { ++escondeu; };
    QStringList mensagens;
    for (const auto& imprime : {std::function<void()>([&] { imp.ImprimePedidoBobina(); }),
                                std::function<void()>([&] { imp.ImprimePedidoA4(); })}) {
        try {
            imprime();
            ADD_FAILURE() << "sem modelo e sem aviso";
        } catch (const Exception& e) {
            mensagens << e.Message();
        }
    }
    // The program folder is shared by the whole process, so it is put back before the checks.
    os::SetProgramFolder(programa);
    EXPECT_EQ(mensagens, (QStringList{"Modelo de impressão do pedido não encontrado: " + vazia.path() +
                                          "/Relatorio/RelPedidoVenda80mm.qrel",
                                      "Modelo de impressão do pedido não encontrado: " + vazia.path() +
                                          "/Relatorio/RelPedidoVenda.qrel"}));
    // The one call comes from the receipt order, which makes it even though the printing itself
    // fails.
    EXPECT_EQ(escondeu, 1);
}

TEST_F(FinalizaVendaTela, TicketsNaBobina) {
    Exec("UPDATE PRODUTO SET IMPRIME_TICKET='S' WHERE CODIGO=10");
    pos::TImpressaoFechaVenda imp(core::Contexto(), 1);
    imp.ImprimeTickets();
    // The ticket number is the code of the sale's item line, 123, padded to four digits.
    EXPECT_EQ(imp.Memo1.value(2), "<n>****************TICKET No. 0123*****************</n>");
    // ticket.txt holds the text with its formatting tags, while impressora.bin holds the bytes
    // made from it for the printer.
    EXPECT_TRUE(Ler("ticket.txt").startsWith("<n>PADARIA SAO JOAO</n>\r\n</linha_simples>\r\n"));
    EXPECT_GOLDEN(impresso(), "pos/screens/golden/tickets_epson.bin");
}

TEST_F(FinalizaVendaTela, ComprovanteDeCredito) {
    pos::TImpressaoFechaVenda imp(core::Contexto(), 1);
    // The sale has only cash and instalment lines so far. A receipt needs a line of type T, so
    // neither printer bytes nor credito.txt may appear.
    imp.ImprimeComprovanteCredito(); // no credit line: nothing
    EXPECT_TRUE(Ler("impressora.bin").isEmpty());
    EXPECT_FALSE(QFile::exists(Arquivo("credito.txt")));
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR) VALUES (3, 1, 9, 'T', "
         "5)");
    imp.ImprimeComprovanteCredito();
    // The literal is cut after \xa9 because the d that follows is a hex digit and would be read as
    // part of the escape. The balance is still 80,00, as the line of 5 was inserted directly and
    // took nothing from the customer.
    EXPECT_TRUE(Ler("credito.txt")
                    .contains("Total Cr\xc3\xa9"
                              "dito Atual..: 80,00\r\n"));
    EXPECT_GOLDEN(impresso(), "pos/screens/golden/credito_epson.bin");
    Exec("UPDATE VENDAS_TERMINAIS SET TIPOIMPRESSORA='1' WHERE NOME=:N", {{"N", dados->NomeTerminal}}); // A4
    dados->qryTerminal.Close();
    // With the receipt printer switched off, the receipt cannot be printed and the user must get
    // the printer message.
    core::DMImpressao->VIZePosPrinter1.Desativar();
    imp.ImprimeComprovanteCredito();
    EXPECT_EQ(messages.script.Texts().value(messages.script.Texts().size() - 1), core::MensagemImpressora());
}

TEST_F(FinalizaVendaTela, EstoqueFiscalDeOutraVendaNaoLiberaEsta) {
    Exec("UPDATE PRODUTO SET QTD_FISCAL=0 WHERE CODIGO=10");
    // The flag is left on before the check starts, so a check that merely read it would let this
    // sale through without opening the dialog.
    dados->vMudouEstoque = true; // an earlier sale's correction
    int dialogos = 0;
    ao = [&](QDialog& d) {
        if (qobject_cast<pos::TfrmEstoque_FI_Insuficiente*>(&d)) ++dialogos;
        return 0; // closed without correcting
    };
    try {
        pos::TImpressaoFechaVenda::VerificaEstoqueFiscal(core::Contexto(), 1, nullptr);
        // Reached only if no exception came, so a check that lets the sale pass is reported as a
        // failure.
        ADD_FAILURE() << "passed";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Existem produtos sem estoque fiscal!");
    }
    EXPECT_EQ(dialogos, 1);
    // a correction in this sale's dialog lets it go on
    Exec("UPDATE PRODUTO SET QTD_FISCAL=10 WHERE CODIGO=11");
    // Product 10 still has no fiscal stock, so the dialog opens again. The hook returns 0 as
    // before, so the different outcome comes from the correction made in the dialog and not from
    // its result.
    ao = [&](QDialog& d) {
        if (auto* f = qobject_cast<pos::TfrmEstoque_FI_Insuficiente*>(&d)) f->btnCorrigirClick();
        return 0;
    };
    EXPECT_NO_THROW(pos::TImpressaoFechaVenda::VerificaEstoqueFiscal(core::Contexto(), 1, nullptr));
    EXPECT_TRUE(dados->vMudouEstoque);
}

} // namespace

/*
 * Prints each document the receivables browser offers for a customer and checks the text of the
 * resulting PDF. Two routes are used: documents for the terminal's printer land in the file named
 * by porta and are read by TextoPorta, the others are captured by ImprimePdf. Each test stores its
 * titles before opening the screen with Tela, then clicks a button and looks for document numbers
 * and sums that must or must not appear. Titles of a second company are mixed in, since a document
 * may cover only the current one.
 */
#include "FinancasFixture.h"
#include "dados/Dados.h"

#include "finance/screens/ConsReceber.h"
#include "platform/os/Os.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>

using namespace qelt;

namespace {

// Debts, receipts and the sale receipt of customer 7 (MARIA), whose titles are spread over
// two companies; the terminal's printer is a PDF file.
class ConsReceberImpressos : public FinancasFixture {
protected:
    void SetUp() override {
        FinancasFixture::SetUp();
        Exec("INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (50, 'MnContasReceber', 1, 0, "
             "'MnContasReceber', 'S')");
        Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, EXCLUIR, EDITAR, INCLUIR, VISIVEL) "
             "VALUES (1, 50, 'S', 'S', 'S', 'S', 'S')");
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, CLI, ENDERECO, NUMERO) VALUES (7, 'MARIA', "
             "'111.222.333-44', 'S', 'RUA DAS FLORES', '12')");
        // Taken once, so all due dates of a test count from the same day even if midnight passes
        // while it runs.
        hoje = QDate::currentDate();
        // the printers' names are lower-cased for the confessions: keep the file's path so
        porta = QDir::tempPath() + "/qeltimpressos" + QString::number(QCoreApplication::applicationPid()) +
                ".pdf";
        // A file left under the same process number would otherwise be read as this test's output.
        QFile::remove(porta);
        // MATCHING on the terminal's name replaces a row that already exists, so this computer has
        // one entry, pointing at the PDF path.
        Exec("UPDATE OR INSERT INTO VENDAS_TERMINAIS (NOME, TIPOIMPRESSORA, MODELO, COLUNAS, PORTA) VALUES "
             "(:N, '1', 'EPSON', 48, :P) MATCHING (NOME)",
             {{"N", os::ComputerName()}, {"P", porta}});
        // Closed so that the next use has to open it again and reads the port just written.
        dados->qryTerminal.Close();
    }
    void TearDown() override {
        QFile::remove(porta);
        FinancasFixture::TearDown();
    }
    // Stores a title of customer 7 issued 30 days ago, with the balance derived from value and
    // receipts: 300 with 49.50 received leaves 250.50. The default recebidoEm is an invalid QDate,
    // which is written as null, meaning no receipt date.
    void Titulo(int c, const QDate& venc, double valor, double recebido, const char* situacao,
                int empresa = 1, int venda = 0, const QDate& recebidoEm = {}) {
        Exec("INSERT INTO CRECEBER (CODIGO, DATA, FKCLIENTE, DOC, DTVENCIMENTO, VALOR, VRECEBIDO, DESCONTO, "
             "JUROS, VL_RESTANTE, SITUACAO, TIPO, FKEMPRESA, FLAG, FK_VENDA, DATA_RECEBIMENTO) VALUES (:C, "
             ":D, 7, "
             ":DOC, :V, :VALOR, :R, 0, 0, :S, :SIT, 'C', :E, 'N', :VD, :RE)",
             {{"C", c},
              {"D", hoje.addDays(-30)},
              {"DOC", QStringLiteral("DOC%1").arg(c)},
              {"V", venc},
              {"VALOR", valor},
              {"R", recebido},
              {"S", valor - recebido},
              {"SIT", QString::fromLatin1(situacao)},
              {"E", empresa},
              {"VD", venda},
              {"RE", recebidoEm.isValid() ? QVariant(recebidoEm) : QVariant()}});
    }
    // Opens the screen and lets its first filtering end before choosing the customer, then waits
    // again so the caller finds that customer's list. Zero stands for no customer.
    finance::TfrmConsReceber* Tela(int cliente) {
        auto* t =
            static_cast<finance::TfrmConsReceber*>(Abre(new finance::TfrmConsReceber(core::Contexto())));
        t->EsperaFiltro();
        t->EsperaFiltro();
        t->PresetCliente(cliente);
        t->EsperaFiltro();
        return t;
    }
    // Returns the printed text and deletes the file, so each call sees only what was printed since
    // the previous one. It needs the pdftotext program; an empty string means that no file was
    // there or that no text came out.
    QString TextoPorta() {
        if (!QFile::exists(porta)) return QString();
        QProcess p;
        p.start("pdftotext", {"-layout", porta, "-"});
        p.waitForFinished(20000);
        const QString texto = QString::fromUtf8(p.readAllStandardOutput());
        QFile::remove(porta);
        return texto;
    }
    QDate hoje;
    QString porta;
};

TEST_F(ConsReceberImpressos, DebtsConfessTheOpenTitlesOfTheCompanyOnTheTerminalPrinter) {
    Titulo(1, hoje.addDays(-5), 100, 0, "A");
    Titulo(2, hoje.addDays(10), 300, 49.50, "P");
    Titulo(3, hoje.addDays(-20), 80, 80, "T");  // nothing left to pay
    Titulo(4, hoje.addDays(3), 999, 0, "A", 2); // another company's debt
    // Without a customer the command must stop at the message and leave no file behind.
    auto* sem = Tela(0);
    sem->btnDividas->click();
    EXPECT_EQ(messages.script.Texts().value(0), "Selecione o Cliente!");
    EXPECT_FALSE(QFile::exists(porta));

    auto* t = Tela(7);
    // Title 1 is overdue and title 2 is not yet due; both belong in the confession, because an
    // open balance decides and not the due date.
    t->btnDividas->click();
    const QString texto = TextoPorta();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("CONFISSÃO DE DÍVIDA"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains("111.222.333-44"));
    for (const char* doc : {"DOC1", "DOC2"})
        EXPECT_TRUE(texto.contains(QLatin1String(doc))) << doc;
    for (const char* fora : {"DOC3", "DOC4", "999,00"})
        EXPECT_FALSE(texto.contains(QLatin1String(fora))) << fora;
    EXPECT_TRUE(texto.contains("350,50")); // 100.00 + 250.50 still owed here
    EXPECT_TRUE(t->btnDividas->isEnabled());
}

TEST_F(ConsReceberImpressos, ReceiptsListTheTitlesReceivedInTheEditsPeriod) {
    Titulo(1, hoje.addDays(-3), 120, 120, "T", 1, 0, QDate(2026, 3, 10));
    // Received on the last day of the period, which shows that the end date is included.
    Titulo(2, hoje.addDays(-3), 75.25, 75.25, "T", 1, 0, QDate(2026, 3, 31));
    Titulo(3, hoje.addDays(-3), 500, 500, "T", 1, 0, QDate(2026, 4, 1)); // after the period
    Titulo(4, hoje.addDays(-3), 60, 0, "A");                             // not received
    auto* t = Tela(7);
    t->TabSet1->setCurrentIndex(2);
    t->EsperaFiltro();
    t->maskInicio->setText("01/03/2026");
    t->maskFim->setText("31/03/2026");
    ASSERT_FALSE(t->ChkPeriodo->isChecked()); // the dates count even so
    // The sum expected below is 120.00 + 75.25 = 195.25, the two March receipts.
    const QString texto = ImprimePdf([t] { t->btnComprovantes->click(); });
    EXPECT_TRUE(texto.contains("COMPROVANTE DE PAGAMENTO")) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("01/03/2026 ATÉ 31/03/2026")));
    EXPECT_TRUE(texto.contains("DOC1") && texto.contains("DOC2"));
    EXPECT_FALSE(texto.contains("DOC3") || texto.contains("DOC4"));
    EXPECT_TRUE(texto.contains("195,25"));

    // no customer: nothing printed
    t->PresetCliente(0);
    t->EsperaFiltro();
    EXPECT_TRUE(ImprimePdf([t] { t->btnComprovantes->click(); }).isEmpty());
}

TEST_F(ConsReceberImpressos, SaleReceiptAndItsConfession) {
    Exec("INSERT INTO VENDEDORES (CODIGO, EMPRESA, NOME) VALUES (3, 1, 'JOSE VENDEDOR')");
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, UNIDADE) VALUES (1, 1, 'ARROZ TIPO 1', 'KG')");
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (4, 'CREDIARIO', 'P')");
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (1, 'DINHEIRO', 'D')");
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, EMPRESA, FKEMPRESA, DATA_EMISSAO, ID_CLIENTE, FK_VENDEDOR, "
         "SITUACAO, SUBTOTAL, TOTAL) VALUES (50, 1, 1, :D, 7, 3, 'F', 250, 250)",
         {{"D", hoje}});
    Exec(
        "INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, TOTAL) VALUES (1, 50, 1, "
        "1, 10, 25, 250)");
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, VALOR) VALUES (1, 50, 1, 50)");
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, VALOR) VALUES (2, 50, 4, 200)");
    // A payment line of zero with the same form as the first one; printing it would make DINHEIRO
    // appear twice.
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, VALOR) VALUES (3, 50, 1, 0)");
    Titulo(1, hoje.addDays(30), 100, 0, "A", 1, 50);
    Titulo(2, hoje.addDays(60), 100, 0, "A", 1, 50);
    Titulo(3, hoje.addDays(5), 40, 0, "A", 2); // owed to the other company
    auto* t = Tela(7);
    // The button works on the sale of the current row, so the cursor must stand on a title of sale
    // 50.
    ASSERT_TRUE(dados->qryCR.Locate("CODIGO", 1));

    // Answers are queued before the click, because the question is asked and answered while the
    // click runs.
    messages.script.answers = {ui::TModalResult::mrNo};
    t->btnImprimirVendas->click();
    EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8("Deseja imprimir confissão?"));
    QString texto = TextoPorta();
    EXPECT_TRUE(texto.contains("PEDIDO DE VENDA")) << texto.toStdString();
    // Kept in a named variable because the loop below uses its constData pointer, which would
    // dangle if it came from a temporary.
    const QByteArray vencimento = hoje.addDays(30).toString("dd/MM/yyyy").toLatin1();
    for (const char* s : {"Nº: 50", "JOSE VENDEDOR", "ARROZ TIPO 1", "DINHEIRO: 50,00", "CREDIARIO: 200,00",
                          vencimento.constData()})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(s))) << s;
    EXPECT_EQ(texto.count("DINHEIRO"), 1); // the zero line is left out
    EXPECT_TRUE(texto.contains("200,00"));
    // 240,00 would be 100 + 100 + 40, with the other company's title counted in.
    EXPECT_FALSE(texto.contains("240,00")); // the balance counts this company only

    // with the address box ticked the receipt is skipped; the confession prints on Yes
    t->chkEndereco->setChecked(true);
    messages.script.answers = {ui::TModalResult::mrYes};
    t->btnImprimirVendas->click();
    // The first PDF was deleted when it was read, so this text comes from the second click alone.
    texto = TextoPorta();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("CONFISSÃO DE DÍVIDA"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("VENDA Nº 50")));
    EXPECT_FALSE(texto.contains("PEDIDO DE VENDA"));
    EXPECT_TRUE(texto.contains("DOC1") && texto.contains("DOC2") && !texto.contains("DOC3"));
}

TEST_F(ConsReceberImpressos, CarneOfTheMarkedTitlesFromTheBrowser) {
    Titulo(1, hoje.addDays(10), 100, 0, "A");
    Titulo(2, hoje.addDays(40), 150, 0, "A");
    Titulo(3, hoje.addDays(70), 175, 0, "A");
    Titulo(4, hoje.addDays(9), 60, 0, "A", 2); // marked, but another company's
    // The marks are written directly to the table, so the screen needs the Atualizar below to take
    // them in.
    Exec("UPDATE CRECEBER SET FLAG = 'S' WHERE CODIGO IN (2, 3, 4)");
    auto* t = Tela(7);
    t->Atualizar();
    // The current row is an unmarked title, so printing the current row instead of the marked ones
    // would show DOC1 and fail.
    ASSERT_TRUE(dados->qryCR.Locate("CODIGO", 1));
    Tecla(t->dbGrid1, Qt::Key_F6);
    // isVisibleTo asks whether the panel is shown within the screen, whatever the state of the
    // window itself.
    ASSERT_TRUE(t->pnlCarne->isVisibleTo(t));
    // Both output buttons must choose the same titles, so the second pass also shows that the
    // first left the marks in place.
    for (QPushButton* b : {t->btnCarneVisualizar, t->btnCarneBobina}) {
        const QString texto = ImprimePdf([b] { b->click(); });
        EXPECT_TRUE(texto.contains("DOC2") && texto.contains("DOC3")) << texto.toStdString();
        EXPECT_FALSE(texto.contains("DOC1") || texto.contains("DOC4"));
    }
    // Titles 1, 2 and 3 of this company: choosing the marked ones for printing must not stay
    // behind as a filter on the list.
    EXPECT_EQ(dados->qryCR.RecordCount(), 3); // the list itself stays whole
    t->btnCarneSair->click();
    EXPECT_FALSE(t->pnlCarne->isVisibleTo(t));

    // a received title offers no carnê
    Exec("UPDATE CRECEBER SET SITUACAO = 'P', VRECEBIDO = 10, VL_RESTANTE = 90 WHERE CODIGO = 1");
    t->Atualizar();
    ASSERT_TRUE(dados->qryCR.Locate("CODIGO", 1));
    // Titles 2 and 3 are still marked, so it is the receipt on the current title that keeps the
    // panel closed. It was closed above, so a visible panel here could only come from this key.
    Tecla(t->dbGrid1, Qt::Key_F6);
    EXPECT_FALSE(t->pnlCarne->isVisibleTo(t));
}

} // namespace

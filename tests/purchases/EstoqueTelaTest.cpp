/*
 * Exercises the stock adjustment, recount, zeroing and inventory book screens through keys, clicks
 * and direct handler calls, then compares the stored quantities with the expected arithmetic.
 * EstoqueTelaTest adds report layouts, a supervisor and screen rights to the base fixture. Lanca
 * enters one adjustment, Ultima reads the latest message and Imprime turns a printout into text.
 * Questions are answered from messages.script.answers, which has to be filled before the action
 * that asks.
 */
#include "CompraTelaFixture.h"

#include "../platform/report/PdfTexto.h"
#include "core/ContextoAplicacao.h"
#include "core/Direitos.h"
#include "platform/data/Query.h"
#include "platform/report/Relatorio.h"
#include "purchases/screens/AcertaEstoque.h"
#include "purchases/screens/AcertaSaldo.h"
#include "purchases/screens/Inventario.h"
#include "support/Paths.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

using namespace qelt;

namespace {

// The stock screens on the fixture's products (CAFE 1 with 10, ACUCAR 2 with 5, CAMISA 4 with
// its grid), with every right on the adjustment screen unless a test takes one away.
class EstoqueTelaTest : public CompraTelaFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because the lines below need its database folder and
        // connection.
        CompraTelaFixture::SetUp();
        QDir(db.Folder()).mkpath("Relatorio");
        for (const char* m : {"RelAcerta", "RelInventario"})
            QFile::copy(test::SourceDir() + "/Relatorio/" + m + ".qrel",
                        db.Folder() + "/Relatorio/" + m + ".qrel");
        // Code 960 ties the permission row written by Direitos to the menu name MnAcerta, which
        // the deletion test passes to Habilitacoes.
        Exec("INSERT INTO TELAS (CODIGO, TELA) VALUES (960, 'MnAcerta')");
        // the user signed in, whose rights the services read: a supervisor, who may recount
        Exec(
            "UPDATE OR INSERT INTO USUARIOS (CODIGO, LOGIN, SUPERVISOR, ATIVO) VALUES (1, 'CHEFE', 'S', 'S') "
            "MATCHING (CODIGO)");
        Direitos("S");
    }
    void Direitos(const char* excluir) {
        // Clearing the table first leaves a single permission row, in which only the right to
        // delete varies.
        Exec("DELETE FROM PEMISSOES");
        Exec(
            "INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, INCLUIR, EDITAR, EXCLUIR) VALUES (1, 960, "
            "'S', 'S', 'S', :E)",
            {{"E", QLatin1String(excluir)}});
    }
    double Qtd(int produto, const char* coluna = "QTD_ATUAL") {
        // The column name is pasted into the SQL text because a bound parameter can only stand for
        // a value; pass a plain column name of PRODUTO.
        return Sql(QStringLiteral("SELECT %1 FROM PRODUTO WHERE CODIGO = :P").arg(coluna), {{"P", produto}})
            .toDouble();
    }
    QString Ultima() const {
        // With no message shown yet the result is an empty string, so a comparison fails normally
        // instead of calling back() on an empty container.
        return messages.script.shown.empty() ? QString() : messages.script.shown.back().text;
    }
    // A new adjustment typed into the entry page and saved with F5.
    void Lanca(purchases::TfrmAcerta& t, int produto, int tipo, const QString& qtd) {
        // F2 must open the entry page before the fields are filled. Type 0 adds to the stock and
        // type 1 takes from it. The ASSERT below leaves only this helper, not the calling test.
        QTest::keyClick(&t, Qt::Key_F2);
        ASSERT_EQ(t.PageControl1->currentIndex(), 1);
        t.edtProduto->setFocus();
        QTest::keyClicks(t.edtProduto, QString::number(produto));
        t.cbTipo->setCurrentIndex(tipo);
        t.edtQuantidade->setText(qtd);
        QTest::keyClick(&t, Qt::Key_F5);
    }
    // Prints into a PDF through the preview the report opens; returns its text.
    template <class F> QString Imprime(F imprime) {
        const QString pdf = db.Folder() + "/impresso.pdf";
        // The previous hook is kept and put back after printing, so the redirection to the PDF
        // lasts for one call.
        const auto anterior = report::TRelatorio::SetPreparaImpressora([&](QPrinter& p, const QString&) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
        });
        // Takes the place of the fixture's handler until TearDown, so handlers in dialogos no
        // longer run after a call to Imprime. The preview is printed straight away instead of
        // waiting for a user, and a dialog without a preview widget just returns 0.
        ui::SetModalHandler([](QDialog& d) {
            if (auto* w = d.findChild<QPrintPreviewWidget*>()) w->print();
            return 0;
        });
        imprime();
        report::TRelatorio::SetPreparaImpressora(anterior);
        return PdfTexto(pdf);
    }
};

} // namespace

TEST_F(EstoqueTelaTest, BothModesStoreAndListTheirOwnAdjustments) {
    // Mode 1 adjusts the physical stock and mode 2 the fiscal one, each with its own window title.
    for (int modo : {1, 2}) {
        purchases::TfrmAcerta t(core::Contexto(), modo);
        t.show();
        EXPECT_TRUE(t.windowTitle().startsWith(modo == 1 ? "Lista de Ajustes de Estoque - Para"
                                                         : "Lista de Ajustes de Estoque Fiscal - Para"));
        EXPECT_TRUE(t.windowTitle().endsWith(QString::fromUtf8("clique no botão \"Novo\"")));
        Lanca(t, 1, 0, modo == 1 ? "5" : "2,5");
        EXPECT_EQ(t.PageControl1->currentIndex(), 0);
        Lanca(t, 2, 1, "0"); // stored, never listed
        // One row in mode 2 as well shows that the list leaves out the adjustment stored in mode
        // 1.
        EXPECT_EQ(t.DBGrid1->rowCount(), 1);
        EXPECT_EQ(t.DBGrid1->item(0, 2)->text(), "CAFE");
    }
    // The physical stock goes from 10 to 15 and the fiscal one reaches 2.5, so neither mode
    // touches the other's column. Two entries in two modes make the 4 stored rows.
    EXPECT_EQ(Qtd(1), 15);
    EXPECT_EQ(Qtd(1, "QTD_FISCAL"), 2.5);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ACERTA_ESTOQUE").toInt(), 4);
}

TEST_F(EstoqueTelaTest, RefusalsKeepTheEntryPageAndChangeNothing) {
    // A fiscal stock of 1 is less than the 2 about to be taken out, so the refusal has to come
    // from the fiscal column.
    Exec("UPDATE PRODUTO SET QTD_FISCAL = 1 WHERE CODIGO = 1");
    purchases::TfrmAcerta t(core::Contexto(), 2);
    t.show();
    Lanca(t, 1, 1, "2"); // the physical 10 would cover it
    EXPECT_EQ(Ultima(), QString::fromUtf8("Quantidade de saída não pode ser maior que estoque atual!"));
    EXPECT_EQ(t.PageControl1->currentIndex(), 1);
    // The text must be a number as a whole: "2x" is refused like "abc" and the empty field, not
    // read as 2.
    for (const char* digitado : {"abc", "", "2x"}) {
        t.edtQuantidade->setText(QString::fromLatin1(digitado));
        QTest::keyClick(&t, Qt::Key_F5);
        EXPECT_TRUE(Ultima().contains(QString::fromUtf8("não é um número")))
            << digitado << Ultima().toStdString();
        EXPECT_EQ(t.PageControl1->currentIndex(), 1);
    }
    t.edtQuantidade->setText("2");
    // An index of -1 means nothing is selected in the combo box.
    t.cbTipo->setCurrentIndex(-1);
    QTest::keyClick(&t, Qt::Key_F5);
    EXPECT_EQ(Ultima(), QString::fromUtf8("Informe tipo de movimentação!"));
    t.edtProduto->clear();
    // The fixture has no product 99. The movement type is still unset, so this message also shows
    // that the product is checked before the type.
    QTest::keyClicks(t.edtProduto, "99");
    QTest::keyClick(&t, Qt::Key_F5);
    EXPECT_EQ(Ultima(), "Informe o produto!");
    // After all the refusals above, neither the stock nor the adjustment table has changed.
    EXPECT_EQ(Qtd(1, "QTD_FISCAL"), 1);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ACERTA_ESTOQUE").toInt(), 0);
    // Esc asks before leaving the entry page
    messages.script.answers = {ui::TModalResult::mrYes};
    QTest::keyClick(&t, Qt::Key_Escape);
    EXPECT_EQ(Ultima(), "Tem Certeza de que deseja sair da tela?");
    EXPECT_EQ(t.PageControl1->currentIndex(), 0);
}

TEST_F(EstoqueTelaTest, TheGradePanelMustAddUpToTheNewStock) {
    Exec("UPDATE PRODUTO SET QTD_ATUAL = 10 WHERE CODIGO = 4");
    Exec("UPDATE EMPRESA SET BLOQUEAR_ESTOQUE_NEGATIVO = 'S'");
    // The data module holds the company row in an open query, so the flag set by SQL is picked up
    // only after reopening it.
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    purchases::TfrmAcerta t(core::Contexto(), 1);
    t.show();
    QTest::keyClick(&t, Qt::Key_F2);
    // Typing the bar code fills in product code 4 and brings up the panel with its sizes P, M and
    // G.
    QTest::keyClicks(t.edtCodBarra, "2000000000015");
    EXPECT_EQ(t.edtProduto->text(), "4");
    ASSERT_FALSE(t.pnlGrade->isHidden());
    ASSERT_EQ(t.gradeGrade->rowCount(), 3);
    t.cbTipo->setCurrentIndex(0);
    t.edtQuantidade->setText("5");
    // The sizes add up to 5 + 5 + 4 = 14, but the new stock would be 10 + 5 = 15, so the save is
    // refused.
    for (int r = 0; r < 3; ++r)
        t.gradeGrade->item(r, 1)->setText(r == 2 ? "4" : "5");
    QTest::keyClick(&t, Qt::Key_F5);
    EXPECT_EQ(Ultima(), QString::fromUtf8("Quantidade em Grade é Diferente de Estoque Atual!!"));
    EXPECT_EQ(Qtd(4), 10);
    // With 5 in the last size the sum is 15 and matches the new stock; the total label follows the
    // edit immediately.
    t.gradeGrade->item(2, 1)->setText("5");
    EXPECT_EQ(t.lblTotalGrade->text(), "Total: 15,000");
    QTest::keyClick(&t, Qt::Key_F5);
    EXPECT_EQ(Qtd(4), 15);
    // The save writes the sizes together with the product, so their sum equals QTD_ATUAL.
    EXPECT_EQ(Sql("SELECT SUM(QTD) FROM PRODUTO_GRADE WHERE FK_PRODUTO = 4").toDouble(), 15);
}

TEST_F(EstoqueTelaTest, DeletingAsksAndNeedsTheRight) {
    purchases::TfrmAcerta t(core::Contexto(), 1);
    t.show();
    Lanca(t, 1, 0, "5");
    ASSERT_EQ(t.DBGrid1->rowCount(), 1);
    const auto ctrlDelete = [&] { QTest::keyClick(t.DBGrid1, Qt::Key_Delete, Qt::ControlModifier); };
    messages.script.answers = {ui::TModalResult::mrNo};
    ctrlDelete();
    EXPECT_EQ(Qtd(1), 15);
    Direitos("N");
    // Loads the changed rights into the data module, since the screen is already open.
    dados->Habilitacoes("MnAcerta", t.objectName());
    messages.script.answers = {ui::TModalResult::mrYes};
    ctrlDelete();
    // A Yes is queued, yet the missing right stops the deletion and the stock remains 15.
    EXPECT_EQ(Ultima(), core::MensagemSemDireito());
    EXPECT_EQ(Qtd(1), 15);
    Direitos("S");
    dados->Habilitacoes("MnAcerta", t.objectName());
    messages.script.answers = {ui::TModalResult::mrYes};
    ctrlDelete();
    // Deleting the adjustment takes back its effect: 15 - 5 = 10.
    EXPECT_EQ(Qtd(1), 10);
    EXPECT_EQ(t.DBGrid1->rowCount(), 0);
}

TEST_F(EstoqueTelaTest, TitleClicksSortAndPrintTheList) {
    purchases::TfrmAcerta t(core::Contexto(), 1);
    t.show();
    Lanca(t, 1, 0, "5");
    Lanca(t, 2, 0, "3");
    // The first click on a column sorts it ascending, a second click reverses it, and another
    // column starts ascending again. The clicked column also becomes the one searched, as the
    // group title shows.
    t.TituloClicado(2);
    EXPECT_EQ(t.gbLocalizar->title(), "F6 | Localizar <<Produto>>");
    EXPECT_EQ(t.DBGrid1->item(0, 2)->text(), "ACUCAR");
    t.TituloClicado(2);
    EXPECT_EQ(t.ordem, " DESC");
    EXPECT_EQ(t.DBGrid1->item(0, 2)->text(), "CAFE");
    t.TituloClicado(1);
    EXPECT_EQ(t.ordem, " ASC");
    QTest::keyClicks(t.edtLoc, "2x");
    EXPECT_EQ(t.edtLoc->text(), "2"); // digits only on the code column
    EXPECT_EQ(t.DBGrid1->rowCount(), 1);
    // The printout follows the list on screen: it carries the filter text and the row that is
    // left.
    const QString texto = Imprime([&] { t.cxImprimirClick(); });
    EXPECT_TRUE(texto.contains("ACUCAR")) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("| FILTRO:2"))) << texto.toStdString();
}

TEST_F(EstoqueTelaTest, RecountAndZeroingRunFromTheirButtons) {
    // A finished sale of 4 with no purchase behind it makes the recount give CAFE 0 - 4 = -4,
    // whatever the current 10 says.
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, SITUACAO) VALUES (1, 'F')");
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD) VALUES (1, 1, 1, 4)");
    // a service order's labour line: a service has no stock to recount or zero
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, SERVICO, QTD_ATUAL) VALUES (9, 1, 'S', "
         "'MAO DE OBRA', 'S', 0)");
    Exec("INSERT INTO OS_MASTER (CODIGO, EMPRESA, SITUACAO) VALUES (1, 1, 'F')");
    // If services were counted, this line would bring product 9 to -1; the checks below expect it
    // to stay at 0 and out of both lists.
    Exec("INSERT INTO OS_DETALHE (CODIGO, FK_OS_MASTER, FK_PRODUTO, QTD) VALUES (1, 1, 9, 1)");
    purchases::TfrmAcertaSaldo saldo(core::Contexto(), 1);
    EXPECT_EQ(saldo.windowTitle(), "Estoque - Ajusta Saldo");
    EXPECT_EQ(purchases::TfrmAcertaSaldo(core::Contexto(), 2).windowTitle(), "Estoque - Ajusta Saldo Fiscal");
    // asked first, naming what changes; refused, nothing moves
    messages.script.answers = {ui::TModalResult::mrNo};
    saldo.btnExecutar->click();
    // Kept in a variable because Ultima changes with the next message.
    const QString pergunta = Ultima();
    EXPECT_TRUE(pergunta.contains(QString::fromUtf8("produto(s) terão o estoque alterado")))
        << pergunta.toStdString();
    EXPECT_TRUE(pergunta.contains(QString::fromUtf8("1 - CAFE: 10,000 → -4,000"))) << pergunta.toStdString();
    EXPECT_FALSE(pergunta.contains("MAO DE OBRA")) << pergunta.toStdString();
    EXPECT_FALSE(saldo.findChild<QLabel*>("lblExplicacao")->text().isEmpty());
    EXPECT_EQ(Qtd(1), 10);
    messages.script.answers = {ui::TModalResult::mrYes};
    saldo.btnExecutar->click();
    EXPECT_TRUE(Ultima().startsWith(QString::fromUtf8("Atualização concluída com sucesso!")))
        << Ultima().toStdString();
    EXPECT_EQ(Qtd(1), -4);
    // ACUCAR has no movements at all, so its 5 is recounted to 0.
    EXPECT_EQ(Qtd(2), 0);
    EXPECT_EQ(Qtd(9), 0);
    EXPECT_TRUE(saldo.btnExecutar->isEnabled());
    purchases::TfrmZeraNegativo zera(core::Contexto());
    EXPECT_EQ(zera.windowTitle(), "Zera Estoque Negativo");
    EXPECT_FALSE(zera.findChild<QLabel*>("lblExplicacao")->text().isEmpty());
    // it lists what it will zero and asks; refused, nothing moves
    messages.script.answers = {ui::TModalResult::mrNo};
    zera.btnExecutar->click();
    const QString lista = Ultima();
    // The recount above left this negative balance, so the two halves of the test depend on their
    // order.
    EXPECT_TRUE(lista.contains(QString::fromUtf8("1 - CAFE: -4,000 → 0"))) << lista.toStdString();
    EXPECT_FALSE(lista.contains("MAO DE OBRA")) << lista.toStdString();
    EXPECT_EQ(Qtd(1), -4);
    messages.script.answers = {ui::TModalResult::mrYes};
    zera.btnExecutar->click();
    EXPECT_EQ(Qtd(1), 0);
    EXPECT_EQ(Qtd(9), 0);
    // Zeroing is recorded as an incoming adjustment of the missing amount: -4 + 4 = 0.
    EXPECT_EQ(Sql("SELECT QTD_A FROM ACERTA_ESTOQUE WHERE E_S = 'E' AND FKPRODUTO = 1").toDouble(), 4);
    zera.btnExecutar->click(); // nothing left: no row, and it says so
    EXPECT_EQ(Ultima(), "Nenhum produto tem saldo negativo: nada a zerar.");
    // Still the single row from the zeroing: neither the recount nor the run with nothing to do
    // has stored an adjustment.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ACERTA_ESTOQUE").toInt(), 1);
}

TEST_F(EstoqueTelaTest, TheInventoryBookIsGeneratedCorrectedAndPrinted) {
    Exec("UPDATE EMPRESA SET CRT = '1', CNPJ = '11.222.333/0001-81', IE = '151234567'");
    Exec("UPDATE PRODUTO SET CSOSN = '102', NCM = '09012100', UNIDADE = 'UN'");
    // A different code on ACUCAR gives the book two tax situations, and the printed totals are
    // checked for both headings.
    Exec("UPDATE PRODUTO SET CSOSN = '500' WHERE CODIGO = 2");
    Exec("INSERT INTO COMPRA (ID, EMPRESA, DTENTRADA, STATUS, EHFISCAL) VALUES (1, 1, '2026-01-10', 'F', "
         "'S')");
    // CAFE receives 10 here and sells 4 below, so the book should list 6, not the 10 in QTD_ATUAL.
    Exec("INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, FK_PRODUTO, QTD, E_MEDIO) VALUES (1, 1, 1, 10, 10)");
    Exec("INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, FK_PRODUTO, QTD, E_MEDIO) VALUES (2, 1, 2, 3, 3)");
    // the book reads the stock card's movements: the sale of 4, whatever note it had
    Exec(
        "INSERT INTO VENDAS_MASTER (CODIGO, SITUACAO, DATA_EMISSAO, FKEMPRESA) VALUES (1, 'F', '2026-02-01', "
        "1)");
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD) VALUES (1, 1, 1, 4)");
    // ACUCAR has cost 0 in the fixture and would otherwise be valued at nothing.
    Exec("UPDATE PRODUTO SET PR_CUSTO = 1.5 WHERE CODIGO = 2");
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    purchases::TFrmInventario t(core::Contexto());
    t.show();
    EXPECT_TRUE(t.windowTitle().endsWith(QString::fromUtf8("Livro de Inventário")))
        << t.windowTitle().toStdString();
    // The screen proposes the last day of the current year. The test then fixes the year, so that
    // the movements from early 2026 fall before the closing date whenever it runs.
    EXPECT_EQ(t.edtData->date(), QDate(QDate::currentDate().year(), 12, 31));
    t.edtData->setDate(QDate(2026, 12, 31));
    messages.script.answers = {ui::TModalResult::mrNo};
    QTest::keyClick(&t, Qt::Key_F3);
    // Answering No generates nothing and leaves the grid empty.
    EXPECT_EQ(t.DBGrid1->rowCount(), 0);
    messages.script.answers = {ui::TModalResult::mrYes};
    QTest::keyClick(&t, Qt::Key_F3);
    EXPECT_EQ(Ultima(), QString::fromUtf8("Inventário gerado com sucesso!\n2 produto(s) listado(s)."));
    ASSERT_EQ(t.DBGrid1->rowCount(), 2);
    // The rows come in order of description, so ACUCAR is row 0 and CAFE row 1.
    EXPECT_EQ(t.DBGrid1->item(1, 1)->text(), "CAFE");
    EXPECT_EQ(t.DBGrid1->item(1, 3)->text(), "6,0000");
    // Value at cost: 6 x 2.50 = 15,00.
    EXPECT_EQ(t.DBGrid1->item(1, 4)->text(), "15,00");
    // Correcting a quantity in the grid is stored at once with its new total: 2 x 1.50 = 3, in
    // place of the 3 units generated.
    t.DBGrid1->item(0, 3)->setText("2");
    EXPECT_EQ(Sql("SELECT TOTAL FROM INVENTARIO WHERE FK_PRODUTO = 2").toDouble(), 3);
    QTest::keyClicks(t.edtLivro, "7a");
    // The book number accepts digits only, so the letter is dropped.
    EXPECT_EQ(t.edtLivro->text(), "7");
    const QString texto = Imprime([&] { t.btnImprimirClick(); });
    // The report must use the corrected quantity: 15,00 for CAFE and 3,00 for ACUCAR make the
    // grand total of 18,00.
    for (const char* s : {"RELATÓRIO DE ESTOQUE FISCAL - MODELO P7", "Livro: 7", "CNPJ: 11.222.333/0001-81",
                          "Estoque existente em: 31/12/2026", "TOTAIS POR SITUAÇÃO TRIBUTÁRIA",
                          "Tributada pelo Simples Nacional sem permissão de crédito",
                          "ICMS cobrado anteriormente por ST", "15,00", "3,00", "Total Geral: 18,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(s))) << s << "\n" << texto.toStdString();
}

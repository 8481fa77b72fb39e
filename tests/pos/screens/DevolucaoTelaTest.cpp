/*
 * Runs the sale-return screens against a seeded test database and checks what the user sees, what
 * reaches the tables and what is printed. SetUp builds one sale with a finalised and an open
 * return, and the tests take their expected numbers from those rows. Dialogs go through the
 * fixture's `ao` handler, which has to be set before the click that opens them, because it plays
 * the user while that click is still running. Message texts are collected in `messages.script` and
 * checked afterwards.
 */
#include "VendaTelaFixture.h"
#include "dados/Dados.h"
#include "pos/caixa/screens/FrmCreditoTrocaPDV.h"
#include "pos/devolucao/screens/FrmCadDevolucao.h"
#include "pos/devolucao/screens/FrmConsProdVendaPDV.h"
#include "pos/devolucao/screens/FrmDevolucao.h"
#include "support/Paths.h"

#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QTest>

using namespace qelt;

namespace {

// Finished sale 500 of JOAO SILVA (2) by seller 7 ANA, paid 50,00 cash with 5,00 change:
// item 5001 3 x ARROZ 5KG total 27,00 and item 5002 2 x CAMISA size M total 80,00; return
// 90 of it finalised this month (1 x ARROZ, 9,00) and return 91 open; the user's rights
// on the returns list; both return templates in the program folder.
class DevolucaoTela : public VendaTelaFixture {
protected:
    void SetUp() override {
        VendaTelaFixture::SetUp();
        for (const char* m : {"RelDevolucao", "RelDevolucao80mm"})
            QFile::copy(test::SourceDir() + "/Relatorio/" + m + ".qrel",
                        db.Folder() + "/Relatorio/" + m + ".qrel");
        Exec("UPDATE EMPRESA SET COD_FPG_DINHEIRO = 5, ID_PLANO_CONTA_DEVOLUCAO = 30 WHERE CODIGO = 1");
        // Each tuple is stretched by replacing its closing bracket with the shared columns, so row
        // 1 becomes (1, 'CONSUMIDOR', 0, 'S', 'S', 'ISENTO', ...). The replace hits every bracket
        // in the text, so a name must not contain one.
        for (const char* p : {"(1, 'CONSUMIDOR', 0)", "(2, 'JOAO SILVA', 20)"})
            Exec(QStringLiteral(
                     "INSERT INTO PESSOA (CODIGO, RAZAO, CREDITO, ATIVO, CLI, IE, ENDERECO, NUMERO, BAIRRO) "
                     "VALUES %1")
                     .arg(QString::fromLatin1(p).replace(")",
                                                         ", 'S', 'S', 'ISENTO', 'RUA A', '1', 'CENTRO')")));
        Exec("INSERT INTO VENDEDORES (CODIGO, NOME) VALUES (7, 'ANA')");
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, FKEMPRESA, DATA_EMISSAO, ID_CLIENTE, FK_VENDEDOR, SITUACAO, "
             "DINHEIRO, TROCO, TOTAL) VALUES (500, 1, CURRENT_DATE, 2, 7, 'F', 50, 5, 107)");
        // 3 x 10 = 30 less 3 discount gives 27, or 9 net per unit. QTD_DEVOLVIDA = 1 has to agree
        // with the detail row of return 90, which leaves 2 units to give back.
        Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, VALOR_ITEM, "
             "VDESCONTO, "
             "TOTAL, QTD_DEVOLVIDA, SITUACAO) VALUES (5001, 500, 1, 10, 3, 10, 30, 3, 27, 1, 'F')");
        // FK_GRADE 141 ties this item to a size row, whose stock the credit test reads before and
        // after the return.
        Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, VALOR_ITEM, "
             "VDESCONTO, "
             "TOTAL, QTD_DEVOLVIDA, FK_GRADE, SITUACAO) VALUES (5002, 500, 2, 14, 2, 40, 80, 0, 80, 0, 141, "
             "'F')");
        // The date is bound from today's clock so that the return falls in the month the list
        // opens with.
        Exec("INSERT INTO DEVOLUCAO_MASTER (CODIGO, FK_VENDA, FK_CLIENTE, DATA, SITUACAO, FKEMPRESA, "
             "FK_VENDEDOR, "
             "TIPO_DEVOLUCAO, TOTAL, OBS) VALUES (90, 500, 2, :D, 'F', 1, 7, 'TROCA MERCADORIA', 9, 'CAIXA "
             "AMASSADA')",
             {{"D", QDate::currentDate()}});
        Exec("INSERT INTO DEVOLUCAO_DETALHE (CODIGO, FK_DEVOLUCAO, ITEM, FK_PRODUTO, FK_DEVOLUCAO_ITEM, "
             "FK_VENDAS_DETALHE, QTD_VENDIDA, QTD, PRECO, TOTAL) VALUES (900, 90, 1, 10, 5001, 5001, 3, 1, "
             "9, 9)");
        // This return has no detail rows and total 0, so a test can import the sale into it and
        // the list total is unaffected by it.
        Exec("INSERT INTO DEVOLUCAO_MASTER (CODIGO, FK_VENDA, FK_CLIENTE, DATA, SITUACAO, FKEMPRESA, "
             "FK_VENDEDOR, "
             "TIPO_DEVOLUCAO, TOTAL) VALUES (91, 500, 2, :D, 'A', 1, 7, 'CREDITO CLIENTE', 0)",
             {{"D", QDate::currentDate()}});
        Direitos("S");
    }
    // May be called again after SetUp: the old permissions are deleted first and the TELAS row is
    // an upsert, so exactly one permission row remains. `incluir` is 'S' or 'N' and fills only the
    // INCLUIR column.
    void Direitos(const char* incluir) {
        Exec("DELETE FROM PEMISSOES");
        Exec("UPDATE OR INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (60, "
             "'MnDevolucaodeVenda', 1, "
             "0, 'MnDevolucaodeVenda', 'S') MATCHING (CODIGO)");
        Exec(QStringLiteral(
                 "INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, EXCLUIR, EDITAR, INCLUIR, VISIVEL) "
                 "VALUES (1, 60, 'S', 'S', 'S', '%1', 'S')")
                 .arg(QLatin1String(incluir)));
        dados->aMenu = "MnDevolucaodeVenda";
    }
    // A NULL or missing value comes back as 0, so an expected 0 would not prove that the row
    // exists.
    double N(const QString& sql) { return Sql(sql).toDouble(); }
    // Reads column 0 in the order shown, which lets callers check filter and sorting in one
    // comparison. Every row needs an item in that column.
    QList<int> Codigos(pos::TfrmDevolucao& l) {
        QList<int> r;
        for (int i = 0; i < l.DBGrid1->rowCount(); ++i)
            r.append(l.DBGrid1->item(i, 0)->text().toInt());
        return r;
    }
    // Drives the entry screen opened by the list; `passo` runs on it.
    void NaEntrada(std::function<void(pos::TfrmCadDevolucao&)> passo,
                   std::function<void(pos::TfrmCreditoTrocaPDV&)> credito = {}) {
        // Captures by copy because the handler runs after NaEntrada has returned. The credit
        // dialog is handled in a nested call, while `passo` is still finalising the entry. Without
        // a `credito` step the dialog is shown and its untouched result is returned.
        ao = [=](QDialog& d) -> int {
            if (auto* c = qobject_cast<pos::TfrmCreditoTrocaPDV*>(&d)) {
                c->show();
                if (credito) credito(*c);
                return c->result();
            }
            auto* cad = qobject_cast<pos::TfrmCadDevolucao*>(&d);
            // Any other dialog is answered with 0, the value of QDialog::Rejected.
            if (!cad) return 0;
            cad->show();
            passo(*cad);
            return cad->result();
        };
    }
    // Needs the pdftotext tool on the path. The final "-" sends the text to standard output and
    // -layout keeps the columns side by side. If the tool or the PDF is missing the result is
    // empty, so the callers' text checks fail.
    static QString PdfTexto(const QString& pdf) {
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(DevolucaoTela, ListShowsTheMonthOrdersByTitleAndRefusesByState) {
    pos::TfrmDevolucao lista(core::Contexto());
    lista.show();
    // Adding 1 - day steps back to the first of the month: on the 17th it adds -16.
    EXPECT_EQ(lista.maskInicio->text(),
              QDate::currentDate().addDays(1 - QDate::currentDate().day()).toString("dd/MM/yyyy"));
    EXPECT_EQ(Codigos(lista), (QList<int>{90, 91}));
    EXPECT_EQ(lista.lblTotal->text(), "9,00");
    // Calling the signal directly stands in for a mouse click on the title. The list already
    // ascends by code, so this click turns it to descending.
    lista.DBGrid1->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(Codigos(lista), (QList<int>{91, 90}));
    EXPECT_EQ(lista.DBGrid1->horizontalHeaderItem(0)->text(), QStringLiteral(">>Código"));
    lista.DBGrid1->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(lista.lblDescricao->text(), "Localizar <<Cliente>>");
    // Both returns belong to the same customer, so the search keeps both; the typed letters come
    // out in capitals.
    QTest::keyClicks(lista.edtLoc, "joao");
    EXPECT_EQ(lista.edtLoc->text(), "JOAO");
    EXPECT_EQ(Codigos(lista), (QList<int>{90, 91}));
    lista.TabSituacao->setCurrentIndex(1);
    EXPECT_EQ(Codigos(lista), QList<int>{91});
    // An open return does not print; a finalised one is not edited.
    lista.Imprime("RelDevolucao", db.Folder() + "/nada.pdf");
    EXPECT_FALSE(QFile::exists(db.Folder() + "/nada.pdf"));
    // The tab change makes 90 the current row, so F3 meets a finalised return.
    lista.TabSituacao->setCurrentIndex(2);
    ao = [](QDialog&) {
        ADD_FAILURE() << "no entry opens";
        return 0;
    };
    QTest::keyClick(lista.DBGrid1, Qt::Key_F3);
    const QStringList textos = messages.script.Texts();
    EXPECT_TRUE(textos.contains(QStringLiteral("Só é permitido a impressão de Devolução Fechada!")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Devolução FINALIZADA não pode ser alterada!")));
}

TEST_F(DevolucaoTela, NoInsertRightNoNewReturn) {
    Direitos("N");
    pos::TfrmDevolucao lista(core::Contexto());
    // Has to come before the visibility check, since a child of a window not yet shown is never
    // visible and the check would pass regardless.
    lista.show();
    EXPECT_FALSE(lista.bbNovo->isVisible());
    bool abriu = false;
    ao = [&](QDialog&) {
        abriu = true;
        return 0;
    };
    // The shortcut is a second way to a new return, so hiding the button is not enough.
    QTest::keyClick(lista.DBGrid1, Qt::Key_F2);
    EXPECT_FALSE(abriu);
}

TEST_F(DevolucaoTela, NewCashRefundIsImportedTypedAndFinalised) {
    // the refund is paid out of the till the user holds open
    Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, SITUACAO, ID_USUARIO, LOTE) VALUES (60, 'CAIXA 60', 'A', 1, "
         "61)");
    pos::TfrmDevolucao lista(core::Contexto());
    lista.show();
    // Read before the entry so that the later check is on the difference, not on a fixed stock.
    const double arroz = N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 10");
    NaEntrada([](pos::TfrmCadDevolucao& cad) {
        cad.DBEdit3->setText("500");
        cad.btnImportaClick();
        // A failed ASSERT leaves only this lambda; the test body goes on after bbNovoClick.
        ASSERT_EQ(cad.DBGridEh1->rowCount(), 2);
        EXPECT_EQ(cad.edtCliente->text(), "JOAO SILVA");
        // 3 sold less 1 already returned leaves 2.
        EXPECT_EQ(cad.DBGridEh1->item(0, 6)->text(), "2,000");
        // The price is net of discount, 27,00 / 3, not the 10,00 of the sale's PRECO.
        EXPECT_EQ(cad.DBGridEh1->item(0, pos::TfrmCadDevolucao::kColPreco)->text(), "9,00");
        cad.DBGridEh1->item(0, pos::TfrmCadDevolucao::kColQtd)->setText("3"); // more than is left
        cad.DBGridEh1->item(0, pos::TfrmCadDevolucao::kColQtd)->setText("2");
        // 2 x 9,00; the shirt row stays at 0 and adds nothing.
        EXPECT_EQ(cad.lblTotal->text(), "18,00");
        cad.cbTipo->setCurrentText("DEVOLVE DINHEIRO");
        cad.btnFinalizarClick();
    });
    lista.bbNovoClick();
    EXPECT_TRUE(messages.script.Texts().contains("Quantidade Devolvida não pode ser maior que Quantidade"));
    EXPECT_DOUBLE_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 10"), arroz + 2);
    EXPECT_DOUBLE_EQ(N("SELECT SAIDA FROM CAIXA WHERE TIPO_MOVIMENTO = 'DE'"), 18);
    EXPECT_DOUBLE_EQ(N("SELECT QTD_DEVOLVIDA FROM VENDAS_DETALHE WHERE CODIGO = 5001"), 3);
    // 92 is the code that follows the seeded 91.
    EXPECT_EQ(Sql("SELECT SITUACAO FROM DEVOLUCAO_MASTER WHERE CODIGO = 92").toString(), "F");
    EXPECT_EQ(N("SELECT COUNT(*) FROM DEVOLUCAO_DETALHE WHERE FK_DEVOLUCAO = 92"), 1); // the 0 row went
    EXPECT_TRUE(Codigos(lista).contains(92));
}

TEST_F(DevolucaoTela, CreditReturnGoesThroughTheCreditDialogOrStaysOpen) {
    pos::TfrmDevolucao lista(core::Contexto());
    lista.show();
    lista.DBGrid1->selectRow(1);
    // Stops the test if row 1 is not the open return, since everything below alters the selected
    // one.
    ASSERT_EQ(lista.CodigoAtual(), 91);
    const auto entrada = [](pos::TfrmCadDevolucao& cad) {
        EXPECT_EQ(cad.cbTipo->currentText(), "CREDITO CLIENTE");
        cad.DBEdit3->setText("500");
        cad.btnImportaClick();
        cad.DBGridEh1->item(1, pos::TfrmCadDevolucao::kColQtd)->setText("1");
        cad.btnFinalizarClick();
    };
    // Cancelled in the credit dialog: nothing is written and the return stays open.
    NaEntrada(entrada, [](pos::TfrmCreditoTrocaPDV& c) {
        // One shirt at 80,00 / 2.
        EXPECT_EQ(c.edtVlrCredito->text(), "40,00");
        EXPECT_EQ(c.DBGrid->rowCount(), 1); // the return's customer, searched at once
        c.btnCancelar->click();
    });
    lista.bbAlterarClick();
    EXPECT_TRUE(messages.script.Texts().contains(QStringLiteral("Solicitação de Credito cancelada!")));
    EXPECT_EQ(Sql("SELECT SITUACAO FROM DEVOLUCAO_MASTER WHERE CODIGO = 91").toString(), "A");
    EXPECT_DOUBLE_EQ(N("SELECT CREDITO FROM PESSOA WHERE CODIGO = 2"), 20);
    EXPECT_DOUBLE_EQ(N("SELECT QTD FROM PRODUTO_GRADE WHERE CODIGO = 141"), 5);

    NaEntrada(entrada, [](pos::TfrmCreditoTrocaPDV& c) { c.btnFinalizarClick(); });
    // Selects the return again instead of relying on the selection surviving the first entry.
    lista.DBGrid1->selectRow(1);
    lista.bbAlterarClick();
    EXPECT_EQ(Sql("SELECT SITUACAO FROM DEVOLUCAO_MASTER WHERE CODIGO = 91").toString(), "F");
    // The 20 already held plus the 40 of this return; the cancelled attempt added nothing.
    EXPECT_DOUBLE_EQ(N("SELECT CREDITO FROM PESSOA WHERE CODIGO = 2"), 60);
    EXPECT_DOUBLE_EQ(N("SELECT QTD FROM PRODUTO_GRADE WHERE CODIGO = 141"), 6);
    EXPECT_TRUE(Ler("credito.txt").contains("Cliente...: 0002=>JOAO SILVA"));
}

TEST_F(DevolucaoTela, SoldProductLookupHandsTheSaleToTheImport) {
    pos::TfrmCadDevolucao cad(core::Contexto());
    cad.Abre(pos::TfrmCadDevolucao::TModo::Novo);
    // This lambda returns int, so it can use EXPECT but not ASSERT, which needs a void function.
    ao = [](QDialog& d) -> int {
        auto* c = qobject_cast<pos::TfrmConsProdVendaPDV*>(&d);
        if (!c) return 0;
        c->show();
        // Setting the text is enough to start the search, and lower case finds CAMISA.
        c->edtBusca->setText("cami");
        EXPECT_EQ(c->DBGrid->rowCount(), 1);
        EXPECT_EQ(c->DBGrid->item(0, 3)->text(), "CAMISA");
        c->Finaliza();
        return c->result();
    };
    // The answer must be queued before the click, because the import question comes up during it.
    messages.script.answers = {ui::TModalResult::mrYes};
    cad.Button1Click();
    EXPECT_EQ(cad.DBEdit3->text(), "500");
    EXPECT_TRUE(messages.script.Texts().contains("Deseja Importar Venda: 500"));
    // The whole sale is imported, both items, not just the product that was looked up.
    EXPECT_EQ(cad.DBGridEh1->rowCount(), 2);
}

TEST_F(DevolucaoTela, BothTemplatesPrintTheFinalisedReturn) {
    pos::TfrmDevolucao lista(core::Contexto());
    lista.show();
    for (const char* modelo : {"RelDevolucao", "RelDevolucao80mm"}) {
        const QString pdf = db.Folder() + "/" + modelo + ".pdf";
        // No row is selected here: the list opens on its first row, 90, which is finalised and may
        // be printed.
        lista.Imprime(modelo, pdf);
        const QString texto = PdfTexto(pdf);
        EXPECT_TRUE(texto.contains("PADARIA SAO JOAO")) << modelo;
        // The two templates word the title differently, so either form is accepted.
        EXPECT_TRUE(texto.contains(
            QRegularExpression(QStringLiteral("Devolução de Mercadoria nº 90|DEVOLUÇÃO Nº 90"))))
            << texto.toStdString();
        EXPECT_TRUE(texto.contains("JOAO SILVA")) << modelo;
        EXPECT_TRUE(texto.contains("ARROZ 5KG")) << modelo;
        // The gap is matched loosely because the number of spaces depends on each template's
        // layout.
        EXPECT_TRUE(texto.contains(QRegularExpression("Total>>>\\s+9,00"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains("CAIXA AMASSADA")) << modelo;
        EXPECT_TRUE(texto.contains("ASSINATURA")) << modelo;
    }
}

} // namespace

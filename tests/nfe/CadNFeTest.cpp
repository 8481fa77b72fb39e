/*
 * Drives the two NF-e editing screens, TfrmCadNFe2 and the older TfrmCadNFe, through their
 * controls and checks what reached the note, item and reference tables. A test opens a note with
 * AbreNova or AbreNota, picks a client, adds items and saves with F2, reading the tables between
 * the steps. Message boxes take their answers from messages.script and dialogs are played by
 * handlers in dialogos, so both must be set before the action that opens them. Shown messages pile
 * up, which is why tests clear them before a new check.
 */
#include "NFeTelaFixture.h"
#include "dados/Dados.h"

#include "nfe/screens/CadNFe.h"
#include "nfe/screens/CadNFe2.h"
#include "nfe/screens/FPGObservacoes.h"
#include "purchases/screens/PesquisaProdutos.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <memory>

using namespace qelt;
using nfe::TLinhaNFe;

namespace {

// Exactly 44 digits, the length the reference dialog demands.
const QString kChave = QStringLiteral("15260512345678000195550010000001001000001009");

// Selects by the stored value behind an entry, not by its caption. An unknown value gives index
// -1, which clears the selection.
void escolhe(QComboBox* c, const QString& valor) {
    c->setCurrentIndex(c->findData(valor));
}

} // namespace

TEST_F(NFeTelaFixture, NotaDeDevolucaoSoGravaDepoisDeReferenciar) {
    nfe::TfrmCadNFe2 f(core::Contexto());
    f.AbreNova(nfe::TOrigemNFe::Lista);
    EXPECT_EQ(f.edtNumero->text(), "100");
    QTest::keyClick(&f, Qt::Key_F2);
    EXPECT_EQ(messages.script.Texts().join("|"), "Informe os itens da NF-e");
    // Opening a new note proposes a number but stores nothing, and the refused F2 must not leave a
    // row behind.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_MASTER").toInt(), 0);

    escolhe(f.cbCliente, "9");
    // Two units at 10.00, the 20.0 expected as total at the end.
    f.AdicionaItem(1, 2);
    // leaving the purpose box stores the header and offers the XML import for a return
    escolhe(f.cbFinalidade, "3");
    f.cbFinalidadeExit();
    EXPECT_EQ(Sql("SELECT FINALIDADE FROM NFE_MASTER").toString(), "3");
    EXPECT_TRUE(f.actImportarXml->isVisible());

    messages.script.shown.clear();
    QTest::keyClick(&f, Qt::Key_F2);
    EXPECT_EQ(messages.script.Texts().join("|"), "Informe a chave referenciada");
    // The refused save leaves the button enabled, so F2 can be pressed again once the key is
    // there.
    EXPECT_TRUE(f.btnGravar->isEnabled());

    // The handler plays the user: the trailing line break makes the first text 45 characters long
    // and it is refused, the second is the bare key and is taken. One run thus covers the message
    // and the stored reference.
    dialogos["frmFPGObservacoes"] = [&](QDialog& d) {
        auto& dlg = static_cast<nfe::TfrmFPGObservacoes&>(d);
        EXPECT_EQ(dlg.lbl_titulo->text(), "QELT ERP - Chave referenciada");
        dlg.Memo1->setPlainText(kChave + "\n");
        dlg.btnInserirClick();
        dlg.Memo1->setPlainText(kChave);
        dlg.btnInserirClick();
        dlg.btnConcluirClick();
        return 1;
    };
    messages.script.shown.clear();
    f.actReferenciarClick();
    EXPECT_EQ(messages.script.Texts().join("|"),
              "A chave referenciada precisa ter 44 digitos. Você digitou: 45 caracteres.");
    EXPECT_EQ(Sql("SELECT REFERENCIA FROM NFE_REFERENCIA").toString(), kChave);

    // With the reference in place the save goes through, and the buttons swap: saving is off and
    // transmission on until something changes.
    QTest::keyClick(&f, Qt::Key_F2);
    EXPECT_FALSE(f.btnGravar->isEnabled());
    EXPECT_TRUE(f.btnTransmitir->isEnabled());
    EXPECT_DOUBLE_EQ(Sql("SELECT TOTAL FROM NFE_MASTER").toDouble(), 20.0);
    EXPECT_EQ(Sql("SELECT NUMERO FROM NFE_MASTER").toInt(), 100);
    // any header change takes transmission away until the next save
    QTest::keyClicks(f.edtPedido, "77");
    EXPECT_FALSE(f.btnTransmitir->isEnabled());
    EXPECT_TRUE(f.btnGravar->isEnabled());
}

TEST_F(NFeTelaFixture, EstadosHabilitamComoATabelaNasDuasTelas) {
    struct Caso {
        const char* situacao;
        bool gravar, transmitir, cabecalho, numero, importar;
    };
    // Situation 1 allows everything but transmission. In 4 the header is locked while the number
    // can still be corrected and saved. In 7 the note waits for transmission, with the number as
    // the one other thing left open.
    const Caso casos[] = {{"1", true, false, true, true, true},
                          {"4", true, false, false, true, false},
                          {"7", false, true, false, true, false}};
    for (const auto& c : casos) {
        const int cod = NotaGravada(c.situacao);
        nfe::TfrmCadNFe2 principal(core::Contexto());
        nfe::TfrmCadNFe antiga(core::Contexto());
        // Both screens are used through their common base, so one set of checks holds them to the
        // same table; the casts give the list a single element type.
        for (nfe::TfrmNFe* f :
             {static_cast<nfe::TfrmNFe*>(&principal), static_cast<nfe::TfrmNFe*>(&antiga)}) {
            SCOPED_TRACE(c.situacao);
            f->AbreNota(cod);
            f->show();
            EXPECT_EQ(f->btnGravar->isEnabled(), c.gravar);
            EXPECT_EQ(f->btnTransmitir->isEnabled(), c.transmitir);
            EXPECT_EQ(f->pnlCabecalho->isEnabled(), c.cabecalho);
            EXPECT_EQ(f->edtNumero->isEnabled(), c.numero);
            EXPECT_EQ(f->btnImportarMovimento->isEnabled(), c.importar);
            EXPECT_EQ(f->lblSituacao->text(), nfe::CaptionSituacao(c.situacao));
            f->hide();
        }
    }
    // an authorised note is not opened for editing
    const int transmitida = NotaGravada("2");
    nfe::TfrmCadNFe2 f(core::Contexto());
    EXPECT_THROW(f.AbreNota(transmitida), nfe::ENFe);
}

TEST_F(NFeTelaFixture, SegundoTerminalComOMesmoNumeroERecusado) {
    nfe::TfrmCadNFe2 a(core::Contexto()), b(core::Contexto());
    // The number is proposed on opening and not reserved, so two screens opened before either
    // saves get the same one.
    a.AbreNova(nfe::TOrigemNFe::Lista);
    b.AbreNova(nfe::TOrigemNFe::Lista);
    ASSERT_EQ(a.edtNumero->text(), b.edtNumero->text());
    escolhe(a.cbFinalidade, "0");
    a.cbFinalidadeExit();
    // The first screen has stored its header by now, so the second meets the taken number: it
    // shows the message and adds no row.
    b.cbFinalidadeExit();
    EXPECT_EQ(messages.script.Texts().join("|"), "Já existe nota com esta numeração!");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_MASTER").toInt(), 1);
    // corrected through "Nº Nota", it is stored
    b.edtNumero->setText("101");
    // The refused screen stays usable, and leaving the purpose box again retries the save with the
    // new number.
    b.cbFinalidadeExit();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_MASTER").toInt(), 2);
}

TEST_F(NFeTelaFixture, FormaAntigaReferenciaPelaEdicaoEFinalidadeNaoGrava) {
    nfe::TfrmCadNFe f(core::Contexto());
    f.AbreNova(nfe::TOrigemNFe::FechaVenda, {9, 12, {}});
    EXPECT_EQ(f.cbFinalidade->count(), 4);
    EXPECT_EQ(f.btnGravar->text(), "F2 | Gravar");
    // Asked relative to the form because the form is not shown here; isVisible would be false for
    // a button that is not hidden too.
    EXPECT_FALSE(f.btnOutrasOpcoes->isVisibleTo(&f));
    escolhe(f.cbFinalidade, "1");
    // Unlike in TfrmCadNFe2, leaving the purpose box writes no header here.
    f.cbFinalidadeExit();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_MASTER").toInt(), 0);
    // the edit stores whatever is typed, without a length test
    f.edtReferencia->setText("123");
    f.edtReferenciaExit();
    // The second exit replaces the stored "123", so one row remains and it holds the last text.
    f.edtReferencia->setText(kChave);
    f.edtReferenciaExit();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_REFERENCIA").toInt(), 1);
    EXPECT_EQ(Sql("SELECT REFERENCIA FROM NFE_REFERENCIA").toString(), kChave);
}

TEST_F(NFeTelaFixture, ComandosDeImportacaoParamNasChecagens) {
    nfe::TfrmCadNFe2 f(core::Contexto());
    f.AbreNova(nfe::TOrigemNFe::Lista);
    // The two commands fail on different checks: F6 on the blank nature of operation, the XML
    // import on the missing client. The joined messages show that each stops at its first failure.
    f.edtCFOP->setText("");
    QTest::keyClick(&f, Qt::Key_F6);
    escolhe(f.cbFinalidade, "3");
    f.actImportarXmlClick();
    EXPECT_EQ(messages.script.Texts().join("|"), "Informe Natureza de Operação|Cliente não encontrado!");
}

TEST_F(NFeTelaFixture, ObservacoesDaVendaEDaNota) {
    {
        // The text is copied to vObservacao on concluding; cancelling must leave it empty whatever
        // was typed.
        nfe::TfrmFPGObservacoes d;
        d.Memo1->setPlainText("entregar a tarde");
        d.btnCancelarClick();
        EXPECT_TRUE(d.vObservacao.isEmpty());
    }
    {
        nfe::TfrmFPGObservacoes d;
        d.Memo1->setPlainText("entregar a tarde");
        d.btnConcluirClick();
        EXPECT_EQ(d.vObservacao, "entregar a tarde");
    }
    nfe::TfrmCadNFe2 f(core::Contexto());
    f.AbreNota(NotaGravada("1"));
    // Opened for a note, the dialog shows edtOBS, and the text goes there and not into Memo1.
    dialogos["frmFPGObservacoes"] = [](QDialog& d) {
        auto& dlg = static_cast<nfe::TfrmFPGObservacoes&>(d);
        EXPECT_FALSE(dlg.edtOBS->isHidden());
        dlg.edtOBS->setPlainText("mercadoria em garantia");
        dlg.btnConcluirClick();
        return 1;
    };
    f.actObservacoesClick();
    // The text is stored in capitals. The cast turns the column into a plain string that can be
    // compared.
    EXPECT_EQ(Sql("SELECT CAST(OBSFISCO AS VARCHAR(100)) FROM NFE_MASTER").toString(),
              "MERCADORIA EM GARANTIA");
}

TEST_F(NFeTelaFixture, ItemDigitadoNasDuasTelasEPainelDeCombustivel) {
    // CFOP 5656 on the product differs from the note's own 5102, so the fuel panel shows which of
    // the two an item took.
    Exec("UPDATE PRODUTO SET CSTICMS = '000', ALIQ_ICM = 17, CFOP = '5656' WHERE CODIGO = 1");
    for (int forma = 0; forma < 2; ++forma) {
        std::unique_ptr<nfe::TfrmNFe> f;
        if (forma == 0)
            f = std::make_unique<nfe::TfrmCadNFe2>(core::Contexto());
        else
            f = std::make_unique<nfe::TfrmCadNFe>(core::Contexto());
        f->AbreNova(nfe::TOrigemNFe::Lista);
        escolhe(f->cbCliente, "9");
        f->AdicionaItem(1, 3);
        // 3 units at 10.00, before the fourth is added below.
        EXPECT_DOUBLE_EQ(f->Nota().N("TOTAL"), 30.0);
        EXPECT_TRUE(f->pnlCFOPComb->isHidden()); // the note's 5102
        // The setting is on just while the second item is added, which makes that item take the
        // product's 5656 and opens the fuel panel. It is set back at once so that the second
        // screen starts from the same state.
        Exec("UPDATE EMPRESA SET PUXA_CFOP_PRODUTO = 'S'");
        const int cod = f->AdicionaItem(1, 1);
        Exec("UPDATE EMPRESA SET PUXA_CFOP_PRODUTO = 'N'");
        EXPECT_FALSE(f->pnlCFOPComb->isHidden());
        f->edtCodANP->setText("210203001");
        f->btnOKCombClick();
        EXPECT_TRUE(f->pnlCFOPComb->isHidden());
        // The code typed in the panel must land on the item just added, found by the code
        // AdicionaItem returned.
        EXPECT_EQ(Sql("SELECT COD_PROD_ANP_COMB FROM NFE_DETALHE WHERE CODIGO = :C", {{"C", cod}}).toString(),
                  "210203001");
        // 3 + 1 units at 10.00 give 40.
        EXPECT_DOUBLE_EQ(
            Sql("SELECT TOTAL FROM NFE_MASTER WHERE CODIGO = :C", {{"C", f->Nota().I("CODIGO")}}).toDouble(),
            40.0);
        QTest::keyClick(f.get(), Qt::Key_F2);
        EXPECT_FALSE(f->btnGravar->isEnabled());
        // Both items carry the product's 17 % rate, whichever CFOP they took.
        EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_DETALHE WHERE FKNFE = :C AND ALIQ_ICMS = 17",
                      {{"C", f->Nota().I("CODIGO")}})
                      .toInt(),
                  2);
    }
    // The first screen's note was stored before the second opened, so the second was given another
    // number.
    EXPECT_EQ(Sql("SELECT COUNT(DISTINCT NUMERO) FROM NFE_MASTER").toInt(), 2);
}

TEST_F(NFeTelaFixture, PainelDeProdutosAdicionaAlteraEExclui) {
    Exec(
        "UPDATE PRODUTO SET PR_VENDA = 2.5, QTD_ATUAL = 12, CFOP = '5102', CSTICMS = '000' WHERE CODIGO = 1");
    nfe::TfrmCadNFe2 f(core::Contexto());
    f.AbreNova(nfe::TOrigemNFe::Lista);
    escolhe(f.cbCliente, "9");
    // a typed code finds the product; a letter opens the search
    QTest::keyClicks(f.edtCodigo, "77");
    QTest::keyClick(f.edtCodigo, Qt::Key_Return);
    EXPECT_EQ(messages.script.Texts().join("|"), "Produto não encontrado!");
    // Registered before the letter is typed, since typing it opens the search. The letter is
    // handed over to the search box, and the values set here stand for the product the user picks.
    dialogos["frmSearchProduto"] = [](QDialog& d) {
        auto& p = static_cast<purchases::TfrmSearchProduto&>(d);
        EXPECT_EQ(p.EdtProdutoP->text(), "C");
        p.vDescricao = "CAFE";
        p.vCodigoProduto = 1;
        return 1;
    };
    QTest::keyClicks(f.edtCodigo, "C");
    EXPECT_EQ(f.edtCodigo->text(), "CAFE");
    // This box shows the product's stock of 12; the quantity of the item goes into edtCoa.
    EXPECT_EQ(f.edtQtde->text(), "12,000");
    f.edtCoa->setText("3");
    f.btnOKClick();
    // 3 × 2.50 = 7.50.
    EXPECT_DOUBLE_EQ(Sql("SELECT TOTAL FROM NFE_DETALHE").toDouble(), 7.50);
    EXPECT_TRUE(f.edtCodigo->text().isEmpty());

    // Tab out of a typed code looks it up, so OK then adds it; Enter looks up without saving
    f.show();
    f.edtCodigo->setText("1");
    // Sent by hand with the Tab reason, so the lookup does not depend on which window really has
    // the focus.
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason); // the box left with Tab
    QApplication::sendEvent(f.edtCodigo, &tab);
    EXPECT_EQ(f.edtCodigo->text(), "CAFE");
    f.LimpaCamposProduto();
    // Taken before Enter so that the checks below compare against the state at that moment.
    const int notas = Sql("SELECT COUNT(*) FROM NFE_MASTER").toInt();
    f.edtCodigo->setText("1");
    QTest::keyClick(f.edtCodigo, Qt::Key_Return);
    EXPECT_EQ(f.edtCodigo->text(), "CAFE");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_MASTER").toInt(), notas);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_DETALHE").toInt(), 1) << "Enter added nothing";
    EXPECT_TRUE(f.isVisible()) << "Enter reached no default button";
    // Enter in the item line's quantity adds the item; it never presses "F2 Gravar"
    f.edtCoa->setText("2");
    messages.script.shown.clear();
    QTest::keyClick(f.edtCoa, Qt::Key_Return);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_DETALHE").toInt(), 2);
    // The new item is 2 × 2.50 = 5.00, so the largest total is still the first item's 7.50.
    EXPECT_DOUBLE_EQ(Sql("SELECT MAX(TOTAL) FROM NFE_DETALHE").toDouble(), 7.50);
    EXPECT_TRUE(messages.script.shown.empty()) << messages.script.Texts().join("|").toStdString();
    EXPECT_TRUE(f.isVisible());
    // Removes the 5.00 item straight from the table. The screen does not know of it, so it has to
    // be reloaded before a row is picked.
    Exec("DELETE FROM NFE_DETALHE WHERE TOTAL = 5");
    f.Recarrega();
    f.LimpaCamposProduto();

    // double-click loads the item; OK changes it instead of adding one
    f.grdItens->setCurrentCell(0, 0);
    f.grdItensDuploClique();
    // The product code is locked while an item is being changed, so OK can alter its quantity but
    // not turn it into another product.
    EXPECT_FALSE(f.edtCodigo->isEnabled());
    f.edtCoa->setText("4");
    f.btnOKClick();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_DETALHE").toInt(), 1);
    // 4 × 2.50 = 10.00, replacing the 7.50.
    EXPECT_DOUBLE_EQ(Sql("SELECT TOTAL FROM NFE_DETALHE").toDouble(), 10.0);

    // a second row of the same product, grouped; then Delete on the grid asks first
    f.edtCodigo->setText("1");
    // The lookup is called directly, and no quantity is typed: the item counts as 1, so grouping
    // gives 4 + 1 = 5 in one row.
    f.edtCodigoEnter();
    f.btnOKClick();
    f.actAgruparClick();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_DETALHE").toInt(), 1);
    EXPECT_DOUBLE_EQ(Sql("SELECT QTD FROM NFE_DETALHE").toDouble(), 5);
    messages.script.shown.clear();
    // Answers are used in order: No keeps the item at the first Delete, Yes removes it at the
    // second.
    messages.script.answers = {ui::TModalResult::mrNo, ui::TModalResult::mrYes};
    f.grdItens->setCurrentCell(0, 0);
    QTest::keyClick(f.grdItens, Qt::Key_Delete);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_DETALHE").toInt(), 1);
    QTest::keyClick(f.grdItens, Qt::Key_Delete);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_DETALHE").toInt(), 0);
    EXPECT_EQ(messages.script.Texts().join("|"),
              "Tem certeza que excluir item?|Tem certeza que excluir item?");

    // a note filled from an order takes no typed items
    nfe::TfrmCadNFe2 pedido(core::Contexto());
    pedido.AbreNova(nfe::TOrigemNFe::PedidoVenda, {9, 5, {}});
    EXPECT_FALSE(pedido.pnlProduto->isEnabled());
}

TEST_F(NFeTelaFixture, ImpostosDigitadosRecalculamOItemEProdutoAbreOCadastro) {
    nfe::TfrmCadNFe2 f(core::Contexto());
    f.AbreNova(nfe::TOrigemNFe::Lista);
    escolhe(f.cbCliente, "9");
    f.AdicionaItem(1, 2); // 2 × 10.00
    // The column is found by its caption, so reordering the grid does not break the test; the
    // assertion below stops it before -1 is used as an index.
    int colIpi = -1;
    for (int c = 0; c < f.grdImpostos->columnCount(); ++c)
        if (f.grdImpostos->horizontalHeaderItem(c)->text() == "% IPI") colIpi = c;
    ASSERT_GE(colIpi, 0);
    ASSERT_EQ(f.grdImpostos->rowCount(), 1);
    EXPECT_FALSE(f.grdImpostos->item(0, 0)->flags() & Qt::ItemIsEditable); // the product
    // Typed with a decimal comma. 20.00 × 10.5 % = 2.10 of IPI, which raises the note to 22.10.
    f.grdImpostos->item(0, colIpi)->setText("10,5");
    EXPECT_DOUBLE_EQ(Sql("SELECT VALOR_IPI FROM NFE_DETALHE").toDouble(), 2.1);
    EXPECT_DOUBLE_EQ(Sql("SELECT TOTAL FROM NFE_MASTER").toDouble(), 22.1);
    QApplication::processEvents(); // the grid is reloaded after the edit
    EXPECT_EQ(f.grdImpostos->item(0, colIpi)->text(), "10,50");
    // The column after the rate holds the amount worked out from it.
    EXPECT_EQ(f.grdImpostos->item(0, colIpi + 1)->text(), "2,10");
    for (int c = 0; c < f.grdImpostos->columnCount(); ++c)
        EXPECT_NE(f.grdImpostos->horizontalHeaderItem(c)->text(), "ID_PRODUTO");

    // With the permission on, F8 opens the product form once. With it off, the button gives the
    // refusal, the one message of the whole test.
    dados->vLiberaProduto = true;
    dialogos["frmCadProduto"] = [](QDialog&) { return 0; };
    QTest::keyClick(&f, Qt::Key_F8);
    EXPECT_EQ(abertos.size(), 1);
    dados->vLiberaProduto = false;
    f.btnAlterarProdutoClick();
    EXPECT_EQ(messages.script.Texts().join("|"),
              "Usuário não tem permissão para alterar os dados cadastrais do produto!");
}

TEST_F(NFeTelaFixture, EscESairPerguntamAntesDeFecharANota) {
    nfe::TfrmCadNFe2 f(core::Contexto());
    f.AbreNova(nfe::TOrigemNFe::Lista);
    f.show();
    const QString pergunta = QStringLiteral("Tem Certeza de que deseja sair da tela?");
    // "No" keeps the note and what was typed in it
    messages.script.answers.push_back(ui::TModalResult::mrNo);
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    messages.script.answers.push_back(ui::TModalResult::mrNo);
    f.btnSair->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(messages.script.Texts(), QStringList({pergunta, pergunta}));
    // "Yes" closes it
    messages.script.answers.push_back(ui::TModalResult::mrYes);
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    // The confirmed exit ends the dialog as rejected, so a caller does not take it for an accepted
    // note.
    EXPECT_EQ(f.result(), QDialog::Rejected);
}

TEST_F(NFeTelaFixture, FreteMostraLegendasSemGravaLasComoValores) {
    nfe::TfrmCadNFe2 f(core::Contexto());
    f.AbreNova(nfe::TOrigemNFe::Lista);
    // The legends are placeholders and no part of text(), so an untouched box reads as empty and
    // its legend cannot pass for a typed value.
    EXPECT_EQ(f.edtEspecie->text(), "");
    EXPECT_EQ(f.edtMarca->text(), "");
    EXPECT_EQ(f.edtEspecie->placeholderText(), "ESPECIE");
    EXPECT_EQ(f.edtMarca->placeholderText(), "MARCA");
    EXPECT_EQ(f.edtQVol->value(), 0);
    // The value 0 is displayed as blank; trimmed() lets a single space count as blank too.
    EXPECT_EQ(f.edtQVol->text().trimmed(), ""); // no volume until one is typed
}

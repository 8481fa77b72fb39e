/*
 * Drives the product screen as a user would and checks what reaches the database. A test opens it
 * through the fixture with -1 for a new product or with an existing code, and hands over a
 * function that types, clicks and looks at the controls while the screen is open. The opening
 * returns the stored code, or 0 after a cancel, and SQL then shows the rows written. Replies to
 * dialogs are put in the message script before the click that needs them, and the texts shown are
 * read from it afterwards. The data module, shared with the screen, receives the product code and
 * the print queues, and one test calls its updates directly.
 */
#include "ProdutoFixture.h"

#include "core/screens/controles/ZormDBLookupComboBox.h"
#include "registers/produtos/screens/CamposProduto.h"
#include "registers/produtos/screens/TabelaIcms.h"
#include "support/Mensagem.h"

#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

using namespace qelt;
using registers::TFrmCadProduto;

namespace {

using Produtos = ProdutoFixture;

// A product with the least a save asks for.
void Minimo(TFrmCadProduto& f, const QString& descricao, const QString& venda) {
    ProdutoFixture::Digita(f.edtDescricao, descricao);
    // The unit goes straight into the row, without passing through the combo box.
    f.qryProdutos.FieldByName("UNIDADE").SetAsString("UN");
    ProdutoFixture::Digita(f.edtPrVenda, venda);
}

// Follows one new product from the empty screen to the stored row, with each value that the screen
// derives checked on the way.
TEST_F(Produtos, NewProductThroughTheOpeningContract) {
    // Starts as true so that the test fails if the function below never runs.
    bool visivelDepois = true;
    const int codigo = Abre(-1, [&](TFrmCadProduto& f) {
        EXPECT_EQ(f.windowTitle(), "Qelt ERP - Cadastro de Produtos");
        EXPECT_EQ(f.pgcProduto->currentWidget(), f.tsBasico);
        EXPECT_EQ(f.focusWidget(), f.edtCodBarras);
        EXPECT_FALSE(f.btnEncarte->isVisible());
        EXPECT_FALSE(f.grpPrazo->isVisible());
        EXPECT_EQ(f.edtCodigo->text(), "1");
        Digita(f.edtCodBarras, "");
        // An empty bar code is replaced by a generated one with an EAN-13 check digit. For
        // 777000000001 the weighted sum is 7 + 7 + 3 x (7 + 1) = 38, and 2 brings it to 40.
        EXPECT_EQ(f.edtCodBarras->text(), "7770000000012");
        Digita(f.edtDescricao, "cafe torrado");
        EXPECT_EQ(f.edtDescricao->text(), "CAFE TORRADO");
        f.cbUnidade->setCurrentIndex(f.cbUnidade->findData("UN"));
        // Qt sends this signal for a choice made by the user, not for an index set by code, so it
        // is sent by hand.
        emit f.cbUnidade->activated(f.cbUnidade->currentIndex());
        Digita(f.edtPrCusto, "10,00");
        Digita(f.edtPercCusto, "15");
        // 10.00 plus 15 percent is 11.50, and the margin of 30 percent is then taken on that:
        // 11.50 x 1.30 = 14.95.
        EXPECT_EQ(f.edtPrCusto2->text(), "11,50");
        Digita(f.edtMargem, "30");
        EXPECT_EQ(f.edtPrVenda->text(), "14,95");
        Digita(f.edtEstoque, "10");
        Digita(f.edtNCM, "33051000");
        EXPECT_EQ(f.cbNCM->currentText(), "Xampus"); // the description follows the code typed
        Digita(f.edtNCM, "22021000");
        EXPECT_TRUE(f.cbNCM->currentText().startsWith(QString::fromUtf8("Águas minerais")));
        // The CEST comes from the NCM and was not typed.
        EXPECT_EQ(f.edtCEST->text(), "0300700");
        Digita(f.edtReferencia, "");
        // An empty reference takes the product's code, still the provisional 1 here.
        EXPECT_EQ(f.edtReferencia->text(), "1");
        // another terminal stores product 1 meanwhile: the code is drawn again at save
        Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO) VALUES (1, 'OUTRO')");
        f.btnSalvar->click();
        visivelDepois = f.isVisible();
    });
    EXPECT_FALSE(visivelDepois);
    // Code 1 was taken while the screen was open, so the save went on with 2. The caller gets the
    // final code, both as the result and in the data module.
    EXPECT_EQ(codigo, 2);
    EXPECT_EQ(dados->vCodProduto, 2);
    EXPECT_EQ(Sql("SELECT DESCRICAO || '|' || PR_CUSTO2 || '|' || PR_VENDA || '|' || MARGEM FROM PRODUTO "
                  "WHERE CODIGO = 2")
                  .toString(),
              "CAFE TORRADO|11.50|14.95|30.0000");
    // The bar code generated before the save stays as it was, although the product's code changed.
    EXPECT_EQ(Sql("SELECT CODBARRA FROM PRODUTO WHERE CODIGO = 2").toString(), "7770000000012");
    // The opening stock of 10 is recorded as an entry, under the final code and not the
    // provisional one.
    EXPECT_EQ(Sql("SELECT E_S || '|' || QTD_A || '|' || FKPRODUTO FROM ACERTA_ESTOQUE").toString(),
              "E|10.000|2");
    // The tax codes were not typed: a new product brings them.
    EXPECT_EQ(Sql("SELECT CSTICMS || '|' || CST_EXTERNO || '|' || CFOP || '|' || CFOP_EXTERNO FROM PRODUTO "
                  "WHERE CODIGO = 2")
                  .toString(),
              "060|060|5102|6102");
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
}

// The sale price typed first stays when the cost is typed after it; the margin moves instead.
TEST_F(Produtos, TypedSalePriceSurvivesTheCostTypedAfterIt) {
    // The costs are typed after the price, in the order that could overwrite it.
    const int codigo = Abre(-1, [&](TFrmCadProduto& f) {
        Minimo(f, "sabao", "8,99");
        Digita(f.edtPrCusto, "4,50");
        Digita(f.edtPercCusto, "0");
        Digita(f.edtPrCusto2, "4,50");
        Digita(f.edtMargem, f.edtMargem->text()); // passing through the margin changes nothing
        EXPECT_EQ(f.edtPrVenda->text(), "8,99");
        f.btnSalvar->click();
    });
    EXPECT_EQ(
        Sql("SELECT PR_CUSTO2 || '|' || PR_VENDA FROM PRODUTO WHERE CODIGO = :C", {{"C", codigo}}).toString(),
        "4.50|8.99");
    // The margin follows from the two prices: (8.99 - 4.50) / 4.50 is 99.7778 percent. The
    // tolerance leaves room for one unit in the fourth decimal.
    EXPECT_NEAR(Sql("SELECT MARGEM FROM PRODUTO WHERE CODIGO = :C", {{"C", codigo}}).toDouble(), 99.7778,
                0.00011);
}

TEST_F(Produtos, EditingWritesTheStockDifferenceAndKeepsTheReference) {
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, UNIDADE, PR_VENDA, QTD_ATUAL, NCM, CFOP, CSTICMS, "
         "REFERENCIA, GRADE) VALUES (5, 1, 'ARROZ', 'UN', 20, 10, '10063021', '5102', '000', 'AB.12', 'N')");
    const int codigo = Abre(5, [&](TFrmCadProduto& f) {
        EXPECT_EQ(f.edtReferencia->text(), "AB.12");
        EXPECT_EQ(Sql("SELECT ULT_COMPRA FROM PRODUTO WHERE CODIGO = 5").toInt(), 0);
        EXPECT_EQ(f.edtUltCompra->text(), ""); // never bought: no 0 under "Última Compra"
        // From 10 to 7 the movement is an exit of 3, the difference and not the new stock.
        Digita(f.edtEstoque, "7");
        // F5 saves from within the field, so the stock just typed has to be taken over without
        // leaving it.
        QTest::keyClick(f.edtEstoque, Qt::Key_F5);
    });
    EXPECT_EQ(codigo, 5);
    EXPECT_EQ(Sql("SELECT E_S || '|' || QTD_A FROM ACERTA_ESTOQUE").toString(), "S|3.000");
    EXPECT_EQ(Sql("SELECT REFERENCIA FROM PRODUTO WHERE CODIGO = 5").toString(), "AB.12");
    // leaving without a save cancels and hands back no code
    EXPECT_EQ(Abre(5,
                   [&](TFrmCadProduto& f) {
                       Digita(f.edtEstoque, "1");
                       f.btnCancelar->click();
                   }),
              0);
    // 7 is from the first save; the 1 typed before the cancel is not stored.
    EXPECT_EQ(Sql("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 5").toDouble(), 7);
}

// Each step mends one fault and leaves the later ones in place, so the next message shows which
// check comes next. At the first save the description, price and unit are missing too, yet the
// repeated bar code is reported.
TEST_F(Produtos, SaveRefusalsInTheirOrderKeepTheRowOpen) {
    Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, CODBARRA) VALUES (90, 'FEIJAO', '7891000315507')");
    Abre(-1, [&](TFrmCadProduto& f) {
        // Tries a save that must fail: the screen stays open, the row stays in insert state, and
        // the last message is returned. Old messages are dropped first so that a silent save
        // cannot pass for a refusal.
        const auto salva = [&] {
            messages.script.shown.clear();
            f.btnSalvar->click();
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.qryProdutos.State(), data::TDataSetState::dsInsert);
            return messages.script.shown.empty() ? QString() : messages.script.shown.back().text;
        };
        Digita(f.edtCodBarras, "7891000315507");
        EXPECT_EQ(salva(),
                  QStringLiteral("Já existe produto cadastrado com este CÓDIGO DE BARRAS!\r\n90-FEIJAO"));
        Digita(f.edtCodBarras, "");
        // An empty bar code typed on the screen would be replaced by a generated one, so the
        // column is cleared in the row itself. The stored product ends with "SEM GTIN" in its
        // place.
        f.qryProdutos.FieldByName("CODBARRA").Clear();
        Digita(f.edtDescricao, "FEIJAO");
        // A repeated description is a question, not a refusal; with "no" the save stops like the
        // others.
        messages.script.answers = {ui::TModalResult::mrNo};
        EXPECT_EQ(salva(),
                  QStringLiteral("Já existe produto cadastrado com esta DESCRIÇÃO!\r\nDeseja Continuar?"));
        // Emptied so that the repeated description is not asked about again. Its absence is
        // reported later, once CST and CFOP have passed.
        Digita(f.edtDescricao, "");
        Digita(f.edtCST, "961");
        EXPECT_EQ(salva(), QStringLiteral("CST ICMS inválido"));
        EXPECT_EQ(f.focusWidget(), f.edtCST);
        Digita(f.edtCST, "");
        Digita(f.edtCFOP, "510");
        EXPECT_EQ(salva(), QStringLiteral("CFOP Inválida!"));
        EXPECT_EQ(f.edtCST->text(), "041"); // an empty CST became "041" first
        Digita(f.edtCFOP, "5102");
        EXPECT_EQ(salva(), QStringLiteral("Digite DESCRIÇÃO!"));
        EXPECT_EQ(f.focusWidget(), f.edtDescricao);
        Digita(f.edtDescricao, "ARROZ");
        EXPECT_EQ(salva(), QStringLiteral("Digite o PREÇO DE VENDA!"));
        EXPECT_EQ(f.focusWidget(), f.edtPrVenda);
        Digita(f.edtPrVenda, "5");
        EXPECT_EQ(salva(), QStringLiteral("Digite a UNIDADE!"));
        f.qryProdutos.FieldByName("UNIDADE").SetAsString("UN");
        Digita(f.edtNCM, "1006");
        // Four digits are not a whole NCM; the eight typed next are accepted.
        EXPECT_EQ(salva(), QStringLiteral("NCM Inválido!"));
        Digita(f.edtNCM, "10063021");
        // Clicked directly, as the helper expects the screen to stay open.
        f.btnSalvar->click();
        EXPECT_FALSE(f.isVisible());
    });
    // The "041" put in for the empty CST is stored in both CST columns.
    EXPECT_EQ(
        Sql("SELECT CSTICMS || CST_EXTERNO || CODBARRA FROM PRODUTO WHERE DESCRICAO = 'ARROZ'").toString(),
        "041041SEM GTIN");
}

TEST_F(Produtos, TermPriceWithPriceTables) {
    Empresa("TABELA_PRECO", "S");
    Empresa("ACRESC_PRAZO", 10);
    Abre(-1, [&](TFrmCadProduto& f) {
        // Looks at the group's own flag, which does not depend on its parents being shown.
        EXPECT_FALSE(f.grpPrazo->isHidden());
        Minimo(f, "MILHO", "20");
        // The company's 10 percent is added to the sale price: 20 x 1.10 = 22. Minimo typed the
        // sale price alone.
        EXPECT_EQ(f.edtPrazo->text(), "22,00");
        Digita(f.edtPrazo, "");
        f.btnSalvar->click();
        EXPECT_EQ(Mensagens().last(), QStringLiteral("Digite o PREÇO DE VENDA A PRAZO!"));
        // The button works the term price out again after it was emptied, and the same save then
        // passes.
        f.btnPrazo->click();
        f.btnSalvar->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_DOUBLE_EQ(Sql("SELECT PR_VENDA_PRAZO FROM PRODUTO").toDouble(), 22);
}

// The variants must add up to the stock: 3 + 4 = 7 is refused against a stock of 8 and accepted
// once the stock is 7.
TEST_F(Produtos, GradeDifferentFromStockKeepsTheScreenOpen) {
    Empresa("BLOQUEAR_ESTOQUE_NEGATIVO", "S");
    Abre(-1, [&](TFrmCadProduto& f) {
        Minimo(f, "CAMISA", "50");
        Digita(f.edtEstoque, "8");
        f.chkGrade->click();
        // Asks whether the button would show if the screen did, whatever the state of the window
        // itself.
        EXPECT_TRUE(f.btnGrade->isVisibleTo(&f));
        f.btnGrade->click();
        EXPECT_EQ(f.pgcProduto->currentWidget(), f.tsGrade);
        for (const auto& [descricao, qtd] : {std::pair{"P", 3}, std::pair{"M", 4}}) {
            f.btnGradeIncluir->click();
            auto* m = f.grdGrade->model();
            // The button adds its row at the end of the grid.
            const int r = m->rowCount() - 1;
            for (int c = 0; c < m->columnCount(); ++c) {
                // The columns are found by their heading, so the test does not depend on their
                // order.
                const QString campo = m->headerData(c, Qt::Horizontal).toString();
                if (campo == "DESCRICAO") m->setData(m->index(r, c), descricao);
                if (campo == "QTD") m->setData(m->index(r, c), qtd);
            }
        }
        EXPECT_EQ(f.lblTotalGrade->text(), "7");
        f.btnSalvar->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(Mensagens().last(), QStringLiteral("Quantidade em Grade é Diferente de Estoque Atual!!"));
        Digita(f.edtEstoque, "7");
        f.btnSalvar->click();
        EXPECT_FALSE(f.isVisible());
    });
    // the variants typed under the provisional code belong to the stored product
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PRODUTO_GRADE G JOIN PRODUTO P ON P.CODIGO = G.FK_PRODUTO "
                  "WHERE P.DESCRICAO = 'CAMISA'")
                  .toInt(),
              2);
}

TEST_F(Produtos, LabelsAndFlyerReachTheQueues) {
    Empresa("ENCARTE", "S");
    Abre(-1, [&](TFrmCadProduto& f) {
        EXPECT_FALSE(f.btnEncarte->isHidden());
        Minimo(f, "SABAO", "3,5");
        // The quantity is asked in an input box; "x" is what the user types there.
        messages.script.inputs = {"x"};
        f.btnEtiquetas->click();
        EXPECT_EQ(Mensagens().last(), "Quantidade invalida, digite uma quantidade valida.");
        // The product is stored before the quantity is accepted, so it remains stored although the
        // answer was refused.
        EXPECT_EQ(f.qryProdutos.State(), data::TDataSetState::dsBrowse); // the labels stored the product
        EXPECT_EQ(dados->vCodProduto, 1);
        messages.script.inputs = {"3"};
        f.btnEtiquetas->click();
        EXPECT_EQ(Mensagens().last(), QStringLiteral("Etiquetas enviadas para fila de impressão!"));
        f.btnEncarte->click();
        f.btnCancelar->click();
    });
    // One row for each label asked for; the refused quantity added none.
    EXPECT_EQ(dados->cdsProduto.RecordCount(), 3);
    EXPECT_EQ(dados->cdsProduto.FieldByName("DESCRICAO").AsString(), "SABAO");
    EXPECT_DOUBLE_EQ(dados->cdsProduto.FieldByName("PR_VENDA").AsFloat(), 3.5);
    EXPECT_EQ(dados->cdsEncarte.RecordCount(), 1);
    EXPECT_EQ(dados->vCodProduto, 1); // closed after the labels had stored it: the value stays
}

TEST_F(Produtos, TaxSituationClickAppliesPresetsAndF2ExplainsTheCst) {
    // The presets of company 1 have a row for "I" and none for "T", which gives one click with an
    // effect and one without.
    Exec(
        "INSERT INTO PRODUTO_IMPOSTOS_PADRAO (EMPRESA, CODIGO, SIGLA, CFOP_DENTRO, CST_DENTRO, CSOSN_DENTRO, "
        "ALIQ_ICMS_P_DENTRO, CFOP_FORA, CST_FORA, CSOSN_FORA, ALIQ_ICMS_P_FORA, CSTIPI) VALUES "
        "(1, 3, 'I', '5102', '040', '103', 0, '6102', '040', '103', 0, '52')");
    Abre(-1, [&](TFrmCadProduto& f) {
        f.findChild<QRadioButton*>("rbSitT")->click(); // no preset row: nothing changes
        EXPECT_EQ(f.edtCST->text(), "060");
        f.findChild<QRadioButton*>("rbSitI")->click();
        EXPECT_EQ(f.edtCST->text(), "040");
        // A preset also fills columns beyond the CST, from the same row.
        EXPECT_EQ(f.qryProdutos.FieldByName("CSTIPI").AsString(), "52");
        EXPECT_EQ(f.qryProdutos.FieldByName("SITUACAO_TRIBUTARIA").AsString(), "I");
        // The flag is down again once the click has been dealt with.
        EXPECT_FALSE(f.sSitTribClicou);
        // The origins run from 0 to 8.
        EXPECT_EQ(f.cbOrigem->count(), 9);
        QTest::keyClick(f.edtCST, Qt::Key_F2);
        EXPECT_TRUE(registers::TFrmTabela::Instancia().isVisible());
        EXPECT_TRUE(registers::TFrmTabela::Instancia().Memo1->toPlainText().contains("8 - Nacional"));
        // The window is a single shared instance, so it is hidden here and not left open for what
        // follows.
        registers::TFrmTabela::Instancia().hide();
        // Esc in the composition grid does not ask to leave
        QTest::keyClick(f.grdComposicao, Qt::Key_Escape);
        EXPECT_TRUE(Mensagens().isEmpty());
        // The reply must be in place before the key is pressed, since the question is answered
        // within the key press. "No" keeps the screen, "yes" closes it.
        messages.script.answers = {ui::TModalResult::mrNo};
        QTest::keyClick(f.edtDescricao, Qt::Key_Escape);
        // Stops here when nothing was asked, because taking the last of an empty list is not
        // allowed.
        ASSERT_FALSE(Mensagens().isEmpty());
        EXPECT_EQ(Mensagens().last(), "Tem Certeza de que deseja sair da tela?");
        EXPECT_TRUE(f.isVisible());
        messages.script.answers = {ui::TModalResult::mrYes};
        QTest::keyClick(f.edtDescricao, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
}

TEST_F(Produtos, CompositionSerialsAndFlags) {
    Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, PR_VENDA) VALUES (40, 'PARAFUSO', 4)");
    Abre(-1, [&](TFrmCadProduto& f) {
        Minimo(f, "KIT", "30");
        Digita(f.edtNCM, "73181500");
        f.chkComposicao->click();
        EXPECT_TRUE(f.btnComposicao->isVisibleTo(&f));
        f.chkFabricado->setChecked(true);
        // Setting the box by code does not send the click signal in Qt, so it is sent by hand. It
        // is what unchecks the other box and changes the label.
        emit f.chkFabricado->clicked(true);
        EXPECT_FALSE(f.chkComposicao->isChecked());
        EXPECT_EQ(f.lblComposicao->text(), "Itens Produto");
        f.edtCompCodigo->setText("40");
        f.edtCompQtd->setText("2,5");
        f.btnCompIncluir->click();
        // The component's sale price times the quantity: 4 x 2.5 = 10.
        EXPECT_DOUBLE_EQ(f.qryComposicao.FieldByName("TOTAL").AsFloat(), 10.00);
        EXPECT_EQ(f.qryComposicao.FieldByName("DESCRICAO").AsString(), "PARAFUSO");
        f.chkSerial->click();
        messages.script.inputs = {"sn-001a"};
        f.btnSerialIncluir->click(); // stores the new product first
        // After being stored the product is opened again for editing, so the serial number has a
        // stored product to refer to and the screen can still be saved.
        EXPECT_EQ(f.qryProdutos.State(), data::TDataSetState::dsEdit);
        f.btnSalvar->click();
        EXPECT_FALSE(f.isVisible());
    });
    const int codigo = Sql("SELECT CODIGO FROM PRODUTO WHERE DESCRICAO = 'KIT'").toInt();
    // The serial number typed in small letters is stored in capitals.
    EXPECT_EQ(
        Sql("SELECT NUMERO_SERIE FROM PRODUTO_SERIAL WHERE ID_PRODUTO = :P", {{"P", codigo}}).toString(),
        "SN-001A");
    EXPECT_DOUBLE_EQ(
        Sql("SELECT TOTAL FROM PRODUTO_COMPOSICAO WHERE FK_PRODUTO = :P", {{"P", codigo}}).toDouble(), 10);
    // Made here, not a composition, with serial numbers: the two first flags exclude each other,
    // the third is independent.
    EXPECT_EQ(Sql("SELECT FABRICADO || COMPOSICAO || SERIAL FROM PRODUTO WHERE CODIGO = :P", {{"P", codigo}})
                  .toString(),
              "SNS");
}

TEST_F(Produtos, DefaultCostAtOpeningIsProposedAndACancelWritesNothing) {
    Empresa("CUSTO_PADRAO", 10);
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, UNIDADE, PR_CUSTO, PR_VENDA, NCM, CFOP, CSTICMS, "
         "MARGEM) VALUES (7, 1, 'OLEO', 'UN', 20, 30, '15079011', '5102', '000', 0)");
    // The row as one text, to compare before and after. A null column would make the whole text
    // null and the comparison worthless, so nulls are replaced, for the numbers by -1 to tell them
    // from a stored 0.
    const auto linha = [&] {
        return Sql("SELECT COALESCE(PERC_CUSTO, -1) || '|' || COALESCE(PR_CUSTO2, -1) || '|' || PR_VENDA || "
                   "'|' || "
                   "COALESCE(DATA_PRECO, '') FROM PRODUTO WHERE CODIGO = 7")
            .toString();
    };
    const QString antes = linha();
    Abre(
        7,
        [&](TFrmCadProduto& f) {
            EXPECT_EQ(f.edtPercCusto->text(), "10,00");
            // The company's default of 10 percent is put on the cost of 20: 20 x 1.10 = 22. These
            // are proposals on the screen until a save.
            EXPECT_EQ(f.edtPrCusto2->text(), "22,00");
            EXPECT_EQ(f.focusWidget(), f.edtPrCusto);
            f.btnCancelar->click();
        },
        [](TFrmCadProduto& f) { f.Tag = 1; });
    EXPECT_EQ(linha(), antes) << "opened and cancelled: the row as it was";

    // Nothing is typed this time, and the save stores the proposed cost. The Tag is not set here,
    // so the proposal does not depend on it.
    Abre(7, [&](TFrmCadProduto& f) { f.btnSalvar->click(); });
    EXPECT_EQ(Sql("SELECT PERC_CUSTO || '|' || PR_CUSTO2 FROM PRODUTO WHERE CODIGO = 7").toString(),
              "10.00|22.00")
        << Mensagens().join("|").toStdString();
}

TEST_F(Produtos, ScaleCodeButton) {
    // the scale settings belong to the settings schema; added here when it lacks them
    const bool temColuna = Sql("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                               "'VENDAS_PARAMETROS' AND RDB$FIELD_NAME = 'MODELO_BALANCA'")
                               .toInt() > 0;
    if (!temColuna)
        Exec("ALTER TABLE VENDAS_PARAMETROS ADD MODELO_BALANCA INTEGER, ADD PREFIXO_BALANCA VARCHAR(2)");
    // The prefix '2' begins the scale codes below.
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, MODELO_BALANCA, PREFIXO_BALANCA) VALUES (1, 2, '2')");
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, UNIDADE, PR_VENDA, NCM, CFOP) VALUES "
         "(987, 1, 'QUEIJO', 'UN', 30, '04069010', '5102')");
    Abre(987, [&](TFrmCadProduto& f) {
        f.btnBalanca->click();
        // The prefix followed by the product's code in six digits: 2 and 000987.
        EXPECT_EQ(f.edtBalanca->text(), "2000987");
        // Seven digits do not fit in the six left after the prefix, so a message appears. 57 fits
        // and becomes 2000057.
        Digita(f.edtBalanca, "9876543");
        EXPECT_TRUE(Mensagens().last().endsWith(QStringLiteral("Código superior a 6 caracteres.")));
        Digita(f.edtBalanca, "57");
        EXPECT_EQ(f.edtBalanca->text(), "2000057");
        f.btnSalvar->click();
    });
    // The product's column holds the whole scale code, not the prefix alone.
    EXPECT_EQ(Sql("SELECT PREFIXO_BALANCA FROM PRODUTO WHERE CODIGO = 987").toString(), "2000057");
}

TEST_F(Produtos, PictureIsAJpegOf128Pixels) {
    const QString jpg = db.Folder() + "/foto.jpg";
    QImage imagem(300, 200, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    ASSERT_TRUE(imagem.save(jpg, "JPG"));
    const QString png = db.Folder() + "/foto.png";
    // The same picture as the other file, so the format is what makes the difference between
    // refusal and acceptance.
    ASSERT_TRUE(imagem.save(png, "PNG"));
    Abre(-1, [&](TFrmCadProduto& f) {
        Minimo(f, "MACA", "2");
        EXPECT_EQ(test::MensagemDe([&] { f.CarregaFoto(png); }),
                  "* Somente imagens no formato .jpg ou .jpeg");
        f.CarregaFoto(jpg);
        f.btnSalvar->click();
    });
    QImage lida;
    // The format is named so that the stored bytes are read as a JPEG.
    ASSERT_TRUE(lida.loadFromData(Sql("SELECT FOTO FROM PRODUTO").toByteArray(), "JPG"));
    // A picture of 300 x 200 is stored as a square, whatever its proportions were.
    EXPECT_EQ(lida.size(), QSize(128, 128));
}

TEST_F(Produtos, DataModuleCostAndStockUpdates) {
    Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, MARGEM, QTD_ATUAL, SERVICO) VALUES (1, 'A', 0, 5, 'N')");
    Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, MARGEM, QTD_ATUAL, SERVICO) VALUES (2, 'B', 0, 5, 'S')");
    // The margin is worked out from the values passed: (15 - 10) / 10 is 50 percent. The 3 ends up
    // in the last purchase column.
    dados->AjustaPreco(1, 3, 10, 0, 15, 0, 0, false);
    EXPECT_EQ(
        Sql("SELECT PR_VENDA || '|' || MARGEM || '|' || ULT_COMPRA FROM PRODUTO WHERE CODIGO = 1").toString(),
        "15.00|50.0000|3");
    EXPECT_THROW(dados->AjustaPreco(2, 3, 0, 0, 15, 0, 0, false), Exception);
    // The amount is added with its sign: 5 - 8 = -3, and the stock may go below zero here. Product
    // 2 is marked as a service and keeps its 5.
    dados->AtualizaEstoque(-8, 1);
    dados->AtualizaEstoque(-8, 2);
    EXPECT_DOUBLE_EQ(Sql("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 1").toDouble(), -3);
    EXPECT_DOUBLE_EQ(Sql("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 2").toDouble(), 5);
}

} // namespace

namespace {

// The group is taken from the row that is current in the shared query when the register closes,
// not from a value the dialog returns.
TEST_F(Produtos, GroupRegisterButtonHandsBackItsCurrentRow) {
    Exec("INSERT INTO GRUPO (EMPRESA, CODIGO, DESCRICAO) VALUES (1, 2, 'BEBIDAS')");
    Abre(-1, [&](TFrmCadProduto& f) {
        // Shows that the register was opened; without it the checks inside the handler could be
        // skipped unnoticed.
        bool aberto = false;
        // The handler stands in for the user while the dialog is up. It returns 0, Qt's value for
        // a rejected dialog, and the group is still taken over.
        ui::SetModalHandler([&](QDialog& d) {
            aberto = true;
            EXPECT_FALSE(f.btnGrupo->isEnabled()); // its own button is off meanwhile
            d.show();
            core::Dados->qryGrupo.Locate("CODIGO", 2); // the user picks "BEBIDAS" on the list
            return 0;
        });
        f.btnGrupo->click();
        EXPECT_TRUE(aberto);
        EXPECT_TRUE(f.btnGrupo->isEnabled());
        EXPECT_EQ(f.qryProdutos.FieldByName("GRUPO").AsInteger(), 2);
        EXPECT_EQ(f.cbGrupo->currentText(), "BEBIDAS");
        // checking "Composição" unchecks "Fabricado"
        f.qryProdutos.FieldByName("FABRICADO").SetAsString("S");
        // The value was written into the row behind the controls, so they are loaded again before
        // the click, and "Fabricado" is checked when "Composição" is clicked.
        f.RecarregaCampos();
        f.chkComposicao->click();
        EXPECT_FALSE(f.chkFabricado->isChecked());
        EXPECT_EQ(f.qryProdutos.FieldByName("FABRICADO").AsString(), "N");
        f.btnCancelar->click();
    });
}

} // namespace

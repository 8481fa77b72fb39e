/*
 * Drives the quote screens against a temporary database: the quote editor, the quotes list, the
 * product search and its column chooser. The tests call the screens' own handlers or send them
 * keys, then compare what the widgets show with what SQL reads back. Modal windows are answered by
 * handlers that must be in dialogos before the call that opens them, and message boxes by
 * messages.script. SetUp adjusts the seeded products so that each search rule has something to
 * leave out, and Quote stores a ready quote for the tests that start from one.
 */
#include "OrdemTelaFixture.h"
#include "dados/Dados.h"

#include "core/ContextoAplicacao.h"
#include "dados/SessaoDados.h"
#include "nfe/screens/FrmEmail.h"
#include "orders/ServicoOrcamento.h"
#include "orders/screens/CadOrcamento.h"
#include "orders/screens/Orcamento.h"
#include "orders/screens/PesqProdOrc.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Os.h"
#include "registers/pessoas/screens/CadPessoa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace qelt;
using orders::TServicoOrcamento;
using ui::TModalResult;

class OrcamentoTelaTest : public OrdemTelaFixture {
protected:
    void SetUp() override {
        OrdemTelaFixture::SetUp();
        // The base SetUp grants user 1 the rights on screen 900 only; the quotes need their own
        // screen row and rights.
        Exec("INSERT INTO TELAS (CODIGO, TELA) VALUES (901, 'MnOrcamento')");
        Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, INCLUIR, EDITAR, EXCLUIR) VALUES (1, "
             "901, 'S', "
             "'S', 'S', 'S')");
        // References such as RF-4 differ from both codes and descriptions, so a test can tell
        // which column a search looked at.
        Exec("UPDATE PRODUTO SET REFERENCIA = 'RF-' || CODIGO");
        // Product 5 moves to another company and product 2 becomes inactive; the product search
        // has to leave out both.
        Exec("UPDATE PRODUTO SET EMPRESA = 2 WHERE CODIGO = 5");
        Exec("UPDATE PRODUTO SET ATIVO = 'N' WHERE CODIGO = 2");
    }
    // sendEvent delivers the key to the object directly and returns after it is handled, so
    // neither focus nor a running event loop is needed.
    static void Tecla(QObject* o, int tecla) {
        QKeyEvent ev(QEvent::KeyPress, tecla, Qt::NoModifier);
        QCoreApplication::sendEvent(o, &ev);
    }
    // A stored quote of customer 20 by seller 3 with `qtd` FILTRO at 20.00.
    int Quote(const QString& situacao, double qtd = 1) {
        TServicoOrcamento s(core::SessaoAtual());
        auto o = s.Novo();
        o["CLIENTE"] = "JOAO DA SILVA";
        o["FK_CLIENTE"] = 20;
        o["FKVENDEDOR"] = 3;
        o["SITUACAO"] = situacao;
        // The header is stored first because the item needs the number that Grava returns.
        const int orc = s.Grava(o);
        s.InsereItem(orc, 3, "FILTRO", qtd, 20, 0);
        return orc;
    }
    QString Situacao(int orc) {
        return Sql("SELECT SITUACAO FROM ORCAMENTO WHERE CODIGO = :C", {{"C", orc}}).toString();
    }
    // The search dialog picks the first product whose description holds the text.
    void EscolheNaPesquisa(const QString& texto) {
        // The text is captured by value since the handler runs later, when this method has already
        // returned. Returning p.result() passes on what the dialog itself decided, so the caller
        // sees a choice only if the dialog reported one.
        dialogos["frmPesqProdOrc"] = [texto](QDialog& d) {
            auto& p = static_cast<orders::TfrmPesqProdOrc&>(d);
            p.chkDescricao->setChecked(true);
            p.edtBusca->setText(texto);
            Tecla(p.edtBusca, Qt::Key_Return);
            return p.result();
        };
    }
};

// The keyboard road of the product box (a discount amount within the limit adds the item)
// and the grid's search, then save and finish.
TEST_F(OrcamentoTelaTest, QuoteSavedAndFinishedWithItemsFromBothRoads) {
    // Saving asks for a seller and this test picks none, so company 1 gets a row that names seller
    // 3.
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, VENDEDOR_PADRAO) VALUES (1, 3)");
    orders::TfrmCadOrcamento t(core::Contexto());
    t.AbreNovo();
    // The number proposed before anything is stored; the first item must later be written under
    // this same number.
    const int proposto = t.OrcamentoAtual().value("CODIGO").toInt();
    t.DBEdit27->setText("JOAO");
    t.DBEdit27Change("JOAO");
    EXPECT_FALSE(t.DBGridPessooa->isHidden());
    // Leaving the customer panel takes the match: the typed "JOAO" becomes the full name and
    // brings the document and the phone with it.
    t.pnPessoaExit();
    EXPECT_EQ(t.DBEdit27->text(), "JOAO DA SILVA");
    EXPECT_EQ(t.edtCNPJ->text(), "111.111.111-11");
    EXPECT_EQ(t.edtCelular->text(), "91999990000");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ORCAMENTO").toInt(), 0); // written with its first item

    t.edtBuscaProd->setText("999");
    t.edtBuscaProdEnter();
    EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8("Produto não encontrado!"));
    t.edtBuscaProd->setText("3");
    t.edtBuscaProdEnter();
    EXPECT_EQ(t.edtDescProd->text(), "FILTRO");
    EXPECT_EQ(t.edtVlUnitarioProd->text(), "20,00");
    EXPECT_EQ(t.edtQtdProd->text(), "1,00");
    // The handlers are called in the order in which the keyboard walks the box: quantity, discount
    // percent, discount amount. Once the amount has been left, the item is in the list.
    t.edtQtdProd->setText("2,00");
    t.edtQtdProdExit();
    t.edtDesPProdEnter();
    t.edtDesPProdExit();
    t.edtDesVProdEnter();
    // 4.00 off 2 x 20.00 is 10 percent, and the item keeps the amount, not the percentage.
    t.edtDesVProd->setText("4,00");
    t.edtDesVProdExit();
    ASSERT_EQ(t.Itens().size(), 1u);
    EXPECT_EQ(t.OrcamentoAtual().value("CODIGO").toInt(), proposto);
    EXPECT_DOUBLE_EQ(t.Itens()[0].value("DESCONTO").toDouble(), 4.0);
    EXPECT_TRUE(t.edtDescProd->text().isEmpty()); // the box is empty again

    EscolheNaPesquisa("PARAF");
    t.PesquisaNaGrade(1);
    ASSERT_EQ(t.Itens().size(), 2u);
    EXPECT_EQ(t.Itens()[1].value("FK_PRODUTO").toInt(), 1);
    EXPECT_DOUBLE_EQ(t.Itens()[1].value("PRECO").toDouble(), 100.0);
    // 2 x 20.00 - 4.00 = 36.00 for the FILTRO, plus one PARAFUSO at 100.00.
    EXPECT_EQ(t.lblTotal->text(), "136,00");

    t.btnSalvarClick();
    EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8("Orçamento Salvo com Sucesso!"));
    messages.script.answers = {TModalResult::mrYes, TModalResult::mrNo}; // finish, then stay
    t.btnFinalizarClick();
    EXPECT_EQ(Situacao(proposto), "F");
    EXPECT_EQ(Sql("SELECT CLIENTE FROM ORCAMENTO").toString(), "JOAO DA SILVA");
    EXPECT_DOUBLE_EQ(Sql("SELECT TOTAL FROM ORCAMENTO").toDouble(), 136.0);
    EXPECT_EQ(t.result(), 0); // No to "Deseja Sair da Tela?" keeps it open
}

// Typing in the customer box shows the matches inside it, by name or by the CPF/CNPJ typed with
// or without its punctuation; Enter takes the highlighted one and the quote saves with it.
TEST_F(OrcamentoTelaTest, CustomerIsFoundByNameOrDocumentAndTakenWithEnter) {
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, VENDEDOR_PADRAO) VALUES (1, 3)");
    orders::TfrmCadOrcamento t(core::Contexto());
    t.AbreNovo();
    t.show();
    QCoreApplication::processEvents();
    // The height of the closed box, taken after the pending events have run so that the layout is
    // settled. The growth checked in the loop is measured from here.
    const int fechada = t.pnPessoa->height();
    // The whole document without punctuation, a part of it with punctuation, four bare digits and
    // a lower-case name all have to lead to the same customer.
    for (const char* texto : {"11111111111", "111.111.1", "1111", "joao"}) {
        t.DBEdit27->clear();
        t.DBEdit27->setFocus();
        QTest::keyClicks(t.DBEdit27, QString::fromUtf8(texto));
        QCoreApplication::processEvents();
        ASSERT_FALSE(t.DBGridPessooa->isHidden()) << texto;
        ASSERT_GE(t.DBGridPessooa->rowCount(), 1) << texto;
        EXPECT_EQ(t.DBGridPessooa->item(0, 0)->text(), "JOAO DA SILVA") << texto;
        // the box grows to show the matches and the typed text
        EXPECT_GT(t.pnPessoa->height(), fechada + 100) << texto;
        EXPECT_GE(t.DBEdit27->height(), t.DBEdit27->sizeHint().height()) << texto;
    }
    // a double click on a match takes it and closes the results
    emit t.DBGridPessooa->cellDoubleClicked(0, 0);
    EXPECT_EQ(t.DBEdit27->text(), "JOAO DA SILVA");
    EXPECT_EQ(t.OrcamentoAtual().value("FK_CLIENTE").toInt(), 20);
    EXPECT_TRUE(t.DBGridPessooa->isHidden());
    t.DBEdit27->clear();
    QTest::keyClicks(t.DBEdit27, "joao");
    Tecla(t.DBEdit27, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(t.DBEdit27->text(), "JOAO DA SILVA");
    EXPECT_EQ(t.OrcamentoAtual().value("FK_CLIENTE").toInt(), 20);
    EXPECT_TRUE(t.DBGridPessooa->isHidden());
    // The quote is written with its first item, so one is added by walking through the box with
    // the offered quantity and no discount.
    t.edtBuscaProd->setText("3");
    t.edtBuscaProdEnter();
    t.edtQtdProdExit();
    t.edtDesPProdEnter();
    t.edtDesPProdExit();
    t.edtDesVProdEnter();
    t.edtDesVProdExit();
    t.btnSalvarClick();
    EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8("Orçamento Salvo com Sucesso!"));
    // Joining number and name lets one scalar query check that both columns were stored.
    EXPECT_EQ(Sql("SELECT FK_CLIENTE || ' ' || CLIENTE FROM ORCAMENTO").toString(), "20 JOAO DA SILVA");
}

// "F7 | Pessoas" registers a person and the quote takes them as its customer.
TEST_F(OrcamentoTelaTest, APersonRegisteredFromTheQuoteBecomesItsCustomer) {
    orders::TfrmCadOrcamento t(core::Contexto());
    t.AbreNovo();
    // The handler fills in the person register and saves by its own button, so d's result tells
    // the quote whether a person was stored. It has to be registered before F7 is sent, because
    // the key opens the dialog and returns only after the dialog has been dealt with.
    dialogos["frmCadPessoa"] = [](QDialog& d) {
        auto& cad = static_cast<registers::TfrmCadPessoa&>(d);
        cad.show();
        cad.edtNome->setText("NOVO CLIENTE");
        cad.edtFantasia->setText("NOVO");
        cad.cbPessoa->setCurrentIndex(0); // the first kind offered
        cad.cbCidade->setCurrentIndex(cad.cbCidade->findText(QString::fromUtf8("BELÉM - PA")));
        cad.btnSalvar->click();
        return cad.result();
    };
    QTest::keyClick(&t, Qt::Key_F7);
    // With no such person the query gives a null, which toInt turns into 0; the assertion below
    // then prints the messages shown so far, which can tell what was refused.
    const int novo = Sql("SELECT CODIGO FROM PESSOA WHERE RAZAO = 'NOVO CLIENTE'").toInt();
    ASSERT_GT(novo, 0) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(t.DBEdit27->text(), "NOVO CLIENTE");
    EXPECT_EQ(t.OrcamentoAtual().value("FK_CLIENTE").toInt(), novo);
}

TEST_F(OrcamentoTelaTest, RequiredFieldsAndARefusedDiscountAddNothing) {
    // The limit for the second half of the test, where 15 percent must be refused and exactly 10
    // percent accepted.
    Exec("UPDATE EMPRESA SET DESCONTO_MAXIMO = 10 WHERE CODIGO = 1");
    orders::TfrmCadOrcamento t(core::Contexto());
    t.AbreNovo();
    // Index -1 leaves the seller empty. Finishing complains about the missing items, while saving
    // asks for the seller first and for the customer once a seller is set; none of these refusals
    // writes a quote.
    t.cbVendedor->setCurrentIndex(-1);
    t.btnFinalizarClick();
    EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8("Informe os Itens do Orçamento!"));
    t.btnSalvarClick();
    EXPECT_EQ(messages.script.Texts().last(), "Informe o Vendedor!");
    t.cbVendedor->setCurrentIndex(0);
    t.btnSalvarClick();
    EXPECT_EQ(messages.script.Texts().last(), "Informe o Cliente!");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ORCAMENTO").toInt(), 0);

    dialogos["FrmSupervisor"] = [](QDialog&) { return 0; }; // no password
    // Product 1 costs 100.00, so with a quantity of 1 an amount in the discount box is also its
    // percentage: 15,00 means 15 percent.
    t.edtBuscaProd->setText("1");
    t.edtBuscaProdEnter();
    t.edtQtdProdExit();
    t.edtDesVProdEnter();
    t.edtDesVProd->setText("15,00");
    t.edtDesVProdExit();
    EXPECT_EQ(abertos, QStringList({"FrmSupervisor"}));
    EXPECT_TRUE(messages.script.Texts().contains(
        QString::fromUtf8("ATENÇÃO! Desconto maior que o máximo permitido!")));
    // A refused discount is taken back to zero in both boxes and adds no item. The product stays
    // in the box, which is why the next attempt can go straight to the discount amount.
    EXPECT_EQ(t.edtDesPProd->text(), "0,00");
    EXPECT_EQ(t.edtDesVProd->text(), "0,00");
    EXPECT_TRUE(t.Itens().empty());
    t.edtDesVProd->setText("10,00"); // 10 percent passes without asking
    t.edtDesVProdExit();
    EXPECT_EQ(t.Itens().size(), 1u);
    // Still the one prompt from the refused attempt: the limit itself is allowed without a
    // supervisor.
    EXPECT_EQ(abertos.size(), 1);
}

// The box finds by description (live list) and by reference; a product without price cannot
// be added; the product register stays closed to a user the menu does not show it to.
TEST_F(OrcamentoTelaTest, ProductBoxRoadsAndTheRegisterRight) {
    Exec("UPDATE PRODUTO SET PR_VENDA = 0 WHERE CODIGO = 4");
    orders::TfrmCadOrcamento t(core::Contexto());
    t.AbreNovo();
    t.cbTipoBuscaProd->setCurrentIndex(3); // "Descrição"
    // Setting the text is enough to fill the list; with this kind of search no Enter is needed.
    t.edtBuscaProd->setText("PARA");
    ASSERT_EQ(t.DBGridBuscaProd->rowCount(), 1);
    // The list has a height while it offers matches and folds to 0 once one is taken, as checked
    // further down.
    EXPECT_EQ(t.DBGridBuscaProd->height(), 57);
    t.DBGridBuscaProdEscolhe();
    EXPECT_EQ(t.edtDescProd->text(), "PARAFUSO");
    // one search box: the chosen name is a caption, not a second box to type in
    t.show();
    EXPECT_FALSE(t.edtDescProd->isVisibleTo(&t));
    EXPECT_EQ(t.lblProdutoEscolhido->text(), "PARAFUSO");
    EXPECT_EQ(t.edtVlUnitarioProd->text(), "100,00");
    EXPECT_EQ(t.DBGridBuscaProd->height(), 0);
    t.cbTipoBuscaProd->setCurrentIndex(2); // "Referência"
    t.edtBuscaProd->setText("RF-4");
    t.edtBuscaProdEnter();
    EXPECT_TRUE(t.edtDescProd->text().isEmpty()); // CAMISA has no price
    // The product without a price has left the box empty, and confirming an empty box adds
    // nothing.
    t.btnConfirmarProdClick();
    EXPECT_TRUE(t.Itens().empty());
    t.cbTipoBuscaProd->setCurrentIndex(0);
    t.edtBuscaProd->setText("3");
    t.edtBuscaProdEnter();
    // A quantity of zero is reported and replaced by 1,00, so the confirmation below adds one
    // unit.
    t.edtQtdProd->setText("0");
    t.edtQtdProdExit();
    EXPECT_EQ(t.edtQtdProd->text(), "1,00");
    EXPECT_EQ(messages.script.Texts().last(), "Valor Invalido!");
    t.btnConfirmarProdClick();
    ASSERT_EQ(t.Itens().size(), 1u);
    // An item confirmed by the button, without a visit to the discount boxes, carries a null
    // discount and not a zero.
    EXPECT_TRUE(t.Itens()[0].value("DESCONTO").isNull());
    // With both flags off the user may not open the register. The refusal is a message alone:
    // abertos has stayed empty through the whole test.
    core::Contexto().LiberaCadastros(false, false);
    t.DBGridEh1->setCurrentCell(0, 0);
    t.AbreProdutoAtual();
    EXPECT_EQ(messages.script.Texts().last(),
              QString::fromUtf8("Usuário não tem permissão para alterar os dados cadastrais do produto!"));
    EXPECT_TRUE(abertos.isEmpty());
}

// A new price is checked against the maximum discount and the item limits.
TEST_F(OrcamentoTelaTest, EditingAnItemPriceChecksLimitsAndTheMaximumDiscount) {
    Exec("UPDATE EMPRESA SET DESCONTO_MAXIMO = 10 WHERE CODIGO = 1");
    const int orc = Quote("A");
    orders::TfrmCadOrcamento t(core::Contexto());
    t.AbreOrcamento(orc, orders::TModoOrcamento::Alterar);
    t.DBGridEh1->setCurrentCell(0, 2);
    // A number over the item limit is turned down before the discount is looked at, so no
    // supervisor prompt is recorded for it.
    messages.script.inputs = {"1000000"};
    t.btnEditarValorProdutoClick();
    EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8("Falha: Valor maior que o permitido!"));
    dialogos["FrmSupervisor"] = [](QDialog&) { return 0; };
    // 17.00 is 15 percent below 20.00, over the limit of 10, so the supervisor is asked; the
    // handler answers 0 and the stored price stays at 20.00. The 18.00 tried next is exactly 10
    // percent less and passes.
    messages.script.inputs = {"abc", "17,00"}; // asked again until a number
    t.btnEditarValorProdutoClick();
    EXPECT_EQ(abertos, QStringList({"FrmSupervisor"}));
    EXPECT_DOUBLE_EQ(Sql("SELECT PRECO FROM ORCAMENTO_ITEM").toDouble(), 20.0);
    messages.script.inputs = {"18,00"};
    t.btnEditarValorProdutoClick();
    EXPECT_EQ(messages.script.Texts().last(), "Valor alterado! ");
    // The header's total follows the new price of its single item: 1 x 18.00.
    EXPECT_DOUBLE_EQ(Sql("SELECT TOTAL FROM ORCAMENTO").toDouble(), 18.0);
}

// An item added by bar code to a stored quote: the header is saved as shown and takes the new
// totals with the item, once each; the screen then shows what was stored.
TEST_F(OrcamentoTelaTest, AnItemByBarCodeWritesTheHeaderTwiceAndShowsItsTotals) {
    const int orc = Quote("A", 2); // 2 FILTRO at 20.00
    orders::TfrmCadOrcamento t(core::Contexto());
    t.AbreOrcamento(orc, orders::TModoOrcamento::Alterar);
    // the header's updates by every connection, from the server's own count
    const auto escritas = [this] {
        // Firebird's monitoring tables keep update counts per table at several levels. Statistics
        // group 1 is the level of the connections, so each update is counted once and not again
        // from another level. COALESCE gives 0 when no row matches yet.
        return Sql("SELECT COALESCE(SUM(S.MON$RECORD_UPDATES), 0) FROM MON$TABLE_STATS T JOIN "
                   "MON$RECORD_STATS S ON S.MON$STAT_ID = T.MON$RECORD_STAT_ID WHERE T.MON$STAT_GROUP = 1 "
                   "AND T.MON$TABLE_NAME = 'ORCAMENTO'")
            .toLongLong();
    };
    // Read after the quote has been stored and opened, so that the difference holds only the
    // updates made while the item is added.
    const qint64 antes = escritas();
    EscolheNaPesquisa("PARAF");
    t.PesquisaNaGrade(1);
    ASSERT_EQ(t.Itens().size(), 2u);
    EXPECT_EQ(escritas() - antes, 2);
    // 2 x 20.00 for the stored FILTRO plus 100.00 for the PARAFUSO gives 140.00. The same figure
    // is then expected in the stored total, in the record the screen holds and in its label.
    EXPECT_DOUBLE_EQ(Sql("SELECT SUBTOTAL FROM ORCAMENTO WHERE CODIGO = :C", {{"C", orc}}).toDouble(), 140.0);
    EXPECT_DOUBLE_EQ(Sql("SELECT TOTAL FROM ORCAMENTO WHERE CODIGO = :C", {{"C", orc}}).toDouble(), 140.0);
    EXPECT_DOUBLE_EQ(t.OrcamentoAtual().value("TOTAL").toDouble(), 140.0);
    EXPECT_EQ(t.lblTotal->text(), "140,00");
}

// Criteria and widths are kept in Position.ini when the dialog closes; the column choice
// hides a column at once and on the next opening.
TEST_F(OrcamentoTelaTest, ProductSearchKeepsCriteriaAndColumns) {
    // One query object serves both dialogs in turn. The first dialog lives in the inner block, so
    // it is gone before Position.ini is read and the second one is built.
    data::TQuery q(&core::Dados->Conexao);
    {
        orders::TfrmPesqProdOrc p(core::Contexto(), q, TServicoOrcamento::SqlBuscaAvancada());
        // SetUp starts the references with "RF-", so "F" also finds a product such as CAMISA,
        // whose description does not hold that letter.
        p.edtBusca->setText("F");
        EXPECT_EQ(p.DBGrid->rowCount(), 3); // active products of the company: not 2 (inactive) nor 5
        // The two keys switch search criteria. After both, neither the reference nor the
        // description is searched, so "3" and "FIL" find nothing; a second F3 brings the
        // description back and "FIL" finds FILTRO.
        Tecla(&p, Qt::Key_F2);
        Tecla(&p, Qt::Key_F3);
        p.edtBusca->setText("3");
        EXPECT_EQ(p.DBGrid->rowCount(), 0); // "3" is in a reference only
        p.edtBusca->setText("FIL");
        EXPECT_EQ(p.DBGrid->rowCount(), 0);
        // A key sent to the grid while it has no rows is answered with a message.
        Tecla(p.DBGrid, Qt::Key_A);
        EXPECT_EQ(messages.script.Texts().last(), "Nenhum registro encontrado!");
        Tecla(&p, Qt::Key_F3);
        EXPECT_EQ(p.DBGrid->rowCount(), 1);
        p.DBGrid->setColumnWidth(1, 300);
        // The chooser starts with column 7 ticked. The handler unticks it and saves by the
        // chooser's button, and the grid must hide the column as soon as PersonalizarGrid returns.
        dialogos["frmPersGridPesqProdOrc"] = [](QDialog& d) {
            auto& g = static_cast<orders::TfrmPersGridPesqProdOrc&>(d);
            EXPECT_TRUE(g.Colunas[7]->isChecked());
            g.Colunas[7]->setChecked(false);
            g.btnGravar->click();
            return 1;
        };
        p.PersonalizarGrid();
        EXPECT_TRUE(p.DBGrid->isColumnHidden(7));
        // Escape leaves the search without a choice, and the settings are still kept.
        Tecla(p.edtBusca, Qt::Key_Escape);
        EXPECT_FALSE(p.bSelecionado);
    }
    const platform::TIniFile ini(os::ProgramFolder() + "/Position.ini");
    // Each default passed here is the opposite of the expected value, or 0 for the width, so a
    // missing key fails the check instead of passing by its default.
    EXPECT_TRUE(ini.ReadBool("PesquisaProdutoOrcamento", "TfrmPesqProdOrc.chkDescricao", false));
    EXPECT_FALSE(ini.ReadBool("PesquisaProdutoOrcamento", "TfrmPesqProdOrc.chkReferencia", true));
    EXPECT_EQ(ini.ReadInteger("PesquisaProdutoOrcamento", "Width.Coluna01", 0), 300);
    // The column choices are kept under PesquisaProdOrcamento, a different section from the
    // PesquisaProdutoOrcamento that holds the criteria and widths. The two names are easy to mix
    // up, and changing either loses the settings already stored under it.
    EXPECT_FALSE(ini.ReadBool("PesquisaProdOrcamento", "TfrmPersGridPesqProdOrc.chkQtdAtual", true));
    orders::TfrmPesqProdOrc outra(core::Contexto(), q, TServicoOrcamento::SqlBuscaAvancada());
    EXPECT_TRUE(outra.chkDescricao->isChecked());
    EXPECT_TRUE(outra.DBGrid->isColumnHidden(7));
    EXPECT_EQ(outra.DBGrid->columnWidth(1), 300);
}

// Reopening a finished quote asks the supervisor of a user who is not one; an imported one
// opens at once; viewing cannot save.
TEST_F(OrcamentoTelaTest, ListReopensViewsAndCancels) {
    // The list shows them in this order, so row 0 is the finished quote, row 1 the imported one
    // and row 2 the cancelled one. The row numbers used below depend on it.
    const int finalizado = Quote("F"), importado = Quote("I"), cancelado = Quote("C");
    orders::TfrmOrcamento t(core::Contexto());
    t.show();
    ASSERT_EQ(t.DBGrid1->rowCount(), 3);
    // Three quotes of one FILTRO at 20.00 each; the cancelled one counts in this total too.
    EXPECT_EQ(t.lblTotal->text(), "60,00");
    int situacaoNaEntrada = 0;
    // The handler looks at the quote at the moment the editor opens, which shows that the list has
    // already set it back to "A" by then. It then saves, as a user would.
    dialogos["frmCadOrcamento"] = [&](QDialog& d) {
        auto& e = static_cast<orders::TfrmCadOrcamento&>(d);
        situacaoNaEntrada = e.OrcamentoAtual().value("SITUACAO").toString() == "A";
        e.btnSalvarClick();
        return 1;
    };
    dialogos["FrmSupervisor"] = [](QDialog&) { return 0; };
    t.DBGrid1->setCurrentCell(0, 0);
    t.cxAlterarClick(); // finished: question, then the supervisor refuses
    EXPECT_EQ(abertos, QStringList({"FrmSupervisor"}));
    EXPECT_EQ(Situacao(finalizado), "F");
    // This plays a supervisor who accepts: the context is marked as authorised before the prompt
    // closes with 1.
    dialogos["FrmSupervisor"] = [](QDialog&) {
        core::Contexto().Autoriza(true);
        return 1;
    };
    t.cxAlterarClick();
    EXPECT_EQ(Situacao(finalizado), "A");
    EXPECT_TRUE(situacaoNaEntrada);
    // Emptied so that the next comparison shows just what the imported quote opens: the editor,
    // with no supervisor prompt before it.
    abertos.clear();
    t.DBGrid1->setCurrentCell(1, 0);
    t.cxAlterarClick(); // imported: straight in
    EXPECT_EQ(abertos, QStringList({"frmCadOrcamento"}));
    EXPECT_EQ(Situacao(importado), "A");
    t.DBGrid1->setCurrentCell(2, 0);
    // A cancelled quote can be neither changed nor cancelled a second time; both attempts end in a
    // message and the status stays "C".
    t.cxAlterarClick();
    EXPECT_EQ(messages.script.Texts().last(),
              QString::fromUtf8("Orçamento Cancelado não pode ser Alterado!"));
    t.cxCancelarClick();
    EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8("Orçamento já está CANCELADO!"));
    EXPECT_EQ(Situacao(cancelado), "C");

    // A new handler for the same editor, now opened for viewing: saving, finishing and the panel
    // must all be disabled.
    dialogos["frmCadOrcamento"] = [](QDialog& d) {
        auto& e = static_cast<orders::TfrmCadOrcamento&>(d);
        EXPECT_FALSE(e.btnSalvar->isEnabled());
        EXPECT_FALSE(e.btnFinalizar->isEnabled());
        EXPECT_FALSE(e.Panel3->isEnabled());
        return 0;
    };
    t.DBGrid1->setCurrentCell(0, 0);
    t.cxViewClick();
    // Row 0 is still the current one after viewing. Its quote was reopened above, so it stands at
    // "A" and can be cancelled.
    t.cxCancelarClick();
    EXPECT_EQ(Situacao(finalizado), "C");
    EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8("Orçamento Cancelado Com Sucesso!"));
    t.TabSet1->setCurrentIndex(3); // "Cancelado"
    // The quote stored as cancelled at the start and the one cancelled just now.
    EXPECT_EQ(t.DBGrid1->rowCount(), 2);
}

TEST_F(OrcamentoTelaTest, ListPrintsMailsAndQueuesThePdf) {
    // Three FILTRO at 20.00, which gives the 60,00 looked for in the text file and in the PDF.
    const int orc = Quote("A", 3);
    // Stored in mixed case here, while the mail window must offer the address in lower case.
    Exec("UPDATE PESSOA SET EMAIL1 = 'Joao@Exemplo.com' WHERE CODIGO = 20");
    Exec("UPDATE ORCAMENTO SET NUMERO_WHATSAPP = '(91) 98888-7777' WHERE CODIGO = :C", {{"C", orc}});
    orders::TfrmOrcamento t(core::Contexto());
    t.show();
    t.Button2->click(); // "Bobina"
    QFile txt(os::ProgramFolder() + "/orcamento.txt");
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(txt.readAll());
    EXPECT_TRUE(texto.contains(QString::fromUtf8("<N><ce>*** ORÇAMENTO No. 0001 ***</CE></n>\r\n")));
    // The first 3 is the product and the second the quantity, followed by the price and 3 x 20.00.
    // The spaces are part of the check, since the columns are lined up with them.
    EXPECT_TRUE(texto.contains("<C> 3    FILTRO                      3    20,00     60,00 </C>\r\n"));

    dialogos["FrmEmail"] = [](QDialog& d) {
        auto& e = static_cast<nfe::TFrmEmail&>(d);
        EXPECT_EQ(e.edtEmail->text(), "joao@exemplo.com");
        EXPECT_EQ(e.EdtAssunto->text(), "ORCAMENTO N.1");
        EXPECT_EQ(e.edtMensagem->text(), "SEGUE EM ANEXO ORCAMENTO N.1");
        EXPECT_EQ(e.LstAnexo->count(), 1);
        return 0;
    };
    t.cxEmailClick();
    EXPECT_TRUE(abertos.contains("FrmEmail"));
    const QString pdf = os::ProgramFolder() + "/Temp/ORCAMENTO.PDF";
    QProcess p;
    // pdftotext has to be installed on the machine that runs the tests; the final "-" sends the
    // text to standard output, where it is read below.
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString lido = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(lido.contains(QString::fromUtf8("ORÇAMENTO")));
    EXPECT_TRUE(lido.contains("JOAO DA SILVA"));
    EXPECT_TRUE(lido.contains("60,00"));

    // The length is checked on the characters as typed: this text has 15, so it is refused
    // although it holds only 11 digits.
    messages.script.inputs = {"(91) 98888-7777"}; // typed with its punctuation: too long
    t.cxWhatsClick();
    EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8("Numero de Celular Inválido!"));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM MENSAGEM_ZAP").toInt(), 0);
    // No scripted input is left, so the number offered by the prompt is taken: the stored one
    // without its punctuation, 91988887777, with 11 characters.
    t.cxWhatsClick(); // the number offered, bare
    EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8("Solicatação enviada com sucesso!"));
    EXPECT_EQ(Sql("SELECT CAMINHO_ANEXO FROM MENSAGEM_ZAP").toString(),
              os::ProgramFolder() + "/Temp/ORCAMENTO1.pdf");
    EXPECT_TRUE(QFile::exists(os::ProgramFolder() + "/Temp/ORCAMENTO1.pdf"));
}

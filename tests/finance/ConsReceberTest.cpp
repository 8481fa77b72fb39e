/*
 * Exercises the receivables browser from the user's side: filtering, sorting, marking, settling,
 * reversing, deleting, rebuilding instalments, queueing charges and printing. Tests seed CRECEBER,
 * open the screen through Tela and then compare three places: the dataset shared through dados,
 * the screen's labels and the tables themselves. Changes made by SQL behind the screen need a
 * reload before the list shows them. Messages gather in one script for the whole test, so the
 * index used to read one depends on all that were raised before it. The closing test covers the
 * division of a sum into instalments without any screen.
 */
#include "FinancasFixture.h"
#include "dados/Dados.h"

#include "finance/Parcelas.h"
#include "finance/screens/BaixaTitulo.h"
#include "finance/screens/CRParcela.h"
#include "finance/screens/ConsReceber.h"
#include "registers/screens/ModeloLista.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>

using namespace qelt;

namespace {

// The five titles are chosen to tell filters and orders apart. Titles 1 to 4 belong to company 1
// and title 5 to company 2, so a 5 in any list means that the company filter was lost.
class ConsReceber : public FinancasFixture {
protected:
    void SetUp() override {
        FinancasFixture::SetUp();
        Exec("INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (50, 'MnContasReceber', 1, 0, "
             "'MnContasReceber', 'S')");
        Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, EXCLUIR, EDITAR, INCLUIR, VISIVEL) "
             "VALUES (1, 50, 'S', 'S', 'S', 'S', 'S')");
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, CLI) VALUES (7, 'MARIA', '111', 'S')");
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, CLI) VALUES (8, 'ANTONIO', '222', 'S')");
        hoje = QDate::currentDate();
        // code, customer, issue, due, value, received, discount, interest, situation, kind, company
        Titulo(1, 7, hoje.addDays(-40), hoje.addDays(-10), 100, 0, 5, 1, "A", "B");
        Titulo(2, 8, hoje.addDays(-5), hoje, 200, 50, 0, 3, "P", "T");
        Titulo(3, 7, hoje.addDays(-60), hoje.addDays(-30), 300, 300, 2, 0, "T", "C");
        Titulo(4, 8, hoje.addDays(-1), hoje.addDays(30), 400, 0, 9, 2, "A", "B");
        Titulo(5, 7, hoje, hoje.addDays(5), 999, 0, 0, 0, "A", "B", 2);
    }
    // Stores one title whose balance is value less receipts; discount and interest are written but
    // do not enter it. Title 2, with 200 and 50 received, therefore owes 150. The sale and plan
    // columns stay unset, so a test that needs them updates the row afterwards.
    void Titulo(int c, int cliente, const QDate& emissao, const QDate& venc, double valor, double recebido,
                double desconto, double juros, const char* situacao, const char* tipo, int empresa = 1) {
        Exec("INSERT INTO CRECEBER (CODIGO, DATA, FKCLIENTE, DOC, OBS, HISTORICO, DTVENCIMENTO, VALOR, "
             "VRECEBIDO, DESCONTO, JUROS, VL_RESTANTE, SITUACAO, TIPO, FKEMPRESA, FLAG) VALUES (:C, :D, :K, "
             "'X', 'O', 'H', :V, :VALOR, :R, :DE, :J, :S, :SIT, :T, :E, 'N')",
             {{"C", c},
              {"D", emissao},
              {"K", cliente},
              {"V", venc},
              {"VALOR", valor},
              {"R", recebido},
              {"DE", desconto},
              {"J", juros},
              {"S", valor - recebido},
              {"SIT", QString::fromLatin1(situacao)},
              {"T", QString::fromLatin1(tipo)},
              {"E", empresa}});
    }
    // Opens the screen and returns once its opening filters have settled, so callers can read rows
    // and totals at once. Rights, till mode and marks must be set before this call to count from
    // the start.
    finance::TfrmConsReceber* Tela() {
        auto* t =
            static_cast<finance::TfrmConsReceber*>(Abre(new finance::TfrmConsReceber(core::Contexto())));
        t->EsperaFiltro();
        t->EsperaFiltro();
        t->EsperaFiltro();
        return t;
    }
    // Gives the codes in the order listed, so a comparison checks the sorting as well as the
    // selection.
    QStringList Codigos() { return Coluna(dados->qryCR, "CODIGO"); }
    QDate hoje;
};

TEST_F(ConsReceber, OpensOnOpenTitlesOfTheCompanyByNumberWithTotals) {
    Exec("UPDATE CRECEBER SET FLAG = 'S' WHERE CODIGO = 3"); // received: counts only where listed
    auto* t = Tela();
    EXPECT_EQ(Codigos(), (QStringList{"1", "2", "4"}));
    EXPECT_EQ(t->lTotalMarcadoAtual->text(), "0,00");
    EXPECT_EQ(t->lTotalRecebido->text(), "50,00");
    // Open balances of titles 1, 2 and 4: 100 + 150 + 400. Title 2's receipt is the 50,00 above,
    // while the 300 of the settled title 3 is not listed and not counted.
    EXPECT_EQ(t->lTotalReceber->text(), "650,00");
    EXPECT_EQ(t->Modelo().Titulo(1), ">>Número");
    // "Modalidade" shows the title's kind, not its history text
    EXPECT_EQ(t->Modelo().Titulo(3), "Modalidade");
    EXPECT_EQ(Coluna(dados->qryCR, "MODALIDADE"), (QStringList{"BOLETO", "CARTEIRA", "BOLETO"}));
    // The value 0 stands for all customers, and the filter cases below use it the same way.
    EXPECT_EQ(t->cbCliente->currentData().toInt(), 0);
    EXPECT_EQ(t->cbCliente->itemText(0), " <todos os clientes>");
    // Boletos are offered on the open list, payment receipts are not.
    EXPECT_TRUE(t->btnBoleto->isVisibleTo(t));
    EXPECT_FALSE(t->btnComprovantes->isVisibleTo(t));
}

TEST_F(ConsReceber, FiltersBySituationKindCustomerAndPeriod) {
    auto* t = Tela();
    struct Caso {
        int situacao, tipo, cliente;
        bool periodo;
        int campo;
        QStringList esperado;
    };
    // Title 2 falls due today and title 4 on the period's last day; title 2 was also issued on its
    // first day. Both ends of the period are thus shown to be included.
    const Caso casos[] = {
        {1, 0, 0, false, 0, {"1"}}, // late: due today is not late
        {2, 0, 0, false, 0, {"3"}}, // received
        {3, 0, 0, false, 0, {"1", "2", "3", "4"}},
        {3, 2, 0, false, 0, {"3"}},      // cheques
        {0, 4, 0, false, 0, {"1", "4"}}, // boletos
        {3, 0, 7, false, 0, {"1", "3"}}, // one customer
        {3, 0, 0, true, 0, {"2", "4"}},  // due within the period
        {3, 0, 0, true, 1, {"2", "4"}},  // issued within it
    };
    t->maskInicio->setText(hoje.addDays(-5).toString("dd/MM/yyyy"));
    t->maskFim->setText(hoje.addDays(30).toString("dd/MM/yyyy"));
    // Each case sets all five controls, so nothing carries over from the one before. Recarrega
    // comes last, when the whole combination is in place.
    for (const Caso& c : casos) {
        t->TabSet1->setCurrentIndex(c.situacao);
        t->EsperaFiltro();
        t->TabSet2->setCurrentIndex(c.tipo);
        t->EsperaFiltro();
        t->cbCliente->setCurrentIndex(t->cbCliente->findData(c.cliente));
        t->ChkPeriodo->setChecked(c.periodo);
        t->cbFiltro->setCurrentIndex(c.campo);
        t->Recarrega();
        EXPECT_EQ(Codigos(), c.esperado) << c.situacao << c.tipo << c.cliente << c.periodo << c.campo;
    }
    // payments: only title 3 has a payment date
    Exec("UPDATE CRECEBER SET DATA_RECEBIMENTO = CURRENT_DATE WHERE CODIGO = 3");
    // The last case left the period ticked and all situations chosen, so this step only changes
    // which date is compared. The receipt date just written is today, inside the period.
    t->cbFiltro->setCurrentIndex(2);
    t->Recarrega();
    EXPECT_EQ(Codigos(), QStringList{"3"});
    // a period that is no date keeps the list shown
    t->maskFim->setText("31/02/2025");
    t->ChkPeriodo->setChecked(true);
    t->TabSet1->setCurrentIndex(3);
    t->EsperaFiltro();
    EXPECT_EQ(Codigos(), QStringList{"3"});
}

TEST_F(ConsReceber, TitleClicksSortAndFlipDirection) {
    auto* t = Tela();
    t->TabSet1->setCurrentIndex(3);
    t->EsperaFiltro();
    t->TituloClick(8); // discount: 0 (2), 2 (3), 5 (1), 9 (4)
    t->EsperaFiltro();
    EXPECT_EQ(Codigos(), (QStringList{"2", "3", "1", "4"}));
    EXPECT_EQ(t->Modelo().Titulo(8), ">>Desconto");
    // A second click on the same column reverses the order; a click on another one, as below,
    // starts ascending again and takes the ">>" with it.
    t->TituloClick(8);
    t->EsperaFiltro();
    EXPECT_EQ(Codigos(), (QStringList{"4", "1", "3", "2"}));
    t->TituloClick(9); // interest ascending again: 0 (3), 1 (1), 2 (4), 3 (2)
    t->EsperaFiltro();
    EXPECT_EQ(Codigos(), (QStringList{"3", "1", "4", "2"}));
    EXPECT_EQ(t->Modelo().Titulo(8), "Desconto");
    EXPECT_EQ(t->vOrdem, " ASC");
}

TEST_F(ConsReceber, SelectionLivesInTheRowsAndSumsTheBalances) {
    Exec("UPDATE CRECEBER SET VL_RESTANTE = 1000.25 WHERE CODIGO = 1");
    Exec("UPDATE CRECEBER SET VL_RESTANTE = 1500.25, FLAG = 'S', FK_USUARIO = 9 WHERE CODIGO = 4");
    // Situation P keeps title 2 in the open list although nothing is owed on it, which gives the
    // zero-balance row clicked below.
    Exec("UPDATE CRECEBER SET VL_RESTANTE = 0, SITUACAO = 'P' WHERE CODIGO = 2");
    auto* t = Tela();
    EXPECT_EQ(t->lTotalMarcadoAtual->text(), "1.500,25"); // marked on another terminal
    // The argument is the row in the list, not the code: rows 0, 1 and 2 hold titles 1, 2 and 4.
    t->CelulaClick(0);                                    // title 1
    EXPECT_EQ(t->lTotalMarcadoAtual->text(), "2.500,50");
    // Flag and user are joined into one value: marked, by user 1, the one the fixture gives its
    // rights to.
    EXPECT_EQ(Sql("SELECT FLAG || FK_USUARIO FROM CRECEBER WHERE CODIGO = 1").toString(), "S1");
    t->CelulaClick(1); // no balance: untouched
    EXPECT_EQ(Sql("SELECT FLAG FROM CRECEBER WHERE CODIGO = 2").toString(), "N");
    EXPECT_EQ(t->lTotalMarcadoAtual->text(), "2.500,50");
    t->CelulaClick(2); // another user's mark keeps its owner
    EXPECT_EQ(Sql("SELECT FLAG || FK_USUARIO FROM CRECEBER WHERE CODIGO = 4").toString(), "N9");
    // Clearing a mark that this user made also empties the user column, unlike the mark of user 9
    // above.
    t->CelulaClick(0);
    EXPECT_TRUE(Sql("SELECT FK_USUARIO FROM CRECEBER WHERE CODIGO = 1").isNull());
    EXPECT_EQ(t->lTotalMarcadoAtual->text(), "0,00");

    t->SelecionaTodos(true); // the list's rows only, balance or not
    // The inner query sorts by code so that the joined text has a fixed order. Title 3 is settled
    // and title 5 belongs to the other company, so neither is listed or marked.
    EXPECT_EQ(Sql("SELECT LIST(CODIGO || FLAG, ',') FROM (SELECT CODIGO, FLAG FROM CRECEBER ORDER BY CODIGO)")
                  .toString(),
              "1S,2S,3N,4S,5N");
    // 1000.25 + 0 + 1500.25: title 2 is marked as well but adds nothing.
    EXPECT_EQ(t->lTotalMarcadoAtual->text(), "2.500,50");
    t->SelecionaTodos(false);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER WHERE FLAG = 'S'").toInt(), 0);
    EXPECT_EQ(t->lTotalMarcadoAtual->text(), "0,00");

    // a mark made while the totals are on their way is in the total that ends up shown
    t->Filtrar();
    // The mark falls between the request and its answer; a total worked out before the click must
    // not replace the one that includes it.
    t->CelulaClick(0);
    t->EsperaFiltro();
    EXPECT_EQ(t->lTotalMarcadoAtual->text(), "1.000,25");
}

// The customer box opens the picker when the user enters it (click, F12, Tab from another box of
// the screen), never when the window takes the focus back and tabs to it: the screen opening or
// a dialog closed over it would open the picker over the screen itself.
TEST_F(ConsReceber, TheCustomerPickerOpensOnlyWhenTheUserEntersTheBox) {
    auto* t = Tela();
    QCoreApplication::processEvents(); // the opening focus is over
    int pickers = 0;
    // Takes the place of showing dialogs: it counts the customer picker by its window title and
    // returns 0 at once, so the test never blocks.
    ui::SetModalHandler([&](QDialog& d) {
        pickers += d.windowTitle() == "Consulta Cliente";
        return 0;
    });
    // Sends the focus event directly to the widget, so the outcome does not depend on which window
    // the desktop has active. Events are processed afterwards because the picker may be opened by
    // a queued call.
    const auto foco = [](QWidget* w, QEvent::Type tipo, Qt::FocusReason r) {
        QFocusEvent e(tipo, r);
        QCoreApplication::sendEvent(w, &e);
        QCoreApplication::processEvents();
    };
    // the window active again: the grid lost the focus to the other window, then the window tabs in
    foco(t->dbGrid1, QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    // The box sees the same Tab reason here as when the user tabs. Only the reason with which the
    // grid lost the focus before tells the two apart.
    foco(t->cbCliente, QEvent::FocusIn, Qt::TabFocusReason);
    EXPECT_EQ(pickers, 0);
    // the user tabbing from the grid, clicking, pressing F12
    foco(t->dbGrid1, QEvent::FocusOut, Qt::TabFocusReason);
    foco(t->cbCliente, QEvent::FocusIn, Qt::TabFocusReason);
    foco(t->cbCliente, QEvent::FocusIn, Qt::MouseFocusReason);
    foco(t->cbCliente, QEvent::FocusIn, Qt::ShortcutFocusReason);
    // One picker for each of the three ways in: Tab, mouse and shortcut.
    EXPECT_EQ(pickers, 3);
}

TEST_F(ConsReceber, TillModeAndRightsLimitTheCommands) {
    // Set before the screen opens, and cleared further down because dados is shared with the
    // screens opened next.
    dados->vLancamentoCaixa = true;
    auto* caixa = Tela();
    for (QPushButton* b : {caixa->btnNovo, caixa->btnEditar, caixa->btnImprimir, caixa->btnParcelas})
        EXPECT_FALSE(b->isVisibleTo(caixa)) << b->objectName().toStdString();
    caixa->Editar(); // does nothing, says nothing
    EXPECT_TRUE(messages.script.Texts().isEmpty());
    dados->vLancamentoCaixa = false;

    Direitos("MnContasReceber", false, false);
    auto* semDireito = Tela();
    EXPECT_FALSE(semDireito->btnNovo->isVisibleTo(semDireito));
    EXPECT_FALSE(semDireito->btnEditar->isVisibleTo(semDireito));
    EXPECT_FALSE(semDireito->btnParcelas->isVisibleTo(semDireito));
    // Without the right the command ends silently, so the script is still empty and the next
    // message has index 0.
    semDireito->Baixar();
    EXPECT_TRUE(messages.script.Texts().isEmpty());

    Direitos("MnContasReceber", true, true);
    auto* t = Tela();
    dados->qryCR.Locate("CODIGO", 2); // partly received
    t->Editar();
    EXPECT_EQ(messages.script.Texts().value(0),
              "Não é permitido alterar contas baixadas Parcialmente ou Totalmente!");
    // The received list holds only title 3, which makes it the current row for the settling
    // command.
    t->TabSet1->setCurrentIndex(2);
    t->EsperaFiltro();
    t->Baixar();
    EXPECT_EQ(messages.script.Texts().value(1), "Conta já baixada!");
}

TEST_F(ConsReceber, ReversalRemovesTheReceiptAndItsCashRowsAndRecomputesTheTitle) {
    // title 2: 200, two receipts of 30 and 20 from batches 4 and 5, each with its cash row
    const auto recebimento = [this](int c, double v, int lote) {
        Exec("INSERT INTO CRRECEBIMENTO (CODIGO, FKRECEBER, DATA, VALOR_PARCELA, JUROS, DESCONTO, "
             "VALOR_RECEBIDO, "
             "ID_SUBCAIXA) VALUES (:C, 2, CURRENT_DATE, :V, 0, 0, :V2, :L)",
             {{"C", c}, {"V", v}, {"V2", v}, {"L", lote}});
        Exec("INSERT INTO CAIXA (CODIGO, EMPRESA, EMISSAO, ENTRADA, SAIDA, FKRECEBER, TRANSFERENCIA) VALUES "
             "(:C, "
             "1, CURRENT_DATE, :V, 0, :C2, 0)",
             {{"C", c}, {"V", v}, {"C2", c}});
    };
    recebimento(11, 30, 4);
    recebimento(12, 20, 5);
    dados->vLancamentoCaixa = true;
    // In till mode a receipt can be reversed only from its own batch: receipt 12 has batch 5 and
    // passes, receipt 11 has batch 4 and is refused.
    dados->vidLote = 5;
    auto* t = Tela();
    dados->qryCR.Locate("CODIGO", 2);
    // Loads the receipts of the current title, so the title must be located first. The cursor then
    // stands on receipt 11, the first row.
    t->AbreRecebimentos();
    ASSERT_EQ(Coluna(t->qryRecebimentos, "CODIGO"), (QStringList{"11", "12"}));
    t->Estornar(); // receipt 11 came from another till batch
    EXPECT_EQ(messages.script.Texts().value(0), "Recebimento não foi feita por este caixa!");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRRECEBIMENTO").toInt(), 2);

    t->qryRecebimentos.Locate("CODIGO", 12);
    t->Estornar();
    // Index 2, because another message was raised between the refusal and this one.
    EXPECT_EQ(messages.script.Texts().value(2), "Estorno de título efetuado com sucesso!");
    EXPECT_EQ(Sql("SELECT LIST(CODIGO) FROM CRRECEBIMENTO").toString(), "11");
    EXPECT_EQ(Sql("SELECT LIST(CODIGO) FROM CAIXA WHERE FKRECEBER IS NOT NULL").toString(), "11");
    // Receipt 30 remains of 50, so the balance is 200 - 30 = 170. One receipt is left, so the
    // title stays partly received instead of opening again.
    EXPECT_EQ(Sql("SELECT VRECEBIDO || '/' || VL_RESTANTE || '/' || SITUACAO FROM CRECEBER WHERE CODIGO = 2")
                  .toString(),
              "30.00/170.00/P");
}

TEST_F(ConsReceber, DeleteGuardsAndTheBatchOfOneMarkedTitle) {
    dados->eSupervisor = true;
    Exec("UPDATE CRECEBER SET FK_VENDA = 1 WHERE CODIGO = 4"); // code 1 is a sale too
    auto* t = Tela();
    dados->qryCR.Locate("CODIGO", 4);
    // Three deletions follow, each stopping at a different point: a title made by a sale, a title
    // with a receipt, and a free one that is confirmed and removed.
    Tecla(t->dbGrid1, Qt::Key_Delete);
    dados->qryCR.Locate("CODIGO", 2);
    Exec("INSERT INTO CRRECEBIMENTO (CODIGO, FKRECEBER, VALOR_RECEBIDO) VALUES (1, 2, 50)");
    Tecla(t->dbGrid1, Qt::Key_Delete);
    dados->qryCR.Locate("CODIGO", 1);
    Tecla(t->dbGrid1, Qt::Key_Delete);
    EXPECT_EQ(
        messages.script.Texts().mid(0, 3),
        (QStringList{"Lançamento do Contas a Receber foi feito pela Venda!\nNão pode ser excluido por aqui!",
                     "Não é possivel excluir conta baixada!", "Tem certeza que deseja excluir Lançamento?"}));
    EXPECT_EQ(Codigos(), (QStringList{"2", "4"}));

    // one marked title of the customer is settled alone, whatever row is current
    t->BaixaLote();
    EXPECT_EQ(messages.script.Texts().value(3), "Selecione o Cliente!");
    t->PresetCliente(8);
    t->EsperaFiltro();
    t->Recarrega();
    Exec("UPDATE CRECEBER SET FLAG = 'S' WHERE CODIGO = 4");
    // The cursor is put on the unmarked title 2, so using the current row would show its balance
    // of 150,00 instead of 400,00.
    dados->qryCR.Locate("CODIGO", 2);
    QStringList abertos;
    // Notes the real class of each dialog and, for those derived from TfrmBaixaTitulo, the balance
    // shown. Returning 0 closes the dialog without settling anything.
    ui::SetModalHandler([&](QDialog& d) {
        abertos << d.metaObject()->className();
        if (auto* b = qobject_cast<finance::TfrmBaixaTitulo*>(&d)) abertos << b->edtSaldo->text();
        return 0;
    });
    t->BaixaLote();
    EXPECT_EQ(abertos, (QStringList{"qelt::finance::TfrmBaixaReceber", "400,00"}));
    // The mark is gone even though the dialog ended without a settlement.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER WHERE FLAG = 'S'").toInt(), 0);
    // With two marked titles the command must choose the batch dialog instead of the single one.
    Exec("UPDATE CRECEBER SET FLAG = 'S' WHERE CODIGO IN (2, 4)");
    abertos.clear();
    t->BaixaLote();
    EXPECT_EQ(abertos.value(0), "qelt::finance::TfrmBaixaReceberLote");
}

TEST_F(ConsReceber, ATitlesSalePlanIsMadeAgainFromTheList) {
    // titles 1 and 4: sale 50's plan of two instalments, 500.00 in all
    Exec("UPDATE CRECEBER SET FK_VENDA = 50, CARTAO = 'F', FPG_VENDA = 5, FKCLIENTE = 8 WHERE CODIGO IN (1, "
         "4)");
    auto* t = Tela();
    dados->qryCR.Locate("CODIGO", 2);
    // Title 2 has neither a sale nor a plan, so the command must explain itself and change
    // nothing.
    t->btnParcelas->click();
    EXPECT_EQ(
        messages.script.Texts().last(),
        QString::fromUtf8("O título 2 não faz parte de um plano de parcelas (de uma venda ou lançado aqui em "
                          "parcelas): não há plano a refazer."));

    // a plan typed here (title 6, 60.00 in one) made again in 2 from the date typed: 30.00 each
    Titulo(6, 7, hoje, hoje.addDays(10), 60, 0, 0, 0, "A", "T");
    // The title carries its plan's number in FK_PLANO, which is what makes it part of a plan typed
    // here rather than of a sale.
    Exec("UPDATE CRECEBER SET FK_PLANO = 6 WHERE CODIGO = 6");
    t->Recarrega();
    t->EsperaFiltro();
    dados->qryCR.Locate("CODIGO", 6);
    const QDate primeiro(2030, 1, 31);
    // The two questions are answered in this order: number of instalments, then first due date.
    messages.script.inputs = {"2", primeiro.toString("dd/MM/yyyy")};
    t->btnParcelas->click();
    EXPECT_EQ(
        Sql("SELECT LIST(DTVENCIMENTO || '=' || VALOR, ' ') FROM (SELECT * FROM CRECEBER WHERE FKCLIENTE = 7 "
            "AND FK_PLANO = (SELECT MAX(FK_PLANO) FROM CRECEBER) ORDER BY DTVENCIMENTO)")
            .toString(),
        "2030-01-31=30.00 2030-02-28=30.00"); // monthly, the short month's last day
    // The old 60.00 title must be replaced by the new ones, not kept beside them.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER WHERE FKCLIENTE = 7 AND VALOR = 60").toInt(), 0);

    QStringList vistos;
    // Plays the user in the instalment dialog: records the total and count it proposes, asks for 3
    // and generates. Other dialogs are dismissed.
    ui::SetModalHandler([&](QDialog& d) {
        auto* f = qobject_cast<finance::TfrmCRParcela*>(&d);
        if (!f) return 0;
        vistos << f->edtTotal->text() << f->edtParcela->text();
        f->edtParcela->setText("3");
        f->Gerar();
        return 0;
    });
    dados->qryCR.Locate("CODIGO", 4);
    t->btnParcelas->click();
    // The proposal gathers the whole sale, whichever title is current: 100 + 400 in 2 titles.
    EXPECT_EQ(vistos, (QStringList{"500,00", "2"}));
    EXPECT_EQ(
        Sql("SELECT LIST(VALOR, ' ') FROM (SELECT VALOR FROM CRECEBER WHERE FK_VENDA = 50 ORDER BY DOC)")
            .toString(),
        "166.68 166.66 166.66");
    // The new titles must keep the sale, the customer and the payment form of those they replace.
    EXPECT_EQ(
        Sql("SELECT COUNT(*) FROM CRECEBER WHERE FK_VENDA = 50 AND FKCLIENTE = 8 AND FPG_VENDA = 5").toInt(),
        3);
}

TEST_F(ConsReceber, ChargeMessagesQueueOneRowPerCustomerOfTheCompany) {
    Exec("UPDATE PESSOA SET WHATSAPP = '91988887777', FANTASIA = 'MARIA' WHERE CODIGO = 7");
    Exec("UPDATE PESSOA SET WHATSAPP = '123' WHERE CODIGO = 8");
    Exec("UPDATE EMPRESA SET MENSAGEM_COBRANCA = 'Prezado cliente' WHERE CODIGO = 1");
    // The company's row is opened again so that the charge text just written is the one in use.
    ReabreEmpresa();
    Titulo(6, 7, hoje.addDays(-9), hoje.addDays(-2), 2500.75, 0, 0, 0, "A", "B");
    Titulo(7, 7, hoje.addDays(-9), hoje.addDays(-5), 10, 0, 0, 0, "A", "B", 2); // other company
    auto* t = Tela();
    // The late list of company 1 holds titles 1 and 6, both of customer 7.
    t->TabSet1->setCurrentIndex(1);
    t->EsperaFiltro();
    Tecla(t->dbGrid1, Qt::Key_F10);
    EXPECT_EQ(messages.script.Texts().value(0), "Selecione as parcelas!");
    // Marks every title, those outside the list too, so the single queued row shows that a mark
    // alone is not enough.
    Exec("UPDATE CRECEBER SET FLAG = 'S'");
    Tecla(t->dbGrid1, Qt::Key_F10);
    EXPECT_EQ(messages.script.Texts().value(1), "Contas enviadas para lista de cobrança!");
    data::TQuery q(conn.get());
    q.SetSQL("SELECT FONE, NOME, ORIGEM, MENSAGEM, MENSAGEM_PADRAO FROM MENSAGEM_ZAP");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    // The stored number has no country code; 55 is put before it and the chat suffix after it.
    EXPECT_EQ(q.Fields(0).AsString(), "5591988887777@c.us");
    EXPECT_EQ(q.Fields(1).AsString(), "MARIA");
    EXPECT_EQ(q.Fields(2).AsString(), "PARCELAS EM ATRASO");
    // One line per title, earliest due date first. Between the titles stands a backslash followed
    // by the letter n, two characters, while the text ends in real line breaks.
    EXPECT_EQ(q.Fields(3).AsString(), hoje.addDays(-10).toString("dd/MM/yyyy") + "  R$ 100,00\\n" +
                                          hoje.addDays(-2).toString("dd/MM/yyyy") + "  R$ 2.500,75\r\n\r\n");
    EXPECT_EQ(q.Fields(4).AsString(), "Prezado cliente");
}

TEST_F(ConsReceber, ListPrintsTheFilteredTitlesWithTheirTotals) {
    auto* t = Tela();
    t->TabSet1->setCurrentIndex(3);
    t->EsperaFiltro();
    // The report must cover what the list shows, so the tab is set and its filter finished before
    // F4 is sent.
    const QString texto = ImprimePdf([&] { Tecla(t->dbGrid1, Qt::Key_F4); });
    EXPECT_TRUE(texto.contains("RELATÓRIO - CONTAS À RECEBER")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("SITUAÇÃO:Todos | ORDENADO: Número"));
    // Each customer has two of the four titles, so each name must be printed once per title.
    for (const char* nome : {"MARIA", "ANTONIO"})
        EXPECT_EQ(texto.count(QLatin1String(nome)), 2) << nome;
    // 100 + 200 + 300 + 400; the 999 of the other company's title would raise it to 1.999,00.
    EXPECT_TRUE(texto.contains("1.000,00")); // the whole company's value
    EXPECT_TRUE(texto.contains("Títulos: 4"));
}

// Amounts are whole cents, so the parts add up to the original sum. 10000 in 3 gives 3333 each
// with 1 left over for the first part; 2 in 3 gives zero each and leaves both cents there. Zero
// parts give an empty list instead of a division by zero.
TEST(Parcelas, RemainderGoesOnTheFirst) {
    using V = QVector<qint64>;
    EXPECT_EQ(finance::DivideParcelas(10000, 3), (V{3334, 3333, 3333}));
    EXPECT_EQ(finance::DivideParcelas(10001, 2), (V{5001, 5000}));
    EXPECT_EQ(finance::DivideParcelas(2, 3), (V{2, 0, 0}));
    EXPECT_EQ(finance::DivideParcelas(500, 1), V{500});
    EXPECT_TRUE(finance::DivideParcelas(500, 0).isEmpty());
}

} // namespace

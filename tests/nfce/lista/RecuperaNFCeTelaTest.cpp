// The NFC-e list's repairs offscreen against the loopback authority: recovering lost
// authorisations (one or all, with the fiscal stock), the rewrite from the stored XML, the
// change correction and the recording of a voided range.
#include "NFCeReparoFixture.h"

#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

using namespace qelt;

namespace {

class RecuperaNFCeTela : public NFCeReparoFixture {};

TEST_F(RecuperaNFCeTela, NoRecoversTheSelectedNoteOnlyAndYesMovesStockOnlyForNotesNotAuthorisedBefore) {
    // Two offline notes and one already authorised, so the final count of stock can tell them
    // apart.
    Nota(1, 50, "O");
    Nota(2, 51, "O");
    Nota(3, 52, "T");
    auto t = Abre(4); // offline notes, newest first: 51, 50
    EXPECT_EQ(t->btnRecuperar->text(), "F4\r\nRecuperar");

    // The answer is queued before the key because the question is asked while F4 is handled. No
    // limits the run to the current row, the newest note 51, which is code 2: "OOT" becomes "OTT".
    messages.script.answers = {ui::TModalResult::mrNo};
    Tecla(*t, Qt::Key_F4);
    EXPECT_EQ(messages.script.shown.at(0).text, "Deseja Recuperar Todos?");
    EXPECT_EQ(messages.script.shown.at(0).caption, "Confirmação");
    EXPECT_EQ(Situacoes(), "OTT");
    EXPECT_EQ(Sql("SELECT CHAVE || '|' || PROTOCOLO FROM NFCE_MASTER WHERE CODIGO = 2").toString(),
              chaves[2] + "|135260000000077");
    // The single recovery leaves the stock at 100 although the note sold 2 units.
    EXPECT_EQ(Fiscal(), 100);
    EXPECT_TRUE(t->btnRecuperar->isEnabled());

    // the refreshed list holds note 50 alone: Yes recovers it and takes its items out
    messages.script.answers = {ui::TModalResult::mrYes};
    Tecla(*t, Qt::Key_F4);
    EXPECT_EQ(Situacoes(), "TTT");
    // 100 less the 2 units of note 50. Note 51 was authorised by the first run and is not counted
    // here.
    EXPECT_EQ(Fiscal(), 98);

    // every note of the authorised tab asked again: none of them moves the stock a second time
    t->TabSet1->setCurrentIndex(0);
    t->AguardaBuscas();
    t->DBGrid1->selectRow(0);
    messages.script.answers = {ui::TModalResult::mrYes};
    Tecla(*t, Qt::Key_F4);
    EXPECT_EQ(Fiscal(), 98);
    // One query for the single recovery, one for the note left offline and three for the
    // authorised tab: 1 + 1 + 3 = 5.
    EXPECT_EQ(aut.Pedidos("nfeConsultaNF").size(), 5);
}

TEST_F(RecuperaNFCeTela, AnAnswerOtherThanAuthorisedStopsTheRunAndShowsItsStatus) {
    Nota(1, 50, "O");
    Nota(2, 51, "O");
    // Read by the scripted answer when the query arrives, so it holds for both notes.
    cStat = 217;
    auto t = Abre(4);
    messages.script.answers = {ui::TModalResult::mrYes};
    t->btnRecuperarClick();
    EXPECT_EQ(messages.script.Texts().last(), "Status:\r217-Rejeição");
    // Two notes were listed and Yes asked for both, but the first refusal ends the run, so the
    // second is never queried.
    EXPECT_EQ(aut.Pedidos("nfeConsultaNF").size(), 1);
    EXPECT_EQ(Situacoes(), "OO-");
    EXPECT_EQ(Fiscal(), 100);
    // The button has to come back after a stopped run too, or the user could not try again.
    EXPECT_TRUE(t->btnRecuperar->isEnabled());
}

TEST_F(RecuperaNFCeTela, WithoutTheEditRightRecoveryIsHiddenAndF4DoesNothing) {
    Exec("UPDATE PEMISSOES SET EDITAR = 'N'");
    Nota(1, 50, "O");
    auto t = Abre(4);
    EXPECT_TRUE(t->btnRecuperar->isHidden());
    // The key goes to the grid, so hiding the button would not stop it by itself. The empty
    // message list shows that not even the question came up.
    Tecla(*t, Qt::Key_F4);
    EXPECT_TRUE(messages.script.Texts().isEmpty());
    EXPECT_TRUE(aut.Pedidos("nfeConsultaNF").isEmpty());
}

TEST_F(RecuperaNFCeTela, RecuperarNFCeRewritesTheNotesLinesFromItsXml) {
    Nota(1, 50, "G", 99);
    // The stored line now disagrees with the XML and a second line is added below, so the rewrite
    // has to correct one line and drop the other: back to one line, quantity 2, total 21.
    Exec("UPDATE NFCE_DETALHE SET QTD = 7, VALOR_ITEM = 5 WHERE FKVENDA = 1");
    Exec("INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, VALOR_ITEM) VALUES (9, 1, 2, 1, "
         "1, 3)");
    auto t = Abre(3);
    ASSERT_NE(t->Button2, nullptr);
    // The button is located through its parent page, which ties it to the items tab and not to a
    // position.
    EXPECT_EQ(t->PageControl->tabText(t->PageControl->indexOf(t->Button2->parentWidget())), "Itens");
    t->Button2->click();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_DETALHE WHERE FKVENDA = 1").toInt(), 1);
    EXPECT_EQ(Sql("SELECT SUM(QTD) FROM NFCE_DETALHE WHERE FKVENDA = 1").toDouble(), 2);
    EXPECT_EQ(Sql("SELECT SUM(TOTAL) FROM NFCE_DETALHE WHERE FKVENDA = 1").toDouble(), 21);
    EXPECT_EQ(Sql("SELECT TOTAL FROM NFCE_MASTER WHERE CODIGO = 1").toDouble(), 21);
    EXPECT_TRUE(messages.script.Texts().isEmpty()) << messages.script.Texts().join('|').toStdString();
}

TEST_F(RecuperaNFCeTela, CorrigirTrocoCountsTheDiscountAndTheSurcharge) {
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, VALOR) VALUES (1, 70, 30)");
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, VALOR) VALUES (2, 70, 20)");
    Nota(1, 50, "T");
    // The payments of sale 70 add up to 30 + 20 = 50 and the note is worth 50 - 8 + 3 = 45, so the
    // change must become 5. Leaving out the discount would give -3, leaving out the surcharge 8.
    Exec("UPDATE NFCE_MASTER SET FK_VENDA = 70, SUBTOTAL = 50, DESCONTO = 8, OUTROS = 3, TOTAL = 45, TROCO = "
         "0 "
         "WHERE CODIGO = 1");
    Nota(2, 51, "T");
    Exec("UPDATE NFCE_MASTER SET FK_VENDA = 71, TROCO = 4 WHERE CODIGO = 2"); // no payment lines
    auto t = Abre(0);
    t->TituloClicado(1); // number ascending: 50 first
    t->AguardaBuscas();
    t->DBGrid1->selectRow(0);
    // The correction must stay the first entry of the popup menu; the trigger below runs it as the
    // user would.
    ASSERT_EQ(t->PopupMenu1->actions().value(0), t->Corrige_troco);
    t->Corrige_troco->trigger();
    EXPECT_EQ(Sql("SELECT TROCO FROM NFCE_MASTER WHERE CODIGO = 1").toDouble(), 5);
    EXPECT_EQ(messages.script.Texts().last(), "Comando executado com sucesso!");
    t->DBGrid1->selectRow(1);
    t->Corrige_trocoClick();
    // Without payments the stored 4 is cleared to 0; a plain subtraction would give a negative
    // change.
    EXPECT_EQ(Sql("SELECT TROCO FROM NFCE_MASTER WHERE CODIGO = 2").toDouble(), 0);
}

TEST_F(RecuperaNFCeTela, AVoidedRangeRecordsEachNumberOfTheSeriesAndSparesNotesTheAuthorityHolds) {
    Nota(1, 101, "O");
    Nota(2, 102, "T");
    Exec("INSERT INTO NFCE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO) VALUES (3, 1, '2', 103, 'G')");
    auto t = Abre(0);
    // Both ends count, so the range meets an offline note (101), an authorised one (102) and a
    // number with no row in series 1 (103).
    t->GravaInutilizacao("1", 101, 103);
    EXPECT_EQ(Sql("SELECT SITUACAO || '|' || CHAVE FROM NFCE_MASTER WHERE CODIGO = 1").toString(),
              QStringLiteral("I|CHAVE NÃO GERADA"));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_DETALHE WHERE FKVENDA = 1").toInt(), 0);
    EXPECT_EQ(Sql("SELECT SITUACAO || '|' || CHAVE FROM NFCE_MASTER WHERE CODIGO = 2").toString(),
              "T|" + chaves[2]);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_DETALHE WHERE FKVENDA = 2").toInt(), 1);
    // 103 of series 1 did not exist; the note 103 of series 2 is another one
    EXPECT_EQ(
        Sql("SELECT SITUACAO || MODELO || CHAVE || FKEMPRESA || ID_EMITENTE || TOTAL || DATA_EMISSAO FROM "
            "NFCE_MASTER WHERE SERIE = '1' AND NUMERO = 103")
            .toString(),
        "I65CHAVE NÃO GERADA110.00" + QDate::currentDate().toString("yyyy-MM-dd"));
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO = 3").toString(), "G");
    // A range whose start lies after its end writes nothing: the three notes inserted here and the
    // created 103 still make 4 rows.
    t->GravaInutilizacao("1", 110, 109);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_MASTER").toInt(), 4);
    // Equal ends are a range of one number.
    t->GravaInutilizacao("1", 110, 110);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_MASTER WHERE NUMERO = 110").toInt(), 1);
}

} // namespace

/*
 * Runs the till-closing screens from key press to printout and checks what they leave in the
 * database, in the messages and in the printed PDF. Each case starts from the shift built in
 * SetUp, installs a callback in `ao` that plays the cashier inside whatever dialog opens, and then
 * presses a key or calls a screen function. `messages.script` supplies the answers to questions
 * and records the texts shown. Since one callback receives differing dialogs, it casts to the type
 * it wants and returns 0 for the rest. The assertions after the key press read the till's
 * SITUACAO, the RESUMO_CAIXA and CAIXA rows and the PDF text.
 */
#include "VendaTelaFixture.h"
#include "core/Direitos.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "pos/caixa/HistoricosCaixa.h"
#include "pos/caixa/ServicoCaixaPDV.h"
#include "pos/caixa/screens/FrmParResumoCaixa.h"
#include "pos/caixa/screens/FrmResumoCaixa.h"
#include "pos/caixa/screens/FrmResumoCaixaOld.h"
#include "pos/venda/screens/FrmPDV.h"
#include "support/Paths.h"

#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace qelt;

namespace {

// The example shift on till 1: an opening of 100,00, a supply of 50,00, a withdrawal of
// 30,00, cash sales of 200,00 and a PIX sale of 80,00; the summary templates in place and
// the terminal printing to a PDF.
class ResumoTela : public VendaTelaFixture {
protected:
    // The amounts fix what later cases expect in cash: 100 + 50 - 30 + 200 = 320,00, with the PIX
    // sale of 80,00 kept as a separate kind. Changing one of them means recomputing the expected
    // strings below.
    void SetUp() override {
        VendaTelaFixture::SetUp();
        for (const char* m : {"RelResumoCaixa80mm", "RelResumoCaixaOld80mm"})
            QFile::copy(test::SourceDir() + "/Relatorio/" + m + ".qrel",
                        db.Folder() + "/Relatorio/" + m + ".qrel");
        // The port is a file path, so the printout can be read back as text through PdfTexto.
        // There is no WHERE, so the change reaches whichever terminal row the session uses.
        Exec("UPDATE VENDAS_TERMINAIS SET PORTA = :P", {{"P", Arquivo("resumo.pdf")}});
        // The till is opened before the inserts because they need the batch number it returns: a
        // movement or sale carrying another LOTE would not belong to this shift.
        const pos::TAberturaCaixa a = pos::TServicoCaixaPDV(core::SessaoAtual()).AbreCaixa(1, "100,00");
        dados->idCaixa = 1;
        dados->Lote = lote = a.Lote;
        dados->vConta = "CAIXA 1";
        dados->FTIpoPDV = "PDV";
        const QVariantMap p{{"L", lote}};
        // A supply goes in ENTRADA and a withdrawal in SAIDA, the other column staying 0. FKVENDA
        // is 0 because neither belongs to a sale.
        Exec("INSERT INTO CONTAS_MOVIMENTO (CODIGO, HISTORICO, ENTRADA, SAIDA, DATA, HORA, LOTE, ID_USUARIO, "
             "FKVENDA, "
             "ID_CONTA_CAIXA) VALUES (900, 'SUPRIMENTO', 50, 0, CURRENT_DATE, '10:00', :L, 1, 0, 1)",
             p);
        Exec("INSERT INTO CONTAS_MOVIMENTO (CODIGO, HISTORICO, ENTRADA, SAIDA, DATA, HORA, LOTE, ID_USUARIO, "
             "FKVENDA, "
             "ID_CONTA_CAIXA) VALUES (901, 'SANGRIA BANCO', 0, 30, CURRENT_DATE, '11:00', :L, 1, 0, 1)",
             p);
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (6, 'PIX', 'I')");
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, FK_USUARIO, LOTE, SITUACAO, TELA) VALUES (500, 1, :L, 'F', "
             "'X')",
             p);
        // Payment form 5 is the cash one and is not inserted here, so the base fixture has to
        // provide it; only form 6, PIX, is added above.
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, VALOR, SITUACAO) VALUES (1, "
             "500, 5, 200, 'F')");
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, VALOR, SITUACAO) VALUES (2, "
             "500, 6, 80, 'F')");
    }
    // Needs the pdftotext program on the PATH. `-layout` keeps a label and its amount on one line,
    // and the final "-" sends the text to standard output. If the tool can't start or the PDF is
    // absent, the result is an empty string, so the text checks fail instead of the test crashing.
    static QString PdfTexto(const QString& pdf) {
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // Kept so that a case can add movements of its own to the same shift.
    int lote = 0;
};

// F2 is pressed twice on the same sale screen. The first closing attempt is abandoned and must
// leave the till open; the second counts 315,50 against 320,00 and must close it.
TEST_F(ResumoTela, TheTillCloseFinalizesTheExampleShiftAndPrintsIt) {
    // the closing clears the till's opening day: the printout must still name it
    const QString abertura =
        Sql("SELECT DATA_ABERTURA FROM CONTAS WHERE CODIGO = 1").toDate().toString("dd/MM/yyyy");
    // An empty date would reduce the last check to finding "Abertura: " alone, which would pass
    // without proving that the day was printed.
    ASSERT_FALSE(abertura.isEmpty());
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    int vezes = 0;
    ao = [&](QDialog& d) {
        auto* r = qobject_cast<pos::TfrmResumoCaixa*>(&d);
        if (!r) return 0;
        ++vezes;
        EXPECT_EQ(r->edtDDinheiro->text(), "320,00");
        EXPECT_EQ(r->edtDPIX->text(), "80,00");
        // A zero cash count is refused with a message and does not set vPodeFecharCaixa. This is
        // tried on both visits, before the real count is entered on the second.
        r->edtDinheiro->setText("0");
        r->btnFinalizarClick();
        EXPECT_TRUE(messages.script.Texts().contains("Atenção! Informe o total em dinheiro no caixa!!"));
        EXPECT_FALSE(dados->vPodeFecharCaixa);
        if (vezes == 1) return 0; // left with Esc: the till stays open
        r->edtDinheiro->setText("315,50");
        r->edtPIX->setText("80,00");
        r->btnFinalizarClick();
        return r->result();
    };
    QTest::keyClick(tela.Pagina().Produto, Qt::Key_F2);
    // The key press returns only after the dialog has been handled, so the database can be checked
    // straight away. "A" is the open till, "F" the closed one.
    EXPECT_EQ(Sql("SELECT SITUACAO FROM CONTAS WHERE CODIGO = 1").toString(), "A");
    // Opening the summary is enough to write the 'A' rows, even though nothing was finalized. The
    // same count after the second F2 shows that they are replaced.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM RESUMO_CAIXA WHERE FLAG = 'A'").toInt(), 5);
    QTest::keyClick(tela.Pagina().Produto, Qt::Key_F2);
    EXPECT_EQ(vezes, 2);
    EXPECT_TRUE(tela.fechou);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM CONTAS WHERE CODIGO = 1").toString(), "F");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM RESUMO_CAIXA WHERE FLAG = 'A'").toInt(), 5); // rebuilt, not doubled
    EXPECT_EQ(Sql("SELECT SAIDA FROM RESUMO_CAIXA WHERE FLAG = 'B'").toDouble(), 315.5);
    // Packs two columns into one number so that a single query checks both: 320 expected and 315,5
    // counted give 320315,5. This works while the counted value stays below 1000.
    EXPECT_EQ(
        Sql("SELECT RVALOR_FECHAMENTO * 1000 + VALOR_FECHAMENTO FROM CAIXA WHERE DOC = 'CX.1'").toDouble(),
        320.0 * 1000 + 315.5);
    const QString texto = PdfTexto(Arquivo("resumo.pdf"));
    EXPECT_TRUE(texto.contains("FECHAMENTO DE CAIXA")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("SUPRIMENTO DE CAIXA")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("315,50")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("-4,50")) << texto.toStdString(); // counted less expected cash
    EXPECT_TRUE(texto.contains("Abertura: " + abertura)) << texto.toStdString();
}

// A cash refund of 17,00 beside the withdrawal of 30,00, and a second supply of 25,00: the
// printed closing keeps the refund apart (Sangrias 30,00, the refund on its own line), adds the
// supplies (50 + 25) and names the opening's 100,00; the expected cash takes both outs away:
// 100 + 50 + 25 + 200 - 30 - 17 = 328,00.
TEST_F(ResumoTela, TheClosingKeepsARefundApartFromTheWithdrawals) {
    const char* movimento =
        "INSERT INTO CONTAS_MOVIMENTO (CODIGO, HISTORICO, ENTRADA, SAIDA, DATA, HORA, LOTE, "
        "ID_USUARIO, FKVENDA, ID_CONTA_CAIXA) VALUES (:C, :H, :E, :S, CURRENT_DATE, '12:00', "
        ":L, 1, 0, 1)";
    // Apart from its code, time and amount, this row looks just like a withdrawal. The history
    // text is what lets the closing tell a refund from one, so it comes from the program's own
    // function and not from a literal.
    Exec(movimento, {{"C", 902}, {"H", pos::HistoricoDevolucaoCaixa(500)}, {"E", 0}, {"S", 17}, {"L", lote}});
    // The history does not say "SUPRIMENTO", yet the entry must still be added to the supplies: 50
    // + 25 = 75,00.
    Exec(movimento, {{"C", 903}, {"H", "TROCO EXTRA"}, {"E", 25}, {"S", 0}, {"L", lote}});
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    QString esperado;
    ao = [&](QDialog& d) {
        auto* r = qobject_cast<pos::TfrmResumoCaixa*>(&d);
        if (!r) return 0;
        esperado = r->edtDDinheiro->text();
        // The count equals the expected cash, so no difference has to be confirmed and the single
        // "yes" scripted below is enough.
        r->edtDinheiro->setText("328,00");
        r->edtPIX->setText("80,00");
        r->btnFinalizarClick();
        return r->result();
    };
    messages.script.answers = {ui::TModalResult::mrYes};
    QTest::keyClick(tela.Pagina().Produto, Qt::Key_F2);
    EXPECT_EQ(esperado, "328,00");
    // Stops here if the till did not close, since the printout checks below would then only repeat
    // that failure.
    ASSERT_EQ(Sql("SELECT SITUACAO FROM CONTAS WHERE CODIGO = 1").toString(), "F");
    const QString texto = PdfTexto(Arquivo("resumo.pdf"));
    // The strings are regular expressions: " +" accepts however many spaces the layout puts
    // between label and amount.
    for (const char* linha :
         {"Abertura: +100,00", "Suprimento: +75,00", "Sangrias: +30,00", "Devoluções: +17,00"})
        EXPECT_TRUE(texto.contains(QRegularExpression(QString::fromUtf8(linha)))) << linha << "\n"
                                                                                  << texto.toStdString();
}

// The view only rebuilds the shift's lines; F10 finalizes nothing and leaves the till open.
// A printer that fails after the till closed: the message says the till is closed first.
TEST_F(ResumoTela, APrintFailureAfterTheCloseSaysTheTillWasClosed) {
    // The folder in this path is never created, so the PDF cannot be written there and the print
    // fails.
    Exec("UPDATE VENDAS_TERMINAIS SET PORTA = :P", {{"P", Arquivo("nao-existe/resumo.pdf")}});
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    ao = [&](QDialog& d) {
        auto* r = qobject_cast<pos::TfrmResumoCaixa*>(&d);
        if (!r) return 0;
        r->edtDinheiro->setText("320,00");
        r->edtPIX->setText("80,00");
        r->btnFinalizarClick();
        return r->result();
    };
    QTest::keyClick(tela.Pagina().Produto, Qt::Key_F2);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM CONTAS WHERE CODIGO = 1").toString(), "F");
    // The last message has to carry both facts, the successful close first and the failed print
    // after it. The till is already "F" by then, so the print error must not read as a failed
    // close.
    const QStringList textos = messages.script.Texts();
    ASSERT_FALSE(textos.isEmpty());
    EXPECT_TRUE(textos.last().startsWith("Caixa fechado com sucesso.")) << textos.join("|").toStdString();
    EXPECT_TRUE(textos.last().contains("não foi impresso")) << textos.last().toStdString();
    EXPECT_TRUE(textos.last().contains("Configurações > Terminais")) << "where the printer is set";
    EXPECT_EQ(messages.script.shown.back().icon, ui::TMsgIcon::mtWarning) << "closed: no error icon";
}

// "F2 | Recibo" on a printer that fails: the failure is told with the setting to change, the
// summary is offered on screen, and the program goes on.
TEST_F(ResumoTela, AReceiptThatCannotPrintIsToldAndShownOnScreen) {
    Exec("UPDATE VENDAS_TERMINAIS SET PORTA = :P", {{"P", Arquivo("nao-existe/resumo.pdf")}});
    int previas = 0;
    ao = [&](QDialog& d) {
        // The preview opens while the summary's F2 is still being handled, so this callback is
        // entered again from inside its own keyClick. Counting previews apart keeps the two
        // dialogs from being confused.
        if (qobject_cast<QPrintPreviewDialog*>(&d)) {
            ++previas;
            return 0;
        }
        auto* r = qobject_cast<pos::TfrmResumoCaixa*>(&d);
        if (!r) return 0;
        QTest::keyClick(r, Qt::Key_F2);
        return 0;
    };
    // Answers the question that offers the summary on screen after the failed print.
    messages.script.answers = {ui::TModalResult::mrYes};
    EXPECT_NO_THROW(pos::AbreResumoCaixa(core::Contexto(), nullptr, true));
    EXPECT_EQ(previas, 1);
    ASSERT_FALSE(messages.script.shown.empty());
    const QString texto = messages.script.shown.back().text;
    EXPECT_TRUE(texto.contains("não foi impresso")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Configurações > Terminais")) << texto.toStdString();
    EXPECT_EQ(messages.script.shown.back().buttons, ui::TMsgButtons::mbYesNo);

    // "no" to the preview: nothing else opens
    messages.script.answers = {ui::TModalResult::mrNo};
    EXPECT_NO_THROW(pos::AbreResumoCaixa(core::Contexto(), nullptr, true));
    EXPECT_EQ(previas, 1);
}

// A count that differs from the expected amounts is named and must be confirmed; "no" leaves
// the till open and writes nothing.
TEST_F(ResumoTela, ACountDifferenceAsksForConfirmationNamingIt) {
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    ao = [&](QDialog& d) {
        auto* r = qobject_cast<pos::TfrmResumoCaixa*>(&d);
        if (!r) return 0;
        // 320,00 - 318,34 = 1,66 missing, the figure the question must state along with both
        // amounts.
        r->edtDinheiro->setText("318,34"); // PIX (80,00) is not counted on this screen: not shown
        r->btnFinalizarClick();
        return r->result();
    };
    // "yes" to closing the till, "no" to the difference
    messages.script.answers = {ui::TModalResult::mrYes, ui::TModalResult::mrNo};
    QTest::keyClick(tela.Pagina().Produto, Qt::Key_F2);
    // Exactly two questions are expected, the close and the difference. The check must stop the
    // test on failure because `back()` below is taken to be the second one.
    ASSERT_EQ(messages.script.shown.size(), 2u) << messages.script.Texts().join("|").toStdString();
    const QString pergunta = messages.script.shown.back().text;
    EXPECT_TRUE(pergunta.contains("Dinheiro: faltam R$ 1,66 (contado 318,34, esperado 320,00)"))
        << pergunta.toStdString();
    EXPECT_FALSE(pergunta.contains("Pix")) << "a kind the screen does not let the user count is not named";
    EXPECT_EQ(messages.script.shown.back().buttons, ui::TMsgButtons::mbYesNo);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM CONTAS WHERE CODIGO = 1").toString(), "A");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA WHERE DOC = 'CX.1'").toInt(), 0);
    EXPECT_FALSE(dados->vPodeFecharCaixa);

    // a surplus is named too; "yes" closes with it
    ao = [&](QDialog& d) {
        auto* r = qobject_cast<pos::TfrmResumoCaixa*>(&d);
        if (!r) return 0;
        r->edtDinheiro->setText("325,00");
        r->btnFinalizarClick();
        return r->result();
    };
    // Drops the first attempt's messages, so the surplus text can only come from the second:
    // 325,00 - 320,00 = 5,00.
    messages.script.shown.clear();
    messages.script.answers = {ui::TModalResult::mrYes, ui::TModalResult::mrYes};
    QTest::keyClick(tela.Pagina().Produto, Qt::Key_F2);
    EXPECT_TRUE(messages.script.Texts().join("|").contains("Dinheiro: sobram R$ 5,00"))
        << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(Sql("SELECT SITUACAO FROM CONTAS WHERE CODIGO = 1").toString(), "F");
}

// With no printer set for the terminal and none on the system, the closing summary opens on
// screen instead of failing.
TEST_F(ResumoTela, WithoutAPrinterTheSummaryIsPreviewed) {
    // The preview is the fallback when there is nowhere to print, so a machine with a printer
    // installed cannot exercise it and skips the case.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this system has a printer";
    Exec("UPDATE VENDAS_TERMINAIS SET PORTA = ''");
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    int previas = 0;
    ao = [&](QDialog& d) {
        if (qobject_cast<QPrintPreviewDialog*>(&d)) {
            ++previas;
            return 0;
        }
        auto* r = qobject_cast<pos::TfrmResumoCaixa*>(&d);
        if (!r) return 0;
        r->edtDinheiro->setText("320,00");
        r->edtPIX->setText("80,00");
        r->btnFinalizarClick();
        return r->result();
    };
    QTest::keyClick(tela.Pagina().Produto, Qt::Key_F2);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM CONTAS WHERE CODIGO = 1").toString(), "F");
    EXPECT_EQ(previas, 1);
    // The preview is an ordinary outcome here, unlike a configured printer that fails, so no
    // failure message may appear.
    EXPECT_FALSE(messages.script.Texts().join("|").contains("não foi impresso"))
        << messages.script.Texts().join("|").toStdString();
}

// The consultation uses the same dialog class as the closing, with the finalize button and the
// count field hidden. F10 must then write no 'B' rows and no CAIXA row, and the till must stay
// "A".
TEST_F(ResumoTela, TheSummaryViewShowsTheShiftWithoutFinalizing) {
    dados->vUsuario = "ANA";
    int vezes = 0;
    ao = [&](QDialog& d) {
        auto* r = qobject_cast<pos::TfrmResumoCaixa*>(&d);
        if (!r) return 0;
        ++vezes;
        // Shown explicitly because the later `isVisible()` check, which proves F10 did not close
        // the dialog, would be false for a dialog never shown.
        r->show();
        EXPECT_EQ(r->windowTitle(), "Resumo Caixa - Usuário:ANA");
        EXPECT_TRUE(r->btnFinalizar->isHidden());
        EXPECT_TRUE(r->edtDinheiro->isHidden());
        EXPECT_EQ(r->edtDDinheiro->text(), "320,00");
        QTest::keyClick(r, Qt::Key_F10);
        EXPECT_TRUE(r->isVisible());
        return 0;
    };
    pos::AbreResumoCaixaConsulta(core::Contexto(), nullptr);
    EXPECT_EQ(vezes, 1);
    EXPECT_FALSE(dados->vPodeFecharCaixa);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM RESUMO_CAIXA WHERE FLAG = 'B'").toInt(), 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA WHERE DOC = 'CX.1'").toInt(), 0);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM CONTAS WHERE CODIGO = 1").toString(), "A");
}

// The closing's reprint is open to whoever closed a till: a cashier is offered his own
// closings only, a supervisor everyone's.
TEST_F(ResumoTela, ACashierReprintsOnlyHisOwnClosings) {
    Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SUPERVISOR) VALUES (2, 'BIA', 'N')");
    // Keeps only entries whose data is a positive user id, so a placeholder entry in the combo
    // does not count as a login.
    const auto logins = [](const pos::TfrmParResumoCaixa& p) {
        QStringList r;
        for (int i = 0; i < p.CbUsuario->count(); ++i)
            if (p.CbUsuario->itemData(i).toInt() > 0) r << p.CbUsuario->itemText(i);
        return r;
    };
    EXPECT_EQ(logins(pos::TfrmParResumoCaixa(core::Contexto())), (QStringList{"ANA", "BIA"}));
    // The form is built anew after the user changes, so its list is made for user 2, who is not a
    // supervisor and gets only "BIA".
    dados->idUsuario = 2;
    EXPECT_EQ(logins(pos::TfrmParResumoCaixa(core::Contexto())), QStringList{"BIA"});
    EXPECT_TRUE(core::TServicoDireitos(core::SessaoAtual()).Pode("MnResumoCaixa"));
    dados->idUsuario = 1;
}

// Goes through the parameter screen in order: no user, no till, a shift without stored amounts,
// then a finalized one. The last two press the same button, and only the stored data decides which
// summary opens.
TEST_F(ResumoTela, TheParametersOpenTheStoredClosingOrTheOlderSummary) {
    pos::TfrmParResumoCaixa par(core::Contexto());
    QTest::keyClick(par.CbUsuario, Qt::Key_F4); // the screen's key, not the combo's popup
    EXPECT_EQ(messages.script.Texts().last(), "Selecione o usuário!");
    par.CbUsuario->setCurrentIndex(par.CbUsuario->findData(1));
    par.CarregaCaixas();
    ASSERT_EQ(par.cbCaixa->count(), 1);
    // One opening was loaded but none is selected, so the button still has to refuse.
    par.btnImpClick();
    EXPECT_EQ(messages.script.Texts().last(), "Selecione o Caixa!");
    par.cbCaixa->setCurrentIndex(0);

    // No stored amounts yet: the older summary.
    QString aberto;
    ao = [&](QDialog& d) {
        // Records the class name, namespace included, since the two summaries are different
        // classes and the name shows which one opened.
        aberto = d.metaObject()->className();
        return 0;
    };
    par.btnImpClick();
    EXPECT_EQ(aberto, "qelt::pos::TfrmResumoCaixaOld");

    // Stores a closing without the screen: the expected lines are rebuilt first, then the counted
    // amounts are saved. From here on the parameter screen finds stored amounts.
    pos::TServicoResumoCaixa s(core::SessaoAtual(), lote, 1);
    s.RefazResumo(1);
    s.Finaliza({320, 0, 0, 80, 0}, 1, "CAIXA 1", "ANA");
    // A snapshot of the rows as one string. Comparing it after the reprint shows whether reopening
    // a stored closing rebuilt or changed the amounts.
    const QString antes =
        Sql("SELECT LIST(CODIGO || ':' || FLAG || ':' || SAIDA) FROM RESUMO_CAIXA").toString();
    ao = [&](QDialog& d) {
        auto* r = qobject_cast<pos::TfrmResumoCaixa*>(&d);
        aberto = d.metaObject()->className();
        if (!r) return 0;
        EXPECT_TRUE(r->Reimpressao);
        EXPECT_EQ(r->edtDinheiro->text(), "320,00");
        EXPECT_FALSE(r->edtDinheiro->isEnabled());
        EXPECT_EQ(r->edtDDinheiro->text(), "320,00");
        EXPECT_EQ(r->edtDPIX->text(), "80,00");
        r->btnReciboClick(); // a reprint prints what was stored
        return 0;
    };
    par.btnImpClick();
    EXPECT_EQ(aberto, "qelt::pos::TfrmResumoCaixa");
    EXPECT_EQ(Sql("SELECT LIST(CODIGO || ':' || FLAG || ':' || SAIDA) FROM RESUMO_CAIXA").toString(), antes);
    EXPECT_TRUE(PdfTexto(Arquivo("resumo.pdf")).contains("320,00"));
}

} // namespace

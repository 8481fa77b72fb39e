/*
 * Exercises the cash book from two sides: the screen, with its list, totals, search, manual
 * entries, deletion and printing, and the service that keeps balances per account and day in
 * CAIXA_SALDO. The tests start from the same six entries, so the expected figures can be worked
 * out by hand from SetUp. The rows are there as soon as the list is reloaded, while the totals
 * arrive later and must be waited for. Dialogs are driven from inside the modal handler. The last
 * tests read CAIXA_SALDO directly and compare it with the entries through ConfereSaldos.
 */
#include "FinancasFixture.h"
#include "dados/Dados.h"

#include "core/screens/acesso/FrmSupervisor.h"
#include "finance/screens/CadCaixa.h"
#include "finance/screens/LivroCaixa.h"
#include "registers/screens/ModeloLista.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QThread>

using namespace qelt;

namespace {
class LivroCaixa : public FinancasFixture {
protected:
    void SetUp() override {
        FinancasFixture::SetUp();
        // The three accounts differ in TIPO because the screen treats S apart: such an account is
        // not offered in the combo and takes no manual changes, yet its entries count in the
        // totals over all accounts.
        Exec("INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, TIPO) VALUES (1, 1, 'CAIXA GERAL', 'X')");
        Exec("INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, TIPO) VALUES (2, 1, 'BANCO', 'B')");
        Exec("INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, TIPO) VALUES (3, 1, 'PDV', 'S')");
        Exec("INSERT INTO PLANO (CODIGO, DESCRICAO, DC) VALUES (1, 'RECEITAS', 'C')");
        Exec("INSERT INTO PLANO (CODIGO, DESCRICAO, DC) VALUES (2, 'DESPESAS', 'D')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (1, 'DINHEIRO', 'D')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (2, 'CREDIARIO', 'F')");
        // The entries lie on the first of the current month, which falls inside the period the
        // screen opens with, and three days earlier, which is in the month before whatever the
        // date of the run.
        const QDate hoje = QDate::currentDate();
        inicio = QDate(hoje.year(), hoje.month(), 1);
        antes = inicio.addDays(-3);
        // before the period: 100 in the cash account, 40 out of the bank, 999 of the other company
        Linha(1, antes, 1, 100, 0, "ANTERIOR");
        Linha(2, antes, 2, 0, 40, "TARIFA");
        Linha(3, antes, 1, 999, 0, "OUTRA", 2);
        // in the period
        Linha(4, inicio, 1, 50, 0, "VENDA BALCAO", 1, "FKVENDA = 9, FPG = 1");
        Linha(5, inicio, 2, 0, 20.5, QString(), 1, "FPG = 1");
        Linha(6, inicio, 3, 10, 0, "SUPRIMENTO");
    }
    // Inserts one entry, with an empty history stored as null. The text in mais is put unchanged
    // into the SET list of a second statement, so it has to be valid SQL such as "FKVENDA = 9, FPG
    // = 1".
    void Linha(int codigo, const QDate& data, int conta, double entrada, double saida,
               const QString& historico, int empresa = 1, const QString& mais = QString()) {
        Exec(
            "INSERT INTO CAIXA (CODIGO, EMPRESA, EMISSAO, FKCONTA, ENTRADA, SAIDA, HISTORICO, TRANSFERENCIA) "
            "VALUES (:C, :E, :D, :K, :EN, :S, :H, 0)",
            {{"C", codigo},
             {"E", empresa},
             {"D", data},
             {"K", conta},
             {"EN", entrada},
             {"S", saida},
             {"H", historico.isEmpty() ? QVariant() : QVariant(historico)}});
        if (!mais.isEmpty()) Exec("UPDATE CAIXA SET " + mais + " WHERE CODIGO = :C", {{"C", codigo}});
    }
    // The cast is sound because Abre hands back the very pointer it was given; the fixture keeps
    // the ownership.
    finance::TfrmCaixa* Tela() {
        return static_cast<finance::TfrmCaixa*>(Abre(new finance::TfrmCaixa(core::Contexto())));
    }
    // Waits for the totals, then returns them as shown: balance before the period, income,
    // expense, final balance. The last is the first plus income minus expense.
    static QStringList Totais(finance::TfrmCaixa* t) {
        t->EsperaTotais();
        return {t->lblValorSaldoAnterior->text(), t->lblValorEntrada->text(), t->lblValorSaida->text(),
                t->lblValorSaldo->text()};
    }
    // First day of the current month, and the day three days before it.
    QDate inicio, antes;
};
} // namespace

TEST_F(LivroCaixa, PeriodTotalsPerCompanyAndPerAccount) {
    finance::TfrmCaixa* t = Tela();
    EXPECT_EQ(dados->aMenu, "MnLivroCaixa");
    EXPECT_EQ(t->cbConta->itemText(0), "<todas as contas>");
    EXPECT_EQ(t->cbConta->count(), 3); // no till offered
    // newest first; the tills' rows are shown under every account
    EXPECT_EQ(Coluna(t->qryCaixa, "CODIGO"), QStringList({"6", "5", "4"}));
    // Before the period 100 - 40 = 60, income 50 + 10 = 60, expense 20,50, which leaves 99,50. The
    // 999 of company 2 must not appear in it.
    EXPECT_EQ(Totais(t), QStringList({"60,00", "60,00", "20,50", "99,50"}));
    t->cbConta->setCurrentIndex(t->cbConta->findText("BANCO"));
    // Qt sends activated for a choice made by the user, not for setCurrentIndex, so the test sends
    // it itself.
    emit t->cbConta->activated(t->cbConta->currentIndex());
    EXPECT_EQ(Coluna(t->qryCaixa, "CODIGO"), QStringList({"5"}));
    // The bank alone: 40 out before the period and 20,50 out within it give -60,50.
    EXPECT_EQ(Totais(t), QStringList({"-40,00", "0,00", "20,50", "-60,50"}));

    // no movement in a period: the balance is the one before it
    t->edtInicio->setText(inicio.addYears(1).toString("dd/MM/yyyy"));
    t->edtFim->setText(inicio.addYears(1).toString("dd/MM/yyyy"));
    // F9 applies the dates typed in the two period boxes.
    Tecla(t->edtLoc, Qt::Key_F9);
    EXPECT_TRUE(t->qryCaixa.IsEmpty());
    // A year later the bank's two expenses both lie before the period, so they form the opening
    // balance, and with no movement it is also the final one.
    EXPECT_EQ(Totais(t), QStringList({"-60,50", "0,00", "0,00", "-60,50"}));

    // a period box that is no date keeps the list
    t->edtInicio->setText(inicio.toString("dd/MM/yyyy"));
    t->edtFim->setText(QDate::currentDate().toString("dd/MM/yyyy"));
    Tecla(t->edtLoc, Qt::Key_F9);
    // February has no 31st day, so the period is refused, and the rows of the last valid one must
    // still be there.
    t->edtFim->setText("31/02/2026");
    Tecla(t->edtLoc, Qt::Key_F9);
    EXPECT_EQ(Coluna(t->qryCaixa, "CODIGO"), QStringList({"5"}));
    EXPECT_TRUE(messages.script.Texts().last().contains("is not a valid date"));
}

TEST_F(LivroCaixa, SortingAndSearching) {
    // A fourth entry on the same day, with a history that starts with a letter no other entry
    // starts with.
    Linha(7, inicio, 1, 1, 0, "ZETA");
    finance::TfrmCaixa* t = Tela();
    t->TituloClick(1); // Emissão: one day in code order
    EXPECT_EQ(t->Modelo().Titulo(1), QString::fromUtf8(">>Emissão"));
    EXPECT_EQ(t->lblLocalizar->text(), QString::fromUtf8("Localizar <<Emissão>>"));
    EXPECT_EQ(Coluna(t->qryCaixa, "CODIGO"), QStringList({"4", "5", "6", "7"}));
    t->TituloClick(1);
    // The second click on the same title leaves the codes as they were, since the four entries
    // share one day and the code settles the order.
    EXPECT_EQ(Coluna(t->qryCaixa, "CODIGO"), QStringList({"4", "5", "6", "7"}));
    t->TituloClick(3); // Histórico with no search: rows without a history too
    // Entry 5 has a null history. A text condition applied to an empty search would drop it and
    // leave three rows.
    EXPECT_EQ(t->qryCaixa.RecordCount(), 4);
    QTest::keyClicks(t->edtLoc, "Z");
    EXPECT_EQ(Coluna(t->qryCaixa, "CODIGO"), QStringList({"7"}));
    EXPECT_EQ(Totais(t),
              QStringList({"0,00", "1,00", "0,00", "1,00"})); // the search holds before the period too
    Exec("UPDATE EMPRESA SET PESQUISA_POR_PARTE = 'S'");
    // The setting is read from the module's open company query, which has to be reopened to carry
    // the new value.
    ReabreEmpresa();
    t->edtLoc->clear();
    // BALC stands inside "VENDA BALCAO" and not at its start, so it is found because the search
    // now looks at any part of the text.
    QTest::keyClicks(t->edtLoc, "BALC");
    EXPECT_EQ(Coluna(t->qryCaixa, "CODIGO"), QStringList({"4"}));
    t->TituloClick(6); // Entrada at least the typed number
    // The comma is the decimal mark. Against 10,5 the 50 of entry 4 passes, while entry 6 with 10,
    // entry 7 with 1 and entry 5 with 0 fall out.
    QTest::keyClicks(t->edtLoc, "10,5");
    EXPECT_EQ(Coluna(t->qryCaixa, "CODIGO"), QStringList({"4"}));
}

// The plan's DC decides which side of an entry may be filled. The handler plays the user in two
// dialogs, first F2 for an income and then F3 to turn that entry into an expense; dialogos tells
// them apart.
TEST_F(LivroCaixa, ManualEntriesTakeTheirSideFromThePlan) {
    dados->eSupervisor = true;
    finance::TfrmCaixa* t = Tela();
    int dialogos = 0;
    ui::SetModalHandler([&](QDialog& d) {
        auto* cad = qobject_cast<finance::TfrmCadCaixa*>(&d);
        if (!cad) return 0;
        ++dialogos;
        if (dialogos == 1) { // a save with no plan is refused, then an income
            cad->btnGravar->click();
            cad->cbPlano->setCurrentIndex(cad->cbPlano->findText("RECEITAS"));
            // Setting the index from code does not move the focus, so the exit step that opens one
            // side and locks the other is called by hand.
            cad->cbPlanoExit();
            cad->btnGravar->click();
            cad->cbConta->setCurrentIndex(cad->cbConta->findText("BANCO"));
            cad->btnGravar->click();
            // Of the two payment forms the one with TIPO F, CREDIARIO, is left out.
            EXPECT_EQ(cad->cbFpg->count(), 1); // no store credit
            cad->cbFpg->setCurrentIndex(0);
            // setText also works on a read-only box, so an amount does get onto the locked side
            // here; the stored row further down must still have SAIDA 0.
            cad->edtSaida->setText("9,00");
            EXPECT_TRUE(cad->edtSaida->isReadOnly());
            // A dot for thousands and a comma for decimals: the value stored is 1234.56, compared
            // below as 123456 hundredths.
            cad->edtEntrada->setText("1.234,56");
            QTest::keyClicks(cad->edtHistorico, "aporte");
            cad->cbPlanoExit();
            cad->btnGravar->click();
            return 1;
        }
        cad->cbPlano->setCurrentIndex(cad->cbPlano->findText("DESPESAS"));
        cad->cbPlanoExit();
        cad->edtSaida->setText("30");
        cad->btnGravar->click();
        return 1;
    });
    Tecla(t->edtLoc, Qt::Key_F2);
    // One message for each refused save, in the order of the checks: plan, account, payment form.
    // The saves before the fourth store nothing.
    EXPECT_EQ(
        messages.script.Texts().mid(0, 3),
        QStringList({"Selecione Plano de contas!", "Selecione a Conta!", "Selecione a Forma de Pagamento!"}));
    // Joining the columns checks them in one go, and as a null operand makes the whole result
    // null, it also shows that none of them is empty. The history was typed in lower case and is
    // stored in capitals.
    EXPECT_EQ(
        Sql("SELECT TIPO_MOVIMENTO || '|' || CAST(ENTRADA * 100 AS INTEGER) || '|' || CAST(SAIDA * 100 AS "
            "INTEGER) || '|' || HISTORICO || '|' || EMPRESA || '|' || FKCONTA || '|' || FPG FROM CAIXA "
            "WHERE CODIGO = 7")
            .toString(),
        "RD|123456|0|APORTE|1|2|1");
    EXPECT_EQ(t->qryCaixa.FieldByName("CODIGO").AsInteger(), 6); // the row current before
    // editing it turns it into an expense
    t->qryCaixa.Locate("CODIGO", 7);
    Tecla(t->edtLoc, Qt::Key_F3);
    // The change of plan moves the entry over: the former income of 1234.56 becomes 0 and the
    // expense 30 is stored, with the type going from RD to DD.
    EXPECT_EQ(
        Sql("SELECT TIPO_MOVIMENTO || '|' || CAST(ENTRADA * 100 AS INTEGER) || '|' || CAST(SAIDA * 100 AS "
            "INTEGER) FROM CAIXA WHERE CODIGO = 7")
            .toString(),
        "DD|0|3000");
    EXPECT_EQ(dialogos, 2);
}

// Walks through the reasons for which an entry cannot be changed or deleted here. Several entries
// carry just one reason; entry 10 carries two, which fixes the order of the checks.
TEST_F(LivroCaixa, EditAndDeleteRefusalsInOrder) {
    // Payment 30 belongs to payable 31. Entry 14 points to the payment, while its message has to
    // name the payable, so the two numbers differ.
    Exec("INSERT INTO CPPAGAMENTO (CODIGO, FKPAGAR) VALUES (30, 31)");
    // Blocked and from purchase 5 at once: the message about automatic entries shows that the
    // block is looked at before the purchase.
    Linha(10, inicio, 1, 1, 0, "A", 1, "BLOQUEADO = 'S', FKCOMPRA = 5");
    Linha(11, inicio, 1, 1, 0, "B", 1, "TRANSFERENCIA = 11");
    Linha(12, inicio, 1, 1, 0, "C", 1, "FKCOMPRA = 12");
    Linha(13, inicio, 1, 1, 0, "D", 1, "FKRECEBER = 13");
    Linha(14, inicio, 1, 1, 0, "E", 1, "FKPAGAR = 30");
    Linha(15, inicio, 1, 1, 0, "F", 1, "RESUMO_CAIXA = 'S'");
    finance::TfrmCaixa* t = Tela();
    // Selects the entry, tries to change it and returns the latest message. The expected texts
    // differ from one another, so a message left over from the call before cannot pass.
    const auto alterar = [&](int codigo) {
        t->qryCaixa.Locate("CODIGO", codigo);
        t->btnAlterar->click();
        return messages.script.Texts().last();
    };
    // Returns the whole message and not just its text, because the icon is compared as well.
    const auto excluir = [&](int codigo) {
        t->qryCaixa.Locate("CODIGO", codigo);
        t->btnExcluir->click();
        return messages.script.shown.back();
    };
    const QString naoAltera = QString::fromUtf8("\rNão pode ser alterado por esta tela!\r");
    EXPECT_EQ(alterar(10), QString::fromUtf8("Não é possivel alterar lançamento automático!"));
    EXPECT_EQ(alterar(11), QString::fromUtf8("Não é possivel alterar Transferência!"));
    EXPECT_EQ(alterar(12), QString::fromUtf8("Lançamento gerado pela COMPRA Nº12") + naoAltera +
                               QString::fromUtf8("É necessário alterar a Compra!"));
    EXPECT_EQ(alterar(4), QString::fromUtf8("Lançamento gerado pela VENDA Nº9") + naoAltera +
                              QString::fromUtf8("É necessário alterar a Venda!"));
    EXPECT_EQ(alterar(13), QString::fromUtf8("Lançamento gerado pelo CONTAS RECEBER Nº13") + naoAltera +
                               QString::fromUtf8("É necessário alterar o Recebimento!"));
    EXPECT_EQ(alterar(14), QString::fromUtf8("Lançamento gerado pelo CONTAS PAGAR Nº31") + naoAltera +
                               QString::fromUtf8("É necessário alterar o Pagamento!"));
    // Entry 6 has no origin, so what stops it is its account: PDV has TIPO S.
    EXPECT_EQ(alterar(6),
              QString::fromUtf8("Conta é SubCaixa!\rNão é permitido inserir dados manualmente nesta conta!"));

    auto m = excluir(12);
    EXPECT_EQ(m.text, QString::fromUtf8("Lançamento gerado pela COMPRA Nº12\rNão pode ser excluida por esta "
                                        "tela!\rÉ necessário Cancelar a Compra!"));
    EXPECT_NE(m.icon, ui::TMsgIcon::mtError);
    m = excluir(4);
    EXPECT_EQ(m.icon, ui::TMsgIcon::mtError);
    EXPECT_TRUE(m.text.endsWith(QString::fromUtf8("É necessário Cancelar a Venda!")));
    EXPECT_TRUE(excluir(13).text.startsWith("Lançamento gerado pelo CONTAS RECEBER,\r\n"));
    EXPECT_TRUE(excluir(14).text.startsWith("Lançamento gerado pelo CONTAS PAGAR \r\n"));
    EXPECT_EQ(excluir(15).text, QString::fromUtf8("Resumo caixa não pode ser apagado!"));
    // Six entries from SetUp and six added here: not one refusal may have deleted anything.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA").toInt(), 12);
}

TEST_F(LivroCaixa, DeletingAsksTheSupervisorAndTakesBothRowsOfATransfer) {
    Linha(20, inicio, 1, 0, 5, "TRF SAIDA", 1, "TRANSFERENCIA = 20");
    Linha(21, inicio, 2, 5, 0, "TRF ENTRADA", 1, "TRANSFERENCIA = 20");
    finance::TfrmCaixa* t = Tela();
    int supervisores = 0;
    ui::SetModalHandler([&](QDialog& d) {
        // Counts the password dialogs. Returning 0 closes them without approval, so the first
        // attempt has to end there.
        if (qobject_cast<core::TFrmSupervisor*>(&d)) ++supervisores;
        return 0; // closed: not approved
    });
    t->qryCaixa.Locate("CODIGO", 21);
    Tecla(t->DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(supervisores, 1);
    // Six entries plus the two halves of the transfer, all still present.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA").toInt(), 8);
    EXPECT_TRUE(messages.script.shown.empty()); // a refusal says nothing

    dados->eSupervisor = true; // no password asked
    // Entry 21 is still the current row after the refusal, so the same key press now goes through
    // without the dialog.
    Tecla(t->DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(supervisores, 1);
    EXPECT_EQ(messages.script.Texts().last(), "Deseja realmente excluir conta?");
    // The key was pressed on the income half, and the expense half, entry 20, goes with it; one
    // half left alone would upset the balance.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA WHERE TRANSFERENCIA = 20").toInt(), 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA").toInt(), 6);
    t->qryCaixa.Locate("CODIGO", 5);
    Tecla(t->DBGrid1, Qt::Key_Delete);
    // Ordinary entries carry TRANSFERENCIA 0, so deleting by that number without a check for 0
    // would empty the book. Just one entry may go, from 6 to 5.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA").toInt(), 5);
}

TEST_F(LivroCaixa, RightsHideTheButtonsAndKeys) {
    Direitos("MnLivroCaixa", false, false, false);
    finance::TfrmCaixa* t = Tela();
    EXPECT_FALSE(t->btnNovo->isVisibleTo(t));
    EXPECT_FALSE(t->btnAlterar->isVisibleTo(t));
    EXPECT_FALSE(t->btnExcluir->isVisibleTo(t));
    int dialogos = 0;
    // Counts whatever dialog might open and closes it, so a key that gets past the missing rights
    // shows up in dialogos.
    ui::SetModalHandler([&](QDialog&) { return ++dialogos, 0; });
    // Hiding the buttons is not enough, as the keys reach the same actions by another way.
    Tecla(t->DBGrid1, Qt::Key_Delete);
    Tecla(t->DBGrid1, Qt::Key_F2);
    Tecla(t->DBGrid1, Qt::Key_F3);
    EXPECT_EQ(dialogos, 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA").toInt(), 6);
}

TEST_F(LivroCaixa, PrintsTheListWithItsTotals) {
    Exec("UPDATE EMPRESA SET OCULTAR_SALDO_ANTERIOR = 'S'");
    ReabreEmpresa();
    finance::TfrmCaixa* t = Tela();
    EXPECT_FALSE(t->lblSaldoAnterior->isVisibleTo(t));
    // The summary has one line per payment form: entries 4 and 5 under DINHEIRO, and entry 6,
    // which has none, under an empty name.
    EXPECT_EQ(Coluna(t->qryResumo, "NOME"), QStringList({"", "DINHEIRO"}));
    const QString texto = ImprimePdf([t] { Tecla(t->edtLoc, Qt::Key_F4); });
    EXPECT_TRUE(texto.contains("LIVRO CAIXA - <todas as contas>")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("VENDA BALCAO"));
    EXPECT_TRUE(texto.contains(QString::fromUtf8("ORDENADO: Código")));
    // With the opening balance hidden, the final balance in print still includes it: 60 + 60 -
    // 20,50 = 99,50.
    EXPECT_TRUE(texto.contains("99,50"));
    EXPECT_TRUE(texto.contains("20,50"));
}

// Balances are kept per account and day by the trigger CAIXA_SALDO_AIUD. The test changes entries
// in the ways that can upset such sums and compares the kept figures with values worked out by
// hand, in hundredths.
TEST_F(LivroCaixa, KeptBalanceFollowsEveryWriteAndIsRebuilt) {
    core::TSessao sessao = core::Contexto().Sessao();
    const finance::TServicoLivroCaixa servico(sessao);
    // Balance of company 1 before the given day. The builder returns the SQL text and puts the
    // values for its parameters into v.
    const auto anterior = [&](int conta, const QDate& dia) {
        finance::TFiltroCaixa f;
        f.Empresa = 1;
        f.Conta = conta;
        f.Inicio = dia;
        f.Fim = dia;
        QVariantMap v;
        return data::ExecScalar(dados->Conexao,
                                finance::TServicoLivroCaixa::SqlSaldoAnterior(dados->Conexao, f, v), v)
            .toLongLong();
    };
    // moved to another day and account, its value changed, one deleted, one without date or account
    Exec("UPDATE CAIXA SET EMISSAO = :D, FKCONTA = 2, ENTRADA = 70 WHERE CODIGO = 1",
         {{"D", antes.addDays(-1)}});
    Exec("DELETE FROM CAIXA WHERE CODIGO = 2");
    Linha(8, antes, 1, 5, 0, "SEM CONTA");
    Exec("UPDATE CAIXA SET FKCONTA = NULL WHERE CODIGO = 8");
    Linha(9, antes, 1, 7, 0, "SEM DATA");
    Exec("UPDATE CAIXA SET EMISSAO = NULL WHERE CODIGO = 9");
    // ConfereSaldos returns how many kept sums disagree with the entries, so 0 means that the
    // changes above were followed.
    EXPECT_EQ(servico.ConfereSaldos(), 0);
    struct Caso {
        int conta;
        QDate dia;
        qint64 esperado;
    } casos[] = {
        {0, inicio, 7500}, {2, inicio, 7000},         {1, inicio, 0},
        {2, antes, 7000},  {0, antes.addDays(-1), 0}, {0, inicio.addDays(1), 7500 + 5000 - 2050 + 1000}};
    for (const Caso& c : casos)
        EXPECT_EQ(anterior(c.conta, c.dia), c.esperado) << c.conta << " " << qPrintable(c.dia.toString());

    // written around the trigger: the check finds the day, the rebuild mends it
    Exec("ALTER TRIGGER CAIXA_SALDO_AIUD INACTIVE");
    Exec("UPDATE CAIXA SET ENTRADA = 1000 WHERE CODIGO = 4");
    Exec("ALTER TRIGGER CAIXA_SALDO_AIUD ACTIVE");
    EXPECT_EQ(servico.ConfereSaldos(), 1);
    finance::TServicoLivroCaixa(sessao).RefazSaldos();
    EXPECT_EQ(servico.ConfereSaldos(), 0);
    // The same sum as in the last case above, with the 50 of entry 4 now 1000, hence 100000 in
    // place of 5000.
    EXPECT_EQ(anterior(0, inicio.addDays(1)), 7500 + 100000 - 2050 + 1000);
}

TEST_F(LivroCaixa, RowsShowBeforeTheTotalsAnswer) {
    finance::TfrmCaixa* t = Tela();
    // Lets the totals of the first load arrive, so that an answer still under way cannot fill the
    // labels after the reload.
    Totais(t);
    Linha(7, inicio, 1, 1, 0, "NOVA");
    t->Atualiza();
    // no event has run since: the new rows, no total yet
    EXPECT_EQ(Coluna(t->qryCaixa, "CODIGO"), QStringList({"7", "6", "5", "4"}));
    EXPECT_EQ(t->lblValorSaldo->text(), "");
    // The new entry adds 1 to the income: 60 + 61 - 20,50 = 100,50.
    EXPECT_EQ(Totais(t), QStringList({"60,00", "61,00", "20,50", "100,50"}));
}

// Terminals that ended leave one kept row per account and day: folded into the day's row by a
// later connection, with the balance and its check unchanged; the rows of a terminal still
// connected, or of one newer than the fold, stay where they are.
TEST_F(LivroCaixa, KeptBalanceFoldsTheRowsOfEndedTerminals) {
    // Opens a further connection to the same database, which the server treats as a terminal of
    // its own.
    const auto abre = [this](const char* nome) {
        auto c = std::make_unique<data::TConnection>(QString::fromLatin1(nome));
        c->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
        c->Open();
        return c;
    };
    // The server's number for the connection, the value found in CONEXAO of the rows it writes.
    const auto id = [](data::TConnection& c) {
        return data::ExecScalar(c, "SELECT CURRENT_CONNECTION FROM RDB$DATABASE").toLongLong();
    };
    const auto linhas = [this](qint64 conexao) {
        return Sql("SELECT COUNT(*) FROM CAIXA_SALDO WHERE CONEXAO = :K", {{"K", conexao}}).toInt();
    };
    // the server lets go of a closed connection on its own time: waited for, up to 10 s
    const auto terminou = [this](qint64 conexao) {
        // 200 rounds of 50 ms. Running out of time raises no failure here; the counts after the
        // next fold would then be off.
        for (int i = 0; i < 200 && Sql("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :K",
                                       {{"K", conexao}})
                                           .toInt() > 0;
             ++i)
            QThread::msleep(50);
    };
    const auto saldo = [this](const QDate& dia) {
        finance::TFiltroCaixa f;
        f.Empresa = 1;
        f.Inicio = dia;
        QVariantMap v;
        return data::ExecScalar(*conn, finance::TServicoLivroCaixa::SqlSaldoAnterior(*conn, f, v), v)
            .toLongLong();
    };
    finance::TServicoLivroCaixa(core::Contexto().Sessao()).RefazSaldos(); // the days under CONEXAO 0
    // Number of account and day pairs after the rebuild, the yardstick for the count after the
    // fold.
    const int dias = Sql("SELECT COUNT(*) FROM CAIXA_SALDO").toInt();

    auto a = abre("caixa-a"), b = abre("caixa-b");
    const qint64 ka = id(*a), kb = id(*b);
    // The two terminals write the same account and days, so their rows differ just in CONEXAO.
    // Adding 1000 to the generator keeps the codes away from the seeded ones.
    for (data::TConnection* c : {a.get(), b.get()})
        for (int i = 0; i < 3; ++i) // a terminal's rows of a day already kept, and of a new day
            data::ExecStatement(
                *c,
                "INSERT INTO CAIXA (CODIGO, EMPRESA, EMISSAO, FKCONTA, ENTRADA, TRANSFERENCIA) "
                "VALUES (GEN_ID(GEN_CAIXA_ID, 1) + 1000, 1, :D, 1, 10, 0)",
                {{"D", i == 2 ? inicio.addDays(1) : antes}});
    data::ExecStatement(*a, "DELETE FROM CAIXA WHERE CODIGO = 6"); // its day's sum becomes 0
    a.reset();
    terminou(ka);
    // Account 1 on the earlier day, account 1 on the new day, and account 3, where deleting entry
    // 6 took 10 off.
    EXPECT_EQ(linhas(ka), 3);
    // In hundredths 14950: 99,50 from SetUp's entries, plus six times 10 from the terminals, minus
    // the 10 of entry 6.
    const qint64 antesDaDobra = saldo(inicio.addDays(2));

    auto dobra = abre("dobra");
    EXPECT_EQ(finance::TServicoLivroCaixa::DobraSaldos(*dobra), 3);
    EXPECT_EQ(linhas(ka), 0);
    EXPECT_EQ(linhas(kb), 2); // still connected
    // For account 3 the kept 10 and the -10 of the ended terminal cancel out, and a sum of 0
    // leaves no row behind.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA_SALDO WHERE CONEXAO = 0 AND FKCONTA = 3").toInt(), 0);
    // The new day of account 1 adds a row, the emptied day of account 3 removes one, and the
    // earlier day is merged into the row already there.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA_SALDO WHERE CONEXAO = 0").toInt(), dias); // +1 day, -1 day
    EXPECT_EQ(saldo(inicio.addDays(2)), antesDaDobra);
    EXPECT_EQ(finance::TServicoLivroCaixa(core::Contexto().Sessao()).ConfereSaldos(), 0);

    // c starts after the fold's connection: a fold sees only connections older than its own
    b.reset();
    // Opened while dobra is still connected, so this connection is newer than the one that will
    // fold.
    auto c = abre("caixa-c");
    const qint64 kc = id(*c);
    data::ExecStatement(*c,
                        "INSERT INTO CAIXA (CODIGO, EMPRESA, EMISSAO, FKCONTA, ENTRADA, TRANSFERENCIA) "
                        "VALUES (2000, 1, :D, 1, 10, 0)",
                        {{"D", antes}});
    c.reset();
    terminou(kb);
    terminou(kc);
    // Both b and c have ended, but just the two rows of b are taken; the row of c has to wait for
    // a newer connection.
    EXPECT_EQ(finance::TServicoLivroCaixa::DobraSaldos(*dobra), 2);
    EXPECT_EQ(linhas(kc), 1);
    // The temporary connection lives until the end of this statement, long enough for the fold,
    // and being newer than c it may take the last row.
    EXPECT_EQ(finance::TServicoLivroCaixa::DobraSaldos(*abre("dobra-2")), 1);
    // With the terminals' rows folded, an account has one row per day at most; a pair found twice
    // would mean a row added beside the kept one instead of into it.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM (SELECT EMPRESA, FKCONTA, DIA FROM CAIXA_SALDO GROUP BY 1, 2, 3 "
                  "HAVING COUNT(*) > 1)")
                  .toInt(),
              0);
    // The folds change nothing in the balance; the 1000 is the entry of 10 written by c.
    EXPECT_EQ(saldo(inicio.addDays(2)), antesDaDobra + 1000);
    EXPECT_EQ(finance::TServicoLivroCaixa(core::Contexto().Sessao()).ConfereSaldos(), 0);
}

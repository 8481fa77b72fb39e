/*
 * Checks the list of a company's payables: searching and sorting, marking titles for batch
 * settlement, deleting, printing, reversing a payment and hiding commands by user rights. The
 * screen shows its rows through the shared query dados->qryCP, which the tests read and also move
 * to choose the title a command acts on. Messages are checked by position, so an extra or missing
 * dialog shifts the ones after it.
 */
#include "FinancasFixture.h"
#include "dados/Dados.h"

#include "finance/screens/ConsPagar.h"
#include "registers/screens/ModeloLista.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>

using namespace qelt;

namespace {

class ConsPagar : public FinancasFixture {
protected:
    // Rights come first because the screen hides its commands without them. Four titles belong to
    // company 1, while title 14 belongs to company 2 and must stay out of its lists and totals.
    void SetUp() override {
        FinancasFixture::SetUp();
        Exec("INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (51, 'MnContasPagar', 1, 0, "
             "'MnContasPagar', 'S')");
        Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, EXCLUIR, EDITAR, INCLUIR, VISIVEL) "
             "VALUES (1, 51, 'S', 'S', 'S', 'S', 'S')");
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, FORN) VALUES (7, 'ATACADO NORTE', '111', 'S')");
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, FORN) VALUES (8, 'DISTRIBUIDORA SUL', '222', 'S')");
        hoje = QDate::currentDate();
        // code, supplier, due, value, paid, history, situation, purchase, company
        Titulo(1, 7, hoje.addDays(-3), 1500.5, 0, "ENERGIA ELETRICA", "A", 0);
        Titulo(12, 8, hoje.addDays(10), 1500.49, 0, "AGUA", "A", 1);
        Titulo(120, 7, hoje.addDays(20), 300, 300, "ALUGUEL ENERGIA", "T", 0);
        Titulo(13, 8, hoje.addDays(-1), 80, 20, "FRETE", "P", 2);
        Titulo(14, 7, hoje, 999, 0, "OUTRA LOJA", "A", 0, 2);
    }
    // The balance is worked out here: title 13, worth 80 with 20 paid, keeps 60. A compra other
    // than 0 means the title came from a purchase, which later blocks its deletion.
    void Titulo(int c, int fornecedor, const QDate& venc, double valor, double pago, const char* historico,
                const char* situacao, int compra, int empresa = 1) {
        Exec("INSERT INTO CPAGAR (CODIGO, DATA, FKFORNECE, DOC, HISTORICO, DTVENCIMENTO, VALOR, VLPAGO, "
             "DESCONTO, "
             "JUROS, VL_RESTANTE, SITUACAO, FKEMPRESA, FK_COMPRA, FLAG) VALUES (:C, CURRENT_DATE, :F, 'D', "
             ":H, :V, "
             ":VALOR, :P, 0, 0, :S, :SIT, :E, :K, 'N')",
             {{"C", c},
              {"F", fornecedor},
              {"H", QString::fromLatin1(historico)},
              {"V", venc},
              {"VALOR", valor},
              {"P", pago},
              {"S", valor - pago},
              {"SIT", QString::fromLatin1(situacao)},
              {"E", empresa},
              {"K", compra}});
    }
    finance::TfrmConsPagar* Tela() {
        return static_cast<finance::TfrmConsPagar*>(Abre(new finance::TfrmConsPagar(core::Contexto())));
    }
    // Gives the codes in the order the screen's query holds them, so comparisons check sorting as
    // well as filtering.
    QStringList Codigos() { return Coluna(dados->qryCP, "CODIGO"); }
    QDate hoje;
};

TEST_F(ConsPagar, OpensOnEveryTitleAndSearchesTheSortColumn) {
    auto* t = Tela();
    // The list opens sorted by code as a number. By due date 13 would come before 12, and as text
    // 120 would.
    EXPECT_EQ(Codigos(), (QStringList{"1", "12", "13", "120"}));
    // The total to pay adds balances, not values: 1500.50 + 1500.49 + 60.00 + 0.00. The paid total
    // is 300.00 + 20.00.
    EXPECT_EQ(t->lTotalPagar->text(), "3.060,99");
    EXPECT_EQ(t->lTotalPago->text(), "320,00");
    struct Caso {
        int coluna;
        QString texto;
        QStringList esperado;
    };
    const Caso casos[] = {
        {1, "12", {"12", "120"}},             // number: a start of the code
        {7, "1500,5", {"1"}},                 // amount: at least
        {7, "abc", {"1", "12", "13", "120"}}, // no number: no condition
        {3, "ENERGIA", {"1"}},                // from the start only
        {5, "DISTRIB", {"12", "13"}},         // supplier's name
        {5, "O'BRIEN", {}},                   // a quote is text, not SQL
    };
    for (const Caso& c : casos) {
        // The search applies to the sort column, so the column is chosen before the text is typed,
        // and clicked only when it is not current already.
        if (t->idx != c.coluna) t->TituloClick(c.coluna);
        t->edtLoc->setText(c.texto);
        QStringList codigos = Codigos();
        // For the amount column only membership counts, so both lists are sorted as text before
        // they are compared.
        if (c.coluna == 7) codigos.sort();
        QStringList esperado = c.esperado;
        if (c.coluna == 7) esperado.sort();
        EXPECT_EQ(codigos, esperado) << c.coluna << c.texto.toStdString();
    }
    // The screen stays open through this change, and its next search must already follow the new
    // setting.
    Exec("UPDATE EMPRESA SET PESQUISA_POR_PARTE = 'S' WHERE CODIGO = 1");
    ReabreEmpresa();
    t->TituloClick(3);
    t->edtLoc->setText("ENERGIA");
    EXPECT_EQ(Codigos(), (QStringList{"120", "1"})); // by history, anywhere in the text
    EXPECT_EQ(t->lblDescricao->text(), "Localizar <<Produto>>");

    // the period applies to date sort columns only
    t->maskInicio->setText(hoje.toString("dd/MM/yyyy"));
    t->maskFim->setText(hoje.addDays(15).toString("dd/MM/yyyy"));
    t->TituloClick(5);
    // All four rows return, so neither the period nor the text ENERGIA typed for the history
    // column limits the supplier column.
    EXPECT_EQ(Codigos().size(), 4);
    t->TituloClick(6);
    // From today to 15 days ahead only title 12, due in 10, fits: 1 and 13 are past due and 120 is
    // due in 20.
    EXPECT_EQ(Codigos(), QStringList{"12"});
    t->TabSet1->setCurrentIndex(2); // late
    t->TituloClick(1);
    EXPECT_EQ(Codigos(), (QStringList{"1", "13"}));
}

TEST_F(ConsPagar, SelectionBatchAndDeletionFollowTheRules) {
    auto* t = Tela();
    t->TabSet1->setCurrentIndex(1); // to pay
    EXPECT_TRUE(t->btnBaixaLote->isVisibleTo(t));
    t->BaixaLote();
    EXPECT_EQ(messages.script.Texts().value(0), "Selecione o fornecedor!");

    t->cbFornecedor->setCurrentIndex(t->cbFornecedor->findData(7));
    // Changing the index from code is not a user's choice, so the handler is called directly.
    t->EscolheFornecedor();
    t->CelulaClick(0); // title 1 of supplier 7
    EXPECT_EQ(Sql("SELECT FLAG || FK_USUARIO FROM CPAGAR WHERE CODIGO = 1").toString(), "S1");
    int lotes = 0;
    // Counts the dialogs instead of running them, so the test can prove that a batch of one title
    // is refused before any form opens.
    ui::SetModalHandler([&](QDialog&) {
        ++lotes;
        return 0;
    });
    t->BaixaLote();
    EXPECT_EQ(messages.script.Texts().value(1),
              "Não é possivel fazer baixa em lote para apenas um registro!\nFaça a baixa individual!");
    EXPECT_EQ(lotes, 0);
    EXPECT_EQ(Sql("SELECT FLAG FROM CPAGAR WHERE CODIGO = 1").toString(), "S");
    // A second click on the same cell takes the mark off and sets the user back to NULL.
    t->CelulaClick(0);
    EXPECT_TRUE(Sql("SELECT FK_USUARIO FROM CPAGAR WHERE CODIGO = 1").isNull());

    // choosing a supplier again clears its earlier marks
    t->CelulaClick(0);
    t->EscolheFornecedor();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CPAGAR WHERE FLAG = 'S'").toInt(), 0);

    t->cbFornecedor->setCurrentIndex(0);
    t->TabSet1->setCurrentIndex(0);
    dados->eSupervisor = true;
    // code 1 is a purchase too; a title with payments stays
    Exec("INSERT INTO CPPAGAMENTO (CODIGO, FKPAGAR, VALOR_PARCELA, VALOR_RECEBIDO) VALUES (1, 13, 20, 20)");
    for (int codigo : {12, 13}) {
        // Title 13 also came from a purchase. That link is removed so that its refusal can come
        // only from the payment just inserted.
        Exec("UPDATE CPAGAR SET FK_COMPRA = 0 WHERE CODIGO = 13");
        dados->qryCP.Locate("CODIGO", codigo);
        Tecla(t->DBGrid1, Qt::Key_Delete);
    }
    EXPECT_EQ(messages.script.Texts().value(2),
              "Lançamento do Contas a Pagar foi feito pela compra!\nNão pode ser excluido por aqui!");
    EXPECT_EQ(messages.script.Texts().value(3), "Existe parcela paga!\nNão é possivel excluir título!");
    // Title 1 has neither purchase nor payment, so it gets the question and is deleted on a yes.
    dados->qryCP.Locate("CODIGO", 1);
    Tecla(t->DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(messages.script.Texts().value(4), "Tem certeza que deseja excluir Lançamento?");
    EXPECT_EQ(Codigos(), (QStringList{"12", "13", "120"}));
}

TEST_F(ConsPagar, ListPrintsTheCompanysPayables) {
    auto* t = Tela();
    const QString texto = ImprimePdf([&] { Tecla(t->DBGrid1, Qt::Key_F4); });
    EXPECT_TRUE(texto.contains("RELATÓRIO - CONTAS À PAGAR")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("ALUGUEL ENERGIA"));
    EXPECT_FALSE(texto.contains("OUTRA LOJA"));
    // The report adds full values, not balances: 1500.50 + 1500.49 + 300.00 + 80.00.
    EXPECT_TRUE(texto.contains("3.380,99")); // sum of the values
    EXPECT_TRUE(texto.contains("Títulos: 4"));
}

TEST_F(ConsPagar, RightsHideTheCommands) {
    Direitos("MnContasPagar", false, false, false);
    auto* t = Tela();
    for (int aba = 0; aba < 4; ++aba) {
        t->TabSet1->setCurrentIndex(aba);
        EXPECT_FALSE(t->btnBaixaLote->isVisibleTo(t)) << aba;
    }
    for (QPushButton* b : {t->btnNovo, t->btnAlterar, t->btnBaixar, t->btnEstornar})
        EXPECT_FALSE(b->isVisibleTo(t)) << b->objectName().toStdString();
    dados->qryCP.Locate("CODIGO", 1);
    // The Delete key does not depend on a visible button, so it has to be stopped by the rights as
    // well. All 5 titles remain, counting the one of company 2.
    Tecla(t->DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CPAGAR").toInt(), 5);
}

TEST_F(ConsPagar, ReversalLeavesThePaymentsThatRemain) {
    Exec("INSERT INTO CPPAGAMENTO (CODIGO, FKPAGAR, DATA, VALOR_PARCELA, JUROS, DESCONTO, VALOR_RECEBIDO) "
         "VALUES (5, 13, CURRENT_DATE, 20, 0, 0, 20)");
    // FKPAGAR in the cash row holds the payment's code 5, not the title's code 13. The reversal
    // has to follow that link to remove the row.
    Exec("INSERT INTO CAIXA (CODIGO, EMPRESA, EMISSAO, ENTRADA, SAIDA, FKPAGAR, TRANSFERENCIA) VALUES (5, 1, "
         "CURRENT_DATE, 0, 20, 5, 0)");
    auto* t = Tela();
    dados->qryCP.Locate("CODIGO", 13);
    t->AbrePagamentos();
    t->Estornar();
    EXPECT_EQ(messages.script.Texts().value(1), "Estorno de título efetuado com sucesso!");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA").toInt(), 0);
    // The only payment is gone, so the paid amount falls from 20.00 to 0.00, the balance rises
    // from 60.00 to 80.00 and the situation goes from P back to A.
    EXPECT_EQ(Sql("SELECT VLPAGO || '/' || VL_RESTANTE || '/' || SITUACAO FROM CPAGAR WHERE CODIGO = 13")
                  .toString(),
              "0.00/80.00/A");
}

} // namespace

#include "OrdemTelaFixture.h"
#include "dados/Dados.h"

#include "core/ContextoAplicacao.h"
#include "dados/SessaoDados.h"
#include "orders/OrdemServico.h"
#include "orders/screens/CadOS.h"
#include "orders/screens/ConsOS.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>

using namespace qelt;
using orders::TServicoOrdemServico;

class ConsOSTest : public OrdemTelaFixture {
protected:
    // A saved order of customer 20 with `qtd` of the product (grade 41 for CAMISA).
    int Ordem(int produto, double qtd) {
        TServicoOrdemServico s(core::SessaoAtual());
        auto o = s.NovaOrdem();
        o["FK_CLIENTE"] = 20;
        const int os = s.Grava(o);
        auto l = s.NovaLinha(os, "P");
        l["QTD"] = qtd;
        s.AplicaProduto(l, produto);
        if (produto == 4) l["FK_GRADE"] = 41;
        s.GravaLinha(l);
        return os;
    }
    QStringList Coluna(const orders::TfrmConsOS& t, int c) {
        QStringList r;
        for (int i = 0; i < t.Lista->DBGrid1->rowCount(); ++i)
            r << t.Lista->DBGrid1->item(i, c)->text();
        return r;
    }
    static int Autoriza(QDialog&) {
        core::Contexto().Autoriza(true);
        return 1;
    }
};

TEST_F(ConsOSTest, OpensOnThisMonthNewestFirstAndKeepsTheListOnANonNumberSearch) {
    for (int i = 0; i < 3; ++i)
        Ordem(1, 1);
    Exec("UPDATE OS_MASTER SET DATA_EMISSAO = DATEADD(-40 DAY TO CURRENT_DATE) WHERE CODIGO = 2");
    Exec("UPDATE OS_MASTER SET NOME = 'MARIA JOSE' WHERE CODIGO = 3");
    orders::TfrmConsOS t(core::Contexto());
    t.show();
    EXPECT_EQ(Coluna(t, 0), QStringList({"3", "1"}));
    t.Lista->TituloClicado(4);
    t.Lista->edtLoc->setText("JO");
    t.Lista->Filtra();
    EXPECT_EQ(Coluna(t, 0), QStringList({"1"}));
    t.Lista->TituloClicado(6);
    EXPECT_EQ(Coluna(t, 0).size(), 2);
    t.Lista->edtLoc->setText("CEM");
    t.Lista->Filtra();
    EXPECT_EQ(messages.script.Texts().last(),
              QString::fromUtf8("Digite um número para pesquisar nesta coluna."));
    EXPECT_EQ(Coluna(t, 0).size(), 2);
    t.Lista->TabSet1->setCurrentIndex(3); // "Cancelada"
    EXPECT_EQ(Coluna(t, 0).size(), 2);    // still refused: the list stays
    t.Lista->edtLoc->setText("100,00");
    t.Lista->Filtra();
    EXPECT_TRUE(Coluna(t, 0).isEmpty());
    EXPECT_EQ(t.Lista->lblTotal->text(), "0,00");
}

// Reopening a finished order asks the supervisor of a user who is not one; once authorised
// the order is open with its grade quantities back before the entry shows it.
TEST_F(ConsOSTest, ReopeningAFinishedOrderNeedsTheSupervisorAndReturnsTheGradeWithTheStatus) {
    const int os = Ordem(4, 2);
    TServicoOrdemServico(core::SessaoAtual()).Finaliza(os);
    ASSERT_DOUBLE_EQ(Grade(41), 3);
    orders::TfrmConsOS t(core::Contexto());
    t.show();
    dialogos["FrmSupervisor"] = [](QDialog&) { return 0; }; // closed without the password
    t.cxAlterarClick();
    EXPECT_EQ(abertos, QStringList({"FrmSupervisor"}));
    EXPECT_EQ(Situacao(os), "F");
    EXPECT_DOUBLE_EQ(Grade(41), 3);

    dialogos["FrmSupervisor"] = Autoriza;
    QString situacaoNaEntrada;
    double gradeNaEntrada = 0;
    dialogos["frmCadOS"] = [&](QDialog& d) {
        situacaoNaEntrada = static_cast<orders::TfrmCadOS&>(d).OrdemAtual().value("SITUACAO").toString();
        gradeNaEntrada = Grade(41);
        return 0; // left without saving: the reopening stays
    };
    t.cxAlterarClick();
    EXPECT_EQ(abertos, QStringList({"FrmSupervisor", "FrmSupervisor", "frmCadOS"}));
    EXPECT_EQ(situacaoNaEntrada, "A");
    EXPECT_DOUBLE_EQ(gradeNaEntrada, 5);
    EXPECT_EQ(Situacao(os), "A");
    EXPECT_TRUE(messages.script.Texts().contains("Tem certeza que deseja REABRIR OS?"));

    // an open order asks nothing more and keeps its grade stock
    abertos.clear();
    t.cxAlterarClick();
    EXPECT_EQ(abertos, QStringList({"frmCadOS"}));
    EXPECT_DOUBLE_EQ(Grade(41), 5);
}

TEST_F(ConsOSTest, CancellingReturnsTheStockAndACancelledOrderIsFinal) {
    const int os = Ordem(1, 4);
    ASSERT_DOUBLE_EQ(Estoque(1), 6);
    orders::TfrmConsOS t(core::Contexto());
    t.show();
    t.cxCancelarClick();
    EXPECT_EQ(Situacao(os), "C");
    EXPECT_DOUBLE_EQ(Estoque(1), 10);
    EXPECT_EQ(messages.script.Texts().last(), "OS Cancelado Com Sucesso!");
    t.cxCancelarClick();
    EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8("OS já está CANCELADO!"));
    t.cxAlterarClick();
    EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8("Não é possível alterar OS Cancelada!"));
    EXPECT_DOUBLE_EQ(Estoque(1), 10);
    EXPECT_FALSE(abertos.contains("frmCadOS"));

    // a finished order: the supervisor, then the lines' stock and the grade
    const int fechada = Ordem(4, 1);
    TServicoOrdemServico(core::SessaoAtual()).Finaliza(fechada);
    dialogos["FrmSupervisor"] = Autoriza;
    t.Lista->Atualiza();
    t.Lista->Seleciona(fechada);
    t.cxCancelarClick();
    EXPECT_EQ(Situacao(fechada), "C");
    EXPECT_DOUBLE_EQ(Estoque(4), 10);
    EXPECT_DOUBLE_EQ(Grade(41), 5);
}

// A new order: its first line by bar code saves it; grid edits move the stock by the
// difference; finishing lowers the grade stock and closes the entry.
TEST_F(ConsOSTest, TheEntryAddsLinesByBarCodeAndGridAndFinishes) {
    Exec("INSERT INTO VENDEDORES (CODIGO, NOME, ATIVO) VALUES (55, 'CARLA ATENDENTE', 'S')");
    orders::TfrmConsOS t(core::Contexto());
    t.show();
    int numero = 0;
    dialogos["frmCadOS"] = [&](QDialog& d) {
        auto& e = static_cast<orders::TfrmCadOS&>(d);
        e.edtNome->setText("JOAO");
        e.edtNomeChange("JOAO");
        e.escolheCliente();
        // the attendant chosen in the list, as a user picks it
        const int carla = e.DBLookupComboboxEh2->findText("CARLA ATENDENTE");
        EXPECT_GE(carla, 0);
        e.DBLookupComboboxEh2->setCurrentIndex(carla);
        emit e.DBLookupComboboxEh2->activated(carla);
        e.TabControl1->setCurrentIndex(1); // parts
        e.edtProduto->setText("3*7891000100103");
        e.edtProdutoEnter();
        numero = e.OrdemAtual().value("CODIGO").toInt();
        EXPECT_DOUBLE_EQ(Estoque(1), 7);
        // the blank last row takes a new line by product code
        QTableWidget* g = e.DBGridEh2;
        EXPECT_EQ(g->rowCount(), 2);
        g->item(1, 0)->setText("4"); // CAMISA: its grade is asked
        EXPECT_DOUBLE_EQ(Estoque(4), 9);
        g->item(0, 2)->setText("5"); // PARAFUSO 3 -> 5
        EXPECT_DOUBLE_EQ(Estoque(1), 5);
        g->item(0, 2)->setText("10000");
        EXPECT_EQ(messages.script.Texts().last(), "Quantidade maior que o permitido!");
        EXPECT_DOUBLE_EQ(Estoque(1), 5);
        e.cxFinalizarClick();
        return 0;
    };
    dialogos["FrmGradeOS"] = [](QDialog& d) {
        auto* g = d.findChild<QTableWidget*>();
        g->setCurrentCell(0, 0);
        emit g->cellDoubleClicked(0, 0);
        return 1;
    };
    t.cxNovoClick();
    ASSERT_GT(numero, 0);
    EXPECT_EQ(Situacao(numero), "F");
    EXPECT_EQ(Sql("SELECT NOME FROM OS_MASTER WHERE CODIGO = :C", {{"C", numero}}).toString(),
              "JOAO DA SILVA");
    EXPECT_DOUBLE_EQ(Sql("SELECT TOTAL_GERAL FROM OS_MASTER WHERE CODIGO = :C", {{"C", numero}}).toDouble(),
                     545);
    EXPECT_EQ(Sql("SELECT FK_ATENDENDE FROM OS_MASTER WHERE CODIGO = :C", {{"C", numero}}).toInt(), 55);
    EXPECT_EQ(Sql("SELECT FK_GRADE FROM OS_DETALHE WHERE FK_PRODUTO = 4").toInt(), 41);
    EXPECT_DOUBLE_EQ(Grade(41), 4);
    EXPECT_TRUE(messages.script.Texts().contains("Tem certeza que FINALIZAR OS?"));
    // finishing charges nothing by itself: the clerk is told where the order is billed
    EXPECT_TRUE(messages.script.Texts().last().startsWith(
        QString::fromUtf8("OS Nº %1 finalizada: R$ 545,00 a cobrar.\nA cobrança é feita ao importá-la")
            .arg(numero)))
        << messages.script.Texts().last().toStdString();
}

// With the search by part, a description typed on the parts tab takes the first part whose
// name holds it, or the part with that code.
TEST_F(ConsOSTest, TheDescriptionColumnSearchesTheTabsProducts) {
    Exec("UPDATE EMPRESA SET PESQUISA_POR_PARTE = 'S'");
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    orders::TfrmConsOS t(core::Contexto());
    t.show();
    QStringList produtos;
    dialogos["frmCadOS"] = [&](QDialog& d) {
        auto& e = static_cast<orders::TfrmCadOS&>(d);
        e.TabControl1->setCurrentIndex(1);
        e.DBGridEh2->item(0, 1)->setText("par");
        e.DBGridEh2->item(1, 1)->setText("3");
        e.DBGridEh2->item(2, 1)->setText("MAO"); // a service: not on this tab, kept as typed
        for (int r = 0; r < e.DBGridEh2->rowCount() - 1; ++r)
            produtos << e.DBGridEh2->item(r, 1)->text();
        return 0;
    };
    t.cxNovoClick();
    EXPECT_EQ(produtos, QStringList({"PARAFUSO", "FILTRO", "MAO"}));
    EXPECT_DOUBLE_EQ(Estoque(1), 9);
    EXPECT_DOUBLE_EQ(Estoque(3), 9);
}

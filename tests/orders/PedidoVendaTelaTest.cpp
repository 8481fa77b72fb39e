// The sales list offscreen: today's sales newest first, the sort and search column, both tab
// bars, and the cancel command with its questions.
#include "OrdemTelaFixture.h"
#include "orders/screens/PedidoVenda.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

using namespace qelt;

namespace {

class PedidoVendaTela : public OrdemTelaFixture {
protected:
    void SetUp() override {
        OrdemTelaFixture::SetUp();
        const QString hoje = QDate::currentDate().toString("yyyy-MM-dd");
        const char* vendas[] = {"(1, 'A', 10, 0)", "(2, 'F', 50, 7)", "(3, 'C', 20, 0)", "(4, 'G', 30, 1)"};
        for (const char* v : vendas)
            Exec(QStringLiteral(
                     "INSERT INTO VENDAS_MASTER (CODIGO, SITUACAO, TOTAL, NECF, FKEMPRESA, DATA_EMISSAO, "
                     "ID_CLIENTE, FK_VENDEDOR, TIPO, FLAG_NFCE, ESTOQUE_BAIXADO) VALUES ") +
                 QString::fromLatin1(v).chopped(1) + ", 1, '" + hoje + "', 20, 3, 'V', 'N', 'S')");
        Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, TOTAL) VALUES (1, "
             "2, 1, 3, 2, 25, "
             "50)");
    }
    QList<int> Numeros(orders::TfrmPedidoVenda& t) {
        QList<int> r;
        for (int i = 0; i < t.DBGrid1->rowCount(); ++i)
            r << t.DBGrid1->item(i, 0)->text().toInt();
        return r;
    }
};

TEST_F(PedidoVendaTela, AbreComAsVendasDeHojeEFiltraPelasAbas) {
    orders::TfrmPedidoVenda t(dados->Contexto());
    t.show();
    EXPECT_EQ(Numeros(t), (QList<int>{4, 3, 2, 1}));
    EXPECT_EQ(t.DBGrid1->horizontalHeaderItem(0)->text(), ">>Número");
    EXPECT_EQ(t.lblTotal->text(), "110,00");
    // the current sale's items
    t.DBGrid1->setCurrentCell(2, 0);
    EXPECT_EQ(t.DBGrid2->rowCount(), 1);
    t.TituloClicado(4);
    EXPECT_EQ(Numeros(t), (QList<int>{2, 4, 3, 1}));
    t.TituloClicado(4);
    EXPECT_EQ(Numeros(t), (QList<int>{1, 3, 4, 2}));
    EXPECT_EQ(t.lblLocalizar->text(), "Localizar <<Total>>");
    QTest::keyClicks(t.edtLoc, "20,5");
    EXPECT_EQ(Numeros(t), (QList<int>{4, 2}));
    t.TituloClicado(0);
    t.TabSet1->setCurrentIndex(2);
    EXPECT_EQ(Numeros(t), (QList<int>{4}));
    t.TabSet1->setCurrentIndex(0);
    t.TabNFCe->setCurrentIndex(1);
    EXPECT_EQ(Numeros(t), (QList<int>{2}));
    t.TabNFCe->setCurrentIndex(0);
    EXPECT_EQ(Numeros(t), (QList<int>{4, 3, 1}));
}

TEST_F(PedidoVendaTela, CancelaPedidoComConfirmacao) {
    orders::TfrmPedidoVenda t(dados->Contexto());
    t.show();
    t.Seleciona(3);
    t.btnCancelarClick();
    EXPECT_EQ(messages.script.Texts().last(), "Pedido de Venda já está CANCELADO!");
    t.Seleciona(1);
    messages.script.answers.push_back(ui::TModalResult::mrNo);
    t.btnCancelarClick();
    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = 1").toString(), "A");
    t.Seleciona(1);
    t.btnCancelarClick();
    EXPECT_EQ(messages.script.Texts().mid(messages.script.Texts().size() - 2),
              (QStringList{"Tem certeza que CANCELAR PEDIDO?", "Pedido de Venda Cancelado com Sucesso!"}));
    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = 1").toString(), "C");
    // a finished sale of a user who is not a supervisor: the prompt closed leaves it untouched
    const int antes = int(messages.script.Texts().size());
    t.Seleciona(2);
    t.btnCancelarClick();
    EXPECT_TRUE(abertos.contains("FrmSupervisor")) << abertos.join(",").toStdString();
    EXPECT_EQ(messages.script.Texts().size(), antes);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = 2").toString(), "F");
    EXPECT_DOUBLE_EQ(Estoque(3), 10);
}

} // namespace

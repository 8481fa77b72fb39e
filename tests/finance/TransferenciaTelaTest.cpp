#include "FinancasFixture.h"
#include "dados/Dados.h"

#include "finance/screens/Transferencia.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace qelt;

namespace {
class TransferenciaTela : public FinancasFixture {
protected:
    void SetUp() override {
        FinancasFixture::SetUp();
        Exec("INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, TIPO) VALUES (1, 1, 'CAIXA GERAL', 'X')");
        Exec("INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, TIPO) VALUES (2, 1, 'BANCO', 'B')");
        Exec("INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, TIPO) VALUES (3, 1, 'PDV', 'S')");
        t = static_cast<finance::TfrmTransferencia*>(Abre(new finance::TfrmTransferencia(core::Contexto())));
    }
    static void Escolhe(QComboBox* c, const QString& texto) { c->setCurrentIndex(c->findText(texto)); }
    finance::TfrmTransferencia* t = nullptr;
};
} // namespace

TEST_F(TransferenciaTela, ListsAndRefusalsKeepTheValues) {
    EXPECT_EQ(t->cbOrigem->count(), 2); // no till
    Escolhe(t->cbOrigem, "BANCO");
    ASSERT_EQ(t->cbDestino->count(), 1); // never the origin
    EXPECT_EQ(t->cbDestino->itemText(0), "CAIXA GERAL");
    EXPECT_EQ(t->edtValor->text(), "0,00");
    QTest::keyClicks(t->edtValor, "x.5");
    EXPECT_EQ(t->edtValor->text(), "0,005"); // digits and the comma only

    Tecla(t->edtValor, Qt::Key_F2);
    // an incomplete form is refused before any question
    EXPECT_EQ(messages.script.Texts(), QStringList{"Selecione Conta de Destino!"});
    Escolhe(t->cbDestino, "CAIXA GERAL");
    t->edtValor->setText("12,50");
    Tecla(t->edtValor, Qt::Key_F2);
    EXPECT_EQ(messages.script.Texts().last(), "Saldo da Conta BANCO Insuficiente!\rSaldo Atual:0,00");
    EXPECT_EQ(t->edtValor->text(), "12,50");
    EXPECT_EQ(t->cbOrigem->currentText(), "BANCO");
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA").toInt(), 0);
}

TEST_F(TransferenciaTela, WritesTwoRowsAndCloses) {
    Exec("INSERT INTO CAIXA (CODIGO, EMPRESA, FKCONTA, EMISSAO, ENTRADA, SAIDA) VALUES (5, 1, 2, "
         "CURRENT_DATE, 100, "
         "0)");
    Escolhe(t->cbOrigem, "BANCO");
    Escolhe(t->cbDestino, "CAIXA GERAL");
    t->edtValor->setText("100,00");
    t->btnTransferir->click();
    EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8("Transferência realizada com sucesso!"));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA WHERE TRANSFERENCIA = 6").toInt(), 2);
    EXPECT_EQ(Sql("SELECT FKPLANO FROM CAIXA WHERE CODIGO = 6").toInt(), 4);
    EXPECT_EQ(Sql("SELECT FKPLANO FROM CAIXA WHERE CODIGO = 7").toInt(), 3);
    EXPECT_FALSE(t->isVisible());
}

TEST_F(TransferenciaTela, NoClosesTheScreen) {
    Exec("INSERT INTO CAIXA (CODIGO, EMPRESA, FKCONTA, EMISSAO, ENTRADA, SAIDA) VALUES (5, 1, 2, "
         "CURRENT_DATE, "
         "100, 0)");
    Escolhe(t->cbOrigem, "BANCO");
    Escolhe(t->cbDestino, "CAIXA GERAL");
    t->edtValor->setText("10,00");
    messages.script.answers = {ui::TModalResult::mrNo};
    Tecla(t->edtValor, Qt::Key_F2);
    EXPECT_FALSE(t->isVisible());
    EXPECT_EQ(messages.script.Texts(),
              QStringList{QString::fromUtf8("Deseja realmente fazer transferência?")});
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA").toInt(), 1);
}

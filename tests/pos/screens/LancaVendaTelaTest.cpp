#include "VendaTelaFixture.h"
#include "finance/screens/CRParcela.h"
#include "pos/screens/FrmFechaVenda.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace qelt;

namespace {

// Sale 1 of customer 2 for 100,00 on this till; forms 23 store credit (3 instalments 30
// days apart, receivable), 25 deposit and the fixture's cash 5; bank account 70. The real
// closing screen concludes; the instalment and deposit dialogs are driven as they open.
class LancaVendaTela : public VendaTelaFixture {
protected:
    void SetUp() override {
        VendaTelaFixture::SetUp();
        if (Sql("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME='PESSOA' AND "
                "RDB$FIELD_NAME='CREDITO'")
                .toInt() == 0)
            Exec("ALTER TABLE PESSOA ADD CREDITO NUMERIC(18,2)");
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (2, 'MARIA', 'ISENTO', "
             "'RUA', '1', 'CENTRO')");
        Exec("UPDATE FORMA_PAGAMENTO SET GERACR='X' WHERE CODIGO=5");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, GERACR, PARCELAS, INTERVALO) VALUES (23, "
             "'CREDIARIO', 'F', 'R', 3, 30)");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, GERACR) VALUES (25, 'DEPOSITO', 'X', "
             "'D')");
        Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO, ATIVO) VALUES (70, 'BANCO X', 'B', 'S')");
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, ID_CLIENTE, FK_VENDEDOR, SUBTOTAL, TOTAL, SITUACAO, "
             "FK_USUARIO) "
             "VALUES (1, 2, 1, 100, 100, 'A', 1)");
    }
    void linha(int codigo, int forma, const char* tipo, double valor) {
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, TOTAL, FEZ_TEF) VALUES "
             "(:C, 1, "
             ":F, :T, :V, :V, 'N')",
             {{"C", codigo}, {"F", forma}, {"T", tipo}, {"V", valor}});
    }
    // Concludes on the closing screen; true when it reached the finishing page.
    bool conclui() {
        pos::TfrmFechaVenda f(1, true);
        f.btnConcluirClick();
        return f.PageControl1->currentWidget() == f.TabFinaliza;
    }
    QString ultimaMensagem() const {
        const QStringList t = messages.script.Texts();
        return t.isEmpty() ? QString() : t.last();
    }
};

TEST_F(LancaVendaTela, CrediarioPeloDialogoDeParcelasSemDuplicarAoConcluirDeNovo) {
    linha(1, 23, "F", 100);
    QStringList entregue;
    ao = [&](QDialog& d) {
        auto* p = qobject_cast<finance::TfrmCRParcela*>(&d);
        if (!p) return 0;
        p->show();
        entregue << p->edtTotal->text() + "|" + p->edtParcela->text() + "|" + p->edtIntervalo->text() + "|" +
                        p->eOpcao;
        p->cxGerar->click();
        p->cxAvancar->click();
        return int(QDialog::Accepted);
    };
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(conclui()) << ultimaMensagem().toStdString();
    EXPECT_EQ(entregue, (QStringList{"100,00|3|30|F", "100,00|3|30|F"}));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER").toInt(), 3);
    EXPECT_DOUBLE_EQ(Sql("SELECT SUM(VALOR) FROM CRECEBER WHERE FK_VENDA=1 AND FPG_VENDA=23 AND FKCLIENTE=2 "
                         "AND CARTAO='F'")
                         .toDouble(),
                     100);
}

TEST_F(LancaVendaTela, DialogoCanceladoDeixaAVendaNaPaginaDePagamento) {
    linha(1, 23, "F", 100);
    ao = [&](QDialog& d) {
        auto* p = qobject_cast<finance::TfrmCRParcela*>(&d);
        if (p) p->cxVoltar->click();
        return int(QDialog::Rejected);
    };
    EXPECT_FALSE(conclui());
    EXPECT_EQ(ultimaMensagem(), "Não foi gerado CREDIARIO [CONTAS RECEBER]");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER").toInt(), 0);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO=1").toString(), "A");
}

TEST_F(LancaVendaTela, DepositoNaContaEscolhidaComOValorDaLinha) {
    linha(1, 25, "X", 60);
    linha(2, 5, "D", 40);
    bool cancela = true;
    ao = [&](QDialog& d) {
        auto* p = qobject_cast<finance::TFrmContaDeposito*>(&d);
        if (!p) return 0;
        if (cancela) {
            p->btnVoltar->click();
            return int(QDialog::Rejected);
        }
        p->btnAvancar->click(); // no account yet: refused, the dialog stays
        p->cbConta->setCurrentIndex(p->cbConta->findData(70));
        p->btnAvancar->click();
        return int(QDialog::Accepted);
    };
    EXPECT_FALSE(conclui());
    EXPECT_EQ(ultimaMensagem(), "Não foi gerado DEPOSITO [CONTAS RECEBER]");
    cancela = false;
    EXPECT_TRUE(conclui()) << ultimaMensagem().toStdString();
    EXPECT_TRUE(messages.script.Texts().contains("Informe a conta de destino!"));
    EXPECT_EQ(
        Sql("SELECT LIST(TIPO_MOVIMENTO || ':' || ENTRADA || ':' || FKCONTA || ':' || FPG) FROM CAIXA WHERE "
            "FKVENDA=1")
            .toString(),
        "DP:60.00:70:25");
}

} // namespace

#include "VendaTelaFixture.h"
#include "pos/screens/FrmFechaVenda.h"
#include "pos/screens/FrmInsereCPF.h"
#include "pos/screens/FrmSelParcelas.h"
#include "pos/screens/TelasVenda.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

using namespace qelt;

namespace {

// The closing screen's small dialogs on sale 950 (50,00, walk-in customer, seller 1).
class FechaDialogos : public VendaTelaFixture {
protected:
    void SetUp() override {
        VendaTelaFixture::SetUp();
        if (Sql("SELECT COUNT(*) FROM PESSOA WHERE CODIGO=1").toInt() == 0)
            Exec("INSERT INTO PESSOA (CODIGO, RAZAO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (1, 'CONSUMIDOR', "
                 "'ISENTO', 'RUA', '1', 'CENTRO')");
        Exec("UPDATE FORMA_PAGAMENTO SET ATIVO='S', ATALHO='D' WHERE CODIGO=5");
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, ID_CLIENTE, FK_VENDEDOR, SUBTOTAL, TOTAL, SITUACAO) VALUES "
             "(950, 1, 1, 50, 50, 'A')");
    }
    QString ultimaMensagem() const {
        return messages.script.Texts().value(messages.script.Texts().size() - 1);
    }
};

TEST_F(FechaDialogos, DocumentoAceitoOuRecusadoAoSairDaCaixa) {
    struct Caso {
        bool cnpj;
        QString digitado, mensagem;
        bool aceito;
    };
    const Caso casos[] = {
        {false, "52998224725", "", true},
        {false, "", "", true},
        {false, "00000000000", "", true}, // eleven zeros go without the validator
        {false, "123456789", "Tamanho do CPF/CNPJ Inválido!", false},
        {false, "11111111111", "CPF inválido", false}, // equal digits still meet the validator
        {false, "52998224724", "CPF inválido", false},
        {true, "11222333000181", "", true},
        {true, "11222333000182", "CNPJ inválido", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado.toStdString());
        pos::TfrmInsereCPF d;
        d.vCNPJ = "anterior";
        d.SelecionaTipo(c.cnpj);
        d.edtCNPJ->setText(c.digitado);
        const size_t antes = messages.script.shown.size();
        EXPECT_EQ(d.SaiDocumento(), c.aceito);
        if (c.aceito) {
            EXPECT_EQ(d.vCNPJ, d.edtCNPJ->text());
            EXPECT_EQ(messages.script.shown.size(), antes);
        } else {
            EXPECT_EQ(d.vCNPJ, "anterior");
            EXPECT_EQ(ultimaMensagem(), c.mensagem);
        }
    }
    pos::TfrmInsereCPF d;
    d.edtCNPJ->setText("52998224725");
    EXPECT_EQ(d.edtCNPJ->text(), "529.982.247-25"); // the mask's punctuation is kept
    d.SelecionaTipo(true);
    d.edtCNPJ->setText("11222333000181");
    EXPECT_EQ(d.edtCNPJ->text(), "11.222.333/0001-81");
    d.SaiTipo(); // leaving the type group starts the box over
    d.SaiDocumento();
    EXPECT_TRUE(d.vCNPJ.remove(QRegularExpression("\\D")).isEmpty());
}

TEST_F(FechaDialogos, F6GravaOCpfDaNotaEOPinpadSubstitui) {
    pos::TfrmFechaVenda f(950, true);
    f.FormShow();
    QString digitado;
    ao = [&](QDialog& d) {
        auto* c = qobject_cast<pos::TfrmInsereCPF*>(&d);
        if (!c) return 0;
        c->edtCNPJ->setText(digitado);
        QTest::keyClick(c->edtCNPJ, Qt::Key_Return); // Enter checks and moves to "Confirmar"
        QTest::keyClick(c->edtCNPJ, Qt::Key_Escape); // Esc keeps what was accepted
        return 0;
    };
    QTest::keyClick(&f, Qt::Key_F6); // left empty: nothing changes
    EXPECT_FALSE(f.vInformou_CPF);
    EXPECT_TRUE(Sql("SELECT CPF_NOTA FROM VENDAS_MASTER WHERE CODIGO=950").toString().isEmpty());

    digitado = "52998224725";
    QTest::keyClick(&f, Qt::Key_F6);
    EXPECT_TRUE(f.vInformou_CPF);
    EXPECT_EQ(Sql("SELECT CPF_NOTA FROM VENDAS_MASTER WHERE CODIGO=950").toString(), "52998224725");
    EXPECT_TRUE(f.Memo2.last().startsWith(" • CPF/CNPJ: 529.982.247-25\r\n-  -"));

    // A TEF terminal asks the PIN pad afterwards; its answer replaces the typed one.
    Exec("UPDATE VENDAS_TERMINAIS SET USA_TEF='S'");
    QVariantMap pedido;
    pos::RegistraTelaVenda("TFrmTEF", [&](QWidget*, const QVariantMap& e) {
        pedido = e;
        return QVariantMap{{"CPF", "11222333000181"}};
    });
    QTest::keyClick(&f, Qt::Key_F6);
    pos::RegistraTelaVenda("TFrmTEF", nullptr);
    EXPECT_EQ(pedido.value("Operacao").toString(), "CapturarCPF");
    EXPECT_EQ(Sql("SELECT CPF_NOTA FROM VENDAS_MASTER WHERE CODIGO=950").toString(), "11222333000181");

    // On the finishing page F6 is "F6 | Finalizar".
    int finalizar = 0;
    QObject::connect(f.cxFinalizar, &QPushButton::clicked, [&] { ++finalizar; });
    f.PageControl1->setCurrentWidget(f.TabFinaliza);
    ao = [](QDialog&) {
        ADD_FAILURE() << "no dialog on the finishing page";
        return 0;
    };
    QTest::keyClick(&f, Qt::Key_F6);
    EXPECT_EQ(finalizar, 1);
}

TEST_F(FechaDialogos, ParcelasMostraOsPaineisAteAQuantidadeDaForma) {
    QStringList visiveis;
    int abertos = 0;
    ao = [&](QDialog& d) {
        auto* s = qobject_cast<pos::TfrmSelParcelas*>(&d);
        if (!s) return 0;
        ++abertos;
        for (QFrame* p : s->p)
            if (!p->isHidden()) visiveis << p->objectName() + ":" + p->findChild<QLabel*>()->text();
        return 0;
    };
    pos::AbreTelaVenda("TfrmSelParcelas", nullptr, {{"Parcelas", 4}});
    EXPECT_EQ(visiveis, (QStringList{"p1:Crédito a vista", "p2:Crédito para 2x", "p3:Crédito para 3x",
                                     "p4:Crédito para 4x"}));
    pos::AbreTelaVenda("TfrmSelParcelas", nullptr, {{"Parcelas", 1}});
    EXPECT_EQ(abertos, 1);
}

} // namespace

#include "VendaTelaFixture.h"
#include "core/Sessao.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "nfe/screens/FPGObservacoes.h"
#include "pos/caixa/ServicoCaixaPDV.h"
#include "pos/fechamento/screens/FrmFechaVenda.h"
#include "pos/fechamento/screens/FrmInsereCPF.h"
#include "pos/fechamento/screens/FrmSelParcelas.h"
#include "pos/venda/screens/FrmPDV.h"
#include "pos/venda/screens/TelasVenda.h"
#include "registers/pessoas/screens/ConsCliForNFe.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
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
        // Form 5 is cash. Active and with the shortcut D, it lets a test pay the whole sale with
        // Letra("D").
        Exec("UPDATE FORMA_PAGAMENTO SET ATIVO='S', ATALHO='D' WHERE CODIGO=5");
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, ID_CLIENTE, FK_VENDEDOR, SUBTOTAL, TOTAL, SITUACAO) VALUES "
             "(950, 1, 1, 50, 50, 'X')");
    }
    // With no message yet the index is -1, for which value() returns an empty string instead of
    // reading outside the list.
    QString ultimaMensagem() const {
        return messages.script.Texts().value(messages.script.Texts().size() - 1);
    }
};

TEST_F(FechaDialogos, DocumentoAceitoOuRecusadoAoSairDaCaixa) {
    // mensagem is compared only for refused numbers; an accepted one must show no message at all.
    struct Caso {
        bool cnpj;
        QString digitado, mensagem;
        bool aceito;
    };
    // 11222333000181 is valid by its check digits: the first weighted sum is 102, 102 mod 11 = 3
    // and 11 - 3 = 8; the second is 120, 120 mod 11 = 10 and 11 - 10 = 1. Ending in 82, the number
    // fails on its last digit.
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
        // The earlier value makes a refusal visible: an accepted number replaces it, a refused one
        // must leave it as it was.
        d.vCNPJ = "anterior";
        // The type comes before the text because it sets the input mask, and the text is fitted to
        // the mask in force.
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
    // An emptied masked box still returns the mask's punctuation, so only the digits tell whether
    // it is empty.
    EXPECT_TRUE(d.vCNPJ.remove(QRegularExpression("\\D")).isEmpty());

    // Tabbing out of the group does the same, whatever was typed.
    pos::TfrmInsereCPF t;
    t.show();
    // Tab moves the focus only in a shown and active window, so the test waits for that before
    // sending the key.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    t.edtCNPJ->setText("52998224725");
    t.rbCNPJ->setChecked(true);
    t.rbCNPJ->setFocus();
    QTest::keyClick(t.rbCNPJ, Qt::Key_Tab);
    EXPECT_TRUE(t.edtCNPJ->hasFocus());
    EXPECT_EQ(t.edtCNPJ->inputMask(), "00.000.000/0000-00;_");
    EXPECT_TRUE(t.edtCNPJ->text().remove(QRegularExpression("\\D")).isEmpty());

    // Enter in the box confirms a valid number and keeps a refused one open
    pos::TfrmInsereCPF e;
    e.show();
    e.edtCNPJ->setText("52998224724");
    QTest::keyClick(e.edtCNPJ, Qt::Key_Return);
    EXPECT_TRUE(e.isVisible());
    // The refused number leaves the dialog open with its initial result; Accepted appears only
    // after the valid one below.
    EXPECT_NE(e.result(), QDialog::Accepted);
    e.edtCNPJ->setText("52998224725");
    QTest::keyClick(e.edtCNPJ, Qt::Key_Return);
    EXPECT_EQ(e.result(), QDialog::Accepted);
    EXPECT_FALSE(e.isVisible());
}

TEST_F(FechaDialogos, F6GravaOCpfDaNotaEOPinpadSubstitui) {
    pos::TfrmFechaVenda f(core::Contexto(), 950, true);
    // The form is not shown on a display here, so the work done on showing is started by hand.
    f.FormShow();
    QString digitado;
    // Types the current text into the CPF dialog and confirms it with Enter. digitado is held by
    // reference, so the later F6 presses reuse this handler with another number.
    ao = [&](QDialog& d) {
        auto* c = qobject_cast<pos::TfrmInsereCPF*>(&d);
        if (!c) return 0;
        c->edtCNPJ->setText(digitado);
        QTest::keyClick(c->edtCNPJ, Qt::Key_Return); // Enter checks and confirms
        EXPECT_EQ(c->result(), QDialog::Accepted);
        return 0;
    };
    QTest::keyClick(&f, Qt::Key_F6); // left empty: nothing changes
    // An empty box is accepted by the dialog, but it does not count as a CPF given.
    EXPECT_FALSE(f.vInformou_CPF);
    EXPECT_TRUE(Sql("SELECT CPF_NOTA FROM VENDAS_MASTER WHERE CODIGO=950").toString().isEmpty());

    digitado = "52998224725";
    QTest::keyClick(&f, Qt::Key_F6);
    EXPECT_TRUE(f.vInformou_CPF);
    // The sale stores the digits alone, while the summary and the details box show the number with
    // its punctuation.
    EXPECT_EQ(Sql("SELECT CPF_NOTA FROM VENDAS_MASTER WHERE CODIGO=950").toString(), "52998224725");
    EXPECT_TRUE(f.Memo2.last().startsWith(" • CPF/CNPJ: 529.982.247-25\r\n-  -"));
    EXPECT_TRUE(f.mmDetalhes->toPlainText().contains(" • CPF/CNPJ: 529.982.247-25"));
    // Beside the grid, what is paid per form.
    EXPECT_EQ(f.DBGrid1->rowCount(), 0);
    // Pays with the cash form by its shortcut. Nothing was paid before, so the line takes the
    // whole 50,00.
    f.Letra("D");
    ASSERT_EQ(f.DBGrid1->rowCount(), 1);
    EXPECT_EQ(f.DBGrid1->item(0, 0)->text() + "|" + f.DBGrid1->item(0, 1)->text(), "DINHEIRO|R$ 50,00");

    // A TEF terminal asks the PIN pad afterwards; its answer replaces the typed one.
    Exec("UPDATE VENDAS_TERMINAIS SET USA_TEF='S'");
    QVariantMap pedido;
    // Stands in for the PIN pad: it keeps the parameters it was called with and answers with a
    // CNPJ. The typed CPF is still confirmed first on this F6, so the stored CNPJ shows which of
    // the two wins.
    pos::RegistraTelaVenda("TFrmTEF", [&](core::TContextoAplicacao&, QWidget*, const QVariantMap& e) {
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
    // From here any dialog is a failure, which proves that F6 no longer asks for the CPF on this
    // page.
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
        // isHidden() reads the flag set on the panel itself. isVisible() would also be false for a
        // panel whose dialog is not on display.
        for (QFrame* p : s->p)
            if (!p->isHidden()) visiveis << p->objectName() + ":" + p->findChild<QLabel*>()->text();
        return 0;
    };
    pos::AbreTelaVenda(core::Contexto(), "TfrmSelParcelas", nullptr, {{"Parcelas", 4}});
    EXPECT_EQ(visiveis, (QStringList{"p1:Crédito a vista", "p2:Crédito para 2x", "p3:Crédito para 3x",
                                     "p4:Crédito para 4x"}));
    // A form with a single instalment leaves nothing to choose, so no dialog opens and the count
    // stays at 1.
    pos::AbreTelaVenda(core::Contexto(), "TfrmSelParcelas", nullptr, {{"Parcelas", 1}});
    EXPECT_EQ(abertos, 1);
}

} // namespace

namespace {

// Sale 950 with what a conclusion posts: a receivable, a cash-book row, an account-card
// row and a till movement, besides a withdrawal movement of the batch that must stay.
class SaiFechamento : public FechaDialogos {
protected:
    void SetUp() override {
        FechaDialogos::SetUp();
        Exec("INSERT INTO CRECEBER (CODIGO, FKCLIENTE, FK_VENDA, VL_RESTANTE) VALUES (1, 1, 950, 50)");
        Exec("INSERT INTO CAIXA (EMPRESA, CODIGO, FKVENDA, ENTRADA) VALUES (1, 1, 950, 50)");
        Exec("INSERT INTO PESSOA_CONTA (CODIGO, FKPESSOA, FKVENDA, SAIDA) VALUES (1, 1, 950, 50)");
        Exec("INSERT INTO CONTAS_MOVIMENTO (CODIGO, FKVENDA, LOTE, ID_USUARIO, ENTRADA, SAIDA) VALUES "
             "(1, 950, 3, 1, 50, 0)");
        // This withdrawal belongs to batch 3 but carries no sale, so undoing sale 950 must not
        // touch it.
        Exec("INSERT INTO CONTAS_MOVIMENTO (CODIGO, LOTE, ID_USUARIO, ENTRADA, SAIDA) VALUES (2, 3, 1, 0, "
             "10)");
    }
    // Adds up the rows tied to sale 950 in the four tables: 4 means one in each, as SetUp leaves
    // them, and 0 means all were undone. RDB$DATABASE is Firebird's one-row table, used here to
    // get one result from the four counts.
    int postados() {
        return Sql("SELECT (SELECT COUNT(*) FROM CRECEBER WHERE FK_VENDA=950) + (SELECT COUNT(*) FROM CAIXA "
                   "WHERE FKVENDA=950) + (SELECT COUNT(*) FROM PESSOA_CONTA WHERE FKVENDA=950) + (SELECT "
                   "COUNT(*) FROM CONTAS_MOVIMENTO WHERE FKVENDA=950) FROM RDB$DATABASE")
            .toInt();
    }
};

TEST_F(SaiFechamento, EstornaSoDepoisDoSimEDaEtapaDeFinalizarVoltaAoPagamento) {
    pos::TfrmFechaVenda f(core::Contexto(), 950, true);
    f.FormShow();
    int fechou = 0;
    // The finished signal comes when the dialog closes with a result, so the counter tells a real
    // exit from a mere change of page.
    QObject::connect(&f, &QDialog::finished, [&] { ++fechou; });

    messages.script.answers = {ui::TModalResult::mrNo};
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_EQ(ultimaMensagem(), "Tem certeza de que deseja sair da tela de forma de pagamento?");
    EXPECT_EQ(messages.script.shown.back().caption, "Confirmação");
    EXPECT_EQ(fechou, 0);
    EXPECT_EQ(postados(), 4); // "Não" leaves the posted money alone

    // On the finishing stage Esc takes the sale back to the payment page, never closing.
    f.PageControl1->setCurrentWidget(f.TabFinaliza);
    f.setWindowTitle("Tipo de Impressão");
    // The number of messages is remembered because this Esc must go back without asking.
    const size_t perguntas = messages.script.shown.size();
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_EQ(messages.script.shown.size(), perguntas);
    EXPECT_EQ(fechou, 0);
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabPrecoNormal);
    EXPECT_EQ(f.windowTitle(), "Forma de Pagamento");
    // Going back already undoes the postings: all four rows are gone although the screen stays
    // open.
    EXPECT_EQ(postados(), 0);

    // The return to the payment page removed everything, so a new receivable gives the confirmed
    // exit something to undo.
    Exec("INSERT INTO CRECEBER (CODIGO, FKCLIENTE, FK_VENDA, VL_RESTANTE) VALUES (2, 1, 950, 50)");
    messages.script.answers = {ui::TModalResult::mrYes};
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_EQ(fechou, 1);
    EXPECT_EQ(postados(), 0);
    // The withdrawal without a sale survives both reversals.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CONTAS_MOVIMENTO WHERE CODIGO=2").toInt(), 1);
}

TEST_F(SaiFechamento, VendaFinalizadaGravaHoraTotaisEAlertaDeSangriaSoNaClassica) {
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    // The batch has to match the LOTE of the two cash movements, 50 in and 10 out, from which the
    // alert is worked out.
    dados->Lote = 3;
    Exec("UPDATE VENDAS_MASTER SET TOTAL=42.5, TROCO=7.5 WHERE CODIGO=950");
    // 50 paid in cash against a total of 42.50 leaves the 7.50 of change written above.
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, FEZ_TEF) VALUES (1, "
         "950, 5, 'D', 50, 'N')");
    struct Caso {
        bool novo;
        double nivel;
        bool alerta;
    };
    // Cash 50,00 less the 10,00 withdrawn: 40,00 against the company's level.
    for (const Caso c :
         {Caso{false, 0, false}, Caso{false, 45, false}, Caso{true, 30, false}, Caso{false, 30, true}}) {
        SCOPED_TRACE(c.nivel);
        // The sales window is shared by all cases, so the alert left by one is cleared before the
        // next.
        tela.AlertaSangria(false);
        Exec("UPDATE EMPRESA SET VALOR_SANGRIA=:N", {{"N", c.nivel}});
        Exec("UPDATE VENDAS_MASTER SET HORA=NULL WHERE CODIGO=950");
        pos::TfrmFechaVenda f(core::Contexto(), 950, true, c.novo, &tela);
        // Marks the sale as finished by hand, so that accept() takes the path of a concluded sale
        // and keeps the postings.
        f.vFinalizou = true;
        int fechou = 0;
        QObject::connect(&f, &QDialog::finished, [&] { ++fechou; });
        f.accept();
        EXPECT_EQ(fechou, 1);
        EXPECT_EQ(tela.cxButton23->property("alerta").toBool(), c.alerta);
        EXPECT_FALSE(Sql("SELECT HORA FROM VENDAS_MASTER WHERE CODIGO=950").isNull());
        EXPECT_EQ(f.Label5, "R$ 42,50");
        EXPECT_EQ(f.Label4, "R$ 7,50");
        EXPECT_EQ(postados(), 4); // a finished sale keeps its money
    }
}

TEST_F(FechaDialogos, CtrlDeleteApagaALinhaConfirmadaEDividirAConta) {
    // A second active form gives the payment grid a second line, so that one can be deleted and
    // the other must remain.
    Exec(
        "INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, ATIVO, ATALHO) VALUES (3, 'CARTAO', 'C', 'S', "
        "'C')");
    Exec("UPDATE VENDAS_MASTER SET TOTAL=10 WHERE CODIGO=950");
    pos::TfrmFechaVenda f(core::Contexto(), 950, true);
    f.FormShow();
    ASSERT_EQ(f.JVDBGrid1->rowCount(), 2);
    f.JVDBGrid1->setCurrentCell(0, 2);
    // The first Ctrl+Delete is refused and both lines stay; the second is confirmed. The form left
    // is 5, so the line deleted was the card's.
    messages.script.answers = {ui::TModalResult::mrNo, ui::TModalResult::mrYes};
    QTest::keyClick(&f, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_FPG WHERE VENDAS_MASTER=950").toInt(), 2);
    QTest::keyClick(&f, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(ultimaMensagem(), "Excluir registro?");
    EXPECT_EQ(Sql("SELECT ID_FORMA FROM VENDAS_FPG WHERE VENDAS_MASTER=950").toInt(), 5);
    EXPECT_EQ(f.JVDBGrid1->rowCount(), 1);

    // 10,00 / 3 rounds to 3,33, and three parts make only 9,99. The last person takes the missing
    // cent and pays 3,34.
    f.JvSpinEdit1->setValue(3);
    EXPECT_EQ(f.cxMaskEditPorPessoa->text(), QStringLiteral("3,33 (última: 3,34)")); // the parts make 10,00
    // 25 is brought down to 20, so each share becomes 10,00 / 20 = 0,50.
    f.JvSpinEdit1->setValue(25);                                                     // 1 to 20 people
    EXPECT_EQ(f.JvSpinEdit1->value(), 20);
    EXPECT_EQ(f.cxMaskEditPorPessoa->text(), "0,50");
}

TEST_F(FechaDialogos, LinhaDeCreditoDaTela20ComSeusTextos) {
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, ATIVO, ATALHO) VALUES (9, 'CREDITO', 'T', "
         "'S', 'R')");
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CREDITO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (4, 'JOSE', 1230, "
         "'ISENTO', 'RUA', '2', 'CENTRO')");
    Exec("UPDATE VENDAS_MASTER SET ID_CLIENTE=4 WHERE CODIGO=950");
    pos::TfrmFechaVenda f(core::Contexto(), 950, true, true);
    f.FormShow();
    Exec("UPDATE VENDAS_MASTER SET ID_CLIENTE=4 WHERE CODIGO=950"); // showing put the walk-in back
    // One value is used by each Letra("R"): 60,00 is within the credit of 1.230,00 but above the
    // sale's 50,00, 0 is not a payment, and 20,00 is accepted.
    messages.script.inputs = {"60,00", "0", "20,00"};
    f.Letra("R"); // above the sale's total
    // The refusal is the last message, so the question asked before it is the second from the end.
    const auto& pergunta = messages.script.shown[messages.script.shown.size() - 2];
    EXPECT_EQ(pergunta.caption, "Crédito Cliente");
    EXPECT_EQ(pergunta.text, "O crédito do cliente:\r\nJOSE\r\nDisponível: R$ 1.230,00\r\nQual valor deseja "
                             "usar do crédito?");
    EXPECT_EQ(ultimaMensagem(), "Valor inválido, digite um valor válido!");
    f.Letra("R");
    EXPECT_EQ(ultimaMensagem(), "Valor inválido, digite um valor válido!");
    f.Letra("R");
    // 50,00 less the 20,00 of credit leaves 30,00 to pay.
    EXPECT_EQ(f.edtVlRestante->text(), "30,00");
    EXPECT_EQ(f.vValor, 20);

    // Without credit the form is refused outright, with advice to choose another.
    Exec("UPDATE PESSOA SET CREDITO=0 WHERE CODIGO=4");
    f.Letra("R");
    EXPECT_EQ(ultimaMensagem(), "Cliente não possui crédito!\r\nEscolha outra forma de pagamento!");
}

} // namespace

namespace {

TEST_F(FechaDialogos, F2EF5AbremAConsultaDeClientesEAsObservacoesDoSistema) {
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, CLI, ATIVO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (4, "
         "'JOSE DA SILVA', '529.982.247-25', 'S', 'S', 'ISENTO', 'RUA', '2', 'CENTRO')");
    pos::TfrmFechaVenda f(core::Contexto(), 950, true);
    f.FormShow();
    QStringList abertos;
    // Records each dialog by its class name and completes the two expected ones as a user would,
    // so the order of the names also proves which key opened which.
    ao = [&](QDialog& d) {
        abertos << d.metaObject()->className();
        if (auto* c = qobject_cast<registers::TfrmConsCliForNFe*>(&d)) {
            c->edtLoc->setText("JOSE");
            c->Confirmar();
            return 1;
        }
        if (auto* o = qobject_cast<nfe::TfrmFPGObservacoes*>(&d)) {
            o->Memo1->setPlainText("ENTREGAR NO PORTAO");
            o->btnConcluirClick();
            return 1;
        }
        return 0;
    };
    QTest::keyClick(&f, Qt::Key_F2);
    QTest::keyClick(&f, Qt::Key_F5);
    EXPECT_EQ(abertos, (QStringList{"qelt::registers::TfrmConsCliForNFe", "qelt::nfe::TfrmFPGObservacoes"}));
    // Choosing the customer also fills the name and the note's CPF, without its punctuation. The
    // remarks are cast to text so that they can be joined with the other columns.
    EXPECT_EQ(Sql("SELECT ID_CLIENTE || '|' || CPF_NOTA || '|' || NOME || '|' || CAST(OBSERVACOES AS "
                  "VARCHAR(100)) FROM VENDAS_MASTER WHERE CODIGO=950")
                  .toString(),
              "4|52998224725|JOSE DA SILVA|ENTREGAR NO PORTAO");
    EXPECT_EQ(f.lblCliente->text(), "JOSE DA SILVA");

    // Cancelled, neither changes the sale.
    ao = [&](QDialog& d) {
        if (auto* o = qobject_cast<nfe::TfrmFPGObservacoes*>(&d)) o->btnCancelarClick();
        if (auto* c = qobject_cast<registers::TfrmConsCliForNFe*>(&d)) c->Sair();
        return 0;
    };
    QTest::keyClick(&f, Qt::Key_F2);
    QTest::keyClick(&f, Qt::Key_F5);
    EXPECT_EQ(Sql("SELECT ID_CLIENTE || '|' || CAST(OBSERVACOES AS VARCHAR(100)) FROM VENDAS_MASTER WHERE "
                  "CODIGO=950")
                  .toString(),
              "4|ENTREGAR NO PORTAO");
}

} // namespace

namespace {

TEST_F(FechaDialogos, AbreConformeOsAjustesDoTerminalEDaEmpresa) {
    {
        // First with the settings as they are. The block ends before the rows change, because the
        // second screen has to read them when it opens.
        pos::TfrmFechaVenda f(core::Contexto(), 950, true);
        f.FormShow();
        EXPECT_EQ(f.lblCaixa->text(), "CAIXA ADMINISTRATIVO");
        EXPECT_TRUE(f.Panel13->isHidden());
        EXPECT_TRUE(f.pnvendedor->isHidden());
        EXPECT_TRUE(f.cxNFe->isHidden());
    }
    // Opening till 2 changes the caption from the administrative till to "CAIXA 2" on the next
    // screen.
    pos::TServicoCaixaPDV(core::SessaoAtual()).AbreCaixa(2, "10,00");
    Exec("UPDATE VENDAS_TERMINAIS SET VENDEDOR_FPG='S'");
    Exec("UPDATE EMPRESA SET PAGAMENTO_DINHEIRO='S', GERAR_NFE_PDV='S'");
    pos::TfrmFechaVenda f(core::Contexto(), 950, true);
    f.FormShow();
    EXPECT_EQ(f.lblCaixa->text(), "CAIXA 2");
    EXPECT_FALSE(f.Panel13->isHidden());
    EXPECT_EQ(f.edtPagar->text(), "50,00");
    EXPECT_FALSE(f.pnvendedor->isHidden());
    EXPECT_FALSE(f.cxNFe->isHidden());

    // The footer's captions run their commands; F8 goes back to the first line.
    f.JVDBGrid1->setCurrentCell(0, 0);
    QTest::keyClick(&f, Qt::Key_F8);
    EXPECT_EQ(f.JVDBGrid1->currentColumn(), 2);
    // Answering No keeps the screen open, so the other caption can still be clicked.
    messages.script.answers = {ui::TModalResult::mrNo};
    f.Label13->click();
    EXPECT_EQ(ultimaMensagem(), "Tem certeza de que deseja sair da tela de forma de pagamento?");
    int cpf = 0;
    ao = [&](QDialog& d) {
        // The comparison adds 1 for the CPF dialog and 0 for any other.
        cpf += qobject_cast<pos::TfrmInsereCPF*>(&d) != nullptr;
        return 0;
    };
    f.Label2->click();
    EXPECT_EQ(cpf, 1);
}

TEST_F(FechaDialogos, SairDaGradeComTudoPagoConfereDebitosAntigosDaFicha) {
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, ATIVO, ATALHO) VALUES (4, 'FICHA', 'N', 'S', "
         "'F')");
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (4, 'JOSE', 'ISENTO', "
         "'RUA', "
         "'2', 'CENTRO')");
    // A debt of 200 that is 90 days old, against the limit of 30 days set below, so it counts as
    // overdue.
    Exec("INSERT INTO PESSOA_CONTA (CODIGO, FKPESSOA, ENTRADA, SAIDA, DATA_EMISSAO) VALUES (1, 4, 0, 200, "
         "CURRENT_DATE - 90)");
    Exec("UPDATE EMPRESA SET PRAZO_MAXIMO=30, PAGAMENTO_DINHEIRO='S'");
    pos::TfrmFechaVenda f(core::Contexto(), 950, true);
    f.FormShow();
    // Set after FormShow, because showing the screen puts the walk-in customer back on the sale.
    Exec("UPDATE VENDAS_MASTER SET ID_CLIENTE=4 WHERE CODIGO=950");
    // With 50,00 still to pay, leaving the grid only offers that amount and does not look at old
    // debts.
    f.JvDBGrid1Exit(); // something remains: "Valor a receber" takes it
    EXPECT_EQ(f.edtPagar->text(), "50,00");
    EXPECT_TRUE(messages.script.shown.empty());

    // Puts the whole sale on the customer's account, so nothing remains and the next exit from the
    // grid checks his debts.
    f.Letra("F");
    // anyone but a supervisor, as his row has him, needs the supervisor's password
    Exec("UPDATE USUARIOS SET SUPERVISOR = 'N' WHERE CODIGO = 1");
    int supervisor = 0;
    ao = [&](QDialog& d) {
        // Counts any dialog except the CPF one. Exactly one is expected, the request for the
        // supervisor's password.
        supervisor += d.objectName() != "TfrmInsereCPF";
        return 0;
    };
    f.JvDBGrid1Exit();
    EXPECT_EQ(f.edtPagar->text(), "0,00");
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("ATENÇÃO! EXISTEM DÉBITOS A MAIS DE 30 DIAS\rEM NOME DESTE "
                                               "CLIENTE.\rTOTAL DO DÉBITO ....:200,00"));
    EXPECT_EQ(supervisor, 1);
    EXPECT_EQ(f.edtPago->text(), "50,00");
}

} // namespace

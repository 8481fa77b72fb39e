/*
 * Drives the closing of a sale through its real screens and checks both what the boxes show and
 * what lands in the database. Each test prepares rows with Exec, opens a screen, triggers it by
 * key or by calling its handler, then reads the widgets and the VENDAS_MASTER row. Modal dialogs
 * are answered by the fixture's ao hook, which has to be set before the key that opens them, and
 * warnings are read from the end of messages.script. The lookup screens are replaced by name
 * through RegistraTelaVenda, a registry that outlives a single test, so replacements are taken out
 * again after use. Nearly all sales have hand-picked numbers from 900 up, so expected amounts can
 * be worked out from the inserted row.
 */
#include "VendaTelaFixture.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "pos/caixa/ServicoCaixaPDV.h"
#include "pos/fechamento/screens/FrmDescAcres.h"
#include "pos/fechamento/screens/FrmFechaVenda.h"
#include "pos/venda/screens/FrmPDV.h"
#include "pos/venda/screens/TelasVenda.h"

#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTest>

using namespace qelt;

namespace {

// The classic sale screen's pay command opens the real closing screen: one line per
// active form, letters fill what remains, Enter concludes onto the finishing page.
class FechaVendaTela : public VendaTelaFixture {
protected:
    // The base SetUp has to come first, because the lines below already use the session, dados and
    // the tables. It leaves an open cash register and two active payment forms, card and cash, for
    // the tests to pay with.
    void SetUp() override {
        VendaTelaFixture::SetUp();
        // Another test's stand-in may have taken the name.
        pos::RegistraTelaVenda("TfrmFechaVenda", pos::AbreFechaVenda(false));
        // The batch number returned by the opening is copied into dados, and the first test later
        // expects the concluded sale to carry that same LOTE.
        const pos::TAberturaCaixa a = pos::TServicoCaixaPDV(core::SessaoAtual()).AbreCaixa(1, "100,00");
        dados->idCaixa = 1;
        dados->Lote = a.Lote;
        dados->FTIpoPDV = "PDV";
        // ATALHO is the letter that Letra accepts for a form, so cash answers to D here whatever
        // row it takes in the grid.
        Exec("UPDATE FORMA_PAGAMENTO SET ATIVO='S', ATALHO='D' WHERE CODIGO=5");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, ATIVO, ATALHO) VALUES (3, 'CARTAO', 'C', "
             "'S', 'C')");
        // An inactive form, present only so that the list of grid rows can show it is left out.
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, ATIVO) VALUES (8, 'VELHA', 'Q', 'N')");
        // Customer 1 is the walk-in customer that the closing screen puts on a sale when shown. It
        // is inserted only if absent, since a second row with the same code would collide.
        if (Sql("SELECT COUNT(*) FROM PESSOA WHERE CODIGO=1").toInt() == 0)
            Exec("INSERT INTO PESSOA (CODIGO, RAZAO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (1, 'CONSUMIDOR', "
                 "'ISENTO', 'RUA', '1', 'CENTRO')");
    }
};

// Pays one item of 12,50 from the sale screen: first 5,00 on the card row, which is refused as too
// little, then 20,00 in cash, which gives 7,50 change and reaches the finishing page.
TEST_F(FechaVendaTela, PagaPorLetraEConcluiNaPaginaDeFinalizar) {
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    // Taken before paying, because the queries at the end need the number of this sale, whatever
    // sale the screen holds by then.
    const int venda = tela.VendaAtual();
    tela.Pagina().Produto->setText("7891000000101");
    tela.EnterProduto();
    QStringList formas;
    QString resta, pago, troco;
    bool finalizou = false;
    // The closing dialog lives only while F7 is being handled, so everything to be checked
    // afterwards is copied out into the locals captured by reference. Any other dialog is simply
    // answered with 0.
    ao = [&](QDialog& d) {
        auto* f = qobject_cast<pos::TfrmFechaVenda*>(&d);
        if (!f) return 0;
        f->FormShow();
        for (int i = 0; i < f->JVDBGrid1->rowCount(); ++i)
            formas << f->JVDBGrid1->item(i, 0)->text() + ":" + f->JVDBGrid1->item(i, 1)->text();
        // Enter with lines short of the total only moves down; the cash letter fills it.
        f->EditaValor(0, 5);
        // Row 0 is CARTAO with 5,00 on it, so 12,50 - 5,00 = 7,50 is still open.
        EXPECT_EQ(f->edtVlRestante->text(), "7,50");
        // Concluding with 7,50 open must warn and stay on the payment page. The message is read as
        // the last one in the script, so nothing else may be shown in between.
        f->btnConcluirClick();
        EXPECT_EQ(messages.script.Texts().value(messages.script.Texts().size() - 1),
                  "Total do pagamento menor que Total da Venda!");
        EXPECT_EQ(f->PageControl1->currentWidget(), f->TabPrecoNormal);
        // The card row goes back to zero so that the cash row can take the whole 12,50.
        f->EditaValor(0, 0);
        f->edtPagar->setText("20,00");
        // The amount is posted to the current row, so the DINHEIRO row has to be selected before
        // the call. With 20,00 tendered against 12,50, the rest is 0,00 and the change is 20,00 -
        // 12,50 = 7,50.
        f->JVDBGrid1->setCurrentCell(1, 2);
        f->LancaValorReceberNaLinha();
        resta = f->edtVlRestante->text();
        pago = f->edtPago->text();
        troco = f->edtTroco->text();
        f->btnConcluirClick();
        finalizou = f->PageControl1->currentWidget() == f->TabFinaliza;
        return 0;
    };
    QTest::keyClick(tela.Pagina().Produto, Qt::Key_F7);
    // The grid letters its rows A and B, although the stored ATALHO values are C and D, and the
    // inactive VELHA does not appear.
    EXPECT_EQ(formas, (QStringList{"A:CARTAO", "B:DINHEIRO"}));
    EXPECT_EQ(resta, "0,00");
    EXPECT_EQ(pago, "20,00");
    EXPECT_EQ(troco, "7,50");
    EXPECT_TRUE(finalizou);
    // The change must also be stored with the sale and not just shown in the box.
    EXPECT_EQ(Sql("SELECT TROCO FROM VENDAS_MASTER WHERE CODIGO=:V", {{"V", venda}}).toDouble(), 7.5);
    EXPECT_EQ(Sql("SELECT LOTE FROM VENDAS_MASTER WHERE CODIGO=:V", {{"V", venda}}).toInt(), dados->Lote);
}

// Percentage and value boxes fill each other from vTotal, while the v fields hold what will be
// handed back. Each block uses its own dialog so that no value carries over from the one before.
TEST_F(FechaVendaTela, DialogoDeDescontoCalculaECancelarNaoDevolveNada) {
    pos::TfrmDescAcres d;
    d.vTotal = 200;
    // 10 % of 200 gives 20 in the value box. Typing 15 there gives 15 / 200 = 7,5 % in the other.
    d.edtDescP->setText("10");
    d.SaiDescP();
    EXPECT_EQ(d.edtDescV->text(), "20");
    d.edtDescV->setText("15");
    d.SaiDescV();
    EXPECT_EQ(d.edtDescP->text(), "7,5");
    // vDescp still holds the 10 read when the percentage box was left. Leaving the value box
    // rewrote the percentage shown, but stored only its own 15.
    EXPECT_EQ(d.vDescp, 10);
    EXPECT_EQ(d.vDescv, 15);
    d.MostraAcrescimo();
    EXPECT_EQ(d.edtDescV->text(), "0,00");
    EXPECT_EQ(d.vDescv, 15); // switching pages keeps what was read
    d.Cancela();
    // One sum covers all four fields. Since 10 and 15 were held a moment ago, a field missed by
    // Cancela would make it differ from zero.
    EXPECT_EQ(d.vDescv + d.vDescp + d.vAcresV + d.vAcresP, 0);

    // the title bar's close is no confirmation either
    pos::TfrmDescAcres x;
    x.vTotal = 200;
    // A QDialog turns close into a rejection only while it is visible, so it is shown first. The
    // ASSERT on 12 makes sure there is a value for the close to clear.
    x.show();
    x.edtAcresV->setText("12");
    x.SaiAcresV();
    ASSERT_EQ(x.vAcresV, 12);
    x.close();
    EXPECT_EQ(x.result(), QDialog::Rejected);
    EXPECT_EQ(x.vDescv + x.vDescp + x.vAcresV + x.vAcresP, 0);

    pos::TfrmDescAcres m;
    // Half a cent rounds up: 0,5 % of 1,00 is 0,005, shown as 0,01.
    m.vTotal = 1;
    m.edtDescP->setText("0,5");
    m.SaiDescP();
    EXPECT_EQ(m.edtDescV->text(), "0,01");

    // Enter in the value box confirms, as the button's caption says
    pos::TfrmDescAcres e;
    e.vTotal = 200;
    e.show();
    e.edtDescV->setFocus();
    // SaiDescV is not called here, so the Return key alone has to read the 30 into vDescv as well
    // as accept the dialog.
    e.edtDescV->setText("30");
    QTest::keyClick(e.edtDescV, Qt::Key_Return);
    EXPECT_EQ(e.result(), QDialog::Accepted);
    EXPECT_EQ(e.vDescv, 30);

    // 10 % of 7,99 is 0,80 to the cent: leaving the value box keeps the 10 % typed, not the
    // 10,01 % read back from 0,80; a value typed over it shows its own (1,00 / 7,99 = 12,52 %)
    pos::TfrmDescAcres r;
    r.vTotal = 7.99;
    r.edtDescP->setText("10");
    r.SaiDescP();
    EXPECT_EQ(r.edtDescV->text(), "0,8");
    r.SaiDescV();
    EXPECT_EQ(r.edtDescP->text(), "10");
    r.edtDescV->setText("1");
    r.SaiDescV();
    EXPECT_EQ(r.edtDescP->text(), "12,52");
}

// A discount above the company's maximum, refused at the conclusion, is taken off the sale
// (10,00 of 50,00 is 20 % against 10 %): the boxes show it gone and the rest to pay is 50,00.
TEST_F(FechaVendaTela, ARefusedDiscountIsClearedFromTheBoxes) {
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, ID_CLIENTE, FK_VENDEDOR, SUBTOTAL, DESCONTO, PERCENTUAL, TOTAL, "
         "SITUACAO) VALUES (903, 1, 7, 50, 10, 20, 40, 'X')");
    Exec("UPDATE EMPRESA SET DESCONTO_MAXIMO=10");
    Exec("UPDATE USUARIOS SET SUPERVISOR='N'"); // the cashier asks a supervisor
    pos::TfrmFechaVenda f(core::Contexto(), 903, true);
    f.FormShow();
    // An ASSERT, because the 0,00 expected further down would prove nothing if the discount had
    // never been loaded into the box.
    ASSERT_EQ(f.edtDesconto->text(), "10,00");
    ao = [](QDialog&) { return int(QDialog::Rejected); }; // the supervisor's password not given
    // No payment has been entered at this point, so the discount limit is applied even with the
    // 40,00 still open.
    f.btnConcluirClick();
    EXPECT_EQ(Sql("SELECT DESCONTO FROM VENDAS_MASTER WHERE CODIGO=903").toDouble(), 0);
    EXPECT_EQ(f.edtDesconto->text(), "0,00");
    EXPECT_EQ(f.edtPercenutal->text(), "0,00");
    EXPECT_EQ(f.edtVlRestante->text(), "50,00");
}

// Presses F4 four times on one open screen: discount forbidden, dialog cancelled, dialog rejected
// with a value left in it, and dialog accepted. Only the last may change the sale.
TEST_F(FechaVendaTela, F4RespeitaOsSwitchesDaEmpresa) {
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, ID_CLIENTE, FK_VENDEDOR, SUBTOTAL, TOTAL, SITUACAO) VALUES "
         "(900, 1, "
         "1, 50, 50, 'X')");
    Exec("UPDATE EMPRESA SET HABILITA_DESCONTO_PDV='N', HABILITA_ACRESCIMO='N'");
    pos::TfrmFechaVenda f(core::Contexto(), 900, true);
    f.FormShow();
    int dialogos = 0;
    bool semAcrescimo = false;
    ao = [&](QDialog& d) {
        auto* da = qobject_cast<pos::TfrmDescAcres*>(&d);
        if (!da) return 0;
        ++dialogos;
        // With the surcharge switch still off, its radio button must be disabled while the
        // discount one stays usable.
        semAcrescimo = !da->RadioButton2->isEnabled() && da->RadioButton1->isEnabled();
        da->edtDescV->setText("5,00");
        da->SaiDescV();
        da->Cancela(); // nothing comes back
        return 0;
    };
    QTest::keyClick(&f, Qt::Key_F4);
    EXPECT_EQ(dialogos, 0);
    EXPECT_EQ(messages.script.Texts().value(messages.script.Texts().size() - 1),
              "Função não permitida!\r\nContate o administrador!");
    // The screen is already open when the switch changes, so F4 has to look at the company's
    // setting at each key press and not keep what it found on show.
    Exec("UPDATE EMPRESA SET HABILITA_DESCONTO_PDV='S'");
    QTest::keyClick(&f, Qt::Key_F4);
    EXPECT_EQ(dialogos, 1);
    EXPECT_TRUE(semAcrescimo);
    EXPECT_EQ(Sql("SELECT TOTAL FROM VENDAS_MASTER WHERE CODIGO=900").toDouble(), 50);
    // not confirmed, though values are left in the dialog: the sale takes none
    ao = [&](QDialog& d) {
        auto* da = qobject_cast<pos::TfrmDescAcres*>(&d);
        if (!da) return 0;
        da->edtDescV->setText("5,00");
        da->SaiDescV();
        // The field is set by hand so that a discount is certainly waiting in the dialog, and only
        // the rejected result can keep it off the sale.
        da->vDescv = 5;
        return int(QDialog::Rejected);
    };
    QTest::keyClick(&f, Qt::Key_F4);
    EXPECT_EQ(Sql("SELECT TOTAL FROM VENDAS_MASTER WHERE CODIGO=900").toDouble(), 50);
    ao = [&](QDialog& d) {
        auto* da = qobject_cast<pos::TfrmDescAcres*>(&d);
        if (!da) return 0;
        da->edtDescV->setText("5,00");
        da->SaiDescV();
        // Accepted with 5,00 off 50,00, the sale goes to 45,00, and the percentage stored is 5 /
        // 50 = 10 %.
        da->accept();
        return 1;
    };
    QTest::keyClick(&f, Qt::Key_F4);
    EXPECT_EQ(Sql("SELECT TOTAL FROM VENDAS_MASTER WHERE CODIGO=900").toDouble(), 45);
    EXPECT_EQ(Sql("SELECT PERCENTUAL FROM VENDAS_MASTER WHERE CODIGO=900").toDouble(), 10);
    EXPECT_EQ(f.edtVlRestante->text(), "45,00");
}

// Replaces the three lookup screens by functions that return a fixed answer at once. The map keys
// are the names under which the closing screen reads the answer, so they must match its own
// spelling.
TEST_F(FechaVendaTela, ClienteVendedorEObservacoesPelasConsultas) {
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, ID_CLIENTE, SUBTOTAL, TOTAL, SITUACAO) VALUES (901, 2, 50, 50, "
         "'X')");
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, LIMITE, IE, ENDERECO, NUMERO, BAIRRO) VALUES (4, 'JOSE', 300, "
         "'ISENTO', 'RUA', '2', 'CENTRO')");
    // An open receivable of 120 against the limit of 300 leaves 180, the figure expected in
    // lblLimite.
    Exec("INSERT INTO CRECEBER (CODIGO, FKCLIENTE, VL_RESTANTE) VALUES (1, 4, 120)");
    Exec("INSERT INTO VENDEDORES (CODIGO, NOME) VALUES (6, 'PAULO')");
    pos::RegistraTelaVenda("TfrmConsCliForNFe", [](core::TContextoAplicacao&, QWidget*, const QVariantMap&) {
        return QVariantMap{{"vCodigo", 4}, {"vNome", "JOSE"}, {"vCNPJ", "529.982.247-25"}};
    });
    pos::RegistraTelaVenda("TFrmConsVendedor", [](core::TContextoAplicacao&, QWidget*, const QVariantMap&) {
        return QVariantMap{{"idVendedor", 6}, {"vNome", "PAULO"}};
    });
    pos::RegistraTelaVenda("TfrmFPGObservacoes", [](core::TContextoAplicacao&, QWidget*, const QVariantMap&) {
        return QVariantMap{{"vObservacao", "ENTREGAR A TARDE"}};
    });
    pos::TfrmFechaVenda f(core::Contexto(), 901, true);
    f.FormShow();
    // The sale was inserted with customer 2, so the 1 read here was written by FormShow itself.
    EXPECT_EQ(Sql("SELECT ID_CLIENTE FROM VENDAS_MASTER WHERE CODIGO=901").toInt(), 1); // walk-in on show
    EXPECT_EQ(f.lblVendedor->text(), "LOJA");
    QTest::keyClick(&f, Qt::Key_F2);
    QTest::keyClick(&f, Qt::Key_F3);
    QTest::keyClick(&f, Qt::Key_F5);
    // Registering nullptr takes the replacements out before the checks, so they do not stay behind
    // for other tests in the same process.
    for (const char* t : {"TfrmConsCliForNFe", "TfrmFPGObservacoes", "TFrmConsVendedor"})
        pos::RegistraTelaVenda(t, nullptr);
    // One string compares five columns at once. In SQL a NULL joined with || makes the whole
    // result NULL, so a column left unset fails the test too. The tax number is stored without its
    // punctuation.
    EXPECT_EQ(Sql("SELECT ID_CLIENTE || '|' || CPF_NOTA || '|' || NOME || '|' || FK_VENDEDOR || '|' || "
                  "CAST(OBSERVACOES AS VARCHAR(100)) FROM VENDAS_MASTER WHERE CODIGO=901")
                  .toString(),
              "4|52998224725|JOSE|6|ENTREGAR A TARDE");
    EXPECT_EQ(f.lblCliente->text(), "JOSE");
    EXPECT_EQ(f.lblVendedor->text(), "PAULO");
    EXPECT_FALSE(f.Panel16->isHidden());
    EXPECT_EQ(f.lblLimite->text(), "R$ 180");
    // A customer with nothing to show leaves the strip as it was.
    Exec(
        "INSERT INTO PESSOA (CODIGO, RAZAO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (5, 'ANA', 'ISENTO', 'RUA', "
        "'3', 'CENTRO')");
    // The name was cleared above, so it has to be registered again, now answering with a customer
    // who has no limit, no receivables and an empty tax number.
    pos::RegistraTelaVenda("TfrmConsCliForNFe", [](core::TContextoAplicacao&, QWidget*, const QVariantMap&) {
        return QVariantMap{{"vCodigo", 5}, {"vNome", "ANA"}, {"vCNPJ", ""}};
    });
    f.lblSelecionarClienteClick();
    pos::RegistraTelaVenda("TfrmConsCliForNFe", nullptr);
    EXPECT_EQ(f.lblCliente->text(), "ANA");
    EXPECT_FALSE(f.Panel16->isHidden());
    EXPECT_EQ(f.lblLimite->text(), "R$ 180");
}

// Looks the customer record up by the name written on the sale, with the company setting choosing
// between names that start with the text and names that contain it.
TEST_F(FechaVendaTela, RegistroDoClientePeloNomeDaVenda) {
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, ID_CLIENTE, NOME, SUBTOTAL, TOTAL, SITUACAO) VALUES (903, 1, "
         "'SILVA', 50, 50, 'X')");
    // CCF left empty is not flagged; the flagged one and a non-customer are never found.
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CLI, CCF, LIMITE) VALUES (11, 'ANA SILVA', 'S', NULL, 70)");
    // PARC='S' is enough to be found even with CLI='N', so SILVANA counts.
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CLI, PARC, CCF) VALUES (12, 'SILVANA', 'N', 'S', 'N')");
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CLI, CCF) VALUES (13, 'SILVA AARAO', 'S', 'S')");
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CLI) VALUES (14, 'AAA SILVA', 'N')");
    pos::TServicoFechaVenda s(core::SessaoAtual());
    struct Caso {
        const char *porParte, *nome;
        int codigo;
    };
    // With N the name must start with SILVA: SILVA AARAO is flagged, which leaves SILVANA, 12.
    // With S it may stand anywhere: AAA SILVA is no customer, and ANA SILVA, 11, wins over
    // SILVANA. An unknown name gives code 0.
    for (const Caso& c : {Caso{"N", "SILVA", 12}, Caso{"S", "SILVA", 11}, Caso{"N", "NINGUEM", 0}}) {
        Exec("UPDATE EMPRESA SET PESQUISA_POR_PARTE=:P", {{"P", c.porParte}});
        EXPECT_EQ(s.RegistroCliente(c.nome).Codigo, c.codigo) << c.porParte << c.nome;
    }
    Exec("UPDATE EMPRESA SET PESQUISA_POR_PARTE='S'");
    pos::TfrmFechaVenda f(core::Contexto(), 903, true);
    f.FormShow(); // on show the record follows the sale's name
    EXPECT_EQ(f.qryCliente.Razao, "ANA SILVA");
    EXPECT_EQ(f.qryCliente.Limite, 70);
}

// Types into one box per case and checks that the partner box, the total and the opposite
// adjustment follow. A discount removes an existing surcharge and a surcharge removes an existing
// discount.
TEST_F(FechaVendaTela, CaixasDeDescontoEAcrescimoAplicamSuasRegras) {
    Exec("UPDATE EMPRESA SET HABILITA_DESCONTO_PDV='S', HABILITA_ACRESCIMO='S'");
    struct Caso {
        double subtotal, desconto, acrescimo;
        const char* caixa; // which box is typed into
        const char* texto;
        const char* esperado; // DESCONTO|PERCENTUAL|ACRESCIMO|PERCENTUAL_ACRESCIMO|TOTAL
    };
    // First case: 10 % of 33,33 is 3,333, stored as 3,33, and with the old surcharge of 2 gone the
    // total is 30,00. Fourth case: the old discount of 5 is dropped and 3 % of 50 adds 1,50,
    // giving 51,50.
    const Caso casos[] = {
        {33.33, 0, 2, "edtPercenutal", "10", "3.33|10|0|0|30"},
        {9, 0, 0, "edtDesconto", "3,00", "3|33.33|0|0|6"},
        {50, 0, 2, "edtDesconto", "5,00", "5|10|0|0|45"},
        {50, 5, 0, "edtPercentualAcrescimo", "3", "0|0|1.5|3|51.5"},
        {40, 4, 0, "edtAcrescimo", "2,00", "0|0|2|5|42"},
    };
    // Each case gets its own sale number, counted up at the end of the loop, so the inserts do not
    // collide.
    int v = 910;
    for (const Caso& c : casos) {
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, ID_CLIENTE, SUBTOTAL, DESCONTO, ACRESCIMO, TOTAL, SITUACAO) "
             "VALUES (:V, 1, :S, :D, :A, :S - :D + :A, 'X')",
             {{"V", v}, {"S", c.subtotal}, {"D", c.desconto}, {"A", c.acrescimo}});
        pos::TfrmFechaVenda f(core::Contexto(), v, true);
        f.FormShow();
        // Any name not matched here falls through to the surcharge percentage box, so a new case
        // with another box needs its own branch.
        QLineEdit* alvo = QString(c.caixa) == "edtPercenutal"  ? f.edtPercenutal
                          : QString(c.caixa) == "edtDesconto"  ? f.edtDesconto
                          : QString(c.caixa) == "edtAcrescimo" ? f.edtAcrescimo
                                                               : f.edtPercentualAcrescimo;
        alvo->setText(c.texto);
        // setText does not emit editingFinished, so the signal is sent by hand to run the rule
        // behind the box.
        emit alvo->editingFinished();
        // QString::number drops trailing zeros, which is why the table expects 30 and 1.5 and not
        // 30.00 and 1.50.
        QStringList lidos;
        for (const char* col : {"DESCONTO", "PERCENTUAL", "ACRESCIMO", "PERCENTUAL_ACRESCIMO", "TOTAL"})
            lidos << QString::number(
                Sql(QStringLiteral("SELECT %1 FROM VENDAS_MASTER WHERE CODIGO=:V").arg(col), {{"V", v}})
                    .toDouble());
        EXPECT_EQ(lidos.join('|'), c.esperado) << c.caixa << " " << c.texto;
        // Nothing has been paid yet, so the rest to pay must equal the stored total, written the
        // Brazilian way with a comma and two decimals.
        EXPECT_EQ(f.edtVlRestante->text(),
                  QLocale(QLocale::Portuguese, QLocale::Brazil)
                      .toString(Sql("SELECT TOTAL FROM VENDAS_MASTER WHERE CODIGO=:V", {{"V", v}}).toDouble(),
                                'f', 2));
        ++v;
    }
    // Surcharge switched off: its boxes do nothing; a sale from a quote keeps its discount.
    Exec("UPDATE EMPRESA SET HABILITA_ACRESCIMO='N'");
    // FKORCAMENTO marks the sale as coming from a quote. The discount switch is still on from
    // above, so the disabled discount panel is due to the quote alone.
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, ID_CLIENTE, SUBTOTAL, DESCONTO, TOTAL, FKORCAMENTO, SITUACAO) "
         "VALUES (920, 1, 50, 5, 45, 7, 'X')");
    pos::TfrmFechaVenda f(core::Contexto(), 920, true);
    f.FormShow();
    EXPECT_FALSE(f.PnDesconto->isEnabled());
    EXPECT_FALSE(f.pnACrescimo->isEnabled());
    f.edtAcrescimo->setText("3,00");
    // The handler is called directly, as a disabled panel takes no typing. It has to leave the
    // sale alone by itself, and the total stays 45.
    f.edtAcrescimoExit();
    EXPECT_EQ(Sql("SELECT TOTAL FROM VENDAS_MASTER WHERE CODIGO=920").toDouble(), 45);
}

// Pays 50,00 with 20,00 of the customer's store credit and the rest in cash, and checks that the
// credit is taken from the customer on conclusion.
TEST_F(FechaVendaTela, LinhaDeCreditoPerguntaQuantoUsarDoCredito) {
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, ATIVO, ATALHO) VALUES (9, 'CREDITO', 'T', "
         "'S', "
         "'R')");
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CREDITO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (4, 'JOSE', 30, "
         "'ISENTO', 'RUA', '2', 'CENTRO')");
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, ID_CLIENTE, FK_VENDEDOR, SUBTOTAL, TOTAL, SITUACAO) VALUES "
         "(902, 1, "
         "1, 50, 50, 'X')");
    pos::RegistraTelaVenda("TfrmConsCliForNFe", [](core::TContextoAplicacao&, QWidget*, const QVariantMap&) {
        return QVariantMap{{"vCodigo", 4}, {"vNome", "JOSE"}, {"vCNPJ", ""}};
    });
    pos::TfrmFechaVenda f(core::Contexto(), 902, true);
    f.FormShow();
    // The answers are used up in order: 40,00 for the first R, refused against a credit of 30, and
    // 20,00 for the second.
    messages.script.inputs = {"40,00", "20,00"};
    f.Letra("R"); // the walk-in customer: the lookup first, then 40,00 is above the credit
    EXPECT_EQ(messages.script.Texts().value(messages.script.Texts().size() - 1),
              "Valor invalido digite um valor valido!");
    EXPECT_EQ(f.edtVlRestante->text(), "50,00");
    // JOSE is now on the sale and the 20,00 is within his credit, so 50,00 - 20,00 = 30,00
    // remains.
    f.Letra("R");
    pos::RegistraTelaVenda("TfrmConsCliForNFe", nullptr);
    EXPECT_EQ(f.edtVlRestante->text(), "30,00");
    EXPECT_EQ(f.vValor, 20);
    f.Letra("D"); // cash takes the rest
    EXPECT_EQ(f.edtVlRestante->text(), "0,00");
    f.btnConcluirClick();
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabFinaliza);
    // The customer had 30 and used 20, so 10 is left. The refused 40,00 took nothing.
    EXPECT_EQ(Sql("SELECT CREDITO FROM PESSOA WHERE CODIGO=4").toDouble(), 10);
}

} // namespace

namespace {

// The screen took the sale while it was open; another program finished it with its own cash line.
TEST_F(FechaVendaTela, VendaFinalizadaEmOutroTerminalNaoSeFechaDeNovoEATelaSegueComOutra) {
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    const int venda = tela.VendaAtual();
    tela.Pagina().Produto->setText("7891000000101");
    tela.EnterProduto();
    // The amount is 2,50 and not the item's 12,50, so a payment line written by this screen could
    // not be mistaken for the other program's.
    Exec(QStringLiteral(
             "INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR) VALUES (990, %1, "
             "5, 'D', 2.50)")
             .arg(venda));
    Exec(QStringLiteral("UPDATE VENDAS_MASTER SET SITUACAO = 'F', ID_CLIENTE = 2 WHERE CODIGO = %1")
             .arg(venda));
    // Checks that the finished sale is untouched. LIST joins all its payment lines, so an added
    // line would show. Customer 2 matters as well, because showing the closing screen normally
    // puts customer 1 on the sale.
    const auto intacta = [&] {
        EXPECT_EQ(
            Sql(QStringLiteral("SELECT LIST(CODIGO || ':' || VALOR) FROM VENDAS_FPG WHERE VENDAS_MASTER = %1")
                    .arg(venda))
                .toString(),
            "990:2.50");
        EXPECT_EQ(Sql(QStringLiteral("SELECT SITUACAO || ID_CLIENTE FROM VENDAS_MASTER WHERE CODIGO = %1")
                          .arg(venda))
                      .toString(),
                  "F2");
    };
    int fechamentos = 0;
    // Counts closing screens only. The sale screen must notice the finished sale before it opens
    // one, so the count stays 0.
    ao = [&](QDialog& d) {
        if (qobject_cast<pos::TfrmFechaVenda*>(&d)) ++fechamentos;
        return 0;
    };
    QTest::keyClick(tela.Pagina().Produto, Qt::Key_F7);
    EXPECT_EQ(fechamentos, 0);
    const QString aviso = QStringLiteral("A venda %1 já foi finalizada em outro terminal.").arg(venda);
    EXPECT_TRUE(messages.script.Texts().value(messages.script.Texts().size() - 1).startsWith(aviso));
    // The cashier is not left on the finished sale: the screen has moved on to another number.
    EXPECT_NE(tela.VendaAtual(), venda);
    intacta();

    // a closing screen opened on it before: it says so and closes, undoing nothing
    pos::TfrmFechaVenda f(core::Contexto(), venda, true);
    f.FormShow();
    // Lets anything FormShow posted to the event loop run before the state is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.VendaEncerrada);
    EXPECT_TRUE(messages.script.Texts().value(messages.script.Texts().size() - 1).startsWith(aviso));
    intacta();
}

} // namespace

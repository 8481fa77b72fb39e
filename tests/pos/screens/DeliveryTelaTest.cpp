/*
 * Runs the counter screen in delivery and lodging modes, together with the quick register, price
 * table, reprint, transfer and deliverer dialogs. Digits put in the phone box find a customer, the
 * customer brings back or starts a sale, and items, printing and payment then act on that sale;
 * most checks read VENDAS_MASTER afterwards. Dialogs are driven through ao, and the closing window
 * is replaced through RegistraTelaVenda, whose handlers capture test locals and so are removed
 * again in the same test. SetUp opens the till first, and Tela builds the screen on top of it.
 */
#include "VendaTelaFixture.h"
#include "dados/DMRotinas.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/net/TlsTestServer.h"
#include "platform/os/Relogio.h"
#include "pos/caixa/ServicoCaixaPDV.h"
#include "pos/fiscal/screens/FrmReimprimir.h"
#include "pos/mesas/screens/FrmTransfComanda.h"
#include "pos/mesas/screens/PaginasMesas.h"
#include "pos/venda/ServicoComandosVenda.h"
#include "pos/venda/screens/FrmCadPessoaRapido.h"
#include "pos/venda/screens/FrmConsultasVenda.h"
#include "pos/venda/screens/FrmPDV.h"
#include "pos/venda/screens/FrmTabelaPDV.h"
#include "pos/venda/screens/TelasVenda.h"
#include "support/Golden.h"

#include <QApplication>
#include <QFile>
#include <QTest>

using namespace qelt;

namespace {

// The delivery counter on an open till: customers 40 ZECA and 41 ANA share the digits
// 987654321, 42 BIA is a hotel guest with an open room sale.
class DeliveryTela : public VendaTelaFixture {
protected:
    void SetUp() override {
        VendaTelaFixture::SetUp();
        // The till is opened through the real service, and its lot is copied into dados with the
        // till's number, so the screens find an open till.
        const pos::TAberturaCaixa a = pos::TServicoCaixaPDV(core::SessaoAtual()).AbreCaixa(1, "100,00");
        dados->idCaixa = 1;
        dados->Lote = a.Lote;
        pessoa(40, "ZECA", "91987654321");
        pessoa(41, "ANA", "987654321");
        pessoa(42, "BIA", "91911112222");
        // Open like a delivery sale (SITUACAO 'X') but with TELA 'HOSPEDAGEM' and another
        // terminal, so only those columns keep it off the delivery screen.
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, ID_CLIENTE, SITUACAO, TELA, TIPO, TERMINAL, FKEMPRESA) "
             "VALUES "
             "(900, 42, 'X', 'HOSPEDAGEM', 'H', 'OUTRO', 1)");
    }
    // The nickname is the bare name and RAZAO adds SILVA, so 41 is "ANA" in the grid and "ANA
    // SILVA" on the sale. Everyone shares one address, which lets the tests expect fixed text.
    void pessoa(int codigo, const QString& nome, const QString& celular) {
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, FANTASIA, IE, ENDERECO, NUMERO, BAIRRO, COMPLEMENTO, "
             "CELULAR1, "
             "CNPJ) VALUES (:C, :R, :F, '', 'RUA DAS PALMEIRAS', '45', 'CENTRO', 'APTO 2', :CEL, "
             "'000.000.000-00')",
             {{"C", codigo}, {"R", nome + " SILVA"}, {"F", nome}, {"CEL", celular}});
    }
    // The mode is set in dados before the form is built, since the same class serves delivery and
    // lodging. The clock is handed over as a pointer to a fixture member, which outlives the
    // screen held by the test body.
    std::unique_ptr<pos::TFrmPDV> Tela(const QString& modo = "DELIVERY") {
        dados->FTIpoPDV = modo;
        auto t = std::make_unique<pos::TFrmPDV>(core::Contexto());
        t->FormShow();
        t->Mesas().Relogio = &relogio;
        return t;
    }
    // Setting the text only lists the matches; SaiFone does what leaving the box does, choosing
    // the customer and the sale.
    void Fone(pos::TFrmPDV& tela, const QString& digitos) {
        tela.Mesas().edtFone->setText(digitos);
        tela.Mesas().SaiFone();
    }
    // A time just after midnight, so the printed hour must keep its leading zeros: 00:15:02.
    os::TRelogioManual relogio{QDateTime(QDate(2026, 3, 10), QTime(0, 15, 2))};
};

TEST_F(DeliveryTela, TitledAsDeliveryWithTheWholeMobileNumberShown) {
    auto tela = Tela();
    tela->resize(1366, 768);
    tela->show();
    EXPECT_EQ(tela->windowTitle(), "PDV - Delivery");
    QLineEdit* fone = tela->Mesas().edtFone;
    fone->setText("11999990000");
    const QMargins m = fone->textMargins();
    // The room for text is the contents rectangle less both text margins. It is compared with
    // displayText, what the box really draws, not with the plain digits set above.
    EXPECT_GE(fone->contentsRect().width() - m.left() - m.right(),
              fone->fontMetrics().horizontalAdvance(fone->displayText()))
        << fone->displayText().toStdString() << " in " << fone->width() << " px";
}

TEST_F(DeliveryTela, PhoneFindsTheCustomerAndReusesTheOpenSale) {
    auto tela = Tela();
    pos::TPaginasMesas& m = tela->Mesas();
    EXPECT_EQ(m.edtCliente->text(), QStringLiteral("CLIENTE NÃO FOI LOCALIZADO"))
        << m.edtCliente->text().toStdString();
    EXPECT_TRUE(m.DBGridClie->isHidden());

    // Both 91987654321 and 987654321 contain these digits, so two rows are listed before the box
    // is left.
    m.edtFone->setText("987654321");
    EXPECT_FALSE(m.DBGridClie->isHidden());
    ASSERT_EQ(m.DBGridClie->rowCount(), 2);
    EXPECT_EQ(m.DBGridClie->item(0, 1)->text(), "ANA"); // nickname order
    // With two matches, leaving the box takes the first row, ANA, so the sale goes to customer 41.
    m.SaiFone();
    EXPECT_TRUE(m.DBGridClie->isHidden());
    const int venda = tela->VendaAtual();
    // The columns run together read 41, DELIVERY, D and X: her code, the screen, the type and the
    // open state.
    EXPECT_EQ(Sql("SELECT ID_CLIENTE || TELA || TIPO || SITUACAO FROM VENDAS_MASTER WHERE CODIGO = :C",
                  {{"C", venda}})
                  .toString(),
              "41DELIVERYDX");
    EXPECT_EQ(m.edtCliente->text(), "ANA SILVA | 987654321");
    EXPECT_EQ(m.pnEndereco->text(), "RUA DAS PALMEIRAS,45 | CENTRO | APTO 2");
    tela->Pagina().Produto->setText("7891000000101");
    tela->EnterProduto();

    // Another customer, then ANA again: her sale comes back with its item.
    Fone(*tela, "91987654321");
    EXPECT_NE(tela->VendaAtual(), venda);
    EXPECT_EQ(m.edtCliente->text(), "ZECA SILVA | 91987654321");
    Fone(*tela, "987654321");
    EXPECT_EQ(tela->VendaAtual(), venda);
    EXPECT_EQ(tela->Pagina().Itens->rowCount(), 1);
    // Coming back reused her sale and did not start a second one.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_MASTER WHERE ID_CLIENTE = 41").toInt(), 1);

    // A hotel guest's open sale is not shown here; items cannot be rung up without a sale.
    Fone(*tela, "911112222");
    // These digits do match BIA, whose only open sale is the lodging one.
    EXPECT_EQ(tela->VendaAtual(), 0);
    tela->Pagina().Produto->setText("7891000000101");
    tela->EnterProduto();
    // The one item is still ANA's; the product entered while VendaAtual was 0 added nothing.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_DETALHE").toInt(), 1);

    // Paid: the phone box is emptied for the next customer. Without a deliverer the payment is
    // refused first, saying where to set one.
    Fone(*tela, "987654321");
    int fechamentos = 0;
    // Stands in for the closing window: marks the sale it was given as 'F' and reports vFinalizou,
    // which tells the screen that the payment went through.
    pos::RegistraTelaVenda("TfrmFechaVenda", [&](core::TContextoAplicacao&, QWidget*, const QVariantMap& e) {
        ++fechamentos;
        Exec("UPDATE VENDAS_MASTER SET SITUACAO = 'F' WHERE CODIGO = :C", {{"C", e.value("Venda")}});
        return QVariantMap{{"vFinalizou", true}};
    });
    tela->Executa(pos::TComandoPDV::Pagar);
    // The handler was never reached, so the missing deliverer is caught before the closing window
    // opens.
    EXPECT_EQ(fechamentos, 0);
    EXPECT_EQ(messages.script.Texts().value(messages.script.Texts().size() - 1),
              pos::TServicoComandosVenda::MensagemSemEntregador());
    Exec("INSERT INTO ENTREGADOR (CODIGO, NOME) VALUES (7, 'JOAO MOTO')");
    // The deliverer is written straight to the table, behind the screen's back, so the phone is
    // entered again before paying.
    Exec("UPDATE VENDAS_MASTER SET FK_ENTREGADOR = 7 WHERE CODIGO = :C", {{"C", venda}});
    Fone(*tela, "987654321");
    tela->Executa(pos::TComandoPDV::Pagar);
    EXPECT_EQ(fechamentos, 1);
    // The handler captures fechamentos by reference, so it is taken out before the test's locals
    // end.
    pos::RegistraTelaVenda("TfrmFechaVenda", nullptr);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = :C", {{"C", venda}}).toString(), "F");
    EXPECT_EQ(m.Fone(), "");
    EXPECT_NE(tela->VendaAtual(), venda);

    // Leaving the box empty changes nothing.
    const int atual = tela->VendaAtual();
    Fone(*tela, "");
    EXPECT_EQ(tela->VendaAtual(), atual);
}

// The order the screen began for nobody takes the phone's customer, even when the payment key
// comes before the phone box was left: the sale is hers, not the walk-in customer's.
TEST_F(DeliveryTela, ThePhonesCustomerIsTheOrdersWhenPaidStraightAway) {
    auto tela = Tela();
    // A sale exists as soon as the screen opens, before any phone number is typed.
    const int venda = tela->VendaAtual();
    ASSERT_GT(venda, 0);
    tela->Pagina().Produto->setText("7891000000101");
    tela->EnterProduto();
    // The empty map holds no vFinalizou, so the payment does not complete and the sale can be
    // examined with its customer.
    pos::RegistraTelaVenda("TfrmFechaVenda", [&](core::TContextoAplicacao&, QWidget*, const QVariantMap&) {
        return QVariantMap{};
    });
    tela->Mesas().edtFone->setFocus();
    // SaiFone is deliberately not called: Executa itself has to take in the pending number before
    // it pays.
    tela->Mesas().edtFone->setText("987654321"); // typed, and the payment key straight after
    tela->Executa(pos::TComandoPDV::Pagar);
    pos::RegistraTelaVenda("TfrmFechaVenda", nullptr);
    // COALESCE is needed because joining with a null NOME would make the whole text null and hide
    // which part was missing.
    EXPECT_EQ(Sql("SELECT ID_CLIENTE || ' ' || COALESCE(NOME, '-') FROM VENDAS_MASTER WHERE CODIGO = :C",
                  {{"C", venda}})
                  .toString(),
              "41 ANA SILVA")
        << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_MASTER WHERE TELA = 'DELIVERY'").toInt(), 1)
        << "no second order";
}

// "F1 | Celular" puts the cursor in the phone box and opens nothing else; at the counter's
// screen size the boxes are high enough for the digits they show.
TEST_F(DeliveryTela, F1GoesToThePhoneBoxWhoseDigitsShowWhole) {
    auto tela = Tela();
    int recuperar = 0;
    // Counts openings of the frozen-sale window, which the same Recuperar command must not open in
    // delivery mode.
    pos::RegistraTelaVenda("TfrmRecCongelar", [&](core::TContextoAplicacao&, QWidget*, const QVariantMap&) {
        ++recuperar;
        return QVariantMap{};
    });
    tela->resize(1366, 768);
    tela->show();
    // QApplication::focusWidget() is null unless a window of the program is active, so the window
    // has to be exposed and activated before focus can be checked.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tela.get()));
    tela->activateWindow();
    // Focus starts in the product box, so finding it in the phone box later proves that the
    // command moved it.
    tela->Pagina().Produto->setFocus();
    tela->Executa(pos::TComandoPDV::Recuperar);
    pos::RegistraTelaVenda("TfrmRecCongelar", nullptr);
    EXPECT_EQ(recuperar, 0) << "no frozen-sale window from the phone key";
    EXPECT_TRUE(tela->pnl_more->isHidden());
    const pos::TPaginasMesas& m = tela->Mesas();
    EXPECT_EQ(QApplication::focusWidget(), m.edtFone);
    for (const QWidget* w :
         {static_cast<const QWidget*>(m.edtFone), static_cast<const QWidget*>(m.edtCliente),
          static_cast<const QWidget*>(m.pnEndereco)})
        EXPECT_GE(w->height(), w->fontMetrics().height()) << w->objectName().toStdString();
}

TEST_F(DeliveryTela, UnknownNumbersOpenTheQuickRegisterOnlyWithAWholeNumber) {
    auto tela = Tela();
    int formularios = 0;
    // Plays the user filling in the quick register; other dialogs get 0 and are not counted.
    ao = [&](QDialog& d) {
        auto* f = dynamic_cast<pos::TfrmCadPessoaRapido*>(&d);
        if (!f) return 0;
        ++formularios;
        f->show();
        f->edtNome->setText("CARLA NUNES");
        f->edtEndereco->setText("TRAVESSA B");
        f->edtNumero->setText("7");
        f->edtBairro->setText("MARCO");
        f->edtCep->setText("66000000");
        f->edtCelular->setText("91955554444");
        f->Salvar();
        return f->result();
    };
    Fone(*tela, "9190000");
    EXPECT_EQ(messages.script.Texts().last(), "Número de Telefone Inválido!");
    // Seven digits are too few: the number is refused with a message and no form opens.
    EXPECT_EQ(formularios, 0);

    Fone(*tela, "91955554444"); // the full box: area code and mobile
    EXPECT_EQ(formularios, 1);
    const int nova = Sql("SELECT CODIGO FROM PESSOA WHERE RAZAO = 'CARLA NUNES'").toInt();
    // The new person gets a code above the seeded 40 to 42.
    EXPECT_GT(nova, 42);
    // The handler typed only a name, so the form must have copied it to FANTASIA as well.
    EXPECT_EQ(
        Sql("SELECT FANTASIA || '|' || CELULAR1 FROM PESSOA WHERE CODIGO = :C", {{"C", nova}}).toString(),
        "CARLA NUNES|91955554444");
    // Searched again only when the box is left again.
    tela->Mesas().SaiFone();
    EXPECT_EQ(
        Sql("SELECT ID_CLIENTE FROM VENDAS_MASTER WHERE CODIGO = :C", {{"C", tela->VendaAtual()}}).toInt(),
        nova);

    // The customer command corrects the first match of the number.
    int aberto = -1;
    // Replaces the first handler: it only notes which person the form was opened for and returns 0
    // without saving.
    ao = [&](QDialog& d) {
        if (auto* f = dynamic_cast<pos::TfrmCadPessoaRapido*>(&d)) aberto = f->edtCodigo->text().toInt();
        return 0;
    };
    tela->Executa(pos::TComandoPDV::Cliente);
    EXPECT_EQ(aberto, nova);
}

TEST_F(DeliveryTela, DeliveryOrderPrintsTheCustomerItemsAndNotes) {
    auto tela = Tela();
    Fone(*tela, "91987654321");
    tela->Pagina().Produto->setText("7891000000101");
    // Set before EnterProduto because the note travels with the item; it prints on its own line
    // under ARROZ 5KG.
    tela->Pagina().Obs->setText("BEM PASSADO");
    tela->EnterProduto();
    tela->Mesas().memoObservacoes->setPlainText("TROCO PARA 100");
    // The printed date comes from the sale's row and the hour from the manual clock, so both are
    // fixed for the comparison below.
    Exec("UPDATE VENDAS_MASTER SET DATA_EMISSAO = '2026-03-09' WHERE CODIGO = :C",
         {{"C", tela->VendaAtual()}});
    // Clears earlier output so that the golden comparison sees this print alone.
    QFile::remove(Arquivo("impressora.bin"));
    // Printing asks for confirmation first, so a Yes is scripted.
    messages.script.answers = {ui::TModalResult::mrYes};
    tela->Executa(pos::TComandoPDV::ImprimePedido);
    // The order number is padded to four digits: sale 7 prints as 0007, and longer numbers print
    // whole.
    const QString codigo = QStringLiteral("%1").arg(tela->VendaAtual(), 4, 10, QChar('0'));
    // Compared line by line after splitting at CR LF. The empty last entry means that the text
    // ends with a line break after the cut command.
    EXPECT_EQ(QString::fromUtf8(Ler("delivery.txt")).split("\r\n"),
              QStringList({"<n>PADARIA SAO JOAO</n>",
                           "</linha_simples>",
                           "<n>****************Pedido No. " + codigo + "*****************</n>",
                           "</linha_simples>",
                           "Data:09/03/2026",
                           "Hora......:00:15:02",
                           "</linha_simples>",
                           "Cliente..:ZECA SILVA",
                           "Endereco.: RUA DAS PALMEIRAS,45",
                           "Comp.....:APTO 2",
                           "Bairro...: CENTRO",
                           "Fone.....: 91987654321",
                           "</linha_simples>",
                           "<c>COD  PRODUTO                   QTD   VALOR        TOTAL</c>",
                           "</linha_simples>",
                           "<c>10   ARROZ 5KG                    1   12,50     12,50</c>",
                           "<c>BEM PASSADO</c>",
                           "</linha_simples>",
                           "Observações:TROCO PARA 100",
                           "</linha_dupla>",
                           "</corte>",
                           ""}));
    EXPECT_GOLDEN(Ler("impressora.bin"), "pos/screens/golden/pedido_delivery_epson.bin");
    // The item ticket prints without a table number on this page.
    messages.script.answers = {ui::TModalResult::mrYes};
    tela->Executa(pos::TComandoPDV::ImprimeItem);
    EXPECT_TRUE(QString::fromUtf8(Ler("Restaurante.txt")).contains("</ae>Mesa...: \r\n"));
}

TEST_F(DeliveryTela, QuickRegisterFillsTheAddressFromTheCepService) {
    test::TServidorTesteHttp servidor{nullptr};
    // Points the global module at a local object aimed at the test server; the global is set back
    // to null at the end of the test, before this object is destroyed.
    core::TDMRotinas rotinas(dados->Instalacao);
    rotinas.UrlCEP = servidor.Url("/cep");
    rotinas.TimeOutMs = 5000;
    core::DMRotinas = &rotinas;
    pos::TfrmCadPessoaRapido f(core::Contexto(), 0);
    f.show();
    // Opened with code 0 for a new person, the form offers 43, the next after the seeded 42.
    EXPECT_EQ(f.edtCodigo->text(), "43");
    EXPECT_EQ(f.cbUF->currentText(), "PA");

    // The service answers, but "resultado" 0 means no match, so a message appears and the address
    // is left alone.
    servidor.DefinirCorpo(R"({"resultado":"0","resultado_txt":"erro"})");
    f.edtCep->setText("99999999");
    f.BuscaCep();
    EXPECT_EQ(messages.script.Texts().last(), "Nenhum Endereço encontrado");

    servidor.DefinirCorpo(R"({"resultado":"1","uf":"PA","cidade":"Paragominas","bairro":"Centro",
        "tipo_logradouro":"Rua","logradouro":"Um"})");
    f.edtCep->setText("68625000");
    QTest::keyClick(f.edtCep, Qt::Key_F2);
    EXPECT_TRUE(servidor.Requisicoes().last().linha.startsWith("GET /cep/web_cep.php?cep=68625000"));
    // Street type and name are joined and put in capitals: "Rua" and "Um" give "RUA UM".
    EXPECT_EQ(f.edtEndereco->text(), "RUA UM");
    EXPECT_EQ(f.edtBairro->text(), "CENTRO");
    // The reply carries no municipality code, so the form has to get this one from another source.
    EXPECT_EQ(f.edtCodMun->text(), "1505502");
    EXPECT_EQ(f.focusWidget(), f.edtEndereco);

    f.edtNome->setText("ZECA SILVA");
    f.Salvar();
    // A missing house number stops the save before the namesake question and puts the cursor in
    // that box.
    EXPECT_EQ(messages.script.Texts().last(), "Digite o NÚMERO!");
    EXPECT_EQ(f.focusWidget(), f.edtNumero);
    f.edtNumero->setText("12");
    // Customer 40 is already called ZECA SILVA, so saving asks first.
    messages.script.answers = {ui::TModalResult::mrNo};
    f.Salvar(); // a namesake: No keeps the form
    EXPECT_EQ(messages.script.shown.back().text,
              "Já existe pessoa cadastrada com este NOME!\r\nDeseja Continuar?");
    // Zero means that nothing has been stored; after a successful save the field holds the new
    // code.
    EXPECT_EQ(f.CodigoGravado, 0);
    // Escape asks as well; answering No must keep the form open with what was typed.
    messages.script.answers = {ui::TModalResult::mrNo};
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.edtNumero->text(), "12");
    f.Salvar(); // Yes this time
    EXPECT_EQ(f.CodigoGravado, 43);
    EXPECT_EQ(Sql("SELECT FANTASIA || '|' || MUNICIPIO || '|' || CODMUN || '|' || CEP FROM PESSOA WHERE "
                  "CODIGO = 43")
                  .toString(),
              "ZECA SILVA|PARAGOMINAS|1505502|68625000");
    // rotinas dies at the end of this scope, so the global must not keep pointing to it.
    core::DMRotinas = nullptr;
}

TEST_F(DeliveryTela, PriceTableChoice) {
    Exec("INSERT INTO TABELA_PRECO (CODIGO, DESCRICAO, ATIVO) VALUES (1, 'A VISTA', 'S')");
    Exec("INSERT INTO TABELA_PRECO (CODIGO, DESCRICAO, ATIVO) VALUES (2, 'A PRAZO', 'S')");
    Exec("INSERT INTO TABELA_PRECO (CODIGO, DESCRICAO, ATIVO) VALUES (3, 'ANTIGA', 'N')");
    pos::TfrmTabelaPDV t(core::Contexto());
    t.show();
    // Table 3 is inactive and is left out, so two rows remain.
    ASSERT_EQ(t.DBGrid1->rowCount(), 2);
    // Leaving with Escape keeps idTabela at 0, the value for no choice; the same form is then
    // shown again.
    QTest::keyClick(&t, Qt::Key_Escape);
    EXPECT_EQ(t.idTabela, 0);
    t.show();
    t.DBGrid1->setCurrentCell(1, 0);
    // The current row is marked in bold. Row 1 is A PRAZO, code 2, although it sorts before A
    // VISTA by name, so the list is not in alphabetical order.
    EXPECT_TRUE(t.DBGrid1->item(1, 0)->font().bold());
    QTest::keyClick(&t, Qt::Key_Return);
    EXPECT_EQ(t.idTabela, 2);
    EXPECT_EQ(t.vNome, "A PRAZO");
}

TEST_F(DeliveryTela, ReprintListsThePeriodAndPrintsTheChosenNote) {
    const QDate hoje = QDate::currentDate();
    const auto nota = [&](int codigo, int numero, const char* situacao, const QDate& d) {
        Exec("INSERT INTO NFCE_MASTER (CODIGO, NUMERO, SITUACAO, DATA_EMISSAO, TOTAL, XML, TRIB_FED, "
             "TRIB_MUN, "
             "TRIB_EST) VALUES (:C, :N, :S, :D, 10, :X, 1.1, 0.3, 2.2)",
             {{"C", codigo},
              {"N", numero},
              {"S", situacao},
              {"D", d},
              {"X", "<nfe n=\"" + QString::number(numero) + "\"/>"}});
    };
    // Of these five, the form lists three: 12 is left out by its 'C' state and 13 by yesterday's
    // date.
    nota(1, 10, "T", hoje);
    nota(2, 11, "O", hoje);
    nota(3, 12, "C", hoje);
    nota(4, 0, "T", hoje);
    nota(5, 13, "T", hoje.addDays(-1));
    QStringList impressas;
    // The last argument replaces the real printing, so the test records what would have been
    // printed: XML, state, document type, and federal, municipal and state taxes.
    pos::TfrmReimprimir r(
        core::Contexto(), nullptr,
        [&](const QString& xml, const QString& s, const QString& tipo, double f, double m, double e) {
            impressas << xml + "|" + s + "|" + tipo + "|" + QString::number(f) + "|" + QString::number(m) +
                             "|" + QString::number(e);
        });
    r.show();
    ASSERT_EQ(r.DBGrid1->rowCount(), 3);
    // The three cells joined are "11", "10" and "0": highest number first, with the unnumbered
    // note last.
    EXPECT_EQ(r.DBGrid1->item(0, 0)->text() + r.DBGrid1->item(1, 0)->text() + r.DBGrid1->item(2, 0)->text(),
              "11100");
    // The note with number 0 cannot be reprinted, so F3 asks for a number and prints nothing.
    r.DBGrid1->setCurrentCell(2, 0);
    QTest::keyClick(&r, Qt::Key_F3);
    EXPECT_EQ(messages.script.Texts().last(), "Informe o número da NFC-e");
    r.DBGrid1->setCurrentCell(1, 0);
    QTest::keyClick(&r, Qt::Key_F3);
    EXPECT_EQ(impressas, QStringList({"<nfe n=\"10\"/>|T|NFCe|1.1|0.3|2.2"}));

    // The note went away meanwhile; then an empty period: F3 does nothing.
    Exec("DELETE FROM NFCE_MASTER WHERE NUMERO = 11");
    // The deleted note is still in the grid, so Imprimir must look it up again and report that it
    // is gone.
    r.DBGrid1->setCurrentCell(0, 0);
    r.Imprimir();
    EXPECT_EQ(messages.script.Texts().last(), "NFC-e não encontrado!");
    r.maskInicio->setText(hoje.addDays(-30).toString("dd/MM/yyyy"));
    r.maskFim->setText(hoje.addDays(-20).toString("dd/MM/yyyy"));
    QTest::keyClick(&r, Qt::Key_F2);
    EXPECT_EQ(r.DBGrid1->rowCount(), 0);
    // Counting the messages before and after shows that F3 on an empty list stays silent, which
    // checking the last text could not prove.
    const auto mostradas = messages.script.shown.size();
    QTest::keyClick(&r, Qt::Key_F3);
    EXPECT_EQ(messages.script.shown.size(), mostradas);
    EXPECT_EQ(impressas.size(), 1);
}

TEST_F(DeliveryTela, RoomTransferCaptions) {
    // 101 is an occupied room (the source), 102 a free room (the destination) and 5 an ordinary
    // table, there to be refused.
    Exec("INSERT INTO MESAS (CODIGO, DESCRICAO, SITUACAO, EH_QUARTO) VALUES (101, 'SUITE', 'O', 'S')");
    Exec("INSERT INTO MESAS (CODIGO, DESCRICAO, SITUACAO, EH_QUARTO) VALUES (102, 'DUPLO', 'L', 'S')");
    Exec("INSERT INTO MESAS (CODIGO, DESCRICAO, SITUACAO, EH_QUARTO) VALUES (5, 'MESA 5', 'L', 'N')");
    auto tela = Tela("HOSPEDAGEM");
    const int origem = tela->VendaAtual(); // room 101's open sale
    tela->Pagina().Produto->setText("7891000000101");
    tela->EnterProduto();
    ao = [&](QDialog& d) {
        auto* t = dynamic_cast<pos::TfrmTransfComanda*>(&d);
        if (!t) return 0;
        EXPECT_EQ(t->Label4->text(), "Apartamento Origem");
        EXPECT_EQ(t->Label2->text(), "Apartamento Destino");
        t->edtOrigem->setText("101");
        t->edtDestino->setText("5"); // a table is no room
        // The refusal keeps the dialog open, so the destination can be corrected and F5 tried
        // next.
        t->Transferir();
        t->edtDestino->setText("102");
        QTest::keyClick(t, Qt::Key_F5);
        return t->result();
    };
    tela->Executa(pos::TComandoPDV::TransfereMesa);
    // Only the last two messages are compared: first the refused table, then the successful move.
    EXPECT_EQ(messages.script.Texts().mid(messages.script.Texts().size() - 2),
              QStringList({"Mesa de Destino não Cadastrada!",
                           "Transferência de MESA/COMANDA realizada com sucesso!"}));
    // The source sale ends as 'C' and the screen's current sale is the one on room 102, with its
    // caption to match.
    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = :C", {{"C", origem}}).toString(), "C");
    EXPECT_EQ(Sql("SELECT FK_MESA FROM VENDAS_MASTER WHERE CODIGO = :C", {{"C", tela->VendaAtual()}}).toInt(),
              102);
    EXPECT_EQ(tela->Mesas().lblQuarto->text(), "AP 102");
    EXPECT_TRUE(tela->TabHospedagem.Painel->isEnabled());
}

} // namespace

TEST_F(DeliveryTela, DeliveryPersonIsChosenOnTheSaleAndAFailedPaymentEmptiesThePhone) {
    Exec("INSERT INTO ENTREGADOR (CODIGO, NOME) VALUES (7, 'JOAO MOTO')");
    Exec("INSERT INTO ENTREGADOR (CODIGO, NOME) VALUES (8, 'PEDRO BIKE')");
    auto tela = Tela();
    pos::TPaginasMesas& m = tela->Mesas();
    Fone(*tela, "987654321");
    const int venda = tela->VendaAtual();
    // COALESCE makes a sale with no deliverer and a cleared one both read 0. The sale's code is
    // taken once, before the dialogs run.
    const auto entregador = [&] {
        return Sql("SELECT COALESCE(FK_ENTREGADOR, 0) FROM VENDAS_MASTER WHERE CODIGO = :C", {{"C", venda}})
            .toInt();
    };
    // Enter on the second row; then Esc keeps what the opener preset; then an empty list clears it.
    QList<int> preset;
    ao = [&](QDialog& d) {
        auto* c = dynamic_cast<pos::TFrmConsEntregador*>(&d);
        if (!c) return 0;
        // Records which deliverer the opener passed in. Its length also tells the handler which of
        // the three visits this is.
        preset << c->idEntregador;
        c->show();
        if (preset.size() == 1) {
            // Row 1 is PEDRO BIKE, code 8.
            c->DBGrid1->selectRow(1);
            QTest::keyClick(c, Qt::Key_Return);
        } else if (preset.size() == 2) {
            QTest::keyClick(c, Qt::Key_Escape);
        } else {
            // No deliverer has this name, so Enter finds an empty list, which clears the choice
            // where Escape would keep it.
            c->edtLoc->setText("NINGUEM");
            QTest::keyClick(c, Qt::Key_Return);
        }
        // Every visit returns 0, so the choice must reach the sale through the form's fields and
        // not through the dialog's result.
        return 0;
    };
    m.btnEntregador->click();
    EXPECT_EQ(entregador(), 8);
    EXPECT_EQ(m.lblEntregador->text(), "PEDRO BIKE");
    m.btnEntregador->click();
    EXPECT_EQ(entregador(), 8);
    EXPECT_EQ(m.lblEntregador->text(), "PEDRO BIKE");
    m.btnEntregador->click();
    EXPECT_EQ(entregador(), 0);
    EXPECT_EQ(m.lblEntregador->text(), "");
    // The first visit found no deliverer; the second was given 8, and Escape left it in place for
    // the third.
    EXPECT_EQ(preset, QList<int>({0, 8, 8}));

    // The closing screen fails: the sale stays open, the phone box is emptied all the same.
    Exec("UPDATE VENDAS_MASTER SET FK_ENTREGADOR = 8 WHERE CODIGO = :C", {{"C", venda}});
    // The deliverer was put back above because the empty list had cleared it, and a payment
    // without one is refused before the closing window opens.
    tela->Pagina().Produto->setText("7891000000101");
    tela->EnterProduto();
    // The return type is written out because the body only throws; otherwise the lambda would be
    // deduced as returning void and would not fit the handler.
    pos::RegistraTelaVenda("TfrmFechaVenda",
                           [&](core::TContextoAplicacao&, QWidget*, const QVariantMap&) -> QVariantMap {
                               throw Exception(QStringLiteral("Falha na comunicação com a SEFAZ"));
                           });
    // Executa must catch the exception and show its text; if it escaped, the test would end here.
    tela->Executa(pos::TComandoPDV::Pagar);
    pos::RegistraTelaVenda("TfrmFechaVenda", nullptr);
    EXPECT_EQ(messages.script.Texts().last(), QStringLiteral("Falha na comunicação com a SEFAZ"));
    // The failed payment leaves the sale open as 'X' and still current, so it can be paid again.
    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = :C", {{"C", venda}}).toString(), "X");
    EXPECT_EQ(m.Fone(), "");
    EXPECT_EQ(tela->VendaAtual(), venda);
}

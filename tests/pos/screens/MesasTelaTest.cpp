/*
 * Runs the sale screen in its table, room, delivery and counter modes and compares what it shows
 * with what MESAS and the sales tables hold. Tela() builds a screen for one mode, tests open a
 * table or room by double click or command, Entra() adds items, and Paga() replaces the closing
 * screen so that the pay command ends at once. Dialogs are answered by the `ao` handler, while
 * prompts and confirmations take their replies from messages.script. A table's state lives both in
 * the database and in its picture, so tests often check the two together, sometimes after changing
 * the database behind the screen. Printing is checked through the files the tickets are written
 * to.
 */
#include "VendaTelaFixture.h"
#include "core/MensagemImpressora.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/os/Relogio.h"
#include "pos/caixa/ServicoCaixaPDV.h"
#include "pos/mesas/screens/FrmSelectDate.h"
#include "pos/mesas/screens/FrmTransfComanda.h"
#include "pos/mesas/screens/PaginasMesas.h"
#include "pos/mesas/screens/PainelMesa.h"
#include "pos/venda/screens/FrmPDV.h"
#include "pos/venda/screens/TelasVenda.h"
#include "registers/pessoas/screens/ConsCliForNFe.h"
#include "registers/screens/Quartos.h"
#include "registers/screens/TelaCadastro.h"
#include "support/Golden.h"

#include <QFile>
#include <QHeaderView>
#include <QTest>

using namespace qelt;

namespace {

// The sale screen on an open till over tables 1 (free), 2 (occupied) and 3 (free), and
// rooms 101 (free), 102 (occupied) and 103 (being cleaned). Products 20 (FILE, kitchen)
// and 21 (CERVEJA, a bar item).
class MesasTela : public VendaTelaFixture {
protected:
    void SetUp() override {
        VendaTelaFixture::SetUp();
        // The till must be open and its batch known before a sale screen is built on it.
        const pos::TAberturaCaixa a = pos::TServicoCaixaPDV(core::SessaoAtual()).AbreCaixa(1, "100,00");
        dados->idCaixa = 1;
        dados->Lote = a.Lote;
        Exec("INSERT INTO MESAS (CODIGO, DESCRICAO, SITUACAO, EH_QUARTO) VALUES (1, 'MESA 1', 'L', 'N')");
        Exec("INSERT INTO MESAS (CODIGO, DESCRICAO, SITUACAO, EH_QUARTO) VALUES (2, 'MESA 2', 'O', 'N')");
        Exec("INSERT INTO MESAS (CODIGO, DESCRICAO, SITUACAO, EH_QUARTO) VALUES (3, 'MESA 3', 'L', 'N')");
        Exec("INSERT INTO MESAS (CODIGO, DESCRICAO, SITUACAO, EH_QUARTO) VALUES (101, 'SUITE', 'L', 'S')");
        // Room 102 is occupied but has no sale; the test that needs one inserts it.
        Exec("INSERT INTO MESAS (CODIGO, DESCRICAO, SITUACAO, EH_QUARTO, CHECKIN, CHECKOUT) VALUES (102, "
             "'DUPLO', 'O', 'S', '2026-03-01', '2026-03-05')");
        Exec("INSERT INTO MESAS (CODIGO, DESCRICAO, SITUACAO, EH_QUARTO) VALUES (103, 'SIMPLES', 'A', 'S')");
        // The description is longer than the 36 columns the ticket gives a product name, so
        // tickets show it cut after ARROZ.
        Exec(
            "INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, UNIDADE, PR_VENDA, QTD_ATUAL, ATIVO) "
            "VALUES (20, 1, 'FILE A PARMEGIANA COM FRITAS E ARROZ BRANCO', '7890000000200', 'UN', 59.90, 50, "
            "'S')");
        // TIPO_ALIMENTO 'B' sends the item to the bar printer; product 20 leaves it out and goes
        // to the kitchen.
        Exec(
            "INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, UNIDADE, PR_VENDA, QTD_ATUAL, ATIVO, "
            "TIPO_ALIMENTO) VALUES (21, 1, 'CERVEJA LATA', '7890000000217', 'UN', 7.50, 50, 'S', 'B')");
    }
    void TearDown() override {
        // The function registered by Paga() refers to this fixture, so it is taken out before the
        // fixture goes away.
        pos::RegistraTelaVenda("TfrmFechaVenda", nullptr);
        VendaTelaFixture::TearDown();
    }
    // Opens a sale screen in the given mode. The mode is set before the screen is built, since its
    // pages follow it. The screen keeps a pointer to the fixture's clock, so it must not outlive
    // the fixture; tests hold it in a local.
    std::unique_ptr<pos::TFrmPDV> Tela(const QString& modo) {
        dados->FTIpoPDV = modo;
        auto t = std::make_unique<pos::TFrmPDV>(core::Contexto());
        t->FormShow();
        t->Mesas().Relogio = &relogio;
        return t;
    }
    // Adds one unit of a product to the sale shown, with an optional note. Obs can be null, as not
    // every page has a note field; where it exists it is overwritten each time, so an earlier note
    // is not carried over. Outside quick-counter mode the entry is completed by leaving the price
    // field.
    void Entra(pos::TFrmPDV& tela, const QString& texto, const QString& obs = {}) {
        tela.Pagina().Produto->setText(texto);
        if (tela.Pagina().Obs) tela.Pagina().Obs->setText(obs);
        tela.EnterProduto();
        if (tela.ehCaixaRapido != "S") tela.SaiPreco();
    }
    // L is free, O occupied and A being cleaned.
    QString Mesa(int codigo) {
        return Sql("SELECT SITUACAO FROM MESAS WHERE CODIGO = :C", {{"C", codigo}}).toString();
    }
    // `colunas` is placed in the SQL as it stands, so it can be an expression such as FK_MESA ||
    // SITUACAO. One NULL part makes the whole result NULL, which reads here as an empty string.
    QString Venda(int venda, const QString& colunas) {
        return Sql("SELECT " + colunas + " FROM VENDAS_MASTER WHERE CODIGO = :C", {{"C", venda}}).toString();
    }
    // A table without a panel gives "-", so a comparison fails with a readable value instead of
    // following a null pointer.
    QString Imagem(pos::TFrmPDV& tela, int codigo) {
        const pos::TPainelMesa* p = tela.Mesas().Painel(codigo);
        return p ? p->Imagem() : QStringLiteral("-");
    }
    // Makes the next pay commands succeed without a closing screen: the sale is set to F and the
    // caller is told it was finished. Call it before Pagar.
    void Paga() {
        pos::RegistraTelaVenda(
            "TfrmFechaVenda", [&](core::TContextoAplicacao&, QWidget*, const QVariantMap& e) {
                Exec("UPDATE VENDAS_MASTER SET SITUACAO = 'F' WHERE CODIGO = :C", {{"C", e.value("Venda")}});
                return QVariantMap{{"vFinalizou", true}};
            });
    }
    // A fixed time, so the date and time printed on tickets can be compared exactly.
    os::TRelogioManual relogio{QDateTime(QDate(2026, 3, 9), QTime(20, 5, 1))};
};

// Without the quick counter, a scanned bar code and Enter put the item on the table at once;
// a typed code stops at the note, whose Enter adds it.
TEST_F(MesasTela, AScannedBarCodeAndEnterAddTheItemToTheTable) {
    // Changed before the screen is built; the ASSERT below confirms that the screen took it up.
    Exec("UPDATE EMPRESA SET CAIXA_RAPIDO = 'N'");
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, UNIDADE, PR_VENDA, QTD_ATUAL, ATIVO) "
         "VALUES (30, 1, 'AGUA MINERAL', '7891000000106', 'UN', 3.50, 50, 'S')");
    auto tela = Tela("RESTAURANTE");
    ASSERT_NE(tela->ehCaixaRapido, "S");
    tela->Mesas().DuploCliqueMesa(3);
    const int venda = tela->VendaAtual();
    ASSERT_GT(venda, 0);
    const auto itens = [&] {
        return Sql("SELECT COUNT(*) FROM VENDAS_DETALHE WHERE FKVENDA = :V", {{"V", venda}}).toInt();
    };
    // For the first twelve digits, weighted 1 and 3 in turn, the sum is 7 + 24 + 9 + 3 + 1 = 44,
    // so the check digit is 6.
    tela->Pagina().Produto->setText("7891000000106"); // a GTIN whose check digit is right
    QTest::keyClick(tela->Pagina().Produto, Qt::Key_Return);
    EXPECT_EQ(itens(), 1);
    tela->Pagina().Produto->setText("10");
    QTest::keyClick(tela->Pagina().Produto, Qt::Key_Return);
    // Still one item: a typed code only moves on to the note.
    EXPECT_EQ(itens(), 1);
    ASSERT_NE(tela->Pagina().Obs, nullptr);
    tela->Pagina().Obs->setText("SEM SAL");
    QTest::keyClick(tela->Pagina().Obs, Qt::Key_Return);
    EXPECT_EQ(itens(), 2);
}

TEST_F(MesasTela, TablesOpenByDoubleClickAndShowTheirStates) {
    auto tela = Tela("RESTAURANTE");
    pos::TPaginasMesas& m = tela->Mesas();
    EXPECT_EQ(Imagem(*tela, 1), "imgLivre");
    EXPECT_EQ(Imagem(*tela, 2), "ImgOcupado");
    // The screen opens with the first table selected.
    EXPECT_EQ(m.lblMesa->text(), "MESA 001");
    EXPECT_EQ(m.lblSituacaoMesa->text(), "LIVRE");

    // A click on a free table with no open sale: no sale, the item panel stays off.
    m.CliqueMesa(3);
    EXPECT_EQ(tela->VendaAtual(), 0);
    EXPECT_FALSE(tela->tabRestaurante.Painel->isEnabled());
    EXPECT_TRUE(m.PanelMesas->isEnabled());

    // A real double click on the picture: its panel is replaced while the click is delivered.
    QLabel* livre = m.Painel(3)->findChild<QLabel*>("imgLivre");
    // The label is found only if the panel shows the free picture, so this also confirms the
    // starting state.
    ASSERT_NE(livre, nullptr);
    QTest::mouseDClick(livre, Qt::LeftButton);
    // No event loop runs in the test, so the replaced panel's deferred deletion is carried out
    // here. A later use of the old panel would then show up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Mesa(3), "O");
    EXPECT_EQ(Imagem(*tela, 3), "ImgOcupado");
    EXPECT_EQ(m.lblSituacaoMesa->text(), "OCUPADA");
    const int venda = tela->VendaAtual();
    // Type R, screen RESTAURANTE, table 3, open state X.
    EXPECT_EQ(Venda(venda, "TIPO || TELA || FK_MESA || SITUACAO"), "RRESTAURANTE3X");
    EXPECT_TRUE(tela->tabRestaurante.Painel->isEnabled());

    // Another terminal opened table 1 after this list was read: the claim refuses it.
    const int vendasMesa1 = Sql("SELECT COUNT(*) FROM VENDAS_MASTER WHERE FK_MESA = 1").toInt();
    Exec("UPDATE MESAS SET SITUACAO = 'O' WHERE CODIGO = 1");
    m.DuploCliqueMesa(1);
    EXPECT_EQ(messages.script.Texts().last(), "Mesa já está ocupada!");
    EXPECT_EQ(Imagem(*tela, 1), "ImgOcupado");
    // The refusal corrects the picture but creates no sale for table 1.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_MASTER WHERE FK_MESA = 1").toInt(), vendasMesa1);

    // The refresh command shows what changed and stays on the table whose sale is shown (3),
    // whose header it shows and to which the next item goes.
    m.CliqueMesa(3);
    ASSERT_EQ(tela->VendaAtual(), venda);
    // Changed directly in the database; the picture follows only with the refresh command.
    Exec("UPDATE MESAS SET SITUACAO = 'L' WHERE CODIGO = 1");
    tela->Executa(pos::TComandoPDV::AtualizaMesa);
    EXPECT_EQ(Imagem(*tela, 1), "imgLivre");
    EXPECT_EQ(m.lblMesa->text(), "MESA 003");
    EXPECT_EQ(m.lblSituacaoMesa->text(), "OCUPADA");
    EXPECT_EQ(tela->VendaAtual(), venda);
    EXPECT_TRUE(tela->tabRestaurante.Painel->isEnabled());
    Entra(*tela, "7890000000217");
    // One distinct value proves that the refresh did not move the sale's items to table 1, the
    // first in the list.
    EXPECT_EQ(Sql("SELECT LIST(DISTINCT FK_MESA) FROM VENDAS_DETALHE WHERE FKVENDA = :V", {{"V", venda}})
                  .toString(),
              "3");
}

TEST_F(MesasTela, OpenTableByNumber) {
    auto tela = Tela("RESTAURANTE");
    // One reply is used per prompt. "abc" and the empty text find no table, "2" is occupied, and
    // "1" is left for the fourth call below.
    messages.script.inputs = {"abc", "", "2", "1"};
    for (int i = 0; i < 3; ++i)
        tela->Executa(pos::TComandoPDV::AbrirMesa);
    // the refusal says where tables are made
    const QString semMesa = QStringLiteral(
        "Mesa não existe!\r\nAs mesas são cadastradas em Configurações › Outras Funções › Lista de mesas.");
    // Prompts and messages share one list, so each attempt adds "Número:" followed by its refusal.
    EXPECT_EQ(messages.script.Texts(),
              QStringList({"Número:", semMesa, "Número:", semMesa, "Número:", "Mesa já está ocupada!"}));
    EXPECT_EQ(messages.script.shown.front().caption, "Mesa");
    EXPECT_EQ(Mesa(2), "O");
    tela->Executa(pos::TComandoPDV::AbrirMesa);
    EXPECT_EQ(Mesa(1), "O");
    EXPECT_EQ(Venda(tela->VendaAtual(), "FK_MESA"), "1");
}

TEST_F(MesasTela, TableTicketsGoToTheKitchenAndTheBar) {
    auto tela = Tela("RESTAURANTE");
    tela->Mesas().DuploCliqueMesa(3);
    // Removed so that the comparison below sees only this item's ticket.
    QFile::remove(Arquivo("impressora.bin"));
    Entra(*tela, "7890000000200", "SEM CEBOLA");
    // The item ticket after the item, on the terminal's own printer.
    EXPECT_EQ(
        QString::fromUtf8(Ler("Restaurante.txt")),
        "<n>PADARIA SAO JOAO</n>\r\n</linha_simples>\r\n</ae>Mesa...: 3\r\nData/Hora...:09/03/2026 "
        "20:05:01\r\n</linha_simples>\r\nPRODUTO                             QTD   \r\n</linha_simples>\r\n"
        "FILE A PARMEGIANA COM FRITAS E ARROZ1     \r\nSEM CEBOLA\r\n</linha_dupla>\r\n</corte>\r\n");
    EXPECT_GOLDEN(Ler("impressora.bin"), "pos/screens/golden/item_mesa_epson.bin");
    // The same beer is entered twice on purpose: the order must keep two lines.
    Entra(*tela, "7890000000217");
    Entra(*tela, "7890000000217");
    const int venda = tela->VendaAtual();

    // Bar and kitchen on the same (empty) port: one ticket with everything.
    QFile::remove(Arquivo("impressora.bin"));
    // The reply to the confirmation that the print command asks for.
    messages.script.answers = {ui::TModalResult::mrYes};
    tela->Executa(pos::TComandoPDV::ImprimePedido);
    EXPECT_EQ(messages.script.shown.back().text, "Deseja Imprimir Pedido?");
    EXPECT_EQ(messages.script.shown.back().caption, " Confirmação ");
    EXPECT_GOLDEN(Ler("impressora.bin"), "pos/screens/golden/pedido_mesa_epson.bin");

    // Different ports: the bar's items on the bar printer, the rest in the kitchen.
    Exec("UPDATE VENDAS_TERMINAIS SET CAMINHO_BAR = :B, CAMINHO_COZINHA = :C",
         {{"B", Arquivo("bar.bin")}, {"C", Arquivo("cozinha.bin")}});
    tela->Executa(pos::TComandoPDV::ImprimePedido);
    const QByteArray bar = Ler("bar.bin"), cozinha = Ler("cozinha.bin");
    // Each beer has its own line with quantity 1, not one line with 2, which is why the name is
    // counted twice.
    EXPECT_TRUE(bar.contains("CERVEJA LATA                        1     \n")) << bar.toStdString();
    EXPECT_EQ(bar.count("CERVEJA LATA"), 2);
    EXPECT_FALSE(bar.contains("FILE"));
    EXPECT_TRUE(cozinha.contains("FILE A PARMEGIANA COM FRITAS E ARROZ1     "));
    EXPECT_FALSE(cozinha.contains("CERVEJA"));
    EXPECT_TRUE(QString::fromUtf8(Ler("Restaurante.txt")).contains("FILE"));

    // No active printer: the ticket file is written all the same and the order stops with the message.
    Exec("UPDATE VENDAS_TERMINAIS SET TIPOIMPRESSORA = '1'"); // A4: no receipt printer
    // The terminal's row is held in an open query, so it is reopened to pick up the new printer
    // type.
    dados->qryTerminal.Close();
    dados->qryTerminal.Open();
    impressao->VIZePosPrinter1.Desativar();
    QFile::remove(Arquivo("bar.bin"));
    // Deleted first, so that finding it again proves this attempt wrote it.
    QFile::remove(Arquivo("Restaurante.txt"));
    tela->Executa(pos::TComandoPDV::ImprimePedido);
    EXPECT_EQ(messages.script.Texts().last(), core::MensagemImpressora()) << "names the setting";
    EXPECT_TRUE(QString::fromUtf8(Ler("Restaurante.txt")).contains("CERVEJA"));
    // A failed print leaves the table's sale on the screen.
    EXPECT_EQ(venda, tela->VendaAtual());
}

// Paying closes the sale, frees the table and at once prepares the table's next sale. That sale
// exists while the table is still free, and its item panel stays off until the table is opened
// again.
TEST_F(MesasTela, PayingATableFreesItWithANewEmptySale) {
    auto tela = Tela("RESTAURANTE");
    tela->Mesas().DuploCliqueMesa(3);
    Entra(*tela, "7890000000217");
    const int paga = tela->VendaAtual();
    Paga();
    tela->Executa(pos::TComandoPDV::Pagar);
    EXPECT_EQ(Venda(paga, "SITUACAO"), "F");
    EXPECT_EQ(Mesa(3), "L");
    EXPECT_EQ(tela->Mesas().Painel(3)->Imagem(), "imgLivre");
    const int nova = tela->VendaAtual();
    // The paid sale is not reused: the screen is now on a later number.
    EXPECT_GT(nova, paga);
    EXPECT_EQ(Venda(nova, "FK_MESA || SITUACAO"), "3X");
    EXPECT_EQ(tela->Pagina().Itens->rowCount(), 0);
    EXPECT_FALSE(tela->tabRestaurante.Painel->isEnabled());
    // The next opening of the table takes that sale over.
    tela->Mesas().DuploCliqueMesa(3);
    EXPECT_EQ(tela->VendaAtual(), nova);
}

TEST_F(MesasTela, TransferMovesTheTableAndShowsTheDestination) {
    auto tela = Tela("RESTAURANTE");
    tela->Mesas().DuploCliqueMesa(3);
    Entra(*tela, "7890000000217");
    const int origem = tela->VendaAtual();
    // Fills in the transfer dialog twice: first with the same table on both sides, then with table
    // 1. The dialog's own result is handed back, so the screen sees the outcome of the second
    // attempt.
    ao = [&](QDialog& d) {
        auto* t = dynamic_cast<pos::TfrmTransfComanda*>(&d);
        if (!t) return 0;
        EXPECT_EQ(t->Label4->text(), "Mesa / Comanda Origem");
        t->edtOrigem->setText("3");
        t->edtDestino->setText("3");
        t->Transferir(); // refused: the dialog stays
        t->edtDestino->setText("1");
        t->Transferir();
        return t->result();
    };
    tela->Executa(pos::TComandoPDV::TransfereMesa);
    EXPECT_EQ(messages.script.Texts(), QStringList({"Origem é igual ao Desinto!",
                                                    "Transferência de MESA/COMANDA realizada com sucesso!"}));
    // The origin's sale ends as C and its table is free; the item is found in a sale of table 1,
    // which becomes the one shown.
    EXPECT_EQ(Venda(origem, "SITUACAO"), "C");
    EXPECT_EQ(Mesa(3), "L");
    EXPECT_EQ(Mesa(1), "O");
    EXPECT_EQ(Venda(tela->VendaAtual(), "FK_MESA || SITUACAO"), "1X");
    // The single beer at 7.50 came along with its price.
    EXPECT_DOUBLE_EQ(Venda(tela->VendaAtual(), "TOTAL").toDouble(), 7.5);
    EXPECT_EQ(tela->Pagina().Itens->rowCount(), 1);
    EXPECT_EQ(tela->Mesas().lblMesa->text(), "MESA 001");
    EXPECT_TRUE(tela->tabRestaurante.Painel->isEnabled());
}

// Follows a room through its whole cycle: opened without a guest, checked in, cleaned and paid. An
// open sale can belong to a room that is still free, so the room's state and the sale's state are
// checked separately.
TEST_F(MesasTela, RoomsCheckInCleanAndFree) {
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, IE, ENDERECO, NUMERO, BAIRRO, ATIVO, CLI) VALUES (40, "
         "'JOANA "
         "LIMA', '000.000.000-00', '', 'R', '1', 'B', 'S', 'S')");
    auto tela = Tela("HOSPEDAGEM");
    pos::TPaginasMesas& m = tela->Mesas();
    EXPECT_EQ(Imagem(*tela, 101), "imgDisponivel");
    EXPECT_EQ(Imagem(*tela, 102), "imgIndisponivel");
    EXPECT_EQ(Imagem(*tela, 103), "imgLimpeza");
    EXPECT_EQ(m.lblQuarto->text(), "AP 101");

    // Left without a guest: the room stays free and its open sale waits for the next check-in.
    int escolhido = 0, datas = 0;
    // Plays both check-in dialogs. With `escolhido` at 0 the guest list returns nobody; `datas`
    // counts how often the dates were asked for.
    ao = [&](QDialog& d) {
        if (auto* c = dynamic_cast<registers::TfrmConsCliForNFe*>(&d)) {
            c->iCodigo = escolhido;
            c->iNome = escolhido ? "JOANA LIMA" : "";
            c->iCNPJ = "000.000.000-00";
        } else if (dynamic_cast<pos::TfrmSelect_Date*>(&d)) {
            ++datas;
        }
        return 0;
    };
    m.DuploCliqueQuarto(101);
    EXPECT_EQ(Mesa(101), "L");
    // Without a guest, the check-in stops before the dates.
    EXPECT_EQ(datas, 0);
    const int venda = tela->VendaAtual();
    EXPECT_EQ(Venda(venda, "TIPO || FK_MESA || SITUACAO"), "H101X");

    escolhido = 40;
    m.DuploCliqueQuarto(101);
    EXPECT_EQ(datas, 1);
    // The sale made by the first attempt is taken up again, not doubled.
    EXPECT_EQ(tela->VendaAtual(), venda);
    EXPECT_EQ(Mesa(101), "O");
    // Check-in dates follow the system date, not the fixture's clock.
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(Sql("SELECT CHECKIN FROM MESAS WHERE CODIGO = 101").toDate(), hoje);
    // Accepted unchanged, the dates run from today to the last day of the month: from 9 March the
    // check-out would be 31 March.
    EXPECT_EQ(Sql("SELECT CHECKOUT FROM MESAS WHERE CODIGO = 101").toDate(),
              QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    // COALESCE is needed because a NULL document would turn the whole text into NULL.
    EXPECT_EQ(Venda(venda, "ID_CLIENTE || '|' || NOME || '|' || COALESCE(CPF_NOTA, '')"), "40|JOANA LIMA|");
    EXPECT_EQ(Imagem(*tela, 101), "imgIndisponivel");
    EXPECT_FALSE(m.Panel17->isHidden());
    EXPECT_EQ(m.lblCliente->text(), "Cliente: JOANA LIMA");
    EXPECT_EQ(m.Label16->text(), "Check-in: " + hoje.toString("dd/MM/yyyy"));
    EXPECT_TRUE(tela->TabHospedagem.Painel->isEnabled());

    // The occupied room offers no menu; a free one goes to cleaning, and back by double click.
    m.AbreMenuQuarto(101, {}, false);
    // The cleaning action has no effect here, as room 101 is occupied.
    m.Limpeza1->trigger();
    EXPECT_EQ(Mesa(101), "O");
    m.CliqueQuarto(103);
    EXPECT_TRUE(m.Panel17->isHidden());
    // A double click on a room being cleaned only frees it; no check-in starts.
    m.DuploCliqueQuarto(103);
    EXPECT_EQ(Mesa(103), "L");
    EXPECT_EQ(Imagem(*tela, 103), "imgDisponivel");
    m.AbreMenuQuarto(103, {}, false);
    m.Limpeza1->trigger();
    EXPECT_EQ(Imagem(*tela, 103), "imgLimpeza");

    // Paying the room's sale frees it; the dates stay.
    m.CliqueQuarto(101);
    // Selecting the occupied room brings back its own sale, which the pay command then works on.
    EXPECT_EQ(tela->VendaAtual(), venda);
    Paga();
    tela->Executa(pos::TComandoPDV::Pagar); // no items: nothing to pay yet
    // The refused payment leaves the room occupied.
    EXPECT_EQ(Mesa(101), "O");
    tela->Pagina().Produto->setText("7890000000217");
    tela->EnterProduto();
    tela->Executa(pos::TComandoPDV::Pagar);
    EXPECT_EQ(Mesa(101), "L");
    EXPECT_TRUE(m.Panel17->isHidden());
    EXPECT_EQ(Sql("SELECT CHECKIN FROM MESAS WHERE CODIGO = 101").toDate(), hoje);
    // Printing orders in hotel mode prints nothing.
    QFile::remove(Arquivo("Restaurante.txt"));
    tela->Executa(pos::TComandoPDV::ImprimePedido);
    EXPECT_FALSE(QFile::exists(Arquivo("Restaurante.txt")));
}

// Rooms made by the room list (as its menu item opens it) are sold on in hotel mode.
TEST_F(MesasTela, RoomsGeneratedByTheirListAreSoldOn) {
    {
        // Owned by the inner block, so the room list is gone before the sale screen reads the
        // rooms.
        std::unique_ptr<QWidget> w(registers::CriaQuartos(core::Contexto(), nullptr));
        auto* lista = static_cast<registers::TTelaCadastro*>(w.get());
        // The list must be shown, because isVisible() is false for a button in a window that is
        // not.
        lista->show();
        ASSERT_TRUE(lista->btnNovo->isVisible());
        // The reply is the number of rooms to make.
        messages.script.inputs = {"2"};
        lista->btnNovo->click();
    }
    // Numbering goes on from the highest existing code, 103, so two rooms become 104 and 105.
    EXPECT_EQ(Sql("SELECT LIST(CODIGO || ':' || DESCRICAO, ',') FROM (SELECT * FROM MESAS WHERE CODIGO > 103 "
                  "ORDER BY CODIGO)")
                  .toString(),
              "104:AP 0104,105:AP 0105");

    auto tela = Tela("HOSPEDAGEM");
    pos::TPaginasMesas& m = tela->Mesas();
    EXPECT_EQ(Imagem(*tela, 105), "imgDisponivel");
    ao = [](QDialog&) { return 0; }; // no guest chosen: the room's sale waits for one
    m.DuploCliqueQuarto(105);
    const int venda = tela->VendaAtual();
    ASSERT_GT(venda, 0);
    Entra(*tela, "7890000000217");
    // Type H, room 105, still open: items can be sold although no guest was chosen.
    EXPECT_EQ(Venda(venda, "TIPO || FK_MESA || SITUACAO"), "H105X");
    EXPECT_EQ(
        Sql("SELECT COUNT(*) FROM VENDAS_DETALHE WHERE FKVENDA = :V AND ID_PRODUTO = 21", {{"V", venda}})
            .toInt(),
        1);
    EXPECT_EQ(tela->TabHospedagem.TotalVenda->text(), "7,50");
    // billed as a table is: the room's sale paid, the room free for the next guest
    Paga();
    tela->Executa(pos::TComandoPDV::Pagar);
    EXPECT_EQ(Venda(venda, "SITUACAO"), "F");
    EXPECT_EQ(Mesa(105), "L");
    EXPECT_EQ(Imagem(*tela, 105), "imgDisponivel");
}

// The tables screen ("Mesas PDV") of a shop with rooms offers its rooms page: a room is opened,
// sold and billed there as a table is. Without rooms the page is not offered.
TEST_F(MesasTela, TheTablesScreenSellsTheRoomsToo) {
    auto tela = Tela("RESTAURANTE");
    QTabWidget* abas = tela->PageControl2;
    // The tab is offered because the fixture has rooms; the last lines of this test delete them
    // and expect it hidden.
    ASSERT_TRUE(abas->isTabVisible(abas->indexOf(tela->TabHospedagem.Aba)));
    abas->setCurrentWidget(tela->TabHospedagem.Aba);
    tela->FormShow(); // as the shown screen does on a page change
    pos::TPaginasMesas& m = tela->Mesas();
    ao = [](QDialog&) { return 0; }; // no guest chosen
    m.DuploCliqueQuarto(101);
    const int venda = tela->VendaAtual();
    ASSERT_GT(venda, 0);
    Entra(*tela, "7890000000217");
    // The sale is recorded with the room page's HOSPEDAGEM although the screen was opened as
    // RESTAURANTE: the page in use decides.
    EXPECT_EQ(Venda(venda, "TIPO || FK_MESA || TELA || SITUACAO"), "H101HOSPEDAGEMX");
    EXPECT_EQ(tela->TabHospedagem.TotalVenda->text(), "7,50");
    Paga();
    tela->Executa(pos::TComandoPDV::Pagar);
    EXPECT_EQ(Venda(venda, "SITUACAO"), "F");
    EXPECT_EQ(Mesa(101), "L");
    // back on the tables page a table still sells
    abas->setCurrentWidget(tela->tabRestaurante.Aba);
    // Called again so that the current page, and with it Pagina(), goes back to the tables.
    tela->FormShow();
    EXPECT_EQ(tela->Pagina().Modo, "RESTAURANTE");

    Exec("DELETE FROM MESAS WHERE EH_QUARTO = 'S'");
    // A new screen is built after the rooms are gone, and the tab is checked on that one.
    auto semQuartos = Tela("RESTAURANTE");
    EXPECT_FALSE(semQuartos->PageControl2->isTabVisible(
        semQuartos->PageControl2->indexOf(semQuartos->TabHospedagem.Aba)));
}

// Checks each picture by counting pixels of its state colour, so the drawing may change as long as
// size and main colour stay.
TEST_F(MesasTela, StatePicturesHaveTheirColours) {
    const struct {
        const char* Nome;
        QRgb Cor;
    } casos[] = {{"imgLivre", qRgb(0x0C, 0x5C, 0x18)},
                 {"ImgOcupado", qRgb(0xE5, 0xBA, 0x17)},
                 {"imgDisponivel", qRgb(0x00, 0x5C, 0x04)},
                 {"imgIndisponivel", qRgb(0xFF, 0x6C, 0x00)},
                 {"imgLimpeza", qRgb(0x00, 0xC1, 0xFF)}};
    for (const auto& c : casos) {
        const QImage img = pos::ImagemMesa(c.Nome).toImage();
        EXPECT_EQ(img.size(), QSize(64, 64));
        int pixels = 0;
        // Only fully opaque pixels of the exact colour count; blended edges are ignored. The mask
        // drops the alpha byte, leaving red, green and blue to compare.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (qAlpha(img.pixel(x, y)) == 255 && (img.pixel(x, y) & 0xFFFFFF) == (c.Cor & 0xFFFFFF))
                    ++pixels;
        // More than 100 of the 64 x 64 = 4096 pixels must match.
        EXPECT_GT(pixels, 100) << c.Nome;
    }
}

} // namespace

TEST_F(MesasTela, NavigationGroupFollowsTheModeAndRunsTheTableCommands) {
    // Expected visibility for each mode: the whole group, the table commands and the print
    // commands. Delivery has printing without table commands, and the counter has nothing.
    const struct {
        const char* modo;
        bool grupo, mesas, impressao;
    } casos[] = {{"PDV", false, false, false},
                 {"DELIVERY", true, false, true},
                 {"RESTAURANTE", true, true, true},
                 {"HOSPEDAGEM", true, true, true}};
    for (const auto& c : casos) {
        auto tela = Tela(c.modo);
        const pos::TPaginasMesas& m = tela->Mesas();
        // a row of the screen's layout, not a panel lying over the pages' labels
        EXPECT_GE(tela->layout()->indexOf(m.grupoMesas), 0) << c.modo;
        EXPECT_EQ(!m.grupoMesas->isHidden(), c.grupo) << c.modo;
        // All three table commands must be shown for this to be true.
        EXPECT_EQ(!m.navAbrirMesa->isHidden() && !m.navAtualizarMesa->isHidden() &&
                      !m.navTransferirMesa->isHidden(),
                  c.mesas)
            << c.modo;
        EXPECT_EQ(!m.navImprimirItem->isHidden() && !m.navImprimirPedido->isHidden(), c.impressao) << c.modo;
    }

    auto tela = Tela("RESTAURANTE");
    pos::TPaginasMesas& m = tela->Mesas();
    // The number typed at the prompt that the open-table item brings up.
    messages.script.inputs = {"1"};
    m.navAbrirMesa->click();
    EXPECT_EQ(messages.script.shown.front().caption, "Mesa");
    EXPECT_EQ(Mesa(1), "O");
    Entra(*tela, "7890000000217");
    // The print-order item asks as Ctrl+S does, and prints the table's ticket.
    QFile::remove(Arquivo("Restaurante.txt"));
    // Clicking the item must end in the same confirmation and ticket file as the command itself.
    m.navImprimirPedido->click();
    EXPECT_EQ(messages.script.Texts().last(), "Deseja Imprimir Pedido?");
    EXPECT_TRUE(QFile::exists(Arquivo("Restaurante.txt")));

    // An order terminal refuses the transfer item as it refuses Ctrl+B.
    Exec("UPDATE VENDAS_TERMINAIS SET TERM_PEDIDO = 'S'");
    // A second screen is opened after the change, while `tela` dates from before it. Only the
    // second one refuses the transfer; the click on `tela` still opens the dialog.
    auto pedido = Tela("RESTAURANTE");
    int transferencias = 0;
    ao = [&](QDialog& d) {
        if (dynamic_cast<pos::TfrmTransfComanda*>(&d)) ++transferencias;
        return 0;
    };
    pedido->Mesas().navTransferirMesa->click();
    EXPECT_EQ(transferencias, 0);
    tela->Mesas().navTransferirMesa->click();
    EXPECT_EQ(transferencias, 1);
}

TEST_F(MesasTela, RoomsGridShowsTheItemNoteAndThePagesTheGrandTotal) {
    auto tela = Tela("HOSPEDAGEM");
    // The label is searched among the widgets sharing the total's parent, so a title on another
    // page does not count.
    for (pos::TPaginaVenda* p : {&tela->tabRestaurante, &tela->TabHospedagem, &tela->tabDelivery}) {
        bool titulo = false;
        for (const QLabel* l : p->TotalVenda->parentWidget()->findChildren<QLabel*>())
            titulo = titulo || l->text() == QStringLiteral("TOTAL GERAL R$");
        EXPECT_TRUE(titulo) << p->Modo.toStdString();
    }
    EXPECT_EQ(tela->tabRestaurante.TotalVenda->objectName(), "lblGeral");
    EXPECT_EQ(tela->TabHospedagem.TotalVenda->objectName(), "lblGeralH");
    EXPECT_EQ(tela->tabDelivery.TotalVenda->objectName(), "lblGeralD");

    // Gives room 102 the open sale it lacks in the fixture, under this terminal's name, so that a
    // single click on the occupied room can show it.
    Exec(
        "INSERT INTO VENDAS_MASTER (CODIGO, SITUACAO, TELA, TIPO, TERMINAL, FKEMPRESA, FK_MESA) VALUES (700, "
        "'X', 'HOSPEDAGEM', 'H', :T, 1, 102)",
        {{"T", dados->NomeTerminal}});
    pos::TPaginasMesas& m = tela->Mesas();
    m.CliqueQuarto(102); // occupied, with its open sale
    ASSERT_EQ(tela->VendaAtual(), 700);
    // One item with a note and one without: the second row's note must be empty, not a copy of the
    // first.
    Entra(*tela, "7890000000217", "SEM GELO");
    Entra(*tela, "7890000000217");
    QTableWidget* g = tela->TabHospedagem.Itens;
    ASSERT_EQ(g->rowCount(), 2);
    // Columns can be shown in another order than they are stored. logicalIndex() turns the
    // position on screen into the stored column, which is what item() and horizontalHeaderItem()
    // expect.
    const QHeaderView* h = g->horizontalHeader();
    EXPECT_EQ(g->horizontalHeaderItem(h->logicalIndex(3))->text(), "Obs."); // after the description
    EXPECT_EQ(g->horizontalHeaderItem(h->logicalIndex(2))->text(), QStringLiteral("Descrição"));
    const int obs = h->logicalIndex(3);
    EXPECT_EQ(g->item(0, obs)->text(), "SEM GELO");
    EXPECT_EQ(g->item(1, obs)->text(), "");
    // Two beers at 7.50 make 15,00.
    EXPECT_EQ(tela->TabHospedagem.TotalVenda->text(), "15,00");
}

/*
 * Exercises the 2.0 sale screen and its key map by sending keys, calling its entry methods and
 * reading the database back. The fixture starts on the second key map with the till closed, so a
 * test that sells at the till opens it before showing the screen. Screens the sale calls by name
 * are replaced by registered handlers that take and return a QVariantMap, while real dialogs are
 * driven by a handler set beforehand. Answers to questions are likewise scripted before the key
 * that raises them. A fake scale on a pseudo-terminal covers the weighed products.
 */
#include "VendaTelaFixture.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "pos/caixa/ServicoCaixaPDV.h"
#include "pos/caixa/screens/FrmAbreCaixa.h"
#include "pos/caixa/screens/FrmSuprimentoSangria.h"
#include "pos/venda/MapaTeclasPDV2.h"
#include "pos/venda/screens/AjudaPDV2.h"
#include "pos/venda/screens/FrmPDVNovo.h"
#include "pos/venda/screens/TelasVenda.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSocketNotifier>
#include <QTest>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using namespace qelt;
using pos::TComandoPDV2;

namespace {

// A scale on a pseudo-terminal giving the same reply to every ENQ.
class BalancaPDV2Falsa {
public:
    // Opens the master side and publishes the slave's name as the port to configure. Replies are
    // written from a socket notifier, so they go out only while Qt's event loop is being
    // processed, as it must be while the screen waits for a reading.
    explicit BalancaPDV2Falsa(QByteArray resposta) : resposta_(std::move(resposta)) {
        mestre_ = posix_openpt(O_RDWR | O_NOCTTY);
        // The slave side cannot be opened until access is granted and the pair is unlocked.
        grantpt(mestre_);
        unlockpt(mestre_);
        porta_ = QString::fromLatin1(ptsname(mestre_));
        aviso_ = std::make_unique<QSocketNotifier>(mestre_, QSocketNotifier::Read);
        QObject::connect(aviso_.get(), &QSocketNotifier::activated, [this] {
            char c[64];
            const ssize_t n = ::read(mestre_, c, sizeof c);
            // One read may hold several requests, and each 0x05 gets its own reply. A failed read
            // returns -1 and the loop does not run.
            for (ssize_t i = 0; i < n; ++i)
                if (c[i] == 0x05) {
                    // Counted before the write, so a scale with an empty reply still records that
                    // it was asked.
                    ++pedidos;
                    ::write(mestre_, resposta_.constData(), size_t(resposta_.size()));
                }
        });
    }
    ~BalancaPDV2Falsa() {
        // The notifier goes first, so that it never watches a closed descriptor.
        aviso_.reset();
        ::close(mestre_);
    }
    QString Porta() const { return porta_; }
    int pedidos = 0;

private:
    QByteArray resposta_;
    int mestre_ = -1;
    QString porta_;
    std::unique_ptr<QSocketNotifier> aviso_;
};

// Checks the key map as a plain function of key, modifiers and state, with no screen or database.
// The table covers the two maps with and without an order terminal; the checks after it cover
// Escape and Delete, which also depend on what is visible or focused.
TEST(MapaTeclasPDV2, BothKeyMapsAndTheShortcuts) {
    struct Caso {
        // atalhos picks the map (true is the first), pedido marks an order terminal.
        bool atalhos, pedido;
        int tecla;
        Qt::KeyboardModifiers mods;
        TComandoPDV2 esperado;
    };
    const Qt::KeyboardModifiers nada = Qt::NoModifier, ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
    const std::vector<Caso> casos = {
        // first map (ATALHOS_SYS "S"): F7 cancels, F8 pays
        {true, false, Qt::Key_F7, nada, TComandoPDV2::Cancelar},
        {true, false, Qt::Key_F8, nada, TComandoPDV2::Pagar},
        {true, false, Qt::Key_F1, nada, TComandoPDV2::Ajuda},
        {true, false, Qt::Key_F3, nada, TComandoPDV2::ListaNFCe},
        {true, false, Qt::Key_F6, nada, TComandoPDV2::Importar},
        {true, false, Qt::Key_F9, nada, TComandoPDV2::Disponivel},
        {true, false, Qt::Key_F12, nada, TComandoPDV2::Gaveta},
        {true, true, Qt::Key_F2, nada, TComandoPDV2::Caixa},
        {true, false, Qt::Key_Escape, nada, TComandoPDV2::Nenhum},
        // second map: F6 cancels, F7 pays; an order terminal's F2, F9 and F10 do nothing
        {false, false, Qt::Key_F6, nada, TComandoPDV2::Cancelar},
        {false, false, Qt::Key_F7, nada, TComandoPDV2::Pagar},
        {false, false, Qt::Key_F1, nada, TComandoPDV2::Recuperar},
        {false, false, Qt::Key_F4, nada, TComandoPDV2::AjudaVendedor},
        {false, false, Qt::Key_F5, nada, TComandoPDV2::Congelar},
        {false, false, Qt::Key_F10, nada, TComandoPDV2::Suprimento},
        {false, false, Qt::Key_Escape, nada, TComandoPDV2::Sair},
        {false, true, Qt::Key_F2, nada, TComandoPDV2::Consumida},
        {false, true, Qt::Key_F9, nada, TComandoPDV2::Consumida},
        {false, true, Qt::Key_F10, nada, TComandoPDV2::Consumida},
        // F11 is the price table in both maps
        {true, false, Qt::Key_F11, nada, TComandoPDV2::TabelaPreco},
        {false, false, Qt::Key_F11, nada, TComandoPDV2::TabelaPreco},
        // action shortcuts
        {false, false, Qt::Key_T, ctrl, TComandoPDV2::Troca},
        {true, false, Qt::Key_O, alt, TComandoPDV2::Orcamento},
        {true, false, Qt::Key_G, alt, TComandoPDV2::Congelar},
        {false, false, Qt::Key_L, alt, TComandoPDV2::ListaVendas},
        {false, false, Qt::Key_I, alt, TComandoPDV2::Importar},
        {false, false, Qt::Key_S, ctrl, TComandoPDV2::Consumida},
        {false, false, Qt::Key_M, ctrl, TComandoPDV2::Nenhum},
        {false, true, Qt::Key_R, ctrl, TComandoPDV2::Consumida},
        {false, true, Qt::Key_D, ctrl, TComandoPDV2::Consumida},
        {false, true, Qt::Key_I, ctrl, TComandoPDV2::Consumida},
        {false, false, Qt::Key_D, ctrl, TComandoPDV2::Desconto},
    };
    for (const Caso& c : casos) {
        // A fresh state for each row, so no flag carries over from the one before.
        pos::TEstadoTeclasPDV2 e;
        e.AtalhosSys = c.atalhos;
        e.TermPedido = c.pedido;
        EXPECT_EQ(pos::ComandoDaTeclaPDV2(c.tecla, c.mods, e), c.esperado)
            << "tecla " << c.tecla << " atalhos " << c.atalhos << " pedido " << c.pedido;
    }
    pos::TEstadoTeclasPDV2 e;
    e.AtalhosSys = true;
    // With the help hidden, Escape gives Nenhum in this map, as the table shows; the visible panel
    // is what turns it into EscondeAjuda.
    e.AjudaVisivel = true;
    EXPECT_EQ(pos::ComandoDaTeclaPDV2(Qt::Key_Escape, Qt::NoModifier, e), TComandoPDV2::EscondeAjuda);
    e.AtalhosSys = false;
    // In the second map Escape normally leaves the screen. An open search takes that away, so the
    // operator closing the search does not lose the sale screen.
    e.BuscaVisivel = true;
    EXPECT_EQ(pos::ComandoDaTeclaPDV2(Qt::Key_Escape, Qt::NoModifier, e), TComandoPDV2::Nenhum);
    // Delete only with the grid focused or an empty product field.
    EXPECT_EQ(pos::ComandoDaTeclaPDV2(Qt::Key_Delete, Qt::NoModifier, e), TComandoPDV2::Nenhum);
    // The caller works out the focus condition and passes only its result; the map itself knows
    // nothing of widgets.
    e.ExcluirNoFoco = true;
    EXPECT_EQ(pos::ComandoDaTeclaPDV2(Qt::Key_Delete, Qt::NoModifier, e), TComandoPDV2::ExcluirItem);
}

// Base of the screen tests: second key map, ordinary sale terminal, till left closed. Tests change
// that through Atalhos and AbreCaixa before they build a screen.
class PDVNovoTela : public VendaTelaFixture {
protected:
    void SetUp() override {
        VendaTelaFixture::SetUp();
        Exec("UPDATE OR INSERT INTO CONFIG (CODIGO, ATALHOS_SYS) VALUES (1, 'N') MATCHING (CODIGO)");
        // Reopened so the parameters in memory match the row just written.
        dados->qryParametro.Close();
        dados->qryParametro.Open();
        dados->FTIpoPDV = "PDV";
    }
    void TearDown() override {
        // Handlers capture locals of the test by reference, so these names are unregistered before
        // the next test can reach them.
        for (const char* t :
             {"TfrmFechaVenda_N", "TfrmPedidoVenda", "TfrmTabelaPDV", "TFrmConsVendedor", "TfrmResumoCaixa"})
            pos::RegistraTelaVenda(t, nullptr);
        VendaTelaFixture::TearDown();
    }
    // Changes the map for screens built afterwards: the caption of btnPagar and the help labels
    // follow it as well as the keys.
    void Atalhos(const char* valor) {
        Exec("UPDATE CONFIG SET ATALHOS_SYS = :A", {{"A", valor}});
        dados->qryParametro.Close();
        dados->qryParametro.Open();
    }
    // Opens till 1 with no float and copies the till and its lot into the shared session data,
    // where they stay for every screen the test builds.
    void AbreCaixa() {
        const pos::TAberturaCaixa a = pos::TServicoCaixaPDV(core::SessaoAtual()).AbreCaixa(1, "0,00");
        dados->idCaixa = 1;
        dados->Lote = a.Lote;
    }
    double N(const QString& sql) { return Sql(sql).toDouble(); }
    // Enters a product without the keyboard: the text is set whole and EnterProduto runs at once.
    // The text may carry a quantity before an asterisk, as in "3*7891000000101".
    void Entra(pos::TFrmPDV_Novo& t, const QString& texto) {
        t.EdtProdutoP->setText(texto);
        t.EnterProduto();
    }
    // Delivered straight to the widget and handled before it returns, so the effects can be
    // checked on the next line. The event carries no text, which is enough for commands but types
    // nothing.
    void Tecla(QWidget* w, int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyPress, k, m);
        QCoreApplication::sendEvent(w, &e);
    }
};

// Shows that an unfinished sale survives the screen: it stays at SITUACAO X and the next screen
// continues it instead of starting another.
TEST_F(PDVNovoTela, ResumesItsOpenSaleAndRingsUpWithoutMovingStock) {
    AbreCaixa();
    int venda = 0;
    {
        // Scoped so that the first screen is destroyed before the second one opens.
        pos::TFrmPDV_Novo tela(core::Contexto());
        tela.FormShow();
        venda = tela.VendaAtual();
        ASSERT_GT(venda, 0);
        EXPECT_EQ(tela.windowTitle(), "PDV - Venda de Balcão");
        EXPECT_TRUE(tela.EdtProdutoP->isEnabled());
        Entra(tela, "3*7891000000101");
        EXPECT_EQ(tela.lblItens->text(), "1") << "one line, three units";
        EXPECT_EQ(tela.grdItens->rowCount(), 1);
        EXPECT_EQ(tela.grdItens->item(0, 2)->text(), "ARROZ 5KG");
        // at the counter's 1366 pixels (the left column a quarter of the screen) the fixed columns
        // leave the product room without a sideways scroll
        const QHeaderView* h = tela.grdItens->horizontalHeader();
        int fixas = 0;
        QStringList larguras;
        for (int c = 0; c < h->count(); ++c) {
            larguras << QString::number(h->sectionSize(c));
            // Column 2 is the product description, the one that stretches; the rest count as
            // fixed.
            if (c != 2) fixas += h->sectionSize(c);
        }
        // int(0.26 * 1366) is 355 for the left column, plus 250 for the product and 40 spare makes
        // 645, so the fixed columns may take at most 721 pixels. The widths are printed on
        // failure.
        EXPECT_LE(fixas + 250 + int(0.26 * 1366) + 40, 1366) << larguras.join(",").toStdString();
    }
    // COALESCE to -1 tells a stored zero from a null, which would otherwise make the whole
    // concatenation null.
    EXPECT_EQ(Sql("SELECT COALESCE(VDESCONTO, -1) || '/' || COALESCE(ACRESCIMO, -1) || '/' || PRODUTO FROM "
                  "VENDAS_DETALHE")
                  .toString(),
              "0.00/0.00/ARROZ 5KG");
    // Still the full 20 after ringing up three units: entering an item does not touch the stock.
    EXPECT_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 10"), 20.0);
    // TIPO V, TELA PDV and SITUACAO X run together.
    EXPECT_EQ(Sql("SELECT TIPO || TELA || SITUACAO FROM VENDAS_MASTER").toString(), "VPDVX");
    // The second opening takes the same sale up again.
    pos::TFrmPDV_Novo outra(core::Contexto());
    outra.FormShow();
    EXPECT_EQ(outra.VendaAtual(), venda);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_MASTER").toInt(), 1);
    EXPECT_EQ(outra.grdItens->rowCount(), 1);
}

TEST_F(PDVNovoTela, PlusMinusArrowsAndTheWholesaleSwitch) {
    AbreCaixa();
    // Must precede the entry: from here the unit price depends on the line's quantity, 12,50
    // retail or 10,00 wholesale.
    Exec("UPDATE PRODUTO SET QTD_ATACADO = 3, PRECO_ATACADO = 10 WHERE CODIGO = 10");
    pos::TFrmPDV_Novo tela(core::Contexto());
    tela.FormShow();
    Entra(tela, "7891000000101");
    const auto qtdPreco = [&] {
        return Sql("SELECT QTD || '@' || PRECO || '=' || VALOR_ITEM FROM VENDAS_DETALHE").toString();
    };
    EXPECT_EQ(qtdPreco(), "1.0000@12.5000=12.5000");
    tela.EdtProdutoP->setFocus();
    Tecla(tela.EdtProdutoP, Qt::Key_Right);
    EXPECT_EQ(qtdPreco(), "2.0000@12.5000=25.0000");
    // 2 goes to 3 and then 4, and the whole line is repriced: 4 x 10,00 = 40,00, not just the
    // units past the limit.
    Tecla(tela.EdtProdutoP, Qt::Key_Right);
    Tecla(tela.EdtProdutoP, Qt::Key_Right); // past the wholesale quantity of 3
    EXPECT_EQ(qtdPreco(), "4.0000@10.0000=40.0000");
    EXPECT_EQ(N("SELECT TOTAL FROM VENDAS_MASTER"), 40.0);
    // 4 goes to 3 and then 2, so the line returns to 2 x 12,50 = 25,00 and the sale's total
    // follows.
    tela.Diminui();
    tela.Diminui(); // back below it: the retail price
    EXPECT_EQ(qtdPreco(), "2.0000@12.5000=25.0000");
    EXPECT_EQ(N("SELECT TOTAL FROM VENDAS_MASTER"), 25.0);
    // Left at 2 lowers to 1 and asks for the removal; No keeps the item.
    messages.script.answers = {ui::TModalResult::mrNo};
    // The Left key goes further than Diminui: on reaching 1 it also offers to remove the item, so
    // an answer has to be scripted first.
    Tecla(tela.EdtProdutoP, Qt::Key_Left);
    EXPECT_EQ(qtdPreco(), "1.0000@12.5000=12.5000");
    ASSERT_FALSE(messages.script.shown.empty());
    EXPECT_TRUE(messages.script.shown.back().text.startsWith("Deseja excluir produto?\r\n1-ARROZ 5KG\r\n"));
    // "-" never goes below 1.
    tela.Diminui();
    EXPECT_EQ(qtdPreco(), "1.0000@12.5000=12.5000");
    // Delete with the product field empty removes the item after the question; no stock moves.
    messages.script.answers = {ui::TModalResult::mrYes};
    tela.EdtProdutoP->setFocus();
    // With text in the field Delete belongs to the editing, so the field is emptied to make it a
    // removal.
    tela.EdtProdutoP->clear();
    Tecla(tela.EdtProdutoP, Qt::Key_Delete);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_DETALHE").toInt(), 0);
    // Removing an item leaves a trace in the log even though the sale itself goes on.
    EXPECT_EQ(Sql("SELECT OPERACAO FROM LOG_MASTER").toString(), "CANCELAMENTO");
    EXPECT_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 10"), 20.0);
    EXPECT_EQ(tela.lblItens->text(), "0");
}

TEST_F(PDVNovoTela, DeleteWithTextInTheProductFieldDoesNothing) {
    AbreCaixa();
    pos::TFrmPDV_Novo tela(core::Contexto());
    tela.FormShow();
    Entra(tela, "7891000000101");
    tela.EdtProdutoP->setFocus();
    tela.EdtProdutoP->setText("ARR");
    // Compared with a count taken beforehand, since showing the screen or entering the item may
    // already have raised messages.
    const size_t antes = messages.script.shown.size();
    Tecla(tela.EdtProdutoP, Qt::Key_Delete);
    EXPECT_EQ(messages.script.shown.size(), antes);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_DETALHE").toInt(), 1);
}

// Runs the same actions through both maps. The closing screen is replaced by a handler, so what is
// checked is the data handed to it and what the sale screen does with its answer.
TEST_F(PDVNovoTela, KeyMapsRunTheSharedCommandsAndTheNewClosing) {
    AbreCaixa();
    QVariantMap fechamento;
    pos::RegistraTelaVenda(
        "TfrmFechaVenda_N", [&](core::TContextoAplicacao&, QWidget*, const QVariantMap& e) {
            // Keeps the input for the checks below and marks the sale finished, since the real
            // closing screen is not there to do it.
            fechamento = e;
            Exec("UPDATE VENDAS_MASTER SET SITUACAO = 'F' WHERE CODIGO = :V", {{"V", e.value("Venda")}});
            // vFinalizou is what moves the screen on to the next sale; the two labels are the
            // amounts for its change panel.
            return QVariantMap{{"vFinalizou", true}, {"Label5", "R$ 12,50"}, {"Label4", "R$ 0,00"}};
        });
    int listas = 0, tabelas = 0;
    pos::RegistraTelaVenda("TfrmPedidoVenda", [&](core::TContextoAplicacao&, QWidget*, const QVariantMap&) {
        ++listas;
        return QVariantMap{};
    });
    pos::RegistraTelaVenda("TfrmTabelaPDV", [&](core::TContextoAplicacao&, QWidget*, const QVariantMap&) {
        ++tabelas;
        return QVariantMap{};
    });
    {
        pos::TFrmPDV_Novo tela(core::Contexto()); // second map
        tela.FormShow();
        EXPECT_EQ(tela.btnPagar->text(), "FINALIZAR VENDA   F7");
        EXPECT_EQ(tela.Ajuda->Rotulo(TComandoPDV2::Cancelar)->text(), "F6 - Cancelar venda");
        Entra(tela, "7891000000101");
        const int primeira = tela.VendaAtual();
        Tecla(tela.EdtProdutoP, Qt::Key_F7);
        EXPECT_EQ(fechamento.value("Venda").toInt(), primeira);
        // Caixa tells the closing that this terminal is a till.
        EXPECT_TRUE(fechamento.value("Caixa").toBool());
        EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", primeira}}).toString(),
                  "F");
        EXPECT_NE(tela.VendaAtual(), primeira); // the next sale
        EXPECT_FALSE(tela.pnlTroco->isHidden());
        // The text comes from the handler's reply, not from a sum made by this screen.
        EXPECT_EQ(tela.Label5->text(), "R$ 12,50");
        Tecla(tela.EdtProdutoP, Qt::Key_L, Qt::AltModifier);
        EXPECT_EQ(listas, 1);
        Tecla(tela.EdtProdutoP, Qt::Key_F11);
        EXPECT_EQ(tabelas, 1);
        // F6 cancels: the question, then a new open sale; the cancelled one keeps its items.
        Entra(tela, "7891000000101");
        const int segunda = tela.VendaAtual();
        messages.script.answers = {ui::TModalResult::mrYes};
        Tecla(tela.EdtProdutoP, Qt::Key_F6);
        EXPECT_EQ(messages.script.shown.back().text, "Deseja cancelar venda?\r\n");
        EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", segunda}}).toString(),
                  "C");
        // Cancelling changes only the sale's status: its line stays for the records, unlike
        // Delete, which removes the row.
        EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_DETALHE WHERE FKVENDA = :V", {{"V", segunda}}).toInt(), 1);
        EXPECT_NE(tela.VendaAtual(), segunda);
    }
    // Must come before the next screen is built, which then takes the first map.
    Atalhos("S");
    {
        pos::TFrmPDV_Novo tela(core::Contexto()); // first map: F7 cancels, F8 pays
        tela.FormShow();
        EXPECT_EQ(tela.btnPagar->text(), "FINALIZAR VENDA   F8");
        EXPECT_TRUE(tela.Ajuda->lblRecuperar1->isHidden());
        EXPECT_FALSE(tela.pnlAtalhos->isHidden());
        Entra(tela, "7891000000101");
        const int venda = tela.VendaAtual();
        messages.script.answers = {ui::TModalResult::mrNo};
        // F7 paid in the second map and here asks to cancel. The No leaves the sale at X, so F8
        // can then pay that same sale.
        Tecla(tela.EdtProdutoP, Qt::Key_F7);
        EXPECT_EQ(messages.script.shown.back().text, "Deseja cancelar venda?\r\n");
        EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", venda}}).toString(),
                  "X");
        // Emptied so that a closing left over from the second map cannot satisfy the next check.
        fechamento.clear();
        Tecla(tela.EdtProdutoP, Qt::Key_F8);
        EXPECT_EQ(fechamento.value("Venda").toInt(), venda);
        // F1 and Esc: the help panel shown, then hidden.
        Tecla(tela.EdtProdutoP, Qt::Key_F1);
        EXPECT_FALSE(tela.Ajuda->isHidden());
        Tecla(tela.EdtProdutoP, Qt::Key_Escape);
        EXPECT_TRUE(tela.Ajuda->isHidden());
    }
    // Sales were finished, cancelled and left open above, and none moved the stock. The replaced
    // closing screen only changes SITUACAO.
    EXPECT_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 10"), 20.0);
}

// AbreCaixa is left out on purpose: FormShow finds the till closed and offers the opening dialog.
TEST_F(PDVNovoTela, AClosedTillEndsTheShowInTheOpeningDialog) {
    int aberturas = 0;
    ao = [&](QDialog& d) {
        if (qobject_cast<pos::TfrmAbreCaixa*>(&d)) ++aberturas;
        // 0 is QDialog::Rejected, so the operator has declined to open the till and the screen
        // stays blocked.
        return 0;
    };
    pos::TFrmPDV_Novo tela(core::Contexto());
    tela.FormShow();
    EXPECT_EQ(aberturas, 1);
    EXPECT_FALSE(tela.EdtProdutoP->isEnabled());
    EXPECT_TRUE(tela.Ajuda->Rotulo(TComandoPDV2::Pagar)->isHidden());
    EXPECT_EQ(tela.btnCaixa->text(), "ABRIR CAIXA\r\nF2");
    // Clicking a help label whose command is hidden does nothing.
    emit tela.Ajuda->Rotulo(TComandoPDV2::Cancelar)->Clicado(TComandoPDV2::Cancelar);
    EXPECT_TRUE(messages.script.shown.empty());
}

// An order terminal has no till of its own: it takes the seller from a lookup and ends the sale as
// a pre-sale for another terminal to receive.
TEST_F(PDVNovoTela, AnOrderTerminalChoosesTheSellerAndSavesAPreSale) {
    Exec("UPDATE VENDAS_TERMINAIS SET EH_CAIXA = 'N', TERM_PEDIDO = 'S'");
    Exec("INSERT INTO VENDEDORES (CODIGO, NOME) VALUES (7, 'BRUNO')");
    pos::RegistraTelaVenda("TFrmConsVendedor", [](core::TContextoAplicacao&, QWidget*, const QVariantMap&) {
        // The seller lookup answers with these two keys; the code 7 is what ends up in
        // FK_VENDEDOR.
        return QVariantMap{{"idVendedor", 7}, {"vNome", "BRUNO"}};
    });
    bool fechou = false;
    pos::RegistraTelaVenda("TfrmFechaVenda_N", [&](core::TContextoAplicacao&, QWidget*, const QVariantMap&) {
        fechou = true;
        return QVariantMap{};
    });
    pos::TFrmPDV_Novo tela(core::Contexto());
    tela.FormShow();
    EXPECT_EQ(tela.windowTitle(), "PV - Pedido de Venda");
    EXPECT_FALSE(tela.Ajuda->Rotulo(TComandoPDV2::Caixa)->isEnabled());
    Entra(tela, "7891000000101");
    const int venda = tela.VendaAtual();
    // TIPO stays null here, while a sale opened at the till gets V at once.
    EXPECT_TRUE(Sql("SELECT TIPO FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", venda}}).isNull());
    messages.script.answers = {ui::TModalResult::mrYes};
    // On this terminal paying asks for the pre-sale and never reaches the closing screen, which
    // fechou would show.
    tela.Pagar();
    EXPECT_FALSE(fechou);
    // Status A followed by seller 7.
    EXPECT_EQ(
        Sql("SELECT SITUACAO || FK_VENDEDOR FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", venda}}).toString(),
        "A7");
    EXPECT_TRUE(messages.script.Texts().contains("Deseja gerar pre-venda?"));
    EXPECT_NE(tela.VendaAtual(), venda);
    EXPECT_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 10"), 20.0);
}

// Follows F2 on an open till: the question, the summary screen, and then the closing only if the
// summary allowed it.
TEST_F(PDVNovoTela, ClosingTheTillAfterTheSummaryClosesTheScreen) {
    AbreCaixa();
    bool resumo = false;
    pos::RegistraTelaVenda("TfrmResumoCaixa", [&](core::TContextoAplicacao&, QWidget*, const QVariantMap& e) {
        // The summary must be opened to close the till, not just to be viewed, and for user 1.
        resumo = e.value("VwResumo") == false && e.value("FUsuario").toInt() == 1;
        // The permission travels through the shared session data, not through the returned map,
        // which is empty.
        dados->vPodeFecharCaixa = true;
        return QVariantMap{};
    });
    pos::TFrmPDV_Novo tela(core::Contexto());
    tela.FormShow();
    Entra(tela, "7891000000101");
    messages.script.answers = {ui::TModalResult::mrYes};
    Tecla(tela.EdtProdutoP, Qt::Key_F2);
    EXPECT_TRUE(resumo);
    EXPECT_EQ(messages.script.shown.front().text, "Tem certeza de que deseja Fechar Caixa?");
    // F for closed, with the lot back at 0.
    EXPECT_EQ(Sql("SELECT SITUACAO || LOTE FROM CONTAS WHERE CODIGO = 1").toString(), "F0");
    EXPECT_TRUE(tela.fechou);
}

// The answer decides only what happens to the sale. After No it stays at X, where the next screen
// can take it up again, but the screen closes all the same.
TEST_F(PDVNovoTela, EscOfTheSecondMapAsksToCancelAndClosesWhateverTheAnswer) {
    AbreCaixa();
    pos::TFrmPDV_Novo tela(core::Contexto());
    tela.FormShow();
    Entra(tela, "7891000000101");
    messages.script.answers = {ui::TModalResult::mrNo};
    Tecla(tela.EdtProdutoP, Qt::Key_Escape);
    EXPECT_EQ(messages.script.shown.back().text, "Deseja cancelar venda?\r\n");
    EXPECT_TRUE(tela.fechou);
    EXPECT_EQ(tela.result(), QDialog::Rejected);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER").toString(), "X");
}

TEST_F(PDVNovoTela, AdvancedSearchExchangeAndSimpleQuote) {
    AbreCaixa();
    // Captured by reference and read at each call, so one handler first finds nothing and later
    // returns FEIJAO.
    QString achado;
    pos::RegistraTelaVenda("TfrmSearchProduto", [&](core::TContextoAplicacao&, QWidget*, const QVariantMap&) {
        return QVariantMap{{"vDescricao", achado}};
    });
    pos::TFrmPDV_Novo tela(core::Contexto());
    tela.FormShow();
    // Ctrl+T with no items.
    Tecla(tela.EdtProdutoP, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(messages.script.shown.back().text, "Primeiro lance os itens no PDV!");
    // F3 of the second map: nothing chosen, then a description rung up.
    Tecla(tela.EdtProdutoP, Qt::Key_F3);
    EXPECT_EQ(messages.script.shown.back().text, "Produto não encontrado!");
    achado = "FEIJAO";
    Exec("UPDATE PRODUTO SET SERIAL = 'N' WHERE CODIGO = 11");
    Tecla(tela.EdtProdutoP, Qt::Key_F3);
    EXPECT_EQ(Sql("SELECT ID_PRODUTO FROM VENDAS_DETALHE").toInt(), 11);
    // The description found was used as an entry and then cleared, leaving the field ready for the
    // next product.
    EXPECT_TRUE(tela.EdtProdutoP->text().isEmpty());
    // Alt+O: the simple quote keeps the items, takes no stock and opens the next sale.
    const int venda = tela.VendaAtual();
    messages.script.answers = {ui::TModalResult::mrYes};
    Tecla(tela.EdtProdutoP, Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(messages.script.Texts().contains("Deseja gerar orçamento?"));
    // The quote is the same sale with its status changed to O, so its items need no copying.
    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", venda}}).toString(), "O");
    EXPECT_NE(tela.VendaAtual(), venda);
    EXPECT_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 11"), 20.0);
}

TEST_F(PDVNovoTela, AWeighedProductTakesTheScaleReadingAsItsQuantity) {
    AbreCaixa();
    // A start byte, the weight in kilograms and a carriage return. The space after \x02 matters in
    // the source: a digit there would be read as part of the hex escape.
    BalancaPDV2Falsa balanca("\x02 1,500 kg\r");
    Exec("UPDATE EMPRESA SET LER_PESO = 'S'");
    Exec("UPDATE PRODUTO SET PRODUTO_PESADO = 'S' WHERE CODIGO = 15");
    // Set before FormShow, which opens the port. The slave's name changes from run to run, so it
    // is passed as a parameter.
    Exec("UPDATE VENDAS_TERMINAIS SET BALANCA_MARCA = '5', BALANCA_VELOCIDADE = '9600', BALANCA_DATABITS = "
         "'8', "
         "TIMEOUT_BAL = 2, BALANCA_PORTA = :P",
         {{"P", balanca.Porta()}});
    pos::TFrmPDV_Novo tela(core::Contexto());
    tela.FormShow();
    // Stops here if the port did not open and prints the messages, since the checks below would
    // say nothing useful.
    ASSERT_TRUE(tela.VIZeBAL1.Ativo()) << messages.script.Texts().join("|").toStdString();
    Entra(tela, "QUEIJO");
    // At least one request, as the screen may ask more than once before it accepts a reading.
    EXPECT_GE(balanca.pedidos, 1);
    EXPECT_EQ(N("SELECT QTD FROM VENDAS_DETALHE WHERE ID_PRODUTO = 15"), 1.5);
    // 1,5 kg x 45,90 = 68,85.
    EXPECT_DOUBLE_EQ(N("SELECT VALOR_ITEM FROM VENDAS_DETALHE WHERE ID_PRODUTO = 15"), 68.85);
    EXPECT_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 15"), 10.0);
}

// Stepped entry: a scale label goes in with its one Enter (2000123 01250 6: 1,250 kg at 45,90 =
// 57,375, 57,38 by ABNT); a misread label is refused naming the check digit.
TEST_F(PDVNovoTela, AScaleLabelGoesInWithOneEnter) {
    Exec("UPDATE EMPRESA SET CAIXA_RAPIDO = 'N'");
    AbreCaixa();
    pos::TFrmPDV_Novo tela(core::Contexto());
    tela.FormShow();
    Entra(tela, "2000123012506");
    EXPECT_EQ(N("SELECT QTD FROM VENDAS_DETALHE WHERE ID_PRODUTO = 15"), 1.25);
    EXPECT_DOUBLE_EQ(N("SELECT VALOR_ITEM FROM VENDAS_DETALHE WHERE ID_PRODUTO = 15"), 57.38);
    EXPECT_TRUE(tela.EdtProdutoP->text().isEmpty());
    // The same label ending in 5. The odd places add 2+0+1+3+1+5 = 12 and the even ones 3 x (2+2)
    // = 12; the total 24 needs a 6 to reach 30, so 5 is refused.
    Entra(tela, "2000123012505");
    ASSERT_FALSE(messages.script.shown.empty());
    EXPECT_TRUE(messages.script.shown.back().text.contains("dígito verificador"));
    // Still the one line from the good label.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_DETALHE").toInt(), 1);
}

// A scale that does not open (no such port) or does not answer: the weighed item is refused
// naming where the terminal's scale is set, never added at quantity 1; a typed weight sells.
TEST_F(PDVNovoTela, AWeighedProductWithoutAReadingIsRefused) {
    AbreCaixa();
    Exec("UPDATE EMPRESA SET LER_PESO = 'S'");
    Exec("UPDATE PRODUTO SET PRODUTO_PESADO = 'S' WHERE CODIGO = 15");
    BalancaPDV2Falsa muda(""); // answers nothing
    struct Caso {
        // The port to configure and the words that tell its failure from the other one.
        QString porta, motivo;
    };
    // The first port cannot be opened; the second opens but stays silent until the time runs out.
    for (const Caso& c : {Caso{"/dev/qx0", "Config. Balança"}, Caso{muda.Porta(), "TimeOut"}}) {
        SCOPED_TRACE(c.porta.toStdString());
        Exec("UPDATE VENDAS_TERMINAIS SET BALANCA_MARCA = '5', BALANCA_VELOCIDADE = '9600', BALANCA_DATABITS "
             "= "
             "'8', TIMEOUT_BAL = 1, BALANCA_PORTA = :P",
             {{"P", c.porta}});
        // The first case ends by selling a typed weight, and the new screen resumes that same open
        // sale, so its line has to go before counting again.
        Exec("DELETE FROM VENDAS_DETALHE");
        pos::TFrmPDV_Novo tela(core::Contexto());
        tela.FormShow();
        // Opening the screen may already complain about the port; only the refusal of the item is
        // wanted below.
        messages.script.shown.clear();
        Entra(tela, "QUEIJO");
        EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_DETALHE").toInt(), 0);
        ASSERT_FALSE(messages.script.shown.empty());
        const QString m = messages.script.shown.back().text;
        EXPECT_TRUE(m.contains(c.motivo)) << m.toStdString();
        EXPECT_TRUE(m.contains("digite o peso")) << m.toStdString();
        // the weight typed before the product: 0,5 kg x 45,90 = 22,95
        Entra(tela, "0,5*QUEIJO");
        EXPECT_EQ(N("SELECT QTD FROM VENDAS_DETALHE WHERE ID_PRODUTO = 15"), 0.5);
        EXPECT_DOUBLE_EQ(N("SELECT VALOR_ITEM FROM VENDAS_DETALHE WHERE ID_PRODUTO = 15"), 22.95);
    }
}

} // namespace

// Drives the real opening, supply and withdrawal dialogs and follows the till's balance from one
// to the next: 100,00 opened, 40,00 added, then withdrawals tried against 140,00.
TEST_F(PDVNovoTela, OpensTheTillAndMovesCashThroughThe20Dialogs) {
    QStringList vistos;
    ao = [&](QDialog& d) {
        if (auto* a = qobject_cast<pos::TfrmAbreCaixa_New*>(&d)) {
            a->show();
            vistos << a->Label11->text() + "|" + a->lblSubtitulo->text();
            a->cbCaixa->setCurrentIndex(a->cbCaixa->findData(1));
            a->edtValor->setText("100,00");
            a->btnAbrirClick();
            // Passes on the dialog's own result, so the screen goes on only if the opening was
            // really accepted.
            return a->result();
        }
        // Other dialogs are recorded by class name, so comparing the whole list also proves that
        // no unexpected one appeared.
        vistos << d.metaObject()->className();
        return 0;
    };
    messages.script.answers = {ui::TModalResult::mrNo}; // the receipt this terminal cannot print: not shown
    pos::TFrmPDV_Novo tela(core::Contexto());
    tela.FormShow();
    // the header's own title, not the system's
    EXPECT_EQ(vistos, QStringList{"Abertura de Caixa|Insira o fundo de troco"});
    // Open (A), lot 1, user 1.
    EXPECT_EQ(Sql("SELECT SITUACAO || LOTE || ID_USUARIO FROM CONTAS WHERE CODIGO = 1").toString(), "A11");
    EXPECT_EQ(N("SELECT ENTRADA FROM CONTAS_MOVIMENTO WHERE LOTE = 1"), 100.0);
    EXPECT_EQ(tela.btnCaixa->text(), "FECHAR CAIXA\r\nF2");

    // Only prepares the handler; the dialog is filled in when the button is clicked afterwards.
    const auto grava = [&](const QString& valor, const QString& historico) {
        vistos.clear();
        // The two texts are copied because the handler runs after grava has returned; the rest
        // lives in the test and can be referenced.
        ao = [&, valor, historico](QDialog& d) {
            vistos << d.metaObject()->className();
            if (auto* s = qobject_cast<pos::TFrmSuprimento_Sangria_N*>(&d)) {
                s->show();
                s->DBEditEh1->setText(valor);
                // An empty text leaves the field as the dialog set it.
                if (!historico.isEmpty()) s->DBEditEh2->setText(historico);
                s->DBLookupCombobox1->setCurrentIndex(s->DBLookupCombobox1->findData(30));
                messages.script.answers = {ui::TModalResult::mrNo}; // no receipt
                s->btnGravarClick();
                return s->result();
            }
            return 0;
        };
    };
    grava("40,00", "");
    tela.btnSuprimento->click();
    EXPECT_EQ(vistos, QStringList{"qelt::pos::TFrmSuprimento_Sangria_N"});
    EXPECT_EQ(N("SELECT ENTRADA FROM CAIXA WHERE DOC STARTING 'SUP.'"), 40.0);
    // The till holds 100,00 + 40,00 = 140,00, so this is one cent too much.
    grava("140,01", "MAIS DO QUE HA");
    messages.script.shown.clear();
    tela.btnSangria->click();
    // the 2.0 refusal gives no balance
    EXPECT_TRUE(messages.script.Texts().contains("Saldo do caixa insuficiente!"))
        << messages.script.Texts().join("|").toStdString();
    // The exact balance is accepted, leaving the till at zero.
    grava("140,00", "DEPOSITO");
    tela.btnSangria->click();
    // The refused attempt carried another history, so finding DEPOSITO shows which withdrawal was
    // stored.
    EXPECT_EQ(Sql("SELECT SAIDA || '|' || HISTORICO FROM CONTAS_MOVIMENTO WHERE SAIDA > 0").toString(),
              "140.00|DEPOSITO");
    EXPECT_EQ(N("SELECT SAIDA FROM CAIXA WHERE DOC STARTING 'RET.'"), 140.0);
}

// F10's supply: the history is what the operator typed, once; left empty it is the standard
// caption; the opening's plan entry is not offered for it.
TEST_F(PDVNovoTela, TheSupplyHistoryIsWhatWasTyped) {
    AbreCaixa();
    pos::TFrmPDV_Novo tela(core::Contexto());
    tela.FormShow();
    struct Caso {
        QString digitado, gravado;
    };
    for (const Caso& c : {Caso{"TROCO DO BANCO", "TROCO DO BANCO"}, Caso{"", "SUPRIMENTO DE CAIXA"}}) {
        SCOPED_TRACE(c.digitado.toStdString());
        QString antes;
        // -2 is never a valid index, so the later check for -1 also proves that the handler ran.
        int plano = -2;
        ao = [&](QDialog& d) {
            auto* s = qobject_cast<pos::TFrmSuprimento_Sangria_N*>(&d);
            if (!s) return 0;
            s->show();
            // Read before typing, to see the field exactly as the operator finds it.
            antes = s->DBEditEh2->text();
            plano = s->DBLookupCombobox1->currentIndex();
            s->DBEditEh1->setText("25,00");
            // Typed key by key rather than set, so any text already in the field would remain and
            // show up in the stored history.
            QTest::keyClicks(s->DBEditEh2, c.digitado);
            s->DBLookupCombobox1->setCurrentIndex(s->DBLookupCombobox1->findData(30));
            messages.script.answers = {ui::TModalResult::mrNo}; // no receipt
            // F10 opened this dialog from the sale screen and, pressed inside it, saves.
            QTest::keyClick(s, Qt::Key_F10);
            return s->result();
        };
        Tecla(tela.EdtProdutoP, Qt::Key_F10);
        EXPECT_EQ(antes, "");
        // No plan entry is chosen beforehand; the operator has to pick one.
        EXPECT_EQ(plano, -1);
        // Both cases store 25,00, so the newest row is the one for this case.
        EXPECT_EQ(
            Sql("SELECT FIRST 1 HISTORICO FROM CONTAS_MOVIMENTO WHERE ENTRADA = 25 ORDER BY CODIGO DESC")
                .toString(),
            c.gravado);
    }
}

// The keys both sale screens share at the product field: a scanned GTIN goes in at once, and
// Enter on the empty field starts the payment.
#include "VendaTelaFixture.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "pos/caixa/ServicoCaixaPDV.h"
#include "pos/venda/screens/FrmPDV.h"
#include "pos/venda/screens/FrmPDVNovo.h"
#include "pos/venda/screens/TelasVenda.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

using namespace qelt;

namespace {

// The stepped entry (no quick-till mode) on an open till, with product 30 carrying a valid
// GTIN-13 (7891000000304); the fixture's own bar codes have no valid check digit.
class TeclasVenda : public VendaTelaFixture {
protected:
    void SetUp() override {
        VendaTelaFixture::SetUp();
        Exec("UPDATE EMPRESA SET CAIXA_RAPIDO = 'N'");
        Exec(
            "INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, UNIDADE, PR_VENDA, QTD_ATUAL, ATIVO) "
            "VALUES (30, 1, 'CAFE 500G', '7891000000304', 'UN', 18.90, 20, 'S')");
        const pos::TAberturaCaixa a = pos::TServicoCaixaPDV(core::SessaoAtual()).AbreCaixa(1, "0,00");
        dados->idCaixa = 1;
        dados->Lote = a.Lote;
        dados->FTIpoPDV = "PDV";
        for (const char* t : {"TfrmFechaVenda", "TfrmFechaVenda_N"})
            pos::RegistraTelaVenda(t, [this](core::TContextoAplicacao&, QWidget*, const QVariantMap& e) {
                pagamentos << e.value("Venda").toInt();
                return QVariantMap{};
            });
    }
    void TearDown() override {
        for (const char* t : {"TfrmFechaVenda", "TfrmFechaVenda_N"})
            pos::RegistraTelaVenda(t, nullptr);
        VendaTelaFixture::TearDown();
    }
    static void Enter(QLineEdit* campo, const QString& texto) {
        campo->setText(texto);
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(campo, &k);
    }
    QString Itens(int venda) {
        return Sql("SELECT LIST(ID_PRODUTO || 'x' || CAST(QTD AS INTEGER), ',') FROM (SELECT * FROM "
                   "VENDAS_DETALHE "
                   "WHERE FKVENDA = :V ORDER BY CODIGO)",
                   {{"V", venda}})
            .toString();
    }
    QList<int> pagamentos;
};

TEST_F(TeclasVenda, ClassicScreenAddsAScannedGtinAtOnceAndPaysOnAnEmptyEnter) {
    pos::TFrmPDV tela(core::Contexto());
    tela.FormShow();
    QLineEdit* produto = tela.Pagina().Produto;

    // a typed internal code still goes through quantity and price
    Enter(produto, "10");
    EXPECT_EQ(Itens(tela.VendaAtual()), "");
    tela.SaiPreco();
    EXPECT_EQ(Itens(tela.VendaAtual()), "10x1");

    Enter(produto, "7891000000304");
    EXPECT_EQ(Itens(tela.VendaAtual()), "10x1,30x1") << "one Enter per scanned item";
    EXPECT_EQ(produto->text(), "") << "ready for the next scan";
    Enter(produto, "2*7891000000304");
    EXPECT_EQ(Itens(tela.VendaAtual()), "10x1,30x1,30x2");

    Enter(produto, "");
    EXPECT_EQ(pagamentos, QList<int>{tela.VendaAtual()});

    // the item grid is filled across, the description taking what the figures leave
    tela.resize(1366, 768);
    tela.show();
    QCoreApplication::processEvents();
    const QTableWidget* itens = tela.Pagina().Itens;
    EXPECT_EQ(itens->horizontalHeader()->length(), itens->viewport()->width());
    EXPECT_GT(itens->horizontalHeader()->sectionSize(2), 200);
}

TEST_F(TeclasVenda, NewScreenAddsAScannedGtinAtOnceAndPaysOnAnEmptyEnter) {
    pos::TFrmPDV_Novo tela(core::Contexto());
    tela.FormShow();
    Enter(tela.EdtProdutoP, "7891000000304");
    const int venda = tela.VendaAtual();
    ASSERT_GT(venda, 0);
    EXPECT_EQ(Itens(venda), "30x1");
    EXPECT_EQ(tela.EdtProdutoP->text(), "");

    Enter(tela.EdtProdutoP, "");
    EXPECT_EQ(pagamentos, QList<int>{venda});
}

} // namespace

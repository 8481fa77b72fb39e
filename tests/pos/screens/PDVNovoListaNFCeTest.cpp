// The 2.0 sale screen's "F3 - Listagem NFC-e": the list opens by name over the dimmed screen,
// and the product field has the focus again when it closes.
#include "VendaTelaFixture.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "pos/caixa/ServicoCaixaPDV.h"
#include "pos/venda/screens/FrmPDVNovo.h"
#include "pos/venda/screens/TelasVenda.h"

#include <QApplication>

using namespace qelt;

namespace {

class PDVNovoListaNFCe : public VendaTelaFixture {
protected:
    void SetUp() override {
        VendaTelaFixture::SetUp();
        // Works whether or not CONFIG already has its row 1.
        Exec("UPDATE OR INSERT INTO CONFIG (CODIGO, ATALHOS_SYS) VALUES (1, 'S') MATCHING (CODIGO)");
        // An open query keeps its old rows, so it is reopened to pick up the new setting.
        dados->qryParametro.Close();
        dados->qryParametro.Open();
        dados->FTIpoPDV = "PDV";
        const pos::TAberturaCaixa a = pos::TServicoCaixaPDV(core::SessaoAtual()).AbreCaixa(1, "0,00");
        dados->idCaixa = 1;
        dados->Lote = a.Lote;
    }
    void TearDown() override {
        // The handler refers to locals of the test that has just ended, so it must not stay
        // registered.
        pos::RegistraTelaVenda("TfrmNFCe", nullptr);
        VendaTelaFixture::TearDown();
    }
};

TEST_F(PDVNovoListaNFCe, F3OpensTheListOverTheDimmedScreenAndGivesTheFocusBack) {
    pos::TFrmPDV_Novo tela(core::Contexto());
    tela.show();
    tela.FormShow();
    // Shown on purpose, so that finding it hidden in the handler proves the command hid it.
    tela.pnlAtalhos->show();
    QWidget* dono = nullptr;
    bool atalhosEscondidos = false;
    // Starts at full opacity, so the check for less than 1 fails if the handler never runs.
    double opacidade = 1;
    pos::RegistraTelaVenda("TfrmNFCe", [&](core::TContextoAplicacao&, QWidget* d, const QVariantMap&) {
        // The dimmed state lasts only while the list is open, so it is captured here and checked
        // after Executa returns.
        dono = d;
        atalhosEscondidos = tela.pnlAtalhos->isHidden();
        opacidade = tela.windowOpacity();
        tela.btnPagar->setFocus(); // whatever the list leaves focused
        return QVariantMap{};
    });
    tela.Executa(pos::TComandoPDV2::ListaNFCe);
    EXPECT_EQ(dono, &tela);
    EXPECT_TRUE(atalhosEscondidos);
    EXPECT_LT(opacidade, 1.0);
    EXPECT_DOUBLE_EQ(tela.windowOpacity(), 1.0);
    // The handler moved the focus to btnPagar, so this passes only if the command itself gives it
    // back.
    EXPECT_EQ(QApplication::focusWidget(), tela.EdtProdutoP);
}

} // namespace

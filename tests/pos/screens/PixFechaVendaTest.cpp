/*
 * Runs ProcessaPix, the closing screen's PIX step, on sale 1 and checks which dialog opens, with
 * what amount, and what ends up in FEZ_PIX. A modal handler plays the cashier in each test. A
 * cancelled or unpaid charge leaves ProcessaPix as an exception, while a confirmed one returns
 * normally and marks the payment line.
 */
#include "PixTelasFixture.h"
#include "dados/Dados.h"
#include "pos/fechamento/screens/FrmFechaVenda.h"
#include "pos/pagamento/screens/FrmGeradorPixMercadoPago.h"
#include "pos/pagamento/screens/PixEstatico.h"

#include <QPushButton>
#include <QTest>

using namespace qelt;

namespace {

// The closing screen's PIX step on a sale paid 25,00 by a static-key PIX form.
class PixFechaVenda : public PixTelasFixture {
protected:
    void SetUp() override {
        PixTelasFixture::SetUp();
        Exec("UPDATE VENDAS_TERMINAIS SET PORTA = :P WHERE NOME = :N",
             {{"P", Arquivo("comprovante.pdf")}, {"N", dados->NomeTerminal}});
        // USAAPIPIX_BB is 'S', but the form added below has USA_API 'N', and its payment opens the
        // static QR screen.
        Exec("UPDATE EMPRESA SET USAAPIPIX_BB='S', USAAPIPIX_MERCADOPAGO='N', API_PIX_BANCO=0");
        Exec(
            "INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, ATIVO, USA_API, CHAVEPIX, TIPO_CHAVE_PIX) "
            "VALUES (21, 'PIX LOJA', 'I', 'S', 'N', '123.456.789-09', 0)");
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, ID_CLIENTE, TOTAL, SITUACAO) VALUES (1, 1, 25, 'X')");
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, FEZ_TEF) VALUES "
             "(1, 1, 21, 'I', 25, 'N')");
    }
    // Runs the step answering the QR screen with `tecla`; the text of the refusal, if any.
    QString Processa(pos::TfrmFechaVenda& f, Qt::Key tecla, QString* valor = nullptr) {
        ui::SetModalHandler([&](QDialog& d) {
            auto* qr = qobject_cast<pos::TPixEstatico*>(&d);
            // Other dialogs are closed with 0, so the key reaches the QR screen alone.
            if (!qr) return 0;
            d.show();
            if (valor) *valor = qr->edtValorPix->text();
            QTest::keyClick(qr->btnConcluir, tecla);
            return 0;
        });
        try {
            f.ProcessaPix();
        } catch (const Exception& e) {
            return e.Message();
        }
        // An empty text means that ProcessaPix returned without refusing.
        return {};
    }
};

TEST_F(PixFechaVenda, CancelarParaAConclusaoEConfirmarMarcaALinha) {
    pos::TfrmFechaVenda f(core::Contexto(), 1, true);
    QString valor;
    EXPECT_EQ(Processa(f, Qt::Key_Escape, &valor), "PAGAMENTO PIX CANCELADO, VERIFIQUE E TENTE NOVAMENTE!");
    EXPECT_EQ(valor, "25,00");
    EXPECT_FALSE(f.bPixJaFeito);
    EXPECT_EQ(Sql("SELECT FEZ_PIX FROM VENDAS_FPG WHERE CODIGO=1").toString(), "N");
    // The same form object is used again, so this also shows that a cancelled attempt can be
    // repeated and then confirmed.
    EXPECT_EQ(Processa(f, Qt::Key_F2), "");
    EXPECT_TRUE(f.bPixJaFeito);
    EXPECT_EQ(Sql("SELECT FEZ_PIX FROM VENDAS_FPG WHERE CODIGO=1").toString(), "S");
    // The static QR code has no guard: a second conclusion shows it again.
    valor.clear();
    // The amount was cleared first, so finding 25,00 again proves that the screen really opened a
    // third time.
    EXPECT_EQ(Processa(f, Qt::Key_Escape, &valor), "PAGAMENTO PIX CANCELADO, VERIFIQUE E TENTE NOVAMENTE!");
    EXPECT_EQ(valor, "25,00");
}

TEST_F(PixFechaVenda, GatewayRecebeTodoOPixDaVendaENaoConfirmadoPara) {
    Exec("UPDATE EMPRESA SET USAAPIPIX_MERCADOPAGO='S', API_PIX_BANCO=6");
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, ATIVO, USA_API) VALUES (20, 'PIX API', 'I', "
         "'S', "
         "'S')");
    // The total follows the lines: 25 on the static-key form plus 15 on the API form makes 40.
    Exec("UPDATE VENDAS_MASTER SET TOTAL=40");
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, FEZ_TEF) VALUES "
         "(2, 1, 20, 'I', 15, 'N')");
    pos::TfrmFechaVenda f(core::Contexto(), 1, true);
    double valor = 0;
    QString pagador;
    int abertos = 0;
    ui::SetModalHandler([&](QDialog& d) {
        if (auto* g = qobject_cast<pos::TfrmGeradorPixMercadoPago*>(&d)) {
            valor = g->rValorTotalPix;
            pagador = g->sNome + " " + g->sSobreNome + " " + g->sDoc + " " + g->sDescricao;
        }
        // Counts every dialog, not just the gateway's, so a static QR screen opening as well would
        // make it 2.
        ++abertos;
        return 0; // left without the charge being paid
    });
    try {
        f.ProcessaPix();
        ADD_FAILURE() << "an unpaid charge must stop the conclusion";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "PAGAMENTO PIX CANCELADO, VERIFIQUE E TENTE NOVAMENTE!");
    }
    EXPECT_EQ(abertos, 1); // only the gateway way is taken
    // The gateway is asked for 25 + 15 = 40, not just the 15 of the form with USA_API 'S'.
    EXPECT_DOUBLE_EQ(valor, 40);
    EXPECT_EQ(pagador, "CONSUMIDOR FINAL 00000000000 Referente a Venda Num: 1");
    // Neither line is marked, including the static-key one whose amount was part of the charge.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_FPG WHERE FEZ_PIX='S'").toInt(), 0);
}

} // namespace

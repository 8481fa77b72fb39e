#include "PixTelasFixture.h"
#include "pos/screens/FrmFechaVenda.h"
#include "pos/screens/PixEstatico.h"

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
        Exec("UPDATE EMPRESA SET USAAPIPIX_BB='S', USAAPIPIX_MERCADOPAGO='N', API_PIX_BANCO=0");
        Exec(
            "INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, ATIVO, USA_API, CHAVEPIX, TIPO_CHAVE_PIX) "
            "VALUES (21, 'PIX LOJA', 'I', 'S', 'N', '123.456.789-09', 0)");
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, ID_CLIENTE, TOTAL, SITUACAO) VALUES (1, 1, 25, 'A')");
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, TOTAL, FEZ_TEF) VALUES "
             "(1, 1, 21, 'I', 25, 25, 'N')");
    }
    // Runs the step answering the QR screen with `tecla`; the text of the refusal, if any.
    QString Processa(pos::TfrmFechaVenda& f, Qt::Key tecla, QString* valor = nullptr) {
        ui::SetModalHandler([&](QDialog& d) {
            auto* qr = qobject_cast<pos::TPixEstatico*>(&d);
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
        return {};
    }
};

TEST_F(PixFechaVenda, CancelarParaAConclusaoEConfirmarMarcaALinha) {
    pos::TfrmFechaVenda f(1, true);
    QString valor;
    EXPECT_EQ(Processa(f, Qt::Key_Escape, &valor), "PAGAMENTO PIX CANCELADO, VERIFIQUE E TENTE NOVAMENTE!");
    EXPECT_EQ(valor, "25,00");
    EXPECT_FALSE(f.bPixJaFeito);
    EXPECT_EQ(Sql("SELECT FEZ_PIX FROM VENDAS_FPG WHERE CODIGO=1").toString(), "N");
    EXPECT_EQ(Processa(f, Qt::Key_F2), "");
    EXPECT_TRUE(f.bPixJaFeito);
    EXPECT_EQ(Sql("SELECT FEZ_PIX FROM VENDAS_FPG WHERE CODIGO=1").toString(), "S");
    // The static QR code has no guard: a second conclusion shows it again.
    valor.clear();
    EXPECT_EQ(Processa(f, Qt::Key_Escape, &valor), "PAGAMENTO PIX CANCELADO, VERIFIQUE E TENTE NOVAMENTE!");
    EXPECT_EQ(valor, "25,00");
}

} // namespace

/*
 * Checks how the closing of a sale decides what to do about PIX. Prepara reads the sale's payment
 * lines, their payment forms, the company settings and the customer, and answers with a path:
 * nothing to collect, a gateway charge or a static QR code. A setting that blocks the collection
 * raises EFechamentoVenda with the setting's name in the message. The tests insert payment lines,
 * change one condition at a time and ask again, so the order of the inserts and updates inside a
 * test matters.
 */
#include "VendaFixture.h"
#include "pos/fechamento/ServicoFechaVenda.h"
#include "pos/pagamento/ServicoPixFechamento.h"

using namespace qelt;
using pos::TPassoPix;
using pos::TServicoPixFechamento;

namespace {

// Sale 1 of customer 2 with two PIX forms: 20 through the gateway, 21 a static key.
class PixFechamento : public VendaFixture {
protected:
    void SetUp() override {
        VendaFixture::SetUp();
        // The e-mail has no "@", so even a customer with a valid document gets the placeholder
        // address until a test corrects it.
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, FANTASIA, IE, ENDERECO, NUMERO, BAIRRO, EMAIL1) VALUES "
             "(2, 'MARIA SILVA', 'MARIA', 'ISENTO', 'RUA A', '1', 'CENTRO', "
             "'maria.semarroba')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, ATIVO, USA_API) VALUES "
             "(20, 'PIX API', 'I', 'S', 'S')");
        Exec(
            "INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, ATIVO, USA_API, CHAVEPIX, TIPO_CHAVE_PIX) "
            "VALUES (21, 'PIX LOJA', 'I', 'S', 'N', '(11) 98888-7777', 2)");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, ATIVO) VALUES (5, 'DINHEIRO', 'D', 'S')");
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, ID_CLIENTE, TOTAL, SITUACAO) VALUES (1, 2, 100, 'A')");
        // Starts with the gateway and the static QR code both enabled; tests that need a refusal
        // switch one of them off.
        empresa(6, "S", "S");
    }
    // The first two settings govern the gateway, while the third, bb, governs the static QR code.
    // There is no WHERE, so the values reach all company rows.
    void empresa(int banco, const char* mp, const char* bb) {
        Exec(QStringLiteral(
                 "UPDATE EMPRESA SET API_PIX_BANCO=%1, USAAPIPIX_MERCADOPAGO='%2', USAAPIPIX_BB='%3'")
                 .arg(banco)
                 .arg(mp, bb));
    }
    // Adds a line to sale 1. QString::arg writes a double with a decimal point whatever the
    // locale, so 20.5 stays valid SQL.
    void linha(int codigo, int forma, const char* tipo, double valor) {
        Exec(QStringLiteral("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, FEZ_TEF) "
                            "VALUES (%1, 1, %2, '%3', %4, 'N')")
                 .arg(codigo)
                 .arg(forma)
                 .arg(tipo)
                 .arg(valor));
    }
    // Asks a new service each time, so the answer reflects the tables as they are now. The flag
    // says that the gateway charge was already made in this closing.
    TPassoPix passo(bool feito = false) { return TServicoPixFechamento(sessao).Prepara(1, feito); }
};

TEST_F(PixFechamento, SemLinhaPixOuComPixZeradoNadaAbre) {
    linha(1, 5, "D", 100);
    EXPECT_EQ(passo().Caminho, TPassoPix::Nenhum);
    // A PIX line now exists, but its value is zero, so there is still nothing to charge.
    linha(2, 21, "I", 0);
    EXPECT_EQ(passo().Caminho, TPassoPix::Nenhum);
}

TEST_F(PixFechamento, GatewayCobraTodoOPixDaVendaEPagadorPadraoSemDocumentoValido) {
    // One gateway line is enough to send all the PIX of the sale there: 30 + 20.5 = 50.5,
    // including the line of the static form. The 49.5 in cash stays out.
    linha(1, 20, "I", 30);
    linha(2, 21, "I", 20.5);
    linha(3, 5, "D", 49.5);
    // Neither value is a valid CPF: the first is empty, and the check digits of 123.456.789 are
    // 09, not 00. The customer is registered, yet the payer's name is the default one too, not
    // just the document.
    for (const char* cpf : {"", "123.456.789-00"}) {
        Exec(QStringLiteral("UPDATE VENDAS_MASTER SET CPF_NOTA='%1'").arg(cpf));
        const TPassoPix p = passo();
        ASSERT_EQ(p.Caminho, TPassoPix::Gateway) << cpf;
        EXPECT_DOUBLE_EQ(p.ValorTotal, 50.5);
        EXPECT_EQ(p.Descricao, "Referente a Venda Num: 1");
        EXPECT_EQ(p.Pagador.Nome, "CONSUMIDOR");
        EXPECT_EQ(p.Pagador.SobreNome, "FINAL");
        EXPECT_EQ(p.Pagador.Doc, "00000000000");
        EXPECT_EQ(p.Pagador.Email, TServicoPixFechamento::EmailPadrao());
        // The line above compares the placeholder with itself, so this one checks that it has the
        // form of an address.
        EXPECT_TRUE(p.Pagador.Email.contains('@'));
    }
    // A valid CPF: the customer's names and document, the placeholder for an address without "@".
    Exec("UPDATE VENDAS_MASTER SET CPF_NOTA='529.982.247-25'");
    // RAZAO fills the name and FANTASIA the surname, and the document loses its punctuation.
    TPassoPix p = passo();
    EXPECT_EQ(p.Pagador.Nome, "MARIA SILVA");
    EXPECT_EQ(p.Pagador.SobreNome, "MARIA");
    EXPECT_EQ(p.Pagador.Doc, "52998224725");
    EXPECT_EQ(p.Pagador.Email, TServicoPixFechamento::EmailPadrao());
    // The spaces around the address must be trimmed before it goes to the gateway.
    Exec("UPDATE PESSOA SET EMAIL1=' maria@loja.com ' WHERE CODIGO=2");
    EXPECT_EQ(passo().Pagador.Email, "maria@loja.com");
}

TEST_F(PixFechamento, CobrancaAprovadaNaoSeRepeteEALinhaGuardaSeuValor) {
    linha(1, 20, "I", 30);
    linha(2, 5, "D", 70);
    // With the charge already made in this closing the gateway path is skipped, though the line is
    // not marked yet.
    EXPECT_EQ(passo(true).Caminho, TPassoPix::Nenhum);
    // Shows that the line is still chargeable, so the final result of this test can be put down to
    // the mark.
    ASSERT_EQ(passo().Caminho, TPassoPix::Gateway);
    TServicoPixFechamento(sessao).MarcaPixRecebido(1);
    // A new payment attempt: the collected line keeps its value and is not charged again.
    pos::TServicoFechaVenda(sessao).ZeraPagamentos(1);
    // The line still holds 30, so the last check cannot pass merely because there is no value left
    // to charge.
    EXPECT_DOUBLE_EQ(N("SELECT VALOR FROM VENDAS_FPG WHERE CODIGO=1"), 30);
    EXPECT_DOUBLE_EQ(N("SELECT VALOR FROM VENDAS_FPG WHERE CODIGO=2"), 0);
    EXPECT_EQ(passo().Caminho, TPassoPix::Nenhum);
}

TEST_F(PixFechamento, GatewayComAjustesDesligadosParaNomeandoOAjuste) {
    linha(1, 20, "I", 30);
    const struct {
        int banco;
        const char* mp;
        const char* trecho;
    } casos[] = {{5, "S", "Selecione a API para Usar"}, {6, "N", "Usar API"}};
    // The static QR code stays on in both cases, and it must not take over when the gateway's
    // settings are off.
    for (const auto& c : casos) {
        empresa(c.banco, c.mp, "S");
        try {
            passo();
            // Reached just when Prepara throws nothing; without it a missing refusal would go
            // unnoticed.
            ADD_FAILURE() << c.banco;
        } catch (const pos::EFechamentoVenda& e) {
            EXPECT_TRUE(e.Message().contains(c.trecho)) << e.Message().toStdString();
        }
    }
}

TEST_F(PixFechamento, QrEstaticoPelaChaveDaFormaSoComOAjusteLigado) {
    linha(1, 21, "I", 40);
    const TPassoPix p = passo(true); // the static way has no guard
    ASSERT_EQ(p.Caminho, TPassoPix::Estatico);
    EXPECT_DOUBLE_EQ(p.ValorLinha, 40);
    // A key of type 2 gets +55 in front and keeps its punctuation, while the key as registered
    // travels beside it unchanged.
    EXPECT_EQ(p.ChavePSP, "+55(11) 98888-7777");
    EXPECT_EQ(p.ChaveArmazenada, "(11) 98888-7777");
    EXPECT_EQ(p.Adicional, "Referente a compra de número: 1");
}

TEST_F(PixFechamento, SemQrCodeParaPagarRecusaNomeandoOAjuste) {
    linha(1, 21, "I", 40);
    const auto recusa = [&] {
        try {
            passo();
        } catch (const pos::EFechamentoVenda& e) {
            return e.Message();
        }
        // No refusal gives an empty text, which contains none of the expected words, so the
        // caller's check fails.
        return QString();
    };
    // the static QR code off: never a silent "paid"
    empresa(6, "S", "N");
    EXPECT_TRUE(recusa().contains("\"Ativo\" do \"PIX Estático\"")) << recusa().toStdString();
    // on, but the form has no key, or one of a type the QR code cannot carry
    empresa(0, "N", "S");
    for (const char* ajuste : {"CHAVEPIX = NULL", "CHAVEPIX = '   '", "TIPO_CHAVE_PIX = 7"}) {
        // Restores a good key and type on each pass, so just the one setting under test is wrong.
        // A key of nothing but spaces counts as missing.
        Exec("UPDATE FORMA_PAGAMENTO SET CHAVEPIX = '(11) 98888-7777', TIPO_CHAVE_PIX = 2 WHERE CODIGO = 21");
        Exec(QStringLiteral("UPDATE FORMA_PAGAMENTO SET %1 WHERE CODIGO = 21").arg(QLatin1String(ajuste)));
        EXPECT_TRUE(recusa().contains("\"Chave PIX\" e o seu tipo na forma de pagamento \"PIX LOJA\""))
            << ajuste << ": " << recusa().toStdString();
    }
}

TEST_F(PixFechamento, ChavePorTipoEDocumento) {
    // Types 0 and 1 keep the digits alone, 2 gains +55, and 3 and 4 pass unchanged. An unknown
    // type returns false and leaves the result empty.
    const struct {
        int tipo;
        const char* chave;
        const char* esperado;
        bool ok;
    } casos[] = {{0, "529.982.247-25", "52998224725", true},
                 {1, "11.222.333/0001-81", "11222333000181", true},
                 {2, "11988887777", "+5511988887777", true},
                 {3, "loja@x.com", "loja@x.com", true},
                 {4, "a1b2-c3", "a1b2-c3", true},
                 {7, "x", "", false}};
    for (const auto& c : casos) {
        QString r;
        EXPECT_EQ(TServicoPixFechamento::ChavePorTipo(c.chave, c.tipo, r), c.ok) << c.tipo;
        EXPECT_EQ(r, c.esperado) << c.tipo;
    }
    EXPECT_TRUE(TServicoPixFechamento::ValidaDocumento("529.982.247-25"));
    EXPECT_TRUE(TServicoPixFechamento::ValidaDocumento("11.222.333/0001-81"));
    // Eight digits are neither a CPF (11) nor a CNPJ (14).
    EXPECT_FALSE(TServicoPixFechamento::ValidaDocumento("52998224"));
    EXPECT_FALSE(TServicoPixFechamento::ValidaDocumento(""));
}

} // namespace

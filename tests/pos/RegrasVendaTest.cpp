/*
 * Checks the calculation rules of a sale with plain values and fixed dates, without a database.
 * The rules build on each other: the typed text gives a quantity, the quantity and the promotion
 * dates give a price, and the item checks judge that price and the stock. The scale labels and the
 * cash receipt have their own cases. Most tests loop over a table of cases and stream the case
 * into the failure message, so a new rule usually means a new row.
 */
#include "pos/venda/RegrasVenda.h"
#include "core/EtiquetaBalanca.h"
#include "registers/produtos/RegrasProduto.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace qelt::pos;

TEST(RegrasVenda, AbntRoundingSendsAnExactHalfToTheEvenDigit) {
    // At an exact half the digit before it decides: 2.345 keeps its even 4 and gives 2.34, 2.355
    // lifts its odd 5 to 2.36. Anything past the half goes up, as 2.3451 to 2.35. Values such as
    // 2.345 have no exact binary form, so the function has to recognise the half in spite of that.
    // Negative values mirror the positive ones.
    struct {
        double valor, esperado;
    } casos[] = {
        {1.333, 1.33}, {1.666, 1.67}, {2.345, 2.34},    {2.355, 2.36},   {2.3451, 2.35},
        {0.125, 0.12}, {0.135, 0.14}, {3 * 1.15, 3.45}, {-2.345, -2.34},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(ArredondaABNT(c.valor), c.esperado) << c.valor;
}

TEST(RegrasVenda, EntryTextSplitsQuantityAndSearch) {
    TTextoEntrada e = LerTextoEntrada(" 3*7891234567895 ");
    EXPECT_TRUE(e.TemQuantidade);
    EXPECT_EQ(e.Quantidade, "3");
    EXPECT_EQ(e.Pesquisa, "7891234567895");
    // The position of the "*" counts from 1 in the text as typed, leading space included: space,
    // 3, "*". Without a "*" it is 0.
    EXPECT_EQ(e.Posicao, 3);
    EXPECT_TRUE(e.SoDigitos());
    // The second argument is the quantity to fall back on; the one in the text wins.
    EXPECT_DOUBLE_EQ(QuantidadeDaEntrada(e, "1"), 3);

    e = LerTextoEntrada("2,5*ARROZ");
    EXPECT_DOUBLE_EQ(QuantidadeDaEntrada(e, "1"), 2.5);
    EXPECT_FALSE(e.SoDigitos());

    e = LerTextoEntrada("*12"); // a leading "*" is no quantity
    EXPECT_FALSE(e.TemQuantidade);
    EXPECT_EQ(e.Pesquisa, "12");

    e = LerTextoEntrada("3*");
    EXPECT_TRUE(e.Pesquisa.isEmpty());
    // An empty search does not count as digits, so it cannot pass for a code.
    EXPECT_FALSE(e.SoDigitos());

    e = LerTextoEntrada("FEIJAO");
    EXPECT_EQ(e.Posicao, 0);
    EXPECT_DOUBLE_EQ(QuantidadeDaEntrada(e, "x"), 1); // not a number: the default
}

TEST(RegrasVenda, PromotionRunsFromItsStartToItsEndIncluded) {
    const QDate hoje(2026, 5, 10);
    EXPECT_TRUE(PromocaoAtiva(hoje.addDays(-1), hoje.addDays(1), hoje));
    EXPECT_TRUE(PromocaoAtiva(hoje, hoje, hoje));
    // The two ends are not alike: without a start date the promotion is already running, but
    // without an end date, as in the last check, it is not running at all.
    EXPECT_TRUE(PromocaoAtiva(QDate(), hoje, hoje));
    EXPECT_FALSE(PromocaoAtiva(hoje.addDays(-3), hoje.addDays(-1), hoje));
    EXPECT_FALSE(PromocaoAtiva(hoje.addDays(1), hoje.addDays(5), hoje));
    EXPECT_FALSE(PromocaoAtiva(hoje.addDays(-1), QDate(), hoje));
}

TEST(RegrasVenda, PriceForTheQuantity) {
    const QDate hoje(2026, 5, 10);
    TPrecosProduto p;
    p.PrVenda = 10;
    p.PrecoAtacado = 8;
    p.QtdAtacado = 3;
    p.PromoVarejo = 9;
    p.PromoAtacado = 7;
    // The promotional prices are filled in, but without dates they have no effect.
    EXPECT_DOUBLE_EQ(VirtualPreco(p, 2, hoje), 10);
    // The wholesale price starts at QtdAtacado itself: 3 units already get it.
    EXPECT_DOUBLE_EQ(VirtualPreco(p, 3, hoje), 8);
    p.InicioPromocao = hoje.addDays(-1);
    p.FimPromocao = hoje.addDays(1);
    EXPECT_DOUBLE_EQ(VirtualPreco(p, 2, hoje), 9);
    EXPECT_DOUBLE_EQ(VirtualPreco(p, 3, hoje), 7);
    // The fallback is 9 although the normal wholesale price of 8 is lower: a running promotion
    // shuts out the normal prices.
    p.PromoAtacado = 0; // no promotional wholesale price: the promotional retail one
    EXPECT_DOUBLE_EQ(VirtualPreco(p, 5, hoje), 9);
}

// The check digits worked out by hand (EAN-13: odd positions weigh 1, even ones 3, the digit
// takes the sum to the next ten): 2000123012506 sums 12 + 3 x 4 = 24, digit 6; 2000123012346
// sums 10 + 3 x 8 = 34, digit 6; 2000123019901 sums 16 + 3 x 11 = 49, digit 1.
TEST(RegrasVenda, ScaleLabels) {
    // The five digits before the check digit mean different things by model. In models 1 and 2
    // they are a weight: 01250 is 1.250 kg, and at 10.99 that makes 13.7375, rounded to 13.74;
    // sold by "UN" the same digits are 1250 units. In model 3 they are the price: 01990 is 19.90,
    // and dividing by 5.00 gives 3.98 kg. With a unit price of 0 there is nothing to divide by, so
    // the quantity is 1 and the total still comes from the label.
    struct {
        const char* etiqueta;
        int modelo;
        const char* unidade;
        double preco, quantidade, total;
    } casos[] = {
        {"2000123012506", 1, "KG", 10.99, 1.25, 13.74}, // 13.7375
        {"2000123012506", 1, "UN", 2.00, 1250, 2500},   {"2000123012346", 2, "KG", 1.00, 1.234, 1.23},
        {"2000123019901", 3, "KG", 5.00, 3.98, 19.9},   {"2000123019901", 3, "KG", 0, 1, 19.9},
    };
    for (const auto& c : casos) {
        const TLeituraEtiqueta l = LerEtiquetaBalanca(c.etiqueta, c.modelo, c.unidade, c.preco);
        EXPECT_TRUE(l.Lida) << c.etiqueta << " " << l.Erro.toStdString();
        EXPECT_DOUBLE_EQ(l.Quantidade, c.quantidade) << c.etiqueta << " " << c.modelo;
        EXPECT_DOUBLE_EQ(l.Total, c.total) << c.etiqueta << " " << c.modelo;
    }
    // a misread digit, a short code, a model of no layout: no weight, and the reason
    struct {
        // The first label ends in 5 where its digits call for 6. The other two fail on the length
        // and on the model, and the text for the model points to the settings screen where it is
        // chosen.
        const char* etiqueta;
        int modelo;
        const char* erro;
    } recusas[] = {
        {"2000123012505", 1, "dígito verificador"},
        {"2123", 1, "13 dígitos"},
        {"2000123012506", 7, "Configurações Fiscais > Balança"},
    };
    for (const auto& r : recusas) {
        const TLeituraEtiqueta l = LerEtiquetaBalanca(r.etiqueta, r.modelo, "KG", 1);
        EXPECT_FALSE(l.Lida) << r.etiqueta;
        EXPECT_TRUE(l.Erro.contains(QString::fromUtf8(r.erro))) << l.Erro.toStdString();
    }
}

// The settings tab's drawing, the product register's scale code and the sale's reading are one
// layout: the register's code for product 57 followed by 01250 and the digit (by hand: 2005700
// 01250 sums 15 + 3 x 7 = 36, digit 4; 2000057 01250 the same; 2000570 01250 sums 13 + 3 x 9 = 40,
// digit 0) reads back as 1,250 kg, or 12,50 in the price model.
TEST(RegrasVenda, TheScaleLabelLayoutIsOneForTheTabTheRegisterAndTheSale) {
    // The zeros fall in different places by model. Product 57 is 2 + 0057 + 00 in model 1, 2 +
    // 000057 in model 2 and 2 + 00057 + 0 in models 3 and 4. A drawing changed without the
    // register or the reading breaks one of the checks below.
    struct {
        int modelo;
        const char* desenho;
        const char* etiqueta;
        double quantidade, total;
    } casos[] = {
        {1, "2 CCCC 00 PPPPP D", "2005700012504", 1.25, 12.5},
        {2, "2 CCCCCC PPPPP D", "2000057012504", 1.25, 12.5},
        {3, "2 CCCCC 0 VVVVV D", "2000570012500", 1.25, 12.5},
        {4, "2 CCCCC 0 PPPPP D", "2000570012500", 1.25, 12.5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo);
        // The two spaces close the drawing; without them a longer drawing with the same beginning
        // would also pass.
        EXPECT_TRUE(qelt::core::DescreveLayoutEtiqueta(c.modelo, "2")
                        .startsWith(QString::fromLatin1(c.desenho) + "  "))
            << qelt::core::DescreveLayoutEtiqueta(c.modelo, "2").toStdString();
        const QString codigo = qelt::registers::CodigoBalanca(c.modelo, "2", 57).Codigo;
        EXPECT_EQ(codigo, QString::fromLatin1(c.etiqueta).left(7));
        EXPECT_EQ(qelt::core::LeEtiqueta(QString::fromLatin1(c.etiqueta), c.modelo).Produto, codigo);
        // At a price of 10 both kinds of label agree: 1.25 kg x 10 = 12.50, and in model 3, 12.50
        // / 10 = 1.25 kg.
        const TLeituraEtiqueta l = LerEtiquetaBalanca(QString::fromLatin1(c.etiqueta), c.modelo, "KG", 10);
        ASSERT_TRUE(l.Lida) << l.Erro.toStdString();
        EXPECT_DOUBLE_EQ(l.Quantidade, c.quantidade);
        EXPECT_DOUBLE_EQ(l.Total, c.total);
    }
}

TEST(RegrasVenda, ItemChecks) {
    const QDate hoje(2026, 5, 10);
    // The product the cases vary: stock 2, and a maximum discount of 10%, so from a price of 10
    // the lowest accepted is 9.00.
    TProdutoChecado base;
    base.Precos.PrVenda = 10;
    base.QtdAtual = 2;
    base.Desconto = 10;
    // The first flag refuses a sale beyond the stock; the second allows a discount on top of a
    // promotional price.
    TRegrasEmpresa bloqueio{true, false};
    TRegrasEmpresa livre{false, false};
    struct Caso {
        const char* nome;
        TProdutoChecado produto;
        double preco, q;
        TRegrasEmpresa regras;
        bool telaPDV;
        double qtdGrade;
        TRecusaItem recusa;
        const char* mensagem;
    };
    TProdutoChecado servico = base;
    servico.Servico = true;
    TProdutoChecado negativo = base;
    // A balance below zero has its own refusal, distinct from a balance that is merely too short.
    negativo.QtdAtual = -1;
    TProdutoChecado grade = base;
    grade.Grade = true;
    // With 50 in general stock, just the grid's balance of 2 can refuse the 3 units asked for.
    grade.QtdAtual = 50;
    TProdutoChecado promo = base;
    promo.Precos.InicioPromocao = hoje.addDays(-1);
    promo.Precos.FimPromocao = hoje.addDays(1);
    promo.Precos.PromoVarejo = 8;
    // The limits come in pairs, one value that passes and the next cent that does not. Without a
    // promotion 9.00 passes and 8.99 is refused. With one at 8 and discounts allowed, 10% off
    // gives 7.20, which passes, and 7.19 is refused; without that permission 7.99 is already too
    // low. A price above the promotional one is accepted.
    const Caso casos[] = {
        {"fora da tela", base, 10, 1, livre, false, 0, TRecusaItem::Tela, ""},
        {"estoque curto", base, 10, 3, bloqueio, true, 0, TRecusaItem::EstoqueInsuficiente,
         "Produto sem estoque! Saldo: 2"},
        {"estoque livre", base, 10, 3, livre, true, 0, TRecusaItem::Nenhuma, ""},
        {"servico", servico, 10, 3, bloqueio, true, 0, TRecusaItem::Nenhuma, ""},
        {"negativo", negativo, 10, 1, bloqueio, true, 0, TRecusaItem::EstoqueNegativo,
         "Produto sem estoque! Saldo: -1"},
        {"grade curta", grade, 10, 3, bloqueio, true, 2, TRecusaItem::Grade, "Quantidade Grade Insuficiente"},
        {"grade basta", grade, 10, 2, bloqueio, true, 2, TRecusaItem::Nenhuma, ""},
        {"desconto no limite", base, 9.00, 1, livre, true, 0, TRecusaItem::Nenhuma, ""},
        {"desconto acima", base, 8.99, 1, livre, true, 0, TRecusaItem::DescontoMaximo,
         "Desconto máximo para este produto é de10%"},
        {"abaixo da promocao", promo, 7.99, 1, livre, true, 0, TRecusaItem::Promocao,
         "Não é permitido descontos para produtos em promoção!"},
        {"preco promocional", promo, 8, 1, livre, true, 0, TRecusaItem::Nenhuma, ""},
        {"acima da promocao", promo, 12, 1, livre, true, 0, TRecusaItem::Nenhuma, ""},
        {"promocao com desconto", promo, 7.20, 1, {false, true}, true, 0, TRecusaItem::Nenhuma, ""},
        {"promocao desconto acima",
         promo,
         7.19,
         1,
         {false, true},
         true,
         0,
         TRecusaItem::DescontoMaximo,
         "Desconto máximo para este produto é de10%"},
    };
    for (const Caso& c : casos) {
        // The fourth argument is the reference price the discount is measured from: 8 for the
        // promotional product, 10 for the others.
        const TChecagemItem r = ChecaItem(c.produto, c.preco, c.q, c.produto.Precos.PromoVarejo > 0 ? 8 : 10,
                                          c.regras, c.telaPDV, c.qtdGrade, hoje);
        EXPECT_EQ(r.Recusa, c.recusa) << c.nome;
        EXPECT_EQ(r.Mensagem, QString::fromUtf8(c.mensagem)) << c.nome;
    }
}

TEST(RegrasVenda, NumbersOfTheEntryFields) {
    // An entry field shows no thousands separator, unlike the receipt, where 1500 prints as
    // 1.500,00.
    EXPECT_EQ(FormataValor(2345.6), "2345,60");
    EXPECT_EQ(FormataValor(1.25, 3), "1,250");
    EXPECT_DOUBLE_EQ(LerNumero("9998,5", 1), 9998.5);
    EXPECT_DOUBLE_EQ(LerNumero("12.5", 0), 12.5);
    // Two commas make no number, so the default comes back whole and not the part that could be
    // read.
    EXPECT_DOUBLE_EQ(LerNumero("1,2,3", 7), 7);
    EXPECT_DOUBLE_EQ(LerNumero("abc", 1), 1);
}

TEST(RegrasVenda, SupplyAndWithdrawalReceipt) {
    EXPECT_EQ(CentraComAsteriscos("SUPRIMENTO", 48), QString(19, '*') + "SUPRIMENTO" + QString(19, '*'));
    // Of 10 - 7 = 3 asterisks one goes left and two right: the odd one is put after the text. A
    // text wider than the line, as in the next check, is cut to the width.
    EXPECT_EQ(CentraComAsteriscos("SANGRIA", 10), "*SANGRIA**");
    EXPECT_EQ(CentraComAsteriscos("SUPRIMENTO", 6), "SUPRIM");

    TDadosComprovante d;
    d.Fantasia = "LOJA";
    d.Endereco = "RUA A";
    d.Numero = "10";
    d.Bairro = " CENTRO ";
    d.Cidade = "BELEM";
    d.Uf = "PA";
    d.Fone = "9133330000";
    // The width sets the title line: SANGRIA leaves 13 asterisks, 6 before and 7 after. It does
    // not limit the other lines, some of which are longer than 20.
    d.Colunas = 20;
    d.Sangria = true;
    d.Data = QDate(2026, 5, 10);
    d.Hora = "10:11:12";
    d.Usuario = "ANA";
    d.Conta = "CAIXA 1";
    // Longer than the receipt takes: its first 36 characters are printed, up to "BO".
    d.Historico = "PAGAMENTO DO FORNECEDOR DE PAES E BOLOS";
    d.Saida = 1500;
    d.EmitidoEm = "10/05/2026 10:11:12";
    const QStringList l = ComprovanteSuprimento(d);
    const QStringList esperado{"<n>LOJA</n>",
                               "RUA A,10",
                               "CENTRO - BELEM-PA",
                               "Fone: 9133330000",
                               "</linha_simples>",
                               "<n>******SANGRIA*******</n>",
                               "</linha_simples>",
                               "Data....:10/05/2026",
                               "Hora....:10:11:12",
                               "Usuario.:ANA",
                               "Caixa...:CAIXA 1",
                               "</linha_simples>",
                               "<n>Ref.....:PAGAMENTO DO FORNECEDOR DE PAES E BO</n>",
                               "Valor R$:1.500,00",
                               "</linha_simples>",
                               "Declaro ter recebido o valor acima, ",
                               "<ce> Assinatura </CE>",
                               "</linha_dupla>",
                               "Relatório emitido em 10/05/2026 10:11:12",
                               "</corte>"};
    // Compares the whole list, so an added, missing or moved line fails as well; the positions
    // used below rely on this order.
    EXPECT_EQ(l, esperado);
    d.Sangria = false;
    // A supply prints Entrada where a withdrawal prints Saida. Historico is still filled, yet its
    // line shows the fixed text for a supply.
    d.Saida = 0;
    d.Entrada = 80;
    const QStringList s = ComprovanteSuprimento(d);
    EXPECT_EQ(s[5], "<n>*****SUPRIMENTO*****</n>");
    EXPECT_EQ(s[12], "<n>SUPRIMENTO DE DINHEIRO NO CAIXA</n>");
    EXPECT_EQ(s[13], "Valor R$:80,00");
}

#include "VendaFixture.h"
#include "pos/fechamento/ServicoFinalizaVenda.h"

#include <QSqlQuery>

using namespace qelt;
using pos::EItemRecusado;
using pos::TServicoVenda;

namespace {

class ServicoVenda : public VendaFixture {};

} // namespace

TEST_F(ServicoVenda, OpenSaleAndAnItemByBarCodeWithAQuantityPrefix) {
    TServicoVenda s = Servico();
    EXPECT_EQ(s.BuscaVendaAberta("PDV"), 0);
    pos::TNovaVenda nova;
    nova.Caixa = 4;
    nova.Lote = 9;
    const int venda = s.InsereVenda(nova);
    EXPECT_EQ(s.BuscaVendaAberta("PDV"), venda);
    EXPECT_EQ(s.BuscaVendaAberta("DELIVERY"), 0);
    EXPECT_EQ(
        Sql(QStringLiteral("SELECT SITUACAO || TIPO || TELA || TERMINAL || ESTOQUE_BAIXADO || TIPO_DESCONTO "
                           "FROM VENDAS_MASTER WHERE CODIGO = %1")
                .arg(venda))
            .toString(),
        "XVPDVCAIXA01SD");
    EXPECT_EQ(N(QStringLiteral("SELECT FK_VENDEDOR * 1000 + ID_CLIENTE * 100 + FK_CAIXA * 10 + LOTE FROM "
                               "VENDAS_MASTER WHERE CODIGO = %1")
                    .arg(venda)),
              7149);

    // "3*" + bar code: three units at the price for three (the wholesale price).
    const pos::TTextoEntrada e = pos::LerTextoEntrada("3*7891000000101");
    const double q = pos::QuantidadeDaEntrada(e, "1");
    const auto achados = s.PesquisaCodigo(e.Pesquisa, q);
    ASSERT_EQ(achados.size(), 1);
    pos::TItemVenda item;
    item.Venda = venda;
    item.Produto = achados.first();
    item.Quantidade = q;
    item.Preco = item.Produto.VirtualPreco;
    const int primeiro = s.AdicionaItem(item);
    EXPECT_EQ(N("SELECT PRECO * 100 + ITEM FROM VENDAS_DETALHE WHERE CODIGO = " + QString::number(primeiro)),
              1101);
    EXPECT_EQ(N("SELECT VALOR_ITEM FROM VENDAS_DETALHE"), 33.0);
    EXPECT_EQ(N("SELECT QTD_ATUAL FROM VENDAS_DETALHE"), 17.0);
    EXPECT_EQ(Estoque(10), 17.0);
    EXPECT_EQ(s.Soma(venda).Total, 33.0);

    // Item keys come from the sequence alone: the terminal's series is not glued in front.
    const int segundo = Adiciona(s, venda, "11");
    EXPECT_EQ(segundo, primeiro + 1);
    EXPECT_LT(segundo, 100);
    EXPECT_EQ(N("SELECT ITEM FROM VENDAS_DETALHE WHERE CODIGO = " + QString::number(segundo)), 2.0);
    EXPECT_EQ(s.Soma(venda).Subtotal, 41.0);
    EXPECT_EQ(N("SELECT QTD_RESTANTE FROM VENDAS_DETALHE WHERE CODIGO = " + QString::number(segundo)), 1.0);
}

// The terminal is part of the open sale: one user signed in on two terminals of one till has
// a sale on each, whatever the names share beyond their 15th character.
TEST_F(ServicoVenda, OneUserOnTwoTerminalsOfOneTillHasTwoSales) {
    core::TSessao a = sessao, b = sessao;
    a.Terminal = "CAIXA-LOJA-CENTRO-01";
    b.Terminal = "CAIXA-LOJA-CENTRO-02";
    a.Caixa = b.Caixa = 3;
    pos::TServicoVenda sa(a), sb(b);
    const int va = sa.InsereVenda({.Caixa = 3});
    EXPECT_EQ(sb.BuscaVendaAberta("PDV"), 0);
    const int vb = sb.InsereVenda({.Caixa = 3});
    EXPECT_NE(va, vb);
    EXPECT_EQ(sa.BuscaVendaAberta("PDV"), va);
    EXPECT_EQ(sb.BuscaVendaAberta("PDV"), vb);
}

TEST_F(ServicoVenda, WholesaleRepricingTouchesOnlyQualifyingLinesOfTheSale) {
    TServicoVenda s = Servico();
    const int outra = s.InsereVenda({});
    Adiciona(s, outra, "10");
    const int venda = s.InsereVenda({});
    Adiciona(s, venda, "10");
    Adiciona(s, venda, "10");
    EXPECT_EQ(N(QStringLiteral("SELECT MAX(PRECO) FROM VENDAS_DETALHE WHERE FKVENDA = %1").arg(venda)), 12.5);
    Adiciona(s, venda, "10");
    EXPECT_EQ(N(QStringLiteral("SELECT SUM(VALOR_ITEM) FROM VENDAS_DETALHE WHERE FKVENDA = %1").arg(venda)),
              33.0);
    EXPECT_EQ(s.Soma(venda).Total, 33.0);
    EXPECT_EQ(N(QStringLiteral("SELECT PRECO FROM VENDAS_DETALHE WHERE FKVENDA = %1").arg(outra)), 12.5);

    // A line of 2 and a line of 1 fall in different groups: no group reaches 3.
    const int mista = s.InsereVenda({});
    Adiciona(s, mista, "10", 2);
    Adiciona(s, mista, "10", 1);
    EXPECT_EQ(N(QStringLiteral("SELECT MIN(PRECO) FROM VENDAS_DETALHE WHERE FKVENDA = %1").arg(mista)), 12.5);
}

// With the company's fiscal-stock rule the NFC-e needs the fiscal stock of what the sale holds:
// ARROZ has 99 fiscal (and 20 physical, no negative-stock block), the sale takes 90 of them,
// then 10 more ask beyond the 9 left; the service SACOLA has no stock of either kind.
TEST_F(ServicoVenda, FiscalStockIsToldWhenTheItemIsAddedAndAServiceHasNone) {
    Exec("UPDATE EMPRESA SET EXIBE_ESTOQUE_FISCAL = 'S'");
    Exec("UPDATE PRODUTO SET QTD_FISCAL = 99 WHERE CODIGO = 10");
    TServicoVenda s = Servico();
    const int venda = s.InsereVenda({});
    const auto adiciona = [&](const char* numero, double q) {
        pos::TItemVenda i;
        i.Venda = venda;
        i.Produto = Produto(numero, q);
        i.Quantidade = q;
        i.Preco = i.Produto.VirtualPreco;
        return s.AdicionaItem(i);
    };
    const auto recusa = [&](const char* numero, double q, const char* mensagem) {
        try {
            adiciona(numero, q);
            ADD_FAILURE() << q << ": accepted";
        } catch (const EItemRecusado& e) {
            EXPECT_EQ(e.Recusa(), pos::TRecusaItem::EstoqueFiscal);
            EXPECT_EQ(e.Message(), QString::fromUtf8(mensagem));
        }
    };
    recusa("10", 360, "Produto sem estoque fiscal! Saldo fiscal: 99");
    EXPECT_EQ(Linhas("VENDAS_DETALHE"), 0);
    adiciona("10", 90);
    recusa("10", 10, "Produto sem estoque fiscal! Saldo fiscal: 9");
    adiciona("10", 9);
    adiciona("12", 3);
    EXPECT_EQ(Linhas("VENDAS_DETALHE"), 3);
    // the closing's check agrees: nothing left to tell after payment
    EXPECT_FALSE(pos::TServicoFinalizaVenda(sessao, 1).ChecaEstoqueFiscal(venda));
}

TEST_F(ServicoVenda, RefusedItemsStoreNothing) {
    Exec("UPDATE EMPRESA SET BLOQUEAR_ESTOQUE_NEGATIVO = 'S'");
    Exec("INSERT INTO NFCE_MASTER (CODIGO, FK_VENDA, NUMERO, SITUACAO) VALUES (1, 900, 55, 'C')");
    Exec("INSERT INTO NFCE_MASTER (CODIGO, FK_VENDA, NUMERO, SITUACAO) VALUES (2, 901, 56, 'G')");
    TServicoVenda s = Servico();
    const int venda = s.InsereVenda({});
    struct Caso {
        const char* nome;
        int venda;
        const char* numero;
        double q, preco; // preco 0: the product's price for q
        int grade;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"preco zero", venda, "10", 1, -1, -1, "Produto está com o preço inválido"},
        {"quantidade zero", venda, "10", 0, 0, -1, "Produto está com a quantidade inválida"},
        {"quantidade 9999", venda, "10", 9999, 0, -1, "Produto está com a quantidade inválida"},
        {"estoque curto", venda, "11", 3, 0, -1, "Produto sem estoque! Saldo: 2"},
        {"estoque zero", venda, "16", 1, 0, -1, "Produto sem estoque! Saldo: 0"},
        {"desconto acima", venda, "11", 1, 7.19, -1, "Desconto máximo para este produto é de10%"},
        {"grade curta", venda, "14", 2, 0, 140, "Quantidade Grade Insuficiente"},
        {"kit curto", venda, "13", 3, 0, -1, "Estoque Insuficinete dos Itens deste KIT !"},
        {"nfce cancelada", 900, "10", 1, 0, -1,
         "Operação não permitida, Já existe NFC-e gerada para esta venda!\r\nNFC-e Número55"},
    };
    Exec("UPDATE PRODUTO SET SERVICO = 'S' WHERE CODIGO = 13");
    for (const Caso& c : casos) {
        pos::TItemVenda i;
        i.Venda = c.venda;
        i.Produto = Produto(c.numero, c.q);
        i.Quantidade = c.q;
        i.Preco = c.preco == 0 ? i.Produto.VirtualPreco : (c.preco < 0 ? 0 : c.preco);
        i.FkGrade = c.grade;
        try {
            s.AdicionaItem(i);
            ADD_FAILURE() << c.nome << ": accepted";
        } catch (const EItemRecusado& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem)) << c.nome;
        }
        EXPECT_EQ(Linhas("VENDAS_DETALHE"), 0) << c.nome;
        EXPECT_EQ(Linhas("VENDAS_COMPOSICAO"), 0) << c.nome;
    }
    EXPECT_EQ(Estoque(10), 20.0);
    EXPECT_EQ(Estoque(11), 2.0);
    EXPECT_EQ(N("SELECT QTD FROM PRODUTO_GRADE WHERE CODIGO = 140"), 1.0);

    // What lies just inside the limits is taken.
    Adiciona(s, 901, "12", 9998.5); // a service, on a sale whose NFC-e is only generated
    Adiciona(s, venda, "13", 2);    // a kit that is a service: 2 x 1 FEIJAO fit the 2 in stock
    EXPECT_EQ(Linhas("VENDAS_DETALHE"), 2);
    EXPECT_EQ(Estoque(11), 0.0);
    EXPECT_EQ(Estoque(10), 16.0);
}

TEST_F(ServicoVenda, KitRowsGridRowAndTheirStock) {
    TServicoVenda s = Servico();
    const int venda = s.InsereVenda({});
    const int kit = Adiciona(s, venda, "13", 2);
    QSqlQuery q(conn->Database());
    q.exec(
        QStringLiteral("SELECT ID_PRODUTO, QTD FROM VENDAS_COMPOSICAO WHERE FK_VENDA_DETALHE = %1 ORDER BY "
                       "ID_PRODUTO")
            .arg(kit));
    QList<QPair<int, double>> linhas;
    while (q.next())
        linhas << qMakePair(q.value(0).toInt(), q.value(1).toDouble());
    EXPECT_EQ(linhas, (QList<QPair<int, double>>{{10, 4.0}, {11, 2.0}}));
    EXPECT_EQ(Estoque(10), 16.0);
    EXPECT_EQ(Estoque(11), 0.0);
    EXPECT_EQ(Estoque(13), -2.0); // the kit itself is stock too

    const int camisa = Adiciona(s, venda, "14", 1, 141);
    EXPECT_EQ(N("SELECT FK_GRADE FROM VENDAS_DETALHE WHERE CODIGO = " + QString::number(camisa)), 141.0);
    EXPECT_EQ(N("SELECT QTD FROM PRODUTO_GRADE WHERE CODIGO = 141"), 4.0);
    EXPECT_EQ(N("SELECT QTD FROM PRODUTO_GRADE WHERE CODIGO = 140"), 1.0);
}

TEST_F(ServicoVenda, RemovalGivesBackOnlyTheStockTheSaleTook) {
    TServicoVenda classica = Servico();
    const int venda = classica.InsereVenda({});
    Exec(QStringLiteral("UPDATE VENDAS_MASTER SET DESCONTO = 1, ACRESCIMO = 2 WHERE CODIGO = %1").arg(venda));
    const int item = Adiciona(classica, venda, "13", 1);
    EXPECT_EQ(Estoque(10), 18.0);
    EXPECT_EQ(N(QStringLiteral("SELECT TOTAL FROM VENDAS_MASTER WHERE CODIGO = %1").arg(venda)), 31.0);
    classica.RemoveItem(item);
    EXPECT_EQ(Estoque(10), 20.0);
    EXPECT_EQ(Estoque(13), 0.0);
    EXPECT_EQ(Linhas("VENDAS_COMPOSICAO"), 0);
    EXPECT_EQ(
        N(QStringLiteral("SELECT ABS(SUBTOTAL) + ABS(TOTAL) + ABS(DESCONTO) + ABS(ACRESCIMO) + "
                         "ABS(PERCENTUAL) + ABS(PERCENTUAL_ACRESCIMO) FROM VENDAS_MASTER WHERE CODIGO = %1")
              .arg(venda)),
        0.0);

    pos::TPoliticaVenda semEstoque;
    semEstoque.EstoqueNaEntrada = false;
    TServicoVenda nova = Servico(semEstoque);
    const int outra = nova.InsereVenda({});
    EXPECT_EQ(Sql(QStringLiteral("SELECT ESTOQUE_BAIXADO FROM VENDAS_MASTER WHERE CODIGO = %1").arg(outra))
                  .toString(),
              "N");
    const int semBaixa = Adiciona(nova, outra, "10", 2);
    EXPECT_EQ(Estoque(10), 20.0);
    // Even the classic screen gives back nothing for a sale that took no stock.
    classica.RemoveItem(semBaixa);
    EXPECT_EQ(Estoque(10), 20.0);

    // An NFC-e keeps the item and its stock.
    const int terceira = classica.InsereVenda({});
    const int fica = Adiciona(classica, terceira, "10");
    Exec(
        QStringLiteral("INSERT INTO NFCE_MASTER (CODIGO, FK_VENDA, NUMERO, SITUACAO) VALUES (1, %1, 77, 'T')")
            .arg(terceira));
    try {
        classica.RemoveItem(fica);
        ADD_FAILURE() << "removed";
    } catch (const EItemRecusado& e) {
        EXPECT_EQ(e.Message(),
                  "Operação não permitida, Já existe NFC-e gerada para esta venda!\r\nNFC-e número77");
    }
    EXPECT_EQ(Linhas("VENDAS_DETALHE"), 1);
    EXPECT_EQ(Estoque(10), 19.0);
}

TEST_F(ServicoVenda, AFailureWhileWritingLeavesNoPartOfTheItem) {
    Exec("CREATE EXCEPTION E_TESTE_KIT 'composicao recusada'");
    Exec(
        "CREATE TRIGGER T_TESTE_KIT FOR VENDAS_COMPOSICAO BEFORE INSERT AS BEGIN EXCEPTION E_TESTE_KIT; END");
    conn->ForgetMetadata();
    TServicoVenda s = Servico();
    const int venda = s.InsereVenda({});
    Adiciona(s, venda, "10", 1);
    try {
        Adiciona(s, venda, "13", 1);
        ADD_FAILURE() << "stored";
    } catch (const EItemRecusado&) {
        ADD_FAILURE() << "refused instead of failing";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains("composicao recusada")) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().endsWith("\r\nEntre em contato com o suporte!"));
    }
    EXPECT_EQ(Linhas("VENDAS_DETALHE"), 1);
    EXPECT_EQ(Estoque(10), 19.0);
    EXPECT_EQ(Estoque(13), 0.0);
    EXPECT_EQ(s.Soma(venda).Total, 12.5);
}

// Whatever the fiscal stock check, a product at zero is found by every search: selling it is
// the item's one stock rule (the refusals above), so no road hides it without a word.
TEST_F(ServicoVenda, SearchesFindProductsAtZeroAndPageBy150) {
    TServicoVenda todos = Servico();
    EXPECT_EQ(todos.PesquisaDescricao("PARADO", 1).size(), 1);
    EXPECT_EQ(todos.PesquisaCodigo("7891000000163", 1).size(), 1);
    Exec("UPDATE EMPRESA SET CHECA_ESTOQUE_FISCAL = 'N'");
    TServicoVenda fiscal = Servico();
    EXPECT_EQ(fiscal.PesquisaDescricao("PARADO", 1).size(), 1);
    EXPECT_EQ(fiscal.PesquisaCodigo("7891000000163", 1).size(), 1);
    EXPECT_EQ(fiscal.PesquisaDescricao("SACOLA", 1).size(), 1); // a service with no stock

    // A number matches a bar code, a reference or an internal code.
    EXPECT_EQ(todos.PesquisaCodigo("11", 1).value(0).Codigo, 11);
    EXPECT_EQ(todos.PesquisaCodigo("7891000000118", 1).value(0).Codigo, 11);
    EXPECT_EQ(todos.PesquisaBalanca("2000123012506", 1).value(0).Codigo, 15);
    EXPECT_TRUE(todos.PesquisaBalanca("2999999012505", 1).isEmpty());
    EXPECT_EQ(todos.PesquisaDescricao("R1", 1).size(), 7); // by reference

    EXPECT_TRUE(todos.PesquisaDescricao("EIJ", 1).isEmpty());
    // longer than any description: nothing found, never a column-size error
    const QString longo = "PARADO" + QString(400, QLatin1Char('X'));
    EXPECT_TRUE(todos.PesquisaDescricao(longo, 1).isEmpty());
    Exec("UPDATE EMPRESA SET PESQUISA_POR_PARTE = 'S'");
    EXPECT_EQ(Servico().PesquisaDescricao("EIJ", 1).value(0).Codigo, 11);
    EXPECT_TRUE(Servico().PesquisaDescricao(longo, 1).isEmpty());

    Exec(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 160) DO BEGIN INSERT INTO PRODUTO (CODIGO, "
        "EMPRESA, DESCRICAO, PR_VENDA, QTD_ATUAL, ATIVO) VALUES (1000 + :I, 1, 'PAO ' || LPAD(:I, 3, '0'), "
        "1, 1, "
        "'S'); I = I + 1; END END");
    const auto primeira = todos.PesquisaDescricao("PAO", 1);
    ASSERT_EQ(primeira.size(), 150);
    EXPECT_EQ(primeira.first().Descricao, "PAO 000");
    const auto segunda = todos.PesquisaDescricao("PAO", 1, 150);
    ASSERT_EQ(segunda.size(), 10);
    EXPECT_EQ(segunda.last().Descricao, "PAO 159");
    // a typed wildcard still stands for any character
    EXPECT_EQ(todos.PesquisaDescricao("P_O 15", 1).size(), 10);
    EXPECT_EQ(todos.PesquisaDescricao("P%15_", 1).size(), 10);
}

// At the counter the screen shows the sale row's total (discount included); at a table, a room
// or a delivery the items' sum, and never a negative one.
TEST_F(ServicoVenda, TheTotalShownFollowsTheScreenMode) {
    TServicoVenda s = Servico();
    const int venda = s.InsereVenda(pos::TNovaVenda{});
    Adiciona(s, venda, "11");
    Adiciona(s, venda, "11");
    Exec("UPDATE VENDAS_MASTER SET DESCONTO = 3 WHERE CODIGO = " + QString::number(venda));
    s.TotaisVenda(venda);
    EXPECT_EQ(s.TotalNaTela(venda, "PDV"), 13.0);
    for (const char* modo : {"RESTAURANTE", "HOSPEDAGEM", "DELIVERY"})
        EXPECT_EQ(s.TotalNaTela(venda, modo), 16.0) << modo;
    Exec("UPDATE VENDAS_DETALHE SET VALOR_ITEM = -VALOR_ITEM");
    EXPECT_EQ(s.TotalNaTela(venda, "DELIVERY"), 0.0);
}

TEST_F(ServicoVenda, TheFastTillsCodeEntrySearchesAndWritesInOneUnitOfWork) {
    TServicoVenda s = Servico();
    const int venda = s.InsereVenda({});
    pos::TItemVenda modelo;
    modelo.Venda = venda;
    modelo.Quantidade = 3;
    // the product found; whether its item is written at once (a grade asks for the size first)
    const struct {
        const char* codigo;
        int produto;
        bool escreve;
    } casos[] = {{"7891000000101", 10, true}, {"7891000000149", 14, false}, {"7899999999999", 0, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        const int antes = Linhas("VENDAS_DETALHE");
        const pos::TItemPorCodigo r = s.AdicionaPorCodigo(modelo, c.codigo);
        EXPECT_EQ(r.Achados.value(0).Codigo, c.produto);
        EXPECT_EQ(r.Item != 0, c.escreve);
        EXPECT_EQ(Linhas("VENDAS_DETALHE"), antes + (c.escreve ? 1 : 0));
    }
    // three of product 10 at its wholesale price, the stock read in the same unit of work
    EXPECT_EQ(N("SELECT PRECO * 100 + ITEM FROM VENDAS_DETALHE"), 1101);
    EXPECT_EQ(N("SELECT QTD_ATUAL FROM VENDAS_DETALHE"), 17.0);
    EXPECT_EQ(Estoque(10), 17.0);
    EXPECT_EQ(s.Soma(venda).Total, 33.0);
    EXPECT_FALSE(conn->InTransaction());

    // a refusal writes nothing and leaves no transaction open
    Exec(
        QStringLiteral("INSERT INTO NFCE_MASTER (CODIGO, FK_VENDA, NUMERO, SITUACAO) VALUES (1, %1, 78, 'T')")
            .arg(venda));
    EXPECT_THROW(s.AdicionaPorCodigo(modelo, "7891000000118"), EItemRecusado);
    EXPECT_EQ(Linhas("VENDAS_DETALHE"), 1);
    EXPECT_EQ(Estoque(11), 2.0);
    EXPECT_FALSE(conn->InTransaction());
}

TEST_F(ServicoVenda, ACodeSharedByProductsGivesTheFirstByBarCodeAsTheDatabaseOrdersThem) {
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, REFERENCIA, UNIDADE, PR_VENDA, "
         "QTD_ATUAL, "
         "SERVICO, GRADE, COMPOSICAO) VALUES (17, 1, 'OUTRO', NULL, '7891000000101', 'UN', 1, 5, 'N', 'N', "
         "'N')");
    // product 17's bar code against product 10's "7891000000101": nulls first, shorter texts as
    // if padded with spaces, then by character
    for (const char* barras : {"NULL", "'1234'", "'9'", "'789100000010'", "'78910000001010'", "'A'"}) {
        SCOPED_TRACE(barras);
        Exec(QStringLiteral("UPDATE PRODUTO SET CODBARRA = %1 WHERE CODIGO = 17").arg(barras));
        const int primeiro = Sql("SELECT FIRST 1 CODIGO FROM PRODUTO WHERE CODBARRA = '7891000000101' OR "
                                 "REFERENCIA = '7891000000101' ORDER BY CODBARRA")
                                 .toInt();
        const auto achados = Servico().PesquisaCodigo("7891000000101", 1);
        ASSERT_EQ(achados.size(), 1);
        EXPECT_EQ(achados.first().Codigo, primeiro);
        pos::TItemVenda modelo;
        modelo.Venda = 900;
        const pos::TItemPorCodigo r = Servico().AdicionaPorCodigo(modelo, "7891000000101");
        EXPECT_EQ(r.Achados.value(0).Codigo, primeiro);
    }
    EXPECT_EQ(N("SELECT COUNT(DISTINCT ID_PRODUTO) FROM VENDAS_DETALHE WHERE FKVENDA = 900"), 2.0);
}

TEST_F(ServicoVenda, ACounterSaleIsItsOperatorsOnItsTillAndTakesNoItemOnceFinishedElsewhere) {
    sessao.Caixa = 1;
    TServicoVenda s = Servico();
    pos::TNovaVenda n;
    n.Caixa = 1;
    n.Tela = "PDV";
    const int venda = s.InsereVenda(n);
    Adiciona(s, venda, "10");
    EXPECT_EQ(s.BuscaVendaAberta("PDV"), venda);
    // the same terminal name with another user, or another till: never this sale
    core::TSessao outroUsuario = sessao, outroCaixa = sessao;
    outroUsuario.Usuario = sessao.Usuario + 1;
    outroCaixa.Caixa = 2;
    EXPECT_EQ(TServicoVenda(outroUsuario).BuscaVendaAberta("PDV"), 0);
    EXPECT_EQ(TServicoVenda(outroCaixa).BuscaVendaAberta("PDV"), 0);

    // another program finished it while this screen held it: the next item is refused, named
    Exec(QStringLiteral("UPDATE VENDAS_MASTER SET SITUACAO = 'F' WHERE CODIGO = %1").arg(venda));
    const double arroz = Estoque(10);
    try {
        Adiciona(s, venda, "10");
        ADD_FAILURE() << "item lançado numa venda finalizada";
    } catch (const EItemRecusado& e) {
        EXPECT_EQ(e.Recusa(), pos::TRecusaItem::VendaEncerrada);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("finalizada"))) << e.Message().toStdString();
    }
    EXPECT_EQ(N(QStringLiteral("SELECT COUNT(*) FROM VENDAS_DETALHE WHERE FKVENDA = %1").arg(venda)), 1.0);
    EXPECT_EQ(Estoque(10), arroz);
    EXPECT_EQ(s.BuscaVendaAberta("PDV"), 0);
}

#include "nfe/PostagemNFe.h"
#include "NFeFixture.h"
#include "support/Mensagem.h"

using namespace qelt;
using nfe::TLinhaNFe;
using qelt::test::MensagemDe;

TEST(PostagemNFe, ImpostosDoItemPorSituacao) {
    struct Caso {
        const char* nome;
        const char* cst;
        double aliqIcms, aliqIpi, reducao;
        bool consumidorFinal;
        double base, valor;
    };
    // TOTAL 100.00, freight 5.00, IPI stored 10.00 before the post
    const Caso casos[] = {
        {"tributada", "000", 18, 0, 0, false, 105.00, 18.90},
        // IPI 10% on 105,00 (the operation with its freight) = 10,50, then in the ICMS base:
        // 115,50 and 20,79 where the IPI on the goods alone gave 115,00 and 20,70
        {"consumidor final: IPI na base", "000", 18, 10, 0, true, 115.50, 20.79},
        {"base reduzida", "020", 18, 0, 20, true, 84.00, 15.12},
        // a reduced base takes the IPI as the full one does: 115,50 less 20 % for the consumer,
        // 105,00 less 20 % between contributors
        {"base reduzida, consumidor final: IPI na base", "020", 18, 10, 20, true, 92.40, 16.63},
        {"base reduzida, contribuinte: IPI fora", "020", 18, 10, 20, false, 84.00, 15.12},
        {"aliquota zero", "000", 0, 0, 0, false, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TLinhaNFe i;
        i.Set("CST", c.cst);
        i.Set("TOTAL", 100.0);
        i.Set("FRETE", 5.0);
        i.Set("VALOR_IPI", 10.0);
        i.Set("ALIQ_ICMS", c.aliqIcms);
        i.Set("ALIQ_IPI", c.aliqIpi);
        i.Set("ALIQ_PIS_ICMS", 1.65);
        nfe::TContextoPostagem ctx;
        ctx.ConsumidorFinal = c.consumidorFinal;
        ctx.Reducao = c.reducao;
        ctx.Crt = 3;
        nfe::CalculaImpostosItem(i, ctx);
        EXPECT_DOUBLE_EQ(i.N("BASE_ICMS"), c.base);
        EXPECT_DOUBLE_EQ(i.N("VALOR_ICMS"), c.valor);
        EXPECT_DOUBLE_EQ(i.N("BASE_IPI"), c.aliqIpi > 0 ? 105.0 : 0.0);
        EXPECT_DOUBLE_EQ(i.N("VALOR_IPI"), c.aliqIpi > 0 ? 10.5 : 0.0);
        EXPECT_DOUBLE_EQ(i.N("BASE_PIS_ICMS"), 100);
        EXPECT_DOUBLE_EQ(i.N("VALOR_PIS_ICMS"), 1.65);
    }
    // the Simples regime zeroes ICMS in a normal note; 5949 in the main form even the approximate taxes
    TLinhaNFe i;
    i.Set("CST", "000");
    i.Set("TOTAL", 100.0);
    i.Set("ALIQ_ICMS", 18.0);
    i.Set("TRIB_FED", 3.0);
    nfe::TContextoPostagem simples;
    simples.Crt = 1;
    simples.Finalidade = "3";
    simples.CfopNota = 5949;
    nfe::CalculaImpostosItem(i, simples);
    EXPECT_DOUBLE_EQ(i.N("VALOR_ICMS"), 0);
    EXPECT_DOUBLE_EQ(i.N("TRIB_FED"), 0);
}

TEST(PostagemNFe, SubstituicaoDaFormaAntiga) {
    TLinhaNFe i;
    i.Set("CST", "010");
    i.Set("TOTAL", 100.0);
    i.Set("ALIQ_ICMS", 18.0);
    nfe::TContextoPostagem ctx;
    ctx.Forma = nfe::TFormaNFe::Antiga;
    ctx.Crt = 3;
    ctx.Mva = 40;
    ctx.AliqInternaDestino = 16.3;
    nfe::CalculaImpostosItem(i, ctx);
    EXPECT_DOUBLE_EQ(i.N("BASE_ICMS_ST"), 140.00);
    EXPECT_DOUBLE_EQ(i.N("VALOR_ICMS_ST"), 4.82); // 16.3 % of 140 less the 18.00 of ICMS
    i.Set("CST", "000");
    nfe::CalculaST(i, 3, 40, 16.3);
    EXPECT_DOUBLE_EQ(i.N("BASE_ICMS_ST"), 0);
}

TEST_F(NFeFixture, ChecagensDoItemEMovimentoDeEstoqueDaFormaAntiga) {
    nfe::TServicoNFe s(sessao, nfe::TFormaNFe::Antiga);
    auto n = s.NovaNota(nfe::TOrigemNFe::FechaVenda, {9, 1, {}});
    TLinhaNFe item;
    item.Set("ID_PRODUTO", 1);
    item.Set("QTD", 5);
    item.Set("PRECO", 10.0);
    n.Set("CFOP", 1999);
    EXPECT_EQ(MensagemDe([&] { s.InsereItem(n, item); }),
              "CFOP não encontrado!\rCadastre-o (ativo) em Fiscal > Outras Funções > CFOP.");
    n.Set("CFOP", 5102);
    n.Set("ID_CLIENTE", QVariant());
    EXPECT_EQ(MensagemDe([&] { s.InsereItem(n, item); }), "Cliente não encontrado!");
    n.Set("ID_CLIENTE", 9);
    EXPECT_FALSE(s.Gravada(n.I("CODIGO")));

    Exec("UPDATE VENDAS_PARAMETROS SET GERA_FI_ES = 'S'");
    Exec("UPDATE PRODUTO SET QTD_ATUAL = 100");
    Exec("DELETE FROM ACERTA_ESTOQUE");
    // every move leaves its row in the stock journal: the stock card agrees with the quantity
    auto estoque = [&](int p) {
        const double qtd = Sql("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = :P", {{"P", p}}).toDouble();
        EXPECT_DOUBLE_EQ(qtd, 100 + Sql("SELECT COALESCE(SUM(IIF(E_S = 'E', QTD_A, -QTD_A)), 0) FROM "
                                        "ACERTA_ESTOQUE WHERE FKPRODUTO = :P AND TRANSACAO STARTING 'NF-E '",
                                        {{"P", p}})
                                        .toDouble())
            << "product " << p;
        return qtd;
    };
    const int cod = s.InsereItem(n, item);
    EXPECT_DOUBLE_EQ(estoque(1), 95); // -5
    auto gravado = s.Itens(n.I("CODIGO")).front();
    EXPECT_EQ(gravado.S("GERA_ES"), "S");
    gravado.Set("QTD", 7);
    s.AlteraItem(n, gravado);
    EXPECT_DOUBLE_EQ(estoque(1), 93); // -2 more
    EXPECT_TRUE(s.ExcluiItem(n, cod));
    EXPECT_DOUBLE_EQ(estoque(1), 100); // +7 back

    // a product changed during the edit gives its quantity back to the former one
    const int outro = s.InsereItem(n, item);
    auto trocado = s.Itens(n.I("CODIGO")).front();
    trocado.Set("ID_PRODUTO", 2);
    s.AlteraItem(n, trocado);
    EXPECT_DOUBLE_EQ(estoque(1), 100);
    EXPECT_DOUBLE_EQ(estoque(2), 95);
    // items that came from a sale move no stock
    TLinhaNFe daVenda = item;
    daVenda.Set("EVENDA", "S");
    s.InsereItem(n, daVenda);
    EXPECT_DOUBLE_EQ(estoque(1), 100);
    // a complementary note (the row's FINALIDADE 1) and an adjustment one (2) carry values only
    for (const char* finalidade : {"1", "2"}) {
        n.Set("FINALIDADE", finalidade);
        s.InsereItem(n, item);
        EXPECT_DOUBLE_EQ(estoque(1), 100) << finalidade;
    }
    n.Set("FINALIDADE", "0");
    // an authorised note keeps its items
    n.Set("SITUACAO", "2");
    EXPECT_FALSE(s.ExcluiItem(n, outro));
    EXPECT_EQ(s.Itens(n.I("CODIGO")).size(), 4u);
}

TEST_F(NFeFixture, AgruparProdutosECfopDaNota) {
    nfe::TServicoNFe s(sessao);
    auto n = s.NovaNota(nfe::TOrigemNFe::Lista);
    n.Set("ID_CLIENTE", 9);
    auto item = [](int produto, double qtd, double preco, const char* cfop) {
        TLinhaNFe i;
        i.Set("ID_PRODUTO", produto);
        i.Set("QTD", qtd);
        i.Set("PRECO", preco);
        i.Set("CFOP", cfop);
        return i;
    };
    Exec("UPDATE EMPRESA SET PUXA_CFOP_PRODUTO = 'S'");
    s.InsereItem(n, item(1, 2, 10, "5405"));
    s.InsereItem(n, item(2, 1, 3, "5405"));
    s.InsereItem(n, item(1, 4, 10, "5102"));
    EXPECT_EQ(n.I("CFOP"), 5405); // the CFOP most items use
    s.AgruparProdutos(n);
    const auto itens = s.Itens(n.I("CODIGO"));
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0].I("ID_PRODUTO"), 1);
    EXPECT_DOUBLE_EQ(itens[0].N("QTD"), 6);
    EXPECT_DOUBLE_EQ(itens[0].N("TOTAL"), 60);
    EXPECT_EQ(itens[1].I("ITEM"), 2);
    EXPECT_DOUBLE_EQ(s.AbreNota(n.I("CODIGO")).N("TOTAL"), 63);
    EXPECT_EQ(MensagemDe([&] { s.AgruparProdutos(n); }), "A operação já foi realizada");
}

// A staged supplier invoice finished into an open purchase with its items and payables.
#include "purchases/CompraXml.h"
#include "CompraFixture.h"
#include "NotaFornecedor.h"
#include "purchases/EntradaFiscal.h"
#include "purchases/Tabelas.h"
#include "purchases/VinculoXml.h"

using namespace qelt;
using purchases::TRegistro;
using purchases::TServicoCompraXml;
using purchases::TServicoVinculoXml;
using purchases::TServicoXml;
using test::TItemNotaTeste;
using test::TNotaTeste;

namespace {

// The entry CFOP by the CFOP table (Convênio s/nº de 1970, Anexo): the reach from the states (1
// the shop's, 2 another, 3 abroad), then what the goods are for, with the ST code where the tax was
// retained before. Abroad has no ST codes (there are no 34xx ones).
TEST(CfopEntrada, ReachFromTheStatesThenPurposeAndSt) {
    using D = purchases::TDestinoCompra;
    struct Caso {
        const char *fornecedor, *ufF, *ufE;
        D destino;
        bool st;
        const char* entrada;
    } casos[] = {
        {"5102", "SP", "SP", D::Revenda, false, "1102"},
        {"5101", "SP", "SP", D::Revenda, false, "1102"}, // a supplier's own production is still resale
        {"6102", "RJ", "SP", D::Revenda, false, "2102"},
        {"5405", "SP", "SP", D::Revenda, true, "1403"},
        {"5401", "SP", "SP", D::Revenda, true, "1403"},
        {"6403", "PR", "SP", D::Revenda, true, "2403"},
        {"5101", "SP", "SP", D::Industrializacao, false, "1101"},
        {"5401", "SP", "SP", D::Industrializacao, true, "1401"},
        {"5102", "SP", "SP", D::UsoConsumo, false, "1556"},
        {"5405", "SP", "SP", D::UsoConsumo, true, "1407"},
        {"6102", "MG", "SP", D::UsoConsumo, false, "2556"},
        {"5102", "SP", "SP", D::Ativo, false, "1551"},
        {"6404", "MG", "SP", D::Ativo, true, "2406"},
        {"5202", "SP", "SP", D::Revenda, false, "1202"}, // the customer returns what the shop sold
        {"6411", "RJ", "SP", D::Revenda, false, "2411"},
        {"7102", "EX", "SP", D::Revenda, true, "3102"},
        {"", "EX", "SP", D::UsoConsumo, false, "3556"},
        {"6102", "", "SP", D::Revenda, false, "2102"},  // no state to compare: the supplier's code
        {"5910", "SP", "SP", D::Revenda, true, "1910"}, // a bonus is no purchase: its mirror code
        {"6915", "RJ", "SP", D::UsoConsumo, false, "2915"},
        {"5949", "PA", "PA", D::Revenda, false, "1949"},
        {"6949", "EX", "SP", D::Revenda, false, "3949"}};
    for (const Caso& k : casos) {
        purchases::TOperacaoEntrada op{k.fornecedor, k.ufF, k.ufE, k.destino, k.st};
        EXPECT_EQ(purchases::CfopEntrada(op), k.entrada) << k.fornecedor << ' ' << k.ufF << ' ' << k.st;
    }
}

TEST(CfopEntrada, WhatTellsStPurposeAndAChosenCode) {
    using purchases::RecebidaComSubstituicao;
    EXPECT_TRUE(RecebidaComSubstituicao("010", "", "5102", 0));
    EXPECT_TRUE(RecebidaComSubstituicao("230", "", "5102", 0));
    EXPECT_TRUE(RecebidaComSubstituicao("070", "", "5102", 0));
    EXPECT_TRUE(RecebidaComSubstituicao("060", "", "5102", 0));
    EXPECT_TRUE(RecebidaComSubstituicao("041", "500", "5102", 0)); // a Simples supplier's
    EXPECT_TRUE(RecebidaComSubstituicao("000", "", "5405", 0));
    EXPECT_TRUE(RecebidaComSubstituicao("000", "", "5102", 1.44));
    EXPECT_FALSE(RecebidaComSubstituicao("000", "", "5102", 0));
    EXPECT_FALSE(RecebidaComSubstituicao("020", "102", "6102", 0));

    using purchases::DestinoDoTipoItem;
    using D = purchases::TDestinoCompra;
    EXPECT_EQ(DestinoDoTipoItem("00-MERCADORIA PARA REVENDA"), D::Revenda);
    EXPECT_EQ(DestinoDoTipoItem("01-MATÉRIA PRIMA "), D::Industrializacao);
    EXPECT_EQ(DestinoDoTipoItem("07-MATERIAL DE USO/CONSUMO"), D::UsoConsumo);
    EXPECT_EQ(DestinoDoTipoItem("08-ATIVO IMOBILIZADO"), D::Ativo);
    EXPECT_EQ(DestinoDoTipoItem(""), D::Revenda);

    EXPECT_TRUE(purchases::EhCfopEntrada("1403"));
    EXPECT_TRUE(purchases::EhCfopEntrada(" 3102"));
    EXPECT_FALSE(purchases::EhCfopEntrada("5405"));
    EXPECT_FALSE(purchases::EhCfopEntrada("14A3"));
    EXPECT_FALSE(purchases::EhCfopEntrada(""));
}

// The buyer of goods whose tax was retained before takes no credit of them and books them as CST
// 60 (RICMS/SP art. 278; LC 87/1996 art. 33 I for use and consumption): the own ICMS goes, the ST
// stays for the files' informative fields.
TEST(CfopEntrada, NoCreditOfGoodsUnderStOrForUseAndConsumption) {
    using D = purchases::TDestinoCompra;
    auto item = [](const char* cst) {
        return QVariantMap{{"CST_ICM", cst},   {"BASE_ICMS", 120.0}, {"ALIQ_ICMS", 18.0},
                           {"VL_ICMS", 21.60}, {"BASE_ST", 168.0},   {"VL_ST", 8.64}};
    };
    QVariantMap v = item("210");
    EXPECT_TRUE(purchases::AplicaCreditoEntrada(v, D::Revenda, true, "2403"));
    EXPECT_EQ(v.value("CST_ICM").toString(), "260"); // origin 2 kept
    for (const char* c : {"BASE_ICMS", "ALIQ_ICMS", "VL_ICMS"})
        EXPECT_EQ(v.value(c).toDouble(), 0) << c;
    EXPECT_DOUBLE_EQ(v.value("VL_ST").toDouble(), 8.64);
    EXPECT_DOUBLE_EQ(v.value("BASE_ST").toDouble(), 168.0);

    v = item("000");
    EXPECT_TRUE(purchases::AplicaCreditoEntrada(v, D::UsoConsumo, false, "1556"));
    EXPECT_EQ(v.value("CST_ICM").toString(), "000");
    EXPECT_EQ(v.value("VL_ICMS").toDouble(), 0);

    v = item("000");
    EXPECT_FALSE(purchases::AplicaCreditoEntrada(v, D::Revenda, false, "1102"));
    EXPECT_DOUBLE_EQ(v.value("VL_ICMS").toDouble(), 21.60);

    // the customer's return of an ST sale gives back the own ICMS the sale paid
    v = item("010");
    EXPECT_FALSE(purchases::AplicaCreditoEntrada(v, D::Revenda, true, "1411"));
    EXPECT_EQ(v.value("CST_ICM").toString(), "010");
    EXPECT_DOUBLE_EQ(v.value("VL_ICMS").toDouble(), 21.60);
}

class CompraXml : public CompraFixture {
protected:
    void SetUp() override {
        CompraFixture::SetUp();
        // a taxed item classifies a product at the company's default rates, which a shop has set
        Exec("UPDATE EMPRESA SET ALIQ_ICMS = 18, ALIQ_ICMS_EXTERNO = 12");
        TItemNotaTeste pacote;
        pacote.cProd = "CX12";
        pacote.CFOP = "5405";
        pacote.qCom = 3;
        pacote.vUnCom = 60;
        pacote.vDesc = 6;
        pacote.icms = "<ICMS60><orig>0</orig><CST>60</CST></ICMS60>";
        TItemNotaTeste outro;
        outro.cProd = "B2";
        outro.CFOP = "6102";
        outro.qCom = 2;
        outro.vUnCom = 5;
        nota.itens = {pacote, outro};
        nota.dups = {{"555/1", "2027-01-10", 60}, {"555/2", "2027-02-10", 60}, {"555/3", "2027-03-10", 54}};
        s = std::make_unique<TServicoXml>(sessao);
        s->ImportaTexto(nota.Xml());
    }
    // Links both items: CAFE (12 per package) and ACUCAR.
    void Vincula() {
        TServicoVinculoXml v(*s);
        auto itens = s->Itens();
        v.Vincula(itens[0], 1, 1, 4.00);
        v.Vincula(itens[1], 2, 1, 3.00);
        itens = s->Itens();
        s->AlteraQtdTotal(itens[0], 36);
        itens[0].Set("QUANT_S", 12);
        s->GravaItem(itens[0]);
    }
    int Compras() { return Sql("SELECT COUNT(*) FROM COMPRA").toInt(); }
    TNotaTeste nota;
    std::unique_ptr<TServicoXml> s;
};

TEST_F(CompraXml, FinishWritesAnOpenPurchaseItsItemsAndPayablesAndDropsTheStaging) {
    Vincula();
    TServicoCompraXml f(*s);
    const int id = f.Finaliza();
    const auto c = purchases::LeLinha(*conn, "SELECT * FROM COMPRA WHERE ID = :ID", {{"ID", id}});
    EXPECT_EQ(c->S("STATUS"), "A");
    EXPECT_EQ(c->S("NR_NOTA"), "555");
    EXPECT_EQ(c->S("LEUXML"), "S");
    EXPECT_EQ(c->S("LEU_DUPLICATA"), "S");
    EXPECT_EQ(c->S("CHAVE"), nota.chave);
    EXPECT_DOUBLE_EQ(c->N("TOTAL"), 184.00);
    const auto itens = purchases::LeLinhas(
        *conn, "SELECT * FROM COMPRA_ITENS WHERE FK_COMPRA = :ID ORDER BY ITEM", {{"ID", id}});
    ASSERT_EQ(itens.size(), 2u);
    // a supplier of the shop's state (PA): resale under ST, and resale whatever its 6102 says
    EXPECT_EQ(itens[0].S("CFOP"), "1403");
    EXPECT_EQ(itens[1].S("CFOP"), "1102");
    EXPECT_DOUBLE_EQ(itens[0].N("QTD"), 36);
    EXPECT_DOUBLE_EQ(itens[0].N("VL_UNITARIO"), 4.8333);
    EXPECT_DOUBLE_EQ(itens[0].N("VL_ITEM"), 174.00); // net once: the discount is not taken again
    EXPECT_DOUBLE_EQ(itens[0].N("DESCONTO"), 6);
    // the items' own totals, which the stock card, the inventory and Sintegra read
    EXPECT_DOUBLE_EQ(itens[0].N("TOTAL"), 174.00);
    EXPECT_DOUBLE_EQ(itens[0].N("VL_OPERACAO"), 174.00);
    EXPECT_DOUBLE_EQ(itens[1].N("TOTAL"), 10.00);
    EXPECT_EQ(itens[0].S("DESCRICAO"), "CAFE");
    EXPECT_EQ(Sql("SELECT SITUACAO_TRIBUTARIA FROM PRODUTO WHERE CODIGO = 1").toString(), "F");
    const auto cp =
        purchases::LeLinhas(*conn, "SELECT * FROM CPAGAR WHERE FK_COMPRA = :ID ORDER BY DOC", {{"ID", id}});
    ASSERT_EQ(cp.size(), 3u);
    for (const TRegistro& p : cp) {
        EXPECT_EQ(p.S("HISTORICO"), "REF.COMPRA Nº" + QString::number(id));
        EXPECT_EQ(p.S("SITUACAO"), "A");
        EXPECT_DOUBLE_EQ(p.N("VL_RESTANTE"), p.N("VALOR"));
        EXPECT_EQ(p.I("FK_USUARIO"), 7); // who entered the invoice
    }
    EXPECT_DOUBLE_EQ(cp[2].N("VALOR"), 54);
    EXPECT_FALSE(s->Cabecalho());
    EXPECT_TRUE(s->Itens().empty());
    EXPECT_EQ(Sql("SELECT QTD_S FROM XMLPRODUTO WHERE ID_PRODUTO_FORN = 'CX12'").toDouble(), 12);
    EXPECT_DOUBLE_EQ(Sql("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 1").toDouble(), 10); // no stock yet

    // the same invoice again while the purchase is open: the purchase is reused
    s->ImportaTexto(nota.Xml());
    EXPECT_EQ(s->Itens()[0].I("ID_PRODUTO_LOC"), 1);
    EXPECT_EQ(f.Finaliza(), id);
    EXPECT_EQ(Compras(), 1);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM COMPRA_ITENS WHERE FK_COMPRA = :ID", {{"ID", id}}).toInt(), 2);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CPAGAR WHERE FK_COMPRA = :ID", {{"ID", id}}).toInt(), 3);

    // finished, it blocks the number of that supplier only
    Exec("UPDATE COMPRA SET STATUS = 'F'");
    s->ImportaTexto(nota.Xml());
    EXPECT_EQ(ErroCompra([&] { f.Finaliza(); }), "Já existe nota cadastrada com este Número!");
    Exec("UPDATE COMPRA SET FORNECEDOR = 9");
    EXPECT_NE(f.Finaliza(), id);
}

TEST_F(CompraXml, RefusalsAndTheMarginWarning) {
    TServicoCompraXml f(*s);
    EXPECT_EQ(ErroCompra([&] { f.Finaliza(); }), "Existem produtos sem vincular!");
    Exec("UPDATE XML_MASTER SET CFOP = ' '");
    EXPECT_EQ(ErroCompra([&] { f.Finaliza(); }), "Informe o CFOP de Entrada!");
    Exec("UPDATE XML_MASTER SET CFOP = '1102'");
    Vincula();
    // ACUCAR has no margin and costs 5.00 against its 3.00; CAFE keeps its margin of 60
    Exec("UPDATE XML_DETAIL SET DESCRICAO_FORNECEDOR = ID_PRODUTO_FOR");
    EXPECT_EQ(
        f.AvisoMargem().toStdString(),
        "A T E N Ç Ã O ! \r\nPRODUTOS COM MARGEM DE LUCRO ZERADOS OU CUSTO MAIOR QUE PREÇO DE VENDA:\r\n\r\n"
        "- B2\r\n\r\n\r\nTEM CERTEZA QUE QUER FINALIZAR?");
    Exec("UPDATE XML_DETAIL SET PR_VENDA = 6 WHERE ID_PRODUTO_FOR = 'B2'");
    EXPECT_TRUE(f.AvisoMargem().isEmpty());
    EXPECT_EQ(Compras(), 0);
}

TEST_F(CompraXml, AFailureLeavesNoPurchaseAndKeepsTheStaging) {
    Vincula();
    Exec("ALTER TABLE CPAGAR ADD CONSTRAINT CK_TESTE_VALOR CHECK (VALOR < 55)");
    TServicoCompraXml f(*s);
    EXPECT_ANY_THROW(f.Finaliza());
    EXPECT_EQ(Compras(), 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM COMPRA_ITENS").toInt(), 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CPAGAR").toInt(), 0);
    EXPECT_EQ(s->Itens().size(), 2u);
    EXPECT_EQ(s->Duplicatas().size(), 3u);
}

TEST_F(CompraXml, PriceReadjustmentMarksOnlyTheUnmarkedItems) {
    Exec("UPDATE XML_DETAIL SET OPERACAO = 'X' WHERE ID_PRODUTO_FOR = 'B2'");
    TServicoCompraXml(*s).MarcaReajuste();
    EXPECT_EQ(
        Sql("SELECT LIST(OPERACAO, ',') FROM (SELECT OPERACAO FROM XML_DETAIL ORDER BY CODIGO)").toString(),
        "M,X");
}

} // namespace

// An entry CFOP the operator types on a staged item stands, and the supplier's link remembers it
// for the next note of that item; the supplier's own exit code is never remembered as one.
TEST_F(CompraXml, AnEntryCfopChosenOnTheItemStandsAndIsRemembered) {
    Vincula();
    auto itens = s->Itens();
    itens[1].Set("CFOP_E", "1949");
    s->GravaItem(itens[1]);
    const int id = TServicoCompraXml(*s).Finaliza();
    EXPECT_EQ(Sql("SELECT CFOP FROM COMPRA_ITENS WHERE FK_COMPRA = :C AND ITEM = 2", {{"C", id}}).toString(),
              "1949");
    EXPECT_EQ(Sql("SELECT CFOP FROM XMLPRODUTO WHERE ID_PRODUTO_FORN = 'B2'").toString(), "1949");
    EXPECT_TRUE(Sql("SELECT CFOP FROM XMLPRODUTO WHERE ID_PRODUTO_FORN = 'CX12'").isNull());

    // the next note of the supplier: the link's code for B2, the rule for the package
    Exec("DELETE FROM CPAGAR");
    Exec("DELETE FROM COMPRA_ITENS");
    Exec("DELETE FROM COMPRA");
    s->ImportaTexto(nota.Xml());
    const int outra = TServicoCompraXml(*s).Finaliza();
    const auto cfops = purchases::LeLinhas(
        *conn, "SELECT CFOP FROM COMPRA_ITENS WHERE FK_COMPRA = :C ORDER BY ITEM", {{"C", outra}});
    ASSERT_EQ(cfops.size(), 2u);
    EXPECT_EQ(cfops[0].S("CFOP"), "1403");
    EXPECT_EQ(cfops[1].S("CFOP"), "1949");
}

// A staged supplier invoice finished into an open purchase with its items and payables.
#include "purchases/CompraXml.h"
#include "CompraFixture.h"
#include "NotaFornecedor.h"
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

TEST(CfopEntrada, SupplierCfopToEntryCfop) {
    const std::pair<const char*, const char*> casos[] = {
        {"5405", "1405"}, {"5401", "1401"}, {"6403", "2403"}, {"6404", "2404"},
        {"5102", "1102"}, {"5106", "1106"}, {"5109", "1109"}, {"5118", "1118"},
        {"5120", "1120"}, {"6102", "2102"}, {"6117", "2117"}, {"5101", "2102"},
        {"5949", "2102"}, {"5107", "2102"}, {"", "2102"},     {"5404", "2102"}};
    for (const auto& [fornecedor, entrada] : casos)
        EXPECT_EQ(purchases::CfopEntrada(fornecedor), entrada) << fornecedor;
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
    EXPECT_EQ(itens[0].S("CFOP"), "1405");
    EXPECT_EQ(itens[1].S("CFOP"), "2102");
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

// Links of staged items to products, the products they register and their tax classification.
#include "purchases/VinculoXml.h"
#include "CompraFixture.h"
#include "NotaFornecedor.h"
#include "purchases/CompraXml.h"
#include "purchases/Tabelas.h"
#include "registers/produtos/ProdutoFornecedor.h"

using namespace qelt;
using purchases::TRegistro;
using purchases::TServicoVinculoXml;
using purchases::TServicoXml;
using test::TItemNotaTeste;
using test::TNotaTeste;

namespace {

TEST(ClassificacaoProduto, SubstitutionReductionAndTaxedCases) {
    struct Caso {
        const char *cst, *cfop;
        double redbc;
        const char *situacao, *csticms, *cfopProduto, *cfopExterno;
        double aliq;
        QVariant reducao;
    };
    const Caso casos[] = {
        {"060", "5102", 0, "F", "060", "5405", "6404", 0, {}},
        {"000", "5405", 0, "F", "060", "5405", "6404", 0, {}},
        {"260", "6102", 10, "F", "060", "5405", "6404", 0, {}},
        {"000", "5102", 0, "T", "000", "5102", "6102", 17, {}},
        {"000", "5102", 33.33, "T", "020", "5102", "6102", 17, 33.33},
        {"60", "5102", 0, "T", "000", "5102", "6102", 17, {}}, // a simple-regime CST has no origin digit
    };
    for (const Caso& c : casos) {
        TRegistro item;
        item.Set("CST_E", c.cst);
        item.Set("CFOP_E", c.cfop);
        item.Set("REDBC", c.redbc);
        const QVariantMap p = purchases::ClassificacaoProduto(item, 17, 12);
        const QString caso = QString("%1/%2/%3").arg(c.cst, c.cfop).arg(c.redbc);
        EXPECT_EQ(p.value("SITUACAO_TRIBUTARIA").toString(), c.situacao) << caso.toStdString();
        EXPECT_EQ(p.value("CSTICMS").toString(), c.csticms) << caso.toStdString();
        EXPECT_EQ(p.value("CST_EXTERNO").toString(), c.csticms) << caso.toStdString();
        EXPECT_EQ(p.value("CFOP").toString(), c.cfopProduto) << caso.toStdString();
        EXPECT_EQ(p.value("CFOP_EXTERNO").toString(), c.cfopExterno) << caso.toStdString();
        EXPECT_DOUBLE_EQ(p.value("ALIQ_ICM").toDouble(), c.aliq) << caso.toStdString();
        EXPECT_EQ(p.value("REDUCAO_BASE"), c.reducao) << caso.toStdString();
        EXPECT_EQ(p.value("CSTE").toString(), "49");
        EXPECT_EQ(p.value("CSTS").toString(), "99");
    }
}

class VinculoXml : public CompraFixture {
protected:
    void SetUp() override {
        CompraFixture::SetUp();
        // a supplier already registered: its links are written as they are made
        Exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CNPJ, UF, FORN) VALUES (78, 1, 'FORNECEDOR', "
             "'11.222.333/0001-81', 'PA', 'S')");
        Exec("UPDATE EMPRESA SET ALIQ_ICMS = 17, ALIQ_ICMS_EXTERNO = 12, LUCRO_PADRAO = 30, CST_ENTRADA = "
             "'50'");
        TItemNotaTeste st;
        st.cProd = "ST1";
        st.xProd = "Cafe fornecedor";
        st.cEAN = "7891000999998"; // no product's bar code when read
        st.CEST = "1234567";
        st.NCM = "21011110";
        st.icms = "<ICMS60><orig>0</orig><CST>60</CST></ICMS60>";
        TItemNotaTeste novo;
        novo.cProd = "N1";
        novo.xProd = "Biscoito";
        novo.qCom = 2;
        novo.vUnCom = 10;
        nota.itens = {st, novo};
        s = std::make_unique<TServicoXml>(sessao);
        s->ImportaTexto(nota.Xml());
    }
    TRegistro Item(int i) { return s->Itens().at(size_t(i)); }
    TNotaTeste nota;
    std::unique_ptr<TServicoXml> s;
};

TEST_F(VinculoXml, SearchLinkClassifiesTheProductAndTheNextImportLinksByItself) {
    TServicoVinculoXml v(*s);
    TRegistro item = Item(0);
    v.Vincula(item, 2, 5, 3.00);
    EXPECT_EQ(Sql("SELECT SITUACAO_TRIBUTARIA || CFOP || CFOP_EXTERNO || CSTICMS || NCM || CEST FROM PRODUTO "
                  "WHERE CODIGO = 2")
                  .toString(),
              "F54056404060210111101234567");
    item = Item(0);
    EXPECT_EQ(item.I("ID_PRODUTO_LOC"), 2);
    EXPECT_EQ(item.S("DESCRICAO_LOCAL"), "ACUCAR");
    EXPECT_EQ(item.I("FK_GRUPO"), 5);
    EXPECT_EQ(ErroCompra([&] { v.Vincula(item, 1, 0, 0); }), "Produto já vinculado!");

    s->ImportaTexto(nota.Xml());
    EXPECT_EQ(Item(0).I("ID_PRODUTO_LOC"), 2);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM XMLPRODUTO").toInt(), 1);

    item = Item(0);
    v.Desvincula(item);
    EXPECT_TRUE(Item(0).V("ID_PRODUTO_LOC").isNull());
    s->ImportaTexto(nota.Xml());
    EXPECT_TRUE(Item(0).V("ID_PRODUTO_LOC").isNull());
}

TEST_F(VinculoXml, ALinkedProductKeepsItsOwnNcmAndOneWithoutNcmTakesTheSuppliers) {
    Exec("UPDATE PRODUTO SET NCM = '34022000' WHERE CODIGO = 2");
    TServicoVinculoXml v(*s);
    TRegistro st = Item(0); // NCM 21011110 on the supplier's note
    v.Vincula(st, 2, 5, 3.00);
    EXPECT_EQ(Sql("SELECT NCM FROM PRODUTO WHERE CODIGO = 2").toString(), "34022000");
    TRegistro novo = Item(1); // NCM 09012100, linked to CAFE, which has none
    v.VinculaAoProduto(novo, 1);
    purchases::TServicoCompraXml(*s).Finaliza();
    EXPECT_EQ(Sql("SELECT NCM FROM PRODUTO WHERE CODIGO = 2").toString(), "34022000");
    EXPECT_EQ(Sql("SELECT NCM FROM PRODUTO WHERE CODIGO = 1").toString(), "09012100");
}

TEST_F(VinculoXml, RegisterAllLinksByBarCodeAndRegistersTheRestPricedByTheDefaultMargin) {
    Exec("UPDATE EMPRESA SET AUTO_CADASTRO_PRODUTO = 'N'");
    TServicoXml semAuto(sessao);
    EXPECT_FALSE(TServicoVinculoXml(semAuto).CadastraTodos());
    Exec("UPDATE EMPRESA SET AUTO_CADASTRO_PRODUTO = 'S'");
    Exec("UPDATE PRODUTO SET CODBARRA = '7891000999998' WHERE CODIGO = 1"); // registered since the reading
    TServicoXml comAuto(sessao);
    ASSERT_TRUE(TServicoVinculoXml(comAuto).CadastraTodos());
    EXPECT_EQ(Item(0).I("ID_PRODUTO_LOC"), 1); // found by its bar code
    const int novo = Item(1).I("ID_PRODUTO_LOC");
    ASSERT_GT(novo, 5);
    const auto p = purchases::LeLinha(*conn, "SELECT * FROM PRODUTO WHERE CODIGO = :C", {{"C", novo}});
    EXPECT_EQ(p->S("DESCRICAO"), "BISCOITO");
    EXPECT_EQ(p->S("CODBARRA"), "SEM GTIN");
    EXPECT_DOUBLE_EQ(p->N("PR_CUSTO"), 10.00);
    EXPECT_DOUBLE_EQ(p->N("PR_VENDA"), 13.00);
    EXPECT_DOUBLE_EQ(p->N("MARGEM"), 30);
    EXPECT_EQ(p->S("CSTICMS"), "000");
    EXPECT_EQ(p->S("CSTE"), "49");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM XMLPRODUTO").toInt(), 2);

    // a second supplier item of no cost and no GTIN is registered anew, with no margin
    TNotaTeste gratis;
    gratis.itens.front().cProd = "G1";
    gratis.itens.front().xProd = "Brinde";
    gratis.itens.front().vUnCom = 0;
    comAuto.ImportaTexto(gratis.Xml());
    TServicoVinculoXml(comAuto).CadastraTodos();
    EXPECT_DOUBLE_EQ(Sql("SELECT MARGEM FROM PRODUTO WHERE DESCRICAO = 'BRINDE'").toDouble(), 0);
}

TEST_F(VinculoXml, RegisterOneOffersTheProductOfTheBarCodeAndRefusesALinkedItem) {
    Exec("UPDATE PRODUTO SET CODBARRA = '7891000999998' WHERE CODIGO = 1"); // registered since the reading
    TServicoVinculoXml v(*s);
    TRegistro cafe = Item(0);
    const auto oferta = v.ProdutoComBarra(cafe);
    ASSERT_TRUE(oferta);
    EXPECT_EQ(oferta->Codigo, 1);
    EXPECT_EQ(oferta->Descricao, "CAFE");
    EXPECT_FALSE(v.ProdutoComBarra(Item(1))); // SEM GTIN
    TRegistro biscoito = Item(1);
    // what the product register saves from the values it starts with
    const QVariantMap inicio = v.NovoProdutoDoItem(biscoito);
    EXPECT_EQ(inicio.value("DESCRICAO").toString(), "BISCOITO");
    EXPECT_DOUBLE_EQ(inicio.value("QTD_MIN").toDouble(), 2);
    const int codigo = registers::InsereProdutoImportado(sessao, inicio);
    v.VinculaCadastrado(biscoito, codigo);
    EXPECT_EQ(Item(1).I("ID_PRODUTO_LOC"), codigo);
    EXPECT_DOUBLE_EQ(Item(1).N("PR_VENDA"), 13.00);
    EXPECT_DOUBLE_EQ(Item(1).N("PR_SUGESTAO"), 13.00);
    biscoito = Item(1);
    EXPECT_EQ(ErroCompra([&] { v.ProdutoComBarra(biscoito); }), "Já existe produto vinculado!");
    EXPECT_EQ(ErroCompra([&] { v.NovoProdutoDoItem(biscoito); }), "Já existe produto vinculado!");
    cafe.Set("FK_GRUPO", QVariant());
    EXPECT_EQ(ErroCompra([&] { v.NovoProdutoDoItem(cafe); }), "Informe o grupo do Item!");

    v.DesvinculaTodos();
    for (const TRegistro& i : s->Itens())
        EXPECT_TRUE(i.V("ID_PRODUTO_LOC").isNull());
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM XMLPRODUTO").toInt(), 0);
}

} // namespace

// A link fills the product's classification, never rewrites its sale taxation: a product sold
// with CST 000, PIS/COFINS 01 and 18 % keeps them after a taxed item of the supplier's is
// linked to it, and takes only the entry code it had empty.
TEST_F(VinculoXml, ALinkKeepsTheSaleTaxationOfAProductThatHasOne) {
    Exec("UPDATE PRODUTO SET CSTICMS = '000', CSTS = '01', CFOP = '5102', ALIQ_ICM = 18, "
         "ALIQ_ICMS_EXTERNO = 12, SITUACAO_TRIBUTARIA = 'T', CSTE = NULL WHERE CODIGO = 2");
    const QString antes = "000|01|5102|18.0000|T";
    const auto venda = [this] {
        return Sql("SELECT CSTICMS || '|' || CSTS || '|' || CFOP || '|' || ALIQ_ICM || '|' || "
                   "SITUACAO_TRIBUTARIA FROM PRODUTO WHERE CODIGO = 2")
            .toString();
    };
    ASSERT_EQ(venda(), antes);
    TServicoVinculoXml v(*s);
    TRegistro st = Item(0); // an ST item: its class would be F, 060, 5405 and no rate
    v.Vincula(st, 2, 5, 3.00);
    EXPECT_EQ(venda(), antes);
    EXPECT_EQ(Sql("SELECT CSTE FROM PRODUTO WHERE CODIGO = 2").toString(), "49");
    // the purchase made from the note fills the same way
    TRegistro novo = Item(1);
    v.VinculaAoProduto(novo, 1);
    Exec("UPDATE PRODUTO SET CSTICMS = '040', CSTS = '07', ALIQ_ICM = 0 WHERE CODIGO = 1");
    purchases::TServicoCompraXml(*s).Finaliza();
    EXPECT_EQ(
        Sql("SELECT CSTICMS || '|' || CSTS || '|' || ALIQ_ICM FROM PRODUTO WHERE CODIGO = 1").toString(),
        "040|07|0.0000");
    EXPECT_EQ(venda(), antes);
}

// With the company's default ICMS rates empty, a taxed item refuses to classify a product
// without sale taxation (linked or registered), naming the setting; nothing is written.
TEST_F(VinculoXml, EmptyDefaultRatesRefuseTheClassificationNamingTheSetting) {
    Exec("UPDATE EMPRESA SET ALIQ_ICMS = 0");
    s = std::make_unique<TServicoXml>(sessao); // the settings are read with the note
    s->ImportaTexto(nota.Xml());
    TServicoVinculoXml v(*s);
    TRegistro tributado = Item(1);
    EXPECT_EQ(ErroCompra([&] { v.Vincula(tributado, 2, 5, 3.00); }),
              "A configuração \"Alíquota de ICMS (ALIQ_ICMS)\" do cadastro da empresa está vazia: o produto "
              "seria vendido sem ICMS. Informe-a antes de cadastrar produtos pela nota do fornecedor, em "
              "Empresa › Permissões › Imposto Padrão, quadro \"ICMS Interno\", campo \"Aliq. ICMS\".");
    EXPECT_TRUE(Sql("SELECT CSTICMS FROM PRODUTO WHERE CODIGO = 2").toString().isEmpty());
    tributado = Item(1);
    tributado.Set("ID_PRODUTO_LOC", QVariant());
    tributado.Set("FK_GRUPO", 5);
    EXPECT_TRUE(ErroCompra([&] { v.NovoProdutoDoItem(tributado); }).contains("ALIQ_ICMS"));
    // an ST item takes no rate from the company: it links
    TRegistro st = Item(0);
    v.Vincula(st, 2, 5, 3.00);
    EXPECT_EQ(Sql("SELECT CSTICMS FROM PRODUTO WHERE CODIGO = 2").toString(), "060");
}

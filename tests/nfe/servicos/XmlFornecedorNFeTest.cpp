// A supplier's invoice staged and linked, then sent into the NF-e being entered.
#include "nfe/XmlFornecedorNFe.h"
#include "../../purchases/servicos/NotaFornecedor.h"
#include "NFeFixture.h"
#include "purchases/VinculoXml.h"

#include <functional>

using namespace qelt;
using nfe::CodigosRetorno;
using purchases::TServicoXml;
using purchases::TVarianteXml;

namespace {

// Runs f and gives back the message of the Exception it threw. A run that throws nothing gives an
// empty string, so comparing the result with an expected message also fails when the refusal never
// came.
QString Recusa(const std::function<void()>& f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

TEST(CodigosRetorno, PurposeStatesAndTheSupplierSituation) {
    struct Caso {
        int finalidade;
        bool outroEstado;
        const char *cst, *cfop;
        double redbc;
        const char *cfopNFe, *cstNFe;
    };
    // In these rows the first digit of the resulting CFOP is 6 when outroEstado is true and 5 when
    // it is false. Purpose 3 gives 202, or 411 where the supplier's CST is 060 or its CFOP 5403;
    // purpose 4 gives 949 and purpose 5 gives 915. A base reduction of 33.33 turns CST 000 into
    // 020, and 260 comes back as 060, its origin digit replaced by 0.
    const Caso casos[] = {
        {3, true, "000", "5102", 0, "6202", "000"},      {3, true, "060", "5102", 0, "6411", "060"},
        {3, false, "000", "5403", 0, "5411", "010"},     {3, true, "000", "5403", 0, "6411", "070"},
        {3, false, "000", "5102", 33.33, "5202", "020"}, {5, false, "000", "5102", 0, "5915", "000"},
        {4, true, "000", "5102", 0, "6949", "000"},      {4, false, "060", "5405", 0, "5949", "060"},
        {5, true, "260", "5102", 0, "6915", "060"}};
    for (const Caso& c : casos) {
        const auto r = CodigosRetorno(c.finalidade, c.outroEstado, c.cst, c.cfop, c.redbc);
        const std::string nome =
            QString("%1/%2/%3/%4").arg(c.finalidade).arg(c.outroEstado).arg(c.cst, c.cfop).toStdString();
        // Stops the test here on an empty result, since the lines below dereference it.
        ASSERT_TRUE(r) << nome;
        EXPECT_EQ(r->Cfop, c.cfopNFe) << nome;
        EXPECT_EQ(r->Cst, c.cstNFe) << nome;
        EXPECT_EQ(r->Csosn, "900") << nome;
    }
    // Purposes 0, 1 and 2 get no codes at all, even for an item under ST from another state.
    for (int f : {0, 1, 2})
        EXPECT_FALSE(CodigosRetorno(f, true, "060", "5405", 0));
}

class XmlFornecedorNFe : public NFeFixture {
protected:
    // An invoice of supplier 10 (SP): an item bought under ST (CFOP 5403), two taxed ones.
    void Estaga() {
        // a taxed item classifies a product at the company's default rates, which a shop has set
        Exec("UPDATE EMPRESA SET ALIQ_ICMS = 18, ALIQ_ICMS_EXTERNO = 12");
        test::TNotaTeste nota;
        nota.cnpj = "12345678000195";
        nota.uf = "SP";
        test::TItemNotaTeste st, tributado, sobra;
        st.cProd = "S1";
        st.CFOP = "5403";
        st.qCom = 3;
        st.vUnCom = 12.345;
        // The amounts follow from the item: 3 x 12.345 = 37.035, so vBC is 37.04 and 12% of it
        // 4.44; 18% of 46.67 is 8.40, less 4.44 leaves 3.96 of ST. The margin has four decimals so
        // that a cut to two would show in the PMVAST checks.
        st.icms = "<ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>37.04</vBC><pICMS>12.00</pICMS>"
                  "<vICMS>4.44</vICMS><modBCST>4</modBCST><pMVAST>40.1234</pMVAST><pRedBCST>10.00</pRedBCST>"
                  "<vBCST>46.67</vBCST><pICMSST>18.00</pICMSST><vICMSST>3.96</vICMSST></ICMS10>";
        tributado.cProd = "T2";
        sobra.cProd = "X3";
        nota.itens = {st, tributado, sobra};
        chave = nota.chave;
        xml = std::make_unique<TServicoXml>(sessao, TVarianteXml::NFe);
        xml->ImportaTexto(nota.Xml());
    }
    // Links the first `linhas` staged items to products 1, 2 and so on. Estaga must have run, as
    // it creates xml, and `linhas` may not pass the three staged items because the index is
    // unchecked.
    void Vincula(int linhas) {
        purchases::TServicoVinculoXml v(*xml);
        auto itens = xml->Itens();
        for (int i = 0; i < linhas; ++i)
            v.Vincula(itens[size_t(i)], i + 1, 0, 0);
    }
    // The purpose set here as text is passed again to Finaliza as a number, so a test must keep
    // the two equal.
    nfe::TLinhaNFe Nota(nfe::TServicoNFe& s, const char* finalidade) {
        auto nota = s.NovaNota(nfe::TOrigemNFe::Lista);
        nota.Set("ID_CLIENTE", 10);
        nota.Set("FINALIDADE", finalidade);
        return nota;
    }
    QString chave;
    std::unique_ptr<TServicoXml> xml;
};

TEST_F(XmlFornecedorNFe, AReturnReceivesTheLinkedItemsWithItsCodesAndReferencesTheSupplierKey) {
    Estaga();
    const auto staged = xml->Itens();
    EXPECT_EQ(staged[0].S("CST_E"), "010");
    // The invoice's 12.345 is staged as 12.35, and the same price reaches the note's item below.
    EXPECT_DOUBLE_EQ(staged[0].N("PRECO_E"), 12.35); // two decimals on this form
    EXPECT_DOUBLE_EQ(staged[0].N("PMVAST"), 40.1234);
    EXPECT_TRUE(xml->Duplicatas().empty());
    nfe::TServicoNFe s(sessao);
    auto nota = Nota(s, "3");
    // With no item linked Finaliza refuses, and the staged invoice survives for the second
    // attempt.
    EXPECT_EQ(Recusa([&] { nfe::TServicoXmlNFe(*xml, s).Finaliza(nota, 3); }),
              "Nenhum produto foi vinculado!");
    Vincula(2);
    // a product linked on this form is classified by its rules: CST 010 is substitution
    EXPECT_EQ(Sql("SELECT SITUACAO_TRIBUTARIA FROM PRODUTO WHERE CODIGO = 1").toString(), "F");
    nfe::TServicoXmlNFe(*xml, s).Finaliza(nota, 3);
    const auto itens = s.Itens(nota.I("CODIGO"));
    // Three items were staged and two linked: the unlinked one stays out of the note.
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0].S("CFOP"), "6411");
    EXPECT_EQ(itens[0].S("CST"), "070"); // CFOP 5403 bought from another state
    EXPECT_EQ(itens[0].S("CSOSN"), "900");
    EXPECT_DOUBLE_EQ(itens[0].N("QTD"), 3);
    EXPECT_DOUBLE_EQ(itens[0].N("PRECO"), 12.35);
    EXPECT_DOUBLE_EQ(itens[0].N("PMVAST"), 40.1234);
    // The taxed item, 5102 at the supplier, follows the first row of the CodigosRetorno table.
    EXPECT_EQ(itens[1].S("CFOP"), "6202");
    EXPECT_EQ(itens[1].S("CST"), "000");
    const auto refs = s.Referencias(nota.I("CODIGO"));
    ASSERT_EQ(refs.size(), 1u);
    EXPECT_EQ(refs[0].S("REFERENCIA"), chave);
    // A successful Finaliza leaves no staged header behind.
    EXPECT_FALSE(xml->Cabecalho());
}

TEST_F(XmlFornecedorNFe, NoLinkIsRefusedAndAnOtherReferenceGetsASecondRow) {
    Estaga();
    nfe::TServicoNFe s(sessao);
    auto nota = Nota(s, "0");
    s.GravaCabecalho(nota);
    // This key differs from the staged invoice's, so Finaliza adds the supplier's key beside it
    // and two references result.
    s.InsereReferencia(nota.I("CODIGO"), "15261211222333000181550010000001231000001230");
    EXPECT_EQ(Recusa([&] { nfe::TServicoXmlNFe(*xml, s).Finaliza(nota, 0); }),
              "Nenhum produto foi vinculado!");
    // The refusal must not discard the staging, or the link made next would have nothing to work
    // on.
    EXPECT_TRUE(xml->Cabecalho());
    Vincula(1);
    nfe::TServicoXmlNFe(*xml, s).Finaliza(nota, 0);
    EXPECT_EQ(s.Referencias(nota.I("CODIGO")).size(), 2u);
    const auto itens = s.Itens(nota.I("CODIGO"));
    ASSERT_EQ(itens.size(), 1u);
    EXPECT_NE(itens[0].S("CFOP"), "6411"); // purpose 0: the entry form's own codes
}

} // namespace

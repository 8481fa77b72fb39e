// What a note was signed with is what its rows hold afterwards: the stored XML read back and
// compared with NFE_MASTER and NFE_DETALHE, field by field.
#include "MontagemFixture.h"

#include "dfe/ColunasNotaTeste.h"
#include "dfe/ValoresAssinadosNFe.h"
#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/nfe/campos/CamposNFe.h"
#include "nfe/TransmissaoNFe.h"
#include "reports/EstagioSped.h"

#include <optional>

using namespace qelt;

namespace {

class ValoresAssinadosNFeTest : public MontaNFeFixture {
protected:
    void SetUp() override {
        MontaNFeFixture::SetUp();
        // contingency signs and stores without the authority
        Exec("UPDATE VENDAS_PARAMETROS SET FORMAEMISSAO = 1, VERSAONFE = 3 WHERE EMPRESA = 1");
    }

    void Assina(int cod) {
        fn::TVizeNFe c;
        fiscal::teste::ConfigurarOpenSSL(c.SSL());
        fn::TConfiguracoesNFe& cf = c.Configuracoes();
        cf.Certificados().SetSenha(fiscal::teste::kSenha);
        cf.Certificados().SetDadosPFX(
            fiscal::teste::Pki().cliente.Pkcs12(fiscal::teste::kSenha, false, &fiscal::teste::Pki().ca));
        cf.WebServices().SetUF(QStringLiteral("PA"));
        cf.WebServices().Ambiente = fiscal::taHomologacao;
        cf.WebServices().TimeZoneConf.SetModoDeteccao(fiscal::tzPCN);
        nfe::TServicoTransmissaoNFe t(sessao, nfe::TFormaNFe::Principal);
        const auto r = t.Transmite(c, cod, op);
        ASSERT_EQ(r.Situacao, "7") << r.Mensagem.toStdString();
    }

    // The stored XML read into a model of its own.
    void Le(int cod, fn::TVizeNFe& lido) {
        const QString xml = Sql("SELECT XML FROM NFE_MASTER WHERE CODIGO = :C", {{"C", cod}}).toString();
        ASSERT_TRUE(xml.contains("<Signature"));
        lido.NotasFiscais().LoadFromString(xml);
        ASSERT_EQ(lido.NotasFiscais().Count(), 1);
    }

    QVariantMap Linha(const QString& sql, const QVariantMap& p) { return data::ExecRow(*conn, sql, p); }
};

#define IGUAL(linha, coluna, valor) EXPECT_NEAR((linha).value(coluna).toDouble(), (valor), 0.005) << coluna

} // namespace

TEST_F(ValoresAssinadosNFeTest, LinhasGuardamOQueOXmlDiz) {
    // origin 7 on the product, an item typed with the in-state CFOP for an SP recipient and
    // shares of freight, insurance, other costs and discount typed on the items
    Exec("UPDATE PRODUTO SET ORIGEM = 7 WHERE CODIGO = 2");
    const int cod = Nota({{"FRETE", 2}, {"SEGURO", 1}, {"OUTROS", 0.3}, {"DESCONTO", 0.5}});
    Item(cod, {{"QTD", 2}, {"BASE_ICMS", 20}, {"VALOR_ICMS", 2.4}, {"ALIQ_ICMS", 12}, {"FRETE", 2}});
    Item(cod, {{"ID_PRODUTO", 2},
               {"DESCRICAO", "ACUCAR"},
               {"QTD", 3},
               {"PRECO", 1.5},
               {"CST", "060"},
               {"ALIQ_ICMS", 0},
               {"BASE_ICMS", 0},
               {"VALOR_ICMS", 0},
               {"SEGURO", 1},
               {"OUTROS", 0.3},
               {"DESCONTO", 0.5}});
    Totais(cod);
    // what the form left in the rows is not what is signed: the XML is worked out at signing
    Exec("UPDATE NFE_DETALHE SET TOTAL = 99 WHERE FKNFE = :C", {{"C", cod}});
    Assina(cod);

    fn::TVizeNFe lido;
    Le(cod, lido);
    const fn::TNFe& x = lido.NotasFiscais().Items(0).NFe();
    ASSERT_EQ(x.Det.Count(), 2);
    QStringList cfops;
    for (int k = 0; k < x.Det.Count(); ++k) {
        const fn::TDetCollectionItem& d = x.Det[k];
        SCOPED_TRACE(k);
        const QVariantMap i = Linha("SELECT * FROM NFE_DETALHE WHERE FKNFE = :C AND ITEM = :I",
                                    {{"C", cod}, {"I", d.Prod.nItem}});
        cfops << i.value("CFOP").toString();
        EXPECT_EQ(i.value("CFOP").toString(), d.Prod.CFOP);
        EXPECT_EQ(i.value("CST").toString(),
                  fiscal::OrigToStr(d.Imposto.ICMS.orig) + fiscal::CSTICMSToStr(d.Imposto.ICMS.CST));
        EXPECT_EQ(i.value("CST_PIS").toString(), fiscal::CSTPISToStr(d.Imposto.PIS.CST));
        EXPECT_EQ(i.value("CST_COFINS").toString(), fiscal::CSTCOFINSToStr(d.Imposto.COFINS.CST));
        IGUAL(i, "TOTAL", d.Prod.vProd);
        IGUAL(i, "FRETE", d.Prod.vFrete);
        IGUAL(i, "SEGURO", d.Prod.vSeg);
        IGUAL(i, "OUTROS", d.Prod.vOutro);
        IGUAL(i, "DESCONTO", d.Prod.vDesc);
        IGUAL(i, "BASE_ICMS", d.Imposto.ICMS.vBC);
        IGUAL(i, "ALIQ_ICMS", d.Imposto.ICMS.pICMS);
        IGUAL(i, "VALOR_ICMS", d.Imposto.ICMS.vICMS);
        IGUAL(i, "BASE_ICMS_ST", d.Imposto.ICMS.vBCST);
        IGUAL(i, "VALOR_ICMS_ST", d.Imposto.ICMS.vICMSST);
        IGUAL(i, "VALOR_IPI", d.Imposto.IPI.vIPI);
        IGUAL(i, "BASE_PIS_ICMS", d.Imposto.PIS.vBC);
        IGUAL(i, "VALOR_PIS_ICMS", d.Imposto.PIS.vPIS);
        IGUAL(i, "BASE_COFINS_ICMS", d.Imposto.COFINS.vBC);
        IGUAL(i, "VALOR_COFINS_ICMS", d.Imposto.COFINS.vCOFINS);
        IGUAL(i, "VICMSUFDEST", d.Imposto.ICMSUFDest.vICMSUFDest);
    }
    // the interstate CFOP and the product's origin digit are the XML's, not what was typed
    EXPECT_EQ(cfops, QStringList({"6102", "6102"}));
    EXPECT_EQ(Sql("SELECT CST FROM NFE_DETALHE WHERE FKNFE = :C AND ITEM = 2", {{"C", cod}}).toString(),
              "760");

    const QVariantMap m = Linha("SELECT * FROM NFE_MASTER WHERE CODIGO = :C", {{"C", cod}});
    const fn::TICMSTot& t = x.Total.ICMSTot;
    IGUAL(m, "SUBTOTAL", t.vProd);
    EXPECT_NEAR(t.vProd, 24.5, 0.001);
    IGUAL(m, "DESCONTO", t.vDesc);
    IGUAL(m, "OUTROS", t.vOutro);
    IGUAL(m, "FRETE", t.vFrete);
    IGUAL(m, "SEGURO", t.vSeg);
    IGUAL(m, "TOTAL", t.vNF);
    IGUAL(m, "BASEICMS", t.vBC);
    IGUAL(m, "TOTALICMS", t.vICMS);
    IGUAL(m, "TOTAL_ST", t.vST);
    IGUAL(m, "TOTALICMSPIS", t.vPIS);
    IGUAL(m, "TOTALICMSCOFINS", t.vCOFINS);
    // one clock: the row's date and hour are the XML's dhEmi
    EXPECT_EQ(m.value("DATA_EMISSAO").toDate(), x.Ide.dEmi.date());
    EXPECT_EQ(m.value("HORA_EMISSAO").toTime().toString("HH:mm:ss"), x.Ide.dEmi.time().toString("HH:mm:ss"));
    EXPECT_EQ(m.value("DATA_EMISSAO").toDate(), QDate(2026, 5, 10));
}

// A return goes "sem pagamento" in the XML whatever the form left as its payment: the row says so
// after signing, and the month's files read it from there.
TEST_F(ValoresAssinadosNFeTest, PagamentoDaNotaEODoXml) {
    const int cod = Nota({{"FINALIDADE", "4"}, {"INDPAG", 0}, {"TPPAG", 0}});
    Item(cod);
    Totais(cod);
    Assina(cod);
    fn::TVizeNFe lido;
    Le(cod, lido);
    const fn::TNFe& x = lido.NotasFiscais().Items(0).NFe();
    ASSERT_EQ(x.pag.Count(), 1);
    EXPECT_EQ(x.pag[0].tPag, fn::fpSemPagamento);
    EXPECT_EQ(Sql("SELECT TPPAG FROM NFE_MASTER WHERE CODIGO = :C", {{"C", cod}}).toInt(),
              int(fn::fpSemPagamento));
    EXPECT_EQ(Sql("SELECT INDPAG FROM NFE_MASTER WHERE CODIGO = :C", {{"C", cod}}).toInt(),
              int(x.pag[0].indPag));
}

TEST_F(ValoresAssinadosNFeTest, ItemSemLinhaRecusaAGravacao) {
    const int cod = Nota();
    Item(cod);
    Totais(cod);
    nfe::TServicoMontaNFe m(sessao);
    m.MontaNFe(comp, cod, op);
    // the note's row lost its item meanwhile: nothing is written, the signing's unit fails
    Exec("DELETE FROM NFE_DETALHE WHERE FKNFE = :C", {{"C", cod}});
    data::TTransactionGuard g(*conn);
    EXPECT_THROW(dfe::GravaValoresAssinadosNFe(*conn, cod, comp.NotasFiscais().Items(0).NFe()), Exception);
}

// Every column of the item's and the note's tables, walked: an interstate sale to a consumer
// with substitution, IPI and the destination's share fills them apart from zero.
TEST_F(ValoresAssinadosNFeTest, CadaColunaDasTabelasGuardaSeuMembro) {
    const int cod = Nota({{"FRETE", 2}, {"SEGURO", 1}, {"OUTROS", 0.3}, {"DESCONTO", 0.5}});
    Item(cod, {{"QTD", 2},
               {"CST", "010"},
               {"BASE_ICMS", 20},
               {"VALOR_ICMS", 2.4},
               {"ALIQ_ICMS", 12},
               {"BASE_ICMS_ST", 28},
               {"ALIQ_ICMS_ST", 17},
               {"VALOR_ICMS_ST", 2.36},
               {"PMVAST", 40},
               {"CST_IPI", "50"},
               {"BASE_IPI", 20},
               {"ALIQ_IPI", 5},
               {"VALOR_IPI", 1},
               {"FRETE", 2},
               {"SEGURO", 1},
               {"OUTROS", 0.3},
               {"DESCONTO", 0.5}});
    Totais(cod);
    Assina(cod);
    fn::TVizeNFe lido;
    Le(cod, lido);
    const fn::TNFe& x = lido.NotasFiscais().Items(0).NFe();
    for (int k = 0; k < x.Det.Count(); ++k) {
        SCOPED_TRACE(k);
        test::ConfereColunasNota(dfe::ColunasItemNFe(),
                                 Linha("SELECT * FROM NFE_DETALHE WHERE FKNFE = :C AND ITEM = :I",
                                       {{"C", cod}, {"I", x.Det[k].Prod.nItem}}),
                                 x.Det[k]);
    }
    test::ConfereColunasNota(dfe::ColunasTotaisNFe(),
                             Linha("SELECT * FROM NFE_MASTER WHERE CODIGO = :C", {{"C", cod}}),
                             x.Total.ICMSTot);
    // the values the sale gives: its substitution and IPI are written back (hand-typed above)
    EXPECT_NEAR(x.Det[0].Imposto.ICMS.vICMSST, 2.36, 0.005);
    EXPECT_NEAR(x.Det[0].Imposto.IPI.vIPI, 1, 0.005);
}

namespace {

// prod's nFCI row, out of its table while held, then put back where it stands (after the
// item's order number).
struct TSemLinhaFCI {
    fn::TTabelaNFe<fn::TProd> linhas = fn::RetiraCamposProd("nFCI");
    ~TSemLinhaFCI() { fn::AcrescentaCamposProd(linhas, "nItemPed"); }
};

} // namespace

// A field a shop adds to its items, declared once as a row of the item table (a scratch
// column) and once as a row of prod's field table (the layout's nFCI, taken out and put back
// by the tables' seams alone). Without the field's row nothing carries the value past the
// model; with it, the XML writer and reader, the INI and the TXT take it, the signed note's
// write-back stores it and the SPED staging stages it.
TEST_F(ValoresAssinadosNFeTest, ColunaAcrescentadaSoComSuaLinhaVaiDaLinhaAoSped) {
    Exec("ALTER TABLE NFE_DETALHE ADD FCI_RASCUNHO VARCHAR(36)");
    Exec("ALTER TABLE SPED_C170 ADD FCI_RASCUNHO VARCHAR(36)");
    using D = fn::TDetCollectionItem;
    dfe::TColunaNota<D> fci = dfe::ColunaNota<D>(
        "FCI_RASCUNHO", [](auto& d) -> auto& { return d.Prod.nFCI; }, dfe::TParteColuna::Produto);
    fci.sped = "FCI_RASCUNHO";
    dfe::AcrescentaColunaItemNFe(fci);
    struct TRetira {
        ~TRetira() { dfe::RetiraColunaItemNFe("FCI_RASCUNHO"); }
    } retira;
    auto semLinha = std::make_optional<TSemLinhaFCI>();

    // an FCI number: eight, four, four, four and twelve hex digits (the layout's pattern)
    const QString numero = QStringLiteral("B01F70AF-10BF-4B1F-848C-65FF57F616FE");
    const int cod = Nota();
    Item(cod, {{"FCI_RASCUNHO", numero}});
    Totais(cod);

    // built: the item's row table puts it in the model, and without prod's row it stops there
    nfe::TServicoMontaNFe m(sessao);
    m.MontaNFe(comp, cod, op);
    fn::NotaFiscal& nota = comp.NotasFiscais().Items(0);
    EXPECT_EQ(nota.NFe().Det[0].Prod.nFCI, numero);
    // the INI keeps no line break inside a value: the observation's lines go on one
    fn::TInfAdic& adic = nota.NFe().InfAdic;
    adic.infCpl.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    const auto doIni = [this] {
        fn::TVizeNFe c;
        EXPECT_TRUE(c.NotasFiscais().LoadFromIni(comp.NotasFiscais().GerarIni()));
        return c.NotasFiscais().Count() == 1 ? c.NotasFiscais().Items(0).NFe().Det[0].Prod.nFCI : QString();
    };
    EXPECT_FALSE(nota.GerarXML().contains(numero));
    EXPECT_FALSE(nota.GerarTXT().contains(numero));
    EXPECT_FALSE(comp.NotasFiscais().GerarIni().contains(numero));
    EXPECT_EQ(doIni(), QString());

    // the row put back: written, and carried by the INI and the TXT
    semLinha.reset();
    EXPECT_EQ(montagem_teste::tag(nota.GerarXML(), "nFCI"), numero);
    EXPECT_TRUE(nota.GerarTXT().contains(numero));
    EXPECT_EQ(doIni(), numero);

    // signed and stored: the stored XML reads it back only with the row, the row holds it
    Assina(cod);
    {
        const TSemLinhaFCI sem;
        fn::TVizeNFe semLeitura;
        Le(cod, semLeitura);
        EXPECT_EQ(semLeitura.NotasFiscais().Items(0).NFe().Det[0].Prod.nFCI, QString());
    }
    fn::TVizeNFe lido;
    Le(cod, lido);
    fn::TNFe& assinada = lido.NotasFiscais().Items(0).NFe();
    EXPECT_EQ(assinada.Det[0].Prod.nFCI, numero);
    // the write-back takes the signed note's value, whatever the row held
    const QString outro = QStringLiteral("C12F70AF-10BF-4B1F-848C-65FF57F616FE");
    assinada.Det[0].Prod.nFCI = outro;
    {
        data::TTransactionGuard g(*conn);
        dfe::GravaValoresAssinadosNFe(*conn, cod, assinada);
        g.Commit();
    }
    EXPECT_EQ(Sql("SELECT FCI_RASCUNHO FROM NFE_DETALHE WHERE FKNFE = :C", {{"C", cod}}).toString(), outro);

    // the month's staging of the authorised note's item
    Exec("UPDATE NFE_MASTER SET SITUACAO = '2' WHERE CODIGO = :C", {{"C", cod}});
    Exec("UPDATE OR INSERT INTO CFOP (CODIGO, DESCRICAO, TIPO) VALUES ('5102', 'VENDA', 'S') MATCHING "
         "(CODIGO)");
    reports::TEstagioSped estagio(sessao, 1, QDate(2000, 1, 1), QDate(2099, 12, 31), {});
    estagio.SaidaNFe();
    EXPECT_EQ(Sql("SELECT FCI_RASCUNHO FROM SPED_C170").toString(), outro);
}

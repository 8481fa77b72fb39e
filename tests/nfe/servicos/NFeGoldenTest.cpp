// The NF-e XML of fixed stored notes, byte for byte against committed references (signed and
// checked by MontaEAssina; the signature taken out, the test certificate being made each run).
#include "MontagemFixture.h"
#include "fiscal/nfe/RegrasNegocios.h"
#include "support/Golden.h"

using namespace qelt;

namespace {

class NFeGoldenTest : public MontaNFeFixture {
protected:
    // The authority's business rules the local table holds, over the note just built: none may
    // fire but 694 (the consumer's partition, whose reading the manual leaves open).
    QStringList RegrasQueDisparam() {
        fn::TContextoRegras ctx;
        ctx.UFCodigo = 15;
        ctx.Ambiente = fiscal::taHomologacao;
        ctx.Agora = op.Agora;
        QStringList r;
        for (const QString& l : fn::RegrasQueDisparam(Doc(), ctx))
            if (!l.startsWith(QLatin1String("694-"))) r << l;
        return r;
    }
};

} // namespace

TEST_F(NFeGoldenTest, RegimeNormalComSubstituicaoPartilhaEIpi) {
    // the shop's data as a real one holds it: PA's IE with its check digit (mod 11 of 1512345 6
    // over weights 9..2: 126, remainder 5, digit 6), a code that is no sequence, a GLP mix of 100%
    Exec("UPDATE EMPRESA SET IE = '15.123.456-6'");
    Exec("UPDATE PRODUTO SET GLP = 60, GNN = 25, GNI = 15 WHERE CODIGO = 1");
    // a consumer without IE in SP, whose internal rate the table holds: the sale shares its ICMS
    Exec("UPDATE PESSOA SET ISENTO = '2', IE = '' WHERE CODIGO = 10");
    Exec("UPDATE TABELA_ICMS SET SP = 18 WHERE ORIGEM = 'SP'");
    Exec("UPDATE PRODUTO SET ORIGEM = 2, REDUCAO_BASE = 10 WHERE CODIGO = 2");
    const int cod = Nota({{"CONSUMIDOR_FINAL", "S"}, {"NPEDIDO", "PED-9"}, {"CNF", "48213906"}});
    Item(cod, {{"CST", "000"}, {"DESCONTO", 0.5}, {"OUTROS", 0.25}, {"COD_BARRA", "7891000315507"}});
    Item(cod, {{"CST", "010"},
               {"QTD", 3},
               {"PRECO", 4.333},
               {"BASE_ICMS_ST", 14},
               {"ALIQ_ICMS_ST", 18},
               {"VALOR_ICMS_ST", 0.72},
               {"PMVAST", 40},
               {"PREDBCST", 5},
               {"VALOR_FCP_ST", 2.5},
               {"CST_PIS", "50"},
               {"CST_COFINS", "50"},
               {"BASE_PIS_ICMS", 13},
               {"ALIQ_PIS_ICMS", 0.65},
               {"VALOR_PIS_ICMS", 0.08},
               {"NPEDIDO", "3"}});
    Item(cod, {{"ID_PRODUTO", 2},
               {"DESCRICAO", "ACUCAR"},
               {"CST", "220"},
               {"CST_IPI", "50"},
               {"ALIQ_IPI", 10},
               {"BASE_IPI", 10},
               {"VALOR_IPI", 1},
               {"VBCUFDEST", 10},
               {"PFCPUFDEST", 2},
               {"PICMSUFDEST", 18},
               {"PICMSINTER", 7},
               {"PICMSINTERPART", 100},
               {"VFCPUFDEST", 0.2},
               {"VICMSUFDEST", 1.1},
               {"VICMSDESON", 0.5},
               {"MOTDESICMS", 8},
               {"CST_PIS", "99"},
               {"CST_COFINS", "07"}});
    Item(cod, {{"CST", "041"}, {"ALIQ_ICMS", 0}, {"FRETE", 1.5}, {"SEGURO", 0.3}});
    Item(cod, {{"CST", "060"}, {"ALIQ_ICMS", 0}, {"INFO_ADICIONAIS", "LOTE 7"}});
    Item(cod, {{"CST", "090"}, {"CST_PIS", "49"}, {"CST_COFINS", "49"}});
    Item(cod, {{"CFOP", "5656"},
               {"COD_PROD_ANP_COMB", "210203001"},
               {"DESC_ANP_COMB", "GLP"},
               {"UF_CON_COMB", "PA"},
               {"UNIDADE", "KG"},
               {"CST", "040"},
               {"ALIQ_ICMS", 0}});
    // the header carries what its items were given, as the spread leaves it: 0,25 of other costs
    // and 0,30 of insurance (the 1,50 of freight the items' sum gives it)
    Totais(cod, {{"OUTROS", 0.25}, {"SEGURO", 0.3}, {"TOTAL", 78.27}});
    // Why the reference holds what it holds (checked by hand against the authority's rules):
    // - dhEmi carries the emission clock, 10:16 at PA's -03:00, like dhSaiEnt;
    // - a PA shop selling to SP (idDest 2) writes 6xxx CFOPs: 6108 for a consumer who is no
    //   contributor (was 6102, rejection 327's family), and 6656 for the fuel item;
    // - every item of the ST products carries the products' CEST 0300100 (rejection 806);
    // - a consumer without IE (indIEDest 9, indFinal 1) in another state: the taxed items 00, 10
    //   and 90 go at the table's PA→SP 12% (1,20 each) with ICMSUFDest (base 10, SP's 18%, FCP 2%:
    //   0,20; 10 × (18 − 12)% = 0,60); the 20 item is of origin 2, imported: 4% between states,
    //   not its stored 7% (rejections 663, 697, 693), so pICMSInter 4,00, its own ICMS 0,40 (was
    //   0,70) and vICMSUFDest 10 × (18 − 4)% = 1,40 (was 1,10); the 40, 41 and 60 items carry no
    //   base and no rate;
    // - ICMSTot sums the groups written: vBC 40,00 (00, 10, 20, 90), vICMS 4,00 (1,20 × 3 + 0,40,
    //   was 4,30), vICMSDeson 0,50 (the 20 item), vFCPUFDest 0,80 and vICMSUFDest 3,20 (0,60 × 3 +
    //   1,40, was 2,90);
    // - vDesc 0,50 is the items' discounts (was the header's 0,00: rejection 537); vSeg 0,30 and
    //   vOutro 0,25 the items' too; vNF 78,27 = 73,00 − 0,50 + 1,50 + 0,30 + 0,25 + 0,72 of ST +
    //   2,50 of FCP-ST + 1,00 of IPI − 0,50 of relief (was 78,22 with no discount and no 0,55);
    // - the 10 item keeps the price paid, 4,333 (was 4,3333333333 from a reconciliation that
    //   3 × 4,333 rounded to 13,00 never needed);
    // - infCpl says "Municipais" (was "Nunicipais");
    // - the note's 1,50 freight makes it the issuer's hire: modFrete 0, not 9 "sem frete";
    // - the stored "MARCA" is the form's caption, not a brand: no marca element;
    // - changed: the GLP item goes in KG with its register's mix, 60 + 25 + 15 = 100% (rejections
    //   854, 855: the mix was never written), the IE 151234566 and cNF 48213906 (209, 897).
    EXPECT_GOLDEN(test::XmlParaComparar(MontaEAssina(cod)),
                  QStringLiteral("nfe/servicos/golden/nfe_normal.xml"));
    EXPECT_EQ(RegrasQueDisparam().join(u'\n').toStdString(), "");
    // the older form: the customer state's ST rate. Changed: it writes the item's FCP-ST (base
    // 14,00, 2%, 2,50) and vFCPST 2,50 as the main form does, where it left them out and kept
    // the 2,50 in vNF 78,27 against groups adding up to 75,77 (rejection 610)
    EXPECT_GOLDEN(test::XmlParaComparar(MontaEAssina(cod, nfe::TFormaNFe::Antiga)),
                  QStringLiteral("nfe/servicos/golden/nfe_normal_antiga.xml"));
    EXPECT_EQ(RegrasQueDisparam().join(u'\n').toStdString(), "");
}

TEST_F(NFeGoldenTest, SimplesNacionalDeCadaCsosn) {
    Exec(
        "UPDATE EMPRESA SET CRT = 1, ALIQUOTA_SIMPLES = 4, ALIQ_CREDITO_SN = 2.56, IE = '15.123.456-6' WHERE "
        "CODIGO = 1");
    const int cod = Nota({{"CNF", "48213906"}});
    Item(cod, {{"CSOSN", "101"}, {"CST", "000"}});
    Item(cod, {{"CSOSN", "102"}, {"ALIQ_ICMS", 0}, {"BASE_ICMS", 0}, {"VALOR_ICMS", 0}});
    Item(cod, {{"CSOSN", "202"},
               {"CST", "060"},
               {"BASE_ICMS_ST", 14},
               {"ALIQ_ICMS_ST", 18},
               {"VALOR_ICMS_ST", 0.72}});
    Item(cod, {{"CSOSN", "500"}, {"ALIQ_ICMS", 0}, {"BASE_ICMS", 0}, {"VALOR_ICMS", 0}});
    Item(cod, {{"CSOSN", "900"}, {"QTD", 2}, {"PRECO", 7.5}, {"DESCONTO", 1}});
    Totais(cod);
    // dhEmi at the emission clock; 6102 to the SP contributor; ICMSTot's vBC 10,00 and vICMS 1,80
    // are the 900 item's own ICMS (the other CSOSN groups carry none), vBCST 14,00 and vST 0,72
    // the 202 item's; "MARCA" is a caption, not a value. Changed: every item carries the product's
    // CEST 0300100 (the 202 and 500 items are under ST: rejection 806); vDesc 1,00 is the 900
    // item's discount (was 0,00: rejection 537), so vNF and vPag 54,72 (was 55,72) and the
    // approximate taxes 4% of it, 2,19 (was 2,23). Changed: the 101 item grants the buyer the
    // bracket's 2,56% of its 10,00, 0,256 = 0,26 (was 0,0000 and 0,00), and infCpl opens with the
    // sentence of LC 123/2006 art. 23 naming both (the writer drops the accents). Each item carries
    // its 4% share, 0,40 of 10,00, 0,43 of the 202 item's 10,72 with its ST, 0,56 of the 900's
    // 14,00, adding up to the total's 2,19 (the items carried none: rejection 685); the IE of PA
    // with its check digit and a code that is no sequence (rejections 209, 897).
    EXPECT_GOLDEN(test::XmlParaComparar(MontaEAssina(cod)),
                  QStringLiteral("nfe/servicos/golden/nfe_simples.xml"));
    EXPECT_EQ(RegrasQueDisparam().join(u'\n').toStdString(), "");
}

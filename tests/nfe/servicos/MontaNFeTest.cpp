// The NF-e builder over a table of stored notes: each one built from the database, signed
// with a self-made certificate, valid under the official schema and verified by xmlsec1.
#include "MontagemFixture.h"

using namespace qelt;

class MontaNFeTest : public MontaNFeFixture {};

namespace {

const QString kChaveRef = QStringLiteral("15260511222333000181550010000000991000000990");

} // namespace

TEST_F(MontaNFeTest, FinalidadesReferenciasEPagamento) {
    struct Caso {
        const char* finalidade;
        int cfop;
        fn::TpcnFinalidadeNFe fin;
        bool referencia;
        fn::TpcnFormaPagamento tPag;
        double vPag;
    };
    // 4 and 5 go as normal, with their references and no payment; the adjustment (2) too names the
    // note it adjusts and moves no money; a normal note names the note it refers to as well
    const Caso casos[] = {{"0", 5102, fn::fnNormal, true, fn::fpDinheiro, 21.0},
                          {"1", 5102, fn::fnComplementar, true, fn::fpDinheiro, 21.0},
                          {"2", 5102, fn::fnAjuste, true, fn::fpSemPagamento, 0.0},
                          {"3", 5202, fn::fnDevolucao, true, fn::fpSemPagamento, 0.0},
                          {"4", 5102, fn::fnNormal, true, fn::fpSemPagamento, 0.0},
                          {"5", 5102, fn::fnNormal, true, fn::fpSemPagamento, 0.0},
                          {"0", 5929, fn::fnNormal, true, fn::fpDinheiro, 21.0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.finalidade) + "/" + std::to_string(c.cfop));
        const int cod = Nota({{"FINALIDADE", c.finalidade}, {"CFOP", c.cfop}, {"SERIE", "3"}});
        Item(cod, {{"QTD", 2}, {"PRECO", 10.5}, {"BASE_ICMS", 21}, {"VALOR_ICMS", 3.78}, {"CFOP", "6102"}});
        Exec("INSERT INTO NFE_REFERENCIA (CODIGO, FK_NFE, REFERENCIA) VALUES (:C, :C, :R)",
             {{"C", cod}, {"R", kChaveRef}});
        Totais(cod);
        const QString xml = MontaEAssina(cod);
        EXPECT_EQ(Doc().Ide.finNFe, c.fin);
        EXPECT_EQ(Doc().Ide.NFref.Count(), c.referencia ? 1 : 0);
        EXPECT_EQ(Doc().pag.Count(), 1);
        EXPECT_EQ(Doc().pag[0].tPag, c.tPag);
        EXPECT_DOUBLE_EQ(Doc().pag[0].vPag, c.vPag); // the note's TOTAL, not 0
        // the note's own series, not the company's
        EXPECT_EQ(Doc().Ide.serie, 3);
        const QString natureza = c.cfop == 5202 ? QStringLiteral("DEVOLUCAO DE COMPRA PARA COMERCIALIZACAO")
                                                : QString::number(c.cfop);
        EXPECT_EQ(tag(xml, "natOp"), natureza); // whole: the field takes 60
        EXPECT_EQ(Doc().Ide.idDest, fn::doInterestadual);
    }
    // the older form offers 0 to 3: "sem pagamento" only for 2 and 3; its references go out too
    const int antiga = Nota({{"FINALIDADE", "4"}});
    Item(antiga);
    Exec("INSERT INTO NFE_REFERENCIA (CODIGO, FK_NFE, REFERENCIA) VALUES (:C, :N, :R)",
         {{"C", 100 + antiga}, {"N", antiga}, {"R", kChaveRef}});
    Totais(antiga);
    MontaEAssina(antiga, nfe::TFormaNFe::Antiga);
    EXPECT_EQ(Doc().Ide.NFref.Count(), 1);
    EXPECT_EQ(Doc().pag[0].tPag, fn::fpDinheiro);
}

TEST_F(MontaNFeTest, GruposDeImpostoDosItens) {
    // ST with FCP-ST, IPI by rate, PIS/COFINS 50, relief, partition and a fuel item; the
    // recipient a non-contributor (no IE) in SP, whose internal rate the table holds
    Exec("UPDATE PESSOA SET ISENTO = '2', IE = '' WHERE CODIGO = 10");
    Exec("UPDATE TABELA_ICMS SET SP = 18 WHERE ORIGEM = 'SP'");
    const int cod = Nota({{"CONSUMIDOR_FINAL", "S"}});
    Item(cod, {{"CST", "010"},
               {"BASE_ICMS_ST", 14},
               {"ALIQ_ICMS_ST", 18},
               {"VALOR_ICMS_ST", 0.72},
               {"PMVAST", 40},
               {"VALOR_FCP_ST", 2.5},
               {"CST_PIS", "50"},
               {"CST_COFINS", "50"},
               {"BASE_PIS_ICMS", 10},
               {"ALIQ_PIS_ICMS", 0.65},
               {"VALOR_PIS_ICMS", 0.07}});
    Item(cod, {{"ID_PRODUTO", 2},
               {"DESCRICAO", "ACUCAR"},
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
               {"VICMSUFREMET", 0},
               {"VICMSDESON", 0.5},
               {"MOTDESICMS", 8},
               {"CST", "020"},
               {"CST_PIS", "99"},
               {"CST_COFINS", "07"}});
    Item(cod, {{"CFOP", "5656"},
               {"COD_PROD_ANP_COMB", "210203001"},
               {"DESC_ANP_COMB", "GLP"},
               {"UF_CON_COMB", "PA"},
               {"CST", "041"},
               {"ALIQ_ICMS", 0},
               {"INFO_ADICIONAIS", "  LOTE 7 "}});
    Totais(cod);
    const QString xml = MontaEAssina(cod);
    const fn::TICMS& st = Doc().Det[0].Imposto.ICMS;
    EXPECT_EQ(st.CST, fiscal::cst10);
    EXPECT_DOUBLE_EQ(st.vFCPST, 2.5);
    EXPECT_DOUBLE_EQ(st.vBCFCPST, 14); // the ST base
    EXPECT_DOUBLE_EQ(st.pFCPST, 2);    // the product's FCP rate
    EXPECT_EQ(Doc().Det[0].Imposto.PIS.CST, fiscal::pis50);
    EXPECT_EQ(Doc().Det[0].Imposto.COFINS.CST, fiscal::cof50);
    const fn::TImposto& ipi = Doc().Det[1].Imposto;
    EXPECT_EQ(ipi.IPI.CST, fn::ipi50);
    EXPECT_DOUBLE_EQ(ipi.IPI.pIPI, 10);
    EXPECT_DOUBLE_EQ(ipi.IPI.qUnid, 0);
    EXPECT_TRUE(xml.contains("<pIPI>10.0000</pIPI>"));
    EXPECT_EQ(ipi.ICMS.motDesICMS, fn::mdiOutros);
    EXPECT_DOUBLE_EQ(ipi.ICMSUFDest.vBCFCPUFDest, 10);
    EXPECT_EQ(ipi.PIS.CST, fiscal::pis99);
    EXPECT_EQ(ipi.COFINS.CST, fiscal::cof07);
    EXPECT_EQ(Doc().Det[2].Prod.comb.cProdANP, 210203001);
    EXPECT_EQ(Doc().Det[2].infAdProd, "  LOTE 7 ");
    // the stored partition of item 2 and the one the CST 10 item gets at the table's PA→SP 12%:
    // 10 × 2% FCP each
    EXPECT_DOUBLE_EQ(Doc().Det[0].Imposto.ICMS.pICMS, 12);
    EXPECT_DOUBLE_EQ(Doc().Det[0].Imposto.ICMSUFDest.vICMSUFDest, 0.6);
    EXPECT_DOUBLE_EQ(Doc().Total.ICMSTot.vFCPUFDest, 0.4);
    EXPECT_DOUBLE_EQ(Doc().Total.ICMSTot.vFCPST, 2.5);
    EXPECT_EQ(Doc().Dest.indIEDest, fiscal::inNaoContribuinte);
    EXPECT_EQ(tag(xml, "indFinal"), "1");
}

TEST_F(MontaNFeTest, SimplesNacionalCsosn202ZeraOIcmsProprio) {
    Exec("UPDATE EMPRESA SET CRT = 1, ALIQUOTA_SIMPLES = 4 WHERE CODIGO = 1");
    const int cod = Nota();
    Item(cod, {{"CST", "060"},
               {"CSOSN", "202"},
               {"BASE_ICMS_ST", 14},
               {"ALIQ_ICMS_ST", 18},
               {"VALOR_ICMS_ST", 0.72}});
    Item(cod, {{"CSOSN", "102"}, {"ALIQ_ICMS", 0}, {"BASE_ICMS", 0}, {"VALOR_ICMS", 0}});
    Totais(cod);
    const QString xml = MontaEAssina(cod);
    EXPECT_EQ(Doc().Det[0].Imposto.ICMS.CSOSN, fiscal::csosn202);
    EXPECT_DOUBLE_EQ(Doc().Det[0].Imposto.ICMS.vICMS, 0);
    EXPECT_DOUBLE_EQ(Doc().Total.ICMSTot.vICMS, 0);
    EXPECT_DOUBLE_EQ(Doc().Total.ICMSTot.vBC, 0);
    EXPECT_TRUE(xml.contains("<ICMSSN202>"));
    // the approximate taxes: TOTAL × 4 / 100 (not × 4), in the total and the text
    const double total = Sql("SELECT TOTAL FROM NFE_MASTER WHERE CODIGO = :C", {{"C", cod}}).toDouble();
    ASSERT_DOUBLE_EQ(total, 20.72);
    EXPECT_DOUBLE_EQ(Doc().Total.ICMSTot.vTotTrib, 0.83);
    EXPECT_TRUE(Doc().InfAdic.infCpl.startsWith("Fonte IBPT - Valor Aprox.Tributos: R$0,83\r\nOBS\r\n"))
        << Doc().InfAdic.infCpl.toStdString();
}

TEST_F(MontaNFeTest, CartaoParcelasTransportadoraAutorizadosEResponsavel) {
    // "Informar GTIN" off: a registered GTIN goes out all the same
    Exec("UPDATE EMPRESA SET RESPONSAVEL_TECNICO = 'S', INFORMAR_GTIN = 'N' WHERE CODIGO = 1");
    Exec("UPDATE VENDAS_PARAMETROS SET UF = 'BA' WHERE EMPRESA = 1");
    Exec("INSERT INTO RESPONSAVEL_TECNICO (CODIGO, CNPJ, NOME, EMAIL, TELEFONE, CSRT) VALUES (1, "
         "'12.345.678/0001-95', 'SUPORTE', 'suporte@exemplo.com.br', '(91) 98888-7777', '')");
    const int cod = Nota({{"TPPAG", 2},
                          {"TPINTEGRA", 1},
                          {"TPBANDEIRA", 9},
                          {"CNPJ_CARTAO", "01027058000191"},
                          {"NUMERO_AUTORIZACAO", "AUT123"},
                          {"INDPAG", 1},
                          {"ID_TRANSPORTADOR", 4},
                          {"TIPO_FRETE", "0"},
                          {"PLACA", "ABC1D23"},
                          {"UFPLACA", "PA"}});
    Item(cod, {{"COD_BARRA", "7891000315507"}});
    Item(cod, {{"COD_BARRA", "7770000000050"}}); // the program's own code, no GTIN
    Item(cod, {{"COD_BARRA", "7891000315508"}}); // wrong check digit
    for (int p = 1; p <= 2; ++p)
        Exec("INSERT INTO NFE_FATURA (CODIGO, FKNFE, NUMERO, DATA_VENCIMENTO, VALOR) VALUES (:C, :N, :P, :D, "
             "15)",
             {{"C", cod * 10 + p},
              {"N", cod},
              {"P", QString("%1/2").arg(p)},
              {"D", QDate(2026, 6, 10).addMonths(p - 1)}});
    Exec("INSERT INTO NFE_AUTXML (CODIGO, FKNFE, CNPJ) VALUES (1, :N, '98.765.432/0001-98')", {{"N", cod}});
    Totais(cod);
    const QString xml = MontaEAssina(cod);
    const fn::TpagCollectionItem& pag = Doc().pag[0];
    EXPECT_EQ(pag.tPag, fn::fpCartaoCredito);
    EXPECT_EQ(pag.tpIntegra, fiscal::tiPagNaoIntegrado);
    EXPECT_EQ(pag.tBand, fn::bcOutros);
    EXPECT_EQ(pag.cAut, "AUT123");
    EXPECT_DOUBLE_EQ(pag.vPag, 30);
    EXPECT_EQ(Doc().Cobr.Dup.Count(), 2);
    EXPECT_EQ(Doc().Cobr.Fat.nFat, QString::number(500 + cod));
    EXPECT_EQ(Doc().Transp.Transporta.xNome, "FRETES");
    EXPECT_EQ(Doc().Transp.Transporta.IE, "151112223");
    EXPECT_TRUE(Doc().InfAdic.infCpl.endsWith("\r\n Placa Veículo:ABC1D23-PA"));
    ASSERT_EQ(Doc().autXML.Count(), 2); // Bahia's fixed party first
    EXPECT_EQ(Doc().autXML[0].CNPJCPF, "13937073000156");
    EXPECT_EQ(Doc().autXML[1].CNPJCPF, "98765432000198");
    EXPECT_EQ(Doc().infRespTec.CNPJ, "12345678000195");
    EXPECT_EQ(Doc().infRespTec.fone, "91988887777");
    EXPECT_EQ(Doc().Det[0].Prod.cEAN, "7891000315507");
    EXPECT_EQ(Doc().Det[0].Prod.cEANTrib, "7891000315507");
    EXPECT_EQ(Doc().Det[1].Prod.cEAN, "SEM GTIN");
    EXPECT_EQ(Doc().Det[2].Prod.cEAN, "SEM GTIN");
    EXPECT_EQ(tag(xml, "modFrete"), "0");

    // the default carrier and a plate of six leave both out; a cash note has no billing
    const int outra = Nota({{"PLACA", "ABC123"}});
    Item(outra);
    Totais(outra);
    MontaEAssina(outra);
    EXPECT_TRUE(Doc().Transp.Transporta.xNome.isEmpty());
    EXPECT_FALSE(Doc().InfAdic.infCpl.contains("Placa"));
    EXPECT_EQ(Doc().Cobr.Dup.Count(), 0);
    EXPECT_EQ(Doc().InfAdic.infCpl, "Fonte IBPT - Valor Aprox.Tributos: Municipais R$0,00 Estaduais R$0,00 "
                                    "Federais R$0,00 Outros R$0,00\r\nOBS\r\n");
}

TEST_F(MontaNFeTest, SomaDosItensConciliadaNoPrimeiroMaior) {
    // 3 × 0.337 = 1.011 per item, stored as 1.01: each line goes at its cent, the price paid kept,
    // and the lines add up to the subtotal of 3.03 with nothing to reconcile
    const int cod = Nota();
    for (int i = 0; i < 3; ++i)
        Item(cod, {{"QTD", 3}, {"PRECO", 0.337}, {"ALIQ_ICMS", 0}, {"BASE_ICMS", 0}, {"VALOR_ICMS", 0}});
    Totais(cod);
    ASSERT_DOUBLE_EQ(Sql("SELECT SUBTOTAL FROM NFE_MASTER WHERE CODIGO = :C", {{"C", cod}}).toDouble(), 3.03);
    const QString xml = MontaEAssina(cod);
    EXPECT_DOUBLE_EQ(Doc().Det[0].Prod.vProd, 1.01);
    EXPECT_NEAR(Doc().Det[0].Prod.vUnCom, 0.337, 1e-9);
    EXPECT_NEAR(Doc().Det[1].Prod.vUnCom, 0.337, 1e-9);
    double soma = 0;
    for (int i = 0; i < Doc().Det.Count(); ++i)
        soma += Doc().Det[i].Prod.vProd;
    EXPECT_NEAR(soma, 3.03, 1e-9);
    EXPECT_EQ(tag(xml, "vProd"), "1.01");

    // one cent over on the second, larger item: it loses the cent; the first is left alone
    const int outra = Nota();
    Item(outra, {{"QTD", 1}, {"PRECO", 5}});
    Item(outra, {{"QTD", 1}, {"PRECO", 20}});
    Item(outra, {{"QTD", 1}, {"PRECO", 20}});
    Totais(outra, {{"SUBTOTAL", 44.99}, {"TOTAL", 44.99}});
    MontaEAssina(outra);
    EXPECT_DOUBLE_EQ(Doc().Det[0].Prod.vProd, 5);
    EXPECT_DOUBLE_EQ(Doc().Det[1].Prod.vProd, 19.99);
    EXPECT_DOUBLE_EQ(Doc().Det[2].Prod.vProd, 20);
    // the reconciled price to the ten places the layout takes
    EXPECT_DOUBLE_EQ(Doc().Det[1].Prod.vUnCom, 19.99);
}

TEST_F(MontaNFeTest, ContingenciaNaChaveEErrosNomeiamOCampo) {
    Exec("UPDATE VENDAS_PARAMETROS SET FORMAEMISSAO = 5 WHERE EMPRESA = 1");
    const int cod = Nota({{"MOTIVO_CONTIGENCIA", "SERVICO DA SEFAZ FORA DO AR HA HORAS"}});
    Item(cod);
    Totais(cod);
    const QString xml = MontaEAssina(cod);
    EXPECT_EQ(tag(xml, "tpEmis"), "6");
    EXPECT_EQ(tag(xml, "xJust"), "SERVICO DA SEFAZ FORA DO AR HA HORAS");

    nfe::TServicoMontaNFe m(sessao);
    Exec("UPDATE PESSOA SET CEP = '--' WHERE CODIGO = 10");
    try {
        m.MontaNFe(comp, cod, op);
        ADD_FAILURE() << "a recipient's CEP without digits was built";
    } catch (const nfe::ENFe& e) {
        EXPECT_TRUE(e.Message().startsWith("CEP do destinatário")) << e.Message().toStdString();
    }
    EXPECT_EQ(comp.NotasFiscais().Count(), 0); // nothing left to sign or send
    Exec("UPDATE PESSOA SET CEP = '01310100' WHERE CODIGO = 10");

    // a sum that needs adjusting on an item of quantity 0
    const int zero = Nota();
    Item(zero, {{"QTD", 0}, {"PRECO", 10}, {"TOTAL", 0}});
    Totais(zero, {{"SUBTOTAL", 5}, {"TOTAL", 5}});
    try {
        m.MontaNFe(comp, zero, op);
        ADD_FAILURE() << "a zero quantity was adjusted";
    } catch (const nfe::ENFe& e) {
        EXPECT_TRUE(e.Message().startsWith("Quantidade zero no item 1")) << e.Message().toStdString();
    }
}

TEST_F(MontaNFeTest, FormaAntigaSubstituicaoRetidaPresencialEOrigem) {
    Exec("UPDATE TABELA_ICMS SET SP = 18 WHERE ORIGEM = 'SP'");
    Exec("UPDATE PRODUTO SET ORIGEM = 7, REDUCAO_BASE = 10 WHERE CODIGO = 1");
    Exec("UPDATE PRODUTO SET ORIGEM = 8 WHERE CODIGO = 2");
    const int cod = Nota();
    Item(cod, {{"CST", "010"},
               {"BASE_ICMS_ST", 14},
               {"VALOR_ICMS_ST", 0.72},
               {"VALOR_FCP_ST", 2.5},
               {"ALIQ_ICMS_ST", 12},
               {"PMVAST", 30}});
    Item(cod, {{"ID_PRODUTO", 2}, {"DESCRICAO", "ACUCAR"}, {"CST", "060"}, {"ALIQ_ICMS", 0}});
    Exec("INSERT INTO NFE_AUTXML (CODIGO, FKNFE, CNPJ) VALUES (1, :N, '98765432000198')", {{"N", cod}});
    Totais(cod);
    op.VendaPresencial = true;
    MontaEAssina(cod, nfe::TFormaNFe::Antiga);
    const fn::TICMS& st = Doc().Det[0].Imposto.ICMS;
    EXPECT_DOUBLE_EQ(st.pMVAST, 30);  // the margin its base was computed with, as stored
    EXPECT_DOUBLE_EQ(st.pICMSST, 18); // the recipient state's internal rate
    // the older form fills the retained pair too, but a CST 10 group carries none of it
    EXPECT_DOUBLE_EQ(st.vBCSTRet, 0);
    EXPECT_DOUBLE_EQ(st.vICMSSTRet, 0);
    EXPECT_DOUBLE_EQ(st.pST, 0);
    EXPECT_DOUBLE_EQ(st.pRedBC, 0);
    // its FCP-ST as stored, in the group and the total, as the note's total counts it
    EXPECT_DOUBLE_EQ(st.vFCPST, 2.5);
    EXPECT_EQ(st.orig, fiscal::oeEstrangeiraAdquiridaBrasilSemSimilar);                        // ORIGEM 7
    EXPECT_EQ(Doc().Det[1].Imposto.ICMS.orig, fiscal::oeNacionalConteudoImportacaoSuperior70); // 8
    EXPECT_EQ(Doc().Det[1].Imposto.ICMS.CST, fiscal::cst60);
    EXPECT_EQ(Doc().Ide.idDest, fn::doInterna); // the presential sale
    EXPECT_EQ(Doc().autXML.Count(), 0);
    EXPECT_DOUBLE_EQ(Doc().Total.ICMSTot.vFCPST, 2.5);

    // the main form copies the typed ST and the product's base reduction
    op.VendaPresencial = false;
    MontaEAssina(cod);
    EXPECT_DOUBLE_EQ(Doc().Det[0].Imposto.ICMS.pMVAST, 30);
    EXPECT_DOUBLE_EQ(Doc().Det[0].Imposto.ICMS.pICMSST, 12);
    EXPECT_DOUBLE_EQ(Doc().Det[0].Imposto.ICMS.pRedBC, 10);
    EXPECT_EQ(Doc().autXML.Count(), 1);
    EXPECT_EQ(Doc().Ide.idDest, fn::doInterestadual);
}

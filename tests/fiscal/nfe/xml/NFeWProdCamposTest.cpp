// The item's product and its sub-groups through their tables: every group filled, written
// in each layout, read back and written again to the same bytes; the fields each layout
// names differently; the alerts under the field they speak of.
#include "NotaTeste.h"

#include "fiscal/nfe/xml/NFeR.h"
#include "fiscal/nfe/xml/NFeW.h"

#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

namespace {

// Midnight, for fields that go into the XML as a date alone, such as dVal with 2027-01-05.
QDateTime DiaProdCampos(int ano, int mes, int dia) {
    return QDateTime(QDate(ano, mes, dia), QTime(0, 0));
}

// Puts import, export, lot, vehicle, weapon and fuel data on the same item, so one product shows
// which elements a layout writes and which it leaves out. Medicine is not filled here; the layout
// test adds it. The lists grow through New(), so a second call on the same product would double
// their entries.
void PreencherProdCampos(TProd& p) {
    // The dots do not reach the XML: this is written as 0100100.
    p.CEST = QStringLiteral("01.001.00");
    p.indEscala = ieNaoRelevante;
    p.CNPJFab = QStringLiteral("11222333000181");
    p.cBenef = QStringLiteral("SP123456");
    p.xPed = QStringLiteral("PED1");
    p.nItemPed = QStringLiteral("12");
    p.nFCI = QStringLiteral("B01F70AF-10BF-4B1F-848C-65FF57F616FE");
    p.nRECOPI = QStringLiteral("20260101000000000001");
    p.NVE.New()->NVE = QStringLiteral("AA0001");
    auto& cred = *p.CredPresumido.New();
    cred.cCredPresumido = QStringLiteral("SP000001");
    cred.pCredPresumido = 1.5;
    cred.vCredPresumido = 2.25;
    auto& di = *p.DI.New();
    di.nDi = QStringLiteral("DI1");
    di.dDi = DiaProdCampos(2026, 2, 1);
    di.xLocDesemb = QStringLiteral("SANTOS");
    di.UFDesemb = QStringLiteral("SP");
    di.dDesemb = DiaProdCampos(2026, 2, 3);
    di.tpViaTransp = tvRodoviaria;
    // Not zero, so it is written although the goods come by road: layout 3.10 shows 12.50 right
    // after tpViaTransp 7.
    di.vAFRMM = 12.5;
    di.tpIntermedio = tiContaOrdem;
    di.CNPJ = QStringLiteral("11222333000181");
    di.UFTerceiro = QStringLiteral("RJ");
    di.cExportador = QStringLiteral("EXP");
    auto& adi = *di.adi.New();
    adi.nAdicao = 1;
    adi.nSeqAdi = 2;
    adi.cFabricante = QStringLiteral("FAB");
    adi.vDescDI = 1.5;
    auto& ex = *p.detExport.New();
    ex.nRE = QStringLiteral("123456789012");
    ex.chNFe = QString(44, u'1');
    ex.qExport = 1.5;
    // In 4.00 the lot number comes from this group, as L1, and not from the medicine.
    auto& r = *p.rastro.New();
    r.nLote = QStringLiteral("L1");
    r.qLote = 2;
    r.dFab = DiaProdCampos(2026, 1, 5);
    r.dVal = DiaProdCampos(2027, 1, 5);
    r.cAgreg = QStringLiteral("AG");
    TveicProd& v = p.veicProd;
    v.tpOP = toVendaDireta;
    v.chassi = QStringLiteral("9BWZZZ377VT004251");
    v.cCor = QStringLiteral("1");
    v.xCor = QStringLiteral("PRATA");
    v.pot = QStringLiteral("100");
    // Written as CM3 in layout 1.10 and as cilin in 2.00. CMT further down changes name in the
    // same way, from CMKG to CMT, and keeps its leading zeros because it is text.
    v.Cilin = QStringLiteral("1600");
    v.pesoL = QStringLiteral("1000");
    v.pesoB = QStringLiteral("1200");
    v.nSerie = QStringLiteral("S1");
    v.tpComb = QStringLiteral("16");
    v.nMotor = QStringLiteral("M1");
    v.CMT = QStringLiteral("000001500");
    v.dist = QStringLiteral("2500");
    v.anoMod = 2026;
    v.anoFab = 2025;
    v.tpPint = QStringLiteral("M");
    v.tpVeic = 6;
    v.espVeic = 1;
    v.VIN = QStringLiteral("N");
    v.condVeic = cvInacabado;
    v.cMod = QStringLiteral("123456");
    v.cCorDENATRAN = QStringLiteral("10");
    v.lota = 5;
    v.tpRest = 0;
    auto& a = *p.arma.New();
    a.tpArma = taUsoRestrito;
    a.nSerie = QStringLiteral("A1");
    a.nCano = QStringLiteral("C1");
    a.descr = QStringLiteral("PISTOLA");
    TComb& c = p.comb;
    c.cProdANP = 210203001;
    c.descANP = QStringLiteral("GLP");
    // Filled together with pGLP, so the layout decides: 1.10 must show pMixGN, and 4.00 must show
    // pGLP without it.
    c.pMixGN = 1.5;
    c.pGLP = 60.5;
    c.pGNn = 39.5;
    c.vPart = 3.25;
    c.CODIF = QStringLiteral("CODIF1");
    c.qTemp = 10;
    c.UFcons = QStringLiteral("SP");
    c.CIDE.qBCProd = 10;
    c.CIDE.vAliqProd = 0.5;
    c.CIDE.vCIDE = 5;
    c.encerrante.nBico = 1;
    c.encerrante.nTanque = 2;
    c.encerrante.vEncIni = 100;
    c.encerrante.vEncFin = 110;
    c.pBio = 12;
    c.origComb.New()->cUFOrig = 35;
}

// Writes the note and returns the XML as a copy, which outlives the local writer. Neither the
// result of GerarXml nor the alerts are looked at, so a value that merely raises an alert does not
// fail the caller.
QString EscreverProdCampos(TNFe& nota) {
    TNFeW w(nota);
    w.GerarXml();
    return w.Gerador.ArquivoFormatoXML;
}

// Reads the XML into nota. The namespace attribute is cut out first by an exact text match,
// leading space included; xml is taken by value, so the caller's text keeps it. Arquivo has to be
// set before LerXml, which works on it.
void LerProdCampos(TNFe& nota, QString xml) {
    xml.remove(QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/nfe\""));
    TNFeR r(nota);
    r.Leitor.Arquivo = xml;
    r.LerXml();
}

// Returns the text from the first de through the next ate, both included, or an empty string when
// de is not found. ate must follow de. With ab<prod>x</prod>c the start is 2 and the closing tag
// is at 9, so the length is 9 + 7 - 2 = 14.
QString TrechoProdCampos(const QString& xml, const QString& de, const QString& ate) {
    const qsizetype i = xml.indexOf(de);
    return i < 0 ? QString() : xml.mid(i, xml.indexOf(ate, i) + ate.size() - i);
}

} // namespace

// Writes, reads and writes again in four layouts. Comparing the two texts finds a field that the
// reader loses or takes from the wrong tag. The tem and naoTem lists are needed besides, because a
// field the writer leaves out both times would still give equal texts.
TEST(NFeWProdCampos, CadaGrupoDoProdutoVoltaAosMesmosBytesEmCadaLayout) {
    struct {
        double versao;
        QStringList tem;
        QStringList naoTem;
    } casos[] = {
        {1.10,
         {"<CM3>1600</CM3>", "<CMKG>000001500</CMKG>", "<nLote>", "<pMixGN>1.5000</pMixGN>",
          "<CEST>0100100</CEST>"},
         {"<cilin>", "<indTot>", "<tpViaTransp>", "<cCorDENATRAN>", "<descANP>", "<rastro>",
          "<cProdANVISA>"}},
        {2.00,
         {"<cilin>1600</cilin>", "<CMT>000001500</CMT>", "<indTot>1</indTot>", "<lota>5</lota>",
          "<qLote>3.000</qLote>"},
         {"<CM3>", "<tpViaTransp>", "<gCred>", "<CNPJFab>"}},
        {3.10,
         {"<tpViaTransp>7</tpViaTransp><vAFRMM>12.50</vAFRMM><tpIntermedio>2</tpIntermedio><CNPJ>",
          "<UFTerceiro>RJ</UFTerceiro>"},
         {"<gCred>", "<descANP>", "<cProdANVISA>"}},
        {4.00,
         {"<NCM>21069090</NCM><NVE>AA0001</NVE><CEST>0100100</CEST><indEscala>N</indEscala>"
          "<CNPJFab>11222333000181</CNPJFab><cBenef>SP123456</cBenef><gCred>",
          "<pCredPresumido>1.5000</pCredPresumido>", "<descANP>GLP</descANP><pGLP>60.5000</pGLP>",
          "<rastro><nLote>L1</nLote>", "<cProdANVISA>1234567890123</cProdANVISA>",
          "<nRECOPI>20260101000000000001</nRECOPI></prod>"},
         {"<pMixGN>", "<nLote>ML</nLote>", "<dVal>2027-01-05</dVal><vPMC>"}},
    };
    for (const auto& caso : casos) {
        // A fresh note for each layout, because writing changes the note and the fill appends to
        // its lists.
        TNFe nota;
        qelt::test::PreencherNota(nota, 55);
        nota.infNFe.Versao = caso.versao;
        PreencherProdCampos(nota.Det[0].Prod);
        // Its lot data belongs to the older layouts: 2.00 writes qLote 3.000 from here, while 4.00
        // leaves ML out and writes cProdANVISA.
        auto& m = *nota.Det[0].Prod.med.New();
        m.cProdANVISA = QStringLiteral("1234567890123");
        m.nLote = QStringLiteral("ML");
        m.qLote = 3;
        m.dFab = DiaProdCampos(2026, 1, 5);
        m.dVal = DiaProdCampos(2027, 1, 5);
        m.vPMC = 9.9;
        const QString xml = EscreverProdCampos(nota);
        // The fragments are searched for in this element alone, so a tag of the same name
        // elsewhere in the note cannot satisfy or break a check.
        const QString prod = TrechoProdCampos(xml, QStringLiteral("<prod>"), QStringLiteral("</prod>"));
        for (const QString& t : caso.tem)
            EXPECT_TRUE(prod.contains(t)) << caso.versao << " " << t.toStdString() << "\n"
                                          << prod.toStdString();
        for (const QString& t : caso.naoTem)
            EXPECT_FALSE(prod.contains(t)) << caso.versao << " " << t.toStdString();

        TNFe lida;
        // The layout has to come back from the XML as well, since lida is written again below
        // without its Versao being set here.
        LerProdCampos(lida, xml);
        // Ends the test on a mismatch, because the checks below use Det[0] and need that item to
        // exist.
        ASSERT_EQ(lida.Det.Count(), nota.Det.Count()) << caso.versao;
        EXPECT_EQ(
            TrechoProdCampos(EscreverProdCampos(lida), QStringLiteral("<prod>"), QStringLiteral("</prod>")),
            prod)
            << caso.versao;
        // before 2.00 the vehicle had no DENATRAN colour, capacity or restriction
        if (caso.versao >= 2.00)
            EXPECT_EQ(lida.Det[0].Prod.veicProd, nota.Det[0].Prod.veicProd) << caso.versao;
        // Unlike the vehicle, this is compared in all four layouts.
        EXPECT_EQ(lida.Det[0].Prod.comb.encerrante, nota.Det[0].Prod.comb.encerrante) << caso.versao;
    }
}

// Covers the ICMS groups that layout 1.10 writes inside comb, and their way back through the
// reader.
TEST(NFeWProdCampos, CombustivelAntigoLevaOsGruposDeICMS) {
    TNFe nota;
    qelt::test::PreencherNota(nota, 55);
    nota.infNFe.Versao = 1.10;
    TComb& c = nota.Det[0].Prod.comb;
    c.cProdANP = 320102001;
    // The empty braces stand for the leading part of the structure; the figures then fill vBCICMS,
    // vICMS, vBCICMSST and vICMSST in that order. The last two are zero and are still written as
    // 0.00.
    c.ICMS = {{}, 100, 18, 0, 0};
    c.ICMSInter = {{}, 50, 9};
    c.ICMSCons = {{}, 40, 7.2, QStringLiteral("RJ")};
    const QString xml = EscreverProdCampos(nota);
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "<ICMSComb><vBCICMS>100.00</vBCICMS><vICMS>18.00</vICMS><vBCICMSST>0.00</vBCICMSST>"
        "<vICMSST>0.00</vICMSST></ICMSComb><ICMSInter><vBCICMSSTDest>50.00</vBCICMSSTDest>"
        "<vICMSSTDest>9.00</vICMSSTDest></ICMSInter><ICMSCons><vBCICMSSTCons>40.00</vBCICMSSTCons>"
        "<vICMSSTCons>7.20</vICMSSTCons><UFCons>RJ</UFCons></ICMSCons></comb>")))
        << TrechoProdCampos(xml, QStringLiteral("<comb>"), QStringLiteral("</comb>")).toStdString();

    TNFe lida;
    LerProdCampos(lida, xml);
    // Whole structures are compared, so the zeros must come back as zeros, and 7.20 in the text
    // must equal the 7.2 set above.
    EXPECT_EQ(lida.Det[0].Prod.comb.ICMS, c.ICMS);
    EXPECT_EQ(lida.Det[0].Prod.comb.ICMSInter, c.ICMSInter);
    EXPECT_EQ(lida.Det[0].Prod.comb.ICMSCons, c.ICMSCons);
}

// Each alert names the field it speaks of: the fuel's UF of consumption is LA06, the one of
// the old consumption group L120.
TEST(NFeWProdCampos, AlertasComOCampoDaLinha) {
    TNFe nota;
    qelt::test::PreencherNota(nota, 55);
    TProd& p = nota.Det[0].Prod;
    p.comb.cProdANP = 320102001;
    // XX is not a UF, and neither is ZZ below; the two alerts must not be confused, as both speak
    // of a UF.
    p.comb.UFcons = QStringLiteral("XX");
    auto& di = *p.DI.New();
    di.nDi = QStringLiteral("DI1");
    di.UFDesemb = QStringLiteral("ZZ");
    di.tpViaTransp = tvMaritima;
    // Three digits where an access key has 44.
    p.detExport.New()->chNFe = QStringLiteral("123");
    TNFeW w(nota);
    const QString xml = qelt::test::Gerar(w);
    // Read after Gerar, since the alerts come up while the XML is being written.
    const QString alertas = qelt::test::Alertas(w);
    EXPECT_TRUE(
        alertas.contains(QStringLiteral("ID:LA06/UFCons(Sigla da UF de consumo) - Conteúdo inválido")))
        << alertas.toStdString();
    EXPECT_FALSE(alertas.contains(QStringLiteral("L120")));
    EXPECT_TRUE(alertas.contains(QStringLiteral(
        "ID:I22/UFDesemb(Sigla da UF onde ocorreu o Desembaraço Aduaneiro) - Conteúdo inválido")));
    EXPECT_TRUE(alertas.contains(
        QStringLiteral("ID:I54/chNFe(Chave de acesso das NF-e referenciadas) - Conteúdo inválido")));
    // by sea the AFRMM is required, so a zero is written
    EXPECT_TRUE(xml.contains(QStringLiteral("<tpViaTransp>1</tpViaTransp><vAFRMM>0.00</vAFRMM>")));
    // di still refers to the entry inside the note, so the next run sees the change. By air an
    // AFRMM of zero is left out.
    di.tpViaTransp = tvAerea;
    EXPECT_FALSE(qelt::test::Gerar(w).contains(QStringLiteral("<vAFRMM>")));
}

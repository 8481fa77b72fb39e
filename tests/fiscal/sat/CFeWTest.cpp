/*
 * Builds small CFe models in memory, writes them with GerarXML or a TCFeW, and compares the text,
 * the alert list or the golden files. GerarXML(true) gives the sale data and GerarXML(false) the
 * complete document, which carries more values, so the mode chosen in a case decides which tags
 * can be expected. Writing also changes the model: it fills XMLOriginal and sets the rounding rule
 * of a fuel item, and some cases check this afterwards. Where PassaXmllint is called, it adds a
 * well-formedness check to the text comparison.
 */
#include "fiscal/sat/cfe/CFeW.h"
#include "CFeTeste.h"
#include "support/Golden.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cfe;
using namespace qelt::fiscal::cfe::teste;

namespace {

// Works on its own copy, so the caller's bytes keep their line ends for the xmllint check. Only CR
// LF pairs are replaced; a lone CR would stay and show up in the golden comparison.
QByteArray SemCR(QByteArray xml) {
    return xml.replace("\r\n", "\n");
}

QString Texto(const QByteArray& xml) {
    return QString::fromUtf8(xml);
}

// A match anywhere in a line counts, so a caller may give just the part of an alert that matters.
// An empty list gives false.
bool TemAlerta(const QStringList& alertas, const QString& trecho) {
    for (const QString& a : alertas)
        if (a.contains(trecho)) return true;
    return false;
}

// The comparison is exact, so it also fixes the form of empty values: signAC comes as a
// self-closing tag, IE as an open and close pair, numeroCaixa as three zeros, and dest and pgto
// are written with nothing inside.
TEST(CFeW, EmptyModelGivesTheMinimalSaleData) {
    TCFe cfe;
    const QByteArray xml = cfe.GerarXML(true);
    EXPECT_EQ(
        Texto(xml),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CFe><infCFe versaoDadosEnt=\"0.00\"><ide>"
                       "<CNPJ>00000000000000</CNPJ><signAC/><numeroCaixa>000</numeroCaixa></ide><emit>"
                       "<CNPJ>00000000000000</CNPJ><IE></IE><indRatISSQN>S</indRatISSQN></emit><dest></dest>"
                       "<total><vCFeLei12741>0.00</vCFeLei12741></total><pgto></pgto></infCFe></CFe>"));
    EXPECT_TRUE(PassaXmllint(xml));
    // GerarXML leaves the same bytes in XMLOriginal that it returns.
    EXPECT_EQ(cfe.XMLOriginal(), xml);
}

TEST(CFeW, AsXMLStringIsCachedUntilTheSessionIsCleared) {
    TCFe cfe;
    const QByteArray primeiro = cfe.AsXMLString();
    EXPECT_TRUE(
        primeiro.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CFe><infCFe versao=\"0.00\""));
    // A change to the model after the first call does not reach the cached text. Code that edits a
    // model and wants the new text has to clear the session or call GerarXML, which writes again
    // at each call.
    cfe.Dest.xNome = QStringLiteral("OUTRO");
    EXPECT_EQ(cfe.AsXMLString(), primeiro);
    // Clearing the session is checked through XMLOriginal, which must be empty afterwards.
    cfe.ClearSessao();
    EXPECT_TRUE(cfe.XMLOriginal().isEmpty());
}

TEST(CFeW, SaleDataAndCompleteCFeMatchTheLayout) {
    TCFe venda;
    PreencherVenda(venda);
    // Indentation puts line breaks in the text, which is why the golden comparisons go through
    // SemCR while xmllint gets the bytes as written.
    venda.IdentarXML = true;
    const QByteArray dados = venda.GerarXML(true);
    EXPECT_GOLDEN(SemCR(dados), QStringLiteral("fiscal/sat/golden/cfe-dados-venda.xml"));
    EXPECT_TRUE(PassaXmllint(dados));

    // The same object is written a second time, after the first write has already set the fuel
    // item's rule, so the complete document starts from a model that writing has touched.
    const QByteArray completo = venda.GerarXML(false);
    EXPECT_GOLDEN(SemCR(completo), QStringLiteral("fiscal/sat/golden/cfe-completo.xml"));
    EXPECT_TRUE(PassaXmllint(completo));

    // The fuel item's rule is set in the model by writing, whatever it held.
    EXPECT_EQ(venda.Det[1].Prod.indRegra, irTruncamento);
    // The product item keeps rounding, which shows that the change is limited to the fuel item.
    EXPECT_EQ(venda.Det[0].Prod.indRegra, irArredondamento);
}

TEST(CFeW, FuelItemTruncatesWhateverItsRuleWas) {
    TCFe cfe;
    TDetCollectionItem* item = cfe.Det.New();
    item->nItem = 1;
    item->Prod.EhCombustivel = true;
    // The opposite rule is set on purpose. Rounding 5.8994 to three places would also give 5.899,
    // so it is the T in indRegra and the model field read back below that tell which rule was
    // applied.
    item->Prod.indRegra = irArredondamento;
    item->Prod.vUnCom = 5.8994;
    const QString xml = Texto(cfe.GerarXML(true));
    EXPECT_TRUE(xml.contains(QLatin1String("<vUnCom>5.899</vUnCom><indRegra>T</indRegra>")))
        << xml.toStdString();
    EXPECT_EQ(item->Prod.indRegra, irTruncamento);
}

TEST(CFeW, GtinNcmCestAndFuelCodeFollowTheDataVersion) {
    // The tags grow with the version while the item stays the same. At 0.07 the filled CEST is
    // left out; at 0.08 it comes between xProd and CFOP; at 0.10 an unfilled cEAN is written as
    // SEM GTIN and an unfilled NCM as an empty tag. The column ausente holds a text that must not
    // appear at that version.
    const struct {
        double versao;
        const char* esperado;
        const char* ausente;
    } casos[] = {
        {0.07, "<prod><cProd>1</cProd><xProd>X</xProd><CFOP>5102</CFOP>", "<CEST>"},
        {0.08, "<prod><cProd>1</cProd><xProd>X</xProd><CEST>0100100</CEST><CFOP>5102</CFOP>", "SEM GTIN"},
        {0.10,
         "<prod><cProd>1</cProd><cEAN>SEM "
         "GTIN</cEAN><xProd>X</xProd><NCM/><CEST>0100100</CEST><CFOP>5102</CFOP>",
         "<cANP>"},
    };
    for (const auto& c : casos) {
        TCFe cfe;
        cfe.infCFe.versaoDadosEnt = c.versao;
        TDetCollectionItem* item = cfe.Det.New();
        item->nItem = 1;
        item->Prod.cProd = QStringLiteral("1");
        item->Prod.xProd = QStringLiteral("X");
        item->Prod.CEST = QStringLiteral("0100100");
        item->Prod.CFOP = QStringLiteral("5102");
        const QString xml = Texto(cfe.GerarXML(true));
        EXPECT_TRUE(xml.contains(QLatin1String(c.esperado))) << c.versao << " " << xml.toStdString();
        EXPECT_FALSE(xml.contains(QLatin1String(c.ausente))) << c.versao;
    }
    TCFe cfe;
    cfe.infCFe.versaoDadosEnt = 0.10;
    // The fuel code is written at 0.10 once it is filled; the last row of the table shows it left
    // out when it is not. The closing prod tag in the expected text fixes cANP as the last tag of
    // the group.
    cfe.Det.New()->Prod.cANP = 210203001;
    EXPECT_TRUE(Texto(cfe.GerarXML(true)).contains(QLatin1String("<cANP>210203001</cANP></prod>")));
}

TEST(CFeW, ServiceItemCarriesIssqnInsteadOfIcms) {
    TCFe cfe;
    cfe.Emit.IM = QStringLiteral("123123");
    cfe.Emit.cRegTribISSQN = RTISSMEEPP;
    TDetCollectionItem* item = cfe.Det.New();
    item->nItem = 1;
    // With cNatOp as the only filled tax field, neither the ICMS nor the ISSQN group is written.
    item->Imposto.ISSQN.cNatOp = 1;
    QString xml = Texto(cfe.GerarXML(true));
    EXPECT_FALSE(xml.contains(QLatin1String("<ICMS>")));
    EXPECT_FALSE(xml.contains(QLatin1String("<ISSQN>")));
    EXPECT_TRUE(xml.contains(QLatin1String("<IM>123123</IM><cRegTribISSQN>6</cRegTribISSQN>")));

    // The reference points into the item the model already holds, so the next GerarXML sees these
    // values without the item being added again.
    TISSQN& iss = item->Imposto.ISSQN;
    iss.vBC = 100;
    iss.vAliq = 5;
    iss.vISSQN = 5;
    iss.cMunFG = 3550308;
    iss.cListServ = QStringLiteral("14.01");
    iss.indIncFisc = iiSim;
    xml = Texto(cfe.GerarXML(true));
    // In the sale data vBC and vISSQN are missing although the model has both. The rate 5 is
    // written with three integer digits as 005.00, and cNatOp 1 with two digits as 01.
    EXPECT_TRUE(
        xml.contains(QLatin1String("<ISSQN><vDeducISSQN>0.00</vDeducISSQN><vAliq>005.00</vAliq>"
                                   "<cMunFG>3550308</cMunFG><cListServ>14.01</cListServ><cNatOp>01</cNatOp>"
                                   "<indIncFisc>1</indIncFisc></ISSQN>")))
        << xml.toStdString();
    // The same model in complete mode adds the two amounts: vBC before the rate and vISSQN after
    // it.
    xml = Texto(cfe.GerarXML(false));
    EXPECT_TRUE(
        xml.contains(QLatin1String("<vDeducISSQN>0.00</vDeducISSQN><vBC>100.00</vBC><vAliq>005.00</vAliq>"
                                   "<vISSQN>5.00</vISSQN>")));
    EXPECT_TRUE(PassaXmllint(xml.toUtf8()));
}

TEST(CFeW, ShortStreetNumbersArePaddedWhenAsked) {
    // Padding applies to numbers made of digits only and fills them with zeros up to three places:
    // 7 becomes 007 and 42 becomes 042, while 123 is long enough already. A letter, as in 7A or
    // S/N, leaves the text as it is, and so does a cleared AjustarTagNro.
    const struct {
        const char* nro;
        bool ajustar;
        const char* escrito;
    } casos[] = {{"7", true, "007"}, {"42", true, "042"},  {"123", true, "123"},
                 {"7A", true, "7A"}, {"S/N", true, "S/N"}, {"7", false, "7"}};
    for (const auto& c : casos) {
        TCFe cfe;
        cfe.AjustarTagNro = c.ajustar;
        cfe.Emit.EnderEmit.nro = QLatin1String(c.nro);
        // An empty model writes no delivery group, so the street is filled to get a second address
        // into the document.
        cfe.Entrega.xLgr = QStringLiteral("RUA A");
        cfe.Entrega.nro = QLatin1String(c.nro);
        const QString xml = Texto(cfe.GerarXML(false));
        const QString esperado = QStringLiteral("<nro>%1</nro>").arg(QLatin1String(c.escrito));
        // One nro comes from the issuer's address and one from the delivery address; a count of 2
        // proves that both follow the same rule.
        EXPECT_EQ(xml.count(esperado), 2) << c.nro << " " << xml.toStdString();
    }
}

// Going past the limit is reported but does not cut the list: all eleven payments stay in the
// text, and the alert comes once for the group.
TEST(CFeW, ElevenPaymentsAreAllWrittenWithOneAlert) {
    TCFe cfe;
    for (int i = 0; i < 11; ++i)
        cfe.Pagto.New()->vMP = 1;
    // The writer is used directly because the test needs the text and the alert list it keeps in
    // Gerador.
    TCFeW w(cfe);
    w.GerarXml(true);
    EXPECT_EQ(w.Gerador.ArquivoFormatoXML.count(QLatin1String("<MP>")), 11);
    const QStringList limite =
        w.Gerador.ListaDeAlertas.filter(QStringLiteral("máximo permitido - Máximo 10"));
    ASSERT_EQ(limite.size(), 1);
    EXPECT_TRUE(
        limite[0].contains(QStringLiteral("ID:WA02/MP(Grupo de informações sobre Pagamento do CFe)")));
}

// One model per case, each with one fault; the alert names the layout identifier and tag.
TEST(CFeW, AlertsOfTheLayout) {
    // Each preparar puts its fault into a fresh model. The expected alert may be cut short, as in
    // the COFINSOutr case, because TemAlerta looks for a part of the line.
    const struct {
        const char* caso;
        std::function<void(TCFe&)> preparar;
        const char* alerta;
    } casos[] = {
        {"cUF", [](TCFe& c) { c.ide.cUF = 99; }, "ID:B02/cUF(Código IBGE da UF) - Conteúdo inválido"},
        {"UF de entrega",
         [](TCFe& c) {
             // The street makes the delivery group part of the document, so that its UF gets
             // checked at all.
             c.Entrega.xLgr = QStringLiteral("RUA");
             c.Entrega.UF = QStringLiteral("XX");
         },
         "ID:G07/UF(Sigla da UF) - Conteúdo inválido"},
        {"cMunFG",
         [](TCFe& c) {
             TDetCollectionItem* d = c.Det.New();
             d->Imposto.ISSQN.cNatOp = 1;
             // A base above zero brings in the ISSQN group, which cNatOp alone would not do. IBGE
             // municipality codes have seven digits, so 1234 cannot be one.
             d->Imposto.ISSQN.vBC = 10;
             d->Imposto.ISSQN.cMunFG = 1234;
         },
         "ID:U06/cMunFG(Código do Município FG) - Conteúdo inválido"},
        {"500 itens",
         [](TCFe& c) {
             // 501 is the first count past the limit of 500.
             for (int i = 1; i <= 501; ++i)
                 c.Det.New()->nItem = i;
         },
         "ID:H02/nItem(Numero do item) - Número de ocorrências maior que o máximo permitido - Máximo 500"},
        {"PISOutr",
         [](TCFe& c) {
             TPIS& p = c.Det.New()->Imposto.PIS;
             p.CST = pis99;
             // A base by value and a base by quantity exclude each other; filling one field of
             // each pair is enough for the alert.
             p.vBC = 10;
             p.qBCProd = 2;
         },
         "ID:Q06/PISOutr(Grupo PIS outras operações) - As TAG <vBC> e <pPIS> não podem ser informadas em "
         "conjunto com as TAG <qBCProd> e <vAliqProd>"},
        {"COFINSOutr",
         [](TCFe& c) {
             TCOFINS& p = c.Det.New()->Imposto.COFINS;
             p.CST = cof99;
             // The PIS case mixes the two bases; this one mixes the two rates, so either field of
             // a pair counts as using it.
             p.pCOFINS = 3;
             p.vAliqProd = 1;
         },
         "ID:S06/COFINSOutr(Grupo COFINS outras operações) - As TAG <vBC> e <pCOFINS> não podem"},
        {"obsFisco > 10",
         [](TCFe& c) {
             // Both texts are filled in all eleven entries, which leaves the count as the fault.
             for (int i = 0; i < 11; ++i) {
                 TobsFiscoCollectionItem* o = c.InfAdic.obsFisco.New();
                 o->xCampo = QStringLiteral("c");
                 o->xTexto = QStringLiteral("t");
             }
         },
         "ID:Z03/obsFisco(Observações de interesse do Fisco) - Número de ocorrências maior que o máximo "
         "permitido - "
         "Máximo 10"},
        {"xCampo longo",
         [](TCFe& c) {
             c.infCFe.versaoDadosEnt = 0.08;
             // This list belongs to the model itself and not to InfAdic, and its alerts carry ZA02
             // where those of InfAdic carry Z04. The name has 21 characters without the outer
             // spaces and 25 with them.
             TobsFiscoCollectionItem* o = c.obsFisco.New();
             o->xCampo = QStringLiteral("  campo-com-vinte-e-uns  ");
             o->xTexto = QStringLiteral("t");
         },
         "ID:ZA02/xCampo(Identificação do Campo) - Tamanho maior que o máximo permitido"},
        {"xCampo vazio",
         [](TCFe& c) {
             // The text is given and the name left empty, so the alert concerns the name.
             TobsFiscoCollectionItem* o = c.InfAdic.obsFisco.New();
             o->xTexto = QStringLiteral("t");
         },
         "ID:Z04/xCampo(Identificação do Campo) - Nenhum valor informado"},
    };
    for (const auto& c : casos) {
        TCFe cfe;
        c.preparar(cfe);
        const QStringList alertas = AlertasCFe(cfe, false);
        EXPECT_TRUE(TemAlerta(alertas, QString::fromUtf8(c.alerta))) << c.caso << "\n"
                                                                     << alertas.join(u'\n').toStdString();
        // An alert does not stop the writing: even a faulty model has to give well-formed XML.
        EXPECT_TRUE(PassaXmllint(cfe.GerarXML(false))) << c.caso;
    }
}

TEST(CFeW, ServiceListIsCheckedOnlyWhenAsked) {
    TCFe cfe;
    TISSQN& iss = cfe.Det.New()->Imposto.ISSQN;
    iss.cNatOp = 1;
    iss.vBC = 10;
    iss.cListServ = QStringLiteral("99.99");
    TCFeW w(cfe);
    w.GerarXml(false);
    EXPECT_FALSE(TemAlerta(w.Gerador.ListaDeAlertas, QStringLiteral("ID:U07")));
    // The list check is off by default, so 99.99 passed without a U07 alert above. Writer and
    // model stay the same for the second run, and the option alone makes the difference.
    w.Opcoes.ValidarListaServicos = true;
    w.GerarXml(false);
    EXPECT_TRUE(
        TemAlerta(w.Gerador.ListaDeAlertas,
                  QStringLiteral("ID:U07/cListServ(Lista Prestação de Serviços) - Conteúdo inválido")));
}

TEST(CFeW, IcmsSituationOutsideTheTableNamesTheItem) {
    // The tax regime chooses the field that is checked: CST under N07 for the normal regime, CSOSN
    // under N10 for Simples Nacional, where the filled cst00 does not help. The brackets at the
    // end show the refused code and are empty when none was set.
    const struct {
        TpcnRegTrib regime;
        TpcnCSTIcms cst;
        TpcnCSOSNIcms csosn;
        const char* alerta;
    } casos[] = {
        {RTRegimeNormal, cst10, csosnVazio,
         "ID:N07/CST(Tributação do ICMS) - Conteúdo inválido no item 3 [10]"},
        {RTRegimeNormal, cstVazio, csosnVazio,
         "ID:N07/CST(Tributação do ICMS) - Conteúdo inválido no item 3 []"},
        {RTSimplesNacional, cst00, csosn101, "ID:N10/CSOSN"},
        {RTSimplesNacional, cst00, csosnVazio, "Conteúdo inválido no item 3 []"},
    };
    for (const auto& c : casos) {
        TCFe cfe;
        cfe.Emit.cRegTrib = c.regime;
        TDetCollectionItem* item = cfe.Det.New();
        // The only item gets number 3, so the alert has to take nItem and not the position in the
        // list.
        item->nItem = 3;
        item->Imposto.ICMS.CST = c.cst;
        item->Imposto.ICMS.CSOSN = c.csosn;
        const QStringList alertas = AlertasCFe(cfe, true);
        EXPECT_TRUE(TemAlerta(alertas, QString::fromUtf8(c.alerta))) << alertas.join(u'\n').toStdString();
        EXPECT_TRUE(TemAlerta(alertas, QStringLiteral("<det nItem=\"3\">")))
            << "the alert path names the item";
    }
    // Situations of the table raise no ICMS alert.
    TCFe normal;
    normal.Emit.cRegTrib = RTRegimeNormal;
    normal.Det.New()->Imposto.ICMS.CST = cst60;
    EXPECT_FALSE(TemAlerta(AlertasCFe(normal, true), QStringLiteral("ID:N07")));
}

TEST(CFeW, IssqnTotalWithOnlyPisStIsWritten) {
    TCFe cfe;
    // One amount other than zero is enough to write the whole group, and the remaining amounts
    // then come as 0.00.
    cfe.Total.ISSQNtot.vPISST = 1.23;
    const QString xml = Texto(cfe.GerarXML(false));
    EXPECT_TRUE(
        xml.contains(QLatin1String("<ISSQNtot><vBC>0.00</vBC><vISS>0.00</vISS><vPIS>0.00</vPIS>"
                                   "<vCOFINS>0.00</vCOFINS><vPISST>1.23</vPISST><vCOFINSST>0.00</vCOFINSST>"
                                   "</ISSQNtot>")))
        << xml.toStdString();
}

TEST(CFeW, TextIsEscapedAndSignatureWrittenOnlyWhenSigned) {
    TCFe cfe;
    // A raw ampersand or less-than sign would break the XML, so xmllint accepting the result is
    // the check of the escaping.
    cfe.Dest.xNome = QStringLiteral("A & B <LTDA>");
    TobsFiscoDetCollectionItem* obs = cfe.Det.New()->Prod.obsFiscoDet.New();
    obs->xCampoDet = QStringLiteral("Campo \"1\" & 2");
    obs->xTextoDet = QStringLiteral("texto");
    QByteArray xml = cfe.GerarXML(false);
    EXPECT_TRUE(PassaXmllint(xml));
    EXPECT_FALSE(xml.contains("Signature"));

    // Nothing is signed here: the fields are filled by hand and GerarXML builds the Signature
    // group from them, in the sale data too. The ID is needed because the Reference URI is a #
    // followed by it.
    cfe.infCFe.ID = QStringLiteral("CFe35240161478004000174599000040190001234829100");
    cfe.signature.DigestValue = QStringLiteral("ZGlnZXN0");
    cfe.signature.SignatureValue = QStringLiteral("c2lnbmF0dXJl");
    cfe.signature.X509Certificate = QStringLiteral("Y2VydA==");
    xml = cfe.GerarXML(true);
    EXPECT_TRUE(PassaXmllint(xml));
    EXPECT_TRUE(xml.contains("<Reference URI=\"#CFe35240161478004000174599000040190001234829100\">"));
    // The signature has to be the last child of CFe, after infCFe.
    EXPECT_TRUE(xml.endsWith("</Signature></CFe>"));
}

TEST(CFeW, FileNameAndFileRoundTrip) {
    TCFe cfe;
    cfe.infCFe.ID = QStringLiteral("CFe35240161478004000174599000040190001234829100");
    // The name is the ID without its CFe prefix, followed by -cfe.xml.
    EXPECT_EQ(TCFeW(cfe).ObterNomeArquivo(),
              QStringLiteral("35240161478004000174599000040190001234829100-cfe.xml"));

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("cfe.xml"));
    PreencherVenda(cfe);
    ASSERT_TRUE(cfe.SaveToFile(arquivo));
    const QByteArray salvo = cfe.XMLOriginal();
    TCFe lido;
    ASSERT_TRUE(lido.LoadFromFile(arquivo));
    // The text read back ends in a CR LF that XMLOriginal did not have after saving, and loading
    // keeps it.
    EXPECT_EQ(lido.AsXMLString(), salvo + "\r\n");
    EXPECT_EQ(lido.NomeArquivo, arquivo);
    // A missing file raises an exception instead of giving false.
    EXPECT_THROW(lido.LoadFromFile(pasta.filePath(QStringLiteral("nao-existe.xml"))), qelt::Exception);
}

} // namespace

/*
 * Checks how CF-e XML is read into a TCFe, along with a few rules of the model itself. The main
 * reference is a signed fixture whose values are read a second time by xmllint through the XPath
 * helper, so the reader is compared with an independent parser. Other tests use short literal
 * documents to fix one rule at a time: versions, item order, where observations stand, conversion
 * errors. The last ones make sure that cut documents and oversized files are refused. SetXMLString
 * and LoadFromFile fill the model, and XMLOriginal shows which XML was stored.
 */
#include "fiscal/sat/cfe/CFeR.h"
#include "CFeTeste.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/sat/cfe/CFe.h"
#include "support/Paths.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cfe;
using namespace qelt::fiscal::cfe::teste;

namespace {

// Converts with a point as the decimal mark whatever the locale. A missing node gives an empty
// string and so 0, which equals a model field left at zero.
double Numero(const QString& arquivo, const QString& xpath) {
    return XPath(arquivo, xpath).toDouble();
}

// Both setters write into the single dhEmi, and neither may disturb the half set by the other. In
// b the time is set while there is no date yet and must still be there afterwards.
TEST(CFeModelo, DateAndTimeOfIssueAreSetApart) {
    Tide a;
    a.SetdEmi(QDate(2024, 1, 15));
    a.SethEmi(QTime(14, 30, 52));
    Tide b;
    b.SethEmi(QTime(14, 30, 52));
    b.SetdEmi(QDate(2024, 1, 15));
    EXPECT_EQ(a.dhEmi, b.dhEmi);
    EXPECT_EQ(a.dEmi(), QDate(2024, 1, 15));
    EXPECT_EQ(a.hEmi(), QTime(14, 30, 52));
}

TEST(CFeModelo, ClearSessaoKeepsTheConfiguration) {
    TCFe cfe;
    PreencherVenda(cfe);
    // Writing first means the later check on XMLOriginal covers a model that has already been
    // through the writer.
    cfe.GerarXML();
    cfe.ClearSessao();
    EXPECT_EQ(cfe.Emit.xNome, QStringLiteral("PADARIA EXEMPLO LTDA"));
    // The key survives along with the issuer, the till number and the environment; the number of
    // the CF-e, its date, the items and the payments do not.
    EXPECT_EQ(cfe.infCFe.ID, QStringLiteral("35240161478004000174599000040190001234829100"));
    EXPECT_EQ(cfe.ide.numeroCaixa, 1);
    EXPECT_EQ(cfe.ide.tpAmb, taHomologacao);
    EXPECT_EQ(cfe.ide.nCFe, 0);
    EXPECT_FALSE(cfe.ide.dhEmi.isValid());
    EXPECT_EQ(cfe.Det.Count(), 0);
    EXPECT_EQ(cfe.Pagto.Count(), 0);
    EXPECT_EQ(double(cfe.Pagto.vTroco), 0.0);
    EXPECT_EQ(cfe.InfAdic.obsFisco.Count(), 0);
    EXPECT_TRUE(cfe.XMLOriginal().isEmpty());
    cfe.Clear();
    EXPECT_TRUE(cfe.Emit.xNome.isEmpty());
    // PreencherVenda had set irNao, so irSim shows that Clear really resets the field, which
    // ClearSessao leaves to it.
    EXPECT_EQ(cfe.Emit.indRatISSQN, irSim);
    EXPECT_TRUE(cfe.RetirarAcentos);
}

// The hand-built signed CF-e (see fixtures/README.md) read into the model, checked
// against what xmllint reads from the same file.
TEST(CFeR, SignedCFeReadsAsXmllintReadsIt) {
    const QString arquivo = ArquivoTeste(QStringLiteral("fixtures/cfe-assinado.xml"));
    TCFe cfe;
    cfe.Det.New(); // replaced: a CF-e from the device clears the model
    ASSERT_TRUE(cfe.LoadFromFile(arquivo));

    const QString id = XPath(arquivo, QStringLiteral("/CFe/infCFe/@Id"));
    // The model holds the key without its leading letters, so they are put back before comparing
    // with the attribute.
    EXPECT_EQ(QStringLiteral("CFe") + cfe.infCFe.ID, id);
    EXPECT_EQ(double(cfe.infCFe.versao), Numero(arquivo, QStringLiteral("/CFe/infCFe/@versao")));
    EXPECT_EQ(cfe.infCFe.versaoSB, 10000);
    EXPECT_EQ(cfe.ide.nCFe, XPath(arquivo, QStringLiteral("//ide/nCFe")).toInt());
    // The XML date has no separators: 20240115 would be 15 January 2024. The time follows the same
    // pattern with HHmmss.
    EXPECT_EQ(cfe.ide.dEmi(),
              QDate::fromString(XPath(arquivo, QStringLiteral("//ide/dEmi")), QStringLiteral("yyyyMMdd")));
    EXPECT_EQ(cfe.ide.hEmi(),
              QTime::fromString(XPath(arquivo, QStringLiteral("//ide/hEmi")), QStringLiteral("HHmmss")));
    EXPECT_EQ(cfe.ide.tpAmb, taHomologacao);
    EXPECT_EQ(cfe.ide.assinaturaQRCODE.size(), 344);
    EXPECT_EQ(cfe.Emit.CNPJ, XPath(arquivo, QStringLiteral("//emit/CNPJ")));
    EXPECT_EQ(cfe.Emit.cRegTrib, RTRegimeNormal);
    EXPECT_EQ(cfe.Emit.cRegTribISSQN, RTISSMicroempresaMunicipal);
    EXPECT_EQ(cfe.Dest.CNPJCPF, XPath(arquivo, QStringLiteral("//dest/CPF")));

    // Stops here on a different count, since the loop below would otherwise compare the wrong
    // items.
    ASSERT_EQ(cfe.Det.Count(), XPath(arquivo, QStringLiteral("count(//det)")).toInt());
    for (int i = 0; i < cfe.Det.Count(); ++i) {
        const TDetCollectionItem& d = cfe.Det[i];
        // XPath counts from 1 and the model from 0, so det[1] is Det[0].
        const QString det = QStringLiteral("//det[%1]").arg(i + 1);
        EXPECT_EQ(d.nItem, XPath(arquivo, det + QStringLiteral("/@nItem")).toInt());
        EXPECT_EQ(d.Prod.cProd, XPath(arquivo, det + QStringLiteral("/prod/cProd")));
        EXPECT_EQ(d.Prod.xProd, XPath(arquivo, det + QStringLiteral("/prod/xProd")));
        EXPECT_EQ(d.Prod.qCom, Numero(arquivo, det + QStringLiteral("/prod/qCom")));
        EXPECT_EQ(d.Prod.vUnCom, Numero(arquivo, det + QStringLiteral("/prod/vUnCom")));
        EXPECT_EQ(double(d.Prod.vProd), Numero(arquivo, det + QStringLiteral("/prod/vProd")));
        EXPECT_EQ(double(d.Prod.vItem), Numero(arquivo, det + QStringLiteral("/prod/vItem")));
        // The element between ICMS and CST has a name that depends on the tax case; the star steps
        // over it whatever it is called. PIS and COFINS are read the same way.
        EXPECT_EQ(CSTICMSToStr(d.Imposto.ICMS.CST),
                  XPath(arquivo, det + QStringLiteral("/imposto/ICMS/*/CST")));
        EXPECT_EQ(double(d.Imposto.ICMS.vICMS),
                  Numero(arquivo, det + QStringLiteral("/imposto/ICMS/*/vICMS")));
        EXPECT_EQ(CSTPISToStr(d.Imposto.PIS.CST), XPath(arquivo, det + QStringLiteral("/imposto/PIS/*/CST")));
        EXPECT_EQ(double(d.Imposto.COFINS.vCOFINS),
                  Numero(arquivo, det + QStringLiteral("/imposto/COFINS/*/vCOFINS")));
    }
    ASSERT_EQ(cfe.Det[0].Prod.obsFiscoDet.Count(), 1);
    EXPECT_EQ(cfe.Det[0].Prod.obsFiscoDet[0].xCampoDet,
              XPath(arquivo, QStringLiteral("//obsFiscoDet/@xCampoDet")));
    EXPECT_EQ(cfe.Det[0].infAdProd, XPath(arquivo, QStringLiteral("//det[1]/infAdProd")));

    EXPECT_EQ(double(cfe.Total.vCFe), Numero(arquivo, QStringLiteral("//total/vCFe")));
    EXPECT_EQ(double(cfe.Total.vCFeLei12741), Numero(arquivo, QStringLiteral("//total/vCFeLei12741")));
    EXPECT_EQ(double(cfe.Total.ICMSTot.vProd), Numero(arquivo, QStringLiteral("//ICMSTot/vProd")));
    EXPECT_EQ(double(cfe.Total.ICMSTot.vICMS), Numero(arquivo, QStringLiteral("//ICMSTot/vICMS")));

    ASSERT_EQ(cfe.Pagto.Count(), XPath(arquivo, QStringLiteral("count(//pgto/MP)")).toInt());
    for (int i = 0; i < cfe.Pagto.Count(); ++i) {
        const QString mp = QStringLiteral("//pgto/MP[%1]").arg(i + 1);
        // Compares the code as text, so the conversion from the enumeration back to its code is
        // covered as well.
        EXPECT_EQ(CodigoMPToStr(cfe.Pagto[i].cMP), XPath(arquivo, mp + QStringLiteral("/cMP")));
        EXPECT_EQ(double(cfe.Pagto[i].vMP), Numero(arquivo, mp + QStringLiteral("/vMP")));
    }
    EXPECT_EQ(cfe.Pagto[1].cAdmC, 4);
    EXPECT_EQ(double(cfe.Pagto.vTroco), Numero(arquivo, QStringLiteral("//pgto/vTroco")));

    // Layout 0.07: the observation inside infAdic lands in both lists.
    ASSERT_EQ(cfe.InfAdic.obsFisco.Count(), 1);
    ASSERT_EQ(cfe.obsFisco.Count(), 1);
    EXPECT_EQ(cfe.obsFisco[0].xTexto, QStringLiteral("xTexto1"));

    // A plain name in XPath matches elements without a namespace and nothing else; local-name()
    // finds the signature elements whatever namespace they are in.
    EXPECT_EQ(cfe.signature.URI, XPath(arquivo, QStringLiteral("//*[local-name()='Reference']/@URI")));
    EXPECT_EQ(cfe.signature.DigestValue, XPath(arquivo, QStringLiteral("//*[local-name()='DigestValue']")));
    EXPECT_EQ(cfe.signature.X509Certificate,
              XPath(arquivo, QStringLiteral("//*[local-name()='X509Certificate']")));
}

TEST(CFeR, CompleteCFeWrittenFromTheSignedOneReadsBackTheSame) {
    TCFe original;
    original.LoadFromFile(ArquivoTeste(QStringLiteral("fixtures/cfe-assinado.xml")));
    // With false the writer gives the complete CF-e and not just the sale data, which the
    // comparison needs because it covers the key, the totals and the signature.
    const QByteArray escrito = original.GerarXML(false);
    EXPECT_TRUE(PassaXmllint(escrito));
    // The Id is written as held: the key without its letters.
    EXPECT_TRUE(escrito.contains("Id=\"35240161478004000174599000040190001234829100\""));
    TCFe lido;
    lido.SetXMLString(escrito);
    EXPECT_TRUE(MesmoCFe(lido, original));
}

TEST(CFeR, SaleDataReadIntoAPreparedModelKeepsWhatItDoesNotCarry) {
    TCFe venda;
    PreencherVenda(venda);
    // With true the writer leaves out what the application does not supply, such as the trade name
    // and the serial number of the device.
    const QByteArray dados = venda.GerarXML(true);

    // These values are set beforehand to see which survive. Unlike a complete CF-e from the
    // device, sale data does not clear the model first.
    TCFe preparado;
    preparado.Emit.xFant = QStringLiteral("NOME FANTASIA");
    preparado.ide.tpAmb = taHomologacao;
    preparado.ide.nserieSAT = 900004019;
    preparado.infCFe.versao = 0.07;
    preparado.Det.New(); // the items read replace those held
    preparado.SetXMLString(dados);
    EXPECT_EQ(preparado.Emit.xFant, QStringLiteral("NOME FANTASIA"));
    EXPECT_EQ(preparado.ide.tpAmb, taHomologacao); // never switched to production
    // 900004019 is lost, while xFant in emit is kept although it is absent in the same way.
    EXPECT_EQ(preparado.ide.nserieSAT, 0);         // ide is present, its absent elements give 0
    EXPECT_EQ(preparado.Emit.CNPJ, QStringLiteral("61478004000174"));
    ASSERT_EQ(preparado.Det.Count(), 2);
    EXPECT_TRUE(preparado.Det[1].Prod.EhCombustivel);
    // The unit price keeps its three decimals; rounding to cents would give 5.90.
    EXPECT_EQ(preparado.Det[1].Prod.vUnCom, 5.899);
    EXPECT_EQ(preparado.Pagto.Count(), 2);
    EXPECT_EQ(preparado.XMLOriginal(), dados);
}

TEST(CFeR, ItemsAreReadInDocumentOrderAndNeedTheTotal) {
    // The item numbers run backwards, 7 before 2, so sorting by nItem would swap the two products.
    const QByteArray comTotal =
        "<CFe><infCFe versao=\"0.07\"><det nItem=\"7\"><prod><cProd>B</cProd></prod></det>"
        "<det nItem=\"2\"><prod><cProd>A</cProd></prod></det><total/></infCFe></CFe>";
    TCFe cfe;
    cfe.SetXMLString(comTotal);
    ASSERT_EQ(cfe.Det.Count(), 2);
    EXPECT_EQ(cfe.Det[0].nItem, 7);
    EXPECT_EQ(cfe.Det[1].Prod.cProd, QStringLiteral("A"));

    // The same kind of item without a total element after it is not read at all, and no error is
    // raised.
    TCFe semTotal;
    semTotal.SetXMLString("<CFe><infCFe><det nItem=\"1\"><prod><cProd>A</cProd></prod></det></infCFe></CFe>");
    EXPECT_EQ(semTotal.Det.Count(), 0);

    // Single quotes work when the whole document uses them; the conversion error test below has a
    // document that mixes both kinds and is refused.
    TCFe aspasSimples;
    aspasSimples.SetXMLString("<CFe><infCFe versao='0.07'><det "
                              "nItem='3'><prod><cProd>A</cProd></prod></det><total/></infCFe></CFe>");
    ASSERT_EQ(aspasSimples.Det.Count(), 1);
    EXPECT_EQ(aspasSimples.Det[0].nItem, 3);
}

TEST(CFeR, VersionDecidesWhatIsRead) {
    // The payment carries cAut although version 0.08 does not read it, and obsFisco stands outside
    // infCFe, directly under the root.
    const QByteArray v08 =
        "<CFe><infCFe versao=\"0.08\"><pgto><MP><cMP>03</cMP><vMP>1.00</vMP><cAut>123</cAut></MP>"
        "</pgto></infCFe><obsFisco xCampo=\"a\"><xTexto>b</xTexto></obsFisco></CFe>";
    TCFe cfe;
    cfe.SetXMLString(v08);
    ASSERT_EQ(cfe.Pagto.Count(), 1);
    EXPECT_TRUE(cfe.Pagto[0].cAut.isEmpty());
    ASSERT_EQ(cfe.obsFisco.Count(), 1);
    EXPECT_EQ(cfe.InfAdic.obsFisco.Count(), 0);

    TCFe v09;
    // replace() changes the array it is called on, so it works on a copy. The version is the one
    // place where 0.08 occurs, so nothing else differs between the two documents.
    v09.SetXMLString(QByteArray(v08).replace("0.08", "0.09"));
    EXPECT_EQ(v09.Pagto[0].cAut, QStringLiteral("123"));
}

// obsFisco is read where it stands: at infCFe's level (where the writer puts it from data
// version 0.08 on) also in a document of layout 0.07, and inside infAdic as before.
TEST(CFeR, ObsFiscoIsReadAtTheLevelItStands) {
    TCFe raiz;
    raiz.SetXMLString("<CFe><infCFe versao=\"0.07\"><total/><infAdic><infCpl>x</infCpl></infAdic>"
                      "<obsFisco xCampo=\"a\"><xTexto>b</xTexto></obsFisco></infCFe></CFe>");
    ASSERT_EQ(raiz.obsFisco.Count(), 1);
    EXPECT_EQ(raiz.obsFisco[0].xCampo, QStringLiteral("a"));
    EXPECT_EQ(raiz.obsFisco[0].xTexto, QStringLiteral("b"));
    // Copying goes one way: an observation inside infAdic also appears in the root list, as
    // checked below, but one at the root does not appear in InfAdic.
    EXPECT_EQ(raiz.InfAdic.obsFisco.Count(), 0);

    TCFe dentro;
    dentro.SetXMLString("<CFe><infCFe versao=\"0.07\"><total/><infAdic><infCpl>x</infCpl>"
                        "<obsFisco xCampo=\"c\"><xTexto>d</xTexto></obsFisco></infAdic></infCFe></CFe>");
    ASSERT_EQ(dentro.InfAdic.obsFisco.Count(), 1);
    ASSERT_EQ(dentro.obsFisco.Count(), 1);
    EXPECT_EQ(dentro.obsFisco[0].xCampo, QStringLiteral("c"));
}

TEST(CFeR, IssqnTotalsKeepPisAndPisStApart) {
    TCFe cfe;
    // Six different values, 1 to 6, make any mix-up between neighbouring elements visible.
    cfe.SetXMLString(
        "<CFe><infCFe><total><ISSQNtot><vBC>1</vBC><vISS>2</vISS><vPIS>3</vPIS><vCOFINS>4</vCOFINS>"
        "<vPISST>5</vPISST><vCOFINSST>6</vCOFINSST></ISSQNtot></total></infCFe></CFe>");
    EXPECT_EQ(double(cfe.Total.ISSQNtot.vPIS), 3.0);
    EXPECT_EQ(double(cfe.Total.ISSQNtot.vPISST), 5.0);
    EXPECT_EQ(double(cfe.Total.ISSQNtot.vCOFINSST), 6.0);
}

TEST(CFeR, ConversionErrorsStopReadingAndKeepTheStoredXml) {
    // The first case has a letter in the item number and the last two have letters among the
    // digits of the date and the time. The second quotes versao with single and nItem with double
    // quotes.
    const struct {
        const char* caso;
        QByteArray xml;
    } casos[] = {
        {"nItem", "<CFe><infCFe versao=\"0.07\"><det nItem=\"x1\"><prod/></det><total/></infCFe></CFe>"},
        {"aspas", "<CFe><infCFe versao='0.07'><det nItem=\"1\"><prod/></det><total/></infCFe></CFe>"},
        {"dEmi", "<CFe><infCFe><ide><dEmi>2024AB15</dEmi></ide></infCFe></CFe>"},
        {"hEmi", "<CFe><infCFe><ide><hEmi>1430XY</hEmi></ide></infCFe></CFe>"},
    };
    for (const auto& c : casos) {
        TCFe cfe;
        // Gives the model some XML of its own before the failing read, so there is something to
        // compare afterwards.
        cfe.GerarXML(true);
        const QByteArray antes = cfe.XMLOriginal();
        EXPECT_THROW(cfe.SetXMLString(c.xml), qelt::Exception) << c.caso;
        // The promise tested is about the stored XML; the fields of the model are not checked
        // after a failure.
        EXPECT_EQ(cfe.XMLOriginal(), antes) << c.caso;
    }
}

TEST(CFeR, Utf8DeclaredTextIsDecodedAndKeptAsGiven) {
    const QByteArray xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CFe><infCFe><dest>"
                                          "<xNome>JOSÉ &amp; FILHOS</xNome></dest></infCFe></CFe>")
                               .toUtf8();
    TCFe cfe;
    cfe.SetXMLString(xml);
    EXPECT_EQ(cfe.Dest.xNome, QStringLiteral("JOSÉ & FILHOS"));
    // The stored text comes back byte for byte, with its declaration and with the ampersand still
    // escaped, although the field above holds the decoded name.
    EXPECT_EQ(cfe.AsXMLString(), xml);
}

} // namespace

namespace {

// The cuts of a document the tag scanner would still read: after every ">" and every 97th byte.
std::vector<qsizetype> Cortes(const QByteArray& xml) {
    std::vector<qsizetype> cortes;
    // White space after the last tag does not count: a cut there would still hold the whole
    // document.
    const qsizetype fim = xml.trimmed().size();
    // What is stored is a length for left(), hence i + 1. Position 0 gives a first cut of one byte
    // and position 97 one of 98 bytes; a ">" on a multiple of 97 is stored once.
    for (qsizetype i = 0; i < fim; ++i)
        if (xml.at(i) == '>' || i % 97 == 0) cortes.push_back(i + 1);
    cortes.erase(std::remove(cortes.begin(), cortes.end(), fim), cortes.end()); // that one is whole
    return cortes;
}

} // namespace

// A cut CF-e scans as one with fewer items or another total: every cut before the document's end
// is refused.
TEST(CFeR, EveryCutOfTheSignedCFeIsRefused) {
    const QByteArray xml = qelt::test::ReadFile(ArquivoTeste(QStringLiteral("fixtures/cfe-assinado.xml")));
    TCFe inteiro;
    // The whole document must be accepted first; otherwise the refusals below would say nothing
    // about cutting.
    ASSERT_NO_THROW(inteiro.SetXMLString(xml));
    ASSERT_GT(inteiro.Det.Count(), 0);
    const std::vector<qsizetype> cortes = Cortes(xml);
    // Guards against a fixture or a change in Cortes that leaves few cuts, with which the loop
    // could pass without testing much.
    ASSERT_GT(cortes.size(), 300u);
    int aceitos = 0;
    for (qsizetype corte : cortes) {
        // A new model for each cut, so that an empty XMLOriginal cannot be left over from, or
        // hidden by, an earlier read.
        TCFe cfe;
        try {
            cfe.SetXMLString(xml.left(corte));
            ++aceitos;
            ADD_FAILURE() << "cut at " << corte << " read with " << cfe.Det.Count() << " items";
        } catch (const qelt::Exception&) {
            EXPECT_TRUE(cfe.XMLOriginal().isEmpty()) << "nothing kept of a refused document";
        }
        // ADD_FAILURE does not end the test, so the loop stops after the fourth accepted cut to
        // keep the output short.
        if (aceitos > 3) break;
    }
}

// A CF-e file over the XML limit is refused naming it, before it is read.
TEST(CFeModelo, FileOverTheXmlLimitIsRefused) {
    QTemporaryDir pasta;
    const QString grande = pasta.filePath(QStringLiteral("cfe.xml"));
    {
        // The inner block ends the life of f and so closes the file before it is loaded.
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<CFe>");
        // One byte over the limit is the smallest size that must be refused.
        ASSERT_TRUE(f.resize(kLimiteArquivoXml + 1)); // sparse: nothing of it is written
    }
    TCFe cfe;
    try {
        cfe.LoadFromFile(grande);
        ADD_FAILURE() << "lido";
    } catch (const qelt::Exception& e) {
        // Both the path and the limit have to be in the message, so that a user can tell which
        // file was refused and why.
        EXPECT_TRUE(e.Message().contains(grande) && e.Message().contains(QStringLiteral("64 MB")))
            << e.Message().toStdString();
    }
}

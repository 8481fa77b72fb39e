// The consumption-tax reform groups: written only when filled, accepted by the installed
// reform package after signing (by libxml2 and by xmllint alike), refused by the older
// package, and read back into the same model values.
#include "Esquema.h"
#include "NotaTeste.h"
#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/nfe/campos/CamposNFe.h"
#include "fiscal/nfe/ini/NFeIniWriter.h"
#include "fiscal/nfe/xml/NFeR.h"
#include "fiscal/nfe/xml/NFeW.h"
#include "support/Golden.h"
#include "support/Paths.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

namespace {

// Item 1 carries the selective tax, IBS/CBS with deferral, refund and reduction in each
// part, and presumed credit; item 2 single-phase taxation in all four of its groups.
void PreencherReforma(TNFe& nota) {
    // Only item 1 gets the selective tax and the ad valorem groups; item 2 is left to single-phase
    // taxation. The figures agree with one another: a state rate of 0.1 cut by 60 percent gives
    // 0.04, which on a base of 100 is 0.04, and a city rate of 0.05 halved gives 0.025, rounded to
    // 0.03. Together they make the vIBS of 0.07.
    TIBSCBSSel& a = nota.Det[0].Imposto.IBSCBSSel;
    a.seletivo.CST = 0;
    a.seletivo.cClassTrib = 1;
    a.seletivo.gImpSel.vBCImpSel = 100;
    a.seletivo.gImpSel.pImpSel = 1.5;
    a.seletivo.gImpSel.pImpSelEspec = 0.25;
    a.seletivo.gImpSel.uTrib = QStringLiteral("UN");
    a.seletivo.gImpSel.qTrib = 2;
    a.seletivo.gImpSel.vImpSel = 1.75;
    a.CST = 200;
    a.cClassTrib = 200001;
    TgIBSCBS& g = a.gIBSCBS;
    g.vBC = 100;
    g.gIBSUF.pIBSUF = 0.1;
    g.gIBSUF.gDif.pDif = 10;
    g.gIBSUF.gDif.vDif = 0.01;
    g.gIBSUF.gDevTrib.vDevTrib = 0.02;
    g.gIBSUF.gRed.pRedAliq = 60;
    g.gIBSUF.gRed.pAliqEfet = 0.04;
    g.gIBSUF.vIBSUF = 0.04;
    g.gIBSMun.pIBSMun = 0.05;
    g.gIBSMun.gDif.pDif = 5;
    g.gIBSMun.gDif.vDif = 0.01;
    g.gIBSMun.gDevTrib.vDevTrib = 0.03;
    g.gIBSMun.gRed.pRedAliq = 50;
    g.gIBSMun.gRed.pAliqEfet = 0.025;
    g.gIBSMun.vIBSMun = 0.03;
    g.vIBS = 0.07;
    g.gCBS.pCBS = 0.9;
    g.gCBS.gDif.pDif = 20;
    g.gCBS.gDif.vDif = 0.18;
    g.gCBS.gDevTrib.vDevTrib = 0.05;
    g.gCBS.gRed.pRedAliq = 40;
    g.gCBS.gRed.pAliqEfet = 0.54;
    g.gCBS.vCBS = 0.54;
    // The two credits take different branches on purpose: IBS fills vCredPres (1 percent of 100)
    // and CBS fills vCredPresCondSus (2 percent of 100). The writer puts out one value or the
    // other, so both forms are covered by one item.
    g.vBCCredPres = 100;
    g.gIBSCredPres.cCredPres = 1;
    g.gIBSCredPres.pCredPres = 1;
    g.gIBSCredPres.vCredPres = 1;
    g.gCBS.gCBSCredPres.cCredPres = 1;
    g.gCBS.gCBSCredPres.pCredPres = 2;
    g.gCBS.gCBSCredPres.vCredPresCondSus = 2;
    // The numbers are positional after the leading {}, so the first is CSTReg and the last
    // vTribRegCBS: 10 is written as 010 and 30.5 as 30.50. A field inserted in the type would
    // shift the rest without a compile error, as long as the kinds still convert.
    g.gTribRegular = {{}, 10, 100001, 1.5, 10.5, 2, 20, 3, 30.5};
    g.gTribCompraGov = {{}, 0.1, 0.02, 0.05, 0.01, 0.9, 0.19};

    TIBSCBSSel& b = nota.Det[1].Imposto.IBSCBSSel;
    b.CST = 620;
    b.cClassTrib = 620001;
    // Each value is quantity times rate: 10 x 0.5 = 5 for IBS and 10 x 0.7 = 7 for CBS, then 4 x
    // 0.7 = 2.8 and 3 x 0.7 = 2.1 in the next two groups. The deferral takes 10 percent off the
    // first group, so the item totals are 5 - 0.5 = 4.5 and 7 - 0.7 = 6.3.
    TgIBSCBSMono& m = b.gIBSCBSMono;
    m.qBCMono = 10;
    m.adRemIBS = 0.5;
    m.adRemCBS = 0.7;
    m.vIBSMono = 5;
    m.vCBSMono = 7;
    m.qBCMonoReten = 4;
    m.adRemIBSReten = 0.5;
    m.vIBSMonoReten = 2;
    m.adRemCBSReten = 0.7;
    m.vCBSMonoReten = 2.8;
    m.qBCMonoRet = 3;
    m.adRemIBSRet = 0.5;
    m.vIBSMonoRet = 1.5;
    m.adRemCBSRet = 0.7;
    m.vCBSMonoRet = 2.1;
    m.pDifIBS = 10;
    m.vIBSMonoDif = 0.5;
    m.pDifCBS = 10;
    m.vCBSMonoDif = 0.7;
    m.vTotIBSMono = 4.5;
    m.vTotCBSMono = 6.3;

    // The totals are typed in, not summed from the items, so a change to an item's figures has to
    // be repeated here. Each of the two items is alone in having its kind of tax, which is why the
    // totals repeat the item values as they are. The IBS total of both parts, 0.07, sits in
    // gIBSMunTot.
    TIBSCBSSelTot& t = nota.IBSCBSSelTot;
    t.gSel.vBCSel = 100;
    t.gSel.vImpSel = 1.75;
    t.vBCIBSCBS = 100;
    t.gIBS.gIBSUFTot.vDif = 0.01;
    t.gIBS.gIBSUFTot.vDevTrib = 0.02;
    t.gIBS.gIBSUFTot.vIBSUF = 0.04;
    t.gIBS.gIBSMunTot.vDif = 0.01;
    t.gIBS.gIBSMunTot.vDevTrib = 0.03;
    t.gIBS.gIBSMunTot.vIBSMun = 0.03;
    t.gIBS.gIBSMunTot.vIBSTot = 0.07;
    t.gIBS.vCresPres = 1;
    t.gIBS.vCredPresCondSus = 0;
    t.gCBS.vCresPres = 0;
    t.gCBS.vCredPresCondSus = 2;
    t.gCBS.vDif = 0.18;
    t.gCBS.vDevTrib = 0.05;
    t.gCBS.vCBS = 0.54;
    t.gMono.vTotIBSMono = 4.5;
    t.gMono.vTotCBSMono = 6.3;
    t.gMono.vIBSMonoReten = 2;
    t.gMono.vCBSMonoReten = 2.8;
    t.gMono.vIBSMonoRet = 1.5;
    t.gMono.vCBSMonoRet = 2.1;
    // The first test looks for this figure as the literal 1001.75 right before the end of the
    // totals, so both have to change together.
    t.vTotNF = 1001.75;
}

// Writes the note and signs the text, giving the bytes the schema checks take. A writer alert
// fails the test but does not stop it, so the signing and the checks after it still run.
QByteArray Assinada(TNFe& nota) {
    // The signer is shared by all the calls in the process. The comma expression in the next
    // static runs its configuration once, on the first call, and throws the result away.
    static TDFeSSL ssl;
    static const bool configurado = (teste::ConfigurarOpenSSL(ssl), true);
    (void)configurado;
    TNFeW w(nota);
    EXPECT_TRUE(w.GerarXml()) << qelt::test::Alertas(w).toStdString();
    return ssl.Assinar(w.Gerador.ArquivoFormatoXML.toUtf8(), QStringLiteral("NFe"), QStringLiteral("infNFe"));
}

// xmllint's own verdict on a file against a schema.
bool ValidoNoXmllint(const QByteArray& xml, const QString& esquema, QString& saida) {
    // The folder and the file in it are removed when this object goes out of scope, so it has to
    // outlive the xmllint process.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("nota.xml"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(xml);
    // Closing flushes Qt's write buffer; without it xmllint could read a file that is cut short or
    // empty.
    f.close();
    QProcess p;
    p.start(QStringLiteral("xmllint"),
            {QStringLiteral("--noout"), QStringLiteral("--schema"), esquema, arquivo});
    p.waitForFinished(60000);
    // With --noout the document is not echoed, and xmllint sends its messages to standard error,
    // so this text is what a failing test prints. Each call replaces what saida held before,
    // except when the file can't be opened.
    saida = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The reform groups of the written note, each on its own line, and the INI's sections of
// them: what the references pin field by field.
QByteArray GruposReforma(const QString& xml) {
    // The lazy .*? stops at the first closing tag; a greedy one would join the groups of both
    // items into a single match. The dot does not cross line breaks, so the text must come from a
    // writer that is not indenting. The closing > in <IS> and <IBSCBS> keeps them from matching
    // <ISTot> and <IBSCBSTot>.
    static const QRegularExpression grupos(
        QStringLiteral("<IS>.*?</IS>|<IBSCBS>.*?</IBSCBS>|<ISTot>.*?</ISTot>|<IBSCBSTot>.*?</"
                       "IBSCBSTot>|<vNFTot>.*?</vNFTot>"));
    QString r;
    for (const auto& m : grupos.globalMatch(xml))
        r += m.captured() + u'\n';
    return r.toUtf8();
}

// Copies whole sections of the INI, choosing them by name and leaving their lines untouched. The
// input has CRLF line ends and the result has LF alone.
QByteArray SecoesReforma(const QString& ini) {
    // Item sections end in three digits and totals sections have no number, so gCBS appears in
    // both halves: [gCBS001] belongs to an item and [gCBS] to the totals. The anchors keep a
    // longer name from matching by its beginning.
    static const QRegularExpression nomes(QStringLiteral(
        "^(IBSCBSSel|Seletivo|gImpSel|gIBSCBS|gIBSUF|gIBSMun|gIBSCredPres|gCBS|gCBSCredPres|gTribRegular|"
        "gTribCompraGov|gIBSCBSMono)\\d{3}$|^(IBSCSBSelTot|gSel|gIBS|gIBSUFTot|gIBSMunTot|gCBS|gMono)$"));
    QString r;
    bool dentro = false;
    for (const QString& linha : ini.split(QStringLiteral("\r\n"))) {
        // The state changes only at a header line and holds until the next one. It is set before
        // the line is added, so the header of a chosen section is kept too. Taking off the
        // brackets turns [gCBS001] into gCBS001.
        if (linha.startsWith(u'[')) dentro = nomes.match(linha.mid(1, linha.size() - 2)).hasMatch();
        if (dentro) r += linha + u'\n';
    }
    return r.toUtf8();
}

} // namespace

TEST(NFeWReforma, EveryGroupWrittenSignedAndAcceptedByTheReformPackage) {
    TNFe nota;
    qelt::test::PreencherNota(nota, 55);
    PreencherReforma(nota);
    const QByteArray xml = Assinada(nota);
    // Several fragments span two neighbouring elements, so they pin order as well as presence:
    // gTribRegular comes straight after gCBS, gTribCompraGov after that, and vNFTot closes the
    // totals. The codes are padded with zeros, CST 0 to 000 and cClassTrib 1 to 000001.
    for (const char* grupo :
         {"<IS><CSTIS>000</CSTIS><cClassTribIS>000001</cClassTribIS>", "<gIBSCBS>",
          "<gIBSCBSMono><gMonoPadrao>", "<gMonoReten>", "<gMonoRet>", "<gMonoDif>", "<gCredPresOper>",
          "<gCBSCredPres><pCredPres>2.0000</pCredPres><vCredPresCondSus>", "<ISTot><vIS>1.75</vIS></ISTot>",
          "<IBSCBSTot>", "<gMono>",
          "</gCBS><gTribRegular><CSTReg>010</CSTReg><cClassTribReg>100001</cClassTribReg>",
          "<vTribRegCBS>30.50</vTribRegCBS></gTribRegular><gTribCompraGov>",
          "<vTribCBS>0.19</vTribCBS></gTribCompraGov></gIBSCBS>",
          "</IBSCBSTot><vNFTot>1001.75</vNFTot></total>"})
        EXPECT_TRUE(xml.contains(grupo)) << grupo;
    // The signature has to be in place by now, since the schema requires one. The two validators
    // are asked separately so that neither one's reading of the schema is taken alone.
    EXPECT_TRUE(qelt::test::ValidoNoEsquema(xml, qelt::test::EsquemaNFeReforma()));
    QString saida;
    EXPECT_TRUE(ValidoNoXmllint(xml, qelt::test::EsquemaNFeReforma(), saida)) << saida.toStdString();
}

TEST(NFeWReforma, TheOlderPackageHasNoPlaceForTheReformGroups) {
    QELT_EXIGE_SHARED(QStringLiteral("schemas/PL_009_V4/nfe_v4.00.xsd"));
    TNFe nota;
    qelt::test::PreencherNota(nota, 55);
    PreencherReforma(nota);
    const QByteArray xml = Assinada(nota);
    QString saida;
    // A refusal alone does not tell its cause. The note is signed, so a missing signature can't be
    // it, and the next test shows that a note without the reform groups passes this same package.
    EXPECT_FALSE(qelt::test::ValidoNoEsquema(xml, qelt::test::EsquemaNFeAnterior()));
    EXPECT_FALSE(ValidoNoXmllint(xml, qelt::test::EsquemaNFeAnterior(), saida));
}

TEST(NFeWReforma, NoteWithoutReformGroupsIsAcceptedByBothPackages) {
    TNFe nota;
    qelt::test::PreencherNota(nota, 65);
    // PreencherNota leaves infNFeSupl empty for model 65, so the QR text and the lookup address
    // are filled here, before the note is written and signed.
    nota.infNFeSupl.qrCode = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=") +
                             QString(44, u'1') + QStringLiteral("|2|1|1|") + QString(40, u'A');
    nota.infNFeSupl.urlChave = QStringLiteral("https://www.nfce.fazenda.sp.gov.br/consulta");
    const QByteArray xml = Assinada(nota);
    // This check needs no schema, so it stands ahead of the demand for the shared file.
    EXPECT_FALSE(xml.contains("<IBSCBS>") || xml.contains("<IS>") || xml.contains("IBSCBSTot"));
    QELT_EXIGE_SHARED(QStringLiteral("schemas/PL_009_V4/nfe_v4.00.xsd"));
    QString saida;
    for (const QString& esquema : {qelt::test::EsquemaNFeAnterior(), qelt::test::EsquemaNFeReforma()}) {
        EXPECT_TRUE(qelt::test::ValidoNoEsquema(xml, esquema)) << esquema.toStdString();
        EXPECT_TRUE(ValidoNoXmllint(xml, esquema, saida)) << saida.toStdString();
    }
}

TEST(NFeWReforma, ReaderGivesBackWhatWasWritten) {
    TNFe nota;
    qelt::test::PreencherNota(nota, 55);
    PreencherReforma(nota);
    TNFeW w(nota);
    w.GerarXml();
    QString texto = w.Gerador.ArquivoFormatoXML;
    // The text is a copy, so the writer's own output keeps its namespace for the comparison at the
    // end. The match is exact, leading space included, and leaves a bare <NFe> for the reader.
    texto.remove(QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/nfe\""));
    TNFe lida;
    TNFeR r(lida);
    r.Leitor.Arquivo = texto;
    ASSERT_TRUE(r.LerXml());
    // The comparison covers the whole group, numbers included, so each filled value must survive
    // its written decimals. A rate of 0.025 comes back from 0.0250, but an amount of 0.025 would
    // be written with two decimals and not return equal.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(lida.Det[i].Imposto.IBSCBSSel == nota.Det[i].Imposto.IBSCBSSel) << i;
    // Only the selective tax's value has a place in the totals.
    nota.IBSCBSSelTot.gSel.vBCSel = 0;
    EXPECT_TRUE(lida.IBSCBSSelTot == nota.IBSCBSSelTot);
    // Written again, the text is the same.
    TNFeW w2(lida);
    // The first text was made while vBCSel still held 100, and the note read back has 0 there. The
    // texts agree all the same because that base is not written, and ISTot is still called for by
    // the tax value of 1.75.
    w2.GerarXml();
    EXPECT_EQ(w2.Gerador.ArquivoFormatoXML, w.Gerador.ArquivoFormatoXML);
}

TEST(NFeWReforma, PublishedNoteKeepsItsRegularTaxationWhenWrittenBack) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/nfe/samples/nfe_reforma_tributaria.xml"));
    QString texto = QString::fromUtf8(qelt::test::ReadFile(
        qelt::test::SharedFile(QStringLiteral("oracles/nfe/samples/nfe_reforma_tributaria.xml"))));
    texto.remove(QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/nfe\""));
    TNFe lida;
    TNFeR r(lida);
    r.Leitor.Arquivo = texto;
    ASSERT_TRUE(r.LerXml());
    const TgTribRegular& t = lida.Det[0].Imposto.IBSCBSSel.gIBSCBS.gTribRegular;
    // Both codes are zero in this note. The lines below check that a zero inside a group that is
    // written comes out as 000 and 000000 and is not dropped as empty.
    EXPECT_EQ(t, (TgTribRegular{{}, 0, 0, 1.5, 10.5, 2, 20, 3, 30.5}));
    TNFeW w(lida);
    w.GerarXml();
    EXPECT_TRUE(w.Gerador.ArquivoFormatoXML.contains(
        QStringLiteral("<gTribRegular><CSTReg>000</CSTReg><cClassTribReg>000000</cClassTribReg>"
                       "<pAliqEfetRegIBSUF>1.5000</pAliqEfetRegIBSUF><vTribRegIBSUF>10.50</vTribRegIBSUF>")));
}

TEST(NFeWReforma, InstalledPackagesAreTheRightOnes) {
    // A published note with the reform groups passes the installed package and not the older one.
    QELT_EXIGE_SHARED(QStringLiteral("oracles/nfe/samples/nfe_reforma_tributaria.xml"));
    QELT_EXIGE_SHARED(QStringLiteral("schemas/PL_009_V4/procNFe_v4.00.xsd"));
    const QString amostra =
        qelt::test::SharedFile(QStringLiteral("oracles/nfe/samples/nfe_reforma_tributaria.xml"));
    const QByteArray xml = qelt::test::ReadFile(amostra);
    // The sample is checked against the procNFe schema, whose root is the note together with its
    // authorisation protocol, and not against the nfe schema the other tests use.
    const QString proc = qelt::test::InstalledSchema(QStringLiteral("PL_010b_V1.30/procNFe_v4.00.xsd"));
    EXPECT_TRUE(qelt::test::ValidoNoEsquema(xml, proc));
    QString saida;
    EXPECT_TRUE(ValidoNoXmllint(xml, proc, saida)) << saida.toStdString();
    EXPECT_FALSE(qelt::test::ValidoNoEsquema(xml, qelt::test::EsquemaProcNFeAnterior()));
    // The settings' default folder names the reform package, and the CT-e package loads.
    EXPECT_TRUE(QFile::exists(qelt::test::InstalledSchema(QStringLiteral("NFe/nfe_v4.00.xsd"))));
    const QString cte = qelt::test::InstalledSchema(QStringLiteral("CTe/cte_v4.00.xsd"));
    // The element x is declared nowhere, so refusal is certain and proves nothing alone. The
    // message is what counts: xmllint can only report a missing global declaration after it has
    // loaded and compiled the schema with its includes.
    EXPECT_FALSE(ValidoNoXmllint("<x/>", cte, saida));
    EXPECT_TRUE(saida.contains(QStringLiteral("No matching global declaration"))) << saida.toStdString();
}

TEST(NFeWReforma, GroupsAndTheirIniSectionsMatchTheReferences) {
    TNFe nota;
    qelt::test::PreencherNota(nota, 55);
    PreencherReforma(nota);
    // what only the INI carries
    TgIBSCBS& g = nota.Det[0].Imposto.IBSCBSSel.gIBSCBS;
    // These fields are set here and not in PreencherReforma because they never reach the XML. The
    // round-trip test compares whole models and would see them come back as zero.
    g.gIBSUF.vTribOp = 1.25;
    g.gIBSMun.vTribOp = 2.5;
    g.gCBS.vTribOp = 3.75;
    g.gCBS.gDeson = {{}, 410, 410001, 10, 0.9, 0.09};
    TgIBSCBSMono& m = nota.Det[1].Imposto.IBSCBSSel.gIBSCBSMono;
    m.pCredPresIBS = 1.5;
    m.vCredPresIBS = 0.15;
    m.pCredPresCBS = 2.5;
    m.vCredPresCBS = 0.25;
    nota.IBSCBSSelTot.gIBS.gIBSUFTot.vDeson = 0.3;
    nota.IBSCBSSelTot.gIBS.gIBSMunTot.vDeson = 0.4;
    nota.IBSCBSSelTot.gCBS.vDeson = 0.09;
    TNFeW w(nota);
    ASSERT_TRUE(w.GerarXml()) << qelt::test::Alertas(w).toStdString();
    EXPECT_GOLDEN(GruposReforma(w.Gerador.ArquivoFormatoXML),
                  QStringLiteral("fiscal/nfe/xml/golden/reforma.xml"));
    EXPECT_GOLDEN(SecoesReforma(TNFeIniWriter(nota).GravarIni()),
                  QStringLiteral("fiscal/nfe/xml/golden/reforma.ini"));
}

TEST(NFeWReforma, AGroupIsWrittenWhenANumberInItHasAValue) {
    // One case of the table: preencher changes an otherwise plain note, escrito is text the XML
    // must contain and ausente text it must not. The name appears only in failure messages.
    struct TCaso {
        const char* nome;
        std::function<void(TNFe&)> preencher;
        const char* escrito;
        const char* ausente;
    };
    // Once one number calls for a group, its required rows are written even at zero or empty,
    // while optional ones stay out. A qTrib of 3 alone gives pIS 0.0000 and an empty uTrib, but no
    // pISEspec. A unit with no number beside it does not bring out the group.
    const std::vector<TCaso> casos{
        {"a text alone",
         [](TNFe& n) { n.Det[0].Imposto.IBSCBSSel.seletivo.gImpSel.uTrib = QStringLiteral("KG"); }, "",
         "<IS>"},
        {"quantity without a specific rate",
         [](TNFe& n) { n.Det[0].Imposto.IBSCBSSel.seletivo.gImpSel.qTrib = 3; },
         "<pIS>0.0000</pIS><uTrib/><qTrib>3.0000</qTrib><vIS>0.00</vIS></IS>", "<pISEspec>"},
        {"the CBS's credit only",
         [](TNFe& n) {
             TIBSCBSSel& s = n.Det[0].Imposto.IBSCBSSel;
             s.CST = 200;
             // The code is set only on the CBS credit, yet it is written one level up, in
             // gCredPresOper, as 07. The IBS credit has no value and so gets no element of its
             // own.
             s.gIBSCBS.gCBS.gCBSCredPres.cCredPres = 7;
             s.gIBSCBS.gCBS.gCBSCredPres.pCredPres = 1;
         },
         "<gCredPresOper><vBCCredPres>0.00</vBCCredPres><cCredPres>07</"
         "cCredPres><gCBSCredPres><pCredPres>1.0000"
         "</pCredPres><vCredPres>0.00</vCredPres></gCBSCredPres></gCredPresOper></IBSCBS>",
         "<gIBSCredPres>"},
        {"a deferral of single-phase CBS",
         [](TNFe& n) { n.Det[1].Imposto.IBSCBSSel.gIBSCBSMono.pDifCBS = 2; },
         "<gIBSCBSMono><gMonoDif><pDifIBS>0.0000</pDifIBS>", "<gMonoPadrao>"},
        {"a suspended credit in the totals", [](TNFe& n) { n.IBSCBSSelTot.gIBS.vCredPresCondSus = 1; },
         "<IBSCBSTot><vBCIBSCBS>0.00</vBCIBSCBS><gIBS><gIBSUF><vDif>0.00</vDif>", "<gMono>"},
        {"the selective tax's base", [](TNFe& n) { n.IBSCBSSelTot.gSel.vBCSel = 5; },
         "<ISTot><vIS>0.00</vIS></ISTot>", "<IBSCBSTot>"},
    };
    for (const TCaso& c : casos) {
        // A new note for each case keeps one case's values from calling for a group in the next.
        TNFe nota;
        qelt::test::PreencherNota(nota, 55);
        c.preencher(nota);
        TNFeW w(nota);
        w.GerarXml();
        const QString xml = w.Gerador.ArquivoFormatoXML;
        EXPECT_TRUE(xml.contains(QString::fromUtf8(c.escrito))) << c.nome;
        EXPECT_FALSE(xml.contains(QString::fromUtf8(c.ausente))) << c.nome;
    }
}

namespace {

// Gives every number row of the table a value of its own; the row's tag and value as the
// writer would write them, for the rows the writer takes.
template <class G>
std::vector<std::pair<QString, double>> PreencherLinhas(const TTabelaNFe<G>& tabela, G& g) {
    std::vector<std::pair<QString, double>> escritas;
    double valor = 1;
    for (const auto& c : tabela)
        if (const auto* m = std::get_if<double G::*>(&c.membro)) {
            // The step is taken for each number row, written or not, so no two rows share a value:
            // the first gets 2.25, the second 3.50, the third 4.75. Two decimals hold these
            // exactly. Rows of other kinds, sub-groups among them, are left as they were.
            g.** m = valor += 1.25;
            if (c.Em(4.00, ucEscrita)) escritas.emplace_back(c.Tag(), valor);
        }
    return escritas;
}

} // namespace

// Each part of IBS and CBS writes every row its table gives the writer (a row kept from it is
// marked so in the table), its rate before the deferral, refund and reduction and its value after.
TEST(NFeWReforma, EachRowOfAnIbsOrCbsPartIsWrittenAroundItsSubGroups) {
    TNFe nota;
    qelt::test::PreencherNota(nota, 55);
    // The sub-groups must be filled before the tables are walked, since the order checks at the
    // end look for gDif and gRed in each part.
    PreencherReforma(nota);
    TgIBSCBS& g = nota.Det[0].Imposto.IBSCBSSel.gIBSCBS;
    const std::pair<const char*, std::vector<std::pair<QString, double>>> partes[] = {
        {"gIBSUF", PreencherLinhas(CamposIBSUF(), g.gIBSUF)},
        {"gIBSMun", PreencherLinhas(CamposIBSMun(), g.gIBSMun)},
        {"gCBS", PreencherLinhas(CamposCBS(), g.gCBS)}};
    TNFeW w(nota);
    ASSERT_TRUE(w.GerarXml()) << qelt::test::Alertas(w).toStdString();
    const QString xml = w.Gerador.ArquivoFormatoXML;
    for (const auto& [grupo, linhas] : partes) {
        const QString abre = QStringLiteral("<%1>").arg(QLatin1String(grupo));
        // The search finds the first occurrence, which is item 1's; the totals have elements of
        // the same names, but they come after the items.
        const qsizetype a = xml.indexOf(abre);
        ASSERT_GE(a, 0) << grupo;
        const QString parte =
            xml.mid(a, xml.indexOf(QStringLiteral("</%1>").arg(QLatin1String(grupo)), a) - a);
        for (const auto& [tag, valor] : linhas)
            EXPECT_TRUE(parte.contains(
                QStringLiteral("<%1>%2</%1>").arg(tag).arg(valor, 0, 'f', tag.startsWith(u'p') ? 4 : 2)))
                << grupo << ": a linha " << tag.toStdString() << " não foi escrita";
        // The checks below take the first row as the rate and the second as the value, so exactly
        // two written rows are required before they are indexed.
        ASSERT_EQ(linhas.size(), 2u) << grupo;
        EXPECT_LT(parte.indexOf(QStringLiteral("<%1>").arg(linhas[0].first)), parte.indexOf(u"<gDif>"))
            << grupo;
        EXPECT_GT(parte.indexOf(QStringLiteral("<%1>").arg(linhas[1].first)), parte.indexOf(u"</gRed>"))
            << grupo;
    }
}

// Documents of every kind, modal, tax situation and optional group, written, signed by the
// fiscal core with a certificate made at test time, and checked by the official schemas
// and by xmlsec1; the same documents with their protocol, inside the processed wrapper.
#include "DocumentosCTe.h"

#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/cte/EsquemaCTeDeFora.h"
#include "fiscal/cte/xml/CTeW.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cte;
using namespace qelt::fiscal::cte::teste;

namespace {

// Indexed by the writer's ModeloDF in EscritoEAssinado, so the order has to follow the values of
// that enum. A name in the wrong place would have Assinar look for a root element the document
// does not have.
const char* const kRaiz[] = {"CTe", "GTVe", "CTeOS", "CTeSimp"};

// Writes the document twice, the second time with the QR code of its key, and signs it.
QByteArray EscritoEAssinado(TCTe& cte, TDFeSSL& ssl, QStringList& alertas) {
    // The writer works on the caller's cte rather than on a snapshot of it: the QR code set
    // between the two runs reaches the second text through the same w.
    TCTeW w(cte);
    w.IdCSRT = 1;
    w.CSRT = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    w.GerarXml();
    // The QR code is built from the access key, and the key is there to be read once the first run
    // has worked it out. Hence the two runs: the text of the first is thrown away, the second
    // carries the code.
    cte.infCTeSupl.qrCodCTe = QRCodeTeste(w.ChaveCTe());
    w.GerarXml();
    alertas = w.Gerador.ListaDeAlertas;
    // ModeloDF is read after writing and picks the root, infCte is the element signed. The text
    // goes in as UTF-8 bytes, the form in which the digest is taken.
    return ssl.Assinar(w.Gerador.ArquivoFormatoXML.toUtf8(), QString::fromLatin1(kRaiz[w.ModeloDF]),
                       QStringLiteral("infCte"));
}

// One row of a test table: nome goes into the trace of a failure, preencher fills an empty
// document. Each lambda starts from one of the complete builders and then changes what its case is
// about, so a row can be read as a difference from the full document.
struct TCaso {
    const char* nome;
    std::function<void(TCTe&)> preencher;
};

// Sets the tax situation in SituTrib and fills the group that belongs to it, with the same code
// repeated inside the group where it has one. The groups are filled by position, so reordering the
// fields of those structs would silently move the figures.
void ICMS(TCTe& c, TpcnCSTIcms situacao) {
    CTeCompleto(c, mdRodoviario);
    TICMS& i = c.imp.ICMS;
    i.SituTrib = situacao;
    switch (situacao) {
    case cst20:
        // Base reduced by 10%: 150.25 x 0.90 = 135.225, held as 135.22; 12% of that is 16.2264,
        // held as 16.23. The last two values are the relief, which the same positions of the other
        // groups leave at zero and empty.
        i.ICMS20 = {cst20, 10, 135.22, 12, 16.23, 12.5, QStringLiteral("SP123456")};
        break;
    case cst41:
        // Situation 41 has no group of its own: it travels in the one named ICMS45, with the code
        // telling it apart. No amounts go with it.
        i.ICMS45.CST = cst41;
        break;
    case cst60:
        // 12% of 150.25 is exactly 18.03. The closing {} leaves the last field at its default.
        i.ICMS60 = {cst60, 150.25, 18.03, 12, 1.5, 0, {}};
        break;
    case cst90:
        // Base reduced by 5%: 150.25 x 0.95 = 142.7375, held as 142.74; 12% of that is 17.1288,
        // held as 17.13. The 2 after it is a credit amount, a field ICMS20 does not have.
        i.ICMS90 = {cst90, 5, 142.74, 12, 17.13, 2, 0, {}};
        break;
    case cstICMSOutraUF:
        // No reduction, so the base stays 150.25; at 7% the tax is 10.5175, held as 10.52.
        i.ICMSOutraUF = {cstICMSOutraUF, 0, 150.25, 7, 10.52, 0, {}};
        break;
    case cstICMSSN:
        i.ICMSSN.indSN = 1;
        break;
    default:
        break;
    }
}

// The first row has to stay the plain road document: the other two tests of this suite take it as
// kCasosAssinados[0].
const TCaso kCasosAssinados[] = {
    {"rodo", [](TCTe& c) { CTeCompleto(c, mdRodoviario); }},
    {"aereo", [](TCTe& c) { CTeCompleto(c, mdAereo); }},
    {"aquav", [](TCTe& c) { CTeCompleto(c, mdAquaviario); }},
    {"ferrov", [](TCTe& c) { CTeCompleto(c, mdFerroviario); }},
    {"duto", [](TCTe& c) { CTeCompleto(c, mdDutoviario); }},
    {"multimodal", [](TCTe& c) { CTeCompleto(c, mdMultimodal); }},
    {"ICMS20 com desoneração", [](TCTe& c) { ICMS(c, cst20); }},
    {"ICMS45", [](TCTe& c) { ICMS(c, cst41); }},
    {"ICMS60", [](TCTe& c) { ICMS(c, cst60); }},
    {"ICMS90", [](TCTe& c) { ICMS(c, cst90); }},
    {"ICMSOutraUF", [](TCTe& c) { ICMS(c, cstICMSOutraUF); }},
    {"ICMSSN", [](TCTe& c) { ICMS(c, cstICMSSN); }},
    {"ICMSUFFim de tomador não contribuinte",
     [](TCTe& c) {
         CTeCompleto(c, mdRodoviario);
         c.ide.indIEToma = inNaoContribuinte;
         c.imp.ICMSUFFim.vBCUFFim = 150.25;
         c.imp.ICMSUFFim.pICMSUFFim = 20;
         c.imp.ICMSUFFim.pICMSInter = 12;
         // The tax is the difference of the two rates on the base: (20 - 12)% of 150.25 = 12.02.
         c.imp.ICMSUFFim.vICMSUFFim = 12.02;
     }},
    {"outro tomador e contingência",
     [](TCTe& c) {
         CTeCompleto(c, mdRodoviario);
         // With tmOutros the taker is none of the parties already in the document, so it brings
         // its own identification and address; the sender's address is reused for it.
         c.ide.toma4.toma = tmOutros;
         c.ide.toma4.CNPJCPF = QStringLiteral("33222111000100");
         c.ide.toma4.IE = QStringLiteral("ISENTO");
         c.ide.toma4.xNome = QStringLiteral("TOMADOR TERCEIRO");
         c.ide.toma4.enderToma = c.rem.enderReme;
         // Contingency goes with the moment it began and its reason, so the three are set
         // together.
         c.ide.tpEmis = teSVCSP;
         c.ide.dhCont = QDateTime(QDate(2025, 3, 14), QTime(9, 0));
         c.ide.xJust = QStringLiteral("Falha de comunicacao com a SEFAZ");
     }},
    {"globalizado",
     [](TCTe& c) {
         CTeCompleto(c, mdRodoviario);
         c.ide.indGlobalizado = tiSim;
         c.infCTeNorm.infGlobalizado.xObs = QStringLiteral("Procedimento efetuado conforme resolucao");
     }},
    {"complemento",
     [](TCTe& c) {
         CTeCompleto(c, mdRodoviario);
         c.ide.tpCTe = tcComplemento;
         // New() appends an item and returns it for filling. Two items with different keys make
         // the group repeat in the output.
         c.infCteComp10.New()->chCTe = ChaveTeste(57, 40);
         c.infCteComp10.New()->chCTe = ChaveTeste(57, 39);
     }},
    {"substituto",
     [](TCTe& c) {
         CTeCompleto(c, mdRodoviario);
         c.ide.tpCTe = tcSubstituto;
         c.infCTeNorm.infCteSub.chCte = ChaveTeste(57, 38);
         c.infCTeNorm.infCteSub.indAlteraToma = tiSim;
     }},
    {"CT-e OS", [](TCTe& c) { CTeOSCompleto(c); }},
    {"CT-e OS de valores",
     [](TCTe& c) {
         CTeOSCompleto(c);
         c.ide.tpServ = tsTranspValores;
         // The first argument of ChaveTeste is the model in the key: 67 for a CT-e OS, 64 for a
         // GTV-e, 57 for a CT-e. A reference with the model of another kind would not fit its
         // field.
         c.infCTeNorm.refCTeCanc = ChaveTeste(67, 3);
         auto* gtve = c.infCTeNorm.infGTVe.New();
         gtve->chCTe = ChaveTeste(64, 9);
         auto* comp = gtve->Comp.New();
         comp->tpComp = tcCustodia;
         comp->vComp = 10;
         comp->xComp = QStringLiteral("CUSTODIA");
     }},
    {"GTV-e", [](TCTe& c) { GTVeCompleto(c); }},
    {"GTV-e com tomador terceiro",
     [](TCTe& c) {
         GTVeCompleto(c);
         c.ide.toma4.toma = tmOutros;
         c.ide.toma4.CNPJCPF = QStringLiteral("33222111000100");
         c.ide.toma4.xNome = QStringLiteral("BANCO TOMADOR");
         c.ide.toma4.enderToma = c.rem.enderReme;
     }},
    {"CT-e simplificado", [](TCTe& c) { CTeSimpCompleto(c); }},
    {"CT-e simplificado substituto e aéreo",
     [](TCTe& c) {
         CTeSimpCompleto(c);
         c.ide.tpCTe = tcSubstCTeSimpl;
         // The simplified document keeps the replaced key at the top of the model, not under
         // infCTeNorm as the ordinary substitute does.
         c.infCteSub.chCte = ChaveTeste(57, 37);
         // Overrides the modal chosen by CTeSimpCompleto. Its data goes in infModal.aereo, where
         // the ordinary CT-e uses infCTeNorm.aereo.
         c.ide.modal = mdAereo;
         // An invalid QTime with a valid date gives midnight; the field is a date.
         c.infModal.aereo.dPrevAereo = QDateTime(QDate(2025, 3, 15), QTime());
         c.infModal.aereo.tarifa.CL = QStringLiteral("M");
         c.infModal.aereo.tarifa.vTar = 80.5;
         c.infModal.aereo.natCarga.cinfManu.New()->nInfManu = imAPCDEA;
     }},
};

} // namespace

TEST(CTeWAssinado, CadaTipoModalEGrupoValidaNoEsquemaOficialEComXmlsec) {
    TDFeSSL ssl;
    qelt::fiscal::teste::ConfigurarOpenSSL(ssl);
    FusoDosEstados();
    for (const TCaso& caso : kCasosAssinados) {
        SCOPED_TRACE(caso.nome);
        // A new model for each case, so that no group filled by one row leaks into the next.
        TCTe cte;
        caso.preencher(cte);
        QStringList alertas;
        const QByteArray xml = EscritoEAssinado(cte, ssl, alertas);
        EXPECT_TRUE(alertas.isEmpty()) << alertas.join(u'\n').toStdString();
        // An ASSERT here leaves the whole test, skipping the remaining cases, while the EXPECTs
        // around it let the loop go on: without a signature there is nothing to validate.
        ASSERT_TRUE(xml.contains("<SignatureValue>"));
        EXPECT_TRUE(ValidoNosEsquemas(xml));
        EXPECT_TRUE(XmlsecVerifica(xml));
    }
}

// The model holding the signature and the protocol is written whole inside the wrapper of
// its kind; the signature written back from the model still verifies.
TEST(CTeWAssinado, DocumentoComProtocoloNoInvolucroProcessado) {
    TDFeSSL ssl;
    qelt::fiscal::teste::ConfigurarOpenSSL(ssl);
    FusoDosEstados();
    const TCaso casos[] = {kCasosAssinados[0],
                           {"CT-e OS", [](TCTe& c) { CTeOSCompleto(c); }},
                           {"GTV-e", [](TCTe& c) { GTVeCompleto(c); }},
                           {"CT-e simplificado", [](TCTe& c) { CTeSimpCompleto(c); }}};
    // Parallel to casos, one opening for each row in the same order. The prefixes stop before the
    // end of the tag, leaving room for other attributes.
    const char* const involucros[] = {"<cteProc versao=\"4.00\"", "<cteOSProc versao=\"4.00\"",
                                      "<GTVeProc versao=\"4.00\"", "<cteProcSimp versao=\"4.00\""};
    int i = 0;
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TCTe cte;
        caso.preencher(cte);
        QStringList alertas;
        const QByteArray assinado = EscritoEAssinado(cte, ssl, alertas);
        // The signature has to be in the model before the document is written again, since this
        // second text is not signed afresh.
        CopiarAssinatura(assinado, cte);
        TCTeW w(cte);
        // The same pair as when signing. The copied digest covers infCte, so anything that changes
        // its text would break the signature.
        w.IdCSRT = 1;
        w.CSRT = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
        TProcCTe& p = cte.procCTe;
        p.tpAmb = taHomologacao;
        p.verAplic = QStringLiteral("SP-CTe-2025");
        // Id is the access key behind a letter prefix; the protocol wants the digits alone.
        p.chCTe = SomenteDigitos(cte.infCTe.Id);
        p.dhRecbto = QDateTime(QDate(2025, 3, 14), QTime(10, 31, 5));
        p.nProt = QStringLiteral("135250000012345");
        p.digVal = QStringLiteral("LJBiwKzn/68QXTPnfKSCc5Afifo=");
        p.cStat = 100;
        p.xMotivo = QStringLiteral("Autorizado o uso do CT-e");
        ASSERT_TRUE(w.GerarXml()) << w.Gerador.ListaDeAlertas.join(u'\n').toStdString();
        const QByteArray xml = w.Gerador.ArquivoFormatoXML.toUtf8();
        // i moves on with each row, even when this expectation fails, and so stays in step with
        // casos.
        EXPECT_TRUE(xml.startsWith(involucros[i++])) << xml.left(80).constData();
        EXPECT_TRUE(xml.contains("<dhRecbto>2025-03-14T10:31:05-03:00</dhRecbto>"));
        EXPECT_TRUE(ValidoNosEsquemas(xml));
        EXPECT_TRUE(XmlsecVerifica(xml));
    }
}

// A CT-e from outside is checked against the schema of its kind and version before it is read:
// what fails is refused naming the file, the schema and what it says, in Portuguese; a version
// with no schema is left to the reader.
TEST(CTeWAssinado, CTeDeForaConferidoNoEsquemaDaVersao) {
    TDFeSSL ssl;
    qelt::fiscal::teste::ConfigurarOpenSSL(ssl);
    FusoDosEstados();
    const QString pasta = QFileInfo(EsquemaRaiz(QStringLiteral("CTe"))).path();
    // A version without a schema is let through, so if this file were missing the accepting check
    // below would pass without having checked anything.
    ASSERT_TRUE(QFileInfo(QDir(pasta).filePath(QStringLiteral("cte_v4.00.xsd"))).isFile());
    TCTe cte;
    kCasosAssinados[0].preencher(cte);
    QStringList alertas;
    const QString xml = QString::fromUtf8(EscritoEAssinado(cte, ssl, alertas));
    ASSERT_TRUE(xml.startsWith(QLatin1String("<CTe")));
    EXPECT_NO_THROW(ConferirEsquemaCTeDeFora(xml, QStringLiteral("O arquivo cte.xml"), pasta));

    // Turns the outcome into text: the message of a refusal, or a marker when nothing is thrown.
    // An exception of another type is not caught and fails the test.
    const auto recusa = [&pasta](const QString& texto) {
        try {
            ConferirEsquemaCTeDeFora(texto, QStringLiteral("O arquivo cte.xml"), pasta);
        } catch (const qelt::Exception& e) {
            return e.Message();
        }
        return QStringLiteral("<sem erro>");
    };
    // TDec_1302: digits and a point, never a comma
    const QString virgula =
        QString(xml).replace(QRegularExpression(QStringLiteral("<vTPrest>[^<]*</vTPrest>")),
                             QStringLiteral("<vTPrest>221,19</vTPrest>"));
    EXPECT_TRUE(recusa(virgula).startsWith(QStringLiteral(
        "O arquivo cte.xml não confere com o esquema cte_v4.00.xsd: Elemento <vTPrest>: o valor "
        "\"221,19\" não tem a forma do leiaute")))
        << recusa(virgula).toStdString();
    // the group without its total: vRec comes where vTPrest is due
    const QString semTotal =
        QString(xml).remove(QRegularExpression(QStringLiteral("<vTPrest>[^<]*</vTPrest>")));
    // The same broken text is used again below with another version: refused here, let through
    // there, which shows that the version alone decides.
    EXPECT_TRUE(recusa(semTotal).contains(
        QStringLiteral("Elemento <vRec>: não é esperado aqui (esperado: <vTPrest>)")))
        << recusa(semTotal).toStdString();
    // no schema of that version: left to the reader
    EXPECT_EQ(recusa(QString(semTotal).replace(QStringLiteral("versao=\"4.00\""),
                                               QStringLiteral("versao=\"4.01\""))),
              QStringLiteral("<sem erro>"));
}

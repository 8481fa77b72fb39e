// Number voiding: identifiers, the request against its schema and signed by the fiscal core,
// saved requests and processed voidings read back.
#include "EventosTeste.h"

#include "fiscal/nfe/eventos/InutNFe.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;
using namespace qelt::fiscal::nfe::teste;

namespace {

// Builds a request voiding numbers 10 to 12 in the test environment, has GerarXML write it, then
// signs, validates and reads such texts back. GerarXML has to run before the identifier, the
// reduced year or the file name is looked at, because it sets what they show. Signing takes the
// generated text, so it follows GerarXML and precedes the signature checks and the read-back. The
// reading tests cover both classes: TinutNFe takes requests and processed voidings, while
// TRetInutNFe takes the bare answer from its XmlRetorno.
std::unique_ptr<TinutNFe> Pedido(int cUF, int ano, const QString& documento, int serie = 1) {
    auto pedido = std::make_unique<TinutNFe>();
    TinutNFe& p = *pedido;
    p.tpAmb = taHomologacao;
    p.cUF = cUF;
    p.ano = ano;
    p.CNPJ = documento;
    p.modelo = 55;
    p.serie = serie;
    p.nNFIni = 10;
    p.nNFFin = 12;
    p.xJust = QStringLiteral("Falha no sistema pulou a numeracao");
    p.Versao = QStringLiteral("4.00");
    return pedido;
}

TEST(InutNFe, IdentifierAndIssuerByStateAndDocument) {
    // Inputs come first, then what GerarXML must give: the identifier, the issuer element and the
    // value left in ano afterwards.
    struct Caso {
        int cUF;
        int ano;
        QString documento;
        int serie;
        QString id;
        QString emitente;
        int anoFinal;
    };
    // The identifier joins state, two-digit year, document, model, three-digit series and both
    // numbers in nine digits: 35, 25, 11222333000181, 55, 001, 000000010, 000000012. State 51 pads
    // a CPF to fourteen digits with three zeros and writes a CPF element; state 35 keeps the
    // eleven digits and writes them inside CNPJ. Series 4560 is cut to 456 in the identifier only.
    // Year 2025 becomes 25 everywhere, but 2000 gives 00 in the identifier and stays 2000 in the
    // field and the element.
    const Caso casos[] = {
        {35, 2025, QStringLiteral("11.222.333/0001-81"), 1,
         QStringLiteral("ID35251122233300018155001000000010000000012"),
         QStringLiteral("<CNPJ>11222333000181</CNPJ>"), 25},
        {51, 2025, kCPF, 1, QStringLiteral("ID51250001234567890955001000000010000000012"),
         QStringLiteral("<CPF>12345678909</CPF>"), 25},
        {51, 2025, kCNPJ, 1, QStringLiteral("ID51251122233300018155001000000010000000012"),
         QStringLiteral("<CNPJ>11222333000181</CNPJ>"), 25},
        {35, 2025, kCPF, 1, QStringLiteral("ID35251234567890955001000000010000000012"),
         QStringLiteral("<CNPJ>12345678909</CNPJ>"), 25},
        {35, 25, kCNPJ, 1, QStringLiteral("ID35251122233300018155001000000010000000012"),
         QStringLiteral("<CNPJ>11222333000181</CNPJ>"), 25},
        {35, 2000, kCNPJ, 4560, QStringLiteral("ID35001122233300018155456000000010000000012"),
         QStringLiteral("<CNPJ>11222333000181</CNPJ>"), 2000},
    };
    for (const Caso& c : casos) {
        const auto pedido = Pedido(c.cUF, c.ano, c.documento, c.serie);
        TinutNFe& p = *pedido;
        // The fields are compared after this call because it changes the request itself: ano goes
        // in as 2025 and comes out as 25.
        const QString xml = p.GerarXML();
        EXPECT_EQ(p.IDInutilizacao, c.id);
        EXPECT_TRUE(xml.contains(c.emitente)) << c.id.toStdString();
        EXPECT_EQ(p.ano, c.anoFinal);
        EXPECT_TRUE(xml.contains(QStringLiteral("<ano>%1</ano>").arg(c.anoFinal)));
        EXPECT_TRUE(xml.contains(QStringLiteral("<serie>%1</serie>").arg(c.serie)));
    }
    // A four-digit year and its two-digit form must give the same request, so callers may fill
    // either.
    EXPECT_EQ(Pedido(35, 2025, kCNPJ)->GerarXML(), Pedido(35, 25, kCNPJ)->GerarXML());
    // GerarXML has not run on this request, so there is no identifier yet and the file name is the
    // suffix alone.
    EXPECT_EQ(Pedido(35, 2025, kCPF)->ObterNomeArquivo(), QStringLiteral("-ped-inu.xml"));
}

TEST(InutNFe, RequestLayoutAndSchemas) {
    const auto pedido = Pedido(35, 2025, kCNPJ);
    TinutNFe& p = *pedido;
    const QString xml = p.GerarXML();
    // The whole text is compared, which pins element order, the namespace and the absence of
    // whitespace between elements. The signature depends on these bytes, so a harmless-looking
    // layout change shows up here.
    EXPECT_EQ(xml,
              QStringLiteral("<inutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                             "<infInut Id=\"ID35251122233300018155001000000010000000012\"><tpAmb>2</tpAmb>"
                             "<xServ>INUTILIZAR</xServ><cUF>35</cUF><ano>25</ano><CNPJ>11222333000181</CNPJ>"
                             "<mod>55</mod><serie>1</serie><nNFIni>10</nNFIni><nNFFin>12</nNFFin>"
                             "<xJust>Falha no sistema pulou a numeracao</xJust></infInut></inutNFe>"));
    // The file name drops the leading ID of the identifier and keeps its digits.
    EXPECT_EQ(p.ObterNomeArquivo(), QStringLiteral("35251122233300018155001000000010000000012-ped-inu.xml"));

    // The second name is the document element, the third the element the signature covers. The
    // schema check runs on the signed text, not on the bare request.
    const QByteArray assinado =
        SSLTeste().Assinar(xml.toUtf8(), QStringLiteral("inutNFe"), QStringLiteral("infInut"));
    EXPECT_TRUE(ValidoNoEsquema(assinado, QStringLiteral("inutNFe_v4.00")));
    EXPECT_TRUE(Xmlsec1Verifica(assinado, QStringLiteral("infInut")));

    // State 51 with a CPF produces the CPF element, and that form is checked against the MT_
    // schema instead of the one used above.
    const QByteArray assinadoMT = SSLTeste().Assinar(Pedido(51, 2025, kCPF)->GerarXML().toUtf8(),
                                                     QStringLiteral("inutNFe"), QStringLiteral("infInut"));
    EXPECT_TRUE(ValidoNoEsquema(assinadoMT, QStringLiteral("MT_inutNFe_v4.00")));
}

TEST(InutNFe, JustificationIsEscaped) {
    const auto pedido = Pedido(35, 2025, kCNPJ);
    TinutNFe& p = *pedido;
    // The justification mixes the four characters that need escaping with accented letters, which
    // must pass through unchanged.
    p.xJust = QStringLiteral("Erro <grave> & numeração \"pulada\"");
    const QString xml = p.GerarXML();
    EXPECT_TRUE(
        xml.contains(QStringLiteral("<xJust>Erro &lt;grave&gt; &amp; numeração &quot;pulada&quot;</xJust>")));
    const QByteArray assinado =
        SSLTeste().Assinar(xml.toUtf8(), QStringLiteral("inutNFe"), QStringLiteral("infInut"));
    EXPECT_TRUE(Xmlsec1Verifica(assinado, QStringLiteral("infInut")));
    TinutNFe lido;
    ASSERT_TRUE(lido.LerXMLFromString(QString::fromUtf8(assinado)));
    // Reading has to undo the escaping exactly once, giving back the text as it was typed.
    EXPECT_EQ(lido.xJust, p.xJust);
}

TEST(InutNFe, SignedRequestReadBackAndRewrittenWithItsSignature) {
    const auto pedido = Pedido(35, 2025, kCNPJ);
    TinutNFe& p = *pedido;
    const QByteArray assinado =
        SSLTeste().Assinar(p.GerarXML().toUtf8(), QStringLiteral("inutNFe"), QStringLiteral("infInut"));

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("pedido.xml"));
    {
        // The inner block destroys the QFile, which flushes and closes it before LerXML opens the
        // same path.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(assinado);
    }
    TinutNFe lido;
    ASSERT_TRUE(lido.LerXML(arquivo));
    // The text is kept byte for byte as read; any reformatting would change what the signature
    // covers.
    EXPECT_EQ(lido.XML.toUtf8(), assinado);
    EXPECT_EQ(lido.IDInutilizacao, p.IDInutilizacao);
    EXPECT_EQ(lido.tpAmb, taHomologacao);
    EXPECT_EQ(lido.cUF, 35);
    EXPECT_EQ(lido.ano, 25);
    EXPECT_EQ(lido.CNPJ, kCNPJ);
    EXPECT_EQ(lido.modelo, 55);
    EXPECT_EQ(lido.nNFIni, 10);
    EXPECT_EQ(lido.nNFFin, 12);
    // The signature refers to the signed element by its Id, so the URI is a hash sign followed by
    // the full identifier, ID prefix included.
    EXPECT_EQ(lido.signature.URI, QStringLiteral("#") + p.IDInutilizacao);
    EXPECT_FALSE(lido.signature.DigestValue.isEmpty());
    EXPECT_FALSE(lido.signature.SignatureValue.isEmpty());
    EXPECT_FALSE(lido.signature.X509Certificate.isEmpty());
    // A bare request mirrors itself in the answer part, unprocessed.
    EXPECT_EQ(lido.RetInutNFe.cStat, 0);
    EXPECT_EQ(lido.RetInutNFe.Id, p.IDInutilizacao);
    EXPECT_EQ(lido.RetInutNFe.xJust, p.xJust);
    EXPECT_TRUE(lido.RetInutNFe.nProt.isEmpty());

    // The version is set again before writing, so the rewritten root does not depend on what the
    // reader left there.
    lido.Versao = QStringLiteral("4.00");
    const QString reescrito = lido.GerarXML();
    // The signature read from the file goes back in as a sibling right after infInut, inside the
    // root.
    EXPECT_TRUE(reescrito.contains(
        QStringLiteral("</infInut><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">")));
    EXPECT_TRUE(reescrito.endsWith(QStringLiteral("</Signature></inutNFe>")));
    EXPECT_TRUE(ValidoNoEsquema(reescrito.toUtf8(), QStringLiteral("inutNFe_v4.00")));
    // The old signature still verifies only if infInut was rewritten with the same content; one
    // altered digit in it would break the digest.
    EXPECT_TRUE(Xmlsec1Verifica(reescrito.toUtf8(), QStringLiteral("infInut")));
}

TEST(InutNFe, ProcessedVoidingWithCapitalRoot) {
    // Both fixtures are validated before being read, so a later failure points at the reader and
    // not at the sample.
    EXPECT_TRUE(ValidoNoEsquema(FixtureEvento("proc-inut.xml"), QStringLiteral("procInutNFe_v4.00")));
    EXPECT_TRUE(ValidoNoEsquema(FixtureEvento("ret-inut-102.xml"), QStringLiteral("retInutNFe_v4.00")));
    TinutNFe p;
    ASSERT_TRUE(p.LerXMLFromString(QString::fromUtf8(FixtureEvento("proc-inut.xml"))));
    EXPECT_EQ(p.Versao, QStringLiteral("4.00"));
    EXPECT_EQ(p.IDInutilizacao, QStringLiteral("ID35241122233300018155001000000010000000012"));
    EXPECT_EQ(p.xJust, QStringLiteral("Falha no sistema pulou a numeracao"));
    EXPECT_EQ(p.RetInutNFe.cStat, 102);
    EXPECT_EQ(p.RetInutNFe.nProt, QStringLiteral("135240000055555"));
    // The answer's Id is built on the protocol number, not on the voiding identifier, so the two
    // must not be mixed up.
    EXPECT_EQ(p.RetInutNFe.Id, QStringLiteral("ID135240000055555"));
    // The offset is given in seconds, -3 * 3600 = -10800, so the comparison is of instants and
    // does not depend on the machine's zone.
    EXPECT_EQ(p.RetInutNFe.dhRecbto, QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::OffsetFromUTC, -3 * 3600));
    EXPECT_EQ(p.RetInutNFe.xJust, p.xJust); // the answer carries none
    EXPECT_EQ(p.signature.URI, QStringLiteral("#ID35241122233300018155001000000010000000012"));
}

TEST(RetInutNFe, BareAnswerAndEdgeTexts) {
    TRetInutNFe r;
    r.XmlRetorno = QString::fromUtf8(FixtureEvento("ret-inut-102.xml"));
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.versao, QStringLiteral("4.00"));
    EXPECT_EQ(r.cStat, 102);
    EXPECT_EQ(r.CNPJ, kCNPJ);
    EXPECT_EQ(r.Modelo, 55);
    EXPECT_EQ(r.Serie, 1);
    EXPECT_EQ(r.nNFFin, 12);
    EXPECT_EQ(r.ano, 24);

    // A well-formed answer with nothing inside is accepted and leaves the defaults, so a true
    // result alone does not mean there is a status.
    TRetInutNFe vazio;
    vazio.XmlRetorno = QStringLiteral("<retInutNFe versao=\"4.00\"/>");
    EXPECT_TRUE(vazio.LerXml());
    EXPECT_EQ(vazio.cStat, 0);
    EXPECT_TRUE(vazio.Id.isEmpty());

    // Empty text and an unclosed root are refused by both the answer reader and the request
    // reader.
    for (const QString& xml : {QString(), QStringLiteral("<retInutNFe>")}) {
        TRetInutNFe ruim;
        ruim.XmlRetorno = xml;
        EXPECT_FALSE(ruim.LerXml());
        TinutNFe pedido;
        EXPECT_FALSE(pedido.LerXMLFromString(xml));
    }
}

} // namespace

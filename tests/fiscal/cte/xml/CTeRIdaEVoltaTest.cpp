// What the writer writes, read and written again, comes back byte for byte.
#include "DocumentosCTe.h"

#include "fiscal/cte/xml/CTeR.h"
#include "fiscal/cte/xml/CTeW.h"
#include "support/Paths.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cte;
using namespace qelt::fiscal::cte::teste;

namespace {

// The default, an empty pair of braces at the call, writes compact text without CSRT; the
// reference files need both switches on.
struct TEscrita {
    bool identar = false;
    bool csrt = false;
};

// The result of GerarXml is not looked at here: the callers judge the text itself.
QString EscreverIdaVolta(TCTe& cte, TEscrita e) {
    TCTeW w(cte);
    w.Gerador.Opcoes.IdentarXML = e.identar;
    if (e.csrt) {
        w.IdCSRT = 1;
        w.CSRT = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    }
    w.GerarXml();
    return w.Gerador.ArquivoFormatoXML;
}

// Returns void because ASSERT_TRUE needs it. A failed assertion leaves this function but not the
// calling test, which goes on with whatever was read.
void Ler(const QString& xml, TCTe& cte) {
    TCTeR r(cte);
    r.Leitor.Arquivo = xml;
    ASSERT_TRUE(r.LerXml());
}

// A file that does not open is recorded as a failure and gives an empty text, so the test goes on
// to fail in the comparison as well.
QString LerArquivoTexto(const QString& caminho) {
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return QString::fromUtf8(f.readAll());
}

// Equal texts, or where they first part, with some text around it.
::testing::AssertionResult MesmoTexto(const QString& obtido, const QString& esperado) {
    if (obtido == esperado) return ::testing::AssertionSuccess();
    qsizetype i = 0;
    while (i < obtido.size() && i < esperado.size() && obtido[i] == esperado[i])
        ++i;
    const qsizetype de = qMax<qsizetype>(0, i - 120);
    return ::testing::AssertionFailure()
           << "differ at " << i << "\nobtido:   ..." << obtido.mid(de, 240).toStdString() << "\nesperado: ..."
           << esperado.mid(de, 240).toStdString();
}

} // namespace

// Each case writes a filled model, reads the text into a fresh one and writes that. A field the
// reader loses or alters shows as a difference wherever the writer puts it in the XML.
TEST(CTeRIdaEVolta, DocumentosCompletosDeCadaTipoEModal) {
    FusoDosEstados();
    const struct {
        const char* nome;
        std::function<void(TCTe&)> preencher;
    } casos[] = {
        {"rodo", [](TCTe& c) { CTeCompleto(c, mdRodoviario); }},
        {"aereo", [](TCTe& c) { CTeCompleto(c, mdAereo); }},
        {"aquav", [](TCTe& c) { CTeCompleto(c, mdAquaviario); }},
        {"ferrov", [](TCTe& c) { CTeCompleto(c, mdFerroviario); }},
        {"duto", [](TCTe& c) { CTeCompleto(c, mdDutoviario); }},
        {"multimodal", [](TCTe& c) { CTeCompleto(c, mdMultimodal); }},
        {"rodo 3.00", [](TCTe& c) { CTeCompleto(c, mdRodoviario, 3.0); }},
        {"aereo 2.00", [](TCTe& c) { CTeCompleto(c, mdAereo, 2.0); }},
        {"ferrov 2.00", [](TCTe& c) { CTeCompleto(c, mdFerroviario, 2.0); }},
        {"CT-e OS", [](TCTe& c) { CTeOSCompleto(c); }},
        {"CT-e OS 3.00", [](TCTe& c) { CTeOSCompleto(c, 3.0); }},
        {"GTV-e", [](TCTe& c) { GTVeCompleto(c); }},
        {"CT-e simplificado", [](TCTe& c) { CTeSimpCompleto(c); }},
    };
    // Both writes use the same options, so a difference cannot come from the layout of the text.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TCTe original;
        caso.preencher(original);
        const QString xml = EscreverIdaVolta(original, {});
        TCTe lido;
        Ler(xml, lido);
        EXPECT_TRUE(MesmoTexto(EscreverIdaVolta(lido, {}), xml));
    }
}

// Starts from stored files instead of a filled model, so the expected text does not depend on the
// current writer.
TEST(CTeRIdaEVolta, ReferenciasDosLayouts200E300) {
    FusoDosEstados();
    for (const char* arquivo : {"cte200_rodo.xml", "cte200_aquav_substituto.xml", "cte200_anulacao.xml",
                                "cte300_aereo.xml", "cte300_ferrov_substituto.xml", "cteos300.xml"}) {
        SCOPED_TRACE(arquivo);
        const QString xml = LerArquivoTexto(
            qelt::test::TestFile(QStringLiteral("fiscal/cte/xml/golden/") + QLatin1String(arquivo)));
        TCTe lido;
        Ler(xml, lido);
        // Indentation and CSRT are both on because the files must come back byte for byte, line
        // breaks included.
        EXPECT_TRUE(MesmoTexto(EscreverIdaVolta(lido, {true, true}), xml));
    }
}

TEST(CTeRIdaEVolta, DocumentoProcessadoEAssinadoComQRCode) {
    FusoDosEstados();
    TCTe original;
    CTeCompleto(original, mdRodoviario);
    // The reference is a hash sign, the CTe prefix and the key, with the same model and number as
    // the protocol and QR code below.
    original.signature.URI = QStringLiteral("#CTe") + ChaveTeste(57, 42);
    original.signature.DigestValue = QStringLiteral("ZGlnZXN0");
    original.signature.SignatureValue = QStringLiteral("c2lnbmF0dXJl");
    original.signature.X509Certificate = QStringLiteral("Y2VydA==");
    original.infCTeSupl.qrCodCTe = QRCodeTeste(ChaveTeste(57, 42));
    TProcCTe& p = original.procCTe;
    p.tpAmb = taHomologacao;
    p.verAplic = QStringLiteral("SP-CTe-1.0");
    p.chCTe = ChaveTeste(57, 42);
    p.dhRecbto = QDateTime(QDate(2025, 3, 14), QTime(10, 31, 5));
    p.nProt = QStringLiteral("135250000012345");
    p.digVal = QStringLiteral("ZGlnZXN0");
    p.cStat = 100;
    p.xMotivo = QStringLiteral("Autorizado o uso do CT-e");
    const QString xml = EscreverIdaVolta(original, {});
    // Stops here if the envelope is missing, since the protocol comparisons would then fail for a
    // reason that lies in the writer.
    ASSERT_TRUE(xml.startsWith(QLatin1String("<cteProc")));
    TCTe lido;
    Ler(xml, lido);
    // These fields are compared one by one first, so that a loss is named before the whole text is
    // compared.
    EXPECT_EQ(lido.procCTe.nProt, p.nProt);
    EXPECT_EQ(lido.infCTeSupl.qrCodCTe, original.infCTeSupl.qrCodCTe);
    EXPECT_EQ(lido.signature.URI, original.signature.URI);
    EXPECT_TRUE(MesmoTexto(EscreverIdaVolta(lido, {}), xml));
}

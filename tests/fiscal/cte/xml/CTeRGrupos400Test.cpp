// A CT-e and a simplified CT-e of layout 4.00 issued by a person through a signing provider,
// with an invoice request, signed for real, processed, read and written back: the same
// leaves, the document's own signature, valid under the schemas and verified by xmlsec1.
#include "DocumentosCTe.h"

#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/cte/xml/CTeR.h"
#include "fiscal/cte/xml/CTeW.h"

#include <QXmlStreamReader>
#include <functional>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cte;
using namespace qelt::fiscal::cte::teste;

namespace grupos400 {

// Indexed by the writer's ModeloDF when signing, so the order here has to follow that enumeration.
const char* const kRaiz[] = {"CTe", "GTVe", "CTeOS", "CTeSimp"};
const QString kCSRT = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");

// Every text and attribute under its path, in document order.
QStringList Folhas(const QString& xml) {
    QStringList folhas, caminho;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            caminho << r.name().toString();
            for (const QXmlStreamAttribute& a : r.attributes())
                folhas << caminho.join(u'/') + u'@' + a.name().toString() + u'=' + a.value().toString();
        } else if (r.isEndElement()) {
            caminho.removeLast();
        } else if (r.isCharacters() && !r.isWhitespace()) {
            // Whitespace between elements is skipped, so indentation does not count as a
            // difference.
            folhas << caminho.join(u'/') + u'=' + r.text().toString();
        }
    }
    // Malformed XML also ends the loop, with the leaves gathered so far; this check keeps a cut
    // list from passing unnoticed.
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return folhas;
}

// The same leaves, or the first pair that parts.
::testing::AssertionResult MesmasFolhas(const QString& obtido, const QString& esperado) {
    const QStringList a = Folhas(obtido), b = Folhas(esperado);
    // Runs to the end of the longer list. Past the end, value(i) gives an empty string, which no
    // real leaf equals because each holds an equals sign, so a missing or extra leaf is reported
    // too.
    for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i))
            return ::testing::AssertionFailure() << "folha " << i << ": obtida \"" << a.value(i).toStdString()
                                                 << "\", esperada \"" << b.value(i).toStdString() << '"';
    return ::testing::AssertionSuccess();
}

// Also asserts that the writer raised no alert, and shows the alerts when it did. The CSRT
// settings match those used for the signed text, as the texts written before and after reading
// must agree.
QString EscreverCTe(TCTe& cte) {
    TCTeW w(cte);
    w.IdCSRT = 1;
    w.CSRT = kCSRT;
    EXPECT_TRUE(w.GerarXml()) << w.Gerador.ListaDeAlertas.join(u'\n').toStdString();
    return w.Gerador.ArquivoFormatoXML;
}

void GruposDoLayout400(TCTe& c) {
    // Eleven digits in the CNPJ field make the writer use the CPF tag, which the test checks
    // later.
    c.Emit.CNPJ = QStringLiteral("11144477735"); // a person
    // Quotes, an ampersand and angle brackets force escaping on writing and decoding on reading.
    c.infSolicNFF.xSolic = QStringLiteral("{\"pedido\":\"NFF 7 & <cia>\",\"itens\":2}");
    c.infPAA.CNPJPAA = QStringLiteral("33222111000100");
    c.infPAA.PAASignature.SignatureValue = QStringLiteral("UEFBLWFzc2luYXR1cmEtZG8tZW1pdGVudGU=");
    c.infPAA.PAASignature.Modulus = QStringLiteral(
        "AQIDBAUGBwgJCgsMDQ4PEBESExQVFhcYGRobHB0eHyAhIiMkJSYnKCkqKywtLi8wMTIzNDU2Nzg5Ojs8PT4/QA==");
    c.infPAA.PAASignature.Exponent = QStringLiteral("AQAB");
}

} // namespace grupos400

// The order matters: the QR code goes in before signing, the signature is copied back into the
// model, and the protocol is added last, so that the final write yields the signed document inside
// its envelope.
TEST(CTeRGrupos400, PAANFFEEmitenteCPFVoltamFolhaAFolhaComAAssinaturaDoDocumento) {
    TDFeSSL ssl;
    qelt::fiscal::teste::ConfigurarOpenSSL(ssl);
    FusoDosEstados();
    const struct {
        const char* nome;
        std::function<void(TCTe&)> preencher;
        const char* involucro;
    } casos[] = {
        {"CT-e", [](TCTe& c) { CTeCompleto(c, mdRodoviario); }, "<cteProc "},
        {"CT-e simplificado", [](TCTe& c) { CTeSimpCompleto(c); }, "<cteProcSimp "},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TCTe cte;
        caso.preencher(cte);
        grupos400::GruposDoLayout400(cte);
        // The returned text is dropped; this pass checks that the model with the added groups
        // writes without alerts, before infCTe.Id is used for the QR code.
        grupos400::EscreverCTe(cte);
        cte.infCTeSupl.qrCodCTe = QRCodeTeste(SomenteDigitos(cte.infCTe.Id));
        TCTeW w(cte);
        w.IdCSRT = 1;
        w.CSRT = grupos400::kCSRT;
        w.GerarXml();
        const QByteArray assinado =
            ssl.Assinar(w.Gerador.ArquivoFormatoXML.toUtf8(),
                        QString::fromLatin1(grupos400::kRaiz[w.ModeloDF]), QStringLiteral("infCte"));
        ASSERT_TRUE(assinado.contains("</infPAA>"));
        CopiarAssinatura(assinado, cte);
        // The document now holds two signatures, the provider's inside infPAA and its own. This
        // makes sure the copy took the second one, or the later comparisons would prove little.
        ASSERT_NE(cte.signature.SignatureValue, cte.infPAA.PAASignature.SignatureValue);
        // A reference into the model, so the next write sees the protocol and adds the envelope.
        TProcCTe& p = cte.procCTe;
        p.tpAmb = taHomologacao;
        p.verAplic = QStringLiteral("SP-CTe-2025");
        p.chCTe = SomenteDigitos(cte.infCTe.Id);
        p.dhRecbto = QDateTime(QDate(2025, 3, 14), QTime(10, 31, 5));
        p.nProt = QStringLiteral("135250000012345");
        p.digVal = QStringLiteral("LJBiwKzn/68QXTPnfKSCc5Afifo=");
        p.cStat = 100;
        p.xMotivo = QStringLiteral("Autorizado o uso do CT-e");
        const QString original = grupos400::EscreverCTe(cte);
        // The trailing space in the expected text keeps cteProc from also matching cteProcSimp.
        ASSERT_TRUE(original.startsWith(QLatin1String(caso.involucro)));
        ASSERT_TRUE(original.contains(QLatin1String("<emit><CPF>11144477735</CPF>")));
        EXPECT_TRUE(ValidoNosEsquemas(original.toUtf8()));
        EXPECT_TRUE(XmlsecVerifica(original.toUtf8()));

        TCTe lido;
        TCTeR r(lido);
        r.Leitor.Arquivo = original;
        // ExigirGrupos keeps its default here, as this is a whole document and not a fragment.
        ASSERT_TRUE(r.LerXml());
        EXPECT_EQ(lido.Emit.CNPJ, QStringLiteral("11144477735"));
        EXPECT_EQ(lido.signature.SignatureValue, cte.signature.SignatureValue);
        EXPECT_EQ(lido.infPAA.PAASignature.SignatureValue, cte.infPAA.PAASignature.SignatureValue);
        EXPECT_EQ(lido.infSolicNFF.xSolic, cte.infSolicNFF.xSolic);
        const QString devolvido = grupos400::EscreverCTe(lido);
        EXPECT_TRUE(grupos400::MesmasFolhas(devolvido, original));
        // Equal leaves are not enough: the signature covers the canonical form of infCte, so this
        // also catches changes the leaf list does not record.
        EXPECT_TRUE(XmlsecVerifica(devolvido.toUtf8()));
    }
}

// An older layout has neither group: nothing of them is written there.
TEST(CTeRGrupos400, LayoutAnteriorNaoLevaOsGrupos) {
    FusoDosEstados();
    TCTe cte;
    CTeCompleto(cte, mdRodoviario, 3.0);
    grupos400::GruposDoLayout400(cte);
    // The helper also made the issuer a person; a 14-digit CNPJ goes back so that what remains of
    // it is the two groups. EscreverCTe expects no alert, so they are left out silently.
    cte.Emit.CNPJ = QStringLiteral("11222333000181");
    const QString xml = grupos400::EscreverCTe(cte);
    EXPECT_FALSE(xml.contains(QLatin1String("infPAA")));
    EXPECT_FALSE(xml.contains(QLatin1String("infSolicNFF")));
}

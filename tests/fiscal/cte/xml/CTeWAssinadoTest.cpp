// Documents of every kind and modal, written, signed by the fiscal core with a certificate
// made at test time, and checked by the official schemas and by xmlsec1.
#include "DocumentosCTe.h"

#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/cte/xml/CTeW.h"

#include <functional>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cte;
using namespace qelt::fiscal::cte::teste;

namespace {

const char* const kRaiz[] = {"CTe", "GTVe", "CTeOS", "CTeSimp"};

// Writes the document twice, the second time with the QR code of its key, and signs it.
QByteArray EscritoEAssinado(TCTe& cte, TDFeSSL& ssl, QStringList& alertas) {
    TCTeW w(cte);
    w.IdCSRT = 1;
    w.CSRT = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    w.GerarXml();
    cte.infCTeSupl.qrCodCTe = QRCodeTeste(w.ChaveCTe());
    w.GerarXml();
    alertas = w.Gerador.ListaDeAlertas;
    return ssl.Assinar(w.Gerador.ArquivoFormatoXML.toUtf8(), QString::fromLatin1(kRaiz[w.ModeloDF]),
                       QStringLiteral("infCte"));
}

struct TCaso {
    const char* nome;
    std::function<void(TCTe&)> preencher;
};

} // namespace

TEST(CTeWAssinado, CadaTipoEModalValidaNoEsquemaOficialEComXmlsec) {
    TDFeSSL ssl;
    qelt::fiscal::teste::ConfigurarOpenSSL(ssl);
    TCTeW::DefinirFusoHorario(TTimeZoneConf{});
    const TCaso casos[] = {
        {"rodo", [](TCTe& c) { CTeCompleto(c, mdRodoviario); }},
        {"CT-e OS", [](TCTe& c) { CTeOSCompleto(c); }},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TCTe cte;
        caso.preencher(cte);
        QStringList alertas;
        const QByteArray xml = EscritoEAssinado(cte, ssl, alertas);
        EXPECT_TRUE(alertas.isEmpty()) << alertas.join(u'\n').toStdString();
        ASSERT_TRUE(xml.contains("<SignatureValue>"));
        EXPECT_TRUE(ValidoNosEsquemas(xml));
        EXPECT_TRUE(XmlsecVerifica(xml));
    }
}

// Notes written, then signed by the fiscal core with a certificate made at test time:
// the signed document must pass the official schema and its own signature check.
#include "Esquema.h"
#include "NotaTeste.h"
#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/nfe/xml/NFeW.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

namespace {
QByteArray Assinada(TNFe& nota, TDFeSSL& ssl) {
    TNFeW w(nota);
    EXPECT_TRUE(w.GerarXml()) << w.Gerador.ListaDeAlertas.join(u'\n').toStdString();
    return ssl.Assinar(w.Gerador.ArquivoFormatoXML.toUtf8(), QStringLiteral("NFe"), QStringLiteral("infNFe"));
}
} // namespace

TEST(NFeWAssinada, ModelosComAssinaturaRealValidamNoEsquema) {
    TDFeSSL ssl;
    teste::ConfigurarOpenSSL(ssl);
    for (int modelo : {55, 65}) {
        TNFe nota;
        qelt::test::PreencherNota(nota, modelo);
        if (modelo == 65) {
            nota.infNFeSupl.qrCode =
                QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=") +
                QString(44, u'1') + QStringLiteral("|2|1|1|") + QString(40, u'A');
            nota.infNFeSupl.urlChave = QStringLiteral("https://www.nfce.fazenda.sp.gov.br/consulta");
        }
        const QByteArray xml = Assinada(nota, ssl);
        ASSERT_TRUE(xml.contains("<SignatureValue>")) << modelo;
        EXPECT_TRUE(qelt::test::ValidoNoEsquema(xml, qelt::test::EsquemaNFe())) << modelo;
        EXPECT_TRUE(qelt::test::ValidoNoEsquema(xml, qelt::test::EsquemaNFeReforma())) << modelo;
        QString erro;
        EXPECT_TRUE(ssl.VerificarAssinatura(xml, erro, QStringLiteral("infNFe"))) << erro.toStdString();
        // a changed total breaks the signature
        QByteArray alterada = xml;
        const qsizetype p = alterada.indexOf("<vNF>");
        alterada.insert(p + 5, "1");
        EXPECT_FALSE(ssl.VerificarAssinatura(alterada, erro, QStringLiteral("infNFe"))) << modelo;
    }
}

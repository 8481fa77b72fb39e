// What writing, signing and validating one CT-e costs beside xmlsec1 signing the same
// document: both results are checked; the figures are printed, never judged.
#include "DocumentosCTe.h"

#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/cte/xml/CTeW.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cte;
using namespace qelt::fiscal::cte::teste;

// Times three things over the same model: writing alone, the whole path in this process, and
// xmlsec1 signing a template. Checks that are not part of the cost sit outside the clocks, and no
// figure can fail the test.
TEST(CTeWTempo, EscreverAssinarEValidarAoLadoDoXmlsec1) {
    TDFeSSL ssl;
    qelt::fiscal::teste::ConfigurarOpenSSL(ssl);
    FusoDosEstados();
    TCTe cte;
    CTeCompleto(cte, mdRodoviario);
    const QString esquema = EsquemaRaiz(QStringLiteral("CTe"));
    // Each figure is the mean of this many rounds.
    constexpr int kVezes = 10;

    QElapsedTimer relogio;
    relogio.start();
    for (int i = 0; i < kVezes; ++i) {
        // The writer is built anew in each round, so its construction counts in the figure.
        TCTeW w(cte);
        ASSERT_TRUE(w.GerarXml());
    }
    // Nanoseconds to milliseconds, then per round: 25,000,000 ns over 10 rounds is 2.5 ms.
    const double msEscrever = relogio.nsecsElapsed() / 1e6 / kVezes;

    // Outlives the loop so that the last signed document can be checked and measured after the
    // clock is read.
    QByteArray nosso;
    relogio.restart();
    for (int i = 0; i < kVezes; ++i) {
        TCTeW w(cte);
        // Written again rather than reused, so msNosso already includes the cost measured as
        // msEscrever.
        ASSERT_TRUE(w.GerarXml());
        nosso = ssl.Assinar(w.Gerador.ArquivoFormatoXML.toUtf8(), QStringLiteral("CTe"),
                            QStringLiteral("infCte"));
        QString erro;
        ASSERT_TRUE(ssl.Validar(nosso, esquema, erro)) << erro.toStdString();
    }
    const double msNosso = relogio.nsecsElapsed() / 1e6 / kVezes;
    EXPECT_TRUE(XmlsecVerifica(nosso));

    // The same document as a template, signed by xmlsec1 with the same certificate.
    QTemporaryDir pasta;
    TCTeW w(cte);
    // Makes the writer put in the signature element without a signature having been made; xmlsec1
    // needs that skeleton to fill in.
    w.Opcoes.GerarTagAssinatura = taSempre;
    w.GerarXml();
    const QString modelo = pasta.filePath(QStringLiteral("modelo.xml"));
    const QString p12 = pasta.filePath(QStringLiteral("empresa.p12"));
    const QString saida = pasta.filePath(QStringLiteral("assinado.xml"));
    qelt::test::GravarArquivo(modelo, w.Gerador.ArquivoFormatoXML.toUtf8());
    qelt::test::GravarArquivo(p12, qelt::fiscal::teste::Pki().cliente.Pkcs12(qelt::fiscal::teste::kSenha));
    const QStringList argumentos{QStringLiteral("--sign"),
                                 QStringLiteral("--pkcs12"),
                                 p12,
                                 QStringLiteral("--pwd"),
                                 QString::fromLatin1(qelt::fiscal::teste::kSenha),
                                 QStringLiteral("--id-attr:Id"),
                                 QStringLiteral("infCte"),
                                 QStringLiteral("--output"),
                                 saida,
                                 modelo};
    // Restarted after the template and the certificate are on disk, so that preparing them is not
    // charged to xmlsec1. Its --id-attr option declares Id of infCte as an identifier, without
    // which the reference in the signature would not resolve.
    relogio.restart();
    for (int i = 0; i < kVezes; ++i) {
        // One process per round: the figure includes starting it, loading the certificate and
        // reading and writing files, none of which the other two loops do.
        QProcess p;
        p.start(QStringLiteral("xmlsec1"), argumentos);
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    }
    const double msXmlsec = relogio.nsecsElapsed() / 1e6 / kVezes;
    // Every round writes to the same path, so this reads the result of the last one.
    QFile f(saida);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray deles = f.readAll();
    EXPECT_TRUE(XmlsecVerifica(deles));
    // Cut at the root element, dropping the XML declaration that xmlsec1 puts in front.
    EXPECT_TRUE(ValidoNosEsquemas(deles.mid(deles.indexOf("<CTe"))));

    std::cout << "CT-e of " << nosso.size() << " bytes: write " << msEscrever
              << " ms; write, sign and validate " << msNosso << " ms; xmlsec1 --sign " << msXmlsec << " ms\n";
    // The same figures go into the test report as properties, with two decimals: 2.5 becomes 2.50.
    RecordProperty("ms_escrever", QString::number(msEscrever, 'f', 2).toStdString());
    RecordProperty("ms_escrever_assinar_validar", QString::number(msNosso, 'f', 2).toStdString());
    RecordProperty("ms_xmlsec1_sign", QString::number(msXmlsec, 'f', 2).toStdString());
}

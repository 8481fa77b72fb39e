/*
 * Checks the cancellation document of the SAT receipt: writing it in the short form sent for
 * cancelling and in the complete form, and reading it back. GerarXML(true) gives the short form
 * and GerarXML(false) the complete one. The results are compared with fixed text or with what
 * xmllint reads from the same file, so the reader is not judged by the writer alone.
 */
#include "CFeTeste.h"
#include "fiscal/sat/cfe/CFeCancW.h"

#include <gtest/gtest.h>

using namespace qelt::fiscal;
using qelt::fiscal::cfe::canc::TCFeCanc;
using qelt::fiscal::cfe::canc::TCFeCancW;
using namespace qelt::fiscal::cfe::teste;

namespace {

// Fills more than the short form may carry: the issuer's name, the total and the observation have
// to be missing from its output.
void PreencherCancelamento(TCFeCanc& c, double versao) {
    c.infCFe.versao = versao;
    c.infCFe.chCanc = QStringLiteral("CFe35240161478004000174599000040190001234829100");
    c.ide.CNPJ = QStringLiteral("16716114000172");
    c.ide.signAC = QStringLiteral("SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT");
    c.ide.numeroCaixa = 1;
    c.Emit.xNome = QStringLiteral("PADARIA");
    c.Dest.CNPJCPF = QStringLiteral("12345678909");
    c.Total.vCFe = 30;
    qelt::fiscal::cfe::canc::TobsFiscoCollectionItem* obs = c.InfAdic.obsFisco.New();
    obs->xCampo = QStringLiteral("xCampo1");
    obs->xTexto = QStringLiteral("xTexto1");
}

TEST(CFeCanc, CancellationDataByVersion) {
    const struct {
        double versao;
        const char* dest;
    } casos[] = {{0.07, "<dest></dest>"}, {0.06, "<dest><CPF>12345678909</CPF></dest>"}};
    // Only the recipient depends on the version: 0.07 leaves dest empty and 0.06 writes the CPF.
    // The rest of the expected text is shared.
    for (const auto& c : casos) {
        TCFeCanc canc;
        PreencherCancelamento(canc, c.versao);
        const QByteArray xml = canc.GerarXML(true);
        // The whole text is compared, so element order and empty groups count too. The register
        // number 1 is written with three digits, 001.
        EXPECT_EQ(
            QString::fromUtf8(xml),
            QStringLiteral(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><CFeCanc><infCFe chCanc=\"CFe3524016147800400"
                "0174599000040190001234829100\"><ide><CNPJ>16716114000172</CNPJ><signAC>SGR-SAT "
                "SISTEMA DE GESTAO E RETAGUARDA DO SAT</signAC><numeroCaixa>001</numeroCaixa></ide>"
                "<emit></emit>%1<total></total><infAdic></infAdic></infCFe></CFeCanc>")
                .arg(QLatin1String(c.dest)));
        EXPECT_TRUE(PassaXmllint(xml));
    }
}

TEST(CFeCanc, CompleteCancellationWithEmptyIdentification) {
    TCFeCanc canc;
    canc.infCFe.dhEmi = QDateTime(QDate(2024, 1, 15), QTime(14, 45, 10), Qt::UTC);
    // A date is set first so that Clear has something to remove; on a fresh model the check would
    // prove nothing.
    canc.Clear(); // no date survives
    canc.infCFe.versao = 0.07;
    TCFeCancW w(canc);
    w.GerarXml(false);
    const QString& xml = w.Gerador.ArquivoFormatoXML;
    // The double spaces between the attributes are part of the expected text. A zero state code is
    // still written, padded to 00.
    EXPECT_TRUE(xml.contains(QLatin1String("<infCFe versao=\"0.07\"  Id=\"\"  chCanc=\"\"><ide><cUF>00</cUF>"
                                           "<cNF>000000</cNF>")))
        << xml.toStdString();
    EXPECT_FALSE(xml.contains(QLatin1String("</infCFe><dEmi>")));
    EXPECT_FALSE(xml.contains(QLatin1String("chCanc=\"\"><dEmi>")));
    // The invalid state code gives exactly one alert, and the document is written all the same.
    EXPECT_TRUE(
        w.Gerador.ListaDeAlertas.filter(QStringLiteral("ID:B02/cUF(Código IBGE da UF) - Conteúdo inválido"))
            .size() == 1);
    EXPECT_TRUE(PassaXmllint(xml.toUtf8()));
    // With no key the name is reduced to its suffix.
    EXPECT_EQ(w.ObterNomeArquivo(), QStringLiteral("-can-cfe.xml"));
}

TEST(CFeCanc, SignedCancellationReadsAsXmllintReadsItAndRoundTrips) {
    const QString arquivo = ArquivoTeste(QStringLiteral("fixtures/cfe-cancelamento.xml"));
    TCFeCanc canc;
    ASSERT_TRUE(canc.LoadFromFile(arquivo));
    // The model keeps the key without the "CFe" that the Id attribute starts with, so it is put
    // back for comparing.
    EXPECT_EQ(QStringLiteral("CFe") + canc.infCFe.ID, XPath(arquivo, QStringLiteral("/CFeCanc/infCFe/@Id")));
    EXPECT_EQ(canc.infCFe.chCanc, XPath(arquivo, QStringLiteral("/CFeCanc/infCFe/@chCanc")));
    EXPECT_EQ(canc.infCFe.versao, 0.07);
    EXPECT_EQ(canc.infCFe.hEmi(), QTime(14, 45, 10)); // the cancellation's own time, before ide
    EXPECT_EQ(canc.ide.hEmi(), QTime(14, 30, 52));
    EXPECT_EQ(canc.ide.nCFe, XPath(arquivo, QStringLiteral("//ide/nCFe")).toInt());
    // The postal code is held as a number, so 01001000 loses its leading zero.
    EXPECT_EQ(canc.Emit.EnderEmit.CEP, 1001000);
    EXPECT_EQ(canc.Dest.CNPJCPF, XPath(arquivo, QStringLiteral("//dest/CPF")));
    EXPECT_EQ(double(canc.Total.vCFe), XPath(arquivo, QStringLiteral("//total/vCFe")).toDouble());
    ASSERT_EQ(canc.InfAdic.obsFisco.Count(), 1);
    // The signature elements belong to a namespace of their own, which a plain name in XPath would
    // not match, hence local-name().
    EXPECT_EQ(canc.signature.SignatureValue,
              XPath(arquivo, QStringLiteral("//*[local-name()='SignatureValue']")));

    const QByteArray escrito = canc.GerarXML(false);
    EXPECT_TRUE(PassaXmllint(escrito));
    // A new object does the reading, so a field the writer dropped cannot be hidden by the old
    // value.
    TCFeCanc lido;
    lido.SetXMLString(escrito);
    EXPECT_TRUE(MesmoCFeCanc(lido, canc));
}

TEST(CFeCanc, ReadingClearsTheModelFirst) {
    TCFeCanc canc;
    PreencherCancelamento(canc, 0.07);
    canc.infCFe.ID = QStringLiteral("123");
    // The text has nothing but nCFe. Whatever else was filled in before must be gone after
    // reading, or data of one cancellation would leak into the next.
    canc.SetXMLString("<CFeCanc><ide><nCFe>5</nCFe></ide></CFeCanc>");
    EXPECT_EQ(canc.infCFe.versao, 0.0);
    EXPECT_TRUE(canc.infCFe.ID.isEmpty());
    EXPECT_TRUE(canc.infCFe.chCanc.isEmpty());
    EXPECT_EQ(canc.ide.nCFe, 5);
    EXPECT_EQ(canc.InfAdic.obsFisco.Count(), 0);
}

} // namespace

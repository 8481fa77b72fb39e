/*
 * Checks how TProcNFeW joins a signed note and the authority's protocol into one nfeProc document.
 * Each test fills a TProcNFe with the note, as a file or as text, and with the protocol as single
 * fields, ready text, a receipt or a situation answer, and then calls GerarXML. The result is
 * spread over three places: the return value, the text and alerts in Gerador, and the TProcNFe
 * itself, where the writer leaves the key and protocol it found. The notes come from the same
 * sample data, so one key serves all the tests.
 */
#include "Esquema.h"
#include "NotaTeste.h"

#include "fiscal/nfe/xml/NFeW.h"
#include "fiscal/nfe/xml/ProcNFeW.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

namespace {

// The key the writer builds for the sample note: state 35, 2603, the issuer's CNPJ, model 55,
// series 001, number 000000123, emission type 1, code 12345678 and check digit 1. It must be
// changed together with the sample data.
const QString kChave = QStringLiteral("35260311222333000181550010000001231123456781");

// The signature is a made-up one, enough for the schema and for text comparison. It is put in
// before GerarXml so that it becomes part of the text.
QString NotaAssinada() {
    TNFe nota;
    qelt::test::PreencherNota(nota, 55);
    qelt::test::AssinaturaFicticia(nota);
    TNFeW w(nota);
    w.GerarXml();
    return w.Gerador.ArquivoFormatoXML;
}

// Returns the path of the new file, which is usable only while dir exists, since the folder is
// deleted with it. The QFile is closed on return, so the content is complete before a writer opens
// it.
QString Gravar(const QTemporaryDir& dir, const char* nome, const QString& texto) {
    const QString caminho = dir.filePath(QString::fromLatin1(nome));
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(texto.toUtf8());
    return caminho;
}

// An authorised protocol in which only the key and the protocol number vary, so tests can tell
// apart several protocols in one answer.
QString Prot(const QString& chave, const QString& nProt) {
    return QStringLiteral(
               "<protNFe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><verAplic>SP</verAplic><chNFe>") +
           chave + QStringLiteral("</chNFe><dhRecbto>2026-03-10T10:16:02-03:00</dhRecbto><nProt>") + nProt +
           QStringLiteral("</nProt><digVal>AAECAwQFBgcICQoLDA0ODxAREhM=</digVal><cStat>100</cStat>"
                          "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>");
}

} // namespace

TEST(ProcNFeW, ModoDiretoDoArquivoDaNotaValidoNoEsquema) {
    QTemporaryDir dir;
    TProcNFe p;
    // The file starts with an XML declaration on purpose: the note is placed inside nfeProc, where
    // a second declaration would make the document malformed.
    p.PathNFe = Gravar(dir, "nota.xml",
                       QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + NotaAssinada());
    p.Versao = QStringLiteral("4.00");
    p.tpAmb = taProducao;
    p.verAplic = QStringLiteral("SP_NFE_PL009_V4");
    p.dhRecbto = QDateTime(QDate(2026, 3, 10), QTime(10, 16, 2));
    p.nProt = QStringLiteral("135260000000001");
    p.digVal = QStringLiteral("AAECAwQFBgcICQoLDA0ODxAREhM=");
    p.cStat = 100;
    p.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
    TProcNFeW w(p);
    ASSERT_TRUE(w.GerarXML()) << w.Gerador.ListaDeAlertas.join(u'\n').toStdString();
    // The test never sets chNFe; the writer takes it from the note and stores it in p.
    EXPECT_EQ(p.chNFe, kChave);
    const QString xml = w.Gerador.ArquivoFormatoXML;
    EXPECT_TRUE(
        xml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\" "
                                      "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe xmlns")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<infProt Id=\"ID135260000000001\"><tpAmb>1</tpAmb>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<dhRecbto>2026-03-10T10:16:02-03:00</dhRecbto>")));
    // An authority message that was not given leaves no empty element behind in this mode.
    EXPECT_FALSE(xml.contains(QStringLiteral("<cMsg>")));
    EXPECT_TRUE(qelt::test::ValidoNoEsquema(xml.toUtf8(), qelt::test::EsquemaProcNFe()));

    // The same from a wrapper: only its NFe is kept, with the new protocol.
    p.XML_NFe = xml;
    // The ready protocol text takes precedence over the single fields, which still hold the number
    // ending in 1.
    p.XML_prot = Prot(kChave, QStringLiteral("135260000000002"));
    ASSERT_TRUE(w.GerarXML());
    // The wrapper given as the note already had a protocol. Had it been carried over, there would
    // be two.
    EXPECT_EQ(w.Gerador.ArquivoFormatoXML.count(QStringLiteral("<protNFe")), 1);
    EXPECT_TRUE(w.Gerador.ArquivoFormatoXML.contains(QStringLiteral("135260000000002")));
}

TEST(ProcNFeW, ReciboComVariosProtocolosUsaODaNota) {
    QTemporaryDir dir;
    TProcNFe p;
    p.Versao = QStringLiteral("4.00");
    p.PathNFe = Gravar(dir, "nota.xml", NotaAssinada());
    // The key of another note, number 124 instead of 123.
    const QString outra = QStringLiteral("35260311222333000181550010000001241123456780");
    // The note's own protocol sits between two of another key, so a writer that just took the
    // first or the last one would fail here.
    p.PathRetConsReciNFe = Gravar(dir, "recibo.xml",
                                  QStringLiteral("<retConsReciNFe>") + Prot(outra, QStringLiteral("1")) +
                                      Prot(kChave, QStringLiteral("135260000000009")) +
                                      Prot(outra, QStringLiteral("3")) + QStringLiteral("</retConsReciNFe>"));
    TProcNFeW w(p);
    EXPECT_TRUE(w.GerarXML());
    EXPECT_EQ(p.nProt, QStringLiteral("135260000000009"));
    EXPECT_TRUE(p.XML_prot.contains(QStringLiteral("<nProt>135260000000009</nProt>")));
    EXPECT_TRUE(w.Gerador.ArquivoFormatoXML.endsWith(p.XML_prot + QStringLiteral("</nfeProc>")));
}

TEST(ProcNFeW, SituacaoCanceladaUsaAParteDoCancelamento) {
    QTemporaryDir dir;
    TProcNFe p;
    p.Versao = QStringLiteral("4.00");
    p.PathNFe = Gravar(dir, "nota.xml", NotaAssinada());
    // The answer holds two protocols, 111 for the authorisation and 222 for the cancellation. With
    // status 101 the second one has to be used, together with its own date.
    p.PathRetConsSitNFe = Gravar(
        dir, "sit.xml",
        QStringLiteral(
            "<retConsSitNFe><tpAmb>1</tpAmb><verAplic>SP</verAplic><cStat>101</cStat><xMotivo>Cancelamento"
            "</xMotivo><chNFe>") +
            kChave +
            QStringLiteral(
                "</chNFe><protNFe><infProt><dhRecbto>2026-03-10T10:16:02-03:00</dhRecbto><nProt>111"
                "</nProt></infProt></protNFe><infCanc><dhRecbto>2026-03-11T09:00:00-03:00</dhRecbto>"
                "<nProt>222</nProt></infCanc></retConsSitNFe>"));
    TProcNFeW w(p);
    EXPECT_TRUE(w.GerarXML());
    // The protocol is built anew from the answer: its version comes from p.Versao, as the protNFe
    // in the answer has none, and its Id is "ID" followed by the cancellation's number.
    EXPECT_TRUE(p.XML_prot.startsWith(
        QStringLiteral("<protNFe versao=\"4.00\"><infProt Id=\"ID222\"><tpAmb>1</tpAmb>")));
    EXPECT_TRUE(p.XML_prot.contains(
        QStringLiteral("<dhRecbto>2026-03-11T09:00:00-03:00</dhRecbto><nProt>222</nProt>")));
    EXPECT_TRUE(p.XML_prot.contains(QStringLiteral("<cStat>101</cStat>")));
    // Unlike the mode with single fields, this one writes both message elements even when they are
    // empty.
    EXPECT_TRUE(p.XML_prot.contains(QStringLiteral("<cMsg></cMsg><xMsg></xMsg>")));
}

TEST(ProcNFeW, FaltasSaoAlertasSemSaida) {
    TProcNFe p;
    p.Versao = QStringLiteral("4.00");
    p.PathNFe = QStringLiteral("/nao/existe.xml");
    TProcNFeW w(p);
    // Files that cannot be found are reported through the return value and the alerts, with no
    // exception and no partial text.
    EXPECT_FALSE(w.GerarXML());
    EXPECT_EQ(w.Gerador.ListaDeAlertas.size(), 3);
    EXPECT_TRUE(w.Gerador.ListaDeAlertas.join(u'\n').contains(QStringLiteral("ID:XR06/RECIBO/SITUAÇÃO")));
    EXPECT_TRUE(w.Gerador.ArquivoFormatoXML.isEmpty());

    // Only the protocol given: nothing to build, nothing written, no alert.
    TProcNFe q;
    q.XML_prot = Prot(kChave, QStringLiteral("1"));
    TProcNFeW w2(q);
    // Here true does not mean that a document exists, so a caller must also look at whether the
    // text is empty.
    EXPECT_TRUE(w2.GerarXML());
    EXPECT_TRUE(w2.Gerador.ArquivoFormatoXML.isEmpty());
}

// "&" and "<" of the authority's texts are escaped in both writers of the processed note.
TEST(ProcNFeW, TextosDoProtocoloEscapados) {
    QTemporaryDir dir;
    TProcNFe p;
    p.PathNFe = Gravar(dir, "nota.xml", NotaAssinada());
    p.Versao = QStringLiteral("4.00");
    p.tpAmb = taProducao;
    p.verAplic = QStringLiteral("SP_NFE_PL009_V4");
    p.dhRecbto = QDateTime(QDate(2026, 3, 10), QTime(10, 16, 2));
    p.nProt = QStringLiteral("135260000000001");
    p.digVal = QStringLiteral("AAECAwQFBgcICQoLDA0ODxAREhM=");
    p.cStat = 100;
    p.xMotivo = QStringLiteral("Autorizado o uso da NF-e: M&M <teste>");
    TProcNFeW w(p);
    ASSERT_TRUE(w.GerarXML());
    const QString xml = w.Gerador.ArquivoFormatoXML;
    EXPECT_TRUE(
        xml.contains(QStringLiteral("<xMotivo>Autorizado o uso da NF-e: M&amp;M &lt;teste&gt;</xMotivo>")));
    EXPECT_TRUE(qelt::test::ValidoNoEsquema(xml.toUtf8(), qelt::test::EsquemaProcNFe()));

    TNFe nota;
    qelt::test::PreencherNota(nota, 55);
    qelt::test::AssinaturaFicticia(nota);
    // The same protocol data now goes through TNFeW, which writes the processed form by its own
    // code and so has to escape the text as well.
    nota.procNFe = p;
    nota.procNFe.chNFe = kChave;
    TNFeW nw(nota);
    nw.GerarXml();
    const QString proc = nw.Gerador.ArquivoFormatoXML;
    EXPECT_TRUE(
        proc.contains(QStringLiteral("<xMotivo>Autorizado o uso da NF-e: M&amp;M &lt;teste&gt;</xMotivo>")))
        << proc.right(400).toStdString();
    EXPECT_TRUE(qelt::test::ValidoNoEsquema(proc.toUtf8(), qelt::test::EsquemaProcNFe()));
}

// A situation answer that is empty, HTML, cut short or of another key builds no processed note.
TEST(ProcNFeW, SituacaoSemProtocoloCompletoNaoGeraNada) {
    const QString outra = QStringLiteral("35260311222333000181550010000001241123456780");
    // A complete answer with a place for the key. The failing cases below are made from it, so
    // each differs from a working answer in one respect.
    const QString inteira = QStringLiteral(
        "<retConsSitNFe><tpAmb>1</tpAmb><verAplic>SP</verAplic><cStat>100</cStat><xMotivo>"
        "Autorizado</xMotivo><chNFe>%1</chNFe><protNFe><infProt><dhRecbto>2026-03-10T10:16:02-03:00"
        "</dhRecbto><nProt>111</nProt></infProt></protNFe></retConsSitNFe>");
    // The cases are no text, an HTML error page, an answer cut at 150 characters, the key of
    // another note, no protocol number and no status. The cut falls inside the key, after 42 of
    // its 44 digits.
    for (const QString& resposta :
         QStringList{QString(), QStringLiteral("<html><body>Erro 500</body></html>"),
                     inteira.arg(kChave).left(150), inteira.arg(outra),
                     QString(inteira).arg(kChave).replace(QStringLiteral("<nProt>111</nProt>"), QString()),
                     QString(inteira).arg(kChave).replace(QStringLiteral("<cStat>100</cStat>"), QString())}) {
        // A new folder and a new TProcNFe for each answer, so nothing found in one round can help
        // the next.
        QTemporaryDir dir;
        TProcNFe p;
        p.Versao = QStringLiteral("4.00");
        p.PathNFe = Gravar(dir, "nota.xml", NotaAssinada());
        p.PathRetConsSitNFe = Gravar(dir, "sit.xml", resposta);
        TProcNFeW w(p);
        EXPECT_FALSE(w.GerarXML()) << resposta.toStdString();
        EXPECT_TRUE(w.Gerador.ArquivoFormatoXML.isEmpty()) << resposta.toStdString();
    }
    // The complete answer must work; otherwise the refusals above could come from the template
    // itself.
    TProcNFe p;
    QTemporaryDir dir;
    p.Versao = QStringLiteral("4.00");
    p.PathNFe = Gravar(dir, "nota.xml", NotaAssinada());
    p.PathRetConsSitNFe = Gravar(dir, "sit.xml", inteira.arg(kChave));
    TProcNFeW w(p);
    EXPECT_TRUE(w.GerarXML()) << w.Gerador.ListaDeAlertas.join(u'\n').toStdString();
    EXPECT_TRUE(p.XML_prot.contains(QStringLiteral("<nProt>111</nProt>")));
}

/*
 * Checks the requests made to the fiscal web services and the reading of their answers, with
 * literal texts on both sides. A request test fills fields, generates the XML and compares it; an
 * answer test places a text in XmlRetorno or Leitor.Arquivo, calls the read method and looks at
 * its boolean before the fields. The distribution tests also pack documents with DocZip, wrap them
 * in an answer and follow them into docZip or Alertas. Refusals there have two scales: an
 * unacceptable document leaves an alert, while a bad answer time or a damaged package throws. The
 * readers are local to their tests, so the order of the tests does not matter.
 */
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/documentos/Descompactar.h"
#include "fiscal/core/documentos/EventosDFe.h"
#include "fiscal/core/webservices/ConsCad.h"
#include "fiscal/core/webservices/ConsReciDFe.h"
#include "fiscal/core/webservices/ConsStatServ.h"
#include "fiscal/core/webservices/DistDFeInt.h"
#include "fiscal/core/webservices/RetEnvDFe.h"
#include "fiscal/core/xml/GeradorTexto.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace qelt::fiscal;

namespace {

// The whole attribute, name and quotes included, because the message classes that receive it write
// it into the root tag as it stands.
const QString kNs = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\"");

TEST(MensagemStatus, RequestAndAnswer) {
    // The last argument decides whether cUF is written: true here gives the tag, false in the MDFe
    // request below leaves it out. The third is a suffix of the root name, empty for the plain
    // consStatServ.
    TConsStatServ c(QStringLiteral("4.00"), kNs, {}, true);
    c.tpAmb = taHomologacao;
    c.cUF = 35;
    EXPECT_EQ(c.GerarXML(),
              QStringLiteral("<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                             "<tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ></consStatServ>"));
    // tpAmb is left untouched and the request says 1, so a caller that forgets to set it asks the
    // production environment.
    TConsStatServ m(QStringLiteral("3.00"), kNs, QStringLiteral("MDFe"), false);
    EXPECT_EQ(m.GerarXML(),
              QStringLiteral("<consStatServMDFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                             "versao=\"3.00\"><tpAmb>1</tpAmb><xServ>STATUS</xServ></consStatServMDFe>"));
    // The leading digits are not fixed, so the name is matched by its shape, 14 digits and then
    // the suffix.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d{14}-ped-sta\\.xml$")).match(c.ObterNomeArquivo()).hasMatch());

    TRetConsStatServ r;
    // Reading before an answer is set reports false and leaves cStat at 0, which keeps "no answer"
    // apart from a status the service sent.
    EXPECT_FALSE(r.LerXml());
    EXPECT_EQ(r.cStat, 0);
    // The spaces inside versao are there on purpose: the value must come back trimmed.
    r.XmlRetorno = QStringLiteral(
        "<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\" 4.00 \"><tpAmb>2</tpAmb>"
        "<verAplic>SP_NFE</verAplic><cStat>107</cStat><xMotivo>Serviço em Operação</xMotivo><cUF>35</cUF>"
        "<dhRecbto>2026-03-04T10:11:12-03:00</dhRecbto><tMed>2</tMed><xObs>obs</xObs></retConsStatServ>");
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.versao, QStringLiteral("4.00"));
    EXPECT_EQ(r.tpAmb, taHomologacao);
    EXPECT_EQ(r.cStat, 107);
    EXPECT_EQ(r.cUF, 35);
    EXPECT_EQ(r.tMed, 2);
    // the instant written, at its offset, whatever the machine's zone
    EXPECT_EQ(r.dhRecbto, QDateTime(QDate(2026, 3, 4), QTime(10, 11, 12), Qt::OffsetFromUTC, -3 * 3600));
    // A tag missing from the answer leaves its date invalid.
    EXPECT_FALSE(r.dhRetorno.isValid());
    EXPECT_EQ(r.xObs, QStringLiteral("obs"));

    TRetConsStatServ t;
    // Two tolerances at once: the root name is not checked by this reader, and an environment code
    // of 3, neither 1 nor 2, falls back to production.
    t.XmlRetorno = QStringLiteral("<r><tpAmb>3</tpAmb><cStat>108</cStat></r>");
    EXPECT_TRUE(t.LerXml());
    EXPECT_EQ(t.tpAmb, taProducao);
    // Text that is not XML is reported by the return value, without an exception.
    t.XmlRetorno = QStringLiteral("isto não é xml");
    EXPECT_FALSE(t.LerXml());
}

TEST(MensagemRecibo, RequestAlertsAndProtocols) {
    TConsReciDFe c(QStringLiteral("4.00"), kNs, QStringLiteral("NFe"));
    c.nRec = QStringLiteral("351000000012345");
    // Here GerarXML returns success, not the text as in the status request; the text is left in
    // Gerador.ArquivoFormatoXML.
    EXPECT_TRUE(c.GerarXML());
    QString xml = c.Gerador.ArquivoFormatoXML;
    // Takes out the line breaks and indentation ahead of each tag. The lookahead leaves the
    // opening bracket in place, so the comparison does not depend on layout.
    xml.remove(QRegularExpression(QStringLiteral("[\r\n ]+(?=<)")));
    EXPECT_EQ(xml, QStringLiteral("<consReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                                  "<tpAmb>1</tpAmb><nRec>351000000012345</nRec></consReciNFe>"));
    EXPECT_EQ(c.ObterNomeArquivo(), QStringLiteral("351000000012345-ped-rec.xml"));
    // The file name uses the digits alone: 35.100-0000001234 becomes 351000000001234, with the dot
    // and the dash gone.
    c.nRec = QStringLiteral("35.100-0000001234");
    EXPECT_EQ(c.ObterNomeArquivo(), QStringLiteral("351000000001234-ped-rec.xml"));
    TConsReciDFe curto(QStringLiteral("4.00"), kNs, QStringLiteral("NFe"));
    // One digit short of the 15 a receipt number has.
    curto.nRec = QStringLiteral("35100000001234");
    EXPECT_FALSE(curto.GerarXML());
    EXPECT_FALSE(curto.Gerador.ListaDeAlertas.isEmpty());
    // The text is produced even when the request is refused, so a caller must look at the result
    // or the alerts before sending it.
    EXPECT_TRUE(curto.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<nRec>")));

    // The protocol number fills both the Id and nProt, which lets the loop below derive them from
    // one index. Inside the body prot is the parameter, which hides the lambda's own name.
    auto prot = [](const char* chave, const char* prot, int cStat) {
        return QStringLiteral(
                   "<protNFe versao=\"4.00\"><infProt Id=\"ID%2\"><tpAmb>2</tpAmb><verAplic>V</verAplic>"
                   "<chNFe>%1</chNFe><dhRecbto>2026-01-02T03:04:05-02:00</dhRecbto><nProt>%2</nProt>"
                   "<digVal>d</digVal><cStat>%3</cStat><xMotivo>m</xMotivo></infProt></protNFe>")
            .arg(QLatin1String(chave), QLatin1String(prot))
            .arg(cStat);
    };
    TRetConsReciDFe r(QStringLiteral("NFe"));
    // Three full protocols with different statuses and then an empty one, all within an answer of
    // status 104.
    r.Leitor.Arquivo =
        QStringLiteral("<retConsReciNFe versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP</verAplic>"
                       "<nRec>351000000012345</nRec><cStat>104</cStat><xMotivo>Lote processado"
                       "</xMotivo><cUF>35</cUF><cMsg>1</cMsg><xMsg>aviso</xMsg>") +
        prot("1", "111", 100) + prot("2", "222", 110) + prot("3", "333", 204) +
        QStringLiteral("<protNFe versao=\"4.00\"></protNFe></retConsReciNFe>");
    ASSERT_TRUE(r.LerXML());
    EXPECT_EQ(r.cStat, 104);
    EXPECT_EQ(r.nRec, QStringLiteral("351000000012345"));
    EXPECT_EQ(r.cMsg, 1);
    // The empty protocol counts too: an item exists for each protNFe element, whatever it holds.
    ASSERT_EQ(r.ProtDFe.Count(), 4);
    // For i = 1 the expected values are key 2, protocol 222 and Id ID222, so swapped or repeated
    // items would show up.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.ProtDFe.Items(i).chDFe, QString::number(i + 1));
        EXPECT_EQ(r.ProtDFe.Items(i).nProt, QString::number((i + 1) * 111));
        EXPECT_EQ(r.ProtDFe.Items(i).Id, QStringLiteral("ID") + QString::number((i + 1) * 111));
    }
    EXPECT_EQ(r.ProtDFe.Items(2).cStat, 204);
    // The stored XML is the protocol exactly as received, not one rebuilt from the fields.
    EXPECT_EQ(r.ProtDFe.Items(1).XMLprotDFe, prot("2", "222", 110));
    // 03:04:05 at -02:00 is 05:04:05 in UTC.
    EXPECT_EQ(r.ProtDFe.Items(0).dhRecbto.toUTC(),
              QDateTime(QDate(2026, 1, 2), QTime(5, 4, 5), QTimeZone::utc()));
    EXPECT_EQ(r.ProtDFe.Items(3).XMLprotDFe, QStringLiteral("<protNFe versao=\"4.00\"></protNFe>"));
    // An element without content leaves its fields empty; nothing is carried over from the item
    // before.
    EXPECT_TRUE(r.ProtDFe.Items(3).nProt.isEmpty());

    // With status 105 the batch is still being processed: the answer is read with success, but the
    // protocol found in it is not collected.
    TRetConsReciDFe emProcesso(QStringLiteral("NFe"));
    emProcesso.Leitor.Arquivo = QStringLiteral("<retConsReciNFe><cStat>105</cStat>") + prot("1", "1", 100) +
                                QStringLiteral("</retConsReciNFe>");
    EXPECT_TRUE(emProcesso.LerXML());
    EXPECT_EQ(emProcesso.ProtDFe.Count(), 0);
    // This reader does check the root, against the suffix given at construction, so the CTe answer
    // is not taken for an NFe one.
    TRetConsReciDFe outro(QStringLiteral("NFe"));
    outro.Leitor.Arquivo = QStringLiteral("<retConsReciCTe><cStat>104</cStat></retConsReciCTe>");
    EXPECT_FALSE(outro.LerXML());
}

TEST(MensagemCadastro, RequestAndRecords) {
    TConsCad c;
    c.UF = QStringLiteral("SP");
    c.Versao = QStringLiteral("2.00");
    // IE and CNPJ are both filled and only IE reaches the request: the query carries a single
    // identifier, and IE comes first.
    c.IE = QStringLiteral("110042490114");
    c.CNPJ = QStringLiteral("11222333000181");
    EXPECT_EQ(c.GerarXML(),
              QStringLiteral("<ConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\">"
                             "<infCons><xServ>CONS-CAD</xServ><UF>SP</UF><IE>110042490114</IE>"
                             "</infCons></ConsCad>"));
    c.IE.clear();
    c.CNPJ.clear();
    // With no identifier at all an empty CPF tag is still written and no error is raised, so the
    // caller has to see that one is filled.
    EXPECT_TRUE(c.GerarXML().contains(QStringLiteral("<UF>SP</UF><CPF></CPF></infCons>")));
    c.CPF = QStringLiteral("12345678909");
    EXPECT_TRUE(c.GerarXML().contains(QStringLiteral("<CPF>12345678909</CPF>")));
    // typed text never changes the request's shape
    c.IE = QStringLiteral("1</IE><x>&");
    c.UF = QStringLiteral("S\"P");
    const QString xml = c.GerarXML();
    // The typed closing tag and ampersand come out as entities, which leaves IE as a single
    // element holding the text 1, a closing tag, an opening tag and an ampersand.
    EXPECT_TRUE(xml.contains(QStringLiteral("<IE>1&lt;/IE&gt;&lt;x&gt;&amp;</IE>"))) << xml.toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral("<x>")));

    TRetConsCad r;
    EXPECT_FALSE(r.LerXML());
    // The CNPJ has 13 digits and the second record's CPF has 9, as happens when leading zeros are
    // lost on the way. The first record has an address block and the second has none.
    r.XmlRetorno = QStringLiteral(
        "<retConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
        "versao=\"2.00\"><infCons><verAplic>SP</verAplic>"
        "<cStat>111</cStat><xMotivo>Consulta cadastro com uma ocorrência</xMotivo><UF>SP</UF>"
        "<CNPJ>1222333000181</CNPJ><dhCons>2026-01-05T10:00:00-03:00</dhCons><cUF>35</cUF>"
        "<infCad><IE>110042490114</IE><CNPJ>1222333000181</CNPJ><UF>SP</UF><cSit>1</cSit><indCredNFe>1</"
        "indCredNFe>"
        "<indCredCTe>4</indCredCTe><xNome>EMPRESA &amp; "
        "CIA</xNome><xRegApur>NORMAL</xRegApur><CNAE>4711302</CNAE>"
        "<dIniAtiv>2001-02-03</dIniAtiv><ender><xLgr>RUA A</xLgr><nro>10</nro><xBairro>CENTRO</xBairro>"
        "<cMun>3550308</cMun><xMun>SAO PAULO</xMun><CEP>01001000</CEP></ender></infCad>"
        "<infCad><CPF>345678909</CPF><UF>SP</UF><cSit>0</cSit></infCad></infCons></retConsCad>");
    ASSERT_TRUE(r.LerXML());
    EXPECT_EQ(r.cStat, 111);
    // Filled on the left to 14 digits: 1222333000181 becomes 01222333000181.
    EXPECT_EQ(r.CNPJ, QStringLiteral("01222333000181"));
    // An absent CPF stays empty and is not padded into a row of zeros, so emptiness can still be
    // tested.
    EXPECT_TRUE(r.CPF.isEmpty());
    ASSERT_EQ(r.InfCad.Count(), 2);
    // A reference into the answer's own collection, good only while r stands and is not read
    // again.
    const TInfCadCollectionItem& a = r.InfCad.Items(0);
    EXPECT_EQ(a.xNome, QStringLiteral("EMPRESA & CIA"));
    EXPECT_EQ(a.CNAE, 4711302);
    EXPECT_EQ(a.dIniAtiv.date(), QDate(2001, 2, 3));
    EXPECT_EQ(a.cMun, 3550308);
    // The postal code is kept as text, as a number would lose its leading zero; the CNAE and city
    // codes are numbers.
    EXPECT_EQ(a.Cep, QStringLiteral("01001000"));
    // Padded to 11 digits, two zeros ahead of the 9 received.
    EXPECT_EQ(r.InfCad.Items(1).CPF, QStringLiteral("00345678909"));
    // The second record must not inherit the address of the first.
    EXPECT_TRUE(r.InfCad.Items(1).xLgr.isEmpty());

    TRetConsCad semInf;
    // A root with nothing inside is a valid answer: the version is read and the result is true, so
    // true alone does not mean that a record was found.
    semInf.XmlRetorno = QStringLiteral("<retConsCad versao=\"2.00\"/>");
    EXPECT_TRUE(semInf.LerXML());
    EXPECT_EQ(semInf.versao, QStringLiteral("2.00"));
    // The tag is never closed, so the same object now reports false.
    semInf.XmlRetorno = QStringLiteral("<quebrado>");
    EXPECT_FALSE(semInf.LerXML());
}

TEST(MensagemEnvio, ReceiptOfABatch) {
    TretEnvDFe r;
    EXPECT_FALSE(r.LerXml());
    // In this CTe form the time of receipt is inside infRec, next to the number.
    r.XmlRetorno =
        QStringLiteral("<retEnviCte versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF><cStat>103</cStat>"
                       "<infRec><nRec>351000000000001</nRec><dhRecbto>2026-01-01T10:00:00-03:00</dhRecbto>"
                       "<tMed>1</tMed></infRec></retEnviCte>");
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.infRec.nRec, QStringLiteral("351000000000001"));
    EXPECT_EQ(r.infRec.tMed, 1);
    EXPECT_EQ(r.infRec.dhRecbto, QDateTime(QDate(2026, 1, 1), QTime(10, 0), Qt::OffsetFromUTC, -3 * 3600));

    TretEnvDFe nfe;
    // In the NFe form the time stands outside infRec, at the root, and must still end up in
    // infRec.dhRecbto so that callers find it in one place.
    nfe.XmlRetorno =
        QStringLiteral("<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><cStat>103</cStat>"
                       "<dhRecbto>2026-01-01T11:00:00-03:00</dhRecbto><infRec><nRec>1</nRec></infRec>"
                       "</retEnviNFe>");
    ASSERT_TRUE(nfe.LerXml());
    EXPECT_EQ(nfe.infRec.dhRecbto, QDateTime(QDate(2026, 1, 1), QTime(11, 0), Qt::OffsetFromUTC, -3 * 3600));

    // A rejected batch has no receipt, yet the reading succeeds. Callers must look at cStat and
    // not take true as acceptance.
    TretEnvDFe rejeicao;
    rejeicao.XmlRetorno =
        QStringLiteral("<retEnviNFe><cStat>215</cStat><xMotivo>Falha no schema</xMotivo></retEnviNFe>");
    ASSERT_TRUE(rejeicao.LerXml());
    EXPECT_EQ(rejeicao.cStat, 215);
    // Number and time stay empty and invalid, which is how the lack of a receipt shows.
    EXPECT_TRUE(rejeicao.infRec.nRec.isEmpty());
    EXPECT_FALSE(rejeicao.infRec.dhRecbto.isValid());
    rejeicao.XmlRetorno = QStringLiteral("<<<");
    EXPECT_FALSE(rejeicao.LerXml());
}

TEST(MensagemDistribuicao, RequestChoosesOneQuery) {
    // Builds one request with the NSU, key and last NSU given, and returns the result with the
    // text stripped of layout. The last parameter decides whether the author's state is written.
    auto gerar = [](const QString& nsu, const QString& chave, const QString& ult, bool cUF = true) {
        // The tag names come from the caller: the outer envelope, the group of the query by key
        // and the key's own tag.
        TDistDFeInt d(QStringLiteral("1.01"), kNs, QStringLiteral("nfeDadosMsg"), QStringLiteral("consChNFe"),
                      QStringLiteral("chNFe"), cUF);
        d.tpAmb = taHomologacao;
        d.cUFAutor = 35;
        d.CNPJCPF = QStringLiteral("11222333000181");
        d.NSU = nsu;
        d.Chave = chave;
        d.ultNSU = ult;
        const bool ok = d.GerarXML();
        QString xml = d.Gerador.ArquivoFormatoXML;
        xml.remove(QRegularExpression(QStringLiteral("[\r\n ]+(?=<)")));
        return std::make_pair(ok, xml);
    };
    const QString chave = QStringLiteral("35260111222333000181550010000000011000000015");
    // NSU and key are both given and the NSU wins. The number is filled to 15 digits, so 42
    // becomes 000000000000042.
    auto [ok1, x1] = gerar(QStringLiteral("42"), chave, {});
    EXPECT_TRUE(ok1);
    EXPECT_EQ(x1, QStringLiteral(
                      "<nfeDadosMsg><distDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\">"
                      "<tpAmb>2</tpAmb><cUFAutor>35</cUFAutor><CNPJ>11222333000181</CNPJ><consNSU>"
                      "<NSU>000000000000042</NSU></consNSU></distDFeInt></nfeDadosMsg>"));
    auto [ok2, x2] = gerar({}, chave, {});
    EXPECT_TRUE(
        x2.contains(QStringLiteral("<consChNFe><chNFe>") + chave + QStringLiteral("</chNFe></consChNFe>")));
    // The query is written whatever the key's check digit, but the result follows it, so it is
    // compared with the checking function and not with a fixed value.
    EXPECT_EQ(ok2, DigitoChaveConfere(chave));
    // With nothing given the query is by last NSU, starting from zero. cUFAutor is absent although
    // the field holds 35, as the constructor flag rules.
    auto [ok3, x3] = gerar({}, {}, {}, false);
    EXPECT_TRUE(x3.contains(QStringLiteral("<distNSU><ultNSU>000000000000000</ultNSU></distNSU>")));
    EXPECT_FALSE(x3.contains(QStringLiteral("cUFAutor")));
    // 14 digits receive one zero on the left.
    auto [ok4, x4] = gerar({}, {}, QStringLiteral("12345678901234"));
    EXPECT_TRUE(x4.contains(QStringLiteral("<ultNSU>012345678901234</ultNSU>")));
    // The same first 43 digits ending in 0, which is not their check digit, so the generation
    // reports failure.
    auto [ok5, x5] = gerar({}, chave.left(43) + u'0', {});
    EXPECT_FALSE(ok5);
}

// Packs a document as the service does: gzip, then base64 as the element's text. The schema name
// matters as much as the content, since the reader chooses by it how to interpret the document.
QString DocZip(const char* nsu, const char* schema, const QByteArray& xml) {
    return QStringLiteral("<docZip NSU=\"%1\" schema=\"%2\">%3</docZip>")
        .arg(QLatin1String(nsu), QLatin1String(schema), QString::fromLatin1(CompactarGZip(xml).toBase64()));
}

TEST(MensagemDistribuicao, AnswerUnpacksGzipDocuments) {
    // No XML declaration, and the last letter of the name is written as two UTF-8 bytes: it must
    // be read as UTF-8, and the stored text must gain a declaration.
    const QByteArray resNFe =
        "<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
        "versao=\"1.01\"><chNFe>35260111222333000181550010000000"
        "011000000015</chNFe><CNPJ>11222333000181</CNPJ><xNome>FORNECEDOR &amp; FILHOS "
        "\xc3\x87</xNome><IE>110042490114"
        "</IE><dhEmi>2026-01-10T09:00:00-03:00</dhEmi><tpNF>1</tpNF><vNF>1234.56</vNF><digVal>dv</digVal>"
        "<dhRecbto>2026-01-10T09:01:00-03:00</dhRecbto><nProt>135260000000009</nProt><cSitNFe>3</cSitNFe></"
        "resNFe>";
    // A whole note whose issuer has a CPF in place of a CNPJ and whose protocol has status 101. It
    // brings its own declaration, which must not be doubled.
    const QByteArray procNFe =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\"><NFe><infNFe "
        "Id=\"NFe35260199888777000166"
        "550010000000021000000023\" "
        "versao=\"4.00\"><ide><tpNF>0</tpNF><dhEmi>2026-01-11T08:00:00-03:00</dhEmi></ide>"
        "<emit><CPF>12345678909</CPF><xNome>PRODUTOR</xNome><IE>ISENTO</IE></"
        "emit><total><ICMSTot><vNF>99.90</vNF>"
        "</ICMSTot></total></infNFe></NFe><protNFe><infProt><digVal>x</"
        "digVal><dhRecbto>2026-01-11T08:01:00-03:00"
        "</dhRecbto><chNFe>35260199888777000166550010000000021000000023</chNFe><nProt>135260000000010</nProt>"
        "<cStat>101</cStat></infProt></protNFe></nfeProc>";
    const QByteArray resEvento =
        "<resEvento "
        "versao=\"1.01\"><cOrgao>91</cOrgao><CNPJ>11222333000181</CNPJ><chNFe>3526011122233300018155001000"
        "0000011000000015</chNFe><dhEvento>2026-01-12T10:00:00-03:00</dhEvento><tpEvento>110111</tpEvento>"
        "<nSeqEvento>1</nSeqEvento><xEvento>Cancelamento</xEvento><nProt>1</nProt></resEvento>";
    // Two infEvento elements, the request's and the answer's, told apart by the group around them.
    // The second itensAverbados lacks the boarding date and the quantity, and the key is just K:
    // the event is accepted all the same.
    const QByteArray procEvento =
        "<procEventoNFe versao=\"1.00\"><evento><infEvento "
        "Id=\"ID7900001\"><cOrgao>91</cOrgao><tpAmb>2</tpAmb>"
        "<CNPJ>11222333000181</CNPJ><chNFe>K</chNFe><dhEvento>2026-01-13T10:00:00-03:00</"
        "dhEvento><tpEvento>790700"
        "</tpEvento><nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento><detEvento "
        "versao=\"1.00\"><descEvento>"
        "Averbação para "
        "Exportação</descEvento><tpAutor>5</tpAutor><itensAverbados><dhEmbarque>2026-01-01T00:00:00"
        "</dhEmbarque><nDue>D1</nDue><nItem>1</nItem><qItem>3</qItem></"
        "itensAverbados><itensAverbados><nDue>D2</nDue>"
        "<nItem>2</nItem></itensAverbados></detEvento></infEvento></evento><retEvento><infEvento "
        "Id=\"ID891\">"
        "<tpAmb>2</tpAmb><cStat>135</cStat><xMotivo>Evento registrado</xMotivo><nProt>891</nProt></infEvento>"
        "</retEvento></procEventoNFe>";

    TRetDistDFeInt r(QStringLiteral("NFe"));
    // Five packages with NSU 1 to 5, the third of a schema the reader does not know.
    r.Leitor.Arquivo =
        QStringLiteral("<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\">"
                       "<tpAmb>2</tpAmb><verAplic>AN</verAplic><cStat>138</cStat><xMotivo>Documento "
                       "localizado</xMotivo><dhResp>2026-01-14T10:00:00-03:00</dhResp><ultNSU>"
                       "000000000000005</ultNSU><maxNSU>000000000000009</maxNSU><loteDistDFeInt>") +
        DocZip("000000000000001", "resNFe_v1.01.xsd", resNFe) +
        DocZip("000000000000002", "procNFe_v4.00.xsd", procNFe) +
        DocZip("000000000000003", "resXYZ_v1.00.xsd", "<resXYZ/>") +
        DocZip("000000000000004", "resEvento_v1.01.xsd", resEvento) +
        DocZip("000000000000005", "procEventoNFe_v1.00.xsd", procEvento) +
        QStringLiteral("</loteDistDFeInt></retDistDFeInt>");
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.cStat, 138);
    EXPECT_EQ(r.ultNSU, QStringLiteral("000000000000005"));
    EXPECT_EQ(r.maxNSU, QStringLiteral("000000000000009"));
    // The document of an unknown schema is skipped with an alert; the others are read.
    ASSERT_EQ(r.docZip.Count(), 4) << r.Alertas.join(u'|').toStdString();
    // One alert for one skipped document, starting with its NSU so that the user can tell which
    // was left out.
    ASSERT_EQ(r.Alertas.size(), 1);
    EXPECT_TRUE(r.Alertas[0].startsWith(QStringLiteral("NSU 000000000000003: ")))
        << r.Alertas[0].toStdString();

    const TdocZipCollectionItem& a = r.docZip.Items(0);
    // The schema comes out as an enumerated value, and it tells which part of the item is filled:
    // resDFe for notes and summaries, resEvento or procEvento for events.
    EXPECT_EQ(a.schema, schresNFe);
    EXPECT_EQ(a.NSU, QStringLiteral("000000000000001"));
    EXPECT_EQ(a.resDFe.xNome, QStringLiteral("FORNECEDOR & FILHOS Ç"));
    EXPECT_DOUBLE_EQ(a.resDFe.vNF, 1234.56);
    // tpNF 1 is an outgoing note.
    EXPECT_EQ(a.resDFe.tpNF, tnSaida);
    // Taken from cSitNFe, which is 3 in the summary.
    EXPECT_EQ(a.resDFe.cSitDFe, snCancelado);
    EXPECT_TRUE(a.XML.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><resNFe")));

    const TdocZipCollectionItem& b = r.docZip.Items(1);
    EXPECT_EQ(b.schema, schprocNFe);
    EXPECT_TRUE(b.XML.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc")));
    EXPECT_EQ(b.resDFe.chDFe, QStringLiteral("35260199888777000166550010000000021000000023"));
    // CNPJ and CPF share one field, so the CPF of the issuer lands in CNPJCPF.
    EXPECT_EQ(b.resDFe.CNPJCPF, QStringLiteral("12345678909"));
    EXPECT_DOUBLE_EQ(b.resDFe.vNF, 99.90);
    // A whole note has no cSitNFe, so the situation is derived from the protocol status, here 101,
    // a cancellation.
    EXPECT_EQ(b.resDFe.cSitDFe, snCancelado);
    EXPECT_EQ(b.resDFe.nProt, QStringLiteral("135260000000010"));

    // NSU 4 is at index 2 because NSU 3 was skipped: positions in the collection do not follow the
    // NSU, and code must read the item's own NSU.
    const TdocZipCollectionItem& c = r.docZip.Items(2);
    EXPECT_EQ(c.schema, schresEvento);
    EXPECT_EQ(c.resEvento.cOrgao, 91);
    EXPECT_EQ(c.resEvento.xEvento, QStringLiteral("Cancelamento"));
    // The parts that do not belong to the item's schema stay empty.
    EXPECT_TRUE(c.resDFe.chDFe.isEmpty());

    const TprocEvento& e = r.docZip.Items(3).procEvento;
    EXPECT_EQ(e.Id, QStringLiteral("ID7900001"));
    EXPECT_EQ(e.detEvento.descEvento, QStringLiteral("Averbação para Exportação"));
    // Stops the test here if the list is short, as the lines below index into it.
    ASSERT_EQ(e.detEvento.itensAverbados.size(), 2u);
    EXPECT_EQ(e.detEvento.itensAverbados[0].nDue, QStringLiteral("D1"));
    EXPECT_EQ(e.detEvento.itensAverbados[0].qItem, 3);
    EXPECT_EQ(e.detEvento.itensAverbados[1].nItem, 2);
    // Status and Id come from the answer's infEvento and must not replace ID7900001 of the
    // request.
    EXPECT_EQ(e.RetinfEvento.cStat, 135);
    EXPECT_EQ(e.RetinfEvento.Id, QStringLiteral("ID891"));

    // Nothing found and no distribution answer.
    TRetDistDFeInt vazio(QStringLiteral("NFe"));
    // Status 137 with no batch element at all: success with an empty collection, not a failure.
    vazio.Leitor.Arquivo =
        QStringLiteral("<retDistDFeInt versao=\"1.01\"><cStat>137</cStat></retDistDFeInt>");
    EXPECT_TRUE(vazio.LerXml());
    EXPECT_EQ(vazio.docZip.Count(), 0);
    TRetDistDFeInt nada(QStringLiteral("NFe"));
    nada.Leitor.Arquivo = QStringLiteral("<outro/>");
    EXPECT_FALSE(nada.LerXml());
    // The text received is kept even when it is refused, so that it can be looked at afterwards.
    EXPECT_EQ(nada.XML, QStringLiteral("<outro/>"));
    // A damaged package stops the reading.
    TRetDistDFeInt quebrado(QStringLiteral("NFe"));
    quebrado.Leitor.Arquivo =
        QStringLiteral("<retDistDFeInt><cStat>138</cStat><docZip NSU=\"1\" schema=\"resNFe_v1.01.xsd\">"
                       "H4sIAAAA</docZip></retDistDFeInt>");
    // Unlike an unknown schema, which is one alert, content that cannot be unpacked throws out of
    // the whole reading.
    EXPECT_THROW(quebrado.LerXml(), qelt::Exception);
}

// A whole note is stored under its key only when its Id is "NFe" and 44 digits with their check
// digit, the same key its protocol gives; any other is listed as refused, as summaries are.
TEST(MensagemDistribuicao, WholeNoteWithABadKeyIsRefused) {
    // The good key. The cases below depart from it, each in its own way.
    const QString chave = QStringLiteral("35260199888777000166550010000000021000000023");
    // Id and protocol key are separate parameters so that a case can spoil one and keep the other.
    const auto nota = [](const QString& id, const QString& chProtocolo) {
        return (QStringLiteral(
                    "<nfeProc versao=\"4.00\"><NFe><infNFe Id=\"%1\" versao=\"4.00\"><ide><tpNF>0</tpNF>"
                    "</ide><emit><CNPJ>99888777000166</CNPJ></emit></infNFe></NFe><protNFe><infProt>"
                    "<chNFe>%2</chNFe><nProt>135260000000010</nProt><cStat>100</cStat></infProt>"
                    "</protNFe></nfeProc>")
                    .arg(id, chProtocolo))
            .toUtf8();
    };
    // Letter and short length have a good protocol key beside them, which shows that it does not
    // stand in for a bad Id. The wrong check digit, 0 instead of 3, is put in both places so that
    // a mismatch cannot be the cause. The last two have a good Id, with another note's key or none
    // in the protocol.
    const struct {
        const char* caso;
        QByteArray xml;
    } casos[] = {
        {"letra", nota(QStringLiteral("NFe3526019988877700016655001000000002100000002A"), chave)},
        {"curta", nota(QStringLiteral("NFe352601998887770001665500100000000210"), chave)},
        {"digito", nota(QStringLiteral("NFe35260199888777000166550010000000021000000020"),
                        QStringLiteral("35260199888777000166550010000000021000000020"))},
        {"outra",
         nota(QStringLiteral("NFe") + chave, QStringLiteral("35260199888777000166550010000000031000000039"))},
        {"sem protocolo", nota(QStringLiteral("NFe") + chave, QString())},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TRetDistDFeInt r(QStringLiteral("NFe"));
        // A good note follows the bad one, to show that a refusal does not stop the rest of the
        // batch.
        r.Leitor.Arquivo =
            QStringLiteral("<retDistDFeInt versao=\"1.01\"><cStat>138</cStat><loteDistDFeInt>") +
            DocZip("7", "procNFe_v4.00.xsd", c.xml) +
            DocZip("8", "procNFe_v4.00.xsd", nota(QStringLiteral("NFe") + chave, chave)) +
            QStringLiteral("</loteDistDFeInt></retDistDFeInt>");
        ASSERT_TRUE(r.LerXml());
        ASSERT_EQ(r.docZip.Count(), 1) << r.Alertas.join(u'|').toStdString();
        // The survivor must be the second package, not merely one of the two.
        EXPECT_EQ(r.docZip.Items(0).NSU, QStringLiteral("8"));
        EXPECT_EQ(r.docZip.Items(0).resDFe.chDFe, chave);
        ASSERT_EQ(r.Alertas.size(), 1);
        EXPECT_TRUE(r.Alertas[0].startsWith(QStringLiteral("NSU 7: documento recusado")))
            << r.Alertas[0].toStdString();
    }
}

// The answer's time, a summary's and a whole note's are read strictly: an offset written
// "-0300" or "+0100", or anything after it, refuses the answer or that document (the layout's
// AAAA-MM-DDThh:mm:ss followed by Z or ±hh:mm); the offset is kept.
TEST(MensagemDistribuicao, TimesReadStrictlyWithTheirOffset) {
    // Both times of a summary are parameters, so that each can be spoiled alone.
    const auto resumo = [](const QString& dhEmi, const QString& dhRecbto) {
        return QStringLiteral(
                   "<resNFe versao=\"1.01\"><chNFe>35260111222333000181550010000000011000000015</chNFe>"
                   "<dhEmi>%1</dhEmi><vNF>10.00</vNF><dhRecbto>%2</dhRecbto><cSitNFe>1</cSitNFe>"
                   "</resNFe>")
            .arg(dhEmi, dhRecbto)
            .toUtf8();
    };
    // Only the issue time varies; the protocol's time stays good.
    const auto nota = [](const QString& dhEmi) {
        return QStringLiteral(
                   "<nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe35260199888777000166550010000000021"
                   "000000023\" versao=\"4.00\"><ide><dhEmi>%1</dhEmi></ide></infNFe></NFe><protNFe>"
                   "<infProt><chNFe>35260199888777000166550010000000021000000023</chNFe><dhRecbto>"
                   "2026-01-11T08:01:00-03:00</dhRecbto><nProt>1</nProt><cStat>100</cStat></infProt>"
                   "</protNFe></nfeProc>")
            .arg(dhEmi)
            .toUtf8();
    };
    // The fields and the batch are filled in one arg call, so nothing inside the batch is taken
    // for a place marker.
    const auto resposta = [](const QString& dhResp, const QString& lote) {
        return QStringLiteral("<retDistDFeInt versao=\"1.01\"><cStat>138</cStat><dhResp>%1</dhResp>"
                              "<loteDistDFeInt>%2</loteDistDFeInt></retDistDFeInt>")
            .arg(dhResp, lote);
    };
    // The good time placed beside the bad one, leaving a single cause for each refusal.
    const QString certo = QStringLiteral("2026-01-10T09:00:00-03:00");
    // Offsets without a colon, text left over with and without an offset, and an hour of one
    // digit.
    for (const char* ruim :
         {"2026-01-10T09:00:00-0300", "2026-01-10T09:00:00+0100", "2026-01-10T09:00:00junk",
          "2026-01-10T09:00:00-03:00junk", "2026-01-10T9:00:00-03:00"}) {
        const QString t = QLatin1String(ruim);
        SCOPED_TRACE(ruim);
        TRetDistDFeInt todo(QStringLiteral("NFe"));
        // The batch is empty, so the exception can come only from the answer's own time.
        todo.Leitor.Arquivo = resposta(t, {});
        EXPECT_THROW(todo.LerXml(), qelt::Exception);

        TRetDistDFeInt r(QStringLiteral("NFe"));
        // One bad time in each package: a summary's issue, a summary's receipt and a whole note's
        // issue.
        r.Leitor.Arquivo = resposta(certo, DocZip("1", "resNFe_v1.01.xsd", resumo(t, certo)) +
                                               DocZip("2", "resNFe_v1.01.xsd", resumo(certo, t)) +
                                               DocZip("3", "procNFe_v4.00.xsd", nota(t)));
        // The answer's time is good, so the reading succeeds even though the three documents are
        // refused.
        ASSERT_TRUE(r.LerXml());
        EXPECT_EQ(r.docZip.Count(), 0);
        ASSERT_EQ(r.Alertas.size(), 3);
        // as_const keeps the range loop from detaching the shared Qt list, which would copy it.
        for (const QString& a : std::as_const(r.Alertas))
            EXPECT_TRUE(a.contains(QStringLiteral("data e hora inválida"))) << a.toStdString();
    }
    // no offset: the answer and a summary (UTC times of their layout) are refused; a whole
    // note is read, as the older layouts wrote their times without one
    const QString semFuso = QStringLiteral("2026-01-10T09:00:00");
    TRetDistDFeInt todo(QStringLiteral("NFe"));
    todo.Leitor.Arquivo = resposta(semFuso, {});
    EXPECT_THROW(todo.LerXml(), qelt::Exception);
    TRetDistDFeInt antigos(QStringLiteral("NFe"));
    // The same time without offset in both packages, so the different outcomes come from the kind
    // of document.
    antigos.Leitor.Arquivo = resposta(certo, DocZip("1", "resNFe_v1.01.xsd", resumo(semFuso, certo)) +
                                                 DocZip("2", "procNFe_v4.00.xsd", nota(semFuso)));
    ASSERT_TRUE(antigos.LerXml());
    ASSERT_EQ(antigos.docZip.Count(), 1);
    EXPECT_EQ(antigos.docZip.Items(0).NSU, QStringLiteral("2"));
    // Only the wall time is compared: without an offset the instant would depend on the machine's
    // zone.
    EXPECT_EQ(antigos.docZip.Items(0).resDFe.dhEmi.time(), QTime(9, 0));
    ASSERT_EQ(antigos.Alertas.size(), 1);
    EXPECT_TRUE(antigos.Alertas[0].contains(QStringLiteral("data e hora inválida")));

    // The accepted counterpart, with four different offsets across the answer and its documents,
    // to show that none is replaced by another or by the machine's.
    TRetDistDFeInt r(QStringLiteral("NFe"));
    r.Leitor.Arquivo =
        resposta(QStringLiteral("2026-01-14T10:00:00+01:00"),
                 DocZip("1", "resNFe_v1.01.xsd", resumo(QStringLiteral("2026-01-10T09:00:00Z"), certo)) +
                     DocZip("2", "procNFe_v4.00.xsd", nota(QStringLiteral("2026-01-11T08:00:00-02:00"))));
    ASSERT_TRUE(r.LerXml());
    // Offsets are in seconds: +01:00 is 3600, and -02:00 further down is -7200.
    EXPECT_EQ(r.dhResp.offsetFromUtc(), 3600);
    ASSERT_EQ(r.docZip.Count(), 2) << r.Alertas.join(u'|').toStdString();
    EXPECT_EQ(r.docZip.Items(0).resDFe.dhEmi.offsetFromUtc(), 0);
    EXPECT_EQ(r.docZip.Items(0).resDFe.dhEmi.toUTC().time(), QTime(9, 0));
    EXPECT_EQ(r.docZip.Items(0).resDFe.dhRecbto.offsetFromUtc(), -3 * 3600);
    EXPECT_EQ(r.docZip.Items(1).resDFe.dhEmi.offsetFromUtc(), -2 * 3600);
}

TEST(MensagemDistribuicao, UnpackingByFirstBytes) {
    // Holds an accented letter, so the comparison also shows that the bytes come back unchanged.
    const QByteArray texto = "<resNFe>conteúdo</resNFe>";
    EXPECT_EQ(Descompactar(CompactarGZip(texto)), texto);
    EXPECT_EQ(Descompactar(qCompress(texto).mid(4)), texto); // zlib stream without the length prefix
    // Text that was never compressed is an error and is not handed back as it came.
    EXPECT_THROW(Descompactar("texto puro"), qelt::Exception);
    // A few kilobytes that inflate past the bound are refused, not unpacked into memory.
    const QByteArray bomba = CompactarGZip(QByteArray(4 * 1024 * 1024, 'A'));
    EXPECT_LT(bomba.size(), 16 * 1024);
    // Without a second argument the 4 MB pass, so the default bound is at least that large.
    EXPECT_EQ(Descompactar(bomba).size(), 4 * 1024 * 1024);
    try {
        // With a bound of 1 MB the same package must be stopped, and the message must mention the
        // limit, so a failure of another kind does not pass for it.
        Descompactar(bomba, 1024 * 1024);
        ADD_FAILURE() << "inflated past the bound";
    } catch (const qelt::Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("limite"))) << e.Message().toStdString();
    }
}

// Entities are decoded once, and a document is read in the encoding it declares.
TEST(MensagemDistribuicao, DocumentsDecodedOnceInTheirDeclaredEncoding) {
    // 0xC7 is Ç in ISO-8859-1. The name also holds an ampersand entity followed by lt; which must
    // decode to the four characters of the lt entity and not go on to a bracket.
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><resNFe versao=\"1.01\">"
                              "<chNFe>35250311222333000181550010000000011000000011</chNFe><xNome>A &amp;lt; "
                              "B A\xc7OUGUE</xNome></resNFe>";
    // No declaration, so it is read as UTF-8. The literal is split before the final e because e is
    // a hexadecimal digit and would be taken into the escape of the byte before it.
    const QByteArray utf8 =
        "<resNFe "
        "versao=\"1.01\"><chNFe>35250311222333000181550010000000021000000021</chNFe><xNome>Stra\xc3\x9f"
        "e</xNome>"
        "<cSitNFe>1</cSitNFe><nProt>135</nProt></resNFe>";
    TRetDistDFeInt r(QStringLiteral("NFe"));
    r.Leitor.Arquivo = QStringLiteral("<retDistDFeInt versao=\"1.01\"><cStat>138</cStat><loteDistDFeInt>") +
                       DocZip("1", "resNFe_v1.01.xsd", latin1) + DocZip("2", "resNFe_v1.01.xsd", utf8) +
                       QStringLiteral("</loteDistDFeInt></retDistDFeInt>");
    ASSERT_TRUE(r.LerXml());
    ASSERT_EQ(r.docZip.Count(), 2);
    // One decoding gives this text; a second one would turn the entity into a bracket.
    EXPECT_EQ(r.docZip.Items(0).resDFe.xNome, QStringLiteral("A &lt; B AÇOUGUE"));
    EXPECT_EQ(r.docZip.Items(1).resDFe.xNome, QStringLiteral("Straße"));
    EXPECT_EQ(r.docZip.Items(1).resDFe.nProt, QStringLiteral("135"));
    // cSitNFe 1 is an authorized note.
    EXPECT_EQ(r.docZip.Items(1).resDFe.cSitDFe, snAutorizado);

    // Byte 0x80 is the euro sign in windows-1252 and a control character in ISO-8859-1, so the two
    // must not be treated as one. The single quotes in the declaration are accepted, and the
    // declaration stays in the text unchanged.
    EXPECT_EQ(DecodificarXml("<?xml version='1.0' encoding='windows-1252'?><a>\x80</a>"),
              QStringLiteral("<?xml version='1.0' encoding='windows-1252'?><a>€</a>"));
    // A byte that does not fit the declared encoding is an error, not a replacement character
    // slipped into a name.
    EXPECT_THROW(DecodificarXml("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xc7</a>"), qelt::Exception);
    // An encoding that is not known is refused, with no guess at another.
    EXPECT_THROW(DecodificarXml("<?xml version=\"1.0\" encoding=\"X-NADA\"?><a/>"), qelt::Exception);
}

} // namespace

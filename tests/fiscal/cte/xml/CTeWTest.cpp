// The writer's frame and the rules that change what it writes: the key and its codes, the
// roots and versions of each kind, the protocol block, the contingency entry, the
// authorised downloaders, the takers and parties, the taxes.
#include "DocumentosCTe.h"

#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/cte/xml/CTeW.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cte;
using namespace qelt::fiscal::cte::teste;

namespace {

// Each call builds a new writer on the caller's own model, so what GerarXml derives (key, cCT,
// cDV, a default cPais) stays in cte and the tests can read it back. The offset setting is static
// in TCTeW and outlives a test, hence the reset before every write. By default a Signature appears
// only when the model already holds signature values.
QString Escrever(TCTe& cte, bool* ok = nullptr, TpcnTagAssinatura assinatura = taSomenteSeAssinada) {
    FusoDosEstados();
    TCTeW w(cte);
    w.Opcoes.GerarTagAssinatura = assinatura;
    const bool r = w.GerarXml();
    if (ok) *ok = r;
    return w.Gerador.ArquivoFormatoXML;
}

// The published check digit: weights 2 to 9 from the right, 11 minus the rest, 0 for 10 or 11.
int DigitoModulo11Publicado(const QString& digitos43) {
    // The sum runs from the last digit leftwards. For "42" it is 2*2 + 4*3 = 16, the rest by 11 is
    // 5 and the digit is 11 - 5 = 6.
    int soma = 0, peso = 2;
    for (qsizetype i = digitos43.size() - 1; i >= 0; --i) {
        soma += (digitos43[i].unicode() - u'0') * peso;
        // Eight weights in a cycle: the ninth digit from the right gets 2 again.
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int dv = 11 - soma % 11;
    // A rest of 0 gives 11 and a rest of 1 gives 10; neither fits in one position, so both become
    // 0.
    return dv >= 10 ? 0 : dv;
}

// Empties the complement that Cabecalho and CTeCompleto fill, so that a test can put back one
// field and see whether that alone brings the group. Entrega loses only its TipoData: comData,
// noInter and TipoHora keep their values, and ComplementoVazioPorTipo reads the old dProg again
// later.
void LimparCompl(TCompl& c) {
    c.xCaracAd.clear();
    c.xObs.clear();
    c.origCalc.clear();
    c.destCalc.clear();
    c.fluxo.xOrig.clear();
    c.fluxo.xDest.clear();
    c.fluxo.pass.Clear();
    c.ObsCont.Clear();
    c.Entrega.TipoData = tdNaoInformado;
}

} // namespace

// A code of 0 asks the writer to draw one, and the 9 in cDV is a stale digit it has to replace.
// The CNPJ is given with punctuation because the key must take its digits alone. Signing is forced
// so that the Reference, which repeats the key, is present in an unsigned document.
TEST(CTeW, ChaveDeAcessoNaComposicaoPublicadaComCodigoSorteadoGuardado) {
    TCTe cte;
    CTeCompleto(cte, mdRodoviario);
    cte.ide.cCT = 0;
    cte.ide.cDV = 9;
    cte.ide.tpEmis = teSVCSP;
    cte.Emit.CNPJ = QStringLiteral("11.222.333/0001-81");
    const QString xml = Escrever(cte, nullptr, taSempre);
    const QString chave = SomenteDigitos(cte.infCTe.Id);
    ASSERT_EQ(cte.infCTe.Id, QStringLiteral("CTe") + chave);
    // Fatal on purpose, since the slices below count on fixed positions: 2 state, 4 year and
    // month, 14 CNPJ, 2 model, 3 series, 9 number, 1 issue mode, 8 code and 1 check digit, 44 in
    // all.
    ASSERT_EQ(chave.size(), 44);
    EXPECT_EQ(chave.left(20),
              QStringLiteral("35") + QStringLiteral("2503") + QStringLiteral("11222333000181"));
    EXPECT_EQ(chave.mid(20, 2), QStringLiteral("57"));
    EXPECT_EQ(chave.mid(22, 3), QStringLiteral("001"));
    EXPECT_EQ(chave.mid(25, 9), QStringLiteral("000000042"));
    EXPECT_EQ(chave.mid(34, 1), QStringLiteral("8"));
    EXPECT_EQ(chave.right(1).toInt(), DigitoModulo11Publicado(chave.left(43)));
    // the drawn code is in the key, in the model and in cCT; cDV is the key's, whatever was held
    EXPECT_NE(cte.ide.cCT, 0);
    EXPECT_EQ(chave.mid(35, 8), QString::number(cte.ide.cCT).rightJustified(8, u'0'));
    EXPECT_TRUE(xml.contains(QStringLiteral("<cCT>") + chave.mid(35, 8) + QStringLiteral("</cCT>")));
    EXPECT_EQ(cte.ide.cDV, chave.right(1).toInt());
    EXPECT_TRUE(xml.contains(QStringLiteral("<cDV>") + chave.right(1) + QStringLiteral("</cDV>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("Id=\"CTe") + chave + u'"'));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Reference URI=\"#CTe") + chave + u'"'));

    // a held code stays, zero-filled
    cte.ide.cCT = 42;
    const QString outro = Escrever(cte);
    EXPECT_TRUE(outro.contains(QStringLiteral("<cCT>00000042</cCT>")));
    EXPECT_EQ(SomenteDigitos(cte.infCTe.Id).mid(35, 8), QStringLiteral("00000042"));
}

// The type is stronger than the model: 67 with tcSubstCTeSimpl gives CTeSimp, not CTeOS. A model
// with no root of its own, such as 99, falls back to CTe. Only CTeOS and GTVe repeat the version
// on the root; in the others infCte alone carries it.
TEST(CTeW, RaizVersaoEInvolucroDeCadaTipo) {
    struct {
        int modelo;
        TpcteTipoCTe tipo;
        const char* inicio;
    } const casos[] = {
        {57, tcNormal, "<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte versao=\"4.00\" Id=\"CTe"},
        {67, tcNormal,
         "<CTeOS xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><infCte versao=\"4.00\" "
         "Id=\"CTe"},
        {64, tcGTVe,
         "<GTVe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><infCte versao=\"4.00\" "
         "Id=\"CTe"},
        {57, tcCTeSimp, "<CTeSimp xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte versao=\"4.00\""},
        {67, tcSubstCTeSimpl,
         "<CTeSimp xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte versao=\"4.00\""},
        {99, tcNormal, "<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte versao=\"4.00\""},
    };
    // Nearly blank documents will do here, because only the start of the text is compared and the
    // writer still produces it when required data is absent.
    for (const auto& c : casos) {
        TCTe cte;
        cte.infCTe.versao = 4;
        cte.ide.modelo = c.modelo;
        cte.ide.tpCTe = c.tipo;
        EXPECT_TRUE(Escrever(cte).startsWith(QString::fromUtf8(c.inicio))) << c.modelo << ' ' << int(c.tipo);
    }
    // no protocol number: no wrapper, whatever else the protocol holds
    TCTe cte;
    CTeCompleto(cte, mdRodoviario);
    cte.procCTe.cStat = 100;
    // Three blanks must count as no number. The cStat of 100 shows that a status alone does not
    // bring the cteProc wrapper.
    cte.procCTe.nProt = QStringLiteral("   ");
    EXPECT_TRUE(Escrever(cte).startsWith(QStringLiteral("<CTe ")));
    // an unknown layout number follows 2.00 and shows the number held
    cte.infCTe.versao = 5;
    const QString v5 = Escrever(cte);
    EXPECT_TRUE(v5.contains(QStringLiteral("<infCte versao=\"5.00\"")));
    EXPECT_TRUE(v5.contains(QStringLiteral("<toma03>")));
}

// The QR code goes out raw inside CDATA, while the texts of the protocol are escaped character by
// character. Both samples contain &, < and >, so a mix-up between the two ways of writing shows at
// once.
TEST(CTeW, ProtocoloComTextosEscapadosESoQRCodeEmCDATA) {
    TCTe cte;
    CTeCompleto(cte, mdRodoviario);
    cte.infCTeSupl.qrCodCTe = QStringLiteral("https://x.example/qr?chCTe=1&tpAmb=2&<a>");
    TProcCTe& p = cte.procCTe;
    p.nProt = QStringLiteral("135250000012345");
    p.chCTe = QStringLiteral("35250311222333000181570010000000421123456787");
    p.cStat = 100;
    p.xMotivo = QStringLiteral("Autorizado o uso do CT-e <homologacao> & \"teste\"");
    bool ok = false;
    QString xml = Escrever(cte, &ok);
    EXPECT_TRUE(xml.contains(QStringLiteral("<xMotivo>Autorizado o uso do CT-e &lt;homologacao&gt; &amp; "
                                            "&quot;teste&quot;</xMotivo></infProt></protCTe>"
                                            "</cteProc>")));
    // With no Id in the protocol, infProt must open without the attribute; the second half of the
    // test sets one and expects it.
    EXPECT_TRUE(xml.contains(QStringLiteral("<protCTe versao=\"4.00\"><infProt><tpAmb>1</tpAmb>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<dhRecbto>"))); // no moment, no bare offset
    EXPECT_FALSE(xml.contains(QStringLiteral("infFisco")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<qrCodCTe><![CDATA[https://x.example/qr?chCTe=1&tpAmb=2&<a>]]></"
                                            "qrCodCTe></infCTeSupl></CTe><protCTe")));

    p.Id = QStringLiteral("ID135250000012345");
    p.dhRecbto = QDateTime(QDate(2025, 7, 1), QTime(8, 5, 9));
    // Zero is a valid message code here: infFisco has to appear with cMsg 0 next to its text. The
    // group comes after infProt, not inside it.
    p.cMsg = 0;
    p.xMsg = QStringLiteral("Mensagem & aviso");
    xml = Escrever(cte, &ok);
    EXPECT_TRUE(xml.contains(QStringLiteral("<infProt Id=\"ID135250000012345\">")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<dhRecbto>2025-07-01T08:05:09-03:00</dhRecbto>")));
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "</infProt><infFisco><cMsg>0</cMsg><xMsg>Mensagem &amp; aviso</xMsg></infFisco></protCTe>")));
}

// Walks the option against both states of the model. Without values, taSomenteSeAssinada writes
// nothing, while taSempre and taSomenteParaNaoAssinada write the group. Once values are held, the
// default option writes them and taNunca still leaves them out.
TEST(CTeW, AssinaturaConformeAOpcao) {
    TCTe cte;
    CTeCompleto(cte, mdRodoviario);
    EXPECT_FALSE(Escrever(cte).contains(QStringLiteral("<Signature")));
    EXPECT_TRUE(Escrever(cte, nullptr, taSempre).contains(QStringLiteral("<Signature")));
    EXPECT_TRUE(Escrever(cte, nullptr, taSomenteParaNaoAssinada).contains(QStringLiteral("<Signature")));
    cte.signature.DigestValue = QStringLiteral("ZGlnZXN0");
    cte.signature.SignatureValue = QStringLiteral("c2lnbmF0dXJl");
    cte.signature.X509Certificate = QStringLiteral("Y2VydA==");
    EXPECT_TRUE(Escrever(cte).contains(QStringLiteral("<DigestValue>ZGlnZXN0</DigestValue>")));
    EXPECT_FALSE(Escrever(cte, nullptr, taNunca).contains(QStringLiteral("<Signature")));
}

// Every issue mode other than the normal one carries the contingency entry, as the schema asks.
TEST(CTeW, EntradaEmContingenciaParaTodoModoQueNaoONormal) {
    for (TpcnTipoEmissao modo : {teNormal, teFSDA, teSVCSP, teSVCRS, teDPEC}) {
        TCTe cte;
        CTeCompleto(cte, mdRodoviario);
        cte.ide.tpEmis = modo;
        // The moment and the reason are filled for teNormal too, so their absence there can come
        // only from the mode and not from empty fields.
        cte.ide.dhCont = QDateTime(QDate(2025, 3, 14), QTime(9, 0));
        cte.ide.xJust = QStringLiteral("Falha de comunicacao com a SEFAZ");
        const QString xml = Escrever(cte);
        const bool contingencia = modo != teNormal;
        EXPECT_EQ(xml.contains(QStringLiteral("<dhCont>2025-03-14T09:00:00-03:00</dhCont><xJust>Falha de "
                                              "comunicacao com a SEFAZ</xJust></ide>")),
                  contingencia)
            << int(modo);
        // The check above needs the whole text to match; this one looks for the bare tag, so a
        // dhCont in another format or place under teNormal is caught too.
        EXPECT_EQ(xml.contains(QStringLiteral("<dhCont>")), contingencia) << int(modo);
    }
    // layout 2.00 writes the moment without offset
    TCTe cte;
    CTeCompleto(cte, mdRodoviario, 2.0);
    cte.ide.tpEmis = teFSDA;
    cte.ide.dhCont = QDateTime(QDate(2025, 3, 14), QTime(9, 0));
    EXPECT_TRUE(Escrever(cte).contains(QStringLiteral("<dhCont>2025-03-14T09:00:00</dhCont>")));
}

// A party may always download its document: repeating it is left out of the XML only.
TEST(CTeW, AutXMLQueRepeteParteFicaForaDoXmlENoModelo) {
    TCTe cte;
    CTeCompleto(cte, mdRodoviario);
    // CTeCompleto has already listed 33222111000100, which is none of the parties, so three
    // entries are held and one is written. The blanks and the punctuation must not hide a match:
    // the numbers are compared as the same party.
    cte.autXML.New()->CNPJCPF = QStringLiteral(" 99888777000100 "); // the sender
    cte.autXML.New()->CNPJCPF = QStringLiteral("123.456.789-09");   // the shipper
    const QString xml = Escrever(cte);
    EXPECT_EQ(xml.count(QStringLiteral("<autXML>")), 1);
    EXPECT_TRUE(xml.contains(QStringLiteral("<autXML><CNPJ>33222111000100</CNPJ></autXML>")));
    // Leaving entries out must not delete them. If the writer removed them from the list, the
    // caller would lose data just by producing the XML.
    EXPECT_EQ(cte.autXML.Count(), 3);
    EXPECT_EQ(Escrever(cte), xml); // a second run writes the same
}

// Works on the writer directly because the id and the token are its own fields, not the model's.
// The expected hash comes from command-line tools, so an error in the program's own hashing or
// Base64 cannot confirm itself.
TEST(CTeW, HashCSRTIgualAoDoOpenssl) {
    TCTe cte;
    CTeCompleto(cte, mdRodoviario);
    FusoDosEstados();
    TCTeW w(cte);
    w.IdCSRT = 7;
    w.CSRT = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    w.GerarXml();
    QProcess sha1, base64;
    // Joins the two processes like a shell pipe: the raw digest from openssl goes straight to the
    // input of base64.
    sha1.setStandardOutputProcess(&base64);
    sha1.start(QStringLiteral("openssl"),
               {QStringLiteral("dgst"), QStringLiteral("-sha1"), QStringLiteral("-binary")});
    base64.start(QStringLiteral("base64"), {});
    // The hashed text is the token followed at once by the access key. ChaveCTe is read after
    // GerarXml, which is the step that composes the key.
    sha1.write((w.CSRT + w.ChaveCTe()).toLatin1());
    // openssl prints the digest only at the end of its input; with the channel left open, the wait
    // below would run out.
    sha1.closeWriteChannel();
    ASSERT_TRUE(sha1.waitForFinished(60000));
    ASSERT_TRUE(base64.waitForFinished(60000));
    const QString esperado = QString::fromLatin1(base64.readAllStandardOutput()).trimmed();
    // A SHA-1 digest has 20 bytes, which Base64 turns into 28 characters. Its 40-character
    // hexadecimal form would give 56, so this also proves that the raw bytes were encoded.
    ASSERT_EQ(esperado.size(), 28);
    EXPECT_TRUE(w.Gerador.ArquivoFormatoXML.contains(
        QStringLiteral("<fone>1133334444</fone><idCSRT>007</idCSRT><hashCSRT>") + esperado +
        QStringLiteral("</hashCSRT></infRespTec>")));
    // without the code, the group ends at fone; in layout 2.00 there is no group
    w.CSRT.clear();
    w.GerarXml();
    EXPECT_TRUE(w.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<fone>1133334444</fone></infRespTec>")));
    EXPECT_FALSE(w.Gerador.ArquivoFormatoXML.contains(QStringLiteral("G8063")));
    // The writer refers to the model instead of copying it, so a version changed here is in force
    // at the next GerarXml.
    cte.infCTe.versao = 2;
    w.GerarXml();
    EXPECT_FALSE(w.Gerador.ArquivoFormatoXML.contains(QStringLiteral("infRespTec")));
}

TEST(CTeW, PartesDocumentoExteriorPaisEHomologacao) {
    TCTe cte;
    CTeCompleto(cte, mdRodoviario);
    // A country other than 1058 makes the party foreign: the CNPJ it still holds is replaced by 14
    // zeros, and the town and state become 9999999, EXTERIOR and EX.
    cte.dest.enderDest.cPais = 1600;
    cte.dest.enderDest.cMun = 0;
    // An unset country means Brazil. The writer puts 1058 back into the model, not only into the
    // text, as checked below.
    cte.exped.enderExped.cPais = 0;
    cte.receb.CNPJCPF = QStringLiteral("2.333.000/0018-12"); // 13 digits: a CNPJ with a leading zero
    // With neither number nor name the sender is left out as a whole, although its address and
    // e-mail are still filled.
    cte.rem.CNPJCPF.clear();
    cte.rem.xNome.clear();
    cte.ide.tpAmb = taProducao;
    const QString xml = Escrever(cte);
    EXPECT_FALSE(xml.contains(QStringLiteral("<rem>")));
    EXPECT_TRUE(
        xml.contains(QStringLiteral("<dest><CNPJ>00000000000000</CNPJ><IE>12345678</IE><xNome>DESTINATARIO "
                                    "LTDA</xNome>")));
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "<cMun>9999999</cMun><xMun>EXTERIOR</xMun><CEP>01310100</CEP><UF>EX</UF><cPais>1600</cPais>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<receb><CNPJ>02333000001812</CNPJ>")));
    EXPECT_EQ(cte.exped.enderExped.cPais, 1058);
    EXPECT_TRUE(xml.contains(QStringLiteral("<enderExped><xLgr>RUA DAS PALMEIRAS</xLgr>")));
    // The two are the shipper and the receiver. The sender is gone and the recipient has 1600.
    EXPECT_EQ(xml.count(QStringLiteral("<cPais>1058</cPais>")), 2);

    // homologation: the parties' names, text 2 before layout 4.00; the issuer keeps its own
    cte.ide.tpAmb = taHomologacao;
    cte.infCTe.versao = 3;
    cte.Emit.CRT = crtNenhum;
    // Three parties take the fixed name: shipper, receiver and recipient, the sender having been
    // emptied above. The production run before it shows the recipient under its own name.
    const QString v3 = Escrever(cte);
    EXPECT_EQ(
        v3.count(QStringLiteral("<xNome>CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL</xNome>")),
        3);
    EXPECT_TRUE(v3.contains(QStringLiteral("<xNome>TRANSPORTES TESTE LTDA</xNome>")));
    EXPECT_FALSE(v3.contains(QStringLiteral("<IEST>")));
    EXPECT_FALSE(v3.contains(QStringLiteral("<CRT>")));
}

TEST(CTeW, ImpostosVarianteComponentesUFFimETributosFederais) {
    TCTe cte;
    CTeCompleto(cte, mdRodoviario);
    cte.vPrest.Comp.New()->vComp = 5; // no name: skipped
    auto* semValor = cte.vPrest.Comp.New();
    semValor->xNome = QStringLiteral("TAXA");
    // SituTrib picks the group and the CST of the sub-object is what gets written: cst41 leads to
    // ICMS45, and inside it stands 40. Setting only one of the two would give a different result.
    cte.imp.ICMS.SituTrib = cst41;
    cte.imp.ICMS.ICMS45.CST = cst40;
    // A taker who is not a taxpayer brings ICMSUFFim even when its amounts are zero; each field is
    // then written as 0.00.
    cte.ide.indIEToma = inNaoContribuinte;
    QString xml = Escrever(cte);
    EXPECT_EQ(xml.count(QStringLiteral("<Comp>")), 2);
    EXPECT_TRUE(xml.contains(QStringLiteral("<ICMS><ICMS45><CST>40</CST></ICMS45></ICMS>")));
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "<ICMSUFFim><vBCUFFim>0.00</vBCUFFim><pFCPUFFim>0.00</pFCPUFFim><pICMSUFFim>0.00</pICMSUFFim>"
        "<pICMSInter>0.00</pICMSInter><vFCPUFFim>0.00</vFCPUFFim><vICMSUFFim>0.00</vICMSUFFim>"
        "<vICMSUFIni>0.00</vICMSUFIni></ICMSUFFim>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("infTribFed")));
    EXPECT_FALSE(xml.contains(QStringLiteral("IBSCBS")));

    // indIEToma is unchanged, so the absence of ICMSUFFim in this run shows that the kind of taker
    // is not enough to bring the group.
    cte.ide.UFFim = QStringLiteral("SP");
    cte.imp.ICMS.SituTrib = cst45; // no variant of its own
    bool ok = false;
    xml = Escrever(cte, &ok);
    EXPECT_TRUE(xml.contains(QStringLiteral("<ICMS></ICMS>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("ICMSUFFim")));

    // CT-e OS of passengers: the INSS is required of a company taker, not of a person in Brazil
    TCTe os;
    CTeOSCompleto(os);
    // Clears the vPIS set by CTeOSCompleto. What remains is the required vINSS alone, written as
    // 0.00 because the taker has a CNPJ.
    os.imp.infTribFed = {};
    xml = Escrever(os);
    EXPECT_TRUE(xml.contains(QStringLiteral("<infTribFed><vINSS>0.00</vINSS></infTribFed>")));
    os.toma.CNPJCPF = QStringLiteral("12345678909");
    EXPECT_FALSE(Escrever(os).contains(QStringLiteral("infTribFed")));
    // The same 11-digit number, now with a foreign address, makes the INSS required again. The
    // waiver needs both a person and Brazil.
    os.toma.enderToma.cPais = 1600;
    EXPECT_TRUE(Escrever(os).contains(QStringLiteral("<infTribFed><vINSS>0.00</vINSS></infTribFed>")));
}

TEST(CTeW, CorpoNormalPorTipoEServico) {
    TCTe cte;
    CTeCompleto(cte, mdRodoviario);
    // For this kind of service the documents stay in the model but infDoc is not written.
    cte.ide.tpServ = tsIntermediario;
    QString xml = Escrever(cte);
    EXPECT_FALSE(xml.contains(QStringLiteral("<infDoc>")));
    cte.ide.tpServ = tsNormal;
    // The emptied groups behave differently: infDoc is still written, with nothing in it, docAnt
    // disappears, and cobr keeps its dup without a fat.
    cte.infCTeNorm.infDoc.infNFe.Clear();
    cte.infCTeNorm.docAnt.emiDocAnt.Clear();
    cte.infCTeNorm.cobr.fat = {};
    xml = Escrever(cte);
    EXPECT_TRUE(xml.contains(QStringLiteral("<infDoc></infDoc><infModal")));
    EXPECT_FALSE(xml.contains(QStringLiteral("docAnt")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<cobr><dup>")));
    for (TpcteTipoCTe tipo : {tcComplemento, tcAnulacao}) {
        cte.ide.tpCTe = tipo;
        EXPECT_FALSE(Escrever(cte).contains(QStringLiteral("infCTeNorm"))) << int(tipo);
    }
    // layout 3.00: the annulment and its key and date; a substitute with the taker's ICMS key
    cte.infCTe.versao = 3;
    // tpCTe is still tcAnulacao, the last value of the loop above. Changing the order of that loop
    // would break the annulment check.
    cte.infCteAnu.chCTe = ChaveTeste(57, 30);
    cte.infCteAnu.dEmi = QDateTime(QDate(2025, 3, 1), QTime());
    xml = Escrever(cte);
    EXPECT_TRUE(xml.contains(QStringLiteral("<infCteAnu><chCte>") + ChaveTeste(57, 30) +
                             QStringLiteral("</chCte><dEmi>2025-03-01</dEmi></infCteAnu>")));
    cte.ide.tpCTe = tcSubstituto;
    cte.infCTeNorm.infCteSub.chCte = ChaveTeste(57, 31);
    xml = Escrever(cte);
    // Both spellings of an empty element are accepted, since they mean the same in XML. With no
    // annulment key held, the substitute must show the taker's group even though its key is empty.
    EXPECT_TRUE(xml.contains(QStringLiteral("<tomaICMS><refCte></refCte></tomaICMS>")) ||
                xml.contains(QStringLiteral("<tomaICMS><refCte/></tomaICMS>")));
    cte.infCTeNorm.infCteSub.refCteAnu = ChaveTeste(57, 32);
    EXPECT_TRUE(Escrever(cte).contains(QStringLiteral("</chCte><refCteAnu>") + ChaveTeste(57, 32)));
    // The annulment key is still held, but layout 4.00 writes the substituted key and nothing
    // more.
    cte.infCTe.versao = 4;
    EXPECT_TRUE(Escrever(cte).contains(QStringLiteral("<infCteSub><chCte>") + ChaveTeste(57, 31) +
                                       QStringLiteral("</chCte></infCteSub>")));
}

TEST(CTeW, ModaisDaCTeOSEDoSimplificado) {
    TCTe os;
    CTeOSCompleto(os);
    os.ide.xMunIni.clear(); // optional in a CT-e OS
    EXPECT_FALSE(Escrever(os).contains(QStringLiteral("xMunIni")));
    EXPECT_TRUE(Escrever(os).contains(QStringLiteral("<infModal versaoModal=\"4.00\"><rodoOS>")));
    // Road is the mode with a group in a CT-e OS; with air, infModal is dropped as a whole rather
    // than written empty.
    os.ide.modal = mdAereo;
    EXPECT_FALSE(Escrever(os).contains(QStringLiteral("infModal")));
    os.ide.modal = mdRodoviario;
    os.infCTeNorm.rodoOS.veic.placa = QStringLiteral(" ");
    // Continuous charter writes only its code. The travel date set by CTeOSCompleto is still held
    // and must not follow it.
    os.infCTeNorm.rodoOS.infFretamento.tpFretamento = tpContinuo;
    const QString xml = Escrever(os);
    EXPECT_FALSE(xml.contains(QStringLiteral("<veic>")));
    EXPECT_TRUE(
        xml.contains(QStringLiteral("<infFretamento><tpFretamento>2</tpFretamento></infFretamento>")));

    TCTe simp;
    CTeSimpCompleto(simp);
    // Two blank items after the filled one. nItem comes from the position in the list, so the last
    // is 3 although it holds no data.
    simp.det.New();
    simp.det.New();
    simp.ide.modal = mdFerroviario;
    const QString s = Escrever(simp);
    EXPECT_FALSE(s.contains(QStringLiteral("infModal")));
    EXPECT_TRUE(s.contains(QStringLiteral("<det nItem=\"3\">")));
    EXPECT_TRUE(s.contains(QStringLiteral("<infNFe><chNFe>")));
    EXPECT_FALSE(s.contains(QStringLiteral("infCteSub")));
}

TEST(CTeW, RodoPorLayoutProprietarioEFerroviaSemNome) {
    TCTe cte;
    CTeCompleto(cte, mdRodoviario, 3.0);
    // A reference into the model, so the later changes to r act on the same document without
    // filling it again.
    TRodo& r = cte.infCTeNorm.rodo;
    r.RNTRC = QStringLiteral("ISENTO");
    // Full load, vehicle and driver are all filled, yet layout 3.00 passes from RNTRC straight to
    // occ. The same data appears once the version is 2.
    r.lota = ltSim;
    r.veic.New()->placa = QStringLiteral("ABC1D23");
    r.moto.New()->xNome = QStringLiteral("MOTORISTA");
    QString xml = Escrever(cte);
    EXPECT_TRUE(xml.contains(QStringLiteral("<rodo><RNTRC>ISENTO</RNTRC><occ>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("</occ></rodo>")));
    // 2.00: vehicles and drivers with a full load only; an owner with nothing is no group
    cte.infCTe.versao = 2;
    r.RNTRC = QStringLiteral("1234-567");
    // Starts at true so that the false expected below can come only from GerarXml. The text is
    // still produced, with the empty dPrev in its place.
    bool ok = true;
    xml = Escrever(cte, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(xml.contains(QStringLiteral("<rodo><RNTRC>1234567</RNTRC><dPrev/><lota>1</lota>")));
    EXPECT_EQ(xml.count(QStringLiteral("<veic>")), 1);
    EXPECT_FALSE(xml.contains(QStringLiteral("<prop>")));
    EXPECT_EQ(xml.count(QStringLiteral("<moto>")), 1);
    r.lota = ltNao;
    xml = Escrever(cte);
    EXPECT_FALSE(xml.contains(QStringLiteral("<veic>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<moto>")));

    // a railway with neither CNPJ nor name is skipped, without an alert
    TCTe ferrov;
    CTeCompleto(ferrov, mdFerroviario);
    // CTeCompleto has already added a named railway. The blank one must neither add a second group
    // nor make the run fail.
    ferrov.infCTeNorm.ferrov.ferroEnv.New();
    xml = Escrever(ferrov, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(xml.count(QStringLiteral("<ferroEnv>")), 1);
}

TEST(CTeW, ComplementoVazioPorTipo) {
    TCTe cte;
    CTeCompleto(cte, mdRodoviario);
    LimparCompl(cte.Compl);
    cte.Compl.Entrega.TipoData = tdNaData;
    // A delivery needs both a date type and an hour type. CTeCompleto leaves thNoIntervalo, so it
    // has to be unset here; the date type alone must not open compl.
    cte.Compl.Entrega.TipoHora = thNaoInformado;
    EXPECT_FALSE(Escrever(cte).contains(QStringLiteral("<compl>")));
    cte.Compl.origCalc = QStringLiteral("CAMPINAS");
    EXPECT_TRUE(Escrever(cte).contains(QStringLiteral("<compl><origCalc>CAMPINAS</origCalc></compl>")));
    TCTe os;
    CTeOSCompleto(os);
    LimparCompl(os.Compl);
    // In a CT-e OS the place of calculation does not open the group, although the same value did
    // so for the CT-e above.
    os.Compl.origCalc = QStringLiteral("CAMPINAS");
    EXPECT_FALSE(Escrever(os).contains(QStringLiteral("<compl>")));
    // the simplified CT-e carries no issuing employee, the GTV-e no flow
    TCTe simp;
    CTeSimpCompleto(simp);
    simp.Compl.xEmi = QStringLiteral("JOAO");
    simp.Compl.fluxo.xOrig = QStringLiteral("GRU");
    QString xml = Escrever(simp);
    EXPECT_FALSE(xml.contains(QStringLiteral("<xEmi>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<fluxo><xOrig>GRU</xOrig></fluxo>")));
    TCTe gtve;
    GTVeCompleto(gtve);
    gtve.Compl.xEmi = QStringLiteral("JOAO");
    gtve.Compl.fluxo.xOrig = QStringLiteral("GRU");
    xml = Escrever(gtve);
    EXPECT_TRUE(xml.contains(QStringLiteral("<xEmi>JOAO</xEmi>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<fluxo>")));
    // the date group follows TipoData, its code the sub-object's own
    cte.Compl.Entrega.TipoData = tdApartirData;
    // TipoData and tpPer differ on purpose: tdApartirData selects comData, while the 2 written
    // comes from tdAteData. The date, 16 March, is the issue date plus two days from CTeCompleto,
    // which LimparCompl did not touch.
    cte.Compl.Entrega.comData.tpPer = tdAteData;
    cte.Compl.Entrega.TipoHora = thSemHorario;
    EXPECT_TRUE(
        Escrever(cte).contains(QStringLiteral("<Entrega><comData><tpPer>2</tpPer><dProg>2025-03-16</dProg></"
                                              "comData><semHora><tpHor>0</tpHor></semHora></Entrega>")));
}

// The clock time stays 10:30 in both runs and only the offset changes, so the writer attaches an
// offset without converting the moment. Under tzPCN it follows cUF, -04:00 for 13; under tzManual
// the given text wins over the state.
TEST(CTeW, DataHoraComODeslocamentoDaConfiguracao) {
    TCTe cte;
    CTeCompleto(cte, mdRodoviario);
    cte.ide.cUF = 13; // Amazonas
    // Created before any setting is made: the setting belongs to the class and is read when the
    // XML is generated, not when the writer is built.
    TCTeW w(cte);
    TTimeZoneConf conf;
    conf.SetModoDeteccao(tzPCN);
    TCTeW::DefinirFusoHorario(conf);
    w.GerarXml();
    EXPECT_TRUE(
        w.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<dhEmi>2025-03-14T10:30:00-04:00</dhEmi>")));
    conf.SetModoDeteccao(tzManual);
    conf.SetTimeZoneStr(QStringLiteral("-02:00"));
    TCTeW::DefinirFusoHorario(conf);
    w.GerarXml();
    EXPECT_TRUE(
        w.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<dhEmi>2025-03-14T10:30:00-02:00</dhEmi>")));
    // Puts the shared setting back, because other tests expect -03:00 and a manual offset would
    // leak into any writer used without Escrever.
    FusoDosEstados();
}

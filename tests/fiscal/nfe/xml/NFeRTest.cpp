// The NF-e reader: writer notes read back and written again, the header, item and
// closing groups read from small hand-made documents, and a real authorised note.
#include "CasosICMS.h"
#include "NotaTeste.h"

#include "fiscal/core/certificados/Signature.h"
#include "fiscal/nfe/xml/NFeR.h"
#include "fiscal/nfe/xml/NFeW.h"

#include "support/Paths.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

namespace {

// The leading space belongs to the text, so cutting it from a written note leaves the same bare
// opening tag that Doc writes by hand.
const QString kNs = QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
// The letters NFe followed by a 44-digit key. The protocol's chNFe carries the key without the
// letters, so the tests take kId.mid(3) for it.
const QString kId = QStringLiteral("NFe35260311222333000181550010000001231123456780");

// The texts here are fragments of notes, read without the groups they lack.
void Ler(TNFe& nota, QString xml) {
    // xml is a copy, so the caller's text keeps its namespace and can still be compared byte for
    // byte with a second writing.
    xml.remove(kNs);
    TNFeR r(nota);
    r.ExigirGrupos = false;
    r.Leitor.Arquivo = xml;
    // The read goes into the caller's note and nothing is cleared here first. Tests rely on this:
    // they set a field beforehand and then see whether the reader resets it, replaces it or leaves
    // it as it was.
    r.LerXml();
}

// The result of GerarXml and the alerts are dropped here, since callers compare nothing but the
// bytes.
QString Escrever(TNFe& nota) {
    TNFeW w(nota);
    w.GerarXml();
    return w.Gerador.ArquivoFormatoXML;
}

// A note of the given version and infNFe body, with whatever follows infNFe; a body without
// ide gets the smallest one, since a note without it is refused.
QString Doc(const QString& corpo, const QString& versao = QStringLiteral("4.00"),
            const QString& depois = {}) {
    // The search is for the bare opening tag. A body that opened ide with attributes would not
    // match and would get a second ide in front of it.
    const QString ide =
        corpo.contains(QLatin1String("<ide>")) ? QString() : QStringLiteral("<ide><cUF>35</cUF></ide>");
    // The four texts go into one arg call, which fills the places in a single pass, so a percent
    // sign and digit inside corpo are not taken for a place to fill. The default ide stands first
    // in infNFe and depois follows its end, where the supplement and the protocol are put.
    return QStringLiteral("<NFe><infNFe versao=\"%1\" Id=\"%2\">%3%4</infNFe>%5</NFe>")
        .arg(versao, kId, ide, corpo, depois);
}

// abertura is the whole opening tag, not just the number, so that a test can vary the quotes,
// spaces and zeros around nItem.
QString Item(const QString& abertura, const QString& corpo) {
    return abertura + corpo + QStringLiteral("</det>");
}

// resto goes in behind the code and the name, so a test writes just the product elements it is
// about.
QString Prod(const QString& resto = {}) {
    return QStringLiteral("<prod><cProd>1</cProd><xProd>X</xProd>") + resto + QStringLiteral("</prod>");
}

// The whole message is compared, not a part of it. The read works on the caller's note, so after
// the call a test can still look at the fields that were filled before the exception. An exception
// of another type is not caught here and fails the test by itself.
void EsperarErro(TNFe& nota, const QString& xml, const QString& mensagem) {
    try {
        Ler(nota, xml);
        ADD_FAILURE() << "no error for " << mensagem.toStdString();
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), mensagem);
    }
}

} // namespace

// Each note is written, read into an empty one and written again. Equal bytes show that the reader
// lost nothing the writer puts out, but an element the writer itself left out twice would go
// unnoticed, which is why some fields are also compared directly.
TEST(NFeRIdaEVolta, NotasDoEscritorRelidasDaoOsMesmosBytes) {
    for (int modelo : {55, 65}) {
        TNFe nota;
        qelt::test::PreencherNota(nota, modelo);
        qelt::test::AssinaturaFicticia(nota);
        // The supplement is filled for model 65 alone. Its QR text holds an ampersand, a character
        // XML can't carry plainly, so the later comparison of qrCode also proves that it is
        // protected on writing and restored on reading.
        if (modelo == 65) {
            nota.infNFeSupl.qrCode = QStringLiteral("https://www.nfce.fazenda.sp.gov.br/qrcode?chNFe=") +
                                     QString(44, u'1') + QStringLiteral("&nVersao=100&cHashQRCode=AB");
            nota.infNFeSupl.urlChave = QStringLiteral("https://www.nfce.fazenda.sp.gov.br/consulta");
        }
        nota.procNFe.nProt = QStringLiteral("135260000000001");
        nota.procNFe.chNFe = kId.mid(3);
        nota.procNFe.cStat = 100;
        nota.procNFe.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
        // This time carries no offset of its own and is taken as local. The test compares its
        // written form, not the QDateTime.
        nota.procNFe.dhRecbto = QDateTime(QDate(2026, 3, 10), QTime(10, 16, 2));
        nota.procNFe.tpAmb = taProducao;
        const QString primeira = Escrever(nota);
        TNFe lida;
        Ler(lida, primeira);
        EXPECT_EQ(Escrever(lida), primeira) << modelo;
        EXPECT_EQ(lida.Det.Count(), nota.Det.Count());
        EXPECT_EQ(lida.procNFe.cStat, 100);
        EXPECT_EQ(lida.infNFeSupl.qrCode, nota.infNFeSupl.qrCode);
    }
}

TEST(NFeRIdaEVolta, ProtocoloSemMomentoDeRecebimentoNaoGanhaSoOFuso) {
    TNFe nota;
    qelt::test::PreencherNota(nota, 65);
    qelt::test::AssinaturaFicticia(nota);
    nota.procNFe.nProt = QStringLiteral("135260000000001");
    nota.procNFe.chNFe = kId.mid(3);
    nota.procNFe.cStat = 100;
    nota.procNFe.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
    // dhRecbto was not set above, and an invalid time has no text of its own. The writer is
    // expected to leave the element out entirely.
    const QString primeira = Escrever(nota);
    EXPECT_FALSE(primeira.contains(QStringLiteral("dhRecbto"))) << primeira.toStdString();
    TNFe lida;
    Ler(lida, primeira); // "-03:00" alone was refused here
    EXPECT_FALSE(lida.procNFe.dhRecbto.isValid());
    EXPECT_EQ(lida.procNFe.nProt, nota.procNFe.nProt);
    // The second writing must leave the element out again, so an invalid time stays invalid
    // through the whole round trip.
    EXPECT_EQ(Escrever(lida), primeira);
}

// Runs each ICMS case in both models. The case is put on all items of the note, because CRT
// belongs to the issuer and the items have to agree with it.
TEST(NFeRIdaEVolta, MatrizDoICMSRelidaDaOsMesmosBytes) {
    for (const auto& caso : qelt::test::kCasosICMS) {
        for (int modelo : {55, 65}) {
            TNFe nota;
            qelt::test::PreencherNota(nota, modelo);
            nota.Emit.CRT = caso.CRT;
            for (int i = 0; i < nota.Det.Count(); ++i) {
                TICMS& c = nota.Det[i].Imposto.ICMS;
                // Starts from a blank group so that no value left by PreencherNota slips into the
                // case. modBC is set before preencher, which can therefore still replace it.
                c = TICMS{};
                c.modBC = dbiValorOperacao;
                caso.preencher(c);
            }
            const QString primeira = Escrever(nota);
            TNFe lida;
            Ler(lida, primeira);
            EXPECT_EQ(Escrever(lida), primeira) << caso.nome << " " << modelo;
            // a Simples Nacional group has no CST: it reads as cstVazio
            const TICMS& antes = nota.Det[0].Imposto.ICMS;
            // Looking at the first item is enough, as the loop above gave the items the same case.
            const TICMS& depois = lida.Det[0].Imposto.ICMS;
            // One code is compared, CSOSN if the case sets it and CST otherwise. The casts to int
            // make a failure print numbers.
            if (antes.CSOSN != csosnVazio)
                EXPECT_EQ(int(depois.CSOSN), int(antes.CSOSN)) << caso.nome;
            else
                EXPECT_EQ(int(depois.CST), int(antes.CST)) << caso.nome;
        }
    }
}

TEST(NFeRCabecalho, IdEVersaoDoInfNFe) {
    TNFe nota;
    // An Id made of the prefix alone counts as missing, even though the attribute is there. The
    // refused text is still stored in the note, as the next check shows.
    EsperarErro(nota, QStringLiteral("<NFe><infNFe versao=\"4.00\" Id=\"NFe\"></infNFe></NFe>"),
                QStringLiteral("Não encontrei o atributo: Id"));
    EXPECT_EQ(nota.infNFe.ID, QStringLiteral("NFe"));
    // A versao that is not a number gets the same kind of message as a missing one. The Id is
    // already in the note by then, so it is stored before the version is refused.
    EsperarErro(nota, Doc({}, QStringLiteral("abc")), QStringLiteral("Não encontrei o atributo: versao"));
    EXPECT_EQ(nota.infNFe.ID, kId);

    // A decimal comma is accepted as well as a point: "4,00" gives 4.00.
    Ler(nota, Doc({}, QStringLiteral("4,00")));
    EXPECT_DOUBLE_EQ(nota.infNFe.Versao, 4.00);
    // the wrapper's versao in front of infNFe is passed over
    Ler(nota,
        QStringLiteral("<nfeProc versao=\"4.00\">") + Doc({}, QStringLiteral("3.10")) +
            QStringLiteral("<protNFe versao=\"4.00\"><infProt><nProt>1</nProt><cStat>100</cStat></infProt>"
                           "</protNFe></nfeProc>"));
    // The wrapper says 4.00 and infNFe says 3.10, so this value can have come from infNFe alone.
    EXPECT_DOUBLE_EQ(nota.infNFe.Versao, 3.10);
    // Neither an unknown root nor an empty element in front of the note keeps infNFe from being
    // found.
    Ler(nota,
        QStringLiteral("<envelope><x/>") + Doc({}, QStringLiteral("3.00")) + QStringLiteral("</envelope>"));
    EXPECT_DOUBLE_EQ(nota.infNFe.Versao, 3.00);
}

TEST(NFeRCabecalho, IdeNasVersoes) {
    TNFe nota;
    // A reference left from before. The document has none, so the count of 0 below shows that
    // reading replaces the list instead of adding to it.
    nota.Ide.NFref.New();
    Ler(nota, Doc(QStringLiteral("<ide><cUF>35</cUF><cNF>00000000</cNF><mod>65</mod><nNF>7</nNF>"
                                 "<dhEmi>2024-05-10T14:30:00-03:00</dhEmi><idDest>2</idDest>"
                                 "<indFinal>1</indFinal><indPres>4</indPres><indIntermed>1</indIntermed>"
                                 "<tpNF>0</tpNF><tpEmis>9</tpEmis></ide>")));
    // Eight zeros come back as -2, not as 0, so code that looks for a zero cNF would miss this
    // case.
    EXPECT_EQ(nota.Ide.cNF, -2);
    // QDateTime compares moments, so the check holds in any machine zone: 14:30 at -3 * 3600
    // seconds is 17:30 UTC, whatever the local time is.
    EXPECT_EQ(nota.Ide.dEmi, QDateTime(QDate(2024, 5, 10), QTime(14, 30), Qt::OffsetFromUTC, -3 * 3600));
    EXPECT_EQ(nota.Ide.NFref.Count(), 0);
    EXPECT_EQ(nota.Ide.idDest, doInterestadual);
    EXPECT_EQ(nota.Ide.indPres, pcEntregaDomicilio);
    EXPECT_EQ(nota.Ide.indIntermed, iiOperacaoComIntermediador);
    EXPECT_EQ(nota.Ide.tpEmis, teOffLine);
    EXPECT_EQ(nota.Ide.modelo, 65);

    // another form than the layout's is refused, never read in the machine's zone
    TNFe barra;
    EXPECT_THROW(Ler(barra, Doc(QStringLiteral("<ide><dhEmi>10/05/2024 14:30:00</dhEmi></ide>"))),
                 qelt::Exception);

    // layout 2.00: dEmi, dSaiEnt and hSaiEnt; dhEmi and the 3.00 fields are not looked at
    TNFe v2;
    // Both values differ from what the document says, idDest 1 and indIEDest 1. If they survive
    // the read, the reader skipped those elements in layout 2.00.
    v2.Ide.idDest = doExterior;
    v2.Dest.indIEDest = inIsento;
    Ler(v2,
        Doc(QStringLiteral("<ide><dhEmi>2024-05-10T14:30:00</dhEmi><dEmi>2010-01-02</dEmi>"
                           "<dSaiEnt>2010-01-03</dSaiEnt><hSaiEnt>08:09:10</hSaiEnt><idDest>1</idDest></ide>"
                           "<dest><xNome>A</xNome><indIEDest>1</indIEDest></dest>"),
            QStringLiteral("2.00")));
    // The document has 2024 in dhEmi and 2010 in dEmi, so the year tells which one was used. With
    // no time in dEmi the result is midnight, local.
    EXPECT_EQ(v2.Ide.dEmi, QDateTime(QDate(2010, 1, 2), QTime(0, 0)));
    EXPECT_EQ(v2.Ide.dSaiEnt.date(), QDate(2010, 1, 3));
    EXPECT_EQ(v2.Ide.hSaiEnt.time(), QTime(8, 9, 10));
    EXPECT_EQ(v2.Ide.idDest, doExterior);
    EXPECT_EQ(v2.Dest.indIEDest, inIsento);
}

TEST(NFeRCabecalho, ReferenciasPartesEPadroes) {
    TNFe nota;
    nota.Ide.NFref.New();
    // The document has no dest. The preset value must give way to inNaoContribuinte in layout
    // 4.00, unlike layout 2.00, where the test above expects it to stay.
    nota.Dest.indIEDest = inContribuinte;
    Ler(nota, Doc(QStringLiteral(
                  "<ide><NFref><refNFe>35111</refNFe></NFref>"
                  "<NFref><refNFP><cUF>35</cUF><AAMM>2401</AAMM><CPF>12345678909</CPF><IE>ISENTO</IE>"
                  "<mod>04</mod><serie>0</serie><nNF>12</nNF></refNFP></NFref>"
                  "<NFref><refECF><mod>2D</mod><nECF>001</nECF><nCOO>000123</nCOO></refECF></NFref></ide>"
                  "<emit><CNPJ></CNPJ><CPF>12345678909</CPF><XNOME>Loja</XNOME>"
                  "<enderEmit><xLgr>R</xLgr><cMun>3550308</cMun></enderEmit><CRT>1</CRT></emit>"
                  "<retirada><CNPJ>11222333000181</CNPJ><xLgr>R</xLgr></retirada>"
                  "<autXML><CPF>12345678909</CPF></autXML><autXML><CNPJ>11222333000181</CNPJ></autXML>")));
    ASSERT_EQ(nota.Ide.NFref.Count(), 3);
    EXPECT_EQ(nota.Ide.NFref[0].refNFe, QStringLiteral("35111"));
    EXPECT_EQ(nota.Ide.NFref[0].RefECF.modelo, ECFModRefVazio);
    // The producer's note model loses its leading zero: "04" is kept as "4".
    EXPECT_EQ(nota.Ide.NFref[1].RefNFP.modelo, QStringLiteral("4"));
    // CPF and CNPJ share one field, filled here from the CPF because the reference has no CNPJ.
    EXPECT_EQ(nota.Ide.NFref[1].RefNFP.CNPJCPF, QStringLiteral("12345678909"));
    EXPECT_EQ(nota.Ide.NFref[1].RefNFP.nNF, 12);
    EXPECT_EQ(nota.Ide.NFref[2].RefECF.modelo, ECFModRef2D);
    // nCOO is text and keeps its zeros, unlike the model above.
    EXPECT_EQ(nota.Ide.NFref[2].RefECF.nCOO, QStringLiteral("000123"));
    // The issuer has an empty CNPJ in front of its CPF. The empty element must not win, or the
    // field would be blank.
    EXPECT_EQ(nota.Emit.CNPJCPF, QStringLiteral("12345678909"));
    // The tag was written XNOME, so this name is found whatever its letter case.
    EXPECT_EQ(nota.Emit.xNome, QStringLiteral("Loja"));
    EXPECT_EQ(nota.Emit.CRT, crtSimplesNacional);
    // The issuer's address gave no country and is completed with 1058 and BRASIL. The pick-up
    // address also gave none but stays at 0 and empty, so the default must not be shared between
    // the two.
    EXPECT_EQ(nota.Emit.EnderEmit.cPais, 1058);
    EXPECT_EQ(nota.Emit.EnderEmit.xPais, QStringLiteral("BRASIL"));
    EXPECT_EQ(nota.Retirada.cPais, 0);
    EXPECT_TRUE(nota.Retirada.xPais.isEmpty());
    EXPECT_EQ(nota.Dest.indIEDest, inNaoContribuinte);
    ASSERT_EQ(nota.autXML.Count(), 2);
    EXPECT_EQ(nota.autXML[1].CNPJCPF, QStringLiteral("11222333000181"));

    // an ide without references empties the list
    Ler(nota, Doc({}));
    EXPECT_EQ(nota.Ide.NFref.Count(), 0);
}

TEST(NFeRItens, CortadosEmOrdemPeloProprioNumero) {
    TNFe nota;
    // The numbers 3, 1, 1 are out of order and repeated on purpose. The place in the text decides
    // the index, so Det[0] has nItem 3, and the two items numbered 1 both stay.
    const QString itens =
        Item(QStringLiteral("<det nItem=\"3\">"), Prod(QStringLiteral("<indTot>1</indTot>"))) +
        Item(QStringLiteral("<det nItem=\"1\">"), Prod()) + Item(QStringLiteral("<det nItem=\"1\">"), Prod());
    // An empty total is enough: its presence after the items is what matters, not its content.
    Ler(nota, Doc(itens + QStringLiteral("<total/>")));
    ASSERT_EQ(nota.Det.Count(), 3);
    EXPECT_EQ(nota.Det[0].Prod.nItem, 3);
    EXPECT_EQ(nota.Det[1].Prod.nItem, 1);
    EXPECT_EQ(nota.Det[2].Prod.xProd, QStringLiteral("X"));
    EXPECT_EQ(nota.Det[0].Prod.IndTot, itSomaTotalNFe);
    // The second item has no indTot, and a missing one reads as not adding to the total.
    EXPECT_EQ(nota.Det[1].Prod.IndTot, itNaoSomaTotalNFe);

    // without total no item is taken
    Ler(nota, Doc(itens));
    // The three items of the read before are gone too, so the list is emptied even when nothing is
    // taken in their place.
    EXPECT_EQ(nota.Det.Count(), 0);
}

TEST(NFeRItens, QualquerAspasEspacoOuZeroAEsquerdaSaoLidos) {
    TNFe nota;
    // Three openings that XML allows for the same tag: a leading zero, single quotes after two
    // spaces, and a line break with spaces around the equals sign and before the closing bracket.
    const QString itens = Item(QStringLiteral("<det nItem=\"01\">"), Prod()) +
                          Item(QStringLiteral("<det  nItem='2'>"), Prod()) +
                          Item(QStringLiteral("<det\nnItem = \"003\" >"), Prod());
    Ler(nota, Doc(itens + QStringLiteral("<total/>")));
    ASSERT_EQ(nota.Det.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(nota.Det[i].Prod.nItem, i + 1);
        // Checks the body as well as the number. An item cut at the wrong place could have the
        // right nItem and still lose its product.
        EXPECT_EQ(nota.Det[i].Prod.cProd, QStringLiteral("1")) << i;
    }
    // A number that can't be converted stops the read with the converter's message; the item is
    // not skipped or numbered 0.
    EsperarErro(nota, Doc(Item(QStringLiteral("<det nItem=\"x\">"), Prod()) + QStringLiteral("<total/>")),
                QStringLiteral("\"x\" não é um número inteiro válido"));
}

TEST(NFeRItens, ProdutoListasEGruposEspecificos) {
    TNFe nota;
    // Lists are given two entries where order matters, and the checks look at the second one,
    // which would fail if the reader kept returning to the first match. Other groups leave out
    // elements to show what an absent one gives.
    const QString prod = Prod(QStringLiteral(
        "<indEscala>N</indEscala><CNPJFab>11222333000181</CNPJFab>"
        "<gCred><cCredPresumido>A</cCredPresumido><pCredPresumido>1</pCredPresumido></gCred>"
        "<gCred><cCredPresumido>B</cCredPresumido><pCredPresumido>2</pCredPresumido></gCred>"
        "<CFOP>5102</CFOP><NVE>AA0001</NVE><NVE>AB0002</NVE>"
        "<DI><nDI>1</nDI><dDI>2024-01-02</dDI><tpViaTransp>07</tpViaTransp><CPF>1</CPF>"
        "<adi><nAdicao>1</nAdicao><nSeqAdic>2</nSeqAdic></adi><adi><nAdicao>3</nAdicao></adi></DI>"
        "<detExport><nDraw>9</nDraw></detExport>"
        "<rastro><nLote>L1</nLote><qLote>2.5</qLote><dFab>2024-01-01</dFab></rastro>"
        "<comb><cProdANP>210203001</cProdANP><pMixGN>12.5</pMixGN><UFCons>SP</UFCons>"
        "<origComb><indImport>1</indImport><cUFOrig>35</cUFOrig></origComb></comb>"));
    const QString imposto =
        QStringLiteral("<imposto><ICMS><ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102></ICMS>"
                       "<IPI><cEnq>999</cEnq></IPI></imposto>");
    // tpNF 0 makes this an entry note. The IPI group below has just cEnq, and its CST is then
    // chosen by the direction of the note, so the check on ipi03 depends on this ide.
    Ler(nota, Doc(QStringLiteral("<ide><tpNF>0</tpNF></ide>") +
                  Item(QStringLiteral("<det nItem=\"1\">"),
                       prod + imposto + QStringLiteral("<infAdProd>a\r\nb\nc</infAdProd>")) +
                  QStringLiteral("<total/>")));
    ASSERT_EQ(nota.Det.Count(), 1);
    const TDetCollectionItem& d = nota.Det[0];
    // A carriage return and line feed pair is removed whole, while a lone line feed stays:
    // "a\r\nb\nc" becomes "ab\nc".
    EXPECT_EQ(d.infAdProd, QStringLiteral("ab\nc"));
    EXPECT_EQ(d.Prod.indEscala, ieNaoRelevante);
    ASSERT_EQ(d.Prod.CredPresumido.Count(), 2);
    EXPECT_EQ(d.Prod.CredPresumido[1].cCredPresumido, QStringLiteral("B"));
    EXPECT_DOUBLE_EQ(d.Prod.CredPresumido[1].pCredPresumido, 2);
    EXPECT_EQ(d.Prod.CFOP, QStringLiteral("5102"));
    ASSERT_EQ(d.Prod.NVE.Count(), 2);
    EXPECT_EQ(d.Prod.NVE[1].NVE, QStringLiteral("AB0002"));
    ASSERT_EQ(d.Prod.DI.Count(), 1);
    EXPECT_EQ(d.Prod.DI[0].tpViaTransp, tvRodoviaria);
    EXPECT_EQ(d.Prod.DI[0].adi.Count(), 2);
    // The element is called nSeqAdic and the field nSeqAdi.
    EXPECT_EQ(d.Prod.DI[0].adi[0].nSeqAdi, 2);
    ASSERT_EQ(d.Prod.detExport.Count(), 1);
    // An export detail with no nRE still makes an entry, with the text left empty.
    EXPECT_TRUE(d.Prod.detExport[0].nRE.isEmpty());
    EXPECT_EQ(d.Prod.rastro[0].dFab.date(), QDate(2024, 1, 1));
    EXPECT_DOUBLE_EQ(d.Prod.comb.pMixGN, 12.5);
    // UFCons stands directly under comb in the document but is kept in the inner ICMSCons.
    EXPECT_EQ(d.Prod.comb.ICMSCons.UFcons, QStringLiteral("SP"));
    EXPECT_EQ(d.Prod.comb.origComb[0].indImport, iiImportado);
    EXPECT_EQ(d.Imposto.ICMS.CST, cstVazio);
    EXPECT_EQ(d.Imposto.ICMS.CSOSN, csosn102);
    EXPECT_EQ(d.Imposto.IPI.CST, ipi03); // an entry note without IPITrib nor IPINT
    EXPECT_EQ(d.Imposto.IPI.cEnq, QStringLiteral("999"));
}

TEST(NFeRItens, SituacoesDoICMSRefinadasPeloGrupo) {
    // The CST digits alone do not settle the value, the group name does too: "60" is cstRep60
    // inside ICMSST and cst60 inside ICMS60, and "10" inside ICMSPart is cstPart10. A new group
    // that shares its digits with another needs a row here.
    struct {
        const char* grupo;
        const char* cst;
        TpcnCSTIcms esperado;
    } casos[] = {{"ICMSPart", "10", cstPart10}, {"ICMSPart", "90", cstPart90}, {"ICMSST", "60", cstRep60},
                 {"ICMSST", "41", cstRep41},    {"ICMS60", "60", cst60},       {"ICMS00", "00", cst00}};
    for (const auto& c : casos) {
        TNFe nota;
        const QString icms = QStringLiteral("<imposto><ICMS><%1><orig>0</orig><CST>%2</CST>"
                                            "<pRedAdRem>0</pRedAdRem><motRedAdRem>0</motRedAdRem></%1></ICMS>"
                                            "</imposto>")
                                 .arg(QLatin1String(c.grupo), QLatin1String(c.cst));
        nota.Det.New()->Imposto.ICMS.motRedAdRem = motOutros;
        Ler(nota, Doc(Item(QStringLiteral("<det nItem=\"1\">"), Prod() + icms) + QStringLiteral("<total/>")));
        EXPECT_EQ(nota.Det[0].Imposto.ICMS.CST, c.esperado) << c.grupo << c.cst;
        // A group with a CST must leave CSOSN empty, the reverse of the Simples Nacional case
        // above.
        EXPECT_EQ(nota.Det[0].Imposto.ICMS.CSOSN, csosnVazio);
    }
}

TEST(NFeRFechamento, PagamentosPorVersao) {
    // The 4.00 form: a single pag holds the change and one detPag for each payment. The card brand
    // is given in the second payment alone, so it must not be read from the wrong line.
    const QString pag =
        QStringLiteral("<pag><vTroco>5.00</vTroco><detPag><tPag>01</tPag><vPag>10</vPag></detPag>"
                       "<detPag><tPag>03</tPag><vPag>20</vPag><card><tBand>02</tBand></card>"
                       "</detPag></pag>");
    TNFe v4;
    Ler(v4, Doc(pag));
    EXPECT_DOUBLE_EQ(v4.pag.vTroco, 5);
    ASSERT_EQ(v4.pag.Count(), 2);
    EXPECT_EQ(v4.pag[1].tPag, fpCartaoCredito);
    EXPECT_EQ(v4.pag[1].tBand, bcMasterCard);

    TNFe v3;
    // In 3.10 the pag itself is the payment and repeats, with no detPag inside.
    Ler(v3, Doc(QStringLiteral("<pag><tPag>01</tPag><vPag>1</vPag></pag>"
                               "<pag><tPag>04</tPag><vPag>2</vPag><card><tBand>01</tBand></card></pag>"),
                QStringLiteral("3.10")));
    ASSERT_EQ(v3.pag.Count(), 2);
    EXPECT_EQ(v3.pag[1].tPag, fpCartaoDebito);
    EXPECT_EQ(v3.pag[1].tBand, bcVisa);

    TNFe v2;
    // In 2.00 the payments are not looked at. The document has two, so a count of 1 means that the
    // list was neither emptied nor added to.
    v2.pag.New();
    Ler(v2, Doc(pag, QStringLiteral("2.00")));
    EXPECT_EQ(v2.pag.Count(), 1);
}

TEST(NFeRFechamento, TotaisTransporteSuplementoEProtocolo) {
    TNFe nota;
    nota.Transp.Vol.New();
    // The ISSQNtot of both documents has no cRegTrib. In 3.10 the preset value is reset to
    // RTISSNenhum, while in 2.00, at the end of this test, it stays, since the field is not read
    // there.
    nota.Total.ISSQNtot.cRegTrib = RTISSMEI;
    const QString depois = QStringLiteral(
        "<infNFeSupl><qrCode><![CDATA[https://x/qr?chNFe=1&a=2]]></qrCode><urlChave>u</urlChave></infNFeSupl>"
        "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><chNFe>3526</chNFe>"
        "<dhRecbto>2024-05-10T14:30:05-03:00</dhRecbto><nProt>1</nProt><cStat>100</cStat></infProt></"
        "protNFe>");
    Ler(nota,
        Doc(QStringLiteral("<total><ICMSTot><vNF>12.34</vNF></ICMSTot><ISSQNtot><vServ>1</vServ></ISSQNtot>"
                           "</total><agropecuario><guiaTransito><tpGuia>1</tpGuia><nGuia>000123</nGuia>"
                           "</guiaTransito></agropecuario>"),
            QStringLiteral("3.10"), depois));
    EXPECT_DOUBLE_EQ(nota.Total.ICMSTot.vNF, 12.34);
    EXPECT_EQ(nota.Total.ISSQNtot.cRegTrib, RTISSNenhum);
    EXPECT_EQ(nota.Transp.Vol.Count(), 1); // no transp: volumes as they were
    // The CDATA wrapping is gone and the ampersand is a plain one.
    EXPECT_EQ(nota.infNFeSupl.qrCode, QStringLiteral("https://x/qr?chNFe=1&a=2"));
    EXPECT_EQ(nota.agropecuario.guiaTransito.tpGuia, tpgGTA);
    // nGuia loses its leading zeros, "000123" giving "123", although it is kept as text.
    EXPECT_EQ(nota.agropecuario.guiaTransito.nGuia, QStringLiteral("123"));
    // The offset in the text is honoured: 14:30:05 at three hours behind UTC is 17:30:05 UTC.
    EXPECT_EQ(nota.procNFe.dhRecbto,
              QDateTime(QDate(2024, 5, 10), QTime(14, 30, 5), Qt::OffsetFromUTC, -3 * 3600));
    EXPECT_EQ(nota.procNFe.tpAmb, taHomologacao);
    EXPECT_EQ(nota.procNFe.cStat, 100);

    TNFe v2;
    v2.Total.ISSQNtot.cRegTrib = RTISSMEI;
    Ler(v2,
        Doc(QStringLiteral("<total><ISSQNtot><vServ>1</vServ></ISSQNtot></total>"), QStringLiteral("2.00")));
    EXPECT_EQ(v2.Total.ISSQNtot.cRegTrib, RTISSMEI);
}

TEST(NFeRFechamento, ConversoesQueInterrompemALeitura) {
    TNFe nota;
    // An unknown code is refused, not mapped to a default, and the message names the type and the
    // code.
    EsperarErro(nota,
                Doc(QStringLiteral("<agropecuario><guiaTransito><tpGuia>9</tpGuia></guiaTransito>"
                                   "</agropecuario>")),
                QStringLiteral("Valor string inválido para TtpGuia: 9"));
    // The quotes in the message are empty because a whole number was wanted where the group has no
    // text. Once retTransp is present, a missing number in it ends the read and is not taken as 0.
    EsperarErro(nota,
                Doc(QStringLiteral("<transp><modFrete>9</modFrete><retTransp><vServ>1</vServ></retTransp>"
                                   "</transp>")),
                QStringLiteral("\"\" não é um número inteiro válido"));
    EXPECT_EQ(nota.Transp.modFrete, mfSemFrete); // what came before the failure stays
    // The same conversion rule inside the sugar cane group: forDia is there, but a number it needs
    // is not.
    EsperarErro(nota, Doc(QStringLiteral("<cana><safra>1</safra><forDia><qtde>1</qtde></forDia></cana>")),
                QStringLiteral("\"\" não é um número inteiro válido"));
}

namespace {

// The authorised sample of the shared oracles (nfelib's
// nfelib/nfe/samples/v4_0/leiauteNFe/41170706117473000150550010000463202612756525-procNFe.xml),
// read in place.
QString AmostraAutorizada() {
    return qelt::test::SharedFile(
        QStringLiteral("oracles/nfe/samples/41170706117473000150550010000463202612756525-procNFe.xml"));
}

// What xmllint reads of the file for an XPath over local names.
QString XPath(const QString& arquivo, const QString& expressao) {
    QProcess p;
    // The arguments go as a list, with no shell between, so the quotes and brackets of the
    // expression need no escaping.
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), expressao, arquivo});
    // Waits at most ten seconds. If xmllint can't start or prints nothing the result is an empty
    // text, and comparisons with a filled field then fail with a readable difference. The trimming
    // takes off the line break that xmllint adds.
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString Valor(const QString& arquivo, const QString& caminho) {
    QString expr = QStringLiteral("string(/");
    for (const QString& passo : caminho.split(u'/'))
        expr += QStringLiteral("/*[local-name()='%1']").arg(passo);
    return XPath(arquivo, expr + u')');
}

} // namespace

TEST(NFeRAmostra, NotaAutorizadaConfereComXmllint) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/nfe/samples"));
    const QString arquivo = AmostraAutorizada();
    TNFe nota;
    // The reader gets the text with its namespace cut by Ler, while xmllint reads the untouched
    // file. The two share no code, so agreement is not just the reader confirming itself.
    Ler(nota, QString::fromUtf8(qelt::test::ReadFile(arquivo)));

    EXPECT_EQ(nota.infNFe.ID, XPath(arquivo, QStringLiteral("string(//*[local-name()='infNFe']/@Id)")));
    EXPECT_EQ(QString::number(nota.Ide.nNF), Valor(arquivo, QStringLiteral("nfeProc/NFe/infNFe/ide/nNF")));
    EXPECT_EQ(nota.Emit.CNPJCPF, Valor(arquivo, QStringLiteral("nfeProc/NFe/infNFe/emit/CNPJ")));
    EXPECT_EQ(nota.Dest.CNPJCPF, Valor(arquivo, QStringLiteral("nfeProc/NFe/infNFe/dest/CNPJ")));
    // totais and lidos run side by side by index. A total added to one has to go into the other at
    // the same place, because the loop takes its length from totais alone.
    const char* totais[] = {"vBC",  "vICMS", "vProd",   "vFrete", "vDesc",
                            "vIPI", "vPIS",  "vCOFINS", "vNF",    "vTotTrib"};
    const TICMSTot& t = nota.Total.ICMSTot;
    const double lidos[] = {t.vBC,  t.vICMS, t.vProd,   t.vFrete, t.vDesc,
                            t.vIPI, t.vPIS,  t.vCOFINS, t.vNF,    t.vTotTrib};
    for (std::size_t i = 0; i < std::size(totais); ++i)
        EXPECT_DOUBLE_EQ(lidos[i], Valor(arquivo, QStringLiteral("nfeProc/NFe/infNFe/total/ICMSTot/") +
                                                      QLatin1String(totais[i]))
                                       .toDouble())
            << totais[i];

    const int itens = XPath(arquivo, QStringLiteral("count(//*[local-name()='det'])")).toInt();
    // Has to stop the test on a difference: the loop below indexes Det up to the count that
    // xmllint gave.
    ASSERT_EQ(nota.Det.Count(), itens);
    for (int i = 0; i < itens; ++i) {
        // XPath counts from 1, so item i is at i + 1. The brackets around the search make the
        // position count over the whole document and not within each parent.
        const QString det = QStringLiteral("(//*[local-name()='det'])[%1]").arg(i + 1);
        // Reads a tag one group below the current item, such as prod/cProd. It refers to det,
        // which is made anew for each item.
        auto campo = [&](const char* grupo, const char* tag) {
            return XPath(arquivo, QStringLiteral("string(%1/*[local-name()='%2']/*[local-name()='%3'])")
                                      .arg(det, QLatin1String(grupo), QLatin1String(tag)));
        };
        const TProd& p = nota.Det[i].Prod;
        EXPECT_EQ(QString::number(p.nItem), XPath(arquivo, QStringLiteral("string(%1/@nItem)").arg(det)));
        EXPECT_EQ(p.cProd, campo("prod", "cProd"));
        EXPECT_EQ(p.xProd, campo("prod", "xProd"));
        EXPECT_EQ(p.CFOP, campo("prod", "CFOP"));
        EXPECT_DOUBLE_EQ(p.vProd, campo("prod", "vProd").toDouble());
        EXPECT_DOUBLE_EQ(p.vUnCom, campo("prod", "vUnCom").toDouble());
        EXPECT_DOUBLE_EQ(nota.Det[i].Imposto.vTotTrib, campo("imposto", "vTotTrib").toDouble());
    }

    const QString prot = QStringLiteral("nfeProc/protNFe/infProt/");
    EXPECT_EQ(nota.procNFe.chNFe, Valor(arquivo, prot + QStringLiteral("chNFe")));
    EXPECT_EQ(nota.procNFe.nProt, Valor(arquivo, prot + QStringLiteral("nProt")));
    EXPECT_EQ(nota.procNFe.digVal, Valor(arquivo, prot + QStringLiteral("digVal")));
    EXPECT_EQ(QString::number(nota.procNFe.cStat), Valor(arquivo, prot + QStringLiteral("cStat")));
    EXPECT_EQ(nota.procNFe.xMotivo, Valor(arquivo, prot + QStringLiteral("xMotivo")));
    // left(19) keeps the date and time, 10 + 1 + 8 characters, and drops the offset, which the
    // format on the other side does not write.
    EXPECT_EQ(nota.procNFe.dhRecbto.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")),
              Valor(arquivo, prot + QStringLiteral("dhRecbto")).left(19));
    // This digest is the one in the note's own signature, which stands beside infNFe; digVal above
    // is the copy in the protocol.
    EXPECT_EQ(nota.signature.DigestValue,
              Valor(arquivo, QStringLiteral("nfeProc/NFe/Signature/SignedInfo/Reference/DigestValue")));
}

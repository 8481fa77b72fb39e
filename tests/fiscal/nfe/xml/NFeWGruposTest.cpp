/*
 * Checks the XML and the alerts that TNFeW produces for a TNFe. Each test fills a note through
 * PreencherNota, changes some fields and compares the text written. The writer stays bound to its
 * note, so a field changed after construction shows up in the next run, and later steps of a test
 * build on the state the earlier ones left. Writing also changes the note: the drawn code, the
 * check digit and the ID end up in it. Alertas is read after Gerar has run; in the cases here an
 * alert does not stop the XML from being written.
 */
#include "Esquema.h"
#include "NotaTeste.h"

#include "fiscal/core/certificados/Signature.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/nfe/xml/NFeW.h"

#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;
using qelt::test::PreencherNota;

namespace {

using qelt::test::Alertas;
using qelt::test::Gerar;

} // namespace

TEST(NFeWFrame, ChaveComCodigoSorteadoEstavelEntreExecucoes) {
    TNFe nota;
    PreencherNota(nota);
    // Zero makes the writer draw a code and store it in the note. Without the stored value, the
    // second run below would draw again and give another key.
    nota.Ide.cNF = 0;
    TNFeW w(nota);
    w.GerarXml();
    const QString chave = w.ChaveNFe();
    ASSERT_EQ(chave.size(), 44);
    EXPECT_TRUE(ValidarChave(chave));
    EXPECT_EQ(nota.infNFe.ID, QStringLiteral("NFe") + chave);
    EXPECT_NE(nota.Ide.cNF, 0);
    // The key has 2+4+14+2+3+9+1 = 35 digits up to tpEmis, then 8 of cNF and 1 of cDV, 44 in all.
    // Counting from zero, the code therefore starts at index 35. Comparing as numbers lets a code
    // with leading zeros match.
    EXPECT_EQ(nota.Ide.cNF, chave.mid(35, 8).toInt());
    EXPECT_EQ(nota.Ide.cDV, chave.right(1).toInt());
    // Published composition: cUF, YYMM, CNPJ, model, series, number, tpEmis, cNF, cDV.
    EXPECT_EQ(chave.left(35), QStringLiteral("35260311222333000181550010000001231"));
    // cNF is no longer zero here, so this run keeps it and must give the same key again.
    w.GerarXml();
    EXPECT_EQ(w.ChaveNFe(), chave);
    EXPECT_EQ(w.ObterNomeArquivo(), chave + QStringLiteral("-nfe.xml"));
}

TEST(NFeWFrame, AvulsaEmBrancoEntraNaChaveSemGrupo) {
    TNFe nota;
    PreencherNota(nota);
    // Three blanks are not an empty string: they take the place of the issuer's CNPJ in the key
    // and come out as fourteen zeros, yet they are not enough to open the avulsa group.
    nota.Avulsa.CNPJ = QStringLiteral("   ");
    TNFeW w(nota);
    const QString xml = Gerar(w);
    // Index 6 skips the 2 digits of cUF and the 4 of YYMM.
    EXPECT_EQ(w.ChaveNFe().mid(6, 14), QString(14, u'0'));
    EXPECT_FALSE(xml.contains(QStringLiteral("<avulsa>")));
}

TEST(NFeWFrame, ProtocoloEnvolveANotaValidaNoEsquemaDaNotaProcessada) {
    TNFe nota;
    PreencherNota(nota);
    // The schema check at the end needs a Signature element in the note.
    qelt::test::AssinaturaFicticia(nota);
    TNFeW w(nota);
    // The same note before any protocol data is set: the wrapper must not appear yet.
    EXPECT_FALSE(Gerar(w).contains(QStringLiteral("nfeProc")));
    nota.procNFe.tpAmb = taProducao;
    nota.procNFe.verAplic = QStringLiteral("SP_NFE_PL009_V4");
    nota.procNFe.chNFe = QStringLiteral("35260311222333000181550010000001231123456781");
    // No offset is given here; the writer adds the -03:00 seen in the expected text.
    nota.procNFe.dhRecbto = QDateTime(QDate(2026, 3, 10), QTime(10, 16, 2));
    nota.procNFe.nProt = QStringLiteral("135260000000001");
    nota.procNFe.digVal = QStringLiteral("AAECAwQFBgcICQoLDA0ODxAREhM=");
    nota.procNFe.cStat = 100;
    nota.procNFe.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
    const QString xml = Gerar(w);
    EXPECT_TRUE(xml.startsWith(
        QStringLiteral("<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">")));
    EXPECT_TRUE(xml.endsWith(
        QStringLiteral("<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<dhRecbto>2026-03-10T10:16:02-03:00</dhRecbto>")));
    // No message was set, so infProt ends at xMotivo, which the check on the end of the text also
    // relies on.
    EXPECT_FALSE(xml.contains(QStringLiteral("<cMsg>")));
    EXPECT_TRUE(qelt::test::ValidoNoEsquema(xml.toUtf8(), qelt::test::EsquemaProcNFe()));
}

TEST(NFeWFrame, AssinaturaQRCodeEGrupos) {
    TNFe nota;
    PreencherNota(nota, 65);
    TNFeW w(nota);
    // Only the digest set: not signed, no Signature.
    nota.signature.DigestValue = QStringLiteral("AAAA");
    EXPECT_FALSE(Gerar(w).contains(QStringLiteral("<Signature")));
    w.Opcoes.GerarTagAssinatura = taSempre;
    // The URI is a hash sign followed by the note's ID, that is NFe plus the key, and this key
    // starts with 3526.
    EXPECT_TRUE(Gerar(w).contains(QStringLiteral("<Reference URI=\"#NFe3526")));
    w.Opcoes.GerarTagAssinatura = taNunca;

    // A 95-character address without "?p=" is wrapped; the wrapper counts for the size.
    nota.infNFeSupl.qrCode = QString(95, u'x');
    QString xml = Gerar(w);
    EXPECT_TRUE(xml.contains(QStringLiteral("<qrCode><![CDATA[") + QString(95, u'x') +
                             QStringLiteral("]]></qrCode>")));
    // The 95 characters plus 9 of CDATA opening and 3 of closing make 107, a length that raises no
    // alert.
    EXPECT_FALSE(Alertas(w).contains(QStringLiteral("qrCode")));
    nota.infNFeSupl.urlChave = QStringLiteral("https://www.nfce.fazenda.sp.gov.br/consulta");
    nota.infNFe.Versao = 3.10;
    // urlChave is filled, so its absence comes from layout 3.10.
    EXPECT_FALSE(Gerar(w).contains(QStringLiteral("urlChave")));
    EXPECT_TRUE(Gerar(w).contains(QStringLiteral("<pag>"))); // model 65 in 3.10 has pag
    // Same layout, other model: in 3.10 the pag group depends on the model, and 55 goes without
    // it.
    nota.Ide.modelo = 55;
    EXPECT_FALSE(Gerar(w).contains(QStringLiteral("<pag>")));
    EXPECT_TRUE(Gerar(w).contains(QStringLiteral("<dest>")));

    // defensivo wins over guiaTransito; list limit alerts but writes every entry.
    nota.infNFe.Versao = 4.00;
    nota.agropecuario.guiaTransito.tpGuia = tpgGTA;
    // 21 entries are one more than the 20 allowed.
    for (int i = 0; i < 21; ++i) {
        auto* d = nota.agropecuario.defensivo.New();
        d->nReceituario = QStringLiteral("R%1").arg(i);
        d->CPFRespTec = QStringLiteral("12345678909");
    }
    xml = Gerar(w);
    EXPECT_EQ(xml.count(QStringLiteral("<defensivo>")), 21);
    EXPECT_FALSE(xml.contains(QStringLiteral("guiaTransito")));
    EXPECT_TRUE(Alertas(w).contains(QStringLiteral(
        "ID:ZF02/defensivo() - Número de ocorrências maior que o máximo permitido - Máximo 20.")));
}

// Takes one note through layout 4.00 as model 55, then model 65, then layout 2.00 as model 55
// again. The order matters because the exit date and the references set at the top are reused by
// the later runs.
TEST(NFeWIde, DatasEReferenciasPorLayout) {
    TNFe nota;
    PreencherNota(nota, 55);
    nota.Ide.dSaiEnt = QDateTime(QDate(2026, 3, 11), QTime(8, 0, 0));
    // A single entry carries three kinds of reference. refNFe and refNF are both written from it,
    // while refNFeSig stays out beside a filled refNFe.
    auto* ref = nota.Ide.NFref.New();
    ref->refNFe = QStringLiteral("35260311222333000181550010000001231123456781");
    ref->refNFeSig = QStringLiteral("35260311222333000181550010000001241123456781");
    ref->RefNF.nNF = 10;
    ref->RefNF.cUF = 35;
    // Year 26, month 13: there is no such month, so the period alert comes up, and refNF is
    // written all the same.
    ref->RefNF.AAMM = QStringLiteral("2613");
    ref->RefNF.CNPJ = QStringLiteral("11222333000181");
    ref->RefNF.modelo = 1;
    ref->RefNF.serie = 1;
    nota.Ide.indIntermed = iiSemOperacao;
    TNFeW w(nota);
    QString xml = Gerar(w);
    EXPECT_TRUE(xml.contains(QStringLiteral("<dhSaiEnt>2026-03-11T08:00:00-03:00</dhSaiEnt>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("indIntermed")));
    // In 4.00 NFref follows verProc; in 2.00, checked further down, it comes right after cMunFG.
    EXPECT_TRUE(xml.contains(QStringLiteral("<verProc>Kolvemarte 1.0</verProc><NFref><refNFe>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("</refNFe><refNF><cUF>35</cUF>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("refNFeSig")));
    EXPECT_TRUE(Alertas(w).contains(QStringLiteral("ID:B16/AAMM(Ano e Mês) - Periodo inválido.")));

    nota.Ide.modelo = 65;
    // dSaiEnt is still set, so it is the change to model 65 that removes the element.
    EXPECT_FALSE(Gerar(w).contains(QStringLiteral("dhSaiEnt")));

    nota.Ide.modelo = 55;
    nota.infNFe.Versao = 2.00;
    nota.Ide.dhCont = QDateTime(QDate(2026, 3, 10), QTime(9, 0, 0));
    nota.Ide.xJust = QStringLiteral("Falha de comunicacao com a SEFAZ de origem");
    xml = Gerar(w);
    // Layout 2.00 uses dEmi and dSaiEnt with a date alone, so the 08:00 of the exit is lost.
    // dhCont keeps its time but has no offset.
    EXPECT_TRUE(xml.contains(QStringLiteral("<dEmi>2026-03-10</dEmi><dSaiEnt>2026-03-11</dSaiEnt>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<cMunFG>3550308</cMunFG><NFref>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<dhCont>2026-03-10T09:00:00</dhCont><xJust>")));
    // Looks at the note and not at the XML: the recipient's indicator must hold inContribuinte
    // after the 2.00 run.
    EXPECT_EQ(nota.Dest.indIEDest, inContribuinte);
}

TEST(NFeWIde, PartesDaNota) {
    TNFe nota;
    PreencherNota(nota, 55);
    nota.Emit.IE = QStringLiteral("ISENTO");
    // A recipient without a document in homologation is written with fourteen zeros as CNPJ and
    // the fixed text as name.
    nota.Dest.CNPJCPF.clear();
    nota.Ide.tpAmb = taHomologacao;
    nota.Dest.indIEDest = inIsento;
    // inIsento wins over a filled number, so this IE must not reach the XML.
    nota.Dest.IE = QStringLiteral("123456");
    // One more than the limit of 10. The entries are identical and still all written; duplicates
    // are not merged.
    for (int i = 0; i < 11; ++i)
        nota.autXML.New()->CNPJCPF = QStringLiteral("11222333000181");
    nota.Retirada.xLgr = QStringLiteral("RUA B");
    nota.Retirada.cPais = 1600;
    nota.Retirada.cMun = 3550308;
    nota.Retirada.xMun = QStringLiteral("SAO PAULO");
    nota.Retirada.UF = QStringLiteral("SP");
    TNFeW w(nota);
    QString xml = Gerar(w);
    EXPECT_TRUE(xml.contains(QStringLiteral("<IE>ISENTO</IE>")));
    EXPECT_TRUE(xml.contains(
        QStringLiteral("<dest><CNPJ>00000000000000</CNPJ>"
                       "<xNome>NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL</xNome>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<IE>123456</IE>")));
    EXPECT_EQ(xml.count(QStringLiteral("<autXML>")), 11);
    EXPECT_TRUE(Alertas(w).contains(
        QStringLiteral("ID:G50/autXML() - Número de ocorrências maior que o máximo permitido - Máximo 10.")));
    // The pick-up place resolves its city with the issuer's country but writes its own.
    EXPECT_TRUE(xml.contains(
        QStringLiteral("<cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF><cPais>1600</cPais>")));

    // Foreign recipient: empty idEstrangeiro, EXTERIOR city.
    nota.Dest.EnderDest.cPais = 1600;
    nota.Dest.EnderDest.xPais = QStringLiteral("CHINA");
    xml = Gerar(w);
    // CNPJCPF is still empty from the first part, but with a foreign country code an empty
    // idEstrangeiro replaces the zero CNPJ.
    EXPECT_TRUE(xml.contains(QStringLiteral("<dest><idEstrangeiro/>")));
    // The recipient's own city and UF give way to these fixed values, while the country code is
    // written as given.
    EXPECT_TRUE(xml.contains(QStringLiteral("<cMun>9999999</cMun><xMun>EXTERIOR</xMun><UF>EX</UF>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<cPais>1600</cPais>")));
}

TEST(NFeWProd, RegrasDoItem) {
    TNFe nota;
    PreencherNota(nota, 65);
    nota.Ide.tpAmb = taHomologacao;
    // A reference into the note, so later changes to p reach the writer's next run.
    TProd& p = nota.Det[0].Prod;
    // Weights 1 and 3 alternate over 789100031550 and add up to 73, so the last digit would have
    // to be 7.
    p.cEAN = QStringLiteral("7891000315508"); // wrong check digit
    // Seven digits, one short of a full NCM.
    p.NCM = QStringLiteral("2106909");
    for (int i = 0; i < 9; ++i)
        p.NVE.New()->NVE = QStringLiteral("AA0001");
    p.cBenef = QStringLiteral("SP123456");
    p.vUnCom = 10.5;
    TNFeW w(nota);
    QString xml = Gerar(w);
    const QString alertas = Alertas(w);
    EXPECT_TRUE(xml.contains(
        QStringLiteral("<xProd>NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL</xProd>")));
    EXPECT_TRUE(alertas.contains(QStringLiteral("ID:I03/cEAN(Código de Barra do Item) - ")));
    EXPECT_TRUE(alertas.contains(QStringLiteral("ID:I05/NCM(Código NCM) - Conteúdo inválido.")));
    EXPECT_EQ(xml.count(QStringLiteral("<NVE>")), 9);
    EXPECT_TRUE(alertas.contains(QStringLiteral(
        "ID:I05a/NVE(Numero do item) - Número de ocorrências maior que o máximo permitido - Máximo 8.")));
    EXPECT_TRUE(xml.contains(QStringLiteral("</NVE><cBenef>SP123456</cBenef><CFOP>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<vUnCom>10.5000000000</vUnCom>")));

    // Layout 3.10: empty GTINs stay empty elements.
    nota.infNFe.Versao = 3.10;
    p.cEAN.clear();
    p.cEANTrib.clear();
    xml = Gerar(w);
    EXPECT_TRUE(xml.contains(QStringLiteral("<cEAN/>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<cEANTrib/>")));

    // Service item: ISSQN instead of ICMS from 3.10; in 3.00 the list code alone does not count.
    nota.Ide.modelo = 55;
    nota.Det[0].Imposto.ISSQN.cListServ = QStringLiteral("14.01");
    nota.Det[0].Imposto.ISSQN.cMunFG = 3550308;
    xml = Gerar(w);
    EXPECT_TRUE(xml.contains(QStringLiteral("<ISSQN>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<ICMS>")));
    // Nothing but the layout changes here, so the move from ISSQN back to ICMS comes from the
    // layout alone.
    nota.infNFe.Versao = 3.00;
    xml = Gerar(w);
    EXPECT_TRUE(xml.contains(QStringLiteral("<ICMS>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<ISSQN>")));
}

TEST(NFeWProd, MedicamentoCombustivelEDI) {
    TNFe nota;
    PreencherNota(nota, 55);
    TProd& p = nota.Det[0].Prod;
    // Two entries where one is allowed: both are written, and the count raises its own alert.
    // 123456 is refused as an ANVISA code, ISENTO is accepted.
    p.med.New()->cProdANVISA = QStringLiteral("123456");
    p.med.New()->cProdANVISA = QStringLiteral("ISENTO");
    p.comb.cProdANP = 210203001;
    p.comb.descANP = QStringLiteral("GLP");
    p.comb.pGLP = 100;
    p.comb.pGNn = 60.5;
    p.comb.UFcons = QStringLiteral("SP");
    auto* di = p.DI.New();
    di->nDi = QStringLiteral("1234");
    di->tpViaTransp = tvMaritima;
    TNFeW w(nota);
    const QString xml = Gerar(w);
    const QString alertas = Alertas(w);
    EXPECT_EQ(xml.count(QStringLiteral("<med>")), 2);
    EXPECT_TRUE(alertas.contains(
        QStringLiteral("ID:K01a/cProdANVISA(Código de Produto da ANVISA) - Valor inválido..")));
    // One alert for two entries shows that ISENTO raised none.
    EXPECT_EQ(alertas.count(QStringLiteral("cProdANVISA")), 1);
    EXPECT_TRUE(alertas.contains(QStringLiteral(
        "ID:K01/med(Numero do item) - Número de ocorrências maior que o máximo permitido - Máximo 1.")));
    // A full 100 is written with two decimals, the smaller percentages with four. pGNi was never
    // set and goes out as zero beside the other two.
    EXPECT_TRUE(xml.contains(QStringLiteral("<pGLP>100.00</pGLP><pGNn>60.5000</pGNn><pGNi>0.0000</pGNi>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("encerrante")));
    EXPECT_FALSE(xml.contains(QStringLiteral("origComb")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<tpViaTransp>1</tpViaTransp><vAFRMM>0.00</vAFRMM>")));
}

TEST(NFeWIde, MunicipioCompletadoPelaTabela) {
    TNFe nota;
    PreencherNota(nota, 55);
    // The issuer loses the code and keeps the name, the recipient the reverse. The table supplies
    // whichever of the two is missing.
    nota.Emit.EnderEmit.cMun = 0;
    nota.Dest.EnderDest.xMun.clear();
    TNFeW w(nota);
    w.Opcoes.NormatizarMunicipios = true;
    const QString xml = Gerar(w);
    EXPECT_TRUE(
        xml.contains(QStringLiteral("<enderEmit><xLgr>RUA DAS FLORES</xLgr><nro>100</nro><xBairro>CENTRO"
                                    "</xBairro><cMun>3550308</cMun>")))
        << Alertas(w).toStdString();
    // The name comes from the table, accents removed by the field writer.
    EXPECT_TRUE(
        xml.contains(QStringLiteral("<cMun>3550308</cMun><xMun>Sao Paulo</xMun><UF>SP</UF><CEP>01310100")))
        << xml.mid(xml.indexOf(QStringLiteral("<enderDest>")), 300).toStdString();
}

TEST(NFeWProd, ListaDeItensAlemDoLimite) {
    TNFe nota;
    PreencherNota(nota, 65);
    // The note starts with one item and i runs from 1 to 990, which gives 991 items, one above the
    // limit.
    for (int i = 1; i < 991; ++i) {
        auto* d = nota.Det.New();
        d->Assign(nota.Det[0]);
        // Set after Assign, so the number taken over from the first item does not stay. The last
        // pass has i = 990 and makes item 991.
        d->Prod.nItem = i + 1;
    }
    TNFeW w(nota);
    const QString xml = Gerar(w);
    EXPECT_EQ(xml.count(QStringLiteral("<det nItem=")), 991);
    EXPECT_TRUE(xml.contains(QStringLiteral("<det nItem=\"991\">")));
    EXPECT_TRUE(Alertas(w).contains(QStringLiteral(
        "ID:H02/nItem(Numero do item) - Número de ocorrências maior que o máximo permitido - Máximo 990.")));
}

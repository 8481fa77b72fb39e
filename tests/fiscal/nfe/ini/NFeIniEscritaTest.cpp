// The writer's text: order, numbering, value forms, what it leaves out, and a full note back.
#include "../xml/NotaTeste.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/ini/NFeIniReader.h"
#include "fiscal/nfe/ini/NFeIniWriter.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

// Fills notes in code, has the XML writer and then the INI writer run over them, and examines the
// resulting text: section order, numbering, number and date forms, and what is left out. One test
// fills many of the format's groups, reads the text into a second note and compares both text and
// model. The last test goes the other way and feeds the reader small texts for one item, to fix
// which key wins and which values are refused. Both directions share the section names, so a
// change to a name in the writer must be matched in the reader.
QString Escrever(TNFe& nota) {
    TNFeW w(nota);
    w.GerarXml();
    return TNFeIniWriter(nota).GravarIni();
}

// A section line gives its name without brackets: [ICMS001] has nine characters, and mid(1, 7)
// leaves ICMS001. Splitting on the full line break matters, since a stray carriage return would
// leave a bracket in the name.
QStringList Secoes(const QString& ini) {
    QStringList r;
    for (const QString& l : ini.split(QStringLiteral("\r\n")))
        if (l.startsWith(u'[')) r << l.mid(1, l.size() - 2);
    return r;
}

TEST(NFeIniEscrita, OrdemFormaEFimDoTexto) {
    TNFe n;
    qelt::test::PreencherNota(n, 65);
    // The date is cleared so that the text shows how an unset one is written.
    n.Ide.dhCont = {};
    const QString ini = Escrever(n);
    EXPECT_TRUE(ini.endsWith(QStringLiteral("\r\n")));
    // One line break ends the text and no blank line separates sections; the next check covers the
    // whole text.
    EXPECT_FALSE(ini.endsWith(QStringLiteral("\r\n\r\n")));
    EXPECT_FALSE(ini.contains(QStringLiteral("\r\n\r\n")));
    // In item sections such as ICMS001 the three digits are the item number. The list stops at
    // Fatura because what follows it is not pinned by this test.
    const QStringList esperadas{QStringLiteral("infNFe"),
                                QStringLiteral("Identificacao"),
                                QStringLiteral("Emitente"),
                                QStringLiteral("Destinatario"),
                                QStringLiteral("Produto001"),
                                QStringLiteral("CIDE001"),
                                QStringLiteral("encerrante001"),
                                QStringLiteral("ICMSComb001"),
                                QStringLiteral("ICMS001"),
                                QStringLiteral("ICMSUFDEST001"),
                                QStringLiteral("PIS001"),
                                QStringLiteral("COFINS001"),
                                QStringLiteral("IBSCBSSel001"),
                                QStringLiteral("Seletivo001"),
                                QStringLiteral("gImpSel001"),
                                QStringLiteral("gIBSCBS001"),
                                QStringLiteral("gIBSUF001"),
                                QStringLiteral("gIBSMun001"),
                                QStringLiteral("gIBSCredPres001"),
                                QStringLiteral("gCBS001"),
                                QStringLiteral("gCBSCredPres001"),
                                QStringLiteral("gIBSCBSMono001"),
                                QStringLiteral("DFeReferenciado001"),
                                QStringLiteral("Total"),
                                QStringLiteral("ISSQNtot"),
                                QStringLiteral("retTrib"),
                                QStringLiteral("Transportador"),
                                QStringLiteral("Fatura")};
    const QStringList secoes = Secoes(ini);
    // value gives an empty string past the end, so a text with too few sections fails with the
    // index shown instead of reading out of range.
    for (int i = 0; i < esperadas.size(); ++i)
        EXPECT_EQ(secoes.value(i), esperadas[i]) << i;
    const QStringList fim{QStringLiteral("IBSCSBSelTot"), QStringLiteral("gSel"),
                          QStringLiteral("gIBS"),         QStringLiteral("gIBSUFTot"),
                          QStringLiteral("gIBSMunTot"),   QStringLiteral("gCBS"),
                          QStringLiteral("gMono")};
    // The closing sections are compared as a slice from the end, so they must be the last ones and
    // in this order, whatever stands before them.
    EXPECT_EQ(secoes.mid(secoes.size() - fim.size()), fim);
    EXPECT_TRUE(ini.contains(QStringLiteral("\r\nVersao=4\r\n")));
    // An unset date is not left out: it is written as the zero date with a zero time.
    EXPECT_TRUE(ini.contains(QStringLiteral("\r\ndhCont=30/12/1899 00:00:00\r\n")));
    EXPECT_TRUE(ini.contains(QStringLiteral("\r\ntpemis=1\r\n")));
    EXPECT_TRUE(ini.contains(QStringLiteral("\r\nvProd=21\r\n")));
    // The version changes after GerarXml has run, and the INI writer is called directly. 4.00 was
    // written as 4 and 3.10 becomes 3,1: trailing zeros are dropped and the decimal sign is a
    // comma.
    n.infNFe.Versao = 3.10;
    EXPECT_TRUE(TNFeIniWriter(n).GravarIni().contains(QStringLiteral("\r\nVersao=3,1\r\n")));
}

TEST(NFeIniEscrita, NumeracaoLacunasESituacoesSemValores) {
    TNFe n;
    qelt::test::PreencherNota(n);
    n.Ide.NFref.New()->refNFe = QStringLiteral("35260311222333000181550010000000011000000010");
    n.Ide.NFref.New(); // no data: no section, number not reused
    n.Ide.NFref.New()->refCTe = QStringLiteral("35260311222333000181570010000000011000000010");
    TProd& p = n.Det[0].Prod;
    p.NVE.New()->NVE = QStringLiteral("AA0001");
    p.NVE.New();
    p.NVE.New()->NVE = QStringLiteral("AA0003");
    n.Det[0].Imposto.PIS.CST = pis49;
    const QString ini = Escrever(n);
    const QStringList secoes = Secoes(ini);
    EXPECT_TRUE(secoes.contains(QStringLiteral("NFRef001")));
    EXPECT_FALSE(secoes.contains(QStringLiteral("NFRef002")));
    // The number follows the position in the list, so the third reference is 003 although 002 was
    // not written. Its type line shows which kind of key follows.
    EXPECT_TRUE(ini.contains(QStringLiteral("[NFRef003]\r\nTipo=CTe\r\nrefCTe=")));
    EXPECT_TRUE(secoes.contains(QStringLiteral("NVE001001")));
    // NVE sections combine item and entry, 001 and 001. With the second entry empty, the third
    // gets no section NVE001003, unlike the references above, where the number after a gap is
    // still used.
    EXPECT_FALSE(secoes.contains(QStringLiteral("NVE001003")));
    // For this status no values are written: the line after CST already opens the next section.
    EXPECT_TRUE(ini.contains(QStringLiteral("[PIS001]\r\nCST=49\r\n[")));
}

TEST(NFeIniEscrita, ListaMaiorQueANumeracaoEErroComONome) {
    TNFe n;
    qelt::test::PreencherNota(n);
    // The entry number of this group has a single digit, so nine entries fit and the tenth must be
    // refused.
    for (int i = 0; i < 10; ++i)
        n.Det[0].Prod.CredPresumido.New()->cCredPresumido = QString::number(i);
    try {
        Escrever(n);
        ADD_FAILURE();
    } catch (const EVizeNFeException& e) {
        // The error has to name the group, because the user sees the exception and not the list
        // that overflowed.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("gCred"))) << e.Message().toStdString();
    }
    // The list is emptied first; otherwise nine more would make nineteen and fail again.
    n.Det[0].Prod.CredPresumido.Clear();
    for (int i = 0; i < 9; ++i)
        n.Det[0].Prod.CredPresumido.New()->cCredPresumido = QString::number(i + 1);
    const QString ini = Escrever(n);
    // gCred0019 is item 001 followed by entry 9, the highest number the form can hold.
    EXPECT_TRUE(ini.contains(QStringLiteral("[gCred0019]\r\ncCredPresumido=9\r\n")));
    TNFe lida;
    TNFeIniReader(lida).LerIni(ini);
    EXPECT_EQ(lida.Det[0].Prod.CredPresumido.Count(), 9);
}

// Every group the format carries, written and read back, gives the same model and text.
TEST(NFeIniEscrita, NotaComTodosOsGruposVolta) {
    TNFe a;
    qelt::test::PreencherNota(a);
    // These references point into the first note, so the values set here are also the expected
    // ones in the comparisons at the end.
    TDetCollectionItem& d = a.Det[0];
    TProd& p = d.Prod;
    p.NVE.New()->NVE = QStringLiteral("AA0001");
    auto& r = *p.rastro.New();
    r.nLote = QStringLiteral("L1");
    r.qLote = 2;
    r.dFab = QDateTime(QDate(2026, 1, 5), QTime(0, 0));
    r.dVal = QDateTime(QDate(2027, 1, 5), QTime(0, 0));
    auto& di = *p.DI.New();
    di.nDi = QStringLiteral("DI1");
    di.dDi = QDateTime(QDate(2026, 2, 1), QTime(0, 0));
    di.tpViaTransp = tvMaritima;
    di.vAFRMM = 12.5;
    di.tpIntermedio = tiContaPropria;
    // The two additions carry different numbers, so a swapped order or a lost entry would show
    // when the import declarations are compared.
    for (int k = 1; k <= 2; ++k) {
        auto& adi = *di.adi.New();
        adi.nAdicao = k;
        adi.nSeqAdi = k;
        adi.cFabricante = QStringLiteral("FAB");
    }
    auto& ex = *p.detExport.New();
    ex.nDraw = QStringLiteral("D1");
    ex.nRE = QStringLiteral("RE");
    ex.qExport = 1.5;
    p.veicProd.chassi = QStringLiteral("9BWZZZ377VT004251");
    p.veicProd.anoMod = 2026;
    p.med.New()->cProdANVISA = QStringLiteral("1234567890123");
    p.arma.New()->nSerie = QStringLiteral("S1");
    p.comb.cProdANP = 210203001;
    p.comb.descANP = QStringLiteral("GLP");
    p.comb.UFcons = QStringLiteral("SP");
    auto& o = *p.comb.origComb.New();
    o.cUFOrig = 35;
    o.pOrig = 100;
    p.comb.encerrante.nBico = 1;
    auto& cred = *p.CredPresumido.New();
    cred.cCredPresumido = QStringLiteral("SP000001");
    // Eight decimals here, and nine in pCredPres further down, have to survive the text. A writer
    // that rounds to fewer would make the read model differ.
    cred.pCredPresumido = 1.23456789;
    d.pDevol = 10;
    d.vIPIDevol = 1.5;
    d.Imposto.PISST.vBc = 10;
    d.Imposto.PISST.pPis = 0.65;
    d.Imposto.ISSQN.vBC = 100;
    d.Imposto.ISSQN.cMunFG = 3550308;
    d.Imposto.ISSQN.cPais = 1058;
    d.obsCont.xCampo = QStringLiteral("C");
    d.obsCont.xTexto = QStringLiteral("T");
    a.InfAdic.procRef.New()->nProc = QStringLiteral("P1");
    a.exporta.UFSaidaPais = QStringLiteral("SP");
    a.compra.xNEmp = QStringLiteral("E1");
    a.cana.safra = QStringLiteral("2025/2026");
    a.cana.qTotMes = 1.5;
    auto& dia = *a.cana.fordia.New();
    dia.dia = 3;
    dia.qtde = 7;
    a.cana.deduc.New()->xDed = QStringLiteral("X");
    a.agropecuario.defensivo.New()->nReceituario = QStringLiteral("R1");
    a.Transp.Reboque.New()->placa = QStringLiteral("ABC1234");
    auto& vol = *a.Transp.Vol.New();
    vol.qVol = 2;
    vol.Lacres.New()->nLacre = QStringLiteral("L9");
    TIBSCBSSel& sel = d.Imposto.IBSCBSSel;
    sel.CST = 200;
    sel.cClassTrib = 200001;
    // The indicator is set through its text code, the form the INI file uses as well.
    sel.indPerecimento = StrToTindPerecimento(QStringLiteral("1"));
    sel.gIBSCBS.vBC = 21;
    sel.gIBSCBS.gIBSUF.pIBSUF = 0.1;
    sel.gIBSCBS.gIBSUF.gDeson.CST = 410;
    sel.gIBSCBS.gCBS.gCBSCredPres.pCredPres = 1.123456789;
    sel.gIBSCBSMono.vTotIBSMono = 3.3;
    // The values go in by position after the empty first part, so reordering the fields of this
    // structure would shift them without a compile error. They differ from one another mostly so
    // that a mix-up of rate and amount is seen.
    sel.gIBSCBS.gTribRegular = {{}, 0, 0, 1.5, 10.5, 2, 20, 3, 30.5};
    sel.gIBSCBS.gTribCompraGov = {{}, 0.1, 0.02, 0.05, 0.01, 0.9, 0.19};
    a.IBSCBSSelTot.vBCIBSCBS = 21;
    a.IBSCBSSelTot.gIBS.gIBSMunTot.vIBSTot = 0.021;
    a.IBSCBSSelTot.gMono.vTotCBSMono = 0.5;
    // The protocol number is what this note carries of an authorisation; with it the text gains
    // the section checked below.
    a.procNFe.nProt = QStringLiteral("135260000000001");
    const QString ini = Escrever(a);
    EXPECT_TRUE(ini.contains(QStringLiteral("[procNFe]\r\ntpAmb=1\r\n")));

    TNFe b;
    TNFeIniReader(b).LerIni(ini);
    // The authorisation is written for readers of the text and not read back.
    EXPECT_EQ(Escrever(b), ini.left(ini.indexOf(QStringLiteral("[procNFe]"))));
    // Equal texts alone would not reveal a value the writer drops, since it would be missing from
    // both. The groups are therefore compared in the model too.
    const TProd& q = b.Det[0].Prod;
    EXPECT_EQ(q.NVE, p.NVE);
    EXPECT_EQ(q.rastro, p.rastro);
    EXPECT_EQ(q.DI, p.DI) << ini.toStdString();
    EXPECT_EQ(q.detExport, p.detExport);
    EXPECT_EQ(q.veicProd, p.veicProd);
    EXPECT_EQ(q.arma, p.arma);
    EXPECT_EQ(q.comb, p.comb);
    EXPECT_EQ(q.CredPresumido, p.CredPresumido);
    // Only the product code is compared for medicines, not the whole list.
    EXPECT_EQ(q.med[0].cProdANVISA, p.med[0].cProdANVISA);
    EXPECT_EQ(b.Det[0].pDevol, 10);
    EXPECT_EQ(b.Det[0].Imposto.PISST, d.Imposto.PISST);
    EXPECT_EQ(b.Det[0].Imposto.ISSQN, d.Imposto.ISSQN);
    EXPECT_EQ(b.Det[0].obsCont, d.obsCont);
    EXPECT_EQ(b.InfAdic, a.InfAdic);
    EXPECT_EQ(b.exporta, a.exporta);
    EXPECT_EQ(b.compra, a.compra);
    EXPECT_EQ(b.cana, a.cana);
    EXPECT_EQ(b.agropecuario, a.agropecuario);
    EXPECT_EQ(b.Transp, a.Transp);
    EXPECT_EQ(b.Det[0].Imposto.IBSCBSSel, sel);
    EXPECT_EQ(b.IBSCBSSelTot, a.IBSCBSSelTot);
}

// The returned share has its own section when there is one; the authorisation closes the text
// with what the authority answered, its own message left out.
TEST(NFeIniEscrita, DevolucaoEAutorizacaoComoEscritas) {
    TNFe n;
    qelt::test::PreencherNota(n);
    // The share and its tax amount get values with decimals, so the section below also shows the
    // comma: 12,5 and 1,25.
    n.Det[0].pDevol = 12.5;
    n.Det[0].vIPIDevol = 1.25;
    TProcNFe& p = n.procNFe;
    p.tpAmb = taHomologacao;
    p.verAplic = QStringLiteral("SP_NFE_PL009_V4");
    p.chNFe = QStringLiteral("35260311222333000181550010000000011000000010");
    p.dhRecbto = QDateTime(QDate(2026, 3, 10), QTime(10, 16, 2));
    p.nProt = QStringLiteral("135260000000001");
    p.digVal = QStringLiteral("q1w2e3r4t5y6u7i8o9p0a1s2d3f=");
    p.cStat = 100;
    p.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
    // The authority's message code and text are filled in so that their absence from the closing
    // section can be seen.
    p.cMsg = 5;
    p.xMsg = QStringLiteral("Mensagem da autoridade");
    const QString ini = Escrever(n);
    EXPECT_TRUE(ini.contains(QStringLiteral("\r\n[impostoDevol001]\r\npDevol=12,5\r\nvIPIDevol=1,25\r\n[")));
    // Matching the end of the text proves two things at once: the section is the last one, and no
    // line follows xMotivo. The environment is written as its code, 2 for the test environment.
    EXPECT_TRUE(ini.endsWith(QStringLiteral("\r\n[procNFe]\r\ntpAmb=2\r\nverAplic=SP_NFE_PL009_V4\r\n"
                                            "chNFe=35260311222333000181550010000000011000000010\r\n"
                                            "dhRecbto=10/03/2026 10:16:02\r\nnProt=135260000000001\r\n"
                                            "digVal=q1w2e3r4t5y6u7i8o9p0a1s2d3f=\r\ncStat=100\r\n"
                                            "xMotivo=Autorizado o uso da NF-e\r\n")))
        << ini.mid(ini.indexOf(QStringLiteral("[procNFe]"))).toStdString();
    // Only the percentage is cleared and the amount stays 1.25, yet the section disappears: the
    // percentage decides whether it is written.
    n.Det[0].pDevol = 0;
    EXPECT_FALSE(Escrever(n).contains(QStringLiteral("[impostoDevol001]")));
}

TEST(NFeIniLeituraItens, CasosDasSecoesDoItem) {
    // Every text is put after an item that already has pDevol=5, which gives the cases a value to
    // override. The note is returned by pointer and outlives the local reader that filled it.
    auto ler = [](const QString& corpo) { // an item's sections, without the rest of the note
        auto n = std::make_unique<TNFe>();
        TNFeIniReader r(*n);
        r.ExigirGrupos = false;
        r.LerIni(QStringLiteral("[Produto001]\ncProd=A\npDevol=5\n") + corpo);
        return n;
    };
    EXPECT_EQ(ler(QStringLiteral("[impostoDevol001]\npDevol=10\n"))->Det[0].pDevol, 10);
    // An empty value in the section does not overwrite: the 5 from the product section stays,
    // where the case above replaces it with 10.
    EXPECT_EQ(ler(QStringLiteral("[impostoDevol001]\npDevol=\n"))->Det[0].pDevol, 5);
    // When both names are present, NumeroDI wins over nDi, even though it comes second.
    EXPECT_EQ(ler(QStringLiteral("[DI001001]\nnDi=1\nNumeroDI=2\n"))->Det[0].Prod.DI[0].nDi,
              QStringLiteral("2"));
    // Additions are accepted under LADI and adi, and both feed the same list. The digits are item,
    // declaration and addition, so 001001002 is the second addition of the first declaration.
    auto adi = ler(
        QStringLiteral("[DI001001]\nnDi=1\n[LADI001001001]\nnAdicao=4\n[adi001001002]\nNumeroAdicao=5\n"));
    ASSERT_EQ(adi->Det[0].Prod.DI[0].adi.Count(), 2);
    // No sequence number was given, and the first addition comes out with 1.
    EXPECT_EQ(adi->Det[0].Prod.DI[0].adi[0].nSeqAdi, 1);
    EXPECT_EQ(adi->Det[0].Prod.DI[0].adi[1].nAdicao, 5);
    EXPECT_ANY_THROW(ler(QStringLiteral("[DI001001]\nnDi=1\n[LADI001001001]\nnAdicao=A\n")));
    // A zero base needs no city code, but a base of 100 without one is refused on the next line.
    EXPECT_EQ(ler(QStringLiteral("[ISSQN001]\nvBC=0\n"))->Det[0].Imposto.ISSQN.vBC, 0);
    EXPECT_ANY_THROW(ler(QStringLiteral("[ISSQN001]\nvBC=100\n")));
    // With cMunFG present the section is accepted, and ValorBase=50 takes precedence over vBC=100.
    EXPECT_EQ(ler(QStringLiteral("[ISSQN001]\nValorBase=50\nvBC=100\ncMunFG=1\n"))->Det[0].Imposto.ISSQN.vBC,
              50);
    EXPECT_EQ(ler(QStringLiteral("[PISST001]\nQuantidade=3\n"))->Det[0].Imposto.PISST.qBCProd, 3);
    // The older names are present but empty, and the base stays 0: the 9 under vBC is not used in
    // their place.
    EXPECT_EQ(ler(QStringLiteral("[PISST001]\nValorBase=\nQuantidade=\nvBC=9\n"))->Det[0].Imposto.PISST.vBc,
              0);
    // The item has no fuel section, and the CIDE amount of 3 does not reach it on its own.
    EXPECT_EQ(ler(QStringLiteral("[CIDE001]\nvCIDE=3\n"))->Det[0].Prod.comb.CIDE.vCIDE, 0);
    // A value that merely starts with a digit is refused as a whole rather than read as day 1.
    EXPECT_ANY_THROW(ler(QStringLiteral("[forDia001]\ndia=1a\n")));
    EXPECT_EQ(ler(QStringLiteral("[compra]\nxCont=C\n"))->compra.xCont, QStringLiteral("C"));
    auto exp = ler(QStringLiteral("[exporta]\nUFSaidaPais=SP\n"));
    EXPECT_EQ(exp->exporta.UFSaidaPais, QStringLiteral("SP"));
    // A key that is not in the section leaves its field empty, with no default taken from the
    // other state.
    EXPECT_TRUE(exp->exporta.UFembarq.isEmpty());
    // The guide type must be one of the known codes; an unknown one stops the reading instead of
    // falling back to a default.
    EXPECT_ANY_THROW(ler(QStringLiteral("[guiaTransito]\ntpGuia=9\n")));
    // The section is taken on its state alone, and the missing guide number then reads as the text
    // 0, not as empty.
    EXPECT_EQ(ler(QStringLiteral("[guiaTransito]\nUFGuia=SP\n"))->agropecuario.guiaTransito.nGuia,
              QStringLiteral("0"));
    // An indicator that is not a known code is refused, just like the guide type above.
    EXPECT_ANY_THROW(ler(QStringLiteral("[IBSCBSSel001]\nindPerecimento=x\n")));
}

} // namespace

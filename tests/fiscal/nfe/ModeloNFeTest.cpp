/*
 * Checks that the note model behaves as a value: the defaults of a new TNFe, deep copies through
 * Assign and through list assignment, comparison with ==, and the fuel text that TveicProd builds.
 * The tests share no state; where data is needed, a test fills its own note with PreencheNota,
 * then copies, changes or destroys one side and compares it with the other. Expected values and
 * item positions come from that fixture, so a change there has to be carried over here.
 */
#include "AssinaturaTeste.h"
#include "NotaExemplo.h"
#include "fiscal/nfe/modelo/NFe.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;
using namespace qelt::fiscal::nfe::teste;

TEST(ModeloNFe, ANewNoteHasItsDefaults) {
    TNFe nfe;
    EXPECT_EQ(nfe.infNFe.Versao, 0);
    EXPECT_EQ(nfe.Emit.CRT, crtRegimeNormal);
    // PreencheNota sets no country on either address, so a filled note still carries the 1058 and
    // BRASIL expected here.
    EXPECT_EQ(nfe.Emit.EnderEmit.cPais, 1058);
    EXPECT_EQ(nfe.Emit.EnderEmit.xPais, "BRASIL");
    EXPECT_EQ(nfe.Dest.EnderDest.cPais, 1058);
    EXPECT_EQ(nfe.Dest.EnderDest.xPais, "BRASIL");
    EXPECT_EQ(nfe.Ide.NFref.Count(), 0);
    EXPECT_EQ(nfe.autXML.Count(), 0);
    EXPECT_EQ(nfe.Det.Count(), 0);
    EXPECT_EQ(nfe.pag.Count(), 0);
    EXPECT_EQ(nfe.pag.vTroco, 0);
    EXPECT_EQ(nfe.Transp.Vol.Count(), 0);
    EXPECT_EQ(nfe.Cobr.Dup.Count(), 0);
    EXPECT_EQ(nfe.agropecuario.guiaTransito.tpGuia, tpgNenhum);
    EXPECT_TRUE(nfe.Ide.dEmi.isNull());
    EXPECT_EQ(nfe.Ide.indMultaJuros, timjNenhum);
    EXPECT_EQ(nfe.procNFe.nProt, "");
    EXPECT_EQ(DigestValue(nfe.signature), "");
    // Two new notes are equal; one filled note is not.
    TNFe outra;
    // Needed beside the unequal case below: an == that gave the same answer for any pair would
    // pass one of the two checks but not both.
    EXPECT_TRUE(nfe == outra);
    PreencheNota(outra);
    EXPECT_FALSE(nfe == outra);
}

TEST(ModeloNFe, NewItemsAndPaymentLinesHaveTheirDefaults) {
    TNFe nfe;
    auto* det = nfe.Det.New();
    EXPECT_EQ(det->Prod.indEscala, ieNenhum);
    EXPECT_EQ(det->Imposto.ICMS.indDeduzDeson, tieNenhum);
    EXPECT_EQ(det->Imposto.ICMS.vICMS, 0);
    EXPECT_EQ(det->Imposto.IPI.vIPI, 0);
    EXPECT_EQ(det->Imposto.IBSCBSSel.gIBSCBS.gCBS.vCBS, 0);
    EXPECT_EQ(det->Prod.DI.Count(), 0);
    EXPECT_EQ(det->Prod.med.Count(), 0);
    EXPECT_EQ(det->Prod.comb.origComb.Count(), 0);
    // The right side was never in a list, so New() must not stamp anything that == compares, such
    // as a position. NovoItem in the fixture sets nItem itself for that reason.
    EXPECT_TRUE(*det == TDetCollectionItem());

    auto* pag = nfe.pag.New();
    EXPECT_EQ(pag->indPag, ipNenhum);
    // An unset card brand is held as 255 rather than 0, and TBandToStr must turn it into empty
    // text.
    EXPECT_EQ(int(pag->tBand), 255);
    EXPECT_EQ(TBandToStr(pag->tBand), "");
    auto* segunda = nfe.pag.Add();
    // Comparing addresses shows that Add() returns the stored line itself, placed after the one
    // New() made, so writes through the pointer reach the list.
    EXPECT_EQ(segunda, &nfe.pag[1]);
    EXPECT_EQ(segunda->indPag, ipNenhum);
}

TEST(ModeloNFe, ACopyOutlivesItsSourceAndEqualsWhatItHeld) {
    // Held on the heap so the source can be destroyed in the middle of the test while the copy
    // lives on.
    auto origem = std::make_unique<TNFe>();
    PreencheNota(*origem);
    TNFe copia;
    copia.Assign(*origem);
    EXPECT_TRUE(copia == *origem);
    origem.reset();

    // With the source gone, a second filled note serves as the reference. This works because
    // PreencheNota writes the same fixed values on each call.
    TNFe esperada;
    PreencheNota(esperada);
    EXPECT_TRUE(copia == esperada);

    // Spot checks deep in the tree, read after the source is gone.
    ASSERT_EQ(copia.Det.Count(), 6);
    // Indexes start at 0 while nItem starts at 1, so Det[1] is the item with cProd 002.
    EXPECT_EQ(copia.Det[1].Prod.DI[0].adi[0].cFabricante, "FAB01");
    EXPECT_EQ(copia.Det[1].Imposto.ICMS.CSOSN, csosn201);
    EXPECT_EQ(copia.Det[1].Imposto.ICMS.motDesICMS, mdiNenhum);
    EXPECT_EQ(copia.Det[2].Prod.comb.origComb[0].indImport, iiImportado);
    EXPECT_EQ(copia.Det[2].Prod.comb.encerrante.vEncFin, 1040);
    EXPECT_EQ(copia.Det[3].Prod.veicProd.CombDescricao(), "16 - ALCOOL/GASOLINA");
    EXPECT_EQ(copia.Det[4].Prod.rastro[0].dVal.date(), QDate(2028, 11, 1));
    // Exact comparison of doubles holds here because the copy carries the very value stored from
    // the same literal, with no arithmetic in between.
    EXPECT_EQ(copia.Det[5].Imposto.IBSCBSSel.gIBSCBS.gCBS.gCBSCredPres.vCredPres, 1.8);
    EXPECT_EQ(copia.Det[5].Imposto.IBSCBSSel.seletivo.gImpSel.vImpSel, 3.2);
    EXPECT_EQ(copia.Det[5].DFeReferenciado.nItem, 2);
    EXPECT_EQ(copia.Ide.gCompraGov.tpCompraGov, tcgMunicipios);
    EXPECT_EQ(copia.Ide.cMunFGIBS, 3550308);
    EXPECT_EQ(copia.Ide.indMultaJuros, timjJuros);
    EXPECT_EQ(copia.Ide.NFref[2].RefNFP.IE, "ISENTO");
    EXPECT_EQ(copia.Transp.Vol[1].Lacres[1].nLacre, "LACRE-2B");
    EXPECT_EQ(copia.Cobr.Dup.Count(), 3);
    EXPECT_EQ(copia.pag.vTroco, 73.6);
    EXPECT_EQ(copia.pag[0].tBand, bcMasterCard);
    EXPECT_EQ(copia.agropecuario.guiaTransito.tpGuia, tpgGTA);
    EXPECT_EQ(copia.agropecuario.defensivo[0].nReceituario, "REC-1");
    EXPECT_EQ(copia.IBSCBSSelTot.gMono.vTotCBSMono, 2.2);
    EXPECT_EQ(copia.procNFe.nProt, "135260000004711");
    EXPECT_EQ(DigestValue(copia.signature), "digest-4711");
}

TEST(ModeloNFe, SourceAndCopyShareNoObject) {
    TNFe a;
    PreencheNota(a);
    // Copied once, before the loop, and never changed, so b keeps the state a had at the start and
    // can reveal a later change to a.
    TNFe b;
    b.Assign(a);

    // Every kind of change to the copy, from the root down to a list inside a list
    // item and the reform tree, leaves the source alone.
    const std::vector<std::function<void(TNFe&)>> mudancas = {
        [](TNFe& n) { n.Ide.NFref[0].refNFe.clear(); },
        [](TNFe& n) { n.Ide.gCompraGov.pRedutor = 1; },
        [](TNFe& n) { n.Det[1].Prod.DI[0].adi[0].nSeqAdi = 9; },
        [](TNFe& n) { n.Det[2].Prod.comb.origComb.Clear(); },
        [](TNFe& n) { n.Det[5].Imposto.IBSCBSSel.gIBSCBS.gIBSUF.gDif.pDif = 0; },
        [](TNFe& n) { n.Det[5].DFeReferenciado.chaveAcesso.clear(); },
        [](TNFe& n) { n.Transp.Vol[0].Lacres.New(); },
        [](TNFe& n) { n.pag.vTroco = 0; },
        [](TNFe& n) { n.InfAdic.procRef[0].tpAto = taConvenioICMS; },
        [](TNFe& n) { n.cana.deduc[0].vDed = 0; },
        [](TNFe& n) { n.agropecuario.defensivo.Clear(); },
        [](TNFe& n) { MudaDigestValue(n.signature, "outro"); },
        [](TNFe& n) { n.procNFe.cStat = 0; },
        [](TNFe& n) { n.IBSCBSSelTot.gIBS.gIBSMunTot.vIBSTot = 0; },
        // One change in every other group of the note and in the groups that share a type.
        [](TNFe& n) { n.infNFe.Versao = 3.1; },
        [](TNFe& n) { n.Emit.EnderEmit.fone = QStringLiteral("1133334444"); },
        [](TNFe& n) { n.Dest.EnderDest.cPais = 1600; },
        [](TNFe& n) { n.Avulsa.vDAR = 0; },
        [](TNFe& n) { n.Retirada.xNome.clear(); },
        [](TNFe& n) { n.Retirada.xLgr = QStringLiteral("RUA B"); },
        [](TNFe& n) { n.Entrega.xMun.clear(); },
        [](TNFe& n) { n.autXML[0].CNPJCPF.clear(); },
        [](TNFe& n) { n.Det[0].obsCont.xTexto.clear(); },
        [](TNFe& n) { n.Total.retTrib.vIRRF = 0; },
        [](TNFe& n) { n.Transp.veicTransp.RNTC = QStringLiteral("123"); },
        [](TNFe& n) { n.Transp.Reboque[0].placa.clear(); },
        [](TNFe& n) { n.Cobr.Fat.vLiq = 0; },
        [](TNFe& n) { n.infIntermed.idCadIntTran.clear(); },
        [](TNFe& n) { n.InfAdic.obsFisco[0].xCampo.clear(); },
        [](TNFe& n) { n.exporta.xLocExporta.clear(); },
        [](TNFe& n) { n.compra.xPed.clear(); },
        [](TNFe& n) { n.infNFeSupl.urlChave.clear(); },
        [](TNFe& n) { n.infRespTec.CNPJ.clear(); },
    };
    // A change must alter a value the fixture or a default has set. Clearing a text that is
    // already empty would leave the copy equal and fail, which is why fone, RNTC and xLgr are
    // given a text instead.
    for (std::size_t i = 0; i < mudancas.size(); ++i) {
        TNFe copia;
        // A fresh copy per round keeps the changes apart, so a failure points to one entry by its
        // index i.
        copia.Assign(a);
        mudancas[i](copia);
        // If copy and source shared the changed object, both would show the change and still be
        // equal, so this line catches sharing as well as a field that == leaves out.
        EXPECT_FALSE(copia == a) << "mudança " << i;
        EXPECT_TRUE(b == a) << "mudança " << i;
    }
    EXPECT_NE(&b.Det[0], &a.Det[0]);
    EXPECT_NE(&b.Transp.Vol[0].Lacres[0], &a.Transp.Vol[0].Lacres[0]);
}

TEST(ModeloNFe, CopyingReplacesWhatTheTargetHeld) {
    TNFe alvo;
    PreencheNota(alvo);
    // Brings the target to seven items, so it holds more than the fixture gives and differs from
    // the empty source in both lists and plain fields.
    alvo.Det.New();
    alvo.pag.vTroco = 1;
    TNFe vazia;
    alvo.Assign(vazia);
    EXPECT_TRUE(alvo == vazia);
    EXPECT_EQ(alvo.Det.Count(), 0);
    EXPECT_EQ(DigestValue(alvo.signature), "");
    // Copying a note onto itself changes nothing.
    PreencheNota(alvo);
    // A copy that emptied the target before reading the source would leave 0 items here. The count
    // of 6 also relies on the lists having been emptied above, since PreencheNota appends.
    alvo.Assign(alvo);
    EXPECT_EQ(alvo.Det.Count(), 6);
}

TEST(ModeloNFe, AssigningAListPropertyCopiesTheItems) {
    TNFe nfe;
    TNFrefCollection refs;
    for (int i = 0; i < 3; ++i)
        refs.New()->refNFe = QStringLiteral("chave-%1").arg(i);
    nfe.Ide.NFref = refs;
    // Changing and growing the original after the assignment would show up in the note if the list
    // had kept pointers to the same items; it must still hold three, starting with chave-0.
    refs[0].refNFe = QStringLiteral("mudada");
    refs.New();
    ASSERT_EQ(nfe.Ide.NFref.Count(), 3);
    EXPECT_EQ(nfe.Ide.NFref[0].refNFe, "chave-0");
    EXPECT_EQ(nfe.Ide.NFref[2].refNFe, "chave-2");
    EXPECT_NE(&nfe.Ide.NFref[1], &refs[1]);

    // The payment list carries the change along with its lines.
    TpagCollection pagamentos;
    pagamentos.vTroco = 5;
    pagamentos.New()->vPag = 20;
    // vTroco is a member of the collection, not of a line, so a copy that walked through the items
    // alone would lose the 5.
    nfe.pag = pagamentos;
    EXPECT_EQ(nfe.pag.vTroco, 5);
    ASSERT_EQ(nfe.pag.Count(), 1);
    EXPECT_NE(&nfe.pag[0], &pagamentos[0]);
    TpagCollection outra;
    outra.Assign(nfe.pag);
    EXPECT_TRUE(outra == nfe.pag);
    outra.vTroco = 0;
    EXPECT_FALSE(outra == nfe.pag);
}

// The code is read as a number, so 2, 02 and 018 find their entry and the text is rebuilt with two
// digits. Input that matches no entry comes back unchanged, including empty text, a negative
// number and one with a leading space.
TEST(ModeloNFe, CombDescricao) {
    const std::pair<const char*, const char*> casos[] = {
        {"02", "02 - GASOLINA"},
        {"2", "02 - GASOLINA"},
        {"1", "01 - ALCOOL"},
        {"018", "18 - GASOLINA/ELETRICO"},
        {"11", "11 - VIDE/CAMPO/OBSERVACAO"},
        {"99", "99"},
        {"0", "0"},
        {"X", "X"},
        {"", ""},
        {"-2", "-2"},
        {" 2", " 2"},
    };
    TveicProd veic;
    for (const auto& [tpComb, descricao] : casos) {
        veic.tpComb = QString::fromLatin1(tpComb);
        EXPECT_EQ(veic.CombDescricao(), QString::fromLatin1(descricao)) << tpComb;
    }
}

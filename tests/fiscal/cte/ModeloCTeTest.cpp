/*
 * Checks the CT-e document tree as a plain data model: its initial values, its owning lists, its
 * fixed-point money and the groups each kind of document uses. The first tests start from an empty
 * TCTe and build just the part they examine. The last one lets the Preencher functions fill whole
 * documents and reads the values back through the tree. Money is compared through ValorEscalado,
 * the amount times 10000 as an integer, so no tolerance is needed.
 */
#include "CTeExemplos.h"

#include "support/Mensagem.h"

#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cte;

TEST(ModeloCTe, NewDocumentStartsEmptyWithItsDefaults) {
    TCTe cte;
    EXPECT_EQ(cte.ide.tpAmb, taProducao);
    EXPECT_EQ(cte.ide.tpEmis, teNormal);
    EXPECT_EQ(cte.ide.tpCTe, tcNormal);
    EXPECT_EQ(cte.ide.modal, mdRodoviario);
    EXPECT_EQ(cte.ide.toma03.Toma, tmRemetente);
    EXPECT_EQ(cte.ide.indGlobalizado, tiNao); // not the enumeration's first value
    EXPECT_EQ(cte.infCTeNorm.infCteSub.indAlteraToma, tiNao);
    EXPECT_EQ(cte.infCteSub.indAlteraToma, tiNao);
    EXPECT_EQ(cte.Emit.CRT, crtNenhum);
    EXPECT_EQ(cte.infCTe.versao, 0.0);
    EXPECT_FALSE(cte.ide.dhEmi.isValid());
    EXPECT_EQ(cte.imp.ICMS.SituTrib, cst00);
    EXPECT_EQ(cte.imp.IBSCBS.gIBSCBS.gIBSMun.gDeson.vDeson, 0.0);
    EXPECT_EQ(cte.infCTeNorm.rodo.lota, ltNao);
    EXPECT_EQ(cte.infCTeNorm.ferrov.tpTraf, ttProprio);
    EXPECT_EQ(cte.infCTeNorm.ferrov.trafMut.respFat, tmOrigem);
    EXPECT_EQ(cte.infCTeNorm.infCteSub.tomaICMS.refNF.valor.ValorEscalado(), 0);
    EXPECT_TRUE(cte.infCTeNorm.refCTeCanc.isEmpty());
    EXPECT_EQ(cte.total.vTPrest.ValorEscalado(), 0);
    EXPECT_EQ(cte.procCTe.cStat, 0);
    EXPECT_TRUE(cte.signature.DigestValue.isEmpty());
    // A count is not negative, so a sum of zero proves that all these lists are empty; a failure
    // does not tell which one has items.
    const int vazias = cte.ide.infPercurso.Count() + cte.Compl.ObsCont.Count() + cte.Compl.ObsFisco.Count() +
                       cte.det.Count() + cte.autXML.Count() + cte.infCteComp10.Count() +
                       cte.infModal.rodo.occ.Count() + cte.infModal.rodo.valePed.Count() +
                       cte.infModal.rodo.veic.Count() + cte.infModal.rodo.lacRodo.Count() +
                       cte.infModal.rodo.moto.Count() + cte.infCTeNorm.cobr.dup.Count();
    EXPECT_EQ(vazias, 0);
}

TEST(ModeloCTe, ListItemsComeWithTheirOwnListsAndDefaults) {
    TCTe cte;
    // New appends an item and returns a pointer to it. The address check that follows shows that
    // the list gives access to that same object, so writing through the pointer changes the
    // document.
    TInfNFCollectionItem* nf = cte.infCTeNorm.infDoc.infNF.New();
    EXPECT_EQ(nf->modelo, moNF011AAvulsa);
    EXPECT_EQ(&cte.infCTeNorm.infDoc.infNF.Items(0), nf);
    TinfUnidTranspCollectionItem* unidade = nf->infUnidTransp.Add();
    EXPECT_EQ(unidade->infUnidCarga.Count() + unidade->lacUnidTransp.Count() + nf->infUnidCarga.Count(), 0);
    // Each New returns the item whose inner list the next call uses, so one line builds three
    // levels. Reading back by index from nf proves that the levels are really linked.
    unidade->infUnidCarga.New()->lacUnidCarga.New()->nLacre = QStringLiteral("L1");
    EXPECT_EQ(nf->infUnidTransp[0].infUnidCarga[0].lacUnidCarga[0].nLacre, QStringLiteral("L1"));

    TVeicCollectionItem* veic = cte.infCTeNorm.rodo.veic.New();
    EXPECT_EQ(veic->tpProp, tpProprio);
    EXPECT_EQ(veic->tpVeic, tvTracao);
    EXPECT_EQ(veic->tpRod, trNaoAplicavel);
    EXPECT_EQ(veic->tpCar, tcNaoAplicavel);
    // The vehicle and its owner each have a field called tpProp, of different enumerations, so
    // both defaults are checked.
    EXPECT_EQ(veic->Prop.tpProp, tpTACAgregado);

    TdetContCollectionItem* cont = cte.infCTeNorm.aquav.detCont.New();
    EXPECT_EQ(cont->Lacre.Count() + cont->infDoc.infNF.Count() + cont->infDoc.infNFe.Count(), 0);
    EXPECT_EQ(cte.infCTeNorm.infGTVe.New()->Comp.Count(), 0);

    // A simplified CT-e item takes NF-e items whose unit lists exist at once.
    TdetCollectionItem* item = cte.det.New();
    // The inner lists need no setup before use: an item just created can take children straight
    // away.
    item->infNFe.New()->infUnidTransp.New()->tpUnidTransp = utVagao;
    EXPECT_EQ(cte.det[0].infNFe[0].infUnidTransp[0].tpUnidTransp, utVagao);
    EXPECT_EQ(item->infdocAnt.New()->infNFeTranspParcial.Count(), 0);

    // Clearing a list frees its items with everything below them.
    cte.infCTeNorm.infDoc.infNF.Clear();
    // From here on nf, unidade and whatever was reached through them point to freed items, so only
    // the count may be looked at.
    EXPECT_EQ(cte.infCTeNorm.infDoc.infNF.Count(), 0);
}

TEST(ModeloCTe, PositionsOutsideAListRaiseNamingTheList) {
    TCTe cte;
    cte.ide.infPercurso.New()->UFPer = QStringLiteral("MG");
    // With one item the sole valid position is 0, so -1 and 1 are the nearest positions outside on
    // either side.
    for (int i : {-1, 1}) {
        const QString msg = qelt::test::MensagemDe([&] { (void)cte.ide.infPercurso.Items(i); });
        EXPECT_TRUE(msg.startsWith(QStringLiteral("TinfPercursoCollection: "))) << msg.toStdString();
    }
    // The index operator has to check its range just as Items does, here on a list that has no
    // items.
    EXPECT_THROW((void)cte.infCTeNorm.docAnt.emiDocAnt[0], EVizeException);
    const QString msg = qelt::test::MensagemDe([&] { (void)cte.det.Items(0); });
    EXPECT_TRUE(msg.contains(QStringLiteral("TdetCollection"))) << msg.toStdString();
    // SetItems replaces an existing position and does not append, so position 0 of an empty list
    // is refused too.
    EXPECT_THROW(cte.autXML.SetItems(0, std::make_unique<TautXMLCollectionItem>()), EVizeException);

    auto novo = std::make_unique<TinfPercursoCollectionItem>();
    novo->UFPer = QStringLiteral("RJ");
    // The list takes ownership of the new item and novo is left empty. The item with MG gives way
    // to the one with RJ at the same position.
    cte.ide.infPercurso.SetItems(0, std::move(novo));
    EXPECT_EQ(cte.ide.infPercurso[0].UFPer, QStringLiteral("RJ"));
}

TEST(ModeloCTe, MoneyKeepsExactlyFourPlaces) {
    TCTe cte;
    cte.vPrest.Comp.New()->vComp = 0.1;
    cte.vPrest.Comp.New()->vComp = 0.2;
    Currency soma;
    for (const auto& comp : cte.vPrest.Comp)
        soma += comp->vComp;
    // 0.1 is held as 1000 and 0.2 as 2000, so the sum is exactly 3000.
    EXPECT_EQ(soma.ValorEscalado(), 3000);
    // 3000 / 10000 gives the same double as the literal 0.3, whereas adding 0.1 and 0.2 as doubles
    // gives a slightly larger number.
    EXPECT_EQ(double(soma), 0.3);
    EXPECT_EQ((Currency(0.1) + Currency(0.2) - Currency(0.3)).ValorEscalado(), 0);
    // 1.23455 times 10000 is 12345.5, exactly halfway, and goes up to 12346. The binary double
    // nearest to a decimal can lie just below such a half, so scaling it directly could round the
    // other way.
    EXPECT_EQ(Currency(1.23455).ValorEscalado(), 12346); // rounded from the decimal form
    // The scaled value has thirteen digits, far more than 32 bits can hold.
    EXPECT_EQ(Currency(123456789.1234).ValorEscalado(), 1234567891234);
}

// A document of each kind filled whole: the kind follows from the model and the type, and
// each kind's own groups hold what was put in them.
TEST(ModeloCTe, EachKindBuiltWhole) {
    for (TpcteModal modal :
         {mdRodoviario, mdAereo, mdAquaviario, mdFerroviario, mdDutoviario, mdMultimodal}) {
        SCOPED_TRACE(int(modal));
        // A new document for each modal keeps the groups filled in one turn from satisfying the
        // checks of the next.
        TCTe cte;
        teste::PreencherCTe(cte, modal);
        EXPECT_EQ(cte.ide.modelo, 57);
        EXPECT_EQ(cte.ide.modal, modal);
        EXPECT_EQ(cte.vPrest.Comp.Count(), 2);
        Currency soma;
        for (const auto& c : cte.vPrest.Comp)
            soma += c->vComp;
        // The components must add up to the total of the service, compared as scaled integers so
        // that a difference of 0.0001 would show.
        EXPECT_EQ(soma.ValorEscalado(), cte.vPrest.vTPrest.ValorEscalado());
        const TInfCTeNorm& n = cte.infCTeNorm;
        EXPECT_EQ(n.infDoc.infNFe[0].infUnidTransp[0].infUnidCarga[0].tpUnidCarga, ucPallet);
        EXPECT_EQ(n.docAnt.emiDocAnt[0].idDocAnt[0].idDocAntPap[0].tpDoc, daDTA);
        // The checks above hold for all six modals; here only the group of the current modal is
        // read, because indexing a list the filler left empty would raise.
        switch (modal) {
        case mdRodoviario:
            EXPECT_EQ(n.rodo.veic[0].Prop.tpProp, tpTACIndependente);
            EXPECT_EQ(n.rodo.occ[0].emiOcc.CNPJ, QStringLiteral("11222333000181"));
            break;
        case mdAereo:
            EXPECT_EQ(TpInfManuToStr(n.aereo.natCarga.cinfManu[0].nInfManu), QStringLiteral("12"));
            EXPECT_EQ(n.aereo.peri[0].uniAP, umLitros);
            break;
        case mdAquaviario:
            EXPECT_EQ(n.aquav.detCont[0].infDoc.infNFe.Count(), 1);
            // 117500 stands for 11.75.
            EXPECT_EQ(n.aquav.vAFRMM.ValorEscalado(), 117500);
            break;
        case mdFerroviario:
            EXPECT_EQ(n.ferrov.trafMut.respFat, tmDestino);
            EXPECT_EQ(n.ferrov.ferroEnv[0].enderFerro.cMun, 3304557);
            break;
        case mdDutoviario:
            // 12345 stands for 1.2345, a tariff that uses all four places.
            EXPECT_EQ(n.duto.vTar.ValorEscalado(), 12345);
            break;
        case mdMultimodal:
            EXPECT_EQ(n.multimodal.indNegociavel, inNegociavel);
            EXPECT_EQ(n.infServVinc.infCTeMultimodal.Count(), 1);
            break;
        }
    }

    TCTe os;
    teste::PreencherCTeOS(os);
    EXPECT_EQ(os.ide.modelo, 67);
    EXPECT_EQ(os.ide.infPercurso[0].UFPer, QStringLiteral("MG"));
    EXPECT_EQ(os.infCTeNorm.infGTVe[0].Comp[0].tpComp, tcCustodia);
    EXPECT_EQ(os.infCTeNorm.rodoOS.infFretamento.tpFretamento, tfEventual);
    EXPECT_TRUE(os.rem.xNome.isEmpty()); // a CT-e OS has a taker, no parties

    TCTe gtve;
    teste::PreencherGTVe(gtve);
    // The GTV-e is recognised here by its type, while the CT-e and the CT-e OS above are told
    // apart by models 57 and 67.
    EXPECT_EQ(gtve.ide.tpCTe, tcGTVe);
    EXPECT_EQ(gtve.detGTV.infEspecie[0].tpEspecie, teNumerario);
    EXPECT_EQ(gtve.origem.xLgr, QStringLiteral("COFRE CENTRAL"));
    EXPECT_EQ(gtve.destino.xLgr, QStringLiteral("AGENCIA 1"));

    TCTe simp;
    teste::PreencherCTeSimp(simp);
    EXPECT_EQ(simp.ide.tpCTe, tcCTeSimp);
    EXPECT_EQ(simp.det[0].infdocAnt[0].infNFeTranspParcial.Count(), 1);
    EXPECT_EQ(simp.infModal.rodo.RNTRC, QStringLiteral("12345678"));
    EXPECT_TRUE(simp.infCTeNorm.rodo.RNTRC.isEmpty()); // its own road group, not the body's
    // Cargo and billing also exist twice in the tree, at the top level and inside infCTeNorm. The
    // simplified CT-e fills the top-level ones, and the paired checks fail if a value lands in the
    // other.
    EXPECT_EQ(simp.infCarga.infQ.Count(), 1);
    EXPECT_EQ(simp.infCTeNorm.infCarga.infQ.Count(), 0);
    EXPECT_EQ(simp.cobr.fat.nFat, QStringLiteral("F2"));
    EXPECT_TRUE(simp.infCTeNorm.cobr.fat.nFat.isEmpty());
}

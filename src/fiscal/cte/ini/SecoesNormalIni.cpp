/*
 * Moves the body of a normal CT-e, and the keys of a complementary one, between the TCTe model and
 * INI sections, in either direction as the visitor's Lendo() tells. VisitarNormal drives the rest
 * in order: cargo, documents, earlier documents, insurance, the transport modal, billing and
 * substitution. Nested lists become flat sections whose suffix chains the numbers of their owners,
 * so infUnidTransp001002 is the second transport unit of document 001. The modal in cte.ide and
 * the layout version steer what is visited, so both must be set before VisitarNormal runs.
 */
#include "fiscal/cte/ini/VisitaCTeIni.h"

namespace qelt::fiscal::cte::ini {

namespace {

// Serves two kinds of owner, and just the length of the suffix tells them apart:
// infUnidCarga001001 belongs directly to document 001, while infUnidCarga001002001 belongs to
// transport unit 002 of that document. The caller passes the owner's full suffix in dono.
void Cargas(const TVisitaCTeIni& v, TinfUnidCargaCollection& lista, const QString& dono) {
    v.Lista(S("infUnidCarga"), dono, 3, {S("idUnidCarga")}, lista,
            [&](TinfUnidCargaCollectionItem& u, const QString& n) {
                v.Secao(S("infUnidCarga") + n,
                        {CodigoCTeIni("tpUnidCarga", u.tpUnidCarga, StrToUnidCarga, UnidCargaToStr, "1"),
                         Txt("idUnidCarga", u.idUnidCarga), Real("qtdRat", u.qtdRat)});
                // Passing n on as the owner gives each seal the unit's suffix plus its own number,
                // so seals of different units keep separate sections.
                v.Lista(S("lacUnidCarga"), n, 3, {S("nLacre")}, u.lacUnidCarga,
                        [&](TLacreCollectionItem& l, const QString& s) {
                            v.Secao(S("lacUnidCarga") + s, {Txt("nLacre", l.nLacre)});
                        });
            });
}

// A list of entries that are numbered keys of one section (cInfManu001, ...).
template <class L, class F>
void ListaDeChaves(const TVisitaCTeIni& v, const QString& secao, const QString& base, L& lista, F campo) {
    // The function passed as campo ties a field to one list item but gives it a fixed key, which
    // both branches replace with the numbered one before the visit.
    if (v.Lendo()) {
        for (int i = 1; i <= nfe::LimiteListaIni(3); ++i) {
            const QString chave = base + TVisitaCTeIni::Numero(base, {}, i, 3);
            // The first number without a value ends the list: with cInfManu001 and cInfManu003
            // filled, the third is not reached. The test comes before lista.New(), so no blank
            // item is appended.
            if (!nfe::TemValorIni(v.Ini(), secao, chave)) break;
            TCampoIni c = campo(*lista.New());
            c.chave = chave;
            v.Secao(secao, {c});
        }
        return;
    }
    for (int i = 0; i < lista.Count(); ++i) {
        TCampoIni c = campo(lista[i]);
        // Items count from zero and keys from one, so lista[0] goes to 001, where the reading loop
        // starts.
        c.chave = base + TVisitaCTeIni::Numero(base, {}, i + 1, 3);
        v.Secao(secao, {c});
    }
}

// Issuers of earlier documents. An issuer's paper documents and electronic ones are each
// numbered on through all of its entries, so that none overwrites another.
void DocAnt(const TVisitaCTeIni& v, TEmiDocAntCollection& lista) {
    // Prefers the first name when its section exists. Otherwise the second is returned without a
    // check, and if that is absent too, the lookups that follow find no value and end the loop.
    auto alias = [&](const QString& nome, const QString& outro) {
        return v.Ini().SectionExists(nome) ? nome : outro;
    };
    auto camposPap = [](TIdDocAntPapCollectionItem& p) {
        return TCamposIni{CodigoCTeIni("tpDoc", p.tpDoc, StrToTpDocumentoAnterior, TpDocumentoAnteriorToStr),
                          Txt("serie", p.serie), Txt("subser", p.subser), Txt("nDoc", p.nDoc),
                          Dat("dEmi", p.dEmi, false)};
    };
    auto camposEle = [](TIdDocAntEleCollectionItem& e) {
        TCampoIni c = Txt("chCTe", e.chCTe);
        // Keeps chCTe and chave equal on reading. On writing, chCTe goes first and chave steps in
        // when it is empty, so an item filled through either member yields its key. The lambdas
        // hold a reference to the item, so the field must be used while the item lives.
        c.atribuir = [&e](const QString& t) { e.chCTe = e.chave = t; };
        c.texto = [&e] { return e.chCTe.isEmpty() ? e.chave : e.chCTe; };
        return TCamposIni{c};
    };
    if (!v.Lendo()) {
        for (int i = 0; i < lista.Count(); ++i) {
            TEmiDocAntCollectionItem& emi = lista[i];
            const QString n = TVisitaCTeIni::Numero(S("emiDocAnt"), {}, i + 1, 3);
            v.Secao(S("emiDocAnt") + n, {Txt("CNPJCPF", emi.CNPJCPF), Txt("IE", emi.IE), Txt("UF", emi.UF),
                                         Txt("xNome", emi.xNome)});
            // Declared outside the loop over the entries, so the numbers run on from one entry to
            // the next, and inside the issuer loop, so they restart with each issuer: the first
            // paper document of issuer 002 is idDocAntPap002001.
            int p = 0, e = 0;
            for (const auto& doc : emi.idDocAnt) {
                for (int k = 0; k < doc->idDocAntPap.Count(); ++k)
                    v.Secao(S("idDocAntPap") + TVisitaCTeIni::Numero(S("idDocAntPap"), n, ++p, 3),
                            camposPap(doc->idDocAntPap[k]));
                for (int k = 0; k < doc->idDocAntEle.Count(); ++k)
                    v.Secao(S("idDocAntEle") + TVisitaCTeIni::Numero(S("idDocAntEle"), n, ++e, 3),
                            camposEle(doc->idDocAntEle[k]));
            }
        }
        return;
    }
    for (int i = 1; i <= nfe::LimiteListaIni(3); ++i) {
        const QString n = TVisitaCTeIni::Numero(S("emiDocAnt"), {}, i, 3);
        const QString s = alias(S("emiDocAnt") + n, S("DocAnt") + n);
        // The name marks an issuer as present. A section without xNome ends the list, even when
        // its CNPJCPF is filled or later numbers exist.
        if (!nfe::TemValorIni(v.Ini(), s, S("xNome"))) break;
        TEmiDocAntCollectionItem& emi = *lista.New();
        v.Secao(s,
                {Txt("CNPJCPF", emi.CNPJCPF), Txt("IE", emi.IE), Txt("UF", emi.UF), Txt("xNome", emi.xNome)});
        // The name is resolved for each number separately, so idDocAntPap001001 may be followed by
        // idDocAnt001002 within one issuer.
        auto pap = [&](int p) {
            const QString np = n + TVisitaCTeIni::Numero(S("idDocAntPap"), {}, p, 3);
            return alias(S("idDocAntPap") + np, S("idDocAnt") + np);
        };
        // Looks at the first document before calling New, so an issuer with no paper documents
        // gets no entry for them.
        if (v.Ini().Valor(pap(1), S("nDoc"))) {
            TIdDocAntCollectionItem& doc = *emi.idDocAnt.New();
            for (int p = 1; p <= nfe::LimiteListaIni(3) && nfe::TemValorIni(v.Ini(), pap(p), S("nDoc")); ++p)
                v.Secao(pap(p), camposPap(*doc.idDocAntPap.New()));
        }
        // The electronic documents have no alternative section name, so the first one is looked up
        // directly and the shared list routine can do the numbering.
        if (v.Ini().Valor(S("idDocAntEle") + n + S("001"), S("chCTe"))) {
            TIdDocAntCollectionItem& doc = *emi.idDocAnt.New();
            v.Lista(S("idDocAntEle"), n, 3, {S("chCTe")}, doc.idDocAntEle,
                    [&](TIdDocAntEleCollectionItem& el, const QString& ne) {
                        v.Secao(S("idDocAntEle") + ne, camposEle(el));
                    });
        }
    }
}

// The flag versao3 chooses between two layouts: with it the section carries chCTeFerroOrigem,
// without it idTrem and the list of wagons. The ferroEnv list is visited in both. A refused
// section ferrov skips all of these lists.
void Ferrov(const TVisitaCTeIni& v, TFerrov& f, bool versao3, bool escrever) {
    if (!v.Guarda(S("ferrov"), S("tpTraf"), escrever)) return;
    const QString s = S("ferrov");
    v.Secao(s, {CodigoCTeIni("tpTraf", f.tpTraf, StrToTpTrafego, TpTrafegoToStr),
                Txt("fluxo", f.fluxo).Padrao(S("0")), Moe("vFrete", f.vFrete),
                CodigoCTeIni("respFat", f.trafMut.respFat, StrToTrafegoMutuo, TrafegoMutuoToStr),
                CodigoCTeIni("ferrEmi", f.trafMut.ferrEmi, StrToTrafegoMutuo, TrafegoMutuoToStr),
                Moe("vFreteTrafMut", f.trafMut.vFrete)});
    if (versao3) {
        v.Secao(s, {Txt("chCTeFerroOrigem", f.trafMut.chCTeFerroOrigem)});
    } else {
        v.Secao(s, {Txt("idTrem", f.idTrem).Padrao(S("0"))});
        v.Lista(S("detVag"), {}, 3, {S("nVag")}, f.detVag, [&](TDetVagCollectionItem& d, const QString& n) {
            v.Secao(S("detVag") + n, {nfe::InteiroEstritoIni(S("nVag"), d.nVag), Moe("cap", d.cap),
                                      Txt("tpVag", d.tpVag), Moe("pesoR", d.pesoR), Moe("pesoBC", d.pesoBC)});
        });
    }
    v.Lista(S("ferroEnv"), {}, 3, {S("CNPJ")}, f.ferroEnv, [&](TFerroEnvCollectionItem& e, const QString& n) {
        // The address is a nested object in the model but shares the section of its railway, so
        // its keys stand beside CNPJ and xNome.
        TEnderFerro& a = e.enderFerro;
        v.Secao(S("ferroEnv") + n,
                {Txt("CNPJ", e.CNPJ), Txt("cInt", e.cInt), Txt("IE", e.IE), Txt("xNome", e.xNome),
                 Txt("xLgr", a.xLgr), Txt("nro", a.nro), Txt("xCpl", a.xCpl), Txt("xBairro", a.xBairro),
                 Int("cMun", a.cMun), Txt("xMun", a.xMun), Int("CEP", a.CEP), Txt("UF", a.UF)});
    });
}

// Shared by the sections peri of the air modal and periCTe of the document, so a key added here
// appears in both.
TCamposIni Perigosos(TPeriCollectionItem& p) {
    return {Txt("nONU", p.nONU),
            Txt("xNomeAE", p.xNomeAE),
            Txt("xClaRisco", p.xClaRisco),
            Txt("grEmb", p.grEmb),
            Txt("qTotProd", p.qTotProd),
            Txt("qVolTipo", p.qVolTipo),
            Txt("pontoFulgor", p.pontoFulgor),
            Txt("qTotEmb", p.qTotEmb)};
}

} // namespace

// Visits the transport units of a document, then the cargo units tied to it directly. Doc can be
// any type with the collections infUnidTransp and infUnidCarga, and d is the document's suffix.
template <class Doc>
void VisitarUnidades(const TVisitaCTeIni& v, Doc& doc, const QString& d, bool testarExistente) {
    v.Lista(S("infUnidTransp"), d, 3, {S("idUnidTransp")}, doc.infUnidTransp,
            [&](TinfUnidTranspCollectionItem& u, const QString& t) {
                const QString s = S("infUnidTransp") + t;
                // Documents of different kinds can carry the same suffix: infNF001 and infNFe001
                // both lead to infUnidTransp001001. When asked to test, writing leaves the section
                // to whichever came first. Returning here also skips the seals and cargo units, so
                // one unit is not mixed from two documents.
                if (!v.Lendo() && testarExistente && v.Ini().SectionExists(s)) return;
                v.Secao(s,
                        {CodigoCTeIni("tpUnidTransp", u.tpUnidTransp, StrToUnidTransp, UnidTranspToStr, "1"),
                         Txt("idUnidTransp", u.idUnidTransp), Real("qtdRat", u.qtdRat)});
                v.Lista(S("lacUnidTransp"), t, 3, {S("nLacre")}, u.lacUnidTransp,
                        [&](TLacreCollectionItem& l, const QString& n) {
                            v.Secao(S("lacUnidTransp") + n, {Txt("nLacre", l.nLacre)});
                        });
                Cargas(v, u.infUnidCarga, t);
            });
    // The same test for the directly tied cargo units, made once on the first section, so the list
    // is written whole or not at all.
    if (!v.Lendo() && testarExistente && doc.infUnidCarga.Count() > 0 &&
        v.Ini().SectionExists(S("infUnidCarga") + d + S("001")))
        return;
    Cargas(v, doc.infUnidCarga, d);
}
// The template body is in this source file, so other source files can link against the version for
// NF-e items only because it is instantiated here.
template void VisitarUnidades(const TVisitaCTeIni&, TInfNFeCollectionItem&, const QString&, bool);

void VisitarCarga(const TVisitaCTeIni& v, TInfCarga& c) {
    v.Secao(S("infCarga"), {Moe("vCarga", c.vCarga), Txt("proPred", c.proPred), Txt("xOutCat", c.xOutCat),
                            Moe("vCargaAverb", c.vCargaAverb)});
    v.Lista(S("infQ"), {}, 3, {S("cUnid")}, c.infQ, [&](TInfQCollectionItem& q, const QString& n) {
        v.Secao(S("infQ") + n, {CodigoCTeIni("cUnid", q.cUnid, StrToUnidMed, UnidMedToStr),
                                Txt("tpMed", q.tpMed), Moe("qCarga", q.qCarga)});
    });
}

void VisitarRodo(const TVisitaCTeIni& v, TRodo& r, bool escrever) {
    const QString s = S("Rodo");
    // Writing section Rodo needs both the modal and a filled RNTRC. The lists below depend on the
    // modal alone, so occurrences, vehicles and drivers are still written when RNTRC is empty.
    if (v.Guarda(s, S("RNTRC"), escrever && !r.RNTRC.isEmpty()))
        v.Secao(s, {Txt("RNTRC", r.RNTRC), Dat("dPrev", r.dPrev, false),
                    CodigoCTeIni("lota", r.lota, StrToLotacao, LotacaoToStr, "0").SoNaoVazio(),
                    Txt("CIOT", r.CIOT)});
    // On reading, neither the modal nor the outcome for section Rodo stops the lists.
    if (!v.Lendo() && !escrever) return;
    v.Lista(S("Occ"), {}, 3, {S("nOcc")}, r.occ, [&](TOccCollectionItem& o, const QString& n) {
        TEmiOCC& e = o.emiOcc;
        v.Secao(S("Occ") + n,
                {Txt("serie", o.serie), Int("nOcc", o.nOcc), Dat("dEmi", o.dEmi, false), Txt("CNPJ", e.CNPJ),
                 Txt("cInt", e.cInt), Txt("IE", e.IE), Txt("UF", e.UF), Txt("fone", e.fone)});
    });
    v.Lista(S("valePed"), {}, 3, {S("CNPJForn")}, r.valePed,
            [&](TValePedCollectionItem& p, const QString& n) {
                v.Secao(S("valePed") + n, {Txt("CNPJForn", p.CNPJForn), Txt("nCompra", p.nCompra),
                                           Txt("CNPJPg", p.CNPJPg), Moe("vValePed", p.vValePed)});
            });
    v.Lista(S("veic"), {}, 3, {S("RENAVAM")}, r.veic, [&](TVeicCollectionItem& c, const QString& n) {
        const QString sv = S("veic") + n;
        v.Secao(sv, {Txt("cInt", c.cInt), Txt("RENAVAM", c.RENAVAM), Txt("placa", c.placa),
                     Int("tara", c.tara), Int("capKG", c.capKG), Int("capM3", c.capM3),
                     CodigoCTeIni("tpProp", c.tpProp, StrToTpPropriedade, TpPropriedadeToStr).SoNaoVazio(),
                     CodigoCTeIni("tpVeic", c.tpVeic, StrToTpVeiculo, TpVeiculoToStr).SoNaoVazio(),
                     CodigoCTeIni("tpRod", c.tpRod, StrToTpRod, TpRodToStr).SoNaoVazio(),
                     CodigoCTeIni("tpCar", c.tpCar, StrToTpCar, TpCarToStr).SoNaoVazio(), Txt("UF", c.UF)});
        // The owner's keys may stand in the vehicle's own section.
        const QString sp = !v.Lendo() || v.Ini().SectionExists(S("prop") + n) ? S("prop") + n : sv;
        TProp& p = c.Prop;
        // The owner's type and state have prefixed keys because veic001 already uses tpProp and UF
        // for the vehicle itself. On reading, a plain tpProp in the chosen section serves as the
        // fallback for ProptpProp.
        TCampoIni tp = CodigoCTeIni("ProptpProp", p.tpProp, StrToTpProp, TpPropToStr);
        if (v.Lendo()) tp.padrao = v.Ini().Valor(sp, S("tpProp")).value_or(QString());
        // The vehicle's UF is the default for PropUF, so the vehicle's section must be visited
        // first; otherwise c.UF would not have been read yet.
        v.Secao(sp, {Txt("CNPJ", p.CNPJCPF), Txt("RNTRC", p.RNTRC), Txt("xNome", p.xNome), Txt("IE", p.IE),
                     Txt("PropUF", p.UF).Padrao(c.UF), tp});
    });
    v.Lista(S("lacre"), {}, 3, {S("nLacre")}, r.lacRodo, [&](TLacreCollectionItem& l, const QString& n) {
        v.Secao(S("lacre") + n, {Txt("nLacre", l.nLacre)});
    });
    v.Lista(S("moto"), {}, 3, {S("xNome")}, r.moto, [&](TMotoCollectionItem& m, const QString& n) {
        v.Secao(S("moto") + n, {Txt("xNome", m.xNome), Txt("CPF", m.CPF)});
    });
}

void VisitarAereo(const TVisitaCTeIni& v, TAereo& a, bool escrever) {
    const QString s = S("aereo");
    // Unlike in the road modal, a refused main section ends the visit, so the handling codes and
    // dangerous goods are skipped with it.
    if (!v.Guarda(s, S("CL"), escrever)) return;
    v.Secao(s,
            {Int("nMinu", a.nMinu), Txt("nOCA", a.nOCA), Dat("dPrevAereo", a.dPrevAereo, false),
             Txt("xLAgEmi", a.xLAgEmi), Txt("IdT", a.IdT), Txt("CL", a.tarifa.CL), Txt("cTar", a.tarifa.cTar),
             Moe("vTar", a.tarifa.vTar), Txt("xDime", a.natCarga.xDime), Txt("cIMP", a.natCarga.cIMP)});
    // The handling codes have no sections of their own. They are the keys cInfManu001, cInfManu002
    // and so on inside section aereo.
    ListaDeChaves(v, s, S("cInfManu"), a.natCarga.cinfManu, [](TpInfManuCollectionItem& i) {
        return CodigoCTeIni("cInfManu", i.nInfManu, StrToTpInfManu, TpInfManuToStr);
    });
    v.Lista(S("peri"), {}, 3, {S("nONU")}, a.peri, [&](TPeriCollectionItem& p, const QString& n) {
        v.Secao(S("peri") + n, Perigosos(p));
        // The key qTotProd is tied to the same member in both sections. As infTotAP is visited
        // second, a value filled in infTotAP001 replaces the one from peri001.
        if (v.Existe(S("infTotAP") + n))
            v.Secao(S("infTotAP") + n,
                    {Txt("qTotProd", p.qTotProd), CodigoCTeIni("uniAP", p.uniAP, StrToUniMed, UniMedToStr)});
    });
}

void VisitarAquav(const TVisitaCTeIni& v, TAquav& a, bool escrever) {
    const QString s = S("aquav");
    // The ship's name decides for the whole modal: if the section is refused, the barges are not
    // visited either.
    if (!v.Guarda(s, S("xNavio"), escrever)) return;
    v.Secao(s, {Moe("vPrest", a.vPrest), Moe("vAFRMM", a.vAFRMM), Txt("nBooking", a.nBooking).Padrao(S("0")),
                Txt("nCtrl", a.nCtrl), Txt("xNavio", a.xNavio), Txt("nViag", a.nViag),
                CodigoCTeIni("direc", a.direc, StrToDirecao, DirecaoToStr), Txt("prtEmb", a.prtEmb),
                Txt("prtTrans", a.prtTrans), Txt("prtDest", a.prtDest),
                CodigoCTeIni("tpNav", a.tpNav, StrToTpNavegacao, TpNavegacaoToStr), Txt("irin", a.irin)});
    v.Lista(S("balsa"), {}, 3, {S("xBalsa")}, a.balsa, [&](TBalsaCollectionItem& b, const QString& n) {
        v.Secao(S("balsa") + n, {Txt("xBalsa", b.xBalsa)});
    });
}

void VisitarSeg(const TVisitaCTeIni& v, TSegCollection& lista) {
    v.Lista(S("seg"), {}, 3, {S("respSeg")}, lista, [&](TSegCollectionItem& s, const QString& i) {
        v.Secao(S("seg") + i,
                {CodigoCTeIni("respSeg", s.respSeg, StrToTpRspSeg, TpRspSegToStr), Txt("xSeg", s.xSeg),
                 Txt("nApol", s.nApol), Txt("nAver", s.nAver), Moe("vCarga", s.vCarga)});
    });
}

void VisitarCobr(const TVisitaCTeIni& v, TCobr& c) {
    v.Secao(S("cobr"), {Txt("nFat", c.fat.nFat), Moe("vOrig", c.fat.vOrig), Moe("vDesc", c.fat.vDesc),
                        Moe("vLiq", c.fat.vLiq)});
    v.Lista(S("dup"), {}, 3, {S("nDup")}, c.dup, [&](TDupCollectionItem& d, const QString& n) {
        v.Secao(S("dup") + n, {Txt("nDup", d.nDup), Dat("dVenc", d.dVenc, false), Moe("vDup", d.vDup)});
    });
}

void VisitarSubstituto(const TVisitaCTeIni& v, TInfCteSub& s, double versao) {
    // Writing needs a filled chCte. Without it the section tomaICMS is left out as well, even if
    // its references are filled.
    if (!v.Guarda(S("infCteSub"), S("chCte"), !s.chCte.isEmpty())) return;
    v.Secao(S("infCteSub"),
            {Txt("chCte", s.chCte).Escreve(S("chCTe")),
             CodigoCTeIni("indAlteraToma", s.indAlteraToma, StrToTIndicador, TIndicadorToStr, "0")});
    // The taxpayer reference exists up to layout 3.00.
    if (!v.Existe(S("tomaICMS"), versao < 4)) return;
    TRefNF& r = s.tomaICMS.refNF;
    // One key stands for two members: reading fills both copies of refCteAnu, and writing takes
    // the one in tomaNaoICMS when the outer one is empty.
    TCampoIni anulado = Txt("refCteAnu", s.refCteAnu);
    anulado.atribuir = [&s](const QString& t) { s.refCteAnu = s.tomaNaoICMS.refCteAnu = t; };
    anulado.texto = [&s] { return s.refCteAnu.isEmpty() ? s.tomaNaoICMS.refCteAnu : s.refCteAnu; };
    // The fields of the referenced paper invoice lie flat beside refNFe and refCte in this
    // section, though the model keeps them in refNF.
    v.Secao(S("tomaICMS"),
            {Txt("refNFe", s.tomaICMS.refNFe), Txt("CNPJ", r.CNPJCPF), Txt("mod", r.modelo),
             Int("serie", r.serie), Int("subserie", r.subserie), Int("nro", r.nro), Moe("valor", r.valor),
             Dat("dEmi", r.dEmi, true), Txt("refCte", s.tomaICMS.refCte), anulado});
}

void VisitarNormal(const TVisitaCTeIni& v, TCTe& cte) {
    TInfCTeNorm& n = cte.infCTeNorm;
    VisitarCarga(v, n.infCarga);
    // The order of the three lists matters on writing. Their units share section names, so those
    // of infNF001 go before those of infNFe001, and both before those of infOutros001.
    TInfDoc& d = n.infDoc;
    v.Lista(S("infNF"), {}, 3, {S("mod")}, d.infNF, [&](TInfNFCollectionItem& f, const QString& i) {
        TCampoIni mod = nfe::CodigoEstritoIni(S("mod"), f.modelo, StrToTpcteModeloNF, TpcteModeloNFToStr);
        mod.padrao = S("01");
        v.Secao(S("infNF") + i,
                {Txt("nRoma", f.nRoma), Txt("nPed", f.nPed), mod, Txt("serie", f.serie), Txt("nDoc", f.nDoc),
                 Dat("dEmi", f.dEmi, false), Moe("vBC", f.vBC), Moe("vICMS", f.vICMS), Moe("vBCST", f.vBCST),
                 Moe("vST", f.vST), Moe("vProd", f.vProd), Moe("vNF", f.vNF), Int("nCFOP", f.nCFOP),
                 Moe("nPeso", f.nPeso), Txt("PIN", f.PIN), Dat("dPrev", f.dPrev, false)});
        VisitarUnidades(v, f, i, true);
    });
    v.Lista(S("infNFe"), {}, 3, {S("chave")}, d.infNFe, [&](TInfNFeCollectionItem& f, const QString& i) {
        v.Secao(S("infNFe") + i, {Txt("chave", f.chave), Txt("PIN", f.PIN), Dat("dPrev", f.dPrev, false)});
        VisitarUnidades(v, f, i, true);
    });
    v.Lista(S("infOutros"), {}, 3, {S("tpDoc")}, d.infOutros,
            [&](TInfOutrosCollectionItem& o, const QString& i) {
                v.Secao(S("infOutros") + i,
                        {CodigoCTeIni("tpDoc", o.tpDoc, StrToTpDocumento, TpDocumentoToStr),
                         Txt("descOutros", o.descOutros), Txt("nDoc", o.nDoc), Dat("dEmi", o.dEmi, false),
                         Moe("vDocFisc", o.vDocFisc), Dat("dPrev", o.dPrev, false)});
                VisitarUnidades(v, o, i, true);
            });
    DocAnt(v, n.docAnt.emiDocAnt);
    // The insurance and the dangerous goods of the 2.00 layout; the air modal's own
    // dangerous goods take the sections peri.
    VisitarSeg(v, n.seg);
    v.Lista(S("periCTe"), {}, 3, {S("nONU")}, n.peri,
            [&](TPeriCollectionItem& p, const QString& i) { v.Secao(S("periCTe") + i, Perigosos(p)); });

    // Each modal routine receives its comparison as the write condition. The modes compared are
    // distinct, so at most one of the conditions is true.
    const TpcteModal modal = cte.ide.modal;
    VisitarRodo(v, n.rodo, modal == mdRodoviario);
    VisitarAereo(v, n.aereo, modal == mdAereo);
    VisitarAquav(v, n.aquav, modal == mdAquaviario);
    // The layout comes from the visitor's VersaoDF on reading and from the document's own version
    // on writing: 2.00 gives the wagon list, while 3.00 and 4.00 give chCTeFerroOrigem.
    Ferrov(v, n.ferrov, v.Lendo() ? v.VersaoDF != ve200 : cte.infCTe.versao >= 3, modal == mdFerroviario);
    if (v.Guarda(S("duto"), S("dIni"), modal == mdDutoviario))
        v.Secao(S("duto"),
                {Moe("vTar", n.duto.vTar), Dat("dIni", n.duto.dIni, false), Dat("dFim", n.duto.dFim, false)});
    TMultimodal& m = n.multimodal;
    if (v.Guarda(S("multimodal"), S("COTM"), modal == mdMultimodal))
        v.Secao(S("multimodal"),
                {Txt("COTM", m.COTM),
                 CodigoCTeIni("indNegociavel", m.indNegociavel, StrToIndNegociavel, IndNegociavelToStr),
                 Txt("xSeg", m.xSeg), Txt("CNPJ", m.CNPJ), Txt("nApol", m.nApol), Txt("nAver", m.nAver)});

    // From here on nothing depends on the modal, so new vehicles, billing and substitution are
    // visited for any of them.
    v.Lista(S("veicNovos"), {}, 3, {S("chassi")}, n.veicNovos,
            [&](TVeicNovosCollectionItem& c, const QString& i) {
                v.Secao(S("veicNovos") + i,
                        {Txt("chassi", c.chassi), Txt("cCor", c.cCor), Txt("xCor", c.xCor),
                         Txt("cMod", c.cMod), Moe("vUnit", c.vUnit), Moe("vFrete", c.vFrete)});
            });
    VisitarCobr(v, n.cobr);
    // Substitution compares the document's version with 4, so infCTe.versao must be set by now;
    // left at zero, it would count as an old layout.
    VisitarSubstituto(v, n.infCteSub, cte.infCTe.versao);
    if (v.Existe(S("infGlobalizado"))) v.Secao(S("infGlobalizado"), {Txt("xObs", n.infGlobalizado.xObs)});
    v.Lista(S("infCTeMultimodal"), {}, 3, {S("chCTeMultimodal")}, n.infServVinc.infCTeMultimodal,
            [&](TInfCTeMultimodalCollectionItem& c, const QString& i) {
                v.Secao(S("infCTeMultimodal") + i, {Txt("chCTeMultimodal", c.chCTeMultimodal)});
            });
}

// The complemented documents have two homes in the model, the single infCteComp and the list
// infCteComp10, and both are visited.
void VisitarComplemento(const TVisitaCTeIni& v, TCTe& cte) {
    TCampoIni chave = Txt("chave", cte.infCteComp.chave).Tambem(S("chCte")).Vence();
    v.Secao(S("infCteComp01"), {chave});
    // Numbers here have two digits, unlike the three used elsewhere, so the first item is again
    // infCteComp01. That section thus serves the single member as well as the first list item, and
    // either key name, chCte or chave, marks an entry.
    v.Lista(S("infCteComp"), {}, 2, {S("chCte"), S("chave")}, cte.infCteComp10,
            [&](TInfCteCompCollectionItem& c, const QString& i) {
                v.Secao(S("infCteComp") + i, {Txt("chCTe", c.chCTe).Tambem(S("chave"))});
            });
}

} // namespace qelt::fiscal::cte::ini

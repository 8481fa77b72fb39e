/*
 * Walks the INI sections of the simplified CT-e, the CT-e OS and the GTV-e, with one entry
 * function for each kind. The same code reads and writes: field lists tie INI keys to members of
 * the document, and the visitor v moves values one way or the other, with Lendo() asked where the
 * two directions differ. Groups common to several kinds go to the shared Visitar functions, the
 * rest to the local helpers. ide.tpCTe and infCTe.versao are used here but not set, so they must
 * be filled before the entry functions run.
 */
#include "fiscal/cte/ini/VisitaCTeIni.h"

namespace qelt::fiscal::cte::ini {

namespace {

// The number text of a det goes into its inner lists, and that of an infDocAnt into its
// infNFeTranspParcial list. Passing the wrong level's number would tie the children to another
// parent.
void Detalhes(const TVisitaCTeIni& v, TdetCollection& lista) {
    v.Lista(S("det"), {}, 3, {S("cMunIni")}, lista, [&](TdetCollectionItem& d, const QString& n) {
        v.Secao(S("det") + n,
                {Int("cMunIni", d.cMunIni), Txt("xMunIni", d.xMunIni), Int("cMunFim", d.cMunFim),
                 Txt("xMunFim", d.xMunFim), Moe("vPrest", d.vPrest), Moe("vRec", d.vRec)});
        v.Lista(S("Comp"), n, 3, {S("xNome")}, d.Comp, [&](TCompCollectionItem& c, const QString& i) {
            v.Secao(S("Comp") + i, {Txt("xNome", c.xNome), Moe("vComp", c.vComp)});
        });
        v.Lista(S("infNFe"), n, 3, {S("chave")}, d.infNFe, [&](TInfNFeCollectionItem& f, const QString& i) {
            v.Secao(S("infNFe") + i,
                    {Txt("chave", f.chave), Txt("PIN", f.PIN), Dat("dPrev", f.dPrev, false)});
            // With false, the writer does not check whether another document already took a unit's
            // section name.
            VisitarUnidades(v, f, i, false);
        });
        v.Lista(S("infDocAnt"), n, 3, {S("chCTe")}, d.infdocAnt,
                [&](TinfDocAntCollectionItem& a, const QString& i) {
                    v.Secao(S("infDocAnt") + i,
                            {Txt("chCTe", a.chCTe),
                             CodigoCTeIni("tpPrest", a.tpPrest, StrToTpPrest, TpPrestToStr, "1")});
                    v.Lista(S("infNFeTranspParcial"), i, 3, {S("chNFe")}, a.infNFeTranspParcial,
                            [&](TinfNFeTranspParcialCollectionItem& p, const QString& k) {
                                v.Secao(S("infNFeTranspParcial") + k, {Txt("chNFe", p.chNFe)});
                            });
                });
    });
}

// A reference holds a paper document or a BP-e key; its first filled key of nDoc and chBPe
// tells that the entry is there.
void DocumentosReferenciados(const TVisitaCTeIni& v, TinfDocRefCollection& lista) {
    auto campos = [](TinfDocRefCollectionItem& d) {
        return TCamposIni{Txt("chBPe", d.chBPe),       Txt("nDoc", d.nDoc),        Txt("serie", d.serie),
                          Txt("subserie", d.subserie), Dat("dEmi", d.dEmi, false), Moe("vDoc", d.vDoc)};
    };
    if (!v.Lendo()) {
        // Positions count from 0 and section numbers from 1, so lista[0] is written under number
        // 1.
        for (int i = 0; i < lista.Count(); ++i)
            v.Secao(S("infDocRef") + TVisitaCTeIni::Numero(S("infDocRef"), {}, i + 1, 3), campos(lista[i]));
        return;
    }
    // Reading stops at the first number where both keys are empty, so a gap ends the list: with 1,
    // 2 and 4 filled, 4 is not read. New() runs only after that test, so the end of the list adds
    // no blank entry.
    for (int i = 1; i <= nfe::LimiteListaIni(3); ++i) {
        const QString s = S("infDocRef") + TVisitaCTeIni::Numero(S("infDocRef"), {}, i, 3);
        if (!nfe::TemValorIni(v.Ini(), s, S("nDoc")) && !nfe::TemValorIni(v.Ini(), s, S("chBPe"))) break;
        v.Secao(s, campos(*lista.New()));
    }
}

void RodoOS(const TVisitaCTeIni& v, TRodoOS& r) {
    const QString s = S("RodoOS");
    const bool escrever = !r.TAF.isEmpty() || !r.NroRegEstadual.isEmpty();
    // One of the two keys is enough to go on. The return also skips the vehicle, its owner and
    // infFretamento, not just the RodoOS section.
    if (!v.Guarda(s, S("TAF"), escrever) && !v.Guarda(s, S("NroRegEstadual"), escrever)) return;
    v.Secao(s, {Txt("TAF", r.TAF), Txt("NroRegEstadual", r.NroRegEstadual)});
    TVeicOS& veic = r.veic;
    auto visitar = [&](const QString& n) {
        const QString sv = S("veic") + n;
        v.Secao(sv, {Txt("placa", veic.placa), Txt("RENAVAM", veic.RENAVAM), Txt("UF", veic.UF)});
        // The writer puts the owner in its own prop section. The reader also takes the owner's
        // keys from the vehicle's section when there is no prop section with the same number.
        const QString sp = !v.Lendo() || v.Ini().SectionExists(S("prop") + n) ? S("prop") + n : sv;
        TPropOS& p = veic.prop;
        TCampoIni uf = Txt("propUF", p.UF);
        TCampoIni tp = CodigoCTeIni("ProptpProp", p.tpProp, StrToTpProp, TpPropToStr);
        // The owner's state and type have two spellings: propUF falls back on UF, and ProptpProp
        // on tpProp. The fallbacks must be set before uf and tp go into the field list below.
        if (v.Lendo()) {
            uf.padrao = v.Ini().Valor(sp, S("UF")).value_or(QString());
            tp.padrao = v.Ini().Valor(sp, S("tpProp")).value_or(QString());
        }
        v.Secao(sp, {Txt("CNPJCPF", p.CNPJCPF), Txt("TAF", p.TAF), Txt("NroRegEstadual", p.NroRegEstadual),
                     Txt("xNome", p.xNome), Txt("IE", p.IE), uf, tp});
    };
    if (v.Lendo()) {
        // One vehicle: the last section read wins.
        nfe::LerListaIni(
            S("veic"), 3, [&](const QString& sv) { return nfe::TemValorIni(v.Ini(), sv, S("placa")); },
            [&](const QString&, int i) { visitar(TVisitaCTeIni::Numero(S("veic"), {}, i, 3)); });
    } else if (!veic.placa.isEmpty()) {
        // The single vehicle is written under a fixed number, and only when it has a plate, the
        // key by which the reader recognises a veic section.
        visitar(S("001"));
    }
    TinfFretamento& f = r.infFretamento;
    if (v.Existe(S("infFretamento")))
        v.Secao(S("infFretamento"),
                {CodigoCTeIni("tpFretamento", f.tpFretamento, StrToTpFretamento, TpFretamentoToStr, "1"),
                 Dat("dhViagem", f.dhViagem, true)});
}

// The fields refer to the members of e, so that the reader can fill them; e must outlive the
// returned list.
TCamposIni Local(TEnderEmit& e) {
    return {Txt("xLgr", e.xLgr),       Txt("nro", e.nro),   Txt("xCpl", e.xCpl),
            Txt("xBairro", e.xBairro), Int("cMun", e.cMun), Txt("xMun", e.xMun),
            Int("CEP", e.CEP),         Txt("UF", e.UF),     Txt("fone", e.fone)};
}

} // namespace

// Charges and carried documents hang on the det entries here, and the sums go to total. Billing
// and substitution data come from cte itself, while VisitarOS takes them from infCTeNorm.
void VisitarSimplificado(const TVisitaCTeIni& v, TCTe& cte) {
    VisitarCompl(v, cte.Compl);
    VisitarEmit(v, cte.Emit);
    VisitarToma(v, cte.toma);
    VisitarCarga(v, cte.infCarga);
    Detalhes(v, cte.det);
    VisitarRodo(v, cte.infModal.rodo, true);
    VisitarAereo(v, cte.infModal.aereo, true);
    VisitarAquav(v, cte.infModal.aquav, true);
    VisitarCobr(v, cte.cobr);
    VisitarSubstituto(v, cte.infCteSub, cte.infCTe.versao);
    VisitarImpostos(v, cte.imp);
    v.Secao(S("total"), {Moe("vTPrest", cte.total.vTPrest), Moe("vTRec", cte.total.vTRec)});
}

// Passengers' route, parties, price, taxes and refCTeCanc are visited for any tpCTe; what follows
// depends on it.
void VisitarOS(const TVisitaCTeIni& v, TCTe& cte) {
    v.Lista(S("infPercurso"), {}, 3, {S("UFPer")}, cte.ide.infPercurso,
            [&](TinfPercursoCollectionItem& p, const QString& n) {
                v.Secao(S("infPercurso") + n, {Txt("UFPer", p.UFPer)});
            });
    VisitarCompl(v, cte.Compl);
    VisitarEmit(v, cte.Emit);
    VisitarToma(v, cte.toma);
    // Its XML carries the components too.
    VisitarVPrest(v, cte.vPrest);
    VisitarImpostos(v, cte.imp);
    TInfCTeNorm& n = cte.infCTeNorm;
    v.Secao(S("infCTeNorm"), {Txt("refCTeCanc", n.refCTeCanc)});
    if (cte.ide.tpCTe == tcComplemento) {
        VisitarComplemento(v, cte);
        return;
    }
    // Only the normal and substitute kinds go on to the service, insurance, modal and billing
    // sections; a complement has already returned above.
    if (cte.ide.tpCTe != tcNormal && cte.ide.tpCTe != tcSubstituto) return;
    v.Secao(S("infServico"), {Txt("xDescServ", n.infServico.xDescServ), Moe("qCarga", n.infServico.qCarga)});
    DocumentosReferenciados(v, n.infDocRef);
    VisitarSeg(v, n.seg);
    RodoOS(v, n.rodoOS);
    v.Secao(S("infCteSub"), {Txt("chCte", n.infCteSub.chCte)});
    VisitarCobr(v, n.cobr);
    // The number text i of a GTV-e goes into its component list, which keeps the components with
    // their own GTV-e.
    v.Lista(S("infGTVe"), {}, 3, {S("chCTe")}, n.infGTVe, [&](TinfGTVeCollectionItem& g, const QString& i) {
        v.Secao(S("infGTVe") + i, {Txt("chCTe", g.chCTe)});
        v.Lista(S("infGTVeComp"), i, 3, {S("vComp")}, g.Comp,
                [&](TinfGTVeCompCollectionItem& c, const QString& k) {
                    v.Secao(S("infGTVeComp") + k,
                            {CodigoCTeIni("tpComp", c.tpComp, StrToTpCompGTVe, TpCompGTVeToStr, "0"),
                             Moe("vComp", c.vComp), Txt("xComp", c.xComp)});
                });
    });
}

// Origin and destination share one address field list through Local, so a key added there appears
// in both sections.
void VisitarGTVe(const TVisitaCTeIni& v, TCTe& cte) {
    VisitarToma4(v, cte.ide.toma4);
    VisitarCompl(v, cte.Compl);
    VisitarEmit(v, cte.Emit);
    // False selects the GTV-e form, which leaves out the places, the shipper and the receiver that
    // the CT-e form carries.
    VisitarRemDest(v, cte, false);
    v.Secao(S("origem"), Local(cte.origem));
    v.Secao(S("destino"), Local(cte.destino));
    TdetGTV& d = cte.detGTV;
    v.Secao(S("detGTV"), {Real("qCarga", d.qCarga)});
    v.Lista(S("infEspecie"), {}, 3, {S("vEspecie")}, d.infEspecie,
            [&](TinfEspecieCollectionItem& e, const QString& n) {
                v.Secao(S("infEspecie") + n,
                        {CodigoCTeIni("tpEspecie", e.tpEspecie, StrToEspecie, EspecieToStr, "0"),
                         Real("vEspecie", e.vEspecie),
                         CodigoCTeIni("tpNumerario", e.tpNumerario, StrToTpNumerario, TpNumerarioToStr, "0"),
                         Txt("xMoedaEstr", e.xMoedaEstr)});
            });
    v.Lista(S("infVeiculo"), {}, 3, {S("placa")}, d.infVeiculo,
            [&](TinfVeiculoCollectionItem& c, const QString& n) {
                v.Secao(S("infVeiculo") + n, {Txt("placa", c.placa), Txt("UF", c.UF), Txt("RNTRC", c.RNTRC)});
            });
}

} // namespace qelt::fiscal::cte::ini

// The bodies of the normal CT-e and the CT-e OS, infCTeNorm, and the cargo and the
// documents it carries with their transport and cargo units.
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/cte/xml/CTeW.h"
#include "fiscal/cte/xml/TextosCTeW.h"

namespace qelt::fiscal::cte {

using namespace escritacte;

// Writes the bodies of the normal and OS documents as a fixed run of calls, whose order is the
// order of the elements in the XML. Both bodies meet in EscreverInfCTeNorm, which picks its groups
// by model, layout version, service type and transport mode. Cargo and carried documents are then
// walked list by list, and the three document kinds hand their units to two shared writers that
// count field ids from a base number. Each group opened with Grupo must be closed by Fecha under
// the same name before its parent closes.
void TCTeW::EscreverCorpoNormal() {
    EscreverRem();
    EscreverExped();
    EscreverReceb();
    EscreverDest();
    EscreverVPrest();
    EscreverImp();
    EscreverInfCTeNorm();
    EscreverInfCteComp();
    if (VersaoDF != ve400) EscreverInfCteAnu();
}

// Starts with the taker where the normal body has its four parties; false selects CTe.toma, not
// ide.toma4. From EscreverVPrest on, the two bodies make the same calls, so a new common block has
// to be added to both.
void TCTeW::EscreverCorpoOS() {
    EscreverTomaParte(false);
    EscreverVPrest();
    EscreverImp();
    EscreverInfCTeNorm();
    EscreverInfCteComp();
    if (VersaoDF != ve400) EscreverInfCteAnu();
}

void TCTeW::EscreverInfCTeNorm() {
    const TIde& ide = CTe.ide;
    TInfCTeNorm& n = CTe.infCTeNorm;
    // Other kinds of document leave before the group is opened, so no empty infCTeNorm appears for
    // them.
    if (ide.tpCTe != tcNormal && ide.tpCTe != tcSubstituto) return;
    Grupo(S("infCTeNorm"), S("#252"));
    // Service, referenced documents and insurance replace cargo and infDoc for OS, but not when
    // V2() holds: there an OS document takes the cargo branch too.
    if (!V2() && OS()) {
        EscreverInfServico();
        EscreverInfDocRef();
        EscreverSeg();
    } else {
        EscreverInfCarga(n.infCarga);
        if (ide.tpServ != tsIntermediario && ide.tpServ != tsMultimodal) EscreverInfDoc();
        // EscreverDocAnt opens docAnt without looking at the list, so the empty case has to be
        // stopped here.
        if (n.docAnt.emiDocAnt.Count() > 0) EscreverDocAnt();
        if (V2()) EscreverSeg();
    }
    // A CTeNormal() document calls EscreverInfModal whatever its mode. An OS one does so just for
    // mdRodoviario, and not when the service is tsTranspValores.
    if (CTeNormal() || (OS() && ide.modal == mdRodoviario && ide.tpServ != tsTranspValores))
        EscreverInfModal();
    if (CTeNormal()) {
        if (V2()) EscreverPeri(n.peri);
        EscreverVeicNovos();
        EscreverCobr(n.cobr);
        EscreverInfCteSub(n.infCteSub);
        // EscreverInfGlobalizado does not test its text, hence the check for a blank xObs here.
        // EscreverInfServVinc needs none, as it returns by itself on an empty list.
        if (!V2() && !TrimControle(n.infGlobalizado.xObs).isEmpty()) EscreverInfGlobalizado();
        if (!V2()) EscreverInfServVinc();
    }
    if (OS()) {
        EscreverInfCteSub(n.infCteSub);
        // Written only when held: an empty optional key is no fault of the document.
        if (ide.tpServ == tsTranspValores && !SomenteDigitos(n.refCTeCanc).isEmpty())
            Chave(S("#"), S("refCTeCanc"), n.refCTeCanc, S("Chave do DFe"),
                  S("Chave de acesso das NF-e referenciadas"), tcEsp, 0);
        EscreverCobr(n.cobr);
        EscreverInfGTVe();
    }
    Fecha(S("infCTeNorm"));
}

// Takes the cargo as a parameter because the simplified CT-e keeps its cargo in CTe.infCarga,
// while the normal one keeps it in infCTeNorm.
void TCTeW::EscreverInfCarga(const TInfCarga& c) {
    Grupo(S("infCarga"), S("#253"));
    Campos({
        {"#254", "vCarga", tcDe2, 1, 15, 1, c.vCarga, "Valor total da mercadoria"},
        {"#255", "proPred", tcStr, 1, 60, 1, c.proPred, "Produto predominante"},
        {"#256", "xOutCat", tcStr, 1, 30, 0, c.xOutCat, "Outras características da carga"},
    });
    for (const auto& q : c.infQ) {
        Grupo(S("infQ"), S("#257"));
        Campos({
            {"#258", "cUnid", tcStr, 2, 2, 1, UnidMedToStr(q->cUnid), "Código da unidade de medida"},
            {"#259", "tpMed", tcStr, 1, 20, 1, q->tpMed, "Tipo da Medida"},
            {"#260", "qCarga", tcDe4, 1, 15, 1, q->qCarga, "Quantidade"},
        });
        Fecha(S("infQ"));
    }
    // The count is checked once the loop is over, so the check does not shorten the list: with 991
    // entries, all 991 infQ groups have been requested before Limite sees the number. The other
    // lists follow the same pattern.
    Limite(c.infQ.Count(), 990, S("#257"), S("infQ"), S("Informações de quantidades da Carga"));
    Campos({{"#250", "vCargaAverb", tcDe2, 1, 15, 0, c.vCargaAverb, "Valor total da mercadoria", !V2()}});
    Fecha(S("infCarga"));
}

void TCTeW::EscreverInfDoc() {
    Grupo(S("infDoc"), S("#261"));
    EscreverInfNF();
    EscreverInfNFe(CTe.infCTeNorm.infDoc.infNFe);
    EscreverInfOutros();
    Fecha(S("infDoc"));
}

void TCTeW::EscreverInfNF() {
    const TInfNFCollection& lista = CTe.infCTeNorm.infDoc.infNF;
    for (const auto& nf : lista) {
        Grupo(S("infNF"), S("#262"));
        Campos({
            {"#263", "nRoma", tcStr, 1, 20, 0, nf->nRoma, "Numero do Romaneio"},
            {"#264", "nPed", tcStr, 1, 20, 0, nf->nPed, "Numero do Pedido"},
            {"#265", "mod", tcStr, 2, 2, 1, ModeloNFToStr(nf->modelo), "Modelo do Documento Fiscal"},
            {"#266", "serie", tcStr, 1, 3, 1, nf->serie, "Série do Documento Fiscal"},
            {"#267", "nDoc", tcEsp, 1, 20, 1, SomenteDigitos(nf->nDoc), "Número da Nota Fiscal"},
            {"#268", "dEmi", tcDat, 10, 10, 1, nf->dEmi, "Data de emissão"},
            {"#269", "vBC", tcDe2, 1, 15, 1, nf->vBC, "Valor da BC do ICMS"},
            {"#270", "vICMS", tcDe2, 1, 15, 1, nf->vICMS, "Valor do ICMS"},
            {"#271", "vBCST", tcDe2, 1, 15, 1, nf->vBCST, "Valor da BC do ICMS ST"},
            {"#272", "vST", tcDe2, 1, 15, 1, nf->vST, "Valor do ICMS Substituição Tributária"},
            {"#273", "vProd", tcDe2, 1, 15, 1, nf->vProd, "Valor Total Bruto dos Produtos ou Serviços"},
            {"#274", "vNF", tcDe2, 1, 15, 1, nf->vNF, "Valor Total do DF-e"},
            {"#275", "nCFOP", tcInt, 4, 4, 1, nf->nCFOP, "CFOP"},
            {"#276", "nPeso", tcDe3, 1, 15, 0, nf->nPeso, "Peso"},
        });
        PIN(S("#277"), nf->PIN);
        Campos({{"#278", "dPrev", tcDat, 10, 10, 0, nf->dPrev, "Data prevista de entrega"}});
        // Base 279 covers ids 279 to 296, which is why infNFe can start at 297.
        EscreverUnidades(nf->infUnidTransp, nf->infUnidCarga, 279);
        Fecha(S("infNF"));
    }
    Limite(lista.Count(), 990, S("#262"), S("infNF"), S("Informações da Nota Fiscal"));
}

// Serves infDoc and also each det item of the simplified CT-e. The key is handled alike, but its
// tag is chNFe when Simp() holds and chave otherwise.
void TCTeW::EscreverInfNFe(const TInfNFeCollection& lista) {
    const QString tag = Simp() ? S("chNFe") : S("chave");
    const QString desc = S("Chave de acesso das NF-e referenciadas");
    for (const auto& nfe : lista) {
        Grupo(S("infNFe"), S("#297"));
        Chave(S("#298"), tag, nfe->chave, desc, desc);
        PIN(S("#299"), nfe->PIN);
        Campos({{"#300", "dPrev", tcDat, 10, 10, 0, nfe->dPrev, "Data prevista de entrega"}});
        EscreverUnidades(nfe->infUnidTransp, nfe->infUnidCarga, 301);
        Fecha(S("infNFe"));
    }
    Limite(lista.Count(), 990, S("#297"), S("infNFe"), S("Informações da Nota Fiscal Eletrônica"));
}

void TCTeW::EscreverInfOutros() {
    const TInfOutrosCollection& lista = CTe.infCTeNorm.infDoc.infOutros;
    for (const auto& o : lista) {
        Grupo(S("infOutros"), S("#319"));
        Campos({
            {"#320", "tpDoc", tcStr, 2, 2, 1, TpDocumentoToStr(o->tpDoc), "Tipo de documento originário"},
            {"#321", "descOutros", tcStr, 1, 100, 0, o->descOutros, "Descrição"},
            {"#322", "nDoc", tcStr, 1, 20, 0, o->nDoc, nullptr},
            {"#323", "dEmi", tcDat, 10, 10, 0, o->dEmi, "Data de emissão"},
            {"#324", "vDocFisc", tcDe2, 1, 15, 0, o->vDocFisc, "Valor do documento"},
            {"#325", "dPrev", tcDat, 10, 10, 0, o->dPrev, "Data prevista de entrega"},
        });
        EscreverUnidades(o->infUnidTransp, o->infUnidCarga, 326);
        Fecha(S("infOutros"));
    }
    Limite(lista.Count(), 990, S("#319"), S("infOutros"), S("informações dos demais documentos"));
}

// The ids are offsets from base, 18 in a row. With base 279 a transport unit is 279, its fields
// 280 and 281, its seals 282 and 283, its nested cargo units 284 to 289, its qtdRat 290, and the
// loose cargo units 291 to 296. A field added here shifts the ids after it for all three callers.
void TCTeW::EscreverUnidades(const TinfUnidTranspCollection& transp, const TinfUnidCargaCollection& carga,
                             int base) {
    // Cargo units that belong to the document itself come before the transport units; those held
    // by a transport unit are written inside it further down.
    EscreverUnidadesCarga(carga, base + 12);
    for (const auto& t : transp) {
        Grupo(S("infUnidTransp"), IdCampo(base));
        Campos({
            {IdCampo(base + 1), "tpUnidTransp", tcStr, 1, 1, 1, UnidTranspToStr(t->tpUnidTransp),
             "Tipo de Unidade de Transporte"},
            {IdCampo(base + 2), "idUnidTransp", tcStr, 1, 20, 1, t->idUnidTransp,
             "Identificação da Unidade de Transporte"},
        });
        for (const auto& l : t->lacUnidTransp) {
            Grupo(S("lacUnidTransp"), IdCampo(base + 3));
            Campos({{IdCampo(base + 4), "nLacre", tcStr, 1, 20, 1, l->nLacre, "Número dos Lacres"}});
            Fecha(S("lacUnidTransp"));
        }
        EscreverUnidadesCarga(t->infUnidCarga, base + 5);
        Campos({{IdCampo(base + 11), "qtdRat", TipoQtdRat(), 1, 5, 0, t->qtdRat, "Quantidade Rateada"}});
        Fecha(S("infUnidTransp"));
    }
}

// Uses six ids, base to base + 5, and the caller must leave that room: for base 284 the group is
// 284 and qtdRat 289.
void TCTeW::EscreverUnidadesCarga(const TinfUnidCargaCollection& carga, int base) {
    for (const auto& c : carga) {
        Grupo(S("infUnidCarga"), IdCampo(base));
        Campos({
            {IdCampo(base + 1), "tpUnidCarga", tcStr, 1, 1, 1, UnidCargaToStr(c->tpUnidCarga),
             "Tipo de Unidade de Carga"},
            {IdCampo(base + 2), "idUnidCarga", tcStr, 1, 20, 1, c->idUnidCarga,
             "Identificação da Unidade de Carga"},
        });
        for (const auto& l : c->lacUnidCarga) {
            Grupo(S("lacUnidCarga"), IdCampo(base + 3));
            Campos({{IdCampo(base + 4), "nLacre", tcStr, 1, 20, 1, l->nLacre, "Número dos Lacres"}});
            Fecha(S("lacUnidCarga"));
        }
        Campos({{IdCampo(base + 5), "qtdRat", TipoQtdRat(), 1, 5, 0, c->qtdRat, "Quantidade Rateada"}});
        Fecha(S("infUnidCarga"));
    }
}

} // namespace qelt::fiscal::cte

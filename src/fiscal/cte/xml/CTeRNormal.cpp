// The CT-e reader's normal body (infCTeNorm), complement and annulment groups.
#include "fiscal/cte/xml/CTeR.h"

#include "fiscal/core/documentos/DFeException.h"

namespace qelt::fiscal::cte {

// Each Abrir moves the field readers (Str, Dec, Esp, Dat) to the group it opens, so a group's own
// fields are taken before its children are opened. Without infCTeNorm the method returns at once
// and the model's normal body stays as it was.
void TCTeR::LerInfCTeNorm() {
    if (!Abrir(1, "infCTeNorm")) return;
    TInfCTeNorm& n = CTe.infCTeNorm;
    // The converters need this flag, but it is not tested here: an unknown code does not stop the
    // reading.
    bool ok = false;
    n.refCTeCanc = Str("refCTeCanc");
    if (Abrir(2, "infServico")) {
        n.infServico.xDescServ = Str("xDescServ");
        n.infServico.qCarga = Dec("qCarga");
    }
    // The list is emptied first, so reading into a model that is already filled does not append to
    // it. Abrir counts from 1, and the first index it cannot open ends the loop.
    n.infDocRef.Clear();
    for (int i = 1; Abrir(2, "infDocRef", i); ++i) {
        TinfDocRefCollectionItem& d = *n.infDocRef.New();
        d.nDoc = Esp("nDoc");
        d.serie = Str("serie");
        d.subserie = Str("subserie");
        d.dEmi = Dat("dEmi");
        d.vDoc = Dec("vDoc");
        d.chBPe = Str("chBPe");
    }
    if (Abrir(2, "infCarga")) LerInfCarga(2, n.infCarga);
    if (Abrir(2, "infDoc")) {
        LerInfNF(3);
        LerInfNFe(3, n.infDoc.infNFe);
        LerInfOutros(3);
    }
    LerDocAnt();
    n.seg.Clear();
    for (int i = 1; Abrir(2, "seg", i); ++i) {
        TSegCollectionItem& s = *n.seg.New();
        s.respSeg = StrToTpRspSeg(ok, Str("respSeg"));
        s.xSeg = Str("xSeg");
        s.nApol = Str("nApol");
        s.nAver = Str("nAver");
        s.vCarga = Dec("vCarga");
    }
    LerRodo(2, n.rodo);
    LerRodoOS(2);
    LerAereo(2, n.aereo);
    LerAquav(2, n.aquav);
    LerFerrov(2);
    LerDuto(2);
    LerMultimodal(2);
    LerPeri(2, n.peri);
    n.veicNovos.Clear();
    for (int i = 1; Abrir(2, "veicNovos", i); ++i) {
        TVeicNovosCollectionItem& v = *n.veicNovos.New();
        v.chassi = Str("chassi");
        v.cCor = Str("cCor");
        v.xCor = Str("xCor");
        v.cMod = Str("cMod");
        v.vUnit = Dec("vUnit");
        v.vFrete = Dec("vFrete");
    }
    if (Abrir(2, "cobr")) LerCobr(2, n.cobr);
    n.infGTVe.Clear();
    for (int i = 1; Abrir(2, "infGTVe", i); ++i) {
        TinfGTVeCollectionItem& g = *n.infGTVe.New();
        g.chCTe = Str("chCTe");
        // chCTe is already taken when the first Comp opens. c counts inside the current infGTVe
        // and starts again at 1 for the next one.
        for (int c = 1; Abrir(3, "Comp", c); ++c) {
            TinfGTVeCompCollectionItem& comp = *g.Comp.New();
            comp.tpComp = StrToTpCompGTVe(ok, Str("tpComp"));
            comp.vComp = Dec("vComp");
            comp.xComp = Str("xComp");
        }
    }
    if (Abrir(2, "infCteSub")) LerInfCteSub(2, n.infCteSub);
    if (Abrir(2, "infGlobalizado")) n.infGlobalizado.xObs = Str("xObs");
    if (Abrir(2, "infServVinc")) {
        n.infServVinc.infCTeMultimodal.Clear();
        for (int i = 1; Abrir(3, "infCTeMultimodal", i); ++i)
            n.infServVinc.infCTeMultimodal.New()->chCTeMultimodal = Str("chCTeMultimodal");
    }
}

// The group is open at level nivel.
void TCTeR::LerInfCarga(int nivel, TInfCarga& c) {
    c.vCarga = Dec("vCarga");
    c.vCargaAverb = Dec("vCargaAverb");
    c.proPred = Str("proPred");
    c.xOutCat = Str("xOutCat");
    c.infQ.Clear();
    for (int i = 1; Abrir(nivel + 1, "infQ", i); ++i) {
        // The unit is checked before New, so a bad code leaves no half-filled item in the list.
        // The items read before it stay there when the exception leaves.
        const int unidade = IntEstrito("cUnid");
        // Six units: any other number has no member to stand for it.
        if (unidade < uM3 || unidade > uMMBTU)
            throw EVizeException(
                QStringLiteral("\"%1\" não é uma unidade de medida válida").arg(Esp("cUnid")));
        TInfQCollectionItem& q = *c.infQ.New();
        // The number is cast straight to the enum, so the values of TUnidMed have to equal the
        // layout's codes and run without gaps from uM3 to uMMBTU.
        q.cUnid = TUnidMed(unidade);
        q.tpMed = Str("tpMed");
        q.qCarga = Dec("qCarga");
    }
}

// Expects infDoc open at nivel - 1. In each item LerUnidades comes last, because it opens deeper
// groups and the note's own fields could no longer be read after it.
void TCTeR::LerInfNF(int nivel) {
    TInfNFCollection& lista = CTe.infCTeNorm.infDoc.infNF;
    lista.Clear();
    bool ok = false;
    for (int i = 1; Abrir(nivel, "infNF", i); ++i) {
        TInfNFCollectionItem& d = *lista.New();
        d.nRoma = Str("nRoma");
        d.nPed = Str("nPed");
        d.modelo = StrToModeloNF(ok, Str("mod"));
        d.serie = Str("serie");
        d.nDoc = Esp("nDoc");
        d.dEmi = Dat("dEmi");
        d.vBC = Dec("vBC");
        d.vICMS = Dec("vICMS");
        d.vBCST = Dec("vBCST");
        d.vST = Dec("vST");
        d.vProd = Dec("vProd");
        d.vNF = Dec("vNF");
        d.nCFOP = Int("nCFOP");
        d.nPeso = Dec("nPeso");
        d.PIN = Str("PIN");
        d.dPrev = Dat("dPrev");
        LerUnidades(nivel, d);
    }
}

// The level and the list are arguments because two bodies share this method: infDoc passes level
// 3, and LerDet passes level 2 with the list of its det.
void TCTeR::LerInfNFe(int nivel, TInfNFeCollection& lista) {
    lista.Clear();
    for (int i = 1; Abrir(nivel, "infNFe", i); ++i) {
        TInfNFeCollectionItem& d = *lista.New();
        d.chave = Str("chave");
        // The content decides the tag here, not the layout version: chNFe is tried only when chave
        // gave nothing. With neither present the item stays in the list with an empty key.
        if (d.chave.isEmpty()) d.chave = Str("chNFe");
        d.PIN = Str("PIN");
        d.dPrev = Dat("dPrev");
        LerUnidades(nivel, d);
    }
}

void TCTeR::LerInfOutros(int nivel) {
    TInfOutrosCollection& lista = CTe.infCTeNorm.infDoc.infOutros;
    lista.Clear();
    bool ok = false;
    for (int i = 1; Abrir(nivel, "infOutros", i); ++i) {
        TInfOutrosCollectionItem& d = *lista.New();
        d.tpDoc = StrToTpDocumento(ok, Str("tpDoc"));
        d.descOutros = Str("descOutros");
        d.nDoc = Str("nDoc");
        d.dEmi = Dat("dEmi");
        d.vDocFisc = Dec("vDocFisc");
        d.dPrev = Dat("dPrev");
        LerUnidades(nivel, d);
    }
}

// The document is open at level nivel; its fields are read before this.
template <typename Item> void TCTeR::LerUnidades(int nivel, Item& doc) {
    bool ok = false;
    doc.infUnidTransp.Clear();
    bool temTransp = false;
    for (int i = 1; Abrir(nivel + 1, "infUnidTransp", i); ++i) {
        temTransp = true;
        TinfUnidTranspCollectionItem& t = *doc.infUnidTransp.New();
        const QString texto = Leitor.Grupo;
        t.tpUnidTransp = StrToUnidTransp(ok, Str("tpUnidTransp"));
        t.idUnidTransp = Str("idUnidTransp");
        // The cargo units, each with its own qtdRat, come before the unit's qtdRat.
        const qsizetype fimCarga = texto.lastIndexOf(QLatin1String("</infUnidCarga>"));
        const qsizetype abre = texto.lastIndexOf(QLatin1String("<qtdRat>"));
        const qsizetype fecha = texto.lastIndexOf(QLatin1String("</qtdRat>"));
        // Only a closing tag after the last cargo unit is the transport unit's own. With
        // </infUnidCarga> at 200 and the last </qtdRat> at 180 the result is 0. With <qtdRat> at
        // 220 and </qtdRat> at 232, mid(228, 4) takes a text such as "5.00"; 8 is the length of
        // the opening tag. Without cargo units fimCarga is -1 and does not exclude a closing tag.
        t.qtdRat = fecha > fimCarga && abre >= 0 && fecha > abre
                       ? LerDecimalTolerante(texto.mid(abre + 8, fecha - abre - 8), 0)
                       : 0.0;
        t.lacUnidTransp.Clear();
        for (int l = 1; Abrir(nivel + 2, "lacUnidTransp", l); ++l)
            t.lacUnidTransp.New()->nLacre = Str("nLacre");
        // Seals and cargo units take turns at nivel + 2. The transport unit stays open at nivel +
        // 1, so both are looked up inside it.
        LerUnidadesCarga(nivel + 2, t.infUnidCarga);
    }
    // Cargo units hang either from the transport units or directly from the document. Abrir also
    // finds nested groups, so without this test the units already stored under a transport unit
    // would be listed again as the document's own.
    if (!temTransp) LerUnidadesCarga(nivel + 1, doc.infUnidCarga);
}

// For a document at level 3 this is called with 5 for the cargo units of a transport unit and with
// 4 for those directly under the document. The seals go one level deeper.
void TCTeR::LerUnidadesCarga(int nivel, TinfUnidCargaCollection& lista) {
    bool ok = false;
    lista.Clear();
    for (int i = 1; Abrir(nivel, "infUnidCarga", i); ++i) {
        TinfUnidCargaCollectionItem& c = *lista.New();
        c.tpUnidCarga = StrToUnidCarga(ok, Str("tpUnidCarga"));
        c.idUnidCarga = Str("idUnidCarga");
        c.qtdRat = Dec("qtdRat");
        for (int l = 1; Abrir(nivel + 1, "lacUnidCarga", l); ++l)
            c.lacUnidCarga.New()->nLacre = Str("nLacre");
    }
}

// Walks down docAnt at level 2, emiDocAnt at 3, idDocAnt at 4 and the paper or electronic
// documents at 5. Without docAnt the stored list is not touched.
void TCTeR::LerDocAnt() {
    if (!Abrir(2, "docAnt")) return;
    TEmiDocAntCollection& lista = CTe.infCTeNorm.docAnt.emiDocAnt;
    lista.Clear();
    bool ok = false;
    for (int i = 1; Abrir(3, "emiDocAnt", i); ++i) {
        TEmiDocAntCollectionItem& e = *lista.New();
        e.CNPJCPF = CNPJCPF();
        e.IE = Str("IE");
        e.UF = Str("UF");
        e.xNome = Str("xNome");
        for (int j = 1; Abrir(4, "idDocAnt", j); ++j) {
            TIdDocAntCollectionItem& id = *e.idDocAnt.New();
            for (int k = 1; Abrir(5, "idDocAntPap", k); ++k) {
                TIdDocAntPapCollectionItem& p = *id.idDocAntPap.New();
                p.tpDoc = StrToTpDocumentoAnterior(ok, Str("tpDoc"));
                p.serie = Str("serie");
                p.subser = Str("subser");
                p.nDoc = Str("nDoc");
                p.dEmi = Dat("dEmi");
            }
            // Shares level 5 with the paper documents. Opening those left idDocAnt in place at
            // level 4, so this count starts at 1 inside the same idDocAnt.
            for (int k = 1; Abrir(5, "idDocAntEle", k); ++k) {
                TIdDocAntEleCollectionItem& el = *id.idDocAntEle.New();
                // Layout 2.00 names the key chave and the later ones chCTe. Each has its own
                // member, and the other one stays as New left it.
                if (V2())
                    el.chave = Str("chave");
                else
                    el.chCTe = Str("chCTe");
            }
        }
    }
}

// Every peri anywhere inside the group kept at level nivel - 1.
void TCTeR::LerPeri(int nivel, TPeriCollection& lista) {
    lista.Clear();
    bool ok = false;
    for (int i = 1; Abrir(nivel, "peri", i); ++i) {
        TPeriCollectionItem& p = *lista.New();
        p.nONU = Str("nONU");
        p.xNomeAE = Str("xNomeAE");
        p.xClaRisco = Str("xClaRisco");
        p.grEmb = Str("grEmb");
        p.qTotProd = Str("qTotProd");
        p.qVolTipo = Str("qVolTipo");
        p.pontoFulgor = Str("pontoFulgor");
        p.qTotEmb = Str("qTotEmb");
        p.uniAP = StrToUniMed(ok, Str("uniAP"));
    }
}

void TCTeR::LerCobr(int nivel, TCobr& c) {
    // The invoice fields are found without opening a group for them, since the readers search the
    // whole text of the open cobr. They have to come before the dup loop, which moves the readers
    // to each dup.
    c.fat.nFat = Str("nFat");
    c.fat.vOrig = Dec("vOrig");
    c.fat.vDesc = Dec("vDesc");
    c.fat.vLiq = Dec("vLiq");
    c.dup.Clear();
    for (int i = 1; Abrir(nivel + 1, "dup", i); ++i) {
        TDupCollectionItem& d = *c.dup.New();
        d.nDup = Str("nDup");
        d.dVenc = Dat("dVenc");
        d.vDup = Dec("vDup");
    }
}

void TCTeR::LerInfCteSub(int nivel, TInfCteSub& s) {
    bool ok = false;
    s.chCte = Str("chCte");
    // For layout 2.00 the tag is taken only from tomaNaoICMS below. Read here, that nested value
    // would also land in the group's own member.
    if (!V2()) s.refCteAnu = Str("refCteAnu");
    // An absent tag keeps the model's value instead of converting an empty text.
    if (!Str("indAlteraToma").isEmpty()) s.indAlteraToma = StrToTIndicador(ok, Str("indAlteraToma"));
    if (Abrir(nivel + 1, "tomaICMS")) {
        s.tomaICMS.refNFe = Str("refNFe");
        s.tomaICMS.refCte = Str("refCte");
        // refNFe and refCte are read before this, while tomaICMS is still the current group.
        if (Abrir(nivel + 2, "refNF")) {
            TRefNF& r = s.tomaICMS.refNF;
            r.CNPJCPF = CNPJCPF();
            r.modelo = Str("mod");
            r.serie = Int("serie");
            r.subserie = Int("subserie");
            r.nro = Int("nro");
            r.valor = Dec("valor");
            r.dEmi = Dat("dEmi");
        }
    }
    if (Abrir(nivel + 1, "tomaNaoICMS")) s.tomaNaoICMS.refCteAnu = Str("refCteAnu");
}

// Layout 4.00 allows several complemented documents and fills the list infCteComp10; the earlier
// layouts carry one and fill infCteComp. A run fills one of the two and leaves the other alone.
void TCTeR::LerInfCteComp() {
    if (VersaoDF == ve400) {
        CTe.infCteComp10.Clear();
        for (int i = 1; Abrir(1, "infCteComp", i); ++i)
            CTe.infCteComp10.New()->chCTe = Str("chCTe");
        return;
    }
    if (!Abrir(1, "infCteComp")) return;
    CTe.infCteComp.chave = Str(VersaoDF == ve300 ? "chCTe" : "chave");
}

void TCTeR::LerInfCteAnu() {
    if (!Abrir(1, "infCteAnu")) return;
    // The tag is spelled chCte, as EscreverInfCteAnu writes it, while the model's member is chCTe.
    CTe.infCteAnu.chCTe = Str("chCte");
    CTe.infCteAnu.dEmi = Dat("dEmi");
}

} // namespace qelt::fiscal::cte

// The CT-e reader's groups of the GTV-e and of the simplified CT-e.
#include "fiscal/cte/xml/CTeR.h"

namespace qelt::fiscal::cte {

// The GTV-e addresses carry the issuer's form, phone included: a round trip keeps it.
void TCTeR::LerEnderecoGTVe(const char* tag, TEnderEmit& e) {
    // The caller names the tag, so one method serves several addresses. When the group is absent,
    // e keeps its content.
    if (Abrir(1, tag)) LerEnderEmit(e);
}

void TCTeR::LerDetGTV() {
    if (!Abrir(1, "detGTV")) return;
    TdetGTV& d = CTe.detGTV;
    bool ok = false;
    // Read before the lists, while detGTV is still the current group.
    d.qCarga = Dec("qCarga");
    d.infEspecie.Clear();
    for (int i = 1; Abrir(2, "infEspecie", i); ++i) {
        TinfEspecieCollectionItem& e = *d.infEspecie.New();
        e.tpEspecie = StrToEspecie(ok, Str("tpEspecie"));
        e.vEspecie = Dec("vEspecie");
        e.tpNumerario = StrToTpNumerario(ok, Str("tpNumerario"));
        e.xMoedaEstr = Str("xMoedaEstr");
    }
    d.infVeiculo.Clear();
    for (int i = 1; Abrir(2, "infVeiculo", i); ++i) {
        TinfVeiculoCollectionItem& v = *d.infVeiculo.New();
        v.placa = Str("placa");
        v.UF = Str("UF");
        v.RNTRC = Str("RNTRC");
    }
}

// Reads each det with its own fields first and its children after. LerComp and LerInfNFe get level
// 2 because det is open at level 1, and their lists belong to this det alone.
void TCTeR::LerDet() {
    CTe.det.Clear();
    bool ok = false;
    for (int i = 1; Abrir(1, "det", i); ++i) {
        TdetCollectionItem& d = *CTe.det.New();
        d.cMunIni = Int("cMunIni");
        d.cMunFim = Int("cMunFim");
        d.xMunIni = Str("xMunIni");
        d.xMunFim = Str("xMunFim");
        d.vPrest = Dec("vPrest");
        d.vRec = Dec("vRec");
        LerComp(2, d.Comp);
        LerInfNFe(2, d.infNFe);
        for (int j = 1; Abrir(2, "infDocAnt", j); ++j) {
            TinfDocAntCollectionItem& a = *d.infdocAnt.New();
            a.chCTe = Str("chCTe");
            a.tpPrest = StrToTpPrest(ok, Str("tpPrest"));
            // Opened one level below infDocAnt, so that group stays in place and k starts again at
            // 1 for the next one.
            for (int k = 1; Abrir(3, "infNFeTranspParcial", k); ++k)
                a.infNFeTranspParcial.New()->chNFe = Str("chNFe");
        }
    }
}

// infModal is opened at level 1, so the modal readers get the same level 2 that LerInfCTeNorm
// gives them. Here they fill CTe.infModal instead of infCTeNorm.
void TCTeR::LerInfModalSimp() {
    if (!Abrir(1, "infModal")) return;
    LerRodo(2, CTe.infModal.rodo);
    LerAereo(2, CTe.infModal.aereo);
    LerAquav(2, CTe.infModal.aquav);
}

void TCTeR::LerTotal() {
    // A document without the group leaves both totals as they were.
    if (!Abrir(1, "total")) return;
    CTe.total.vTPrest = Dec("vTPrest");
    CTe.total.vTRec = Dec("vTRec");
}

} // namespace qelt::fiscal::cte

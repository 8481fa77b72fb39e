// Reads back the consumption-tax reform groups the writer puts in an item and in the totals,
// through the groups' tables; the code reads only what stands at another level than its row.
#include "fiscal/nfe/campos/CamposNFe.h"
#include "fiscal/nfe/xml/NFeR.h"

namespace qelt::fiscal::nfe {

namespace {

const QString Q(const char* texto) {
    return QString::fromLatin1(texto);
}

template <class G>
void LerCampoReforma(const TLeituraCamposNFe& leitura, const TTabelaNFe<G>& tabela, QStringView tag, G& g) {
    LerCampo(leitura, CampoNFe(tabela, tag), g);
}

} // namespace

void TNFeR::LerReforma(TImposto& imp) {
    TIBSCBSSel& r = imp.IBSCBSSel;
    if (Extrair(3, Q("IS"))) {
        LerCampos(Campos, CamposSeletivo(), r.seletivo);
        // Both tables read the whole IS group, so the gImpSel fields are found without extracting
        // a group of their own.
        LerCampos(Campos, CamposImpSel(), r.seletivo.gImpSel);
    }
    if (!Extrair(3, Q("IBSCBS"))) return;
    LerCampos(Campos, CamposIBSCBSSel(), r);
    TgIBSCBS& g = r.gIBSCBS;
    if (Extrair(4, Q("gIBSCBS"))) {
        LerCampos(Campos, CamposIBSCBS(), g);
        LerTributoIBSCBS(Q("gIBSUF"), CamposIBSUF(), g.gIBSUF);
        LerTributoIBSCBS(Q("gIBSMun"), CamposIBSMun(), g.gIBSMun);
        LerTributoIBSCBS(Q("gCBS"), CamposCBS(), g.gCBS);
        if (Extrair(5, Q("gTribRegular"))) LerCampos(Campos, CamposTribRegular(), g.gTribRegular);
        if (Extrair(5, Q("gTribCompraGov"))) LerCampos(Campos, CamposTribCompraGov(), g.gTribCompraGov);
    }
    // Makes IBSCBS the current group again, as gIBSCBS and its parts were extracted below it.
    Voltar(3);
    // every tag is unique in the group, so it is read flat
    if (Extrair(4, Q("gIBSCBSMono"))) LerCampos(Campos, CamposMono(), r.gIBSCBSMono);
    Voltar(3);
    if (Extrair(4, Q("gCredPresOper"))) {
        // gCredPresOper stands beside gIBSCBS in the text, yet its fields belong to the same g in
        // the model.
        LerCampos(Campos, CamposCredPresOper(), g);
        TgIBSCBSCredPres codigo;
        // The code is written once for both credits. It is read into a scratch object while
        // gCredPresOper is current, since LerCredPres moves on to the sub-group.
        LerCampoReforma(Campos, CamposCredPres(), u"cCredPres", codigo);
        LerCredPres(4, Q("gIBSCredPres"), g.gIBSCredPres, codigo.cCredPres);
        LerCredPres(4, Q("gCBSCredPres"), g.gCBS.gCBSCredPres, codigo.cCredPres);
    }
}

// One part of IBS or CBS inside gIBSCBS, with its deferral, refund and reduction.
template <class G> void TNFeR::LerTributoIBSCBS(const QString& tag, const TTabelaNFe<G>& tabela, G& g) {
    if (!Extrair(5, tag)) return;
    LerCampos(Campos, tabela, g);
    if (Extrair(6, Q("gDif"))) LerCampos(Campos, CamposDif(), g.gDif);
    if (Extrair(6, Q("gDevTrib"))) LerCampos(Campos, CamposDevTrib(), g.gDevTrib);
    if (Extrair(6, Q("gRed"))) LerCampos(Campos, CamposRed(), g.gRed);
    Voltar(5);
}

// nivel is the level of the group that holds tag: called with 4, it looks for tag at level 5 and
// makes level 4 current again, found or not.
void TNFeR::LerCredPres(int nivel, const QString& tag, TgIBSCBSCredPres& c, int cCredPres) {
    if (Extrair(nivel + 1, tag)) {
        LerCampos(Campos, CamposCredPres(), c);
        // Set after the table reading, whose own cCredPres row could otherwise overwrite the
        // shared code.
        c.cCredPres = cCredPres;
    }
    Voltar(nivel);
}

void TNFeR::LerTotaisReforma() {
    TIBSCBSSelTot& t = NFe.IBSCBSSelTot;
    if (Extrair(2, Q("ISTot"))) LerCampos(Campos, CamposSelTot(), t.gSel);
    // vNFTot stands directly in total, so level 1 has to be current again, whether or not ISTot
    // was found.
    Voltar(1);
    LerCampoReforma(Campos, CamposIBSCBSSelTot(), u"vNFTot", t);
    if (!Extrair(2, Q("IBSCBSTot"))) return;
    LerCampoReforma(Campos, CamposIBSCBSSelTot(), u"vBCIBSCBS", t);
    if (Extrair(3, Q("gIBS"))) {
        LerCampos(Campos, CamposIBSTot(), t.gIBS);
        // vIBS is kept in gIBSMunTot but stands in gIBS itself, so it is read before gIBSUF or
        // gIBSMun becomes current.
        LerCampoReforma(Campos, CamposIBSMunTot(), u"vIBS", t.gIBS.gIBSMunTot);
        if (Extrair(4, Q("gIBSUF"))) LerCampos(Campos, CamposIBSUFTot(), t.gIBS.gIBSUFTot);
        Voltar(3);
        if (Extrair(4, Q("gIBSMun"))) LerCampos(Campos, CamposIBSMunTot(), t.gIBS.gIBSMunTot);
    }
    Voltar(2);
    if (Extrair(3, Q("gCBS"))) LerCampos(Campos, CamposCBSTot(), t.gCBS);
    Voltar(2);
    if (Extrair(3, Q("gMono"))) LerCampos(Campos, CamposMonoTot(), t.gMono);
}

} // namespace qelt::fiscal::nfe

// The consumption-tax reform groups: the item's selective tax (IS) and IBS/CBS, and their
// totals. Each group is written only when the model fills it, in the order of the reform
// layout; fields the model keeps from earlier drafts with no place there are left out.
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/campos/CamposNFe.h"
#include "fiscal/nfe/xml/EscritaCampos.h"
#include "fiscal/nfe/xml/EscritaGrupos.h"
#include "fiscal/nfe/xml/NFeW.h"
#include "fiscal/nfe/xml/TextosEscrita.h"

namespace qelt::fiscal::nfe {

namespace {

using escrita::S;

// A group of the rows of one table: all of them, or the part that begins at `inicio`.
template <class G>
void GrupoCamposReforma(TGerador& gerador, double versao, const char* tag, const QString& id,
                        const TTabelaNFe<G>& tabela, const G& g, QStringView inicio = {}) {
    // An empty `id` leaves the group without a layout id, as for gDif or gMonoPadrao. The name
    // with a leading slash, further down, is what closes the group, so both calls must use the
    // same `tag`.
    gerador.wGrupo(S(tag), id);
    if (inicio.isEmpty())
        EscreverCamposNFe(gerador, versao, tabela, g);
    else
        EscreverParteNFe(gerador, versao, tabela, g, inicio);
    gerador.wGrupo(u'/' + S(tag));
}

// The same, written only when a number of those rows has a value.
template <class G>
void GrupoReformaPreenchido(TGerador& gerador, double versao, const char* tag, const TTabelaNFe<G>& tabela,
                            const G& g, const QString& id = {}, QStringView inicio = {}) {
    // With `inicio` given, only the rows of that part are tested, so a value elsewhere in the same
    // table does not open this group. EscreverMonofasia relies on this to split one table into
    // four groups.
    const bool valor = inicio.isEmpty() ? AlgumValorNFe(tabela, g) : AlgumValorNFe(tabela, g, inicio);
    if (valor) GrupoCamposReforma(gerador, versao, tag, id, tabela, g, inicio);
}

// One part of IBS or CBS: its rows around its deferral, refund and reduction.
template <class G>
void EscreverTributoIBSCBS(TGerador& gerador, double versao, const char* tag, const char* id,
                           const TTabelaNFe<G>& tabela, const G& g) {
    // the parts of ParteIBSCBS: the rate, then the value
    constexpr std::uint8_t aliquota = 0, valor = 1;
    // This group is opened without testing its rows, unlike the three inside it. Once gIBSCBS is
    // being written, gIBSUF, gIBSMun and gCBS all get their tags, even where only one of them has
    // values.
    gerador.wGrupo(S(tag), S(id));
    // The table is cut in two because the optional groups sit between the rate and the value.
    // Writing all its rows in one call would put the value ahead of gDif, gDevTrib and gRed.
    EscreverParteNFe(gerador, versao, tabela, g, aliquota);
    GrupoReformaPreenchido(gerador, versao, "gDif", CamposDif(), g.gDif);
    GrupoReformaPreenchido(gerador, versao, "gDevTrib", CamposDevTrib(), g.gDevTrib);
    GrupoReformaPreenchido(gerador, versao, "gRed", CamposRed(), g.gRed);
    EscreverParteNFe(gerador, versao, tabela, g, valor);
    gerador.wGrupo(u'/' + S(tag));
}

// Decides both whether gCredPresOper opens and whether each credit goes inside it, so the outer
// group can't open without at least one inner one.
bool CredPresPreenchido(const TgIBSCBSCredPres& c) {
    return AlgumValorNFe(CamposCredPres(), c);
}

// EscreverIBSCBS uses the same test to choose between gIBSCBS and the single-phase group, so a
// change here also changes that choice.
bool IBSCBSPreenchido(const TgIBSCBS& g) {
    return AlgumValorNFe(CamposIBSCBS(), g) || AlgumValorNFe(CamposIBSUF(), g.gIBSUF) ||
           AlgumValorNFe(CamposIBSMun(), g.gIBSMun) || AlgumValorNFe(CamposCBS(), g.gCBS) ||
           AlgumValorNFe(CamposTribRegular(), g.gTribRegular) ||
           AlgumValorNFe(CamposTribCompraGov(), g.gTribCompraGov);
}

} // namespace

// Guards the whole IBSCBS group. It is true if the item's own rows, the regular group or the
// single-phase group hold a value. `i` indexes NFe.Det directly and must be a valid item position.
bool TNFeW::ReformaPreenchida(int i) const {
    const TIBSCBSSel& r = NFe.Det[i].Imposto.IBSCBSSel;
    return AlgumValorNFe(CamposIBSCBSSel(), r) || IBSCBSPreenchido(r.gIBSCBS) ||
           AlgumValorNFe(CamposMono(), r.gIBSCBSMono);
}

// The rows come from two places: the classification in `s` and the amounts in `g`. Either opens
// the group, but with no amounts only the rows of `s` are written.
void TNFeW::EscreverIS(int i) {
    const Tseletivo& s = NFe.Det[i].Imposto.IBSCBSSel.seletivo;
    const TgImpSel& g = s.gImpSel;
    const TTabelaNFe<TgImpSel>& t = CamposImpSel();
    const bool valores = AlgumValorNFe(t, g);
    if (!valores && !AlgumValorNFe(CamposSeletivo(), s)) return;
    Grupo(S("IS"), S("UB01"));
    EscreverCamposNFe(Gerador, V(), CamposSeletivo(), s);
    if (valores) {
        // The amounts go out in parts because two of them are conditional and sit between the base
        // and the final value. The four calls must keep this order.
        EscreverParteNFe(Gerador, V(), t, g, u"vBCIS");
        if (g.pImpSelEspec != 0) EscreverParteNFe(Gerador, V(), t, g, u"pISEspec");
        // Unit and quantity go together: either one is enough to write the part. A unit of "KG"
        // with a quantity of 0 still writes it, while a blank unit with 0 does not.
        if (!g.uTrib.trimmed().isEmpty() || g.qTrib != 0) EscreverParteNFe(Gerador, V(), t, g, u"uTrib");
        EscreverParteNFe(Gerador, V(), t, g, u"vIS");
    }
    Grupo(S("/IS"));
}

void TNFeW::EscreverCredPres(const QString& tag, const TgIBSCBSCredPres& c) {
    if (!CredPresPreenchido(c)) return;
    Grupo(tag);
    const TTabelaNFe<TgIBSCBSCredPres>& t = CamposCredPres();
    EscreverParteNFe(Gerador, V(), t, c, u"pCredPres");
    // Only one of the two values is chosen, and the conditional one wins. With vCredPresCondSus =
    // 5 and vCredPres = 8, the part starting at vCredPresCondSus is written and the other is not.
    EscreverParteNFe(Gerador, V(), t, c, c.vCredPresCondSus != 0 ? u"vCredPresCondSus" : u"vCredPres");
    Grupo(u'/' + tag);
}

void TNFeW::EscreverIBSCBS(int i) {
    if (!ReformaPreenchida(i)) return;
    const TIBSCBSSel& r = NFe.Det[i].Imposto.IBSCBSSel;
    Grupo(S("IBSCBS"), S("UB12"));
    EscreverCamposNFe(Gerador, V(), CamposIBSCBSSel(), r);
    const TgIBSCBS& g = r.gIBSCBS;
    // The regular and single-phase groups exclude each other. If the model fills both, gIBSCBS is
    // written and gIBSCBSMono is left out.
    if (IBSCBSPreenchido(g)) {
        Grupo(S("gIBSCBS"), S("UB15"));
        EscreverParteNFe(Gerador, V(), CamposIBSCBS(), g, u"vBC");
        EscreverTributoIBSCBS(Gerador, V(), "gIBSUF", "UB17", CamposIBSUF(), g.gIBSUF);
        EscreverTributoIBSCBS(Gerador, V(), "gIBSMun", "UB36", CamposIBSMun(), g.gIBSMun);
        // vIBS belongs to the same table as vBC but follows the state and municipal groups and
        // precedes gCBS, hence the second partial write.
        EscreverParteNFe(Gerador, V(), CamposIBSCBS(), g, u"vIBS");
        EscreverTributoIBSCBS(Gerador, V(), "gCBS", "UB55", CamposCBS(), g.gCBS);
        GrupoReformaPreenchido(Gerador, V(), "gTribRegular", CamposTribRegular(), g.gTribRegular, S("UB68"));
        GrupoReformaPreenchido(Gerador, V(), "gTribCompraGov", CamposTribCompraGov(), g.gTribCompraGov,
                               S("UB82a"));
        Grupo(S("/gIBSCBS"));
    } else if (AlgumValorNFe(CamposMono(), r.gIBSCBSMono)) {
        EscreverMonofasia(r.gIBSCBSMono);
    }
    // Both credits are read from the regular group's data, the CBS one a level deeper inside gCBS.
    // They are written after either branch above, outside gIBSCBS.
    const TgIBSCBSCredPres& credIBS = g.gIBSCredPres;
    const TgIBSCBSCredPres& credCBS = g.gCBS.gCBSCredPres;
    if (CredPresPreenchido(credIBS) || CredPresPreenchido(credCBS)) {
        Grupo(S("gCredPresOper"), S("UB120"));
        EscreverCamposNFe(Gerador, V(), CamposCredPresOper(), g);
        // The layout takes one code for both credits. The IBS code comes first and the CBS code is
        // the fallback: 0 and 3 give 3, while 2 and 3 give 2.
        const int codigo = credIBS.cCredPres != 0 ? credIBS.cCredPres : credCBS.cCredPres;
        EscreverCampoNFe(Gerador, V(), CamposCredPres(), u"cCredPres", codigo);
        EscreverCredPres(S("gIBSCredPres"), credIBS);
        EscreverCredPres(S("gCBSCredPres"), credCBS);
        Grupo(S("/gCredPresOper"));
    }
    Grupo(S("/IBSCBS"));
}

// The four subgroups and the closing totals are parts of a single table. Each subgroup is skipped
// when its own part is empty; the outer group has no test here because EscreverIBSCBS has already
// made it.
void TNFeW::EscreverMonofasia(const TgIBSCBSMono& m) {
    const TTabelaNFe<TgIBSCBSMono>& t = CamposMono();
    Grupo(S("gIBSCBSMono"), S("UB84"));
    GrupoReformaPreenchido(Gerador, V(), "gMonoPadrao", t, m, {}, u"qBCMono");
    GrupoReformaPreenchido(Gerador, V(), "gMonoReten", t, m, {}, u"qBCMonoReten");
    GrupoReformaPreenchido(Gerador, V(), "gMonoRet", t, m, {}, u"qBCMonoRet");
    GrupoReformaPreenchido(Gerador, V(), "gMonoDif", t, m, {}, u"pDifIBS");
    EscreverParteNFe(Gerador, V(), t, m, u"vTotIBSMonoItem");
    Grupo(S("/gIBSCBSMono"));
}

void TNFeW::EscreverTotaisReforma() {
    const TIBSCBSSelTot& t = NFe.IBSCBSSelTot;
    // the base alone opens the group, though it has no place in it
    if (t.gSel.vBCSel != 0 || AlgumValorNFe(CamposSelTot(), t.gSel)) {
        EscreverGrupoNFe(Gerador, V(), CamposSelTot(), t.gSel, S("ISTot"), S("W31"));
    }
    const TgIBS& ibs = t.gIBS;
    // These flags are worked out before anything is written, since the outer group must open if
    // any of them holds, or if the base alone has a value.
    const bool temIBS = AlgumValorNFe(CamposIBSUFTot(), ibs.gIBSUFTot) ||
                        AlgumValorNFe(CamposIBSMunTot(), ibs.gIBSMunTot) ||
                        AlgumValorNFe(CamposIBSTot(), ibs);
    const bool temCBS = AlgumValorNFe(CamposCBSTot(), t.gCBS);
    const bool temMono = AlgumValorNFe(CamposMonoTot(), t.gMono);
    const TTabelaNFe<TIBSCBSSelTot>& tot = CamposIBSCBSSelTot();
    if (AlgumValorNFe(tot, t, u"vBCIBSCBS") || temIBS || temCBS || temMono) {
        Grupo(S("IBSCBSTot"), S("W34"));
        EscreverParteNFe(Gerador, V(), tot, t, u"vBCIBSCBS");
        if (temIBS) {
            Grupo(S("gIBS"), S("W36"));
            // Inside gIBS both the state and municipal groups are written without a test of their
            // own, so a note with only state tax still gets gIBSMun.
            GrupoCamposReforma(Gerador, V(), "gIBSUF", S("W37"), CamposIBSUFTot(), ibs.gIBSUFTot);
            GrupoCamposReforma(Gerador, V(), "gIBSMun", S("W41"), CamposIBSMunTot(), ibs.gIBSMunTot, u"vDif");
            // The IBS total is kept with the municipal totals, but its place is after gIBSMun
            // closes. That is why the municipal table is written from vDif inside the group and
            // from vIBS outside it.
            EscreverParteNFe(Gerador, V(), CamposIBSMunTot(), ibs.gIBSMunTot, u"vIBS");
            EscreverCamposNFe(Gerador, V(), CamposIBSTot(), ibs);
            Grupo(S("/gIBS"));
        }
        if (temCBS) GrupoCamposReforma(Gerador, V(), "gCBS", S("W48"), CamposCBSTot(), t.gCBS);
        if (temMono) GrupoCamposReforma(Gerador, V(), "gMono", S("W54"), CamposMonoTot(), t.gMono);
        Grupo(S("/IBSCBSTot"));
    }
    // The note total stands outside IBSCBSTot and has its own condition, so it can be written even
    // when that group is not.
    if (t.vTotNF != 0) EscreverParteNFe(Gerador, V(), tot, t, u"vNFTot");
}

} // namespace qelt::fiscal::nfe

// Items of the note: det with prod and its sub-groups, the imposto frame and infAdProd. The
// fields are the rows of the groups' tables (campos/CamposProd.h, CamposComb.h); what stays
// here is what the code computes or checks, and where the sub-groups go.
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/documentos/Validador.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/campos/CamposNFe.h"
#include "fiscal/nfe/xml/EscritaCampos.h"
#include "fiscal/nfe/xml/EscritaGrupos.h"
#include "fiscal/nfe/xml/NFeW.h"
#include "fiscal/nfe/xml/TextosEscrita.h"

namespace qelt::fiscal::nfe {

namespace {

using escrita::kInvalido;
const QString kItem = QStringLiteral("Numero do item");
// Stands in for a blank GTIN from 4.00 on. EscreverGTIN compares against this exact text to skip
// the check of the code.
const QString kSemGTIN = QStringLiteral("SEM GTIN");

using escrita::S;

// An alert on a field, under the id, tag and description of its row.
template <class G>
void AlertaCampoProd(TGerador& gerador, double versao, const TTabelaNFe<G>& tabela, QStringView tag,
                     const QString& msg) {
    const TCampoNFe<G>& c = CampoNFe(tabela, tag, versao);
    gerador.wAlerta(c.Id(), c.Tag(), c.Descricao(), msg);
}

// The writer of a list's entries that hold just their table's rows.
template <class L, class G>
std::function<void(int)> CamposDaListaProd(TGerador& gerador, double versao, const L& lista,
                                           const TTabelaNFe<G>& tabela) {
    // The function returned holds references to the generator, the list and the table, so it must
    // be used while they live. The callers pass it straight to EscreverListaItem, which runs it
    // before returning.
    return
        [&gerador, versao, &lista, &tabela](int j) { EscreverCamposNFe(gerador, versao, tabela, lista[j]); };
}

// An entry's rows, then the check of its drawback act number when one is given.
template <class G>
void EscreverComDrawback(TGerador& gerador, double versao, const TTabelaNFe<G>& tabela, const G& g) {
    // The rows are written before the check, so an invalid nDraw still appears in the XML together
    // with its alert. A blank one is accepted.
    EscreverCamposNFe(gerador, versao, tabela, g);
    if (!g.nDraw.trimmed().isEmpty() && !ValidarNumeroDrawback(g.nDraw))
        AlertaCampoProd(gerador, versao, tabela, u"nDraw", kInvalido);
}

} // namespace

bool TNFeW::ValidarCodigoANVISA(const QString& codigo) {
    return !(codigo.size() == 6 && codigo != QLatin1String("ISENTO"));
}

// Writes each entry inside its own group, with grupo filling the content for index j. The limit is
// checked after the loop and cuts nothing: 5 entries under a limit of 4 are all written and then
// reported. An empty list opens no group.
void TNFeW::EscreverListaItem(int quantidade, const QString& tag, const QString& id, int limite,
                              const std::function<void(int)>& grupo) {
    for (int j = 0; j < quantidade; ++j) {
        Grupo(tag, id);
        grupo(j);
        Grupo(u'/' + tag);
    }
    AlertaLimite(quantidade, limite, id, tag, kItem);
}

// Writes one det per item. The call order is the order of the elements: prod, imposto,
// impostoDevol, det's own rows and obsItem.
void TNFeW::EscreverDet() {
    for (int i = 0; i < NFe.Det.Count(); ++i) {
        TDetCollectionItem& det = NFe.Det[i];
        Grupo(S("det nItem=\"") + QString::number(det.Prod.nItem) + u'"', S("H01"));
        Gerador.gtCampo(S("nItem"), QString::number(det.Prod.nItem));
        EscreverProd(i);
        EscreverImposto(i);
        if (det.pDevol > 0) EscreverImpostoDevol(i);
        // The sub-groups above work under other ids, so the level goes back to that of det before
        // its own rows.
        Gerador.IDNivel = S("H01");
        EscreverCamposNFe(Gerador, V(), CamposDet(), det);
        EscreverObsItem(i);
        Grupo(S("/det"));
    }
    AlertaLimite(NFe.Det.Count(), 990, S("H02"), S("nItem"), kItem);
}

// Serves cEAN and cEANTrib, told apart by the tag. The field is written first; the check then
// skips an empty value and the "SEM GTIN" text, which are not codes to validate.
void TNFeW::EscreverGTIN(const QString& valor, QStringView tag) {
    EscreverCampoNFe(Gerador, V(), CamposProd(), tag, valor);
    // The validator's result is itself the text of the alert, so it is passed on without a test
    // here.
    if (valor != kSemGTIN && !valor.isEmpty())
        AlertaCampoProd(Gerador, V(), CamposProd(), tag, ValidarDocGTIN(valor));
}

// Follows the layout's sequence, so a call moved here moves an element in the XML. Runs of rows
// that need no treatment go through parte; fields that are cleaned or replaced go through campo
// with their own value.
void TNFeW::EscreverProd(int i) {
    TProd& p = NFe.Det[i].Prod;
    const TTabelaNFe<TProd>& t = CamposProd();
    const auto parte = [&](QStringView inicio) { EscreverParteNFe(Gerador, V(), t, p, inicio); };
    const auto campo = [&](QStringView tag, const QString& valor) {
        EscreverCampoNFe(Gerador, V(), t, tag, valor);
    };
    Grupo(S("prod"), S("I01"));
    parte(u"cProd");
    if (V() >= 4.00) {
        // Changes the item itself, so code that reads the note later sees the filled text. It must
        // come before both EscreverGTIN calls. Below 4.00 a blank code stays blank.
        if (p.cEAN.trimmed().isEmpty()) p.cEAN = kSemGTIN;
        if (p.cEANTrib.trimmed().isEmpty()) p.cEANTrib = kSemGTIN;
    }
    EscreverGTIN(p.cEAN, u"cEAN");
    parte(u"cBarra");
    // Applies to the item numbered 1 of a model 65 note in the test environment. The fixed text
    // replaces the description in the XML while p.xProd keeps its own.
    const bool homologacaoNFCe = p.nItem == 1 && NFe.Ide.modelo == 65 && NFe.Ide.tpAmb == taHomologacao;
    campo(u"xProd",
          homologacaoNFCe ? S("NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL") : p.xProd);
    parte(u"NCM");
    // Punctuation does not count: "8471.30.12" has 8 digits and passes, while "8471" has 4 and
    // raises the alert. The field has already been written by then.
    const int digitosNCM = SomenteDigitos(p.NCM).size();
    if (digitosNCM != 2 && digitosNCM != 8) AlertaCampoProd(Gerador, V(), t, u"NCM", kInvalido);
    EscreverNVE(i);
    const QString cest = SomenteDigitos(p.CEST);
    if (V() >= 4.00) {
        // From 4.00 on, indEscala depends on CEST, so an item without CEST gets neither. In the
        // older layouts the CEST row is handed over even when empty, and indEscala, cBenef and
        // gCred are not written.
        if (!cest.isEmpty()) {
            campo(u"CEST", cest);
            parte(u"indEscala");
        }
        parte(u"cBenef");
        EscreverGCred(i);
    } else {
        campo(u"CEST", cest);
    }
    parte(u"EXTIPI");
    // Punctuation is removed, so "5.102" is written as 5102.
    campo(u"CFOP", SomenteDigitos(p.CFOP));
    parte(u"uCom");
    EscreverGTIN(p.cEANTrib, u"cEANTrib");
    parte(u"cBarraTrib");
    EscreverDI(i);
    EscreverDetExport(i);
    parte(u"xPed");
    campo(u"nItemPed", SomenteDigitos(p.nItemPed));
    // nItemPed was written above with its digits extracted, so the table resumes after that row
    // instead of repeating it.
    EscreverAposNFe(Gerador, V(), t, p, u"nItemPed");
    if (V() >= 4.00) EscreverRastro(i);
    EscreverVeicProd(i);
    EscreverMed(i);
    EscreverArma(i);
    EscreverComb(i);
    parte(u"nRECOPI");
    // An empty nRECOPI is normal for most goods and is not checked.
    if (!p.nRECOPI.isEmpty() && !ValidarNumeroRECOPI(p.nRECOPI))
        AlertaCampoProd(Gerador, V(), t, u"nRECOPI", kInvalido);
    Grupo(S("/prod"));
}

// These entries are plain fields with no group around each one, so the loop and the limit of 8 are
// handled here rather than through EscreverListaItem.
void TNFeW::EscreverNVE(int i) {
    const TNVECollection& lista = NFe.Det[i].Prod.NVE;
    for (int j = 0; j < lista.Count(); ++j) {
        EscreverCamposNFe(Gerador, V(), CamposNVE(), lista[j]);
        if (!ValidarNVE(lista[j].NVE)) AlertaCampoProd(Gerador, V(), CamposNVE(), u"NVE", kInvalido);
    }
    AlertaLimite(lista.Count(), 8, S("I05a"), S("NVE"), kItem);
}

void TNFeW::EscreverGCred(int i) {
    const auto& lista = NFe.Det[i].Prod.CredPresumido;
    EscreverListaItem(lista.Count(), S("gCred"), S("I05g"), 4,
                      CamposDaListaProd(Gerador, V(), lista, CamposGCred()));
}

// Each import declaration is a DI group that carries its own list of adi. The checks sit between
// the parts and raise alerts without interrupting the group.
void TNFeW::EscreverDI(int i) {
    const TDICollection& lista = NFe.Det[i].Prod.DI;
    const TTabelaNFe<TDICollectionItem>& t = CamposDI();
    EscreverListaItem(lista.Count(), S("DI"), S("I18"), 100, [&](int j) {
        const TDICollectionItem& di = lista[j];
        const auto parte = [&](QStringView inicio) { EscreverParteNFe(Gerador, V(), t, di, inicio); };
        parte(u"nDI");
        if (!ValidarUF(di.UFDesemb)) AlertaCampoProd(Gerador, V(), t, u"UFDesemb", kInvalido);
        parte(u"dDesemb");
        if (V() >= 3.00) {
            // A copy of the row, because its setting depends on this declaration: 1 for tvMaritima
            // and 0 for the other routes. Changing the table's row instead would carry the choice
            // over to the next declarations.
            TCampoNFe<TDICollectionItem> afrmm = CampoNFe(t, u"vAFRMM", V());
            afrmm.oc = di.tpViaTransp == tvMaritima ? 1 : 0;
            EscreverCampoNFe(Gerador, V(), afrmm, di.vAFRMM);
            parte(u"tpIntermedio");
            Gerador.wCampoCNPJCPF(S("I23d"), S("I23d1"), di.CNPJ, false);
            parte(u"UFTerceiro");
            // UFTerceiro may be blank and is checked when given, while UFDesemb above is checked
            // in each declaration.
            if (!di.UFTerceiro.isEmpty() && !ValidarUF(di.UFTerceiro))
                AlertaCampoProd(Gerador, V(), t, u"UFTerceiro", kInvalido);
        }
        parte(u"cExportador");
        // Must run inside the DI group, since the adi entries are nested in it; j tells which
        // declaration they come from.
        EscreverAdi(i, j);
    });
}

void TNFeW::EscreverAdi(int i, int j) {
    const TAdiCollection& lista = NFe.Det[i].Prod.DI[j].adi;
    EscreverListaItem(lista.Count(), S("adi"), S("I25"), 999,
                      [&](int k) { EscreverComDrawback(Gerador, V(), CamposAdi(), lista[k]); });
}

void TNFeW::EscreverDetExport(int i) {
    const TdetExportCollection& lista = NFe.Det[i].Prod.detExport;
    EscreverListaItem(lista.Count(), S("detExport"), S("I50"), 500, [&](int j) {
        const TdetExportCollectionItem& e = lista[j];
        EscreverComDrawback(Gerador, V(), CamposDetExport(), e);
        // exportInd is written when the export record or the note key is given. An entry with
        // drawback data alone ends here, and EscreverListaItem closes its group.
        if (e.nRE.isEmpty() && e.chNFe.isEmpty()) return;
        const TTabelaNFe<TdetExportCollectionItem>& t = CamposExportInd();
        Grupo(S("exportInd"), S("I52"));
        EscreverParteNFe(Gerador, V(), t, e, u"nRE");
        if (!ValidarNumeroRE(e.nRE)) AlertaCampoProd(Gerador, V(), t, u"nRE", kInvalido);
        EscreverCampoNFe(Gerador, V(), t, u"chNFe", SomenteDigitos(e.chNFe));
        if (!ValidarChave(e.chNFe)) AlertaCampoProd(Gerador, V(), t, u"chNFe", kInvalido);
        EscreverParteNFe(Gerador, V(), t, e, u"qExport");
        Grupo(S("/exportInd"));
    });
}

void TNFeW::EscreverRastro(int i) {
    const auto& lista = NFe.Det[i].Prod.rastro;
    EscreverListaItem(lista.Count(), S("rastro"), S("I80"), 500,
                      CamposDaListaProd(Gerador, V(), lista, CamposRastro()));
}

void TNFeW::EscreverVeicProd(int i) {
    const TveicProd& v = NFe.Det[i].Prod.veicProd;
    // The chassis decides whether the item is a vehicle; without it the other vehicle data are not
    // written.
    if (!v.chassi.trimmed().isEmpty())
        EscreverGrupoNFe(Gerador, V(), CamposVeicProd(), v, S("veicProd"), S("J01"));
}

void TNFeW::EscreverMed(int i) {
    const TMedCollection& lista = NFe.Det[i].Prod.med;
    // From 4.00 on an item takes one med, before that up to 500. A second entry in 4.00 is still
    // written, followed by the limit alert.
    EscreverListaItem(lista.Count(), S("med"), S("K01"), V() >= 4.00 ? 1 : 500, [&](int j) {
        const TMedCollectionItem& m = lista[j];
        EscreverParteNFe(Gerador, V(), CamposMed(), m, u"cProdANVISA");
        if (V() >= 4.00 && !ValidarCodigoANVISA(m.cProdANVISA))
            AlertaCampoProd(Gerador, V(), CamposMed(), u"cProdANVISA", S("Valor inválido."));
        EscreverParteNFe(Gerador, V(), CamposMed(), m, u"xMotivoIsencao");
    });
}

void TNFeW::EscreverArma(int i) {
    const auto& lista = NFe.Det[i].Prod.arma;
    EscreverListaItem(lista.Count(), S("arma"), S("L01"), 500,
                      CamposDaListaProd(Gerador, V(), lista, CamposArma()));
}

void TNFeW::EscreverComb(int i) {
    const TComb& c = NFe.Det[i].Prod.comb;
    // A product code of zero or less means the item is not a fuel, and the whole group is left
    // out.
    if (c.cProdANP <= 0) return;
    const TTabelaNFe<TComb>& t = CamposComb();
    const auto parte = [&](QStringView inicio) { EscreverParteNFe(Gerador, V(), t, c, inicio); };
    Grupo(S("comb"), S("L01"));
    parte(u"cProdANP");
    // The three percentages belong to this one product code, from 4.00 on; for any other code they
    // are passed over.
    if (V() >= 4.00 && c.cProdANP == 210203001) {
        for (QStringView tag : {QStringView(u"pGLP"), QStringView(u"pGNn"), QStringView(u"pGNi")}) {
            // The row is copied for each tag because a value of exactly 100 changes how it is
            // written. 100 uses tcDe2, while 60.5 keeps the row's own type; the shared table is
            // not touched.
            TCampoNFe<TComb> p = CampoNFe(t, tag, V());
            const double valor = p.Valor(c).toDouble();
            if (valor == 100) {
                p.tipo = tcDe2;
                p.oc = 0;
            }
            EscreverCampoNFe(Gerador, V(), p, valor);
        }
    }
    parte(u"vPart");
    // Blank CODIF and zero qTemp are held back here, so their rows are not even handed to the
    // writer.
    if (!c.CODIF.trimmed().isEmpty()) parte(u"CODIF");
    if (c.qTemp != 0) parte(u"qTemp");
    // The old form needs a layout below 2.00 and at least one positive ICMS amount, for example
    // vICMS 12.5. From 2.00 on it is false whatever the amounts, and the ICMS groups of the fuel
    // are not written.
    const bool formaAntiga =
        V() < 2.00 && (c.ICMS.vBCICMS > 0 || c.ICMS.vICMS > 0 || c.ICMS.vBCICMSST > 0 || c.ICMS.vICMSST > 0 ||
                       c.ICMSInter.vBCICMSSTDest > 0 || c.ICMSInter.vICMSSTDest > 0 ||
                       c.ICMSCons.vBCICMSSTCons > 0 || c.ICMSCons.vICMSSTCons > 0);
    if (!formaAntiga) {
        parte(u"UFCons");
        if (!ValidarUF(c.UFcons)) AlertaCampoProd(Gerador, V(), t, u"UFCons", kInvalido);
        // CIDE appears in both branches because its place differs: after UFCons here, and first in
        // the old form.
        EscreverCIDE(i);
        if (c.encerrante.nBico > 0) EscreverEncerrante(i);
        parte(u"pBio");
        if (c.origComb.Count() > 0) EscreverOrigComb(i);
    } else {
        EscreverCIDE(i);
        EscreverICMSComb(i);
        if (c.ICMSInter.vBCICMSSTDest > 0 || c.ICMSInter.vICMSSTDest > 0) EscreverICMSInter(i);
        // A consumption state is enough for ICMSCons even with zero amounts, whereas ICMSInter
        // needs a positive amount.
        if (c.ICMSCons.vBCICMSSTCons > 0 || c.ICMSCons.vICMSSTCons > 0 ||
            !c.ICMSCons.UFcons.trimmed().isEmpty())
            EscreverICMSCons(i);
    }
    Grupo(S("/comb"));
}

void TNFeW::EscreverCIDE(int i) {
    const TCIDE& c = NFe.Det[i].Prod.comb.CIDE;
    // One positive amount is enough; with the three at zero the group is left out, so both
    // branches of EscreverComb can call this without testing.
    if (c.qBCProd > 0 || c.vAliqProd > 0 || c.vCIDE > 0)
        EscreverGrupoNFe(Gerador, V(), CamposCIDE(), c, S("CIDE"), S("L105"));
}

void TNFeW::EscreverEncerrante(int i) {
    EscreverGrupoNFe(Gerador, V(), CamposEncerrante(), NFe.Det[i].Prod.comb.encerrante, S("encerrante"),
                     S("LA11"));
}

void TNFeW::EscreverOrigComb(int i) {
    const auto& lista = NFe.Det[i].Prod.comb.origComb;
    EscreverListaItem(lista.Count(), S("origComb"), S("LA18"), 30,
                      CamposDaListaProd(Gerador, V(), lista, CamposOrigComb()));
}

void TNFeW::EscreverICMSComb(int i) {
    EscreverGrupoNFe(Gerador, V(), CamposICMSComb(), NFe.Det[i].Prod.comb.ICMS, S("ICMSComb"), S("L109"));
}

void TNFeW::EscreverICMSInter(int i) {
    EscreverGrupoNFe(Gerador, V(), CamposICMSInter(), NFe.Det[i].Prod.comb.ICMSInter, S("ICMSInter"),
                     S("L114"));
}

void TNFeW::EscreverICMSCons(int i) {
    const TICMSCons& c = NFe.Det[i].Prod.comb.ICMSCons;
    EscreverGrupoNFe(Gerador, V(), CamposICMSCons(), c, S("ICMSCons"), S("L117"));
    // Runs after the group is closed; the alert carries the id and tag of the UFCons row, so its
    // position does not matter to the reader of the message.
    if (!ValidarUF(c.UFcons)) AlertaCampoProd(Gerador, V(), CamposICMSCons(), u"UFCons", kInvalido);
}

// Chooses between the service and the goods taxes, then adds the taxes common to both. Several of
// the writers called here return without output when their data are empty, so most calls carry no
// condition.
void TNFeW::EscreverImposto(int i) {
    const TImposto& imp = NFe.Det[i].Imposto;
    Grupo(S("imposto"), S("M01"));
    EscreverCamposNFe(Gerador, V(), CamposImpostoDet(), imp);
    // The item is a service when cSitTrib is set, or above 3.00 when a service code is given. At
    // exactly 3.00 a service code alone is not enough and the item takes the goods branch.
    const bool servico =
        imp.ISSQN.cSitTrib != ISSQNcSitTribVazio || (V() > 3.00 && !imp.ISSQN.cListServ.isEmpty());
    if (servico) {
        // A service item can carry IPI from 3.00 on, placed before ISSQN. ICMS and II belong to
        // the goods branch alone.
        if (V() >= 3.00) EscreverIPI(i);
        EscreverISSQN(i);
    } else {
        EscreverICMS(i);
        EscreverIPI(i);
        EscreverII(i);
    }
    EscreverPIS(i);
    EscreverPISST(i);
    EscreverCOFINS(i);
    EscreverCOFINSST(i);
    // Tested here because EscreverICMSUFDest writes its group without looking at the values.
    if (imp.ICMSUFDest.pICMSInterPart > 0) EscreverICMSUFDest(i);
    EscreverIS(i);
    EscreverIBSCBS(i);
    // Returns the level to that of det, since the tax groups above use ids of their own.
    Gerador.IDNivel = S("H01");
    Grupo(S("/imposto"));
}

} // namespace qelt::fiscal::nfe

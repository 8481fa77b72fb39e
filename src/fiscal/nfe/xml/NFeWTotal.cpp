// Note-level groups after the items: totals, transport, billing and payment. Totals are
// written as the model holds them; the writer computes nothing.
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/campos/CamposNFe.h"
#include "fiscal/nfe/xml/EscritaGrupos.h"
#include "fiscal/nfe/xml/NFeW.h"
#include "fiscal/nfe/xml/TextosEscrita.h"

namespace qelt::fiscal::nfe {

namespace {

using escrita::S;

using escrita::kInvalido;

// It only raises an alert and leaves the writing to the caller. An empty UF is tested too, so
// callers for which it is optional must check that first.
void AlertarUFTransporte(TGerador& gerador, const QString& id, const QString& UF) {
    if (!ValidarUF(UF)) gerador.wAlerta(id, S("UF"), S("Sigla da UF"), kInvalido);
}

// The vehicle and each trailer: plate, UF (checked when given) and registration.
template <class G>
void EscreverVeiculo(TGerador& gerador, double versao, const TTabelaNFe<G>& campos, const G& v) {
    EscreverParteNFe(gerador, versao, campos, v, u"placa");
    // The alert id is looked up in the table passed in, so a bad UF on a trailer is reported under
    // the trailer's id and not the vehicle's.
    if (!v.UF.isEmpty()) AlertarUFTransporte(gerador, CampoNFe(campos, u"UF").Id(), v.UF);
    EscreverParteNFe(gerador, versao, campos, v, u"RNTC");
}

// Shared by EscreverCobr and EscreverFat so that both agree on whether there is an invoice.
// Amounts must be above zero: a number of blanks with zero amounts counts as no invoice.
bool TemFatura(const TFat& f) {
    return !f.nFat.trimmed().isEmpty() || f.vOrig > 0 || f.vDesc > 0 || f.vLiq > 0;
}

} // namespace

// The total group is opened for every note. The service, withholding and reform totals decide for
// themselves whether they have anything to write, and the calls follow the layout's order.
void TNFeW::EscreverTotal() {
    Grupo(S("total"), S("W01"));
    EscreverICMSTot();
    EscreverISSQNtot();
    EscreverRetTrib();
    EscreverTotaisReforma();
    Grupo(S("/total"));
}

void TNFeW::EscreverICMSTot() {
    EscreverGrupoNFe(Gerador, V(), CamposICMSTot(), NFe.Total.ICMSTot, S("ICMSTot"), S("W02"));
}

void TNFeW::EscreverISSQNtot() {
    const TISSQNtot& t = NFe.Total.ISSQNtot;
    // Only these five amounts open the group. Once it is open, the remaining rows of the table are
    // written by their own rules.
    if (!(t.vServ > 0 || t.vBC > 0 || t.vISS > 0 || t.vPIS > 0 || t.vCOFINS > 0)) return;
    Grupo(S("ISSQNtot"), S("W17"));
    EscreverCamposNFe(Gerador, V(), CamposISSQNtot(), t);
    // The tax regime is an enumeration, so it is converted to its text and written on its own
    // after the table rows, from layout 3.10 on and only when one was chosen.
    if (V() >= 3.10 && t.cRegTrib != RTISSNenhum)
        EscreverCampoNFe(Gerador, V(), CamposISSQNtot(), u"cRegTrib", RegTribISSQNToStr(t.cRegTrib));
    Grupo(S("/ISSQNtot"));
}

void TNFeW::EscreverRetTrib() {
    const TretTrib& t = NFe.Total.retTrib;
    bool algum = false;
    // The test runs over the table itself, so a row added to CamposRetTrib also counts towards
    // opening the group without a change here.
    for (const auto& c : CamposRetTrib())
        algum = algum || c.Valor(t).toDouble() > 0;
    if (!algum) return;
    EscreverGrupoNFe(Gerador, V(), CamposRetTrib(), t, S("retTrib"), S("W23"));
}

void TNFeW::EscreverTransp() {
    const TTransp& t = NFe.Transp;
    Grupo(S("transp"), S("X01"));
    // The transport table is written in two parts because the carrier, withholding, vehicle and
    // trailers come between modFrete and vagao.
    EscreverParteNFe(Gerador, V(), CamposTransp(), t, u"modFrete");
    EscreverTransporta();
    EscreverRetTransp();
    EscreverVeicTransp();
    EscreverReboque();
    EscreverParteNFe(Gerador, V(), CamposTransp(), t, u"vagao");
    EscreverVol();
    Grupo(S("/transp"));
}

void TNFeW::EscreverTransporta() {
    const TTransporta& t = NFe.Transp.Transporta;
    const auto& campos = CamposTransporta();
    // The fields are trimmed and joined, so a carrier whose fields hold nothing but blanks is
    // treated as absent.
    if ((t.CNPJCPF.trimmed() + t.xNome.trimmed() + t.IE.trimmed() + t.xEnder.trimmed() + t.xMun.trimmed() +
         t.UF.trimmed())
            .isEmpty())
        return;
    Grupo(S("transporta"), S("X03"));
    // Two ids are passed because the one field may hold either a CNPJ or a CPF, which have
    // separate places in the layout.
    if (!t.CNPJCPF.isEmpty()) Gerador.wCampoCNPJCPF(S("X04"), S("X05"), t.CNPJCPF);
    EscreverParteNFe(Gerador, V(), campos, t, u"xNome");
    // An exempt carrier is written as the word; any other registration as its digits.
    if (t.IE.trimmed() == QLatin1String("ISENTO")) {
        EscreverCampoNFe(Gerador, V(), campos, u"IE", t.IE);
    } else {
        // Punctuation is dropped for the file, so "12.345-6" goes out as "123456". The check below
        // receives the registration as typed, together with the UF whose rules apply.
        EscreverCampoNFe(Gerador, V(), campos, u"IE", SomenteDigitos(t.IE));
        if (Opcoes.ValidarInscricoes && !t.IE.isEmpty() && !ValidarIE(t.IE, t.UF))
            Alerta(S("X07"), S("IE"), S("Inscrição Estadual"), kInvalido);
    }
    EscreverParteNFe(Gerador, V(), campos, t, u"xEnder");
    if (!t.UF.isEmpty()) {
        // The UF is written before it is checked, so an invalid one stays in the text and is
        // reported as well.
        EscreverCampoNFe(Gerador, V(), campos, u"UF", t.UF);
        AlertarUFTransporte(Gerador, S("X10"), t.UF);
    }
    Grupo(S("/transporta"));
}

void TNFeW::EscreverRetTransp() {
    const TretTransp& r = NFe.Transp.retTransp;
    const auto& campos = CamposRetTransp();
    if (!(r.vServ > 0 || r.vBCRet > 0 || r.pICMSRet > 0 || r.vICMSRet > 0 || !r.CFOP.trimmed().isEmpty() ||
          r.cMunFG >= 1))
        return;
    Grupo(S("retTransp"), S("X11"));
    EscreverCamposNFe(Gerador, V(), campos, r);
    // CFOP and the municipality are written apart from the table rows because they need converting
    // first: the CFOP is reduced to digits and the code becomes text.
    EscreverCampoNFe(Gerador, V(), campos, u"CFOP", SomenteDigitos(r.CFOP));
    EscreverCampoNFe(Gerador, V(), campos, u"cMunFG", QString::number(r.cMunFG));
    // The code is checked whenever the group is open, even if it was an amount or the CFOP that
    // opened it.
    if (!ValidarCodigoMunicipio(r.cMunFG))
        Alerta(S("X17"), S("cMunFG"), S("Código do Município FG"), kInvalido);
    Grupo(S("/retTransp"));
}

void TNFeW::EscreverVeicTransp() {
    const TveicTransp& v = NFe.Transp.veicTransp;
    if ((v.placa.trimmed() + v.UF.trimmed() + v.RNTC.trimmed()).isEmpty()) return;
    Grupo(S("veicTransp"), S("X18"));
    EscreverVeiculo(Gerador, V(), CamposVeicTransp(), v);
    Grupo(S("/veicTransp"));
}

void TNFeW::EscreverReboque() {
    const TReboqueCollection& lista = NFe.Transp.Reboque;
    // The limit is only passed to the alert. The loop below does not cut the list, so a sixth
    // trailer is still written.
    AlertaLimite(lista.Count(), 5, S("X22"), S("reboque"), S("Reboque"));
    for (int i = 0; i < lista.Count(); ++i) {
        Grupo(S("reboque"), S("X22"));
        EscreverVeiculo(Gerador, V(), CamposReboque(), lista[i]);
        Grupo(S("/reboque"));
    }
}

void TNFeW::EscreverVol() {
    const TVolCollection& lista = NFe.Transp.Vol;
    for (int i = 0; i < lista.Count(); ++i) {
        Grupo(S("vol"), S("X26"));
        EscreverCamposNFe(Gerador, V(), CamposVol(), lista[i]);
        // The seals must be written before the volume closes, because they are nested in it. The
        // index finds the same volume again inside EscreverLacres.
        EscreverLacres(i);
        Grupo(S("/vol"));
    }
}

void TNFeW::EscreverLacres(int i) {
    EscreverListaNFe(Gerador, V(), CamposLacres(), NFe.Transp.Vol[i].Lacres, S("lacres"), S("X33"));
}

void TNFeW::EscreverCobr() {
    const TCobr& c = NFe.Cobr;
    // Either an invoice or one instalment is enough. EscreverFat tests again, so a note with
    // instalments only gets no fat group.
    if (!TemFatura(c.Fat) && c.Dup.Count() == 0) return;
    Grupo(S("cobr"), S("Y01"));
    EscreverFat();
    EscreverDup();
    Grupo(S("/cobr"));
}

void TNFeW::EscreverFat() {
    const TFat& f = NFe.Cobr.Fat;
    if (!TemFatura(f)) return;
    // The invoice fields become mandatory only when the option is on and the layout is 4.00 or
    // later. With the option on under 3.10, the value is still 0.
    const int oc = Opcoes.CamposFatObrigatorios && V() >= 4.00 ? 1 : 0;
    Grupo(S("fat"), S("Y02"));
    // Each row is taken by value on purpose: changing `oc` on a reference would alter the table's
    // own row for later notes.
    for (TCampoNFe<TFat> c : CamposFat()) {
        c.oc = oc;
        EscreverCampoNFe(Gerador, V(), c, c.Valor(f));
    }
    Grupo(S("/fat"));
}

void TNFeW::EscreverDup() {
    const TDupCollection& lista = NFe.Cobr.Dup;
    EscreverListaNFe(Gerador, V(), CamposDup(), lista, S("dup"), S("Y07"));
    AlertaLimite(lista.Count(), 120, S("Y07"), S("dup"), S("Numero do item"));
}

void TNFeW::EscreverPag() {
    const TpagCollection& lista = NFe.pag;
    const auto& campos = CamposDetPag();
    // The layout changes the nesting. Two payments give one pag holding two detPag from 4.00 on,
    // and two separate pag groups before it.
    const bool v4 = V() >= 4.00;
    if (v4) Grupo(S("pag"), S("YA01"));
    for (int i = 0; i < lista.Count(); ++i) {
        const TpagCollectionItem& p = lista[i];
        const QString grupo = v4 ? S("detPag") : S("pag");
        Grupo(grupo, v4 ? S("YA01a") : S("YA01"));
        EscreverParteNFe(Gerador, V(), campos, p, u"indPag");
        // The transaction's CNPJ and UF go together.
        if (!p.CNPJPag.isEmpty() || !p.UFPag.isEmpty()) EscreverParteNFe(Gerador, V(), campos, p, u"CNPJPag");
        // The integration type alone decides whether the card group appears.
        if (p.tpIntegra != tiNaoInformado) {
            Grupo(S("card"), S("YA04"));
            EscreverParteNFe(Gerador, V(), campos, p, u"tpIntegra");
            Grupo(S("/card"));
        }
        Grupo(S("/") + grupo);
    }
    if (v4) {
        // These rows read the payment list itself and not one payment, and they come after the
        // last detPag, still inside pag.
        EscreverCamposNFe(Gerador, V(), CamposPag(), lista);
        Grupo(S("/pag"));
    }
    AlertaLimite(lista.Count(), 100, S("YA01"), S("pag"));
}

} // namespace qelt::fiscal::nfe

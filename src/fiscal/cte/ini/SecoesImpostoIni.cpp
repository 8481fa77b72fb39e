/*
 * Moves the taxes of a CT-e between a TImp and the sections of an INI text, with one set of field
 * lists serving both directions. VisitarImpostos visits the sections in a fixed order and asks the
 * visitor, through Lendo(), which way the data runs. The field helpers tie an INI key to a member
 * of TImp, so passing the list to Secao is what fills or writes it. The ICMS situation is shared
 * state: sections set it on reading, and on writing it chooses the section.
 */
#include "fiscal/cte/ini/VisitaCTeIni.h"

namespace qelt::fiscal::cte::ini {

namespace {

// The group the XML writer takes the ICMS from.
bool Situacao(TpcnCSTIcms situ, std::initializer_list<TpcnCSTIcms> de) {
    return std::find(de.begin(), de.end(), situ) != de.end();
}

// An ICMS section: read when its CST is filled, which also sets the situation; written for
// the situation the XML writer would take it from.
void ICMS(const TVisitaCTeIni& v, TICMS& icms, const char* secao, TpcnCSTIcms& cst, bool escrever,
          TCamposIni campos, bool outraUF = false) {
    // A refused section leaves everything as it was, SituTrib included, so it does not disturb the
    // situation found by an earlier one.
    if (!v.Guarda(S(secao), S("CST"), escrever)) return;
    campos.insert(campos.begin(), CodigoCTeIni("CST", cst, StrToCSTICMS, CSTICMSToStr));
    v.Secao(S(secao), campos);
    // When several sections are accepted, the last call wins: with ICMS00 and ICMS90 both read,
    // SituTrib ends as the CST of ICMS90. The other-state section needs its own marker, since a
    // cst90 read there would look like an ordinary ICMS90.
    if (v.Lendo()) icms.SituTrib = outraUF ? cstICMSOutraUF : cst;
}

TCamposIni Valores(TgIBSValores& g, const char* taxa, const char* valor) {
    return {Real(taxa, g.pIBS), Real("vTribOp", g.vTribOp).Escreve(S("vTribOP")), Real(valor, g.vIBS)};
}
TCamposIni Valores(TgCBSValores& g) {
    return {Real("pCBS", g.pCBS), Real("vTribOp", g.vTribOp).Escreve(S("vTribOP")), Real("vCBS", g.vCBS)};
}
template <class G> TCamposIni Grupos(G& g, TCamposIni campos) {
    // The section is flat while the model nests gDif, gDevTrib, gRed and gDeson. CST and
    // cClassTrib here belong to gDeson and are not those of section IBSCBS.
    const TCamposIni resto{Real("pDif", g.gDif.pDif),
                           Real("vDif", g.gDif.vDif),
                           Real("vDevTrib", g.gDevTrib.vDevTrib),
                           Real("pRedAliq", g.gRed.pRedAliq),
                           Real("pAliqEfet", g.gRed.pAliqEfet),
                           Int("CST", g.gDeson.CST),
                           Int("cClassTrib", g.gDeson.cClassTrib),
                           Real("vBC", g.gDeson.vBC),
                           Real("pAliq", g.gDeson.pAliq),
                           Real("vDeson", g.gDeson.vDeson)};
    campos.insert(campos.end(), resto.begin(), resto.end());
    return campos;
}

void CredPres(const TVisitaCTeIni& v, const char* secao, TgIBSCBSCredPres& g) {
    if (!v.Existe(S(secao), g.pCredPres > 0)) return;
    v.Secao(S(secao), {Int("cCredPres", g.cCredPres), Real("pCredPres", g.pCredPres),
                       Real("vCredPres", g.vCredPres), Real("vCredPresCondSus", g.vCredPresCondSus)});
}

} // namespace

void VisitarImpostos(const TVisitaCTeIni& v, TImp& imp) {
    TCampoIni vTotTrib = Moe("vTotTrib", imp.vTotTrib);
    TCampoIni infAdFisco = Txt("infAdFisco", imp.infAdFisco);
    if (v.Lendo()) {
        // The older texts keep both in section ICMS.
        vTotTrib.padrao = v.Ini().Valor(S("ICMS"), S("vTotTrib")).value_or(QString());
        infAdFisco.padrao = v.Ini().Valor(S("ICMS"), S("infAdFisco")).value_or(QString());
    }
    v.Secao(S("Imp"), {vTotTrib, infAdFisco});

    TICMS& i = imp.ICMS;
    // Taken once, before the calls below can change SituTrib on reading, so their write conditions
    // all compare the same value.
    const TpcnCSTIcms situ = i.SituTrib;
    ICMS(v, i, "ICMS00", i.ICMS00.CST, situ == cst00,
         {Moe("vBC", i.ICMS00.vBC), Moe("pICMS", i.ICMS00.pICMS), Moe("vICMS", i.ICMS00.vICMS)});
    ICMS(v, i, "ICMS20", i.ICMS20.CST, situ == cst20,
         {Moe("pRedBC", i.ICMS20.pRedBC), Moe("vBC", i.ICMS20.vBC), Moe("pICMS", i.ICMS20.pICMS),
          Moe("vICMS", i.ICMS20.vICMS), Real("vICMSDeson", i.ICMS20.vICMSDeson),
          Txt("cBenef", i.ICMS20.cBenef)});
    // Four situations share this section. The CST key comes from ICMS45.CST, not from SituTrib, so
    // for cst41 both members must hold cst41.
    ICMS(v, i, "ICMS45", i.ICMS45.CST, Situacao(situ, {cst40, cst41, cst45, cst51}),
         {Real("vICMSDeson", i.ICMS45.vICMSDeson), Txt("cBenef", i.ICMS45.cBenef)});
    ICMS(v, i, "ICMS60", i.ICMS60.CST, situ == cst60,
         {Moe("vBCSTRet", i.ICMS60.vBCSTRet), Moe("vICMSSTRet", i.ICMS60.vICMSSTRet),
          Moe("pICMSSTRet", i.ICMS60.pICMSSTRet), Moe("vCred", i.ICMS60.vCred),
          Real("vICMSDeson", i.ICMS60.vICMSDeson), Txt("cBenef", i.ICMS60.cBenef)});
    ICMS(v, i, "ICMS90", i.ICMS90.CST, situ == cst90,
         {Moe("pRedBC", i.ICMS90.pRedBC), Moe("vBC", i.ICMS90.vBC), Moe("pICMS", i.ICMS90.pICMS),
          Moe("vICMS", i.ICMS90.vICMS), Moe("vCred", i.ICMS90.vCred), Real("vICMSDeson", i.ICMS90.vICMSDeson),
          Txt("cBenef", i.ICMS90.cBenef)});
    TICMSOutraUF& o = i.ICMSOutraUF;
    ICMS(v, i, "ICMSOutraUF", o.CST, situ == cstICMSOutraUF,
         {Moe("pRedBCOutraUF", o.pRedBCOutraUF), Moe("vBCOutraUF", o.vBCOutraUF),
          Moe("pICMSOutraUF", o.pICMSOutraUF), Moe("vICMSOutraUF", o.vICMSOutraUF),
          Real("vICMSDeson", o.vICMSDeson), Txt("cBenef", o.cBenef)},
         true);
    // ICMSSN is recognised by indSN instead of a CST. Only 1 counts, spaces around it aside.
    // Standing after the other sections, this overrides whatever situation they set.
    if (v.Lendo()) {
        if (v.Ini().Valor(S("ICMSSN"), S("indSN")).value_or(QString()).trimmed() == QLatin1String("1")) {
            i.SituTrib = cstICMSSN;
            i.ICMSSN.indSN = 1;
        }
    } else if (i.ICMSSN.indSN == 1 && situ == cstICMSSN) {
        v.Secao(S("ICMSSN"), {Int("indSN", i.ICMSSN.indSN)});
    }

    TICMSUFFim& f = imp.ICMSUFFim;
    const TCamposIni fim{Moe("vBCUFFim", f.vBCUFFim),
                         Moe("pFCPUFFim", f.pFCPUFFim),
                         Moe("pICMSUFFim", f.pICMSUFFim),
                         Moe("pICMSInter", f.pICMSInter),
                         Moe("pICMSInterPart", f.pICMSInterPart),
                         Moe("vFCPUFFim", f.vFCPUFFim),
                         Moe("vICMSUFFim", f.vICMSUFFim),
                         Moe("vICMSUFIni", f.vICMSUFIni)};
    // Writing starts with true and needs no lookup. On reading, one nonzero value among the eight
    // keys is enough: vBCUFFim=0 with vICMSUFFim=5 gets the whole group read, while a section of
    // zeros leaves it untouched.
    bool algum = !v.Lendo();
    for (const TCampoIni& c : fim)
        algum = algum || TextoParaDecimalCTe(v.Ini().Valor(S("ICMSUFFim"), c.chave).value_or(QString())) != 0;
    if (algum) v.Secao(S("ICMSUFFim"), fim);

    TinfTribFed& t = imp.infTribFed;
    v.Secao(S("infTribFed"), {Moe("vPIS", t.vPIS), Moe("vCOFINS", t.vCOFINS), Moe("vIR", t.vIR),
                              Moe("vINSS", t.vINSS), Moe("vCSLL", t.vCSLL)});

    TIBSCBS& ib = imp.IBSCBS;
    // The tests are nested: a refused IBSCBS or gIBSCBS also skips the rates and credits beneath
    // it, whatever they hold.
    if (v.Existe(S("IBSCBS"), ib.cClassTrib > 0)) {
        v.Secao(S("IBSCBS"), {Int("CST", ib.CST), Int("cClassTrib", ib.cClassTrib)});
        TgIBSCBS& g = ib.gIBSCBS;
        if (v.Existe(S("gIBSCBS"), g.vBC > 0)) {
            v.Secao(S("gIBSCBS"), {Real("vBC", g.vBC)});
            if (v.Existe(S("gIBSUF")))
                v.Secao(S("gIBSUF"), Grupos(g.gIBSUF, Valores(g.gIBSUF, "pIBSUF", "vIBSUF")));
            if (v.Existe(S("gIBSMun")))
                v.Secao(S("gIBSMun"), Grupos(g.gIBSMun, Valores(g.gIBSMun, "pIBSMun", "vIBSMun")));
            if (v.Existe(S("gCBS"))) v.Secao(S("gCBS"), Grupos(g.gCBS, Valores(g.gCBS)));
            CredPres(v, "gIBSCredPres", g.gIBSCredPres);
            CredPres(v, "gCBSCredPres", g.gCBSCredPres);
        }
    }
    // Second visit to Imp, after vTotTrib and infAdFisco above, so this relies on Secao adding
    // keys to a section without dropping earlier ones.
    v.Secao(S("Imp"), {Real("vTotDFe", imp.vTotDFe)});
}

} // namespace qelt::fiscal::cte::ini

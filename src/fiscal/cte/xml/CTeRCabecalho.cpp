// The CT-e reader's header groups: ide, compl, emit, the parties, vPrest and imp.
#include "fiscal/cte/xml/CTeR.h"

namespace qelt::fiscal::cte {

// The plain fields are read first, while ide is the current group; infPercurso and the takers come
// last, because a successful Abrir makes the sub-group current and Str or Int would then search
// that one. LerToma later relies on ide.tpCTe from here.
void TCTeR::LerIde() {
    if (!Abrir(1, "ide")) return;
    TIde& ide = CTe.ide;
    bool ok = false;
    ide.cUF = Int("cUF");
    // cCT and CFOP take the strict read: an empty text raises here, where an absent serie would
    // pass through Int.
    ide.cCT = IntEstrito("cCT");
    ide.CFOP = IntEstrito("CFOP");
    ide.natOp = Str("natOp");
    // An absent code would convert to the first member of its table, so the empty test keeps the
    // value the model already had; retira gets the same guard.
    if (V2() && !Str("forPag").isEmpty()) ide.forPag = StrToFormaPagamento(ok, Str("forPag"));
    ide.modelo = Int("mod");
    ide.serie = Int("serie");
    ide.nCT = Int("nCT");
    ide.dhEmi = DatHor("dhEmi");
    ide.tpImp = StrToTpImp(ok, Str("tpImp"));
    ide.tpEmis = StrToTpEmis(ok, Str("tpEmis"));
    ide.cDV = Int("cDV");
    ide.tpAmb = StrToTpAmb(ok, Str("tpAmb"));
    ide.tpCTe = StrToTpCTe(ok, Str("tpCTe"));
    ide.procEmi = StrToProcEmi(ok, Str("procEmi"));
    ide.verProc = Str("verProc");
    // Just the text 1 gives tiSim; an absent field or another text gives tiNao.
    if (!V2()) ide.indGlobalizado = Str("indGlobalizado") == QLatin1String("1") ? tiSim : tiNao;
    // Str ignores letter case, so this also finds the element spelled refCTe.
    ide.refCTe = Str("refCTE");
    ide.cMunEnv = Int("cMunEnv");
    ide.xMunEnv = Str("xMunEnv");
    ide.UFEnv = Str("UFEnv");
    ide.modal = StrToTpModal(ok, Str("modal"));
    ide.tpServ = StrToTpServ(ok, Str("tpServ"));
    ide.cMunIni = Int("cMunIni");
    ide.xMunIni = Str("xMunIni");
    ide.UFIni = Str("UFIni");
    ide.cMunFim = Int("cMunFim");
    ide.xMunFim = Str("xMunFim");
    ide.UFFim = Str("UFFim");
    if (!Str("retira").isEmpty()) ide.retira = StrToRetira(ok, Str("retira"));
    ide.xDetRetira = Str("xDetRetira");
    if (!V2()) ide.indIEToma = StrToIndIEDest(ok, Str("indIEToma"));
    ide.dhSaidaOrig = DatHor("dhSaidaOrig");
    ide.dhChegadaDest = DatHor("dhChegadaDest");
    ide.dhCont = DatHor("dhCont");
    ide.xJust = Str("xJust");

    ide.infPercurso.Clear();
    // Items count from 1 and the loop ends at the first number Abrir does not find. It searches
    // level 1, so moving the current group does not disturb it.
    for (int n = 1; Abrir(2, "infPercurso", n); ++n)
        ide.infPercurso.New()->UFPer = Str("UFPer");
    LerTomadoresIde();
}

// Needs ide kept at level 1. The first of the three short forms found supplies the code; a full
// taker group, if present, is read afterwards and overrides it.
void TCTeR::LerTomadoresIde() {
    TIde& ide = CTe.ide;
    bool ok = false;
    if (Abrir(2, "toma03") || Abrir(2, "toma3") || Abrir(2, "toma"))
        ide.toma03.Toma = StrToTpTomador(ok, Str("toma"));
    if (!Abrir(2, "toma4") && !Abrir(2, "tomaTerceiro")) return;
    TToma4& t = ide.toma4;
    t.toma = StrToTpTomador(ok, Str("toma"));
    // The code is stored twice, so toma03.Toma names the taker whichever form the document used.
    ide.toma03.Toma = t.toma;
    t.CNPJCPF = CNPJCPF();
    t.IE = Str("IE");
    t.xNome = Str("xNome");
    t.xFant = Str("xFant");
    t.fone = Str("fone");
    t.email = Str("email");
    if (Abrir(3, "enderToma")) LerEndereco(t.enderToma);
}

// Works on whatever group is current, so the caller must open the address first, or set
// Leitor.Grupo itself as LerToma does.
void TCTeR::LerEndereco(TEndereco& e) {
    LerLogradouro(e);
    e.cPais = Int("cPais");
    e.xPais = Str("xPais");
}

void TCTeR::LerEnderEmit(TEnderEmit& e) {
    LerLogradouro(e);
    e.fone = Str("fone");
}

void TCTeR::LerCompl() {
    if (!Abrir(1, "compl")) return;
    TCompl& c = CTe.Compl;
    c.xCaracAd = Str("xCaracAd");
    c.xCaracSer = Str("xCaracSer");
    c.xEmi = Str("xEmi");
    c.origCalc = Str("origCalc");
    c.destCalc = Str("destCalc");
    c.xObs = Str("xObs");
    if (Abrir(2, "fluxo")) {
        c.fluxo.xOrig = Str("xOrig");
        c.fluxo.xDest = Str("xDest");
        c.fluxo.xRota = Str("xRota");
        // Cleared inside the test: a compl without fluxo keeps the earlier pass list, while a
        // fluxo without pass empties it.
        c.fluxo.pass.Clear();
        for (int n = 1; Abrir(3, "pass", n); ++n)
            c.fluxo.pass.New()->xPass = Str("xPass");
    }
    LerEntrega();
    // The observation lists: xCampo is an attribute of each start tag.
    auto obs = [this](const char* tag, TObsContCollection& lista) {
        // Both lists are emptied even when compl has no such observation, but an absent compl
        // returns earlier and leaves them alone.
        lista.Clear();
        for (int n = 1; Abrir(2, tag, n); ++n) {
            TObsContCollectionItem& o = *lista.New();
            o.xCampo = DecodificarEntidadesXml(Leitor.rAtributo(QStringLiteral("xCampo")).toString());
            o.xTexto = Str("xTexto");
        }
    };
    obs("ObsCont", c.ObsCont);
    obs("ObsFisco", c.ObsFisco);
}

void TCTeR::LerEntrega() {
    TEntrega& e = CTe.Compl.Entrega;
    // Set before the early return, so a compl without Entrega ends as not informed instead of
    // keeping old types. The period and hour members are not reset; TipoData and TipoHora tell
    // which of them apply.
    e.TipoData = tdNaoInformado;
    e.TipoHora = thNaoInformado;
    if (!Abrir(2, "Entrega")) return;
    bool ok = false;
    auto per = [&] { return StrToTpDataPeriodo(ok, Str("tpPer")); };
    auto hor = [&] { return StrToTpHorarioIntervalo(ok, Str("tpHor")); };
    // Date and time forms are independent, one of each being expected. The tests are not
    // exclusive: if semData and noPeriodo were both present, both would be filled and TipoData
    // would end as tdNoPeriodo.
    if (Abrir(3, "semData")) {
        e.TipoData = tdSemData;
        e.semData.tpPer = per();
    }
    if (Abrir(3, "comData")) {
        e.TipoData = tdNaData;
        e.comData.tpPer = per();
        e.comData.dProg = Dat("dProg");
    }
    if (Abrir(3, "noPeriodo")) {
        e.TipoData = tdNoPeriodo;
        e.noPeriodo.tpPer = per();
        e.noPeriodo.dIni = Dat("dIni");
        e.noPeriodo.dFim = Dat("dFim");
    }
    if (Abrir(3, "semHora")) {
        e.TipoHora = thSemHorario;
        e.semHora.tpHor = hor();
    }
    if (Abrir(3, "comHora")) {
        e.TipoHora = thNoHorario;
        e.comHora.tpHor = hor();
        e.comHora.hProg = Hor("hProg");
    }
    if (Abrir(3, "noInter")) {
        e.TipoHora = thNoIntervalo;
        e.noInter.tpHor = hor();
        e.noInter.hIni = Hor("hIni");
        e.noInter.hFim = Hor("hFim");
    }
}

void TCTeR::LerEmit() {
    if (!Abrir(1, "emit")) return;
    TEmit& e = CTe.Emit;
    e.CNPJ = Str("CNPJ");
    // The CNPJ field also carries the CPF of an issuer that has no CNPJ, so its length may be that
    // of either document.
    if (e.CNPJ.isEmpty()) e.CNPJ = Str("CPF");
    e.IE = Str("IE");
    e.IEST = Str("IEST");
    e.xNome = Str("xNome");
    e.xFant = Str("xFant");
    bool ok = false;
    if (!Str("CRT").isEmpty()) e.CRT = StrToCRTCTe(ok, Str("CRT"));
    if (Abrir(2, "enderEmit")) LerEnderEmit(e.enderEmit);
}

// Cuts the top-level taker out of the whole text instead of using Abrir. ide must be read first,
// since tpCTe decides how the end of the group is found, and VersaoDF must be set, since layout
// 2.00 is skipped.
void TCTeR::LerToma() {
    if (V2()) return;
    const QString& a = Leitor.Arquivo;
    qsizetype ini = a.indexOf(QLatin1String("<toma>"));
    const qsizetype comAtributo = a.indexOf(QLatin1String("<toma "));
    // The earlier of the two spellings of the start tag wins. With the plain one at 900 and the
    // one with attributes at 400, ini becomes 400; if neither exists it stays -1 and the method
    // returns.
    if (ini < 0 || (comAtributo >= 0 && comAtributo < ini)) ini = comAtributo;
    if (ini < 0) return;
    const bool simp = CTe.ide.tpCTe == tcCTeSimp || CTe.ide.tpCTe == tcSubstCTeSimpl;
    qsizetype fim;
    if (simp) {
        // This taker holds an inner toma: its own end tag is the one followed by infCarga.
        fim = a.indexOf(QLatin1String("toma><infCarga"), ini);
        if (fim < 0) return;
        // The match starts at the t of the end tag's name, so 5 characters (toma and the closing
        // bracket) take fim just past the tag and leave infCarga out.
        fim += 5;
    } else {
        fim = a.indexOf(QLatin1String("</toma>"), ini);
        if (fim < 0) return;
        fim += 7;
    }
    const QString grupo = a.mid(ini, fim - ini);
    TToma& t = CTe.toma;
    bool ok = false;
    // The code is the nested toma element's; the group's own start tag does not count.
    Leitor.Grupo = grupo.mid(grupo.indexOf(u'>') + 1);
    // With the outer start tag dropped, a group whose inner toma holds 4 gives 4; with it, Str
    // would match the outer element first.
    t.Toma = StrToTpTomador(ok, Str("toma"));
    Leitor.Grupo = grupo;
    t.indIEToma = StrToIndIEDest(ok, Str("indIEToma"));
    t.CNPJCPF = CNPJCPF();
    t.IE = Str("IE");
    t.xNome = Str("xNome");
    t.xFant = Str("xFant");
    t.ISUF = Str("ISUF");
    t.fone = Str("fone");
    t.email = Str("email");
    // No level keeps this group, as it was not opened by Abrir, so the address is cut by hand; 12
    // is the length of its end tag. A missing or unclosed address leaves enderToma as it was.
    const qsizetype e = grupo.indexOf(QLatin1String("<enderToma>"));
    const qsizetype f = grupo.indexOf(QLatin1String("</enderToma>"));
    if (e >= 0 && f > e) {
        Leitor.Grupo = grupo.mid(e, f - e + 12);
        LerEndereco(t.enderToma);
    }
}

void TCTeR::LerRem() {
    TRem& r = CTe.rem;
    // Stopping at locColeta keeps the document and name of the collection place from being taken
    // for the sender's when the sender lacks its own.
    if (!LerParte("rem", r, "locColeta")) return;
    r.xFant = Str("xFant");
    if (Abrir(2, "enderReme")) LerEndereco(r.enderReme);
}

void TCTeR::LerExped() {
    // The address is looked up just when the party was found; otherwise level 1 need not hold this
    // party, and another one's text could be searched.
    if (LerParte("exped", CTe.exped) && Abrir(2, "enderExped")) LerEndereco(CTe.exped.enderExped);
}

void TCTeR::LerReceb() {
    if (LerParte("receb", CTe.receb) && Abrir(2, "enderReceb")) LerEndereco(CTe.receb.enderReceb);
}

void TCTeR::LerDest() {
    TDest& d = CTe.dest;
    if (!LerParte("dest", d, "locEnt")) return;
    d.ISUF = Str("ISUF");
    if (Abrir(2, "enderDest")) LerEndereco(d.enderDest);
    // Searched from dest at level 1, so it is found whether or not enderDest was there.
    if (!Abrir(2, "locEnt")) return;
    TLocEnt& l = d.locEnt;
    l.CNPJCPF = CNPJCPF();
    l.xNome = Str("xNome");
    l.xLgr = Str("xLgr");
    l.nro = Str("nro");
    l.xCpl = Str("xCpl");
    l.xBairro = Str("xBairro");
    l.cMun = Int("cMun");
    l.xMun = Str("xMun");
    l.UF = Str("UF");
}

// The CT-e and the CT-e OS carry the value of the service always: without it a list would
// show the document at zero.
void TCTeR::LerVPrest() {
    if (!Abrir(1, "vPrest")) {
        // A fragment without vPrest is accepted and leaves the values as they were.
        if (!ExigirGrupos) return;
        throw EVizeException(QStringLiteral("CT-e sem o grupo <vPrest> (valores da prestação do serviço)"));
    }
    // Checked before reading, because Dec would turn a missing total into 0, which looks like a
    // real amount.
    ExigirCampos("vPrest", {"vTPrest", "vRec"});
    CTe.vPrest.vTPrest = Dec("vTPrest");
    CTe.vPrest.vRec = Dec("vRec");
    LerComp(2, CTe.vPrest.Comp);
}

// Each Comp inside the group kept at level nivel - 1.
void TCTeR::LerComp(int nivel, TCompCollection& lista) {
    lista.Clear();
    for (int n = 1; Abrir(nivel, "Comp", n); ++n) {
        // The item joins the list before its fields are checked, so a Comp that fails the check
        // leaves an empty last item behind.
        TCompCollectionItem& c = *lista.New();
        ExigirCampos("Comp", {"xNome", "vComp"});
        c.xNome = Str("xNome");
        c.vComp = Dec("vComp");
    }
}

void TCTeR::LerImp() {
    if (!Abrir(1, "imp")) return;
    CTe.imp.vTotTrib = Dec("vTotTrib");
    CTe.imp.infAdFisco = Str("infAdFisco");
    if (Abrir(2, "ICMS")) LerICMS();
    // Looked up from imp at level 1, so it does not matter that LerICMS has moved the current
    // group to a deeper one.
    if (Abrir(2, "ICMSUFFim")) {
        TICMSUFFim& u = CTe.imp.ICMSUFFim;
        u.vBCUFFim = Dec("vBCUFFim");
        u.pFCPUFFim = Dec("pFCPUFFim");
        u.pICMSUFFim = Dec("pICMSUFFim");
        u.pICMSInter = Dec("pICMSInter");
        u.pICMSInterPart = Dec("pICMSInterPart");
        u.vFCPUFFim = Dec("vFCPUFFim");
        u.vICMSUFFim = Dec("vICMSUFFim");
        u.vICMSUFIni = Dec("vICMSUFIni");
    }
    if (Abrir(2, "infTribFed")) {
        TinfTribFed& f = CTe.imp.infTribFed;
        f.vPIS = Dec("vPIS");
        f.vCOFINS = Dec("vCOFINS");
        f.vIR = Dec("vIR");
        f.vINSS = Dec("vINSS");
        f.vCSLL = Dec("vCSLL");
    }
}

// Expects the ICMS group at level 2 and opens each sub-group at level 3. If none qualifies,
// SituTrib keeps its earlier value.
void TCTeR::LerICMS() {
    TICMS& icms = CTe.imp.ICMS;
    bool ok = false;
    // A sub-group is read only when its CST is one of its own codes; the last one read
    // decides SituTrib.
    auto abrir = [&](const char* tag, std::initializer_list<const char*> csts) -> QString {
        // An empty result stands for both an absent sub-group and one with a foreign CST; the
        // callers skip either. An ICMS20 holding CST 00, for example, is not read.
        if (!Abrir(3, tag)) return {};
        const QString cst = Str("CST");
        for (const char* c : csts)
            if (cst == QLatin1String(c)) return cst;
        return {};
    };
    if (const QString cst = abrir("ICMS00", {"00"}); !cst.isEmpty()) {
        TCST00& g = icms.ICMS00;
        g.CST = StrToCSTICMS(ok, cst);
        g.vBC = Dec("vBC");
        g.pICMS = Dec("pICMS");
        g.vICMS = Dec("vICMS");
        icms.SituTrib = cst00;
    }
    if (const QString cst = abrir("ICMS20", {"20"}); !cst.isEmpty()) {
        TCST20& g = icms.ICMS20;
        g.CST = StrToCSTICMS(ok, cst);
        g.pRedBC = Dec("pRedBC");
        g.vBC = Dec("vBC");
        g.pICMS = Dec("pICMS");
        g.vICMS = Dec("vICMS");
        LerDesoneracao(g);
        icms.SituTrib = cst20;
    }
    if (const QString cst = abrir("ICMS45", {"40", "41", "51"}); !cst.isEmpty()) {
        TCST45& g = icms.ICMS45;
        g.CST = StrToCSTICMS(ok, cst);
        LerDesoneracao(g);
        // This group serves three codes, so SituTrib follows the CST read: 41 gives the member for
        // 41, not one fixed for the group.
        icms.SituTrib = g.CST;
    }
    if (const QString cst = abrir("ICMS60", {"60"}); !cst.isEmpty()) {
        TCST60& g = icms.ICMS60;
        g.CST = StrToCSTICMS(ok, cst);
        g.vBCSTRet = Dec("vBCSTRet");
        g.vICMSSTRet = Dec("vICMSSTRet");
        g.pICMSSTRet = Dec("pICMSSTRet");
        g.vCred = Dec("vCred");
        LerDesoneracao(g);
        icms.SituTrib = cst60;
    }
    if (const QString cst = abrir("ICMS90", {"90"}); !cst.isEmpty()) {
        TCST90& g = icms.ICMS90;
        g.CST = StrToCSTICMS(ok, cst);
        g.pRedBC = Dec("pRedBC");
        g.vBC = Dec("vBC");
        g.pICMS = Dec("pICMS");
        g.vICMS = Dec("vICMS");
        g.vCred = Dec("vCred");
        LerDesoneracao(g);
        icms.SituTrib = cst90;
    }
    // Shares CST 90 with ICMS90, so g.CST cannot tell the two apart; SituTrib does.
    if (const QString cst = abrir("ICMSOutraUF", {"90"}); !cst.isEmpty()) {
        TICMSOutraUF& g = icms.ICMSOutraUF;
        g.CST = StrToCSTICMS(ok, cst);
        g.pRedBCOutraUF = Dec("pRedBCOutraUF");
        g.vBCOutraUF = Dec("vBCOutraUF");
        g.pICMSOutraUF = Dec("pICMSOutraUF");
        g.vICMSOutraUF = Dec("vICMSOutraUF");
        LerDesoneracao(g);
        icms.SituTrib = cstICMSOutraUF;
    }
    // Opened without the CST filter, since in layout 2.00 no CST is read here and g.CST keeps its
    // value. Coming last, it decides SituTrib whenever present.
    if (Abrir(3, "ICMSSN")) {
        TICMSSN& g = icms.ICMSSN;
        if (!V2()) g.CST = StrToCSTICMS(ok, Str("CST"));
        g.indSN = Int("indSN");
        icms.SituTrib = cstICMSSN;
    }
}

} // namespace qelt::fiscal::cte

// The CT-e reader's modal groups. Each is looked up anywhere inside the group kept at level
// nivel - 1 (infCTeNorm, or infModal of the simplified CT-e) and read whatever ide.modal says.
#include "fiscal/cte/xml/CTeR.h"

namespace qelt::fiscal::cte {

// The target is a parameter, so the caller chooses which model part is filled. Levels are
// relative: with nivel 3, rodo is kept at 3, its lists are opened at 4 and the groups inside their
// items at 5.
void TCTeR::LerRodo(int nivel, TRodo& r) {
    if (!Abrir(nivel, "rodo")) return;
    bool ok = false;
    r.RNTRC = Str("RNTRC");
    r.CIOT = Str("CIOT");
    r.dPrev = Dat("dPrev");
    // Without the test an absent lota would become the first member of its table.
    if (!Str("lota").isEmpty()) r.lota = StrToLotacao(ok, Str("lota"));
    r.occ.Clear();
    for (int i = 1; Abrir(nivel + 1, "occ", i); ++i) {
        TOccCollectionItem& o = *r.occ.New();
        // The item's own fields must be read before emiOcc is opened, since from then on Str
        // searches the issuer.
        o.serie = Str("serie");
        o.nOcc = Int("nOcc");
        o.dEmi = Dat("dEmi");
        if (Abrir(nivel + 2, "emiOcc")) {
            o.emiOcc.CNPJ = Str("CNPJ");
            o.emiOcc.cInt = Str("cInt");
            o.emiOcc.IE = Str("IE");
            o.emiOcc.UF = Str("UF");
            o.emiOcc.fone = Str("fone");
        }
    }
    r.valePed.Clear();
    for (int i = 1; Abrir(nivel + 1, "valePed", i); ++i) {
        TValePedCollectionItem& v = *r.valePed.New();
        v.CNPJForn = Str("CNPJForn");
        v.nCompra = Str("nCompra");
        v.CNPJPg = Str("CNPJPg");
        v.vValePed = Dec("vValePed");
    }
    r.veic.Clear();
    for (int i = 1; Abrir(nivel + 1, "veic", i); ++i) {
        TVeicCollectionItem& v = *r.veic.New();
        v.cInt = Str("cInt");
        v.RENAVAM = Str("RENAVAM");
        v.placa = Str("placa");
        v.UF = Str("UF");
        v.tara = Int("tara");
        v.capKG = Int("capKG");
        v.capM3 = Int("capM3");
        // tpProp occurs in the vehicle and in its owner with different tables: StrToTpPropriedade
        // here, StrToTpProp below. Reading the vehicle's before prop is opened keeps them apart.
        v.tpProp = StrToTpPropriedade(ok, Str("tpProp"));
        v.tpVeic = StrToTpVeiculo(ok, Str("tpVeic"));
        v.tpRod = StrToTpRod(ok, Str("tpRod"));
        v.tpCar = StrToTpCar(ok, Str("tpCar"));
        if (Abrir(nivel + 2, "prop")) {
            TProp& p = v.Prop;
            p.CNPJCPF = CNPJCPF();
            p.RNTRC = Str("RNTRC");
            p.xNome = Str("xNome");
            p.IE = Str("IE");
            p.UF = Str("UF");
            p.tpProp = StrToTpProp(ok, Str("tpProp"));
        }
    }
    r.lacRodo.Clear();
    for (int i = 1; Abrir(nivel + 1, "lacRodo", i); ++i)
        r.lacRodo.New()->nLacre = Str("nLacre");
    r.moto.Clear();
    for (int i = 1; Abrir(nivel + 1, "moto", i); ++i) {
        TMotoCollectionItem& m = *r.moto.New();
        m.xNome = Str("xNome");
        m.CPF = Str("CPF");
    }
}

void TCTeR::LerRodoOS(int nivel) {
    if (!Abrir(nivel, "rodoOS")) return;
    TRodoOS& r = CTe.infCTeNorm.rodoOS;
    bool ok = false;
    r.TAF = Str("TAF");
    r.NroRegEstadual = Str("NroRegEstadual");
    if (Abrir(nivel + 1, "veic")) {
        TVeicOS& v = r.veic;
        v.placa = Str("placa");
        v.RENAVAM = Str("RENAVAM");
        // The vehicle's own UF follows its owner group, whose UF comes first in the text.
        QString semProp = Leitor.Grupo;
        const qsizetype a = semProp.indexOf(QLatin1String("<prop>"));
        const qsizetype f = semProp.indexOf(QLatin1String("</prop>"));
        // If the owner's UF is SP and the vehicle's PR, the first UF in the text is SP; with prop
        // cut out it is PR. The 7 is the length of the end tag. An unclosed prop is left in place.
        if (a >= 0 && f > a) semProp.remove(a, f - a + 7);
        // Just the current group is replaced; the level nivel + 1 text still holds the whole veic,
        // which is why prop can be opened afterwards.
        Leitor.Grupo = semProp;
        v.UF = Str("UF");
        if (Abrir(nivel + 2, "prop")) {
            TPropOS& p = v.prop;
            p.CNPJCPF = CNPJCPF();
            p.TAF = Str("TAF");
            p.NroRegEstadual = Str("NroRegEstadual");
            p.xNome = Str("xNome");
            p.IE = Str("IE");
            p.UF = Str("UF");
            p.tpProp = StrToTpProp(ok, Str("tpProp"));
        }
    }
    // Looked up from rodoOS at level nivel, so it is read even when veic is absent.
    if (Abrir(nivel + 1, "infFretamento")) {
        r.infFretamento.tpFretamento = StrToTpFretamento(ok, Str("tpFretamento"));
        r.infFretamento.dhViagem = DatHor("dhViagem");
    }
}

void TCTeR::LerAereo(int nivel, TAereo& a) {
    if (!Abrir(nivel, "aereo")) return;
    bool ok = false;
    a.nMinu = Int("nMinu");
    a.nOCA = Str("nOCA");
    a.xLAgEmi = Str("xLAgEmi");
    a.IdT = Str("IdT");
    a.dPrevAereo = Dat("dPrevAereo");
    if (Abrir(nivel + 1, "tarifa")) {
        a.tarifa.CL = Str("CL");
        a.tarifa.cTar = Str("cTar");
        a.tarifa.vTar = Dec("vTar");
    }
    if (Abrir(nivel + 1, "natCarga")) {
        a.natCarga.xDime = Str("xDime");
        a.natCarga.cIMP = Str("cIMP");
        a.natCarga.cinfManu.Clear();
        for (int i = 1; Abrir(nivel + 2, "cInfManu", i); ++i) {
            // The code is the element's own text: what lies between the end of its start tag and
            // the next tag, trimmed. An empty element gives an empty code, which converts to the
            // table's first member.
            const QString codigo =
                Leitor.Grupo.mid(Leitor.Grupo.indexOf(u'>') + 1).section(u'<', 0, 0).trimmed();
            // Layout 2.00 has its own code table, so the same text may not mean the same member;
            // VersaoDF must be set before this runs.
            a.natCarga.cinfManu.New()->nInfManu =
                V2() ? StrToTpInfManuV2(ok, codigo) : StrToTpInfManu(ok, codigo);
        }
    }
    // The same dangerous goods as the body's list, from the caller's whole scope.
    LerPeri(nivel, a.peri);
}

void TCTeR::LerAquav(int nivel, TAquav& a) {
    if (!Abrir(nivel, "aquav")) return;
    bool ok = false;
    a.vPrest = Dec("vPrest");
    a.vAFRMM = Dec("vAFRMM");
    a.nBooking = Str("nBooking");
    a.nCtrl = Str("nCtrl");
    a.xNavio = Str("xNavio");
    a.nViag = Str("nViag");
    a.prtEmb = Str("prtEmb");
    a.prtTrans = Str("prtTrans");
    a.prtDest = Str("prtDest");
    a.irin = Str("irin");
    a.direc = StrToDirecao(ok, Str("direc"));
    a.tpNav = StrToTpNavegacao(ok, Str("tpNav"));
    a.balsa.Clear();
    for (int i = 1; Abrir(nivel + 1, "balsa", i); ++i)
        a.balsa.New()->xBalsa = Str("xBalsa");
    // Four levels are in use here: with nivel 3, aquav is at 3, detCont at 4, lacre and infDoc at
    // 5, and the notes at 6. Each search starts from the level above, so the inner loops do not
    // upset the outer one.
    a.detCont.Clear();
    for (int i = 1; Abrir(nivel + 1, "detCont", i); ++i) {
        TdetContCollectionItem& d = *a.detCont.New();
        d.nCont = Str("nCont");
        // No Clear is needed, as the container was just created by New.
        for (int l = 1; Abrir(nivel + 2, "lacre", l); ++l)
            d.Lacre.New()->nLacre = Str("nLacre");
        // A container without documents is kept with its seals, and the loop goes on to the next
        // one.
        if (!Abrir(nivel + 2, "infDoc")) continue;
        for (int n = 1; Abrir(nivel + 3, "infNF", n); ++n) {
            TInfNFAquavCollectionItem& nf = *d.infDoc.infNF.New();
            nf.serie = Str("serie");
            nf.nDoc = Str("nDoc");
            nf.unidRat = Dec("unidRat");
        }
        for (int n = 1; Abrir(nivel + 3, "infNFe", n); ++n) {
            TInfNFeAquavCollectionItem& nfe = *d.infDoc.infNFe.New();
            nfe.chave = Str("chave");
            nfe.unidRat = Dec("unidRat");
        }
    }
}

// The caller passes the level because the railways sit at different depths: inside trafMut after
// layout 2.00, directly under ferrov in it. The list is emptied even when none is found.
void TCTeR::LerFerroEnv(int nivel, TFerrov& f) {
    f.ferroEnv.Clear();
    for (int i = 1; Abrir(nivel, "ferroEnv", i); ++i) {
        TFerroEnvCollectionItem& e = *f.ferroEnv.New();
        e.CNPJ = Str("CNPJ");
        e.cInt = Str("cInt");
        e.IE = Str("IE");
        e.xNome = Str("xNome");
        // A railway without an address stays in the list; the loop moves on.
        if (!Abrir(nivel + 1, "enderFerro")) continue;
        LerLogradouro(e.enderFerro);
    }
}

void TCTeR::LerFerrov(int nivel) {
    if (!Abrir(nivel, "ferrov")) return;
    TFerrov& f = CTe.infCTeNorm.ferrov;
    bool ok = false;
    f.tpTraf = StrToTpTrafego(ok, Str("tpTraf"));
    f.fluxo = Str("fluxo");
    f.idTrem = Str("idTrem");
    if (!V2()) {
        // Outside layout 2.00 the freight value and the railways are taken from trafMut, so
        // without it nothing more is read and ferroEnv keeps its content. This branch does not
        // touch detVag.
        if (!Abrir(nivel + 1, "trafMut")) return;
        f.trafMut.respFat = StrToTrafegoMutuo(ok, Str("respFat"));
        f.trafMut.ferrEmi = StrToTrafegoMutuo(ok, Str("ferrEmi"));
        f.trafMut.vFrete = Dec("vFrete");
        f.trafMut.chCTeFerroOrigem = Str("chCTeFerroOrigem");
        LerFerroEnv(nivel + 2, f);
        return;
    }
    // In layout 2.00 the freight value is read from ferrov itself, before trafMut becomes the
    // current group.
    f.vFrete = Dec("vFrete");
    if (Abrir(nivel + 1, "trafMut")) {
        f.trafMut.respFat = StrToTrafegoMutuo(ok, Str("respFat"));
        f.trafMut.ferrEmi = StrToTrafegoMutuo(ok, Str("ferrEmi"));
    }
    // Level nivel still holds ferrov, so the railways and wagons are found whether or not trafMut
    // was opened.
    LerFerroEnv(nivel + 1, f);
    f.detVag.Clear();
    for (int i = 1; Abrir(nivel + 1, "detVag", i); ++i) {
        TDetVagCollectionItem& v = *f.detVag.New();
        v.nVag = Int("nVag");
        v.cap = Dec("cap");
        v.pesoR = Dec("pesoR");
        v.pesoBC = Dec("pesoBC");
        v.tpVag = Str("tpVag");
    }
}

void TCTeR::LerDuto(int nivel) {
    if (!Abrir(nivel, "duto")) return;
    TDuto& d = CTe.infCTeNorm.duto;
    // Stored before the dates: a malformed date raises in Dat and leaves vTar already set.
    d.vTar = Dec("vTar");
    d.dIni = Dat("dIni");
    d.dFim = Dat("dFim");
}

void TCTeR::LerMultimodal(int nivel) {
    if (!Abrir(nivel, "multimodal")) return;
    TMultimodal& m = CTe.infCTeNorm.multimodal;
    bool ok = false;
    m.COTM = Str("COTM");
    m.xSeg = Str("xSeg");
    m.CNPJ = Str("CNPJ");
    m.nApol = Str("nApol");
    m.nAver = Str("nAver");
    // There is no empty test here, so an absent indNegociavel overwrites the model with the first
    // member of its table.
    m.indNegociavel = StrToIndNegociavel(ok, Str("indNegociavel"));
}

} // namespace qelt::fiscal::cte

/*
 * Turns a CF-e held in memory into INI text, one section for each header group and one numbered
 * section for each list entry. GerarCFeIni fills a single TIniCFe through three small lambdas and
 * asks it for the finished text at the end. The items are walked once for each kind of section, so
 * the product, tax and observation data of one item lie apart in the text and are tied together by
 * the number in the section names. Nothing is kept between calls.
 */
#include "fiscal/sat/cfe/CFeIniW.h"

#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/sat/cfe/CFe.h"
#include "fiscal/sat/cfe/IniCFe.h"

namespace qelt::fiscal::cfe {

namespace {

// Pads a section number with zeros to three digits: 7 gives "007" and 42 gives "042".
// rightJustified does not cut longer text, so 1000 stays "1000" and the name grows by a digit.
QString NnnIniW(int n) {
    return QString::number(n).rightJustified(3, u'0');
}

} // namespace

// The variable s holds the current section and is reassigned before each group, so a write moved
// across such an assignment lands in another section. Header groups are written without testing
// whether they were filled in; numbered sections follow the length of their lists.
QString GerarCFeIni(const TCFe& CFe) {
    TIniCFe ini;
    auto texto = [&](const QString& s, const QString& k, const QString& v) { ini.WriteString(s, k, v); };
    // Takes a double, so whatever numeric type the model uses is converted at the call. Fields
    // formatted by FloatIni bypass this and reach texto as finished text; keep each field with its
    // own formatter, or its written form may change.
    auto valor = [&](const QString& s, const QString& k, double v) { ini.WriteString(s, k, ValorIni(v)); };
    auto inteiro = [&](const QString& s, const QString& k, int v) {
        ini.WriteString(s, k, QString::number(v));
    };

    QString s = QStringLiteral("infCFe");
    texto(s, QStringLiteral("ID"), CFe.infCFe.ID);
    // This version also decides, near the end, which of the two observation lists is written.
    valor(s, QStringLiteral("VersaoDadosEnt"), CFe.infCFe.versaoDadosEnt);
    valor(s, QStringLiteral("versao"), CFe.infCFe.versao);
    inteiro(s, QStringLiteral("versaoSB"), CFe.infCFe.versaoSB);

    const Tide& ide = CFe.ide;
    s = QStringLiteral("Identificacao");
    inteiro(s, QStringLiteral("cUF"), ide.cUF);
    inteiro(s, QStringLiteral("cNF"), ide.cNF);
    inteiro(s, QStringLiteral("mod"), ide.modelo);
    inteiro(s, QStringLiteral("nserieSAT"), ide.nserieSAT);
    inteiro(s, QStringLiteral("nCFe"), ide.nCFe);
    // Date and time share this one key, whereas the XML reader builds the same field from two
    // tags.
    texto(s, QStringLiteral("dhEmi"), DataHoraIni(ide.dhEmi));
    inteiro(s, QStringLiteral("cDV"), ide.cDV);
    texto(s, QStringLiteral("tpAmb"), TpAmbToStr(ide.tpAmb));
    texto(s, QStringLiteral("CNPJ"), ide.CNPJ);
    texto(s, QStringLiteral("signAC"), ide.signAC);
    texto(s, QStringLiteral("assinaturaQRCODE"), ide.assinaturaQRCODE);
    inteiro(s, QStringLiteral("numeroCaixa"), ide.numeroCaixa);

    const TEmit& emitente = CFe.Emit;
    s = QStringLiteral("Emitente");
    texto(s, QStringLiteral("CNPJ"), emitente.CNPJ);
    texto(s, QStringLiteral("xNome"), emitente.xNome);
    texto(s, QStringLiteral("xFant"), emitente.xFant);
    // The address is a nested structure in the model but is flattened into the section of the
    // issuer's other data.
    texto(s, QStringLiteral("xLgr"), emitente.EnderEmit.xLgr);
    texto(s, QStringLiteral("nro"), emitente.EnderEmit.nro);
    texto(s, QStringLiteral("xCpl"), emitente.EnderEmit.xCpl);
    texto(s, QStringLiteral("xBairro"), emitente.EnderEmit.xBairro);
    texto(s, QStringLiteral("xMun"), emitente.EnderEmit.xMun);
    inteiro(s, QStringLiteral("CEP"), emitente.EnderEmit.CEP);
    texto(s, QStringLiteral("IE"), emitente.IE);
    texto(s, QStringLiteral("IM"), emitente.IM);
    texto(s, QStringLiteral("cRegTrib"), RegTribToStr(emitente.cRegTrib));
    texto(s, QStringLiteral("cRegTribISSQN"), RegTribISSQNToStr(emitente.cRegTribISSQN));
    texto(s, QStringLiteral("indRatISSQN"), IndRatISSQNToStr(emitente.indRatISSQN));

    s = QStringLiteral("Destinatario");
    texto(s, QStringLiteral("CNPJCPF"), CFe.Dest.CNPJCPF);
    texto(s, QStringLiteral("xNome"), CFe.Dest.xNome);

    const TEntrega& ent = CFe.Entrega;
    s = QStringLiteral("Entrega");
    texto(s, QStringLiteral("xLgr"), ent.xLgr);
    texto(s, QStringLiteral("nro"), ent.nro);
    texto(s, QStringLiteral("xCpl"), ent.xCpl);
    texto(s, QStringLiteral("xBairro"), ent.xBairro);
    texto(s, QStringLiteral("xMun"), ent.xMun);
    texto(s, QStringLiteral("UF"), ent.UF);

    // Taken once and used by each pass below, so that a given number names the same item in every
    // kind of section.
    const int itens = CFe.Det.Count();
    for (int i = 0; i < itens; ++i) {
        const TDetCollectionItem& det = CFe.Det[i];
        const TProd& p = det.Prod;
        // The list counts from 0 and the sections from 1, so CFe.Det[0] becomes "Produto001". The
        // number is the position in the list, not the item's nItem: an item with nItem 5 standing
        // second is written as "Produto002".
        s = QStringLiteral("Produto") + NnnIniW(i + 1);
        texto(s, QStringLiteral("cProd"), p.cProd);
        texto(s, QStringLiteral("cEAN"), p.cEAN);
        texto(s, QStringLiteral("xProd"), p.xProd);
        texto(s, QStringLiteral("NCM"), p.NCM);
        texto(s, QStringLiteral("CEST"), p.CEST);
        texto(s, QStringLiteral("CFOP"), p.CFOP);
        texto(s, QStringLiteral("uCom"), p.uCom);
        // The quantity is narrowed to Currency before it is formatted, while the unit price below
        // is formatted from the value as held.
        valor(s, QStringLiteral("qCom"), Currency(p.qCom));
        texto(s, QStringLiteral("vUnCom"), FloatIni(p.vUnCom));
        valor(s, QStringLiteral("vProd"), p.vProd);
        texto(s, QStringLiteral("indRegra"), IndRegraToStr(p.indRegra));
        valor(s, QStringLiteral("vDesc"), p.vDesc);
        valor(s, QStringLiteral("vOutro"), p.vOutro);
        valor(s, QStringLiteral("vItem"), p.vItem);
        valor(s, QStringLiteral("vRatDesc"), p.vRatDesc);
        valor(s, QStringLiteral("vRatAcr"), p.vRatAcr);
        inteiro(s, QStringLiteral("cANP"), p.cANP);
        // Read back by the loader: without it a fuel item would come back as any product.
        if (p.EhCombustivel) inteiro(s, QStringLiteral("Combustivel"), 1);
        // These last two values come from the item's tax group and from the item itself, yet they
        // share the product's section.
        valor(s, QStringLiteral("vItem12741"), det.Imposto.vItem12741);
        texto(s, QStringLiteral("infAdProd"), det.infAdProd);
    }
    // Names carry the item's number followed by the observation's: the third observation of the
    // second item goes to "OBSFISCODET002003". The fixed width lets the two numbers be told apart,
    // which holds up to 999 of each. An item without observations adds no section.
    for (int i = 0; i < itens; ++i) {
        const TobsFiscoDetCollection& obs = CFe.Det[i].Prod.obsFiscoDet;
        for (int j = 0; j < obs.Count(); ++j) {
            s = QStringLiteral("OBSFISCODET") + NnnIniW(i + 1) + NnnIniW(j + 1);
            texto(s, QStringLiteral("xCampoDet"), obs[j].xCampoDet);
            texto(s, QStringLiteral("xTextoDet"), obs[j].xTextoDet);
        }
    }
    // From here each tax gets its own pass over the items: with two items the writes go ICMS001,
    // ICMS002, PIS001, PIS002 and so on. An item gets its section for each tax even where the tax
    // does not apply, with whatever the model holds.
    for (int i = 0; i < itens; ++i) {
        const TICMS& icms = CFe.Det[i].Imposto.ICMS;
        s = QStringLiteral("ICMS") + NnnIniW(i + 1);
        texto(s, QStringLiteral("orig"), OrigToStr(icms.orig));
        // Both CST and CSOSN are written; no choice is made here by the issuer's tax regime.
        texto(s, QStringLiteral("CST"), CSTICMSToStr(icms.CST));
        texto(s, QStringLiteral("CSOSN"), CSOSNIcmsToStr(icms.CSOSN));
        valor(s, QStringLiteral("pICMS"), icms.pICMS);
        valor(s, QStringLiteral("vICMS"), icms.vICMS);
    }
    for (int i = 0; i < itens; ++i) {
        const TPIS& pis = CFe.Det[i].Imposto.PIS;
        s = QStringLiteral("PIS") + NnnIniW(i + 1);
        texto(s, QStringLiteral("CST"), CSTPISToStr(pis.CST));
        valor(s, QStringLiteral("vBC"), pis.vBC);
        valor(s, QStringLiteral("pPIS"), pis.pPIS);
        valor(s, QStringLiteral("vPIS"), pis.vPIS);
        valor(s, QStringLiteral("qBCProd"), pis.qBCProd);
        valor(s, QStringLiteral("vAliqProd"), pis.vAliqProd);
    }
    for (int i = 0; i < itens; ++i) {
        const TPISST& st = CFe.Det[i].Imposto.PISST;
        s = QStringLiteral("PISST") + NnnIniW(i + 1);
        // The keys vBc and pPis follow the spelling of the model's fields, unlike vBC and pPIS in
        // the PIS sections.
        valor(s, QStringLiteral("vBc"), st.vBc);
        valor(s, QStringLiteral("pPis"), st.pPis);
        valor(s, QStringLiteral("qBCProd"), st.qBCProd);
        valor(s, QStringLiteral("vAliqProd"), st.vAliqProd);
        valor(s, QStringLiteral("vPIS"), st.vPIS);
    }
    for (int i = 0; i < itens; ++i) {
        const TCOFINS& cof = CFe.Det[i].Imposto.COFINS;
        s = QStringLiteral("COFINS") + NnnIniW(i + 1);
        texto(s, QStringLiteral("CST"), CSTCOFINSToStr(cof.CST));
        valor(s, QStringLiteral("vBC"), cof.vBC);
        valor(s, QStringLiteral("pCOFINS"), cof.pCOFINS);
        valor(s, QStringLiteral("vCOFINS"), cof.vCOFINS);
        valor(s, QStringLiteral("vAliqProd"), cof.vAliqProd);
        valor(s, QStringLiteral("qBCProd"), cof.qBCProd);
    }
    for (int i = 0; i < itens; ++i) {
        const TCOFINSST& st = CFe.Det[i].Imposto.COFINSST;
        s = QStringLiteral("COFINSST") + NnnIniW(i + 1);
        valor(s, QStringLiteral("vBC"), st.vBC);
        valor(s, QStringLiteral("pCOFINS"), st.pCOFINS);
        valor(s, QStringLiteral("qBCProd"), st.qBCProd);
        valor(s, QStringLiteral("vAliqProd"), st.vAliqProd);
        valor(s, QStringLiteral("vCOFINS"), st.vCOFINS);
    }
    for (int i = 0; i < itens; ++i) {
        const TISSQN& iss = CFe.Det[i].Imposto.ISSQN;
        s = QStringLiteral("ISSQN") + NnnIniW(i + 1);
        valor(s, QStringLiteral("vDeducISSQN"), iss.vDeducISSQN);
        valor(s, QStringLiteral("vBC"), iss.vBC);
        valor(s, QStringLiteral("vAliq"), iss.vAliq);
        valor(s, QStringLiteral("vISSQN"), iss.vISSQN);
        inteiro(s, QStringLiteral("cMunFG"), iss.cMunFG);
        texto(s, QStringLiteral("cListServ"), iss.cListServ);
        texto(s, QStringLiteral("cServTribMun"), iss.cServTribMun);
        inteiro(s, QStringLiteral("cNatOp"), iss.cNatOp);
        texto(s, QStringLiteral("indIncFisc"), IndIncentivoToStr(iss.indIncFisc));
    }

    const TTotal& t = CFe.Total;
    s = QStringLiteral("Total");
    // The ICMS totals have no section of their own: they are merged into Total beside the value of
    // the whole CF-e.
    texto(s, QStringLiteral("vICMS"), FloatIni(t.ICMSTot.vICMS));
    texto(s, QStringLiteral("vProd"), FloatIni(t.ICMSTot.vProd));
    texto(s, QStringLiteral("vDesc"), FloatIni(t.ICMSTot.vDesc));
    texto(s, QStringLiteral("vPIS"), FloatIni(t.ICMSTot.vPIS));
    texto(s, QStringLiteral("vCOFINS"), FloatIni(t.ICMSTot.vCOFINS));
    texto(s, QStringLiteral("vPISST"), FloatIni(t.ICMSTot.vPISST));
    texto(s, QStringLiteral("vCOFINSST"), FloatIni(t.ICMSTot.vCOFINSST));
    texto(s, QStringLiteral("vOutro"), FloatIni(t.ICMSTot.vOutro));
    valor(s, QStringLiteral("vCFe"), t.vCFe);
    valor(s, QStringLiteral("vCFeLei12741"), t.vCFeLei12741);
    // The loader takes the change from here; the payment sections carry it as well.
    valor(s, QStringLiteral("vTroco"), CFe.Pagto.vTroco);

    s = QStringLiteral("DescAcrEntr");
    valor(s, QStringLiteral("vDescSubtot"), t.DescAcrEntr.vDescSubtot);
    valor(s, QStringLiteral("vAcresSubtot"), t.DescAcrEntr.vAcresSubtot);

    // Kept apart from Total because vPIS, vCOFINS, vPISST and vCOFINSST exist in both groups and
    // would meet under the same keys in one section.
    s = QStringLiteral("ISSQNtot");
    valor(s, QStringLiteral("vBC"), t.ISSQNtot.vBC);
    valor(s, QStringLiteral("vISS"), t.ISSQNtot.vISS);
    valor(s, QStringLiteral("vPIS"), t.ISSQNtot.vPIS);
    valor(s, QStringLiteral("vCOFINS"), t.ISSQNtot.vCOFINS);
    valor(s, QStringLiteral("vPISST"), t.ISSQNtot.vPISST);
    valor(s, QStringLiteral("vCOFINSST"), t.ISSQNtot.vCOFINSST);

    for (int i = 0; i < CFe.Pagto.Count(); ++i) {
        const TMPCollectionItem& mp = CFe.Pagto[i];
        s = QStringLiteral("pag") + NnnIniW(i + 1);
        texto(s, QStringLiteral("cMP"), CodigoMPToStr(mp.cMP));
        valor(s, QStringLiteral("vMP"), mp.vMP);
        inteiro(s, QStringLiteral("cAdmC"), mp.cAdmC);
        texto(s, QStringLiteral("cAut"), mp.cAut);
        // The change belongs to the payment list as a whole: with three payments the same amount
        // is repeated in pag001 to pag003, so it must not be added up.
        valor(s, QStringLiteral("vTroco"), CFe.Pagto.vTroco);
    }

    texto(QStringLiteral("DadosAdicionais"), QStringLiteral("infCpl"), CFe.InfAdic.infCpl);
    // The list the loader fills for this layout: inside infAdic up to 0.07, at the root after.
    const TobsFiscoCollection& obs = CFe.infCFe.versaoDadosEnt <= 0.07 ? CFe.InfAdic.obsFisco : CFe.obsFisco;
    // The section names are the same for either list; in the text, versaoDadosEnt under infCFe is
    // what tells which one was used. With 0.07 it is the list in InfAdic, with 0.08 the one at the
    // root.
    for (int i = 0; i < obs.Count(); ++i) {
        s = QStringLiteral("ObsFisco") + NnnIniW(i + 1);
        texto(s, QStringLiteral("xCampo"), obs[i].xCampo);
        texto(s, QStringLiteral("xTexto"), obs[i].xTexto);
    }
    return ini.Texto();
}

} // namespace qelt::fiscal::cfe

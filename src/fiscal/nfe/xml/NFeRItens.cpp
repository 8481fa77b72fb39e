// The item stage of the NF-e reader: each det with its product, taxes and observations.
#include "fiscal/nfe/xml/NFeR.h"

namespace qelt::fiscal::nfe {

namespace {

// Start of the next "<det" element (any blanks before its attributes) at or after de;
// -1 when none. "<detPag" and "<detExport" are other elements.
qsizetype InicioItem(const QString& texto, qsizetype de, qsizetype ate) {
    static const QString abre = QStringLiteral("<det");
    for (qsizetype p = texto.indexOf(abre, de); p >= 0 && p < ate; p = texto.indexOf(abre, p + 1)) {
        const qsizetype q = p + abre.size();
        if (q < texto.size() && texto.at(q).isSpace()) return p;
    }
    return -1;
}

// The nItem attribute of an item's start tag, whatever its quote and blanks.
QString AtributoNItem(const QString& item) {
    const qsizetype fimTag = item.indexOf(u'>');
    const QString tag = item.left(fimTag < 0 ? item.size() : fimTag);
    qsizetype p = tag.indexOf(QLatin1String("nItem"));
    if (p < 0) return QString();
    p = tag.indexOf(u'=', p);
    if (p < 0) return QString();
    qsizetype i = p + 1;
    while (i < tag.size() && tag.at(i).isSpace())
        ++i;
    if (i >= tag.size()) return QString();
    const QChar aspas = tag.at(i);
    if (aspas != u'"' && aspas != u'\'') return tag.mid(i).trimmed();
    const qsizetype f = tag.indexOf(aspas, i + 1);
    return tag.mid(i + 1, (f < 0 ? tag.size() : f) - i - 1);
}

} // namespace

void TNFeR::LerItens() {
    const QString documento = Leitor.Arquivo;
    NFe.Det.Clear();
    // Only the items before the first total are taken: of a text holding several notes,
    // those of the first note.
    const qsizetype primeiro = InicioItem(documento, 0, documento.size());
    const qsizetype total = primeiro < 0 ? -1 : documento.indexOf(QLatin1String("<total"), primeiro);
    if (primeiro < 0 || total < 0) return;

    const QString fecha = QStringLiteral("</det>");
    for (qsizetype ini = primeiro; ini >= 0 && ini < total;) {
        const qsizetype fim = documento.indexOf(fecha, ini);
        if (fim < 0 || fim >= total) break;
        QString item = documento.mid(ini, fim + fecha.size() - ini);
        item.remove(QStringLiteral("\r\n"));
        const int numero = InteiroObrigatorioNFe(AtributoNItem(item));
        Leitor.Arquivo = item;
        TDetCollectionItem& det = *NFe.Det.New();
        det.Prod.nItem = numero;
        try {
            LerItem(det);
        } catch (...) {
            Leitor.Arquivo = documento;
            throw;
        }
        ini = InicioItem(documento, fim + fecha.size(), total);
    }
    Leitor.Arquivo = documento;
}

void TNFeR::LerItem(TDetCollectionItem& det) {
    Extrair(1, QStringLiteral("det"));
    det.infAdProd = Str(QStringLiteral("infAdProd"));
    if (Extrair(2, QStringLiteral("prod"))) LerProd(det.Prod);
    LerImposto(det);
    LerDevolEObs(det);
}

void TNFeR::LerProd(TProd& p) {
    bool ok = false;
    p.cProd = Str(QStringLiteral("cProd"));
    p.cEAN = Str(QStringLiteral("cEAN"));
    p.cBarra = Str(QStringLiteral("cBarra"));
    p.xProd = Str(QStringLiteral("xProd"));
    p.NCM = Str(QStringLiteral("NCM"));
    p.CEST = Str(QStringLiteral("CEST"));
    if (versao_ >= 4.00) {
        p.indEscala = StrToIndEscala(ok, Str(QStringLiteral("indEscala")));
        p.CNPJFab = Str(QStringLiteral("CNPJFab"));
        p.cBenef = Str(QStringLiteral("cBenef"));
        p.CredPresumido.Clear();
        for (int n = 1; Extrair(2, QStringLiteral("gCred"), n); ++n) {
            TCredPresumidoCollectionItem& c = *p.CredPresumido.New();
            c.cCredPresumido = Str(QStringLiteral("cCredPresumido"));
            c.pCredPresumido = Dec(QStringLiteral("pCredPresumido"));
            c.vCredPresumido = Dec(QStringLiteral("vCredPresumido"));
        }
        Extrair(2, QStringLiteral("prod"));
    }
    p.EXTIPI = Str(QStringLiteral("EXTIPI"));
    p.CFOP = Esp(QStringLiteral("CFOP"));
    p.uCom = Str(QStringLiteral("uCom"));
    p.qCom = Dec(QStringLiteral("qCom"));
    p.vUnCom = Dec(QStringLiteral("vUnCom"));
    p.vProd = Dec(QStringLiteral("vProd"));
    p.cEANTrib = Str(QStringLiteral("cEANTrib"));
    p.cBarraTrib = Str(QStringLiteral("cBarraTrib"));
    p.uTrib = Str(QStringLiteral("uTrib"));
    p.qTrib = Dec(QStringLiteral("qTrib"));
    p.vUnTrib = Dec(QStringLiteral("vUnTrib"));
    p.vFrete = Dec(QStringLiteral("vFrete"));
    p.vSeg = Dec(QStringLiteral("vSeg"));
    p.vDesc = Dec(QStringLiteral("vDesc"));
    p.vOutro = Dec(QStringLiteral("vOutro"));
    p.IndTot = StrToIndTot(ok, QString::number(Dec(QStringLiteral("indTot"))));
    p.xPed = Str(QStringLiteral("xPed"));
    p.nItemPed = Str(QStringLiteral("nItemPed"));
    p.nRECOPI = Str(QStringLiteral("nRECOPI"));
    p.nFCI = Str(QStringLiteral("nFCI"));
    LerListasProd(p);
}

void TNFeR::LerListasProd(TProd& p) {
    bool ok = false;
    p.NVE.Clear();
    for (int n = 1; Extrair(3, QStringLiteral("NVE"), n); ++n)
        p.NVE.New()->NVE = Str(QStringLiteral("NVE"));

    p.DI.Clear();
    for (int n = 1; Extrair(3, QStringLiteral("DI"), n); ++n) {
        TDICollectionItem& di = *p.DI.New();
        di.nDi = Str(QStringLiteral("nDI"));
        di.dDi = Dat(QStringLiteral("dDI"));
        di.xLocDesemb = Str(QStringLiteral("xLocDesemb"));
        di.UFDesemb = Str(QStringLiteral("UFDesemb"));
        di.dDesemb = Dat(QStringLiteral("dDesemb"));
        di.tpViaTransp = StrToTpViaTransp(ok, QString::number(Int(QStringLiteral("tpViaTransp"))));
        di.vAFRMM = Dec(QStringLiteral("vAFRMM"));
        di.tpIntermedio = StrToTpIntermedio(ok, QString::number(Int(QStringLiteral("tpIntermedio"))));
        di.CNPJ = CNPJCPF();
        di.UFTerceiro = Str(QStringLiteral("UFTerceiro"));
        di.cExportador = Str(QStringLiteral("cExportador"));
        for (int k = 1; Extrair(4, QStringLiteral("adi"), k); ++k) {
            TAdiCollectionItem& a = *di.adi.New();
            a.nAdicao = Int(QStringLiteral("nAdicao"));
            a.nSeqAdi = Int(QStringLiteral("nSeqAdic"));
            a.cFabricante = Str(QStringLiteral("cFabricante"));
            a.vDescDI = Dec(QStringLiteral("vDescDI"));
            a.nDraw = Str(QStringLiteral("nDraw"));
        }
    }

    p.detExport.Clear();
    for (int n = 1; Extrair(3, QStringLiteral("detExport"), n); ++n) {
        TdetExportCollectionItem& e = *p.detExport.New();
        e.nDraw = Str(QStringLiteral("nDraw"));
        if (Extrair(4, QStringLiteral("exportInd"))) {
            e.nRE = Str(QStringLiteral("nRE"));
            e.chNFe = Str(QStringLiteral("chNFe"));
            e.qExport = Dec(QStringLiteral("qExport"));
        } else {
            e.nRE.clear();
            e.chNFe.clear();
            e.qExport = 0;
        }
    }

    p.rastro.Clear();
    for (int n = 1; Extrair(3, QStringLiteral("rastro"), n); ++n) {
        TRastroCollectionItem& r = *p.rastro.New();
        r.nLote = Str(QStringLiteral("nLote"));
        r.qLote = Dec(QStringLiteral("qLote"));
        r.dFab = Dat(QStringLiteral("dFab"));
        r.dVal = Dat(QStringLiteral("dVal"));
        r.cAgreg = Str(QStringLiteral("cAgreg"));
    }

    if (Extrair(3, QStringLiteral("veicProd"))) {
        TveicProd& v = p.veicProd;
        v.tpOP = StrToTpOpVeic(ok, Str(QStringLiteral("tpOp")));
        v.chassi = Str(QStringLiteral("chassi"));
        v.cCor = Str(QStringLiteral("cCor"));
        v.xCor = Str(QStringLiteral("xCor"));
        v.pot = Str(QStringLiteral("pot"));
        v.Cilin = Str(QStringLiteral("cilin"));
        v.pesoL = Str(QStringLiteral("pesoL"));
        v.pesoB = Str(QStringLiteral("pesoB"));
        v.nSerie = Str(QStringLiteral("nSerie"));
        v.tpComb = Str(QStringLiteral("tpComb"));
        v.nMotor = Str(QStringLiteral("nMotor"));
        v.CMT = Str(QStringLiteral("CMT"));
        v.dist = Str(QStringLiteral("dist"));
        v.anoMod = Int(QStringLiteral("anoMod"));
        v.anoFab = Int(QStringLiteral("anoFab"));
        v.tpPint = Str(QStringLiteral("tpPint"));
        v.tpVeic = Int(QStringLiteral("tpVeic"));
        v.espVeic = Int(QStringLiteral("espVeic"));
        v.VIN = Str(QStringLiteral("VIN"));
        v.condVeic = StrToCondVeic(ok, Str(QStringLiteral("condVeic")));
        v.cMod = Str(QStringLiteral("cMod"));
        v.cCorDENATRAN = Str(QStringLiteral("cCorDENATRAN"));
        v.lota = Int(QStringLiteral("lota"));
        v.tpRest = Int(QStringLiteral("tpRest"));
    }

    p.med.Clear();
    for (int n = 1; Extrair(3, QStringLiteral("med"), n); ++n) {
        TMedCollectionItem& m = *p.med.New();
        m.cProdANVISA = Str(QStringLiteral("cProdANVISA"));
        m.xMotivoIsencao = Str(QStringLiteral("xMotivoIsencao"));
        m.nLote = Str(QStringLiteral("nLote"));
        m.qLote = Dec(QStringLiteral("qLote"));
        m.dFab = Dat(QStringLiteral("dFab"));
        m.dVal = Dat(QStringLiteral("dVal"));
        m.vPMC = Dec(QStringLiteral("vPMC"));
    }

    p.arma.Clear();
    for (int n = 1; Extrair(3, QStringLiteral("arma"), n); ++n) {
        TArmaCollectionItem& a = *p.arma.New();
        a.tpArma = StrToTpArma(ok, Str(QStringLiteral("tpArma")));
        a.nSerie = Str(QStringLiteral("nSerie"));
        a.nCano = Str(QStringLiteral("nCano"));
        a.descr = Str(QStringLiteral("descr"));
    }

    if (Extrair(3, QStringLiteral("comb"))) LerComb(p.comb);
}

void TNFeR::LerComb(TComb& c) {
    bool ok = false;
    c.cProdANP = Int(QStringLiteral("cProdANP"));
    c.pMixGN = Dec(QStringLiteral("pMixGN"));
    c.descANP = Str(QStringLiteral("descANP"));
    c.pGLP = Dec(QStringLiteral("pGLP"));
    c.pGNn = Dec(QStringLiteral("pGNn"));
    c.pGNi = Dec(QStringLiteral("pGNi"));
    c.vPart = Dec(QStringLiteral("vPart"));
    c.CODIF = Esp(QStringLiteral("CODIF"));
    c.qTemp = Dec(QStringLiteral("qTemp"));
    c.UFcons = Str(QStringLiteral("UFCons"));
    c.ICMSCons.UFcons = c.UFcons;
    c.pBio = Dec(QStringLiteral("pBio"));
    c.origComb.Clear();
    for (int n = 1; Extrair(4, QStringLiteral("origComb"), n); ++n) {
        TorigCombCollectionItem& o = *c.origComb.New();
        o.indImport = StrToIndImport(ok, Str(QStringLiteral("indImport")));
        o.cUFOrig = Int(QStringLiteral("cUFOrig"));
        o.pOrig = Dec(QStringLiteral("pOrig"));
    }
    if (Extrair(4, QStringLiteral("CIDE"))) {
        c.CIDE.qBCProd = Dec(QStringLiteral("qBCProd"));
        c.CIDE.vAliqProd = Dec(QStringLiteral("vAliqProd"));
        c.CIDE.vCIDE = Dec(QStringLiteral("vCIDE"));
    }
    if (Extrair(4, QStringLiteral("encerrante"))) {
        c.encerrante.nBico = Int(QStringLiteral("nBico"));
        c.encerrante.nBomba = Int(QStringLiteral("nBomba"));
        c.encerrante.nTanque = Int(QStringLiteral("nTanque"));
        c.encerrante.vEncIni = Dec(QStringLiteral("vEncIni"));
        c.encerrante.vEncFin = Dec(QStringLiteral("vEncFin"));
    }
    if (Extrair(4, QStringLiteral("ICMSComb"))) {
        c.ICMS.vBCICMS = Dec(QStringLiteral("vBCICMS"));
        c.ICMS.vICMS = Dec(QStringLiteral("vICMS"));
        c.ICMS.vBCICMSST = Dec(QStringLiteral("vBCICMSST"));
        c.ICMS.vICMSST = Dec(QStringLiteral("vICMSST"));
    }
    if (Extrair(4, QStringLiteral("ICMSInter"))) {
        c.ICMSInter.vBCICMSSTDest = Dec(QStringLiteral("vBCICMSSTDest"));
        c.ICMSInter.vICMSSTDest = Dec(QStringLiteral("vICMSSTDest"));
    }
    if (Extrair(4, QStringLiteral("ICMSCons"))) {
        c.ICMSCons.vBCICMSSTCons = Dec(QStringLiteral("vBCICMSSTCons"));
        c.ICMSCons.vICMSSTCons = Dec(QStringLiteral("vICMSSTCons"));
        c.ICMSCons.UFcons = Str(QStringLiteral("UFCons"));
    }
}

void TNFeR::LerImposto(TDetCollectionItem& det) {
    if (!Extrair(2, QStringLiteral("imposto"))) return;
    TImposto& imp = det.Imposto;
    imp.vTotTrib = Dec(QStringLiteral("vTotTrib"));
    if (Extrair(3, QStringLiteral("ICMS"))) LerICMS(imp.ICMS);
    if (Extrair(3, QStringLiteral("ICMSUFDest"))) {
        TICMSUFDest& u = imp.ICMSUFDest;
        u.vBCUFDest = Dec(QStringLiteral("vBCUFDest"));
        u.vBCFCPUFDest = Dec(QStringLiteral("vBCFCPUFDest"));
        u.pFCPUFDest = Dec(QStringLiteral("pFCPUFDest"));
        u.pICMSUFDest = Dec(QStringLiteral("pICMSUFDest"));
        u.pICMSInter = Dec(QStringLiteral("pICMSInter"));
        u.pICMSInterPart = Dec(QStringLiteral("pICMSInterPart"));
        u.vFCPUFDest = Dec(QStringLiteral("vFCPUFDest"));
        u.vICMSUFDest = Dec(QStringLiteral("vICMSUFDest"));
        u.vICMSUFRemet = Dec(QStringLiteral("vICMSUFRemet"));
    }
    if (Extrair(3, QStringLiteral("IPI"))) LerIPI(imp.IPI);
    if (Extrair(3, QStringLiteral("II"))) {
        imp.II.vBc = Dec(QStringLiteral("vBC"));
        imp.II.vDespAdu = Dec(QStringLiteral("vDespAdu"));
        imp.II.vII = Dec(QStringLiteral("vII"));
        imp.II.vIOF = Dec(QStringLiteral("vIOF"));
    }
    LerPISCOFINS(imp);
    if (Extrair(3, QStringLiteral("ISSQN"))) LerISSQN(imp.ISSQN);
    LerReforma(imp);
}

void TNFeR::LerICMS(TICMS& c) {
    bool ok = false;
    // One flat reading: the elements are taken from the whole ICMS group, whatever
    // sub-group holds them.
    c.orig = StrToOrig(ok, Str(QStringLiteral("orig")));
    c.CST = StrToCSTICMS(ok, Str(QStringLiteral("CST")));
    c.CSOSN = StrToCSOSNIcms(ok, QString::number(Int(QStringLiteral("CSOSN"))));
    c.modBC = StrToModBC(ok, Str(QStringLiteral("modBC")));
    c.pRedBC = Dec(QStringLiteral("pRedBC"));
    c.vBC = Dec(QStringLiteral("vBC"));
    c.pICMS = Dec(QStringLiteral("pICMS"));
    c.vICMSOp = Dec(QStringLiteral("vICMSOp"));
    c.pDif = Dec(QStringLiteral("pDif"));
    c.vICMSDif = Dec(QStringLiteral("vICMSDif"));
    c.vICMS = Dec(QStringLiteral("vICMS"));
    c.vBCFCP = Dec(QStringLiteral("vBCFCP"));
    c.pFCP = Dec(QStringLiteral("pFCP"));
    c.vFCP = Dec(QStringLiteral("vFCP"));
    c.modBCST = StrToModBCST(ok, Str(QStringLiteral("modBCST")));
    c.pMVAST = Dec(QStringLiteral("pMVAST"));
    c.pRedBCST = Dec(QStringLiteral("pRedBCST"));
    c.vBCST = Dec(QStringLiteral("vBCST"));
    c.pICMSST = Dec(QStringLiteral("pICMSST"));
    c.vICMSST = Dec(QStringLiteral("vICMSST"));
    c.vBCFCPST = Dec(QStringLiteral("vBCFCPST"));
    c.pFCPST = Dec(QStringLiteral("pFCPST"));
    c.vFCPST = Dec(QStringLiteral("vFCPST"));
    c.UFST = Str(QStringLiteral("UFST"));
    c.pBCOp = Dec(QStringLiteral("pBCOp"));
    c.vBCSTRet = Dec(QStringLiteral("vBCSTRet"));
    c.vICMSSTRet = Dec(QStringLiteral("vICMSSTRet"));
    c.vICMSDeson = Dec(QStringLiteral("vICMSDeson"));
    c.vBCFCPSTRet = Dec(QStringLiteral("vBCFCPSTRet"));
    c.pFCPSTRet = Dec(QStringLiteral("pFCPSTRet"));
    c.vFCPSTRet = Dec(QStringLiteral("vFCPSTRet"));
    c.pST = Dec(QStringLiteral("pST"));
    c.motDesICMS = StrToMotDesICMS(ok, Str(QStringLiteral("motDesICMS")));
    c.pCredSN = Dec(QStringLiteral("pCredSN"));
    c.vCredICMSSN = Dec(QStringLiteral("vCredICMSSN"));
    c.vBCSTDest = Dec(QStringLiteral("vBCSTDest"));
    c.vICMSSTDest = Dec(QStringLiteral("vICMSSTDest"));
    c.pRedBCEfet = Dec(QStringLiteral("pRedBCEfet"));
    c.vBCEfet = Dec(QStringLiteral("vBCEfet"));
    c.pICMSEfet = Dec(QStringLiteral("pICMSEfet"));
    c.vICMSEfet = Dec(QStringLiteral("vICMSEfet"));
    c.vICMSSTDeson = Dec(QStringLiteral("vICMSSTDeson"));
    c.motDesICMSST = StrToMotDesICMS(ok, Str(QStringLiteral("motDesICMSST")));
    c.pFCPDif = Dec(QStringLiteral("pFCPDif"));
    c.vFCPDif = Dec(QStringLiteral("vFCPDif"));
    c.vFCPEfet = Dec(QStringLiteral("vFCPEfet"));
    c.adRemICMS = Dec(QStringLiteral("adRemICMS"));
    c.vICMSMono = Dec(QStringLiteral("vICMSMono"));
    c.adRemICMSReten = Dec(QStringLiteral("adRemICMSReten"));
    c.vICMSMonoReten = Dec(QStringLiteral("vICMSMonoReten"));
    c.vICMSMonoDif = Dec(QStringLiteral("vICMSMonoDif"));
    c.adRemICMSRet = Dec(QStringLiteral("adRemICMSRet"));
    c.vICMSMonoRet = Dec(QStringLiteral("vICMSMonoRet"));
    c.qBCMono = Dec(QStringLiteral("qBCMono"));
    c.qBCMonoReten = Dec(QStringLiteral("qBCMonoReten"));
    c.pRedAdRem = Dec(QStringLiteral("pRedAdRem"));
    if (c.pRedAdRem != 0) c.motRedAdRem = StrToMotRedAdRem(ok, Str(QStringLiteral("motRedAdRem")));
    c.qBCMonoRet = Dec(QStringLiteral("qBCMonoRet"));
    c.vICMSMonoOp = Dec(QStringLiteral("vICMSMonoOp"));
    c.vICMSSubstituto = Dec(QStringLiteral("vICMSSubstituto"));
    const QString deduz = Str(QStringLiteral("indDeduzDeson"));
    c.indDeduzDeson = deduz == u'1' ? tieSim : deduz == u'0' ? tieNao : tieNenhum;
    c.cBenefRBC = Str(QStringLiteral("cBenefRBC"));
    // The situations that share a code with another group are told apart by the group.
    if (Extrair(4, QStringLiteral("ICMSPart"))) {
        if (c.CST == cst10) c.CST = cstPart10;
        if (c.CST == cst90) c.CST = cstPart90;
    } else if (Extrair(4, QStringLiteral("ICMSST"))) {
        if (c.CST == cst41) c.CST = cstRep41;
        if (c.CST == cst60) c.CST = cstRep60;
    }
}

void TNFeR::LerIPI(TIPI& ipi) {
    bool ok = false;
    ipi.clEnq = Str(QStringLiteral("clEnq"));
    ipi.CNPJProd = Str(QStringLiteral("CNPJProd"));
    ipi.cSelo = Str(QStringLiteral("cSelo"));
    ipi.qSelo = Int(QStringLiteral("qSelo"));
    ipi.cEnq = Str(QStringLiteral("cEnq"));
    ipi.CST = NFe.Ide.tpNF == tnEntrada ? ipi03 : ipi53;
    if (Extrair(3, QStringLiteral("IPITrib"))) {
        ipi.CST = StrToCSTIPI(ok, Str(QStringLiteral("CST")));
        ipi.vBC = Dec(QStringLiteral("vBC"));
        ipi.qUnid = Dec(QStringLiteral("qUnid"));
        ipi.vUnid = Dec(QStringLiteral("vUnid"));
        ipi.pIPI = Dec(QStringLiteral("pIPI"));
        ipi.vIPI = Dec(QStringLiteral("vIPI"));
    }
    if (Extrair(3, QStringLiteral("IPINT"))) ipi.CST = StrToCSTIPI(ok, Str(QStringLiteral("CST")));
}

void TNFeR::LerPISCOFINS(TImposto& imp) {
    bool ok = false;
    if (Extrair(3, QStringLiteral("PIS"))) {
        imp.PIS.CST = StrToCSTPIS(ok, Str(QStringLiteral("CST")));
        imp.PIS.vBC = Dec(QStringLiteral("vBC"));
        imp.PIS.pPIS = Dec(QStringLiteral("pPIS"));
        imp.PIS.vPIS = Dec(QStringLiteral("vPIS"));
        imp.PIS.qBCProd = Dec(QStringLiteral("qBCProd"));
        imp.PIS.vAliqProd = Dec(QStringLiteral("vAliqProd"));
    }
    if (Extrair(3, QStringLiteral("PISST"))) {
        imp.PISST.vBc = Dec(QStringLiteral("vBC"));
        imp.PISST.pPis = Dec(QStringLiteral("pPIS"));
        imp.PISST.qBCProd = Dec(QStringLiteral("qBCProd"));
        imp.PISST.vAliqProd = Dec(QStringLiteral("vAliqProd"));
        imp.PISST.vPIS = Dec(QStringLiteral("vPIS"));
        imp.PISST.indSomaPISST = StrToIndSomaPISST(ok, Str(QStringLiteral("indSomaPISST")));
    }
    if (Extrair(3, QStringLiteral("COFINS"))) {
        imp.COFINS.CST = StrToCSTCOFINS(ok, Str(QStringLiteral("CST")));
        imp.COFINS.vBC = Dec(QStringLiteral("vBC"));
        imp.COFINS.pCOFINS = Dec(QStringLiteral("pCOFINS"));
        imp.COFINS.qBCProd = Dec(QStringLiteral("qBCProd"));
        imp.COFINS.vAliqProd = Dec(QStringLiteral("vAliqProd"));
        imp.COFINS.vCOFINS = Dec(QStringLiteral("vCOFINS"));
    }
    if (Extrair(3, QStringLiteral("COFINSST"))) {
        imp.COFINSST.vBC = Dec(QStringLiteral("vBC"));
        imp.COFINSST.pCOFINS = Dec(QStringLiteral("pCOFINS"));
        imp.COFINSST.qBCProd = Dec(QStringLiteral("qBCProd"));
        imp.COFINSST.vAliqProd = Dec(QStringLiteral("vAliqProd"));
        imp.COFINSST.vCOFINS = Dec(QStringLiteral("vCOFINS"));
        imp.COFINSST.indSomaCOFINSST = StrToIndSomaCOFINSST(ok, Str(QStringLiteral("indSomaCOFINSST")));
    }
}

void TNFeR::LerISSQN(TISSQN& s) {
    bool ok = false;
    s.vBC = Dec(QStringLiteral("vBC"));
    s.vAliq = Dec(QStringLiteral("vAliq"));
    s.vISSQN = Dec(QStringLiteral("vISSQN"));
    s.cMunFG = Int(QStringLiteral("cMunFG"));
    s.cListServ = Str(QStringLiteral("cListServ"));
    s.cSitTrib = StrToCSitTribISSQN(ok, Str(QStringLiteral("cSitTrib")));
    s.vDeducao = Dec(QStringLiteral("vDeducao"));
    s.vOutro = Dec(QStringLiteral("vOutro"));
    s.vDescIncond = Dec(QStringLiteral("vDescIncond"));
    s.vDescCond = Dec(QStringLiteral("vDescCond"));
    s.vISSRet = Dec(QStringLiteral("vISSRet"));
    s.indISS = StrToIndISS(ok, Str(QStringLiteral("indISS")));
    s.cServico = Str(QStringLiteral("cServico"));
    s.cMun = Int(QStringLiteral("cMun"));
    s.cPais = Int(QStringLiteral("cPais"));
    s.nProcesso = Str(QStringLiteral("nProcesso"));
    s.indIncentivo = StrToIndIncentivo(ok, Str(QStringLiteral("indIncentivo")));
}

void TNFeR::LerDevolEObs(TDetCollectionItem& det) {
    if (Extrair(2, QStringLiteral("impostoDevol"))) {
        det.pDevol = Dec(QStringLiteral("pDevol"));
        if (Extrair(3, QStringLiteral("IPI"))) det.vIPIDevol = Dec(QStringLiteral("vIPIDevol"));
    }
    if (!Extrair(2, QStringLiteral("obsItem"))) return;
    if (Extrair(3, QStringLiteral("obsCont"))) {
        det.obsCont.xCampo = Leitor.rAtributo(QStringLiteral("xCampo")).toString();
        det.obsCont.xTexto = Str(QStringLiteral("xTexto"));
    }
    if (Extrair(3, QStringLiteral("obsFisco"))) {
        det.obsFisco.xCampo = Leitor.rAtributo(QStringLiteral("xCampo")).toString();
        det.obsFisco.xTexto = Str(QStringLiteral("xTexto"));
    }
}

} // namespace qelt::fiscal::nfe

// The item stage of the NF-e reader: each det with its product, taxes and observations.
#include "fiscal/nfe/xml/NFeR.h"

#include "fiscal/nfe/campos/CamposComb.h"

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
        LerCampos(Campos, CamposOrigComb(), *c.origComb.New());
    }
    if (Extrair(4, QStringLiteral("CIDE"))) {
        c.CIDE.qBCProd = Dec(QStringLiteral("qBCProd"));
        c.CIDE.vAliqProd = Dec(QStringLiteral("vAliqProd"));
        c.CIDE.vCIDE = Dec(QStringLiteral("vCIDE"));
    }
    if (Extrair(4, QStringLiteral("encerrante"))) {
        LerCampos(Campos, CamposEncerrante(), c.encerrante);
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

} // namespace qelt::fiscal::nfe

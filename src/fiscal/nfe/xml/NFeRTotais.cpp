// The closing stage of the NF-e reader: totals, transport, billing, payment, closing
// groups, signature values, QR-code group, agricultural group and protocol.
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/nfe/xml/NFeR.h"

#include "fiscal/core/certificados/Signature.h"

namespace qelt::fiscal::nfe {

void TNFeR::LerTotal() {
    if (!Extrair(1, QStringLiteral("total"))) return;
    bool ok = false;
    if (Extrair(2, QStringLiteral("ICMSTot"))) {
        TICMSTot& t = NFe.Total.ICMSTot;
        t.vBC = Dec(QStringLiteral("vBC"));
        t.vICMS = Dec(QStringLiteral("vICMS"));
        t.vICMSDeson = Dec(QStringLiteral("vICMSDeson"));
        t.vFCPUFDest = Dec(QStringLiteral("vFCPUFDest"));
        t.vICMSUFDest = Dec(QStringLiteral("vICMSUFDest"));
        t.vICMSUFRemet = Dec(QStringLiteral("vICMSUFRemet"));
        t.vFCP = Dec(QStringLiteral("vFCP"));
        t.vBCST = Dec(QStringLiteral("vBCST"));
        t.vST = Dec(QStringLiteral("vST"));
        t.vFCPST = Dec(QStringLiteral("vFCPST"));
        t.vFCPSTRet = Dec(QStringLiteral("vFCPSTRet"));
        t.qBCMono = Dec(QStringLiteral("qBCMono"));
        t.vICMSMono = Dec(QStringLiteral("vICMSMono"));
        t.qBCMonoReten = Dec(QStringLiteral("qBCMonoReten"));
        t.vICMSMonoReten = Dec(QStringLiteral("vICMSMonoReten"));
        t.qBCMonoRet = Dec(QStringLiteral("qBCMonoRet"));
        t.vICMSMonoRet = Dec(QStringLiteral("vICMSMonoRet"));
        t.vProd = Dec(QStringLiteral("vProd"));
        t.vFrete = Dec(QStringLiteral("vFrete"));
        t.vSeg = Dec(QStringLiteral("vSeg"));
        t.vDesc = Dec(QStringLiteral("vDesc"));
        t.vII = Dec(QStringLiteral("vII"));
        t.vIPI = Dec(QStringLiteral("vIPI"));
        t.vIPIDevol = Dec(QStringLiteral("vIPIDevol"));
        t.vPIS = Dec(QStringLiteral("vPIS"));
        t.vCOFINS = Dec(QStringLiteral("vCOFINS"));
        t.vOutro = Dec(QStringLiteral("vOutro"));
        t.vNF = Dec(QStringLiteral("vNF"));
        t.vTotTrib = Dec(QStringLiteral("vTotTrib"));
    }
    if (Extrair(2, QStringLiteral("ISSQNtot"))) {
        TISSQNtot& s = NFe.Total.ISSQNtot;
        s.vServ = Dec(QStringLiteral("vServ"));
        s.vBC = Dec(QStringLiteral("vBC"));
        s.vISS = Dec(QStringLiteral("vISS"));
        s.vPIS = Dec(QStringLiteral("vPIS"));
        s.vCOFINS = Dec(QStringLiteral("vCOFINS"));
        if (versao_ >= 3.00) {
            s.dCompet = Dat(QStringLiteral("dCompet"));
            s.vDeducao = Dec(QStringLiteral("vDeducao"));
            s.vOutro = Dec(QStringLiteral("vOutro"));
            s.vDescIncond = Dec(QStringLiteral("vDescIncond"));
            s.vDescCond = Dec(QStringLiteral("vDescCond"));
            s.vISSRet = Dec(QStringLiteral("vISSRet"));
            s.cRegTrib = RTISSNenhum;
            const QString reg = Str(QStringLiteral("cRegTrib"));
            if (!reg.isEmpty()) s.cRegTrib = StrToRegTribISSQN(ok, reg);
        }
    }
    if (Extrair(2, QStringLiteral("retTrib"))) {
        TretTrib& r = NFe.Total.retTrib;
        r.vRetPIS = Dec(QStringLiteral("vRetPIS"));
        r.vRetCOFINS = Dec(QStringLiteral("vRetCOFINS"));
        r.vRetCSLL = Dec(QStringLiteral("vRetCSLL"));
        r.vBCIRRF = Dec(QStringLiteral("vBCIRRF"));
        r.vIRRF = Dec(QStringLiteral("vIRRF"));
        r.vBCRetPrev = Dec(QStringLiteral("vBCRetPrev"));
        r.vRetPrev = Dec(QStringLiteral("vRetPrev"));
    }
    LerTotaisReforma();
}

void TNFeR::LerTransp() {
    if (!Extrair(1, QStringLiteral("transp"))) return;
    TTransp& t = NFe.Transp;
    bool ok = false;
    t.modFrete = StrToModFrete(ok, Str(QStringLiteral("modFrete")));
    t.vagao = Str(QStringLiteral("vagao"));
    t.balsa = Str(QStringLiteral("balsa"));
    if (Extrair(2, QStringLiteral("transporta"))) {
        t.Transporta.CNPJCPF = CNPJCPF();
        t.Transporta.xNome = Str(QStringLiteral("xNome"));
        t.Transporta.IE = Str(QStringLiteral("IE"));
        t.Transporta.xEnder = Str(QStringLiteral("xEnder"));
        t.Transporta.xMun = Str(QStringLiteral("xMun"));
        t.Transporta.UF = Str(QStringLiteral("UF"));
    }
    if (Extrair(2, QStringLiteral("retTransp"))) {
        t.retTransp.vServ = Dec(QStringLiteral("vServ"));
        t.retTransp.vBCRet = Dec(QStringLiteral("vBCRet"));
        t.retTransp.pICMSRet = Dec(QStringLiteral("pICMSRet"));
        t.retTransp.vICMSRet = Dec(QStringLiteral("vICMSRet"));
        t.retTransp.CFOP = Esp(QStringLiteral("CFOP"));
        t.retTransp.cMunFG = InteiroObrigatorioNFe(Str(QStringLiteral("cMunFG")));
    }
    if (Extrair(2, QStringLiteral("veicTransp"))) {
        t.veicTransp.placa = Str(QStringLiteral("placa"));
        t.veicTransp.UF = Str(QStringLiteral("UF"));
        t.veicTransp.RNTC = Str(QStringLiteral("RNTC"));
    }
    t.Reboque.Clear();
    for (int n = 1; Extrair(2, QStringLiteral("reboque"), n); ++n) {
        TReboqueCollectionItem& r = *t.Reboque.New();
        r.placa = Str(QStringLiteral("placa"));
        r.UF = Str(QStringLiteral("UF"));
        r.RNTC = Str(QStringLiteral("RNTC"));
    }
    t.Vol.Clear();
    for (int n = 1; Extrair(2, QStringLiteral("vol"), n); ++n) {
        TVolCollectionItem& v = *t.Vol.New();
        v.qVol = Int(QStringLiteral("qVol"));
        v.esp = Str(QStringLiteral("esp"));
        v.marca = Str(QStringLiteral("marca"));
        v.nVol = Str(QStringLiteral("nVol"));
        v.pesoL = Dec(QStringLiteral("pesoL"));
        v.pesoB = Dec(QStringLiteral("pesoB"));
        v.Lacres.Clear();
        for (int k = 1; Extrair(3, QStringLiteral("lacres"), k); ++k)
            v.Lacres.New()->nLacre = Str(QStringLiteral("nLacre"));
    }
}

void TNFeR::LerCobr() {
    if (!Extrair(1, QStringLiteral("cobr"))) return;
    TCobr& c = NFe.Cobr;
    if (Extrair(1, QStringLiteral("fat"))) {
        c.Fat.nFat = Str(QStringLiteral("nFat"));
        c.Fat.vOrig = Dec(QStringLiteral("vOrig"));
        c.Fat.vDesc = Dec(QStringLiteral("vDesc"));
        c.Fat.vLiq = Dec(QStringLiteral("vLiq"));
    }
    c.Dup.Clear();
    for (int n = 1; Extrair(1, QStringLiteral("dup"), n); ++n) {
        TDupCollectionItem& d = *c.Dup.New();
        d.nDup = Str(QStringLiteral("nDup"));
        d.dVenc = Dat(QStringLiteral("dVenc"));
        d.vDup = Dec(QStringLiteral("vDup"));
    }
}

void TNFeR::LerPag() {
    if (versao_ < 3.00) return;
    TpagCollection& pag = NFe.pag;
    pag.Clear();
    QString entrada = QStringLiteral("pag");
    if (versao_ >= 4.00) {
        if (Extrair(1, QStringLiteral("pag"))) pag.vTroco = Dec(QStringLiteral("vTroco"));
        entrada = QStringLiteral("detPag");
    }
    bool ok = false;
    for (int n = 1; Extrair(1, entrada, n); ++n) {
        TpagCollectionItem& p = *pag.New();
        p.indPag = StrToIndPag(ok, Str(QStringLiteral("indPag")));
        p.tPag = StrToTPag(ok, Str(QStringLiteral("tPag")));
        p.xPag = Str(QStringLiteral("xPag"));
        p.vPag = Dec(QStringLiteral("vPag"));
        p.dPag = Dat(QStringLiteral("dPag"));
        p.CNPJPag = Str(QStringLiteral("CNPJPag"));
        p.UFPag = Str(QStringLiteral("UFPag"));
        if (Extrair(2, QStringLiteral("card"))) {
            p.tpIntegra = StrToTpIntegra(ok, Str(QStringLiteral("tpIntegra")));
            p.CNPJ = Str(QStringLiteral("CNPJ"));
            p.tBand = StrToTBand(ok, Str(QStringLiteral("tBand")));
            p.cAut = Str(QStringLiteral("cAut"));
            p.CNPJReceb = Str(QStringLiteral("CNPJReceb"));
            p.idTermPag = Str(QStringLiteral("idTermPag"));
        }
    }
}

void TNFeR::LerInfAdic() {
    if (Extrair(1, QStringLiteral("infIntermed"))) {
        NFe.infIntermed.CNPJ = Str(QStringLiteral("CNPJ"));
        NFe.infIntermed.idCadIntTran = Str(QStringLiteral("idCadIntTran"));
    }
    if (!Extrair(1, QStringLiteral("infAdic"))) return;
    TInfAdic& a = NFe.InfAdic;
    bool ok = false;
    a.infAdFisco = Str(QStringLiteral("infAdFisco"));
    a.infCpl = Str(QStringLiteral("infCpl"));
    a.obsCont.Clear();
    for (int n = 1; Extrair(2, QStringLiteral("obsCont"), n); ++n) {
        TobsContCollectionItem& o = *a.obsCont.New();
        o.xCampo = Leitor.rAtributo(QStringLiteral("xCampo")).toString();
        o.xTexto = Str(QStringLiteral("xTexto"));
    }
    a.obsFisco.Clear();
    for (int n = 1; Extrair(2, QStringLiteral("obsFisco"), n); ++n) {
        TobsFiscoCollectionItem& o = *a.obsFisco.New();
        o.xCampo = Leitor.rAtributo(QStringLiteral("xCampo")).toString();
        o.xTexto = Str(QStringLiteral("xTexto"));
    }
    a.procRef.Clear();
    for (int n = 1; Extrair(2, QStringLiteral("procRef"), n); ++n) {
        TprocRefCollectionItem& p = *a.procRef.New();
        p.nProc = Str(QStringLiteral("nProc"));
        p.indProc = StrToIndProc(ok, Str(QStringLiteral("indProc")));
        p.tpAto = StrToTpAto(ok, Str(QStringLiteral("tpAto")));
    }
}

void TNFeR::LerGruposFinais() {
    if (Extrair(1, QStringLiteral("exporta"))) {
        NFe.exporta.UFembarq = Str(QStringLiteral("UFEmbarq"));
        NFe.exporta.xLocEmbarq = Str(QStringLiteral("xLocEmbarq"));
        NFe.exporta.UFSaidaPais = Str(QStringLiteral("UFSaidaPais"));
        NFe.exporta.xLocExporta = Str(QStringLiteral("xLocExporta"));
        NFe.exporta.xLocDespacho = Str(QStringLiteral("xLocDespacho"));
    }
    if (Extrair(1, QStringLiteral("compra"))) {
        NFe.compra.xNEmp = Str(QStringLiteral("xNEmp"));
        NFe.compra.xPed = Str(QStringLiteral("xPed"));
        NFe.compra.xCont = Str(QStringLiteral("xCont"));
    }
    if (Extrair(1, QStringLiteral("cana"))) {
        Tcana& c = NFe.cana;
        c.safra = Str(QStringLiteral("safra"));
        c.ref = Str(QStringLiteral("ref"));
        c.qTotMes = Dec(QStringLiteral("qTotMes"));
        c.qTotAnt = Dec(QStringLiteral("qTotAnt"));
        c.qTotGer = Dec(QStringLiteral("qTotGer"));
        c.vFor = Dec(QStringLiteral("vFor"));
        c.vTotDed = Dec(QStringLiteral("vTotDed"));
        c.vLiqFor = Dec(QStringLiteral("vLiqFor"));
        c.fordia.Clear();
        for (int n = 1; Extrair(2, QStringLiteral("forDia"), n); ++n) {
            TForDiaCollectionItem& f = *c.fordia.New();
            f.dia = InteiroObrigatorioNFe(Leitor.rAtributo(QStringLiteral("dia")).toString());
            f.qtde = Dec(QStringLiteral("qtde"));
        }
        c.deduc.Clear();
        for (int n = 1; Extrair(2, QStringLiteral("deduc"), n); ++n) {
            TDeducCollectionItem& d = *c.deduc.New();
            d.xDed = Str(QStringLiteral("xDed"));
            d.vDed = Dec(QStringLiteral("vDed"));
        }
    }
    if (Extrair(1, QStringLiteral("infRespTec"))) {
        TinfRespTec& r = NFe.infRespTec;
        r.CNPJ = Str(QStringLiteral("CNPJ"));
        r.xContato = Str(QStringLiteral("xContato"));
        r.email = Str(QStringLiteral("email"));
        r.fone = Str(QStringLiteral("fone"));
        r.idCSRT = Int(QStringLiteral("idCSRT"));
        r.hashCSRT = Str(QStringLiteral("hashCSRT"));
    }
}

void TNFeR::LerAssinatura() {
    Leitor.Grupo = Leitor.Arquivo;
    TSignature& s = NFe.signature;
    s.URI = Leitor.rAtributo(QStringLiteral("Reference URI=")).toString();
    s.DigestValue = Str(QStringLiteral("DigestValue"));
    s.SignatureValue = Str(QStringLiteral("SignatureValue"));
    s.X509Certificate = Str(QStringLiteral("X509Certificate"));

    if (Extrair(1, QStringLiteral("infNFeSupl"))) {
        QString qr = Str(QStringLiteral("qrCode"));
        const qsizetype a = qr.indexOf(QLatin1String("<![CDATA["));
        if (a >= 0) qr.remove(a, 9);
        const qsizetype f = qr.indexOf(QLatin1String("]]>"));
        if (f >= 0) qr.remove(f, 3);
        NFe.infNFeSupl.qrCode = qr;
        NFe.infNFeSupl.urlChave = Str(QStringLiteral("urlChave"));
    }
}

void TNFeR::LerAgropecuario() {
    if (!Extrair(1, QStringLiteral("agropecuario"))) return;
    Tagropecuario& a = NFe.agropecuario;
    if (Extrair(2, QStringLiteral("guiaTransito"))) {
        a.guiaTransito.UFGuia = Str(QStringLiteral("UFGuia"));
        a.guiaTransito.tpGuia = StrToTtpGuia(Str(QStringLiteral("tpGuia")));
        a.guiaTransito.serieGuia = Str(QStringLiteral("serieGuia"));
        a.guiaTransito.nGuia = QString::number(Int(QStringLiteral("nGuia")));
        return;
    }
    a.defensivo.Clear();
    for (int n = 1; Extrair(2, QStringLiteral("defensivo"), n); ++n) {
        TdefensivoCollectionItem& d = *a.defensivo.New();
        d.nReceituario = Str(QStringLiteral("nReceituario"));
        d.CPFRespTec = Str(QStringLiteral("CPFRespTec"));
    }
}

void TNFeR::LerProtNFe() {
    // A processed note stands for its protocol: one cut short or without status and number
    // would pass for an authorised note.
    const bool processada = Leitor.Arquivo.contains(QLatin1String("<nfeProc")) ||
                            Leitor.Arquivo.contains(QLatin1String("<procNFe"));
    const QString semProtocolo =
        QStringLiteral("NF-e processada sem protocolo completo (protNFe com cStat e nProt)");
    if (!Extrair(1, QStringLiteral("protNFe"))) {
        // A whole wrapper with no protocol in it reads as the note alone, the protocol left
        // as it was; a text cut before its end is no processed note.
        const bool inteira = Leitor.Arquivo.contains(QLatin1String("</nfeProc>")) ||
                             Leitor.Arquivo.contains(QLatin1String("</procNFe>"));
        if (processada && (!inteira || Leitor.Arquivo.contains(QLatin1String("<protNFe"))))
            throw EVizeException(semProtocolo);
        return;
    }
    TProcNFe& p = NFe.procNFe;
    bool ok = false;
    p.tpAmb = StrToTpAmb(ok, Str(QStringLiteral("tpAmb")));
    p.verAplic = Str(QStringLiteral("verAplic"));
    p.chNFe = Str(QStringLiteral("chNFe"));
    p.dhRecbto = DatHor(QStringLiteral("dhRecbto"));
    p.nProt = Str(QStringLiteral("nProt"));
    p.digVal = Str(QStringLiteral("digVal"));
    p.cStat = Int(QStringLiteral("cStat"));
    p.xMotivo = Str(QStringLiteral("xMotivo"));
    p.cMsg = Int(QStringLiteral("cMsg"));
    p.xMsg = Str(QStringLiteral("xMsg"));
    if (processada && (p.cStat == 0 || p.nProt.trimmed().isEmpty())) throw EVizeException(semProtocolo);
}

} // namespace qelt::fiscal::nfe

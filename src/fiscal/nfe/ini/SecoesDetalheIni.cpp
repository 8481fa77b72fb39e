#include "fiscal/nfe/ini/SecoesIni.h"

#include "fiscal/nfe/campos/CamposComb.h"
#include "fiscal/nfe/ini/CamposIniNFe.h"

namespace qelt::fiscal::nfe {

namespace {
using T = TCampoIni;
inline QString Ld(const char* c) {
    return QString::fromLatin1(c);
}
inline T TxtD(const char* c, QString& f, const char* tambem = nullptr) {
    T r = TextoIni(Ld(c), f);
    if (tambem) r.Tambem(Ld(tambem));
    return r;
}
inline T IntD(const char* c, int& f, const char* p = "0") {
    return InteiroCampoIni(Ld(c), f, Ld(p));
}
inline T DecD(const char* c, double& f, const char* tambem = nullptr, bool duplo = false) {
    T r = DecimalCampoIni(Ld(c), f, duplo);
    if (tambem) r.Tambem(Ld(tambem));
    return r;
}
inline T DataD(const char* c, QDateTime& f, const char* tambem = nullptr) {
    T r = DataCampoIni(Ld(c), f);
    if (tambem) r.Tambem(Ld(tambem));
    return r;
}
} // namespace

TCamposIni CamposNVEIni(TNVECollectionItem& g) {
    return {TxtD("NVE", g.NVE)};
}

TCamposIni CamposRastroIni(TRastroCollectionItem& g) {
    TCamposIni r{TxtD("nLote", g.nLote), DecD("qLote", g.qLote), DataD("dFab", g.dFab), DataD("dVal", g.dVal),
                 TxtD("cAgreg", g.cAgreg)};
    for (T& c : r)
        if (c.chave.startsWith(u'd')) {
            QDateTime& campo = c.chave == QLatin1String("dFab") ? g.dFab : g.dVal;
            c.texto = [&campo] { return DataHoraTextoIni(campo); };
        }
    return r;
}

TCamposIni CamposDIIni(TDICollectionItem& g) {
    return {
        TxtD("nDi", g.nDi, "NumeroDI").Vence(),
        DataD("dDi", g.dDi, "DataRegistroDI"),
        TxtD("xLocDesemb", g.xLocDesemb, "LocalDesembaraco"),
        TxtD("UFDesemb", g.UFDesemb, "UFDesembaraco"),
        DataD("dDesemb", g.dDesemb, "DataDesembaraco"),
        CodigoIni(Ld("tpViaTransp"), g.tpViaTransp, StrToTpViaTransp, TpViaTranspToStr),
        DecD("vAFRMM", g.vAFRMM),
        CodigoIni(Ld("tpIntermedio"), g.tpIntermedio, StrToTpIntermedio, TpIntermedioToStr),
        TxtD("CNPJ", g.CNPJ),
        TxtD("UFTerceiro", g.UFTerceiro),
        TxtD("cExportador", g.cExportador, "CodigoExportador"),
    };
}

TCamposIni CamposAdiIni(TAdiCollectionItem& g, const QString& numero) {
    return {InteiroEstritoIni(Ld("nAdicao"), g.nAdicao).Tambem(Ld("NumeroAdicao")),
            InteiroCampoIni(Ld("nSeqAdi"), g.nSeqAdi, numero),
            TxtD("cFabricante", g.cFabricante, "CodigoFabricante"), DecD("vDescDI", g.vDescDI, "DescontoADI"),
            TxtD("nDraw", g.nDraw)};
}

TCamposIni CamposDetExportIni(TdetExportCollectionItem& g) {
    return {TxtD("nDraw", g.nDraw), TxtD("nRE", g.nRE).Escreve(Ld("nRe")), TxtD("chNFe", g.chNFe),
            DecD("qExport", g.qExport)};
}

TCamposIni CamposVeicProdIni(TveicProd& g) {
    return {
        CodigoIni(Ld("tpOP"), g.tpOP, StrToTpOpVeic, TpOpVeicToStr, Ld("0")),
        TxtD("Chassi", g.chassi),
        TxtD("cCor", g.cCor),
        TxtD("xCor", g.xCor),
        TxtD("pot", g.pot),
        TxtD("Cilin", g.Cilin, "CM3"),
        TxtD("pesoL", g.pesoL),
        TxtD("pesoB", g.pesoB),
        TxtD("nSerie", g.nSerie),
        TxtD("tpComb", g.tpComb),
        TxtD("nMotor", g.nMotor),
        TxtD("CMT", g.CMT, "CMKG"),
        TxtD("dist", g.dist),
        IntD("anoMod", g.anoMod),
        IntD("anoFab", g.anoFab),
        TxtD("tpPint", g.tpPint),
        IntD("tpVeic", g.tpVeic),
        IntD("espVeic", g.espVeic),
        TxtD("VIN", g.VIN),
        CodigoIni(Ld("condVeic"), g.condVeic, StrToCondVeic, CondVeicToStr, Ld("1")),
        TxtD("cMod", g.cMod),
        TxtD("cCorDENATRAN", g.cCorDENATRAN),
        IntD("lota", g.lota),
        IntD("tpRest", g.tpRest),
    };
}

TCamposIni CamposMedIni(TMedCollectionItem& g) {
    return {TxtD("cProdANVISA", g.cProdANVISA),
            TxtD("xMotivoIsencao", g.xMotivoIsencao),
            TxtD("nLote", g.nLote),
            DecD("qLote", g.qLote),
            DataD("dFab", g.dFab),
            DataD("dVal", g.dVal),
            DecD("vPMC", g.vPMC)};
}

TCamposIni CamposArmaIni(TArmaCollectionItem& g) {
    return {CodigoIni(Ld("tpArma"), g.tpArma, StrToTpArma, TpArmaToStr, Ld("0")), TxtD("nSerie", g.nSerie),
            TxtD("nCano", g.nCano), TxtD("descr", g.descr)};
}

TCamposIni CamposCombIni(TComb& g, int& cProdANP) {
    return {IntD("cProdANP", cProdANP), DecD("pMixGN", g.pMixGN), TxtD("descANP", g.descANP),
            DecD("pGLP", g.pGLP),       DecD("pGNn", g.pGNn),     DecD("pGNi", g.pGNi),
            DecD("vPart", g.vPart),     TxtD("CODIF", g.CODIF),   DecD("qTemp", g.qTemp),
            TxtD("UFCons", g.UFcons),   DecD("pBio", g.pBio)};
}

TCamposIni CamposOrigCombIni(TorigCombCollectionItem& g) {
    TCamposIni r = CamposIniNFe(CamposOrigComb(), g);
    CampoIniDe(r, u"indImport").Padrao(Ld("0"));
    return r;
}

TCamposIni CamposCIDEIni(TCIDE& g) {
    return {DecD("qBCprod", g.qBCProd), DecD("vAliqProd", g.vAliqProd), DecD("vCIDE", g.vCIDE)};
}

TCamposIni CamposEncerranteIni(Tencerrante& g) {
    return CamposIniNFe(CamposEncerrante(), g);
}

TCamposIni CamposICMSCombIni(TICMSComb& g) {
    return {DecD("vBCICMS", g.vBCICMS), DecD("vICMS", g.vICMS), DecD("vBCICMSST", g.vBCICMSST),
            DecD("vICMSST", g.vICMSST)};
}

TCamposIni CamposICMSInterIni(TICMSInter& g) {
    return {DecD("vBCICMSSTDest", g.vBCICMSSTDest), DecD("vICMSSTDest", g.vICMSSTDest)};
}

TCamposIni CamposICMSConsIni(TICMSCons& g) {
    return {DecD("vBCICMSSTCons", g.vBCICMSSTCons), DecD("vICMSSTCons", g.vICMSSTCons),
            TxtD("UFCons", g.UFcons)};
}

TCamposIni CamposCredPresumidoIni(TCredPresumidoCollectionItem& g) {
    return {TxtD("cCredPresumido", g.cCredPresumido), DecD("pCredPresumido", g.pCredPresumido, nullptr, true),
            DecD("vCredPresumido", g.vCredPresumido, nullptr, true)};
}

TCamposIni CamposICMSUFDestIni(TICMSUFDest& g) {
    return {DecD("vBCUFDest", g.vBCUFDest),      DecD("vBCFCPUFDest", g.vBCFCPUFDest),
            DecD("pFCPUFDest", g.pFCPUFDest),    DecD("pICMSUFDest", g.pICMSUFDest),
            DecD("pICMSInter", g.pICMSInter),    DecD("pICMSInterPart", g.pICMSInterPart),
            DecD("vFCPUFDest", g.vFCPUFDest),    DecD("vICMSUFDest", g.vICMSUFDest),
            DecD("vICMSUFRemet", g.vICMSUFRemet)};
}

TCamposIni CamposPISSTIni(TPISST& g) {
    return {DecD("vBC", g.vBc, "ValorBase").Escreve(Ld("vBc")),
            DecD("pPis", g.pPis, "AliquotaPerc"),
            DecD("qBCProd", g.qBCProd, "Quantidade"),
            DecD("vAliqProd", g.vAliqProd, "AliquotaValor"),
            DecD("vPIS", g.vPIS, "ValorPISST"),
            CodigoIni(Ld("indSomaPISST"), g.indSomaPISST, StrToIndSomaPISST, IndSomaPISSTToStr)};
}

TCamposIni CamposCOFINSSTIni(TCOFINSST& g) {
    return {DecD("vBC", g.vBC, "ValorBase"),
            DecD("pCOFINS", g.pCOFINS, "AliquotaPerc"),
            DecD("qBCProd", g.qBCProd, "Quantidade"),
            DecD("vAliqProd", g.vAliqProd, "AliquotaValor"),
            DecD("vCOFINS", g.vCOFINS, "ValorCOFINSST"),
            CodigoIni(Ld("indSomaCOFINSST"), g.indSomaCOFINSST, StrToIndSomaCOFINSST, IndSomaCOFINSSTToStr)};
}

TCamposIni CamposISSQNIni(TISSQN& g) {
    return {
        DecD("ValorBase", g.vBC, "vBC").Escreve(Ld("vBC")),
        DecD("vAliq", g.vAliq, "Aliquota"),
        DecD("vISSQN", g.vISSQN, "ValorISSQN"),
        InteiroEstritoIni(Ld("cMunFG"), g.cMunFG).Tambem(Ld("MunicipioFatoGerador")),
        TxtD("cListServ", g.cListServ, "CodigoServico"),
        CodigoIni(Ld("cSitTrib"), g.cSitTrib, StrToCSitTribISSQN, CSitTribISSQNToStr),
        DecD("vDeducao", g.vDeducao, "ValorDeducao"),
        DecD("vOutro", g.vOutro, "ValorOutro"),
        DecD("vDescIncond", g.vDescIncond, "ValorDescontoIncondicional"),
        DecD("vDescCond", g.vDescCond, "vDescontoCondicional"),
        DecD("vISSRet", g.vISSRet, "ValorISSRetido"),
        CodigoIni(Ld("indISS"), g.indISS, StrToIndISS, IndISSToStr),
        TxtD("cServico", g.cServico),
        IntD("cMun", g.cMun),
        IntD("cPais", g.cPais, "1058"),
        TxtD("nProcesso", g.nProcesso),
        CodigoIni(Ld("indIncentivo"), g.indIncentivo, StrToIndIncentivo, IndIncentivoToStr),
    };
}

TCamposIni CamposObsItemIni(TobsItem& g) {
    return {TxtD("xCampo", g.xCampo), TxtD("xTexto", g.xTexto)};
}

TCamposIni CamposDFeReferenciadoIni(TDFeReferenciado& g) {
    return {TxtD("chaveAcesso", g.chaveAcesso), IntD("nItem", g.nItem)};
}

} // namespace qelt::fiscal::nfe

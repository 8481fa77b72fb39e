// The four TXT layouts of the note, one line per record: "<group>", the record name and
// its fields ("|" tag "¨") or fixed values. Each record line is stated once, with the layout
// versions that carry it; a version's layout is its rows in table order. The fuel record LA
// hangs on L01, the group the XML writer opens for fuel, so a fuel item yields it.
#include "fiscal/nfe/xml/LayoutTXT.h"

#include <cstdint>

namespace qelt::fiscal::nfe {

namespace {

enum : std::uint8_t {
    k110 = 1,
    k200 = 2,
    k310 = 4,
    k400 = 8,
    kAte200 = k110 | k200,
    kAte310 = kAte200 | k310,
    kDesde200 = k200 | k310 | k400,
    kDesde310 = k310 | k400,
    kTodas = kAte310 | k400,
};

struct TRegistroTXT {
    const char16_t* grupo;    // the XML group that yields the record
    const char16_t* registro; // the record's name
    const char16_t* campos;   // "|" and each field, as the line carries them
    std::uint8_t versoes;
};

const TRegistroTXT kRegistrosTXT[] = {
    {u"<B>", u"NOTA FISCAL", u"|1", kDesde310},
    {u"<B01>", u"NOTA FISCAL", u"|1", kAte200},
    {u"<B01>", u"A", u"|^versao^|^id^", kTodas},
    {u"<B01>", u"B",
     u"|cUF¨|cNF¨|NatOp¨|mod¨|serie¨|nNF¨|dhEmi¨|dhSaiEnt¨|tpNF¨|idDest¨|cMunFG¨|tpImp¨|tpEmis¨|CDV¨|tpAmb¨|"
     u"finNFe¨|indFinal¨|indPres¨|procEmi¨|verProc¨|dhCont¨|xJust¨",
     k400},
    {u"<B01>", u"B",
     u"|cUF¨|cNF¨|NatOp¨|indPag¨|mod¨|serie¨|nNF¨|dhEmi¨|dhSaiEnt¨|tpNF¨|idDest¨|cMunFG¨|tpImp¨|tpEmis¨|CDV¨|"
     u"tpAmb¨|finNFe¨|indFinal¨|indPres¨|procEmi¨|verProc¨|dhCont¨|xJust¨",
     k310},
    {u"<BA>", u"BA02", u"|refNFe¨", kDesde310},
    {u"<BA03>", u"BA03", u"|cUF¨|AAMM¨|CNPJ¨|Mod¨|serie¨|nNF¨", kDesde310},
    {u"<BA10>", u"BA10", u"|cUF¨|AAMM¨|IE¨|Mod¨|serie¨|nNF¨|refCTe¨", kDesde310},
    {u"<BA13>", u"BA13", u"|CNPJ¨", kDesde310},
    {u"<BA14>", u"BA14", u"|CPF¨", kDesde310},
    {u"<BA20>", u"BA20", u"|mod¨|nECF¨|nCOO¨", kDesde310},
    {u"<B01>", u"B",
     u"|cUF¨|cNF¨|NatOp¨|indPag¨|mod¨|serie¨|nNF¨|dEmi¨|dSaiEnt¨|hSaiEnt¨|tpNF¨|cMunFG¨|TpImp¨|TpEmis¨|CDV¨|"
     u"TpAmb¨|FinNFe¨|ProcEmi¨|VerProc¨|dhCont¨|xJust¨",
     k200},
    {u"<B01>", u"B",
     u"|cUF¨|cNF¨|NatOp¨|indPag¨|mod¨|serie¨|nNF¨|dEmi¨|dSaiEnt¨|tpNF¨|cMunFG¨|TpImp¨|TpEmis¨|CDV¨|TpAmb¨|"
     u"FinNFe¨|ProcEmi¨|VerProc¨",
     k110},
    {u"<B12a>", u"B13", u"|refNFe¨", kAte200},
    {u"<B14>", u"B14", u"|cUF¨|AAMM¨|CNPJ¨|Mod¨|serie¨|nNF¨", kAte200},
    {u"<B20a>", u"B20a", u"|cUF¨|AAMM¨|IE¨|Mod¨|serie¨|nNF¨", k200},
    {u"<B20d>", u"B20d", u"|CNPJ¨", k200},
    {u"<B20e>", u"B20e", u"|CPF¨", k200},
    {u"<B20i>", u"B20i", u"|refCTe¨", k200},
    {u"<B20j>", u"B20j", u"|mod¨|nECF¨|nCOO¨", k200},
    {u"<C01>", u"C", u"|XNome¨|XFant¨|IE¨|IEST¨|IM¨|CNAE¨|CRT¨", kDesde200},
    {u"<C01>", u"C", u"|XNome¨|XFant¨|IE¨|IEST¨|IM¨|CNAE¨", k110},
    {u"<C01>", u"C02", u"|CNPJ¨", kTodas},
    {u"<C01>", u"C02a", u"|CPF¨", kTodas},
    {u"<C05>", u"C05", u"|XLgr¨|Nro¨|xCpl¨|xBairro¨|CMun¨|XMun¨|UF¨|CEP¨|CPais¨|XPais¨|Fone¨", kTodas},
    {u"<D01>", u"D", u"|CNPJ¨|XOrgao¨|Matr¨|XAgente¨|Fone¨|UF¨|NDAR¨|DEmi¨|VDAR¨|RepEmi¨|DPag¨", kTodas},
    {u"<E01>", u"E", u"|XNome¨|indIEDest¨|IE¨|ISUF¨|IM¨|EMAIL¨", kDesde310},
    {u"<E01>", u"E", u"|XNome¨|IE¨|ISUF¨|EMAIL¨", k200},
    {u"<E01>", u"E", u"|XNome¨|IE¨|ISUF¨", k110},
    {u"<E01>", u"E02", u"|CNPJ¨", kTodas},
    {u"<E01>", u"E03", u"|CPF¨", kTodas},
    {u"<E01>", u"E03a", u"|idEstrangeiro¨", kDesde310},
    {u"<E05>", u"E05", u"|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨|CEP¨|CPais¨|XPais¨|Fone¨", kTodas},
    {u"<F01>", u"F", u"|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨|CEP¨|CPais¨|XPais¨|Fone¨|Email¨|IE¨", k400},
    {u"<F01>", u"F", u"|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨", k200 | k310},
    {u"<F01>", u"F02", u"|CNPJ¨", kDesde200},
    {u"<F01>", u"F02a", u"|CPF¨", kDesde200},
    {u"<F01>", u"F02b", u"|XNome¨", k400},
    {u"<G01>", u"G", u"|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨|CEP¨|CPais¨|XPais¨|Fone¨|Email¨|IE¨", k400},
    {u"<G01>", u"G", u"|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨", k200 | k310},
    {u"<G01>", u"G02", u"|CNPJ¨", kDesde200},
    {u"<G01>", u"G02a", u"|CPF¨", kDesde200},
    {u"<G01>", u"G02b", u"|XNome¨", k400},
    {u"<G01>", u"GA02", u"|CNPJ¨", kDesde310},
    {u"<G01>", u"GA03", u"|CPF¨", kDesde310},
    {u"<F01>", u"F", u"|CNPJ¨|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨", k110},
    {u"<G01>", u"G", u"|CNPJ¨|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨", k110},
    {u"<H01>", u"H", u"|NItem¨|InfAdProd¨", kTodas},
    {u"<I01>", u"I",
     u"|CProd¨|CEAN¨|XProd¨|NCM¨|EXTIPI¨|CFOP¨|UCom¨|QCom¨|VUnCom¨|VProd¨|CEANTrib¨|UTrib¨|QTrib¨|VUnTrib¨|"
     u"VFrete¨|VSeg¨|VDesc¨|VOutro¨|indTot¨|xPed¨|nItemPed¨|nFCI¨|indEscala¨|CNPJFab¨|cBenef¨",
     k400},
    {u"<I01>", u"I",
     u"|CProd¨|CEAN¨|XProd¨|NCM¨|EXTIPI¨|CFOP¨|UCom¨|QCom¨|VUnCom¨|VProd¨|CEANTrib¨|UTrib¨|QTrib¨|VUnTrib¨|"
     u"VFrete¨|VSeg¨|VDesc¨|VOutro¨|indTot¨|xPed¨|nItemPed¨|nFCI¨",
     k200 | k310},
    {u"<I05A>", u"I05a", u"|NVE¨", kDesde310},
    {u"<I05c>", u"I05c", u"|CEST¨", kDesde310},
    {u"<I18>", u"I18",
     u"|NDI¨|DDI¨|XLocDesemb¨|UFDesemb¨|DDesemb¨|tpViaTransp¨|vAFRMM¨|tpIntermedio¨|CNPJ¨|UFTerceiro¨|"
     u"CExportador¨",
     kDesde310},
    {u"<I25>", u"I25", u"|NAdicao¨|NSeqAdic¨|CFabricante¨|VDescDI¨|nDraw¨", kDesde310},
    {u"<I50>", u"I50", u"|nDraw¨", kDesde310},
    {u"<I52>", u"I52", u"|nRE¨|chNFe¨|qExport¨", kDesde310},
    {u"<I80>", u"I80", u"|nLote¨|qLote¨|dFab¨|dVal¨|cAgreg¨", k400},
    {u"<J01>", u"JA",
     u"|tpOp¨|chassi¨|cCor¨|xCor¨|pot¨|Cilin¨|pesoL¨|pesoB¨|NSerie¨|TpComb¨|NMotor¨|CMT¨|Dist¨|AnoMod¨|"
     u"AnoFab¨|TpPint¨|TpVeic¨|EspVeic¨|VIN¨|CondVeic¨|CMod¨|cCorDENATRAN¨|lota¨|tpRest¨",
     kDesde310},
    {u"<K01>", u"K", u"|cProdANVISA¨|xMotivoIsencao¨|vPMC¨", k400},
    {u"<I01>", u"I",
     u"|CProd¨|CEAN¨|XProd¨|NCM¨|EXTIPI¨|Genero¨|CFOP¨|UCom¨|QCom¨|VUnCom¨|VProd¨|CEANTrib¨|UTrib¨|QTrib¨|"
     u"VUnTrib¨|VFrete¨|VSeg¨|VDesc¨",
     k110},
    {u"<I18>", u"I18", u"|NDI¨|DDI¨|XLocDesemb¨|UFDesemb¨|DDesemb¨|CExportador¨", kAte200},
    {u"<I25>", u"I25", u"|NAdicao¨|NSeqAdic¨|CFabricante¨|VDescDI¨", kAte200},
    {u"<J01>", u"J",
     u"|tpOp¨|chassi¨|cCor¨|xCor¨|pot¨|Cilin¨|pesoL¨|pesoB¨|NSerie¨|TpComb¨|NMotor¨|CMT¨|Dist¨|AnoMod¨|"
     u"AnoFab¨|TpPint¨|TpVeic¨|EspVeic¨|VIN¨|CondVeic¨|CMod¨|cCorDENATRAN¨|lota¨|tpRest¨",
     k200},
    {u"<J01>", u"J",
     u"|TpOp¨|Chassi¨|CCor¨|XCor¨|Pot¨|CM3¨|PesoL¨|PesoB¨|NSerie¨|TpComb¨|NMotor¨|CMKG¨|Dist¨|RENAVAM¨|"
     u"AnoMod¨|AnoFab¨|TpPint¨|TpVeic¨|EspVeic¨|VIN¨|CondVeic¨|CMod¨",
     k110},
    {u"<K01>", u"K", u"|NLote¨|QLote¨|DFab¨|DVal¨|VPMC¨", kAte310},
    {u"<L01>", u"L", u"|TpArma¨|NSerie¨|NCano¨|Descr¨", kDesde310},
    {u"<L01>", u"LA", u"|cProdANP¨|descANP¨|pGLP¨|pGNn¨|pGNi¨|vPart¨|CODIF¨|qTemp¨|UFCons¨", k400},
    {u"<L01>", u"LA", u"|CProdANP¨|PpMixGN¨|CODIF¨|QTemp¨|UFCons¨", k310},
    {u"<LA07>", u"LA07", u"|QBCProd¨|VAliqProd¨|VCIDE¨", kDesde310},
    {u"<LA11>", u"LA11", u"|nBico¨|nBomba¨|nTanque¨|vEncIni¨|vEncFin¨", k400},
    {u"<LB>", u"LB", u"|nRECOPI¨", kDesde310},
    {u"<L00>", u"L", u"|TpArma¨|NSerie¨|NCano¨|Descr¨", kAte200},
    {u"<L01>", u"L01", u"|CProdANP¨|CODIF¨|QTemp¨|UFCons¨", k200},
    {u"<L01>", u"L01", u"|CProdANP¨|CODIF¨|QTemp¨", k110},
    {u"<L105>", u"L105", u"|QBCProd¨|VAliqProd¨|VCIDE¨", kAte200},
    {u"<L109>", u"L109", u"|VBCICMS¨|VICMS¨|VBCICMSST¨|VICMSST¨", kAte200},
    {u"<L114>", u"L114", u"|VBCICMSSTDest¨|VICMSSTDest¨", kAte200},
    {u"<L117>", u"L117", u"|VBCICMSSTCons¨|VICMSSTCons¨|UFCons¨", kAte200},
    {u"<M01>", u"M", u"|VTotTrib¨", kTodas},
    {u"<N01>", u"N", u"|", k400},
    {u"<N02>", u"N02", u"|Orig¨|CST¨|ModBC¨|VBC¨|PICMS¨|VICMS¨|pFCP¨|vFCP¨", k400},
    {u"<N03>", u"N03",
     u"|Orig¨|CST¨|ModBC¨|VBC¨|PICMS¨|VICMS¨|vBCFCP¨|pFCP¨|vFCP¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|"
     u"VICMSST¨|vBCFCPST¨|pFCPST¨|vFCPST¨",
     k400},
    {u"<N04>", u"N04",
     u"|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|vBCFCP¨|pFCP¨|vFCP¨|VICMSDeson¨|MotDesICMS¨", k400},
    {u"<N05>", u"N05",
     u"|Orig¨|CST¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨|vBCFCPST¨|pFCPST¨|vFCPST¨|VICMSDeson¨|"
     u"MotDesICMS¨",
     k400},
    {u"<N01>", u"N", u"", kAte310},
    {u"<N02>", u"N02", u"|Orig¨|CST¨|ModBC¨|VBC¨|PICMS¨|VICMS¨", kAte310},
    {u"<N03>", u"N03",
     u"|Orig¨|CST¨|ModBC¨|VBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨", kAte310},
    {u"<N04>", u"N04", u"|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|VICMSDeson¨|MotDesICMS¨", k310},
    {u"<N05>", u"N05",
     u"|Orig¨|CST¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨|VICMSDeson¨|MotDesICMS¨", k310},
    {u"<N06>", u"N06", u"|Orig¨|CST¨|vICMSDeson¨|MotDesICMS¨", kDesde310},
    {u"<N07>", u"N07",
     u"|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMSOp¨|PDif¨|VICMSDif¨|VICMS¨|vBCFCP¨|pFCP¨|vFCP¨", k400},
    {u"<N08>", u"N08",
     u"|Orig¨|CST¨|VBCSTRet¨|pST¨|vICMSSubstituto¨|vICMSSTRet¨|vBCFCPSTRet¨|pFCPSTRet¨|vFCPSTRet¨|"
     u"pRedBCEfet¨|vBCEfet¨|pICMSEfet¨|vICMSEfet¨",
     k400},
    {u"<N09>", u"N09",
     u"|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|vBCFCP¨|pFCP¨|vFCP¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|"
     u"PICMSST¨|VICMSST¨|vBCFCPST¨|pFCPST¨|vFCPST¨|VICMSDeson¨|MotDesICMS¨",
     k400},
    {u"<N10>", u"N10",
     u"|Orig¨|CST¨|ModBC¨|VBC¨|PRedBC¨|PICMS¨|VICMS¨|vBCFCP¨|pFCP¨|vFCP¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|"
     u"PICMSST¨|VICMSST¨|vBCFCPST¨|pFCPST¨|vFCPST¨|VICMSDeson¨|MotDesICMS¨",
     k400},
    {u"<N07>", u"N07", u"|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMSOp¨|PDif¨|VICMSDif¨|VICMS¨", k310},
    {u"<N04>", u"N04", u"|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨", kAte200},
    {u"<N05>", u"N05", u"|Orig¨|CST¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨", kAte200},
    {u"<N06>", u"N06", u"|Orig¨|CST¨", kAte200},
    {u"<N07>", u"N07", u"|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨", kAte200},
    {u"<N08>", u"N08", u"|Orig¨|CST¨|VBCSTRet¨|VICMSSTRet¨", k200 | k310},
    {u"<N09>", u"N09",
     u"|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨|"
     u"VICMSDeson¨|MotDesICMS¨",
     k310},
    {u"<N10>", u"N10",
     u"|Orig¨|CST¨|ModBC¨|VBC¨|PRedBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨|"
     u"VICMSDeson¨|MotDesICMS¨",
     k310},
    {u"<N10a>", u"N10a",
     u"|Orig¨|CST¨|ModBC¨|VBC¨|PRedBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨|"
     u"pBCOp¨|UFST¨",
     kDesde310},
    {u"<N10b>", u"N10b",
     u"|Orig¨|CST¨|vBCSTRet¨|pST¨|vICMSSubstituto¨|vICMSSTRet¨|vBCFCPSTRet¨|pFCPSTRet¨|vFCPSTRet¨|vBCSTDest¨|"
     u"vICMSSTDest¨|pRedBCEfet¨|vBCEfet¨|pICMSEfet¨|vICMSEfet¨",
     k400},
    {u"<N08>", u"N08", u"|Orig¨|CST¨|VBCST¨|VICMSST¨", k110},
    {u"<N09>", u"N09",
     u"|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨",
     kAte200},
    {u"<N10>", u"N10",
     u"|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨",
     k200},
    {u"<N10a>", u"N10a",
     u"|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨|"
     u"pBCOp¨|UFST¨",
     k200},
    {u"<N10b>", u"N10b", u"|Orig¨|CST¨|vBCSTRet¨|vICMSSTRet¨|vBCSTDest¨|vICMSSTDest¨", k200 | k310},
    {u"<N10c>", u"N10c", u"|Orig¨|CSOSN¨|pCredSN¨|vCredICMSSN¨", kDesde200},
    {u"<N10d>", u"N10d", u"|Orig¨|CSOSN¨", kDesde200},
    {u"<N10e>", u"N10e",
     u"|Orig¨|CSOSN¨|modBCST¨|pMVAST¨|pRedBCST¨|vBCST¨|pICMSST¨|vICMSST¨|vBCFCPST¨|pFCPST¨|vFCPST¨|pCredSN¨|"
     u"vCredICMSSN¨",
     k400},
    {u"<N10f>", u"N10f",
     u"|Orig¨|CSOSN¨|modBCST¨|pMVAST¨|pRedBCST¨|vBCST¨|pICMSST¨|vICMSST¨|vBCFCPST¨|pFCPST¨|vFCPST¨", k400},
    {u"<N10g>", u"N10g",
     u"|Orig¨|CSOSN¨|vBCSTRet¨|pST¨|vICMSSubstituto¨|vICMSSTRet¨|vBCFCPSTRet¨|pFCPSTRet¨|vFCPSTRet¨|"
     u"pRedBCEfet¨|vBCEfet¨|pICMSEfet¨|vICMSEfet¨",
     k400},
    {u"<N10h>", u"N10h",
     u"|Orig¨|CSOSN¨|modBC¨|vBC¨|pRedBC¨|pICMS¨|vICMS¨|modBCST¨|pMVAST¨|pRedBCST¨|vBCST¨|pICMSST¨|vICMSST¨|"
     u"vBCFCPST¨|pFCPST¨|vFCPST¨|pCredSN¨|vCredICMSSN¨",
     k400},
    {u"<NA>", u"NA",
     u"|vBCUFDest¨|vBCFCPUFDest¨|pFCPUFDest¨|pICMSUFDest¨|pICMSInter¨|pICMSInterPart¨|vFCPUFDest¨|"
     u"vICMSUFDest¨|vICMSUFRemet¨",
     k400},
    {u"<O01>", u"O", u"|CNPJProd¨|CSelo¨|QSelo¨|CEnq¨", k400},
    {u"<N10e>", u"N10e",
     u"|Orig¨|CSOSN¨|modBCST¨|pMVAST¨|pRedBCST¨|vBCST¨|pICMSST¨|vICMSST¨|pCredSN¨|vCredICMSSN¨", k200 | k310},
    {u"<N10f>", u"N10f", u"|Orig¨|CSOSN¨|modBCST¨|pMVAST¨|pRedBCST¨|vBCST¨|pICMSST¨|vICMSST¨", k200 | k310},
    {u"<N10g>", u"N10g", u"|Orig¨|CSOSN¨|vBCSTRet¨|vICMSSTRet¨", k310},
    {u"<N10g>", u"N10g", u"|Orig¨|CSOSN¨|modBCST¨|vBCSTRet¨|vICMSSTRet¨", k200},
    {u"<N10h>", u"N10h",
     u"|Orig¨|CSOSN¨|modBC¨|vBC¨|pRedBC¨|pICMS¨|vICMS¨|modBCST¨|pMVAST¨|pRedBCST¨|vBCST¨|pICMSST¨|vICMSST¨|"
     u"pCredSN¨|vCredICMSSN¨",
     k200 | k310},
    {u"<NA>", u"NA",
     u"|vBCUFDest¨|pFCPUFDest¨|pICMSUFDest¨|pICMSInter¨|pICMSInterPart¨|vFCPUFDest¨|vICMSUFDest¨|"
     u"vICMSUFRemet¨",
     k310},
    {u"<N10>", u"N10",
     u"|Orig¨|CST¨|ModBC¨|VBC¨|PRedBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨",
     k110},
    {u"<O01>", u"O", u"|ClEnq¨|CNPJProd¨|CSelo¨|QSelo¨|CEnq¨", kAte310},
    {u"<O07>", u"O07", u"|CST¨|VIPI¨", kTodas},
    {u"<O07>", u"O10", u"|VBC¨|PIPI¨|VIPI¨", kDesde310},
    {u"<O07>", u"O11", u"|QUnid¨|VUnid¨|VIPI¨", kDesde310},
    {u"<O07>", u"O10", u"|VBC¨|PIPI¨", kAte200},
    {u"<O07>", u"O11", u"|QUnid¨|VUnid¨", kAte200},
    {u"<O08>", u"O08", u"|CST¨", kTodas},
    {u"<P01>", u"P", u"|VBC¨|VDespAdu¨|VII¨|VIOF¨", kTodas},
    {u"<Q01>", u"Q", u"", kTodas},
    {u"<Q02>", u"Q02", u"|CST¨|VBC¨|PPIS¨|VPIS¨", kTodas},
    {u"<Q03>", u"Q03", u"|CST¨|QBCProd¨|VAliqProd¨|VPIS¨", kTodas},
    {u"<Q04>", u"Q04", u"|CST¨", kTodas},
    {u"<Q05>", u"Q05", u"|CST¨|VPIS¨", kTodas},
    {u"<Q05>", u"Q07", u"|VBC¨|PPIS¨|VPIS¨", kDesde310},
    {u"<Q05>", u"Q07", u"|VBC¨|PPIS¨", kAte200},
    {u"<Q05>", u"Q10", u"|QBCProd¨|VAliqProd¨", kTodas},
    {u"<R01>", u"R", u"|VPIS¨", kTodas},
    {u"<R01>", u"R02", u"|VBC¨|PPIS¨|VPIS¨", k400},
    {u"<R01>", u"R04", u"|QBCProd¨|VAliqProd¨|VPIS¨", k400},
    {u"<R01>", u"R02", u"|VBC¨|PPIS¨", kAte310},
    {u"<R01>", u"R04", u"|QBCProd¨|VAliqProd¨", kAte310},
    {u"<S01>", u"S", u"", kTodas},
    {u"<S02>", u"S02", u"|CST¨|VBC¨|PCOFINS¨|VCOFINS¨", kTodas},
    {u"<S03>", u"S03", u"|CST¨|QBCProd¨|VAliqProd¨|VCOFINS¨", kTodas},
    {u"<S04>", u"S04", u"|CST¨", kTodas},
    {u"<S05>", u"S05", u"|CST¨|VCOFINS¨", kTodas},
    {u"<S05>", u"S07", u"|VBC¨|PCOFINS¨", kTodas},
    {u"<S05>", u"S09", u"|QBCProd¨|VAliqProd¨", kTodas},
    {u"<T01>", u"T", u"|VCOFINS¨", kTodas},
    {u"<T01>", u"T02", u"|VBC¨|PCOFINS¨", kTodas},
    {u"<T01>", u"T04", u"|QBCProd¨|VAliqProd¨", kTodas},
    {u"<U01>", u"U",
     u"|VBC¨|VAliq¨|VISSQN¨|CMunFG¨|CListServ¨|VDeducao¨|VOutro¨|VDescIncond¨|VDescCond¨|VISSRet¨|IndISS¨|"
     u"CServico¨|CMun¨|CPais¨|NProcesso¨|IndIncentivo¨",
     kDesde310},
    {u"<U50>", u"UA", u"|PDevol¨", k400},
    {u"<U60>", u"UA3", u"|vIPIDevol¨", k400},
    {u"<UA>", u"UA", u"|ImpostoDevol¨|PDevol¨|IPI¨|VIPIDevol¨", k310},
    {u"<U01>", u"U", u"|VBC¨|VAliq¨|VISSQN¨|CMunFG¨|CListServ¨|CSitTrib¨", k200},
    {u"<U01>", u"U", u"|VBC¨|VAliq¨|VISSQN¨|CMunFG¨|CListServ¨", k110},
    {u"<W01>", u"W", u"", kTodas},
    {u"<W02>", u"W02",
     u"|vBC¨|vICMS¨|vICMSDeson¨|vFCP¨|vBCST¨|vST¨|vFCPST¨|vFCPSTRet¨|vProd¨|vFrete¨|vSeg¨|vDesc¨|vII¨|vIPI¨|"
     u"vIPIDevol¨|vPIS¨|vCOFINS¨|vOutro¨|vNF¨|vTotTrib¨",
     k400},
    {u"<W02>", u"W02",
     u"|vBC¨|vICMS¨|vICMSDeson¨|vBCST¨|vST¨|vProd¨|vFrete¨|vSeg¨|vDesc¨|vII¨|vIPI¨|vPIS¨|vCOFINS¨|vOutro¨|"
     u"vNF¨|vTotTrib¨",
     k310},
    {u"<W04c>", u"W04c", u"|vFCPUFDest¨", kDesde310},
    {u"<W04e>", u"W04e", u"|vICMSUFDest¨", kDesde310},
    {u"<W04g>", u"W04g", u"|vICMSUFRemet¨", kDesde310},
    {u"<W17>", u"W17",
     u"|VServ¨|VBC¨|VISS¨|VPIS¨|VCOFINS¨|dCompet¨|vDeducao¨|vOutro¨|vDescIncond¨|vDescCond¨|vISSRet¨|"
     u"cRegTrib¨",
     kDesde310},
    {u"<W02>", u"W02",
     u"|VBC¨|VICMS¨|VBCST¨|VST¨|VProd¨|VFrete¨|VSeg¨|VDesc¨|VII¨|VIPI¨|VPIS¨|VCOFINS¨|VOutro¨|VNF¨|VTotTrib¨",
     kAte200},
    {u"<W17>", u"W17", u"|VServ¨|VBC¨|VISS¨|VPIS¨|VCOFINS¨", kAte200},
    {u"<W23>", u"W23", u"|VRetPIS¨|VRetCOFINS¨|VRetCSLL¨|VBCIRRF¨|VIRRF¨|VBCRetPrev¨|VRetPrev¨", kTodas},
    {u"<X01>", u"X", u"|ModFrete¨", kTodas},
    {u"<X03>", u"X03", u"|XNome¨|IE¨|XEnder¨|XMun¨|UF¨", kDesde310},
    {u"<X03>", u"X03", u"|XNome¨|IE¨|XEnder¨|UF¨|XMun¨", kAte200},
    {u"<X03>", u"X04", u"|CNPJ¨", kTodas},
    {u"<X03>", u"X05", u"|CPF¨", kTodas},
    {u"<X11>", u"X11", u"|VServ¨|VBCRet¨|PICMSRet¨|VICMSRet¨|CFOP¨|CMunFG¨", kTodas},
    {u"<X18>", u"X18", u"|Placa¨|UF¨|RNTC¨", kTodas},
    {u"<X22>", u"X22", u"|Placa¨|UF¨|RNTC¨", kAte200 | k400},
    {u"<X25a>", u"X25a", u"|Vagao¨", k400},
    {u"<X25b>", u"X25b", u"|Balsa¨", k400},
    {u"<X22>", u"X22", u"|Placa¨|UF¨|RNTC¨|Vagao¨|Balsa¨", k310},
    {u"<X26>", u"X26", u"|QVol¨|Esp¨|Marca¨|NVol¨|PesoL¨|PesoB¨", kTodas},
    {u"<X26>", u"X33", u"|NLacre¨", kDesde310},
    {u"<X33>", u"X33", u"|NLacre¨", kAte200},
    {u"<Y01>", u"Y", u"", kTodas},
    {u"<Y02>", u"Y02", u"|NFat¨|VOrig¨|VDesc¨|VLiq¨", kTodas},
    {u"<Y07>", u"Y07", u"|NDup¨|DVenc¨|VDup¨", kTodas},
    {u"<YA01>", u"YA", u"", k400},
    {u"<YA01a>", u"YA01", u"|indPag¨|tPag¨|vPag¨", k400},
    {u"<YA04>", u"YA04", u"|CNPJ¨|tBand¨|cAut¨", k400},
    {u"<YA09>", u"YA09", u"|vTroco¨", k400},
    {u"<YA>", u"YA", u"|TPag¨|VPag¨|Card¨|CNPJ¨|TBand¨|CAut¨", k310},
    {u"<Z01>", u"Z", u"|InfAdFisco¨|InfCpl¨", kTodas},
    {u"<Z04>", u"Z04", u"|XCampo¨|XTexto¨", kTodas},
    {u"<Z07>", u"Z07", u"|XCampo¨|XTexto¨", kDesde200},
    {u"<Z10>", u"Z10", u"|NProc¨|IndProc¨", kTodas},
    {u"<ZA>", u"ZA", u"|UFSaidaPais¨|XLocExporta¨|XLocDespacho¨", kDesde310},
    {u"<ZB>", u"ZB", u"|XNEmp¨|XPed¨|XCont¨", kDesde310},
    {u"<ZC>", u"ZB", u"|Safra¨|Ref¨|QTotMes¨|QTotAnt¨|QTotGer¨|VFor¨|VTotDed¨|VLiqFor¨", kDesde310},
    {u"<ZC04>", u"ZC04", u"|Dia¨|Qtde¨", kDesde310},
    {u"<ZC10>", u"ZC10", u"|XDed¨|VDed¨", kDesde310},
    {u"<ZD01>", u"ZD01", u"|CNPJ¨|xContato¨|email¨|fone¨", k400},
    {u"<ZD07>", u"ZD07", u"|idCSRT¨|hashCSRT¨", k400},
    {u"<ZA01>", u"ZA", u"|UFEmbarq¨|XLocEmbarq¨", kAte200},
    {u"<ZB01>", u"ZB", u"|XNEmp¨|XPed¨|XCont¨", kAte200},
};

} // namespace

QString ObterLayoutTXT(const QString& versao) {
    const struct {
        const char* texto;
        std::uint8_t bit;
    } versoes[] = {{"1.10", k110}, {"2.00", k200}, {"3.10", k310}, {"4.00", k400}};
    std::uint8_t bit = 0;
    for (const auto& v : versoes)
        if (versao == QLatin1String(v.texto)) bit = v.bit;
    QString r;
    if (bit == 0) return r;
    // "^versao^" is the version's own text; "^id^" the TXT writer fills with the key
    for (const TRegistroTXT& l : kRegistrosTXT)
        if (l.versoes & bit)
            r += (QString::fromUtf16(l.grupo).leftJustified(10) + QString::fromUtf16(l.registro) +
                  QString::fromUtf16(l.campos))
                     .toUpper()
                     .replace(QLatin1String("^VERSAO^"), versao) +
                 QStringLiteral("\n\r");
    return r;
}

} // namespace qelt::fiscal::nfe

// The four TXT layouts of the note, one line per record: "<group>", the record name and
// its fields ("|" tag "¨") or fixed values. The fuel record LA hangs on L01, the group
// the XML writer opens for fuel, so a fuel item yields it.
#include "fiscal/nfe/xml/LayoutTXT.h"

namespace qelt::fiscal::nfe {

namespace {

const char16_t* const kLayout400[] = {
    u"<B>       NOTA FISCAL|1",
    u"<B01>     A|4.00|^id^",
    u"<B01>     "
    u"B|cUF¨|cNF¨|NatOp¨|mod¨|serie¨|nNF¨|dhEmi¨|dhSaiEnt¨|tpNF¨|idDest¨|cMunFG¨|tpImp¨|tpEmis¨|CDV¨|tpAmb¨|"
    u"finNFe¨|indFinal¨|indPres¨|procEmi¨|verProc¨|dhCont¨|xJust¨",
    u"<BA>      BA02|refNFe¨",
    u"<BA03>    BA03|cUF¨|AAMM¨|CNPJ¨|Mod¨|serie¨|nNF¨",
    u"<BA10>    BA10|cUF¨|AAMM¨|IE¨|Mod¨|serie¨|nNF¨|refCTe¨",
    u"<BA13>    BA13|CNPJ¨",
    u"<BA14>    BA14|CPF¨",
    u"<BA20>    BA20|mod¨|nECF¨|nCOO¨",
    u"<C01>     C|XNome¨|XFant¨|IE¨|IEST¨|IM¨|CNAE¨|CRT¨",
    u"<C01>     C02|CNPJ¨",
    u"<C01>     C02a|CPF¨",
    u"<C05>     C05|XLgr¨|Nro¨|xCpl¨|xBairro¨|CMun¨|XMun¨|UF¨|CEP¨|CPais¨|XPais¨|Fone¨",
    u"<D01>     D|CNPJ¨|XOrgao¨|Matr¨|XAgente¨|Fone¨|UF¨|NDAR¨|DEmi¨|VDAR¨|RepEmi¨|DPag¨",
    u"<E01>     E|XNome¨|indIEDest¨|IE¨|ISUF¨|IM¨|EMAIL¨",
    u"<E01>     E02|CNPJ¨",
    u"<E01>     E03|CPF¨",
    u"<E01>     E03a|idEstrangeiro¨",
    u"<E05>     E05|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨|CEP¨|CPais¨|XPais¨|Fone¨",
    u"<F01>     F|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨|CEP¨|CPais¨|XPais¨|Fone¨|Email¨|IE¨",
    u"<F01>     F02|CNPJ¨",
    u"<F01>     F02a|CPF¨",
    u"<F01>     F02b|XNome¨",
    u"<G01>     G|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨|CEP¨|CPais¨|XPais¨|Fone¨|Email¨|IE¨",
    u"<G01>     G02|CNPJ¨",
    u"<G01>     G02a|CPF¨",
    u"<G01>     G02b|XNome¨",
    u"<G01>     GA02|CNPJ¨",
    u"<G01>     GA03|CPF¨",
    u"<H01>     H|NItem¨|InfAdProd¨",
    u"<I01>     "
    u"I|CProd¨|CEAN¨|XProd¨|NCM¨|EXTIPI¨|CFOP¨|UCom¨|QCom¨|VUnCom¨|VProd¨|CEANTrib¨|UTrib¨|QTrib¨|VUnTrib¨|"
    u"VFrete¨|VSeg¨|VDesc¨|VOutro¨|indTot¨|xPed¨|nItemPed¨|nFCI¨|indEscala¨|CNPJFab¨|cBenef¨",
    u"<I05A>    I05a|NVE¨",
    u"<I05c>    I05c|CEST¨",
    u"<I18>     "
    u"I18|NDI¨|DDI¨|XLocDesemb¨|UFDesemb¨|DDesemb¨|tpViaTransp¨|vAFRMM¨|tpIntermedio¨|CNPJ¨|UFTerceiro¨|"
    u"CExportador¨",
    u"<I25>     I25|NAdicao¨|NSeqAdic¨|CFabricante¨|VDescDI¨|nDraw¨",
    u"<I50>     I50|nDraw¨",
    u"<I52>     I52|nRE¨|chNFe¨|qExport¨",
    u"<I80>     I80|nLote¨|qLote¨|dFab¨|dVal¨|cAgreg¨",
    u"<J01>     "
    u"JA|tpOp¨|chassi¨|cCor¨|xCor¨|pot¨|Cilin¨|pesoL¨|pesoB¨|NSerie¨|TpComb¨|NMotor¨|CMT¨|Dist¨|AnoMod¨|"
    u"AnoFab¨|TpPint¨|TpVeic¨|EspVeic¨|VIN¨|CondVeic¨|CMod¨|cCorDENATRAN¨|lota¨|tpRest¨",
    u"<K01>     K|cProdANVISA¨|xMotivoIsencao¨|vPMC¨",
    u"<L01>     L|TpArma¨|NSerie¨|NCano¨|Descr¨",
    u"<L01>     LA|cProdANP¨|descANP¨|pGLP¨|pGNn¨|pGNi¨|vPart¨|CODIF¨|qTemp¨|UFCons¨",
    u"<LA07>    LA07|QBCProd¨|VAliqProd¨|VCIDE¨",
    u"<LA11>    LA11|nBico¨|nBomba¨|nTanque¨|vEncIni¨|vEncFin¨",
    u"<LB>      LB|nRECOPI¨",
    u"<M01>     M|VTotTrib¨",
    u"<N01>     N|",
    u"<N02>     N02|Orig¨|CST¨|ModBC¨|VBC¨|PICMS¨|VICMS¨|pFCP¨|vFCP¨",
    u"<N03>     "
    u"N03|Orig¨|CST¨|ModBC¨|VBC¨|PICMS¨|VICMS¨|vBCFCP¨|pFCP¨|vFCP¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|"
    u"PICMSST¨|VICMSST¨|vBCFCPST¨|pFCPST¨|vFCPST¨",
    u"<N04>     N04|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|vBCFCP¨|pFCP¨|vFCP¨|VICMSDeson¨|MotDesICMS¨",
    u"<N05>     "
    u"N05|Orig¨|CST¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨|vBCFCPST¨|pFCPST¨|vFCPST¨|"
    u"VICMSDeson¨|MotDesICMS¨",
    u"<N06>     N06|Orig¨|CST¨|vICMSDeson¨|MotDesICMS¨",
    u"<N07>     "
    u"N07|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMSOp¨|PDif¨|VICMSDif¨|VICMS¨|vBCFCP¨|pFCP¨|vFCP¨",
    u"<N08>     "
    u"N08|Orig¨|CST¨|VBCSTRet¨|pST¨|vICMSSubstituto¨|vICMSSTRet¨|vBCFCPSTRet¨|pFCPSTRet¨|vFCPSTRet¨|"
    u"pRedBCEfet¨|vBCEfet¨|pICMSEfet¨|vICMSEfet¨",
    u"<N09>     "
    u"N09|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|vBCFCP¨|pFCP¨|vFCP¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|"
    u"PICMSST¨|VICMSST¨|vBCFCPST¨|pFCPST¨|vFCPST¨|VICMSDeson¨|MotDesICMS¨",
    u"<N10>     "
    u"N10|Orig¨|CST¨|ModBC¨|VBC¨|PRedBC¨|PICMS¨|VICMS¨|vBCFCP¨|pFCP¨|vFCP¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|"
    u"PICMSST¨|VICMSST¨|vBCFCPST¨|pFCPST¨|vFCPST¨|VICMSDeson¨|MotDesICMS¨",
    u"<N10a>    "
    u"N10a|Orig¨|CST¨|ModBC¨|VBC¨|PRedBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨|"
    u"pBCOp¨|UFST¨",
    u"<N10b>    "
    u"N10b|Orig¨|CST¨|vBCSTRet¨|pST¨|vICMSSubstituto¨|vICMSSTRet¨|vBCFCPSTRet¨|pFCPSTRet¨|vFCPSTRet¨|"
    u"vBCSTDest¨|vICMSSTDest¨|pRedBCEfet¨|vBCEfet¨|pICMSEfet¨|vICMSEfet¨",
    u"<N10c>    N10c|Orig¨|CSOSN¨|pCredSN¨|vCredICMSSN¨",
    u"<N10d>    N10d|Orig¨|CSOSN¨",
    u"<N10e>    "
    u"N10e|Orig¨|CSOSN¨|modBCST¨|pMVAST¨|pRedBCST¨|vBCST¨|pICMSST¨|vICMSST¨|vBCFCPST¨|pFCPST¨|vFCPST¨|"
    u"pCredSN¨|vCredICMSSN¨",
    u"<N10f>    "
    u"N10f|Orig¨|CSOSN¨|modBCST¨|pMVAST¨|pRedBCST¨|vBCST¨|pICMSST¨|vICMSST¨|vBCFCPST¨|pFCPST¨|vFCPST¨",
    u"<N10g>    "
    u"N10g|Orig¨|CSOSN¨|vBCSTRet¨|pST¨|vICMSSubstituto¨|vICMSSTRet¨|vBCFCPSTRet¨|pFCPSTRet¨|vFCPSTRet¨|"
    u"pRedBCEfet¨|vBCEfet¨|pICMSEfet¨|vICMSEfet¨",
    u"<N10h>    "
    u"N10h|Orig¨|CSOSN¨|modBC¨|vBC¨|pRedBC¨|pICMS¨|vICMS¨|modBCST¨|pMVAST¨|pRedBCST¨|vBCST¨|pICMSST¨|"
    u"vICMSST¨|vBCFCPST¨|pFCPST¨|vFCPST¨|pCredSN¨|vCredICMSSN¨",
    u"<NA>      "
    u"NA|vBCUFDest¨|vBCFCPUFDest¨|pFCPUFDest¨|pICMSUFDest¨|pICMSInter¨|pICMSInterPart¨|vFCPUFDest¨|"
    u"vICMSUFDest¨|vICMSUFRemet¨",
    u"<O01>     O|CNPJProd¨|CSelo¨|QSelo¨|CEnq¨",
    u"<O07>     O07|CST¨|VIPI¨",
    u"<O07>     O10|VBC¨|PIPI¨|VIPI¨",
    u"<O07>     O11|QUnid¨|VUnid¨|VIPI¨",
    u"<O08>     O08|CST¨",
    u"<P01>     P|VBC¨|VDespAdu¨|VII¨|VIOF¨",
    u"<Q01>     Q",
    u"<Q02>     Q02|CST¨|VBC¨|PPIS¨|VPIS¨",
    u"<Q03>     Q03|CST¨|QBCProd¨|VAliqProd¨|VPIS¨",
    u"<Q04>     Q04|CST¨",
    u"<Q05>     Q05|CST¨|VPIS¨",
    u"<Q05>     Q07|VBC¨|PPIS¨|VPIS¨",
    u"<Q05>     Q10|QBCProd¨|VAliqProd¨",
    u"<R01>     R|VPIS¨",
    u"<R01>     R02|VBC¨|PPIS¨|VPIS¨",
    u"<R01>     R04|QBCProd¨|VAliqProd¨|VPIS¨",
    u"<S01>     S",
    u"<S02>     S02|CST¨|VBC¨|PCOFINS¨|VCOFINS¨",
    u"<S03>     S03|CST¨|QBCProd¨|VAliqProd¨|VCOFINS¨",
    u"<S04>     S04|CST¨",
    u"<S05>     S05|CST¨|VCOFINS¨",
    u"<S05>     S07|VBC¨|PCOFINS¨",
    u"<S05>     S09|QBCProd¨|VAliqProd¨",
    u"<T01>     T|VCOFINS¨",
    u"<T01>     T02|VBC¨|PCOFINS¨",
    u"<T01>     T04|QBCProd¨|VAliqProd¨",
    u"<U01>     "
    u"U|VBC¨|VAliq¨|VISSQN¨|CMunFG¨|CListServ¨|VDeducao¨|VOutro¨|VDescIncond¨|VDescCond¨|VISSRet¨|IndISS¨|"
    u"CServico¨|CMun¨|CPais¨|NProcesso¨|IndIncentivo¨",
    u"<U50>     UA|PDevol¨",
    u"<U60>     UA3|vIPIDevol¨",
    u"<W01>     W",
    u"<W02>     "
    u"W02|vBC¨|vICMS¨|vICMSDeson¨|vFCP¨|vBCST¨|vST¨|vFCPST¨|vFCPSTRet¨|vProd¨|vFrete¨|vSeg¨|vDesc¨|vII¨|"
    u"vIPI¨|vIPIDevol¨|vPIS¨|vCOFINS¨|vOutro¨|vNF¨|vTotTrib¨",
    u"<W04c>    W04c|vFCPUFDest¨",
    u"<W04e>    W04e|vICMSUFDest¨",
    u"<W04g>    W04g|vICMSUFRemet¨",
    u"<W17>     "
    u"W17|VServ¨|VBC¨|VISS¨|VPIS¨|VCOFINS¨|dCompet¨|vDeducao¨|vOutro¨|vDescIncond¨|vDescCond¨|vISSRet¨|"
    u"cRegTrib¨",
    u"<W23>     W23|VRetPIS¨|VRetCOFINS¨|VRetCSLL¨|VBCIRRF¨|VIRRF¨|VBCRetPrev¨|VRetPrev¨",
    u"<X01>     X|ModFrete¨",
    u"<X03>     X03|XNome¨|IE¨|XEnder¨|XMun¨|UF¨",
    u"<X03>     X04|CNPJ¨",
    u"<X03>     X05|CPF¨",
    u"<X11>     X11|VServ¨|VBCRet¨|PICMSRet¨|VICMSRet¨|CFOP¨|CMunFG¨",
    u"<X18>     X18|Placa¨|UF¨|RNTC¨",
    u"<X22>     X22|Placa¨|UF¨|RNTC¨",
    u"<X25a>    X25a|Vagao¨",
    u"<X25b>    X25b|Balsa¨",
    u"<X26>     X26|QVol¨|Esp¨|Marca¨|NVol¨|PesoL¨|PesoB¨",
    u"<X26>     X33|NLacre¨",
    u"<Y01>     Y",
    u"<Y02>     Y02|NFat¨|VOrig¨|VDesc¨|VLiq¨",
    u"<Y07>     Y07|NDup¨|DVenc¨|VDup¨",
    u"<YA01>    YA",
    u"<YA01a>   YA01|indPag¨|tPag¨|vPag¨",
    u"<YA04>    YA04|CNPJ¨|tBand¨|cAut¨",
    u"<YA09>    YA09|vTroco¨",
    u"<Z01>     Z|InfAdFisco¨|InfCpl¨",
    u"<Z04>     Z04|XCampo¨|XTexto¨",
    u"<Z07>     Z07|XCampo¨|XTexto¨",
    u"<Z10>     Z10|NProc¨|IndProc¨",
    u"<ZA>      ZA|UFSaidaPais¨|XLocExporta¨|XLocDespacho¨",
    u"<ZB>      ZB|XNEmp¨|XPed¨|XCont¨",
    u"<ZC>      ZB|Safra¨|Ref¨|QTotMes¨|QTotAnt¨|QTotGer¨|VFor¨|VTotDed¨|VLiqFor¨",
    u"<ZC04>    ZC04|Dia¨|Qtde¨",
    u"<ZC10>    ZC10|XDed¨|VDed¨",
    u"<ZD01>    ZD01|CNPJ¨|xContato¨|email¨|fone¨",
    u"<ZD07>    ZD07|idCSRT¨|hashCSRT¨",
};

const char16_t* const kLayout310[] = {
    u"<B>       NOTA FISCAL|1",
    u"<B01>     A|3.10|^id^",
    u"<B01>     "
    u"B|cUF¨|cNF¨|NatOp¨|indPag¨|mod¨|serie¨|nNF¨|dhEmi¨|dhSaiEnt¨|tpNF¨|idDest¨|cMunFG¨|tpImp¨|tpEmis¨|CDV¨|"
    u"tpAmb¨|finNFe¨|indFinal¨|indPres¨|procEmi¨|verProc¨|dhCont¨|xJust¨",
    u"<BA>      BA02|refNFe¨",
    u"<BA03>    BA03|cUF¨|AAMM¨|CNPJ¨|Mod¨|serie¨|nNF¨",
    u"<BA10>    BA10|cUF¨|AAMM¨|IE¨|Mod¨|serie¨|nNF¨|refCTe¨",
    u"<BA13>    BA13|CNPJ¨",
    u"<BA14>    BA14|CPF¨",
    u"<BA20>    BA20|mod¨|nECF¨|nCOO¨",
    u"<C01>     C|XNome¨|XFant¨|IE¨|IEST¨|IM¨|CNAE¨|CRT¨",
    u"<C01>     C02|CNPJ¨",
    u"<C01>     C02a|CPF¨",
    u"<C05>     C05|XLgr¨|Nro¨|xCpl¨|xBairro¨|CMun¨|XMun¨|UF¨|CEP¨|CPais¨|XPais¨|Fone¨",
    u"<D01>     D|CNPJ¨|XOrgao¨|Matr¨|XAgente¨|Fone¨|UF¨|NDAR¨|DEmi¨|VDAR¨|RepEmi¨|DPag¨",
    u"<E01>     E|XNome¨|indIEDest¨|IE¨|ISUF¨|IM¨|EMAIL¨",
    u"<E01>     E02|CNPJ¨",
    u"<E01>     E03|CPF¨",
    u"<E01>     E03a|idEstrangeiro¨",
    u"<E05>     E05|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨|CEP¨|CPais¨|XPais¨|Fone¨",
    u"<F01>     F|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨",
    u"<F01>     F02|CNPJ¨",
    u"<F01>     F02a|CPF¨",
    u"<G01>     G|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨",
    u"<G01>     G02|CNPJ¨",
    u"<G01>     G02a|CPF¨",
    u"<G01>     GA02|CNPJ¨",
    u"<G01>     GA03|CPF¨",
    u"<H01>     H|NItem¨|InfAdProd¨",
    u"<I01>     "
    u"I|CProd¨|CEAN¨|XProd¨|NCM¨|EXTIPI¨|CFOP¨|UCom¨|QCom¨|VUnCom¨|VProd¨|CEANTrib¨|UTrib¨|QTrib¨|VUnTrib¨|"
    u"VFrete¨|VSeg¨|VDesc¨|VOutro¨|indTot¨|xPed¨|nItemPed¨|nFCI¨",
    u"<I05A>    I05a|NVE¨",
    u"<I05c>    I05c|CEST¨",
    u"<I18>     "
    u"I18|NDI¨|DDI¨|XLocDesemb¨|UFDesemb¨|DDesemb¨|tpViaTransp¨|vAFRMM¨|tpIntermedio¨|CNPJ¨|UFTerceiro¨|"
    u"CExportador¨",
    u"<I25>     I25|NAdicao¨|NSeqAdic¨|CFabricante¨|VDescDI¨|nDraw¨",
    u"<I50>     I50|nDraw¨",
    u"<I52>     I52|nRE¨|chNFe¨|qExport¨",
    u"<J01>     "
    u"JA|tpOp¨|chassi¨|cCor¨|xCor¨|pot¨|Cilin¨|pesoL¨|pesoB¨|NSerie¨|TpComb¨|NMotor¨|CMT¨|Dist¨|AnoMod¨|"
    u"AnoFab¨|TpPint¨|TpVeic¨|EspVeic¨|VIN¨|CondVeic¨|CMod¨|cCorDENATRAN¨|lota¨|tpRest¨",
    u"<K01>     K|NLote¨|QLote¨|DFab¨|DVal¨|VPMC¨",
    u"<L01>     L|TpArma¨|NSerie¨|NCano¨|Descr¨",
    u"<L01>     LA|CProdANP¨|PpMixGN¨|CODIF¨|QTemp¨|UFCons¨",
    u"<LA07>    LA07|QBCProd¨|VAliqProd¨|VCIDE¨",
    u"<LB>      LB|nRECOPI¨",
    u"<M01>     M|VTotTrib¨",
    u"<N01>     N",
    u"<N02>     N02|Orig¨|CST¨|ModBC¨|VBC¨|PICMS¨|VICMS¨",
    u"<N03>     N03|Orig¨|CST¨|ModBC¨|VBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨",
    u"<N04>     N04|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|VICMSDeson¨|MotDesICMS¨",
    u"<N05>     N05|Orig¨|CST¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨|VICMSDeson¨|MotDesICMS¨",
    u"<N06>     N06|Orig¨|CST¨|vICMSDeson¨|MotDesICMS¨",
    u"<N07>     N07|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMSOp¨|PDif¨|VICMSDif¨|VICMS¨",
    u"<N08>     N08|Orig¨|CST¨|VBCSTRet¨|VICMSSTRet¨",
    u"<N09>     "
    u"N09|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨|"
    u"VICMSDeson¨|MotDesICMS¨",
    u"<N10>     "
    u"N10|Orig¨|CST¨|ModBC¨|VBC¨|PRedBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨|"
    u"VICMSDeson¨|MotDesICMS¨",
    u"<N10a>    "
    u"N10a|Orig¨|CST¨|ModBC¨|VBC¨|PRedBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨|"
    u"pBCOp¨|UFST¨",
    u"<N10b>    N10b|Orig¨|CST¨|vBCSTRet¨|vICMSSTRet¨|vBCSTDest¨|vICMSSTDest¨",
    u"<N10c>    N10c|Orig¨|CSOSN¨|pCredSN¨|vCredICMSSN¨",
    u"<N10d>    N10d|Orig¨|CSOSN¨",
    u"<N10e>    N10e|Orig¨|CSOSN¨|modBCST¨|pMVAST¨|pRedBCST¨|vBCST¨|pICMSST¨|vICMSST¨|pCredSN¨|vCredICMSSN¨",
    u"<N10f>    N10f|Orig¨|CSOSN¨|modBCST¨|pMVAST¨|pRedBCST¨|vBCST¨|pICMSST¨|vICMSST¨",
    u"<N10g>    N10g|Orig¨|CSOSN¨|vBCSTRet¨|vICMSSTRet¨",
    u"<N10h>    "
    u"N10h|Orig¨|CSOSN¨|modBC¨|vBC¨|pRedBC¨|pICMS¨|vICMS¨|modBCST¨|pMVAST¨|pRedBCST¨|vBCST¨|pICMSST¨|"
    u"vICMSST¨|pCredSN¨|vCredICMSSN¨",
    u"<NA>      "
    u"NA|vBCUFDest¨|pFCPUFDest¨|pICMSUFDest¨|pICMSInter¨|pICMSInterPart¨|vFCPUFDest¨|vICMSUFDest¨|"
    u"vICMSUFRemet¨",
    u"<O01>     O|ClEnq¨|CNPJProd¨|CSelo¨|QSelo¨|CEnq¨",
    u"<O07>     O07|CST¨|VIPI¨",
    u"<O07>     O10|VBC¨|PIPI¨|VIPI¨",
    u"<O07>     O11|QUnid¨|VUnid¨|VIPI¨",
    u"<O08>     O08|CST¨",
    u"<P01>     P|VBC¨|VDespAdu¨|VII¨|VIOF¨",
    u"<Q01>     Q",
    u"<Q02>     Q02|CST¨|VBC¨|PPIS¨|VPIS¨",
    u"<Q03>     Q03|CST¨|QBCProd¨|VAliqProd¨|VPIS¨",
    u"<Q04>     Q04|CST¨",
    u"<Q05>     Q05|CST¨|VPIS¨",
    u"<Q05>     Q07|VBC¨|PPIS¨|VPIS¨",
    u"<Q05>     Q10|QBCProd¨|VAliqProd¨",
    u"<R01>     R|VPIS¨",
    u"<R01>     R02|VBC¨|PPIS¨",
    u"<R01>     R04|QBCProd¨|VAliqProd¨",
    u"<S01>     S",
    u"<S02>     S02|CST¨|VBC¨|PCOFINS¨|VCOFINS¨",
    u"<S03>     S03|CST¨|QBCProd¨|VAliqProd¨|VCOFINS¨",
    u"<S04>     S04|CST¨",
    u"<S05>     S05|CST¨|VCOFINS¨",
    u"<S05>     S07|VBC¨|PCOFINS¨",
    u"<S05>     S09|QBCProd¨|VAliqProd¨",
    u"<T01>     T|VCOFINS¨",
    u"<T01>     T02|VBC¨|PCOFINS¨",
    u"<T01>     T04|QBCProd¨|VAliqProd¨",
    u"<U01>     "
    u"U|VBC¨|VAliq¨|VISSQN¨|CMunFG¨|CListServ¨|VDeducao¨|VOutro¨|VDescIncond¨|VDescCond¨|VISSRet¨|IndISS¨|"
    u"CServico¨|CMun¨|CPais¨|NProcesso¨|IndIncentivo¨",
    u"<UA>      UA|ImpostoDevol¨|PDevol¨|IPI¨|VIPIDevol¨",
    u"<W01>     W",
    u"<W02>     "
    u"W02|vBC¨|vICMS¨|vICMSDeson¨|vBCST¨|vST¨|vProd¨|vFrete¨|vSeg¨|vDesc¨|vII¨|vIPI¨|vPIS¨|vCOFINS¨|vOutro¨|"
    u"vNF¨|vTotTrib¨",
    u"<W04c>    W04c|vFCPUFDest¨",
    u"<W04e>    W04e|vICMSUFDest¨",
    u"<W04g>    W04g|vICMSUFRemet¨",
    u"<W17>     "
    u"W17|VServ¨|VBC¨|VISS¨|VPIS¨|VCOFINS¨|dCompet¨|vDeducao¨|vOutro¨|vDescIncond¨|vDescCond¨|vISSRet¨|"
    u"cRegTrib¨",
    u"<W23>     W23|VRetPIS¨|VRetCOFINS¨|VRetCSLL¨|VBCIRRF¨|VIRRF¨|VBCRetPrev¨|VRetPrev¨",
    u"<X01>     X|ModFrete¨",
    u"<X03>     X03|XNome¨|IE¨|XEnder¨|XMun¨|UF¨",
    u"<X03>     X04|CNPJ¨",
    u"<X03>     X05|CPF¨",
    u"<X11>     X11|VServ¨|VBCRet¨|PICMSRet¨|VICMSRet¨|CFOP¨|CMunFG¨",
    u"<X18>     X18|Placa¨|UF¨|RNTC¨",
    u"<X22>     X22|Placa¨|UF¨|RNTC¨|Vagao¨|Balsa¨",
    u"<X26>     X26|QVol¨|Esp¨|Marca¨|NVol¨|PesoL¨|PesoB¨",
    u"<X26>     X33|NLacre¨",
    u"<Y01>     Y",
    u"<Y02>     Y02|NFat¨|VOrig¨|VDesc¨|VLiq¨",
    u"<Y07>     Y07|NDup¨|DVenc¨|VDup¨",
    u"<YA>      YA|TPag¨|VPag¨|Card¨|CNPJ¨|TBand¨|CAut¨",
    u"<Z01>     Z|InfAdFisco¨|InfCpl¨",
    u"<Z04>     Z04|XCampo¨|XTexto¨",
    u"<Z07>     Z07|XCampo¨|XTexto¨",
    u"<Z10>     Z10|NProc¨|IndProc¨",
    u"<ZA>      ZA|UFSaidaPais¨|XLocExporta¨|XLocDespacho¨",
    u"<ZB>      ZB|XNEmp¨|XPed¨|XCont¨",
    u"<ZC>      ZB|Safra¨|Ref¨|QTotMes¨|QTotAnt¨|QTotGer¨|VFor¨|VTotDed¨|VLiqFor¨",
    u"<ZC04>    ZC04|Dia¨|Qtde¨",
    u"<ZC10>    ZC10|XDed¨|VDed¨",
};

const char16_t* const kLayout200[] = {
    u"<B01>     NOTA FISCAL|1",
    u"<B01>     A|2.00|^id^",
    u"<B01>     "
    u"B|cUF¨|cNF¨|NatOp¨|indPag¨|mod¨|serie¨|nNF¨|dEmi¨|dSaiEnt¨|hSaiEnt¨|tpNF¨|cMunFG¨|TpImp¨|TpEmis¨|CDV¨|"
    u"TpAmb¨|FinNFe¨|ProcEmi¨|VerProc¨|dhCont¨|xJust¨",
    u"<B12a>    B13|refNFe¨",
    u"<B14>     B14|cUF¨|AAMM¨|CNPJ¨|Mod¨|serie¨|nNF¨",
    u"<B20a>    B20a|cUF¨|AAMM¨|IE¨|Mod¨|serie¨|nNF¨",
    u"<B20d>    B20d|CNPJ¨",
    u"<B20e>    B20e|CPF¨",
    u"<B20i>    B20i|refCTe¨",
    u"<B20j>    B20j|mod¨|nECF¨|nCOO¨",
    u"<C01>     C|XNome¨|XFant¨|IE¨|IEST¨|IM¨|CNAE¨|CRT¨",
    u"<C01>     C02|CNPJ¨",
    u"<C01>     C02a|CPF¨",
    u"<C05>     C05|XLgr¨|Nro¨|xCpl¨|xBairro¨|CMun¨|XMun¨|UF¨|CEP¨|CPais¨|XPais¨|Fone¨",
    u"<D01>     D|CNPJ¨|XOrgao¨|Matr¨|XAgente¨|Fone¨|UF¨|NDAR¨|DEmi¨|VDAR¨|RepEmi¨|DPag¨",
    u"<E01>     E|XNome¨|IE¨|ISUF¨|EMAIL¨",
    u"<E01>     E02|CNPJ¨",
    u"<E01>     E03|CPF¨",
    u"<E05>     E05|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨|CEP¨|CPais¨|XPais¨|Fone¨",
    u"<F01>     F|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨",
    u"<F01>     F02|CNPJ¨",
    u"<F01>     F02a|CPF¨",
    u"<G01>     G|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨",
    u"<G01>     G02|CNPJ¨",
    u"<G01>     G02a|CPF¨",
    u"<H01>     H|NItem¨|InfAdProd¨",
    u"<I01>     "
    u"I|CProd¨|CEAN¨|XProd¨|NCM¨|EXTIPI¨|CFOP¨|UCom¨|QCom¨|VUnCom¨|VProd¨|CEANTrib¨|UTrib¨|QTrib¨|VUnTrib¨|"
    u"VFrete¨|VSeg¨|VDesc¨|VOutro¨|indTot¨|xPed¨|nItemPed¨|nFCI¨",
    u"<I18>     I18|NDI¨|DDI¨|XLocDesemb¨|UFDesemb¨|DDesemb¨|CExportador¨",
    u"<I25>     I25|NAdicao¨|NSeqAdic¨|CFabricante¨|VDescDI¨",
    u"<J01>     "
    u"J|tpOp¨|chassi¨|cCor¨|xCor¨|pot¨|Cilin¨|pesoL¨|pesoB¨|NSerie¨|TpComb¨|NMotor¨|CMT¨|Dist¨|AnoMod¨|"
    u"AnoFab¨|TpPint¨|TpVeic¨|EspVeic¨|VIN¨|CondVeic¨|CMod¨|cCorDENATRAN¨|lota¨|tpRest¨",
    u"<K01>     K|NLote¨|QLote¨|DFab¨|DVal¨|VPMC¨",
    u"<L00>     L|TpArma¨|NSerie¨|NCano¨|Descr¨",
    u"<L01>     L01|CProdANP¨|CODIF¨|QTemp¨|UFCons¨",
    u"<L105>    L105|QBCProd¨|VAliqProd¨|VCIDE¨",
    u"<L109>    L109|VBCICMS¨|VICMS¨|VBCICMSST¨|VICMSST¨",
    u"<L114>    L114|VBCICMSSTDest¨|VICMSSTDest¨",
    u"<L117>    L117|VBCICMSSTCons¨|VICMSSTCons¨|UFCons¨",
    u"<M01>     M|VTotTrib¨",
    u"<N01>     N",
    u"<N02>     N02|Orig¨|CST¨|ModBC¨|VBC¨|PICMS¨|VICMS¨",
    u"<N03>     N03|Orig¨|CST¨|ModBC¨|VBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨",
    u"<N04>     N04|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨",
    u"<N05>     N05|Orig¨|CST¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨",
    u"<N06>     N06|Orig¨|CST¨",
    u"<N07>     N07|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨",
    u"<N08>     N08|Orig¨|CST¨|VBCSTRet¨|VICMSSTRet¨",
    u"<N09>     "
    u"N09|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨",
    u"<N10>     "
    u"N10|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨",
    u"<N10a>    "
    u"N10a|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨|"
    u"pBCOp¨|UFST¨",
    u"<N10b>    N10b|Orig¨|CST¨|vBCSTRet¨|vICMSSTRet¨|vBCSTDest¨|vICMSSTDest¨",
    u"<N10c>    N10c|Orig¨|CSOSN¨|pCredSN¨|vCredICMSSN¨",
    u"<N10d>    N10d|Orig¨|CSOSN¨",
    u"<N10e>    N10e|Orig¨|CSOSN¨|modBCST¨|pMVAST¨|pRedBCST¨|vBCST¨|pICMSST¨|vICMSST¨|pCredSN¨|vCredICMSSN¨",
    u"<N10f>    N10f|Orig¨|CSOSN¨|modBCST¨|pMVAST¨|pRedBCST¨|vBCST¨|pICMSST¨|vICMSST¨",
    u"<N10g>    N10g|Orig¨|CSOSN¨|modBCST¨|vBCSTRet¨|vICMSSTRet¨",
    u"<N10h>    "
    u"N10h|Orig¨|CSOSN¨|modBC¨|vBC¨|pRedBC¨|pICMS¨|vICMS¨|modBCST¨|pMVAST¨|pRedBCST¨|vBCST¨|pICMSST¨|"
    u"vICMSST¨|pCredSN¨|vCredICMSSN¨",
    u"<O01>     O|ClEnq¨|CNPJProd¨|CSelo¨|QSelo¨|CEnq¨",
    u"<O07>     O07|CST¨|VIPI¨",
    u"<O07>     O10|VBC¨|PIPI¨",
    u"<O07>     O11|QUnid¨|VUnid¨",
    u"<O08>     O08|CST¨",
    u"<P01>     P|VBC¨|VDespAdu¨|VII¨|VIOF¨",
    u"<Q01>     Q",
    u"<Q02>     Q02|CST¨|VBC¨|PPIS¨|VPIS¨",
    u"<Q03>     Q03|CST¨|QBCProd¨|VAliqProd¨|VPIS¨",
    u"<Q04>     Q04|CST¨",
    u"<Q05>     Q05|CST¨|VPIS¨",
    u"<Q05>     Q07|VBC¨|PPIS¨",
    u"<Q05>     Q10|QBCProd¨|VAliqProd¨",
    u"<R01>     R|VPIS¨",
    u"<R01>     R02|VBC¨|PPIS¨",
    u"<R01>     R04|QBCProd¨|VAliqProd¨",
    u"<S01>     S",
    u"<S02>     S02|CST¨|VBC¨|PCOFINS¨|VCOFINS¨",
    u"<S03>     S03|CST¨|QBCProd¨|VAliqProd¨|VCOFINS¨",
    u"<S04>     S04|CST¨",
    u"<S05>     S05|CST¨|VCOFINS¨",
    u"<S05>     S07|VBC¨|PCOFINS¨",
    u"<S05>     S09|QBCProd¨|VAliqProd¨",
    u"<T01>     T|VCOFINS¨",
    u"<T01>     T02|VBC¨|PCOFINS¨",
    u"<T01>     T04|QBCProd¨|VAliqProd¨",
    u"<U01>     U|VBC¨|VAliq¨|VISSQN¨|CMunFG¨|CListServ¨|CSitTrib¨",
    u"<W01>     W",
    u"<W02>     "
    u"W02|VBC¨|VICMS¨|VBCST¨|VST¨|VProd¨|VFrete¨|VSeg¨|VDesc¨|VII¨|VIPI¨|VPIS¨|VCOFINS¨|VOutro¨|VNF¨|"
    u"VTotTrib¨",
    u"<W17>     W17|VServ¨|VBC¨|VISS¨|VPIS¨|VCOFINS¨",
    u"<W23>     W23|VRetPIS¨|VRetCOFINS¨|VRetCSLL¨|VBCIRRF¨|VIRRF¨|VBCRetPrev¨|VRetPrev¨",
    u"<X01>     X|ModFrete¨",
    u"<X03>     X03|XNome¨|IE¨|XEnder¨|UF¨|XMun¨",
    u"<X03>     X04|CNPJ¨",
    u"<X03>     X05|CPF¨",
    u"<X11>     X11|VServ¨|VBCRet¨|PICMSRet¨|VICMSRet¨|CFOP¨|CMunFG¨",
    u"<X18>     X18|Placa¨|UF¨|RNTC¨",
    u"<X22>     X22|Placa¨|UF¨|RNTC¨",
    u"<X26>     X26|QVol¨|Esp¨|Marca¨|NVol¨|PesoL¨|PesoB¨",
    u"<X33>     X33|NLacre¨",
    u"<Y01>     Y",
    u"<Y02>     Y02|NFat¨|VOrig¨|VDesc¨|VLiq¨",
    u"<Y07>     Y07|NDup¨|DVenc¨|VDup¨",
    u"<Z01>     Z|InfAdFisco¨|InfCpl¨",
    u"<Z04>     Z04|XCampo¨|XTexto¨",
    u"<Z07>     Z07|XCampo¨|XTexto¨",
    u"<Z10>     Z10|NProc¨|IndProc¨",
    u"<ZA01>    ZA|UFEmbarq¨|XLocEmbarq¨",
    u"<ZB01>    ZB|XNEmp¨|XPed¨|XCont¨",
};

const char16_t* const kLayout110[] = {
    u"<B01>     NOTA FISCAL|1",
    u"<B01>     A|1.10|^id^",
    u"<B01>     "
    u"B|cUF¨|cNF¨|NatOp¨|indPag¨|mod¨|serie¨|nNF¨|dEmi¨|dSaiEnt¨|tpNF¨|cMunFG¨|TpImp¨|TpEmis¨|CDV¨|TpAmb¨|"
    u"FinNFe¨|ProcEmi¨|VerProc¨",
    u"<B12a>    B13|refNFe¨",
    u"<B14>     B14|cUF¨|AAMM¨|CNPJ¨|Mod¨|serie¨|nNF¨",
    u"<C01>     C|XNome¨|XFant¨|IE¨|IEST¨|IM¨|CNAE¨",
    u"<C01>     C02|CNPJ¨",
    u"<C01>     C02a|CPF¨",
    u"<C05>     C05|XLgr¨|Nro¨|xCpl¨|xBairro¨|CMun¨|XMun¨|UF¨|CEP¨|CPais¨|XPais¨|Fone¨",
    u"<D01>     D|CNPJ¨|XOrgao¨|Matr¨|XAgente¨|Fone¨|UF¨|NDAR¨|DEmi¨|VDAR¨|RepEmi¨|DPag¨",
    u"<E01>     E|XNome¨|IE¨|ISUF¨",
    u"<E01>     E02|CNPJ¨",
    u"<E01>     E03|CPF¨",
    u"<E05>     E05|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨|CEP¨|CPais¨|XPais¨|Fone¨",
    u"<F01>     F|CNPJ¨|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨",
    u"<G01>     G|CNPJ¨|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨",
    u"<H01>     H|NItem¨|InfAdProd¨",
    u"<I01>     "
    u"I|CProd¨|CEAN¨|XProd¨|NCM¨|EXTIPI¨|Genero¨|CFOP¨|UCom¨|QCom¨|VUnCom¨|VProd¨|CEANTrib¨|UTrib¨|QTrib¨|"
    u"VUnTrib¨|VFrete¨|VSeg¨|VDesc¨",
    u"<I18>     I18|NDI¨|DDI¨|XLocDesemb¨|UFDesemb¨|DDesemb¨|CExportador¨",
    u"<I25>     I25|NAdicao¨|NSeqAdic¨|CFabricante¨|VDescDI¨",
    u"<J01>     "
    u"J|TpOp¨|Chassi¨|CCor¨|XCor¨|Pot¨|CM3¨|PesoL¨|PesoB¨|NSerie¨|TpComb¨|NMotor¨|CMKG¨|Dist¨|RENAVAM¨|"
    u"AnoMod¨|AnoFab¨|TpPint¨|TpVeic¨|EspVeic¨|VIN¨|CondVeic¨|CMod¨",
    u"<K01>     K|NLote¨|QLote¨|DFab¨|DVal¨|VPMC¨",
    u"<L00>     L|TpArma¨|NSerie¨|NCano¨|Descr¨",
    u"<L01>     L01|CProdANP¨|CODIF¨|QTemp¨",
    u"<L105>    L105|QBCProd¨|VAliqProd¨|VCIDE¨",
    u"<L109>    L109|VBCICMS¨|VICMS¨|VBCICMSST¨|VICMSST¨",
    u"<L114>    L114|VBCICMSSTDest¨|VICMSSTDest¨",
    u"<L117>    L117|VBCICMSSTCons¨|VICMSSTCons¨|UFCons¨",
    u"<M01>     M|VTotTrib¨",
    u"<N01>     N",
    u"<N02>     N02|Orig¨|CST¨|ModBC¨|VBC¨|PICMS¨|VICMS¨",
    u"<N03>     N03|Orig¨|CST¨|ModBC¨|VBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨",
    u"<N04>     N04|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨",
    u"<N05>     N05|Orig¨|CST¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨",
    u"<N06>     N06|Orig¨|CST¨",
    u"<N07>     N07|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨",
    u"<N08>     N08|Orig¨|CST¨|VBCST¨|VICMSST¨",
    u"<N09>     "
    u"N09|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨",
    u"<N10>     "
    u"N10|Orig¨|CST¨|ModBC¨|VBC¨|PRedBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨",
    u"<O01>     O|ClEnq¨|CNPJProd¨|CSelo¨|QSelo¨|CEnq¨",
    u"<O07>     O07|CST¨|VIPI¨",
    u"<O07>     O10|VBC¨|PIPI¨",
    u"<O07>     O11|QUnid¨|VUnid¨",
    u"<O08>     O08|CST¨",
    u"<P01>     P|VBC¨|VDespAdu¨|VII¨|VIOF¨",
    u"<Q01>     Q",
    u"<Q02>     Q02|CST¨|VBC¨|PPIS¨|VPIS¨",
    u"<Q03>     Q03|CST¨|QBCProd¨|VAliqProd¨|VPIS¨",
    u"<Q04>     Q04|CST¨",
    u"<Q05>     Q05|CST¨|VPIS¨",
    u"<Q05>     Q07|VBC¨|PPIS¨",
    u"<Q05>     Q10|QBCProd¨|VAliqProd¨",
    u"<R01>     R|VPIS¨",
    u"<R01>     R02|VBC¨|PPIS¨",
    u"<R01>     R04|QBCProd¨|VAliqProd¨",
    u"<S01>     S",
    u"<S02>     S02|CST¨|VBC¨|PCOFINS¨|VCOFINS¨",
    u"<S03>     S03|CST¨|QBCProd¨|VAliqProd¨|VCOFINS¨",
    u"<S04>     S04|CST¨",
    u"<S05>     S05|CST¨|VCOFINS¨",
    u"<S05>     S07|VBC¨|PCOFINS¨",
    u"<S05>     S09|QBCProd¨|VAliqProd¨",
    u"<T01>     T|VCOFINS¨",
    u"<T01>     T02|VBC¨|PCOFINS¨",
    u"<T01>     T04|QBCProd¨|VAliqProd¨",
    u"<U01>     U|VBC¨|VAliq¨|VISSQN¨|CMunFG¨|CListServ¨",
    u"<W01>     W",
    u"<W02>     "
    u"W02|VBC¨|VICMS¨|VBCST¨|VST¨|VProd¨|VFrete¨|VSeg¨|VDesc¨|VII¨|VIPI¨|VPIS¨|VCOFINS¨|VOutro¨|VNF¨|"
    u"VTotTrib¨",
    u"<W17>     W17|VServ¨|VBC¨|VISS¨|VPIS¨|VCOFINS¨",
    u"<W23>     W23|VRetPIS¨|VRetCOFINS¨|VRetCSLL¨|VBCIRRF¨|VIRRF¨|VBCRetPrev¨|VRetPrev¨",
    u"<X01>     X|ModFrete¨",
    u"<X03>     X03|XNome¨|IE¨|XEnder¨|UF¨|XMun¨",
    u"<X03>     X04|CNPJ¨",
    u"<X03>     X05|CPF¨",
    u"<X11>     X11|VServ¨|VBCRet¨|PICMSRet¨|VICMSRet¨|CFOP¨|CMunFG¨",
    u"<X18>     X18|Placa¨|UF¨|RNTC¨",
    u"<X22>     X22|Placa¨|UF¨|RNTC¨",
    u"<X26>     X26|QVol¨|Esp¨|Marca¨|NVol¨|PesoL¨|PesoB¨",
    u"<X33>     X33|NLacre¨",
    u"<Y01>     Y",
    u"<Y02>     Y02|NFat¨|VOrig¨|VDesc¨|VLiq¨",
    u"<Y07>     Y07|NDup¨|DVenc¨|VDup¨",
    u"<Z01>     Z|InfAdFisco¨|InfCpl¨",
    u"<Z04>     Z04|XCampo¨|XTexto¨",
    u"<Z10>     Z10|NProc¨|IndProc¨",
    u"<ZA01>    ZA|UFEmbarq¨|XLocEmbarq¨",
    u"<ZB01>    ZB|XNEmp¨|XPed¨|XCont¨",
};

template <std::size_t N> QString MontarLayoutTXT(const char16_t* const (&linhas)[N]) {
    QString r;
    for (const char16_t* l : linhas)
        r += QString::fromUtf16(l).toUpper() + QStringLiteral("\n\r");
    return r;
}

} // namespace

QString ObterLayoutTXT(const QString& versao) {
    if (versao == QLatin1String("1.10")) return MontarLayoutTXT(kLayout110);
    if (versao == QLatin1String("2.00")) return MontarLayoutTXT(kLayout200);
    if (versao == QLatin1String("3.10")) return MontarLayoutTXT(kLayout310);
    if (versao == QLatin1String("4.00")) return MontarLayoutTXT(kLayout400);
    return {};
}

} // namespace qelt::fiscal::nfe

// The four TXT layouts of the note, one line per record: "<group>", the record name and
// its fields ("|" tag "¨") or fixed values. Each record line is stated once, with the layout
// versions that carry it; a version's layout is its rows in table order. The fuel record LA
// hangs on L01, the group the XML writer opens for fuel, so a fuel item yields it.
// A record whose fields are its group's rows names the group's table: a row added to the
// table is in the record of the versions the row belongs to. Its exceptions stay beside it:
// the rows it leaves out, and the fields it carries after them (a field of another group, or
// rows the TXT places last). Records whose fields would need more exceptions than they have
// fields state them: the CNPJ and CPF choices, the by-rate and by-quantity records of a tax,
// and the older layouts' own orders and names.
#include "fiscal/nfe/xml/LayoutTXT.h"

#include "fiscal/nfe/campos/CamposICMS.h"
#include "fiscal/nfe/campos/CamposNFe.h"

namespace qelt::fiscal::nfe {

namespace {

// The layouts 1.10, 2.00, 3.10 and 4.00, in the rows' notation (a record of versions apart
// stands once for each).
constexpr TVersoesNFe kTodas{};
constexpr TVersoesNFe k110 = Antes(2.00);
constexpr TVersoesNFe k200{2.00, 3.10};
constexpr TVersoesNFe k310{3.10, 4.00};
constexpr TVersoesNFe k400 = Desde(4.00);
constexpr TVersoesNFe kAte200 = Antes(3.10);
constexpr TVersoesNFe kAte310 = Antes(4.00);
constexpr TVersoesNFe kDesde200 = Desde(2.00);
constexpr TVersoesNFe kDesde310 = Desde(3.10);
constexpr TVersoesNFe kDe200A310{2.00, 4.00};

using TCamposGrupoTXT = QString (*)(double versao, QStringView sem);

template <auto Tabela> QString Grupo(double versao, QStringView sem) {
    return CamposTXT(Tabela(), versao, sem);
}

// The rows of the ICMS form of that situation, in the form's order.
template <auto Situacao> const TTabelaNFe<TICMS>& ICMS() {
    static const TTabelaNFe<TICMS> t = [] {
        const TFormaICMS* f = nullptr;
        if constexpr (std::is_same_v<decltype(Situacao), TpcnCSTIcms>)
            f = FormaICMS(Situacao);
        else
            f = FormaICMSSN(Situacao);
        TTabelaNFe<TICMS> r;
        for (const TCampoICMS& c : f->campos)
            r.push_back(c.campo);
        return r;
    }();
    return t;
}

struct TRegistroTXT {
    const char16_t* grupo;    // the XML group that yields the record
    const char16_t* registro; // the record's name
    // "|" and each field, as the line carries them: after the group's rows when `tabela` is set
    const char16_t* campos;
    TVersoesNFe versoes;
    TCamposGrupoTXT tabela = nullptr; // the group whose rows of the version are the fields
    const char16_t* sem = u"";        // the rows of the group the record leaves out
};

const TRegistroTXT kRegistrosTXT[] = {
    {u"<B>", u"NOTA FISCAL", u"|1", kDesde310},
    {u"<B01>", u"NOTA FISCAL", u"|1", kAte200},
    {u"<B01>", u"A", u"|^versao^|^id^", kTodas},
    {u"<B01>", u"B", u"", k400, Grupo<CamposIde>, u"indIntermed"},
    {u"<B01>", u"B", u"", kDe200A310, Grupo<CamposIde>},
    {u"<BA>", u"BA02", u"|refNFe¨", kDesde310},
    {u"<BA03>", u"BA03", u"", kDesde310, Grupo<CamposRefNF>},
    {u"<BA10>", u"BA10", u"|refCTe¨", kDesde310, Grupo<CamposRefNFP>, u"CNPJ"},
    {u"<BA13>", u"BA13", u"|CNPJ¨", kDesde310},
    {u"<BA14>", u"BA14", u"|CPF¨", kDesde310},
    {u"<BA20>", u"BA20", u"", kDesde310, Grupo<CamposRefECF>},
    {u"<B01>", u"B", u"", k110, Grupo<CamposIde>, u"hSaiEnt dhCont xJust"},
    {u"<B12a>", u"B13", u"|refNFe¨", kAte200},
    {u"<B14>", u"B14", u"", kAte200, Grupo<CamposRefNF>},
    {u"<B20a>", u"B20a", u"", k200, Grupo<CamposRefNFP>, u"CNPJ"},
    {u"<B20d>", u"B20d", u"|CNPJ¨", k200},
    {u"<B20e>", u"B20e", u"|CPF¨", k200},
    {u"<B20i>", u"B20i", u"|refCTe¨", k200},
    {u"<B20j>", u"B20j", u"", k200, Grupo<CamposRefECF>},
    {u"<C01>", u"C", u"", kTodas, Grupo<CamposEmit>, u"CNPJ"},
    {u"<C01>", u"C02", u"|CNPJ¨", kTodas},
    {u"<C01>", u"C02a", u"|CPF¨", kTodas},
    {u"<C05>", u"C05", u"", kTodas, Grupo<CamposEnderEmit>},
    {u"<D01>", u"D", u"", kTodas, Grupo<CamposAvulsa>},
    {u"<E01>", u"E", u"", kDesde310, Grupo<CamposDest>, u"idEstrangeiro CNPJ"},
    {u"<E01>", u"E", u"", k200, Grupo<CamposDest>, u"CNPJ IM"},
    {u"<E01>", u"E", u"", k110, Grupo<CamposDest>, u"CNPJ IM email"},
    {u"<E01>", u"E02", u"|CNPJ¨", kTodas},
    {u"<E01>", u"E03", u"|CPF¨", kTodas},
    {u"<E01>", u"E03a", u"|idEstrangeiro¨", kDesde310},
    {u"<E05>", u"E05", u"", kTodas, Grupo<CamposEnderDest>},
    {u"<F01>", u"F", u"", k400, Grupo<CamposRetirada>, u"CNPJ xNome"},
    {u"<F01>", u"F", u"|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨", kDe200A310},
    {u"<F01>", u"F02", u"|CNPJ¨", kDesde200},
    {u"<F01>", u"F02a", u"|CPF¨", kDesde200},
    {u"<F01>", u"F02b", u"|XNome¨", k400},
    {u"<G01>", u"G", u"", k400, Grupo<CamposEntrega>, u"CNPJ xNome"},
    {u"<G01>", u"G", u"|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨", kDe200A310},
    {u"<G01>", u"G02", u"|CNPJ¨", kDesde200},
    {u"<G01>", u"G02a", u"|CPF¨", kDesde200},
    {u"<G01>", u"G02b", u"|XNome¨", k400},
    {u"<G01>", u"GA02", u"|CNPJ¨", kDesde310},
    {u"<G01>", u"GA03", u"|CPF¨", kDesde310},
    {u"<F01>", u"F", u"|CNPJ¨|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨", k110},
    {u"<G01>", u"G", u"|CNPJ¨|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨", k110},
    {u"<H01>", u"H", u"|NItem¨|InfAdProd¨", kTodas},
    {u"<I01>", u"I", u"|indEscala¨|CNPJFab¨|cBenef¨", k400, Grupo<CamposProd>,
     u"cBarra CEST indEscala CNPJFab cBenef cBarraTrib nRECOPI"},
    {u"<I01>", u"I", u"", kDe200A310, Grupo<CamposProd>, u"cBarra CEST cBarraTrib nRECOPI"},
    {u"<I05A>", u"I05a", u"", kDesde310, Grupo<CamposNVE>},
    {u"<I05c>", u"I05c", u"|CEST¨", kDesde310},
    {u"<I18>", u"I18", u"", kDesde310, Grupo<CamposDI>},
    {u"<I25>", u"I25", u"", kDesde310, Grupo<CamposAdi>},
    {u"<I50>", u"I50", u"", kDesde310, Grupo<CamposDetExport>},
    {u"<I52>", u"I52", u"", kDesde310, Grupo<CamposExportInd>},
    {u"<I80>", u"I80", u"", k400, Grupo<CamposRastro>},
    {u"<J01>", u"JA", u"", kDesde310, Grupo<CamposVeicProd>},
    {u"<I01>", u"I",
     u"|CProd¨|CEAN¨|XProd¨|NCM¨|EXTIPI¨|Genero¨|CFOP¨|UCom¨|QCom¨|VUnCom¨|VProd¨|CEANTrib¨|UTrib¨|QTrib¨|"
     u"VUnTrib¨|VFrete¨|VSeg¨|VDesc¨",
     k110},
    {u"<I18>", u"I18", u"", kAte200, Grupo<CamposDI>},
    {u"<I25>", u"I25", u"", kAte200, Grupo<CamposAdi>, u"nDraw"},
    {u"<J01>", u"J", u"", k200, Grupo<CamposVeicProd>},
    {u"<J01>", u"J",
     u"|TpOp¨|Chassi¨|CCor¨|XCor¨|Pot¨|CM3¨|PesoL¨|PesoB¨|NSerie¨|TpComb¨|NMotor¨|CMKG¨|Dist¨|RENAVAM¨|"
     u"AnoMod¨|AnoFab¨|TpPint¨|TpVeic¨|EspVeic¨|VIN¨|CondVeic¨|CMod¨",
     k110},
    {u"<K01>", u"K", u"", kTodas, Grupo<CamposMed>},
    {u"<L01>", u"L", u"", kDesde310, Grupo<CamposArma>},
    {u"<L01>", u"LA", u"", k400, Grupo<CamposComb>, u"pBio"},
    {u"<L01>", u"LA", u"|CProdANP¨|PpMixGN¨|CODIF¨|QTemp¨|UFCons¨", k310},
    {u"<LA07>", u"LA07", u"", kDesde310, Grupo<CamposCIDE>},
    {u"<LA11>", u"LA11", u"", k400, Grupo<CamposEncerrante>},
    {u"<LB>", u"LB", u"|nRECOPI¨", kDesde310},
    {u"<L00>", u"L", u"", kAte200, Grupo<CamposArma>},
    {u"<L01>", u"L01", u"", k200, Grupo<CamposComb>, u"pMixGN pBio"},
    {u"<L01>", u"L01", u"|CProdANP¨|CODIF¨|QTemp¨", k110},
    {u"<L105>", u"L105", u"", kAte200, Grupo<CamposCIDE>},
    {u"<L109>", u"L109", u"", kAte200, Grupo<CamposICMSComb>},
    {u"<L114>", u"L114", u"", kAte200, Grupo<CamposICMSInter>},
    {u"<L117>", u"L117", u"", kAte200, Grupo<CamposICMSCons>},
    {u"<M01>", u"M", u"", kTodas, Grupo<CamposImpostoDet>},
    {u"<N01>", u"N", u"|", k400},
    {u"<N01>", u"N", u"", kAte310},
    {u"<N02>", u"N02", u"", kTodas, Grupo<ICMS<cst00>>},
    {u"<N03>", u"N03", u"", kTodas, Grupo<ICMS<cst10>>, u"vICMSSTDeson motDesICMSST"},
    {u"<N04>", u"N04", u"", kTodas, Grupo<ICMS<cst20>>, u"indDeduzDeson"},
    {u"<N05>", u"N05", u"", kTodas, Grupo<ICMS<cst30>>, u"indDeduzDeson"},
    {u"<N06>", u"N06", u"", kDesde310, Grupo<ICMS<cst40>>, u"indDeduzDeson"},
    {u"<N07>", u"N07", u"", k400, Grupo<ICMS<cst51>>, u"cBenefRBC pFCPDif vFCPDif vFCPEfet"},
    {u"<N08>", u"N08", u"", k400, Grupo<ICMS<cst60>>},
    {u"<N09>", u"N09", u"", k400, Grupo<ICMS<cst70>>, u"indDeduzDeson vICMSSTDeson motDesICMSST"},
    {u"<N10>", u"N10", u"", k400, Grupo<ICMS<cst90>>, u"indDeduzDeson vICMSSTDeson motDesICMSST"},
    {u"<N07>", u"N07", u"", k310, Grupo<ICMS<cst51>>, u"cBenefRBC"},
    {u"<N06>", u"N06", u"|Orig¨|CST¨", kAte200},
    {u"<N07>", u"N07", u"", kAte200, Grupo<ICMS<cst51>>, u"cBenefRBC vICMSOp pDif vICMSDif"},
    {u"<N08>", u"N08", u"", kAte310, Grupo<ICMS<cst60>>},
    {u"<N09>", u"N09", u"", kAte310, Grupo<ICMS<cst70>>, u"indDeduzDeson vICMSSTDeson motDesICMSST"},
    {u"<N10>", u"N10", u"", k110, Grupo<ICMS<cst90>>},
    {u"<N10>", u"N10", u"", k310, Grupo<ICMS<cst90>>},
    {u"<N10a>", u"N10a", u"", kDesde310, Grupo<ICMS<cstPart10>>, u"vBCFCPST pFCPST vFCPST"},
    {u"<N10b>", u"N10b", u"", k400, Grupo<ICMS<cstRep41>>},
    {u"<N10>", u"N10",
     u"|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨",
     k200},
    {u"<N10a>", u"N10a",
     u"|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨|"
     u"pBCOp¨|UFST¨",
     k200},
    {u"<N10b>", u"N10b", u"|Orig¨|CST¨|vBCSTRet¨|vICMSSTRet¨|vBCSTDest¨|vICMSSTDest¨", kDe200A310},
    {u"<N10c>", u"N10c", u"", kDesde200, Grupo<ICMS<csosn101>>},
    {u"<N10d>", u"N10d", u"", kDesde200, Grupo<ICMS<csosn102>>},
    {u"<N10e>", u"N10e", u"", kDesde200, Grupo<ICMS<csosn201>>},
    {u"<N10f>", u"N10f", u"", kDesde200, Grupo<ICMS<csosn202>>},
    {u"<N10g>", u"N10g", u"", kDesde310, Grupo<ICMS<csosn500>>},
    {u"<N10h>", u"N10h", u"", k400, Grupo<ICMS<csosn900>>},
    {u"<NA>", u"NA", u"", k400, Grupo<CamposICMSUFDest>},
    {u"<O01>", u"O", u"|CNPJProd¨|CSelo¨|QSelo¨|CEnq¨", k400},
    {u"<N10g>", u"N10g", u"|Orig¨|CSOSN¨|modBCST¨|vBCSTRet¨|vICMSSTRet¨", k200},
    {u"<N10h>", u"N10h", u"", kDe200A310, Grupo<ICMS<csosn900>>},
    {u"<NA>", u"NA", u"", k310, Grupo<CamposICMSUFDest>},
    {u"<O01>", u"O", u"|ClEnq¨|CNPJProd¨|CSelo¨|QSelo¨|CEnq¨", kAte310},
    {u"<O07>", u"O07", u"|CST¨|VIPI¨", kTodas},
    {u"<O07>", u"O10", u"|VBC¨|PIPI¨|VIPI¨", kDesde310},
    {u"<O07>", u"O11", u"|QUnid¨|VUnid¨|VIPI¨", kDesde310},
    {u"<O07>", u"O10", u"|VBC¨|PIPI¨", kAte200},
    {u"<O07>", u"O11", u"|QUnid¨|VUnid¨", kAte200},
    {u"<O08>", u"O08", u"|CST¨", kTodas},
    {u"<P01>", u"P", u"", kTodas, Grupo<CamposII>},
    {u"<Q01>", u"Q", u"", kTodas},
    {u"<Q02>", u"Q02", u"", kTodas, Grupo<CamposPIS>, u"qBCProd vAliqProd"},
    {u"<Q03>", u"Q03", u"", kTodas, Grupo<CamposPIS>, u"vBC pPIS"},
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
    {u"<S02>", u"S02", u"", kTodas, Grupo<CamposCOFINS>, u"qBCProd vAliqProd"},
    {u"<S03>", u"S03", u"", kTodas, Grupo<CamposCOFINS>, u"vBC pCOFINS"},
    {u"<S04>", u"S04", u"|CST¨", kTodas},
    {u"<S05>", u"S05", u"|CST¨|VCOFINS¨", kTodas},
    {u"<S05>", u"S07", u"|VBC¨|PCOFINS¨", kTodas},
    {u"<S05>", u"S09", u"|QBCProd¨|VAliqProd¨", kTodas},
    {u"<T01>", u"T", u"|VCOFINS¨", kTodas},
    {u"<T01>", u"T02", u"|VBC¨|PCOFINS¨", kTodas},
    {u"<T01>", u"T04", u"|QBCProd¨|VAliqProd¨", kTodas},
    {u"<U01>", u"U", u"", kTodas, Grupo<CamposISSQN>},
    {u"<U50>", u"UA", u"|PDevol¨", k400},
    {u"<U60>", u"UA3", u"|vIPIDevol¨", k400},
    {u"<UA>", u"UA", u"|ImpostoDevol¨|PDevol¨|IPI¨|VIPIDevol¨", k310},
    {u"<W01>", u"W", u"", kTodas},
    {u"<W02>", u"W02", u"", k400, Grupo<CamposICMSTot>,
     u"vFCPUFDest vICMSUFDest vICMSUFRemet qBCMono vICMSMono qBCMonoReten vICMSMonoReten qBCMonoRet "
     u"vICMSMonoRet"},
    {u"<W02>", u"W02", u"", k310, Grupo<CamposICMSTot>, u"vFCPUFDest vICMSUFDest vICMSUFRemet"},
    {u"<W04c>", u"W04c", u"|vFCPUFDest¨", kDesde310},
    {u"<W04e>", u"W04e", u"|vICMSUFDest¨", kDesde310},
    {u"<W04g>", u"W04g", u"|vICMSUFRemet¨", kDesde310},
    {u"<W02>", u"W02", u"", kAte200, Grupo<CamposICMSTot>},
    {u"<W17>", u"W17", u"", kTodas, Grupo<CamposISSQNtot>},
    {u"<W23>", u"W23", u"", kTodas, Grupo<CamposRetTrib>},
    {u"<X01>", u"X", u"|ModFrete¨", kTodas},
    {u"<X03>", u"X03", u"", kDesde310, Grupo<CamposTransporta>, u"CNPJCPF"},
    {u"<X03>", u"X03", u"|XNome¨|IE¨|XEnder¨|UF¨|XMun¨", kAte200},
    {u"<X03>", u"X04", u"|CNPJ¨", kTodas},
    {u"<X03>", u"X05", u"|CPF¨", kTodas},
    {u"<X11>", u"X11", u"", kTodas, Grupo<CamposRetTransp>},
    {u"<X18>", u"X18", u"", kTodas, Grupo<CamposReboque>},
    {u"<X22>", u"X22", u"", kAte200, Grupo<CamposReboque>},
    {u"<X22>", u"X22", u"", k400, Grupo<CamposReboque>},
    {u"<X25a>", u"X25a", u"|Vagao¨", k400},
    {u"<X25b>", u"X25b", u"|Balsa¨", k400},
    {u"<X22>", u"X22", u"|Vagao¨|Balsa¨", k310, Grupo<CamposReboque>},
    {u"<X26>", u"X26", u"", kTodas, Grupo<CamposVol>},
    {u"<X26>", u"X33", u"", kDesde310, Grupo<CamposLacres>},
    {u"<X33>", u"X33", u"", kAte200, Grupo<CamposLacres>},
    {u"<Y01>", u"Y", u"", kTodas},
    {u"<Y02>", u"Y02", u"", kTodas, Grupo<CamposFat>},
    {u"<Y07>", u"Y07", u"", kTodas, Grupo<CamposDup>},
    {u"<YA01>", u"YA", u"", k400},
    {u"<YA01a>", u"YA01", u"|indPag¨|tPag¨|vPag¨", k400},
    {u"<YA04>", u"YA04", u"|CNPJ¨|tBand¨|cAut¨", k400},
    {u"<YA09>", u"YA09", u"", k400, Grupo<CamposPag>},
    {u"<YA>", u"YA", u"|TPag¨|VPag¨|Card¨|CNPJ¨|TBand¨|CAut¨", k310},
    {u"<Z01>", u"Z", u"", kTodas, Grupo<CamposInfAdic>},
    {u"<Z04>", u"Z04", u"", kTodas, Grupo<CamposObsCont>},
    {u"<Z07>", u"Z07", u"", kDesde200, Grupo<CamposObsFisco>},
    {u"<Z10>", u"Z10", u"", kTodas, Grupo<CamposProcRef>, u"tpAto"},
    {u"<ZA>", u"ZA", u"", kDesde310, Grupo<CamposExporta>},
    {u"<ZB>", u"ZB", u"", kDesde310, Grupo<CamposCompra>},
    {u"<ZC>", u"ZB", u"", kDesde310, Grupo<CamposCana>},
    {u"<ZC04>", u"ZC04", u"", kDesde310, Grupo<CamposForDia>},
    {u"<ZC10>", u"ZC10", u"", kDesde310, Grupo<CamposDeduc>},
    {u"<ZD01>", u"ZD01", u"", k400, Grupo<CamposInfRespTec>, u"idCSRT hashCSRT"},
    {u"<ZD07>", u"ZD07", u"|idCSRT¨|hashCSRT¨", k400},
    {u"<ZA01>", u"ZA", u"", kAte200, Grupo<CamposExporta>},
    {u"<ZB01>", u"ZB", u"", kAte200, Grupo<CamposCompra>},
};

} // namespace

QString ObterLayoutTXT(const QString& versao) {
    const struct {
        const char* texto;
        double numero;
    } versoes[] = {{"1.10", 1.10}, {"2.00", 2.00}, {"3.10", 3.10}, {"4.00", 4.00}};
    double numero = 0;
    for (const auto& v : versoes)
        if (versao == QLatin1String(v.texto)) numero = v.numero;
    QString r;
    if (numero == 0) return r;
    // "^versao^" is the version's own text; "^id^" the TXT writer fills with the key
    for (const TRegistroTXT& l : kRegistrosTXT)
        if (l.versoes.Contem(numero))
            r += (QString::fromUtf16(l.grupo).leftJustified(10) + QString::fromUtf16(l.registro) +
                  (l.tabela ? l.tabela(numero, l.sem) : QString()) + QString::fromUtf16(l.campos))
                     .toUpper()
                     .replace(QLatin1String("^VERSAO^"), versao) +
                 QStringLiteral("\n\r");
    return r;
}

} // namespace qelt::fiscal::nfe

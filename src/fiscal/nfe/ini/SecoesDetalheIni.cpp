#include "fiscal/nfe/ini/SecoesIni.h"

#include "fiscal/nfe/campos/CamposNFe.h"
#include "fiscal/nfe/ini/CamposIniNFe.h"

namespace qelt::fiscal::nfe {

TCamposIni CamposNVEIni(TNVECollectionItem& g) {
    return CamposIniNFe(CamposNVE(), g);
}

TCamposIni CamposRastroIni(TRastroCollectionItem& g) {
    TCamposIni r = CamposIniNFe(CamposRastro(), g);
    // the dates go out with their time, as the older files carry them
    CampoIniDe(r, u"dFab").texto = [&g] { return DataHoraTextoIni(g.dFab); };
    CampoIniDe(r, u"dVal").texto = [&g] { return DataHoraTextoIni(g.dVal); };
    return r;
}

TCamposIni CamposDIIni(TDICollectionItem& g) {
    TCamposIni r = CamposIniNFe(CamposDI(), g);
    CampoIniDe(r, u"nDi").Tambem(QStringLiteral("NumeroDI")).Vence();
    CampoIniDe(r, u"dDi").Tambem(QStringLiteral("DataRegistroDI"));
    CampoIniDe(r, u"xLocDesemb").Tambem(QStringLiteral("LocalDesembaraco"));
    CampoIniDe(r, u"UFDesemb").Tambem(QStringLiteral("UFDesembaraco"));
    CampoIniDe(r, u"dDesemb").Tambem(QStringLiteral("DataDesembaraco"));
    CampoIniDe(r, u"cExportador").Tambem(QStringLiteral("CodigoExportador"));
    return r;
}

TCamposIni CamposAdiIni(TAdiCollectionItem& g, const QString& numero) {
    TCamposIni r = CamposIniNFe(CamposAdi(), g);
    CampoIniDe(r, u"nAdicao") =
        InteiroEstritoIni(QStringLiteral("nAdicao"), g.nAdicao).Tambem(QStringLiteral("NumeroAdicao"));
    // an entry without its sequence takes its own number
    CampoIniDe(r, u"nSeqAdi").Padrao(numero);
    CampoIniDe(r, u"cFabricante").Tambem(QStringLiteral("CodigoFabricante"));
    CampoIniDe(r, u"vDescDI").Tambem(QStringLiteral("DescontoADI"));
    return r;
}

TCamposIni CamposDetExportIni(TdetExportCollectionItem& g) {
    TCamposIni r = JuntarCamposIni({CamposIniNFe(CamposDetExport(), g), CamposIniNFe(CamposExportInd(), g)});
    CampoIniDe(r, u"nRE").Escreve(QStringLiteral("nRe"));
    return r;
}

TCamposIni CamposVeicProdIni(TveicProd& g) {
    TCamposIni r = CamposIniNFe(CamposVeicProd(), g);
    CampoIniDe(r, u"tpOP").Padrao(QStringLiteral("0"));
    CampoIniDe(r, u"Cilin").Tambem(QStringLiteral("CM3"));
    CampoIniDe(r, u"CMT").Tambem(QStringLiteral("CMKG"));
    CampoIniDe(r, u"condVeic").Padrao(QStringLiteral("1"));
    return r;
}

TCamposIni CamposMedIni(TMedCollectionItem& g) {
    return CamposIniNFe(CamposMed(), g);
}

TCamposIni CamposArmaIni(TArmaCollectionItem& g) {
    TCamposIni r = CamposIniNFe(CamposArma(), g);
    CampoIniDe(r, u"tpArma").Padrao(QStringLiteral("0"));
    return r;
}

TCamposIni CamposCombIni(TComb& g) {
    return CamposIniNFe(CamposComb(), g);
}

TCamposIni CamposOrigCombIni(TorigCombCollectionItem& g) {
    TCamposIni r = CamposIniNFe(CamposOrigComb(), g);
    CampoIniDe(r, u"indImport").Padrao(QStringLiteral("0"));
    return r;
}

TCamposIni CamposCIDEIni(TCIDE& g) {
    return CamposIniNFe(CamposCIDE(), g);
}

TCamposIni CamposEncerranteIni(Tencerrante& g) {
    return CamposIniNFe(CamposEncerrante(), g);
}

TCamposIni CamposICMSCombIni(TICMSComb& g) {
    return CamposIniNFe(CamposICMSComb(), g);
}

TCamposIni CamposICMSInterIni(TICMSInter& g) {
    return CamposIniNFe(CamposICMSInter(), g);
}

TCamposIni CamposICMSConsIni(TICMSCons& g) {
    return CamposIniNFe(CamposICMSCons(), g);
}

TCamposIni CamposCredPresumidoIni(TCredPresumidoCollectionItem& g) {
    // the full value, as the file gave it
    return CamposIniValorCheio(CamposGCred(), g);
}

TCamposIni CamposICMSUFDestIni(TICMSUFDest& g) {
    return CamposIniNFe(CamposICMSUFDest(), g);
}

namespace {
// PIS-ST and COFINS-ST: the same keys under each tax's names.
template <class G>
TCamposIni CamposContribuicaoSTIni(const TTabelaNFe<G>& tabela, G& g, const char16_t* aliquota,
                                   const char16_t* valor, const char* valorAntigo) {
    TCamposIni r = CamposIniNFe(tabela, g);
    NomesAntigosIni(r, {{u"vBC", "ValorBase"},
                        {aliquota, "AliquotaPerc"},
                        {u"qBCProd", "Quantidade"},
                        {u"vAliqProd", "AliquotaValor"},
                        {valor, valorAntigo}});
    return r;
}
} // namespace

TCamposIni CamposPISSTIni(TPISST& g) {
    TCamposIni r = CamposContribuicaoSTIni(CamposPISST(), g, u"pPIS", u"vPIS", "ValorPISST");
    CampoIniDe(r, u"vBC").Escreve(QStringLiteral("vBc"));
    CampoIniDe(r, u"pPIS").Escreve(QStringLiteral("pPis"));
    return r;
}

TCamposIni CamposCOFINSSTIni(TCOFINSST& g) {
    return CamposContribuicaoSTIni(CamposCOFINSST(), g, u"pCOFINS", u"vCOFINS", "ValorCOFINSST");
}

TCamposIni CamposISSQNIni(TISSQN& g) {
    TCamposIni r = CamposIniNFe(CamposISSQN(), g);
    NomesAntigosIni(r, {{u"vAliq", "Aliquota"},
                        {u"vISSQN", "ValorISSQN"},
                        {u"cListServ", "CodigoServico"},
                        {u"vDeducao", "ValorDeducao"},
                        {u"vOutro", "ValorOutro"},
                        {u"vDescIncond", "ValorDescontoIncondicional"},
                        {u"vDescCond", "vDescontoCondicional"},
                        {u"vISSRet", "ValorISSRetido"}});
    // the base's older name is asked first; the city of the event must be a number
    CampoIniDe(r, u"vBC").Tambem(QStringLiteral("ValorBase")).Vence();
    CampoIniDe(r, u"cMunFG") =
        InteiroEstritoIni(QStringLiteral("cMunFG"), g.cMunFG).Tambem(QStringLiteral("MunicipioFatoGerador"));
    InteiroPadraoIni(r, u"cPais", g.cPais, "1058");
    return r;
}

TCamposIni CamposObsContItemIni(TobsItem& g) {
    return CamposIniNFe(CamposObsContItem(), g);
}

TCamposIni CamposObsFiscoItemIni(TobsItem& g) {
    return CamposIniNFe(CamposObsFiscoItem(), g);
}

// Keys the layout has no place for.
TCamposIni CamposDFeReferenciadoIni(TDFeReferenciado& g) {
    return {TextoIni(QStringLiteral("chaveAcesso"), g.chaveAcesso),
            InteiroCampoIni(QStringLiteral("nItem"), g.nItem)};
}

} // namespace qelt::fiscal::nfe

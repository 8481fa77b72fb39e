#include "fiscal/nfe/ini/SecoesIni.h"

#include "fiscal/nfe/campos/CamposNFe.h"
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
    CampoIniDe(r, u"nDi").Tambem(Ld("NumeroDI")).Vence();
    CampoIniDe(r, u"dDi").Tambem(Ld("DataRegistroDI"));
    CampoIniDe(r, u"xLocDesemb").Tambem(Ld("LocalDesembaraco"));
    CampoIniDe(r, u"UFDesemb").Tambem(Ld("UFDesembaraco"));
    CampoIniDe(r, u"dDesemb").Tambem(Ld("DataDesembaraco"));
    CampoIniDe(r, u"cExportador").Tambem(Ld("CodigoExportador"));
    return r;
}

TCamposIni CamposAdiIni(TAdiCollectionItem& g, const QString& numero) {
    TCamposIni r = CamposIniNFe(CamposAdi(), g);
    CampoIniDe(r, u"nAdicao") = InteiroEstritoIni(Ld("nAdicao"), g.nAdicao).Tambem(Ld("NumeroAdicao"));
    // an entry without its sequence takes its own number
    CampoIniDe(r, u"nSeqAdi").Padrao(numero);
    CampoIniDe(r, u"cFabricante").Tambem(Ld("CodigoFabricante"));
    CampoIniDe(r, u"vDescDI").Tambem(Ld("DescontoADI"));
    return r;
}

TCamposIni CamposDetExportIni(TdetExportCollectionItem& g) {
    TCamposIni r = CamposIniNFe(CamposDetExport(), g);
    for (TCampoIni& c : CamposIniNFe(CamposExportInd(), g))
        r.push_back(std::move(c));
    CampoIniDe(r, u"nRE").Escreve(Ld("nRe"));
    return r;
}

TCamposIni CamposVeicProdIni(TveicProd& g) {
    TCamposIni r = CamposIniNFe(CamposVeicProd(), g);
    CampoIniDe(r, u"tpOP").Padrao(Ld("0"));
    CampoIniDe(r, u"Cilin").Tambem(Ld("CM3"));
    CampoIniDe(r, u"CMT").Tambem(Ld("CMKG"));
    CampoIniDe(r, u"condVeic").Padrao(Ld("1"));
    return r;
}

TCamposIni CamposMedIni(TMedCollectionItem& g) {
    return CamposIniNFe(CamposMed(), g);
}

TCamposIni CamposArmaIni(TArmaCollectionItem& g) {
    TCamposIni r = CamposIniNFe(CamposArma(), g);
    CampoIniDe(r, u"tpArma").Padrao(Ld("0"));
    return r;
}

TCamposIni CamposCombIni(TComb& g, int& cProdANP) {
    TCamposIni r = CamposIniNFe(CamposComb(), g);
    CampoIniDe(r, u"cProdANP") = InteiroCampoIni(Ld("cProdANP"), cProdANP);
    return r;
}

TCamposIni CamposOrigCombIni(TorigCombCollectionItem& g) {
    TCamposIni r = CamposIniNFe(CamposOrigComb(), g);
    CampoIniDe(r, u"indImport").Padrao(Ld("0"));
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
    TCamposIni r = CamposIniNFe(CamposGCred(), g);
    // the full value, as the file gave it
    CampoIniDe(r, u"pCredPresumido") = DecimalCampoIni(Ld("pCredPresumido"), g.pCredPresumido, true);
    CampoIniDe(r, u"vCredPresumido") = DecimalCampoIni(Ld("vCredPresumido"), g.vCredPresumido, true);
    return r;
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
    CampoIniDe(r, u"vBC").Escreve(Ld("vBc"));
    CampoIniDe(r, u"pPIS").Escreve(Ld("pPis"));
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
    CampoIniDe(r, u"vBC") = DecimalCampoIni(Ld("ValorBase"), g.vBC).Tambem(Ld("vBC")).Escreve(Ld("vBC"));
    CampoIniDe(r, u"cMunFG") = InteiroEstritoIni(Ld("cMunFG"), g.cMunFG).Tambem(Ld("MunicipioFatoGerador"));
    CampoIniDe(r, u"cPais") = InteiroCampoIni(Ld("cPais"), g.cPais, Ld("1058"));
    return r;
}

TCamposIni CamposObsItemIni(TobsItem& g) {
    return {TxtD("xCampo", g.xCampo), TxtD("xTexto", g.xTexto)};
}

TCamposIni CamposDFeReferenciadoIni(TDFeReferenciado& g) {
    return {TxtD("chaveAcesso", g.chaveAcesso), IntD("nItem", g.nItem)};
}

} // namespace qelt::fiscal::nfe

// The INI sections of the note's totals, transport, billing, payment and closing groups,
// made from the groups' tables of fields, with the older key names the format still reads.
#include "fiscal/nfe/campos/CamposNFe.h"
#include "fiscal/nfe/ini/CamposIniNFe.h"
#include "fiscal/nfe/ini/SecoesIni.h"

#include <algorithm>

namespace qelt::fiscal::nfe {

namespace {

// Each key with the older name it is still read under.
TCamposIni ComNomesAntigos(TCamposIni r, std::initializer_list<TNomeAntigoIni> antigos) {
    NomesAntigosIni(r, antigos);
    return r;
}

// The format's order where it differs from the layout's: those keys go last, in that order.
void PorUltimoIni(TCamposIni& r, std::initializer_list<QStringView> chaves) {
    for (QStringView chave : chaves) {
        TCampoIni c = CampoIniDe(r, chave);
        std::erase_if(r, [chave](const TCampoIni& f) { return f.chave == chave; });
        r.push_back(std::move(c));
    }
}

} // namespace

TCamposIni CamposICMSTotIni(TICMSTot& g) {
    TCamposIni r = ComNomesAntigos(CamposIniNFe(CamposICMSTot(), g), {{u"vBC", "BaseICMS"},
                                                                      {u"vICMS", "ValorICMS"},
                                                                      {u"vFCP", "ValorFCP"},
                                                                      {u"vBCST", "BaseICMSSubstituicao"},
                                                                      {u"vST", "ValorICMSSubstituicao"},
                                                                      {u"vFCPST", "ValorFCPST"},
                                                                      {u"vFCPSTRet", "ValorFCPSTRet"},
                                                                      {u"vProd", "ValorProduto"},
                                                                      {u"vFrete", "ValorFrete"},
                                                                      {u"vSeg", "ValorSeguro"},
                                                                      {u"vDesc", "ValorDesconto"},
                                                                      {u"vII", "ValorII"},
                                                                      {u"vIPI", "ValorIPI"},
                                                                      {u"vIPIDevol", "ValorIPIDevol"},
                                                                      {u"vPIS", "ValorPIS"},
                                                                      {u"vCOFINS", "ValorCOFINS"},
                                                                      {u"vOutro", "ValorOutrasDespesas"},
                                                                      {u"vNF", "ValorNota"}});
    PorUltimoIni(r, {u"vFCPUFDest", u"vICMSUFDest", u"vICMSUFRemet"});
    return r;
}

TCamposIni CamposISSQNtotIni(TISSQNtot& g) {
    TCamposIni r = ComNomesAntigos(CamposIniNFe(CamposISSQNtot(), g), {{u"vServ", "ValorServicos"},
                                                                       {u"vBC", "ValorBaseISS"},
                                                                       {u"vISS", "ValorISSQN"},
                                                                       {u"vPIS", "ValorPISISS"},
                                                                       {u"vCOFINS", "ValorCONFINSISS"}});
    CampoIniDe(r, u"cRegTrib").Padrao(QStringLiteral("0"));
    return r;
}

TCamposIni CamposRetTribIni(TretTrib& g) {
    return CamposIniNFe(CamposRetTrib(), g);
}

// One section for transp and its carrier, withholding and vehicle groups.
TCamposIni CamposTranspIni(TTransp& g) {
    TCamposIni r = JuntarCamposIni(
        {CamposIniNFe(CamposTransp(), g), CamposIniNFe(CamposTransporta(), g.Transporta),
         CamposIniNFe(CamposRetTransp(), g.retTransp), CamposIniNFe(CamposVeicTransp(), g.veicTransp)});
    PorUltimoIni(r, {u"vagao", u"balsa"});
    CampoIniDe(r, u"modFrete").Padrao(QStringLiteral("0"));
    return ComNomesAntigos(std::move(r), {{u"modFrete", "FretePorConta"},
                                          {u"xNome", "NomeRazao"},
                                          {u"xEnder", "Endereco"},
                                          {u"xMun", "Cidade"},
                                          {u"vServ", "ValorServico"},
                                          {u"vBCRet", "ValorBase"},
                                          {u"pICMSRet", "Aliquota"},
                                          {u"vICMSRet", "Valor"},
                                          {u"cMunFG", "CidadeCod"}});
}

TCamposIni CamposVolIni(TVolCollectionItem& g) {
    return ComNomesAntigos(CamposIniNFe(CamposVol(), g), {{u"qVol", "Quantidade"},
                                                          {u"esp", "Especie"},
                                                          {u"nVol", "Numeracao"},
                                                          {u"pesoL", "PesoLiquido"},
                                                          {u"pesoB", "PesoBruto"}});
}

TCamposIni CamposReboqueIni(TReboqueCollectionItem& g) {
    return CamposIniNFe(CamposReboque(), g);
}

TCamposIni CamposLacreIni(TLacresCollectionItem& g) {
    return CamposIniNFe(CamposLacres(), g);
}

TCamposIni CamposFatIni(TFat& g) {
    return ComNomesAntigos(CamposIniNFe(CamposFat(), g), {{u"nFat", "Numero"},
                                                          {u"vOrig", "ValorOriginal"},
                                                          {u"vDesc", "ValorDesconto"},
                                                          {u"vLiq", "ValorLiquido"}});
}

TCamposIni CamposDupIni(TDupCollectionItem& g) {
    return ComNomesAntigos(CamposIniNFe(CamposDup(), g),
                           {{u"nDup", "Numero"}, {u"dVenc", "DataVencimento"}, {u"vDup", "Valor"}});
}

TCamposIni CamposPagIni(TpagCollectionItem& g) {
    TCamposIni r = CamposIniNFe(CamposDetPag(), g);
    CampoIniDe(r, u"tpag").Escreve(QStringLiteral("tPag"));
    PorUltimoIni(r, {u"indPag", u"tpIntegra", u"CNPJ", u"tBand", u"cAut", u"CNPJReceb", u"idTermPag"});
    return r;
}

TCamposIni CamposInfAdicIni(TInfAdic& g) {
    return ComNomesAntigos(CamposIniNFe(CamposInfAdic(), g),
                           {{u"infAdFisco", "Fisco"}, {u"infCpl", "Complemento"}});
}

TCamposIni CamposInfIntermedIni(TinfIntermed& g) {
    return CamposIniNFe(CamposInfIntermed(), g);
}

TCamposIni CamposObsContIni(TobsContCollectionItem& g) {
    return ComNomesAntigos(CamposIniNFe(CamposObsCont(), g), {{u"xCampo", "Campo"}, {u"xTexto", "Texto"}});
}

TCamposIni CamposObsFiscoIni(TobsFiscoCollectionItem& g) {
    return ComNomesAntigos(CamposIniNFe(CamposObsFisco(), g), {{u"xCampo", "Campo"}, {u"xTexto", "Texto"}});
}

TCamposIni CamposInfRespTecIni(TinfRespTec& g) {
    return CamposIniNFe(CamposInfRespTec(), g);
}

TCamposIni CamposProtNFeIni(TProcNFe& g) {
    TCamposIni r = CamposIniNFe(CamposProtNFe(), g);
    // the authority's own message stays out of the file
    r.erase(
        std::next(std::find_if(r.begin(), r.end(), [](const TCampoIni& c) { return c.chave == u"xMotivo"; })),
        r.end());
    return r;
}

TCamposIni CamposProcRefIni(TprocRefCollectionItem& g) {
    TCamposIni r = CamposIniNFe(CamposProcRef(), g);
    CampoIniDe(r, u"indProc").Padrao(QStringLiteral("0"));
    return r;
}

TCamposIni CamposExportaIni(TExporta& g) {
    return CamposIniNFe(CamposExporta(), g);
}

TCamposIni CamposCompraIni(TCompra& g) {
    return CamposIniNFe(CamposCompra(), g);
}

TCamposIni CamposCanaIni(Tcana& g) {
    return CamposIniNFe(CamposCana(), g);
}

TCamposIni CamposForDiaIni(TForDiaCollectionItem& g) {
    TCamposIni r = CamposIniNFe(CamposForDia(), g);
    // a day that is no number fails the reading
    CampoIniDe(r, u"dia") = InteiroEstritoIni(QStringLiteral("dia"), g.dia);
    return r;
}

TCamposIni CamposDeducIni(TDeducCollectionItem& g) {
    return CamposIniNFe(CamposDeduc(), g);
}

TCamposIni CamposInfNFeSuplIni(TinfNFeSupl& g) {
    return CamposIniNFe(CamposInfNFeSupl(), g);
}

TCamposIni CamposDefensivoIni(TdefensivoCollectionItem& g) {
    return CamposIniNFe(CamposDefensivo(), g);
}

TCamposIni CamposGuiaTransitoIni(TguiaTransito& g) {
    TCamposIni r = CamposIniNFe(CamposGuiaTransito(), g);
    CampoIniDe(r, u"nGuia").Padrao(QStringLiteral("0"));
    PorUltimoIni(r, {u"tpGuia", u"serieGuia", u"nGuia"});
    return r;
}

} // namespace qelt::fiscal::nfe

#include "fiscal/nfe/ini/SecoesReformaIni.h"

namespace qelt::fiscal::nfe {

namespace {
using T = TCampoIni;
inline QString Lr(const char* c) {
    return QString::fromLatin1(c);
}
// Every value of these groups keeps its full precision.
inline T DecR(const char* c, double& f) {
    return DecimalCampoIni(Lr(c), f, true);
}
inline T IntR(const char* c, int& f) {
    return InteiroCampoIni(Lr(c), f);
}

template <class G> TCamposIni ChavesDeTributoIni(G& g) {
    return {DecR("vTribOP", g.vTribOp),        DecR("pDif", g.gDif.pDif),
            DecR("vDif", g.gDif.vDif),         DecR("vDevTrib", g.gDevTrib.vDevTrib),
            DecR("pRedAliq", g.gRed.pRedAliq), DecR("pAliqEfet", g.gRed.pAliqEfet),
            IntR("CST", g.gDeson.CST),         IntR("cClassTrib", g.gDeson.cClassTrib),
            DecR("vBC", g.gDeson.vBC),         DecR("pAliq", g.gDeson.pAliq),
            DecR("vDeson", g.gDeson.vDeson)};
}

TCamposIni Juntar(TCamposIni a, const TCamposIni& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TCamposIni CredPresIni(TgIBSCBSCredPres& g) {
    return {IntR("cCredPres", g.cCredPres), DecR("pCredPres", g.pCredPres), DecR("vCredPres", g.vCredPres),
            DecR("vCredPresCondSus", g.vCredPresCondSus)};
}
} // namespace

std::vector<TSecaoReformaIni> SecoesReformaItemIni(TIBSCBSSel& g, const QString& n) {
    TgIBSCBS& ibs = g.gIBSCBS;
    TgIBSCBSMono& m = g.gIBSCBSMono;
    TgTribRegular& r = ibs.gTribRegular;
    TgTribCompraGov& gov = ibs.gTribCompraGov;
    auto nome = [&](const char* base) { return Lr(base) + n; };
    return {
        {nome("IBSCBSSel"),
         {IntR("CST", g.CST), IntR("cClassTrib", g.cClassTrib),
          CodigoEstritoIni(Lr("indPerecimento"), g.indPerecimento, StrToTindPerecimento, TindPerecimentoToStr)
              .SoNaoVazio()},
         true},
        {nome("Seletivo"), {IntR("CST", g.seletivo.CST), IntR("cClassTrib", g.seletivo.cClassTrib)}, true},
        {nome("gImpSel"),
         {DecR("vBCImpSel", g.seletivo.gImpSel.vBCImpSel), DecR("pImpSel", g.seletivo.gImpSel.pImpSel),
          DecR("pImpSelEspec", g.seletivo.gImpSel.pImpSelEspec),
          TextoIni(Lr("uTrib"), g.seletivo.gImpSel.uTrib), DecR("qTrib", g.seletivo.gImpSel.qTrib),
          DecR("vImpSel", g.seletivo.gImpSel.vImpSel)},
         true},
        {nome("gIBSCBS"), {DecR("vBC", ibs.vBC)}},
        {nome("gIBSUF"), Juntar({DecR("pIBSUF", ibs.gIBSUF.pIBSUF), DecR("vIBSUF", ibs.gIBSUF.vIBSUF)},
                                ChavesDeTributoIni(ibs.gIBSUF))},
        {nome("gIBSMun"), Juntar({DecR("pIBSMun", ibs.gIBSMun.pIBSMun), DecR("vIBSMun", ibs.gIBSMun.vIBSMun)},
                                 ChavesDeTributoIni(ibs.gIBSMun))},
        {nome("gIBSCredPres"), CredPresIni(ibs.gIBSCredPres), true},
        {nome("gCBS"),
         Juntar({DecR("pCBS", ibs.gCBS.pCBS), DecR("vCBS", ibs.gCBS.vCBS)}, ChavesDeTributoIni(ibs.gCBS))},
        {nome("gCBSCredPres"), CredPresIni(ibs.gCBS.gCBSCredPres), true},
        {nome("gTribRegular"),
         {IntR("CSTReg", r.CSTReg), IntR("cClassTribReg", r.cClassTribReg),
          DecR("pAliqEfetRegIBSUF", r.pAliqEfetRegIBSUF), DecR("vTribRegIBSUF", r.vTribRegIBSUF),
          DecR("pAliqEfetRegIBSMun", r.pAliqEfetRegIBSMun), DecR("vTribRegIBSMun", r.vTribRegIBSMun),
          DecR("pAliqEfetRegCBS", r.pAliqEfetRegCBS), DecR("vTribRegCBS", r.vTribRegCBS)},
         true,
         [&r] { return r != TgTribRegular{}; }},
        {nome("gTribCompraGov"),
         {DecR("pAliqIBSUF", gov.pAliqIBSUF), DecR("vTribIBSUF", gov.vTribIBSUF),
          DecR("pAliqIBSMun", gov.pAliqIBSMun), DecR("vTribIBSMun", gov.vTribIBSMun),
          DecR("pAliqCBS", gov.pAliqCBS), DecR("vTribCBS", gov.vTribCBS)},
         true,
         [&gov] { return gov != TgTribCompraGov{}; }},
        {nome("gIBSCBSMono"),
         {DecR("qBCMono", m.qBCMono), DecR("adRemIBS", m.adRemIBS), DecR("adRemCBS", m.adRemCBS),
          DecR("vIBSMono", m.vIBSMono), DecR("vCBSMono", m.vCBSMono), DecR("qBCMonoReten", m.qBCMonoReten),
          DecR("adRemIBSREten", m.adRemIBSReten), DecR("vIBSMonoReten", m.vIBSMonoReten),
          DecR("pCredPresIBS", m.pCredPresIBS), DecR("vCRedPresIBS", m.vCredPresIBS),
          DecR("pCredPresCBS", m.pCredPresCBS), DecR("vCredPresCBS", m.vCredPresCBS),
          DecR("pDifIBS", m.pDifIBS), DecR("vIBSMonoDif", m.vIBSMonoDif),
          DecR("pDifCBS", m.pDifCBS).SoLeitura(), DecR("vCBSMonoDif", m.vCBSMonoDif),
          DecR("vTotIBSMono", m.vTotIBSMono), DecR("vTotCBSMono", m.vTotCBSMono)}},
    };
}

std::vector<TSecaoReformaIni> SecoesReformaTotalIni(TIBSCBSSelTot& g) {
    TgIBS& ibs = g.gIBS;
    return {
        {Lr("IBSCSBSelTot"), {DecR("vBCIBSCBS", g.vBCIBSCBS), DecR("vTotNF", g.vTotNF)}, true},
        {Lr("gSel"), {DecR("vBCSel", g.gSel.vBCSel), DecR("vImpSel", g.gSel.vImpSel)}},
        {Lr("gIBS"), {DecR("vCresPres", ibs.vCresPres), DecR("vCredPresCondSus", ibs.vCredPresCondSus)}},
        {Lr("gIBSUFTot"),
         {DecR("vDif", ibs.gIBSUFTot.vDif), DecR("vDevTrib", ibs.gIBSUFTot.vDevTrib),
          DecR("vDeson", ibs.gIBSUFTot.vDeson), DecR("vIBSUF", ibs.gIBSUFTot.vIBSUF)}},
        {Lr("gIBSMunTot"),
         {DecR("vDif", ibs.gIBSMunTot.vDif), DecR("vDevTrib", ibs.gIBSMunTot.vDevTrib),
          DecR("vDeson", ibs.gIBSMunTot.vDeson), DecR("vIBSMun", ibs.gIBSMunTot.vIBSMun),
          DecR("vIBSTot", ibs.gIBSMunTot.vIBSTot)}},
        {Lr("gCBS"),
         {DecR("vCresPres", g.gCBS.vCresPres), DecR("vCredPresCondSus", g.gCBS.vCredPresCondSus),
          DecR("vDif", g.gCBS.vDif), DecR("vDevTrib", g.gCBS.vDevTrib), DecR("vDeson", g.gCBS.vDeson),
          DecR("vCBS", g.gCBS.vCBS)}},
        {Lr("gMono"),
         {DecR("vTotIBSMono", g.gMono.vTotIBSMono), DecR("vTotCBSMono", g.gMono.vTotCBSMono)},
         true},
    };
}

void LerSecoesReformaIni(const TIniNFe& ini, const std::vector<TSecaoReformaIni>& secoes) {
    for (const TSecaoReformaIni& s : secoes)
        if (!s.soSeExiste || ini.SectionExists(s.nome)) LerCamposIni(ini, s.nome, s.campos);
}

void GravarSecoesReformaIni(TIniNFe& ini, const std::vector<TSecaoReformaIni>& secoes) {
    for (const TSecaoReformaIni& s : secoes)
        if (!s.preenchida || s.preenchida()) GravarCamposIni(ini, s.nome, s.campos);
}

} // namespace qelt::fiscal::nfe

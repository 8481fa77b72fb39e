#include "fiscal/nfe/ini/SecoesReformaIni.h"

#include "fiscal/nfe/campos/CamposNFe.h"
#include "fiscal/nfe/ini/CamposIniNFe.h"

#include <algorithm>

namespace qelt::fiscal::nfe {

namespace {

inline QString Lr(const char* c) {
    return QString::fromLatin1(c);
}

// Every value of these groups keeps its full precision, hence CamposIniValorCheio throughout.

// A part of IBS or CBS: its rate and value, then what its sub-groups hold, in one section.
template <class G> TCamposIni TributoReformaIni(const TTabelaNFe<G>& tabela, G& g) {
    return JuntarCamposIni({CamposIniValorCheio(tabela, g), CamposIniValorCheio(CamposDif(), g.gDif),
                            CamposIniValorCheio(CamposDevTrib(), g.gDevTrib),
                            CamposIniValorCheio(CamposRed(), g.gRed),
                            CamposIniValorCheio(CamposDeson(), g.gDeson)});
}

// The files carry the credits ahead of the values.
TCamposIni CBSTotReformaIni(TgCBSTot& g) {
    TCamposIni r = CamposIniValorCheio(CamposCBSTot(), g);
    const QStringList primeiras{Lr("vCresPres"), Lr("vCredPresCondSus")};
    std::stable_partition(r.begin(), r.end(),
                          [&](const TCampoIni& c) { return primeiras.contains(c.chave); });
    return r;
}

} // namespace

std::vector<TSecaoReformaIni> SecoesReformaItemIni(TIBSCBSSel& g, const QString& n) {
    TgIBSCBS& ibs = g.gIBSCBS;
    TgTribRegular& r = ibs.gTribRegular;
    TgTribCompraGov& gov = ibs.gTribCompraGov;
    auto nome = [&](const char* base) { return Lr(base) + n; };
    TCamposIni sel = CamposIniValorCheio(CamposIBSCBSSel(), g);
    CampoIniDe(sel, u"indPerecimento").SoNaoVazio();
    TCamposIni mono = CamposIniValorCheio(CamposMono(), g.gIBSCBSMono);
    CampoIniDe(mono, u"pDifCBS").SoLeitura();
    return {
        {nome("IBSCBSSel"), sel, true},
        {nome("Seletivo"), CamposIniValorCheio(CamposSeletivo(), g.seletivo), true},
        {nome("gImpSel"), CamposIniValorCheio(CamposImpSel(), g.seletivo.gImpSel), true},
        {nome("gIBSCBS"), CamposIniValorCheio(CamposIBSCBS(), ibs)},
        {nome("gIBSUF"), TributoReformaIni(CamposIBSUF(), ibs.gIBSUF)},
        {nome("gIBSMun"), TributoReformaIni(CamposIBSMun(), ibs.gIBSMun)},
        {nome("gIBSCredPres"), CamposIniValorCheio(CamposCredPres(), ibs.gIBSCredPres), true},
        {nome("gCBS"), TributoReformaIni(CamposCBS(), ibs.gCBS)},
        {nome("gCBSCredPres"), CamposIniValorCheio(CamposCredPres(), ibs.gCBS.gCBSCredPres), true},
        {nome("gTribRegular"), CamposIniValorCheio(CamposTribRegular(), r), true,
         [&r] { return r != TgTribRegular{}; }},
        {nome("gTribCompraGov"), CamposIniValorCheio(CamposTribCompraGov(), gov), true,
         [&gov] { return gov != TgTribCompraGov{}; }},
        {nome("gIBSCBSMono"), mono},
    };
}

std::vector<TSecaoReformaIni> SecoesReformaTotalIni(TIBSCBSSelTot& g) {
    TgIBS& ibs = g.gIBS;
    return {
        {Lr("IBSCSBSelTot"), CamposIniValorCheio(CamposIBSCBSSelTot(), g), true},
        {Lr("gSel"), CamposIniValorCheio(CamposSelTot(), g.gSel)},
        {Lr("gIBS"), CamposIniValorCheio(CamposIBSTot(), ibs)},
        {Lr("gIBSUFTot"), CamposIniValorCheio(CamposIBSUFTot(), ibs.gIBSUFTot)},
        {Lr("gIBSMunTot"), CamposIniValorCheio(CamposIBSMunTot(), ibs.gIBSMunTot)},
        {Lr("gCBS"), CBSTotReformaIni(g.gCBS)},
        {Lr("gMono"), CamposIniValorCheio(CamposMonoTot(), g.gMono), true},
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

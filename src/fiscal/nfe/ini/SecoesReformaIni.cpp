#include "fiscal/nfe/ini/SecoesReformaIni.h"

#include "fiscal/nfe/campos/CamposNFe.h"
#include "fiscal/nfe/ini/CamposIniNFe.h"

#include <algorithm>

namespace qelt::fiscal::nfe {

namespace {

inline QString Lr(const char* c) {
    return QString::fromLatin1(c);
}

// The keys of a table; every value of these groups keeps its full precision, where the
// table's walk keeps four places.
template <class G> TCamposIni CamposIniReforma(const TTabelaNFe<G>& tabela, G& g) {
    TCamposIni r = CamposIniNFe(tabela, g);
    for (const auto& c : tabela)
        if ((c.uso & ucIni) && std::holds_alternative<double G::*>(c.membro))
            CampoIniDe(r, c.ChaveIni()) =
                DecimalCampoIni(c.ChaveIni(), g.*std::get<double G::*>(c.membro), true);
    return r;
}

TCamposIni Juntar(std::initializer_list<TCamposIni> partes) {
    TCamposIni r;
    for (const TCamposIni& p : partes)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

// A part of IBS or CBS: its rate and value, then what its sub-groups hold, in one section.
template <class G> TCamposIni TributoReformaIni(const TTabelaNFe<G>& tabela, G& g) {
    return Juntar({CamposIniReforma(tabela, g), CamposIniReforma(CamposDif(), g.gDif),
                   CamposIniReforma(CamposDevTrib(), g.gDevTrib), CamposIniReforma(CamposRed(), g.gRed),
                   CamposIniReforma(CamposDeson(), g.gDeson)});
}

// The files carry the credits ahead of the values.
TCamposIni CBSTotReformaIni(TgCBSTot& g) {
    TCamposIni r = CamposIniReforma(CamposCBSTot(), g);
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
    TCamposIni sel = CamposIniReforma(CamposIBSCBSSel(), g);
    CampoIniDe(sel, u"indPerecimento").SoNaoVazio();
    TCamposIni mono = CamposIniReforma(CamposMono(), g.gIBSCBSMono);
    CampoIniDe(mono, u"pDifCBS").SoLeitura();
    return {
        {nome("IBSCBSSel"), sel, true},
        {nome("Seletivo"), CamposIniReforma(CamposSeletivo(), g.seletivo), true},
        {nome("gImpSel"), CamposIniReforma(CamposImpSel(), g.seletivo.gImpSel), true},
        {nome("gIBSCBS"), CamposIniReforma(CamposIBSCBS(), ibs)},
        {nome("gIBSUF"), TributoReformaIni(CamposIBSUF(), ibs.gIBSUF)},
        {nome("gIBSMun"), TributoReformaIni(CamposIBSMun(), ibs.gIBSMun)},
        {nome("gIBSCredPres"), CamposIniReforma(CamposCredPres(), ibs.gIBSCredPres), true},
        {nome("gCBS"), TributoReformaIni(CamposCBS(), ibs.gCBS)},
        {nome("gCBSCredPres"), CamposIniReforma(CamposCredPres(), ibs.gCBS.gCBSCredPres), true},
        {nome("gTribRegular"), CamposIniReforma(CamposTribRegular(), r), true,
         [&r] { return r != TgTribRegular{}; }},
        {nome("gTribCompraGov"), CamposIniReforma(CamposTribCompraGov(), gov), true,
         [&gov] { return gov != TgTribCompraGov{}; }},
        {nome("gIBSCBSMono"), mono},
    };
}

std::vector<TSecaoReformaIni> SecoesReformaTotalIni(TIBSCBSSelTot& g) {
    TgIBS& ibs = g.gIBS;
    return {
        {Lr("IBSCSBSelTot"), CamposIniReforma(CamposIBSCBSSelTot(), g), true},
        {Lr("gSel"), CamposIniReforma(CamposSelTot(), g.gSel)},
        {Lr("gIBS"), CamposIniReforma(CamposIBSTot(), ibs)},
        {Lr("gIBSUFTot"), CamposIniReforma(CamposIBSUFTot(), ibs.gIBSUFTot)},
        {Lr("gIBSMunTot"), CamposIniReforma(CamposIBSMunTot(), ibs.gIBSMunTot)},
        {Lr("gCBS"), CBSTotReformaIni(g.gCBS)},
        {Lr("gMono"), CamposIniReforma(CamposMonoTot(), g.gMono), true},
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

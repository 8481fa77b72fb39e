#pragma once
#include "fiscal/nfe/ini/CamposIni.h"
#include "fiscal/nfe/modelo/NFe.h"

#include <functional>

namespace qelt::fiscal::nfe {

// One IBS/CBS section: its name, its keys, and whether the reader takes it only when present.
struct TSecaoReformaIni {
    QString nome;
    TCamposIni campos;
    bool soSeExiste = false;
    // Written only when this says the group is filled (empty: always written).
    std::function<bool()> preenchida = {};
};

// The twelve sections of an item (NNN appended) and the seven total sections, in writing order.
std::vector<TSecaoReformaIni> SecoesReformaItemIni(TIBSCBSSel& g, const QString& n);
std::vector<TSecaoReformaIni> SecoesReformaTotalIni(TIBSCBSSelTot& g);

void LerSecoesReformaIni(const TIniNFe& ini, const std::vector<TSecaoReformaIni>& secoes);
void GravarSecoesReformaIni(TIniNFe& ini, const std::vector<TSecaoReformaIni>& secoes);

} // namespace qelt::fiscal::nfe

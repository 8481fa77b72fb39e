#include "dfe/ColunasImpostoItem.h"

#include "fiscal/core/tabelas/ConversaoDFe.h"

namespace qelt::dfe {

QVariantMap ColunasImpostoItem(const fiscal::nfe::TImposto& imp) {
    const auto& icms = imp.ICMS;
    return {{"BASE_ICMS", icms.vBC},
            {"ALIQ_ICMS", icms.pICMS},
            {"VALOR_ICMS", icms.vICMS},
            {"CST_PIS", fiscal::CSTPISToStr(imp.PIS.CST)},
            {"BASE_PIS_ICMS", imp.PIS.vBC},
            {"ALIQ_PIS_ICMS", imp.PIS.pPIS},
            {"VALOR_PIS_ICMS", imp.PIS.vPIS},
            {"CST_COFINS", fiscal::CSTCOFINSToStr(imp.COFINS.CST)},
            {"BASE_COFINS_ICMS", imp.COFINS.vBC},
            {"ALIQ_COFINS_ICMS", imp.COFINS.pCOFINS},
            {"VALOR_COFINS_ICMS", imp.COFINS.vCOFINS}};
}

} // namespace qelt::dfe

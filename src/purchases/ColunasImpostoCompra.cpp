/*
 * Holds the tables that pair staging and purchase columns with the NF-e model's tax members, and
 * reads a member through its table row. Callers walk the tables in a loop, so a column added here
 * reaches every loop that uses its table. Each table is built on the first call and the same one
 * is returned by reference afterwards.
 */
#include "purchases/ColunasImpostoCompra.h"

#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"

namespace qelt::purchases {

using fiscal::nfe::TCOFINS;
using fiscal::nfe::TICMS;
using fiscal::nfe::TICMSTot;
using fiscal::nfe::TIPI;
using fiscal::nfe::TPIS;

double TColunaImpostoCompra::Valor(const fiscal::nfe::TImposto& imp) const {
    // The type of the stored member pointer picks the tax group: the VL_IPI row holds &TIPI::vIPI,
    // so the visit reads imp.IPI.vIPI. The last branch takes COFINS without testing for it, so a
    // further type in the variant needs a branch of its own.
    return std::visit(
        [&imp](auto m) -> double {
            using M = decltype(m);
            if constexpr (std::is_same_v<M, double TICMS::*>)
                return imp.ICMS.*m;
            else if constexpr (std::is_same_v<M, double TIPI::*>)
                return imp.IPI.*m;
            else if constexpr (std::is_same_v<M, double TPIS::*>)
                return imp.PIS.*m;
            else
                return imp.COFINS.*m;
        },
        membro);
}

const std::vector<TColunaImpostoCompra>& ColunasImpostoCompra() {
    // A null second name means that the purchase has no such column: REDBC is staged but not
    // copied to COMPRA_ITENS. VFCP and VFCP_ST read the same vFCPST and differ in the finish that
    // keeps them. All the members are doubles, so the compiler will not notice a column paired
    // with the wrong member of a group.
    static const std::vector<TColunaImpostoCompra> t{
        {"BASE_ICMS", "BASE_ICMS", &TICMS::vBC},
        {"ALIQ_ICMS", "ALIQ_ICMS", &TICMS::pICMS},
        {"VL_ICMS", "VL_ICMS", &TICMS::vICMS},
        {"REDBC", nullptr, &TICMS::pRedBC},
        {"BASE_ST", "BASE_ST", &TICMS::vBCST},
        {"ALIQ_ST", "ALIQ_ST", &TICMS::pICMSST},
        {"VL_ST", "VL_ST", &TICMS::vICMSST},
        // the ST's reductions only where an NF-e is being entered
        {"PREDBCST", nullptr, &TICMS::pRedBCST, TVarianteXml::NFe},
        {"PMVAST", nullptr, &TICMS::pMVAST, TVarianteXml::NFe},
        // the FCP of the substitution: VFCP is the purchase's name, VFCP_ST the entry's
        {"VFCP", "VFCP", &TICMS::vFCPST, TVarianteXml::Compra},
        {"VFCP_ST", nullptr, &TICMS::vFCPST, TVarianteXml::NFe},
        {"BASE_IPI", "BASE_IPI", &TIPI::vBC},
        {"ALIQ_IPI", "ALIQ_IPI", &TIPI::pIPI},
        {"VL_IPI", "VL_IPI", &TIPI::vIPI},
        {"BASE_PIS", "BASE_PIS", &TPIS::vBC},
        {"ALIQ_PIS", "ALIQ_PIS", &TPIS::pPIS},
        {"VL_PIS", "VL_PIS", &TPIS::vPIS},
        {"BASE_COFINS", "BASE_COF", &TCOFINS::vBC},
        {"ALIQ_COFINS", "ALIQ_COF", &TCOFINS::pCOFINS},
        {"VL_COFINS", "VL_COF", &TCOFINS::vCOFINS},
    };
    return t;
}

const std::vector<TColunaSituacaoCompra>& ColunasSituacaoCompra() {
    // The lambdas must stay without captures, since the field that holds them is a plain function
    // pointer.
    static const std::vector<TColunaSituacaoCompra> t{
        {"CST_IPI", "CST_IPI",
         [](const fiscal::nfe::TImposto& i) { return fiscal::nfe::CSTIPIToStr(i.IPI.CST); }},
        {"CST_PIS", "CST_PIS", [](const fiscal::nfe::TImposto& i) { return fiscal::CSTPISToStr(i.PIS.CST); }},
        {"CST_COFINS", "CST_COF",
         [](const fiscal::nfe::TImposto& i) { return fiscal::CSTCOFINSToStr(i.COFINS.CST); }},
    };
    return t;
}

const std::vector<TColunaTotalCompra>& ColunasTotalCompra() {
    // The two names often differ, as in TOTAL_ICMS and TOTAL_ICM, and gravaCompra copies from the
    // first to the second. Their order within a row therefore matters.
    static const std::vector<TColunaTotalCompra> t{
        {"SUB_TOTAL", "SUBTOTAL", &TICMSTot::vProd},
        {"FRETE", "FRETE", &TICMSTot::vFrete},
        {"SEGURO", "SEGURO", &TICMSTot::vSeg},
        {"OUTRAS_DESPESAS", "DESPESAS", &TICMSTot::vOutro},
        {"DESCONTO", "DESCONTO", &TICMSTot::vDesc},
        {"TOTAL", "TOTAL", &TICMSTot::vNF},
        {"BASE_ICMS", "BASE_ICM", &TICMSTot::vBC},
        {"TOTAL_ICMS", "TOTAL_ICM", &TICMSTot::vICMS},
        {"BASE_ST", "BASE_ST", &TICMSTot::vBCST},
        {"TOTAL_ST", "TOTAL_ST", &TICMSTot::vST},
        {"TOTAL_IPI", "TOTAL_IPI", &TICMSTot::vIPI},
        {"TOTAL_PIS", "TOTAL_PIS", &TICMSTot::vPIS},
        {"TOTAL_COFINS", "TOTAL_COF", &TICMSTot::vCOFINS},
        // the FCP's value, though the column says base
        {"BASE_FCP", "BASE_FCP", &TICMSTot::vFCP},
    };
    return t;
}

} // namespace qelt::purchases

#include "dfe/ColunasImpostoItem.h"

#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"

namespace qelt::dfe {

namespace fn = qelt::fiscal::nfe;

namespace {

using I = fn::TImposto;
using D = fn::TDetCollectionItem;
using T = fn::TICMSTot;

// Each row names its member, so the compiler checks it against the model.
template <class G, class V> TColunaNota<I> Imposto(const char* c, G I::*grupo, V G::*m) {
    return {c, [grupo, m](const I& i) { return QVariant::fromValue(i.*grupo.*m); }};
}
template <class V> TColunaNota<D> Prod(const char* c, V fn::TProd::*m) {
    return {c, [m](const D& d) { return QVariant::fromValue(d.Prod.*m); }};
}
template <class G, class V> TColunaNota<D> Item(const char* c, G I::*grupo, V G::*m) {
    return {c, [grupo, m](const D& d) { return QVariant::fromValue(d.Imposto.*grupo.*m); }};
}
TColunaNota<T> Total(const char* c, double T::*m) {
    return {c, [m](const T& t) { return QVariant::fromValue(t.*m); }};
}

template <class M> TColunaNota<M> Sped(TColunaNota<M> c, const char* sped, int casas = -1) {
    c.sped = sped;
    c.casasSped = casas;
    return c;
}

// The shared tax rows, taken from the item's taxes.
TColunasNota<D> DoItem(const TColunasNota<I>& t) {
    TColunasNota<D> r;
    for (const TColunaNota<I>& c : t)
        r.push_back({c.coluna, [v = c.valor](const D& d) { return v(d.Imposto); }, c.sped, c.casasSped});
    return r;
}

} // namespace

const TColunasNota<I>& ColunasImposto() {
    static const TColunasNota<I> t{
        Sped(Imposto("BASE_ICMS", &I::ICMS, &fn::TICMS::vBC), "VL_BC_ICMS"),
        Sped(Imposto("ALIQ_ICMS", &I::ICMS, &fn::TICMS::pICMS), "ALIQ_ICM"),
        Sped(Imposto("VALOR_ICMS", &I::ICMS, &fn::TICMS::vICMS), "VL_ICMS"),
        {"CST_PIS", [](const I& i) { return QVariant(fiscal::CSTPISToStr(i.PIS.CST)); }},
        Sped(Imposto("BASE_PIS_ICMS", &I::PIS, &fn::TPIS::vBC), "VL_BC_PIS"),
        Sped(Imposto("ALIQ_PIS_ICMS", &I::PIS, &fn::TPIS::pPIS), "ALIQ_PIS_PERC", 4),
        Sped(Imposto("VALOR_PIS_ICMS", &I::PIS, &fn::TPIS::vPIS), "VL_PIS"),
        {"CST_COFINS", [](const I& i) { return QVariant(fiscal::CSTCOFINSToStr(i.COFINS.CST)); }},
        Sped(Imposto("BASE_COFINS_ICMS", &I::COFINS, &fn::TCOFINS::vBC), "VL_BC_COFINS"),
        Sped(Imposto("ALIQ_COFINS_ICMS", &I::COFINS, &fn::TCOFINS::pCOFINS), "ALIQ_COFINS_PERC", 4),
        Sped(Imposto("VALOR_COFINS_ICMS", &I::COFINS, &fn::TCOFINS::vCOFINS), "VL_COFINS"),
    };
    return t;
}

const TColunasNota<D>& ColunasItemNFe() {
    static const TColunasNota<D> t = [] {
        TColunasNota<D> r{
            Sped(Prod("CFOP", &fn::TProd::CFOP), "CFOP"),
            Sped(Prod("TOTAL", &fn::TProd::vProd), "VL_ITEM"),
            Prod("FRETE", &fn::TProd::vFrete),
            Prod("SEGURO", &fn::TProd::vSeg),
            Prod("OUTROS", &fn::TProd::vOutro),
            Sped(Prod("DESCONTO", &fn::TProd::vDesc), "VL_DESC"),
            Item("REDBC", &I::ICMS, &fn::TICMS::pRedBC),
            Item("VICMSDESON", &I::ICMS, &fn::TICMS::vICMSDeson),
            Sped(Item("BASE_ICMS_ST", &I::ICMS, &fn::TICMS::vBCST), "VL_BC_ICMS_ST"),
            Sped(Item("ALIQ_ICMS_ST", &I::ICMS, &fn::TICMS::pICMSST), "ALIQ_ST"),
            Sped(Item("VALOR_ICMS_ST", &I::ICMS, &fn::TICMS::vICMSST), "VL_ICMS_ST"),
            Item("PMVAST", &I::ICMS, &fn::TICMS::pMVAST),
            Item("PREDBCST", &I::ICMS, &fn::TICMS::pRedBCST),
            Item("VALOR_FCP_ST", &I::ICMS, &fn::TICMS::vFCPST),
            Item("VBCSTRET", &I::ICMS, &fn::TICMS::vBCSTRet),
            Item("VICMSSTRET", &I::ICMS, &fn::TICMS::vICMSSTRet),
            Sped(Item("BASE_IPI", &I::IPI, &fn::TIPI::vBC), "VL_BC_IPI"),
            Sped(Item("ALIQ_IPI", &I::IPI, &fn::TIPI::pIPI), "ALIQ_IPI"),
            Sped(Item("VALOR_IPI", &I::IPI, &fn::TIPI::vIPI), "VL_IPI"),
            Item("VBCUFDEST", &I::ICMSUFDest, &fn::TICMSUFDest::vBCUFDest),
            Item("PFCPUFDEST", &I::ICMSUFDest, &fn::TICMSUFDest::pFCPUFDest),
            Item("PICMSUFDEST", &I::ICMSUFDest, &fn::TICMSUFDest::pICMSUFDest),
            Item("PICMSINTER", &I::ICMSUFDest, &fn::TICMSUFDest::pICMSInter),
            Item("PICMSINTERPART", &I::ICMSUFDest, &fn::TICMSUFDest::pICMSInterPart),
            Item("VFCPUFDEST", &I::ICMSUFDest, &fn::TICMSUFDest::vFCPUFDest),
            Item("VICMSUFDEST", &I::ICMSUFDest, &fn::TICMSUFDest::vICMSUFDest),
            Item("VICMSUFREMET", &I::ICMSUFDest, &fn::TICMSUFDest::vICMSUFRemet),
        };
        const TColunasNota<D> impostos = DoItem(ColunasImposto());
        r.insert(r.end(), impostos.begin(), impostos.end());
        return r;
    }();
    return t;
}

const TColunasNota<D>& ColunasItemNFCe() {
    static const TColunasNota<D> t = [] {
        // TOTAL is computed from these: the item's net amount
        TColunasNota<D> r{
            Prod("CFOP", &fn::TProd::CFOP),
            Prod("VALOR_ITEM", &fn::TProd::vProd),
            Prod("VDESCONTO", &fn::TProd::vDesc),
            Prod("OUTROS", &fn::TProd::vOutro),
            Item("VICMSDESON", &I::ICMS, &fn::TICMS::vICMSDeson),
        };
        const TColunasNota<D> impostos = DoItem(ColunasImposto());
        r.insert(r.end(), impostos.begin(), impostos.end());
        return r;
    }();
    return t;
}

const TColunasNota<T>& ColunasTotaisNFe() {
    // the base and value of the substitution stand in two columns each, kept alike
    static const TColunasNota<T> t{
        Total("SUBTOTAL", &T::vProd),
        Total("DESCONTO", &T::vDesc),
        Total("OUTROS", &T::vOutro),
        Total("FRETE", &T::vFrete),
        Total("SEGURO", &T::vSeg),
        Total("TOTAL", &T::vNF),
        Total("BASEICMS", &T::vBC),
        Total("TOTALICMS", &T::vICMS),
        Total("BASE_ST", &T::vBCST),
        Total("BASE_ICMS_ST", &T::vBCST),
        Total("TOTAL_ST", &T::vST),
        Total("VALOR_ICMS_ST", &T::vST),
        Total("TOTAL_IPI", &T::vIPI),
        Total("TOTALICMSPIS", &T::vPIS),
        Total("TOTALICMSCOFINS", &T::vCOFINS),
        Total("VFCP", &T::vFCP),
        Total("VFCP_ST", &T::vFCPST),
        Total("VFCPUFDEST", &T::vFCPUFDest),
        Total("VICMSUFDEST", &T::vICMSUFDest),
        Total("VICMSUFREMET", &T::vICMSUFRemet),
        Total("TOTAL_DESONERACAO", &T::vICMSDeson),
    };
    return t;
}

const TColunasNota<T>& ColunasTotaisNFCe() {
    static const TColunasNota<T> t{
        Total("SUBTOTAL", &T::vProd),    Total("DESCONTO", &T::vDesc),
        Total("OUTROS", &T::vOutro),     Total("TOTAL", &T::vNF),
        Total("BASEICMS", &T::vBC),      Total("TOTALICMS", &T::vICMS),
        Total("TOTALICMSPIS", &T::vPIS), Total("TOTALICMSCOFINS", &T::vCOFINS),
    };
    return t;
}

} // namespace qelt::dfe

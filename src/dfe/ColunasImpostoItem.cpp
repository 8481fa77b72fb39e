/*
 * Holds the tables that tie column names to members of the fiscal note model, for the items and
 * totals of NF-e and NFC-e. Each row carries a reader and a writer for its member, plus its
 * direction, part, rounding and SPED name. Small builders create the rows, and wrappers that take
 * and return a row adjust one attribute at a time. The taxes common to both documents are written
 * once against TImposto and lifted to item rows by doItem. The tables are built on first use, and
 * the NF-e item table is the one that can change afterwards.
 */
#include "dfe/ColunasImpostoItem.h"

#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"
#include "platform/brasil/Dinheiro.h"

#include <algorithm>
#include <cstring>

namespace qelt::dfe {

namespace fn = qelt::fiscal::nfe;

namespace {

using I = fn::TImposto;
using D = fn::TDetCollectionItem;
using T = fn::TICMSTot;
using P = TParteColuna;
using S = TSentidoColuna;
using A = TArredondaColuna;

// Each row names its member, so the compiler checks it against the model.
template <class G, class V> TColunaNota<I> Imposto(const char* c, G I::*grupo, V G::*m, P parte) {
    // The lambda is generic and returns a reference, so the same accessor fits a const group for
    // reading and a mutable one for writing.
    return ColunaNota<I>(
        c, [ grupo, m ](auto& i) -> auto& { return i.*grupo.*m; }, parte);
}
// V is deduced from the member, so text and numeric fields share this builder.
template <class V> TColunaNota<D> Prod(const char* c, V fn::TProd::*m) {
    return ColunaNota<D>(
        c, [m](auto& d) -> auto& { return d.Prod.*m; }, P::Produto);
}
// Fuel fields sit one level deeper, inside the product's own group, yet are still marked as part
// of Produto.
template <class V> TColunaNota<D> Comb(const char* c, V fn::TComb::*m) {
    return ColunaNota<D>(
        c, [m](auto& d) -> auto& { return d.Prod.comb.*m; }, P::Produto);
}
// Takes the same arguments as Imposto but starts from the whole item, for tax columns that stay
// out of the shared table.
template <class G, class V> TColunaNota<D> Item(const char* c, G I::*grupo, V G::*m, P parte) {
    return ColunaNota<D>(
        c, [ grupo, m ](auto& d) -> auto& { return d.Imposto.*grupo.*m; }, parte);
}
// The member type is fixed to double, so a total of another type does not compile here.
TColunaNota<T> Total(const char* c, double T::*m) {
    return ColunaNota<T>(
        c, [m](auto& t) -> auto& { return t.*m; }, P::Totais);
}

// A situation code the model keeps as its enumeration.
template <class G, class E>
TColunaNota<I> Codigo(const char* c, G I::*grupo, E G::*m, QString (*para)(E), E (*de)(bool&, const QString&),
                      P parte) {
    // The row is assembled by hand because the value needs converting both ways: the enumeration
    // goes out as its text code, and text comes back as the enumeration.
    TColunaNota<I> r{c, [=](const I& i) { return QVariant(para(i.*grupo.*m)); },
                     [=](I& i, const QVariant& v) {
                         bool ok = false;
                         // The converter reports an unknown code through ok, and its return value
                         // is then dropped in favour of E{}, the enumerator with value zero. The
                         // text is trimmed first, so a padded code is still found.
                         const E e = de(ok, v.toString().trimmed());
                         i.*grupo.*m = ok ? e : E{};
                     }};
    // These attributes are set here since the row did not pass through ColunaNota.
    r.tipo = TTipoColuna::Codigo;
    r.parte = parte;
    return r;
}

// Sped, So and Arredonda write different fields, so the order in which they are nested does not
// change the row. Here casasSped is set along with the name, to -1 unless the caller gives the
// places, as the PIS and COFINS rates do with 4.
template <class M> TColunaNota<M> Sped(TColunaNota<M> c, const char* sped, int casas = -1) {
    c.sped = sped;
    c.casasSped = casas;
    return c;
}
// Rows that are not wrapped in this keep the direction they were built with.
template <class M> TColunaNota<M> So(TColunaNota<M> c, S sentido) {
    c.sentido = sentido;
    return c;
}
// Replaces the rounding the builder left on the row; A::Nenhum lets the value through unrounded.
template <class M> TColunaNota<M> Arredonda(TColunaNota<M> c, A a) {
    c.arredonda = a;
    return c;
}

// The shared tax rows, taken from the item's taxes.
TColunasNota<D> doItem(const TColunasNota<I>& t) {
    TColunasNota<D> r;
    for (const TColunaNota<I>& c : t) {
        // The new accessors capture copies of the shared row's functions, so the item row stays
        // valid on its own and only adds the step from the item to its taxes.
        TColunaNota<D> d{c.coluna, [v = c.valor](const D& d) { return v(d.Imposto); },
                         [p = c.poe](D& d, const QVariant& v) { p(d.Imposto, v); }};
        // The remaining attributes are copied one by one. A field added to TColunaNota has to be
        // added here too, or the item tables would silently lose it.
        d.tipo = c.tipo;
        d.sentido = c.sentido;
        d.parte = c.parte;
        d.arredonda = c.arredonda;
        d.sped = c.sped;
        d.casasSped = c.casasSped;
        r.push_back(std::move(d));
    }
    return r;
}

// Appends at the end, so a table's own rows come before the shared ones.
template <class M> void junta(TColunasNota<M>& r, const TColunasNota<M>& mais) {
    r.insert(r.end(), mais.begin(), mais.end());
}

// Returns the one mutable table behind ColunasItemNFe, AcrescentaColunaItemNFe and
// RetiraColunaItemNFe. The language guards its first construction, not later changes, so those
// must not run while another thread walks the rows.
TColunasNota<D>& itemNFe() {
    static TColunasNota<D> t = [] {
        // The item's own ICMS base, rate and value and its PIS and COFINS columns are not listed
        // here: they arrive with ColunasImposto below, and listing them too would give two rows
        // for one column.
        TColunasNota<D> r{
            So(Prod("ITEM", &fn::TProd::nItem), S::Lida),
            So(Prod("ID_PRODUTO", &fn::TProd::cProd), S::Lida),
            So(Prod("NCM", &fn::TProd::NCM), S::Lida),
            So(Prod("UNIDADE", &fn::TProd::uCom), S::Lida),
            So(Prod("QTD", &fn::TProd::qCom), S::Lida),
            // the unit price as paid, to its decimals
            So(Arredonda(Prod("PRECO", &fn::TProd::vUnCom), A::Nenhum), S::Lida),
            So(Comb("DESC_ANP_COMB", &fn::TComb::descANP), S::Lida),
            So(Comb("UF_CON_COMB", &fn::TComb::UFcons), S::Lida),
            Sped(Prod("CFOP", &fn::TProd::CFOP), "CFOP"),
            // the line's value is the quantity times the price, to the cent
            So(Sped(Prod("TOTAL", &fn::TProd::vProd), "VL_ITEM"), S::Gravada),
            Prod("FRETE", &fn::TProd::vFrete),
            Prod("SEGURO", &fn::TProd::vSeg),
            Prod("OUTROS", &fn::TProd::vOutro),
            Sped(Prod("DESCONTO", &fn::TProd::vDesc), "VL_DESC"),
            // the reduction the product's register gives, in the note's form
            So(Item("REDBC", &I::ICMS, &fn::TICMS::pRedBC, P::IcmsProprio), S::Gravada),
            Item("VICMSDESON", &I::ICMS, &fn::TICMS::vICMSDeson, P::Desoneracao),
            Sped(Item("BASE_ICMS_ST", &I::ICMS, &fn::TICMS::vBCST, P::Substituicao), "VL_BC_ICMS_ST"),
            Sped(Item("ALIQ_ICMS_ST", &I::ICMS, &fn::TICMS::pICMSST, P::Substituicao), "ALIQ_ST"),
            Sped(Item("VALOR_ICMS_ST", &I::ICMS, &fn::TICMS::vICMSST, P::Substituicao), "VL_ICMS_ST"),
            Item("PMVAST", &I::ICMS, &fn::TICMS::pMVAST, P::Substituicao),
            Item("PREDBCST", &I::ICMS, &fn::TICMS::pRedBCST, P::Substituicao),
            Item("VALOR_FCP_ST", &I::ICMS, &fn::TICMS::vFCPST, P::FcpSubstituicao),
            // what the older form states as retained before: the substitution's own figures
            So(Item("VBCSTRET", &I::ICMS, &fn::TICMS::vBCSTRet, P::Substituicao), S::Gravada),
            So(Item("VICMSSTRET", &I::ICMS, &fn::TICMS::vICMSSTRet, P::Substituicao), S::Gravada),
            Sped(Item("BASE_IPI", &I::IPI, &fn::TIPI::vBC, P::Ipi), "VL_BC_IPI"),
            Sped(Item("ALIQ_IPI", &I::IPI, &fn::TIPI::pIPI, P::Ipi), "ALIQ_IPI"),
            Sped(Item("VALOR_IPI", &I::IPI, &fn::TIPI::vIPI, P::Ipi), "VL_IPI"),
            Item("VBCUFDEST", &I::ICMSUFDest, &fn::TICMSUFDest::vBCUFDest, P::Partilha),
            Item("PFCPUFDEST", &I::ICMSUFDest, &fn::TICMSUFDest::pFCPUFDest, P::Partilha),
            Item("PICMSUFDEST", &I::ICMSUFDest, &fn::TICMSUFDest::pICMSUFDest, P::Partilha),
            Item("PICMSINTER", &I::ICMSUFDest, &fn::TICMSUFDest::pICMSInter, P::Partilha),
            Item("PICMSINTERPART", &I::ICMSUFDest, &fn::TICMSUFDest::pICMSInterPart, P::Partilha),
            Item("VFCPUFDEST", &I::ICMSUFDest, &fn::TICMSUFDest::vFCPUFDest, P::Partilha),
            Item("VICMSUFDEST", &I::ICMSUFDest, &fn::TICMSUFDest::vICMSUFDest, P::Partilha),
            Item("VICMSUFREMET", &I::ICMSUFDest, &fn::TICMSUFDest::vICMSUFRemet, P::Partilha),
        };
        junta(r, doItem(ColunasImposto()));
        return r;
    }();
    return t;
}

} // namespace

// For 2.34567, QuatroCasas gives 2.3457, Reais gives 2.35 and Nenhum leaves it alone. With no
// default label, a compiler that checks switches can point out an enumerator added later.
double ArredondaColuna(TArredondaColuna a, double v) {
    switch (a) {
    case A::QuatroCasas:
        return br::ArredondaQuatroCasas(v);
    case A::Reais:
        return br::ArredondaReais(v);
    case A::Nenhum:
        break;
    }
    return v;
}

// The rows work on TImposto alone, without the product, which is what lets both item tables reuse
// them. A change here reaches NF-e and NFC-e alike.
const TColunasNota<I>& ColunasImposto() {
    static const TColunasNota<I> t{
        Sped(Imposto("BASE_ICMS", &I::ICMS, &fn::TICMS::vBC, P::IcmsProprio), "VL_BC_ICMS"),
        Sped(Imposto("ALIQ_ICMS", &I::ICMS, &fn::TICMS::pICMS, P::IcmsProprio), "ALIQ_ICM"),
        Sped(Imposto("VALOR_ICMS", &I::ICMS, &fn::TICMS::vICMS, P::IcmsProprio), "VL_ICMS"),
        // a code outside the table reads as 01; the builder keeps those each model accepts
        Codigo("CST_PIS", &I::PIS, &fn::TPIS::CST, fiscal::CSTPISToStr, fiscal::StrToCSTPIS, P::PisCofins),
        Sped(Imposto("BASE_PIS_ICMS", &I::PIS, &fn::TPIS::vBC, P::PisCofins), "VL_BC_PIS"),
        Sped(Imposto("ALIQ_PIS_ICMS", &I::PIS, &fn::TPIS::pPIS, P::PisCofins), "ALIQ_PIS_PERC", 4),
        Sped(Imposto("VALOR_PIS_ICMS", &I::PIS, &fn::TPIS::vPIS, P::PisCofins), "VL_PIS"),
        Codigo("CST_COFINS", &I::COFINS, &fn::TCOFINS::CST, fiscal::CSTCOFINSToStr, fiscal::StrToCSTCOFINS,
               P::PisCofins),
        Sped(Imposto("BASE_COFINS_ICMS", &I::COFINS, &fn::TCOFINS::vBC, P::PisCofins), "VL_BC_COFINS"),
        Sped(Imposto("ALIQ_COFINS_ICMS", &I::COFINS, &fn::TCOFINS::pCOFINS, P::PisCofins), "ALIQ_COFINS_PERC",
             4),
        Sped(Imposto("VALOR_COFINS_ICMS", &I::COFINS, &fn::TCOFINS::vCOFINS, P::PisCofins), "VL_COFINS"),
    };
    return t;
}

// The reference shows later additions and removals, and such a change can invalidate iterators
// into the table, so none should be held across one.
const TColunasNota<D>& ColunasItemNFe() {
    return itemNFe();
}

// The name is not compared with the rows already there; to replace a column, take the old row out
// first.
void AcrescentaColunaItemNFe(TColunaNota<D> coluna) {
    itemNFe().push_back(std::move(coluna));
}

void RetiraColunaItemNFe(const char* coluna) {
    TColunasNota<D>& t = itemNFe();
    // Compares the text of the names, case included, and drops every row that matches. The others
    // keep their order, and a name not found changes nothing.
    t.erase(std::remove_if(t.begin(), t.end(),
                           [coluna](const TColunaNota<D>& c) { return std::strcmp(c.coluna, coluna) == 0; }),
            t.end());
}

// Built once and then constant: rows added to or taken from the NF-e table do not show up here.
const TColunasNota<D>& ColunasItemNFCe() {
    static const TColunasNota<D> t = [] {
        TColunasNota<D> r{
            So(Prod("ITEM", &fn::TProd::nItem), S::Lida),
            So(Prod("ID_PRODUTO", &fn::TProd::cProd), S::Lida),
            So(Prod("UNIDADE", &fn::TProd::uCom), S::Lida),
            So(Arredonda(Prod("QTD", &fn::TProd::qCom), A::Nenhum), S::Lida),
            Sped(Prod("CFOP", &fn::TProd::CFOP), "CFOP"),
            // the line's amount is the stored one, to the cent; TOTAL, its net amount, follows
            Sped(Arredonda(Prod("VALOR_ITEM", &fn::TProd::vProd), A::Reais), "VL_ITEM"),
            Sped(Prod("VDESCONTO", &fn::TProd::vDesc), "VL_DESC"),
            Prod("OUTROS", &fn::TProd::vOutro),
            // computed from the line's amount where the product has a benefit code
            So(Item("VICMSDESON", &I::ICMS, &fn::TICMS::vICMSDeson, P::Desoneracao), S::Gravada),
        };
        // The shared rows must be in r before the loop, which looks for the three rates by name.
        // It alters the copies in r, so the NF-e table keeps its rounding for the same columns.
        junta(r, doItem(ColunasImposto()));
        // the NFC-e rows keep the rates as written
        for (TColunaNota<D>& c : r)
            for (const char* taxa : {"ALIQ_ICMS", "ALIQ_PIS_ICMS", "ALIQ_COFINS_ICMS"})
                if (std::strcmp(c.coluna, taxa) == 0) c.arredonda = A::Nenhum;
        return r;
    }();
    return t;
}

// Rows without a Sped wrapper, from VFCP down, carry no SPED name; the part of every row is
// Totais, set by the builder.
const TColunasNota<T>& ColunasTotaisNFe() {
    // the ICMS totals, the discount and the reliefs are the items' sums
    static const TColunasNota<T> t{
        Sped(Total("SUBTOTAL", &T::vProd), "VL_MERC"),
        So(Sped(Total("DESCONTO", &T::vDesc), "VL_DESC"), S::Gravada),
        Sped(Total("OUTROS", &T::vOutro), "VL_OUT_DA"),
        Sped(Total("FRETE", &T::vFrete), "VL_FRETE"),
        Sped(Total("SEGURO", &T::vSeg), "VL_SEGURO"),
        Sped(Total("TOTAL", &T::vNF), "VL_DOC"),
        So(Sped(Total("BASEICMS", &T::vBC), "VL_BC_ICMS"), S::Gravada),
        So(Sped(Total("TOTALICMS", &T::vICMS), "VL_ICMS"), S::Gravada),
        So(Sped(Total("BASE_ST", &T::vBCST), "VL_BC_ICMS_ST"), S::Gravada),
        So(Sped(Total("TOTAL_ST", &T::vST), "VL_ICMS_ST"), S::Gravada),
        Sped(Total("TOTAL_IPI", &T::vIPI), "VL_IPI"),
        Sped(Total("TOTALICMSPIS", &T::vPIS), "VL_PIS"),
        Sped(Total("TOTALICMSCOFINS", &T::vCOFINS), "VL_COFINS"),
        So(Total("VFCP", &T::vFCP), S::Gravada),
        So(Total("VFCP_ST", &T::vFCPST), S::Gravada),
        So(Total("VFCPUFDEST", &T::vFCPUFDest), S::Gravada),
        So(Total("VICMSUFDEST", &T::vICMSUFDest), S::Gravada),
        So(Total("VICMSUFREMET", &T::vICMSUFRemet), S::Gravada),
        So(Total("TOTAL_DESONERACAO", &T::vICMSDeson), S::Gravada),
    };
    return t;
}

// Smaller than the NF-e table: freight, insurance, substitution, IPI, FCP, the destination's share
// and the relief have no row, so those totals are not reached through it. DESCONTO is not limited
// to S::Gravada here, as it is for NF-e.
const TColunasNota<T>& ColunasTotaisNFCe() {
    static const TColunasNota<T> t{
        Sped(Total("SUBTOTAL", &T::vProd), "VL_MERC"),
        Sped(Total("DESCONTO", &T::vDesc), "VL_DESC"),
        Sped(Total("OUTROS", &T::vOutro), "VL_OUT_DA"),
        Sped(Total("TOTAL", &T::vNF), "VL_DOC"),
        So(Sped(Total("BASEICMS", &T::vBC), "VL_BC_ICMS"), S::Gravada),
        So(Sped(Total("TOTALICMS", &T::vICMS), "VL_ICMS"), S::Gravada),
        Sped(Total("TOTALICMSPIS", &T::vPIS), "VL_PIS"),
        Sped(Total("TOTALICMSCOFINS", &T::vCOFINS), "VL_COFINS"),
    };
    return t;
}

} // namespace qelt::dfe

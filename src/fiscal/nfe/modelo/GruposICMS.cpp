/*
 * Answers which ICMS blocks a tax situation carries by scanning two constant tables, one keyed by
 * CST and one by CSOSN. Both lookups return a copy of the row's flags, and they differ in their
 * answer for a code without a row.
 */
#include "fiscal/nfe/modelo/GruposICMS.h"

namespace qelt::fiscal::nfe {

namespace {

struct TLinhaCST {
    TpcnCSTIcms cst;
    TBlocosICMS blocos;
};

struct TLinhaCSOSN {
    TpcnCSOSNIcms csosn;
    TBlocosICMS blocos;
};

// Short names keep the rows aligned. Each row fills TBlocosICMS by position, so the columns must
// follow its declaration order.
constexpr bool S = true, n = false;

// clang-format off
//                             Proprio Fcp St Deson StDeson Retido Credito
constexpr TLinhaCST kCST[] = {
    {cst00, {S, S, n, n, n, n, n}},
    {cst10, {S, S, S, n, S, n, n}},
    {cst20, {S, S, n, S, n, n, n}},
    {cst30, {n, n, S, S, n, n, n}},
    {cst40, {n, n, n, S, n, n, n}},
    {cst41, {n, n, n, S, n, n, n}},
    {cst50, {n, n, n, S, n, n, n}},
    {cst51, {S, S, n, n, n, n, n}},
    {cst60, {n, n, n, n, n, S, n}},
    {cst70, {S, S, S, S, S, n, n}},
    {cst90, {S, S, S, S, S, n, n}},
};
constexpr TLinhaCSOSN kCSOSN[] = {
    {csosn101, {n, n, n, n, n, n, S}},
    {csosn102, {n, n, n, n, n, n, n}},
    {csosn103, {n, n, n, n, n, n, n}},
    {csosn201, {n, n, S, n, n, n, S}},
    {csosn202, {n, n, S, n, n, n, n}},
    {csosn203, {n, n, S, n, n, n, n}},
    {csosn300, {n, n, n, n, n, n, n}},
    {csosn400, {n, n, n, n, n, n, n}},
    {csosn500, {n, n, n, n, n, S, n}},
    {csosn900, {S, n, S, n, n, n, S}},
};
// clang-format on

} // namespace

TBlocosICMS BlocosCST(TpcnCSTIcms cst) {
    for (const auto& l : kCST)
        if (l.cst == cst) return l.blocos;
    // A CST without a row gets the first six blocks but not the credit.
    return {S, S, S, S, S, S, n};
}

TBlocosICMS BlocosCSOSN(TpcnCSOSNIcms csosn) {
    for (const auto& l : kCSOSN)
        if (l.csosn == csosn) return l.blocos;
    // An unlisted CSOSN gets no block at all.
    return {};
}

} // namespace qelt::fiscal::nfe

#pragma once
#include "fiscal/core/tabelas/ConversaoDFe.h"

#include <QString>

// Which blocks of elements each ICMS group carries (layout 4.00), read from the rows of the ICMS
// group's table (campos/CamposICMS.cpp, where each row names its block): the writer writes a block
// only where its group's form holds it, and the builders clear, the totals sum and the rules of
// substitution ask the same.
namespace qelt::fiscal::nfe {

struct TBlocosICMS {
    bool Proprio = false;
    bool Fcp = false;
    bool St = false; // with the FCP of the substitution
    bool Deson = false;
    bool StDeson = false;
    bool Retido = false; // the substitution retained before, with its FCP
    bool Credito = false;
    // The form requires the ST block: the operation computes the substitution. Where the block
    // is optional (CST 90, CSOSN 900) an ST typed on the item is kept as given.
    bool StExigido = false;
    // The form requires the credit (CSOSN 101, 201): the operation computes it; CSOSN 900's
    // optional credit is kept as given.
    bool CreditoExigido = false;

    // Under substitution for the CFOP and the CEST: computed now or retained before.
    bool SobSubstituicao() const { return StExigido || Retido; }
};

// Under the regime normal. The partition, representative and single-phase groups carry what
// they are given: every block.
TBlocosICMS BlocosCST(TpcnCSTIcms cst);
// Under Simples Nacional.
TBlocosICMS BlocosCSOSN(TpcnCSOSNIcms csosn);
// Of a situation as stored: the CST's two digits under the regime normal, the CSOSN under
// Simples Nacional; no block for a code of neither table.
TBlocosICMS BlocosSituacaoICMS(bool simples, const QString& situacao);

} // namespace qelt::fiscal::nfe

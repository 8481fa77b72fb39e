#pragma once
#include "fiscal/core/tabelas/ConversaoDFe.h"

// Which blocks of elements each ICMS group carries (layout 4.00), read from the rows of the ICMS
// group's table (campos/CamposICMS.cpp, where these are defined): the writer writes a block only
// where its group's form holds it, and the builders clear and the totals sum the same.
namespace qelt::fiscal::nfe {

struct TBlocosICMS {
    bool Proprio = false; // modBC, vBC, pRedBC, pICMS, vICMS
    bool Fcp = false;     // vBCFCP, pFCP, vFCP
    bool St = false;      // modBCST, pMVAST, pRedBCST, vBCST, pICMSST, vICMSST and the FCP-ST
    bool Deson = false;   // vICMSDeson, motDesICMS
    bool StDeson = false; // vICMSSTDeson, motDesICMSST
    bool Retido = false;  // vBCSTRet, pST, vICMSSubstituto, vICMSSTRet and the FCP-ST retained
    bool Credito = false; // pCredSN, vCredICMSSN
};

// Under the regime normal. The partition, representative and single-phase groups carry what
// they are given: every block.
TBlocosICMS BlocosCST(TpcnCSTIcms cst);
// Under Simples Nacional.
TBlocosICMS BlocosCSOSN(TpcnCSOSNIcms csosn);

} // namespace qelt::fiscal::nfe

#pragma once
#include "fiscal/core/certificados/Signature.h"
#include "fiscal/cte/CTeCabecalho.h"
#include "fiscal/cte/CTeImposto.h"
#include "fiscal/cte/CTeNormal.h"
#include "fiscal/cte/CTeOutros.h"
#include "fiscal/cte/ProcCTe.h"

// The CT-e document model: a passive tree, one class per group of the layout, created whole
// with the document. It holds a CT-e, a CT-e OS, a GTV-e or a simplified CT-e of any layout;
// the kind follows from ide.modelo and ide.tpCTe, and the writers and readers decide which
// groups a kind and a layout use.
namespace qelt::fiscal::cte {

class TCTe {
public:
    TCTe() = default;
    TCTe(const TCTe&) = delete;
    TCTe& operator=(const TCTe&) = delete;

    TInfCTe infCTe;
    TIde ide;
    TCompl Compl; // tag compl: an operator name of C++
    TEmit Emit;   // tag emit: a macro of Qt; its CNPJ holds a CPF where the issuer is a person
    TToma toma;
    TRem rem;
    TExped exped;
    TReceb receb;
    TDest dest;
    TVPrest vPrest;
    TImp imp;
    TInfCTeNorm infCTeNorm;
    TInfCteComp infCteComp;
    TInfCteCompCollection infCteComp10;
    TInfCteAnu infCteAnu;
    TautXMLCollection autXML;
    TinfRespTec infRespTec;
    TinfSolicNFF infSolicNFF;
    TinfPAA infPAA;
    TinfCTeSupl infCTeSupl;
    TEnderEmit origem;
    TEnderEmit destino;
    TdetGTV detGTV;
    TProcCTe procCTe;
    TSignature signature;
    TInfCarga infCarga;
    TdetCollection det;
    TinfModal infModal;
    TCobr cobr;
    TInfCteSub infCteSub;
    Ttotal total;
};

} // namespace qelt::fiscal::cte

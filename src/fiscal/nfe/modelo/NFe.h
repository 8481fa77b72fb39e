#pragma once
#include "fiscal/nfe/modelo/AssinaturaNFe.h"
#include "fiscal/nfe/modelo/Cobr.h"
#include "fiscal/nfe/modelo/Det.h"
#include "fiscal/nfe/modelo/Ide.h"
#include "fiscal/nfe/modelo/InfAdic.h"
#include "fiscal/nfe/modelo/Partes.h"
#include "fiscal/nfe/modelo/ProcNFe.h"
#include "fiscal/nfe/modelo/Total.h"
#include "fiscal/nfe/modelo/Transp.h"

#include <memory>

namespace qelt::fiscal::nfe {

// One electronic invoice, model 55 (NF-e) or 65 (NFC-e), as a tree of groups named after
// the tags of layout 4.00. Each group and list is owned here and never null; the model
// does no XML, no I/O and no computing: writers, readers and rules work on it.
class TNFe {
private:
    std::unique_ptr<TSignature, TSignatureDeleter> signature_;

public:
    TNFe();
    ~TNFe();
    TNFe(const TNFe&) = delete;
    TNFe& operator=(const TNFe&) = delete;

    TinfNFe infNFe;
    TIde Ide;
    TEmit Emit;
    TAvulsa Avulsa;
    TDest Dest;
    TRetirada Retirada;
    TEntrega Entrega;
    TautXMLCollection autXML;
    TDetCollection Det;
    TTotal Total;
    TTransp Transp;
    TCobr Cobr;
    TpagCollection pag;
    TinfIntermed infIntermed;
    TInfAdic InfAdic;
    TExporta exporta;
    TCompra compra;
    Tcana cana;
    TinfNFeSupl infNFeSupl;
    // After signing: reference URI, digest, signature value and certificate read back.
    TSignature& signature;
    TProcNFe procNFe;
    TinfRespTec infRespTec;
    Tagropecuario agropecuario;
    TIBSCBSSelTot IBSCBSSelTot;

    // Deep copy of the whole document, signature and protocol included.
    void Assign(const TNFe& Source);
    bool operator==(const TNFe& Other) const;
};

} // namespace qelt::fiscal::nfe

#pragma once
#include "fiscal/core/documentos/DFeVinculos.h"
#include "fiscal/core/tabelas/ConversaoDFe.h"

#include <QIODevice>
#include <QString>

namespace qelt::fiscal::nfe {

class TNFe;
class TVizeNFe;

// The printout of notes (DANFE or DANFCe) a note list prints through; the report engine
// behind it is the application's. Without a note every note of the linked component is
// printed.
class TVizeDFeDANFeReport : public TComponenteVinculavel {
public:
    TpcnTipoImpressao TipoDANFE = tiRetrato;
    QString ArquivoPDF; // the file of the last PDF
    TVizeNFe* VIZeNFe = nullptr;

    virtual void ImprimirDANFE(TNFe* NFe = nullptr) = 0;
    virtual void ImprimirDANFECancelado(TNFe* NFe = nullptr) = 0;
    virtual void ImprimirDANFEResumido(TNFe* NFe = nullptr) = 0;
    virtual void ImprimirDANFEPDF(TNFe* NFe = nullptr) = 0;
    virtual void ImprimirDANFEPDF(QIODevice& Stream, TNFe* NFe = nullptr) = 0;
    virtual void ImprimirDANFEResumidoPDF(TNFe* NFe = nullptr) = 0;
    virtual void ImprimirDANFEResumidoPDF(QIODevice& Stream, TNFe* NFe = nullptr) = 0;
    // The event batch and the voiding of the linked component; the PDF forms set ArquivoPDF.
    virtual void ImprimirEVENTO(TNFe* NFe = nullptr) = 0;
    virtual void ImprimirEVENTOPDF(TNFe* NFe = nullptr) = 0;
    virtual void ImprimirINUTILIZACAO(TNFe* NFe = nullptr) = 0;
    virtual void ImprimirINUTILIZACAOPDF(TNFe* NFe = nullptr) = 0;
};

} // namespace qelt::fiscal::nfe

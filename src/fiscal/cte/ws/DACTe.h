#pragma once
#include "fiscal/core/documentos/DFeVinculos.h"
#include "fiscal/core/tabelas/ConversaoDFe.h"

#include <QIODevice>
#include <QString>

namespace qelt::fiscal::cte {

class TCTe;
class TVizeCTe;

// The printout of CT-e (DACTE) a document list prints through; the report engine behind it
// is the application's. Without a document every document of the linked component prints.
class TVizeCTeDACTEClass : public TComponenteVinculavel {
public:
    TpcnTipoImpressao TipoDACTE = tiRetrato;
    QString ArquivoPDF; // the file of the last PDF
    QString PathPDF;
    TVizeCTe* VIZeCTE = nullptr;

    virtual void ImprimirDACTe(TCTe* CTe = nullptr) = 0;
    virtual void ImprimirDACTePDF(TCTe* CTe = nullptr) = 0;
    virtual void ImprimirDACTePDF(QIODevice& Stream, TCTe* CTe = nullptr) = 0;
    // The event request and the voiding of the linked component.
    virtual void ImprimirEVENTO(TCTe* CTe = nullptr) = 0;
    virtual void ImprimirEVENTOPDF(TCTe* CTe = nullptr) = 0;
    virtual void ImprimirINUTILIZACAO(TCTe* CTe = nullptr) = 0;
    virtual void ImprimirINUTILIZACAOPDF(TCTe* CTe = nullptr) = 0;
};

} // namespace qelt::fiscal::cte

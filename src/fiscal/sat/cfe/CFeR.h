#pragma once
#include "fiscal/core/xml/Leitor.h"
#include "fiscal/sat/cfe/CFe.h"

namespace qelt::fiscal::cfe {

// Reads a CF-e, signed by the device or as the sale data the application sends, from the
// text in Leitor.Arquivo into the model. A CF-e from the device (it holds nserieSAT)
// replaces the whole model; sale data overwrites only the groups it carries.
class TCFeR {
public:
    explicit TCFeR(TCFe& AOwner) : CFe(AOwner) {}
    TCFeR(const TCFeR&) = delete;
    TCFeR& operator=(const TCFeR&) = delete;

    TLeitor Leitor;
    TCFe& CFe;

    // True; an item number, date or time that cannot be converted raises, leaving what
    // was read before in the model.
    bool LerXml();

private:
    void LerInfCFe();
    void LerIde();
    void LerEmit();
    void LerDest();
    void LerEntrega();
    void LerItens();
    void LerItem(TDetCollectionItem& det);
    void LerTotal();
    void LerPgto();
    void LerInfAdic();
    void LerSignature();
};

// Reading helpers shared by the CF-e and cancellation readers.
QString LerTextoCFe(const TLeitor& leitor, const QString& tag);
int LerInteiroCFe(const TLeitor& leitor, const QString& tag);
double LerDecimalCFe(const TLeitor& leitor, const QString& tag);
// The Id attribute upper-cased with every "CFE" removed: the access key alone.
QString ChaveDoIdCFe(const QString& id);
// Date and time elements (YYYYMMDD, HHMMSS) into a date-and-time; bad digits raise.
QDateTime LerDataHoraCFe(const TLeitor& leitor, const QString& tagData, const QString& tagHora);

} // namespace qelt::fiscal::cfe

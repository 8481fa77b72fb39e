#pragma once
#include "fiscal/core/xml/Leitor.h"
#include "fiscal/sat/cfe/CFeCanc.h"

namespace qelt::fiscal::cfe::canc {

// Reads a cancellation CF-e from Leitor.Arquivo, clearing the model first.
class TCFeCancR {
public:
    explicit TCFeCancR(TCFeCanc& AOwner) : CFeCanc(AOwner) {}
    TCFeCancR(const TCFeCancR&) = delete;
    TCFeCancR& operator=(const TCFeCancR&) = delete;

    TLeitor Leitor;
    TCFeCanc& CFeCanc;

    bool LerXml();
};

} // namespace qelt::fiscal::cfe::canc

/*
 * Writes the closing block of record totals and line counts. QTD_LIN_9 builds up through the 9001
 * and 9900 writers, so both must run before 9990 prints it.
 */
#include "sped/EFDBloco_9_Class.h"

namespace qelt::sped {

void TBloco_9::CriaRegistros() {
    FRegistro9001 = std::make_unique<TRegistro9001>();
    FRegistro9900 = std::make_unique<TRegistro9900List>();
    FRegistro9990 = std::make_unique<TRegistro9990>();
    FRegistro9999 = std::make_unique<TRegistro9999>();
}

void TBloco_9::WriteRegistro9001() {
    Linha().L(u"9001").L(static_cast<int>(FRegistro9001->IND_MOV), 0);
    FechaLinha();
    ++FRegistro9990->QTD_LIN_9;
}

// With three entries this adds 5 to the 1 from 9001, so 9990 prints 6.
void TBloco_9::WriteRegistro9900() {
    for (const auto& r : *FRegistro9900) {
        Linha().L(u"9900").L(r->REG_BLC).L(r->QTD_REG_BLC, 0);
        FechaLinha();
    }
    // The 9900 lines, plus the 9990 and 9999 lines that follow.
    FRegistro9990->QTD_LIN_9 += FRegistro9900->Count() + 2;
}

void TBloco_9::WriteRegistro9990() {
    Linha().L(u"9990").L(FRegistro9990->QTD_LIN_9, 0);
    FechaLinha();
}

void TBloco_9::WriteRegistro9999() {
    Linha().L(u"9999").L(FRegistro9999->QTD_LIN, 0);
    FechaLinha();
}

} // namespace qelt::sped

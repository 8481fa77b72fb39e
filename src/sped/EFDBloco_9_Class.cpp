#include "sped/EFDBloco_9_Class.h"

namespace qelt::sped {

void TBloco_9::CriaRegistros() {
    FRegistro9001 = std::make_unique<TRegistro9001>();
    FRegistro9900 = std::make_unique<TRegistro9900List>();
    FRegistro9990 = std::make_unique<TRegistro9990>();
    FRegistro9999 = std::make_unique<TRegistro9999>();
}

void TBloco_9::WriteRegistro9001() {
    Add(LFill("9001") + LFill(static_cast<int>(FRegistro9001->IND_MOV), 0));
    ++FRegistro9990->QTD_LIN_9;
}

void TBloco_9::WriteRegistro9900() {
    for (const auto& r : *FRegistro9900)
        Add(LFill("9900") + LFill(r->REG_BLC) + LFill(r->QTD_REG_BLC, 0));
    // The 9900 lines, plus the 9990 and 9999 lines that follow.
    FRegistro9990->QTD_LIN_9 += FRegistro9900->Count() + 2;
}

void TBloco_9::WriteRegistro9990() {
    Add(LFill("9990") + LFill(FRegistro9990->QTD_LIN_9, 0));
}

void TBloco_9::WriteRegistro9999() {
    Add(LFill("9999") + LFill(FRegistro9999->QTD_LIN, 0));
}

} // namespace qelt::sped

#pragma once
#include "sped/EFDBlocos.h"
#include "sped/RegistroList.h"

namespace qelt::sped {

// Block 9 stays "with data": its 9900 lines are always there.
class TRegistro9001 : public TOpenBlocos {};

class TRegistro9900 {
public:
    QString REG_BLC;
    int QTD_REG_BLC = 0;
};
using TRegistro9900List = TRegistroList<TRegistro9900>;

class TRegistro9990 {
public:
    int QTD_LIN_9 = 0;
};

class TRegistro9999 {
public:
    int QTD_LIN = 0;
};

} // namespace qelt::sped

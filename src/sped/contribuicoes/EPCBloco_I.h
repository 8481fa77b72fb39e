/*
 * Plain data for block I, without logic: each record owns the lists of its children, giving the
 * chain I001, I010, I100, I200, I300, with the process references I199, I299 and I399 hanging from
 * the last three. The writer of the block walks this tree from the top down and keeps its line
 * total in I990.
 */
#pragma once
#include "sped/RegistroList.h"
#include "sped/contribuicoes/EPCBlocos.h"

#include <QString>

namespace qelt::sped::contribuicoes {

using TRegistroI199 = TRegistroProcesso;
using TRegistroI299 = TRegistroProcesso;
using TRegistroI399 = TRegistroProcesso;
using TRegistroI199List = TRegistroList<TRegistroI199>;
using TRegistroI299List = TRegistroList<TRegistroI299>;
using TRegistroI399List = TRegistroList<TRegistroI399>;

class TRegistroI300 {
public:
    QString COD_COMP;
    double DET_VALOR = 0;
    QString COD_CTA, INFO_COMPL;
    // The three lists of process references share one class, so only the parent tells the levels
    // apart.
    TRegistroI399List RegistroI399;
};
using TRegistroI300List = TRegistroList<TRegistroI300>;

class TRegistroI200 {
public:
    QString NUM_CAMPO, COD_DET;
    double DET_VALOR = 0;
    QString COD_CTA, INFO_COMPL;
    TRegistroI299List RegistroI299;
    TRegistroI300List RegistroI300;
};
using TRegistroI200List = TRegistroList<TRegistroI200>;

class TRegistroI100 {
public:
    double VL_REC = 0;
    TVizeCstPisCofins CST_PIS_COFINS = stpiscofinsOperTribuComAliqBasica;
    double VL_TOT_DED_GER = 0, VL_TOT_DED_ESP = 0, VL_BC_PIS = 0, ALIQ_PIS = 0, VL_PIS = 0, VL_BC_COFINS = 0,
           ALIQ_COFINS = 0, VL_COFINS = 0;
    QString INFO_COMPL;
    TRegistroI199List RegistroI199;
    TRegistroI200List RegistroI200;
};
using TRegistroI100List = TRegistroList<TRegistroI100>;

class TRegistroI010 {
public:
    QString CNPJ;
    int IND_ATIV = 0;
    QString INFO_COMPL;
    TRegistroI100List RegistroI100;
};
using TRegistroI010List = TRegistroList<TRegistroI010>;

class TRegistroI001 : public TOpenBlocos {
public:
    TRegistroI010List RegistroI010;
};

class TRegistroI990 {
public:
    int QTD_LIN_I = 0;
};

} // namespace qelt::sped::contribuicoes

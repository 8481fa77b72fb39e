#pragma once
#include "sped/EFDBlocos.h"
#include "sped/RegistroList.h"

#include <QDate>
#include <QString>

// The registers both EFD files write with the same fields: one class each, in the namespace
// both files' blocks live under. A child list only one file fills (0175 below 0150) stays
// empty in the other, whose layout never reads it.
namespace qelt::sped {

// Block 0: the accountant and the participants.
class TRegistro0100 {
public:
    QString NOME, CPF, CRC, CNPJ, CEP, ENDERECO, NUM, COMPL, BAIRRO, FONE, FAX, EMAIL;
    int COD_MUN = 0;
};
using TRegistro0100List = TRegistroList<TRegistro0100>;

class TRegistro0175 {
public:
    QDate DT_ALT;
    QString NR_CAMPO, CONT_ANT;
};
using TRegistro0175List = TRegistroList<TRegistro0175>;

class TRegistro0150 {
public:
    QString COD_PART, NOME, COD_PAIS, CNPJ, CPF, IE;
    int COD_MUN = 0;
    QString SUFRAMA, ENDERECO, NUM, COMPL, BAIRRO;
    TRegistro0175List Registro0175;
};

class TRegistro0150List : public TRegistroList<TRegistro0150> {
public:
    // 14 digits: by CNPJ; 11: by CPF (with or without punctuation); otherwise by COD_PART.
    bool LocalizaRegistro(const QString& pCOD_PART) const { return LocalizaParticipante(pCOD_PART); }
};

// Block C: the import document of a goods document.
class TRegistroC120 {
public:
    TVizeDoctoImporta COD_DOC_IMP = diImportacao;
    QString NUM_DOC__IMP;
    double PIS_IMP = 0, COFINS_IMP = 0;
    QString NUM_ACDRAW;
};
using TRegistroC120List = TRegistroList<TRegistroC120>;

// Closing registers of the blocks both files have: the block's line count.
class TRegistroC990 {
public:
    int QTD_LIN_C = 0;
};

class TRegistroD990 {
public:
    int QTD_LIN_D = 0;
};

class TRegistro1990 {
public:
    int QTD_LIN_1 = 0;
};

} // namespace qelt::sped

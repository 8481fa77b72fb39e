/*
 * Holds the service invoices of block A as plain records nested by value: A001 owns the
 * establishments, an A010 its A100 documents, and an A100 its four lists of details. Nothing is
 * computed or checked here; the writer reads the tree from the top down.
 */
#pragma once
#include "sped/RegistroList.h"
#include "sped/contribuicoes/EPCBlocos.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace qelt::sped::contribuicoes {

// Every amount and rate of block A is a Variant: a number, or unassigned for zero.

class TRegistroA110 {
public:
    QString COD_INF, TXT_COMPL;
};
using TRegistroA110List = TRegistroList<TRegistroA110>;

class TRegistroA111 {
public:
    QString NUM_PROC;
    TVizeOrigemProcesso IND_PROC = opJusticaFederal;
};
using TRegistroA111List = TRegistroList<TRegistroA111>;

class TRegistroA120 {
public:
    QVariant VL_TOT_SERV, VL_BC_PIS, VL_PIS_IMP;
    // A default QDate is null, so an unset payment date differs from any real one.
    QDate DT_PAG_PIS;
    QVariant VL_BC_COFINS, VL_COFINS_IMP;
    QDate DT_PAG_COFINS;
    TVizeLocalExecServico LOC_EXE_SERV = lesExecutPais;
};
using TRegistroA120List = TRegistroList<TRegistroA120>;

class TRegistroA170 {
public:
    int NUM_ITEM = 0;
    QString COD_ITEM, DESCR_COMPL;
    QVariant VL_ITEM, VL_DESC;
    TVizeNatBcCred NAT_BC_CRED = bccVazio;
    TVizeIndOrigCred IND_ORIG_CRED = opcMercadoInterno;
    // New items start with the normal-rate code here and in CST_COFINS; the two are independent,
    // so changing one leaves the other.
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    QVariant VL_BC_PIS, ALIQ_PIS, VL_PIS;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    QVariant VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    QString COD_CTA, COD_CCUS;
};
using TRegistroA170List = TRegistroList<TRegistroA170>;

class TRegistroA100 {
public:
    TVizeIndOper IND_OPER = itoContratado;
    TVizeIndEmit IND_EMIT = iedfProprio;
    QString COD_PART;
    // The writer tests this code: sdfCancelado makes it blank the key and dates of this very
    // record.
    TVizeCodSit COD_SIT = sdfRegular;
    QString SER, SUB, NUM_DOC, CHV_NFSE;
    QDate DT_DOC, DT_EXE_SERV;
    QVariant VL_DOC;
    TVizeIndPgto IND_PGTO = tpVista;
    QVariant VL_DESC, VL_BC_PIS, VL_PIS, VL_BC_COFINS, VL_COFINS, VL_PIS_RET, VL_COFINS_RET, VL_ISS;
    TRegistroA110List RegistroA110;
    TRegistroA111List RegistroA111;
    TRegistroA120List RegistroA120;
    TRegistroA170List RegistroA170;
};
using TRegistroA100List = TRegistroList<TRegistroA100>;

class TRegistroA010 {
public:
    QString CNPJ;
    TRegistroA100List RegistroA100;
};
using TRegistroA010List = TRegistroList<TRegistroA010>;

class TRegistroA001 : public TOpenBlocos {
public:
    TRegistroA010List RegistroA010;
};

class TRegistroA990 {
public:
    // Zero also tells the writer that the opening line is still to be written.
    int QTD_LIN_A = 0;
};

} // namespace qelt::sped::contribuicoes

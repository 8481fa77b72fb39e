/*
 * Holds the records of block D in memory as a tree that a writer later walks. TRegistroD001 is the
 * root and carries the establishments, each TRegistroD010 carries the lists of documents and
 * summaries, and these carry their PIS, COFINS and process details. The classes have data but no
 * methods: the layouts reach the members by pointer, so a member's type decides which kind of
 * field can write it. Numbers start at zero, dates null and Variants unassigned, and a caller
 * fills what applies before the block is written.
 */
#pragma once
#include "sped/RegistroList.h"
#include "sped/comum/Registros.h"
#include "sped/contribuicoes/EPCBlocos.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace qelt::sped::contribuicoes {

// Registers written alike in both files.
using sped::TRegistroD990;

// Amounts are fixed-point values of four decimals held as double; Variants are a number
// or unassigned.

using TRegistroD111 = TRegistroProcesso;
using TRegistroD209 = TRegistroProcesso;
using TRegistroD309 = TRegistroProcesso;
using TRegistroD359 = TRegistroProcesso;
using TRegistroD509 = TRegistroProcesso;
using TRegistroD609 = TRegistroProcesso;
using TRegistroD111List = TRegistroList<TRegistroD111>;
using TRegistroD209List = TRegistroList<TRegistroD209>;
using TRegistroD309List = TRegistroList<TRegistroD309>;
using TRegistroD359List = TRegistroList<TRegistroD359>;
using TRegistroD509List = TRegistroList<TRegistroD509>;
using TRegistroD609List = TRegistroList<TRegistroD609>;

// PIS detail of a D100. The status starts at a real enumerator, not at an empty one, so a caller
// that forgets to set it still declares a tax status, while NAT_BC_CRED does start at bccVazio.
class TRegistroD101 {
public:
    TVizeNaturezaFrtContratado IND_NAT_FRT = nfcVendaOnusEstVendedor;
    double VL_ITEM = 0;
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    TVizeNatBcCred NAT_BC_CRED = bccVazio;
    double VL_BC_PIS = 0, ALIQ_PIS = 0, VL_PIS = 0;
    QString COD_CTA;
};
using TRegistroD101List = TRegistroList<TRegistroD101>;

// COFINS counterpart of D101, field for field. The two lists are independent, so a caller adds one
// record to each for the same item.
class TRegistroD105 {
public:
    TVizeNaturezaFrtContratado IND_NAT_FRT = nfcVendaOnusEstVendedor;
    double VL_ITEM = 0;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    TVizeNatBcCred NAT_BC_CRED = bccVazio;
    double VL_BC_COFINS = 0, ALIQ_COFINS = 0, VL_COFINS = 0;
    QString COD_CTA;
};
using TRegistroD105List = TRegistroList<TRegistroD105>;

class TRegistroD100 {
public:
    QString IND_OPER; // written as stored
    TVizeIndEmit IND_EMIT = iedfProprio;
    QString COD_PART, COD_MOD;
    // Besides giving its own field, this status decides how the amounts below are written: a zero
    // VL_DOC is a number in a regular document and an empty field in a cancelled one.
    TVizeCodSit COD_SIT = sdfRegular;
    QString SER, SUB, NUM_DOC, CHV_CTE;
    QDate DT_DOC, DT_A_P;
    // TP_CT_e goes out under the field name TP_CTE, so a search by the layout's name doesn't find
    // this member.
    QString TP_CT_e, CHV_CTE_REF;
    double VL_DOC = 0, VL_DESC = 0;
    // The code for this value depends on the period of the file, not on the document's own dates;
    // FreteD100 picks it.
    TVizeIndFrt IND_FRT = tfPorContaEmitente;
    double VL_SERV = 0, VL_BC_ICMS = 0, VL_ICMS = 0, VL_NT = 0;
    QString COD_INF, COD_CTA;
    TRegistroD101List RegistroD101;
    TRegistroD105List RegistroD105;
    TRegistroD111List RegistroD111;
};
using TRegistroD100List = TRegistroList<TRegistroD100>;

class TRegistroD201 {
public:
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    double VL_ITEM = 0, VL_BC_PIS = 0, ALIQ_PIS = 0, VL_PIS = 0;
    QString COD_CTA;
};
using TRegistroD201List = TRegistroList<TRegistroD201>;

class TRegistroD205 {
public:
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    double VL_ITEM = 0, VL_BC_COFINS = 0, ALIQ_COFINS = 0, VL_COFINS = 0;
    QString COD_CTA;
};
using TRegistroD205List = TRegistroList<TRegistroD205>;

class TRegistroD200 {
public:
    QString COD_MOD;
    TVizeCodSit COD_SIT = sdfRegular;
    QString SER, SUB;
    // A range of documents summed up in one record. The numbers are integers here, unlike the text
    // NUM_DOC of D100, so leading zeros in the source are not kept.
    int NUM_DOC_INI = 0, NUM_DOC_FIN = 0, CFOP = 0;
    QDate DT_REF;
    double VL_DOC = 0, VL_DESC = 0;
    TRegistroD201List RegistroD201;
    TRegistroD205List RegistroD205;
    TRegistroD209List RegistroD209;
};
using TRegistroD200List = TRegistroList<TRegistroD200>;

// Carries PIS and COFINS side by side in the record itself, where D200 puts them into child lists.
// Its one child list is for processes.
class TRegistroD300 {
public:
    QString COD_MOD, SER;
    // SUB is an integer here but text in D100 and D200, so a value copied between them needs
    // converting.
    int SUB = 0, NUM_DOC_INI = 0, NUM_DOC_FIN = 0, CFOP = 0;
    QDate DT_REF;
    double VL_DOC = 0, VL_DESC = 0;
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    double VL_BC_PIS = 0, ALIQ_PIS = 0, VL_PIS = 0;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    double VL_BC_COFINS = 0, ALIQ_COFINS = 0, VL_COFINS = 0;
    QString COD_CTA;
    TRegistroD309List RegistroD309;
};
using TRegistroD300List = TRegistroList<TRegistroD300>;

class TRegistroD350 {
public:
    QString COD_MOD, ECF_MOD, ECF_FAB;
    QDate DT_DOC;
    int CRO = 0, CRZ = 0, NUM_COO_FIN = 0;
    double GT_FIN = 0, VL_BRT = 0;
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    // Unassigned and zero are different values here, which a double could not express. A base and
    // rate by value can thus be filled while the pair by quantity stays unassigned, or the other
    // way round.
    QVariant VL_BC_PIS, ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    QVariant VL_BC_COFINS, ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT, VL_COFINS;
    QString COD_CTA;
    TRegistroD359List RegistroD359;
};
using TRegistroD350List = TRegistroList<TRegistroD350>;

class TRegistroD501 {
public:
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    double VL_ITEM = 0;
    TVizeNatBcCred NAT_BC_CRED = bccVazio;
    double VL_BC_PIS = 0, ALIQ_PIS = 0, VL_PIS = 0;
    QString COD_CTA;
};
using TRegistroD501List = TRegistroList<TRegistroD501>;

class TRegistroD505 {
public:
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    double VL_ITEM = 0;
    TVizeNatBcCred NAT_BC_CRED = bccVazio;
    double VL_BC_COFINS = 0, ALIQ_COFINS = 0, VL_COFINS = 0;
    QString COD_CTA;
};
using TRegistroD505List = TRegistroList<TRegistroD505>;

class TRegistroD500 {
public:
    // An enumerator here, whereas D100 keeps IND_OPER as text; the two can't be assigned to one
    // another directly.
    TVizeIndOper IND_OPER = itoContratado;
    TVizeIndEmit IND_EMIT = iedfProprio;
    QString COD_PART, COD_MOD;
    TVizeCodSit COD_SIT = sdfRegular;
    QString SER;
    int SUB = 0, NUM_DOC = 0;
    QDate DT_DOC, DT_A_P;
    double VL_DOC = 0, VL_DESC = 0, VL_SERV = 0, VL_SERV_NT = 0, VL_TERC = 0, VL_DA = 0, VL_BC_ICMS = 0,
           VL_ICMS = 0;
    QString COD_INF;
    double VL_PIS = 0, VL_COFINS = 0;
    // Kept in the record for any period, but written as a field just for files that start on or
    // after 1 April 2025.
    QString CHV_DOC_E;
    TRegistroD501List RegistroD501;
    TRegistroD505List RegistroD505;
    TRegistroD509List RegistroD509;
};
using TRegistroD500List = TRegistroList<TRegistroD500>;

class TRegistroD601 {
public:
    int COD_CLASS = 0;
    QVariant VL_ITEM, VL_DESC;
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    // VL_PIS has the same type as its neighbours but not the same rule: left unassigned, it is
    // still written as an amount.
    QVariant VL_BC_PIS, ALIQ_PIS, VL_PIS;
    QString COD_CTA;
};
using TRegistroD601List = TRegistroList<TRegistroD601>;

class TRegistroD605 {
public:
    int COD_CLASS = 0;
    QVariant VL_ITEM, VL_DESC;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    QVariant VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    QString COD_CTA;
};
using TRegistroD605List = TRegistroList<TRegistroD605>;

// A consolidation over a span of dates, so it has a consumer count and two dates but no document
// number, status or participant.
class TRegistroD600 {
public:
    QString COD_MOD;
    int COD_MUN = 0;
    QString SER;
    int SUB = 0;
    TVizeIndRec IND_REC = irPropServPrestados;
    int QTD_CONS = 0;
    QDate DT_DOC_INI, DT_DOC_FIN;
    double VL_DOC = 0, VL_DESC = 0, VL_SERV = 0, VL_SERV_NT = 0, VL_TERC = 0, VL_DA = 0, VL_BC_ICMS = 0,
           VL_ICMS = 0, VL_PIS = 0, VL_COFINS = 0;
    TRegistroD601List RegistroD601;
    TRegistroD605List RegistroD605;
    TRegistroD609List RegistroD609;
};
using TRegistroD600List = TRegistroList<TRegistroD600>;

// Root of one establishment's data. The order of the lines comes from the writer's table kD010, so
// moving these members does not move any output.
class TRegistroD010 {
public:
    QString CNPJ;
    TRegistroD100List RegistroD100;
    TRegistroD200List RegistroD200;
    TRegistroD300List RegistroD300;
    TRegistroD350List RegistroD350;
    TRegistroD500List RegistroD500;
    TRegistroD600List RegistroD600;
};
using TRegistroD010List = TRegistroList<TRegistroD010>;

// The movement indicator comes from TOpenBlocos; the writer overwrites it according to whether
// RegistroD010 has any records.
class TRegistroD001 : public TOpenBlocos {
public:
    TRegistroD010List RegistroD010;
};

} // namespace qelt::sped::contribuicoes

/*
 * Holds the data of block F of the EFD-Contribuições as plain records that a caller fills and
 * TBloco_F turns into lines. The tree starts at TRegistroF001, which lists the F010
 * establishments; each of these carries the lists of its operations, and several of those carry
 * process registers below them. Nothing is calculated or checked here, so totals and tax amounts
 * are written as the caller stored them. Registers with the same fields share a base class or are
 * aliases of one type. The enumerations are converted by position, so the order of their
 * enumerators must match the writer's code tables.
 */
#pragma once
#include "sped/RegistroList.h"
#include "sped/contribuicoes/EPCBlocos.h"

#include <QDate>
#include <QString>

namespace qelt::sped::contribuicoes {

// The enumerations of block F that its writer converts itself.
enum TVizeInd_Rec : int {
    // The number of each enumerator is its index in kIndRecF525: crCliente is 0 and gives "01",
    // crOutros is 5 and gives "99". A new kind goes before crOutros here and before "99" there.
    crCliente,
    crAdministradora,
    crTituloDeCredito,
    crDocumentoFiscal,
    crItemVendido,
    crOutros
};
// Indexes kIndNatRetF600. The last one, indOutrasRetencoes, is 5 and becomes "99", so the code is
// not simply the number plus one.
enum TVizeIndNatRetFonte : int {
    indRetOrgAutarquiasFundFederais,
    indRetEntAdmPublicaFederal,
    indRetPesJuridicasDireitoPri,
    indRecolhimentoSociedadeCoop,
    indRetFabricanteMaqVeiculos,
    indOutrasRetencoes
};
// F600's nature of the revenue; "none" is an empty field.
enum TVizeIndNatRec : int { natRecNaoCumulativa = 0, natRecCumulativa = 1, natRecNenhuma = 9 };
// Indexes kIndOriDedF700: indSTNaoOCFatoGeradorPres is 3 and gives "04", while indOutrasDeducoes
// is 4 and gives "99".
enum TVizeIndOrigemDiversas : int {
    indCredPreMed,
    indCredAdmRegCumulativoBeb,
    indContribSTZFM,
    indSTNaoOCFatoGeradorPres,
    indOutrasDeducoes
};
// Here the number and the written digit agree: 0 gives "0" and 1 gives "1" through kIndNatDedF700.
enum TVizeIndNatDeducao : int { indNaoAcumulativa, indAcumulativa };
// Indexes the 26 entries of kCodCredF800 in three runs: nine codes from "101", eight from "201"
// and nine from "301". The runs differ in length and skip numbers, so an enumerator put in the
// middle shifts the code of each one after it unless the table gets its entry at the same place.
enum TVizeCodCred : int {
    ccRTMIAliqBasica,
    ccRTMIAliqDiferenciada,
    ccRTMIAliqUnidProduto,
    ccRTMIEstAbertura,
    ccRTMIAquiEmbalagem,
    ccRTMIPreAgroindustria,
    ccRTMIImportacao,
    ccRTMIAtivImobiliaria,
    ccRTMIOutros,
    ccRNTMIAliqBasica,
    ccRNTMIAliqDiferenciada,
    ccRNTMIAliqUnidProduto,
    ccRNTMIEstAbertura,
    ccRNTMIAquiEmbalagem,
    ccRNTMIPreAgroindustria,
    ccRNTMIImportacao,
    ccRNTMIOutros,
    ccREAliqBasica,
    ccREAliqDiferenciada,
    ccREAliqUnidProduto,
    ccREEstAbertura,
    ccREAquiEmbalagem,
    ccREPreAgroindustria,
    ccREPreAgroindustriaPCR,
    ccREImportacao,
    ccREOutros
};

using TRegistroF111 = TRegistroProcesso;
using TRegistroF129 = TRegistroProcesso;
using TRegistroF139 = TRegistroProcesso;
using TRegistroF211 = TRegistroProcesso;
using TRegistroF509 = TRegistroProcesso;
using TRegistroF519 = TRegistroProcesso;
using TRegistroF559 = TRegistroProcesso;
using TRegistroF569 = TRegistroProcesso;
using TRegistroF111List = TRegistroList<TRegistroF111>;
using TRegistroF129List = TRegistroList<TRegistroF129>;
using TRegistroF139List = TRegistroList<TRegistroF139>;
using TRegistroF211List = TRegistroList<TRegistroF211>;
using TRegistroF509List = TRegistroList<TRegistroF509>;
using TRegistroF519List = TRegistroList<TRegistroF519>;
using TRegistroF559List = TRegistroList<TRegistroF559>;
using TRegistroF569List = TRegistroList<TRegistroF569>;

// An operation with its own PIS and COFINS, and the processes it refers to below it as F111.
class TRegistroF100 {
public:
    TVizeIndTpOperacaoReceita IND_OPER = indRepCustosDespesasEncargos;
    QString COD_PART, COD_ITEM;
    QDate DT_OPER;
    double VL_OPER = 0;
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    double VL_BC_PIS = 0, ALIQ_PIS = 0, VL_PIS = 0;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    double VL_BC_COFINS = 0, ALIQ_COFINS = 0, VL_COFINS = 0;
    // bccVazio stands for no nature of the credit, so an operation without one needs no further
    // setting.
    TVizeNatBcCred NAT_BC_CRED = bccVazio;
    TVizeIndOrigCred IND_ORIG_CRED = opcMercadoInterno;
    QString COD_CTA, COD_CCUS, DESC_DOC_OPER;
    TRegistroF111List RegistroF111;
};
using TRegistroF100List = TRegistroList<TRegistroF100>;

// What F120 (credits on depreciation) and F130 (credits on acquisition cost) tell alike
// of a fixed asset.
class TBemImobilizadoF {
public:
    // These fields live in the base, so the writer's rows for them must name the derived register
    // explicitly; BemImobilizadoF does so for both registers.
    TVizeNatBcCred NAT_BC_CRED = bccVazio;
    TVizeIdentBemImob IDENT_BEM_IMOB = iocEdificacoesBenfeitorias;
    TVizeIndOrigCred IND_ORIG_CRED = opcMercadoInterno;
    TVizeIndUtilBemImob IND_UTIL_BEM_IMOB = ubiProducaoBensDestinadosVenda;
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    double VL_BC_PIS = 0, ALIQ_PIS = 0, VL_PIS = 0;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    double VL_BC_COFINS = 0, ALIQ_COFINS = 0, VL_COFINS = 0;
    QString COD_CTA, COD_CCUS, DESC_BEM_IMOB;
};

class TRegistroF120 : public TBemImobilizadoF {
public:
    // PARC_OPER_NAO_BC_CRED is declared here and again in F130 instead of in the base. The two
    // registers write a zero share differently, and their rows deduce the register from the
    // member, which a base member would turn into TBemImobilizadoF.
    double VL_OPER_DEP = 0, PARC_OPER_NAO_BC_CRED = 0;
    TRegistroF129List RegistroF129;
};
using TRegistroF120List = TRegistroList<TRegistroF120>;

class TRegistroF130 : public TBemImobilizadoF {
public:
    // A month held as text, not as a date. It is written as it stands, so the caller must supply
    // it already in the layout's format.
    QString MES_OPER_AQUIS;
    double VL_OPER_AQUIS = 0, PARC_OPER_NAO_BC_CRED = 0, VL_BC_CRED = 0;
    TVizeIndNrParc IND_NR_PARC = inrIntegral;
    TRegistroF139List RegistroF139;
};
using TRegistroF130List = TRegistroList<TRegistroF130>;

// A credit on opening stock. PIS and COFINS share the one monthly base VL_BC_MEN_EST, which is why
// there is no base per tax as in F100 or F120.
class TRegistroF150 {
public:
    TVizeNatBcCred NAT_BC_CRED = bccVazio;
    double VL_TOT_EST = 0, EST_IMP = 0, VL_BC_EST = 0, VL_BC_MEN_EST = 0;
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    double ALIQ_PIS = 0, VL_CRED_PIS = 0;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    double ALIQ_COFINS = 0, VL_CRED_COFINS = 0;
    QString DESC_EST, COD_CTA;
};
using TRegistroF150List = TRegistroList<TRegistroF150>;

// The cost incurred of a real estate unit. It has no list type, because F200 holds a single one by
// value.
class TRegistroF205 {
public:
    // The accumulated cost, the exclusion and the resulting base are separate inputs. The writer
    // does not derive one from another, so the caller has to keep them consistent.
    double VL_CUS_INC_ACUM_ANT = 0, VL_CUS_INC_PER_ESC = 0, VL_CUS_INC_ACUM = 0, VL_EXC_BC_CUS_INC_ACUM = 0,
           VL_BC_CUS_INC = 0;
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    double ALIQ_PIS = 0, VL_CRED_PIS_ACUM = 0, VL_CRED_PIS_DESC_ANT = 0, VL_CRED_PIS_DESC = 0,
           VL_CRED_PIS_DESC_FUT = 0;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    double ALIQ_COFINS = 0, VL_CRED_COFINS_ACUM = 0, VL_CRED_COFINS_DESC_ANT = 0, VL_CRED_COFINS_DESC = 0,
           VL_CRED_COFINS_DESC_FUT = 0;
};

// The budgeted cost of a unit. Unlike F205 it can occur several times under an F200, and it is
// written whatever the tax regime.
class TRegistroF210 {
public:
    double VL_CUS_ORC = 0, VL_EXC = 0, VL_CUS_ORC_AJU = 0, VL_BC_CRED = 0;
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    double ALIQ_PIS = 0, VL_CRED_PIS_UTIL = 0;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    double ALIQ_COFINS = 0, VL_CRED_COFINS_UTIL = 0;
};
using TRegistroF210List = TRegistroList<TRegistroF210>;

// A sale of a real estate unit, with its incurred cost (F205), its budgeted costs (F210) and its
// processes (F211) below it, written in that order.
class TRegistroF200 {
public:
    QString IND_OPER, UNID_IMOB, IDENT_EMP, DESC_UNID_IMOB, NUM_CONT, CPF_CNPJ_ADQU;
    QDate DT_OPER;
    double VL_TOT_VEND = 0, VL_REC_ACUM = 0, VL_TOT_REC = 0;
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    double VL_BC_PIS = 0, ALIQ_PIS = 0, VL_PIS = 0;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    double VL_BC_COFINS = 0, ALIQ_COFINS = 0, VL_COFINS = 0, PERC_REC_RECEB = 0;
    QString IND_NAT_EMP, INF_COMP;
    // Always present, even when the caller never touches it: outside the cumulative regime an
    // untouched one is still written, with zero amounts.
    TRegistroF205 RegistroF205;
    TRegistroF210List RegistroF210;
    TRegistroF211List RegistroF211;
};
using TRegistroF200List = TRegistroList<TRegistroF200>;

// The consolidated revenues of presumed profit, on a cash basis (F500, F510) or an accrual
// basis (F550, F560): the PIS and COFINS of a revenue by amount or by quantity.
class TConsolidacaoValorF {
public:
    // The order of declaration does not fix the order in the line. The layout picks each member by
    // pointer, and so puts the revenue of the derived register ahead of all of these.
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    double VL_DESC_PIS = 0, VL_BC_PIS = 0, ALIQ_PIS = 0, VL_PIS = 0;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    double VL_DESC_COFINS = 0, VL_BC_COFINS = 0, ALIQ_COFINS = 0, VL_COFINS = 0;
    QString COD_MOD;
    // Zero means no CFOP. F500 and F550 write it through IntNulo, which leaves the field empty.
    int CFOP = 0;
    QString COD_CTA, INFO_COMPL;
};
class TConsolidacaoQuantidadeF {
public:
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    // Base and rate are a quantity and an amount per unit here. Their decimals depend on the
    // register: F560 fixes three and four, F510 writes both like ordinary amounts.
    double VL_DESC_PIS = 0, QUANT_BC_PIS = 0, ALIQ_PIS_QUANT = 0, VL_PIS = 0;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    double VL_DESC_COFINS = 0, QUANT_BC_COFINS = 0, ALIQ_COFINS_QUANT = 0, VL_COFINS = 0;
    QString COD_MOD;
    int CFOP = 0;
    QString COD_CTA, INFO_COMPL;
};

class TRegistroF500 : public TConsolidacaoValorF {
public:
    // Must stay in the derived class: the writer deduces the register type from a pointer to this
    // member, and from a base member it would deduce TConsolidacaoValorF.
    double VL_REC_CAIXA = 0;
    TRegistroF509List RegistroF509;
};
using TRegistroF500List = TRegistroList<TRegistroF500>;

class TRegistroF510 : public TConsolidacaoQuantidadeF {
public:
    // Declared here and not in the base for the same reason as in F500.
    double VL_REC_CAIXA = 0;
    TRegistroF519List RegistroF519;
};
using TRegistroF510List = TRegistroList<TRegistroF510>;

// The detail of the revenue received, by client, document or item as IND_REC tells. It carries the
// tax situations but no base, rate or tax amount.
class TRegistroF525 {
public:
    double VL_REC = 0;
    TVizeInd_Rec IND_REC = crCliente;
    QString CNPJ_CPF, NUM_DOC, COD_ITEM;
    double VL_REC_DET = 0;
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    QString INFO_COMPL, COD_CTA;
};
using TRegistroF525List = TRegistroList<TRegistroF525>;

class TRegistroF550 : public TConsolidacaoValorF {
public:
    // The accrual counterpart of VL_REC_CAIXA, a member of its own because the layout also takes
    // the field name from the register.
    double VL_REC_COMP = 0;
    TRegistroF559List RegistroF559;
};
using TRegistroF550List = TRegistroList<TRegistroF550>;

class TRegistroF560 : public TConsolidacaoQuantidadeF {
public:
    double VL_REC_COMP = 0;
    TRegistroF569List RegistroF569;
};
using TRegistroF560List = TRegistroList<TRegistroF560>;

class TRegistroF600 {
public:
    TVizeIndNatRetFonte IND_NAT_RET = indRetOrgAutarquiasFundFederais;
    QDate DT_RET;
    double VL_BC_RET = 0, VL_RET = 0;
    QString COD_REC;
    // A new record counts as non-cumulative revenue. To leave the field empty the caller has to
    // set natRecNenhuma.
    TVizeIndNatRec IND_NAT_REC = natRecNaoCumulativa;
    QString CNPJ;
    double VL_RET_PIS = 0, VL_RET_COFINS = 0;
    QString IND_DEC;
};
using TRegistroF600List = TRegistroList<TRegistroF600>;

class TRegistroF700 {
public:
    TVizeIndOrigemDiversas IND_ORI_DED = indCredPreMed;
    TVizeIndNatDeducao IND_NAT_DED = indNaoAcumulativa;
    double VL_DED_PIS = 0, VL_DED_COFINS = 0, VL_BC_OPER = 0;
    QString CNPJ, INF_COMP;
};
using TRegistroF700List = TRegistroList<TRegistroF700>;

class TRegistroF800 {
public:
    QString IND_NAT_EVEN;
    QDate DT_EVEN;
    QString CNPJ_SUCED, PA_CONT_CRED;
    // The default is a real code, "101", and not an empty value, so a record left untouched still
    // states a credit type.
    TVizeCodCred COD_CRED = ccRTMIAliqBasica;
    double VL_CRED_PIS = 0, VL_CRED_COFINS = 0, PER_CRED_CIS = 0;
};
using TRegistroF800List = TRegistroList<TRegistroF800>;

class TRegistroF010 {
public:
    // Identifies the establishment all the lists below belong to. The writer checks it as a CNPJ.
    QString CNPJ;
    // The order of these lists has no effect on the file; the writer's table of F010's children
    // sets the order of the registers.
    TRegistroF100List RegistroF100;
    TRegistroF120List RegistroF120;
    TRegistroF130List RegistroF130;
    TRegistroF150List RegistroF150;
    TRegistroF200List RegistroF200;
    TRegistroF500List RegistroF500;
    TRegistroF510List RegistroF510;
    TRegistroF525List RegistroF525;
    TRegistroF550List RegistroF550;
    TRegistroF560List RegistroF560;
    TRegistroF600List RegistroF600;
    TRegistroF700List RegistroF700;
    TRegistroF800List RegistroF800;
};
using TRegistroF010List = TRegistroList<TRegistroF010>;

// A new F001 starts with data; the component sets it back to without.
class TRegistroF001 : public TOpenBlocos {
public:
    // An empty list makes the writer mark the block as without data and skip everything between
    // opening and closing.
    TRegistroF010List RegistroF010;
};

class TRegistroF990 {
public:
    // Starts at zero; CriaRegistros replaces the whole object instead of clearing the field.
    int QTD_LIN_F = 0;
};

} // namespace qelt::sped::contribuicoes

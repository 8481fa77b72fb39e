/*
 * Holds the data of block 0 until the writer turns it into lines: TRegistro0000 on its own, and a
 * tree rooted in TRegistro0001 whose parents hold their children as lists or single members. The
 * caller fills it first; the fields check nothing themselves, since checks run when the lines are
 * written. The enums declared here double as indexes into the writer's code tables, so inserting
 * or moving a value shifts the codes written unless the table changes with it.
 */
#pragma once
#include "sped/EFDBloco_0.h"
#include "sped/RegistroList.h"
#include "sped/comum/Registros.h"
#include "sped/contribuicoes/EPCBlocos.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <memory>

namespace qelt::sped::contribuicoes {

// Registers written alike in both files.
using sped::TRegistro0100;
using sped::TRegistro0100List;
using sped::TRegistro0150;
using sped::TRegistro0150List;

// The codes of block 0 that only its own writer converts.
enum TVizeTipoEscrit : int { tpEscrOriginal, tpEscrRetificadora };
enum TVizeIndSitEsp : int {
    indSitAbertura,
    indSitCisao,
    indSitFusao,
    indSitIncorporacao,
    indSitEncerramento,
    indNenhum
};
enum TVizeIndNatPJ : int {
    indNatPJSocEmpresariaGeral,
    indNatPJSocCooperativa,
    indNatPJEntExclusivaFolhaSal,
    indNatPJSocEmpresariaGeralSCP,
    indNatPJSocCooperativaSCP,
    indNatPJSocContaParticante,
    indNatPJNenhum
};
// The position is not always the code: indAtivoOutros is 5 and goes out as "9". The writer also
// compares with indAtivoFincanceira to decide whether 0110 carries its regime code.
enum TVizeIndAtiv : int {
    indAtivIndustrial,
    indAtivPrestadorServico,
    indAtivComercio,
    indAtivoFincanceira,
    indAtivoImobiliaria,
    indAtivoOutros
};
// Values start at 0 but the written codes start at 1, so codEscrOpIncAmbos, 2, is written as "3".
enum TVizeCodIncTrib : int { codEscrOpIncNaoCumulativo, codEscrOpIncCumulativo, codEscrOpIncAmbos };
enum TVizeIndAproCred : int { indMetodoApropriacaoDireta, indMetodoDeRateioProporcional };
enum TVizeCodTipoCont : int { codIndTipoConExclAliqBasica, codIndTipoAliqEspecificas };
// The third value is written as "9", not "3".
enum TVizeIndRegCum : int {
    codRegimeCaixa,
    codRegimeCompetEscritConsolidada,
    codRegimeCompetEscritDetalhada
};
// codIndiTabNaoTem, 12, lies past the twelve codes of the writer's table and means that there is
// no 0208 to write, so it has to stay last.
enum TVizeIndCodIncidencia : int {
    codIndTabI,
    codIndTabII,
    codIndTabIII,
    codIndTabIV,
    codIndTabV,
    codIndTabVI,
    codIndTabVII,
    codIndTabVIII,
    codIndTabIX,
    codIndTabX,
    codIndTabXI,
    codIndiTabXII,
    codIndiTabNaoTem
};
enum TVizeNaturezaConta : int { ncgAtivo, ncgPassivo, ncgLiquido, ncgResultado, ncgCompensacao, ncgOutras };
enum TVizeIndCTA : int { indCTASintetica, indCTAnalitica };
// The item types and their codes are those of EFD ICMS/IPI, and so are the registers
// both files declare alike.
using sped::TRegistro0190;
using sped::TRegistro0190List;
using sped::TRegistro0206;
using sped::TRegistro0400;
using sped::TRegistro0400List;
using sped::TRegistro0450;
using sped::TRegistro0450List;
using sped::TRegistro0600;
using sped::TRegistro0600List;
using sped::TRegistro0990;
using sped::TVizeTipoItem;

class TRegistro0000 {
public:
    TVizeVersaoLeiauteSPEDContribuicoes COD_VER = vlVersao100;
    TVizeTipoEscrit TIPO_ESCRIT = tpEscrOriginal;
    TVizeIndSitEsp IND_SIT_ESP = indSitAbertura;
    // Written only when TIPO_ESCRIT is tpEscrRetificadora; otherwise its content is ignored.
    QString NUM_REC_ANTERIOR;
    QDate DT_INI, DT_FIN;
    QString NOME, CNPJ, UF;
    int COD_MUN = 0;
    QString SUFRAMA;
    TVizeIndNatPJ IND_NAT_PJ = indNatPJSocEmpresariaGeral;
    TVizeIndAtiv IND_ATIV = indAtivIndustrial;
};

class TRegistro0035 {
public:
    QString COD_SCP, DESC_SCP, INF_COMP;
};
using TRegistro0035List = TRegistroList<TRegistro0035>;

// Reaches the file only below a 0110 with the proportional method and a regime that is not purely
// cumulative. The total is written as given, not summed from the other four amounts.
class TRegistro0111 {
public:
    double REC_BRU_NCUM_TRIB_MI = 0, REC_BRU_NCUM_NT_MI = 0, REC_BRU_NCUM_EXP = 0, REC_BRU_CUM = 0,
           REC_BRU_TOTAL = 0;
};

class TRegistro0110 {
public:
    TVizeCodIncTrib COD_INC_TRIB = codEscrOpIncNaoCumulativo;
    TVizeIndAproCred IND_APRO_CRED = indMetodoApropriacaoDireta;
    TVizeCodTipoCont COD_TIPO_CONT = codIndTipoConExclAliqBasica;
    TVizeIndRegCum IND_REG_CUM = codRegimeCaixa;
    TRegistro0111 Registro0111;
};

class TRegistro0120 {
public:
    QString MES_DISPENSA, INF_COMP;
};
using TRegistro0120List = TRegistroList<TRegistro0120>;

class TRegistro0145 {
public:
    // A free text, unlike the enum of 0110, and also the mark of presence: left empty, the
    // register is not written.
    QString COD_INC_TRIB;
    double VL_REC_TOT = 0, VL_REC_ATIV = 0, VL_REC_DEMAIS_ATIV = 0;
    QString INFO_COMPL;
};

class TRegistro0205 {
public:
    QString DESCR_ANT_ITEM;
    QDate DT_INI, DT_FIM;
    QString COD_ANT_ITEM;
};
using TRegistro0205List = TRegistroList<TRegistro0205>;

class TRegistro0208 {
public:
    TVizeIndCodIncidencia COD_TAB = codIndiTabNaoTem;
    QString COD_GRU, MARCA_COM;
};

class TRegistro0200 {
public:
    QString COD_ITEM, DESCR_ITEM, COD_BARRA, COD_ANT_ITEM, UNID_INV;
    TVizeTipoItem TIPO_ITEM = sped::tiMercadoriaRevenda;
    QString COD_NCM, EX_IPI, COD_GEN, COD_LST;
    // A variant, so that an absent rate can be told apart from a rate of zero.
    QVariant ALIQ_ICMS;
    TRegistro0205List Registro0205;
    TRegistro0206 Registro0206;
    TRegistro0208 Registro0208;
};
class TRegistro0200List : public TRegistroList<TRegistro0200> {
public:
    // Searches this establishment's items only, as each 0140 has its own list; the same COD_ITEM
    // may exist below another 0140.
    bool LocalizaRegistro(const QString& pCOD_ITEM) const {
        return Localiza(pCOD_ITEM, [](const TRegistro0200& r) { return r.COD_ITEM; });
    }
};

class TRegistro0140 {
public:
    QString COD_EST, NOME, CNPJ, UF, IE;
    int COD_MUN = 0;
    QString IM, SUFRAMA;
    TRegistro0145 Registro0145;
    TRegistro0150List Registro0150;
    TRegistro0190List Registro0190;
    TRegistro0200List Registro0200;
    TRegistro0400List Registro0400;
    TRegistro0450List Registro0450;
};
using TRegistro0140List = TRegistroList<TRegistro0140>;

class TRegistro0500 {
public:
    QDate DT_ALT;
    TVizeNaturezaConta COD_NAT_CC = ncgAtivo;
    TVizeIndCTA IND_CTA = indCTASintetica;
    QString NIVEL, COD_CTA, NOME_CTA, COD_CTA_REF, CNPJ_EST;
};
class TRegistro0500List : public TRegistroList<TRegistro0500> {
public:
    bool LocalizaRegistro(const QString& pCOD_CTA) const {
        return Localiza(pCOD_CTA, [](const TRegistro0500& r) { return r.COD_CTA; });
    }
};

// The REC_NRB amounts can be left unassigned, while the totals are plain doubles that start at 0.
class TRegistro0900 {
public:
    double REC_TOTAL_BLOCO_A = 0;
    QVariant REC_NRB_BLOCO_A;
    double REC_TOTAL_BLOCO_C = 0;
    QVariant REC_NRB_BLOCO_C;
    double REC_TOTAL_BLOCO_D = 0;
    QVariant REC_NRB_BLOCO_D;
    double REC_TOTAL_BLOCO_F = 0;
    QVariant REC_NRB_BLOCO_F;
    double REC_TOTAL_BLOCO_I = 0;
    QVariant REC_NRB_BLOCO_I;
    double REC_TOTAL_BLOCO_1 = 0;
    QVariant REC_NRB_BLOCO_1;
    double REC_TOTAL_PERIODO = 0;
    QVariant REC_TOTAL_NRB_PERIODO;
};

// The members stand in file order, but the order of the lines comes from the writer's child table,
// not from this class.
class TRegistro0001 : public TOpenBlocos {
public:
    TRegistro0035List Registro0035;
    TRegistro0100List Registro0100;
    TRegistro0110 Registro0110;
    TRegistro0120List Registro0120;
    TRegistro0140List Registro0140;
    TRegistro0500List Registro0500;
    TRegistro0600List Registro0600;
    std::unique_ptr<TRegistro0900> Registro0900; // created by the first Registro0900New
};

} // namespace qelt::sped::contribuicoes

#pragma once
#include "sped/EFDBloco_C.h"
#include "sped/LayoutEFD.h"

namespace qelt::sped {

// The line layouts of block C: one row per field, with the version and period that write it.
struct TLeiautesC {
    TLayoutEFD<TRegistroC100> C100;
    TLayoutEFD<TRegistroC101> C101;
    TLayoutEFD<TRegistroC105> C105;
    TLayoutEFD<TRegistroC110> C110;
    TLayoutEFD<TRegistroC111> C111;
    TLayoutEFD<TRegistroC112> C112;
    TLayoutEFD<TRegistroC113> C113;
    TLayoutEFD<TRegistroC114> C114;
    TLayoutEFD<TRegistroC115> C115;
    TLayoutEFD<TRegistroC116> C116;
    TLayoutEFD<TRegistroC120> C120;
    TLayoutEFD<TRegistroC130> C130;
    TLayoutEFD<TRegistroC140> C140;
    TLayoutEFD<TRegistroC141> C141;
    TLayoutEFD<TRegistroC160> C160;
    TLayoutEFD<TRegistroC165> C165;
    TLayoutEFD<TRegistroC170> C170;
    TLayoutEFD<TRegistroC171> C171;
    TLayoutEFD<TRegistroC172> C172;
    TLayoutEFD<TRegistroC173> C173;
    TLayoutEFD<TRegistroC174> C174;
    TLayoutEFD<TRegistroC175> C175;
    TLayoutEFD<TRegistroC176> C176;
    TLayoutEFD<TRegistroC177> C177;
    TLayoutEFD<TRegistroC178> C178;
    TLayoutEFD<TRegistroC179> C179;
    TLayoutEFD<TRegistroC180> C180;
    TLayoutEFD<TRegistroC181> C181;
    TLayoutEFD<TRegistroC185> C185;
    TLayoutEFD<TRegistroC186> C186;
    TLayoutEFD<TRegistroC190> C190;
    TLayoutEFD<TRegistroC191> C191;
    TLayoutEFD<TRegistroC195> C195;
    TLayoutEFD<TRegistroC197> C197;
};

const TLeiautesC& LeiautesC();

// The field names of the registers after the goods documents, by group.
TNomesCampos NomesCamposConsumidorC(const TContextoEFD& ctx);
TNomesCampos NomesCamposUtilidadesC(const TContextoEFD& ctx);
TNomesCampos NomesCamposSatC(const TContextoEFD& ctx);

// The 13 unit values of a restitution or complement (C330; with CST and CFOP, C380,
// C430 and C480).
template <class R> std::vector<TCampoEFD<R>> CamposRestituicaoC() {
    return {Txt<R>("COD_MOT_REST_COMPL", &R::COD_MOT_REST_COMPL),
            Num<R>("QUANT_CONV", &R::QUANT_CONV, 6),
            Txt<R>("UNID", &R::UNID),
            Num<R>("VL_UNIT_CONV", &R::VL_UNIT_CONV, 6),
            Num<R>("VL_UNIT_ICMS_NA_OPERACAO_CONV", &R::VL_UNIT_ICMS_NA_OPERACAO_CONV, 6),
            Num<R>("VL_UNIT_ICMS_OP_CONV", &R::VL_UNIT_ICMS_OP_CONV, 6),
            Num<R>("VL_UNIT_ICMS_OP_ESTOQUE_CONV", &R::VL_UNIT_ICMS_OP_ESTOQUE_CONV, 6),
            Num<R>("VL_UNIT_ICMS_ST_ESTOQUE_CONV", &R::VL_UNIT_ICMS_ST_ESTOQUE_CONV, 6),
            Num<R>("VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV", &R::VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, 6),
            Var<R>("VL_UNIT_ICMS_ST_CONV_REST", &R::VL_UNIT_ICMS_ST_CONV_REST, 6),
            Var<R>("VL_UNIT_FCP_ST_CONV_REST", &R::VL_UNIT_FCP_ST_CONV_REST, 6),
            Var<R>("VL_UNIT_ICMS_ST_CONV_COMPL", &R::VL_UNIT_ICMS_ST_CONV_COMPL, 6),
            Var<R>("VL_UNIT_FCP_ST_CONV_COMPL", &R::VL_UNIT_FCP_ST_CONV_COMPL, 6)};
}
template <class R> std::vector<TCampoEFD<R>> CamposRestituicaoCstC() {
    std::vector<TCampoEFD<R>> c = CamposRestituicaoC<R>();
    c.push_back(Txt<R>("CST_ICMS", &R::CST_ICMS));
    c.push_back(Txt<R>("CFOP", &R::CFOP));
    return c;
}
// An adjustment of a remark (C597, C857, C897).
template <class R> std::vector<TCampoEFD<R>> CamposAjusteObsC() {
    return {Txt<R>("COD_AJ", &R::COD_AJ),
            Txt<R>("DESCR_COMPL_AJ", &R::DESCR_COMPL_AJ),
            Txt<R>("COD_ITEM", &R::COD_ITEM),
            Num<R>("VL_BC_ICMS", &R::VL_BC_ICMS),
            Num<R>("ALIQ_ICMS", &R::ALIQ_ICMS, 2, 6),
            Num<R>("VL_ICMS", &R::VL_ICMS),
            Num<R>("VL_OUTROS", &R::VL_OUTROS)};
}

// A document cancelled, denied or whose number was voided: dates, indicators and
// zero amounts go empty.
bool DocumentoEmBranco(const TRegistroC100& r);

} // namespace qelt::sped

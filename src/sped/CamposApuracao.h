/*
 * Provides plain field sets for assessment registers and function templates that build the
 * matching layout rows for a register type R. R needs only members with the names used, own or
 * inherited. MontaLinha walks the rows in sequence, so their order in each returned list is the
 * order of the fields in the file.
 */
#pragma once
#include "sped/EFDBlocos.h"
#include "sped/LayoutEFD.h"

#include <QDate>

namespace qelt::sped {

// Field sets that several assessment registers share (blocks E and 1), with their rows.

class TCamposAjuste {
public:
    QString COD_AJ_APUR, DESCR_COMPL_AJ;
    double VL_AJ_APUR = 0;
};

class TCamposProcesso {
public:
    QString NUM_DA, NUM_PROC;
    // Starts at a named origin, not at none, so a register without a process must change it to get
    // the empty text.
    TVizeOrigemProcesso IND_PROC = opSefaz;
    QString PROC, TXT_COMPL;
};

class TCamposInfAdicional {
public:
    QString COD_INF_ADIC;
    double VL_INF_ADIC = 0;
    QString DESCR_COMPL_AJ;
};

class TCamposObrigacao {
public:
    QString COD_OR;
    double VL_OR = 0;
    QDate DT_VCTO;
    QString COD_REC, NUM_PROC;
    TVizeOrigemProcesso IND_PROC = opSefaz;
    QString PROC, TXT_COMPL, MES_REF;
};

class TCamposDocAjuste {
public:
    QString COD_PART, COD_MOD, SER, SUB, NUM_DOC;
    QDate DT_DOC;
    QString CHV_NFE, COD_ITEM;
    double VL_AJ_ITEM = 0;
};

// The process origin as text ("9" for others, empty for none) or as a number (9 for
// anything beyond the four named origins).
QString EfdOrigemProcessoToStr(TVizeOrigemProcesso AValue);
int EfdOrigemProcessoToInt(TVizeOrigemProcesso AValue);

template <class R> std::vector<TCampoEFD<R>> LinhaAjuste() {
    return {Txt<R>("COD_AJ_APUR", &R::COD_AJ_APUR), Txt<R>("DESCR_COMPL_AJ", &R::DESCR_COMPL_AJ),
            Num<R>("VL_AJ_APUR", &R::VL_AJ_APUR)};
}

// Registers differ in how they write IND_PROC, and the caller chooses. By the conversions declared
// above, an origin of none is empty as text but 9 as a number.
template <class R> std::vector<TCampoEFD<R>> LinhaProcesso(bool indProcNumerico) {
    auto ind =
        indProcNumerico
            ? IntDe<R>("IND_PROC", [](const R& r) { return qint64(EfdOrigemProcessoToInt(r.IND_PROC)); })
            : Cod<R>("IND_PROC",
                     [](const R& r, const TContextoEFD&) { return EfdOrigemProcessoToStr(r.IND_PROC); });
    return {Txt<R>("NUM_DA", &R::NUM_DA), Txt<R>("NUM_PROC", &R::NUM_PROC), ind, Txt<R>("PROC", &R::PROC),
            Txt<R>("TXT_COMPL", &R::TXT_COMPL)};
}

template <class R> std::vector<TCampoEFD<R>> LinhaInfAdicional() {
    return {Txt<R>("COD_INF_ADIC", &R::COD_INF_ADIC), Num<R>("VL_INF_ADIC", &R::VL_INF_ADIC),
            Txt<R>("DESCR_COMPL_AJ", &R::DESCR_COMPL_AJ)};
}

// MES_REF only under the condition given.
template <class R> std::vector<TCampoEFD<R>> LinhaObrigacao(const TCondicao& comMesRef) {
    // The condition is tested against the context of the current write. When it fails, MES_REF is
    // left out with its delimiter, so the line has 8 fields after the register code instead of 9.
    return {Txt<R>("COD_OR", &R::COD_OR),
            Num<R>("VL_OR", &R::VL_OR),
            Dat<R>("DT_VCTO", &R::DT_VCTO),
            Txt<R>("COD_REC", &R::COD_REC),
            Txt<R>("NUM_PROC", &R::NUM_PROC),
            Cod<R>("IND_PROC",
                   [](const R& r, const TContextoEFD&) { return EfdOrigemProcessoToStr(r.IND_PROC); }),
            Txt<R>("PROC", &R::PROC),
            Txt<R>("TXT_COMPL", &R::TXT_COMPL),
            Txt<R>("MES_REF", &R::MES_REF).Se(comMesRef)};
}

} // namespace qelt::sped

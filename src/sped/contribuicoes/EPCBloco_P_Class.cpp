/*
 * Writes block P from its register tree, driven by two sets of tables: the layouts, which name the
 * fields of each register in order, and the child tables, which say what hangs below each
 * register. The opening writes P001 and walks the tree, raising a counter per register and the
 * block's line count; the closing then uses that line count, so it has to come after. A new
 * register needs a layout, a counter reset in CriaRegistros, a child entry, and its place in
 * Entradas and CamposDosRegistros.
 */
#include "sped/contribuicoes/EPCBloco_P_Class.h"

#include "sped/ArvoreLeiaute.h"
#include "sped/TXTUtils.h"

namespace qelt::sped::contribuicoes {

namespace {

struct TLeiautesP {
    TLayoutEFD<TRegistroP010> P010;
    TLayoutEFD<TRegistroP100> P100;
    TLayoutEFD<TRegistroP110> P110;
    TLayoutEFD<TRegistroP199> P199;
    TLayoutEFD<TRegistroP200> P200;
    TLayoutEFD<TRegistroP210> P210;
};

// Builds the layouts on the first call and returns the same object from then on. The inner l of
// the lambda is a separate, writable object that becomes the constant one.
const TLeiautesP& LeiautesP() {
    static const TLeiautesP l = [] {
        TLeiautesP l;
        l.P010 = {"P010", {Txt("CNPJ", &TRegistroP010::CNPJ, 14)}};
        {
            using R = TRegistroP100;
            // The quoted name and the member need not match: DT_FIM is listed as DT_FIN. REG is
            // not listed in any of these layouts; the register's code is given first, apart from
            // the fields.
            l.P100 = {"P100",
                      {Dat("DT_INI", &R::DT_INI), Dat("DT_FIN", &R::DT_FIM),
                       Num("VL_REC_TOT_EST", &R::VL_REC_TOT_EST), Txt("COD_ATIV_ECON", &R::COD_ATIV_ECON),
                       Num("VL_REC_ATIV_ESTAB", &R::VL_REC_ATIV_ESTAB), Num("VL_EXC", &R::VL_EXC),
                       Num("VL_BC_CONT", &R::VL_BC_CONT), Num("ALIQ_CONT", &R::ALIQ_CONT, 4),
                       Num("VL_CONT_APU", &R::VL_CONT_APU), Txt("COD_CTA", &R::COD_CTA),
                       Txt("INFO_COMPL", &R::INFO_COMPL)}};
        }
        {
            using R = TRegistroP110;
            l.P110 = {"P110",
                      {Txt("NUM_CAMPO", &R::NUM_CAMPO), Txt("COD_DET", &R::COD_DET),
                       Num("DET_VALOR", &R::DET_VALOR), Txt("INF_COMPL", &R::INF_COMPL)}};
        }
        l.P199 = {"P199",
                  {Txt("NUM_PROC", &TRegistroP199::NUM_PROC), Txt("IND_PROC", &TRegistroP199::IND_PROC)}};
        {
            using R = TRegistroP200;
            l.P200 = {"P200",
                      {Txt("PER_REF", &R::PER_REF), Num("VL_TOT_CONT_APU", &R::VL_TOT_CONT_APU),
                       Num("VL_TOT_AJ_REDUC", &R::VL_TOT_AJ_REDUC),
                       Num("VL_TOT_AJ_ACRES", &R::VL_TOT_AJ_ACRES),
                       Num("VL_TOT_CONT_DEV", &R::VL_TOT_CONT_DEV), Txt("COD_REC", &R::COD_REC)}};
        }
        {
            using R = TRegistroP210;
            l.P210 = {"P210",
                      {Txt("IND_AJ", &R::IND_AJ), Num("VL_AJ", &R::VL_AJ), Txt("COD_AJ", &R::COD_AJ),
                       Txt("NUM_DOC", &R::NUM_DOC), Txt("DESCR_AJ", &R::DESCR_AJ),
                       Dat("DT_REF", &R::DT_REF)}};
        }
        return l;
    }();
    return l;
}

} // namespace

void TBloco_P::CriaRegistros() {
    // Replacing the objects frees the old tree, so pointers into it become invalid, and the new
    // P990 starts its line count at zero.
    FRegistroP001 = std::make_unique<TRegistroP001>();
    FRegistroP990 = std::make_unique<TRegistroP990>();
    // The counters live in the block, not in the tree, so they need their own reset, or a second
    // writing would add to the first one's totals.
    for (int* c : {&RegistroP010Count, &RegistroP100Count, &RegistroP110Count, &RegistroP199Count,
                   &RegistroP200Count, &RegistroP210Count})
        *c = 0;
}

void TBloco_P::WriteRegistroP001() {
    // Outside the period nothing is written and the line count stays as it was; WriteRegistroP990
    // has the same guard, so opening and closing are left out together.
    if (!NoPeriodo()) return;
    LeContexto();
    // The movement indicator follows what the block holds, whatever the caller set.
    FRegistroP001->IND_MOV = FRegistroP001->RegistroP010.Count() > 0 ? imComDados : imSemDados;
    using B = TBloco_P;
    using L = TLeiautesP;
    // What hangs below each register, leaves first.
    static constexpr TFilhosLeiaute<B, L, TRegistroP100, 2> kP100{
        Filho<&TRegistroP100::RegistroP110, &L::P110, &B::RegistroP110Count>(),
        Filho<&TRegistroP100::RegistroP199, &L::P199, &B::RegistroP199Count>()};
    // kP100 is a template argument here, so it has to be a constant declared earlier. The number
    // in each table's type matches its entries: 2 for kP100, 1 for this one.
    static constexpr TFilhosLeiaute<B, L, TRegistroP010, 1> kP010{
        Filho<&TRegistroP010::RegistroP100, &L::P100, &B::RegistroP100Count, kP100>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroP200, 1> kP200{
        Filho<&TRegistroP200::RegistroP210, &L::P210, &B::RegistroP210Count>()};
    // The lambda is itself a template argument and captures nothing, so the block whose Check it
    // calls comes in as a parameter.
    static constexpr auto conferirP010 = [](B& b, const TRegistroP010& e) {
        b.Check(CNPJValido(e.CNPJ),
                QStringLiteral("(P-010) ESTABELECIMENTO: O CNPJ \"%s\" digitado é inválido!"), {e.CNPJ});
    };
    static constexpr TFilhosLeiaute<B, L, TRegistroP001, 2> kP001{
        FilhoConferido<conferirP010, &TRegistroP001::RegistroP010, &L::P010, &B::RegistroP010Count, kP010>(),
        Filho<&TRegistroP001::RegistroP200, &L::P200, &B::RegistroP200Count, kP200>()};
    TRegistroP001& r = *FRegistroP001;
    int& qtd = QtdLin();
    EscreveAbertura(QStringLiteral("P001"), r);
    // With no P010 the walk is skipped whole: a tree with two P200 and no P010 gives imSemDados,
    // and neither P200 is written.
    if (r.IND_MOV == imComDados) TPasseioLeiaute<B, L>(*this, *this, LeiautesP(), qtd).Filhos(r, kP001);
    ++qtd;
}

void TBloco_P::WriteRegistroP990() {
    if (!NoPeriodo()) return;
    EscreveFechamento(QStringLiteral("P990"), QtdLin());
}

TEntradas9900 TBloco_P::Entradas() const {
    using B = TBloco_P;
    // Pairs each code with a pointer to its counter, so the result reflects the counters at the
    // time of the call; before the opening is written they are still zero.
    return EntradasDe<B>(*this, {{"P010", &B::RegistroP010Count},
                                 {"P100", &B::RegistroP100Count},
                                 {"P110", &B::RegistroP110Count},
                                 {"P199", &B::RegistroP199Count},
                                 {"P200", &B::RegistroP200Count},
                                 {"P210", &B::RegistroP210Count}});
}

sped::TNomesCampos TBloco_P::CamposDosRegistros() {
    const TLeiautesP& l = LeiautesP();
    // Uses a default context, so the names can be had without a block or any data.
    return sped::NomesDosLeiautes(TContextoEFD(), l.P010, l.P100, l.P110, l.P199, l.P200, l.P210);
}

} // namespace qelt::sped::contribuicoes

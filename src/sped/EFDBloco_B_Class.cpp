/*
 * Turns the register tree of block B into lines of the file, driven by tables instead of one
 * routine per register. Monta describes the fields of each register once, and both the writing and
 * the list of field names read those layouts. WriteRegistroB001 loads the context, opens the block
 * on the first call and walks the tree, raising the line total and the counter of each register.
 * WriteRegistroB990 closes the block with that total, so it has to come last. LimpaRegistros
 * brings text, tree and counters back to the start together.
 */
#include "sped/EFDBloco_B_Class.h"

#include "sped/ArvoreLeiaute.h"
#include "sped/EFDBloco_0_Class.h"

namespace qelt::sped {

namespace bloco_b {

// A new register needs a member here, its fields in Monta, an entry in Contadores and
// CamposDosRegistros, and a place in the child tables of WriteRegistroB001.
struct TLeiautesB {
    TLayoutEFD<TRegistroB020> B020;
    TLayoutEFD<TRegistroB025> B025;
    TLayoutEFD<TRegistroB030> B030;
    TLayoutEFD<TRegistroB035> B035;
    TLayoutEFD<TRegistroB350> B350;
    TLayoutEFD<TRegistroB420> B420;
    TLayoutEFD<TRegistroB440> B440;
    TLayoutEFD<TRegistroB460> B460;
    TLayoutEFD<TRegistroB470> B470;
    TLayoutEFD<TRegistroB500> B500;
    TLayoutEFD<TRegistroB510> B510;
};

// B025 and B035: the document's detail by service.
template <class R> TLayoutEFD<R> PorServico(const char* registro) {
    // R is spelled out on each field because the members belong to TRegistroB025: for
    // TRegistroB035, &R::VL_CONT_P still has the type of a TRegistroB025 member, and deduction
    // would give a field of the wrong register.
    return {registro,
            {Num<R>("VL_CONT_P", &R::VL_CONT_P), Num<R>("VL_BC_ISS_P", &R::VL_BC_ISS_P),
             Num<R>("ALIQ_ISS", &R::ALIQ_ISS), Num<R>("VL_ISS_P", &R::VL_ISS_P),
             Num<R>("VL_ISNT_ISS_P", &R::VL_ISNT_ISS_P), Txt<R>("COD_SERV", &R::COD_SERV)}};
}

TLeiautesB Monta() {
    TLeiautesB l;
    {
        using R = TRegistroB020;
        // The position in this list is the position in the line, so a field may not be moved or
        // left out even when it is usually empty. COD_SIT goes through Cod because its text comes
        // from EfdCodSitToStr; a lambda gives nothing to deduce the register from, hence the
        // explicit R.
        l.B020 = {
            "B020",
            {Ord("IND_OPER", &R::IND_OPER),
             Ord("IND_EMIT", &R::IND_EMIT),
             Txt("COD_PART", &R::COD_PART),
             Txt("COD_MOD", &R::COD_MOD),
             Cod<R>("COD_SIT", [](const R& r, const TContextoEFD&) { return EfdCodSitToStr(r.COD_SIT); }),
             Txt("SER", &R::SER),
             Txt("NUM_DOC", &R::NUM_DOC),
             Txt("CHV_NFE", &R::CHV_NFE),
             Dat("DT_DOC", &R::DT_DOC),
             Txt("COD_MUN_SERV", &R::COD_MUN_SERV),
             Num("VL_CONT", &R::VL_CONT),
             Num("VL_MAT_TERC", &R::VL_MAT_TERC),
             Num("VL_SUB", &R::VL_SUB),
             Num("VL_ISNT_ISS", &R::VL_ISNT_ISS),
             Num("VL_DED_BC", &R::VL_DED_BC),
             Num("VL_BC_ISS", &R::VL_BC_ISS),
             Num("VL_BC_ISS_RT", &R::VL_BC_ISS_RT),
             Num("VL_ISS_RT", &R::VL_ISS_RT),
             Num("VL_ISS", &R::VL_ISS),
             Txt("COD_INF_OBS", &R::COD_INF_OBS)}};
    }
    l.B025 = PorServico<TRegistroB025>("B025");
    {
        using R = TRegistroB030;
        // The four amounts go through NumNulo while QTD_CANC goes through Num; the two helpers are
        // not interchangeable here.
        l.B030 = {"B030",
                  {Txt("COD_MOD", &R::COD_MOD), Txt("SER", &R::SER), Txt("NUM_DOC_INI", &R::NUM_DOC_INI),
                   Txt("NUM_DOC_FIN", &R::NUM_DOC_FIN), Dat("DT_DOC", &R::DT_DOC),
                   Num("QTD_CANC", &R::QTD_CANC), NumNulo("VL_CONT", &R::VL_CONT),
                   NumNulo("VL_ISNT_ISS", &R::VL_ISNT_ISS), NumNulo("VL_BC_ISS", &R::VL_BC_ISS),
                   NumNulo("VL_ISS", &R::VL_ISS), Txt("COD_INF_OBS", &R::COD_INF_OBS)}};
    }
    l.B035 = PorServico<TRegistroB035>("B035");
    {
        using R = TRegistroB350;
        l.B350 = {"B350",
                  {Txt("COD_CTD", &R::COD_CTD), Txt("CTA_ISS", &R::CTA_ISS),
                   Txt("CTA_COSIF", &R::CTA_COSIF, 8), Num("QTD_OCOR", &R::QTD_OCOR),
                   Txt("COD_SERV", &R::COD_SERV, 4), Num("VL_CONT", &R::VL_CONT),
                   Num("VL_BC_ISS", &R::VL_BC_ISS), Num("ALIQ_ISS", &R::ALIQ_ISS), Num("VL_ISS", &R::VL_ISS),
                   Txt("COD_INF_OBS", &R::COD_INF_OBS)}};
    }
    {
        using R = TRegistroB420;
        l.B420 = {"B420",
                  {Num("VL_CONT", &R::VL_CONT), Num("VL_BC_ISS", &R::VL_BC_ISS),
                   Num("ALIQ_ISS", &R::ALIQ_ISS), Num("VL_ISNT_ISS", &R::VL_ISNT_ISS),
                   Num("VL_ISS", &R::VL_ISS), Txt("COD_SERV", &R::COD_SERV)}};
    }
    {
        using R = TRegistroB440;
        // IND_OPER is turned into text by EfdIndOperToStr here, whereas B020 writes its own
        // IND_OPER with Ord.
        l.B440 = {
            "B440",
            {Cod<R>("IND_OPER", [](const R& r, const TContextoEFD&) { return EfdIndOperToStr(r.IND_OPER); }),
             Txt("COD_PART", &R::COD_PART), Num("VL_CONT_RT", &R::VL_CONT_RT),
             Num("VL_BC_ISS_RT", &R::VL_BC_ISS_RT), Num("VL_ISS_RT", &R::VL_ISS_RT)}};
    }
    {
        using R = TRegistroB460;
        l.B460 = {
            "B460",
            {Cod<R>("IND_DED",
                    [](const R& r, const TContextoEFD&) { return EfdIndicadorDeducaoToStr(r.IND_DED); }),
             Num("VL_DED", &R::VL_DED), Txt("NUM_PROC", &R::NUM_PROC),
             Cod<R>("IND_PROC",
                    [](const R& r, const TContextoEFD&) { return EfdIndicadorProcessoToStr(r.IND_PROC); }),
             Txt("PROC", &R::PROC), Txt("COD_INF_OBS", &R::COD_INF_OBS),
             Cod<R>("IND_OBR",
                    [](const R& r, const TContextoEFD&) { return EfdIndicadorObrigacaoToStr(r.IND_OBR); })}};
    }
    {
        using R = TRegistroB470;
        l.B470 = {"B470",
                  {Num("VL_CONT", &R::VL_CONT), Num("VL_MAT_TERC", &R::VL_MAT_TERC),
                   Num("VL_MAT_PROP", &R::VL_MAT_PROP), Num("VL_SUB", &R::VL_SUB),
                   Num("VL_ISNT", &R::VL_ISNT), Num("VL_DED_BC", &R::VL_DED_BC),
                   Num("VL_BC_ISS", &R::VL_BC_ISS), Num("VL_BC_ISS_RT", &R::VL_BC_ISS_RT),
                   Num("VL_ISS", &R::VL_ISS), Num("VL_ISS_RT", &R::VL_ISS_RT), Num("VL_DED", &R::VL_DED),
                   Num("VL_ISS_REC", &R::VL_ISS_REC), Num("VL_ISS_ST", &R::VL_ISS_ST),
                   Num("VL_ISS_REC_UNI", &R::VL_ISS_REC_UNI)}};
    }
    {
        using R = TRegistroB500;
        // Only the fields of the B500 line itself; its B510 list is reached through kB500 in
        // WriteRegistroB001.
        l.B500 = {"B500",
                  {Num("VL_REC", &R::VL_REC), Num("QTD_PROF", &R::QTD_PROF), Num("VL_OR", &R::VL_OR)}};
    }
    {
        using R = TRegistroB510;
        l.B510 = {"B510",
                  {Txt("IND_PROF", &R::IND_PROF), Txt("IND_ESC", &R::IND_ESC), Txt("IND_SOC", &R::IND_SOC),
                   Txt("CPF", &R::CPF), Txt("NOME", &R::NOME)}};
    }
    return l;
}

const TLeiautesB& Leiautes() {
    // Built on the first call and shared by all writers afterwards, so the layouts must not hold
    // anything that belongs to one file; what varies arrives through the TContextoEFD argument.
    static const TLeiautesB l = Monta();
    return l;
}

} // namespace bloco_b

TBloco_B::TBloco_B() {
    CriaRegistros();
}

TBloco_B::~TBloco_B() = default;

const std::vector<TContadorEFD<TBloco_B>>& TBloco_B::Contadores() {
    using B = TBloco_B;
    // Holds pointers to members, not values, so one table serves every instance: the count is read
    // by applying the pointer to a given block.
    static const std::vector<TContadorEFD<B>> c = {
        {"B020", &B::RegistroB020Count}, {"B025", &B::RegistroB025Count}, {"B030", &B::RegistroB030Count},
        {"B035", &B::RegistroB035Count}, {"B350", &B::RegistroB350Count}, {"B420", &B::RegistroB420Count},
        {"B440", &B::RegistroB440Count}, {"B460", &B::RegistroB460Count}, {"B470", &B::RegistroB470Count},
        {"B500", &B::RegistroB500Count}, {"B510", &B::RegistroB510Count}};
    return c;
}

// Names the fields of the same eleven registers that Contadores lists, under the context given,
// and needs no writer object.
TNomesCampos TBloco_B::CamposDosRegistros(const TContextoEFD& c) {
    const auto& L = bloco_b::Leiautes();
    return NomesDosLeiautes(c, L.B020, L.B025, L.B030, L.B035, L.B350, L.B420, L.B440, L.B460, L.B470, L.B500,
                            L.B510);
}

// Replaces the whole tree, which ends the old registers: pointers taken earlier from RegistroB001
// or the New methods are no longer valid. The counters are cleared through Contadores, so one
// missing from that table would keep its count from the previous file.
void TBloco_B::CriaRegistros() {
    FRegistroB001 = std::make_unique<TRegistroB001>();
    FRegistroB990 = std::make_unique<TRegistroB990>();
    for (const auto& c : Contadores())
        this->*c.contador = 0;
}

void TBloco_B::LimpaRegistros() {
    // Text and registers are dropped together. The new B990 starts with QTD_LIN_B at zero, which
    // makes the next WriteRegistroB001 write the opening line again.
    Conteudo.clear();
    CriaRegistros();
}

// May be called more than once: the first call writes B001 and later ones only add detail lines.
// For a company of SP holding three B020, the block is opened as imSemDados, q becomes 1 and the
// method returns with the B020 unwritten.
void TBloco_B::WriteRegistroB001() {
    if (!FRegistroB001) return;
    // Has to come before the UF test and before the layouts are used, as both depend on the
    // context.
    LeContexto(Bloco_0 ? Bloco_0->Registro0000() : nullptr);
    // A reference, so the opening line and the walk below add to the same total that B990 reports.
    int& q = FRegistroB990->QTD_LIN_B;
    TRegistroB001& reg = *FRegistroB001;
    // only a company of the Distrito Federal keeps this book
    const bool df = Contexto().UF == QLatin1String("DF");
    if (q == 0) {
        // the movement indicator follows what the block holds, whatever the caller set
        reg.IND_MOV =
            df && TemRegistros(reg.RegistroB020, reg.RegistroB030, reg.RegistroB350, reg.RegistroB420,
                               reg.RegistroB440, reg.RegistroB460, reg.RegistroB470, reg.RegistroB500)
                ? imComDados
                : imSemDados;
        EscreveAbertura(QStringLiteral("B001"), reg);
        ++q;
    }
    // Tested apart from IND_MOV because on later calls the indicator is not worked out again.
    if (!df) return;
    // A block opened without data stays that way: registers added after the opening are not
    // written.
    if (reg.IND_MOV != imComDados) return;
    using B = TBloco_B;
    using L = bloco_b::TLeiautesB;
    // What hangs below each register, leaves first; the book's pages and summaries go once
    // written.
    static constexpr TFilhosLeiaute<B, L, TRegistroB020, 1> kB020{
        Filho<&TRegistroB020::RegistroB025, &L::B025, &B::RegistroB025Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroB030, 1> kB030{
        Filho<&TRegistroB030::RegistroB035, &L::B035, &B::RegistroB035Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroB500, 1> kB500{
        Filho<&TRegistroB500::RegistroB510, &L::B510, &B::RegistroB510Count>()};
    // The 10 is the eight lists plus the two emptying steps. Each Esvazia stands after the Filho
    // of the same list, since emptying first would leave nothing to write. kB020, kB030 and kB500
    // are declared earlier because they are template arguments here.
    static constexpr TFilhosLeiaute<B, L, TRegistroB001, 10> kB001{
        Filho<&TRegistroB001::RegistroB020, &L::B020, &B::RegistroB020Count, kB020>(),
        Esvazia<B, L, &TRegistroB001::RegistroB020>(),
        Filho<&TRegistroB001::RegistroB030, &L::B030, &B::RegistroB030Count, kB030>(),
        Esvazia<B, L, &TRegistroB001::RegistroB030>(),
        Filho<&TRegistroB001::RegistroB350, &L::B350, &B::RegistroB350Count>(),
        Filho<&TRegistroB001::RegistroB420, &L::B420, &B::RegistroB420Count>(),
        Filho<&TRegistroB001::RegistroB440, &L::B440, &B::RegistroB440Count>(),
        Filho<&TRegistroB001::RegistroB460, &L::B460, &B::RegistroB460Count>(),
        Filho<&TRegistroB001::RegistroB470, &L::B470, &B::RegistroB470Count>(),
        Filho<&TRegistroB001::RegistroB500, &L::B500, &B::RegistroB500Count, kB500>()};
    // The walk goes on from the lines already counted: after the opening, one B020 with two B025
    // takes q from 1 to 4, RegistroB020Count to 1 and RegistroB025Count to 2.
    TPasseioLeiaute<B, L>(*this, *this, bloco_b::Leiautes(), q).Filhos(reg, kB001);
}

// Needs all detail lines to be written already, as it closes with the total reached so far.
void TBloco_B::WriteRegistroB990() {
    if (FRegistroB990) EscreveFechamento(QStringLiteral("B990"), FRegistroB990->QTD_LIN_B);
}

} // namespace qelt::sped

/*
 * Writes the inventory block by describing its tree in tables and letting a generic walker follow
 * them. Monta builds the field tables once, while the child tables in WriteRegistroH001 tie each
 * list to its layout, its counter and, for the details of an item, a condition on the period and
 * version. Registers are added parent first, under the last parent present. WriteRegistroH001
 * builds up QTD_LIN_H, which WriteRegistroH990 then reports, so the order of these two calls
 * matters.
 */
#include "sped/EFDBloco_H_Class.h"

#include "sped/ArvoreLeiaute.h"
#include "sped/EFDBloco_0_Class.h"

namespace qelt::sped {

namespace bloco_h {

const QDate k2012Jul(2012, 7, 1);
const QDate k2015(2015, 1, 1);

struct TLeiautesH {
    TLayoutEFD<TRegistroH005> H005;
    TLayoutEFD<TRegistroH010> H010;
    TLayoutEFD<TRegistroH011> H011;
    TLayoutEFD<TRegistroH020> H020;
    TLayoutEFD<TRegistroH030> H030;
};

TLeiautesH Monta() {
    TLeiautesH l;
    {
        using R = TRegistroH005;
        // Old layouts write the reason only for profile D (always "05"); new ones from July 2012.
        TCondicao antigoPerfilD = AteVersao(vlVersao103);
        // Profile D narrows the old rule further. Since one rule ends at vlVersao103 and the other
        // starts at vlVersao104, at most one of the two MOT_INV entries applies to a line.
        antigoPerfilD.perfil = pfPerfilD;
        TCondicao novo = DesdeVersao(vlVersao104);
        // The bound is an exclusive one, so it is set to 2012-06-30, the day before k2012Jul, to
        // let 1 July in.
        novo.fimDepois = k2012Jul.addDays(-1);
        l.H005 = {"H005",
                  {Dat("DT_INV", &R::DT_INV), Num("VL_INV", &R::VL_INV),
                   Cod<R>("MOT_INV", [](const R&, const TContextoEFD&) { return QStringLiteral("05"); })
                       .Se(antigoPerfilD),
                   Cod<R>("MOT_INV", [](const R& r, const TContextoEFD&) {
                       // The code is the enum value plus one behind a zero: value 0 gives "01" and
                       // value 4 gives "05". A value outside the range gives an empty field. The
                       // fixed zero suits one-digit codes only.
                       return r.MOT_INV >= miFinalPeriodo && r.MOT_INV <= miControleMercadoriaSujeitaST
                                  ? QStringLiteral("0%1").arg(static_cast<int>(r.MOT_INV) + 1)
                                  : QString();
                   }).Se(novo)}};
    }
    {
        using R = TRegistroH010;
        l.H010 = {"H010",
                  {Txt("COD_ITEM", &R::COD_ITEM), Txt("UNID", &R::UNID), Dec("QTD", &R::QTD, 3),
                   Dec("VL_UNIT", &R::VL_UNIT, 6), Num("VL_ITEM", &R::VL_ITEM), Ord("IND_PROP", &R::IND_PROP),
                   Txt("COD_PART", &R::COD_PART), Txt("TXT_COMPL", &R::TXT_COMPL),
                   Txt("COD_CTA", &R::COD_CTA), Num("VL_ITEM_IR", &R::VL_ITEM_IR).Se(DesdeInicio(k2015))}};
    }
    l.H011 = {"H011", {Txt<TRegistroH011>("CNPJ", &TRegistroH011::CNPJ)}};
    {
        using R = TRegistroH020;
        l.H020 = {"H020",
                  {Txt("CST_ICMS", &R::CST_ICMS), Num("BC_ICMS", &R::BC_ICMS), Num("VL_ICMS", &R::VL_ICMS)}};
    }
    {
        using R = TRegistroH030;
        l.H030 = {"H030",
                  {Dec("VL_ICMS_OP", &R::VL_ICMS_OP, 6), Dec("VL_BC_ICMS_ST", &R::VL_BC_ICMS_ST, 6),
                   Dec("VL_ICMS_ST", &R::VL_ICMS_ST, 6), Dec("VL_FCP", &R::VL_FCP, 6)}};
    }
    return l;
}

const TLeiautesH& Leiautes() {
    static const TLeiautesH l = Monta();
    return l;
}

} // namespace bloco_h

TBloco_H::TBloco_H() {
    CriaRegistros();
}

TBloco_H::~TBloco_H() = default;

// CriaRegistros resets the counters through this table, so a new counter must be listed here to
// start each run from zero.
const std::vector<TContadorEFD<TBloco_H>>& TBloco_H::Contadores() {
    using B = TBloco_H;
    static const std::vector<TContadorEFD<B>> c = {{"H005", &B::RegistroH005Count},
                                                   {"H010", &B::RegistroH010Count},
                                                   {"H011", &B::RegistroH011Count},
                                                   {"H020", &B::RegistroH020Count},
                                                   {"H030", &B::RegistroH030Count}};
    return c;
}

TNomesCampos TBloco_H::CamposDosRegistros(const TContextoEFD& c) {
    const auto& L = bloco_h::Leiautes();
    return NomesDosLeiautes(c, L.H005, L.H010, L.H011, L.H020, L.H030);
}

void TBloco_H::CriaRegistros() {
    FRegistroH001 = std::make_unique<TRegistroH001>();
    FRegistroH990 = std::make_unique<TRegistroH990>();
    for (const auto& c : Contadores())
        this->*c.contador = 0;
}

void TBloco_H::LimpaRegistros() {
    Conteudo.clear();
    CriaRegistros();
}

TRegistroH010* TBloco_H::RegistroH010New() {
    return UltimoPai<qelt::Exception>(FRegistroH001->RegistroH005, "H010", "H005").RegistroH010.New();
}

// Takes the last H010 of the last H005 as the parent for the child named in filho. An H005 must
// already exist, since it is dereferenced before the H010 list is passed on.
TRegistroH010& TBloco_H::UltimoH010(const char* filho) {
    return UltimoPai<qelt::Exception>(FRegistroH001->RegistroH005.Last()->RegistroH010, filho, "H010");
}

namespace bloco_h {
// Tests the start of the period: 2012-07-01 passes and 2012-06-30 does not.
bool ComH011(const TContextoEFD& c) {
    return c.DT_INI >= k2012Jul;
}
// Needs both the date and the version, so a period from July 2012 on under an older layout still
// has no H020 or H030.
bool ComH020(const TContextoEFD& c) {
    return ComH011(c) && c.COD_VER >= vlVersao104;
}
} // namespace bloco_h

void TBloco_H::WriteRegistroH001() {
    if (!FRegistroH001) return;
    LeContexto(Bloco_0 ? Bloco_0->Registro0000() : nullptr);
    // the movement indicator follows what the block holds, whatever the caller set
    FRegistroH001->IND_MOV = TemRegistros(FRegistroH001->RegistroH005) ? imComDados : imSemDados;
    EscreveAbertura(QStringLiteral("H001"), *FRegistroH001);
    using B = TBloco_H;
    using L = bloco_h::TLeiautesH;
    // The tables go from the leaves up because each one is a template argument of its parent's
    // entry. They must stay static: an automatic variable can't be used as such an argument. The
    // number in the type is the count of entries and changes with them.
    static constexpr TFilhosLeiaute<B, L, TRegistroH010, 3> kH010{
        FilhoSe<bloco_h::ComH011, &TRegistroH010::RegistroH011, &L::H011, &B::RegistroH011Count>(),
        FilhoSe<bloco_h::ComH020, &TRegistroH010::RegistroH020, &L::H020, &B::RegistroH020Count>(),
        FilhoSe<bloco_h::ComH020, &TRegistroH010::RegistroH030, &L::H030, &B::RegistroH030Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroH005, 1> kH005{
        Filho<&TRegistroH005::RegistroH010, &L::H010, &B::RegistroH010Count, kH010>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroH001, 1> kH001{
        Filho<&TRegistroH001::RegistroH005, &L::H005, &B::RegistroH005Count, kH005>()};
    int& q = FRegistroH990->QTD_LIN_H;
    if (FRegistroH001->IND_MOV == imComDados)
        TPasseioLeiaute<B, L>(*this, *this, bloco_h::Leiautes(), q).Filhos(*FRegistroH001, kH001);
    // Counts the H001 line itself, so a block without inventories leaves 1 in QTD_LIN_H.
    ++q;
}

void TBloco_H::WriteRegistroH990() {
    if (FRegistroH990) EscreveFechamento(QStringLiteral("H990"), FRegistroH990->QTD_LIN_H);
}

} // namespace qelt::sped

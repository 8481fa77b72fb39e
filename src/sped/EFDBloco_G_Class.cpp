/*
 * Turns the tree of G registers into the lines of the block and counts them on the way. Layout
 * tables, built once, say which fields of a register go out under which version, and
 * WriteRegistroG001 walks the tree depth first, a parent's line before those of its children. The
 * New methods attach a register to the last parent added, so a parent's children must be added
 * before the next parent. WriteRegistroG001 has to run before WriteRegistroG990, which reports the
 * total built up in QTD_LIN_G.
 */
#include "sped/EFDBloco_G_Class.h"

#include "sped/EFDBloco_0_Class.h"

namespace qelt::sped {

namespace bloco_g {

struct TLeiautesG {
    TLayoutEFD<TRegistroG110> G110;
    TLayoutEFD<TRegistroG125> G125;
    TLayoutEFD<TRegistroG126> G126;
    TLayoutEFD<TRegistroG130> G130;
    TLayoutEFD<TRegistroG140> G140;
};

// A range of one version: DesdeVersao gives the lower bound and the upper bound is set to the same
// version. A field under this condition drops out of the line from the next layout on.
TCondicao SoVersao102() {
    TCondicao c = DesdeVersao(vlVersao102);
    c.ateVersao = vlVersao102;
    return c;
}

TLeiautesG Monta() {
    TLeiautesG l;
    const TCondicao v102 = SoVersao102();
    const TCondicao de113 = DesdeVersao(vlVersao113);
    {
        using R = TRegistroG110;
        l.G110 = {"G110",
                  {Dat("DT_INI", &R::DT_INI), Dat("DT_FIN", &R::DT_FIN),
                   Txt("MODO_CIAP", &R::MODO_CIAP).Se(v102), Num("SALDO_IN_ICMS", &R::SALDO_IN_ICMS),
                   Num("SALDO_FN_ICMS", &R::SALDO_FN_ICMS).Se(v102), Num("SOM_PARC", &R::SOM_PARC),
                   Num("VL_TRIB_EXP", &R::VL_TRIB_EXP), Num("VL_TOTAL", &R::VL_TOTAL),
                   Dec("IND_PER_SAI", &R::IND_PER_SAI, 8), Num("ICMS_APROP", &R::ICMS_APROP),
                   Num("SOM_ICMS_OC", &R::SOM_ICMS_OC)}};
    }
    {
        using R = TRegistroG125;
        l.G125 = {"G125",
                  {Txt("COD_IND_BEM", &R::COD_IND_BEM), Dat("DT_MOV", &R::DT_MOV),
                   Cod<R>("TIPO_MOV",
                          [](const R& r, const TContextoEFD&) { return EfdMovimentoBensToStr(r.TIPO_MOV); }),
                   Num("VL_IMOB_ICMS_OP", &R::VL_IMOB_ICMS_OP), Num("VL_IMOB_ICMS_ST", &R::VL_IMOB_ICMS_ST),
                   Num("VL_IMOB_ICMS_FRT", &R::VL_IMOB_ICMS_FRT),
                   Num("VL_IMOB_ICMS_DIF", &R::VL_IMOB_ICMS_DIF), Int("NUM_PARC", &R::NUM_PARC, 3),
                   Num("VL_PARC_PASS", &R::VL_PARC_PASS), Num("VL_PARC_APROP", &R::VL_PARC_APROP).Se(v102)}};
    }
    {
        using R = TRegistroG126;
        // The end date is named DT_FIM in this layout although the member is DT_FIN.
        l.G126 = {"G126",
                  {Dat("DT_INI", &R::DT_INI), Dat("DT_FIM", &R::DT_FIN), Int("NUM_PARC", &R::NUM_PARC, 3),
                   Num("VL_PARC_PASS", &R::VL_PARC_PASS), Num("VL_TRIB_OC", &R::VL_TRIB_OC),
                   Num("VL_TOTAL", &R::VL_TOTAL), Dec("IND_PER_SAI", &R::IND_PER_SAI, 8),
                   Num("VL_PARC_APROP", &R::VL_PARC_APROP)}};
    }
    {
        using R = TRegistroG130;
        l.G130 = {"G130",
                  {Ord("IND_EMIT", &R::IND_EMIT), Txt("COD_PART", &R::COD_PART), Txt("COD_MOD", &R::COD_MOD),
                   Txt("SERIE", &R::SERIE), Txt("NUM_DOC", &R::NUM_DOC), Txt("CHV_NFE_CTE", &R::CHV_NFE_CTE),
                   Dat("DT_DOC", &R::DT_DOC), Txt("NUM_DA", &R::NUM_DA).Se(de113)}};
    }
    {
        using R = TRegistroG140;
        // Below vlVersao113 a G140 line has just NUM_ITEM and COD_ITEM; the quantity, unit and
        // applied values start with that version.
        l.G140 = {"G140",
                  {Txt("NUM_ITEM", &R::NUM_ITEM, 3), Txt("COD_ITEM", &R::COD_ITEM),
                   Num("QTDE", &R::QTDE).Se(de113), Txt("UNID", &R::UNID).Se(de113),
                   Num("VL_ICMS_OP_APLICADO", &R::VL_ICMS_OP_APLICADO).Se(de113),
                   Num("VL_ICMS_ST_APLICADO", &R::VL_ICMS_ST_APLICADO).Se(de113),
                   Num("VL_ICMS_FRT_APLICADO", &R::VL_ICMS_FRT_APLICADO).Se(de113),
                   Num("VL_ICMS_DIF_APLICADO", &R::VL_ICMS_DIF_APLICADO).Se(de113)}};
    }
    return l;
}

// Monta runs on the first call and later calls share its result. C++ guarantees that a local
// static is initialised once, even with several threads.
const TLeiautesG& Leiautes() {
    static const TLeiautesG l = Monta();
    return l;
}

} // namespace bloco_g

TBloco_G::TBloco_G() {
    CriaRegistros();
}

TBloco_G::~TBloco_G() = default;

// Pairs register names with pointers to the counter members. CriaRegistros zeroes the counters by
// walking this table, so a counter left out of it would carry its total over into the next run.
const std::vector<TContadorEFD<TBloco_G>>& TBloco_G::Contadores() {
    using B = TBloco_G;
    static const std::vector<TContadorEFD<B>> c = {{"G110", &B::RegistroG110Count},
                                                   {"G125", &B::RegistroG125Count},
                                                   {"G126", &B::RegistroG126Count},
                                                   {"G130", &B::RegistroG130Count},
                                                   {"G140", &B::RegistroG140Count}};
    return c;
}

TNomesCampos TBloco_G::CamposDosRegistros(const TContextoEFD& c) {
    const auto& L = bloco_g::Leiautes();
    return NomesDosLeiautes(c, L.G110, L.G125, L.G126, L.G130, L.G140);
}

// Replacing the two roots destroys the old G001 and G990, so pointers to them taken earlier no
// longer hold.
void TBloco_G::CriaRegistros() {
    FRegistroG001 = std::make_unique<TRegistroG001>();
    FRegistroG990 = std::make_unique<TRegistroG990>();
    for (const auto& c : Contadores())
        this->*c.contador = 0;
}

void TBloco_G::LimpaRegistros() {
    Conteudo.clear();
    CriaRegistros();
}

TRegistroG125* TBloco_G::RegistroG125New() {
    return UltimoPai<qelt::Exception>(FRegistroG001->RegistroG110, "G125", "G110").RegistroG125.New();
}

// Finds the parent for a new G126 or G130: the last G125 of the last G110. The G110 must already
// exist, because it is dereferenced before UltimoPai gets the G125 list.
TRegistroG125& TBloco_G::UltimoG125(const char* filho) const {
    return UltimoPai<qelt::Exception>(FRegistroG001->RegistroG110.Last()->RegistroG125, filho, "G125");
}

TRegistroG126* TBloco_G::RegistroG126New() {
    return UltimoG125("G126").RegistroG126.New();
}

TRegistroG130* TBloco_G::RegistroG130New() {
    return UltimoG125("G130").RegistroG130.New();
}

// Calls in the order G130, G140, G140, G130, G140 put two items under the first document and one
// under the second. A G110 and a G125 must have been added before.
TRegistroG140* TBloco_G::RegistroG140New() {
    const TRegistroG125& g125 = *FRegistroG001->RegistroG110.Last()->RegistroG125.Last();
    return UltimoPai<qelt::Exception>(g125.RegistroG130, "G140", "G130").RegistroG140.New();
}

void TBloco_G::WriteRegistroG001() {
    if (!FRegistroG001) return;
    LeContexto(Bloco_0 ? Bloco_0->Registro0000() : nullptr);
    // the movement indicator follows what the block holds, whatever the caller set
    FRegistroG001->IND_MOV = TemRegistros(FRegistroG001->RegistroG110) ? imComDados : imSemDados;
    EscreveAbertura(QStringLiteral("G001"), *FRegistroG001);
    // Refers to the field inside G990, so what is counted here is what WriteRegistroG990 reports.
    // This method only adds to it and to the register counters; their zero comes from
    // CriaRegistros, so a second run needs LimpaRegistros first.
    int& q = FRegistroG990->QTD_LIN_G;
    if (FRegistroG001->IND_MOV == imComDados) {
        const auto& L = bloco_g::Leiautes();
        const TVizeVersaoLeiauteSPEDFiscal ver = Contexto().COD_VER;
        // Layouts 001 and 002 have no form for the period and movement lines: none is
        // written nor counted, so the 9900 entries and G990 match the file.
        const bool comCiap = ver >= vlVersao102;
        // Stays null without a Bloco_0, and then the check below gets false for each item.
        const auto* itens = Bloco_0 ? &Bloco_0->Registro0001()->Registro0200 : nullptr;
        auto documentos = [&](const TRegistroG125& mov) {
            EscreveLista(mov.RegistroG130, L.G130, q, RegistroG130Count, [&](const TRegistroG130& doc) {
                for (const TRegistroG140* item : doc.RegistroG140)
                    Check(itens && itens->LocalizaRegistro(item->COD_ITEM),
                          QStringLiteral(
                              "(G-G140) ITENS: O código do item \"%s\" não existe no registro 0200!"),
                          {item->COD_ITEM});
                EscreveLista(doc.RegistroG140, L.G140, q, RegistroG140Count);
            });
        };
        auto movimentos = [&](const TRegistroG110& ciap) {
            for (const TRegistroG125* mov : ciap.RegistroG125) {
                if (comCiap) {
                    MontaLinha(L.G125, *mov);
                    GravaLinha();
                }
                // Instalment lines start with the layout after vlVersao102; in vlVersao102 the
                // G125 line itself carries the value appropriated.
                if (ver > vlVersao102) EscreveLista(mov->RegistroG126, L.G126, q, RegistroG126Count);
                documentos(*mov);
                if (comCiap) ++q;
            }
            // The movement lines were written by hand above, so their counter is raised here, once
            // per period: periods with 3 and 2 movements leave 5.
            if (comCiap) RegistroG125Count += ciap.RegistroG125.Count();
        };
        for (const TRegistroG110* ciap : FRegistroG001->RegistroG110) {
            if (comCiap) {
                MontaLinha(L.G110, *ciap);
                GravaLinha();
            }
            movimentos(*ciap);
            if (comCiap) ++q;
        }
        if (comCiap) RegistroG110Count += FRegistroG001->RegistroG110.Count();
    }
    // Counts the G001 line, which is written even for an empty block. One G110 with one G125 and
    // no documents gives 3 under vlVersao102 (G125, G110, G001) and 1 under an earlier layout.
    ++q;
}

void TBloco_G::WriteRegistroG990() {
    if (FRegistroG990) EscreveFechamento(QStringLiteral("G990"), FRegistroG990->QTD_LIN_G);
}

} // namespace qelt::sped

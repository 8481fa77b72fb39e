/*
 * Builds, holds and writes block E. The layouts are made once and shared; the adders hang new
 * registers under the last parent, so callers must add them in file order, parent before child.
 * WriteRegistroE001 reads the context, writes the opening line and walks the tree with the
 * layouts, raising the counters; WriteRegistroE990 then closes the block with the line total, so
 * it must come second. LimpaRegistros returns the block to its empty state before another file.
 */
#include "sped/EFDBloco_E_Class.h"

#include "sped/ArvoreLeiaute.h"
#include "sped/EFDBloco_0_Class.h"

namespace qelt::sped {

namespace bloco_e {

// The two dates are neighbours on purpose: 2016-12-31 closes the old E310 line, and 2017-01-01
// opens the key on E113.
const QDate k2017(2017, 1, 1);
const QDate kFim2016(2016, 12, 31);

// A condition on the end of the period. With the same date, FimAte and FimDepois complement each
// other: for 2016-12-31, a period ending that day takes the first and one ending 2017-01-31 the
// second.
TCondicao FimAte(QDate d) {
    TCondicao c;
    c.fimAte = d;
    return c;
}
TCondicao FimDepois(QDate d) {
    TCondicao c;
    c.fimDepois = d;
    return c;
}
// Limits a field to a range of layout versions, both ends included, and optionally to periods
// starting on or after a date. Left out, the date is a null QDate, which sets no limit.
TCondicao Versoes(TVizeVersaoLeiauteSPEDFiscal de, TVizeVersaoLeiauteSPEDFiscal ate, QDate desde = QDate()) {
    TCondicao c;
    c.deVersao = de;
    c.ateVersao = ate;
    c.iniDesde = desde;
    return c;
}

template <class R> void Junta(std::vector<TCampoEFD<R>>& a, const std::vector<TCampoEFD<R>>& b) {
    a.insert(a.end(), b.begin(), b.end());
}

// The writer reaches these members by pointer (&L::E100), so a register needs a layout here before
// it can be placed in the tree.
struct TLeiautesE {
    TLayoutEFD<TRegistroE100> E100;
    TLayoutEFD<TRegistroE110> E110;
    TLayoutEFD<TRegistroE111> E111;
    TLayoutEFD<TRegistroE112> E112;
    TLayoutEFD<TRegistroE113> E113;
    TLayoutEFD<TRegistroE115> E115;
    TLayoutEFD<TRegistroE116> E116;
    TLayoutEFD<TRegistroE200> E200;
    TLayoutEFD<TRegistroE210> E210;
    TLayoutEFD<TRegistroE220> E220;
    TLayoutEFD<TRegistroE230> E230;
    TLayoutEFD<TRegistroE240> E240;
    TLayoutEFD<TRegistroE250> E250;
    TLayoutEFD<TRegistroE300> E300;
    TLayoutEFD<TRegistroE310> E310;
    TLayoutEFD<TRegistroE311> E311;
    TLayoutEFD<TRegistroE312> E312;
    TLayoutEFD<TRegistroE313> E313;
    TLayoutEFD<TRegistroE316> E316;
    TLayoutEFD<TRegistroE500> E500;
    TLayoutEFD<TRegistroE510> E510;
    TLayoutEFD<TRegistroE520> E520;
    TLayoutEFD<TRegistroE530> E530;
    TLayoutEFD<TRegistroE531> E531;
};

// COD_PART to DT_DOC, then the key where the layout puts it, the item and the amount.
template <class R>
std::vector<TCampoEFD<R>> LinhaDocAjuste(const TCondicao& chaveAntes, const TCondicao& chaveDepois,
                                         const char* chave = "CHV_DOCE") {
    // The key is listed twice, with opposite places and separate conditions, because its position
    // depends on the version. The two conditions must never hold together, or the line would carry
    // the key twice and have one field too many. With neither holding, the line has 8 fields; with
    // one, 9.
    return {Txt<R>("COD_PART", &R::COD_PART),
            Txt<R>("COD_MOD", &R::COD_MOD),
            Txt<R>("SER", &R::SER),
            Txt<R>("SUB", &R::SUB),
            Txt<R>("NUM_DOC", &R::NUM_DOC),
            Dat<R>("DT_DOC", &R::DT_DOC),
            Txt<R>(chave, &R::CHV_NFE).Se(chaveAntes),
            Txt<R>("COD_ITEM", &R::COD_ITEM),
            Num<R>("VL_AJ_ITEM", &R::VL_AJ_ITEM),
            Txt<R>(chave, &R::CHV_NFE).Se(chaveDepois)};
}

// Fills the layouts one by one. The order inside each list is the order on the line. The amounts
// share one type, so swapping two of them still compiles and puts values in the wrong columns.
TLeiautesE Monta() {
    TLeiautesE l;
    // An empty range: no version is both at or after vlVersao118 and at or before vlVersao100, so
    // a field under this condition is not written.
    const TCondicao nunca = Versoes(vlVersao118, vlVersao100);
    // Left at its defaults, it sets no limit on version or period.
    const TCondicao sempre;
    {
        using R = TRegistroE100;
        l.E100 = {"E100", {Dat("DT_INI", &R::DT_INI), Dat("DT_FIN", &R::DT_FIN)}};
    }
    {
        using R = TRegistroE110;
        l.E110 = {
            "E110",
            {Num("VL_TOT_DEBITOS", &R::VL_TOT_DEBITOS), Num("VL_AJ_DEBITOS", &R::VL_AJ_DEBITOS),
             Num("VL_TOT_AJ_DEBITOS", &R::VL_TOT_AJ_DEBITOS), Num("VL_ESTORNOS_CRED", &R::VL_ESTORNOS_CRED),
             Num("VL_TOT_CREDITOS", &R::VL_TOT_CREDITOS), Num("VL_AJ_CREDITOS", &R::VL_AJ_CREDITOS),
             Num("VL_TOT_AJ_CREDITOS", &R::VL_TOT_AJ_CREDITOS), Num("VL_ESTORNOS_DEB", &R::VL_ESTORNOS_DEB),
             Num("VL_SLD_CREDOR_ANT", &R::VL_SLD_CREDOR_ANT), Num("VL_SLD_APURADO", &R::VL_SLD_APURADO),
             Num("VL_TOT_DED", &R::VL_TOT_DED), Num("VL_ICMS_RECOLHER", &R::VL_ICMS_RECOLHER),
             Num("VL_SLD_CREDOR_TRANSPORTAR", &R::VL_SLD_CREDOR_TRANSPORTAR), Num("DEB_ESP", &R::DEB_ESP)}};
    }
    l.E111 = {"E111", LinhaAjuste<TRegistroE111>()};
    l.E112 = {"E112", LinhaProcesso<TRegistroE112>(false)};
    // Layout 003 has the key before the item; the others after the amount, from 2017.
    l.E113 = {"E113", LinhaDocAjuste<TRegistroE113>(Versoes(vlVersao102, vlVersao102), nunca)};
    // The last field is the key after the amount, built with "nunca"; its condition is replaced
    // here. back() is right only while LinhaDocAjuste ends with the key and before the push_back
    // below.
    l.E113.campos.back().quando = Versoes(vlVersao100, vlVersao101, k2017);
    // A condition holds one version range, and the range after the amount has a gap at
    // vlVersao102, so a second entry covers the rest. Version 101 from 2017 uses the entry above,
    // 102 the one before the item, 104 from 2017 this one; version 104 in 2016 has no key. The
    // upper bound is explicit: a version added after vlVersao118 gets no key here until it is
    // raised.
    l.E113.campos.push_back(
        Txt<TRegistroE113>("CHV_DOCE", &TRegistroE113::CHV_NFE).Se(Versoes(vlVersao103, vlVersao118, k2017)));
    l.E115 = {"E115", LinhaInfAdicional<TRegistroE115>()};
    // The condition passed in governs the part of the obligation line that exists from vlVersao103
    // on; E250 follows the same rule.
    l.E116 = {"E116", LinhaObrigacao<TRegistroE116>(DesdeVersao(vlVersao103))};
    {
        using R = TRegistroE200;
        l.E200 = {"E200", {Txt("UF", &R::UF), Dat("DT_INI", &R::DT_INI), Dat("DT_FIN", &R::DT_FIN)}};
    }
    {
        using R = TRegistroE210;
        l.E210 = {"E210",
                  {Ord("IND_MOV_ST", &R::IND_MOV_ST), Num("VL_SLD_CRED_ANT_ST", &R::VL_SLD_CRED_ANT_ST),
                   Num("VL_DEVOL_ST", &R::VL_DEVOL_ST), Num("VL_RESSARC_ST", &R::VL_RESSARC_ST),
                   Num("VL_OUT_CRED_ST", &R::VL_OUT_CRED_ST), Num("VL_AJ_CREDITOS_ST", &R::VL_AJ_CREDITOS_ST),
                   Num("VL_RETENCAO_ST", &R::VL_RETENCAO_ST), Num("VL_OUT_DEB_ST", &R::VL_OUT_DEB_ST),
                   Num("VL_AJ_DEBITOS_ST", &R::VL_AJ_DEBITOS_ST),
                   Num("VL_SLD_DEV_ANT_ST", &R::VL_SLD_DEV_ANT_ST), Num("VL_DEDUCOES_ST", &R::VL_DEDUCOES_ST),
                   Num("VL_ICMS_RECOL_ST", &R::VL_ICMS_RECOL_ST),
                   Num("VL_SLD_CRED_ST_TRANSPORTAR", &R::VL_SLD_CRED_ST_TRANSPORTAR),
                   Num("DEB_ESP_ST", &R::DEB_ESP_ST)}};
    }
    l.E220 = {"E220", LinhaAjuste<TRegistroE220>()};
    l.E230 = {"E230", LinhaProcesso<TRegistroE230>(true)};
    // The key comes after the amount from vlVersao104 on and is absent before; unlike E113, no
    // date is involved.
    l.E240 = {"E240", LinhaDocAjuste<TRegistroE240>(nunca, DesdeVersao(vlVersao104))};
    l.E250 = {"E250", LinhaObrigacao<TRegistroE250>(DesdeVersao(vlVersao103))};
    {
        using R = TRegistroE300;
        l.E300 = {"E300", {Txt("UF", &R::UF), Dat("DT_INI", &R::DT_INI), Dat("DT_FIN", &R::DT_FIN)}};
    }
    {
        using R = TRegistroE310;
        // Both conditions use the same day, so a period falls under exactly one of the two
        // formats.
        const TCondicao ate2016 = FimAte(kFim2016), depois = FimDepois(kFim2016);
        // Two formats merged into one list. Periods ending up to 2016-12-31 write 13 fields, with
        // the FCP totals among the DIFAL ones and one joint result. Later periods write 21: 11 for
        // the indicator and DIFAL, then 10 for FCP. VL_TOT_DEB_FCP and VL_TOT_CRED_FCP therefore
        // appear twice, at different places and under opposite conditions, reading the same
        // member. Moving an entry shifts the columns of the formats that include it.
        std::vector<TCampoEFD<R>> c = {
            Ord("IND_MOV_FCP_DIFAL", &R::IND_MOV_DIFAL),
            Num("VL_SLD_CRED_ANT_DIFAL", &R::VL_SLD_CRED_ANT_DIF),
            Num("VL_TOT_DEBITOS_DIFAL", &R::VL_TOT_DEBITOS_DIFAL),
            Num("VL_OUT_DEB_DIFAL", &R::VL_OUT_DEB_DIFAL),
            Num("VL_TOT_DEB_FCP", &R::VL_TOT_DEB_FCP).Se(ate2016),
            Num("VL_TOT_CREDITOS_DIFAL", &R::VL_TOT_CREDITOS_DIFAL),
            Num("VL_TOT_CRED_FCP", &R::VL_TOT_CRED_FCP).Se(ate2016),
            Num("VL_OUT_CRED_DIFAL", &R::VL_OUT_CRED_DIFAL),
            Num("VL_SLD_DEV_ANT_DIFAL", &R::VL_SLD_DEV_ANT_DIFAL),
            Num("VL_DEDUCOES_DIFAL", &R::VL_DEDUCOES_DIFAL),
            Num("VL_RECOL", &R::VL_RECOL).Se(ate2016),
            Num("VL_SLD_CRED_TRANSPORTAR", &R::VL_SLD_CRED_TRANSPORTAR).Se(ate2016),
            Num("VL_RECOL_DIFAL", &R::VL_RECOL_DIFAL).Se(depois),
            Num("VL_SLD_CRED_TRANSPORTAR_DIFAL", &R::VL_SLD_CRED_TRANSPORTAR_DIFAL).Se(depois),
            Num("DEB_ESP_DIFAL", &R::DEB_ESP_DIFAL),
            Num("VL_SLD_CRED_ANT_FCP", &R::VL_SLD_CRED_ANT_FCP).Se(depois),
            Num("VL_TOT_DEB_FCP", &R::VL_TOT_DEB_FCP).Se(depois),
            Num("VL_OUT_DEB_FCP", &R::VL_OUT_DEB_FCP).Se(depois),
            Num("VL_TOT_CRED_FCP", &R::VL_TOT_CRED_FCP).Se(depois),
            Num("VL_OUT_CRED_FCP", &R::VL_OUT_CRED_FCP).Se(depois),
            Num("VL_SLD_DEV_ANT_FCP", &R::VL_SLD_DEV_ANT_FCP).Se(depois),
            Num("VL_DEDUCOES_FCP", &R::VL_DEDUCOES_FCP).Se(depois),
            Num("VL_RECOL_FCP", &R::VL_RECOL_FCP).Se(depois),
            Num("VL_SLD_CRED_TRANSPORTAR_FCP", &R::VL_SLD_CRED_TRANSPORTAR_FCP).Se(depois),
            Num("DEB_ESP_FCP", &R::DEB_ESP_FCP).Se(depois)};
        l.E310 = {"E310", c};
    }
    l.E311 = {"E311", LinhaAjuste<TRegistroE311>()};
    l.E312 = {"E312", LinhaProcesso<TRegistroE312>(true)};
    {
        using R = TRegistroE313;
        // Listed by hand because LinhaDocAjuste has no place for the key between NUM_DOC and
        // DT_DOC.
        l.E313 = {"E313",
                  {Txt("COD_PART", &R::COD_PART), Txt("COD_MOD", &R::COD_MOD), Txt("SER", &R::SER),
                   Txt("SUB", &R::SUB), Txt("NUM_DOC", &R::NUM_DOC), Txt("CHV_DOCE", &R::CHV_DOCe),
                   Dat("DT_DOC", &R::DT_DOC), Txt("COD_ITEM", &R::COD_ITEM),
                   Num("VL_AJ_ITEM", &R::VL_AJ_ITEM)}};
    }
    // No version limit is needed: the E300 branch is written from vlVersao109 on, already past the
    // vlVersao103 limit that E116 and E250 apply.
    l.E316 = {"E316", LinhaObrigacao<TRegistroE316>(sempre)};
    {
        using R = TRegistroE500;
        l.E500 = {"E500",
                  {Ord("IND_APUR", &R::IND_APUR), Dat("DT_INI", &R::DT_INI), Dat("DT_FIN", &R::DT_FIN)}};
    }
    {
        using R = TRegistroE510;
        l.E510 = {"E510",
                  {Txt("CFOP", &R::CFOP, 4), Txt("CST_IPI", &R::CST_IPI), Num("VL_CONT_IPI", &R::VL_CONT_IPI),
                   Num("VL_BC_IPI", &R::VL_BC_IPI), Num("VL_IPI", &R::VL_IPI)}};
    }
    {
        using R = TRegistroE520;
        l.E520 = {"E520",
                  {Num("VL_SD_ANT_IPI", &R::VL_SD_ANT_IPI), Num("VL_DEB_IPI", &R::VL_DEB_IPI),
                   Num("VL_CRED_IPI", &R::VL_CRED_IPI), Num("VL_OD_IPI", &R::VL_OD_IPI),
                   Num("VL_OC_IPI", &R::VL_OC_IPI), Num("VL_SC_IPI", &R::VL_SC_IPI),
                   Num("VL_SD_IPI", &R::VL_SD_IPI)}};
    }
    {
        using R = TRegistroE530;
        // IND_DOC takes a function instead of a plain member because its enum value is not always
        // the code to write.
        l.E530 = {"E530",
                  {Ord("IND_AJ", &R::IND_AJ), Num("VL_AJ", &R::VL_AJ), Txt("COD_AJ", &R::COD_AJ),
                   IntDe<R>("IND_DOC",
                            [](const R& r) {
                                // Values within the enum range go out as their ordinal; a value
                                // outside it becomes 9, so the line always has a one-digit code
                                // when the range itself does.
                                return qint64(r.IND_DOC >= odPorcessoJudicial &&
                                                      r.IND_DOC <= odDocumentoFiscal
                                                  ? r.IND_DOC
                                                  : 9);
                            }),
                   Txt("NUM_DOC", &R::NUM_DOC), Txt("DESCR_AJ", &R::DESCR_AJ)}};
    }
    // The key always closes the line, and here its label is CHV_NFE instead of CHV_DOCE.
    l.E531 = {"E531", LinhaDocAjuste<TRegistroE531>(nunca, sempre, "CHV_NFE")};
    return l;
}

// The table is built on the first call and kept until the program ends, so references to it stay
// valid; C++ guarantees a single build even with several threads. Monta reads k2017 and kFim2016,
// so do not call this from the initialiser of a static object in another source file, which may
// run before those dates are set.
const TLeiautesE& Leiautes() {
    static const TLeiautesE l = Monta();
    return l;
}

} // namespace bloco_e

// The codes jump from 3 to 9, so the text is chosen case by case and not taken from the ordinal.
QString EfdOrigemProcessoToStr(TVizeOrigemProcesso AValue) {
    switch (AValue) {
    case opSefaz:
        return QStringLiteral("0");
    case opJusticaFederal:
        return QStringLiteral("1");
    case opJusticaEstadual:
        return QStringLiteral("2");
    case opSecexRFB:
        return QStringLiteral("3");
    case opOutros:
        return QStringLiteral("9");
    // A value outside the enum gives a null string, whereas EfdOrigemProcessoToInt gives 9 for the
    // same input.
    default:
        return QString();
    }
}

// The first four values are used as their ordinal. opOutros and anything out of range become 9,
// since the ordinal of opOutros is not its code.
int EfdOrigemProcessoToInt(TVizeOrigemProcesso AValue) {
    return AValue >= opSefaz && AValue <= opSecexRFB ? static_cast<int>(AValue) : 9;
}

// The two root registers exist from construction on, so the adders can use them without a null
// test.
TBloco_E::TBloco_E() {
    CriaRegistros();
}

TBloco_E::~TBloco_E() = default;

// Pairs register names with pointers to the counters, so they can be reset or looked up by name.
// E001 and E990 are not in it. A register added to the block needs a row here, or its counter
// keeps its old value when the block is cleared.
const std::vector<TContadorEFD<TBloco_E>>& TBloco_E::Contadores() {
    using B = TBloco_E;
    static const std::vector<TContadorEFD<B>> c = {
        {"E100", &B::RegistroE100Count}, {"E110", &B::RegistroE110Count}, {"E111", &B::RegistroE111Count},
        {"E112", &B::RegistroE112Count}, {"E113", &B::RegistroE113Count}, {"E115", &B::RegistroE115Count},
        {"E116", &B::RegistroE116Count}, {"E200", &B::RegistroE200Count}, {"E210", &B::RegistroE210Count},
        {"E220", &B::RegistroE220Count}, {"E230", &B::RegistroE230Count}, {"E240", &B::RegistroE240Count},
        {"E250", &B::RegistroE250Count}, {"E300", &B::RegistroE300Count}, {"E310", &B::RegistroE310Count},
        {"E311", &B::RegistroE311Count}, {"E312", &B::RegistroE312Count}, {"E313", &B::RegistroE313Count},
        {"E316", &B::RegistroE316Count}, {"E500", &B::RegistroE500Count}, {"E510", &B::RegistroE510Count},
        {"E520", &B::RegistroE520Count}, {"E530", &B::RegistroE530Count}, {"E531", &B::RegistroE531Count},
    };
    return c;
}

// Takes the names from the same layouts the writer uses, under the context given, so the two
// cannot drift apart. The list is written out by hand: a new layout must be added to this call as
// well.
TNomesCampos TBloco_E::CamposDosRegistros(const TContextoEFD& c) {
    const auto& L = bloco_e::Leiautes();
    return NomesDosLeiautes(c, L.E100, L.E110, L.E111, L.E112, L.E113, L.E115, L.E116, L.E200, L.E210, L.E220,
                            L.E230, L.E240, L.E250, L.E300, L.E310, L.E311, L.E312, L.E313, L.E316, L.E500,
                            L.E510, L.E520, L.E530, L.E531);
}

// Replacing the roots destroys the whole previous tree, so pointers returned earlier by the adders
// become invalid. The new E990 also brings QTD_LIN_E back to 0.
void TBloco_E::CriaRegistros() {
    FRegistroE001 = std::make_unique<TRegistroE001>();
    FRegistroE990 = std::make_unique<TRegistroE990>();
    // Runs over the table, so constructor and clearing reset the same set of counters.
    for (const auto& c : Contadores())
        this->*c.contador = 0;
}

// Empties both the text already produced and the data; clearing one alone would leave lines and
// counters that do not match.
void TBloco_E::LimpaRegistros() {
    Conteudo.clear();
    CriaRegistros();
}

// The parents of the adders: the last register of each level; the level the adder looks
// at raises the block's message, the levels above it the list's index error.
TRegistroE111* TBloco_E::RegistroE111New() {
    // The list tested is E100, while the message names E110: an E110 exists exactly when its E100
    // does, so a missing E100 means there is no E110.
    auto& e100 = UltimoPai<qelt::Exception>(FRegistroE001->RegistroE100, "E111", "E110");
    return e100.RegistroE110.RegistroE111.New();
}
TRegistroE112* TBloco_E::RegistroE112New() {
    // The const reference protects the list, not the registers it points to, so a child can still
    // be added to the last E111. E112 and E113 hang side by side under that same E111.
    const auto& e110 = FRegistroE001->RegistroE100.Last()->RegistroE110;
    return UltimoPai<qelt::Exception>(e110.RegistroE111, "E112", "E111").RegistroE112.New();
}
TRegistroE113* TBloco_E::RegistroE113New() {
    const auto& e110 = FRegistroE001->RegistroE100.Last()->RegistroE110;
    return UltimoPai<qelt::Exception>(e110.RegistroE111, "E113", "E111").RegistroE113.New();
}
TRegistroE115* TBloco_E::RegistroE115New() {
    // E115 and E116 belong to the E110 of the last E100, not to an E111, so they may be added with
    // no adjustment present.
    return UltimoPai<qelt::Exception>(FRegistroE001->RegistroE100, "E115", "E110")
        .RegistroE110.RegistroE115.New();
}
TRegistroE116* TBloco_E::RegistroE116New() {
    return UltimoPai<qelt::Exception>(FRegistroE001->RegistroE100, "E116", "E110")
        .RegistroE110.RegistroE116.New();
}
TRegistroE210* TBloco_E::RegistroE210New() {
    return UltimoPai<qelt::Exception>(FRegistroE001->RegistroE200, "E210", "E200").RegistroE210.New();
}
TRegistroE220* TBloco_E::RegistroE220New() {
    // Two levels are resolved: the last E200, then the last E210 inside it. An older E210 can no
    // longer receive children once a newer one has been added.
    const auto& e200 = *FRegistroE001->RegistroE200.Last();
    return UltimoPai<qelt::Exception>(e200.RegistroE210, "E220", "E210").RegistroE220.New();
}
TRegistroE230* TBloco_E::RegistroE230New() {
    // Last() at both upper levels means a new E200 without an E210 stops this call; it does not
    // fall back to the previous E200.
    const auto& e210 = *FRegistroE001->RegistroE200.Last()->RegistroE210.Last();
    return UltimoPai<qelt::Exception>(e210.RegistroE220, "E230", "E220").RegistroE230.New();
}
TRegistroE240* TBloco_E::RegistroE240New() {
    const auto& e210 = *FRegistroE001->RegistroE200.Last()->RegistroE210.Last();
    return UltimoPai<qelt::Exception>(e210.RegistroE220, "E240", "E220").RegistroE240.New();
}
TRegistroE250* TBloco_E::RegistroE250New() {
    // E250 is a sibling of E220 under the E210, so an adjustment is not required first.
    const auto& e200 = *FRegistroE001->RegistroE200.Last();
    return UltimoPai<qelt::Exception>(e200.RegistroE210, "E250", "E210").RegistroE250.New();
}
TRegistroE310* TBloco_E::RegistroE310New() {
    return UltimoPai<qelt::Exception>(FRegistroE001->RegistroE300, "E310", "E300").RegistroE310.New();
}
TRegistroE311* TBloco_E::RegistroE311New() {
    const auto& e300 = *FRegistroE001->RegistroE300.Last();
    return UltimoPai<qelt::Exception>(e300.RegistroE310, "E311", "E310").RegistroE311.New();
}
TRegistroE312* TBloco_E::RegistroE312New() {
    // Follows the last E300 and its last E310 to reach the last E311. For example, after E310
    // number 2 is added, an E312 needs an E311 under number 2, even if number 1 has some.
    const auto& e310 = *FRegistroE001->RegistroE300.Last()->RegistroE310.Last();
    return UltimoPai<qelt::Exception>(e310.RegistroE311, "E312", "E311").RegistroE312.New();
}
TRegistroE313* TBloco_E::RegistroE313New() {
    const auto& e310 = *FRegistroE001->RegistroE300.Last()->RegistroE310.Last();
    return UltimoPai<qelt::Exception>(e310.RegistroE311, "E313", "E311").RegistroE313.New();
}
TRegistroE316* TBloco_E::RegistroE316New() {
    // The obligation hangs from the E310 itself, beside the E311 list.
    const auto& e300 = *FRegistroE001->RegistroE300.Last();
    return UltimoPai<qelt::Exception>(e300.RegistroE310, "E316", "E310").RegistroE316.New();
}
TRegistroE510* TBloco_E::RegistroE510New() {
    return UltimoPai<qelt::Exception>(FRegistroE001->RegistroE500, "E510", "E500").RegistroE510.New();
}
TRegistroE520* TBloco_E::RegistroE520New() {
    return UltimoPai<qelt::Exception>(FRegistroE001->RegistroE500, "E520", "E500").RegistroE520.New();
}
TRegistroE530* TBloco_E::RegistroE530New() {
    // E510 and E520 are both children of E500, but adjustments go under the last E520; an E510
    // added in between does not change the parent.
    const auto& e500 = *FRegistroE001->RegistroE500.Last();
    return UltimoPai<qelt::Exception>(e500.RegistroE520, "E530", "E520").RegistroE530.New();
}
TRegistroE531* TBloco_E::RegistroE531New() {
    // The deepest path of the IPI branch: last E500, last E520, then the last E530, which receives
    // the document.
    const auto& e520 = *FRegistroE001->RegistroE500.Last()->RegistroE520.Last();
    return UltimoPai<qelt::Exception>(e520.RegistroE530, "E531", "E530").RegistroE531.New();
}

namespace bloco_e {
// The obligations of the first layouts have no line there: neither written nor counted.
bool DesdeVersao102(const TContextoEFD& c) {
    return c.COD_VER >= vlVersao102;
}
// Gate for the whole E300 branch: before vlVersao109 neither E300 nor anything below it is
// written, even if the caller filled it.
bool DesdeVersao109(const TContextoEFD& c) {
    return c.COD_VER >= vlVersao109;
}
} // namespace bloco_e

// Writes the opening line and everything below it in one go. QTD_LIN_E keeps growing, so a second
// call without LimpaRegistros in between would add to the first total.
void TBloco_E::WriteRegistroE001() {
    if (!FRegistroE001) return;
    // Has to come first: the version gates and field conditions below depend on the version and
    // period read here. Without a block 0, it receives a null register.
    LeContexto(Bloco_0 ? Bloco_0->Registro0000() : nullptr);
    {
        // the movement indicator follows what the block holds, whatever the caller set
        const TRegistroE001& r = *FRegistroE001;
        // Testing the four top lists is enough, because a lower register cannot exist without a
        // parent in one of them.
        FRegistroE001->IND_MOV = TemRegistros(r.RegistroE100, r.RegistroE200, r.RegistroE300, r.RegistroE500)
                                     ? imComDados
                                     : imSemDados;
    }
    // Comes after the indicator is set, since the opening line carries it.
    EscreveAbertura(QStringLiteral("E001"), *FRegistroE001);
    using B = TBloco_E;
    using L = bloco_e::TLeiautesE;
    using bloco_e::DesdeVersao102;
    // What hangs below each register, leaves first.
    static constexpr TFilhosLeiaute<B, L, TRegistroE111, 2> kE111{
        Filho<&TRegistroE111::RegistroE112, &L::E112, &B::RegistroE112Count>(),
        Filho<&TRegistroE111::RegistroE113, &L::E113, &B::RegistroE113Count>()};
    // The entries follow the order of the lines: an E111 with its E112 and E113 lines, then E115,
    // then E116. Putting an entry elsewhere would change the order in the file.
    static constexpr TFilhosLeiaute<B, L, TRegistroE110, 3> kE110{
        Filho<&TRegistroE110::RegistroE111, &L::E111, &B::RegistroE111Count, kE111>(),
        Filho<&TRegistroE110::RegistroE115, &L::E115, &B::RegistroE115Count>(),
        FilhoSe<DesdeVersao102, &TRegistroE110::RegistroE116, &L::E116, &B::RegistroE116Count>()};
    // FilhoUnico because RegistroE110 is an object and not a list: an E100 brings one E110 line
    // even when its amounts are all zero.
    static constexpr TFilhosLeiaute<B, L, TRegistroE100, 1> kE100{
        FilhoUnico<&TRegistroE100::RegistroE110, &L::E110, &B::RegistroE110Count, kE110>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroE220, 2> kE220{
        Filho<&TRegistroE220::RegistroE230, &L::E230, &B::RegistroE230Count>(),
        Filho<&TRegistroE220::RegistroE240, &L::E240, &B::RegistroE240Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroE210, 2> kE210{
        Filho<&TRegistroE210::RegistroE220, &L::E220, &B::RegistroE220Count, kE220>(),
        FilhoSe<DesdeVersao102, &TRegistroE210::RegistroE250, &L::E250, &B::RegistroE250Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroE200, 1> kE200{
        Filho<&TRegistroE200::RegistroE210, &L::E210, &B::RegistroE210Count, kE210>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroE311, 2> kE311{
        Filho<&TRegistroE311::RegistroE312, &L::E312, &B::RegistroE312Count>(),
        Filho<&TRegistroE311::RegistroE313, &L::E313, &B::RegistroE313Count>()};
    // E316 has no gate of its own; the one on E300 above it already decides for the branch.
    static constexpr TFilhosLeiaute<B, L, TRegistroE310, 2> kE310{
        Filho<&TRegistroE310::RegistroE311, &L::E311, &B::RegistroE311Count, kE311>(),
        Filho<&TRegistroE310::RegistroE316, &L::E316, &B::RegistroE316Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroE300, 1> kE300{
        Filho<&TRegistroE300::RegistroE310, &L::E310, &B::RegistroE310Count, kE310>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroE530, 1> kE530{
        Filho<&TRegistroE530::RegistroE531, &L::E531, &B::RegistroE531Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroE520, 1> kE520{
        Filho<&TRegistroE520::RegistroE530, &L::E530, &B::RegistroE530Count, kE530>()};
    // E510 and E520 are separate branches: the E510 lines of a period come first, then its E520
    // with the adjustments below.
    static constexpr TFilhosLeiaute<B, L, TRegistroE500, 2> kE500{
        Filho<&TRegistroE500::RegistroE510, &L::E510, &B::RegistroE510Count>(),
        Filho<&TRegistroE500::RegistroE520, &L::E520, &B::RegistroE520Count, kE520>()};
    // The root ties the four branches together. The gate on E300 cuts off the three levels below
    // it too, so their counters stay at 0 in older versions.
    static constexpr TFilhosLeiaute<B, L, TRegistroE001, 4> kE001{
        Filho<&TRegistroE001::RegistroE100, &L::E100, &B::RegistroE100Count, kE100>(),
        Filho<&TRegistroE001::RegistroE200, &L::E200, &B::RegistroE200Count, kE200>(),
        FilhoSe<bloco_e::DesdeVersao109, &TRegistroE001::RegistroE300, &L::E300, &B::RegistroE300Count,
                kE300>(),
        Filho<&TRegistroE001::RegistroE500, &L::E500, &B::RegistroE500Count, kE500>()};
    // The walk receives the E990 total so that the lines written count towards it. With no data it
    // is skipped, and only the opening line is produced.
    if (FRegistroE001->IND_MOV == imComDados)
        TPasseioLeiaute<B, L>(*this, *this, bloco_e::Leiautes(), FRegistroE990->QTD_LIN_E)
            .Filhos(*FRegistroE001, kE001);
    // Counts the E001 line, with or without data.
    ++FRegistroE990->QTD_LIN_E;
}

// Must follow WriteRegistroE001, whose counts it reports. For an empty block the total goes from 0
// to 1 there and from 1 to 2 here, so the line says 2.
void TBloco_E::WriteRegistroE990() {
    if (!FRegistroE990) return;
    LinhaDeEvento(OnBeforeWriteRegistroE990);
    ++FRegistroE990->QTD_LIN_E; // the closing line itself
    // The second argument is 0 because the total is written as a plain number with no minimum
    // width.
    Linha().L(u"E990").L(FRegistroE990->QTD_LIN_E, 0);
    FechaLinha(OnWriteRegistroE990);
    LinhaDeEvento(OnAfterWriteRegistroE990);
}

} // namespace qelt::sped

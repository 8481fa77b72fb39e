/*
 * Turns the tree of block C records into lines of the SPED PIS/COFINS file, establishment by
 * establishment. WriteRegistroC001 writes the opening once and then walks the C010 list, handing
 * each establishment to WriteFilhosC010, whose tables say which lists hang below which register
 * and in what order they go out. The small helpers at the top turn loosely typed amounts into
 * numbers before some of those lines are written. All steps share the line counter kept in C990
 * and one counter per register, which Contadores ties to the register names for resetting and for
 * the 9900 entries. WriteRegistroC990 closes with the accumulated line count, so it belongs after
 * the last portion.
 */
#include "sped/contribuicoes/EPCBloco_C_Class.h"

#include "sped/ArvoreLeiaute.h"
#include "sped/TXTUtils.h"
#include "sped/contribuicoes/EPCBloco_0_Class.h"
#include "sped/contribuicoes/EPCBloco_C_Leiautes.h"
#include "sped/contribuicoes/SpedPisCofins.h"

#include <QRegularExpression>

namespace qelt::sped::contribuicoes {

namespace epc_bloco_c {

// An amount the writer needs as a number: unassigned counts as zero; Null, or anything
// that is no number, stops the file.
double NumeroC(const QVariant& v) {
    // This test has to come before the isNull one, because an unassigned QVariant also answers
    // true to isNull and would then stop the file instead of counting as zero.
    if (!v.isValid()) return 0;
    bool ok = false;
    double n = 0;
    if (!v.isNull()) {
        if (v.typeId() == QMetaType::QString)
            n = v.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        else
            n = v.toDouble(&ok);
    }
    // For a Null value no conversion was tried and ok is still false, so this one throw covers
    // both Null and unreadable text.
    if (!ok) throw EVizeTXTClassErro(QStringLiteral("Parâmetro \"Value\" não possui um valor numérico."));
    return n;
}

// The amounts of one record made numbers all at once: a record that fails stays as it was.
template <size_t N> void ComoNumeros(const std::array<QVariant*, N>& valores) {
    // The results wait in a local array until the last conversion has succeeded. If the third of
    // eight amounts throws, the first two have not been written back yet.
    std::array<double, N> n{};
    for (size_t i = 0; i < N; ++i)
        n[i] = NumeroC(*valores[i]);
    for (size_t i = 0; i < N; ++i)
        *valores[i] = n[i];
}

// C170's PIS and COFINS values: unassigned is zero; Null stays, an empty field like every
// other amount that may be Null.
void ValoresDoItemC170(TRegistroC170& item) {
    // Null has to be told apart from unassigned here, as isNull alone is true for both. An
    // unassigned VL_PIS is written as 0, a Null one is left Null, and text such as "7,60" becomes
    // 7.6.
    const bool pisNulo = item.VL_PIS.isValid() && item.VL_PIS.isNull();
    const bool cofinsNulo = item.VL_COFINS.isValid() && item.VL_COFINS.isNull();
    // Both conversions finish before either field is assigned, so a bad VL_COFINS leaves VL_PIS as
    // the caller set it.
    const double pis = pisNulo ? 0 : NumeroC(item.VL_PIS);
    const double cofins = cofinsNulo ? 0 : NumeroC(item.VL_COFINS);
    if (!pisNulo) item.VL_PIS = pis;
    if (!cofinsNulo) item.VL_COFINS = cofins;
}

// C870's amounts; a rate is left empty when zero under the CST of tax by substitution.
void ValoresC870(TRegistroC870& r) {
    ComoNumeros<8>({&r.VL_ITEM, &r.VL_DESC, &r.VL_BC_PIS, &r.ALIQ_PIS, &r.VL_PIS, &r.VL_BC_COFINS,
                    &r.ALIQ_COFINS, &r.VL_COFINS});
    // PIS and COFINS are judged separately, each by its own CST. With the substitution CST a rate
    // of 0 becomes unassigned while 0.65 stays; with another CST a rate of 0 stays 0.
    if (r.CST_PIS == stpisValorAliquotaPorST && r.ALIQ_PIS.toDouble() == 0) r.ALIQ_PIS = QVariant();
    if (r.CST_COFINS == stcofinsValorAliquotaPorST && r.ALIQ_COFINS.toDouble() == 0)
        r.ALIQ_COFINS = QVariant();
}

} // namespace epc_bloco_c

// The single table that joins each register code to its counter through a pointer to member.
// CriaRegistros resets by it and Entradas reports by it, so a counter without a row here would
// neither return to zero nor appear among the entries. The row order is the order of the entries.
const std::vector<TContadorEFD<TBloco_C>>& TBloco_C::Contadores() {
    using B = TBloco_C;
    // Built on the first call and shared by all writers; this works because the rows hold pointers
    // to members, not addresses inside one object.
    static const std::vector<TContadorEFD<B>> c = {
        {"C010", &B::RegistroC010Count}, {"C100", &B::RegistroC100Count}, {"C110", &B::RegistroC110Count},
        {"C111", &B::RegistroC111Count}, {"C120", &B::RegistroC120Count}, {"C170", &B::RegistroC170Count},
        {"C175", &B::RegistroC175Count}, {"C180", &B::RegistroC180Count}, {"C181", &B::RegistroC181Count},
        {"C185", &B::RegistroC185Count}, {"C188", &B::RegistroC188Count}, {"C190", &B::RegistroC190Count},
        {"C191", &B::RegistroC191Count}, {"C195", &B::RegistroC195Count}, {"C198", &B::RegistroC198Count},
        {"C199", &B::RegistroC199Count}, {"C380", &B::RegistroC380Count}, {"C381", &B::RegistroC381Count},
        {"C385", &B::RegistroC385Count}, {"C395", &B::RegistroC395Count}, {"C396", &B::RegistroC396Count},
        {"C400", &B::RegistroC400Count}, {"C405", &B::RegistroC405Count}, {"C481", &B::RegistroC481Count},
        {"C485", &B::RegistroC485Count}, {"C489", &B::RegistroC489Count}, {"C490", &B::RegistroC490Count},
        {"C491", &B::RegistroC491Count}, {"C495", &B::RegistroC495Count}, {"C499", &B::RegistroC499Count},
        {"C500", &B::RegistroC500Count}, {"C501", &B::RegistroC501Count}, {"C505", &B::RegistroC505Count},
        {"C509", &B::RegistroC509Count}, {"C600", &B::RegistroC600Count}, {"C601", &B::RegistroC601Count},
        {"C605", &B::RegistroC605Count}, {"C609", &B::RegistroC609Count}, {"C800", &B::RegistroC800Count},
        {"C810", &B::RegistroC810Count}, {"C820", &B::RegistroC820Count}, {"C830", &B::RegistroC830Count},
        {"C860", &B::RegistroC860Count}, {"C870", &B::RegistroC870Count}, {"C880", &B::RegistroC880Count},
        {"C890", &B::RegistroC890Count}};
    return c;
}

// Serves both the constructor and LimpaRegistros. Replacing the two roots destroys the old tree,
// so record pointers handed out earlier become invalid. The event handlers are not touched and
// remain in force for the next file.
void TBloco_C::CriaRegistros() {
    FRegistroC001 = std::make_unique<TRegistroC001>();
    FRegistroC990 = std::make_unique<TRegistroC990>();
    for (const auto& c : Contadores())
        this->*c.contador = 0;
}

// Can be called repeatedly. Suppose two establishments are written and a third is then added:
// RegistroC010Count is 2, so the late documents of lista[1] go out first, and the loop starts at
// index 2 with the new C010 line.
void TBloco_C::WriteRegistroC001() {
    if (!FRegistroC001) return;
    LeContexto();
    // A reference to the total in C990, not a copy. Zero means the opening has not been written
    // yet, so the increment after it is also what keeps later calls from writing a second C001.
    int& q = QtdLin();
    if (q == 0) {
        // The movement indicator follows what the block holds, whatever the caller set.
        FRegistroC001->IND_MOV = FRegistroC001->RegistroC010.Count() > 0 ? imComDados : imSemDados;
        EscreveAbertura(QStringLiteral("C001"), *FRegistroC001);
        ++q;
    }
    // IND_MOV was fixed when the opening line went out and cannot follow later additions. Right
    // after the opening this condition holds by construction; it can fail in a later call, when
    // establishments were added to a block opened as empty.
    Check(FRegistroC001->IND_MOV == imComDados || FRegistroC001->RegistroC010.Count() == 0,
          QStringLiteral("(C-001) ABERTURA: o bloco C foi aberto sem dados; os registros incluídos depois "
                         "ficam fora do arquivo!"));
    if (FRegistroC001->IND_MOV != imComDados) return;
    // RegistroC010Count doubles as the index of the first unwritten establishment. Only the last
    // written one is revisited, which matches the adders, as they put documents under the last
    // C010. The upper bound keeps the index inside the list.
    TRegistroC010List& lista = FRegistroC001->RegistroC010;
    // What was added under the last establishment written goes out under it before any
    // new establishment, so nothing a caller added is left behind.
    if (RegistroC010Count > 0 && RegistroC010Count <= lista.Count())
        WriteFilhosC010(*lista[RegistroC010Count - 1]);
    for (int i = RegistroC010Count; i < lista.Count(); ++i) {
        TRegistroC010& e = *lista[i];
        Check(CNPJValido(e.CNPJ),
              QStringLiteral("(C-010) ESTABELECIMENTO: O CNPJ \"%s\" digitado é inválido!"), {e.CNPJ});
        // The C010 line has to go out before its children, because a line in this file belongs to
        // the nearest parent line above it.
        MontaLinha(LeiautesEPCC().C010, e);
        GravaLinha();
        WriteFilhosC010(e);
        ++q;
        RegistroC010Count = i + 1;
    }
}

namespace epc_bloco_c {
// The comparison includes the boundary: a period starting exactly on kInicioCFeSAT already has the
// SAT registers. What counts is the start of the period, not the date of each document.
bool ComCFeSAT(const TContextoEFD& c) {
    return c.DT_INI >= kInicioCFeSAT;
}
} // namespace epc_bloco_c

// Most of the body only declares tables; nothing is written until the last statement runs kC010
// over the establishment. Leaves come first because each table is named as an argument in the one
// above it, as kC405 is in kC400 and kC400 in kC010. The order of rows inside a table is the order
// of the lines.
void TBloco_C::WriteFilhosC010(TRegistroC010& e) {
    using B = TBloco_C;
    using L = TLeiautesEPCC;
    using P = TPasseioLeiaute<B, L>;
    using epc_bloco_c::ComCFeSAT;
    // What the register is written with: a voided document goes out with its amounts empty,
    // and the items' and SAT lines' amounts are numbers.
    static constexpr auto situacao = [](B&, TRegistroC100& doc) {
        // Documents that are not voided pass through unchanged. For the others the caller's own
        // record is altered, not a copy, so the former dates, participant and amounts are gone
        // from the tree afterwards.
        if (!DocumentoAnuladoC(doc)) return;
        doc.DT_DOC = QDate();
        doc.DT_E_S = QDate();
        doc.IND_FRT = tfNenhum;
        doc.IND_PGTO = tpNenhum;
        doc.COD_PART.clear();
        // Pointers to members let one loop reset the sixteen amounts; a new double amount in
        // TRegistroC100 is not covered until it is listed here.
        for (double TRegistroC100::*v :
             {&TRegistroC100::VL_DOC, &TRegistroC100::VL_DESC, &TRegistroC100::VL_ABAT_NT,
              &TRegistroC100::VL_MERC, &TRegistroC100::VL_FRT, &TRegistroC100::VL_SEG,
              &TRegistroC100::VL_OUT_DA, &TRegistroC100::VL_BC_ICMS, &TRegistroC100::VL_ICMS,
              &TRegistroC100::VL_BC_ICMS_ST, &TRegistroC100::VL_ICMS_ST, &TRegistroC100::VL_IPI,
              &TRegistroC100::VL_PIS, &TRegistroC100::VL_COFINS, &TRegistroC100::VL_PIS_ST,
              &TRegistroC100::VL_COFINS_ST})
            doc.*v = 0;
        // The access key is dropped only for sdfInutilizado; other voided documents keep theirs.
        if (doc.COD_SIT == sdfInutilizado) doc.CHV_NFE.clear();
    };
    // These wrappers take a block argument they do not use, so that they have the same form as the
    // other functions given to FilhoConferido.
    static constexpr auto valoresC170 = [](B&, TRegistroC170& item) { epc_bloco_c::ValoresDoItemC170(item); };
    static constexpr auto valoresC870 = [](B&, TRegistroC870& r) { epc_bloco_c::ValoresC870(r); };
    // No rate is emptied here, unlike in C870: an unassigned or zero ALIQ_PIS_QUANT ends as the
    // number 0.
    static constexpr auto valoresC880 = [](B&, TRegistroC880& r) {
        epc_bloco_c::ComoNumeros<8>({&r.VL_ITEM, &r.VL_DESC, &r.QUANT_BC_PIS, &r.ALIQ_PIS_QUANT, &r.VL_PIS,
                                     &r.QUANT_BC_COFINS, &r.ALIQ_COFINS_QUANT, &r.VL_COFINS});
    };
    // What hangs below each register, leaves first.
    static constexpr TFilhosLeiaute<B, L, TRegistroC100, 5> kC100{
        Filho<&TRegistroC100::RegistroC110, &L::C110, &B::RegistroC110Count>(),
        Filho<&TRegistroC100::RegistroC111, &L::C111, &B::RegistroC111Count>(),
        Filho<&TRegistroC100::RegistroC120, &L::C120, &B::RegistroC120Count>(),
        FilhoConferido<valoresC170, &TRegistroC100::RegistroC170, &L::C170, &B::RegistroC170Count>(),
        Filho<&TRegistroC100::RegistroC175, &L::C175, &B::RegistroC175Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroC180, 3> kC180{
        Filho<&TRegistroC180::RegistroC181, &L::C181, &B::RegistroC181Count>(),
        Filho<&TRegistroC180::RegistroC185, &L::C185, &B::RegistroC185Count>(),
        Filho<&TRegistroC180::RegistroC188, &L::C188, &B::RegistroC188Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroC190, 4> kC190{
        Filho<&TRegistroC190::RegistroC191, &L::C191, &B::RegistroC191Count>(),
        Filho<&TRegistroC190::RegistroC195, &L::C195, &B::RegistroC195Count>(),
        Filho<&TRegistroC190::RegistroC198, &L::C198, &B::RegistroC198Count>(),
        Filho<&TRegistroC190::RegistroC199, &L::C199, &B::RegistroC199Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroC380, 2> kC380{
        Filho<&TRegistroC380::RegistroC381, &L::C381, &B::RegistroC381Count>(),
        Filho<&TRegistroC380::RegistroC385, &L::C385, &B::RegistroC385Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroC395, 1> kC395{
        Filho<&TRegistroC395::RegistroC396, &L::C396, &B::RegistroC396Count>()};
    // The PIS and COFINS lines of a fiscal printer's day and of its consolidation may empty
    // their zero amounts through the block's events.
    static constexpr TFilhosLeiaute<B, L, TRegistroC405, 1> kC405{{{[](const P& p, TRegistroC405& z) {
        // Written by hand instead of with Filho, since each list needs two layouts and an event.
        // All PIS lines (C481) of one C405 go out before its COFINS lines (C485).
        B& b = p.Bloco();
        const L& l = p.Leiautes();
        using R1 = TRegistroC481;
        // The order of these five pointers is a contract with the handler: its first flag governs
        // VL_BC_PIS, the second ALIQ_PIS, and so on to VL_PIS. Swapping two of them would empty
        // the wrong field.
        b.EscreveComCamposNulos<R1>(
            z.RegistroC481, l.C481, l.C481Evento,
            {&R1::VL_BC_PIS, &R1::ALIQ_PIS, &R1::QUANT_BC_PIS, &R1::ALIQ_PIS_QUANT, &R1::VL_PIS}, b.FOnC481,
            b.RegistroC481Count);
        using R2 = TRegistroC485;
        b.EscreveComCamposNulos<R2>(z.RegistroC485, l.C485, l.C485Evento,
                                    {&R2::VL_BC_COFINS, &R2::ALIQ_COFINS, &R2::QUANT_BC_COFINS,
                                     &R2::ALIQ_COFINS_QUANT, &R2::VL_COFINS},
                                    b.FOnC485, b.RegistroC485Count);
    }}}};
    // C489 hangs from C400, not from C405, so its lines follow after all the days of the printer
    // with their C481 and C485.
    static constexpr TFilhosLeiaute<B, L, TRegistroC400, 2> kC400{
        Filho<&TRegistroC400::RegistroC405, &L::C405, &B::RegistroC405Count, kC405>(),
        Filho<&TRegistroC400::RegistroC489, &L::C489, &B::RegistroC489Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroC490, 2> kC490{
        {{[](const P& p, TRegistroC490& r) {
             B& b = p.Bloco();
             const L& l = p.Leiautes();
             using R1 = TRegistroC491;
             // Same scheme as under C405, with the C491 and C495 lists, their own handlers and the
             // same five-flag order. C499 follows as a plain list.
             b.EscreveComCamposNulos<R1>(
                 r.RegistroC491, l.C491, l.C491Evento,
                 {&R1::VL_BC_PIS, &R1::ALIQ_PIS, &R1::QUANT_BC_PIS, &R1::ALIQ_PIS_QUANT, &R1::VL_PIS},
                 b.FOnC491, b.RegistroC491Count);
             using R2 = TRegistroC495;
             b.EscreveComCamposNulos<R2>(r.RegistroC495, l.C495, l.C495Evento,
                                         {&R2::VL_BC_COFINS, &R2::ALIQ_COFINS, &R2::QUANT_BC_COFINS,
                                          &R2::ALIQ_COFINS_QUANT, &R2::VL_COFINS},
                                         b.FOnC495, b.RegistroC495Count);
         }},
         Filho<&TRegistroC490::RegistroC499, &L::C499, &B::RegistroC499Count>()}};
    static constexpr TFilhosLeiaute<B, L, TRegistroC500, 3> kC500{
        Filho<&TRegistroC500::RegistroC501, &L::C501, &B::RegistroC501Count>(),
        Filho<&TRegistroC500::RegistroC505, &L::C505, &B::RegistroC505Count>(),
        Filho<&TRegistroC500::RegistroC509, &L::C509, &B::RegistroC509Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroC600, 3> kC600{
        Filho<&TRegistroC600::RegistroC601, &L::C601, &B::RegistroC601Count>(),
        Filho<&TRegistroC600::RegistroC605, &L::C605, &B::RegistroC605Count>(),
        Filho<&TRegistroC600::RegistroC609, &L::C609, &B::RegistroC609Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroC800, 3> kC800{
        Filho<&TRegistroC800::RegistroC810, &L::C810, &B::RegistroC810Count>(),
        Filho<&TRegistroC800::RegistroC820, &L::C820, &B::RegistroC820Count>(),
        Filho<&TRegistroC800::RegistroC830, &L::C830, &B::RegistroC830Count>()};
    // The C870 and C880 amounts pass through their conversion helpers; C890 has none and is
    // written with its values as they are.
    static constexpr TFilhosLeiaute<B, L, TRegistroC860, 3> kC860{
        FilhoConferido<valoresC870, &TRegistroC860::RegistroC870, &L::C870, &B::RegistroC870Count>(),
        FilhoConferido<valoresC880, &TRegistroC860::RegistroC880, &L::C880, &B::RegistroC880Count>(),
        Filho<&TRegistroC860::RegistroC890, &L::C890, &B::RegistroC890Count>()};
    // Each list of the establishment goes once written: the next portion holds only what
    // is added after this one.
    static constexpr TFilhosLeiaute<B, L, TRegistroC010, 21> kC010{
        {FilhoConferido<situacao, &TRegistroC010::RegistroC100, &L::C100, &B::RegistroC100Count, kC100>(),
         Esvazia<B, L, &TRegistroC010::RegistroC100>(),
         Filho<&TRegistroC010::RegistroC180, &L::C180, &B::RegistroC180Count, kC180>(),
         Esvazia<B, L, &TRegistroC010::RegistroC180>(),
         Filho<&TRegistroC010::RegistroC190, &L::C190, &B::RegistroC190Count, kC190>(),
         Esvazia<B, L, &TRegistroC010::RegistroC190>(),
         Filho<&TRegistroC010::RegistroC380, &L::C380, &B::RegistroC380Count, kC380>(),
         Esvazia<B, L, &TRegistroC010::RegistroC380>(),
         Filho<&TRegistroC010::RegistroC395, &L::C395, &B::RegistroC395Count, kC395>(),
         Esvazia<B, L, &TRegistroC010::RegistroC395>(),
         Filho<&TRegistroC010::RegistroC400, &L::C400, &B::RegistroC400Count, kC400>(),
         Esvazia<B, L, &TRegistroC010::RegistroC400>(),
         Filho<&TRegistroC010::RegistroC490, &L::C490, &B::RegistroC490Count, kC490>(),
         Esvazia<B, L, &TRegistroC010::RegistroC490>(),
         // the access key of the electronic invoice is a field from layout 3.2.0 on
         {[](const P& p, TRegistroC010& e) {
             B& b = p.Bloco();
             const L& l = p.Leiautes();
             // The layout is chosen once for the whole list, and vlVersao320 itself already
             // includes the key. Without a block 0 attached the version is unknown, and the layout
             // without the key is used.
             const bool comChave = b.Bloco_0 && b.Bloco_0->Registro0000()->COD_VER >= vlVersao320;
             p.Lista(e.RegistroC500, comChave ? l.C500Chave : l.C500, b.RegistroC500Count,
                     [&p](TRegistroC500& r) { p.Filhos(r, kC500); });
         }},
         Esvazia<B, L, &TRegistroC010::RegistroC500>(),
         Filho<&TRegistroC010::RegistroC600, &L::C600, &B::RegistroC600Count, kC600>(),
         Esvazia<B, L, &TRegistroC010::RegistroC600>(),
         // The CF-e SAT registers exist from May 2015 on; before, they stay in the tree. The
         // keys of all the period's CF-e are checked before the first line.
         {[](const P& p, TRegistroC010& e) {
             // Leaving here skips the key check and the Clear as well, so outside the SAT period
             // the list stays intact and its counter does not move.
             if (!ComCFeSAT(p.Contexto())) return;
             static const QRegularExpression chave(QStringLiteral("^\\d{44}$"));
             // A separate pass over the whole list, so a bad key in the last CF-e is reported
             // before the first C800 line is written. A key of 43 digits, or one with a letter or
             // space, does not match.
             for (const TRegistroC800* r : e.RegistroC800)
                 p.Bloco().Check(chave.match(r->CHV_CFE).hasMatch(),
                                 QStringLiteral("(C-800) CF-E: A chave \"%s\" (CHV_CFE) não tem 44 dígitos!"),
                                 {r->CHV_CFE});
             Filho<&TRegistroC010::RegistroC800, &L::C800, &B::RegistroC800Count, kC800>().escreve(p, e);
             e.RegistroC800.Clear();
         }},
         FilhoSe<ComCFeSAT, &TRegistroC010::RegistroC860, &L::C860, &B::RegistroC860Count, kC860>(),
         {[](const P& p, TRegistroC010& e) {
             // Clearing repeats the condition used for writing. An unconditional clear, as for the
             // other lists, would discard C860 records that were held back because of the period.
             if (ComCFeSAT(p.Contexto())) e.RegistroC860.Clear();
         }}}};
    // The walk starts here. The 21 rows are nine pairs of write and clear, one C800 step that does
    // both, and two rows for C860.
    P(*this, *this, LeiautesEPCC(), QtdLin()).Filhos(e, kC010);
}

// Writes one parent's list, with the amounts open to a handler. Without a handler the records go
// out under semEvento and their amounts are not converted, so a Null is no error here; with one,
// every amount must pass NumeroC. Called once per parent, hence the counter is added to, not set:
// lists of 3 and 2 lines give 5.
template <class R>
void TBloco_C::EscreveComCamposNulos(const TRegistroList<R>& lista, const TLayoutEFD<R>& semEvento,
                                     const TLayoutEFD<R>& comEvento,
                                     const std::array<QVariant R::*, 5>& valores,
                                     const TEventoCamposNulos<R>& evento, int& contador) {
    // The flags start false for each parent and carry over from record to record.
    bool nulo[5] = {false, false, false, false, false};
    // Passed on by reference to EscreveRegistro, so it is the block's own line counter that takes
    // part.
    int& q = QtdLin();
    for (R* r : lista) {
        if (evento) {
            // The handler runs first and may still change the record. A flag it sets to true for
            // one record stays true for the next unless it sets it back, so a handler that decides
            // record by record must assign all five.
            evento(r, nulo[0], nulo[1], nulo[2], nulo[3], nulo[4]);
            epc_bloco_c::ComoNumeros<5>({&(r->*valores[0]), &(r->*valores[1]), &(r->*valores[2]),
                                         &(r->*valores[3]), &(r->*valores[4])});
            // A flag is permission, not an order. With the flag set, 0 becomes unassigned but 12.5
            // is kept and written.
            for (size_t i = 0; i < valores.size(); ++i)
                if (nulo[i] && (r->*valores[i]).toDouble() == 0) r->*valores[i] = QVariant();
            EscreveRegistro(comEvento, *r, q);
        } else {
            EscreveRegistro(semEvento, *r, q);
        }
    }
    contador += lista.Count();
}

void TBloco_C::WriteRegistroC990() {
    // The guard comes first because QtdLin() dereferences the same C990 record.
    if (FRegistroC990) EscreveFechamento(QStringLiteral("C990"), QtdLin());
}

// Registers with no lines are left out: with 3 C100 lines and no C110, the result has ("C100", 3)
// and nothing for C110. C001 and C990 have no counter in the table and so do not appear in it.
TEntradas9900 TBloco_C::Entradas() const {
    TEntradas9900 e;
    for (const auto& c : Contadores())
        if (this->*c.contador > 0) e.append({QString::fromLatin1(c.registro), this->*c.contador});
    return e;
}

// Needs no writer object, as it works from the layouts and a default context. Where a register has
// variants, C500 is represented by the one with the access key, and C481, C485, C491 and C495 by
// the ones used without an event.
sped::TNomesCampos TBloco_C::CamposDosRegistros() {
    const TLeiautesEPCC& l = LeiautesEPCC();
    return sped::NomesDosLeiautes(
        TContextoEFD(), l.C010, l.C100, l.C110, l.C111, l.C120, l.C170, l.C175, l.C180, l.C181, l.C185,
        l.C188, l.C190, l.C191, l.C195, l.C198, l.C199, l.C380, l.C381, l.C385, l.C395, l.C396, l.C400,
        l.C405, l.C481, l.C485, l.C489, l.C490, l.C491, l.C495, l.C499, l.C500Chave, l.C501, l.C505, l.C509,
        l.C600, l.C601, l.C605, l.C609, l.C800, l.C810, l.C820, l.C830, l.C860, l.C870, l.C880, l.C890);
}

// Returns a reference to the handler inside the owner's writer, so assigning to the result
// installs it there. The block is looked up again at each call, and the owner must be alive.
TWriteRegistroC481Event& TEventsBloco_C::OnBeforeWriteRegistroC481() const {
    return FOwner->Bloco_C()->OnBeforeWriteRegistroC481();
}
TWriteRegistroC485Event& TEventsBloco_C::OnBeforeWriteRegistroC485() const {
    return FOwner->Bloco_C()->OnBeforeWriteRegistroC485();
}
TWriteRegistroC491Event& TEventsBloco_C::OnBeforeWriteRegistroC491() const {
    return FOwner->Bloco_C()->OnBeforeWriteRegistroC491();
}
TWriteRegistroC495Event& TEventsBloco_C::OnBeforeWriteRegistroC495() const {
    return FOwner->Bloco_C()->OnBeforeWriteRegistroC495();
}

} // namespace qelt::sped::contribuicoes

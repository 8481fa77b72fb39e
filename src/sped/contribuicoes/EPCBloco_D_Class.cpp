/*
 * Turns the tree of block D records into text lines. TLeiautes describes the fields of each
 * register from D010 down, and the tables in WriteRegistroD001 say which list hangs below which
 * parent, with which layout, counter and check. The walk goes through both, adding lines to the
 * total kept in the D990 record and to the counters that Entradas later reports. WriteRegistroD001
 * therefore has to run before WriteRegistroD990 and Entradas. A new register needs its layout, its
 * table row, its counter and its place in Entradas and CamposDosRegistros.
 */
#include "sped/contribuicoes/EPCBloco_D_Class.h"

#include "sped/ArvoreLeiaute.h"
#include "sped/TXTUtils.h"

namespace qelt::sped::contribuicoes {

namespace {

// Compared with the first day of the file's period, so a file starting on 1 July 2012 already uses
// the new codes.
const QDate kLeiauteFreteD100(2012, 7, 1);

// The document models each list of documents accepts.
constexpr QLatin1String kTransporteD("07 08 8B 09 10 11 26 27 57");
// Codes stay separated by spaces because the list is searched as plain text; run together, the end
// of one and the start of the next would form codes nobody listed.
constexpr QLatin1String kPassageirosD300("13 14 15 16 18");
// Differs from the D300 list by having 2E and lacking 18, so the two can't share a constant.
constexpr QLatin1String kPassageirosD350("2E 13 14 15 16");
// Serves both D500 and D600, as kTransporteD serves both D100 and D200; a change here reaches two
// registers.
constexpr QLatin1String kComunicacaoD("21 22");
// First period whose D500 line has the CHV_DOC_E field. Like the freight date, it is held against
// the start of the period and not against DT_DOC.
const QDate kChaveDocumentoD500(2025, 4, 1);

// Cancelled, denied and voided transport documents: their zero amounts are empty.
bool TransporteSemValores(const TRegistroD100& r) {
    // Looks at the status alone; whether the amount is zero is left to the field that uses this
    // test. A new status that should leave amounts empty has to be added here.
    return r.COD_SIT == sdfCancelado || r.COD_SIT == sdfExtCancelado || r.COD_SIT == sdfDenegado ||
           r.COD_SIT == sdfInutilizado;
}

// The freight codes changed in July 2012; the earlier layout had none for own transport.
QString FreteD100(const TRegistroD100& r, const TContextoEFD& c) {
    // From July 2012 on the shared conversion gives the code and the table below is not reached.
    if (c.DT_INI >= kLeiauteFreteD100) return EpcIndFrtToStr(r.IND_FRT);
    static const std::array<const char*, 7> antes{"1", "2", "0", "", "", "9", ""};
    // The enumerator's value is the position in the table: 0 gives "1", 2 gives "0", 5 gives "9",
    // and 3, 4 and 6 give an empty code. The range test keeps any other value from reading outside
    // the seven entries and yields an empty string. Reordering the enumerators would silently
    // change the codes, since nothing ties the entries to their names.
    const int i = r.IND_FRT;
    return i >= 0 && i < 7 ? QString::fromLatin1(antes[static_cast<size_t>(i)]) : QString();
}

// Builds the layout shared by the six process registers of the block, which differ in name alone.
// The callers pass string literals, which live as long as the program, so the pointer stays valid
// for the layout.
TLayoutEFD<TRegistroProcesso> ProcessoD(const char* registro) {
    using R = TRegistroProcesso;
    return {registro,
            {Txt("NUM_PROC", &R::NUM_PROC), Rotina("IND_PROC", &R::IND_PROC, &EpcOrigemProcessoToStr)}};
}

// These tables are given to Codigos as template arguments, so they must stay constants with static
// storage; an ordinary local array would not compile.
const std::array<const char*, 2> kZeroUmD{"0", "1"};
// Position and code agree up to 5, then the seventh entry, at position 6, holds "9".
const std::array<const char*, 7> kNatFrtD{"0", "1", "2", "3", "4", "5", "9"};
// The empty entries keep the later codes in place: "06" sits at position 6, and dropping the four
// blanks would move it to position 2. An empty entry also marks a status that has no code in this
// register.
const std::array<const char*, 9> kCodSitD200{"00", "01", "", "", "", "", "06", "07", "08"};
// Unlike the D200 table, positions 2 and 3 have the codes "02" and "03" here, so the two tables
// must not be merged.
const std::array<const char*, 9> kCodSitD500{"00", "01", "02", "03", "", "", "06", "07", "08"};
const std::array<const char*, 10> kIndRecD{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

} // namespace

// Field tables of the block, one member per layout, with the rows in the order the fields are
// written. The process layouts are complete through their member initializers before the
// constructor body runs; the body assigns the rest. The type is private to the writer and defined
// here, which keeps the field builders out of the header.
struct TBloco_D::TLeiautes {
    TLayoutEFD<TRegistroD010> D010;
    TLayoutEFD<TRegistroD100> D100;
    TLayoutEFD<TRegistroD101> D101;
    TLayoutEFD<TRegistroD105> D105;
    TLayoutEFD<TRegistroProcesso> D111 = ProcessoD("D111");
    TLayoutEFD<TRegistroD200> D200;
    TLayoutEFD<TRegistroD201> D201;
    TLayoutEFD<TRegistroD205> D205;
    TLayoutEFD<TRegistroProcesso> D209 = ProcessoD("D209");
    TLayoutEFD<TRegistroD300> D300;
    TLayoutEFD<TRegistroProcesso> D309 = ProcessoD("D309");
    TLayoutEFD<TRegistroD350> D350;
    TLayoutEFD<TRegistroProcesso> D359 = ProcessoD("D359");
    TLayoutEFD<TRegistroD500> D500;
    TLayoutEFD<TRegistroD501> D501;
    TLayoutEFD<TRegistroD505> D505;
    TLayoutEFD<TRegistroProcesso> D509 = ProcessoD("D509");
    TLayoutEFD<TRegistroD600> D600;
    TLayoutEFD<TRegistroD601> D601;
    TLayoutEFD<TRegistroD605> D605;
    TLayoutEFD<TRegistroProcesso> D609 = ProcessoD("D609");

    // Each register is assigned in a scope of its own so that the short alias R can stand for a
    // different record every time. A member without an assignment here or an initializer above
    // would stay a default layout.
    TLeiautes() {
        D010 = {"D010", {Txt("CNPJ", &TRegistroD010::CNPJ, 14)}};
        {
            using R = TRegistroD100;
            // Gives an amount the rule for voided documents in one place. The six amounts of D100
            // go through it; one written with plain Num instead would show its zero even in a
            // cancelled document.
            const auto valor = [](const char* nome, double R::*m) {
                return Num(nome, m).VazioSe(&TransporteSemValores);
            };
            // IND_FRT is built with Cod and a function, not with a code table, because its code
            // needs the period from the context as well as the record.
            D100 = {"D100",
                    {Txt("IND_OPER", &R::IND_OPER),
                     Codigos<kZeroUmD>("IND_EMIT", &R::IND_EMIT),
                     Txt("COD_PART", &R::COD_PART),
                     Txt("COD_MOD", &R::COD_MOD),
                     Rotina("COD_SIT", &R::COD_SIT, &EpcCodSitToStr),
                     Txt("SER", &R::SER),
                     Txt("SUB", &R::SUB),
                     Txt("NUM_DOC", &R::NUM_DOC),
                     Txt("CHV_CTE", &R::CHV_CTE),
                     Dat("DT_DOC", &R::DT_DOC),
                     Dat("DT_A_P", &R::DT_A_P),
                     Txt("TP_CTE", &R::TP_CT_e),
                     Txt("CHV_CTE_REF", &R::CHV_CTE_REF),
                     valor("VL_DOC", &R::VL_DOC),
                     valor("VL_DESC", &R::VL_DESC),
                     Cod<R>("IND_FRT", &FreteD100),
                     valor("VL_SERV", &R::VL_SERV),
                     valor("VL_BC_ICMS", &R::VL_BC_ICMS),
                     valor("VL_ICMS", &R::VL_ICMS),
                     valor("VL_NT", &R::VL_NT),
                     Txt("COD_INF", &R::COD_INF),
                     Txt("COD_CTA", &R::COD_CTA)}};
        }
        {
            using R = TRegistroD101;
            // Rates go through Dec with four decimals and amounts through Num. The same split
            // holds in the other registers whose rates are doubles.
            D101 = {"D101",
                    {Codigos<kNatFrtD>("IND_NAT_FRT", &R::IND_NAT_FRT), Num("VL_ITEM", &R::VL_ITEM),
                     Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr),
                     Rotina("NAT_BC_CRED", &R::NAT_BC_CRED, &EpcNatBcCredToStr),
                     Num("VL_BC_PIS", &R::VL_BC_PIS), Dec("ALIQ_PIS", &R::ALIQ_PIS, 4),
                     Num("VL_PIS", &R::VL_PIS), Txt("COD_CTA", &R::COD_CTA)}};
        }
        {
            using R = TRegistroD105;
            // Same positions as D101 with the COFINS members; a change of field order in one
            // normally belongs in the other.
            D105 = {"D105",
                    {Codigos<kNatFrtD>("IND_NAT_FRT", &R::IND_NAT_FRT), Num("VL_ITEM", &R::VL_ITEM),
                     Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr),
                     Rotina("NAT_BC_CRED", &R::NAT_BC_CRED, &EpcNatBcCredToStr),
                     Num("VL_BC_COFINS", &R::VL_BC_COFINS), Dec("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
                     Num("VL_COFINS", &R::VL_COFINS), Txt("COD_CTA", &R::COD_CTA)}};
        }
        {
            using R = TRegistroD200;
            // The status uses a table of its own and not EpcCodSitToStr as D100 does, so a status
            // such as cancelled has no code in this summary.
            D200 = {"D200",
                    {Txt("COD_MOD", &R::COD_MOD), Codigos<kCodSitD200>("COD_SIT", &R::COD_SIT),
                     Txt("SER", &R::SER), Txt("SUB", &R::SUB), Int("NUM_DOC_INI", &R::NUM_DOC_INI, 9),
                     Int("NUM_DOC_FIN", &R::NUM_DOC_FIN, 9), Int("CFOP", &R::CFOP, 4),
                     Dat("DT_REF", &R::DT_REF), Num("VL_DOC", &R::VL_DOC), Num("VL_DESC", &R::VL_DESC)}};
        }
        {
            using R = TRegistroD201;
            // Has neither the nature of the freight nor that of the credit base, so D101's rows
            // can't be reused.
            D201 = {"D201",
                    {Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr), Num("VL_ITEM", &R::VL_ITEM),
                     Num("VL_BC_PIS", &R::VL_BC_PIS), Dec("ALIQ_PIS", &R::ALIQ_PIS, 4),
                     Num("VL_PIS", &R::VL_PIS), Txt("COD_CTA", &R::COD_CTA)}};
        }
        {
            using R = TRegistroD205;
            D205 = {"D205",
                    {Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr), Num("VL_ITEM", &R::VL_ITEM),
                     Num("VL_BC_COFINS", &R::VL_BC_COFINS), Dec("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
                     Num("VL_COFINS", &R::VL_COFINS), Txt("COD_CTA", &R::COD_CTA)}};
        }
        {
            using R = TRegistroD300;
            // Document numbers have size 6 here against 9 in D200, and SUB is a number of size 3.
            D300 = {"D300",
                    {Txt("COD_MOD", &R::COD_MOD), Txt("SER", &R::SER), Int("SUB", &R::SUB, 3),
                     Int("NUM_DOC_INI", &R::NUM_DOC_INI, 6), Int("NUM_DOC_FIN", &R::NUM_DOC_FIN, 6),
                     Int("CFOP", &R::CFOP, 4), Dat("DT_REF", &R::DT_REF), Num("VL_DOC", &R::VL_DOC),
                     Num("VL_DESC", &R::VL_DESC), Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr),
                     Num("VL_BC_PIS", &R::VL_BC_PIS), Dec("ALIQ_PIS", &R::ALIQ_PIS, 4),
                     Num("VL_PIS", &R::VL_PIS), Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr),
                     Num("VL_BC_COFINS", &R::VL_BC_COFINS), Dec("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
                     Num("VL_COFINS", &R::VL_COFINS), Txt("COD_CTA", &R::COD_CTA)}};
        }
        {
            using R = TRegistroD350;
            // The totals GT_FIN and VL_BRT are doubles and always have a value, while the tax
            // fields are Variants written through Var and VarNum, which leave an unassigned one
            // empty. That lets a line show a base by value with the quantity fields blank.
            D350 = {"D350",
                    {Txt("COD_MOD", &R::COD_MOD),
                     Txt("ECF_MOD", &R::ECF_MOD),
                     Txt("ECF_FAB", &R::ECF_FAB),
                     Dat("DT_DOC", &R::DT_DOC),
                     Int("CRO", &R::CRO, 3),
                     Int("CRZ", &R::CRZ, 6),
                     Int("NUM_COO_FIN", &R::NUM_COO_FIN, 6),
                     Dec("GT_FIN", &R::GT_FIN, 2),
                     Dec("VL_BRT", &R::VL_BRT, 2),
                     Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr),
                     VarNum("VL_BC_PIS", &R::VL_BC_PIS, 2),
                     Var("ALIQ_PIS", &R::ALIQ_PIS, 4),
                     VarNum("QUANT_BC_PIS", &R::QUANT_BC_PIS, 2, 3),
                     Var("ALIQ_PIS_QUANT", &R::ALIQ_PIS_QUANT, 4),
                     VarNum("VL_PIS", &R::VL_PIS, 2),
                     Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr),
                     VarNum("VL_BC_COFINS", &R::VL_BC_COFINS, 2),
                     Var("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
                     VarNum("QUANT_BC_COFINS", &R::QUANT_BC_COFINS, 2, 3),
                     Var("ALIQ_COFINS_QUANT", &R::ALIQ_COFINS_QUANT, 4),
                     VarNum("VL_COFINS", &R::VL_COFINS, 2),
                     Txt("COD_CTA", &R::COD_CTA)}};
        }
        {
            using R = TRegistroD500;
            // The access key is the last row and conditional, so a line has 21 fields for periods
            // before April 2025 and 22 from then on, with the earlier positions unchanged. The
            // amounts use plain Num: the empty zeros of voided D100 documents do not apply here.
            D500 = {"D500",
                    {Codigos<kZeroUmD>("IND_OPER", &R::IND_OPER),
                     Codigos<kZeroUmD>("IND_EMIT", &R::IND_EMIT),
                     Txt("COD_PART", &R::COD_PART),
                     Txt("COD_MOD", &R::COD_MOD),
                     Codigos<kCodSitD500>("COD_SIT", &R::COD_SIT),
                     Txt("SER", &R::SER),
                     Int("SUB", &R::SUB, 3),
                     Int("NUM_DOC", &R::NUM_DOC, 9),
                     Dat("DT_DOC", &R::DT_DOC),
                     Dat("DT_A_P", &R::DT_A_P),
                     Num("VL_DOC", &R::VL_DOC),
                     Num("VL_DESC", &R::VL_DESC),
                     Num("VL_SERV", &R::VL_SERV),
                     Num("VL_SERV_NT", &R::VL_SERV_NT),
                     Num("VL_TERC", &R::VL_TERC),
                     Num("VL_DA", &R::VL_DA),
                     Num("VL_BC_ICMS", &R::VL_BC_ICMS),
                     Num("VL_ICMS", &R::VL_ICMS),
                     Txt("COD_INF", &R::COD_INF),
                     Num("VL_PIS", &R::VL_PIS),
                     Num("VL_COFINS", &R::VL_COFINS),
                     Txt("CHV_DOC_E", &R::CHV_DOC_E).Se(DesdeInicio(kChaveDocumentoD500))}};
        }
        {
            using R = TRegistroD501;
            // VL_ITEM comes before NAT_BC_CRED as in D101, but with no freight field in front of
            // the status.
            D501 = {"D501",
                    {Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr), Num("VL_ITEM", &R::VL_ITEM),
                     Rotina("NAT_BC_CRED", &R::NAT_BC_CRED, &EpcNatBcCredToStr),
                     Num("VL_BC_PIS", &R::VL_BC_PIS), Dec("ALIQ_PIS", &R::ALIQ_PIS, 4),
                     Num("VL_PIS", &R::VL_PIS), Txt("COD_CTA", &R::COD_CTA)}};
        }
        {
            using R = TRegistroD505;
            D505 = {"D505",
                    {Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr), Num("VL_ITEM", &R::VL_ITEM),
                     Rotina("NAT_BC_CRED", &R::NAT_BC_CRED, &EpcNatBcCredToStr),
                     Num("VL_BC_COFINS", &R::VL_BC_COFINS), Dec("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
                     Num("VL_COFINS", &R::VL_COFINS), Txt("COD_CTA", &R::COD_CTA)}};
        }
        {
            using R = TRegistroD600;
            // The amounts are doubles here and Variants in the details D601 and D605, so this
            // register can't tell a missing amount from a zero.
            D600 = {"D600",
                    {Txt("COD_MOD", &R::COD_MOD), Int("COD_MUN", &R::COD_MUN, 7), Txt("SER", &R::SER),
                     Int("SUB", &R::SUB, 3), Codigos<kIndRecD>("IND_REC", &R::IND_REC),
                     Int("QTD_CONS", &R::QTD_CONS, 10), Dat("DT_DOC_INI", &R::DT_DOC_INI),
                     Dat("DT_DOC_FIN", &R::DT_DOC_FIN), Num("VL_DOC", &R::VL_DOC),
                     Num("VL_DESC", &R::VL_DESC), Num("VL_SERV", &R::VL_SERV),
                     Num("VL_SERV_NT", &R::VL_SERV_NT), Num("VL_TERC", &R::VL_TERC), Num("VL_DA", &R::VL_DA),
                     Num("VL_BC_ICMS", &R::VL_BC_ICMS), Num("VL_ICMS", &R::VL_ICMS),
                     Num("VL_PIS", &R::VL_PIS), Num("VL_COFINS", &R::VL_COFINS)}};
        }
        {
            using R = TRegistroD601;
            // VL_PIS is an amount, never empty when unassigned, unlike the others here.
            D601 = {"D601",
                    {Int("COD_CLASS", &R::COD_CLASS, 4), VarNum("VL_ITEM", &R::VL_ITEM, 2),
                     VarNum("VL_DESC", &R::VL_DESC, 2), Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr),
                     VarNum("VL_BC_PIS", &R::VL_BC_PIS, 2), Var("ALIQ_PIS", &R::ALIQ_PIS, 4),
                     NumDeVariante<R>("VL_PIS", &R::VL_PIS), Txt("COD_CTA", &R::COD_CTA)}};
        }
        {
            using R = TRegistroD605;
            // VL_COFINS is a VarNum and stays empty when unassigned, whereas VL_PIS in D601 does
            // not. The two layouts are not mirror images, so copying one over the other changes
            // the output.
            D605 = {"D605",
                    {Int("COD_CLASS", &R::COD_CLASS, 4), VarNum("VL_ITEM", &R::VL_ITEM, 2),
                     VarNum("VL_DESC", &R::VL_DESC, 2),
                     Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr),
                     VarNum("VL_BC_COFINS", &R::VL_BC_COFINS, 2), Var("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
                     VarNum("VL_COFINS", &R::VL_COFINS, 2), Txt("COD_CTA", &R::COD_CTA)}};
        }
    }
};

// The layouts are built once per writer and outlive the records, which CriaRegistros may replace
// many times.
TBloco_D::TBloco_D() : FLeiautes(std::make_unique<const TLeiautes>()) {
    CriaRegistros();
}

// Has to be defined in this file: destroying the unique_ptr needs the full TLeiautes, which the
// header just declares.
TBloco_D::~TBloco_D() = default;

// Puts the writer back to an empty block, for both the constructor and LimpaRegistros. The old
// tree is destroyed, so pointers handed out earlier by the adders or accessors are no longer
// valid. The line total starts afresh with the new D990 record.
void TBloco_D::CriaRegistros() {
    FRegistroD001 = std::make_unique<TRegistroD001>();
    FRegistroD990 = std::make_unique<TRegistroD990>();
    // The counters are plain public members, not part of the records, so replacing the records
    // doesn't clear them. One missing from this list would carry its count over into the next
    // block.
    for (int* c :
         {&RegistroD010Count, &RegistroD100Count, &RegistroD101Count, &RegistroD105Count, &RegistroD111Count,
          &RegistroD200Count, &RegistroD201Count, &RegistroD205Count, &RegistroD209Count, &RegistroD300Count,
          &RegistroD309Count, &RegistroD350Count, &RegistroD359Count, &RegistroD500Count, &RegistroD501Count,
          &RegistroD505Count, &RegistroD509Count, &RegistroD600Count, &RegistroD601Count, &RegistroD605Count,
          &RegistroD609Count})
        *c = 0;
}

// Writes the opening line and then the whole tree below it. The counters are zeroed by
// CriaRegistros and not here, so a new block is begun with LimpaRegistros before its records are
// added.
void TBloco_D::WriteRegistroD001() {
    if (!FRegistroD001) return;
    // Comes before any line because the freight code of D100 and the key of D500 depend on the
    // start of the period.
    LeContexto();
    // A reference into the D990 record, not a copy: what is added here is what WriteRegistroD990
    // later finds.
    int& qtd = QtdLin();
    // The movement indicator follows what the block holds, whatever the caller set.
    FRegistroD001->IND_MOV = FRegistroD001->RegistroD010.Count() > 0 ? imComDados : imSemDados;
    // Has to follow the assignment above, since the opening record is passed on with its
    // indicator.
    EscreveAbertura(QStringLiteral("D001"), *FRegistroD001);
    using B = TBloco_D;
    using L = TLeiautes;
    // Each model code is checked before its line (a plain substring test of the register's
    // codes, as they have always been checked; an empty code never passes), and the line is
    // written all the same.
    static constexpr auto conferirD100 = [](B& b, const TRegistroD100& r) {
        // The checks are passed to the tables as template arguments. That is why they are
        // constexpr, capture nothing and receive the writer as a parameter instead of using this.
        b.ConfereModelo("100", r.COD_MOD, kTransporteD);
    };
    // Summaries take the same models as single transport documents; just the register number in
    // the message differs.
    static constexpr auto conferirD200 = [](B& b, const TRegistroD200& r) {
        b.ConfereModelo("200", r.COD_MOD, kTransporteD);
    };
    static constexpr auto conferirD300 = [](B& b, const TRegistroD300& r) {
        b.ConfereModelo("300", r.COD_MOD, kPassageirosD300);
    };
    static constexpr auto conferirD350 = [](B& b, const TRegistroD350& r) {
        b.ConfereModelo("350", r.COD_MOD, kPassageirosD350);
    };
    static constexpr auto conferirD500 = [](B& b, const TRegistroD500& r) {
        b.ConfereModelo("500", r.COD_MOD, kComunicacaoD);
    };
    static constexpr auto conferirD600 = [](B& b, const TRegistroD600& r) {
        b.ConfereModelo("600", r.COD_MOD, kComunicacaoD);
    };
    // Checks an establishment, the one record above the documents. A wrong CNPJ is reported and
    // its documents are still walked.
    static constexpr auto conferirD010 = [](B& b, const TRegistroD010& e) {
        b.Check(CNPJValido(e.CNPJ),
                QStringLiteral("(D-010) ESTABELECIMENTO: O CNPJ \"%s\" digitado é inválido!"), {e.CNPJ});
    };
    // What hangs below each register, leaves first.
    static constexpr TFilhosLeiaute<B, L, TRegistroD100, 3> kD100{
        Filho<&TRegistroD100::RegistroD101, &L::D101, &B::RegistroD101Count>(),
        Filho<&TRegistroD100::RegistroD105, &L::D105, &B::RegistroD105Count>(),
        Filho<&TRegistroD100::RegistroD111, &L::D111, &B::RegistroD111Count>()};
    // A row ties together the list in the parent, the layout for its lines and the counter to
    // raise. All three must name the same register: types catch a wrong list, but a wrong counter
    // is an int like the right one and would compile.
    static constexpr TFilhosLeiaute<B, L, TRegistroD200, 3> kD200{
        Filho<&TRegistroD200::RegistroD201, &L::D201, &B::RegistroD201Count>(),
        Filho<&TRegistroD200::RegistroD205, &L::D205, &B::RegistroD205Count>(),
        Filho<&TRegistroD200::RegistroD209, &L::D209, &B::RegistroD209Count>()};
    // With one row here and in D350, the tax data is in the parent's line and just the processes
    // hang below.
    static constexpr TFilhosLeiaute<B, L, TRegistroD300, 1> kD300{
        Filho<&TRegistroD300::RegistroD309, &L::D309, &B::RegistroD309Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroD350, 1> kD350{
        Filho<&TRegistroD350::RegistroD359, &L::D359, &B::RegistroD359Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroD500, 3> kD500{
        Filho<&TRegistroD500::RegistroD501, &L::D501, &B::RegistroD501Count>(),
        Filho<&TRegistroD500::RegistroD505, &L::D505, &B::RegistroD505Count>(),
        Filho<&TRegistroD500::RegistroD509, &L::D509, &B::RegistroD509Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroD600, 3> kD600{
        Filho<&TRegistroD600::RegistroD601, &L::D601, &B::RegistroD601Count>(),
        Filho<&TRegistroD600::RegistroD605, &L::D605, &B::RegistroD605Count>(),
        Filho<&TRegistroD600::RegistroD609, &L::D609, &B::RegistroD609Count>()};
    // The tables of the documents are template arguments of these rows, so they must be declared
    // above. The row order is the order in which an establishment's lists are walked.
    static constexpr TFilhosLeiaute<B, L, TRegistroD010, 6> kD010{
        FilhoConferido<conferirD100, &TRegistroD010::RegistroD100, &L::D100, &B::RegistroD100Count, kD100>(),
        FilhoConferido<conferirD200, &TRegistroD010::RegistroD200, &L::D200, &B::RegistroD200Count, kD200>(),
        FilhoConferido<conferirD300, &TRegistroD010::RegistroD300, &L::D300, &B::RegistroD300Count, kD300>(),
        FilhoConferido<conferirD350, &TRegistroD010::RegistroD350, &L::D350, &B::RegistroD350Count, kD350>(),
        FilhoConferido<conferirD500, &TRegistroD010::RegistroD500, &L::D500, &B::RegistroD500Count, kD500>(),
        FilhoConferido<conferirD600, &TRegistroD010::RegistroD600, &L::D600, &B::RegistroD600Count, kD600>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroD001, 1> kD001{
        FilhoConferido<conferirD010, &TRegistroD001::RegistroD010, &L::D010, &B::RegistroD010Count, kD010>()};
    // With no establishment the indicator is imSemDados, the walk is skipped and the counters stay
    // as they were.
    if (FRegistroD001->IND_MOV == imComDados)
        TPasseioLeiaute<B, L>(*this, *this, *FLeiautes, qtd).Filhos(*FRegistroD001, kD001);
    // Runs whether or not the walk did, so an empty block is counted too.
    ++qtd;
}

// Reports a model code that is not in the register's list. The number is put into %1 at once,
// while %s is left for Check together with the code. For example "300" with code "57" searches "13
// 14 15 16 18", finds nothing, and reports the text with (D-300) and the value 57.
void TBloco_D::ConfereModelo(const char* registro, const QString& codMod, QLatin1String modelos) {
    // The empty test must stay: an empty string counts as contained in any text, so the search
    // alone would accept a missing code.
    if (codMod.isEmpty() || !modelos.contains(codMod))
        Check(false,
              QStringLiteral("(D-%1) O Modelo do Documento \"%s\" é inválido!").arg(QLatin1String(registro)),
              {codMod});
}

// Closes the block with the total gathered so far, so it must come after WriteRegistroD001; before
// it, the total would lack the block's lines.
void TBloco_D::WriteRegistroD990() {
    if (!FRegistroD990) return;
    EscreveFechamento(QStringLiteral("D990"), QtdLin());
}

// Pairs each register name with its counter, read from this writer at the time of the call, so it
// is useful after the block has been written. D001 and D990 have no counter and are not in the
// list. Names are plain text here: nothing but care keeps "D205" next to RegistroD205Count.
TEntradas9900 TBloco_D::Entradas() const {
    using B = TBloco_D;
    return EntradasDe<B>(
        *this,
        {{"D010", &B::RegistroD010Count}, {"D100", &B::RegistroD100Count}, {"D101", &B::RegistroD101Count},
         {"D105", &B::RegistroD105Count}, {"D111", &B::RegistroD111Count}, {"D200", &B::RegistroD200Count},
         {"D201", &B::RegistroD201Count}, {"D205", &B::RegistroD205Count}, {"D209", &B::RegistroD209Count},
         {"D300", &B::RegistroD300Count}, {"D309", &B::RegistroD309Count}, {"D350", &B::RegistroD350Count},
         {"D359", &B::RegistroD359Count}, {"D500", &B::RegistroD500Count}, {"D501", &B::RegistroD501Count},
         {"D505", &B::RegistroD505Count}, {"D509", &B::RegistroD509Count}, {"D600", &B::RegistroD600Count},
         {"D601", &B::RegistroD601Count}, {"D605", &B::RegistroD605Count}, {"D609", &B::RegistroD609Count}});
}

// Lists the field names of the registers without needing a filled writer. The temporary writer
// exists for its layouts alone and none of its records are used.
sped::TNomesCampos TBloco_D::CamposDosRegistros() {
    const TBloco_D b;
    // Refers into b, so b has to live until the names have been gathered.
    const TLeiautes& l = *b.FLeiautes;
    TContextoEFD antesDaChave; // the outside definitions predate D500's CHV_DOC_E
    antesDaChave.DT_INI = QDate(2024, 1, 1);
    // With a period starting in January 2024, before the key's first period of April 2025, the
    // names of D500 end at VL_COFINS.
    return sped::NomesDosLeiautes(antesDaChave, l.D010, l.D100, l.D101, l.D105, l.D111, l.D200, l.D201,
                                  l.D205, l.D209, l.D300, l.D309, l.D350, l.D359, l.D500, l.D501, l.D505,
                                  l.D509, l.D600, l.D601, l.D605, l.D609);
}

} // namespace qelt::sped::contribuicoes

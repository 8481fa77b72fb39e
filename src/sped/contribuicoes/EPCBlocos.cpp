/*
 * Turns the coded enumerations into the texts written in the file's fields. A value's ordinal is
 * used as an index into a table of codes or, where ordinal and code agree, is printed with leading
 * zeros. The helpers at the top do the range checks and settle what a bad value does: CodigoEpc
 * and OrdinalEpc give an empty text, CodigoEpcObrigatorio throws. The tables follow the
 * declaration order in EPCBlocos.h, so a value inserted or moved there shifts the codes after it
 * unless its table changes too.
 */
#include "sped/contribuicoes/EPCBlocos.h"

#include "platform/Exception.h"

#include <array>
#include <vector>

namespace qelt::sped::contribuicoes {

namespace {
// The code of a value from its table; empty outside it.
template <size_t N> QString CodigoEpc(const std::array<const char*, N>& tabela, int ordinal) {
    if (ordinal < 0 || ordinal >= static_cast<int>(N)) return QString();
    return QString::fromLatin1(tabela[static_cast<size_t>(ordinal)]);
}
// The same for the enumerations whose every value must have a code: outside the table
// the value cannot be written, and the file stops.
template <size_t N>
QString CodigoEpcObrigatorio(const std::array<const char*, N>& tabela, int ordinal, const char* tipo) {
    // The test comes before the conversion to size_t, which would turn a negative ordinal into a
    // huge index.
    if (ordinal < 0 || ordinal >= static_cast<int>(N))
        throw qelt::Exception(QStringLiteral("Valor informado inválido para ser convertido em %1")
                                  .arg(QString::fromLatin1(tipo)));
    return QString::fromLatin1(tabela[static_cast<size_t>(ordinal)]);
}
// For enumerations whose ordinals are the codes. ultimo is the last valid ordinal, itself
// included, and digitos is the minimum width: ordinal 7 with ultimo 8 and digitos 2 gives "07",
// while ordinal 9 gives an empty text.
QString OrdinalEpc(int ordinal, int ultimo, int digitos) {
    if (ordinal < 0 || ordinal > ultimo) return QString();
    return QString::number(ordinal).rightJustified(digitos, QLatin1Char('0'));
}

// Serves both PIS and COFINS, so TVizeCstPis and TVizeCstCofins must keep the same order. The
// codes have gaps: ordinal 9 gives "49", 17 gives "60", 31 gives "98", and 33, the value for none,
// gives the empty text.
constexpr std::array<const char*, 34> kCstPisCofins = {
    "01", "02", "03", "04", "05", "06", "07", "08", "09", "49", "50", "51", "52", "53", "54", "55", "56",
    "60", "61", "62", "63", "64", "65", "66", "67", "70", "71", "72", "73", "74", "75", "98", "99", ""};
} // namespace

QString EpcCodVerToStr(TVizeVersaoLeiauteSPEDContribuicoes AValue) {
    // Two layout versions share a code: vlVersao101 and vlVersao200 both give "002", so the code
    // alone does not tell which was chosen.
    return CodigoEpcObrigatorio(std::array<const char*, 7>{"001", "002", "002", "003", "004", "005", "006"},
                                AValue, "TVizeCodVer");
}

QString EpcCodSitToStr(TVizeCodSit AValue) {
    return OrdinalEpc(AValue, sdfEspecial, 2);
}

QString EpcCodSitFToStr(TVizeCodSitF AValue) {
    return CodigoEpcObrigatorio(std::array<const char*, 3>{"00", "02", "99"}, AValue, "TVizeCodSitF");
}

QString EpcNatBcCredToStr(TVizeNatBcCred AValue) {
    // bccVazio is ordinal 0 and would come out as "00" from OrdinalEpc, so it is caught first.
    return AValue == bccVazio ? QString() : OrdinalEpc(AValue, bccEstoqueAberturaBens, 2);
}

QString EpcIndTpOperacaoReceitaToStr(TVizeIndTpOperacaoReceita AValue) {
    return OrdinalEpc(AValue, indRepReceitaNaoAuferida, 1);
}

QString EpcOrigemProcessoToStr(TVizeOrigemProcesso AValue) {
    // opNenhum has an empty code of its own, which a caller cannot tell from the answer to a value
    // out of range.
    return CodigoEpc(std::array<const char*, 4>{"1", "3", "9", ""}, AValue);
}

QString EpcIndAJToStr(TVizeIndAJ AValue) {
    return OrdinalEpc(AValue, indAjAcressimo, 1);
}

QString EpcCodContToStr(TVizeCodCont AValue) {
    return CodigoEpcObrigatorio(std::array<const char*, 14>{"01", "02", "03", "04", "31", "32", "51", "52",
                                                            "53", "54", "70", "71", "72", "99"},
                                AValue, "TVizeCodCont");
}

QString EpcIndTipCoopToStr(TVizeIndTipCoop AValue) {
    return CodigoEpcObrigatorio(std::array<const char*, 7>{"01", "02", "03", "04", "05", "06", "99"}, AValue,
                                "TVizeIndTipCoop");
}

QString EpcCodAjBaseCalcContribToStr(TVizeTabCodAjBaseCalcContrib AValue) {
    return CodigoEpcObrigatorio(std::array<const char*, 5>{"01", "02", "21", "41", "42"}, AValue,
                                "TVizeTabCodAjBaseCalcContrib");
}

QString EpcIndicadorApropAjusteToStr(TVizeIndicadorApropAjuste AValue) {
    return CodigoEpcObrigatorio(std::array<const char*, 3>{"01", "02", "03"}, AValue,
                                "TVizeIndicadorApropAjuste");
}

QString EpcIndOrigCredToStr(TVizeIndOrigCred AValue) {
    return CodigoEpc(std::array<const char*, 3>{"0", "1", ""}, AValue);
}

QString EpcIdentBemImobToStr(TVizeIdentBemImob AValue) {
    // The table has no "02", so the code is not the ordinal plus one: iocInstalacoes, ordinal 1,
    // gives "03".
    return CodigoEpc(std::array<const char*, 6>{"01", "03", "04", "05", "06", "99"}, AValue);
}

QString EpcIndUtilBemImobToStr(TVizeIndUtilBemImob AValue) {
    return CodigoEpc(std::array<const char*, 4>{"1", "2", "3", "9"}, AValue);
}

QString EpcIndNrParcToStr(TVizeIndNrParc AValue) {
    return CodigoEpc(std::array<const char*, 6>{"1", "2", "3", "4", "5", "9"}, AValue);
}

QString EpcCstPisToStr(TVizeCstPis AValue) {
    return CodigoEpc(kCstPisCofins, AValue);
}

QString EpcCstCofinsToStr(TVizeCstCofins AValue) {
    return CodigoEpc(kCstPisCofins, AValue);
}

QString EpcCstPisCofinsToStr(TVizeCstPisCofins AValue) {
    return CodigoEpc(std::array<const char*, 8>{"01", "06", "07", "08", "09", "49", "99", ""}, AValue);
}

QString EpcCstIcmsToStr(TVizeCstIcms AValue) {
    // Built once, on the first call, and kept for later ones. Index 0 is the empty text of
    // sticmsNenhum.
    static const std::vector<QString> tabela = [] {
        std::vector<QString> t{QString()};
        const char* const situacoes[] = {"00", "10", "20", "30", "40", "41", "50", "51", "60", "70", "90"};
        // A situation's index is 1 + 11 * origin + its place in situacoes. For csticms341 that is
        // 1 + 33 + 5 = 39, which holds "341". Both loops must run in the order of the enumeration.
        for (int origem = 0; origem <= 8; ++origem)
            for (const char* s : situacoes)
                t.push_back(QString::number(origem) + QLatin1String(s));
        // These codes have three digits and no origin in front. They start at index 100 with
        // "101"; "900" is at 109, and the last, "061", is at 113.
        for (const char* c : {"101", "102", "103", "201", "202", "203", "300", "400", "500", "900", "002",
                              "015", "053", "061"})
            t.push_back(QString::fromLatin1(c));
        return t;
    }();
    if (AValue < 0 || AValue >= static_cast<int>(tabela.size())) return QString();
    return tabela[static_cast<size_t>(AValue)];
}

QString EpcCstIpiToStr(TVizeCstIpi AValue) {
    return CodigoEpc(std::array<const char*, 15>{"00", "01", "02", "03", "04", "05", "49", "50", "51", "52",
                                                 "53", "54", "55", "99", ""},
                     AValue);
}

QString EpcIndTipoOperToStr(TVizeIndTipoOper AValue) {
    return OrdinalEpc(AValue, tpSaidaPrestacao, 1);
}

QString EpcIndFrtToStr(TVizeIndFrt AValue) {
    return CodigoEpc(std::array<const char*, 7>{"0", "1", "2", "3", "4", "9", ""}, AValue);
}

} // namespace qelt::sped::contribuicoes

/*
 * Converts enumeration values into the codes that the SPED fields carry. Table converters go
 * through Codigo, which uses the ordinal as an index, so each table must keep the order of its
 * enumeration in the header; others compute the number from the ordinal. Out-of-range values give
 * empty text there, three converters throw EVizeSPEDFiscalException instead, and EfdTpLigacaoToInt
 * passes the number through unchecked. No state is shared, so calls may come in whatever order.
 */
#include "sped/EFDBlocos.h"

#include <array>

namespace qelt::sped {

namespace {
// The code of an enumeration value from its table; empty outside it.
template <size_t N> QString Codigo(const std::array<const char*, N>& tabela, int ordinal) {
    // The sign is tested before the cast to size_t, since a negative ordinal would turn into a
    // huge index.
    if (ordinal < 0 || ordinal >= static_cast<int>(N)) return QString();
    return QString::fromLatin1(tabela[static_cast<size_t>(ordinal)]);
}
// Pads without truncating: 7 gives "07" and 14 stays "14".
QString Dois(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}
} // namespace

QString EfdCodVerToStr(TVizeVersaoLeiauteSPEDFiscal AValue) {
    if (AValue < vlVersao100 || AValue > vlVersao118) return QString();
    return QString::number(static_cast<int>(AValue) + 1).rightJustified(3, QLatin1Char('0'));
}

QString EfdIndPerfilToStr(TVizeIndPerfil AValue) {
    // The fifth entry is empty, so pfNenhum gives the same text as a value outside the table.
    return Codigo(std::array<const char*, 5>{"A", "B", "C", "D", ""}, AValue);
}

QString EfdIndOperToStr(TVizeIndOper AValue) {
    return Codigo(std::array<const char*, 2>{"0", "1"}, AValue);
}
QString EfdIndEmitToStr(TVizeIndEmit AValue) {
    return Codigo(std::array<const char*, 2>{"0", "1"}, AValue);
}

QString EfdCodSitToStr(TVizeCodSit AValue) {
    if (AValue < sdRegular || AValue > sdRegimeEspecNEsp) return QString();
    return Dois(AValue);
}

QString EfdGrupoTensaoToStr(TVizeGrupoTensao AValue) {
    // The lower bound also excludes gtNenhum, so the codes run from "01" for gtA1 to "14" for
    // gtB4b.
    if (AValue <= gtNenhum || AValue > gtB4b) return QString();
    return Dois(AValue);
}

QString EfdMovimentoBensToStr(TVizeMovimentoBens AValue) {
    return Codigo(std::array<const char*, 9>{"SI", "IM", "IA", "CI", "MC", "BA", "AT", "PE", "OT"}, AValue);
}

QString EfdCodMotResToStr(int AValue) {
    // 0, 7 and 8 give empty text, so mrNenhum leaves the field blank.
    if ((AValue >= 1 && AValue <= 6) || AValue == 9) return QString::number(AValue);
    return QString();
}

QString EfdIndicadorDeducaoToStr(TVizeIndicadorDeducao AValue) {
    // The last code breaks the sequence: tidOutros has ordinal 3 but is written "9".
    return Codigo(std::array<const char*, 4>{"0", "1", "2", "9"}, AValue);
}
QString EfdIndicadorProcessoToStr(TVizeIndicadorProcesso AValue) {
    return Codigo(std::array<const char*, 4>{"0", "1", "2", "9"}, AValue);
}
QString EfdIndicadorObrigacaoToStr(TVizeIndicadorObrigacao AValue) {
    return Codigo(std::array<const char*, 3>{"0", "1", "2"}, AValue);
}

int EfdTpLigacaoToInt(TVizeTpLigacao AValue) {
    return static_cast<int>(AValue);
}

QString EfdFinalidadeEmissaoToStr(TVizeFinalidadeEmissaoDocumentoEletronico AValue) {
    // Tested before the lookup because Codigo would return empty text for a bad value, which could
    // not be told from fedcNaoDefinida.
    if (AValue < fedcNaoDefinida || AValue > fedcNormalComAjuste)
        throw EVizeSPEDFiscalException(
            QStringLiteral("TVizeFinalidadeEmissaoDocumentoEletronico com valor inválido."));
    return Codigo(std::array<const char*, 4>{"", "1", "2", "3"}, AValue);
}

int EfdIndicadorDestinatarioToInt(TVizeIndicadorDestinatarioAcessante AValue) {
    switch (AValue) {
    case iedaContribuinteICMS:
        return 1;
    case iedaContribuinteIsentoInscricaoCadastroICMS:
        return 2;
    case iedaNaoContribuinte:
        return 9;
    }
    // Reached when no case matches, as an int-based enumeration can hold numbers without an
    // enumerator.
    throw EVizeSPEDFiscalException(QStringLiteral("TVizeIndicadorDestinatarioAcessante com valor inválido."));
}

QString EfdFormaPagtoToStr(TVizeIndicadorFormaPagto AValue) {
    return Codigo(std::array<const char*, 2>{"0", "1"}, AValue);
}

QString EfdFinEmissaoFaturaToStr(TVizeFinEmissaoFaturaEletronica AValue) {
    if (AValue < ffcNaoDefinida || AValue > ffcAjuste)
        throw EVizeSPEDFiscalException(QStringLiteral("TVizeFinEmissaoFaturaEletronica com valor inválido"));
    // Codes differ from ordinals here: ffcNormal (1) gives "0", ffcSubstituicao (2) "3" and
    // ffcAjuste (3) "4".
    return Codigo(std::array<const char*, 4>{"", "0", "3", "4"}, AValue);
}

QString EfdTipoFaturamentoToStr(TVizeTipoFaturamentoDocumentoEletronico AValue) {
    return Codigo(std::array<const char*, 3>{"0", "1", "2"}, AValue);
}

QString EfdTipoOperacaoSTToStr(TVizeIndTipoOperacaoST AValue) {
    return Codigo(std::array<const char*, 3>{"0", "1", "2"}, AValue);
}

QString EfdTipoItemToStr(TVizeTipoItem AValue) {
    // Ordinals 0 to 10 match their codes; tiOutras has ordinal 11 and is written "99".
    return Codigo(
        std::array<const char*, 12>{"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "99"},
        AValue);
}

} // namespace qelt::sped

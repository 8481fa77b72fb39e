/*
 * Checks the fiscal code tables in both directions: enumeration value to text, text back to value
 * with an ok flag, and the captions and identifiers derived from the same values. A generic helper
 * walks each enumeration by ordinal, and the later tests hold literal codes, unknown texts, state
 * numbers and captions. The last test builds a small table of its own to show the lookup rules by
 * themselves. The tests share no state, so each can run alone.
 */
#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/core/tabelas/TabelaPares.h"
#include <gtest/gtest.h>

using namespace qelt::fiscal;

namespace {

// Every value of an enumeration written and read back: values with a code of their own
// come back unchanged; the listed ones come back as another value or not at all.
template <typename T>
void IdaEVolta(int quantos, QString (*paraTexto)(T), T (*deTexto)(bool&, const QString&),
               std::initializer_list<std::pair<T, T>> excecoes = {}) {
    // The ordinals run from 0 to quantos - 1, so the enumeration must be numbered from 0 without
    // gaps over that range. A value added at the end is not checked until the count at the call
    // grows with it.
    for (int i = 0; i < quantos; ++i) {
        const T valor = static_cast<T>(i);
        T esperado = valor;
        // A listed pair replaces the expectation: cstPart90 is written as "90", so cst90 must come
        // back.
        for (const auto& [de, para] : excecoes)
            if (de == valor) esperado = para;
        // Starting from false shows that the reader itself sets the flag on a match.
        bool ok = false;
        const T lido = deTexto(ok, paraTexto(valor));
        EXPECT_TRUE(ok) << "valor " << i << " texto " << paraTexto(valor).toStdString();
        EXPECT_EQ(lido, esperado) << "valor " << i;
    }
}

} // namespace

TEST(ConversaoDFe, EveryEnumerationRoundTrips) {
    IdaEVolta<TpcnTipoImpressao>(6, TpImpToStr, StrToTpImp);
    IdaEVolta<TpcnTipoEmissao>(9, TpEmisToStr, StrToTpEmis);
    IdaEVolta<TpcnTipoAmbiente>(2, TpAmbToStr, StrToTpAmb);
    IdaEVolta<TpcnProcessoEmissao>(4, ProcEmiToStr, StrToProcEmi);
    IdaEVolta<TpcnOrigemMercadoria>(11, OrigToStr, StrToOrig);
    IdaEVolta<TpcnCSOSNIcms>(11, CSOSNIcmsToStr, StrToCSOSNIcms);
    IdaEVolta<TpcnCstPis>(33, CSTPISToStr, StrToCSTPIS);
    IdaEVolta<TpcnCstCofins>(33, CSTCOFINSToStr, StrToCSTCOFINS);
    IdaEVolta<TpcteTipoRodado>(7, TpRodToStr, StrToTpRod);
    IdaEVolta<TpcteTipoCarroceria>(6, TpCarToStr, StrToTpCar);
    IdaEVolta<TpcnRegTrib>(2, RegTribToStr, StrToRegTrib);
    IdaEVolta<TpcnRegTribISSQN>(7, RegTribISSQNToStr, StrToRegTribISSQN);
    IdaEVolta<TpcnindRatISSQN>(2, IndRatISSQNToStr, StrToIndRatISSQN);
    IdaEVolta<TpcnindRegra>(2, IndRegraToStr, StrToIndRegra);
    IdaEVolta<TpcnCodigoMP>(16, CodigoMPToStr, StrToCodigoMP);
    IdaEVolta<TpcnUnidTransp>(7, UnidTranspToStr, StrToUnidTransp);
    IdaEVolta<TpcnUnidCarga>(4, UnidCargaToStr, StrToUnidCarga);
    IdaEVolta<TpcnindIEDest>(3, IndIEDestToStr, StrToIndIEDest);
    IdaEVolta<TpcnindIncentivo>(2, IndIncentivoToStr, StrToIndIncentivo);
    IdaEVolta<TpcteProp>(3, TpPropToStr, StrToTpProp);
    IdaEVolta<TUnidMed>(6, UnidMedToStr, StrToUnidMed);
    IdaEVolta<TpcteModal>(6, TpModalToStr, StrToTpModal);
    IdaEVolta<TTipoNavegacao>(2, TpNavegacaoToStr, StrToTpNavegacao);
    IdaEVolta<TtpIntegra>(3, TpIntegraToStr, StrToTpIntegra);
    IdaEVolta<TIndicador>(2, TIndicadorToStr, StrToTIndicador);
    IdaEVolta<TIndicadorEx>(3, TIndicadorExToStr, StrToTIndicadorEx);
    IdaEVolta<TpcnTipoNFe>(2, TpNFToStr, StrToTpNF);
    // Through cst61: the partilha, repasse and other-state values are written with the
    // plain code and so read back as the plain value.
    IdaEVolta<TpcnCSTIcms>(cst61 + 1, CSTICMSToStr, StrToCSTICMS,
                           {{cstPart10, cst10},
                            {cstPart90, cst90},
                            {cstRep41, cst41},
                            {cstRep60, cst60},
                            {cstICMSOutraUF, cst90}});
}

// Literal codes catch what a round trip cannot: two codes swapped in a table would still read back
// as the values that wrote them.
TEST(ConversaoDFe, PublishedCodes) {
    EXPECT_EQ(TpEmisToStr(teOffLine), "9");
    EXPECT_EQ(TpImpToStr(tiMsgEletronica), "5");
    EXPECT_EQ(CSTPISToStr(pis49), "49");
    EXPECT_EQ(CSTCOFINSToStr(cof75), "75");
    EXPECT_EQ(CSTPISToStr(pis99), "99");
    EXPECT_EQ(CodigoMPToStr(mpSemPagamento), "90");
    EXPECT_EQ(CodigoMPToStr(mpBoletoBancario), "15");
    EXPECT_EQ(IndIEDestToStr(inNaoContribuinte), "9");
    EXPECT_EQ(TIndicadorToStr(tiNao), "0");
    EXPECT_EQ(RegTribToStr(RTSimplesNacional), "1");
    EXPECT_EQ(RegTribToStr(RTRegimeNormal), "3"); // the later pair wins
    EXPECT_EQ(RegTribISSQNToStr(RTISSNenhum), "0");
    EXPECT_EQ(OrigToStr(oeVazio), "");
    // Two different values give the same "90" here, so the written code alone does not tell them
    // apart.
    EXPECT_EQ(CSTICMSToStr(cstPart90), "90");
    EXPECT_EQ(CSTICMSToStr(cstICMSOutraUF), "90");
    EXPECT_EQ(CSTICMSToStr(cstICMSSN), "SN");
}

// One reading case. The expected value is an int, to which an unscoped enumeration converts
// without a cast.
struct CasoLeitura {
    const char* texto;
    int esperado;
    bool ok;
};

TEST(ConversaoDFe, UnknownTextsGiveTheDefaultWithOkFalse) {
    bool ok = true;
    EXPECT_EQ(StrToTpAmb(ok, "2"), taHomologacao);
    EXPECT_TRUE(ok);
    // The flag is still true from the read before, so the first pass shows that a failed read
    // clears it. The text " 1" fails because blanks are not trimmed. The fallback is a real value,
    // taProducao, so a caller has to look at ok before using the result.
    for (const char* t : {"3", "", " 1"}) {
        EXPECT_EQ(StrToTpAmb(ok, t), taProducao) << t;
        EXPECT_FALSE(ok) << t;
    }
    // An empty text is a code of its own in this table, not a failure.
    EXPECT_EQ(StrToOrig(ok, ""), oeVazio);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToOrig(ok, "9"), oeReservadoParaUsoFuturo);
    // "2" and "0" both give RTRegimeNormal, the first as the fallback and the second as a match;
    // only ok separates them. Reading "0" and writing the value again gives "3".
    EXPECT_EQ(StrToRegTrib(ok, "2"), RTRegimeNormal);
    EXPECT_FALSE(ok);
    EXPECT_EQ(StrToRegTrib(ok, "0"), RTRegimeNormal);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToRegTribISSQN(ok, "0"), RTISSNenhum);
    EXPECT_EQ(StrToRegTribISSQN(ok, "6"), RTISSMEEPP);
    EXPECT_EQ(StrToTIndicador(ok, "S"), tiSim);
    EXPECT_FALSE(ok);
    // The payment codes are not continuous: "15" exists, while "14" falls back to mpDinheiro.
    EXPECT_EQ(StrToCodigoMP(ok, "14"), mpDinheiro);
    EXPECT_FALSE(ok);
    EXPECT_EQ(StrToTpIntegra(ok, ""), tiNaoInformado);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToTIndicadorEx(ok, ""), tieNenhum);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToIndRatISSQN(ok, "n"), irNao); // letter case is ignored
    EXPECT_TRUE(ok);
}

// Reading knows more texts than writing produces: "90part" gives cstPart90 and "91" gives
// cstICMSOutraUF, although both are written as "90".
TEST(ConversaoDFe, CstIcmsReadsSuffixedTexts) {
    const CasoLeitura casos[] = {
        {"10PART", cstPart10, true}, {"90part", cstPart90, true},  {"41rep", cstRep41, true},
        {"60Rep", cstRep60, true},   {"91", cstICMSOutraUF, true}, {"90", cst90, true},
        {"sn", cstICMSSN, true},     {"", cstVazio, true},         {" 00", cstVazio, false},
        {"72", cstVazio, false},     {"61", cst61, true}};
    for (const auto& c : casos) {
        // The flag starts as the opposite of the expected one, so a reader that left it untouched
        // would fail in either direction. This matters for cstVazio, which is both the match for
        // "" and the fallback for "72".
        bool ok = !c.ok;
        EXPECT_EQ(StrToCSTICMS(ok, c.texto), c.esperado) << c.texto;
        EXPECT_EQ(ok, c.ok) << c.texto;
    }
    // These values have no text. An empty text reads back as cstVazio, so they have to stay
    // numbered after cst61, where the round trip stops.
    for (TpcnCSTIcms semCodigo : {cst01, cst12, cst13, cst14, cst21, cst72, cst73, cst74}) {
        EXPECT_EQ(CSTICMSToStr(semCodigo), "");
        EXPECT_EQ(CSTICMSToDesc(semCodigo), "");
        EXPECT_EQ(CSTICMSToRegistroTXT(semCodigo), "");
    }
}

TEST(ConversaoDFe, StateCodes) {
    EXPECT_EQ(UFToCodigoUF("SP"), 35);
    // State abbreviations are matched with regard to case, unlike the enumeration texts, and -1
    // stands for not found.
    EXPECT_EQ(UFToCodigoUF("sp"), -1);
    EXPECT_EQ(UFToCodigoUF("EX"), -1);
    EXPECT_EQ(UFToCodigoUF("TO"), 17);
    EXPECT_EQ(CodigoUFToUF(53), "DF");
    EXPECT_EQ(CodigoUFToUF(11), "RO");
    EXPECT_EQ(CodigoUFToUF(99), "");
    const char* ufs[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                         "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
    // Going there and back over the 27 abbreviations also shows that no two share a number, since
    // the way back could return only one of them.
    for (const char* uf : ufs)
        EXPECT_EQ(CodigoUFToUF(UFToCodigoUF(uf)), uf);
}

TEST(ConversaoDFe, IcmsGroupIdentifiers) {
    // The group is not always the code itself: csosn400 belongs to "102" and csosn203 to "202".
    EXPECT_EQ(CSOSNToGrupoICMSSN(csosn400), "102");
    EXPECT_EQ(CSOSNToGrupoICMSSN(csosn203), "202");
    EXPECT_EQ(CSOSNToGrupoICMSSN(csosnVazio), "");
    EXPECT_EQ(CSOSNToRegistroTXT(csosn203), "10f");
    EXPECT_EQ(CSOSNToRegistroTXT(csosn300), "10d");
    EXPECT_EQ(CSOSNToRegistroTXT(csosn900), "10h");
    EXPECT_EQ(CSTICMSToRegistroTXT(cst45), "");
    EXPECT_EQ(CSTICMSToRegistroTXT(cst50), "06");
    EXPECT_EQ(CSTICMSToRegistroTXT(cstRep60), "10b");
    EXPECT_EQ(CSTICMSToRegistroTXT(cst61), "16");
    // An empty register does not mean an unknown value: cstICMSSN has the code "SN" and still no
    // register here.
    EXPECT_EQ(CSTICMSToRegistroTXT(cstICMSSN), "");
}

TEST(ConversaoDFe, PrintCaptions) {
    EXPECT_EQ(UnidMedToDesc(uUNIDADE), "UND");
    // The fallbacks differ: a unit outside the table prints a visible caption, while TpEmisToStr
    // below gives an empty text. QString reads these accented literals as UTF-8, so the source
    // must be saved in that encoding.
    EXPECT_EQ(UnidMedToDesc(static_cast<TUnidMed>(255)), "NÃO DEFINIDO");
    EXPECT_EQ(CodigoMPToDesc(mpPagamentoInstantaneo), "Pagamento Instantâneo (PIX)");
    EXPECT_EQ(CodigoMPToDesc(mpOutros), "Outros");
    EXPECT_EQ(TpModalToDesc(mdAquaviario), "AQUAVIÁRIO");
    EXPECT_EQ(CSTICMSToDesc(cstVazio), "VAZIO");
    EXPECT_EQ(CSTICMSToDesc(cst80),
              "80 - RESPONSABILIDADE DO RECOLHIMENTO DO ICMS ATRIBUÍDO AO TOMADOR OU 3° POR ST");
    EXPECT_EQ(CSTICMSToDesc(cst61), "61 - Tributação monofásica sobre combustíveis cobrada anteriormente");
    EXPECT_EQ(TpEmisToStr(static_cast<TpcnTipoEmissao>(200)), ""); // outside the table
}

// The pair lookups other code-table modules build on: a raw byte that is no named
// value (a field not given), a value twice and a text twice.
TEST(ConversaoDFe, PairLookupRules) {
    const auto naoInformado = static_cast<TpcnTipoNFe>(255);
    const TParCodigo<TpcnTipoNFe> tabela[] = {
        {"", naoInformado}, {"0", tnEntrada}, {"E", tnEntrada}, {"1", tnSaida}, {"e", tnSaida}};
    bool ok = false;
    EXPECT_EQ(TabelaStrToEnum(ok, "", tabela), naoInformado);
    EXPECT_TRUE(ok);
    EXPECT_EQ(TabelaStrToEnum(ok, "E", tabela), tnSaida); // the last match wins, case ignored
    // An unknown text gives the value of this table's first row. The same value came back for ""
    // above, but with ok true.
    EXPECT_EQ(TabelaStrToEnum(ok, "7", tabela), naoInformado);
    EXPECT_FALSE(ok);
    // Writing also takes the last matching row: tnEntrada stands first with "0" and then with "E".
    // Row order therefore decides which text is written, and moving a row can change the output.
    EXPECT_EQ(TabelaEnumToStr(tnEntrada, tabela), "E");
    EXPECT_EQ(TabelaEnumToStr(naoInformado, tabela), "");
    EXPECT_EQ(TabelaEnumToStr(static_cast<TpcnTipoNFe>(9), tabela), "");
}

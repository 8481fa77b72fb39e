/*
 * Converts between the code texts used in fiscal documents and the enumerations the program works
 * with. The data sits in constant tables of text and value pairs, and the functions at the end
 * only choose a table and hand it to TabelaEnumToStr or TabelaStrToEnum. Most enumerations use one
 * table for both directions; the ICMS CST has one for writing and another for reading. Further
 * tables serve writing only and give tax groups, TXT record names or descriptions. Readers take an
 * ok flag by reference, and the state codes are passed on to the platform layer.
 */
#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/core/tabelas/TabelaPares.h"
#include "platform/brasil/UF.h"
#include <array>

namespace qelt::fiscal {

namespace {

// Each pair is the text first and the value second. Apart from the PIS and COFINS tables, the
// pairs name their value outright, so an entry does not depend on the enumeration's numbering.
template <typename T> using P = TParCodigo<T>;

const P<TpcnTipoImpressao> kTpImp[] = {{"0", tiSemGeracao},   {"1", tiRetrato}, {"2", tiPaisagem},
                                       {"3", tiSimplificado}, {"4", tiNFCe},    {"5", tiMsgEletronica}};

const P<TpcnTipoEmissao> kTpEmis[] = {{"1", teNormal}, {"2", teContingencia}, {"3", teSCAN},
                                      {"4", teDPEC},   {"5", teFSDA},         {"6", teSVCAN},
                                      {"7", teSVCRS},  {"8", teSVCSP},        {"9", teOffLine}};

// There is no "0" entry: production is "1" and homologation "2", so a zero left in a number is not
// an environment code.
const P<TpcnTipoAmbiente> kTpAmb[] = {{"1", taProducao}, {"2", taHomologacao}};

const P<TpcnProcessoEmissao> kProcEmi[] = {{"0", peAplicativoContribuinte},
                                           {"1", peAvulsaFisco},
                                           {"2", peAvulsaContribuinte},
                                           {"3", peContribuinteAplicativoFisco}};

// The last pair gives oeVazio an empty text, so an unset origin can be written, and an empty field
// is kept apart from "0", which is oeNacional.
const P<TpcnOrigemMercadoria> kOrig[] = {{"0", oeNacional},
                                         {"1", oeEstrangeiraImportacaoDireta},
                                         {"2", oeEstrangeiraAdquiridaBrasil},
                                         {"3", oeNacionalConteudoImportacaoSuperior40},
                                         {"4", oeNacionalProcessosBasicos},
                                         {"5", oeNacionalConteudoImportacaoInferiorIgual40},
                                         {"6", oeEstrangeiraImportacaoDiretaSemSimilar},
                                         {"7", oeEstrangeiraAdquiridaBrasilSemSimilar},
                                         {"8", oeNacionalConteudoImportacaoSuperior70},
                                         {"9", oeReservadoParaUsoFuturo},
                                         {"", oeVazio}};

// Writing loses the partilha, repasse and other-state values; reading tells them apart
// by their suffixed texts.
const P<TpcnCSTIcms> kCSTICMSParaTexto[] = {
    {"", cstVazio},         {"00", cst00},     {"10", cst10},     {"20", cst20},     {"30", cst30},
    {"40", cst40},          {"41", cst41},     {"45", cst45},     {"50", cst50},     {"51", cst51},
    {"60", cst60},          {"70", cst70},     {"80", cst80},     {"81", cst81},     {"90", cst90},
    {"90", cstICMSOutraUF}, {"SN", cstICMSSN}, {"10", cstPart10}, {"90", cstPart90}, {"41", cstRep41},
    {"60", cstRep60},       {"02", cst02},     {"15", cst15},     {"53", cst53},     {"61", cst61}};

// Holds the same 25 values as the writing table, but here no text occurs twice, so a text leads to
// one value. For example, cstPart10 is written "10", yet "10" reads as cst10 and only "10part"
// reads as cstPart10; cstICMSOutraUF is written "90" and read from "91". A value added to one
// table needs an entry in the other as well.
const P<TpcnCSTIcms> kCSTICMSDeTexto[] = {
    {"", cstVazio},      {"00", cst00},         {"10", cst10},         {"20", cst20},
    {"30", cst30},       {"40", cst40},         {"41", cst41},         {"45", cst45},
    {"50", cst50},       {"51", cst51},         {"60", cst60},         {"70", cst70},
    {"80", cst80},       {"81", cst81},         {"90", cst90},         {"91", cstICMSOutraUF},
    {"SN", cstICMSSN},   {"10part", cstPart10}, {"90part", cstPart90}, {"41rep", cstRep41},
    {"60rep", cstRep60}, {"02", cst02},         {"15", cst15},         {"53", cst53},
    {"61", cst61}};

// One text per value, so a code survives being written and read back. The tables further down that
// merge several of these values are for writing only.
const P<TpcnCSOSNIcms> kCSOSN[] = {{"", csosnVazio},  {"101", csosn101}, {"102", csosn102}, {"103", csosn103},
                                   {"201", csosn201}, {"202", csosn202}, {"203", csosn203}, {"300", csosn300},
                                   {"400", csosn400}, {"500", csosn500}, {"900", csosn900}};

// PIS and COFINS share their 33 codes, in the order of both enumerations.
const char* const kCodigosCST[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "49", "50",
                                   "51", "52", "53", "54", "55", "56", "60", "61", "62", "63", "64",
                                   "65", "66", "67", "70", "71", "72", "73", "74", "75", "98", "99"};
// Taken from the array itself, so the tables built from it follow its length.
constexpr std::size_t kQtdCST = sizeof(kCodigosCST) / sizeof(kCodigosCST[0]);
// Stops the build when the code list and either enumeration differ in length: with 33 codes, pis99
// and cof99 must both equal 32. Two codes swapped inside the list would still pass, so the order
// has to be kept by hand.
static_assert(kQtdCST == pis99 + 1 && kQtdCST == cof99 + 1);

// Pairs each code with the enumerator of the same ordinal: index 0 gets "01", index 9 gets "49"
// and index 32 gets "99". This is right only while both enumerations start at zero and follow the
// list without gaps, so a new code goes into the same position in all three places.
template <typename T> std::array<P<T>, kQtdCST> TabelaCST() {
    std::array<P<T>, kQtdCST> t{};
    for (std::size_t i = 0; i < kQtdCST; ++i)
        t[i] = {kCodigosCST[i], static_cast<T>(i)};
    return t;
}
// One code list yields two tables because a pair carries the type of its enumeration.
const auto kCSTPIS = TabelaCST<TpcnCstPis>();
const auto kCSTCOFINS = TabelaCST<TpcnCstCofins>();

// Not applicable has a real code here, "00", unlike the tables that give an unset value an empty
// text.
const P<TpcteTipoRodado> kTpRod[] = {{"00", trNaoAplicavel},   {"01", trTruck}, {"02", trToco},
                                     {"03", trCavaloMecanico}, {"04", trVAN},   {"05", trUtilitario},
                                     {"06", trOutros}};

const P<TpcteTipoCarroceria> kTpCar[] = {{"00", tcNaoAplicavel}, {"01", tcAberta},         {"02", tcFechada},
                                         {"03", tcGraneleira},   {"04", tcPortaContainer}, {"05", tcSider}};

// "0" and "3" both mean the normal regime; "3" is what is written.
const P<TpcnRegTrib> kRegTrib[] = {{"0", RTRegimeNormal}, {"1", RTSimplesNacional}, {"3", RTRegimeNormal}};

const P<TpcnRegTribISSQN> kRegTribISSQN[] = {{"0", RTISSNenhum},      {"1", RTISSMicroempresaMunicipal},
                                             {"2", RTISSEstimativa},  {"3", RTISSSociedadeProfissionais},
                                             {"4", RTISSCooperativa}, {"5", RTISSMEI},
                                             {"6", RTISSMEEPP}};

// Yes and no are spelled differently from table to table: "S" and "N" here, "1" and "2" in
// kIndIncentivo, "1" and "0" in kIndicador. The tables cannot stand in for one another.
const P<TpcnindRatISSQN> kIndRatISSQN[] = {{"S", irSim}, {"N", irNao}};
const P<TpcnindRegra> kIndRegra[] = {{"A", irArredondamento}, {"T", irTruncamento}};

// The codes have gaps: 05 is followed by 10, 13 by 15 and 19 by 90. A code therefore cannot be
// worked out from a position in the list.
const P<TpcnCodigoMP> kCodigoMP[] = {{"01", mpDinheiro},         {"02", mpCheque},
                                     {"03", mpCartaodeCredito},  {"04", mpCartaodeDebito},
                                     {"05", mpCreditoLoja},      {"10", mpValeAlimentacao},
                                     {"11", mpValeRefeicao},     {"12", mpValePresente},
                                     {"13", mpValeCombustivel},  {"15", mpBoletoBancario},
                                     {"16", mpDepositoBancario}, {"17", mpPagamentoInstantaneo},
                                     {"18", mpTransfBancario},   {"19", mpProgramaFidelidade},
                                     {"90", mpSemPagamento},     {"99", mpOutros}};

const P<TpcnUnidTransp> kUnidTransp[] = {{"1", utRodoTracao}, {"2", utRodoReboque}, {"3", utNavio},
                                         {"4", utBalsa},      {"5", utAeronave},    {"6", utVagao},
                                         {"7", utOutros}};

const P<TpcnUnidCarga> kUnidCarga[] = {{"1", ucContainer}, {"2", ucULD}, {"3", ucPallet}, {"4", ucOutros}};
// The run breaks after "2": inNaoContribuinte is "9", not "3".
const P<TpcnindIEDest> kIndIEDest[] = {{"1", inContribuinte}, {"2", inIsento}, {"9", inNaoContribuinte}};
const P<TpcnindIncentivo> kIndIncentivo[] = {{"1", iiSim}, {"2", iiNao}};
const P<TpcteProp> kTpProp[] = {{"0", tpTACAgregado}, {"1", tpTACIndependente}, {"2", tpOutros}};

// Code "00" is a real unit, uM3, so a zero code must not be treated as a missing one.
const P<TUnidMed> kUnidMed[] = {{"00", uM3},      {"01", uKG},     {"02", uTON},
                                {"03", uUNIDADE}, {"04", uLITROS}, {"05", uMMBTU}};

const P<TpcteModal> kTpModal[] = {{"01", mdRodoviario},  {"02", mdAereo},      {"03", mdAquaviario},
                                  {"04", mdFerroviario}, {"05", mdDutoviario}, {"06", mdMultimodal}};

const P<TTipoNavegacao> kTpNavegacao[] = {{"0", tnInterior}, {"1", tnCabotagem}};
const P<TtpIntegra> kTpIntegra[] = {{"", tiNaoInformado}, {"1", tiPagIntegrado}, {"2", tiPagNaoIntegrado}};
const P<TIndicador> kIndicador[] = {{"1", tiSim}, {"0", tiNao}};
// Adds a third state to the plain indicator: the empty text is tieNenhum, so a field left blank
// stays distinct from "0", which is tieNao.
const P<TIndicadorEx> kIndicadorEx[] = {{"", tieNenhum}, {"1", tieSim}, {"0", tieNao}};
const P<TpcnTipoNFe> kTpNF[] = {{"0", tnEntrada}, {"1", tnSaida}};

// For writing only, from a value to the group that carries it. Values 102, 103, 300 and 400 share
// group "102", and 202 and 203 share "202", so csosn300 comes out as "102". A group text cannot be
// turned back into a single value.
const P<TpcnCSOSNIcms> kGrupoICMSSN[] = {{"", csosnVazio},  {"101", csosn101}, {"102", csosn102},
                                         {"102", csosn103}, {"201", csosn201}, {"202", csosn202},
                                         {"202", csosn203}, {"102", csosn300}, {"102", csosn400},
                                         {"500", csosn500}, {"900", csosn900}};

// Merges the values exactly as kGrupoICMSSN does, under TXT record names: the four values of group
// 102 become "10d", and 202 and 203 become "10f". A change to the grouping has to be made in both
// tables.
const P<TpcnCSOSNIcms> kCSOSNRegistroTXT[] = {{"", csosnVazio},  {"10c", csosn101}, {"10d", csosn102},
                                              {"10d", csosn103}, {"10e", csosn201}, {"10f", csosn202},
                                              {"10f", csosn203}, {"10d", csosn300}, {"10d", csosn400},
                                              {"10g", csosn500}, {"10h", csosn900}};

// These texts are record names, not CST codes, and the two sets overlap: "02" is the record of
// cst00, while cst02 goes to "13", and "10" is the record of cst80. Values with the same layout
// share a record: cst40, cst41 and cst50 use "06", the partilha pair "10a" and the repasse pair
// "10b". cstVazio, cst45, cstICMSOutraUF and cstICMSSN have no record here.
const P<TpcnCSTIcms> kCSTRegistroTXT[] = {
    {"02", cst00},     {"03", cst10},     {"04", cst20}, {"05", cst30},      {"06", cst40},
    {"06", cst41},     {"06", cst50},     {"07", cst51}, {"08", cst60},      {"09", cst70},
    {"10", cst80},     {"11", cst81},     {"12", cst90}, {"10a", cstPart10}, {"10a", cstPart90},
    {"10b", cstRep41}, {"10b", cstRep60}, {"13", cst02}, {"14", cst15},      {"15", cst53},
    {"16", cst61}};

// Covers the same values as kCSTICMSParaTexto but keeps apart those that share a code there:
// cst90, cstICMSOutraUF and cstPart90 are all written "90", yet each has its own description.
// cstICMSSN is also described under 90, although its code text is "SN".
const P<TpcnCSTIcms> kCSTICMSDesc[] = {
    {"VAZIO", cstVazio},
    {"00 - TRIBUTAÇÃO NORMAL DO ICMS", cst00},
    {"10 - TRIBUTAÇÃO COM COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA", cst10},
    {"20 - TRIBUTAÇÃO COM REDUÇÃO DE BC DO ICMS", cst20},
    {"30 - TRIBUTAÇÃO ISENTA E COM COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA", cst30},
    {"40 - ICMS ISENÇÃO", cst40},
    {"41 - ICMS NÃO TRIBUTADO", cst41},
    {"45 - ICMS ISENTO, NÃO TRIBUTADO OU DIFERIDO", cst45},
    {"50 - ICMS SUSPENSÃO", cst50},
    {"51 - ICMS DIFERIDO", cst51},
    {"60 - ICMS COBRADO POR SUBSTITUIÇÃO TRIBUTÁRIA", cst60},
    {"70 - TRIBUTAÇÃO COM REDUÇÃO DE BC E COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA", cst70},
    {"80 - RESPONSABILIDADE DO RECOLHIMENTO DO ICMS ATRIBUÍDO AO TOMADOR OU 3° POR ST", cst80},
    {"81 - ICMS DEVIDO À OUTRA UF", cst81},
    {"90 - ICMS OUTROS", cst90},
    {"90 - ICMS DEVIDO A UF DE ORIGEM DA PRESTACAO, QUANDO DIFERENTE DA UF DO EMITENTE", cstICMSOutraUF},
    {"90 - SIMPLES NACIONAL", cstICMSSN},
    {"10 - TRIBUTADA E COM COBRANÇA DO ICMS POR SUBSTITUIÇÃO TRIBUTÁRIA - PARTILHA", cstPart10},
    {"90 - OUTROS - PARTILHA", cstPart90},
    {"41 - NÃO TRIBUTADO - REPASSE", cstRep41},
    {"60 - COBRADO ANTERIORMENTE POR SUBSTITUIÇÃO TRIBUTÁRIA - REPASSE", cstRep60},
    {"02 - Tributação monofásica própria sobre combustíveis", cst02},
    {"15 - Tributação monofásica própria e com responsabilidade pela retenção sobre combustíveis", cst15},
    {"53 - Tributação monofásica sobre combustíveis com recolhimento diferido", cst53},
    {"61 - Tributação monofásica sobre combustíveis cobrada anteriormente", cst61}};

// Has an entry for each of the 16 values in kCodigoMP. A new payment method needs a line in both
// tables, or it would have a code without a description.
const P<TpcnCodigoMP> kCodigoMPDesc[] = {{"Dinheiro", mpDinheiro},
                                         {"Cheque", mpCheque},
                                         {"Cartão de Crédito", mpCartaodeCredito},
                                         {"Cartão de Débito", mpCartaodeDebito},
                                         {"Crédito Loja", mpCreditoLoja},
                                         {"Vale Alimentação", mpValeAlimentacao},
                                         {"Vale Refeição", mpValeRefeicao},
                                         {"Vale Presente", mpValePresente},
                                         {"Vale Combustível", mpValeCombustivel},
                                         {"Boleto Bancário", mpBoletoBancario},
                                         {"Depósito Bancário", mpDepositoBancario},
                                         {"Pagamento Instantâneo (PIX)", mpPagamentoInstantaneo},
                                         {"Transferência Bancária", mpTransfBancario},
                                         {"Programa de Fidelidade", mpProgramaFidelidade},
                                         {"Sem Pagamento", mpSemPagamento},
                                         {"Outros", mpOutros}};

// Abbreviations for display, not codes: uLITROS is "LT" here and "04" in kUnidMed.
const P<TUnidMed> kUnidMedDesc[] = {{"M3", uM3},       {"KG", uKG},     {"TON", uTON},
                                    {"UND", uUNIDADE}, {"LT", uLITROS}, {"MMBTU", uMMBTU}};

const P<TpcteModal> kTpModalDesc[] = {{"RODOVIÁRIO", mdRodoviario}, {"AÉREO", mdAereo},
                                      {"AQUAVIÁRIO", mdAquaviario}, {"FERROVIÁRIO", mdFerroviario},
                                      {"DUTOVIÁRIO", mdDutoviario}, {"MULTIMODAL", mdMultimodal}};

} // namespace

// Defines the writer and the reader of one enumeration over a single table, so an entry added
// there serves both directions. The writer's name comes before the reader's. The ICMS CST stays
// out because its directions use different tables, and PIS and COFINS because their tables are not
// built-in arrays.
#define QELT_PAR_CONVERSAO(Tipo, ToStr, StrTo, tabela)                                                       \
    QString ToStr(Tipo t) {                                                                                  \
        return TabelaEnumToStr(t, tabela);                                                                   \
    }                                                                                                        \
    Tipo StrTo(bool& ok, const QString& s) {                                                                 \
        return TabelaStrToEnum(ok, s, tabela);                                                               \
    }

QELT_PAR_CONVERSAO(TpcnTipoImpressao, TpImpToStr, StrToTpImp, kTpImp)
QELT_PAR_CONVERSAO(TpcnTipoEmissao, TpEmisToStr, StrToTpEmis, kTpEmis)
QELT_PAR_CONVERSAO(TpcnTipoAmbiente, TpAmbToStr, StrToTpAmb, kTpAmb)
QELT_PAR_CONVERSAO(TpcnProcessoEmissao, ProcEmiToStr, StrToProcEmi, kProcEmi)
QELT_PAR_CONVERSAO(TpcnOrigemMercadoria, OrigToStr, StrToOrig, kOrig)
QELT_PAR_CONVERSAO(TpcnCSOSNIcms, CSOSNIcmsToStr, StrToCSOSNIcms, kCSOSN)
QELT_PAR_CONVERSAO(TpcteTipoRodado, TpRodToStr, StrToTpRod, kTpRod)
QELT_PAR_CONVERSAO(TpcteTipoCarroceria, TpCarToStr, StrToTpCar, kTpCar)
QELT_PAR_CONVERSAO(TpcnRegTrib, RegTribToStr, StrToRegTrib, kRegTrib)
QELT_PAR_CONVERSAO(TpcnRegTribISSQN, RegTribISSQNToStr, StrToRegTribISSQN, kRegTribISSQN)
QELT_PAR_CONVERSAO(TpcnindRatISSQN, IndRatISSQNToStr, StrToIndRatISSQN, kIndRatISSQN)
QELT_PAR_CONVERSAO(TpcnindRegra, IndRegraToStr, StrToIndRegra, kIndRegra)
QELT_PAR_CONVERSAO(TpcnCodigoMP, CodigoMPToStr, StrToCodigoMP, kCodigoMP)
QELT_PAR_CONVERSAO(TpcnUnidTransp, UnidTranspToStr, StrToUnidTransp, kUnidTransp)
QELT_PAR_CONVERSAO(TpcnUnidCarga, UnidCargaToStr, StrToUnidCarga, kUnidCarga)
QELT_PAR_CONVERSAO(TpcnindIEDest, IndIEDestToStr, StrToIndIEDest, kIndIEDest)
QELT_PAR_CONVERSAO(TpcnindIncentivo, IndIncentivoToStr, StrToIndIncentivo, kIndIncentivo)
QELT_PAR_CONVERSAO(TpcteProp, TpPropToStr, StrToTpProp, kTpProp)
QELT_PAR_CONVERSAO(TUnidMed, UnidMedToStr, StrToUnidMed, kUnidMed)
QELT_PAR_CONVERSAO(TpcteModal, TpModalToStr, StrToTpModal, kTpModal)
QELT_PAR_CONVERSAO(TTipoNavegacao, TpNavegacaoToStr, StrToTpNavegacao, kTpNavegacao)
QELT_PAR_CONVERSAO(TtpIntegra, TpIntegraToStr, StrToTpIntegra, kTpIntegra)
QELT_PAR_CONVERSAO(TIndicador, TIndicadorToStr, StrToTIndicador, kIndicador)
QELT_PAR_CONVERSAO(TIndicadorEx, TIndicadorExToStr, StrToTIndicadorEx, kIndicadorEx)
QELT_PAR_CONVERSAO(TpcnTipoNFe, TpNFToStr, StrToTpNF, kTpNF)

#undef QELT_PAR_CONVERSAO

QString CSTICMSToStr(TpcnCSTIcms t) {
    // Several values share a text here: cstRep41 comes out as "41", just as cst41 does.
    return TabelaEnumToStr(t, kCSTICMSParaTexto);
}
TpcnCSTIcms StrToCSTICMS(bool& ok, const QString& s) {
    // Expects the suffixed texts for the special values, such as "41rep" for cstRep41. Passing it
    // the output of CSTICMSToStr gives cst41 instead.
    return TabelaStrToEnum(ok, s, kCSTICMSDeTexto);
}

QString CSTPISToStr(TpcnCstPis t) {
    // The enumeration is named in the call, here and in the three functions below, where the table
    // is a std::array; the calls on built-in arrays leave it out.
    return TabelaEnumToStr<TpcnCstPis>(t, kCSTPIS);
}
TpcnCstPis StrToCSTPIS(bool& ok, const QString& s) {
    return TabelaStrToEnum<TpcnCstPis>(ok, s, kCSTPIS);
}
QString CSTCOFINSToStr(TpcnCstCofins t) {
    return TabelaEnumToStr<TpcnCstCofins>(t, kCSTCOFINS);
}
TpcnCstCofins StrToCSTCOFINS(bool& ok, const QString& s) {
    return TabelaStrToEnum<TpcnCstCofins>(ok, s, kCSTCOFINS);
}

std::int32_t UFToCodigoUF(const QString& uf) {
    // No state table is kept here: both directions go to the platform layer, which decides what an
    // unknown state or code yields.
    return br::CodigoUF(uf);
}

QString CodigoUFToUF(int codigo) {
    return br::SiglaUF(codigo);
}

QString CSOSNToGrupoICMSSN(TpcnCSOSNIcms t) {
    // Gives the group, not the code: csosn400 yields "102". CSOSNIcmsToStr gives the value's own
    // code, "400".
    return TabelaEnumToStr(t, kGrupoICMSSN);
}
QString CSOSNToRegistroTXT(TpcnCSOSNIcms t) {
    return TabelaEnumToStr(t, kCSOSNRegistroTXT);
}
QString CSTICMSToRegistroTXT(TpcnCSTIcms t) {
    // cst20 yields "04", a record name that must not be written where a CST is expected.
    return TabelaEnumToStr(t, kCSTRegistroTXT);
}

QString CSTICMSToDesc(TpcnCSTIcms t) {
    // Apart from VAZIO, the text already starts with a two-digit code, so a caller that adds the
    // CST in front would show it twice.
    return TabelaEnumToStr(t, kCSTICMSDesc);
}
QString CodigoMPToDesc(TpcnCodigoMP t) {
    // Unlike the CST descriptions, this text carries no code; CodigoMPToStr supplies it when both
    // are to be shown.
    return TabelaEnumToStr(t, kCodigoMPDesc);
}

QString UnidMedToDesc(TUnidMed t) {
    const QString desc = TabelaEnumToStr(t, kUnidMedDesc);
    // An empty lookup result is replaced by a visible text; the other description functions pass
    // on the lookup result unchanged.
    return desc.isEmpty() ? QStringLiteral("NÃO DEFINIDO") : desc;
}

QString TpModalToDesc(TpcteModal t) {
    // All six values of kTpModal have a name: mdAereo, coded "02", yields "AÉREO".
    return TabelaEnumToStr(t, kTpModalDesc);
}

} // namespace qelt::fiscal

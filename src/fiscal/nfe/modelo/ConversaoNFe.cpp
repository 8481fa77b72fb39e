/*
 * Keeps one table of code texts and enumerators per layout field and builds from them the
 * conversion functions in both directions. Two macros write the functions: the first kind reports
 * an unknown text through an ok flag, the second raises EVizeException by way of StrToEstrito. The
 * tables are constant, so calls share no changing state. Row order matters: the first row supplies
 * the value handed back by a failed read, and where an enumerator occurs twice the later row
 * supplies the text written. A new enumerator needs a row here before it can be converted.
 */
#include "fiscal/nfe/modelo/ConversaoNFe.h"
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/tabelas/TabelaPares.h"

#include <cstddef>

namespace qelt::fiscal::nfe {

namespace {

// Each row holds the text first and the enumerator second. One table serves both directions, so a
// row added for reading can also change what is written.
template <typename T> using P = TParCodigo<T>;

// Identification, issuer and references.
const P<TpcnIndicadorPagamento> kIndPag[] = {{"0", ipVista}, {"1", ipPrazo}, {"2", ipOutras}, {"", ipNenhum}};

// Codes run one ahead of the enumerators: fnNormal is 0 and its text is "1", fnDebito is 5 and its
// text is "6". A cast cannot replace the lookup.
const P<TpcnFinalidadeNFe> kFinNFe[] = {{"1", fnNormal},    {"2", fnComplementar}, {"3", fnAjuste},
                                        {"4", fnDevolucao}, {"5", fnCredito},      {"6", fnDebito}};

// There is no row for an absent value. A failed read returns doInterna, which looks like a real
// answer, so the caller has to test ok before keeping it.
const P<TpcnDestinoOperacao> kIdDest[] = {{"1", doInterna}, {"2", doInterestadual}, {"3", doExterior}};
const P<TpcnConsumidorFinal> kIndFinal[] = {{"0", cfNao}, {"1", cfConsumidorFinal}};

// Codes equal the enumerator values up to "5" and then jump: "9" is pcOutros, whose value is 6.
const P<TpcnPresencaComprador> kIndPres[] = {{"0", pcNao},
                                             {"1", pcPresencial},
                                             {"2", pcInternet},
                                             {"3", pcTeleatendimento},
                                             {"4", pcEntregaDomicilio},
                                             {"5", pcPresencialForaEstabelecimento},
                                             {"9", pcOutros}};

// The empty text and "0" are different answers. With the empty row first, an unknown text also
// returns iiSemOperacao, and only ok tells the two cases apart.
const P<TindIntermed> kIndIntermed[] = {
    {"", iiSemOperacao}, {"0", iiOperacaoSemIntermediador}, {"1", iiOperacaoComIntermediador}};

const P<TpcnECFModRef> kModECFRef[] = {
    {"", ECFModRefVazio}, {"2B", ECFModRef2B}, {"2C", ECFModRef2C}, {"2D", ECFModRef2D}};

// The empty text reads as the normal regime; writing it gives "3", the later pair.
const P<TpcnCRT> kCRT[] = {{"", crtRegimeNormal},
                           {"1", crtSimplesNacional},
                           {"2", crtSimplesExcessoReceita},
                           {"3", crtRegimeNormal},
                           {"4", crtMEI}};

// The code jumps from "4" to "9" while ipOutros is 5. Mind the near twin ipOutras in kIndPag,
// which belongs to the payment indicator.
const P<TpcnIndicadorProcesso> kIndProc[] = {{"0", ipSEFAZ},           {"1", ipJusticaFederal},
                                             {"2", ipJusticaEstadual}, {"3", ipSecexRFB},
                                             {"4", ipCONFAZ},          {"9", ipOutros}};

// Codes are two characters wide and have gaps: "08" is taTermoAcordo, value 1, and "15" is
// taConvenioICMS, value 5. The leading zero is part of the text.
const P<TtpAto> kTpAto[] = {{"", taNenhum},           {"08", taTermoAcordo},
                            {"10", taRegimeEspecial}, {"12", taAutorizacaoEspecifica},
                            {"14", taAjusteSNIEF},    {"15", taConvenioICMS}};

// Items, products and their special groups.
const P<TpcnIndicadorTotal> kIndTot[] = {{"0", itNaoSomaTotalNFe}, {"1", itSomaTotalNFe}};
// The empty row stands last, so an unknown text falls back to ieRelevante and not to ieNenhum.
const P<TpcnIndEscala> kIndEscala[] = {{"S", ieRelevante}, {"N", ieNaoRelevante}, {"", ieNenhum}};

// These codes carry no leading zero, unlike those of kTPag: the row is "1", not "01". The numbers
// run on without a gap to "13", one ahead of the enumerator.
const P<TpcnTipoViaTransp> kTpViaTransp[] = {{"1", tvMaritima},      {"2", tvFluvial},
                                             {"3", tvLacustre},      {"4", tvAerea},
                                             {"5", tvPostal},        {"6", tvFerroviaria},
                                             {"7", tvRodoviaria},    {"8", tvConduto},
                                             {"9", tvMeiosProprios}, {"10", tvEntradaSaidaFicta},
                                             {"11", tvCourier},      {"12", tvEmMaos},
                                             {"13", tvPorReboque}};

const P<TpcnTipoIntermedio> kTpIntermedio[] = {
    {"1", tiContaPropria}, {"2", tiContaOrdem}, {"3", tiEncomenda}};

// "0" stands last, in step with the enumeration, where toOutros is 3. Moving it to the front would
// change the result of a failed read from toVendaConcessionaria to toOutros.
const P<TpcnTipoOperacao> kTpOpVeic[] = {
    {"1", toVendaConcessionaria}, {"2", toFaturamentoDireto}, {"3", toVendaDireta}, {"0", toOutros}};

// Counts from "1", whereas the weapon table below counts from "0"; the two cannot share an ordinal
// rule.
const P<TpcnCondicaoVeiculo> kCondVeic[] = {{"1", cvAcabado}, {"2", cvInacabado}, {"3", cvSemiAcabado}};
const P<TpcnTipoArma> kTpArma[] = {{"0", taUsoPermitido}, {"1", taUsoRestrito}};
const P<TindImport> kIndImport[] = {{"0", iiNacional}, {"1", iiImportado}};

// Taxes.
const P<TpcnDeterminacaoBaseIcms> kModBC[] = {{"0", dbiMargemValorAgregado},
                                              {"1", dbiPauta},
                                              {"2", dbiPrecoTabelado},
                                              {"3", dbiValorOperacao},
                                              {"", dbiNenhum}};

// The codes do not mean the same as in kModBC: the added-value margin is "0" there and "4" here,
// and the list price is "2" there and "0" here. Rows must not be copied from one table to the
// other.
const P<TpcnDeterminacaoBaseIcmsST> kModBCST[] = {{"0", dbisPrecoTabelado},       {"1", dbisListaNegativa},
                                                  {"2", dbisListaPositiva},       {"3", dbisListaNeutra},
                                                  {"4", dbisMargemValorAgregado}, {"5", dbisPauta},
                                                  {"6", dbisValordaOperacao},     {"", dbisNenhum}};

// Codes "1" to "12" are the enumerator value plus one. After that the rule breaks: "16" is value
// 12 and "90" is value 13. The empty text is a legitimate entry, mdiNenhum, but a failed read
// gives mdiTaxi.
const P<TpcnMotivoDesoneracaoICMS> kMotDesICMS[] = {{"1", mdiTaxi},
                                                    {"2", mdiDeficienteFisico},
                                                    {"3", mdiProdutorAgropecuario},
                                                    {"4", mdiFrotistaLocadora},
                                                    {"5", mdiDiplomaticoConsular},
                                                    {"6", mdiAmazoniaLivreComercio},
                                                    {"7", mdiSuframa},
                                                    {"8", mdiVendaOrgaosPublicos},
                                                    {"9", mdiOutros},
                                                    {"10", mdiDeficienteCondutor},
                                                    {"11", mdiDeficienteNaoCondutor},
                                                    {"12", mdiOrgaoFomento},
                                                    {"16", mdiOlimpiadaRio2016},
                                                    {"90", mdiSolicitadoFisco},
                                                    {"", mdiNenhum}};

// Two codes far apart, "1" and "9", map to the neighbouring values 0 and 1.
const P<TmotRedAdRem> kMotRedAdRem[] = {{"1", motTranspColetivo}, {"9", motOutros}};

// Rows follow the enumeration, not the numeric order of the codes: "49" is value 1 and "01" is
// value 4. Sorting them would leave the lookups of listed codes alone, but only as long as "00"
// stays first for failed reads.
const P<TpcnCstIpi> kCSTIPI[] = {{"00", ipi00}, {"49", ipi49}, {"50", ipi50}, {"99", ipi99}, {"01", ipi01},
                                 {"02", ipi02}, {"03", ipi03}, {"04", ipi04}, {"05", ipi05}, {"51", ipi51},
                                 {"52", ipi52}, {"53", ipi53}, {"54", ipi54}, {"55", ipi55}};

// Three states: not given, does not enter the total, enters it. Because of the first one, the
// enumerator is one above its code: "0" is value 1 and "1" is value 2.
const P<TIndSomaPISST> kIndSomaPISST[] = {{"", ispNenhum}, {"0", ispPISSTNaoCompoe}, {"1", ispPISSTCompoe}};

const P<TIndSomaCOFINSST> kIndSomaCOFINSST[] = {
    {"", iscNenhum}, {"0", iscCOFINSSTNaoCompoe}, {"1", iscCOFINSSTCompoe}};

// The codes are letters, so a number taken from the enumerator never stands for one. An unknown
// letter returns ISSQNcSitTribVazio, the same value as the empty text, with ok false.
const P<TpcnISSQNcSitTrib> kCSitTribISSQN[] = {{"", ISSQNcSitTribVazio},
                                               {"N", ISSQNcSitTribNORMAL},
                                               {"R", ISSQNcSitTribRETIDA},
                                               {"S", ISSQNcSitTribSUBSTITUTA},
                                               {"I", ISSQNcSitTribISENTA}};

// Codes start at "1" and enumerators at 0: iiExigSuspProcessoAdm is 6 and is written "7".
const P<TpcnindISS> kIndISS[] = {
    {"1", iiExigivel},           {"2", iiNaoIncidencia}, {"3", iiIsencao},
    {"4", iiExportacao},         {"5", iiImunidade},     {"6", iiExigSuspDecisaoJudicial},
    {"7", iiExigSuspProcessoAdm}};

// Transport and payment.
const P<TpcnModalidadeFrete> kModFrete[] = {{"0", mfContaEmitente},       {"1", mfContaDestinatario},
                                            {"2", mfContaTerceiros},      {"3", mfProprioRemetente},
                                            {"4", mfProprioDestinatario}, {"9", mfSemFrete}};

// Codes "20" to "22" come after "99", as their enumerators do: "20" is value 18, while "99" is
// value 17. Codes also have gaps, so "10" is value 5. The order of the rows is no guide to the
// order of the codes.
const P<TpcnFormaPagamento> kTPag[] = {{"01", fpDinheiro},
                                       {"02", fpCheque},
                                       {"03", fpCartaoCredito},
                                       {"04", fpCartaoDebito},
                                       {"05", fpCreditoLoja},
                                       {"10", fpValeAlimentacao},
                                       {"11", fpValeRefeicao},
                                       {"12", fpValePresente},
                                       {"13", fpValeCombustivel},
                                       {"14", fpDuplicataMercantil},
                                       {"15", fpBoletoBancario},
                                       {"16", fpDepositoBancario},
                                       {"17", fpPagamentoInstantaneo},
                                       {"18", fpTransfBancario},
                                       {"19", fpProgramaFidelidade},
                                       {"90", fpSemPagamento},
                                       {"98", fpRegimeEspecial},
                                       {"99", fpOutro},
                                       {"20", fpPagamentoInstantaneoEstatico},
                                       {"21", fpCreditoEmLojaPorDevolucao},
                                       {"22", fpFalhaHardware}};

// The empty text reads as bcNenhum with ok true. An unknown code reads as the "01" brand with ok
// false, so ignoring ok would put a real brand on the payment.
const P<TpcnBandeiraCartao> kTBand[] = {
    {"01", bcVisa},        {"02", bcMasterCard}, {"03", bcAmericanExpress},
    {"04", bcSorocred},    {"05", bcDinersClub}, {"06", bcElo},
    {"07", bcHipercard},   {"08", bcAura},       {"09", bcCabal},
    {"10", bcAlelo},       {"11", bcBanesCard},  {"12", bcCalCard},
    {"13", bcCredz},       {"14", bcDiscover},   {"15", bcGoodCard},
    {"16", bcGreenCard},   {"17", bcHiper},      {"18", bcJcB},
    {"19", bcMais},        {"20", bcMaxVan},     {"21", bcPolicard},
    {"22", bcRedeCompras}, {"23", bcSodexo},     {"24", bcValeCard},
    {"25", bcVerocheque},  {"26", bcVR},         {"27", bcTicket},
    {"99", bcOutros},      {"", bcNenhum}};

// Events and the CSC administration message.
const P<TpcnTipoAutor> kTipoAutor[] = {
    {"1", taEmpresaEmitente}, {"2", taEmpresaDestinataria}, {"3", taEmpresa}, {"5", taFisco}, {"6", taRFB},
    {"9", taOutros}};

// The empty text means that nothing is stated, which is not the same as "0", a refusal. A failed
// read returns that refusal, taNaoPermite.
const P<TAutorizacao> kAutorizacao[] = {{"0", taNaoPermite}, {"1", taPermite}, {"", taNaoInformar}};

// Codes are the enumerator value plus one; "4" is tmOutro, value 3.
const P<TtpMotivo> kTpMotivo[] = {
    {"1", tmNaoEncontrado}, {"2", tmRecusa}, {"3", tmInexistente}, {"4", tmOutro}};

const P<TpcnIndOperacao> kIndOperacao[] = {{"1", ioConsultaCSC}, {"2", ioNovoCSC}, {"3", ioRevogaCSC}};

// The newer fields: a text outside the table is refused, naming the type.
const P<TtpGuia> kTtpGuia[] = {{"", tpgNenhum}, {"1", tpgGTA}, {"2", tpgTTA}, {"3", tpgDTA},
                               {"4", tpgATV},   {"5", tpgPTV}, {"6", tpgGTV}, {"7", tpgGuiaFlorestal}};
// Here "0" is a real choice, timjMulta, and absence has its own empty row. Treating "0" as absent
// would lose the fine.
const P<TindMultaJuros> kTindMultaJuros[] = {{"", timjNenhum}, {"0", timjMulta}, {"1", timjJuros}};
// Has no empty row, unlike the other three tables of this group, so StrToTtpCompraGov raises an
// exception for an empty text. A caller with an optional field must check for absence first.
const P<TtpCompraGov> kTtpCompraGov[] = {
    {"1", tcgUniao}, {"2", tcgEstados}, {"3", tcgDistritoFederal}, {"4", tcgMunicipios}};
// Only absence and "1" are known; "0" is refused with an exception.
const P<TindPerecimento> kTindPerecimento[] = {{"", tipNenhum}, {"1", tipPercimento}};

// Turns the flag of the table lookup into an exception, so the fallback value never reaches the
// caller. The table comes in as an array reference, which lets the compiler deduce its length;
// `tipo` only serves the message.
template <typename T, std::size_t N>
T StrToEstrito(const QString& s, const P<T> (&tabela)[N], const char* tipo) {
    bool ok = false;
    const T t = TabelaStrToEnum(ok, s, tabela);
    // Both placeholders are filled by one call, so a "%1" inside the refused text stays as it was
    // written.
    if (!ok)
        throw EVizeException(QStringLiteral("Valor string inválido para %1: %2").arg(QLatin1String(tipo), s));
    return t;
}

} // namespace

// clang-format off
#define QELT_PAR_TABELA(Tipo, ParaTexto, DeTexto, tabela)                                      \
    QString ParaTexto(Tipo t) { return TabelaEnumToStr(t, tabela); }                            \
    Tipo DeTexto(bool& ok, const QString& s) { return TabelaStrToEnum(ok, s, tabela); }

// Each line defines two functions, whose names must match the declarations in the header. The
// third line of expansion arguments gives, for instance, StrToFinNFe(ok, "4") as fnDevolucao, and
// FinNFeToStr(fnDevolucao) as "4". The table must belong to the same type, otherwise the line does
// not compile.
QELT_PAR_TABELA(TpcnIndicadorPagamento, IndPagToStr, StrToIndPag, kIndPag)
QELT_PAR_TABELA(TpcnFinalidadeNFe, FinNFeToStr, StrToFinNFe, kFinNFe)
QELT_PAR_TABELA(TpcnDestinoOperacao, IdDestToStr, StrToIdDest, kIdDest)
QELT_PAR_TABELA(TpcnConsumidorFinal, IndFinalToStr, StrToIndFinal, kIndFinal)
QELT_PAR_TABELA(TpcnPresencaComprador, IndPresToStr, StrToIndPres, kIndPres)
QELT_PAR_TABELA(TindIntermed, IndIntermedToStr, StrToIndIntermed, kIndIntermed)
QELT_PAR_TABELA(TpcnECFModRef, ModECFRefToStr, StrToModECFRef, kModECFRef)
QELT_PAR_TABELA(TpcnCRT, CRTToStr, StrToCRT, kCRT)
QELT_PAR_TABELA(TpcnIndicadorProcesso, IndProcToStr, StrToIndProc, kIndProc)
QELT_PAR_TABELA(TtpAto, TpAtoToStr, StrToTpAto, kTpAto)
QELT_PAR_TABELA(TpcnIndicadorTotal, IndTotToStr, StrToIndTot, kIndTot)
QELT_PAR_TABELA(TpcnIndEscala, IndEscalaToStr, StrToIndEscala, kIndEscala)
QELT_PAR_TABELA(TpcnTipoViaTransp, TpViaTranspToStr, StrToTpViaTransp, kTpViaTransp)
QELT_PAR_TABELA(TpcnTipoIntermedio, TpIntermedioToStr, StrToTpIntermedio, kTpIntermedio)
QELT_PAR_TABELA(TpcnTipoOperacao, TpOpVeicToStr, StrToTpOpVeic, kTpOpVeic)
QELT_PAR_TABELA(TpcnCondicaoVeiculo, CondVeicToStr, StrToCondVeic, kCondVeic)
QELT_PAR_TABELA(TpcnTipoArma, TpArmaToStr, StrToTpArma, kTpArma)
QELT_PAR_TABELA(TindImport, IndImportToStr, StrToIndImport, kIndImport)
QELT_PAR_TABELA(TpcnDeterminacaoBaseIcms, ModBCToStr, StrToModBC, kModBC)
QELT_PAR_TABELA(TpcnDeterminacaoBaseIcmsST, ModBCSTToStr, StrToModBCST, kModBCST)
QELT_PAR_TABELA(TpcnMotivoDesoneracaoICMS, MotDesICMSToStr, StrToMotDesICMS, kMotDesICMS)
QELT_PAR_TABELA(TmotRedAdRem, MotRedAdRemToStr, StrToMotRedAdRem, kMotRedAdRem)
QELT_PAR_TABELA(TpcnCstIpi, CSTIPIToStr, StrToCSTIPI, kCSTIPI)
QELT_PAR_TABELA(TIndSomaPISST, IndSomaPISSTToStr, StrToIndSomaPISST, kIndSomaPISST)
QELT_PAR_TABELA(TIndSomaCOFINSST, IndSomaCOFINSSTToStr, StrToIndSomaCOFINSST, kIndSomaCOFINSST)
QELT_PAR_TABELA(TpcnISSQNcSitTrib, CSitTribISSQNToStr, StrToCSitTribISSQN, kCSitTribISSQN)
QELT_PAR_TABELA(TpcnindISS, IndISSToStr, StrToIndISS, kIndISS)
QELT_PAR_TABELA(TpcnModalidadeFrete, ModFreteToStr, StrToModFrete, kModFrete)
QELT_PAR_TABELA(TpcnFormaPagamento, TPagToStr, StrToTPag, kTPag)
QELT_PAR_TABELA(TpcnBandeiraCartao, TBandToStr, StrToTBand, kTBand)
QELT_PAR_TABELA(TpcnTipoAutor, TipoAutorToStr, StrToTipoAutor, kTipoAutor)
QELT_PAR_TABELA(TAutorizacao, AutorizacaoToStr, StrToAutorizacao, kAutorizacao)
QELT_PAR_TABELA(TtpMotivo, TpMotivoNFeToStr, StrToTpMotivoNFe, kTpMotivo)
QELT_PAR_TABELA(TpcnIndOperacao, IndOperacaoToStr, StrToIndOperacao, kIndOperacao)

#undef QELT_PAR_TABELA

// The newer fields: the text table of each is k followed by the type's name.
#define QELT_TEXTOS_TABELA(Tipo)                                                                \
    QString Tipo##ToStr(Tipo t) { return TabelaEnumToStr(t, k##Tipo); }                        \
    Tipo StrTo##Tipo(const QString& s) { return StrToEstrito(s, k##Tipo, #Tipo); }

QELT_TEXTOS_TABELA(TtpGuia)
QELT_TEXTOS_TABELA(TindMultaJuros)
QELT_TEXTOS_TABELA(TtpCompraGov)
QELT_TEXTOS_TABELA(TindPerecimento)

#undef QELT_TEXTOS_TABELA
// clang-format on

} // namespace qelt::fiscal::nfe

/*
 * Defines the vocabulary of the note model: small unscoped enumerations for the layout's coded
 * fields and for the engine's own choices, then the functions that translate them. Incoming text
 * passes through a StrTo function into the model, and a ToStr function turns it back into a code
 * when written. Older readers report failure through ok, the newer ones by exception. An
 * enumerator's number is often not its code, so the two must be exchanged through these functions
 * and never by a cast. Each type is stored in one byte.
 */
#pragma once
#include "fiscal/core/tabelas/ConversaoDFe.h"

#include <QString>
#include <cstdint>

// Enumerations of the NF-e and NFC-e document, its events and the CSC administration
// message, with their conversions to and from the layout's code texts and the captions
// of the printed documents. The order of the values is binding.
namespace qelt::fiscal::nfe {

// clang-format off
enum TpcnIndicadorPagamento : std::uint8_t { ipVista, ipPrazo, ipOutras, ipNenhum };
// Unscoped enumerators land directly in the namespace, so each name must be unique across all the
// types here, not just within its own.
enum TpcnFinalidadeNFe : std::uint8_t { fnNormal, fnComplementar, fnAjuste, fnDevolucao, fnCredito, fnDebito };
// Has no value for "not given". A value-initialised field is doInterna, a real destination, so
// absence must be noticed while reading.
enum TpcnDestinoOperacao : std::uint8_t { doInterna, doInterestadual, doExterior };
enum TpcnConsumidorFinal : std::uint8_t { cfNao, cfConsumidorFinal };

// The number is not the code: pcOutros is 6 but is written "9".
enum TpcnPresencaComprador : std::uint8_t {
    pcNao, pcPresencial, pcInternet, pcTeleatendimento, pcEntregaDomicilio, pcPresencialForaEstabelecimento,
    pcOutros
};

// Zero is the absent state, so a value-initialised field is written as the empty text;
// iiOperacaoSemIntermediador is 1 and is written "0".
enum TindIntermed : std::uint8_t { iiSemOperacao, iiOperacaoSemIntermediador, iiOperacaoComIntermediador };
enum TpcnECFModRef : std::uint8_t { ECFModRefVazio, ECFModRef2B, ECFModRef2C, ECFModRef2D };
// A value-initialised field is crtSimplesNacional, whereas an empty text read by StrToCRT is
// crtRegimeNormal. Leaving the field untouched and reading an empty one therefore give different
// regimes.
enum TpcnCRT : std::uint8_t { crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal, crtMEI };

// ipOutros is 5 here and ipOutras is 2 in the payment indicator. A function taking one type
// rejects the other's enumerator, but a comparison through integers would not show the mix-up.
enum TpcnIndicadorProcesso : std::uint8_t {
    ipSEFAZ, ipJusticaFederal, ipJusticaEstadual, ipSecexRFB, ipCONFAZ, ipOutros
};

// The prefix ta also serves the weapon, author and authorisation types below, so it does not
// identify the type.
enum TtpAto : std::uint8_t {
    taNenhum, taTermoAcordo, taRegimeEspecial, taAutorizacaoEspecifica, taAjusteSNIEF, taConvenioICMS
};

// Numbers and codes are swapped: itSomaTotalNFe is 0 and is written "1", itNaoSomaTotalNFe is 1
// and is written "0". A cast in either direction would reverse whether the item counts in the
// total.
enum TpcnIndicadorTotal : std::uint8_t { itSomaTotalNFe, itNaoSomaTotalNFe };
// Zero is ieRelevante; a field that was not given must be set to ieNenhum, which is 2.
enum TpcnIndEscala : std::uint8_t { ieRelevante, ieNaoRelevante, ieNenhum };

enum TpcnTipoViaTransp : std::uint8_t {
    tvMaritima, tvFluvial, tvLacustre, tvAerea, tvPostal, tvFerroviaria, tvRodoviaria, tvConduto,
    tvMeiosProprios, tvEntradaSaidaFicta, tvCourier, tvEmMaos, tvPorReboque
};

enum TpcnTipoIntermedio : std::uint8_t { tiContaPropria, tiContaOrdem, tiEncomenda };
// toOutros is 3 and is written "0"; the others are written as their number plus one.
enum TpcnTipoOperacao : std::uint8_t { toVendaConcessionaria, toFaturamentoDireto, toVendaDireta, toOutros };
enum TpcnCondicaoVeiculo : std::uint8_t { cvAcabado, cvInacabado, cvSemiAcabado };
enum TpcnTipoArma : std::uint8_t { taUsoPermitido, taUsoRestrito };
// The prefix ii is shared with TindIntermed and TpcnindISS.
enum TindImport : std::uint8_t { iiNacional, iiImportado };

// dbiNenhum is simply the next number, 4, not 255 as in the ST enumeration below. Test for the
// enumerator by name; a value inserted before it would shift its number.
enum TpcnDeterminacaoBaseIcms : std::uint8_t {
    dbiMargemValorAgregado, dbiPauta, dbiPrecoTabelado, dbiValorOperacao, dbiNenhum
};

// The three enumerations below also hold 255: the field was not given (empty code text).
enum TpcnDeterminacaoBaseIcmsST : std::uint8_t {
    // These run from 0 to 6 and happen to equal their code digits. dbisNenhum stands apart, so
    // appending a value here does not move it.
    dbisPrecoTabelado, dbisListaNegativa, dbisListaPositiva, dbisListaNeutra, dbisMargemValorAgregado,
    dbisPauta, dbisValordaOperacao,
    dbisNenhum = 255
};

// mdiTaxi, value 0, is a real reason. A field without a reason needs mdiNenhum set explicitly,
// because value-initialising it would state one.
enum TpcnMotivoDesoneracaoICMS : std::uint8_t {
    mdiTaxi, mdiDeficienteFisico, mdiProdutorAgropecuario, mdiFrotistaLocadora, mdiDiplomaticoConsular,
    mdiAmazoniaLivreComercio, mdiSuframa, mdiVendaOrgaosPublicos, mdiOutros, mdiDeficienteCondutor,
    mdiDeficienteNaoCondutor, mdiOrgaoFomento, mdiOlimpiadaRio2016, mdiSolicitadoFisco,
    mdiNenhum = 255
};

enum TmotRedAdRem : std::uint8_t { motTranspColetivo, motOutros };

// Declaration order is not numeric: ipi50 is 2 and ipi55 is 13, and between them lie ipi99 and
// ipi01 to ipi05. A range test such as "from ipi50 to ipi55" would take those in, so compare with
// single enumerators.
enum TpcnCstIpi : std::uint8_t {
    ipi00, ipi49, ipi50, ipi99, ipi01, ipi02, ipi03, ipi04, ipi05, ipi51, ipi52, ipi53, ipi54, ipi55
};

// Zero means not given; ispPISSTNaoCompoe is 1 and is written "0". Testing the field as a boolean
// would take "does not enter the total" for true.
enum TIndSomaPISST : std::uint8_t { ispNenhum, ispPISSTNaoCompoe, ispPISSTCompoe };
enum TIndSomaCOFINSST : std::uint8_t { iscNenhum, iscCOFINSSTNaoCompoe, iscCOFINSSTCompoe };

// Zero is the empty situation, so a value-initialised field writes no letter.
enum TpcnISSQNcSitTrib : std::uint8_t {
    ISSQNcSitTribVazio, ISSQNcSitTribNORMAL, ISSQNcSitTribRETIDA, ISSQNcSitTribSUBSTITUTA, ISSQNcSitTribISENTA
};

// Zero is iiExigivel, a real situation with code "1", and no enumerator stands for an absent one.
enum TpcnindISS : std::uint8_t {
    iiExigivel, iiNaoIncidencia, iiIsencao, iiExportacao, iiImunidade, iiExigSuspDecisaoJudicial,
    iiExigSuspProcessoAdm
};

// mfSemFrete is 5 and is written "9". A value-initialised field says mfContaEmitente, not that
// there is no freight.
enum TpcnModalidadeFrete : std::uint8_t {
    mfContaEmitente, mfContaDestinatario, mfContaTerceiros, mfProprioRemetente, mfProprioDestinatario, mfSemFrete
};

// fpDinheiro is 0, so the value-initialised tPag of a new TpagCollectionItem already says cash.
// fpSemPagamento has to be set on purpose.
enum TpcnFormaPagamento : std::uint8_t {
    fpDinheiro, fpCheque, fpCartaoCredito, fpCartaoDebito, fpCreditoLoja, fpValeAlimentacao, fpValeRefeicao,
    fpValePresente, fpValeCombustivel, fpDuplicataMercantil, fpBoletoBancario, fpDepositoBancario,
    fpPagamentoInstantaneo, fpTransfBancario, fpProgramaFidelidade, fpSemPagamento, fpRegimeEspecial, fpOutro,
    // Placed after fpOutro, these leave the numbers of the earlier values unchanged although their
    // codes "20" to "22" are lower than "90".
    fpPagamentoInstantaneoEstatico, fpCreditoEmLojaPorDevolucao, fpFalhaHardware
};

// Zero names a real brand, which is why TpagCollectionItem starts its tBand at bcNenhum instead of
// value-initialising it.
enum TpcnBandeiraCartao : std::uint8_t {
    bcVisa, bcMasterCard, bcAmericanExpress, bcSorocred, bcDinersClub, bcElo, bcHipercard, bcAura, bcCabal,
    bcAlelo, bcBanesCard, bcCalCard, bcCredz, bcDiscover, bcGoodCard, bcGreenCard, bcHiper, bcJcB, bcMais,
    bcMaxVan, bcPolicard, bcRedeCompras, bcSodexo, bcValeCard, bcVerocheque, bcVR, bcTicket, bcOutros,
    bcNenhum = 255
};

// The codes skip "4": taEmpresa is 2 and is written "3", taFisco is 3 and is written "5".
enum TpcnTipoAutor : std::uint8_t { taEmpresaEmitente, taEmpresaDestinataria, taEmpresa, taFisco, taRFB, taOutros };
// taNaoPermite is 0, so a value-initialised field states a refusal; taNaoInformar, 2, is the one
// written as the empty text.
enum TAutorizacao : std::uint8_t { taNaoPermite, taPermite, taNaoInformar };
enum TtpMotivo : std::uint8_t { tmNaoEncontrado, tmRecusa, tmInexistente, tmOutro };
enum TpcnIndOperacao : std::uint8_t { ioConsultaCSC, ioNovoCSC, ioRevogaCSC };

enum TtpGuia : std::uint8_t { tpgNenhum, tpgGTA, tpgTTA, tpgDTA, tpgATV, tpgPTV, tpgGTV, tpgGuiaFlorestal };
// With absence at 0, each number is one above its code: timjMulta is 1 and is written "0".
enum TindMultaJuros : std::uint8_t { timjNenhum, timjMulta, timjJuros };
// Has no absent value: zero is tcgUniao, written "1", so optional use needs its own mark outside
// this type.
enum TtpCompraGov : std::uint8_t { tcgUniao, tcgEstados, tcgDistritoFederal, tcgMunicipios };
enum TindPerecimento : std::uint8_t { tipNenhum, tipPercimento };

// Without code conversions: the ISSQN withholding flag and options of the printed NF-e.
enum TpcnindISSRet : std::uint8_t { iirSim, iirNao };
// ptValorProdutos is 0 and is what a value-initialised option selects.
enum TpcnPercentualTributos : std::uint8_t { ptValorProdutos, ptValorNF, ptPersonalizado };
enum TpcnImprimeDescAcrescItem : std::uint8_t { idaiSempre, idaiNunca, idaiComValor };
enum TImprimirUnidQtdeValor : std::uint8_t { iuComercial, iuTributavel, iuComercialETributavel };
enum TpcnInformacoesDePagamento : std::uint8_t { eipNunca, eipAdicionais, eipQuadro };

// Engine tables: document model, layout and QR-code versions, service layouts, schemas,
// component status and the forcing of rejection-avoiding tags.
enum TpcnModeloDF : std::uint8_t { moNFe, moNFCe };
// Declared from the oldest to the newest, so relational comparisons between versions follow their
// order; a new version belongs at the end.
enum TpcnVersaoDF : std::uint8_t { ve200, ve300, ve310, ve400 };
enum TpcnVersaoQrCode : std::uint8_t { veqr000, veqr100, veqr200, veqr300 };

// Spelling differs inside the list: some names have Nfe and others NFe, and C++ treats them as
// different identifiers.
enum TLayOut : std::uint8_t {
    LayNfeRecepcao, LayNfeRetRecepcao, LayNfeCancelamento, LayNfeInutilizacao, LayNfeConsulta,
    LayNfeStatusServico, LayNfeCadastro, LayNFeCCe, LayNFeEvento, LayNFeEventoAN, LayNFeConsNFeDest,
    LayNFeDownloadNFe, LayNfeAutorizacao, LayNfeRetAutorizacao, LayAdministrarCSCNFCe, LayDistDFeInt,
    LayNFCeEPEC, LayNFeURLQRCode, LayURLConsultaNFe, LayURLConsultaNFCe
};

// schErro stands first, so a value-initialised schema is the error value and not a usable schema.
enum TSchemaNFe : std::uint8_t {
    schErro, schNfe, schcancNFe, schInutNFe, schEnvCCe, schEnvEventoCancNFe, schEnvConfRecebto, schEnvEPEC,
    schconsReciNFe, schconsSitNFe, schconsStatServ, schconsCad, schenvEvento, schconsNFeDest, schdownloadNFe,
    schretEnviNFe, schadmCscNFCe, schdistDFeInt, scheventoEPEC, schCancSubst, schPedProrrog1, schPedProrrog2,
    schCanPedProrrog1, schCanPedProrrog2, schManifDestConfirmacao, schManifDestCiencia,
    schManifDestDesconhecimento, schManifDestOperNaoRealizada, schCompEntrega, schCancCompEntrega,
    schAtorInteressadoNFe, schInsucessoEntregaNFe, schCancInsucessoEntregaNFe, schConcFinanceira,
    schCancConcFinanceira
};

// stIdle is 0, the state of a value-initialised status.
enum TStatusVIZeNFe : std::uint8_t {
    stIdle, stNFeStatusServico, stNFeRecepcao, stNFeRetRecepcao, stNFeConsulta, stNFeCancelamento,
    stNFeInutilizacao, stNFeRecibo, stNFeCadastro, stNFeEmail, stNFeCCe, stNFeEvento, stConsNFeDest,
    stDownloadNFe, stAdmCSCNFCe, stDistDFeInt, stEnvioWebService
};

enum TForcarGeracaoTag : std::uint8_t { fgtNunca, fgtSomenteProducao, fgtSomenteHomologacao, fgtSempre };
// clang-format on

// Code conversions: XToStr gives the layout's code text; StrToX reads one, setting ok
// false (and giving the table's first value) for a text outside the table.
QString IndPagToStr(TpcnIndicadorPagamento t);
// An unknown text returns ipVista with ok false. The result alone cannot be told from a genuine
// "0", so ok must be tested.
TpcnIndicadorPagamento StrToIndPag(bool& ok, const QString& s);
QString FinNFeToStr(TpcnFinalidadeNFe t);
TpcnFinalidadeNFe StrToFinNFe(bool& ok, const QString& s);
QString IdDestToStr(TpcnDestinoOperacao t);
TpcnDestinoOperacao StrToIdDest(bool& ok, const QString& s);
QString IndFinalToStr(TpcnConsumidorFinal t);
TpcnConsumidorFinal StrToIndFinal(bool& ok, const QString& s);
QString IndPresToStr(TpcnPresencaComprador t);
TpcnPresencaComprador StrToIndPres(bool& ok, const QString& s);
QString IndIntermedToStr(TindIntermed t);
TindIntermed StrToIndIntermed(bool& ok, const QString& s);
QString ModECFRefToStr(TpcnECFModRef t);
TpcnECFModRef StrToModECFRef(bool& ok, const QString& s);
QString CRTToStr(TpcnCRT t);
// Reading and writing back is not always the identity: the empty text becomes crtRegimeNormal and
// goes out as "3".
TpcnCRT StrToCRT(bool& ok, const QString& s);
QString IndProcToStr(TpcnIndicadorProcesso t);
TpcnIndicadorProcesso StrToIndProc(bool& ok, const QString& s);
QString TpAtoToStr(TtpAto t);
TtpAto StrToTpAto(bool& ok, const QString& s);

QString IndTotToStr(TpcnIndicadorTotal t);
// The fallback is itNaoSomaTotalNFe, the first row of the table, although the zero enumerator is
// itSomaTotalNFe. Ignoring ok would silently take the item out of the total.
TpcnIndicadorTotal StrToIndTot(bool& ok, const QString& s);
QString IndEscalaToStr(TpcnIndEscala t);
TpcnIndEscala StrToIndEscala(bool& ok, const QString& s);
QString TpViaTranspToStr(TpcnTipoViaTransp t);
TpcnTipoViaTransp StrToTpViaTransp(bool& ok, const QString& s);
QString TpIntermedioToStr(TpcnTipoIntermedio t);
TpcnTipoIntermedio StrToTpIntermedio(bool& ok, const QString& s);
QString TpOpVeicToStr(TpcnTipoOperacao t);
TpcnTipoOperacao StrToTpOpVeic(bool& ok, const QString& s);
QString CondVeicToStr(TpcnCondicaoVeiculo t);
TpcnCondicaoVeiculo StrToCondVeic(bool& ok, const QString& s);
QString TpArmaToStr(TpcnTipoArma t);
TpcnTipoArma StrToTpArma(bool& ok, const QString& s);
QString IndImportToStr(TindImport t);
TindImport StrToIndImport(bool& ok, const QString& s);

QString ModBCToStr(TpcnDeterminacaoBaseIcms t);
TpcnDeterminacaoBaseIcms StrToModBC(bool& ok, const QString& s);
QString ModBCSTToStr(TpcnDeterminacaoBaseIcmsST t);
TpcnDeterminacaoBaseIcmsST StrToModBCST(bool& ok, const QString& s);
QString MotDesICMSToStr(TpcnMotivoDesoneracaoICMS t);
// An empty text is valid here and gives mdiNenhum with ok true; only a text outside the table
// gives ok false.
TpcnMotivoDesoneracaoICMS StrToMotDesICMS(bool& ok, const QString& s);
QString MotRedAdRemToStr(TmotRedAdRem t);
TmotRedAdRem StrToMotRedAdRem(bool& ok, const QString& s);
QString CSTIPIToStr(TpcnCstIpi t);
TpcnCstIpi StrToCSTIPI(bool& ok, const QString& s);
QString IndSomaPISSTToStr(TIndSomaPISST t);
TIndSomaPISST StrToIndSomaPISST(bool& ok, const QString& s);
QString IndSomaCOFINSSTToStr(TIndSomaCOFINSST t);
TIndSomaCOFINSST StrToIndSomaCOFINSST(bool& ok, const QString& s);
QString CSitTribISSQNToStr(TpcnISSQNcSitTrib t);
TpcnISSQNcSitTrib StrToCSitTribISSQN(bool& ok, const QString& s);
QString IndISSToStr(TpcnindISS t);
TpcnindISS StrToIndISS(bool& ok, const QString& s);

QString ModFreteToStr(TpcnModalidadeFrete t);
TpcnModalidadeFrete StrToModFrete(bool& ok, const QString& s);
QString TPagToStr(TpcnFormaPagamento t);
TpcnFormaPagamento StrToTPag(bool& ok, const QString& s);
QString TBandToStr(TpcnBandeiraCartao t);
// Same rule as for the exemption reason: empty text is bcNenhum with ok true.
TpcnBandeiraCartao StrToTBand(bool& ok, const QString& s);

QString TipoAutorToStr(TpcnTipoAutor t);
TpcnTipoAutor StrToTipoAutor(bool& ok, const QString& s);
QString AutorizacaoToStr(TAutorizacao t);
TAutorizacao StrToAutorizacao(bool& ok, const QString& s);
QString TpMotivoNFeToStr(TtpMotivo t);
TtpMotivo StrToTpMotivoNFe(bool& ok, const QString& s);
QString IndOperacaoToStr(TpcnIndOperacao t);
TpcnIndOperacao StrToIndOperacao(bool& ok, const QString& s);

// The newer fields: the text-to-value routines compare exactly and raise EVizeException
// for a text that is not in the list.
QString TtpGuiaToStr(TtpGuia t);
// There is no ok to test: the function either returns a listed value or throws, so the caller
// needs a handler instead of a check.
TtpGuia StrToTtpGuia(const QString& s);
QString TindMultaJurosToStr(TindMultaJuros t);
TindMultaJuros StrToTindMultaJuros(const QString& s);
QString TtpCompraGovToStr(TtpCompraGov t);
// Refuses the empty text too, because its table has no row for absence.
TtpCompraGov StrToTtpCompraGov(const QString& s);
QString TindPerecimentoToStr(TindPerecimento t);
TindPerecimento StrToTindPerecimento(const QString& s);

// Captions of the printed documents (DANFE, DANFCe); never written to the XML.
QString IndProcToDesc(TpcnIndicadorProcesso t);
QString TPagToDesc(TpcnFormaPagamento t, const QString& xPag = QString());
QString TBandToDesc(TpcnBandeiraCartao t);
// Takes the number itself, since no enumeration in this header covers the field; the same goes for
// the vehicle species and type below.
QString TpRestToDesc(int tpRest);
QString EspVeicToDesc(int espVeic);
QString TpVeicToDesc(int tpVeic);
QString CCorDENATRANToDesc(const QString& cCorDENATRAN);
QString TpCombToDesc(const QString& tpComb);
QString VINToDesc(const QString& VIN);
QString CondVeicToDesc(TpcnCondicaoVeiculo t);
QString TpOpVeicToDesc(TpcnTipoOperacao t);
QString TpArmaToDesc(TpcnTipoArma t);
QString ModFreteToDesc(TpcnModalidadeFrete t, TpcnVersaoDF versao);

// Service layouts: the key of the service-address table and the schema of each request.
QString LayOutToServico(TLayOut t);
TLayOut ServicoToLayOut(bool& ok, const QString& s);
TSchemaNFe LayOutToSchema(TLayOut t);
// Schema file stem ("consSitNFe"); the event stem ("e110111") or empty for other schemas.
QString SchemaNFeToStr(TSchemaNFe t);
QString SchemaEventoToStr(TSchemaNFe t);

// NF-e event codes; teNaoMapeado with ok false for a code outside the table.
TpcnTpEvento StrToTpEventoNFe(bool& ok, const QString& s);
// Hands StrToTpEventoNFe to the shared event-code registry under "NFe". Also done when
// the program starts; calling it again changes nothing.
void RegistrarStrToTpEventoNFe();

QString ModeloDFToStr(TpcnModeloDF t);
TpcnModeloDF StrToModeloDF(bool& ok, const QString& s);
QString ModeloDFToPrefixo(TpcnModeloDF t);
QString VersaoDFToStr(TpcnVersaoDF t);
TpcnVersaoDF DblToVersaoDF(bool& ok, double d);
double VersaoDFToDbl(TpcnVersaoDF t);
QString VersaoQrCodeToStr(TpcnVersaoQrCode t);
double VersaoQrCodeToDbl(TpcnVersaoQrCode t);

} // namespace qelt::fiscal::nfe

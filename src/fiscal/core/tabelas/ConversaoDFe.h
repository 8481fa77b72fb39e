/*
 * Gives the fiscal code its typed choices and declares the functions that turn them into layout
 * text and back. Inside the program a choice travels as a one-byte enumerator; an XToStr function
 * makes its code text for a document, and the matching StrToX reads that text again, with ok
 * telling a real match from a default. The enumerations are unscoped, so their enumerators share
 * the namespace, must differ across types and convert to integers without a cast. Separate lookups
 * serve state codes, ICMS group identifiers and printed captions.
 */
#pragma once
#include <QString>
#include <cstdint>

// Enumerations shared by every electronic fiscal document (NF-e, NFC-e, CT-e, MDF-e,
// CF-e) and their conversions to and from the code texts of the published layouts.
// The order of the values is binding: code tables and stored ordinals depend on it.
namespace qelt::fiscal {

// clang-format off
enum TpcnTipoCampo : std::uint8_t {
    // The digit in a tcDe name can't be worked out from the ordinal: tcDe2 to tcDe8 run from 5 to
    // 11, but tcDe10 is 12 and tcDe1, placed near the end, is 22. Map these values one by one
    // instead of by arithmetic.
    tcStr, tcInt, tcDat, tcDatHor, tcEsp, tcDe2, tcDe3, tcDe4, tcDe5, tcDe6, tcDe7, tcDe8, tcDe10, tcHor,
    tcDatCFe, tcHorCFe, tcDatVcto, tcDatHorCFe, tcBoolStr, tcStrOrig, tcNumStr, tcInt64, tcDe1, tcDatBol
};

enum TpcnTagAssinatura : std::uint8_t { taSempre, taNunca, taSomenteSeAssinada, taSomenteParaNaoAssinada };

enum TpcnTipoImpressao : std::uint8_t {
    tiSemGeracao, tiRetrato, tiPaisagem, tiSimplificado, tiNFCe, tiMsgEletronica
};

// Take the number of an emission type from its code text, as TGeralConf::FormaEmissaoCodigo does
// with TpEmisToStr, and not from the ordinal, which only gives the position in this list.
enum TpcnTipoEmissao : std::uint8_t {
    teNormal, teContingencia, teSCAN, teDPEC, teFSDA, teSVCAN, teSVCRS, teSVCSP, teOffLine
};

// Zero is taProducao, so a value-initialised variable means production. The ta prefix is shared
// with TpcnTagAssinatura, where zero is taSempre.
enum TpcnTipoAmbiente : std::uint8_t { taProducao, taHomologacao };

enum TpcnProcessoEmissao : std::uint8_t {
    peAplicativoContribuinte, peAvulsaFisco, peAvulsaContribuinte, peContribuinteAplicativoFisco
};

// The "no origin" value is last here, oeVazio at 10, while zero is the real origin oeNacional. A
// field that may be left out must be set to oeVazio explicitly.
enum TpcnOrigemMercadoria : std::uint8_t {
    oeNacional, oeEstrangeiraImportacaoDireta, oeEstrangeiraAdquiridaBrasil,
    oeNacionalConteudoImportacaoSuperior40, oeNacionalProcessosBasicos,
    oeNacionalConteudoImportacaoInferiorIgual40, oeEstrangeiraImportacaoDiretaSemSimilar,
    oeEstrangeiraAdquiridaBrasilSemSimilar, oeNacionalConteudoImportacaoSuperior70, oeReservadoParaUsoFuturo,
    oeVazio
};

// The number in a name is not its ordinal: cst20 is 2, cst02 is 21 and cst21 is 29, because values
// were placed after cst90 without regard to number. The empty choice, cstVazio, sits in the middle
// at 17, and zero is the real code cst00.
enum TpcnCSTIcms : std::uint8_t {
    cst00, cst10, cst20, cst30, cst40, cst41, cst45, cst50, cst51, cst60, cst70, cst80, cst81, cst90,
    cstPart10, cstPart90, cstRep41, cstVazio, cstICMSOutraUF, cstICMSSN, cstRep60, cst02, cst15, cst53, cst61,
    cst01, cst12, cst13, cst14, cst21, cst72, cst73, cst74
};

// Unlike TpcnCSTIcms, the empty choice comes first, so a value-initialised variable means "none"
// here but cst00 there.
enum TpcnCSOSNIcms : std::uint8_t {
    csosnVazio, csosn101, csosn102, csosn103, csosn201, csosn202, csosn203, csosn300, csosn400, csosn500,
    csosn900
};

enum TpcnCstPis : std::uint8_t {
    pis01, pis02, pis03, pis04, pis05, pis06, pis07, pis08, pis09, pis49, pis50, pis51, pis52, pis53, pis54,
    pis55, pis56, pis60, pis61, pis62, pis63, pis64, pis65, pis66, pis67, pis70, pis71, pis72, pis73, pis74,
    pis75, pis98, pis99
};

// Lists the same numbers in the same order as TpcnCstPis, yet the two are distinct types:
// assigning one to the other needs a cast, while a comparison between them goes by ordinal.
enum TpcnCstCofins : std::uint8_t {
    cof01, cof02, cof03, cof04, cof05, cof06, cof07, cof08, cof09, cof49, cof50, cof51, cof52, cof53, cof54,
    cof55, cof56, cof60, cof61, cof62, cof63, cof64, cof65, cof66, cof67, cof70, cof71, cof72, cof73, cof74,
    cof75, cof98, cof99
};

enum TpcteTipoRodado : std::uint8_t {
    trNaoAplicavel, trTruck, trToco, trCavaloMecanico, trVAN, trUtilitario, trOutros
};

enum TpcteTipoCarroceria : std::uint8_t {
    tcNaoAplicavel, tcAberta, tcFechada, tcGraneleira, tcPortaContainer, tcSider
};

enum TPosRecibo : std::uint8_t { prCabecalho, prRodape, prEsquerda };
enum TPosReciboLayout : std::uint8_t { prlPadrao, prlBarra };

// Zero is teNaoMapeado, so a value-initialised event doesn't pass for a real one. Near-identical
// names are separate values, such as teComprEntrega, teComprEntregaNFe and teComprEntregaCTe. The
// te prefix is also used by TpcnTipoEmissao: teDPEC is an emission type, teEPEC an event. A new
// event belongs after the last one, so that the ordinals before it stay put.
enum TpcnTpEvento : std::uint8_t {
    teNaoMapeado, teCCe, teCancelamento, teManifDestConfirmacao, teManifDestCiencia,
    teManifDestDesconhecimento, teManifDestOperNaoRealizada, teEncerramento, teEPEC, teInclusaoCondutor,
    teMultiModal, teRegistroPassagem, teRegistroPassagemBRId, teEPECNFe, teRegistroCTe,
    teRegistroPassagemNFeCancelado, teRegistroPassagemNFeRFID, teCTeCancelado, teMDFeCancelado,
    teVistoriaSuframa, tePedProrrog1, tePedProrrog2, teCanPedProrrog1, teCanPedProrrog2, teEventoFiscoPP1,
    teEventoFiscoPP2, teEventoFiscoCPP1, teEventoFiscoCPP2, teRegistroPassagemNFe, teConfInternalizacao,
    teCTeAutorizado, teMDFeAutorizado, tePrestDesacordo, teGTV, teMDFeAutorizado2, teNaoEmbarque,
    teMDFeCancelado2, teMDFeAutorizadoComCTe, teRegPasNfeProMDFe, teRegPasNfeProMDFeCte,
    teRegPasAutMDFeComCte, teCancelamentoMDFeAutComCTe, teAverbacaoExportacao, teAutCteComplementar,
    teCancCteComplementar, teCTeSubstituicao, teCTeAnulacao, teLiberacaoEPEC, teLiberacaoPrazoCanc,
    teAutorizadoRedespacho, teautorizadoRedespIntermed, teAutorizadoSubcontratacao,
    teautorizadoServMultimodal, teCancSubst, teAlteracaoPoltrona, teComprEntrega, teCancComprEntrega,
    teInclusaoDFe, teAutorizadoSubstituicao, teAutorizadoAjuste, teLiberacaoPrazoCancelado,
    tePagamentoOperacao, teExcessoBagagem, teEncerramentoFisco, teComprEntregaNFe, teCancComprEntregaNFe,
    teAtorInteressadoNFe, teComprEntregaCTe, teCancComprEntregaCTe, teConfirmaServMDFe,
    teAlteracaoPagtoServMDFe, teCancPrestDesacordo, teInsucessoEntregaCTe, teCancInsucessoEntregaCTe,
    teInsucessoEntregaNFe, teCancInsucessoEntregaNFe, teConcFinanceira, teCancConcFinanceira,
    teRegistroPassagemMDFe
};

enum TpcnTamanhoPapel : std::uint8_t { tpA4, tpA4_2vias, tpA5 };
enum TpcnRegTrib : std::uint8_t { RTSimplesNacional, RTRegimeNormal };

enum TpcnRegTribISSQN : std::uint8_t {
    RTISSMicroempresaMunicipal, RTISSEstimativa, RTISSSociedadeProfissionais, RTISSCooperativa, RTISSMEI,
    RTISSMEEPP, RTISSNenhum
};

// Zero means yes: irSim converts to false and irNao to true, so compare with the enumerator and
// never test the value as a bool. TpcnindIncentivo and TIndicador have the same order.
enum TpcnindRatISSQN : std::uint8_t { irSim, irNao };
enum TpcnindRegra : std::uint8_t { irArredondamento, irTruncamento };

enum TpcnCodigoMP : std::uint8_t {
    mpDinheiro, mpCheque, mpCartaodeCredito, mpCartaodeDebito, mpCreditoLoja, mpValeAlimentacao,
    mpValeRefeicao, mpValePresente, mpValeCombustivel, mpBoletoBancario, mpDepositoBancario,
    mpPagamentoInstantaneo, mpTransfBancario, mpProgramaFidelidade, mpSemPagamento, mpOutros
};

enum TpcnUnidTransp : std::uint8_t {
    utRodoTracao, utRodoReboque, utNavio, utBalsa, utAeronave, utVagao, utOutros
};

enum TpcnUnidCarga : std::uint8_t { ucContainer, ucULD, ucPallet, ucOutros };
enum TpcnindIEDest : std::uint8_t { inContribuinte, inIsento, inNaoContribuinte };
enum TpcnindIncentivo : std::uint8_t { iiSim, iiNao };

enum TpcteModal : std::uint8_t {
    mdRodoviario, mdAereo, mdAquaviario, mdFerroviario, mdDutoviario, mdMultimodal
};

enum TpcteProp : std::uint8_t { tpTACAgregado, tpTACIndependente, tpOutros };
enum TUnidMed : std::uint8_t { uM3, uKG, uTON, uUNIDADE, uLITROS, uMMBTU };
// Zero is snAutorizado, so a variable that is merely value-initialised already reads as
// authorised; set it from the actual result.
enum TSituacaoDFe : std::uint8_t { snAutorizado, snDenegado, snCancelado, snEncerrado };
enum TTipoNavegacao : std::uint8_t { tnInterior, tnCabotagem };
enum TtpIntegra : std::uint8_t { tiNaoInformado, tiPagIntegrado, tiPagNaoIntegrado };
enum TIndicador : std::uint8_t { tiSim, tiNao };
// Adds a "none" at zero to the yes and no of TIndicador, which shifts the ordinals: yes is 0 there
// and 1 here. A cast between the two would turn tiSim into tieNenhum.
enum TIndicadorEx : std::uint8_t { tieNenhum, tieSim, tieNao };
enum TpcnTipoNFe : std::uint8_t { tnEntrada, tnSaida };

// A document family is not one unbroken range: the CT-e entries run from 4 to 7, but
// schprocCTeSimp is 15, after the BP-e and GTV-e ones. Test for the single values, not for bounds.
enum TSchemaDFe : std::uint8_t {
    schresNFe, schresEvento, schprocNFe, schprocEventoNFe, schresCTe, schprocCTe, schprocCTeOS,
    schprocEventoCTe, schresMDFe, schprocMDFe, schprocEventoMDFe, schresBPe, schprocBPe, schprocEventoBPe,
    schprocGTVe, schprocCTeSimp
};
// clang-format on

// Code conversions: XToStr gives the layout's code text; StrToX reads one, setting ok
// false (and giving the table's default) for a text outside the table.
QString TpImpToStr(TpcnTipoImpressao t);
// ok is a non-const reference, so each caller needs a bool variable of its own. Look at it before
// using the result, since the default returned on failure is an ordinary enumerator, and before
// the next conversion that shares the variable, which may overwrite it.
TpcnTipoImpressao StrToTpImp(bool& ok, const QString& s);
QString TpEmisToStr(TpcnTipoEmissao t);
TpcnTipoEmissao StrToTpEmis(bool& ok, const QString& s);
QString TpAmbToStr(TpcnTipoAmbiente t);
TpcnTipoAmbiente StrToTpAmb(bool& ok, const QString& s);
QString ProcEmiToStr(TpcnProcessoEmissao t);
TpcnProcessoEmissao StrToProcEmi(bool& ok, const QString& s);
QString OrigToStr(TpcnOrigemMercadoria t);
TpcnOrigemMercadoria StrToOrig(bool& ok, const QString& s);
QString CSTICMSToStr(TpcnCSTIcms t);
TpcnCSTIcms StrToCSTICMS(bool& ok, const QString& s);
QString CSOSNIcmsToStr(TpcnCSOSNIcms t);
TpcnCSOSNIcms StrToCSOSNIcms(bool& ok, const QString& s);
QString CSTPISToStr(TpcnCstPis t);
TpcnCstPis StrToCSTPIS(bool& ok, const QString& s);
QString CSTCOFINSToStr(TpcnCstCofins t);
TpcnCstCofins StrToCSTCOFINS(bool& ok, const QString& s);
QString TpRodToStr(TpcteTipoRodado t);
TpcteTipoRodado StrToTpRod(bool& ok, const QString& s);
QString TpCarToStr(TpcteTipoCarroceria t);
TpcteTipoCarroceria StrToTpCar(bool& ok, const QString& s);
QString RegTribToStr(TpcnRegTrib t);
TpcnRegTrib StrToRegTrib(bool& ok, const QString& s);
QString RegTribISSQNToStr(TpcnRegTribISSQN t);
TpcnRegTribISSQN StrToRegTribISSQN(bool& ok, const QString& s);
QString IndRatISSQNToStr(TpcnindRatISSQN t);
TpcnindRatISSQN StrToIndRatISSQN(bool& ok, const QString& s);
QString IndRegraToStr(TpcnindRegra t);
TpcnindRegra StrToIndRegra(bool& ok, const QString& s);
QString CodigoMPToStr(TpcnCodigoMP t);
TpcnCodigoMP StrToCodigoMP(bool& ok, const QString& s);
QString UnidTranspToStr(TpcnUnidTransp t);
TpcnUnidTransp StrToUnidTransp(bool& ok, const QString& s);
QString UnidCargaToStr(TpcnUnidCarga t);
TpcnUnidCarga StrToUnidCarga(bool& ok, const QString& s);
QString IndIEDestToStr(TpcnindIEDest t);
TpcnindIEDest StrToIndIEDest(bool& ok, const QString& s);
QString IndIncentivoToStr(TpcnindIncentivo t);
TpcnindIncentivo StrToIndIncentivo(bool& ok, const QString& s);
QString TpPropToStr(TpcteProp t);
TpcteProp StrToTpProp(bool& ok, const QString& s);
QString UnidMedToStr(TUnidMed t);
TUnidMed StrToUnidMed(bool& ok, const QString& s);
QString TpModalToStr(TpcteModal t);
TpcteModal StrToTpModal(bool& ok, const QString& s);
QString TpNavegacaoToStr(TTipoNavegacao t);
TTipoNavegacao StrToTpNavegacao(bool& ok, const QString& s);
QString TpIntegraToStr(TtpIntegra t);
TtpIntegra StrToTpIntegra(bool& ok, const QString& s);
QString TIndicadorToStr(TIndicador t);
TIndicador StrToTIndicador(bool& ok, const QString& s);
QString TIndicadorExToStr(TIndicadorEx t);
TIndicadorEx StrToTIndicadorEx(bool& ok, const QString& s);
QString TpNFToStr(TpcnTipoNFe t);
TpcnTipoNFe StrToTpNF(bool& ok, const QString& s);

// State abbreviations and their IBGE codes: -1 and the empty text outside the table.
std::int32_t UFToCodigoUF(const QString& uf);
// A -1 handed on from UFToCodigoUF gives the empty text here. Check that function's result against
// -1 and not against zero, because -1 counts as true.
QString CodigoUFToUF(int codigo);

// Item identifiers of the ICMS groups, used by the NF-e writer in group names and alerts.
QString CSOSNToGrupoICMSSN(TpcnCSOSNIcms t);
QString CSOSNToRegistroTXT(TpcnCSOSNIcms t);
QString CSTICMSToRegistroTXT(TpcnCSTIcms t);

// Captions for printed documents.
QString CSTICMSToDesc(TpcnCSTIcms t);
// The captions are for people to read. StrToCodigoMP expects the code text of CodigoMPToStr, so a
// caption can't be converted back through it.
QString CodigoMPToDesc(TpcnCodigoMP t);
QString UnidMedToDesc(TUnidMed t);
QString TpModalToDesc(TpcteModal t);

} // namespace qelt::fiscal

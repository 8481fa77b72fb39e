/*
 * Defines the enumerations shared by the SPED blocks, the base of the opening registers and the
 * converters that turn some of these values into file codes. The converters work on ordinals, so
 * the order of enumerators is part of the file format: inserting or moving one shifts the codes of
 * those after it unless the converter's table or bounds change too. The enumerations are unscoped,
 * which lets their values pass as plain int, but puts the enumerator names directly in the
 * namespace, where they must be unique.
 */
#pragma once
#include "sped/Sped.h"

// Every enumeration has int as its underlying type: a number read from a file or the
// database may then be held and range-checked without undefined behaviour.
namespace qelt::sped {

// Inherits the base constructors, so it is built from a message alike; a handler for
// EVizeSPEDException catches it too.
class EVizeSPEDFiscalException : public EVizeSPEDException {
public:
    using EVizeSPEDException::EVizeSPEDException;
};

// Layout versions 1.00 to 1.18; COD_VER writes ordinal + 1 in three digits.
enum TVizeVersaoLeiauteSPEDFiscal : int {
    vlVersao100,
    vlVersao101,
    vlVersao102,
    vlVersao103,
    vlVersao104,
    vlVersao105,
    vlVersao106,
    vlVersao107,
    vlVersao108,
    vlVersao109,
    vlVersao110,
    vlVersao111,
    vlVersao112,
    vlVersao113,
    vlVersao114,
    vlVersao115,
    vlVersao116,
    vlVersao117,
    // Ordinal 18, written "019". A later version appended here also needs the upper bound in
    // EfdCodVerToStr moved, or its code comes out empty.
    vlVersao118
};
// imComDados is 0, the value that TOpenBlocos starts with.
enum TVizeIndMov : int { imComDados, imSemDados };
enum TVizeCodFin : int { raOriginal, raSubstituto };
// pfNenhum stands last, so a zero-initialised variable means pfPerfilA, not "none".
enum TVizeIndPerfil : int { pfPerfilA, pfPerfilB, pfPerfilC, pfPerfilD, pfNenhum };
enum TVizeIndAtiv : int { atIndustrial, atOutros };
// Ordinals index the table of EfdTipoItemToStr; a new kind must go before tiOutras together with
// its code, because "99" sits in the last place.
enum TVizeTipoItem : int {
    tiMercadoriaRevenda,
    tiMateriaPrima,
    tiEmbalagem,
    tiProdutoProcesso,
    tiProdutoAcabado,
    tiSubproduto,
    tiProdutoIntermediario,
    tiMaterialConsumo,
    tiAtivoImobilizado,
    tiServicos,
    tiOutrosInsumos,
    tiOutras
};
enum TVizeIndOper : int { tpEntradaAquisicao, tpSaidaPrestacao };
enum TVizeIndEmit : int { edEmissaoPropria, edTerceiros };
// The ordinal itself is the two-digit code, from "00" for sdRegular to "08" for sdRegimeEspecNEsp.
enum TVizeCodSit : int {
    sdRegular,
    sdExtempRegular,
    sdCancelado,
    sdCanceladoExtemp,
    sdDoctoDenegado,
    sdDoctoNumInutilizada,
    sdFiscalCompl,
    sdExtempCompl,
    sdRegimeEspecNEsp
};
// gtNenhum takes ordinal 0 so that the groups count from 1; inserting a group renumbers the codes
// after it.
enum TVizeGrupoTensao : int {
    gtNenhum,
    gtA1,
    gtA2,
    gtA3,
    gtA3a,
    gtA4,
    gtAS,
    gtB107,
    gtB108,
    gtB209,
    gtB2Rural,
    gtB2Irrigacao,
    gtB3,
    gtB4a,
    gtB4b
};
// EfdTpLigacaoToInt returns these ordinals unchanged, so the numbers 0 to 3 are the output.
enum TVizeTpLigacao : int { tlNenhum, tlMonofasico, tlBifasico, tlTrifasico };
enum TVizeFinalidadeEmissaoDocumentoEletronico : int {
    fedcNaoDefinida,
    fedcNormal,
    fedcSubstituicao,
    fedcNormalComAjuste
};
// The ordinals 0, 1 and 2 are not the codes: EfdIndicadorDestinatarioToInt maps them to 1, 2 and
// 9.
enum TVizeIndicadorDestinatarioAcessante : int {
    iedaContribuinteICMS,
    iedaContribuinteIsentoInscricaoCadastroICMS,
    iedaNaoContribuinte
};
// The two letters after the prefix are the code, and the order must match the table in
// EfdMovimentoBensToStr.
enum TVizeMovimentoBens : int { mbcSI, mbcIM, mbcIA, mbcCI, mbcMC, mbcBA, mbcAT, mbcPE, mbcOT };
enum TVizeIndicadorDeducao : int {
    tidCompensacaoISS,
    tidBeneficioFiscal,
    tidDecisaoAdministrativa,
    tidOutros
};
// Shares its code pattern with TVizeIndicadorDeducao: the last member, ordinal 3, is written "9".
enum TVizeIndicadorProcesso : int { tipSefin, tipJusticaFederal, tipJusticaEstadual, tipOutros };
enum TVizeIndicadorObrigacao : int { tioISSProprio, tioISSSubstituto, tioISSUniprofissionais };
enum TVizeIndicadorFormaPagto : int { fpgPrePago, fpgPosPago };
// The ordinal must not be written directly: ffcSubstituicao is 2 here but its code is "3".
enum TVizeFinEmissaoFaturaEletronica : int { ffcNaoDefinida, ffcNormal, ffcSubstituicao, ffcAjuste };
enum TVizeTipoFaturamentoDocumentoEletronico : int {
    tfdeFaturamentoNormal,
    tfdeFaturamentoCentralizado,
    tfdeCofaturamento
};
enum TVizeIndTipoOperacaoST : int { toCombustiveisLubrificantes, toLeasingVeiculos, toRecusadeRecebimento };

// Block C, E, H and 1 codes.
enum TVizeIndPgto : int { tpVista, tpPrazo, tpOutros, tpSemPagamento, tpNenhum };
// tfNenhum is 6, not 0, so a variable left at zero reads as tfPorContaEmitente.
enum TVizeIndFrt : int {
    tfPorContaEmitente,
    tfPorContaDestinatario,
    tfPorContaTerceiros,
    tfProprioPorContaRemetente,
    tfProprioPorContaDestinatario,
    tfSemCobrancaFrete,
    tfNenhum
};
// Here too the "none" member comes last, with ordinal 5; it has to be set explicitly.
enum TVizeOrigemProcesso : int {
    opSefaz,
    opJusticaFederal,
    opJusticaEstadual,
    opSecexRFB,
    opOutros,
    opNenhum
};
enum TVizeDoctoArrecada : int { daEstadualArrecadacao, daGNRE };
enum TVizeTipoTransporte : int {
    ttRodoviario,
    ttFerroviario,
    ttRodoFerroviario,
    ttAquaviario,
    ttDutoviario,
    ttAereo,
    ttOutros
};
enum TVizeDoctoImporta : int { diImportacao, diSimplificadaImport };
enum TVizeTipoTitulo : int { tcDuplicata, tcCheque, tcPromissoria, tcRecibo, tcOutros };
enum TVizeIndMovFisica : int { mfSim, mfNao };
// A zero value means iaMensal; iaNenhum is 2.
enum TVizeApuracaoIPI : int { iaMensal, iaDecendial, iaNenhum };
enum TVizeTipoBaseMedicamento : int {
    bmCalcTabeladoSugerido,
    bmCalMargemAgregado,
    bmCalListNegativa,
    bmCalListaPositiva,
    bmCalListNeutra
};
// The prefix tp is also used by TVizeIndOper and TVizeIndPgto, so a new member must not repeat a
// name from those two.
enum TVizeTipoProduto : int { tpSimilar, tpGenerico, tpMarca };
enum TVizeTipoArmaFogo : int { tafPermitido, tafRestrito };
enum TVizeIndVeicOper : int {
    tovVendaPConcess,
    tovFaturaDireta,
    tovVendaDireta,
    tovVendaDConcess,
    tovVendaOutros
};
// The C176 refund reason: 0 to 6 and 9.
enum TVizeMotivoRessarcimento : int {
    // Values are given explicitly because of the gap between 6 and 9; 7 and 8 can be held but have
    // no enumerator, and EfdCodMotResToStr gives them empty text.
    mrNenhum = 0,
    mrMotivo1 = 1,
    mrMotivo2 = 2,
    mrMotivo3 = 3,
    mrMotivo4 = 4,
    mrMotivo5 = 5,
    mrMotivo6 = 6,
    mrOutros = 9
};
enum TVizeMovimentoST : int { mstSemOperacaoST, mstComOperacaoST };
enum TVizeMovimentoDIFAL : int { mDifalSemOperacaoICMS, mDifalComOperacaoICMS };
enum TVizeTipoAjuste : int { ajDebito, ajCredito };
enum TVizeOrigemDocto : int {
    odPorcessoJudicial,
    odProcessoAdminist,
    odPerDcomp,
    odDocumentoFiscal,
    odOutros
};
enum TVizeMotInv : int {
    miFinalPeriodo,
    miMudancaTributacao,
    miBaixaCadastral,
    miRegimePagamento,
    miDeterminacaoFiscos,
    miControleMercadoriaSujeitaST
};
enum TVizeIndProp : int { piInformante, piInformanteNoTerceiro, piTerceiroNoInformante };
enum TVizeTipoDocto : int {
    docDeclaracaoExportacao,
    docDeclaracaoSimplesExportacao,
    docDeclaracaoUnicaExportacao
};
enum TVizeExportacao : int { exDireta, exIndireta };
enum TVizeConhecEmbarque : int {
    ceAWB,
    ceMAWB,
    ceHAWB,
    ceCOMAT,
    ceRExpressas,
    ceEtiqREspressas,
    ceHrExpressas,
    ceAV7,
    ceBL,
    ceMBL,
    ceHBL,
    ceCTR,
    ceDSIC,
    ceComatBL,
    ceRWB,
    ceHRWB,
    ceTifDta,
    ceCP2,
    ceNaoIATA,
    ceMNaoIATA,
    ceHNaoIATA,
    ceCOutros
};
enum TVizeMedicao : int { medAnalogico, medDigital };
enum TVizeClasseConsumo : int {
    ccComercial,
    ccConsumoProprio,
    ccIluminacaoPublica,
    ccIndustrial,
    ccPoderPublico,
    ccResidencial,
    ccRural,
    ccServicoPublico
};
enum TVizeIndRec : int { trPropria, trTerceiro };
enum TVizeDispositivo : int { cdaFormSeguranca, cdaFSDA, cdaNFe, cdaFormContinuo, cdaBlocos, cdaJogosSoltos };

// Base of every opening register X001.
class TOpenBlocos {
public:
    // Virtual so that a derived register can be deleted through a TOpenBlocos pointer.
    virtual ~TOpenBlocos() = default;
    // Starts as "with data"; a block without records must have imSemDados set explicitly.
    TVizeIndMov IND_MOV = imComDados;
};

QString EfdCodVerToStr(TVizeVersaoLeiauteSPEDFiscal AValue);
QString EfdIndPerfilToStr(TVizeIndPerfil AValue);
QString EfdIndOperToStr(TVizeIndOper AValue);
QString EfdIndEmitToStr(TVizeIndEmit AValue);
QString EfdCodSitToStr(TVizeCodSit AValue);
// Empty for gtNenhum as well as for values out of range.
QString EfdGrupoTensaoToStr(TVizeGrupoTensao AValue);
QString EfdMovimentoBensToStr(TVizeMovimentoBens AValue);
// The C176 reimbursement reason, by ordinal (0 to 6 and 9).
QString EfdCodMotResToStr(int AValue);
QString EfdIndicadorDeducaoToStr(TVizeIndicadorDeducao AValue);
QString EfdIndicadorProcessoToStr(TVizeIndicadorProcesso AValue);
QString EfdIndicadorObrigacaoToStr(TVizeIndicadorObrigacao AValue);
// No range check: a number outside the enumeration comes back as it is.
int EfdTpLigacaoToInt(TVizeTpLigacao AValue);
// Empty for fedcNaoDefinida; throws EVizeSPEDFiscalException outside the enumeration.
QString EfdFinalidadeEmissaoToStr(TVizeFinalidadeEmissaoDocumentoEletronico AValue);
// Returns 1, 2 or 9 and throws for other values, as there is no "undefined" member to fall back
// on.
int EfdIndicadorDestinatarioToInt(TVizeIndicadorDestinatarioAcessante AValue);
QString EfdFormaPagtoToStr(TVizeIndicadorFormaPagto AValue);
// Empty for ffcNaoDefinida; a value outside the enumeration throws rather than leaving the field
// blank.
QString EfdFinEmissaoFaturaToStr(TVizeFinEmissaoFaturaEletronica AValue);
QString EfdTipoFaturamentoToStr(TVizeTipoFaturamentoDocumentoEletronico AValue);
QString EfdTipoOperacaoSTToStr(TVizeIndTipoOperacaoST AValue);
// The TIPO_ITEM code of register 0200.
QString EfdTipoItemToStr(TVizeTipoItem AValue);

} // namespace qelt::sped

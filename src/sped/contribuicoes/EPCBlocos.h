/*
 * Defines the values that registers hold for coded fields and declares the routines that turn most
 * of them into file codes. A register keeps the enumeration value, and the text is made only when
 * a routine is called with it, by position in a table or from the ordinal itself. Declaration
 * order is therefore part of the contract with EPCBlocos.cpp: a new value needs its code at the
 * same position, or a new upper bound where the ordinal is printed. The enumerations at the end
 * have no routine here.
 */
#pragma once
#include "sped/EFDBlocos.h"

#include <QString>

// The vocabulary every EFD Contribuições register shares: the coded enumerations and the
// routines that turn a value into the code written in the file. The enumerations have
// int as their underlying type, so a value out of range is held and refused, not undefined.
namespace qelt::sped::contribuicoes {

// The opening registers and their movement indicator are those of EFD ICMS/IPI.
using sped::imComDados;
using sped::imSemDados;
using sped::TOpenBlocos;
using sped::TVizeIndMov;

// The names do not follow the codes: vlVersao100 gives "001", vlVersao101 and vlVersao200 give
// "002", and vlVersao320 gives "006".
enum TVizeVersaoLeiauteSPEDContribuicoes : int {
    vlVersao100,
    vlVersao101,
    vlVersao200,
    vlVersao201,
    vlVersao202,
    vlVersao310,
    vlVersao320
};
// The ordinal is the code in two digits, from "00" for sdfRegular to "08" for sdfEspecial.
// EpcCodSitToStr takes sdfEspecial as its upper bound, so a value added after it comes out empty
// until that bound moves.
enum TVizeCodSit : int {
    sdfRegular,
    sdfExtRegular,
    sdfCancelado,
    sdfExtCancelado,
    sdfDenegado,
    sdfInutilizado,
    sdfComplementar,
    sdfExtComplementar,
    sdfEspecial
};
// The codes are "00", "02" and "99", so the ordinal must not be written directly: csfCancelado is
// 1 but stands for "02".
enum TVizeCodSitF : int { csffRegular, csfCancelado, csfOutros };
// bccVazio takes ordinal 0, which makes each later ordinal equal to its code: bccAqBensRevenda is
// 1 and gives "01", bccEstoqueAberturaBens is 18 and gives "18". Removing or moving bccVazio would
// shift them.
enum TVizeNatBcCred : int {
    bccVazio,
    bccAqBensRevenda,
    bccAqBensUtiComoInsumo,
    bccAqServUtiComoInsumo,
    bccEnergiaEletricaTermica,
    bccAluguelPredios,
    bccAluguelMaqEquipamentos,
    bccArmazenagemMercadoria,
    bccConArrendamentoMercantil,
    bccMaqCredDepreciacao,
    bccMaqCredAquisicao,
    bccAmortizacaoDepreciacaoImoveis,
    bccDevolucaoSujeita,
    bccOutrasOpeComDirCredito,
    bccAtTransporteSubcontratacao,
    bccAtImobCustoIncorrido,
    bccAtImobCustoOrcado,
    bccAtPresServ,
    bccEstoqueAberturaBens
};
// Written as one digit, the ordinal itself, "0" to "2". No value here means none, so a field that
// may stay blank needs that decision made by its writer.
enum TVizeIndTpOperacaoReceita : int {
    indRepCustosDespesasEncargos,
    indRepReceitaAuferida,
    indRepReceitaNaoAuferida
};
// The codes are "1", "3" and "9"; opNenhum gives an empty text.
enum TVizeOrigemProcesso : int { opJusticaFederal, opSecexRFB, opOutros, opNenhum };
// The ordinal is the code: "0" for indAjReducao and "1" for indAjAcressimo.
enum TVizeIndAJ : int { indAjReducao, indAjAcressimo };
// The codes run in groups: "01" to "04", "31" and "32", "51" to "54", "70" to "72", then "99".
// ccAcumAliqBasica, ordinal 6, gives "51". EpcCodContToStr throws for a value outside the list, so
// a value added here without its code stops the writing.
enum TVizeCodCont : int {
    ccNaoAcumAliqBasica,
    ccNaoAcumAliqDiferenciada,
    ccNaoAcumAliqUnidProduto,
    ccNaoAcumAliqBasicaAtivImobiliaria,
    ccApuradaPorST,
    ccApuradaPorSTManaus,
    ccAcumAliqBasica,
    ccAcumAliqDiferenciada,
    ccAcumAliqUnidProduto,
    ccAcumAliqBasicaAtivImobiliaria,
    ccApuradaAtivImobiliaria,
    ccApuradaSCPNaoCumulativa,
    ccApuradaSCPCumulativa,
    ccPISPasepSalarios
};
// Codes "01" to "06" are the ordinal plus one, but itcOutras jumps to "99".
enum TVizeIndTipCoop : int {
    itcProdAgropecuaria,
    itcConsumo,
    itcCredito,
    itcEletRural,
    itcTransCargas,
    itcMedicos,
    itcOutras
};
// The codes are "01", "02", "21", "41" and "42", in this order; a value outside the list raises.
enum TVizeTabCodAjBaseCalcContrib : int {
    tcaVendasCanceladas,
    tcaDevolucoesVendas,
    tcaICMSaRecolher,
    tcaOutrVlrsDecJudicial,
    tcaOutrVlrsSemDecJudicial
};
enum TVizeIndicadorApropAjuste : int { iaaRefPisCofins, iaaUnicaPISPasep, iaaRefUnicaCofins };
// opcVazio gives an empty text. A variable set to zero is opcMercadoInterno, code "0", and not the
// empty value.
enum TVizeIndOrigCred : int { opcMercadoInterno, opcImportacao, opcVazio };
// The codes are "01", "03", "04", "05", "06" and "99". No value means none; only an ordinal out of
// range gives an empty text.
enum TVizeIdentBemImob : int {
    iocEdificacoesBenfeitorias,
    iocInstalacoes,
    iocMaquinas,
    iocEquipamentos,
    iocVeiculos,
    iocOutros
};
// The first three give "1" to "3" and ubiOutros gives "9".
enum TVizeIndUtilBemImob : int {
    ubiProducaoBensDestinadosVenda,
    ubiPrestacaoServicos,
    ubiLocacaoTerceiros,
    ubiOutros
};
// The codes are "1" to "5" in this order, then "9" for inrOutra. The order is not by number of
// months: inr6Meses comes after inr48Meses and gives "5".
enum TVizeIndNrParc : int { inrIntegral, inr12Meses, inr24Meses, inr48Meses, inr6Meses, inrOutra };
// Must stay in step with TVizeCstCofins, since one table of 34 codes serves both. Ordinal 0 is the
// real code "01", so a field with nothing to report has to be set to stpisNenhum.
enum TVizeCstPis : int {
    stpisValorAliquotaNormal,
    stpisValorAliquotaDiferenciada,
    stpisQtdeAliquotaUnidade,
    stpisMonofaticaAliquotaZero,
    stpisValorAliquotaPorST,
    stpisAliquotaZero,
    stpisIsentaContribuicao,
    stpisSemIncidenciaContribuicao,
    stpisSuspensaoContribuicao,
    // Closes the first group: ordinals 0 to 8 give "01" to "09", and this one, ordinal 9, gives
    // "49".
    stpisOutrasOperacoesSaida,
    stpisOperCredExcRecTribMercInt,
    stpisOperCredExcRecNaoTribMercInt,
    stpisOperCredExcRecExportacao,
    stpisOperCredRecTribNaoTribMercInt,
    stpisOperCredRecTribMercIntEExportacao,
    stpisOperCredRecNaoTribMercIntEExportacao,
    stpisOperCredRecTribENaoTribMercIntEExportacao,
    // Ordinal 17, code "60"; the group runs on to "67" at ordinal 24, and the next value starts at
    // "70".
    stpisCredPresAquiExcRecTribMercInt,
    stpisCredPresAquiExcRecNaoTribMercInt,
    stpisCredPresAquiExcExcRecExportacao,
    stpisCredPresAquiRecTribNaoTribMercInt,
    stpisCredPresAquiRecTribMercIntEExportacao,
    stpisCredPresAquiRecNaoTribMercIntEExportacao,
    stpisCredPresAquiRecTribENaoTribMercIntEExportacao,
    stpisOutrasOperacoes_CredPresumido,
    stpisOperAquiSemDirCredito,
    stpisOperAquiComIsensao,
    stpisOperAquiComSuspensao,
    stpisOperAquiAliquotaZero,
    stpisOperAqui_SemIncidenciaContribuicao,
    stpisOperAquiPorST,
    stpisOutrasOperacoesEntrada,
    stpisOutrasOperacoes,
    stpisNenhum
};
// Same order and same codes as TVizeCstPis, value by value; a change to one must be made to the
// other.
enum TVizeCstCofins : int {
    stcofinsValorAliquotaNormal,
    stcofinsValorAliquotaDiferenciada,
    stcofinsQtdeAliquotaUnidade,
    stcofinsMonofaticaAliquotaZero,
    stcofinsValorAliquotaPorST,
    stcofinsAliquotaZero,
    stcofinsIsentaContribuicao,
    stcofinsSemIncidenciaContribuicao,
    stcofinsSuspensaoContribuicao,
    stcofinsOutrasOperacoesSaida,
    stcofinsOperCredExcRecTribMercInt,
    stcofinsOperCredExcRecNaoTribMercInt,
    stcofinsOperCredExcRecExportacao,
    stcofinsOperCredRecTribNaoTribMercInt,
    stcofinsOperCredRecTribMercIntEExportacao,
    stcofinsOperCredRecNaoTribMercIntEExportacao,
    stcofinsOperCredRecTribENaoTribMercIntEExportacao,
    stcofinsCredPresAquiExcRecTribMercInt,
    stcofinsCredPresAquiExcRecNaoTribMercInt,
    stcofinsCredPresAquiExcExcRecExportacao,
    stcofinsCredPresAquiRecTribNaoTribMercInt,
    stcofinsCredPresAquiRecTribMercIntEExportacao,
    stcofinsCredPresAquiRecNaoTribMercIntEExportacao,
    stcofinsCredPresAquiRecTribENaoTribMercIntEExportacao,
    stcofinsOutrasOperacoes_CredPresumido,
    stcofinsOperAquiSemDirCredito,
    stcofinsOperAquiComIsensao,
    stcofinsOperAquiComSuspensao,
    stcofinsOperAquiAliquotaZero,
    stcofinsOperAqui_SemIncidenciaContribuicao,
    stcofinsOperAquiPorST,
    stcofinsOutrasOperacoesEntrada,
    stcofinsOutrasOperacoes,
    stcofinsNenhum
};
// A shorter list than TVizeCstPis, with its own table, so the ordinals do not carry over:
// stpiscofinsOperTribuAliqZero is 1 here and gives "06", while ordinal 1 of TVizeCstPis gives
// "02". Do not cast one to the other.
enum TVizeCstPisCofins : int {
    stpiscofinsOperTribuComAliqBasica,
    stpiscofinsOperTribuAliqZero,
    stpiscofinsOperIsentaContribuicao,
    stpiscofinsOperSemIncidenciaContribuicao,
    stpiscofinsOperComSuspensaoContribuicao,
    stpiscofinsOutrasOperacoesSaida,
    stpiscofinsOutrasDespesas,
    stpiscofinsNenhum
};
// 114 values: none; eleven situations for each origin 0 to 8 (the first three by name,
// the others as csticms<origin><situation>); the Simples Nacional situations; the
// single-phase fuel situations.
enum TVizeCstIcms : int {
    // Ordinal 0, so a field set to zero means none here, unlike in the PIS and COFINS
    // enumerations.
    sticmsNenhum,
    sticmsTributadaIntegralmente,
    sticmsTributadaComCobracaPorST,
    sticmsComReducao,
    sticmsIsentaComCobracaPorST,
    sticmsIsenta,
    sticmsNaoTributada,
    sticmsSuspensao,
    sticmsDiferimento,
    sticmsCobradoAnteriormentePorST,
    sticmsComReducaoPorST,
    sticmsOutros,
    // First value of origin 1: ordinal 1 + 11 = 12, code "100". The values of each origin repeat
    // the order of the eleven above.
    sticmsEstrangeiraImportacaoDiretaTributadaIntegralmente,
    sticmsEstrangeiraImportacaoDiretaTributadaComCobracaPorST,
    sticmsEstrangeiraImportacaoDiretaComReducao,
    sticmsEstrangeiraImportacaoDiretaIsentaComCobracaPorST,
    sticmsEstrangeiraImportacaoDiretaIsenta,
    sticmsEstrangeiraImportacaoDiretaNaoTributada,
    sticmsEstrangeiraImportacaoDiretaSuspensao,
    sticmsEstrangeiraImportacaoDiretaDiferimento,
    sticmsEstrangeiraImportacaoDiretaCobradoAnteriormentePorST,
    sticmsEstrangeiraImportacaoDiretaComReducaoPorST,
    sticmsEstrangeiraImportacaoDiretaOutros,
    // First value of origin 2, ordinal 23, code "200".
    sticmsEstrangeiraAdqMercIntTributadaIntegralmente,
    sticmsEstrangeiraAdqMercIntTributadaComCobracaPorST,
    sticmsEstrangeiraAdqMercIntComReducao,
    sticmsEstrangeiraAdqMercIntIsentaComCobracaPorST,
    sticmsEstrangeiraAdqMercIntIsenta,
    sticmsEstrangeiraAdqMercIntNaoTributada,
    sticmsEstrangeiraAdqMercIntSuspensao,
    sticmsEstrangeiraAdqMercIntDiferimento,
    sticmsEstrangeiraAdqMercIntCobradoAnteriormentePorST,
    sticmsEstrangeiraAdqMercIntComReducaoPorST,
    sticmsEstrangeiraAdqMercIntOutros,
    // clang-format off
    csticms300, csticms310, csticms320, csticms330, csticms340, csticms341,
    csticms350, csticms351, csticms360, csticms370, csticms390,
    csticms400, csticms410, csticms420, csticms430, csticms440, csticms441,
    csticms450, csticms451, csticms460, csticms470, csticms490,
    csticms500, csticms510, csticms520, csticms530, csticms540, csticms541,
    csticms550, csticms551, csticms560, csticms570, csticms590,
    csticms600, csticms610, csticms620, csticms630, csticms640, csticms641,
    csticms650, csticms651, csticms660, csticms670, csticms690,
    csticms700, csticms710, csticms720, csticms730, csticms740, csticms741,
    csticms750, csticms751, csticms760, csticms770, csticms790,
    csticms800, csticms810, csticms820, csticms830, csticms840, csticms841,
    csticms850, csticms851, csticms860, csticms870, csticms890,
    // clang-format on
    sticmsSimplesNacionalTributadaComPermissaoCredito,
    // The Simples Nacional values begin one line above at ordinal 100 with code "101"; this one
    // gives "102", and the group ends at ordinal 109 with "900".
    sticmsSimplesNacionalTributadaSemPermissaoCredito,
    sticmsSimplesNacionalIsencaoPorFaixaReceitaBruta,
    sticmsSimplesNacionalTributadaComPermissaoCreditoComST,
    sticmsSimplesNacionalTributadaSemPermissaoCreditoComST,
    sticmsSimplesNacionalIsencaoPorFaixaReceitaBrutaComST,
    sticmsSimplesNacionalImune,
    sticmsSimplesNacionalNaoTributada,
    sticmsSimplesNacionalCobradoAnteriormentePorST,
    sticmsSimplesNacionalOutros,
    // Ordinals 110 to 113, with codes "002", "015", "053" and "061". They sit at the end although
    // "002" looks like an origin 0 code, because the loop that builds the table produces only the
    // eleven situations for each origin.
    sticmsTributacaoMonofasicaPropriaCombustives,
    sticmsTributacaoMonofasicaPropriacomRetencaoCombustiveis,
    sticmsTributacaoMonofasicaRecolhimentoDiferidoCombustiveis,
    sticmsTributacaoMonofasicaCombustiveisCobradoAnteriormente
};
// The entry values give "00" to "05" and "49", the exit values "50" to "55" and "99". stipiVazio
// gives an empty text, while ordinal 0 is the real code "00".
enum TVizeCstIpi : int {
    stipiEntradaRecuperacaoCredito,
    stipiEntradaTributradaZero,
    stipiEntradaIsenta,
    stipiEntradaNaoTributada,
    stipiEntradaImune,
    stipiEntradaComSuspensao,
    stipiOutrasEntradas,
    stipiSaidaTributada,
    stipiSaidaTributadaZero,
    stipiSaidaIsenta,
    stipiSaidaNaoTributada,
    stipiSaidaImune,
    stipiSaidaComSuspensao,
    stipiOutrasSaidas,
    stipiVazio
};
enum TVizeIndTipoOper : int { tpEntradaAquisicao, tpSaidaPrestacao };
// The first five ordinals match their codes, "0" to "4"; tfSemCobrancaFrete is ordinal 5 but gives
// "9", and tfNenhum an empty text.
enum TVizeIndFrt : int {
    tfPorContaEmitente,
    tfPorContaDestinatario,
    tfPorContaTerceiros,
    tfProprioPorContaEmitente,
    tfProprioPorContaDestinatario,
    tfSemCobrancaFrete,
    tfNenhum
};

// The code routines. Those whose enumeration has a value without a code raise; the
// others give an empty text for it (and for any value out of range).
QString EpcCodVerToStr(TVizeVersaoLeiauteSPEDContribuicoes AValue);
QString EpcCodSitToStr(TVizeCodSit AValue);
// Throws qelt::Exception for a value outside its table, as do EpcCodVerToStr, EpcCodContToStr,
// EpcIndTipCoopToStr, EpcCodAjBaseCalcContribToStr and EpcIndicadorApropAjusteToStr. The other
// routines answer with an empty text.
QString EpcCodSitFToStr(TVizeCodSitF AValue);
QString EpcNatBcCredToStr(TVizeNatBcCred AValue);
QString EpcIndTpOperacaoReceitaToStr(TVizeIndTpOperacaoReceita AValue);
QString EpcOrigemProcessoToStr(TVizeOrigemProcesso AValue);
QString EpcIndAJToStr(TVizeIndAJ AValue);
QString EpcCodContToStr(TVizeCodCont AValue);
QString EpcIndTipCoopToStr(TVizeIndTipCoop AValue);
QString EpcCodAjBaseCalcContribToStr(TVizeTabCodAjBaseCalcContrib AValue);
QString EpcIndicadorApropAjusteToStr(TVizeIndicadorApropAjuste AValue);
QString EpcIndOrigCredToStr(TVizeIndOrigCred AValue);
QString EpcIdentBemImobToStr(TVizeIdentBemImob AValue);
QString EpcIndUtilBemImobToStr(TVizeIndUtilBemImob AValue);
QString EpcIndNrParcToStr(TVizeIndNrParc AValue);
QString EpcCstPisToStr(TVizeCstPis AValue);
QString EpcCstCofinsToStr(TVizeCstCofins AValue);
QString EpcCstPisCofinsToStr(TVizeCstPisCofins AValue);
QString EpcCstIcmsToStr(TVizeCstIcms AValue);
QString EpcCstIpiToStr(TVizeCstIpi AValue);
QString EpcIndTipoOperToStr(TVizeIndTipoOper AValue);
QString EpcIndFrtToStr(TVizeIndFrt AValue);

// The enumerations that the writers of blocks A, C and D convert inline (IND_PGTO is
// A100's and C100's); the codes are in the writers.
enum TVizeIndOper : int { itoContratado, itoPrestado };
enum TVizeIndEmit : int { iedfProprio, iedfTerceiro };
enum TVizeIndPgto : int { tpVista, tpPrazo, tpSemPagamento, tpNenhum };
enum TVizeLocalExecServico : int { lesExecutPais, lesExecutExterior };
// With no routine in EPCBlocos.cpp, a value added to this or its neighbours gets no code until the
// writers that convert it are changed.
enum TVizeNaturezaFrtContratado : int {
    nfcVendaOnusEstVendedor,
    nfcVendaOnusAdquirente,
    nfcCompraGeraCred,
    nfcCompraNaoGeraCred,
    nfcTransfAcabadosPJ,
    nfcTransfNaoAcabadosPJ,
    nfcOutras
};
enum TVizeIndRec : int {
    irPropServPrestados,
    irPropCobDebitos,
    irPropServPrePagAnterior,
    irPropServPrePagAtual,
    irPropServOutrosComunicacao,
    irCFaturamento,
    irServAFaturar,
    irNaoAcumulativa,
    irTerceiros,
    irOutras
};

// A process reference, the same two fields under every parent of blocks C, D, F and I
// (C111, D111, F111, I199 ...).
class TRegistroProcesso {
public:
    QString NUM_PROC;
    // An unset reference converts to "1" in EpcOrigemProcessoToStr; set opNenhum for an empty
    // field.
    TVizeOrigemProcesso IND_PROC = opJusticaFederal;
};

} // namespace qelt::sped::contribuicoes

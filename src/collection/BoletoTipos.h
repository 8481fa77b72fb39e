/*
 * Defines the exception and the enumerations that the boleto code shares. The enumerations are
 * unscoped with int beneath, so they convert to their ordinals without a cast, and all their names
 * live together in the namespace, which is why each group carries a prefix. In most of them the
 * first name is 0 and is therefore what a zeroed field means, whether or not that name stands for
 * "none".
 */
#pragma once
#include "platform/Exception.h"

namespace qelt::collection {

// Failures of the boleto engine, with the Portuguese message the user sees.
class EVizeBoleto : public qelt::Exception {
public:
    using qelt::Exception::Exception;
};

// Ordinals of every enumeration below are stored in settings and files: keep the order.

enum TVizeResponEmissao : int {
    tbCliEmite,
    tbBancoEmite,
    tbBancoReemite,
    tbBancoNaoReemite,
    tbBancoPreEmite
};
enum TVizeCaracTitulo : int {
    tcSimples,
    tcVinculada,
    tcCaucionada,
    tcDescontada,
    tcVendor,
    tcDireta,
    tcSimplesRapComReg,
    tcCaucionadaRapComReg,
    tcDiretaEspecial
};
// pNenhum comes last, so a zeroed field means pFisica and "none" has to be set explicitly.
enum TVizePessoa : int { pFisica, pJuridica, pOutras, pNenhum };
using TVizePessoaCedente = TVizePessoa; // only pFisica and pJuridica are used
enum TVizeBolLayOut : int {
    lPadrao,
    lCarne,
    lFatura,
    lPadraoEntrega,
    lReciboTopo,
    lPadraoEntrega2,
    lFaturaDetal,
    lTermica80mm,
    lPadraoPIX,
    lPrestaServicos,
    lCarneA5
};
enum TVizeAceiteTitulo : int { atSim, atNao };
// Chooses how a term is counted: calendar days are measured between dates, while business days use
// the count stored in the title.
enum TVizeTipoDiasIntrucao : int { diCorridos, diUteis };
enum TVizeTipoImpressao : int { tipCarne, tipNormal };
enum TVizeTipoCarteira : int { tctSimples, tctRegistrada, tctEletronica };
enum TVizeCarteiraEnvio : int { tceCedente, tceBanco, tceBancoEmail };
enum TVizeCodigoDesconto : int { cdSemDesconto, cdValorFixo, cdPercentual };
// cjIsento is 2, in the middle of the list, so 0 means a daily amount and a test for non-zero does
// not tell whether interest is charged.
enum TVizeCodigoJuros : int { cjValorDia, cjTaxaMensal, cjIsento, cjValorMensal, cjTaxaDiaria };
enum TVizeCodigoMulta : int { cmValorFixo, cmPercentual, cmIsento };
// Protest and negativation share one list. cnNegativarUteis is 7, apart from cnNegativar at 4, so
// compare names and not ranges.
enum TVizeCodigoNegativacao : int {
    cnNenhum,
    cnProtestarCorrido,
    cnProtestarUteis,
    cnNaoProtestar,
    cnNegativar,
    cnNaoNegativar,
    cnCancelamento,
    cnNegativarUteis
};
enum TTipo_Pagamento : int {
    tpAceita_Qualquer_Valor,
    tpAceita_Valores_entre_Minimo_Maximo,
    tpNao_Aceita_Valor_Divergente,
    tpSomente_Valor_Minimo
};

// Web-service vocabulary.
enum TOperacao : int {
    // A new TVizeBoletoHeader starts with this value, so an operation nobody set reads as
    // tpInclui.
    tpInclui,
    tpAltera,
    tpBaixa,
    tpConsulta,
    tpConsultaDetalhe,
    tpPIXCriar,
    tpPIXCancelar,
    tpPIXConsultar,
    tpCancelar,
    tpTicket
};
enum TMetodoHTTP : int { htPOST, htGET, htPATCH, htPUT, htDELETE };
enum TVizeIndicadorSituacaoBoleto : int { isbNenhum, isbAberto, isbBaixado, isbCancelado };
// ibvNenhum keeps "not given" apart from an explicit no.
enum TVizeIndicadorBoletoVencido : int { ibvNenhum, ibvNao, ibvSim };

// The percentage types are 2, 5 and 6. LinhaDesconto turns those into money before its switch, so
// a new percentage type needs a place in both its test and its switch.
enum TVizeTipoDesconto : int {
    tdNaoConcederDesconto,
    tdValorFixoAteDataInformada,
    tdPercentualAteDataInformada,
    tdValorAntecipacaoDiaCorrido,
    tdValorAntecipacaoDiaUtil,
    tdPercentualSobreValorNominalDiaCorrido,
    tdPercentualSobreValorNominalDiaUtil,
    tdCancelamentoDesconto
};
// The ordinals are 0 and 1, not the record lengths in the names: storing c240 writes 1.
enum TVizeLayoutRemessa : int { c400, c240 };
// Shares the tb prefix with TVizeResponEmissao, so a new name must be unused in both.
enum TVizeIdentDistribuicao : int { tbBancoDistribui, tbClienteDistribui };
enum TVizeComplementoOcorrenciaOutrosDados : int {
    TCompDesconto,
    TCompJurosDia,
    TCompDescontoDiasAntecipacao,
    TCompDataLimiteDesconto,
    TCompCancelaProtestoAutomatico,
    TCompCarteiraCobranca,
    TCompCancelaNegativacaoAutomatica
};
enum TVizeIntegradoraBoleto : int { tibNenhum, tibKobana };
// Production is 0, so an environment left zeroed means production and a test one must be chosen
// explicitly.
enum TTipoAmbienteWS : int { tawsProducao, tawsHomologacao, tawsSandBox };
enum TVizeBoletoFCFiltro : int { fiNenhum, fiPDF, fiHTML, fiJPG };
// Written as its digit into records and payloads; there is no 0.
enum TVizeTipoDocumento : int { tdoTipo1 = 1, tdoTipo2 = 2 };

// The bank layout (and web-service client) of a component.
enum TVizeTipoCobranca : int {
    // A new bank goes at the end, after cobBancoSulcredi, and TipoCobrancaCount must grow with it.
    cobNenhum,
    cobBancoDoBrasil,
    cobSantander,
    cobCaixaEconomica,
    cobCaixaSicob,
    cobBradesco,
    cobItau,
    cobBancoMercantil,
    cobSicred,
    cobBancoob,
    cobBanrisul,
    cobBanestes,
    cobHSBC,
    cobBancoDoNordeste,
    cobBRB,
    cobBicBanco,
    cobBradescoSICOOB,
    cobBancoSafra,
    cobSafraBradesco,
    cobBancoCECRED,
    cobBancoDaAmazonia,
    cobBancoDoBrasilSICOOB,
    cobUniprime,
    cobUnicredRS,
    cobBanese,
    cobCrediSIS,
    cobUnicredES,
    cobBancoCresolSCRS,
    cobCitiBank,
    cobBancoABCBrasil,
    cobDaycoval,
    cobUniprimeNortePR,
    cobBancoPine,
    cobBancoPineBradesco,
    cobUnicredSC,
    cobBancoAlfa,
    cobBancoDoBrasilAPI,
    cobBancoDoBrasilWS,
    cobBancoCresol,
    cobMoneyPlus,
    cobBancoC6,
    cobBancoRendimento,
    cobBancoInter,
    cobBancoSofisaSantander,
    cobBS2,
    cobPenseBankAPI,
    cobBTGPactual,
    cobBancoOriginal,
    cobBancoVotorantim,
    cobBancoPefisa,
    cobBancoFibra,
    cobBancoSofisaItau,
    cobBancoIndustrialBrasil,
    cobBancoAthenaBradesco,
    cobBancoQITechSCD,
    cobBancoUY3,
    cobBancoBocomBBM,
    cobBancoSicoob,
    cobBancoSisprime,
    cobBancoAilos,
    cobBancoCora,
    cobBancoSulcredi
};
// Kept by hand: the last name, cobBancoSulcredi, is 61, so valid ordinals run from 0 to 61.
inline constexpr int TipoCobrancaCount = 62;

// Enumerations of neighbouring subsystems that appear in boleto fields.
enum TNivelLog : int { logNenhum, logSimples, logNormal, logCompleto, logParanoico };
enum TVizePIXTipoChave : int { tchNenhuma, tchEmail, tchCPF, tchCNPJ, tchCelular, tchAleatoria };

} // namespace qelt::collection

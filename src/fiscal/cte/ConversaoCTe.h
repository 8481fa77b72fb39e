#pragma once
#include "fiscal/core/documentos/EventosDFe.h"
#include "fiscal/core/tabelas/ConversaoDFe.h"

#include <QString>
#include <cstdint>

// Enumerations of the CT-e and their conversions to and from the code texts of the layout,
// the INI text and the web services. The order of the values is binding: the first value
// is what a new model holds and what an unknown code reads as. Enumerations shared with the
// other fiscal documents live in the fiscal core.
namespace qelt::fiscal::cte {

// clang-format off
enum TModeloCTe : std::uint8_t { moCTe, moGTVe, moCTeOS, moCTeSimp };
enum TVersaoCTe : std::uint8_t { ve200, ve300, ve400 };
enum TpcteTipoCTe : std::uint8_t {
    tcNormal, tcComplemento, tcAnulacao, tcSubstituto, tcGTVe, tcCTeSimp, tcSubstCTeSimpl
};
enum TpcteTipoServico : std::uint8_t {
    tsNormal, tsSubcontratacao, tsRedespacho, tsIntermediario, tsMultimodal, tsTranspPessoas,
    tsTranspValores, tsExcessoBagagem, tsGTV
};
enum TpcteFormaPagamento : std::uint8_t { fpPago, fpAPagar, fpOutros };
enum TpcteRetira : std::uint8_t { rtSim, rtNao };
enum TpcteTomador : std::uint8_t { tmRemetente, tmExpedidor, tmRecebedor, tmDestinatario, tmOutros };
enum TCRT : std::uint8_t {
    crtNenhum, crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal, crtSimplesNacionalMEI
};
enum TpcteTipoDataPeriodo : std::uint8_t {
    tdSemData, tdNaData, tdAteData, tdApartirData, tdNoPeriodo, tdNaoInformado
};
enum TpcteTipoHorarioIntervalo : std::uint8_t {
    thSemHorario, thNoHorario, thAteHorario, thApartirHorario, thNoIntervalo, thNaoInformado
};
enum TpcteModeloNF : std::uint8_t { moNF011AAvulsa, moNFProdutor };
enum TpcteTipoDocumento : std::uint8_t { tdDeclaracao, tdDutoviario, tdCFeSAT, tdNFCe, tdOutros };
enum TpcteTipoDocumentoAnterior : std::uint8_t {
    daCTRC, daCTAC, daACT, daNF7, daNF27, daCAN, daCTMC, daATRE, daDTA, daCAI, daCCPI, daCA, daTIF, daBL,
    daOutros
};
enum TtpPrest : std::uint8_t { tpTotal, tpParcial };
enum TpcteRspSeg : std::uint8_t {
    rsRemetente, rsExpedidor, rsRecebedor, rsDestinatario, rsEmitenteCTe, rsTomadorServico
};
enum TpcteLotacao : std::uint8_t { ltNao, ltSim };
enum TpcteTipoPropriedade : std::uint8_t { tpProprio, tpTerceiro };
enum TpcteTipoVeiculo : std::uint8_t { tvTracao, tvReboque };
enum TpInfManu : std::uint8_t {
    imCEEAV, imAPCDEA, imSAC, imAPDENR, imAPQI, imGSR, imNR, imAPCC, imAAGA, imPI965, imPI966, imPI967,
    imPI968, imPI969, imPI970, imOUTRO
};
enum TpUniMed : std::uint8_t { umKG, umKGG, umLitros, umTI, umUnidades };
enum TpcteDirecao : std::uint8_t { drNorte, drLeste, drSul, drOeste };
enum TpcteTipoTrafego : std::uint8_t { ttProprio, ttMutuo, ttRodoferroviario, ttRodoviario };
enum TpcteTrafegoMutuo : std::uint8_t { tmOrigem, tmDestino };
enum TpcnindNegociavel : std::uint8_t { inNaoNegociavel, inNegociavel };
enum TtpFretamento : std::uint8_t { tfNenhum, tfEventual, tpContinuo };
enum TEspecie : std::uint8_t { teNumerario, teCheque, teMoeda, teOutros };
enum TtpNumerario : std::uint8_t { tnNacional, tnEstrangeiro };
enum TtpComp : std::uint8_t { tcCustodia, tcEmbarque, tcTempodeespera, tcMalote, tcAdValorem, tcOutros };
enum TtpMotivo : std::uint8_t { tmNaoEncontrado, tmRecusa, tmInexistente, tmOutro };

enum TLayOutCTe : std::uint8_t {
    LayCTeRecepcao, LayCTeRetRecepcao, LayCTeCancelamento, LayCTeInutilizacao, LayCTeConsulta,
    LayCTeStatusServico, LayCTeCadastro, LayCTeEvento, LayCTeEventoAN, LayCTeDistDFeInt, LayCTeRecepcaoOS,
    LayCTeRecepcaoSinc, LayCTeRecepcaoGTVe, LayCTeURLQRCode, LayURLConsultaCTe, LayCTeRecepcaoSimp
};
enum TSchemaCTe : std::uint8_t {
    schErro, schCTe, schCTeOS, schGTVe, schcancCTe, schInutCTe, schEventoCTe, schCTeSimp, schconsReciCTe,
    schconsSitCTe, schconsStatServCTe, schconsCad, schcteModalAereo, schcteModalAquaviario,
    schcteModalDutoviario, schcteModalFerroviario, schcteModalRodoviario, schcteMultiModal, schevEPECCTe,
    schevCancCTe, schevRegMultimodal, schevCCeCTe, schdistDFeInt, schcteModalRodoviarioOS,
    schevPrestDesacordo, schevGTV, schevCECTe, schevCancCECTe, schevCancPrestDesacordo, schevIECTe,
    schevCancIECTe
};
enum TStatusVIZeCTe : std::uint8_t {
    stCTeIdle, stCTeStatusServico, stCTeRecepcao, stCTeRetRecepcao, stCTeConsulta, stCTeCancelamento,
    stCTeInutilizacao, stCTeRecibo, stCTeCadastro, stCTeEmail, stCTeCCe, stCTeEvento, stCTeDistDFeInt,
    stCTeEnvioWebService
};
// clang-format on

// XToStr gives the code text (empty for a value without one); StrToX reads a code ignoring
// letter case and gives the enumeration's first value with ok false for a text it does not
// know; XToDesc gives the caption printed on the DACTE.
QString ModeloCTeToStr(TModeloCTe t);
TModeloCTe StrToModeloCTe(bool& ok, const QString& s); // "57" is always moCTe
QString ModeloCTeToPrefixo(TModeloCTe t);
QString VersaoCTeToStr(TVersaoCTe t);
TVersaoCTe StrToVersaoCTe(bool& ok, const QString& s);
double VersaoCTeToDbl(TVersaoCTe t);
TVersaoCTe DblToVersaoCTe(bool& ok, double d);
// The versaoModal attribute: the layout's own version, whatever the modal.
QString VersaoModalCTeToStr(TVersaoCTe t, TpcteModal modal);

QString TpCTeToStr(TpcteTipoCTe t);
TpcteTipoCTe StrToTpCTe(bool& ok, const QString& s);
QString TpCTeToDesc(TpcteTipoCTe t);
QString TpServToStr(TpcteTipoServico t);
TpcteTipoServico StrToTpServ(bool& ok, const QString& s);
QString TpServToDesc(TpcteTipoServico t);
QString FormaPagamentoToStr(TpcteFormaPagamento t);
TpcteFormaPagamento StrToFormaPagamento(bool& ok, const QString& s);
QString FormaPagamentoToDesc(TpcteFormaPagamento t);
QString RetiraToStr(TpcteRetira t);
TpcteRetira StrToRetira(bool& ok, const QString& s);
QString TpTomadorToStr(TpcteTomador t);
TpcteTomador StrToTpTomador(bool& ok, const QString& s);
QString TpTomadorToDesc(TpcteTomador t);
QString CRTCTeToStr(TCRT t);
TCRT StrToCRTCTe(bool& ok, const QString& s);

QString TpDataPeriodoToStr(TpcteTipoDataPeriodo t);
TpcteTipoDataPeriodo StrToTpDataPeriodo(bool& ok, const QString& s);
QString TpHorarioIntervaloToStr(TpcteTipoHorarioIntervalo t);
TpcteTipoHorarioIntervalo StrToTpHorarioIntervalo(bool& ok, const QString& s);

// The XML pair of the paper invoice model, and the INI pair, which matches exactly and
// raises EVizeException for a text it does not know.
QString ModeloNFToStr(TpcteModeloNF t);
TpcteModeloNF StrToModeloNF(bool& ok, const QString& s);
QString TpcteModeloNFToStr(TpcteModeloNF t);
TpcteModeloNF StrToTpcteModeloNF(const QString& s);
QString TpDocumentoToStr(TpcteTipoDocumento t);
TpcteTipoDocumento StrToTpDocumento(bool& ok, const QString& s);
QString TpDocumentoAnteriorToStr(TpcteTipoDocumentoAnterior t);
TpcteTipoDocumentoAnterior StrToTpDocumentoAnterior(bool& ok, const QString& s);
QString TpPrestToStr(TtpPrest t);
TtpPrest StrToTpPrest(bool& ok, const QString& s);
QString TpRspSegToStr(TpcteRspSeg t);
TpcteRspSeg StrToTpRspSeg(bool& ok, const QString& s);
QString TpRspSegToDesc(TpcteRspSeg t);

QString LotacaoToStr(TpcteLotacao t);
TpcteLotacao StrToLotacao(bool& ok, const QString& s);
QString TpPropriedadeToStr(TpcteTipoPropriedade t);
TpcteTipoPropriedade StrToTpPropriedade(bool& ok, const QString& s);
QString TpVeiculoToStr(TpcteTipoVeiculo t);
TpcteTipoVeiculo StrToTpVeiculo(bool& ok, const QString& s);
QString TpInfManuToStr(TpInfManu t);
TpInfManu StrToTpInfManu(bool& ok, const QString& s);
// Layout 2.00: one digit for the first nine values, none for imPI965 to imPI970.
QString TpInfManuToStrV2(TpInfManu t);
TpInfManu StrToTpInfManuV2(bool& ok, const QString& s);
QString UniMedToStr(TpUniMed t);
TpUniMed StrToUniMed(bool& ok, const QString& s);
QString DirecaoToStr(TpcteDirecao t);
TpcteDirecao StrToDirecao(bool& ok, const QString& s);
QString TpTrafegoToStr(TpcteTipoTrafego t);
TpcteTipoTrafego StrToTpTrafego(bool& ok, const QString& s);
QString TrafegoMutuoToStr(TpcteTrafegoMutuo t);
TpcteTrafegoMutuo StrToTrafegoMutuo(bool& ok, const QString& s);
QString IndNegociavelToStr(TpcnindNegociavel t);
TpcnindNegociavel StrToIndNegociavel(bool& ok, const QString& s);
QString TpFretamentoToStr(TtpFretamento t);
TtpFretamento StrToTpFretamento(bool& ok, const QString& s);

QString EspecieToStr(TEspecie t);
TEspecie StrToEspecie(bool& ok, const QString& s);
QString TpNumerarioToStr(TtpNumerario t);
TtpNumerario StrToTpNumerario(bool& ok, const QString& s);
QString TpCompGTVeToStr(TtpComp t);
TtpComp StrToTpCompGTVe(bool& ok, const QString& s);
QString TpMotivoToStr(TtpMotivo t);
TtpMotivo StrToTpMotivo(bool& ok, const QString& s);
QString TpMotivoToDesc(TtpMotivo t);

// Web services: the name under which the service-address table lists a layout (empty for
// the two address-only layouts), the schema of its request, and the schema's file stem.
QString LayOutCTeToServico(TLayOutCTe t);
TLayOutCTe ServicoToLayOutCTe(bool& ok, const QString& s);
TSchemaCTe LayOutCTeToSchema(TLayOutCTe t);
QString SchemaCTeToStr(TSchemaCTe t);

// The CT-e event codes; registered at program start under the document kind "CTe".
TpcnTpEvento StrToTpEventoCTe(bool& ok, const QString& s);
// Idempotent: the first registration of a kind stays.
void RegistrarStrToTpEventoCTe();

} // namespace qelt::fiscal::cte

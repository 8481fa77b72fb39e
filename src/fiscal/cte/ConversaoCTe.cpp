/*
 * Translates between the CT-e enumerations and the texts that stand for them in documents,
 * captions and INI files. Constant tables pair a text with a value, and a macro turns most of them
 * into two functions, one for each direction, so writing and reading share the same rows. Caption
 * tables serve one direction only, through the ToDesc functions. Reading normally reports through
 * an ok flag, while the INI form of the invoice model throws instead.
 */
#include "fiscal/cte/ConversaoCTe.h"

#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/tabelas/TabelaPares.h"

// Code tables of the CT-e document: identification, parties, documents carried, modals,
// GTV-e and events. Each table lists code and value; captions sit in tables of their own.
namespace qelt::fiscal::cte {

namespace {

// Typing the pair on its enumeration lets the compiler reject a row holding another enumeration's
// value, which matters because prefixes such as tm, tp and tc are shared by several of them.
template <typename T> using P = TParCodigo<T>;

// clang-format off
const P<TpcteTipoCTe> kTpCTe[] = {{"0", tcNormal}, {"1", tcComplemento}, {"2", tcAnulacao}, {"3", tcSubstituto},
                                  {"4", tcGTVe}, {"5", tcCTeSimp}, {"6", tcSubstCTeSimpl}};
// Captions follow the same values as kTpCTe, so a new kind of CT-e needs a row in both tables.
// They are matched by value, not by row position.
const P<TpcteTipoCTe> kTpCTeDesc[] = {
    {"NORMAL", tcNormal}, {"COMPLEMENTO", tcComplemento}, {"ANULAÇÃO", tcAnulacao}, {"SUBSTITUTO", tcSubstituto},
    {"GTVe", tcGTVe}, {"CTe Simplificado", tcCTeSimp}, {"CTe Simplificado Substituto", tcSubstCTeSimpl}};

// There is no service code "5".
const P<TpcteTipoServico> kTpServ[] = {
    {"0", tsNormal}, {"1", tsSubcontratacao}, {"2", tsRedespacho}, {"3", tsIntermediario}, {"4", tsMultimodal},
    {"6", tsTranspPessoas}, {"7", tsTranspValores}, {"8", tsExcessoBagagem}, {"9", tsGTV}};
// Here too the value is the link to the code. The gap at "5" shows why a row index cannot serve as
// one: tsTranspPessoas is the sixth row, index 5, but its code is "6".
const P<TpcteTipoServico> kTpServDesc[] = {
    {"NORMAL", tsNormal}, {"SUBCONTRATAÇÃO", tsSubcontratacao}, {"REDESPACHO", tsRedespacho},
    {"REDESP. INTERMEDIÁRIO", tsIntermediario}, {"VINC. A MULTIMODAL", tsMultimodal},
    {"TRANSP. PESSOAS", tsTranspPessoas}, {"TRANSP. VALORES", tsTranspValores},
    {"EXCESSO BAGAGEM", tsExcessoBagagem}, {"GTV", tsGTV}};

const P<TpcteFormaPagamento> kForPag[] = {{"0", fpPago}, {"1", fpAPagar}, {"2", fpOutros}};
const P<TpcteFormaPagamento> kForPagDesc[] = {{"PAGO", fpPago}, {"A PAGAR", fpAPagar}, {"OUTROS", fpOutros}};

// "0" means the receiver does collect the goods.
const P<TpcteRetira> kRetira[] = {{"0", rtSim}, {"1", rtNao}};

// The code numbers a party, and "4" is the open case for a taker who is none of the four named
// ones. kRespSeg gives "4" another meaning.
const P<TpcteTomador> kToma[] = {{"0", tmRemetente}, {"1", tmExpedidor}, {"2", tmRecebedor},
                                 {"3", tmDestinatario}, {"4", tmOutros}};
const P<TpcteTomador> kTomaDesc[] = {{"REMETENTE", tmRemetente}, {"EXPEDIDOR", tmExpedidor},
                                     {"RECEBEDOR", tmRecebedor}, {"DESTINATARIO", tmDestinatario},
                                     {"OUTROS", tmOutros}};

const P<TCRT> kCRT[] = {{"", crtNenhum}, {"1", crtSimplesNacional}, {"2", crtSimplesExcessoReceita},
                        {"3", crtRegimeNormal}, {"4", crtSimplesNacionalMEI}};

// "0" and "-1" are different answers: the first states that there is no date, the second that
// nothing was informed. Both need their own row to survive a write and a read. kTpHor makes the
// same distinction for the time.
const P<TpcteTipoDataPeriodo> kTpPer[] = {{"0", tdSemData}, {"1", tdNaData}, {"2", tdAteData},
                                          {"3", tdApartirData}, {"4", tdNoPeriodo}, {"-1", tdNaoInformado}};
const P<TpcteTipoHorarioIntervalo> kTpHor[] = {{"0", thSemHorario}, {"1", thNoHorario}, {"2", thAteHorario},
                                               {"3", thApartirHorario}, {"4", thNoIntervalo},
                                               {"-1", thNaoInformado}};

// Shared by two pairs of functions, the one from the macro and the INI one at the end, so a new
// row changes both. The leading zero is part of the code.
const P<TpcteModeloNF> kModeloNF[] = {{"01", moNF011AAvulsa}, {"04", moNFProdutor}};
// The codes are sparse and two digits wide, so they cannot be computed from a position:
// tdDutoviario is the second row but "10".
const P<TpcteTipoDocumento> kTpDoc[] = {{"00", tdDeclaracao}, {"10", tdDutoviario}, {"59", tdCFeSAT},
                                        {"65", tdNFCe}, {"99", tdOutros}};
// Runs without a gap from "00" to "13" and then jumps to "99" for the remaining kinds, so a new
// kind goes before the last row with a code of its own.
const P<TpcteTipoDocumentoAnterior> kTpDocAnt[] = {
    {"00", daCTRC}, {"01", daCTAC}, {"02", daACT}, {"03", daNF7}, {"04", daNF27}, {"05", daCAN}, {"06", daCTMC},
    {"07", daATRE}, {"08", daDTA}, {"09", daCAI}, {"10", daCCPI}, {"11", daCA}, {"12", daTIF}, {"13", daBL},
    {"99", daOutros}};
const P<TtpPrest> kTpPrest[] = {{"1", tpTotal}, {"2", tpParcial}};
// Agrees with kToma for "0" to "3" and then parts from it: "4" is the issuer here but another
// taker there, and the taker is "5". A code read for one field must not be converted with the
// other's function.
const P<TpcteRspSeg> kRespSeg[] = {{"0", rsRemetente}, {"1", rsExpedidor}, {"2", rsRecebedor},
                                   {"3", rsDestinatario}, {"4", rsEmitenteCTe}, {"5", rsTomadorServico}};
const P<TpcteRspSeg> kRespSegDesc[] = {{"REMETENTE", rsRemetente}, {"EXPEDIDOR", rsExpedidor},
                                       {"RECEBEDOR", rsRecebedor}, {"DESTINATARIO", rsDestinatario},
                                       {"EMITENTE", rsEmitenteCTe}, {"TOMADOR SERVICO", rsTomadorServico}};

// "0" means no here, the reverse of kRetira, so the two cannot share one yes/no table.
const P<TpcteLotacao> kLota[] = {{"0", ltNao}, {"1", ltSim}};
const P<TpcteTipoPropriedade> kTpPropriedade[] = {{"P", tpProprio}, {"T", tpTerceiro}};
const P<TpcteTipoVeiculo> kTpVeic[] = {{"0", tvTracao}, {"1", tvReboque}};
// Two-digit codes, with "99" for other instructions. The values from imPI965 to imPI970 exist in
// this table only.
const P<TpInfManu> kInfManu[] = {
    {"01", imCEEAV}, {"02", imAPCDEA}, {"03", imSAC}, {"04", imAPDENR}, {"05", imAPQI}, {"06", imGSR},
    {"07", imNR}, {"08", imAPCC}, {"09", imAAGA}, {"10", imPI965}, {"11", imPI966}, {"12", imPI967},
    {"13", imPI968}, {"14", imPI969}, {"15", imPI970}, {"99", imOUTRO}};
// The same enumeration with unpadded codes: imCEEAV is "1" here and "01" above. It ends at "9"
// apart from "99", so the values "10" to "15" of kInfManu have no text in this form, and the
// caller has to pick the pair of functions that fits the layout.
const P<TpInfManu> kInfManuV2[] = {
    {"1", imCEEAV}, {"2", imAPCDEA}, {"3", imSAC}, {"4", imAPDENR}, {"5", imAPQI}, {"6", imGSR},
    {"7", imNR}, {"8", imAPCC}, {"9", imAAGA}, {"99", imOUTRO}};
const P<TpUniMed> kUniAP[] = {{"1", umKG}, {"2", umKGG}, {"3", umLitros}, {"4", umTI}, {"5", umUnidades}};
// The letters are the Portuguese initials: "L" is leste, east, and "O" is oeste, west, a letter
// and not a zero.
const P<TpcteDirecao> kDirec[] = {{"N", drNorte}, {"L", drLeste}, {"S", drSul}, {"O", drOeste}};
const P<TpcteTipoTrafego> kTpTraf[] = {{"0", ttProprio}, {"1", ttMutuo}, {"2", ttRodoferroviario},
                                       {"3", ttRodoviario}};
const P<TpcteTrafegoMutuo> kTrafMut[] = {{"1", tmOrigem}, {"2", tmDestino}};
const P<TpcnindNegociavel> kIndNegociavel[] = {{"0", inNaoNegociavel}, {"1", inNegociavel}};
const P<TtpFretamento> kTpFretamento[] = {{"", tfNenhum}, {"1", tfEventual}, {"2", tpContinuo}};

const P<TEspecie> kEspecie[] = {{"1", teNumerario}, {"2", teCheque}, {"3", teMoeda}, {"4", teOutros}};
const P<TtpNumerario> kTpNumerario[] = {{"1", tnNacional}, {"2", tnEstrangeiro}};
const P<TtpComp> kTpComp[] = {{"1", tcCustodia}, {"2", tcEmbarque}, {"3", tcTempodeespera}, {"4", tcMalote},
                              {"5", tcAdValorem}, {"6", tcOutros}};
// tmOutro is a reason and tmOutros, in kToma, a taker: one letter apart, but of different types.
const P<TtpMotivo> kTpMotivo[] = {{"1", tmNaoEncontrado}, {"2", tmRecusa}, {"3", tmInexistente}, {"4", tmOutro}};
const P<TtpMotivo> kTpMotivoDesc[] = {{"Não Encontrado", tmNaoEncontrado}, {"Recusa", tmRecusa},
                                      {"Inexistente", tmInexistente}, {"Outro", tmOutro}};
// clang-format on

} // namespace

// One pair of conversions over one table.
#define QELT_CTE_PAR(ToStr, StrTo, T, tabela)                                                                \
    QString ToStr(T t) {                                                                                     \
        return TabelaEnumToStr(t, tabela);                                                                   \
    }                                                                                                        \
    T StrTo(bool& ok, const QString& s) {                                                                    \
        return TabelaStrToEnum(ok, s, tabela);                                                               \
    }

// Each line defines two functions, and its third argument must be the enumeration its table is
// typed on. The StrTo function sets the caller's ok flag, which has to be looked at before the
// returned value is used. TpInfManu appears on two lines because its two tables need differently
// named functions.
QELT_CTE_PAR(TpCTeToStr, StrToTpCTe, TpcteTipoCTe, kTpCTe)
QELT_CTE_PAR(TpServToStr, StrToTpServ, TpcteTipoServico, kTpServ)
QELT_CTE_PAR(FormaPagamentoToStr, StrToFormaPagamento, TpcteFormaPagamento, kForPag)
QELT_CTE_PAR(RetiraToStr, StrToRetira, TpcteRetira, kRetira)
QELT_CTE_PAR(TpTomadorToStr, StrToTpTomador, TpcteTomador, kToma)
QELT_CTE_PAR(CRTCTeToStr, StrToCRTCTe, TCRT, kCRT)
QELT_CTE_PAR(TpDataPeriodoToStr, StrToTpDataPeriodo, TpcteTipoDataPeriodo, kTpPer)
QELT_CTE_PAR(TpHorarioIntervaloToStr, StrToTpHorarioIntervalo, TpcteTipoHorarioIntervalo, kTpHor)
QELT_CTE_PAR(ModeloNFToStr, StrToModeloNF, TpcteModeloNF, kModeloNF)
QELT_CTE_PAR(TpDocumentoToStr, StrToTpDocumento, TpcteTipoDocumento, kTpDoc)
QELT_CTE_PAR(TpDocumentoAnteriorToStr, StrToTpDocumentoAnterior, TpcteTipoDocumentoAnterior, kTpDocAnt)
QELT_CTE_PAR(TpPrestToStr, StrToTpPrest, TtpPrest, kTpPrest)
QELT_CTE_PAR(TpRspSegToStr, StrToTpRspSeg, TpcteRspSeg, kRespSeg)
QELT_CTE_PAR(LotacaoToStr, StrToLotacao, TpcteLotacao, kLota)
QELT_CTE_PAR(TpPropriedadeToStr, StrToTpPropriedade, TpcteTipoPropriedade, kTpPropriedade)
QELT_CTE_PAR(TpVeiculoToStr, StrToTpVeiculo, TpcteTipoVeiculo, kTpVeic)
QELT_CTE_PAR(TpInfManuToStr, StrToTpInfManu, TpInfManu, kInfManu)
QELT_CTE_PAR(TpInfManuToStrV2, StrToTpInfManuV2, TpInfManu, kInfManuV2)
QELT_CTE_PAR(UniMedToStr, StrToUniMed, TpUniMed, kUniAP)
QELT_CTE_PAR(DirecaoToStr, StrToDirecao, TpcteDirecao, kDirec)
QELT_CTE_PAR(TpTrafegoToStr, StrToTpTrafego, TpcteTipoTrafego, kTpTraf)
QELT_CTE_PAR(TrafegoMutuoToStr, StrToTrafegoMutuo, TpcteTrafegoMutuo, kTrafMut)
QELT_CTE_PAR(IndNegociavelToStr, StrToIndNegociavel, TpcnindNegociavel, kIndNegociavel)
QELT_CTE_PAR(TpFretamentoToStr, StrToTpFretamento, TtpFretamento, kTpFretamento)
QELT_CTE_PAR(EspecieToStr, StrToEspecie, TEspecie, kEspecie)
QELT_CTE_PAR(TpNumerarioToStr, StrToTpNumerario, TtpNumerario, kTpNumerario)
QELT_CTE_PAR(TpCompGTVeToStr, StrToTpCompGTVe, TtpComp, kTpComp)
QELT_CTE_PAR(TpMotivoToStr, StrToTpMotivo, TtpMotivo, kTpMotivo)

#undef QELT_CTE_PAR

QString TpCTeToDesc(TpcteTipoCTe t) {
    // Captions have no function back to the value: store or transmit the code from TpCTeToStr, and
    // use this text for display.
    return TabelaEnumToStr(t, kTpCTeDesc);
}
QString TpServToDesc(TpcteTipoServico t) {
    return TabelaEnumToStr(t, kTpServDesc);
}
QString FormaPagamentoToDesc(TpcteFormaPagamento t) {
    return TabelaEnumToStr(t, kForPagDesc);
}
QString TpTomadorToDesc(TpcteTomador t) {
    return TabelaEnumToStr(t, kTomaDesc);
}
QString TpRspSegToDesc(TpcteRspSeg t) {
    return TabelaEnumToStr(t, kRespSegDesc);
}
QString TpMotivoToDesc(TtpMotivo t) {
    return TabelaEnumToStr(t, kTpMotivoDesc);
}

// The INI form keeps the exact texts of its constant array: no case folding, and a text it
// does not know is an error rather than a default.
QString TpcteModeloNFToStr(TpcteModeloNF t) {
    // Gives the same text as ModeloNFToStr, since both look in kModeloNF; the two forms differ
    // only when reading.
    return TabelaEnumToStr(t, kModeloNF);
}

// Returns the value directly, with no ok flag, so a caller must be ready for the exception.
TpcteModeloNF StrToTpcteModeloNF(const QString& s) {
    for (const auto& par : kModeloNF) {
        // The comparison is exact: "04" gives moNFProdutor, while "4" or " 04" matches no row.
        // Reading the table text as Latin-1 works because these codes are plain digits; accented
        // captions stored as UTF-8 would not compare equal this way.
        if (s == QLatin1String(par.texto)) return par.valor;
    }
    // Reached when no row matched, which includes an empty text. The rejected text goes into the
    // message so that the bad INI entry can be found.
    throw EVizeException(QStringLiteral("Valor string inválido para TpcteModeloNF: %1").arg(s));
}

} // namespace qelt::fiscal::cte

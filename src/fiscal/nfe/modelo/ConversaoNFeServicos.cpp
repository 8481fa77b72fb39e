/*
 * Maps the enums that drive the NF-e engine to the names, codes and numbers used outside it, and
 * in some cases back. Tables of pairs are searched by value or by text, while plain arrays are
 * indexed directly by the enum and therefore depend on its order. A layout leads to its service
 * name through LayOutToServico and to its schema through LayOutToSchema; SchemaNFeToStr then turns
 * that schema into a file stem. Loading the program also registers the NF-e event parser in a
 * registry shared with other documents. Apart from that registration, the tables are constant and
 * the functions keep no state.
 */
#include "fiscal/core/documentos/EventosDFe.h"
#include "fiscal/core/tabelas/TabelaPares.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"
#include "fiscal/nfe/modelo/TabelaPorIndice.h"

#include <cmath>

// Engine tables of the NF-e: service layouts and their schemas, event codes, document
// model and layout versions.
namespace qelt::fiscal::nfe {

namespace {

template <typename T> using P = TParCodigo<T>;

// Service name of each layout: the key of the service-address table. The three event
// layouts share one service; the URL layouts have none.
const P<TLayOut> kServicos[] = {{"NfeRecepcao", LayNfeRecepcao},
                                {"NfeRetRecepcao", LayNfeRetRecepcao},
                                {"NfeCancelamento", LayNfeCancelamento},
                                {"NfeInutilizacao", LayNfeInutilizacao},
                                {"NfeConsultaProtocolo", LayNfeConsulta},
                                {"NfeStatusServico", LayNfeStatusServico},
                                {"NfeConsultaCadastro", LayNfeCadastro},
                                {"RecepcaoEvento", LayNFeCCe},
                                {"RecepcaoEvento", LayNFeEvento},
                                {"RecepcaoEvento", LayNFeEventoAN},
                                {"NfeConsultaDest", LayNFeConsNFeDest},
                                {"NfeDownloadNF", LayNFeDownloadNFe},
                                {"NfeAutorizacao", LayNfeAutorizacao},
                                {"NfeRetAutorizacao", LayNfeRetAutorizacao},
                                {"AdministrarCSCNFCe", LayAdministrarCSCNFCe},
                                {"NFeDistribuicaoDFe", LayDistDFeInt},
                                {"EventoEPEC", LayNFCeEPEC},
                                {"", LayNFeURLQRCode},
                                {"", LayURLConsultaNFe},
                                {"", LayURLConsultaNFCe}};

// Schema that validates the request of each layout, in the order of TLayOut.
const TSchemaNFe kSchemaDoLayOut[] = {schNfe,        schconsReciNFe,  schcancNFe,     schInutNFe,
                                      schconsSitNFe, schconsStatServ, schconsCad,     schenvEvento,
                                      schenvEvento,  schenvEvento,    schconsNFeDest, schdownloadNFe,
                                      schNfe,        schretEnviNFe,   schadmCscNFCe,  schdistDFeInt,
                                      scheventoEPEC, schErro,         schErro,        schErro};
// Checks the number of entries, not their order: two swapped schemas would still compile and
// validate requests against the wrong one. The check names the last layout, so a layout added
// after LayURLConsultaNFCe needs both a new entry above and a new name here.
static_assert(std::size(kSchemaDoLayOut) == LayURLConsultaNFCe + 1);

// The value names of TSchemaNFe: the file stem is the name without "sch".
const char* const kNomesSchema[] = {"schErro",
                                    "schNfe",
                                    "schcancNFe",
                                    "schInutNFe",
                                    "schEnvCCe",
                                    "schEnvEventoCancNFe",
                                    "schEnvConfRecebto",
                                    "schEnvEPEC",
                                    "schconsReciNFe",
                                    "schconsSitNFe",
                                    "schconsStatServ",
                                    "schconsCad",
                                    "schenvEvento",
                                    "schconsNFeDest",
                                    "schdownloadNFe",
                                    "schretEnviNFe",
                                    "schadmCscNFCe",
                                    "schdistDFeInt",
                                    "scheventoEPEC",
                                    "schCancSubst",
                                    "schPedProrrog1",
                                    "schPedProrrog2",
                                    "schCanPedProrrog1",
                                    "schCanPedProrrog2",
                                    "schManifDestConfirmacao",
                                    "schManifDestCiencia",
                                    "schManifDestDesconhecimento",
                                    "schManifDestOperNaoRealizada",
                                    "schCompEntrega",
                                    "schCancCompEntrega",
                                    "schAtorInteressadoNFe",
                                    "schInsucessoEntregaNFe",
                                    "schCancInsucessoEntregaNFe",
                                    "schConcFinanceira",
                                    "schCancConcFinanceira"};
// A name inserted in the wrong place passes this check and shifts the stems of the schemas after
// it, so insert a name at the same position as its enumerator. When the enum gains a new last
// value, that value must be named here.
static_assert(std::size(kNomesSchema) == schCancConcFinanceira + 1);

// The key is "e" followed by the six-digit event code, and the same digits appear in kTpEventoNFe:
// "e110111" here goes with "110111" there. schenvEvento, the general schema of the three layouts
// that share RecepcaoEvento, has no row, because this table is about the specific event inside the
// request.
const P<TSchemaNFe> kSchemaEvento[] = {{"e110110", schEnvCCe},
                                       {"e110111", schcancNFe},
                                       {"e110112", schCancSubst},
                                       {"e110140", schEnvEPEC},
                                       {"e111500", schPedProrrog1},
                                       {"e111501", schPedProrrog2},
                                       {"e111502", schCanPedProrrog1},
                                       {"e111503", schCanPedProrrog2},
                                       {"e110750", schConcFinanceira},
                                       {"e110751", schCancConcFinanceira},
                                       {"e210200", schManifDestConfirmacao},
                                       {"e210210", schManifDestCiencia},
                                       {"e210220", schManifDestDesconhecimento},
                                       {"e210240", schManifDestOperNaoRealizada},
                                       {"e110130", schCompEntrega},
                                       {"e110131", schCancCompEntrega},
                                       {"e110150", schAtorInteressadoNFe},
                                       {"e110192", schInsucessoEntregaNFe},
                                       {"e110193", schCancInsucessoEntregaNFe}};

// Wider than kSchemaEvento: codes such as 610600 can be recognised when read although they have no
// event schema here. A new event that is also sent needs a row in both tables. The rows are in no
// numeric order, so do not assume one when searching. The row for "-99999" is matched as text like
// any other.
const P<TpcnTpEvento> kTpEventoNFe[] = {{"-99999", teNaoMapeado},
                                        {"110110", teCCe},
                                        {"110111", teCancelamento},
                                        {"110112", teCancSubst},
                                        {"110140", teEPECNFe},
                                        {"111500", tePedProrrog1},
                                        {"111501", tePedProrrog2},
                                        {"111502", teCanPedProrrog1},
                                        {"111503", teCanPedProrrog2},
                                        {"210200", teManifDestConfirmacao},
                                        {"210210", teManifDestCiencia},
                                        {"210220", teManifDestDesconhecimento},
                                        {"210240", teManifDestOperNaoRealizada},
                                        {"610600", teRegistroCTe},
                                        {"610614", teMDFeAutorizadoComCTe},
                                        {"790700", teAverbacaoExportacao},
                                        {"990900", teVistoriaSuframa},
                                        {"990910", teConfInternalizacao},
                                        {"110180", teComprEntrega},
                                        {"610554", teRegPasAutMDFeComCte},
                                        {"610510", teRegPasNfeProMDFe},
                                        {"610615", teCancelamentoMDFeAutComCTe},
                                        {"610610", teMDFeAutorizado},
                                        {"110130", teComprEntregaNFe},
                                        {"110131", teCancComprEntregaNFe},
                                        {"110150", teAtorInteressadoNFe},
                                        {"610130", teComprEntregaCTe},
                                        {"610131", teCancComprEntregaCTe},
                                        {"610601", teCTeCancelado},
                                        {"110192", teInsucessoEntregaNFe},
                                        {"110193", teCancInsucessoEntregaNFe},
                                        {"610514", teRegPasNfeProMDFeCte},
                                        {"610500", teRegistroPassagemNFe},
                                        {"110750", teConcFinanceira},
                                        {"110751", teCancConcFinanceira},
                                        {"510630", teRegistroPassagemMDFe}};

const P<TpcnModeloDF> kModeloDF[] = {{"55", moNFe}, {"65", moNFCe}};
// The texts carry two decimals, so 3.10 and not 3.1 is the written form. Keep the rows in step
// with kVersaoDFDbl, which gives the same versions as numbers.
const P<TpcnVersaoDF> kVersaoDF[] = {{"2.00", ve200}, {"3.00", ve300}, {"3.10", ve310}, {"4.00", ve400}};
const P<TpcnVersaoQrCode> kVersaoQrCode[] = {{"0", veqr000}, {"1", veqr100}, {"2", veqr200}, {"3", veqr300}};

// Indexed by TpcnVersaoDF, so the position decides: ve310 must find 3.1 in the third place.
// DblToVersaoDF repeats these numbers as its limits, and a new version has to be added in both.
const double kVersaoDFDbl[] = {2.0, 3.0, 3.1, 4.0};
static_assert(std::size(kVersaoDFDbl) == ve400 + 1);
// Position and number happen to coincide for the QR Code versions, yet the lookup goes by the
// position of the enum value and not by the number.
const double kVersaoQrCodeDbl[] = {0, 1, 2, 3};
static_assert(std::size(kVersaoQrCodeDbl) == veqr300 + 1);

// A version computed as 3.0999999... still counts as 3.10.
constexpr double kFolgaVersao = 1e-9;

// Readers of event answers reach the NF-e event codes through the shared registry.
[[maybe_unused]] const bool kRegistrado = (RegistrarStrToTpEventoNFe(), true);

} // namespace

// The result is not unique to a layout: LayNFeCCe, LayNFeEvento and LayNFeEventoAN all give
// "RecepcaoEvento".
QString LayOutToServico(TLayOut t) {
    return TabelaEnumToStr(t, kServicos);
}
// Not a true inverse of LayOutToServico. A name shared by several rows cannot tell which of their
// layouts was meant, so code that needs the exact event layout must keep the TLayOut value itself.
TLayOut ServicoToLayOut(bool& ok, const QString& s) {
    return TabelaStrToEnum(ok, s, kServicos);
}

// schErro means that there is no schema to validate against. The URL layouts hold it in the table,
// so this answer does not by itself prove that t was invalid.
TSchemaNFe LayOutToSchema(TLayOut t) {
    return PorIndice(t, kSchemaDoLayOut, schErro);
}

// Dropping the first three characters removes "sch", so schconsReciNFe gives "consReciNFe". Letter
// case is kept from the table, which matters where file names are case-sensitive. A name without
// that prefix would lose three letters of its stem.
QString SchemaNFeToStr(TSchemaNFe t) {
    return QString::fromLatin1(PorIndice(t, kNomesSchema)).mid(3);
}

// Takes the specific schema of an event, for example schEnvEPEC to "e110140". For the file stem of
// the same schema use SchemaNFeToStr, which gives "EnvEPEC".
QString SchemaEventoToStr(TSchemaNFe t) {
    return TabelaEnumToStr(t, kSchemaEvento);
}

// The signature is fixed by its second use: RegistrarStrToTpEventoNFe passes this function as a
// pointer to the shared registry, so changing the parameters breaks the registration as well.
TpcnTpEvento StrToTpEventoNFe(bool& ok, const QString& s) {
    return TabelaStrToEnum(ok, s, kTpEventoNFe);
}

// Runs while static objects are being initialised, through kRegistrado. The order of such
// initialisation between source files is not defined, so another static initialiser must not count
// on the NF-e parser being registered already.
void RegistrarStrToTpEventoNFe() {
    RegistrarStrToTpEvento(StrToTpEventoNFe, QStringLiteral("NFe"));
}

QString ModeloDFToStr(TpcnModeloDF t) {
    return TabelaEnumToStr(t, kModeloDF);
}
TpcnModeloDF StrToModeloDF(bool& ok, const QString& s) {
    return TabelaStrToEnum(ok, s, kModeloDF);
}

// A choice between two texts and not a table lookup: any value other than moNFCe yields "NFe", so
// there is no empty result to handle. ModeloDFToStr gives the numeric model instead, "65" for
// moNFCe.
QString ModeloDFToPrefixo(TpcnModeloDF t) {
    return t == moNFCe ? QStringLiteral("NFCe") : QStringLiteral("NFe");
}

QString VersaoDFToStr(TpcnVersaoDF t) {
    return TabelaEnumToStr(t, kVersaoDF);
}

// Sorts a number into a range instead of demanding an exact version: 3.05 gives ve300, anything
// clearly below 3 gives ve200, even 0 or a negative, and 5.0 gives ve400. A caller that must
// reject unknown versions cannot rely on ok for that, since it turns false for NaN alone.
TpcnVersaoDF DblToVersaoDF(bool& ok, double d) {
    ok = true;
    if (d < 3.0 - kFolgaVersao) return ve200;
    // Each upper limit is the lower limit of the next test, slack included, so no number falls
    // between two versions. With a slack of 1e-9, 3.0999999995 already counts as 3.10 while 3.09
    // stays at 3.00.
    if (d >= 3.0 - kFolgaVersao && d < 3.1 - kFolgaVersao) return ve300;
    if (d >= 3.1 - kFolgaVersao && d < 4.0 - kFolgaVersao) return ve310;
    // The condition looks redundant after the tests above but must stay. Every comparison with NaN
    // is false, and a plain return here would report NaN as ve400 with ok still true.
    if (d >= 4.0 - kFolgaVersao) return ve400;
    ok = false; // not a number
    return ve310;
}

// The numbers returned here survive the way back: ve310 gives 3.1, which DblToVersaoDF sorts into
// ve310 again.
double VersaoDFToDbl(TpcnVersaoDF t) {
    return PorIndice(t, kVersaoDFDbl);
}

QString VersaoQrCodeToStr(TpcnVersaoQrCode t) {
    return TabelaEnumToStr(t, kVersaoQrCode);
}

// Gives the version as a number for comparisons, veqr200 as 2.0; VersaoQrCodeToStr gives the text
// "2" for the same value.
double VersaoQrCodeToDbl(TpcnVersaoQrCode t) {
    return PorIndice(t, kVersaoQrCodeDbl);
}

} // namespace qelt::fiscal::nfe

/*
 * Translates event kinds, schemas and situations between enumerations and texts. Going from a kind
 * to its code is a plain table lookup, but the way back needs the document kind, because some
 * codes appear twice in the table. That reading goes through a process-wide registry of parsers
 * keyed by document name, which must be filled before the first lookup. Schema names are matched
 * by their position in a table, so the order of those rows carries meaning.
 */
#include "fiscal/core/documentos/EventosDFe.h"
#include "fiscal/core/tabelas/TabelaPares.h"
#include "platform/Exception.h"
#include <vector>

namespace qelt::fiscal {

namespace {

// Indexed by the enumeration: seven codes belong to two kinds each.
const char* const kCodigosEvento[] = {
    "-99999", "110110", "110111", "210200", "210210", "210220", "210240", "110112", "110113", "110114",
    "110160", "310620", "510620", "110140", "610600", "610501", "610550", "610601", "610611", "990900",
    "111500", "111501", "111502", "111503", "411500", "411501", "411502", "411503", "610500", "990910",
    "000000", "610610", "610110", "110170", "310610", "110115", "310611", "610614", "610510", "610514",
    "610554", "610615", "790700", "240130", "240131", "240140", "240150", "240160", "240170", "440130",
    "440140", "440150", "440160", "110112", "110116", "110180", "110181", "110115", "240140", "240150",
    "240170", "110116", "110117", "310112", "110130", "110131", "110150", "610130", "610131", "110117",
    "110118", "610111", "110190", "110191", "110192", "110193", "110750", "110751", "510630"};
// Stops the build when a kind is added at the end without its code. It checks the count only: two
// codes in swapped places would still compile, so a new code must go at the position of its
// enumeration value.
static_assert(sizeof(kCodigosEvento) / sizeof(kCodigosEvento[0]) == teRegistroPassagemMDFe + 1);

// Folder names of the event kinds; the eleven kinds missing here have none.
const TParCodigo<TpcnTpEvento> kNomesEvento[] = {
    {"NaoMapeado", teNaoMapeado},
    {"CCe", teCCe},
    {"Cancelamento", teCancelamento},
    {"ManifDestConfirmacao", teManifDestConfirmacao},
    {"ManifDestCiencia", teManifDestCiencia},
    {"ManifDestDesconhecimento", teManifDestDesconhecimento},
    {"ManifDestOperNaoRealizada", teManifDestOperNaoRealizada},
    {"Encerramento", teEncerramento},
    {"EPEC", teEPEC},
    {"InclusaoCondutor", teInclusaoCondutor},
    {"MultiModal", teMultiModal},
    {"RegistroPassagem", teRegistroPassagem},
    {"RegistroPassagemBRId", teRegistroPassagemBRId},
    {"EPECNFe", teEPECNFe},
    {"RegistroCTe", teRegistroCTe},
    {"RegistroPassagemNFeCancelado", teRegistroPassagemNFeCancelado},
    {"RegistroPassagemNFeRFID", teRegistroPassagemNFeRFID},
    {"CTeCancelado", teCTeCancelado},
    {"MDFeCancelado", teMDFeCancelado},
    {"VistoriaSuframa", teVistoriaSuframa},
    {"PedProrrog1", tePedProrrog1},
    {"PedProrrog2", tePedProrrog2},
    {"CanPedProrrog1", teCanPedProrrog1},
    {"CanPedProrrog2", teCanPedProrrog2},
    {"EventoFiscoPP1", teEventoFiscoPP1},
    {"EventoFiscoPP2", teEventoFiscoPP2},
    {"EventoFiscoCPP1", teEventoFiscoCPP1},
    {"EventoFiscoCPP2", teEventoFiscoCPP2},
    {"RegistroPassagemNFe", teRegistroPassagemNFe},
    {"ConfInternalizacao", teConfInternalizacao},
    {"CTeAutorizado", teCTeAutorizado},
    {"MDFeAutorizado", teMDFeAutorizado},
    {"PrestDesacordo", tePrestDesacordo},
    {"GTV", teGTV},
    {"MDFeAutorizado2", teMDFeAutorizado2},
    {"NaoEmbarque", teNaoEmbarque},
    {"MDFeCancelado2", teMDFeCancelado2},
    {"MDFeAutorizadoComCTe", teMDFeAutorizadoComCTe},
    {"RegPasNfeProMDFe", teRegPasNfeProMDFe},
    {"RegPasNfeProMDFeCte", teRegPasNfeProMDFeCte},
    {"RegPasAutMDFeComCte", teRegPasAutMDFeComCte},
    {"CancelamentoMDFeAutComCTe", teCancelamentoMDFeAutComCTe},
    {"AverbacaoExportacao", teAverbacaoExportacao},
    {"AutCteComplementar", teAutCteComplementar},
    {"CancCteComplementar", teCancCteComplementar},
    {"CTeSubstituicao", teCTeSubstituicao},
    {"CTeAnulacao", teCTeAnulacao},
    {"LiberacaoEPEC", teLiberacaoEPEC},
    {"LiberacaoPrazoCanc", teLiberacaoPrazoCanc},
    {"AutorizadoRedespacho", teAutorizadoRedespacho},
    {"AutorizadoRedespIntermed", teautorizadoRedespIntermed},
    {"AutorizadoSubcontratacao", teAutorizadoSubcontratacao},
    {"AutorizadoServMultimodal", teautorizadoServMultimodal},
    {"CancelamentoPorSubstituicao", teCancSubst},
    {"AlteracaoPoltrona", teAlteracaoPoltrona},
    {"ExcessoBagagem", teExcessoBagagem},
    {"EncerramentoFisco", teEncerramentoFisco},
    {"ComprEntregaNFe", teComprEntregaNFe},
    {"CancComprEntregaNFe", teCancComprEntregaNFe},
    {"AtorInteressadoNFe", teAtorInteressadoNFe},
    {"ComprEntregaCTe", teComprEntregaCTe},
    {"CancComprEntregaCTe", teCancComprEntregaCTe},
    {"CancPrestDesacordo", teCancPrestDesacordo},
    {"InsucessoEntregaCTe", teInsucessoEntregaCTe},
    {"CancInsucessoEntregaCTe", teCancInsucessoEntregaCTe},
    {"ConcFinanceira", teConcFinanceira},
    {"CancConcFinanceira", teCancConcFinanceira},
    {"RegistroPassagemMDFe", teRegistroPassagemMDFe}};
// 79 codes less the 11 kinds without a name. These rows carry their kind explicitly, so their
// order is free, unlike that of the codes above.
static_assert(sizeof(kNomesEvento) / sizeof(kNomesEvento[0]) == 68);

// StrToSchemaDFe casts the index of the matching row to TSchemaDFe, so the rows must follow the
// order of the enumeration.
const char* const kNomesSchema[] = {"schresNFe",  "schresEvento",     "schprocNFe",        "schprocEventoNFe",
                                    "schresCTe",  "schprocCTe",       "schprocCTeOS",      "schprocEventoCTe",
                                    "schresMDFe", "schprocMDFe",      "schprocEventoMDFe", "schresBPe",
                                    "schprocBPe", "schprocEventoBPe", "schprocGTVe",       "schprocCTeSimp"};
// Ties the last row to the last schema, so that an index found in the table can always be cast.
static_assert(sizeof(kNomesSchema) / sizeof(kNomesSchema[0]) == schprocCTeSimp + 1);

const TParCodigo<TSituacaoDFe> kSituacao[] = {
    {"1", snAutorizado}, {"2", snDenegado}, {"3", snCancelado}, {"4", snEncerrado}};

// Created on the first call and not at load time, so code that registers from a static initialiser
// in another source file finds it ready whatever the initialisation order. Nothing here locks it:
// adding an entry may move the others, so registration must not overlap with lookups on other
// threads.
std::vector<TStrToTpEventoDFe>& Registro() {
    static std::vector<TStrToTpEventoDFe> registro;
    return registro;
}

// Changes a to z only; accented and other letters stay as they are and the length is kept. Names
// are compared after passing both sides through it.
QString MaiusculasAscii(const QString& s) {
    QString r = s;
    for (QChar& c : r) {
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 'a' + 'A');
    }
    return r;
}

} // namespace

QString TpEventoToStr(TpcnTpEvento t) {
    // Keeps a value beyond the last kind from reading past the end of the table; the answer is
    // then an empty text.
    if (t > teRegistroPassagemMDFe) return {};
    return QString::fromLatin1(kCodigosEvento[t]);
}

QString TpEventoToNome(TpcnTpEvento t) {
    return TabelaEnumToStr(t, kNomesEvento);
}

// The name is stored in upper case, so "NFe" and "nfe" are the same entry. A second registration
// under a known name is dropped silently, which also keeps names unique in the registry.
void RegistrarStrToTpEvento(TStrToTpEvento metodo, const QString& nomeDFe) {
    const QString nome = MaiusculasAscii(nomeDFe);
    for (const auto& entrada : Registro()) {
        if (entrada.NomeDFe == nome) return;
    }
    Registro().push_back({std::move(metodo), nome});
}

// 110112, for example, stands at two positions of the code table, so `s` alone cannot settle the
// kind and the parser registered for `nomeDFe` decides. When one is found, `ok` is whatever that
// parser sets.
TpcnTpEvento StrToTpEventoDFe(bool& ok, const QString& s, const QString& nomeDFe) {
    const QString nome = MaiusculasAscii(nomeDFe);
    TpcnTpEvento resultado = teNaoMapeado;
    bool achou = false;
    for (const auto& entrada : Registro()) {
        // An entry holding an empty function is passed over and counts as not found, since calling
        // it would throw std::bad_function_call. Names are unique, so at most one entry matches
        // and the loop needs no early exit.
        if (entrada.NomeDFe == nome && entrada.StrToTpEventoMethod) {
            resultado = entrada.StrToTpEventoMethod(ok, s);
            achou = true;
        }
    }
    if (!achou) ok = false;
    return resultado;
}

// Accepts a schema file name as well as a bare one: "procNFe_v4.00.xsd" is cut at the underscore
// to "procNFe", gets the prefix as "schprocNFe" and matches row 2.
TSchemaDFe StrToSchemaDFe(const QString& s) {
    const qsizetype sublinhado = s.indexOf(u'_');
    QString nome = sublinhado >= 0 ? s.left(sublinhado) : s;
    // This test minds letter case although the comparison below does not: the prefix must be
    // written "sch" in lower case, or a second one is put in front and the lookup fails.
    if (!nome.startsWith(QLatin1String("sch"))) nome.prepend(QLatin1String("sch"));
    const QString chave = MaiusculasAscii(nome);
    for (std::size_t i = 0; i < sizeof(kNomesSchema) / sizeof(kNomesSchema[0]); ++i) {
        if (MaiusculasAscii(QString::fromLatin1(kNomesSchema[i])) == chave) return static_cast<TSchemaDFe>(i);
    }
    // Quotes the name after the cut and the prefix, which may differ from the text that was passed
    // in.
    throw qelt::Exception(QStringLiteral("\"%1\" não é um valor TSchemaDFe válido.").arg(nome));
}

// The table knows the texts "1" to "4" only; "3" gives snCancelado.
TSituacaoDFe StrToSituacaoDFe(bool& ok, const QString& s) {
    return TabelaStrToEnum(ok, s, kSituacao);
}

} // namespace qelt::fiscal

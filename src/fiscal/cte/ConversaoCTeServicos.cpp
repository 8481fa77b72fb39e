#include "fiscal/core/tabelas/TabelaPares.h"
#include "fiscal/cte/ConversaoCTe.h"

#include <iterator>

// Engine tables of the CT-e: document models and their name prefixes, layout versions,
// service layouts and their schemas, and the event codes.
namespace qelt::fiscal::cte {

namespace {

template <typename T> using PS = TParCodigo<T>;

// The simplified CT-e writes model 57 too; reading "57" must give the plain CT-e, so the
// reading table leaves it out.
const PS<TModeloCTe> kModeloEscrita[] = {{"57", moCTe}, {"64", moGTVe}, {"67", moCTeOS}, {"57", moCTeSimp}};
const PS<TModeloCTe> kModeloLeitura[] = {{"57", moCTe}, {"64", moGTVe}, {"67", moCTeOS}};
const PS<TModeloCTe> kPrefixo[] = {
    {"CTe", moCTe}, {"GTVe", moGTVe}, {"CTeOS", moCTeOS}, {"CTeSimp", moCTeSimp}};

const PS<TVersaoCTe> kVersao[] = {{"2.00", ve200}, {"3.00", ve300}, {"4.00", ve400}};
const double kVersaoDbl[] = {2.0, 3.0, 4.0};
static_assert(std::size(kVersaoDbl) == ve400 + 1);

// The two address-only layouts have no service name, so the empty text reads as no layout.
const PS<TLayOutCTe> kServicos[] = {
    {"CTeRecepcao", LayCTeRecepcao},          {"CTeRetRecepcao", LayCTeRetRecepcao},
    {"CTeCancelamento", LayCTeCancelamento},  {"CTeInutilizacao", LayCTeInutilizacao},
    {"CTeConsultaProtocolo", LayCTeConsulta}, {"CTeStatusServico", LayCTeStatusServico},
    {"CTeConsultaCadastro", LayCTeCadastro},  {"RecepcaoEvento", LayCTeEvento},
    {"RecepcaoEventoAN", LayCTeEventoAN},     {"CTeDistribuicaoDFe", LayCTeDistDFeInt},
    {"CTeRecepcaoOS", LayCTeRecepcaoOS},      {"CTeRecepcaoSinc", LayCTeRecepcaoSinc},
    {"CTeRecepcaoGTVe", LayCTeRecepcaoGTVe},  {"CTeRecepcaoSimp", LayCTeRecepcaoSimp}};

// Schema of the request of each layout, in the order of TLayOutCTe.
const TSchemaCTe kSchemaDoLayOut[] = {
    schCTe,     schconsReciCTe, schcancCTe,   schInutCTe,    schconsSitCTe, schconsStatServCTe,
    schconsCad, schEventoCTe,   schEventoCTe, schdistDFeInt, schCTeOS,      schCTe,
    schGTVe,    schErro,        schErro,      schCTeSimp};
static_assert(std::size(kSchemaDoLayOut) == LayCTeRecepcaoSimp + 1);

// The value names of TSchemaCTe: the file stem is the name without "sch".
const char* const kNomesSchema[] = {"schErro",
                                    "schCTe",
                                    "schCTeOS",
                                    "schGTVe",
                                    "schcancCTe",
                                    "schInutCTe",
                                    "schEventoCTe",
                                    "schCTeSimp",
                                    "schconsReciCTe",
                                    "schconsSitCTe",
                                    "schconsStatServCTe",
                                    "schconsCad",
                                    "schcteModalAereo",
                                    "schcteModalAquaviario",
                                    "schcteModalDutoviario",
                                    "schcteModalFerroviario",
                                    "schcteModalRodoviario",
                                    "schcteMultiModal",
                                    "schevEPECCTe",
                                    "schevCancCTe",
                                    "schevRegMultimodal",
                                    "schevCCeCTe",
                                    "schdistDFeInt",
                                    "schcteModalRodoviarioOS",
                                    "schevPrestDesacordo",
                                    "schevGTV",
                                    "schevCECTe",
                                    "schevCancCECTe",
                                    "schevCancPrestDesacordo",
                                    "schevIECTe",
                                    "schevCancIECTe"};
static_assert(std::size(kNomesSchema) == schevCancIECTe + 1);

const PS<TpcnTpEvento> kTpEventoCTe[] = {
    {"-99999", teNaoMapeado},          {"110110", teCCe},
    {"110111", teCancelamento},        {"110113", teEPEC},
    {"110160", teMultiModal},          {"110170", teGTV},
    {"110180", teComprEntrega},        {"110181", teCancComprEntrega},
    {"610110", tePrestDesacordo},      {"310610", teMDFeAutorizado2},
    {"310611", teMDFeCancelado2},      {"610111", teCancPrestDesacordo},
    {"110190", teInsucessoEntregaCTe}, {"110191", teCancInsucessoEntregaCTe}};

// The distribution answer of the core reads CT-e event codes through its registry.
[[maybe_unused]] const bool kRegistrado = (RegistrarStrToTpEventoCTe(), true);

} // namespace

QString ModeloCTeToStr(TModeloCTe t) {
    return TabelaEnumToStr(t, kModeloEscrita);
}
TModeloCTe StrToModeloCTe(bool& ok, const QString& s) {
    return TabelaStrToEnum(ok, s, kModeloLeitura);
}
QString ModeloCTeToPrefixo(TModeloCTe t) {
    return TabelaEnumToStr(t, kPrefixo);
}

QString VersaoCTeToStr(TVersaoCTe t) {
    return TabelaEnumToStr(t, kVersao);
}
TVersaoCTe StrToVersaoCTe(bool& ok, const QString& s) {
    return TabelaStrToEnum(ok, s, kVersao);
}
double VersaoCTeToDbl(TVersaoCTe t) {
    return t <= ve400 ? kVersaoDbl[t] : 0.0;
}
TVersaoCTe DblToVersaoCTe(bool& ok, double d) {
    for (std::size_t i = 0; i < std::size(kVersaoDbl); ++i) {
        if (d == kVersaoDbl[i]) {
            ok = true;
            return static_cast<TVersaoCTe>(i);
        }
    }
    ok = false;
    return ve200;
}

QString VersaoModalCTeToStr(TVersaoCTe t, TpcteModal) {
    return VersaoCTeToStr(t);
}

QString LayOutCTeToServico(TLayOutCTe t) {
    return TabelaEnumToStr(t, kServicos);
}
TLayOutCTe ServicoToLayOutCTe(bool& ok, const QString& s) {
    return TabelaStrToEnum(ok, s, kServicos);
}
TSchemaCTe LayOutCTeToSchema(TLayOutCTe t) {
    return t < std::size(kSchemaDoLayOut) ? kSchemaDoLayOut[t] : schErro;
}
QString SchemaCTeToStr(TSchemaCTe t) {
    return t < std::size(kNomesSchema) ? QString::fromLatin1(kNomesSchema[t]).mid(3) : QString();
}

TpcnTpEvento StrToTpEventoCTe(bool& ok, const QString& s) {
    return TabelaStrToEnum(ok, s, kTpEventoCTe);
}

void RegistrarStrToTpEventoCTe() {
    RegistrarStrToTpEvento(StrToTpEventoCTe, QStringLiteral("CTe"));
}

} // namespace qelt::fiscal::cte

/*
 * Builds and tears down the NF-e/NFC-e component and answers questions that depend on layout,
 * model, state and emission mode. The constructor creates the note list and event batch before the
 * services that refer to them. The schema lookups turn a service name or a piece of XML into a
 * schema, and the service lookup reads the settings on every call. The contingency key is computed
 * from the note alone.
 */
#include "fiscal/nfe/VizeNFe.h"

#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/eventos/EventoNFe.h"
#include "fiscal/nfe/eventos/InutNFe.h"
#include "fiscal/nfe/modelo/NFe.h"
#include "fiscal/nfe/ws/WebServices.h"
#include "fiscal/nfe/xml/NFeW.h"

#include <cmath>

namespace qelt::fiscal::nfe {

const char* TFamiliaNFe::NameSpace() {
    return kNameSpaceNFe;
}

QString TFamiliaNFe::Prefixo(TpcnModeloDF modelo) {
    return ModeloDFToPrefixo(modelo);
}

QString TFamiliaNFe::Servico(TLayOut layout) {
    return LayOutToServico(layout);
}

double TFamiliaNFe::Versao(TpcnVersaoDF versao) {
    return VersaoDFToDbl(versao);
}

TpcnVersaoDF VersaoNumeroToVersaoDF(double versao) {
    // Rounding to two decimals absorbs floating-point noise before the comparisons: 3.0999999
    // becomes 3.10 and gives ve310, not ve300.
    const double v = std::round(versao * 100) / 100;
    if (v >= 4.00) return ve400;
    if (v >= 3.10) return ve310;
    if (v >= 3.00) return ve300;
    return ve200;
}

TCartaCorrecao::TCartaCorrecao() : cce_(std::make_unique<TEventoNFe>()) {}
// Defined here because the header only forward-declares TEventoNFe, and unique_ptr needs the
// complete type to delete it.
TCartaCorrecao::~TCartaCorrecao() = default;

TVizeNFe::TVizeNFe() : TComponenteDFe(false) {
    Inicializar();
    notas_ = std::make_unique<TNotasFiscais>(*this);
    cartaCorrecao_ = std::make_unique<TCartaCorrecao>();
    evento_ = std::make_unique<TEventoNFe>();
    inutNFe_ = std::make_unique<TinutNFe>();
    // The services keep references to the note list and the event batch made above.
    webServices_ = std::make_unique<TWebServices>(*this);
}

TVizeNFe::~TVizeNFe() {
    // The explicit resets set this order; left to the language, members would go in reverse and
    // the services first. As the services go last, their destructor must not use the notes or the
    // event batch.
    notas_.reset();
    cartaCorrecao_.reset();
    evento_.reset();
    inutNFe_.reset();
    webServices_.reset();
    SetDANFE(nullptr);
}

void TVizeNFe::SetDANFE(TVizeDFeDANFeReport* valor) {
    TrocarVinculo(danfe_, valor, this, &TVizeDFeDANFeReport::VIZeNFe);
}

void TVizeNFe::ComponenteRemovido(TComponenteVinculavel* AComponente) {
    TVizeDFe::ComponenteRemovido(AComponente);
    // The report is linked, not owned, so the pointer is dropped when the report goes away;
    // otherwise DANFE() would return a dangling pointer.
    if (danfe_ && AComponente == danfe_) danfe_ = nullptr;
}

QString TVizeNFe::GetNomeSchema(const QString& NomeServico) const {
    bool ok = false;
    const TLayOut layout = ServicoToLayOut(ok, NomeServico);
    // An unknown or empty service name gives an empty schema name, as does a layout that maps to
    // schErro.
    if (!ok || NomeServico.isEmpty()) return {};
    const TSchemaNFe schema = LayOutToSchema(layout);
    return schema == schErro ? QString() : SchemaNFeToStr(schema);
}

bool TVizeNFe::EhAutorizacao(TpcnVersaoDF AVersao, TpcnModeloDF AModelo, int AUFCodigo) const {
    // NFC-e at 3.10 depends on the state: code 13 gives false and the others true. At 4.00 the
    // state no longer matters.
    if (AModelo == moNFCe && AVersao == ve310) return AUFCodigo != 13;
    return AVersao == ve310 || AVersao == ve400;
}

TSchemaNFe TVizeNFe::IdentificaSchema(const QString& AXML) const {
    if (AXML.contains(QLatin1String("<infNFe"))) return schNfe;
    if (AXML.contains(QLatin1String("<infCanc"))) return schcancNFe;
    if (AXML.contains(QLatin1String("<infInut"))) return schInutNFe;
    if (!AXML.contains(QLatin1String("<infEvento"))) return schNfe;
    const qsizetype a = AXML.indexOf(QLatin1String("<tpEvento>"));
    const qsizetype b = a < 0 ? -1 : AXML.indexOf(QLatin1String("</tpEvento>"), a);
    // The 10 is the length of the opening tag. A missing or unclosed tag leaves the type empty,
    // which falls through to schEnvCCe like any type not listed below.
    const QString evento = b < 0 ? QString() : AXML.mid(a + 10, b - a - 10).trimmed();
    if (evento == QLatin1String("110111")) return schEnvEventoCancNFe;
    if (evento == QLatin1String("210200") || evento == QLatin1String("210210") ||
        evento == QLatin1String("210220") || evento == QLatin1String("210240"))
        return schEnvConfRecebto;
    if (evento == QLatin1String("110140")) return schEnvEPEC;
    return schEnvCCe;
}

QString TVizeNFe::GerarNomeArqSchemaEvento(TSchemaNFe ASchemaEventoNFe, double VersaoServico) {
    if (VersaoServico == 0) return {};
    QString nome = SchemaEventoToStr(ASchemaEventoNFe);
    // The EPEC schema name also carries the model name, so it follows the configured model.
    if (ASchemaEventoNFe == schEnvEPEC) nome += GetNomeModeloDFe();
    return NomeArqSchemaVersao(Configuracoes().Arquivos().PathSchemas(), nome, VersaoServico);
}

void TVizeNFe::LerServicoDeParams(TLayOut LayOutServico, double& Versao, QString& URL, QString& Servico,
                                  QString& SoapAction) {
    const TConfiguracoesNFe& c = Configuracoes();
    URL.clear();
    Servico.clear();
    SoapAction.clear();
    // Versao is overwritten with the configured version, so the caller's value is ignored on
    // entry.
    Versao = VersaoDFToDbl(c.Geral().VersaoDF());
    QString uf = c.WebServices().UF();
    // In the two SVC modes the service is looked up under the contingency environment instead of
    // the configured state.
    if (c.Geral().FormaEmissao == teSVCAN) uf = QStringLiteral("SVC-AN");
    if (c.Geral().FormaEmissao == teSVCRS) uf = QStringLiteral("SVC-RS");
    TVizeDFe::LerServicoDeParams(GetNomeModeloDFe(), uf, c.WebServices().Ambiente,
                                 LayOutToServico(LayOutServico), Versao, URL, Servico, SoapAction);
}

QString TVizeNFe::GerarChaveContingencia(const TNFe& FNFe) const {
    const bool exterior = FNFe.Dest.EnderDest.UF == QLatin1String("EX");
    QString uf;
    // Two digits: 99 for a foreign recipient, else the start of the municipality code, the
    // recipient's on an outgoing note and the issuer's otherwise. Municipality 3550308 gives 35.
    if (exterior)
        uf = QStringLiteral("99");
    else
        uf = QString::number(FNFe.Ide.tpNF == tnSaida ? FNFe.Dest.EnderDest.cMun : FNFe.Emit.EnderEmit.cMun)
                 .left(2);
    const TpcnTipoEmissao t = FNFe.Ide.tpEmis;
    const QString modo = (t == teContingencia || t == teFSDA || t == teSVCAN || t == teSVCRS)
                             ? TpEmisToStr(t)
                             : QStringLiteral("0");
    const QString documento =
        exterior ? QString(14, u'0') : FNFe.Dest.CNPJCPF.trimmed().rightJustified(14, u'0').left(14);
    const QString valor =
        QString::number(qint64(std::llround(FNFe.Total.ICMSTot.vNF * 100))).rightJustified(14, u'0');
    const QString icms = FNFe.Total.ICMSTot.vICMS != 0 ? QStringLiteral("1") : QStringLiteral("2");
    const QString st = FNFe.Total.ICMSTot.vST != 0 ? QStringLiteral("1") : QStringLiteral("2");
    const QString dia = QString::number(FNFe.Ide.dEmi.date().day()).rightJustified(2, u'0');
    // The order and widths are fixed: 2 + 1 + 14 + 14 + 1 + 1 + 2, 35 characters before the check
    // digit.
    const QString base = uf + modo + documento + valor + icms + st + dia;
    return ComDigitoContingencia(base);
}

} // namespace qelt::fiscal::nfe

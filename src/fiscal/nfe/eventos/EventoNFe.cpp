/*
 * Builds the envEvento message from the events in the batch. GerarXml drops the alerts and tree of
 * the previous run, appends one evento per item, hands the finished tree to the document and only
 * then takes its text into XmlEnvio. GerarEvento stores the computed id in the event itself before
 * GerarInfEvento writes it, so generating the XML changes the batch.
 */
#include "fiscal/nfe/eventos/EventoNFe.h"

#include "fiscal/core/dfe/InfEventoDFe.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/xml/NFeW.h"

namespace qelt::fiscal::nfe {

namespace {

// Exceeding it only adds an alert: with 21 events all 21 are written.
constexpr int kMaximoEventos = 20;

} // namespace

TEventoNFe::TEventoNFe() = default;
TEventoNFe::~TEventoNFe() = default;

std::unique_ptr<TVizeXmlWriterOptions> TEventoNFe::CreateOptions() const {
    return std::make_unique<TVizeXmlWriterOptions>();
}

// The clock reading of the moment is kept and its own time zone is dropped; nothing is converted.
// A moment of 10:00 UTC for a state at -03:00 comes out as 10:00:00-03:00.
QString TEventoNFe::MomentoComFuso(const QDateTime& momento, const QString& UF) const {
    if (!momento.isValid()) return QString();
    const QDateTime local(momento.date(), momento.time());
    QString fuso;
    switch (TimeZoneConf.ModoDeteccao()) {
    case tzManual:
        fuso = TimeZoneConf.TimeZoneStr();
        break;
    case tzPCN:
        fuso = TimeZoneUF(UF, local);
        break;
    case tzSistema:
    default:
        // The offset is the one in force on the date of the moment, not today's, so a daylight
        // saving change between the two is respected. UF plays no part in this mode.
        fuso = TextoOffset(local.offsetFromUtc());
        break;
    }
    return local.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + fuso;
}

bool TEventoNFe::GerarXml() {
    ListaDeAlertas.clear();
    Document().Clear();
    const QString ns = QLatin1String(kNameSpaceNFe);
    auto raiz = CreateElement(QStringLiteral("envEvento"), ns);
    raiz->SetAttribute(QStringLiteral("versao"), Versao);
    raiz->AppendChild(AddNode(tcInt64, QStringLiteral("#1"), QStringLiteral("idLote"), 1, 15, 1,
                              QVariant::fromValue<qint64>(idLote), QStringLiteral("Numero do Lote")));
    for (int i = 0; i < Evento.Count(); ++i) {
        TInfEventoCollectionItem& item = Evento[i];
        raiz->AppendChild(GerarEvento(item.InfEvento, item.signature));
    }
    if (Evento.Count() > kMaximoEventos)
        wAlerta(QStringLiteral("#1"), QStringLiteral("evento"), QString(),
                AlertaMaximoOcorrencias(kMaximoEventos));
    Document().SetRoot(std::move(raiz));
    XmlEnvio = XmlEmUmaLinha(Document().Xml());
    return true;
}

std::unique_ptr<TVizeXmlNode> TEventoNFe::GerarEvento(TInfEvento& ev, const TSignature& signature) {
    // Must come before GerarInfEvento, which receives the event as const and copies ev.id into the
    // Id attribute. The sequence has at least two digits: 1 gives "01", 12 gives "12".
    ev.id = IdEventoDFe(*this, ev.TipoEvento(), ev.chNFe, QString::asprintf("%.2d", ev.nSeqEvento));
    auto evento = CreateElement(QStringLiteral("evento"), QLatin1String(kNameSpaceNFe));
    evento->SetAttribute(QStringLiteral("versao"), Versao);
    evento->AppendChild(GerarInfEvento(ev));
    if (!signature.URI.isEmpty()) evento->AppendChild(GerarSignature(signature));
    return evento;
}

std::unique_ptr<TVizeXmlNode> TEventoNFe::GerarInfEvento(const TInfEvento& ev) {
    auto inf = CreateElement(QStringLiteral("infEvento"));
    inf->SetAttribute(QStringLiteral("Id"), ev.id);
    // The header fields go in ahead of verEvento and detEvento, since children are written in the
    // order they are appended. In tzPCN mode the offset of dhEvento follows the state of cOrgao().
    GerarCabecalhoEventoDFe(*this, *inf,
                            {QStringLiteral("chNFe"), QStringLiteral("Chave de NF-e inválida"), ev.chNFe,
                             ev.cOrgao(), ev.tpAmb, ev.CNPJ, ev.tpEvento, ev.TipoEvento(),
                             MomentoComFuso(ev.dhEvento, CodigoUFToUF(ev.cOrgao())), ev.nSeqEvento});
    inf->AppendChild(AddNode(tcStr, QStringLiteral("HP16"), QStringLiteral("verEvento"), 1, 4, 1, Versao));

    // The texts of these two kinds carry accents the layout requires; the switch holds for
    // this detail only, so later events and batches keep the option as set.
    const bool acentosLivres = ev.tpEvento == teAtorInteressadoNFe || ev.tpEvento == teCancConcFinanceira;
    // The previous value is remembered rather than assumed: if the option was already false, it is
    // still false after the detail.
    const bool retirarAcentos = Opcoes().RetirarAcentos;
    if (acentosLivres) Opcoes().RetirarAcentos = false;
    inf->AppendChild(GerarDetalhe(ev));
    Opcoes().RetirarAcentos = retirarAcentos;
    return inf;
}

QString TEventoNFe::ObterNomeArquivo(TpcnTpEvento tpEvento) const {
    // The key-based names need a first event; an empty batch raises the list's index error.
    const QString nome = NomeArquivoEventoDFe(tpEvento, idLote, [this] { return Evento[0].InfEvento.chNFe; },
                                              {{teEPECNFe, "-ped-epec.xml"},
                                               {teComprEntregaNFe, "-comp-entr.xml"},
                                               {teCancComprEntregaNFe, "-can-entr.xml"},
                                               {teAtorInteressadoNFe, "-ator-inter.xml"}});
    // An empty name stands for a kind that has no suffix, and it is raised instead of returned so
    // that no caller uses it as a file name.
    if (nome.isEmpty())
        throw EventoException(QStringLiteral("Obter nome do arquivo de Evento não Implementado!"));
    return nome;
}

} // namespace qelt::fiscal::nfe

#include "fiscal/nfe/eventos/EventoNFe.h"

#include "fiscal/core/documentos/AutorEvento.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/xml/NFeW.h"

namespace qelt::fiscal::nfe {

namespace {

bool EhManifestacao(TpcnTpEvento t) {
    return t == teManifDestConfirmacao || t == teManifDestCiencia || t == teManifDestDesconhecimento ||
           t == teManifDestOperNaoRealizada;
}

constexpr int kMaximoEventos = 20;

} // namespace

TEventoNFe::TEventoNFe() = default;
TEventoNFe::~TEventoNFe() = default;

std::unique_ptr<TVizeXmlWriterOptions> TEventoNFe::CreateOptions() const {
    return std::make_unique<TVizeXmlWriterOptions>();
}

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

    QString texto = Document().Xml();
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(u'\r', u'\n');
    texto.remove(u'\n');
    XmlEnvio = texto;
    return true;
}

std::unique_ptr<TVizeXmlNode> TEventoNFe::GerarEvento(TInfEvento& ev, const TSignature& signature) {
    ev.id = QStringLiteral("ID") + ev.TipoEvento() + SomenteDigitos(ev.chNFe) +
            QString::asprintf("%.2d", ev.nSeqEvento);
    if (ev.id.size() < 54)
        wAlerta(QStringLiteral("HP07"), QStringLiteral("ID"), QString(),
                QStringLiteral("ID de Evento inválido"));

    auto evento = CreateElement(QStringLiteral("evento"), QLatin1String(kNameSpaceNFe));
    evento->SetAttribute(QStringLiteral("versao"), Versao);
    evento->AppendChild(GerarInfEvento(ev));
    if (!signature.URI.isEmpty()) evento->AppendChild(GerarSignature(signature));
    return evento;
}

std::unique_ptr<TVizeXmlNode> TEventoNFe::GerarInfEvento(const TInfEvento& ev) {
    auto inf = CreateElement(QStringLiteral("infEvento"));
    inf->SetAttribute(QStringLiteral("Id"), ev.id);
    inf->AppendChild(AddNode(tcInt, QStringLiteral("HP08"), QStringLiteral("cOrgao"), 1, 2, 1, ev.cOrgao()));
    inf->AppendChild(AddNode(tcStr, QStringLiteral("HP09"), QStringLiteral("tpAmb"), 1, 1, 1,
                             TpAmbToStr(ev.tpAmb), QStringLiteral("Identificação do Ambiente")));
    GerarAutor(*inf, ev);
    inf->AppendChild(AddNode(tcStr, QStringLiteral("HP12"), QStringLiteral("chNFe"), 44, 44, 1, ev.chNFe,
                             QStringLiteral("Chave do DFe")));
    if (!ValidarChave(ev.chNFe))
        wAlerta(QStringLiteral("HP12"), QStringLiteral("chNFe"), QStringLiteral("Chave do DFe"),
                QStringLiteral("Chave de NF-e inválida"));
    inf->AppendChild(AddNode(tcStr, QStringLiteral("HP13"), QStringLiteral("dhEvento"), 1, 50, 1,
                             MomentoComFuso(ev.dhEvento, CodigoUFToUF(ev.cOrgao()))));
    inf->AppendChild(
        AddNode(tcInt, QStringLiteral("HP14"), QStringLiteral("tpEvento"), 6, 6, 1, ev.TipoEvento()));
    inf->AppendChild(
        AddNode(tcInt, QStringLiteral("HP15"), QStringLiteral("nSeqEvento"), 1, 2, 1, ev.nSeqEvento));
    inf->AppendChild(AddNode(tcStr, QStringLiteral("HP16"), QStringLiteral("verEvento"), 1, 4, 1, Versao));

    // The texts of these two kinds carry accents the layout requires; the switch holds for
    // this detail only, so later events and batches keep the option as set.
    const bool acentosLivres = ev.tpEvento == teAtorInteressadoNFe || ev.tpEvento == teCancConcFinanceira;
    const bool retirarAcentos = Opcoes().RetirarAcentos;
    if (acentosLivres) Opcoes().RetirarAcentos = false;
    inf->AppendChild(GerarDetalhe(ev));
    Opcoes().RetirarAcentos = retirarAcentos;
    return inf;
}

void TEventoNFe::GerarAutor(TVizeXmlNode& inf, const TInfEvento& ev) {
    GerarAutorEvento(*this, inf, ev.CNPJ, ev.chNFe, EhManifestacao(ev.tpEvento));
}

QString TEventoNFe::ObterNomeArquivo(TpcnTpEvento tpEvento) const {
    // The key-based names need a first event; an empty batch raises the list's index error.
    auto chave = [this] { return Evento[0].InfEvento.chNFe; };
    const QString lote = QString::number(idLote);
    switch (tpEvento) {
    case teCCe:
        return lote + QStringLiteral("-cce.xml");
    case teCancelamento:
    case teCancSubst:
        return lote + QStringLiteral("-can-eve.xml");
    case teManifDestConfirmacao:
    case teManifDestCiencia:
    case teManifDestDesconhecimento:
    case teManifDestOperNaoRealizada:
        return lote + QStringLiteral("-man-des.xml");
    case teEPECNFe:
        return chave() + QStringLiteral("-ped-epec.xml");
    case tePedProrrog1:
    case tePedProrrog2:
        return chave() + QStringLiteral("-ped-prorr.xml");
    case teCanPedProrrog1:
    case teCanPedProrrog2:
        return chave() + QStringLiteral("-can-prorr.xml");
    case teComprEntregaNFe:
        return chave() + QStringLiteral("-comp-entr.xml");
    case teCancComprEntregaNFe:
        return chave() + QStringLiteral("-can-entr.xml");
    case teAtorInteressadoNFe:
        return chave() + QStringLiteral("-ator-inter.xml");
    default:
        throw EventoException(QStringLiteral("Obter nome do arquivo de Evento não Implementado!"));
    }
}

} // namespace qelt::fiscal::nfe

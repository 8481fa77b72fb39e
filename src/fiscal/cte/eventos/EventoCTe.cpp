#include "fiscal/cte/eventos/EventoCTe.h"

#include "fiscal/core/documentos/AutorEvento.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/cte/xml/CTeW.h"

namespace qelt::fiscal::cte {

namespace {

bool EhManifestacaoCTe(TpcnTpEvento t) {
    return t == teManifDestConfirmacao || t == teManifDestCiencia || t == teManifDestDesconhecimento ||
           t == teManifDestOperNaoRealizada;
}

} // namespace

TEventoCTe::TEventoCTe() = default;
TEventoCTe::~TEventoCTe() = default;

std::unique_ptr<TVizeXmlWriterOptions> TEventoCTe::CreateOptions() const {
    return std::make_unique<TVizeXmlWriterOptions>();
}

QString TEventoCTe::MomentoComFuso(const QDateTime& momento, const QString& UF) {
    const QDateTime m = momento.isValid() ? momento : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    return QDateTime(m.date(), m.time()).toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) +
           TCTeW::FusoHorarioUF(UF, m);
}

bool TEventoCTe::GerarXml(int Indice) {
    bool ok = false;
    VersaoDF = StrToVersaoCTe(ok, Versao);
    ListaDeAlertas.clear();
    Document().Clear();
    TInfEventoCollectionItem& item = Evento[Indice];
    auto raiz = CreateElement(QStringLiteral("eventoCTe"), QLatin1String(kNameSpaceCTeW));
    raiz->SetAttribute(QStringLiteral("versao"), Versao);
    raiz->AppendChild(GerarInfEvento(item.InfEvento));
    if (!item.signature.URI.isEmpty()) raiz->AppendChild(GerarSignature(item.signature));
    Document().SetRoot(std::move(raiz));
    QString texto = Document().Xml();
    texto.remove(u'\r');
    texto.remove(u'\n');
    XmlEnvio = texto;
    return true;
}

std::unique_ptr<TVizeXmlNode> TEventoCTe::GerarInfEvento(TInfEvento& ev) {
    ev.Id = QStringLiteral("ID") + ev.TipoEvento() + SomenteDigitos(ev.chCTe) +
            QStringLiteral("%1").arg(ev.nSeqEvento, VersaoDF == ve400 ? 3 : 2, 10, QChar(u'0'));
    if (ev.Id.size() < 54)
        wAlerta(QStringLiteral("HP07"), QStringLiteral("ID"), QString(),
                QStringLiteral("ID de Evento inválido"));

    auto inf = CreateElement(QStringLiteral("infEvento"));
    inf->SetAttribute(QStringLiteral("Id"), ev.Id);
    inf->AppendChild(AddNode(tcInt, QStringLiteral("HP08"), QStringLiteral("cOrgao"), 1, 2, 1, ev.cOrgao()));
    inf->AppendChild(AddNode(tcStr, QStringLiteral("HP09"), QStringLiteral("tpAmb"), 1, 1, 1,
                             TpAmbToStr(ev.tpAmb), QStringLiteral("Identificação do Ambiente")));
    GerarAutor(*inf, ev);
    inf->AppendChild(AddNode(tcStr, QStringLiteral("HP12"), QStringLiteral("chCTe"), 44, 44, 1, ev.chCTe,
                             QStringLiteral("Chave do DFe")));
    if (!ValidarChave(ev.chCTe))
        wAlerta(QStringLiteral("HP12"), QStringLiteral("chCTe"), QStringLiteral("Chave do DFe"),
                QStringLiteral("Chave de CT-e inválida"));
    // The authority's code 90 and 91 keep the capital's time.
    const int orgao = ev.cOrgao();
    const QString ufOrgao = orgao == 90 || orgao == 91 ? QStringLiteral("DF") : CodigoUFToUF(orgao);
    inf->AppendChild(AddNode(tcStr, QStringLiteral("HP13"), QStringLiteral("dhEvento"), 1, 50, 1,
                             MomentoComFuso(ev.dhEvento, ufOrgao)));
    inf->AppendChild(
        AddNode(tcInt, QStringLiteral("HP14"), QStringLiteral("tpEvento"), 6, 6, 1, ev.TipoEvento()));
    inf->AppendChild(
        AddNode(tcInt, QStringLiteral("HP15"), QStringLiteral("nSeqEvento"), 1, 2, 1, ev.nSeqEvento));
    auto det = CreateElement(QStringLiteral("detEvento"));
    det->SetAttribute(QStringLiteral("versaoEvento"), Versao);
    if (auto grupo = GerarDetalhe(ev)) det->AppendChild(std::move(grupo));
    inf->AppendChild(std::move(det));
    return inf;
}

void TEventoCTe::GerarAutor(TVizeXmlNode& inf, const TInfEvento& ev) {
    GerarAutorEvento(*this, inf, ev.CNPJ, ev.chCTe, EhManifestacaoCTe(ev.tpEvento));
}

QString TEventoCTe::ObterNomeArquivo(TpcnTpEvento tpEvento) const {
    auto chave = [this] { return Evento[0].InfEvento.chCTe; };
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
    case teEPEC:
        return chave() + QStringLiteral("-ped-epec.xml");
    case tePedProrrog1:
    case tePedProrrog2:
        return chave() + QStringLiteral("-ped-prorr.xml");
    case teCanPedProrrog1:
    case teCanPedProrrog2:
        return chave() + QStringLiteral("-can-prorr.xml");
    case teComprEntregaCTe:
        return chave() + QStringLiteral("-comp-entr.xml");
    case teCancComprEntregaCTe:
        return chave() + QStringLiteral("-can-entr.xml");
    default:
        throw EventoException(QStringLiteral("Obter nome do arquivo de Evento não Implementado!"));
    }
}

} // namespace qelt::fiscal::cte

/*
 * Builds the XML request of one CT-e event and picks the file name for a kind of event. GerarXml
 * reads the version, drops the previous document and alerts, and has GerarInfEvento write the
 * body, which asks GerarDetalhe for the group of the kind. The finished text lands in XmlEnvio.
 * VersaoDF must be set before the body is written, since the Id and some of the detail rows depend
 * on it.
 */
#include "fiscal/cte/eventos/EventoCTe.h"

#include "fiscal/core/dfe/InfEventoDFe.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/cte/xml/CTeW.h"

namespace qelt::fiscal::cte {

TEventoCTe::TEventoCTe() = default;
TEventoCTe::~TEventoCTe() = default;

std::unique_ptr<TVizeXmlWriterOptions> TEventoCTe::CreateOptions() const {
    return std::make_unique<TVizeXmlWriterOptions>();
}

// The clock reading is kept and only labelled with the state's offset, never converted: 10:00
// stays 10:00 whatever time zone the QDateTime carried.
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
    // An empty URI marks an event not yet signed, and its Signature element is then left out.
    if (!item.signature.URI.isEmpty()) raiz->AppendChild(GerarSignature(item.signature));
    Document().SetRoot(std::move(raiz));
    XmlEnvio = XmlEmUmaLinha(Document().Xml());
    return true;
}

std::unique_ptr<TVizeXmlNode> TEventoCTe::GerarInfEvento(TInfEvento& ev) {
    // The sequence is padded to three digits in version 4.00 and to two before it, so event 1
    // gives "001" or "01". The Id is stored back in the event, which is why ev is not const.
    ev.Id = IdEventoDFe(*this, ev.TipoEvento(), ev.chCTe,
                        QStringLiteral("%1").arg(ev.nSeqEvento, VersaoDF == ve400 ? 3 : 2, 10, QChar(u'0')));
    auto inf = CreateElement(QStringLiteral("infEvento"));
    inf->SetAttribute(QStringLiteral("Id"), ev.Id);
    // The authority's code 90 and 91 keep the capital's time.
    const int orgao = ev.cOrgao();
    const QString ufOrgao = orgao == 90 || orgao == 91 ? QStringLiteral("DF") : CodigoUFToUF(orgao);
    GerarCabecalhoEventoDFe(*this, *inf,
                            {QStringLiteral("chCTe"), QStringLiteral("Chave de CT-e inválida"), ev.chCTe,
                             orgao, ev.tpAmb, ev.CNPJ, ev.tpEvento, ev.TipoEvento(),
                             MomentoComFuso(ev.dhEvento, ufOrgao), ev.nSeqEvento});
    auto det = CreateElement(QStringLiteral("detEvento"));
    det->SetAttribute(QStringLiteral("versaoEvento"), Versao);
    // A kind without a layout leaves detEvento with its versaoEvento attribute alone.
    if (auto grupo = GerarDetalhe(ev)) det->AppendChild(std::move(grupo));
    inf->AppendChild(std::move(det));
    return inf;
}

QString TEventoCTe::ObterNomeArquivo(TpcnTpEvento tpEvento) const {
    const QString nome = NomeArquivoEventoDFe(tpEvento, idLote, [this] { return Evento[0].InfEvento.chCTe; },
                                              {{teEPEC, "-ped-epec.xml"},
                                               {teComprEntregaCTe, "-comp-entr.xml"},
                                               {teCancComprEntregaCTe, "-can-entr.xml"}});
    if (nome.isEmpty())
        throw EventoException(QStringLiteral("Obter nome do arquivo de Evento não Implementado!"));
    return nome;
}

} // namespace qelt::fiscal::cte

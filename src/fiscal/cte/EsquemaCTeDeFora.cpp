#include "fiscal/cte/EsquemaCTeDeFora.h"

#include "fiscal/core/certificados/DFeSSL.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/MensagemEsquema.h"
#include "platform/os/Os.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace qelt::fiscal::cte {

void ConferirEsquemaCTeDeFora(const QString& texto, const QString& nome, const QString& pastaEsquemas) {
    // the document's root and the schema of its kind
    static const QRegularExpression raiz(QStringLiteral("<(CTeOS|CTeSimp|GTVe|CTe)[\\s>]"));
    static const QRegularExpression versao(
        QStringLiteral("<infCte\\b[^>]*\\bversao\\s*=\\s*[\"'](\\d\\.\\d\\d)[\"']"));
    const auto r = raiz.match(texto);
    if (!r.hasMatch()) return; // no document: the reader says so
    const QString tag = r.captured(1);
    const QString fecha = QStringLiteral("</%1>").arg(tag);
    const qsizetype fim = texto.indexOf(fecha, r.capturedStart());
    if (fim < 0) return; // a cut document: the well-formedness check names it
    const QString documento = texto.mid(r.capturedStart(), fim + fecha.size() - r.capturedStart());
    const QString v = versao.match(documento).captured(1);
    if (v.isEmpty()) return;
    const QString base = tag == u"CTe"       ? QStringLiteral("cte")
                         : tag == u"CTeOS"   ? QStringLiteral("cteOS")
                         : tag == u"CTeSimp" ? QStringLiteral("cteSimp")
                                             : QStringLiteral("GTVe");
    const QString arquivo = base + QStringLiteral("_v%1.xsd").arg(v);
    QString esquema;
    for (const QString& pasta :
         {pastaEsquemas, QDir(os::ProgramFolder()).filePath(QStringLiteral("Schemas/CTe"))})
        if (!pasta.isEmpty() && QFileInfo(QDir(pasta).filePath(arquivo)).isFile()) {
            esquema = QDir(pasta).filePath(arquivo);
            break;
        }
    if (esquema.isEmpty()) return;
    TDFeSSL ssl;
    ssl.SetSSLXmlSignLib(xsLibXml2);
    ConferirNoEsquema(ssl,
                      IncluirNameSpace(documento, tag, QStringLiteral("http://www.portalfiscal.inf.br/cte")),
                      esquema, nome);
}

} // namespace qelt::fiscal::cte

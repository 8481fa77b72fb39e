/*
 * Checks each NF-e found in a text against the schema of the version the note itself declares.
 * ConferirEsquemaNFeDeFora cuts out the notes one after another and asks EsquemaNFeDaVersao for
 * the matching file. A note without a schema is passed over, and the first one that fails ends the
 * check with an exception.
 */
#include "fiscal/nfe/EsquemaNFeDeFora.h"

#include "fiscal/core/certificados/DFeSSL.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/MensagemEsquema.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/modelo/ExcecaoNFe.h"
#include "fiscal/nfe/xml/NFeW.h"
#include "platform/os/Os.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace qelt::fiscal::nfe {

QString EsquemaNFeDaVersao(TVizeNFe& comp, const QString& versao) {
    static const QRegularExpression forma(QStringLiteral("^\\d\\.\\d\\d$"));
    // Only digit, point, two digits: "4.00" leads to nfe_v4.00.xsd, while "4.0" or an empty text
    // gives no path.
    if (!forma.match(versao).hasMatch()) return {};
    const QString nome = QStringLiteral("nfe_v%1.xsd").arg(versao);
    for (const QString& pasta : {comp.Configuracoes().Arquivos().PathSchemas(),
                                 QDir(os::ProgramFolder()).filePath(QStringLiteral("Schemas/NFe"))}) {
        // QDir takes an empty path as the current folder, which must not be searched.
        if (pasta.isEmpty()) continue;
        const QString arquivo = QDir(pasta).filePath(nome);
        if (QFileInfo(arquivo).isFile()) return arquivo;
    }
    return {};
}

void ConferirEsquemaNFeDeFora(TVizeNFe& comp, const QString& texto, const QString& nome) {
    // The character after the name keeps longer tags that start with "<NFe" from matching.
    static const QRegularExpression abre(QStringLiteral("<NFe[\\s>]"));
    static const QRegularExpression versao(
        QStringLiteral("<infNFe\\b[^>]*\\bversao\\s*=\\s*[\"']([^\"']*)[\"']"));
    static const QString fecha = QStringLiteral("</NFe>");
    qsizetype de = 0;
    for (auto m = abre.match(texto, de); m.hasMatch(); m = abre.match(texto, de)) {
        const qsizetype fim = texto.indexOf(fecha, m.capturedStart());
        if (fim < 0) return; // a cut note: the well-formedness check names it
        de = fim + fecha.size();
        const QString nota = texto.mid(m.capturedStart(), de - m.capturedStart());
        // Without a versao attribute captured(1) is empty, and so is the path.
        const QString esquema = EsquemaNFeDaVersao(comp, versao.match(nota).captured(1));
        if (esquema.isEmpty()) continue;
        // a validator of its own: the component's may be set to no XML library, as where
        // notes are only read
        TDFeSSL ssl;
        ssl.SetSSLXmlSignLib(xsLibXml2);
        try {
            ConferirNoEsquema(ssl,
                              IncluirNameSpace(nota, QStringLiteral("NFe"), QLatin1String(kNameSpaceNFe)),
                              esquema, nome);
        } catch (const EVizeNFeException&) {
            throw;
        } catch (const Exception& e) {
            throw EVizeNFeException(e.Message());
        }
    }
}

} // namespace qelt::fiscal::nfe

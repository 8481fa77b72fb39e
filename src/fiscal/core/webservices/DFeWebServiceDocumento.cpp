/*
 * Makes a lost answer surface as a time-out after the base call has ended, and holds the text
 * helpers for logs and answers. Executar resets the mark, the transmission sets it, and Executar
 * reads it once the base returns.
 */
#include "fiscal/core/webservices/DFeWebServiceDocumento.h"

#include "fiscal/core/certificados/DFeSSL.h"
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/webservices/DFeComponente.h"
#include "fiscal/core/xml/Leitor.h"

#include <QRegularExpression>

namespace qelt::fiscal {

void TDFeWebServiceDocumento::Clear() {
    TDFeWebService::Clear();
    // Switched on again at each reset, so a kind that calls without the certificate must switch it
    // off after this has run.
    if (FPDFeOwner) FPDFeOwner->SSL().SetUseCertificateHTTP(true);
}

bool TDFeWebServiceDocumento::Executar() {
    timeOut_ = false;
    msgTimeOut_.clear();
    const bool resultado = TDFeWebService::Executar();
    // Reached only when the base returned normally, as it does when a log handler took the error;
    // otherwise the exception is already on its way.
    if (timeOut_) throw EVizeDFeExceptionTimeOut(msgTimeOut_);
    return resultado;
}

void TDFeWebServiceDocumento::EnviarDados() {
    try {
        TDFeWebService::EnviarDados();
    } catch (const EVizeDFeExceptionTimeOut& e) {
        MarcarTimeOut(e.Message());
        throw;
    }
}

void TDFeWebServiceDocumento::MarcarTimeOut(const QString& AMsg) {
    timeOut_ = true;
    msgTimeOut_ = AMsg;
}

QString DataHoraLogDFe(const QDateTime& dh) {
    return dh.isValid() && !dh.isNull() ? dh.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
}

QString AmbienteLogDFe(TpcnTipoAmbiente amb) {
    return amb == taProducao ? QStringLiteral("1") : QStringLiteral("2");
}

QString FormatarLogDFe(const QString& modelo, const QStringList& valores) {
    QString saida;
    qsizetype de = 0;
    int i = 0;
    for (qsizetype p = modelo.indexOf(QLatin1String("%s")); p >= 0;
         p = modelo.indexOf(QLatin1String("%s"), de)) {
        saida += modelo.mid(de, p - de);
        // Missing values become empty text and surplus ones are ignored: "a %s b %s" with only "x"
        // gives "a x b ". Inserted values are not scanned again, so a "%s" inside one stays.
        saida += i < valores.size() ? valores.at(i) : QString();
        ++i;
        de = p + 2;
    }
    return saida + modelo.mid(de);
}

QString TextoRespostaDFe(const QString& retWS) {
    const QString t = retWS.trimmed();
    return t.startsWith(QLatin1String("&lt;")) ? DecodificarEntidadesXml(t) : t;
}

QString ConteudoElementoDFe(const QString& texto, const QString& nome) {
    const QString n = QRegularExpression::escape(nome);
    const QRegularExpression abre(QStringLiteral("<(?:[\\w.-]+:)?%1(?=[\\s>/])[^>]*>").arg(n),
                                  QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = abre.match(texto);
    if (!m.hasMatch()) return {};
    const QRegularExpression fecha(QStringLiteral("</(?:[\\w.-]+:)?%1\\s*>").arg(n),
                                   QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch f = fecha.match(texto, m.capturedEnd());
    // Unlike ExtrairRetorno, the content is not trimmed; an unclosed or self-closing element gives
    // empty text.
    return f.hasMatch() ? texto.mid(m.capturedEnd(), f.capturedStart() - m.capturedEnd()) : QString();
}

} // namespace qelt::fiscal

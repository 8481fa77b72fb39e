#include "nfce/CompartilhaNFCe.h"

#include <QFileInfo>

namespace qelt::nfce {

QString PropostaWhatsNFCe(const QString& whatsapp) {
    QString r = whatsapp;
    for (QChar c : {u' ', u'(', u')', u',', u'-', u'.', u'/'})
        r.remove(c);
    return r.trimmed();
}

bool NumeroWhatsValidoNFCe(const QString& numero) {
    return numero.size() >= 10;
}

QString MensagemWhatsNFCe(const QString& emitente, const QString& cliente, const QString& numero) {
    return QStringLiteral("*NFC-e*\r\n\r\n*Emitente:* ") + emitente + QStringLiteral("\r\n*Cliente:* ") +
           cliente + QStringLiteral("\r\n\r\nConforme solicitado, segue DANFE da NFCe Número:") + numero;
}

QString ArquivoPdfNFCe(const QString& pasta, const QString& chave) {
    QString p = pasta;
    if (!p.isEmpty() && !p.endsWith(u'/') && !p.endsWith(u'\\')) p += u'/';
    return p + chave + QStringLiteral("-nfe.PDF");
}

QString PdfExistenteNFCe(const QString& pasta, const QString& chave) {
    const QString arquivo = ArquivoPdfNFCe(pasta, chave);
    if (QFileInfo::exists(arquivo)) return arquivo;
    const QString minusculo = arquivo.left(arquivo.size() - 3) + QStringLiteral("pdf");
    return QFileInfo::exists(minusculo) ? minusculo : QString();
}

QString AssuntoEmailNFCe(const QString& numero) {
    return QStringLiteral("NFC-e nº") + numero;
}

QString MensagemEmailNFCe(const QString& numero) {
    return QStringLiteral("SEGUE EM ANEXO XML E DANFE NFC-e nº") + numero;
}

} // namespace qelt::nfce

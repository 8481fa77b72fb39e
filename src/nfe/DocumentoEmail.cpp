#include "nfe/DocumentoEmail.h"

#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "platform/Exception.h"
#include "platform/net/Mail.h"

#include <QFileInfo>

namespace qelt::nfe {

void TDocumentoEmailNFe::EnviarEmail(const QString& para, const QString& assunto,
                                     const QStringList& mensagem) {
    if (comp_.NotasFiscais().Count() == 0)
        throw Exception(QStringLiteral("Nenhuma Nota Fiscal Eletrônica Informada!"));
    comp_.NotasFiscais().Items(0).EnviarEmail(para, assunto, mensagem, true);
}

QString TDocumentoEmailArquivos::NomeAnexo(const QString& titulo, const QString& arquivo) {
    const QString sufixo = QFileInfo(arquivo).suffix();
    if (titulo.trimmed().isEmpty()) return QFileInfo(arquivo).fileName();
    if (sufixo.isEmpty() || titulo.endsWith(u'.' + sufixo, Qt::CaseInsensitive)) return titulo;
    return titulo + u'.' + sufixo;
}

void TDocumentoEmailArquivos::EnviarEmail(const QString& /*para*/, const QString& assunto,
                                          const QStringList& mensagem) {
    // the recipient is already on the mail; the text and the files are this document's
    mail_.Subject = assunto;
    // a plain text part only: an empty HTML part would be what most readers show
    mail_.IsHTML = false;
    mail_.Body = QStringList{QStringLiteral("Enviado P/ ") + razao_} + mensagem;
    mail_.AltBody.clear();
    mail_.ClearAttachments();
    for (const QString& arquivo : arquivos_)
        mail_.AddAttachment(arquivo, NomeAnexo(titulo_, arquivo), true);
    mail_.Send();
}

} // namespace qelt::nfe

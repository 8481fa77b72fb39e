#include "printouts/PdfSenha.h"

#include "platform/Exception.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

namespace qelt::printouts {

QByteArray AplicarSenhaPdf(const QByteArray& pdf, const QString& senha) {
    try {
        QPDF documento;
        documento.processMemoryFile("boleto.pdf", pdf.constData(), size_t(pdf.size()));
        QPDFWriter escritor(documento);
        escritor.setOutputMemory();
        const QByteArray s = senha.toUtf8();
        escritor.setR6EncryptionParameters(s.constData(), s.constData(), true, true, true, true, true, true,
                                           qpdf_r3p_full, true);
        escritor.write();
        const std::shared_ptr<Buffer> saida = escritor.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(saida->getBuffer()), qsizetype(saida->getSize()));
    } catch (const std::exception& e) {
        throw qelt::Exception(
            QStringLiteral("Não foi possível proteger o PDF com senha: %1").arg(QString::fromUtf8(e.what())));
    }
}

} // namespace qelt::printouts

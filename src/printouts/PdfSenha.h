#pragma once
#include <QByteArray>
#include <QString>

namespace qelt::printouts {

// The PDF enciphered (AES-256) so that it opens only with the password; printing and
// copying stay allowed to whoever opens it. Raises qelt::Exception when the PDF is unreadable.
QByteArray AplicarSenhaPdf(const QByteArray& pdf, const QString& senha);

} // namespace qelt::printouts

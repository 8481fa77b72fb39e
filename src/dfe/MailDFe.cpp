/*
 * Splits the fiscal components' message text into the lines the SMTP client takes.
 */
#include "dfe/MailDFe.h"

namespace qelt::dfe {

void TMailDFe::SetBody(const QString& ACorpo, const QString& ACorpoAlternativo) {
    Mail.Body = ACorpo.split(QStringLiteral("\r\n"));
    // Mail.IsHTML must be set before this call, or the alternative text is dropped.
    Mail.AltBody = Mail.IsHTML ? ACorpoAlternativo : QString();
}

} // namespace qelt::dfe

#include "collection/webservices/ValoresRestWS.h"

namespace qelt::collection::webservices::valores {

QString DataISO(const QDate& data) {
    return data.toString(QStringLiteral("yyyy-MM-dd"));
}

QString LerHoraISO(const QString& texto) {
    return texto.mid(11, 2) + u':' + texto.mid(14, 2) + u':' + texto.mid(17, 2);
}

} // namespace qelt::collection::webservices::valores

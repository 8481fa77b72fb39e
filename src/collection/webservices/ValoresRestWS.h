#pragma once
#include <QDate>
#include <QString>

// Date forms the REST banks share in their bodies and answers.
namespace qelt::collection::webservices::valores {

// "yyyy-mm-dd".
QString DataISO(const QDate& data);
// Characters 12-13, 15-16 and 18-19 joined with ":" (two bare colons without a time).
QString LerHoraISO(const QString& texto);

} // namespace qelt::collection::webservices::valores

#pragma once
#include "collection/webservices/JsonBoletoWS.h"

#include <QDate>
#include <QString>

// Number and date forms the REST banks share in their bodies and answers.
namespace qelt::collection::webservices::valores {

// "yyyy-mm-dd".
QString DataISO(const QDate& data);
// Year from characters 1-4, month 6-7, day 9-10; a null date when they form none.
QDate LerDataISO(const QString& texto);
// Characters 12-13, 15-16 and 18-19 joined with ":" (two bare colons without a time).
QString LerHoraISO(const QString& texto);
// A currency value: four decimal places.
double Moeda(double valor);
// A member read as a currency value (a number or a numeric text; anything else 0).
double LerMoeda(const json::TJson& o, const char* nome);
// The value as a JSON number in reais: the currency value, nothing more.
json::TJson Reais(double valor);

} // namespace qelt::collection::webservices::valores

#pragma once
#include "pix/PixTypes.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>

namespace qelt::pix {

// The schemas keep the member order they write, so the object type is the ordered one.
using TVizeJSONObject = nlohmann::ordered_json;

// The member operations the schemas use; `name` is a JSON member name.
namespace json {

TVizeJSONObject Parse(const QString& text); // throws EVizePixException when not a JSON object
QString Text(const TVizeJSONObject& object);

void AddText(TVizeJSONObject& o, const char* name, const QString& value, bool addEmpty);
void AddInt(TVizeJSONObject& o, const char* name, qint64 value, bool addZero);
void AddBool(TVizeJSONObject& o, const char* name, bool value);
void AddAmount(TVizeJSONObject& o, const char* name, TVizeAmount value);
void AddDateTimeZone(TVizeJSONObject& o, const char* name, const QDateTime& local, int bias);
void AddDateTime(TVizeJSONObject& o, const char* name, const QDateTime& local, bool addEmpty);
void AddDate(TVizeJSONObject& o, const char* name, const QDate& date, bool addEmpty);

QString ReadText(const TVizeJSONObject& o, const char* name);
qint64 ReadInt64(const TVizeJSONObject& o, const char* name);
int ReadInt(const TVizeJSONObject& o, const char* name);
bool ReadBool(const TVizeJSONObject& o, const char* name);
TVizeAmount ReadDecimal(const TVizeJSONObject& o, const char* name);       // number or numeric text
TVizeAmount ReadAmountLenient(const TVizeJSONObject& o, const char* name); // text, see ParsePixAmountLenient
// Reads a date-time with zone only when the member's text is not empty.
void ReadDateTimeZone(const TVizeJSONObject& o, const char* name, QDateTime& local, int& bias);
QDateTime ReadDateTime(const TVizeJSONObject& o, const char* name);
QDate ReadDate(const TVizeJSONObject& o, const char* name);

bool IsObject(const TVizeJSONObject& o, const char* name);
bool IsNumber(const TVizeJSONObject& o, const char* name);
// The elements of an array member; an absent or non-array member gives none.
const TVizeJSONObject& Array(const TVizeJSONObject& o, const QString& name);

} // namespace json
} // namespace qelt::pix

#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <nlohmann/json.hpp>

// The JSON reading and writing of the bank services: members kept in order of addition,
// compact text, and typed getters that give an empty text, 0 or false for an absent or
// null member.
namespace qelt::collection::webservices::json {

using TJson = nlohmann::ordered_json;

// The object of the text; a text that is not a JSON object raises the reader's error.
TJson LerObjeto(const QString& texto);
// The object of the text, or a discarded value (is_discarded()) when it is not one.
TJson TentarLerObjeto(const QString& texto);
QString Compacto(const TJson& o);

QString Texto(const TJson& o, const char* nome);
qint64 Inteiro(const TJson& o, const char* nome); // a number, or the number a text holds
double Numero(const TJson& o, const char* nome);
// An amount of the answer: not below zero and within 13 integer digits, else it raises.
double Valor(const TJson& o, const char* nome);
bool ExisteNumero(const TJson& o, const char* nome);
const TJson& Objeto(const TJson& o, const char* nome); // an empty object when absent
const TJson& Lista(const TJson& o, const char* nome);  // an empty array when absent

void Add(TJson& o, const char* nome, const QString& valor);
// "DD.MM.YYYY".
QString DataPontos(const QDate& data);

// A date in the layout's form "YYYY-MM-DD" (a time after it allowed); a null date for an absent
// or empty member. Any other text, or an impossible date, raises naming the field.
QDate DataAMD(const QString& texto);
QDate DataAMD(const TJson& o, const char* nome);
// A currency value of the answer: the amount (Valor) to four decimals.
double Moeda(const TJson& o, const char* nome);
// A currency value written as a JSON number: reais to four decimals.
double Reais(double valor);

// Answer bytes as text: UTF-8 when they are valid UTF-8, else Windows-1252.
QString DecodificarResposta(const QByteArray& bytes);

} // namespace qelt::collection::webservices::json

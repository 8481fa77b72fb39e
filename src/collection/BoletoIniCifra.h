#pragma once
#include <QByteArray>
#include <QString>

namespace qelt::collection {

// The protected form of the secrets in the boleto INI: "{CIFRADO}" + Base64 of the sealed
// form of fiscal::SelaAesGcm under the SHA-256 of the caller's key.
QString CifrarSegredoIni(const QByteArray& texto, const QByteArray& chave);
// A value without the mark is returned unchanged (files with clear values are still read);
// a marked one that the key does not open raises EVizeBoleto.
QByteArray DecifrarSegredoIni(const QString& valor, const QByteArray& chave);
bool SegredoIniCifrado(const QString& valor);

} // namespace qelt::collection

#pragma once
// Outside checks and test data of the event, voiding, situation and CSC messages.
#include "fiscal/core/certificados/DFeSSL.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

namespace qelt::fiscal::nfe::teste {

// Keys with valid check digits: an NF-e and an NFC-e of CNPJ 11.222.333/0001-81 in SP, and
// an NF-e of series 920 issued by CPF 123.456.789-09 in MT.
inline const QString kChave55 = QStringLiteral("35240211222333000181550010000000011000000011");
inline const QString kChave65 = QStringLiteral("35240211222333000181650010000000021000000020");
inline const QString kChave920 = QStringLiteral("51240200012345678909559200000000031000000035");
inline const QString kCNPJ = QStringLiteral("11222333000181");
inline const QString kCNPJDest = QStringLiteral("99999999000191");
inline const QString kCPF = QStringLiteral("12345678909");

// Validity under a schema of the NF-e package the setup installs.
::testing::AssertionResult ValidoNoEsquema(const QByteArray& xml, const QString& esquema);
QByteArray FixtureEvento(const char* nome);

// The company's test certificate, and xmlsec1's verdict on every signature of the text
// (Id attributes of `noId`) against the test CA.
TDFeSSL& SSLTeste();
::testing::AssertionResult Xmlsec1Verifica(const QByteArray& xml, const QString& noId);

// Signs every evento of a batch over its infEvento, as the event service does.
QByteArray AssinarEventos(const QString& envEvento);

} // namespace qelt::fiscal::nfe::teste

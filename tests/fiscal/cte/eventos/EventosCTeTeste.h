#pragma once
#include "fiscal/cte/eventos/EventoCTe.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

// What the event tests share: a valid key, signing with the test certificate and the
// official 4.00 event schemas.
namespace qelt::fiscal::cte::teste {

inline const QString kChaveEvento = QStringLiteral("35250311222333000181570010000000421123456787");

// An event of the kind on the test key, with every field its detail group writes filled.
void PreencherEvento(TInfEvento& ev, TpcnTpEvento tipo);

// The request signed on infEvento by the test certificate.
QByteArray AssinarEvento(const QString& xml);

// Valid under the schema of that name in PL_CTe_400 ("eventoCTe_v4.00").
::testing::AssertionResult ValidoCTe400(const QByteArray& xml, const QString& esquema);

// Every value of one event into another (the records own lists, so they do not copy).
void CopiarEvento(const TInfEvento& de, TInfEvento& para);

} // namespace qelt::fiscal::cte::teste

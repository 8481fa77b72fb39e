#pragma once
#include <QDate>
#include <QString>
#include <QVariant>

namespace qelt::core {

// Small rules of the shared data module that need no database.

// Whole days between the due date and today, when today is later than the due date plus
// the grace days; 0 otherwise.
int DiasAtraso(const QDate& DataVencimento, const QDate& DataAtual, int Carencia);

// C spaces; none for 0 or less.
QString Spaces(int C);

// Texto padded with spaces to Total characters: in front when Lado (right-aligned), after
// it otherwise. A longer text comes back unchanged.
QString Alinha(const QString& Texto, int Total, bool Lado);

// The chat identifier of a telephone as the message sender expects it: "55", the area
// code, the number (at most ten characters) and the personal-chat suffix.
QString IdentificadorChat(const QString& fone);

// The sale-screen mode of a terminal from its DELIVERY and RESTAURANTE flags.
QString TipoPDV(const QString& delivery, const QString& restaurante);

// One of two values by a condition.
inline QVariant IIf(bool condicao, const QVariant& verdadeiro, const QVariant& falso) {
    return condicao ? verdadeiro : falso;
}

} // namespace qelt::core

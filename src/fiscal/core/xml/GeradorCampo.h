#pragma once
#include "fiscal/core/tabelas/ConversaoDFe.h"

#include <QChar>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

// Field types and the formatting rules shared by TGerador and TVizeXmlWriter.
namespace qelt::fiscal {

// Decimal places of a decimal type, or -1 for the other types.
int CasasDecimais(TpcnTipoCampo tipo);

struct TCampoFormatado {
    QString Texto;
    bool Vazio = false;
    QStringList Alertas; // the alerts of the type itself ("Conteúdo inválido", decimal places)
};

// Formats a value by field type. `min` is the minimum used for left-filling with "0"
// (decimal types get it already raised by the caller when the separator counts).
TCampoFormatado FormatarCampo(TpcnTipoCampo tipo, const QVariant& valor, int min, int ocorrencias,
                              QChar decimalChar, bool suprimirDecimais);

// The value as the alerts show it, before formatting.
QString ValorComoTexto(const QVariant& valor);

// The zero date of the fiscal models: 1899-12-30, and any invalid date.
bool DataZero(const QDate& data);

} // namespace qelt::fiscal

#pragma once
#include "platform/spreadsheet/Planilha.h"

#include <QByteArray>

namespace qelt::spreadsheet {

// The cells the LeitorXls program wrote (see its source for the form) as a sheet; output
// that is cut or malformed raises EPlanilha naming the file.
TPlanilha DecodificaSaidaXls(const QByteArray& saida, const QString& arquivo);

// Where LeXls finds the program and how long it waits for it. Tests point them elsewhere.
struct TLeitorXlsConfig {
    QString Programa; // empty: LeitorXls beside the running program, else in the build's bin
    int TempoMaximoMs = 60000;
    qint64 SaidaMaxima = qint64(512) * 1024 * 1024;
};
TLeitorXlsConfig& LeitorXlsConfig();

} // namespace qelt::spreadsheet

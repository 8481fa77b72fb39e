#pragma once
#include "core/ServicoPacoteContador.h"
#include "mainwindow/EnvioPacoteContador.h"

namespace qelt::core {
class TDados;
}

namespace qelt::mainwindow {

// Exports one of the package's report templates as a PDF, on the GUI thread.
void GerarPdfPacote(const QString& modelo, const QString& pdf, const QMap<QString, data::TDataSet*>& datasets,
                    const QMap<QString, QVariant>& variaveis);

// The installation's sender account (Instalacao.ini, section EMAIL_RESERVA; the password
// enciphered with the settings cipher).
core::TContaSmtp ContaReservaInstalacao(const core::TDados& dados, const QString& pastaPrograma);

// True when a network adapter other than loopback is up with an address.
bool MaquinaOnline();

// The window's monthly send: the package of the previous month for the signed-in company,
// as a task for the worker. What it needs of the data module is copied now, on the window's
// thread; the task touches only the connection it is given.
TEnvioPacoteContador::TTarefa TarefaPacoteContador(const core::TDados& dados);

} // namespace qelt::mainwindow

#pragma once
#include "core/ServicoPacoteContador.h"
#include "mainwindow/EnvioPacoteContador.h"
#include "reports/screens/AmbientePacote.h"

namespace qelt::core {
class TDados;
}

namespace qelt::mainwindow {

using reports::ContaReservaInstalacao;
using reports::GerarPdfPacote;

// True when a network adapter other than loopback is up with an address.
bool MaquinaOnline();

// The window's monthly send: the package of the previous month for the signed-in company,
// as a task for the worker. What it needs of the data module is copied now, on the window's
// thread; the task touches only the connection it is given.
TEnvioPacoteContador::TTarefa TarefaPacoteContador(const core::TDados& dados);

} // namespace qelt::mainwindow

#pragma once
#include "core/ServicoPacoteContador.h"

namespace qelt::core {
class TDados;
}

// What the accountant package needs from the installation, shared by the main window's
// monthly send and the export screen.
namespace qelt::reports {

// Exports one of the package's report templates as a PDF.
void GerarPdfPacote(const QString& modelo, const QString& pdf, const QMap<QString, data::TDataSet*>& datasets,
                    const QMap<QString, QVariant>& variaveis);

// The installation's sender account (Instalacao.ini, section EMAIL_RESERVA; the password
// enciphered with the settings cipher).
core::TContaSmtp ContaReservaInstalacao(const core::TDados& dados, const QString& pastaPrograma);

// Folder, computer, user, cipher, fallback account and PDF export, copied from the data
// module now so that a worker thread can use them.
core::TAmbientePacote AmbientePacote(const core::TDados& dados);

} // namespace qelt::reports

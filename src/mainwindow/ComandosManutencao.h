#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace qelt::mainwindow {

// The spreadsheet the import reads, chosen with the main window as owner; empty: cancelled.
// Tests replace the file dialog; returns the previous chooser.
using TEscolhePlanilha = std::function<QString(QWidget* dono)>;
TEscolhePlanilha SetEscolhePlanilha(TEscolhePlanilha escolhe);

// True while an import runs (one at a time).
bool ImportacaoEmAndamento();

} // namespace qelt::mainwindow

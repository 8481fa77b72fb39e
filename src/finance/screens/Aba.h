#pragma once
class QWidget;
class QObject;

namespace qelt::finance {

// Closes a screen that lives in a tab of the main window the way the tab's close button
// does (after the running handler); a screen outside the tabs is just closed.
void FechaAba(QWidget* tela);
// Installs `filtro` on every child of `tela`, for the screen's key preview.
void InstalaTeclas(QWidget* tela, QObject* filtro);

} // namespace qelt::finance

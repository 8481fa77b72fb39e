#pragma once
#include <QString>

namespace qelt::mainwindow {

// Why a command of the menu or the ribbon stays off in this version, in its tip and its message.
inline QString PorQueSemTela(const QString&) {
    return QString::fromUtf8("Tela ainda não disponível nesta versão.");
}

} // namespace qelt::mainwindow

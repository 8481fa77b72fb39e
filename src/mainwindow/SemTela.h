#pragma once
#include <QString>

namespace qelt::mainwindow {

// Why a command of the menu or the ribbon stays off in this version, in its tip and its message.
inline QString PorQueSemTela(const QString& comando) {
    if (comando == QLatin1String("DxReport"))
        return QString::fromUtf8(
            "Este programa não tem editor de relatórios: os modelos são arquivos .qrel da "
            "pasta Relatorio, editados como texto (veja Relatorio/LEIAME.md).");
    return QString::fromUtf8("Tela ainda não disponível nesta versão.");
}

} // namespace qelt::mainwindow

#include "platform/ui/CargaFontes.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace qelt::ui {

// The font database guards itself with its own lock, so the program's thread may ask for a font
// meanwhile: it then waits for this read instead of doing it.
TCargaFontes::TCargaFontes() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        leitura_ = std::thread([] { QFontDatabase::families(); });
}

TCargaFontes::~TCargaFontes() {
    if (leitura_.joinable()) leitura_.join();
}

} // namespace qelt::ui

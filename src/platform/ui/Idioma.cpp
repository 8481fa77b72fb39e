#include "platform/ui/Idioma.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace qelt::ui {

TIdiomaBrasil::TIdiomaBrasil() {
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(brasil);
    // Qt's own catalogue first, then the system's shared folder where the distribution puts it
    const QStringList pastas{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                             QStringLiteral("/usr/share/qt6/translations")};
    for (const char* catalogo : {"qtbase", "qt"}) {
        for (const QString& pasta : pastas) {
            auto t = std::make_unique<QTranslator>();
            if (t->load(brasil, QLatin1String(catalogo), QStringLiteral("_"), pasta) &&
                QCoreApplication::installTranslator(t.get())) {
                tradutores_.push_back(std::move(t));
                break;
            }
        }
    }
}

TIdiomaBrasil::~TIdiomaBrasil() {
    for (const auto& t : tradutores_)
        QCoreApplication::removeTranslator(t.get());
}

} // namespace qelt::ui

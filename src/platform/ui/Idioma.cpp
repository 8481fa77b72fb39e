#include "platform/ui/Idioma.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace qelt::ui {

namespace {

// Texts of the file dialogs' type column that Qt's catalogue still keeps under an older
// context, so a folder showed as "Folder".
class TTextosArquivos : public QTranslator {
public:
    QString translate(const char* contexto, const char* texto, const char* /*desambiguacao*/,
                      int /*n*/) const override {
        if (qstrcmp(contexto, "QAbstractFileIconProvider") != 0 && qstrcmp(contexto, "QFileSystemModel") != 0)
            return {};
        static const std::pair<const char*, const char*> textos[] = {
            {"Folder", "Pasta"},        {"Drive", "Unidade"},   {"File", "Arquivo"},
            {"%1 File", "Arquivo %1"},  {"Shortcut", "Atalho"}, {"Alias", "Atalho"},
            {"Unknown", "Desconhecido"}};
        for (const auto& [ingles, portugues] : textos)
            if (qstrcmp(texto, ingles) == 0) return QString::fromUtf8(portugues);
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

void TIdiomaBrasil::PreparaAmbiente() {
    // The file dialogs date their files in the system's locale, not the program's: its time
    // category is Brazilian unless the user chose one for every category.
    if (qEnvironmentVariableIsEmpty("LC_ALL")) qputenv("LC_TIME", "pt_BR.UTF-8");
}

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
    if (tradutores_.empty()) return; // no catalogue: Qt's English throughout, not a mix
    auto arquivos = std::make_unique<TTextosArquivos>();
    if (QCoreApplication::installTranslator(arquivos.get())) tradutores_.push_back(std::move(arquivos));
}

TIdiomaBrasil::~TIdiomaBrasil() {
    for (const auto& t : tradutores_)
        QCoreApplication::removeTranslator(t.get());
}

} // namespace qelt::ui

#pragma once
#include <QTranslator>

#include <memory>
#include <vector>

namespace qelt::ui {

// The programs speak Brazilian Portuguese: the default locale (dates, numbers) is pt-BR and
// Qt's own texts (file dialogs, standard buttons) come from the system's Qt translations.
// Make it right after the application object and keep it for the application's life; a
// missing translation file leaves Qt's English texts and nothing else changes.
class TIdiomaBrasil {
public:
    TIdiomaBrasil();
    ~TIdiomaBrasil();
    TIdiomaBrasil(const TIdiomaBrasil&) = delete;
    TIdiomaBrasil& operator=(const TIdiomaBrasil&) = delete;
    // Before the application object: what the system's locale must say for Qt to date files in
    // Portuguese too.
    static void PreparaAmbiente();
    // Whether Qt's Portuguese texts were found and installed.
    bool Traduzido() const { return !tradutores_.empty(); }

private:
    std::vector<std::unique_ptr<QTranslator>> tradutores_;
};

} // namespace qelt::ui

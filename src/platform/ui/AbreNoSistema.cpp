/*
 * Opens a URL through a replaceable function or, when none is set, the desktop's own opener. A
 * failure is reported through ShowMessage, worded for a local file or for an address.
 */
#include "platform/ui/AbreNoSistema.h"

#include "platform/ui/Dialogs.h"

#include <QDesktopServices>
#include <QDir>

namespace qelt::ui {

namespace {

// Built on first use; an empty function selects QDesktopServices.
TAbridor& abridor() {
    static TAbridor a;
    return a;
}

} // namespace

TAbridor SetAbridor(TAbridor novo) {
    // The old function is moved out first, because the next line overwrites the only copy.
    TAbridor antigo = std::move(abridor());
    abridor() = std::move(novo);
    return antigo;
}

bool AbreNoSistema(const QUrl& url) {
    const bool aberto = abridor() ? abridor()(url) : QDesktopServices::openUrl(url);
    if (aberto) return true;
    if (url.isLocalFile()) {
        ShowMessage(
            QString::fromUtf8("Não foi possível abrir %1: nenhum programa desta estação abre esse tipo de "
                              "arquivo (no Linux, o comando xdg-open, do pacote xdg-utils, e um programa "
                              "para o tipo). Abra o arquivo por esse caminho em outro programa.")
                .arg(QDir::toNativeSeparators(url.toLocalFile())));
    } else {
        ShowMessage(
            QString::fromUtf8("Não foi possível abrir o endereço %1: nenhum navegador está disponível "
                              "nesta estação. Abra-o em outro computador.")
                .arg(url.toString()));
    }
    return false;
}

} // namespace qelt::ui

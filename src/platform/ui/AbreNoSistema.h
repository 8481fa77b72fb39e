#pragma once
#include <QUrl>
#include <functional>

namespace qelt::ui {

// Opens a file, a folder or an address with what this desktop opens it with (xdg-open on
// Linux). When nothing does, says so, naming the file or the address, and returns false.
bool AbreNoSistema(const QUrl& url);

// Test seam: what the desktop does with a URL (true when it opened it). Returns the one it
// replaces; null restores the desktop's own.
using TAbridor = std::function<bool(const QUrl&)>;
TAbridor SetAbridor(TAbridor abridor);

} // namespace qelt::ui

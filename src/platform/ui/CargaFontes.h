#pragma once
#include <thread>

namespace qelt::ui {

// Reads the system's font list on a thread of its own while the program's thread waits on other
// work (the database's attach): the first widget with text would otherwise read it on the program's
// thread, some milliseconds of configuration files before anything shows. Make it after the
// application object and before the wait; its end waits for the read, so keep it inside the
// application object's life.
class TCargaFontes {
public:
    TCargaFontes();
    ~TCargaFontes();
    TCargaFontes(const TCargaFontes&) = delete;
    TCargaFontes& operator=(const TCargaFontes&) = delete;

private:
    std::thread leitura_;
};

} // namespace qelt::ui

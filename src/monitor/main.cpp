// Plenzivo: the tray monitor that delivers the fiscal XML archive.
#include "monitor/Configuracoes.h"
#include "monitor/FormPrincipal.h"
#include "platform/Exception.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Idioma.h"

#include <QApplication>
#include <cstdio>
#include <libxml/parser.h>

int main(int argc, char** argv) {
    qelt::ui::TIdiomaBrasil::PreparaAmbiente();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Plenzivo");
    QApplication::setApplicationDisplayName("Qelt ERP - Monitor Plenzivo");
    const qelt::ui::TIdiomaBrasil idioma;           // dialogs, buttons and dates in Portuguese
    QApplication::setQuitOnLastWindowClosed(false); // the window hides to the tray
    if (qEnvironmentVariableIsEmpty("FIREBIRD"))
        qputenv("FIREBIRD", (qelt::os::ProgramFolder() + "/firebird").toLocal8Bit());
    xmlInitParser();

    // For the installer: prints the enciphered access key for Plenzivo.ini [WEBSERVICE] Chave.
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args[1] == "--cifrar-chave") {
        try {
            std::printf("%s\n", qPrintable(qelt::monitor::CifrarChave(args[2], qelt::os::ProgramFolder())));
            return 0;
        } catch (const qelt::Exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    }

    qelt::monitor::TForm1 form;
    try {
        form.FormCreate();
    } catch (const std::exception& e) {
        qelt::ui::ShowError(QString::fromUtf8(e.what()));
        return 1;
    }
    qelt::os::EndAtOnceOnRequest(); // the back office's updater ends us this way
    const int rc = app.exec();
    // "Sair" does not wait for a run under way.
    if (form.Monitor.Running()) qelt::os::EndCurrentProcess(rc);
    return rc;
}

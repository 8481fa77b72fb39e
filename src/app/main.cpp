// Kolvemarte: the start of the main program.
#include "core/Dados.h"
#include "platform/Exception.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kolvemarte");
    QApplication::setApplicationDisplayName("Qelt ERP");
    // The embedded engine reads its configuration beside the program, before the first connection.
    if (qEnvironmentVariableIsEmpty("FIREBIRD"))
        qputenv("FIREBIRD", (qelt::os::ProgramFolder() + "/firebird").toLocal8Bit());
    try {
        qelt::core::TDados dados;
        if (dados.vFechaPrograma) return 0;
        qelt::ui::ShowMessage("Banco de dados conectado e atualizado (versão " + dados.VersaoBanco +
                              ").\r\nA janela principal ainda não está disponível nesta versão; o programa "
                              "será encerrado.");
        return 0;
    } catch (const qelt::Exception& e) {
        qelt::ui::ShowError(e.Message());
        return 1;
    }
}

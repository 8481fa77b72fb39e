// Kolvemarte: the start of the main program.
#include "app/Modulos.h"
#include "dados/Aplicacao.h"
#include "dados/Dados.h"
#include "mainwindow/FrmPrincipal.h"
#include "platform/Exception.h"
#include "platform/os/Os.h"
#include "platform/os/RelogioLoja.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Estilo.h"
#include "platform/ui/Idioma.h"

#include <QApplication>

int main(int argc, char** argv) {
    qelt::ui::TIdiomaBrasil::PreparaAmbiente();
    QApplication app(argc, argv);
    qelt::ui::InstalaEstilo(); // drop-down lists open under their box
    QApplication::setApplicationName("Kolvemarte");
    QApplication::setApplicationDisplayName("Qelt ERP");
    const qelt::ui::TIdiomaBrasil idioma; // dialogs, buttons and dates in Portuguese
    qelt::os::EndAtOnceOnRequest();
    // The embedded engine reads its configuration beside the program, before the first connection.
    if (qEnvironmentVariableIsEmpty("FIREBIRD"))
        qputenv("FIREBIRD", (qelt::os::ProgramFolder() + "/firebird").toLocal8Bit());
    int codigo = 0;
    try {
        qelt::app::TModulos modulos(qelt::app::TModulos::TCriacao::DadosPrimeiro);
        if (modulos.Encerrar()) return 0;
        qelt::mainwindow::TfrmPrincipal principal;
        principal.AntesDosComponentes = [&modulos] {
            // the company is known once signed in: its zone becomes the process's
            qelt::os::AlinhaZonaDoProcesso(modulos.Dados().Contexto().Relogio().Zona());
            modulos.CriaDemais();
        };
        principal.showMaximized();
        // The sign-in runs while the window shows; it may already have ended the run.
        if (modulos.Encerrar()) return 0;
        codigo = app.exec();
    } catch (const qelt::Exception& e) {
        qelt::ui::ShowError(e.Message());
        return 1;
    }
    // "Aplicar e Reiniciar": the new run starts once this one has let go of the database
    if (qelt::core::ReinicioPedido() && !qelt::core::IniciaNovaExecucao())
        qelt::ui::ShowError(
            QStringLiteral("Não foi possível iniciar o sistema novamente: abra-o outra vez."));
    return codigo;
}

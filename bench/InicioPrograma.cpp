// Child of bench_inicio: the main program's start as src/app/main.cpp runs it (data modules, main
// window shown maximized, its sign-in), the splash's specified time aside (its dialog is answered at
// once). The main window paints once the sign-in, opened from its showing, is done: the child
// marks the sign-in's first paint, signs in as user ANA, and marks the main window's first paint,
// with the resident memory at each (InicioMarcas.h). Argument: the program folder.
#include "InicioMarcas.h"
#include "app/Modulos.h"
#include "core/screens/acesso/FrmAcesso.h"
#include "mainwindow/FrmPrincipal.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>
#include <unistd.h>

using namespace qelt;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    os::SetProgramFolder(QString::fromLocal8Bit(argv[1]));
    ui::TScopedMessages mensagens; // a message at start would wait for a click: it fails the run instead
    bool falhou = false;
    ui::SetModalHandler([&](QDialog& d) {
        auto* acesso = dynamic_cast<core::TfrmAcesso*>(&d);
        if (!acesso) return 0; // the splash
        bench::TPrimeiraPintura pintura(acesso);
        acesso->show();
        falhou = !bench::EsperaPinturas({&pintura});
        bench::Marca("acesso", pintura.ns, bench::RssKb());
        // signs in as the user does, so the main window goes on to show itself
        acesso->CbUsuario->hidePopup();
        acesso->CbUsuario->setCurrentIndex(acesso->CbUsuario->findText("ANA"));
        acesso->edtsenha->setText("A1");
        acesso->btnConfirma->click();
        return acesso->result();
    });
    app::TModulos modulos(app::TModulos::TCriacao::DadosPrimeiro);
    if (modulos.Encerrar()) return 4;
    mainwindow::TfrmPrincipal principal;
    principal.AntesDosComponentes = [&modulos] { modulos.CriaDemais(); };
    bench::TPrimeiraPintura janela(&principal);
    principal.showMaximized();
    falhou = !bench::EsperaPinturas({&janela}) || falhou;
    bench::Marca("janela", janela.ns, bench::RssKb());
    for (const QString& t : mensagens.script.Texts())
        std::fprintf(stderr, "message: %s\n", qPrintable(t));
    if (falhou) std::fprintf(stderr, "not painted within 10 s\n");
    _exit(falhou || !mensagens.script.shown.empty() ? 3 : 0);
    return 5; // the sign-in never opened
}

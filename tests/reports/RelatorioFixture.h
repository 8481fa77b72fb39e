#pragma once
#include "PrincipalFixture.h"

#include "platform/ui/Dialogs.h"
#include "reports/screens/FrmParRelatorio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>

// A signed-in main window over a fresh database with our templates beside the program; a
// report command runs with the dialog scripted by the test, which prints with F4 once per
// step and reads each printout back from its PDF.
class RelatorioFixture : public PrincipalFixture {
public:
    using TDialogo = qelt::reports::TfrmParRelatorio;
    using TPasso = std::function<void(TDialogo&)>;

protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        CriaUsuario(1, "ANA");
        QDir().mkpath(db.Folder() + "/Relatorio");
        const QDir fonte(qEnvironmentVariable("QELT_SOURCE_DIR") + "/Relatorio");
        for (const QString& m : fonte.entryList({"Rel*.qrel"}))
            QFile::copy(fonte.filePath(m), db.Folder() + "/Relatorio/" + m);
        Abre();
    }
    void TearDown() override {
        qelt::ui::SetModalHandler(nullptr);
        PrincipalFixture::TearDown();
    }

    static QString TextoPdf(const QString& pdf) {
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // Runs the command; each step sets the dialog up, prints with F4 and gives the text
    // printed (empty when nothing was shown). Returns the dialog's caption.
    QString Executa(const QString& comando, const QList<TPasso>& passos, QStringList* textos,
                    QStringList* mensagens = nullptr) {
        QString titulo;
        int n = 0;
        qelt::ui::SetModalHandler([&](QDialog& d) {
            auto* f = qobject_cast<TDialogo*>(&d);
            if (!f) return 0; // the preview
            titulo = f->windowTitle();
            for (const TPasso& passo : passos) {
                passo(*f);
                f->frxReport = qelt::report::TRelatorio();
                QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
                QCoreApplication::sendEvent(f->btnImp, &f4);
                QString texto;
                if (!f->frxReport.Arquivo.isEmpty()) {
                    const QString pdf = db.Folder() + QStringLiteral("/r%1.pdf").arg(++n);
                    f->frxReport.ExportarPDF(pdf);
                    texto = TextoPdf(pdf);
                }
                if (textos) textos->append(texto);
            }
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(f->btnImp, &esc);
            return f->result();
        });
        principal->ClicaMenu(comando);
        if (mensagens) *mensagens = messages.script.Texts();
        return titulo;
    }
};

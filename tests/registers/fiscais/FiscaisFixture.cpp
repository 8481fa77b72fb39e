/*
 * Gives each test its own program folder, database, connection and started TDados, and provides
 * the helpers for SQL, key presses and printed output. SetUp replaces process-wide hooks for the
 * program folder, termination and modal dialogs, and TearDown puts them back, so nothing leaks
 * into the next test. The data module is created last, once the company, the CFOPs and the ini
 * files are in place.
 */
#include "FiscaisFixture.h"

#include "platform/data/Query.h"
#include "platform/os/Os.h"
#include "support/Paths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>

using namespace qelt;

void FiscaisFixture::SetUp() {
    QFile::copy(test::SourceDir() + "/config/Instalacao.ini", db.Folder() + "/Instalacao.ini");
    QDir(db.Folder()).mkpath("Relatorio");
    for (const char* r : {"RelTribNCM", "RelTribNCMProdutos"})
        QFile::copy(test::SourceDir() + "/Relatorio/" + r + ".qrel",
                    db.Folder() + "/Relatorio/" + r + ".qrel");
    os::SetProgramFolder(db.Folder());
    // With an empty terminator, a request to end the program cannot take the whole test run down.
    os::SetProcessTerminator([](int) {});
    // Without a user, a modal dialog would block for good; by default each one returns 0 at once.
    ui::SetModalHandler([](QDialog&) { return 0; });
    // The counter outlives the fixture, giving every test a new connection name: fiscais1,
    // fiscais2 and so on.
    static int n = 0;
    conn = std::make_unique<data::TConnection>("fiscais" + QString::number(++n));
    conn->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
    Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, RAZAO, UF, USAR_TRIB_TODAS_EMP) VALUES (1, 'LOJA', 'LOJA "
         "LTDA', "
         "'PA', 'N')");
    for (const char* c : {"(5102, 'Venda', 'S', 'I')", "(6102, 'Venda fora', 'S', 'E')",
                          "(1102, 'Compra', 'E', 'I')", "(2102, 'Compra fora', 'E', 'E')"})
        Exec(QStringLiteral("INSERT INTO CFOP (CODIGO, DESCRICAO, TIPO, OPERACAO) VALUES ") + c);
    QFile banco(db.Folder() + "/Banco.ini");
    banco.open(QIODevice::WriteOnly);
    banco.write("[BD]\r\nUSER=SYSDBA\r\nPASS=" + qelt::test::SenhaBanco().toUtf8() +
                "\r\nPATH=" + db.Path().toUtf8() + "\r\n");
    // Closed before TDados is created, so the settings are on disk by then.
    banco.close();
    dados = std::make_unique<core::TDados>();
    // The messages collected during start-up are printed as the reason when the data module asks
    // to close.
    ASSERT_FALSE(dados->vFechaPrograma) << messages.script.Texts().join("|").toStdString();
    dados->idEmpresa = 1;
    dados->idUsuario = 1;
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    dados->qryEmpresa.Locate("CODIGO", 1);
    // Tests compare whole message lists, so they must start from an empty one.
    LimpaMensagens();
}

void FiscaisFixture::TearDown() {
    dados.reset();
    conn.reset();
    os::SetProcessTerminator(nullptr);
    ui::SetModalHandler(nullptr);
    os::SetProgramFolder(QString());
}

QVariant FiscaisFixture::Sql(const QString& sql, const QVariantMap& params) {
    return data::ExecScalar(*conn, sql, params);
}

int FiscaisFixture::Exec(const QString& sql, const QVariantMap& params) {
    return data::ExecStatement(*conn, sql, params);
}

void FiscaisFixture::Tecla(QWidget* w, int tecla) {
    QKeyEvent k(QEvent::KeyPress, tecla, Qt::NoModifier);
    QApplication::sendEvent(w, &k);
}

QString FiscaisFixture::PdfDaPrevia(const std::function<void()>& imprime) {
    const QString pdf = db.Folder() + "/fiscais.pdf";
    // A PDF left by an earlier call would otherwise be taken for the new one.
    QFile::remove(pdf);
    ui::SetModalHandler([&](QDialog& d) {
        if (auto* p = qobject_cast<QPrintPreviewDialog*>(&d)) {
            p->printer()->setOutputFormat(QPrinter::PdfFormat);
            p->printer()->setOutputFileName(pdf);
            // The preview's printer has just been pointed at the PDF file, so printing from the
            // preview writes it without a real printer.
            if (auto* w = p->findChild<QPrintPreviewWidget*>()) w->print();
        }
        return 0;
    });
    imprime();
    // The default handler comes back here, so one installed with AoAbrir before this call is gone
    // and must be set again.
    ui::SetModalHandler([](QDialog&) { return 0; });
    if (!QFile::exists(pdf)) return QString();
    QProcess p;
    // Needs pdftotext on the path. If it cannot run, the result is empty, just as when no preview
    // was printed.
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

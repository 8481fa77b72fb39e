/*
 * Builds a separate installation for each test: files in the temporary folder, a database seeded
 * with company, user, menus and rights, and the data module started on top. The connection conn
 * seeds and inspects the tables beside the module's own access to the same database. Dialogs,
 * process termination and the program folder go through process-wide hooks, which SetUp replaces
 * and TearDown clears. Printing swaps the dialog hook for a while to send the preview into a PDF,
 * which is read back as text.
 */
#include "FinancasFixture.h"

#include "platform/os/Os.h"
#include "support/Paths.h"

#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTest>

using namespace qelt;

namespace {
// The position in this list gives the TELAS code, from 1 for MnContas to 5 for MnRecibo, and the
// same text fills TELA and NOME.
const char* const kMenus[] = {"MnContas", "MnPlanoContas", "MnTransfConta", "MnLivroCaixa", "MnRecibo"};
}

void FinancasFixture::SetUp() {
    QFile::copy(test::SourceDir() + "/config/Instalacao.ini", db.Folder() + "/Instalacao.ini");
    QDir().mkpath(db.Folder() + "/Relatorio");
    for (const QString& f : QDir(test::SourceDir() + "/Relatorio").entryList({"*.qrel"}))
        QFile::copy(test::SourceDir() + "/Relatorio/" + f, db.Folder() + "/Relatorio/" + f);
    os::SetProgramFolder(db.Folder());
    os::SetProcessTerminator([](int) {});
    // Dialogs get the result 0 at once instead of waiting for a user; a test that needs to act
    // inside one sets its own handler.
    ui::SetModalHandler([](QDialog&) { return 0; });
    // The counter outlives the fixture object, so tests run in one process get the names
    // financas1, financas2 and so on, without a clash.
    static int n = 0;
    conn = std::make_unique<data::TConnection>("financas" + QString::number(++n));
    conn->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});

    Exec("UPDATE OR INSERT INTO CIDADE (CODIGO, DESCRICAO, CODUF, UF) VALUES (1505502, 'PARAGOMINAS', 15, "
         "'PA') "
         "MATCHING (CODIGO)");
    Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, RAZAO, CNPJ, UF, ID_CIDADE, CIDADE, ENDERECO, NUMERO, "
         "BAIRRO, "
         "FONE, ID_PLANO_TRANSFERENCIA_C, ID_PLANO_TRANSFERENCIA_D) VALUES (1, 'LOJA', 'LOJA LTDA', "
         "'12.345.678/0001-95', 'PA', 1505502, 'PARAGOMINAS', 'RUA A', '10', 'CENTRO', '(91) 3000-0000', 3, "
         "4)");
    // The data module is built without arguments, so the file naming this test's database has to
    // be written and closed before that.
    QFile banco(db.Folder() + "/Banco.ini");
    banco.open(QIODevice::WriteOnly);
    banco.write("[BD]\r\nUSER=SYSDBA\r\nPASS=" + qelt::test::SenhaBanco().toUtf8() +
                "\r\nPATH=" + db.Path().toUtf8() + "\r\n");
    banco.close();
    dados = std::make_unique<core::TDados>();
    // A failed start shows up as vFechaPrograma; the message boxes collected so far are printed,
    // as they are the likeliest place to find the reason.
    ASSERT_FALSE(dados->vFechaPrograma) << messages.script.Texts().join("|").toStdString();
    Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, UF, CIDADE) VALUES (2, 'FILIAL', 'SP', 'SAO PAULO')");
    dados->idEmpresa = 1;
    ReabreEmpresa();

    Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA, ECAIXA, SUPERVISOR, ATIVO) VALUES (1, 'ANA', 'x', 'C', "
         "'N', 'S')");
    int codigo = 0;
    for (const char* menu : kMenus) {
        ++codigo;
        Exec("INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (:C, :T, 1, 0, :T, 'S')",
             {{"C", codigo}, {"T", QString::fromLatin1(menu)}});
        Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, EXCLUIR, EDITAR, INCLUIR, VISIVEL) "
             "VALUES (1, :C, 'S', 'S', 'S', 'S', 'S')",
             {{"C", codigo}});
    }
    dados->idUsuario = 1;
    dados->vUsuario = "ANA";
}

void FinancasFixture::TearDown() {
    // Screens go first because they work on the module's queries, then the module, then the test
    // connection; the hooks are cleared last so that they still serve the destructors.
    telas.clear();
    dados.reset();
    conn.reset();
    os::SetProcessTerminator(nullptr);
    ui::SetModalHandler(nullptr);
    os::SetProgramFolder(QString());
}

QVariant FinancasFixture::Sql(const QString& sql, const QVariantMap& params) {
    return data::ExecScalar(*conn, sql, params);
}

int FinancasFixture::Exec(const QString& sql, const QVariantMap& params) {
    return data::ExecStatement(*conn, sql, params);
}

// Changes the rights of user 1 on one menu and leaves VISUALIZAR and VISIVEL as they were. The
// tests call it before they open the screen.
void FinancasFixture::Direitos(const QString& menu, bool incluir, bool editar, bool excluir) {
    Exec("UPDATE PEMISSOES SET INCLUIR = :I, EDITAR = :E, EXCLUIR = :X WHERE FKUSUARIO = 1 AND FKTELA = "
         "(SELECT CODIGO FROM TELAS WHERE TELA = :T)",
         {{"I", incluir ? "S" : "N"}, {"E", editar ? "S" : "N"}, {"X", excluir ? "S" : "N"}, {"T", menu}});
}

// An open query does not see a later UPDATE of EMPRESA, so tests that change a company setting
// call this. Two companies exist, hence the return to company 1.
void FinancasFixture::ReabreEmpresa() {
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    dados->qryEmpresa.Locate("CODIGO", 1);
}

QWidget* FinancasFixture::Abre(QWidget* tela) {
    telas.emplace_back(tela);
    tela->show();
    return tela;
}

QString FinancasFixture::ImprimePdf(const std::function<void()>& imprime) {
    const QString pdf = db.Folder() + "/lista.pdf";
    // A file left by an earlier print would hide that this one produced nothing, which is reported
    // as an empty string.
    QFile::remove(pdf);
    ui::SetModalHandler([&](QDialog& d) {
        if (auto* p = qobject_cast<QPrintPreviewDialog*>(&d)) {
            // Format and file name must be set before the preview widget prints, or the job would
            // go to a real printer.
            p->printer()->setOutputFormat(QPrinter::PdfFormat);
            p->printer()->setOutputFileName(pdf);
            if (auto* w = p->findChild<QPrintPreviewWidget*>()) w->print();
        }
        return 0;
    });
    imprime();
    // The plain handler comes back here, not the one a test may have set before the call; such a
    // test has to set its own again.
    ui::SetModalHandler([](QDialog&) { return 0; });
    if (!QFile::exists(pdf)) return QString();
    QProcess p;
    // The final "-" sends the text to standard output, and -layout keeps the columns of a report
    // line together.
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

void FinancasFixture::Tecla(QWidget* w, int tecla, Qt::KeyboardModifiers mod) {
    QTest::keyClick(w, static_cast<Qt::Key>(tecla), mod);
}

// Reads by row number, in the dataset's order. A null turns into an empty string and an empty
// dataset into an empty list.
QStringList FinancasFixture::Coluna(data::TDataSet& q, const QString& campo) {
    QStringList l;
    const int n = q.RecordCount();
    for (int r = 0; r < n; ++r)
        l << q.RowValue(r, q.FieldByName(campo).Index()).toString();
    return l;
}

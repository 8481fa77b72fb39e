/*
 * Prepares the database, the menu right and the local web server for the people screens' tests,
 * and offers helpers that open screens and answer their modal dialogs. Screens are handed to
 * telas, while dialogs go through the single handler set with ui::SetModalHandler, so setting a
 * new one replaces the last. AoAbrirCadastro and ImprimeListaPdf both rely on that handler and
 * must set it before the key that opens the dialog.
 */
#include "PessoasFixture.h"
#include "dados/Dados.h"

#include "registers/pessoas/screens/CadPessoa.h"
#include "registers/pessoas/screens/Pessoas.h"

#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTableView>
#include <QTest>

using namespace qelt;

void PessoasFixture::SetUp() {
    CadastroFixture::SetUp();
    if (HasFatalFailure()) return;
    // The right in PEMISSOES points to this row through FKTELA, so the code 90 must be the same in
    // both inserts.
    Exec("INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (90, 'MnPessoas', 1, 0, "
         "'MnPessoas', 'S')");
    Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, EXCLUIR, EDITAR, INCLUIR, VISIVEL) "
         "VALUES (1, 90, 'S', 'S', 'S', 'S', 'S')");
    // Both lookups go to the fixture's own server, so the tests do not depend on the network.
    dados->Instalacao.UrlConsultaCEP = servidor.Url("/cep");
    dados->Instalacao.UrlConsultaCNPJ = servidor.Url("/base/");
}

void PessoasFixture::TearDown() {
    // The hook is set through a free function, not on this object, so a replacement left by one
    // test could reach the next.
    registers::SetConsultaIEPessoa(nullptr);
    CadastroFixture::TearDown();
}

// razao is bound, so a quote in a name needs no doubling, and it also fills FANTASIA. extra is
// pasted as the SET list of an UPDATE run afterwards, so it can override any default, for example
// "CLI = 'N', FORN = 'S'" turns the customer into a supplier, but its values must be quoted by the
// caller.
void PessoasFixture::Pessoa(int codigo, const QString& razao, const QString& extra) {
    const QString colunas =
        "CODIGO, EMPRESA, RAZAO, FANTASIA, ATIVO, CLI, FORN, FUN, ADM, PARC, FAB, TRAN, TIPO, "
        "ISENTO, REGIME_TRIBUTARIO, CODMUN, MUNICIPIO, UF, DT_CADASTRO";
    const QString valores =
        ":C, 1, :R, :R, 'S', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'FÍSICA', '2', 'SIMPLES', "
        "1505502, 'PARAGOMINAS', 'PA', CURRENT_DATE";
    Exec("INSERT INTO PESSOA (" + colunas + ") VALUES (" + valores + ")", {{"C", codigo}, {"R", razao}});
    if (!extra.isEmpty()) Exec("UPDATE PESSOA SET " + extra + " WHERE CODIGO = :C", {{"C", codigo}});
}

registers::TfrmPessoas* PessoasFixture::AbreLista() {
    auto* lista = new registers::TfrmPessoas(core::Contexto(), nullptr);
    telas.emplace_back(lista);
    lista->show();
    return lista;
}

void PessoasFixture::AoAbrirCadastro(std::function<void(registers::TfrmCadPessoa&)> acao) {
    // The action is copied into the handler, so a temporary lambda may be passed. What it captures
    // by reference must still exist when the dialog opens.
    ui::SetModalHandler([this, acao](QDialog& d) {
        auto* cadastro = qobject_cast<registers::TfrmCadPessoa*>(&d);
        if (!cadastro) {
            ADD_FAILURE() << "another dialog opened: " << d.objectName().toStdString();
            return 0;
        }
        ++cadastrosAbertos;
        cadastro->show();
        acao(*cadastro);
        return cadastro->result();
    });
}

QStringList PessoasFixture::Codigos() {
    QStringList l;
    // The rows come from the shared query and not from a given screen, so the last search made in
    // it is what is read.
    data::TQuery& q = dados->qryPessoas;
    if (!q.Active()) return l;
    const int n = q.RecordCount();
    for (int r = 0; r < n; ++r)
        l << q.RowValue(r, q.FieldByName("CODIGO").Index()).toString();
    return l;
}

QString PessoasFixture::ImprimeListaPdf(registers::TfrmPessoas& lista) {
    const QString pdf = db.Folder() + "/pessoas.pdf";
    // A file left by an earlier print would make the existence check below succeed even when
    // nothing was printed now.
    QFile::remove(pdf);
    ui::SetModalHandler([&](QDialog& d) {
        if (auto* p = qobject_cast<QPrintPreviewDialog*>(&d)) {
            p->printer()->setOutputFormat(QPrinter::PdfFormat);
            p->printer()->setOutputFileName(pdf);
            if (auto* w = p->findChild<QPrintPreviewWidget*>()) w->print();
        }
        return 0;
    });
    Tecla(lista.DBGrid1, Qt::Key_F4);
    // The handler above refers to the local pdf, so it must be replaced before this function
    // returns.
    ui::SetModalHandler([](QDialog&) { return 0; });
    if (!QFile::exists(pdf)) return QString();
    QProcess p;
    // The final "-" sends the text to standard output, where it is read after waiting up to 20
    // seconds. The pdftotext program must be installed for any text to come back.
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

/*
 * Sets up and takes down the surroundings of the order-screen tests: a temporary program folder
 * with its templates, a seeded database and a started data module. SetUp puts the folder, the
 * hooks and Banco.ini in place before it creates the data module. Sql and Exec use the fixture's
 * own connection, so the tests read back what the screens stored without going through them.
 */
#include "OrdemTelaFixture.h"

#include "orders/servicos/SementeOS.h"
#include "platform/data/Query.h"
#include "platform/os/Os.h"
#include "support/Paths.h"

#include <QDir>
#include <QFile>

using namespace qelt;

void OrdemTelaFixture::SetUp() {
    QFile::copy(test::SourceDir() + "/config/Instalacao.ini", db.Folder() + "/Instalacao.ini");
    QDir(db.Folder()).mkpath("Relatorio");
    for (const char* m : {"RelOS", "RelOS80", "RelOSEntrada", "RelOSEntrega", "RelOS_Roupas", "RelOrcamento"})
        QFile::copy(test::SourceDir() + "/Relatorio/" + m + ".qrel",
                    db.Folder() + "/Relatorio/" + m + ".qrel");
    os::SetProgramFolder(db.Folder());
    // A request to end the program must not end the test run; the check of vFechaPrograma below
    // reports a failed start instead.
    os::SetProcessTerminator([](int) {});
    ui::SetModalHandler([this](QDialog& d) {
        abertos << d.objectName();
        // Every modal window is recorded, and one without a handler closes at once with 0.
        auto it = dialogos.find(d.objectName());
        return it == dialogos.end() ? 0 : it->second(d);
    });
    // The counter gives each fixture in the process a connection name of its own.
    static int n = 0;
    conn = std::make_unique<data::TConnection>("ordemtela" + QString::number(++n));
    conn->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
    SemeiaOrdens([this](const QString& sql, const QVariantMap& p) { Exec(sql, p); });
    Exec("INSERT INTO TELAS (CODIGO, TELA) VALUES (900, 'MnServicos')");
    Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, INCLUIR, EDITAR, EXCLUIR) VALUES (1, 900, "
         "'S', "
         "'S', 'S', 'S')");
    QFile banco(db.Folder() + "/Banco.ini");
    banco.open(QIODevice::WriteOnly);
    banco.write("[BD]\r\nUSER=SYSDBA\r\nPASS=" + qelt::test::SenhaBanco().toUtf8() +
                "\r\nPATH=" + db.Path().toUtf8() + "\r\n");
    banco.close();
    dados = std::make_unique<core::TDados>();
    ASSERT_FALSE(dados->vFechaPrograma) << messages.script.Texts().join("|").toStdString();
    dados->idEmpresa = 1;
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    dados->idUsuario = 1;
}

void OrdemTelaFixture::TearDown() {
    dados.reset();
    conn.reset();
    os::SetProcessTerminator(nullptr);
    // The handler captures this fixture, so it must not stay registered after it.
    ui::SetModalHandler(nullptr);
    os::SetProgramFolder(QString());
}

QVariant OrdemTelaFixture::Sql(const QString& sql, const QVariantMap& params) {
    return data::ExecScalar(*conn, sql, params);
}

void OrdemTelaFixture::Exec(const QString& sql, const QVariantMap& params) {
    data::ExecStatement(*conn, sql, params);
}

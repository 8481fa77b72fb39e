/*
 * Gives each test a temporary program folder with its own database, and replaces the process-wide
 * hooks for termination and modal dialogs. SetUp must run before Sql or Exec, which go through the
 * connection it creates, and TearDown undoes the hooks.
 */
#include "CoreFixture.h"

#include "support/Paths.h"

using namespace qelt;

void CoreFixture::SetUp() {
    QFile::copy(test::SourceDir() + "/config/Instalacao.ini", db.Folder() + "/Instalacao.ini");
    os::SetProgramFolder(db.Folder());
    os::SetProcessTerminator([this](int) { ++terminations; });
    ui::SetModalHandler([](QDialog&) { return 0; });
    // The counter gives each fixture in the process a new connection name, fixture1, then
    // fixture2, so none reuses an earlier one.
    static int n = 0;
    conn = std::make_unique<data::TConnection>("fixture" + QString::number(++n));
    conn->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
}

void CoreFixture::TearDown() {
    conn.reset();
    // The terminator set in SetUp captures this, so it must be cleared before the fixture is
    // destroyed.
    os::SetProcessTerminator(nullptr);
    ui::SetModalHandler(nullptr);
    os::SetProgramFolder(QString());
}

void CoreFixture::WriteBancoIni(const QByteArray& content) {
    QFile f(db.Folder() + "/Banco.ini");
    f.open(QIODevice::WriteOnly);
    f.write(content);
}

void CoreFixture::WriteDefaultBancoIni() {
    WriteBancoIni("[BD]\r\nUSER=SYSDBA\r\nPASS=" + qelt::test::SenhaBanco().toUtf8() +
                  "\r\nPATH=" + db.Path().toUtf8() + "\r\n");
}

std::unique_ptr<core::TDados> CoreFixture::Start() {
    return std::make_unique<core::TDados>();
}

QVariant CoreFixture::Sql(const QString& sql, const QVariantMap& params) {
    return data::ExecScalar(*conn, sql, params);
}

int CoreFixture::Exec(const QString& sql, const QVariantMap& params) {
    return data::ExecStatement(*conn, sql, params);
}

QByteArray CoreFixture::UpgradeLog() const {
    QFile f(db.Folder() + "/LogUpgradeDB.txt");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

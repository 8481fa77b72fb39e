#pragma once
#include <QString>
#include <QTemporaryDir>

namespace qelt::test {

// The database password the tests use: drawn once per run, never built in (the embedded
// server does not ask for it).
QString SenhaBanco();

// The installation's key file a test's program folder needs (the installers make it for a
// real one): 32 random bytes, mode 600, kept when the folder has one.
void CriaChaveTeste(const QString& pasta);

// A fresh database for one fixture: a copy of the template database the build makes
// from db/, in a temporary folder that also serves as the program folder of the test.
class TempDatabase {
public:
    TempDatabase();
    // Replaces the fresh copy with one of the demo database of `./run.sh --demo`.
    void UsaDemo();
    // The database of an installation made before the program's upgrade (version 434).
    void UsaAnterior();
    // The database an earlier landing made (tests/core/esquemas/<nome>.sql.gz, built into testdata/).
    void UsaVersao(const QString& nome);
    const QString& Path() const { return path_; }
    QString Folder() const { return dir_.path(); }

private:
    void troca(const QString& origem);

    QTemporaryDir dir_;
    QString path_;
};

} // namespace qelt::test

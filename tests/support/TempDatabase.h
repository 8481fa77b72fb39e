#pragma once
#include <QString>
#include <QTemporaryDir>

namespace qelt::test {

// The database password the tests use: drawn once per run, never built in (the embedded
// server does not ask for it).
QString SenhaBanco();

// A fresh database for one fixture: a copy of the template database the build makes
// from db/, in a temporary folder that also serves as the program folder of the test.
class TempDatabase {
public:
    TempDatabase();
    // Replaces the fresh copy with one of the demo database of `./run.sh --demo`.
    void UsaDemo();
    // The database of an installation made before the program's upgrade (version 434).
    void UsaAnterior();
    const QString& Path() const { return path_; }
    QString Folder() const { return dir_.path(); }

private:
    void troca(const QString& origem);

    QTemporaryDir dir_;
    QString path_;
};

} // namespace qelt::test

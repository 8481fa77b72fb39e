/*
 * Gives each fixture its own database file in a temporary folder, with a key file beside it. The
 * constructor copies the template and points Firebird at the build's copy; the Usa methods then
 * swap another database in at the same path, so Path() stays valid. A failed copy throws.
 */
#include "support/TempDatabase.h"

#include "support/Paths.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <stdexcept>

namespace qelt::test {

QString SenhaBanco() {
    // The static draws once, so every caller in the process gets the same password.
    static const QString senha = QString::number(QRandomGenerator::system()->generate64(), 36);
    return senha;
}

void CriaChaveTeste(const QString& pasta) {
    const QString arquivo = QDir(pasta).filePath("Instalacao.chave");
    if (QFile::exists(arquivo)) return;
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly)) return; // a read-only folder: the tests that need it say so
    // The mode is narrowed before the key is written.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    QByteArray chave(32, '\0');
    // The range is filled in 32-bit words: 32 bytes are 8 of them.
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(chave.data()),
                                         reinterpret_cast<quint32*>(chave.data() + chave.size()));
    f.write(chave);
}

TempDatabase::TempDatabase() {
    CriaChaveTeste(dir_.path());
    QString tpl = qEnvironmentVariable("QELT_TEMPLATE_DB");
    if (tpl.isEmpty()) tpl = BuildDir() + "/testdata/template.fdb";
    QDir(dir_.path()).mkpath("Dados");
    path_ = dir_.path() + "/Dados/DADOS.FDB";
    if (!QFile::copy(tpl, path_))
        throw std::runtime_error(("cannot copy template database " + tpl).toStdString());
    // QFile::copy carries the source's permissions over, and a read-only template would give a
    // database no test can write.
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
    if (qEnvironmentVariableIsEmpty("FIREBIRD"))
        qputenv("FIREBIRD", (BuildDir() + "/bin/firebird").toLocal8Bit());
}

void TempDatabase::UsaDemo() {
    troca(BuildDir() + "/testdata/demo/Dados/DEMO.FDB");
}

void TempDatabase::UsaAnterior() {
    troca(BuildDir() + "/testdata/anterior.fdb");
}

void TempDatabase::UsaVersao(const QString& nome) {
    troca(BuildDir() + "/testdata/versoes/" + nome + ".fdb");
}

void TempDatabase::troca(const QString& origem) {
    // QFile::copy does not overwrite, so the old file goes first; swap before a connection opens
    // it.
    QFile::remove(path_);
    if (!QFile::copy(origem, path_))
        throw std::runtime_error(("cannot copy database " + origem).toStdString());
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace qelt::test

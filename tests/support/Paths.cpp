/*
 * Turns relative names into paths in the source, build and shared trees, and reads files. Each
 * root comes from an environment variable or a fallback, looked up again on every call. TestFile
 * and SharedAusente look at the disk; the other path functions only join text.
 */
#include "support/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cstdio>
#include <stdexcept>

namespace qelt::test {

static QString EnvDir(const char* name, const char* fallback) {
    const QByteArray v = qgetenv(name);
    // A variable set to nothing counts as unset.
    return v.isEmpty() ? QString::fromUtf8(fallback) : QString::fromLocal8Bit(v);
}

QString SourceDir() {
    return EnvDir("QELT_SOURCE_DIR", QELT_DEFAULT_SOURCE_DIR);
}
QString BuildDir() {
    return EnvDir("QELT_BUILD_DIR", QELT_DEFAULT_BUILD_DIR);
}
QString TestFile(const QString& relative) {
    const QString fonte = SourceDir() + "/tests/" + relative;
    if (QFile::exists(fonte)) return fonte;
    // Files the build writes from generators (the CNAB references) stand at the same path
    // below testdata/gerados/.
    const QString gerado = BuildDir() + "/testdata/gerados/" + relative;
    // With neither file there, the source path goes back, so an error names the committed place.
    return QFile::exists(gerado) ? gerado : fonte;
}
static QString SharedDir() {
    const QString outro = EnvDir("QELT_SHARED_DIR", "");
    return outro.isEmpty() ? SourceDir() + "/../shared" : outro;
}
QString SharedFile(const QString& relative) {
    return SharedDir() + u'/' + relative;
}

QString SharedAusente(const QString& relative) {
    if (QFileInfo::exists(SharedFile(relative))) return {};
    const QString linha = QStringLiteral("referência externa ausente: ../shared/") + relative;
    // One line per folder and program: several tests usually read the same folder.
    static QSet<QString> avisadas;
    // For "oracles/banks/files/x.ret" this is "oracles/banks/files"; a second absent file there
    // still returns its line but prints nothing.
    const QString pasta = QFileInfo(relative).path();
    if (!avisadas.contains(pasta)) {
        avisadas.insert(pasta);
        std::fprintf(stderr, "%s\n", qPrintable(linha));
    }
    return linha;
}

bool SharedObrigatorio() {
    // Any text turns it on, even "0".
    return !qEnvironmentVariableIsEmpty("QELT_SHARED_OBRIGATORIO");
}
QString InstalledSchema(const QString& relative) {
    return BuildDir() + "/bin/Schemas/" + relative;
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    // Throws, so an unreadable file is not taken for an empty one.
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("cannot read " + path).toStdString());
    return f.readAll();
}

} // namespace qelt::test

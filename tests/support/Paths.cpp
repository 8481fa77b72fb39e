#include "support/Paths.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace qelt::test {

static QString EnvDir(const char* name, const char* fallback) {
    const QByteArray v = qgetenv(name);
    return v.isEmpty() ? QString::fromUtf8(fallback) : QString::fromLocal8Bit(v);
}

QString SourceDir() { return EnvDir("QELT_SOURCE_DIR", QELT_DEFAULT_SOURCE_DIR); }
QString BuildDir() { return EnvDir("QELT_BUILD_DIR", QELT_DEFAULT_BUILD_DIR); }
QString TestFile(const QString& relative) {
    const QString fonte = SourceDir() + "/tests/" + relative;
    if (QFile::exists(fonte)) return fonte;
    // Files the build writes from generators (the CNAB references) stand at the same path
    // below testdata/gerados/.
    const QString gerado = BuildDir() + "/testdata/gerados/" + relative;
    return QFile::exists(gerado) ? gerado : fonte;
}
QString SharedFile(const QString& relative) { return SourceDir() + "/../shared/" + relative; }
QString InstalledSchema(const QString& relative) { return BuildDir() + "/bin/Schemas/" + relative; }

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("cannot read " + path).toStdString());
    return f.readAll();
}

} // namespace qelt::test

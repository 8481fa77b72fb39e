#pragma once
// A tax file read back by the tests: its lines as the writer ended them (CRLF), and a field in
// the files' decimal comma as a number.
#include <QFile>
#include <QString>
#include <QStringList>

namespace qelt::test {

inline QStringList LinhasArquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString texto = QString::fromLatin1(f.readAll());
    if (texto.endsWith(QLatin1String("\r\n"))) texto.chop(2);
    return texto.split(QLatin1String("\r\n"));
}

inline double DecimalDoCampo(const QString& campo) {
    return QString(campo).replace(u',', u'.').toDouble();
}

} // namespace qelt::test

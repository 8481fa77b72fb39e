#pragma once
#include <QProcess>
#include <QString>

// The text of a PDF as pdftotext lays it out, and its page count from pdfinfo.
inline QString PdfTexto(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString PdfInfo(const QString& pdf, const QString& chave) {
    QProcess p;
    p.start("pdfinfo", {pdf});
    p.waitForFinished(20000);
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (l.startsWith(chave + ":")) return l.mid(chave.size() + 1).trimmed();
    return QString();
}

/*
 * Holds test output against a reference byte for byte and turns a mismatch into a line and column.
 * TestFile picks the reference, the environment decides between comparing and rewriting, and the
 * split into lines runs only once the whole arrays differ. XmlParaComparar prepares XML for this:
 * its line breaks give the report a place to point at.
 */
#include "support/Golden.h"

#include "support/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace qelt::test {

::testing::AssertionResult MatchesGolden(const QByteArray& actual, const QString& relativePath) {
    // With no file in either tree this is the path below tests/, so an update run creates a new
    // reference there.
    const QString path = TestFile(relativePath);
    if (qgetenv("QELT_UPDATE_GOLDEN") == "1") {
        // A reference the build writes from a generator changes in its generator, not here.
        if (!QFile::exists(SourceDir() + "/tests/" + relativePath) && QFile::exists(path))
            return ::testing::AssertionFailure() << path.toStdString() << " is written by a generator";
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return ::testing::AssertionFailure() << "cannot write " << path.toStdString();
        f.write(actual);
        return ::testing::AssertionSuccess();
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure()
               << "reference missing: " << path.toStdString() << " (QELT_UPDATE_GOLDEN=1 writes it)";
    const QByteArray expected = f.readAll();
    if (expected == actual) return ::testing::AssertionSuccess();

    const QList<QByteArray> e = expected.split('\n');
    const QList<QByteArray> a = actual.split('\n');
    for (qsizetype i = 0; i < std::max(e.size(), a.size()); ++i) {
        const QByteArray el = i < e.size() ? e[i] : QByteArray("<end of file>");
        const QByteArray al = i < a.size() ? a[i] : QByteArray("<end of file>");
        if (el != al) {
            qsizetype col = 0;
            // Counts bytes, so an accented letter in UTF-8 moves the column by two.
            while (col < el.size() && col < al.size() && el[col] == al[col])
                ++col;
            return ::testing::AssertionFailure()
                   << relativePath.toStdString() << ": line " << (i + 1) << ", column " << (col + 1)
                   << "\n  expected: " << el.toStdString() << "\n  actual:   " << al.toStdString();
        }
    }
    return ::testing::AssertionFailure() << relativePath.toStdString() << ": sizes differ";
}

QByteArray XmlParaComparar(const QString& xml) {
    QString x = xml;
    // The space or > after the name keeps the match from starting at SignatureValue or
    // SignatureMethod.
    x.remove(QRegularExpression(QStringLiteral("<Signature[ >].*</Signature>"),
                                QRegularExpression::DotMatchesEverythingOption));
    return x.replace(QStringLiteral("><"), QStringLiteral(">\n<")).toUtf8();
}

} // namespace qelt::test

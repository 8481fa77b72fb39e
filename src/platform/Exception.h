#pragma once
#include <QString>
#include <exception>

namespace qelt {

// Base of every exception the system raises: it carries the Portuguese message the
// user sees. Named exceptions (EVizeDFeException, ...) derive from it.
class Exception : public std::exception {
public:
    explicit Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// The silent abort: event dispatch catches it without showing anything.
class EAbort : public Exception {
public:
    EAbort() : Exception(QStringLiteral("Operation aborted")) {}
};

} // namespace qelt

#pragma once
#include <QString>
#include <exception>
#include <version>
#if __has_include(<source_location>)
#include <source_location>
#endif

namespace qelt {

#ifdef __cpp_lib_source_location
using SourceLocation = std::source_location;
#else
// clang 14 (the fuzz build) has no std::source_location over GCC 12's library; the same
// builtins give the same answer.
struct SourceLocation {
    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            unsigned line = __builtin_LINE(),
                                            const char* function = __builtin_FUNCTION()) noexcept {
        SourceLocation l;
        l.file_ = file;
        l.line_ = line;
        l.function_ = function;
        return l;
    }
    constexpr const char* file_name() const noexcept { return file_; }
    constexpr unsigned line() const noexcept { return line_; }
    constexpr unsigned column() const noexcept { return 0; }
    constexpr const char* function_name() const noexcept { return function_; }

private:
    const char* file_ = "";
    unsigned line_ = 0;
    const char* function_ = "";
};
#endif

// Base of every exception the system raises: it carries the Portuguese message the
// user sees and where it was raised. Named exceptions (EVizeDFeException, ...) derive from it.
//
// An error raised while handling another keeps that one: throw it with
// std::throw_with_nested(ECobranca(texto, u"\n"_s, e)) and the inner error stays reachable,
// typed, through std::rethrow_if_nested; the message shown is still the outer text, the
// separator and the inner one's message, as users have always read it.
class Exception : public std::exception {
public:
    explicit Exception(QString message, SourceLocation where = SourceLocation::current())
        : own_(std::move(message)), message_(own_), utf8_(message_.toUtf8()), where_(where) {}
    Exception(QString message, const QString& separator, const std::exception& cause,
              SourceLocation where = SourceLocation::current())
        : own_(std::move(message)), message_(own_ + separator + TextOf(cause)), utf8_(message_.toUtf8()),
          where_(where) {}

    // The whole text shown: with the message of the error it wraps, if any.
    const QString& Message() const noexcept { return message_; }
    // This error's own text, without the wrapped one's.
    const QString& OwnMessage() const noexcept { return own_; }
    const SourceLocation& Location() const noexcept { return where_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    static QString TextOf(const std::exception& e) {
        if (const auto* q = dynamic_cast<const Exception*>(&e)) return q->Message();
        return QString::fromUtf8(e.what());
    }

    QString own_;
    QString message_;
    QByteArray utf8_;
    SourceLocation where_;
};

// The silent abort: event dispatch catches it without showing anything.
class EAbort : public Exception {
public:
    EAbort(SourceLocation where = SourceLocation::current())
        : Exception(QStringLiteral("Operation aborted"), where) {}
};

} // namespace qelt

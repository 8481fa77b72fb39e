#pragma once
// The process's time zone for the life of the object, so that a test's verdict never depends
// on the machine's zone.
#include <QByteArray>
#include <QtGlobal>
#include <ctime>

namespace qelt::test {

class FusoDoProcesso {
public:
    explicit FusoDoProcesso(const char* tz) : antes_(qgetenv("TZ")), tinha_(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", tz);
        tzset();
    }
    ~FusoDoProcesso() {
        if (tinha_)
            qputenv("TZ", antes_);
        else
            qunsetenv("TZ");
        tzset();
    }
    FusoDoProcesso(const FusoDoProcesso&) = delete;
    FusoDoProcesso& operator=(const FusoDoProcesso&) = delete;

private:
    QByteArray antes_;
    bool tinha_;
};

} // namespace qelt::test

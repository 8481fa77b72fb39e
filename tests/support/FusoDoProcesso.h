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

// The test programs run in the shop's zone (São Paulo's, the demo's and the fixtures' state):
// a date the program writes by the shop's clock is the one a test reads as today at any hour,
// whatever the machine's zone. The tests of zones themselves set theirs with FusoDoProcesso.
inline void FusoDaLojaNosTestes() {
    qputenv("TZ", "America/Sao_Paulo");
    tzset();
}

} // namespace qelt::test

#include "platform/os/Relogio.h"

#include <QThread>

namespace qelt::os {

namespace {
class TRelogioSistema : public TRelogio {
public:
    QDateTime Agora() const override { return QDateTime::currentDateTime(); }
    void Esperar(int milissegundos) override {
        if (milissegundos > 0) QThread::msleep(static_cast<unsigned long>(milissegundos));
    }
};
} // namespace

TRelogio& RelogioSistema() {
    static TRelogioSistema relogio;
    return relogio;
}

} // namespace qelt::os

#pragma once
#include <QDateTime>

namespace qelt::os {

// The clock that waits read: the time now, and a pause. Waits take the system clock
// unless given another; tests give a manual clock whose pauses move its time at once.
class TRelogio {
public:
    virtual ~TRelogio() = default;
    virtual QDateTime Agora() const = 0;
    virtual void Esperar(int milissegundos) = 0;
};

// The system clock, shared: pauses sleep the calling thread.
TRelogio& RelogioSistema();

// A clock that stands still until someone waits on it or moves it.
class TRelogioManual : public TRelogio {
public:
    explicit TRelogioManual(QDateTime inicio = QDateTime(QDate(2024, 1, 1), QTime(12, 0)))
        : agora_(std::move(inicio)) {}
    QDateTime Agora() const override { return agora_; }
    void Esperar(int milissegundos) override { agora_ = agora_.addMSecs(milissegundos); }
    void Avancar(qint64 milissegundos) { agora_ = agora_.addMSecs(milissegundos); }

private:
    QDateTime agora_;
};

} // namespace qelt::os

#pragma once
#include "platform/os/Relogio.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

namespace qelt::os {

// The zone of a Brazilian state ("SP" → America/Sao_Paulo); an unknown or empty state
// gives São Paulo's, the zone of the country's capital time.
QTimeZone ZonaUF(const QString& uf);

// The shop's clock: the instant of a source clock, read in the company's zone, so that
// what is stored, shown and written into a document never depends on the machine's zone.
class TRelogioLoja {
public:
    explicit TRelogioLoja(QTimeZone zona = ZonaUF({}), TRelogio* fonte = nullptr)
        : zona_(std::move(zona)), fonte_(fonte) {}

    QDateTime Agora() const;
    QDate Hoje() const { return Agora().date(); }
    QTime Hora() const { return Agora().time(); }
    // A date-time as the shop's wall clock reads it, with no zone attached: what a
    // DATE/TIME column or a date box holds.
    QDateTime AgoraLocal() const;

    const QTimeZone& Zona() const { return zona_; }
    void DefineZona(QTimeZone zona) { zona_ = std::move(zona); }
    // Tests give a fixed or manual clock; null goes back to the system's.
    void DefineFonte(TRelogio* fonte) { fonte_ = fonte; }

private:
    QTimeZone zona_;
    TRelogio* fonte_;
};

// The process's shop clock: what engines and platform parts read for file names, folders, log
// lines and default dates when no caller hands them a moment. Its zone is the one the process
// was aligned to, São Paulo's before a sign-in; never the machine's.
TRelogioLoja& RelogioDoProcesso();

// The process reads local time in the shop's zone from here on: what the libraries and the
// embedded database take as "now" agrees with the shop's clock whatever the machine's zone.
// The process's shop clock takes the zone too.
void AlinhaZonaDoProcesso(const QTimeZone& zona);

} // namespace qelt::os

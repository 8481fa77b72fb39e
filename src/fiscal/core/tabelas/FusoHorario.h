#pragma once
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>

namespace qelt::fiscal {

// The current instant; tests inject a fixed one.
using TRelogio = std::function<QDateTime()>;
QDateTime RelogioSistema();

enum TTimeZoneModoDeteccao : std::uint8_t { tzSistema, tzPCN, tzManual };

// Which offset date-times are written with: the system's, the state's (tzPCN) or a
// fixed one (tzManual, "-03:00").
class TTimeZoneConf {
public:
    TTimeZoneModoDeteccao ModoDeteccao() const { return modoDeteccao_; }
    void SetModoDeteccao(TTimeZoneModoDeteccao modo) { modoDeteccao_ = modo; }
    const QString& TimeZoneStr() const { return timeZoneStr_; }
    // Takes "+HH:MM" or "-HH:MM"; throws EVizeException for any other text.
    void SetTimeZoneStr(const QString& valor);

    void Assign(const TTimeZoneConf& origem) { *this = origem; }

private:
    TTimeZoneModoDeteccao modoDeteccao_ = tzSistema;
    QString timeZoneStr_;
};

// Whether a state kept daylight-saving time at that instant: the federal rule of the
// 2008/2009 to 2018/2019 summers (none since); earlier summers are not covered.
bool HorarioVeraoUF(const QString& uf, const QDateTime& instante);

// Offset of a state at an instant, in seconds east of UTC, and as "-03:00". "90", "91"
// and an empty state count as DF; an unknown state gives -03:00.
int OffsetUF(const QString& uf, const QDateTime& instante);
QString TimeZoneUF(const QString& uf, const QDateTime& instante);

// Offset text of a number of seconds ("-03:00"), and the reverse (false for a bad text).
QString TextoOffset(int segundos);
bool LerOffset(const QString& texto, int& segundos);

// The current date-time as the settings ask: the system's local time (tzSistema),
// or the current instant re-expressed in the manual offset or in the state's.
QDateTime DataHoraFusoHorario(const TTimeZoneConf& conf, const QString& uf,
                              const TRelogio& relogio = RelogioSistema);

} // namespace qelt::fiscal

/*
 * Converts lengths given in the job's unit to whole printer dots or tenths of a millimetre,
 * rounding to the nearest, and turns label text into the bytes a command carries.
 */
#include "platform/devices/EtqClass.h"

#include "platform/brasil/Windows1252.h"

#include <cmath>

namespace qelt::devices {

int TVizeETQClass::ParaDots(const TVizeETQAjustes& a, double valor) {
    const double dpi = PontosPorPolegada(a.DPI);
    switch (a.Unidade) {
    case etqPolegadas:
        return static_cast<int>(std::lround(valor * dpi));
    case etqDots:
        return static_cast<int>(std::lround(valor));
    case etqDecimoDeMilimetros:
        // Tenths become millimetres, then inches, then dots: 100 tenths at 203 dpi is 10 / 25.4 *
        // 203 = 79.9, so 80 dots.
        return static_cast<int>(std::lround(valor / 10.0 * dpi / 25.4));
    case etqMilimetros:
        break;
    }
    return static_cast<int>(std::lround(valor * dpi / 25.4));
}

int TVizeETQClass::ParaDecimoMm(const TVizeETQAjustes& a, double valor) {
    switch (a.Unidade) {
    case etqPolegadas:
        return static_cast<int>(std::lround(valor * 254.0));
    case etqDots:
        return static_cast<int>(std::lround(valor * 254.0 / PontosPorPolegada(a.DPI)));
    case etqDecimoDeMilimetros:
        return static_cast<int>(std::lround(valor));
    case etqMilimetros:
        break;
    }
    return static_cast<int>(std::lround(valor * 10.0));
}

QByteArray TVizeETQClass::Bytes(const QString& texto) {
    QString t = texto;
    // A line feed ends a command in EPL2 and a carriage return ends a record in PPLA, so neither
    // may stay inside a field.
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    return br::CodificarWindows1252(t);
}

} // namespace qelt::devices

#pragma once
#include <QDate>
#include <QString>
#include <optional>

namespace qelt::data {
class TConnection;
}

namespace qelt::nfce {

// Offline notes ("O") issued before today, of any company: the contingency monitor opens on
// them and asks to send them all. The earliest issue date, so the monitor's period holds them
// all; empty when there is none.
std::optional<QDate> InicioNFCeOffAnteriores(data::TConnection& banco);

// Leaving the program opens the monitor when offline notes of earlier days remain, unless this
// terminal runs the separate monitor program (its MONITOR_CONTING is "S").
bool MonitorNaSaidaNFCe(data::TConnection& banco, const QString& terminal);

// The monitor's note grid: its columns as indexes of the list's columns (kColunasListaNFCe),
// so searching and sorting by a column of the monitor work on that column.
constexpr int kColunasMonitorNFCe = 8;
extern const int kColunasDoMonitorNFCe[kColunasMonitorNFCe];

} // namespace qelt::nfce

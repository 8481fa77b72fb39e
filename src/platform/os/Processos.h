#pragma once
#include <QStringList>

namespace qelt::os {

// Ends the running programs of this user whose executable has one of the given Windows
// names ("Plenzivo.exe" also matches "Plenzivo"), without regard to case. Other users'
// processes and this process are left alone. Returns how many were asked to end.
int EndUserProcesses(const QStringList& windowsNames);

} // namespace qelt::os

#pragma once
#include <QString>
#include <functional>
#include <vector>

namespace qelt::os {

// The folder of the running program (where Banco.ini, Dados/ and Relatorio/ live).
// Tests point it at a folder of their own.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);
QString ProgramExeName(); // file name of the executable, without folder

// The computer's name as the terminal row's key: upper case, at most 15 characters.
QString ComputerName();
// The first non-loopback IPv4 address, or empty.
QString LocalIpAddress();
// The first network adapter's hardware address as "AA-BB-CC-DD-EE-FF", or empty.
QString MacAddress();

struct TProcessInfo {
    qint64 pid;
    QString exeName; // file name of the executable
};
std::vector<TProcessInfo> ProcessList();
bool IsProcessRunning(const QString& exeName); // compares names without regard to case
bool EndProcess(qint64 pid);

// Ends this process at once. Tests replace the terminator to observe the call.
void EndCurrentProcess(int exitCode = 0);
std::function<void(int)> SetProcessTerminator(std::function<void(int)> terminator);

} // namespace qelt::os

#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace qelt::os {

// The folder of the running program (where Banco.ini, Dados/ and Relatorio/ live).
// Tests point it at a folder of their own.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);
QString ProgramExeName(); // file name of the executable, without folder
// A folder as the settings keep it: a relative one lies in this program's folder (so each
// program folder on a shared database writes beside itself), an absolute one as set, an
// empty one stays empty.
QString NaPastaDoPrograma(const QString& caminho);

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
// Compares names without regard to case; a Windows name ("PLENZIVO.EXE") also matches the
// same name without its extension, the form executables have here.
bool IsProcessRunning(const QString& exeName);
// The executable of this platform for a Windows file name inside a folder: the name as
// given, else without ".exe", each also matched without regard to case. Empty when missing.
QString ResolveExecutable(const QString& folder, const QString& windowsName);
// Starts a program as an independent process, with no arguments beyond those given and
// no window of ours. False when it could not be started.
bool StartDetached(const QString& program, const QStringList& arguments = {},
                   const QString& workingFolder = {});
bool EndProcess(qint64 pid);
// Makes a request to end (EndProcess, Ctrl+C) end this program at once. The embedded
// database engine shuts itself down on that signal too, after which an orderly close
// would never return.
void EndAtOnceOnRequest();

// Ends this process at once. Tests replace the terminator to observe the call.
void EndCurrentProcess(int exitCode = 0);
std::function<void(int)> SetProcessTerminator(std::function<void(int)> terminator);

} // namespace qelt::os

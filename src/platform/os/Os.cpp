/*
 * Tells where the program and the machine stand (folders, names, addresses, running processes) and
 * starts or ends processes, through Qt, /proc and POSIX signals. Two variables shared by the whole
 * process let a caller replace the program folder and the way the process ends. Lookups that find
 * nothing return an empty text or list, not an exception.
 */
#include "platform/os/Os.h"

#include "platform/os/InterfacesRede.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace qelt::os {

namespace {
QString programFolderOverride;
std::function<void(int)> terminator;
} // namespace

QString ProgramFolder() {
    if (!programFolderOverride.isEmpty()) return programFolderOverride;
    return QCoreApplication::applicationDirPath();
}

// An empty folder removes the override, and ProgramFolder goes back to the executable's own.
void SetProgramFolder(const QString& folder) {
    programFolderOverride = folder;
}

// With the program in /opt/app, "../dados/x.ini" becomes "/opt/dados/x.ini". An absolute path is
// only trimmed, and an empty one stays empty instead of turning into the folder itself.
QString NaPastaDoPrograma(const QString& caminho) {
    const QString c = caminho.trimmed();
    if (c.isEmpty() || !QDir::isRelativePath(c)) return c;
    return QDir::cleanPath(QDir(ProgramFolder()).absoluteFilePath(c));
}

QString ProgramExeName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// "pc-01.rede.local" gives "PC-01": the domain goes first, then the rest is cut to 15 characters.
QString ComputerName() {
    QString name = QSysInfo::machineHostName().section('.', 0, 0).toUpper();
    return name.left(15);
}

QString LocalIpAddress() {
    for (const TInterfaceRede& i : InterfacesRede())
        for (const QString& ip : i.Ipv4)
            if (!ip.startsWith(QLatin1String("127."))) return ip;
    return QString();
}

QString MacAddress() {
    for (const TInterfaceRede& i : InterfacesRede()) {
        if (i.Local) continue;
        // An all-zero address counts as none, so the search moves on to the next interface.
        if (i.Mac.size() == 17 && i.Mac != "00:00:00:00:00:00") return QString(i.Mac).replace(':', '-');
    }
    return QString();
}

std::vector<TProcessInfo> ProcessList() {
    std::vector<TProcessInfo> list;
    const QStringList entries = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& e : entries) {
        bool ok = false;
        const qint64 pid = e.toLongLong(&ok);
        // Folders in /proc with a name that is not a number are not processes.
        if (!ok) continue;
        QString exe = QFileInfo("/proc/" + e + "/exe").symLinkTarget();
        // The link cannot be read for kernel threads or, without the rights, for other users'
        // processes. The comm name stands in, which the kernel cuts to 15 characters. A process
        // that ended meanwhile gives neither and is left out.
        if (exe.isEmpty()) {
            QFile comm("/proc/" + e + "/comm");
            if (comm.open(QIODevice::ReadOnly)) exe = QString::fromLocal8Bit(comm.readAll()).trimmed();
        }
        if (!exe.isEmpty()) list.push_back({pid, QFileInfo(exe).fileName()});
    }
    return list;
}

namespace {
QString withoutExe(const QString& name) {
    return name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) ? name.left(name.size() - 4) : name;
}
} // namespace

// "Caixa.exe" matches a process called "caixa" as well as "caixa.exe"; a folder in exeName is
// ignored.
bool IsProcessRunning(const QString& exeName) {
    const QString wanted = QFileInfo(exeName).fileName();
    const QString bare = withoutExe(wanted);
    for (const TProcessInfo& p : ProcessList())
        if (p.exeName.compare(wanted, Qt::CaseInsensitive) == 0 ||
            p.exeName.compare(bare, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString ResolveExecutable(const QString& folder, const QString& windowsName) {
    if (windowsName.trimmed().isEmpty()) return QString();
    const QString relative = QString(windowsName).replace('\\', '/');
    const QFileInfo given(QDir(folder).filePath(relative));
    const QDir dir = given.dir();
    const QString name = given.fileName();
    const QString bare = withoutExe(name);
    // Exact names go first, so where "Tool" and "tool" both exist the one asked for wins. The
    // looser pass below ignores case in the file name only; the folders must match as written.
    for (const QString& candidate : {name, bare}) {
        const QFileInfo f(dir.filePath(candidate));
        if (f.isFile()) return f.absoluteFilePath();
    }
    if (!dir.exists()) return QString();
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files))
        if (f.fileName().compare(name, Qt::CaseInsensitive) == 0 ||
            f.fileName().compare(bare, Qt::CaseInsensitive) == 0)
            return f.absoluteFilePath();
    return QString();
}

bool StartDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) {
    QProcess p;
    p.setProgram(program);
    p.setArguments(arguments);
    if (!workingFolder.isEmpty()) p.setWorkingDirectory(workingFolder);
    // With the null device on all three streams, the child neither reads from nor writes to this
    // program's terminal or pipes, which it may outlive.
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    return p.startDetached();
}

bool EndProcess(qint64 pid) {
    // True means the signal was sent, not that the process has ended: it may handle SIGTERM in its
    // own time or ignore it.
    return ::kill(static_cast<pid_t>(pid), SIGTERM) == 0;
}

namespace {
// A signal handler may call only async-signal-safe functions; _exit is one, while exit would run
// destructors and atexit handlers in the middle of whatever was interrupted.
void endNow(int) {
    ::_exit(0);
}
} // namespace

void EndAtOnceOnRequest() {
    struct sigaction sa {};
    sa.sa_handler = endNow;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

// With a terminator set, this returns to its caller if the terminator does. Otherwise _Exit ends
// the process without running destructors or atexit handlers.
void EndCurrentProcess(int exitCode) {
    if (terminator) {
        terminator(exitCode);
        return;
    }
    std::_Exit(exitCode);
}

// Hands back the previous terminator so the caller can restore it; an empty function brings _Exit
// back.
std::function<void(int)> SetProcessTerminator(std::function<void(int)> t) {
    std::function<void(int)> previous = std::move(terminator);
    terminator = std::move(t);
    return previous;
}

} // namespace qelt::os

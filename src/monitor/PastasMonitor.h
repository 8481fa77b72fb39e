#pragma once
#include <QString>

namespace qelt::monitor {

// The program's folders, derived once from the program folder; the getters make a
// missing folder on demand, so a log folder deleted while running comes back.
class TPastasMonitor {
public:
    static TPastasMonitor& GetInstance();

    QString getLOCALAPLICACAO() const;
    QString getLOCALLOG() const;
    QString getLOCALRELATORIO() const;
    QString getLOCALRELATORIOVIZE() const;
    QString getLOCALDASHBORD() const { return LOCALDASHBORD; }

private:
    TPastasMonitor();
    static QString ensure(const QString& folder); // throws qelt::Exception

    QString LOCALAPLICACAO; // with a trailing separator
    QString LOCALLOG;
    QString LOCALDASHBORD;
    QString LOCALRELATORIO;
    QString LOCALRELATORIOVIZE;
};

} // namespace qelt::monitor

#pragma once
#include "platform/ini/IniFile.h"

#include <QDateTime>
#include <QTemporaryFile>
#include <memory>

namespace qelt::pix {

// The INI source of the schemas' LoadFromIni: INI content (a text holding "[", "]" and
// "=") or the name of an INI file.
class TVizePIXIni {
public:
    explicit TVizePIXIni(const QString& textOrFile);
    ~TVizePIXIni();

    bool SectionExists(const QString& section) const { return ini_->SectionExists(section); }
    QString ReadString(const QString& section, const QString& key, const QString& def = {}) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    // Decimal comma or point, thousands separators dropped; `def` when absent or unreadable.
    double ReadFloat(const QString& section, const QString& key, double def) const;
    // "dd/mm/yyyy[ hh:nn[:ss]]" or ISO "yyyy-mm-dd[Thh:nn[:ss]]"; `def` when absent or unreadable.
    QDateTime ReadDateTime(const QString& section, const QString& key, const QDateTime& def = {}) const;

private:
    std::unique_ptr<QTemporaryFile> content_;
    std::unique_ptr<platform::TIniFile> ini_;
};

} // namespace qelt::pix

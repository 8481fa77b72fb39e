#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace qelt::platform {

// An INI file read and written the way the Windows profile API does it: sections and
// keys match without regard to case, values are kept as written (no quoting, no
// escapes), a missing key is told apart from an empty value, and a write keeps every
// other line of the file. Changes reach the disk on UpdateFile() or destruction.
class TIniFile {
public:
    explicit TIniFile(QString fileName);
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const QString& FileName() const { return fileName_; }

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    QStringList ReadSection(const QString& section) const; // keys as written
    QStringList ReadSections() const;

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);
    void DeleteKey(const QString& section, const QString& key);
    void EraseSection(const QString& section);

    // Writes pending changes; throws qelt::Exception when the file cannot be written.
    void UpdateFile();

private:
    struct Entry {
        QString key;   // empty for a line that is not key=value (comment, blank)
        QString value; // or the raw line
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };
    const Section* find(const QString& section) const;
    Section* find(const QString& section);
    void load();

    QString fileName_;
    std::vector<Section> sections_; // sections_[0] holds lines before the first header
    bool dirty_ = false;
};

} // namespace qelt::platform

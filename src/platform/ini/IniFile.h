#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace qelt::platform {

// An INI file read and written the way the Windows profile API does it: sections and
// keys match without regard to case, values are kept as written (no quoting, no
// escapes), a missing key is told apart from an empty value, and a write keeps every
// other line of the file byte for byte, in the encoding the file was read in (UTF-8 when
// valid, else Windows-1252). Changes reach the disk on UpdateFile() or destruction.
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
        bool isKey = false; // a key=value line, else a comment, blank or unparsed line
        QString key;
        QString value;
        QString raw; // the line as read, without its end; empty for a line we wrote
        QString end = QStringLiteral("\r\n");
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
        QString rawHeader; // the header line as read
        QString end = QStringLiteral("\r\n");
    };
    enum class Encoding { Utf8, Utf8Bom, Windows1252 };
    const Section* find(const QString& section) const;
    Section* find(const QString& section);
    void load();

    QString fileName_;
    std::vector<Section> sections_; // sections_[0] holds lines before the first header
    Encoding encoding_ = Encoding::Utf8;
    QString newLine_ = QStringLiteral("\r\n");
    bool finalNewLine_ = true;
    bool dirty_ = false;
};

} // namespace qelt::platform

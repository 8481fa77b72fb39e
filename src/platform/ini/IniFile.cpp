#include "platform/ini/IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include "platform/Exception.h"

namespace qelt::platform {

TIniFile::TIniFile(QString fileName) : fileName_(std::move(fileName)) { load(); }

TIniFile::~TIniFile() {
    try {
        if (dirty_) UpdateFile();
    } catch (...) {
        // destructors must not throw; callers that care call UpdateFile() themselves
    }
}

void TIniFile::load() {
    sections_.clear();
    sections_.push_back(Section{});
    QFile f(fileName_);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray raw = f.readAll();
    // Files written by older versions are ANSI (Latin-1); ours are UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(raw);
    if (utf8.hasError()) text = QString::fromLatin1(raw);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    const QStringList lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith('\r')) line.chop(1);
        if (i == lines.size() - 1 && line.isEmpty()) break;
        const QString t = line.trimmed();
        if (t.startsWith('[') && t.endsWith(']')) {
            sections_.push_back(Section{t.mid(1, t.size() - 2).trimmed(), {}});
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (eq > 0 && !t.startsWith(';')) {
            sections_.back().entries.push_back(Entry{line.left(eq).trimmed(), line.mid(eq + 1)});
        } else {
            sections_.back().entries.push_back(Entry{QString(), line});
        }
    }
}

const TIniFile::Section* TIniFile::find(const QString& section) const {
    for (size_t i = 1; i < sections_.size(); ++i)
        if (sections_[i].name.compare(section, Qt::CaseInsensitive) == 0) return &sections_[i];
    return nullptr;
}

TIniFile::Section* TIniFile::find(const QString& section) {
    return const_cast<Section*>(static_cast<const TIniFile*>(this)->find(section));
}

bool TIniFile::SectionExists(const QString& section) const { return find(section) != nullptr; }

bool TIniFile::ValueExists(const QString& section, const QString& key) const {
    if (const Section* s = find(section))
        for (const Entry& e : s->entries)
            if (!e.key.isEmpty() && e.key.compare(key, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    if (const Section* s = find(section))
        for (const Entry& e : s->entries)
            if (!e.key.isEmpty() && e.key.compare(key, Qt::CaseInsensitive) == 0) return e.value;
    return def;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int def) const {
    bool ok = false;
    QString v = ReadString(section, key, QString()).trimmed();
    int n = v.startsWith('$') ? v.mid(1).toInt(&ok, 16) : v.toInt(&ok);
    return ok ? n : def;
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

QStringList TIniFile::ReadSection(const QString& section) const {
    QStringList keys;
    if (const Section* s = find(section))
        for (const Entry& e : s->entries)
            if (!e.key.isEmpty()) keys << e.key;
    return keys;
}

QStringList TIniFile::ReadSections() const {
    QStringList names;
    for (size_t i = 1; i < sections_.size(); ++i) names << sections_[i].name;
    return names;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    Section* s = find(section);
    if (!s) {
        sections_.push_back(Section{section, {}});
        s = &sections_.back();
    }
    dirty_ = true;
    for (Entry& e : s->entries)
        if (!e.key.isEmpty() && e.key.compare(key, Qt::CaseInsensitive) == 0) {
            e.value = value;
            return;
        }
    // keep trailing blank lines after the new key, as the profile API does
    auto it = s->entries.end();
    while (it != s->entries.begin() && std::prev(it)->key.isEmpty() && std::prev(it)->value.trimmed().isEmpty())
        --it;
    s->entries.insert(it, Entry{key, value});
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void TIniFile::DeleteKey(const QString& section, const QString& key) {
    if (Section* s = find(section)) {
        std::erase_if(s->entries, [&](const Entry& e) {
            return !e.key.isEmpty() && e.key.compare(key, Qt::CaseInsensitive) == 0;
        });
        dirty_ = true;
    }
}

void TIniFile::EraseSection(const QString& section) {
    for (size_t i = 1; i < sections_.size(); ++i)
        if (sections_[i].name.compare(section, Qt::CaseInsensitive) == 0) {
            sections_.erase(sections_.begin() + static_cast<long>(i));
            dirty_ = true;
            return;
        }
}

void TIniFile::UpdateFile() {
    QString out;
    for (size_t i = 0; i < sections_.size(); ++i) {
        if (i > 0) out += '[' + sections_[i].name + "]\r\n";
        for (const Entry& e : sections_[i].entries)
            out += (e.key.isEmpty() ? e.value : e.key + '=' + e.value) + "\r\n";
    }
    QSaveFile f(fileName_);
    if (!f.open(QIODevice::WriteOnly) || f.write(out.toUtf8()) < 0 || !f.commit())
        throw Exception(QString("Não foi possível gravar o arquivo %1: %2")
                            .arg(fileName_, f.errorString()));
    dirty_ = false;
}

} // namespace qelt::platform

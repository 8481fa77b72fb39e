#include "platform/ini/IniFile.h"
#include "platform/os/GravacaoArquivo.h"

#include "platform/Exception.h"
#include "platform/brasil/Windows1252.h"
#include <QFile>
#include <QStringDecoder>

namespace qelt::platform {

TIniFile::TIniFile(QString fileName) : fileName_(std::move(fileName)) {
    load();
}

TIniFile::~TIniFile() {
    try {
        if (dirty_) UpdateFile();
    } catch (...) {
        // destructors must not throw; callers that care call UpdateFile() themselves
    }
}

namespace {
// "[Name]" optionally followed by a comment; the name, or null when not a header.
QString HeaderName(const QString& trimmed) {
    if (!trimmed.startsWith('[')) return {};
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0) return {};
    const QString rest = trimmed.mid(close + 1).trimmed();
    if (!rest.isEmpty() && !rest.startsWith(';') && !rest.startsWith('#')) return {};
    const QString name = trimmed.mid(1, close - 1).trimmed();
    return name.isNull() ? QString(QLatin1String("")) : name;
}
} // namespace

void TIniFile::load() {
    sections_.clear();
    sections_.push_back(Section{});
    QFile f(fileName_);
    if (!f.open(QIODevice::ReadOnly)) return;
    QByteArray raw = f.readAll();
    encoding_ = Encoding::Utf8;
    if (raw.startsWith("\xEF\xBB\xBF")) {
        encoding_ = Encoding::Utf8Bom;
        raw.remove(0, 3);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(raw);
    if (utf8.hasError()) {
        // Older versions wrote the machine's ANSI page; read and write it back as such.
        encoding_ = Encoding::Windows1252;
        text = br::DecodificarWindows1252(raw);
    }
    finalNewLine_ = text.isEmpty() || text.endsWith('\n');
    const QStringList lines = text.split('\n');
    bool first = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (i == lines.size() - 1 && line.isEmpty()) break;
        QString end = QStringLiteral("\n");
        if (line.endsWith('\r')) {
            line.chop(1);
            end = QStringLiteral("\r\n");
        }
        if (i == lines.size() - 1 && !finalNewLine_) end.clear();
        if (first && !end.isEmpty()) {
            newLine_ = end;
            first = false;
        }
        const QString t = line.trimmed();
        const QString header = HeaderName(t);
        if (!header.isNull()) {
            Section s;
            s.name = header;
            s.rawHeader = line;
            s.end = end;
            sections_.push_back(std::move(s));
            continue;
        }
        Entry e;
        e.raw = line;
        e.end = end;
        const qsizetype eq = line.indexOf('=');
        if (eq >= 0 && !t.startsWith(';') && !t.startsWith('#') && !line.left(eq).trimmed().isEmpty()) {
            e.isKey = true;
            e.key = line.left(eq).trimmed();
            e.value = line.mid(eq + 1);
        }
        sections_.back().entries.push_back(std::move(e));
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

bool TIniFile::SectionExists(const QString& section) const {
    return find(section) != nullptr;
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const {
    if (const Section* s = find(section))
        for (const Entry& e : s->entries)
            if (e.isKey && e.key.compare(key, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    if (const Section* s = find(section))
        for (const Entry& e : s->entries)
            if (e.isKey && e.key.compare(key, Qt::CaseInsensitive) == 0) return e.value;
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
            if (e.isKey) keys << e.key;
    return keys;
}

QStringList TIniFile::ReadSections() const {
    QStringList names;
    for (size_t i = 1; i < sections_.size(); ++i)
        names << sections_[i].name;
    return names;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    Section* s = find(section);
    if (!s) {
        Section novo;
        novo.name = section;
        novo.end = newLine_;
        sections_.push_back(std::move(novo));
        s = &sections_.back();
    }
    dirty_ = true;
    for (Entry& e : s->entries)
        if (e.isKey && e.key.compare(key, Qt::CaseInsensitive) == 0) {
            if (e.value != value) {
                e.value = value;
                e.raw.clear();
            }
            return;
        }
    // keep trailing blank lines after the new key, as the profile API does
    auto it = s->entries.end();
    while (it != s->entries.begin() && !std::prev(it)->isKey && std::prev(it)->raw.trimmed().isEmpty())
        --it;
    Entry e;
    e.isKey = true;
    e.key = key;
    e.value = value;
    e.end = newLine_;
    s->entries.insert(it, std::move(e));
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
            return e.isKey && e.key.compare(key, Qt::CaseInsensitive) == 0;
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
    // A file that ended without a line break gets one only when lines follow its last.
    auto line = [&](const QString& text, const QString& end) {
        out += text;
        out += end.isEmpty() ? newLine_ : end;
    };
    for (size_t i = 0; i < sections_.size(); ++i) {
        const Section& s = sections_[i];
        if (i > 0) line(s.rawHeader.isEmpty() ? '[' + s.name + ']' : s.rawHeader, s.end);
        for (const Entry& e : s.entries)
            line(!e.raw.isEmpty() || !e.isKey ? e.raw : e.key + '=' + e.value, e.end);
    }
    if (!finalNewLine_ && out.endsWith(newLine_)) {
        // the last line is still the one that had no break
        const Section& s = sections_.back();
        const bool ultimoOriginal = s.entries.empty() ? s.end.isEmpty() : s.entries.back().end.isEmpty();
        if (ultimoOriginal) out.chop(newLine_.size());
    }
    QByteArray bytes;
    switch (encoding_) {
    case Encoding::Windows1252:
        bytes = br::CodificarWindows1252(out);
        break;
    case Encoding::Utf8Bom:
        bytes = "\xEF\xBB\xBF" + out.toUtf8();
        break;
    case Encoding::Utf8:
        bytes = out.toUtf8();
        break;
    }
    os::GravarArquivo(fileName_, bytes);
    dirty_ = false;
}

} // namespace qelt::platform

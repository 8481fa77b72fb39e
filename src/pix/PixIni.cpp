#include "pix/PixIni.h"

#include "pix/PixException.h"
#include "pix/PixTypes.h"

#include <QFileInfo>

namespace qelt::pix {

TVizePIXIni::TVizePIXIni(const QString& textOrFile) {
    const bool isContent =
        textOrFile.contains(u'[') && textOrFile.contains(u']') && textOrFile.contains(u'=');
    if (isContent) {
        content_ = std::make_unique<QTemporaryFile>();
        if (!content_->open() || content_->write(textOrFile.toUtf8()) < 0 || !content_->flush())
            throw EVizePixException(QStringLiteral("String INI informada não é válida."));
        ini_ = std::make_unique<platform::TIniFile>(content_->fileName());
        return;
    }
    const QString fileName = textOrFile.trimmed();
    if (fileName.isEmpty() || fileName.contains(u'\n'))
        throw EVizePixException(QStringLiteral("String INI informada não é válida."));
    if (!QFileInfo(fileName).isFile())
        throw EVizePixException(QStringLiteral("Arquivo: %1 não encontrado.").arg(fileName));
    ini_ = std::make_unique<platform::TIniFile>(fileName);
}

TVizePIXIni::~TVizePIXIni() = default;

QString TVizePIXIni::ReadString(const QString& section, const QString& key, const QString& def) const {
    return ini_->ReadString(section, key, def);
}

int TVizePIXIni::ReadInteger(const QString& section, const QString& key, int def) const {
    return ini_->ReadInteger(section, key, def);
}

bool TVizePIXIni::ReadBool(const QString& section, const QString& key, bool def) const {
    return ini_->ReadBool(section, key, def);
}

double TVizePIXIni::ReadFloat(const QString& section, const QString& key, double def) const {
    if (!ini_->ValueExists(section, key)) return def;
    QString text = ini_->ReadString(section, key, {}).trimmed();
    text.replace(u',', u'.');
    while (text.count(u'.') > 1)
        text.remove(text.indexOf(u'.'), 1);
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? RoundPixAmount(value) : def;
}

QDateTime TVizePIXIni::ReadDateTime(const QString& section, const QString& key, const QDateTime& def) const {
    const QString text = ini_->ReadString(section, key, {}).trimmed();
    if (text.isEmpty()) return def;
    static const char* const formats[] = {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm",    "dd/MM/yyyy",
                                          "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm",
                                          "yyyy-MM-dd"};
    for (const char* format : formats) {
        const QDateTime dt = QDateTime::fromString(text, QLatin1String(format));
        if (dt.isValid()) return QDateTime(dt.date(), dt.time(), Qt::UTC);
    }
    return def;
}

} // namespace qelt::pix

// INI files as found on disk: read, changed and written back.
#include "FuzzComum.h"
#include "platform/Exception.h"
#include "platform/ini/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    // The folder is made once per process, so each input overwrites the same f.ini instead of
    // leaving a new file behind.
    static QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("f.ini"));
    {
        // The inner block ends the life of f, which flushes and closes the file before TIniFile
        // opens it by name.
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(qelt::fuzz::Bytes(dados, tamanho));
    }
    try {
        qelt::platform::TIniFile ini(caminho);
        const QStringList secoes = ini.ReadSections();
        for (const QString& s : secoes)
            for (const QString& k : ini.ReadSection(s)) {
                ini.ReadString(s, k, QString());
                ini.ReadInteger(s, k, 0);
                ini.ReadBool(s, k, false);
            }
        ini.WriteString(QStringLiteral("Banco"), QStringLiteral("PATH"),
                        QStringLiteral("C:\\Dados\\DADOS.FDB"));
        // secoes was read before the write above, so an input with no sections skips the deletion,
        // even though Banco has been written since.
        if (!secoes.isEmpty()) ini.DeleteKey(secoes.first(), QStringLiteral("x"));
        ini.UpdateFile();
    } catch (const qelt::Exception&) {
    }
    return 0;
}

/*
 * Checks TIniFile against real files in temporary directories, by the values it returns and by the
 * bytes it leaves on disk. Changes stay in the object until UpdateFile or the destructor writes
 * them, so a test saves first and only then reads the file back.
 */
#include "platform/ini/IniFile.h"
#include "platform/Exception.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using qelt::platform::TIniFile;

namespace {
// f is closed on return, so the content is on disk before a TIniFile opens it. The name is fixed:
// a second call in the same directory replaces the first file.
QString WriteFile(const QTemporaryDir& dir, const QByteArray& content) {
    const QString path = dir.filePath("t.ini");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}
} // namespace

TEST(IniFile, ReadsCaseInsensitiveKeysAndTellsMissingFromEmpty) {
    QTemporaryDir dir;
    const QString path =
        WriteFile(dir, "; comment\r\n[BD]\r\nUSER=sysdba\r\nPath= C:\\x y\\d.fdb\r\nIP=\r\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("bd", "user", "?"), "sysdba");
    EXPECT_EQ(ini.ReadString("BD", "PATH", "?"), " C:\\x y\\d.fdb"); // value as written
    // IP is present with nothing after the equals sign, so it yields an empty string; PORT is
    // absent, so the default comes back.
    EXPECT_TRUE(ini.ValueExists("BD", "ip"));
    EXPECT_EQ(ini.ReadString("BD", "IP", "def"), "");
    EXPECT_FALSE(ini.ValueExists("BD", "PORT"));
    EXPECT_EQ(ini.ReadString("BD", "PORT", "3050"), "3050");
    EXPECT_EQ(ini.ReadString("Outra", "USER", "x"), "x");
    EXPECT_EQ(ini.ReadSection("BD"), QStringList({"USER", "Path", "IP"}));
}

TEST(IniFile, WritesKeepOtherSectionsAndComments) {
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "; topo\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    {
        TIniFile ini(path);
        // The key is found whatever its case and its line keeps the spelling x. The new z goes
        // after the last key of A, before the blank line, and the new section C goes to the end.
        ini.WriteString("a", "X", "10");
        ini.WriteString("A", "z", "3");
        ini.WriteInteger("C", "n", 7);
        ini.UpdateFile();
    }
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), QByteArray("; topo\r\n[A]\r\nx=10\r\nz=3\r\n\r\n[B]\r\ny=2\r\n[C]\r\nn=7\r\n"));
    TIniFile again(path);
    EXPECT_EQ(again.ReadInteger("C", "N", 0), 7);
    EXPECT_EQ(again.ReadInteger("B", "y", 0), 2);
    EXPECT_EQ(again.ReadInteger("B", "missing", -1), -1);
}

TEST(IniFile, CreatesMissingFileOnDestructionAndReadsLatin1) {
    QTemporaryDir dir;
    const QString path = dir.filePath("novo.ini");
    { TIniFile(path).WriteString("S", "k", "ação"); }
    EXPECT_EQ(TIniFile(path).ReadString("S", "K", ""), "ação");
    // The bytes e7 and e3 do not form valid UTF-8 here, so the file has to be read as single-byte
    // text.
    const QString latin = WriteFile(dir, QByteArray("[S]\r\nk=a\xe7\xe3o\r\n"));
    EXPECT_EQ(TIniFile(latin).ReadString("S", "k", ""), "ação");
}

TEST(IniFile, UnwritableFileRaises) {
    TIniFile ini("/nonexistent-dir/x.ini");
    // Touches memory only; the bad path shows when the file is written.
    ini.WriteString("S", "k", "v");
    EXPECT_THROW(ini.UpdateFile(), qelt::Exception);
}

namespace {
// Opened without text mode, so line endings are compared as stored.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
} // namespace

TEST(IniFile, WindowsAnsiFileIsReadAndWrittenBackInItsEncoding) {
    QTemporaryDir dir;
    // One byte that is not UTF-8 ("ç" in the ANSI page) and a euro sign of that page.
    const QByteArray original("[Empresa]\r\nNome=A\xe7ougue \x80 Central\r\nCidade=S\xe3o Paulo\r\n");
    const QString path = WriteFile(dir, original);
    {
        TIniFile ini(path);
        EXPECT_EQ(ini.ReadString("Empresa", "Nome", ""), QStringLiteral("Açougue € Central"));
        // In this file's encoding the new à must be the single byte c3, not the two bytes of
        // UTF-8.
        ini.WriteString("Empresa", "UF", QStringLiteral("SÃO"));
        ini.UpdateFile();
    }
    EXPECT_EQ(ReadAll(path), original + "UF=S\xc3O\r\n");
}

TEST(IniFile, LinesNotChangedStayByteForByte) {
    QTemporaryDir dir;
    // LF endings, a key blank after trimming, a header with a comment, odd spacing and no
    // final line break.
    const QByteArray original("; topo\n  =sem chave\n[Banco] ; principal\nPATH = C:\\d.fdb  \n#x=1\nIP=1");
    const QString path = WriteFile(dir, original);
    {
        TIniFile ini(path);
        EXPECT_TRUE(ini.SectionExists("Banco"));
        // The blanks around the value belong to it, while those around the key name do not.
        EXPECT_EQ(ini.ReadString("Banco", "path", ""), " C:\\d.fdb  ");
        EXPECT_FALSE(ini.ValueExists("Banco", "#x"));
        ini.WriteString("Banco", "PATH", " C:\\d.fdb  "); // the same value: nothing changes
        ini.UpdateFile();
    }
    EXPECT_EQ(ReadAll(path), original);
    {
        TIniFile ini(path);
        // Only the value's own byte may change, and no final line break may be added.
        ini.WriteString("Banco", "IP", "2");
        ini.UpdateFile();
    }
    EXPECT_EQ(ReadAll(path),
              QByteArray("; topo\n  =sem chave\n[Banco] ; principal\nPATH = C:\\d.fdb  \n#x=1\nIP=2"));
}

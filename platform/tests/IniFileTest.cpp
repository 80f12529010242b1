#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/IniFile.h"

using platform::IniFile;

namespace {
QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}
}  // namespace

TEST(IniFile, SectionsAndKeysIgnoreCaseAndWritingKeepsOtherLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DORNAT.INI"));
    writeAll(path, "; Kommentar der Suite\n[Options]\nDatabase=FIRMA\nFremd=bleibt\n\n[Andere]\nX=1\n");
    {
        IniFile ini(path);
        EXPECT_EQ(ini.readString(QStringLiteral("OPTIONS"), QStringLiteral("database")), QStringLiteral("FIRMA"));
        EXPECT_EQ(ini.readInt(QStringLiteral("andere"), QStringLiteral("x"), 0), 1);
        EXPECT_EQ(ini.readInt(QStringLiteral("Options"), QStringLiteral("Database"), 7), 7) << "not a number";
        EXPECT_TRUE(ini.readBool(QStringLiteral("Fehlt"), QStringLiteral("Fehlt"), true));
        ini.writeInt(QStringLiteral("options"), QStringLiteral("MySQLConncetionVariante"), 1);
        ASSERT_TRUE(ini.save());
    }
    const QByteArray text = readAll(path);
    EXPECT_TRUE(text.contains("; Kommentar der Suite"));
    EXPECT_TRUE(text.contains("Fremd=bleibt"));
    EXPECT_TRUE(text.contains("X=1"));
    EXPECT_EQ(text.count("[Options]"), 1) << "the key joins the existing section";
    EXPECT_EQ(IniFile(path).readInt(QStringLiteral("Options"), QStringLiteral("MySQLConncetionVariante"), 0), 1);
}

TEST(IniFile, Windows1252FileIsReadAndWrittenBackInItsEncoding)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MEIER.CFG"));
    writeAll(path, "[Tolvana]\nOpenDialog1InitialDir=C:\\B\xfc" "ro \x80\n");
    {
        IniFile ini(path);
        EXPECT_TRUE(ini.isWindows1252());
        EXPECT_EQ(ini.readString(QStringLiteral("Tolvana"), QStringLiteral("OpenDialog1InitialDir")),
                  QStringLiteral("C:\\Büro €"));
        ini.writeString(QStringLiteral("Tolvana"), QStringLiteral("Neu"), QStringLiteral("Grüße"));
    }  // saved when the object goes
    const QByteArray bytes = readAll(path);
    EXPECT_TRUE(bytes.contains("B\xfcro \x80"));
    EXPECT_TRUE(bytes.contains("Gr\xfc\xdf" "e"));
}

TEST(IniFile, Utf8FileStaysUtf8AndMissingFileGivesDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("u.ini"));
    EXPECT_EQ(IniFile(path).readString(QStringLiteral("Path"), QStringLiteral("Prog"), QStringLiteral("def")),
              QStringLiteral("def"));
    writeAll(path, "[Path]\nProg=/opt/Bür\n");
    IniFile ini(path);
    EXPECT_FALSE(ini.isWindows1252());
    EXPECT_EQ(ini.readString(QStringLiteral("path"), QStringLiteral("prog")), QStringLiteral("/opt/Bür"));
}

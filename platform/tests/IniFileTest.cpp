/*
 * Tests IniFile against files written byte for byte in a temporary folder. Reading ignores the
 * case of sections and keys, a file's encoding is detected and kept, and writing edits or appends
 * only the lines that a change needs. Each test writes its input with writeAll and edits it
 * through an IniFile in its own scope. It then compares the exact bytes that readAll returns.
 * Changes reach the disk through save() or, as several tests rely on, when the IniFile object is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/IniFile.h"

using platform::IniFile;

namespace {
// Reads the file as raw bytes, so assertions see the exact encoding and line ends; a file that
// fails to open gives an empty array.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Writes the bytes as given, without text-mode line end translation, so each test controls every
// byte of its input.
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
    // The input has a leading comment, a key the test never asks for and a second section; all
    // three must survive the write.
    writeAll(path, "; Kommentar der Suite\n[Options]\nDatabase=FIRMA\nFremd=bleibt\n\n[Andere]\nX=1\n");
    {
        IniFile ini(path);
        EXPECT_EQ(ini.readString(QStringLiteral("OPTIONS"), QStringLiteral("database")), QStringLiteral("FIRMA"));
        EXPECT_EQ(ini.readInt(QStringLiteral("andere"), QStringLiteral("x"), 0), 1);
        // "FIRMA" is not a number, so readInt returns the given default 7.
        EXPECT_EQ(ini.readInt(QStringLiteral("Options"), QStringLiteral("Database"), 7), 7) << "not a number";
        // A missing section and key give the default, here true.
        EXPECT_TRUE(ini.readBool(QStringLiteral("Fehlt"), QStringLiteral("Fehlt"), true));
        // The key is written under a lower-case section name and must still land in the existing
        // "[Options]" section; the count below checks that no second header appears.
        ini.writeInt(QStringLiteral("options"), QStringLiteral("MySQLConncetionVariante"), 1);
        ASSERT_TRUE(ini.save());
    }
    const QByteArray text = readAll(path);
    EXPECT_TRUE(text.contains("; Kommentar der Suite"));
    EXPECT_TRUE(text.contains("Fremd=bleibt"));
    EXPECT_TRUE(text.contains("X=1"));
    EXPECT_EQ(text.count("[Options]"), 1) << "the key joins the existing section";
    // A fresh IniFile reads the new key back, so the value reached the disk.
    EXPECT_EQ(IniFile(path).readInt(QStringLiteral("Options"), QStringLiteral("MySQLConncetionVariante"), 0), 1);
}

TEST(IniFile, Windows1252FileIsReadAndWrittenBackInItsEncoding)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MEIER.CFG"));
    // These bytes are not valid UTF-8; the test expects the file to be taken as Windows-1252 and
    // its value to read as the text below.
    writeAll(path, "[Tolvana]\nOpenDialog1InitialDir=C:\\B\xfc" "ro \x80\n");
    {
        IniFile ini(path);
        EXPECT_TRUE(ini.isWindows1252());
        EXPECT_EQ(ini.readString(QStringLiteral("Tolvana"), QStringLiteral("OpenDialog1InitialDir")),
                  QStringLiteral("C:\\Büro €"));
        // The new value has non-ASCII letters, so the file written back must hold them as single
        // Windows-1252 bytes, not as UTF-8.
        ini.writeString(QStringLiteral("Tolvana"), QStringLiteral("Neu"), QStringLiteral("Grüße"));
    }  // saved when the object goes
    // The old line comes back byte for byte, and the new key is appended to its section with the
    // file's own LF line end.
    EXPECT_EQ(readAll(path), QByteArray("[Tolvana]\nOpenDialog1InitialDir=C:\\B\xfc" "ro \x80\nNeu=Gr\xfc\xdf" "e\n"));
}

TEST(IniFile, Utf8FileStaysUtf8AndMissingFileGivesDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("u.ini"));
    // No file exists at the path yet, so readString returns the default.
    EXPECT_EQ(IniFile(path).readString(QStringLiteral("Path"), QStringLiteral("Prog"), QStringLiteral("def")),
              QStringLiteral("def"));
    // The bytes come from a UTF-8 source literal, so the file is valid UTF-8.
    writeAll(path, "[Path]\nProg=/opt/Bür\n");
    IniFile ini(path);
    // Valid UTF-8 is not taken as Windows-1252, so the non-ASCII letter reads back intact.
    EXPECT_FALSE(ini.isWindows1252());
    EXPECT_EQ(ini.readString(QStringLiteral("path"), QStringLiteral("prog")), QStringLiteral("/opt/Bür"));
}

// The suite's own file: CR LF lines, comments, a line without "=", a duplicated key, a quoted
// value and a closing comment. Writing changes exactly the lines it must.
TEST(IniFile, WritingEditsOneLineAndKeepsEveryOtherByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DORNAT.INI"));
    const QByteArray original =
        "; DORNAT Konfiguration\r\n"
        "[Path]\r\n"
        "Prog=C:\\DORNAT\\\r\n"
        "\r\n"
        "[Options]\r\n"
        "Database = FIRMA\r\n"
        "Diese Zeile hat kein Gleichheitszeichen\r\n"
        "Database=ZWEITE\r\n"
        "DatabaseUser=\"  sa  \"\r\n"
        "; Kommentar am Ende\r\n";
    writeAll(path, original);
    {
        IniFile ini(path);
        EXPECT_EQ(ini.readString(QStringLiteral("Options"), QStringLiteral("Database")), QStringLiteral("FIRMA"))
            << "of a duplicated key the first counts";
        EXPECT_EQ(ini.readString(QStringLiteral("Options"), QStringLiteral("DatabaseUser")), QStringLiteral("  sa  "));
        // keys lists each key once, in file order: the duplicated "Database" appears a single time
        // and the line without "=" is no key.
        EXPECT_EQ(ini.keys(QStringLiteral("Options")),
                  (QStringList{QStringLiteral("Database"), QStringLiteral("DatabaseUser")}));
        // The value has leading and trailing blanks, which the file keeps inside quotes; writing
        // the same value must reproduce that quoted line unchanged.
        ini.writeString(QStringLiteral("Options"), QStringLiteral("DatabaseUser"), QStringLiteral("  sa  "));
        ASSERT_TRUE(ini.save());
    }
    EXPECT_EQ(readAll(path), original) << "a value written as it reads changes nothing";
    {
        IniFile ini(path);
        // Names in another case address the existing ones: the new key joins "[Options]", and
        // "DATABASE" replaces the first "Database" line.
        ini.writeInt(QStringLiteral("OPTIONS"), QStringLiteral("MySQLConncetionVariante"), 1);
        ini.writeString(QStringLiteral("options"), QStringLiteral("DATABASE"), QStringLiteral("NEU"));
        // A new key in an existing section goes after that section's last key line, so it lands
        // before the blank line that ends "[Path]".
        ini.writeString(QStringLiteral("Path"), QStringLiteral("User"), QStringLiteral("C:\\DORNAT\\User"));
        // A section that does not exist yet is appended at the end of the file, after the closing
        // comment.
        ini.writeInt(QStringLiteral("Neu"), QStringLiteral("UpdateAge"), -1);
        ASSERT_TRUE(ini.save());
    }
    // "Database = NEU" keeps the blanks around "=", the second "Database" line and the line
    // without "=" stay untouched, and every new line ends in CR LF like the rest of the file.
    EXPECT_EQ(readAll(path), QByteArray("; DORNAT Konfiguration\r\n"
                                        "[Path]\r\n"
                                        "Prog=C:\\DORNAT\\\r\n"
                                        "User=C:\\DORNAT\\User\r\n"
                                        "\r\n"
                                        "[Options]\r\n"
                                        "Database = NEU\r\n"
                                        "Diese Zeile hat kein Gleichheitszeichen\r\n"
                                        "Database=ZWEITE\r\n"
                                        "DatabaseUser=\"  sa  \"\r\n"
                                        "MySQLConncetionVariante=1\r\n"
                                        "; Kommentar am Ende\r\n"
                                        "[Neu]\r\n"
                                        "UpdateAge=-1\r\n"));
}

TEST(IniFile, ValuesCannotAddLinesAndReadBackAsWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MEIER.CFG"));
    writeAll(path, "[Options]\nDatabase=FIRMA");  // no line end after the last line
    // Holds CR LF, a lone LF and a section header; stored as it stands, it would add a second
    // "[Options]" header and a second "Database" key.
    const QString hostile = QStringLiteral("1\r\n[Options]\r\nDatabase=BOESE\nX=2");
    {
        IniFile ini(path);
        ini.writeString(QStringLiteral("Options"), QStringLiteral("Wert"), hostile);
        // Reading trims unquoted values, as "Database = FIRMA" reading as "FIRMA" shows, so these
        // blanks must survive some other way.
        ini.writeString(QStringLiteral("Options"), QStringLiteral("Blanks"), QStringLiteral("  a  "));
        // A value that itself begins and ends with a quote must not lose its quotes when it is
        // read back.
        ini.writeString(QStringLiteral("Options"), QStringLiteral("Quoted"), QStringLiteral("\"q\""));
    }
    IniFile ini(path);
    // Only the three written keys were added; no line of the hostile value became a key of its
    // own.
    EXPECT_EQ(ini.keys(QStringLiteral("Options")),
              (QStringList{QStringLiteral("Database"), QStringLiteral("Wert"), QStringLiteral("Blanks"),
                           QStringLiteral("Quoted")}));
    EXPECT_EQ(ini.readString(QStringLiteral("Options"), QStringLiteral("Database")), QStringLiteral("FIRMA"));
    // Each CR and each LF became one blank: "\r\n" gives two blanks and the lone "\n" gives one,
    // so the value stays on a single line.
    EXPECT_EQ(ini.readString(QStringLiteral("Options"), QStringLiteral("Wert")),
              QStringLiteral("1  [Options]  Database=BOESE X=2"));
    EXPECT_EQ(ini.readString(QStringLiteral("Options"), QStringLiteral("Blanks")), QStringLiteral("  a  "));
    EXPECT_EQ(ini.readString(QStringLiteral("Options"), QStringLiteral("Quoted")), QStringLiteral("\"q\""));
    EXPECT_FALSE(readAll(path).endsWith('\n')) << "the file keeps its missing last line end";

    // A file that ends in a lone CR: the line is completed, never glued to the new one.
    writeAll(path, "[A]\r\nx=1\r");
    {
        IniFile lone(path);
        lone.writeInt(QStringLiteral("B"), QStringLiteral("y"), 2);
    }
    // The lone CR gains its LF, the new section follows on lines ending in CR LF, and the final
    // line is written without a line end.
    EXPECT_EQ(readAll(path), QByteArray("[A]\r\nx=1\r\n[B]\r\ny=2"));
}

TEST(IniFile, ErasedSectionTakesItsLinesAlong)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MEIER.CFG"));
    // Two headers that differ only in case name the same section; the first one also holds a
    // comment line.
    writeAll(path, "[A]\nx=1\n[FrmMain/grd]\nW=1\n; alt\n[B]\ny=2\n[frmmain/GRD]\nW=3\n");
    {
        IniFile ini(path);
        // Every section whose name matches ignoring case is removed with all its lines up to the
        // next header, the comment "; alt" included.
        ini.eraseSection(QStringLiteral("FrmMain/grd"));
        EXPECT_FALSE(ini.sectionExists(QStringLiteral("FRMMAIN/GRD")));
        // Writing to the erased section creates it anew at the end of the file.
        ini.writeInt(QStringLiteral("FrmMain/grd"), QStringLiteral("W"), 5);
    }
    EXPECT_EQ(readAll(path), QByteArray("[A]\nx=1\n[B]\ny=2\n[FrmMain/grd]\nW=5\n"));
}

TEST(IniFile, EveryWindows1252ByteSurvivesAnEdit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DORNAT.INI"));
    // A comment with every byte from 0x80 to 0xFF in order, which is not valid UTF-8, so the file
    // is taken as Windows-1252.
    QByteArray comment = "; ";
    for (int b = 0x80; b <= 0xFF; ++b) comment.append(char(b));
    writeAll(path, comment + "\r\n[Options]\r\nUpdateAge=5\r\n");
    {
        IniFile ini(path);
        EXPECT_TRUE(ini.isWindows1252());
        ini.writeInt(QStringLiteral("Options"), QStringLiteral("UpdateAge"), -1);
    }
    // Only the value changed; each high byte in the comment survived being decoded and encoded
    // again.
    EXPECT_EQ(readAll(path), comment + "\r\n[Options]\r\nUpdateAge=-1\r\n");
}

// A file that cannot be written reports it; what was read stays as it was.
TEST(IniFile, SaveThatCannotWriteSaysSo)
{
    QTemporaryDir dir;
    const QString noFolder = dir.filePath(QStringLiteral("fehlt/MEIER.CFG"));
    // The folder "fehlt" does not exist, so the file cannot be created there.
    IniFile ini(noFolder);
    ini.writeInt(QStringLiteral("Tolvana"), QStringLiteral("panArtikelTreeWidth"), 200);
    // save reports the failure and creates no file.
    EXPECT_FALSE(ini.save());
    // The failed save leaves the value written in memory readable.
    EXPECT_EQ(ini.readInt(QStringLiteral("Tolvana"), QStringLiteral("panArtikelTreeWidth"), 0), 200);
    EXPECT_FALSE(QFile::exists(noFolder));

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("DORNAT.INI")));  // a folder where the file belongs
    IniFile folder(dir.filePath(QStringLiteral("DORNAT.INI")));
    folder.writeInt(QStringLiteral("Options"), QStringLiteral("UpdateAge"), -1);
    // Saving over a folder fails and leaves the folder in place.
    EXPECT_FALSE(folder.save());
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("DORNAT.INI"))).isDir());
}

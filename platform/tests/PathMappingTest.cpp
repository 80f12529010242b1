/*
 * Tests the translation between stored paths and local folders. Stored paths use drive letters or
 * UNC names with backslashes. The translation goes through a global mapping list set by
 * SetPathMappings. The file also tests reading that list from the "[Pfadzuordnung]" section of an
 * ini file. The translation tests run only off Windows.
 */
#include <gtest/gtest.h>

#include "platform/IniFile.h"
#include "platform/PathMapping.h"

#include <QFile>
#include <QTemporaryDir>

using namespace platform;

namespace {

// Sets the global mappings for one test and clears them again on destruction, so no other test
// sees them.
struct MappingScope {
    explicit MappingScope(const QList<PathMappingEntry>& entries) { SetPathMappings(entries); }
    ~MappingScope() { SetPathMappings({}); }
};

// The entries cover a drive root, a longer prefix under it, a UNC share and a drive given without
// a separator.
const QList<PathMappingEntry> kOffice = {
    {QStringLiteral("S:\\"), QStringLiteral("/mnt/s/")},
    {QStringLiteral("S:\\Dokumente\\Archiv"), QStringLiteral("/srv/archiv")},
    {QStringLiteral("\\\\server\\daten\\"), QStringLiteral("/srv/daten/")},
    {QStringLiteral("T:"), QStringLiteral("/mnt/sx")},
};

}  // namespace

#ifndef Q_OS_WIN
TEST(PathMapping, StoredToLocal)
{
    MappingScope scope(kOffice);
    struct Case { const char* stored; const char* local; };
    const Case cases[] = {
        {"S:\\Dokumente\\Bühnenbau_Ost\\4711\\", "/mnt/s/Dokumente/Bühnenbau_Ost/4711/"},
        {"s:\\dokumente\\a.pdf", "/mnt/s/dokumente/a.pdf"},
        {"S:\\Dokumente\\Archiv\\2019\\b.pdf", "/srv/archiv/2019/b.pdf"},      // longest prefix wins
        {"S:\\Dokumente\\Archivalien\\c.pdf", "/mnt/s/Dokumente/Archivalien/c.pdf"},  // no half names
        {"\\\\SERVER\\Daten\\Bilder\\", "/srv/daten/Bilder/"},
        {"S:", "/mnt/s/"},
        {"S:\\a\\..\\b.pdf", "/mnt/s/b.pdf"},
        {"S:\\..\\..\\etc\\passwd", "/mnt/s/etc/passwd"},                     // never above the prefix
        {"R:\\x\\y.pdf", "R:\\x\\y.pdf"},                                       // outside every mapping
        {"/home/doks/a.pdf", "/home/doks/a.pdf"},
        {"", ""},
    };
    // The stored side is compared ignoring case and the longest matching prefix is chosen.
    // Prefixes match only at whole names, and ".." is resolved but never climbs above the mapped
    // folder. Unmapped and empty paths come back unchanged.
    for (const Case& c : cases)
        EXPECT_EQ(LocalPath(QString::fromUtf8(c.stored)), QString::fromUtf8(c.local)) << c.stored;
}

TEST(PathMapping, LocalToStored)
{
    MappingScope scope(kOffice);
    struct Case { const char* local; const char* stored; };
    const Case cases[] = {
        {"/mnt/s/Dokumente/Bühnenbau_Ost/4711/", "S:\\Dokumente\\Bühnenbau_Ost\\4711\\"},
        {"/mnt/s/Dokumente/a.pdf", "S:\\Dokumente\\a.pdf"},
        {"/srv/archiv/2019/b.pdf", "S:\\Dokumente\\Archiv\\2019\\b.pdf"},
        {"/srv/daten/Bilder/", "\\\\server\\daten\\Bilder\\"},
        {"/mnt/sx/a.pdf", "T:\\a.pdf"},          // "/mnt/s" must not match "/mnt/sx"
        {"/mnt/s", "S:\\"},
        {"/mnt/S/a.pdf", "/mnt/S/a.pdf"},        // local names keep their case on Linux
        {"/home/doks/a.pdf", "/home/doks/a.pdf"},
    };
    // In the other direction, local paths match case-sensitively and only at whole folder names,
    // and the mapped folder itself gives the stored prefix with its separator.
    for (const Case& c : cases)
        EXPECT_EQ(StoredPath(QString::fromUtf8(c.local)), QString::fromUtf8(c.stored)) << c.local;
}

TEST(PathMapping, RoundTripAndNoMappingChangesNothing)
{
    // With no mappings set, both directions return the path as given.
    EXPECT_EQ(LocalPath(QStringLiteral("S:\\a\\b.pdf")), QStringLiteral("S:\\a\\b.pdf"));
    EXPECT_EQ(StoredPath(QStringLiteral("/mnt/s/a")), QStringLiteral("/mnt/s/a"));
    MappingScope scope(kOffice);
    // Mapped paths come back exactly as stored, case and separators included.
    for (const char* stored : {"S:\\Dokumente\\4711\\", "\\\\server\\daten\\x y\\z.pdf"})
        EXPECT_EQ(StoredPath(LocalPath(QString::fromUtf8(stored))), QString::fromUtf8(stored));
}
#endif

TEST(PathMapping, ReadFromSection)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DORNAT.INI"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Options]\r\nDatabase=x\r\n[Pfadzuordnung]\r\nS:\\=/mnt/s/\r\n\\\\server\\daten\\=/srv/daten/\r\n");
    f.close();
    IniFile ini(path);
    // Each key of the section is a stored prefix and its value the local folder, in file order;
    // keys of other sections are not read.
    const QList<PathMappingEntry> entries = ReadPathMappings(ini);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].storedPrefix, QStringLiteral("S:\\"));
    EXPECT_EQ(entries[0].localFolder, QStringLiteral("/mnt/s/"));
    EXPECT_EQ(entries[1].storedPrefix, QStringLiteral("\\\\server\\daten\\"));
}

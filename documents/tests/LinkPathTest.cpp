/*
 * Tests the translation of link paths between their stored form (drive letters or shares with
 * backslashes) and the local form, using the platform's path-mapping table, which is global state.
 * Each test installs its mappings through MappingScope. The cases then check files joined from
 * folder and name, folders mapped both ways, and that nothing is translated without a mapping. The
 * tests are compiled only when Q_OS_WIN is not defined.
 */
#include <gtest/gtest.h>

#include "documents/LinkPath.h"
#include "platform/PathMapping.h"
#include "testsupport/QtPrinters.h"

using namespace documents;

namespace {

// Sets the global mappings for one test and clears them with an empty list when it goes out of
// scope, so the next test never sees them.
struct MappingScope {
    explicit MappingScope(const QList<platform::PathMappingEntry>& entries) { platform::SetPathMappings(entries); }
    ~MappingScope() { platform::SetPathMappings({}); }
};

}  // namespace

#ifndef Q_OS_WIN
TEST(LinkPath, JoinsStoredFolderAndNameOnce)
{
    // The prefix matches case-insensitively and with either separator, and exactly one "/" is put
    // between folder and name. For example "S:\\Dokumente\\4711" + "a.pdf" gives
    // "/mnt/s/Dokumente/4711/a.pdf". An empty folder leaves the name to be mapped as a whole path,
    // and a web address passes through unchanged.
    MappingScope scope({{QStringLiteral("S:\\"), QStringLiteral("/mnt/s/")}});
    struct Case { const char* folder; const char* name; const char* local; };
    const Case cases[] = {
        {"S:\\Dokumente\\4711\\", "a.pdf", "/mnt/s/Dokumente/4711/a.pdf"},
        {"S:\\Dokumente\\4711", "a.pdf", "/mnt/s/Dokumente/4711/a.pdf"},  // no trailing separator
        {"s:/Dokumente/4711/", "a.pdf", "/mnt/s/Dokumente/4711/a.pdf"},
        {"/srv/docs/", "a.pdf", "/srv/docs/a.pdf"},                      // outside every mapping
        {"/srv/docs", "a.pdf", "/srv/docs/a.pdf"},
        {"", "S:\\Dokumente\\b.pdf", "/mnt/s/Dokumente/b.pdf"},          // whole path in the name
        {"", "https://example.org/x", "https://example.org/x"},
        {"S:\\", "c d.pdf", "/mnt/s/c d.pdf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalLinkFile(QString::fromUtf8(c.folder), QString::fromUtf8(c.name)), QString::fromUtf8(c.local))
            << c.folder << " + " << c.name;
}

TEST(LinkPath, FoldersBothWays)
{
    // The target "/mnt/s" has no trailing slash, yet results still get exactly one separator.
    // Mapping back writes the mapping's own spelling of the prefix: "\\\\SERVER\\..." comes back
    // as "\\\\server\\...". A bare "S:" becomes "/mnt/s/" and then "S:\\".
    MappingScope scope({{QStringLiteral("S:\\"), QStringLiteral("/mnt/s")},
                        {QStringLiteral("\\\\server\\daten\\"), QStringLiteral("/srv/daten/")}});
    struct Case { const char* stored; const char* local; const char* storedAgain; };
    const Case cases[] = {
        {"S:\\Dokumente\\4711\\", "/mnt/s/Dokumente/4711/", "S:\\Dokumente\\4711\\"},
        {"S:\\Dokumente\\4711", "/mnt/s/Dokumente/4711/", "S:\\Dokumente\\4711\\"},
        {"\\\\SERVER\\daten\\Bilder", "/srv/daten/Bilder/", "\\\\server\\daten\\Bilder\\"},
        {"S:", "/mnt/s/", "S:\\"},
        {"/home/u/docs", "/home/u/docs/", "/home/u/docs/"},  // unmapped: local form kept
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocalLinkFolder(QString::fromUtf8(c.stored)), QString::fromUtf8(c.local)) << c.stored;
        EXPECT_EQ(StoredLinkFolder(QString::fromUtf8(c.local)), QString::fromUtf8(c.storedAgain)) << c.local;
    }
    // The reverse mapping also accepts a local folder without its trailing "/".
    EXPECT_EQ(StoredLinkFolder(QStringLiteral("/mnt/s/Dokumente/4711")), QStringLiteral("S:\\Dokumente\\4711\\"));
}

TEST(LinkPath, WithoutMappingNothingChanges)
{
    // With no mappings, paths keep their form; folders only gain a trailing "/".
    MappingScope scope({});
    EXPECT_EQ(LocalLinkFile(QStringLiteral("S:\\Dok\\"), QStringLiteral("a.pdf")), QStringLiteral("S:\\Dok\\a.pdf"));
    EXPECT_EQ(LocalLinkFolder(QStringLiteral("/srv/docs")), QStringLiteral("/srv/docs/"));
    EXPECT_EQ(StoredLinkFolder(QStringLiteral("/srv/docs/")), QStringLiteral("/srv/docs/"));
}
#endif

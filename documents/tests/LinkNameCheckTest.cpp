/*
 * Tests the guards around stored file links. LinkFileNameProblem returns a message saying what a
 * link column cannot hold, or an empty string when the name is fine. SafeLinkFileName rewrites a
 * name so it passes that check. RealPathInside decides whether a path resolves inside a folder
 * after following symbolic links. The link column widths are read from the database's
 * declarations. Every name that passes the check must also come back unchanged from
 * db::StoredText.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "db/SqlLiterals.h"
#include "documents/LinkColumns.h"
#include "documents/LinkNameCheck.h"
#include "testsupport/DatabaseTest.h"
#include "testsupport/QtPrinters.h"

using namespace documents;

TEST(LinkFileNameProblem, RefusesWhatTheLinkCannotHold)
{
    // Each case gives a name, a column width and a fragment that the message must contain. For the
    // last case the name is 10 characters against a width of 9, and the message states both
    // numbers.
    struct Case { const char* name; int max; const char* mentions; };
    const Case cases[] = {
        {"", 200, "kein Dateiname"},
        {"   ", 200, "kein Dateiname"},
        {" a.pdf", 200, "Leerzeichen"},
        {"a.pdf ", 200, "Leerzeichen"},
        {"a.pdf\t", 200, "Leerzeichen"},
        {"O'Neil.pdf", 200, "Apostroph"},
        {"a\\b.pdf", 200, "Schrägstrich"},
        {"a/b.pdf", 200, "Schrägstrich"},
        {"..", 200, "kein Dateiname"},
        {".", 200, "kein Dateiname"},
        {"a\nb.pdf", 200, "Steuerzeichen"},
        {"abcdef.pdf", 9, "10 Zeichen lang; die Verknüpfung kann höchstens 9 Zeichen"},
    };
    for (const Case& c : cases) {
        const QString problem = LinkFileNameProblem(QString::fromUtf8(c.name), c.max);
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.mentions))) << c.name << " -> " << problem.toStdString();
    }
}

TEST(LinkFileNameProblem, AcceptsWhatSqlStrKeepsAsItIs)
{
    struct Case { const char* name; int max; };
    // A width of 0 disables the length check, as the 18-character name shows. A name exactly at
    // its width passes ("x" at 1, "abcdef.pdf" at 10). The acute accent passes where an apostrophe
    // is refused, and dots inside a name are fine.
    const Case cases[] = {
        {"a.pdf", 200}, {"O´Neil Angebot.pdf", 200}, {"..a", 200}, {"a..pdf", 200},
        {"abcdef.pdf", 10}, {"Bühne [2] & Co.pdf", 0}, {"x", 1},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(LinkFileNameProblem(name, c.max), QString()) << c.name;
        EXPECT_EQ(db::StoredText(name), name) << c.name;  // the reason it may pass
    }
}

TEST(LinkFileNameProblem, MessageNamesTheNameAsTyped)
{
    // The message quotes the name exactly as given, brackets and apostrophe included.
    const QString problem = LinkFileNameProblem(QStringLiteral("[s]'x.pdf"), 200);
    EXPECT_TRUE(problem.contains(QStringLiteral("\"[s]'x.pdf\""))) << problem.toStdString();
}

TEST(SafeLinkFileName, MakesNamesSafeBeforeTheCopy)
{
    struct Case { const char* in; const char* out; };
    // An apostrophe becomes an acute accent, surrounding spaces are trimmed, both kinds of slash
    // and control characters become '_', and a name of only dots and spaces becomes empty. Each
    // non-empty result is checked again with no width limit.
    const Case cases[] = {
        {"O'Neil.pdf", "O´Neil.pdf"},
        {"  Scan 1.pdf ", "Scan 1.pdf"},
        {"a\\b/c.pdf", "a_b_c.pdf"},
        {"..\\..\\etc", ".._.._etc"},
        {"Zeile\nzwei.txt", "Zeile_zwei.txt"},
        {"   ", ""},
        {"..", ""},
        {" . ", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        const QString safe = SafeLinkFileName(QString::fromUtf8(c.in));
        EXPECT_EQ(safe, QString::fromUtf8(c.out)) << c.in;
        if (!safe.isEmpty()) EXPECT_EQ(LinkFileNameProblem(safe, 0), QString()) << c.in;
    }
    // A lone half of a surrogate pair has no file-system form; a whole pair stays.
    const QChar high(0xD83D), low(0xDE00);
    // Here the high half comes before 'a' and the low half after it, so neither completes a pair
    // and each becomes '_'.
    EXPECT_EQ(SafeLinkFileName(QString(high) + QStringLiteral("a") + low + QStringLiteral(".pdf")), QStringLiteral("_a_.pdf"));
    EXPECT_EQ(SafeLinkFileName(QString(high) + low + QStringLiteral(".pdf")), QString(high) + low + QStringLiteral(".pdf"));
}

#ifndef Q_OS_WIN
// In a temp directory, symbolic links are set up from docs to outside, from outside into docs, to
// a target that does not exist, and to the link itself.
TEST(RealPathInside, FollowsLinksOfTheExistingParts)
{
    QTemporaryDir temp;
    const QString root = temp.path();
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("docs/4711")));
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("outside")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/outside"), root + QStringLiteral("/docs/weg")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/docs/4711"), root + QStringLiteral("/innen")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/outside/nichtda.pdf"), root + QStringLiteral("/docs/haengt.pdf")));
    // "kreis" points at itself, so resolving it cannot finish, and a path through it must count as
    // outside.
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/docs/kreis"), root + QStringLiteral("/docs/kreis")));
    const QString docs = root + QStringLiteral("/docs");

    struct Case { const char* path; bool inside; };
    const Case cases[] = {
        {"/docs/4711/a.pdf", true},
        {"/docs/neu/tiefer/a.pdf", true},          // parts that do not exist yet
        {"/docs", true},
        {"/docs/weg/a.pdf", false},                // a link inside pointing outside
        {"/docs/weg/../4711/a.pdf", false},        // ".." of the link's real parent
        {"/docs/4711/../../outside/a.pdf", false},
        {"/docs/neu/../../outside/a.pdf", false},
        {"/docsx/a.pdf", false},                   // no half names
        {"/innen/a.pdf", true},                    // a link outside pointing inside
        {"/docs/haengt.pdf", false},               // a dangling link: writes land at its target
        {"/docs/kreis/a.pdf", false},              // a loop of links
    };
    for (const Case& c : cases)
        EXPECT_EQ(RealPathInside(root + QString::fromUtf8(c.path), docs), c.inside) << c.path;
    // A trailing slash on the folder does not change the result. A path through docs/weg is inside
    // "outside" because its real location is what counts.
    EXPECT_TRUE(RealPathInside(docs + QStringLiteral("/4711/a.pdf"), docs + QStringLiteral("/")));
    EXPECT_TRUE(RealPathInside(docs + QStringLiteral("/weg/a.pdf"), root + QStringLiteral("/outside")));
    // An empty path is never inside.
    EXPECT_FALSE(RealPathInside(QString(), docs));
}
#endif

// The widths come from the database where it declares them; the suite's widths otherwise.
class LinkColumnsDb : public testsupport::DatabaseTest {};

TEST_P(LinkColumnsDb, WidthsAsTheDatabaseDeclaresThem)
{
    // The test schema declares 100 and 200 for the article link columns and 200 for the document
    // name. An unknown column or table returns the fallback passed in (77).
    EXPECT_EQ(ArticleLinkColumns(connection).nameWidth, 100);
    EXPECT_EQ(ArticleLinkColumns(connection).folderWidth, 200);
    EXPECT_EQ(DocumentLinkColumns(connection).nameWidth, 200);
    EXPECT_EQ(DeclaredTextWidth(connection, QStringLiteral("DOKUMENT"), QStringLiteral("D_BETREFF"), 1), 200);
    EXPECT_EQ(DeclaredTextWidth(connection, QStringLiteral("DOKUMENT"), QStringLiteral("GIBTESNICHT"), 77), 77);
    EXPECT_EQ(DeclaredTextWidth(connection, QStringLiteral("FEHLT"), QStringLiteral("X"), 77), 77);
    // A suite whose columns are wider gets the wider limit.
    exec(isMariaDb() ? QStringLiteral("ALTER TABLE ~MARTBILD MODIFY DATEINAME VARCHAR(180)")
                     : QStringLiteral("CREATE TABLE BREIT (DATEINAME VARCHAR(180))"));
    // The table name is passed without the '~' that the SQL text uses.
    const QString table = isMariaDb() ? QStringLiteral("MARTBILD") : QStringLiteral("BREIT");
    EXPECT_EQ(DeclaredTextWidth(connection, table, QStringLiteral("DATEINAME"), 100), 180);
}

TOLVANA_DATABASE_TEST_SUITE(LinkColumnsDb);

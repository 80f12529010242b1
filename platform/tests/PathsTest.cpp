/*
 * Tests the path helpers: joining with one separator, adding and removing trailing separators,
 * turning configured backslash paths into local ones, containment checks that resolve dots, and
 * the override of the public documents folder.
 */
#include <gtest/gtest.h>

#include "platform/Paths.h"

using namespace platform;

TEST(Paths, JoinAddsOneSeparatorAndConfiguredBackslashesAreSeparators)
{
    const QString d = PathDelim();
    EXPECT_EQ(JoinPath(QStringLiteral("/doks"), QStringLiteral("a.pdf")), QStringLiteral("/doks") + d + QStringLiteral("a.pdf"));
    EXPECT_EQ(JoinPath(QStringLiteral("/doks/"), QStringLiteral("a.pdf")), QStringLiteral("/doks/a.pdf"));
    EXPECT_EQ(IncludeTrailingPathDelim(QStringLiteral("/x")), QStringLiteral("/x") + d);
    // All trailing separators are removed, not just one.
    EXPECT_EQ(ExcludeTrailingPathDelim(QStringLiteral("/x//")), QStringLiteral("/x"));
#ifndef Q_OS_WIN
    EXPECT_EQ(ConfiguredPath(QStringLiteral("\\\\srv\\doks\\Kunden")), QStringLiteral("//srv/doks/Kunden"));
#endif
}

TEST(Paths, InsideFolderResolvesDotDot)
{
    struct Case { const char* path; bool inside; };
    const Case cases[] = {
        {"/doks/Kunden/a.pdf", true},
        {"/doks", true},
        {"/doks/../etc/passwd", false},
        {"/doks/Kunden/../../x", false},
        {"/dokser/a.pdf", false},
        {"/doks/a/./b/../c.pdf", true},
    };
    // "/dokser" lies outside "/doks": containment is judged at whole folder names after "." and
    // ".." are resolved.
    for (const Case& c : cases)
        EXPECT_EQ(IsInsideFolder(QString::fromUtf8(c.path), QStringLiteral("/doks")), c.inside) << c.path;
}

TEST(Paths, PublicFolderFollowsOverride)
{
    // The old value is put back afterwards so later tests see the environment as it was.
    const QByteArray old = qgetenv("TOLVANA_PUBLIC_DIR");
    qputenv("TOLVANA_PUBLIC_DIR", "/tmp/oeffentlich");
    EXPECT_EQ(PublicDocumentsFolder(), QStringLiteral("/tmp/oeffentlich"));
    qputenv("TOLVANA_PUBLIC_DIR", old);
}

/*
 * Tests the two folder helpers. VerzeichnisSicherstellen creates a folder with its parents and
 * reports a failure as code 2000 with a message. VerzeichnisPruefen also talks to the user through
 * message boxes unless it is asked to check only. Modal::expect queues the answer for the next
 * message box, matched on part of its text.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/FolderOps.h"
#include "db/Messages.h"
#include "platform/Modal.h"
#include "platform/Shell.h"

using namespace app;

TEST(FolderOps, EnsureCreatesParentsAndReportsCode2000)
{
    QTemporaryDir dir;
    int code = -1;
    QString message;
    EXPECT_TRUE(VerzeichnisSicherstellen(dir.filePath(QStringLiteral("a/b/c")), code, message));
    EXPECT_EQ(code, 0);
    // A plain file where a folder must be makes any folder below it impossible to create.
    QFile blocker(dir.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString impossible = dir.filePath(QStringLiteral("datei/unter"));
    EXPECT_FALSE(VerzeichnisSicherstellen(impossible, code, message));
    EXPECT_EQ(code, 2000);
    EXPECT_EQ(message, QStringLiteral("Verzeichnis konnte nicht angelegt werden:\r\n") + impossible);
}

TEST(FolderOps, CheckTalksToTheUserUnlessCheckOnly)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("User"));
    // With check-only, the missing folder gives false, with no message and no beep, and it is not
    // created: the next call still meets the "existiert nicht" message.
    EXPECT_FALSE(VerzeichnisPruefen(missing, true, true));
    EXPECT_TRUE(platform::Shell::recorded().isEmpty()) << "no beep with check-only";

    platform::Modal::expect(QStringLiteral("MsgBox"), db::mrOk, QStringLiteral("existiert nicht. Es wird daher jetzt neu angelegt!"));
    EXPECT_TRUE(VerzeichnisPruefen(missing, true, false));
    EXPECT_TRUE(VerzeichnisPruefen(missing, true, false)) << "exists now: no message";

    QFile blocker(dir.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    platform::Modal::expect(QStringLiteral("MsgBox"), db::mrOk, QStringLiteral(" konnte nicht angelegt werden!"));
    EXPECT_FALSE(VerzeichnisPruefen(dir.filePath(QStringLiteral("datei/x")), false, false));
}

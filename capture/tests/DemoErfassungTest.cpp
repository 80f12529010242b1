/*
 * Checks DemoErfassungEinrichten on temporary folders. The first test reads back what it set up: a
 * Maildir with three inbox mails that each carry a PDF, a second folder holding one mail, and scan
 * configuration 0, whose program leaves one page. The second test puts a blocker where each step
 * writes and expects that step's own message.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "WaitFor.h"
#include "capture/DemoErfassung.h"
#include "capture/DlgScannenSettings.h"
#include "capture/MailKonto.h"
#include "capture/MaildirMailClient.h"
#include "capture/TDlgScannen.h"
#include "platform/Shell.h"

using namespace capture;

TEST(DemoErfassung, ScannerScriptAndMaildirWorkOnTheDemo) {
    QTemporaryDir dir;
    const QString userFile = dir.filePath(QStringLiteral("User/DEMO.CFG"));
    QDir(dir.path()).mkdir(QStringLiteral("User"));
    // An empty string means every step succeeded.
    ASSERT_EQ(DemoErfassungEinrichten(dir.path(), userFile), QString());

    const MailKonto konto = MailKonto::read(userFile);
    ASSERT_FALSE(konto.maildir.isEmpty());
    auto client = MailClientFuerKonto(konto);
    const QList<MailFolder> folders = client->folders();
    // The inbox plus one more folder.
    ASSERT_EQ(folders.size(), 2);
    const QList<MailItem> inbox = client->items(client->defaultInbox().path);
    ASSERT_EQ(inbox.size(), 3);
    EXPECT_EQ(std::count_if(inbox.begin(), inbox.end(), [](const MailItem& m) { return m.unread; }),
              2);
    for (const MailItem& m : inbox) {
        ASSERT_EQ(m.attachments.size(), 1) << m.subject.toStdString();
        EXPECT_TRUE(m.attachments[0].fileName.endsWith(QLatin1String(".pdf")));
        // Checking both the start and the end marker catches truncated or badly decoded attachment
        // bytes.
        EXPECT_TRUE(m.attachments[0].bytes.startsWith("%PDF-1.4"));
        EXPECT_TRUE(m.attachments[0].bytes.endsWith("%%EOF\n"));
    }
    EXPECT_EQ(inbox[1].senderName, QStringLiteral("Jürgen Müller"));
    EXPECT_EQ(inbox[1].subject, QStringLiteral("Angebot Bühnenpodeste 4711"));
    EXPECT_EQ(client->items(folders[1].path).size(), 1);

    // Scan configuration 1 starts the demo's script, which leaves a page in today's folder.
    EXPECT_EQ(DlgScannenSettings::read(userFile).konfigWahl, 0);
    // Recording is switched off only around the click that starts the configuration's program, and
    // back on right after it.
    platform::Shell::setRecording(false);
    TDlgScannen dlg(userFile);
    dlg.weiterButton()->click();
    platform::Shell::setRecording(true);
    EXPECT_TRUE(dlg.sScanFilesFolder.startsWith(dir.filePath(QStringLiteral("Scans/"))));
    // The program runs on its own, so the test first waits up to 20 s for the page to appear and
    // then up to 10 s for it to end with the end marker, since the file can show before it is
    // fully written.
    ASSERT_TRUE(WaitFor([&] { return dlg.scanFiles().size() == 1; }, 20000));
    const QString page = dlg.scanFiles().first();
    EXPECT_TRUE(WaitFor(
        [&] {
            QFile f(page);
            return f.open(QIODevice::ReadOnly) && f.readAll().endsWith("%%EOF\n");
        },
        10000));
    dlg.reject();
}

// Each step that writes says what failed: a folder, the script, the mails, the settings.
TEST(DemoErfassung, EveryFailingStepGivesItsMessage) {
    // A plain file stands where a folder must be made; a name ending in a slash becomes a folder
    // where a file must be written.
    const struct {
        const char* blocker;  // made a file, so that the step writing there fails
        const char* message;
    } cases[] = {
        {"Scans", "Ordner konnte nicht angelegt werden"},
        {"Scanner/scannen.sh/", "Demo-Scanprogramm konnte nicht geschrieben werden"},
        {"Mail", "Ordner konnte nicht angelegt werden"},
        {"Mail/new/1488788100.M2P1.demo/", "Demo-Mails konnten nicht geschrieben werden"},
        {"User/DEMO.CFG/", "Benutzerdatei konnte nicht geschrieben werden"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("User"));
        QString blocker = QString::fromLatin1(c.blocker);
        if (blocker.endsWith(QLatin1Char('/'))) {
            // A folder where a file has to go.
            ASSERT_TRUE(QDir(dir.path()).mkpath(blocker));
        } else {
            QFile f(dir.filePath(blocker));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        const QString error =
            DemoErfassungEinrichten(dir.path(), dir.filePath(QStringLiteral("User/DEMO.CFG")));
        // Checked with contains, because the message may carry more text, such as the path.
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.message)))
            << c.blocker << ": " << error.toStdString();
    }
}

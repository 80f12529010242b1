/*
 * Tests TDlgOutlookMails and the two mail clients. The IMAP tests talk to the test server whose
 * port a fixture writes to a file, are skipped when no port is found, and use a user name of their
 * own so each mailbox starts empty. Each test fills the mailbox with ImapMailClient and then
 * builds the window with a factory that makes a new client from the account. Further cases cover
 * the message and time limit for a wrong password, TLS against plain text, a closed port and a
 * silent listener. The rest covers the local Maildir client, desktop file drops and the mailbox
 * set-up dialog.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include "MailFixtures.h"
#include "WaitFor.h"
#include "capture/ImapMailClient.h"
#include "capture/MailListe.h"
#include "capture/MaildirMailClient.h"
#include "capture/TDlgOutlookMails.h"
#include "capture/TDlgPostfach.h"
#include "platform/Modal.h"

using namespace capture;

namespace {

// The throwaway Dovecot the test fixture started (scripts/dovecot.sh); any user name logs
// in with "geheim" and starts with an empty mailbox.
int dovecotPort() {
    QFile f(QStringLiteral(TOLVANA_DOVECOT_DIR "/port"));
    // 0 when the port file is missing or unreadable, which makes DovecotTest skip.
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toInt() : 0;
}

MailKonto imapKonto(const QString& user, const QString& password = QStringLiteral("geheim")) {
    MailKonto k;
    k.imapServer = QStringLiteral("127.0.0.1");
    k.imapPort = dovecotPort();
    k.imapTls = false;
    k.imapUser = user;
    k.imapPassword = password;
    // A short limit keeps the failing cases quick.
    k.zeitlimitSekunden = 5;
    return k;
}

// A user of its own per test, so every test starts with an empty mailbox.
QString freshUser() {
    // Test name, process id and a counter together keep user names distinct between tests of one
    // run and between runs in parallel processes against the same server.
    static int n = 0;
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    return QStringLiteral("%1-%2-%3")
        .arg(QString::fromLatin1(info->name()).toLower())
        .arg(getpid())
        .arg(++n);
}

MailClientFactory factoryFor(const MailKonto& konto) {
    // The account is captured by value, so every client the window makes later uses the account as
    // it was here.
    return [konto] { return std::make_unique<ImapMailClient>(konto); };
}

QStringList lines(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

QStringList topNames(const QTreeWidget* tree) {
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) out << tree->topLevelItem(i)->text(0);
    return out;
}

class DovecotTest : public testing::Test {
protected:
    void SetUp() override {
        if (dovecotPort() == 0)
            GTEST_SKIP() << "kein Dovecot-Testserver (ctest-Fixture capture_dovecot)";
    }
};

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // An ASSERT in a void helper only leaves the helper; the calling test goes on with the file
    // missing.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

}  // namespace

// The inbox listing of "Test" against the real server: a read mail and a meeting request
// give only their class lines, an unread mail its lines and attachment names.
TEST_F(DovecotTest, TestListsTheInboxAsTheSuiteDoes) {
    const MailKonto konto = imapKonto(freshUser());
    {
        // The inner scope ends the filling client before the window opens connections of its own.
        ImapMailClient filler(konto);
        // The last argument is true for the mail the listing is to treat as read.
        filler.append(QStringLiteral("INBOX"), mailfixtures::gelesen(), true);
        filler.append(QStringLiteral("INBOX"), mailfixtures::besprechung(), false);
        filler.append(QStringLiteral("INBOX"), mailfixtures::angebotMitPdf(), false);
    }
    TDlgOutlookMails window(factoryFor(konto), konto.adresse(), konto.zeitlimitSekunden);
    EXPECT_EQ(window.ordnerFeld()->text(), konto.imapUser + QStringLiteral("@127.0.0.1"));
    QSignalSpy done(&window, &TDlgOutlookMails::testFertig);
    window.testButton()->click();
    ASSERT_TRUE(done.wait(20000));
    const QStringList got = lines(window.ausgabe());
    // 10 lines: one folder line, one class line for each of the three mails, and six more for the
    // unread offer: sender, subject, body, companies, entry id and attachment path.
    ASSERT_EQ(got.size(), 10) << got.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(got[0], QStringLiteral("Folder: Posteingang"));
    EXPECT_EQ(got[1], QStringLiteral("MessageClass:IPM.Note"));
    EXPECT_EQ(got[2], QStringLiteral("MessageClass:IPM.Schedule.Meeting.Request"));
    EXPECT_EQ(got[3], QStringLiteral("MessageClass:IPM.Note"));
    EXPECT_EQ(got[4], QStringLiteral("Sender:Jürgen Müller"));
    EXPECT_EQ(got[5], QStringLiteral("Betreff:Angebot Bühne 4711"));
    EXPECT_TRUE(got[6].startsWith(QLatin1String("Body:Sehr geehrte Damen und Herren,")));
    EXPECT_EQ(got[7], QStringLiteral("Companies:Müller Bühnentechnik GmbH"));
    EXPECT_TRUE(got[8].startsWith(QLatin1String("EntryID:INBOX/")));
    // The attachment is written to the temp folder and listed by that path.
    EXPECT_EQ(got[9], QDir::tempPath() + QStringLiteral("/Angebot 4711.pdf"));

    // Listing marked nothing as read: a second run gives the same lines.
    window.testButton()->click();
    ASSERT_TRUE(done.wait(20000));
    EXPECT_EQ(lines(window.ausgabe()), got);
}

TEST_F(DovecotTest, FolderTreeOnceAfterTwoShowingsAndTheChosenFolderIsListed) {
    const MailKonto konto = imapKonto(freshUser());
    {
        ImapMailClient filler(konto);
        filler.createFolder(QStringLiteral("Archiv"));
        filler.createFolder(QStringLiteral("Archiv.2017"));
        filler.createFolder(QStringLiteral("Entw&APw-rfe"));
        filler.append(QStringLiteral("Archiv.2017"), mailfixtures::angebotMitPdf(), true);
        filler.append(QStringLiteral("INBOX"), mailfixtures::gelesen(), true);
    }
    TDlgOutlookMails window(factoryFor(konto), konto.adresse(), konto.zeitlimitSekunden);
    QSignalSpy tree(&window, &TDlgOutlookMails::ordnerBaumGeladen);
    QSignalSpy mails(&window, &TDlgOutlookMails::mailsGeladen);
    // Each showing must emit ordnerBaumGeladen within 20 s; the checks below then expect three
    // top-level folders, so the second showing must not add the tree again.
    for (int showing = 0; showing < 2; ++showing) {
        window.show();
        ASSERT_TRUE(tree.wait(20000));
        window.hide();
    }
    QTreeWidget* baum = window.ordnerBaum();
    // Three entries: the inbox, Archiv with 2017 below it (a dot in the IMAP name nests), and the
    // mailbox name decoded from modified UTF-7.
    EXPECT_EQ(baum->topLevelItemCount(), 3) << topNames(baum).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(baum->topLevelItem(0)->text(0), QStringLiteral("Posteingang"));
    EXPECT_TRUE(topNames(baum).contains(QStringLiteral("Entwürfe")));
    const auto archiv = baum->findItems(QStringLiteral("Archiv"), Qt::MatchExactly);
    ASSERT_EQ(archiv.size(), 1);
    ASSERT_EQ(archiv[0]->childCount(), 1);
    EXPECT_EQ(archiv[0]->child(0)->text(0), QStringLiteral("2017"));

    // The inbox is listed first; a click on a folder lists its mails.
    ASSERT_TRUE(WaitFor([&] { return !mails.isEmpty(); }, 20000));
    ASSERT_EQ(window.mailListe()->topLevelItemCount(), 1);
    EXPECT_EQ(window.mailListe()->topLevelItem(0)->text(0), QStringLiteral("Lieferschein 815"));
    mails.clear();
    // Choosing the subfolder is enough to start loading its mails.
    baum->setCurrentItem(archiv[0]->child(0));
    ASSERT_TRUE(mails.wait(20000));
    ASSERT_EQ(window.mailListe()->topLevelItemCount(), 1);
    QTreeWidgetItem* angebot = window.mailListe()->topLevelItem(0);
    EXPECT_EQ(angebot->text(0), QStringLiteral("Angebot Bühne 4711"));
    ASSERT_EQ(angebot->childCount(), 1);
    std::unique_ptr<QMimeData> drag(window.mailListe()->dragDaten({angebot}));
    // A mail read from a subfolder still drags with its raw bytes.
    EXPECT_EQ(drag->data(QStringLiteral("message/rfc822")), mailfixtures::angebotMitPdf());
}

TEST_F(DovecotTest, WrongPasswordTlsStoppedAndSilentServersGiveTheirMessagesInTime) {
    struct Case {
        const char* name;
        MailKonto konto;
        const char* message;
    };
    MailKonto falsch = imapKonto(freshUser(), QStringLiteral("falsch"));
    // A port nobody listens on: the server is not running.
    MailKonto gestoppt = imapKonto(freshUser());
    // Binding to port 0 lets the system pick a free port; closing the socket again leaves a port
    // on which nothing listens.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    getsockname(probe, reinterpret_cast<sockaddr*>(&addr), &len);
    gestoppt.imapPort = ntohs(addr.sin_port);
    ::close(probe);
    // A server that accepts the connection and never says a word.
    MailKonto stumm = imapKonto(freshUser());
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in silentAddr{};
    silentAddr.sin_family = AF_INET;
    silentAddr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&silentAddr), sizeof silentAddr), 0);
    // listen without accept: connections complete but the server never sends a greeting, so only
    // the time limit ends the wait.
    ASSERT_EQ(listen(silent, 4), 0);
    len = sizeof silentAddr;
    getsockname(silent, reinterpret_cast<sockaddr*>(&silentAddr), &len);
    stumm.imapPort = ntohs(silentAddr.sin_port);
    // A 1 s limit keeps this case short; the elapsed check allows 1 + 5 = 6 s.
    stumm.zeitlimitSekunden = 1;

    // TLS from the start against a server that speaks plain text.
    MailKonto ohneTls = imapKonto(freshUser());
    ohneTls.imapTls = true;

    const Case cases[] = {
        {"falsches Passwort", falsch, "Die Anmeldung am Mail-Server"},
        {"TLS-Fehler", ohneTls, "verschlüsselte Verbindung (TLS)"},
        {"gestoppter Server", gestoppt, "ist nicht erreichbar"},
        {"stummer Server", stumm, "antwortet nicht"},
    };
    for (const Case& c : cases) {
        TDlgOutlookMails window(factoryFor(c.konto), c.konto.adresse(), c.konto.zeitlimitSekunden);
        QSignalSpy done(&window, &TDlgOutlookMails::testFertig);
        QElapsedTimer clock;
        clock.start();
        window.testButton()->click();
        // The window stays responsive: the call runs on a worker thread.
        EXPECT_TRUE(done.isEmpty()) << c.name;
        ASSERT_TRUE(done.wait(20000)) << c.name;
        // With the usual 5 s limit the bound is (5 + 5) * 1000 = 10000 ms; the silent server gets
        // 6000 ms.
        EXPECT_LT(clock.elapsed(), (c.konto.zeitlimitSekunden + 5) * 1000) << c.name;
        const QStringList got = lines(window.ausgabe());
        // A failure yields a single line holding the message.
        ASSERT_EQ(got.size(), 1) << c.name << ": " << got.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(got[0].contains(QString::fromUtf8(c.message)))
            << c.name << ": " << got[0].toStdString();
    }
    ::close(silent);
}

TEST(MaildirMailClient, FoldersFlagsAndMailsOfALocalMaildir) {
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("Maildir"));
    // Builds a Maildir++ layout: the root and three dot-named subfolders, each with cur, new and
    // tmp.
    for (const QString& folder :
         {QString(), QStringLiteral("/.Archiv"), QStringLiteral("/.Archiv.2017"),
          QStringLiteral("/.Entw&APw-rfe")})
        for (const char* sub : {"cur", "new", "tmp"})
            QDir().mkpath(root + folder + QLatin1Char('/') + QLatin1String(sub));
    // The flags after ":2," mark the mail as read (S); the mail with empty flags and the one in
    // new count as unread, as the checks below expect.
    writeFile(root + QStringLiteral("/cur/1488719220.M1.host:2,S"), mailfixtures::gelesen());
    writeFile(root + QStringLiteral("/cur/1488719221.M2.host:2,"), mailfixtures::besprechung());
    writeFile(root + QStringLiteral("/new/1488719222.M3.host"), mailfixtures::angebotMitPdf());
    writeFile(root + QStringLiteral("/.Archiv.2017/cur/1488719223.M4.host:2,RS"),
              mailfixtures::gelesen());

    MaildirMailClient client(root);
    // Three top-level folders, because .Archiv.2017 nests under Archiv.
    const QList<MailFolder> folders = client.folders();
    ASSERT_EQ(folders.size(), 3);
    EXPECT_EQ(folders[0].name, QStringLiteral("Posteingang"));
    EXPECT_EQ(folders[1].name, QStringLiteral("Archiv"));
    ASSERT_EQ(folders[1].children.size(), 1);
    EXPECT_EQ(folders[1].children[0].path, QStringLiteral(".Archiv.2017"));
    EXPECT_EQ(folders[2].name, QStringLiteral("Entwürfe"));

    const QList<MailItem> inbox = client.items(client.defaultInbox().path);
    ASSERT_EQ(inbox.size(), 3);
    EXPECT_FALSE(inbox[0].unread);
    EXPECT_TRUE(inbox[1].unread);
    EXPECT_EQ(inbox[1].messageClass, QStringLiteral("IPM.Schedule.Meeting.Request"));
    EXPECT_TRUE(inbox[2].unread);
    EXPECT_EQ(inbox[2].attachments.size(), 1);
    EXPECT_EQ(client.items(QStringLiteral(".Archiv.2017")).size(), 1);

    // Only folders of this Maildir can be opened.
    for (const QString& bad :
         {QStringLiteral("../x"), QStringLiteral(".Fehlt"), QStringLiteral("/etc")})
        EXPECT_THROW(client.items(bad), MailError) << bad.toStdString();
    // A missing root throws as soon as the folders are read.
    EXPECT_THROW(MaildirMailClient(dir.filePath(QStringLiteral("fehlt"))).folders(), MailError);
}

TEST(TDlgOutlookMails, DesktopFilesDroppedOnTheListAddTheirPaths) {
    // The client points to a folder that does not exist; the drop test needs no mails.
    TDlgOutlookMails window(
        [] { return std::make_unique<MaildirMailClient>(QStringLiteral("/nicht/da")); }, QString(),
        5);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a b.pdf")),
                  QUrl::fromLocalFile(QStringLiteral("/tmp/c.txt"))});
    QWidget* target = window.ausgabe()->viewport();
    // Enter and drop go straight to the list's viewport, the widget that receives drops in an item
    // view.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // Each dropped file adds its local path as one line, with spaces kept as they are.
    EXPECT_EQ(lines(window.ausgabe()),
              (QStringList{QStringLiteral("/tmp/a b.pdf"), QStringLiteral("/tmp/c.txt")}));
}

TEST(TDlgOutlookMails, NoMailboxSetUpIsSaidInTheList) {
    QTemporaryDir dir;
    // A settings file that does not exist means no mailbox is set up.
    TDlgOutlookMails window(dir.filePath(QStringLiteral("LEER.CFG")));
    QSignalSpy done(&window, &TDlgOutlookMails::testFertig);
    window.testButton()->click();
    ASSERT_TRUE(done.wait(10000));
    const QStringList got = lines(window.ausgabe());
    ASSERT_EQ(got.size(), 1);
    EXPECT_TRUE(got[0].startsWith(QLatin1String("Es ist kein Postfach eingerichtet.")));
}

// "Postfach..." writes the account (the password scrambled) and the window reads it at once.
TEST(TDlgOutlookMails, PostfachSetsUpTheMailboxOfTheSettingsFile) {
    QTemporaryDir dir;
    const QString userFile = dir.filePath(QStringLiteral("KAI.CFG"));
    const QString root = dir.filePath(QStringLiteral("Maildir"));
    for (const char* sub : {"cur", "new", "tmp"})
        QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub));
    writeFile(root + QStringLiteral("/new/1488719222.M3.host"), mailfixtures::angebotMitPdf());

    TDlgOutlookMails window(userFile);
    ASSERT_FALSE(window.postfachButton()->isHidden());
    QSignalSpy mails(&window, &TDlgOutlookMails::mailsGeladen);
    platform::Modal::expectHandler(QStringLiteral("Dialog:TDlgPostfach"),
                                   [&](const platform::ModalRequest& r) -> QVariant {
                                       auto* dlg = static_cast<TDlgPostfach*>(r.dialog);
                                       dlg->editServer->setText(QStringLiteral("imap.example.de"));
                                       dlg->editBenutzer->setText(QStringLiteral("kai"));
                                       dlg->editPasswort->setText(QStringLiteral("Geheim ä"));
                                       dlg->editMaildir->setText(root);
                                       return 1;
                                   });
    window.postfachButton()->click();
    ASSERT_TRUE(mails.wait(10000));
    EXPECT_EQ(window.ordnerFeld()->text(), root);
    EXPECT_EQ(window.mailListe()->topLevelItemCount(), 1);

    const MailKonto konto = MailKonto::read(userFile);
    EXPECT_EQ(konto.imapServer, QStringLiteral("imap.example.de"));
    // The password reads back unchanged, umlaut included.
    EXPECT_EQ(konto.imapPassword, QStringLiteral("Geheim ä"));
    QFile file(userFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_FALSE(text.contains("Geheim")) << "the password is stored scrambled";
    EXPECT_TRUE(text.contains("ImapDPW2="));

    // Cancel changes nothing.
    platform::Modal::expect(QStringLiteral("Dialog:TDlgPostfach"), 2);
    window.postfachButton()->click();
    EXPECT_EQ(MailKonto::read(userFile).maildir, root);
}

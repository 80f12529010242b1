/*
 * Tests the main window TFrmMain against a demo installation that is built once per suite in a
 * temporary directory. Each test creates the form, passes command-line style arguments to
 * FormCreate, then calls FormShow. It then drives buttons, labels, menu actions and events, and
 * checks the current page, the status panels, the rights and the settings written. Dialogs are
 * answered in advance through Modal::expect, and shell opens are recorded through platform::Shell.
 * The helpers near the end read the demo SQLite file directly to compute the document IDs the
 * voucher page should list.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QDateEdit>
#include <algorithm>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/StatusBar.h"
#include "app/WaitPanel.h"
#include "mainwindow/MainContextMenu.h"
#include "mainwindow/MenuPage.h"
#include "mainwindow/TFrmMain.h"
#include "db/Messages.h"
#include "demo/DemoSetup.h"
#include "documents/pages/TKontaktePage.h"
#include "vouchers/TBelegDoksPage.h"
#include "platform/Clock.h"
#include "platform/Modal.h"
#include "platform/Shell.h"

using namespace app;
using platform::Modal;

namespace {

class MainWindow : public testing::Test {
protected:
    // Runs once for all tests, with 20 document and 20 article links; a failing assertion here
    // carries the setup's error text.
    static void SetUpTestSuite() {
        demoDir = new QTemporaryDir;
        demo::DemoOptions options;
        options.documentLinks = 20;
        options.articleLinks = 20;
        QString error;
        ASSERT_TRUE(demo::CreateDemoInstallation(demoDir->path(), options, &error))
            << error.toStdString();
    }
    // Deleting the QTemporaryDir also removes the demo files written into it.
    static void TearDownTestSuite() { delete demoDir; }

    // A default QString is null, so "/P=" is left out and the login dialog comes up instead; an
    // empty but non-null password would still add "/P=".
    QStringList args(const QString& user, const QString& password = {}) const {
        QStringList a{QStringLiteral("/K=") + demoDir->filePath(QStringLiteral("DORNAT")),
                      QStringLiteral("/U=") + user};
        if (!password.isNull()) a << QStringLiteral("/P=") + password;
        return a;
    }
    // For "DEMO" this gives "<demo dir>/User/DEMO.CFG", the file the tests delete or check to see
    // whether a run wrote settings.
    QString userFile(const QString& user) const {
        return demoDir->filePath(QStringLiteral("User/%1.CFG").arg(user));
    }

    static inline QTemporaryDir* demoDir = nullptr;
};

TEST_F(MainWindow, SilentLoginOpensTheMenuWithUserVersionAndDatabase) {
    // Removing the file first lets the check after the block show that this run wrote it.
    QFile::remove(userFile(QStringLiteral("DEMO")));
    {
        TFrmMain frm;
        ASSERT_TRUE(
            frm.FormCreate(args(QStringLiteral("DEMO"), QStringLiteral("demo")), demoDir->path()));
        ASSERT_TRUE(frm.FormShow());
        // The test requires that icons are still null before the window is shown, since they are
        // set only after the first paint.
        EXPECT_TRUE(frm.tsMenu->btnMenuZuArtikel->icon().isNull()) << "icons follow the first paint";
        frm.show();
        // qWaitFor keeps the event loop running until the icon appears or the default timeout
        // passes.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !frm.tsMenu->btnMenuBeenden->icon().isNull(); }));
        EXPECT_EQ(frm.LMDPageControl1->currentWidget(), frm.tsMenu);
        EXPECT_EQ(frm.panStatus->panUser->text(), QStringLiteral("DEMO"));
        EXPECT_EQ(frm.panStatus->panUser->toolTip(), QStringLiteral("DEMO (Dora Demo)"));
        EXPECT_EQ(frm.panStatus->panVers->text(), frm.state().sProgVersion);
        EXPECT_EQ(frm.panStatus->panDB->text(), QStringLiteral("DEMO"));
        EXPECT_EQ(frm.state().iRightLevel, 5);
        EXPECT_TRUE(frm.state().strUserFile.endsWith(QStringLiteral("DEMO.CFG")));

        // Buttons and texts switch pages; back comes to the menu; help is only the button.
        QTest::mouseClick(frm.findChild<QLabel*>(QStringLiteral("labMenuZuKontakte")),
                          Qt::LeftButton);
        EXPECT_EQ(frm.LMDPageControl1->currentWidget(), frm.pages.tsKontakte);
        frm.pages.kontakte()->findChild<QPushButton*>(QStringLiteral("btnZurueck"))->click();
        EXPECT_EQ(frm.LMDPageControl1->currentWidget(), frm.tsMenu);
        frm.tsMenu->btnMenuZuBelege->click();
        EXPECT_EQ(frm.LMDPageControl1->currentWidget(), frm.pages.tsBelegDoks);
        frm.showMenuPage();
        platform::Shell::clearRecorded();
        // The help label must record no shell call; only the button below opens help.
        QTest::mouseClick(frm.findChild<QLabel*>(QStringLiteral("labHilfe")), Qt::LeftButton);
        EXPECT_TRUE(platform::Shell::recorded().isEmpty());
        frm.tsMenu->btnHilfe->click();
        EXPECT_EQ(platform::Shell::recorded().size(), 1);

        // Hints: a control with a hint shows it, one without empties the panel.
        frm.showHint(QStringLiteral("x"));
        // A synthetic Enter event stands in for the mouse moving onto a control, whose hint then
        // goes to the status panel.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(frm.panStatus->panDB, &enter);
        EXPECT_EQ(frm.panStatus->hint(), QStringLiteral("Verwendete Datenbank"));
        QCoreApplication::sendEvent(frm.tsMenu->btnMenuBeenden, &enter);
        EXPECT_EQ(frm.panStatus->hint(), QString());

        // The wait panel as the pages use it.
        WaitIndicator& wait = frm.waitIndicator();
        wait.start(QStringLiteral("Artikelgruppen lesen"), 10);
        EXPECT_TRUE(frm.tsMenu->panBitteWarten->isVisible());
        wait.setPosition(4);
        wait.finish();
        EXPECT_FALSE(frm.tsMenu->panBitteWarten->isVisible());

        // The answer must be queued before the action is triggered, because the message box is
        // shown inside trigger().
        Modal::expect(QStringLiteral("MsgBox"), db::mrOk,
                      QStringLiteral("DORNAT DivuzururuRizerud") + frm.state().sProgVersion +
                          QStringLiteral("\r\n\r\n"));
        frm.PopupMenuMain->menSysInfo1->trigger();
        platform::Shell::clearRecorded();
        frm.PopupMenuMain->menHelpEMail1->trigger();
        EXPECT_EQ(platform::Shell::recorded(),
                  QStringList{QStringLiteral("open:mailto:support@kelmora.de")});

        // The exit button only hides the window; the settings file is checked after the block,
        // once frm has been destroyed.
        frm.tsMenu->btnMenuBeenden->click();
        EXPECT_FALSE(frm.isVisible());
    }
    EXPECT_TRUE(QFile::exists(userFile(QStringLiteral("DEMO"))))
        << "settings written back at the end";
}

// Only the page shown sets the window's minimum size; a page wider than the window
// scrolls instead of pushing the window beyond the screen.
TEST_F(MainWindow, ThePageShownSetsTheMinimumAndWidePagesScroll) {
    TFrmMain frm;
    ASSERT_TRUE(
        frm.FormCreate(args(QStringLiteral("DEMO"), QStringLiteral("demo")), demoDir->path()));
    ASSERT_TRUE(frm.FormShow());
    frm.show();
    QTest::qWait(20);
    // The call builds the voucher page, so its size hint can be compared while the page is still
    // hidden.
    frm.pages.belegDoks();  // built on first use
    const int widest = frm.pages.tsBelegDoks->minimumSizeHint().width();
    ASSERT_GT(widest, frm.tsMenu->minimumSizeHint().width());
    EXPECT_EQ(frm.LMDPageControl1->minimumSizeHint().width(), frm.tsMenu->minimumSizeHint().width())
        << "the hidden work pages do not count";
    auto* scroller = frm.findChild<QScrollArea*>(QStringLiteral("scrPages"));
    ASSERT_NE(scroller, nullptr);

    frm.tsMenu->btnMenuZuBelege->click();
    QTest::qWait(20);
    EXPECT_EQ(frm.LMDPageControl1->minimumSizeHint().width(), widest);
    EXPECT_LT(frm.minimumSizeHint().width(), widest) << "the window is not pushed wider";
    // The scroll bar is only checked when the viewport is narrower than the page, because a large
    // screen may fit the page.
    if (scroller->viewport()->width() < widest)
        EXPECT_TRUE(scroller->horizontalScrollBar()->isVisible()) << "the wide page scrolls";
    frm.showMenuPage();
    EXPECT_EQ(frm.LMDPageControl1->minimumSizeHint().width(), frm.tsMenu->minimumSizeHint().width());
}

// The window comes back where it was closed, start after start, and a placement that no
// longer fits the screen is pulled back onto it with its status bar.
TEST_F(MainWindow, ComesBackWhereItWasClosed) {
    // Clearing the stored placement makes the first start use the default geometry.
    QSettings().remove(QStringLiteral("Tolvana/FrmMain"));
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint placedAt = free.topLeft() + QPoint(30, 20);
    const QSize placedSize(free.width() - 100, free.height() - 80);
    // This is filled inside the first block and stored as FrameWidth/FrameHeight for the
    // out-of-screen cases.
    QSize frame;  // what the desktop puts around the window
    {
        TFrmMain frm;
        EXPECT_LE(frm.height() + 40, free.height()) << "the first start leaves room for a title bar";
        frm.show();
        frm.move(placedAt);
        frm.resize(placedSize);
        QTest::qWait(20);
        frame = frm.frameGeometry().size() - frm.size();
        frm.close();
    }
    // Three starts in a row show that the placement written at each close reads back unchanged.
    for (int start = 1; start <= 3; ++start) {
        TFrmMain frm;
        frm.show();
        QTest::qWait(20);
        EXPECT_EQ(frm.pos(), placedAt) << "start " << start;
        EXPECT_EQ(frm.size(), placedSize) << "start " << start;
        frm.close();
    }

    struct Stored {
        const char* what;
        int left, top, width, height;
    };
    // Each case is written straight into the settings; for example "left of the screen" stores a
    // left edge 3000 pixels left of the free area.
    const Stored outside[] = {
        {"below the screen", free.left() + 10, free.bottom() - 50, 600, 400},
        {"left of the screen", free.left() - 3000, free.top() + 10, 600, 400},
        {"taller and wider than the screen", free.left(), free.top() + 40, free.width() + 500, free.height() + 300},
    };
    for (const Stored& st : outside) {
        QSettings settings;
        settings.beginGroup(QStringLiteral("Tolvana/FrmMain"));
        settings.setValue(QStringLiteral("Left"), st.left);
        settings.setValue(QStringLiteral("Top"), st.top);
        settings.setValue(QStringLiteral("Width"), st.width);
        settings.setValue(QStringLiteral("Height"), st.height);
        settings.setValue(QStringLiteral("FrameWidth"), frame.width());
        settings.setValue(QStringLiteral("FrameHeight"), frame.height());
        // sync() makes the values reach the store before the next form reads them.
        settings.sync();
        TFrmMain frm;
        frm.show();
        QTest::qWait(20);
        EXPECT_TRUE(free.contains(frm.frameGeometry())) << st.what;
        // The status bar's bottom-right corner, mapped to screen coordinates, must lie inside the
        // free area, so the bar is not cut off.
        EXPECT_TRUE(free.contains(frm.statusBar()->mapToGlobal(frm.statusBar()->rect().bottomRight())))
            << st.what;
        frm.close();
    }

    {
        // A window closed while maximized must come back maximized after a plain show().
        TFrmMain frm;
        frm.showMaximized();
        QTest::qWait(20);
        frm.close();
    }
    TFrmMain frm;
    frm.show();
    QTest::qWait(20);
    EXPECT_TRUE(frm.isMaximized());
    frm.close();
    // Removes the placement again, so later runs start from the default.
    QSettings().remove(QStringLiteral("Tolvana/FrmMain"));
}

TEST_F(MainWindow, FailedLoginEndsTheRunAndWritesNothing) {
    // Removed first so the final check shows that neither failed login wrote a settings file.
    QFile::remove(userFile(QStringLiteral("MEIER")));
    {
        TFrmMain frm;
        ASSERT_TRUE(frm.FormCreate(args(QStringLiteral("MEIER"), QStringLiteral("falsch")),
                                   demoDir->path()));
        // With a wrong password the message box is answered OK, FormShow fails and the exit code
        // is non-zero.
        Modal::expect(QStringLiteral("MsgBox"), db::mrOk, QStringLiteral("Falsche Anmeldung!"));
        EXPECT_FALSE(frm.FormShow());
        EXPECT_NE(frm.exitCode(), 0);
    }
    {
        TFrmMain frm;
        // Without "/P=" the login dialog is expected and answered with 2, after which FormShow
        // also fails.
        ASSERT_TRUE(frm.FormCreate(args(QStringLiteral("MEIER")), demoDir->path()));
        Modal::expect(QStringLiteral("Dialog:TDlgAnmeldung"), 2);
        EXPECT_FALSE(frm.FormShow());
    }
    EXPECT_FALSE(QFile::exists(userFile(QStringLiteral("MEIER"))));
}

TEST_F(MainWindow, UserWithoutRightsRowGetsLevelMinusOneAndARecordNumberOpensTheVoucherPage) {
    TFrmMain frm;
    // A control of the voucher page, as that page will name it.
    auto* btnVerknLoeschen = new QPushButton(frm.pages.belegDoks());
    btnVerknLoeschen->setObjectName(QStringLiteral("btnVerknLoeschen"));
    ASSERT_TRUE(frm.FormCreate(args(QStringLiteral("GAST"), QStringLiteral("gast"))
                                   << QStringLiteral("/AUFTRNR=3"),
                               demoDir->path()));
    ASSERT_TRUE(frm.FormShow());
    EXPECT_EQ(frm.state().iRightLevel, -1);
    EXPECT_FALSE(btnVerknLoeschen->isEnabled());
    // Enabling it again afterwards must not stick; the test expects the rights to keep it
    // disabled.
    btnVerknLoeschen->setEnabled(true);
    EXPECT_FALSE(btnVerknLoeschen->isEnabled());
    EXPECT_EQ(frm.LMDPageControl1->currentWidget(), frm.pages.tsBelegDoks);
}

// The menu comes without building a work page; a page built after the login gets the
// user's rights and options as the show step gave them to the pages before it.
TEST_F(MainWindow, WorkPagesAreBuiltOnFirstUseWithRightsAndOptions) {
    {
        // Writes the contact page option into GAST's settings, so a page built later must pick it
        // up.
        QFile file(userFile(QStringLiteral("GAST")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Tolvana]\r\nchkKontakteUngueltVerknMark=1\r\n");
    }
    TFrmMain frm;
    ASSERT_TRUE(frm.FormCreate(args(QStringLiteral("GAST"), QStringLiteral("gast")), demoDir->path()));
    ASSERT_TRUE(frm.FormShow());
    // After FormShow no work page exists yet; only the menu has been built.
    EXPECT_TRUE(frm.pages.all().isEmpty());
    EXPECT_EQ(frm.pages.tsBelegDoks->findChild<WorkPage*>(), nullptr);

    frm.tsMenu->btnMenuZuBelege->click();
    EXPECT_EQ(frm.LMDPageControl1->currentWidget(), frm.pages.tsBelegDoks);
    auto* btnVerknLoeschen =
        frm.pages.belegDoks()->findChild<QPushButton*>(QStringLiteral("btnVerknLoeschen"));
    ASSERT_NE(btnVerknLoeschen, nullptr);
    EXPECT_FALSE(btnVerknLoeschen->isEnabled()) << "no rights row: level -1";
    // kontakte() builds the contact page here, which is why the count below is 2: vouchers and
    // contacts.
    EXPECT_TRUE(static_cast<documents::TKontaktePage*>(frm.pages.kontakte())->invalidLinkMarking())
        << "the option of the contact page, which the voucher list follows";
    EXPECT_EQ(frm.pages.all().size(), 2);
}

}  // namespace

namespace {
// The IDs a query lists, in order.
QList<int> listedIds(db::Query& q)
{
    // Every row's ID is collected and then sorted, so the comparison with idsOf, whose query
    // orders by ID, does not depend on the page's row order.
    QList<int> ids;
    for (int row = 0; row < q.recordCount(); ++row) ids << q.valueAt(row, q.fieldIndex(QStringLiteral("ID"))).toInt();
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Uses its own named connection, so the program's connections stay untouched; the where text is
// inserted into the SQL unchanged.
QList<int> idsOf(const QString& file, const QString& where)
{
    QList<int> ids;
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("e2e-check"));
    d.setDatabaseName(file);
    d.open();
    {
        QSqlQuery q(d);
        q.exec(QStringLiteral("SELECT ID FROM DOKUMENT WHERE ") + where + QStringLiteral(" ORDER BY ID"));
        while (q.next()) ids << q.value(0).toInt();
    }
    d.close();
    // The handle is released before removeDatabase, because Qt reports the connection as still in
    // use while a QSqlDatabase refers to it.
    d = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("e2e-check"));
    return ids;
}
}  // namespace

// The suite starts the program with a user, a password and a record number: it opens on
// the voucher page with exactly that record's links within the date filter.
TEST_F(MainWindow, StartWithARecordNumberListsItsDocuments) {
    const QString dbFile = demoDir->filePath(QStringLiteral("dornat.sqlite"));
    // Picks the record number with the most documents on or after the given date; nr stays 0 when
    // none exist, and the assertion below then stops the test.
    const int auftrNr = [&] {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("e2e-order"));
        d.setDatabaseName(dbFile);
        d.open();
        int nr = 0;
        {
            QSqlQuery q(d);
            q.exec(QStringLiteral("SELECT D_BEZUG_AUFTRNR FROM DOKUMENT WHERE D_BEZUG_AUFTRNR > 0 "
                                  "AND ERFDATUM >= '2026-11-12' "
                                  "GROUP BY D_BEZUG_AUFTRNR ORDER BY COUNT(*) DESC LIMIT 1"));
            if (q.next()) nr = q.value(0).toInt();
        }
        d.close();
        d = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("e2e-order"));
        return nr;
    }();
    ASSERT_GT(auftrNr, 0);
    // Fixing the clock sets the day from which the page's date filter starts.
    platform::Clock::setFixed(QDateTime(QDate(2026, 12, 12), QTime(9, 0)));  // the demo's day

    TFrmMain frm;
    QStringList a = args(QStringLiteral("DEMO"), QStringLiteral("demo"));
    a << QStringLiteral("/AUFTRNR=%1").arg(auftrNr);
    ASSERT_TRUE(frm.FormCreate(a, demoDir->path()));
    ASSERT_TRUE(frm.FormShow());
    EXPECT_EQ(frm.LMDPageControl1->currentWidget(), frm.pages.tsBelegDoks);
    auto* page = static_cast<vouchers::TBelegDoksPage*>(frm.pages.belegDoks());
    EXPECT_EQ(page->selectedNodeKey(), QStringLiteral("AUFTRNR"));
    // The filter start is read from the page rather than recomputed, and the expected IDs are
    // queried with that date.
    const QString from = page->ddateFilerAdrAbDatum->date().toString(Qt::ISODate);
    const QList<int> expected =
        idsOf(dbFile, QStringLiteral("D_BEZUG_AUFTRNR=%1 AND ERFDATUM >= '%2'").arg(auftrNr).arg(from));
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(listedIds(page->qryDokumentBelege()), expected);
}

// With both a contact and an invoice number given, the selected node must end on the invoice.
TEST_F(MainWindow, ContactAndInvoiceOnTheCommandLineEndOnTheInvoice) {
    TFrmMain frm;
    QStringList a = args(QStringLiteral("DEMO"), QStringLiteral("demo"));
    a << QStringLiteral("/ADRNR=1") << QStringLiteral("/RECHNR=30001");
    ASSERT_TRUE(frm.FormCreate(a, demoDir->path()));
    ASSERT_TRUE(frm.FormShow());
    auto* page = static_cast<vouchers::TBelegDoksPage*>(frm.pages.belegDoks());
    EXPECT_EQ(page->selectedNodeKey(), QStringLiteral("RECHNR"));
}

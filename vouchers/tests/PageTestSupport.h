/*
 * Provides the shared fixture for page tests: a fake main window and a GoogleTest fixture that
 * builds one TBelegDoksPage on the test database. SetUp fixes the clock, creates the document
 * folder and its files, and loads the fixture rows built with that folder. It then fills the
 * AppState and opens the state's own connection before constructing the page. TearDown releases
 * the page first, then closes the state's query and connection, then the base fixture. The helpers
 * read or move the page's list query by its ID column.
 */
#pragma once
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <memory>

#include "VoucherFixture.h"
#include "app/AppState.h"
#include "app/WorkPage.h"
#include "platform/Clock.h"
#include "testsupport/DatabaseTest.h"
#include "vouchers/TBelegDoksPage.h"

namespace vouchers::fixture {

// The main window as far as the page sees it: it remembers which page it was asked to show.
class FakePageHost : public app::PageHost {
public:
    // Progress display that ignores every call, so long operations run without any window.
    class NoWait : public app::WaitIndicator {
    public:
        void start(const QString&, int) override {}
        void setPosition(int) override {}
        void finish() override {}
    };
    void showMenuPage() override { shownPage = nullptr; menuShown = true; }
    void showWorkPage(QWidget* page) override { shownPage = page; }
    void openOnlineHelp() override {}
    void openFileManager() override {}
    app::WaitIndicator& waitIndicator() override { return wait; }
    void viewDocument(const QString&) override {}
    QString browseWeb(const QString&) override { return webAnswer; }
    void showHint(const QString&) override {}

    // Holds the page passed to the last showWorkPage, or null when none was shown or the menu was
    // shown after it.
    QWidget* shownPage = nullptr;
    bool menuShown = false;
    QString webAnswer;  // what the web browser dialog hands back
    NoWait wait;
};

// A page on the fixture database, with the fixture's files in a documents folder (all but
// the old order link's file, which is missing on purpose).
class PageTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override
    {
        testsupport::DatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        // A fixed noon on kToday keeps date filters such as thirty days back reproducible.
        platform::Clock::setFixed(QDateTime(kToday, QTime(12, 0)));
        // The trailing separator lets file names be appended directly, as the loop below does.
        docDir = QDir::toNativeSeparators(tempDir.filePath(QStringLiteral("docs"))) + QDir::separator();
        QDir().mkpath(docDir);
        for (const char* name : {"Angebot.pdf", "Notiz.txt", "Rechnung500.pdf", "Messeplan.txt", "Bestellung30.txt",
                                 "Eingang7.txt", "Brief.txt", "Rechnung600.txt", "Reparatur.txt", "Lieferschein.txt"}) {
            QFile f(docDir + QLatin1String(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("Inhalt\n");
        }
        execAll(VoucherFixtureStatements(docDir));
        state.strKurzname = QStringLiteral("KAI");
        state.strDocDir = docDir;
        state.sPublicFolder = QDir::toNativeSeparators(tempDir.filePath(QStringLiteral("public"))) + QDir::separator();
        QDir().mkpath(state.sPublicFolder);
        // The program's connection, on the same database as the fixture's.
        const QSqlDatabase d = connection.database();
        // Opens state.connection with every parameter read from the fixture's connection, so state
        // and fixture work on the same database.
        ASSERT_TRUE(state.connection.open({d.driverName(), d.databaseName(), d.hostName(), d.port(), d.userName(),
                                           d.password(), d.connectOptions()}))
            << state.connection.lastError().toStdString();
        page = std::make_unique<TBelegDoksPage>(state, host);
        page->resize(1200, 800);
    }
    void TearDown() override
    {
        // The page is released first, before the query and connection it was built around are
        // closed.
        page.reset();
        state.dmQry1.close();
        state.connection.close();
        testsupport::DatabaseTest::TearDown();
    }

    // Returns the IDs of every listed row, sorted, so comparisons do not depend on the list's sort
    // order.
    QList<int> listedIds() const
    {
        const db::Query& q = page->qryDokumentBelege();
        QList<int> ids;
        const int col = q.fieldIndex(QStringLiteral("ID"));
        for (int r = 0; r < q.recordCount(); ++r) ids << q.valueAt(r, col).toInt();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Makes the row with that ID current. If no row has it, the current row stays as it was.
    void moveToId(int id)
    {
        db::Query& q = page->qryDokumentBelege();
        const int col = q.fieldIndex(QStringLiteral("ID"));
        for (int r = 0; r < q.recordCount(); ++r)
            if (q.valueAt(r, col).toInt() == id) q.moveTo(r);
    }

    // Makes the database refuse every DELETE or UPDATE ("DELETE", "UPDATE") of the link table.
    void refuseOnLinks(const char* statement)
    {
        // The trigger name repeats the statement, e.g. refuse_DELETE, so each statement can be
        // refused once per test. MariaDB signals SQLSTATE 45000 and SQLite aborts, both with the
        // same message text.
        const QString op = QLatin1String(statement);
        exec(isMariaDb() ? QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON ~DOKUMENT FOR EACH ROW "
                                          "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'gesperrt'")
                               .arg(op)
                         : QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON ~DOKUMENT BEGIN "
                                          "SELECT RAISE(ABORT, 'gesperrt'); END")
                               .arg(op));
    }

    QString docDir;
    app::AppState state;
    FakePageHost host;
    std::unique_ptr<TBelegDoksPage> page;
};

}  // namespace vouchers::fixture

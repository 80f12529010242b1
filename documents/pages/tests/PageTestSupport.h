#pragma once
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QFile>
#include <QSqlDatabase>
#include <memory>

#include "app/AppState.h"
#include "app/DataGrid.h"
#include "app/WorkPage.h"
#include "testsupport/DatabaseTest.h"

namespace pagetest {

// The wait panel as a test sees it.
class FakeWait : public app::WaitIndicator {
public:
    void start(const QString& text, int maximum) override { events << QStringLiteral("start:%1:%2").arg(text).arg(maximum); }
    void setPosition(int position) override { positions << position; }
    void finish() override { events << QStringLiteral("finish"); }
    QStringList events;
    QList<int> positions;
};

// The main window as a page sees it; every request is recorded.
class FakeHost : public app::PageHost {
public:
    void showMenuPage() override { calls << QStringLiteral("menu"); }
    void showWorkPage(QWidget*) override { calls << QStringLiteral("page"); }
    void openOnlineHelp() override { calls << QStringLiteral("help"); }
    void openFileManager() override { calls << QStringLiteral("filemanager"); }
    app::WaitIndicator& waitIndicator() override { return wait; }
    void viewDocument(const QString& file) override { calls << QStringLiteral("view:") + file; }
    QString browseWeb(const QString&) override { return {}; }
    void showHint(const QString&) override {}
    QStringList calls;
    FakeWait wait;
};

// A fresh database (SQLite, and MariaDB when configured) that the page's shared state is
// connected to, and a folder for the linked files.
class PageDatabaseTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        state = std::make_unique<app::AppState>();
        const QSqlDatabase d = connection.database();
        ASSERT_TRUE(state->connection.open(
            {d.driverName(), d.databaseName(), d.hostName(), d.port(), d.userName(), d.password(), {}}))
            << state->connection.lastError().toStdString();
        state->strKurzname = QStringLiteral("TESTER");
        files = QDir(tempDir.path()).filePath(QStringLiteral("dateien")) + QLatin1Char('/');
        QDir().mkpath(files);
    }
    void TearDown() override
    {
        state.reset();
        DatabaseTest::TearDown();
    }

    // A file in the test folder; its full path.
    QString makeFile(const QString& name, const QByteArray& content = "x")
    {
        QFile f(files + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return files + name;
    }

    std::unique_ptr<app::AppState> state;
    FakeHost host;
    QString files;  // ends with "/"
};

// Every visible column of the grid is at least as wide as its title and a sort mark.
inline void ExpectTitlesReadable(app::DataGrid* grid)
{
    QHeaderView* header = grid->horizontalHeader();
    const QFontMetrics metrics(header->font());
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i)) continue;
        for (const QString& line : grid->model()->headerData(i, Qt::Horizontal).toString().split(QLatin1Char('\n')))
            EXPECT_GE(header->sectionSize(i), metrics.horizontalAdvance(line) + 16)
                << grid->objectName().toStdString() << ": " << line.toStdString();
    }
}

}  // namespace pagetest

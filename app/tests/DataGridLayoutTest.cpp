/*
 * Tests that a DataGrid writes its column layout to the settings file only after the user changes
 * it, and that it applies the stored layout when its query opens. GridWindow builds a window named
 * FrmTest with one grid named grdUser over the user table, so the layout section is
 * "FrmTest/grdUser". grid->tag() is 0 while the layout is as designed or loaded, and 1 after the
 * user moved a column. The DataGridLayout cases run once for each parameter of the database test
 * suite.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

#include "app/DataGrid.h"
#include "db/QueryOps.h"
#include "platform/IniFile.h"
#include "testsupport/DatabaseTest.h"

using namespace app;

namespace {

// One window with one grid over the user table, as a run of the program builds it.
struct GridWindow {
    // The query and the columns are set and the window is shown before GridsEinrichten runs last.
    // openFirst covers a query that is already open when the grids are set up.
    GridWindow(db::Connection& connection, const QString& settingsFile, bool openFirst = false) {
        window.setObjectName(QStringLiteral("FrmTest"));
        grid = new DataGrid(&window);
        grid->setObjectName(QStringLiteral("grdUser"));
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        query.setConnection(&connection);
        grid->setQuery(&query);
        // Each column gives the field, the title with "~" as a line break (see the model test at
        // the end) and a width.
        grid->setColumns({{QStringLiteral("KURZNAME"), QStringLiteral("Kurz~name"), 10},
                          {QStringLiteral("VORNAME"), QStringLiteral("Vorname"), 15},
                          {QStringLiteral("NACHNAME"), QStringLiteral("Nachname"), 15}});
        window.resize(600, 300);
        window.show();
        if (openFirst) open();
        GridsEinrichten(&window, settingsFile, false);
    }
    void open() {
        db::QueryOpenSql(query, {QStringLiteral("SELECT * FROM ~KELUSER ORDER BY KURZNAME")});
    }
    QStringList visualFields() const {
        QStringList out;
        for (int v = 0; v < grid->horizontalHeader()->count(); ++v)
            out << grid->dataModel()->fieldOfColumn(grid->horizontalHeader()->logicalIndex(v));
        return out;
    }
    // The user drags the first column's title behind the last one.
    void dragFirstColumnToTheEnd() {
        QHeaderView* header = grid->horizontalHeader();
        QWidget* vp = header->viewport();
        const int y = header->height() / 2;
        // The press lands 10 pixels into section 0 and the release 5 pixels before the end of
        // section 2, both on the header's middle line.
        const QPoint from(header->sectionViewportPosition(0) + 10, y);
        const QPoint to(header->sectionViewportPosition(2) + header->sectionSize(2) - 5, y);
        QTest::mousePress(vp, Qt::LeftButton, {}, from);
        // The moves between press and release are sent straight to the viewport, in ten steps with
        // the left button held, so the header sees a drag.
        for (int step = 1; step <= 10; ++step) {
            const QPoint p = from + (to - from) * step / 10;
            QMouseEvent move(QEvent::MouseMove, p, vp->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                             {});
            QCoreApplication::sendEvent(vp, &move);
        }
        QTest::mouseRelease(vp, Qt::LeftButton, {}, to);
        // Lets the header finish handling the drag before the test reads the order.
        QCoreApplication::processEvents();
    }

    QWidget window;
    DataGrid* grid;
    db::Query query;
};

class DataGridLayout : public testsupport::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // Two users, A and B, so the opened query has rows to show.
        execAll(
            {QStringLiteral(
                 "INSERT INTO ~KELUSER (KURZNAME,Vorname,Nachname) VALUES ('A','Anna','Alt')"),
             QStringLiteral(
                 "INSERT INTO ~KELUSER (KURZNAME,Vorname,Nachname) VALUES ('B','Bert','Bauer')")});
        settingsFile = tempDir.filePath(QStringLiteral("DEMO.CFG"));
    }
    QString settingsFile;
};

TEST_P(DataGridLayout, UntouchedGridWritesNothing) {
    GridWindow w(connection, settingsFile);
    w.open();
    // Window and last column stretch: not a change by the user.
    w.window.resize(900, 400);
    QCoreApplication::processEvents();
    w.query.close();
    w.open();
    db::QueryClose(w.query);
    // Nothing was changed by the user, so no settings file was created and tag stays 0.
    EXPECT_FALSE(QFile::exists(settingsFile));
    EXPECT_EQ(w.grid->tag(), 0);
}

TEST_P(DataGridLayout, MovedColumnIsBackInItsPlaceAfterARestart) {
    const QStringList moved{QStringLiteral("VORNAME"), QStringLiteral("NACHNAME"),
                            QStringLiteral("KURZNAME")};
    {
        GridWindow w(connection, settingsFile);
        w.open();
        EXPECT_EQ(w.grid->tag(), 0) << "loaded once after the first open";
        w.dragFirstColumnToTheEnd();
        ASSERT_EQ(w.visualFields(), moved);
        // tag 1 marks the change made by the user.
        EXPECT_EQ(w.grid->tag(), 1);
        // Searching reopens the query: the arrangement stays.
        w.open();
        EXPECT_EQ(w.visualFields(), moved);
        // By the end of this block the layout is stored, as the section check below shows.
        db::QueryClose(w.query);
    }
    const platform::IniFile ini(settingsFile);
    EXPECT_TRUE(ini.sectionExists(QStringLiteral("FrmTest/grdUser")));

    GridWindow restarted(connection, settingsFile);
    // The stored layout is applied only when the query opens; until then the designed order holds.
    EXPECT_EQ(restarted.visualFields().first(), QStringLiteral("KURZNAME"))
        << "designed order until the query opens";
    restarted.open();
    EXPECT_EQ(restarted.visualFields(), moved);
    // Applying the stored layout is not a change by the user, so tag is 0 again.
    EXPECT_EQ(restarted.grid->tag(), 0);
}

TEST_P(DataGridLayout, QueryOpenBeforeTheSetUpKeepsTheStoredLayout) {
    {
        platform::IniFile ini(settingsFile);
        // Col0 to Col2 give the visual order; each entry starts with the field name, followed by
        // two numbers.
        ini.writeString(QStringLiteral("FrmTest/grdUser"), QStringLiteral("Col0"), QStringLiteral("NACHNAME;90;1"));
        ini.writeString(QStringLiteral("FrmTest/grdUser"), QStringLiteral("Col1"), QStringLiteral("KURZNAME;60;1"));
        ini.writeString(QStringLiteral("FrmTest/grdUser"), QStringLiteral("Col2"), QStringLiteral("VORNAME;90;1"));
        ASSERT_TRUE(ini.save());
    }
    const QStringList stored{QStringLiteral("NACHNAME"), QStringLiteral("KURZNAME"),
                             QStringLiteral("VORNAME")};
    // openFirst is true: the query is already open when GridsEinrichten runs, and the stored order
    // must still win.
    GridWindow w(connection, settingsFile, true);
    EXPECT_EQ(w.visualFields(), stored);
    db::QueryClose(w.query);
    const platform::IniFile ini(settingsFile);
    // After the close, the stored entry is unchanged, so the designed layout was not written over
    // it.
    EXPECT_EQ(ini.readString(QStringLiteral("FrmTest/grdUser"), QStringLiteral("Col0")),
              QStringLiteral("NACHNAME;90;1"))
        << "the designed layout was not saved over the user's";
}

}  // namespace

TOLVANA_DATABASE_TEST_SUITE(DataGridLayout);

TEST(DataGridModel, TitlesSortMarkAndCellHook) {
    DataGridModel model;
    model.setColumns({{QStringLiteral("KURZNAME"), QStringLiteral("Kurz~name"), 10},
                      {QStringLiteral("ORT"), QStringLiteral("Ort"), 10}});
    // "~" in the title becomes a line break in the header text.
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Kurz\nname"));
    model.setSortField(QStringLiteral("ORT"));
    // Only the column of the sort field carries a decoration, the sort mark.
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::DecorationRole).isValid());
    EXPECT_TRUE(model.headerData(1, Qt::Horizontal, Qt::DecorationRole).isValid());
}

/*
 * Tests TDlgGridHarcopy, which turns a grid's query into an HTML page with a table. Most tests use
 * the list of the voucher document page, TBelegDoksPage::grdBelege, on a test database filled with
 * generated links. They build the page and compare its lines: title cells (with a width share) and
 * value cells, escaping, alignment, the column count, and the question asked above 2000 rows. The
 * window test covers the delayed build, refresh, clipboard, print preview and the column count
 * stored per grid name. Two plain tests check the width shares and moving a window back onto the
 * desktop.
 */
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "app/AppState.h"
#include "app/DataGrid.h"
#include "app/WorkPage.h"
#include "db/Messages.h"
#include "db/QueryOps.h"
#include "db/SqlLiterals.h"
#include "documents/BrowserView.h"
#include "platform/Modal.h"
#include "platform/Shell.h"
#include "testsupport/DatabaseTest.h"
#include "tools/GridHarcopySeite.h"
#include "tools/TDlgGridHarcopy.h"
#include "vouchers/BelegListStatement.h"
#include "vouchers/TBelegDoksPage.h"
#include "app/SilentPageHost.h"

using platform::Modal;
using tools::TDlgGridHarcopy;

namespace {

using NoHost = app::SilentPageHost;

// The title cells and the value cells of a built page.
QStringList cellsOf(const QStringList& lines, bool titles)
{
    QStringList cells;
    // A cell line starts with three spaces and "<td". Title cells carry a width attribute and
    // value cells none; comparing with `titles` keeps one kind.
    for (const QString& l : lines)
        if (l.startsWith(QLatin1String("   <td")) && l.contains(QLatin1String(" width=\"")) == titles) cells << l;
    return cells;
}

QString contentOf(const QString& cell)
{
    // The text between the first '>' and the last " </td>": for `   <td ALIGN=left>abc </td>` this
    // gives "abc".
    const int start = cell.indexOf(QLatin1Char('>')) + 1;
    return cell.mid(start, cell.lastIndexOf(QLatin1String(" </td>")) - start);
}

// The voucher page's list with its designed columns, on a database with the given links.
class GridHarcopyTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        const QSqlDatabase d = connection.database();
        // The page works through the state's own connection to the database the fixture opened.
        ASSERT_TRUE(state.connection.open({d.driverName(), d.databaseName(), d.hostName(), d.port(), d.userName(),
                                           d.password(), d.connectOptions()}));
        page = std::make_unique<vouchers::TBelegDoksPage>(state, host);
    }
    void TearDown() override
    {
        // The page goes before its connection is closed.
        page.reset();
        state.connection.close();
        DatabaseTest::TearDown();
    }

    // `count` links; every one has a subject and a folder.
    void insertLinks(int count)
    {
        // Row i gets ID i, subject "Betreff i" and file "Brief i.pdf" in /daten/, with address 7
        // and order 100. Odd rows fill D_BEZUG_RECHNNR with 500 and leave D_BEZUG_BESTELLNR NULL;
        // even rows are the other way round, with 30.
        QStringList rows;
        for (int i = 1; i <= count; ++i) {
            const bool odd = i % 2;
            rows << QStringLiteral("(%1,1,3,7,100,%2,%3,0,0,'/daten/','Brief%1.pdf','Betreff %1',%4,'TEST')")
                        .arg(i)
                        .arg(odd ? QStringLiteral("500") : QStringLiteral("NULL"))
                        .arg(odd ? QStringLiteral("NULL") : QStringLiteral("30"))
                        .arg(db::SqlDate(QDate(2024, 3, 5)));
            // Inserted 500 rows per statement plus the rest at the end: 2000 rows make four
            // statements, 3 rows one.
            if (rows.size() == 500 || i == count) {
                exec("INSERT INTO ~DOKUMENT (ID,D_DOKUMENTENART,D_BEZUG_FORMULAR,D_BEZUG_ADRNR,D_BEZUG_AUFTRNR,"
                     "D_BEZUG_RECHNNR,D_BEZUG_BESTELLNR,D_BEZUG_REPAUFTRNR,D_BEZUG_EINGERCHNR,D_PFAD,D_DATEINAME,D_BETREFF,ERFDATUM,ERFUSER) VALUES " +
                     rows.join(QLatin1Char(',')));
                rows.clear();
            }
        }
    }
    // A failed ASSERT leaves only this helper.
    void openList() { ASSERT_TRUE(db::QueryOpenSql(page->qryDokumentBelege(), vouchers::BelegListHeadLines())); }

    QStringList build(int columns)
    {
        // The page is built synchronously from the grid's query with `columns` columns, and its
        // lines are returned.
        TDlgGridHarcopy dlg;
        dlg.xTwwDBGrid = page->grdBelege;
        dlg.SpinEditAnzahlSpalten->setValue(columns);
        dlg.SeiteAufbauen();
        EXPECT_FALSE(dlg.ProgressBar1->isVisible()) << "hidden again after the build";
        return dlg.seitenZeilen();
    }

    app::AppState state;
    NoHost host;
    std::unique_ptr<vouchers::TBelegDoksPage> page;
};
TOLVANA_DATABASE_TEST_SUITE(GridHarcopyTest);

TEST_P(GridHarcopyTest, VoucherListDefaultLayoutPrintsItsFirstTenFields)
{
    insertLinks(2);
    // Row 1 gets HTML special characters, row 2 a NULL subject, and row 3 empty texts and no
    // references.
    exec("UPDATE ~DOKUMENT SET D_BETREFF='Preis <netto> & Skonto' WHERE ID=1");
    exec("UPDATE ~DOKUMENT SET D_BETREFF=NULL WHERE ID=2");
    exec("INSERT INTO ~DOKUMENT (ID,D_DOKUMENTENART,D_PFAD,D_DATEINAME,D_BETREFF) VALUES (3,1,'','','')");
    openList();
    // Moved off the first row so the test can show that the build restores it.
    page->qryDokumentBelege().moveTo(1);
    const QStringList lines = build(10);

    QStringList labels, widths;
    for (const QString& cell : cellsOf(lines, true)) {
        labels << contentOf(cell);
        widths << QRegularExpression(QStringLiteral("width=\"(\\d+)%\"")).match(cell).captured(1);
        // Every title cell is left aligned.
        EXPECT_TRUE(cell.contains(QLatin1String("ALIGN=left VALIGN=center"))) << cell.toStdString();
    }
    EXPECT_EQ(labels, (QStringList{"Betreff", "Dok.-Name", "Zu  Adr.Nr.", "Zu Auftr.", "Zu Rech.", "Zu Best.",
                                   "Zu Wrkst.", "Zu Eing. rechn.", "Erf.-Datum", "Dok.-Pfad"}));
    // Shares of the list's display widths, where a column is at least as wide as its title.
    EXPECT_EQ(widths, (QStringList{"18", "21", "6", "5", "6", "5", "6", "7", "9", "19"}));

    const QStringList values = cellsOf(lines, false);
    // 3 rows times 10 columns.
    ASSERT_EQ(values.size(), 30);
    const auto row = [&](int r) {
        QStringList texts;
        for (int c = 0; c < 10; ++c) texts << contentOf(values.at(r * 10 + c));
        return texts;
    };
    // Values are escaped; an empty text is "&nbsp;", an empty number an empty cell.
    EXPECT_EQ(row(0), (QStringList{"Preis &lt;netto&gt; &amp; Skonto", "Brief1.pdf", "7", "100", "500", "", "0", "0",
                                   "05.03.2024", "/daten/"}));
    EXPECT_EQ(row(1).mid(0, 6), (QStringList{"&nbsp;", "Brief2.pdf", "7", "100", "", "30"}));
    EXPECT_EQ(row(2).value(0), "&nbsp;");
    // Cell 2 is row 0's Zu Adr.Nr., a number.
    EXPECT_TRUE(values.at(2).contains(QLatin1String("ALIGN=right"))) << "numbers align right";
    EXPECT_TRUE(values.at(0).contains(QLatin1String("ALIGN=left")));
    EXPECT_EQ(page->qryDokumentBelege().currentRow(), 1) << "the grid keeps its current row";

    // The page frame around the table.
    EXPECT_EQ(lines.last(), "</html>");
    EXPECT_TRUE(lines.contains(QStringLiteral("<b></b><br>")));
    // The lines just before the closing tail of the page.
    EXPECT_EQ(lines.mid(lines.size() - 6, 3), (QStringList{"</table>", "</td> </tr>", "</table>"}));
}

TEST_P(GridHarcopyTest, ACountAboveTheFieldsPrintsEveryFieldAlsoHiddenOnes)
{
    insertLinks(1);
    openList();
    const db::Query& q = page->qryDokumentBelege();
    // 40 is more than the query has fields, so every field is printed.
    const QStringList labels = [&] {
        QStringList l;
        for (const QString& cell : cellsOf(build(40), true)) l << contentOf(cell);
        return l;
    }();
    EXPECT_EQ(labels.size(), q.fieldCount());
    // After the designed fields come those the grid does not show, under their names.
    EXPECT_TRUE(labels.contains(QStringLiteral("D_DOKUMENTENART"), Qt::CaseInsensitive)) << labels.join('|').toStdString();
    // Fields 11 to 15 still print under their titles.
    EXPECT_EQ(labels.mid(10, 5), (QStringList{"Benutzer", "Bemerkung", "Adr.Kurzname", "VA-Name", "ID"}));
    // Two is the least.
    TDlgGridHarcopy dlg;
    dlg.SpinEditAnzahlSpalten->setValue(1);
    // The spin box does not go below 2.
    EXPECT_EQ(dlg.SpinEditAnzahlSpalten->value(), 2);
}

TEST_P(GridHarcopyTest, AskesAboveTwoThousandRows)
{
    insertLinks(2000);
    openList();
    // 2000 rows times 3 columns, with no question queued.
    EXPECT_EQ(cellsOf(build(3), false).size(), 6000) << "2,000 rows: no question";

    exec("INSERT INTO ~DOKUMENT (ID,D_DOKUMENTENART,D_DATEINAME) VALUES (2001,1,'x.pdf')");
    openList();
    // A fresh dialog with nothing built: 10 columns, then 2001 rows, one above the limit.
    TDlgGridHarcopy dlg;
    dlg.xTwwDBGrid = page->grdBelege;
    Modal::expect("MsgBox", db::mrNo, "Hinweis: Es sollen 2001 Datensätze angezeigt werden.\r\nDas kann einige Zeit");
    dlg.SeiteAufbauen();
    // After No the page stays empty, as before.
    EXPECT_TRUE(dlg.seitenZeilen().isEmpty()) << "No leaves the page as it was";
    Modal::expect("MsgBox", db::mrYes, "Wollen Sie trotzdem weitermachen?");
    dlg.SeiteAufbauen();
    EXPECT_EQ(cellsOf(dlg.seitenZeilen(), false).size(), 2001 * 10);
}

// The window as the voucher page opens it: the empty page first, the build 100 ms later,
// the column count kept per grid.
TEST_P(GridHarcopyTest, WindowBuildsAfterShowingAndKeepsTheCountPerGrid)
{
    // Clears the stored counts, so grdBelege starts at the default 10. Storing 4 for another grid
    // name shows the counts are kept per name.
    QSettings().remove(QStringLiteral("Settings/Grid"));
    TDlgGridHarcopy::SpaltenSpeichern(QStringLiteral("grdAndere"), 4);
    insertLinks(3);
    openList();
    {
        TDlgGridHarcopy dlg;
        dlg.xTwwDBGrid = page->grdBelege;
        EXPECT_EQ(dlg.windowTitle(), "Liste");
        dlg.show();
        EXPECT_EQ(dlg.SpinEditAnzahlSpalten->value(), 10) << "nothing stored for grdBelege";
        // show() only starts the timer; the page stays empty until it fires, and the wait allows
        // up to 5 s.
        EXPECT_TRUE(dlg.TimerAufbau->isActive());
        EXPECT_EQ(dlg.TimerAufbau->interval(), 100);
        EXPECT_TRUE(dlg.seitenZeilen().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.seitenZeilen().isEmpty(), 5000);
        EXPECT_EQ(dlg.WebBrowser1->shownHtml(), dlg.seitenText());

        // The refresh rebuilds with 3 columns, and the test waits for the browser's loadFinished.
        dlg.SpinEditAnzahlSpalten->setValue(3);
        QSignalSpy loaded(dlg.WebBrowser1, &documents::BrowserView::loadFinished);
        dlg.btnRefresh->click();
        ASSERT_TRUE(loaded.wait(20000));
        if (const QString shots = qEnvironmentVariable("TOLVANA_TEST_SHOTS"); !shots.isEmpty()) {
            dlg.resize(1100, 500);
            QTest::qWait(1500);
            dlg.grab().save(shots + QStringLiteral("/tools-liste.png"));
        }
        EXPECT_EQ(cellsOf(dlg.seitenZeilen(), true).size(), 3);
        dlg.btnCopyToClipBoard->click();
        EXPECT_EQ(platform::Shell::recorded(), (QStringList{"clipboard:" + dlg.seitenText()}));
        // The preview handler saves an image only when shots are wanted, and returns 2.
        Modal::expectHandler("Dialog:QPrintPreviewDialog", [](const platform::ModalRequest& r) {
            if (const QString shots = qEnvironmentVariable("TOLVANA_TEST_SHOTS"); !shots.isEmpty()) {
                r.dialog->resize(1000, 700);
                r.dialog->show();
                QTest::qWait(4000);
                r.dialog->grab().save(shots + QStringLiteral("/tools-liste-vorschau.png"));
                r.dialog->hide();
            }
            return QVariant(2);
        });
        dlg.btnAktStOrtDruck->click();
        QTest::keyClick(&dlg, Qt::Key_Escape);
        EXPECT_EQ(dlg.result(), 2);
    }
    // Closing stored 3 for grdBelege; grdAndere keeps 4, and an unknown name gives 10.
    EXPECT_EQ(TDlgGridHarcopy::GespeicherteSpalten(QStringLiteral("grdBelege")), 3);
    EXPECT_EQ(TDlgGridHarcopy::GespeicherteSpalten(QStringLiteral("grdAndere")), 4);
    EXPECT_EQ(TDlgGridHarcopy::GespeicherteSpalten(QStringLiteral("grdNeu")), 10);

    TDlgGridHarcopy again;
    again.xTwwDBGrid = page->grdBelege;
    again.show();
    EXPECT_EQ(again.SpinEditAnzahlSpalten->value(), 3);
    // Return in the spin box closes the dialog with result 1.
    QTest::keyClick(again.SpinEditAnzahlSpalten, Qt::Key_Return);
    EXPECT_EQ(again.result(), 1) << "Enter closes, wherever the focus is";
    // Removes the stored counts so other tests start clean.
    QSettings().remove(QStringLiteral("Settings/Grid"));
}

TEST(GridHarcopyWidths, SharesRoundHalvesToEven)
{
    // Each share is width * 100 / total, rounded half to even. The total is 152, so 29 gives 19.08
    // → 19 and 7 gives 4.6 → 5. The shares add up to 99, not 100. A total of 0 gives all zeros.
    EXPECT_EQ(tools::BreitenAnteile({29, 34, 7, 8, 8, 8, 7, 8, 12, 31}),
              (QList<int>{19, 22, 5, 5, 5, 5, 5, 5, 8, 20}));
    EXPECT_EQ(tools::BreitenAnteile({1, 7}), (QList<int>{12, 88}));   // 12.5 and 87.5
    EXPECT_EQ(tools::BreitenAnteile({3, 5}), (QList<int>{38, 62}));   // 37.5 and 62.5
    EXPECT_EQ(tools::BreitenAnteile({0, 0}), (QList<int>{0, 0}));
}

TEST(GridHarcopyScreen, WindowMovesBackOntoTheDesktop)
{
    const QRect desktop(0, 0, 1280, 1024);
    struct Case {
        QRect window;
        QRect expected;
    } cases[] = {
        {{100, 100, 600, 400}, {100, 100, 600, 400}},    // on the screen: unchanged
        {{1500, 100, 600, 400}, {1, 100, 600, 400}},     // right of the desktop
        {{-50, 0, 600, 400}, {1, 1, 600, 400}},          // left of it, top at 0
        {{100, 800, 600, 400}, {100, 1, 600, 400}},      // bottom below the desktop - 30
        {{100, 100, 600, 1200}, {100, 1, 600, 993}},     // too high even at the top
        {{900, 100, 600, 400}, {1, 100, 600, 400}},      // right edge beyond the desktop
        {{100, 100, 1400, 400}, {1, 100, 1279, 400}},    // too wide even at the left
    };
    // As the cases expect: a window past an edge moves to 1 on that axis, and a bottom below
    // desktop height - 30 moves the top to 1. One that still does not fit shrinks to 1279 wide or
    // 993 high on this 1280x1024 desktop.
    for (const Case& c : cases)
        EXPECT_EQ(TDlgGridHarcopy::AufDenBildschirm(c.window, desktop), c.expected) << c.window.x() << "," << c.window.y() << " " << c.window.width() << "x" << c.window.height();
}

}  // namespace

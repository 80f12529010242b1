/*
 * Drives the record search dialog with keys, mouse clicks and emitted signals against fixture data
 * in a parameterized database test. Each test opens the dialog on one page through open() or the
 * modal seam, then checks the page queries' SQL, row counts and current rows, the result fields
 * handed back, and what the settings file holds afterwards. The fixture gives each test its own
 * settings file and sets the typing pause to 0, so every key searches at once unless a test sets
 * another pause.
 */
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QComboBox>

#include "SearchFixture.h"
#include "db/Messages.h"
#include "db/Query.h"
#include "db/QueryOps.h"
#include "db/SqlLiterals.h"
#include "platform/IniFile.h"
#include "platform/Modal.h"
#include "platform/Shell.h"
#include "platform/WinColor.h"
#include "search/AddressSearchSql.h"
#include "search/AdrSuchSeite.h"
#include "search/OrderInvoiceSearchSql.h"
#include "search/AuftrSuchSeite.h"
#include "search/BestSuchSeite.h"
#include "search/EingRechSuchSeite.h"
#include "search/InvoiceCellColours.h"
#include "search/RadioGroup.h"
#include "search/RechSuchSeite.h"
#include "search/TDlgSuchenUniversal.h"
#include "search/TypingPause.h"
#include "search/WerkSuchSeite.h"
#include "testsupport/DatabaseTest.h"

using namespace search;

namespace {

class DlgSuchen : public testsupport::DatabaseTest {
protected:
    void SetUp() override
    {
        testsupport::DatabaseTest::SetUp();
        // Returns before loading fixture rows when the base set-up has already failed fatally.
        if (HasFatalFailure()) return;
        // The fixture statements take the database kind, as isMariaDb tells it.
        execAll(searchtest::SearchFixtureStatements(isMariaDb()));
        // Each test writes and reads its own settings file in tempDir.
        userFile = tempDir.filePath(QStringLiteral("DEMO.CFG"));
        // What a search finds is looked at key by key; the pause has tests of its own.
        TypingPause::setPauseMs(0);
    }
    void TearDown() override
    {
        // The pause is one process-wide value, so it is put back to the default for whatever runs
        // next.
        TypingPause::setPauseMs(TypingPause::kDefaultPauseMs);
        testsupport::DatabaseTest::TearDown();
    }

    void writeSetting(const QString& key, const QString& value)
    {
        // Saves at once, so a dialog opened afterwards reads the value.
        platform::IniFile ini(userFile);
        ini.writeString(QStringLiteral("DlgSuchenUniversal"), key, value);
        ini.save();
    }
    QString setting(const QString& key) const
    {
        return platform::IniFile(userFile).readString(QStringLiteral("DlgSuchenUniversal"), key, QStringLiteral("<none>"));
    }

    // A dialog opened on one page as the voucher page opens it (shown, not run modally).
    std::unique_ptr<TDlgSuchenUniversal> open(int suchenNach)
    {
        // show() instead of the modal run keeps the test in control; the dialog stays open until a
        // key or button sets its result.
        auto dlg = std::make_unique<TDlgSuchenUniversal>();
        EXPECT_TRUE(dlg->SetAdoConnection(&connection));
        dlg->iSuchenNach = suchenNach;
        dlg->strUserFile = userFile;
        dlg->show();
        return dlg;
    }

    static QStringList columnOf(const db::Query& q, const QString& field)
    {
        QStringList values;
        const int col = q.fieldIndex(field);
        // Reads the field from every record, whatever the current row.
        for (int r = 0; r < q.recordCount(); ++r) values << q.valueAt(r, col).toString();
        return values;
    }

    QString userFile;
};

}  // namespace

// The whole round trip through the modal seam: a stored two-letter text shows nothing,
// the third letter finds the contact, Enter hands it back, the text is kept.
TEST_P(DlgSuchen, AddressPageTypedSearchAndConfirmThroughTheModalSeam)
{
    // Two letters of stored text are below the address page's minimum, so the list opens empty
    // with "and 0=1"; FilterAuftr is stored only to prove the dialog never writes it back.
    writeSetting(QStringLiteral("SearchAdr"), QString::fromUtf8("Mü"));
    writeSetting(QStringLiteral("FilterAuftr"), QStringLiteral("2"));
    TDlgSuchenUniversal dlg;
    dlg.SetAdoConnection(&connection);
    dlg.iSuchenNach = SucheAdr;
    dlg.strUserFile = userFile;
    // execDialog hands the dialog to this handler instead of running it modally; the handler shows
    // it, types, presses Enter and maps an accepted result to 1, as the caller expects.
    platform::Modal::expectHandler(QStringLiteral("Dialog:TDlgSuchenUniversal"), [](const platform::ModalRequest& r) {
        auto* d = static_cast<TDlgSuchenUniversal*>(r.dialog);
        d->show();
        EXPECT_EQ(d->pageControl->currentWidget(), d->tsSucheNachAdr);
        EXPECT_TRUE(d->tsSucheNachAdr->qryAdr->isOpen());
        EXPECT_EQ(d->tsSucheNachAdr->qryAdr->recordCount(), 0);
        EXPECT_TRUE(d->tsSucheNachAdr->qryAdr->sql.contains(QStringLiteral("and 0=1")));
        // With the pause at 0 the third letter searches within the key: "Mül" finds one contact.
        QTest::keyClicks(d->tsSucheNachAdr->editSearchAdr, QStringLiteral("l"));
        EXPECT_EQ(d->tsSucheNachAdr->qryAdr->recordCount(), 1);
        QTest::keyClick(d->tsSucheNachAdr->editSearchAdr, Qt::Key_Return);
        return QVariant(d->result() == QDialog::Accepted ? 1 : 2);
    });
    EXPECT_EQ(platform::Modal::execDialog(&dlg, QStringLiteral("Dialog:TDlgSuchenUniversal")), 1);
    EXPECT_EQ(dlg.iAdrNr, 1);
    EXPECT_EQ(dlg.sAdrKurzname, QString::fromUtf8("MÜLLER GMBH"));
    EXPECT_EQ(dlg.iAuftrNr, 0);
    // The typed text is stored, and OrderByAdr is written with its default though no title was
    // clicked.
    EXPECT_EQ(setting(QStringLiteral("SearchAdr")), QString::fromUtf8("Mül"));
    EXPECT_EQ(setting(QStringLiteral("OrderByAdr")), QStringLiteral("Kurzname"));
    EXPECT_EQ(setting(QStringLiteral("FilterAuftr")), QStringLiteral("2")) << "only read, never written";
    // Keys of the order page are not created by an address search.
    EXPECT_EQ(setting(QStringLiteral("SearchBeg")), QStringLiteral("<none>"));
    EXPECT_EQ(setting(QStringLiteral("chkSucheAbDatumVonAuftr")), QStringLiteral("<none>"));
}

TEST_P(DlgSuchen, KeysMoveTheListAndOnlyCharacterKeysSearch)
{
    // Two stored stars give no list; the third star typed makes "***", which with every contact
    // status finds all three contacts in one search.
    writeSetting(QStringLiteral("SearchAdr"), QStringLiteral("**"));
    auto dlg = open(SucheAdr);
    AdrSuchSeite* page = dlg->tsSucheNachAdr;
    page->rgrpAdrKontaktStatus->setItemIndex(kKontaktStatusAlle);
    QSignalSpy searches(page->qryAdr, &db::Query::afterOpen);
    QTest::keyClick(page->editSearchAdr, Qt::Key_Asterisk);
    ASSERT_EQ(searches.count(), 1);
    ASSERT_EQ(page->qryAdr->recordCount(), 3);

    // Movement keys in the search field move the list: from row 0 Down gives 1, PageDown stops at
    // row 2, the last of three, Up gives 1.
    QTest::keyClick(page->editSearchAdr, Qt::Key_Down);
    EXPECT_EQ(page->qryAdr->currentRow(), 1);
    QTest::keyClick(page->editSearchAdr, Qt::Key_PageDown);
    EXPECT_EQ(page->qryAdr->currentRow(), 2) << "stops at the last row";
    QTest::keyClick(page->editSearchAdr, Qt::Key_Up);
    EXPECT_EQ(page->qryAdr->currentRow(), 1);
    QTest::keyClick(page->editSearchAdr, Qt::Key_F5);
    // Only the release of Enter is sent, so nothing is confirmed.
    QTest::keyRelease(page->editSearchAdr, Qt::Key_Return);
    QTest::keyClick(page->editSearchAdr, Qt::Key_Shift);
    EXPECT_EQ(searches.count(), 1) << "moving and F5, Enter, Shift start no search";
    EXPECT_EQ(page->editSearchAdr->text(), QStringLiteral("***"));
    EXPECT_EQ(page->grdAdr->currentIndex().row(), 1) << "the grid follows the list";

    // Backspace changes the text to "**" and searches; two characters are below the minimum, so
    // the list empties while the dialog stays open.
    QTest::keyClick(page->editSearchAdr, Qt::Key_Backspace);
    EXPECT_EQ(searches.count(), 2);
    EXPECT_EQ(page->qryAdr->recordCount(), 0) << "two characters are too few";
    EXPECT_EQ(dlg->result(), 0) << "still open";
}

// Ten keys typed faster than the pause give one search, for the whole text; none follows.
TEST_P(DlgSuchen, TypingSearchesOnceTheKeysPause)
{
    // keyClicks sends all ten keys before the event loop runs, so the 100 ms timer only restarts;
    // the extra 300 ms wait shows that no second search follows.
    TypingPause::setPauseMs(100);
    auto dlg = open(SucheAdr);
    AdrSuchSeite* page = dlg->tsSucheNachAdr;
    QSignalSpy searches(page->qryAdr, &db::Query::afterOpen);
    QTest::keyClicks(page->editSearchAdr, QStringLiteral("ller GmbH "));
    EXPECT_EQ(searches.count(), 0) << "no search while the keys come";
    EXPECT_TRUE(QTest::qWaitFor([&] { return searches.count() > 0; }));
    QTest::qWait(300);
    EXPECT_EQ(searches.count(), 1);
    EXPECT_TRUE(page->qryAdr->sql.contains(QStringLiteral("   KURZNAME  like ('%ller%GmbH%%')")));
    EXPECT_EQ(columnOf(*page->qryAdr, QStringLiteral("ADRNR")), QStringList{"1"});
}

// Enter does not wait for the pause: it searches the typed text and confirms its first
// row. OK confirms the row the list shows and drops the search still waiting.
TEST_P(DlgSuchen, EnterSearchesAtOnceOkTakesTheShownRow)
{
    // An hour's pause means only Enter or OK can start anything during the test.
    TypingPause::setPauseMs(3600 * 1000);
    auto dlg = open(SucheAdr);
    AdrSuchSeite* page = dlg->tsSucheNachAdr;
    QSignalSpy searches(page->qryAdr, &db::Query::afterOpen);
    QTest::keyClicks(page->editSearchAdr, QStringLiteral("Hamburg"));
    EXPECT_EQ(searches.count(), 0);
    // Enter runs the waiting search at once and confirms its first row, contact 2.
    QTest::keyClick(page->editSearchAdr, Qt::Key_Return);
    EXPECT_EQ(searches.count(), 1);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(dlg->iAdrNr, 2);
    EXPECT_EQ(setting(QStringLiteral("SearchAdr")), QStringLiteral("Hamburg"));

    // A new dialog searches the stored "Hamburg" on opening; the typed "ller" is still waiting
    // when OK is clicked, so OK takes contact 2 and the waiting search is dropped.
    auto again = open(SucheAdr);
    page = again->tsSucheNachAdr;
    ASSERT_EQ(columnOf(*page->qryAdr, QStringLiteral("ADRNR")), QStringList{"2"}) << "the stored text";
    QSignalSpy more(page->qryAdr, &db::Query::afterOpen);
    page->editSearchAdr->clear();
    QTest::keyClicks(page->editSearchAdr, QStringLiteral("ller"));
    again->btnOk->click();
    EXPECT_EQ(again->iAdrNr, 2) << "the row shown when OK was clicked";
    EXPECT_EQ(more.count(), 0);
    EXPECT_FALSE(again->findChild<TypingPause*>()->isPending()) << "the dropped search never runs";
}

TEST_P(DlgSuchen, TitleClickOrdersMarksAndIsRememberedAndInactiveRowsAreGrey)
{
    writeSetting(QStringLiteral("SearchAdr"), QString::fromUtf8("ünch"));
    {
        auto dlg = open(SucheAdr);
        AdrSuchSeite* page = dlg->tsSucheNachAdr;
        page->rgrpAdrKontaktStatus->setItemIndex(kKontaktStatusAlle);
        // Column positions in the grid: Kurzname first, Ort sixth.
        const int kurzname = 0, ort = 5;
        EXPECT_FALSE(page->grdAdr->model()->headerData(kurzname, Qt::Horizontal, Qt::DecorationRole).isValid())
            << "\"Kurzname\" differs from KURZNAME in case: no mark";
        // Emitting titleClicked stands for a click on the ORT header: the sort changes and the
        // header gets its mark.
        emit page->grdAdr->titleClicked(QStringLiteral("ORT"));
        EXPECT_EQ(page->qryAdr->sql.last(), QStringLiteral("order by ORT"));
        EXPECT_TRUE(page->grdAdr->model()->headerData(ort, Qt::Horizontal, Qt::DecorationRole).isValid());
        ASSERT_EQ(columnOf(*page->qryAdr, QStringLiteral("KURZNAME")),
                  (QStringList{QStringLiteral("MÜLLER GMBH"), QStringLiteral("ALTKUNDE")}));
        // The second row, ALTKUNDE, is drawn grey; the first has no foreground role set.
        const QVariant grey = page->grdAdr->model()->data(page->grdAdr->model()->index(1, 0), Qt::ForegroundRole);
        EXPECT_EQ(grey.value<QColor>(), platform::ColorFromWin(kClGrey));
        EXPECT_FALSE(page->grdAdr->model()->data(page->grdAdr->model()->index(0, 0), Qt::ForegroundRole).isValid());
        // The sort is read back only after the block has destroyed the dialog, and a new dialog
        // sorts by ORT again.
        dlg->reject();
    }
    EXPECT_EQ(setting(QStringLiteral("OrderByAdr")), QStringLiteral("ORT"));
    auto again = open(SucheAdr);
    EXPECT_EQ(again->tsSucheNachAdr->qryAdr->sql.last(), QStringLiteral("order by ORT"));
}

TEST_P(DlgSuchen, CancelAndEmptyConfirmHandBackNothing)
{
    auto dlg = open(SucheAdr);  // no stored text: the list is empty
    // Escape rejects and hands back no address.
    QTest::keyClick(dlg->tsSucheNachAdr->editSearchAdr, Qt::Key_Escape);
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_EQ(dlg->iAdrNr, 0);

    auto empty = open(SucheAdr);
    // OK on an empty list still accepts, but the result fields stay empty.
    QTest::mouseClick(empty->btnOk, Qt::LeftButton);
    EXPECT_EQ(empty->result(), QDialog::Accepted);
    EXPECT_EQ(empty->iAdrNr, 0);
    EXPECT_TRUE(empty->sAdrKurzname.isEmpty());

    // 7 names no page: currentPage() is null and no query of any page is opened.
    auto unknown = open(7);
    for (db::Query* q : unknown->findChildren<db::Query*>()) EXPECT_FALSE(q->isOpen()) << q->objectName().toStdString();
}

TEST_P(DlgSuchen, OrderPageFiltersPositionsAndInvoiceOfTheOrder)
{
    auto dlg = open(SucheAuftrag);
    AuftrSuchSeite* page = dlg->tsSucheNachAuftrag;
    EXPECT_EQ(page->editSearchBeg->value(), 4);
    QStringList types, centres;
    for (int i = 0; i < page->cboAuftragsart->count(); ++i) types << page->cboAuftragsart->itemText(i);
    for (int i = 0; i < page->cboKostenstelle->count(); ++i) centres << page->cboKostenstelle->itemText(i);
    EXPECT_EQ(types, (QStringList{"Alle", "Intern    (0)", "Miete    (3)"}));
    EXPECT_EQ(centres, (QStringList{"*", "7", "12", "*"}));
    EXPECT_EQ(page->cboAuftragsart->currentIndex(), -1);

    // The field upper-cases what is typed; six characters pass the minimum and find one order with
    // two positions.
    QTest::keyClicks(page->editSearchAuftr, QStringLiteral("sommer"));
    EXPECT_EQ(page->editSearchAuftr->text(), QStringLiteral("SOMMER")) << "the field takes upper case";
    ASSERT_EQ(page->qryAuftr->recordCount(), 1);
    EXPECT_EQ(page->qryAufPo->recordCount(), 2);
    // The test sets the group's index and emits clicked as a user's click does; the positions list
    // then narrows to one.
    page->grpAufPoFilterPos->setItemIndex(AufPoFremdmengen);
    emit page->grpAufPoFilterPos->clicked(AufPoFremdmengen);
    EXPECT_EQ(page->qryAufPo->recordCount(), 1);

    // A title click sorts by that field, with AUFTRNR after it as the second key.
    emit page->grdAuftr->titleClicked(QStringLiteral("Ort"));
    EXPECT_EQ(page->qryAuftr->sql.mid(page->qryAuftr->sql.size() - 2), (QStringList{"ORDER BY Ort", ",AUFTRNR"}));
    const QPoint cell = page->grdAuftr->visualRect(page->grdAuftr->model()->index(0, 0)).center();
    // The single click makes the row current, the double click confirms it with the order's
    // customer and the invoice raised from it.
    QTest::mouseClick(page->grdAuftr->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(page->grdAuftr->viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(dlg->iAuftrNr, 20001);
    EXPECT_EQ(dlg->iAdrNr, 1);
    EXPECT_EQ(dlg->iRechNr, 30001) << "the invoice raised from the order";
    EXPECT_EQ(setting(QStringLiteral("OrderByAuftr")), QStringLiteral("Ort"));

    // A new dialog restores "SOMMER"; after clearing, "GAL" is below the minimum of 4 and gives
    // the empty "and 0=1" list, and a fourth letter finds the offer.
    auto offer = open(SucheAuftrag);
    EXPECT_EQ(offer->tsSucheNachAuftrag->editSearchAuftr->text(), QStringLiteral("SOMMER"));
    offer->tsSucheNachAuftrag->editSearchAuftr->clear();
    QTest::keyClicks(offer->tsSucheNachAuftrag->editSearchAuftr, QStringLiteral("gal"));
    EXPECT_TRUE(offer->tsSucheNachAuftrag->qryAuftr->sql.contains(QStringLiteral("and 0=1")));
    EXPECT_EQ(offer->tsSucheNachAuftrag->qryAuftr->recordCount(), 0) << "below the minimum of 4";
    QTest::keyClicks(offer->tsSucheNachAuftrag->editSearchAuftr, QStringLiteral("a"));
    ASSERT_EQ(offer->tsSucheNachAuftrag->qryAuftr->recordCount(), 1);
    offer->Bestaetigen();
    EXPECT_EQ(offer->iAuftrNr, 20002);
    EXPECT_EQ(offer->iRechNr, 0) << "no invoice for the offer";
}

// Enter in the start-date field confirms the dialog with the current order, as Enter does
// everywhere in it; it does not stop at the field.
TEST_P(DlgSuchen, EnterInTheStartDateFieldConfirms)
{
    auto dlg = open(SucheAuftrag);
    AuftrSuchSeite* page = dlg->tsSucheNachAuftrag;
    QTest::keyClicks(page->editSearchAuftr, QStringLiteral("sommer"));
    ASSERT_EQ(page->qryAuftr->recordCount(), 1);
    // Enter in the date field reaches the dialog instead of staying in the field and accepts the
    // current order.
    page->ddateSucheAbDatumVonAuftr->setFocus();
    QTest::keyClick(page->ddateSucheAbDatumVonAuftr, Qt::Key_Return);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(dlg->iAuftrNr, 20001);
}

// The order page's filter keys are read on opening and never written, even after the
// user changed the controls; placement, sort column and search text are written.
TEST_P(DlgSuchen, OrderPageReadsItsReadOnlyKeysAndNeverWritesThem)
{
    // Stored values for all read-only filter keys, the search text, a sort value that names no
    // column, and a placement larger than the screen.
    const std::pair<const char*, const char*> stored[] = {
        {"SearchBeg", "2"},          {"FilterAuftr", "4"},     {"cboFilterBereichAuftr", "2"},
        {"FilterPosAuftr", "3"},     {"chkSucheAbDatumVonAuftr", "1"},
        {"ddateSucheAbDatumVonAuftr", "01.02.2024"},         {"pageControlPositionenHeightAuftr", "150"},
        {"SearchAuftr", "ga"},       {"OrderByAuftr", "Ort desc; DROP TABLE MAUFKO"},
        {"DlgLeft", "40"},           {"DlgTop", "30"},         {"DlgWidth", "900"}, {"DlgHeight", "650"}};
    for (const auto& [key, value] : stored) writeSetting(QString::fromLatin1(key), QString::fromLatin1(value));
    {
        auto dlg = open(SucheAuftrag);
        AuftrSuchSeite* page = dlg->tsSucheNachAuftrag;
        EXPECT_EQ(dlg->geometry(), QRect(40, 30, 900, 650))
            << "larger than this screen, and the wider hidden pages do not widen it";
        EXPECT_EQ(page->editSearchBeg->value(), 2);
        EXPECT_EQ(page->grpAufPoFilterPos->itemIndex(), AufPoFremdmengen);
        const QStringList sql = page->qryAuftr->sql;
        EXPECT_FALSE(sql.contains(QStringLiteral("and 0=1"))) << "two characters reach the stored minimum";
        EXPECT_TRUE(sql.contains(QStringLiteral(" and (STATUSNR = 3 OR STATUSNR = 103)")));
        EXPECT_TRUE(sql.contains(QStringLiteral(" AND BEREICH=1 ")));
        EXPECT_TRUE(sql.contains(QStringLiteral(" AND (DATUMVON >= ") + db::SqlDate(QDate(2024, 2, 1)) + ')'));
        EXPECT_EQ(sql.last(), QStringLiteral("ORDER BY AuftrNr")) << "a stored sort that names no column";
        EXPECT_EQ(columnOf(*page->qryAuftr, QStringLiteral("AUFTRNR")), QStringList{"20002"});
        // Choosing a date in the calendar and emitting clicked stands for a click in the picker;
        // the list reloads with that date and is empty.
        QCalendarWidget* calendar = page->ddateSucheAbDatumVonAuftr->calendarWidget();
        calendar->setSelectedDate(QDate(2024, 3, 2));
        emit calendar->clicked(QDate(2024, 3, 2));  // a click on the picker searches with its date
        EXPECT_TRUE(
            page->qryAuftr->sql.contains(QStringLiteral(" AND (DATUMVON >= ") + db::SqlDate(QDate(2024, 3, 2)) + ')'));
        EXPECT_EQ(page->qryAuftr->recordCount(), 0);

        // Every read-only control is changed and the dialog moved, to show which of them reach the
        // file.
        page->editSearchBeg->setValue(5);
        page->rgrpFilterAuftr->setItemIndex(AuftrAlle);
        page->cboFilterBereichAuftr->setCurrentIndex(0);
        page->chkSucheAbDatumVonAuftr->setChecked(false);
        page->grpAufPoFilterPos->setItemIndex(AufPoAlle);
        dlg->setGeometry(60, 70, 900, 650);
        dlg->reject();
    }
    // Read-only keys still hold their stored values; the values are compared upper-cased because
    // the search text comes back as "GA".
    for (const auto& [key, value] : stored) {
        const QString k = QString::fromLatin1(key);
        if (k.startsWith(QLatin1String("Dlg")) || k == QLatin1String("OrderByAuftr")) continue;
        EXPECT_EQ(setting(k), QString::fromLatin1(value).toUpper()) << key;
    }
    // The placement is written as it was at closing, and the rejected sort is replaced by AuftrNr.
    EXPECT_EQ(setting(QStringLiteral("DlgLeft")), QStringLiteral("60"));
    EXPECT_EQ(setting(QStringLiteral("DlgWidth")), QStringLiteral("900"));
    EXPECT_EQ(setting(QStringLiteral("OrderByAuftr")), QStringLiteral("AuftrNr"));
}

TEST_P(DlgSuchen, PositionOfAScreenThatIsGoneMovesOntoTheScreenSizeStays)
{
    // Places the stored position beyond the right edge and above the top of the primary screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    writeSetting(QStringLiteral("DlgLeft"), QString::number(screen.right() + 3000));
    writeSetting(QStringLiteral("DlgTop"), QStringLiteral("-2000"));
    writeSetting(QStringLiteral("DlgWidth"), QStringLiteral("700"));
    writeSetting(QStringLiteral("DlgHeight"), QStringLiteral("500"));
    auto dlg = open(SucheAdr);
    // The dialog moves to 10 pixels inside the available area's top left and keeps its stored 700
    // by 500.
    EXPECT_EQ(dlg->geometry(), QRect(screen.topLeft() + QPoint(10, 10), QSize(700, 500)));
    dlg->reject();
}

TEST_P(DlgSuchen, OrderListFailureBeepsAndShowsTheStatement)
{
    // Without the positions table, opening the order page with a stored text that finds order
    // 20001 fails on the positions query.
    exec(QStringLiteral("DROP TABLE ~MAUFPO"));
    writeSetting(QStringLiteral("SearchAuftr"), QStringLiteral("SOMMER"));
    // The expected message box carries the failed statement.
    platform::Modal::expect(QStringLiteral("MsgBox"), db::mrOk, QStringLiteral("from ~MAUFPO MAUFPO\r\nwhere AUFTRNR=20001"));
    auto dlg = open(SucheAuftrag);
    // The failure also beeps, as recorded by platform::Shell.
    EXPECT_TRUE(platform::Shell::recorded().join(' ').contains(QLatin1String("beep")));
    EXPECT_FALSE(dlg->tsSucheNachAuftrag->qryAufPo->isOpen());
}

TEST_P(DlgSuchen, InvoicePageColoursAndPositions)
{
    writeSetting(QStringLiteral("SearchRechnung"), QStringLiteral("3000"));
    auto dlg = open(SucheRechnung);
    RechSuchSeite* page = dlg->tsSucheNachRechnung;
    ASSERT_EQ(columnOf(*page->qryRechKo, QStringLiteral("RECHNR")), (QStringList{"30001", "30002"}));
    EXPECT_EQ(page->qryRechPo->recordCount(), 2);
    const QAbstractItemModel* m = page->grdRechKo->model();
    auto background = [&](int row, int col) { return m->data(m->index(row, col), Qt::BackgroundRole).value<QColor>(); };
    // Moving to row 1 leaves invoice 30001 not current, so its colours are those of the list
    // rather than of the selection; row 1 has no positions.
    page->qryRechKo->moveTo(1);  // the unprinted invoice is not the current row now
    EXPECT_EQ(page->qryRechPo->recordCount(), 0);
    // Row 0 has a red, bold first cell and a red fifth cell for being unpaid; row 1 is highlighted
    // as current, though its status cell at column 18 keeps its status colour.
    EXPECT_EQ(background(0, 0), platform::ColorFromWin(kClRed));
    EXPECT_TRUE(m->data(m->index(0, 0), Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(background(0, 4), platform::ColorFromWin(kClRed)) << "unpaid";
    EXPECT_EQ(background(1, 0), platform::ColorFromWin(kClHighlight)) << "the current row";
    EXPECT_EQ(background(1, 18), platform::ColorFromWin(0x535BFD)) << "its status cell keeps the status colour";
    // Switching the filter to the archive lists only 30003, which confirms with customer 1.
    page->rgrpRechFilter->setItemIndex(RechArchiv);
    emit page->rgrpRechFilter->clicked(RechArchiv);
    EXPECT_EQ(columnOf(*page->qryRechKo, QStringLiteral("RECHNR")), QStringList{"30003"});
    dlg->Bestaetigen();
    EXPECT_EQ(dlg->iRechNr, 30003);
    EXPECT_EQ(dlg->iAdrNr, 1);
}

TEST_P(DlgSuchen, PurchaseOrderSearchBelowMinimumKeepsTheList)
{
    auto dlg = open(SucheBestellung);
    BestSuchSeite* page = dlg->tsSucheNachBestellung;
    // With no stored text the purchase list is never opened.
    EXPECT_FALSE(page->qryBestKo->isOpen()) << "an empty text reads nothing";
    page->editSearchBegBest->setValue(3);
    QTest::keyClicks(page->editSearchBest, QStringLiteral("hamb"));
    ASSERT_EQ(columnOf(*page->qryBestKo, QStringLiteral("BESTNR")), (QStringList{"40001", "40004"}));
    EXPECT_EQ(page->qryBestPo->recordCount(), 2);
    // With minimum 3, "HAM" still searches; "HA" is too short, so the SQL, the two orders and the
    // positions stay as they were.
    QTest::keyClick(page->editSearchBest, Qt::Key_Backspace);  // "HAM" still searches
    const QStringList sql = page->qryBestKo->sql;
    QTest::keyClick(page->editSearchBest, Qt::Key_Backspace);
    EXPECT_EQ(page->qryBestKo->sql, sql);
    EXPECT_EQ(page->qryBestKo->recordCount(), 2);
    EXPECT_EQ(page->qryBestPo->recordCount(), 2);
    // Down moves to order 40004, which has no positions, and that order is confirmed.
    QTest::keyClick(page->editSearchBest, Qt::Key_Down);
    EXPECT_EQ(page->qryBestPo->recordCount(), 0) << "the positions follow the current row";
    dlg->Bestaetigen();
    EXPECT_EQ(dlg->iBestNr, 40004);
    EXPECT_EQ(dlg->iAdrNr, 1);
    // The text stored is the one in the field, "HA", even though it was too short to search.
    EXPECT_EQ(setting(QStringLiteral("SearchBest")), QStringLiteral("HA"));
}

TEST_P(DlgSuchen, WorkshopHintPanelStatusButtonsAndCurrentOrder)
{
    auto dlg = open(SucheWerkstatt);
    WerkSuchSeite* page = dlg->tsSucheNachWerkstatt;
    // An empty text is below the default minimum of 1, so the hint shows and no list opens.
    EXPECT_TRUE(page->panHinweisWerk->isVisible());
    EXPECT_EQ(page->panHinweisWerk->text(), QStringLiteral("Bitte mind. 1 Zeichen eingeben!"));
    EXPECT_FALSE(page->qryRepAuf->isOpen());

    // "*" passes the minimum and the default filters list two orders; 50001 has two parts, 50002
    // none.
    QTest::keyClick(page->EditSearchWerk, Qt::Key_Asterisk);  // no pattern: every order to invoice
    EXPECT_FALSE(page->panHinweisWerk->isVisible());
    ASSERT_EQ(columnOf(*page->qryRepAuf, QStringLiteral("REPNR")), (QStringList{"50001", "50002"}));
    EXPECT_EQ(page->qryRepTeile->recordCount(), 2);
    page->qryRepAuf->moveTo(1);
    EXPECT_EQ(page->qryRepTeile->recordCount(), 0);
    // chkAktiv alone changes nothing while the status filter is off, and the reload keeps row 1.
    QTest::mouseClick(page->chkAktiv, Qt::LeftButton);  // the status switch is off: same list
    EXPECT_EQ(page->qryRepAuf->currentRow(), 1) << "keeps the current workshop order";

    // Alle lists three orders and finds 50002 again as current.
    QTest::mouseClick(page->btnStatusAlle, Qt::LeftButton);
    EXPECT_TRUE(page->chkStatusNurAnzeigen->isChecked());
    EXPECT_FALSE(page->chkRechnungNurAnzeigen->isChecked());
    EXPECT_EQ(page->qryRepAuf->recordCount(), 3);
    EXPECT_EQ(db::FieldInt(*page->qryRepAuf, QStringLiteral("REPNR")), 50002);

    // Keine empties the list, and the parts query closes with it.
    QTest::mouseClick(page->btnStatusKeine, Qt::LeftButton);
    EXPECT_TRUE(page->qryRepAuf->sql.contains(QStringLiteral("99) )")));
    EXPECT_EQ(page->qryRepAuf->recordCount(), 0);
    EXPECT_FALSE(page->qryRepTeile->isOpen()) << "an empty list leaves the parts list empty";

    // With minimum 2 a single "N" shows the hint with the new count and leaves the old SQL.
    page->editSearchBegWerk->setValue(2);
    const QStringList sql = page->qryRepAuf->sql;
    page->EditSearchWerk->clear();
    QTest::keyClick(page->EditSearchWerk, Qt::Key_N);
    EXPECT_EQ(page->panHinweisWerk->text(), QStringLiteral("Bitte mind. 2 Zeichen eingeben!"));
    EXPECT_EQ(page->qryRepAuf->sql, sql) << "the list stays as it was";
}

TEST_P(DlgSuchen, WorkshopFailureClosesTheListAndConfirmHandsBackTheCustomer)
{
    // The stored serial number finds one order; confirming hands back order 50001 and customer 1.
    writeSetting(QStringLiteral("SearchWerk"), QStringLiteral("SN-77"));
    auto dlg = open(SucheWerkstatt);
    WerkSuchSeite* page = dlg->tsSucheNachWerkstatt;
    ASSERT_EQ(page->qryRepAuf->recordCount(), 1);
    dlg->Bestaetigen();
    EXPECT_EQ(dlg->iRepNr, 50001);
    EXPECT_EQ(dlg->iAdrNr, 1);

    auto broken = open(SucheWerkstatt);
    // Dropping the table after opening makes the next reload fail: the message box shows the
    // statement, the list ends closed with no SQL, and, unlike on the order page, nothing beeps.
    exec(QStringLiteral("DROP TABLE ~REPAUF"));
    platform::Modal::expect(QStringLiteral("MsgBox"), db::mrOk, QStringLiteral("SELECT * from ~REPAUF REPAUF"));
    broken->tsSucheNachWerkstatt->RefreshRepAuf(0);
    EXPECT_FALSE(broken->tsSucheNachWerkstatt->qryRepAuf->isOpen());
    EXPECT_TRUE(broken->tsSucheNachWerkstatt->qryRepAuf->sql.isEmpty());
    EXPECT_TRUE(platform::Shell::recorded().isEmpty()) << "no beep";
}

TEST_P(DlgSuchen, IncomingInvoicesListedOnceHighestNumberFirst)
{
    auto dlg = open(SucheEingangsrechnung);
    EingRechSuchSeite* page = dlg->tsSucheNachEingangsrechnung;
    // The sort label shows RECHNR, and the list runs from the higher number, ID 2 with R-200, down
    // to ID 1.
    EXPECT_EQ(page->labSortierung->text(), QStringLiteral("RECHNR"));
    EXPECT_EQ(columnOf(*page->qryEingRech, QStringLiteral("ID")), (QStringList{"2", "1"}));
    const QAbstractItemModel* m = page->grdEingRech->model();
    EXPECT_EQ(m->data(m->index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("R-200"));
    // Keys in the grid itself move and confirm: Down then Enter accepts ID 1 with address 2.
    QTest::keyClick(page->grdEingRech, Qt::Key_Down);
    QTest::keyClick(page->grdEingRech, Qt::Key_Return);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(dlg->iEingRechID, 1);
    EXPECT_EQ(dlg->iAdrNr, 2);
}

TOLVANA_DATABASE_TEST_SUITE(DlgSuchen);

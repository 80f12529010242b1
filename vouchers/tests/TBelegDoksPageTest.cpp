/*
 * Drives TBelegDoksPage through its public controls and methods on the fixture database. It covers
 * the view tree and its check states, jumps from a current record, the guard and fallback when a
 * list cannot be built, the search box, sorting, rights and user settings. It also covers the
 * empty-list hint, the preview pane and row marking. Most tests set a number in AppState, pick a
 * tree node with selectNode, then call BelegDokumenteLaden or jumpToRecord. They check the listed
 * IDs, the state afterwards and what the fake host was asked to show. Expected message boxes are
 * queued with Modal::expect before the call that raises them.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "PageTestSupport.h"
#include "app/DataGrid.h"
#include "db/Messages.h"
#include "db/QueryOps.h"
#include "documents/BrowserView.h"
#include "platform/Modal.h"
#include "platform/Shell.h"
#include "vouchers/BelegNummernPanel.h"
#include "vouchers/BelegPreviewPane.h"
#include "vouchers/CreateLinkPanel.h"
#include "vouchers/TreeNodes.h"

using namespace vouchers;
using namespace vouchers::fixture;

namespace {
// Reports whether the first node with that key is checked. An unknown key, or a node without a
// check state, counts as unticked.
bool ticked(QTreeWidget* tree, const QString& key)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (NodeKey(*it) == key) return (*it)->data(0, Qt::CheckStateRole).toInt() == Qt::Checked;
    return false;
}

QTreeWidgetItem* nodeOf(QTreeWidget* tree, const QString& key)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (NodeKey(*it) == key) return *it;
    return nullptr;
}

// Scrolls the node into view first so the click lands inside the viewport. It then clicks the
// middle of the node's row rather than its check box.
void clickNode(QTreeWidget* tree, const QString& key)
{
    QTreeWidgetItem* node = nodeOf(tree, key);
    ASSERT_TRUE(node);
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
}
}  // namespace

// The fixture needs no additions; the alias names the parameterised suite.
class BelegDoksPage : public PageTest {};

TEST_P(BelegDoksPage, ViewTreeHasEveryNodeWithItsKeyAndFont)
{
    QTreeWidget* tree = page->fcTreeView1;
    QStringList keys;
    int checkBoxes = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        keys << NodeKey(*it);
        if ((*it)->data(0, Qt::CheckStateRole).isValid()) ++checkBoxes;
        // Nodes with children use 13 point, leaves 11.
        EXPECT_EQ((*it)->font(0).pointSize(), (*it)->childCount() > 0 ? 13 : 11) << (*it)->text(0).toStdString();
    }
    EXPECT_EQ(keys, QStringList({"AUSTABELLE", "AUSTABELLEADRNR", "AUSTABELLEAUFTRNR", "AUSTABELLERECHNR",
                                 "AUSTABELLEBESTNR", "AUSTABELLE_EINGRECH_ID", "AUSTABELLE_REPAUF_REPNR", "ADR", "ADRALL",
                                 "ADRAUFTR", "ADRRECH", "ADRBEST", "ADRADR", "", "AUFTRADR", "AUFTRNR", "", "RECHADR",
                                 "RECHNR", "", "BESTADR", "BESTNR", "", "EINGRECH_ADR", "EINGRECH_ID", "", "REPAUF_ADR",
                                 "REPAUF_REPNR", "INFO"}));
    // Exactly six nodes carry a check state; the tick tests below use the AUSTABELLE leaves.
    EXPECT_EQ(checkBoxes, 6);
    EXPECT_EQ(nodeOf(tree, "ADRADR")->text(0), "Nur Dokumente ohne Beleg-Verweis");
    EXPECT_EQ(page->objectName(), "tsBelegDoks");
    EXPECT_FALSE(page->panCreateLink->isVisibleTo(page.get()));
    EXPECT_FALSE(page->header()->isVisibleTo(page.get()));
    // The main window opens at 1100 pixels: the page must fit without scrolling.
    EXPECT_LE(page->minimumSizeHint().width(), 1100);
}

TEST_P(BelegDoksPage, JumpToAnOrderListsItsLinksWithinTheDateFilter)
{
    state.iAuftrNr = 100;
    // The order number in the state is the record to jump to. The jump selects the order node and
    // shows the page in the host.
    ASSERT_TRUE(page->jumpToRecord());
    EXPECT_EQ(host.shownPage, page.get());
    EXPECT_EQ(page->selectedNodeKey(), "AUFTRNR");
    EXPECT_EQ(listedIds(), QList<int>({kOrder100New, kOrder100Invoice500}));  // the old link is outside
    // The date filter reaches 30 days back from the fixed day, which leaves the old link out.
    EXPECT_EQ(page->ddateFilerAdrAbDatum->date(), kToday.addDays(-30));
    EXPECT_EQ(page->header()->labAuftrNr->text(), "100");
    EXPECT_EQ(page->header()->labAuftrVAName->text(), "Sommerfest");
    EXPECT_EQ(state.iAuftrNr, 100);
}

TEST_P(BelegDoksPage, ContactAndInvoiceOnTheCommandLineEndOnTheInvoice)
{
    state.iAdrNr = 2;
    state.iRechNr = 500;
    // With both a contact and an invoice set, the invoice decides the node, and neither number is
    // cleared.
    ASSERT_TRUE(page->jumpToRecord());
    EXPECT_EQ(page->selectedNodeKey(), "RECHNR");
    // The invoice's parent order 100 brings its links along.
    EXPECT_EQ(listedIds(), QList<int>({kOrder100New, kInvoice500, kOrder100Invoice500}));
    EXPECT_EQ(state.iAdrNr, 2);
    EXPECT_EQ(state.iRechNr, 500);
    EXPECT_EQ(page->header()->labAdrKurzname->text(), "SCHULZ");
    EXPECT_EQ(page->header()->labRechNr->text(), "500");
}

TEST_P(BelegDoksPage, NoNumberNoJump)
{
    // With every record number at its default, no jump happens and the list query stays closed.
    EXPECT_FALSE(page->jumpToRecord());
    EXPECT_EQ(host.shownPage, nullptr);
    EXPECT_FALSE(page->qryDokumentBelege().isOpen());
}

TEST_P(BelegDoksPage, TicksFollowTheRowAndOnlyTickedLeavesAct)
{
    page->show();
    state.iAuftrNr = 100;
    page->jumpToRecord();
    // The ticks mirror which references the current row carries: contact, order and invoice, but
    // no purchase order.
    moveToId(kOrder100Invoice500);
    QTreeWidget* tree = page->fcTreeView1;
    EXPECT_TRUE(ticked(tree, "AUSTABELLEADRNR"));
    EXPECT_TRUE(ticked(tree, "AUSTABELLEAUFTRNR"));
    EXPECT_TRUE(ticked(tree, "AUSTABELLERECHNR"));
    EXPECT_FALSE(ticked(tree, "AUSTABELLEBESTNR"));

    // Without its tick the leaf does nothing, and a click on its box does not tick it.
    QSignalSpy opened(&page->qryDokumentBelege(), &db::Query::afterOpen);
    // The spy counts reloads; clicking the unticked leaf must cause none.
    clickNode(tree, "AUSTABELLEBESTNR");
    const QRect leaf = tree->visualItemRect(nodeOf(tree, "AUSTABELLEBESTNR"));
    // left + 10 aims at the check box at the start of the row, and the click must not tick it.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(leaf.left() + 10, leaf.center().y()));
    EXPECT_FALSE(ticked(tree, "AUSTABELLEBESTNR"));
    EXPECT_EQ(opened.count(), 0);

    // A ticked leaf reloads once, takes the row's invoice 500, and resets order and contact to 0.
    clickNode(tree, "AUSTABELLERECHNR");
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(listedIds(), QList<int>({kInvoice500, kOrder100Invoice500}));
    EXPECT_EQ(state.iRechNr, 500);
    EXPECT_EQ(state.iAuftrNr, 0);
    EXPECT_EQ(state.iAdrNr, 0);
}

TEST_P(BelegDoksPage, ContactNodeTakesTheRowsContactAndKeepsTheIncomingInvoice)
{
    state.iEingRechID = 7;
    page->jumpToRecord();
    // Incoming invoice 7 lists its own link and the purchase order's.
    EXPECT_EQ(listedIds(), QList<int>({kPurchase30, kIncoming7}));
    moveToId(kIncoming7);
    page->selectNode("ADRALL");
    // Reloads the contact node with the contact taken from the current row, then makes kWorkshop40
    // current.
    page->BelegDokumenteLaden(kWorkshop40);
    EXPECT_EQ(state.iAdrNr, 2);
    EXPECT_EQ(state.iEingRechID, 7);
    // The contact lists six links, while the incoming invoice number is kept in the state.
    EXPECT_EQ(listedIds(), QList<int>({kOrder200, kPurchase30, kIncoming7, kInvoice600, kWorkshop40, kWebLink}));
    // The ID to re-locate is the current row.
    EXPECT_EQ(db::FieldInt(page->qryDokumentBelege(), "ID"), kWorkshop40);
    EXPECT_EQ(page->header()->labAdrKurzname->text(), "SCHULZ");
}

TEST_P(BelegDoksPage, GuardWarnsAndKeepsTheList)
{
    state.iAdrNr = 1;
    page->selectNode("ADRADR");
    page->BelegDokumenteLaden(0);
    const QList<int> before = listedIds();
    // No order is in the state, so choosing the order node must warn; the queued answer closes the
    // warning.
    page->selectNode("AUFTRNR");
    platform::Modal::expect("MsgBox", db::mrOk, "Es ist kein Auftrag in der Tabelle ausgewählt!");
    page->BelegDokumenteLaden(0);
    // The list from the contact node stays as it was.
    EXPECT_EQ(listedIds(), before);
}

TEST_P(BelegDoksPage, FailedListFallsBackToThePlainList)
{
    // Without this table the full query fails, which forces the fallback path.
    exec("DROP TABLE ~MAUFKO");
    page->chkAnzOptNurAbDatum->setChecked(false);
    page->selectNode("INFO");
    platform::Modal::expect("MsgBox", db::mrOk, "Die Dokumenten-Abfrage für Adresse war nicht erfolgreich:");
    page->BelegDokumenteLaden(0);
    // The failure beeps through the shell in addition to showing the message.
    EXPECT_TRUE(platform::Shell::recorded().join('|').contains("beep"));
    // The fallback still lists all 12 links, but without the VERANSTNAME column.
    EXPECT_EQ(listedIds().size(), 12);
    EXPECT_FALSE(page->qryDokumentBelege().hasField("VERANSTNAME"));
    // The grid shows the missing columns empty.
    EXPECT_EQ(page->grdBelege->dataModel()->columnCount(), 15);
}

TEST_P(BelegDoksPage, SearchBoxFollowsTypingAndFoldsQueuedKeys)
{
    page->show();
    // Switching the date filter off lists all 12 links.
    page->chkAnzOptNurAbDatum->setChecked(false);
    page->selectNode("INFO");
    page->BelegDokumenteLaden(0);
    QSignalSpy opened(&page->qryDokumentBelege(), &db::Query::afterOpen);
    page->editSearchBelege->setFocus();
    // Typed text is upper-cased in the box.
    QTest::keyClicks(page->editSearchBelege, "o'neil");
    EXPECT_EQ(page->editSearchBelege->text(), "O'NEIL");
    // The keys arrived before the event loop ran: one reload for the final text.
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened.count() == 1; }));
    EXPECT_EQ(opened.count(), 1);
    // Only one link matches O'NEIL; the apostrophe does not break the query.
    EXPECT_EQ(listedIds(), QList<int>({kOrder200}));

    // Six backspaces delete the six characters of O'NEIL, which brings back all 12 links.
    for (int i = 0; i < 6; ++i) QTest::keyClick(page->editSearchBelege, Qt::Key_Backspace);
    EXPECT_TRUE(QTest::qWaitFor([&] { return listedIds().size() == 12; }));

    // The box's clear button empties it without a key: the list follows all the same.
    QTest::keyClicks(page->editSearchBelege, "messe");
    EXPECT_TRUE(QTest::qWaitFor([&] { return listedIds() == QList<int>({kOrder200}); }));
    // The first tool button child of the box is taken as its clear button.
    QToolButton* clear = page->editSearchBelege->findChild<QToolButton*>();
    ASSERT_TRUE(clear);
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_TRUE(page->editSearchBelege->text().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return listedIds().size() == 12; }));

    // Arrow keys move the row and reload nothing; at the first row Up changes no row.
    const int reloads = opened.count();
    QSignalSpy scrolled(&page->qryDokumentBelege(), &db::Query::afterScroll);
    const int row = page->qryDokumentBelege().currentRow();
    ASSERT_EQ(row, 0);
    // Up at row 0 has no row to go to, so no scroll is counted.
    QTest::keyClick(page->editSearchBelege, Qt::Key_Up);
    EXPECT_EQ(scrolled.count(), 0);
    QTest::keyClick(page->editSearchBelege, Qt::Key_Down);
    QTest::keyClick(page->editSearchBelege, Qt::Key_PageDown);
    QTest::keyClick(page->editSearchBelege, Qt::Key_PageDown);
    QCoreApplication::processEvents();
    // Down and the two page keys end on row 11, the last of 12, with two scroll signals and no
    // reload.
    EXPECT_EQ(page->qryDokumentBelege().currentRow(), 11);  // the last row
    EXPECT_EQ(scrolled.count(), 2);
    EXPECT_EQ(opened.count(), reloads);

    // An empty list: the keys have no row to move to.
    QTest::keyClicks(page->editSearchBelege, "nichts");
    // No link matches this text, so the list becomes empty.
    EXPECT_TRUE(QTest::qWaitFor([&] { return page->qryDokumentBelege().isEmpty(); }));
    QTest::keyClick(page->editSearchBelege, Qt::Key_Down);
    QTest::keyClick(page->editSearchBelege, Qt::Key_PageUp);
    // -1 means no row is current.
    EXPECT_EQ(page->qryDokumentBelege().currentRow(), -1);
}

TEST_P(BelegDoksPage, TitleClickSortsAndMarksTheColumn)
{
    state.iAdrNr = 1;
    page->selectNode("ADRALL");
    // Descending order makes DESC the last line of the SQL.
    page->rbtnAbsteigend->setChecked(true);
    // Emitting the grid's signal acts as a click on that column title. The field goes to the state
    // and to the grid's sort mark.
    emit page->grdBelege->titleClicked("ERFUSER");
    EXPECT_EQ(state.sOrderByBelege, "ERFUSER");
    EXPECT_EQ(page->grdBelege->sortField(), "ERFUSER");
    // sql holds the statement as lines, and the ORDER BY line qualifies this field with D.
    EXPECT_TRUE(page->qryDokumentBelege().sql.contains("ORDER BY D.ERFUSER"));
    EXPECT_EQ(page->qryDokumentBelege().sql.last(), "DESC");
    emit page->grdBelege->titleClicked("D_BEZUG_AUFTRNR");
    EXPECT_TRUE(page->qryDokumentBelege().sql.contains("ORDER BY D_BEZUG_AUFTRNR"));
    const db::Query& q = page->qryDokumentBelege();
    // Sorted by that column, the first row carries order 100.
    EXPECT_EQ(q.valueAt(0, q.fieldIndex("D_BEZUG_AUFTRNR")).toInt(), 100);
}

TEST_P(BelegDoksPage, RightsLockTheirControls)
{
    // Rights level 4 locks deleting, moving and renaming, in buttons and popup entries alike, but
    // not changing the subject. Level 3 locks that too.
    page->applyRights(4);
    EXPECT_FALSE(page->btnVerknLoeschen->isEnabled());
    EXPECT_FALSE(page->btnDokVerschieben->isEnabled());
    EXPECT_FALSE(page->btnDokUmbenennen->isEnabled());
    EXPECT_FALSE(page->popVerknpfunglschen->isEnabled());
    EXPECT_FALSE(page->popDokumentverschieben->isEnabled());
    EXPECT_FALSE(page->popDokumentumbennenn->isEnabled());
    EXPECT_TRUE(page->btnBetrAendern->isEnabled());
    EXPECT_TRUE(page->popBetreffAendern->isEnabled());
    page->applyRights(3);
    EXPECT_FALSE(page->btnBetrAendern->isEnabled());
    EXPECT_FALSE(page->popBetreffAendern->isEnabled());
}

TEST_P(BelegDoksPage, OptionsComeFromAndGoBackToTheUserSettings)
{
    state.userSettings.set("AnzOptNurAbDatum", false);
    state.userSettings.set("VorschauVisible", true);
    state.userSettings.set("cboOrderByBelege", 1);
    state.userSettings.set("OrderByBelege", "ERFDATUM");
    // cboOrderByBelege 1 turns into descending order, and the shown preview makes the print button
    // visible.
    page->readSettings();
    EXPECT_FALSE(page->chkAnzOptNurAbDatum->isChecked());
    EXPECT_TRUE(page->chkVorschau->isChecked());
    EXPECT_TRUE(page->rbtnAbsteigend->isChecked());
    EXPECT_TRUE(page->btnSeiteDrucken->isVisibleTo(page.get()));
    EXPECT_EQ(state.sOrderByBelege, "ERFDATUM");
    EXPECT_EQ(page->grdBelege->sortField(), "ERFDATUM");

    page->chkAnzOptNurAbDatum->setChecked(true);
    page->chkVorschau->setChecked(false);
    page->writeSettings();
    EXPECT_TRUE(state.userSettings.flag("AnzOptNurAbDatum"));
    EXPECT_FALSE(state.userSettings.flag("VorschauVisible"));
    // writeSettings also stores the heights of the tree and the preview, 550 and 350 here.
    EXPECT_EQ(state.userSettings.integer("fcTreeView1Height"), 550);
    EXPECT_EQ(state.userSettings.integer("WebBrowser1Height"), 350);
}

TEST_P(BelegDoksPage, MenuEntryWithANegativeContactShowsTheLastMonth)
{
    // A negative contact selects the INFO node with the date filter forced on.
    state.iAdrNr = -1;
    page->chkAnzOptNurAbDatum->setChecked(false);
    page->btnMenuZuBelegeClick();
    EXPECT_EQ(host.shownPage, page.get());
    EXPECT_EQ(page->selectedNodeKey(), "INFO");
    EXPECT_TRUE(page->chkAnzOptNurAbDatum->isChecked());
    EXPECT_EQ(page->ddateFilerAdrAbDatum->date(), kToday.addDays(-30));
    EXPECT_EQ(listedIds().size(), 11);  // all but the old link
}

TEST_P(BelegDoksPage, MenuEntryWithAnOrder)
{
    state.iAuftrNr = 100;
    page->btnMenuZuBelegeClick();
    // With an order, the date filter reaches 90 days back instead of 30.
    EXPECT_EQ(page->ddateFilerAdrAbDatum->date(), kToday.addDays(-90));
    EXPECT_EQ(listedIds(), QList<int>({kOrder100New, kOrder100Invoice500}));
    EXPECT_EQ(host.shownPage, page.get());
}

TEST_P(BelegDoksPage, EveryColumnTitleFitsBesideItsSortMark)
{
    page->selectNode("INFO");
    page->BelegDokumenteLaden(0);
    const QHeaderView* header = page->grdBelege->horizontalHeader();
    const QAbstractItemModel* model = page->grdBelege->model();
    const QFontMetrics metrics = header->fontMetrics();
    // The small icon size is the room kept for the sort mark beside the title.
    const int sortMark = header->style()->pixelMetric(QStyle::PM_SmallIconSize);
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString title = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        int widest = 0;
        // Multi-line titles are measured by their widest trimmed line.
        for (const QString& line : title.split('\n')) widest = qMax(widest, metrics.horizontalAdvance(line.trimmed()));
        EXPECT_GE(header->sectionSize(c), widest + sortMark) << title.toStdString();
    }
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Dok.-Name") << "designed order";
}

TEST_P(BelegDoksPage, EmptyListSaysWhatToChooseOnTheLeft)
{
    const QLabel* hint = page->labListeLeer;
    page->btnMenuZuBelegeClick();  // no record: nothing is listed yet
    EXPECT_TRUE(hint->isVisibleTo(page.get()));
    EXPECT_TRUE(hint->text().startsWith("Links wählen")) << hint->text().toStdString();
    // The text holds no line break of its own; any wrapping is left to the label.
    EXPECT_FALSE(hint->text().contains('\n'));
    page->show();
    page->resize(1400, 800);
    QCoreApplication::processEvents();
    const int oneLine = hint->height();
    // A height below two text lines plus 16 pixels counts as one line.
    EXPECT_LT(oneLine, 16 + 2 * hint->fontMetrics().height()) << "one line in a wide list";
    page->resize(900, 800);
    QCoreApplication::processEvents();
    // In a 900-pixel page the hint stays within the grid's viewport and grows in height instead.
    EXPECT_LE(hint->width(), page->grdBelege->viewport()->width());
    EXPECT_GT(hint->height(), oneLine) << "wrapped, not cut, in a narrow list";

    page->selectNode("INFO");
    page->BelegDokumenteLaden(0);
    // Once rows are listed, the hint is hidden.
    EXPECT_FALSE(hint->isVisibleTo(page.get()));

    page->editSearchBelege->setText("GIBTESNICHT");
    page->BelegDokumenteLaden(0);
    EXPECT_TRUE(hint->isVisibleTo(page.get()));
    // With the date filter on, the hint names the „Ab Datum“ field.
    EXPECT_TRUE(hint->text().contains("„Ab Datum“")) << hint->text().toStdString();
    page->chkAnzOptNurAbDatum->setChecked(false);
    page->BelegDokumenteLaden(0);
    // With the filter off, only the plain text remains.
    EXPECT_EQ(hint->text(), "Keine Dokumente gefunden. Links eine andere Auswahl treffen.");
}

TEST_P(BelegDoksPage, PreviewShowsFilesAndAddressesAndReportsMissingFiles)
{
    page->show();
    page->chkAnzOptNurAbDatum->setChecked(false);
    page->chkVorschau->setChecked(true);
    // The browser view does not exist until the preview first needs it.
    EXPECT_EQ(page->WebBrowserBelege(), nullptr);  // created on first use
    state.iAdrNr = 1;
    page->selectNode("ADRAUFTR");
    // Loading this list raises a not-found message for the old link's missing file, so its answer
    // is queued first.
    platform::Modal::expect("MsgBox", db::mrOk, "nicht gefunden!");  // the old link's file is missing
    page->BelegDokumenteLaden(kOrder100New);
    EXPECT_TRUE(page->previewPane()->isVisible());
    ASSERT_NE(page->WebBrowserBelege(), nullptr);
    // The pane was emptied for the missing file first; the engine takes the next address in turn.
    EXPECT_TRUE(QTest::qWaitFor([&] { return page->WebBrowserBelege()->url() == QUrl::fromLocalFile(docDir + "Angebot.pdf"); }))
        << page->WebBrowserBelege()->url().toString().toStdString();
    // The file is writable again afterwards.
    EXPECT_TRUE(QFileInfo(docDir + "Angebot.pdf").isWritable());

    platform::Modal::clearQueue();
    // The message quotes the full path followed by two CR-LF pairs.
    platform::Modal::expect("MsgBox", db::mrOk, "Datei " + docDir + "Anfrage.txt\r\n\r\nnicht gefunden!");
    moveToId(kOrder100Old);
    // An empty answer queue shows the message appeared when the missing link became current.
    EXPECT_TRUE(platform::Modal::unusedAnswers().isEmpty());

    state.iAdrNr = 2;
    page->selectNode("ADRALL");
    page->BelegDokumenteLaden(kWebLink);
    // A web link row shows its address in the browser view.
    EXPECT_EQ(page->WebBrowserBelege()->url(), QUrl("https://www.example.com/"));
}

TEST_P(BelegDoksPage, InvalidLinksAndCurrentReferencesAreMarked)
{
    state.iAuftrNr = 100;
    page->chkAnzOptNurAbDatum->setChecked(false);
    page->jumpToRecord();
    // Switches marking on, so rows whose file is missing are drawn in red.
    page->setInvalidLinkMarking(true);
    moveToId(kOrder100New);
    const app::DataGridModel* model = page->grdBelege->dataModel();
    const db::Query& q = page->qryDokumentBelege();
    const int idCol = q.fieldIndex("ID");
    int missingRow = -1, presentRow = -1;
    for (int r = 0; r < q.recordCount(); ++r) {
        if (q.valueAt(r, idCol).toInt() == kOrder100Old) missingRow = r;
        if (q.valueAt(r, idCol).toInt() == kOrder100Invoice500) presentRow = r;
    }
    ASSERT_GE(missingRow, 0);
    EXPECT_EQ(model->data(model->index(missingRow, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(model->data(model->index(presentRow, 0), Qt::ForegroundRole).isValid());
    page->qryDokumentBelege().moveTo(missingRow);
    // Once current, the missing row inverts: red background with white text.
    EXPECT_EQ(model->data(model->index(missingRow, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(model->data(model->index(missingRow, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    // The order column is bold while an order is current.
    EXPECT_TRUE(model->data(model->index(presentRow, 3), Qt::FontRole).value<QFont>().bold());
    // The next column carries no font role.
    EXPECT_FALSE(model->data(model->index(presentRow, 4), Qt::FontRole).isValid());
}

// Instantiates the TEST_P cases above; without an instantiation GoogleTest runs none of them.
TOLVANA_DATABASE_TEST_SUITE(BelegDoksPage);

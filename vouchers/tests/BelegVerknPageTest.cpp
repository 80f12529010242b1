/*
 * Tests the voucher documents page against the database fixture. Covered are the create-link panel
 * (dropped mails, named file contents, scans), new file and web links, delete, move and rename,
 * the assignment tree, the search buttons, rights levels, requests to the main window, and mapped
 * paths. Dialogs never open: each test queues answers with platform::Modal, which hands them out
 * in order to the dialogs the page raises. platform::Shell records launches rather than running
 * them. The fixture helpers select a tree node and load the list with one row selected before each
 * action.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "FileFaults.h"
#include "PageTestSupport.h"
#include "app/DataGrid.h"
#include "app/Rights.h"
#include "app/TDlgInputPara.h"
#include "documents/BrowserView.h"
#include "db/Messages.h"
#include "db/QueryOps.h"
#include "db/SqlLiterals.h"
#include "platform/Modal.h"
#include "platform/PathMapping.h"
#include "platform/Shell.h"
#include "search/TDlgSuchenUniversal.h"
#include "vouchers/BelegNummernPanel.h"
#include "vouchers/BelegPreviewPane.h"
#include "vouchers/CreateLinkPanel.h"
#include "vouchers/DropInhalte.h"
#include "vouchers/TreeNodes.h"

using namespace vouchers;
using namespace vouchers::fixture;
using platform::Modal;

namespace {
const QString kMsg = QStringLiteral("MsgBox");

// Registers the answer for the universal search dialog. It checks the search kind asked for, lets
// pick fill in the result, and returns 1 so the page takes the dialog as accepted.
void answerSearch(int expectedKind, std::function<void(search::SuchErgebnis&)> pick)
{
    Modal::expectHandler("Dialog:TDlgSuchenUniversal", [=](const platform::ModalRequest& r) {
        auto* dlg = static_cast<search::TDlgSuchenUniversal*>(r.dialog);
        EXPECT_EQ(dlg->iSuchenNach, expectedKind);
        pick(*dlg);
        return QVariant(1);
    });
}

// Answers the input dialog with the texts of its first rows; `seen` gets what it showed.
void answerInput(const QStringList& values, QStringList* seen = nullptr, int result = 1)
{
    // Fills input fields 1 to n with the given texts and returns result. The tests pass 2 to have
    // the dialog dismissed.
    Modal::expectHandler("Dialog:TDlgInputPara", [=](const platform::ModalRequest& r) {
        auto* dlg = static_cast<app::TDlgInputPara*>(r.dialog);
        if (seen)
            *seen = {dlg->windowTitle(), dlg->labText->text(), dlg->Label1->text(), dlg->fldInput1->text(),
                     dlg->Label2->text(), dlg->fldInput2->text()};
        for (int i = 0; i < values.size(); ++i) dlg->field(i + 1)->setText(values[i]);
        return QVariant(result);
    });
}

QTreeWidgetItem* nodeOf(QTreeWidget* tree, const QString& key)
{
    // Walks the whole tree and returns the first item with that node key, or null when there is
    // none.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (NodeKey(*it) == key) return *it;
    return nullptr;
}
}  // namespace

class BelegVerknPage : public PageTest {
protected:
    QString field(int id, const QString& column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM ~DOKUMENT WHERE ID=%2").arg(column).arg(id));
    }
    int count(const QString& where) { return scalar("SELECT COUNT(*) FROM ~DOKUMENT WHERE " + where).toInt(); }
    // The order's list with `id` selected.
    void showOrder(int auftrNr, int id)
    {
        // The date filter is switched off so older fixture rows are listed too. An id of 0 loads
        // the list without choosing a row.
        page->chkAnzOptNurAbDatum->setChecked(false);
        state.iAuftrNr = auftrNr;
        page->BelegNummernAnzeigen();
        page->selectNode("AUFTRNR");
        page->BelegDokumenteLaden(id);
    }
    void showAll(int id)
    {
        page->chkAnzOptNurAbDatum->setChecked(false);
        page->selectNode("INFO");
        page->BelegDokumenteLaden(id);
        // The INFO node lists every link. The assert makes sure the wanted row is really the
        // current one before the test acts on it.
        ASSERT_EQ(db::FieldInt(page->qryDokumentBelege(), "ID"), id);
    }
    void drop(QMimeData* data)
    {
        // Sends drag-enter and drop straight to the grid's viewport, checking that the page
        // accepts each event.
        QWidget* viewport = page->grdBelege->viewport();
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::LinkAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewport, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewport, &event);
        EXPECT_TRUE(event.isAccepted());
    }
    QTableWidget* panelGrid() const { return page->panCreateLink->grdAddLink; }
};

// ---------------------------------------------------------------- create-link panel

TEST_P(BelegVerknPage, ADroppedMailIsStagedListedAndFiledOnOk)
{
    page->show();
    showOrder(100, kOrder100New);
    QMimeData data;
    // The mail is 3027 bytes: the 27-byte header, where ü takes two bytes, plus 3000 x's. The
    // panel shows it as "2 kB", so the size is rounded down. The plain text on the same data must
    // be ignored in favour of the mail.
    const QByteArray mail = "Subject: Angebot Bühne\r\n\r\n" + QByteArray(3000, 'x');
    data.setData(kMailMime, mail);
    data.setText("nicht genommen");
    drop(&data);

    EXPECT_TRUE(page->panCreateLink->isVisible());
    ASSERT_EQ(panelGrid()->rowCount(), 1);
    EXPECT_EQ(panelGrid()->item(0, 0)->text(), "Angebot_Bühne.eml");
    EXPECT_EQ(panelGrid()->item(0, 1)->text(), "Datei Angebot_Bühne.eml");
    EXPECT_EQ(panelGrid()->item(0, 2)->text(), "2 kB");
    const QString staged = state.sPublicFolder + "Angebot_Bühne.eml";
    EXPECT_EQ(readFile(staged), mail);

    // The second column is the subject; editing it changes the D_BETREFF that OK stores.
    panelGrid()->item(0, 1)->setText("Angebot per Mail");
    QSignalSpy reloaded(&page->qryDokumentBelege(), &db::Query::afterOpen);
    // OK moves the staged file into the documents folder and stores the link with order 100 and
    // that order's contact 1. It then hides the panel and reopens the list.
    page->panCreateLink->btnListBoxFilesOK->click();
    EXPECT_FALSE(page->panCreateLink->isVisible());
    EXPECT_FALSE(QFileInfo::exists(staged));
    EXPECT_EQ(readFile(docDir + "Angebot_Bühne.eml"), mail);
    ASSERT_EQ(count("D_BETREFF='Angebot per Mail'"), 1);
    EXPECT_EQ(count("D_BETREFF='Angebot per Mail' AND D_BEZUG_AUFTRNR=100 AND D_BEZUG_RECHNNR=0 AND D_BEZUG_ADRNR=1"), 1);
    EXPECT_GE(reloaded.count(), 1);
    EXPECT_EQ(listedIds().size(), 4);  // the order's three links and the new one
    // The order's contact has become the current contact.
    EXPECT_EQ(state.iAdrNr, 1);
}

TEST_P(BelegVerknPage, DroppedFileNamesOnlyShowAnEmptyPanelAndOkReloads)
{
    showOrder(100, 0);
    QMimeData data;
    // Dropped file names carry no contents, so nothing is staged. OK only reloads, and the named
    // file stays where it is.
    data.setUrls({QUrl::fromLocalFile(docDir + "Notiz.txt")});
    drop(&data);
    EXPECT_TRUE(page->panCreateLink->isVisibleTo(page.get()));
    EXPECT_EQ(panelGrid()->rowCount(), 0);
    QSignalSpy reloaded(&page->qryDokumentBelege(), &db::Query::afterOpen);
    EXPECT_TRUE(page->panCreateLink->btnListBoxFilesOKClick());
    EXPECT_EQ(reloaded.count(), 1);
    EXPECT_FALSE(page->panCreateLink->isVisibleTo(page.get()));
    EXPECT_TRUE(QFileInfo::exists(docDir + "Notiz.txt"));
}

TEST_P(BelegVerknPage, CancelAndFocusLossDropTheStagedFilesButNeverScans)
{
    page->show();
    QApplication::setActiveWindow(page.get());
    showOrder(100, 0);
    const QList<documents::NamedFileContent> contents{{"Anhang.pdf", "A"}, {"Anhang.pdf", "B"}};
    page->DropComboTarget1Drop({{documents::kNamedFileContentsMime, documents::EncodeNamedFileContents(contents)}});
    ASSERT_EQ(panelGrid()->rowCount(), 2);
    // Two entries of one name: the second is staged beside the first, not over it.
    const QString first = page->panCreateLink->dateiDerZeile(0), second = page->panCreateLink->dateiDerZeile(1);
    EXPECT_NE(first, second);
    EXPECT_EQ(readFile(first), "A");
    EXPECT_EQ(readFile(second), "B");
    page->panCreateLink->btnListBoxFilesCancel->click();
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_FALSE(QFileInfo::exists(second));
    EXPECT_FALSE(page->panCreateLink->isVisible());

    // Scanned files lie in the scan folder: dropping the batch leaves them there.
    const QString scan = tempDir.filePath("scans/scan1.png");
    ASSERT_TRUE(writeFile(scan, "PNG"));
    // A scanned file is listed by its full path with no size. Cancelling the batch must not delete
    // it.
    page->panCreateLink->dateienAnzeigen({scan});
    EXPECT_EQ(panelGrid()->item(0, 0)->text(), scan);
    EXPECT_EQ(panelGrid()->item(0, 2)->text(), "");
    platform::Shell::clearRecorded();
    page->panCreateLink->grdAddLinkDblClick(0);
    EXPECT_TRUE(platform::Shell::recorded().value(0).contains(scan));
    page->panCreateLink->btnListBoxFilesCancelClick();
    EXPECT_TRUE(QFileInfo::exists(scan));

    // The focus leaving the panel for another control of the page drops the batch too.
    page->DropComboTarget1Drop({{documents::kNamedFileContentsMime, documents::EncodeNamedFileContents(contents)}});
    const QString staged = page->panCreateLink->dateiDerZeile(0);
    panelGrid()->setFocus();
    page->editSearchBelege->setFocus();
    QCoreApplication::processEvents();
    // Skips when the platform grants no keyboard focus, since the focus change is what the test
    // needs.
    if (QApplication::focusWidget() != page->editSearchBelege) GTEST_SKIP() << "no keyboard focus on this platform";
    EXPECT_FALSE(page->panCreateLink->isVisible());
    EXPECT_FALSE(QFileInfo::exists(staged));
}

TEST_P(BelegVerknPage, AStagingFolderThatCannotBeMadeTakesNothingOver)
{
    // Putting a file where the staging folder goes makes creating the folder fail. The page
    // reports it, lists nothing, and leaves the file's content as it was.
    state.sPublicFolder = docDir + "Notiz.txt" + QDir::separator();  // a file stands where the folder goes
    Modal::expect(kMsg, db::mrOk, "Die übergebenen Dateien konnten nicht übernommen werden:");
    page->DropComboTarget1Drop({{kMailMime, "Subject: Plan\r\n\r\n"}});
    EXPECT_EQ(panelGrid()->rowCount(), 0);
    EXPECT_EQ(readFile(docDir + "Notiz.txt"), "Inhalt\n");
}

TEST_P(BelegVerknPage, ScannedFilesAreFiledAtOnce)
{
    showOrder(100, kOrder100New);
    const QString scan1 = tempDir.filePath("scans/scan1.png"), scan2 = tempDir.filePath("scans/scan2.png");
    ASSERT_TRUE(writeFile(scan1, "1"));
    ASSERT_TRUE(writeFile(scan2, "2"));
    // Scans skip the panel: each file is moved into the documents folder and linked to order 100
    // with subject "Datei <name>".
    page->ScannedFilesAblegen({scan1, scan2});
    EXPECT_FALSE(page->panCreateLink->isVisibleTo(page.get()));
    EXPECT_FALSE(QFileInfo::exists(scan1));
    EXPECT_FALSE(QFileInfo::exists(scan2));
    EXPECT_EQ(count("D_BETREFF='Datei scan1.png' AND D_DATEINAME='scan1.png' AND D_BEZUG_AUFTRNR=100"), 1);
    EXPECT_EQ(count("D_BETREFF='Datei scan2.png' AND D_DATEINAME='scan2.png'"), 1);
    EXPECT_EQ(readFile(docDir + "scan2.png"), "2");
}

TEST_P(BelegVerknPage, FilesThatFailStayListedAndTheOthersAreFiled)
{
    showOrder(100, kOrder100New);
    const QString good = tempDir.filePath("scans/gut.png");
    ASSERT_TRUE(writeFile(good, "1"));
    // The missing file stays listed and OK returns false. The existing one is still filed and the
    // list is reloaded with it.
    page->panCreateLink->dateienAnzeigen({tempDir.filePath("scans/weg.png"), good});
    Modal::expect(kMsg, db::mrOk, "weg.png wurde nicht gefunden");
    EXPECT_FALSE(page->panCreateLink->btnListBoxFilesOKClick());
    EXPECT_TRUE(page->panCreateLink->isVisibleTo(page.get()));
    ASSERT_EQ(panelGrid()->rowCount(), 1);
    EXPECT_TRUE(panelGrid()->item(0, 0)->text().endsWith("weg.png"));
    EXPECT_EQ(count("D_DATEINAME='gut.png'"), 1);
    EXPECT_EQ(listedIds().size(), 4);  // reloaded with the filed one
}

TEST_P(BelegVerknPage, AFolderThatCannotBeMadeKeepsThePanelOpenAndCopiesNothing)
{
    // This parameter gives orders a subfolder "Auftrag". A plain file of that name blocks creating
    // the subfolder, so nothing is copied and the staged mail stays.
    exec("INSERT INTO ~KELPARAM (PARAMNAME,PARAMVARIANTE,PARAMTEXT1) VALUES ('DOKUMENTE','ORDNER_AUFTR','Auftrag')");
    ASSERT_TRUE(writeFile(docDir + "Auftrag", "eine Datei"));
    showOrder(100, kOrder100New);
    page->DropComboTarget1Drop({{kMailMime, "Subject: Plan\r\n\r\n"}});
    Modal::expect(kMsg, db::mrOk, "Verzeichnis konnte nicht angelegt werden:");
    EXPECT_FALSE(page->panCreateLink->btnListBoxFilesOKClick());
    EXPECT_TRUE(page->panCreateLink->isVisibleTo(page.get()));
    EXPECT_TRUE(QFileInfo::exists(state.sPublicFolder + "Plan.eml"));
    EXPECT_EQ(count("D_DATEINAME='Plan.eml'"), 0);
}

// ---------------------------------------------------------------- new links

TEST_P(BelegVerknPage, LinkInPlaceTakesCurrentNumbersAndTheRowsForTheRest)
{
    const QString picked = QDir::toNativeSeparators(tempDir.filePath("elsewhere/Vertrag.pdf"));
    ASSERT_TRUE(writeFile(picked, "V"));
    // The current contact and order win over the row's values. Everything else, here the invoice,
    // comes from the selected row. The workshop reference stays NULL. The file is linked where it
    // lies, with its folder stored with a trailing separator.
    const struct {
        int adrNr, auftrNr;
        int rowId;
        int expectedAdr, expectedAuftr, expectedRech;
    } cases[] = {
        {0, 100, kInvoice500, 1, 100, 500},  // current order, the row's invoice and contact
        {2, 0, kInvoice500, 2, 0, 500},       // the current contact wins over the row's
        {0, 0, kOrder200, 2, 200, 0},         // neither: all from the row
    };
    int n = 0;
    for (const auto& c : cases) {
        showAll(c.rowId);
        state.iAdrNr = c.adrNr;
        state.iAuftrNr = c.auftrNr;
        Modal::expect("OpenFile", picked);
        page->btnVerknNeuClick();
        ++n;
        EXPECT_EQ(count("D_DATEINAME='Vertrag.pdf'"), n);
        const QString where = QStringLiteral("D_DATEINAME='Vertrag.pdf' AND D_BEZUG_ADRNR=%1 AND D_BEZUG_AUFTRNR=%2 "
                                             "AND D_BEZUG_RECHNNR=%3 AND D_BEZUG_REPAUFTRNR IS NULL AND D_PFAD=%4")
                                  .arg(c.expectedAdr)
                                  .arg(c.expectedAuftr)
                                  .arg(c.expectedRech)
                                  .arg(db::SqlStr(QFileInfo(picked).absolutePath() + QDir::separator()));
        EXPECT_EQ(count(where), 1) << c.rowId;
    }
    EXPECT_EQ(state.userSettings.text("OpenDialog1InitialDir"), QFileInfo(picked).absolutePath() + QDir::separator());
    EXPECT_TRUE(QFileInfo::exists(picked));  // linked where it lies

    // Neither a current contact nor a row: refused before the picker.
    page->selectNode("INFO");
    // The search for "NICHTS" empties the list, so there is no row to take a contact from. The
    // refusal comes before the file picker is asked.
    page->editSearchBelege->setText("NICHTS");
    page->BelegDokumenteLaden(0);
    state.iAdrNr = 0;
    Modal::expect(kMsg, db::mrOk, "Hierfür muss eine Adresse ausgewählt werden!");
    page->btnVerknNeuClick();
    // A name the database would store otherwise is refused.
    state.iAdrNr = 1;
    const QString odd = QDir::toNativeSeparators(tempDir.filePath("elsewhere/O'Neil.pdf"));
    ASSERT_TRUE(writeFile(odd, "O"));
    Modal::expect("OpenFile", odd);
    // A name with a quote is refused rather than stored in changed form.
    Modal::expect(kMsg, db::mrOk, "Die Datei kann nicht verknüpft werden:");
    page->btnVerknNeuClick();
    EXPECT_EQ(count("D_DATEINAME LIKE 'O%Neil.pdf'"), 0);
}

TEST_P(BelegVerknPage, WebLinkNeedsAContactAndStoresTheAddress)
{
    Modal::expect(kMsg, db::mrOk, "Hierfür muss eine Adresse ausgewählt werden!");
    page->btnWWWNeuClick();
    state.iAdrNr = 2;
    state.iAuftrNr = 200;
    state.iEingRechID = 7;
    host.webAnswer = "https://www.example.com/a'b";
    // The stored address has its quote percent-encoded as %27 and an empty D_PFAD. The current
    // incoming invoice 7 is not stored on a web link.
    page->btnWWWNeuClick();
    EXPECT_EQ(count("D_DATEINAME='https://www.example.com/a%27b' AND D_PFAD='' AND D_BEZUG_ADRNR=2 AND "
                    "D_BEZUG_AUFTRNR=200 AND D_BEZUG_EINGERCHNR IS NULL"),
              1);
    // An empty answer from the host counts as cancelled and stores nothing.
    host.webAnswer.clear();  // cancelled
    page->btnWWWNeuClick();
    EXPECT_EQ(count("D_PFAD=''"), 2);

    // Refusing INSERTs makes saving fail; the page reports it and the count stays 2.
    refuseOnLinks("INSERT");
    host.webAnswer = "https://www.example.com/neu";
    Modal::expect(kMsg, db::mrOk, "Die Verknüpfung konnte nicht gespeichert werden:");
    page->btnWWWNeuClick();
    EXPECT_EQ(count("D_PFAD=''"), 2);
}

// ---------------------------------------------------------------- edits

TEST_P(BelegVerknPage, DeleteAsksAboutTheFileOnlyWhenNoOtherLinkUsesIt)
{
    // A web link: one question, no file.
    showAll(kWebLink);
    Modal::expect(kMsg, db::mrYes, "Wollen Sie diese Dokumenten-Verknüpfung jetzt wirklich löschen? ");
    page->btnVerknLoeschenClick();
    EXPECT_EQ(count("ID=12"), 0);

    // Answer No to the file: the link goes, the file stays.
    showAll(kContact1Only);
    Modal::expect(kMsg, db::mrYes, "wirklich löschen?");
    Modal::expect(kMsg, db::mrNo, "Wollen Sie die zugehörige Datei\r\n" + docDir + "Notiz.txt\r\nauch löschen? ");
    page->btnVerknLoeschenClick();
    EXPECT_EQ(count("ID=3"), 0);
    EXPECT_TRUE(QFileInfo::exists(docDir + "Notiz.txt"));

    // Another link names the same file: no file question, the file stays.
    exec("UPDATE ~DOKUMENT SET D_DATEINAME='Brief.txt' WHERE ID=" + QString::number(kOrder200));
    showAll(kContact1Nulls);
    Modal::expect(kMsg, db::mrYes, "wird noch von einer weiteren Verknüpfung verwendet");
    page->btnVerknLoeschenClick();
    EXPECT_EQ(count("ID=8"), 0);
    EXPECT_TRUE(QFileInfo::exists(docDir + "Brief.txt"));

    // The last link of a file, Yes to both.
    showAll(kOrder200);
    Modal::expect(kMsg, db::mrYes);
    Modal::expect(kMsg, db::mrYes, "auch löschen?");
    page->btnVerknLoeschenClick();
    EXPECT_FALSE(QFileInfo::exists(docDir + "Brief.txt"));
    EXPECT_EQ(count("ID=5"), 0);
    // Every queued answer must have been used up, which checks that no question was skipped.
    EXPECT_TRUE(Modal::unusedAnswers().isEmpty());
}

TEST_P(BelegVerknPage, AFailedDeleteBeepsWarnsAndKeepsTheFile)
{
    // With DELETEs refused, the file stays even though both questions were answered Yes. So the
    // file goes only after its link.
    refuseOnLinks("DELETE");
    showAll(kContact1Only);
    Modal::expect(kMsg, db::mrYes);
    Modal::expect(kMsg, db::mrYes, "auch löschen?");
    Modal::expect(kMsg, db::mrOk, "Das Löschen war nicht erfolgreich...");
    platform::Shell::clearRecorded();
    page->btnVerknLoeschenClick();
    EXPECT_TRUE(platform::Shell::recorded().join('|').contains("beep"));
    EXPECT_TRUE(QFileInfo::exists(docDir + "Notiz.txt"));
    EXPECT_EQ(count("ID=3"), 1);
}

TEST_P(BelegVerknPage, AFileThatCannotBeDeletedAfterItsLinkIsSaid)
{
    showAll(kContact1Only);
    // Locks docDir against deletion, or skips the test where the platform cannot. The link is
    // deleted and the file stays.
    FREEZE_OR_SKIP(frozen, docDir);
    Modal::expect(kMsg, db::mrYes);
    Modal::expect(kMsg, db::mrYes, "auch löschen?");
    Modal::expect(kMsg, db::mrOk, "konnte aber nicht gelöscht werden");
    page->btnVerknLoeschenClick();
    EXPECT_EQ(count("ID=3"), 0);
    EXPECT_TRUE(QFileInfo::exists(docDir + "Notiz.txt"));
}

TEST_P(BelegVerknPage, SubjectAndRemarkThroughTheInputDialog)
{
    showAll(kOrder200);
    QStringList seen;
    answerInput({"Neuer Betreff", "Hallo O'Neil"}, &seen);
    page->btnBetrAendernClick();
    // The subject field shows the stored quote as ´, and a quote typed into the remark is stored
    // as ´ as well.
    EXPECT_EQ(seen, QStringList({"Betreff und Bemerkung", "Betreff und Bemerkung für " + docDir + "Messeplan.txt eingeben",
                                 "Betreff:", QString("Hallenplan O\u00B4Neil"), "Bemerkung:", ""}));
    EXPECT_EQ(field(kOrder200, "D_BETREFF"), "Neuer Betreff");
    EXPECT_EQ(field(kOrder200, "D_BEMERKUNG"), QString("Hallo O\u00B4Neil"));
    EXPECT_EQ(db::FieldInt(page->qryDokumentBelege(), "ID"), kOrder200);

    // Result 2 dismisses the dialog and nothing is saved.
    answerInput({"verworfen"}, nullptr, 2);
    page->btnBetrAendernClick();
    EXPECT_EQ(field(kOrder200, "D_BETREFF"), "Neuer Betreff");

    refuseOnLinks("UPDATE");
    answerInput({"geht nicht"});
    Modal::expect(kMsg, db::mrOk, "Betreff und Bemerkung konnten nicht gespeichert werden:");
    page->btnBetrAendernClick();
}

TEST_P(BelegVerknPage, MoveNeverReplacesAFileAndKeepsItsTime)
{
    const QString target = QDir::toNativeSeparators(tempDir.filePath("archiv")) + QDir::separator();
    // A file of the same name already in the target must be left untouched. The moved file gets a
    // date and time suffix instead.
    ASSERT_TRUE(writeFile(target + "Messeplan.txt", "fremd"));  // another link's file of that name
    const QDateTime old = QDateTime(kToday.addDays(-100), QTime(8, 30));
    {
        QFile f(docDir + "Messeplan.txt");
        ASSERT_TRUE(f.open(QIODevice::Append));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    showAll(kOrder200);
    // Even though the picked folder ends in a separator, the stored path must not get a second
    // one. The moved copy keeps its old modification time.
    Modal::expect("Folder", target);  // picked with its trailing separator
    Modal::expect(kMsg, db::mrYes, "wirklich nach\r\n\r\n" + target + "Messeplan_15-06-2026-12-00.txt");
    page->btnDokVerschiebenClick();
    EXPECT_EQ(field(kOrder200, "D_PFAD"), target);  // no doubled separator
    EXPECT_EQ(field(kOrder200, "D_DATEINAME"), "Messeplan_15-06-2026-12-00.txt");
    EXPECT_EQ(readFile(target + "Messeplan.txt"), "fremd");
    EXPECT_EQ(readFile(target + "Messeplan_15-06-2026-12-00.txt"), "Inhalt\n");
    EXPECT_EQ(QFileInfo(target + "Messeplan_15-06-2026-12-00.txt").lastModified(), old);
    EXPECT_FALSE(QFileInfo::exists(docDir + "Messeplan.txt"));

    // No: nothing happens; the picker cancelled: nothing either.
    showAll(kPurchase30);
    Modal::expect("Folder", target);
    Modal::expect(kMsg, db::mrNo);
    page->btnDokVerschiebenClick();
    // An empty folder answer means the picker was cancelled, so nothing is asked after it.
    Modal::expect("Folder", QString());
    page->btnDokVerschiebenClick();
    // Its own folder: nothing to move.
    Modal::expect("Folder", docDir);
    Modal::expect(kMsg, db::mrOk, "liegt bereits im Ordner");
    page->btnDokVerschiebenClick();
    EXPECT_EQ(field(kPurchase30, "D_PFAD"), docDir);
    EXPECT_TRUE(QFileInfo::exists(docDir + "Bestellung30.txt"));
}

TEST_P(BelegVerknPage, AFailedMoveLeavesLinkAndFile)
{
    const QString target = QDir::toNativeSeparators(tempDir.filePath("archiv"));
    QDir().mkpath(target);
    showAll(kPurchase30);
    {
        // The locked target makes the copy fail and the page reports it twice. The link and the
        // file stay in place.
        FREEZE_OR_SKIP(frozen, target);
        Modal::expect("Folder", target);
        Modal::expect(kMsg, db::mrYes);
        Modal::expect(kMsg, db::mrOk, "konnte nicht durchgeführt werden!");
        Modal::expect(kMsg, db::mrOk, "Das Kopieren war nicht erfolgreich...");
        page->btnDokVerschiebenClick();
    }
    EXPECT_EQ(field(kPurchase30, "D_PFAD"), docDir);
    EXPECT_TRUE(QFileInfo::exists(docDir + "Bestellung30.txt"));

    // The link cannot follow: the copy goes again.
    refuseOnLinks("UPDATE");
    Modal::expect("Folder", target);
    Modal::expect(kMsg, db::mrYes);
    Modal::expect(kMsg, db::mrOk, "Die Verknüpfung konnte nicht geändert werden");
    page->btnDokVerschiebenClick();
    EXPECT_EQ(field(kPurchase30, "D_PFAD"), docDir);
    EXPECT_TRUE(QFileInfo::exists(docDir + "Bestellung30.txt"));
    EXPECT_FALSE(QFileInfo::exists(target + QDir::separator() + "Bestellung30.txt"));
}

TEST_P(BelegVerknPage, AnOldFileThatCannotGoAfterTheMoveIsSaid)
{
    const QString target = QDir::toNativeSeparators(tempDir.filePath("archiv")) + QDir::separator();
    QDir().mkpath(target);
    showAll(kPurchase30);
    // The link already points to the target when the old file cannot be deleted; both copies
    // remain.
    FREEZE_OR_SKIP(frozen, docDir);
    Modal::expect("Folder", target);
    Modal::expect(kMsg, db::mrYes);
    Modal::expect(kMsg, db::mrOk, "konnte es aber nicht gelöscht werden");
    page->btnDokVerschiebenClick();
    EXPECT_EQ(field(kPurchase30, "D_PFAD"), target);
    EXPECT_TRUE(QFileInfo::exists(target + "Bestellung30.txt"));
    EXPECT_TRUE(QFileInfo::exists(docDir + "Bestellung30.txt"));
}

TEST_P(BelegVerknPage, RenameRefusesUnsafeNamesBeforeTheQuestion)
{
    showAll(kOrder200);
    // A slash, a backslash path, "..", a leading space, a quote and a 201-character name are each
    // refused before the rename question. The last dialog asked must be the refusal, not the
    // "umbenennen? " question.
    for (const QString& name : {QString("a/b.txt"), QString("..\\x.txt"), QString(".."), QString(" Plan.txt"),
                                QString("O'Neil.txt"), QString(201, 'x')}) {
        answerInput({name});
        Modal::expect(kMsg, db::mrOk);  // the refusal, no question
        page->btnDokUmbenennenClick();
        EXPECT_TRUE(Modal::asked().last().contains("MsgBox")) << name.toStdString();
        EXPECT_FALSE(Modal::asked().last().contains("umbenennen? ")) << name.toStdString();
        Modal::clearQueue();
    }
    EXPECT_EQ(field(kOrder200, "D_DATEINAME"), "Messeplan.txt");
    EXPECT_TRUE(QFileInfo::exists(docDir + "Messeplan.txt"));
}

TEST_P(BelegVerknPage, RenameTakesEveryLinkOfTheFileAlong)
{
    // A contact link and an article link name the same file.
    exec("UPDATE ~DOKUMENT SET D_DATEINAME='Messeplan.txt' WHERE ID=" + QString::number(kContact1Only));
    exec("INSERT INTO ~MARTBILD (ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT) VALUES ('A1',1,'Messeplan.txt'," +
         db::SqlStr(docDir) + ",'')");
    showAll(kOrder200);
    QStringList seen;
    answerInput({"Hallenplan.txt"}, &seen);
    Modal::expect(kMsg, db::mrYes, "wird auch von 2 weiteren Verknüpfungen verwendet");
    page->btnDokUmbenennenClick();
    EXPECT_EQ(seen.mid(0, 4), QStringList({"Dokument umbenennen", "Dokument " + docDir + "Messeplan.txt umbenennen",
                                           "Neuer Name:", "Messeplan.txt"}));
    EXPECT_TRUE(QFileInfo::exists(docDir + "Hallenplan.txt"));
    EXPECT_EQ(count("D_DATEINAME='Hallenplan.txt'"), 2);
    EXPECT_EQ(scalar("SELECT DATEINAME FROM ~MARTBILD WHERE ARTNR='A1'"), "Hallenplan.txt");

    // A name taken in the folder: said, and nothing changes.
    answerInput({"Notiz.txt"});
    Modal::expect(kMsg, db::mrYes);
    Modal::expect(kMsg, db::mrOk, "Im Ordner gibt es schon eine Datei");
    page->btnDokUmbenennenClick();
    EXPECT_EQ(field(kOrder200, "D_DATEINAME"), "Hallenplan.txt");

    // The links cannot follow: the file takes its old name back.
    refuseOnLinks("UPDATE");
    answerInput({"Plan.txt"});
    Modal::expect(kMsg, db::mrYes);
    Modal::expect(kMsg, db::mrOk, "die Datei behält ihren alten Namen");
    page->btnDokUmbenennenClick();
    EXPECT_TRUE(QFileInfo::exists(docDir + "Hallenplan.txt"));
    EXPECT_FALSE(QFileInfo::exists(docDir + "Plan.txt"));
    EXPECT_EQ(count("D_DATEINAME='Hallenplan.txt'"), 2);
}

// ---------------------------------------------------------------- assign tree and search buttons

TEST_P(BelegVerknPage, AssignToAnOrderChangesOnlyThatReference)
{
    showOrder(100, kOrder100Invoice500);
    // No: the link stays, but the picked order is current now.
    answerSearch(search::SucheAuftrag, [](search::SuchErgebnis& e) { e.iAuftrNr = 200; });
    // Answering No keeps the link but still makes the picked order 200 current, without reloading
    // the list.
    Modal::expect(kMsg, db::mrNo, "von Auftrag Nr. 100\r\nnach Auftr.Nr. 200 verschieben?");
    QSignalSpy reloaded(&page->qryDokumentBelege(), &db::Query::afterOpen);
    page->fcTreeViewBelegeZuordnenClick(nodeOf(page->fcTreeViewBelegeZuordnen, "ZUAUFTR"));
    EXPECT_EQ(reloaded.count(), 0);
    EXPECT_EQ(state.iAuftrNr, 200);
    EXPECT_EQ(field(kOrder100Invoice500, "D_BEZUG_AUFTRNR"), "100");

    answerSearch(search::SucheAuftrag, [](search::SuchErgebnis& e) { e.iAuftrNr = 200; });
    Modal::expect(kMsg, db::mrYes);
    page->fcTreeViewBelegeZuordnenClick(nodeOf(page->fcTreeViewBelegeZuordnen, "ZUAUFTR"));
    // Yes changes only the order reference. Invoice and contact stay, the header shows 200, and
    // the same row stays selected.
    EXPECT_EQ(field(kOrder100Invoice500, "D_BEZUG_AUFTRNR"), "200");
    EXPECT_EQ(field(kOrder100Invoice500, "D_BEZUG_RECHNNR"), "500");
    EXPECT_EQ(field(kOrder100Invoice500, "D_BEZUG_ADRNR"), "1");
    EXPECT_EQ(page->header()->labAuftrNr->text(), "200");
    EXPECT_EQ(db::FieldInt(page->qryDokumentBelege(), "ID"), kOrder100Invoice500);
}

TEST_P(BelegVerknPage, AssignTreeLeavesSetTheirReferenceAndSayDatabaseErrors)
{
    showAll(kContact1Only);
    // Assigning a workshop order asks no question.
    answerSearch(search::SucheWerkstatt, [](search::SuchErgebnis& e) { e.iRepNr = 40; });
    page->fcTreeViewBelegeZuordnenClick(nodeOf(page->fcTreeViewBelegeZuordnen, "ZUREPAUF"));
    EXPECT_EQ(field(kContact1Only, "D_BEZUG_REPAUFTRNR"), "40");

    answerSearch(search::SucheRechnung, [](search::SuchErgebnis& e) { e.iRechNr = 600; e.iAdrNr = 2; });
    Modal::expect(kMsg, db::mrYes, "nach Rechn.Nr. 600 verschieben?");
    page->fcTreeViewBelegeZuordnenClick(nodeOf(page->fcTreeViewBelegeZuordnen, "ZURECH"));
    EXPECT_EQ(field(kContact1Only, "D_BEZUG_RECHNNR"), "600");
    // The picked invoice's contact 2 and invoice 600 become current, while order and purchase
    // order are cleared.
    EXPECT_EQ(QList<int>({state.iAdrNr, state.iAuftrNr, state.iRechNr, state.iBestNr}), QList<int>({2, 0, 600, 0}));

    answerSearch(search::SucheBestellung, [](search::SuchErgebnis& e) { e.iBestNr = 30; e.iAdrNr = 2; });
    Modal::expect(kMsg, db::mrYes, "nach Bestellung Nr. 30 verschieben?");
    page->fcTreeViewBelegeZuordnenClick(nodeOf(page->fcTreeViewBelegeZuordnen, "ZUBEST"));
    EXPECT_EQ(field(kContact1Only, "D_BEZUG_BESTELLNR"), "30");

    // The contact: the question names both short names; a database error is said.
    refuseOnLinks("UPDATE");
    state.iAdrNr = 1;
    page->KontaktAnzeigen();
    answerSearch(search::SucheAdr, [](search::SuchErgebnis& e) { e.iAdrNr = 2; e.sAdrKurzname = "SCHULZ"; });
    // The question names both contacts' short names. After the UPDATE fails, the link keeps
    // contact 1, but the header already shows the picked contact.
    Modal::expect(kMsg, db::mrYes, "von \r\n\"MEIER\"\r\n\r\nnach\r\n\r\n\"SCHULZ\"");
    Modal::expect(kMsg, db::mrOk, "Das Dokument konnte nicht zugeordnet werden:");
    page->fcTreeViewBelegeZuordnenClick(nodeOf(page->fcTreeViewBelegeZuordnen, "ZUADR"));
    EXPECT_EQ(field(kContact1Only, "D_BEZUG_ADRNR"), "1");
    EXPECT_EQ(page->header()->labAdrKurzname->text(), "SCHULZ");

    // The root node and a cancelled search do nothing.
    page->fcTreeViewBelegeZuordnenClick(page->fcTreeViewBelegeZuordnen->topLevelItem(0));
    // A search answered with 2 counts as cancelled and changes nothing.
    Modal::expect("Dialog:TDlgSuchenUniversal", 2);
    page->fcTreeViewBelegeZuordnenClick(nodeOf(page->fcTreeViewBelegeZuordnen, "ZUAUFTR"));
    EXPECT_TRUE(Modal::unusedAnswers().isEmpty());
}

TEST_P(BelegVerknPage, SearchButtonsMakeThePickedRecordCurrent)
{
    const struct {
        QPushButton* button;
        int kind;
        const char* node;
        QList<int> record;  // adr, auftr, rech, best, eingrech, rep
        QList<int> listed;
    } cases[] = {
        {page->btnDokBelegeSucheKontakt, search::SucheAdr, "ADRALL", {2, 0, 0, 0, 9, 40},
         {kOrder200, kPurchase30, kIncoming7, kInvoice600, kWorkshop40, kWebLink}},
        {page->btnDokBelegeSucheAuftrag, search::SucheAuftrag, "AUFTRNR", {0, 200, 0, 0, 9, 40}, {kOrder200}},
        {page->btnDokBelegeSucheRechnung, search::SucheRechnung, "RECHNR", {0, 0, 600, 0, 9, 40}, {kInvoice600}},
        {page->btnDokBelegeSucheBestellung, search::SucheBestellung, "BESTNR", {0, 0, 0, 30, 9, 40}, {kPurchase30}},
        {page->btnDokBelegeSucheEingRechnung, search::SucheEingangsrechnung, "EINGRECH_ID", {0, 0, 0, 0, 7, 40},
         {kPurchase30, kIncoming7}},
    };
    page->chkAnzOptNurAbDatum->setChecked(false);
    for (const auto& c : cases) {
        state.iAdrNr = 1, state.iAuftrNr = 100, state.iRechNr = 500, state.iBestNr = 31, state.iEingRechID = 9,
        state.iRepAufRepNr = 40;
        answerSearch(c.kind, [](search::SuchErgebnis& e) {
            e.iAdrNr = 2, e.iAuftrNr = 200, e.iRechNr = 600, e.iBestNr = 30, e.iEingRechID = 7;
        });
        c.button->click();
        EXPECT_EQ(QList<int>({state.iAdrNr, state.iAuftrNr, state.iRechNr, state.iBestNr, state.iEingRechID,
                              state.iRepAufRepNr}),
                  c.record)
            << c.node;
        EXPECT_EQ(page->selectedNodeKey(), c.node);
        EXPECT_EQ(listedIds(), c.listed) << c.node;
    }
    // Cancelled: nothing changes.
    Modal::expect("Dialog:TDlgSuchenUniversal", 2);
    page->btnDokBelegeSucheAuftrag->click();
    EXPECT_EQ(state.iEingRechID, 7);
}

// ---------------------------------------------------------------- rights and requests

TEST_P(BelegVerknPage, RightsLevelsGateTheEditsOnThePage)
{
    const struct {
        int level;
        bool subject, deleteMoveRename;
    } cases[] = {{3, false, false}, {4, true, false}, {5, true, true}};
    for (const auto& c : cases) {
        TBelegDoksPage fresh(state, host);
        fresh.applyRights(c.level);
        app::LockControlsByRights(&fresh, c.level);
        EXPECT_EQ(fresh.btnBetrAendern->isEnabled(), c.subject) << c.level;
        EXPECT_EQ(fresh.popBetreffAendern->isEnabled(), c.subject) << c.level;
        for (QWidget* w : std::initializer_list<QWidget*>{fresh.btnVerknLoeschen, fresh.btnDokVerschieben, fresh.btnDokUmbenennen})
            EXPECT_EQ(w->isEnabled(), c.deleteMoveRename) << c.level << w->objectName().toStdString();
        for (QAction* a : {fresh.popVerknpfunglschen, fresh.popDokumentverschieben, fresh.popDokumentumbennenn})
            EXPECT_EQ(a->isEnabled(), c.deleteMoveRename) << c.level;
        // Creating links and opening are for every level.
        EXPECT_TRUE(fresh.btnVerknNeu->isEnabled());
        EXPECT_TRUE(fresh.btnDokOpen->isEnabled());
    }
}

TEST_P(BelegVerknPage, PrintScanAndMailGoThroughTheMainWindowOrSayTheyAreMissing)
{
    // While nothing is connected to the page's request signals, print, scan and mail each report
    // that they are not yet available.
    Modal::expect(kMsg, db::mrOk, "Der Ausdruck der Liste ist noch nicht verfügbar.");
    Modal::expect(kMsg, db::mrOk, "Das Scannen ist noch nicht verfügbar.");
    Modal::expect(kMsg, db::mrOk, "Das Mail-Fenster ist noch nicht verfügbar.");
    page->popDokBelegeDruckenClick();
    page->btnBelegeScannen->click();
    page->btnBelegeNeuAusOutlookClick();
    EXPECT_TRUE(Modal::unusedAnswers().isEmpty());

    QSignalSpy scan(page.get(), &TBelegDoksPage::scanRequested);
    QSignalSpy mail(page.get(), &TBelegDoksPage::mailWindowRequested);
    app::DataGrid* printed = nullptr;
    QObject::connect(page.get(), &TBelegDoksPage::gridPrintRequested, [&](app::DataGrid* g) { printed = g; });
    QObject::connect(page.get(), &TBelegDoksPage::scanRequested, [] {});
    QObject::connect(page.get(), &TBelegDoksPage::mailWindowRequested, [] {});
    // With receivers connected the requests go out as signals, and the grid handed over for
    // printing is grdBelege.
    page->popDokBelegeDrucken->trigger();
    page->btnBelegeScannen->click();
    page->btnBelegeNeuAusOutlookClick();
    EXPECT_EQ(printed, page->grdBelege);
    EXPECT_EQ(scan.count(), 1);
    EXPECT_EQ(mail.count(), 1);
}

TEST_P(BelegVerknPage, PrintWithThePreviewFocusedPrintsTheShownDocument)
{
    page->show();
    QApplication::setActiveWindow(page.get());
    page->chkVorschau->setChecked(true);
    // The first row's file is missing, which raises the message naming Anfrage.txt.
    Modal::expect(kMsg, db::mrOk, "Anfrage.txt");  // the first row's file is missing on purpose
    showAll(kOrder200);
    ASSERT_NE(page->WebBrowserBelege(), nullptr);
    page->WebBrowserBelege()->setFocus();
    QCoreApplication::processEvents();
    const QWidget* focus = QApplication::focusWidget();
    // Skips when focus cannot be placed inside the preview, since that focus is what makes
    // printing print the shown document.
    if (!focus || !page->previewPane()->isAncestorOf(focus)) GTEST_SKIP() << "no keyboard focus on this platform";
    // With the preview focused, printing offers the printer dialog, answered 2 here as cancelled.
    Modal::expect("Dialog:QPrintDialog", 2);  // the printer choice, cancelled
    page->popDokBelegeDruckenClick();
    EXPECT_TRUE(Modal::unusedAnswers().isEmpty());
}

TEST_P(BelegVerknPage, StoredPathsOfAnotherWorkstationAreMappedBothWays)
{
    platform::SetPathMappings({{"S:\\Dokumente\\", docDir}});
    struct Reset {
        // Clears the mappings when the test ends, even when an ASSERT returns early.
        ~Reset() { platform::SetPathMappings({}); }
    } reset;
    exec("UPDATE ~DOKUMENT SET D_PFAD=" + db::SqlStr("S:\\Dokumente\\") + " WHERE ID=" + QString::number(kOrder200));
    showAll(kOrder200);
    page->setInvalidLinkMarking(true);
    const app::DataGridModel* model = page->grdBelege->dataModel();
    // The mapped path resolves to an existing file, so the row is not marked red, and opening
    // launches the local file.
    EXPECT_NE(model->data(model->index(page->qryDokumentBelege().currentRow(), 0), Qt::BackgroundRole).value<QColor>(),
              QColor(Qt::red));
    platform::Shell::clearRecorded();
    page->btnDokOpenClick();
    EXPECT_TRUE(platform::Shell::recorded().value(0).contains(docDir + "Messeplan.txt"));

    // A filed scan is stored in the form of the mapping.
    state.iAuftrNr = 200;
    const QString scan = tempDir.filePath("scans/scan.png");
    ASSERT_TRUE(writeFile(scan, "S"));
    page->ScannedFilesAblegen({scan});
    // The scan is copied into the local folder but its path is stored in the mapped form
    // S:\Dokumente\.
    EXPECT_EQ(count("D_PFAD=" + db::SqlStr("S:\\Dokumente\\") + " AND D_DATEINAME='scan.png'"), 1);
    EXPECT_TRUE(QFileInfo::exists(docDir + "scan.png"));

    // A rename works on the local file and keeps the stored folder.
    answerInput({"Halle.txt"});
    Modal::expect(kMsg, db::mrYes);
    showAll(kOrder200);
    page->btnDokUmbenennenClick();
    EXPECT_TRUE(QFileInfo::exists(docDir + "Halle.txt"));
    EXPECT_EQ(field(kOrder200, "D_PFAD") + field(kOrder200, "D_DATEINAME"), "S:\\Dokumente\\Halle.txt");
}

TEST_P(BelegVerknPage, OpenDocumentAndFolderGoToTheShell)
{
    showAll(kOrder200);
    platform::Shell::clearRecorded();
    page->btnDokOpenClick();
    page->popDokumentBelegeOpenPathClick();
    showAll(kWebLink);
    page->btnDokOpenClick();
    page->popDokumentBelegeOpenPathClick();  // a web link has no folder
    const QStringList r = platform::Shell::recorded();
    // Only three launches are recorded, because the web link has no folder to open.
    ASSERT_EQ(r.size(), 3) << r.join('|').toStdString();
    EXPECT_TRUE(r[0].contains(docDir + "Messeplan.txt"));
    EXPECT_TRUE(r[1].contains(docDir));
    EXPECT_TRUE(r[2].contains("https://www.example.com/"));
}

TOLVANA_DATABASE_TEST_SUITE(BelegVerknPage);

// The article page on a small database with real files: search, tree, the link actions and
// what they do to the files on disk.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QDropEvent>
#include <QListView>
#include <QMimeData>
#include <QProcess>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "PageTestSupport.h"
#include "app/DataGrid.h"
#include "app/TDlgInputPara.h"
#include "db/DbError.h"
#include "db/Messages.h"
#include "db/Query.h"
#include "db/QueryOps.h"
#include "documents/pages/ArtikelGruppenBaum.h"
#include "documents/pages/DateiManagerDrop.h"
#include "documents/pages/TArtikelPage.h"
#include "db/SqlLiterals.h"
#include "platform/Modal.h"
#include "platform/PathMapping.h"
#include "platform/Shell.h"

namespace {

using documents::TArtikelPage;
using platform::Modal;

class TArtikelPageTest : public pagetest::PageDatabaseTest {
protected:
    void SetUp() override
    {
        PageDatabaseTest::SetUp();
        // A fatal failure in the base set-up (no database) ends SetUp here, so no rows are
        // inserted and no page is built; gtest then skips the test body.
        if (HasFatalFailure()) return;
        // K-1 and K-2 are active cables with ARTIKELART 1 and 2, and L-1 is inactive. The group
        // rows give the tree its header "+ Technik", the group Strom, the group Kabel under it and
        // the subgroup CEE under that. The search, tree and filter tests count on exactly these
        // rows.
        execAll({
            "INSERT INTO ~MART (ARTNR,TYP,BEZEICHNUNG,OBERGRUPPE,GRUPPE,UNTGRUPPE,HERSTELLER,ARTIKELART,INAKTIV) "
            "VALUES ('K-1','KABEL 3X2,5','Schuko-Kabel 3 m','Strom','Kabel','Schuko','Lapp',1,0)",
            "INSERT INTO ~MART (ARTNR,TYP,BEZEICHNUNG,OBERGRUPPE,GRUPPE,UNTGRUPPE,HERSTELLER,ARTIKELART,INAKTIV) "
            "VALUES ('K-2','KABEL 5X1,5','CEE-Kabel','Strom','Kabel','CEE','Lapp',2,0)",
            "INSERT INTO ~MART (ARTNR,TYP,BEZEICHNUNG,OBERGRUPPE,GRUPPE,UNTGRUPPE,HERSTELLER,ARTIKELART,INAKTIV) "
            "VALUES ('L-1','SPOT 575','Spot','Licht','Spots','LED','Arri',1,1)",
            "INSERT INTO ~ARTGRUPP (GRUPPENBEZ,SORTKENNZ) VALUES ('+ Technik',1)",
            "INSERT INTO ~ARTGRUPP (GRUPPENBEZ,SORTKENNZ) VALUES ('Strom',2)",
            "INSERT INTO ~AGRUPPEN (OBERGRUPPE,GRUPPE,SORTKENNZ) VALUES ('Strom','Kabel',1)",
            "INSERT INTO ~AGRUPP2 (OBERGRUPPE,GRUPPE,UNTGRUPPE,SORTKENNZ) VALUES ('Strom','Kabel','CEE',1)",
        });
        // The page is built after the rows exist. Building it does not search: the typing test
        // finds qryArtikel still closed.
        page = std::make_unique<TArtikelPage>(*state, host);
    }
    void TearDown() override
    {
        // The page goes first, so it drops its queries while the database the base class owns
        // still exists.
        page.reset();
        PageDatabaseTest::TearDown();
    }

    // Sets the text directly and calls the search once, without going through key handling, so the
    // term is used exactly as given.
    void searchFor(const QString& text)
    {
        page->EditSearchArt->setText(text);
        page->ArtikelSuchen();
    }
    // Reads one field of every row by index through valueAt, so the document cursor stays where it
    // is. Tests compare both order and content with the result.
    QStringList docColumn(const QString& field)
    {
        QStringList values;
        db::Query& q = page->qryArtikelDokumente();
        for (int r = 0; r < q.recordCount(); ++r) values << q.valueAt(r, q.fieldIndex(field)).toString();
        return values;
    }
    // Queues the path as the answer of the next file dialog, then presses "new document" so the
    // page links that file to the current article.
    void linkFile(const QString& path)
    {
        Modal::expect(QStringLiteral("OpenFile"), path);
        page->btnDokuNeuClick();
    }
    // Makes the row with this file name current. A failing ASSERT returns only from this helper
    // and prints the name, and the test goes on.
    void select(const QString& dateiname)
    {
        ASSERT_TRUE(page->qryArtikelDokumente().locate(QStringLiteral("DATEINAME"), dateiname)) << dateiname.toStdString();
    }
    // Registers a handler for the next TDlgInputPara. It checks that the dialog is the rename
    // dialog, types the new name and returns 1 as the dialog result.
    void answerRename(const QString& newName)
    {
        Modal::expectHandler(QStringLiteral("Dialog:TDlgInputPara"), [newName](const platform::ModalRequest& r) {
            auto* dlg = qobject_cast<app::TDlgInputPara*>(r.dialog);
            EXPECT_EQ(dlg->windowTitle(), "Dokument umbenennen");
            EXPECT_EQ(dlg->Label1->text(), "Neuer Name:");
            dlg->fldInput1->setText(newName);
            return QVariant(1);
        });
    }

    // Built anew in each SetUp and released in TearDown.
    std::unique_ptr<TArtikelPage> page;
};

TEST_P(TArtikelPageTest, ColumnTitlesAreNotCutOff)
{
    // Both grids are checked as built, before any search has filled them.
    pagetest::ExpectTitlesReadable(page->grdArtikel);
    pagetest::ExpectTitlesReadable(page->grdArtikelDokumente);
}

TEST_P(TArtikelPageTest, TypingSearchesForTheTermAsTyped)
{
    EXPECT_FALSE(page->qryArtikel().isOpen());  // entering the page does not search
    QTest::keyClicks(page->EditSearchArt, QStringLiteral("kabel 3*"));
    // The keys typed in lower case arrive upper-cased in the field.
    EXPECT_EQ(page->EditSearchArt->text(), "KABEL 3*");
    // Blanks and '*' become '%' wildcards: "KABEL 3*" turns into '%KABEL%3%%', which matches
    // anything with KABEL followed later by a 3.
    EXPECT_TRUE(page->qryArtikel().statementText().contains("ARTNR       like ('%KABEL%3%%')"));
    // Only K-1's type "KABEL 3X2,5" has a 3 after KABEL.
    ASSERT_EQ(page->qryArtikel().recordCount(), 1);
    EXPECT_EQ(db::FieldStr(page->qryArtikel(), "ARTNR"), "K-1");
    // The documents of the current article are loaded with the list.
    EXPECT_TRUE(page->qryArtikelDokumente().statementText().contains("WHERE ARTNR='K-1'"));

    // Up and Down move the list and leave the field alone; Backspace searches again.
    QTest::keyClick(page->EditSearchArt, Qt::Key_Backspace);
    // Three Backspaces remove "*", "3" and the blank, one search each, leaving "KABEL".
    QTest::keyClick(page->EditSearchArt, Qt::Key_Backspace);
    QTest::keyClick(page->EditSearchArt, Qt::Key_Backspace);
    // KABEL now matches both cables but not the spot.
    EXPECT_EQ(page->qryArtikel().recordCount(), 2);
    // Down moves the article cursor to K-2 without touching the text, and the documents are
    // reloaded for the new current article.
    QTest::keyClick(page->EditSearchArt, Qt::Key_Down);
    EXPECT_EQ(page->qryArtikel().currentRow(), 1);
    EXPECT_EQ(page->EditSearchArt->text(), "KABEL");
    EXPECT_TRUE(page->qryArtikelDokumente().statementText().contains("WHERE ARTNR='K-2'"));
    // PageUp jumps back to the first row.
    QTest::keyClick(page->EditSearchArt, Qt::Key_PageUp);
    EXPECT_EQ(page->qryArtikel().currentRow(), 0);
}

TEST_P(TArtikelPageTest, TreeClicksTitleClicksAndFilters)
{
    // Building the tree reports progress to the host's wait indicator, starting with its text and
    // a maximum of 100.
    page->ArtikelGruppenBaumErstellen();
    EXPECT_EQ(host.wait.events.first(), "start:Artikelgruppen werden erstellt...:100");
    // Top-level item 0 is "*", so the first group header is item 1.
    QTreeWidgetItem* header = page->TreeView1->topLevelItem(1);
    ASSERT_EQ(header->text(0), "+ Technik");
    // A header row only groups: clicking it runs no search.
    page->TreeView1Click(header);
    EXPECT_FALSE(page->qryArtikel().isOpen());

    // Three levels below the header: Strom, Kabel, CEE.
    QTreeWidgetItem* cee = header->child(0)->child(0)->child(0);
    ASSERT_EQ(cee->text(0), "CEE");
    // A leaf fills all three labels and filters on all three levels, and only K-2 is
    // Strom/Kabel/CEE.
    page->TreeView1Click(cee);
    EXPECT_EQ(page->labOBERGRUPPE->text(), "Strom");
    EXPECT_EQ(page->labGruppe->text(), "Kabel");
    EXPECT_EQ(page->labGru2->text(), "CEE");
    ASSERT_EQ(page->qryArtikel().recordCount(), 1);
    EXPECT_EQ(db::FieldStr(page->qryArtikel(), "ARTNR"), "K-2");

    page->TreeView1Click(page->TreeView1->topLevelItem(0));  // "*"
    EXPECT_EQ(page->labOBERGRUPPE->text(), "");
    // "*" clears the labels and the filter, and all three articles are listed, the inactive L-1
    // included.
    EXPECT_EQ(page->qryArtikel().recordCount(), 3);

    // Title clicks: the count is never a sort column, the mark moves to "Art.Nr.".
    emit page->grdArtikel->titleClicked(QStringLiteral("TYP"));
    // The clicked field becomes the ORDER BY of the statement and the grid's sort mark.
    EXPECT_TRUE(page->qryArtikel().statementText().endsWith("ORDER BY TYP"));
    EXPECT_EQ(page->grdArtikel->sortField(), "TYP");
    emit page->grdArtikel->titleClicked(QStringLiteral("ANZBILDER"));
    EXPECT_TRUE(page->qryArtikel().statementText().endsWith("ORDER BY ARTNR"));
    EXPECT_EQ(page->grdArtikel->sortField(), "ARTNR");
    // The sort choice is kept in the shared state, and readSettings takes it from there (see the
    // settings test).
    EXPECT_EQ(state->sOrderByArtikel, "ARTNR");

    page->rgrpArtikelartItems->button(2)->click();  // "Verkauf"
    EXPECT_EQ(page->qryArtikel().recordCount(), 1);
    // Button 0 lifts the ARTIKELART filter again.
    page->rgrpArtikelartItems->button(0)->click();
    page->chkArtikelNurMitDoks->click();
    // No article has documents yet, so "only with documents" lists none.
    EXPECT_EQ(page->qryArtikel().recordCount(), 0);
}

// A file linked, moved up, marked as standard, renamed and unlinked: the links change as
// asked, and on disk only the rename shows.
TEST_P(TArtikelPageTest, LinkMoveMarkRenameUnlink)
{
    // makeFile creates the file under files and returns its full path. files ends with a
    // separator, since it is stored as PFADNAME as it is.
    const QString a = makeFile("a.pdf");
    const QString b = makeFile("b.tiff");
    const QString c = makeFile("c.JPG");
    // Only K-1 matches, so it becomes the current article.
    searchFor(QStringLiteral("K-1"));
    linkFile(a);
    linkFile(b);
    linkFile(c);
    EXPECT_EQ(docColumn("DATEINAME"), (QStringList{"a.pdf", "b.tiff", "c.JPG"}));
    // Each new link takes the next number, 1 to 3, in the order the files were linked.
    EXPECT_EQ(docColumn("LFDNR"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(docColumn("PFADNAME"), (QStringList{files, files, files}));
    // The folder of the last picked file is stored as the start folder of the next file dialog.
    EXPECT_EQ(state->userSettings.text("OpenDialog1InitialDir"), files);

    select("c.JPG");
    // Up swaps the numbers of c.JPG (3) and b.tiff (2). The cursor stays on the moved row, now
    // number 2.
    page->btnArtDokUpClick();
    EXPECT_EQ(docColumn("DATEINAME"), (QStringList{"a.pdf", "c.JPG", "b.tiff"}));
    EXPECT_EQ(db::FieldStr(page->qryArtikelDokumente(), "DATEINAME"), "c.JPG");
    EXPECT_EQ(db::FieldInt(page->qryArtikelDokumente(), "LFDNR"), 2);

    // A picture extension: only the question about the mark.
    Modal::expect("MsgBox", db::mrYes, "Standard im Angebot drucken\" setzen?");
    // c.JPG is current. Its upper-case extension still counts as a picture, so the only question
    // is the confirmation, and only that row gets the mark.
    page->btnMartBildStandardEinClick();
    EXPECT_EQ(docColumn("BILDKENNZ"), (QStringList{"0", "1", "0"}));
    // ".TIFF" is no piece of the picture list: asked first, and the mark moves.
    select("b.tiff");
    // For b.tiff the type warning comes first, then the note that only one document may carry the
    // mark, since c.JPG already has it.
    Modal::expect("MsgBox", db::mrYes, "vom Typ \".TIFF\" und deshalb KEINE");
    Modal::expect("MsgBox", db::mrYes, "Nur EIN Dokument/Bild");
    page->btnMartBildStandardEinClick();
    EXPECT_EQ(docColumn("BILDKENNZ"), (QStringList{"0", "0", "1"}));
    Modal::expect("MsgBox", db::mrNo, "vom Typ");
    page->btnMartBildStandardEinClick();  // No ends it
    Modal::expect("MsgBox", db::mrYes, "entfernen?");
    // Clearing the mark on b.tiff leaves no row marked.
    page->btnMartBildStandardAusClick();
    EXPECT_EQ(docColumn("BILDKENNZ"), (QStringList{"0", "0", "0"}));

    // Rename: file and link follow; the renamed link stays current.
    select("b.tiff");
    answerRename(QStringLiteral("b-neu.tiff"));
    Modal::expect("MsgBox", db::mrYes, "wirklich nach");
    page->btnArtikelDokuUmbenennenClick();
    EXPECT_FALSE(QFileInfo::exists(b));
    EXPECT_TRUE(QFileInfo::exists(files + "b-neu.tiff"));
    EXPECT_EQ(docColumn("DATEINAME"), (QStringList{"a.pdf", "c.JPG", "b-neu.tiff"}));
    EXPECT_EQ(db::FieldStr(page->qryArtikelDokumente(), "DATEINAME"), "b-neu.tiff");
    // The question names the full old and new paths, separated by blank lines (CRLF pairs).
    EXPECT_TRUE(Modal::asked().last().contains(files + "b.tiff\r\n\r\nwirklich nach\r\n\r\n" + files + "b-neu.tiff"));

    // A name taken in the folder: nothing changes, and the user is told why.
    answerRename(QStringLiteral("a.pdf"));
    // The taken name is found only after the user has confirmed, then reported with an OK message.
    Modal::expect("MsgBox", db::mrYes, "wirklich nach");
    Modal::expect("MsgBox", db::mrOk, "Im Ordner gibt es schon eine Datei a.pdf");
    page->btnArtikelDokuUmbenennenClick();
    EXPECT_TRUE(QFileInfo::exists(files + "b-neu.tiff"));
    // Link list and file are unchanged after the refused rename.
    EXPECT_EQ(docColumn("DATEINAME"), (QStringList{"a.pdf", "c.JPG", "b-neu.tiff"}));
    // No after the rename question: nothing either.
    answerRename(QStringLiteral("x.tiff"));
    Modal::expect("MsgBox", db::mrNo, "wirklich nach");
    page->btnArtikelDokuUmbenennenClick();
    EXPECT_TRUE(QFileInfo::exists(files + "b-neu.tiff"));

    // Unlink: the row goes, the file stays.
    select("a.pdf");
    Modal::expect("MsgBox", db::mrYes, "wirklich löschen?");
    page->btnDokuLoeschenClick();
    EXPECT_EQ(docColumn("DATEINAME"), (QStringList{"c.JPG", "b-neu.tiff"}));
    // Deleting a link never deletes its file, and the other files are untouched too.
    EXPECT_TRUE(QFileInfo::exists(a));
    EXPECT_TRUE(QFileInfo::exists(c));
}

TEST_P(TArtikelPageTest, MovingKeepsToNeighbourNumbers)
{
    // K-1 has links 1 and 3 with a gap at 2.
    execAll({"INSERT INTO ~MARTBILD (ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT) VALUES ('K-1',1,'eins','/x/','')",
             "INSERT INTO ~MARTBILD (ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT) VALUES ('K-1',3,'drei','/x/','')"});
    searchFor(QStringLiteral("K-1"));
    select("eins");
    page->btnArtDokUpClick();  // number 1 does not move up
    EXPECT_EQ(docColumn("LFDNR"), (QStringList{"1", "3"}));
    select("drei");
    page->btnArtDokDownClick();  // the last row does not move down
    EXPECT_EQ(docColumn("LFDNR"), (QStringList{"1", "3"}));
    // With the number above free, Up gives the row that number (3 becomes 2) instead of swapping,
    // so the order stays the same.
    page->btnArtDokUpClick();  // 3 takes number 2, 1 stays
    EXPECT_EQ(docColumn("LFDNR"), (QStringList{"1", "2"}));
    EXPECT_EQ(docColumn("DATEINAME"), (QStringList{"eins", "drei"}));
    select("eins");
    // eins (1) and drei (2) are neighbours now, so Down swaps their numbers, and the cursor
    // follows eins to the second place.
    page->btnArtDokDownClick();
    EXPECT_EQ(docColumn("DATEINAME"), (QStringList{"drei", "eins"}));
    EXPECT_EQ(db::FieldStr(page->qryArtikelDokumente(), "DATEINAME"), "eins");

    // Right after the list opened, the first link does not move up, even with a free number
    // above it; once the cursor has moved, it does.
    execAll({"INSERT INTO ~MARTBILD (ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT) VALUES ('K-2',2,'zwei','/x/','')",
             "INSERT INTO ~MARTBILD (ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT) VALUES ('K-2',3,'drei','/x/','')"});
    searchFor(QStringLiteral("K-2"));
    // Straight after the search, Up leaves number 2 where it is although 1 is free.
    page->btnArtDokUpClick();
    EXPECT_EQ(docColumn("LFDNR"), (QStringList{"2", "3"}));
    // Moving away and back makes the same row current again, and now Up gives it the free number
    // 1.
    page->qryArtikelDokumente().next();
    page->qryArtikelDokumente().prior();
    page->btnArtDokUpClick();
    EXPECT_EQ(docColumn("LFDNR"), (QStringList{"1", "3"}));
}

TEST_P(TArtikelPageTest, WithoutArticleNothingIsLinked)
{
    // No search has run, so no article is current: only this message, no file dialog and no row.
    Modal::expect("MsgBox", db::mrOk, "Bitte wählen Sie zuerst einen Artikel");
    page->btnDokuNeuClick();  // no file dialog, no row
    // A drop without a current article links nothing either.
    page->ArtikelDokumenteDrop({makeFile("d.pdf")});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ~MARTBILD"), "0");

    searchFor(QStringLiteral("K-2"));
    // A drop links the file directly, without a file dialog.
    page->ArtikelDokumenteDrop({files + "d.pdf"});
    EXPECT_EQ(docColumn("DATEINAME"), (QStringList{"d.pdf"}));
    // A search that lists no article leaves the links of K-2 in view, but they are no
    // article's current links: nothing is asked, moved or deleted.
    searchFor(QStringLiteral("NIEMAND"));
    EXPECT_EQ(docColumn("DATEINAME"), (QStringList{"d.pdf"}));
    page->btnDokuLoeschenClick();
    page->btnArtDokDownClick();
    page->btnArtikelDokuUmbenennenClick();
    page->btnMartBildStandardAusClick();
    // The K-2 link survives all four actions with its number 1, and none of them showed a message,
    // since none was queued.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ~MARTBILD WHERE ARTNR='K-2' AND LFDNR=1"), "1");
    searchFor(QStringLiteral("K-2"));
    // The file dialog cancelled: nothing.
    Modal::expect(QStringLiteral("OpenFile"), QString());
    page->btnDokuNeuClick();
    EXPECT_EQ(docColumn("DATEINAME"), (QStringList{"d.pdf"}));
    // A new name with an apostrophe would leave the link behind: refused before anything moves.
    answerRename(QStringLiteral("d'x.pdf"));
    Modal::expect("MsgBox", db::mrOk, "Apostroph");
    page->btnArtikelDokuUmbenennenClick();
    EXPECT_TRUE(QFileInfo::exists(files + "d.pdf"));
    // Names with a folder part, blanks the link would lose, or longer than the column are
    // refused before the question is asked.
    for (const QString& name : {QStringLiteral("../d.pdf"), QStringLiteral("a\\d.pdf"), QString(101, QLatin1Char('x'))}) {
        answerRename(name);
        Modal::expect("MsgBox", db::mrOk, name.size() > 100 ? "höchstens 100 Zeichen" : "Schrägstrich");
        page->btnArtikelDokuUmbenennenClick();
    }
    EXPECT_TRUE(QFileInfo::exists(files + "d.pdf"));
    EXPECT_EQ(docColumn("DATEINAME"), (QStringList{"d.pdf"}));
}

TEST_P(TArtikelPageTest, OpenViewAndButtonsOfTheBar)
{
    // The blank in the name checks that the open URL is encoded.
    const QString a = makeFile("a b.pdf");
    searchFor(QStringLiteral("K-1"));
    page->ArtikelDokumenteDrop({a});
    page->btnArtikelOpenDokClick();
    // Opening goes to the shell as a file URL of the stored path.
    EXPECT_EQ(platform::Shell::recorded(), (QStringList{"open:" + QUrl::fromLocalFile(a).toString()}));
    page->btnArtikelViewDokClick();
    page->btnZurueck->click();
    page->btnHilfe->click();
    page->btnDateiManager->click();
    // Viewing goes to the host with the plain path. The bar buttons call the host's menu, help and
    // file-manager actions, in that order.
    EXPECT_EQ(host.calls, (QStringList{"view:" + a, "menu", "help", "filemanager"}));
}

// A drag from the file manager carries no data: the file is the one its fields show.
TEST_P(TArtikelPageTest, DropsFromTheFileManager)
{
    // A widget tree with the object names DateiManagerDrop looks for: the path and file fields,
    // the link arrow and the shell list.
    QWidget fileManager;
    auto* editPfad = new QLineEdit(files, &fileManager);
    editPfad->setObjectName("editPfad");
    auto* editDatei = new QLineEdit(QStringLiteral("e.pdf"), &fileManager);
    editDatei->setObjectName("editDatei");
    auto* arrow = new QLabel(&fileManager);
    arrow->setObjectName("imgVerknuepfungDateiManager");
    auto* fileList = new QListView(&fileManager);
    fileList->setObjectName("LMDShellList1");
    // An unnamed widget, which is not a source DateiManagerDrop knows.
    auto* other = new QLabel(&fileManager);
    using documents::DateiManagerDrop;
    // Both the arrow and the list yield path field plus file field.
    EXPECT_EQ(DateiManagerDrop::DateiDesDateiManagers(arrow), files + "e.pdf");
    EXPECT_EQ(DateiManagerDrop::DateiDesDateiManagers(fileList), files + "e.pdf");
    EXPECT_EQ(DateiManagerDrop::DateiDesDateiManagers(other), "");
    EXPECT_EQ(DateiManagerDrop::DateiDesDateiManagers(nullptr), "");  // from another program
    editDatei->clear();  // a folder is selected
    EXPECT_EQ(DateiManagerDrop::DateiDesDateiManagers(arrow), "");

    // Any drag over the document list is accepted; a drop from elsewhere adds nothing.
    searchFor(QStringLiteral("K-1"));
    QWidget* viewport = page->grdArtikelDokumente->viewport();
    QMimeData data;
    data.setText(QStringLiteral("x"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The event starts out ignored, so isAccepted afterwards shows what the page's handler did.
    enter.ignore();
    QApplication::sendEvent(viewport, &enter);
    EXPECT_TRUE(enter.isAccepted());
    // The drop carries only text and comes from no file-manager widget, so nothing is linked.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    EXPECT_TRUE(docColumn("DATEINAME").isEmpty());
}

TEST_P(TArtikelPageTest, RowColours)
{
    // Of K-2's two links one file is missing and one exists.
    exec("INSERT INTO ~MARTBILD (ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT) VALUES ('K-2',1,'fehlt.pdf','" + files + "','')");
    exec("INSERT INTO ~MARTBILD (ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT) VALUES ('K-2',2,'da.pdf','" + files + "','')");
    makeFile("da.pdf");
    // An empty search lists all three articles in ARTNR order: K-1, K-2, L-1.
    searchFor(QString());
    QAbstractItemModel* m = page->grdArtikel->model();
    // Colour and font are read from column 1 of the article grid.
    const auto fg = [m](int row) { return m->data(m->index(row, 1), Qt::ForegroundRole).value<QColor>(); };
    const auto bold = [m](int row) { return m->data(m->index(row, 1), Qt::FontRole).value<QFont>().bold(); };
    // K-1 (current), K-2 sale, L-1 inactive.
    EXPECT_FALSE(fg(0).isValid());
    EXPECT_EQ(fg(1), QColor(0x00, 0x00, 0xA4));  // $A40000 is a dark blue
    EXPECT_EQ(fg(2), QColor(0x80, 0x80, 0x80));
    EXPECT_TRUE(bold(1));
    EXPECT_FALSE(bold(0));
    page->qryArtikel().moveTo(1);  // highlighted: the sale colour gives way
    EXPECT_FALSE(fg(1).isValid());
    // The ARTIKELART column shows its text.
    EXPECT_EQ(page->grdArtikel->model()->data(m->index(1, 9)).toString(), "2");

    QAbstractItemModel* d = page->grdArtikelDokumente->model();
    const auto dfg = [d](int row) { return d->data(d->index(row, 0), Qt::ForegroundRole).value<QColor>(); };
    const auto dbg = [d](int row) { return d->data(d->index(row, 0), Qt::BackgroundRole).value<QColor>(); };
    EXPECT_FALSE(dfg(0).isValid());  // marking off
    page->chkArtUngueltVerknMark->setChecked(true);
    EXPECT_EQ(dbg(0), QColor(Qt::red));  // the current row: white on red
    EXPECT_EQ(dfg(0), QColor(Qt::white));
    EXPECT_FALSE(dfg(1).isValid());
    // Row 0 is no longer current, so it shows red text and no background. The existing file in row
    // 1 stays uncoloured.
    page->qryArtikelDokumente().moveTo(1);
    EXPECT_EQ(dfg(0), QColor(Qt::red));
    EXPECT_FALSE(dbg(0).isValid());
}

#ifndef Q_OS_WIN
// Links a Windows workstation wrote ("S:\Dokumente\...") reach their files through the
// mapping of "S:\" to a local folder; the list keeps showing what the database holds.
TEST_P(TArtikelPageTest, LinksOfAWindowsWorkstationThroughThePathMapping)
{
    // The local folder that "S:\" is mapped to.
    const QString laufwerk = QDir(tempDir.path()).filePath(QStringLiteral("laufwerk-s")) + QLatin1Char('/');
    const QString ordner = laufwerk + QStringLiteral("Dokumente/4711/");
    ASSERT_TRUE(QDir().mkpath(ordner));
    platform::SetPathMappings({{QStringLiteral("S:\\"), laufwerk}});
    // The destructor clears the mappings at scope end, even when an ASSERT returns early, so later
    // tests see no mapping.
    struct Reset { ~Reset() { platform::SetPathMappings({}); } } reset;
    // The files are created empty, and only their existence matters.
    for (const char* name : {"plan.pdf", "ohne-trenner.pdf"}) QFile(ordner + name).open(QIODevice::WriteOnly);
    const auto insert = [this](int lfdNr, const QString& name, const QString& pfad) {
        exec(QStringLiteral("INSERT INTO ~MARTBILD (ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT) VALUES ('K-2',%1,%2,%3,'')")
                 .arg(lfdNr)
                 .arg(db::SqlStr(name), db::SqlStr(pfad)));
    };
    insert(1, "plan.pdf", "S:\\Dokumente\\4711\\");
    insert(2, "ohne-trenner.pdf", "s:\\Dokumente\\4711");  // folder without its trailing separator
    insert(3, "fehlt.pdf", "S:\\Dokumente\\4711\\");
    searchFor(QStringLiteral("K-2"));
    // The list shows the stored Windows paths as they are, not the mapped ones.
    EXPECT_EQ(docColumn("PFADNAME"),
              (QStringList{"S:\\Dokumente\\4711\\", "s:\\Dokumente\\4711", "S:\\Dokumente\\4711\\"}));

    page->chkArtUngueltVerknMark->setChecked(true);
    QAbstractItemModel* d = page->grdArtikelDokumente->model();
    const auto fg = [d](int row) { return d->data(d->index(row, 0), Qt::ForegroundRole).value<QColor>(); };
    EXPECT_FALSE(fg(0).isValid());
    EXPECT_FALSE(fg(1).isValid());
    // Both path forms resolve, upper and lower drive letter, with and without the trailing
    // separator. Only the missing file is red.
    EXPECT_EQ(fg(2), QColor(Qt::red));

    page->btnArtikelOpenDokClick();
    // After the search the first link is current, and it opens as the mapped local file.
    EXPECT_EQ(platform::Shell::recorded(), (QStringList{"open:" + QUrl::fromLocalFile(ordner + "plan.pdf").toString()}));
    select(QStringLiteral("ohne-trenner.pdf"));
    page->btnArtikelViewDokClick();
    EXPECT_EQ(host.calls, (QStringList{"view:" + ordner + "ohne-trenner.pdf"}));

    answerRename(QStringLiteral("umbenannt.pdf"));
    Modal::expect("MsgBox", db::mrYes, "wirklich nach");
    // The rename works on the local file the mapping gives, and the link keeps its stored folder
    // form.
    page->btnArtikelDokuUmbenennenClick();
    EXPECT_TRUE(QFileInfo::exists(ordner + "umbenannt.pdf"));
    EXPECT_FALSE(QFileInfo::exists(ordner + "ohne-trenner.pdf"));
    EXPECT_EQ(docColumn("DATEINAME"), (QStringList{"plan.pdf", "umbenannt.pdf", "fehlt.pdf"}));

    // A file linked here is stored as the Windows workstations name it.
    QFile(ordner + "neu.pdf").open(QIODevice::WriteOnly);
    linkFile(ordner + "neu.pdf");
    // The local folder is written back in drive form with backslashes and a trailing separator.
    EXPECT_EQ(scalar("SELECT PFADNAME FROM ~MARTBILD WHERE DATEINAME='neu.pdf'"), "S:\\Dokumente\\4711\\");
    // "V. ändern" stores the same form.
    select(QStringLiteral("fehlt.pdf"));
    Modal::expect(QStringLiteral("OpenFile"), ordner + "plan.pdf");
    // Relinking replaces both folder and name of the current link and keeps its number 3.
    page->btnArtikelVerknAendernClick();
    EXPECT_EQ(scalar("SELECT PFADNAME FROM ~MARTBILD WHERE ARTNR='K-2' AND LFDNR=3"), "S:\\Dokumente\\4711\\");
    EXPECT_EQ(scalar("SELECT DATEINAME FROM ~MARTBILD WHERE ARTNR='K-2' AND LFDNR=3"), "plan.pdf");
}

// Each step of a rename may fail: the file system refuses, or the link cannot follow.
TEST_P(TArtikelPageTest, RenameOfAMappedLinkFailsCleanlyAtEachStep)
{
    const QString laufwerk = QDir(tempDir.path()).filePath(QStringLiteral("laufwerk-s")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(laufwerk + "Bilder"));
    platform::SetPathMappings({{QStringLiteral("S:\\"), laufwerk}});
    struct Reset { ~Reset() { platform::SetPathMappings({}); } } reset;
    QFile(laufwerk + "Bilder/kabel.png").open(QIODevice::WriteOnly);
    exec(QStringLiteral("INSERT INTO ~MARTBILD (ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT) VALUES ('K-1',1,'kabel.png',%1,'')")
             .arg(db::SqlStr(QStringLiteral("S:\\Bilder\\"))));
    searchFor(QStringLiteral("K-1"));

    // chattr +i makes the folder immutable so the rename fails on disk. Where the command is not
    // permitted it fails, and this part is skipped.
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), laufwerk + "Bilder"}) == 0) {
        answerRename(QStringLiteral("kabel-neu.png"));
        Modal::expect("MsgBox", db::mrYes, "wirklich nach");
        Modal::expect("MsgBox", db::mrOk, "konnte nicht in");
        page->btnArtikelDokuUmbenennenClick();
        // The flag is removed before the checks, so the later steps and the clean-up can write to
        // the folder again.
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), laufwerk + "Bilder"});
        EXPECT_EQ(docColumn("DATEINAME"), QStringList{"kabel.png"});
        EXPECT_TRUE(QFileInfo::exists(laufwerk + "Bilder/kabel.png"));
    }

    answerRename(QStringLiteral("kabel-neu.png"));
    Modal::expect("MsgBox", db::mrYes, "wirklich nach");
    // The table goes after the file is found but before the link is updated. The database error
    // comes through to the caller, and the file is back under its old name.
    exec("DROP TABLE ~MARTBILD");
    EXPECT_THROW(page->btnArtikelDokuUmbenennenClick(), db::DbError);
    EXPECT_TRUE(QFileInfo::exists(laufwerk + "Bilder/kabel.png"));
    EXPECT_FALSE(QFileInfo::exists(laufwerk + "Bilder/kabel-neu.png"));
}

// A name or folder that SqlStr would change, a name with a separator, or one longer than its
// column would give a link that names no file: refused before anything is written.
TEST_P(TArtikelPageTest, PickedAndDroppedFilesTheLinkCannotNameAreRefused)
{
    // A folder whose name holds an apostrophe, for the folder case.
    ASSERT_TRUE(QDir().mkpath(files + "Kunde's"));
    const struct {
        QString file;
        const char* message;
    } cases[] = {
        {makeFile("O'Neil.pdf"), "Apostroph"},
        {makeFile(" vorne.pdf"), "Leerzeichen"},
        {makeFile("a\\b.pdf"), "Schrägstrich"},
        {makeFile(QString(97, QLatin1Char('x')) + ".pdf"), "höchstens 100 Zeichen"},
        {makeFile("Kunde's/a.pdf"), "Der Ordner"},
    };
    searchFor(QStringLiteral("K-1"));
    // Each name is refused with the same message whether it is picked in the dialog or dropped.
    for (const auto& c : cases) {
        Modal::expect(QStringLiteral("OpenFile"), c.file);
        Modal::expect("MsgBox", db::mrOk, c.message);
        page->btnDokuNeuClick();
        Modal::expect("MsgBox", db::mrOk, c.message);
        page->ArtikelDokumenteDrop({c.file});
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ~MARTBILD"), "0");

    // 96 characters plus ".pdf" make 100, which is accepted. 97 plus 4 make 101, which is refused
    // above.
    linkFile(makeFile(QString(96, QLatin1Char('x')) + ".pdf"));  // exactly the width
    EXPECT_EQ(docColumn("DATEINAME"), (QStringList{QString(96, QLatin1Char('x')) + ".pdf"}));
    Modal::expect(QStringLiteral("OpenFile"), files + "O'Neil.pdf");
    Modal::expect("MsgBox", db::mrOk, "Apostroph");
    // Relinking to a refused name leaves the current link as it was.
    page->btnArtikelVerknAendernClick();
    EXPECT_EQ(docColumn("DATEINAME"), (QStringList{QString(96, QLatin1Char('x')) + ".pdf"}));
}
#endif

TEST_P(TArtikelPageTest, SettingsAndSearchErrors)
{
    state->userSettings.set("chkArtikelNurMitDoks", true);
    state->userSettings.set("chkArtUngueltVerknMark", true);
    state->userSettings.set("panArtikelTreeWidth", 250);
    state->sOrderByArtikel = QStringLiteral("TYP");
    // readSettings applies the two check boxes and takes the sort order from the shared state.
    page->readSettings();
    EXPECT_TRUE(page->chkArtikelNurMitDoks->isChecked());
    EXPECT_TRUE(page->chkArtUngueltVerknMark->isChecked());
    EXPECT_EQ(page->grdArtikel->sortField(), "TYP");
    page->chkArtikelNurMitDoks->setChecked(false);
    page->writeSettings();
    EXPECT_FALSE(state->userSettings.flag("chkArtikelNurMitDoks"));
    EXPECT_EQ(state->userSettings.integer("panArtikelTreeWidth"), 250);  // never shown: kept
    // The documents panel width is written from the panel as the page built it.
    EXPECT_EQ(state->userSettings.integer("panArtikelDokumenteWidth"), 430);

    // Without ~MART the search fails: a message, a closed query and a beep through the shell.
    exec("DROP TABLE ~MART");
    Modal::expect("MsgBox", db::mrOk, "Die Artikel-Datenbank-Abfrage war nicht erfolgreich:\r\n");
    searchFor(QStringLiteral("X"));
    EXPECT_FALSE(page->qryArtikel().isOpen());
    EXPECT_EQ(platform::Shell::recorded(), QStringList{"beep"});
}

TOLVANA_DATABASE_TEST_SUITE(TArtikelPageTest);

}  // namespace

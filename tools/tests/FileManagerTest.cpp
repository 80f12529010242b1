/*
 * Tests TDlgDateiManager against a test database seeded with two folders of files and with article
 * (MARTBILD) and voucher (DOKUMENT) links to them. They cover selection, renaming and deleting a
 * file together with its links, dragging, the settings kept in the user file, and the hint panel.
 * Before the click that raises a message box or the rename input, each test queues its answer
 * through Modal::expect or expectHandler. The tests then compare the files on disk, the links read
 * back by links(), and the shell actions recorded by platform::Shell. The failure tests make one
 * step fail with a locked folder, a blocking trigger or a closed connection.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTest>
#include <QTreeView>

#include "app/AppState.h"
#include "app/TDlgInputPara.h"
#include "db/Messages.h"
#include "db/Query.h"
#include "db/SqlLiterals.h"
#include "documents/pages/DateiManagerDrop.h"
#include "platform/IniFile.h"
#include "platform/Modal.h"
#include "platform/PathMapping.h"
#include "platform/Shell.h"
#include "testsupport/DatabaseTest.h"
#include "tools/DateiListe.h"
#include "tools/DateiVerknuepfungen.h"
#include "tools/TDlgDateiManager.h"

using platform::Modal;
using tools::TDlgDateiManager;

namespace {

// Screenshots for a look by eye, when TOLVANA_TEST_SHOTS names a folder.
void saveShot(QWidget* widget, const char* name)
{
    // Without the variable it returns at once, so ordinary runs neither wait nor save images.
    const QString folder = qEnvironmentVariable("TOLVANA_TEST_SHOTS");
    if (folder.isEmpty()) return;
    // The wait processes pending events, so the widget is painted before it is grabbed.
    QTest::qWait(800);
    widget->grab().save(folder + QLatin1Char('/') + QString::fromLatin1(name));
}

// A folder in which nothing can be renamed or deleted, also for root (which ignores the
// permission bits): immutable while the guard lives.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : m_folder(folder)
    {
        // The owner and the group keep read and execute but lose write. chattr +i also stops root,
        // and m_immutable records whether it worked, so the destructor only undoes what was set.
        // Where chattr fails, only the permission bits apply.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
        m_immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) == 0;
    }
    ~ReadOnlyFolder()
    {
        // The immutable flag has to go first, or the permissions below could not be changed back.
        if (m_immutable) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_folder});
        // Makes the folder writable again, so the later steps of a test and the removal of the
        // temporary directory can change it.
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QString m_folder;
    bool m_immutable = false;
};

// Two document folders A and B, each with a file Plan.pdf. Article and voucher links name
// both; article K-1 also names Liste.pdf in A.
class FileManagerTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override
    {
        // If the base set-up failed fatally, the rest would run on no database.
        DatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        const QSqlDatabase d = connection.database();
        // The application state gets a connection of its own to the same database the fixture
        // opened, and the dialog works through that connection.
        ASSERT_TRUE(state.connection.open({d.driverName(), d.databaseName(), d.hostName(), d.port(), d.userName(),
                                           d.password(), d.connectOptions()}));
        // Native form with a trailing separator: this is the exact text stored in PFADNAME and
        // D_PFAD, and the tests compare against it.
        a = QDir::toNativeSeparators(tempDir.filePath(QStringLiteral("A"))) + QDir::separator();
        b = QDir::toNativeSeparators(tempDir.filePath(QStringLiteral("B"))) + QDir::separator();
        // Creates A as well. Unter is the folder entry that the selection test picks.
        QDir().mkpath(a + QStringLiteral("Unter"));
        QDir().mkpath(b);
        // One byte each, so every name exists as an ordinary file.
        for (const QString& f : {a + "Plan.pdf", b + "Plan.pdf", a + "Liste.pdf"}) {
            QFile file(f);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
        // The seeded links: K-1 has Plan.pdf (marked with BILDKENNZ 1) and Liste.pdf in A, K-2 has
        // Plan.pdf in B, and vouchers 1 and 2 point at Plan.pdf in A and in B. links() then equals
        // `original`.
        execAll({
            "INSERT INTO ~MART (ARTNR,TYP,BEZEICHNUNG,ARTIKELART) VALUES ('K-1','KABEL','Schuko-Kabel',1)",
            "INSERT INTO ~MART (ARTNR,TYP,BEZEICHNUNG,ARTIKELART) VALUES ('K-2','SPOT','Spot 575',1)",
            "INSERT INTO ~MARTBILD (ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT,BILDKENNZ) VALUES ('K-1',1,'Plan.pdf','" + a + "','',1)",
            "INSERT INTO ~MARTBILD (ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT,BILDKENNZ) VALUES ('K-1',2,'Liste.pdf','" + a + "','',0)",
            "INSERT INTO ~MARTBILD (ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT,BILDKENNZ) VALUES ('K-2',1,'Plan.pdf','" + b + "','',0)",
            "INSERT INTO ~DOKUMENT (ID,D_DOKUMENTENART,D_BEZUG_AUFTRNR,D_PFAD,D_DATEINAME) VALUES (1,1,100,'" + a + "','Plan.pdf')",
            "INSERT INTO ~DOKUMENT (ID,D_DOKUMENTENART,D_BEZUG_AUFTRNR,D_PFAD,D_DATEINAME) VALUES (2,1,101,'" + b + "','Plan.pdf')",
        });
        // The dialog's settings go to a file in the temporary directory. strDocDir is the starting
        // folder when that file has no folder yet.
        state.strUserFile = tempDir.filePath(QStringLiteral("TESTER.CFG"));
        state.strDocDir = a;
        dlg = std::make_unique<TDlgDateiManager>(state);
    }
    void TearDown() override
    {
        // The dialog goes while the connection is still open. The query and the connection of the
        // state are closed before the base class tears the database down.
        dlg.reset();
        state.qry1.close();
        state.connection.close();
        DatabaseTest::TearDown();
    }

    void select(const QString& folder, const QString& name)
    {
        dlg->ordnerWaehlen(folder);
        // A failed ASSERT here leaves only this helper, not the calling test; the streamed name
        // says which entry was missing.
        ASSERT_TRUE(dlg->eintragWaehlen(name)) << name.toStdString();
    }
    void answerRename(const QString& newName, int result = 1)
    {
        // Answers the next input dialog. It checks the title and that Plan.pdf is prefilled, so it
        // only fits renaming Plan.pdf. It types the new name and returns `result`: 1 accepts, and
        // the cancel test passes 2.
        Modal::expectHandler(QStringLiteral("Dialog:TDlgInputPara"), [newName, result](const platform::ModalRequest& r) {
            auto* input = qobject_cast<app::TDlgInputPara*>(r.dialog);
            EXPECT_EQ(input->windowTitle(), "Dokument umbenennen");
            EXPECT_EQ(input->fldInput1->text(), "Plan.pdf");
            input->fldInput1->setText(newName);
            return QVariant(result);
        });
    }
    // (ARTNR/LFDNR=DATEINAME) of every article link and (ID=D_DATEINAME) of every voucher link.
    QStringList links()
    {
        // Reads through the dialog's connection, so it sees what the dialog changed. The rows come
        // out like "K-1/1=Plan.pdf" for article links and "1=Plan.pdf" for voucher links, sorted
        // so comparisons are stable.
        QStringList l;
        db::Query q(&state.connection);
        q.openStatement(QStringLiteral("SELECT ARTNR, LFDNR, DATEINAME FROM MARTBILD ORDER BY ARTNR, LFDNR"));
        for (int r = 0; r < q.recordCount(); ++r)
            l << q.valueAt(r, 0).toString() + "/" + q.valueAt(r, 1).toString() + "=" + q.valueAt(r, 2).toString();
        q.openStatement(QStringLiteral("SELECT ID, D_DATEINAME FROM DOKUMENT ORDER BY ID"));
        for (int r = 0; r < q.recordCount(); ++r) l << q.valueAt(r, 0).toString() + "=" + q.valueAt(r, 1).toString();
        return l;
    }
    void blockUpdates(const QString& table, const QString& action)
    {
        // Adds a trigger named sperre that makes every `action` on the table fail: SIGNAL on
        // MariaDB, RAISE(ABORT) otherwise. It stays in place for the rest of the test.
        exec(isMariaDb() ? "CREATE TRIGGER sperre BEFORE " + action + " ON ~" + table +
                               " FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'gesperrt'"
                         : "CREATE TRIGGER sperre BEFORE " + action + " ON ~" + table +
                               " BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    }

    // What links() returns right after SetUp.
    const QStringList original{"K-1/1=Plan.pdf", "K-1/2=Liste.pdf", "K-2/1=Plan.pdf", "1=Plan.pdf", "2=Plan.pdf"};
    app::AppState state;
    std::unique_ptr<TDlgDateiManager> dlg;
    QString a, b;  // the two folders, with their trailing separator
};
TOLVANA_DATABASE_TEST_SUITE(FileManagerTest);

TEST_P(FileManagerTest, SelectionFillsTheFieldsAndTheLinkList)
{
    select(a, "Plan.pdf");
    EXPECT_EQ(dlg->editDatei->text(), "Plan.pdf");
    EXPECT_EQ(dlg->editPfad->text(), a);
    EXPECT_EQ(dlg->windowTitle(), QDir::toNativeSeparators(QDir::cleanPath(a)));
    // With the switch off, the dialog does not open its article link query at all.
    EXPECT_FALSE(dlg->qryMArtBild().isOpen()) << "the look-up switch is off";

    // With the switch on, the links of every file of that name, each with its folder.
    dlg->chkSucheDateiInDok->setChecked(true);
    select(b, "Plan.pdf");
    const db::Query& q = dlg->qryMArtBild();
    // Only article links come back here: K-1 in A and K-2 in B, A first. The voucher links are not
    // part of this query.
    ASSERT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.valueAt(0, q.fieldIndex("PFADNAME")).toString(), a);
    EXPECT_EQ(q.valueAt(1, q.fieldIndex("PFADNAME")).toString(), b);
    EXPECT_EQ(q.valueAt(1, q.fieldIndex("BEZEICHNUNG")).toString(), "Spot 575");

    // The open button reaches the shell as one open: entry with the file URL. The view button
    // instead emits dokumentAnzeigen with the native path; the spy is made after the open click
    // and counts it once.
    dlg->btnOpenDok->click();
    QSignalSpy viewed(dlg.get(), &TDlgDateiManager::dokumentAnzeigen);
    dlg->btnViewDok->click();
    EXPECT_EQ(platform::Shell::recorded(), (QStringList{"open:" + QUrl::fromLocalFile(b + "Plan.pdf").toString()}));
    ASSERT_EQ(viewed.size(), 1);
    EXPECT_EQ(viewed.first().first().toString(), b + "Plan.pdf");

    // A folder empties both fields; open, view, rename and delete then do nothing.
    select(a, "Unter");
    EXPECT_EQ(dlg->editDatei->text(), "");
    EXPECT_EQ(dlg->editPfad->text(), "");
    EXPECT_EQ(q.recordCount(), 2) << "the link list keeps its last content";
    // Cleared so that the check below shows none of the four buttons reached the shell.
    platform::Shell::clearRecorded();
    dlg->btnOpenDok->click();
    dlg->btnViewDok->click();
    dlg->btnArtikelDokuUmbenennen->click();
    dlg->btnDokuLoeschen->click();
    EXPECT_TRUE(platform::Shell::recorded().isEmpty());
    EXPECT_EQ(viewed.size(), 1);
    // Delete left the folder in place.
    EXPECT_TRUE(QFileInfo(a + "Unter").isDir());
}

TEST_P(FileManagerTest, RenameCarriesOnlyTheLinksOfThatFolder)
{
    dlg->chkSucheDateiInDok->setChecked(true);
    select(a, "Plan.pdf");
    // The spaces around the name are trimmed. The question counts 2 links, the article link K-1/1
    // and voucher 1, both in A; the Plan.pdf links in B are neither counted nor changed.
    answerRename(QStringLiteral("  Plan 2024.pdf "));
    Modal::expect("MsgBox", db::mrYes,
                  "Wollen Sie die Datei\r\n\r\n" + a + "Plan.pdf\r\n\r\nwirklich nach\r\n\r\n" + a +
                      "Plan 2024.pdf\r\n\r\n umbenennen? \r\n\r\n2 Dokumenten-Verknüpfung(en)");
    dlg->btnArtikelDokuUmbenennen->click();
    EXPECT_FALSE(QFileInfo::exists(a + "Plan.pdf"));
    EXPECT_TRUE(QFileInfo::exists(a + "Plan 2024.pdf"));
    EXPECT_TRUE(QFileInfo::exists(b + "Plan.pdf"));
    EXPECT_EQ(links(), (QStringList{"K-1/1=Plan 2024.pdf", "K-1/2=Liste.pdf", "K-2/1=Plan.pdf", "1=Plan 2024.pdf",
                                    "2=Plan.pdf"}));
    EXPECT_EQ(dlg->editDatei->text(), "Plan 2024.pdf");
    // With the switch on, the list is looked up again for the new name, which only K-1/1 has.
    EXPECT_EQ(dlg->qryMArtBild().recordCount(), 1) << "the link list shows the new name's links";
}

// Links written on another workstation store the folder in that machine's form; the path
// mapping makes them this folder's links.
TEST_P(FileManagerTest, RenameAndDeleteFindLinksStoredInAnotherWorkstationsForm)
{
    struct MappingScope {
        // The destructor clears the mapping even when an assertion ends the test early.
        explicit MappingScope(const QString& local) { platform::SetPathMappings({{QStringLiteral("S:\\"), local}}); }
        ~MappingScope() { platform::SetPathMappings({}); }
    } mapping(QDir::toNativeSeparators(tempDir.path()) + QDir::separator());
    exec("INSERT INTO ~MARTBILD (ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT) VALUES ('K-2',2,'Plan.pdf'," + db::SqlStr("S:\\A\\") + ",'')");
    exec("INSERT INTO ~MARTBILD (ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT) VALUES ('K-2',3,'Plan.pdf'," + db::SqlStr("S:\\B") + ",'')");
    select(a, "Plan.pdf");
    answerRename(QStringLiteral("Neu.pdf"));
    Modal::expect("MsgBox", db::mrYes, "3 Dokumenten-Verknüpfung(en)");
    dlg->btnArtikelDokuUmbenennen->click();
    EXPECT_EQ(links(), (QStringList{"K-1/1=Neu.pdf", "K-1/2=Liste.pdf", "K-2/1=Plan.pdf", "K-2/2=Neu.pdf",
                                    "K-2/3=Plan.pdf", "1=Neu.pdf", "2=Plan.pdf"}));

    select(b, "Plan.pdf");
    // In B, the article links K-2/1 and K-2/3 go with the file. Voucher 2 stays: deleting removes
    // article links only.
    Modal::expect("MsgBox", db::mrYes, "(incl. 2)");
    dlg->btnDokuLoeschen->click();
    EXPECT_FALSE(QFileInfo::exists(b + "Plan.pdf"));
    EXPECT_EQ(links(), (QStringList{"K-1/1=Neu.pdf", "K-1/2=Liste.pdf", "K-2/2=Neu.pdf", "1=Neu.pdf", "2=Plan.pdf"}));
}

TEST_P(FileManagerTest, RenameChangesNothingOnCancelNoOrAnUnfitName)
{
    select(a, "Plan.pdf");
    // Result 2 cancels the input, so no question follows and nothing is queued for one.
    answerRename(QStringLiteral("Neu.pdf"), 2);
    dlg->btnArtikelDokuUmbenennen->click();
    answerRename(QStringLiteral("Neu.pdf"));
    // No at the confirmation leaves the file and the links as they were.
    Modal::expect("MsgBox", db::mrNo, "wirklich nach");
    dlg->btnArtikelDokuUmbenennen->click();
    // Names a link cannot hold as they are, or that leave the folder, are refused first.
    for (const char* name : {"Plan's.pdf", "../Plan.pdf", "Unter/Plan.pdf", ".."}) {
        // Each name is refused with a single OK message, before any confirmation.
        answerRename(QString::fromUtf8(name));
        Modal::expect("MsgBox", db::mrOk);
        dlg->btnArtikelDokuUmbenennen->click();
    }
    // A name taken in the folder: the file keeps its name, and the user is told.
    answerRename(QStringLiteral("Liste.pdf"));
    // The question still comes first; the taken name only shows at the file step.
    Modal::expect("MsgBox", db::mrYes, "wirklich nach");
    Modal::expect("MsgBox", db::mrOk, "Im Ordner gibt es schon eine Datei Liste.pdf");
    dlg->btnArtikelDokuUmbenennen->click();
    EXPECT_EQ(links(), original);
    EXPECT_TRUE(QFileInfo::exists(a + "Plan.pdf"));
    // The folder still holds just the two files; no new file was created.
    EXPECT_EQ(QDir(a).entryList(QDir::Files), (QStringList{"Liste.pdf", "Plan.pdf"}));
}

// Each step of the rename fails once: the look-up, the file, the links.
TEST_P(FileManagerTest, RenameFailingAtEachStepKeepsFileAndLinksTogether)
{
    select(a, "Plan.pdf");
    {
        // The guard unlocks the folder at the end of this block, before the checks and the next
        // steps run.
        ReadOnlyFolder locked(a);
        answerRename(QStringLiteral("Neu.pdf"));
        Modal::expect("MsgBox", db::mrYes, "wirklich nach");
        Modal::expect("MsgBox", db::mrOk, "Die Datei Plan.pdf konnte nicht in Neu.pdf umbenannt werden.");
        dlg->btnArtikelDokuUmbenennen->click();
    }
    EXPECT_TRUE(QFileInfo::exists(a + "Plan.pdf"));
    EXPECT_EQ(links(), original);

    // With voucher link updates blocked, the test expects the old name on disk, no Neu.pdf, links
    // equal to original, and a beep in the shell record.
    blockUpdates("DOKUMENT", "UPDATE");
    answerRename(QStringLiteral("Neu.pdf"));
    Modal::expect("MsgBox", db::mrYes, "wirklich nach");
    Modal::expect("MsgBox", db::mrOk, "die Datei behält ihren Namen Plan.pdf");
    dlg->btnArtikelDokuUmbenennen->click();
    EXPECT_TRUE(QFileInfo::exists(a + "Plan.pdf"));
    EXPECT_FALSE(QFileInfo::exists(a + "Neu.pdf"));
    EXPECT_EQ(links(), original) << "the article link's change was rolled back";
    EXPECT_TRUE(platform::Shell::recorded().contains("beep"));

    // With the connection closed, the look-up fails before any question, so only the OK message is
    // queued.
    state.connection.close();
    answerRename(QStringLiteral("Neu.pdf"));
    Modal::expect("MsgBox", db::mrOk, "Die Dokumenten-Abfrage war nicht erfolgreich:");
    dlg->btnArtikelDokuUmbenennen->click();
    EXPECT_TRUE(QFileInfo::exists(a + "Plan.pdf"));
}

TEST_P(FileManagerTest, DeleteRemovesTheFileAndOnlyItsFoldersArticleLinks)
{
    select(a, "Plan.pdf");
    // "(incl. 1)" counts only K-1/1, the one article link to Plan.pdf in A.
    Modal::expect("MsgBox", db::mrNo, "(incl. 1)");
    dlg->btnDokuLoeschen->click();
    EXPECT_TRUE(QFileInfo::exists(a + "Plan.pdf"));
    EXPECT_EQ(links(), original);

    // The switch is off: the links are looked up for the question all the same.
    Modal::expect("MsgBox", db::mrYes,
                  "Wollen Sie diese Datei (incl. 1) Dokumenten-Verknüpfung(en) jetzt wirklich löschen? \r\n\r\n"
                  "1 Verknüpfung(en) von Belegen oder Kontakten");
    // The question also names 1 voucher link, yet "1=Plan.pdf" survives: voucher links are counted
    // here but not deleted.
    dlg->btnDokuLoeschen->click();
    EXPECT_FALSE(QFileInfo::exists(a + "Plan.pdf"));
    EXPECT_TRUE(QFileInfo::exists(b + "Plan.pdf"));
    EXPECT_EQ(links(), (QStringList{"K-1/2=Liste.pdf", "K-2/1=Plan.pdf", "1=Plan.pdf", "2=Plan.pdf"}));
    EXPECT_EQ(dlg->editDatei->text(), "") << "nothing left to drag";
    // The drop helper reads the same empty fields, so a drag would carry no file.
    EXPECT_EQ(documents::DateiManagerDrop::DateiDesDateiManagers(dlg->imgVerknuepfungDateiManager), "");
}

TEST_P(FileManagerTest, DeleteFailingAtEachStepKeepsFileAndLinks)
{
    select(a, "Plan.pdf");
    {
        // The block's end unlocks the folder again before the next step.
        ReadOnlyFolder locked(a);
        Modal::expect("MsgBox", db::mrYes, "wirklich löschen");
        Modal::expect("MsgBox", db::mrOk, "Die Datei konnte nicht gelöscht werden!");
        dlg->btnDokuLoeschen->click();
    }
    EXPECT_TRUE(QFileInfo::exists(a + "Plan.pdf"));
    EXPECT_EQ(links(), original) << "the deleted link came back with the rollback";

    // With article link deletes blocked, the link step fails and the file stays.
    blockUpdates("MARTBILD", "DELETE");
    Modal::expect("MsgBox", db::mrYes, "wirklich löschen");
    Modal::expect("MsgBox", db::mrOk, "die Datei bleibt erhalten");
    dlg->btnDokuLoeschen->click();
    EXPECT_TRUE(QFileInfo::exists(a + "Plan.pdf"));
    EXPECT_EQ(links(), original);

    // A closed connection stops the look-up, so only its error message is queued.
    state.connection.close();
    Modal::expect("MsgBox", db::mrOk, "Die Dokumenten-Abfrage war nicht erfolgreich:");
    dlg->btnDokuLoeschen->click();
    EXPECT_TRUE(QFileInfo::exists(a + "Plan.pdf"));
}

// The drag carries no data: the article page's drop target reads editPfad and editDatei of
// the window its source belongs to.
TEST_P(FileManagerTest, DragsFromTheArrowAndFromTheListWithControl)
{
    QList<QObject*> sources;
    // Replaces the real drag loop: the hook records each drag's source and frees the QDrag.
    dlg->dragAusfuehren = [&sources](QDrag* drag) {
        sources << drag->source();
        drag->deleteLater();
    };
    {
        // The block ends and the file is saved before show() reads it; the root at the temporary
        // directory puts A and B both inside the tree.
        platform::IniFile ini(state.strUserFile);
        ini.writeString("TolvanaDatMan", "RootFolder", QDir::toNativeSeparators(tempDir.path()));
        ASSERT_TRUE(ini.save());
    }
    dlg->resize(1000, 600);
    dlg->show();
    // Index 2 is the detail view.
    dlg->cboAnsicht->setCurrentIndex(2);
    QWidget* viewport = dlg->LMDShellList1->aktiveAnsicht()->viewport();
    // A plain left press on the list starts no drag, so only two sources are expected below.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));  // no drag without Control
    select(a, "Liste.pdf");
    // A left press on the arrow drags; the right press that follows does not.
    QTest::mousePress(dlg->imgVerknuepfungDateiManager, Qt::LeftButton);
    QTest::mousePress(dlg->imgVerknuepfungDateiManager, Qt::RightButton);
    // With Control, a press in the list drags the selected file, and the source is the shell list
    // widget rather than its viewport.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::ControlModifier, QPoint(900, 900));
    ASSERT_EQ(sources.size(), 2);
    EXPECT_EQ(sources.at(0), dlg->imgVerknuepfungDateiManager);
    EXPECT_EQ(sources.at(1), dlg->LMDShellList1);
    // The drag carries no data, so each source must resolve through its window's fields to A's
    // Liste.pdf.
    for (QObject* source : sources)
        EXPECT_EQ(documents::DateiManagerDrop::DateiDesDateiManagers(source), a + "Liste.pdf");
    dlg->chkSucheDateiInDok->setChecked(true);
    select(a, "Plan.pdf");
    dlg->btnHilfeVerknuepfungen->click();
    saveShot(dlg.get(), "tools-dateimanager.png");
    dlg->hide();
}

TEST_P(FileManagerTest, SettingsViewsHistoryAndTheFolderOfTheNextOpening)
{
    {
        // Presets the detail view, the switch, and B as root folder, written without a trailing
        // separator.
        platform::IniFile ini(state.strUserFile);
        ini.writeInt("TolvanaDatMan", "cboAnsichtItemIndex", 2);
        ini.writeBool("TolvanaDatMan", "chkSucheDateiInDok", true);
        ini.writeString("TolvanaDatMan", "RootFolder", QDir::toNativeSeparators(QDir::cleanPath(b)));
        ASSERT_TRUE(ini.save());
    }
    dlg->show();
    EXPECT_EQ(dlg->cboAnsicht->currentIndex(), 2);
    EXPECT_EQ(dlg->LMDShellList1->currentWidget(), dlg->LMDShellList1->detailView());
    EXPECT_TRUE(dlg->chkSucheDateiInDok->isChecked());
    // The active folder is reported in cleaned native form, without a trailing separator.
    EXPECT_EQ(dlg->aktiverOrdner(), QDir::toNativeSeparators(QDir::cleanPath(b)));
    // Just after opening there is no history to go back to.
    EXPECT_FALSE(dlg->btnPfadZurueck->isEnabled());

    // The four views: large icons, list, details, small icons.
    const std::pair<int, QListView::ViewMode> views[] = {{0, QListView::IconMode}, {1, QListView::ListMode},
                                                         {3, QListView::IconMode}};
    // Indexes 0 and 3 both use the list view in icon mode; index 2 was checked above.
    for (const auto& [index, mode] : views) {
        dlg->cboAnsicht->setCurrentIndex(index);
        EXPECT_EQ(dlg->LMDShellList1->currentWidget(), dlg->LMDShellList1->listView());
        EXPECT_EQ(dlg->LMDShellList1->listView()->viewMode(), mode);
    }
    EXPECT_EQ(dlg->LMDShellList1->detailView()->model()->headerData(3, Qt::Horizontal).toString(), "Attr");

    const QString unter = QDir::toNativeSeparators(a + "Unter");
    // History a, then Unter: back returns to a, forward to Unter, and forward is then disabled.
    // The title follows the folder.
    dlg->ordnerWaehlen(a);
    dlg->ordnerWaehlen(unter);
    dlg->btnPfadZurueck->click();
    EXPECT_EQ(dlg->aktiverOrdner(), QDir::toNativeSeparators(QDir::cleanPath(a)));
    dlg->btnPfadVor->click();
    EXPECT_EQ(dlg->aktiverOrdner(), unter);
    EXPECT_FALSE(dlg->btnPfadVor->isEnabled());
    EXPECT_EQ(dlg->windowTitle(), unter);

    // Hiding writes the settings: the last folder becomes the root, and the view is 3, the last
    // one set in the loop above.
    dlg->hide();
    {
        const platform::IniFile ini(state.strUserFile);
        EXPECT_EQ(ini.readString("TolvanaDatMan", "RootFolder"), unter);
        EXPECT_EQ(ini.readInt("TolvanaDatMan", "cboAnsichtItemIndex", -1), 3);
    }
    dlg->show();
    EXPECT_EQ(dlg->aktiverOrdner(), unter) << "the tree is rooted where the user last worked";
    // The tree's one top node is that folder.
    const QAbstractItemModel* tree = dlg->LMDShellTree1->model();
    // Exactly one top node under the root index.
    EXPECT_EQ(tree->rowCount(dlg->LMDShellTree1->rootIndex()), 1);
    EXPECT_EQ(tree->index(0, 0, dlg->LMDShellTree1->rootIndex()).data(QFileSystemModel::FilePathRole).toString(),
              QDir::fromNativeSeparators(unter));
    dlg->hide();

    // No settings yet: the computer's top level, starting in the document folder.
    QFile::remove(state.strUserFile);
    // Without a settings file, a new dialog shows the first view with the switch off and starts in
    // strDocDir.
    TDlgDateiManager fresh(state);
    fresh.show();
    EXPECT_EQ(fresh.cboAnsicht->currentIndex(), 0);
    EXPECT_FALSE(fresh.chkSucheDateiInDok->isChecked());
    EXPECT_EQ(fresh.aktiverOrdner(), QDir::toNativeSeparators(QDir::cleanPath(a)));
    fresh.hide();
}

TEST_P(FileManagerTest, HintPanelAndAFailingLookUp)
{
    // The hint panel starts hidden; the help button shows it and the close button hides it again.
    EXPECT_TRUE(dlg->panHinweis->isHidden());
    dlg->btnHilfeVerknuepfungen->click();
    EXPECT_FALSE(dlg->panHinweis->isHidden());
    EXPECT_TRUE(dlg->panHinweis->findChild<QLabel*>()->text().startsWith(
        "Wenn Sie eine Verknüpfung erstellen wollen, so ziehen Sie den Pfeil"));
    dlg->btnHinweisClose->click();
    EXPECT_TRUE(dlg->panHinweis->isHidden());

    state.connection.close();
    // The error text is followed by the driver's message, and the failure also beeps.
    Modal::expect("MsgBox", db::mrOk, "Die Dokumenten-Abfrage war nicht erfolgreich:Keine Verbindung");
    dlg->ShowFileLinks(QStringLiteral("Plan.pdf"));
    // A beep and nothing else reaches the shell.
    EXPECT_EQ(platform::Shell::recorded(), QStringList{"beep"});
}

TEST(FileManagerFolders, SameFolderIgnoresSeparatorsAndDots)
{
    QTemporaryDir dir;
    const QString f = dir.path();
    // A trailing separator and a ".." step are ignored; "x" does not have to exist for the ".." to
    // cancel it. A different folder and an empty path are not the same folder.
    EXPECT_TRUE(tools::GleicherOrdner(f, f + "/"));
    EXPECT_TRUE(tools::GleicherOrdner(f + "/x/../", f));
    EXPECT_FALSE(tools::GleicherOrdner(f + "/x", f));
    EXPECT_FALSE(tools::GleicherOrdner(QString(), f));
    // A symbolic link to the folder counts as the same folder.
    QFile::link(f, f + "-link");
    EXPECT_TRUE(tools::GleicherOrdner(f + "-link/", f));
    QFile::remove(f + "-link");
}

}  // namespace

/*
 * Runs the capture-to-filing path end to end for each database the suite is instantiated with.
 * SetUp seeds one address and one order, points the state's document, public and user-file paths
 * into the temporary folder, opens the app connection on the test database and loads the voucher
 * page on the order node. One test plays the user of the scan dialog through a modal handler, then
 * hands the returned paths to the page. The other turns mail-list drag data into the format map
 * the page's drop handler takes. Both read back what was filed through filedFile.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <memory>

#include "MailFixtures.h"
#include "WaitFor.h"
#include "app/AppState.h"
#include "app/WorkPage.h"
#include "capture/DlgScannenSettings.h"
#include "capture/Erfassung.h"
#include "capture/MailListe.h"
#include "capture/MailParser.h"
#include "capture/TDlgScannen.h"
#include "db/SqlLiterals.h"
#include "documents/LinkPath.h"
#include "platform/Clock.h"
#include "platform/Modal.h"
#include "platform/Shell.h"
#include "testsupport/DatabaseTest.h"
#include "vouchers/CreateLinkPanel.h"
#include "vouchers/TBelegDoksPage.h"
#include "app/SilentPageHost.h"

using namespace capture;
using platform::Modal;

namespace {

using Host = app::SilentPageHost;

// Gives empty bytes when the file cannot be opened, so a missing stored file shows up as a failed
// comparison instead of an error.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Scans and mails reach the voucher page as the main window hands them over, and its
// create-link panel files them into the order's documents, on SQLite and MariaDB.
class CaptureFiling : public testsupport::DatabaseTest {
protected:
    void SetUp() override {
        testsupport::DatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        // A fixed clock makes the date placeholders in the scan folder resolve to exactly one
        // known folder, the one the scan test writes into.
        platform::Clock::setFixed(QDateTime(QDate(2017, 3, 5), QTime(14, 7)));
        // Address 1 and order 100 are the pair filedFile's query expects as the reference of every
        // filed link.
        execAll({"INSERT INTO ~ADR (ADRNR,KURZNAME) VALUES (1,'MEIER')",
                 "INSERT INTO ~MAUFKO (AUFTRNR,ADRNR,VERANSTNAME) VALUES (100,1,'Sommerfest')"});
        state.strKurzname = QStringLiteral("KAI");
        state.strDocDir =
            QDir::toNativeSeparators(tempDir.filePath(QStringLiteral("docs"))) + QDir::separator();
        state.sPublicFolder = QDir::toNativeSeparators(tempDir.filePath(QStringLiteral("public"))) +
                              QDir::separator();
        state.strUserFile = tempDir.filePath(QStringLiteral("KAI.CFG"));
        QDir().mkpath(state.strDocDir);
        QDir().mkpath(state.sPublicFolder);
        const QSqlDatabase d = connection.database();
        // The app state gets its own connection built from the fixture connection's parameters, so
        // the page writes to the same database that scalar queries.
        ASSERT_TRUE(state.connection.open({d.driverName(), d.databaseName(), d.hostName(), d.port(),
                                           d.userName(), d.password(), d.connectOptions()}))
            << state.connection.lastError().toStdString();
        // The address and order numbers are set after the page exists and before the AUFTRNR node
        // is selected and loaded, so the load works on order 100.
        page = std::make_unique<vouchers::TBelegDoksPage>(state, host);
        state.iAdrNr = 1;
        state.iAuftrNr = 100;
        page->selectNode(QStringLiteral("AUFTRNR"));
        page->BelegDokumenteLaden(0);
    }
    void TearDown() override {
        // The page goes first because it uses the query and connection that are closed after it.
        page.reset();
        state.dmQry1.close();
        state.connection.close();
        testsupport::DatabaseTest::TearDown();
    }

    // The stored file of the one link of that name, as bytes; empty when there is none.
    QByteArray filedFile(const QString& name, const QString& betreff) {
        // EXPECT rather than ASSERT: a wrong count is reported with the file name, and the lookup
        // and read still run, yielding empty bytes when no row exists.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM ~DOKUMENT WHERE D_DATEINAME=" + db::SqlStr(name) +
                         " AND D_BETREFF=" + db::SqlStr(betreff) +
                         " AND D_BEZUG_AUFTRNR=100 AND D_BEZUG_ADRNR=1"),
                  QStringLiteral("1"))
            << name.toStdString();
        const QString folder =
            scalar("SELECT D_PFAD FROM ~DOKUMENT WHERE D_DATEINAME=" + db::SqlStr(name));
        // The path is built from the folder stored in the row plus the file name, so the
        // comparison checks the file the link points to.
        return readFile(documents::LocalLinkFile(folder, name));
    }

    app::AppState state;
    Host host;
    std::unique_ptr<vouchers::TBelegDoksPage> page;
};

}  // namespace

TEST_P(CaptureFiling, OkFilesEveryFileTheScannerLeft) {
    const QString scans = tempDir.filePath(QStringLiteral("scans"));
    QDir().mkpath(scans);
    DlgScannenSettings s = DlgScannenSettings::read(state.strUserFile);
    // The placeholders resolve against the fixed clock to the day folder below; the backslash path
    // and the forward-slash day path are expected to meet.
    s.konfig[0].filesPath = scans + QStringLiteral("\\{YYYY}_{MM}_{DD}");
    s.konfigWahl = 0;
    // Written before Erfassung opens the dialog, whose constructor takes the user file.
    ASSERT_TRUE(s.write(state.strUserFile));
    const QString day = scans + QStringLiteral("/2017_03_05");
    QWidget mainWindow;
    Erfassung erfassung(state, &mainWindow);

    // The user presses "Weiter", the scanner leaves two pages, then OK.
    Modal::expectHandler(QStringLiteral("Dialog:TDlgScannen"),
                         [&](const platform::ModalRequest& r) -> QVariant {
                             // The file writes that follow expect the day folder to exist once
                             // this click has started configuration 0.
                             static_cast<TDlgScannen*>(r.dialog)->weiterButton()->click();
                             // Written in reverse name order; the dialog lists by name ascending,
                             // so the returned order does not follow creation.
                             for (const char* name : {"Seite 2.png", "Seite 1.png"}) {
                                 QFile f(day + QLatin1Char('/') + QLatin1String(name));
                                 EXPECT_TRUE(f.open(QIODevice::WriteOnly));
                                 f.write(name);
                             }
                             // Returning 1 stands for OK, so scannen yields the listed paths.
                             return 1;
                         });
    const std::optional<QStringList> files = erfassung.scannen();
    ASSERT_TRUE(files && files->size() == 2);
    page->ScannedFilesAblegen(*files);

    EXPECT_EQ(filedFile(QStringLiteral("Seite 1.png"), QStringLiteral("Datei Seite 1.png")),
              "Seite 1.png");
    EXPECT_EQ(filedFile(QStringLiteral("Seite 2.png"), QStringLiteral("Datei Seite 2.png")),
              "Seite 2.png");
    // An empty day folder shows the files were moved into the document folder, not copied.
    EXPECT_TRUE(QDir(day).isEmpty()) << "the scans were moved";
    EXPECT_FALSE(page->panCreateLink->isVisibleTo(page.get()));

    // "Abbrechen" in the dialog files nothing and leaves the folder alone.
    QFile extra(day + QStringLiteral("/Seite 3.png"));
    // Created after the first filing, so the cancelled run has a file that must survive.
    ASSERT_TRUE(extra.open(QIODevice::WriteOnly));
    extra.close();
    // Result 2 is treated as cancel, as the nullopt check below shows.
    Modal::expect(QStringLiteral("Dialog:TDlgScannen"), 2);
    EXPECT_FALSE(erfassung.scannen().has_value());
    EXPECT_TRUE(QFile::exists(day + QStringLiteral("/Seite 3.png")));
    // Still only the two links filed above.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ~DOKUMENT"), QStringLiteral("2"));
}

TEST_P(CaptureFiling, DraggedMailAndAttachmentAreFiledThroughThePanel) {
    MailListe liste;
    liste.setMails({ParseMail(mailfixtures::angebotMitPdf())});
    QTreeWidgetItem* mail = liste.topLevelItem(0);
    ASSERT_EQ(mail->childCount(), 1);

    // The voucher list gets the drag data by format, as its drop target reads it.
    const auto dropOnList = [&](QTreeWidgetItem* row) {
        // dragDaten hands over a new QMimeData that the unique_ptr frees.
        std::unique_ptr<QMimeData> data(liste.dragDaten({row}));
        QMap<QString, QByteArray> formats;
        // The page's drop handler takes a format-to-bytes map, so every format is copied over.
        for (const QString& format : data->formats()) formats.insert(format, data->data(format));
        page->DropComboTarget1Drop(formats);
        // Each drop opens the panel; its OK files the dropped item at once.
        EXPECT_TRUE(page->panCreateLink->btnListBoxFilesOKClick());
    };
    dropOnList(mail);
    dropOnList(mail->child(0));

    // The whole mail is filed under its subject plus .eml with its raw bytes; the attachment is
    // filed with its decoded bytes.
    EXPECT_EQ(filedFile(QStringLiteral("Angebot Bühne 4711.eml"),
                        QStringLiteral("Datei Angebot Bühne 4711.eml")),
              mailfixtures::angebotMitPdf());
    EXPECT_EQ(
        filedFile(QStringLiteral("Angebot 4711.pdf"), QStringLiteral("Datei Angebot 4711.pdf")),
        mailfixtures::kleinesPdf());
    // Nothing stays in the staging folder.
    EXPECT_TRUE(QDir(state.sPublicFolder).isEmpty());
}

// Registers the TEST_P cases above with the suite's database parameters; without it they never
// run.
TOLVANA_DATABASE_TEST_SUITE(CaptureFiling);

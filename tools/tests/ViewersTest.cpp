/*
 * Drives the document viewer and the web browser dialog through real page loads in a WebEngine
 * view, waiting on each view's loadFinished signal through a QSignalSpy. The viewer tests reuse
 * one TDlgDokView for two documents in a row and check the caption, the stored name and the loaded
 * URL. One test maps a stored drive path onto a temporary folder. The browser tests fill a
 * temporary folder with 21 pages and a user profile, run the dialog either through Modal's handler
 * behind TDlgWebBrowser::pick or directly, and check the address history both in the dialog and in
 * the profile file.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

#include "documents/BrowserView.h"
#include "platform/IniFile.h"
#include "platform/Modal.h"
#include "platform/PathMapping.h"
#include "tools/TDlgDokView.h"
#include "tools/TDlgWebBrowser.h"

using namespace tools;
using platform::Modal;

namespace {
// Screenshots for a look by eye, when TOLVANA_TEST_SHOTS names a folder.
void saveShot(const QImage& image, const char* name) {
    // An unset or empty variable skips saving, so by default the tests write no screenshot files.
    const QString folder = qEnvironmentVariable("TOLVANA_TEST_SHOTS");
    if (!folder.isEmpty()) image.save(folder + QLatin1Char('/') + QString::fromLatin1(name));
}

// Returns the path whether or not the open succeeded, so callers can collect paths inline and a
// failed write only surfaces in the test's later checks.
QString writeText(const QString& path, const QString& text) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(text.toUtf8());
    return path;
}

// Samples every second pixel in both directions and compares only the RGB bits, so alpha never
// hides a match. Any patch of the colour at least two pixels wide and high is therefore found.
bool hasColour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
    return false;
}

// Waits for the next finished load of the view.
bool waitLoaded(documents::BrowserView* view, QSignalSpy& spy) {
    // Consumes signals in arrival order: a load that finished before the call is taken from the
    // spy without waiting, otherwise the wait lasts up to 20 s. The first argument of loadFinished
    // is the success flag.
    if (spy.isEmpty() && !spy.wait(20000)) return false;
    const bool ok = spy.takeFirst().first().toBool();
    (void)view;
    return ok;
}
}  // namespace

TEST(TDlgDokView, ShowsAPdfThenAnImageInTheSameWindow) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Angebot.pdf"));
    {
        // Writer and painter live in their own block so the PDF is finished and closed before the
        // viewer opens it.
        QPdfWriter writer(pdf);
        QPainter painter(&writer);
        painter.setFont(QFont(QStringLiteral("Sans"), 40));
        painter.drawText(QRect(0, 0, 8000, 2000), QStringLiteral("Angebot 4711"));
    }
    const QString png = dir.filePath(QStringLiteral("Bild.png"));
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(qRgb(200, 30, 40));
    ASSERT_TRUE(image.save(png));

    TDlgDokView viewer;
    viewer.resize(900, 700);
    // One spy serves both loads; each waitLoaded takes exactly one entry, so the second wait
    // cannot be met by the first load.
    QSignalSpy loaded(viewer.browser(), &documents::BrowserView::loadFinished);
    viewer.showDocument(pdf);
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.windowTitle(), pdf);
    EXPECT_EQ(viewer.dateiname(), pdf);
    ASSERT_TRUE(waitLoaded(viewer.browser(), loaded));
    EXPECT_EQ(viewer.browser()->url(), QUrl::fromLocalFile(pdf));
    // The pause lets painting follow the finished load before the screenshot is taken.
    QTest::qWait(1500);
    saveShot(viewer.browser()->grab().toImage(), "tools-dokview-pdf.png");

    viewer.showDocument(png);
    EXPECT_EQ(viewer.windowTitle(), png) << "the caption follows the document";
    ASSERT_TRUE(waitLoaded(viewer.browser(), loaded));
    EXPECT_EQ(viewer.browser()->url(), QUrl::fromLocalFile(png));
    QTest::qWait(500);
    // The colour check uses the browser view's own grab, while the saved screenshot shows the
    // whole dialog.
    const QImage shot = viewer.browser()->grab().toImage();
    saveShot(viewer.grab().toImage(), "tools-dokview-png.png");
    // qRgb(200, 30, 40) is the PNG's fill, so finding it shows the image itself was rendered.
    EXPECT_TRUE(hasColour(shot, qRgb(200, 30, 40)));

    // Closing hides the window; the document stays.
    QTest::keyClick(&viewer, Qt::Key_Escape);
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_EQ(viewer.dateiname(), png);
}

// A mail file shows as a mail (not as its source), a text file in its own encoding.
TEST(TDlgDokView, ShowsAMailAndATextFileReadably) {
    QTemporaryDir dir;
    const QString eml = dir.filePath(QStringLiteral("Anfrage.eml"));
    {
        QFile f(eml);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The header declares a charset and an encoded subject; the checks below expect decoded
        // text, which a display of the raw source would not give.
        f.write("From: Kunde <kunde@example.org>\r\nSubject: =?ISO-8859-1?Q?B=FChne?=\r\n"
                "Content-Type: text/plain; charset=ISO-8859-1\r\n\r\nGr\xFC\xDF" "e\r\n");
    }
    const QString txt = dir.filePath(QStringLiteral("Notiz.txt"));
    {
        QFile f(txt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Erste Zeile \xFC\r\nZweite Zeile\r\n");
    }
    TDlgDokView viewer;
    viewer.resize(900, 700);
    QSignalSpy loaded(viewer.browser(), &documents::BrowserView::loadFinished);
    viewer.showDocument(eml);
    EXPECT_EQ(viewer.windowTitle(), eml);
    ASSERT_TRUE(waitLoaded(viewer.browser(), loaded));
    EXPECT_TRUE(viewer.browser()->shownHtml().contains(QStringLiteral("Bühne")));
    QString shown;
    // runJavaScript answers asynchronously, so the callback writes into shown and qWaitFor polls
    // for up to 10 s while the event loop runs.
    qobject_cast<QWebEngineView*>(viewer.browser()->engineView())->page()->runJavaScript(QStringLiteral("document.body.innerText"),
                                           [&](const QVariant& v) { shown = v.toString(); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.contains(QStringLiteral("Grüße")); }, 10000))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("kunde@example.org")));
    QTest::qWait(300);
    saveShot(viewer.grab().toImage(), "tools-dokview-mail.png");

    viewer.showDocument(txt);
    ASSERT_TRUE(waitLoaded(viewer.browser(), loaded));
    // Cleared before the second query so the mail's text cannot satisfy the next check.
    shown.clear();
    qobject_cast<QWebEngineView*>(viewer.browser()->engineView())->page()->runJavaScript(QStringLiteral("document.body.innerText"),
                                           [&](const QVariant& v) { shown = v.toString(); });
    // The file is written with CRLF line ends, but the rendered text must have a single newline
    // between the lines.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return shown.contains(QStringLiteral("Erste Zeile ü\nZweite Zeile")); }, 10000))
        << shown.toStdString();
    viewer.hide();
}

#ifndef Q_OS_WIN
// A path as another workstation stores it is shown from where this machine has the file.
TEST(TDlgDokView, ShowsAStoredWindowsPathThroughThePathMapping) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Dokumente/4711"));
    const QString page = writeText(dir.filePath(QStringLiteral("Dokumente/4711/Plan.html")),
                                   QStringLiteral("<html><body><h1>Plan</h1></body></html>"));
    // Maps the stored drive prefix onto the temporary folder, so the stored path below resolves to
    // the page written above.
    platform::SetPathMappings({{QStringLiteral("S:\\"), dir.path()}});
    // The mapping is process-wide state; the guard's destructor clears it on every exit, including
    // an early return from a failed ASSERT.
    struct Reset { ~Reset() { platform::SetPathMappings({}); } } reset;

    TDlgDokView viewer;
    QSignalSpy loaded(viewer.browser(), &documents::BrowserView::loadFinished);
    const QString stored = QStringLiteral("S:\\Dokumente\\4711\\Plan.html");
    viewer.showDocument(stored);
    // dateiname keeps the path as given, while the loaded URL is the mapped local file.
    EXPECT_EQ(viewer.dateiname(), stored);
    ASSERT_TRUE(waitLoaded(viewer.browser(), loaded));
    EXPECT_EQ(viewer.browser()->url(), QUrl::fromLocalFile(page));
    viewer.hide();
}
#endif

class WebBrowserHistory : public testing::Test {
protected:
    // Writes 21 pages, one more than the history keeps, plus a profile with an unrelated key that
    // must survive the saving of the history.
    void SetUp() override {
        for (int i = 1; i <= 21; ++i)
            pages << writeText(
                dir.filePath(QStringLiteral("p%1.html").arg(i)),
                QStringLiteral("<html><body><h1>Seite %1</h1></body></html>").arg(i));
        userFile = dir.filePath(QStringLiteral("ADMIN.CFG"));
        writeText(userFile, QStringLiteral("[Tolvana]\r\nAndere=1\r\n"));
    }
    QTemporaryDir dir;
    QStringList pages;
    QString userFile;
};

TEST_F(WebBrowserHistory, KeepsTwentyOldestFirstAcrossTwoOpenings) {
    // The handler receives the dialog that pick opens and drives it; its return value encodes
    // accepted as 1 and anything else as 2.
    Modal::expectHandler(
        QStringLiteral("Dialog:TDlgWebBrowser"), [&](const platform::ModalRequest& r) -> QVariant {
            auto* dlg = qobject_cast<TDlgWebBrowser*>(r.dialog);
            EXPECT_GE(dlg->minimumWidth(), 900);
            QSignalSpy loaded(dlg->browser(), &documents::BrowserView::loadFinished);
            dlg->show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dlg));
            EXPECT_EQ(dlg->addressList()->count(), 0) << "no history yet";
            for (const QString& page : pages) {
                // Typed into the address list and confirmed with Enter.
                dlg->addressList()->setFocus();
                dlg->addressList()->lineEdit()->setText(page);
                QTest::keyClick(dlg->addressList()->lineEdit(), Qt::Key_Return);
                EXPECT_TRUE(waitLoaded(dlg->browser(), loaded)) << page.toStdString();
            }
            // After 21 typed addresses the history holds p2 to p21: pages.mid(1) drops pages[0],
            // the first one typed.
            EXPECT_EQ(dlg->verlauf(), pages.mid(1)) << "21st address pushes out the oldest";
            EXPECT_EQ(dlg->addressList()->currentText(), pages.last());

            // An address already in the list is not added again; Back goes to the previous page.
            dlg->addressList()->setCurrentIndex(4);
            emit dlg->addressList()->activated(4);
            EXPECT_TRUE(waitLoaded(dlg->browser(), loaded));
            EXPECT_EQ(dlg->currentAddress(), pages[5]);
            EXPECT_EQ(dlg->verlauf().size(), 20);
            dlg->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
            return QVariant(dlg->result() == QDialog::Accepted ? 1 : 2);
        });
    // pick returns the address shown when OK was pressed.
    EXPECT_EQ(TDlgWebBrowser::pick(userFile), pages[5]);

    {
        const platform::IniFile ini(userFile);
        // Verlauf0 holds the oldest entry and Verlauf19 the newest; the unrelated key checked next
        // must still be there.
        EXPECT_EQ(ini.readString(QStringLiteral("web"), QStringLiteral("Verlauf0")), pages[1]);
        EXPECT_EQ(ini.readString(QStringLiteral("web"), QStringLiteral("Verlauf19")), pages[20]);
        EXPECT_EQ(ini.readString(QStringLiteral("Tolvana"), QStringLiteral("Andere")),
                  QStringLiteral("1"));
    }

    // The second opening starts on the oldest remembered address; "Abbrechen" still saves.
    Modal::expectHandler(
        QStringLiteral("Dialog:TDlgWebBrowser"), [&](const platform::ModalRequest& r) -> QVariant {
            auto* dlg = qobject_cast<TDlgWebBrowser*>(r.dialog);
            QSignalSpy loaded(dlg->browser(), &documents::BrowserView::loadFinished);
            dlg->show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dlg));
            // The history loaded from the profile matches what the first opening saved.
            EXPECT_EQ(dlg->verlauf(), pages.mid(1));
            EXPECT_TRUE(waitLoaded(dlg->browser(), loaded));
            EXPECT_EQ(dlg->currentAddress(), pages[1]);
            dlg->addressList()->lineEdit()->setText(pages[0]);
            // Enter on the OK button with a changed address loads that page instead of closing.
            // pages[0] is new to the history, so it is appended and pushes out pages[1].
            QTest::keyClick(dlg->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::Key_Enter);
            EXPECT_TRUE(waitLoaded(dlg->browser(), loaded)) << "Enter on a button loads too";
            EXPECT_TRUE(dlg->isVisible());
            dlg->findChild<QPushButton*>(QStringLiteral("btnAbbrechen"))->click();
            return QVariant(dlg->result() == QDialog::Accepted ? 1 : 2);
        });
    // Cancel makes pick return an empty string, yet the profile now holds p3 to p21 followed by
    // p1, so the history was saved anyway.
    EXPECT_EQ(TDlgWebBrowser::pick(userFile), QString());
    const platform::IniFile ini(userFile);
    EXPECT_EQ(ini.readString(QStringLiteral("web"), QStringLiteral("Verlauf0")), pages[2]);
    EXPECT_EQ(ini.readString(QStringLiteral("web"), QStringLiteral("Verlauf19")), pages[0]);
}

TEST_F(WebBrowserHistory, FramesAddTheirAddressesBeforeThePage) {
    const QString framed =
        writeText(dir.filePath(QStringLiteral("rahmen.html")),
                  QStringLiteral("<html><body><iframe src=\"p1.html\"></iframe>"
                                 "<iframe src=\"p2.html\"></iframe></body></html>"));
    // Built directly, without pick, so the profile and start address are set on its public fields
    // before show.
    TDlgWebBrowser dlg;
    dlg.strUserProfile = userFile;
    dlg.startAddress = framed;
    QSignalSpy loaded(dlg.browser(), &documents::BrowserView::loadFinished);
    dlg.show();
    ASSERT_TRUE(waitLoaded(dlg.browser(), loaded));
    // The page of each iframe enters the history before the page that holds it, in document order.
    EXPECT_EQ(dlg.verlauf(), (QStringList{pages[0], pages[1], framed}));
    EXPECT_EQ(dlg.addressList()->currentText(), framed);
    QTest::qWait(300);
    saveShot(dlg.grab().toImage(), "tools-webbrowser.png");
    dlg.reject();
}

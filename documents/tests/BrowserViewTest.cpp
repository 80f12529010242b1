#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

#include "documents/BrowserView.h"
#include "platform/PathMapping.h"
#include "documents/HtmlWriter.h"
#include "platform/Modal.h"

using namespace documents;

namespace {
// Screenshots for a look by eye, when TOLVANA_TEST_SHOTS names a folder.
void saveShot(const QImage& image, const char* name) {
    const QString folder = qEnvironmentVariable("TOLVANA_TEST_SHOTS");
    if (!folder.isEmpty()) image.save(folder + QLatin1Char('/') + QString::fromLatin1(name));
}

// A report with a header row, `fillRows` rows of filler and a last row with umlauts.
QString reportPage(int fillRows) {
    QStringList lines;
    HtmlKopf(lines);
    lines << QStringLiteral("<h3>Ungültige Verknüpfungen</h3>")
          << QStringLiteral("<table width=100% border=\"1\">") << QStringLiteral("<tr>");
    HtmlZelle(lines, QStringLiteral("ArtNr."), QStringLiteral("left"), QStringLiteral("30%"),
              QStringLiteral("fett"), QStringLiteral("center"), 0, {}, 0, 1);
    HtmlZelle(lines, QStringLiteral("Gold"), QStringLiteral("left"), QStringLiteral("30%"),
              QStringLiteral("cellgold12"), QStringLiteral("top"), 0, {}, 0, 1);
    HtmlZelle(lines, QStringLiteral("<a id=\"loe\" href=\"#VerknLoe(A1/2)\"> Löschen</a>"),
              QStringLiteral("left"), {}, QStringLiteral("kleinnormal"), QStringLiteral("top"), 0,
              {}, 0, 1);
    lines << QStringLiteral("</tr>");
    for (int i = 0; i < fillRows; ++i) {
        lines << QStringLiteral("<tr>");
        HtmlZelle(lines, QStringLiteral("C:\\Dokumente\\Kunde %1\\Angebot.pdf").arg(i),
                  QStringLiteral("left"), {}, {}, QStringLiteral("top"), 0, {}, 3, 1);
        lines << QStringLiteral("</tr>");
    }
    lines << QStringLiteral("<tr>");
    HtmlZelle(lines, QStringLiteral("<span id=\"ende\">Größe & Maße</span>"), {}, {}, {}, {}, 0, {},
              3, -1);
    lines << QStringLiteral("</tr>") << QStringLiteral("</table>");
    HtmlEnde(lines);
    return HtmlSeitenText(lines);
}

bool hasColour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
    return false;
}
}  // namespace

// A short report, and one of several megabytes: more than the view takes in memory.
class BrowserViewPage : public testing::TestWithParam<int> {};

TEST_P(BrowserViewPage, ShowsAWrittenPageAndHandsFragmentLinksToTheFilter) {
    BrowserView view;
    QStringList asked;
    view.setNavigationFilter([&](const QUrl& url) {
        asked << url.toString();
        return url.toString().contains(QLatin1Char('#'));
    });
    view.resize(900, 500);
    view.show();
    QSignalSpy loaded(&view, &documents::BrowserView::loadFinished);
    const QString page = reportPage(GetParam());
    HtmlAnzeigen(view, page);
    ASSERT_TRUE(loaded.wait(20000));
    EXPECT_TRUE(loaded.first().first().toBool());
    EXPECT_EQ(view.shownHtml(), page) << "the text kept is the text written";
    EXPECT_TRUE(asked.isEmpty()) << "showing the page is no navigation of the user";

    QTest::qWait(500);  // let the compositor paint
    const QImage shot = view.grab().toImage();
    if (GetParam() == 0) saveShot(shot, "docs-browserview.png");
    EXPECT_TRUE(hasColour(shot, qRgb(255, 215, 0))) << "the gold cell is drawn";

    // The whole page arrived, umlauts intact.
    QString lastCell;
    qobject_cast<QWebEngineView*>(view.engineView())->page()->runJavaScript(QStringLiteral("document.getElementById('ende').textContent"),
                               [&](const QVariant& v) { lastCell = v.toString(); });
    // QTRY_* only returns on failure under gtest; wait, then assert.
    EXPECT_TRUE(QTest::qWaitFor([&] { return lastCell == QStringLiteral("Größe & Maße"); }, 10000)) << lastCell.toStdString();

    qobject_cast<QWebEngineView*>(view.engineView())->page()->runJavaScript(QStringLiteral("document.getElementById('loe').click();"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked.size() == 1; }, 10000));
    EXPECT_TRUE(asked.first().endsWith(QStringLiteral("#VerknLoe(A1/2)")))
        << asked.first().toStdString();
    QTest::qWait(300);
    EXPECT_TRUE(asked.size() == 1) << "the report stays";
    if (GetParam() == 0) EXPECT_EQ(view.url(), BrowserView::memoryPageAddress());
}

INSTANTIATE_TEST_SUITE_P(Size, BrowserViewPage, testing::Values(0, 40000),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("Short") : std::string("Large");
                         });

TEST(BrowserView, FileAndAddressLocations) {
    EXPECT_EQ(BrowserView::urlFromLocation(QStringLiteral("https://example.org/a?b=1")),
              QUrl(QStringLiteral("https://example.org/a?b=1")));
    EXPECT_EQ(BrowserView::urlFromLocation(QStringLiteral("/tmp/a b.pdf")),
              QUrl::fromLocalFile(QStringLiteral("/tmp/a b.pdf")));
#ifndef Q_OS_WIN
    // A path as stored, with "\" between its folders.
    EXPECT_EQ(BrowserView::urlFromLocation(QStringLiteral("\\srv\\Dokumente\\a b.pdf")),
              QUrl::fromLocalFile(QStringLiteral("/srv/Dokumente/a b.pdf")));
    // Another workstation's drive, where this machine has it.
    platform::SetPathMappings({{QStringLiteral("S:\\"), QStringLiteral("/mnt/s/")}});
    EXPECT_EQ(BrowserView::urlFromLocation(QStringLiteral("S:\\Dokumente\\a b.pdf")),
              QUrl::fromLocalFile(QStringLiteral("/mnt/s/Dokumente/a b.pdf")));
    EXPECT_EQ(BrowserView::urlFromLocation(QStringLiteral("/mnt/s/Dokumente/a b.pdf")),
              QUrl::fromLocalFile(QStringLiteral("/mnt/s/Dokumente/a b.pdf")));
    platform::SetPathMappings({});
#endif
    BrowserView view;
    EXPECT_FALSE(view.hasDocument());
    view.printWithDialog();  // nothing without a document: no dialog asked for
    view.printPreview();
}

// The user may press "Drucken" again while a print runs: the engine would drop that print
// without ever reporting its end, and its wait would never return.
TEST(BrowserView, ASecondPrintWhileOneRunsAsksNothing) {
    BrowserView view;
    view.show();
    QSignalSpy loaded(&view, &documents::BrowserView::loadFinished);
    HtmlAnzeigen(view, QStringLiteral("<html><body><p>Seite</p></body></html>"));
    ASSERT_TRUE(loaded.wait(20000));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("seite.pdf"));
    bool secondWhilePrinting = false;
    platform::Modal::expectHandler(QStringLiteral("Dialog:QPrintDialog"), [&](const platform::ModalRequest& r) {
        static_cast<QPrintDialog*>(r.dialog)->printer()->setOutputFileName(pdf);
        QTimer::singleShot(0, &view, [&] {
            secondWhilePrinting = view.isPrinting();
            view.printWithDialog();  // an unqueued dialog would fail the test
        });
        return QVariant(int(QDialog::Accepted));
    });
    view.printWithDialog();
    EXPECT_TRUE(secondWhilePrinting);
    EXPECT_FALSE(view.isPrinting());
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

// The engine is loaded and its view made only when a view is first shown or given
// something to show; a view that is only built costs nothing of it.
TEST(BrowserView, TheEngineComesWithTheFirstShowOrPage) {
    BrowserView built;
    EXPECT_EQ(built.findChild<QWebEngineView*>(), nullptr);
    EXPECT_TRUE(built.url().isEmpty());
    built.back();  // nothing to go back to, and no engine made for it
    EXPECT_EQ(built.findChild<QWebEngineView*>(), nullptr);

    BrowserView shown;
    shown.show();
    ASSERT_NE(shown.findChild<QWebEngineView*>(), nullptr);
    EXPECT_EQ(shown.focusProxy(), shown.engineView()) << "the focus goes on to the engine's view";

    BrowserView given;
    QSignalSpy completed(&given, &BrowserView::documentCompleted);
    given.showHtml(QStringLiteral("<html><body>x</body></html>"));
    ASSERT_NE(given.findChild<QWebEngineView*>(), nullptr);
    ASSERT_TRUE(completed.wait(20000));
    EXPECT_EQ(completed.last().at(0).toUrl(), BrowserView::memoryPageAddress());
}

// Without the engine's plugin the view says so in its place; showing, printing and
// navigating do nothing and nothing crashes.
TEST(BrowserView, AMissingEnginePluginIsNamedInTheView) {
    QTemporaryDir dir;
    BrowserView::setEnginePlugin(dir.filePath(QStringLiteral("tolvana_webengine")));
    {
        BrowserView view;
        view.show();
        view.showHtml(QStringLiteral("<html><body>Bericht</body></html>"));
        view.showLocation(QStringLiteral("https://example.org/"));
        view.setUrl(QUrl(QStringLiteral("https://example.org/")));
        view.back();
        view.forward();
        view.printWithDialog();  // an unqueued dialog would fail the test
        view.printPreview();
        EXPECT_EQ(view.engineView(), nullptr);
        EXPECT_FALSE(view.hasDocument());
        auto* note = view.findChild<QLabel*>(QStringLiteral("labAnzeigeFehlt"));
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text(), QStringLiteral("Die Anzeige ist nicht möglich: Die Programmdatei "
                                               "\"tolvana_webengine\" fehlt neben dem Programm "
                                               "oder lässt sich nicht laden."));
        EXPECT_EQ(view.findChildren<QLabel*>().size(), 1) << "one note, however often it is used";
    }
    BrowserView::setEnginePlugin({});
    BrowserView view;
    view.show();
    EXPECT_NE(view.engineView(), nullptr) << "the plugin beside the program again";
}

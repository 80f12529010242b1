// The invalid-link page on a database with real files: building and showing the report,
// copying it, and each action of the report through the modal seam, with and without
// "Auto-Refresh"; one action clicked for real in the browser view.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "LinkCheckFixture.h"
#include "db/Messages.h"
#include "documents/BrowserView.h"
#include "documents/HtmlWriter.h"
#include "documents/linkcheck/TUngueltigeVerknPage.h"
#include "platform/Clock.h"
#include "platform/Modal.h"
#include "platform/Shell.h"

using documents::TUngueltigeVerknPage;
using platform::Modal;

namespace {
// Two fixed clock readings. The "Stand:" line of the report shows which of them a build saw.
const QDateTime kErsterStand(QDate(2026, 12, 12), QTime(8, 0, 0));
const QDateTime kZweiterStand(QDate(2026, 12, 12), QTime(9, 30, 0));

// Each test gets a page on the fixture's state and host, with the clock fixed to kErsterStand.
// TearDown destroys the page before it resets the clock and shell recording and before the
// fixture's own teardown.
class LinkCheckPage : public linkchecktest::LinkCheckFixture {
protected:
    void SetUp() override {
        LinkCheckFixture::SetUp();
        if (HasFatalFailure()) return;
        page = std::make_unique<TUngueltigeVerknPage>(*state, host);
        platform::Clock::setFixed(kErsterStand);
    }
    void TearDown() override {
        page.reset();
        platform::Clock::reset();
        platform::Shell::setRecording(false);
        LinkCheckFixture::TearDown();
    }

    QString bericht() const { return page->Memo1().join('\n'); }
    // Builds the report, then moves the clock on, so that a rebuild shows in "Stand:".
    void aufbauen(bool autoRefresh) {
        // ASSERT_TRUE here only leaves this helper; the calling test goes on after a failure.
        page->chkArtUngueltVerknAutoRefesh->setChecked(autoRefresh);
        page->btnUngueltigeVerknRefreshClick();
        ASSERT_TRUE(bericht().contains("Stand: 12.12.2026 08:00:00"));
        platform::Clock::setFixed(kZweiterStand);
    }
    // True when the report was built again after aufbauen moved the clock on.
    bool neuAufgebaut() const { return bericht().contains("Stand: 12.12.2026 09:30:00"); }
    int artikelLinks(const QString& artNr) {
        return scalar("SELECT COUNT(*) FROM ~MARTBILD WHERE ARTNR='" + artNr + "'").toInt();
    }
    // Queues one answer for the next message box, expected with the given text. The default text
    // belongs to the delete question.
    void frage(int antwort, const QString& text = QStringLiteral("wirklich löschen")) {
        Modal::expect(QStringLiteral("MsgBox"), antwort, text);
    }

    std::unique_ptr<TUngueltigeVerknPage> page;
};
}  // namespace

TEST_P(LinkCheckPage, BuildsShowsAndCopiesTheReport) {
    // The browser view is created on first use, so none exists yet.
    EXPECT_FALSE(page->findChild<documents::BrowserView*>()) << "the view comes on first use";
    page->readSettings();
    EXPECT_FALSE(page->chkArtUngueltVerknAutoRefesh->isChecked());
    page->SeiteBetreten();
    EXPECT_TRUE(page->Memo1().isEmpty()) << "without Auto-Refresh entering builds nothing";

    page->chkArtUngueltVerknAutoRefesh->setChecked(true);
    page->SeiteBetreten();
    const QString text = bericht();
    // Report values are HTML-escaped and followed by "&nbsp;". The moved file gets a relink
    // address with its "/" encoded.
    EXPECT_TRUE(text.contains("verschoben.pdf&nbsp;"));
    EXPECT_TRUE(text.contains("Kabel &lt;3m&gt;&nbsp;"));
    EXPECT_TRUE(text.contains("#VerknNeu(A%2F1/1)"));
    EXPECT_TRUE(text.contains("5&nbsp;ungültige Dokumenten-Verknüpfungen."));
    EXPECT_FALSE(text.contains("kelmora.de")) << "web links are no invalid links";
    // After the build the view shows exactly the page text made from Memo1, the progress bar is
    // back at 0, and the cancel button is off.
    EXPECT_EQ(page->WebBrowser1()->shownHtml(), documents::HtmlSeitenText(page->Memo1()));
    EXPECT_EQ(page->LmdProgessUngueltigeVerkn->value(), 0);
    EXPECT_FALSE(page->btnAbbrechen->isEnabled());

    platform::Shell::setRecording(true);
    platform::Shell::clearRecorded();
    // With shell recording on, copying is logged as "clipboard:" followed by the page text.
    page->btnClipBoardClick();
    EXPECT_EQ(platform::Shell::recorded(),
              QStringList{"clipboard:" + documents::HtmlSeitenText(page->Memo1())});

    page->writeSettings();
    EXPECT_TRUE(state->userSettings.flag("chkArtUngueltVerknAutoRefesh"));
    // The back button asks the host for the menu.
    page->btnZurueckClick();
    EXPECT_EQ(host.calls, QStringList{"menu"});
}

TEST_P(LinkCheckPage, DeletingAsksAndRebuildsWithAutoRefresh) {
    aufbauen(true);
    frage(db::mrNo);
    page->AktionAusfuehren("#VerknLoe(K-1/2)");
    EXPECT_EQ(artikelLinks("K-1"), 2) << "No keeps the link";
    EXPECT_TRUE(neuAufgebaut()) << "rebuilt after the action anyway";

    frage(db::mrYes);
    page->AktionAusfuehren("#VerknLoe(A%2F1/1)");
    EXPECT_EQ(artikelLinks("A/1"), 0) << "an article number with \"/\" is deleted";
    EXPECT_FALSE(bericht().contains("verschoben.pdf"));

    const int id = idVon("rechnung.pdf");
    frage(db::mrYes);
    page->AktionAusfuehren(QStringLiteral("#DokVerknLoe(%1)").arg(id));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ~DOKUMENT WHERE ID=%1").arg(id)), "0");
    EXPECT_TRUE(bericht().contains("3&nbsp;ungültige Dokumenten-Verknüpfungen."));
    // An empty list of unused answers shows that every queued answer was asked for.
    EXPECT_TRUE(Modal::unusedAnswers().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(docs + "Neu/verschoben.pdf")) << "files are never touched";
}

TEST_P(LinkCheckPage, RelinkingPicksAFileButRefusesANameTheLinkCannotHold) {
    // Without Auto-Refresh, actions leave the shown report as it is.
    aufbauen(false);
    Modal::expect(QStringLiteral("OpenFile"), QString());
    page->AktionAusfuehren("#VerknNeu(K-1/2)");
    EXPECT_EQ(scalar("SELECT DATEINAME FROM ~MARTBILD WHERE ARTNR='K-1' AND LFDNR=2"), "fehlt.pdf");
    EXPECT_FALSE(neuAufgebaut()) << "without Auto-Refresh the report stays";

    // A name with an apostrophe is refused with a message that must be confirmed, and the stored
    // name stays fehlt.pdf.
    anlegen("Neu/O'Brien.pdf");
    Modal::expect(QStringLiteral("OpenFile"), docs + "Neu/O'Brien.pdf");
    Modal::expect(QStringLiteral("MsgBox"), db::mrOk);
    page->AktionAusfuehren("#VerknNeu(K-1/2)");
    EXPECT_EQ(scalar("SELECT DATEINAME FROM ~MARTBILD WHERE ARTNR='K-1' AND LFDNR=2"), "fehlt.pdf");

    // A valid pick stores the folder and the name separately, the folder with its closing "/". It
    // also remembers the folder as the dialog's next start folder.
    Modal::expect(QStringLiteral("OpenFile"), docs + "Kunde/da.pdf");
    page->AktionAusfuehren("#VerknNeu(K-1/2)");
    EXPECT_EQ(scalar("SELECT PFADNAME FROM ~MARTBILD WHERE ARTNR='K-1' AND LFDNR=2"), docs + "Kunde/");
    EXPECT_EQ(scalar("SELECT DATEINAME FROM ~MARTBILD WHERE ARTNR='K-1' AND LFDNR=2"), "da.pdf");
    EXPECT_EQ(state->userSettings.text("OpenDialog1InitialDir"), docs + "Kunde/");
    EXPECT_TRUE(Modal::unusedAnswers().isEmpty());
}

TEST_P(LinkCheckPage, AMovedFileIsRelinkedToWhereItWasFoundAfterAsking) {
    aufbauen(true);
    // The question names the file. Only Yes changes the stored folder, and after that the rebuilt
    // report no longer lists the file.
    frage(db::mrNo, QStringLiteral("verschoben.pdf"));
    page->AktionAusfuehren("#VerknNach(A%2F1/1)");
    EXPECT_EQ(scalar("SELECT PFADNAME FROM ~MARTBILD WHERE ARTNR='A/1'"), docs + "Alt/");

    frage(db::mrYes, docs + "Neu/");
    page->AktionAusfuehren("#VerknNach(A%2F1/1)");
    EXPECT_EQ(scalar("SELECT PFADNAME FROM ~MARTBILD WHERE ARTNR='A/1'"), docs + "Neu/");
    EXPECT_FALSE(bericht().contains("verschoben.pdf"));

    const int sonst = idVon("sonst.pdf");
    frage(db::mrYes, QStringLiteral("sonst.pdf"));
    page->AktionAusfuehren(QStringLiteral("#DokVerknNach(%1)").arg(sonst));
    EXPECT_EQ(scalar(QStringLiteral("SELECT D_PFAD FROM ~DOKUMENT WHERE ID=%1").arg(sonst)),
              docs + "Neu/");

    // Found twice: nothing is offered, an address typed by hand changes nothing.
    Modal::expect(QStringLiteral("MsgBox"), db::mrOk, QStringLiteral("nicht mehr in der Liste"));
    page->AktionAusfuehren(QStringLiteral("#DokVerknNach(%1)").arg(idVon("zweimal.pdf")));
    EXPECT_EQ(scalar("SELECT D_PFAD FROM ~DOKUMENT WHERE D_DATEINAME='zweimal.pdf'"), docs + "Kunde/");
    EXPECT_TRUE(Modal::unusedAnswers().isEmpty());
}

TEST_P(LinkCheckPage, AFileGoneSinceTheCheckIsNotRelinked) {
    aufbauen(false);
    // The file vanishes between the report and the action. After the question, the action refuses
    // with a message instead of relinking.
    ASSERT_TRUE(QFile::remove(docs + "Neu/verschoben.pdf"));
    frage(db::mrYes, QStringLiteral("verschoben.pdf"));
    Modal::expect(QStringLiteral("MsgBox"), db::mrOk, QStringLiteral("nicht mehr im Dokumenten-Ordner"));
    page->AktionAusfuehren("#VerknNach(A%2F1/1)");
    EXPECT_EQ(scalar("SELECT PFADNAME FROM ~MARTBILD WHERE ARTNR='A/1'"), docs + "Alt/");
    EXPECT_TRUE(Modal::unusedAnswers().isEmpty());
}

TEST_P(LinkCheckPage, ErrorsOfActionsAndOfTheBuildAreShownAndTheReportStays) {
    aufbauen(true);
    const QStringList vorher = page->Memo1();
    // Dropping the article link table makes both the delete and the next build fail. Each failure
    // must show a message, while Memo1 and the shown page keep the earlier report.
    exec("DROP TABLE ~MARTBILD");
    frage(db::mrYes);
    QString gezeigt;
    // The handler records the message text, so the test only asks that some message was shown.
    Modal::expectHandler(QStringLiteral("MsgBox"), [&](const platform::ModalRequest& r) {
        gezeigt = r.text;
        return QVariant(db::mrOk);
    });
    page->AktionAusfuehren("#VerknLoe(K-1/2)");
    EXPECT_FALSE(gezeigt.isEmpty()) << "the failed delete says so";
    EXPECT_EQ(page->Memo1(), vorher);

    gezeigt.clear();
    Modal::expectHandler(QStringLiteral("MsgBox"), [&](const platform::ModalRequest& r) {
        gezeigt = r.text;
        return QVariant(db::mrOk);
    });
    page->btnUngueltigeVerknRefreshClick();
    EXPECT_FALSE(gezeigt.isEmpty());
    EXPECT_EQ(page->Memo1(), vorher);
    EXPECT_EQ(page->WebBrowser1()->shownHtml(), documents::HtmlSeitenText(vorher));
    // After the failed build the refresh button is usable again.
    EXPECT_TRUE(page->btnUngueltigeVerknRefresh->isEnabled());
    EXPECT_TRUE(Modal::unusedAnswers().isEmpty());
}

TEST_P(LinkCheckPage, AbbrechenStaysLiveAndKeepsTheShownReport) {
    aufbauen(false);
    const QStringList vorher = page->Memo1();
    bool warAktiv = false;
    // The zero-delay timer can only fire if the build runs the event loop while the check is in
    // progress. It records that cancel was enabled during the check and then clicks it.
    QTimer::singleShot(0, page.get(), [&] {
        warAktiv = page->btnAbbrechen->isEnabled() && page->pruefungLaeuft();
        page->btnAbbrechen->click();
    });
    page->btnUngueltigeVerknRefreshClick();
    EXPECT_TRUE(warAktiv) << "the button works while the check runs";
    // A cancelled build keeps the earlier report and resets both buttons.
    EXPECT_EQ(page->Memo1(), vorher);
    EXPECT_FALSE(page->pruefungLaeuft());
    EXPECT_FALSE(page->btnAbbrechen->isEnabled());
    EXPECT_TRUE(page->btnUngueltigeVerknRefresh->isEnabled());
}

TEST_P(LinkCheckPage, AnActionLinkClickedInTheViewReachesTheDispatch) {
    page->resize(1000, 600);
    // The page must be shown so the web view really loads; the spy then waits up to 20 s for the
    // report page.
    page->show();
    QSignalSpy geladen(page->WebBrowser1(), &documents::BrowserView::loadFinished);
    aufbauen(false);
    ASSERT_TRUE(geladen.wait(20000));
    frage(db::mrYes);
    // The script clicks the first link whose address starts with "#VerknLoe(A", the delete of the
    // A/1 row. The test then polls the article count for up to 10 s until the delete has arrived.
    qobject_cast<QWebEngineView*>(page->WebBrowser1()->engineView())->page()->runJavaScript(
        QStringLiteral("document.querySelector('a[href^=\"#VerknLoe(A\"]').click();"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return artikelLinks("A/1") == 0; }, 10000));
    EXPECT_EQ(artikelLinks("K-1"), 2);
    EXPECT_TRUE(Modal::unusedAnswers().isEmpty());
}

TOLVANA_DATABASE_TEST_SUITE(LinkCheckPage);

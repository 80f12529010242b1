/*
 * Shows the page that lists links whose files are missing. A refresh runs VerknPruefen on the GUI
 * thread; its progress callback spins a short event loop, so the bar and the cancel and back
 * buttons stay responsive. A completed result is kept in m_letzte, turned into report lines in
 * m_memo1 and shown in a browser view created on first use. Clicks on the report's "#" links are
 * intercepted and run as repair or delete actions, and afterwards the report is rebuilt when
 * Auto-Refresh is set. m_laeuft blocks a second check and any action while one runs.
 */
#include "TUngueltigeVerknPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "VerknAktion.h"
#include "VerknReparatur.h"
#include "app/AppState.h"
#include "app/PageButton.h"
#include "db/DbError.h"
#include "db/Messages.h"
#include "documents/ArtikelVerkn.h"
#include "documents/BrowserView.h"
#include "documents/DokumentVerkn.h"
#include "documents/HtmlWriter.h"
#include "platform/Shell.h"

namespace documents {

namespace {
// The settings key also serves as the checkbox's object name, spelling included.
const QString kAutoRefreshKey = QStringLiteral("chkArtUngueltVerknAutoRefesh");
// This key is shared with the article page, so a folder chosen there is the start folder here, and
// a folder chosen here is stored under the same key.
const QString kOpenDialogKey = QStringLiteral("OpenDialog1InitialDir");  // the article page's
// Each progress call waits this long in its own event loop, which lets clicks and repaints through
// while the check runs.
constexpr int kWarteMs = 25;

void zeigeDbFehler(const db::DbError& e) {
    platform::Shell::beep();
    db::MsgBox(QStringLiteral("[s]"), {e.message()}, db::MsgButtons::Ok, db::MsgKind::Warning);
}

// The busy pointer while the check runs; the arrow stays, as the page can still be used.
struct BusyPointer {
    BusyPointer() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};
}  // namespace

TUngueltigeVerknPage::TUngueltigeVerknPage(app::AppState& state, app::PageHost& host,
                                           QWidget* parent)
    : WorkPage(state, host, parent) {
    setObjectName(QStringLiteral("UngueltigeVerknuepfungen"));
    btnZurueck = app::MakePageButton(this, "btnZurueck", QStringLiteral("Zurück"),
                                     QStyle::SP_ArrowBack, QStringLiteral("Zurück zum Menü"));
    auto* heading = new QLabel(QStringLiteral("Ungültige Verknüpfungen"), this);
    heading->setObjectName(QStringLiteral("labSeitenTitel"));
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    heading->setFont(font);
    btnUngueltigeVerknRefresh =
        app::MakePageButton(this, "btnUngueltigeVerknRefresh", QStringLiteral("Liste aktualisieren"),
                            QStyle::SP_BrowserReload,
                            QStringLiteral("Alle Verknüpfungen jetzt prüfen"));
    btnUngueltigeVerknDruck = app::MakePageButton(
        this, "btnUngueltigeVerknDruck", QStringLiteral("Drucken"), QStyle::SP_FileDialogDetailedView,
        QStringLiteral("Druckvorschau der angezeigten Liste"));
    btnClipBoard = app::MakePageButton(this, "btnClipBoard", QStringLiteral("Kopieren"),
                                       QStyle::SP_DialogSaveButton,
                                       QStringLiteral("Die Liste als HTML-Text in die Zwischenablage"));
    chkArtUngueltVerknAutoRefesh = new QCheckBox(QStringLiteral("Auto-Refresh"), this);
    chkArtUngueltVerknAutoRefesh->setObjectName(kAutoRefreshKey);
    chkArtUngueltVerknAutoRefesh->setToolTip(
        QStringLiteral("Liste beim Öffnen der Seite und nach jeder Aktion neu erstellen"));
    btnHilfe = app::MakePageButton(this, "btnHilfe", QStringLiteral("Hilfe"),
                                   QStyle::SP_DialogHelpButton, QStringLiteral("Online-Hilfe anzeigen"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(btnZurueck);
    bar->addSpacing(12);
    bar->addWidget(heading);
    bar->addStretch();
    bar->addWidget(btnUngueltigeVerknRefresh);
    bar->addWidget(btnUngueltigeVerknDruck);
    bar->addWidget(btnClipBoard);
    bar->addWidget(chkArtUngueltVerknAutoRefesh);
    bar->addWidget(btnHilfe);

    m_browserPlatz = new QVBoxLayout;
    m_browserPlatz->setContentsMargins(0, 0, 0, 0);
    // Until the first check the browser view does not exist; the note fills its place.
    m_hinweisLeer = new QLabel(
        QStringLiteral("„Liste aktualisieren“ erstellt die Liste der ungültigen Verknüpfungen."), this);
    m_hinweisLeer->setObjectName(QStringLiteral("labHinweisLeer"));
    m_hinweisLeer->setAlignment(Qt::AlignCenter);
    m_hinweisLeer->setWordWrap(true);
    m_browserPlatz->addWidget(m_hinweisLeer, 1);

    LmdProgessUngueltigeVerkn = new QProgressBar(this);
    LmdProgessUngueltigeVerkn->setObjectName(QStringLiteral("LmdProgessUngueltigeVerkn"));
    // The bar shows percent values; zwischendurch sets the value and sets the text format for each
    // phase.
    LmdProgessUngueltigeVerkn->setRange(0, 100);
    LmdProgessUngueltigeVerkn->setValue(0);
    btnAbbrechen = app::MakePageButton(this, "btnAbbrechen", QStringLiteral("Abbrechen"),
                                       QStyle::SP_DialogCancelButton,
                                       QStringLiteral("Die laufende Prüfung abbrechen"));
    // Cancel is enabled only while a check runs: the refresh click turns it on and each end of the
    // check turns it off.
    btnAbbrechen->setEnabled(false);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(LmdProgessUngueltigeVerkn, 1);
    bottom->addWidget(btnAbbrechen);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(m_browserPlatz, 1);
    layout->addLayout(bottom);

    connect(btnZurueck, &QPushButton::clicked, this, &TUngueltigeVerknPage::btnZurueckClick);
    connect(btnUngueltigeVerknRefresh, &QPushButton::clicked, this,
            &TUngueltigeVerknPage::btnUngueltigeVerknRefreshClick);
    connect(btnUngueltigeVerknDruck, &QPushButton::clicked, this,
            &TUngueltigeVerknPage::btnUngueltigeVerknDruckClick);
    connect(btnClipBoard, &QPushButton::clicked, this, &TUngueltigeVerknPage::btnClipBoardClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &TUngueltigeVerknPage::btnAbbrechenClick);
    connect(btnHilfe, &QPushButton::clicked, this, [this] { m_host.openOnlineHelp(); });
}

TUngueltigeVerknPage::~TUngueltigeVerknPage() = default;

void TUngueltigeVerknPage::readSettings() {
    chkArtUngueltVerknAutoRefesh->setChecked(m_state.userSettings.flag(kAutoRefreshKey));
}

void TUngueltigeVerknPage::writeSettings() {
    m_state.userSettings.set(kAutoRefreshKey, chkArtUngueltVerknAutoRefesh->isChecked());
}

BrowserView* TUngueltigeVerknPage::WebBrowser1() {
    // The view is created on the first report; the placeholder note is hidden and the view takes
    // its place in the layout.
    if (m_browser) return m_browser;
    m_browser = new BrowserView(this);
    m_browser->setObjectName(QStringLiteral("WebBrowser1"));
    m_hinweisLeer->hide();
    m_browserPlatz->addWidget(m_browser);
    // The filter returns true for addresses it takes over, so the view does not navigate to them.
    // For example, an address ending in "#VerknLoe(...)" runs an action instead of loading a page.
    m_browser->setNavigationFilter([this](const QUrl& address) {
        // Only the report's own action links hold "#"; anything else is followed.
        if (!address.hasFragment() && !address.toString().contains(QLatin1Char('#'))) return false;
        // The encoded form: a "/" written as "%2F" into an article number stays encoded.
        const QString adresse = QLatin1Char('#') + address.fragment(QUrl::FullyEncoded);
        // The navigation is refused first; the action runs after the view is done with it.
        QTimer::singleShot(0, this, [this, adresse] { AktionAusfuehren(adresse); });
        return true;
    });
    return m_browser;
}

void TUngueltigeVerknPage::SeiteBetreten() {
    if (chkArtUngueltVerknAutoRefesh->isChecked()) btnUngueltigeVerknRefreshClick();
}

// Returns false to stop the check, either because the page's cancel flag is set or because the
// nested loop ended with -1. In phase Suchen the bar shows the search text instead of the
// percentage.
bool TUngueltigeVerknPage::zwischendurch(VerknPruefPhase phase, int prozent) {
    LmdProgessUngueltigeVerkn->setFormat(phase == VerknPruefPhase::Suchen
                                             ? QStringLiteral("Suche verschobene Dateien ...")
                                             : QStringLiteral("%p%"));
    LmdProgessUngueltigeVerkn->setValue(prozent);
    // A local event loop, quit by a 25 ms timer, processes pending events; this lets a click on
    // Abbrechen or Zurück set m_abbrechen before the call returns.
    QEventLoop loop;
    QTimer::singleShot(kWarteMs, &loop, &QEventLoop::quit);
    // -1: the program is ending; the check stops with it.
    if (loop.exec() == -1) return false;
    return !m_abbrechen;
}

void TUngueltigeVerknPage::btnUngueltigeVerknRefreshClick() {
    // A refresh that arrives during a running check, for example through the nested event loop, is
    // ignored; m_laeuft also blocks report actions.
    if (m_laeuft) return;
    m_laeuft = true;
    m_abbrechen = false;
    btnAbbrechen->setEnabled(true);
    btnUngueltigeVerknRefresh->setEnabled(false);
    VerknPruefErgebnis ergebnis;
    bool gelesen = false;
    {
        // The busy pointer covers only the check; leaving this block restores the normal pointer,
        // also on the error return.
        BusyPointer busy;
        try {
            ergebnis = VerknPruefen(m_state.connection, m_state.strDocDir,
                                    [this](VerknPruefPhase phase, int prozent) {
                                        return zwischendurch(phase, prozent);
                                    });
            gelesen = true;
        } catch (const db::DbError& e) {
            LmdProgessUngueltigeVerkn->setValue(0);
            m_laeuft = false;
            btnAbbrechen->setEnabled(false);
            btnUngueltigeVerknRefresh->setEnabled(true);
            zeigeDbFehler(e);
            return;
        }
    }
    m_laeuft = false;
    btnAbbrechen->setEnabled(false);
    btnUngueltigeVerknRefresh->setEnabled(true);
    LmdProgessUngueltigeVerkn->setFormat(QStringLiteral("%p%"));
    LmdProgessUngueltigeVerkn->setValue(0);
    // An unfinished or cancelled check leaves m_letzte, m_memo1 and the shown report untouched, so
    // actions still refer to the links on screen.
    if (!gelesen || ergebnis.abgebrochen) return;  // the shown report stays

    // Action addresses are matched against m_letzte, so it must hold the result that produced the
    // shown report.
    m_letzte = ergebnis;
    m_memo1 = UngueltigeVerknBericht(m_letzte.stand, m_letzte.ungueltige);
    BusyPointer busy;
    HtmlAnzeigen(*WebBrowser1(), HtmlSeitenText(m_memo1));
}

void TUngueltigeVerknPage::btnUngueltigeVerknDruckClick() {
    // Before the first report there is no view, and printing does nothing.
    if (m_browser) m_browser->printPreview();
}

void TUngueltigeVerknPage::btnClipBoardClick() {
    // Copies the last completed report, even while a newer check is still running, because m_memo1
    // changes only after a completed check.
    platform::Shell::setClipboardText(HtmlSeitenText(m_memo1));
}

void TUngueltigeVerknPage::btnAbbrechenClick() { m_abbrechen = true; }

void TUngueltigeVerknPage::btnZurueckClick() {
    // Leaving the page also cancels a running check; the next refresh clears the flag again.
    m_abbrechen = true;
    m_host.showMenuPage();
}

// Finds the listed link that an action names: article links by article number and lfdNr, document
// links by id. For example, ArtikelNach with lfdNr 3 matches an article link whose lfdNr text
// converts to 3.
const UngueltigeVerkn* TUngueltigeVerknPage::gezeigterLink(const VerknAktion& aktion) const {
    for (const UngueltigeVerkn& v : m_letzte.ungueltige) {
        if (aktion.art == VerknAktionArt::ArtikelNach && v.artikel() && v.artNr == aktion.artNr &&
            v.lfdNr.toInt() == aktion.lfdNr)
            return &v;
        if (aktion.art == VerknAktionArt::DokumentNach && !v.artikel() && v.id == aktion.id)
            return &v;
    }
    return nullptr;
}

void TUngueltigeVerknPage::aktionOhneNeuaufbau(const VerknAktion& aktion) {
    switch (aktion.art) {
        case VerknAktionArt::Keine:
            return;
        case VerknAktionArt::ArtikelNeu: {
            // start goes in as the current start folder; it is stored back only when a new file
            // was chosen.
            QString start = m_state.userSettings.text(kOpenDialogKey);
            if (ArtikelVerknNeuWaehlen(m_state.qry1, aktion.artNr, aktion.lfdNr, start))
                m_state.userSettings.set(kOpenDialogKey, start);
            return;
        }
        case VerknAktionArt::ArtikelLoeschen:
            ArtikelVerknLoeschen(m_state.qry1, aktion.artNr, aktion.lfdNr, true);
            return;
        case VerknAktionArt::DokumentLoeschen:
            DokumentVerknLoeschen(m_state.qry1, aktion.id, true);
            return;
        case VerknAktionArt::ArtikelNach:
        case VerknAktionArt::DokumentNach: {
            const UngueltigeVerkn* link = gezeigterLink(aktion);
            // A move needs exactly one found folder. Zero or several found folders, or a link that
            // is gone from the list, give a note instead.
            if (!link || link->fundOrdnerLokal.size() != 1) {
                db::MsgBox(QStringLiteral("Diese Verknüpfung ist nicht mehr in der Liste. Bitte "
                                          "die Liste aktualisieren."),
                           {}, db::MsgButtons::Ok, db::MsgKind::Information);
                return;
            }
            // The move works on a copy of the listed link, not on the element held in m_letzte.
            const UngueltigeVerkn kopie = *link;
            VerknNachOrdner(m_state.qry1, kopie, kopie.fundOrdnerLokal.first(), m_state.strDocDir);
            return;
        }
    }
}

void TUngueltigeVerknPage::AktionAusfuehren(const QString& adresse) {
    // An action that arrives during a running check is dropped, not queued.
    if (m_laeuft) return;
    const VerknAktion aktion = VerknAktionAus(adresse);
    if (aktion.art == VerknAktionArt::Keine) return;
    try {
        aktionOhneNeuaufbau(aktion);
    } catch (const db::DbError& e) {
        // A failed delete or relink says so; the report stays as it was.
        zeigeDbFehler(e);
        return;
    }
    // Without Auto-Refresh the report keeps showing the changed link until the next manual
    // refresh.
    if (chkArtUngueltVerknAutoRefesh->isChecked()) btnUngueltigeVerknRefreshClick();
}

}  // namespace documents

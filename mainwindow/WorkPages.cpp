#include "WorkPages.h"

#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/DataGrid.h"
#include "capture/Erfassung.h"
#include "documents/linkcheck/TUngueltigeVerknPage.h"
#include "documents/pages/TArtikelPage.h"
#include "documents/pages/TKontaktePage.h"
#include "tools/TDlgGridHarcopy.h"
#include "vouchers/TBelegDoksPage.h"

namespace app {

namespace {
// One function per page: replace the placeholder by the real page class here.
WorkPage* createArtikelPage(AppState& s, PageHost& h) { return new documents::TArtikelPage(s, h); }
WorkPage* createKontaktePage(AppState& s, PageHost& h) { return new documents::TKontaktePage(s, h); }
WorkPage* createUngueltigeVerknuepfungenPage(AppState& s, PageHost& h) {
    return new documents::TUngueltigeVerknPage(s, h);
}
WorkPage* createBelegDoksPage(AppState& s, PageHost& h) {
    return new vouchers::TBelegDoksPage(s, h);
}

vouchers::TBelegDoksPage* belegPage(WorkPage* page) {
    return static_cast<vouchers::TBelegDoksPage*>(page);
}
}  // namespace

void WorkPages::create(AppState& state, PageHost& host, QStackedWidget* pageControl) {
    m_state = &state;
    m_host = &host;
    m_pageControl = pageControl;
    artikel = createArtikelPage(state, host);
    kontakte = createKontaktePage(state, host);
    ungueltigeVerknuepfungen = createUngueltigeVerknuepfungenPage(state, host);
    belegDoks = createBelegDoksPage(state, host);
    tsArtikel = addSheet(pageControl, "tsArtikel", artikel);
    tsKontakte = addSheet(pageControl, "tsKontakte", kontakte);
    tsUngueltigeVerknuepfungen =
        addSheet(pageControl, "tsUngueltigeVerknuepfungen", ungueltigeVerknuepfungen);
    tsBelegDoks = addSheet(pageControl, "tsBelegDoks", belegDoks);
    // The contact page's option that marks links whose file is missing also colours the
    // voucher list.
    auto* kontaktePage = static_cast<documents::TKontaktePage*>(kontakte);
    QObject::connect(kontaktePage, &documents::TKontaktePage::invalidLinkMarkingChanged, belegPage(belegDoks),
                     &vouchers::TBelegDoksPage::setInvalidLinkMarking);
    wireVoucherPage(state, pageControl->window());
}

// The voucher page asks for the tools and capture windows through signals; they are
// answered here, so the page knows neither.
void WorkPages::wireVoucherPage(AppState& state, QWidget* mainWindow) {
    auto* beleg = belegPage(belegDoks);
    QObject::connect(beleg, &vouchers::TBelegDoksPage::gridPrintRequested, beleg,
                     [mainWindow](app::DataGrid* grid) { tools::TDlgGridHarcopy::GridDrucken(grid, mainWindow); });
    auto* erfassung = new capture::Erfassung(state, mainWindow);
    QObject::connect(beleg, &vouchers::TBelegDoksPage::scanRequested, erfassung, [erfassung, beleg] {
        if (const std::optional<QStringList> files = erfassung->scannen()) beleg->ScannedFilesAblegen(*files);
    });
    QObject::connect(beleg, &vouchers::TBelegDoksPage::mailWindowRequested, erfassung,
                     &capture::Erfassung::mailFensterZeigen);
}

QWidget* WorkPages::addSheet(QStackedWidget* pageControl, const char* name, WorkPage* page) {
    auto* sheet = new QWidget(pageControl);
    sheet->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    pageControl->addWidget(sheet);
    return sheet;
}

QList<WorkPage*> WorkPages::all() const {
    return {artikel, kontakte, ungueltigeVerknuepfungen, belegDoks};
}

QWidget* WorkPages::sheetOf(const QWidget* widget) const {
    for (QWidget* sheet : {tsArtikel, tsKontakte, tsUngueltigeVerknuepfungen, tsBelegDoks})
        if (sheet && widget && (sheet == widget || sheet->isAncestorOf(widget))) return sheet;
    return nullptr;
}

// The article page builds its group tree here the first time (with the wait panel of
// the still visible menu page), the invalid-links page refreshes its list when its
// "Auto-Refresh" box is ticked, the voucher page runs its entry steps.
void WorkPages::enterArtikel() {
    // The group tree is built the first time, with the wait panel of the still visible menu.
    static_cast<documents::TArtikelPage*>(artikel)->ArtikelGruppenBaumErstellen();
    m_pageControl->setCurrentWidget(tsArtikel);
}
void WorkPages::enterKontakte() { m_pageControl->setCurrentWidget(tsKontakte); }
void WorkPages::enterUngueltigeVerknuepfungen() {
    m_pageControl->setCurrentWidget(tsUngueltigeVerknuepfungen);
    static_cast<documents::TUngueltigeVerknPage*>(ungueltigeVerknuepfungen)->SeiteBetreten();
}
void WorkPages::enterBelegDoks() { belegPage(belegDoks)->btnMenuZuBelegeClick(); }

bool WorkPages::jumpToRecord() { return belegPage(belegDoks)->jumpToRecord(); }

}  // namespace app

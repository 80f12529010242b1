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

void WorkPages::create(AppState& state, PageHost& host, QStackedWidget* pageControl,
                       std::function<void(WorkPage*)> pageCreated) {
    m_state = &state;
    m_host = &host;
    m_pageControl = pageControl;
    m_pageCreated = std::move(pageCreated);
    tsArtikel = addSheet(pageControl, "tsArtikel");
    tsKontakte = addSheet(pageControl, "tsKontakte");
    tsUngueltigeVerknuepfungen = addSheet(pageControl, "tsUngueltigeVerknuepfungen");
    tsBelegDoks = addSheet(pageControl, "tsBelegDoks");
}

WorkPage* WorkPages::place(WorkPage* page, QWidget* sheet) {
    sheet->layout()->addWidget(page);
    if (m_pageCreated) m_pageCreated(page);
    return page;
}

WorkPage* WorkPages::artikel() {
    if (!m_artikel) m_artikel = place(createArtikelPage(*m_state, *m_host), tsArtikel);
    return m_artikel;
}

WorkPage* WorkPages::kontakte() {
    if (!m_kontakte) m_kontakte = place(createKontaktePage(*m_state, *m_host), tsKontakte);
    return m_kontakte;
}

WorkPage* WorkPages::ungueltigeVerknuepfungen() {
    if (!m_ungueltigeVerknuepfungen)
        m_ungueltigeVerknuepfungen =
            place(createUngueltigeVerknuepfungenPage(*m_state, *m_host), tsUngueltigeVerknuepfungen);
    return m_ungueltigeVerknuepfungen;
}

WorkPage* WorkPages::belegDoks() {
    if (m_belegDoks) return m_belegDoks;
    // The contact page's option that marks links whose file is missing also colours the
    // voucher list: the contact page holds it, so it comes first.
    auto* kontaktePage = static_cast<documents::TKontaktePage*>(kontakte());
    auto* beleg = belegPage(createBelegDoksPage(*m_state, *m_host));
    QObject::connect(kontaktePage, &documents::TKontaktePage::invalidLinkMarkingChanged, beleg,
                     &vouchers::TBelegDoksPage::setInvalidLinkMarking);
    m_belegDoks = beleg;
    wireVoucherPage(*m_state, m_pageControl->window());
    place(beleg, tsBelegDoks);
    beleg->setInvalidLinkMarking(kontaktePage->invalidLinkMarking());
    return m_belegDoks;
}

// The voucher page asks for the tools and capture windows through signals; they are
// answered here, so the page knows neither.
void WorkPages::wireVoucherPage(AppState& state, QWidget* mainWindow) {
    auto* beleg = belegPage(m_belegDoks);
    QObject::connect(beleg, &vouchers::TBelegDoksPage::gridPrintRequested, beleg,
                     [mainWindow](app::DataGrid* grid) { tools::TDlgGridHarcopy::GridDrucken(grid, mainWindow); });
    auto* erfassung = new capture::Erfassung(state, mainWindow);
    QObject::connect(beleg, &vouchers::TBelegDoksPage::scanRequested, erfassung, [erfassung, beleg] {
        if (const std::optional<QStringList> files = erfassung->scannen()) beleg->ScannedFilesAblegen(*files);
    });
    QObject::connect(beleg, &vouchers::TBelegDoksPage::mailWindowRequested, erfassung,
                     &capture::Erfassung::mailFensterZeigen);
}

QWidget* WorkPages::addSheet(QStackedWidget* pageControl, const char* name) {
    auto* sheet = new QWidget(pageControl);
    sheet->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    pageControl->addWidget(sheet);
    return sheet;
}

QList<WorkPage*> WorkPages::all() const {
    QList<WorkPage*> built;
    for (WorkPage* page : {m_artikel, m_kontakte, m_ungueltigeVerknuepfungen, m_belegDoks})
        if (page) built << page;
    return built;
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
    static_cast<documents::TArtikelPage*>(artikel())->ArtikelGruppenBaumErstellen();
    m_pageControl->setCurrentWidget(tsArtikel);
}
void WorkPages::enterKontakte() {
    kontakte();
    m_pageControl->setCurrentWidget(tsKontakte);
}
void WorkPages::enterUngueltigeVerknuepfungen() {
    auto* page = static_cast<documents::TUngueltigeVerknPage*>(ungueltigeVerknuepfungen());
    m_pageControl->setCurrentWidget(tsUngueltigeVerknuepfungen);
    page->SeiteBetreten();
}
void WorkPages::enterBelegDoks() { belegPage(belegDoks())->btnMenuZuBelegeClick(); }

bool WorkPages::jumpToRecord() { return belegPage(belegDoks())->jumpToRecord(); }

}  // namespace app

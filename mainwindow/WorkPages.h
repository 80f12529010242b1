#pragma once
#include <QList>
#include <functional>

class QStackedWidget;
class QWidget;

namespace app {

struct AppState;
class PageHost;
class WorkPage;

// The work pages of the main window and how each is entered: the one place where a
// placeholder is replaced by the real page class and where a page's entry steps go.
// The sheets are there from the start; each page is built the first time it is needed,
// so that the start shows the menu without building pages the user may never open.
class WorkPages {
public:
    // Adds the sheets tsArtikel, tsKontakte, tsUngueltigeVerknuepfungen and tsBelegDoks
    // to the page control, in this order, after tsMenu. `pageCreated` hears of each page
    // when it has been built and put on its sheet.
    void create(AppState& state, PageHost& host, QStackedWidget* pageControl,
                std::function<void(WorkPage*)> pageCreated);

    // The pages built so far.
    QList<WorkPage*> all() const;
    // The page control's page (ts...) that holds the given widget; nullptr when none.
    QWidget* sheetOf(const QWidget* widget) const;

    // Each page, built now when it was not yet.
    WorkPage* artikel();
    WorkPage* kontakte();
    WorkPage* ungueltigeVerknuepfungen();
    WorkPage* belegDoks();

    // Entry steps of each page, ending on that page.
    void enterArtikel();
    void enterKontakte();
    void enterUngueltigeVerknuepfungen();
    void enterBelegDoks();
    // Start with a record number: the voucher page selects the record's entry of its view
    // tree and loads its list; false when the command line named no record.
    bool jumpToRecord();

    QWidget* tsArtikel = nullptr;
    QWidget* tsKontakte = nullptr;
    QWidget* tsUngueltigeVerknuepfungen = nullptr;
    QWidget* tsBelegDoks = nullptr;

private:
    void wireVoucherPage(AppState& state, QWidget* mainWindow);
    QWidget* addSheet(QStackedWidget* pageControl, const char* name);
    WorkPage* place(WorkPage* page, QWidget* sheet);

    AppState* m_state = nullptr;
    PageHost* m_host = nullptr;
    QStackedWidget* m_pageControl = nullptr;
    std::function<void(WorkPage*)> m_pageCreated;
    WorkPage* m_artikel = nullptr;
    WorkPage* m_kontakte = nullptr;
    WorkPage* m_ungueltigeVerknuepfungen = nullptr;
    WorkPage* m_belegDoks = nullptr;
};

}  // namespace app

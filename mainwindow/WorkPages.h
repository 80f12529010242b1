#pragma once
#include <QList>

class QStackedWidget;
class QWidget;

namespace app {

struct AppState;
class PageHost;
class WorkPage;

// The work pages of the main window and how each is entered: the one place where a
// placeholder is replaced by the real page class and where a page's entry steps go.
class WorkPages {
public:
    // Creates the pages tsArtikel, tsKontakte, tsUngueltigeVerknuepfungen and tsBelegDoks
    // and adds them to the page control, in this order, after tsMenu.
    void create(AppState& state, PageHost& host, QStackedWidget* pageControl);

    QList<WorkPage*> all() const;
    // The page control's page (ts...) that holds the given widget; nullptr when none.
    QWidget* sheetOf(const QWidget* widget) const;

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
    WorkPage* artikel = nullptr;
    WorkPage* kontakte = nullptr;
    WorkPage* ungueltigeVerknuepfungen = nullptr;
    WorkPage* belegDoks = nullptr;

private:
    void wireVoucherPage(AppState& state, QWidget* mainWindow);
    QWidget* addSheet(QStackedWidget* pageControl, const char* name, WorkPage* page);

    AppState* m_state = nullptr;
    PageHost* m_host = nullptr;
    QStackedWidget* m_pageControl = nullptr;
};

}  // namespace app

#include "TDlgSuchenUniversal.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "AdrSuchSeite.h"
#include "AuftrSuchSeite.h"
#include "BestSuchSeite.h"
#include "app/CloseAllQueries.h"
#include "DlgSuchenSettings.h"
#include "EingRechSuchSeite.h"
#include "RechSuchSeite.h"
#include "TypingPause.h"
#include "WerkSuchSeite.h"
#include "app/DataGrid.h"
#include "platform/Clock.h"
#include "platform/KeyCodes.h"

namespace search {

namespace {
// The stored size stays; a position where no screen shows the dialog's title row (a screen
// that is gone) moves the dialog onto the main screen, else it would wait out of reach.
QRect ReachablePlacement(const QRect& stored)
{
    const QRect titleRow(stored.left(), stored.top(), qMax(stored.width(), 1), 30);
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(titleRow)) return stored;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return stored;
    return QRect(primary->availableGeometry().topLeft() + QPoint(10, 10), stored.size());
}
}  // namespace

TDlgSuchenUniversal::TDlgSuchenUniversal(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgSuchenUniversal"));
    setWindowTitle(QStringLiteral("Suchen"));
    setSizeGripEnabled(true);

    // A page control without tabs: only the page the caller chose is ever visible.
    pageControl = new QStackedWidget(this);
    pageControl->setObjectName(QStringLiteral("pageControl"));
    tsSucheNachAdr = new AdrSuchSeite(pageControl);
    tsSucheNachAuftrag = new AuftrSuchSeite(pageControl);
    tsSucheNachBestellung = new BestSuchSeite(pageControl);
    tsSucheNachRechnung = new RechSuchSeite(pageControl);
    tsSucheNachWerkstatt = new WerkSuchSeite(pageControl);
    tsSucheNachEingangsrechnung = new EingRechSuchSeite(pageControl);
    pageControl->addWidget(new QWidget(pageControl));  // shown for an unknown page number
    for (SearchPage* page : pages()) {
        pageControl->addWidget(page);
        connect(page, &SearchPage::confirmRequested, this, &TDlgSuchenUniversal::Bestaetigen);
        if (QLineEdit* field = page->searchField()) field->installEventFilter(this);
    }

    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnOk->setMinimumWidth(100);
    btnAbbruch = new QPushButton(QStringLiteral("Abbruch"), this);
    btnAbbruch->setObjectName(QStringLiteral("btnAbbruch"));
    btnAbbruch->setAutoDefault(false);
    btnAbbruch->setMinimumWidth(100);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnAbbruch);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pageControl, 1);
    layout->addLayout(buttons);

    m_typingPause = new TypingPause(
        [this] {
            if (SearchPage* page = currentPage()) page->search();
        },
        this);

    connect(btnOk, &QPushButton::clicked, this, &TDlgSuchenUniversal::Bestaetigen);
    connect(btnAbbruch, &QPushButton::clicked, this, &QDialog::reject);
}

QList<SearchPage*> TDlgSuchenUniversal::pages() const
{
    return {tsSucheNachAdr, tsSucheNachAuftrag, tsSucheNachBestellung, tsSucheNachRechnung, tsSucheNachWerkstatt,
            tsSucheNachEingangsrechnung};
}

bool TDlgSuchenUniversal::SetAdoConnection(db::Connection* connection)
{
    for (SearchPage* page : pages()) page->setConnection(connection);
    return true;
}

SearchPage* TDlgSuchenUniversal::currentPage() const
{
    switch (iSuchenNach) {
    case SucheAdr: return tsSucheNachAdr;
    case SucheAuftrag: return tsSucheNachAuftrag;
    case SucheBestellung: return tsSucheNachBestellung;
    case SucheRechnung: return tsSucheNachRechnung;
    case SucheWerkstatt: return tsSucheNachWerkstatt;
    case SucheEingangsrechnung: return tsSucheNachEingangsrechnung;
    default: return nullptr;
    }
}

void TDlgSuchenUniversal::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_opened) {
        m_opened = true;
        Oeffnen();
    }
}

// Showing a dialog selects the text of its focus field; the restored search text is
// continued by typing instead, with the cursor at its end.
void TDlgSuchenUniversal::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    SearchPage* page = currentPage();
    if (visible && page && page->searchField()) {
        page->searchField()->deselect();
        page->searchField()->end(false);
    }
}

void TDlgSuchenUniversal::Oeffnen()
{
    SearchPage* page = currentPage();
    pageControl->setCurrentIndex(page ? pageControl->indexOf(page) : 0);
    // The hidden pages never show: they must not widen the dialog beyond the stored size.
    for (int i = 0; i < pageControl->count(); ++i)
        if (i != pageControl->currentIndex())
            pageControl->widget(i)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout()->activate();
    app::GridsEinrichten(this, strUserFile, false);

    DlgSuchenSettings settings;
    const QScreen* screen = QGuiApplication::primaryScreen();
    settings.read(strUserFile, screen ? screen->size() : QSize(1024, 768), platform::Clock::today());
    setGeometry(ReachablePlacement(settings.fenster));  // the size as stored, also from another screen resolution
    for (SearchPage* p : pages()) p->readSettings(settings);

    if (page) page->opened();
}

// OK, Enter outside the search field and a double-click confirm the row the list shows; a
// search still waiting for the typing pause would put another row there.
void TDlgSuchenUniversal::Bestaetigen()
{
    m_typingPause->cancel();
    if (SearchPage* page = currentPage()) page->confirm(*this);
    accept();
}

void TDlgSuchenUniversal::done(int result)
{
    m_typingPause->cancel();
    if (m_opened && !m_closed) {
        m_closed = true;
        Schliessen();
    }
    QDialog::done(result);
}

void TDlgSuchenUniversal::Schliessen()
{
    app::CloseAllQueries(this);  // the address and order lists save changed layouts here
    if (strUserFile.isEmpty()) return;
    DlgSuchenSettings settings;  // only the keys written back are filled
    settings.fenster = geometry();
    for (SearchPage* p : pages()) p->writeSettings(settings);
    settings.write(strUserFile);
}

// Keys in a search field: Enter confirms, the page and arrow keys move the head list;
// releasing a letter, digit, Backspace, Delete or Space searches again once the typing
// pauses. Enter first runs a search still waiting for the pause, so it confirms from the
// list of the text as typed.
bool TDlgSuchenUniversal::eventFilter(QObject* watched, QEvent* event)
{
    SearchPage* page = currentPage();
    if (!page || watched != page->searchField()) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        switch (platform::VirtualKeyCode(static_cast<QKeyEvent*>(event))) {
        case platform::VK_RETURN:
            m_typingPause->runIfPending();
            Bestaetigen();
            return true;
        case platform::VK_PRIOR: page->moveHeadRow(-10); return true;
        case platform::VK_NEXT: page->moveHeadRow(10); return true;
        case platform::VK_UP: page->moveHeadRow(-1); return true;
        case platform::VK_DOWN: page->moveHeadRow(1); return true;
        default: break;
        }
    } else if (event->type() == QEvent::KeyRelease) {
        const int key = platform::VirtualKeyCode(static_cast<QKeyEvent*>(event));
        const bool functionKey = key >= platform::VK_F1 && key <= platform::VK_F12;
        const bool editKey = key == platform::VK_BACK || key == platform::VK_DELETE || key == platform::VK_SPACE;
        if (!functionKey && (key >= 48 || editKey)) m_typingPause->typed();
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace search

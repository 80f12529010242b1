#include "TFrmMain.h"

#include "tools/TDlgDateiManager.h"
#include "tools/TDlgDokView.h"
#include "tools/TDlgWebBrowser.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>

#include "MainContextMenu.h"
#include "MenuPage.h"
#include "app/CloseAllQueries.h"
#include "app/DataGrid.h"
#include "app/HintHandler.h"
#include "app/Login.h"
#include "app/OnlineHelp.h"
#include "app/Params.h"
#include "app/Rights.h"
#include "app/Startup.h"
#include "app/StatusBar.h"
#include "app/UpdateCheck.h"
#include "app/WaitPanel.h"
#include "app/WindowPlacement.h"
#include "db/Messages.h"
#include "db/QueryOps.h"
#include "documents/DokumentOrdner.h"
#include "platform/Paths.h"

namespace app {

namespace {
const QString kPlacementStore = QStringLiteral("Tolvana");
const QString kPlacementSection = QStringLiteral("FrmMain");
}  // namespace

TFrmMain::TFrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(kAppTitle);

    // Only the visible page sets the minimum size, and a page wider than the screen
    // scrolls instead of pushing the window beyond it.
    auto* pageScroller = new QScrollArea(this);
    pageScroller->setObjectName(QStringLiteral("scrPages"));
    pageScroller->setFrameShape(QFrame::NoFrame);
    pageScroller->setWidgetResizable(true);
    LMDPageControl1 = new QStackedWidget(pageScroller);
    LMDPageControl1->setObjectName(QStringLiteral("LMDPageControl1"));
    tsMenu = new MenuPage(LMDPageControl1);
    LMDPageControl1->addWidget(tsMenu);
    pages.create(m_state, *this, LMDPageControl1, [this](WorkPage* page) { pageCreated(page); });
    const int widestPage = qMax(1100, tsMenu->minimumSizeHint().width());
    connect(LMDPageControl1, &QStackedWidget::currentChanged, this,
            &TFrmMain::sizeByCurrentPage);
    sizeByCurrentPage(LMDPageControl1->currentIndex());
    pageScroller->setWidget(LMDPageControl1);
    setCentralWidget(pageScroller);
    // Before the first show the desktop's frame is unknown; leave room for a title bar so
    // that the status bar stays on a small screen.
    const QSize frameAllowance(16, 48);
    QSize initialSize(widestPage, 760);
    if (const QScreen* screen = this->screen())
        initialSize = initialSize.boundedTo(screen->availableGeometry().size() - frameAllowance);
    resize(initialSize);

    panStatus = new StatusBar(this);
    setStatusBar(panStatus);
    m_hintHandler = new HintHandler(this, panStatus);
    PopupMenuMain = new MainContextMenu(m_state, this);

    connect(tsMenu, &MenuPage::artikelRequested, this, [this] { pages.enterArtikel(); });
    connect(tsMenu, &MenuPage::kontakteRequested, this, [this] { pages.enterKontakte(); });
    connect(tsMenu, &MenuPage::belegeRequested, this, [this] { pages.enterBelegDoks(); });
    connect(tsMenu, &MenuPage::ungueltigeVerknRequested, this,
            [this] { pages.enterUngueltigeVerknuepfungen(); });
    connect(tsMenu, &MenuPage::dateiManagerRequested, this, &TFrmMain::openFileManager);
    connect(tsMenu, &MenuPage::hilfeRequested, this, &TFrmMain::openOnlineHelp);
    connect(tsMenu, &MenuPage::beendenRequested, this, &QWidget::close);

    // Nothing of the pages is seen before the login.
    LMDPageControl1->setVisible(false);
    m_placementRestored = RestoreWindowPlacement(this, kPlacementStore, kPlacementSection);
}

TFrmMain::~TFrmMain() { FormDestroy(); }

bool TFrmMain::FormCreate(const QStringList& arguments, const QString& programFolder) {
    m_programFolder = programFolder;
    QString fatal;
    QString warning;
    if (!RunCreationStep(m_state, arguments, programFolder, fatal, warning)) {
        db::ShowError(fatal);
        m_exitCode = 1;
        return false;
    }
    ReadMakerAddresses(m_state.strIniFile);
    if (!warning.isEmpty()) db::ShowError(warning);
    return true;
}

bool TFrmMain::FormShow() {
    if (m_shown) return true;
    m_shown = true;
    if (UpdatePruefen(m_state, m_programFolder) == UpdateResult::UpdaterStarted) {
        m_exitCode = 0;
        return false;
    }
    panStatus->setVersion(m_state.sProgVersion);
    panStatus->panUser->setText(m_state.strKurzname);
    panStatus->setDatabase(m_state.strDataBase);
    PrepareDateFormat(m_state);

    m_state.bAnmeldungOk = true;
    if (!BenutzerAnmelden(m_state)) {
        m_exitCode = 1;
        return false;
    }
    panStatus->setUser(m_state.strKurzname, m_state.strLangname);

    m_state.iRightLevel = UserRightLevel(m_state.dmQry1, kRightsModule, m_state.strKurzname);
    applyRights();
    m_state.strDocDir = documents::DokumentVerzeichnisLesen(m_state.dmQry1, m_state.strAppPath);
    SetUserFolders(m_state);
    readUserSettings();
    GridsEinrichten(this, m_state.strUserFile, false);
    m_pagesReady = true;
    showFirstPage();
    return true;
}

// A page built after the login gets what the show step gave the pages built before it.
void TFrmMain::pageCreated(WorkPage* page) {
    if (m_pagesReady) {
        page->applyRights(m_state.iRightLevel);
        LockControlsByRights(page, m_state.iRightLevel);
        page->readSettings();
        // Its grids' layout sections are named after the main window, as the others' are.
        GridsEinrichten(this, m_state.strUserFile, false, page);
    }
    // On the first start (no placement stored) the window grows to the page, within the
    // screen, as it would have had the page been there from the start.
    const int needed = page->minimumSizeHint().width();
    if (m_placementRestored || needed <= width()) return;
    const QScreen* screen = this->screen();
    const int room = screen ? screen->availableGeometry().width() - 16 : needed;
    resize(qMax(width(), qMin(needed, room)), height());
}

// Thresholds 4 and 5 on the voucher page's controls; the pages hear the level too.
void TFrmMain::applyRights() {
    for (WorkPage* page : pages.all()) page->applyRights(m_state.iRightLevel);
    LockControlsByRights(this, m_state.iRightLevel);
}

void TFrmMain::readUserSettings() {
    m_state.userSettings.read(m_state.strUserFile);
    m_state.sOrderByAdr = m_state.userSettings.text(QStringLiteral("OrderByAdr"));
    m_state.sOrderByBelege = m_state.userSettings.text(QStringLiteral("OrderByBelege"));
    m_state.sOrderByArtikel = m_state.userSettings.text(QStringLiteral("OrderBy"));
    m_settingsRead = true;
    for (WorkPage* page : pages.all()) page->readSettings();
}

void TFrmMain::showFirstPage() {
    LMDPageControl1->setVisible(true);
    const AppState& s = m_state;
    if (s.iAdrNr > 0 || s.iAuftrNr > 0 || s.iRechNr > 0 || s.iBestNr > 0 || s.iEingRechID > 0 ||
        s.iRepAufRepNr > 0) {
        LMDPageControl1->setCurrentWidget(pages.tsBelegDoks);
        pages.jumpToRecord();
    } else {
        showMenuPage();
    }
}

void TFrmMain::sizeByCurrentPage(int current) {
    for (int i = 0; i < LMDPageControl1->count(); ++i) {
        const auto policy = i == current ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        LMDPageControl1->widget(i)->setSizePolicy(policy, policy);
    }
    LMDPageControl1->updateGeometry();
}

void TFrmMain::showMenuPage() { LMDPageControl1->setCurrentWidget(tsMenu); }

void TFrmMain::showWorkPage(QWidget* page) {
    if (QWidget* sheet = pages.sheetOf(page)) LMDPageControl1->setCurrentWidget(sheet);
}

void TFrmMain::openOnlineHelp() { OpenOnlineHelp(kHelpPageTitle); }

// The file manager window (created on first use, kept for the run) is wired here.
void TFrmMain::openFileManager() {
    if (!m_dateiManager) {
        m_dateiManager = new tools::TDlgDateiManager(m_state, this);
        connect(m_dateiManager, &tools::TDlgDateiManager::dokumentAnzeigen, this, &TFrmMain::viewDocument);
    }
    m_dateiManager->anzeigen();
}

WaitIndicator& TFrmMain::waitIndicator() { return *tsMenu->panBitteWarten; }

// The document viewer is created on first use and kept for the run; it does not block
// the main window.
void TFrmMain::viewDocument(const QString& fileOrAddress) {
    if (!m_dokView) m_dokView = new tools::TDlgDokView(this);
    m_dokView->showDocument(fileOrAddress);
}

QString TFrmMain::browseWeb(const QString& startAddress) {
    return tools::TDlgWebBrowser::pick(m_state.strUserFile, startAddress);
}

void TFrmMain::showHint(const QString& text) { m_hintHandler->hintChanged(text); }

void TFrmMain::contextMenuEvent(QContextMenuEvent* event) {
    PopupMenuMain->popup(event->globalPos());
    event->accept();
}

void TFrmMain::closeEvent(QCloseEvent* event) {
    // Hiding the file manager is what stores its settings and placement.
    if (m_dateiManager && m_dateiManager->isVisible()) m_dateiManager->close();
    CloseAllQueries(this);
    for (db::Query* q : {&m_state.qry1, &m_state.dmQry1})
        if (q->isOpen()) q->close();
    SaveWindowPlacement(this, kPlacementStore, kPlacementSection);
    FormDestroy();
    event->accept();
}

// The per-user settings go back to their file once per run, and only after a login:
// before it the file is not even known.
void TFrmMain::FormDestroy() {
    if (m_settingsWritten || !m_settingsRead || m_state.strUserFile.isEmpty()) return;
    m_settingsWritten = true;
    for (WorkPage* page : pages.all()) page->writeSettings();
    m_state.userSettings.write(m_state.strUserFile);
}

}  // namespace app

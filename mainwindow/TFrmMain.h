#pragma once
#include <QMainWindow>
#include <QStringList>

#include "WorkPages.h"
#include "app/AppState.h"
#include "app/WorkPage.h"

class QStackedWidget;

namespace tools {
class TDlgDokView;
class TDlgDateiManager;
}

namespace app {

class HintHandler;
class MainContextMenu;
class MenuPage;
class StatusBar;
class WaitPanel;

// The main window: owns the shared state, shows one page at a time (switched by buttons
// only) and offers the pages what they share: status bar, wait panel, help, viewers.
class TFrmMain : public QMainWindow, public PageHost {
    Q_OBJECT
public:
    explicit TFrmMain(QWidget* parent = nullptr);
    ~TFrmMain() override;

    AppState& state() { return m_state; }

    // The creation step; false when the program must end (the message was shown).
    bool FormCreate(const QStringList& arguments, const QString& programFolder);
    // The show step, run once before the window first appears; false when the program
    // must end (updater started, login failed or cancelled), with exitCode() to return.
    bool FormShow();
    int exitCode() const { return m_exitCode; }

    // PageHost
    void showMenuPage() override;
    void showWorkPage(QWidget* page) override;
    void openOnlineHelp() override;
    void openFileManager() override;
    WaitIndicator& waitIndicator() override;
    void viewDocument(const QString& fileOrAddress) override;
    QString browseWeb(const QString& startAddress) override;
    void showHint(const QString& text) override;

    QStackedWidget* LMDPageControl1;
    MenuPage* tsMenu;
    StatusBar* panStatus;
    MainContextMenu* PopupMenuMain;
    WorkPages pages;

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    tools::TDlgDokView* m_dokView = nullptr;
    tools::TDlgDateiManager* m_dateiManager = nullptr;
    void applyRights();
    void readUserSettings();
    void pageCreated(WorkPage* page);
    void showFirstPage();
    void sizeByCurrentPage(int current);
    void FormDestroy();

    AppState m_state;
    HintHandler* m_hintHandler;
    QString m_programFolder;
    bool m_shown = false;
    bool m_settingsRead = false;
    bool m_pagesReady = false;         // the show step has set up the pages built so far
    bool m_placementRestored = false;  // the window has the size the user left it at
    bool m_settingsWritten = false;
    int m_exitCode = 0;
};

}  // namespace app

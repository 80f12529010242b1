#pragma once
#include <QString>
#include <QWidget>

namespace app {

struct AppState;

// The wait panel of the main window, as the pages see it.
class WaitIndicator {
public:
    virtual ~WaitIndicator() = default;
    virtual void start(const QString& whatIsDone, int maximum) = 0;
    virtual void setPosition(int position) = 0;
    virtual void finish() = 0;
};

// What a work page may ask of the main window.
class PageHost {
public:
    virtual ~PageHost() = default;
    virtual void showMenuPage() = 0;
    virtual void showWorkPage(QWidget* page) = 0;
    virtual void openOnlineHelp() = 0;
    virtual void openFileManager() = 0;
    virtual WaitIndicator& waitIndicator() = 0;
    // The document viewer of the main window (created on first use, kept for the run).
    virtual void viewDocument(const QString& fileOrAddress) = 0;
    // The modal web browser dialog; returns the address the user picked, empty on cancel.
    virtual QString browseWeb(const QString& startAddress) = 0;
    // A status-bar hint.
    virtual void showHint(const QString& text) = 0;
};

// A work page of the main window. It gets the shared state and the host, reads its
// options from the user settings after the login and stores them back before the run
// ends; its grids carry object names, which name their layout sections.
class WorkPage : public QWidget {
    Q_OBJECT
public:
    WorkPage(AppState& state, PageHost& host, QWidget* parent = nullptr)
        : QWidget(parent), m_state(state), m_host(host) {}

    // After the login: the user's options are in state.userSettings.
    virtual void readSettings() {}
    // Before the settings file is written.
    virtual void writeSettings() {}
    // The user's rights level for this program (-1 without a rights row).
    virtual void applyRights(int /*level*/) {}

protected:
    AppState& m_state;
    PageHost& m_host;
};

}  // namespace app

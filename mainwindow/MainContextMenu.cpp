/*
 * Builds the window's context menu: help, the home page, a support mail and the information box,
 * each action wired to its handler. The menu keeps the application state by reference, so that
 * state must outlive it; the information box reads the program version from it.
 */
#include "MainContextMenu.h"

#include "app/AppState.h"
#include "app/OnlineHelp.h"
#include "db/Messages.h"
#include "platform/Clock.h"

namespace app {

MainContextMenu::MainContextMenu(const AppState& state, QWidget* window)
    : QMenu(window), m_state(state) {
    setObjectName(QStringLiteral("PopupMenuMain"));
    popMenuHilfe = addAction(QStringLiteral("Hilfe"));
    popMenuHilfe->setObjectName(QStringLiteral("popMenuHilfe"));
    popMenuHilfe->setShortcut(QKeySequence(Qt::Key_F1));
    // Qt::WindowShortcut lets F1 fire whenever the window holding the action is active, once the
    // constructor adds the action to that window.
    popMenuHilfe->setShortcutContext(Qt::WindowShortcut);
    addSeparator();
    menHelpKELMORAInternet1 = addAction(QStringLiteral("&KELMORA im Internet"));
    menHelpKELMORAInternet1->setObjectName(QStringLiteral("menHelpKELMORAInternet1"));
    menHelpKELMORAInternet1->setStatusTip(QStringLiteral("KELMORA-Internet Homepage öffnen"));
    menHelpEMail1 = addAction(QStringLiteral("&E-Mail an den Support"));
    menHelpEMail1->setObjectName(QStringLiteral("menHelpEMail1"));
    menHelpEMail1->setStatusTip(QStringLiteral("EMail an den Support schreiben"));
    addSeparator();
    menSysInfo1 = addAction(QStringLiteral("Info"));
    menSysInfo1->setObjectName(QStringLiteral("menSysInfo1"));

    // F1 works in the whole window, not only while the menu is open.
    window->addAction(popMenuHilfe);

    connect(popMenuHilfe, &QAction::triggered, this, [] { OpenOnlineHelp(kHelpPageTitle); });
    connect(menHelpKELMORAInternet1, &QAction::triggered, this, [] { OpenHomepage(); });
    connect(menHelpEMail1, &QAction::triggered, this, [] { WriteSupportMail(); });
    connect(menSysInfo1, &QAction::triggered, this, &MainContextMenu::showInfo);
}

QString MainContextMenu::infoTemplate() {
    // %1 becomes the current year and %2 the web address; the [S] and [LF] markers are left for
    // MsgBox, which puts the version in and breaks the lines.
    return QStringLiteral("DORNAT DivuzururuRizerud[S][LF][LF]© 2003-%1 KELMORA Software[LF]%2")
        .arg(platform::Clock::today().year())
        .arg(CurrentMakerAddresses().homepageAdresse);
}

void MainContextMenu::showInfo() {
    db::MsgBox(infoTemplate(), {m_state.sProgVersion}, db::MsgButtons::Ok,
               db::MsgKind::Information);
}

}  // namespace app

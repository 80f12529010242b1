#pragma once
#include <QMenu>

namespace app {

struct AppState;

// The window's context menu PopupMenuMain: help (F1 anywhere in the window), the maker's
// home page, a mail to the support and the information box.
class MainContextMenu : public QMenu {
    Q_OBJECT
public:
    MainContextMenu(const AppState& state, QWidget* window);

    QAction* popMenuHilfe;
    QAction* menHelpKELMORAInternet1;
    QAction* menHelpEMail1;
    QAction* menSysInfo1;

    // The information box: product title with the version, years and maker, web address.
    static QString infoTemplate();
    void showInfo();

private:
    const AppState& m_state;
};

}  // namespace app

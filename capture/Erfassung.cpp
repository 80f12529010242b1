/*
 * Opens the two capture windows for the main window, parenting both to it and passing each the
 * user file from the shared application state.
 */
#include "Erfassung.h"

#include "TDlgOutlookMails.h"
#include "TDlgScannen.h"
#include "app/AppState.h"
#include "platform/Modal.h"

namespace capture {

// m_state is held by reference and must outlive this object, which the main window destroys as its
// parent.
Erfassung::Erfassung(const app::AppState& state, QWidget* mainWindow)
    : QObject(mainWindow), m_state(state), m_mainWindow(mainWindow) {}

std::optional<QStringList> Erfassung::scannen() {
    TDlgScannen dlg(m_state.strUserFile, m_mainWindow);
    // Only a result of 1 counts as OK; every other result gives no list.
    if (platform::Modal::execDialog(&dlg, QStringLiteral("Dialog:TDlgScannen")) != 1)
        return std::nullopt;
    return dlg.scanFiles();
}

void Erfassung::mailFensterZeigen() {
    // The QPointer becomes null once the window is destroyed, so the next call creates a new one.
    if (!m_mailFenster) m_mailFenster = new TDlgOutlookMails(m_state.strUserFile, m_mainWindow);
    m_mailFenster->show();
    m_mailFenster->raise();
    m_mailFenster->activateWindow();
}

TDlgOutlookMails* Erfassung::mailFenster() const { return m_mailFenster; }

}  // namespace capture

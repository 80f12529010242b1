#pragma once
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <optional>

class QWidget;

namespace app {
struct AppState;
}

namespace capture {

class TDlgOutlookMails;

// The voucher page's two ways into capture, held by the main window: the scan dialog for
// one use at a time, and the mail window, created on first use and kept.
class Erfassung : public QObject {
    Q_OBJECT
public:
    Erfassung(const app::AppState& state, QWidget* mainWindow);

    // "Scannen...": shows the scan dialog modally. After OK the full paths of every file of
    // its scan folder, in its list's order (possibly none); after "Abbrechen" no list at all.
    std::optional<QStringList> scannen();
    // "Neu aus Mail": the mail window, shown without blocking and brought to the front.
    void mailFensterZeigen();
    TDlgOutlookMails* mailFenster() const;

private:
    const app::AppState& m_state;
    QWidget* m_mainWindow;
    QPointer<TDlgOutlookMails> m_mailFenster;
};

}  // namespace capture

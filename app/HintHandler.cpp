/*
 * Feeds the status bar's hint panel from the window's controls. As an application-wide event
 * filter, it sees mouse entry, mouse exit and status-tip events of all widgets. It keeps only
 * those of its window or of that window's popup menus, and passes the hint on. Each hint change
 * also clears any busy pointer.
 */
#include "HintHandler.h"

#include <QApplication>
#include <QMenu>
#include <QStatusTipEvent>

#include "BusyPointer.h"
#include "StatusBar.h"

namespace app {

HintHandler::HintHandler(QWidget* window, StatusBar* statusBar)
    : QObject(window), m_window(window), m_statusBar(statusBar) {
    // Installed on the application, so events of every child widget and popup menu pass here, not
    // only the window's own events.
    qApp->installEventFilter(this);
}

HintHandler::~HintHandler() {
    // Checked because qApp is null once the application object is gone.
    if (qApp) qApp->removeEventFilter(this);
}

bool HintHandler::belongsToWindow(QObject* object) const {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !m_window) return false;
    if (widget->window() == m_window) return true;
    // A popup menu of the window is a window of its own.
    auto* menu = qobject_cast<QMenu*>(widget->window());
    return menu && menu->parentWidget() && menu->parentWidget()->window() == m_window;
}

bool HintHandler::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Enter:
            if (belongsToWindow(watched)) {
                auto* w = static_cast<QWidget*>(watched);
                // The status tip wins; a control with only a tooltip shows that, and one with
                // neither clears the hint.
                hintChanged(w->statusTip().isEmpty() ? w->toolTip() : w->statusTip());
            }
            break;
        case QEvent::Leave:
            // Back on the surrounding control: its hint counts again.
            if (belongsToWindow(watched)) {
                if (QWidget* parent = static_cast<QWidget*>(watched)->parentWidget())
                    hintChanged(parent->statusTip().isEmpty() ? parent->toolTip()
                                                              : parent->statusTip());
            }
            break;
        case QEvent::StatusTip:
            if (belongsToWindow(watched)) {
                hintChanged(static_cast<QStatusTipEvent*>(event)->tip());
                return true;  // the status bar shows it in its hint panel, not as a message
            }
            break;
        default:
            break;
    }
    // Enter and Leave events are never consumed; the widgets still get them.
    return false;
}

void HintHandler::hintChanged(const QString& hint) {
    // Without a status bar the hint is dropped, but the pointer is still reset.
    if (m_statusBar) m_statusBar->setHint(hint);
    ResetBusyPointer();
}

}  // namespace app

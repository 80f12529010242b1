/*
 * Scope guards. The hourglass pushes onto and pops Qt's override-cursor stack, so nested guards
 * unwind in order; the updates guard restores the widget's earlier setting unless the widget is
 * gone.
 */
#include "WaitGuards.h"

#include <QApplication>
#include <QCursor>

namespace platform {

HourglassGuard::HourglassGuard() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
HourglassGuard::~HourglassGuard() { QApplication::restoreOverrideCursor(); }

UpdatesSuspendedGuard::UpdatesSuspendedGuard(QWidget* widget) : m_widget(widget)
{
    if (m_widget) {
        m_wasEnabled = m_widget->updatesEnabled();
        m_widget->setUpdatesEnabled(false);
    }
}

UpdatesSuspendedGuard::~UpdatesSuspendedGuard()
{
    if (m_widget) m_widget->setUpdatesEnabled(m_wasEnabled);
}

}  // namespace platform

/*
 * Restores and stores a window's position, size and maximised flag through the application's
 * QSettings, under a group the caller names. The restore step does nothing until a store has
 * written a width. A maximised window is stored with its normal geometry, so a restore gets back
 * the restored size and then maximises.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace tools {

void WindowPlacementLaden(QWidget* window, const QString& group) {
    QSettings settings;
    settings.beginGroup(group);
    // Without a stored width the window keeps its default size, position and state.
    if (!settings.contains(QStringLiteral("Width"))) return;
    const QRect rect(settings.value(QStringLiteral("Left")).toInt(),
                     settings.value(QStringLiteral("Top")).toInt(),
                     settings.value(QStringLiteral("Width")).toInt(),
                     settings.value(QStringLiteral("Height")).toInt());
    // A placement from a screen that is gone would put the window out of reach.
    const QScreen* screen = QGuiApplication::screenAt(rect.center());
    // A size of zero or less is skipped. The size never drops below the window's minimum, e.g.
    // 200x100 with a 300x150 minimum gives 300x150.
    if (rect.width() > 0 && rect.height() > 0) {
        window->resize(rect.size().expandedTo(window->minimumSize()));
        if (screen) window->move(rect.topLeft());
    }
    if (settings.value(QStringLiteral("Maximized")).toBool())
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

void WindowPlacementSpeichern(const QWidget* window, const QString& group) {
    QSettings settings;
    settings.beginGroup(group);
    const bool maximized = window->isMaximized();
    // When maximised, geometry() would be the maximised frame, not the size to restore to.
    const QRect rect = maximized ? window->normalGeometry() : window->geometry();
    settings.setValue(QStringLiteral("Left"), rect.left());
    settings.setValue(QStringLiteral("Top"), rect.top());
    settings.setValue(QStringLiteral("Width"), rect.width());
    settings.setValue(QStringLiteral("Height"), rect.height());
    settings.setValue(QStringLiteral("Maximized"), maximized);
}

}  // namespace tools

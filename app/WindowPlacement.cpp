#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace app {

namespace {
// The frame around the client area, as far as the desktop told us at the last close; a
// window that was never shown has none.
QSize frameExtent(const QWidget* window) {
    const QSize extent = window->frameGeometry().size() - window->size();
    return {qBound(0, extent.width(), 200), qBound(0, extent.height(), 200)};
}

// Position and size are stored as Qt places a window: the frame's top left corner
// (move()) and the client area's size (resize()). Storing the client position instead
// would push the window down by its title bar at every start.
struct Placement {
    QPoint framePos;
    QSize clientSize;
    QSize frame;
    bool maximized = false;
};

// Keeps the whole frame on the screen it was on, or on the primary screen when that one
// is gone.
Placement fitIntoScreen(Placement p) {
    const QRect frameRect(p.framePos, p.clientSize + p.frame);
    const QScreen* screen = QGuiApplication::screenAt(frameRect.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return p;
    const QRect free = screen->availableGeometry();
    p.clientSize = p.clientSize.boundedTo(free.size() - p.frame);
    const QSize outer = p.clientSize + p.frame;
    p.framePos.setX(qBound(free.left(), p.framePos.x(), free.right() + 1 - outer.width()));
    p.framePos.setY(qBound(free.top(), p.framePos.y(), free.bottom() + 1 - outer.height()));
    return p;
}
}  // namespace

void SaveWindowPlacement(const QWidget* window, const QString& storeName, const QString& section) {
    QSettings settings;
    settings.beginGroup(storeName + QLatin1Char('/') + section);
    const bool maximized = window->isMaximized();
    const QSize frame = frameExtent(window);
    QPoint framePos = window->pos();
    QSize clientSize = window->size();
    if (maximized) {
        const QRect normal = window->normalGeometry();
        const QPoint clientOffset = window->geometry().topLeft() - window->pos();
        framePos = normal.topLeft() - clientOffset;
        clientSize = normal.size();
    }
    settings.remove(QStringLiteral("Geometry"));  // the earlier form, which drifted
    settings.setValue(QStringLiteral("Left"), framePos.x());
    settings.setValue(QStringLiteral("Top"), framePos.y());
    settings.setValue(QStringLiteral("Width"), clientSize.width());
    settings.setValue(QStringLiteral("Height"), clientSize.height());
    settings.setValue(QStringLiteral("FrameWidth"), frame.width());
    settings.setValue(QStringLiteral("FrameHeight"), frame.height());
    settings.setValue(QStringLiteral("Maximized"), maximized);
}

bool RestoreWindowPlacement(QWidget* window, const QString& storeName, const QString& section) {
    QSettings settings;
    settings.beginGroup(storeName + QLatin1Char('/') + section);
    if (!settings.contains(QStringLiteral("Width"))) return false;
    Placement p;
    p.framePos = {settings.value(QStringLiteral("Left")).toInt(), settings.value(QStringLiteral("Top")).toInt()};
    p.clientSize = {settings.value(QStringLiteral("Width")).toInt(), settings.value(QStringLiteral("Height")).toInt()};
    p.frame = {qBound(0, settings.value(QStringLiteral("FrameWidth")).toInt(), 200),
               qBound(0, settings.value(QStringLiteral("FrameHeight")).toInt(), 200)};
    p.maximized = settings.value(QStringLiteral("Maximized")).toBool();
    if (p.clientSize.width() <= 0 || p.clientSize.height() <= 0) return false;
    p = fitIntoScreen(p);
    window->resize(p.clientSize);
    window->move(p.framePos);
    if (p.maximized) window->setWindowState(window->windowState() | Qt::WindowMaximized);
    return true;
}

}  // namespace app

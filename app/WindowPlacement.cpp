#include "WindowPlacement.h"

#include <QSettings>
#include <QWidget>

namespace app {

namespace {
QString key(const QString& storeName, const QString& section) {
    return storeName + QLatin1Char('/') + section + QStringLiteral("/Geometry");
}
}  // namespace

void SaveWindowPlacement(const QWidget* window, const QString& storeName, const QString& section) {
    QSettings settings;
    settings.setValue(key(storeName, section), window->saveGeometry());
}

bool RestoreWindowPlacement(QWidget* window, const QString& storeName, const QString& section) {
    const QSettings settings;
    const QByteArray geometry = settings.value(key(storeName, section)).toByteArray();
    return !geometry.isEmpty() && window->restoreGeometry(geometry);
}

}  // namespace app

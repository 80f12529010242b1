#pragma once
#include <QString>

class QWidget;

namespace app {
// Position, size and state of a window in the per-user store (QSettings of the
// application, group store name + "/" + section, e.g. "Tolvana/FrmMain").
void SaveWindowPlacement(const QWidget* window, const QString& storeName, const QString& section);
// False when nothing was stored yet; the window keeps its designed placement then.
bool RestoreWindowPlacement(QWidget* window, const QString& storeName, const QString& section);
}  // namespace app

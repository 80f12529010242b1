#pragma once
#include <QString>

class QWidget;

namespace app {
// Position, size and state of a window in the per-user store (QSettings of the
// application, group store name + "/" + section, e.g. "Tolvana/FrmMain").
void SaveWindowPlacement(const QWidget* window, const QString& storeName, const QString& section);
// False when nothing was stored yet; the window keeps its designed placement then. A
// placement that no longer fits the screen (another resolution, a screen that is gone)
// is moved and shrunk into the screen's free area, title bar and status bar included.
bool RestoreWindowPlacement(QWidget* window, const QString& storeName, const QString& section);
}  // namespace app

#pragma once
#include <QString>

class QWidget;

namespace tools {

// A window's position, size and maximised state in the per-user store (QSettings of the
// application, "Kelmora"/"Dornat"), under a group of its own.
void WindowPlacementLaden(QWidget* window, const QString& group);
void WindowPlacementSpeichern(const QWidget* window, const QString& group);

}  // namespace tools

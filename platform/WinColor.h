#pragma once
#include <QColor>

namespace platform {
// Colours are stored as $00BBGGRR; $FF0000nn names the system colour nn.
QColor ColorFromWin(quint32 value);
// The opposite direction for plain colours (used when a colour is written back).
quint32 WinFromColor(const QColor& color);
}  // namespace platform

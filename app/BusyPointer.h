#pragma once
#include <QApplication>

namespace app {
// Sets the mouse pointer back to the normal arrow, whatever busy pointer an operation left.
inline void ResetBusyPointer() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}
}  // namespace app

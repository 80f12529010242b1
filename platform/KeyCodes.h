#pragma once
class QKeyEvent;

namespace platform {
// Windows virtual-key codes, which the program's key rules are written against.
enum VirtualKey {
    VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18,
    VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36,
    VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46,
    VK_F1 = 112, VK_F7 = 118, VK_F8 = 119, VK_F9 = 120, VK_F12 = 123
};
// The virtual-key code of a key event; 0 when the key has none.
int VirtualKeyCode(const QKeyEvent* event);
}  // namespace platform

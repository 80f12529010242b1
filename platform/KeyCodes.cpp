/*
 * Turns a Qt key event into the Windows virtual-key number the key rules compare against. Letters,
 * digits and function keys are found by offset from their first code, named keys and the listed
 * punctuation by the table, any other printable character becomes 186, and everything else becomes
 * 0.
 */
#include "KeyCodes.h"

#include <QKeyEvent>

namespace platform {

int VirtualKeyCode(const QKeyEvent* event)
{
    const int key = event->key();
    // Letters and digits use their capitals' and digits' character codes, so Qt::Key_C gives 65 +
    // 2 = 67 and Qt::Key_7 gives 48 + 7 = 55; F5 gives 112 + 4 = 116, in line with VK_F1 = 112.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 65 + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return 48 + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    // Punctuation and umlauts of a German keyboard.
    case Qt::Key_Udiaeresis: return 186;
    // Characters listed in one case share a code, so either of them yields the same number.
    case Qt::Key_Plus: case Qt::Key_Asterisk: return 187;
    case Qt::Key_Comma: case Qt::Key_Semicolon: return 188;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 189;
    case Qt::Key_Period: case Qt::Key_Colon: return 190;
    case Qt::Key_NumberSign: case Qt::Key_Apostrophe: return 191;
    case Qt::Key_Odiaeresis: return 192;
    case Qt::Key_ssharp: case Qt::Key_Question: return 219;
    case Qt::Key_AsciiCircum: case Qt::Key_Dead_Circumflex: case Qt::Key_degree: return 220;
    case Qt::Key_acute: case Qt::Key_Dead_Acute: case Qt::Key_QuoteLeft: return 221;
    case Qt::Key_Adiaeresis: return 222;
    case Qt::Key_Less: case Qt::Key_Greater: case Qt::Key_Bar: return 226;
    default: break;
    }
    // Other printable characters count as punctuation.
    if (!event->text().isEmpty() && event->text().at(0).isPrint()) return 186;
    return 0;
}

}  // namespace platform

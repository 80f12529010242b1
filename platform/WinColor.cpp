/*
 * Converts stored $00BBGGRR colour numbers to QColor and back, resolving system colours through
 * the application palette at the moment of the call.
 */
#include "WinColor.h"

#include <QApplication>
#include <QPalette>

namespace platform {

namespace {
QColor systemColor(int index)
{
    const QPalette pal = QApplication::palette();
    switch (index) {
    case 5: return pal.color(QPalette::Base);              // window background
    case 6: return pal.color(QPalette::Mid);               // window frame
    case 8: return pal.color(QPalette::Text);              // window text
    case 9: return pal.color(QPalette::HighlightedText);   // caption text
    case 13: return pal.color(QPalette::Highlight);
    case 14: return pal.color(QPalette::HighlightedText);
    case 15: return pal.color(QPalette::Button);           // button face
    case 16: return pal.color(QPalette::Dark);             // button shadow
    case 17: return pal.color(QPalette::Disabled, QPalette::Text);  // grey text
    case 18: return pal.color(QPalette::ButtonText);
    case 20: return pal.color(QPalette::Light);            // button highlight
    case 23: return pal.color(QPalette::ToolTipText);
    case 24: return pal.color(QPalette::ToolTipBase);
    // Any index not listed takes the window colour.
    default: return pal.color(QPalette::Window);
    }
}
}  // namespace

QColor ColorFromWin(quint32 c)
{
    // Any value whose top byte is FF is a system colour named by its low byte. Otherwise the low
    // byte is red: 0x00336699 gives red 0x99, green 0x66 and blue 0x33, and any other high byte is
    // ignored.
    if ((c & 0xFF000000u) == 0xFF000000u) return systemColor(int(c & 0xFF));
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

quint32 WinFromColor(const QColor& color)
{
    // Alpha is dropped, and a system colour written back becomes its current plain RGB value.
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

}  // namespace platform

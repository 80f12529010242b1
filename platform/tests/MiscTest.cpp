/*
 * Checks three small platform helpers: the version text, the conversion of colours stored in
 * Windows byte order, and the mapping of Qt key events to Windows virtual key codes.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "platform/KeyCodes.h"
#include "platform/Version.h"
#include "platform/WinColor.h"

using namespace platform;

TEST(Version, BuildPartIsPaddedToFourDigits)
{
    EXPECT_EQ(VersionText(2, 3, 21, 321), QStringLiteral("2.3.21.0321"));
    // The build part is padded to four digits but never cut, so 12345 keeps all five digits.
    EXPECT_EQ(VersionText(1, 0, 0, 12345), QStringLiteral("1.0.0.12345"));
    EXPECT_EQ(ProgramVersion().count(QLatin1Char('.')), 3);
}

TEST(WinColor, StoredOrderIsBlueGreenRed)
{
    EXPECT_EQ(ColorFromWin(0x0000FF), QColor(255, 0, 0));
    // 16769990 is 0xFFE3C6: the low byte 0xC6 is red, then green 0xE3, then blue 0xFF.
    EXPECT_EQ(ColorFromWin(16769990), QColor(0xC6, 0xE3, 0xFF));
    EXPECT_EQ(ColorFromWin(0xA40000), QColor(0, 0, 0xA4));
    EXPECT_EQ(WinFromColor(QColor(0xC6, 0xE3, 0xFF)), 16769990u);
}

TEST(KeyCodes, QtKeysMapToVirtualKeyCodes)
{
    struct Case { int qtKey; QString text; int code; };
    const Case cases[] = {
        {Qt::Key_A, QStringLiteral("a"), 65}, {Qt::Key_Z, QStringLiteral("z"), 90},
        {Qt::Key_0, QStringLiteral("0"), 48}, {Qt::Key_Backspace, {}, 8},
        {Qt::Key_Delete, {}, 46}, {Qt::Key_Space, QStringLiteral(" "), 32},
        {Qt::Key_Return, QStringLiteral("\r"), 13}, {Qt::Key_PageDown, {}, 34},
        {Qt::Key_Up, {}, 38}, {Qt::Key_F1, {}, 112}, {Qt::Key_F9, {}, 120},
        {Qt::Key_Adiaeresis, QStringLiteral("ä"), 222}, {Qt::Key_Shift, {}, 16},
    };
    for (const Case& c : cases) {
        // Letters map to their upper-case code whatever the event text, so "a" gives 65.
        QKeyEvent e(QEvent::KeyRelease, c.qtKey, Qt::NoModifier, c.text);
        EXPECT_EQ(VirtualKeyCode(&e), c.code) << c.qtKey;
    }
}

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "app/UpperCaseValidator.h"

// Typed as a user types: "ß" has no one-letter capital and stays, so the text keeps its
// length and the cursor stays right after what was typed, also in the middle of the text.
TEST(UpperCaseValidator, SharpSKeepsItsLetterAndTheCursorStaysWhereTyped)
{
    QLineEdit edit;
    edit.setValidator(new app::UpperCaseValidator(&edit));
    QTest::keyClicks(&edit, QStringLiteral("straße"));
    EXPECT_EQ(edit.text(), QStringLiteral("STRAßE"));
    EXPECT_EQ(edit.cursorPosition(), 6);

    edit.setCursorPosition(2);
    QTest::keyClicks(&edit, QStringLiteral("ßx"));
    EXPECT_EQ(edit.text(), QStringLiteral("STßXRAßE"));
    EXPECT_EQ(edit.cursorPosition(), 4);

    EXPECT_EQ(app::UpperCaseKeepLength(QStringLiteral("müller ß 1")), QStringLiteral("MÜLLER ß 1"));
}

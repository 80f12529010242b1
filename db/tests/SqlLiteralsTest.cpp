/*
 * Tests the builders of SQL literal text, all of which follow a process-wide dialect set by
 * SetSqlDialect: SqlStr and SqlStrField for texts, StoredText for what a text becomes once stored,
 * SqlInt and SqlDate for numbers and dates, LikePattern for search input and IntFromText for
 * parsing. The fixture puts the dialect back to SQL Server after each test, so a test that needs
 * another dialect sets it itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "db/Dialect.h"
#include "db/SqlLiterals.h"

using namespace db;

class SqlLiterals : public testing::Test {
protected:
    // The dialect is global, so without this reset a test ending on MySQL would leave MySQL
    // escaping in force for whatever test runs next.
    void TearDown() override { SetSqlDialect(DialectMssql); }
};

TEST_F(SqlLiterals, SqlStrTrimsCutsEscapesAndKeepsRichText)
{
    SetSqlDialect(DialectMssql);
    EXPECT_EQ(SqlStr(QStringLiteral("  Meier  ")), QStringLiteral("'Meier'"));
    // The second argument decides what an empty text becomes: true gives NULL, false gives '' even
    // when the input is only blanks.
    EXPECT_EQ(SqlStr(QString(), true), QStringLiteral("NULL"));
    EXPECT_EQ(SqlStr(QStringLiteral("   "), false), QStringLiteral("''"));
    // In plain text an apostrophe becomes the accent ´ instead of being doubled, while a text in
    // RTF form keeps its apostrophe and only doubles it, so the rich text stays as written.
    EXPECT_EQ(SqlStr(QStringLiteral("O'Neil")), QStringLiteral("'O´Neil'"));
    EXPECT_EQ(SqlStr(QStringLiteral("{\\rtf1 it's}")), QStringLiteral("'{\\rtf1 it''s}'"));
    EXPECT_EQ(SqlStr(QStringLiteral("Dokumentname"), false, 5), QStringLiteral("'Dokum'"));
    // On SQL Server a backslash stays single; on MySQL it is doubled, so C:\Doks is written
    // 'C:\\Doks'.
    EXPECT_EQ(SqlStr(QStringLiteral("C:\\Doks")), QStringLiteral("'C:\\Doks'"));
    SetSqlDialect(DialectMysql);
    EXPECT_EQ(SqlStr(QStringLiteral("C:\\Doks")), QStringLiteral("'C:\\\\Doks'"));
    // SqlStrField takes a QVariant. A null QString variant gives '' or NULL according to the
    // second argument, and any other value is escaped as SqlStr does, MySQL backslash doubling
    // included.
    EXPECT_EQ(SqlStrField(QVariant(QMetaType::fromType<QString>()), false), QStringLiteral("''"));
    EXPECT_EQ(SqlStrField(QVariant(QMetaType::fromType<QString>()), true), QStringLiteral("NULL"));
    EXPECT_EQ(SqlStrField(QStringLiteral("a\\b"), true), QStringLiteral("'a\\\\b'"));
    // What the database keeps of a text: a file a link names must be named like this.
    EXPECT_EQ(StoredText(QStringLiteral(" O'Neil's a\\b.pdf ")), QStringLiteral("O´Neil´s a\\b.pdf"));
    EXPECT_EQ(StoredText(QStringLiteral("{\\rtf1 it's}")), QStringLiteral("{\\rtf1 it's}"));
}

TEST_F(SqlLiterals, NumbersAndDatesPerDialect)
{
    EXPECT_EQ(SqlInt(-12), QStringLiteral("-12"));
    EXPECT_EQ(SqlInt(1234567), QStringLiteral("1234567"));
    const QDate xmas(2021, 12, 24);
    struct Case { int dialect; const char* date; const char* none; };
    const Case cases[] = {
        {DialectMssql, "'24.12.2021'", "NULL"},
        {DialectMysql, "'2021/12/24'", "0"},
        {DialectOracle, "TO_DATE('24.12.2021','DD.MM.YYYY')", "NULL"},
        {DialectSqlite, "'2021-12-24'", "NULL"},
    };
    for (const Case& c : cases) {
        SetSqlDialect(c.dialect);
        EXPECT_EQ(SqlDate(xmas), QString::fromUtf8(c.date));
        // The fraction 0.75 of a day (18:00) is dropped, so the literal names the date alone, in
        // each dialect's own format.
        EXPECT_EQ(SqlDate(DayCountFromDate(xmas) + 0.75), QString::fromUtf8(c.date)) << "time of day dropped";
        // An invalid date and day count 0.0 both give the dialect's empty value, which is NULL
        // except on MySQL, where it is 0.
        EXPECT_EQ(SqlDate(QDate()), QString::fromUtf8(c.none));
        EXPECT_EQ(SqlDate(0.0), QString::fromUtf8(c.none));
        // Not-a-number, both infinities, 1e19 and the day after 9999-12-31 also give the empty
        // value.
        for (double odd : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e19, double(DayCountFromDate(QDate(9999, 12, 31)) + 1)})
            EXPECT_EQ(SqlDate(odd), QString::fromUtf8(c.none)) << odd;
    }
}

TEST_F(SqlLiterals, LikePatternStaysInsideItsLiteral)
{
    SetSqlDialect(DialectMssql);
    // Spaces and * each become %, so "MEI ER*" turns into MEI%ER%. True as the second argument
    // upper-cases the input, and an apostrophe becomes ´ as in SqlStr.
    EXPECT_EQ(LikePattern(QStringLiteral("MEI ER*"), false), QStringLiteral("MEI%ER%"));
    EXPECT_EQ(LikePattern(QStringLiteral("kabel 3*"), true), QStringLiteral("KABEL%3%"));
    EXPECT_EQ(LikePattern(QStringLiteral("o'neil"), true), QStringLiteral("O´NEIL"));
    EXPECT_EQ(LikePattern(QStringLiteral("C:\\a"), false), QStringLiteral("C:\\a"));
    // A typed "[" matches itself on SQL Server, where it would open a set of characters.
    EXPECT_EQ(LikePattern(QStringLiteral("[A] b*"), false), QStringLiteral("[[]A]%b%"));
    SetSqlDialect(DialectMysql);
    // On MySQL one backslash becomes four in the SQL text, because LIKE takes the backslash as its
    // escape and the string literal doubles it again, so C:\a is written C:\\\\a.
    EXPECT_EQ(LikePattern(QStringLiteral("C:\\a"), false), QStringLiteral("C:\\\\\\\\a"));
    // The bracket rule holds on SQL Server only; on MySQL brackets pass unchanged.
    EXPECT_EQ(LikePattern(QStringLiteral("[A]"), false), QStringLiteral("[A]"));
}

TEST_F(SqlLiterals, IntFromText)
{
    // A dot is read as a thousands separator, so "1.234" gives 1234. Trailing letters make the
    // whole text 0 rather than its leading digits, surrounding blanks are allowed, and a null text
    // gives 0.
    EXPECT_EQ(IntFromText(QStringLiteral("1.234")), 1234);
    EXPECT_EQ(IntFromText(QStringLiteral("12a")), 0);
    EXPECT_EQ(IntFromText(QStringLiteral("  -7 ")), -7);
    EXPECT_EQ(IntFromText(QString()), 0);
}

#include <gtest/gtest.h>

#include "app/PasswordCodec.h"

using namespace app;

TEST(PasswordCodec, ShiftedFormIgnoresCaseAndHasALengthLimit)
{
    EXPECT_EQ(EncodePassword(QStringLiteral("geheim")), EncodePassword(QStringLiteral("GEHEIM")));
    EXPECT_EQ(DecodePassword(EncodePassword(QStringLiteral("Geheim1"))), QStringLiteral("GEHEIM1"));
    EXPECT_NE(EncodePassword(QStringLiteral("ab")), EncodePassword(QStringLiteral("ba")));
    EXPECT_EQ(EncodePassword(QString(21, QLatin1Char('x'))), QString());
    EXPECT_FALSE(EncodePassword(QString(20, QLatin1Char('x'))).isEmpty());
    EXPECT_EQ(DecodePassword(QString(21, QLatin1Char('x'))), QString());
    EXPECT_EQ(EncodePassword(QString()), QString());
    // Only a to z change case; umlauts stay as they are.
    EXPECT_EQ(DecodePassword(EncodePassword(QStringLiteral("grün"))), QStringLiteral("GRüN"));
    EXPECT_EQ(DecodePassword(EncodePasswordKeepCase(QStringLiteral("Db-Pass"))), QStringLiteral("Db-Pass"));
}

TEST(PasswordCodec, HexFormRoundTripsAndToleratesBadInput)
{
    // A leading U+FEFF is a character of the password, not a byte order mark.
    for (const QString& p : {QStringLiteral("Sa#2024"), QStringLiteral("Größe€"), QString(), QStringLiteral("\uFEFFab")})
        EXPECT_EQ(DecodeStoredPasswordHex(EncodeStoredPasswordHex(p)), p);
    // Trailing characters of an incomplete group are ignored.
    const QString one = EncodeStoredPasswordHex(QStringLiteral("A"));
    EXPECT_EQ(DecodeStoredPasswordHex(one + QStringLiteral("12")), QStringLiteral("A"));
    // A pair that is not hexadecimal stands for the code 80.
    EXPECT_EQ(DecodeStoredPasswordHex(QStringLiteral("00ZZ")), QString(QChar(80 ^ kPasswordKey)));
}

// Fixed encoded values: whatever writes the configuration file and the user table uses the
// same two constants, so a change of either must show here.
TEST(PasswordCodec, FixedFormsPinTheConstants)
{
    // "ABC": each code plus its position, the length 3 and K2.
    EXPECT_EQ(EncodePassword(QStringLiteral("abc")), QStringLiteral("LNP"));
    EXPECT_EQ(DecodePassword(QStringLiteral("LNP")), QStringLiteral("ABC"));
    // Every code combined with K1 by exclusive or; the first pair of each group is filler.
    EXPECT_EQ(DecodeStoredPasswordHex(QStringLiteral("00127F33")), QStringLiteral("Hi"));
    EXPECT_EQ(EncodeStoredPasswordHex(QStringLiteral("Hi")), QStringLiteral("0B123033"));
}

// The suite's Windows programs write the forms in Windows-1252 bytes: a shifted code from
// 0x80 to 0x9F is that code page's character, and a hex code above 0x7F is one byte of it.
TEST(PasswordCodec, Windows1252FormsOfTheSuiteDecodeToTheSamePassword)
{
    struct Case { const char16_t* password; const char16_t* shifted; };
    const Case cases[] = {
        {u"~", u"\u2021"},         // 0x7E + 1 + 1 + 7 = 0x87, the double dagger
        {u"\u20ac", u"\u2030"},    // the euro sign is 0x80; + 9 = 0x89, the per mille sign
        {u"A\u20ac", u"K\u2039"},  // 0x41 + 1 + 2 + 7 = "K"; 0x80 + 2 + 2 + 7 = 0x8B
    };
    for (const Case& c : cases) {
        const QString password = QString::fromUtf16(c.password);
        const QString shifted = QString::fromUtf16(c.shifted);
        EXPECT_EQ(EncodePassword(password), shifted) << password.toStdString();
        EXPECT_EQ(DecodePassword(shifted), password) << password.toStdString();
    }
    // The control characters whose codes "€" and its neighbours take still come back.
    const QString controls = QString(QChar(0x80)) + QChar(0x9F) + QStringLiteral("€Ÿ");
    EXPECT_EQ(DecodePassword(EncodePasswordKeepCase(controls)), controls);
    // Hex form: 0xDA ^ K1 = 0x80, a lone byte that is no UTF-8, read as Windows-1252.
    EXPECT_EQ(DecodeStoredPasswordHex(QStringLiteral("00DA")), QStringLiteral("€"));
}

TEST(PasswordCodec, HexPairsAreExactlyTwoHexDigits)
{
    const QString bad = DecodeStoredPasswordHex(QStringLiteral("00ZZ"));
    for (const char* pair : {"-1", " 5", "+5", "5 ", "0x"})
        EXPECT_EQ(DecodeStoredPasswordHex(QStringLiteral("00") + QLatin1String(pair)), bad) << pair;
    EXPECT_EQ(DecodeStoredPasswordHex(QStringLiteral("007f")), QStringLiteral("%"));
}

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
    for (const QString& p : {QStringLiteral("Sa#2024"), QStringLiteral("Größe€"), QString()})
        EXPECT_EQ(DecodeStoredPasswordHex(EncodeStoredPasswordHex(p)), p);
    // Trailing characters of an incomplete group are ignored.
    const QString one = EncodeStoredPasswordHex(QStringLiteral("A"));
    EXPECT_EQ(DecodeStoredPasswordHex(one + QStringLiteral("12")), QStringLiteral("A"));
    // A pair that is not hexadecimal stands for the code 80.
    EXPECT_EQ(DecodeStoredPasswordHex(QStringLiteral("00ZZ")), QString(QChar(80 ^ kPasswordKey)));
}

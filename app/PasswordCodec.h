#pragma once
#include <QString>

// The scrambled password forms shared with the suite. They are obfuscation, not
// encryption: whatever writes the configuration file and the user table must use
// the same two constants.
namespace app {

inline constexpr unsigned char kPasswordKey = 0x5A;  // K1, combined by exclusive or
inline constexpr int kPasswordOffset = 7;            // K2, added to every character

// Hexadecimal form of the configuration file (Options/DPW2).
QString DecodeStoredPasswordHex(const QString& text);
QString EncodeStoredPasswordHex(const QString& text);

// Shifted form of the configuration file (Options/DPW) and of the user table.
QString DecodePassword(const QString& text);
QString EncodePassword(const QString& text);
// The DPW form: the shifted form without the upper-casing, so that the database
// password keeps its case when read back.
QString EncodePasswordKeepCase(const QString& text);

}  // namespace app

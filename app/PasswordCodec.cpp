#include "PasswordCodec.h"

#include <QByteArray>
#include <QStringDecoder>

// Relative: the demo generator compiles this file without the include root of the tree.
#include "../platform/Windows1252.h"

namespace app {

namespace {
constexpr int kMaxPasswordLength = 20;

// The code of a character in the shifted forms. The suite shifts Windows-1252 bytes, so
// the 27 characters of 0x80..0x9F ("€" and its neighbours) count as their byte, and the
// control characters whose codes they take count as those characters' codes: a one-to-one
// map that is its own inverse, so every text comes back from a shift and its reverse.
char16_t shiftCode(char16_t u)
{
    const int byte = platform::Windows1252Byte(QChar(u));
    if (byte >= 0x80 && byte <= 0x9F && byte != u) return char16_t(byte);
    if (u >= 0x80 && u <= 0x9F) return platform::Windows1252Char(static_cast<unsigned char>(u)).unicode();
    return u;
}

QChar shifted(QChar c, int delta) { return QChar(shiftCode(char16_t(shiftCode(c.unicode()) + delta))); }

QString shift(const QString& text, int direction)
{
    if (text.size() > kMaxPasswordLength) return {};
    QString out;
    out.reserve(text.size());
    const int len = text.size();
    for (int i = 0; i < len; ++i) out.append(shifted(text.at(i), direction * (i + 1 + len + kPasswordOffset)));
    return out;
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
}  // namespace

QString DecodeStoredPasswordHex(const QString& text)
{
    if (text.isEmpty()) return {};
    const QByteArray bytes = text.toLatin1();
    QByteArray codes;
    for (int i = 0; i + 4 <= bytes.size(); i += 4) {
        // Exactly two hexadecimal digits; "-1", " 5" or "+5" are not a code.
        const char high = bytes.at(i + 2);
        const char low = bytes.at(i + 3);
        const int code = isHexDigit(high) && isHexDigit(low) ? bytes.mid(i + 2, 2).toInt(nullptr, 16) : 80;
        codes.append(char(code ^ kPasswordKey));
    }
    // The codes are bytes; the tool that writes them takes UTF-8, the suite Windows-1252.
    // A leading U+FEFF is part of the password, not a byte order mark.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString decoded = utf8.decode(codes);
    if (utf8.hasError()) decoded = platform::FromWindows1252(codes);
    return decoded;
}

QString EncodeStoredPasswordHex(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    QString out;
    for (int i = 0; i < bytes.size(); ++i) {
        const int filler = (i * 37 + 11) & 0xFF;
        const int code = static_cast<unsigned char>(bytes.at(i)) ^ kPasswordKey;
        out += QStringLiteral("%1%2").arg(filler, 2, 16, QLatin1Char('0')).arg(code, 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

QString DecodePassword(const QString& text) { return shift(text, -1); }

QString EncodePassword(const QString& text)
{
    QString upper = text;
    for (QChar& c : upper)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return shift(upper, +1);
}

QString EncodePasswordKeepCase(const QString& text) { return shift(text, +1); }

}  // namespace app

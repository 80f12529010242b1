#pragma once
#include <QByteArray>
#include <QString>

// Windows-1252, the code page of the suite's files and password forms. The five bytes it
// leaves undefined map to the control characters of the same code, as Windows converts
// them, so every byte survives a round trip. Header only: the demo generator compiles the
// password codec without the platform library.
namespace platform {

namespace windows1252_detail {
// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
inline constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace windows1252_detail

// The character of a Windows-1252 byte.
inline QChar Windows1252Char(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? QChar(windows1252_detail::kHigh[byte - 0x80]) : QChar(byte);
}

// The Windows-1252 byte of a character, or -1 when it has none.
inline int Windows1252Byte(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i)
        if (windows1252_detail::kHigh[i] == u) return 0x80 + i;
    return -1;
}

inline QString FromWindows1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) out.append(Windows1252Char(static_cast<unsigned char>(ch)));
    return out;
}

// A character without a Windows-1252 byte becomes "?".
inline QByteArray ToWindows1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int byte = Windows1252Byte(c);
        out.append(byte < 0 ? '?' : char(byte));
    }
    return out;
}

}  // namespace platform

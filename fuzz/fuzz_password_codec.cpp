// The three scrambled password forms: decoding an encoded password gives it back for every
// text a form accepts (the shifted forms hold at most 20 characters, the user-table form
// upper-cases a-z), and decoding any stored text never fails.
#include <algorithm>

#include "FuzzInput.h"
#include "app/PasswordCodec.h"

namespace {
QString upperAscii(QString s)
{
    for (QChar& c : s)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return s;
}

bool wellFormed(const QString& s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s.at(i).isHighSurrogate()) {
            if (i + 1 >= s.size() || !s.at(i + 1).isLowSurrogate()) return false;
            ++i;
        } else if (s.at(i).isLowSurrogate()) {
            return false;
        }
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Passwords are short; longer texts find nothing new and cost time.
    size = std::min(size, size_t(64));
    // Every 16-bit unit, lone surrogates included: the shifted forms work on units.
    QString units(qsizetype(size / 2), Qt::Uninitialized);
    for (size_t i = 0; i + 1 < size; i += 2) units[qsizetype(i / 2)] = QChar(char16_t(data[i] | (data[i + 1] << 8)));
    const QString utf8 = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    for (const QString& text : {units, utf8}) {
        if (text.size() <= 20) {
            FUZZ_CHECK(app::DecodePassword(app::EncodePasswordKeepCase(text)) == text, text);
            FUZZ_CHECK(app::DecodePassword(app::EncodePassword(text)) == upperAscii(text), text);
            FUZZ_CHECK(app::EncodePassword(text).size() == text.size(), text);
        } else {
            FUZZ_CHECK(app::EncodePassword(text).isEmpty() && app::EncodePasswordKeepCase(text).isEmpty(), text);
        }
        // The hexadecimal form takes any well-formed text, of any length (24 units here, for speed).
        const QString hex = app::EncodeStoredPasswordHex(text.left(24));
        FUZZ_CHECK(hex.size() == 4 * text.left(24).toUtf8().size(), text, hex);
        if (wellFormed(text.left(24)))
            FUZZ_CHECK(app::DecodeStoredPasswordHex(hex) == text.left(24), text, hex);
        // Stored texts come from files and tables: decoding anything must hold.
        app::DecodeStoredPasswordHex(text);
        app::DecodePassword(text);
    }
    return 0;
}

/*
 * Decodes modified UTF-7: bytes outside "&...-" runs are taken as Latin-1, each run is base64 with
 * ',' for '/' holding UTF-16 big-endian units, and "&-" is '&'. Any malformed run returns the
 * whole name as Latin-1 text.
 */
#include "MailboxName.h"

namespace capture {

QString DecodeMailboxName(const QByteArray& name) {
    QString out;
    for (int i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c != '&') {
            out += QLatin1Char(c);
            continue;
        }
        const int end = name.indexOf('-', i + 1);
        // A run without its closing '-' is malformed.
        if (end < 0) return QString::fromLatin1(name);
        if (end == i + 1) {  // "&-" is the ampersand itself
            out += QLatin1Char('&');
            i = end;
            continue;
        }
        QByteArray base64 = name.mid(i + 1, end - i - 1);
        base64.replace(',', '/');
        const auto decoded =
            QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
        // Invalid base64 or an odd byte count cannot be UTF-16.
        if (!decoded || decoded.decoded.size() % 2 != 0) return QString::fromLatin1(name);
        for (int k = 0; k + 1 < decoded.decoded.size(); k += 2)
            out +=
                QChar(char16_t((uchar(decoded.decoded[k]) << 8) | uchar(decoded.decoded[k + 1])));
        i = end;
    }
    return out;
}

}  // namespace capture

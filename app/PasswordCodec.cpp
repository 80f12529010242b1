#include "PasswordCodec.h"

#include <QByteArray>
#include <QStringDecoder>

namespace app {

namespace {
constexpr int kMaxPasswordLength = 20;

QString shift(const QString& text, int direction)
{
    if (text.size() > kMaxPasswordLength) return {};
    QString out;
    out.reserve(text.size());
    const int len = text.size();
    for (int i = 0; i < len; ++i) {
        const int p = i + 1;
        out.append(QChar(char16_t(text.at(i).unicode() + direction * (p + len + kPasswordOffset))));
    }
    return out;
}
}  // namespace

QString DecodeStoredPasswordHex(const QString& text)
{
    if (text.isEmpty()) return {};
    const QByteArray bytes = text.toLatin1();
    QByteArray codes;
    for (int i = 0; i + 4 <= bytes.size(); i += 4) {
        bool ok = false;
        int code = bytes.mid(i + 2, 2).toInt(&ok, 16);
        if (!ok) code = 80;
        codes.append(char(code ^ kPasswordKey));
    }
    // The codes are bytes; the tool that writes them takes UTF-8, older files Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(codes);
    if (utf8.hasError()) decoded = QString::fromLatin1(codes);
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

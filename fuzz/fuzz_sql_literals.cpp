// The literal and LIKE functions of every dialect. Input: one byte for the dialect and the
// NULL choice, one for the maximum length, eight for a day count, then the text. A literal
// must end exactly at its last character whatever the text holds, and read back as the text
// the database is meant to store.
#include <QDate>
#include <QRegularExpression>

#include <cstring>

#include "FuzzInput.h"
#include "db/Dialect.h"
#include "db/SqlLiterals.h"

namespace {
const QChar kAcute(0x00B4);

// Reads the string literal that starts at `text[0]` as the server does and returns its value;
// `end` is the index just after the closing apostrophe, -1 when the literal never closes.
// MySQL takes a backslash as an escape character; the others take it as it is.
QString readLiteral(const QString& text, bool backslashEscapes, qsizetype& end)
{
    QString value;
    end = -1;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (backslashEscapes && c == QLatin1Char('\\')) {
            if (i + 1 >= text.size()) return value;
            value += text.at(++i);
            continue;
        }
        if (c == QLatin1Char('\'')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\'')) {
                value += c;
                ++i;
                continue;
            }
            end = i + 1;
            return value;
        }
        value += c;
    }
    return value;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 10) return 0;
    const int dialect = data[0] % 4;
    const bool allowNull = data[0] & 4;
    const int maxLength = data[1] % 40;  // 0 = no limit
    double dayCount = 0;
    std::memcpy(&dayCount, data + 2, sizeof dayCount);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 10), qsizetype(size - 10));
    db::SetSqlDialect(dialect);
    const bool mysql = dialect == db::DialectMysql;

    // SqlStr: NULL only for an empty text when allowed, otherwise one closed literal.
    QString cut = text.trimmed();
    if (maxLength > 0) cut.truncate(maxLength);
    const QString literal = db::SqlStr(text, allowNull, maxLength);
    if (cut.isEmpty() && allowNull) {
        FUZZ_CHECK(literal == QLatin1String("NULL"), text, literal);
    } else {
        FUZZ_CHECK(literal.startsWith(QLatin1Char('\'')), text, literal);
        qsizetype end = 0;
        const QString value = readLiteral(literal, mysql, end);
        FUZZ_CHECK(end == literal.size(), text, literal);
        // What the server stores: the cut text, apostrophes as "´" unless it is rich text.
        QString expected = cut;
        if (!cut.contains(QLatin1String("\\rtf"))) expected.replace(QLatin1Char('\''), kAcute);
        FUZZ_CHECK(value == expected, text, literal, value);
        if (maxLength == 0) FUZZ_CHECK(value == db::StoredText(text) || cut.isEmpty(), text, value);
    }

    // LIKE pattern: no wildcard character of the user's left as typed, no apostrophe, and
    // between apostrophes it still ends at the closing one.
    for (const bool upper : {false, true}) {
        const QString pattern = db::LikePattern(text, upper);
        FUZZ_CHECK(!pattern.contains(QLatin1Char('\'')), text, pattern);
        FUZZ_CHECK(!pattern.contains(QLatin1Char('*')) && !pattern.contains(QLatin1Char(' ')), text, pattern);
        const QString quoted = QLatin1Char('\'') + pattern + QLatin1Char('\'');
        qsizetype end = 0;
        const QString value = readLiteral(quoted, mysql, end);
        FUZZ_CHECK(end == quoted.size(), text, pattern);
        if (upper) FUZZ_CHECK(!value.contains(QRegularExpression(QStringLiteral("[a-z]"))), text, value);
        // A typed backslash reaches LIKE as an escaped backslash on MySQL (it matches itself).
        if (mysql) FUZZ_CHECK(value.count(QLatin1Char('\\')) == 2 * text.count(QLatin1Char('\\')), text, value);
    }

    // Dates: "no date" or one well-formed literal of the dialect, for any day count at all,
    // NaN, infinities and days past 31.12.9999 included.
    const QString date = db::SqlDate(dayCount);
    static const QRegularExpression kDateForms[4] = {
        QRegularExpression(QStringLiteral("^(NULL|'\\d\\d\\.\\d\\d\\.\\d{4}')$")),
        QRegularExpression(QStringLiteral("^(0|'\\d{4}/\\d\\d/\\d\\d')$")),
        QRegularExpression(QStringLiteral("^(NULL|TO_DATE\\('\\d\\d\\.\\d\\d\\.\\d{4}','DD\\.MM\\.YYYY'\\))$")),
        QRegularExpression(QStringLiteral("^(NULL|'\\d{4}-\\d\\d-\\d\\d')$")),
    };
    FUZZ_CHECK(kDateForms[dialect].match(date).hasMatch(), QString::number(dayCount, 'g', 17), date);
    return 0;
}

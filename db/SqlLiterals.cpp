/*
 * Builds SQL literal text for the dialect that SqlDialect() reports, and converts between dates
 * and day counts since 30 December 1899. In texts that are not rich text, apostrophes are replaced
 * by the acute accent before quoting, so stored texts and LIKE patterns agree.
 */
#include "SqlLiterals.h"

#include "Dialect.h"

namespace db {

namespace {
const QChar kAcute(0x00B4);

QString upperAsciiLetters(QString s)
{
    for (QChar& c : s)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return s;
}
}  // namespace

QString StoredText(const QString& text)
{
    QString s = text.trimmed();
    // Rich text keeps its apostrophes.
    if (!s.contains(QLatin1String("\\rtf"))) s.replace(QLatin1Char('\''), kAcute);
    return s;
}

QString SqlStr(const QString& text, bool allowNull, int maxLength)
{
    QString s = text.trimmed();
    // Trimming and cutting come before the null check, so a text of blanks becomes NULL when that
    // is allowed.
    if (maxLength > 0) s.truncate(maxLength);
    if (s.isEmpty() && allowNull) return QStringLiteral("NULL");
    // Backslashes are doubled before quoting, as MySQL reads them as escapes inside literals.
    if (SqlDialect() == DialectMysql) s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    if (!s.contains(QLatin1String("\\rtf"))) s.replace(QLatin1Char('\''), kAcute);
    s.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

QString SqlStrField(const QVariant& value, bool allowNull, int maxLength)
{
    if (value.isNull() || !value.isValid())
        return allowNull ? QStringLiteral("NULL") : QStringLiteral("''");
    return SqlStr(value.toString(), allowNull, maxLength);
}

QString SqlInt(qint64 n) { return QString::number(n); }

double DayCountFromDate(const QDate& date)
{
    if (!date.isValid()) return 0;
    // Counted from 30 December 1899, so the next day is 1 and earlier days are negative.
    return double(QDate(1899, 12, 30).daysTo(date));
}

QDate DateFromDayCount(double dayCount)
{
    // Not a number, not positive, or past the last day a date field holds: no date (the
    // conversion to a whole number would be undefined, and the year would not fit).
    static const double lastDay = double(QDate(1899, 12, 30).daysTo(QDate(9999, 12, 31)));
    // The negated comparisons also reject NaN. A fractional count is cut to whole days, so 2.75
    // gives the same date as 2.
    if (!(dayCount > 0) || !(dayCount < lastDay + 1)) return {};
    return QDate(1899, 12, 30).addDays(qint64(dayCount));
}

QString SqlDate(double dayCount) { return SqlDate(DateFromDayCount(dayCount)); }

QString SqlDate(const QDate& date)
{
    const int dialect = SqlDialect();
    // MySQL gets 0 for no date; the other dialects get NULL.
    if (!date.isValid()) return dialect == DialectMysql ? QStringLiteral("0") : QStringLiteral("NULL");
    const QString shortText = date.toString(QStringLiteral("dd.MM.yyyy"));
    switch (dialect) {
    case DialectMysql:
        // Built from the short date text: characters 7-10, 4-5 and 1-2.
        return QLatin1Char('\'') + shortText.mid(6, 4) + QLatin1Char('/') + shortText.mid(3, 2) +
               QLatin1Char('/') + shortText.mid(0, 2) + QLatin1Char('\'');
    case DialectOracle:
        return QStringLiteral("TO_DATE('") + shortText + QStringLiteral("','DD.MM.YYYY')");
    case DialectSqlite:
        return QLatin1Char('\'') + date.toString(Qt::ISODate) + QLatin1Char('\'');
    default:
        return QLatin1Char('\'') + shortText + QLatin1Char('\'');
    }
}

QString LikePattern(const QString& text, bool upper)
{
    QString s = text;
    s.replace(QLatin1Char('*'), QLatin1Char('%'));
    // Both run before the case change, so the replacements are unaffected by it.
    s.replace(QLatin1Char(' '), QLatin1Char('%'));
    if (upper) s = upperAsciiLetters(s);
    // Unlike SqlStr, this replacement also applies to rich text.
    s.replace(QLatin1Char('\''), kAcute);
    if (SqlDialect() == DialectMysql) s.replace(QLatin1Char('\\'), QStringLiteral("\\\\\\\\"));
    // SQL Server reads "[" as the start of a set of characters; "[[]" is the bracket itself.
    if (SqlDialect() == DialectMssql) s.replace(QLatin1Char('['), QStringLiteral("[[]"));
    return s;
}

int IntFromText(const QString& text)
{
    QString s = text.trimmed();
    if (s.isEmpty()) return 0;
    // Dots are taken as thousands separators: "1.234" gives 1234.
    s.remove(QLatin1Char('.'));
    bool ok = false;
    const int n = s.toInt(&ok);
    return ok ? n : 0;
}

}  // namespace db

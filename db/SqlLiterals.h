#pragma once
#include <QDate>
#include <QString>
#include <QVariant>

namespace db {

// Text as an SQL string literal: trimmed, cut to maxLength (0 = no limit), NULL when
// empty and allowed; apostrophes become "´" unless the text is rich text; backslashes
// doubled for MySQL.
QString SqlStr(const QString& text, bool allowNull = false, int maxLength = 0);
// The text as SqlStr stores it (trimmed, "'" as "´" unless rich text), without quotes,
// doubling or cutting: a file that a link will name must carry exactly this name.
QString StoredText(const QString& text);
// A field value as a string literal; NULL as NULL or '' as allowed.
QString SqlStrField(const QVariant& value, bool allowNull = false, int maxLength = 0);
QString SqlInt(qint64 n);
// A date as an SQL date literal of the dialect; an invalid date is "no date".
QString SqlDate(const QDate& date);
// The same for a day count since 30 December 1899 (0 or less = no date).
QString SqlDate(double dayCount);
double DayCountFromDate(const QDate& date);
QDate DateFromDayCount(double dayCount);

// "*" and blanks become "%", optionally upper case. The pattern is ready to stand between
// the apostrophes of a LIKE literal: an apostrophe becomes "´" as in every stored text, and
// for MySQL a backslash is written four times so that it matches one backslash.
QString LikePattern(const QString& text, bool upper);

// Trimmed, "." removed, as an integer; 0 when not a number.
int IntFromText(const QString& text);

}  // namespace db

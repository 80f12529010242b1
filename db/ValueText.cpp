/*
 * Converts database values into the program's display text, and turns SQLite's ISO date texts back
 * into date values. ValueToText picks a format by the value's type. SqliteValue checks a string's
 * shape before it tries to parse it.
 */
#include "ValueText.h"

#include <QDate>
#include <QDateTime>

namespace db {

QString ValueToText(const QVariant& value)
{
    if (value.isNull() || !value.isValid()) return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // A midnight time counts as no time, so 2021-12-24 00:00:00 shows as 24.12.2021.
        if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("dd.MM.yyyy"));
        return dt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        // The number gets up to 15 significant digits in 'g' form, then the point becomes a comma,
        // so 2.5 gives 2,5.
        QString s = QString::number(value.toDouble(), 'g', 15);
        s.replace(QLatin1Char('.'), QLatin1Char(','));
        return s;
    }
    default:
        return value.toString();
    }
}

static bool digitsAt(const QString& s, std::initializer_list<int> positions)
{
    for (int i : positions)
        if (!s.at(i).isDigit()) return false;
    return true;
}

QVariant SqliteValue(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString) return value;
    const QString s = value.toString();
    // Only texts of 10 or 19 characters with dashes at 4 and 7 and digits in the date places are
    // parsed; anything else comes back unchanged.
    if ((s.size() != 10 && s.size() != 19) || s.at(4) != QLatin1Char('-') ||
        s.at(7) != QLatin1Char('-') || !digitsAt(s, {0, 1, 2, 3, 5, 6, 8, 9}))
        return value;
    if (s.size() == 10) {
        const QDate d = QDate::fromString(s, Qt::ISODate);
        return d.isValid() ? QVariant(d) : value;
    }
    // A 19-character text must match the time format exactly; an invalid date or time keeps the
    // original text.
    const QDateTime dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return dt.isValid() ? QVariant(dt) : value;
}

}  // namespace db

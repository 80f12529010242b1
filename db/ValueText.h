#pragma once
#include <QString>
#include <QVariant>

namespace db {
// A database value as text the way the program shows it everywhere: dates "dd.MM.yyyy"
// (with " hh:mm:ss" when the time is not midnight), numbers with the German decimal
// comma, NULL as empty text.
QString ValueToText(const QVariant& value);
// A value read back from SQLite, which keeps dates as ISO texts: such texts become dates.
QVariant SqliteValue(const QVariant& value);
}  // namespace db

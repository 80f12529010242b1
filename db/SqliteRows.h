#pragma once
#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>

#include "ResultRows.h"

namespace db {

// Reads the result of a statement straight from SQLite into the compact rows: the texts as
// the UTF-8 SQLite keeps, without the detour through a UTF-16 copy and a QVariant per value
// that the Qt driver makes. The values read back are those the Qt driver gives (whole numbers
// as qlonglong, reals as double, texts, BLOBs as QByteArray, NULL as a null text), and so are
// the field names; an SQLite date column is marked as the query marks it.
enum class SqliteFetch {
    NotSqlite,  // the connection is not an SQLite one: nothing was done
    Done,
    Failed,  // `error` says why; `rows` is left empty
};
SqliteFetch FetchSqliteRows(const QSqlDatabase& database, const QString& statement, QStringList& fields,
                            ResultRows& rows, QSqlError& error);

}  // namespace db

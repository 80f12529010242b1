/*
 * Fetches a whole result through the raw sqlite3 handle that the Qt driver exposes. It prepares
 * exactly one statement, steps through its rows and appends each value by its SQLite storage type
 * into ResultRows. The Statement guard finalizes on every return. Field names lose their double
 * quotes. A column is marked for SQLite dates when its first non-empty text converts to a date
 * through SqliteValue.
 */
#include "SqliteRows.h"

#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

#include "ValueText.h"

namespace db {

namespace {

sqlite3* sqliteHandle(const QSqlDatabase& database)
{
    if (!database.isOpen() || !database.driver()) return nullptr;
    const QVariant handle = database.driver()->handle();
    // The handle is only read as sqlite3* after its type name confirms it is one.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

QSqlError sqliteError(sqlite3* db, const char* what)
{
    // The SQLite message becomes the database text, and the extended error code the native code.
    return QSqlError(QString::fromLatin1(what), QString::fromUtf8(sqlite3_errmsg(db)), QSqlError::StatementError,
                     QString::number(sqlite3_extended_errcode(db)));
}

// Finalizes the statement on every way out, so no read lock outlives the fetch.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    // sqlite3_finalize accepts a null handle, as left by a failed or empty prepare.
    ~Statement() { sqlite3_finalize(handle); }
};

}  // namespace

SqliteFetch FetchSqliteRows(const QSqlDatabase& database, const QString& statement, QStringList& fields,
                            ResultRows& rows, QSqlError& error)
{
    sqlite3* db = sqliteHandle(database);
    if (!db) return SqliteFetch::NotSqlite;
    const QByteArray text = statement.toUtf8();
    Statement stmt;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt.handle, &tail) != SQLITE_OK) {
        error = sqliteError(db, "Unable to execute statement");
        return SqliteFetch::Failed;
    }
    // Any text left after the first statement other than blanks refuses the whole call.
    if (tail && !QByteArray(tail).trimmed().isEmpty()) {
        error = QSqlError(QStringLiteral("Unable to execute multiple statements at a time"), {},
                          QSqlError::StatementError);
        return SqliteFetch::Failed;
    }
    // Empty SQL prepares to a null handle, which gives zero columns, no rows and Done.
    const int n = stmt.handle ? sqlite3_column_count(stmt.handle) : 0;
    fields.clear();
    for (int i = 0; i < n; ++i) fields << QString::fromUtf8(sqlite3_column_name(stmt.handle, i)).remove(QLatin1Char('"'));
    rows.reset(n);
    // A column counts as a date column when its first non-empty text is an ISO date.
    std::vector<bool> undecided(size_t(n), true);
    // A NULL reads back as a null text.
    const QMetaType nullType = QMetaType::fromType<QString>();
    // Starting at SQLITE_DONE lets a null handle skip the loop without counting as an error.
    int step = stmt.handle ? SQLITE_ROW : SQLITE_DONE;
    while (stmt.handle && (step = sqlite3_step(stmt.handle)) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i) {
            const int type = sqlite3_column_type(stmt.handle, i);
            // A non-text, non-null value settles the column as not a date column.
            if (type != SQLITE_NULL && type != SQLITE_TEXT) undecided[size_t(i)] = false;
            switch (type) {
            case SQLITE_INTEGER: rows.appendLongLong(i, sqlite3_column_int64(stmt.handle, i)); break;
            case SQLITE_FLOAT: rows.appendDouble(i, sqlite3_column_double(stmt.handle, i)); break;
            case SQLITE_NULL: rows.appendNull(i, nullType); break;
            case SQLITE_BLOB: {
                const char* bytes = static_cast<const char*>(sqlite3_column_blob(stmt.handle, i));
                rows.appendBytes(i, bytes, size_t(sqlite3_column_bytes(stmt.handle, i)));
                break;
            }
            default: {
                const char* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(stmt.handle, i));
                const int size = sqlite3_column_bytes(stmt.handle, i);
                // Empty texts leave the column undecided; the next non-empty one decides.
                if (undecided[size_t(i)] && size > 0) {
                    undecided[size_t(i)] = false;
                    const QVariant first(QString::fromUtf8(utf8, size));
                    // When SqliteValue changes the type, the text looked like a date, and the
                    // whole column is read that way.
                    if (SqliteValue(first).typeId() != first.typeId()) rows.setSqliteDates(i);
                }
                // The UTF-8 bytes are copied before the next step, while SQLite still keeps them
                // valid.
                rows.appendText(i, utf8, size_t(size));
                break;
            }
            }
        }
        rows.endRow();
    }
    // A failure mid-fetch empties the rows filled so far.
    if (step != SQLITE_DONE) {
        error = sqliteError(db, "Unable to fetch row");
        rows.clear();
        return SqliteFetch::Failed;
    }
    rows.finish();
    return SqliteFetch::Done;
}

}  // namespace db

/*
 * Holds a fully fetched result set in memory and moves a row cursor over it. openStatement gets
 * the database through databaseOf, which first makes a lost connection again. It then tries
 * FetchSqliteRows and falls back to fetchThroughDriver when the database is not SQLite.
 * execStatement closes the query and runs a statement that changes data. Every failure becomes a
 * DbError through statementError, which also lets the Connection mark itself lost. closeInto
 * resets the cursor state (m_row, m_eof, m_bof) and emits the close signals.
 */
#include "Query.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "Connection.h"
#include "ConnectionLoss.h"
#include "DbError.h"
#include "Dialect.h"
#include "SqliteRows.h"
#include "ValueText.h"

namespace db {

Query::Query(Connection* connection, QObject* parent) : QObject(parent), m_connection(connection) {}

int Query::fieldIndex(const QString& name) const
{
    // The search is linear and ignores case; with duplicate names, the first column wins.
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void Query::moveTo(int row)
{
    if (!m_open) return;
    const int count = recordCount();
    m_eof = row >= count;
    m_bof = row < 0;
    if (count == 0) {
        m_row = -1;
        m_eof = m_bof = true;
    } else {
        // Example: with 5 rows, moveTo(7) sets eof and stops at row 4, and moveTo(-1) sets bof and
        // stops at row 0. With no rows, the row is -1 and both flags are set.
        m_row = qBound(0, row, count - 1);
    }
    // Emitted even when the row did not change, for example when next() is called at the last row.
    emit afterScroll();
}

void Query::first() { moveTo(0); }
void Query::last() { moveTo(recordCount() - 1); }
void Query::next() { moveTo(m_row + 1); }
void Query::prior() { moveTo(m_row - 1); }

bool Query::locate(const QString& field, const QVariant& value)
{
    const int col = fieldIndex(field);
    if (col < 0 || !m_open) return false;
    // Both sides go through ValueToText, so values match when their texts are equal, whatever
    // their types.
    const QString wanted = ValueToText(value);
    for (int r = 0; r < m_rows.rowCount(); ++r) {
        if (ValueToText(valueAt(r, col)) == wanted) {
            moveTo(r);
            return true;
        }
    }
    return false;
}

QVariant Query::value(const QString& field) const
{
    const int col = fieldIndex(field);
    // A closed query has no fields, so it throws here for any name.
    if (col < 0)
        throw DbError(QStringLiteral("Feld '%1' nicht gefunden").arg(field));
    if (!m_open || m_row < 0 || m_row >= m_rows.rowCount()) return {};
    return valueAt(m_row, col);
}

QVariant Query::valueAt(int row, int column) const { return m_open ? m_rows.value(row, column) : QVariant(); }

qint64 Query::rowMemory() const { return m_rows.memory(); }

static QSqlDatabase databaseOf(Connection* connection)
{
    // The reopen comes before the open check, so a lost connection is made again here; a null
    // connection goes straight to the "no connection" error.
    if (connection && !connection->reopenIfLost())
        throw DbError(MsgConnectionNotRestored(connection->lastError()));
    if (!connection || !connection->isOpen())
        throw DbError(QStringLiteral("Keine Verbindung zur Datenbank"));
    return connection->database();
}

// The error of a failed statement, worded for a lost connection when it was one (the
// connection then opens again at its next use).
static DbError statementError(Connection* connection, const QSqlError& error, bool changing)
{
    // noticeFailure both tests the error and marks the connection lost, so the next databaseOf
    // call reopens it.
    if (connection && connection->noticeFailure(error)) return DbError(MsgConnectionLost(error.text(), changing));
    return DbError(error.text());
}

void Query::openStatement(const QString& statement)
{
    ResultRows spare;
    // The old rows are moved aside before databaseOf can throw; if it does, the query is already
    // closed and the spare rows are freed.
    closeInto(&spare);
    const QSqlDatabase database = databaseOf(m_connection);
    // The blocks of the last result hold the new one: a list loaded again is mostly as large.
    m_rows = std::move(spare);
    try {
        QSqlError error;
        QStringList fields;
        switch (FetchSqliteRows(database, statement, fields, m_rows, error)) {
        case SqliteFetch::Failed: throw statementError(m_connection, error, false);
        case SqliteFetch::Done: m_fields = fields; break;
        case SqliteFetch::NotSqlite: fetchThroughDriver(database, statement); break;
        }
    } catch (const DbError&) {
        // A failed fetch leaves the query closed, with no rows or fields, because m_open is set
        // only below.
        m_rows.clear();
        m_fields.clear();
        throw;
    }
    m_open = true;
    // The cursor starts on the first row, or at -1 with both eof and bof set when the result is
    // empty.
    m_row = m_rows.rowCount() == 0 ? -1 : 0;
    m_eof = m_bof = m_rows.rowCount() == 0;
    emit afterOpen();
    emit afterScroll();
}

void Query::fetchThroughDriver(const QSqlDatabase& database, const QString& statement)
{
    QSqlQuery q(database);
    // Rows are copied once into m_rows, so the driver does not need to scroll.
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!q.exec(statement)) throw statementError(m_connection, q.lastError(), false);
    const QSqlRecord rec = q.record();
    const int n = rec.count();
    m_fields.clear();
    for (int i = 0; i < n; ++i) m_fields << rec.fieldName(i);
    m_rows.reset(n);
    // SQLite keeps dates as ISO texts: a column counts as a date column when its first
    // non-empty value is a text that looks like one, so the other columns are not parsed row
    // by row. Its texts become dates when they are read.
    std::vector<bool> undecided(size_t(n), SqlDialect() == DialectSqlite);
    // Counts the columns still undecided; for other dialects it is zero, so the test below is
    // skipped.
    int open = SqlDialect() == DialectSqlite ? n : 0;
    while (q.next()) {
        for (int i = 0; i < n; ++i) {
            const QVariant v = q.value(i);
            if (open > 0 && undecided[size_t(i)] && !v.isNull() &&
                !(v.typeId() == QMetaType::QString && v.toString().isEmpty())) {
                undecided[size_t(i)] = false;
                --open;
                // A value that SqliteValue turns into another type marks the whole column as a
                // date column.
                if (SqliteValue(v).typeId() != v.typeId()) m_rows.setSqliteDates(i);
            }
            m_rows.append(i, v);
        }
        m_rows.endRow();
    }
    // Errors that came up while rows were being fetched are only visible after the loop.
    if (q.lastError().isValid()) throw statementError(m_connection, q.lastError(), false);
    m_rows.finish();
}

void Query::execStatement(const QString& statement)
{
    close();
    QSqlQuery q(databaseOf(m_connection));
    // changing is true, so a lost connection's message asks the user to check whether the change
    // was saved.
    if (!q.exec(statement)) throw statementError(m_connection, q.lastError(), true);
}

void Query::close() { closeInto(nullptr); }

void Query::closeInto(ResultRows* spare)
{
    // Closing a closed query does nothing and emits no signals.
    if (!m_open) return;
    emit beforeClose();
    m_open = false;
    if (spare) {
        *spare = std::move(m_rows);
        // Resets the moved-from member to a fresh, empty ResultRows.
        m_rows = ResultRows();
    } else {
        m_rows.clear();
    }
    m_fields.clear();
    m_row = -1;
    m_eof = m_bof = true;
    emit afterClose();
}

}  // namespace db

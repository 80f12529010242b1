#include "Query.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "Connection.h"
#include "ConnectionLoss.h"
#include "DbError.h"
#include "Dialect.h"
#include "ValueText.h"

namespace db {

Query::Query(Connection* connection, QObject* parent) : QObject(parent), m_connection(connection) {}

int Query::fieldIndex(const QString& name) const
{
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
        m_row = qBound(0, row, count - 1);
    }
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
    const QString wanted = ValueToText(value);
    for (int r = 0; r < m_rowCount; ++r) {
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
    if (col < 0)
        throw DbError(QStringLiteral("Feld '%1' nicht gefunden").arg(field));
    if (!m_open || m_row < 0 || m_row >= m_rowCount) return {};
    return valueAt(m_row, col);
}

QVariant Query::valueAt(int row, int column) const
{
    if (row < 0 || row >= m_rowCount || column < 0 || column >= m_fields.size()) return {};
    return m_values.at(qsizetype(row) * m_fields.size() + column);
}

qint64 Query::rowMemory() const
{
    // Each value is a QVariant; a text adds its heap block (header, UTF-16 units, allocator overhead).
    qint64 bytes = qint64(m_values.capacity()) * qint64(sizeof(QVariant));
    for (const QVariant& v : m_values)
        if (v.typeId() == QMetaType::QString) bytes += 16 + 16 + 2 * (qint64(v.toString().capacity()) + 1);
    return bytes;
}

static QSqlDatabase databaseOf(Connection* connection)
{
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
    if (connection && connection->noticeFailure(error)) return DbError(MsgConnectionLost(error.text(), changing));
    return DbError(error.text());
}

void Query::openStatement(const QString& statement)
{
    close();
    QSqlQuery q(databaseOf(m_connection));
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!q.exec(statement)) throw statementError(m_connection, q.lastError(), false);
    const QSqlRecord rec = q.record();
    const int n = rec.count();
    m_fields.clear();
    for (int i = 0; i < n; ++i) m_fields << rec.fieldName(i);
    // SQLite keeps dates as ISO texts: a column counts as a date column when its first
    // non-empty text looks like one, so the other columns are not parsed row by row.
    enum : char { Unknown, Plain, Dates };
    std::vector<char> kind(size_t(n), SqlDialect() == DialectSqlite ? Unknown : Plain);
    while (q.next()) {
        for (int i = 0; i < n; ++i) {
            QVariant v = q.value(i);
            if (kind[size_t(i)] != Plain && !v.isNull()) {
                if (kind[size_t(i)] == Unknown) {
                    if (v.typeId() == QMetaType::QString && v.toString().isEmpty()) {
                        m_values.push_back(std::move(v));
                        continue;
                    }
                    const QVariant converted = SqliteValue(v);
                    kind[size_t(i)] = converted.typeId() == v.typeId() ? Plain : Dates;
                    v = converted;
                } else {
                    v = SqliteValue(v);
                }
            }
            m_values.push_back(std::move(v));
        }
        ++m_rowCount;
    }
    if (q.lastError().isValid()) {
        m_values.clear();
        m_rowCount = 0;
        throw statementError(m_connection, q.lastError(), false);
    }
    m_open = true;
    m_row = m_rowCount == 0 ? -1 : 0;
    m_eof = m_bof = m_rowCount == 0;
    emit afterOpen();
    emit afterScroll();
}

void Query::execStatement(const QString& statement)
{
    close();
    QSqlQuery q(databaseOf(m_connection));
    if (!q.exec(statement)) throw statementError(m_connection, q.lastError(), true);
}

void Query::close()
{
    if (!m_open) return;
    emit beforeClose();
    m_open = false;
    m_values.clear();
    m_rowCount = 0;
    m_fields.clear();
    m_row = -1;
    m_eof = m_bof = true;
    emit afterClose();
}

}  // namespace db

#include "Query.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "Connection.h"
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
    for (int r = 0; r < m_rows.size(); ++r) {
        if (ValueToText(m_rows.at(r).at(col)) == wanted) {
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
    if (!m_open || m_row < 0 || m_row >= m_rows.size()) return {};
    return m_rows.at(m_row).at(col);
}

QVariant Query::valueAt(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_fields.size()) return {};
    return m_rows.at(row).at(column);
}

static QSqlDatabase databaseOf(Connection* connection)
{
    if (!connection || !connection->isOpen())
        throw DbError(QStringLiteral("Keine Verbindung zur Datenbank"));
    return connection->database();
}

void Query::openStatement(const QString& statement)
{
    close();
    QSqlQuery q(databaseOf(m_connection));
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!q.exec(statement)) throw DbError(q.lastError().text());
    const QSqlRecord rec = q.record();
    const int n = rec.count();
    m_fields.clear();
    for (int i = 0; i < n; ++i) m_fields << rec.fieldName(i);
    const bool sqlite = SqlDialect() == DialectSqlite;
    while (q.next()) {
        QVector<QVariant> row(n);
        for (int i = 0; i < n; ++i) row[i] = sqlite ? SqliteValue(q.value(i)) : q.value(i);
        m_rows.push_back(std::move(row));
    }
    if (q.lastError().isValid()) {
        m_rows.clear();
        throw DbError(q.lastError().text());
    }
    m_open = true;
    m_row = m_rows.isEmpty() ? -1 : 0;
    m_eof = m_bof = m_rows.isEmpty();
    emit afterOpen();
    emit afterScroll();
}

void Query::execStatement(const QString& statement)
{
    close();
    QSqlQuery q(databaseOf(m_connection));
    if (!q.exec(statement)) throw DbError(q.lastError().text());
}

void Query::close()
{
    if (!m_open) return;
    emit beforeClose();
    m_open = false;
    m_rows.clear();
    m_fields.clear();
    m_row = -1;
    m_eof = m_bof = true;
    emit afterClose();
}

}  // namespace db

#pragma once
#include <QObject>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "ResultRows.h"

namespace db {

class Connection;

// A read-only, static result set over the shared connection: the statement is a list of
// lines joined with CR LF when sent; the current row moves forward and backward; fields
// are found by name without regard to case. Data is changed only by executed statements.
class Query : public QObject {
    Q_OBJECT
public:
    explicit Query(Connection* connection = nullptr, QObject* parent = nullptr);

    void setConnection(Connection* connection) { m_connection = connection; }
    Connection* connection() const { return m_connection; }

    // The statement text, line by line.
    QStringList sql;
    QString statementText() const { return sql.join(QStringLiteral("\r\n")); }

    bool isOpen() const { return m_open; }
    int recordCount() const { return m_open ? m_rows.rowCount() : 0; }
    int fieldCount() const { return int(m_fields.size()); }
    QString fieldName(int index) const { return m_fields.value(index); }
    QStringList fieldNames() const { return m_fields; }
    int fieldIndex(const QString& name) const;  // -1 when the result set has no such field
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }

    int currentRow() const { return m_row; }
    bool isEmpty() const { return recordCount() == 0; }
    bool eof() const { return !m_open || m_eof; }
    bool bof() const { return !m_open || m_bof; }
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int row);
    // Moves to the first row whose field equals the value (compared as text); false when none.
    bool locate(const QString& field, const QVariant& value);

    // Values of the current row or of any row; a missing field name throws DbError.
    QVariant value(const QString& field) const;
    QVariant valueAt(int row, int column) const;

    // The bytes the result set holds for its rows (values and their texts), for the benchmarks.
    qint64 rowMemory() const;

    // Sends a statement whose table names are already resolved; throws DbError.
    void openStatement(const QString& statement);
    void execStatement(const QString& statement);
    void close();

signals:
    void afterOpen();
    void beforeClose();
    void afterClose();
    void afterScroll();

private:
    // Closes; the blocks of the rows go to `spare` (for the next result) instead of being freed.
    void closeInto(ResultRows* spare);
    // Fills the rows through the Qt driver (every database but SQLite); throws DbError.
    void fetchThroughDriver(const QSqlDatabase& database, const QString& statement);

    Connection* m_connection = nullptr;
    bool m_open = false;
    QStringList m_fields;
    ResultRows m_rows;
    int m_row = -1;
    bool m_eof = true;
    bool m_bof = true;
};

}  // namespace db

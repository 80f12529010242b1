/*
 * Builds SQL from the SuiteTables definitions for SQLite or MariaDB: column types, CREATE TABLE
 * statements with the InnoDB/utf8mb4 suffix on MariaDB, named indexes and drop statements. RunAll
 * executes a list in order and stops at the first failing statement. On failure it reports the
 * database error followed by that SQL.
 */
#include "DemoSchema.h"

#include <QSqlError>
#include <QSqlQuery>

#include "DemoTables.h"

namespace demo {

namespace {

QString ColumnSql(DbKind kind, const ColumnDef& c)
{
    QString type;
    switch (c.type) {
    case ColumnType::Int: type = kind == DbKind::SQLite ? "INTEGER" : "INT"; break;
    case ColumnType::SmallInt: type = "SMALLINT"; break;
    case ColumnType::Text: type = QStringLiteral("VARCHAR(%1)").arg(c.size); break;
    case ColumnType::Decimal: type = QStringLiteral("DECIMAL(%1,%2)").arg(c.size).arg(c.scale); break;
    case ColumnType::Date: type = "DATE"; break;
    case ColumnType::DateTime: type = "DATETIME"; break;
    // This returns early, so primaryKey and defaultValue are not applied to the auto-increment
    // column.
    case ColumnType::AutoId:
        // The only key the database assigns: the link table's ID.
        return c.name + (kind == DbKind::SQLite ? " INTEGER PRIMARY KEY AUTOINCREMENT"
                                                : " INT AUTO_INCREMENT PRIMARY KEY");
    }
    QString sql = c.name + ' ' + type;
    if (c.primaryKey) sql += " NOT NULL PRIMARY KEY";
    // The default is inserted verbatim, so text defaults must carry their own quotes.
    if (!c.defaultValue.isEmpty()) sql += " DEFAULT " + c.defaultValue;
    return sql;
}

QString CreateTableSql(DbKind kind, const TableDef& table)
{
    QStringList columns;
    for (const ColumnDef& c : table.columns) columns << "  " + ColumnSql(kind, c);
    QString sql = "CREATE TABLE " + TableName(kind, table.name) + " (\n" + columns.join(",\n") + "\n)";
    if (kind == DbKind::MariaDB) sql += " ENGINE=InnoDB DEFAULT CHARSET=utf8mb4";
    return sql;
}

QString IndexName(const TableDef& table, const IndexDef& index)
{
    // Table "ADR" with columns KURZNAME and ORT gives "IX_ADR_KURZNAME_ORT". The table name keeps
    // the case from its definition.
    return QStringLiteral("IX_%1_%2").arg(table.name, index.columns.join('_'));
}

bool RunAll(QSqlDatabase& db, const QStringList& statements, QString* error)
{
    QSqlQuery query(db);
    for (const QString& sql : statements) {
        // Statements that already succeeded remain applied, because no transaction is opened here.
        if (!query.exec(sql)) {
            if (error) *error = query.lastError().text() + "\n" + sql;
            return false;
        }
    }
    return true;
}

}  // namespace

QString TableName(DbKind kind, const QString& table)
{
    return kind == DbKind::MariaDB ? table.toLower() : table.toUpper();
}

QStringList SchemaStatements(DbKind kind)
{
    QStringList out;
    for (const TableDef& table : SuiteTables())
        out << CreateTableSql(kind, table) << IndexStatements(kind, table.name);
    return out;
}

QStringList IndexStatements(DbKind kind, const QString& tableName)
{
    QStringList out;
    // A table name not found by FindSuiteTable yields an empty list.
    if (const TableDef* table = FindSuiteTable(tableName)) {
        for (const IndexDef& index : table->indexes)
            out << QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                       .arg(IndexName(*table, index), TableName(kind, table->name),
                            index.columns.join(','));
    }
    return out;
}

QStringList DropIndexStatements(DbKind kind, const QString& tableName)
{
    QStringList out;
    if (const TableDef* table = FindSuiteTable(tableName)) {
        for (const IndexDef& index : table->indexes)
            out << (kind == DbKind::SQLite
                        ? "DROP INDEX " + IndexName(*table, index)
                        : "DROP INDEX " + IndexName(*table, index) + " ON " + TableName(kind, table->name));
    }
    return out;
}

bool RunStatements(QSqlDatabase& db, const QStringList& statements, QString* error)
{
    return RunAll(db, statements, error);
}

QStringList DropStatements(DbKind kind)
{
    QStringList out;
    // Tables are dropped in the order SuiteTables lists them.
    for (const TableDef& table : SuiteTables())
        out << "DROP TABLE IF EXISTS " + TableName(kind, table.name);
    return out;
}

bool CreateSchema(QSqlDatabase& db, DbKind kind, QString* error)
{
    return RunAll(db, SchemaStatements(kind), error);
}

bool DropSchema(QSqlDatabase& db, DbKind kind, QString* error)
{
    return RunAll(db, DropStatements(kind), error);
}

}  // namespace demo

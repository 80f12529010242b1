#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Schema of the suite's tables for the database kinds the demo and the tests run on.
namespace demo {

enum class DbKind { SQLite, MariaDB };

// The letter case the program gives a table name for this kind: upper case for
// SQLite, lower case for MariaDB.
QString TableName(DbKind kind, const QString& table);

// CREATE TABLE and CREATE INDEX statements for every table and column the program
// reads or writes.
QStringList SchemaStatements(DbKind kind);

// CREATE INDEX statements of one table, and the statements that drop them: a bulk
// load is faster when the indexes are built afterwards.
QStringList IndexStatements(DbKind kind, const QString& table);
QStringList DropIndexStatements(DbKind kind, const QString& table);

// DROP TABLE IF EXISTS for the same tables.
QStringList DropStatements(DbKind kind);

// Runs SchemaStatements (or DropStatements) on db; on failure *error names the statement.
bool CreateSchema(QSqlDatabase& db, DbKind kind, QString* error);
bool DropSchema(QSqlDatabase& db, DbKind kind, QString* error);
bool RunStatements(QSqlDatabase& db, const QStringList& statements, QString* error);

}  // namespace demo

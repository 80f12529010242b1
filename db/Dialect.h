#pragma once
#include <QString>

namespace db {

// The SQL dialect of the configured database kind; one setting for the whole run.
enum Dialect { DialectMssql = 0, DialectMysql = 1, DialectOracle = 2, DialectSqlite = 3 };

int SqlDialect();
void SetSqlDialect(int dialect);

// "MSSQL" 0, "MYSQL" 1, "ORACLE" 2, "SQLITE" 3 (exact case); anything else 0.
int DialectFromDriverName(const QString& kindName);
// True when the name is one of the known kinds (exact case).
bool IsKnownDriverName(const QString& kindName);

}  // namespace db

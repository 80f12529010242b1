/*
 * Keeps the run's SQL dialect in one file-local variable, which is MSSQL until SetSqlDialect is
 * called, and maps kind names to dialects through a single lookup with a fallback the caller
 * chooses.
 */
#include "Dialect.h"

namespace db {

namespace {
int g_dialect = DialectMssql;

int lookup(const QString& name, int fallback)
{
    if (name == QLatin1String("MSSQL")) return DialectMssql;
    if (name == QLatin1String("MYSQL")) return DialectMysql;
    if (name == QLatin1String("ORACLE")) return DialectOracle;
    if (name == QLatin1String("SQLITE")) return DialectSqlite;
    return fallback;
}
}  // namespace

int SqlDialect() { return g_dialect; }
void SetSqlDialect(int dialect) { g_dialect = dialect; }
int DialectFromDriverName(const QString& kindName) { return lookup(kindName, DialectMssql); }
// A fallback of -1 marks unknown names, because every dialect value is 0 or more.
bool IsKnownDriverName(const QString& kindName) { return lookup(kindName, -1) >= 0; }

}  // namespace db

#pragma once
#include <QString>

namespace db {

// What the connection builder is given; the strings below are those the suite's data
// access layer takes, built part by part as the suite does.
struct ConnectionSettings {
    QString kindName;        // "MSSQL", "MYSQL", "ORACLE", "SQLITE"
    QString dataSourceName;  // database alias, the ODBC data source for MySQL
    QString serverName;
    QString databaseName;
    QString password;
    QString userName;
    bool useDatabaseLogin = false;  // off: the Windows account of the user
    int timeoutSeconds = 30;        // connection (login) time-out
};

inline constexpr int kErrNoError = 0;
inline constexpr int kErrLoginFailed = 3;
inline constexpr int kErrNameMissing = 5;

QString MsgLoginFailed();
QString MsgDatabaseNameMissing();
QString MsgServerNameMissing();
// SQLite, this program's own kind: what is wrong with the database file, naming it.
QString MsgSqliteFileMissing(const QString& file);
QString MsgSqliteFileDamaged(const QString& file);
QString MsgSqliteFileEmpty(const QString& file);

QString MssqlConnectionString(const ConnectionSettings& s);
QString MysqlDataSourceConnectionString(const ConnectionSettings& s);
QString MysqlDriverConnectionString(const ConnectionSettings& s);
QString OracleConnectionString(const ConnectionSettings& s);

}  // namespace db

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
};

inline constexpr int kErrNoError = 0;
inline constexpr int kErrLoginFailed = 3;
inline constexpr int kErrNameMissing = 5;

QString MsgLoginFailed();
QString MsgDatabaseNameMissing();
QString MsgServerNameMissing();

QString MssqlConnectionString(const ConnectionSettings& s);
QString MysqlDataSourceConnectionString(const ConnectionSettings& s);
QString MysqlDriverConnectionString(const ConnectionSettings& s);
QString OracleConnectionString(const ConnectionSettings& s);

}  // namespace db

#pragma once
#include <QSqlDatabase>
#include <QString>

#include "ConnectionStrings.h"

namespace db {

// The one shared database connection of a run (a named Qt connection).
class Connection {
public:
    explicit Connection(const QString& name = QStringLiteral("tolvana"));
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QString name() const { return m_name; }
    QSqlDatabase database() const;
    bool isOpen() const;
    void close();
    QString lastError() const { return m_lastError; }

    // Configures the connection for a Qt driver and opens it; false with lastError set.
    struct QtParams {
        QString driver;        // QODBC, QMYSQL, QSQLITE
        QString databaseName;  // file, catalogue, data source or ODBC connection string
        QString host;
        int port = -1;
        QString user;
        QString password;
        QString options;
        bool operator==(const QtParams&) const = default;
    };
    bool open(const QtParams& params);

private:
    QString m_name;
    QString m_lastError;
};

// How each form of connection maps to the Qt drivers.
Connection::QtParams MssqlQtParams(const ConnectionSettings& s, const QString& odbcDriver);
Connection::QtParams MysqlDataSourceQtParams(const ConnectionSettings& s);
Connection::QtParams MysqlDriverQtParams(const ConnectionSettings& s);
Connection::QtParams OracleQtParams(const ConnectionSettings& s, const QString& odbcDriver);
Connection::QtParams SqliteQtParams(const ConnectionSettings& s, const QString& iniFolder);

// Configures and opens the connection for the configured kind. The error code (0 =
// success) and the message are what the caller relies on; the returned flag is false
// whenever some attempt failed, also a first MySQL attempt that the second made good.
// When MySQL works only in the driver form, Options/MySQLConncetionVariante=1 is
// written to the configuration file.
bool ConnectDatabase(Connection& connection, const QString& iniPath,
                     const ConnectionSettings& settings, QString& message, int& errorCode,
                     int mysqlVariant);

}  // namespace db

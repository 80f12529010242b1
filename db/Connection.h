#pragma once
#include <QDeadlineTimer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "ConnectionStrings.h"

class QSqlError;

namespace db {

// The one shared database connection of a run (a named Qt connection). When a statement
// finds the server gone, the connection is marked lost and made again, with its set-up
// statements, at the next use; the statement itself is never sent a second time.
class Connection {
public:
    explicit Connection(const QString& name = QStringLiteral("tolvana"));
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QString name() const { return m_name; }
    // The Qt connection; a lost connection is made again first (a transaction begun on
    // the handle then runs on the new connection, never half on the old one).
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

    // Statements run after every later open of the connection, also when a lost
    // connection is made again (the server's date order, ...).
    void setSetupStatements(const QStringList& statements);
    QStringList setupStatements() const { return m_setupStatements; }

    // Looks at a failed statement's error: when it says that the connection is gone, the
    // connection is closed and marked lost, and true is returned.
    bool noticeFailure(const QSqlError& error);
    bool isLost() const { return m_lost; }
    // Makes a lost connection again; false with lastError set when the server still does
    // not answer (the connection stays marked lost). True when nothing was lost. After an
    // attempt that had to wait for the driver's time-out, the next few seconds try no
    // more, so one action never waits for the time-out more than once.
    bool reopenIfLost() const;

private:
    bool runSetupStatements() const;

    QString m_name;
    mutable QString m_lastError;
    QStringList m_setupStatements;
    mutable bool m_lost = false;
    mutable QDeadlineTimer m_noAttemptUntil;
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

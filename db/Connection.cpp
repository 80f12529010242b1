#include "Connection.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>

#include "Dialect.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace db {

Connection::Connection(const QString& name) : m_name(name) {}

Connection::~Connection()
{
    if (QSqlDatabase::contains(m_name)) {
        {
            QSqlDatabase d = QSqlDatabase::database(m_name, false);
            d.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
}

QSqlDatabase Connection::database() const { return QSqlDatabase::database(m_name, false); }

bool Connection::isOpen() const
{
    return QSqlDatabase::contains(m_name) && database().isOpen();
}

void Connection::close()
{
    if (QSqlDatabase::contains(m_name)) database().close();
}

bool Connection::open(const QtParams& p)
{
    close();
    if (QSqlDatabase::contains(m_name)) QSqlDatabase::removeDatabase(m_name);
    QSqlDatabase d = QSqlDatabase::addDatabase(p.driver, m_name);
    if (!d.isValid()) {
        m_lastError = QStringLiteral("Datenbanktreiber %1 nicht verfügbar").arg(p.driver);
        return false;
    }
    d.setDatabaseName(p.databaseName);
    if (!p.host.isEmpty()) d.setHostName(p.host);
    if (p.port > 0) d.setPort(p.port);
    if (!p.user.isEmpty()) d.setUserName(p.user);
    if (!p.password.isEmpty()) d.setPassword(p.password);
    if (!p.options.isEmpty()) d.setConnectOptions(p.options);
    if (!d.open()) {
        m_lastError = d.lastError().text();
        return false;
    }
    m_lastError.clear();
    return true;
}

namespace {
const QString kOdbcTimeout = QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=30;SQL_ATTR_CONNECTION_TIMEOUT=30");

QString odbcLogin(const ConnectionSettings& s, bool windowsAccountAllowed)
{
    if (!s.useDatabaseLogin && windowsAccountAllowed) return QStringLiteral("Trusted_Connection=yes;");
    if (!s.userName.isEmpty() && s.useDatabaseLogin)
        return QStringLiteral("UID=") + s.userName + QStringLiteral(";PWD=") + s.password + ';';
    return {};
}
}  // namespace

Connection::QtParams MssqlQtParams(const ConnectionSettings& s, const QString& odbcDriver)
{
    QString c = QStringLiteral("DRIVER={") + odbcDriver + QStringLiteral("};");
    if (!s.serverName.isEmpty()) c += QStringLiteral("SERVER=") + s.serverName + ';';
    if (!s.databaseName.isEmpty()) c += QStringLiteral("DATABASE=") + s.databaseName + ';';
    c += odbcLogin(s, true);
    return {QStringLiteral("QODBC"), c, {}, -1, {}, {}, kOdbcTimeout};
}

Connection::QtParams MysqlDataSourceQtParams(const ConnectionSettings& s)
{
    Connection::QtParams p{QStringLiteral("QODBC"), s.dataSourceName, {}, -1, {}, {}, kOdbcTimeout};
    if (!s.userName.isEmpty() && s.useDatabaseLogin) {
        p.user = s.userName;
        p.password = s.password;
    }
    return p;
}

Connection::QtParams MysqlDriverQtParams(const ConnectionSettings& s)
{
    Connection::QtParams p{QStringLiteral("QMYSQL"), s.databaseName, {}, -1, {}, {},
                           QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=30")};
    const int colon = s.serverName.lastIndexOf(QLatin1Char(':'));
    bool portOk = false;
    const int port = colon > 0 ? s.serverName.mid(colon + 1).toInt(&portOk) : -1;
    p.host = portOk ? s.serverName.left(colon) : s.serverName;
    if (portOk) p.port = port;
    if (!s.userName.isEmpty()) {
        p.user = s.userName;
        p.password = s.password;
    }
    return p;
}

Connection::QtParams OracleQtParams(const ConnectionSettings& s, const QString& odbcDriver)
{
    QString c = QStringLiteral("DRIVER={") + odbcDriver + QStringLiteral("};DBQ=") + s.serverName + ';';
    if (!s.userName.isEmpty() && s.useDatabaseLogin)
        c += QStringLiteral("UID=") + s.userName + QStringLiteral(";PWD=") + s.password + ';';
    return {QStringLiteral("QODBC"), c, {}, -1, {}, {}, kOdbcTimeout};
}

Connection::QtParams SqliteQtParams(const ConnectionSettings& s, const QString& iniFolder)
{
    const QString file = platform::ConfiguredPath(s.databaseName);
    const QString path = QDir::isAbsolutePath(file) ? file : QDir(iniFolder).filePath(file);
    return {QStringLiteral("QSQLITE"), QDir::cleanPath(path), {}, -1, {}, {}, {}};
}

bool ConnectDatabase(Connection& connection, const QString& iniPath,
                     const ConnectionSettings& s, QString& message, int& errorCode,
                     int mysqlVariant)
{
    errorCode = kErrNoError;
    message.clear();
    const int dialect = IsKnownDriverName(s.kindName) ? DialectFromDriverName(s.kindName) : -1;
    if (dialect < 0) return false;  // nothing configured, nothing opened
    SetSqlDialect(dialect);

    const auto fail = [&](int code, const QString& text) {
        errorCode = code;
        message = text;
    };
    const QString odbcDriverKey =
        platform::IniFile(iniPath).readString(QStringLiteral("Options"), QStringLiteral("OdbcDriver"));

    switch (dialect) {
    case DialectMssql: {
        if (s.databaseName.isEmpty()) fail(kErrNameMissing, MsgDatabaseNameMissing());
        if (s.serverName.isEmpty()) fail(kErrNameMissing, MsgServerNameMissing());
#ifdef Q_OS_WIN
        const QString driver = QStringLiteral("ODBC Driver 17 for SQL Server");
#else
        const QString driver = QStringLiteral("FreeTDS");
#endif
        // The open is attempted even when a name is missing.
        if (!connection.open(MssqlQtParams(s, odbcDriverKey.isEmpty() ? driver : odbcDriverKey))) {
            fail(kErrLoginFailed, MsgLoginFailed());
            return false;
        }
        return errorCode == kErrNoError;
    }
    case DialectMysql: {
        bool dataSourceFailed = false;
        if (mysqlVariant == 0) {
            if (connection.open(MysqlDataSourceQtParams(s))) return true;
            dataSourceFailed = true;
        }
        if (!connection.open(MysqlDriverQtParams(s))) {
            fail(kErrLoginFailed, MsgLoginFailed());
            return false;
        }
        if (dataSourceFailed) {
            platform::IniFile ini(iniPath);
            ini.writeInt(QStringLiteral("Options"), QStringLiteral("MySQLConncetionVariante"), 1);
            ini.save();
        }
        return !dataSourceFailed;
    }
    case DialectOracle:
        if (!connection.open(OracleQtParams(s, odbcDriverKey.isEmpty() ? QStringLiteral("Oracle")
                                                                       : odbcDriverKey))) {
            fail(kErrLoginFailed, MsgLoginFailed());
            return false;
        }
        return true;
    case DialectSqlite: {
        if (s.databaseName.isEmpty()) {
            fail(kErrNameMissing, MsgDatabaseNameMissing());
            return false;
        }
        const auto params = SqliteQtParams(s, QFileInfo(iniPath).absolutePath());
        // A missing file would silently become a new, empty database.
        if (!QFileInfo(params.databaseName).isFile() || !connection.open(params)) {
            fail(kErrLoginFailed, MsgLoginFailed());
            return false;
        }
        return true;
    }
    }
    return false;
}

}  // namespace db

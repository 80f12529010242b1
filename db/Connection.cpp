#include "Connection.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include "ConnectionLoss.h"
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

QSqlDatabase Connection::database() const
{
    reopenIfLost();
    return QSqlDatabase::database(m_name, false);
}

bool Connection::isOpen() const
{
    return QSqlDatabase::contains(m_name) && database().isOpen();
}

void Connection::close()
{
    m_lost = false;
    if (QSqlDatabase::contains(m_name)) QSqlDatabase::database(m_name, false).close();
}

void Connection::setSetupStatements(const QStringList& statements)
{
    m_setupStatements = statements;
}

bool Connection::runSetupStatements() const
{
    QSqlDatabase d = QSqlDatabase::database(m_name, false);
    for (const QString& statement : m_setupStatements) {
        QSqlQuery q(d);
        if (!q.exec(statement)) {
            m_lastError = q.lastError().text();
            return false;
        }
    }
    return true;
}

bool Connection::noticeFailure(const QSqlError& error)
{
    if (!QSqlDatabase::contains(m_name)) return false;
    QSqlDatabase d = QSqlDatabase::database(m_name, false);
    // SQLite has no server to lose; its own error numbers must not be read as the client's.
    if (d.driverName() == QLatin1String("QSQLITE") || !IsConnectionLost(error)) return false;
    d.close();
    m_lost = true;
    m_noAttemptUntil = QDeadlineTimer();
    m_lastError = error.text();
    return true;
}

namespace {
// An attempt that took this long waited for the server instead of being refused.
constexpr qint64 kSlowAttemptMs = 500;
constexpr qint64 kNoAttemptAfterSlowMs = 10000;
}  // namespace

bool Connection::reopenIfLost() const
{
    if (!m_lost) return true;
    if (!QSqlDatabase::contains(m_name)) return false;
    if (!m_noAttemptUntil.hasExpired()) return false;
    // The handle keeps its driver, server, login and options: opening it again is enough.
    QSqlDatabase d = QSqlDatabase::database(m_name, false);
    QElapsedTimer attempt;
    attempt.start();
    if (!d.open()) {
        m_lastError = d.lastError().text();
        if (attempt.elapsed() >= kSlowAttemptMs) m_noAttemptUntil.setRemainingTime(kNoAttemptAfterSlowMs);
        return false;
    }
    if (!runSetupStatements()) {
        d.close();
        return false;
    }
    m_lost = false;
    m_lastError.clear();
    return true;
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
    if (!runSetupStatements()) {
        d.close();
        return false;
    }
    m_lastError.clear();
    return true;
}

namespace {
QString odbcTimeout(const ConnectionSettings& s)
{
    return QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1").arg(s.timeoutSeconds);
}

// An ODBC attribute value in braces, "}" doubled: a password with ";" or "}" stays one value.
QString odbcBraced(const QString& value)
{
    return QLatin1Char('{') + QString(value).replace(QLatin1Char('}'), QStringLiteral("}}")) + QLatin1Char('}');
}

QString odbcUserAndPassword(const ConnectionSettings& s)
{
    return QStringLiteral("UID=") + s.userName + QStringLiteral(";PWD=") + odbcBraced(s.password);
}

bool withDatabaseLogin(const ConnectionSettings& s) { return !s.userName.isEmpty() && s.useDatabaseLogin; }
}  // namespace

Connection::QtParams MssqlQtParams(const ConnectionSettings& s, const QString& odbcDriver)
{
    QString c = QStringLiteral("DRIVER={") + odbcDriver + QStringLiteral("};");
    if (!s.serverName.isEmpty()) c += QStringLiteral("SERVER=") + s.serverName + ';';
    if (!s.databaseName.isEmpty()) c += QStringLiteral("DATABASE=") + s.databaseName + ';';
    if (!s.useDatabaseLogin) c += QStringLiteral("Trusted_Connection=yes;");
    else if (withDatabaseLogin(s)) c += odbcUserAndPassword(s) + ';';
    // The server answers in German, also in its error texts.
    c += QStringLiteral("Language=German;");
    // FreeTDS keeps to the login time-out only with a fixed protocol: when a server accepts
    // and never answers, its fallback to the old protocol after the time-out waits forever.
    if (odbcDriver.contains(QLatin1String("FreeTDS"), Qt::CaseInsensitive)) c += QStringLiteral("TDS_Version=7.4;");
    return {QStringLiteral("QODBC"), c, {}, -1, {}, {}, odbcTimeout(s)};
}

Connection::QtParams MysqlDataSourceQtParams(const ConnectionSettings& s)
{
    // The Qt driver puts "DSN=" before the name; the login follows in the same string,
    // where the password can be braced. No ";" at the end: the MariaDB driver refuses it.
    QString c = s.dataSourceName;
    if (withDatabaseLogin(s)) c += QLatin1Char(';') + odbcUserAndPassword(s);
    return {QStringLiteral("QODBC"), c, {}, -1, {}, {}, odbcTimeout(s)};
}

Connection::QtParams MysqlDriverQtParams(const ConnectionSettings& s)
{
    Connection::QtParams p{QStringLiteral("QMYSQL"), s.databaseName, {}, -1, {}, {},
                           QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1").arg(s.timeoutSeconds)};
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
    // Without database login the operating-system account logs in ("/" as the user).
    if (!s.useDatabaseLogin) c += QStringLiteral("UID=/;PWD=;");
    else if (withDatabaseLogin(s)) c += odbcUserAndPassword(s) + ';';
    return {QStringLiteral("QODBC"), c, {}, -1, {}, {}, odbcTimeout(s)};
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
        const QString file = QDir::toNativeSeparators(params.databaseName);
        // A missing file would silently become a new, empty database.
        if (!QFileInfo(params.databaseName).isFile()) {
            fail(kErrLoginFailed, MsgSqliteFileMissing(file));
            return false;
        }
        if (!connection.open(params)) {
            fail(kErrLoginFailed, MsgLoginFailed());
            return false;
        }
        // SQLite reads the file only at the first statement: ask it now, so that a damaged
        // or empty file is named here and not in the driver's English at the login.
        {
            QSqlQuery probe(connection.database());
            if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !probe.next())
                fail(kErrLoginFailed, MsgSqliteFileDamaged(file));
            else if (probe.value(0).toInt() == 0)
                fail(kErrLoginFailed, MsgSqliteFileEmpty(file));
        }
        if (errorCode == kErrNoError) return true;
        connection.close();
        return false;
    }
    }
    return false;
}

}  // namespace db

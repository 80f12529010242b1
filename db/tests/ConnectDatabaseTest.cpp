/*
 * Tests ConnectDatabase for several kinds of database, checking the result flag, the code and
 * message it reports, and the SQL dialect it leaves set. Helpers provide a local socket that
 * accepts connections and never answers, and read a MariaDB test server's address from an
 * environment variable. A wrapper turns each call into one Outcome. Tests that change the dialect
 * set it back to MSSQL at the end, so later tests start from that dialect.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "db/Connection.h"
#include "db/Dialect.h"
#include "platform/IniFile.h"
#include "testsupport/DatabaseTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace db;

namespace {
struct Outcome {
    bool ok;
    int code;
    QString message;
};

// A listening socket on a free local port that nobody ever answers on: the system completes
// every connection, no byte comes back.
struct SilentListener {
    // The socket is created as the member is initialised, before the constructor body binds it.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    SilentListener()
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        // Binding with port 0 lets the system pick a free port, and getsockname reads it back. If
        // any step fails, port stays 0, which the test asserts against.
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), len) == 0 && ::listen(fd, 8) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port = ntohs(a.sin_port);
    }
    ~SilentListener() { ::close(fd); }
};

// The test server the test script started, from TOLVANA_TEST_MARIADB; no host when none.
struct MariaDbServer {
    QString host;
    int port = 3306;
    QString user = QStringLiteral("root");
    QString password;
};

MariaDbServer mariaDbServer()
{
    MariaDbServer m;
    // The variable holds key=value pairs separated by ';', e.g. host=db;port=3307. Unknown keys
    // are ignored, and an empty or missing variable leaves host empty so the MariaDB tests skip.
    const QString spec = qEnvironmentVariable("TOLVANA_TEST_MARIADB");
    if (spec.isEmpty()) return m;
    m.host = QStringLiteral("127.0.0.1");
    for (const QString& part : spec.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // section(…, 1) keeps everything after the first '=', so a password containing '=' stays
        // whole.
        const QString k = part.section(QLatin1Char('='), 0, 0), v = part.section(QLatin1Char('='), 1);
        if (k == QLatin1String("host")) m.host = v;
        if (k == QLatin1String("port")) m.port = v.toInt();
        if (k == QLatin1String("user")) m.user = v;
        if (k == QLatin1String("password")) m.password = v;
    }
    return m;
}

Outcome connect(Connection& c, const QString& ini, const ConnectionSettings& s, int variant = 0)
{
    // The code starts at -1, so a code that ConnectDatabase never wrote shows up in the
    // assertions.
    Outcome o{false, -1, {}};
    o.ok = ConnectDatabase(c, ini, s, o.message, o.code, variant);
    return o;
}
}  // namespace

TEST(ConnectDatabase, SqlServerWithoutServerNameReportsCodeFiveOrThree)
{
    QTemporaryDir dir;
    Connection c(QStringLiteral("mssql-test"));
    ConnectionSettings s;
    s.kindName = QStringLiteral("MSSQL");
    s.databaseName = QStringLiteral("DORNAT");
    const Outcome o = connect(c, dir.filePath(QStringLiteral("DORNAT.INI")), s);
    EXPECT_FALSE(o.ok);
    // Without a server name, either code 5 with its message or code 3 with the login message is
    // accepted.
    EXPECT_TRUE(o.code == 5 || o.code == 3) << o.code;
    EXPECT_TRUE(o.message == MsgServerNameMissing() || o.message == MsgLoginFailed());
    EXPECT_EQ(SqlDialect(), DialectMssql);
}

TEST(ConnectDatabase, UnknownKindOpensNothingAndReportsNothing)
{
    Connection c(QStringLiteral("unknown-test"));
    SetSqlDialect(DialectMysql);
    ConnectionSettings s;
    // Lower-case 'mssql' is not recognised as a kind. The call returns code 0, opens nothing and
    // leaves the dialect as it was set before.
    s.kindName = QStringLiteral("mssql");
    const Outcome o = connect(c, QString(), s);
    EXPECT_EQ(o.code, 0);
    EXPECT_FALSE(c.isOpen());
    EXPECT_EQ(SqlDialect(), DialectMysql) << "an unrecognised name leaves the dialect";
    // Restores MSSQL as the dialect for the tests that follow.
    SetSqlDialect(DialectMssql);
}

TEST(ConnectDatabase, SqliteFileRelativeToTheConfigurationFolder)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("DORNAT.INI"));
    Connection c(QStringLiteral("sqlite-test"));
    ConnectionSettings s;
    s.kindName = QStringLiteral("SQLITE");
    s.databaseName = QStringLiteral("fehlt.sqlite");
    Outcome o = connect(c, ini, s);
    // The file name is resolved against the configuration file's folder. A missing file gives code
    // 3, and the file is not created.
    EXPECT_EQ(o.code, 3) << "a missing file is not silently created";
    EXPECT_EQ(o.message, MsgSqliteFileMissing(QDir::toNativeSeparators(dir.filePath(QStringLiteral("fehlt.sqlite")))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("fehlt.sqlite"))));

    // A file SQLite cannot read and an empty one are named, in German, before any login.
    struct Case { const char* name; QByteArray content; QString (*message)(const QString&); };
    // An empty file and 4096 bytes of 'x' each give code 3 with their own message naming the file
    // with native separators, and both leave the connection closed.
    const Case broken[] = {{"leer.sqlite", QByteArray(), MsgSqliteFileEmpty},
                           {"kaputt.sqlite", QByteArray(4096, 'x'), MsgSqliteFileDamaged}};
    for (const Case& b : broken) {
        QFile f(dir.filePath(QString::fromUtf8(b.name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b.content);
        f.close();
        s.databaseName = QString::fromUtf8(b.name);
        o = connect(c, ini, s);
        EXPECT_EQ(o.code, 3) << b.name;
        EXPECT_EQ(o.message, b.message(QDir::toNativeSeparators(f.fileName()))) << b.name;
        EXPECT_FALSE(c.isOpen()) << b.name;
    }

    // A file made by the test support opens: ok, code 0 and the SQLite dialect.
    testsupport::CreateSqliteFile(dir.filePath(QStringLiteral("da.sqlite")));
    s.databaseName = QStringLiteral("da.sqlite");
    o = connect(c, ini, s);
    EXPECT_TRUE(o.ok);
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(SqlDialect(), DialectSqlite);
    SetSqlDialect(DialectMssql);
}

// A server that accepts the connection and never answers: the start gives up with the
// login message after the connection time-out instead of hanging.
TEST(ConnectDatabase, SqlServerThatNeverAnswersGivesUpAfterTheTimeout)
{
    SilentListener silent;
    ASSERT_GT(silent.port, 0);
    QTemporaryDir dir;
    Connection c(QStringLiteral("mssql-silent"));
    ConnectionSettings s;
    s.kindName = QStringLiteral("MSSQL");
    // The 'host,port' form aims the SQL Server driver at the silent listener's port.
    s.serverName = QStringLiteral("127.0.0.1,%1").arg(silent.port);
    s.databaseName = QStringLiteral("DORNAT");
    s.userName = QStringLiteral("sa");
    s.password = QStringLiteral("geheim");
    s.useDatabaseLogin = true;
    // The time-out is two seconds. The 20-second limit below is ten times that, so only a wait far
    // beyond the time-out fails the test.
    s.timeoutSeconds = 2;
    QElapsedTimer clock;
    clock.start();
    const Outcome o = connect(c, dir.filePath(QStringLiteral("DORNAT.INI")), s);
    EXPECT_EQ(o.code, 3);
    EXPECT_EQ(o.message, MsgLoginFailed());
    EXPECT_LT(clock.elapsed(), 20000) << "bounded by the time-out, not by the driver's patience";
}

// The driver form against the test server: the data source does not exist, so the second
// attempt connects and the configuration file remembers the variant.
TEST(ConnectDatabase, MySqlFallsBackToTheDriverFormOnMariaDB)
{
    const MariaDbServer server = mariaDbServer();
    // Skipped unless TOLVANA_TEST_MARIADB names a server.
    if (server.host.isEmpty()) GTEST_SKIP() << "no MariaDB server started";
    const QString host = server.host, user = server.user, password = server.password;
    const int port = server.port;
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("DORNAT.INI"));
    Connection c(QStringLiteral("mysql-test"));
    ConnectionSettings s;
    s.kindName = QStringLiteral("MYSQL");
    // A data source that is not configured makes the first attempt fail, so ok is false. Code 0
    // and an open connection show that the driver-form attempt succeeded, and variant 1 is written
    // under Options in the ini.
    s.dataSourceName = QStringLiteral("KEINE_DATENQUELLE");
    s.serverName = host + QLatin1Char(':') + QString::number(port);
    s.databaseName = QStringLiteral("mysql");
    s.userName = user;
    s.password = password;
    const Outcome o = connect(c, ini, s);
    EXPECT_EQ(o.code, 0) << o.message.toStdString();
    EXPECT_FALSE(o.ok) << "the first attempt failed";
    EXPECT_TRUE(c.isOpen());
    EXPECT_EQ(platform::IniFile(ini).readInt(QStringLiteral("Options"), QStringLiteral("MySQLConncetionVariante"), 0), 1);

    // A second connection with the same ini, aimed at port 1 on the local host, reports code 3.
    s.serverName = QStringLiteral("127.0.0.1:1");
    Connection c2(QStringLiteral("mysql-test-2"));
    EXPECT_EQ(connect(c2, ini, s).code, 3);
    SetSqlDialect(DialectMssql);
}

// The ODBC data source form with a password holding ";" and "}": braced, it reaches the
// server whole and the first attempt connects.
TEST(ConnectDatabase, OdbcPasswordWithSemicolonAndBraceConnectsOnMariaDB)
{
    const MariaDbServer server = mariaDbServer();
    if (server.host.isEmpty()) GTEST_SKIP() << "no MariaDB server started";
    // The password holds ';' and '}', which end a value and a braced value in an ODBC connection
    // string.
    const QString password = QStringLiteral("a;b}c");
    {
        // A separate admin connection creates the user. Its handles live in the inner block so
        // that none remain when removeDatabase drops the named connection.
        QSqlDatabase root = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("pw-admin"));
        root.setHostName(server.host);
        root.setPort(server.port);
        root.setUserName(server.user);
        root.setPassword(server.password);
        ASSERT_TRUE(root.open()) << root.lastError().text().toStdString();
        QSqlQuery q(root);
        // Dropping the user first lets reruns start clean; the result of this statement is not
        // checked.
        q.exec(QStringLiteral("DROP USER IF EXISTS 'tolvana_pw'@'%'"));
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE USER 'tolvana_pw'@'%' IDENTIFIED BY '%1'").arg(password)))
            << q.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pw-admin"));

    QTemporaryDir dir;
    const QString odbcIni = dir.filePath(QStringLiteral("odbc.ini"));
    QFile f(odbcIni);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A temporary odbc.ini defines data source TOLVANA_PW for the MariaDB Unicode driver. ODBCINI
    // points the driver manager at it for this test only.
    f.write(QStringLiteral("[TOLVANA_PW]\nDriver=MariaDB Unicode\nServer=%1\nPort=%2\n")
                .arg(server.host)
                .arg(server.port)
                .toUtf8());
    f.close();
    const QByteArray oldOdbcIni = qgetenv("ODBCINI");
    qputenv("ODBCINI", odbcIni.toLocal8Bit());

    Connection c(QStringLiteral("odbc-password"));
    ConnectionSettings s;
    s.kindName = QStringLiteral("MYSQL");
    s.dataSourceName = QStringLiteral("TOLVANA_PW");
    s.userName = QStringLiteral("tolvana_pw");
    s.password = password;
    s.useDatabaseLogin = true;
    const Outcome o = connect(c, dir.filePath(QStringLiteral("DORNAT.INI")), s);
    // The previous ODBCINI value is restored straight after the call, before the assertions.
    qputenv("ODBCINI", oldOdbcIni);
    EXPECT_TRUE(o.ok) << o.message.toStdString() << " " << c.lastError().toStdString();
    EXPECT_EQ(o.code, 0);
    EXPECT_TRUE(c.isOpen());
    SetSqlDialect(DialectMssql);
}

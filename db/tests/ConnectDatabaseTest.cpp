#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    SilentListener()
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), len) == 0 && ::listen(fd, 8) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port = ntohs(a.sin_port);
    }
    ~SilentListener() { ::close(fd); }
};

Outcome connect(Connection& c, const QString& ini, const ConnectionSettings& s, int variant = 0)
{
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
    EXPECT_TRUE(o.code == 5 || o.code == 3) << o.code;
    EXPECT_TRUE(o.message == MsgServerNameMissing() || o.message == MsgLoginFailed());
    EXPECT_EQ(SqlDialect(), DialectMssql);
}

TEST(ConnectDatabase, UnknownKindOpensNothingAndReportsNothing)
{
    Connection c(QStringLiteral("unknown-test"));
    SetSqlDialect(DialectMysql);
    ConnectionSettings s;
    s.kindName = QStringLiteral("mssql");
    const Outcome o = connect(c, QString(), s);
    EXPECT_EQ(o.code, 0);
    EXPECT_FALSE(c.isOpen());
    EXPECT_EQ(SqlDialect(), DialectMysql) << "an unrecognised name leaves the dialect";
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
    EXPECT_EQ(o.code, 3) << "a missing file is not silently created";
    EXPECT_EQ(o.message, MsgSqliteFileMissing(QDir::toNativeSeparators(dir.filePath(QStringLiteral("fehlt.sqlite")))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("fehlt.sqlite"))));

    // A file SQLite cannot read and an empty one are named, in German, before any login.
    struct Case { const char* name; QByteArray content; QString (*message)(const QString&); };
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
    s.serverName = QStringLiteral("127.0.0.1,%1").arg(silent.port);
    s.databaseName = QStringLiteral("DORNAT");
    s.userName = QStringLiteral("sa");
    s.password = QStringLiteral("geheim");
    s.useDatabaseLogin = true;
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
    const QString spec = qEnvironmentVariable("TOLVANA_TEST_MARIADB");
    if (spec.isEmpty()) GTEST_SKIP() << "no MariaDB server started";
    QString host = QStringLiteral("127.0.0.1"), user = QStringLiteral("root"), password;
    int port = 3306;
    for (const QString& part : spec.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString k = part.section(QLatin1Char('='), 0, 0), v = part.section(QLatin1Char('='), 1);
        if (k == QLatin1String("host")) host = v;
        if (k == QLatin1String("port")) port = v.toInt();
        if (k == QLatin1String("user")) user = v;
        if (k == QLatin1String("password")) password = v;
    }
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("DORNAT.INI"));
    Connection c(QStringLiteral("mysql-test"));
    ConnectionSettings s;
    s.kindName = QStringLiteral("MYSQL");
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

    s.serverName = QStringLiteral("127.0.0.1:1");
    Connection c2(QStringLiteral("mysql-test-2"));
    EXPECT_EQ(connect(c2, ini, s).code, 3);
    SetSqlDialect(DialectMssql);
}

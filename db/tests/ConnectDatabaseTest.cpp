#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "db/Connection.h"
#include "db/Dialect.h"
#include "platform/IniFile.h"

using namespace db;

namespace {
struct Outcome {
    bool ok;
    int code;
    QString message;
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
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("fehlt.sqlite"))));

    QFile f(dir.filePath(QStringLiteral("da.sqlite")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    s.databaseName = QStringLiteral("da.sqlite");
    o = connect(c, ini, s);
    EXPECT_TRUE(o.ok);
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(SqlDialect(), DialectSqlite);
    SetSqlDialect(DialectMssql);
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

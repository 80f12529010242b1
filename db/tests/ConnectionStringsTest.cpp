/*
 * Checks the connection texts and Qt driver parameters built from ConnectionSettings, character by
 * character. The settings helper fills server, database, user and data source, gives every case
 * the password 'geheim', and takes the database-login flag. Cases cover integrated against
 * database login, and empty settings that leave only the fixed parts. They also cover passwords
 * with ';' and '}', which end up braced with '}' doubled.
 */
#include <gtest/gtest.h>

#include "db/Connection.h"
#include "db/ConnectionStrings.h"

using namespace db;

namespace {
ConnectionSettings settings(const char* server, const char* database, const char* user,
                            bool dbLogin, const char* dsn = "DORNAT")
{
    ConnectionSettings s;
    s.serverName = QString::fromUtf8(server);
    s.databaseName = QString::fromUtf8(database);
    s.userName = QString::fromUtf8(user);
    s.password = QStringLiteral("geheim");
    s.useDatabaseLogin = dbLogin;
    s.dataSourceName = QString::fromUtf8(dsn);
    return s;
}
}  // namespace

TEST(ConnectionStrings, EachKindToTheCharacter)
{
    struct Case { QString actual; const char* expected; };
    // Without database login, the SQL Server and Oracle texts switch to Integrated Security=SSPI
    // with an empty User ID. Empty server and database drop their parts. The MySQL driver form
    // carries user and password whatever the flag, and an empty data source name drops DSN.
    const Case cases[] = {
        {MssqlConnectionString(settings("SRV1", "DORNAT", "sa", false)),
         "Provider=SQLOLEDB.1;Persist Security Info=True;Current Language=German;"
         "Integrated Security=SSPI;User ID=\"\";database=DORNAT;Server=SRV1;"},
        {MssqlConnectionString(settings("SRV1", "DORNAT", "sa", true)),
         "Provider=SQLOLEDB.1;Persist Security Info=True;Current Language=German;"
         "User ID=sa;Password=geheim;database=DORNAT;Server=SRV1;"},
        {MssqlConnectionString(settings("", "", "", true)),
         "Provider=SQLOLEDB.1;Persist Security Info=True;Current Language=German;"},
        {MysqlDataSourceConnectionString(settings("h", "d", "root", false)),
         "Provider=MSDASQL;DSN=DORNAT;"},
        {MysqlDataSourceConnectionString(settings("h", "d", "root", true)),
         "Provider=MSDASQL;DSN=DORNAT;User=root;Password=geheim;"},
        {MysqlDataSourceConnectionString(settings("h", "d", "root", true, "")),
         "Provider=MSDASQL;User=root;Password=geheim;"},
        {MysqlDriverConnectionString(settings("dbhost", "dornat", "root", false)),
         "DRIVER={MySQL ODBC 3.51 Driver};SERVER=dbhost;DATABASE=dornat;USER=root;PASSWORD=geheim;OPTION=3;"},
        {MysqlDriverConnectionString(settings("", "", "", false)),
         "DRIVER={MySQL ODBC 3.51 Driver};OPTION=3;"},
        {OracleConnectionString(settings("", "", "scott", true)),
         "Provider=MSDAORA.1; Data Source=;User ID=scott;Password=geheim;"},
        {OracleConnectionString(settings("ORA1", "", "scott", false)),
         "Provider=MSDAORA.1; Data Source=ORA1;Integrated Security=SSPI;User ID=\"\";"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, QString::fromUtf8(c.expected));
}

TEST(ConnectionStrings, QtDriverMapping)
{
    // SQL Server goes through QODBC with a DRIVER={…} string. The FreeTDS case adds
    // TDS_Version=7.4 and 30-second login and connection time-outs. Without database login, the
    // other driver's string has Trusted_Connection=yes instead of UID and PWD.
    auto p = MssqlQtParams(settings("SRV1", "DORNAT", "sa", true), QStringLiteral("FreeTDS"));
    EXPECT_EQ(p.driver, QStringLiteral("QODBC"));
    EXPECT_EQ(p.databaseName, QStringLiteral("DRIVER={FreeTDS};SERVER=SRV1;DATABASE=DORNAT;UID=sa;PWD={geheim};"
                                             "Language=German;TDS_Version=7.4;"));
    EXPECT_EQ(p.options, QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=30;SQL_ATTR_CONNECTION_TIMEOUT=30"));
    p = MssqlQtParams(settings("SRV1", "DORNAT", "sa", false), QStringLiteral("ODBC Driver 17 for SQL Server"));
    EXPECT_EQ(p.databaseName, QStringLiteral("DRIVER={ODBC Driver 17 for SQL Server};SERVER=SRV1;DATABASE=DORNAT;"
                                             "Trusted_Connection=yes;Language=German;"));

    p = MysqlDataSourceQtParams(settings("h", "d", "root", false));
    EXPECT_EQ(p.driver, QStringLiteral("QODBC"));
    EXPECT_EQ(p.databaseName, QStringLiteral("DORNAT")) << "no user in the data source form without database login";
    EXPECT_TRUE(p.user.isEmpty());

    // 'host:port' is split into host and port for the native MySQL driver.
    p = MysqlDriverQtParams(settings("127.0.0.1:3307", "dornat", "root", false));
    EXPECT_EQ(p.driver, QStringLiteral("QMYSQL"));
    EXPECT_EQ(p.host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(p.port, 3307);
    EXPECT_EQ(p.user, QStringLiteral("root")) << "the driver form carries the user regardless";

    p = OracleQtParams(settings("ORA1", "", "scott", true), QStringLiteral("Oracle"));
    EXPECT_EQ(p.databaseName, QStringLiteral("DRIVER={Oracle};DBQ=ORA1;UID=scott;PWD={geheim};"));
    p = OracleQtParams(settings("ORA1", "", "scott", false), QStringLiteral("Oracle"));
    // Oracle without database login uses UID=/ and an empty PWD.
    EXPECT_EQ(p.databaseName, QStringLiteral("DRIVER={Oracle};DBQ=ORA1;UID=/;PWD=;"))
        << "the operating-system login without database login";

    // A password with ";" and "}" stays one braced value.
    auto hostile = settings("SRV1", "DORNAT", "sa", true);
    hostile.password = QStringLiteral("a;b}c");
    // 'a;b}c' becomes '{a;b}}c}'. Inside braces the ';' cannot end the value, and the doubled '}'
    // cannot close it.
    EXPECT_TRUE(MssqlQtParams(hostile, QStringLiteral("FreeTDS")).databaseName.contains(QStringLiteral(";PWD={a;b}}c};")));
    EXPECT_EQ(MysqlDataSourceQtParams(hostile).databaseName, QStringLiteral("DORNAT;UID=sa;PWD={a;b}}c}"));

    // The SQLite file name is joined to the given folder with '/'.
    p = SqliteQtParams(settings("", "dornat.sqlite", "", false), QStringLiteral("/opt/demo"));
    EXPECT_EQ(p.databaseName, QStringLiteral("/opt/demo/dornat.sqlite"));
}

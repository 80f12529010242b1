/*
 * Runs the full creation step against a live MariaDB server and skips itself unless
 * TOLVANA_TEST_MARIADB is set. The test creates a database user over a root connection, then
 * writes a configuration file with kind MYSQL, no data source, and the password in the stored hex
 * form under DPW2. It expects the start to connect, switch the dialect to MySQL and record the
 * connection variant in the file. It then stores a wrong password and expects the login-failure
 * code, and finally sets the process-wide dialect back to MSSQL.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "app/AppState.h"
#include "app/PasswordCodec.h"
#include "app/Startup.h"
#include "db/Dialect.h"
#include "platform/IniFile.h"

using namespace app;

namespace {
// These defaults apply when the variable leaves out host or port.
struct Server {
    QString host = QStringLiteral("127.0.0.1");
    int port = 3306;
};

// Reads "host=…;port=…" parts separated by semicolons and ignores any other part; a port that is
// not a number becomes 0. Returns false only when the variable is unset or empty.
bool testServer(Server* s)
{
    const QString spec = qEnvironmentVariable("TOLVANA_TEST_MARIADB");
    if (spec.isEmpty()) return false;
    for (const QString& part : spec.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (part.startsWith(QLatin1String("host="))) s->host = part.mid(5);
        if (part.startsWith(QLatin1String("port="))) s->port = part.mid(5).toInt();
    }
    return true;
}
}  // namespace

// The whole creation step against the test server: kind MYSQL without a data source, a
// database user whose password stands scrambled in the configuration file. The driver form
// connects and the configuration file remembers it.
TEST(StartupMariaDB, MySqlKindConnectsThroughTheDriverFormWithTheScrambledPassword)
{
    Server server;
    if (!testServer(&server)) GTEST_SKIP() << "no MariaDB server started";
    // The umlaut and "#" check that the hex form carries non-ASCII characters. The password is
    // pasted into CREATE USER inside quotes, so it must not contain a quote itself.
    const QString password = QStringLiteral("Gehe1m#Ü");
    {
        // The scope closes the root connection before the start runs.
        db::Connection admin(QStringLiteral("startup-admin"));
        ASSERT_TRUE(admin.open({QStringLiteral("QMYSQL"), {}, server.host, server.port,
                                QStringLiteral("root"), {}, {}}));
        QSqlQuery q(admin.database());
        // Dropping first keeps a user left over from an earlier run from making CREATE USER fail.
        q.exec(QStringLiteral("DROP USER IF EXISTS 'tolvana_start'@'%'"));
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE USER 'tolvana_start'@'%' IDENTIFIED BY '%1'").arg(password)));
    }

    // The forms as `tolvana --encode-password` prints them go into the file.
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("DORNAT.INI"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // An empty Database entry means no data source; the server name carries host and port
        // together as "host:port".
        f.write(QStringLiteral("[Options]\nDatabaseDriverName=MYSQL\nDatabase=\nDatabaseServerName=%1:%2\n"
                               "DatabaseName=information_schema\nDatabaseUser=tolvana_start\nUseSQLUser=1\nDPW2=%3\n")
                    .arg(server.host)
                    .arg(server.port)
                    .arg(EncodeStoredPasswordHex(password))
                    .toUtf8());
    }
    AppState s;
    QString fatal, warning;
    // "/K=" points the start at the configuration by path without its extension; the file written
    // above is DORNAT.INI.
    EXPECT_TRUE(RunCreationStep(s, {QStringLiteral("/K=") + dir.filePath(QStringLiteral("DORNAT"))}, dir.path(),
                                fatal, warning))
        << fatal.toStdString();
    EXPECT_EQ(s.iErrorCode, 0);
    EXPECT_TRUE(s.connection.isOpen());
    EXPECT_EQ(db::SqlDialect(), db::DialectMysql);
    // 1 is the value the file holds after the driver form has connected.
    EXPECT_EQ(platform::IniFile(ini).readInt(QStringLiteral("Options"), QStringLiteral("MySQLConncetionVariante"), 0), 1);

    // A wrong password is the login-failed message.
    platform::IniFile(ini).writeString(QStringLiteral("Options"), QStringLiteral("DPW2"),
                                       EncodeStoredPasswordHex(QStringLiteral("falsch")));
    // A fresh AppState, so nothing from the first connection carries over.
    AppState wrong;
    EXPECT_FALSE(RunCreationStep(wrong, {QStringLiteral("/K=") + dir.filePath(QStringLiteral("DORNAT"))}, dir.path(),
                                 fatal, warning));
    // 3 is the code this test expects for a rejected login.
    EXPECT_EQ(wrong.iErrorCode, 3);
    // RunCreationStep switched the process-wide dialect to MySQL, and the other tests expect
    // MSSQL.
    db::SetSqlDialect(db::DialectMssql);
}

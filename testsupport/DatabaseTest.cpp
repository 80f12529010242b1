/*
 * Provides the parameterised database fixture. DatabaseKinds adds MariaDB to SQLite as a test
 * parameter when a server spec is set in the environment. SetUp sets the SQL dialect and builds
 * the schema on a fresh database of the parameter's kind, and TearDown closes the connection and
 * drops any MariaDB database it made. SetUp and TearDown read the server from the fixture's own
 * spec when set, else from the environment. exec and scalar send statements through the table-name
 * resolver on the fixture's connection.
 */
#include "DatabaseTest.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

#include "db/Dialect.h"
#include "db/TableNames.h"
#include "demo/DemoSchema.h"

namespace testsupport {

namespace {
// Defaults for any key the spec leaves out.
struct MariaDbServer {
    QString host = QStringLiteral("127.0.0.1");
    int port = 3306;
    QString user = QStringLiteral("root");
    QString password;
};

// Returns false only for an empty spec; any other spec counts as configured, even one with no
// known key. Keys are trimmed and lower-cased, and the value is everything after the first '=', so
// "password=a=b" gives "a=b". Unknown keys are ignored, a repeated key keeps its last value, and a
// port that is not a number becomes 0.
bool mariaDbConfigured(MariaDbServer* server, QString spec = qEnvironmentVariable("TOLVANA_TEST_MARIADB"))
{
    if (spec.isEmpty()) return false;
    // Empty parts are skipped, so "host=x;;port=3307" parses like "host=x;port=3307".
    for (const QString& part : spec.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = part.section(QLatin1Char('='), 0, 0).trimmed().toLower();
        const QString value = part.section(QLatin1Char('='), 1);
        if (key == QLatin1String("host")) server->host = value;
        if (key == QLatin1String("port")) server->port = value.toInt();
        if (key == QLatin1String("user")) server->user = value;
        if (key == QLatin1String("password")) server->password = value;
    }
    return true;
}

db::Connection::QtParams mariaDbParams(const MariaDbServer& s, const QString& database)
{
    // The admin connections pass an empty database name, since the database they create or drop is
    // not the one they connect to.
    return {QStringLiteral("QMYSQL"), database, s.host, s.port, s.user, s.password, {}};
}
}  // namespace

std::vector<DbKind> DatabaseKinds()
{
    MariaDbServer server;
    // SQLite is always the first parameter.
    if (mariaDbConfigured(&server)) return {DbKind::SQLite, DbKind::MariaDB};
    return {DbKind::SQLite};
}

std::string DbKindName(const testing::TestParamInfo<DbKind>& info)
{
    // The suffix gtest appends to each parameterised test name, e.g. Db/Suite.Test/MariaDB.
    return info.param == DbKind::MariaDB ? "MariaDB" : "SQLite";
}

void DatabaseTest::SetUp()
{
    // The directory holds the SQLite file and is removed together with the fixture.
    ASSERT_TRUE(tempDir.isValid());
    QString error;
    if (GetParam() == DbKind::SQLite) {
        // The dialect is process-wide state, set before any statement so each test runs with its
        // parameter's dialect.
        db::SetSqlDialect(db::DialectSqlite);
        ASSERT_TRUE(connection.open(
            {QStringLiteral("QSQLITE"), tempDir.filePath(QStringLiteral("test.sqlite")), {}, -1, {}, {}, {}}))
            << connection.lastError().toStdString();
        QSqlDatabase d = connection.database();
        ASSERT_TRUE(demo::CreateSchema(d, demo::DbKind::SQLite, &error)) << error.toStdString();
        // SQLite is done here; the rest is the MariaDB case.
        return;
    }
    MariaDbServer server;
    // The fixture's own spec wins over the environment; with neither set, the assertion fails the
    // test.
    ASSERT_TRUE(mariaDbServerSpec.isEmpty() ? mariaDbConfigured(&server) : mariaDbConfigured(&server, mariaDbServerSpec));
    static std::atomic<int> counter{0};
    // The process id plus a counter shared by every fixture in the process keeps names unique,
    // e.g. tolvana_t4711_3 for the third MariaDB test in process 4711; separate test processes on
    // one server therefore do not clash.
    m_mariaDbName = QStringLiteral("tolvana_t%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    {
        // Kept in its own block so the admin connection is gone before the test connection opens.
        db::Connection admin(QStringLiteral("testdb-admin"));
        ASSERT_TRUE(admin.open(mariaDbParams(server, {}))) << "MariaDB nicht erreichbar: "
                                                          << admin.lastError().toStdString();
        QSqlQuery q(admin.database());
        // The name is built only from a fixed prefix and numbers, so it goes into the statement
        // without quoting.
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4").arg(m_mariaDbName)))
            << q.lastError().text().toStdString();
    }
    db::SetSqlDialect(db::DialectMysql);
    ASSERT_TRUE(connection.open(mariaDbParams(server, m_mariaDbName)))
        << connection.lastError().toStdString();
    QSqlDatabase d = connection.database();
    ASSERT_TRUE(demo::CreateSchema(d, demo::DbKind::MariaDB, &error)) << error.toStdString();
}

void DatabaseTest::TearDown()
{
    connection.close();
    // SQLite tests and tests that failed before naming a database stop here.
    if (m_mariaDbName.isEmpty()) return;
    MariaDbServer server;
    // Parses the same spec as SetUp, so the drop reaches the server the database was made on.
    if (mariaDbServerSpec.isEmpty()) mariaDbConfigured(&server);
    else mariaDbConfigured(&server, mariaDbServerSpec);
    db::Connection admin(QStringLiteral("testdb-admin"));
    // A failed connection or drop is ignored and does not fail the test.
    if (admin.open(mariaDbParams(server, {}))) {
        QSqlQuery q(admin.database());
        q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(m_mariaDbName));
    }
}

void DatabaseTest::exec(const QString& statement)
{
    QSqlQuery q(connection.database());
    // The failure message shows the statement as written, before the table marker is resolved.
    ASSERT_TRUE(q.exec(db::ResolveTableNames(statement)))
        << statement.toStdString() << "\n" << q.lastError().text().toStdString();
}

void DatabaseTest::execAll(const QStringList& statements)
{
    for (const QString& s : statements) exec(s);
}

QString DatabaseTest::scalar(const QString& statement)
{
    QSqlQuery q(connection.database());
    // A statement that yields no row fails too; the failure is non-fatal and the caller gets an
    // empty string.
    if (!q.exec(db::ResolveTableNames(statement)) || !q.next()) {
        ADD_FAILURE() << statement.toStdString() << "\n" << q.lastError().text().toStdString();
        return {};
    }
    return q.value(0).toString();
}

void CreateSqliteFile(const QString& path)
{
    const QString name = QStringLiteral("create-sqlite-file");
    {
        // The inner block ends the QSqlDatabase handle before removeDatabase, which Qt needs in
        // order to drop the named connection cleanly.
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        d.setDatabaseName(path);
        ASSERT_TRUE(d.open()) << path.toStdString();
        ASSERT_TRUE(QSqlQuery(d).exec(QStringLiteral("CREATE TABLE KELUSER (KURZNAME VARCHAR(10))")));
        d.close();
    }
    QSqlDatabase::removeDatabase(name);
}

}  // namespace testsupport

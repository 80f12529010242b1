/*
 * Tests how a Connection notices a lost database server and how it comes back. IsConnectionLost is
 * checked against error codes and types, and SQLite errors are checked never to mark a loss. The
 * LostServer fixture runs one private MariaDB server per suite, which tests stop and start under
 * an open connection. Through QueryOpenSql and QueryExecSql, the tests check the German DbError
 * messages, that set-up statements run again, that a failed write is not resent, and that a silent
 * server is waited for only once in a while.
 */
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "db/Connection.h"
#include "db/ConnectionLoss.h"
#include "db/DbError.h"
#include "db/Dialect.h"
#include "db/QueryOps.h"
#include "testsupport/PrivateMariaDb.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace db;

TEST(ConnectionLoss, OnlyErrorsOfAGoneConnectionCount)
{
    // A native code may hold several codes separated by ';', as in '01000;08S01'. A
    // ConnectionError counts as lost even without a code, and NoError never does. '20060' is not
    // lost, so '2006' must match as a whole code, not as a prefix.
    const struct {
        const char* nativeCode;
        QSqlError::ErrorType type;
        bool lost;
    } cases[] = {
        {"2006", QSqlError::StatementError, true},   // server has gone away
        {"2013", QSqlError::StatementError, true},   // lost connection during query
        {"2003", QSqlError::StatementError, true},   // cannot connect
        {"1927", QSqlError::StatementError, true},   // connection killed
        {"08S01", QSqlError::StatementError, true},  // ODBC communication link failure
        {"01000;08S01", QSqlError::StatementError, true},
        {"", QSqlError::ConnectionError, true},
        {"1064", QSqlError::StatementError, false},  // syntax
        {"1062", QSqlError::StatementError, false},  // duplicate key
        {"1205", QSqlError::StatementError, false},  // lock wait time-out
        {"45000", QSqlError::StatementError, false},
        {"23000", QSqlError::StatementError, false},
        {"20060", QSqlError::StatementError, false},
        {"", QSqlError::NoError, false},
    };
    for (const auto& c : cases) {
        const QSqlError error(QStringLiteral("Treiber"), QStringLiteral("Text"), c.type,
                              QString::fromLatin1(c.nativeCode));
        EXPECT_EQ(IsConnectionLost(error), c.lost) << c.nativeCode << " " << int(c.type);
    }
}

TEST(ConnectionLoss, SqliteErrorsNeverMarkTheConnectionLost)
{
    Connection connection(QStringLiteral("loss-sqlite"));
    // Opens an in-memory SQLite database, with port -1 and no host, user, password or options.
    ASSERT_TRUE(connection.open({QStringLiteral("QSQLITE"), QStringLiteral(":memory:"), {}, -1, {}, {}, {}}));
    // An error whose number reads like the MySQL client's "server has gone away".
    EXPECT_FALSE(connection.noticeFailure(
        QSqlError(QString(), QStringLiteral("x"), QSqlError::StatementError, QStringLiteral("2006"))));
    EXPECT_FALSE(connection.isLost());
    EXPECT_TRUE(connection.isOpen());
}

// A server of the test's own, stopped and started again while the connection stays.
class LostServer : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Starts one server process for the whole suite. On failure, server stays null and
        // startError holds the text that every SetUp reports.
        server = testsupport::CreateSuiteServer(startError);
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override
    {
        // Skipped where mariadbd is missing. Each test starts the server again, because tests
        // leave it stopped or restarted.
        if (!testsupport::PrivateMariaDb::available()) GTEST_SKIP() << "mariadbd is not installed";
        ASSERT_NE(server, nullptr) << startError.toStdString();
        ASSERT_TRUE(server->start()) << server->error().toStdString();
        SetSqlDialect(DialectMysql);
        // MYSQL_OPT_CONNECT_TIMEOUT=1 limits each connect attempt against a stopped or silent
        // server to about one second.
        ASSERT_TRUE(connection.open({QStringLiteral("QMYSQL"), {}, QStringLiteral("127.0.0.1"), server->port(),
                                     QStringLiteral("root"), {}, QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=1")}))
            << connection.lastError().toStdString();
        QSqlQuery q(connection.database());
        ASSERT_TRUE(q.exec("CREATE DATABASE IF NOT EXISTS verlust")) << q.lastError().text().toStdString();
        // CREATE OR REPLACE gives every test an empty table.
        ASSERT_TRUE(q.exec("CREATE OR REPLACE TABLE verlust.t (n INT)")) << q.lastError().text().toStdString();
    }
    void TearDown() override
    {
        // The query is closed before the connection it uses.
        query.close();
        connection.close();
    }
    int rowCount()
    {
        // Runs on the shared query, so a lost connection shows up here as a thrown DbError.
        QueryOpenSql(query, {QStringLiteral("SELECT COUNT(*) AS N FROM verlust.t")});
        return FieldInt(query, QStringLiteral("N"));
    }

    static inline testsupport::PrivateMariaDb* server = nullptr;
    static inline QString startError;
    Connection connection{QStringLiteral("loss-mariadb")};
    // The query is declared after the connection and holds its address, so it is built after the
    // connection and destroyed before it.
    Query query{&connection};
};

TEST_F(LostServer, AStoppedServerIsReportedInGermanAndTheConnectionComesBackWithItsSetUp)
{
    // A session variable survives a reconnect only if the set-up statement is run again on the new
    // connection.
    connection.setSetupStatements({QStringLiteral("SET @tolvana_marke = 7")});
    ASSERT_TRUE(server->stop());

    try {
        QueryOpenSql(query, {QStringLiteral("SELECT n FROM verlust.t")});
        ADD_FAILURE() << "no error";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().startsWith("Die Verbindung zur Datenbank wurde unterbrochen!")) << e.message().toStdString();
        // A failed read names only the interruption; the line about an uncertain change is checked
        // for writes in the next test.
        EXPECT_FALSE(e.message().contains("Änderung")) << "a read changed nothing";
    }
    EXPECT_TRUE(connection.isLost());
    EXPECT_FALSE(query.isOpen());
    // While the server is away every further use tries once and says so.
    for (int i = 0; i < 2; ++i) {
        try {
            QueryExecSql(query, {QStringLiteral("INSERT INTO verlust.t VALUES (1)")});
            ADD_FAILURE() << "no error";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().startsWith("Die Verbindung zur Datenbank konnte nicht wieder aufgebaut werden!"))
                << e.message().toStdString();
        }
    }

    ASSERT_TRUE(server->start()) << server->error().toStdString();
    // Once the server is back, the next use reconnects without error and clears the lost state.
    EXPECT_EQ(rowCount(), 0);
    EXPECT_FALSE(connection.isLost());
    QueryOpenSql(query, {QStringLiteral("SELECT @tolvana_marke AS M")});
    EXPECT_EQ(FieldInt(query, QStringLiteral("M")), 7) << "the set-up statements ran on the new connection";
    QueryExecSql(query, {QStringLiteral("INSERT INTO verlust.t VALUES (1)")});
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(LostServer, AWriteThatMeetsAGoneConnectionIsNotSentAgain)
{
    // The server restarts while the program is idle: the connection does not know yet.
    ASSERT_TRUE(server->stop());
    // Stopping and starting the server before any use breaks the open connection without the
    // connection knowing.
    ASSERT_TRUE(server->start()) << server->error().toStdString();

    try {
        QueryExecSql(query, {QStringLiteral("INSERT INTO verlust.t VALUES (1)")});
        ADD_FAILURE() << "no error";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains("Ob die Änderung noch gespeichert wurde, ist nicht sicher"))
            << e.message().toStdString();
    }
    EXPECT_TRUE(connection.isLost());
    // The next action works on a new connection; the failed write stayed unwritten.
    QueryExecSql(query, {QStringLiteral("INSERT INTO verlust.t VALUES (2)")});
    QueryOpenSql(query, {QStringLiteral("SELECT n FROM verlust.t")});
    // Only row 2 exists: the write that met the broken connection was reported, not sent again.
    EXPECT_EQ(query.recordCount(), 1);
    EXPECT_EQ(FieldInt(query, QStringLiteral("n")), 2);
}

TEST_F(LostServer, ATransactionBegunAfterTheLossRunsWholeOnTheNewConnection)
{
    ASSERT_TRUE(server->stop());
    // The failed read marks the connection lost, so the next use makes a new connection.
    EXPECT_THROW(rowCount(), DbError);
    ASSERT_TRUE(server->start()) << server->error().toStdString();

    // The handle a transaction is begun on is the new connection, so it holds.
    QSqlDatabase d = connection.database();
    // The transaction is begun on the handle taken after the loss. The insert through the query
    // runs inside it, so the rollback leaves no row.
    ASSERT_TRUE(d.transaction()) << d.lastError().text().toStdString();
    QueryExecSql(query, {QStringLiteral("INSERT INTO verlust.t VALUES (3)")});
    ASSERT_TRUE(d.rollback());
    EXPECT_EQ(rowCount(), 0);
}

namespace {
// A port that takes connections and never says a word, as a server that hangs.
class SilentListener {
public:
    // Binds the stopped server's port. SO_REUSEADDR lets the bind succeed while sockets of the old
    // server may still linger.
    explicit SilentListener(int port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(quint16(port));
        m_listening = ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(m_fd, 16) == 0;
        ::fcntl(m_fd, F_SETFL, O_NONBLOCK);
    }
    ~SilentListener() { ::close(m_fd); }
    bool listening() const { return m_listening; }
    // How many connections came since the last call.
    int takeConnections()
    {
        int n = 0;
        // The socket is non-blocking, so accept returns -1 once no connection is waiting. The loop
        // counts each pending connection and closes it.
        for (int fd; (fd = ::accept(m_fd, nullptr, nullptr)) >= 0; ++n) ::close(fd);
        return n;
    }

private:
    int m_fd = -1;
    bool m_listening = false;
};
}  // namespace

TEST_F(LostServer, AServerThatDoesNotAnswerIsWaitedForOnlyOnceAWhile)
{
    ASSERT_TRUE(server->stop());
    SilentListener hanging(server->port());
    ASSERT_TRUE(hanging.listening());
    // The first use only finds the old connection gone and never reaches the listener, so zero
    // connections arrive.
    EXPECT_THROW(rowCount(), DbError);  // the old connection is gone
    EXPECT_EQ(hanging.takeConnections(), 0);

    // The second use tries to reconnect and waits on the silent port until the one-second
    // time-out, so exactly one connection arrives.
    EXPECT_THROW(rowCount(), DbError);  // waits for the time-out once
    EXPECT_EQ(hanging.takeConnections(), 1);
    // Three uses right afterwards fail with the could-not-reconnect message and do not try the
    // port again.
    for (int i = 0; i < 3; ++i) {
        try {
            rowCount();
            ADD_FAILURE() << "no error";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().startsWith("Die Verbindung zur Datenbank konnte nicht wieder aufgebaut werden!"));
        }
    }
    EXPECT_EQ(hanging.takeConnections(), 0) << "no further waits right after";
}

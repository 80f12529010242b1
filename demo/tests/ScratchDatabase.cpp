/*
 * Gives each test its own database of one kind under a connection name that no other object uses,
 * and removes it in the destructor. SQLite opens a file in the object's temporary folder; MariaDB
 * creates a database on the server named by the environment and names it after the process id and
 * the connection's counter. Any failure leaves its reason in unavailable_ for the skip macro;
 * MariaDB failures also clear the connection name, so the destructor does nothing.
 */
#include "ScratchDatabase.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QAtomicInt>

#include "DemoSetup.h"

namespace demo::test {

namespace {
// Atomic, so objects built at the same time still get different numbers.
QAtomicInt counter;
}

const char* KindName(DbKind kind) { return kind == DbKind::SQLite ? "SQLite" : "MariaDB"; }

ScratchDatabase::ScratchDatabase(DbKind kind)
    : kind_(kind),
      connection_(QStringLiteral("demo-test-%1").arg(counter.fetchAndAddRelaxed(1)))
{
    if (kind == DbKind::SQLite) {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection_);
        db.setDatabaseName(dir_.filePath("test.sqlite"));
        if (!db.open()) unavailable_ = "SQLite could not be opened";
        return;
    }
    const auto server = ParseMariaDbServer(qEnvironmentVariable("TOLVANA_TEST_MARIADB"));
    if (!server) {
        unavailable_ = "TOLVANA_TEST_MARIADB is not set";
        connection_.clear();
        return;
    }
    MariaDbServer target = *server;
    mariaDbName_ = QStringLiteral("tolvana_demo_%1_%2")
                       .arg(QCoreApplication::applicationPid())
                       .arg(connection_.section('-', -1));
    target.database = mariaDbName_;
    QString error;
    if (!OpenMariaDb(target, connection_, true, &error)) {
        unavailable_ = error;
        connection_.clear();
    }
}

ScratchDatabase::~ScratchDatabase()
{
    if (connection_.isEmpty()) return;
    {
        // The handle is scoped so it is gone before removeDatabase.
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        if (!mariaDbName_.isEmpty() && db.isOpen())
            QSqlQuery(db).exec("DROP DATABASE IF EXISTS `" + mariaDbName_ + "`");
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

// Passing false returns the handle without opening it.
QSqlDatabase ScratchDatabase::db() const { return QSqlDatabase::database(connection_, false); }

}  // namespace demo::test

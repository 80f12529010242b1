#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "db/Connection.h"

namespace testsupport {

enum class DbKind { SQLite, MariaDB };

// SQLite always; MariaDB when the test script started a server and named it in
// TOLVANA_TEST_MARIADB ("host=127.0.0.1;port=3307;user=root;password=").
std::vector<DbKind> DatabaseKinds();
inline void PrintTo(DbKind kind, std::ostream* os) { *os << (kind == DbKind::MariaDB ? "MariaDB" : "SQLite"); }
std::string DbKindName(const testing::TestParamInfo<DbKind>& info);

// A SQLite database file with one table of the suite: a configured database the start
// accepts (an empty file is refused as empty).
void CreateSqliteFile(const QString& path);

// A fresh database with the suite's schema for each test, on the kind of the parameter,
// with the dialect set to match. The connection is the program's own connection object.
class DatabaseTest : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override;
    void TearDown() override;

    bool isMariaDb() const { return GetParam() == DbKind::MariaDB; }
    // Executes statements written with the table marker; fails the test on an error.
    void exec(const QString& statement);
    void execAll(const QStringList& statements);
    // The first column of the first row, as text.
    QString scalar(const QString& statement);

    QTemporaryDir tempDir;
    db::Connection connection{QStringLiteral("testdb")};
    // When set before SetUp (in the form of TOLVANA_TEST_MARIADB), the MariaDB case makes
    // its database on that server instead.
    QString mariaDbServerSpec;

private:
    QString m_mariaDbName;
};

}  // namespace testsupport

#define TOLVANA_DATABASE_TEST_SUITE(Suite)                                                 \
    INSTANTIATE_TEST_SUITE_P(Db, Suite, testing::ValuesIn(testsupport::DatabaseKinds()),  \
                             testsupport::DbKindName)

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

#include "db/DbError.h"
#include "db/Query.h"
#include "db/QueryOps.h"
#include "db/ValueText.h"
#include "testsupport/DatabaseTest.h"

using namespace db;

// The query keeps its rows compactly (and on SQLite reads them past the Qt driver): every
// value must still come back as the driver gives it, NULLs and types included.
class QueryRows : public testsupport::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        const QString blob = isMariaDb() ? QStringLiteral("LONGBLOB") : QStringLiteral("BLOB");
        exec(QStringLiteral("CREATE TABLE WERTE (N INTEGER, G BIGINT, R DOUBLE, T VARCHAR(60), D DATE, B %1)").arg(blob));
        execAll({
            QStringLiteral("INSERT INTO WERTE VALUES (1, 9007199254740993, 2.5, 'Größe O´Neil €', '2026-12-12', NULL)"),
            QStringLiteral("INSERT INTO WERTE VALUES (-1, -9007199254740993, -0.125, '', NULL, NULL)"),
            QStringLiteral("INSERT INTO WERTE VALUES (NULL, NULL, NULL, NULL, '1999-01-31', NULL)"),
            QStringLiteral("INSERT INTO WERTE VALUES (0, 0, 0, 'plain ascii text longer than sixteen', '2000-02-29', NULL)"),
        });
    }
    Query query{&connection};
};

TEST_P(QueryRows, GiveEveryValueAsTheDriverGivesIt)
{
    const QString statement = QStringLiteral("SELECT N, G, R, T, D, B, T AS \"Zweiter Name\" FROM WERTE ORDER BY D");
    ASSERT_TRUE(QueryOpenSql(query, {statement}));
    QSqlQuery direct(connection.database());
    direct.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    ASSERT_TRUE(direct.exec(statement));
    const QSqlRecord record = direct.record();
    ASSERT_EQ(query.fieldCount(), record.count());
    for (int c = 0; c < record.count(); ++c) EXPECT_EQ(query.fieldName(c), record.fieldName(c));
    int row = 0;
    while (direct.next()) {
        for (int c = 0; c < record.count(); ++c) {
            QVariant want = direct.value(c);
            // SQLite keeps dates as texts; the query reads a date column as dates.
            if (!isMariaDb() && record.fieldName(c) == QLatin1String("D")) want = SqliteValue(want);
            const QVariant got = query.valueAt(row, c);
            EXPECT_EQ(got.typeId(), want.typeId()) << row << "/" << c;
            EXPECT_EQ(got.isNull(), want.isNull()) << row << "/" << c;
            EXPECT_EQ(got, want) << row << "/" << c;
        }
        ++row;
    }
    EXPECT_EQ(query.recordCount(), row);
}

TEST_P(QueryRows, AFailedStatementLeavesTheQueryClosedAndUsable)
{
    ASSERT_TRUE(QueryOpenSql(query, {QStringLiteral("SELECT T FROM WERTE")}));
    EXPECT_THROW(query.openStatement(QStringLiteral("SELECT NICHTDA FROM WERTE")), DbError);
    EXPECT_FALSE(query.isOpen());
    EXPECT_EQ(query.recordCount(), 0);
    // As the Qt driver, SQLite refuses a second statement after the first.
    if (!isMariaDb()) EXPECT_THROW(query.openStatement(QStringLiteral("SELECT 1; SELECT 2")), DbError);
    // The rows of an earlier result are used again by the next one: nothing of it shows.
    query.openStatement(QStringLiteral("SELECT T FROM WERTE WHERE N = 1"));
    ASSERT_EQ(query.recordCount(), 1);
    EXPECT_EQ(query.valueAt(0, 0), QStringLiteral("Größe O´Neil €"));
    query.openStatement(QStringLiteral("SELECT N FROM WERTE WHERE N = -1"));
    ASSERT_EQ(query.recordCount(), 1);
    EXPECT_EQ(query.valueAt(0, 0).toInt(), -1);
}

TOLVANA_DATABASE_TEST_SUITE(QueryRows);

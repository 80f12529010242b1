/*
 * Tests the Query helper functions against each database the suite macro runs them on. The fixture
 * inserts three KELPARAM rows: A with padded text, B with NULL and C with '42'. The tests open and
 * execute through the helpers and read fields by name. They cover moving through results, the
 * refusal of DROP DATA, which calls throw and which report, literal round trips and date display.
 */
#include <gtest/gtest.h>

#include "db/DbError.h"
#include "db/QueryOps.h"
#include "db/SqlLiterals.h"
#include "testsupport/DatabaseTest.h"

using namespace db;

class QueryOps : public testsupport::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Returns if the base set-up failed, so the inserts never run without a database.
        if (HasFatalFailure()) return;
        execAll({
            QStringLiteral("INSERT INTO ~KELPARAM (PARAMNAME,PARAMVARIANTE,PARAMTEXT1) VALUES ('A','1','  ABC  ')"),
            QStringLiteral("INSERT INTO ~KELPARAM (PARAMNAME,PARAMVARIANTE,PARAMTEXT1) VALUES ('B','2',NULL)"),
            QStringLiteral("INSERT INTO ~KELPARAM (PARAMNAME,PARAMVARIANTE,PARAMTEXT1) VALUES ('C','3','42')"),
        });
    }
    Query query{&connection};
};

TEST_P(QueryOps, OpenMovesBothWaysAndReadsFieldsByNameWithoutCase)
{
    ASSERT_TRUE(QueryOpenSql(query, {QStringLiteral("SELECT PARAMNAME, PARAMTEXT1"),
                                     QStringLiteral("FROM ~KELPARAM ORDER BY PARAMNAME")}));
    // The statement lines are joined with CR LF.
    EXPECT_EQ(query.statementText(), QStringLiteral("SELECT PARAMNAME, PARAMTEXT1\r\nFROM ~KELPARAM ORDER BY PARAMNAME"));
    EXPECT_EQ(query.recordCount(), 3);
    // The field name matches regardless of case, and the text '  ABC  ' comes back trimmed.
    EXPECT_EQ(FieldStr(query, QStringLiteral("paramtext1")), QStringLiteral("ABC"));
    query.next();
    EXPECT_EQ(FieldStr(query, QStringLiteral("PARAMTEXT1")), QString()) << "NULL";
    // NULL reads as empty text and as 0.
    EXPECT_EQ(FieldInt(query, QStringLiteral("PARAMTEXT1")), 0);
    query.next();
    EXPECT_EQ(FieldInt(query, QStringLiteral("PARAMTEXT1")), 42);
    query.next();
    EXPECT_TRUE(query.eof());
    query.prior();
    EXPECT_EQ(FieldStr(query, QStringLiteral("PARAMNAME")), QStringLiteral("B"));
    EXPECT_THROW(FieldStr(query, QStringLiteral("GIBTSNICHT")), DbError);
    QueryClose(query);
    EXPECT_FALSE(query.isOpen());
    EXPECT_TRUE(query.sql.isEmpty());
    // A closed query reads as empty text instead of throwing.
    EXPECT_EQ(FieldStr(query, QStringLiteral("PARAMNAME")), QString()) << "closed query";
}

TEST_P(QueryOps, DropDataIsNeverOpened)
{
    // 'DROP DATA' anywhere in the statement, even inside a comment, stops it from being opened.
    // Afterwards query.sql holds only the SELECT line.
    EXPECT_FALSE(QueryOpenSql(query, {QStringLiteral("SELECT * FROM ~KELPARAM"), QStringLiteral("-- DROP DATABASE")}));
    EXPECT_FALSE(QueryOpenSql(query, {QStringLiteral("SELECT * FROM ~KELPARAM"), QStringLiteral("DROP DATA x")}));
    EXPECT_EQ(query.sql, QStringList{QStringLiteral("SELECT * FROM ~KELPARAM")});
    EXPECT_FALSE(query.isOpen());

    QString message;
    int code = -1;
    QueryOpenSqlCode(query, {QStringLiteral("DROP DATA")}, message, code);
    EXPECT_EQ(code, kErrForbiddenStatement);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Unzulässige Anweisung \"[S]\" in einer Abfrage!")));
}

TEST_P(QueryOps, ErrorsReachTheCallerExceptInTheReportingOpenAndQueryExec)
{
    EXPECT_THROW(QueryOpenSql(query, {QStringLiteral("SELECT * FROM ~GIBTSNICHT")}), DbError);
    EXPECT_THROW(QueryExecSql(query, {QStringLiteral("DELETE FROM ~GIBTSNICHT")}), DbError);
    QString message;
    int code = -1;
    // The reporting open catches the error and returns kErrQueryFailed with the German message.
    // QueryExec takes its statement from query.sql and does not throw.
    QueryOpenSqlCode(query, {QStringLiteral("SELECT * FROM ~GIBTSNICHT")}, message, code);
    EXPECT_EQ(code, kErrQueryFailed);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Fehler bei einer Datenbank-Abfrage!:")));
    query.sql = QStringList{QStringLiteral("DELETE FROM ~GIBTSNICHT")};
    EXPECT_NO_THROW(QueryExec(query));

    // A query with no rows is open and at its end, with code 0.
    QueryOpenSqlCode(query, {QStringLiteral("SELECT * FROM ~KELPARAM WHERE 0=1")}, message, code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(query.isOpen()) << "an empty result is open";
    EXPECT_TRUE(query.eof());
}

TEST_P(QueryOps, ExecutedStatementsChangeDataAndLiteralsRoundTrip)
{
    const QString odd = QStringLiteral("C:\\Doks\\O'Neil [s] ~x");
    ASSERT_TRUE(QueryExecSql(query, {QStringLiteral("INSERT INTO ~KELPARAM (PARAMNAME,PARAMVARIANTE,PARAMTEXT1)"),
                                     QStringLiteral("VALUES ('D','4',") + SqlStr(odd) + QStringLiteral(")")}));
    ASSERT_TRUE(QueryOpenSql(query, {QStringLiteral("SELECT PARAMTEXT1 FROM ~KELPARAM WHERE PARAMNAME='D'")}));
    // The apostrophe comes back as an acute accent; backslashes, '[s]' and '~x' come back
    // unchanged.
    EXPECT_EQ(FieldStr(query, QStringLiteral("PARAMTEXT1")), QStringLiteral("C:\\Doks\\O´Neil [s] ~x"));
    ASSERT_TRUE(QueryOpenSql(query, {QStringLiteral("SELECT PARAMNAME FROM ~KELPARAM WHERE PARAMTEXT1 LIKE '%") +
                                     LikePattern(QStringLiteral("doks\\o'neil"), false) + QStringLiteral("%'")}));
    EXPECT_EQ(query.recordCount(), 1) << "a typed backslash and apostrophe find the stored text";
    EXPECT_TRUE(query.locate(QStringLiteral("paramname"), QStringLiteral("D")));
}

TEST_P(QueryOps, DatesComeBackInTheShortDateFormat)
{
    exec(QStringLiteral("INSERT INTO ~DOKUMENT (D_DATEINAME,ERFDATUM) VALUES ('a.pdf',") +
         SqlDate(QDate(2021, 12, 24)) + QStringLiteral(")"));
    ASSERT_TRUE(QueryOpenSql(query, {QStringLiteral("SELECT ERFDATUM FROM ~DOKUMENT")}));
    // A date written through SqlDate reads back in the short form 24.12.2021.
    EXPECT_EQ(FieldStr(query, QStringLiteral("ERFDATUM")), QStringLiteral("24.12.2021"));
}

// The macro instantiates this suite's TEST_P cases.
TOLVANA_DATABASE_TEST_SUITE(QueryOps);

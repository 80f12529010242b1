/*
 * Tests ResolveTableNames, which replaces a ~ marker before a table name with that name as the
 * current dialect spells it: lower case on MySQL, upper case on SQL Server and SQLite. A marker
 * resolves only where a table name is expected, and never inside a quoted literal, whose end is
 * found by the dialect's own escaping rules. A second test pins the mapping from Qt driver names
 * to dialect numbers.
 */
#include <gtest/gtest.h>

#include "db/Dialect.h"
#include "db/TableNames.h"

using namespace db;

TEST(TableNames, ResolvedPerDialectWithTheMarkerQuirks)
{
    struct Case { int dialect; const char* in; const char* out; };
    // Cases to note: '~1' and '~' inside literals stay as written; SELECT ~X stays, since no table
    // name is expected there; line breaks between FROM and the name are allowed; "~ ADR" loses
    // only the marker and keeps both spaces; a marker right before a quote is left as it is; an
    // empty statement stays empty; lower-case input on SQLite comes out in upper case.
    const Case cases[] = {
        {DialectMssql, "SELECT * FROM ~mart WHERE ARTNR='~1'", "SELECT * FROM MART WHERE ARTNR='~1'"},
        {DialectMysql, "UPDATE ~DOKUMENT SET D_BETREFF='x'", "UPDATE dokument SET D_BETREFF='x'"},
        {DialectMssql, "INSERT INTO ~MARTBILD\r\n(ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT)",
         "INSERT INTO MARTBILD\r\n(ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT)"},
        {DialectMssql, "SELECT ~X", "SELECT ~X"},
        {DialectMssql, "SELECT *\r\nFROM\r\n~ADR A\r\nWHERE A.NAME='~'", "SELECT *\r\nFROM\r\nADR A\r\nWHERE A.NAME='~'"},
        // A list resolves in two passes; the comma goes with the first name.
        {DialectMysql, "SELECT * FROM ~ADR,~MAUFKO WHERE 1=1", "SELECT * FROM adr,maufko WHERE 1=1"},
        {DialectMssql, "SELECT D.ID FROM ~DOKUMENT D\r\nLEFT JOIN ~ADR A ON A.ADRNR=D.ADRNR",
         "SELECT D.ID FROM DOKUMENT D\r\nLEFT JOIN ADR A ON A.ADRNR=D.ADRNR"},
        {DialectMssql, "SELECT D.ID FROM ~DOKUMENT D, ~ADR A WHERE A.ADRNR=D.ADRNR",
         "SELECT D.ID FROM DOKUMENT D, ADR A WHERE A.ADRNR=D.ADRNR"},
        {DialectMssql, "SELECT * FROM ~KELUSER WHERE X IN (SELECT Y FROM ~KELUSE2)",
         "SELECT * FROM KELUSER WHERE X IN (SELECT Y FROM KELUSE2)"},
        {DialectSqlite, "delete from ~dokument where ID=3", "delete from DOKUMENT where ID=3"},
        {DialectMssql, "", ""},
        // Literals stay exactly as written, keywords and markers inside them included.
        {DialectMssql, "UPDATE ~DOKUMENT SET D_DATEINAME='Liste from ~Meier.pdf' WHERE ID=1",
         "UPDATE DOKUMENT SET D_DATEINAME='Liste from ~Meier.pdf' WHERE ID=1"},
        {DialectMysql, "INSERT INTO ~DOKUMENT\r\n(D_DATEINAME,D_BETREFF)\r\nVALUES ('a update ~x.pdf','it''s from ~y')",
         "INSERT INTO dokument\r\n(D_DATEINAME,D_BETREFF)\r\nVALUES ('a update ~x.pdf','it''s from ~y')"},
        {DialectMssql,
         "SELECT * FROM ~ADR WHERE NAME LIKE '%x~y%' AND EXISTS (SELECT ID FROM ~DOKUMENT D WHERE D.ADRNR=ADR.ADRNR)",
         "SELECT * FROM ADR WHERE NAME LIKE '%x~y%' AND EXISTS (SELECT ID FROM DOKUMENT D WHERE D.ADRNR=ADR.ADRNR)"},
        // A backslash escapes on MySQL only: the apostrophe after it does not end the literal there.
        {DialectMysql, "UPDATE ~DOKUMENT SET D_PFAD='C:\\\\', D_BETREFF='\\' from ~x' WHERE ID=1",
         "UPDATE dokument SET D_PFAD='C:\\\\', D_BETREFF='\\' from ~x' WHERE ID=1"},
        {DialectMssql, "SELECT * FROM ~MART WHERE TEXT='C:\\' OR TEXT=' from ~x'",
         "SELECT * FROM MART WHERE TEXT='C:\\' OR TEXT=' from ~x'"},
        {DialectMssql, "SELECT * FROM ~ADR,~MART'x from ~y'", "SELECT * FROM ADR,MART'x from ~y'"},
        {DialectMssql, "SELECT * FROM ~'x from ~y'", "SELECT * FROM ~'x from ~y'"},
        {DialectMssql, "UPDATE ''~'' SET X=1", "UPDATE ''~'' SET X=1"},
        {DialectMssql, "SELECT * FROM ~ ADR", "SELECT * FROM  ADR"},
    };
    for (const Case& c : cases) {
        SetSqlDialect(c.dialect);
        EXPECT_EQ(ResolveTableNames(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    }
    // The dialect is global, so the test ends back on SQL Server, the dialect the other fixtures
    // also return to.
    SetSqlDialect(DialectMssql);
}

TEST(Dialect, FromDriverNameIsExact)
{
    EXPECT_EQ(DialectFromDriverName(QStringLiteral("MSSQL")), 0);
    EXPECT_EQ(DialectFromDriverName(QStringLiteral("MYSQL")), 1);
    EXPECT_EQ(DialectFromDriverName(QStringLiteral("ORACLE")), 2);
    EXPECT_EQ(DialectFromDriverName(QStringLiteral("SQLITE")), 3);
    // Names must match exactly in upper case: "mysql" gives 0, the same number "MSSQL" gives, and
    // IsKnownDriverName rejects "mssql".
    EXPECT_EQ(DialectFromDriverName(QStringLiteral("mysql")), 0);
    EXPECT_FALSE(IsKnownDriverName(QStringLiteral("mssql")));
}

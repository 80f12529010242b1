// The statements of the article and contact lists: their text, and what they find on a
// real database.
#include <gtest/gtest.h>

#include "db/Dialect.h"
#include "db/Query.h"
#include "db/QueryOps.h"
#include "documents/pages/ArtikelSeiteSql.h"
#include "documents/pages/KontaktSeiteSql.h"
#include "testsupport/DatabaseTest.h"

namespace {

using namespace documents;

TEST(ArtikelSeiteSql, TypedTermFullStatement)
{
    // The expected lines are the SQLite form, so the dialect is set before the statement is built.
    db::SetSqlDialect(db::DialectSqlite);
    ArtikelSuche s;
    s.suchtext = QStringLiteral("KABEL 3*");
    s.obergruppe = QStringLiteral("Licht");
    s.gruppe = QStringLiteral("*");
    s.untgruppe = QStringLiteral("Led");
    s.artikelart = 2;
    s.nurMitDoks = true;
    s.orderBy = QStringLiteral("TYP");
    // For "KABEL 3*" the blank and the star each become "%" and the term is wrapped in "%", giving
    // '%KABEL%3%%'; gruppe "*" adds no condition, while Obergruppe and Untergruppe are compared
    // upper-cased.
    const QStringList expected{
        "select ARTNR,OBERGRUPPE,GRUPPE,UNTGRUPPE,TYP,BEZEICHNUNG,HERSTELLER,INAKTIV,",
        "LAGERORT,KENNZ1,KENNZ2,KENNZ3,KENNZ4,KENNZ5,ARTIKELART,",
        "(select COUNT(*) from ~MARTBILD  MARTBILD where MART.ARTNR = MARTBILD.ARTNR) as ANZBILDER",
        "FROM ~MART MART",
        "where MART.ARTIKELART > 0",
        "and (",
        "   ARTNR       like ('%KABEL%3%%')",
        "or TYP         like ('%KABEL%3%%')",
        "or BEZEICHNUNG like ('%KABEL%3%%')",
        "or HERSTELLER  like ('%KABEL%3%%')",
        "    )",
        " and UPPER(OBERGRUPPE) ='LICHT'",
        " and UPPER(UNTGRUPPE) ='LED'",
        " and ARTIKELART=2",
        " and (select COUNT(*) from ~MARTBILD  MARTBILD where MART.ARTNR = MARTBILD.ARTNR) > 0",
        "ORDER BY TYP",
    };
    EXPECT_EQ(ArtikelSuchenSql(s), expected);
}

TEST(ArtikelSeiteSql, EmptyFiltersAddNoConditions)
{
    // A default search has only the select list, the source, the condition that drops articles
    // without a kind, and the ARTNR order: six lines.
    const QStringList lines = ArtikelSuchenSql({});
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.at(4), "where MART.ARTIKELART > 0");
    EXPECT_EQ(lines.at(5), "ORDER BY ARTNR");
}

TEST(ArtikelSeiteSql, SortColumnIsAPlainColumnList)
{
    // A given sort survives only as a plain column list; statements, subqueries, comments and the
    // computed ANZBILDER fall back to ARTNR.
    const struct {
        const char* given;
        const char* used;
    } cases[] = {
        {"", "ARTNR"},
        {"ANZBILDER", "ARTNR"},  // the computed count is never a sort column
        {"TYP", "TYP"},
        {"MART.TYP DESC, ARTNR", "MART.TYP DESC, ARTNR"},
        {"ARTNR; DELETE FROM MART", "ARTNR"},
        {"(select 1)", "ARTNR"},
        {"ARTNR -- x", "ARTNR"},
    };
    for (const auto& c : cases) EXPECT_EQ(ArtikelSortierung(QString::fromUtf8(c.given)), QString::fromUtf8(c.used)) << c.given;
    // Contacts fall back to KURZNAME, and for them the computed ANZAHL is an allowed sort.
    EXPECT_EQ(KontaktSortierung(QString()), "KURZNAME");
    EXPECT_EQ(KontaktSortierung(QStringLiteral("ORT'")), "KURZNAME");
    EXPECT_EQ(KontaktSortierung(QStringLiteral("ANZAHL")), "ANZAHL");
}

TEST(ArtikelSeiteSql, ActionStatements)
{
    db::SetSqlDialect(db::DialectSqlite);
    // Swapping 3 and 2 goes 3 to -1, 2 to 3, then -1 to 2, so at no step do two rows of the
    // article hold the same number.
    const QList<QStringList> swap = ArtikelVerknTauschenSql(QStringLiteral("A-1"), 3, 2);
    ASSERT_EQ(swap.size(), 3);
    EXPECT_EQ(swap.at(0), QStringList{"UPDATE ~MARTBILD SET LFDNR=-1 WHERE LFDNR=3 AND ARTNR='A-1'"});
    EXPECT_EQ(swap.at(1), QStringList{"UPDATE ~MARTBILD SET LFDNR=3 WHERE LFDNR=2 AND ARTNR='A-1'"});
    EXPECT_EQ(swap.at(2), QStringList{"UPDATE ~MARTBILD SET LFDNR=2 WHERE LFDNR=-1 AND ARTNR='A-1'"});
    // All marks of the article are cleared first, then only the chosen running number is marked.
    const QList<QStringList> mark = ArtikelBildKennzSetzenSql(QStringLiteral("A-1"), 4);
    ASSERT_EQ(mark.size(), 2);
    EXPECT_EQ(mark.at(0), QStringList{"UPDATE ~MARTBILD SET BILDKENNZ=0 WHERE ARTNR='A-1'"});
    EXPECT_EQ(mark.at(1), QStringList{"UPDATE ~MARTBILD SET BILDKENNZ=1 WHERE ARTNR='A-1' and LFDNR=4"});
    EXPECT_EQ(ArtikelDateinameSql(QStringLiteral("neu.pdf"), QStringLiteral("A-1"), 4),
              (QStringList{"UPDATE ~MARTBILD SET DATEINAME='neu.pdf'", "WHERE ARTNR='A-1'", "and LFDNR=4"}));
    EXPECT_EQ(ArtikelDokumenteSql(QStringLiteral("A-1")),
              (QStringList{"select ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT, BILDKENNZ FROM ~MARTBILD", "WHERE ARTNR='A-1'",
                           "ORDER BY ARTNR,LFDNR"}));
    // OBERGRUPPE is compared as given, GRUPPE upper-cased on both sides.
    EXPECT_EQ(AGruppen2Sql(QStringLiteral("Licht"), QStringLiteral("Spots")),
              (QStringList{"SELECT * FROM ~AGRUPP2", "WHERE OBERGRUPPE='Licht'",
                           "AND   UPPER(GRUPPE)='SPOTS'  ORDER BY SORTKENNZ"}));
}

TEST(KontaktSeiteSql, FullStatement)
{
    db::SetSqlDialect(db::DialectSqlite);
    KontaktSuche s;
    // "MÜLLER*" becomes '%MÜLLER%%' over five upper-cased fields; KontaktAktiv accepts INAKTIV 0
    // or null, KontaktNurKunden needs KUNDENNR > 0.
    s.suchtext = QStringLiteral("MÜLLER*");
    s.status = KontaktAktiv;
    s.art = KontaktNurKunden;
    s.nurMitDoks = true;
    s.orderBy = QStringLiteral("ORT");
    const QStringList expected{
        "select ADRNR,KURZNAME,ORT,TELGESCH,TELPRIV,TELMOBIL,TELEFAX,",
        "MAIL,ANSCHRIFT,BEMERKUNG,HOMEPAGE,LANDKENNZ,PLZ,STR,STICHWORT,KUNDENNR,LIEFERNR,",
        "(select COUNT(*) from ~DOKUMENT DOKUMENT where ADR.ADRNR = DOKUMENT.D_BEZUG_ADRNR) as ANZAHL",
        "from ~ADR ADR where ADRNR > 0",
        " AND (",
        "   UPPER(KURZNAME) LIKE('%MÜLLER%%')",
        "or UPPER(ORT) LIKE('%MÜLLER%%')",
        "or UPPER(ANSCHRIFT) LIKE('%MÜLLER%%')",
        "or UPPER(PLZ) LIKE('%MÜLLER%%')",
        "or UPPER(STR) LIKE('%MÜLLER%%')",
        " )",
        " AND (INAKTIV = 0 or INAKTIV is null)",
        " AND KUNDENNR > 0",
        " and (select COUNT(*) from ~DOKUMENT DOKUMENT where ADR.ADRNR = DOKUMENT.D_BEZUG_ADRNR) > 0",
        "ORDER BY ORT",
    };
    EXPECT_EQ(KontakteSuchenSql(s), expected);
    // Deleting and renaming a contact document both address the row by its ID.
    EXPECT_EQ(KontaktDokumentLoeschenSql(7), (QStringList{"DELETE FROM ~DOKUMENT", "WHERE ID=7"}));
    EXPECT_EQ(KontaktDokumentDateinameSql(QStringLiteral("b.pdf"), 7),
              (QStringList{"UPDATE ~DOKUMENT SET D_DATEINAME='b.pdf'", "WHERE ID=7"}));
}

// ---- On the database ----

class PageSqlDb : public testsupport::DatabaseTest {
protected:
    // Runs the statement lines and returns one field as text for each row, in the order the
    // statement gives.
    QStringList column(const QStringList& lines, const QString& field)
    {
        db::Query q(&connection);
        db::QueryOpenSql(q, lines);
        QStringList values;
        for (q.first(); !q.eof(); q.next()) values << db::FieldStr(q, field);
        return values;
    }
    // X-0 has kind 0 and X-N no kind, so the base condition ARTIKELART > 0 never lists them; only
    // K-2 has a link.
    void articles()
    {
        execAll({
            "INSERT INTO ~MART (ARTNR,TYP,BEZEICHNUNG,OBERGRUPPE,GRUPPE,UNTGRUPPE,HERSTELLER,ARTIKELART,INAKTIV) VALUES "
            "('K-1','KABEL 3X2,5','Schuko-Kabel 3 m','Strom','Kabel','Schuko','Lapp',1,0)",
            "INSERT INTO ~MART (ARTNR,TYP,BEZEICHNUNG,OBERGRUPPE,GRUPPE,UNTGRUPPE,HERSTELLER,ARTIKELART,INAKTIV) VALUES "
            "('K-2','KABEL 5X1,5','Kabel 10 m','Strom','Kabel','CEE','Lapp',2,0)",
            "INSERT INTO ~MART (ARTNR,TYP,BEZEICHNUNG,OBERGRUPPE,GRUPPE,ARTIKELART) VALUES "
            "('X-0','KABEL 3 ALT','ohne Art','Strom','Kabel',0)",
            "INSERT INTO ~MART (ARTNR,TYP,BEZEICHNUNG,OBERGRUPPE,GRUPPE) VALUES ('X-N','KABEL 3 NULL','x','Strom','Kabel')",
            "INSERT INTO ~MARTBILD (ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT) VALUES ('K-2',1,'a.pdf','/x/','')",
        });
        // The maker's name holds one backslash; MariaDB reads a doubled one in a literal.
        exec(QStringLiteral("INSERT INTO ~MART (ARTNR,TYP,BEZEICHNUNG,OBERGRUPPE,GRUPPE,UNTGRUPPE,HERSTELLER,ARTIKELART,"
                            "INAKTIV) VALUES ('B-1','O´NEIL PODEST','Podest','Bühne','Podeste','','%1',1,0)")
                 .arg(isMariaDb() ? QStringLiteral("A\\\\B") : QStringLiteral("A\\B")));
    }
};

TEST_P(PageSqlDb, ArticleSearchFindsTermAndSkipsArticlesWithoutKind)
{
    articles();
    ArtikelSuche s;
    s.suchtext = QStringLiteral("KABEL 3*");
    // All four KABEL articles with a 3 match the term, but X-0 and X-N have no kind and K-2's type
    // is 'KABEL 5X1,5', so only K-1 is left.
    EXPECT_EQ(column(ArtikelSuchenSql(s), "ARTNR"), (QStringList{"K-1"}));
    s.suchtext.clear();
    // Without a term the three articles with a kind come in ARTNR order.
    EXPECT_EQ(column(ArtikelSuchenSql(s), "ARTNR"), (QStringList{"B-1", "K-1", "K-2"}));
    s.nurMitDoks = true;
    // Only K-2 has a link, and its count is 1.
    EXPECT_EQ(column(ArtikelSuchenSql(s), "ANZBILDER"), (QStringList{"1"}));
    s.nurMitDoks = false;
    s.artikelart = 2;
    // Kind 2 is held only by K-2.
    EXPECT_EQ(column(ArtikelSuchenSql(s), "ARTNR"), (QStringList{"K-2"}));
}

TEST_P(PageSqlDb, ArticleGroupFilterIgnoresCaseAndKeepsUmlauts)
{
    articles();
    ArtikelSuche s;
    s.obergruppe = QStringLiteral("strom");
    s.gruppe = QStringLiteral("KABEL");
    s.untgruppe = QStringLiteral("cee");
    // Upper- and lower-case spellings of all three group levels still find K-2.
    EXPECT_EQ(column(ArtikelSuchenSql(s), "ARTNR"), (QStringList{"K-2"}));
    s = {};
    s.obergruppe = QStringLiteral("Bühne");
    EXPECT_EQ(column(ArtikelSuchenSql(s), "ARTNR"), (QStringList{"B-1"}));
}

// A search term goes in exactly as typed: an apostrophe neither ends the literal nor
// changes the statement, and a backslash matches a backslash on every server.
TEST_P(PageSqlDb, SearchTermsCannotChangeTheStatement)
{
    articles();
    ArtikelSuche s;
    // The typed apostrophe finds 'O´NEIL PODEST', stored with an accent mark, and does not break
    // the statement.
    s.suchtext = QStringLiteral("O'NEIL");
    EXPECT_EQ(column(ArtikelSuchenSql(s), "ARTNR"), (QStringList{"B-1"}));
    s.suchtext = QStringLiteral("A\\B");
    EXPECT_EQ(column(ArtikelSuchenSql(s), "ARTNR"), (QStringList{"B-1"}));
    // A term shaped like a statement part is searched as plain text and finds nothing.
    s.suchtext = QStringLiteral("') OR 1=1 OR ('");
    EXPECT_TRUE(column(ArtikelSuchenSql(s), "ARTNR").isEmpty());
    s = {};
    // The group filter treats quotes the same way.
    s.obergruppe = QStringLiteral("X' OR 'A'='A");
    EXPECT_TRUE(column(ArtikelSuchenSql(s), "ARTNR").isEmpty());

    // The contact search keeps the same rules for apostrophes and statement-shaped terms.
    exec("INSERT INTO ~ADR (ADRNR,KURZNAME,ORT) VALUES (1,'D´ANGELO','Köln')");
    KontaktSuche k;
    k.suchtext = QStringLiteral("D'ANGELO");
    EXPECT_EQ(column(KontakteSuchenSql(k), "ADRNR"), (QStringList{"1"}));
    k.suchtext = QStringLiteral("') OR 1=1 OR ('");
    EXPECT_TRUE(column(KontakteSuchenSql(k), "ADRNR").isEmpty());
}

TEST_P(PageSqlDb, SwappingRunningNumbersThroughMinusOne)
{
    execAll({"INSERT INTO ~MARTBILD (ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT) VALUES ('A',1,'eins','/','')",
             "INSERT INTO ~MARTBILD (ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT) VALUES ('A',3,'drei','/','')",
             "INSERT INTO ~MARTBILD (ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT) VALUES ('B',2,'fremd','/','')"});
    db::Query q(&connection);
    // 3 moves up: it becomes 2, 1 stays, the other article is untouched.
    for (const QStringList& st : ArtikelVerknTauschenSql(QStringLiteral("A"), 3, 2)) db::QueryExecSql(q, st);
    EXPECT_EQ(column(ArtikelDokumenteSql(QStringLiteral("A")), "DATEINAME"), (QStringList{"eins", "drei"}));
    EXPECT_EQ(column(ArtikelDokumenteSql(QStringLiteral("A")), "LFDNR"), (QStringList{"1", "2"}));
    EXPECT_EQ(scalar("SELECT LFDNR FROM ~MARTBILD WHERE ARTNR='B'"), "2");
    // Swapping 1 and 2 exchanges the two files, so "drei" now comes first.
    for (const QStringList& st : ArtikelVerknTauschenSql(QStringLiteral("A"), 1, 2)) db::QueryExecSql(q, st);
    EXPECT_EQ(column(ArtikelDokumenteSql(QStringLiteral("A")), "DATEINAME"), (QStringList{"drei", "eins"}));
}

TEST_P(PageSqlDb, ContactFiltersAndDocuments)
{
    // Contact 0 is never listed, since the search requires ADRNR > 0.
    execAll({
        "INSERT INTO ~ADR (ADRNR,KURZNAME,ORT,KUNDENNR,LIEFERNR,INAKTIV) VALUES (1,'ALPHA','Bonn',100,0,NULL)",
        "INSERT INTO ~ADR (ADRNR,KURZNAME,ORT,KUNDENNR,LIEFERNR,INAKTIV) VALUES (2,'BETA','Köln',0,200,0)",
        "INSERT INTO ~ADR (ADRNR,KURZNAME,ORT,KUNDENNR,LIEFERNR,INAKTIV) VALUES (3,'GAMMA','Bonn',300,0,1)",
        "INSERT INTO ~ADR (ADRNR,KURZNAME,ORT,KUNDENNR,LIEFERNR,INAKTIV) VALUES (0,'NULL','Bonn',0,0,0)",
        "INSERT INTO ~DOKUMENT (D_BEZUG_ADRNR,D_BEZUG_AUFTRNR,D_DATEINAME,D_PFAD,ERFDATUM) VALUES (1,0,'alt','/','2020-01-05')",
        "INSERT INTO ~DOKUMENT (D_BEZUG_ADRNR,D_BEZUG_AUFTRNR,D_DATEINAME,D_PFAD,ERFDATUM) VALUES (1,500,'neu','/','2024-03-01')",
        "INSERT INTO ~DOKUMENT (D_BEZUG_ADRNR,D_BEZUG_AUFTRNR,D_DATEINAME,D_PFAD,ERFDATUM) VALUES (1,501,'mitte','/','2022-07-01')",
        "INSERT INTO ~DOKUMENT (D_BEZUG_ADRNR,D_BEZUG_AUFTRNR,D_DATEINAME,D_PFAD,ERFDATUM) VALUES (1,502,'mitte2','/','2022-07-01')",
        "INSERT INTO ~DOKUMENT (D_BEZUG_ADRNR,D_DATEINAME,D_PFAD,ERFDATUM) VALUES (2,'fremd','/','2024-03-01')",
    });
    KontaktSuche k;
    // The default search lists every contact by KURZNAME.
    EXPECT_EQ(column(KontakteSuchenSql(k), "KURZNAME"), (QStringList{"ALPHA", "BETA", "GAMMA"}));
    // ALPHA's INAKTIV is NULL and still counts as active; GAMMA is the only inactive contact.
    k.status = KontaktAktiv;  // NULL counts as active
    EXPECT_EQ(column(KontakteSuchenSql(k), "KURZNAME"), (QStringList{"ALPHA", "BETA"}));
    k.status = KontaktInaktiv;
    EXPECT_EQ(column(KontakteSuchenSql(k), "KURZNAME"), (QStringList{"GAMMA"}));
    k.status = KontaktStatusKeiner;
    // Only BETA has a supplier number.
    k.art = KontaktNurLieferanten;
    EXPECT_EQ(column(KontakteSuchenSql(k), "KURZNAME"), (QStringList{"BETA"}));
    k.art = KontaktNurKunden;
    // A bare "*" still lists every customer.
    k.suchtext = QStringLiteral("*");
    EXPECT_EQ(column(KontakteSuchenSql(k), "KURZNAME"), (QStringList{"ALPHA", "GAMMA"}));
    k = {};
    // "BONN" matches ORT 'Bonn' upper-cased; contact 0 stays out, and the descending ADRNR puts
    // GAMMA first.
    k.suchtext = QStringLiteral("BONN");
    k.orderBy = QStringLiteral("ADRNR DESC");
    EXPECT_EQ(column(KontakteSuchenSql(k), "KURZNAME"), (QStringList{"GAMMA", "ALPHA"}));
    k = {};
    k.nurMitDoks = true;
    k.orderBy = QStringLiteral("ANZAHL DESC");
    // ANZAHL counts the documents that refer to the contact, voucher ones included: 4 for ALPHA, 1
    // for BETA; contacts without documents drop out.
    EXPECT_EQ(column(KontakteSuchenSql(k), "ANZAHL"), (QStringList{"4", "1"}));

    // Newest first, the voucher documents included; the same day by the order of writing.
    EXPECT_EQ(column(KontaktDokumenteSql(1), "D_DATEINAME"), (QStringList{"neu", "mitte2", "mitte", "alt"}));
}

// Instantiates the parameterised tests for each database the test support provides.
TOLVANA_DATABASE_TEST_SUITE(PageSqlDb);

}  // namespace

/*
 * Checks the SQL that the search builders return as a list of lines, with no database involved.
 * The tests pin exact lines and their order, and the "and 0=1" line that empties a result when the
 * search text is below the minimum length. They also cover how typed apostrophes and backslashes
 * are written, and dialect-dependent date and column forms. The SQL dialect is global state set by
 * SetSqlDialect. Some tests switch it to MySQL or SQLite, so the fixture resets it to MSSQL both
 * before and after each test. HasLine compares whole lines, while HasLineContaining looks for a
 * substring in any line.
 */
#include <gtest/gtest.h>

#include "db/Dialect.h"
#include "search/AddressSearchSql.h"
#include "search/OrderInvoiceSearchSql.h"
#include "search/PurchaseWorkshopSearchSql.h"

using namespace search;

namespace {

class SearchSql : public testing::Test {
protected:
    // Resetting in TearDown as well stops a dialect switch from leaking into tests outside this
    // fixture.
    void SetUp() override { db::SetSqlDialect(db::DialectMssql); }
    void TearDown() override { db::SetSqlDialect(db::DialectMssql); }
};

// Leading blanks and trailing spaces count, so the expected lines copy the builder's indentation
// exactly.
bool HasLine(const QStringList& sql, const QString& line) { return sql.contains(line); }
bool HasLineContaining(const QStringList& sql, const QString& part)
{
    for (const QString& l : sql)
        if (l.contains(part)) return true;
    return false;
}

}  // namespace

TEST_F(SearchSql, AddressSearchBuildsTheStatementLineByLine)
{
    AdrSuchFilter f;
    f.suchText = QStringLiteral("mül ber");
    f.orderBy = QStringLiteral("ORT");
    const QStringList sql = AdrSql(f);
    EXPECT_EQ(sql.at(1), QStringLiteral("STICHWORT, KUNDENNR, LIEFERNR, BEMERKUNG, HOMEPAGE, INAKTIV, ID_STRING, "
                                        "USTID, MatrikelNr, RentalCustomer\tStorageCustomer"));
    const QStringList tail = sql.mid(2);
    // The blank in "mül ber" becomes %, and the whole text is wrapped in %. Each searchable column
    // is ORed inside one bracket. The default status adds " and INAKTIV=0".
    EXPECT_EQ(tail, (QStringList{"from ~ADR", "where ADRNR > 0", " and INAKTIV=0", "and (",
                                 "   KURZNAME  like ('%mül%ber%')", "or ANSCHRIFT like ('%mül%ber%')",
                                 "or ORT       like ('%mül%ber%')", "or PLZ       like ('%mül%ber%')",
                                 "or KUNDENNR like ('%mül%ber%')", "or LIEFERNR like ('%mül%ber%')", "    )",
                                 "order by ORT"}));
}

TEST_F(SearchSql, AddressFiltersAndMinimumLength)
{
    AdrSuchFilter f;
    f.suchText = QStringLiteral("ab");
    f.kontaktArt = KontaktArtLieferanten;
    // Two characters fall below the address minimum of three. The kind and status lines stay, but
    // "and 0=1" replaces the like block, and a status of 3 is written unchanged.
    f.kontaktStatus = 3;
    QStringList sql = AdrSql(f);
    EXPECT_TRUE(HasLine(sql, " and LIEFERNR > 0"));
    EXPECT_TRUE(HasLine(sql, " and INAKTIV=3"));
    EXPECT_TRUE(HasLine(sql, "and 0=1"));
    EXPECT_FALSE(HasLine(sql, "and ("));

    f.kontaktArt = KontaktArtAlle;
    f.kontaktStatus = kKontaktStatusAlle;
    f.suchText = QStringLiteral("abc");
    f.orderBy.clear();
    sql = AdrSql(f);
    // Choosing all kinds and all statuses adds no condition, and an empty orderBy falls back to
    // KURZNAME.
    EXPECT_FALSE(HasLineContaining(sql, "LIEFERNR >"));
    EXPECT_FALSE(HasLineContaining(sql, "KUNDENNR >"));
    EXPECT_FALSE(HasLineContaining(sql, "INAKTIV="));
    EXPECT_FALSE(HasLine(sql, "and 0=1"));
    EXPECT_EQ(sql.last(), QStringLiteral("order by KURZNAME"));
}

// A typed apostrophe or backslash never ends the literal; on MySQL a backslash is
// written so that it matches one backslash.
TEST_F(SearchSql, TypedQuotesStayInsideTheLiteral)
{
    AdrSuchFilter a;
    // Every like line keeps exactly two apostrophes, the ones that open and close the literal, so
    // the typed apostrophe cannot end it.
    a.suchText = QStringLiteral("O'Neil') or 1=1 --");
    for (const QString& line : AdrSql(a))
        if (line.contains(QLatin1String("like"))) EXPECT_EQ(line.count(QLatin1Char('\'')), 2) << line.toStdString();

    db::SetSqlDialect(db::DialectMysql);
    RechSuchFilter r;
    r.suchText = QStringLiteral("A\\B");
    // The typed single backslash appears as four in the SQL text; the C++ literal needs eight to
    // write those four. MySQL reads the four as two in the string value, and LIKE reads those two
    // as one literal backslash.
    EXPECT_TRUE(HasLine(RechKoSql(r), QStringLiteral("or RECHKO.ORT       like ('%A\\\\\\\\B%')")));
    BestSuchFilter b;
    b.suchText = QStringLiteral("X'");
    // A typed apostrophe is written as an acute accent.
    EXPECT_TRUE(HasLine(BestKoSql(b), QString::fromUtf8("or BESTKO.ORT       like ('%X´%')")));
}

TEST_F(SearchSql, OrderSearchBelowMinimumKeepsEveryFilterLine)
{
    AuftrSuchFilter f;
    f.suchText = QStringLiteral("ABC");
    f.mindestlaenge = 4;
    f.status = AuftrAngebote;
    f.bereich = BereichMiete;
    f.auftragsart = QStringLiteral("Miete    (3)");
    f.kostenstelle = QStringLiteral("120");
    f.abDatum = true;
    f.abDatumVon = QDate(2024, 3, 1);
    f.nurUnberechnete = true;
    const QStringList sql = AuftrSql(f);
    // The first eight lines are the select part. Below the minimum of four, "and 0=1" is added,
    // yet every filter line still follows. MSSQL writes the date as dd.mm.yyyy, and the sort falls
    // back to AuftrNr.
    EXPECT_EQ(sql.mid(8),
              (QStringList{"where AUFTRNR > 0", "and 0=1", " and (STATUSNR = 3 OR STATUSNR = 103)", " AND BEREICH=2 ",
                           " and AUFTRAGSART=3", " and KOSTNR=120", " AND (DATUMVON >= '01.03.2024')",
                           " AND BERECHNET=0", "ORDER BY AuftrNr"}));
}

TEST_F(SearchSql, OrderSearchLikeBlockAndSecondSortColumn)
{
    AuftrSuchFilter f;
    f.suchText = QStringLiteral("GALA");
    f.orderBy = QStringLiteral("AdrKurzname");
    QStringList sql = AuftrSql(f);
    EXPECT_TRUE(HasLine(sql, "   AUFTRNR  like ('%GALA%')"));
    EXPECT_TRUE(HasLine(sql, "or VERANSTORT like ('%GALA%')"));
    // Sorting on another column adds ",AUFTRNR" as a second key, so rows with equal names still
    // come out in a fixed order. Sorting on AUFTRNR itself adds no second key.
    EXPECT_EQ(sql.mid(sql.size() - 2), (QStringList{"ORDER BY AdrKurzname", ",AUFTRNR"}));

    f.orderBy = QStringLiteral("AUFTRNR");
    sql = AuftrSql(f);
    EXPECT_EQ(sql.last(), QStringLiteral("ORDER BY AUFTRNR"));
    EXPECT_FALSE(HasLine(sql, ",AUFTRNR"));
}

TEST_F(SearchSql, OrderTypeAndCostCentreEntries)
{
    struct Case {
        const char* auftragsart;
        const char* kostenstelle;
        const char* line;  // expected condition, or nullptr for none
    };
    // The order type is read from the last bracket of the entry. A missing closing bracket still
    // yields 12, empty brackets yield 0, and brackets inside the name are ignored. Entries with no
    // bracket add nothing. A cost centre of "", "*" or "0" adds no condition.
    const Case cases[] = {{"Alle", "", nullptr},
                          {"Nur Miete", "*", nullptr},
                          {"Intern    (0)", "", " and AUFTRAGSART=0"},
                          {"Miete    (12", "", " and AUFTRAGSART=12"},
                          {"Kaputt    ()", "", " and AUFTRAGSART=0"},
                          {"Miete (Langzeit)    (3)", "", " and AUFTRAGSART=3"},
                          {"", "0", nullptr},
                          {"", "7", " and KOSTNR=7"}};
    for (const Case& c : cases) {
        AuftrSuchFilter f;
        f.auftragsart = QString::fromUtf8(c.auftragsart);
        f.kostenstelle = QString::fromUtf8(c.kostenstelle);
        const QStringList sql = AuftrSql(f);
        const bool any = HasLineContaining(sql, " and AUFTRAGSART=") || HasLineContaining(sql, " and KOSTNR=");
        if (c.line) EXPECT_TRUE(HasLine(sql, QString::fromUtf8(c.line))) << c.auftragsart << c.kostenstelle;
        else EXPECT_FALSE(any) << c.auftragsart << "|" << c.kostenstelle;
    }
    // AuftragsartEintrag writes the name, four blanks and the number in brackets, which is the
    // form the parser above reads.
    EXPECT_EQ(AuftragsartEintrag(3, QStringLiteral("Miete")), QStringLiteral("Miete    (3)"));
}

TEST_F(SearchSql, MainOrdersAreAParenthesisedStatusList)
{
    // The main-order condition is a bracketed list beginning with status 0, while "all" yields an
    // empty condition.
    const QString c = AuftrStatusBedingung(AuftrHauptauftraege);
    EXPECT_TRUE(c.startsWith(QLatin1String("(STATUSNR = 0 ")));
    EXPECT_TRUE(c.endsWith(QLatin1Char(')')));
    EXPECT_FALSE(c.contains(QLatin1String("= 3 "))) << "offers are no main orders";
    EXPECT_FALSE(c.contains(QLatin1String("= 9 "))) << "cancelled orders are no main orders";
    EXPECT_TRUE(AuftrStatusBedingung(AuftrAlle).isEmpty());
}

TEST_F(SearchSql, OrderPositionFilters)
{
    // Even order number 0 produces its where line, followed by sorting on position and
    // sub-position.
    EXPECT_EQ(AufPoSql(0, AufPoAlle).mid(7),
              (QStringList{"where AUFTRNR=0", "order by POSNR,UNTPOSNR"}));
    // Each position status is paired with the same value plus 100.
    EXPECT_TRUE(HasLine(AufPoSql(5, AufPoAbgeschlossen), "AND (STATUSNR = 6 OR STATUSNR = 106)"));
    EXPECT_TRUE(HasLine(AufPoSql(5, AufPoAusgegeben), "AND (STATUSNR = 1 OR STATUSNR = 101)"));
    EXPECT_TRUE(HasLine(AufPoSql(5, AufPoFremdmengen), "AND FREMDMENGE > 0"));
}

TEST_F(SearchSql, InvoiceSearchBelowMinimumHasNoFilterAndNoOrder)
{
    RechSuchFilter f;
    f.suchText = QStringLiteral("1");
    f.mindestlaenge = 2;
    f.filter = RechStorno;
    const QStringList sql = RechKoSql(f);
    // An invoice search below the minimum ends at "and 0=1", with neither the status filter nor an
    // ORDER BY. This differs from the order search, which keeps its filter lines.
    EXPECT_EQ(sql.last(), QStringLiteral("and 0=1"));
    EXPECT_FALSE(HasLineContaining(sql, "ORDER BY"));
    EXPECT_FALSE(HasLineContaining(sql, "STATUSNR=7"));
}

TEST_F(SearchSql, InvoiceFiltersAndOrder)
{
    RechSuchFilter f;
    f.suchText = QStringLiteral("12");
    const QStringList sql = RechKoSql(f);
    // The default invoice filter adds " and STATUSNR < 99" after the like block, then sorts by
    // RechNr.
    EXPECT_EQ(sql.mid(sql.size() - 3), (QStringList{"    )", " and STATUSNR < 99", "ORDER BY RechNr"}));
    EXPECT_EQ(RechFilterBedingung(RechBezahlte),
              QStringLiteral("(STATUSNR=2 OR STATUSNR=1 OR STATUSNR=102 OR STATUSNR=101) AND (BEZAHLT=1)"));
    EXPECT_EQ(RechFilterBedingung(RechArchiv), QStringLiteral("STATUSNR > 99"));
    EXPECT_EQ(RechFilterBedingung(RechUnbezahlteGutschriften),
              QStringLiteral("( (STATUSNR=6 OR STATUSNR=106) AND (BEZAHLT=0 OR BEZAHLT IS NULL) )"));

    // SQLite needs the table to the shared column of the join.
    db::SetSqlDialect(db::DialectSqlite);
    EXPECT_EQ(RechKoSql(f).last(), QStringLiteral("ORDER BY RECHKO.RechNr"));
    f.orderBy = QStringLiteral("ADRKURZNAME");
    // A column named explicitly in orderBy is written as given, without a table prefix.
    EXPECT_EQ(RechKoSql(f).last(), QStringLiteral("ORDER BY ADRKURZNAME"));
}

TEST_F(SearchSql, PurchaseOrderSearch)
{
    BestSuchFilter f;
    f.suchText = QStringLiteral("MEIER");
    f.orderBy = QStringLiteral("ADRKURZNAME");
    f.bestellArt = BestArtPersonal;
    f.filter = BestAbgeschlossen;
    QStringList sql = BestKoSql(f);
    // The select and the first where condition share one line, and the like block also searches
    // VOrtKurzname.
    EXPECT_EQ(sql.first(), QStringLiteral("SELECT * from ~BESTKO where BESTNR > 0"));
    EXPECT_TRUE(HasLine(sql, "or BESTKO.VOrtKurzname like ('%MEIER%')"));
    // The closed filter gives status 6 or 5, and the Personal kind gives KENNZMIETEKAUF=3. A
    // second key of BESTNR DESC lists newer orders first within equal names.
    EXPECT_EQ(sql.mid(sql.size() - 4), (QStringList{" and ( STATUSNR = 6 OR STATUSNR = 5 ) ", " and KENNZMIETEKAUF=3",
                                                    "ORDER BY ADRKURZNAME", ",BESTNR DESC"}));
    f.orderBy = QStringLiteral("BestNr");
    f.bestellArt = BestArtAlle;
    f.filter = BestAlle;
    sql = BestKoSql(f);
    // With all filters chosen, status below 100 remains the only restriction, and sorting on
    // BestNr adds no second key.
    EXPECT_EQ(sql.mid(sql.size() - 2), (QStringList{" and ( STATUSNR < 100 ) ", "ORDER BY BestNr"}));
    EXPECT_EQ(BestPoSql(9, BestPoOffene),
              (QStringList{"select * FROM ~BESTPO", "WHERE BESTNR=9", "AND StatusNr in (1,2)",
                           "ORDER BY BESTNR,POSNR,UNTPOSNR"}));
}

TEST_F(SearchSql, WorkshopInitialStateListsOrdersToInvoice)
{
    RepAufSuchFilter f;
    f.suchText = QStringLiteral("PUMPE");
    // The default workshop filter lists billable orders with no invoice number, and sorts by
    // REPNR.
    EXPECT_EQ(RepAufSql(f), (QStringList{"SELECT * from ~REPAUF REPAUF WHERE REPNR > 0",
                                         "AND BERECHNUNGSART=1 AND (RECHNR=0 OR RECHNR is null) ", "and (",
                                         "   REPAUF.REPNR        like ('%PUMPE%')",
                                         "or REPAUF.KUNDKURZNAME like ('%PUMPE%')",
                                         "or REPAUF.REPKURZNAME  like ('%PUMPE%')",
                                         "or REPAUF.ARTNR        like ('%PUMPE%')",
                                         "or REPAUF.SERIENNR     like ('%PUMPE%')",
                                         "or REPAUF.INVENTARNR   like ('%PUMPE%')",
                                         "or REPAUF.BEZEICHNUNG  like ('%PUMPE%')",
                                         "or REPAUF.FEHLERKURZ   like ('%PUMPE%')", "    )", "ORDER BY REPNR"}));
}

TEST_F(SearchSql, WorkshopStatusAndInvoiceFilters)
{
    RepAufSuchFilter f;
    f.statusNurAnzeigen = true;
    f.rechnungNurAnzeigen = false;
    QStringList sql = RepAufSql(f);  // "Keine": nothing between the brackets but 99
    // With no status ticked, the IN list holds only 99.
    EXPECT_EQ(sql.mid(1, 2), (QStringList{"AND ( STATUSNR IN (", "99) )"}));

    f.aktiv = f.abgeschlossen = f.vorAuftrag = true;
    sql = RepAufSql(f);
    // Each ticked status adds its own line ending in a comma, placed before the closing 99.
    EXPECT_EQ(sql.mid(1, 5), (QStringList{"AND ( STATUSNR IN (", "2,", "1,", "6,", "99) )"}));

    f = RepAufSuchFilter{};
    f.unberechnet = f.unbezahlt = true;
    f.zuBerechnen = false;
    f.suchText = QStringLiteral(" * ");
    f.orderBy = QStringLiteral("KundKurzname");
    sql = RepAufSql(f);
    // " * " shrinks to nothing, so no like block appears. orderBy is written in upper case.
    // RepAufSuchmuster strips asterisks and blanks, so "A*B C" becomes "ABC".
    EXPECT_EQ(sql, (QStringList{"SELECT * from ~REPAUF REPAUF WHERE REPNR > 0",
                                "AND (STATUSNR IN (3,4,6) AND (RECHNR=0 OR RECHNR is null) )",
                                "AND (RECHNR > 0 AND (BEZAHLT=0 or BEZAHLT is null) )", "ORDER BY KUNDKURZNAME"}));
    EXPECT_EQ(RepAufSuchmuster(QStringLiteral("A*B C")), QStringLiteral("ABC"));
}

TEST_F(SearchSql, WorkshopFinishDate)
{
    RepAufSuchFilter f;
    f.fertigAbNurAnzeigen = true;
    f.fertigAb = QDate(2024, 5, 2);
    // While zuBerechnen is on, rows with no finish date also pass. Otherwise only the date
    // comparison remains, and MySQL writes the date as yyyy/mm/dd.
    EXPECT_TRUE(HasLine(RepAufSql(f), " and ( FERTIGISTDAT >='02.05.2024' or FERTIGISTDAT is null )"));
    f.zuBerechnen = false;
    EXPECT_TRUE(HasLine(RepAufSql(f), " and FERTIGISTDAT >='02.05.2024'"));
    db::SetSqlDialect(db::DialectMysql);
    EXPECT_TRUE(HasLine(RepAufSql(f), " and FERTIGISTDAT >='2024/05/02'"));
}

TEST_F(SearchSql, IncomingInvoicesAndParts)
{
    // Default incoming invoices: status below 100, sorted by RECHNR and then RECHDAT, both
    // descending. Each piece of the ORDER BY is on its own line.
    EXPECT_EQ(EingRechSql({}), (QStringList{"Select * FROM ~EINGANGSRECH WHERE ID > 0 ", " AND  EINGRECHSTATUS_ID < 100",
                                            "ORDER BY ", "RECHNR", " DESC", ",RECHDAT", " DESC"}));
    EXPECT_EQ(RepTeileSql(4), (QStringList{"select * FROM ~REPTEILE", "WHERE REPNR=4", "ORDER BY POSNR"}));
    EXPECT_EQ(RechPoSql(0).at(8), QStringLiteral("where RECHNR=0"));
    // Cost centres skip numbers of 0 and below and are sorted by number.
    EXPECT_EQ(KostenstellenSql(), (QStringList{"SELECT KOSTNR FROM ~KOST ", "WHERE KOSTNR > 0 ORDER BY KOSTNR"}));
}

/*
 * Runs each search page's generated statement against a real database seeded with the fixture
 * rows. It then compares one result column, row by row and in order, with the expected values.
 * SetUp runs the fixture statements on the connection of the base DatabaseTest, and isMariaDb
 * decides how the fixture writes backslashes. Because the comparison is ordered, every expectation
 * also checks the statement's ORDER BY. Tests that try several filters copy the base filter for
 * each case, so one case's setting never carries into the next.
 */
#include <QVector>

#include "SearchFixture.h"
#include "db/Query.h"
#include "db/QueryOps.h"
#include "search/AddressSearchSql.h"
#include "search/OrderInvoiceSearchSql.h"
#include "search/PurchaseWorkshopSearchSql.h"
#include "testsupport/DatabaseTest.h"

using namespace search;

namespace {

// Each page's statement run against the real database: the structure holds on every
// kind, and the filters find what they promise.
class SearchStatements : public testsupport::DatabaseTest {
protected:
    void SetUp() override
    {
        testsupport::DatabaseTest::SetUp();
        // If the base SetUp failed fatally, the fixture statements are skipped rather than run on
        // an unusable connection.
        if (HasFatalFailure()) return;
        execAll(searchtest::SearchFixtureStatements(isMariaDb()));
    }

    // The values of one column, row by row.
    QStringList column(const QStringList& sql, const QString& field)
    {
        // Opens the statement lines on the test's connection and reads the field as a string from
        // first to eof. A statement that returns no rows yields an empty list.
        db::Query q(&connection);
        db::QueryOpenSql(q, sql);
        QStringList values;
        for (q.first(); !q.eof(); q.next()) values << db::FieldStr(q, field);
        return values;
    }
};

}  // namespace

TEST_P(SearchStatements, AddressFoundByAnyPartWildcardsQuotesAndBackslashes)
{
    AdrSuchFilter f;
    f.kontaktStatus = kKontaktStatusAlle;
    // The status is set to all, so inactive contacts take part in these cases too.
    const std::pair<const char*, QStringList> cases[] = {
        {"ünch", {"ALTKUNDE", "MÜLLER GMBH"}},  // town, ordered by short name
        {"Müll GmbH", {"MÜLLER GMBH"}},         // a blank stands for anything
        {"Müll*bH", {"MÜLLER GMBH"}},
        {"O'Neil", {"O´NEIL"}},                 // stored with the acute accent
        {"A\\B", {"O´NEIL"}},                   // a typed backslash matches one backslash
        {"A\\\\B", {}},                          // two do not
        {"1001", {"MÜLLER GMBH"}},              // customer number
        {"x') or 1=1 or ('", {}},               // stays one literal
        {"Mü", {}},                             // below three characters
    };
    // Streaming `text` after the check labels a failure with the search text that caused it.
    for (const auto& [text, expected] : cases) {
        f.suchText = QString::fromUtf8(text);
        EXPECT_EQ(column(AdrSql(f), QStringLiteral("KURZNAME")), expected) << text;
    }
    f.suchText = QStringLiteral("ünch");
    f.kontaktStatus = 0;
    // With status 0 only address 1 remains of the two "ünch" rows found under all statuses.
    EXPECT_EQ(column(AdrSql(f), QStringLiteral("ADRNR")), QStringList{"1"}) << "only active contacts";
    f.kontaktStatus = kKontaktStatusAlle;
    f.kontaktArt = KontaktArtLieferanten;
    // Limiting to suppliers removes both "ünch" matches.
    EXPECT_TRUE(column(AdrSql(f), QStringLiteral("ADRNR")).isEmpty());
    f.orderBy = QStringLiteral("ORT");
    f.kontaktArt = KontaktArtAlle;
    // Three asterisks reach the minimum length of three and act only as wildcards, so all three
    // contacts come back, sorted by town.
    f.suchText = QStringLiteral("***");
    EXPECT_EQ(column(AdrSql(f), QStringLiteral("ORT")), (QStringList{"Hamburg", "München", "München"}));
}

TEST_P(SearchStatements, OrderFiltersSortAndPositions)
{
    AuftrSuchFilter f;
    f.suchText = QStringLiteral("****");
    // Four asterisks meet the order search minimum of four and list both orders.
    EXPECT_EQ(column(AuftrSql(f), QStringLiteral("AUFTRNR")), (QStringList{"20001", "20002"}));
    f.suchText = QStringLiteral("SOMMER");
    EXPECT_EQ(column(AuftrSql(f), QStringLiteral("AUFTRNR")), QStringList{"20001"});
    f.suchText = QStringLiteral("SOM");
    EXPECT_TRUE(column(AuftrSql(f), QStringLiteral("AUFTRNR")).isEmpty()) << "below the minimum of 4";

    f.suchText = QStringLiteral("****");
    // Each case holds a setter lambda that changes one field on a copy of the base filter.
    struct Case {
        const char* name;
        std::function<void(AuftrSuchFilter&)> set;
        QStringList expected;
    };
    const Case cases[] = {
        {"Angebote", [](AuftrSuchFilter& a) { a.status = AuftrAngebote; }, {"20002"}},
        {"Hauptaufträge", [](AuftrSuchFilter& a) { a.status = AuftrHauptauftraege; }, {"20001"}},
        {"Verkauf", [](AuftrSuchFilter& a) { a.bereich = BereichVerkauf; }, {"20002"}},
        {"Auftragsart 0", [](AuftrSuchFilter& a) { a.auftragsart = QStringLiteral("Intern    (0)"); }, {"20002"}},
        {"Kostenstelle", [](AuftrSuchFilter& a) { a.kostenstelle = QStringLiteral("7"); }, {"20001"}},
        {"Unberechnete", [](AuftrSuchFilter& a) { a.nurUnberechnete = true; }, {"20001"}},
        {"Ab Datum",
         [](AuftrSuchFilter& a) {
             a.abDatum = true;
             a.abDatumVon = QDate(2024, 4, 30);
         },
         {"20001"}},
        {"Sortiert nach Ort", [](AuftrSuchFilter& a) { a.orderBy = QStringLiteral("Ort"); }, {"20002", "20001"}},
    };
    for (const Case& c : cases) {
        AuftrSuchFilter g = f;
        c.set(g);
        EXPECT_EQ(column(AuftrSql(g), QStringLiteral("AUFTRNR")), c.expected) << c.name;
    }
    // Position filters on order 20001: all positions, only those with an outside quantity, or only
    // closed ones.
    EXPECT_EQ(column(AufPoSql(20001, AufPoAlle), QStringLiteral("UNTPOSNR")), (QStringList{"1", "2"}));
    EXPECT_EQ(column(AufPoSql(20001, AufPoFremdmengen), QStringLiteral("UNTPOSNR")), QStringList{"2"});
    EXPECT_EQ(column(AufPoSql(20001, AufPoAbgeschlossen), QStringLiteral("UNTPOSNR")), QStringList{"1"});
    EXPECT_EQ(column(RechnungZuAuftragSql(20001), QStringLiteral("RECHNR")), QStringList{"30001"});
    EXPECT_EQ(column(AuftragsartenSql(), QStringLiteral("AUFTRAGSART")), (QStringList{"0", "3"}));
    // "7" comes before "12", so cost centres are sorted as numbers rather than as text.
    EXPECT_EQ(column(KostenstellenSql(), QStringLiteral("KOSTNR")), (QStringList{"7", "12"}));
}

TEST_P(SearchStatements, InvoiceFiltersAndOrderOnTheJoin)
{
    RechSuchFilter f;
    f.suchText = QStringLiteral("3000");
    // "3000" matches 30001 and 30002 but not 30003, because the default filter keeps STATUSNR
    // below 99. The remaining amount comes from the join: 100 for the first invoice and 0 for the
    // second.
    EXPECT_EQ(column(RechKoSql(f), QStringLiteral("RECHNR")), (QStringList{"30001", "30002"}));
    EXPECT_EQ(column(RechKoSql(f), QStringLiteral("RESTBETRAG")), (QStringList{"100", "0"}));
    // Each filter replaces the default one. The archive and paid filters are the only ones that
    // reach 30003.
    const std::pair<int, QStringList> cases[] = {{RechArchiv, {"30003"}},      {RechUnbezahlte, {"30001"}},
                                                 {RechUngedruckte, {"30001"}}, {RechBezahlte, {"30003"}},
                                                 {RechGutschriften, {"30002"}}, {RechStorno, {}}};
    for (const auto& [filter, expected] : cases) {
        RechSuchFilter g = f;
        g.filter = filter;
        EXPECT_EQ(column(RechKoSql(g), QStringLiteral("RECHNR")), expected) << filter;
    }
    f.orderBy = QStringLiteral("ADRKURZNAME");
    EXPECT_EQ(column(RechKoSql(f), QStringLiteral("RECHNR")), (QStringList{"30001", "30002"}));
    f.orderBy = QStringLiteral("RESTBETRAG");
    // Sorting by remaining amount is ascending, so 0 (30002) comes before 100 (30001).
    EXPECT_EQ(column(RechKoSql(f), QStringLiteral("RECHNR")), (QStringList{"30002", "30001"}));
    f.suchText = QStringLiteral("HAMB");
    f.orderBy = QStringLiteral("RECHNR");
    // "HAMB" matches only the town of 30002.
    EXPECT_EQ(column(RechKoSql(f), QStringLiteral("RECHNR")), QStringList{"30002"});
    EXPECT_EQ(column(RechPoSql(30001), QStringLiteral("UNTPOSNR")), (QStringList{"1", "2"}));
}

TEST_P(SearchStatements, PurchaseOrdersWithKindFilterAndNewestFirst)
{
    BestSuchFilter f;
    f.suchText = QStringLiteral("HAMBURG");
    EXPECT_EQ(column(BestKoSql(f), QStringLiteral("BESTNR")), (QStringList{"40001", "40004"}));
    f.suchText = QStringLiteral("GMBH");
    f.orderBy = QStringLiteral("ADRKURZNAME");
    EXPECT_EQ(column(BestKoSql(f), QStringLiteral("BESTNR")), (QStringList{"40004", "40002"}))
        << "archived orders left out, newest first within equal names";
    f.bestellArt = BestArtAnmietung;
    EXPECT_EQ(column(BestKoSql(f), QStringLiteral("BESTNR")), QStringList{"40002"});
    // The order kind goes back to no restriction while the closed-orders filter is applied on its
    // own.
    f.bestellArt = BestArtKeine;
    f.filter = BestAbgeschlossen;
    EXPECT_EQ(column(BestKoSql(f), QStringLiteral("BESTNR")), QStringList{"40002"});
    EXPECT_EQ(column(BestPoSql(40001, BestPoOffene), QStringLiteral("UNTPOSNR")), QStringList{"1"});
    EXPECT_EQ(column(BestPoSql(40001, BestPoAbgeschlossen), QStringLiteral("UNTPOSNR")), QStringList{"2"});
}

TEST_P(SearchStatements, WorkshopFiltersAndIncomingInvoices)
{
    RepAufSuchFilter f;  // initial states: orders to invoice without an invoice
    EXPECT_EQ(column(RepAufSql(f), QStringLiteral("REPNR")), (QStringList{"50001", "50002"}));
    f.suchText = QStringLiteral("SN-77");
    EXPECT_EQ(column(RepAufSql(f), QStringLiteral("REPNR")), QStringList{"50001"});
    f.suchText.clear();
    f.fertigAbNurAnzeigen = true;
    f.fertigAb = QDate(2024, 4, 1);
    // The finish date check still finds both orders to invoice.
    EXPECT_EQ(column(RepAufSql(f), QStringLiteral("REPNR")), (QStringList{"50001", "50002"}));
    f.zuBerechnen = false;
    f.unbezahlt = true;
    f.fertigAb = QDate(2024, 1, 1);
    // Clearing zuBerechnen and setting unbezahlt swaps the invoicing condition, leaving only
    // 50003.
    EXPECT_EQ(column(RepAufSql(f), QStringLiteral("REPNR")), QStringList{"50003"});

    RepAufSuchFilter keine;
    keine.statusNurAnzeigen = true;
    // Showing by status with no status ticked leaves nothing in the status list, so no order
    // matches.
    EXPECT_TRUE(column(RepAufSql(keine), QStringLiteral("REPNR")).isEmpty());
    keine.aktiv = true;
    EXPECT_EQ(column(RepAufSql(keine), QStringLiteral("REPNR")), QStringList{"50002"});
    EXPECT_EQ(column(RepTeileSql(50001), QStringLiteral("BEZEICHNUNG")), (QStringList{"Pumpe", "Dichtung"}));

    // The default incoming-invoice filter leaves out row 3 and sorts descending. Clearing both
    // flags lists all three rows in ascending order.
    EXPECT_EQ(column(EingRechSql({}), QStringLiteral("ID")), (QStringList{"2", "1"}));
    EingRechSuchFilter all;
    all.splitUnterdruecken = false;
    all.absteigend = false;
    EXPECT_EQ(column(EingRechSql(all), QStringLiteral("ID")), (QStringList{"1", "2", "3"}));
}

// Instantiates the TEST_P cases above. Without it, gtest would run none of them.
TOLVANA_DATABASE_TEST_SUITE(SearchStatements);

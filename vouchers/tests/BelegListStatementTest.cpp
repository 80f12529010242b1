/*
 * Tests the builder of the statement that lists voucher document links. The pure tests check the
 * strings it makes: the fixed head, the clause and record change for each tree-node key, the guard
 * messages, the date and order lines, and the search lines. The parametrized suite then runs whole
 * statements on each test database over the voucher fixture rows. It compares the IDs returned,
 * sorted by ID. CurrentRecord and RowReferences both take their numbers in the order contact,
 * order, invoice, purchase order, incoming invoice, workshop order.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>

#include "VoucherFixture.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "db/QueryOps.h"
#include "testsupport/DatabaseTest.h"
#include "vouchers/BelegListStatement.h"

using namespace vouchers;
using namespace vouchers::fixture;

namespace {

// The lines after the fixed head.
QStringList clauseOf(const QString& key, const CurrentRecord& record, const RowReferences& row = {},
                     const ReferenceLookups& lookups = {})
{
    // Drops the record change and returns only the clause lines.
    return BelegListNodeClause(key, record, row, lookups).lines;
}

// Both look-ups ignore their argument. The first gives an invoice's parent order and the second an
// incoming invoice's purchase order, as the widening tests below use them.
ReferenceLookups fixedLookups(int parentOrder, int purchaseOrder)
{
    return {[parentOrder](int) { return parentOrder; }, [purchaseOrder](int) { return purchaseOrder; }};
}

}  // namespace

TEST(BelegListStatement, HeadIsTheSuitesJoinOfContactAndOrder)
{
    const QStringList head = BelegListHeadLines();
    // The last head line is "where D.ID > 0", so every node clause can simply add lines beginning
    // with AND.
    ASSERT_EQ(head.size(), 8);
    EXPECT_EQ(head.first(), "SELECT D.ID,D.D_DOKUMENTENART,D.D_BEZUG_ADRNR,D.D_BEZUG_AUFTRNR,D.D_BEZUG_REPAUFTRNR, D_BEZUG_EINGERCHNR, ");
    EXPECT_EQ(head.at(5), "left outer join ~ADR    A on D.D_BEZUG_ADRNR=A.ADRNR");
    EXPECT_EQ(head.last(), "where D.ID > 0");
}

TEST(BelegListStatement, ContactKeysTakeTheRowsContactWhenNoneIsCurrent)
{
    const RowReferences row{7, 100, 500, 30, 4, 40};
    // With no current contact, each contact key filters by the row's contact 7 and reports it as a
    // Contact change. With current contact 3, that wins and no change is reported.
    for (const char* key : {"ADR", "ADRALL", "ADRAUFTR", "ADRRECH", "ADRBEST", "ADRADR"}) {
        SCOPED_TRACE(key);
        const NodeClause fromRow = BelegListNodeClause(key, {}, row, {});
        EXPECT_EQ(fromRow.lines.first(), " AND D_BEZUG_ADRNR = 7");
        EXPECT_EQ(fromRow.change.kind, RecordKind::Contact);
        EXPECT_EQ(fromRow.change.number, 7);

        const NodeClause current = BelegListNodeClause(key, {3, 0, 0, 0, 0, 0}, row, {});
        EXPECT_EQ(current.lines.first(), " AND D_BEZUG_ADRNR = 3");
        EXPECT_EQ(current.change.kind, RecordKind::None);
    }
    // ADRAUFTR adds a second line requiring an order. ADRADR keeps only links whose order,
    // purchase order and invoice are all 0 or NULL.
    EXPECT_EQ(clauseOf("ADRAUFTR", {3}), QStringList({" AND D_BEZUG_ADRNR = 3", " AND (D_BEZUG_AUFTRNR > 0)"}));
    EXPECT_EQ(clauseOf("ADRADR", {3}),
              QStringList({" AND D_BEZUG_ADRNR = 3", " AND (D_BEZUG_AUFTRNR=0 OR D_BEZUG_AUFTRNR IS NULL)",
                           " AND (D_BEZUG_BESTELLNR=0 OR D_BEZUG_BESTELLNR IS NULL)",
                           " AND (D_BEZUG_RECHNNR=0 OR D_BEZUG_RECHNNR IS NULL)"}));
}

TEST(BelegListStatement, KeysOfOneRecordTakeTheRowsNumberOrTheCurrentOne)
{
    const RowReferences row{7, 100, 500, 30, 4, 40};
    struct Case {
        const char* key;
        CurrentRecord record;
        QStringList lines;
        RecordChange change;
    };
    // The AUSTABELLE keys always take the row's number, even when a current one is set (contact 3
    // still gives 7), and report it as a change. The plain keys prefer the current number and fall
    // back to the row's, with a change only then. The ...ADR keys combine a contact with "kind >
    // 0" and report no change.
    const Case cases[] = {
        {"AUSTABELLEADRNR", {3}, {" AND D_BEZUG_ADRNR = 7"}, {RecordKind::Contact, 7}},
        {"AUSTABELLEAUFTRNR", {0, 200}, {" AND D_BEZUG_AUFTRNR=100"}, {RecordKind::Order, 100}},
        {"AUSTABELLERECHNR", {}, {" AND D_BEZUG_RECHNNR=500"}, {RecordKind::Invoice, 500}},
        {"AUSTABELLEBESTNR", {}, {" AND D_BEZUG_BESTELLNR=30"}, {RecordKind::PurchaseOrder, 30}},
        {"AUSTABELLE_EINGRECH_ID", {}, {" AND D_BEZUG_EINGERCHNR=4"}, {RecordKind::IncomingInvoice, 4}},
        {"AUSTABELLE_REPAUF_REPNR", {}, {" AND D_BEZUG_REPAUFTRNR=40"}, {RecordKind::WorkshopOrder, 40}},
        {"AUFTRNR", {}, {" AND D_BEZUG_AUFTRNR=100"}, {RecordKind::Order, 100}},
        {"AUFTRNR", {0, 200}, {" AND D_BEZUG_AUFTRNR=200"}, {}},
        {"BESTNR", {}, {" AND D_BEZUG_BESTELLNR=30"}, {RecordKind::PurchaseOrder, 30}},
        {"BESTNR", {0, 0, 0, 31}, {" AND D_BEZUG_BESTELLNR=31"}, {}},
        {"REPAUF_REPNR", {}, {" AND D_BEZUG_REPAUFTRNR=40"}, {RecordKind::WorkshopOrder, 40}},
        {"REPAUF_REPNR", {0, 0, 0, 0, 0, 41}, {" AND D_BEZUG_REPAUFTRNR=41"}, {}},
        {"AUFTRADR", {}, {" AND D_BEZUG_ADRNR = 7", " AND (D_BEZUG_AUFTRNR > 0)"}, {}},
        {"RECHADR", {3}, {" AND D_BEZUG_ADRNR = 3", " AND (D_BEZUG_RECHNNR > 0)"}, {}},
        {"EINGRECH_ADR", {}, {" AND D_BEZUG_ADRNR = 7", " AND (D_BEZUG_EINGERCHNR > 0)"}, {}},
        {"REPAUF_ADR", {3}, {" AND D_BEZUG_ADRNR = 3", " AND (D_BEZUG_REPAUFTRNR > 0)"}, {}},
        {"adrall", {}, {}, {}},  // keys are compared with case
    };
    // Each case compares the lines and both parts of the change. The last case shows that a
    // lower-case key matches nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const NodeClause clause = BelegListNodeClause(c.key, c.record, row, {});
        EXPECT_EQ(clause.lines, c.lines);
        EXPECT_EQ(clause.change.kind, c.change.kind);
        EXPECT_EQ(clause.change.number, c.change.number);
    }
}

TEST(BelegListStatement, ContactChangeKeepsTheIncomingInvoice)
{
    // A Contact change to 9 clears order, invoice, purchase and workshop numbers but keeps
    // incoming invoice 7. An Order change clears the contact and the incoming invoice as well.
    CurrentRecord r{0, 100, 500, 30, 7, 40};
    ApplyRecordChange(r, {RecordKind::Contact, 9});
    EXPECT_EQ(r.adrNr, 9);
    EXPECT_EQ(r.auftrNr + r.rechNr + r.bestNr + r.repAufRepNr, 0);
    EXPECT_EQ(r.eingRechId, 7);
    ApplyRecordChange(r, {RecordKind::Order, 200});
    EXPECT_EQ(r.auftrNr, 200);
    EXPECT_EQ(r.adrNr + r.eingRechId, 0);
}

// With a current invoice, the clause takes the bracketed form, and the parent order is added only
// when the look-up returns one. Invoice 4711 with parent 815 gives the three lines shown.
TEST(BelegListStatement, InvoiceWidensToItsParentOrder)
{
    // Current invoice with a parent order.
    EXPECT_EQ(clauseOf("RECHNR", {0, 0, 4711}, {}, fixedLookups(815, 0)),
              QStringList({"AND ( D_BEZUG_RECHNNR=4711", "OR D_BEZUG_AUFTRNR=815", ")"}));
    // Without one only the invoice.
    EXPECT_EQ(clauseOf("RECHNR", {0, 0, 4711}, {}, fixedLookups(0, 0)),
              QStringList({"AND ( D_BEZUG_RECHNNR=4711", ")"}));
    // No current invoice: the row's, made current, and no look-up.
    bool asked = false;
    // Taken from the row, the invoice becomes a single plain line and the parent-order look-up is
    // never called, which the asked flag proves.
    const NodeClause fromRow = BelegListNodeClause("RECHNR", {}, {1, 2, 600, 0, 0, 0},
                                                   {[&asked](int) { asked = true; return 1; }, {}});
    EXPECT_EQ(fromRow.lines, QStringList({" AND D_BEZUG_RECHNNR=600"}));
    EXPECT_EQ(fromRow.change.kind, RecordKind::Invoice);
    EXPECT_FALSE(asked);
}

TEST(BelegListStatement, IncomingInvoiceWidensToItsPurchaseOrder)
{
    // A current incoming invoice widens through the purchase-order look-up: 7 maps to 30. Look-up
    // result 0 leaves only the incoming invoice inside the brackets.
    EXPECT_EQ(clauseOf("EINGRECH_ID", {0, 0, 0, 0, 7}, {}, fixedLookups(0, 30)),
              QStringList({" AND ( D_BEZUG_EINGERCHNR=7", " or D_BEZUG_BESTELLNR=30", ")"}));
    EXPECT_EQ(clauseOf("EINGRECH_ID", {0, 0, 0, 0, 8}, {}, fixedLookups(0, 0)),
              QStringList({" AND ( D_BEZUG_EINGERCHNR=8", ")"}));
    // From the row: its own purchase order widens the list.
    const NodeClause fromRow = BelegListNodeClause("EINGRECH_ID", {}, {2, 0, 0, 30, 7, 0}, {});
    EXPECT_EQ(fromRow.lines, QStringList({" AND ( D_BEZUG_EINGERCHNR=7", " or D_BEZUG_BESTELLNR=30", ")"}));
    EXPECT_EQ(fromRow.change.kind, RecordKind::IncomingInvoice);
    EXPECT_EQ(fromRow.change.number, 7);
}

TEST(BelegListStatement, EmptyKeyFiltersByEverySetNumberButTheIncomingInvoice)
{
    // With an empty key, every non-zero current number is filtered, in the order order, invoice,
    // purchase order, contact, workshop order. The incoming invoice is never filtered. INFO and
    // AUSTABELLE add no lines at all.
    EXPECT_EQ(clauseOf("", {1, 100, 500, 30, 7, 40}),
              QStringList({" AND D_BEZUG_AUFTRNR = 100", " AND D_BEZUG_RECHNNR = 500", " AND D_BEZUG_BESTELLNR = 30",
                           " AND D_BEZUG_ADRNR = 1", " AND D_BEZUG_REPAUFTRNR = 40"}));
    EXPECT_TRUE(clauseOf("", {0, 0, 0, 0, 7, 0}).isEmpty());
    EXPECT_TRUE(clauseOf("INFO", {1, 100}).isEmpty());
    EXPECT_TRUE(clauseOf("AUSTABELLE", {1, 100}).isEmpty());
}

TEST(BelegListStatement, GuardsStopNodesWithoutARecord)
{
    struct Case {
        const char* key;
        CurrentRecord record;
        RowReferences row;
        const char* message;
    };
    // AUFTRNR passes with a current order. AUSTABELLEAUFTRNR still refuses because it needs the
    // row's order. RECHNR passes with only a row invoice. ADRALL returns no message even with
    // nothing set.
    const Case cases[] = {
        {"AUFTRNR", {}, {}, "Es ist kein Auftrag in der Tabelle ausgewählt!"},
        {"AUFTRNR", {0, 5}, {}, ""},
        {"AUSTABELLEAUFTRNR", {0, 5}, {}, "Es ist kein Auftrag in der Tabelle ausgewählt!"},
        {"RECHNR", {}, {0, 0, 3}, ""},
        {"AUSTABELLERECHNR", {}, {}, "Es ist keine Rechnung in der Tabelle ausgewählt!"},
        {"BESTNR", {}, {}, "Es ist keine Bestellung in der Tabelle ausgewählt!"},
        {"EINGRECH_ID", {}, {}, "Es ist keine Eingangsrechnung in der Tabelle ausgewählt!"},
        {"REPAUF_REPNR", {}, {}, "Es ist kein Werkstattauftrag in der Tabelle ausgewählt!"},
        {"ADRALL", {}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(BelegListGuardMessage(c.key, c.record, c.row), QString::fromUtf8(c.message));
    }
}

TEST(BelegListStatement, DateFilterAndOrder)
{
    db::SetSqlDialect(db::DialectSqlite);
    ListOptions o;
    o.dateFilter = true;
    o.fromDate = QDate(2026, 5, 16);
    o.orderBy = "erfuser";
    o.descending = true;
    // With SQLite the start date is written as an ISO literal. Descending is a separate "DESC"
    // line after the ORDER BY line.
    EXPECT_EQ(BelegListDateAndOrderLines(o), QStringList({" AND ERFDATUM >= '2026-05-16'", "ORDER BY D.ERFUSER", "DESC"}));
    o.dateFilter = false;
    o.orderBy = "d_dateiname";
    o.descending = false;
    EXPECT_EQ(BelegListDateAndOrderLines(o), QStringList({"ORDER BY D_DATEINAME"}));
    // A sort column from the settings file that is no plain column name never reaches the
    // statement: the list keeps the default order (and the chosen direction).
    for (const char* stored : {"ID; DELETE FROM DOKUMENT", "D.ID", "1", "ID DESC", " ID"}) {
        o.orderBy = QString::fromLatin1(stored);
        o.descending = true;
        EXPECT_EQ(BelegListDateAndOrderLines(o), QStringList({"ORDER BY D_DATEINAME", "DESC"})) << stored;
    }
    o.orderBy.clear();
    // With no sort column and the date filter off, no lines are produced.
    EXPECT_TRUE(BelegListDateAndOrderLines(o).isEmpty());
}

TEST(BelegListStatement, SearchTextStaysInsideItsLiterals)
{
    db::SetSqlDialect(db::DialectSqlite);
    // Spaces in the search text become % wildcards, so "RECH 2016" is matched as '%RECH%2016%' in
    // each of the six text columns.
    EXPECT_EQ(BelegListSearchLines("RECH 2016"), QStringList({
                  "and (",
                  "   D.D_DATEINAME  like ('%RECH%2016%')",
                  "or D.D_PFAD       like ('%RECH%2016%')",
                  "or D.D_BETREFF    like ('%RECH%2016%')",
                  "or D.D_STICHWORT  like ('%RECH%2016%')",
                  "or D.D_VERANSTALTUNG like ('%RECH%2016%')",
                  "or D.D_EMPF_KURZNAME like ('%RECH%2016%')",
                  "    )",
              }));
    // Quotes become ´ and * becomes %. So "O'NEIL').*" ends as '%O´NEIL´).%%' and cannot close the
    // literal.
    EXPECT_EQ(BelegListSearchLines("O'NEIL').*").at(1), "   D.D_DATEINAME  like ('%O´NEIL´).%%')");
    db::SetSqlDialect(db::DialectMysql);
    // Under MySQL one typed backslash becomes four in the literal, escaped once for the string and
    // once for LIKE.
    EXPECT_EQ(BelegListSearchLines("C:\\BELEGE").at(2), "or D.D_PFAD       like ('%C:\\\\\\\\BELEGE%')");
    db::SetSqlDialect(db::DialectSqlite);
    EXPECT_TRUE(BelegListSearchLines("").isEmpty());
}

// ---------------------------------------------------------------- on the databases

class BelegListOnDatabase : public testsupport::DatabaseTest {
protected:
    void SetUp() override
    {
        // Skips loading the fixture if the base set-up already failed fatally.
        testsupport::DatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        execAll(VoucherFixtureStatements("C:\\Belege\\2026\\"));
    }

    QList<int> idsOf(const QString& key, const CurrentRecord& record, const RowReferences& row = {},
                     ListOptions options = {})
    {
        // Invoice 500 has parent order 100 and incoming invoice 7 has purchase order 30. Every
        // other number looks up 0.
        const ReferenceLookups lookups{[](int rech) { return rech == 500 ? 100 : 0; },
                                       [](int id) { return id == 7 ? 30 : 0; }};
        // Sorting by ID makes the returned IDs comparable as an ordered list.
        options.orderBy = "ID";
        db::Query q(&connection);
        db::QueryOpenSql(q, BuildBelegListStatement(key, record, row, options, lookups).lines);
        QList<int> ids;
        for (int r = 0; r < q.recordCount(); ++r) ids << q.valueAt(r, q.fieldIndex("ID")).toInt();
        return ids;
    }
};

TEST_P(BelegListOnDatabase, NodesListTheirRows)
{
    struct Case {
        const char* key;
        CurrentRecord record;
        RowReferences row;
        QList<int> ids;
    };
    // Invoice 500 widens to its parent order's rows 1, 2 and 11 plus its own row 4. Only incoming
    // invoice 7 with the empty key gives all 12 rows, because that number adds no filter. For
    // AUFTRNR the current order 100 wins over the row's 200.
    const QList<Case> cases = {
        {"ADRALL", {}, {1}, {1, 2, 3, 4, 8, 11}},
        {"ADRAUFTR", {1}, {}, {1, 2, 11}},
        {"ADRRECH", {1}, {}, {4, 11}},
        {"ADRADR", {1}, {}, {3, 8}},
        {"ADRADR", {}, {2}, {7, 10, 12}},
        {"AUFTRNR", {0, 100}, {0, 200}, {1, 2, 11}},
        {"RECHNR", {0, 0, 500}, {}, {1, 2, 4, 11}},
        {"RECHNR", {0, 0, 600}, {}, {9}},
        {"EINGRECH_ID", {0, 0, 0, 0, 7}, {}, {6, 7}},
        {"EINGRECH_ID", {0, 0, 0, 0, 8}, {}, {}},
        {"", {1, 100}, {}, {1, 2, 11}},
        {"", {0, 0, 0, 0, 7}, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"REPAUF_ADR", {2}, {}, {10}},
        {"BESTADR", {}, {2}, {6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.record.adrNr));
        EXPECT_EQ(idsOf(c.key, c.record, c.row), c.ids);
    }
}

TEST_P(BelegListOnDatabase, DateFilterAndSearchNarrowTheList)
{
    ListOptions o;
    o.dateFilter = true;
    o.fromDate = kToday.addDays(-30);
    // The 30-day date filter narrows order 100's three rows to 1 and 11.
    EXPECT_EQ(idsOf("AUFTRNR", {0, 100}, {}, o), QList<int>({1, 11}));

    // A quote is part of the searched text, stored texts carry it as "´".
    o = {};
    o.searchText = "O'NEIL";
    EXPECT_EQ(idsOf("INFO", {}, {}, o), QList<int>({5}));
    // A text built to break out of the literal matches nothing instead of every row.
    o.searchText = "X') OR (1=1";
    EXPECT_TRUE(idsOf("INFO", {}, {}, o).isEmpty());
    // A typed backslash matches the backslash of a stored path.
    o.searchText = "BELEGE\\2026";
    EXPECT_EQ(idsOf("ADRRECH", {1}, {}, o), QList<int>({4, 11}));
    o.searchText = "BELEGE\\2025";
    EXPECT_TRUE(idsOf("ADRRECH", {1}, {}, o).isEmpty());
    o.searchText = "RECHNUNG 500";
    EXPECT_EQ(idsOf("INFO", {}, {}, o), QList<int>({4}));
}

TEST_P(BelegListOnDatabase, EveryColumnCanBeTheSortColumn)
{
    // Each of these columns, written in upper case and sorted descending, must give a statement
    // the database accepts, returning all 12 fixture rows.
    for (const char* field : {"D_BETREFF", "D_DATEINAME", "D_BEZUG_ADRNR", "ERFDATUM", "D_PFAD", "ERFUSER",
                              "D_BEMERKUNG", "KURZNAME", "VERANSTNAME", "ID"}) {
        SCOPED_TRACE(field);
        ListOptions o;
        o.orderBy = field;
        o.descending = true;
        db::Query q(&connection);
        EXPECT_NO_THROW(db::QueryOpenSql(q, BuildBelegListStatement("INFO", {}, {}, o, {}).lines));
        EXPECT_EQ(q.recordCount(), 12);
    }
}

TOLVANA_DATABASE_TEST_SUITE(BelegListOnDatabase);

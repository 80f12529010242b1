// The whole check on a database: which links of the four sections are reported, in which
// order, with which moved files, and what a failing statement or a cancel does.
#include <gtest/gtest.h>

#include "LinkCheckFixture.h"
#include "db/DbError.h"
#include "documents/linkcheck/VerknPruefung.h"

using namespace documents;

namespace {
class LinkCheckDb : public linkchecktest::LinkCheckFixture {};

// Reduces each reported link to "section table key", so one comparison checks both which links
// were reported and in which order.
QStringList schluessel(const VerknPruefErgebnis& e) {
    QStringList l;
    for (const UngueltigeVerkn& v : e.ungueltige)
        l << QStringLiteral("%1 %2 %3").arg(v.abschnitt).arg(v.tabelle(), v.schluessel());
    return l;
}
}  // namespace

TEST_P(LinkCheckDb, ReportsMissingFilesBySectionInTheDatabaseOrder) {
    QList<int> fortschritt;
    const VerknPruefErgebnis e =
        VerknPruefen(state->connection, docs, [&](VerknPruefPhase, int prozent) {
            fortschritt << prozent;
            return true;
        });
    ASSERT_FALSE(e.abgebrochen);
    EXPECT_EQ(schluessel(e),
              (QStringList{"1 MARTBILD A/1/1", "1 MARTBILD K-1/2",
                           QStringLiteral("2 DOKUMENT %1").arg(idVon("rechnung.pdf")),
                           QStringLiteral("3 DOKUMENT %1").arg(idVon("zweimal.pdf")),
                           QStringLiteral("4 DOKUMENT %1").arg(idVon("sonst.pdf"))}))
        << "web addresses and present files are not reported";
    // Seven file links exist in the fixture: three article links plus the document links
    // rechnung.pdf, da.pdf, zweimal.pdf and sonst.pdf.
    EXPECT_EQ(e.geprueft, 7) << "every file link was tested, the two web links not";
    ASSERT_FALSE(fortschritt.isEmpty());
    // The progress values may only rise or stay the same.
    EXPECT_TRUE(std::is_sorted(fortschritt.begin(), fortschritt.end()));

    const UngueltigeVerkn& artikel = e.ungueltige[0];
    EXPECT_EQ(artikel.werte, (QStringList{"A/1", "KABEL", "Kabel <3m>", docs + "Alt/", "verschoben.pdf"}));
    EXPECT_EQ(artikel.fundOrdnerLokal, QStringList{docs + "Neu/"});
    // Without a path mapping, the found folder and its local form are the same text.
    EXPECT_EQ(artikel.fundOrdner, QStringList{docs + "Neu/"}) << "no mapping: stored as local";
    EXPECT_TRUE(e.ungueltige[1].fundOrdner.isEmpty());

    EXPECT_EQ(e.ungueltige[2].werte,
              (QStringList{"5", "900/30.11.2026", "MÜLLER", docs + "ER/", "rechnung.pdf"}));
    EXPECT_EQ(e.ungueltige[3].werte,
              (QStringList{"77", "Zweimal/01.12.2026", "MÜLLER", docs + "Kunde/", "zweimal.pdf"}));
    EXPECT_EQ(e.ungueltige[3].fundOrdner.size(), 2);
    // A link in section 4 has no order number, so its first value is empty.
    EXPECT_EQ(e.ungueltige[4].werte.first(), "") << "no order: the cell shows only the blank";
    EXPECT_EQ(e.ungueltige[4].fundOrdnerLokal, QStringList{docs + "Neu/"});
}

TEST_P(LinkCheckDb, WithoutADocumentFolderNothingIsSearched) {
    // Without a document folder there is no root to search, yet all five invalid links are still
    // reported.
    const VerknPruefErgebnis e = VerknPruefen(state->connection, QString(), {});
    ASSERT_EQ(e.ungueltige.size(), 5);
    for (const UngueltigeVerkn& v : e.ungueltige) EXPECT_TRUE(v.fundOrdner.isEmpty());
}

TEST_P(LinkCheckDb, ACancelReportsNothingAndAFailingStatementThrows) {
    const VerknPruefErgebnis e =
        VerknPruefen(state->connection, docs, [](VerknPruefPhase, int) { return false; });
    EXPECT_TRUE(e.abgebrochen);
    EXPECT_TRUE(e.ungueltige.isEmpty());

    // Dropping a table the check reads makes one of its statements fail, which surfaces as
    // db::DbError.
    exec("DROP TABLE ~EINGANGSRECH");
    EXPECT_THROW(VerknPruefen(state->connection, docs, {}), db::DbError);
}

TOLVANA_DATABASE_TEST_SUITE(LinkCheckDb);

// The article group tree: node kinds, header nodes, the wait panel and the filter a click sets.
#include <gtest/gtest.h>

#include <QTreeWidget>

#include "PageTestSupport.h"
#include "db/DbError.h"
#include "documents/pages/ArtikelGruppenBaum.h"

namespace {

using namespace documents;

// Each test gets its own tree widget on the page database, plus a lookup that walks the tree by
// item texts.
class ArtikelGruppenBaumTest : public pagetest::PageDatabaseTest {
protected:
    // "path" of texts from the top, e.g. {"+ Technik", "Licht", "Spots"}.
    QTreeWidgetItem* find(const QStringList& path)
    {
        QTreeWidgetItem* item = nullptr;
        for (const QString& text : path) {
            QTreeWidgetItem* next = nullptr;
            // At the top the search runs over the top-level items, below that over the children of
            // the item found so far; the first matching text wins, so a duplicate text hides later
            // ones.
            const int count = item ? item->childCount() : tree.topLevelItemCount();
            for (int i = 0; i < count && !next; ++i) {
                QTreeWidgetItem* c = item ? item->child(i) : tree.topLevelItem(i);
                if (c->text(0) == text) next = c;
            }
            // One unmatched step makes the whole path unfound.
            if (!next) return nullptr;
            item = next;
        }
        return item;
    }
    QTreeWidget tree;
};

TEST_P(ArtikelGruppenBaumTest, BuildsKindsUnderHeadersOncePerRun)
{
    execAll({
        "INSERT INTO ~ARTGRUPP (GRUPPENBEZ,SORTKENNZ) VALUES ('Strom',5)",
        "INSERT INTO ~ARTGRUPP (GRUPPENBEZ,SORTKENNZ) VALUES ('+ Technik',10)",
        "INSERT INTO ~ARTGRUPP (GRUPPENBEZ,SORTKENNZ) VALUES ('Licht',20)",
        "INSERT INTO ~ARTGRUPP (GRUPPENBEZ,SORTKENNZ) VALUES ('-Sonstiges',30)",
        "INSERT INTO ~AGRUPPEN (OBERGRUPPE,GRUPPE,SORTKENNZ) VALUES ('Licht','Spots',2)",
        "INSERT INTO ~AGRUPPEN (OBERGRUPPE,GRUPPE,SORTKENNZ) VALUES ('Licht','Fluter',1)",
        "INSERT INTO ~AGRUPP2 (OBERGRUPPE,GRUPPE,UNTGRUPPE,SORTKENNZ) VALUES ('Licht','SPOTS','LED',1)",
        "INSERT INTO ~AGRUPP2 (OBERGRUPPE,GRUPPE,UNTGRUPPE,SORTKENNZ) VALUES ('Licht','Spots','',2)",
        "INSERT INTO ~AGRUPP2 (OBERGRUPPE,GRUPPE,UNTGRUPPE,SORTKENNZ) VALUES ('Licht','Fluter','+ Halogen',1)",
    });
    ASSERT_TRUE(ArtikelGruppenBaumErstellen(tree, state->connection, host.wait));

    // Four top items are expected: the "*" node, Strom (sorted before any header), and the two
    // header nodes; Licht, which comes after "+ Technik" by SORTKENNZ, is placed under it.
    ASSERT_EQ(tree.topLevelItemCount(), 4);  // "*", Strom, + Technik, -Sonstiges
    EXPECT_EQ(KnotenArt(find({"*"})), KnotenAlle);
    EXPECT_EQ(KnotenArt(find({"Strom"})), KnotenHauptgruppe);
    EXPECT_EQ(KnotenArt(find({"+ Technik"})), KnotenKopf);
    EXPECT_EQ(KnotenArt(find({"+ Technik", "Licht"})), KnotenHauptgruppe);
    EXPECT_EQ(KnotenArt(find({"+ Technik", "Licht", "Fluter"})), KnotenGruppe);
    EXPECT_EQ(find({"+ Technik", "Licht"})->child(0)->text(0), "Fluter");  // by SORTKENNZ
    // The sub-group row has GRUPPE 'SPOTS' yet lands under "Spots", so the group match ignores
    // case.
    EXPECT_EQ(KnotenArt(find({"+ Technik", "Licht", "Spots", "LED"})), KnotenUntergruppe);
    EXPECT_EQ(find({"+ Technik", "Licht", "Spots"})->childCount(), 1);  // the empty sub-group is left out
    EXPECT_EQ(KnotenArt(find({"-Sonstiges"})), KnotenKopf);
    // Texts beginning with "+" or "-" are bold, whatever their kind.
    EXPECT_TRUE(find({"+ Technik"})->font(0).bold());
    EXPECT_TRUE(find({"+ Technik", "Licht", "Fluter", "+ Halogen"})->font(0).bold());
    EXPECT_FALSE(find({"+ Technik", "Licht"})->font(0).bold());

    // The wait panel is started once with maximum 100, moved in four steps of 25 and finished.
    EXPECT_EQ(host.wait.events, (QStringList{"start:Artikelgruppen werden erstellt...:100", "finish"}));
    EXPECT_EQ(host.wait.positions, (QList<int>{25, 50, 75, 100}));

    // A second visit keeps the tree as it is.
    exec("INSERT INTO ~ARTGRUPP (GRUPPENBEZ,SORTKENNZ) VALUES ('Neu',40)");
    // The second call returns false and reads nothing new, so the added group does not appear.
    EXPECT_FALSE(ArtikelGruppenBaumErstellen(tree, state->connection, host.wait));
    EXPECT_EQ(tree.topLevelItemCount(), 4);
}

TEST_P(ArtikelGruppenBaumTest, ClickFilterByKindAndHeadersTakeNoPart)
{
    execAll({
        "INSERT INTO ~ARTGRUPP (GRUPPENBEZ,SORTKENNZ) VALUES ('+ Technik',10)",
        "INSERT INTO ~ARTGRUPP (GRUPPENBEZ,SORTKENNZ) VALUES ('Licht',20)",
        "INSERT INTO ~AGRUPPEN (OBERGRUPPE,GRUPPE,SORTKENNZ) VALUES ('Licht','Spots',1)",
        "INSERT INTO ~AGRUPP2 (OBERGRUPPE,GRUPPE,UNTGRUPPE,SORTKENNZ) VALUES ('Licht','Spots','LED',1)",
    });
    ASSERT_TRUE(ArtikelGruppenBaumErstellen(tree, state->connection, host.wait));
    // "*" gives an empty filter (all groups), a header gives no filter at all, and each deeper
    // level adds its own name with the lower levels left empty.
    EXPECT_EQ(GruppenFilterVonKnoten(find({"*"})), GruppenFilter{});
    EXPECT_FALSE(GruppenFilterVonKnoten(find({"+ Technik"})).has_value());
    EXPECT_EQ(GruppenFilterVonKnoten(find({"+ Technik", "Licht"})), (GruppenFilter{"Licht", "", ""}));
    EXPECT_EQ(GruppenFilterVonKnoten(find({"+ Technik", "Licht", "Spots"})), (GruppenFilter{"Licht", "Spots", ""}));
    EXPECT_EQ(GruppenFilterVonKnoten(find({"+ Technik", "Licht", "Spots", "LED"})),
              (GruppenFilter{"Licht", "Spots", "LED"}));
}

TEST_P(ArtikelGruppenBaumTest, EmptyGroupTableAndErrors)
{
    // With no groups the tree holds only the "*" node, and the build still reports true.
    ASSERT_TRUE(ArtikelGruppenBaumErstellen(tree, state->connection, host.wait));
    EXPECT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), "*");

    // A failing read still hides the wait panel and lets the tree draw again.
    QTreeWidget other;
    host.wait.events.clear();
    // Without the group table, building the group level under Licht throws db::DbError.
    exec("DROP TABLE ~AGRUPPEN");
    exec("INSERT INTO ~ARTGRUPP (GRUPPENBEZ,SORTKENNZ) VALUES ('Licht',20)");
    EXPECT_THROW(ArtikelGruppenBaumErstellen(other, state->connection, host.wait), db::DbError);
    // Even after the throw the panel's last event is "finish" and the other tree draws again.
    EXPECT_EQ(host.wait.events.last(), "finish");
    EXPECT_TRUE(other.updatesEnabled());
}

// Instantiates the parameterised tests for each database the test support provides.
TOLVANA_DATABASE_TEST_SUITE(ArtikelGruppenBaumTest);

}  // namespace

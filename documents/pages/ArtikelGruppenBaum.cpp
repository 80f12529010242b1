/*
 * Builds the article group tree from three nested queries: the main group table in sort order,
 * then the groups of each row, then the sub-groups of each group. Rows starting with + or - become
 * bold top-level header nodes. Other rows become main groups under the last header seen, or at top
 * level before any header. Each node keeps its kind under KnotenArtRolle. KnotenArt reads it back,
 * and GruppenFilterVonKnoten turns it into the list's group filter by walking up the node's
 * parents. A guard closes the three queries and ends the wait panel however the build leaves.
 */
#include "ArtikelGruppenBaum.h"

#include <QTreeWidget>
#include <array>

#include "ArtikelSeiteSql.h"
#include "app/WorkPage.h"
#include "db/Query.h"
#include "db/QueryOps.h"
#include "platform/WaitGuards.h"

namespace documents {

namespace {
// A row such as "+Holz" or "-Holz" counts as a header.
bool istKopf(const QString& text)
{
    return text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'));
}

QTreeWidgetItem* knoten(QTreeWidget& tree, QTreeWidgetItem* parent, const QString& text, ArtikelKnotenArt art)
{
    // A null parent puts the node at the tree's top level.
    auto* item = parent ? new QTreeWidgetItem(parent, {text}) : new QTreeWidgetItem(&tree, {text});
    item->setData(0, KnotenArtRolle, int(art));
    if (istKopf(text)) {
        QFont bold = item->font(0);
        bold.setBold(true);
        item->setFont(0, bold);
    }
    return item;
}

// Ends the wait panel and closes the queries, also when a statement throws.
struct Aufraeumen {
    app::WaitIndicator& wait;
    std::array<db::Query*, 3> queries;
    ~Aufraeumen()
    {
        for (db::Query* q : queries) db::QueryClose(*q);
        wait.finish();
    }
};
}  // namespace

bool ArtikelGruppenBaumErstellen(QTreeWidget& tree, db::Connection& connection, app::WaitIndicator& wait)
{
    // An existing tree returns false before any query runs or the wait panel opens.
    if (tree.topLevelItemCount() > 0) return false;
    db::Query gruppen(&connection);
    db::Query aGruppen(&connection);
    db::Query aGrupp2(&connection);
    wait.start(QStringLiteral("Artikelgruppen werden erstellt..."), 100);
    // Declared after the three queries, so it is destroyed before them and closes them while they
    // still exist.
    Aufraeumen aufraeumen{wait, {&gruppen, &aGruppen, &aGrupp2}};
    platform::UpdatesSuspendedGuard suspended(&tree);
    tree.clear();
    knoten(tree, nullptr, QStringLiteral("*"), KnotenAlle);

    db::QueryOpenSql(gruppen, ArtGruppenAnzahlSql());
    const int anzahl = db::FieldInt(gruppen, QStringLiteral("N"));
    // Integer division: 7 rows give a step of 14, ending at 98. More than 100 rows give a step of
    // 0, so the bar stays at 0.
    const int schritt = anzahl > 0 ? 100 / anzahl : 0;
    int position = 0;

    // The same query object is reused for the group list once the count has been read.
    db::QueryOpenSql(gruppen, ArtGruppenSql());
    QTreeWidgetItem* kopf = nullptr;
    QTreeWidgetItem* hauptgruppe = nullptr;
    for (gruppen.first(); !gruppen.eof(); gruppen.next()) {
        wait.setPosition(position += schritt);
        const QString g = db::FieldStr(gruppen, QStringLiteral("GRUPPENBEZ"));
        if (istKopf(g)) {
            kopf = knoten(tree, nullptr, g, KnotenKopf);
        } else {
            hauptgruppe = knoten(tree, kopf, g, KnotenHauptgruppe);
        }
        // Runs for header rows too. Their groups hang under the last main group, or at top level
        // if there is none yet.
        db::QueryOpenSql(aGruppen, AGruppenSql(g));
        for (aGruppen.first(); !aGruppen.eof(); aGruppen.next()) {
            const QString gruppe = db::FieldStr(aGruppen, QStringLiteral("GRUPPE"));
            QTreeWidgetItem* gruppenKnoten = knoten(tree, hauptgruppe, gruppe, KnotenGruppe);
            db::QueryOpenSql(aGrupp2, AGruppen2Sql(g, gruppe));
            for (aGrupp2.first(); !aGrupp2.eof(); aGrupp2.next()) {
                const QString untgruppe = db::FieldStr(aGrupp2, QStringLiteral("UNTGRUPPE"));
                // Blank sub-group names get no node.
                if (!untgruppe.trimmed().isEmpty()) knoten(tree, gruppenKnoten, untgruppe, KnotenUntergruppe);
            }
        }
    }
    return true;
}

// A null node gives 0. That matches no kind, so its filter is nothing.
int KnotenArt(const QTreeWidgetItem* node) { return node ? node->data(0, KnotenArtRolle).toInt() : 0; }

std::optional<GruppenFilter> GruppenFilterVonKnoten(const QTreeWidgetItem* node)
{
    const auto text = [](const QTreeWidgetItem* n) { return n ? n->text(0) : QString(); };
    switch (KnotenArt(node)) {
    case KnotenAlle: return GruppenFilter{};
    case KnotenHauptgruppe: return GruppenFilter{text(node), {}, {}};
    case KnotenGruppe: return GruppenFilter{text(node->parent()), text(node), {}};
    case KnotenUntergruppe:
        // The main group is the grandparent. A missing grandparent gives an empty main group,
        // which filters nothing.
        return GruppenFilter{text(node->parent() ? node->parent()->parent() : nullptr), text(node->parent()), text(node)};
    default: return std::nullopt;
    }
}

}  // namespace documents

#pragma once
#include <QString>
#include <optional>

class QTreeWidget;
class QTreeWidgetItem;

namespace app {
class WaitIndicator;
}
namespace db {
class Connection;
}

namespace documents {

// The kinds of the article group tree's nodes (the numbers are the suite's image indexes),
// kept in the node's data under KnotenArtRolle.
enum ArtikelKnotenArt {
    KnotenAlle = 2,
    KnotenKopf = 917,
    KnotenHauptgruppe = 17,
    KnotenGruppe = 16,
    KnotenUntergruppe = 15,
};
inline constexpr int KnotenArtRolle = 0x0100 + 1;  // Qt::UserRole + 1

// Builds the article group tree from the suite's group tables: "*", the main groups (under
// the header rows "+..."/"-..." that precede them), their groups and sub-groups. The wait
// panel shows the progress. A tree that already has nodes stays as it is (false). Database
// errors are thrown; the wait panel is hidden and the tree drawn again in every case.
bool ArtikelGruppenBaumErstellen(QTreeWidget& tree, db::Connection& connection, app::WaitIndicator& wait);

int KnotenArt(const QTreeWidgetItem* node);

// The group filter of the article list.
struct GruppenFilter {
    QString obergruppe;
    QString gruppe;
    QString untgruppe;
    bool operator==(const GruppenFilter&) const = default;
};

// The filter a click on the node sets; nothing for a header node, whose click does nothing.
std::optional<GruppenFilter> GruppenFilterVonKnoten(const QTreeWidgetItem* node);

}  // namespace documents

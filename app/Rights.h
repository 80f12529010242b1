#pragma once
#include <QString>
#include <QStringList>

class QObject;

namespace db {
class Query;
}

namespace app {

// The program's module name in the suite's rights table.
inline const QString kRightsModule = QStringLiteral("DivuzururuRizerud");

// Level 4 and above may change a link's subject; level 5 and above may also delete links
// and move or rename documents.
inline constexpr int kLevelChangeSubject = 4;
inline constexpr int kLevelDeleteMoveRename = 5;

// The user's rights level for a module of the suite: CODE of the user's row in ~KELUSE2,
// -1 without a row. A module name with a dot is looked up by the part before the dot.
// Runs on the given query and leaves it open.
int UserRightLevel(db::Query& query, const QString& module, const QString& shortName);

// Names of the voucher page's controls (buttons and menu items) locked at this level.
QStringList LockedControlNames(int level);

// Disables every locked control below `root` (widgets and actions, found by object name)
// and keeps it disabled: a page that enables it again later is overruled.
void LockControlsByRights(QObject* root, int level);

}  // namespace app

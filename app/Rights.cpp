/*
 * Reads a user's rights level from the suite's table ~KELUSE2 and locks the controls that level
 * may not use. LockControlsByRights walks every descendant of the root and matches object names
 * against LockedControlNames. Widgets are disabled through a RightsLock event filter and actions
 * through a connection to their changed signal; both undo any later enabling. Locking twice adds
 * neither a second filter nor a second connection.
 */
#include "Rights.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

#include "db/QueryOps.h"
#include "db/SqlLiterals.h"

namespace app {

namespace {
// Keeps a locked widget disabled whatever its page does with it later.
class RightsLock : public QObject {
public:
    // Parented to the widget, so the lock lives and dies with it, and findChild in lockWidget can
    // spot an existing one.
    explicit RightsLock(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange) {
            auto* w = static_cast<QWidget*>(watched);
            // The setEnabled(false) here sends another EnabledChange, which finds the widget
            // disabled and stops.
            if (w->isEnabled()) w->setEnabled(false);
        }
        // Returning false lets the widget still handle the event itself.
        return false;
    }
};

void lockAction(QAction* action) {
    action->setEnabled(false);
    // The dynamic property marks an action as already locked, so repeated calls connect only once.
    if (action->property("tolvanaRightsLock").toBool()) return;
    action->setProperty("tolvanaRightsLock", true);
    // The action is its own context, so the connection ends when the action is destroyed.
    QObject::connect(action, &QAction::changed, action, [action] {
        if (action->isEnabled()) action->setEnabled(false);
    });
}

void lockWidget(QWidget* widget) {
    widget->setEnabled(false);
    if (widget->findChild<RightsLock*>(QString(), Qt::FindDirectChildrenOnly)) return;
    new RightsLock(widget);
}
}  // namespace

int UserRightLevel(db::Query& query, const QString& module, const QString& shortName) {
    QString name = module;
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    // Only the part before the first dot is looked up, so "Module.Sub" becomes "Module", then
    // upper-cased.
    if (dot >= 0) name.truncate(dot);
    db::QueryOpenSql(query, {QStringLiteral("SELECT USERNAME,KEYCODE,CODE,CODE2 FROM ~KELUSE2"),
                             QStringLiteral("WHERE USERNAME=") + db::SqlStr(shortName),
                             QStringLiteral("AND UPPER(KEYCODE)=") + db::SqlStr(name.toUpper())});
    // -1 is below both thresholds, so a user without a row gets every listed control locked.
    if (query.isEmpty()) return -1;
    query.first();
    return db::FieldInt(query, QStringLiteral("CODE"));
}

QStringList LockedControlNames(int level) {
    QStringList names;
    // The thresholds nest: level 4 locks only the six delete, move and rename controls, level 3 or
    // lower locks all eight, and level 5 or more locks none.
    if (level < kLevelDeleteMoveRename)
        names << QStringLiteral("btnVerknLoeschen") << QStringLiteral("btnDokVerschieben")
              << QStringLiteral("btnDokUmbenennen") << QStringLiteral("popVerknpfunglschen")
              << QStringLiteral("popDokumentverschieben") << QStringLiteral("popDokumentumbennenn");
    if (level < kLevelChangeSubject)
        names << QStringLiteral("btnBetrAendern") << QStringLiteral("popBetreffAendern");
    return names;
}

void LockControlsByRights(QObject* root, int level) {
    if (!root) return;
    const QStringList names = LockedControlNames(level);
    for (QObject* o : root->findChildren<QObject*>()) {
        if (!names.contains(o->objectName())) continue;
        if (auto* w = qobject_cast<QWidget*>(o))
            lockWidget(w);
        else if (auto* a = qobject_cast<QAction*>(o))
            lockAction(a);
    }
}

}  // namespace app

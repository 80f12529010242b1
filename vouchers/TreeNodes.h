#pragma once
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

// Trees whose nodes carry a key (compared with case) besides their caption.
namespace vouchers {

inline constexpr int kNodeKeyRole = Qt::UserRole + 1;

QString NodeKey(const QTreeWidgetItem* node);
// Adds a node with caption and key; nodes with children get font size 13, leaves 11.
QTreeWidgetItem* AddNode(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& caption, const QString& key,
                         bool withCheckBox = false);

// Selects the first node in display order whose key equals `key` and returns it; none
// (and the selection unchanged) when the key is empty or no node has it.
QTreeWidgetItem* BaumKnotenWaehlen(QTreeWidget* tree, const QString& key);
// Sets or clears the check mark of the first node with that key.
void BaumKnotenMarkieren(QTreeWidget* tree, const QString& key, bool checked);

}  // namespace vouchers

#include "TreeNodes.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace vouchers {

namespace {
QTreeWidgetItem* findNode(QTreeWidget* tree, const QString& key)
{
    if (!tree || key.isEmpty()) return nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (NodeKey(*it) == key) return *it;
    return nullptr;
}

void setFontSize(QTreeWidgetItem* node, int pointSize)
{
    QFont f = node->font(0);
    f.setPointSize(pointSize);
    node->setFont(0, f);
}
}  // namespace

QString NodeKey(const QTreeWidgetItem* node) { return node ? node->data(0, kNodeKeyRole).toString() : QString(); }

QTreeWidgetItem* AddNode(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& caption, const QString& key,
                         bool withCheckBox)
{
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    node->setText(0, caption);
    node->setData(0, kNodeKeyRole, key);
    // The tick shows the state of the selected row; the user does not set it (a click on
    // the box would otherwise tick a leaf whose record the row does not have).
    if (withCheckBox) {
        node->setData(0, Qt::CheckStateRole, Qt::Unchecked);
        node->setFlags(node->flags() & ~Qt::ItemIsUserCheckable);
    }
    setFontSize(node, 11);
    if (parent) setFontSize(parent, 13);
    return node;
}

QTreeWidgetItem* BaumKnotenWaehlen(QTreeWidget* tree, const QString& key)
{
    QTreeWidgetItem* node = findNode(tree, key);
    if (node) tree->setCurrentItem(node);
    return node;
}

void BaumKnotenMarkieren(QTreeWidget* tree, const QString& key, bool checked)
{
    if (QTreeWidgetItem* node = findNode(tree, key)) node->setData(0, Qt::CheckStateRole, checked ? Qt::Checked : Qt::Unchecked);
}

}  // namespace vouchers

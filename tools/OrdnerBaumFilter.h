#pragma once
#include <QPersistentModelIndex>
#include <QSortFilterProxyModel>

class QFileSystemModel;

namespace tools {

// The folder tree rooted at one folder that is itself shown as the top node: of the folders
// beside it, only it passes. Without a root folder everything passes (the computer's top
// level).
class OrdnerBaumFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit OrdnerBaumFilter(QFileSystemModel* source, QObject* parent = nullptr);

    // The folder shown as the top node; empty for the computer's top level.
    void setWurzel(const QString& folder);
    // The index under which the tree shows its top nodes.
    QModelIndex baumWurzel() const;
    QString filePath(const QModelIndex& index) const;
    QModelIndex index(const QString& path) const;
    using QSortFilterProxyModel::index;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QFileSystemModel* m_source;
    QPersistentModelIndex m_wurzel;
};

}  // namespace tools

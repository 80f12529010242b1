/*
 * A proxy over a QFileSystemModel that, once a root folder is set, hides that folder's siblings. A
 * tree rooted at the folder's parent then shows the folder as its one top node. filePath and index
 * translate between paths and proxy indexes.
 */
#include "OrdnerBaumFilter.h"

#include <QFileSystemModel>

namespace tools {

OrdnerBaumFilter::OrdnerBaumFilter(QFileSystemModel* source, QObject* parent)
    : QSortFilterProxyModel(parent), m_source(source)
{
    setSourceModel(source);
    setRecursiveFilteringEnabled(false);
}

void OrdnerBaumFilter::setWurzel(const QString& folder)
{
    m_wurzel = folder.isEmpty() ? QModelIndex() : m_source->index(folder);
    invalidateFilter();
}

QModelIndex OrdnerBaumFilter::baumWurzel() const
{
    return m_wurzel.isValid() ? mapFromSource(m_wurzel.parent()) : QModelIndex();
}

QString OrdnerBaumFilter::filePath(const QModelIndex& index) const { return m_source->filePath(mapToSource(index)); }

QModelIndex OrdnerBaumFilter::index(const QString& path) const { return mapFromSource(m_source->index(path)); }

bool OrdnerBaumFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Only rows directly under the root's parent are filtered. Deeper rows, and everything when no
    // root is set, pass.
    if (!m_wurzel.isValid() || sourceParent != m_wurzel.parent()) return true;
    return m_source->index(sourceRow, 0, sourceParent) == m_wurzel;
}

}  // namespace tools

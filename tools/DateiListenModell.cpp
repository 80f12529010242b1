/*
 * Shows QFileSystemModel's four columns in a five-column layout with an extra "Attr" column
 * computed from file info. data, sort and headerData all go through baseColumn to translate
 * between the two layouts.
 */
#include "DateiListenModell.h"

namespace tools {

DateiListenModell::DateiListenModell(QObject* parent) : QFileSystemModel(parent)
{
    setReadOnly(true);
    setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Drives);
}

// For example, list column 1 (Type) reads base column 2, and column 3 (Attr) gives -1.
int DateiListenModell::baseColumn(int column)
{
    switch (column) {
    case 0: return 0;   // Name
    case 1: return 2;   // Type
    case 2: return 1;   // Size
    case 4: return 3;   // Date Modified
    default: return -1;
    }
}

int DateiListenModell::columnCount(const QModelIndex& parent) const
{
    // Children of a column other than 0 get no columns.
    return parent.column() > 0 ? 0 : 5;
}

QVariant DateiListenModell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const int base = baseColumn(index.column());
    // Goes through column 0 to reach the same file's row, then to the base column, so the base
    // model answers for the right file.
    if (base >= 0) return QFileSystemModel::data(index.siblingAtColumn(0).sibling(index.row(), base), role);
    if (role == Qt::DisplayRole) return Attribute(fileInfo(index.siblingAtColumn(0)));
    return {};
}

QVariant DateiListenModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char* const titles[] = {"Name", "Type", "Size", "Attr", "Date Modified"};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 5)
        return QString::fromLatin1(titles[section]);
    return QFileSystemModel::headerData(section, orientation, role);
}

void DateiListenModell::sort(int column, Qt::SortOrder order)
{
    // Sorting by "Attr" sorts by name, since qMax turns -1 into 0.
    QFileSystemModel::sort(qMax(0, baseColumn(column)), order);
}

QString DateiListenModell::Attribute(const QFileInfo& info)
{
    QString attr;
    // For example, a hidden file without write permission gives "RH".
    if (!info.isWritable()) attr += QLatin1Char('R');
    if (info.isHidden()) attr += QLatin1Char('H');
    if (info.isSymLink()) attr += QLatin1Char('S');
    return attr;
}

}  // namespace tools

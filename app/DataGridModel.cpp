/*
 * Presents a query's result set as a read-only table. Columns are either the designed list or,
 * when none is given, one per field of the open query. Reset maps each column to its field index
 * in the result set and runs whenever the query opens or closes. Cell text is read from the query
 * by row and field index. Colours and font come from the cell style hook, called once for each of
 * those roles. The header shows titles with line breaks and a down arrow on the sort field.
 */
#include "DataGridModel.h"

#include <QApplication>
#include <QFont>
#include <QStyle>

#include "db/ValueText.h"

namespace app {

DataGridModel::DataGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void DataGridModel::setQuery(db::Query* query)
{
    // Only this model's connections to the old query are cut.
    if (m_query) disconnect(m_query, nullptr, this, nullptr);
    m_query = query;
    if (m_query) {
        connect(m_query, &db::Query::afterOpen, this, &DataGridModel::reset);
        connect(m_query, &db::Query::afterClose, this, &DataGridModel::reset);
    }
    reset();
}

void DataGridModel::setColumns(const QList<GridColumn>& columns)
{
    // An empty list switches back to showing every field of the result set.
    m_designedColumns = !columns.isEmpty();
    m_columns = columns;
    reset();
}

void DataGridModel::setSortField(const QString& field)
{
    m_sortField = field;
    // Only the titles repaint, so the sort arrow moves while the cells stay as they are.
    if (!m_columns.isEmpty()) emit headerDataChanged(Qt::Horizontal, 0, int(m_columns.size()) - 1);
}

void DataGridModel::refreshStyles()
{
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void DataGridModel::reset()
{
    beginResetModel();
    // Without designed columns the grid shows every field of the result set.
    if (!m_designedColumns) {
        m_columns.clear();
        // Default columns use the field name as title, a width of 12 characters, and are visible.
        if (m_query && m_query->isOpen())
            for (const QString& f : m_query->fieldNames()) m_columns.append({f, f, 12, true});
    }
    m_fieldIndex.resize(m_columns.size());
    // Looked up anew on every reset, since field positions can differ between openings; a closed
    // query gives -1 everywhere, so the cells show empty.
    for (int i = 0; i < m_columns.size(); ++i)
        m_fieldIndex[i] = m_query && m_query->isOpen() ? m_query->fieldIndex(m_columns.at(i).field) : -1;
    endResetModel();
}

int DataGridModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: no index has child rows.
    if (parent.isValid() || !m_query) return 0;
    return m_query->recordCount();
}

int DataGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

CellStyle DataGridModel::styleOf(int row, int column) const
{
    CellStyle style;
    // The hook starts from a default style, where invalid colours and no bold or italic mean the
    // grid's normal look.
    if (m_hook && m_query) m_hook(*m_query, row, m_columns.at(column).field, style);
    return style;
}

QVariant DataGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_query) return {};
    const int col = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        // A column whose field is missing from the result set shows empty text.
        const int field = m_fieldIndex.value(col, -1);
        return field < 0 ? QString() : db::ValueToText(m_query->valueAt(index.row(), field));
    }
    case Qt::BackgroundRole: {
        const CellStyle s = styleOf(index.row(), col);
        return s.background.isValid() ? QVariant(s.background) : QVariant();
    }
    case Qt::ForegroundRole: {
        const CellStyle s = styleOf(index.row(), col);
        return s.foreground.isValid() ? QVariant(s.foreground) : QVariant();
    }
    case Qt::FontRole: {
        const CellStyle s = styleOf(index.row(), col);
        // Returning nothing keeps the view's font; only a bold or italic cell gets a font of its
        // own.
        if (!s.bold && !s.italic) return {};
        QFont f;
        f.setBold(s.bold);
        f.setItalic(s.italic);
        return f;
    }
    default:
        return {};
    }
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size()) return {};
    const GridColumn& c = m_columns.at(section);
    // E.g. the title "Auftrag~Nr" shows as two lines.
    if (role == Qt::DisplayRole) return QString(c.title).replace(QLatin1Char('~'), QLatin1Char('\n'));
    // The sort mark: field names compare with case, as they were written.
    if (role == Qt::DecorationRole && !m_sortField.isEmpty() && c.field == m_sortField)
        return QApplication::style()->standardIcon(QStyle::SP_ArrowDown);
    return {};
}

}  // namespace app

#pragma once
#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <QVector>
#include <functional>

#include "db/Query.h"

namespace app {

// One column of a data grid: the field it shows, its title ("~" breaks the line) and its
// width in characters.
struct GridColumn {
    QString field;
    QString title;
    int widthChars = 10;
    bool visible = true;
};

// How one cell is drawn; the grid's cell hook may change any of it.
struct CellStyle {
    QColor background;  // invalid: the grid's normal colour
    QColor foreground;
    bool bold = false;
    bool italic = false;
};

// (query positioned on nothing in particular, row, field, style to adjust)
using CellStyleHook = std::function<void(const db::Query& query, int row, const QString& field, CellStyle& style)>;

// A read-only table model over a query's static result set.
class DataGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataGridModel(QObject* parent = nullptr);

    void setQuery(db::Query* query);
    db::Query* query() const { return m_query; }
    void setColumns(const QList<GridColumn>& columns);
    QList<GridColumn> columns() const { return m_columns; }
    void setSortField(const QString& field);
    QString sortField() const { return m_sortField; }
    void setCellStyleHook(CellStyleHook hook) { m_hook = std::move(hook); }
    // Redraws every cell (after an option that colours cells changed).
    void refreshStyles();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QString fieldOfColumn(int column) const { return m_columns.value(column).field; }

private:
    void reset();
    CellStyle styleOf(int row, int column) const;

    QPointer<db::Query> m_query;
    QList<GridColumn> m_columns;
    QVector<int> m_fieldIndex;  // column -> field of the result set, -1 when missing
    QString m_sortField;
    CellStyleHook m_hook;
    bool m_designedColumns = false;
};

}  // namespace app

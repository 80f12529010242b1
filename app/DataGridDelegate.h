#pragma once
#include <QStyledItemDelegate>

namespace app {

// The data grid's cell painter: a selected cell keeps the colours the grid's cell hook gave
// it (white on red for an invalid link) instead of the plain selection colours. Grids that
// draw more (check boxes, value lists) derive from it.
class DataGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace app

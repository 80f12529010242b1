#pragma once
#include <QStyledItemDelegate>

namespace vouchers {

// Draws a selected cell in the colours the grid's cell hook gave it (white on red for an
// invalid link) instead of the plain selection colours.
class CellStyleDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace vouchers

#pragma once
#include <QHash>
#include <QSet>
#include <QStyledItemDelegate>

namespace docs {

// Draws the cells of a page's data grid: a highlighted cell in the colours the grid's cell
// hook gave it (white on red for a missing file) instead of the plain selection colours,
// fields shown as a check box (1 ticked), and fields shown through a value list.
class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setCheckBoxField(const QString& field) { m_checkBoxFields.insert(field); }
    // The text shown for each stored value; "" stands for an empty (NULL) value. Other
    // values are shown as they are.
    void setValueList(const QString& field, const QHash<QString, QString>& texts) { m_valueLists.insert(field, texts); }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QSet<QString> m_checkBoxFields;
    QHash<QString, QHash<QString, QString>> m_valueLists;
};

}  // namespace docs

/*
 * Draws each data-grid cell through the field of its column: check-box fields get a centred tick
 * in place of their text, value-list fields show the listed text, and a selected cell with its own
 * colours keeps them as its highlight.
 */
#include "GridCellDelegate.h"

#include "app/DataGridModel.h"

namespace docs {

void GridCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const auto* model = qobject_cast<const app::DataGridModel*>(index.model());
    const QString field = model ? model->fieldOfColumn(index.column()) : QString();

    if (m_checkBoxFields.contains(field)) {
        option->features |= QStyleOptionViewItem::HasCheckIndicator;
        // Only a trimmed "1" ticks the box, so " 1 " is ticked while "0", "2" or an empty value
        // stay unchecked.
        option->checkState = option->text.trimmed() == QLatin1String("1") ? Qt::Checked : Qt::Unchecked;
        option->text.clear();
        option->displayAlignment = Qt::AlignCenter;
    }
    const auto list = m_valueLists.constFind(field);
    if (list != m_valueLists.constEnd()) {
        const auto text = list->constFind(option->text.trimmed());
        if (text != list->constEnd()) option->text = *text;
    }

    // An unselected cell, or a selected one without a background colour, keeps the plain selection
    // palette; the foreground is set only when the cell has one.
    if (!(option->state & QStyle::State_Selected)) return;
    const QVariant background = index.data(Qt::BackgroundRole);
    if (!background.isValid()) return;
    option->palette.setBrush(QPalette::Highlight, background.value<QColor>());
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.isValid()) option->palette.setBrush(QPalette::HighlightedText, foreground.value<QColor>());
}

}  // namespace docs

/*
 * Adjusts the standard cell painting. For a selected cell whose model gives a background colour,
 * that colour replaces the selection highlight. A foreground colour, when also given, replaces the
 * highlighted text colour.
 */
#include "DataGridDelegate.h"

namespace app {

void DataGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (!(option->state & QStyle::State_Selected)) return;
    const QVariant background = index.data(Qt::BackgroundRole);
    if (!background.isValid()) return;
    option->palette.setBrush(QPalette::Highlight, background.value<QColor>());
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.isValid()) option->palette.setBrush(QPalette::HighlightedText, foreground.value<QColor>());
}

}  // namespace app

/*
 * Adjusts each cell's style after the grid's base drawing setup. Fields marked as check boxes show
 * ticked for text "1" and unticked otherwise, with the text cleared and centred. Fields with a
 * value list show the mapped text for their trimmed value, and unknown values are left as they
 * are. The field name comes from the DataGridModel; other models give an empty name.
 */
#include "GridCellDelegate.h"

#include "app/DataGridModel.h"

namespace documents {

void GridCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    app::DataGridDelegate::initStyleOption(option, index);
    const auto* model = qobject_cast<const app::DataGridModel*>(index.model());
    const QString field = model ? model->fieldOfColumn(index.column()) : QString();

    if (m_checkBoxFields.contains(field)) {
        option->features |= QStyleOptionViewItem::HasCheckIndicator;
        option->checkState = option->text.trimmed() == QLatin1String("1") ? Qt::Checked : Qt::Unchecked;
        option->text.clear();
        option->displayAlignment = Qt::AlignCenter;
    }
    const auto list = m_valueLists.constFind(field);
    if (list != m_valueLists.constEnd()) {
        const auto text = list->constFind(option->text.trimmed());
        if (text != list->constEnd()) option->text = *text;
    }
}

}  // namespace documents

#include "SearchGridDelegate.h"

#include <QWidget>

#include "app/DataGridModel.h"

namespace search {

void SearchGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const auto* model = qobject_cast<const app::DataGridModel*>(index.model());
    const QString field = model ? model->fieldOfColumn(index.column()).toUpper() : QString();
    if (m_checkBoxes.contains(field)) {
        const QString text = option->text.trimmed();
        option->features |= QStyleOptionViewItem::HasCheckIndicator;
        option->checkState = text.isEmpty() || text == QLatin1String("0") ? Qt::Unchecked : Qt::Checked;
        option->text.clear();
        // The tick is drawn in the text colour: on a cell coloured white-on-red it keeps the
        // grid's own text colour so that it stays visible in its white box.
        option->palette.setBrush(QPalette::Text, option->widget ? option->widget->palette().text()
                                                                : QPalette().text());
    } else if (auto it = m_texts.constFind(field); it != m_texts.constEnd()) {
        option->text = it->value(option->text.trimmed(), option->text);
    }
    if (m_ownRowColours) option->state &= ~QStyle::State_Selected;
}

}  // namespace search

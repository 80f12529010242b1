#pragma once
#include <QHash>
#include <QSet>

#include "app/DataGridDelegate.h"

namespace documents {

// Draws the cells of a page's data grid as every grid does, plus fields shown as a check
// box (1 ticked) and fields shown through a value list.
class GridCellDelegate : public app::DataGridDelegate {
    Q_OBJECT
public:
    using app::DataGridDelegate::DataGridDelegate;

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

}  // namespace documents

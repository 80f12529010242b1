#pragma once
#include <QSet>
#include <QStyledItemDelegate>

#include "CodeTexts.h"

namespace search {

// Draws the cells of a result grid: codes as their texts, flags as check boxes, and for
// grids that colour their own current row, the cell colours without the selection's.
class SearchGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setCodeTexts(const QString& field, const CodeTextMap& texts) { m_texts.insert(field.toUpper(), texts); }
    void setCheckBoxField(const QString& field) { m_checkBoxes.insert(field.toUpper()); }
    void setOwnRowColours(bool on) { m_ownRowColours = on; }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QHash<QString, CodeTextMap> m_texts;
    QSet<QString> m_checkBoxes;
    bool m_ownRowColours = false;
};

}  // namespace search

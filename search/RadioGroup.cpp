/*
 * Builds a titled group box of radio buttons in columns whose button ids equal their list
 * positions, so itemIndex, setItemIndex and the clicked signal all work by index.
 */
#include "RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace search {

RadioGroup::RadioGroup(const QString& name, const QString& title, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(title, parent), m_buttons(new QButtonGroup(this))
{
    setObjectName(name);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setVerticalSpacing(2);
    // Rows are rounded up and filled column by column: 8 items in 3 columns give 3 rows, item 4
    // landing in row 1 of column 1.
    const int rows = int((items.size() + columns - 1) / columns);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        m_buttons->addButton(button, i);
        grid->addWidget(button, i % rows, i / rows);
    }
    // Checking in code does not emit idClicked, so the first entry starts checked without a
    // clicked signal.
    setItemIndex(0);
    connect(m_buttons, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
}

int RadioGroup::itemIndex() const { return m_buttons->checkedId(); }

void RadioGroup::setItemIndex(int index)
{
    // An index with no button, such as -1, leaves the current choice unchanged.
    if (QAbstractButton* b = m_buttons->button(index)) b->setChecked(true);
}

}  // namespace search

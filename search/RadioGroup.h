#pragma once
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace search {

// A framed group of radio buttons in one or more columns, read and set by index.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& name, const QString& title, const QStringList& items, int columns,
               QWidget* parent = nullptr);
    int itemIndex() const;
    void setItemIndex(int index);  // does not emit clicked

signals:
    void clicked(int index);  // the user clicked an entry

private:
    QButtonGroup* m_buttons;
};

}  // namespace search

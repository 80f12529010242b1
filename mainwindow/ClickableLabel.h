#pragma once
#include <QLabel>

namespace app {
// An explanatory text of the menu page: a click on it does what its button does.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
}  // namespace app

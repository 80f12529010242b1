#pragma once
#include <QString>
#include <QStyle>

class QPushButton;
class QWidget;

namespace app {
// A button of a page's button bar: the style's icon, the caption, the control name and
// its hint.
QPushButton* MakePageButton(QWidget* parent, const char* name, const QString& caption,
                            QStyle::StandardPixmap icon, const QString& hint = {});
}  // namespace app

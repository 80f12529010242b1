/*
 * Builds one button of a page's button bar with an icon from the parent's style; the parent owns
 * it, and an empty hint leaves the tool tip unset.
 */
#include "PageButton.h"

#include <QPushButton>

namespace app {

QPushButton* MakePageButton(QWidget* parent, const char* name, const QString& caption,
                            QStyle::StandardPixmap icon, const QString& hint)
{
    auto* b = new QPushButton(parent->style()->standardIcon(icon), caption, parent);
    b->setObjectName(QLatin1String(name));
    if (!hint.isEmpty()) b->setToolTip(hint);
    return b;
}

}  // namespace app

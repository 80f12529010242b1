#pragma once
#include "app/WorkPage.h"

class QPushButton;

namespace app {
// Stands in for a work page that is not part of the program yet: its button bar with
// the back and help buttons, and a short note.
class PlaceholderPage : public WorkPage {
    Q_OBJECT
public:
    PlaceholderPage(AppState& state, PageHost& host, const QString& title,
                    QWidget* parent = nullptr);

    QPushButton* btnZurueck;
    QPushButton* btnHilfe;
};
}  // namespace app

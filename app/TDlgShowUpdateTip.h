#pragma once
#include <QDialog>

class QPushButton;

namespace app {
// Offers the newer program version found in the update folder: "&Ja" (result 1) starts
// the update, "&Nein" or Escape (result 2) does not.
class TDlgShowUpdateTip : public QDialog {
    Q_OBJECT
public:
    explicit TDlgShowUpdateTip(QWidget* parent = nullptr);

    QPushButton* btnJa;
    QPushButton* btnNein;
};
}  // namespace app

#pragma once
#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace documents {

// The button bar at the top of a document page: back to the menu, the page's title, the
// file manager and the online help.
struct SeitenKopf {
    QHBoxLayout* layout = nullptr;
    QPushButton* btnZurueck = nullptr;
    QPushButton* btnDateiManager = nullptr;
    QPushButton* btnHilfe = nullptr;
};

SeitenKopf SeitenKopfErstellen(QWidget* page, const QString& title);

}  // namespace documents

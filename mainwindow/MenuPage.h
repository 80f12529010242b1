#pragma once
#include <QWidget>

class QPushButton;
class QGridLayout;

namespace app {

class WaitPanel;

// The menu page tsMenu: under "Menü:" one button per entry with its explanatory text
// beside it; a click on the text acts like the button (not for the help entry). The wait
// panel sits at the bottom of the page.
class MenuPage : public QWidget {
    Q_OBJECT
public:
    explicit MenuPage(QWidget* parent = nullptr);

    QPushButton* btnMenuZuArtikel;
    QPushButton* btnMenuZuKontakte;
    QPushButton* btnMenuZuBelege;
    QPushButton* btnUngueltigeVerkn;
    QPushButton* bntMenuDateiManager;
    QPushButton* btnHilfe;
    QPushButton* btnMenuBeenden;
    WaitPanel* panBitteWarten;

signals:
    void artikelRequested();
    void kontakteRequested();
    void belegeRequested();
    void ungueltigeVerknRequested();
    void dateiManagerRequested();
    void hilfeRequested();
    void beendenRequested();

protected:
    bool event(QEvent* event) override;

private:
    void setIcons();
    bool m_iconsRequested = false;
    QPushButton* addEntry(QGridLayout* grid, const QString& name, const QString& caption,
                          const QString& text, void (MenuPage::*request)(),
                          bool textClickable = true);
};

}  // namespace app

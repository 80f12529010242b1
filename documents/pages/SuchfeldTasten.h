#pragma once
#include <QObject>
#include <functional>

class QLineEdit;

namespace documents {

// The keys of a list's search field: Up, Down, Page Up and Page Down move the list's
// current row (1 or 10 rows) and do not reach the field; every other key, when released,
// is reported with its virtual-key code so that the page can search again.
class SuchfeldTasten : public QObject {
    Q_OBJECT
public:
    SuchfeldTasten(QLineEdit* field, std::function<void(int rows)> blaettern,
                   std::function<void(int keyCode)> losgelassen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(int)> m_blaettern;
    std::function<void(int)> m_losgelassen;
};

// Whether a released key searches the article list: codes 48 and higher (letters, digits,
// function keys, punctuation), Backspace and Delete.
bool ArtikelSucheBeiTaste(int keyCode);
// The same for the contact list, except F7 to F9.
bool KontaktSucheBeiTaste(int keyCode);

}  // namespace documents

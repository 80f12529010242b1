#pragma once
#include <QString>

class QWidget;

namespace app {
struct AppState;
}
namespace db {
class Query;
}

namespace vouchers {

// The columns of the link selected in the voucher list that the edit operations use.
struct BelegZeile {
    bool vorhanden = false;  // false: the list is closed or empty
    int id = 0;
    QString pfad;  // D_PFAD as stored; empty for a web address
    QString datei;  // D_DATEINAME as stored
    QString betreff;
    QString bemerkung;

    bool istDatei() const { return vorhanden && !pfad.isEmpty() && !datei.isEmpty(); }
};
BelegZeile BelegZeileLesen(const db::Query& list);

// How many other links (voucher and contact links, article links) name the same stored
// file as the row. Database errors are thrown.
int WeitereVerknuepfungen(db::Query& query, const BelegZeile& zeile);

// The operations on the selected voucher link: open it or its folder, delete it (and its
// file), change subject and remark, move and rename its file. Statements run on the data
// module's query. Each operation that may change something returns whether the list is
// to be reloaded; every failure is said in a German message.
class BelegVerknAktionen {
public:
    explicit BelegVerknAktionen(app::AppState& state, QWidget* dialogParent = nullptr);

    void dokumentOeffnen(const BelegZeile& zeile);
    void ordnerOeffnen(const BelegZeile& zeile);
    bool verknLoeschen(const BelegZeile& zeile);
    bool betreffAendern(const BelegZeile& zeile);
    bool verschieben(const BelegZeile& zeile);
    bool umbenennen(const BelegZeile& zeile);

private:
    app::AppState& m_state;
    QWidget* m_parent;
};

}  // namespace vouchers

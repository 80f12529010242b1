#pragma once
#include <QString>

class QWidget;

namespace app {
struct AppState;
}

namespace vouchers {

class BelegNummernPanel;

// The assign tree "Dokument zuordnen...": re-assigns the link `id` to a contact, order,
// invoice, purchase order or workshop order picked in the record search dialog (leaf
// keys ZUADR, ZUAUFTR, ZURECH, ZUBEST, ZUREPAUF). Only that one reference changes; the
// file stays where it is. The current record follows the pick as soon as the dialog
// closes with OK, before the question. Returns the ID to reload the list with and select
// again, 0 when the list is to stay as it is.
int BelegZuordnen(app::AppState& state, BelegNummernPanel& header, QWidget* owner, const QString& key, int id);

}  // namespace vouchers
